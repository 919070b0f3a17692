// Fixed-value thresholds of 8u, 16u, 16s and 32f images, C1, C3, C4 and AC4.
//
// Every rule works on one channel value with that channel's threshold and
// value; a value equal to the threshold is never replaced. The float paths
// differ in operand order and hence in what a NaN pixel becomes (see Rule);
// integers compare as their own type. AC4 processes channels 0 to 2 in
// vectors of whole pixels and keeps the fourth value of every destination
// pixel: the 32f forms with a value never store to it; every other AC4 form
// reads it with its vector and stores it back unchanged, so no other thread
// may write the destination during such a call.
#ifndef OVK_IMAGE_POINT_THRESHOLD_H
#define OVK_IMAGE_POINT_THRESHOLD_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "image/arith/region.h"
#include "image/compare/compare.h"
#include "ovktypes.h"

namespace ovk::image::point {

namespace hn = hwy::HWY_NAMESPACE;

enum class Rule {
  ClampGt1,  // one channel, greater: t if t < x, else x (NaN pixel kept)
  ClampLt1,  // one channel, less: t if t > x, else x (NaN pixel kept)
  ClampGtN,  // several channels, greater: x if x < t, else t (NaN pixel -> t)
  ClampLtN,  // several channels, less: x if x > t, else t (NaN pixel -> t)
  ValGt,     // v if t < x, else x (NaN pixel kept)
  ValLt1,    // one channel, less: v if x < t, else x (NaN pixel kept)
  ValLtN,    // several channels, less: x if t <= x, else v (NaN pixel -> v)
  TwoSided,  // vGT if tGT < x; else x if tLT <= x; else vLT (NaN pixel -> vLT)
};

template <class T>
struct Levels {
  T t[4], v[4], t2[4], v2[4];  // t, v: the (upper) threshold and value; t2, v2: the lower pair
};

template <Rule R, class T>
inline T apply(T x, T t, T v, T t2, T v2) {
  if constexpr (R == Rule::ClampGt1) return t < x ? t : x;
  if constexpr (R == Rule::ClampLt1) return t > x ? t : x;
  if constexpr (R == Rule::ClampGtN) return x < t ? x : t;
  if constexpr (R == Rule::ClampLtN) return x > t ? x : t;
  if constexpr (R == Rule::ValGt) return t < x ? v : x;
  if constexpr (R == Rule::ValLt1) return x < t ? v : x;
  if constexpr (R == Rule::ValLtN) return t <= x ? x : v;
  if constexpr (R == Rule::TwoSided) return t < x ? v : (t2 <= x ? x : v2);
}

// The several-channel rules on vectors, with the same comparisons (and so
// the same NaN outcomes) as apply.
template <Rule R, class V>
HWY_INLINE V applyV(V x, V t, V v, V t2, V v2) {
  if constexpr (R == Rule::ClampGtN) return hn::IfThenElse(hn::Lt(x, t), x, t);
  if constexpr (R == Rule::ClampLtN) return hn::IfThenElse(hn::Gt(x, t), x, t);
  if constexpr (R == Rule::ValGt) return hn::IfThenElse(hn::Lt(t, x), v, x);
  if constexpr (R == Rule::ValLtN) return hn::IfThenElse(compare::le(t, x), x, v);
  if constexpr (R == Rule::TwoSided) return hn::IfThenElse(hn::Lt(t, x), v, hn::IfThenElse(compare::le(t2, x), x, v2));
}

// One AC4 row of w pixels: channels 0 to 2 by rule R, the fourth value of d
// kept by kRule. Every vector is read before its store (s may be d).
template <Rule R, simd::Keep kRule, class T>
void thresholdAC4Row(const T* s, T* d, std::int64_t w, const Levels<T>& l) {
  const hn::ScalableTag<T> dt;
  constexpr std::size_t kMax = hn::MaxLanes(hn::ScalableTag<T>());
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(dt)), n = 4 * w;
  alignas(64) T pt[kMax], pv[kMax], pt2[kMax], pv2[kMax];
  for (std::size_t i = 0; i < kMax; ++i) {
    const std::size_t c = i % 4 == 3 ? 0 : i % 4;  // the alpha lane's result is never kept
    pt[i] = l.t[c];
    pv[i] = l.v[c];
    pt2[i] = l.t2[c];
    pv2[i] = l.v2[c];
  }
  const auto t = hn::Load(dt, pt), v = hn::Load(dt, pv), t2 = hn::Load(dt, pt2), v2 = hn::Load(dt, pv2);
  std::int64_t i = 0;
  for (; i + L <= n; i += L)
    simd::storeThreeOfFour<kRule>(dt, applyV<R>(hn::LoadU(dt, s + i), t, v, t2, v2), d + i);
  if (i < n) {
    const auto k = static_cast<std::size_t>(n - i);
    simd::storeThreeOfFourN<kRule>(dt, applyV<R>(simd::loadN(dt, s + i, k), t, v, t2, v2), d + i, k);
  }
}

// Walks the rows. ElemSteps: the byte steps are cut down to whole elements
// (as the one-channel paths do); otherwise rows advance by the byte steps.
template <class T, int Stride, int N, Rule R, bool ElemSteps>
void thresholdRows(const T* src, int srcStep, T* dst, int dstStep, std::int64_t w, std::int64_t h,
                   const Levels<T>& l) {
  std::int64_t sStep = srcStep, dStep = dstStep;
  if constexpr (ElemSteps) {
    sStep = srcStep / std::int64_t(sizeof(T)) * std::int64_t(sizeof(T));
    dStep = dstStep / std::int64_t(sizeof(T)) * std::int64_t(sizeof(T));
    if constexpr (Stride == 1) {
      // A contiguous region runs as one long row.
      if (sStep == w * std::int64_t(sizeof(T)) && dStep == sStep && w * h < 2147483647) {
        w *= h;
        h = 1;
      }
    }
  }
  for (std::int64_t y = 0; y < h; ++y) {
    const T* s = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(src) + y * sStep);
    T* d = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(dst) + y * dStep);
    if constexpr (Stride == 1) {
      const T t = l.t[0], v = l.v[0], t2 = l.t2[0], v2 = l.v2[0];
      for (std::int64_t x = 0; x < w; ++x) region::st(d, x, apply<R>(region::ld(s, x), t, v, t2, v2));
    } else if constexpr (Stride == 4 && N == 3) {
      constexpr bool kWithValue = R == Rule::ValGt || R == Rule::ValLtN;
      constexpr simd::Keep kRule =
          std::is_floating_point_v<T> && kWithValue ? simd::Keep::kNoWrite : simd::Keep::kBlend;
      thresholdAC4Row<R, kRule>(s, d, w, l);
    } else {
      for (std::int64_t x = 0; x < w; ++x)
        for (int c = 0; c < N; ++c)
          region::st(d, x * Stride + c, apply<R>(region::ld(s, x * Stride + c), l.t[c], l.v[c], l.t2[c], l.v2[c]));
    }
  }
}

inline bool badRegion(const void* s, const void* d) { return !s || !d; }

// Layout: Stride values per pixel, N of them processed.
template <class T, int Stride, int N>
struct Threshold {
  static constexpr bool kOne = Stride == 1;

  // Threshold, GT, LT: clamp to the threshold.
  static StatusCode clamp(const T* s, int ss, T* d, int ds, ImageSize roi, const T* t, CmpOp op) {
    if (badRegion(s, d)) return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1) return StatusBadSize;
    if (ss < 1 || ds < 1) return StatusBadStep;
    if (!t) return StatusNullPointer;
    if (op != CmpLess && op != CmpGreater) return StatusUnsupportedMode;
    Levels<T> l{};
    for (int c = 0; c < N; ++c) l.t[c] = t[c];
    if (op == CmpGreater)
      thresholdRows<T, Stride, N, kOne ? Rule::ClampGt1 : Rule::ClampGtN, kOne>(s, ss, d, ds, roi.width, roi.height, l);
    else
      thresholdRows<T, Stride, N, kOne ? Rule::ClampLt1 : Rule::ClampLtN, kOne>(s, ss, d, ds, roi.width, roi.height, l);
    return StatusOk;
  }

  // Val, GTVal, LTVal: replace by the value. The several-channel forms with
  // an operator argument test it before everything else.
  static StatusCode val(const T* s, int ss, T* d, int ds, ImageSize roi, const T* t, const T* v, CmpOp op) {
    const bool opOk = op == CmpLess || op == CmpGreater;
    if (!kOne && !opOk) return StatusUnsupportedMode;
    if (badRegion(s, d)) return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1) return StatusBadSize;
    if (ss < 1 || ds < 1) return StatusBadStep;
    if (!t || !v) return StatusNullPointer;
    if (!opOk) return StatusUnsupportedMode;
    Levels<T> l{};
    for (int c = 0; c < N; ++c) {
      l.t[c] = t[c];
      l.v[c] = v[c];
    }
    // The one-channel and the 32f AC4 paths cut their steps to whole elements.
    constexpr bool kElem = kOne || (Stride == 4 && N == 3 && std::is_floating_point_v<T>);
    if (op == CmpGreater)
      thresholdRows<T, Stride, N, Rule::ValGt, kElem>(s, ss, d, ds, roi.width, roi.height, l);
    else
      thresholdRows<T, Stride, N, kOne ? Rule::ValLt1 : Rule::ValLtN, kElem>(s, ss, d, ds, roi.width, roi.height, l);
    return StatusOk;
  }

  // LTValGTVal: both sides; thresholdGT below thresholdLT is refused
  // (ordered comparison for floats, so NaN thresholds pass).
  static StatusCode twoSided(const T* s, int ss, T* d, int ds, ImageSize roi, const T* tLt, const T* vLt,
                             const T* tGt, const T* vGt) {
    if (badRegion(s, d)) return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1) return StatusBadSize;
    if (ss < 1 || ds < 1) return StatusBadStep;
    if (!tLt || !vLt || !tGt || !vGt) return StatusNullPointer;
    for (int c = 0; c < N; ++c)
      if (tLt[c] > tGt[c]) return StatusBadThresholds;
    Levels<T> l{};
    for (int c = 0; c < N; ++c) {
      l.t[c] = tGt[c];
      l.v[c] = vGt[c];
      l.t2[c] = tLt[c];
      l.v2[c] = vLt[c];
    }
    thresholdRows<T, Stride, N, Rule::TwoSided, false>(s, ss, d, ds, roi.width, roi.height, l);
    return StatusOk;
  }
};

}  // namespace ovk::image::point

#endif
