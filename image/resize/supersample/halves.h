// Super-sampling resize: three- and four-channel periods of S:2 (S = 3, 5;
// 7 for four channels only).
//
// Each period's middle column counts half in both destination pixels, every
// other column wholly in one, so the sums need no table. Their orders are
// fixed per member (they set the last bit of a 32f value and the side of an
// integer tie): the columns s0 .. s(S-1) of a period,
//   phase 0 (body, tail)  3:2 s0 + h1, 5:2 (s0 + s1) + h2, 7:2 ((s0 + s1) + s2) + h3
//   phase 1 (body)        3:2 h1 + s2, 5:2 (s3 + s4) + h2, 7:2 ((s4 + s5) + s6) + h3
//   phase 1 (head)        3:2 h1 + s2, 5:2 (h2 + s3) + s4, 7:2 ((h3 + s4) + s5) + s6
// with hk = s(k) / 2; three-channel 5:2 body pixels of phase 1 use the head
// order in channels 1 and 2; 8u 7:2 heads add (h3 + s4) + (s5 + s6); 32f 7:2
// bodies take periods in pairs, each summed (s0 + s2) + (s1 + h3) and
// (s4 + s6) + (s5 + h3), an odd last period alone in the order above.
// A half is added by a fused multiply-add in heads and tails, everywhere in
// four-channel 3:2, in the phase-1 pixels of three-channel 3:2 pairs and in
// 7:2 32f pairs; elsewhere it is rounded first. The two forms differ only
// for values below the normal range, which only 32f data reach.
#ifndef OVK_IMAGE_RESIZE_SUPERSAMPLE_HALVES_H
#define OVK_IMAGE_RESIZE_SUPERSAMPLE_HALVES_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "image/resize/supersample/kernels.h"

namespace ovk::image::resize::super {

// x + v / 2, fused or with the half rounded first.
template <class V>
inline V addHalf(V x, V v, bool fused) {
  if constexpr (std::is_same_v<V, float>) {
    return fused ? std::fma(0.5f, v, x) : x + 0.5f * v;
  } else {
    const hn::DFromV<V> d;
    return fused ? hn::MulAdd(hn::Set(d, 0.5f), v, x) : hn::Add(x, hn::Mul(hn::Set(d, 0.5f), v));
  }
}

template <class V>
inline V plus(V a, V b) {
  if constexpr (std::is_same_v<V, float>) return a + b;
  else return hn::Add(a, b);
}

// How a pixel is summed.
enum class HalfForm {
  kSingle,  // a body period taken alone, or the tail
  kPair,    // a body period taken with its neighbour
  kHead
};

// Phase-0 pixel of the period at s (stride C between columns; a float or a
// vector of channels).
template <int S, class V, class Load>
inline V halfPhase0(Load s, HalfForm f, bool fused) {
  if constexpr (S == 3) {
    return addHalf(s(0), s(1), fused);
  } else if constexpr (S == 5) {
    return addHalf(plus(s(0), s(1)), s(2), fused);
  } else {
    if (f == HalfForm::kPair) return plus(plus(s(0), s(2)), addHalf(s(1), s(3), fused));
    return addHalf(plus(plus(s(0), s(1)), s(2)), s(3), fused);
  }
}

// Phase-1 pixel; `headOrder` selects the head's order (three-channel 5:2
// bodies use it in channels 1 and 2); byteHead: the 8u 7:2 head.
template <int S, class V, class Load>
inline V halfPhase1(Load s, HalfForm f, bool fused, bool headOrder, bool byteHead) {
  if constexpr (S == 3) {
    return addHalf(s(2), s(1), fused);
  } else if constexpr (S == 5) {
    if (headOrder) return plus(addHalf(s(3), s(2), fused), s(4));
    return addHalf(plus(s(3), s(4)), s(2), fused);
  } else {
    if (f == HalfForm::kHead) {
      if (byteHead) return plus(addHalf(s(4), s(3), fused), plus(s(5), s(6)));
      return plus(plus(addHalf(s(4), s(3), fused), s(5)), s(6));
    }
    if (f == HalfForm::kPair) return plus(plus(s(4), s(6)), addHalf(s(5), s(3), fused));
    return addHalf(plus(plus(s(4), s(5)), s(6)), s(3), fused);
  }
}

// One accumulation row (element e: channel e mod C of span column e / C)
// into one destination row. first: the span's first column in elements
// (x0 C), count: its elements (w C). The span starts at a period or at a
// middle column and ends at a period's end or just after a middle column.
template <int C, int S, class T>
void halfPass(const float* acc, T* dst, std::uint32_t first, std::uint32_t count, float scale) {
  static_assert((C == 3 && (S == 3 || S == 5)) || (C == 4 && (S == 3 || S == 5 || S == 7)));
  constexpr std::uint32_t P = S * C, mid = (S - 1) / 2;
  constexpr bool f32 = std::is_same_v<T, float>;
  constexpr bool byteHead = S == 7 && std::is_same_v<T, std::uint8_t>;
  const std::uint32_t x1 = first + count;
  std::uint32_t B0 = (first + P - C) / P * P;
  if (B0 > x1) B0 = x1;
  std::uint32_t B1 = x1 / P * P;
  if (B1 < B0) B1 = B0;
  std::uint32_t bodies = (B1 - B0) / P;
  // Columns of the period at b, one channel or all four.
  auto pixel1 = [&](const float* b, HalfForm f, bool fused) {
    if constexpr (C == 4) {
      const auto s = [&](int k) { return hn::LoadU(D4(), b + 4 * k); };
      storePixel4(hn::Mul(halfPhase1<S, V4>(s, f, fused, f == HalfForm::kHead, byteHead), hn::Set(D4(), scale)), dst);
    } else {
      for (int c = 0; c < C; ++c) {
        const auto s = [&](int k) { return b[C * k + c]; };
        const bool headOrder = f == HalfForm::kHead || (S == 5 && c > 0);
        dst[c] = toPixel<T>(scale * halfPhase1<S, float>(s, f, fused, headOrder, byteHead));
      }
    }
    dst += C;
  };
  auto pixel0 = [&](const float* b, HalfForm f, bool fused) {
    if constexpr (C == 4) {
      const auto s = [&](int k) { return hn::LoadU(D4(), b + 4 * k); };
      storePixel4(hn::Mul(halfPhase0<S, V4>(s, f, fused), hn::Set(D4(), scale)), dst);
    } else {
      for (int c = 0; c < C; ++c) {
        const auto s = [&](int k) { return b[C * k + c]; };
        dst[c] = toPixel<T>(scale * halfPhase0<S, float>(s, f, fused));
      }
    }
    dst += C;
  };
  if (first < B0) pixel1(acc - static_cast<std::int64_t>(mid * C), HalfForm::kHead, true);
  const float* b = acc + (B0 - first);
  const bool pairs = (S == 7 && f32) || (S == 3 && C == 3);
  const HalfForm pairForm = S == 7 ? HalfForm::kPair : HalfForm::kSingle;
  if constexpr (C == 4) {
    // Both pixels of a period in the halves of one vector: phase 0 from
    // columns s0 .. s(mid), phase 1 from s(mid + 1) .. s(S - 1) in the same
    // order and the shared half.
    const D8 d8;
    const auto vs = hn::Set(d8, scale);
    auto both = [&](const float* p, HalfForm f, bool fused) {
      const auto s = [&](int k) {
        const int m = k < static_cast<int>(mid) ? k + static_cast<int>(mid) + 1 : k;
        return hn::Combine(d8, hn::LoadU(D4(), p + 4 * m), hn::LoadU(D4(), p + 4 * k));
      };
      storePixelPair(hn::Mul(halfPhase0<S, V8>(s, f, fused), vs), dst, dst + 4);
      dst += 8;
    };
    for (; pairs && bodies >= 2; bodies -= 2, b += 2 * P) {
      both(b, pairForm, true);
      both(b + P, pairForm, true);
    }
    for (; bodies > 0; --bodies, b += P) both(b, HalfForm::kSingle, S == 3);
  } else {
    // Four periods (24 values) summed into a block, then scaled and stored
    // as three vectors.
    const D8 d8;
    const auto vs = hn::Set(d8, scale);
    for (; bodies >= 4; bodies -= 4, b += 4 * P) {
      float sum[24];
      for (int q = 0; q < 4; ++q)
        for (int c = 0; c < C; ++c) {
          const float* p = b + q * P;
          const auto s = [&](int k) { return p[C * k + c]; };
          const HalfForm f = pairs ? pairForm : HalfForm::kSingle;
          sum[6 * q + c] = halfPhase0<S, float>(s, f, false);
          sum[6 * q + 3 + c] = halfPhase1<S, float>(s, f, pairs, S == 5 && c > 0, false);
        }
      for (int v = 0; v < 3; ++v) storePixels8(hn::Mul(hn::LoadU(d8, sum + 8 * v), vs), dst + 8 * v);
      dst += 24;
    }
    for (; pairs && bodies >= 2; bodies -= 2, b += 2 * P)
      for (int q = 0; q < 2; ++q) {
        pixel0(b + q * P, pairForm, false);
        pixel1(b + q * P, pairForm, true);
      }
    for (; bodies > 0; --bodies, b += P) {
      pixel0(b, HalfForm::kSingle, false);
      pixel1(b, HalfForm::kSingle, false);
    }
  }
  if (B1 < x1) pixel0(b, HalfForm::kSingle, true);
}

}  // namespace ovk::image::resize::super

#endif  // OVK_IMAGE_RESIZE_SUPERSAMPLE_HALVES_H
