// Bilinear affine row kernels. A kernel walks destination rows
// over a span table and writes pixels in absolute destination columns: the
// destination row pointer is the address of column 0 of its row. The source
// position of destination pixel (X, Y) is (c00 X + c01 Y + c02,
// c10 X + c11 Y + c12): the row part is a rounded product and a sum, the
// column term is fused into it. Kernels check nothing.
#ifndef OVK_IMAGE_WARP_KERNELS_AFFINE_ROWS_H
#define OVK_IMAGE_WARP_KERNELS_AFFINE_ROWS_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/warp/spec.h"

namespace ovk::image::warp {

// Saturating conversion of a double (or float) in the caller's rounding
// mode; a NaN takes the lowest value, as the conversion's indefinite integer
// does.
template <class T, class V = double>
inline T toPixel(V v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    constexpr V lo = static_cast<V>(std::numeric_limits<T>::min());
    constexpr V hi = static_cast<V>(std::numeric_limits<T>::max());
    const V r = std::nearbyint(v);
    if (!(r >= lo)) return std::numeric_limits<T>::min();
    if (r > hi) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
  }
}

// Clamps a coordinate into [0, last] before it becomes an integer.
inline std::int64_t clampIndex(double v, std::int64_t last) {
  if (!(v > 0.0)) return 0;
  if (v >= static_cast<double>(last)) return last;
  return static_cast<std::int64_t>(v);
}

template <class T>
inline const T* srcPixel(const T* pSrc, std::int64_t srcStep, std::int64_t x, std::int64_t y,
                         int channels) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) + y * srcStep) +
         x * channels;
}

template <class T>
inline T* dstRow(T* origin, std::int64_t dstStep, std::int64_t y) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(origin) + y * dstStep);
}

enum class Edge { Mem, Const, Repl };

// One bilinear pixel at source position (xs, ys): a + f (b - a) across,
// then down, in double. Mem keeps the 2x2 window inside the source (the last
// window at the right and bottom sides, with a weight of 1); Const takes taps
// outside the source as the border pixel; Repl clamps each tap into the
// source.
template <class T, int C, Edge kEdge>
inline void linearSample(const T* pSrc, std::int64_t srcStep, T* d, double xs, double ys,
                         std::int32_t xMax, std::int32_t yMax, const T* border) {
  double fx0 = std::floor(xs), fy0 = std::floor(ys);
  if constexpr (kEdge == Edge::Mem) {
    const double x0 = std::fmin(std::fmax(fx0, 0.0), static_cast<double>(xMax - 1));
    const double y0 = std::fmin(std::fmax(fy0, 0.0), static_cast<double>(yMax - 1));
    const double fx = xs - x0, fy = ys - y0;
    const T* p0 = srcPixel(pSrc, srcStep, static_cast<std::int64_t>(x0),
                           static_cast<std::int64_t>(y0), C);
    const T* p1 = srcPixel(pSrc, srcStep, static_cast<std::int64_t>(x0),
                           static_cast<std::int64_t>(y0) + 1, C);
    for (int c = 0; c < C; ++c) {
      const double a = p0[c], b = p0[C + c], e = p1[c], g = p1[C + c];
      const double top = a + fx * (b - a);
      const double bot = e + fx * (g - e);
      d[c] = toPixel<T>(top + fy * (bot - top));
    }
  } else {
    if (!(fx0 > -2.0)) fx0 = -2.0;
    if (!(fy0 > -2.0)) fy0 = -2.0;
    if (fx0 > static_cast<double>(xMax) + 1.0) fx0 = static_cast<double>(xMax) + 1.0;
    if (fy0 > static_cast<double>(yMax) + 1.0) fy0 = static_cast<double>(yMax) + 1.0;
    const double fx = xs - fx0, fy = ys - fy0;
    const std::int64_t xa = static_cast<std::int64_t>(fx0), ya = static_cast<std::int64_t>(fy0);
    const T* taps[4];
    const std::int64_t tx[2] = {xa, xa + 1}, ty[2] = {ya, ya + 1};
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        std::int64_t u = tx[i], v = ty[j];
        if constexpr (kEdge == Edge::Repl) {
          u = u < 0 ? 0 : (u > xMax ? xMax : u);
          v = v < 0 ? 0 : (v > yMax ? yMax : v);
          taps[j * 2 + i] = srcPixel(pSrc, srcStep, u, v, C);
        } else {
          const bool in = u >= 0 && u <= xMax && v >= 0 && v <= yMax;
          taps[j * 2 + i] = in ? srcPixel(pSrc, srcStep, u, v, C) : border;
        }
      }
    for (int c = 0; c < C; ++c) {
      const double a = taps[0][c], b = taps[1][c], e = taps[2][c], g = taps[3][c];
      const double top = a + fx * (b - a);
      const double bot = e + fx * (g - e);
      d[c] = toPixel<T>(top + fy * (bot - top));
    }
  }
}

template <class T, int C, Edge kEdge>
void linearRow(const T* pSrc, std::int64_t srcStep, T* row, std::int64_t c0, std::int64_t c1,
               std::int64_t Y, const double* m, std::int32_t xMax, std::int32_t yMax,
               const T* border) {
  const double bx = m[1] * static_cast<double>(Y) + m[2];
  const double by = m[4] * static_cast<double>(Y) + m[5];
  for (std::int64_t X = c0; X <= c1; ++X)
    linearSample<T, C, kEdge>(pSrc, srcStep, row + X * C, std::fma(m[0], static_cast<double>(X), bx),
                              std::fma(m[3], static_cast<double>(X), by), xMax, yMax, border);
}

// Rows of one kernel call. Mem writes the spans of rows r0..r1 inside the
// tile columns and answers 30 when it wrote nothing; Const does the same
// over the outer spans; Repl writes every pixel of rows r0..r1.
template <class T, int C, int kInterp, Edge kEdge, bool kWide>
StatusCode affineRows(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                      std::int32_t xFirst, std::int32_t xLast, std::int64_t r0, std::int64_t r1,
                      const RowSpan* spans, const double* m, std::int32_t xMax,
                      std::int32_t yMax, const T* border) {
  bool wrote = false;
  for (std::int64_t Y = r0; Y <= r1; ++Y) {
    std::int64_t c0 = xFirst, c1 = xLast;
    if constexpr (kEdge != Edge::Repl) {
      const RowSpan s = spans[Y - r0];
      if (s.first > c0) c0 = s.first;
      if (s.last < c1) c1 = s.last;
      if (c0 > c1) continue;
    }
    wrote = true;
    T* row = dstRow(origin, dstStep, Y);
    linearRow<T, C, kEdge>(pSrc, srcStep, row, c0, c1, Y, m, xMax, yMax, border);
  }
  return kEdge == Edge::Mem && !wrote ? StatusNoDestinationOverlap : StatusOk;
}

}  // namespace ovk::image::warp

#endif
