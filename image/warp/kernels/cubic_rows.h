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
#include <hwy/highway.h>
#include <limits>
#include <type_traits>

#include "image/warp/kernels/affine_rows.h"

namespace ovk::image::warp {

// Working precision of a pixel type: double for 64f, float otherwise.
template <class T>
using CubicWork = std::conditional_t<std::is_same_v<T, double>, double, float>;

template <class W>
struct CubicMatrix {
  W m[4][4];
  double b, c;  // the filter's B and C
  // Each entry from B and C in double, rounded once; the negated entries are
  // the negations of their rounded partners.
  CubicMatrix(double B, double C) : b(B), c(C) {
    const W c3m1 = static_cast<W>(std::fma(B, -1.0 / 6, -C)), c30 = static_cast<W>(std::fma(B, -1.5, 2 - C));
    const W bc = static_cast<W>(B * 0.5 + C), cw = static_cast<W>(C), b6 = static_cast<W>(B * (1.0 / 6));
    const W row3[4] = {c3m1, c30, -c30, -c3m1};
    const W row2[4] = {static_cast<W>((C + C) + B * 0.5), static_cast<W>((C - 3) + 2 * B),
                       static_cast<W>(std::fma(B, -2.5, 3) - 2 * C), -cw};
    const W row1[4] = {-bc, 0, bc, 0};
    const W row0[4] = {b6, static_cast<W>(std::fma(B, -1.0 / 3, 1)), b6, 0};
    for (int k = 0; k < 4; ++k) m[0][k] = row3[k], m[1][k] = row2[k], m[2][k] = row1[k], m[3][k] = row0[k];
  }
  void weights(W t, W w[4]) const {
    const W t2 = t * t, t3 = t * t2;
    for (int k = 0; k < 4; ++k)
      w[k] = std::fma(m[0][k], t3, std::fma(m[1][k], t2, std::fma(m[2][k], t, m[3][k])));
  }
};

enum class CubicEdge { Mem, Transp, Const, Repl };

// Orders of the weighted sum; r0..r3 are the tap rows -1..+2, c0..c3 the
// column sums of columns -1..+2, p0..p3 the taps of one row.
//  V1: c = fma(wy3, r3, fma(wy2, r2, fma(wy0, r0, wy1 r1)))
//  V2: c = fma(wy3, r3, fma(wy2, r2, fma(wy1, r1, wy0 r0)))
//  V3: c = fma(wy0, r0, wy1 r1) + fma(wy2, r2, wy3 r3)
//  H1: fma(wx1, c1, wx0 c0) + fma(wx3, c3, wx2 c2)
//  H2: fma(wx0, c0, wx1 c1) + fma(wx2, c2, wx3 c3)
//  H3: (wx0 c0 + wx1 c1) + (wx2 c2 + wx3 c3)
//  H4: fma(wx0, c0, wx2 c2) + fma(wx1, c1, wx3 c3)
//  H5: fma(wx2, c2, wx0 c0) + fma(wx3, c3, wx1 c1)
//  R1, R2: rows first, R = fma(wx3, p3, fma(wx2, p2, fma(wx1, p1, wx0 p0)))
//  (R2: fma(wx0, p0, wx1 p1) innermost), then fma(wy0, R0, wy1 R1) +
//  fma(wy2, R2, wy3 R3).
enum class CubicSum { V1H1, V1H2, V1H3, V1H4, V1H5, V2H2, V2H3, V3H3, V3H4, R1, R2 };

template <CubicSum S, class W>
inline W cubicCombine(const W p[4][4], const W wx[4], const W wy[4]) {
  constexpr bool rows = S == CubicSum::R1 || S == CubicSum::R2;
  if constexpr (rows) {
    W R[4];
    for (int r = 0; r < 4; ++r) {
      const W in = S == CubicSum::R1 ? std::fma(wx[1], p[r][1], wx[0] * p[r][0])
                                     : std::fma(wx[0], p[r][0], wx[1] * p[r][1]);
      R[r] = std::fma(wx[3], p[r][3], std::fma(wx[2], p[r][2], in));
    }
    return std::fma(wy[0], R[0], wy[1] * R[1]) + std::fma(wy[2], R[2], wy[3] * R[3]);
  } else {
    W c[4];
    for (int k = 0; k < 4; ++k) {
      if constexpr (S == CubicSum::V1H1 || S == CubicSum::V1H2 || S == CubicSum::V1H3 ||
                    S == CubicSum::V1H4 || S == CubicSum::V1H5)
        c[k] = std::fma(wy[3], p[3][k], std::fma(wy[2], p[2][k], std::fma(wy[0], p[0][k], wy[1] * p[1][k])));
      else if constexpr (S == CubicSum::V2H2 || S == CubicSum::V2H3)
        c[k] = std::fma(wy[3], p[3][k], std::fma(wy[2], p[2][k], std::fma(wy[1], p[1][k], wy[0] * p[0][k])));
      else
        c[k] = std::fma(wy[0], p[0][k], wy[1] * p[1][k]) + std::fma(wy[2], p[2][k], wy[3] * p[3][k]);
    }
    if constexpr (S == CubicSum::V1H1)
      return std::fma(wx[1], c[1], wx[0] * c[0]) + std::fma(wx[3], c[3], wx[2] * c[2]);
    else if constexpr (S == CubicSum::V1H2 || S == CubicSum::V2H2)
      return std::fma(wx[0], c[0], wx[1] * c[1]) + std::fma(wx[2], c[2], wx[3] * c[3]);
    else if constexpr (S == CubicSum::V3H4 || S == CubicSum::V1H4)
      return std::fma(wx[0], c[0], wx[2] * c[2]) + std::fma(wx[1], c[1], wx[3] * c[3]);
    else if constexpr (S == CubicSum::V1H5)
      return std::fma(wx[2], c[2], wx[0] * c[0]) + std::fma(wx[3], c[3], wx[1] * c[1]);
    else
      return (wx[0] * c[0] + wx[1] * c[1]) + (wx[2] * c[2] + wx[3] * c[3]);
  }
}


// Each channel's 4x4 taps (rows, columns) in the working precision, summed
// by `combine` and stored as a pixel element.
template <class T, class W, int C, class F>
inline void storeChannels(T* d, const T* const taps[4][4], F&& combine) {
  for (int c = 0; c < C; ++c) {
    W p[4][4];
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) p[r][k] = static_cast<W>(region::ld(taps[r][k], c));
    region::st(d, c, toPixel<T, W>(combine(p)));
  }
}

// The kernels with 32-bit steps: the sum order of the bordered method, of
// the interior groups and of an interior remainder pixel, the interior group
// (pixels sharing one step of the points), whether the 64f members' own
// double weights and the s - 0.5 rounding of their bordered integer part are
// used, and whether a replicate run at the tile's first column starts with a
// rounded product instead of a fused one (replicate kernels but 8u C3 and 32f
// C3 and C4). 64f with three or four channels go pixel by pixel and add the
// weighted columns in an order of their channel count (the constant border's
// bordered pixels in one of their own).
struct ConstPlan {
  CubicSum border, group, rest;
  int group_;
  bool wide;     // 64f: double weights of its own, s - 0.5 rounded
  bool rounded;  // replicate: rounded start of the runs from the first column
};

template <class T, int C, CubicEdge kEdge>
constexpr ConstPlan constPlan() {
  using S = CubicSum;
  constexpr bool u8 = std::is_same_v<T, std::uint8_t>, u16 = std::is_same_v<T, std::uint16_t>;
  constexpr bool s16 = std::is_same_v<T, std::int16_t>, f32 = std::is_same_v<T, float>;
  constexpr bool repl = kEdge == CubicEdge::Repl;
  constexpr bool rounded = repl && !(u8 && C == 3) && !(f32 && C != 1);
  if constexpr (std::is_same_v<T, double> && C != 1) {
    constexpr S across = C == 3 ? S::V1H4 : S::V1H2;
    constexpr S bordered = kEdge != CubicEdge::Const ? across : (C == 3 ? S::V1H5 : S::V1H1);
    return ConstPlan{bordered, across, across, 1, true, rounded};
  }
  if constexpr (kEdge == CubicEdge::Mem) {
    if constexpr (std::is_same_v<T, double>) return ConstPlan{S::V3H4, S::V3H4, S::V3H4, 2, true, false};
    if constexpr (C == 1) return ConstPlan{S::V3H3, S::V3H3, S::V3H3, 4, false, false};
    if constexpr (C == 3) return ConstPlan{S::V1H3, S::V2H3, S::V1H3, 2, false, false};
    if constexpr (f32) return ConstPlan{S::V1H3, S::R1, S::R2, 2, false, false};
    return ConstPlan{S::V1H3, S::V2H2, S::R2, 2, false, false};
  }
  if constexpr (kEdge == CubicEdge::Transp) {
    if constexpr (std::is_same_v<T, double>) return ConstPlan{S::V3H4, S::V3H4, S::V3H4, 2, true, false};
    if constexpr (C == 1) return ConstPlan{S::V3H3, S::V3H3, S::V3H3, 4, false, false};
    if constexpr (C == 3) return ConstPlan{S::V1H3, S::V2H3, S::V1H3, 2, false, false};
    if constexpr (f32) return ConstPlan{S::V1H2, S::R1, S::R2, 2, false, false};
    return ConstPlan{S::V1H2, S::V2H2, S::R2, 2, false, false};
  }
  if constexpr (std::is_same_v<T, double>) return ConstPlan{S::V3H4, S::V3H4, S::V3H4, 2, true, rounded};
  if constexpr (C == 1) return ConstPlan{S::V3H3, S::V3H3, S::V3H3, 4, false, rounded};
  if constexpr (C == 3) return ConstPlan{S::V1H3, S::V2H3, S::V1H3, 2, false, rounded};
  if constexpr (f32) return ConstPlan{S::V1H1, S::R1, S::R2, 2, false, rounded};
  // 16s and 16u C4 sum their bordered pixels in H1 order with a constant
  // border and in H2 order with a replicated one; 8u C4 always in H2.
  if constexpr ((s16 || u16) && !repl) return ConstPlan{S::V1H1, S::V2H2, S::R2, 2, false, rounded};
  return ConstPlan{S::V1H2, S::V2H2, S::R2, 2, false, rounded};
}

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
        for (int c = 0; c < C; ++c) p[r][c] = static_cast<W>(region::ld(taps[r][k], c));
      for (int c = 0; c < C; ++c) {
        if constexpr (C == 1)
          v[k][c] = std::fma(p[0][c], wy[0], wy[1] * p[1][c]) + std::fma(p[2][c], wy[2], wy[3] * p[3][c]);
        else
          v[k][c] = std::fma(p[3][c], wy[3],
                             std::fma(p[2][c], wy[2], std::fma(p[0][c], wy[0], wy[1] * p[1][c])));
      }
    }
    for (int c = 0; c < C; ++c)
      region::st(d, c, toPixel<T, W>((wx[0] * v[0][c] + wx[1] * v[1][c]) + (wx[2] * v[2][c] + wx[3] * v[3][c])));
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

  // Weights of the 64f one-channel constant kernel, in double from B and C.
  void weights64(double t, double w[4]) const {
    const double B = cm->b, C0 = cm->c;
    const double a = B * (-1.0 / 6) - C0, b = B * (-1.5) + (2 - C0);
    const double p = (C0 + C0) + B * 0.5, q = std::fma(B, 2, C0 - 3);
    const double k = -(B * 0.5 + C0), e = B * (1.0 / 6), f = std::fma(B, -1.0 / 3, 1);
    const double r = std::fma(B, -2.5, 3) - (C0 + C0);
    const double t2 = t * t, t3 = t * t2;
    const double u = k * t, P0 = a * t3, P1 = b * t3;
    w[0] = std::fma(p, t2, e + u) + P0;
    w[1] = std::fma(q, t2, f + 0.0 * t) + P1;
    w[2] = std::fma(r, t2, -(u - e)) - P1;
    w[3] = std::fma(-C0, t2, -(0.0 * t - 0.0)) - P0;
  }

  template <bool kWide64>
  void axisWeights(double s, double n, W w[4]) const {
    if constexpr (kWide64)
      weights64(s - n, w);
    else
      cm->weights(static_cast<W>(s - n), w);
  }

  template <CubicSum S>
  void storeAs(T* d, const W wx[4], const W wy[4], const T* const taps[4][4]) const {
    storeChannels<T, W, C>(d, taps, [&](const W p[4][4]) { return cubicCombine<S, W>(p, wx, wy); });
  }

  // Constant kernels: the interior pixel of directPixel with the given sum.
  template <CubicSum S, bool kWide64>
  void constDirect(T* d, double xs, double ys) const {
    double nx = std::trunc(xs), ny = std::trunc(ys);
    nx = std::fmin(std::fmax(nx, static_cast<double>(directLoX)), lim.xMax - 2.0);
    ny = std::fmin(std::fmax(ny, static_cast<double>(directLoY)), lim.yMax - 2.0);
    W wx[4], wy[4];
    axisWeights<kWide64>(xs, nx, wx);
    axisWeights<kWide64>(ys, ny, wy);
    const std::int64_t ix = static_cast<std::int64_t>(nx), iy = static_cast<std::int64_t>(ny);
    const T* taps[4][4];
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) taps[r][k] = srcPixel(pSrc, srcStep, ix - 1 + k, iy - 1 + r, C);
    storeAs<S>(d, wx, wy, taps);
  }

  // The bordered pixel. Constant: integer part floor(s) (64f one channel:
  // s - 0.5 rounded to nearest), taps outside the readable source read the
  // border pixel. Replicate and transparent: s - 0.5 rounded to nearest,
  // every tap index clamped into the readable source.
  template <CubicSum S, bool kWide64>
  void constBorder(T* d, double xs, double ys) const {
    double nx, ny;
    if constexpr (kWide64 || kEdge != CubicEdge::Const) {
      nx = std::nearbyint(xs - 0.5), ny = std::nearbyint(ys - 0.5);
    } else {
      nx = std::floor(xs), ny = std::floor(ys);
    }
    nx = std::fmin(std::fmax(nx, -0x1p40), 0x1p40);
    ny = std::fmin(std::fmax(ny, -0x1p40), 0x1p40);
    if (!(nx == nx)) nx = lim.xMin - 3.0;
    if (!(ny == ny)) ny = lim.yMin - 3.0;
    W wx[4], wy[4];
    axisWeights<kWide64>(xs, nx, wx);
    axisWeights<kWide64>(ys, ny, wy);
    const std::int64_t ix = static_cast<std::int64_t>(nx), iy = static_cast<std::int64_t>(ny);
    const T* taps[4][4];
    for (int r = 0; r < 4; ++r) {
      std::int64_t v = iy - 1 + r;
      const bool rowIn = v >= lim.yMin && v <= lim.yMax;
      if constexpr (kEdge != CubicEdge::Const)
        v = v < lim.yMin ? lim.yMin : (v > lim.yMax ? lim.yMax : v);
      for (int k = 0; k < 4; ++k) {
        std::int64_t u = ix - 1 + k;
        if constexpr (kEdge != CubicEdge::Const) {
          u = u < lim.xMin ? lim.xMin : (u > lim.xMax ? lim.xMax : u);
          taps[r][k] = srcPixel(pSrc, srcStep, u, v, C);
        } else {
          taps[r][k] = rowIn && u >= lim.xMin && u <= lim.xMax ? srcPixel(pSrc, srcStep, u, v, C)
                                                                : border;
        }
      }
    }
    storeAs<S>(d, wx, wy, taps);
  }

  // A bordered run c0..c1 from the row base (bx, by): the first point fused
  // (or, with `rounded`, a rounded product and a sum), then the column step
  // added per pixel.
  void constBorderRun(T* row, double bx, double by, std::int64_t c0, std::int64_t c1,
                      bool rounded = false) const {
    constexpr ConstPlan P = constPlan<T, C, kEdge>();
    if (c1 < c0) return;
    double xs, ys;
    if (rounded) {
      xs = static_cast<double>(c0) * m[0] + bx;
      ys = static_cast<double>(c0) * m[3] + by;
    } else {
      xs = std::fma(static_cast<double>(c0), m[0], bx);
      ys = std::fma(static_cast<double>(c0), m[3], by);
    }
    for (std::int64_t X = c0; X <= c1; ++X, xs += m[0], ys += m[3])
      constBorder<P.border, P.wide>(row + X * C, xs, ys);
  }

  // Four interior pixels of a one-channel member (float sums) side by side:
  // the same operations as constDirect with the pixels in vector lanes.
  void constDirect4(T* d, const double* lx, const double* ly) const {
    using DD = hn::FixedTag<double, 4>;
    using DF = hn::FixedTag<float, 4>;
    using DI = hn::FixedTag<std::int32_t, 4>;
    const DD dd;
    const DF df;
    const DI di;
    const auto xs = hn::LoadU(dd, lx), ys = hn::LoadU(dd, ly);
    const auto nx = hn::Min(hn::Max(hn::Trunc(xs), hn::Set(dd, static_cast<double>(directLoX))),
                            hn::Set(dd, lim.xMax - 2.0));
    const auto ny = hn::Min(hn::Max(hn::Trunc(ys), hn::Set(dd, static_cast<double>(directLoY))),
                            hn::Set(dd, lim.yMax - 2.0));
    const auto tx = hn::DemoteTo(df, hn::Sub(xs, nx)), ty = hn::DemoteTo(df, hn::Sub(ys, ny));
    hn::Vec<DF> wx[4], wy[4];
    const auto tx2 = hn::Mul(tx, tx), ty2 = hn::Mul(ty, ty);
    const auto tx3 = hn::Mul(tx, tx2), ty3 = hn::Mul(ty, ty2);
    for (int k = 0; k < 4; ++k) {
      const auto m0 = hn::Set(df, cm->m[0][k]), m1 = hn::Set(df, cm->m[1][k]);
      const auto m2 = hn::Set(df, cm->m[2][k]), m3 = hn::Set(df, cm->m[3][k]);
      wx[k] = hn::MulAdd(m0, tx3, hn::MulAdd(m1, tx2, hn::MulAdd(m2, tx, m3)));
      wy[k] = hn::MulAdd(m0, ty3, hn::MulAdd(m1, ty2, hn::MulAdd(m2, ty, m3)));
    }
    HWY_ALIGN std::int32_t ix[4] = {}, iy[4] = {};
    hn::Store(hn::DemoteTo(di, nx), di, ix);
    hn::Store(hn::DemoteTo(di, ny), di, iy);
    // Tap rows of the four pixels, turned into one vector per tap column.
    const T* base[4];
    for (int l = 0; l < 4; ++l) base[l] = srcPixel(pSrc, srcStep, ix[l] - 1, iy[l] - 1, 1);
    hn::Vec<DF> p[4][4];  // row, column; lanes are the pixels
    for (int r = 0; r < 4; ++r) {
      hn::Vec<DF> t[4];
      for (int l = 0; l < 4; ++l) {
        const T* q = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(base[l]) + r * srcStep);
        if constexpr (std::is_same_v<T, float>)
          t[l] = hn::LoadU(df, q);
        else
          t[l] = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(hn::FixedTag<T, 4>(), q)));
      }
      const auto a = hn::InterleaveLower(df, t[0], t[1]), b = hn::InterleaveLower(df, t[2], t[3]);
      const auto e = hn::InterleaveUpper(df, t[0], t[1]), f = hn::InterleaveUpper(df, t[2], t[3]);
      p[r][0] = hn::ConcatLowerLower(df, b, a);
      p[r][1] = hn::ConcatUpperUpper(df, b, a);
      p[r][2] = hn::ConcatLowerLower(df, f, e);
      p[r][3] = hn::ConcatUpperUpper(df, f, e);
    }
    hn::Vec<DF> c[4];
    for (int k = 0; k < 4; ++k)
      c[k] = hn::Add(hn::MulAdd(wy[0], p[0][k], hn::Mul(wy[1], p[1][k])),
                     hn::MulAdd(wy[2], p[2][k], hn::Mul(wy[3], p[3][k])));
    const auto v = hn::Add(hn::Add(hn::Mul(wx[0], c[0]), hn::Mul(wx[1], c[1])),
                           hn::Add(hn::Mul(wx[2], c[2]), hn::Mul(wx[3], c[3])));
    storeFloat4(v, d);
  }

  // Four float sums stored as toPixel<T, float> converts them.
  static void storeFloat4(hn::Vec<hn::FixedTag<float, 4>> v, T* d) {
    const hn::FixedTag<float, 4> df;
    if constexpr (std::is_same_v<T, float>) {
      hn::StoreU(v, df, d);
    } else {
      const hn::FixedTag<std::int32_t, 4> di;
      const auto r = hn::Min(
          hn::Max(hn::Vec<hn::FixedTag<float, 4>>{_mm_round_ps(v.raw, _MM_FROUND_CUR_DIRECTION |
                                                                          _MM_FROUND_NO_EXC)},
                  hn::Set(df, static_cast<float>(std::numeric_limits<T>::min()))),
          hn::Set(df, static_cast<float>(std::numeric_limits<T>::max())));
      HWY_ALIGN std::int32_t o[4];
      hn::Store(hn::ConvertTo(di, r), di, o);
      for (int k = 0; k < 4; ++k) region::st(d, k, static_cast<T>(o[k]));
    }
  }

  // One interior pixel of a four-channel member (float sums), the channels
  // side by side: column sums V2 then H2.
  void constDirectC4(T* d, double xs, double ys) const {
    using DF = hn::FixedTag<float, 4>;
    const DF df;
    double nx = std::trunc(xs), ny = std::trunc(ys);
    nx = std::fmin(std::fmax(nx, static_cast<double>(directLoX)), lim.xMax - 2.0);
    ny = std::fmin(std::fmax(ny, static_cast<double>(directLoY)), lim.yMax - 2.0);
    W wx[4], wy[4];
    cm->weights(static_cast<W>(xs - nx), wx);
    cm->weights(static_cast<W>(ys - ny), wy);
    const T* base = srcPixel(pSrc, srcStep, static_cast<std::int64_t>(nx) - 1,
                             static_cast<std::int64_t>(ny) - 1, 4);
    hn::Vec<DF> c[4];
    for (int k = 0; k < 4; ++k) {
      hn::Vec<DF> r[4];
      for (int j = 0; j < 4; ++j) {
        const T* q = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(base) + j * srcStep) + 4 * k;
        if constexpr (std::is_same_v<T, float>)
          r[j] = hn::LoadU(df, q);
        else
          r[j] = hn::ConvertTo(df, hn::PromoteTo(hn::FixedTag<std::int32_t, 4>(),
                                                 hn::LoadU(hn::FixedTag<T, 4>(), q)));
      }
      c[k] = hn::MulAdd(hn::Set(df, wy[3]), r[3],
                        hn::MulAdd(hn::Set(df, wy[2]), r[2],
                                   hn::MulAdd(hn::Set(df, wy[1]), r[1], hn::Mul(hn::Set(df, wy[0]), r[0]))));
    }
    const auto v = hn::Add(hn::MulAdd(hn::Set(df, wx[0]), c[0], hn::Mul(hn::Set(df, wx[1]), c[1])),
                           hn::MulAdd(hn::Set(df, wx[2]), c[2], hn::Mul(hn::Set(df, wx[3]), c[3])));
    storeFloat4(v, d);
  }

  // The interior run i0..i1: lanes at the first two columns fused (four
  // lanes: the next two 2 d further), each group of lanes advanced by its
  // width times d; a remainder pixel takes the lane the stepping reached.
  void constInteriorRun(T* row, double bx, double by, std::int64_t i0, std::int64_t i1) const {
    constexpr ConstPlan P = constPlan<T, C, kEdge>();
    constexpr int g = P.group_;
    if (i1 < i0) return;
    const double dx2 = m[0] + m[0], dy2 = m[3] + m[3];
    double lx[4], ly[4];
    lx[0] = std::fma(static_cast<double>(i0), m[0], bx);
    ly[0] = std::fma(static_cast<double>(i0), m[3], by);
    lx[1] = std::fma(static_cast<double>(i0 + 1), m[0], bx);
    ly[1] = std::fma(static_cast<double>(i0 + 1), m[3], by);
    lx[2] = lx[0] + dx2, ly[2] = ly[0] + dy2;
    lx[3] = lx[1] + dx2, ly[3] = ly[1] + dy2;
    const double gx = g == 4 ? dx2 + dx2 : (g == 2 ? dx2 : m[0]);
    const double gy = g == 4 ? dy2 + dy2 : (g == 2 ? dy2 : m[3]);
    std::int64_t X = i0;
    constexpr bool kFloat = !std::is_same_v<T, double>;
    for (; X + g - 1 <= i1; X += g) {
      if constexpr (kFloat && C == 1) {
        constDirect4(row + X, lx, ly);
        for (int k = 0; k < 4; ++k) lx[k] += gx, ly[k] += gy;
        continue;
      }
      for (int k = 0; k < g; ++k) {
        if constexpr (kFloat && C == 4 && P.group == CubicSum::V2H2)
          constDirectC4(row + (X + k) * C, lx[k], ly[k]);
        else
          constDirect<P.group, P.wide>(row + (X + k) * C, lx[k], ly[k]);
        lx[k] += gx, ly[k] += gy;
      }
    }
    for (int k = 0; X <= i1; ++X, ++k) {
      if (g == 4 || k > 0 || X < i1)
        constDirect<P.group, P.wide>(row + X * C, lx[k], ly[k]);
      else
        constDirect<P.rest, P.wide>(row + X * C, lx[k], ly[k]);
    }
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
  constexpr bool kOuterKind = kEdge == CubicEdge::Const || kEdge == CubicEdge::Transp;
  if constexpr (kOuterKind) {
    if (outer != nullptr) {
      bool any = false;
      // The row base starts fused at the first row and gains (c01, c11) per
      // row, also over rows that write nothing.
      double bx = std::fma(static_cast<double>(r0), m[1], m[2]);
      double by = std::fma(static_cast<double>(r0), m[4], m[5]);
      for (std::int64_t Y = r0; Y <= r1; ++Y, bx += m[1], by += m[4]) {
        const RowSpan o = outer[Y - r0];
        const std::int64_t oE = o.last < xLast ? o.last : xLast;
        const std::int64_t oS = o.first > oE ? oE + 1 : (o.first > xFirst ? o.first : xFirst);
        if (oS > oE) continue;
        any = true;
        T* row = dstRow(origin, dstStep, Y);
        std::int64_t iS = oE + 1, iE = oE;
        if (k.direct && Y >= innerFirst && Y <= innerLast) {
          const RowSpan in = inner[Y - innerFirst];
          iE = in.last < oE ? in.last : oE;
          iS = in.first > iE ? oE + 1 : (in.first > oS ? in.first : oS);
        }
        k.constBorderRun(row, bx, by, oS, iS - 1);
        k.constInteriorRun(row, bx, by, iS, iE);
        k.constBorderRun(row, bx, by, iE >= iS ? iE + 1 : iS, oE);
      }
      return kEdge == CubicEdge::Transp && !any ? StatusNoDestinationOverlap : StatusOk;
    }
  }
  if constexpr (kEdge == CubicEdge::Mem) {
    // The inner spans of rows r0..r1 only, the row base carried from r0.
    bool any = false;
    double bx = std::fma(static_cast<double>(r0), m[1], m[2]);
    double by = std::fma(static_cast<double>(r0), m[4], m[5]);
    for (std::int64_t Y = r0; Y <= r1; ++Y, bx += m[1], by += m[4]) {
      const RowSpan in = inner[Y - innerFirst];
      const std::int64_t L = in.first > xFirst ? in.first : xFirst;
      const std::int64_t R = in.last < xLast ? in.last : xLast;
      if (R < L) continue;
      any = true;
      T* row = dstRow(origin, dstStep, Y);
      if (k.direct)
        k.constInteriorRun(row, bx, by, L, R);
      else
        k.run(row, Y, L, R, R + 1, R);
    }
    return any ? StatusOk : StatusNoDestinationOverlap;
  }
  if constexpr (kEdge == CubicEdge::Repl) {
    // Every tile column of every row; the row base as for the constant kind.
    constexpr bool kRounded = constPlan<T, C, kEdge>().rounded;
    double bx = std::fma(static_cast<double>(r0), m[1], m[2]);
    double by = std::fma(static_cast<double>(r0), m[4], m[5]);
    for (std::int64_t Y = r0; Y <= r1; ++Y, bx += m[1], by += m[4]) {
      if (xLast < xFirst) continue;
      T* row = dstRow(origin, dstStep, Y);
      std::int64_t iS = static_cast<std::int64_t>(xLast) + 1, iE = xLast;
      if (k.direct && Y >= innerFirst && Y <= innerLast) {
        const RowSpan in = inner[Y - innerFirst];
        iE = in.last < xLast ? in.last : xLast;
        iS = in.first > iE ? static_cast<std::int64_t>(xLast) + 1
                           : (in.first > xFirst ? in.first : xFirst);
      }
      k.constBorderRun(row, bx, by, xFirst, iS - 1, kRounded);
      k.constInteriorRun(row, bx, by, iS, iE);
      k.constBorderRun(row, bx, by, iE >= iS ? iE + 1 : iS, xLast);
    }
    return StatusOk;
  }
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
