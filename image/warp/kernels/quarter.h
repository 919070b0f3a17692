// Copy kernels of exact turns by 90, 180 and 270 degrees: every destination
// pixel is one source pixel, moved whole (P bytes, bit for bit: NaN
// payloads, infinities and signed zeros arrive unchanged). Pixels are named
// by their size in bytes, P = channels x element bytes, not by data type.
//
// Quarter turns: destination pixel (x, y) of a height x width block is the
// pixel at src + x colStep + y pixStep P (bytes); 90 degrees passes colStep
// = +source step and pixStep = -1, 270 degrees -source step and +1. The
// block is cut into vertical strips of S pixels (32 for one channel, 16
// otherwise), so each destination row takes one pixel from each of S source
// rows and those rows are read sequentially while the strip fills top to
// bottom. Half turns: destination pixel (x, y) is the one at src - y
// srcStep - x P, src being the bottom-right pixel of the source block.
//
// No checks, no state; source and destination must not overlap; nothing
// outside the block is written. Addresses may sit at any byte.
#ifndef OVK_IMAGE_WARP_KERNELS_QUARTER_H
#define OVK_IMAGE_WARP_KERNELS_QUARTER_H

#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace ovk::image::warp::turn {

template <int P>
inline void movePixel(std::uint8_t* d, const std::uint8_t* s) {
  std::memcpy(d, s, P);
}

#if defined(__AVX2__)
// 8 x 8 pixels of 4 bytes: destination row r, column c takes source row c,
// pixel r (row addresses in s, each row read from its pixel 0 forward, or
// backward when back), through the usual three rounds of unpacks.
inline void transpose8x4(const std::uint8_t* const* s, std::int64_t pix, std::uint8_t* d, std::int64_t dstStep) {
  __m256 r[8];
  for (int c = 0; c < 8; ++c) {
    // Pixels r = 0 .. 7 of source row c sit at s[c] + r pix.
    if (pix == 4) {
      r[c] = _mm256_loadu_ps(reinterpret_cast<const float*>(s[c]));
    } else {
      // pix == -4: pixels 0 .. 7 run backward from s[c]; load the eight
      // ending at s[c] and reverse them.
      const __m256 v = _mm256_loadu_ps(reinterpret_cast<const float*>(s[c] - 28));
      r[c] = _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }
  }
  const __m256 t0 = _mm256_unpacklo_ps(r[0], r[1]), t1 = _mm256_unpackhi_ps(r[0], r[1]);
  const __m256 t2 = _mm256_unpacklo_ps(r[2], r[3]), t3 = _mm256_unpackhi_ps(r[2], r[3]);
  const __m256 t4 = _mm256_unpacklo_ps(r[4], r[5]), t5 = _mm256_unpackhi_ps(r[4], r[5]);
  const __m256 t6 = _mm256_unpacklo_ps(r[6], r[7]), t7 = _mm256_unpackhi_ps(r[6], r[7]);
  auto lo = [](__m256 a, __m256 b) { return _mm256_shuffle_ps(a, b, 0x44); };
  auto hi = [](__m256 a, __m256 b) { return _mm256_shuffle_ps(a, b, 0xEE); };
  const __m256 u0 = lo(t0, t2), u1 = hi(t0, t2), u2 = lo(t1, t3), u3 = hi(t1, t3);
  const __m256 u4 = lo(t4, t6), u5 = hi(t4, t6), u6 = lo(t5, t7), u7 = hi(t5, t7);
  const __m256 o[8] = {_mm256_permute2f128_ps(u0, u4, 0x20), _mm256_permute2f128_ps(u1, u5, 0x20),
                       _mm256_permute2f128_ps(u2, u6, 0x20), _mm256_permute2f128_ps(u3, u7, 0x20),
                       _mm256_permute2f128_ps(u0, u4, 0x31), _mm256_permute2f128_ps(u1, u5, 0x31),
                       _mm256_permute2f128_ps(u2, u6, 0x31), _mm256_permute2f128_ps(u3, u7, 0x31)};
  for (int k = 0; k < 8; ++k) _mm256_storeu_ps(reinterpret_cast<float*>(d + k * dstStep), o[k]);
}

// 16 x 16 bytes, as transpose8x4: four rounds of unpacks, 8 to 64 bits.
inline void transpose16x1(const std::uint8_t* const* s, std::int64_t pix, std::uint8_t* d, std::int64_t dstStep) {
  __m128i r[16], a[16], b[16];
  const __m128i rev = _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  for (int c = 0; c < 16; ++c)
    r[c] = pix == 1 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s[c]))
                    : _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s[c] - 15)), rev);
  for (int j = 0; j < 8; ++j) {
    a[j] = _mm_unpacklo_epi8(r[2 * j], r[2 * j + 1]);
    a[8 + j] = _mm_unpackhi_epi8(r[2 * j], r[2 * j + 1]);
  }
  for (int h = 0; h < 16; h += 8)
    for (int i = 0; i < 4; ++i) {
      b[h + i] = _mm_unpacklo_epi16(a[h + 2 * i], a[h + 2 * i + 1]);
      b[h + 4 + i] = _mm_unpackhi_epi16(a[h + 2 * i], a[h + 2 * i + 1]);
    }
  for (int g = 0; g < 16; g += 4)
    for (int i = 0; i < 2; ++i) {
      a[g + i] = _mm_unpacklo_epi32(b[g + 2 * i], b[g + 2 * i + 1]);
      a[g + 2 + i] = _mm_unpackhi_epi32(b[g + 2 * i], b[g + 2 * i + 1]);
    }
  for (int q = 0; q < 16; q += 2) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + q * dstStep), _mm_unpacklo_epi64(a[q], a[q + 1]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + (q + 1) * dstStep), _mm_unpackhi_epi64(a[q], a[q + 1]));
  }
}
#endif

// One strip (any width; the strip driver gives at most S).
template <int P>
void rotate90Block(const void* pSrc, void* pDst, std::int64_t height, std::int64_t width, std::int64_t colStep,
                   std::int64_t dstStep, std::int32_t pixStep) {
  if (height < 1 || width < 1) return;
  const auto D = static_cast<std::int64_t>(static_cast<std::int32_t>(pixStep * P));
  const auto* s = static_cast<const std::uint8_t*>(pSrc);
  auto* d = static_cast<std::uint8_t*>(pDst);
  std::int64_t y = 0;
#if defined(__AVX2__)
  if constexpr (P == 1 || P == 4) {
    // Square blocks of B x B pixels through the register transposes.
    constexpr int B = P == 1 ? 16 : 8;
    if ((D == P || D == -P) && width % B == 0) {
      for (; y + B <= height; y += B)
        for (std::int64_t x = 0; x < width; x += B) {
          const std::uint8_t* rows[B];
          for (int c = 0; c < B; ++c) rows[c] = s + (x + c) * colStep + y * D;
          if constexpr (P == 1)
            transpose16x1(rows, D, d + y * dstStep + x, dstStep);
          else
            transpose8x4(rows, D, d + y * dstStep + x * P, dstStep);
        }
    }
  }
#endif
  for (; y < height; ++y) {
    const std::uint8_t* row = s + y * D;
    std::uint8_t* out = d + y * dstStep;
    for (std::int64_t x = 0; x < width; ++x) movePixel<P>(out + x * P, row + x * colStep);
  }
}

// Strips of S pixels left to right, then the remainder strip.
template <int P, int C>
void rotate90(const void* pSrc, void* pDst, std::int64_t height, std::int64_t width, std::int64_t colStep,
              std::int64_t dstStep, std::int32_t pixStep) {
  constexpr std::int64_t S = C == 1 ? 32 : 16;
  if (width < S) {
    if (width != 0) rotate90Block<P>(pSrc, pDst, height, width, colStep, dstStep, pixStep);
    return;
  }
  const auto* s = static_cast<const std::uint8_t*>(pSrc);
  auto* d = static_cast<std::uint8_t*>(pDst);
  const std::int64_t N = width / S;
  for (std::int64_t k = 0; k < N; ++k)
    rotate90Block<P>(s + k * S * colStep, d + k * S * P, height, S, colStep, dstStep, pixStep);
  const std::int64_t r = width - N * S;
  if (r != 0) rotate90Block<P>(s + N * S * colStep, d + N * S * P, height, r, colStep, dstStep, pixStep);
}

// Half turn: rows from the bottom of the source block upward, each read
// right to left.
template <int P>
void rotate180(const void* pSrc, void* pDst, std::int64_t height, std::int64_t width, std::int64_t srcStep,
               std::int64_t dstStep) {
  if (height < 1 || width < 1) return;
  const auto* s = static_cast<const std::uint8_t*>(pSrc);
  auto* d = static_cast<std::uint8_t*>(pDst);
  for (std::int64_t y = 0; y < height; ++y) {
    const std::uint8_t* row = s - y * srcStep;
    std::uint8_t* out = d + y * dstStep;
    std::int64_t x = 0;
#if defined(__AVX2__)
    if constexpr (P == 1) {
      const __m256i rev = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11,
                                           10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
      for (; x + 32 <= width; x += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row - x - 31));
        const __m256i r = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, rev), 0x4E);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), r);
      }
    } else if constexpr (P == 4) {
      const __m256i rev = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
      for (; x + 8 <= width; x += 8) {
        const __m256 v = _mm256_loadu_ps(reinterpret_cast<const float*>(row - 4 * (x + 7)));
        _mm256_storeu_ps(reinterpret_cast<float*>(out + 4 * x), _mm256_permutevar8x32_ps(v, rev));
      }
    }
#endif
    for (; x < width; ++x) movePixel<P>(out + x * P, row - x * P);
  }
}

}  // namespace ovk::image::warp::turn

#endif  // OVK_IMAGE_WARP_KERNELS_QUARTER_H
