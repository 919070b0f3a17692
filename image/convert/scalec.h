// ScaleC: d = s * multiplier + addend in another (or the same) element type.
//
// Accurate kernels form one fused multiply-add in double precision, fast
// kernels one in single precision with the multiplier and addend rounded to
// single once per call. Integer destinations: the result is clamped to
// [L, 2^31 - 1] (fast: [L, 2^31], where 2^31 gives the maximum), a NaN gives
// L (0 for unsigned destinations, -2^31 for signed ones), the value is
// rounded to an integer in the caller's rounding mode and saturated to the
// destination. Float destinations take the result rounded to their
// precision. Nothing reads or changes the floating-point control state.
#ifndef OVK_IMAGE_CONVERT_SCALEC_H
#define OVK_IMAGE_CONVERT_SCALEC_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::scalec {

namespace hn = hwy::HWY_NAMESPACE;
using region::ld;
using region::st;

template <class D>
constexpr bool kIntD = std::is_integral_v<D>;

template <class D, class F>
inline D fromReal(F r) {
  if constexpr (!kIntD<D>) {
    return static_cast<D>(r);
  } else {
    constexpr F lo = std::is_unsigned_v<D> ? F(0) : F(-2147483648.0);
    // Single precision has no 2^31 - 1: its bound is 2^31, the maximum.
    constexpr F hi = std::is_same_v<F, float> ? F(2147483648.0f) : F(2147483647.0);
    if (std::isnan(r)) r = lo;
    r = r < lo ? lo : r > hi ? hi : r;
    if (std::is_same_v<F, float> && r == hi) return std::numeric_limits<D>::max();
    const long long v = std::llrint(r);  // the caller's rounding mode
    constexpr long long dlo = std::numeric_limits<D>::min(), dhi = std::numeric_limits<D>::max();
    return static_cast<D>(v < dlo ? dlo : v > dhi ? dhi : v);
  }
}

struct Coeffs {
  double m, a;
  float mf, af;
};

template <class S, class D, bool kAcc>
inline D elem(S x, const Coeffs& c) {
  if constexpr (kAcc)
    return fromReal<D>(std::fma(static_cast<double>(x), c.m, c.a));
  else
    return fromReal<D>(std::fma(static_cast<float>(x), c.mf, c.af));
}

// Fast rows in single-precision lanes for sources of at most 32 bits and
// destinations other than 64f; returns the elements done.
template <class S, class D>
inline std::int64_t fastVector(const S* s, D* d, std::int64_t n, const Coeffs& c) {
  std::int64_t i = 0;
  if constexpr (sizeof(S) <= 4 && !std::is_same_v<D, double>) {
    const hn::ScalableTag<float> df;
    const hn::RebindToSigned<decltype(df)> di;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
    const auto m = hn::Set(df, c.mf), a = hn::Set(df, c.af);
    auto load = [&](std::int64_t k) {
      if constexpr (std::is_same_v<S, float>) {
        return hn::LoadU(df, s + k);
      } else if constexpr (sizeof(S) == 4) {
        return hn::ConvertTo(df, hn::LoadU(di, s + k));
      } else {
        const hn::Rebind<S, decltype(di)> ds;
        return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(ds, s + k)));
      }
    };
    auto one = [&](std::int64_t k) {
      const auto r = hn::MulAdd(load(k), m, a);
      if constexpr (std::is_same_v<D, float>) {
        hn::StoreU(r, df, d + k);
      } else {
        const auto lo = hn::Set(df, std::is_unsigned_v<D> ? 0.0f : -2147483648.0f);
        const auto hi = hn::Set(df, 2147483648.0f);
        const auto v = hn::Min(hn::Max(hn::IfThenElse(hn::IsNaN(r), lo, r), lo), hi);
        const auto top = hn::RebindMask(di, hn::Ge(v, hi));
        const auto q = hn::IfThenElse(top, hn::Set(di, 2147483647), hn::NearestInt(v));
        if constexpr (sizeof(D) == 4) {
          hn::StoreU(q, di, d + k);
        } else {
          // Clamp first: the narrowing packs saturate in 16-bit steps.
          const hn::Rebind<D, decltype(di)> dd;
          const auto qc = hn::Min(hn::Max(q, hn::Set(di, static_cast<std::int32_t>(std::numeric_limits<D>::min()))),
                                  hn::Set(di, static_cast<std::int32_t>(std::numeric_limits<D>::max())));
          hn::StoreU(hn::DemoteTo(dd, qc), dd, d + k);
        }
      }
    };
    // Four vectors per step: the loop of one vector ran up to 1.3 times
    // slower where its few instructions straddled a 64-byte fetch boundary.
    for (; i + 4 * L <= n; i += 4 * L)
      for (int u = 0; u < 4; ++u) one(i + u * L);
    for (; i + L <= n; i += L) one(i);
  }
  return i;
}

template <class S, class D, bool kAcc>
void row(const S* s, D* d, std::int64_t n, const Coeffs& c) {
  std::int64_t i = 0;
  if constexpr (!kAcc) i = fastVector<S, D>(s, d, n, c);
  for (; i < n; ++i) st(d, i, elem<S, D, kAcc>(ld(s, i), c));
}

// The identity: |multiplier - 1| and |addend| both below 2^-52.
inline bool identity(double m, double a) {
  const double e = 0x1p-52;
  return std::fabs(m - 1.0) < e && std::fabs(a) < e;
}

// The identity in place: the copy of a region onto itself, which only checks.
template <class T>
inline StatusCode sameRegion(const T* p, ImageSize roi) {
  if (p == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  return StatusOk;
}

// One call: the identity goes to handOver (when kHandOver), else checks,
// steps rounded down to whole elements, contiguous rows as one row, and the
// accurate kernel for HintAccurate (64f to 64f always accurate).
template <class S, class D, bool kHandOver, class H>
StatusCode scale(const S* s, int sStep, double m, double a, D* d, int dStep, ImageSize roi, AlgorithmHint hint,
                 H handOver) {
  if constexpr (kHandOver) {
    if (identity(m, a)) return handOver();
  }
  if (s == nullptr || d == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (sStep < 1 || dStep < 1) return StatusBadStep;
  const std::int64_t sElems = sStep / static_cast<int>(sizeof(S)), dElems = dStep / static_cast<int>(sizeof(D));
  const Coeffs c{m, a, static_cast<float>(m), static_cast<float>(a)};
  const bool acc = hint == HintAccurate || (std::is_same_v<S, double> && std::is_same_v<D, double>);
  const auto fn = acc ? row<S, D, true> : row<S, D, false>;
  const std::int64_t w = roi.width, n = w * roi.height;
  if (sElems == w && dElems == w && n < 0x7FFFFFFF) {
    fn(s, d, n, c);
    return StatusOk;
  }
  for (std::int64_t y = 0; y < roi.height; ++y)
    fn(rowAt(s, sElems * static_cast<std::int64_t>(sizeof(S)), y), rowAt(d, dElems * static_cast<std::int64_t>(sizeof(D)), y), w, c);
  return StatusOk;
}

}  // namespace ovk::image::scalec

#endif  // OVK_IMAGE_CONVERT_SCALEC_H
