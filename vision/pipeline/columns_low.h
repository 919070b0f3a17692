// Reduced-precision 16s column pipeline. Taps, data and results are 16-bit;
// the scale F is 16384 over the divisor in float, truncated. Block columns
// (vector groups) wrap the sum to 16 bits, then take (S16 x F) >> 14
// saturated (a divisor of 1 keeps S16); the other columns take bits 14 to
// 29 of the 32-bit sum times F. Three and five taps use groups of sixteen
// on rows whose window rows and destination row all start at a multiple of
// 16 bytes and groups of eight otherwise; other lengths groups of sixteen.
// Five symmetric taps over 16 with at least three rows give the wrapped
// sum shifted right by 4 at every column.
#ifndef OVK_VISION_PIPELINE_COLUMNS_LOW_H
#define OVK_VISION_PIPELINE_COLUMNS_LOW_H

#include <cstdint>

#include "ovktypes.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::pipeline {

inline std::int16_t lowScale(int divisor) {
  return static_cast<std::int16_t>(static_cast<int>(16384.0f / static_cast<float>(divisor)));
}

// 32-bit-sum rule of one element (wrapping 32-bit arithmetic throughout).
inline std::int16_t lowWide(std::uint32_t s32, std::int16_t F) {
  const std::uint32_t p = s32 * static_cast<std::uint32_t>(std::int32_t{F});
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p >> 14));
}

inline bool aligned16(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15) == 0; }

// Elements [0, blocks) by the 16-bit-sum rule (or the shift by 4 when
// shift4), [blocks, W) by the 32-bit one (or the shift); element x weighs
// base(k)[x] under tap k.
template <class Base>
void lowRange(const Base& base, std::int16_t* d, std::int64_t W, std::int64_t blocks, const std::int16_t* t, int K,
              std::int16_t F, bool one, bool shift4) {
  const hn::ScalableTag<std::int32_t> di;
  const hn::Rebind<std::int16_t, decltype(di)> d16;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(di));
  std::int64_t x = 0;
  for (; x + N <= blocks; x += N) {
    auto s = hn::Zero(di);
    for (int k = 0; k < K; ++k)
      s = hn::Add(s, hn::Mul(hn::PromoteTo(di, hn::LoadU(d16, base(k) + x)), hn::Set(di, t[k])));
    s = hn::ShiftRight<16>(hn::ShiftLeft<16>(s));
    if (shift4)
      s = hn::ShiftRight<4>(s);
    else if (!one)
      s = hn::ShiftRight<14>(hn::Mul(s, hn::Set(di, F)));
    hn::StoreU(hn::DemoteTo(d16, s), d16, d + x);
  }
  for (; x < W; ++x) {
    std::uint32_t s = 0;
    for (int k = 0; k < K; ++k)
      s += static_cast<std::uint32_t>(std::int32_t{t[k]} * std::int32_t{ovk::load<std::int16_t>(base(k) + x)});
    if (shift4) {
      ovk::store<std::int16_t>(
          d + x, static_cast<std::int16_t>(static_cast<std::int16_t>(static_cast<std::uint16_t>(s)) >> 4));
    } else if (x < blocks) {
      const std::int32_t s16 = static_cast<std::int16_t>(static_cast<std::uint16_t>(s));
      std::int32_t v = one ? s16 : (s16 * F) >> 14;
      v = v < -32768 ? -32768 : (v > 32767 ? 32767 : v);
      ovk::store<std::int16_t>(d + x, static_cast<std::int16_t>(v));
    } else {
      ovk::store<std::int16_t>(d + x, lowWide(s, F));
    }
  }
}

inline void columnLow(const std::int16_t* const* rows, std::int16_t* dst, std::int64_t step, std::int64_t W,
                      std::int64_t H, const std::int16_t* t, int K, int divisor) {
  const std::int16_t F = lowScale(divisor);
  const bool one = divisor == 1;
  const bool shift4 = K == 5 && t[0] == t[4] && t[1] == t[3] && divisor == 16 && H >= 3;
  for (std::int64_t y = 0; y < H; ++y) {
    const std::int16_t* const* r = rows + y;
    std::int16_t* d = dst + y * step;
    std::int64_t g = 16;
    if (K == 3 || K == 5) {
      bool al = aligned16(d);
      for (int k = 0; k < K; ++k) al = al && aligned16(r[k]);
      g = al ? 16 : 8;
    }
    lowRange([r](int k) { return r[k]; }, d, W, shift4 ? W : W / g * g, t, K, F, one, shift4);
  }
}

template <int C>
StatusCode columnPipelineLow16s(const std::int16_t* const* srcRows, std::int16_t* dst, int dstStep, ImageSize roi,
                                const std::int16_t* kernel, int K, int divisor, std::uint8_t* buffer) {
  if (const StatusCode st = checkIntColumn<std::int16_t, C>(srcRows, dst, dstStep, roi, kernel, K, divisor, buffer); st != StatusOk)
    return st;
  const std::int64_t W = std::int64_t{roi.width} * C;
  columnLow(srcRows, dst, dstStep / 2, W, roi.height, kernel, K, divisor);
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_COLUMNS_LOW_H
