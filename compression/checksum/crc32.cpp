// CRC-32 of gzip and zlib: the slicing-by-8 table kernel and the carry-less
// multiplication folding kernel. Both give the same value bit for bit.
#include <immintrin.h>

#include <cstring>

#include "compression/checksum/checksum.h"
#include "compression/checksum/crc32_tables.h"

namespace ovk {
namespace {

inline std::uint64_t load64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The carry-less multiply, wrapped once: product of the selected 64-bit
// halves (imm bit 0 picks a's half, bit 4 b's half).
template <int Imm>
inline __m128i clmul(__m128i a, __m128i b) {
  return _mm_clmulepi64_si128(a, b, Imm);
}

// Moves a 16-byte lane forward by the distance its constant pair encodes
// (high constant in the high half, low constant in the low half of k).
inline __m128i fold(__m128i x, __m128i k) { return _mm_xor_si128(clmul<0x11>(x, k), clmul<0x00>(x, k)); }

template <unsigned DistanceBytes>
inline __m128i foldConstants() {
  constexpr std::uint64_t hi = crc32FoldConstant(8 * DistanceBytes - 32);
  constexpr std::uint64_t lo = crc32FoldConstant(8 * DistanceBytes + 32);
  return _mm_set_epi64x(static_cast<long long>(hi), static_cast<long long>(lo));
}

inline __m128i loadAligned(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); }

}  // namespace

void ownsCRC32_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pCRC) {
  std::uint32_t r = ~*pCRC;
  const std::uint8_t* p = pSrc;
  std::int32_t n = len;
  if (n >= 15) {
    while (reinterpret_cast<std::uintptr_t>(p) & 7u) {
      r = crc32Byte(r, *p++);
      --n;
    }
    for (; n >= 8; n -= 8, p += 8) {
      const std::uint64_t w = load64(p);
      const std::uint32_t t = r ^ static_cast<std::uint32_t>(w);
      const std::uint32_t u = static_cast<std::uint32_t>(w >> 32);
      r = crc_table_il8_o88[t & 0xFF] ^ crc_table_il8_o80[(t >> 8) & 0xFF] ^ crc_table_il8_o72[(t >> 16) & 0xFF] ^
          crc_table_il8_o64[t >> 24] ^ crc_table_il8_o56[u & 0xFF] ^ crc_table_il8_o48[(u >> 8) & 0xFF] ^
          crc_table_il8_o40[(u >> 16) & 0xFF] ^ crc_table_il8_o32[u >> 24];
    }
  }
  for (; n > 0; --n) r = crc32Byte(r, *p++);
  *pCRC = ~r;
}

std::uint32_t owns_zlib_reduction_crc_proc(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t crc) {
  std::uint32_t r = ~crc;
  const std::int32_t m = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(pSrc) & 15u);
  if (len < 32 - m) {
    for (std::int32_t i = 0; i < len; ++i) r = crc32Byte(r, pSrc[i]);
    return ~r;
  }
  // The first two lanes are the aligned blocks around the start, their bytes
  // before the source counting as zero (a leading zero adds nothing to a
  // remainder); the register enters by exclusive-or into the first four
  // source bytes, so no byte loop precedes the folding.
  alignas(16) std::uint8_t head[32] = {};
  std::memcpy(head + m, pSrc, static_cast<std::size_t>(32 - m));
  for (int i = 0; i < 4; ++i) head[m + i] ^= static_cast<std::uint8_t>(r >> (8 * i));
  __m128i x0 = loadAligned(head);
  __m128i x1 = loadAligned(head + 16);
  const std::uint8_t* base = pSrc - m;  // aligned; blocks at base + p
  std::int64_t p = 32;
  const std::int64_t end = static_cast<std::int64_t>(len) + m;

  const __m128i k128 = foldConstants<128>();
  const __m128i k64 = foldConstants<64>();
  const __m128i k32 = foldConstants<32>();
  const __m128i k16 = foldConstants<16>();
  const bool wide = end - p >= 224;
  if (wide || p + 32 <= end) {
    __m128i x2 = loadAligned(base + p), x3 = loadAligned(base + p + 16);
    p += 32;
    if (wide) {
      // Eight lanes, 128 bytes a round: enough independent multiplies to keep
      // the carry-less unit busy; then the eight lanes fold into four.
      __m128i x4 = loadAligned(base + p), x5 = loadAligned(base + p + 16);
      __m128i x6 = loadAligned(base + p + 32), x7 = loadAligned(base + p + 48);
      p += 64;
      for (; p + 128 <= end; p += 128) {
        x0 = _mm_xor_si128(fold(x0, k128), loadAligned(base + p));
        x1 = _mm_xor_si128(fold(x1, k128), loadAligned(base + p + 16));
        x2 = _mm_xor_si128(fold(x2, k128), loadAligned(base + p + 32));
        x3 = _mm_xor_si128(fold(x3, k128), loadAligned(base + p + 48));
        x4 = _mm_xor_si128(fold(x4, k128), loadAligned(base + p + 64));
        x5 = _mm_xor_si128(fold(x5, k128), loadAligned(base + p + 80));
        x6 = _mm_xor_si128(fold(x6, k128), loadAligned(base + p + 96));
        x7 = _mm_xor_si128(fold(x7, k128), loadAligned(base + p + 112));
      }
      x0 = _mm_xor_si128(fold(x0, k64), x4);
      x1 = _mm_xor_si128(fold(x1, k64), x5);
      x2 = _mm_xor_si128(fold(x2, k64), x6);
      x3 = _mm_xor_si128(fold(x3, k64), x7);
    }
    for (; p + 64 <= end; p += 64) {
      x0 = _mm_xor_si128(fold(x0, k64), loadAligned(base + p));
      x1 = _mm_xor_si128(fold(x1, k64), loadAligned(base + p + 16));
      x2 = _mm_xor_si128(fold(x2, k64), loadAligned(base + p + 32));
      x3 = _mm_xor_si128(fold(x3, k64), loadAligned(base + p + 48));
    }
    x0 = _mm_xor_si128(fold(x0, k32), x2);
    x1 = _mm_xor_si128(fold(x1, k32), x3);
  }
  if (p + 32 <= end) {
    x0 = _mm_xor_si128(fold(x0, k32), loadAligned(base + p));
    x1 = _mm_xor_si128(fold(x1, k32), loadAligned(base + p + 16));
    p += 32;
  }
  x0 = _mm_xor_si128(fold(x0, k16), x1);
  if (p + 16 <= end) {
    x0 = _mm_xor_si128(fold(x0, k16), loadAligned(base + p));
    p += 16;
  }
  // 128 bits to 64: the low half (the older bytes) moves onto the high half,
  // 32 bits at a time so that every product fits in 64 bits.
  constexpr std::uint64_t k64bits = crc32FoldConstant(64), k96bits = crc32FoldConstant(96);
  const __m128i k8 = _mm_set_epi64x(static_cast<long long>(k64bits), static_cast<long long>(k96bits));
  auto to64 = [&](__m128i x) {
    const __m128i lo32 = _mm_and_si128(x, _mm_set_epi64x(0, 0xFFFFFFFFll));
    const __m128i hi32 = _mm_srli_epi64(_mm_and_si128(x, _mm_set_epi64x(0, static_cast<long long>(0xFFFFFFFF00000000ull))), 32);
    const __m128i t = _mm_xor_si128(clmul<0x10>(hi32, k8), clmul<0x00>(lo32, k8));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_xor_si128(t, _mm_unpackhi_epi64(x, x))));
  };
  std::uint64_t v = to64(x0);
  if (p + 8 <= end) {
    const __m128i vx = _mm_set_epi64x(static_cast<long long>(load64(base + p)), static_cast<long long>(v));
    v = to64(vx);
    p += 8;
  }
  r = 0;
  for (int i = 0; i < 8; ++i) r = crc32Byte(r, static_cast<std::uint8_t>(v >> (8 * i)));
  for (; p < end; ++p) r = crc32Byte(r, base[p]);
  return ~r;
}

}  // namespace ovk
