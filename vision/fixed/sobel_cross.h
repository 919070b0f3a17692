// Sobel-cross filters (8u to 16s, 32f). The 3x3 mask runs the fused
// row-and-column stage over all destination rows but the last: the row
// difference above the region seeds its ring, and the last row is the
// column difference of the ring's rows with the row below the region. 8u
// images of more than 1048575 pixels, and every 5x5 mask, take the strip
// path (row stage into a ring of filtered rows, column stage per strip);
// for 3x3 both paths give the same values.
#ifndef OVK_VISION_FIXED_SOBEL_CROSS_H
#define OVK_VISION_FIXED_SOBEL_CROSS_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "vision/fixed/fixed.h"
#include "vision/fixed/fixed32f.h"
#include "vision/pipeline/sobel_cross.h"

namespace ovk::vision::fixed {

using pipeline::CrossElem;

inline std::uint8_t* alignPtr(std::uint8_t* p, std::uintptr_t a) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  return p + ((a - (at & (a - 1))) & (a - 1));
}

// Row difference of region row i (-1 or H) by the border word, through the
// 3-tap row stage of the strip path; the constant row is 0 times the
// border value.
template <class S>
void crossBorderRow(const S* src, int srcStep, std::int64_t i, std::int64_t W, std::int64_t H, int border, S value,
                    CrossElem<S>* out) {
  std::int64_t r = i;
  if (sourceRow(r, H, border)) {
    const S* s = reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(src) + r * std::int64_t{srcStep});
    if constexpr (std::is_same_v<S, float>) floatRow<FloatRow::kDxNeg3>(s, W, border, value, out);
    else rowStage<RowTaps::kDxNeg3>(s, W, border, value, out);
  } else {
    CrossElem<S> c;
    if constexpr (std::is_same_v<S, float>) c = 0.0f * value;
    else c = 0;
    for (std::int64_t x = 0; x < W; ++x) out[x] = c;
  }
}

// The fused 3x3 driver. Work buffer: the edge buffer at its start (inside
// the row- and column-stage areas the query counts), then, from 64 bytes,
// rows B0 ... B5 of W rounded up to 16 elements; B0 receives the row above
// the region, the stage's ring starts on B0, B3, B4, and the row below goes
// to the base row plus 2 (plus 1 for the constant row), the base being B0,
// or B3 for a one-row image.
template <class S>
void sobelCrossFused(const S* src, int srcStep, CrossElem<S>* dst, int dstStep, ImageSize roi, int border, S value,
                     std::uint8_t* buffer) {
  using D = CrossElem<S>;
  const std::int64_t W = roi.width, H = roi.height;
  int rowBytes = 0, colBytes = 0;
  constexpr bool kFloat = std::is_same_v<S, float>;
  (void)pipeline::rowBufferSize(kFloat ? pipeline::RowQuery::k32fC1 : pipeline::RowQuery::k8u16sC1, roi, 3, &rowBytes);
  (void)pipeline::columnBufferSize(kFloat ? pipeline::ColumnQuery::k32f : pipeline::ColumnQuery::k16sC1, roi, 3,
                                   &colBytes);
  S* ends = reinterpret_cast<S*>(alignPtr(buffer, alignof(S)));
  std::uint8_t* rows = alignPtr(alignPtr(buffer + rowBytes + colBytes, 32) + 312, 64);
  const std::int64_t pitch = (W + 15) / 16 * 16;
  auto B = [&](int k) { return reinterpret_cast<D*>(rows) + k * pitch; };
  crossBorderRow(src, srcStep, -1, W, H, border, value, B(0));
  D* ring[3] = {B(0), B(3), B(4)};
  const int base = H >= 2 ? 0 : 3;
  if (H >= 2) {
    pipeline::sobelCrossStage(src, srcStep, dst, dstStep, ring, ends, W, H - 1, border, value);
  } else {
    crossBorderRow(src, srcStep, 0, W, H, border, value, B(3));
    ring[1] = B(3);
  }
  // The row below: replicated, it is the last row's difference itself.
  const D* below = ring[1];
  if ((border & BorderInMemBottom) || (border & 0xF) != BorderReplicate) {
    D* b = B(base + ((border & BorderInMemBottom) == 0 && (border & 0xF) == BorderConstant ? 1 : 2));
    crossBorderRow(src, srcStep, H, W, H, border, value, b);
    below = b;
  }
  D* last = reinterpret_cast<D*>(reinterpret_cast<std::uint8_t*>(dst) + (H - 1) * std::int64_t{dstStep});
  const D* top = ring[0];
  if constexpr (kFloat) {
    for (std::int64_t x = 0; x < W; ++x) ovk::store<D>(last + x, below[x] - top[x]);
  } else {
    const std::int16_t* win[3] = {top, ring[1], below};
    pipeline::columnDx3(win, last, 0, W, 1);
  }
}

// The strip path of the 3x3 mask.
template <class S>
void sobelCrossStrip3(const S* src, int srcStep, CrossElem<S>* dst, int dstStep, ImageSize roi, int border, S value,
                      std::uint8_t* buffer) {
  const std::int64_t W = roi.width;
  if constexpr (std::is_same_v<S, float>) {
    run32f<FloatRow::kDxNeg3>(src, srcStep, roi, border, value, buffer,
                              [&](const float* const* r, std::int64_t y0, std::int64_t n) {
                                for (std::int64_t i = 0; i < n; ++i) {
                                  float* d = rowOf(dst, dstStep, y0 + i);
                                  for (std::int64_t x = 0; x < W; ++x) ovk::store<float>(d + x, r[i + 2][x] - r[i][x]);
                                }
                              });
  } else {
    run<RowTaps::kDxNeg3>(src, srcStep, dst, dstStep, roi, border, value, buffer,
                          [&](const std::int16_t* const* w, std::int16_t* d) { pipeline::columnDx3(w, d, 0, W, 1); });
  }
}

// 8u images up to this many pixels (32-bit product) take the fused path.
constexpr std::uint32_t kFusedMaxPixels = 1048575;

inline StatusCode sobelCross8u16s(const std::uint8_t* src, int srcStep, std::int16_t* dst, int dstStep, ImageSize roi,
                                  int mask, int border, std::uint8_t value, std::uint8_t* buffer) {
  if (const StatusCode st = check(src, srcStep, dst, dstStep, roi, mask, border, buffer); st != StatusOk) return st;
  if (mask == Mask3x3) {
    if (static_cast<std::uint32_t>(roi.width) * static_cast<std::uint32_t>(roi.height) <= kFusedMaxPixels)
      sobelCrossFused(src, srcStep, dst, dstStep, roi, border, value, buffer);
    else
      sobelCrossStrip3(src, srcStep, dst, dstStep, roi, border, value, buffer);
  } else {
    run<RowTaps::kDxNeg5>(src, srcStep, dst, dstStep, roi, border, value, buffer,
                          [&](const std::int16_t* const* w, std::int16_t* d) {
                            pipeline::columnDx5(w, d, 0, roi.width, 1);
                          });
  }
  return StatusOk;
}

inline StatusCode sobelCross32f(const float* src, int srcStep, float* dst, int dstStep, ImageSize roi, int mask,
                                int border, float value, std::uint8_t* buffer) {
  if (const StatusCode st = check32f(src, srcStep, dst, dstStep, roi, mask, border, buffer); st != StatusOk) return st;
  const std::int64_t W = roi.width;
  if (mask == Mask3x3) {
    sobelCrossFused(src, srcStep, dst, dstStep, roi, border, value, buffer);
  } else {
    run32f<FloatRow::kDxNeg5>(src, srcStep, roi, border, value, buffer,
                              [&](const float* const* r, std::int64_t y0, std::int64_t n) {
                                for (std::int64_t i = 0; i < n; ++i) {
                                  float* d = rowOf(dst, dstStep, y0 + i);
                                  for (std::int64_t x = 0; x < W; ++x)
                                    ovk::store<float>(d + x,
                                                      std::fma(2.0f, r[i + 3][x] - r[i + 1][x], r[i + 4][x] - r[i][x]));
                                }
                              });
  }
  return StatusOk;
}

}  // namespace ovk::vision::fixed

#endif  // OVK_VISION_FIXED_SOBEL_CROSS_H
