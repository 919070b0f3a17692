// Tables of the gzip CRC-32 (reflected polynomial 0xEDB88320), computed at
// compile time: the byte table and the slicing-by-8 set built from it.
#ifndef OVK_COMPRESSION_CHECKSUM_CRC32_TABLES_H
#define OVK_COMPRESSION_CHECKSUM_CRC32_TABLES_H

#include <cstdint>

namespace ovk {

constexpr std::uint32_t kCrc32Poly = 0xEDB88320u;

struct Crc32Slices {
  std::uint32_t t[8][256];
};

constexpr Crc32Slices makeCrc32Slices() {
  Crc32Slices s{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i;
    for (int k = 0; k < 8; ++k) r = (r >> 1) ^ ((r & 1u) ? kCrc32Poly : 0u);
    s.t[0][i] = r;
  }
  // Tk[i] is the register after k further zero bytes: one word of eight bytes
  // then costs eight independent lookups.
  for (int k = 1; k < 8; ++k) {
    for (int i = 0; i < 256; ++i) {
      const std::uint32_t prev = s.t[k - 1][i];
      s.t[k][i] = (prev >> 8) ^ s.t[0][prev & 0xFFu];
    }
  }
  return s;
}

inline constexpr Crc32Slices kCrc32Slices = makeCrc32Slices();

// The slicing set T0..T7 by the names the kernels use.
inline constexpr const std::uint32_t (&crc_table_il8_o32)[256] = kCrc32Slices.t[0];
inline constexpr const std::uint32_t (&crc_table_il8_o40)[256] = kCrc32Slices.t[1];
inline constexpr const std::uint32_t (&crc_table_il8_o48)[256] = kCrc32Slices.t[2];
inline constexpr const std::uint32_t (&crc_table_il8_o56)[256] = kCrc32Slices.t[3];
inline constexpr const std::uint32_t (&crc_table_il8_o64)[256] = kCrc32Slices.t[4];
inline constexpr const std::uint32_t (&crc_table_il8_o72)[256] = kCrc32Slices.t[5];
inline constexpr const std::uint32_t (&crc_table_il8_o80)[256] = kCrc32Slices.t[6];
inline constexpr const std::uint32_t (&crc_table_il8_o88)[256] = kCrc32Slices.t[7];
// The byte table of the folding kernel (same values as T0).
inline constexpr const std::uint32_t (&zlib_crc_tab)[256] = kCrc32Slices.t[0];

static_assert(kCrc32Slices.t[0][1] == 0x77073096u);

inline std::uint32_t crc32Byte(std::uint32_t r, std::uint8_t b) {
  return (r >> 8) ^ zlib_crc_tab[(r ^ b) & 0xFFu];
}

// The CRC-32 and CRC-32C polynomials in normal form, x^32 term included.
constexpr std::uint64_t kCrc32FoldPoly = 0x104C11DB7ull;
constexpr std::uint64_t kCrc32cFoldPoly = 0x11EDC6F41ull;

// x^n modulo a reflected CRC's polynomial in the bit-reflected form of the
// carry-less folding kernels (33 bits, shifted left by one so that the
// reflected product lands on the right bit). Folding a 16-byte lane forward
// by d bytes uses x^(8d-32) for its high half and x^(8d+32) for its low half.
constexpr std::uint64_t crcFoldConstant(std::uint64_t poly, unsigned n) {
  std::uint64_t r = 1;  // normal (unreflected) form, degree below 32
  for (unsigned i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x100000000ull) r ^= poly;
  }
  std::uint64_t refl = 0;
  for (int b = 0; b < 32; ++b) {
    if (r & (1ull << b)) refl |= 1ull << (31 - b);
  }
  return refl << 1;
}
constexpr std::uint64_t crc32FoldConstant(unsigned n) { return crcFoldConstant(kCrc32FoldPoly, n); }

// Reflected 33-bit forms (bit k stands for x^(32 - k)) of the polynomial and
// of floor(x^64 / P), the two multipliers of the Barrett reduction of a
// 64-bit remainder.
constexpr std::uint64_t reflect33(std::uint64_t normal) {
  std::uint64_t refl = 0;
  for (int b = 0; b <= 32; ++b) {
    if (normal & (1ull << b)) refl |= 1ull << (32 - b);
  }
  return refl;
}
constexpr std::uint64_t crc32BarrettQuotient() {
  // Long division of x^64 by P, one quotient bit per step from the top.
  unsigned __int128 rem = static_cast<unsigned __int128>(1) << 64;
  std::uint64_t quotient = 0;
  for (int d = 64; d >= 32; --d) {
    if ((rem >> d) & 1) {
      quotient |= 1ull << (d - 32);
      rem ^= static_cast<unsigned __int128>(0x104C11DB7ull) << (d - 32);
    }
  }
  return quotient;
}
inline constexpr std::uint64_t kCrc32BarrettMu = reflect33(crc32BarrettQuotient());
inline constexpr std::uint64_t kCrc32PolyReflected = reflect33(0x104C11DB7ull);
static_assert(kCrc32BarrettMu == 0x1F7011641ull && kCrc32PolyReflected == 0x1DB710641ull);

static_assert(crc32FoldConstant(480) == 0x1C6E41596ull && crc32FoldConstant(544) == 0x154442BD4ull);
static_assert(crc32FoldConstant(96) == 0xCCAA009Eull && crc32FoldConstant(160) == 0x1751997D0ull);
static_assert(crc32FoldConstant(64) == 0x163CD6124ull);

}  // namespace ovk

#endif  // OVK_COMPRESSION_CHECKSUM_CRC32_TABLES_H
