// Nearest affine row kernels: constant, replicate and in-memory borders.
//
// A kernel walks destination rows over the record's span tables and copies
// whole pixels (P bytes, never converted) in absolute destination columns;
// the destination pointer is column 0 of the first row it processes. The
// source point of pixel (x, y) is (c00 x + c01 y + c02, c10 x + c11 y + c12).
// The row base starts with fused multiply-adds at the first processed row and
// gains (c01, c11) after every row; along a row the point is carried by
// additions of (c00, c10):
//  - kWide (64-bit steps): one chain per row from its first written column;
//    the index is the nearest integer with halves going up, in the current
//    rounding mode;
//  - otherwise every run starts afresh and carries the point plus 0.5, the
//    index is that sum truncated toward zero. Clamped runs advance four lanes
//    p0 + k d (k = 0..3) by 4 d; unclamped runs start four lanes with fused
//    multiply-adds at their first four columns, take four more 4 d further
//    and advance all eight by 8 d (multiples formed by doubling, exact).
// Indices in runs that the inner table covers are used as they are; all
// others are clamped to the source. Kernels check nothing.
#ifndef OVK_IMAGE_WARP_KERNELS_NEAREST_ROWS_H
#define OVK_IMAGE_WARP_KERNELS_NEAREST_ROWS_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <hwy/highway.h>

#include "image/warp/spec.h"
#include "ovktypes.h"

namespace ovk::image::warp {

namespace hn = hwy::HWY_NAMESPACE;

struct NearestSource {
  const std::uint8_t* base;
  std::int64_t step;
  double maxX, maxY;
  double c00, c10;
};

// Index of a coordinate in the 64-bit-step kernels: v rounded in the current
// mode, or v + 0.5 rounded when v lies exactly half-way above that.
inline double nearestIndexWide(double v) {
  const double r = std::nearbyint(v);
  return v - r == 0.5 ? std::nearbyint(v + 0.5) : r;
}

// Clamp into [0, last]; a NaN takes 0.
inline double clampIndexD(double v, double last) {
  if (!(v > 0.0)) return 0.0;
  return v < last ? v : last;
}

template <int P>
inline void copyPixel(std::uint8_t* d, const NearestSource& s, std::int64_t ix, std::int64_t iy) {
  std::memcpy(d, s.base + iy * s.step + ix * P, P);
}

// One run of a 64-bit-step kernel: columns x0..x1 from the carried point,
// which is left at the point of column x1 + 1.
template <int P, bool kClamp>
inline void runWide(const NearestSource& s, std::uint8_t* row, std::int32_t x0, std::int32_t x1,
                    double& px, double& py) {
  for (std::int32_t x = x0; x <= x1; ++x) {
    double ix = nearestIndexWide(px), iy = nearestIndexWide(py);
    if constexpr (kClamp) {
      ix = clampIndexD(ix, s.maxX);
      iy = clampIndexD(iy, s.maxY);
    }
    copyPixel<P>(row + static_cast<std::int64_t>(x) * P, s, static_cast<std::int64_t>(ix),
                 static_cast<std::int64_t>(iy));
    px += s.c00;
    py += s.c10;
  }
}

// One run of a 32-bit-step kernel, columns x0..x1, row base (bx, by).
// kClamp: four lanes from one start (fused, or a rounded product and a sum
// when `fused` is false); otherwise eight lanes from four fused starts.
template <int P, bool kClamp>
inline void run32(const NearestSource& s, std::uint8_t* row, std::int32_t x0, std::int32_t x1,
                  double bx, double by, bool fused) {
  if (x1 < x0) return;
  using D = hn::FixedTag<double, 4>;
  using DI = hn::Rebind<std::int32_t, D>;
  const D d;
  const DI di;
  const auto half = hn::Set(d, 0.5);
  const double dx1 = s.c00, dy1 = s.c10;
  const double dx2 = dx1 + dx1, dy2 = dy1 + dy1;
  const double dx4 = dx2 + dx2, dy4 = dy2 + dy2;
  HWY_ALIGN std::int32_t ix[8] = {}, iy[8] = {};
  std::uint8_t* out = row + static_cast<std::int64_t>(x0) * P;
  std::int64_t left = static_cast<std::int64_t>(x1) - x0 + 1;
  if constexpr (kClamp) {
    double px, py;
    if (fused) {
      px = std::fma(s.c00, static_cast<double>(x0), bx);
      py = std::fma(s.c10, static_cast<double>(x0), by);
    } else {
      px = s.c00 * static_cast<double>(x0) + bx;
      py = s.c10 * static_cast<double>(x0) + by;
    }
    px += 0.5;
    py += 0.5;
    HWY_ALIGN const double lx[4] = {px, px + dx1, px + dx2, px + (dx2 + dx1)};
    HWY_ALIGN const double ly[4] = {py, py + dy1, py + dy2, py + (dy2 + dy1)};
    auto vx = hn::Load(d, lx), vy = hn::Load(d, ly);
    const auto sx = hn::Set(d, dx4), sy = hn::Set(d, dy4);
    const auto mx = hn::Set(d, s.maxX), my = hn::Set(d, s.maxY);
    const auto zero = hn::Zero(d);
    for (;;) {
      // Min first: a NaN lane takes the last index, then stays in range.
      const auto tx = hn::Max(hn::Min(hn::Trunc(vx), mx), zero);
      const auto ty = hn::Max(hn::Min(hn::Trunc(vy), my), zero);
      hn::Store(hn::DemoteTo(di, tx), di, ix);
      hn::Store(hn::DemoteTo(di, ty), di, iy);
      const int n = left < 4 ? static_cast<int>(left) : 4;
      for (int k = 0; k < n; ++k) copyPixel<P>(out + k * P, s, ix[k], iy[k]);
      left -= n;
      if (left == 0) break;
      out += 4 * P;
      vx = hn::Add(vx, sx);
      vy = hn::Add(vy, sy);
    }
  } else {
    (void)fused;
    const auto cx = hn::Set(d, s.c00), cy = hn::Set(d, s.c10);
    const auto cols = hn::Add(hn::Set(d, static_cast<double>(x0)), hn::Iota(d, 0.0));
    auto vx0 = hn::Add(hn::MulAdd(cx, cols, hn::Set(d, bx)), half);
    auto vy0 = hn::Add(hn::MulAdd(cy, cols, hn::Set(d, by)), half);
    const auto fx = hn::Set(d, dx4), fy = hn::Set(d, dy4);
    auto vx1 = hn::Add(vx0, fx), vy1 = hn::Add(vy0, fy);
    const auto sx = hn::Add(fx, fx), sy = hn::Add(fy, fy);
    for (;;) {
      hn::Store(hn::DemoteTo(di, vx0), di, ix);
      hn::Store(hn::DemoteTo(di, vy0), di, iy);
      hn::Store(hn::DemoteTo(di, vx1), di, ix + 4);
      hn::Store(hn::DemoteTo(di, vy1), di, iy + 4);
      const int n = left < 8 ? static_cast<int>(left) : 8;
      for (int k = 0; k < n; ++k) copyPixel<P>(out + k * P, s, ix[k], iy[k]);
      left -= n;
      if (left == 0) break;
      out += 8 * P;
      vx0 = hn::Add(vx0, sx);
      vy0 = hn::Add(vy0, sy);
      vx1 = hn::Add(vx1, sx);
      vy1 = hn::Add(vy1, sy);
    }
  }
}

// Runs of one row: clamped a0..a1, the unclamped inner run b0..b1 and clamped
// c0..c1 (any may be empty), left to right. `rounded`: the first run starts
// with a rounded product and a sum instead of a fused multiply-add; the
// 64-bit-step chain starts at column `first`.
template <int P, bool kWide>
inline void rowRuns(const NearestSource& s, std::uint8_t* row, double bx, double by,
                    std::int32_t first, bool rounded, std::int32_t a0, std::int32_t a1,
                    std::int32_t b0, std::int32_t b1, std::int32_t c0, std::int32_t c1) {
  if constexpr (kWide) {
    double px, py;
    if (rounded) {
      px = s.c00 * static_cast<double>(first) + bx;
      py = s.c10 * static_cast<double>(first) + by;
    } else {
      px = std::fma(s.c00, static_cast<double>(first), bx);
      py = std::fma(s.c10, static_cast<double>(first), by);
    }
    runWide<P, true>(s, row, a0, a1, px, py);
    runWide<P, false>(s, row, b0, b1, px, py);
    runWide<P, true>(s, row, c0, c1, px, py);
  } else {
    (void)first;
    run32<P, true>(s, row, a0, a1, bx, by, !rounded);
    run32<P, false>(s, row, b0, b1, bx, by, true);
    run32<P, true>(s, row, c0, c1, bx, by, true);
  }
}

inline NearestSource nearestSource(const void* pSrc, std::int64_t srcStep, const double* c,
                                   std::int32_t srcMaxX, std::int32_t srcMaxY) {
  return NearestSource{static_cast<const std::uint8_t*>(pSrc), srcStep,
                       static_cast<double>(srcMaxX), static_cast<double>(srcMaxY), c[0], c[3]};
}

// Rows yMin..yMax of the constant (outer spans from the entry of yMin) and
// replicate (every column xMin..xMax, first runs started with a rounded
// product) kernels; rows bandStart..bandEnd split their run by the inner
// spans (from the entry of max(yMin, bandStart)) into a clamped left run, the
// unclamped inner run and a clamped right run.
template <int P, bool kWide, bool kRepl>
void nearestBands(const void* pSrc, std::int64_t srcStep, std::uint8_t* pDst,
                  std::int64_t dstStep, std::int32_t xMin, std::int32_t xMax, std::int32_t yMin,
                  std::int32_t yMax, const RowSpan* outerSpans, std::int32_t bandStart,
                  std::int32_t bandEnd, const RowSpan* spans, const double* c,
                  std::int32_t srcMaxX, std::int32_t srcMaxY) {
  if (xMax < xMin) return;
  const NearestSource s = nearestSource(pSrc, srcStep, c, srcMaxX, srcMaxY);
  double bx = std::fma(c[1], static_cast<double>(yMin), c[2]);
  double by = std::fma(c[4], static_cast<double>(yMin), c[5]);
  const std::int32_t band0 = yMin > bandStart ? yMin : bandStart;
  for (std::int32_t y = yMin; y <= yMax; ++y, bx += c[1], by += c[4], pDst += dstStep) {
    std::int32_t L = xMin, R = xMax;
    if constexpr (!kRepl) {
      const RowSpan o = outerSpans[y - yMin];
      R = o.last < xMax ? o.last : xMax;
      L = o.first > R ? xMax + 1 : (o.first > xMin ? o.first : xMin);
      if (L > R) continue;
    }
    if (y < band0 || y > bandEnd) {
      rowRuns<P, kWide>(s, pDst, bx, by, L, kRepl, L, R, 0, -1, 0, -1);
      continue;
    }
    const RowSpan in = spans[y - band0];
    const std::int32_t Ri = in.last < R ? in.last : R;
    const std::int32_t Li = in.first > Ri ? R + 1 : (in.first > L ? in.first : L);
    const std::int32_t r0 = Li > Ri + 1 ? Li : Ri + 1;
    rowRuns<P, kWide>(s, pDst, bx, by, L, kRepl, L, Li - 1, Li, Ri, r0, R);
  }
}

// Constant border: the outer runs of rows yMin..yMax; pixels outside them
// are not touched.
template <int P, bool kWide>
StatusCode nearestConst(const void* pSrc, std::int64_t srcStep, std::uint8_t* pDst,
                        std::int64_t dstStep, std::int32_t xMin, std::int32_t xMax,
                        std::int32_t yMin, std::int32_t yMax, const RowSpan* outerSpans,
                        std::int32_t bandStart, std::int32_t bandEnd, const RowSpan* spans,
                        const double* c, std::int32_t srcMaxX, std::int32_t srcMaxY) {
  nearestBands<P, kWide, false>(pSrc, srcStep, pDst, dstStep, xMin, xMax, yMin, yMax, outerSpans,
                                bandStart, bandEnd, spans, c, srcMaxX, srcMaxY);
  return StatusOk;
}

// Replicate border: every pixel of rows yMin..yMax, columns xMin..xMax.
template <int P, bool kWide>
StatusCode nearestRepl(const void* pSrc, std::int64_t srcStep, std::uint8_t* pDst,
                       std::int64_t dstStep, std::int32_t xMin, std::int32_t xMax,
                       std::int32_t yMin, std::int32_t yMax, std::int32_t bandStart,
                       std::int32_t bandEnd, const RowSpan* spans, const double* c,
                       std::int32_t srcMaxX, std::int32_t srcMaxY) {
  nearestBands<P, kWide, true>(pSrc, srcStep, pDst, dstStep, xMin, xMax, yMin, yMax, nullptr,
                               bandStart, bandEnd, spans, c, srcMaxX, srcMaxY);
  return StatusOk;
}

// In-memory and transparent borders: the inner spans of rows
// bandStart..bandEnd (from the entry of bandStart), nothing else; 30 when no
// pixel was written.
template <int P, bool kWide>
StatusCode nearestMem(const void* pSrc, std::int64_t srcStep, std::uint8_t* pDst,
                      std::int64_t dstStep, std::int32_t xMin, std::int32_t xMax,
                      std::int32_t bandStart, std::int32_t bandEnd, const RowSpan* spans,
                      const double* c, std::int32_t srcMaxX, std::int32_t srcMaxY) {
  if (bandEnd < bandStart) return StatusNoDestinationOverlap;
  const NearestSource s = nearestSource(pSrc, srcStep, c, srcMaxX, srcMaxY);
  double bx = std::fma(c[1], static_cast<double>(bandStart), c[2]);
  double by = std::fma(c[4], static_cast<double>(bandStart), c[5]);
  bool wrote = false;
  for (std::int32_t y = bandStart; y <= bandEnd; ++y, bx += c[1], by += c[4], pDst += dstStep) {
    const RowSpan in = spans[y - bandStart];
    const std::int32_t L = in.first > xMin ? in.first : xMin;
    const std::int32_t R = in.last < xMax ? in.last : xMax;
    if (R < L) continue;
    wrote = true;
    rowRuns<P, kWide>(s, pDst, bx, by, L, false, 0, -1, L, R, 0, -1);
  }
  return wrote ? StatusOk : StatusNoDestinationOverlap;
}

}  // namespace ovk::image::warp

#endif
