// Saturating narrowing of int32 lanes to uint8 lanes that holds over the
// whole int32 range at every vector width, and the ordered narrowing of four
// vectors of int32 lanes, or two of int16 lanes, to bytes.
//
// The installed Highway's DemoteTo from 8 or 16 int32 lanes to uint8 packs to
// unsigned 16 bits, clears bit 15 and packs to bytes, so 32768 ... 33022 come
// out as 0 ... 254 instead of 255. The signed pack to 16 bits saturates in
// order and the byte pack of int16 lanes is exact at every width, so the two
// demotions in a row give the saturated byte for every input, in the same
// number of instructions (one fewer at 256 bits).
#ifndef OVK_CORE_SIMD_NARROW_H
#define OVK_CORE_SIMD_NARROW_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#if HWY_TARGET <= HWY_AVX2
#include <immintrin.h>
#endif

namespace ovk::simd {

namespace hn = hwy::HWY_NAMESPACE;

// hn::DemoteTo with int32 to uint8 taken in two steps; every other pair of
// lane types forwards unchanged.
template <class DN, class V>
HWY_INLINE hn::Vec<DN> DemoteTo(DN dn, V v) {
  if constexpr (std::is_same_v<hn::TFromD<DN>, std::uint8_t> && std::is_same_v<hn::TFromV<V>, std::int32_t>) {
    return hn::DemoteTo(dn, hn::DemoteTo(hn::Rebind<std::int16_t, DN>(), v));
  } else {
    return hn::DemoteTo(dn, v);
  }
}

// Four vectors of int32 lanes to 4N bytes at p (any address) in lane order,
// saturated to uint8 (kSigned false) or int8 (kSigned true). The pack
// instructions work within 128-bit blocks: the signed pack to 16 bits
// saturates in order, the pack to bytes saturates, and one dword
// permutation restores the order the block-wise packs mix (dword j of block
// b then holds the four bytes of block j of vector a, b, c or d). kStream:
// one streaming store, p aligned to the 4N bytes.
#if HWY_TARGET <= HWY_AVX2
template <bool kSigned, bool kStream = false>
HWY_INLINE void storeBytes4(hn::Vec256<std::int32_t> a, hn::Vec256<std::int32_t> b, hn::Vec256<std::int32_t> c,
                            hn::Vec256<std::int32_t> d, void* p) {
  const __m256i ab = _mm256_packs_epi32(a.raw, b.raw), cd = _mm256_packs_epi32(c.raw, d.raw);
  const __m256i bytes = kSigned ? _mm256_packs_epi16(ab, cd) : _mm256_packus_epi16(ab, cd);
  const __m256i v = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
  if constexpr (kStream)
    _mm256_stream_si256(static_cast<__m256i*>(p), v);
  else
    _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}
// Two vectors of int16 lanes to 2N bytes at p (any address) in lane order,
// saturated to uint8 (kSigned false) or int8: the block-wise pack, then the
// quadword order restored.
template <bool kSigned>
HWY_INLINE void storeBytes2(hn::Vec256<std::int16_t> a, hn::Vec256<std::int16_t> b, void* p) {
  const __m256i bytes = kSigned ? _mm256_packs_epi16(a.raw, b.raw) : _mm256_packus_epi16(a.raw, b.raw);
  _mm256_storeu_si256(static_cast<__m256i*>(p), _mm256_permute4x64_epi64(bytes, 0xD8));
}
#if HWY_TARGET <= HWY_AVX3
// (The all-lanes zero-masking permutation: the plain intrinsic merges into an
// undefined vector, which GCC reports as maybe uninitialized; the mask of all
// lanes compiles to the plain instruction.)
template <bool kSigned, bool kStream = false>
HWY_INLINE void storeBytes4(hn::Vec512<std::int32_t> a, hn::Vec512<std::int32_t> b, hn::Vec512<std::int32_t> c,
                            hn::Vec512<std::int32_t> d, void* p) {
  const __m512i ab = _mm512_packs_epi32(a.raw, b.raw), cd = _mm512_packs_epi32(c.raw, d.raw);
  const __m512i bytes = kSigned ? _mm512_packs_epi16(ab, cd) : _mm512_packus_epi16(ab, cd);
  const __m512i order = _mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
  const __m512i v = _mm512_maskz_permutexvar_epi32(0xFFFF, order, bytes);
  if constexpr (kStream)
    _mm512_stream_si512(static_cast<__m512i*>(p), v);
  else
    _mm512_storeu_si512(p, v);
}

template <bool kSigned>
HWY_INLINE void storeBytes2(hn::Vec512<std::int16_t> a, hn::Vec512<std::int16_t> b, void* p) {
  const __m512i bytes = kSigned ? _mm512_packs_epi16(a.raw, b.raw) : _mm512_packus_epi16(a.raw, b.raw);
  const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
  _mm512_storeu_si512(p, _mm512_maskz_permutexvar_epi64(0xFF, order, bytes));
}
#endif
#else
template <bool kSigned, bool kStream = false, class V>
HWY_INLINE void storeBytes4(V a, V b, V c, V d, void* p) {
  const hn::DFromV<V> di;
  const hn::Rebind<std::conditional_t<kSigned, std::int8_t, std::uint8_t>, decltype(di)> d8;
  auto* q = static_cast<hn::TFromD<decltype(d8)>*>(p);
  const std::size_t n = hn::Lanes(di);
  hn::StoreU(simd::DemoteTo(d8, a), d8, q);
  hn::StoreU(simd::DemoteTo(d8, b), d8, q + n);
  hn::StoreU(simd::DemoteTo(d8, c), d8, q + 2 * n);
  hn::StoreU(simd::DemoteTo(d8, d), d8, q + 3 * n);
}

template <bool kSigned, class V>
HWY_INLINE void storeBytes2(V a, V b, void* p) {
  const hn::DFromV<V> dw;
  const hn::Rebind<std::conditional_t<kSigned, std::int8_t, std::uint8_t>, decltype(dw)> d8;
  auto* q = static_cast<hn::TFromD<decltype(d8)>*>(p);
  hn::StoreU(hn::DemoteTo(d8, a), d8, q);
  hn::StoreU(hn::DemoteTo(d8, b), d8, q + hn::Lanes(dw));
}
#endif

}  // namespace ovk::simd

#endif
