// Zigzag reordering of 8x8 blocks of 16-bit coefficients (the baseline
// anti-diagonal scan, low frequencies first).
#ifndef OVK_IMAGE_TRANSFORM_DCT_ZIGZAG_H
#define OVK_IMAGE_TRANSFORM_DCT_ZIGZAG_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::image::dct {

// Natural (row-major) index of each zigzag scan position.
inline constexpr std::int32_t zigzag_index_Inv[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

inline StatusCode zigzagFwd(const std::int16_t* src, std::int16_t* dst) {
  if (!src || !dst) return StatusNullPointer;
  for (int p = 0; p < 64; ++p) dst[p] = src[zigzag_index_Inv[p]];
  return StatusOk;
}

// Reads the whole block first, so source and destination may coincide.
inline StatusCode zigzagInv(const std::int16_t* src, std::int16_t* dst) {
  if (!src || !dst) return StatusNullPointer;
  std::int16_t t[64];
  for (int p = 0; p < 64; ++p) t[p] = src[p];
  for (int p = 0; p < 64; ++p) dst[zigzag_index_Inv[p]] = t[p];
  return StatusOk;
}

}  // namespace ovk::image::dct

#endif
