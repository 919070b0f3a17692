// Image division: d = n / v, the second operand (dividend n) divided by the
// first (divisor v), for two images and for per-channel constants.
//
// Integer results: n * 2^-f / v rounded to nearest (ties to even in the
// default rounding mode, which nothing here changes) and saturated. From
// factor kAbove on every quotient is 0, from -kBelow down every nonzero
// dividend saturates by the signs (a zero divisor counts as positive). A
// zero divisor gives the saturated sign of n (0 for 0 / 0) at every factor
// and makes the call return StatusZeroDivisorMet once the region is written.
//
// The quotient is one correctly rounded division of exactly represented
// operands (n * 2^-f over v, or n over v * 2^f): 8u in single precision,
// 16s in double. The distance of a non-tie quotient from a tie (at least
// 1 / (2 v 2^f)) exceeds half an ulp of every quotient that does not
// saturate, so rounding that quotient to an integer is exact.
//
// 32f: IEEE single-precision quotients; a divisor equal to 0.0 is reported.
// 32f constants: every element times the reciprocal 1.0f / c, a single
// product (49 / 7 gives 7.0000005).
#ifndef OVK_IMAGE_ARITH_DIV_H
#define OVK_IMAGE_ARITH_DIV_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/mul.h"
#include "image/arith/pack.h"
#include "image/arith/region.h"

namespace ovk::image::div {

namespace hn = hwy::HWY_NAMESPACE;
using region::ld;
using region::st;
using mul::kAC4;
using mul::kC1;
using mul::kC3;
using mul::kC4;

template <class T>
constexpr bool kIsFloat = std::is_floating_point_v<T>;
template <class T>
constexpr int kAbove = sizeof(T) == 1 ? 9 : 16;
template <class T>
constexpr int kBelow = sizeof(T) == 1 ? 16 : 31;
template <class T>
using Real = std::conditional_t<sizeof(T) == 1, float, double>;

template <class T>
constexpr T kMax = std::numeric_limits<T>::max();
template <class T>
constexpr T kMin = std::numeric_limits<T>::min();

// Powers of two of the quotient: n * sn / (v * sd) with sn = 2^-f for f < 0
// and sd = 2^f for f > 0 (both exact for the factors that compute).
template <class T>
struct Scales {
  explicit Scales(int f)
      : sn(f < 0 && f > -kBelow<T> ? std::ldexp(Real<T>(1), -f) : Real<T>(1)),
        sd(f > 0 && f < kAbove<T> ? std::ldexp(Real<T>(1), f) : Real<T>(1)) {}
  Real<T> sn, sd;
};

// One element, any factor; zero is set for a zero divisor.
template <class T>
inline T divElem(T v, T n, int f, const Scales<T>& k, int& zero) {
  if constexpr (kIsFloat<T>) {
    zero |= v == T(0);
    return n / v;
  } else {
    if (v == 0) {
      zero = 1;
      return n > 0 ? kMax<T> : n < 0 ? kMin<T> : T(0);
    }
    if (f >= kAbove<T>) return 0;
    if (f <= -kBelow<T>) return n == 0 ? T(0) : ((n > 0) == (v > 0) ? kMax<T> : kMin<T>);
    using R = Real<T>;
    R q = (R(n) * k.sn) / (R(v) * k.sd);
    q = q < R(kMin<T>) ? R(kMin<T>) : q > R(kMax<T>) ? R(kMax<T>) : q;
    return static_cast<T>(std::nearbyint(q));
  }
}

// 8u rows in single-precision lanes, factors -15..8; returns elements done.
// Four independent quotients per step, packed into 32 bytes.
inline std::int64_t divVector8u(const std::uint8_t* v, const std::uint8_t* n, std::uint8_t* d, std::int64_t len, int f,
                                int& zero) {
  const hn::ScalableTag<float> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<std::uint8_t, decltype(df)> d8;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
  const auto sn = hn::Set(df, std::ldexp(1.0f, f < 0 ? -f : 0)), sd = hn::Set(df, std::ldexp(1.0f, f > 0 ? f : 0));
  const auto top = hn::Set(df, 255.0f), zf = hn::Zero(df);
  const auto full = hn::Set(di, 255), zi = hn::Zero(di);
  auto anyZero = hn::Zero(di);
  auto one = [&](std::int64_t k) {
    const auto vi = hn::PromoteTo(di, hn::LoadU(d8, v + k)), ni = hn::PromoteTo(di, hn::LoadU(d8, n + k));
    const auto vz = hn::Eq(vi, zi);
    // n / 0 lanes (an infinity, or NaN for 0 / 0) are replaced below.
    const auto q = hn::Div(hn::Mul(hn::ConvertTo(df, ni), sn), hn::Mul(hn::ConvertTo(df, vi), sd));
    const auto r = pack::nearestInRange(di, pack::clampNan<true>(q, zf, top));
    anyZero = hn::Or(anyZero, hn::VecFromMask(di, vz));
    return hn::IfThenElse(vz, hn::IfThenElseZero(hn::Gt(ni, zi), full), r);
  };
  std::int64_t i = 0;
  if constexpr (pack::kPack4)
    for (; i + 4 * L <= len; i += 4 * L) pack::store4<false>(one(i), one(i + L), one(i + 2 * L), one(i + 3 * L), d + i);
  for (; i + L <= len; i += L) hn::StoreU(hn::DemoteTo(d8, one(i)), d8, d + i);
  if (!hn::AllTrue(di, hn::Eq(anyZero, zi))) zero = 1;
  return i;
}

// 32f rows; returns elements done.
inline std::int64_t divVector32f(const float* v, const float* n, float* d, std::int64_t len, int& zero) {
  const hn::ScalableTag<float> df;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
  const auto zf = hn::Zero(df);
  auto anyZero = hn::FirstN(df, 0);
  std::int64_t i = 0;
  for (; i + L <= len; i += L) {
    const auto vv = hn::LoadU(df, v + i);
    anyZero = hn::Or(anyZero, hn::Eq(vv, zf));
    hn::StoreU(hn::Div(hn::LoadU(df, n + i), vv), df, d + i);
  }
  if (!hn::AllFalse(df, anyZero)) zero = 1;
  return i;
}

// A row of len elements; kAC4 computes channels 0..2 of each four and never
// touches the fourth. Returns 1 when a divisor was zero.
template <class T, bool kAC4Row>
int divRow(const T* v, const T* n, T* d, std::int64_t len, int f) {
  int zero = 0;
  std::int64_t i = 0;
  const Scales<T> k(kIsFloat<T> ? 0 : f);
  if constexpr (kAC4Row) {
    for (; i < len; i += 4)
      for (int c = 0; c < 3; ++c) st(d, i + c, divElem<T>(ld(v, i + c), ld(n, i + c), f, k, zero));
    return zero;
  } else {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      if (f > -kBelow<T> && f < kAbove<T>) i = divVector8u(v, n, d, len, f, zero);
    }
    if constexpr (std::is_same_v<T, float>) i = divVector32f(v, n, d, len, zero);
    for (; i < len; ++i) st(d, i, divElem<T>(ld(v, i), ld(n, i), f, k, zero));
    return zero;
  }
}

// Checks of every form: null pointers, sizes, steps below 1.
inline StatusCode check(bool pointersOk, std::int64_t width, std::int64_t height, bool stepsOk) {
  if (!pointersOk) return StatusNullPointer;
  if (width < 1 || height < 1) return StatusBadSize;
  if (!stepsOk) return StatusBadStep;
  return StatusOk;
}

// d = n / v over two images (in place: v = pSrc, n = d = pSrcDst).
// kCheckSteps is off on the wide path of the 64-bit-size forms.
template <class T, int kLayout, bool kCheckSteps = true>
StatusCode images(const T* v, std::int64_t vStep, const T* n, std::int64_t nStep, T* d, std::int64_t dStep,
                  std::int64_t width, std::int64_t height, int f) {
  const StatusCode s = check(v && n && d, width, height, !kCheckSteps || (vStep >= 1 && nStep >= 1 && dStep >= 1));
  if (s != StatusOk) return s;
  constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
  const int zero = region::walk<T, kElems>(v, vStep, n, nStep, d, dStep, width, height,
                                           [&](const T* rv, const T* rn, T* rd, std::int64_t len) {
                                             return divRow<T, kLayout == kAC4>(rv, rn, rd, len, f);
                                           });
  return zero ? StatusZeroDivisorMet : StatusOk;
}

template <class T, int kLayout>
StatusCode imagesL(const T* v, std::int64_t vStep, const T* n, std::int64_t nStep, T* d, std::int64_t dStep,
                   ImageSizeL roi, int f) {
  constexpr std::int64_t kPixel = sizeof(T) * (kLayout == kAC4 ? 4 : kLayout);
  const bool narrow = region::narrowStep(vStep) && region::narrowStep(nStep) && region::narrowStep(dStep);
  if (narrow && region::narrowRegion(kPixel, roi.width, roi.height))
    return images<T, kLayout>(v, vStep, n, nStep, d, dStep, static_cast<std::int32_t>(roi.width),
                              static_cast<std::int32_t>(roi.height), f);
  if (roi.width < 1 || roi.height < 1) return StatusOk;
  return images<T, kLayout, false>(v, vStep, n, nStep, d, dStep, roi.width, roi.height, f);
}

// d = s / value[c] per channel; values holds one element per computed
// channel (three for AC4). A zero constant (32f: equal to 0.0) is
// StatusZeroDivision before anything is written.
template <class T, int kLayout, bool kCheckSteps>
StatusCode constantBody(const T* s, std::int64_t sStep, const T* values, T* d, std::int64_t dStep, std::int64_t width,
                        std::int64_t height, int f) {
  const StatusCode stc = check(s && d && values, width, height, !kCheckSteps || (sStep >= 1 && dStep >= 1));
  if (stc != StatusOk) return stc;
  constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
  constexpr int kValued = kLayout == kAC4 ? 3 : kElems;
  T c[4] = {T(1), T(1), T(1), T(1)};
  for (int k = 0; k < kValued; ++k) {
    c[k] = ld(values, k);
    if (c[k] == T(0)) return StatusZeroDivision;
  }
  if constexpr (kIsFloat<T>) {
    T r[4];
    for (int k = 0; k < 4; ++k) r[k] = T(1) / c[k];
    return mul::constant<T, kLayout, false>(s, sStep, r, d, dStep, width, height, 0);
  } else {
    region::walkConst<T, kElems>(s, sStep, c, d, dStep, width, height,
                                 [&](const T* rs, const T* rc, T* rd, std::int64_t len) {
                                   return divRow<T, kLayout == kAC4>(rc, rs, rd, len, f);
                                 });
    return StatusOk;
  }
}

// In place the source is the destination; the forms differ in name only.
template <class T, int kLayout, bool kInPlace>
StatusCode constant(const T* s, std::int64_t sStep, const T* values, T* d, std::int64_t dStep, std::int64_t width,
                    std::int64_t height, int f) {
  return constantBody<T, kLayout, true>(s, sStep, values, d, dStep, width, height, f);
}

template <class T, int kLayout, bool kInPlace>
StatusCode constantL(const T* s, std::int64_t sStep, const T* values, T* d, std::int64_t dStep, ImageSizeL roi, int f) {
  constexpr std::int64_t kPixel = sizeof(T) * (kLayout == kAC4 ? 4 : kLayout);
  if (region::narrowStep(sStep) && region::narrowStep(dStep) && region::narrowRegion(kPixel, roi.width, roi.height))
    return constantBody<T, kLayout, true>(s, sStep, values, d, dStep, static_cast<std::int32_t>(roi.width),
                                          static_cast<std::int32_t>(roi.height), f);
  if (roi.width < 1 || roi.height < 1) return StatusOk;
  return constantBody<T, kLayout, false>(s, sStep, values, d, dStep, roi.width, roi.height, f);
}

}  // namespace ovk::image::div

#endif  // OVK_IMAGE_ARITH_DIV_H
