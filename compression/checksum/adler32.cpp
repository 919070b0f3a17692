// Adler-32 of zlib: two sums modulo 65521, 32 bytes per vector step.
#include <immintrin.h>

#include "compression/checksum/checksum.h"

namespace ovk {
namespace {

constexpr std::uint32_t kAdlerMod = 65521;
// Bytes per chunk between reductions: 256 groups of 128 bytes keep every
// 32-bit lane sum below 2^32 (s2, the largest, below 4080 * 256^2); the total
// is formed in 64 bits.
constexpr std::int32_t kChunk = 256 * 128;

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

// Sums over ng groups of 128 bytes (four vectors): a += sum of bytes,
// b += n*a + the position-weighted sum; both come back reduced. Byte j of
// vector i in group g weighs 128*(later groups) + 32*(3 - i) + (32 - j): the
// first term through s2 (the running byte sum, added once per group), the
// second through u (prefix sums of the vectors' byte sums), the third by
// multiply-adds of the bytes with their weights, two vectors summed in 16-bit
// lanes (2 * 255 * (32 + 31) < 32768) before they widen to 32 bits.
inline void adlerGroups(const std::uint8_t* p, std::int32_t ng, std::uint32_t& a, std::uint32_t& b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                                           14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  const __m256i ones = _mm256_set1_epi16(1);
  __m256i s1 = zero, s2 = zero, u = zero, w = zero;
  for (std::int32_t k = 0; k < ng; ++k, p += 128) {
    const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    const __m256i v2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 64));
    const __m256i v3 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 96));
    s2 = _mm256_add_epi32(s2, s1);
    const __m256i p1 = _mm256_sad_epu8(v0, zero);
    const __m256i p2 = _mm256_add_epi32(p1, _mm256_sad_epu8(v1, zero));
    const __m256i p3 = _mm256_add_epi32(p2, _mm256_sad_epu8(v2, zero));
    u = _mm256_add_epi32(u, _mm256_add_epi32(_mm256_add_epi32(p1, p2), p3));
    s1 = _mm256_add_epi32(s1, _mm256_add_epi32(p3, _mm256_sad_epu8(v3, zero)));
    const __m256i m01 = _mm256_add_epi16(_mm256_maddubs_epi16(v0, weights), _mm256_maddubs_epi16(v1, weights));
    const __m256i m23 = _mm256_add_epi16(_mm256_maddubs_epi16(v2, weights), _mm256_maddubs_epi16(v3, weights));
    w = _mm256_add_epi32(w, _mm256_add_epi32(_mm256_madd_epi16(m01, ones), _mm256_madd_epi16(m23, ones)));
  }
  const std::uint64_t n = static_cast<std::uint64_t>(ng) * 128;
  const std::uint64_t bSum = b + n * a + hsum32(s2) * 128 + hsum32(u) * 32 + hsum32(w);
  a = mod65521(a + static_cast<std::uint32_t>(hsum32(s1)));
  b = static_cast<std::uint32_t>(bSum % kAdlerMod);
}

// One 32-byte block (a and b reduced, so nothing overflows).
inline void adlerBlock32(const std::uint8_t* p, std::uint32_t& a, std::uint32_t& b) {
  const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                                           14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i wsum = _mm256_madd_epi16(_mm256_maddubs_epi16(v, weights), _mm256_set1_epi16(1));
  b += 32 * a + static_cast<std::uint32_t>(hsum32(wsum));
  a += static_cast<std::uint32_t>(hsum32(_mm256_sad_epu8(v, _mm256_setzero_si256())));
}

}  // namespace

void ownsAdler32_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler) {
  std::uint32_t a = mod65521(*pAdler & 0xFFFFu);
  std::uint32_t b = mod65521(*pAdler >> 16);
  const std::uint8_t* p = pSrc;
  std::int32_t n = len > 0 ? len : 0;
  // Aligned blocks for long inputs: a 32-byte load that crosses a cache line
  // costs double, but up to 31 bytes one at a time cost more than that below
  // a few KiB.
  if (n >= 4096) {
    while (reinterpret_cast<std::uintptr_t>(p) & 31u) {
      a += *p++;
      b += a;
      --n;
    }
  }
  while (n >= 128) {
    const std::int32_t chunk = n < kChunk ? (n & ~127) : kChunk;
    adlerGroups(p, chunk / 128, a, b);
    p += chunk;
    n -= chunk;
  }
  while (n >= 32) {
    adlerBlock32(p, a, b);
    p += 32;
    n -= 32;
  }
  for (; n > 0; --n) {
    a += *p++;
    b += a;
  }
  *pAdler = (mod65521(b) << 16) | mod65521(a);
}

}  // namespace ovk
