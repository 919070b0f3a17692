// Four-point cubic remap: the Lagrange cubic through the samples of a 4 x 4
// window, rows first and then the column of row results. The window is
// placed by the last image column and row, not by the clip rectangle, so it
// is held inside the image near its edges and the cubic is evaluated
// off-centre there (no edge pixel is repeated).
//
// Three evaluations of the same cubic: single or double precision with
// Lagrange-form weights (plain 16u, 16s, 64f and every smooth-edge route),
// fixed point from a weight table (plain 8u) and power-form weights (plain
// 32f). They can differ in the last bits.
#ifndef OVK_IMAGE_REMAP_CUBIC_H
#define OVK_IMAGE_REMAP_CUBIC_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "image/remap/common.h"

namespace ovk::image::remap {

// First window column (row) for a coordinate v in [0, last]: trunc(v),
// limited to last - 2, then one back unless it is 0. The window covers
// start .. start + 3. A coordinate before the image (the legacy warps' clip
// rectangle reaches -1), past it or NaN gets the window at that edge, so no
// read leaves the image whatever the caller's rectangle.
template <class P>
inline std::int64_t cubicStart(P v, int last) {
  const std::int64_t i = std::max<std::int64_t>(std::min<std::int64_t>(truncIndex(v), last - 2), 0);
  return i > 0 ? i - 1 : i;
}

// Order of the four-term sums: pairs (0,1)+(2,3) with separately rounded
// products for the rows and (0,2)+(1,3) for the column (Pairs), the same
// pairs with one product of each fused into its sum (FusedPairs), the
// (0,2)+(1,3) pairs fused in both passes (FusedCross) or a chain of fused
// multiply-adds (Chain).
enum class CubicSums { Pairs, FusedPairs, FusedCross, Chain };

template <CubicSums S, class P>
inline P cubicRowSum(const P* w, P p0, P p1, P p2, P p3) {
  if constexpr (S == CubicSums::Pairs) {
    return (w[0] * p0 + w[1] * p1) + (w[2] * p2 + w[3] * p3);
  } else if constexpr (S == CubicSums::FusedPairs) {
    return std::fma(w[1], p1, w[0] * p0) + std::fma(w[3], p3, w[2] * p2);
  } else if constexpr (S == CubicSums::FusedCross) {
    return std::fma(w[2], p2, w[0] * p0) + std::fma(w[3], p3, w[1] * p1);
  } else {
    return std::fma(w[3], p3, std::fma(w[2], p2, std::fma(w[1], p1, w[0] * p0)));
  }
}

template <CubicSums S, class P>
inline P cubicColumnSum(const P* c, const P* r) {
  if constexpr (S == CubicSums::Pairs) {
    return (c[0] * r[0] + c[2] * r[2]) + (c[1] * r[1] + c[3] * r[3]);
  } else {
    return cubicRowSum<S>(c, r[0], r[1], r[2], r[3]);
  }
}

// Lagrange weights of the nodes -1, 0, 1, 2 at u (the position relative to
// the second sample), with the roundings and fusions fixed here.
template <class P>
inline void lagrangeWeights(P u, P* w) {
  const P sixth = P(1) / P(6), mThird = P(-1) / P(3);
  const P q = u * u;
  w[0] = std::fma(q, P(0.5) - u * sixth, u * mThird);
  w[1] = (q + P(-1)) * (u * P(0.5) + P(-1));
  w[2] = std::fma(u * P(0.5), u - q, u);
  w[3] = (u * sixth) * (q + P(-1));
}

// Cubic in the arithmetic type P (single for 32f maps, double for 64f),
// integer results rounded under the thread's mode and saturated.
template <class T, int N, int W, CubicSums S>
struct CubicLagrange {
  template <class P>
  static void pixel(const T* src, std::ptrdiff_t step, T* d, P x, P y, const Clip& c) {
    const std::int64_t sx = cubicStart(x, c.xLast);
    const std::int64_t sy = cubicStart(y, c.yLast);
    P wx[4], wy[4];
    lagrangeWeights((x - static_cast<P>(sx)) + P(-1), wx);
    lagrangeWeights((y - static_cast<P>(sy)) + P(-1), wy);
    const T* base = at(src, sy * step) + sx * N;
    for (int k = 0; k < W; ++k) {
      P r[4];
      for (int j = 0; j < 4; ++j) {
        const T* p = at(base, j * step) + k;
        r[j] = cubicRowSum<S>(wx, static_cast<P>(region::ld(p, 0)), static_cast<P>(region::ld(p, N)),
                              static_cast<P>(region::ld(p, 2 * N)), static_cast<P>(region::ld(p, 3 * N)));
      }
      region::st(d, k, storeSat<T>(cubicColumnSum<S>(wy, r)));
    }
  }
};

// Sum order of a type and layout: one-channel single precision in pairs,
// more channels fused pairs; double precision fused cross pairs for one
// channel, a chain for more.
template <class T, int N>
constexpr CubicSums cubicSumsOf() {
  if constexpr (std::is_same_v<T, double>) return N == 1 ? CubicSums::FusedCross : CubicSums::Chain;
  else return N == 1 ? CubicSums::Pairs : CubicSums::FusedPairs;
}

template <class T, int N, int W>
using Cubic = CubicLagrange<T, N, W, cubicSumsOf<T, N>()>;

// Q14 weights of the nodes 0 and 1 of the Lagrange cubic on 0, 1, 2, 3 at
// t = k / 512, k = 0 .. 1536; entry 1536 - k holds those of nodes 3 and 2.
struct CubicQ14Entry {
  std::int16_t w0, w1;
};

constexpr std::array<CubicQ14Entry, 1537> makeCubicQ14Table() {
  std::array<CubicQ14Entry, 1537> t{};
  for (int k = 0; k <= 1536; ++k) {
    const double v = k / 512.0;
    const double l0 = -(v - 1) * (v - 2) * (v - 3) / 6 * 16384.0;
    const double l1 = v * (v - 2) * (v - 3) / 2 * 16384.0;
    // No value is a tie; round half away from zero.
    auto nearest = [](double a) {
      return static_cast<std::int16_t>(a < 0 ? -static_cast<long>(-a + 0.5) : static_cast<long>(a + 0.5));
    };
    t[k] = {nearest(l0), nearest(l1)};
  }
  return t;
}

inline constexpr std::array<CubicQ14Entry, 1537> kCubicQ14 = makeCubicQ14Table();

// Plain 8u cubic in fixed point: the fraction to 1/512, weights to 1/16384,
// row results shifted down to 1/64, the column rounded half up and clamped.
template <int N, int W>
struct CubicQ14 {
  static void weights(float t, std::int32_t* w) {
    // t lies in 0 .. 3; the limit only matters for coordinates of 2^24 and
    // more, whose single-precision bounds may pass the last column.
    const std::int32_t k = std::clamp(roundCurrent(t * 512.0f), 0, 1536);
    w[0] = kCubicQ14[k].w0;
    w[1] = kCubicQ14[k].w1;
    w[2] = kCubicQ14[1536 - k].w1;
    w[3] = kCubicQ14[1536 - k].w0;
  }
  static void pixel(const std::uint8_t* src, std::ptrdiff_t step, std::uint8_t* d, float x, float y, const Clip& c) {
    const std::int64_t sx = cubicStart(x, c.xLast);
    const std::int64_t sy = cubicStart(y, c.yLast);
    std::int32_t wx[4], wy[4];
    weights(x - static_cast<float>(sx), wx);
    weights(y - static_cast<float>(sy), wy);
    const std::uint8_t* base = at(src, sy * step) + sx * N;
    for (int k = 0; k < W; ++k) {
      std::int32_t acc = 524288;
      for (int j = 0; j < 4; ++j) {
        const std::uint8_t* p = at(base, j * step) + k;
        const std::int32_t h = (region::ld(p, 0) * wx[0] + region::ld(p, N) * wx[1] + region::ld(p, 2 * N) * wx[2] +
                                region::ld(p, 3 * N) * wx[3]) >>
                               8;
        acc += static_cast<std::int16_t>(h) * wy[j];
      }
      region::st(d, k, static_cast<std::uint8_t>(std::clamp(acc >> 20, 0, 255)));
    }
  }
};

// Plain 32f cubic with the weights in power form, every product and sum
// rounded separately.
template <int N, int W>
struct CubicPower {
  static void weights(float u, float* w) {
    static constexpr float kC[4][4] = {{0.0f, -1.0f / 3.0f, 0.5f, -1.0f / 6.0f},
                                       {1.0f, -0.5f, -1.0f, 0.5f},
                                       {0.0f, 1.0f, 0.5f, -0.5f},
                                       {0.0f, -1.0f / 6.0f, 0.0f, 1.0f / 6.0f}};
    const float u2 = u * u, u3 = u * u2;
    for (int j = 0; j < 4; ++j) w[j] = (kC[j][3] * u3 + kC[j][2] * u2) + (kC[j][1] * u + kC[j][0]);
  }
  static void pixel(const float* src, std::ptrdiff_t step, float* d, float x, float y, const Clip& c) {
    const std::int64_t sx = cubicStart(x, c.xLast);
    const std::int64_t sy = cubicStart(y, c.yLast);
    float wx[4], wy[4];
    weights((x - static_cast<float>(sx)) - 1.0f, wx);
    weights((y - static_cast<float>(sy)) - 1.0f, wy);
    const float* base = at(src, sy * step) + sx * N;
    for (int k = 0; k < W; ++k) {
      float r[4];
      for (int j = 0; j < 4; ++j) {
        const float* p = at(base, j * step) + k;
        r[j] = (region::ld(p, 0) * wx[0] + region::ld(p, N) * wx[1]) +
               (region::ld(p, 2 * N) * wx[2] + region::ld(p, 3 * N) * wx[3]);
      }
      region::st(d, k, (r[0] * wy[0] + r[2] * wy[2]) + (r[1] * wy[1] + r[3] * wy[3]));
    }
  }
};

}  // namespace ovk::image::remap

#endif  // OVK_IMAGE_REMAP_CUBIC_H
