// RGB (or BGR) and CIE Lab with linear RGB, the BT.709/D65 matrix and the
// white (0.950456, 1, 1.088754) folded into the multipliers. Encodings: 8u L
// 2.55 L, a + 128, b + 128; 16u L 655.35 L, (a + 128) 255, (b + 128) 255;
// 32f unscaled. Cube roots by seed and series; the inverse always cubes (no
// linear segment), so it does not undo the forward conversion for dark
// colors. Integer results round in the caller's rounding mode.
#ifndef OVK_COLOR_MODELS_LAB_H
#define OVK_COLOR_MODELS_LAB_H

#include "color/models/cbrt.h"
#include "color/models/group8.h"
#include "color/models/xyz.h"

#include <cstring>

namespace ovk::color::models::lab {

using xyz::kF;
using xyz::kI;

// Nearest integer in the current mode, saturated to [0, hi].
inline std::int32_t nearestSat(float v, float hi) {
  const float c = v > 0.0f ? (v < hi ? v : hi) : 0.0f;
  return convert(c);
}

template <int kDeg>
inline float labF(float t, const float* series) {
  if (t > 0.008856f) {
    const CbrtSeed sd = powLuv128(seedIndex(truncate(t * 127.998046875f), 128));
    return cbrtSeed<kDeg, true>(t, sd, series);
  }
  return fma(7.787f, t, 0.13793103f);
}

struct Lab {
  float l, a, b;
};

// fX, fY, fZ of normalised X, Y, Z to L and the two differences.
template <int kDeg>
inline Lab labOf(float x, float y, float z, const float* series) {
  const float fx = labF<kDeg>(x, series), fy = labF<kDeg>(y, series), fz = labF<kDeg>(z, series);
  return {y > 0.008856f ? fma(fy, 116.0f, -16.0f) : y * 903.3f, fx - fy, fy - fz};
}

// 8-bit sources: blocks (8 pixels to 8u, 4 to 16u) sum G first, single
// pixels take Y and Z from R first.
template <bool kTo16>
inline Lab fromBytes(const std::uint8_t* p, int order, bool blk) {
  constexpr float mx = 0.0041259914f, my = 0.003921569f, mz = 0.0036018905f;
  const float r = p[order ? 2 : 0], g = p[1], b = p[order ? 0 : 2];
  const float x = fma(b, kF[0][2], fma(r, kF[0][0], g * kF[0][1])) * mx;
  const float y = blk ? fma(b, kF[1][2], fma(r, kF[1][0], g * kF[1][1])) * my
                      : fma(b, kF[1][2], fma(g, kF[1][1], r * kF[1][0])) * my;
  const float z = blk ? fma(b, kF[2][2], fma(r, kF[2][0], g * kF[2][1])) * mz
                      : fma(b, kF[2][2], fma(g, kF[2][1], r * kF[2][0])) * mz;
  return kTo16 ? labOf<8>(x, y, z, kCbrtSeriesLab16) : labOf<4>(x, y, z, kCbrtSeries);
}

// f(t) of eight lanes for N vectors together: the seeded cube root above
// the threshold, the linear segment below.
template <int kDeg, int N>
inline void labFVecN(const VF8* t, const float* series, VF8* f) {
  const DF8 df;
  VF8 root[N];
  cbrtSeedVecN<kDeg, true, N>(df, t, hn::Set(df, 127.998046875f), series, root);
  for (int k = 0; k < N; ++k)
    f[k] = hn::IfThenElse(hn::Gt(t[k], hn::Set(df, 0.008856f)), root[k],
                          hn::MulAdd(hn::Set(df, 7.787f), t[k], hn::Set(df, 0.13793103f)));
}

// G blocks of eight 8-bit pixels to 8-bit Lab (sums from the G product),
// their 3 G cube roots side by side.
template <int G>
HWY_INLINE void bgrToLabBlock8u(const std::uint8_t* s, std::uint8_t* d, int order) {
  const DF8 df;
  VF8 t[3 * G], f[3 * G];
  for (int q = 0; q < G; ++q) {
    VF8 c0, c1, c2;
    loadGroup<3>(s + 24 * q, 8, c0, c1, c2);
    const VF8 r = order ? c2 : c0, g = c1, b = order ? c0 : c2;
    auto sum = [&](const float* k, float m) {
      return hn::Mul(hn::MulAdd(b, hn::Set(df, k[2]), hn::MulAdd(r, hn::Set(df, k[0]), hn::Mul(g, hn::Set(df, k[1])))),
                     hn::Set(df, m));
    };
    t[3 * q] = sum(kF[0], 0.0041259914f), t[3 * q + 1] = sum(kF[1], 0.003921569f),
    t[3 * q + 2] = sum(kF[2], 0.0036018905f);
  }
  labFVecN<4, 3 * G>(t, kCbrtSeries, f);
  // Clamped first, so the plain conversion cannot overflow.
  auto near = [&](VF8 v) { return convertLanes<false>(hn::Min(hn::Max(v, hn::Zero(df)), hn::Set(df, 255.0f))); };
  for (int q = 0; q < G; ++q) {
    const VF8 y = t[3 * q + 1], fx = f[3 * q], fy = f[3 * q + 1], fz = f[3 * q + 2];
    const VF8 l = hn::IfThenElse(hn::Gt(y, hn::Set(df, 0.008856f)),
                                 hn::MulAdd(fy, hn::Set(df, 116.0f), hn::Set(df, -16.0f)), hn::Mul(y, hn::Set(df, 903.3f)));
    storeGroup<3, simd::Keep::kNoWrite>(d + 24 * q, 8, near(hn::Mul(l, hn::Set(df, 2.55f))),
                  near(hn::MulAdd(hn::Sub(fx, fy), hn::Set(df, 500.0f), hn::Set(df, 128.0f))),
                  near(hn::MulAdd(hn::Sub(fy, fz), hn::Set(df, 200.0f), hn::Set(df, 128.0f))));
  }
}

// order 0: R, G, B; otherwise B, G, R. Sixteen pixels per step while they
// last, then eight.
inline void bgrToLab8u(const std::uint8_t* s, std::uint8_t* d, int w, int order) {
  const int n = w & ~7;
  int i = 0;
  for (; i + 16 <= n; i += 16) bgrToLabBlock8u<2>(s + 3 * i, d + 3 * i, order);
  for (; i < n; i += 8) bgrToLabBlock8u<1>(s + 3 * i, d + 3 * i, order);
  for (int i = n; i < w; ++i) {
    const Lab v = fromBytes<false>(s + 3 * i, order, i < n);
    std::uint8_t* q = d + 3 * i;
    q[0] = static_cast<std::uint8_t>(nearestSat(v.l * 2.55f, 255.0f));
    q[1] = static_cast<std::uint8_t>(nearestSat(fma(v.a, 500.0f, 128.0f), 255.0f));
    q[2] = static_cast<std::uint8_t>(nearestSat(fma(v.b, 200.0f, 128.0f), 255.0f));
  }
}

inline void bgrToLab8u16u(const std::uint8_t* s, std::uint16_t* d, int w) {
  const int n = w & ~3;
  for (int i = 0; i < w; ++i) {
    const Lab v = fromBytes<true>(s + 3 * i, 1, i < n);
    std::uint16_t* q = d + 3 * i;
    ovk::store<std::uint16_t>(q, static_cast<std::uint16_t>(nearestSat(v.l * 655.35f, 65535.0f)));
    ovk::store<std::uint16_t>(q + 1,
                              static_cast<std::uint16_t>(nearestSat(fma(v.a, 500.0f, 128.0f) * 255.0f, 65535.0f)));
    ovk::store<std::uint16_t>(q + 2,
                              static_cast<std::uint16_t>(nearestSat(fma(v.b, 200.0f, 128.0f) * 255.0f, 65535.0f)));
  }
}

// 32f forward of G groups of eight lanes: X, Y, Z capped at 1 (no lower
// bound) before the cube roots, all 3 G roots taken side by side.
template <int G>
inline void labOf32f(const VF8* r, const VF8* g, const VF8* b, VF8* l, VF8* la, VF8* lb) {
  const DF8 df;
  auto sum = [&](const float* k, int q) {
    return hn::MulAdd(b[q], hn::Set(df, k[2]), hn::MulAdd(r[q], hn::Set(df, k[0]), hn::Mul(g[q], hn::Set(df, k[1]))));
  };
  const VF8 one = hn::Set(df, 1.0f);
  VF8 t[3 * G], f[3 * G];
  for (int q = 0; q < G; ++q) {
    t[3 * q] = hn::Min(hn::Mul(sum(kF[0], q), hn::Set(df, 1.0521265f)), one);
    t[3 * q + 1] = hn::Min(sum(kF[1], q), one);
    t[3 * q + 2] = hn::Min(hn::Mul(sum(kF[2], q), hn::Set(df, 0.9184812f)), one);
  }
  labFVecN<8, 3 * G>(t, kCbrtSeries, f);
  for (int q = 0; q < G; ++q) {
    const VF8 y = t[3 * q + 1], fx = f[3 * q], fy = f[3 * q + 1], fz = f[3 * q + 2];
    l[q] = hn::IfThenElse(hn::Gt(y, hn::Set(df, 0.008856f)), hn::MulAdd(fy, hn::Set(df, 116.0f), hn::Set(df, -16.0f)),
                          hn::Mul(y, hn::Set(df, 903.3f)));
    la[q] = hn::Mul(hn::Sub(fx, fy), hn::Set(df, 500.0f));
    lb[q] = hn::Mul(hn::Sub(fy, fz), hn::Set(df, 200.0f));
  }
}
inline void labOf32f(VF8 r, VF8 g, VF8 b, VF8& l, VF8& la, VF8& lb) { labOf32f<1>(&r, &g, &b, &l, &la, &lb); }

// Sixteen pixels per step while they last, then eight, the last ones in a
// shorter group with the same arithmetic.
template <bool kBgr>
void rgbToLab32f(const float* s, float* d, int w) {
  int i = 0;
  if (fullGroup(8)) {
    for (; i + 16 <= w; i += 16) {
      VF8 c[3][2], l[2], a[2], b[2];
      loadGroupF<3>(s + 3 * i, 8, c[0][0], c[1][0], c[2][0]);
      loadGroupF<3>(s + 3 * i + 24, 8, c[0][1], c[1][1], c[2][1]);
      labOf32f<2>(c[kBgr ? 2 : 0], c[1], c[kBgr ? 0 : 2], l, a, b);
      storeGroupF<3>(d + 3 * i, 8, l[0], a[0], b[0]);
      storeGroupF<3>(d + 3 * i + 24, 8, l[1], a[1], b[1]);
    }
  }
  for (; i < w; i += 8) {
    const int count = w - i < 8 ? w - i : 8;
    VF8 c0, c1, c2, l, a, b;
    loadGroupF<3>(s + 3 * i, count, c0, c1, c2);
    labOf32f(kBgr ? c2 : c0, c1, kBgr ? c0 : c2, l, a, b);
    storeGroupF<3>(d + 3 * i, count, l, a, b);
  }
}

struct Rgb {
  float r, g, b;
};
inline Rgb rgbOfF(float fx, float fy, float fz, float kx, float ky, float kz) {
  const float x = (fx * (fx * fx)) * kx, y = (fy * (fy * fy)) * ky, z = (fz * (fz * fz)) * kz;
  return {fma(z, kI[0][2], fma(x, kI[0][0], y * kI[0][1])), fma(z, kI[1][2], fma(y, kI[1][1], x * kI[1][0])),
          fma(z, kI[2][2], fma(x, kI[2][0], y * kI[2][1]))};
}

inline void storeBytes(std::uint8_t* q, const Rgb& c, int order) {
  q[order ? 2 : 0] = static_cast<std::uint8_t>(nearestSat(c.r, 255.0f));
  q[1] = static_cast<std::uint8_t>(nearestSat(c.g, 255.0f));
  q[order ? 0 : 2] = static_cast<std::uint8_t>(nearestSat(c.b, 255.0f));
}

// Eight pixels per step (a row's last pixels in a shorter group, with the
// same arithmetic).
inline void labToBgr8u(const std::uint8_t* s, std::uint8_t* d, int w, int order) {
  const DF8 df;
  for (int i = 0; i < w; i += 8) {
    const int count = w - i < 8 ? w - i : 8;
    VF8 l, a, b;
    loadGroup<3>(s + 3 * i, count, l, a, b);
    const auto c128 = hn::Set(df, 128.0f);
    const auto fy = hn::Mul(hn::MulAdd(l, hn::Set(df, 0.39215687f), hn::Set(df, 16.0f)), hn::Set(df, 0.00862069f));
    const auto fx = hn::MulAdd(hn::Sub(a, c128), hn::Set(df, 0.002f), fy);
    const auto fz = hn::MulAdd(hn::Sub(b, c128), hn::Set(df, -0.005f), fy);
    const auto x = hn::Mul(hn::Mul(fx, hn::Mul(fx, fx)), hn::Set(df, 242.366f));
    const auto y = hn::Mul(hn::Mul(fy, hn::Mul(fy, fy)), hn::Set(df, 255.0f));
    const auto z = hn::Mul(hn::Mul(fz, hn::Mul(fz, fz)), hn::Set(df, 277.632f));
    auto row = [&](const float* k, int first) {
      // Inner product from X (R, B) or from Y (G) as the inverse fixes it.
      const auto inner = first == 0 ? hn::MulAdd(x, hn::Set(df, k[0]), hn::Mul(y, hn::Set(df, k[1])))
                                    : hn::MulAdd(y, hn::Set(df, k[1]), hn::Mul(x, hn::Set(df, k[0])));
      const auto v = hn::MulAdd(z, hn::Set(df, k[2]), inner);
      return hn::NearestInt(hn::Min(hn::Max(v, hn::Zero(df)), hn::Set(df, 255.0f)));
    };
    const auto r = row(kI[0], 0), g = row(kI[1], 1), bb = row(kI[2], 0);
    if (order)
      storeGroup<3, simd::Keep::kNoWrite>(d + 3 * i, count, bb, g, r);
    else
      storeGroup<3, simd::Keep::kNoWrite>(d + 3 * i, count, r, g, bb);
  }
}

inline void labToBgr16u8u(const std::uint16_t* s, std::uint8_t* d, int w) {
  const int n = w & ~3;
  for (int i = 0; i < w; ++i) {
    const std::uint16_t* p = s + 3 * i;
    const float fy = fma(float(ovk::load<std::uint16_t>(p)), 0.0015259022f, 16.0f) * 0.00862069f;
    const float a = fma(float(ovk::load<std::uint16_t>(p + 1)), 0.003921569f, -128.0f),
                b = fma(float(ovk::load<std::uint16_t>(p + 2)), 0.003921569f, -128.0f);
    const float fx = fma(a, 0.002f, fy);
    const float fz = i < n ? fma(b, -0.005f, fy) : fy - (b * 0.005f);
    storeBytes(d + 3 * i, rgbOfF(fx, fy, fz, 242.366f, 255.0f, 277.632f), 1);
  }
}

template <bool kBgr>
void labToRgb32f(const float* s, float* d, int w) {
  for (int i = 0; i < w; ++i) {
    const float* p = s + 3 * i;
    const float fy = (ovk::load<float>(p) + 16.0f) * 0.00862069f;
    const float fx = fma(ovk::load<float>(p + 1), 0.002f, fy), fz = fma(ovk::load<float>(p + 2), -0.005f, fy);
    const Rgb c = rgbOfF(fx, fy, fz, 0.950456f, 1.0f, 1.0887539f);
    float* q = d + 3 * i;
    ovk::store<float>(q + (kBgr ? 2 : 0), c.r);
    ovk::store<float>(q + 1, c.g);
    ovk::store<float>(q + (kBgr ? 0 : 2), c.b);
  }
}

// ---- planar 32f and 64f ---------------------------------------------------

extern const double s_dwRcp[32];
extern const double s_dwCbrtHi[96];
extern const double s_dwCbrtLo[96];

// Cube root of a positive normal double: exponent split, the table middle of
// the top five fraction bits, a degree-8 binomial series in d = m / c - 1.
inline double cbrt64(double u) {
  constexpr double kS[8] = {1.0 / 3, -1.0 / 9, 5.0 / 81, -10.0 / 243, 22.0 / 729, -154.0 / 6561, 374.0 / 19683, -935.0 / 59049};
  std::uint64_t bits;
  std::memcpy(&bits, &u, sizeof bits);
  const int e = static_cast<int>(bits >> 52) & 0x7FF;
  const int i = static_cast<int>(bits >> 47) & 31;
  const int q = (e * 5462) >> 14, r = e - 3 * q, k = q - 341;
  const std::uint64_t mb = (bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull;
  double m;
  std::memcpy(&m, &mb, sizeof m);
  const double c = 1.0 + i / 32.0 + 1.0 / 64.0;
  const double d = (c - m) * s_dwRcp[i];
  const double p =
      kS[0] + d * (kS[1] + d * (kS[2] + d * (kS[3] + d * (kS[4] + d * (kS[5] + d * (kS[6] + d * kS[7]))))));
  const double scale = std::ldexp(1.0, k);
  const double h = s_dwCbrtHi[32 * r + i] * scale, lo = s_dwCbrtLo[32 * r + i];
  return h + std::fma(scale, lo, p * (d * h));
}

inline double labF64(double t) {
  constexpr double kT = 0.008856f;
  if (t > kT) return cbrt64(t > kT ? t : kT);
  return std::fma(double(7.787f), t, double(0.13793103f));
}

// One row of each of the three planes.
inline void rgbToLabPlanes32f(const float* const* s, float* const* d, std::int64_t w) {
  const DF8 df;
  for (std::int64_t i = 0; i < w; i += 8) {
    const int count = w - i < 8 ? int(w - i) : 8;
    VF8 l, a, b;
    if (fullGroup(count)) {
      labOf32f(hn::LoadU(df, s[0] + i), hn::LoadU(df, s[1] + i), hn::LoadU(df, s[2] + i), l, a, b);
      hn::StoreU(l, df, d[0] + i);
      hn::StoreU(a, df, d[1] + i);
      hn::StoreU(b, df, d[2] + i);
      continue;
    }
    alignas(32) float in[3][8] = {}, out[3][8];
    for (int c = 0; c < 3; ++c)
      for (int j = 0; j < count; ++j) in[c][j] = ovk::load<float>(s[c] + i + j);
    labOf32f(hn::Load(df, in[0]), hn::Load(df, in[1]), hn::Load(df, in[2]), l, a, b);
    hn::Store(l, df, out[0]);
    hn::Store(a, df, out[1]);
    hn::Store(b, df, out[2]);
    for (int c = 0; c < 3; ++c)
      for (int j = 0; j < count; ++j) ovk::store<float>(d[c] + i + j, out[c][j]);
  }
}
inline void labToRgbPlanes32f(const float* const* s, float* const* d, std::int64_t w) {
  const DF8 df;
  auto k = [&](float c) { return hn::Set(df, c); };
  std::int64_t i = 0;
  if (hn::Lanes(df) == 8) {
    for (; i + 8 <= w; i += 8) {
      const VF8 fy = hn::Mul(hn::Add(hn::LoadU(df, s[0] + i), k(16.0f)), k(0.00862069f));
      const VF8 fx = hn::MulAdd(hn::LoadU(df, s[1] + i), k(0.002f), fy);
      const VF8 fz = hn::MulAdd(hn::LoadU(df, s[2] + i), k(-0.005f), fy);
      const VF8 x = hn::Mul(hn::Mul(fx, hn::Mul(fx, fx)), k(0.950456f)), y = hn::Mul(fy, hn::Mul(fy, fy)),
                z = hn::Mul(hn::Mul(fz, hn::Mul(fz, fz)), k(1.0887539f));
      hn::StoreU(hn::MulAdd(z, k(kI[0][2]), hn::MulAdd(x, k(kI[0][0]), hn::Mul(y, k(kI[0][1])))), df, d[0] + i);
      hn::StoreU(hn::MulAdd(z, k(kI[1][2]), hn::MulAdd(y, k(kI[1][1]), hn::Mul(x, k(kI[1][0])))), df, d[1] + i);
      hn::StoreU(hn::MulAdd(z, k(kI[2][2]), hn::MulAdd(x, k(kI[2][0]), hn::Mul(y, k(kI[2][1])))), df, d[2] + i);
    }
  }
  for (; i < w; ++i) {
    const float fy = (ovk::load<float>(s[0] + i) + 16.0f) * 0.00862069f;
    const float fx = fma(ovk::load<float>(s[1] + i), 0.002f, fy), fz = fma(ovk::load<float>(s[2] + i), -0.005f, fy);
    const Rgb c = rgbOfF(fx, fy, fz, 0.950456f, 1.0f, 1.0887539f);
    ovk::store<float>(d[0] + i, c.r);
    ovk::store<float>(d[1] + i, c.g);
    ovk::store<float>(d[2] + i, c.b);
  }
}
inline void rgbToLabPlanes64f(const double* const* s, double* const* d, std::int64_t w) {
  auto k = [](float v) { return double(v); };
  for (std::int64_t i = 0; i < w; ++i) {
    const double r = ovk::load<double>(s[0] + i), g = ovk::load<double>(s[1] + i), b = ovk::load<double>(s[2] + i);
    const double x = std::fma(b, k(kF[0][2]), std::fma(r, k(kF[0][0]), g * k(kF[0][1]))) * 1.0521265327391165;
    const double y = std::fma(b, k(kF[1][2]), std::fma(r, k(kF[1][0]), g * k(kF[1][1])));
    const double z = std::fma(b, k(kF[2][2]), std::fma(r, k(kF[2][0]), g * k(kF[2][1]))) * 0.9184811767477967;
    const double fx = labF64(x), fy = labF64(y), fz = labF64(z);
    ovk::store<double>(d[0] + i, y > k(0.008856f) ? std::fma(fy, 116.0, -16.0) : y * k(903.3f));
    ovk::store<double>(d[1] + i, (fx - fy) * 500.0);
    ovk::store<double>(d[2] + i, (fy - fz) * 200.0);
  }
}
inline void labToRgbPlanes64f(const double* const* s, double* const* d, std::int64_t w) {
  auto k = [](float v) { return double(v); };
  for (std::int64_t i = 0; i < w; ++i) {
    const double fy = (ovk::load<double>(s[0] + i) + 16.0) * k(0.00862069f);
    const double fx = std::fma(ovk::load<double>(s[1] + i), k(0.002f), fy);
    const double fz = std::fma(ovk::load<double>(s[2] + i), k(-0.005f), fy);
    const double x = (fx * (fx * fx)) * k(0.950456f), y = fy * (fy * fy), z = (fz * (fz * fz)) * k(1.0887539f);
    ovk::store<double>(d[0] + i, std::fma(z, k(kI[0][2]), std::fma(x, k(kI[0][0]), y * k(kI[0][1]))));
    ovk::store<double>(d[1] + i, std::fma(z, k(kI[1][2]), std::fma(y, k(kI[1][1]), x * k(kI[1][0]))));
    ovk::store<double>(d[2] + i, std::fma(z, k(kI[2][2]), std::fma(x, k(kI[2][0]), y * k(kI[2][1]))));
  }
}

template <class T>
inline bool anyNull3(T p) {
  return p[0] == nullptr || p[1] == nullptr || p[2] == nullptr;
}

// 64-bit sizes and steps: the plane arrays, the source planes and steps, the
// destination planes and steps, then the size. The inverse converts planes
// whose every step is one row of samples as a single row.
template <class T, bool kToLab, void (*kRow)(const T* const*, T* const*, std::int64_t)>
StatusCode labPlanarL(const T* const* pSrc, const std::int64_t* srcStep, T* const* pDst, const std::int64_t* dstStep,
                      ImageSizeL size) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (anyNull3(pSrc) || srcStep == nullptr) return StatusNullPointer;
  if (anyNull3(pDst) || dstStep == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  const std::int64_t row = size.width * std::int64_t(sizeof(T));
  bool whole = !kToLab;
  for (int c = 0; c < 3; ++c) whole = whole && srcStep[c] == row && dstStep[c] == row;
  if (whole) {
    kRow(pSrc, pDst, size.width * size.height);
    return StatusOk;
  }
  for (std::int64_t y = 0; y < size.height; ++y) {
    const T* s[3];
    T* d[3];
    for (int c = 0; c < 3; ++c) s[c] = rowAt(pSrc[c], srcStep[c], y), d[c] = rowAt(pDst[c], dstStep[c], y);
    kRow(s, d, size.width);
  }
  return StatusOk;
}

// 32-bit sizes and steps: the step arrays first, then the 64-bit form.
template <class T, bool kToLab, void (*kRow)(const T* const*, T* const*, std::int64_t)>
StatusCode labPlanar(const T* const* pSrc, const int* srcStep, T* const* pDst, const int* dstStep, ImageSize size) {
  if (srcStep == nullptr || dstStep == nullptr) return StatusNullPointer;
  const std::int64_t ss[3] = {srcStep[0], srcStep[1], srcStep[2]}, ds[3] = {dstStep[0], dstStep[1], dstStep[2]};
  return labPlanarL<T, kToLab, kRow>(pSrc, ss, pDst, ds, ImageSizeL{size.width, size.height});
}

}  // namespace ovk::color::models::lab

#endif  // OVK_COLOR_MODELS_LAB_H
