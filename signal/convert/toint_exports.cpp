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

#include <immintrin.h>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/convert/convert.h"
#include "signal/frame/fpctl.h"
#include "signal/frame/unaligned.h"

namespace ovk::convert {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

enum class Rnd { Zero, Even, Away };

template <Rnd R, class F>
F roundTo(F y) {
  if constexpr (R == Rnd::Zero) {
    return std::trunc(y);
  } else if constexpr (R == Rnd::Even) {
    // Ties go to the even neighbour; the fraction is exact, as below.
    const F t = std::trunc(y), f = std::fabs(y - t);
    if (f < F(0.5)) return t;
    const F u = t + std::copysign(F(1), y);
    if (f > F(0.5)) return u;
    return std::fmod(t, F(2)) == F(0) ? t : u;
  } else {
    // The fraction y - trunc(y) is exact, so a tie is seen as a tie.
    const F t = std::trunc(y);
    return std::fabs(y - t) >= F(0.5) ? t + std::copysign(F(1), y) : t;
  }
}

// An integral (or infinite, or NaN) value saturated to the range of D,
// written without branches so that the loops vectorise: the value is
// clamped below in floating point, converted through a wide enough signed
// integer, and the lanes at or above the top bound (which the float format
// may not hold exactly) and the NaN lanes are selected afterwards.
template <class D, class F>
typename Io<D>::Value saturate(F r, typename Io<D>::Value nanValue) {
  using V = typename Io<D>::Value;
  using W = std::conditional_t<(sizeof(V) < 8), std::int32_t, std::int64_t>;
  constexpr F lo = static_cast<F>(Io<D>::lo);
  constexpr F hi = static_cast<F>(Io<D>::hi);  // may round up to 2^31 or 2^63
  const bool isNan = r != r;
  const bool over = r >= hi;
  F c = r > lo ? r : lo;
  c = over || isNan ? lo : c;
  V v = static_cast<V>(static_cast<W>(c));
  v = over ? Io<D>::hi : v;
  return isNan ? nanValue : v;
}

template <Rnd R, class F, class D>
void toIntScalar(const F* s, typename Io<D>::Ptr d, std::int64_t len, F m, typename Io<D>::Value nanValue) {
  for (std::int64_t i = 0; i < len; ++i) Io<D>::put(d, i, saturate<D>(roundTo<R>(load<F>(s + i) * m), nanValue));
}

// Single-precision sources into the 8-, 16- and 32-bit types: the same
// steps on whole vectors (round, clamp in floating point, where the NaN
// lanes take the low bound and are then given their own value, convert
// through int32), four vectors at a time narrowed with ordered saturating
// demotion; the tail runs the scalar form.
template <Rnd R, class DF>
hn::Vec<DF> roundVec(DF df, hn::Vec<DF> y) {
  if constexpr (R == Rnd::Zero) {
    return hn::Trunc(y);
  } else if constexpr (R == Rnd::Even) {
    return hn::Round(y);
  } else {
    const auto t = hn::Trunc(y);
    const auto up = hn::Ge(hn::Abs(hn::Sub(y, t)), hn::Set(df, 0.5f));
    return hn::IfThenElse(up, hn::Add(t, hn::CopySign(hn::Set(df, 1.0f), y)), t);
  }
}

// (At -march=x86-64-v4 GCC 12 warns that the undefined pass-through operand
// of the 512-bit intrinsics below may be used uninitialized; it is not.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Conversions of lanes already clamped to the int32 range: no overflow
// fix-up is needed (Highway's conversions add one).
template <class DI, class V>
hn::Vec<DI> cvtInRange(DI di, V c, bool nearest) {
#if HWY_TARGET == HWY_AVX2
  (void)di;
  return hn::Vec<DI>{nearest ? _mm256_cvtps_epi32(c.raw) : _mm256_cvttps_epi32(c.raw)};
#elif HWY_TARGET <= HWY_AVX3
  (void)di;
  return hn::Vec<DI>{nearest ? _mm512_cvtps_epi32(c.raw) : _mm512_cvttps_epi32(c.raw)};
#else
  return nearest ? hn::NearestInt(c) : hn::ConvertTo(di, c);
#endif
}

#if HWY_TARGET == HWY_AVX2
// Ordered saturating narrowing of two 256-bit vectors (the pack
// instructions work per 128-bit half; the permute restores the order).
template <class D>
__m256i packOrdered32(__m256i a, __m256i b) {
  const __m256i p = std::is_same_v<D, std::uint16_t> ? _mm256_packus_epi32(a, b) : _mm256_packs_epi32(a, b);
  return _mm256_permute4x64_epi64(p, 0xD8);
}
// Four vectors to bytes: both packs stay in block order, 128-bit block k
// then holding 32-bit pieces k of a, b, c, e, which one permutation
// transposes.
template <class D>
__m256i packOrdered8(__m256i a, __m256i b, __m256i c, __m256i e) {
  const __m256i ab = _mm256_packs_epi32(a, b), ce = _mm256_packs_epi32(c, e);
  const __m256i p = std::is_same_v<D, std::uint8_t> ? _mm256_packus_epi16(ab, ce) : _mm256_packs_epi16(ab, ce);
  return _mm256_permutevar8x32_epi32(p, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}
#elif HWY_TARGET <= HWY_AVX3
// The same on 512-bit vectors. Two vectors narrow to 16 bits with one pack
// and a permutation of its 64-bit pieces; four narrow to 8 bits with three
// packs left in block order, block b then holding 32-bit pieces b of a, b,
// c, d, which one permutation transposes.
template <class D>
__m512i packOrdered32(__m512i a, __m512i b) {
  const __m512i p = std::is_same_v<D, std::uint16_t> ? _mm512_packus_epi32(a, b) : _mm512_packs_epi32(a, b);
  return _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7), p);
}
template <class D>
__m512i packOrdered8(__m512i a, __m512i b, __m512i c, __m512i e) {
  const __m512i ab = _mm512_packs_epi32(a, b), ce = _mm512_packs_epi32(c, e);
  const __m512i p = std::is_same_v<D, std::uint8_t> ? _mm512_packus_epi16(ab, ce) : _mm512_packs_epi16(ab, ce);
  return _mm512_permutexvar_epi32(_mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15), p);
}
#endif

// Scale: multiply by m (a factor other than 0). NearestByMode: the caller's
// rounding field is to nearest, so the rounding conversion itself rounds
// ties to even on the clamped value (integral bounds keep it in range).
template <Rnd R, bool Scale, bool NearestByMode, class D>
void toIntVectorRun(const float* s, D* d, std::int64_t len, float m, D nanValue) {
  const hn::ScalableTag<float> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(df));
  const auto vm = hn::Set(df, m);
  const auto lo = hn::Set(df, static_cast<float>(Io<D>::lo));
  // The top bound in floating point: exact for the narrow types; for 32s the
  // largest single below 2^31, the lanes at or above 2^31 selected apart.
  const auto hi = hn::Set(df, sizeof(D) == 4 ? 2147483520.0f : static_cast<float>(Io<D>::hi));
  const auto nanF = hn::Set(df, static_cast<float>(nanValue));
  const bool nanApart = nanValue != Io<D>::lo;
  [[maybe_unused]] const bool nanZero = nanValue == 0;
  auto one = [&](std::int64_t at) HWY_ATTR {
    auto y = hn::LoadU(df, s + at);
    if constexpr (Scale) y = hn::Mul(y, vm);
    const auto r = NearestByMode ? y : roundVec<R>(df, y);
#if HWY_TARGET == HWY_AVX2
    // Clamped above only (a NaN passes): below the range, and for a NaN, the
    // conversion gives the integer indefinite -2^31, which the saturating
    // narrowing takes to the low bound.
    (void)lo;
    auto c = hn::Vec<decltype(df)>{_mm256_min_ps(hi.raw, r.raw)};
#elif HWY_TARGET <= HWY_AVX3
    // As above for the narrow types; the 32-bit destination measures faster
    // with the generic steps.
    hn::Vec<decltype(df)> c;
    if constexpr (sizeof(D) < 4) {
      c = hn::Vec<decltype(df)>{_mm512_min_ps(hi.raw, r.raw)};
    } else {
      c = hn::Min(hn::Max(r, lo), hi);
    }
#else
    auto c = hn::Min(hn::Max(r, lo), hi);  // a NaN lane takes lo
#endif
#if HWY_TARGET == HWY_AVX2
    // The unordered compare is all ones in NaN lanes and serves as the mask
    // as it is (a zero value by clearing those lanes).
    if (nanApart) {
      const __m256 u = _mm256_cmp_ps(r.raw, r.raw, _CMP_UNORD_Q);
      c = hn::Vec<decltype(df)>{nanZero ? _mm256_andnot_ps(u, c.raw) : _mm256_blendv_ps(c.raw, nanF.raw, u)};
    }
#else
    if (nanApart) c = hn::IfThenElse(hn::IsNaN(r), nanF, c);
#endif
#if HWY_TARGET <= HWY_AVX3
    auto v = sizeof(D) < 4 ? cvtInRange(di, c, NearestByMode) : NearestByMode ? hn::NearestInt(c) : hn::ConvertTo(di, c);
#else
    auto v = cvtInRange(di, c, NearestByMode);
#endif
    if constexpr (sizeof(D) == 4) {
      v = hn::IfThenElse(hn::RebindMask(di, hn::Ge(r, hn::Set(df, 2147483648.0f))), hn::Set(di, INT32_MAX), v);
    }
    return v;
  };
  std::int64_t i = 0;
#if HWY_TARGET == HWY_AVX2
  if constexpr (std::is_same_v<D, std::int32_t>) {
    // No clamp: the conversion gives the integer indefinite -2^31 for lanes
    // at or above 2^31, below -2^31 and for a NaN; the first become 2^31 - 1
    // by flipping every bit where r >= 2^31 (false for a NaN), and a NaN
    // lane then takes its value.
    const auto top = hn::Set(df, 2147483648.0f);
    const auto nanI = hn::Set(di, nanValue);
    auto conv = [&](hn::Vec<decltype(df)> y) HWY_ATTR {
      if constexpr (Scale) y = hn::Mul(y, vm);
      const auto r = NearestByMode ? y : roundVec<R>(df, y);
      auto v = hn::Xor(cvtInRange(di, r, NearestByMode), hn::BitCast(di, hn::VecFromMask(df, hn::Ge(r, top))));
      if (nanApart) v = hn::IfThenElse(hn::RebindMask(di, hn::IsNaN(r)), nanI, v);
      return v;
    };
    // Four loads ahead of the four stores.
    for (; i + 4 * n <= len; i += 4 * n) {
      const auto y0 = hn::LoadU(df, s + i), y1 = hn::LoadU(df, s + i + n);
      const auto y2 = hn::LoadU(df, s + i + 2 * n), y3 = hn::LoadU(df, s + i + 3 * n);
      hn::StoreU(conv(y0), di, d + i);
      hn::StoreU(conv(y1), di, d + i + n);
      hn::StoreU(conv(y2), di, d + i + 2 * n);
      hn::StoreU(conv(y3), di, d + i + 3 * n);
    }
    for (; i + n <= len; i += n) hn::StoreU(conv(hn::LoadU(df, s + i)), di, d + i);
  } else if constexpr (sizeof(D) == 4) {
#else
  if constexpr (sizeof(D) == 4) {
#endif
    for (; i + n <= len; i += n) hn::StoreU(one(i), di, reinterpret_cast<std::int32_t*>(d) + i);
#if HWY_TARGET == HWY_AVX2
  } else if constexpr (sizeof(D) == 2) {
    for (; i + 2 * n <= len; i += 2 * n) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), packOrdered32<D>(one(i).raw, one(i + n).raw));
    }
  } else {
    for (; i + 4 * n <= len; i += 4 * n) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                          packOrdered8<D>(one(i).raw, one(i + n).raw, one(i + 2 * n).raw, one(i + 3 * n).raw));
    }
#elif HWY_TARGET <= HWY_AVX3
  } else if constexpr (sizeof(D) == 2) {
    for (; i + 2 * n <= len; i += 2 * n) {
      _mm512_storeu_si512(d + i, packOrdered32<D>(one(i).raw, one(i + n).raw));
    }
  } else {
    for (; i + 4 * n <= len; i += 4 * n) {
      _mm512_storeu_si512(d + i, packOrdered8<D>(one(i).raw, one(i + n).raw, one(i + 2 * n).raw, one(i + 3 * n).raw));
    }
#endif
  }
  toIntScalar<R, float, D>(s + i, d + i, len - i, m, nanValue);
}

#pragma GCC diagnostic pop

template <Rnd R, class D>
void toIntVector(const float* s, D* d, std::int64_t len, float m, D nanValue) {
  const bool nearest = R == Rnd::Even && (ps_get_ssx() & kMxcsrRounding) == 0;
  if (m == 1.0f) {
    nearest ? toIntVectorRun<R, false, true, D>(s, d, len, m, nanValue) : toIntVectorRun<R, false, false, D>(s, d, len, m, nanValue);
  } else {
    nearest ? toIntVectorRun<R, true, true, D>(s, d, len, m, nanValue) : toIntVectorRun<R, true, false, D>(s, d, len, m, nanValue);
  }
}

template <Rnd R, class F, class D>
void toIntKernel(const F* s, typename Io<D>::Ptr d, std::int64_t len, F m, typename Io<D>::Value nanValue) {
  if constexpr (std::is_same_v<F, float> && std::is_integral_v<D> && sizeof(D) <= 4) {
    toIntVector<R, D>(s, d, len, m, static_cast<D>(nanValue));
  } else {
    toIntScalar<R, F, D>(s, d, len, m, nanValue);
  }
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
