// Variable-number-of-gradients demosaicing kernel, 8- and 16-bit: for every
// pixel eight directional gradients over its 5x5 neighbourhood, a threshold
// from the smallest and largest, and each missing colour as the own value
// plus the mean colour difference over the directions below the threshold.
// Destination pixels are B, G, R and a fourth element the kernel keeps.
//
// The two divisions and the optional scaling are single precision, rounded
// in the calling thread's mode (to nearest, ties to even, by default).
#ifndef OVK_COLOR_DEMOSAIC_VNG_H
#define OVK_COLOR_DEMOSAIC_VNG_H

#include <immintrin.h>

#include <cstdint>
#include <cstdlib>

#include "ovktypes.h"

namespace ovk::demosaic {

enum Colour { kB = 0, kG = 1, kR = 2 };

// Colour of cell (row parity, column parity) per grid; other codes act as 1.
inline Colour cellColour(int code, int r, int c) {
  static constexpr Colour kCells[4][2][2] = {{{kB, kG}, {kG, kR}},
                                             {{kR, kG}, {kG, kB}},
                                             {{kG, kB}, {kR, kG}},
                                             {{kG, kR}, {kB, kG}}};
  if (code != 0 && code != 2 && code != 3) code = 1;
  return kCells[code][r & 1][c & 1];
}

// Float to integer in the current rounding mode (cvtss2si reads MXCSR).
inline std::int32_t roundCurrent(float f) { return _mm_cvtss_si32(_mm_set_ss(f)); }

template <class T>
struct VngScale {
  bool on = false;
  float f[3] = {1.0f, 1.0f, 1.0f};
  explicit VngScale(const float* p) {
    if (p == nullptr) return;
    on = !(p[0] == 1.0f && p[1] == 1.0f && p[2] == 1.0f);
    for (int c = 0; c < 3; ++c) f[c] = p[c];
  }
};

// One pixel; at(dy, dx) is the source value dy rows below, dx columns right.
// out[] receives B, G, R before scaling.
template <class T, class At>
inline void vngPixel(const At& p, Colour own, Colour hor, Colour ver, std::int32_t out[3]) {
  constexpr std::int32_t kMax = sizeof(T) == 1 ? 255 : 65535;
  const auto d = [&](int y0, int x0, int y1, int x1) { return std::abs(p(y0, x0) - p(y1, x1)); };
  std::int32_t g[8];
  // N, S, W, E: twice the weight-2 terms plus the weight-1 terms.
  const std::int32_t vc = d(-1, 0, 1, 0), vl = d(-1, -1, 1, -1), vr = d(-1, 1, 1, 1);
  const std::int32_t hc = d(0, -1, 0, 1), hu = d(-1, -1, -1, 1), hd = d(1, -1, 1, 1);
  g[0] = 2 * (vc + d(-2, 0, 0, 0)) + vl + vr + d(-2, -1, 0, -1) + d(-2, 1, 0, 1);
  g[1] = 2 * (vc + d(2, 0, 0, 0)) + vl + vr + d(2, -1, 0, -1) + d(2, 1, 0, 1);
  g[2] = 2 * (hc + d(0, -2, 0, 0)) + hu + hd + d(-1, -2, -1, 0) + d(1, -2, 1, 0);
  g[3] = 2 * (hc + d(0, 2, 0, 0)) + hu + hd + d(-1, 2, -1, 0) + d(1, 2, 1, 0);
  const bool green = own == kG;
  if (!green) {
    g[4] = 2 * (d(-1, -1, 1, 1) + d(-2, -2, 0, 0)) + d(-1, -2, 0, -1) + d(-1, 0, 0, 1) + d(-2, -1, -1, 0) +
           d(0, -1, 1, 0);
    g[5] = 2 * (d(1, -1, -1, 1) + d(0, 0, -2, 2)) + d(-1, 2, 0, 1) + d(-2, 1, -1, 0) + d(0, -1, -1, 0) +
           d(1, 0, 0, 1);
    g[6] = 2 * (d(1, -1, -1, 1) + d(0, 0, 2, -2)) + d(0, -1, -1, 0) + d(1, -2, 0, -1) + d(1, 0, 0, 1) +
           d(2, -1, 1, 0);
    g[7] = 2 * (d(-1, -1, 1, 1) + d(0, 0, 2, 2)) + d(-1, 0, 0, 1) + d(0, -1, 1, 0) + d(1, 2, 0, 1) + d(2, 1, 1, 0);
  } else {
    g[4] = 2 * (d(-1, -1, 1, 1) + d(-2, -2, 0, 0) + d(-2, -1, 0, 1) + d(-1, -2, 1, 0));
    g[5] = 2 * (d(-1, 1, 1, -1) + d(-2, 2, 0, 0) + d(-2, 1, 0, -1) + d(-1, 2, 1, 0));
    g[6] = 2 * (d(1, -1, -1, 1) + d(2, -2, 0, 0) + d(1, -2, -1, 0) + d(2, -1, 0, 1));
    g[7] = 2 * (d(-1, -1, 1, 1) + d(0, 0, 2, 2) + d(-1, 0, 1, 2) + d(0, -1, 2, 1));
  }
  std::int32_t gmin = g[0], gmax = g[0];
  for (int k = 1; k < 8; ++k) {
    gmin = g[k] < gmin ? g[k] : gmin;
    gmax = g[k] > gmax ? g[k] : gmax;
  }
  const std::int32_t half = gmax / 2;
  const std::int32_t t = gmin + (half > 1 ? half : 1);

  // Direction sums: own, then the two other colours (first: green at a red
  // or blue site, the vertical colour at a green site).
  const std::int32_t p0 = p(0, 0);
  std::int32_t s[8][3];
  if (!green) {
    const auto q = [&](int y0, int x0, int y1, int x1, int y2, int x2, int y3, int x3) {
      return (p(y0, x0) + p(y1, x1) + p(y2, x2) + p(y3, x3)) >> 1;
    };
    const std::int32_t rows[8][3] = {
        {p(-2, 0) + p0, 2 * p(-1, 0), p(-1, -1) + p(-1, 1)},
        {p0 + p(2, 0), 2 * p(1, 0), p(1, -1) + p(1, 1)},
        {p(0, -2) + p0, 2 * p(0, -1), p(-1, -1) + p(1, -1)},
        {p0 + p(0, 2), 2 * p(0, 1), p(-1, 1) + p(1, 1)},
        {p(-2, -2) + p0, q(-1, -2, -1, 0, -2, -1, 0, -1), 2 * p(-1, -1)},
        {p(-2, 2) + p0, q(-1, 0, -1, 2, -2, 1, 0, 1), 2 * p(-1, 1)},
        {p(2, -2) + p0, q(0, -1, 1, -2, 1, 0, 2, -1), 2 * p(1, -1)},
        {p(2, 2) + p0, q(0, 1, 1, 0, 1, 2, 2, 1), 2 * p(1, 1)},
    };
    for (int k = 0; k < 8; ++k)
      for (int c = 0; c < 3; ++c) s[k][c] = rows[k][c];
  } else {
    const std::int32_t rows[8][3] = {
        {p(-2, 0) + p0, 2 * p(-1, 0), p(-2, -1) + p(-2, 1)},
        {p0 + p(2, 0), 2 * p(1, 0), p(2, -1) + p(2, 1)},
        {p(0, -2) + p0, p(-1, -2) + p(1, -2), 2 * p(0, -1)},
        {p0 + p(0, 2), p(-1, 2) + p(1, 2), 2 * p(0, 1)},
        {2 * p(-1, -1), p(-1, -2) + p(-1, 0), p(-2, -1) + p(0, -1)},
        {2 * p(-1, 1), p(-1, 0) + p(-1, 2), p(-2, 1) + p(0, 1)},
        {2 * p(1, -1), p(1, -2) + p(1, 0), p(0, -1) + p(2, -1)},
        {2 * p(1, 1), p(1, 0) + p(1, 2), p(0, 1) + p(2, 1)},
    };
    for (int k = 0; k < 8; ++k)
      for (int c = 0; c < 3; ++c) s[k][c] = rows[k][c];
  }
  std::int32_t n = 0, d1 = 0, d2 = 0;
  for (int k = 0; k < 8; ++k)
    if (g[k] < t) {
      ++n;
      d1 += s[k][1] - s[k][0];
      d2 += s[k][2] - s[k][0];
    }
  const float den = static_cast<float>(2 * n);
  const auto value = [&](std::int32_t total) {
    const std::int32_t v = p0 + roundCurrent(static_cast<float>(total) / den);
    return v < 0 ? 0 : v > kMax ? kMax : v;
  };
  const Colour other = green ? ver : kG;
  const Colour third = green ? hor : static_cast<Colour>(2 - own);
  out[own] = p0;
  out[other] = value(d1);
  out[third] = value(d2);
}

template <class T>
void ownCFAToBGRA_VNG_C1C4R_L(const T* pSrc, std::int64_t srcStep, std::int64_t width, std::int64_t height,
                              const float* pScale, T* pDst, std::int64_t dstStep, int code) {
  if (width < 1 || height < 1) return;
  constexpr std::int32_t kMax = sizeof(T) == 1 ? 255 : 65535;
  const VngScale<T> scale(pScale);
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  for (std::int64_t r = 0; r < height; ++r) {
    T* out = reinterpret_cast<T*>(dst + r * dstStep);
    for (std::int64_t c = 0; c < width; ++c) {
      const auto p = [&](int dy, int dx) -> std::int32_t {
        return reinterpret_cast<const T*>(src + (r + dy) * srcStep)[c + dx];
      };
      const Colour own = cellColour(code, static_cast<int>(r), static_cast<int>(c));
      const Colour hor = cellColour(code, static_cast<int>(r), static_cast<int>(c + 1));
      const Colour ver = cellColour(code, static_cast<int>(r + 1), static_cast<int>(c));
      std::int32_t bgr[3];
      vngPixel<T>(p, own, hor, ver, bgr);
      for (int k = 0; k < 3; ++k) {
        std::int32_t v = bgr[k];
        if (scale.on) {
          v = roundCurrent(static_cast<float>(v) * scale.f[k]);
          v = v < 0 ? 0 : v > kMax ? kMax : v;
        }
        out[4 * c + k] = static_cast<T>(v);
      }
    }
  }
}

}  // namespace ovk::demosaic

#endif  // OVK_COLOR_DEMOSAIC_VNG_H
