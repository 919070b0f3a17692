// Unaligned 16-byte loads and stores of the codecs' copies, and period
// patterns of overlapping match copies: one register holds 16 bytes of a
// pattern of period d < 16, so that a copy whose source overlaps its own
// output stores that register instead of loading bytes it has just written.
#ifndef OVK_COMPRESSION_FRAME_PATTERN_H
#define OVK_COMPRESSION_FRAME_PATTERN_H

#include <immintrin.h>

#include <cstdint>

namespace ovk::dc {

inline __m128i load128(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store128(std::uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Byte i of row d is i mod d: a shuffle of the d bytes before the write
// position gives 16 bytes of the period-d pattern.
struct PeriodShuffles {
  std::uint8_t s[16][16];
  std::uint8_t step[16];  // 16 - 16 mod d
};
constexpr PeriodShuffles makePeriodShuffles() {
  PeriodShuffles t{};
  for (int d = 1; d < 16; ++d) {
    for (int i = 0; i < 16; ++i) t.s[d][i] = static_cast<std::uint8_t>(i % d);
    t.step[d] = static_cast<std::uint8_t>(16 - 16 % d);
  }
  return t;
}
alignas(16) inline constexpr PeriodShuffles kPeriodShuffles = makePeriodShuffles();

// 16 bytes of the period-d pattern (1 <= d < 16) whose first d bytes are at
// p; reads p[0, 16).
inline __m128i periodPattern(const std::uint8_t* p, std::uint32_t d) {
  return _mm_shuffle_epi8(load128(p), load128(kPeriodShuffles.s[d]));
}

// Stores v, 16 bytes of a period-d pattern (d < 16), from q to at least e,
// at steps of the largest multiple of d up to 16: at least two stores.
inline void storePattern(std::uint8_t* q, const std::uint8_t* e, __m128i v, std::uint32_t d) {
  const std::uint32_t step = kPeriodShuffles.step[d];
  store128(q, v);
  store128(q + step, v);
  q += 2 * step;
  while (q < e) {
    store128(q, v);
    q += step;
  }
}

}  // namespace ovk::dc

#endif  // OVK_COMPRESSION_FRAME_PATTERN_H
