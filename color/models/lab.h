// RGB (or BGR) and CIE Lab with linear RGB, the BT.709/D65 matrix and the
// white (0.950456, 1, 1.088754) folded into the multipliers. Encodings: 8u L
// 2.55 L, a + 128, b + 128; 16u L 655.35 L, (a + 128) 255, (b + 128) 255;
// 32f unscaled. Cube roots by seed and series; the inverse always cubes (no
// linear segment), so it does not undo the forward conversion for dark
// colors. Integer results round in the caller's rounding mode.
#ifndef OVK_COLOR_MODELS_LAB_H
#define OVK_COLOR_MODELS_LAB_H

#include "color/models/cbrt.h"
#include "color/models/xyz.h"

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

// order 0: R, G, B; otherwise B, G, R.
inline void bgrToLab8u(const std::uint8_t* s, std::uint8_t* d, int w, int order) {
  const int n = w & ~7;
  for (int i = 0; i < w; ++i) {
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
    q[0] = static_cast<std::uint16_t>(nearestSat(v.l * 655.35f, 65535.0f));
    q[1] = static_cast<std::uint16_t>(nearestSat(fma(v.a, 500.0f, 128.0f) * 255.0f, 65535.0f));
    q[2] = static_cast<std::uint16_t>(nearestSat(fma(v.b, 200.0f, 128.0f) * 255.0f, 65535.0f));
  }
}

// 32f: X, Y, Z capped at 1 (no lower bound) before the cube roots.
template <bool kBgr>
void rgbToLab32f(const float* s, float* d, int w) {
  for (int i = 0; i < w; ++i) {
    const float* p = s + 3 * i;
    const float r = p[kBgr ? 2 : 0], g = p[1], b = p[kBgr ? 0 : 2];
    auto cap = [](float v) { return v < 1.0f ? v : 1.0f; };
    const float x = cap(fma(b, kF[0][2], fma(r, kF[0][0], g * kF[0][1])) * 1.0521265f);
    const float y = cap(fma(b, kF[1][2], fma(r, kF[1][0], g * kF[1][1])));
    const float z = cap(fma(b, kF[2][2], fma(r, kF[2][0], g * kF[2][1])) * 0.9184812f);
    const Lab v = labOf<8>(x, y, z, kCbrtSeries);
    float* q = d + 3 * i;
    q[0] = v.l;
    q[1] = v.a * 500.0f;
    q[2] = v.b * 200.0f;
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

inline void labToBgr8u(const std::uint8_t* s, std::uint8_t* d, int w, int order) {
  for (int i = 0; i < w; ++i) {
    const std::uint8_t* p = s + 3 * i;
    const float fy = fma(float(p[0]), 0.39215687f, 16.0f) * 0.00862069f;
    const float fx = fma(float(p[1] - 128), 0.002f, fy), fz = fma(float(p[2] - 128), -0.005f, fy);
    storeBytes(d + 3 * i, rgbOfF(fx, fy, fz, 242.366f, 255.0f, 277.632f), order);
  }
}

inline void labToBgr16u8u(const std::uint16_t* s, std::uint8_t* d, int w) {
  const int n = w & ~3;
  for (int i = 0; i < w; ++i) {
    const std::uint16_t* p = s + 3 * i;
    const float fy = fma(float(p[0]), 0.0015259022f, 16.0f) * 0.00862069f;
    const float a = fma(float(p[1]), 0.003921569f, -128.0f), b = fma(float(p[2]), 0.003921569f, -128.0f);
    const float fx = fma(a, 0.002f, fy);
    const float fz = i < n ? fma(b, -0.005f, fy) : fy - (b * 0.005f);
    storeBytes(d + 3 * i, rgbOfF(fx, fy, fz, 242.366f, 255.0f, 277.632f), 1);
  }
}

template <bool kBgr>
void labToRgb32f(const float* s, float* d, int w) {
  for (int i = 0; i < w; ++i) {
    const float* p = s + 3 * i;
    const float fy = (p[0] + 16.0f) * 0.00862069f;
    const float fx = fma(p[1], 0.002f, fy), fz = fma(p[2], -0.005f, fy);
    const Rgb c = rgbOfF(fx, fy, fz, 0.950456f, 1.0f, 1.0887539f);
    float* q = d + 3 * i;
    q[kBgr ? 2 : 0] = c.r;
    q[1] = c.g;
    q[kBgr ? 0 : 2] = c.b;
  }
}

}  // namespace ovk::color::models::lab

#endif  // OVK_COLOR_MODELS_LAB_H
