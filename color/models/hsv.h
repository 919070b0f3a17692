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
#include "color/frame/lanes.h"
#include "color/models/group8.h"

namespace ovk::color::models::hsv {

// Groups of four (two per vector) with the red-first rule. The fourth byte
// of a four-byte destination pixel is never stored.
template <int kCh>
inline void rgbToHsvGroup8u(const std::uint8_t* s, std::uint8_t* d, int count) {
  const DF8 df;
  const DI8 di;
  VF8 r, g, b;
  loadGroup<kCh>(s, count, r, g, b);
  const auto v = hn::Max(r, hn::Max(g, b)), m = hn::Min(r, hn::Min(g, b)), dd = hn::Sub(v, m);
  const auto sat = convertLanes<false>(hn::Mul(hn::Mul(dd, hn::ApproximateReciprocal(v)), hn::Set(df, 255.0f)));
  const auto e = hn::ApproximateReciprocal(dd);
  const auto rr = hn::Mul(hn::Sub(v, r), e), gg = hn::Mul(hn::Sub(v, g), e), bb = hn::Mul(hn::Sub(v, b), e);
  const auto red = hn::And(hn::Eq(r, v), hn::Lt(b, v)), green = hn::And(hn::Eq(g, v), hn::Lt(r, v));
  const auto h = hn::IfThenElse(red, hn::Sub(bb, gg),
                                hn::IfThenElse(green, hn::Add(hn::Sub(rr, bb), hn::Set(df, 2.0f)),
                                               hn::Add(hn::Sub(gg, rr), hn::Set(df, 4.0f))));
  auto y = hn::Mul(h, hn::Set(df, 42.5f));
  y = hn::IfThenElse(hn::Lt(y, hn::Zero(df)), hn::Add(y, hn::Set(df, 255.0f)), y);
  const auto none = hn::RebindMask(di, hn::Or(hn::Eq(v, hn::Zero(df)), hn::Eq(dd, hn::Zero(df))));
  // Lanes with no hue (v or the spread zero) may hold NaN; they are zeroed.
  storeGroup<kCh, simd::Keep::kNoWrite>(d, count, hn::IfThenZeroElse(none, convertLanes<false>(y)), hn::IfThenZeroElse(none, sat),
                  convertLanes<true>(v));
}

template <int kCh>
void rgbToHsv8u(const std::uint8_t* s, std::uint8_t* d, int w) {
  const int n = w & ~3;
  for (int g = 0; g < n; g += 8) rgbToHsvGroup8u<kCh>(s + kCh * g, d + kCh * g, std::min(8, n - g));
  for (int i = n; i < w; ++i) {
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
    const std::int32_t R = ovk::load<std::uint16_t>(s + (kCh * i)), G = ovk::load<std::uint16_t>(s + (kCh * i + 1)),
                       B = ovk::load<std::uint16_t>(s + (kCh * i + 2));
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
    ovk::store<std::uint16_t>(q, static_cast<std::uint16_t>(hh));
    ovk::store<std::uint16_t>(q + 1, static_cast<std::uint16_t>(ss));
    ovk::store<std::uint16_t>(q + 2, static_cast<std::uint16_t>(V));
  }
}

// Places V, p, q, t by the sector index.
template <class T>
inline void sector(T* o, int i, T v, T p, T q, T t) {
  static constexpr int kPick[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
  const T val[4] = {v, p, q, t};
  ovk::store<T>(o, val[kPick[i][0]]);
  ovk::store<T>(o + 1, val[kPick[i][1]]);
  ovk::store<T>(o + 2, val[kPick[i][2]]);
}

// Eight pixels per step; a row's last pixels take the same arithmetic in a
// shorter group. Each group is read whole before it is written, so a
// conversion in place converts pixel by pixel in row order.
// (GCC 12: see the 512-bit groups in group8.h.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <class VF, class VI>
inline void hsvToRgbLanes8u(VF hf, VF sf, VF vf, VI& r, VI& g, VI& b) {
  const hn::DFromV<VF> df;
  const hn::DFromV<VI> di;
  // Every conversion below is of a value within 0 to 256: the plain
  // instruction, without the out-of-range fix-up.
  const auto hi = convertLanes<true>(hf), vi = convertLanes<true>(vf);
  const auto top = hn::Eq(hi, hn::Set(di, 255));
  const auto k = hn::IfThenZeroElse(top, hn::ShiftRight<16>(hn::Mul(hi, hn::Set(di, 1544))));
  const auto h = hn::IfThenZeroElse(hn::RebindMask(df, top), hn::Mul(hf, hn::Set(df, std::nextafter(6.0f / 255.0f, 1.0f))));
  const auto sv = hn::Mul(sf, hn::Set(df, 1.0f / 255.0f));
  const auto f = hn::Sub(h, hn::ConvertTo(df, k));
  const auto half = hn::Set(df, 0.5f), one = hn::Set(df, 1.0f);
  const auto p = convertLanes<true>(hn::MulAdd(vf, hn::Sub(one, sv), half));
  const auto t = convertLanes<true>(hn::MulAdd(vf, hn::MulAdd(sv, hn::Sub(f, one), one), half));
  const auto q = convertLanes<true>(hn::NegMulAdd(vf, hn::MulAdd(f, sv, hn::Neg(one)), half));
  auto sel = [&](int i) { return hn::Eq(k, hn::Set(di, i)); };
  // Sector table: R = V, q, p, p, t, V; G = t, V, V, q, p, p; B = p, p, t, V, V, q.
  r = hn::IfThenElse(hn::Or(sel(0), sel(5)), vi, hn::IfThenElse(sel(1), q, hn::IfThenElse(sel(4), t, p)));
  g = hn::IfThenElse(hn::Or(sel(1), sel(2)), vi, hn::IfThenElse(sel(0), t, hn::IfThenElse(sel(3), q, p)));
  b = hn::IfThenElse(hn::Or(sel(3), sel(4)), vi, hn::IfThenElse(sel(2), t, hn::IfThenElse(sel(5), q, p)));
  const auto gray = hn::RebindMask(di, hn::Eq(sf, hn::Zero(df)));
  r = hn::IfThenElse(gray, vi, r);
  g = hn::IfThenElse(gray, vi, g);
  b = hn::IfThenElse(gray, vi, b);
}
template <int kCh>
inline void hsvToRgbGroup8u(const std::uint8_t* s, std::uint8_t* d, int count) {
  VF8 hf, sf, vf;
  VI8 r, g, b;
  loadGroup<kCh>(s, count, hf, sf, vf);
  hsvToRgbLanes8u(hf, sf, vf, r, g, b);
  storeGroup<kCh, simd::Keep::kNoWrite, true>(d, count, r, g, b);  // fourth byte zero
}

// Whole 16-pixel groups first with 512-bit vectors.
template <int kCh>
void hsvToRgb8u(const std::uint8_t* s, std::uint8_t* d, int w) {
  auto lanes = [](auto h, auto sv, auto v, auto& r, auto& g, auto& b) { hsvToRgbLanes8u(h, sv, v, r, g, b); };
  for (int i = wideGroups8u<kCh, simd::Keep::kNoWrite, true>(s, d, w, lanes); i < w; i += 8)
    hsvToRgbGroup8u<kCh>(s + kCh * i, d + kCh * i, std::min(8, w - i));
}
#pragma GCC diagnostic pop

template <int kCh>
void hsvToRgb16u(const std::uint16_t* s, std::uint16_t* d, int w) {
  const float k1 = 1.0f / 65535.0f, k60 = 1.0f / 60.0f, k360 = 360.0f / 65535.0f;
  for (int i = 0; i < w; ++i) {
    const std::int32_t H = ovk::load<std::uint16_t>(s + (kCh * i)), S = ovk::load<std::uint16_t>(s + (kCh * i + 1)),
                       V = ovk::load<std::uint16_t>(s + (kCh * i + 2));
    std::uint16_t* o = d + kCh * i;
    if (S == 0) {
      for (int c = 0; c < 3; ++c) ovk::store<std::uint16_t>(o + c, static_cast<std::uint16_t>(V));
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
