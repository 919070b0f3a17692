// Super-sampling resize: three- and four-channel periods of S:3 (S = 4, 5,
// 7; 8 for four channels only).
//
// Whole periods take fixed formulas of their columns P0 .. P(S-1), with
// W1 = 0.3333333, W2 = 0.6666666 (just below 1/3 and 2/3) and W3 the float
// nearest 2/3; the products are rounded before they are added, in the
// orders written below. Four channels form the complement of a split
// column as P - W P, and 4:3 scales its middle pixel P1 + P2 by the scale
// times W2. The partial periods at a tile's edges take the ResizeSpec's
// table, as the general kernels do.
#ifndef OVK_IMAGE_RESIZE_SUPERSAMPLE_THIRDS_H
#define OVK_IMAGE_RESIZE_SUPERSAMPLE_THIRDS_H

#include <cstdint>
#include <type_traits>

#include "image/resize/supersample/fixed.h"
#include "image/resize/supersample/halves.h"

namespace ovk::image::resize::super {

inline constexpr float kNearTwoThirds = 0x1.555556p-1f;  // 0.6666667

template <class V>
inline V times(float w, V v) {
  if constexpr (std::is_same_v<V, float>) return w * v;
  else return hn::Mul(hn::Set(hn::DFromV<V>(), w), v);
}
template <class V>
inline V minus(V a, V b) {
  if constexpr (std::is_same_v<V, float>) return a - b;
  else return hn::Sub(a, b);
}

// The three sums of one whole period (p(k): column k, a float or a vector
// of four channels). f32: the 32f form of four-channel 8:3.
template <int C, int S, bool f32, class V, class Load>
inline void thirdsBody(Load p, V& d0, V& d1, V& d2) {
  constexpr float w1 = kThird, w2 = kTwoThirds, w3 = kNearTwoThirds;
  if constexpr (S == 4) {
    d0 = plus(p(0), times(w1, p(1)));
    d1 = C == 3 ? plus(times(w2, p(1)), times(w2, p(2))) : plus(p(1), p(2));
    d2 = plus(times(w1, p(2)), p(3));
  } else if constexpr (S == 5 && C == 3) {
    d0 = plus(p(0), times(w2, p(1)));
    d1 = plus(plus(times(w1, p(1)), p(2)), times(w1, p(3)));
    d2 = plus(times(w2, p(3)), p(4));
  } else if constexpr (S == 5) {
    d0 = plus(p(0), minus(p(1), times(w1, p(1))));
    d1 = plus(p(2), plus(times(w1, p(1)), times(w1, p(3))));
    d2 = plus(p(4), minus(p(3), times(w1, p(3))));
  } else if constexpr (S == 7 && C == 3) {
    d0 = plus(plus(p(0), p(1)), times(w1, p(2)));
    d1 = plus(plus(times(w2, p(2)), p(3)), times(w2, p(4)));
    d2 = plus(plus(times(w1, p(4)), p(5)), p(6));
  } else if constexpr (S == 7) {
    d0 = plus(plus(p(0), p(1)), times(w1, p(2)));
    d1 = plus(plus(minus(p(2), times(w1, p(2))), p(3)), minus(p(4), times(w1, p(4))));
    d2 = plus(times(w1, p(4)), plus(p(5), p(6)));
  } else if constexpr (f32) {
    d0 = plus(plus(times(w3, p(2)), p(0)), p(1));
    d1 = plus(plus(times(w1, p(2)), p(3)), plus(times(w1, p(5)), p(4)));
    d2 = plus(plus(times(w3, p(5)), p(7)), p(6));
  } else {
    d0 = plus(plus(p(0), p(1)), times(w2, p(2)));
    d1 = plus(plus(minus(p(2), times(w2, p(2))), plus(p(3), p(4))), minus(p(5), times(w2, p(5))));
    d2 = plus(times(w2, p(5)), plus(p(6), p(7)));
  }
}

// One accumulation row into one destination row: the head and the tail
// from the table, the whole periods by thirdsBody.
template <int C, int S, class T>
void thirdsPass(const float* acc, T* dst, const Cols& c, const Segments& g, float scale) {
  static_assert((C == 3 && (S == 4 || S == 5 || S == 7)) || (C == 4 && (S == 4 || S == 5 || S == 7 || S == 8)));
  constexpr Order O = C == 3 ? Order::kThree : Order::kFour;
  constexpr bool f32 = std::is_same_v<T, float>;
  constexpr std::uint32_t P = S * C;
  const float* base = acc - static_cast<std::int64_t>(C) * g.ph;
  if (g.lead) {
    dst = phases<O, C>(dst, base, c.index, c.weight, c.taps, g.r0, g.rF, scale, true);
    base += P;
  }
  std::uint32_t whole = g.wholeCount;
  if constexpr (C == 4) {
    const D4 d4;
    const auto vs = hn::Set(d4, scale), vm = hn::Set(d4, S == 4 ? scale * kTwoThirds : scale);
    for (; whole > 0; --whole, base += P, dst += 12) {
      V4 d0, d1, d2;
      thirdsBody<4, S, f32, V4>([&](int k) { return hn::LoadU(d4, base + 4 * k); }, d0, d1, d2);
      storePixel4(hn::Mul(d0, vs), dst);
      storePixel4(hn::Mul(d1, vm), dst + 4);
      storePixel4(hn::Mul(d2, vs), dst + 8);
    }
  } else {
    // Eight periods (72 values) summed into a block, then scaled and stored
    // as nine vectors.
    const D8 d8;
    const auto vs = hn::Set(d8, scale);
    for (; whole >= 8; whole -= 8, base += 8 * P, dst += 72) {
      float sum[72];
      for (int q = 0; q < 8; ++q)
        for (int ch = 0; ch < 3; ++ch) {
          const float* b = base + q * P + ch;
          float d0, d1, d2;
          thirdsBody<3, S, f32, float>([&](int k) { return b[3 * k]; }, d0, d1, d2);
          sum[9 * q + ch] = d0;
          sum[9 * q + 3 + ch] = d1;
          sum[9 * q + 6 + ch] = d2;
        }
      for (int v = 0; v < 9; ++v) storePixels8(hn::Mul(hn::LoadU(d8, sum + 8 * v), vs), dst + 8 * v);
    }
    for (; whole > 0; --whole, base += P, dst += 9)
      for (int ch = 0; ch < 3; ++ch) {
        const float* b = base + ch;
        float d0, d1, d2;
        thirdsBody<3, S, f32, float>([&](int k) { return b[3 * k]; }, d0, d1, d2);
        dst[ch] = toPixel<T>(scale * d0);
        dst[3 + ch] = toPixel<T>(scale * d1);
        dst[6 + ch] = toPixel<T>(scale * d2);
      }
  }
  if (g.trail) phases<O, C>(dst, base, c.index, c.weight, c.taps, 0, g.rE, scale, false);
}

}  // namespace ovk::image::resize::super

#endif  // OVK_IMAGE_RESIZE_SUPERSAMPLE_THIRDS_H
