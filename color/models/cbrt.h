// Cube root by table seed and binomial series, shared by LUV and Lab: the
// seed (c, k = 1/c^3) of the 1/128-wide interval, t = (y - c^3) k, and
// cbrt(y) = c (1 + a1 t + a2 t^2 + ...), powers by repeated products and the
// sum fused term by term in increasing order.
#ifndef OVK_COLOR_MODELS_CBRT_H
#define OVK_COLOR_MODELS_CBRT_H

#include <cstddef>

#include <hwy/highway.h>

#include "color/frame/lanes.h"
#include "color/models/frame.h"

namespace ovk::color::models {

namespace hn = hwy::HWY_NAMESPACE;

struct CbrtSeed {
  float c, k;
};
static_assert(sizeof(CbrtSeed) == 2 * sizeof(float), "seeds are gathered as float pairs");
// Seeds of 129 entries (the last one exactly (1, 1)), and the 128-entry
// table, which shares entries 0 to 123 and has its last four slightly larger.
extern const CbrtSeed POW_LUV[129];
extern const CbrtSeed POW_LUV_128[128];
inline CbrtSeed powLuv128(int j) { return POW_LUV_128[j]; }

// Series coefficients of (1 + t)^(1/3): 1/3, -1/9, 5/81, -10/243, 22/729,
// -154/6561, 374/19683, -935/59049.
constexpr float kCbrtSeries[8] = {0.33333334f, -0.11111111f, 0.061728396f, -0.041152265f,
                                  0.030178327f, -0.023472032f, 0.019001169f, -0.015834307f};
// The short 8-bit LUV series ends with -22/729 as its fourth coefficient.
constexpr float kCbrtSeriesLuv8[4] = {0.33333334f, -0.11111111f, 0.061728396f, -0.030178327f};
// The 8-bit to 16-bit Lab series with shorter last two coefficients.
constexpr float kCbrtSeriesLab16[8] = {0.33333334f, -0.11111111f, 0.061728396f, -0.041152265f,
                                       0.030178327f, -0.023472032f, 0.0190012f, -0.0158343f};

// The table index clamped to the table: inputs beyond the model's range
// (possible in 32f) read the end entries instead of memory past the table.
inline int seedIndex(std::int32_t j, int entries) { return j < 0 ? 0 : (j >= entries ? entries - 1 : j); }

// kFusedCube: t = k fused(y - c (c c)); otherwise the cube is rounded first.
template <int kDeg, bool kFusedCube>
inline float cbrtSeed(float y, CbrtSeed s, const float* a) {
  const float t = kFusedCube ? s.k * fma(-s.c, s.c * s.c, y) : s.k * (y - (s.c * s.c) * s.c);
  float p = fma(t, a[0], 1.0f);
  float tn = t;
  for (int n = 1; n < kDeg; ++n) {
    tn = tn * t;
    p = fma(tn, a[n], p);
  }
  return s.c * p;
}

// The same in vectors for the lanes above the threshold (the others read a
// clamped entry and are discarded by the caller). kShort: the 128-entry table
// (its last four seeds slightly larger), else the 129-entry one. N roots are
// taken step by step side by side, so that the long chains of the series
// overlap (each lane's operations are those of one root alone).
template <int kDeg, bool kShort, int N, class DF>
inline void cbrtSeedVecN(DF df, const hn::Vec<DF>* y, hn::Vec<DF> scale, const float* a, hn::Vec<DF>* out) {
  using V = hn::Vec<DF>;
  // The index clamped to the table before it is truncated: the same entry
  // as clamping the truncated value for every number, with no conversion
  // overflow left to fix (a NaN lane reads entry 0 and is discarded).
  const float last = kShort ? 127.0f : 128.0f;
  // Each seed is one 64-bit gather of its (c, k) pair: the even lanes' seeds
  // in one vector, the odd lanes' in another, then c and k regrouped by
  // lane parity (half the element loads of gathering c and k apart).
  const hn::Repartition<std::uint64_t, DF> dq;
  const hn::RebindToSigned<decltype(dq)> dqi;
  const auto* base = reinterpret_cast<const std::uint64_t*>(kShort ? POW_LUV_128 : POW_LUV);
  V c[N], t[N], p[N], tn[N];
  for (int k = 0; k < N; ++k) {
    const auto j = convertLanes<true>(hn::Min(hn::Max(hn::Mul(y[k], scale), hn::Zero(df)), hn::Set(df, last)));
    const auto jq = hn::BitCast(dq, j);
    const auto even = hn::GatherIndex(dq, base, hn::BitCast(dqi, hn::And(jq, hn::Set(dq, 0xFFFFFFFFu))));
    const auto odd = hn::GatherIndex(dq, base, hn::BitCast(dqi, hn::ShiftRight<32>(jq)));
    c[k] = hn::OddEven(hn::BitCast(df, hn::ShiftLeft<32>(odd)), hn::BitCast(df, even));
    const V vk = hn::OddEven(hn::BitCast(df, odd), hn::BitCast(df, hn::ShiftRight<32>(even)));
    t[k] = hn::Mul(vk, hn::NegMulAdd(c[k], hn::Mul(c[k], c[k]), y[k]));
  }
  for (int k = 0; k < N; ++k) p[k] = hn::MulAdd(t[k], hn::Set(df, a[0]), hn::Set(df, 1.0f)), tn[k] = t[k];
  for (int n = 1; n < kDeg; ++n) {
    for (int k = 0; k < N; ++k) {
      tn[k] = hn::Mul(tn[k], t[k]);
      p[k] = hn::MulAdd(tn[k], hn::Set(df, a[n]), p[k]);
    }
  }
  for (int k = 0; k < N; ++k) out[k] = hn::Mul(c[k], p[k]);
}

template <int kDeg, bool kShort, class DF>
inline hn::Vec<DF> cbrtSeedVec(DF df, hn::Vec<DF> y, hn::Vec<DF> scale, const float* a) {
  hn::Vec<DF> r;
  cbrtSeedVecN<kDeg, kShort, 1>(df, &y, scale, a, &r);
  return r;
}

}  // namespace ovk::color::models

#endif  // OVK_COLOR_MODELS_CBRT_H
