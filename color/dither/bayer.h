// Ordered dither with the 4x4 Bayer matrix (entries k/15, tiled from the
// region's first pixel): a sample goes to the level at or below it, or to
// the next one up when its remainder exceeds the pixel's threshold. All
// samples of a pixel share its threshold; no state passes between pixels.
//
// Without noise the threshold is step x entry. With noise the entry is
// first shifted by a value of the seeded table, at index
// (offset[x mod 1024] + x + 2y) mod 1024, and the sum multiplied by the
// step; the one-, three- and alpha-channel outputs of 16s8u and the float
// sources then round their level instead of truncating it.
//
// The one-, three- and alpha-channel drivers take steps in elements, the
// four-channel drivers in bytes.
#ifndef OVK_COLOR_DITHER_BAYER_H
#define OVK_COLOR_DITHER_BAYER_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "color/dither/bytes.h"
#include "color/dither/lanes.h"
#include "color/dither/levels.h"
#include "signal/frame/unaligned.h"
#include "color/models/frame.h"

namespace ovk::color::dither {

inline constexpr float kBayerIndex[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// bayer_thresh: each entry k/15 rounded to single precision.
struct BayerMatrix {
  float m[4][4];
  BayerMatrix() {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) m[i][j] = kBayerIndex[i][j] / 15.0f;
  }
};

// A run of elements with their thresholds te. The noisy one-, three- and
// alpha-channel forms (kRounded) of 16s8u add the half before the step, of
// the float sources scale and round in one fused step.
template <class S, class D, bool kRounded>
void bayerRun(const S* src, D* dst, std::int64_t count, const float* te, float step, float invStep) {
  using P = Pair<S, D>;
  forLanes(count, [&](auto df, std::int64_t i) {
    const hn::RebindToSigned<decltype(df)> di;
    const auto v = loadWork<S, D>(df, src + i);
    const auto vs = hn::Set(df, step);
    const auto lower = hn::Mul(hn::ConvertTo(df, truncLanes<!P::kFloatSrc>(df, hn::Mul(v, hn::Set(df, invStep)))), vs);
    const auto up = hn::Lt(hn::LoadU(df, te + i), hn::Sub(v, lower));
    hn::Vec<decltype(di)> o;
    if constexpr (kRounded && P::kSignedSrc && P::kNarrowDst) {
      auto b = hn::Add(lower, hn::Set(df, 0.5f));
      b = hn::IfThenElse(up, hn::Add(b, vs), b);
      o = hn::ShiftRight<8>(truncLanes<!P::kFloatSrc>(df, b));
    } else {
      const auto b = hn::IfThenElse(up, hn::Add(lower, vs), lower);
      const auto scale = hn::Set(df, P::kDstScale);
      if constexpr (P::kFloatSrc && kRounded)
        o = truncLanes<!P::kFloatSrc>(df, hn::MulAdd(b, scale, hn::Set(df, 0.5f)));
      else if constexpr (P::kFloatSrc)
        o = truncLanes<!P::kFloatSrc>(df, hn::Mul(b, scale));
      else if constexpr (P::kUpperByte)
        o = hn::ShiftRight<8>(truncLanes<!P::kFloatSrc>(df, b));
      else
        o = truncLanes<!P::kFloatSrc>(df, b);
    }
    storeLanes(di, o, dst + i);
  });
}

// One row in chunks: every element of a pixel gets the pixel's threshold
// (the alpha layout computes its fourth element and keeps it local).
// kPeriodic: thresholds repeat every four pixels, so the first chunk's
// serve the whole row.
template <class S, class D, bool kRounded, bool kPeriodic, class Threshold>
void bayerRow(const S* src, D* dst, std::int32_t width, int stride, bool alpha, float step, float invStep,
              const Threshold& threshold) {
  float te[4 * kChunk];
  D tmp[4 * kChunk];
  for (std::int64_t x0 = 0; x0 < width; x0 += kChunk) {
    const std::int64_t len = width - x0 < kChunk ? width - x0 : kChunk;
    for (std::int64_t x = 0; x < len && !(kPeriodic && x0 > 0); ++x) {
      const float t = threshold(x0 + x);
      for (int c = 0; c < stride; ++c) te[x * stride + c] = t;
    }
    bayerRun<S, D, kRounded>(src + x0 * stride, alpha ? tmp : dst + x0 * stride, len * stride, te, step, invStep);
    if (alpha) storeAlphaRun(tmp, dst + 4 * x0, len);
  }
}

// 8-bit samples to 8-bit results without noise: within a row, a result
// depends on the sample and the column phase only, so the rule runs over the
// 256 values at each of the four thresholds of each row phase (t[row][col])
// into tables. One- and four-channel rows, pixels `stride` bytes apart; the
// rows of a phase whose tables do not fit vector lanes go to plainRow(y).
template <class S, class D>
constexpr bool kByteTables = std::is_same_v<S, std::uint8_t> && std::is_same_v<D, std::uint8_t>;

template <class Row>
void bayerByteRows(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                   ImageSize roi, int stride, bool alpha, const float (&t)[4][4], float step, float invStep,
                   const Row& plainRow) {
  ByteLevels rows[4];
  const ByteValues values = byteValues();
  // The count read at run time: folded into the run, it draws a false
  // out-of-bounds warning on the single-lane tail that never runs.
  volatile std::int32_t all = 256;
  for (int i = 0; i < 4 && i < roi.height; ++i) {
    for (int j = 0; j < 4; ++j)
      bayerRow<std::uint8_t, std::uint8_t, false, true>(values.v, rows[i].table[j], all, 1, false, step, invStep,
                                                       [&](std::int64_t) { return t[i][j]; });
    rows[i].prepare(4, stride);
  }
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const ByteLevels& r = rows[y & 3];
    const std::uint8_t* s = src + y * srcStep;
    std::uint8_t* d = dst + y * dstStep;
    if (!r.lanes)
      plainRow(y);
    else if (alpha)
      alphaRows(d, roi.width, [&](std::int64_t x0, std::int64_t len, std::uint8_t* tmp) {
        byteLevelsRun(r, s + 4 * x0, tmp, 4 * len);
      });
    else
      byteLevelsRun(r, s, d, std::int64_t{roi.width} * stride);
  }
}

template <class S, class D>
StatusCode ownReduceBits_bayer(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, ImageSize roi,
                               std::int32_t levelsMinus1, int layoutCode) {
  using P = Pair<S, D>;
  const float step = P::step(levelsMinus1), invStep = P::invStep(levelsMinus1);
  const BayerMatrix b;
  const auto plainRow = [&](std::int64_t y) {
    float row[4];
    for (int j = 0; j < 4; ++j) row[j] = step * b.m[y & 3][j];
    bayerRow<S, D, false, true>(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), roi.width, strideOf(layoutCode),
                                layoutCode == 4, step, invStep, [&](std::int64_t x) { return row[x & 3]; });
  };
  if constexpr (kByteTables<S, D>) {
    if (layoutCode == 1 || layoutCode == 4) {
      float t[4][4];
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) t[i][j] = step * b.m[i][j];
      bayerByteRows(pSrc, srcStep, pDst, dstStep, roi, strideOf(layoutCode), layoutCode == 4, t, step, invStep, plainRow);
      return StatusOk;
    }
  }
  for (std::int64_t y = 0; y < roi.height; ++y) plainRow(y);
  return StatusOk;
}

template <class S, class D>
StatusCode ownReduceBits_bayer_c4(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, ImageSize roi,
                                  std::int32_t levelsMinus1) {
  using P = Pair<S, D>;
  const float step = P::step(levelsMinus1), invStep = P::invStep(levelsMinus1);
  const BayerMatrix b;
  float t[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) t[i][j] = step * b.m[i][j];
  const auto plainRow = [&](std::int64_t y) {
    const float* row = t[y & 3];
    bayerRow<S, D, false, true>(models::rowAt(pSrc, srcStep, y), models::rowAt(pDst, dstStep, y), roi.width, 4, false,
                                step, invStep, [&](std::int64_t x) { return row[x & 3]; });
  };
  if constexpr (kByteTables<S, D>) {
    bayerByteRows(pSrc, srcStep, pDst, dstStep, roi, 4, false, t, step, invStep, plainRow);
    return StatusOk;
  }
  for (std::int64_t y = 0; y < roi.height; ++y) plainRow(y);
  return StatusOk;
}

// Noise drivers; kByteSteps and four samples for the four-channel form.
template <class S, class D, bool kFour>
StatusCode ownReduceBits_bayer_noise(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, ImageSize roi,
                                     std::int32_t levelsMinus1, std::int32_t noise, int layoutCode,
                                     std::uint8_t* pBuffer) {
  if (pBuffer == nullptr) return StatusNullPointer;
  const float amount = static_cast<float>(noise) * 0.00999999978f;
  const Noise tables = buildNoise(alignBuffer(pBuffer), static_cast<float>(-noise) * 0.00999999978f, amount);
  using P = Pair<S, D>;
  const float step = P::step(levelsMinus1), invStep = P::invStep(levelsMinus1);
  const BayerMatrix b;
  const int stride = kFour ? 4 : strideOf(layoutCode);
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const float* entry = b.m[y & 3];
    const std::int64_t y2 = 2 * y;
    const auto threshold = [&](std::int64_t x) {
      const std::int64_t k = (tables.offsets[x & kNoiseMask] + x + y2) & kNoiseMask;
      return step * (entry[x & 3] + tables.thresholds[k]);
    };
    if constexpr (kFour)
      bayerRow<S, D, false, false>(models::rowAt(pSrc, srcStep, y), models::rowAt(pDst, dstStep, y), roi.width, 4, false, step, invStep,
                            threshold);
    else
      bayerRow<S, D, true, false>(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), roi.width, stride, layoutCode == 4, step,
                           invStep, threshold);
  }
  return StatusOk;
}

}  // namespace ovk::color::dither

#endif  // OVK_COLOR_DITHER_BAYER_H
