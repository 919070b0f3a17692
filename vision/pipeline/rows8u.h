// 8u-to-16s one-channel row pipeline. Every output is the exact 32-bit sum
// of (pixel x tap) over its window, as a float times the float reciprocal of
// the divisor, then brought to 16 bits. Rows narrower than 256 pixels (any
// length but 3) round every output by the current rounding mode. Wider
// rows, and three taps at any width, truncate the outputs whose window
// reaches past a row end and round the interior in groups of sixteen from
// the first interior output (three taps: the whole interior of rows of 17
// pixels or more); five taps add the fifth product to the float of the
// first four in those groups; longer kernels form the interior outputs
// after the last whole group by a fused float chain truncated to an
// integral value before the scaling.
#ifndef OVK_VISION_PIPELINE_ROWS8U_H
#define OVK_VISION_PIPELINE_ROWS8U_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::pipeline {

inline std::int16_t roundTo16s(float v) {
  v = std::nearbyint(v);
  v = v < -32768.0f ? -32768.0f : v;
  v = v > 32767.0f ? 32767.0f : v;
  return static_cast<std::int16_t>(v);
}

inline std::int16_t truncTo16s(float v) {
  v = v < -32768.0f ? -32768.0f : v;
  if (v > 32767.0f) v = 32767.0f;
  return static_cast<std::int16_t>(v);
}

// Bordered pixel p (outside the row) of an 8u row: the side in memory reads
// beside the row; mirror reflects back and forth between the row ends
// without repeating them; a one-pixel row repeats its pixel.
inline std::uint8_t border8u(const std::uint8_t* s, std::int64_t W, int border, std::uint8_t v, std::int64_t p) {
  const bool all = border == BorderInMemAll;
  const bool left = all || (border & BorderInMemLeft) != 0, right = all || (border & BorderInMemRight) != 0;
  if (p < 0 ? left : right) return s[p];
  const int kind = border & 0xF;
  if (kind == BorderConstant) return v;
  if (kind == BorderReplicate || W == 1) return p < 0 ? s[0] : s[W - 1];
  const std::int64_t P = 2 * W - 2;
  std::int64_t r = p % P;
  if (r < 0) r += P;
  return r < W ? s[r] : s[P - r];
}

enum class Conv { kRound, kTrunc, kRound5, kFloatTrunc };

// n outputs of a row, output i from the window in[i + C k]: vectors of
// int32 sums, then single outputs by the same rule.
// KC > 0 fixes the number of taps at compile time so the tap loops unroll.
template <Conv M, int C = 1, int KC = 0>
void row8u(const std::uint8_t* in, std::int16_t* out, std::int64_t n, const std::int16_t* t, int Kr, float r) {
  const int K = KC > 0 ? KC : Kr;
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint8_t, decltype(df)> d8;
  const hn::Rebind<std::int16_t, decltype(df)> d16;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  auto px = [&](std::int64_t i, int k) { return hn::PromoteTo(di, hn::LoadU(d8, in + i + C * k)); };
  std::int64_t i = 0;
  if constexpr (M != Conv::kFloatTrunc) {
    const int K4 = M == Conv::kRound5 ? 4 : K;
    // Tap vectors in locals (the 16-bit stores may alias the taps, which
    // would reload them per vector), up to kHoist taps.
    constexpr int kHoist = 16;
    hn::Vec<decltype(di)> tk[kHoist];
    for (int k = 0; k < kHoist; ++k) tk[k] = hn::Set(di, k < K ? t[k] : 0);
    auto tap = [&](int k) { return k < kHoist ? tk[k] : hn::Set(di, t[k]); };
    // Sixteen outputs a vector pair: pixels k and k + 1 interleaved as
    // 16-bit lanes, each pair of products summed into 32 bits by one widening
    // multiply-add (exact: a pair stays below 2^24 in magnitude). The
    // interleave works within 128-bit blocks, so the low sums hold outputs
    // 0-3 and 8-11 of the group, the high ones 4-7 and 12-15, and the
    // block-wise saturating pack puts them back in order.
    const hn::Repartition<std::int16_t, decltype(df)> dw;
    const hn::Rebind<std::uint8_t, decltype(dw)> d8w;
    const std::int64_t N2 = static_cast<std::int64_t>(hn::Lanes(dw));
    auto pairTap = [&](int k) {
      const std::uint32_t lo = static_cast<std::uint16_t>(t[k]);
      const std::uint32_t hi = k + 1 < K4 ? static_cast<std::uint16_t>(t[k + 1]) : 0u;
      return hn::BitCast(dw, hn::Set(di, static_cast<std::int32_t>(lo | hi << 16)));
    };
    auto pxw = [&](std::int64_t at) { return hn::PromoteTo(dw, hn::LoadU(d8w, in + at)); };
    auto finish = [&](decltype(hn::Zero(df)) v) {
      v = hn::Mul(v, hn::Set(df, r));
      if constexpr (M == Conv::kTrunc) {
        return hn::ConvertTo(di, hn::Min(hn::Max(v, hn::Set(df, -32768.0f)), hn::Set(df, 32767.0f)));
      } else {
#if HWY_TARGET == HWY_AVX2
        // Up to 256 taps the sum of (pixel x tap) stays below 2^31 in
        // magnitude, and |r| <= 1, so the plain conversion (rounding by the
        // thread's mode) needs no fix-up for values out of the int32 range.
        if constexpr (KC > 0 && KC <= 256) return hn::Vec256<std::int32_t>{_mm256_cvtps_epi32(v.raw)};
#elif HWY_TARGET <= HWY_AVX3
        if constexpr (KC > 0 && KC <= 256) return hn::Vec512<std::int32_t>{_mm512_cvtps_epi32(v.raw)};
#endif
        return hn::NearestInt(v);
      }
    };
    if (K4 <= 2 * kHoist) {
      // The fifth tap of kRound5 as 16-bit pairs (tap, 0), in a local.
      const auto t4 = hn::BitCast(dw, hn::Set(di, M == Conv::kRound5 ? std::int32_t{t[4]} & 0xFFFF : 0));
      hn::Vec<decltype(dw)> pk[kHoist];
      const int P = (K4 + 1) / 2;
      for (int j = 0; j < P; ++j) pk[j] = pairTap(2 * j);
      if constexpr (C == 1) {
        // One channel: the even outputs of a group take pixel pairs as they
        // lie in memory from the window start, the odd ones from one pixel
        // on, so each pair of taps costs two loads and two multiply-adds;
        // an unpaired last tap reads one load for both, as (tap, 0) and
        // (0, tap). Per 128-bit block the even and odd sums interleave into
        // outputs 0-3 and 4-7, which the saturating pack puts in order.
        const int full = K4 / 2;
        auto oddOnly = [&](int k) {
          return hn::BitCast(dw, hn::Set(di, static_cast<std::int32_t>(std::uint32_t{static_cast<std::uint16_t>(t[k])} << 16)));
        };
        const auto lastOdd = K4 % 2 != 0 ? oddOnly(K4 - 1) : hn::Zero(dw);
        const auto t4Odd = M == Conv::kRound5 ? oddOnly(4) : hn::Zero(dw);
        // a x b pairwise, added to acc (the second sum of the widening
        // multiply-add stays zero for 16-bit lanes into 32 bits).
        auto madd = [&](hn::Vec<decltype(dw)> a, hn::Vec<decltype(dw)> b, hn::Vec<decltype(di)> acc) {
          auto unused = hn::Zero(di);
          return hn::ReorderWidenMulAccumulate(di, a, b, acc, unused);
        };
        // kRound5 adds the float of the fifth product to the float of the
        // first four; when the taps' magnitudes times 255 stay below 2^24,
        // both and their sum are exact, so the fifth product joins the
        // integer sum instead (one conversion, no float add).
        bool exact5 = false;
        if constexpr (M == Conv::kRound5) {
          std::int64_t g = 0;
          for (int k = 0; k < 5; ++k) g += t[k] < 0 ? -std::int64_t{t[k]} : std::int64_t{t[k]};
          exact5 = 255 * g < (std::int64_t{1} << 24);
        }
        auto groups = [&](auto exactTag) {
          constexpr bool kExact5 = decltype(exactTag)::value;
          for (; i + N2 <= n; i += N2) {
            auto ev = hn::Zero(di), od = hn::Zero(di);
            for (int j = 0; j < full; ++j) {
              ev = madd(pxw(i + 2 * j), pk[j], ev);
              od = madd(pxw(i + 2 * j + 1), pk[j], od);
            }
            if (K4 % 2 != 0) {
              const auto a = pxw(i + K4 - 1);
              ev = madd(a, pk[full], ev);
              od = madd(a, lastOdd, od);
            }
            if constexpr (kExact5) {
              const auto a = pxw(i + 4);
              ev = madd(a, t4, ev);
              od = madd(a, t4Odd, od);
            }
            auto vev = hn::ConvertTo(df, ev), vod = hn::ConvertTo(df, od);
            if constexpr (M == Conv::kRound5 && !kExact5) {
              const auto a = pxw(i + 4);
              vev = hn::Add(vev, hn::ConvertTo(df, madd(a, t4, hn::Zero(di))));
              vod = hn::Add(vod, hn::ConvertTo(df, madd(a, t4Odd, hn::Zero(di))));
            }
            const auto fev = finish(vev), fod = finish(vod);
            hn::StoreU(hn::ReorderDemote2To(dw, hn::InterleaveLower(di, fev, fod), hn::InterleaveUpper(di, fev, fod)),
                       dw, out + i);
          }
        };
        if (M == Conv::kRound5 && exact5)
          groups(std::true_type{});
        else
          groups(std::false_type{});
      }
      for (; i + N2 <= n; i += N2) {
        auto lo = hn::Zero(di), hi = hn::Zero(di);
        for (int j = 0; j < P; ++j) {
          const auto a = pxw(i + C * 2 * j);
          const auto b = 2 * j + 1 < K4 ? pxw(i + C * (2 * j + 1)) : hn::Zero(dw);
          auto unused = hn::Zero(di);
          lo = hn::ReorderWidenMulAccumulate(di, hn::InterleaveLower(dw, a, b), pk[j], lo, unused);
          hi = hn::ReorderWidenMulAccumulate(di, hn::InterleaveUpper(dw, a, b), pk[j], hi, unused);
        }
        auto vlo = hn::ConvertTo(df, lo), vhi = hn::ConvertTo(df, hi);
        if constexpr (M == Conv::kRound5) {
          const auto a = pxw(i + 4 * C), z = hn::Zero(dw);
          auto unused = hn::Zero(di);
          vlo = hn::Add(vlo, hn::ConvertTo(df, hn::ReorderWidenMulAccumulate(di, hn::InterleaveLower(dw, a, z), t4,
                                                                             hn::Zero(di), unused)));
          vhi = hn::Add(vhi, hn::ConvertTo(df, hn::ReorderWidenMulAccumulate(di, hn::InterleaveUpper(dw, a, z), t4,
                                                                             hn::Zero(di), unused)));
        }
        hn::StoreU(hn::ReorderDemote2To(dw, finish(vlo), finish(vhi)), dw, out + i);
      }
    }
    for (; i + N <= n; i += N) {
      auto acc = hn::Mul(px(i, 0), tap(0));
      for (int k = 1; k < K4; ++k) acc = hn::Add(acc, hn::Mul(px(i, k), tap(k)));
      auto v = hn::ConvertTo(df, acc);
      if constexpr (M == Conv::kRound5) v = hn::Add(v, hn::ConvertTo(df, hn::Mul(px(i, 4), tap(4))));
      v = hn::Mul(v, hn::Set(df, r));
      // Rounding by the thread's mode (the sums stay far inside int32), or
      // clamping, then truncation; both saturate to 16 bits.
      const auto q = M == Conv::kTrunc
                         ? hn::ConvertTo(di, hn::Min(hn::Max(v, hn::Set(df, -32768.0f)), hn::Set(df, 32767.0f)))
                         : hn::NearestInt(v);
      hn::StoreU(hn::DemoteTo(d16, q), d16, out + i);
    }
  }
  for (; i < n; ++i) {
    const std::uint8_t* s = in + i;
    if constexpr (M == Conv::kFloatTrunc) {
      float a = 0.0f;
      for (int k = 0; k < K; ++k) a = std::fma(static_cast<float>(s[C * k]), static_cast<float>(t[k]), a);
      ovk::store<std::int16_t>(out + i, truncTo16s(std::trunc(a) * r));
    } else {
      const int K4 = M == Conv::kRound5 ? 4 : K;
      std::int32_t acc = 0;
      for (int k = 0; k < K4; ++k) acc += std::int32_t{t[k]} * s[C * k];
      float v = static_cast<float>(acc);
      if constexpr (M == Conv::kRound5) v = v + static_cast<float>(std::int32_t{t[4]} * s[4 * C]);
      ovk::store<std::int16_t>(out + i, M == Conv::kTrunc ? truncTo16s(v * r) : roundTo16s(v * r));
    }
  }
}

// row8u for one channel with the common odd lengths fixed at compile time
// (the row ends and the rest after the groups are short, so unrolled taps
// matter there).
template <Conv M>
void row8uFixed(const std::uint8_t* in, std::int16_t* out, std::int64_t n, const std::int16_t* t, int K, float r) {
  switch (K) {
    case 3: return row8u<M, 1, 3>(in, out, n, t, K, r);
    case 5: return row8u<M, 1, 5>(in, out, n, t, K, r);
    case 7: return row8u<M, 1, 7>(in, out, n, t, K, r);
    case 9: return row8u<M, 1, 9>(in, out, n, t, K, r);
    case 11: return row8u<M, 1, 11>(in, out, n, t, K, r);
    default: return row8u<M>(in, out, n, t, K, r);
  }
}

inline StatusCode rowPipeline8u16sC1(const std::uint8_t* src, int srcStep, std::int16_t* const* dstRows, ImageSize roi,
                                     const std::int16_t* kernel, int K, int A, int border, std::uint8_t value,
                                     int divisor, std::uint8_t* buffer) {
  if (const StatusCode st = checkRow<std::uint8_t, 1>(src, srcStep, dstRows, roi, kernel, K, A, border, &value,
                                                      divisor, DivisorTest::kNonZeroAfter, buffer);
      st != StatusOk)
    return st;
  const float r = 1.0f / static_cast<float>(divisor);
  const std::int64_t W = roi.width;
  const int R = K - 1 - A;
  const bool wide = K == 3 || W >= 256;
  const Conv edge = wide ? Conv::kTrunc : Conv::kRound;
  // The row ends with their borders, as bytes at the start of the buffer.
  std::uint8_t* strip = buffer;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const std::uint8_t* s = src + y * std::int64_t{srcStep};
    std::int16_t* d = dstRows[y];
    auto ext = [&](std::int64_t p) { return p >= 0 && p < W ? s[p] : border8u(s, W, border, value, p); };
    const std::int64_t r0 = buildEnds(ext, W, K, A, strip);
    auto ends = [&](const std::uint8_t* in, std::int16_t* out, std::int64_t n) {
      if (n <= 0) return;
      if (edge == Conv::kTrunc)
        row8uFixed<Conv::kTrunc>(in, out, n, kernel, K, r);
      else
        row8u<Conv::kRound>(in, out, n, kernel, K, r);
    };
    ends(strip, d, A < W ? A : W);
    const std::int64_t I = W - K + 1;
    if (I >= 1) {
      std::int16_t* di = d + A;
      if (!wide) {
        row8u<Conv::kRound>(s, di, I, kernel, K, r);
      } else if (K == 3) {
        if (W >= 17)
          row8u<Conv::kRound, 1, 3>(s, di, I, kernel, K, r);
        else
          row8u<Conv::kTrunc>(s, di, I, kernel, K, r);
      } else {
        const std::int64_t g = I / 16 * 16;
        if (K == 5)
          row8u<Conv::kRound5, 1, 5>(s, di, g, kernel, K, r);
        else if (K == 7)
          row8u<Conv::kRound, 1, 7>(s, di, g, kernel, K, r);
        else if (K == 9)
          row8u<Conv::kRound, 1, 9>(s, di, g, kernel, K, r);
        else if (K == 11)
          row8u<Conv::kRound, 1, 11>(s, di, g, kernel, K, r);
        else
          row8u<Conv::kRound>(s, di, g, kernel, K, r);
        if (K == 5 || I < 16)
          row8uFixed<Conv::kTrunc>(s + g, di + g, I - g, kernel, K, r);
        else
          row8uFixed<Conv::kFloatTrunc>(s + g, di + g, I - g, kernel, K, r);
      }
      ends(strip + r0, d + W - R, R);
    } else {
      const std::int64_t room = W - A;
      ends(strip + r0, d + A, R < room ? R : room);
    }
  }
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_ROWS8U_H
