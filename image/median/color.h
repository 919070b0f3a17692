// Color (vector) median: each output pixel is a copy of the three color
// components of the window pixel whose summed L1 color distance to the
// other window pixels is least, the first in row order among equal sums.
// No border is built: the caller keeps r pixels around the region readable.
//
// Sums are kept incrementally along a row: when a column enters, each new
// pixel's distances to the retained columns are added to those pixels'
// sums and summed into the new pixel's partial toward each column; the
// slide subtracts the partials toward the leaving column. Integer sums are
// exact; float sums follow a fixed order of single-precision additions
// (the partials top to bottom, the new pixel's sum from its partials and
// its within-column distances), so the selection is reproducible. Every
// row starts afresh.
#ifndef OVK_IMAGE_MEDIAN_COLOR_H
#define OVK_IMAGE_MEDIAN_COLOR_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/arith/region.h"
#include "image/filter/engine.h"
#include "ovktypes.h"

namespace ovk::image::median {

template <class T>
using ColorSum = std::conditional_t<std::is_same_v<T, float>, float, std::int32_t>;

// The L1 distance of two pixels' first three components; floats as
// (|d0| + |d1|) + |d2| in single precision.
template <class T>
inline ColorSum<T> colorDistance(const T* a, const T* b) {
  if constexpr (std::is_same_v<T, float>) {
    return (std::fabs(region::ld(a, 0) - region::ld(b, 0)) + std::fabs(region::ld(a, 1) - region::ld(b, 1))) +
           std::fabs(region::ld(a, 2) - region::ld(b, 2));
  } else {
    std::int32_t s = 0;
    for (int c = 0; c < 3; ++c) {
      const std::int32_t d = static_cast<std::int32_t>(region::ld(a, c)) - static_cast<std::int32_t>(region::ld(b, c));
      s += d < 0 ? -d : d;
    }
    return s;
  }
}

// win: the top-left pixel of output 0's window; C elements a pixel.
template <class T, int R>
void colorRows(const T* win, int srcStep, T* dst, int dstStep, int W, int H, int C) {
  constexpr int D = 2 * R + 1;
  using S = ColorSum<T>;
  // sum[i][c]: window row i, column c; part[i][c][k]: pixel (i, c) toward
  // column k < c.
  S sum[D][D], part[D][D][D];
  for (int y = 0; y < H; ++y) {
    const T* rows[D];
    for (int i = 0; i < D; ++i) rows[i] = window::rowPtr(win, srcStep, y + i);
    T* out = window::rowPtr(dst, dstStep, y);
    auto px = [&](int i, int col) { return rows[i] + static_cast<std::ptrdiff_t>(col) * C; };
    // Row start: the first 2r columns, every pair among them.
    for (int c = 0; c < 2 * R; ++c)
      for (int i = 0; i < D; ++i) sum[i][c] = S(0);
    for (int c = 0; c < 2 * R; ++c)
      for (int i = 0; i < D; ++i) {
        for (int k = 0; k < c; ++k) {
          S p = S(0);
          for (int j = 0; j < D; ++j) {
            const S d = colorDistance(px(i, c), px(j, k));
            sum[j][k] += d;
            sum[i][c] += d;
            p += d;
          }
          part[i][c][k] = p;
        }
        for (int j = i + 1; j < D; ++j) {
          const S d = colorDistance(px(i, c), px(j, c));
          sum[i][c] += d;
          sum[j][c] += d;
        }
      }
    for (int x = 0; x < W; ++x) {
      const int e = x + 2 * R;  // source column of the entering pixels
      auto cur = [&](int i, int col) { return px(i, x + col); };
      for (int i = 0; i < D; ++i)
        for (int k = 0; k < 2 * R; ++k) {
          S p = S(0);
          for (int j = 0; j < D; ++j) {
            const S d = colorDistance(px(i, e), cur(j, k));
            sum[j][k] += d;
            p += d;
          }
          part[i][2 * R][k] = p;
        }
      if constexpr (R == 1) {
        const S d01 = colorDistance(px(0, e), px(1, e)), d02 = colorDistance(px(0, e), px(2, e)),
                d12 = colorDistance(px(1, e), px(2, e));
        const S w[3] = {d01 + d02, d01 + d12, d02 + d12};
        for (int i = 0; i < 3; ++i) sum[i][2] = (w[i] + part[i][2][0]) + part[i][2][1];
      } else {
        for (int i = 0; i < D; ++i) sum[i][4] = ((part[i][4][0] + part[i][4][1]) + part[i][4][2]) + part[i][4][3];
        static constexpr int kPairs[10][2] = {{0, 1}, {0, 2}, {0, 4}, {0, 3}, {1, 2},
                                              {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
        for (const auto& q : kPairs) {
          const S d = colorDistance(px(q[0], e), px(q[1], e));
          sum[q[0]][4] += d;
          sum[q[1]][4] += d;
        }
      }
      // The least of each row's minima, rows top to bottom, then the first
      // least in that row; later candidates win only when strictly smaller.
      int bi = 0;
      S best = sum[0][0];
      for (int c = 1; c < D; ++c)
        if (sum[0][c] < best) best = sum[0][c];
      for (int i = 1; i < D; ++i) {
        S m = sum[i][0];
        for (int c = 1; c < D; ++c)
          if (sum[i][c] < m) m = sum[i][c];
        if (m < best) best = m, bi = i;
      }
      int bc = 0;
      for (int c = 1; c < D; ++c)
        if (sum[bi][c] < sum[bi][bc]) bc = c;
      std::memcpy(out + static_cast<std::ptrdiff_t>(x) * C, cur(bi, bc), 3 * sizeof(T));
      // Slide: the left column leaves.
      for (int i = 0; i < D; ++i)
        for (int c = 1; c < D; ++c) {
          sum[i][c - 1] = sum[i][c] - part[i][c][0];
          for (int k = 1; k < c; ++k) part[i][c - 1][k - 1] = part[i][c][k];
        }
    }
  }
}

template <class T, int C>
StatusCode medianColor(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int mask) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  const int r = mask == Mask3x3 ? 1 : 2;
  const T* win = window::rowPtr(pSrc, srcStep, -r) - r * C;
  if (r == 1) colorRows<T, 1>(win, srcStep, pDst, dstStep, roi.width, roi.height, C);
  else colorRows<T, 2>(win, srcStep, pDst, dstStep, roi.width, roi.height, C);
  return StatusOk;
}

}  // namespace ovk::image::median

#endif  // OVK_IMAGE_MEDIAN_COLOR_H
