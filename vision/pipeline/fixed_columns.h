// Fixed column stages of the 8u fixed filters: row-pointer windows of the
// fixed row stages' 16s rows into 8u averages or 16s derivatives. None
// checks anything; every element follows one formula, so the plain loops
// are left to the compiler's vectoriser.
#ifndef OVK_VISION_PIPELINE_FIXED_COLUMNS_H
#define OVK_VISION_PIPELINE_FIXED_COLUMNS_H

#include <cstdint>

#include "signal/frame/unaligned.h"

namespace ovk::vision::pipeline {

inline std::int16_t wrap16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

inline std::uint8_t clamp8u(std::int32_t v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Destination row y, element x = f(window rows from entry y, x, old value).
template <class D, class F>
void columnMap(const std::int16_t* const* rows, D* dst, std::int64_t step, std::int64_t W, std::int64_t H, const F& f) {
  for (std::int64_t y = 0; y < H; ++y) {
    const std::int16_t* const* r = rows + y;
    D* d = dst + y * step;
    for (std::int64_t x = 0; x < W; ++x) ovk::store<D>(d + x, f(r, x, ovk::load<D>(d + x)));
  }
}

// 3-row average of row sums of three pixels: ((S + 5) x 7280) >> 16, so a
// uniform area keeps its value.
inline void columnAvr3(const std::int16_t* const* rows, std::uint8_t* dst, std::int64_t step, std::int64_t W,
                       std::int64_t H) {
  columnMap(rows, dst, step, W, H, [](const std::int16_t* const* r, std::int64_t x, std::uint8_t) {
    return clamp8u(((r[0][x] + r[1][x] + r[2][x] + 5) * 7280) >> 16);
  });
}

// 5-row average of row sums of five pixels: (S x 2621) >> 16 (no rounding
// term).
inline void columnAvr5(const std::int16_t* const* rows, std::uint8_t* dst, std::int64_t step, std::int64_t W,
                       std::int64_t H) {
  columnMap(rows, dst, step, W, H, [](const std::int16_t* const* r, std::int64_t x, std::uint8_t) {
    return clamp8u(((r[0][x] + r[1][x] + r[2][x] + r[3][x] + r[4][x]) * 2621) >> 16);
  });
}

// Bottom minus top in 16 bits (exact for the 3-tap derivative rows, whose
// differences stay within -510 ... 510); the middle row is not read.
inline void columnDx3(const std::int16_t* const* rows, std::int16_t* dst, std::int64_t step, std::int64_t W,
                      std::int64_t H) {
  for (std::int64_t y = 0; y < H; ++y) {
    const std::int16_t *top = rows[y], *bottom = rows[y + 2];
    std::int16_t* d = dst + y * step;
    for (std::int64_t x = 0; x < W; ++x) ovk::store<std::int16_t>(d + x, static_cast<std::int16_t>(bottom[x] - top[x]));
  }
}

// Column taps -1 -2 0 2 1, 16-bit wrap-around.
inline void columnDx5(const std::int16_t* const* rows, std::int16_t* dst, std::int64_t step, std::int64_t W,
                      std::int64_t H) {
  columnMap(rows, dst, step, W, H, [](const std::int16_t* const* r, std::int64_t x, std::int16_t) {
    return wrap16((r[4][x] - r[0][x]) + 2 * (r[3][x] - r[1][x]));
  });
}

// Column taps 1 0 -2 0 1, 16-bit wrap-around.
inline void columnDx2(const std::int16_t* const* rows, std::int16_t* dst, std::int64_t step, std::int64_t W,
                      std::int64_t H) {
  columnMap(rows, dst, step, W, H, [](const std::int16_t* const* r, std::int64_t x, std::int16_t) {
    return wrap16(r[0][x] + r[4][x] - 2 * r[2][x]);
  });
}

// Adds the column smoothing 1 4 6 4 1 to the destination, 16-bit
// wrap-around.
inline void columnAddSmooth5(const std::int16_t* const* rows, std::int16_t* dst, std::int64_t step, std::int64_t W,
                             std::int64_t H) {
  columnMap(rows, dst, step, W, H, [](const std::int16_t* const* r, std::int64_t x, std::int16_t old) {
    return wrap16(old + r[0][x] + r[4][x] + 4 * (r[1][x] + r[3][x]) + 6 * r[2][x]);
  });
}

// 3x3 Laplacian from two-plane rows: neighbour sums A at element 0, eight
// times the centre B at element W rounded up to 8; 2 (A_top + A_bottom) -
// B_middle, 16-bit wrap-around (mask 2 0 2 / 0 -8 0 / 2 0 2).
inline void columnLaplacian3(const std::int16_t* const* rows, std::int16_t* dst, std::int64_t step, std::int64_t W,
                             std::int64_t H) {
  const std::int64_t m = (W + 7) / 8 * 8;
  columnMap(rows, dst, step, W, H, [m](const std::int16_t* const* r, std::int64_t x, std::int16_t) {
    return wrap16(2 * (r[0][x] + r[2][x]) - r[1][m + x]);
  });
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_FIXED_COLUMNS_H
