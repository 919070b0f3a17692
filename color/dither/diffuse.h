// Error diffusion: Floyd-Steinberg (the next pixel and three below) and the
// three-row kinds (Jarvis-Judice-Ninke, Stucki: the rest of the row and two
// rows below). Each pixel gathers the stored errors of its processed
// neighbours, chooses the level at or below the corrected value or the next
// one up, and stores corrected value minus level (0 for a pixel that
// saturated). Rows run left to right, channels one after another over the
// whole region; the error rows carry on from one channel into the next and
// change roles by pointer exchange. Steps are in elements.
//
// With noise, the half step of the rounding decision becomes a threshold
// read from the seeded table at a per-pixel index (the three-row kinds share
// one threshold per group of four columns, but for the last width mod 4).
#ifndef OVK_COLOR_DITHER_DIFFUSE_H
#define OVK_COLOR_DITHER_DIFFUSE_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "color/dither/levels.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::dither {

template <class D>
constexpr D kDstMax = std::numeric_limits<D>::max();
template <class D>
constexpr D kDstMin = std::numeric_limits<D>::min();

struct Thresholds {
  const float* table;
  const std::uint16_t* offsets;
  std::int32_t rowOffset;  // twice the row within the channel
  float at(std::int64_t x) const { return table[(offsets[x & kNoiseMask] + rowOffset + x) & kNoiseMask]; }
};

// Floyd-Steinberg output of a level: the 16s8u pair rounds its 16-bit
// level before taking the upper byte, float sources round the scaled level
// with one fused step.
template <class S, class D>
inline D fsLevelToDst(float q) {
  using P = Pair<S, D>;
  if constexpr (P::kFloatSrc)
    return toDst<D>(truncInt(std::fma(q, P::kDstScale, 0.5f)));
  else if constexpr (P::kSignedSrc && P::kNarrowDst)
    return toDst<D>(truncInt(q + 0.5f) >> 8);
  else
    return levelToDst<S, D>(q);
}

template <class S, class D, bool kNoise>
void innerReduceBits_fs(const S* src, D* dst, const float* prev, float* cur, std::int32_t width, float step,
                        float invStep, int stride, Thresholds thr) {
  using P = Pair<S, D>;
  // Pairs reading 16-bit signed or float samples sum their neighbours in
  // the second order.
  constexpr bool kSecond = P::kFloatSrc || (P::kSignedSrc && P::kNarrowDst);
  constexpr float kBottom = P::kFloatSrc ? 1.1920929e-7f : 0.0f;
  const float half = step * 0.5f;
  for (std::int64_t x = 0; x < width; ++x) {
    const float s = P::sample(ovk::load<S>(src + (x * stride)));
    float t;
    if constexpr (kSecond) {
      t = std::fma(7.0f, cur[x - 1], prev[x - 1]);
      t = std::fma(3.0f, prev[x + 1], t);
      t = std::fma(5.0f, prev[x], t);
    } else {
      t = std::fma(3.0f, prev[x + 1], prev[x - 1]);
      t = std::fma(5.0f, prev[x], t);
      t = std::fma(7.0f, cur[x - 1], t);
    }
    const float v = std::fma(t, 0.0625f, s);
    if (v >= P::kTop) {
      ovk::store<D>(dst + (x * stride), kDstMax<D>);
      cur[x] = 0.0f;
    } else if (v < kBottom) {
      ovk::store<D>(dst + (x * stride), kDstMin<D>);
      cur[x] = 0.0f;
    } else {
      const float base = static_cast<float>(truncInt(v * invStep)) * step;
      const float limit = kNoise ? thr.at(x) : half;
      const float q = v - base > limit ? base + step : base;
      cur[x] = v - q;
      ovk::store<D>(dst + (x * stride), fsLevelToDst<S, D>(q));
    }
  }
}

// Weights of the three-row kinds as the receiving pixel sees them: two
// rows above (columns x-2 .. x+2), the row above, and the own row (x-2, x-1).
struct RowWeights {
  float twoAbove[5], above[5], own[2], factor;
};
constexpr RowWeights kJarvis = {{1, 3, 5, 3, 1}, {3, 5, 7, 5, 3}, {5, 7}, 0.0208333340f};
constexpr RowWeights kStucki = {{1, 2, 4, 2, 1}, {2, 4, 8, 4, 2}, {4, 8}, 0.0238095243f};

template <class S, class D, bool kNoise>
void innerReduceBits_st_jj(const S* src, D* dst, const float* twoAbove, const float* above, float* cur,
                           std::int32_t width, float step, float invStep, int stride, int ditherKind, Thresholds thr) {
  using P = Pair<S, D>;
  const RowWeights& w = ditherKind == DitherDiffusionB ? kStucki : kJarvis;
  const float half = step * 0.5f;
  const std::int64_t grouped = kNoise ? (width & ~std::int64_t{3}) : 0;
  for (std::int64_t x = 0; x < width; ++x) {
    float sum = 0.0f;
    for (int k = 0; k < 5; ++k) sum = std::fma(w.twoAbove[k], twoAbove[x - 2 + k], sum);
    for (int k = 0; k < 5; ++k) sum = std::fma(w.above[k], above[x - 2 + k], sum);
    sum = std::fma(w.own[0], cur[x - 2], sum);
    sum = std::fma(w.own[1], cur[x - 1], sum);
    const float v = std::fma(sum, w.factor, P::sample(ovk::load<S>(src + (x * stride))));
    if (v >= P::kTop) {
      ovk::store<D>(dst + (x * stride), kDstMax<D>);
      cur[x] = 0.0f;
    } else if (v < 0.0f) {
      ovk::store<D>(dst + (x * stride), kDstMin<D>);
      cur[x] = 0.0f;
    } else {
      const float base = step * static_cast<float>(truncInt(v * invStep));
      float limit = half;
      if constexpr (kNoise) limit = thr.at(x < grouped ? (x & ~std::int64_t{3}) : x);
      const float q = v - base > limit ? base + step : base;
      cur[x] = v - q;
      ovk::store<D>(dst + (x * stride), levelToDst<S, D>(q));
    }
  }
}

// The driver of both diffusion families: kRows error rows of width +
// 2 margin floats, column 0 behind `margin` of them, rotated after every
// row (the oldest becomes the current one). The noiseless kinds keep the
// rows at the aligned buffer, the noise kinds behind the tables and
// generator states. row(src, dst, errorRows oldest first, thresholds).
template <class S, class D, bool kNoise, int kRows, class Row>
StatusCode diffuseRows(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, ImageSize roi,
                       std::int32_t levelsMinus1, std::int32_t noise, int layoutCode, std::uint8_t* pBuffer, int margin,
                       const Row& row) {
  if (pBuffer == nullptr) return StatusNullPointer;
  std::uint8_t* aligned = alignBuffer(pBuffer);
  Noise tables{};
  if constexpr (kNoise) tables = buildDiffusionNoise<S, D>(aligned, levelsMinus1, noise);
  float* base = kNoise ? tables.errorRows : reinterpret_cast<float*>(aligned);
  const std::int64_t len = std::int64_t{roi.width} + 2 * margin;
  std::memset(base, 0, sizeof(float) * static_cast<std::size_t>(kRows * len));
  const int channels = channelsOf(layoutCode);
  if (channels < 1 || roi.height < 1) return StatusOk;
  float* rows[kRows];
  for (int r = 0; r < kRows; ++r) rows[r] = base + r * len + margin;
  for (int c = 0; c < channels; ++c)
    for (std::int64_t y = 0; y < roi.height; ++y) {
      const Thresholds thr{tables.thresholds, tables.offsets, static_cast<std::int32_t>((2 * y) & kNoiseMask)};
      row(rowAt(pSrc, srcStep, y) + c, rowAt(pDst, dstStep, y) + c, rows, thr);
      float* oldest = rows[0];
      for (int r = 0; r + 1 < kRows; ++r) rows[r] = rows[r + 1];
      rows[kRows - 1] = oldest;
    }
  return StatusOk;
}

template <class S, class D, bool kNoise>
StatusCode ownReduceBits_fs(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, ImageSize roi,
                            std::int32_t levelsMinus1, std::int32_t noise, int layoutCode, std::uint8_t* pBuffer) {
  using P = Pair<S, D>;
  const float step = P::step(levelsMinus1), invStep = P::invStep(levelsMinus1);
  const int stride = strideOf(layoutCode);
  return diffuseRows<S, D, kNoise, 2>(pSrc, srcStep, pDst, dstStep, roi, levelsMinus1, noise, layoutCode, pBuffer, 1,
                                      [&](const S* s, D* d, float* const* rows, const Thresholds& thr) {
                                        innerReduceBits_fs<S, D, kNoise>(s, d, rows[0], rows[1], roi.width, step,
                                                                         invStep, stride, thr);
                                      });
}

template <class S, class D, bool kNoise>
StatusCode ownReduceBits_st_jj(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, ImageSize roi,
                               std::int32_t levelsMinus1, std::int32_t noise, int layoutCode, int ditherKind,
                               std::uint8_t* pBuffer) {
  using P = Pair<S, D>;
  const float step = P::step(levelsMinus1), invStep = P::invStep(levelsMinus1);
  const int stride = strideOf(layoutCode);
  return diffuseRows<S, D, kNoise, 3>(pSrc, srcStep, pDst, dstStep, roi, levelsMinus1, noise, layoutCode, pBuffer, 2,
                                      [&](const S* s, D* d, float* const* rows, const Thresholds& thr) {
                                        innerReduceBits_st_jj<S, D, kNoise>(s, d, rows[0], rows[1], rows[2], roi.width,
                                                                            step, invStep, stride, ditherKind, thr);
                                      });
}

}  // namespace ovk::color::dither

#endif  // OVK_COLOR_DITHER_DIFFUSE_H
