// Float-to-integer conversions: y = x * 2^-scaleFactor, rounded by the
// mode, saturated to the destination range. The roundings are fixed in the
// operations (truncation, ties to even, ties away from zero computed
// exactly from the fraction), so no result depends on the caller's rounding
// field and the control register is never touched. The families differ in
// the modes they accept, in how they build the multiplier and in what a NaN
// becomes.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/convert/convert.h"

namespace ovk::convert {
namespace {

enum class Rnd { Zero, Even, Away };

template <Rnd R, class F>
F roundTo(F y) {
  if constexpr (R == Rnd::Zero) {
    return std::trunc(y);
  } else if constexpr (R == Rnd::Even) {
    return __builtin_roundeven(y);
  } else {
    // The fraction y - trunc(y) is exact, so a tie is seen as a tie.
    const F t = std::trunc(y);
    return std::fabs(y - t) >= F(0.5) ? t + std::copysign(F(1), y) : t;
  }
}

// An integral (or infinite, or NaN) value saturated to the range of D.
template <class D, class F>
typename Io<D>::Value saturate(F r, typename Io<D>::Value nanValue) {
  using V = typename Io<D>::Value;
  constexpr F lo = static_cast<F>(Io<D>::lo);
  constexpr F hi = static_cast<F>(Io<D>::hi);  // may round up to 2^31 or 2^63: still above every in-range value
  if (r != r) return nanValue;
  if (r <= lo) return Io<D>::lo;
  if (r >= hi) return Io<D>::hi;
  return static_cast<V>(r);
}

template <Rnd R, class F, class D>
void toIntKernel(const F* s, typename Io<D>::Ptr d, std::int64_t len, F m, typename Io<D>::Value nanValue) {
#pragma GCC ivdep
  for (std::int64_t i = 0; i < len; ++i) Io<D>::put(d, i, saturate<D>(roundTo<R>(s[i] * m), nanValue));
}

template <class F, class D>
void toInt(Rnd r, const F* s, typename Io<D>::Ptr d, std::int64_t len, F m, typename Io<D>::Value nanValue) {
  switch (r) {
    case Rnd::Zero: toIntKernel<Rnd::Zero, F, D>(s, d, len, m, nanValue); break;
    case Rnd::Even: toIntKernel<Rnd::Even, F, D>(s, d, len, m, nanValue); break;
    case Rnd::Away: toIntKernel<Rnd::Away, F, D>(s, d, len, m, nanValue); break;
  }
}

// 2^-sf from the exponent field of the source precision, the factor limited
// to the range where the field arithmetic does not wrap (the top factor
// gives 0).
template <class F>
F multiplier(int sf) {
  if constexpr (sizeof(F) == 4) {
    return pow2f(sf < -127 ? -127 : sf > 127 ? 127 : sf);
  } else {
    return pow2d(sf < -1023 ? -1023 : sf > 1023 ? 1023 : sf);
  }
}

// Direct family: modes 0, 1, 2 only; a NaN gives 0.
template <class F, class D>
StatusCode convertDirect(const F* s, D* d, int len, int mode, int sf) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if (mode != RoundTowardZero && mode != RoundNearestEven && mode != RoundNearestAway) return StatusUnsupportedMode;
  const Rnd r = mode == RoundTowardZero ? Rnd::Zero : mode == RoundNearestEven ? Rnd::Even : Rnd::Away;
  toInt<F, D>(r, s, d, len, multiplier<F>(sf), 0);
  return StatusOk;
}

// Mode-split family: modes 0 and 1 as named, a NaN gives the low bound;
// every other mode value rounds ties away from zero, where the double
// sources limit the factor to -1008..1022 and send a NaN to the high bound,
// and the 32f-to-16u form builds its multiplier by repeated halving or
// doubling.
template <class F, class D>
StatusCode convertSplit(const F* s, D* d, int len, int mode, int sf) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if (mode == RoundTowardZero || mode == RoundNearestEven) {
    toInt<F, D>(mode == RoundTowardZero ? Rnd::Zero : Rnd::Even, s, d, len, multiplier<F>(sf), Io<D>::lo);
  } else if constexpr (sizeof(F) == 8) {
    toInt<F, D>(Rnd::Away, s, d, len, pow2d(sf < -1008 ? -1008 : sf > 1022 ? 1022 : sf), Io<D>::hi);
  } else if constexpr (std::is_same_v<D, std::uint16_t>) {
    float m = 1.0f;
    const int steps = sf > 0 ? (sf > 400 ? 400 : sf) : (sf < -400 ? 400 : -sf);
    for (int k = 0; k < steps; ++k) m *= sf > 0 ? 0.5f : 2.0f;
    toInt<F, D>(Rnd::Away, s, d, len, m, 0);
  } else {
    toInt<F, D>(Rnd::Away, s, d, len, multiplier<F>(sf), Io<D>::lo);
  }
  return StatusOk;
}

// 24-bit family: ties to even, factor limited to -127..127. A NaN gives the
// low bound below 128 elements; from 128 elements on it gives the high bound
// of 24u everywhere, and for 24s the high bound except in the last
// 8 + len mod 8 elements, where it gives 0.
template <class D>
StatusCode convert24(const float* s, std::uint8_t* d, int len, int sf) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  const float m = multiplier<float>(sf);
  if (len < 128) {
    toInt<float, D>(Rnd::Even, s, d, len, m, Io<D>::lo);
  } else if constexpr (std::is_same_v<D, U24>) {
    toInt<float, D>(Rnd::Even, s, d, len, m, Io<D>::hi);
  } else {
    const std::int64_t tail = 8 + len % 8;
    toInt<float, D>(Rnd::Even, s, d, len - tail, m, Io<D>::hi);
    toInt<float, D>(Rnd::Even, s + (len - tail), d + 3 * (len - tail), tail, m, 0);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::convert

using namespace ovk::convert;

extern "C" {

OVK_API StatusCode ovksConvert_32f8u_Sfs(const float* pSrc, uint8_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertDirect(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_32f8s_Sfs(const float* pSrc, int8_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertDirect(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_32f32s_Sfs(const float* pSrc, int32_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertDirect(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_64f32s_Sfs(const double* pSrc, int32_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertDirect(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_64f64s_Sfs(const double* pSrc, int64_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertDirect(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_32f16u_Sfs(const float* pSrc, uint16_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertSplit(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_32f16s_Sfs(const float* pSrc, int16_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertSplit(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_64f8u_Sfs(const double* pSrc, uint8_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertSplit(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_64f8s_Sfs(const double* pSrc, int8_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertSplit(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_64f16u_Sfs(const double* pSrc, uint16_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertSplit(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_64f16s_Sfs(const double* pSrc, int16_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertSplit(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_32f24u_Sfs(const float* pSrc, uint8_t* pDst, int len, int scaleFactor) { return convert24<U24>(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksConvert_32f24s_Sfs(const float* pSrc, uint8_t* pDst, int len, int scaleFactor) { return convert24<S24>(pSrc, pDst, len, scaleFactor); }

}  // extern "C"
