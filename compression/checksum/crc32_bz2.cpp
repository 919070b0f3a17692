// CRC-32 of bzip2 (polynomial 0x04C11DB7, most significant bit first, preset
// to all ones, complemented): the slicing-by-8 table kernel, which keeps the
// register byte-swapped so that little-endian loads feed it, and the
// carry-less folding kernel over big-endian 16-byte blocks. Both give the
// same value bit for bit.
#include <immintrin.h>

#include <cstring>

#include "compression/checksum/checksum.h"
#include "compression/frame/bytes.h"

namespace ovk {
namespace {

constexpr std::uint32_t kBz2Poly = 0x04C11DB7u;

constexpr std::uint32_t bswap32(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

struct Bz2Tables {
  std::uint32_t b0[256];      // bzip2_crc_tab: the byte table
  std::uint32_t s[8][256];    // crc_table: B0..B7, each entry byte-swapped
};

constexpr Bz2Tables makeBz2Tables() {
  Bz2Tables t{};
  std::uint32_t b[8][256] = {};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int k = 0; k < 8; ++k) r = (r << 1) ^ ((r & 0x80000000u) ? kBz2Poly : 0u);
    b[0][i] = r;
  }
  for (int k = 1; k < 8; ++k)
    for (int i = 0; i < 256; ++i) b[k][i] = (b[k - 1][i] << 8) ^ b[0][b[k - 1][i] >> 24];
  for (int i = 0; i < 256; ++i) {
    t.b0[i] = b[0][i];
    for (int k = 0; k < 8; ++k) t.s[k][i] = bswap32(b[k][i]);
  }
  return t;
}

inline constexpr Bz2Tables kBz2 = makeBz2Tables();
inline constexpr const std::uint32_t (&bzip2_crc_tab)[256] = kBz2.b0;
inline constexpr const std::uint32_t (&crc_table)[8][256] = kBz2.s;
static_assert(bzip2_crc_tab[1] == 0x04C11DB7u && crc_table[0][1] == 0xB71DC104u);

inline std::uint32_t msbByte(std::uint32_t r, std::uint8_t b) { return (r << 8) ^ bzip2_crc_tab[(r >> 24) ^ b]; }
// The byte step of the byte-swapped register.
inline std::uint32_t swappedByte(std::uint32_t s, std::uint8_t b) { return (s >> 8) ^ crc_table[0][(s ^ b) & 0xFFu]; }

using dc::load32;
using dc::load64;

// x^n modulo the polynomial (degree below 32, not reflected).
constexpr std::uint32_t xPowMod(unsigned n) {
  std::uint64_t r = 1;
  for (unsigned i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x100000000ull) r ^= 0x104C11DB7ull;
  }
  return static_cast<std::uint32_t>(r);
}

// Moving a block forward by D bytes multiplies it by x^(8D): its high half by
// x^(8D + 64) mod P, its low half by x^(8D) mod P, high constant in the high
// half of the pair.
template <unsigned D>
inline __m128i foldPair() {
  return _mm_set_epi64x(static_cast<long long>(xPowMod(8 * D + 64)), static_cast<long long>(xPowMod(8 * D)));
}
static_assert(xPowMod(576) == 0x8833794Cu && xPowMod(512) == 0xE6228B11u);
static_assert(xPowMod(96) == 0xF200AA66u && xPowMod(64) == 0x490D678Du);

inline __m128i fold(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00));
}

// A 16-byte block as one big-endian 128-bit value: the first byte is the most
// significant.
inline __m128i loadBE(const std::uint8_t* p) {
  const __m128i rev = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), rev);
}

}  // namespace

void ownsCRC32_BZ2_8u(const std::uint8_t* p, std::int32_t len, std::uint32_t* pCRC) {
  std::uint32_t s = bswap32(~*pCRC);
  std::int64_t n = len;
  if (n >= 11) {
    while (reinterpret_cast<std::uintptr_t>(p) & 7u) {
      s = swappedByte(s, *p++);
      --n;
    }
    const auto& S = crc_table;
    for (; n >= 8; n -= 8, p += 8) {
      const std::uint64_t w = load64(p);
      const std::uint32_t t = s ^ static_cast<std::uint32_t>(w);
      s = S[7][t & 0xFF] ^ S[6][(t >> 8) & 0xFF] ^ S[5][(t >> 16) & 0xFF] ^ S[4][t >> 24] ^
          S[3][(w >> 32) & 0xFF] ^ S[2][(w >> 40) & 0xFF] ^ S[1][(w >> 48) & 0xFF] ^ S[0][w >> 56];
    }
    if (n >= 4) {
      const std::uint32_t t = s ^ load32(p);
      s = S[3][t & 0xFF] ^ S[2][(t >> 8) & 0xFF] ^ S[1][(t >> 16) & 0xFF] ^ S[0][t >> 24];
      p += 4;
      n -= 4;
    }
  }
  for (; n > 0; --n) s = swappedByte(s, *p++);
  *pCRC = ~bswap32(s);
}

std::uint32_t owns_bzip2_reduction_crc_proc(const std::uint8_t* p, std::int32_t len, std::uint32_t crc) {
  std::uint32_t r = ~crc;
  if (len < 32) {
    for (std::int32_t i = 0; i < len; ++i) r = msbByte(r, p[i]);
    return ~r;
  }
  // The register enters the first four message bytes (big-endian); blocks are
  // read where they lie, nothing outside the source.
  __m128i x0 = _mm_xor_si128(loadBE(p), _mm_set_epi32(static_cast<int>(r), 0, 0, 0));
  __m128i x1 = loadBE(p + 16);
  std::int64_t at = 32;
  const std::int64_t end = len;
  if (end - at >= 32) {
    __m128i x2 = loadBE(p + at), x3 = loadBE(p + at + 16);
    at += 32;
    const __m128i k64 = foldPair<64>();
    for (; at + 64 <= end; at += 64) {
      x0 = _mm_xor_si128(fold(x0, k64), loadBE(p + at));
      x1 = _mm_xor_si128(fold(x1, k64), loadBE(p + at + 16));
      x2 = _mm_xor_si128(fold(x2, k64), loadBE(p + at + 32));
      x3 = _mm_xor_si128(fold(x3, k64), loadBE(p + at + 48));
    }
    const __m128i k32 = foldPair<32>();
    x0 = _mm_xor_si128(fold(x0, k32), x2);
    x1 = _mm_xor_si128(fold(x1, k32), x3);
  }
  const __m128i k32 = foldPair<32>(), k16 = foldPair<16>();
  if (at + 32 <= end) {
    x0 = _mm_xor_si128(fold(x0, k32), loadBE(p + at));
    x1 = _mm_xor_si128(fold(x1, k32), loadBE(p + at + 16));
    at += 32;
  }
  x0 = _mm_xor_si128(fold(x0, k16), x1);
  if (at + 16 <= end) {
    x0 = _mm_xor_si128(fold(x0, k16), loadBE(p + at));
    at += 16;
  }
  // 128 bits to 64: the top two 32-bit parts move down by x^96 and x^64.
  const __m128i k8 = _mm_set_epi64x(static_cast<long long>(xPowMod(96)), static_cast<long long>(xPowMod(64)));
  auto to64 = [&](__m128i x) {
    const __m128i b96 = _mm_srli_epi64(_mm_unpackhi_epi64(x, x), 32);
    const __m128i b64 = _mm_and_si128(_mm_unpackhi_epi64(x, x), _mm_set_epi64x(0, 0xFFFFFFFFll));
    const __m128i t = _mm_xor_si128(_mm_clmulepi64_si128(b96, k8, 0x10), _mm_clmulepi64_si128(b64, k8, 0x00));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_xor_si128(t, x)));
  };
  std::uint64_t v = to64(x0);
  if (at + 8 <= end) {
    std::uint64_t w = load64(p + at);
    w = __builtin_bswap64(w);
    v = to64(_mm_set_epi64x(static_cast<long long>(v), static_cast<long long>(w)));
    at += 8;
  }
  // The 64 bits through the byte table from a zero register, then the tail.
  r = 0;
  for (int k = 7; k >= 0; --k) r = msbByte(r, static_cast<std::uint8_t>(v >> (8 * k)));
  for (; at < end; ++at) r = msbByte(r, p[at]);
  return ~r;
}

}  // namespace ovk
