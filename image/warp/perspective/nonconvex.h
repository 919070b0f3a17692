// Nearest perspective rows for records whose source region reaches across
// the horizon: no inner spans are trusted. Each row of the outer range gets
// a planar coordinate row (all source columns, then all source rows; one
// division per column) and a constant-border map-row sampler that tests
// every rounded point against the source image, so every pixel of a cut
// outer span is written and nothing else is.
#ifndef OVK_IMAGE_WARP_PERSPECTIVE_NONCONVEX_H
#define OVK_IMAGE_WARP_PERSPECTIVE_NONCONVEX_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "image/arith/region.h"
#include "image/warp/kernels/affine_rows.h"
#include "image/warp/perspective/rows.h"

namespace ovk::image::warp::persp {

// Nearest integer with ties toward the larger value, built on conversions
// in the current rounding mode: a value exactly halfway above its
// mode-rounded integer converts from v + 0.5. Out of range, infinite or not
// a number gives the lowest 32-bit integer.
inline std::int32_t nearestTieUp(double v) {
  const double r = std::nearbyint(v);
  return v - r == 0.5 ? roundI(v + 0.5) : roundI(v);
}

// One row of n pixels from planar source coordinates xs[0..n), ys[0..n):
// the source pixel at the rounded point, or the border pixel when that
// point lies outside 0..xMax, 0..yMax. Nothing for n <= 0.
template <class T, int C>
void remapRowNearestConst(const T* src, std::int64_t srcStep, T* dst, std::int64_t n,
                          const double* xs, const double* ys, std::int32_t xMax, std::int32_t yMax,
                          const T* border) {
  for (std::int64_t k = 0; k < n; ++k, dst += C) {
    const std::int32_t j = nearestTieUp(xs[k]);
    const T* from = border;
    if (j >= 0) {
      const std::int32_t i = nearestTieUp(ys[k]);
      if (i >= 0 && i <= yMax && j <= xMax) from = srcPixel(src, srcStep, j, i, C);
    }
    for (int c = 0; c < C; ++c) region::st(dst, c, region::ld(from, c));
  }
}

// Planar source coordinates of columns x .. x + n - 1 of a row with column
// numerator a, row numerator b and denominator d at column 0.
inline void planarCoords(double* out, std::int64_t n, std::int64_t x, double a, double b, double d,
                         double da, double db, double dd) {
  if (n <= 0) return;
  const double fx = static_cast<double>(x);
  a = std::fma(da, fx, a), b = std::fma(db, fx, b), d = std::fma(dd, fx, d);
  for (std::int64_t k = 0; k < n; ++k) {
    const double q = 1.0 / d;
    out[k] = a * q;
    out[n + k] = b * q;
    a += da, b += db, d += dd;
  }
}

// Rows outer.first .. outer.last of the tile x0 .. x1, each cut to its
// outer span. `origin` addresses destination pixel (0, 0); the planar row
// needs 2 (x1 - x0 + 1) doubles at `buf`, aligned by the caller. Returns 0.
template <class T, int C>
StatusCode nearestNonConvex(const T* src, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                            std::int64_t x0, std::int64_t x1, std::int64_t first,
                            std::int64_t last, const RowSpan* spans, const double* c,
                            std::int32_t xMax, std::int32_t yMax, const T* border, double* buf) {
  if (last < first) return StatusOk;
  const double fy = static_cast<double>(first);
  double a = std::fma(c[1], fy, c[2]), b = std::fma(c[4], fy, c[5]), d = std::fma(c[7], fy, c[8]);
  for (std::int64_t Y = first; Y <= last; ++Y, a += c[1], b += c[4], d += c[7]) {
    const RowSpan sp = spans[Y - first];
    const std::int64_t e = sp.last < x1 ? sp.last : x1;
    const std::int64_t s = sp.first > e ? x1 + 1 : (sp.first > x0 ? sp.first : x0);
    const std::int64_t n = e - s + 1;
    if (n <= 0) continue;
    planarCoords(buf, n, s, a, b, d, c[0], c[3], c[6]);
    remapRowNearestConst<T, C>(src, srcStep, dstRow(origin, dstStep, Y) + s * C, n, buf, buf + n,
                               xMax, yMax, border);
  }
  return StatusOk;
}

}  // namespace ovk::image::warp::persp

#endif
