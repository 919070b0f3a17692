// B/C cubic affine row kernels. Each destination pixel is the 4x4 weighted
// sum of the source around its position. The tap weights come from a 4x4
// coefficient matrix (rows: powers t^3, t^2, t, 1 of the fraction; columns:
// taps -1 .. +2) as fma(M0, t^3, fma(M1, t^2, fma(M2, t, M3))), and the sum
// runs down the columns first, all in single precision (double for 64f).
// A row is split into border parts, whose taps may leave the source, and a
// direct part over the inner span, whose 4x4 window lies in readable memory.
// Kernels check nothing.
#ifndef OVK_IMAGE_WARP_KERNELS_CUBIC_ROWS_H
#define OVK_IMAGE_WARP_KERNELS_CUBIC_ROWS_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "image/warp/kernels/affine_rows.h"

namespace ovk::image::warp {

// Working precision of a pixel type: double for 64f, float otherwise.
template <class T>
using CubicWork = std::conditional_t<std::is_same_v<T, double>, double, float>;

template <class W>
struct CubicMatrix {
  W m[4][4];
  CubicMatrix(double B, double C) {
    const W c3m1 = static_cast<W>(-B / 6 - C), c30 = static_cast<W>(2 - 1.5 * B - C);
    const W bc = static_cast<W>(B / 2 + C), c = static_cast<W>(C);
    const W row3[4] = {c3m1, c30, -c30, -c3m1};
    const W row2[4] = {static_cast<W>(B / 2 + 2 * C), static_cast<W>(2 * B + C - 3),
                       static_cast<W>(3 - 2.5 * B - 2 * C), -c};
    const W row1[4] = {-bc, 0, bc, 0};
    const W row0[4] = {static_cast<W>(B / 6), static_cast<W>(1 - B / 3), static_cast<W>(B / 6), 0};
    for (int k = 0; k < 4; ++k) m[0][k] = row3[k], m[1][k] = row2[k], m[2][k] = row1[k], m[3][k] = row0[k];
  }
  void weights(W t, W w[4]) const {
    const W t2 = t * t, t3 = t * t2;
    for (int k = 0; k < 4; ++k)
      w[k] = std::fma(m[0][k], t3, std::fma(m[1][k], t2, std::fma(m[2][k], t, m[3][k])));
  }
};

enum class CubicEdge { Mem, Transp, Const, Repl };

// Readable source: columns [xMin, xMax], rows [yMin, yMax] (a side marked as
// in memory adds the column or row beyond it).
struct CubicLimits {
  std::int32_t xMin, xMax, yMin, yMax;
};

template <class T, int C, CubicEdge kEdge>
struct CubicRow {
  using W = CubicWork<T>;
  const T* pSrc;
  std::int64_t srcStep;
  const double* m;
  CubicLimits lim;
  const CubicMatrix<W>* cm;
  const T* border;
  std::int64_t directLoX, directLoY;  // least integer part of the direct part
  bool direct;                        // the direct part's clamp range is not empty

  // The same sums as cubicSum, channels innermost so they run side by side.
  void store(T* d, const W wx[4], const W wy[4], const T* const taps[4][4]) const {
    W v[4][C];
    for (int k = 0; k < 4; ++k) {
      W p[4][C];
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < C; ++c) p[r][c] = static_cast<W>(taps[r][k][c]);
      for (int c = 0; c < C; ++c) {
        if constexpr (C == 1)
          v[k][c] = std::fma(p[0][c], wy[0], wy[1] * p[1][c]) + std::fma(p[2][c], wy[2], wy[3] * p[3][c]);
        else
          v[k][c] = std::fma(p[3][c], wy[3],
                             std::fma(p[2][c], wy[2], std::fma(p[0][c], wy[0], wy[1] * p[1][c])));
      }
    }
    for (int c = 0; c < C; ++c)
      d[c] = toPixel<T, W>((wx[0] * v[0][c] + wx[1] * v[1][c]) + (wx[2] * v[2][c] + wx[3] * v[3][c]));
  }

  // Inner-span pixels: the integer part truncated and clamped so the whole
  // window lies in readable memory.
  void directPixel(T* d, double xs, double ys) const {
    double nx = std::trunc(xs), ny = std::trunc(ys);
    nx = std::fmin(std::fmax(nx, static_cast<double>(directLoX)), lim.xMax - 2.0);
    ny = std::fmin(std::fmax(ny, static_cast<double>(directLoY)), lim.yMax - 2.0);
    W wx[4], wy[4];
    cm->weights(static_cast<W>(xs - nx), wx);
    cm->weights(static_cast<W>(ys - ny), wy);
    const std::int64_t ix = static_cast<std::int64_t>(nx), iy = static_cast<std::int64_t>(ny);
    const T* taps[4][4];
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) taps[r][k] = srcPixel(pSrc, srcStep, ix - 1 + k, iy - 1 + r, C);
    store(d, wx, wy, taps);
  }

  // Other pixels: constant borders take the floor and read the border pixel
  // for taps outside the source; replicate and transparent borders round
  // s - 0.5 to an integer and clamp every tap into the readable source.
  void borderPixel(T* d, double xs, double ys) const {
    double nx, ny;
    if constexpr (kEdge == CubicEdge::Const) {
      nx = std::floor(xs), ny = std::floor(ys);
    } else {
      nx = std::nearbyint(xs - 0.5), ny = std::nearbyint(ys - 0.5);
    }
    // Far positions keep their fraction; only the index is bounded.
    nx = std::fmin(std::fmax(nx, -0x1p40), 0x1p40);
    ny = std::fmin(std::fmax(ny, -0x1p40), 0x1p40);
    if (!(nx == nx)) nx = lim.xMin - 3.0;
    if (!(ny == ny)) ny = lim.yMin - 3.0;
    W wx[4], wy[4];
    cm->weights(static_cast<W>(xs - nx), wx);
    cm->weights(static_cast<W>(ys - ny), wy);
    const std::int64_t ix = static_cast<std::int64_t>(nx), iy = static_cast<std::int64_t>(ny);
    const T* taps[4][4];
    for (int r = 0; r < 4; ++r) {
      std::int64_t v = iy - 1 + r;
      const bool rowIn = v >= lim.yMin && v <= lim.yMax;
      if constexpr (kEdge != CubicEdge::Const) v = v < lim.yMin ? lim.yMin : (v > lim.yMax ? lim.yMax : v);
      for (int k = 0; k < 4; ++k) {
        std::int64_t u = ix - 1 + k;
        if constexpr (kEdge == CubicEdge::Const) {
          const bool in = rowIn && u >= lim.xMin && u <= lim.xMax;
          taps[r][k] = in ? srcPixel(pSrc, srcStep, u, v, C) : border;
        } else {
          u = u < lim.xMin ? lim.xMin : (u > lim.xMax ? lim.xMax : u);
          taps[r][k] = srcPixel(pSrc, srcStep, u, v, C);
        }
      }
    }
    store(d, wx, wy, taps);
  }

  // Columns c0..c1 of row Y: border part, direct part [i0, i1], border part.
  void run(T* row, std::int64_t Y, std::int64_t c0, std::int64_t c1, std::int64_t i0,
           std::int64_t i1) const {
    if (!direct) i0 = c1 + 1, i1 = c1;
    const double ox = std::fma(m[1], static_cast<double>(Y), m[2]);
    const double oy = std::fma(m[4], static_cast<double>(Y), m[5]);
    for (std::int64_t X = c0; X <= c1; ++X) {
      const double xs = std::fma(m[0], static_cast<double>(X), ox);
      const double ys = std::fma(m[3], static_cast<double>(X), oy);
      if (X >= i0 && X <= i1)
        directPixel(row + X * C, xs, ys);
      else
        borderPixel(row + X * C, xs, ys);
    }
  }
};

// Rows r0..r1 of one kernel call. `outer` (entry 0 for row r0) bounds the
// pixels written in Const and Transp rows; Repl writes every tile column;
// Mem writes only the inner spans. `inner` (entry 0 for row innerFirst)
// marks the direct part. Const without an outer table writes the positions
// less than two pixels outside the source. Mem and Transp answer 30 when
// they wrote nothing.
template <class T, int C, CubicEdge kEdge>
StatusCode cubicRows(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                     std::int32_t xFirst, std::int32_t xLast, std::int64_t r0, std::int64_t r1,
                     const RowSpan* outer, std::int64_t innerFirst, std::int64_t innerLast,
                     const RowSpan* inner, const double* m, const CubicLimits& lim, double B,
                     double Cc, const T* border, double srcW, double srcH) {
  const CubicMatrix<CubicWork<T>> cm(B, Cc);
  CubicRow<T, C, kEdge> k{pSrc, srcStep, m, lim, &cm, border, 1, 1, true};
  if constexpr (kEdge == CubicEdge::Mem) {
    k.directLoX = k.directLoY = 0;
  } else if constexpr (kEdge == CubicEdge::Transp) {
    k.directLoX = lim.xMin + 1, k.directLoY = lim.yMin + 1;
  }
  k.direct = lim.xMax - 2 >= k.directLoX && lim.yMax - 2 >= k.directLoY;
  bool wrote = false;
  for (std::int64_t Y = r0; Y <= r1; ++Y) {
    std::int64_t c0 = xFirst, c1 = xLast;
    if constexpr (kEdge == CubicEdge::Const || kEdge == CubicEdge::Transp) {
      if (outer != nullptr) {
        const RowSpan s = outer[Y - r0];
        if (s.first > c0) c0 = s.first;
        if (s.last < c1) c1 = s.last;
      }
    }
    std::int64_t i0 = c1 + 1, i1 = c1;
    if (Y >= innerFirst && Y <= innerLast) {
      const RowSpan s = inner[Y - innerFirst];
      i0 = s.first > c0 ? s.first : c0;
      i1 = s.last < c1 ? s.last : c1;
    }
    if constexpr (kEdge == CubicEdge::Mem) c0 = i0, c1 = i1;
    if (c0 > c1) continue;
    wrote = true;
    T* row = dstRow(origin, dstStep, Y);
    if (kEdge == CubicEdge::Const && outer == nullptr) {
      const double ox = std::fma(m[1], static_cast<double>(Y), m[2]);
      const double oy = std::fma(m[4], static_cast<double>(Y), m[5]);
      for (std::int64_t X = c0; X <= c1; ++X) {
        const double xs = std::fma(m[0], static_cast<double>(X), ox);
        const double ys = std::fma(m[3], static_cast<double>(X), oy);
        if (xs >= -2 && xs <= srcW + 1 && ys >= -2 && ys <= srcH + 1) k.run(row, Y, X, X, i0, i1);
      }
      continue;
    }
    k.run(row, Y, c0, c1, i0, i1);
  }
  return (kEdge == CubicEdge::Mem || kEdge == CubicEdge::Transp) && !wrote
             ? StatusNoDestinationOverlap
             : StatusOk;
}

}  // namespace ovk::image::warp

#endif
