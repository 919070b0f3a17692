// 16s column pipelines to 8u, 8s and 16s. Weights w_k = tap_k x (1 /
// divisor), each rounded to float. 8u and 8s: a product then fused steps
// in tap order, rounded by the current mode and saturated; three taps over
// rows of at most 256 elements (8s: any width) keep the first row's order
// (second tap first) and, below it, take the sum of the outer rows first
// when the outer taps are equal, in groups of eight; 8s five taps form two
// chains. 16s: the same chain rounded over the
// whole groups of sixteen of a row; the rest of a row from integer-valued
// taps (three and five taps: a chain, other lengths: integer products in
// groups of four), times the reciprocal and truncated, three taps keeping
// the rounded chain for a rest of five or more after at least one group
// when the taps' magnitudes stay below 65535.
#ifndef OVK_VISION_PIPELINE_COLUMNS16S_H
#define OVK_VISION_PIPELINE_COLUMNS16S_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "core/simd/narrow.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::pipeline {

template <class D>
struct Range {
  static constexpr float lo = std::is_same_v<D, std::uint8_t> ? 0.0f : (std::is_same_v<D, std::int8_t> ? -128.0f : -32768.0f);
  static constexpr float hi = std::is_same_v<D, std::uint8_t> ? 255.0f : (std::is_same_v<D, std::int8_t> ? 127.0f : 32767.0f);
};

template <class D>
D roundSat(float s) {
  s = s < -32768.0f ? -32768.0f : (s > 32767.0f ? 32767.0f : s);
  s = std::nearbyint(s);
  return static_cast<D>(s < Range<D>::lo ? Range<D>::lo : (s > Range<D>::hi ? Range<D>::hi : s));
}

inline std::int16_t truncSat(float s) {
  s = s < -32768.0f ? -32768.0f : (s > 32767.0f ? 32767.0f : s);
  return static_cast<std::int16_t>(s);
}

// Elements [x0, x1) of d from the window rows r: sum(v, w) forms the float
// sum from the window values v(k) and the weights w(k) (vectors or single
// floats alike), which is clamped, rounded by the thread's mode and
// saturated to D.
//
// K is the number of taps sum reads: up to kHoist of them, the row pointers
// and weight vectors are held in locals (byte stores may alias the caller's
// arrays, which would reload them per vector).
template <class D, class Sum>
void weighRows(const std::int16_t* const* r, D* d, std::int64_t x0, std::int64_t x1, const std::int16_t* t,
               float recip, int K, const Sum& sum) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::int16_t, decltype(df)> d16;
  const hn::Rebind<D, decltype(df)> dd;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  constexpr int kHoist = 16;
  std::int64_t x = x0;
  // Whether every sum lies well inside the int32 range (the window values
  // times the weights' magnitudes stay below 2^30, the roundings add far
  // less than as much again): then rounding and the saturating narrowing
  // give the clamped value without the clamp.
  double gain = 0.0;
  for (int k = 0; k < K; ++k) gain += std::fabs(static_cast<double>(t[k]) * static_cast<double>(recip));
  [[maybe_unused]] const bool inRange = 32768.0 * gain <= 1073741824.0;
  auto vectors = [&](const auto& row, const auto& wv) {
    // The conversion rounds by the thread's rounding mode; the saturating
    // narrowing is the clamp to D (the rounded value is integral).
    auto rounded = [&](std::int64_t at, auto noClamp) {
      const auto s = sum([&](int k) { return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d16, row(k) + at))); }, wv);
      hn::Vec<decltype(df)> c;
      if constexpr (decltype(noClamp)::value)
        c = s;
      else
        c = hn::Min(hn::Max(s, hn::Set(df, -32768.0f)), hn::Set(df, 32767.0f));
#if HWY_TARGET == HWY_AVX2
      // The clamped value lies inside the int32 range, so the plain
      // conversion needs no overflow fix-up.
      return hn::Vec256<std::int32_t>{_mm256_cvtps_epi32(c.raw)};
#elif HWY_TARGET <= HWY_AVX3
      return hn::Vec512<std::int32_t>{_mm512_cvtps_epi32(c.raw)};
#else
      return hn::NearestInt(c);
#endif
    };
#if HWY_TARGET <= HWY_AVX2
    if constexpr (sizeof(D) == 1) {
      auto quads = [&](auto noClamp) {
        std::int64_t e = x;
        for (; e + 4 * N <= x1; e += 4 * N)
          simd::storeBytes4<std::is_signed_v<D>>(rounded(e, noClamp), rounded(e + N, noClamp), rounded(e + 2 * N, noClamp),
                      rounded(e + 3 * N, noClamp), d + e);
        x = e;
      };
      if (inRange)
        quads(std::true_type{});
      else
        quads(std::false_type{});
    }
#endif
    for (; x + N <= x1; x += N) hn::StoreU(hn::DemoteTo(dd, rounded(x, std::false_type{})), dd, d + x);
  };
  if (K <= kHoist) {
    // One pass over the slots (a zeroing pass first costs a string store
    // per call, which a row of a few hundred vectors notices).
    const std::int16_t* rk[kHoist];
    hn::Vec<decltype(df)> wk[kHoist];
    for (int k = 0; k < kHoist; ++k) {
      rk[k] = k < K ? r[k] : nullptr;
      wk[k] = k < K ? hn::Set(df, static_cast<float>(t[k]) * recip) : hn::Zero(df);
    }
    vectors([&](int k) { return rk[k]; }, [&](int k) { return wk[k]; });
  } else {
    vectors([&](int k) { return r[k]; }, [&](int k) { return hn::Set(df, static_cast<float>(t[k]) * recip); });
  }
  auto ws = [&](int k) { return static_cast<float>(t[k]) * recip; };
  for (; x < x1; ++x)
    ovk::store<D>(d + x,
                  roundSat<D>(sum([&](int k) { return static_cast<float>(ovk::load<std::int16_t>(r[k] + x)); }, ws)));
}

// Ordered chain over the weights tap_k x recip: a product, then fused steps.
// KC > 0 fixes the number of taps at compile time so the chain unrolls.
template <int KC, class D>
void chainRowsK(const std::int16_t* const* r, D* d, std::int64_t x0, std::int64_t x1, const std::int16_t* t,
                float recip, int K) {
  weighRows(r, d, x0, x1, t, recip, K, [K](const auto& v, const auto& w) {
    auto s = mulF(w(0), v(0));
    if constexpr (KC > 0) {
      for (int k = 1; k < KC; ++k) s = fmaF(w(k), v(k), s);
    } else {
      for (int k = 1; k < K; ++k) s = fmaF(w(k), v(k), s);
    }
    return s;
  });
}

template <class D>
void chainRows(const std::int16_t* const* r, D* d, std::int64_t x0, std::int64_t x1, const std::int16_t* t,
               float recip, int K) {
  switch (K) {
    case 3: return chainRowsK<3>(r, d, x0, x1, t, recip, K);
    case 5: return chainRowsK<5>(r, d, x0, x1, t, recip, K);
    case 7: return chainRowsK<7>(r, d, x0, x1, t, recip, K);
    case 9: return chainRowsK<9>(r, d, x0, x1, t, recip, K);
    case 11: return chainRowsK<11>(r, d, x0, x1, t, recip, K);
    default: return chainRowsK<0>(r, d, x0, x1, t, recip, K);
  }
}

// Five taps in two short chains: (w1 v1, w0 v0, w4 v4) and (w3 v3, w2 v2),
// added.
template <class D>
void splitRows5(const std::int16_t* const* r, D* d, std::int64_t W, const std::int16_t* t, float recip) {
  weighRows(r, d, 0, W, t, recip, 5, [](const auto& v, const auto& w) {
    auto a = mulF(w(1), v(1));
    auto b = mulF(w(3), v(3));
    a = fmaF(w(0), v(0), a);
    b = fmaF(w(2), v(2), b);
    a = fmaF(w(4), v(4), a);
    return addF(b, a);
  });
}

// 8-bit destinations. Three taps on rows of at most 256 elements (8u) or
// of any width (8s) keep the first row's order (second tap first) and,
// below it, take the sum of the outer rows first when the outer taps are
// equal, in groups of eight; 8s five taps run two chains; the rest one
// ordered chain.
template <class D>
void column16sTo8(const std::int16_t* const* rows, D* dst, std::int64_t step, std::int64_t W, std::int64_t H,
                  const std::int16_t* t, int K, float recip) {
  constexpr bool signed8 = std::is_same_v<D, std::int8_t>;
  if (signed8 && K == 5) {
    for (std::int64_t y = 0; y < H; ++y) splitRows5(rows + y, dst + y * step, W, t, recip);
    return;
  }
  if (K != 3 || (!signed8 && W > 256)) {
    for (std::int64_t y = 0; y < H; ++y) chainRows(rows + y, dst + y * step, 0, W, t, recip, K);
    return;
  }
  const float w[3] = {static_cast<float>(t[0]) * recip, static_cast<float>(t[1]) * recip,
                      static_cast<float>(t[2]) * recip};
  auto general = [&](const std::int16_t* const* r, D* d, std::int64_t x0, std::int64_t x1) {
    for (std::int64_t x = x0; x < x1; ++x) {
      float s = w[1] * static_cast<float>(ovk::load<std::int16_t>(r[1] + x));
      s = std::fma(w[0], static_cast<float>(ovk::load<std::int16_t>(r[0] + x)), s);
      s = std::fma(w[2], static_cast<float>(ovk::load<std::int16_t>(r[2] + x)), s);
      ovk::store<D>(d + x, roundSat<D>(s));
    }
  };
  general(rows, dst, 0, W);
  const std::int64_t g8 = W / 8 * 8;
  for (std::int64_t y = 1; y < H; ++y) {
    const std::int16_t* const* r = rows + y;
    D* d = dst + y * step;
    if (t[0] == t[2]) {
      for (std::int64_t x = 0; x < g8; ++x) {
        const float o = static_cast<float>(ovk::load<std::int16_t>(r[0] + x)) +
                        static_cast<float>(ovk::load<std::int16_t>(r[2] + x));
        ovk::store<D>(d + x,
                      roundSat<D>(std::fma(w[1], static_cast<float>(ovk::load<std::int16_t>(r[1] + x)), w[2] * o)));
      }
      general(r, d, g8, W);
    } else {
      general(r, d, 0, W);
    }
  }
}

inline void column16s(const std::int16_t* const* rows, std::int16_t* dst, std::int64_t step, std::int64_t W,
                      std::int64_t H, const std::int16_t* t, int K, float recip) {
  const std::int64_t g16 = W / 16 * 16;
  float gain = 0.0f;
  for (int k = 0; k < 3 && k < K; ++k) gain += std::fabs(static_cast<float>(t[k]));
  std::int64_t body = g16;
  if (K == 3 && gain < 65535.0f && W >= 16 && W - g16 >= 5) body = W;
  for (std::int64_t y = 0; y < H; ++y) {
    const std::int16_t* const* r = rows + y;
    std::int16_t* d = dst + y * step;
    chainRows(r, d, 0, body, t, recip, K);
    for (std::int64_t x = body; x < W; ++x) {
      float s;
      if (K == 3 || K == 5) {
        s = static_cast<float>(t[0]) * static_cast<float>(ovk::load<std::int16_t>(r[0] + x));
        for (int k = 1; k < K; ++k)
          s = std::fma(static_cast<float>(t[k]), static_cast<float>(ovk::load<std::int16_t>(r[k] + x)), s);
      } else {
        s = 0.0f;
        auto p = [&](int k) { return static_cast<float>(std::int32_t{t[k]} * ovk::load<std::int16_t>(r[k] + x)); };
        for (int g = 0; g < K / 4 * 4; g += 4) s = s + ((p(g) + p(g + 2)) + (p(g + 1) + p(g + 3)));
        for (int k = K - 1; k >= K / 4 * 4; --k) s = s + p(k);
      }
      ovk::store<std::int16_t>(d + x, truncSat(s * recip));
    }
  }
}

// D: std::uint8_t, std::int8_t or std::int16_t destination; C channels.
template <class D, int C>
StatusCode columnPipeline16s(const std::int16_t* const* srcRows, D* dst, int dstStep, ImageSize roi,
                             const std::int16_t* kernel, int K, int divisor, std::uint8_t* buffer) {
  if (const StatusCode st = checkIntColumn<D, C>(srcRows, dst, dstStep, roi, kernel, K, divisor, buffer); st != StatusOk)
    return st;
  const std::int64_t W = std::int64_t{roi.width} * C;
  const float recip = 1.0f / static_cast<float>(divisor);
  if constexpr (sizeof(D) == 1)
    column16sTo8(srcRows, dst, dstStep, W, roi.height, kernel, K, recip);
  else
    column16s(srcRows, dst, dstStep / 2, W, roi.height, kernel, K, recip);
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_COLUMNS16S_H
