// 16u row pipelines. Every output is a float sum of float(tap) x float(pixel)
// in an order fixed by its place in the row, times the float reciprocal of
// the divisor, clamped to 0 ... 65535, then rounded by the thread's mode
// (vector blocks of the interior) or truncated (the other outputs). One
// channel, three and five taps: row ends as a product then fused steps,
// the interior in blocks of four from its start, the rest after a pair
// sum. Other lengths: row ends by the same chain but rounded, blocks of
// eight while more than eight interior outputs remain, the rest by lane
// sums over blocks of sixteen taps. Three channels: blocks of eight pixels
// (four for three taps on rows of at most 255 pixels) while more than a
// block remains; per-pixel outputs as a product chain (three taps, right
// end after a pair sum), as a sum of two pairs (five taps) or by lane sums
// folded to four (other lengths).
#ifndef OVK_VISION_PIPELINE_ROWS16U_H
#define OVK_VISION_PIPELINE_ROWS16U_H

#include <cmath>
#include <cstdint>

#include "ovktypes.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::pipeline {

// Elements [e0, e1) of out, element e from in[e + C k] under tap k, form F,
// rounded or truncated.
template <int F, bool Round, int C>
void run16u(const std::uint16_t* in, std::uint16_t* out, std::int64_t e0, std::int64_t e1, const float* taps, int K,
            float recip) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint16_t, decltype(df)> d16;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  auto tv = [&](int k) { return hn::Set(df, taps[k]); };
  std::int64_t e = e0;
  for (; e + N <= e1; e += N) {
    auto s = evalForm<F>(
        K, [&](int k) { return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d16, in + e + C * k))); }, tv,
        hn::Zero(df));
    s = hn::Mul(s, hn::Set(df, recip));
    s = hn::Min(hn::Max(s, hn::Zero(df)), hn::Set(df, 65535.0f));
    const auto q = Round ? hn::NearestInt(s) : hn::ConvertTo(di, s);
    hn::StoreU(hn::DemoteTo(d16, q), d16, out + e);
  }
  auto ts = [&](int k) { return taps[k]; };
  for (; e < e1; ++e) {
    float s = evalForm<F>(
                  K, [&](int k) { return static_cast<float>(ovk::load<std::uint16_t>(in + (e + C * k))); }, ts, 0.0f) *
              recip;
    s = s > 0.0f ? s : 0.0f;
    s = s < 65535.0f ? s : 65535.0f;
    ovk::store<std::uint16_t>(out + e, static_cast<std::uint16_t>(Round ? std::nearbyint(s) : s));
  }
}

// Forms and rounding of the zones of one kernel: left end, interior
// blocks, interior rest, right end.
template <int L, bool LR, int B, int I, int R>
struct Zones {
  static constexpr int left = L, block = B, rest = I, right = R;
  static constexpr bool endsRound = LR;
};

template <int C, class Z>
void rows16u(const std::uint16_t* src, std::int64_t step, std::uint16_t* const* dstRows, ImageSize roi,
             const float* taps, int K, int A, int border, const std::uint16_t* value, float recip,
             std::uint16_t* strip, std::int64_t G, bool moreThanBlock) {
  const std::int64_t W = roi.width;
  const int R = K - 1 - A;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const std::uint16_t* s = src + y * step;
    std::uint16_t* d = dstRows[y];
    const std::int64_t r0 = buildEndsC<C>(
        [&](std::int64_t p, int c) { return borderPixel<std::uint16_t, C>(s, W, border, value, p, c); }, W, K, A,
        strip);
    run16u<Z::left, Z::endsRound, C>(strip, d, 0, C * (A < W ? A : W), taps, K, recip);
    const std::int64_t I = W - K + 1;
    if (I >= 1) {
      const std::int64_t nb = moreThanBlock ? (I - 1) / G : I / G;
      std::uint16_t* di = d + C * A;
      run16u<Z::block, true, C>(s, di, 0, C * nb * G, taps, K, recip);
      run16u<Z::rest, false, C>(s, di, C * nb * G, C * I, taps, K, recip);
      run16u<Z::right, Z::endsRound, C>(strip + C * r0, d + C * (W - R), 0, C * R, taps, K, recip);
    } else {
      const std::int64_t room = W - A;
      run16u<Z::right, Z::endsRound, C>(strip + C * r0, d + C * A, 0, C * (R < room ? R : room), taps, K, recip);
    }
  }
}

template <int C>
StatusCode rowPipeline16u(const std::uint16_t* src, int srcStep, std::uint16_t* const* dstRows, ImageSize roi,
                          const std::uint16_t* kernel, int K, int A, int border, const std::uint16_t* value,
                          int divisor, std::uint8_t* buffer) {
  if (const StatusCode st = checkRow<std::uint16_t, C>(src, srcStep, dstRows, roi, kernel, K, A, border, value,
                                                       divisor, DivisorTest::kPositiveBefore, buffer);
      st != StatusOk)
    return st;
  // The row ends at the buffer start (at most 3 C K elements), the float
  // taps after them.
  const auto at = reinterpret_cast<std::uintptr_t>(buffer) + 6 * C * std::uintptr_t(K);
  float* taps = reinterpret_cast<float*>(at + ((16 - (at & 15)) & 15));
  for (int k = 0; k < K; ++k) taps[k] = static_cast<float>(kernel[k]);
  auto* strip = reinterpret_cast<std::uint16_t*>(buffer);
  const float recip = 1.0f / static_cast<float>(divisor);
  const std::int64_t step = srcStep / 2;
  if constexpr (C == 1) {
    if (K == 3)
      rows16u<1, Zones<kProdChain, false, kSecondFirst, kPairThen3, kProdChain>>(
          src, step, dstRows, roi, taps, K, A, border, value, recip, strip, 4, false);
    else if (K == 5)
      rows16u<1, Zones<kProdChain, false, kTree5, kQuadThen5, kProdChain>>(src, step, dstRows, roi, taps, K, A,
                                                                            border, value, recip, strip, 4, false);
    else
      rows16u<1, Zones<kProdChain, true, kSixes, kLanes16, kProdChain>>(src, step, dstRows, roi, taps, K, A, border,
                                                                         value, recip, strip, 8, true);
  } else {
    if (K == 3)
      rows16u<3, Zones<kProdChain, false, kSecondFirst, kProdChain, kPairThen3>>(
          src, step, dstRows, roi, taps, K, A, border, value, recip, strip, roi.width > 255 ? 8 : 4, true);
    else if (K == 5)
      rows16u<3, Zones<kQuadThen5, false, kSecondFirst, kQuadThen5, kQuadThen5>>(
          src, step, dstRows, roi, taps, K, A, border, value, recip, strip, 8, true);
    else
      rows16u<3, Zones<kLanes4, false, kProdChain, kLanes4, kLanes4>>(src, step, dstRows, roi, taps, K, A, border,
                                                                       value, recip, strip, 8, true);
  }
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_ROWS16U_H
