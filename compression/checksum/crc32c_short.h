// The CRC-32C carry-less kernel's short path and what it shares with the
// long one, inline so that the entry reaches short inputs without a call.
#ifndef OVK_COMPRESSION_CHECKSUM_CRC32C_SHORT_H
#define OVK_COMPRESSION_CHECKSUM_CRC32C_SHORT_H

#include <immintrin.h>

#include <cstdint>

#include "compression/frame/bytes.h"

namespace ovk::c32c {

// Carry-less multiplication by x^n modulo the polynomial (with its x^32
// term), bit-reversed over 33 bits, moves a reflected register forward.
struct KPair {
  std::uint64_t k1, k2;
};
struct KTable {
  KPair e[129];  // entry n for three streams of n 8-byte words (n = 1 .. 128)
};
// One walk through the powers of x, taking the constants on the way.
constexpr KTable makeKTable() {
  KTable t{};
  std::uint64_t r = 1;
  for (unsigned e = 0; e <= 128 * 128 - 32; ++e) {
    if (e >= 32 && (e + 32) % 64 == 0) {
      const unsigned m = (e + 32) / 64;  // e = 64m - 32
      std::uint64_t refl = 0;
      for (int b = 0; b < 32; ++b)
        if (r & (1ull << b)) refl |= 1ull << (32 - b);
      if (m <= 128) t.e[m].k2 = refl;
      if (m % 2 == 0) t.e[m / 2].k1 = refl;  // 128(m/2) - 32
    }
    r <<= 1;
    if (r & 0x100000000ull) r ^= 0x11EDC6F41ull;
  }
  return t;
}
inline constexpr KTable K_table = makeKTable();
static_assert(K_table.e[1].k1 == 0x14CD00BD6ull && K_table.e[1].k2 == 0x105EC76F0ull);
static_assert(K_table.e[2].k1 == 0xBA4FC28Eull && K_table.e[2].k2 == 0x14CD00BD6ull);
static_assert(K_table.e[128].k1 == 0x1A0F717C4ull && K_table.e[128].k2 == 0x170076FAull);

using dc::load16;
using dc::load32;
using dc::load64;

// The CRC32 instruction on 8, 4, 2 and 1 bytes. The 8-byte form keeps the
// register in 64 bits (the instruction reads its low half and clears the
// high one), so that a chain of steps needs no zero extension between them.
inline std::uint64_t step8(std::uint64_t r, std::uint64_t w) { return _mm_crc32_u64(r, w); }
inline std::uint32_t step4(std::uint32_t r, const std::uint8_t* p) { return _mm_crc32_u32(r, load32(p)); }
inline std::uint32_t step2(std::uint32_t r, const std::uint8_t* p) { return _mm_crc32_u16(r, load16(p)); }
inline std::uint32_t step1(std::uint32_t r, const std::uint8_t* p) { return _mm_crc32_u8(r, *p); }

// Below this length the carry-less kernel takes the short path.
constexpr std::uint64_t kPlcShort = 96;

// Lengths below kPlcShort, unaligned. The odd bytes go first; from five words
// on, the register itself is moved past all the words by one carry-less
// product, two streams from 0 cover the words but the last, the first of
// them moved past the second by another product, and the last word absorbs
// both products. The register's path through the call is then one product
// and one CRC step whatever the length; the streams' steps do not wait on it.
// Whole words skip the three byte tests with one, and up to four words
// take one jump into straight-line steps: at these lengths the call is
// mostly its branches.
inline std::uint32_t plcShort(const std::uint8_t* p, std::uint64_t n, std::uint32_t r) {
  if (n & 7) {
    if (n & 1) r = step1(r, p), p += 1;
    if (n & 2) r = step2(r, p), p += 2;
    if (n & 4) r = step4(r, p), p += 4;
  }
  const std::uint64_t q = n >> 3;
  if (q < 5) {
    std::uint64_t x = r;
    switch (q) {
      case 4: x = step8(x, load64(p)), p += 8; [[fallthrough]];
      case 3: x = step8(x, load64(p)), p += 8; [[fallthrough]];
      case 2: x = step8(x, load64(p)), p += 8; [[fallthrough]];
      case 1: x = step8(x, load64(p)); [[fallthrough]];
      default: break;
    }
    return static_cast<std::uint32_t>(x);
  }
  const std::uint64_t h = (q - 1) / 2;  // words of the first stream
  std::uint64_t b = 0, c = 0;
  const std::uint8_t* s = p + 8 * h;  // the second stream, h or h + 1 words
  for (std::uint64_t i = 0; i < h; ++i) {
    b = step8(b, load64(p + 8 * i));
    c = step8(c, load64(s + 8 * i));
  }
  if ((q - 1) & 1) c = step8(c, load64(s + 8 * h));
  const __m128i k =
      _mm_set_epi64x(static_cast<long long>(K_table.e[q - h].k2), static_cast<long long>(K_table.e[q].k2));
  const __m128i x = _mm_clmulepi64_si128(_mm_cvtsi32_si128(static_cast<int>(r)), k, 0x00);
  const __m128i y = _mm_clmulepi64_si128(_mm_cvtsi32_si128(static_cast<int>(b)), k, 0x10);
  const std::uint64_t t = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_xor_si128(x, y))) ^
                          load64(p + 8 * (q - 1));
  return static_cast<std::uint32_t>(step8(c, t));
}

}  // namespace ovk::c32c

#endif  // OVK_COMPRESSION_CHECKSUM_CRC32C_SHORT_H
