// Row kernels of the coefficient-driven warps and their two tables: nearest
// and linear affine kernels, Catmull-Rom affine kernels, nearest
// backward-bilinear kernels. Coordinates advance incrementally in double
// precision, one addition per pixel and per row. Integer conversions that
// are not truncations follow the thread's rounding mode. Pixels sit at any
// byte address: samples go through the element helpers.
#include "image/warp/kernels/legacy.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/arith/region.h"
#include "image/remap/catmull_rom.h"
#include "image/remap/common.h"

namespace ovk {
namespace {

using image::warp::RowSpan;
using image::remap::roundCurrent;

// Truncation toward zero as the conversion instruction does it.
inline std::int32_t truncI32(double v) { return _mm_cvttsd_si32(_mm_set_sd(v)); }

// The row index is 64-bit, so callers can form iy + 1 or iy - 1 + j without wrapping at the int32
// limits.
template <class T>
inline const T* rowOf(const void* base, std::int64_t step, std::int64_t y) {
  return image::rowAt(static_cast<const T*>(base), step, y);
}
template <class T>
inline T* rowOf(void* base, std::int64_t step, std::int64_t y) {
  return image::rowAt(static_cast<T*>(base), step, y);
}

// Copies the span out by bytes, so the table may start at any address. The stride is fixed at 8
// bytes, which ties this to a RowSpan of two int32 values. r counts from the first row of the
// call, not from row 0 of the image.
inline RowSpan spanAt(const RowSpan* spans, std::int64_t r) {
  RowSpan s;
  std::memcpy(&s, reinterpret_cast<const std::uint8_t*>(spans) + 8 * r, 8);
  return s;
}

// The walk of the affine kernels: pixel(dstPixel, x', y') for every pixel of
// every non-empty span, x' and y' of the span's first pixel offset by `shift`.
template <class T, int N, class Pixel>
void affineWalk(void* pDstRow, std::int32_t dstStep, std::int32_t yFirst, std::int32_t yLast, const RowSpan* spans,
                const double* m, double shift, Pixel pixel) {
  // An empty row range returns before the span table or the matrix is read.
  if (yLast < yFirst) return;
  // m[0..2] produce x' and m[3..5] produce y'. ry and sy hold the part of each that depends only
  // on the row.
  double ry = yFirst * m[1] + m[2], sy = yFirst * m[4] + m[5];
  for (std::int64_t r = 0; r <= std::int64_t{yLast} - yFirst; ++r) {
    const RowSpan s = spanAt(spans, r);
    T* d = rowOf<T>(pDstRow, dstStep, r);
    if (s.last >= s.first) {
      // Each row starts afresh from its first column, so rounding gathered along one row does not
      // reach the next; only the additions to ry and sy carry over. With m[0] = 0.5, ry = 10,
      // first = 4 and shift = 0.5, x runs 12.5, 13.0, 13.5.
      double x = s.first * m[0] + ry + shift, y = s.first * m[3] + sy + shift;
      for (std::int32_t c = s.first; c <= s.last; ++c) {
        // Columns are absolute: c counts from the row pointer, not from the start of the span.
        pixel(d + std::int64_t{c} * N, x, y);
        x += m[0];
        y += m[3];
      }
    }
    // These steps stay outside the span test, because an empty row must still move the origin on
    // for the rows below it.
    ry += m[1];
    sy += m[4];
  }
}

// The 0.5 shift followed by truncation rounds halves up for non-negative coordinates: 2.5 becomes
// 3.0 and picks column 3, 2.4 becomes 2.9 and picks column 2. Nothing is clamped, so the spans
// must hold only pixels whose source point lands in the image.
template <class T, int N>
void ownpi_WarpAffine_NN(const void* pSrc, void* pDstRow, std::int32_t srcStep, std::int32_t dstStep,
                         std::int32_t yFirst, std::int32_t yLast, const RowSpan* spans, const double* m, std::int32_t,
                         std::int32_t, void*) {
  affineWalk<T, N>(pDstRow, dstStep, yFirst, yLast, spans, m, 0.5, [&](T* d, double x, double y) {
    const T* s = rowOf<T>(pSrc, srcStep, truncI32(y)) + std::int64_t{truncI32(x)} * N;
    std::memcpy(d, s, N * sizeof(T));
  });
}

// Linear arithmetic of the members: Q14 for 8u, vertical-first for 16u C1,
// horizontal-first for 32f C1, lerps for the other float and 16u layouts.
enum LinearForm { kQ14, kVerticalFirst, kHorizontalFirst, kLerp };

// The spans must keep points within 0..srcLastX and 0..srcLastY, and both limits must be at least
// 1, since two columns and two rows are read for each pixel.
template <class T, int N, LinearForm F>
void ownpi_WarpAffine_L(const void* pSrc, void* pDstRow, std::int32_t srcStep, std::int32_t dstStep,
                        std::int32_t yFirst, std::int32_t yLast, const RowSpan* spans, const double* m,
                        std::int32_t srcLastX, std::int32_t srcLastY, void*) {
  using image::region::ld;
  using image::region::st;
  affineWalk<T, N>(pDstRow, dstStep, yFirst, yLast, spans, m, 0.0, [&](T* d, double x, double y) {
    std::int32_t ix = truncI32(x), iy = truncI32(y);
    // A point exactly on the last column has no right neighbour, so the cell moves back by one and
    // the fraction, taken afterwards, becomes 1. With srcLastX = 9 and x = 9.0, ix is 8 and fx is
    // 1.0, which gives column 9 the full weight. Rows work the same way.
    if (ix == srcLastX) ix = srcLastX - 1;
    if (iy == srcLastY) iy = srcLastY - 1;
    const double fx = x - ix, fy = y - iy;
    const T* r0 = rowOf<T>(pSrc, srcStep, iy) + std::int64_t{ix} * N;
    const T* r1 = rowOf<T>(pSrc, srcStep, std::int64_t{iy} + 1) + std::int64_t{ix} * N;
    for (int k = 0; k < N; ++k) {
      if constexpr (F == kQ14) {
        const std::int32_t wx = roundCurrent(fx * 16384.0), wy = roundCurrent(fy * 16384.0);
        // The Q14 row sum drops 8 bits and keeps 6, leaving room for the second 14-bit weight: at
        // most 255 * 64 * 16384 = 267386880, which fits in int32. Samples 10 and 20 at fx = 0.25
        // give 204800 >> 8 = 800, which is 12.5 * 64.
        const std::int32_t top = (ld(r0, k) * (16384 - wx) + ld(r0, N + k) * wx) >> 8;
        const std::int32_t bottom = (ld(r1, k) * (16384 - wx) + ld(r1, N + k) * wx) >> 8;
        // 524288 is half of 1 << 20, so halves round up: 800 in both rows gives 13631488 >> 20 =
        // 13.
        const std::int32_t v = (top * (16384 - wy) + bottom * wy + 524288) >> 20;
        // With both fractions in 0..1 the value is already within 0..255; the clamp acts only for
        // fractions outside that range.
        st(d, k, static_cast<T>(v < 0 ? 0 : (v > 255 ? 255 : v)));
      } else {
        // The integer part is subtracted in double and only the fraction is narrowed, so a large
        // coordinate does not cost fraction bits.
        const float gx = static_cast<float>(fx), gy = static_cast<float>(fy);
        const float p00 = ld(r0, k), p01 = ld(r0, N + k), p10 = ld(r1, k), p11 = ld(r1, N + k);
        float v;
        if constexpr (F == kVerticalFirst) {
          // The three float forms are equal in algebra but round differently, so swapping one for
          // another can change the last bits of the output.
          v = (p00 * (1.0f - gy) + p10 * gy) * (1.0f - gx) + (p01 * (1.0f - gy) + p11 * gy) * gx;
        } else if constexpr (F == kHorizontalFirst) {
          v = (p00 * (1.0f - gx) + p01 * gx) * (1.0f - gy) + (p10 * (1.0f - gx) + p11 * gx) * gy;
        } else {
          // Equal neighbours come back exactly, because their difference is zero.
          const float top = p00 + (p01 - p00) * gx, bottom = p10 + (p11 - p10) * gx;
          v = top + (bottom - top) * gy;
        }
        if constexpr (std::is_same_v<T, float>) {
          st(d, k, v);
        } else {
          st(d, k, static_cast<T>(roundCurrent(v)));  // low 16 bits
        }
      }
    }
  });
}

// Catmull-Rom weights of the taps -1, 0, 1, 2 at t in single precision.
inline void crWeights(float t, float* w) {
  // The weights sum to 1 apart from rounding. At t = 0.5, h is 0.25 and tm is -0.5, giving
  // -0.0625, 0.5625, 0.5625, -0.0625; at t = 0 only tap 0 counts.
  const float h = t / 2.0f, tm = t - 1.0f;
  w[0] = (tm * h) * (-tm);
  w[1] = h * (3.0f * (t * t) - 5.0f * t) + 1.0f;
  w[2] = h * ((4.0f * t - 3.0f * (t * t)) + 1.0f);
  w[3] = t * (tm * h);
}

// ix and iy name tap 0 of the window, which spans ix - 1 to ix + 2 and iy - 1 to iy + 2.
struct CrPoint {
  std::int32_t ix, iy;
  float fx, fy;
  bool inside;
};

// Integer parts after a 1e-7 nudge, single-precision fractions, and whether
// the whole window lies inside columns 0 .. xMax and rows 0 .. yMax.
CrPoint crPoint(double px, double py, std::int32_t xMax, std::int32_t yMax) {
  // The nudge lifts a coordinate that accumulated additions left just under an integer: 4.99999999
  // truncates to 5 with a fraction near 0, not to 4 with a fraction near 1.
  const double qx = px + 1e-7, qy = py + 1e-7;
  CrPoint p;
  p.ix = truncI32(qx);
  p.iy = truncI32(qy);
  // Both terms are narrowed before the subtraction, so the fraction coarsens as coordinates grow.
  // From 4096 on, floats are at least 1/2048 apart, and 4096.9999 yields a fraction of exactly 1.
  p.fx = static_cast<float>(qx) - static_cast<float>(p.ix);
  p.fy = static_cast<float>(qy) - static_cast<float>(p.iy);
  // With xMax = 9, ix may be 1 to 7, so the taps cover columns 0 to 9. A coordinate that does not
  // convert becomes the lowest int32, fails the first test and goes to the edge routine.
  p.inside = p.ix >= 1 && p.iy >= 1 && static_cast<double>(p.ix) < xMax - 1.0 && static_cast<double>(p.iy) < yMax - 1.0;
  return p;
}

// Interior pixel: the 4 x 4 window in single precision, products in pairs.
template <class T, int N>
void crInside(const void* pSrc, std::int32_t srcStep, T* d, const CrPoint& p) {
  using image::region::ld;
  using image::region::st;
  float wx[4], wy[4];
  crWeights(p.fx, wx);
  crWeights(p.fy, wy);
  for (int k = 0; k < N; ++k) {
    float r[4];
    for (int j = 0; j < 4; ++j) {
      // s addresses channel k of tap -1, so the following taps lie N elements apart.
      const T* s = rowOf<T>(pSrc, srcStep, std::int64_t{p.iy} - 1 + j) + (std::int64_t{p.ix} - 1) * N + k;
      r[j] = (wx[0] * static_cast<float>(ld(s, 0)) + wx[1] * static_cast<float>(ld(s, N))) +
             (wx[2] * static_cast<float>(ld(s, 2 * N)) + wx[3] * static_cast<float>(ld(s, 3 * N)));
    }
    const float v = (wy[0] * r[0] + wy[1] * r[1]) + (wy[2] * r[2] + wy[3] * r[3]);
    // Negative outer weights let the sum leave the sample range: 0, 255, 255, 0 at t = 0.5 gives
    // 286.875.
    st(d, k, image::remap::storeSat<T>(v));
  }
}

// Edge pixel: the window of the same integer parts clamped to the source,
// weights and sums in double precision, halves rounded up for integers.
template <class T, int N>
void crEdge(const void* pSrc, std::int32_t srcStep, T* d, const CrPoint& p, std::int32_t xMax,
            std::int32_t yMax) {
  using image::region::ld;
  using image::region::st;
  std::int64_t cols[4], rows[4];
  // xMax is the last column index while the helper takes a count, hence the + 1.
  image::remap::clampedIndices<4>(p.ix, 1, xMax + 1, cols);
  image::remap::clampedIndices<4>(p.iy, 1, yMax + 1, rows);
  double wx[4], wy[4];
  // The weights are double, but the fraction is still the single-precision one from crPoint.
  image::remap::catmullRomWeightsDouble<true>(p.fx, wx);
  image::remap::catmullRomWeightsDouble<true>(p.fy, wy);
  for (int k = 0; k < N; ++k) {
    double s[4];
    for (int j = 0; j < 4; ++j) {
      const T* row = rowOf<T>(pSrc, srcStep, rows[j]);
      s[j] = (wx[0] * ld(row, cols[0] * N + k) + wx[1] * ld(row, cols[1] * N + k)) +
             (wx[2] * ld(row, cols[2] * N + k) + wx[3] * ld(row, cols[3] * N + k));
    }
    st(d, k, image::remap::storeBorder<T>((wy[0] * s[0] + wy[1] * s[1]) + (wy[2] * s[2] + wy[3] * s[3])));
  }
}

template <class T, int N>
void ownpi_WarpAffine_CR(const void* pSrc, void* pDstRow, std::int32_t srcStep, std::int32_t dstStep,
                         std::int32_t yFirst, std::int32_t yLast, const RowSpan* spans, const double* m,
                         std::int32_t xMax, std::int32_t yMax, void*) {
  if (yLast < yFirst) return;
  // Row origins and first points are fused here, unlike in affineWalk; later rows and pixels
  // follow by addition.
  double bx = std::fma(m[1], double(yFirst), m[2]), by = std::fma(m[4], double(yFirst), m[5]);
  for (std::int64_t r = 0; r <= std::int64_t{yLast} - yFirst; ++r) {
    const RowSpan s = spanAt(spans, r);
    T* d = rowOf<T>(pDstRow, dstStep, r);
    double px = std::fma(m[0], double(s.first), bx), py = std::fma(m[3], double(s.first), by);
    for (std::int32_t c = s.first; c <= s.last; ++c) {
      const CrPoint a = crPoint(px, py, xMax, yMax);
      if constexpr (std::is_same_v<T, float>) {
        // Pixels go in pairs from the span's first: one edge pixel sends
        // both to the double-precision routine.
        if (c < s.last) {
          // The second pixel is one step from px, and px itself then moves by 2 * m[0] in a single
          // addition. A span 3..7 runs as (3,4), (5,6), and then 7 alone through the code below.
          const CrPoint b = crPoint(px + m[0], py + m[3], xMax, yMax);
          T* da = d + std::int64_t{c} * N;
          if (a.inside && b.inside) {
            crInside<T, N>(pSrc, srcStep, da, a);
            crInside<T, N>(pSrc, srcStep, da + N, b);
          } else {
            crEdge<T, N>(pSrc, srcStep, da, a, xMax, yMax);
            crEdge<T, N>(pSrc, srcStep, da + N, b, xMax, yMax);
          }
          px += 2 * m[0];
          py += 2 * m[3];
          // Together with the loop's own increment this moves c past both pixels.
          ++c;
          continue;
        }
      }
      if (a.inside) {
        crInside<T, N>(pSrc, srcStep, d + std::int64_t{c} * N, a);
      } else {
        crEdge<T, N>(pSrc, srcStep, d + std::int64_t{c} * N, a, xMax, yMax);
      }
      px += m[0];
      py += m[3];
    }
    bx += m[1];
    by += m[4];
  }
}

// The map is x = c0*X*Y + c1*X + c2*Y + c3, with c4..c7 doing the same for y. Rounded points are
// used unclamped, so each must fall inside the source.
template <class T, int N>
void ownpi_WarpBilinearBack_NN(const void* pSrc, void* pDst, std::int32_t srcStep, std::int32_t dstStep,
                               std::int32_t x0, std::int32_t y0, std::int32_t width, std::int32_t height,
                               const double* c, std::int32_t, std::int32_t, void*) {
  if (width <= 0 || height <= 0) return;
  // For a fixed row the map is linear in X, with slope ax and offset bx. With c0 = 0.01, c1 = 1
  // and y0 = 10, x advances by 1.1 per pixel.
  double ax = c[1] + y0 * c[0], ay = c[5] + y0 * c[4];
  double bx = c[3] + y0 * c[2], by = c[7] + y0 * c[6];
  for (std::int64_t r = 0; r < height; ++r) {
    T* d = rowOf<T>(pDst, dstStep, r);
    double x = ax * x0 + bx, y = ay * x0 + by;
    for (std::int64_t i = 0; i < width; ++i) {
      // Under round to nearest, ties go to even, so 2.5 picks column 2 where the affine nearest
      // kernel picks 3.
      const T* s = rowOf<T>(pSrc, srcStep, roundCurrent(y)) + std::int64_t{roundCurrent(x)} * N;
      // Here pDst is the pixel at (x0, y0): columns count from 0, not from x0.
      std::memcpy(d + i * N, s, N * sizeof(T));
      x += ax;
      y += ay;
    }
    // Slopes and offsets both change with the row, so all four must step before the next row's
    // start is formed.
    ax += c[0];
    ay += c[4];
    bx += c[2];
    by += c[6];
  }
}

}  // namespace

// Nearest kernels move whole pixels: the 16u rows' kernels serve any 2-byte
// samples, the 32f rows' any 4-byte samples.
const AffineTableKernel ownpi_WarpAffineFunc[72] = {
    // 8u: C1, C3, AC4, P3, C4, P4
    ownpi_WarpAffine_NN<std::uint8_t, 1>, nullptr, nullptr, ownpi_WarpAffine_CR<std::uint8_t, 1>,
    ownpi_WarpAffine_NN<std::uint8_t, 3>, ownpi_WarpAffine_L<std::uint8_t, 3, kQ14>, nullptr,
    ownpi_WarpAffine_CR<std::uint8_t, 3>,
    nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
    ownpi_WarpAffine_NN<std::uint8_t, 4>, ownpi_WarpAffine_L<std::uint8_t, 4, kQ14>, nullptr,
    ownpi_WarpAffine_CR<std::uint8_t, 4>,
    nullptr, nullptr, nullptr, nullptr,
    // 32f
    ownpi_WarpAffine_NN<float, 1>, ownpi_WarpAffine_L<float, 1, kHorizontalFirst>, nullptr,
    ownpi_WarpAffine_CR<float, 1>,
    ownpi_WarpAffine_NN<float, 3>, ownpi_WarpAffine_L<float, 3, kLerp>, nullptr, ownpi_WarpAffine_CR<float, 3>,
    nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
    ownpi_WarpAffine_NN<float, 4>, ownpi_WarpAffine_L<float, 4, kLerp>, nullptr, ownpi_WarpAffine_CR<float, 4>,
    nullptr, nullptr, nullptr, nullptr,
    // 16u
    ownpi_WarpAffine_NN<std::uint16_t, 1>, ownpi_WarpAffine_L<std::uint16_t, 1, kVerticalFirst>, nullptr,
    ownpi_WarpAffine_CR<std::uint16_t, 1>,
    ownpi_WarpAffine_NN<std::uint16_t, 3>, ownpi_WarpAffine_L<std::uint16_t, 3, kLerp>, nullptr,
    ownpi_WarpAffine_CR<std::uint16_t, 3>,
    nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
    ownpi_WarpAffine_NN<std::uint16_t, 4>, ownpi_WarpAffine_L<std::uint16_t, 4, kLerp>, nullptr,
    ownpi_WarpAffine_CR<std::uint16_t, 4>,
    nullptr, nullptr, nullptr, nullptr,
};

// Three slots per layout, six layouts per sample type, in the same type and layout order as the
// affine table. Only the first slot of a group is ever filled: 32f C3 nearest sits at (1 * 6 + 1)
// * 3 = 21. A null entry has no kernel and must not be called.
const BilinearBackTableKernel ownpi_WarpBilinearBackFunc[54] = {
    ownpi_WarpBilinearBack_NN<std::uint8_t, 1>, nullptr, nullptr,
    ownpi_WarpBilinearBack_NN<std::uint8_t, 3>, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    ownpi_WarpBilinearBack_NN<std::uint8_t, 4>, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    ownpi_WarpBilinearBack_NN<float, 1>, nullptr, nullptr,
    ownpi_WarpBilinearBack_NN<float, 3>, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    ownpi_WarpBilinearBack_NN<float, 4>, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    ownpi_WarpBilinearBack_NN<std::uint16_t, 1>, nullptr, nullptr,
    ownpi_WarpBilinearBack_NN<std::uint16_t, 3>, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    ownpi_WarpBilinearBack_NN<std::uint16_t, 4>, nullptr, nullptr,
    nullptr, nullptr, nullptr,
};

}  // namespace ovk
