// Adler-32 of zlib: two sums modulo 65521, 32 bytes per vector step.
#include <immintrin.h>

#include "compression/checksum/checksum.h"

namespace ovk {
namespace {

constexpr std::uint32_t kAdlerMod = 65521;
// Bytes per chunk between reductions: 1024 vectors keep every 32-bit lane
// sum below 2^32 (s2, the largest, below 2040 * 1024^2 / 2); the total is
// formed in 64 bits.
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

// Sums over ng groups of 128 bytes: a += sum of bytes, b += n*a + the
// position-weighted sum; both come back reduced. Byte t of quadword q of
// vector k weighs 32*(later vectors) + 8*(3 - q) + (8 - t): the first term
// through s2 (the running byte sum before each vector), the second from the
// quadword lanes of the byte sums (the sum of absolute differences keeps each
// quadword's sum in its own lane) weighed once at the end, the last by
// multiply-adds of the bytes with 8..1. Those pair sums stay below
// 255 * 15 = 3825, so eight vectors add up in 16-bit lanes before one
// widening multiply-add. Few live values: nothing spills, and every vector
// is loaded once.
inline void adlerGroups(const std::uint8_t* p, std::int32_t ng, std::uint32_t& a, std::uint32_t& b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weights = _mm256_set1_epi64x(0x0102030405060708ll);
  const __m256i ones = _mm256_set1_epi16(1);
  __m256i s1 = zero, s2 = zero, w = zero;
  auto vector = [&](const std::uint8_t* q, __m256i acc) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
    s2 = _mm256_add_epi32(s2, s1);
    s1 = _mm256_add_epi32(s1, _mm256_sad_epu8(v, zero));
    acc = _mm256_add_epi16(acc, _mm256_maddubs_epi16(v, weights));
    // Keeps the compiler from hoisting the loads and multiplies of later
    // vectors, which spills registers and loads vectors twice.
    __asm__("" : "+x"(acc), "+x"(s1), "+x"(s2));
    return acc;
  };
  std::int32_t k = 0;
  for (; k + 2 <= ng; k += 2, p += 256) {
    __m256i acc = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), weights);
    s2 = _mm256_add_epi32(s2, s1);
    s1 = _mm256_add_epi32(s1, _mm256_sad_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), zero));
    for (int j = 1; j < 8; ++j) acc = vector(p + 32 * j, acc);
    w = _mm256_add_epi32(w, _mm256_madd_epi16(acc, ones));
  }
  if (k < ng) {
    __m256i acc = zero;
    for (int j = 0; j < 4; ++j) acc = vector(p + 32 * j, acc);
    w = _mm256_add_epi32(w, _mm256_madd_epi16(acc, ones));
  }
  // Quadword q (the byte sums sit in the low 32 bits of each 64-bit lane)
  // weighs 8 * (3 - q).
  const __m256i s1q = _mm256_mul_epu32(s1, _mm256_setr_epi32(24, 0, 16, 0, 8, 0, 0, 0));
  const __m128i q2 = _mm_add_epi64(_mm256_castsi256_si128(s1q), _mm256_extracti128_si256(s1q, 1));
  const std::uint64_t quads = static_cast<std::uint64_t>(_mm_cvtsi128_si64(q2)) + static_cast<std::uint64_t>(_mm_extract_epi64(q2, 1));
  const std::uint64_t n = static_cast<std::uint64_t>(ng) * 128;
  const std::uint64_t bSum = b + n * a + hsum32(s2) * 32 + quads + hsum32(w);
  a = mod65521(a + static_cast<std::uint32_t>(hsum32(s1)));
  b = static_cast<std::uint32_t>(bSum % kAdlerMod);
}

inline __m256i loadVector(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

inline std::uint64_t hsum64(__m256i v) {
  const __m128i t = _mm_add_epi64(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(t)) + static_cast<std::uint64_t>(_mm_extract_epi64(t, 1));
}

// acc + the dot products of the unsigned bytes u with the signed bytes s, four
// to a 32-bit lane: VPDPBUSD of AVX-512 VNNI on 256-bit registers (EVEX, with
// VL). It lies beyond the build level, so it is written out.
inline __m256i dotBytes(__m256i acc, __m256i u, __m256i s) {
  __asm__("vpdpbusd %2, %1, %0" : "+v"(acc) : "v"(u), "v"(s));
  return acc;
}

// adlerGroups with byte dot products (same contract). Byte i of a group
// weighs 128 - i: 64 - j for byte j of its first and third vectors, 32 - j
// of the second and fourth (one dot product each, into four accumulators so
// that none waits on the last), and 64 for every byte of the half-groups
// before its own (s1, the running byte sum, summed into s1sum before each
// half). A lane of a dot accumulator gains at most 4 * 255 * 64 per group:
// 256 groups stay below 2^31. Eight accumulators, three constants and the
// four vectors fit the sixteen registers.
inline void adlerGroupsDot(const std::uint8_t* p, std::int32_t ng, std::uint32_t& a, std::uint32_t& b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i wHi = _mm256_setr_epi8(64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46,
                                       45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33);
  const __m256i wLo = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14,
                                       13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  __m256i s1 = zero, s1sum = zero, d0 = zero, d1 = zero, d2 = zero, d3 = zero;
  for (std::int32_t k = 0; k < ng; ++k, p += 128) {
    __m256i v0 = loadVector(p), v1 = loadVector(p + 32), v2 = loadVector(p + 64), v3 = loadVector(p + 96);
    // Each vector is loaded once: left to itself the compiler loads it again
    // for the dot product, twice the loads of the group.
    __asm__("" : "+v"(v0), "+v"(v1), "+v"(v2), "+v"(v3));
    s1sum = _mm256_add_epi64(s1sum, s1);
    s1 = _mm256_add_epi32(s1, _mm256_add_epi32(_mm256_sad_epu8(v0, zero), _mm256_sad_epu8(v1, zero)));
    s1sum = _mm256_add_epi64(s1sum, s1);
    s1 = _mm256_add_epi32(s1, _mm256_add_epi32(_mm256_sad_epu8(v2, zero), _mm256_sad_epu8(v3, zero)));
    d0 = dotBytes(d0, v0, wHi);
    d1 = dotBytes(d1, v1, wLo);
    d2 = dotBytes(d2, v2, wHi);
    d3 = dotBytes(d3, v3, wLo);
  }
  const __m256i d = _mm256_add_epi32(_mm256_add_epi32(d0, d1), _mm256_add_epi32(d2, d3));
  const std::uint64_t n = static_cast<std::uint64_t>(ng) * 128;
  const std::uint64_t bSum = b + n * a + 64 * hsum64(s1sum) + hsum32(d);
  a = mod65521(a + static_cast<std::uint32_t>(hsum64(s1)));
  b = static_cast<std::uint32_t>(bSum % kAdlerMod);
}

// The sums of one 32-byte vector: a gets the byte sum, b the sum of byte j
// weighed 32 - j on top of 32 times a. Zeroed bytes add nothing, so a vector
// masked to its first or last bytes serves for the edges of the input.
// Takes a and b below 2^24 (nothing overflows).
inline void adlerVector(__m256i v, std::uint32_t& a, std::uint32_t& b) {
  const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                                           14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  const __m256i wsum = _mm256_madd_epi16(_mm256_maddubs_epi16(v, weights), _mm256_set1_epi16(1));
  b += 32 * a + static_cast<std::uint32_t>(hsum32(wsum));
  a += static_cast<std::uint32_t>(hsum32(_mm256_sad_epu8(v, _mm256_setzero_si256())));
}

// Bytes 0 to 31 of a vector: lane j holds j.
inline __m256i laneIndex() {
  return _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                          25, 26, 27, 28, 29, 30, 31);
}

// Adler-32 over len bytes with groups of 128 bytes summed by Groups (one of
// the adlerGroups forms), the rest by single vectors.
template <void (*Groups)(const std::uint8_t*, std::int32_t, std::uint32_t&, std::uint32_t&)>
void adlerRun(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler) {
  std::uint32_t a = mod65521(*pAdler & 0xFFFFu);
  std::uint32_t b = mod65521(*pAdler >> 16);
  const std::uint8_t* p = pSrc;
  std::int32_t n = len > 0 ? len : 0;
  if (n < 32) {
    for (; n > 0; --n) {
      a += *p++;
      b += a;
    }
    *pAdler = (mod65521(b) << 16) | mod65521(a);
    return;
  }
  // Aligned vectors for long inputs (a 32-byte load that crosses a cache
  // line costs double): the h bytes before the boundary come from the first
  // vector with the rest zeroed. Weighed 32 - j, they count 32 - h times
  // their sum too much, which comes off b.
  if (n >= 4096) {
    const auto h = static_cast<std::int32_t>((32 - (reinterpret_cast<std::uintptr_t>(p) & 31u)) & 31u);
    if (h != 0) {
      const __m256i keep = _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(h)), laneIndex());
      const std::uint32_t a0 = a;
      std::uint32_t b0 = 0;
      adlerVector(_mm256_and_si256(loadVector(p), keep), a, b0);
      b = b + static_cast<std::uint32_t>(h) * a0 + b0 - 32 * a0 - static_cast<std::uint32_t>(32 - h) * (a - a0);
      p += h;
      n -= h;
    }
  }
  while (n >= 128) {
    const std::int32_t chunk = n < kChunk ? (n & ~127) : kChunk;
    Groups(p, chunk / 128, a, b);
    p += chunk;
    n -= chunk;
  }
  for (; n >= 32; p += 32, n -= 32) adlerVector(loadVector(p), a, b);
  // The last 1 to 31 bytes: the vector that ends with them (at least 32
  // bytes were read before), earlier bytes zeroed; byte j then weighs 32 - j,
  // as it should.
  if (n > 0) {
    const __m256i keep = _mm256_cmpgt_epi8(laneIndex(), _mm256_set1_epi8(static_cast<char>(31 - n)));
    const std::uint32_t a0 = a;
    std::uint32_t b0 = 0;
    adlerVector(_mm256_and_si256(loadVector(p + n - 32), keep), a, b0);
    b += static_cast<std::uint32_t>(n) * a0 + b0 - 32 * a0;
  }
  *pAdler = (mod65521(b) << 16) | mod65521(a);
}

}  // namespace

void ownsAdler32_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler) {
  adlerRun<adlerGroups>(pSrc, len, pAdler);
}
void adler32Dot(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler) {
  adlerRun<adlerGroupsDot>(pSrc, len, pAdler);
}

}  // namespace ovk
