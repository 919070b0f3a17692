// Super-sampling resize: three- and four-channel periods of S:D with four or
// more destination columns, 5:4, 6:5, 9:8 and, for four channels only, 9:4
// and 10:7.
//
// Whole periods take fixed formulas of their columns P0 .. P(S-1), with
// F1 .. F4 the floats nearest 0.2, 0.4, 0.6, 0.8 and G2, G3, G6 those
// nearest 2/7, 3/7, 6/7. fma(a, x, y) rounds once; a product inside a sum
// is rounded first; every pixel is then multiplied by its factor.
//   three channels, 5:4, 6:5, 9:8   Dk = fma(ak, Pk, bk P(k+1)) S with
//     5:4 (ak, bk) = (1, 1/4) (3/4, 1/2) (1/2, 3/4) (1/4, 1)
//     6:5            (1, F1) (F4, F2) (F3, F3) (F2, F4) (F1, 1)
//     9:8            (1 - k/8, (k+1)/8)
//   four channels
//     5:4   fma(1/4, P1, P0) S, fma(3/2, P1, P2) S/2, fma(3/2, P3, P2) S/2,
//           fma(1/4, P3, P4) S
//     9:4   ((P0 + P1) + P2/4), (((P2 - P2/4) + P3) + P4/2),
//           (P4/2 + ((P6 - P6/4) + P5)), (P6/4 + (P7 + P8)), each times S
//     6:5   integers: fma(F1, P1, P0) S, fma(2, P1, P2) S4, (P2 + P3) S6,
//           fma(2, P4, P3) S4, fma(F1, P4, P5) S; 32f: (P0 + F1 P1),
//           ((P1 - F1 P1) + F2 P2), ((P2 - F2 P2) + (P3 - F2 P3)),
//           (F2 P3 + (P4 - F1 P4)), (P5 + F1 P4), each times S
//     10:7  (P0 + G3 P1), ((P1 - G3 P1) + G6 P2), (G2 P4 + (P3 + (P2 - G6 P2))),
//           ((P4 - G2 P4) + (P5 - G2 P5)), (G2 P5 + (P6 + (P7 - G6 P7))),
//           ((P8 - G3 P8) + G6 P7), (P9 + G3 P8), each times S
//     9:8   fma(1/8, P1, P0) S, fma(7/2, P1, P2) S/4, fma(2, P2, P3) 3S/8,
//           fma(5/4, P3, P4) S/2, then the same mirrored
// with S/2, S/4, 3S/8 single-precision products and S4, S6 the scale times
// 0.4 and 0.6 in double precision, rounded to single.
//
// The partial periods at a tile's edges take the ResizeSpec's table: tap 0's
// product, then each further tap by a fused multiply-add. 16-bit heads and
// tails go in groups of four pixels (eight for 9:8) while that many remain,
// then one pixel at a time; in that one-pixel code of some members channel
// 0 takes its first two taps the other way round, fma(w0, A0, w1 A1):
//   three channels, 16-bit   5:4 and 9:8 tails, 6:5 heads and tails
//   four channels            32f 5:4 heads (every head pixel), 16-bit 6:5
//                            and 10:7 heads
// A tile inside one period that does not start at its phase 0 counts as a
// head.
#ifndef OVK_IMAGE_RESIZE_SUPERSAMPLE_LONG_PERIODS_H
#define OVK_IMAGE_RESIZE_SUPERSAMPLE_LONG_PERIODS_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "image/resize/supersample/fixed.h"
#include "image/resize/supersample/thirds.h"

namespace ovk::image::resize::super {

inline constexpr float kF1 = 0.2f, kF2 = 0.4f, kF3 = 0.6f, kF4 = 0.8f;
inline constexpr float kG2 = k7[2], kG3 = k7[3], kG6 = k7[6];

// fma(a, x, y), a float or a vector.
template <class V>
inline V fused(float a, V x, V y) {
  if constexpr (std::is_same_v<V, float>) return std::fma(a, x, y);
  else return hn::MulAdd(hn::Set(hn::DFromV<V>(), a), x, y);
}

// The (ak, bk) of the three-channel two-column formulas, phase k.
struct PairWeights {
  float a, b;
};
template <int S>
inline PairWeights pairWeights(int k) {
  if constexpr (S == 5) {
    constexpr PairWeights w[] = {{1, 0.25f}, {0.75f, 0.5f}, {0.5f, 0.75f}, {0.25f, 1}};
    return w[k];
  } else if constexpr (S == 6) {
    constexpr PairWeights w[] = {{1, kF1}, {kF4, kF2}, {kF3, kF3}, {kF2, kF4}, {kF1, 1}};
    return w[k];
  } else {
    return {1.0f - 0.125f * static_cast<float>(k), 0.125f * static_cast<float>(k + 1)};
  }
}

// The D sums of one four-channel whole period (p(k): column k, a vector of
// the channels of one or two periods).
template <int S, int D, bool f32, class V, class Load>
inline void longBody4(Load p, V* d) {
  if constexpr (S == 5) {
    d[0] = fused(0.25f, p(1), p(0));
    d[1] = fused(1.5f, p(1), p(2));
    d[2] = fused(1.5f, p(3), p(2));
    d[3] = fused(0.25f, p(3), p(4));
  } else if constexpr (S == 9 && D == 4) {
    d[0] = plus(plus(p(0), p(1)), times(0.25f, p(2)));
    d[1] = plus(plus(minus(p(2), times(0.25f, p(2))), p(3)), times(0.5f, p(4)));
    d[2] = plus(times(0.5f, p(4)), plus(minus(p(6), times(0.25f, p(6))), p(5)));
    d[3] = plus(times(0.25f, p(6)), plus(p(7), p(8)));
  } else if constexpr (S == 6 && !f32) {
    d[0] = fused(kF1, p(1), p(0));
    d[1] = fused(2.0f, p(1), p(2));
    d[2] = plus(p(2), p(3));
    d[3] = fused(2.0f, p(4), p(3));
    d[4] = fused(kF1, p(4), p(5));
  } else if constexpr (S == 6) {
    d[0] = plus(p(0), times(kF1, p(1)));
    d[1] = plus(minus(p(1), times(kF1, p(1))), times(kF2, p(2)));
    d[2] = plus(minus(p(2), times(kF2, p(2))), minus(p(3), times(kF2, p(3))));
    d[3] = plus(times(kF2, p(3)), minus(p(4), times(kF1, p(4))));
    d[4] = plus(p(5), times(kF1, p(4)));
  } else if constexpr (S == 10) {
    d[0] = plus(p(0), times(kG3, p(1)));
    d[1] = plus(minus(p(1), times(kG3, p(1))), times(kG6, p(2)));
    d[2] = plus(times(kG2, p(4)), plus(p(3), minus(p(2), times(kG6, p(2)))));
    d[3] = plus(minus(p(4), times(kG2, p(4))), minus(p(5), times(kG2, p(5))));
    d[4] = plus(times(kG2, p(5)), plus(p(6), minus(p(7), times(kG6, p(7)))));
    d[5] = plus(minus(p(8), times(kG3, p(8))), times(kG6, p(7)));
    d[6] = plus(p(9), times(kG3, p(8)));
  } else {
    static_assert(S == 9 && D == 8);
    d[0] = fused(0.125f, p(1), p(0));
    d[1] = fused(3.5f, p(1), p(2));
    d[2] = fused(2.0f, p(2), p(3));
    d[3] = fused(1.25f, p(3), p(4));
    d[4] = fused(1.25f, p(5), p(4));
    d[5] = fused(2.0f, p(6), p(5));
    d[6] = fused(3.5f, p(7), p(6));
    d[7] = fused(0.125f, p(7), p(8));
  }
}

// The factor of four-channel pixel k: the scale or a multiple of it.
template <int S, int D, bool f32>
inline float longFactor4(int k, float scale) {
  if constexpr (S == 5) {
    return k == 1 || k == 2 ? scale * 0.5f : scale;
  } else if constexpr (S == 6 && !f32) {
    if (k == 1 || k == 3) return static_cast<float>(static_cast<double>(scale) * 0.4);
    return k == 2 ? static_cast<float>(static_cast<double>(scale) * 0.6) : scale;
  } else if constexpr (S == 9 && D == 8) {
    constexpr float m[] = {1.0f, 0.25f, 0.375f, 0.5f, 0.5f, 0.375f, 0.25f, 1.0f};
    return k == 0 || k == 7 ? scale : scale * m[k];
  } else {
    return scale;
  }
}

// Where a member's one-pixel edge code exchanges channel 0's first taps,
// and how many edge pixels go to a group.
struct EdgeRule {
  bool head, tail;
  std::uint32_t group;  // 0: every pixel alone
};
template <int C, int S, int D, class T>
constexpr EdgeRule edgeRule() {
  constexpr bool wide = sizeof(T) == 2;
  constexpr std::uint32_t g = wide ? (D == 8 ? 8 : 4) : 0;
  if constexpr (C == 3) return {wide && S == 6, wide, g};
  else return {(S == 5 && std::is_same_v<T, float>) || (wide && (S == 6 || S == 10)), false, g};
}

// Phases [r0, r1) of the period at base from the table; swap: the
// one-pixel code exchanges channel 0's first two taps. Returns the next
// destination element.
template <int C, class T>
T* longEdge(T* dst, const float* base, const std::int32_t* index, const float* weight, std::uint32_t t,
            std::uint32_t r0, std::uint32_t r1, float scale, bool swap, std::uint32_t group) {
  const std::uint32_t grouped = group == 0 ? 0 : (r1 - r0) / group * group;
  for (std::uint32_t r = r0; r < r1; ++r) {
    const std::int32_t* idx = index + static_cast<std::size_t>(r) * t;
    const float* w = weight + static_cast<std::size_t>(r) * t;
    const bool alone = r - r0 >= grouped;
    for (int ch = 0; ch < C; ++ch) {
      auto a = [&](std::uint32_t k) { return base[C * idx[k] + ch]; };
      float s = swap && alone && ch == 0 ? std::fma(w[0], a(0), w[1] * a(1)) : std::fma(w[1], a(1), w[0] * a(0));
      if (t == 3) s = std::fma(w[2], a(2), s);
      *dst++ = toPixel<T>(scale * s);
    }
  }
  return dst;
}

// One accumulation row into one destination row: the head and the tail
// from the table, the whole periods by the formulas above.
template <int C, int S, int D, class T>
void longPass(const float* acc, T* dst, const Cols& c, const Segments& g, float scale) {
  static_assert((C == 3 && ((S == 5 && D == 4) || (S == 6 && D == 5) || (S == 9 && D == 8))) ||
                (C == 4 && ((S == 5 && D == 4) || (S == 9 && D == 4) || (S == 6 && D == 5) ||
                            (S == 10 && D == 7) || (S == 9 && D == 8))));
  constexpr bool f32 = std::is_same_v<T, float>;
  constexpr std::uint32_t P = S * C;
  constexpr EdgeRule rule = edgeRule<C, S, D, T>();
  const float* base = acc - static_cast<std::int64_t>(C) * g.ph;
  if (g.lead) {
    dst = longEdge<C>(dst, base, c.index, c.weight, c.taps, g.r0, g.rF, scale, rule.head, rule.group);
    base += P;
  }
  std::uint32_t whole = g.wholeCount;
  const D8 d8;
  if constexpr (C == 3) {
    // Output element e of a period (3 D of them) takes row elements e and
    // e + 3: vectors of eight outputs from the period's start, the last one
    // ending at the period's end (overlapping stores write equal values).
    constexpr std::uint32_t n = 3 * D, chunks = (n + 7) / 8;
    V8 va[chunks], vb[chunks];
    for (std::uint32_t q = 0; q < chunks; ++q) {
      const std::uint32_t s0 = 8 * q + 8 <= n ? 8 * q : n - 8;
      float la[8], lb[8];
      for (std::uint32_t l = 0; l < 8; ++l) {
        const PairWeights w = pairWeights<S>(static_cast<int>((s0 + l) / 3));
        la[l] = w.a;
        lb[l] = w.b;
      }
      va[q] = hn::LoadU(d8, la);
      vb[q] = hn::LoadU(d8, lb);
    }
    const auto vs = hn::Set(d8, scale);
    for (; whole > 0; --whole, base += P, dst += n)
      for (std::uint32_t q = 0; q < chunks; ++q) {
        const std::uint32_t s0 = 8 * q + 8 <= n ? 8 * q : n - 8;
        const V8 x = hn::LoadU(d8, base + s0), y = hn::LoadU(d8, base + s0 + 3);
        storePixels8(hn::Mul(hn::MulAdd(va[q], x, hn::Mul(vb[q], y)), vs), dst + s0);
      }
  } else {
    V8 vf[D];
    for (int k = 0; k < D; ++k) vf[k] = hn::Set(d8, longFactor4<S, D, f32>(k, scale));
    // Two periods per step, period q in the lower half of each vector and
    // q + 1 in the upper; the 2 D pixels are then regrouped two to a vector
    // in row order.
    for (; whole >= 2; whole -= 2, base += 2 * P, dst += 8 * D) {
      const auto p = [&](int k) { return hn::Combine(d8, hn::LoadU(D4(), base + P + 4 * k), hn::LoadU(D4(), base + 4 * k)); };
      V8 d[D], out[D];
      longBody4<S, D, f32, V8>(p, d);
      for (int k = 0; k < D; ++k) d[k] = hn::Mul(d[k], vf[k]);
      for (int j = 0; j < D; ++j) {
        const int n0 = 2 * j, n1 = 2 * j + 1;
        const V8 lo = d[n0 % D], hi = d[n1 % D];
        if (n0 < D && n1 < D) out[j] = hn::ConcatLowerLower(d8, hi, lo);
        else if (n0 >= D) out[j] = hn::ConcatUpperUpper(d8, hi, lo);
        else out[j] = hn::ConcatUpperLower(d8, hi, lo);
      }
      int j = 0;
      if constexpr (!f32)
        for (; j + 4 <= D; j += 4) store32(out + j, dst + 8 * j);
      for (; j < D; ++j) storePixels8(out[j], dst + 8 * j);
    }
    if (whole > 0) {
      const D4 d4;
      V4 d[D];
      longBody4<S, D, f32, V4>([&](int k) { return hn::LoadU(d4, base + 4 * k); }, d);
      for (int k = 0; k < D; ++k) storePixel4(hn::Mul(d[k], hn::Set(d4, longFactor4<S, D, f32>(k, scale))), dst + 4 * k);
      base += P;
      dst += 4 * D;
    }
  }
  if (g.trail) longEdge<C>(dst, base, c.index, c.weight, c.taps, 0, g.rE, scale, rule.tail, rule.group);
}

}  // namespace ovk::image::resize::super

#endif  // OVK_IMAGE_RESIZE_SUPERSAMPLE_LONG_PERIODS_H
