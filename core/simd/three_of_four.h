// Stores of four-element pixels that write elements 0-2 of every pixel and
// neither read nor write the fourth, so a concurrent writer of that channel
// keeps its value and a last pixel whose fourth element starts an
// inaccessible page is safe. One entry over the lane sizes: a masked store
// with AVX-512; with AVX2 a store pair a pixel: 2+1 bytes for bytes, 4+2
// for 16-bit lanes, 8+4 for 32-bit lanes. AVX2 has no byte or 16-bit mask
// (MASKMOVDQU has, but it streams past the cache and measures two to three
// times slower), Highway's blended store goes element by element there, and
// its 32-bit masked stores (VMASKMOVPS/VPMASKMOVD) measure 1.3 to 2.4 times
// slower than the pair (most where a store crosses a cache line).
#ifndef OVK_CORE_SIMD_THREE_OF_FOUR_H
#define OVK_CORE_SIMD_THREE_OF_FOUR_H

#include <immintrin.h>

#include <cstdint>

#include <hwy/highway.h>

#include "signal/frame/unaligned.h"

namespace ovk::simd {

namespace hnt = hwy::HWY_NAMESPACE;

// Each store prefetches the destination 2 KiB ahead: a read-modify-write
// brought the lines in early by its load, a store alone asks for its line
// only when it retires (10-25% slower on rows not in cache). A prefetch reads
// nothing architecturally and never faults; the address goes through an
// integer so that no pointer is formed past a caller's (or a local) array.
inline void prefetchStoreAhead(const void* p) {
  _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) + 2048), _MM_HINT_T0);
}

// Lanes 0-2 of every four, by a masked store (32-bit lanes with AVX2, any
// lane with AVX-512): it may start at any byte and writes nothing in a
// masked-off lane.
template <class D, class T>
inline void blendThreeOfFour(D d, hnt::Vec<D> v, T* p) {
  const hnt::RebindToSigned<D> di;
  const auto three = hnt::RebindMask(d, hnt::Ne(hnt::And(hnt::Iota(di, 0), hnt::Set(di, 3)), hnt::Set(di, 3)));
  hnt::BlendedStore(v, three, d, p);
}

// Lanes 0-2 of every four of v to p (p at any byte address; the lane index
// of v and the element index of the row agree mod 4). For bytes with AVX2
// two forms differ only in speed: kFromLanes takes the pairs of the low
// 128-bit block straight from the register (VPEXTRW and VPEXTRB to memory)
// and those of a 256-bit vector's high block through general registers (two
// 64-bit moves, split by shifts): the two kinds of store take their data by
// different paths, and half of each stores 1.5 times as many pixels a cycle
// as either alone. It is the faster where little else competes for the
// vector ports (conversions of a few multiply-adds a pixel); the other
// spills the vector once and splits 64-bit reloads with shifts, 12-17%
// faster where the vector ports are busy with the arithmetic.
template <bool kFromLanes = false, class D, class T>
inline void storeThreeOfFour(D d, hnt::Vec<D> v, T* p) {
  // Whole pixels only: the lanes of d, not of its register, are stored.
  constexpr int kLanes = static_cast<int>(hnt::MaxLanes(D()));
  static_assert(kLanes % 4 == 0, "whole four-element pixels");
  prefetchStoreAhead(p);
#if HWY_TARGET <= HWY_AVX3
  blendThreeOfFour(d, v, p);
#else
  auto* q = reinterpret_cast<std::uint8_t*>(p);
  if constexpr (sizeof(T) == 4) {
    // Each 128-bit block (one pixel): its low 64 bits, then lane 2.
    const auto w = hnt::BitCast(hnt::RebindToSigned<D>(), v).raw;
    auto pixel = [](std::uint8_t* r, __m128i x) {
      _mm_storeu_si64(r, x);
      _mm_storeu_si32(r + 8, _mm_unpackhi_epi64(x, x));
    };
    if constexpr (sizeof(w) == 32) {
      pixel(q, _mm256_castsi256_si128(w));
      if constexpr (kLanes == 8) pixel(q + 16, _mm256_extracti128_si256(w, 1));
    } else {
      pixel(q, w);
    }
  } else if constexpr (sizeof(T) == 1 && kFromLanes && kLanes >= 16) {
    // Four pixels of x to r, from the register.
    const auto quarter = [](std::uint8_t* r, __m128i x) {
      ovk::store<std::uint16_t>(r, static_cast<std::uint16_t>(_mm_extract_epi16(x, 0)));
      r[2] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 2));
      ovk::store<std::uint16_t>(r + 4, static_cast<std::uint16_t>(_mm_extract_epi16(x, 2)));
      r[6] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 6));
      ovk::store<std::uint16_t>(r + 8, static_cast<std::uint16_t>(_mm_extract_epi16(x, 4)));
      r[10] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 10));
      ovk::store<std::uint16_t>(r + 12, static_cast<std::uint16_t>(_mm_extract_epi16(x, 6)));
      r[14] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 14));
    };
    static_assert(kLanes == 16 || kLanes == 32, "one or two 128-bit blocks");
    if constexpr (kLanes == 32) {
      quarter(q, _mm256_castsi256_si128(v.raw));
      // Four pixels through general registers, two a 64-bit move.
      const __m128i hi = _mm256_extracti128_si256(v.raw, 1);
      const std::uint64_t x[2] = {static_cast<std::uint64_t>(_mm_cvtsi128_si64(hi)),
                                  static_cast<std::uint64_t>(_mm_extract_epi64(hi, 1))};
      for (int o = 0; o < 2; ++o) {
        std::uint8_t* r = q + 16 + 8 * o;
        ovk::store<std::uint16_t>(r, static_cast<std::uint16_t>(x[o]));
        r[2] = static_cast<std::uint8_t>(x[o] >> 16);
        ovk::store<std::uint16_t>(r + 4, static_cast<std::uint16_t>(x[o] >> 32));
        r[6] = static_cast<std::uint8_t>(x[o] >> 48);
      }
    } else {
      quarter(q, v.raw);
    }
  } else {
    alignas(64) T b[kLanes];
    hnt::Store(v, d, b);
    if constexpr (sizeof(T) == 1 && kLanes % 8 == 0) {
      for (int o = 0; o < kLanes; o += 8) {
        const std::uint64_t x = ovk::load<std::uint64_t>(b + o);
        ovk::store<std::uint16_t>(q + o, static_cast<std::uint16_t>(x));
        q[o + 2] = static_cast<std::uint8_t>(x >> 16);
        ovk::store<std::uint16_t>(q + o + 4, static_cast<std::uint16_t>(x >> 32));
        q[o + 6] = static_cast<std::uint8_t>(x >> 48);
      }
    } else {
      for (int o = 0; o < kLanes; o += 4) {
        if constexpr (sizeof(T) == 1) {
          const std::uint32_t x = ovk::load<std::uint32_t>(b + o);
          ovk::store<std::uint16_t>(q + o, static_cast<std::uint16_t>(x));
          q[o + 2] = static_cast<std::uint8_t>(x >> 16);
        } else {
          const std::uint64_t x = ovk::load<std::uint64_t>(b + o);
          ovk::store<std::uint32_t>(q + 2 * o, static_cast<std::uint32_t>(x));
          ovk::store<std::uint16_t>(q + 2 * o + 4, static_cast<std::uint16_t>(x >> 32));
        }
      }
    }
  }
#endif
}

}  // namespace ovk::simd

#endif  // OVK_CORE_SIMD_THREE_OF_FOUR_H
