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

// Division with a rounding mode (8u, 16u, 16s): d = n * 2^-f / v rounded by
// the mode and saturated: 0 truncates, 1 rounds to nearest with halves up
// (5 / 2 gives 3, -5 / 2 gives -2), 2 to nearest with halves away from zero.
// Zero divisors as above. The quotient is the double-precision division of
// exact operands; a non-integer quotient that does not saturate lies at
// least 2^-32 from every integer and half-integer, more than an ulp, so the
// roundings below, done by fixed operations (truncate, floor), see the
// exact quotient's position whatever rounding mode the caller has set.
// Factors beyond -40..40 give the results of those bounds (0 or saturated).
enum class RoundBy { Zero, HalfUp, HalfAway };

template <RoundBy R>
inline double roundBy(double q) {
  if constexpr (R == RoundBy::Zero) return std::trunc(q);
  if constexpr (R == RoundBy::HalfUp) return std::floor(q + 0.5);
  if constexpr (R == RoundBy::HalfAway) return std::trunc(q + std::copysign(0.5, q));
}

template <class T>
struct RoundScales {
  explicit RoundScales(int f) {
    const int g = f < -40 ? -40 : f > 40 ? 40 : f;
    sn = std::ldexp(1.0, g < 0 ? -g : 0);
    sd = std::ldexp(1.0, g > 0 ? g : 0);
  }
  double sn, sd;
};

template <class T, RoundBy R>
inline T divRoundElem(T v, T n, const RoundScales<T>& k, int& zero) {
  if (v == 0) {
    zero = 1;
    return n > 0 ? kMax<T> : n < 0 ? kMin<T> : T(0);
  }
  double q = (double(n) * k.sn) / (double(v) * k.sd);
  q = q < double(kMin<T>) ? double(kMin<T>) : q > double(kMax<T>) ? double(kMax<T>) : q;
  return static_cast<T>(roundBy<R>(q));
}

// Vector part of a one-channel row in double lanes; returns elements done.
template <class T, RoundBy R>
inline std::int64_t divRoundVector(const T* v, const T* n, T* d, std::int64_t len, const RoundScales<T>& k,
                                   int& zero) {
  const hn::ScalableTag<double> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<T, decltype(df)> dt;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
  const auto sn = hn::Set(df, k.sn), sd = hn::Set(df, k.sd);
  const auto lo = hn::Set(df, double(kMin<T>)), hi = hn::Set(df, double(kMax<T>));
  const auto half = hn::Set(df, 0.5), zd = hn::Zero(df);
  const auto zi = hn::Zero(di), top = hn::Set(di, std::int32_t{kMax<T>}), bottom = hn::Set(di, std::int32_t{kMin<T>});
  auto anyZero = hn::Zero(di);
  auto one = [&](std::int64_t j) {
    const auto vi = hn::PromoteTo(di, hn::LoadU(dt, v + j)), ni = hn::PromoteTo(di, hn::LoadU(dt, n + j));
    const auto vz = hn::Eq(vi, zi);
    anyZero = hn::Or(anyZero, hn::VecFromMask(di, vz));
    // A zero divisor divides by 1 here; its lane is replaced below.
    const auto vd = hn::PromoteTo(df, hn::IfThenElse(vz, hn::Set(di, 1), vi));
    auto q = hn::Div(hn::Mul(hn::PromoteTo(df, ni), sn), hn::Mul(vd, sd));
    q = hn::Min(hn::Max(q, lo), hi);
    if constexpr (R == RoundBy::Zero) q = hn::Trunc(q);
    if constexpr (R == RoundBy::HalfUp) q = hn::Floor(hn::Add(q, half));
    if constexpr (R == RoundBy::HalfAway) q = hn::Trunc(hn::Add(q, hn::CopySign(half, q)));
    (void)zd;
    const auto r = hn::DemoteTo(di, q);
    const auto zv = hn::IfThenElse(hn::Gt(ni, zi), top, hn::IfThenElseZero(hn::Lt(ni, zi), bottom));
    hn::StoreU(hn::DemoteTo(dt, hn::IfThenElse(vz, zv, r)), dt, d + j);
  };
  std::int64_t i = 0;
  for (; i + 2 * L <= len; i += 2 * L) {
    one(i);
    one(i + L);
  }
  for (; i + L <= len; i += L) one(i);
  if (!hn::AllTrue(di, hn::Eq(anyZero, zi))) zero = 1;
  return i;
}

template <class T, RoundBy R, bool kAC4Row>
int divRoundRow(const T* v, const T* n, T* d, std::int64_t len, const RoundScales<T>& k) {
  int zero = 0;
  if constexpr (kAC4Row) {
    for (std::int64_t i = 0; i < len; i += 4)
      for (int c = 0; c < 3; ++c) st(d, i + c, divRoundElem<T, R>(ld(v, i + c), ld(n, i + c), k, zero));
  } else {
    std::int64_t i = divRoundVector<T, R>(v, n, d, len, k, zero);
    for (; i < len; ++i) st(d, i, divRoundElem<T, R>(ld(v, i), ld(n, i), k, zero));
  }
  return zero;
}

// d = n / v with a rounding mode (in place: v = pSrc, n = d = pSrcDst).
// Checks: null pointers, sizes, steps below 1, then the mode (only 0, 1, 2).
template <class T, int kLayout>
StatusCode imagesRound(const T* v, int vStep, const T* n, int nStep, T* d, int dStep, ImageSize roi, int mode, int f) {
  const StatusCode s = check(v && n && d, roi.width, roi.height, vStep >= 1 && nStep >= 1 && dStep >= 1);
  if (s != StatusOk) return s;
  if (static_cast<std::uint32_t>(mode) > 2) return StatusBadRoundMode;
  constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
  const RoundScales<T> k(f);
  auto run = [&](auto row) {
    return region::walk<T, kElems>(v, vStep, n, nStep, d, dStep, roi.width, roi.height,
                                   [&](const T* rv, const T* rn, T* rd, std::int64_t len) {
                                     return row(rv, rn, rd, len, k);
                                   });
  };
  constexpr bool kA = kLayout == kAC4;
  const int zero = mode == 0   ? run(divRoundRow<T, RoundBy::Zero, kA>)
                   : mode == 1 ? run(divRoundRow<T, RoundBy::HalfUp, kA>)
                               : run(divRoundRow<T, RoundBy::HalfAway, kA>);
  return zero ? StatusZeroDivisorMet : StatusOk;
}

}  // namespace ovk::image::div

#endif  // OVK_IMAGE_ARITH_DIV_H
