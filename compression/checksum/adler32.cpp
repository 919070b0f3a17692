// Adler-32 of zlib: two sums modulo 65521, 32 bytes per vector step.
#include <immintrin.h>

#include "compression/checksum/checksum.h"

namespace ovk {
namespace {

constexpr std::uint32_t kAdlerMod = 65521;
// Bytes per chunk between reductions: with both sums below 65521 on entry,
// b stays below 2^32 over 5552 bytes of 0xFF; chunks are whole 32-byte blocks.
constexpr std::int32_t kChunk = 173 * 32;

// x mod 65521 for any 32-bit x, by a multiply and a shift.
inline std::uint32_t mod65521(std::uint32_t x) {
  const std::uint32_t q = static_cast<std::uint32_t>((static_cast<std::uint64_t>(x) * 0x80078071ull) >> 47);
  return x - q * kAdlerMod;
}

inline std::uint64_t hsum32(__m256i v) {
  const __m256i lo = _mm256_cvtepu32_epi64(_mm256_castsi256_si128(v));
  const __m256i hi = _mm256_cvtepu32_epi64(_mm256_extracti128_si256(v, 1));
  const __m256i s = _mm256_add_epi64(lo, hi);
  const __m128i t = _mm_add_epi64(_mm256_castsi256_si128(s), _mm256_extracti128_si256(s, 1));
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(t)) + static_cast<std::uint64_t>(_mm_extract_epi64(t, 1));
}

// Sums over nb whole 32-byte blocks: a += sum of bytes, b += nb*32*a + the
// position-weighted sum; both come back reduced. The loop only adds: byte sums
// per position in 16-bit lanes (at most 173 blocks of 255 fit) and the running
// sum of block sums; the weights are applied once per chunk.
inline void adlerBlocks(const std::uint8_t* p, std::int32_t nb, std::uint32_t& a, std::uint32_t& b) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i s1 = zero;    // byte sums so far (64-bit lanes)
  __m256i prev = zero;  // per block, the byte sums of the blocks before it
  __m256i lo0 = zero, hi0 = zero, lo1 = zero, hi1 = zero;
  std::int32_t k = 0;
  __m256i prev1 = zero;
  for (; k + 2 <= nb; k += 2) {
    const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
    const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k + 32));
    prev = _mm256_add_epi32(prev, s1);
    const __m256i sad0 = _mm256_sad_epu8(v0, zero);
    prev1 = _mm256_add_epi32(prev1, sad0);
    s1 = _mm256_add_epi32(s1, _mm256_add_epi32(sad0, _mm256_sad_epu8(v1, zero)));
    lo0 = _mm256_add_epi16(lo0, _mm256_unpacklo_epi8(v0, zero));
    hi0 = _mm256_add_epi16(hi0, _mm256_unpackhi_epi8(v0, zero));
    lo1 = _mm256_add_epi16(lo1, _mm256_unpacklo_epi8(v1, zero));
    hi1 = _mm256_add_epi16(hi1, _mm256_unpackhi_epi8(v1, zero));
  }
  // Pairs of blocks: block 2j sees 2*(sums before the pair), block 2j+1 that
  // plus block 2j.
  prev = _mm256_add_epi32(_mm256_slli_epi32(prev, 1), prev1);
  if (k < nb) {
    const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
    prev = _mm256_add_epi32(prev, s1);
    s1 = _mm256_add_epi32(s1, _mm256_sad_epu8(v0, zero));
    lo0 = _mm256_add_epi16(lo0, _mm256_unpacklo_epi8(v0, zero));
    hi0 = _mm256_add_epi16(hi0, _mm256_unpackhi_epi8(v0, zero));
  }
  // Weights 32..1 by byte position; unpacklo/hi take bytes 0-7 and 8-15 of
  // each 128-bit half.
  const __m256i wLo = _mm256_setr_epi16(32, 31, 30, 29, 28, 27, 26, 25, 16, 15, 14, 13, 12, 11, 10, 9);
  const __m256i wHi = _mm256_setr_epi16(24, 23, 22, 21, 20, 19, 18, 17, 8, 7, 6, 5, 4, 3, 2, 1);
  const __m256i s2 = _mm256_add_epi32(
      _mm256_add_epi32(_mm256_madd_epi16(lo0, wLo), _mm256_madd_epi16(hi0, wHi)),
      _mm256_add_epi32(_mm256_madd_epi16(lo1, wLo), _mm256_madd_epi16(hi1, wHi)));
  const std::uint64_t n = static_cast<std::uint64_t>(nb) * 32;
  const std::uint64_t bSum = b + n * a + (hsum32(prev) << 5) + hsum32(s2);
  a = mod65521(a + static_cast<std::uint32_t>(hsum32(s1)));
  b = static_cast<std::uint32_t>(bSum % kAdlerMod);
}

}  // namespace

void ownsAdler32_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler) {
  std::uint32_t a = mod65521(*pAdler & 0xFFFFu);
  std::uint32_t b = mod65521(*pAdler >> 16);
  const std::uint8_t* p = pSrc;
  std::int32_t n = len > 0 ? len : 0;
  // Aligned blocks: a 32-byte load that crosses a cache line costs double.
  if (n >= 1024) {
    while (reinterpret_cast<std::uintptr_t>(p) & 31u) {
      a += *p++;
      b += a;
      --n;
    }
  }
  while (n >= 32) {
    const std::int32_t chunk = n < kChunk ? (n & ~31) : kChunk;
    adlerBlocks(p, chunk / 32, a, b);
    p += chunk;
    n -= chunk;
  }
  for (; n > 0; --n) {
    a += *p++;
    b += a;
  }
  *pAdler = (mod65521(b) << 16) | mod65521(a);
}

}  // namespace ovk
