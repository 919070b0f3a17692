// Stores of four-element pixels that write channels 0-2 only: the fourth
// element of every destination pixel is neither read nor written, so a
// concurrent writer of that channel keeps its value and a last pixel whose
// fourth element starts an inaccessible page is safe.
//
// Each store also prefetches the destination 2 KiB ahead. A read-modify-write
// loads the destination early and so brings its lines in; a store alone asks
// for its line only when it retires, which measures 10-25% slower on rows
// that are not in cache. A prefetch reads nothing architecturally and never
// faults, past the row's end included.
#ifndef OVK_COLOR_FRAME_STORES_H
#define OVK_COLOR_FRAME_STORES_H

#include <immintrin.h>

#include <cstdint>

#include <hwy/highway.h>

#include "signal/frame/unaligned.h"

namespace ovk::color {

namespace hns = hwy::HWY_NAMESPACE;

inline void prefetchAhead(const void* p) { _mm_prefetch(static_cast<const char*>(p) + 2048, _MM_HINT_T0); }

// Lanes 0-2 of every four of v to p. 32-bit lanes go by a masked store
// (VMASKMOVPS/VPMASKMOVD, or a mask register with AVX-512), which may start
// at any byte and writes nothing in a masked-off lane; bytes and 16-bit lanes
// need AVX-512 (Highway's other forms go element by element).
template <class D, class T>
inline void storeThreeOfFour(D d, hns::Vec<D> v, T* p) {
  prefetchAhead(p);
  const hns::RebindToSigned<D> di;
  const auto three = hns::RebindMask(d, hns::Ne(hns::And(hns::Iota(di, 0), hns::Set(di, 3)), hns::Set(di, 3)));
  hns::BlendedStore(v, three, d, p);
}

// Bytes of four-byte pixels: a byte-masked store with AVX-512. AVX2 has no
// byte mask (MASKMOVDQU has, but it streams past the cache and measures two
// to three times slower) and every four bytes hold a fourth element, so each
// pixel goes as a 16-bit and an 8-bit store. Two forms, which differ only in
// speed: kFromLanes takes each pair straight from the register (VPEXTRW and
// VPEXTRB to memory), 12-14% faster where little else competes for the vector
// ports (conversions whose arithmetic is a few multiply-adds a pixel); the
// other spills the vector once and splits 64-bit reloads with shifts, 12-17%
// faster where the vector ports are busy with the arithmetic.
template <bool kFromLanes = false, class D>
inline void storeThreeOfFour8u(D d, hns::Vec<D> v, std::uint8_t* p) {
#if HWY_TARGET <= HWY_AVX3
  storeThreeOfFour(d, v, p);
#else
  prefetchAhead(p);
  constexpr int kBytes = static_cast<int>(sizeof(v.raw));
  if constexpr (kFromLanes && kBytes >= 16) {
    // Four pixels of x to q.
    const auto quarter = [](std::uint8_t* q, __m128i x) {
      ovk::store<std::uint16_t>(q, static_cast<std::uint16_t>(_mm_extract_epi16(x, 0)));
      q[2] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 2));
      ovk::store<std::uint16_t>(q + 4, static_cast<std::uint16_t>(_mm_extract_epi16(x, 2)));
      q[6] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 6));
      ovk::store<std::uint16_t>(q + 8, static_cast<std::uint16_t>(_mm_extract_epi16(x, 4)));
      q[10] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 10));
      ovk::store<std::uint16_t>(q + 12, static_cast<std::uint16_t>(_mm_extract_epi16(x, 6)));
      q[14] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 14));
    };
    if constexpr (kBytes == 32) {
      quarter(p, _mm256_castsi256_si128(v.raw));
      quarter(p + 16, _mm256_extracti128_si256(v.raw, 1));
    } else {
      quarter(p, v.raw);
    }
  } else {
    static_assert(kBytes % 8 == 0, "whole pairs of pixels");
    alignas(32) std::uint8_t b[kBytes];
    hns::Store(v, d, b);
    for (int o = 0; o < kBytes; o += 8) {
      const std::uint64_t x = ovk::load<std::uint64_t>(b + o);
      ovk::store<std::uint16_t>(p + o, static_cast<std::uint16_t>(x));
      p[o + 2] = static_cast<std::uint8_t>(x >> 16);
      ovk::store<std::uint16_t>(p + o + 4, static_cast<std::uint16_t>(x >> 32));
      p[o + 6] = static_cast<std::uint8_t>(x >> 48);
    }
  }
#endif
}

}  // namespace ovk::color

#endif  // OVK_COLOR_FRAME_STORES_H
