// RGB and HLS: L the mean of the largest and smallest channel, S their spread
// relative to the largest possible at that lightness, H the hue angle from
// the largest channel (ties take red, then green). Integer kernels convert a
// row in groups from its start and the remaining pixels one at a time; the
// two paths differ in their final rounding (convert or truncate) and in the
// reciprocal (raw or refined estimate), so a pixel's value can depend on its
// column. 16s is 16u with the top bit flipped.
#ifndef OVK_COLOR_MODELS_HLS_H
#define OVK_COLOR_MODELS_HLS_H

#include <algorithm>

#include "color/models/frame.h"
#include "color/models/group8.h"

namespace ovk::color::models::hls {

// One Newton-Raphson step on the estimate: plain or with the last product
// and the subtraction fused.
inline float ref(float x) {
  const float r = est(x);
  return (r + r) - (r * (r * x));
}
inline float refFused(float x) {
  const float r = est(x);
  return fma(-r, r * x, r + r);
}

template <class T>
struct Scale;
template <>
struct Scale<std::uint8_t> {
  static constexpr float kF = 255.0f, kHalf = 127.5f, kTwo = 510.0f;
  static constexpr float kH = 255.0f / 360.0f, kInvH = 360.0f / 255.0f, kInv = 1.0f / 255.0f;
};
template <>
struct Scale<std::uint16_t> {
  static constexpr float kF = 65535.0f, kHalf = 32767.5f, kTwo = 131070.0f;
  static constexpr float kH = 65535.0f / 360.0f, kInvH = 360.0f / 65535.0f, kInv = 1.0f / 65535.0f;
};
template <>
struct Scale<std::int16_t> : Scale<std::uint16_t> {};

template <class T>
inline std::int32_t load(T v) {
  if constexpr (std::is_same_v<T, std::int16_t>) return fromSigned(v);
  else return v;
}
template <class T>
inline T store(std::int32_t v) {
  if constexpr (std::is_same_v<T, std::int16_t>) return toSigned(v);
  else return static_cast<T>(v);
}

constexpr float kC60 = 1.0f / 60.0f;

// The 8-bit vector groups of four-byte pixels store whole pixels, the
// destination's fourth byte rewritten with the value just read (no other
// thread may write it during the call); the single pixels and the 16-bit
// and float kernels never touch it.
constexpr simd::Keep kGroupKeep = simd::Keep::kBlend;

// One 8u forward group in vectors: up to eight pixels gathered into lanes
// (a C3 group of eight, or two AC4 groups of four), raw estimates, convert.
template <int kCh>
inline void rgbToHlsGroup8u(const std::uint8_t* s, std::uint8_t* d, int count) {
  const DF8 df;
  const DI8 di;
  VF8 r, g, b;
  loadGroup<kCh>(s, count, r, g, b);
  const auto mx = hn::Max(r, hn::Max(g, b)), mn = hn::Min(r, hn::Min(g, b));
  const auto dd = hn::Sub(mx, mn), sum = hn::Add(mx, mn), lf = hn::Mul(sum, hn::Set(df, 0.5f));
  const auto big = hn::Gt(lf, hn::Set(df, 127.5f));
  const auto den = hn::IfThenElse(big, hn::Sub(hn::Set(df, 510.0f), sum), sum);
  const auto sat = hn::Mul(hn::Mul(dd, hn::ApproximateReciprocal(den)), hn::Set(df, 255.0f));
  const auto k = hn::Mul(hn::ApproximateReciprocal(dd), hn::Set(df, 60.0f));
  const auto hr = hn::Mul(hn::Sub(g, b), k);
  const auto hg = hn::MulAdd(hn::Sub(b, r), k, hn::Set(df, 120.0f));
  const auto hb = hn::MulAdd(hn::Sub(r, g), k, hn::Set(df, 240.0f));
  auto hue = hn::IfThenElse(hn::Eq(r, mx), hr, hn::IfThenElse(hn::Eq(g, mx), hg, hb));
  hue = hn::IfThenElse(hn::Lt(hue, hn::Zero(df)), hn::Add(hue, hn::Set(df, 360.0f)), hue);
  const auto gray = hn::RebindMask(di, hn::Eq(dd, hn::Zero(df)));
  storeGroup<kCh, kGroupKeep>(d, count, hn::IfThenZeroElse(gray, hn::NearestInt(hn::Mul(hue, hn::Set(df, Scale<std::uint8_t>::kH)))),
                  hn::NearestInt(lf), hn::IfThenZeroElse(gray, hn::NearestInt(sat)));
}

// Forward, integer types. 8u: groups of 8 (C3) or 4 (AC4) with the raw
// estimate and convert; single pixels with the refined estimate, truncating
// in C3 and converting in AC4. 16-bit: groups of 4 with the fused refinement
// and convert; single pixels refined, truncating.
template <class T, int kCh>
void rgbToHls(const T* s, T* d, int w) {
  using Sc = Scale<T>;
  constexpr bool k8 = std::is_same_v<T, std::uint8_t>;
  constexpr int kGroup = (k8 && kCh == 3) ? 8 : 4;
  const int n = w / kGroup * kGroup;
  int i0 = 0;
  if constexpr (k8) {
    for (int g = 0; g < n; g += 8) rgbToHlsGroup8u<kCh>(s + kCh * g, d + kCh * g, std::min(8, n - g));
    i0 = n;
  }
  for (int i = i0; i < w; ++i) {
    const float r = float(load(ovk::load<T>(s + (kCh * i)))), g = float(load(ovk::load<T>(s + (kCh * i + 1)))),
                b = float(load(ovk::load<T>(s + (kCh * i + 2))));
    T* q = d + kCh * i;
    const bool grp = i < n;
    const bool rnd = grp || (k8 && kCh == 4);
    auto fin = [rnd](float v) { return rnd ? convert(v) : truncate(v); };
    const float mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    const float dd = mx - mn, sum = mx + mn, lf = sum * 0.5f;
    const std::int32_t L = fin(lf);
    std::int32_t H = 0, S = 0;
    if (dd != 0.0f) {
      const float D = lf <= Sc::kHalf ? sum : Sc::kTwo - sum;
      float hue;
      if (grp) {
        const float rd = k8 ? est(D) : refFused(D);
        S = convert((dd * rd) * Sc::kF);
        const float k = (k8 ? est(dd) : refFused(dd)) * 60.0f;
        hue = r == mx ? (g - b) * k : (g == mx ? fma(b - r, k, 120.0f) : fma(r - g, k, 240.0f));
      } else {
        S = fin((dd * ref(D)) * Sc::kF);
        const float e = ref(dd);
        hue = r == mx ? ((g - b) * 60.0f) * e
                      : (g == mx ? fma((b - r) * 60.0f, e, 120.0f) : fma((r - g) * 60.0f, e, 240.0f));
      }
      if (hue < 0.0f) hue = hue + 360.0f;
      H = fin(hue * Sc::kH);
    }
    ovk::store<T>(q, store<T>(H));
    ovk::store<T>(q + 1, store<T>(L));
    ovk::store<T>(q + 2, store<T>(S));
  }
}

// 32f forward: every pixel by one arithmetic (true divisions), in lanes of
// any width; whole groups of the build's full width first (16 lanes with
// 512-bit vectors), then eight per step.
template <class V>
inline void rgbToHls32fLanes(V r, V g, V b, V& ho, V& lo, V& so) {
  const hn::DFromV<V> df;
  const auto mx = hn::Max(r, hn::Max(g, b)), mn = hn::Min(r, hn::Min(g, b));
  const auto dd = hn::Sub(mx, mn), sum = hn::Add(mx, mn), l = hn::Mul(sum, hn::Set(df, 0.5f));
  const auto den = hn::IfThenElse(hn::Gt(l, hn::Set(df, 0.5f)), hn::Sub(hn::Set(df, 2.0f), sum), sum);
  const auto sv = hn::Div(dd, den);
  // The rule picks the difference and the offset; one division per lane.
  const auto isR = hn::Eq(r, mx), isG = hn::Eq(g, mx);
  const auto diff = hn::IfThenElse(isR, hn::Sub(g, b), hn::IfThenElse(isG, hn::Sub(b, r), hn::Sub(r, g)));
  const auto off = hn::IfThenElse(isR, hn::Zero(df), hn::IfThenElse(isG, hn::Set(df, 120.0f), hn::Set(df, 240.0f)));
  const auto q = hn::Div(hn::Mul(diff, hn::Set(df, 60.0f)), dd);
  auto hue = hn::IfThenElse(isR, q, hn::Add(q, off));
  hue = hn::IfThenElse(hn::Lt(hue, hn::Zero(df)), hn::Add(hue, hn::Set(df, 360.0f)), hue);
  const auto gray = hn::Le(dd, hn::Set(df, 1.1920929e-07f));
  ho = hn::IfThenZeroElse(gray, hn::Mul(hue, hn::Set(df, 1.0f / 360.0f)));
  lo = l;
  so = hn::IfThenZeroElse(gray, sv);
}
// kStream (three-float pixels, 512-bit vectors): after the pixels that bring
// the destination to a 64-byte boundary, whole groups go by streaming stores.
template <int kCh, bool kStream = false>
void rgbToHls32f(const float* s, float* d, int w) {
  auto lanes = [](auto r, auto g, auto b, auto& h, auto& l, auto& sv) { rgbToHls32fLanes(r, g, b, h, l, sv); };
  auto groups = [&](int i, int end) {
    for (; i < end; i += 8) {
      const int count = end - i < 8 ? end - i : 8;
      VF8 r, g, b, h, l, sv;
      loadGroupF<kCh>(s + kCh * i, count, r, g, b);
      rgbToHls32fLanes(r, g, b, h, l, sv);
      storeGroupF<kCh>(d + kCh * i, count, h, l, sv);
    }
  };
  if constexpr (kStream && kCh == 3)
    if (streamRun3F(s, d, w, groups, lanes)) return;
  groups(wideGroupsF<kCh, true>(s, d, w, lanes), w);
}

// 32f rows of three-float pixels by kPlain, or by kStream (the same
// results, whole groups written by streaming stores, then fenced) where the
// build has 512-bit vectors and the destination holds kStreamBytes or more:
// those rows are bound by memory, and such stores write the destination's
// lines without reading them first. 256-bit rows are bound by the arithmetic
// and gain nothing.
constexpr std::int64_t kStreamBytes = std::int64_t(8) << 20;
template <void (*kPlain)(const float*, float*, int), void (*kStream)(const float*, float*, int)>
StatusCode streamRows(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize size) {
  if (kWide != 16 || std::int64_t(size.width) * size.height * 12 < kStreamBytes || size.width < 1 || size.height < 1)
    return convertRows<float>(pSrc, srcStep, pDst, dstStep, size, kPlain);
  const StatusCode st = convertRows<float>(pSrc, srcStep, pDst, dstStep, size, kStream);
  _mm_sfence();
  return st;
}

// The group form of the inverse: v(x) for one hue angle x.
inline float groupV(float x, float m1, float m2, float dm) {
  if (x < 60.0f) return fma(kC60, x * dm, m1);
  if (x < 180.0f) return m2;
  if (x < 240.0f) return fma(kC60, (240.0f - x) * dm, m1);
  return m1;
}
// The later form: the fraction formed before the product with dm.
inline float laterV(float x, float m1, float m2, float dm) {
  if (x < 60.0f) return fma(x * kC60, dm, m1);
  if (x < 180.0f) return m2;
  if (x < 240.0f) return fma((240.0f - x) * kC60, dm, m1);
  return m1;
}
// The 8u and 32f single-pixel form of R and B.
inline float singleV(float x, float m1, float m2, float dm) {
  if (x < 60.0f) return fma(x * kC60, dm, m1);
  if (x < 180.0f) return m2;
  if (x < 240.0f) return fma(fma(-kC60, x, 4.0f), dm, m1);
  return m1;
}
// ... and of G, whose fractions come from the stored hue Hs times c6.
inline float singleG(float h, float hs, float c6, float m1, float m2, float dm) {
  if (h < 60.0f) return fma(hs * c6, dm, m1);
  if (h < 180.0f) return m2;
  if (h < 240.0f) return fma(fma(-c6, hs, 4.0f), dm, m1);
  return m1;
}

inline void angles(float h, float& xr, float& xb) {
  xr = h + 120.0f;
  if (360.0f < xr) xr = xr - 360.0f;
  xb = h - 120.0f;
  if (xb < 0.0f) xb = xb + 360.0f;
}

// The 8u inverse groups of eight in vectors.
template <int kCh>
inline void hlsToRgbGroup8u(const std::uint8_t* s, std::uint8_t* d) {
  const DF8 df;
  VF8 hh, ll, ss;
  loadGroup<kCh>(s, 8, hh, ll, ss);
  const auto h = hn::Mul(hh, hn::Set(df, Scale<std::uint8_t>::kInvH));
  const auto l = hn::Mul(ll, hn::Set(df, Scale<std::uint8_t>::kInv)), sv = hn::Mul(ss, hn::Set(df, Scale<std::uint8_t>::kInv));
  const auto p = hn::Mul(sv, l);
  const auto m2 = hn::IfThenElse(hn::Le(l, hn::Set(df, 0.5f)), hn::Add(l, p), hn::Add(l, hn::Sub(sv, p)));
  const auto m1 = hn::Sub(hn::Add(l, l), m2), dm = hn::Sub(m2, m1);
  const auto c360 = hn::Set(df, 360.0f), c120 = hn::Set(df, 120.0f);
  auto xr = hn::Add(h, c120);
  xr = hn::IfThenElse(hn::Lt(c360, xr), hn::Sub(xr, c360), xr);
  auto xb = hn::Sub(h, c120);
  xb = hn::IfThenElse(hn::Lt(xb, hn::Zero(df)), hn::Add(xb, c360), xb);
  const auto c60 = hn::Set(df, kC60), c240 = hn::Set(df, 240.0f), scale = hn::Set(df, 255.0f);
  auto v = [&](VF8 x) {
    const auto rise = hn::MulAdd(c60, hn::Mul(x, dm), m1), fall = hn::MulAdd(c60, hn::Mul(hn::Sub(c240, x), dm), m1);
    const auto val = hn::IfThenElse(hn::Lt(x, hn::Set(df, 60.0f)), rise,
                                    hn::IfThenElse(hn::Lt(x, hn::Set(df, 180.0f)), m2,
                                                   hn::IfThenElse(hn::Lt(x, c240), fall, m1)));
    return hn::NearestInt(hn::Mul(val, scale));
  };
  storeGroup<kCh, kGroupKeep>(d, 8, v(xr), v(h), v(xb));
}

// Inverse, integer types. Groups (8 pixels for 8u, 4 for 16-bit) convert;
// 8u single pixels truncate, 16-bit single pixels convert.
template <class T, int kCh>
void hlsToRgb(const T* s, T* d, int w) {
  using Sc = Scale<T>;
  constexpr bool k8 = std::is_same_v<T, std::uint8_t>;
  constexpr int kGroup = k8 ? 8 : 4;
  const int n = w / kGroup * kGroup;
  int i0 = 0;
  if constexpr (k8) {
    for (int g = 0; g < n; g += 8) hlsToRgbGroup8u<kCh>(s + kCh * g, d + kCh * g);
    i0 = n;
  }
  for (int i = i0; i < w; ++i) {
    const std::int32_t iH = load(ovk::load<T>(s + (kCh * i))), iL = load(ovk::load<T>(s + (kCh * i + 1))),
                       iS = load(ovk::load<T>(s + (kCh * i + 2)));
    T* o = d + kCh * i;
    const float h = float(iH) * Sc::kInvH, l = float(iL) * Sc::kInv, sv = float(iS) * Sc::kInv;
    std::int32_t v[3];
    if (i < n) {
      const float p = sv * l;
      const float m2 = l <= 0.5f ? l + p : l + (sv - p);
      const float m1 = (l + l) - m2, dm = m2 - m1;
      float xr, xb;
      angles(h, xr, xb);
      v[0] = convert(groupV(xr, m1, m2, dm) * Sc::kF);
      v[1] = convert(groupV(h, m1, m2, dm) * Sc::kF);
      v[2] = convert(groupV(xb, m1, m2, dm) * Sc::kF);
      for (auto& c : v) c = c < 0 ? 0 : (c > std::int32_t(Sc::kF) ? std::int32_t(Sc::kF) : c);
    } else if (k8) {
      if (sv == 0.0f) {
        v[0] = v[1] = v[2] = truncate(l * 255.0f);
      } else {
        const float m2 = l <= 0.5f ? (sv + 1.0f) * l : fma(-sv, l, sv + l);
        const float m1 = fma(float(iL), 2.0f / 255.0f, -m2), dm = m2 - m1;
        const float xr = h + 120.0f > 360.0f ? h - 240.0f : h + 120.0f;
        const float xb = h - 120.0f < 0.0f ? h + 240.0f : h - 120.0f;
        v[0] = truncate(singleV(xr, m1, m2, dm) * 255.0f);
        v[1] = truncate(singleG(h, float(iH), 0.0235294140875339508056640625f, m1, m2, dm) * 255.0f);
        v[2] = truncate(singleV(xb, m1, m2, dm) * 255.0f);
      }
    } else {
      if (sv == 0.0f) {
        v[0] = v[1] = v[2] = iL;
      } else {
        const float p = sv * l;
        const float m2 = l <= 0.5f ? p + l : (sv + l) - p;
        const float m1 = (l + l) - m2, dm = m2 - m1;
        float xr, xb;
        angles(h, xr, xb);
        v[0] = convert(laterV(xr, m1, m2, dm) * 65535.0f);
        v[1] = convert(laterV(h, m1, m2, dm) * 65535.0f);
        v[2] = convert(laterV(xb, m1, m2, dm) * 65535.0f);
      }
    }
    for (int c = 0; c < 3; ++c) ovk::store<T>(o + c, store<T>(k8 ? (v[c] & 0xFF) : (v[c] & 0xFFFF)));
  }
}

// 32f inverse groups (two groups of four per vector, or four at 512 bits).
template <class V>
inline void hlsToRgb32fLanes(V hh, V l, V sv, V& ro, V& go, V& bo) {
  const hn::DFromV<V> df;
  const auto h = hn::Mul(hh, hn::Set(df, 360.0f));
  const auto p = hn::Mul(l, sv);
  const auto m2 = hn::IfThenElse(hn::Le(l, hn::Set(df, 0.5f)), hn::Add(l, p), hn::Sub(hn::Add(l, sv), p));
  const auto m1 = hn::MulSub(l, hn::Set(df, 2.0f), m2), dm = hn::Sub(m2, m1);
  const auto c360 = hn::Set(df, 360.0f), c120 = hn::Set(df, 120.0f), c240 = hn::Set(df, 240.0f);
  auto xr = hn::Add(h, c120);
  xr = hn::IfThenElse(hn::Lt(c360, xr), hn::Sub(xr, c360), xr);
  auto xb = hn::Sub(h, c120);
  xb = hn::IfThenElse(hn::Lt(xb, hn::Zero(df)), hn::Add(xb, c360), xb);
  const auto c60 = hn::Set(df, kC60);
  auto v = [&](V x) {
    const auto rise = hn::MulAdd(hn::Mul(x, c60), dm, m1), fall = hn::MulAdd(hn::Mul(hn::Sub(c240, x), c60), dm, m1);
    return hn::IfThenElse(hn::Lt(x, hn::Set(df, 60.0f)), rise,
                          hn::IfThenElse(hn::Lt(x, hn::Set(df, 180.0f)), m2, hn::IfThenElse(hn::Lt(x, c240), fall, m1)));
  };
  const auto gray = hn::Eq(sv, hn::Zero(df));
  ro = hn::IfThenElse(gray, l, v(xr));
  go = hn::IfThenElse(gray, l, v(h));
  bo = hn::IfThenElse(gray, l, v(xb));
}
template <int kCh>
inline void hlsToRgbGroup32f(const float* s, float* d, int count) {
  VF8 hh, l, sv, r, g, b;
  loadGroupF<kCh>(s, count, hh, l, sv);
  hlsToRgb32fLanes(hh, l, sv, r, g, b);
  storeGroupF<kCh>(d, count, r, g, b);
}

// At 256 bits, pixels [g, n) two groups a step while none of a pair's
// inputs is a NaN; returns the first pixel not done. The compiler may swap
// the operands of a sum or product between this form and the single
// groups', which changes only which of two NaN payloads survives, so pairs
// holding a NaN go group by group. Bits or'ed together are a NaN pattern
// whenever one input is (and now and then when none is, which merely takes
// the single groups).
template <int kCh>
int hlsToRgbPairs32f(const float* s, float* d, int g, int n) {
  const DF8 df;
  const hn::RebindToUnsigned<DF8> du;
  for (; g + 16 <= n; g += 16) {
    VF8 hh[2], l[2], sv[2], r[2], gr[2], b[2];
    for (int k = 0; k < 2; ++k) loadGroupF<kCh>(s + kCh * (g + 8 * k), 8, hh[k], l[k], sv[k]);
    const auto bits = hn::Or(hn::Or(hn::Or(hn::BitCast(du, hh[0]), hn::BitCast(du, l[0])), hn::Or(hn::BitCast(du, sv[0]), hn::BitCast(du, hh[1]))),
                             hn::Or(hn::BitCast(du, l[1]), hn::BitCast(du, sv[1])));
    if (!hn::AllFalse(df, hn::IsNaN(hn::BitCast(df, bits)))) break;
    for (int k = 0; k < 2; ++k) hlsToRgb32fLanes(hh[k], l[k], sv[k], r[k], gr[k], b[k]);
    for (int k = 0; k < 2; ++k) storeGroupF<kCh>(d + kCh * (g + 8 * k), 8, r[k], gr[k], b[k]);
  }
  return g;
}

template <int kCh>
void hlsToRgb32f(const float* s, float* d, int w) {
  const int n = w & ~3;
  constexpr float kC6f = 6.000000476837158203125f;
  auto lanes = [](auto h, auto l, auto sv, auto& r, auto& g, auto& b) { hlsToRgb32fLanes(h, l, sv, r, g, b); };
  for (int g = wideGroupsF<kCh>(s, d, n, lanes); g < n; g += 8) {
    if constexpr (kWide == 8) {
      g = hlsToRgbPairs32f<kCh>(s, d, g, n);
      if (g >= n) break;
    }
    hlsToRgbGroup32f<kCh>(s + kCh * g, d + kCh * g, std::min(8, n - g));
  }
  for (int i = n; i < w; ++i) {
    const float H = ovk::load<float>(s + (kCh * i)), L = ovk::load<float>(s + (kCh * i + 1)),
                S = ovk::load<float>(s + (kCh * i + 2));
    float* o = d + kCh * i;
    const float h = H * 360.0f;
    float r, g, b;
    if (S == 0.0f) {
      r = g = b = L;
    } else {
      const float m2 = L <= 0.5f ? (S + 1.0f) * L : fma(-L, S, S + L);
      const float m1 = fma(L, 2.0f, -m2), dm = m2 - m1;
      const float xr = h + 120.0f > 360.0f ? h - 240.0f : h + 120.0f;
      const float xb = h - 120.0f < 0.0f ? h + 240.0f : h - 120.0f;
      r = singleV(xr, m1, m2, dm);
      g = singleG(h, H, kC6f, m1, m2, dm);
      b = singleV(xb, m1, m2, dm);
    }
    ovk::store<float>(o, r);
    ovk::store<float>(o + 1, g);
    ovk::store<float>(o + 2, b);
  }
}

// ---- 8-bit BGR and HLS between planar, interleaved and alpha layouts ----
//
// Groups of up to eight pixels gathered into float lanes. The conversion to
// HLS never divides: R(x) is the reciprocal estimate, raw in the row's
// 4 floor(w / 4) block pixels and refined by one Newton step in the rest
// (every pixel refined where the caller asks); bytes are truncated.

// Channel access of one operand row: planes (one pointer per channel) or
// interleaved pixels of kStride bytes.
// load8 and store8 move a full group of eight pixels (channels 0 to 2).
template <int kN>
struct PlaneRow {
  std::uint8_t* p[kN];
  std::uint8_t get(int c, int i) const { return p[c][i]; }
  void put(int c, int i, std::uint8_t v) const { p[c][i] = v; }
  void load8(int i, VF8& a, VF8& b, VF8& c) const {
    const DB8 d8;
    const DF8 df;
    const DI8 di;
    a = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, p[0] + i)));
    b = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, p[1] + i)));
    c = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, p[2] + i)));
  }
  void store8(int i, VI8 a, VI8 b, VI8 c) const {
    const DB8 d8;
    hn::StoreU(hn::DemoteTo(d8, a), d8, p[0] + i);
    hn::StoreU(hn::DemoteTo(d8, b), d8, p[1] + i);
    hn::StoreU(hn::DemoteTo(d8, c), d8, p[2] + i);
  }
};
template <int kStride>
struct PixelRow {
  std::uint8_t* p;
  std::uint8_t get(int c, int i) const { return p[kStride * i + c]; }
  void put(int c, int i, std::uint8_t v) const { p[kStride * i + c] = v; }
  void load8(int i, VF8& a, VF8& b, VF8& c) const { loadGroup<kStride>(p + kStride * i, 8, a, b, c); }
  // A four-byte pixel's fourth byte is rewritten with the value just read.
  void store8(int i, VI8 a, VI8 b, VI8 c) const { storeGroup<kStride, kGroupKeep>(p + kStride * i, 8, a, b, c); }
};

inline VF8 recip(VF8 x, bool refined) {
  const VF8 r0 = hn::ApproximateReciprocal(x);
  if (!refined) return r0;
  const VF8 t = hn::Mul(x, r0), u = hn::Mul(r0, t);
  return hn::Sub(hn::Add(r0, r0), u);
}
inline VI8 trunc8(VF8 v) { return hn::ConvertTo(DI8(), v); }

// b, g, r lanes to H, L, S lanes.
inline void bgrToHlsLanes(VF8 b, VF8 g, VF8 r, bool refined, VI8& H, VI8& L, VI8& S) {
  const DF8 df;
  const DI8 di;
  const VF8 mx = hn::Max(hn::Max(r, g), b), mn = hn::Min(hn::Min(r, g), b);
  const VF8 dl = hn::Sub(mx, mn), sg = hn::Add(mx, mn);
  const VF8 half = hn::Mul(sg, hn::Set(df, 0.5f));
  L = trunc8(half);
  const VF8 den = hn::IfThenElse(hn::Le(half, hn::Set(df, 127.5f)), sg, hn::Sub(hn::Set(df, 510.0f), sg));
  const auto gray = hn::Eq(dl, hn::Zero(df));
  const VF8 one = hn::Set(df, 1.0f);
  // Gray lanes divide by 1 instead of 0; their results are replaced below.
  const VF8 sv = hn::Mul(hn::Mul(dl, recip(hn::IfThenElse(gray, one, den), refined)), hn::Set(df, 255.0f));
  const VF8 rd = recip(hn::IfThenElse(gray, one, dl), refined);
  const VF8 c60 = hn::Set(df, 60.0f);
  const VF8 hr = hn::Mul(hn::Mul(c60, hn::Sub(g, b)), rd);
  const VF8 hg = hn::MulAdd(hn::Mul(c60, hn::Sub(b, r)), rd, hn::Set(df, 120.0f));
  const VF8 hb = hn::MulAdd(hn::Mul(c60, hn::Sub(r, g)), rd, hn::Set(df, 240.0f));
  VF8 h = hn::IfThenElse(hn::Eq(mx, r), hr, hn::IfThenElse(hn::Eq(mx, g), hg, hb));
  h = hn::IfThenElse(hn::Lt(h, hn::Zero(df)), hn::Add(h, hn::Set(df, 360.0f)), h);
  const auto grayI = hn::RebindMask(di, gray);
  H = hn::IfThenZeroElse(grayI, trunc8(hn::Mul(h, hn::Set(df, 0.708333313f))));
  S = hn::IfThenZeroElse(grayI, trunc8(sv));
}

// H, L, S lanes to b, g, r lanes.
inline void hlsToBgrLanes(VF8 H, VF8 L, VF8 S, VI8& B, VI8& G, VI8& R) {
  const DF8 df;
  const VF8 c = hn::Set(df, 0.00392156886f);
  const VF8 h = hn::Mul(H, hn::Set(df, 1.41176474f)), l = hn::Mul(L, c), s = hn::Mul(S, c);
  const VF8 p = hn::Mul(l, s);
  const VF8 m2 = hn::IfThenElse(hn::Le(l, hn::Set(df, 0.5f)), hn::Add(l, p), hn::Sub(hn::Add(l, s), p));
  const VF8 m1 = hn::Sub(hn::Add(l, l), m2), dm = hn::Sub(m2, m1);
  const VF8 k = hn::Set(df, 0.0166666675f), c360 = hn::Set(df, 360.0f), c120 = hn::Set(df, 120.0f);
  auto chan = [&](VF8 x) {
    const VF8 up = hn::MulAdd(dm, hn::Mul(x, k), m1);
    const VF8 down = hn::MulAdd(dm, hn::Mul(hn::Sub(hn::Set(df, 240.0f), x), k), m1);
    VF8 v = hn::IfThenElse(hn::Lt(x, hn::Set(df, 60.0f)), up,
                           hn::IfThenElse(hn::Lt(x, hn::Set(df, 180.0f)), m2,
                                          hn::IfThenElse(hn::Lt(x, hn::Set(df, 240.0f)), down, m1)));
    v = hn::Min(hn::Max(hn::Mul(v, hn::Set(df, 255.0f)), hn::Zero(df)), hn::Set(df, 255.0f));
    return hn::IfThenElse(hn::RebindMask(DI8(), hn::Eq(S, hn::Zero(df))), hn::ConvertTo(DI8(), L), trunc8(v));
  };
  const VF8 xr0 = hn::Add(h, c120), xb0 = hn::Sub(h, c120);
  R = chan(hn::IfThenElse(hn::Gt(xr0, c360), hn::Sub(xr0, c360), xr0));
  G = chan(h);
  B = chan(hn::IfThenElse(hn::Lt(xb0, hn::Zero(df)), hn::Add(xb0, c360), xb0));
}

// One row: pixels [0, n) in raw-estimate groups, the rest refined (the
// inverse has one form). Channels 0 to 2 converted; with kAlpha channel 3
// copied from the source operand to the destination operand.
template <bool kToHls, bool kAlpha, class SR, class DR>
void hlsPlanarRow(const SR& s, const DR& d, int w, bool allRefined) {
  const int n = allRefined ? 0 : (w & ~3);
  const DF8 df;
  const DI8 di;
  auto lanes = [&](VF8 a, VF8 b, VF8 c, bool refined, VI8& o0, VI8& o1, VI8& o2) {
    if constexpr (kToHls)
      bgrToHlsLanes(a, b, c, refined, o0, o1, o2);
    else
      hlsToBgrLanes(a, b, c, o0, o1, o2);
  };
  for (int i = 0; i < w;) {
    const int end = i < n ? n : w;
    const int count = end - i < 8 ? end - i : 8;
    VI8 o0, o1, o2;
    if (fullGroup(count)) {
      VF8 a, b, c;
      s.load8(i, a, b, c);
      lanes(a, b, c, i >= n, o0, o1, o2);
      d.store8(i, o0, o1, o2);
    } else {
      alignas(32) float in[3][8] = {};
      alignas(32) std::int32_t out[3][8];
      for (int j = 0; j < count; ++j)
        for (int c = 0; c < 3; ++c) in[c][j] = s.get(c, i + j);
      lanes(hn::Load(df, in[0]), hn::Load(df, in[1]), hn::Load(df, in[2]), i >= n, o0, o1, o2);
      hn::Store(o0, di, out[0]);
      hn::Store(o1, di, out[1]);
      hn::Store(o2, di, out[2]);
      for (int j = 0; j < count; ++j)
        for (int c = 0; c < 3; ++c) d.put(c, i + j, static_cast<std::uint8_t>(out[c][j]));
    }
    if constexpr (kAlpha)
      for (int j = 0; j < count; ++j) d.put(3, i + j, s.get(3, i + j));
    i += count;
  }
}

template <class T>
inline T* rowOf(T* p, std::int64_t step, std::int64_t y) {
  return p + step * y;
}
template <int kN>
inline PlaneRow<kN> planeRow(std::uint8_t* const* p, std::int64_t step, std::int64_t y) {
  PlaneRow<kN> r;
  for (int c = 0; c < kN; ++c) r.p[c] = rowOf(p[c], step, y);
  return r;
}

// An operand: kPlanes planes (pointer to the plane array) or one interleaved
// image of kStride bytes a pixel (kPlanes 0).
template <int kPlanes, int kStride>
struct Operand {
  static constexpr int kN = kPlanes;
  template <class P>
  static bool planeNull(P p) {
    if constexpr (kPlanes > 0) {
      for (int c = 0; c < kPlanes; ++c)
        if (p[c] == nullptr) return true;
    }
    return false;
  }
  template <class P>
  static auto row(P p, std::int64_t step, std::int64_t y) {
    if constexpr (kPlanes > 0)
      return planeRow<kPlanes>(const_cast<std::uint8_t* const*>(p), step, y);
    else
      return PixelRow<kStride>{const_cast<std::uint8_t*>(p) + step * y};
  }
};

// Planar and mixed layouts: pointers (outer, then the planes of the source
// and of the destination), steps below 1, then the size.
template <bool kToHls, class SO, class DO, bool kAlpha, bool kAllRefined = false, class SP, class DP>
StatusCode hlsPlanar(SP pSrc, int srcStep, DP pDst, int dstStep, ImageSize size) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (SO::planeNull(pSrc) || DO::planeNull(pDst)) return StatusNullPointer;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  for (std::int64_t y = 0; y < size.height; ++y)
    hlsPlanarRow<kToHls, kAlpha>(SO::row(pSrc, srcStep, y), DO::row(pDst, dstStep, y), size.width, kAllRefined);
  return StatusOk;
}

// Interleaved four-byte BGR to HLS, the destination's fourth bytes kept:
// pointers, size, then steps.
inline StatusCode bgrToHlsAC4(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  using O = Operand<0, 4>;
  for (std::int64_t y = 0; y < size.height; ++y)
    hlsPlanarRow<true, false>(O::row(pSrc, srcStep, y), O::row(pDst, dstStep, y), size.width, false);
  return StatusOk;
}

}  // namespace ovk::color::models::hls

#endif  // OVK_COLOR_MODELS_HLS_H
