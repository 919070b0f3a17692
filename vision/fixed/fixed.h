// Fixed 3x3 and 5x5 filters of 8u images: lowpass (to 8u), Laplacian and
// Sobel-cross (to 16s). A row stage filters each source row with fixed
// taps into exact 16-bit sums (left and right pixels by the border word),
// a ring of kernel-height filtered rows in the caller's buffer holds the
// window, and a fixed column stage combines it. Rows above and below the
// region come from memory, repeat the edge row's sums, mirror a row of the
// region, or are the constant row (border value times the sum of the
// taps). Every sum is exact, so no order of additions is fixed.
#ifndef OVK_VISION_FIXED_FIXED_H
#define OVK_VISION_FIXED_FIXED_H

#include <cstdint>

#include "ovktypes.h"
#include "vision/pipeline/fixed_columns.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::fixed {

using pipeline::borderPixel;

// Row taps of the stages; kLaplacian3 writes the neighbour sums and, at
// the width rounded up to 8, eight times the centre.
enum class RowTaps { kAvr3, kAvr5, kDxNeg3, kDxNeg5, kSobel5, kDx2, kLaplacian3 };

constexpr int tapCount(RowTaps t) { return t == RowTaps::kAvr3 || t == RowTaps::kDxNeg3 || t == RowTaps::kLaplacian3 ? 3 : 5; }

template <RowTaps T>
constexpr int tap(int j) {
  if constexpr (T == RowTaps::kAvr3 || T == RowTaps::kAvr5) return 1;
  if constexpr (T == RowTaps::kDxNeg3) return j == 0 ? 1 : (j == 2 ? -1 : 0);
  if constexpr (T == RowTaps::kDxNeg5) return j == 0 ? 1 : j == 1 ? 2 : j == 3 ? -2 : j == 4 ? -1 : 0;
  if constexpr (T == RowTaps::kSobel5) return j == 0 || j == 4 ? 1 : (j == 2 ? 6 : 4);
  if constexpr (T == RowTaps::kDx2) return j == 0 || j == 4 ? 1 : (j == 2 ? -2 : 0);
  return j == 1 ? 0 : 1;  // the neighbour plane of kLaplacian3
}

template <RowTaps T>
constexpr int tapSum() {
  int s = 0;
  for (int j = 0; j < tapCount(T); ++j) s += tap<T>(j);
  return s;
}

// One source row s of W pixels into out (16-bit exact sums).
template <RowTaps T>
void rowStage(const std::uint8_t* s, std::int64_t W, int border, std::uint8_t value, std::int16_t* out) {
  constexpr int K = tapCount(T), h = K / 2;
  auto at = [&](std::int64_t p) -> int {
    return p >= 0 && p < W ? s[p] : borderPixel<std::uint8_t, 1>(s, W, border, &value, p, 0);
  };
  auto one = [&](std::int64_t x, auto&& px) {
    int v = 0;
    for (int j = 0; j < K; ++j) v += tap<T>(j) * px(x - h + j);
    return static_cast<std::int16_t>(v);
  };
  const std::int64_t lo = h < W ? h : W, hi = W - h > lo ? W - h : lo;
  for (std::int64_t x = 0; x < lo; ++x) out[x] = one(x, at);
  for (std::int64_t x = lo; x < hi; ++x) {
    int v = 0;
    for (int j = 0; j < K; ++j) v += tap<T>(j) * s[x - h + j];
    out[x] = static_cast<std::int16_t>(v);
  }
  for (std::int64_t x = hi; x < W; ++x) out[x] = one(x, at);
  if constexpr (T == RowTaps::kLaplacian3) {
    std::int16_t* b = out + (W + 7) / 8 * 8;
    for (std::int64_t x = 0; x < W; ++x) b[x] = static_cast<std::int16_t>(8 * s[x]);
  }
}

// Index of the source row that stands for row i outside 0 ... H - 1 (a
// flag on that side reads the row itself), or false for the constant row.
inline bool sourceRow(std::int64_t& i, std::int64_t H, int border) {
  const bool top = (border & BorderInMemTop) != 0, bottom = (border & BorderInMemBottom) != 0;
  const int kind = border & 0xF;
  if (i < 0) {
    if (top) return true;
    if (kind == BorderConstant) return false;
    if (kind == BorderReplicate || H == 1) {
      i = bottom && kind == BorderMirror ? -i : 0;
      return true;
    }
    const std::int64_t j = -i;
    i = bottom || j <= H - 1 ? j : 2 * (H - 1) - j;
    return true;
  }
  if (bottom) return true;
  if (kind == BorderConstant) return false;
  if (kind == BorderReplicate) {
    i = H - 1;
    return true;
  }
  const std::int64_t j = i - (H - 1);
  if (H == 1 && !top) {
    i = 0;
    return true;
  }
  i = H - 1 - j;
  if (!top && i < 0) i = -i;
  return true;
}

// Runs row stage T over rows -h ... H - 1 + h into a ring of K rows and
// writes each destination row by column(window, destination row).
template <RowTaps T, class D, class Column>
void run(const std::uint8_t* src, int srcStep, D* dst, int dstStep, ImageSize roi, int border, std::uint8_t value,
         std::uint8_t* buffer, const Column& column) {
  constexpr int K = tapCount(T), h = K / 2;
  const std::int64_t W = roi.width, H = roi.height;
  const std::int64_t pitch = (T == RowTaps::kLaplacian3 ? 2 : 1) * ((W + 7) / 8 * 8) + 8;
  const auto at = reinterpret_cast<std::uintptr_t>(buffer);
  auto* ring = reinterpret_cast<std::int16_t*>(buffer + ((32 - (at & 31)) & 31));
  auto slot = [&](std::int64_t i) { return ring + ((i + K) % K) * pitch; };
  const int c32 = tapSum<T>() * value;
  const auto c = static_cast<std::int16_t>(c32 < -32768 ? -32768 : (c32 > 32767 ? 32767 : c32));
  auto filter = [&](std::int64_t i) {
    std::int64_t r = i;
    std::int16_t* out = slot(i);
    if ((i >= 0 && i < H) || sourceRow(r, H, border)) {
      rowStage<T>(src + r * std::int64_t{srcStep}, W, border, value, out);
    } else {
      for (std::int64_t x = 0; x < W; ++x) out[x] = c;
    }
  };
  for (std::int64_t i = -h; i < h; ++i) filter(i);
  for (std::int64_t y = 0; y < H; ++y) {
    filter(y + h);
    const std::int16_t* win[5];
    for (int j = 0; j < K; ++j) win[j] = slot(y - h + j);
    column(win, reinterpret_cast<D*>(reinterpret_cast<std::uint8_t*>(dst) + y * std::int64_t{dstStep}));
  }
}

// ---------------------------------------------------------------- checks and sizes

inline bool borderOk(int b) {
  const unsigned u = static_cast<unsigned>(b);
  if (u > 255) return false;
  const unsigned kind = u & 0xF;
  return u == 0xF0 || kind == BorderReplicate || kind == BorderMirror || kind == BorderConstant;
}

template <class D>
StatusCode check(const std::uint8_t* src, int srcStep, const D* dst, int dstStep, ImageSize roi, int mask, int border,
                 const std::uint8_t* buffer) {
  if (src == nullptr || dst == nullptr || buffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < roi.width || std::int64_t{dstStep} < std::int64_t{roi.width} * static_cast<std::int64_t>(sizeof(D)))
    return StatusBadStep;
  if (sizeof(D) == 2 && dstStep % 2 != 0) return StatusStepNotElementMultiple;
  if (!borderOk(border)) return StatusBadBorderType;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  return StatusOk;
}

enum class Family { kLowpass, kLaplacian, kSobelCross };

inline StatusCode bufferSize(Family f, ImageSize roi, int mask, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  const std::int64_t k = mask == Mask3x3 ? 3 : 5, w = roi.width;
  int rowBytes = 0, colBytes = 0;
  (void)pipeline::rowBufferSize(pipeline::RowQuery::k8u16sC1, roi, static_cast<int>(k), &rowBytes);
  (void)pipeline::columnBufferSize(pipeline::ColumnQuery::k16sC1, roi, static_cast<int>(k), &colBytes);
  std::int64_t n = 0;
  if (f == Family::kLaplacian)
    n = (2 * k + 15) * ((4 * w + 63) & ~std::int64_t{63}) + 48 * k + 576;
  else
    n = (2 * k + 15) * ((2 * w + 31) & ~std::int64_t{31}) + 24 * k + 368;
  n += rowBytes + colBytes;
  if (n > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(n);
  return StatusOk;
}

inline StatusCode lowpass8u(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize roi,
                            int mask, int border, std::uint8_t value, std::uint8_t* buffer) {
  if (const StatusCode st = check(src, srcStep, dst, dstStep, roi, mask, border, buffer); st != StatusOk) return st;
  if (mask == Mask3x3)
    run<RowTaps::kAvr3>(src, srcStep, dst, dstStep, roi, border, value, buffer, [&](const std::int16_t* const* w, std::uint8_t* d) {
      pipeline::columnAvr3(w, d, 0, roi.width, 1);
    });
  else
    run<RowTaps::kAvr5>(src, srcStep, dst, dstStep, roi, border, value, buffer, [&](const std::int16_t* const* w, std::uint8_t* d) {
      pipeline::columnAvr5(w, d, 0, roi.width, 1);
    });
  return StatusOk;
}

inline StatusCode laplacian8u16s(const std::uint8_t* src, int srcStep, std::int16_t* dst, int dstStep, ImageSize roi,
                                 int mask, int border, std::uint8_t value, std::uint8_t* buffer) {
  if (const StatusCode st = check(src, srcStep, dst, dstStep, roi, mask, border, buffer); st != StatusOk) return st;
  if (mask == Mask3x3) {
    run<RowTaps::kLaplacian3>(src, srcStep, dst, dstStep, roi, border, value, buffer,
                              [&](const std::int16_t* const* w, std::int16_t* d) {
                                pipeline::columnLaplacian3(w, d, 0, roi.width, 1);
                              });
  } else {
    // The vertical second derivative of the horizontally smoothed rows, then
    // the vertical smoothing of the horizontal second derivatives added.
    run<RowTaps::kSobel5>(src, srcStep, dst, dstStep, roi, border, value, buffer,
                          [&](const std::int16_t* const* w, std::int16_t* d) {
                            pipeline::columnDx2(w, d, 0, roi.width, 1);
                          });
    run<RowTaps::kDx2>(src, srcStep, dst, dstStep, roi, border, value, buffer,
                       [&](const std::int16_t* const* w, std::int16_t* d) {
                         pipeline::columnAddSmooth5(w, d, 0, roi.width, 1);
                       });
  }
  return StatusOk;
}

}  // namespace ovk::vision::fixed

#endif  // OVK_VISION_FIXED_FIXED_H
