// Plain quantisation: every sample independently to the nearest of the
// evenly spaced levels, in a normalised scale in which the source range is
// 0 to 1. A sample exactly half-way goes to the lower level. Steps are in
// bytes; no work buffer.
#ifndef OVK_COLOR_DITHER_PLAIN_H
#define OVK_COLOR_DITHER_PLAIN_H

#include <cstdint>
#include <type_traits>

#include "color/dither/bytes.h"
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

template <class S, class D>
StatusCode ownNo_PX(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, ImageSize roi,
                    std::int32_t levelsMinus1, int layoutCode) {
  const float n = static_cast<float>(levelsMinus1), step = 1.0f / n, half = step * 0.5f;
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  if constexpr (std::is_same_v<S, std::uint8_t> && std::is_same_v<D, std::uint8_t>) {
    // The result depends on the sample alone: the rule runs once over the
    // 256 values into a table, used when it fits vector lanes (the alpha
    // layout through a local run).
    ByteLevels b;
    quantiseRun(byteValues().v, b.table[0], 256, n, step, half);
    b.prepare(1, 1);
    if (b.lanes) {
      for (std::int64_t y = 0; y < roi.height; ++y) {
        const std::uint8_t* s = src + y * srcStep;
        std::uint8_t* d = dst + y * dstStep;
        if (layoutCode == 4)
          alphaRows(d, roi.width, [&](std::int64_t x0, std::int64_t len, std::uint8_t* tmp) {
            byteLevelsRun(b, s + 4 * x0, tmp, 4 * len);
          });
        else
          byteLevelsRun(b, s, d, std::int64_t{roi.width} * strideOf(layoutCode));
      }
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
