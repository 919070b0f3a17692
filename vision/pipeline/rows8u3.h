// 8u-to-16s three-channel row pipeline. Rows below 513 pixels: every
// output is the exact 32-bit sum times the float reciprocal of the
// divisor, rounded by the thread's mode and saturated. Wider rows: the
// interior in blocks of eight pixels (three taps: four), the last 1 to 8
// (1 to 4) interior pixels left over, as float chains with the taps
// pre-multiplied by the reciprocal, rounded; the row ends and the left-over
// pixels as float sums times the reciprocal, clamped and truncated (three
// and five taps: two exact products, then fused steps; other lengths:
// exact products added in lanes of sixteen (the right end: of thirty-two),
// then four, then singly).
#ifndef OVK_VISION_PIPELINE_ROWS8U3_H
#define OVK_VISION_PIPELINE_ROWS8U3_H

#include <cmath>
#include <cstdint>

#include "ovktypes.h"
#include "vision/pipeline/pipeline.h"
#include "vision/pipeline/rows8u.h"

namespace ovk::vision::pipeline {

// Per-pixel float sum of one channel of a wide row: in[3 k] under tap k.
inline float sum8u3(const std::uint8_t* in, const std::int16_t* t, int K, bool right) {
  auto p = [&](int k) { return std::int32_t{t[k]} * in[3 * k]; };
  if (K == 3 || K == 5) {
    float s = static_cast<float>(p(0) + p(1));
    for (int k = 2; k < K; ++k) s = std::fma(static_cast<float>(in[3 * k]), static_cast<float>(t[k]), s);
    return s;
  }
  const int wide = right ? 32 : 16, M = K / wide * wide, Q = K / 4 * 4;
  float u[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  if (M > 0) {
    float a[32] = {};
    for (int k = 0; k < M; ++k) a[k % wide] = a[k % wide] + static_cast<float>(p(k));
    if (right)
      for (int i = 0; i < 16; ++i) a[i] = a[i] + a[i + 16];
    for (int i = 0; i < 4; ++i) u[i] = (a[i] + a[i + 8]) + (a[i + 4] + a[i + 12]);
  }
  for (int k = M; k < Q; ++k) u[k % 4] = u[k % 4] + static_cast<float>(p(k));
  float s = K >= 4 ? (u[0] + u[2]) + (u[1] + u[3]) : 0.0f;
  for (int k = Q; k < K; ++k) s = s + static_cast<float>(p(k));
  return s;
}

// n pixels of a wide row by the per-pixel path.
inline void pixels8u3(const std::uint8_t* in, std::int16_t* out, std::int64_t n, const std::int16_t* t, int K,
                      float r, bool right) {
  for (std::int64_t e = 0; e < 3 * n; ++e)
    ovk::store<std::int16_t>(out + e, truncTo16s(sum8u3(in + e, t, K, right) * r));
}

// Elements [0, n) by the block path: a chain over the scaled taps.
inline void blocks8u3(const std::uint8_t* in, std::int16_t* out, std::int64_t n, const float* w, int K) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint8_t, decltype(df)> d8;
  const hn::Rebind<std::int16_t, decltype(df)> d16;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  auto v = [&](std::int64_t e, int k) { return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, in + e + 3 * k))); };
  std::int64_t e = 0;
  for (; e + N <= n; e += N) {
    auto s = hn::Mul(v(e, 0), hn::Set(df, w[0]));
    for (int k = 1; k < K; ++k) s = hn::MulAdd(v(e, k), hn::Set(df, w[k]), s);
    s = hn::Min(hn::Max(s, hn::Set(df, -32768.0f)), hn::Set(df, 32767.0f));
    hn::StoreU(hn::DemoteTo(d16, hn::NearestInt(s)), d16, out + e);
  }
  for (; e < n; ++e) {
    float s = static_cast<float>(in[e]) * w[0];
    for (int k = 1; k < K; ++k) s = std::fma(static_cast<float>(in[e + 3 * k]), w[k], s);
    ovk::store<std::int16_t>(out + e, roundTo16s(s));
  }
}

inline StatusCode rowPipeline8u16sC3(const std::uint8_t* src, int srcStep, std::int16_t* const* dstRows, ImageSize roi,
                                     const std::int16_t* kernel, int K, int A, int border, const std::uint8_t* value,
                                     int divisor, std::uint8_t* buffer) {
  if (const StatusCode st = checkRow<std::uint8_t, 3>(src, srcStep, dstRows, roi, kernel, K, A, border, value,
                                                      divisor, DivisorTest::kNonZeroBefore, buffer);
      st != StatusOk)
    return st;
  const float r = 1.0f / static_cast<float>(divisor);
  const std::int64_t W = roi.width;
  const int R = K - 1 - A;
  const bool wide = W >= 513;
  // The row ends at the buffer start (at most 9 K bytes), the scaled taps
  // after 12 K bytes.
  std::uint8_t* strip = buffer;
  const auto at = reinterpret_cast<std::uintptr_t>(buffer) + 12 * std::uintptr_t(K);
  float* w = reinterpret_cast<float*>(at + ((16 - (at & 15)) & 15));
  if (wide)
    for (int k = 0; k < K; ++k) w[k] = static_cast<float>(kernel[k]) * r;
  const std::int64_t B = K == 3 ? 4 : 8;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const std::uint8_t* s = src + y * std::int64_t{srcStep};
    std::int16_t* d = dstRows[y];
    const std::int64_t r0 = buildEndsC<3>(
        [&](std::int64_t p, int c) { return borderPixel<std::uint8_t, 3>(s, W, border, value, p, c); }, W, K, A,
        strip);
    auto ends = [&](const std::uint8_t* in, std::int16_t* out, std::int64_t n, bool right) {
      if (n <= 0) return;
      if (wide)
        pixels8u3(in, out, n, kernel, K, r, right);
      else
        row8u<Conv::kRound, 3>(in, out, 3 * n, kernel, K, r);
    };
    ends(strip, d, A < W ? A : W, false);
    if (W >= K) {
      const std::int64_t n = W - K + 1;
      std::int16_t* di = d + 3 * A;
      if (wide) {
        const std::int64_t nb = (n - 1) / B * B;
        blocks8u3(s, di, 3 * nb, w, K);
        pixels8u3(s + 3 * nb, di + 3 * nb, n - nb, kernel, K, r, false);
      } else {
        row8u<Conv::kRound, 3>(s, di, 3 * n, kernel, K, r);
      }
      ends(strip + 3 * r0, d + 3 * (W - R), R, true);
    } else {
      ends(strip + 3 * r0, d + 3 * A, R < W - A ? R : W - A, true);
    }
  }
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_ROWS8U3_H
