// Laplacian of 32f images. A two-dimensional row processor needs every
// neighbour of its outputs readable: the interior is filtered in place,
// bands along the edges that are not in memory (or the whole region when
// it is no larger than the mask) are first copied into the work buffer
// with their border rows and columns built by the border kind.
#ifndef OVK_VISION_FIXED_LAPLACIAN32F_H
#define OVK_VISION_FIXED_LAPLACIAN32F_H

#include <cmath>
#include <cstdint>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "vision/fixed/fixed32f.h"

namespace ovk::vision::fixed {

// Index of offset i along an extent of n by the kind (mirror reflects
// repeatedly without repeating the edge).
inline std::int64_t extentIndex(int kind, std::int64_t i, std::int64_t n) {
  if (i >= 0 && i < n) return i;
  if (kind == BorderReplicate || n == 1) return i < 0 ? 0 : n - 1;
  const std::int64_t period = 2 * n - 2;
  const std::int64_t m = (i < 0 ? -i : i) % period;
  return m < n ? m : period - m;
}

// Copies the w x h source rectangle into a piece of pw x ph floats at
// (left, top), building the frame by the kind (constant: value).
inline void copyPiece(const float* s, std::int64_t ss, std::int64_t w, std::int64_t h, float* d, std::int64_t pw,
                      std::int64_t ph, std::int64_t top, std::int64_t left, int kind, float value) {
  for (std::int64_t y = 0; y < ph; ++y) {
    const std::int64_t sy = y - top;
    const bool rowIn = sy >= 0 && sy < h;
    const float* sr = s + extentIndex(kind, sy, h) * ss;
    for (std::int64_t x = 0; x < pw; ++x) {
      const std::int64_t sx = x - left;
      const bool in = rowIn && sx >= 0 && sx < w;
      d[y * pw + x] = kind == BorderConstant && !in ? value : ovk::load<float>(sr + (extentIndex(kind, sx, w)));
    }
  }
}

// 3x3: 2 ((a + b) + (c + d)) - 8 e, the last step fused.
inline void laplace3(const float* s, std::int64_t ss, float* d, std::int64_t ds, std::int64_t W, std::int64_t H) {
  for (std::int64_t y = 0; y < H; ++y) {
    const float *u = s + (y - 1) * ss, *m = s + y * ss, *l = s + (y + 1) * ss;
    float* o = d + y * ds;
    for (std::int64_t x = 0; x < W; ++x)
      ovk::store<float>(o + x, std::fma(-8.0f, ovk::load<float>(m + x),
                                        2.0f * ((ovk::load<float>(u + (x - 1)) + ovk::load<float>(u + (x + 1))) +
                                                (ovk::load<float>(l + (x - 1)) + ovk::load<float>(l + (x + 1))))));
  }
}

// 5x5: row planes P (2 4 4 4 2), Q (4 0 -8 0 4) and R (4 -8 -24 -8 4),
// summed down the column; columns past the last whole group of sixteen of
// the call pair the middle terms.
inline void laplace5(const float* s, std::int64_t ss, float* d, std::int64_t ds, std::int64_t W, std::int64_t H) {
  auto P = [&](const float* r, std::int64_t x) {
    const float A = ovk::load<float>(r + (x - 2)) + ovk::load<float>(r + (x + 2)),
                B = ovk::load<float>(r + (x - 1)) + ovk::load<float>(r + (x + 1));
    return std::fma(2.0f, A, 4.0f * (B + ovk::load<float>(r + x)));
  };
  auto Q = [&](const float* r, std::int64_t x) {
    return std::fma(-8.0f, ovk::load<float>(r + x),
                    4.0f * (ovk::load<float>(r + (x - 2)) + ovk::load<float>(r + (x + 2))));
  };
  auto R = [&](const float* r, std::int64_t x) {
    const float A = ovk::load<float>(r + (x - 2)) + ovk::load<float>(r + (x + 2)),
                B = ovk::load<float>(r + (x - 1)) + ovk::load<float>(r + (x + 1));
    return 4.0f * A + std::fma(-24.0f, ovk::load<float>(r + x), -8.0f * B);
  };
  const std::int64_t g = W / 16 * 16;
  for (std::int64_t y = 0; y < H; ++y) {
    const float *r0 = s + (y - 2) * ss, *r1 = s + (y - 1) * ss, *r2 = s + y * ss, *r3 = s + (y + 1) * ss,
                *r4 = s + (y + 2) * ss;
    float* o = d + y * ds;
    for (std::int64_t x = 0; x < g; ++x)
      ovk::store<float>(o + x, (((Q(r1, x) + P(r0, x)) + R(r2, x)) + Q(r3, x)) + P(r4, x));
    for (std::int64_t x = g; x < W; ++x)
      ovk::store<float>(o + x, ((Q(r1, x) + P(r0, x)) + (R(r2, x) + Q(r3, x))) + P(r4, x));
  }
}

inline StatusCode laplacianBufferSize32f(ImageSize roi, int mask, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  const std::int64_t k = mask == Mask3x3 ? 3 : 5, W = roi.width, H = roi.height;
  const std::int64_t copy = k < W && k < H ? (k == 3 ? 3 : 6) * ((W > H ? W : H) + k - 1) : (W + k - 1) * (H + k - 1);
  const std::int64_t n = 32 + (k == 3 ? 3 : 12) * ((4 * W + 31) & ~std::int64_t{31}) + ((4 * copy + 31) & ~std::int64_t{31});
  if (n > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(n);
  return StatusOk;
}

inline StatusCode laplacian32f(const float* src, int srcStep, float* dst, int dstStep, ImageSize roi, int mask,
                               int border, float value, std::uint8_t* buffer) {
  if (const StatusCode st = check32f(src, srcStep, dst, dstStep, roi, mask, border, buffer); st != StatusOk) return st;
  const std::int64_t k = mask == Mask3x3 ? 3 : 5, h = k / 2, W = roi.width, H = roi.height;
  const std::int64_t ss = srcStep / 4, ds = dstStep / 4;
  auto process = [&](const float* s, std::int64_t sst, float* d, std::int64_t w, std::int64_t hh) {
    if (k == 3)
      laplace3(s, sst, d, ds, w, hh);
    else
      laplace5(s, sst, d, ds, w, hh);
  };
  if ((border & 0xF0) == 0xF0) {
    process(src, ss, dst, W, H);
    return StatusOk;
  }
  const auto at = reinterpret_cast<std::uintptr_t>(buffer);
  float* work = reinterpret_cast<float*>(buffer + ((32 - (at & 31)) & 31));
  float* piece = work + (k == 3 ? 3 : 12) * (((4 * W + 31) & ~std::int64_t{31}) / 4);
  const int kind = border & 0xF;
  const bool T = border & BorderInMemTop, B = border & BorderInMemBottom, L = border & BorderInMemLeft,
             R = border & BorderInMemRight;
  // The source rectangle of rows y0 ... y1 - 1 and columns x0 ... x1 - 1 (in
  // memory) into a piece of pw x ph with the region's first pixel at (h, h).
  auto bordered = [&](const float* s, std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1,
                      std::int64_t pw, std::int64_t ph, std::int64_t top, std::int64_t left) {
    copyPiece(s + y0 * ss + x0, ss, x1 - x0, y1 - y0, piece, pw, ph, top, left, kind, value);
  };
  if (W <= k || H <= k) {
    bordered(src, L ? -h : 0, R ? W + h : W, T ? -h : 0, B ? H + h : H, W + 2 * h, H + 2 * h, T ? 0 : h, L ? 0 : h);
    process(piece + h * (W + 2 * h) + h, W + 2 * h, dst, W, H);
    return StatusOk;
  }
  const float* s = src;
  float* d = dst;
  std::int64_t rows = H;
  const std::int64_t bx0 = L ? -h : 0, bx1 = R ? W + h : W, bleft = L ? 0 : h;
  if (!T) {
    bordered(s, bx0, bx1, 0, 2 * h, W + 2 * h, 3 * h, h, bleft);
    process(piece + h * (W + 2 * h) + h, W + 2 * h, d, W, h);
    s += h * ss;
    d += h * ds;
    rows -= h;
  }
  if (!B) {
    bordered(s, bx0, bx1, rows - 2 * h, rows, W + 2 * h, 3 * h, 0, bleft);
    process(piece + h * (W + 2 * h) + h, W + 2 * h, d + (rows - h) * ds, W, h);
    rows -= h;
  }
  std::int64_t cols = W;
  if (!L) {
    bordered(s, 0, 2 * h, -h, rows + h, 3 * h, rows + 2 * h, 0, h);
    process(piece + h * 3 * h + h, 3 * h, d, h, rows);
    s += h;
    d += h;
    cols -= h;
  }
  if (!R) {
    bordered(s, cols - 2 * h, cols, -h, rows + h, 3 * h, rows + 2 * h, 0, 0);
    process(piece + h * 3 * h + h, 3 * h, d + cols - h, h, rows);
    cols -= h;
  }
  process(s, ss, d, cols, rows);
  return StatusOk;
}

}  // namespace ovk::vision::fixed

#endif  // OVK_VISION_FIXED_LAPLACIAN32F_H
