// Plain quantisation: every sample independently to the nearest of the
// evenly spaced levels, in a normalised scale in which the source range is
// 0 to 1. A sample exactly half-way goes to the lower level. Steps are in
// bytes; no work buffer.
#ifndef OVK_COLOR_DITHER_PLAIN_H
#define OVK_COLOR_DITHER_PLAIN_H

#include <cstdint>
#include <type_traits>

#include "color/dither/lanes.h"
#include "color/dither/levels.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::dither {

// The normalised scale: 1/255 or 1/65535 rounded to single precision
// times the working-scale sample; float sources as they are.
template <class S, class D>
void quantiseRun(const S* src, D* dst, std::int64_t count, float n, float step, float half) {
  using P = Pair<S, D>;
  forLanes(count, [&](auto df, std::int64_t i) {
    auto a = loadWork<S, D>(df, src + i);
    if constexpr (!P::kFloatSrc) a = hn::Mul(a, hn::Set(df, P::kWideSrc ? 0.0000152590219f : 0.00392156886f));
    const auto vs = hn::Set(df, step);
    const auto lower = hn::Mul(hn::ConvertTo(df, truncLanes<!P::kFloatSrc>(df, hn::Mul(a, hn::Set(df, n)))), vs);
    const auto q = hn::IfThenElse(hn::Gt(hn::Sub(a, lower), hn::Set(df, half)), hn::Add(lower, vs), lower);
    storeLanes(hn::RebindToSigned<decltype(df)>(), truncLanes<!P::kFloatSrc>(df, hn::Mul(q, hn::Set(df, P::kDstScale))),
               dst + i);
  });
}

// Four-element pixels of which the fourth is not written: computed through
// a local run, three of every four results copied out.
template <class D, class Run>
void alphaRows(D* dst, std::int32_t width, const Run& run) {
  D tmp[4 * kChunk];
  for (std::int64_t x0 = 0; x0 < width; x0 += kChunk) {
    const std::int64_t len = width - x0 < kChunk ? width - x0 : kChunk;
    run(x0, len, tmp);
    for (std::int64_t x = 0; x < len; ++x)
      for (int c = 0; c < 3; ++c) ovk::store<D>(dst + (4 * (x0 + x) + c), tmp[4 * x + c]);
  }
}

// 8-bit samples to 8-bit results: the result depends on the sample alone,
// so the rule above runs once over the 256 values into a table. Runs then
// go through lanes when the table is a staircase of at most 16 steps whose
// step index is ((4v + add) * mul) >> 16 for every v (found and checked
// against the table): a high multiply and a 16-entry byte lookup.
struct ByteLevels {
  std::uint8_t table[256];
  alignas(16) std::uint8_t steps[16];
  std::uint16_t add, mul;
  bool lanes;
};

inline bool fitSteps(ByteLevels& b) {
  // First and last sample of every step.
  std::int64_t first[16], last[16];
  int count = 0;
  for (int v = 0; v < 256; ++v) {
    if (v == 0 || b.table[v] != b.table[v - 1]) {
      if (count == 16 || (v > 0 && b.table[v] < b.table[v - 1])) return false;
      b.steps[count] = b.table[v];
      first[count++] = v;
    }
    last[count - 1] = v;
  }
  for (int i = count; i < 16; ++i) b.steps[i] = b.steps[count - 1];
  // (4v + add) * mul rises with v, so the ends of the steps bound it: for
  // a multiplier the offsets with k * 2^16 <= (4 first_k + add) * mul and
  // (4 last_k + add) * mul < (k + 1) * 2^16 form an interval. The
  // multipliers tried lie around the mean slope of count - 1 steps over
  // the 256 samples.
  const std::int64_t centre = (65536 * std::int64_t{count - 1} + 510) / 1020;
  for (std::int64_t d = 0; d <= centre / 4 + 16; ++d)
    for (const std::int64_t mul : {centre - d, centre + d}) {
      if (mul < 1 || mul > 65535 || (d == 0 && mul != centre - d)) continue;
      std::int64_t lo = 0, hi = 65535 - 4 * 255;
      for (int k = 0; k < count && lo <= hi; ++k) {
        const std::int64_t a = (k * 65536 + mul - 1) / mul - 4 * first[k];
        const std::int64_t z = ((k + 1) * 65536 - 1) / mul - 4 * last[k];
        lo = a > lo ? a : lo;
        hi = z < hi ? z : hi;
      }
      if (lo > hi) continue;
      bool exact = true;
      for (int k = 0; k < count && exact; ++k)
        for (std::int64_t v = first[k]; v <= last[k] && exact; ++v) exact = (((4 * v + lo) * mul) >> 16) == k;
      if (exact) {
        b.add = static_cast<std::uint16_t>(lo);
        b.mul = static_cast<std::uint16_t>(mul);
        return true;
      }
    }
  return false;
}

inline void byteLevelsRun(const ByteLevels& b, const std::uint8_t* src, std::uint8_t* dst, std::int64_t count) {
  std::int64_t i = 0;
  if (b.lanes) {
    // Even and odd bytes in the low and high halves of 16-bit lanes; the
    // indices (below 16) go back into the same bytes.
    const hn::ScalableTag<std::uint8_t> d8;
    const hn::Repartition<std::uint16_t, decltype(d8)> d16;
    const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(d8));
    const auto steps = hn::LoadDup128(d8, b.steps);
    const auto add = hn::Set(d16, b.add), mul = hn::Set(d16, b.mul), low = hn::Set(d16, 0xFF);
    const auto index = [&](hn::Vec<decltype(d16)> v) { return hn::MulHigh(hn::Add(hn::ShiftLeft<2>(v), add), mul); };
    for (; i + n <= count; i += n) {
      const auto x = hn::BitCast(d16, hn::LoadU(d8, src + i));
      const auto k = hn::Or(index(hn::And(x, low)), hn::ShiftLeft<8>(index(hn::ShiftRight<8>(x))));
      hn::StoreU(hn::TableLookupBytes(steps, hn::BitCast(d8, k)), d8, dst + i);
    }
  }
  for (; i < count; ++i) dst[i] = b.table[src[i]];
}

template <class S, class D>
StatusCode ownNo_PX(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, ImageSize roi,
                    std::int32_t levelsMinus1, int layoutCode) {
  const float n = static_cast<float>(levelsMinus1), step = 1.0f / n, half = step * 0.5f;
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  if constexpr (std::is_same_v<S, std::uint8_t> && std::is_same_v<D, std::uint8_t>) {
    if (layoutCode != 4) {
      ByteLevels b;
      std::uint8_t values[256];
      for (int v = 0; v < 256; ++v) values[v] = static_cast<std::uint8_t>(v);
      quantiseRun(values, b.table, 256, n, step, half);
      b.lanes = fitSteps(b);
      for (std::int64_t y = 0; y < roi.height; ++y)
        byteLevelsRun(b, src + y * srcStep, dst + y * dstStep, std::int64_t{roi.width} * strideOf(layoutCode));
      return StatusOk;
    }
  }
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const S* s = reinterpret_cast<const S*>(src + y * srcStep);
    D* d = reinterpret_cast<D*>(dst + y * dstStep);
    if (layoutCode == 4)
      alphaRows(d, roi.width, [&](std::int64_t x0, std::int64_t len, D* tmp) {
        quantiseRun(s + 4 * x0, tmp, 4 * len, n, step, half);
      });
    else
      quantiseRun(s, d, std::int64_t{roi.width} * strideOf(layoutCode), n, step, half);
  }
  return StatusOk;
}

}  // namespace ovk::color::dither

#endif  // OVK_COLOR_DITHER_PLAIN_H
