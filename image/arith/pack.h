// Helpers for packing converted lanes: float lanes to int32 lanes without the
// general conversion's out-of-range fix-up and a float clamp with a fixed
// NaN rule, for rows that then narrow four vectors at once to bytes in lane
// order (simd::storeBytes4). The static Highway target has no ordered
// four-vector demotion, so these are the raw AVX2 and AVX-512 uses, wrapped
// here. With AVX-512 the per-vector demotion (a narrowing move and a 16-byte
// store per 16 lanes) and the general conversions with their out-of-range
// fix-ups ran about 1.7 times the time of these forms (8u division, 32f to
// 8u).
#ifndef OVK_IMAGE_ARITH_PACK_H
#define OVK_IMAGE_ARITH_PACK_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "core/simd/narrow.h"

#if HWY_TARGET <= HWY_AVX2
#include <immintrin.h>
#endif

namespace ovk::image::pack {

namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET <= HWY_AVX2
constexpr bool kPack4 = true;

// Float lanes to int32 lanes truncated, without the out-of-range fix-up of
// the general conversion: a NaN or a lane beyond the int32 range gives the
// most negative int32.
template <class DI>
inline auto toInt32InRange(DI, hn::Vec256<float> v) {
  return hn::Vec256<std::int32_t>{_mm256_cvttps_epi32(v.raw)};
}

// Float lanes inside the int32 range to the nearest int32 in the caller's
// rounding mode (no out-of-range fix-up).
template <class DI>
inline auto nearestInRange(DI, hn::Vec256<float> v) {
  return hn::Vec256<std::int32_t>{_mm256_cvtps_epi32(v.raw)};
}

// Clamps float lanes to [lo, hi] with a NaN lane giving hi (kNanHigh) or lo:
// the processor's min and max return their second operand when either is a
// NaN, so the first bound applied decides.
template <bool kNanHigh>
inline hn::Vec256<float> clampNan(hn::Vec256<float> v, hn::Vec256<float> lo, hn::Vec256<float> hi) {
  if constexpr (kNanHigh)
    return hn::Vec256<float>{_mm256_max_ps(_mm256_min_ps(v.raw, hi.raw), lo.raw)};
  else
    return hn::Vec256<float>{_mm256_min_ps(_mm256_max_ps(v.raw, lo.raw), hi.raw)};
}

// The upper bound only, for lanes that then narrow with saturation: the
// truncating conversion gives the most negative int32 for every lane below
// the int32 range and for a NaN, which the saturating packs take to the
// destination's minimum, so the lower bound comes from the narrowing. A NaN
// lane gives hi (kNanHigh) or stays a NaN and so gives the minimum: the
// processor's min returns its second operand when either is a NaN. (lo is
// for the targets without those packs.)
template <bool kNanHigh>
inline hn::Vec256<float> clampForPack(hn::Vec256<float> v, hn::Vec256<float>, hn::Vec256<float> hi) {
  return hn::Vec256<float>{kNanHigh ? _mm256_min_ps(v.raw, hi.raw) : _mm256_min_ps(hi.raw, v.raw)};
}

// Float lanes to int32 lanes rounded to nearest, ties to even, whatever the
// caller's rounding mode; the most negative int32 for a NaN or a lane beyond
// the int32 range.
template <class DI>
inline auto nearestEven(DI di, hn::Vec256<float> v) {
  return toInt32InRange(di, hn::Round(v));
}

// Two vectors of int32 lanes to 2N uint16 at p (any address) in lane order,
// saturated: the block-wise unsigned pack, then the quadword order restored.
inline void storeU16x2(hn::Vec256<std::int32_t> a, hn::Vec256<std::int32_t> b, void* p) {
  _mm256_storeu_si256(static_cast<__m256i*>(p), _mm256_permute4x64_epi64(_mm256_packus_epi32(a.raw, b.raw), 0xD8));
}

#if HWY_TARGET <= HWY_AVX3
// The same three forms for 16 lanes (the all-lanes zero-masking forms: the
// plain intrinsics merge into an undefined vector, which GCC reports as
// maybe uninitialized; the mask of all lanes compiles to the plain
// instructions).
template <class DI>
inline auto toInt32InRange(DI, hn::Vec512<float> v) {
  return hn::Vec512<std::int32_t>{_mm512_maskz_cvttps_epi32(0xFFFF, v.raw)};
}

template <class DI>
inline auto nearestInRange(DI, hn::Vec512<float> v) {
  return hn::Vec512<std::int32_t>{_mm512_maskz_cvtps_epi32(0xFFFF, v.raw)};
}

template <bool kNanHigh>
inline hn::Vec512<float> clampNan(hn::Vec512<float> v, hn::Vec512<float> lo, hn::Vec512<float> hi) {
  if constexpr (kNanHigh)
    return hn::Vec512<float>{_mm512_max_ps(_mm512_min_ps(v.raw, hi.raw), lo.raw)};
  else
    return hn::Vec512<float>{_mm512_min_ps(_mm512_max_ps(v.raw, lo.raw), hi.raw)};
}

template <bool kNanHigh>
inline hn::Vec512<float> clampForPack(hn::Vec512<float> v, hn::Vec512<float>, hn::Vec512<float> hi) {
  return hn::Vec512<float>{kNanHigh ? _mm512_min_ps(v.raw, hi.raw) : _mm512_min_ps(hi.raw, v.raw)};
}

// One conversion with the rounding embedded in the instruction (the caller's
// MXCSR neither read nor changed).
template <class DI>
inline auto nearestEven(DI, hn::Vec512<float> v) {
  return hn::Vec512<std::int32_t>{_mm512_maskz_cvt_roundps_epi32(0xFFFF, v.raw, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC)};
}

inline void storeU16x2(hn::Vec512<std::int32_t> a, hn::Vec512<std::int32_t> b, void* p) {
  const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
  _mm512_storeu_si512(p, _mm512_maskz_permutexvar_epi64(0xFF, order, _mm512_packus_epi32(a.raw, b.raw)));
}
#endif
#else
constexpr bool kPack4 = false;

template <class VI>
inline void storeU16x2(VI a, VI b, void* p) {
  const hn::DFromV<VI> di;
  const hn::Rebind<std::uint16_t, decltype(di)> du;
  auto* q = static_cast<std::uint16_t*>(p);
  hn::StoreU(hn::DemoteTo(du, a), du, q);
  hn::StoreU(hn::DemoteTo(du, b), du, q + hn::Lanes(di));
}

template <bool kNanHigh, class VF>
inline VF clampNan(VF v, VF lo, VF hi) {
  const auto c = hn::Min(hn::Max(v, lo), hi);
  return hn::IfThenElse(hn::IsNaN(v), kNanHigh ? hi : lo, c);
}

template <class DI, class VF>
inline auto toInt32InRange(DI di, VF v) {
  return hn::ConvertTo(di, v);
}

template <class DI, class VF>
inline auto nearestInRange(DI, VF v) {
  return hn::NearestInt(v);
}

template <bool kNanHigh, class VF>
inline VF clampForPack(VF v, VF lo, VF hi) {
  return clampNan<kNanHigh>(v, lo, hi);
}

template <class DI, class VF>
inline auto nearestEven(DI di, VF v) {
  return hn::ConvertTo(di, hn::Round(v));
}
#endif

}  // namespace ovk::image::pack

#endif  // OVK_IMAGE_ARITH_PACK_H
