// 16u column pipeline. The taps, converted exactly to float, sit in the
// work buffer as entries of eight copies; each element is the ordered
// chain (a product, then fused steps in tap order) times the float
// reciprocal of the divisor, clamped to 0 ... 65535 and rounded by the
// thread's rounding mode. Every length but three truncates the elements
// after the last whole group of eight of a row; lengths other than five
// form those from two chains, of the even and of the odd taps, added.
#ifndef OVK_VISION_PIPELINE_COLUMNS16U_H
#define OVK_VISION_PIPELINE_COLUMNS16U_H

#include <cmath>
#include <cstdint>

#include "ovktypes.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::pipeline {

inline std::uint16_t scale16u(float s, float recip, bool round) {
  float r = s * recip;
  r = r > 0.0f ? r : 0.0f;
  r = r < 65535.0f ? r : 65535.0f;
  return static_cast<std::uint16_t>(round ? std::nearbyint(r) : r);
}

inline void column16u(const std::uint16_t* const* rows, std::uint16_t* dst, std::int64_t step, std::int64_t W,
                      std::int64_t H, const float* taps, int K, float recip) {
  // Tap k is eight copies at taps + 8 k, loaded whole: vectors of at most
  // eight lanes (256 bits also under AVX-512).
  const hn::CappedTag<float, 8> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint16_t, decltype(df)> d16;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  const std::int64_t body = K == 3 ? W : W / 8 * 8;
  auto t = [&](int k) { return taps[8 * k]; };
  for (std::int64_t y = 0; y < H; ++y) {
    const std::uint16_t* const* r = rows + y;
    std::uint16_t* d = dst + y * step;
    std::int64_t x = 0;
    for (; x + N <= body; x += N) {
      auto v = [&](int k) { return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d16, r[k] + x))); };
      auto s = hn::Mul(hn::LoadU(df, taps), v(0));
      for (int k = 1; k < K; ++k) s = hn::MulAdd(hn::LoadU(df, taps + 8 * k), v(k), s);
      s = hn::Mul(s, hn::Set(df, recip));
      s = hn::Min(hn::Max(s, hn::Zero(df)), hn::Set(df, 65535.0f));
      hn::StoreU(hn::DemoteTo(d16, hn::NearestInt(s)), d16, d + x);
    }
    for (; x < W; ++x) {
      float s;
      if (x < body || K == 5) {
        s = t(0) * static_cast<float>(ovk::load<std::uint16_t>(r[0] + x));
        for (int k = 1; k < K; ++k) s = std::fma(t(k), static_cast<float>(ovk::load<std::uint16_t>(r[k] + x)), s);
      } else {
        float e = 0.0f, o = 0.0f;
        for (int k = 0; k + 1 < K; k += 2) {
          e = std::fma(static_cast<float>(ovk::load<std::uint16_t>(r[k] + x)), t(k), e);
          o = std::fma(static_cast<float>(ovk::load<std::uint16_t>(r[k + 1] + x)), t(k + 1), o);
        }
        s = K == 1 ? t(0) * static_cast<float>(ovk::load<std::uint16_t>(r[0] + x)) : e + o;
        if (K > 1 && (K & 1)) s = std::fma(static_cast<float>(ovk::load<std::uint16_t>(r[K - 1] + x)), t(K - 1), s);
      }
      ovk::store<std::uint16_t>(d + x, scale16u(s, recip, x < body));
    }
  }
}

template <int C>
StatusCode columnPipeline16u(const std::uint16_t* const* srcRows, std::uint16_t* dst, int dstStep, ImageSize roi,
                             const std::uint16_t* kernel, int K, int divisor, std::uint8_t* buffer) {
  if (const StatusCode st = checkIntColumn<std::uint16_t, C>(srcRows, dst, dstStep, roi, kernel, K, divisor, buffer); st != StatusOk)
    return st;
  const std::int64_t W = std::int64_t{roi.width} * C;
  // Tap entries at the buffer rounded up to 16.
  const auto at = reinterpret_cast<std::uintptr_t>(buffer);
  float* taps = reinterpret_cast<float*>(buffer + ((16 - (at & 15)) & 15));
  for (int k = 0; k < K; ++k)
    for (int l = 0; l < 8; ++l) taps[8 * k + l] = static_cast<float>(kernel[k]);
  column16u(srcRows, dst, dstStep / 2, W, roi.height, taps, K, 1.0f / static_cast<float>(divisor));
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_COLUMNS16U_H
