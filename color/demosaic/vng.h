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

#include <hwy/highway.h>
#include <immintrin.h>

#include <cstdint>
#include <cstdlib>

#include "color/frame/lanes.h"
#include "core/simd/keep.h"
#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::demosaic {

enum Colour { kB = 0, kG = 1, kR = 2 };

// Colour of cell (row parity, column parity) per grid; other codes act as 1.
inline Colour cellColour(int code, int r, int c) {
  static constexpr Colour kCells[4][2][2] = {
      {{kB, kG}, {kG, kR}}, {{kR, kG}, {kG, kB}}, {{kG, kB}, {kR, kG}}, {{kG, kR}, {kB, kG}}};
  if (code != 0 && code != 2 && code != 3) code = 1;
  return kCells[code][r & 1][c & 1];
}

// Float to integer in the current rounding mode (cvtss2si reads MXCSR).
inline std::int32_t roundCurrent(float f) { return _mm_cvtss_si32(_mm_set_ss(f)); }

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
    g[4] =
        2 * (d(-1, -1, 1, 1) + d(-2, -2, 0, 0)) + d(-1, -2, 0, -1) + d(-1, 0, 0, 1) + d(-2, -1, -1, 0) + d(0, -1, 1, 0);
    g[5] = 2 * (d(1, -1, -1, 1) + d(0, 0, -2, 2)) + d(-1, 2, 0, 1) + d(-2, 1, -1, 0) + d(0, -1, -1, 0) + d(1, 0, 0, 1);
    g[6] = 2 * (d(1, -1, -1, 1) + d(0, 0, 2, -2)) + d(0, -1, -1, 0) + d(1, -2, 0, -1) + d(1, 0, 0, 1) + d(2, -1, 1, 0);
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

namespace hn = hwy::HWY_NAMESPACE;
using DV = hn::ScalableTag<std::int32_t>;
using VV = hn::Vec<DV>;
using FV = hn::Vec<hn::RebindToFloat<DV>>;
constexpr std::int64_t kVngLanes = static_cast<std::int64_t>(HWY_LANES(std::int32_t));


// Which of (own, first other, second other) lands in B, G, R, for the sites
// of one column parity of one row.
struct SiteMap {
  bool green;
  int from[3];
};
inline SiteMap siteMap(int code, std::int64_t r, std::int64_t c) {
  const Colour own = cellColour(code, static_cast<int>(r), static_cast<int>(c));
  const Colour hor = cellColour(code, static_cast<int>(r), static_cast<int>(c + 1));
  const Colour ver = cellColour(code, static_cast<int>(r + 1), static_cast<int>(c));
  SiteMap m{own == kG, {0, 0, 0}};
  const Colour first = m.green ? ver : kG, second = m.green ? hor : static_cast<Colour>(2 - own);
  m.from[own] = 0;
  m.from[first] = 1;
  m.from[second] = 2;
  return m;
}

// kVngLanes pixels of row r from column c: both site rules on every lane,
// chosen per lane by the column parity. src points at (r, c).
template <class T>
inline void vngLanes(const std::uint8_t* src, std::int64_t srcStep, const SiteMap& even, const SiteMap& odd,
                     bool evenFirst, const VngScale& scale, VV out[3]) {
  const DV d;
  const hn::Rebind<T, DV> dt;
  VV p[5][5];
  for (int dy = -2; dy <= 2; ++dy) {
    const T* row = reinterpret_cast<const T*>(src + dy * srcStep);
    for (int dx = -2; dx <= 2; ++dx) p[dy + 2][dx + 2] = hn::PromoteTo(d, hn::LoadU(dt, row + dx));
  }
  const auto P = [&](int dy, int dx) { return p[dy + 2][dx + 2]; };
  const auto D = [&](int y0, int x0, int y1, int x1) { return hn::Abs(hn::Sub(P(y0, x0), P(y1, x1))); };
  const auto two = [&](VV a) { return hn::Add(a, a); };
  // Lanes whose column has the parity of column c.
  const auto iota = hn::Iota(d, 0);
  const auto firstParity = hn::Eq(hn::And(iota, hn::Set(d, 1)), hn::Zero(d));
  const auto isEven = evenFirst ? firstParity : hn::Not(firstParity);
  const bool gEven = even.green;
  const auto green = gEven ? isEven : hn::Not(isEven);
  const auto sel = [&](VV g, VV rb) { return hn::IfThenElse(green, g, rb); };

  VV g[8];
  const VV vc = D(-1, 0, 1, 0), vs = hn::Add(D(-1, -1, 1, -1), D(-1, 1, 1, 1));
  const VV hc = D(0, -1, 0, 1), hs = hn::Add(D(-1, -1, -1, 1), D(1, -1, 1, 1));
  g[0] = hn::Add(hn::Add(two(hn::Add(vc, D(-2, 0, 0, 0))), vs), hn::Add(D(-2, -1, 0, -1), D(-2, 1, 0, 1)));
  g[1] = hn::Add(hn::Add(two(hn::Add(vc, D(2, 0, 0, 0))), vs), hn::Add(D(2, -1, 0, -1), D(2, 1, 0, 1)));
  g[2] = hn::Add(hn::Add(two(hn::Add(hc, D(0, -2, 0, 0))), hs), hn::Add(D(-1, -2, -1, 0), D(1, -2, 1, 0)));
  g[3] = hn::Add(hn::Add(two(hn::Add(hc, D(0, 2, 0, 0))), hs), hn::Add(D(-1, 2, -1, 0), D(1, 2, 1, 0)));
  const VV d11 = D(-1, -1, 1, 1), d1m = D(1, -1, -1, 1);
  const VV a = D(-1, 0, 0, 1), b = D(0, -1, 1, 0), e = D(0, -1, -1, 0), f = D(1, 0, 0, 1);
  g[4] = sel(
      two(hn::Add(hn::Add(d11, D(-2, -2, 0, 0)), hn::Add(D(-2, -1, 0, 1), D(-1, -2, 1, 0)))),
      hn::Add(two(hn::Add(d11, D(-2, -2, 0, 0))), hn::Add(hn::Add(D(-1, -2, 0, -1), a), hn::Add(D(-2, -1, -1, 0), b))));
  g[5] =
      sel(two(hn::Add(hn::Add(d1m, D(-2, 2, 0, 0)), hn::Add(D(-2, 1, 0, -1), D(-1, 2, 1, 0)))),
          hn::Add(two(hn::Add(d1m, D(0, 0, -2, 2))), hn::Add(hn::Add(D(-1, 2, 0, 1), D(-2, 1, -1, 0)), hn::Add(e, f))));
  g[6] =
      sel(two(hn::Add(hn::Add(d1m, D(2, -2, 0, 0)), hn::Add(D(1, -2, -1, 0), D(2, -1, 0, 1)))),
          hn::Add(two(hn::Add(d1m, D(0, 0, 2, -2))), hn::Add(hn::Add(e, D(1, -2, 0, -1)), hn::Add(f, D(2, -1, 1, 0)))));
  g[7] = sel(two(hn::Add(hn::Add(d11, D(0, 0, 2, 2)), hn::Add(D(-1, 0, 1, 2), D(0, -1, 2, 1)))),
             hn::Add(two(hn::Add(d11, D(0, 0, 2, 2))), hn::Add(hn::Add(a, b), hn::Add(D(1, 2, 0, 1), D(2, 1, 1, 0)))));
  VV gmin = g[0], gmax = g[0];
  for (int k = 1; k < 8; ++k) {
    gmin = hn::Min(gmin, g[k]);
    gmax = hn::Max(gmax, g[k]);
  }
  const VV t = hn::Add(gmin, hn::Max(hn::ShiftRight<1>(gmax), hn::Set(d, 1)));

  const VV p0 = P(0, 0);
  const auto q4 = [&](VV w, VV x, VV y, VV z) { return hn::ShiftRight<1>(hn::Add(hn::Add(w, x), hn::Add(y, z))); };
  // Sums per direction: own, first other, second other, for both rules.
  VV own[8], s1[8], s2[8];
  own[0] = hn::Add(P(-2, 0), p0);
  own[1] = hn::Add(p0, P(2, 0));
  own[2] = hn::Add(P(0, -2), p0);
  own[3] = hn::Add(p0, P(0, 2));
  own[4] = sel(two(P(-1, -1)), hn::Add(P(-2, -2), p0));
  own[5] = sel(two(P(-1, 1)), hn::Add(P(-2, 2), p0));
  own[6] = sel(two(P(1, -1)), hn::Add(P(2, -2), p0));
  own[7] = sel(two(P(1, 1)), hn::Add(P(2, 2), p0));
  s1[0] = two(P(-1, 0));
  s1[1] = two(P(1, 0));
  s1[2] = sel(hn::Add(P(-1, -2), P(1, -2)), two(P(0, -1)));
  s1[3] = sel(hn::Add(P(-1, 2), P(1, 2)), two(P(0, 1)));
  s1[4] = sel(hn::Add(P(-1, -2), P(-1, 0)), q4(P(-1, -2), P(-1, 0), P(-2, -1), P(0, -1)));
  s1[5] = sel(hn::Add(P(-1, 0), P(-1, 2)), q4(P(-1, 0), P(-1, 2), P(-2, 1), P(0, 1)));
  s1[6] = sel(hn::Add(P(1, -2), P(1, 0)), q4(P(0, -1), P(1, -2), P(1, 0), P(2, -1)));
  s1[7] = sel(hn::Add(P(1, 0), P(1, 2)), q4(P(0, 1), P(1, 0), P(1, 2), P(2, 1)));
  s2[0] = sel(hn::Add(P(-2, -1), P(-2, 1)), hn::Add(P(-1, -1), P(-1, 1)));
  s2[1] = sel(hn::Add(P(2, -1), P(2, 1)), hn::Add(P(1, -1), P(1, 1)));
  s2[2] = sel(two(P(0, -1)), hn::Add(P(-1, -1), P(1, -1)));
  s2[3] = sel(two(P(0, 1)), hn::Add(P(-1, 1), P(1, 1)));
  s2[4] = sel(hn::Add(P(-2, -1), P(0, -1)), two(P(-1, -1)));
  s2[5] = sel(hn::Add(P(-2, 1), P(0, 1)), two(P(-1, 1)));
  s2[6] = sel(hn::Add(P(0, -1), P(2, -1)), two(P(1, -1)));
  s2[7] = sel(hn::Add(P(0, 1), P(2, 1)), two(P(1, 1)));
  VV n = hn::Zero(d), t1 = hn::Zero(d), t2 = hn::Zero(d);
  for (int k = 0; k < 8; ++k) {
    const auto m = hn::Lt(g[k], t);
    n = hn::Sub(n, hn::VecFromMask(d, m));
    t1 = hn::Add(t1, hn::IfThenElseZero(m, hn::Sub(s1[k], own[k])));
    t2 = hn::Add(t2, hn::IfThenElseZero(m, hn::Sub(s2[k], own[k])));
  }
  const hn::RebindToFloat<DV> df;
  const auto den = hn::ConvertTo(df, hn::Add(n, n));
  constexpr std::int32_t kMax = sizeof(T) == 1 ? 255 : 65535;
  const auto clampV = [&](VV v) { return hn::Min(hn::Max(v, hn::Zero(d)), hn::Set(d, kMax)); };
  const VV v[3] = {p0, clampV(hn::Add(p0, color::convertLanes<false>(hn::Div(hn::ConvertTo(df, t1), den)))),
                   clampV(hn::Add(p0, color::convertLanes<false>(hn::Div(hn::ConvertTo(df, t2), den))))};
  for (int k = 0; k < 3; ++k) {
    VV c = hn::IfThenElse(isEven, v[even.from[k]], v[odd.from[k]]);
    if (scale.on) c = clampV(color::convertLanes<false>(hn::Mul(hn::ConvertTo(df, c), hn::Set(df, scale.f[k]))));
    out[k] = c;
  }
}

// Stores kVngLanes pixels B, G, R as whole pixels, the fourth element
// rewritten with the value it held (kVngKeep): no other thread may write the
// destination during the call.
constexpr simd::Keep kVngKeep = simd::Keep::kBlend;
template <class T>
inline void storeVng(T* dst, const VV bgr[3]) {
  const hn::RebindToUnsigned<DV> du;
  const auto u = [&](VV x) { return hn::BitCast(du, x); };
  if constexpr (sizeof(T) == 1) {
    const hn::Repartition<std::uint8_t, DV> d8;
    const auto px = hn::Or(hn::Or(u(bgr[0]), hn::ShiftLeft<8>(u(bgr[1]))), hn::ShiftLeft<16>(u(bgr[2])));
    simd::storeThreeOfFour<kVngKeep>(d8, hn::BitCast(d8, px), dst);
  } else {
    // Pixel pairs of words (B | G << 16, R) interleaved through a local
    // buffer into pixel order, then stored two vectors of 16-bit lanes.
    const hn::Repartition<std::uint16_t, DV> d16;
    constexpr std::size_t kLanes16 = hn::MaxLanes(d16);
    alignas(64) std::uint16_t px[2 * kLanes16];
    hn::StoreInterleaved2(hn::Or(u(bgr[0]), hn::ShiftLeft<16>(u(bgr[1]))), u(bgr[2]), du,
                          reinterpret_cast<std::uint32_t*>(px));
    simd::storeThreeOfFour<kVngKeep>(d16, hn::Load(d16, px), dst);
    simd::storeThreeOfFour<kVngKeep>(d16, hn::Load(d16, px + kLanes16), dst + kLanes16);
  }
}

template <class T>
void ownCFAToBGRA_VNG_C1C4R_L(const T* pSrc, std::int64_t srcStep, std::int64_t width, std::int64_t height,
                              const float* pScale, T* pDst, std::int64_t dstStep, int code) {
  if (width < 1 || height < 1) return;
  constexpr std::int32_t kMax = sizeof(T) == 1 ? 255 : 65535;
  const VngScale scale(pScale);
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  for (std::int64_t r = 0; r < height; ++r) {
    T* out = reinterpret_cast<T*>(dst + r * dstStep);
    const SiteMap even = siteMap(code, r, 0), odd = siteMap(code, r, 1);
    std::int64_t c = 0;
    for (; c + kVngLanes <= width; c += kVngLanes) {
      VV bgr[3];
      vngLanes<T>(src + r * srcStep + c * static_cast<std::int64_t>(sizeof(T)), srcStep, even, odd, (c & 1) == 0, scale,
                  bgr);
      storeVng(out + 4 * c, bgr);
    }
    for (; c < width; ++c) {
      const auto p = [&](int dy, int dx) -> std::int32_t {
        return ovk::load<T>(src + (r + dy) * srcStep + (c + dx) * static_cast<std::int64_t>(sizeof(T)));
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
        ovk::store<T>(out + 4 * c + k, static_cast<T>(v));
      }
    }
  }
}

}  // namespace ovk::demosaic

#endif  // OVK_COLOR_DEMOSAIC_VNG_H
