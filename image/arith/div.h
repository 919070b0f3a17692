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
#include "signal/arith/div_round.h"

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
// Four independent quotients per step, packed into 32 bytes. The power of
// two scales the dividend (kSign < 0) or the divisor (kSign > 0). Zero
// divisors need no lanes of their own: n / 0 is +infinity, which the bound
// takes to 255, and 0 / 0 a NaN, which the bound keeps and the conversion
// and saturating narrowing take to 0. The least divisor byte tells whether
// one was zero.
template <int kSign>
inline std::int64_t divVector8uBy(const std::uint8_t* v, const std::uint8_t* n, std::uint8_t* d, std::int64_t len, int f,
                                  int& zero) {
  const hn::ScalableTag<float> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<std::uint8_t, decltype(df)> d8;
  const hn::Repartition<std::uint8_t, decltype(df)> db;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
  const auto scale = hn::Set(df, std::ldexp(1.0f, f < 0 ? -f : f));
  const auto top = hn::Set(df, 255.0f), zf = hn::Zero(df);
  auto one = [&](std::int64_t k) {
    auto nf = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, n + k)));
    auto vf = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, v + k)));
    if constexpr (kSign < 0) nf = hn::Mul(nf, scale);
    if constexpr (kSign > 0) vf = hn::Mul(vf, scale);
    return pack::nearestInRange(di, pack::clampForPack<false>(hn::Div(nf, vf), zf, top));
  };
  std::int64_t i = 0;
  if constexpr (pack::kPack4) {
    static_assert(4 * hn::MaxLanes(df) == hn::MaxLanes(db), "four float vectors of divisors are one byte vector");
    auto least = hn::Set(db, 255);
    for (; i + 4 * L <= len; i += 4 * L) {
      least = hn::Min(least, hn::LoadU(db, v + i));
      simd::storeBytes4<false>(one(i), one(i + L), one(i + 2 * L), one(i + 3 * L), d + i);
    }
    if (!hn::AllFalse(db, hn::Eq(least, hn::Zero(db)))) zero = 1;
  }
  auto least8 = hn::Set(d8, 255);
  for (; i + L <= len; i += L) {
    least8 = hn::Min(least8, hn::LoadU(d8, v + i));
    hn::StoreU(simd::DemoteTo(d8, one(i)), d8, d + i);
  }
  if (!hn::AllFalse(d8, hn::Eq(least8, hn::Zero(d8)))) zero = 1;
  return i;
}

inline std::int64_t divVector8u(const std::uint8_t* v, const std::uint8_t* n, std::uint8_t* d, std::int64_t len, int f,
                                int& zero) {
  if (f < 0) return divVector8uBy<-1>(v, n, d, len, f, zero);
  if (f > 0) return divVector8uBy<1>(v, n, d, len, f, zero);
  return divVector8uBy<0>(v, n, d, len, f, zero);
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
// Factors outside the division window (divround::inWindow) are settled by
// comparisons, without floating point. Modes 0 and 1 hold their rounding
// field over the division and hand the caller's register back on the terms
// of divround::ModeField, so flags the division raises are dropped when the
// caller's field differed and stay when it was the mode's; mode 2 and the
// comparisons leave the register alone.
//
// The vector rows divide in single precision where that gives the same
// integers: with f >= 0 (every type) and for 8u at every factor. A non-tie
// quotient q = n / (v 2^f) lies at least |q| / (2 |n|) from every tie and
// |q| / |n| from every integer; for |q| >= 1/4 the division and the added
// half err by at most 4 |q| 2^-24 = |q| 2^-22, below |q| 2^-17 for |n| up
// to 65535, and below 1/4 nothing rounds away from 0. Ties and integers
// are exact quotients. 8u with f < 0: an unsaturated quotient has
// n 2^-f < 256 v < 2^16, the same bound; a saturated one rounds to 255 or
// more, as its exact value does. 16-bit data with f < 0 stays in double.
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
    single = g >= 0 || sizeof(T) == 1;
  }
  double sn, sd;
  bool single;  // the vector rows may divide in single precision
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

// Vector part of a one-channel row in lanes of F (float where k.single,
// else double); returns elements done.
template <class F, class T, RoundBy R>
inline std::int64_t divRoundVector(const T* v, const T* n, T* d, std::int64_t len, const RoundScales<T>& k,
                                   int& zero) {
  const hn::ScalableTag<F> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<T, decltype(df)> dt;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
  // Powers of two from 2^-40 to 2^40: exact in either type.
  const auto sn = hn::Set(df, static_cast<F>(k.sn)), sd = hn::Set(df, static_cast<F>(k.sd));
  const auto lo = hn::Set(df, F(kMin<T>)), hi = hn::Set(df, F(kMax<T>));
  const auto half = hn::Set(df, F(0.5)), zd = hn::Zero(df);
  const auto zi = hn::Zero(di), top = hn::Set(di, std::int32_t{kMax<T>}), bottom = hn::Set(di, std::int32_t{kMin<T>});
  auto anyZero = hn::Zero(di);
  const auto toF = [&](hn::Vec<decltype(di)> x) {
    if constexpr (sizeof(F) == 4) return hn::ConvertTo(df, x);
    else return hn::PromoteTo(df, x);
  };
  auto one = [&](std::int64_t j) {
    const auto vi = hn::PromoteTo(di, hn::LoadU(dt, v + j)), ni = hn::PromoteTo(di, hn::LoadU(dt, n + j));
    const auto vz = hn::Eq(vi, zi);
    anyZero = hn::Or(anyZero, hn::VecFromMask(di, vz));
    // A zero divisor divides by 1 here; its lane is replaced below.
    const auto vd = toF(hn::IfThenElse(vz, hn::Set(di, 1), vi));
    auto q = hn::Div(hn::Mul(toF(ni), sn), hn::Mul(vd, sd));
    q = hn::Min(hn::Max(q, lo), hi);
    if constexpr (R == RoundBy::Zero) q = hn::Trunc(q);
    if constexpr (R == RoundBy::HalfUp) q = hn::Floor(hn::Add(q, half));
    if constexpr (R == RoundBy::HalfAway) q = hn::Trunc(hn::Add(q, hn::CopySign(half, q)));
    (void)zd;
    hn::Vec<decltype(di)> r;
    if constexpr (sizeof(F) == 4) r = hn::ConvertTo(di, q);
    else r = hn::DemoteTo(di, q);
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

// Unsigned one-channel rows in single precision (k.single), the power of
// two on the dividend (kSign < 0) or the divisor (kSign > 0). Quotients are
// never negative, so truncating q (mode 0) or q + 1/2 (modes 1 and 2, which
// agree for unsigned data) is the rounding. Zero divisors need no lanes of
// their own: n / 0 is +infinity, which the bound takes to the maximum, and
// 0 / 0 a NaN, which the conversion and saturating narrowing take to 0; the
// least divisor tells whether one was zero. 8u packs four vectors a store,
// 16u two.
template <class T, int kSign, bool kHalf>
inline std::int64_t divRoundUnsigned(const T* v, const T* n, T* d, std::int64_t len, const RoundScales<T>& k,
                                     int& zero) {
  static_assert(std::is_unsigned_v<T>, "unsigned data only");
  const hn::ScalableTag<float> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<T, decltype(df)> dt;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
  const auto scale = hn::Set(df, static_cast<float>(kSign < 0 ? k.sn : k.sd));
  const auto top = hn::Set(df, float(kMax<T>)), zf = hn::Zero(df), half = hn::Set(df, 0.5f);
  auto one = [&](std::int64_t j) {
    auto nf = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(dt, n + j)));
    auto vf = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(dt, v + j)));
    if constexpr (kSign < 0) nf = hn::Mul(nf, scale);
    if constexpr (kSign > 0) vf = hn::Mul(vf, scale);
    auto q = pack::clampForPack<false>(hn::Div(nf, vf), zf, top);
    if constexpr (kHalf) q = hn::Add(q, half);
    return pack::toInt32InRange(di, q);
  };
  std::int64_t i = 0;
  auto least = hn::Set(dt, kMax<T>);
  if constexpr (pack::kPack4 && sizeof(T) == 1) {
    const hn::Repartition<std::uint8_t, decltype(df)> db;
    auto leastB = hn::Set(db, 255);
    for (; i + 4 * L <= len; i += 4 * L) {
      leastB = hn::Min(leastB, hn::LoadU(db, v + i));
      simd::storeBytes4<false>(one(i), one(i + L), one(i + 2 * L), one(i + 3 * L), d + i);
    }
    if (!hn::AllFalse(db, hn::Eq(leastB, hn::Zero(db)))) zero = 1;
  }
  if constexpr (sizeof(T) == 2) {
    const hn::Repartition<T, decltype(df)> dw;
    auto leastW = hn::Set(dw, kMax<T>);
    for (; i + 2 * L <= len; i += 2 * L) {
      leastW = hn::Min(leastW, hn::LoadU(dw, v + i));
      pack::storeU16x2(one(i), one(i + L), d + i);
    }
    if (!hn::AllFalse(dw, hn::Eq(leastW, hn::Zero(dw)))) zero = 1;
  }
  for (; i + L <= len; i += L) {
    least = hn::Min(least, hn::LoadU(dt, v + i));
    hn::StoreU(simd::DemoteTo(dt, one(i)), dt, d + i);
  }
  if (!hn::AllFalse(dt, hn::Eq(least, hn::Zero(dt)))) zero = 1;
  return i;
}

template <class T, RoundBy R>
inline std::int64_t divRoundUnsignedBy(const T* v, const T* n, T* d, std::int64_t len, const RoundScales<T>& k,
                                       int& zero) {
  constexpr bool kHalf = R != RoundBy::Zero;
  if (k.sn != 1.0) return divRoundUnsigned<T, -1, kHalf>(v, n, d, len, k, zero);
  if (k.sd != 1.0) return divRoundUnsigned<T, 1, kHalf>(v, n, d, len, k, zero);
  return divRoundUnsigned<T, 0, kHalf>(v, n, d, len, k, zero);
}

template <class T, RoundBy R, bool kAC4Row>
int divRoundRow(const T* v, const T* n, T* d, std::int64_t len, const RoundScales<T>& k) {
  int zero = 0;
  if constexpr (kAC4Row) {
    for (std::int64_t i = 0; i < len; i += 4)
      for (int c = 0; c < 3; ++c) st(d, i + c, divRoundElem<T, R>(ld(v, i + c), ld(n, i + c), k, zero));
  } else {
    std::int64_t i = 0;
    if constexpr (std::is_unsigned_v<T>)
      i = k.single ? divRoundUnsignedBy<T, R>(v, n, d, len, k, zero)
                   : divRoundVector<double, T, R>(v, n, d, len, k, zero);
    else
      i = k.single ? divRoundVector<float, T, R>(v, n, d, len, k, zero)
                   : divRoundVector<double, T, R>(v, n, d, len, k, zero);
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
  constexpr bool kA = kLayout == kAC4;
  if (!divround::inWindow<T>(f)) {
    const int zero = region::walk<T, kElems>(v, vStep, n, nStep, d, dStep, roi.width, roi.height,
                                             [&](const T* rv, const T* rn, T* rd, std::int64_t len) {
                                               return divround::outsideWindowRow<T, kA>(rv, rn, rd, len, f);
                                             });
    return zero ? StatusZeroDivisorMet : StatusOk;
  }
  const RoundScales<T> k(f);
  auto run = [&](auto row) {
    return region::walk<T, kElems>(v, vStep, n, nStep, d, dStep, roi.width, roi.height,
                                   [&](const T* rv, const T* rn, T* rd, std::int64_t len) {
                                     return row(rv, rn, rd, len, k);
                                   });
  };
  const divround::ModeField field(mode);
  const int zero = mode == 0   ? run(divRoundRow<T, RoundBy::Zero, kA>)
                   : mode == 1 ? run(divRoundRow<T, RoundBy::HalfUp, kA>)
                               : run(divRoundRow<T, RoundBy::HalfAway, kA>);
  return zero ? StatusZeroDivisorMet : StatusOk;
}


// Unsigned 16-bit division. One-channel rows (and C3, C4 as longer rows,
// and constant rows of equal constants) store n * 2^-f / v rounded to
// nearest and saturated to 65535: the quotient of exactly represented
// operands is one IEEE division, in single precision for factors from -7
// up (n * 2^7 stays below 2^23, so a non-tie quotient lies farther from a
// tie than half an ulp of any quotient that does not saturate) and in
// double precision below; the quotient is rounded half to even by explicit
// rounding, whatever the caller's rounding mode (which nothing here
// reads or changes). Factors from 17 on give
// 0, from -32 down 65535 for a nonzero dividend: the factor is clamped to
// those bounds. A zero divisor stores 65535 over a nonzero dividend and 0
// over 0 and makes the call return StatusZeroDivisorMet.
//
// AC4 rows and per-channel constants that differ compute in fixed point:
// Q = floor(n * 2^(16 - f) / v) (v * 2^f shifted for f >= 0), stored as
// (Q + 32767 + 2 * bit 16 of Q) >> 16, limited to 65535. That is the exact
// rounding except for fractions within 2^-16 of one half (32768 / 65535
// gives 0, 49153 / 32769 gives 2).
namespace u16 {

using U = std::uint16_t;

inline int clampF(int f) { return f > 17 ? 17 : f < -32 ? -32 : f; }

// One element of a one-channel row (f already clamped).
inline U quotient(U v, U n, int f, int& zero) {
  if (v == 0) {
    zero = 1;
    return n ? U(65535) : U(0);
  }
  double q;
  if (f >= -7) {
    const float nf = std::ldexp(static_cast<float>(n), f < 0 ? -f : 0);
    const float vf = std::ldexp(static_cast<float>(v), f > 0 ? f : 0);
    q = nf / vf;
  } else {
    q = std::ldexp(static_cast<double>(n), -f) / v;
  }
  q = q > 65535.0 ? 65535.0 : q;
  const double r = std::floor(q), h = q - r;  // both exact
  return static_cast<U>(h > 0.5 || (h == 0.5 && std::fmod(r, 2.0) != 0) ? r + 1 : r);
}

// Vector part of a one-channel row; returns elements done.
inline std::int64_t quotientsVector(const U* v, const U* n, U* d, std::int64_t len, int f, int& zero) {
  std::int64_t i = 0;
  const hn::ScalableTag<std::int32_t> di;
  const hn::Rebind<U, decltype(di)> du;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(di));
  const auto zi = hn::Zero(di);
  if (f >= -7) {
    // IEEE gives n / 0 = +inf, clamped to 65535, and 0 / 0 = NaN, which the
    // clamp (maximum first) turns into 0: zero divisors need no lane fix-up.
    const hn::Rebind<float, decltype(di)> df;
    const auto sn = hn::Set(df, std::ldexp(1.0f, f < 0 ? -f : 0)), sd = hn::Set(df, std::ldexp(1.0f, f > 0 ? f : 0));
    const auto top = hn::Set(df, 65535.0f), zf = hn::Zero(df);
    auto least = hn::Set(di, 1);
    auto one = [&](std::int64_t k) {
      const auto vi = hn::PromoteTo(di, hn::LoadU(du, v + k)), ni = hn::PromoteTo(di, hn::LoadU(du, n + k));
      least = hn::Min(least, vi);
      auto q = f == 0 ? hn::Div(hn::ConvertTo(df, ni), hn::ConvertTo(df, vi))
                      : hn::Div(hn::Mul(hn::ConvertTo(df, ni), sn), hn::Mul(hn::ConvertTo(df, vi), sd));
      return hn::DemoteTo(du, pack::toInt32InRange(di, hn::Round(pack::clampNan<false>(q, zf, top))));
    };
    for (; i + 2 * L <= len; i += 2 * L) {
      const auto a = one(i), b = one(i + L);
      hn::StoreU(a, du, d + i);
      hn::StoreU(b, du, d + i + L);
    }
    for (; i + L <= len; i += L) hn::StoreU(one(i), du, d + i);
    if (!hn::AllFalse(di, hn::Eq(least, zi))) zero = 1;
  } else {
    const hn::ScalableTag<double> dd;
    const hn::Rebind<std::int32_t, decltype(dd)> dh;
    const hn::Rebind<U, decltype(dd)> dhu;
    const std::int64_t H = static_cast<std::int64_t>(hn::Lanes(dd));
    const auto sn = hn::Set(dd, std::ldexp(1.0, -f)), top = hn::Set(dd, 65535.0);
    const auto zh = hn::Zero(dh), fullh = hn::Set(dh, 65535);
    auto anyZeroH = hn::Zero(dh);
    for (; i + H <= len; i += H) {
      const auto vi = hn::PromoteTo(dh, hn::LoadU(dhu, v + i)), ni = hn::PromoteTo(dh, hn::LoadU(dhu, n + i));
      const auto vz = hn::Eq(vi, zh);
      anyZeroH = hn::Or(anyZeroH, hn::VecFromMask(dh, vz));
      const auto vd = hn::PromoteTo(dd, hn::IfThenElse(vz, hn::Set(dh, 1), vi));
      const auto q = hn::Min(hn::Div(hn::Mul(hn::PromoteTo(dd, ni), sn), vd), top);
      const auto r = hn::DemoteTo(dh, hn::Round(q));
      hn::StoreU(hn::DemoteTo(dhu, hn::IfThenElse(vz, hn::IfThenElseZero(hn::Gt(ni, zh), fullh), r)), dhu, d + i);
    }
    if (!hn::AllTrue(dh, hn::Eq(anyZeroH, zh))) zero = 1;
  }
  return i;
}

inline int quotientsRow(const U* v, const U* n, U* d, std::int64_t len, int f) {
  int zero = 0;
  std::int64_t i = quotientsVector(v, n, d, len, f, zero);
  for (; i < len; ++i) st(d, i, quotient(ld(v, i), ld(n, i), f, zero));
  return zero;
}

// Fixed-point element for a nonzero divisor v (any factor).
inline U fixedPoint(std::uint32_t v, U n, int f) {
  if (n == 0 || f >= 17) return 0;
  if (f <= -32) return 65535;
  std::uint64_t q;
  if (f >= 0)
    q = (std::uint64_t{n} << 16) / (std::uint64_t{v} << f);
  else
    q = (std::uint64_t{n} << (16 - f)) / v;
  const std::uint64_t r = (q + 32767 + 2 * ((q >> 16) & 1)) >> 16;
  return static_cast<U>(r > 65535 ? 65535 : r);
}

inline int fixedPointRowAC4(const U* v, const U* n, U* d, std::int64_t len, int f) {
  int zero = 0;
  for (std::int64_t i = 0; i < len; i += 4)
    for (int c = 0; c < 3; ++c) {
      const U vv = ld(v, i + c), nn = ld(n, i + c);
      if (vv == 0) zero = 1;
      st(d, i + c, vv == 0 ? (nn ? U(65535) : U(0)) : fixedPoint(vv, nn, f));
    }
  return zero;
}

// d = n / v over two images (in place: v = pSrc, n = d = pSrcDst). C3 and C4
// test the size first and run as one-channel rows.
template <int kLayout>
StatusCode images(const U* v, std::int64_t vStep, const U* n, std::int64_t nStep, U* d, std::int64_t dStep,
                  std::int64_t width, std::int64_t height, int f) {
  if constexpr (kLayout == kC3 || kLayout == kC4) {
    if (width < 1 || height < 1) return StatusBadSize;
    return images<kC1>(v, vStep, n, nStep, d, dStep, width * kLayout, height, f);
  } else {
    if (v == nullptr || n == nullptr || d == nullptr) return StatusNullPointer;
    if (width < 1 || height < 1) return StatusBadSize;
    const int g = clampF(f);
    const int zero =
        kLayout == kAC4
            ? region::walk<U, 4>(v, vStep, n, nStep, d, dStep, width, height,
                                 [&](const U* rv, const U* rn, U* rd, std::int64_t m) { return fixedPointRowAC4(rv, rn, rd, m, g); })
            : region::walk<U, 1>(v, vStep, n, nStep, d, dStep, width, height,
                                 [&](const U* rv, const U* rn, U* rd, std::int64_t m) { return quotientsRow(rv, rn, rd, m, g); });
    return zero ? StatusZeroDivisorMet : StatusOk;
  }
}

template <int kLayout>
StatusCode imagesL(const U* v, std::int64_t vStep, const U* n, std::int64_t nStep, U* d, std::int64_t dStep,
                   ImageSizeL roi, int f) {
  constexpr std::int64_t kPixel = 2 * (kLayout == kAC4 ? 4 : kLayout);
  return region::frameL(region::narrowStep(vStep) && region::narrowStep(nStep) && region::narrowStep(dStep), kPixel,
                        roi, v != nullptr && n != nullptr && d != nullptr,
                        [&](std::int64_t w, std::int64_t h) { return images<kLayout>(v, vStep, n, nStep, d, dStep, w, h, f); });
}

// One-channel division by the constant c (C1 forms, and C3/C4 with equal
// constants on rows of width * channels): the special cases come first, in
// the order of the forms (a large factor clears the region before the size
// is looked at; c = 1 at factor 0 is a copy, in place nothing).
template <bool kInPlace>
StatusCode constantC1(const U* s, std::int64_t sStep, U c, U* d, std::int64_t dStep, std::int64_t width,
                      std::int64_t height, int f) {
  if constexpr (kInPlace) {
    if (f >= 17 && c != 0) return region::zeroFill<U, kC1>(d, dStep, width, height);
    if (d == nullptr) return StatusNullPointer;
    if (width < 1 || height < 1) return StatusBadSize;
    if (c == 0) return StatusZeroDivision;
    if (c == 1 && f == 0) return StatusOk;
  } else {
    if (f >= 17 && c != 0) {
      if (s == nullptr) return StatusNullPointer;
      return region::zeroFill<U, kC1>(d, dStep, width, height);
    }
    if (f == 0 && c == 1) return copyImage<U, 1>(s, sStep, d, dStep, width, height);
    if (s == nullptr || d == nullptr) return StatusNullPointer;
    if (width < 1 || height < 1) return StatusBadSize;
    if (c == 0) return StatusZeroDivision;
  }
  const int g = clampF(f);
  region::walkConst<U, 1>(s, sStep, &c, d, dStep, width, height,
                          [&](const U* rs, const U* rc, U* rd, std::int64_t m) { return quotientsRow(rc, rs, rd, m, g); });
  return StatusOk;
}

// Per-channel constants: values holds three (C3, AC4) or four (C4).
template <int kLayout, bool kInPlace>
StatusCode constant(const U* s, std::int64_t sStep, const U* values, U* d, std::int64_t dStep, std::int64_t width,
                    std::int64_t height, int f) {
  if constexpr (kLayout == kC1) {
    return constantC1<kInPlace>(s, sStep, ld(values, 0), d, dStep, width, height, f);
  } else {
    if (s == nullptr || d == nullptr || values == nullptr) return StatusNullPointer;
    if (width < 1 || height < 1) return StatusBadSize;
    constexpr int kValued = kLayout == kC4 ? 4 : 3;
    constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
    U c[4] = {1, 1, 1, 1};
    bool equal = true;
    for (int k = 0; k < kValued; ++k) {
      c[k] = ld(values, k);
      equal = equal && c[k] == c[0];
    }
    if (kLayout != kAC4 && equal) return constantC1<kInPlace>(s, sStep, c[0], d, dStep, width * kLayout, height, f);
    for (int k = 0; k < kValued; ++k)
      if (c[k] == 0) return StatusZeroDivision;
    if (f >= 17) return region::zeroFill<U, kLayout>(d, dStep, width, height);
    region::walk1<U, kElems>(s, sStep, d, dStep, width, height, [&](const U* rs, U* rd, std::int64_t m) {
      for (std::int64_t i = 0; i < m; i += kElems)
        for (int k = 0; k < kValued; ++k) st(rd, i + k, fixedPoint(c[k], ld(rs, i + k), f));
      return 0;
    });
    return StatusOk;
  }
}

template <int kLayout, bool kInPlace>
StatusCode constantL(const U* s, std::int64_t sStep, const U* values, U* d, std::int64_t dStep, ImageSizeL roi, int f) {
  constexpr std::int64_t kPixel = 2 * (kLayout == kAC4 ? 4 : kLayout);
  return region::frameL(region::narrowStep(sStep) && region::narrowStep(dStep), kPixel, roi,
                        s != nullptr && d != nullptr && values != nullptr,
                        [&](std::int64_t w, std::int64_t h) { return constant<kLayout, kInPlace>(s, sStep, values, d, dStep, w, h, f); });
}

}  // namespace u16

}  // namespace ovk::image::div

#endif  // OVK_IMAGE_ARITH_DIV_H
