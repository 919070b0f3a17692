// Helpers for packing converted lanes. Saturating narrowing of four vectors of 32-bit lanes into one vector of
// bytes, in lane order. The processor's pack instructions work within
// 128-bit halves, so the packed doublewords are put back in order by one
// permutation; the static Highway target has no ordered two-vector demotion,
// so this is the one raw AVX2 use, wrapped here.
#ifndef OVK_IMAGE_ARITH_PACK_H
#define OVK_IMAGE_ARITH_PACK_H

#include <cstdint>

#include <hwy/highway.h>

#if HWY_TARGET == HWY_AVX2
#include <immintrin.h>
#endif

namespace ovk::image::pack {

namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET == HWY_AVX2
constexpr bool kPack4 = true;

// Stores 32 bytes: v0..v3 (eight int32 lanes each) saturated to uint8_t
// (kSigned false) or int8_t (kSigned true).
template <bool kSigned, class V>
inline void store4(V v0, V v1, V v2, V v3, void* dst) {
  const __m256i a = _mm256_packs_epi32(v0.raw, v1.raw), b = _mm256_packs_epi32(v2.raw, v3.raw);
  const __m256i c = kSigned ? _mm256_packs_epi16(a, b) : _mm256_packus_epi16(a, b);
  const __m256i o = _mm256_permutevar8x32_epi32(c, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
  _mm256_storeu_si256(static_cast<__m256i*>(dst), o);
}

// Float lanes holding integers inside the int32 range to int32 lanes, without
// the out-of-range fix-up of the general conversion.
template <class DI, class VF>
inline auto toInt32InRange(DI, VF v) {
  return hn::Vec256<std::int32_t>{_mm256_cvttps_epi32(v.raw)};
}

// Float lanes inside the int32 range to the nearest int32 in the caller's
// rounding mode (no out-of-range fix-up).
template <class DI, class VF>
inline auto nearestInRange(DI, VF v) {
  return hn::Vec256<std::int32_t>{_mm256_cvtps_epi32(v.raw)};
}

// Clamps float lanes to [lo, hi] with a NaN lane giving hi (kNanHigh) or lo:
// the processor's min and max return their second operand when either is a
// NaN, so the first bound applied decides.
template <bool kNanHigh, class VF>
inline VF clampNan(VF v, VF lo, VF hi) {
  if constexpr (kNanHigh)
    return VF{_mm256_max_ps(_mm256_min_ps(v.raw, hi.raw), lo.raw)};
  else
    return VF{_mm256_min_ps(_mm256_max_ps(v.raw, lo.raw), hi.raw)};
}
#else
constexpr bool kPack4 = false;

template <bool kNanHigh, class VF>
inline VF clampNan(VF v, VF lo, VF hi) {
  const auto c = hn::Min(hn::Max(v, lo), hi);
  return hn::IfThenElse(hn::IsNaN(v), kNanHigh ? hi : lo, c);
}

template <bool kSigned, class V>
inline void store4(V, V, V, V, void*) {}

template <class DI, class VF>
inline auto toInt32InRange(DI di, VF v) {
  return hn::ConvertTo(di, v);
}

template <class DI, class VF>
inline auto nearestInRange(DI, VF v) {
  return hn::NearestInt(v);
}
#endif

}  // namespace ovk::image::pack

#endif  // OVK_IMAGE_ARITH_PACK_H
