// B/C cubic affine row kernels. Each destination pixel is the 4x4 weighted
// sum of the source around its position, the weights the pieces of the B/C
// cubic at the distances 1 + t, t, 1 - t and 2 - t, evaluated in double;
// rows first across, then down. Kernels check nothing.
#ifndef OVK_IMAGE_WARP_KERNELS_CUBIC_ROWS_H
#define OVK_IMAGE_WARP_KERNELS_CUBIC_ROWS_H

#include <cmath>
#include <cstdint>

#include "image/warp/kernels/affine_rows.h"

namespace ovk::image::warp {

// Polynomial coefficients of the four taps, formed once per call.
struct CubicWeights {
  double b6, oneMinusB3, bc, b2c2, quad1, cub1, quad2, cub3, cub0, c;
  CubicWeights(double B, double C)
      : b6(B / 6), oneMinusB3(1 - B / 3), bc(B / 2 + C), b2c2(B / 2 + 2 * C), quad1(2 * B + C - 3),
        cub1(2 - 1.5 * B - C), quad2(2.5 * B + 2 * C - 3), cub3(B / 6 + C), cub0(-B / 6 - C), c(C) {}
  void eval(double t, double w[4]) const {
    const double t2 = t * t, t3 = t2 * t;
    w[0] = ((b6 - bc * t) + b2c2 * t2) + cub0 * t3;
    w[1] = (oneMinusB3 + quad1 * t2) + cub1 * t3;
    w[2] = (bc * t + b6) + (-quad2 * t2 - cub1 * t3);
    w[3] = cub3 * t3 - c * t2;
  }
};

enum class CubicEdge { Mem, Transp, Const, Repl };

// Limits of the source that a kernel may read: [xMin, xMax] x [yMin, yMax].
struct CubicLimits {
  std::int32_t xMin, xMax, yMin, yMax;
};

// One row, columns c0..c1 of destination row Y. Mem keeps the integer part in
// [xMin + 1, xMax - 2] so the window stays in memory; the bordered kinds take
// the floor and either clamp each tap into the limits (Transp, Repl) or take
// taps outside them as the border pixel (Const).
template <class T, int C, CubicEdge kEdge>
void cubicRow(const T* pSrc, std::int64_t srcStep, T* row, std::int64_t c0, std::int64_t c1,
              std::int64_t Y, const double* m, const CubicLimits& lim, const CubicWeights& cw,
              const T* border) {
  const double bx = m[1] * static_cast<double>(Y) + m[2];
  const double by = m[4] * static_cast<double>(Y) + m[5];
  for (std::int64_t X = c0; X <= c1; ++X) {
    const double xs = std::fma(m[0], static_cast<double>(X), bx);
    const double ys = std::fma(m[3], static_cast<double>(X), by);
    double ix, iy;
    if constexpr (kEdge == CubicEdge::Mem) {
      ix = std::fmin(std::fmax(std::trunc(xs), lim.xMin + 1.0), lim.xMax - 2.0);
      iy = std::fmin(std::fmax(std::trunc(ys), lim.yMin + 1.0), lim.yMax - 2.0);
      if (!(ix == ix)) ix = lim.xMin + 1.0;
      if (!(iy == iy)) iy = lim.yMin + 1.0;
    } else {
      // Far positions keep their fraction; only the index is bounded.
      ix = std::fmin(std::fmax(std::floor(xs), -0x1p40), 0x1p40);
      iy = std::fmin(std::fmax(std::floor(ys), -0x1p40), 0x1p40);
      if (!(ix == ix)) ix = lim.xMin - 3.0;
      if (!(iy == iy)) iy = lim.yMin - 3.0;
    }
    double wx[4], wy[4];
    cw.eval(xs - ix, wx);
    cw.eval(ys - iy, wy);
    const std::int64_t i0 = static_cast<std::int64_t>(ix) - 1, j0 = static_cast<std::int64_t>(iy) - 1;
    double acc[C];
    for (int c = 0; c < C; ++c) acc[c] = 0;
    for (int j = 0; j < 4; ++j) {
      std::int64_t v = j0 + j;
      const bool rowIn = v >= lim.yMin && v <= lim.yMax;
      if constexpr (kEdge == CubicEdge::Transp || kEdge == CubicEdge::Repl)
        v = v < lim.yMin ? lim.yMin : (v > lim.yMax ? lim.yMax : v);
      double h[C];
      for (int c = 0; c < C; ++c) h[c] = 0;
      for (int k = 0; k < 4; ++k) {
        std::int64_t u = i0 + k;
        const T* p;
        if constexpr (kEdge == CubicEdge::Const) {
          const bool in = rowIn && u >= lim.xMin && u <= lim.xMax;
          p = in ? srcPixel(pSrc, srcStep, u, v, C) : border;
        } else {
          if constexpr (kEdge != CubicEdge::Mem)
            u = u < lim.xMin ? lim.xMin : (u > lim.xMax ? lim.xMax : u);
          p = srcPixel(pSrc, srcStep, u, v, C);
        }
        for (int c = 0; c < C; ++c) h[c] += wx[k] * static_cast<double>(p[c]);
      }
      for (int c = 0; c < C; ++c) acc[c] += wy[j] * h[c];
    }
    T* d = row + X * C;
    for (int c = 0; c < C; ++c) d[c] = toPixel<T>(acc[c]);
  }
}

// Rows r0..r1: over the spans (Mem, Transp, Const with a table), or every
// tile pixel (Repl; Const without a table, limited to positions less than
// two pixels outside the source). Mem and Transp answer 30 when they wrote
// nothing.
template <class T, int C, CubicEdge kEdge>
StatusCode cubicRows(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                     std::int32_t xFirst, std::int32_t xLast, std::int64_t r0, std::int64_t r1,
                     const RowSpan* spans, const double* m, const CubicLimits& lim, double B,
                     double Cc, const T* border, double srcW, double srcH) {
  const CubicWeights cw(B, Cc);
  bool wrote = false;
  for (std::int64_t Y = r0; Y <= r1; ++Y) {
    T* row = dstRow(origin, dstStep, Y);
    if (spans == nullptr) {
      if constexpr (kEdge == CubicEdge::Const) {
        const double bx = m[1] * static_cast<double>(Y) + m[2];
        const double by = m[4] * static_cast<double>(Y) + m[5];
        for (std::int64_t X = xFirst; X <= xLast; ++X) {
          const double xs = std::fma(m[0], static_cast<double>(X), bx);
          const double ys = std::fma(m[3], static_cast<double>(X), by);
          if (xs >= -2 && xs <= srcW + 1 && ys >= -2 && ys <= srcH + 1)
            cubicRow<T, C, kEdge>(pSrc, srcStep, row, X, X, Y, m, lim, cw, border);
        }
      } else {
        cubicRow<T, C, kEdge>(pSrc, srcStep, row, xFirst, xLast, Y, m, lim, cw, border);
      }
      wrote = true;
      continue;
    }
    const RowSpan s = spans[Y - r0];
    const std::int64_t c0 = s.first > xFirst ? s.first : xFirst;
    const std::int64_t c1 = s.last < xLast ? s.last : xLast;
    if (c0 > c1) continue;
    wrote = true;
    cubicRow<T, C, kEdge>(pSrc, srcStep, row, c0, c1, Y, m, lim, cw, border);
  }
  return (kEdge == CubicEdge::Mem || kEdge == CubicEdge::Transp) && !wrote
             ? StatusNoDestinationOverlap
             : StatusOk;
}

}  // namespace ovk::image::warp

#endif
