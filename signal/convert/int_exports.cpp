// Integer-to-integer conversions: widening, saturating narrowing and scaled
// narrowing with a rounding rule, including the packed 24-bit formats. A
// scaled result is clamp(round(x * 2^-s)), formed exactly in 128 bits.
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/convert/convert.h"

namespace ovk::convert {
namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// The rule is picked once per call and then passed on as a template argument, so the element loops
// carry no test for it.
enum class IntRound { Zero, Even, Away };

// Mode 0 truncates, 1 rounds ties to even, every other value ties away.
IntRound intRoundOf(int mode) { return mode == RoundTowardZero ? IntRound::Zero : mode == RoundNearestEven ? IntRound::Even : IntRound::Away; }

// x / 2^s rounded on the magnitude, 1 <= s <= 100.
template <IntRound R>
i128 scaleDown(i128 x, int s) {
  // The negation is done in 128 bits, so even the lowest 64-bit source, -2^63, has a representable
  // magnitude.
  const u128 m = x < 0 ? static_cast<u128>(-x) : static_cast<u128>(x);
  u128 q;
  // Shifting the magnitude drops the fraction toward zero: -5 with s = 1 gives -2, where a right
  // shift of the signed value would give -3.
  if constexpr (R == IntRound::Zero) q = m >> s;
  // Adds half less one, plus the low bit of the truncated quotient, so a tie carries only when
  // that quotient is odd. With s = 1, 5 (2.5) stays at 5 >> 1 = 2, while 7 (3.5) becomes 8 >> 1 =
  // 4.
  if constexpr (R == IntRound::Even) q = (m + (u128{1} << (s - 1)) - 1 + ((m >> s) & 1)) >> s;
  // Adding a full half carries every tie upward in magnitude: 5 with s = 1 gives 6 >> 1 = 3, and
  // -5 gives -3 once the sign is restored.
  if constexpr (R == IntRound::Away) q = (m + (u128{1} << (s - 1))) >> s;
  return x < 0 ? -static_cast<i128>(q) : static_cast<i128>(q);
}

template <class D>
typename Io<D>::Value clampTo(i128 v) {
  // The bounds are compared at full width before the cast; casting first would wrap, turning 300
  // into 44 instead of 255 for an 8-bit unsigned destination.
  return static_cast<typename Io<D>::Value>(v < Io<D>::lo ? Io<D>::lo : v > Io<D>::hi ? Io<D>::hi : v);
}

template <class S, class D, class F>
void each(typename Io<S>::CPtr s, typename Io<D>::Ptr d, int len, F&& f) {
  // The index counts elements, also for the packed formats, whose pointers are byte pointers; Io
  // turns it into a position.
  for (int i = 0; i < len; ++i) Io<D>::put(d, i, f(static_cast<i128>(Io<S>::get(s, i))));
}

template <IntRound R, class S, class D>
void scaledDown(typename Io<S>::CPtr s, typename Io<D>::Ptr d, int len, int sf) {
  // sf must already lie in 1..100, as scaleDown needs; convertScaled sees to that.
  each<S, D>(s, d, len, [sf](i128 x) { return clampTo<D>(scaleDown<R>(x, sf)); });
}

// The scaled rule for every factor. Factors beyond 100 (right) or 63 (left)
// give the results of those factors: every source spans 64 bits at most.
template <class S, class D>
void convertScaled(typename Io<S>::CPtr s, typename Io<D>::Ptr d, int len, int sf, IntRound r) {
  if (sf == 0) {
    // Factor 0 needs its own path because scaleDown shifts by s - 1, which would be negative here.
    each<S, D>(s, d, len, [](i128 x) { return clampTo<D>(x); });
  } else if (sf < 0) {
    // The limit is tested before negating, so INT_MIN is never negated, which would overflow.
    const int n = sf < -63 ? 63 : -sf;
    // A 64-bit source times 2^63 still fits in 128 bits, so the clamp sees the exact product.
    // Multiplying also avoids a left shift of a negative value.
    each<S, D>(s, d, len, [n](i128 x) { return clampTo<D>(x * (i128{1} << n)); });
  } else {
    // At 100 the half is 2^99, far above any 64-bit magnitude, so all three rules already give 0;
    // the cap also keeps the shift below the 128-bit width.
    const int e = sf > 100 ? 100 : sf;
    switch (r) {
      case IntRound::Zero: scaledDown<IntRound::Zero, S, D>(s, d, len, e); break;
      case IntRound::Even: scaledDown<IntRound::Even, S, D>(s, d, len, e); break;
      case IntRound::Away: scaledDown<IntRound::Away, S, D>(s, d, len, e); break;
    }
  }
}

template <class S, class D>
StatusCode convertPlain(typename Io<S>::CPtr s, typename Io<D>::Ptr d, int len) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  // Widening and saturating narrowing: the factor-0 rule.
#pragma GCC ivdep
  for (int i = 0; i < len; ++i) {
    // The sources used with this template have at most 32 bits, so 64-bit arithmetic is exact and
    // the 128-bit path of convertScaled is not needed.
    const std::int64_t x = Io<S>::get(s, i);
    constexpr std::int64_t lo = Io<D>::lo, hi = Io<D>::hi;
    Io<D>::put(d, i, static_cast<typename Io<D>::Value>(x < lo ? lo : x > hi ? hi : x));
  }
  return StatusOk;
}

template <class S, class D>
StatusCode convertSfs(typename Io<S>::CPtr s, typename Io<D>::Ptr d, int len, int mode, int sf) {
  // A non-zero status is returned before any element is read or written.
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  convertScaled<S, D>(s, d, len, sf, intRoundOf(mode));
  return StatusOk;
}

// Fixed ties to even. The unsigned 24-bit form writes 0 from factor 32 on,
// also for sources of 2^31 and above.
template <class S, class D>
StatusCode convertSfsEven(typename Io<S>::CPtr s, typename Io<D>::Ptr d, int len, int sf) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if constexpr (std::is_same_v<D, U24>) {
    // At factor 32 the plain rule would still round large sources up to 1: 3000000000 / 2^32 is
    // about 0.7. Moving the factor to 100 makes them 0.
    if (sf >= 32) sf = 100;
  }
  convertScaled<S, D>(s, d, len, sf, IntRound::Even);
  return StatusOk;
}

// 64s to 32s: factors above 63 act as 63.
StatusCode convert64s32s(const std::int64_t* s, std::int32_t* d, int len, int mode, int sf) {
  // The cap shows in the results: -2^63 gives -1 at factor 63 and therefore also at 70, where the
  // exact quotient would round to 0.
  return convertSfs<std::int64_t, std::int32_t>(s, d, len, mode, sf > 63 ? 63 : sf);
}

}  // namespace
}  // namespace ovk::convert

using namespace ovk::convert;

extern "C" {

// The clamp matters even at equal width: negative sources become 0.
OVK_API StatusCode ovksConvert_8s8u(const int8_t* pSrc, uint8_t* pDst, int len) { return convertPlain<int8_t, uint8_t>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_8s16s(const int8_t* pSrc, int16_t* pDst, int len) { return convertPlain<int8_t, int16_t>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_16s32s(const int16_t* pSrc, int32_t* pDst, int len) { return convertPlain<int16_t, int32_t>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_24s32s(const uint8_t* pSrc, int32_t* pDst, int len) { return convertPlain<S24, int32_t>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_24u32u(const uint8_t* pSrc, uint32_t* pDst, int len) { return convertPlain<U24, uint32_t>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_32s16s(const int32_t* pSrc, int16_t* pDst, int len) { return convertPlain<int32_t, int16_t>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_8u8s_Sfs(const uint8_t* pSrc, int8_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertSfs<uint8_t, int8_t>(pSrc, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksConvert_16s8s_Sfs(const int16_t* pSrc, int8_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convertSfs<int16_t, int8_t>(pSrc, pDst, len, rndMode, scaleFactor); }
// This form and the two 24-bit ones below take no mode; their ties go to even.
OVK_API StatusCode ovksConvert_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int len, int scaleFactor) { return convertSfsEven<int32_t, int16_t>(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksConvert_32s24s_Sfs(const int32_t* pSrc, uint8_t* pDst, int len, int scaleFactor) { return convertSfsEven<int32_t, S24>(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksConvert_32u24u_Sfs(const uint32_t* pSrc, uint8_t* pDst, int len, int scaleFactor) { return convertSfsEven<uint32_t, U24>(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksConvert_64s32s_Sfs(const int64_t* pSrc, int32_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convert64s32s(pSrc, pDst, len, rndMode, scaleFactor); }

}  // extern "C"
