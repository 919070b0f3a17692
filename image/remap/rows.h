// Row kernels in the plain kernel form of the remap and bilinear warp
// drivers: nearest over whole regions of planar images, and linear runs of
// one destination row, planar and interleaved, either clipped to a
// rectangle (a rejected point leaves its pixel) or written for every point
// (the caller keeps the run inside the source and passes its last column
// and row). Planar members take arrays of plane pointers sharing one step;
// every plane is interpolated with the same window and weights. Nothing is
// checked; an empty run touches no memory.
#ifndef OVK_IMAGE_REMAP_ROWS_H
#define OVK_IMAGE_REMAP_ROWS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "image/remap/remap.h"

namespace ovk::image::remap {

// ---------------------------------------------------------------------------
// Nearest over a region of P planes of elements of type T (elements are
// moved as bits: one member per element size). Destination pixels whose
// position lies outside [xMin, xMax] x [yMin, yMax] keep their contents;
// xLast and yLast complete the table signature and are not used.
template <class T, int P>
void nearestPlanar(const T* const* pSrc, int srcStep, T* const* pDst, int dstStep, const float* pxMap,
                   int xMapStep, const float* pyMap, int yMapStep, int width, int height, int xMin, int yMin,
                   int xMax, int yMax, int xLast, int yLast) {
  const Clip c{xMin, yMin, xMax, yMax, xLast, yLast};
  const Bounds<float> b(c);
  for (int r = 0; r < height; ++r) {
    const std::ptrdiff_t ri = r;
    const float* xm = at(pxMap, ri * xMapStep);
    const float* ym = at(pyMap, ri * yMapStep);
    for (int k = 0; k < width; ++k) {
      const float x = region::ld(xm, k), y = region::ld(ym, k);
      if (!b.inside(x, y)) continue;
      for (int p = 0; p < P; ++p) Nearest<T, 1, 1>::pixel(pSrc[p], srcStep, at(pDst[p], ri * dstStep) + k, x, y, c);
    }
  }
}

// ---------------------------------------------------------------------------
// Linear runs. A point's 2 x 2 window sits at columns i, i + 1 and rows
// j, j + 1 with i the truncated x lowered to the upper bound minus one (the
// rectangle's xMax clipped, the source's xLast unclipped); fx = x - i,
// fy = y - j in single precision.
struct LinearWindow {
  std::int64_t c0, c1, r0, r1;  // columns and rows read
  float fx, fy;
};

// Clipped: the point lies in the rectangle. A rectangle one column wide at
// column 0 puts i at -1 with a weight of 0 there; the read moves to column 0.
inline LinearWindow clippedWindow(float x, float y, int xMax, int yMax) {
  std::int64_t i = static_cast<std::int64_t>(x), j = static_cast<std::int64_t>(y), ci, cj;
  clipIndex(i, xMax, ci);
  clipIndex(j, yMax, cj);
  return {ci, i + 1, cj, j + 1, x - static_cast<float>(i), y - static_cast<float>(j)};
}

// Unclipped: points in [0, xLast] x [0, yLast] by the caller's contract.
// Outside it (including NaN) the window is still kept inside the source;
// the value written there is unspecified.
inline LinearWindow lastWindow(float x, float y, int xLast, int yLast) {
  const auto place = [](float v, int last, std::int64_t& lo, std::int64_t& hi) {
    std::int64_t i = std::clamp<std::int64_t>(truncIndex(v), 0, std::max(last - 1, 0));
    lo = i;
    hi = std::min<std::int64_t>(i + 1, last);
    return v - static_cast<float>(i);
  };
  LinearWindow w;
  w.fx = place(x, xLast, w.c0, w.c1);
  w.fy = place(y, yLast, w.r0, w.r1);
  return w;
}

// Q14 weights of the 8u kernels: fraction x 16384 rounded under the
// thread's rounding mode; the unclipped kernels lower the product to 16384
// first. Weights are kept in [0, 16384] so that no product overflows for
// points outside the contract (inside it they already are).
template <bool Lower>
inline std::int32_t q14Weight(float f) {
  float a = f * 16384.0f;
  if constexpr (Lower) a = std::min(a, 16384.0f);
  return std::clamp(roundCurrent(a), 0, 16384);
}

// One channel from its samples: left/right of the upper row (a, b) and of
// the lower row (e, f). 8u: rows to 1/64 rounded down, then
// (sum + 33) >> 20, clamped when Clamp (the multi-channel members) or
// kept to its low 8 bits; 16u and 32f in single precision without fused
// operations, the weight form for one-channel members, the difference
// form for the others; 16u rounded under the thread's mode to its low 16
// bits.
template <class T, bool WeightForm, bool Clamp>
struct LinearChannel {
  float fx, fy;
  std::int32_t wx, wy;
  T operator()(T a, T b, T e, T f) const {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      const std::int32_t top = (a * (16384 - wx) + b * wx) >> 8;
      const std::int32_t bottom = (e * (16384 - wx) + f * wx) >> 8;
      const std::int32_t v = (top * (16384 - wy) + bottom * wy + 33) >> 20;
      return static_cast<std::uint8_t>(Clamp ? std::clamp(v, 0, 255) : v);
    } else {
      const float pa = a, pb = b, pe = e, pf = f;
      float v;
      if constexpr (WeightForm) {
        const float gx = 1.0f - fx, gy = 1.0f - fy;
        const float upper = pa * gx + pb * fx, lower = pe * gx + pf * fx;
        v = upper * gy + lower * fy;
      } else {
        const float upper = pa + (pb - pa) * fx, lower = pe + (pf - pe) * fx;
        v = upper + (lower - upper) * fy;
      }
      if constexpr (std::is_same_v<T, float>) return v;
      else return static_cast<T>(roundCurrent(v));
    }
  }
};

template <class T, bool WeightForm, bool Clamp, bool Lower>
inline LinearChannel<T, WeightForm, Clamp> linearChannel(const LinearWindow& w) {
  LinearChannel<T, WeightForm, Clamp> ch{w.fx, w.fy, 0, 0};
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    ch.wx = q14Weight<Lower>(w.fx);
    ch.wy = q14Weight<Lower>(w.fy);
  }
  return ch;
}

// Interleaved pixel: N elements per pixel, W of them written. The weight
// form serves one channel; 8u values are clamped from three channels up.
template <class T, int N, int W, bool Lower>
inline void linearPixel(const T* src, std::ptrdiff_t step, T* d, const LinearWindow& w) {
  const auto ch = linearChannel<T, N == 1, (N > 1), Lower>(w);
  const T* u = at(src, w.r0 * step);
  const T* l = at(src, w.r1 * step);
  for (int k = 0; k < W; ++k)
    region::st(d, k,
               ch(region::ld(u, w.c0 * N + k), region::ld(u, w.c1 * N + k), region::ld(l, w.c0 * N + k),
                  region::ld(l, w.c1 * N + k)));
}

// Planar pixel at run position k: every plane as a one-channel 8u member,
// the difference form for 16u and 32f.
template <class T, int P, bool Lower>
inline void linearPlanarPixel(const T* const* src, std::ptrdiff_t step, T* const* dst, int k, const LinearWindow& w) {
  const auto ch = linearChannel<T, false, false, Lower>(w);
  for (int p = 0; p < P; ++p) {
    const T* u = at(src[p], w.r0 * step);
    const T* l = at(src[p], w.r1 * step);
    region::st(dst[p], k, ch(region::ld(u, w.c0), region::ld(u, w.c1), region::ld(l, w.c0), region::ld(l, w.c1)));
  }
}

// Clipped interleaved run (the remap drivers' route has its own kernels;
// this one serves the warp drivers' form).
template <class T, int N, int W>
void linearClipRun(const T* pSrc, int srcStep, T* pDst, const float* pxMap, const float* pyMap, int width, int xMin,
                   int yMin, int xMax, int yMax) {
  const Bounds<float> b(Clip{xMin, yMin, xMax, yMax, xMax, yMax});
  for (int k = 0; k < width; ++k) {
    const float x = pxMap[k], y = pyMap[k];
    if (!b.inside(x, y)) continue;
    linearPixel<T, N, W, false>(pSrc, srcStep, pDst + static_cast<std::ptrdiff_t>(k) * N, clippedWindow(x, y, xMax, yMax));
  }
}

template <class T, int P>
void linearClipRunPlanar(const T* const* pSrc, int srcStep, T* const* pDst, const float* pxMap, const float* pyMap,
                         int width, int xMin, int yMin, int xMax, int yMax) {
  const Bounds<float> b(Clip{xMin, yMin, xMax, yMax, xMax, yMax});
  for (int k = 0; k < width; ++k) {
    const float x = pxMap[k], y = pyMap[k];
    if (!b.inside(x, y)) continue;
    linearPlanarPixel<T, P, false>(pSrc, srcStep, pDst, k, clippedWindow(x, y, xMax, yMax));
  }
}

#if HWY_TARGET <= HWY_AVX2
// Eight points of one axis of an unclipped 8u run: the window's first
// index (the coordinate truncated, NaN and out of range to the lowest
// integer, held in [0, last - 1]) and the Q14 weight, min(f * 16384, 16384)
// with a NaN kept, rounded in the current mode and held in [0, 16384].
inline hn::Vec<hn::FixedTag<std::int32_t, 8>> q14Lanes(hn::Vec<hn::FixedTag<float, 8>> v, int last,
                                                      hn::Vec<hn::FixedTag<std::int32_t, 8>>& i) {
  const hn::FixedTag<float, 8> df;
  const hn::FixedTag<std::int32_t, 8> di;
  using VI = hn::Vec<decltype(di)>;
  i = hn::Min(hn::Max(VI{_mm256_cvttps_epi32(v.raw)}, hn::Zero(di)), hn::Set(di, last - 1));
  const auto f = hn::Sub(v, hn::ConvertTo(df, i));
  const auto a = _mm256_min_ps(_mm256_set1_ps(16384.0f), hn::Mul(f, hn::Set(df, 16384.0f)).raw);
  return hn::Min(hn::Max(VI{_mm256_cvtps_epi32(a)}, hn::Zero(di)), hn::Set(di, 16384));
}

// Eight one-channel 8u points of an unclipped run, lane for lane the
// operations of the scalar path (windows, Q14 weights, shifts). Each row's
// pair of samples comes from one 32-bit gather whose top two bytes are
// columns c0 and c0 + 1, so no read passes the pair; a group whose first
// read would start before the image goes back to the scalar path.
inline bool linearGroup8u(const std::uint8_t* src, int step, std::uint8_t* d, const float* px, const float* py,
                          int xLast, int yLast, std::int64_t lim) {
  const hn::FixedTag<float, 8> df;
  const hn::FixedTag<std::int32_t, 8> di;
  hn::Vec<decltype(di)> ix, iy;
  const auto wx = q14Lanes(hn::LoadU(df, px), xLast, ix);
  const auto wy = q14Lanes(hn::LoadU(df, py), yLast, iy);
  const auto off = hn::Add(hn::Mul(iy, hn::Set(di, step)), hn::Sub(ix, hn::Set(di, 2)));
  if (!hn::AllFalse(di, hn::Gt(hn::Zero(di), off))) return false;
  const auto* base = reinterpret_cast<const std::int32_t*>(src);
  const auto offLower = hn::Add(off, hn::Set(di, step));
  prefetchBelow(src, step, offLower, lim);
  const auto u = hn::GatherOffset(di, base, off), l = hn::GatherOffset(di, base, offLower);
  const auto m = hn::Set(di, 0xFF), one = hn::Set(di, 16384);
  const auto blend = [&](hn::Vec<decltype(di)> w) {
    const auto a = hn::And(hn::ShiftRight<16>(w), m), b = hn::ShiftRight<24>(w);
    return hn::ShiftRight<8>(hn::Add(hn::Mul(a, hn::Sub(one, wx)), hn::Mul(hn::And(b, m), wx)));
  };
  const auto top = blend(u), bottom = blend(l);
  const auto v = hn::ShiftRight<20>(hn::Add(hn::Add(hn::Mul(top, hn::Sub(one, wy)), hn::Mul(bottom, wy)), hn::Set(di, 33)));
  const hn::Rebind<std::uint8_t, decltype(di)> d8;
  hn::StoreU(hn::DemoteTo(d8, hn::And(v, m)), d8, d);
  return true;
}

// Eight four-channel 8u points: each row's pixel pair one 8-byte load
// (loadPairs), blended as the scalar path does (rows to 1/64 rounded down,
// (sum + 33) >> 20 clamped to 8 bits) by the remap rows' pairwise
// multiply-add (bilinearRgba8).
inline void linearGroup8uC4(const std::uint8_t* src, int step, std::uint8_t* d, const float* px, const float* py,
                            int xLast, int yLast, std::int64_t lim) {
  const hn::FixedTag<float, 8> df;
  const hn::FixedTag<std::int32_t, 8> di;
  using VI = hn::Vec<decltype(di)>;
  VI ix, iy;
  const VI wx = q14Lanes(hn::LoadU(df, px), xLast, ix);
  const VI wy = q14Lanes(hn::LoadU(df, py), yLast, iy);
  const VI off = hn::Add(hn::Mul(iy, hn::Set(di, step)), hn::ShiftLeft<2>(ix));
  VI tl, tr, bl, br;
  const VI offLower = hn::Add(off, hn::Set(di, step));
  prefetchBelow(src, step, offLower, lim);
  loadPairs(di, src, off, tl, tr);
  loadPairs(di, src, offLower, bl, br);
  const VI one = hn::Set(di, 16384);
  hn::StoreU(bilinearRgba8(di, tl, tr, bl, br, hn::Sub(one, wx), wx, hn::Sub(one, wy), wy), di,
             reinterpret_cast<std::int32_t*>(d));
}

// Eight one-channel 32f points of an unclipped run: the windows of
// lastWindow (the coordinate truncated, NaN and out of range to the lowest
// integer, held in [0, last - 1]), each row's pair one 8-byte load
// (loadPairs), then the weight form of the scalar path with every product
// and sum rounded on its own.
inline void linearGroup32f(const float* src, int step, float* d, const float* px, const float* py, int xLast,
                           int yLast, std::int64_t lim) {
  const hn::FixedTag<float, 8> df;
  const hn::FixedTag<std::int32_t, 8> di;
  using VF = hn::Vec<decltype(df)>;
  using VI = hn::Vec<decltype(di)>;
  const auto place = [&](VF v, int last, VI& i) {
    i = hn::Min(hn::Max(VI{_mm256_cvttps_epi32(v.raw)}, hn::Zero(di)), hn::Set(di, last - 1));
    return hn::Sub(v, hn::ConvertTo(df, i));
  };
  VI ix, iy;
  const VF fx = place(hn::LoadU(df, px), xLast, ix), fy = place(hn::LoadU(df, py), yLast, iy);
  const VI off = hn::Add(hn::Mul(iy, hn::Set(di, step)), hn::ShiftLeft<2>(ix));
  VF a, b, e, f;
  const VI offLower = hn::Add(off, hn::Set(di, step));
  prefetchBelow(src, step, offLower, lim);
  loadPairs(df, src, off, a, b);
  loadPairs(df, src, offLower, e, f);
  const VF one = hn::Set(df, 1.0f), gx = hn::Sub(one, fx), gy = hn::Sub(one, fy);
  const VF upper = hn::Add(hn::Mul(a, gx), hn::Mul(b, fx));
  const VF lower = hn::Add(hn::Mul(e, gx), hn::Mul(f, fx));
  hn::StoreU(hn::Add(hn::Mul(upper, gy), hn::Mul(lower, fy)), df, d);
}
#endif

// Unclipped runs: every point written.
template <class T, int N, int W>
void linearRun(const T* pSrc, int srcStep, T* pDst, const float* pxMap, const float* pyMap, int width, int xLast,
               int yLast) {
  const auto one = [&](int k) {
    linearPixel<T, N, W, true>(pSrc, srcStep, pDst + static_cast<std::ptrdiff_t>(k) * N,
                               lastWindow(pxMap[k], pyMap[k], xLast, yLast));
  };
  int k = 0;
#if HWY_TARGET <= HWY_AVX2
  const std::int64_t lim = lastByte(srcStep, xLast, yLast, int{sizeof(T)} * N);
  if constexpr (std::is_same_v<T, std::uint8_t> && N == 1 && W == 1) {
    // Windows of two columns and two rows, and byte offsets within 32 bits.
    if (xLast >= 1 && yLast >= 1 && srcStep > 0 && std::int64_t{srcStep} * (yLast + 1) < (std::int64_t{1} << 31))
      for (; k + 8 <= width; k += 8)
        if (!linearGroup8u(pSrc, srcStep, pDst + k, pxMap + k, pyMap + k, xLast, yLast, lim))
          for (int j = k; j < k + 8; ++j) one(j);
  }
  if constexpr (std::is_same_v<T, std::uint8_t> && N == 4 && W == 4) {
    if (xLast >= 1 && yLast >= 1 && srcStep > 0 && std::int64_t{srcStep} * (yLast + 1) < (std::int64_t{1} << 31))
      for (; k + 8 <= width; k += 8)
        linearGroup8uC4(pSrc, srcStep, pDst + 4 * k, pxMap + k, pyMap + k, xLast, yLast, lim);
  }
  if constexpr (std::is_same_v<T, float> && N == 1 && W == 1) {
    if (xLast >= 1 && yLast >= 1 && srcStep > 0 && std::int64_t{srcStep} * (yLast + 1) < (std::int64_t{1} << 31))
      for (; k + 8 <= width; k += 8) linearGroup32f(pSrc, srcStep, pDst + k, pxMap + k, pyMap + k, xLast, yLast, lim);
  }
#endif
  for (; k < width; ++k) one(k);
}

template <class T, int P>
void linearRunPlanar(const T* const* pSrc, int srcStep, T* const* pDst, const float* pxMap, const float* pyMap,
                     int width, int xLast, int yLast) {
  for (int k = 0; k < width; ++k)
    linearPlanarPixel<T, P, true>(pSrc, srcStep, pDst, k, lastWindow(pxMap[k], pyMap[k], xLast, yLast));
}

// ---------------------------------------------------------------------------
// Nearest runs of one destination row: point k of the coordinate rows is
// rounded in the thread's rounding mode (ties to even by default) and the
// source pixel there is copied as bits. N elements per pixel, W of them
// written (AC4: N 4, W 3, the fourth element kept). The plain run trusts
// every point to lie in the source and forms the offset in 64 bits; the
// clipped run tests the unrounded point against [xMin, xMax] x [yMin, yMax]
// in single precision first (a rejected point leaves its pixel) and forms
// the offset in unsigned 32-bit arithmetic.
template <class T, int N, int W>
void nearestRun(const T* pSrc, int srcStep, T* pDst, const float* pxMap, const float* pyMap, int width) {
  for (int k = 0; k < width; ++k) {
    const std::uint32_t rx = static_cast<std::uint32_t>(roundCurrent(pxMap[k]));
    const std::uint32_t ry = static_cast<std::uint32_t>(roundCurrent(pyMap[k]));
    const T* s = at(pSrc, static_cast<std::ptrdiff_t>(ry) * srcStep + static_cast<std::ptrdiff_t>(rx) * N * sizeof(T));
    for (int c = 0; c < W; ++c) region::st(pDst + static_cast<std::ptrdiff_t>(k) * N, c, region::ld(s, c));
  }
}

// Offset of a clipped point: row ry, column rx, 32-bit unsigned.
template <class T, int N>
inline std::uint32_t nearestClipOffset(float x, float y, int srcStep) {
  const std::uint32_t rx = static_cast<std::uint32_t>(roundCurrent(x));
  const std::uint32_t ry = static_cast<std::uint32_t>(roundCurrent(y));
  return ry * static_cast<std::uint32_t>(srcStep) + rx * static_cast<std::uint32_t>(N * sizeof(T));
}

template <class T, int N, int W>
void nearestClipRun(const T* pSrc, int srcStep, T* pDst, const float* pxMap, const float* pyMap, int width,
                    int xMin, int yMin, int xMax, int yMax) {
  const Bounds<float> b(Clip{xMin, yMin, xMax, yMax, xMax, yMax});
  for (int k = 0; k < width; ++k) {
    const float x = pxMap[k], y = pyMap[k];
    if (!b.inside(x, y)) continue;
    const T* q = at(pSrc, static_cast<std::ptrdiff_t>(nearestClipOffset<T, N>(x, y, srcStep)));
    for (int c = 0; c < W; ++c) region::st(pDst + static_cast<std::ptrdiff_t>(k) * N, c, region::ld(q, c));
  }
}

// Planar nearest runs: P planes sampled at the same point, element k of
// each destination plane written.
template <class T, int P>
void nearestRunPlanar(const T* const* pSrc, int srcStep, T* const* pDst, const float* pxMap, const float* pyMap,
                      int width) {
  for (int k = 0; k < width; ++k) {
    const std::uint32_t rx = static_cast<std::uint32_t>(roundCurrent(pxMap[k]));
    const std::uint32_t ry = static_cast<std::uint32_t>(roundCurrent(pyMap[k]));
    const std::ptrdiff_t off = static_cast<std::ptrdiff_t>(ry) * srcStep + static_cast<std::ptrdiff_t>(rx) * sizeof(T);
    for (int p = 0; p < P; ++p) region::st(pDst[p], k, region::ld(at(pSrc[p], off), 0));
  }
}

template <class T, int P>
void nearestClipRunPlanar(const T* const* pSrc, int srcStep, T* const* pDst, const float* pxMap,
                          const float* pyMap, int width, int xMin, int yMin, int xMax, int yMax) {
  const Bounds<float> b(Clip{xMin, yMin, xMax, yMax, xMax, yMax});
  for (int k = 0; k < width; ++k) {
    const float x = pxMap[k], y = pyMap[k];
    if (!b.inside(x, y)) continue;
    const std::ptrdiff_t off = nearestClipOffset<T, 1>(x, y, srcStep);
    for (int p = 0; p < P; ++p) region::st(pDst[p], k, region::ld(at(pSrc[p], off), 0));
  }
}

// ---------------------------------------------------------------------------
// Clipped cubic run: a point inside [xMin, xMax] x [yMin, yMax] (single-
// precision test of the unrounded point) takes the four-point cubic of its
// 4 x 4 window, the window placed by the image's last column and row (so it
// stays inside the image and may read outside the rectangle); 8u by the
// fixed-point weight table, 16u by Lagrange weights and 32f by power-form
// weights in single precision. Images at least 4 x 4; points outside
// [0, xLast] x [0, yLast] (the legacy rectangle [-1, xLast + 1] x
// [-1, yLast + 1]) take the window at the nearest edge and read nothing
// outside the image or the 8u table.
//
// 8u runs take the remap rows' forms of CubicQ14: one channel a vector of
// points at a time (plainCubicRow8uC1), three and four channels with the
// channels in vector lanes (CubicQ14Lanes); the same sums and shifts.
// One-channel 32f runs take the remap rows' CubicPower with a window row in
// the lanes of one vector (plainCubicRow32fC1), the same sums and roundings.
template <class T, int N>
void cubicClipRun(const T* pSrc, int srcStep, T* pDst, const float* pxMap, const float* pyMap, int width, int xMin,
                  int yMin, int xMax, int yMax, int xLast, int yLast) {
  const Clip c{xMin, yMin, xMax, yMax, xLast, yLast};
  if constexpr (std::is_same_v<T, std::uint8_t> && N == 1) {
    plainCubicRow8uC1(pSrc, srcStep, pDst, pxMap, pyMap, width, c);
    return;
  }
  if constexpr (std::is_same_v<T, float> && N == 1) {
    plainCubicRow32fC1(pSrc, srcStep, pDst, pxMap, pyMap, width, c);
    return;
  }
  const Bounds<float> b(c);
  [[maybe_unused]] const std::int64_t lim = lastByte(srcStep, xLast, yLast, int{sizeof(T)} * N);
  for (int k = 0; k < width; ++k) {
    const float x = pxMap[k], y = pyMap[k];
    if (!b.inside(x, y)) continue;
    T* d = pDst + static_cast<std::ptrdiff_t>(k) * N;
    if constexpr (std::is_same_v<T, std::uint8_t> && (N == 3 || N == 4))
      CubicQ14Lanes<N, N>::pixel(pSrc, srcStep, d, x, y, c, lim);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
      CubicQ14<N, N>::pixel(pSrc, srcStep, d, x, y, c);
    else if constexpr (std::is_same_v<T, float>)
      CubicPower<N, N>::pixel(pSrc, srcStep, d, x, y, c);
    else
      Cubic<T, N, N>::pixel(pSrc, srcStep, d, x, y, c);
  }
}

}  // namespace ovk::image::remap

#endif  // OVK_IMAGE_REMAP_ROWS_H
