// RGB and HSV (hexcone): V the largest channel, S the spread relative to V,
// H the hue in six sectors, all scaled to the type's full range (8u: 255,
// one sector 42.5; 16u: 65535, one sector 10922.5). The 8u forward kernel
// multiplies by reciprocal estimates; its first 4 fl(w/4) pixels pick the hue
// rule red first, the rest blue first, which can differ by one hue unit for
// two equal largest channels.
#ifndef OVK_COLOR_MODELS_HSV_H
#define OVK_COLOR_MODELS_HSV_H

#include <algorithm>

#include "color/models/frame.h"

namespace ovk::color::models::hsv {

template <int kCh>
void rgbToHsv8u(const std::uint8_t* s, std::uint8_t* d, int w) {
  const int n = w & ~3;
  for (int i = 0; i < w; ++i) {
    const float r = s[kCh * i], g = s[kCh * i + 1], b = s[kCh * i + 2];
    std::uint8_t* q = d + kCh * i;
    const float v = std::max(r, std::max(g, b)), m = std::min(r, std::min(g, b)), dd = v - m;
    std::int32_t hh = 0, ss = 0;
    if (v != 0.0f && dd != 0.0f) {
      ss = convert((dd * est(v)) * 255.0f);
      const float e = est(dd);
      const float rr = (v - r) * e, gg = (v - g) * e, bb = (v - b) * e;
      int rule;  // 0 red, 1 green, 2 blue
      if (i < n)
        rule = (r == v && b < v) ? 0 : ((g == v && r < v) ? 1 : 2);
      else
        rule = b == v ? 2 : (g == v ? 1 : 0);
      float h = rule == 0 ? bb - gg : (rule == 1 ? (rr - bb) + 2.0f : (gg - rr) + 4.0f);
      float y = h * 42.5f;
      if (y < 0.0f) y = y + 255.0f;
      hh = convert(y);
    }
    q[0] = static_cast<std::uint8_t>(hh);
    q[1] = static_cast<std::uint8_t>(ss);
    q[2] = static_cast<std::uint8_t>(v);
  }
}

template <int kCh>
void rgbToHsv16u(const std::uint16_t* s, std::uint16_t* d, int w) {
  for (int i = 0; i < w; ++i) {
    const std::int32_t R = s[kCh * i], G = s[kCh * i + 1], B = s[kCh * i + 2];
    std::uint16_t* q = d + kCh * i;
    const std::int32_t V = std::max(R, std::max(G, B)), M = std::min(R, std::min(G, B)), D = V - M;
    std::int32_t hh = 0, ss = 0;
    if (V != 0 && D != 0) {
      ss = truncate((float(D) * 65535.0f) / float(V) + 0.5f);
      const float k = 1.0f / float(D);
      const float r = float(V - R) * k, g = float(V - G) * k, b = float(V - B) * k;
      float h;
      if (B >= std::max(R, G))
        h = (g + 4.0f) - r;
      else if (G == V)
        h = (r + 2.0f) - b;
      else
        h = b - g;
      if (h + 1.1920929e-07f < 0.0f) h = h + 6.0f;
      hh = truncate(fma(h, 10922.5f, 0.5f));
    }
    q[0] = static_cast<std::uint16_t>(hh);
    q[1] = static_cast<std::uint16_t>(ss);
    q[2] = static_cast<std::uint16_t>(V);
  }
}

// Places V, p, q, t by the sector index.
template <class T>
inline void sector(T* o, int i, T v, T p, T q, T t) {
  static constexpr int kPick[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
  const T val[4] = {v, p, q, t};
  o[0] = val[kPick[i][0]];
  o[1] = val[kPick[i][1]];
  o[2] = val[kPick[i][2]];
}

template <int kCh>
void hsvToRgb8u(const std::uint8_t* s, std::uint8_t* d, int w) {
  const float c1 = 1.0f / 255.0f;
  const float c6 = std::nextafter(6.0f / 255.0f, 1.0f);
  for (int i = 0; i < w; ++i) {
    const std::int32_t H = s[kCh * i], S = s[kCh * i + 1], V = s[kCh * i + 2];
    std::uint8_t* o = d + kCh * i;
    if (S == 0) {
      o[0] = o[1] = o[2] = static_cast<std::uint8_t>(V);
    } else {
      const float sv = float(S) * c1, vf = float(V);
      float h = float(H) * c6;
      int k = (H * 1544) >> 16;
      if (H == 255) h = 0.0f, k = 0;
      const float f = h - float(k);
      const auto p = static_cast<std::uint8_t>(truncate(fma(vf, 1.0f - sv, 0.5f)));
      const auto t = static_cast<std::uint8_t>(truncate(fma(vf, fma(sv, f - 1.0f, 1.0f), 0.5f)));
      const auto q = static_cast<std::uint8_t>(truncate(fma(-vf, fma(f, sv, -1.0f), 0.5f)));
      sector<std::uint8_t>(o, k, static_cast<std::uint8_t>(V), p, q, t);
    }
    if constexpr (kCh == 4) o[3] = 0;
  }
}

template <int kCh>
void hsvToRgb16u(const std::uint16_t* s, std::uint16_t* d, int w) {
  const float k1 = 1.0f / 65535.0f, k60 = 1.0f / 60.0f, k360 = 360.0f / 65535.0f;
  for (int i = 0; i < w; ++i) {
    const std::int32_t H = s[kCh * i], S = s[kCh * i + 1], V = s[kCh * i + 2];
    std::uint16_t* o = d + kCh * i;
    if (S == 0) {
      o[0] = o[1] = o[2] = static_cast<std::uint16_t>(V);
      continue;
    }
    const float sv = float(S) * k1, vf = float(V);
    float h = (float(H) * k60) * k360;
    if (H == 65535) h = 0.0f;
    const int k = std::min(truncate(h), 5);
    const float f = h - float(k);
    const float a = sv * vf, p = vf - a, c = a * f, q = vf - c, t = p + c;
    sector<std::uint16_t>(o, k, static_cast<std::uint16_t>(V), static_cast<std::uint16_t>(convert(p)),
                          static_cast<std::uint16_t>(convert(q)), static_cast<std::uint16_t>(convert(t)));
  }
}

}  // namespace ovk::color::models::hsv

#endif  // OVK_COLOR_MODELS_HSV_H
