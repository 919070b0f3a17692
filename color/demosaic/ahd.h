// Adaptive homogeneity-directed demosaicing of 8-bit and 16-bit Bayer
// images into R, G, B. Every pixel gets two candidates (green interpolated along the
// row, H, and along the column, V; red and blue by colour differences
// against the candidate's green); both are converted to an integer YCbCr,
// each pixel counts how many of its four neighbours look alike in each
// candidate, and the output takes the candidate that the 3x3 sum of the
// count differences favours (a zero sum repeats the choice of the pixel to
// the left in the same strip row, H at the row's first pixel).
//
// One row engine serves the interior rectangle (direct reads) and the
// border strips (every source index mirrored at the image edges without
// repeating the edge pixel), for either sample type. It keeps its rows in
// the caller's work buffer of 30 rows of width + 6 samples: a ring of five
// green row pairs and four colour slots of V red, H red, V blue, H blue and
// one homogeneity row (signed samples of the same width, -4 .. 4).
#ifndef OVK_COLOR_DEMOSAIC_AHD_H
#define OVK_COLOR_DEMOSAIC_AHD_H

#include <hwy/highway.h>

#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "color/demosaic/vng.h"
#include "ovktypes.h"

namespace ovk::demosaic {

// Mirrors an index about 0 and about last, the edge not repeated.
inline std::int64_t reflectIndex(std::int64_t i, std::int64_t last) {
  std::int64_t a = i < 0 ? -i : i;
  if (a > 2 * last) a -= 2 * last;
  return a > last ? 2 * last - a : a;
}

// Source samples of type T, image coordinates; kMirror for the border
// strips.
template <bool kMirrored, class T>
struct AhdSource {
  static constexpr bool kMirror = kMirrored;
  using Sample = T;
  const std::uint8_t* base;
  std::int64_t step, maxX, maxY;
  std::int32_t operator()(std::int64_t r, std::int64_t c) const {
    if constexpr (kMirrored) {
      r = reflectIndex(r, maxY);
      c = reflectIndex(c, maxX);
    }
    return ovk::load<T>(base + r * step + static_cast<std::int64_t>(sizeof(T)) * c);
  }
};

template <class T>
inline std::int32_t clampSample(std::int32_t v) {
  constexpr std::int32_t kMax = (1 << (8 * sizeof(T))) - 1;
  return v < 0 ? 0 : v > kMax ? kMax : v;
}

// Green at a red or blue site from its green neighbours b, d and the
// same-colour samples a, e two away.
inline std::int32_t ahdGreen(std::int32_t c, std::int32_t a, std::int32_t b, std::int32_t d, std::int32_t e) {
  const std::int32_t t = ((b + d) >> 1) + ((2 * c - a - e) >> 2);
  const std::int32_t lo = b < d ? b : d, hi = b < d ? d : b;
  return t < lo ? lo : t > hi ? hi : t;
}

// The work rows of one strip (origin column x0s, first row y0s), samples
// of type T; the homogeneity rows hold the signed type of the same width.
template <class T>
struct AhdRows {
  using Diff = std::make_signed_t<T>;
  T* base;
  std::int64_t pitch;  // elements
  std::int64_t y0s;
  T* row(int k) const { return base + k * pitch; }
  static int mod(std::int64_t v, int m) { return static_cast<int>(((v % m) + m) % m); }
  // Candidate 0 is V, 1 is H.
  T* green(std::int64_t r, int cand) const { return row(2 * mod(r - (y0s - 3), 5) + cand); }
  // Colour 0 red, 2 blue (plus the candidate).
  T* colour(std::int64_t r, int colourBase, int cand) const {
    return row(10 + 5 * mod(r - (y0s - 2), 4) + colourBase + cand);
  }
  Diff* homogeneity(std::int64_t r) const { return reinterpret_cast<Diff*>(row(14 + 5 * mod(r + 1 - (y0s - 2), 4))); }
};

template <class Src>
class AhdStrip {
  using T = typename Src::Sample;
  using Diff = typename AhdRows<T>::Diff;

 public:
  AhdStrip(const Src& src, int grid, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, T* buffer,
           std::int64_t pitch)
      : src_(src), grid_(grid), x_(x), w_(w), h_(h), rows_{buffer, pitch, y} {}

  void run(std::uint8_t* dst, std::int64_t dstStep) {
    const std::int64_t y = rows_.y0s;
    greens(y - 3), greens(y - 2), greens(y - 1), colours(y - 2), greens(y), colours(y - 1), greens(y + 1);
    colours(y), homogeneity(y - 1), greens(y + 2), colours(y + 1), homogeneity(y);
    for (std::int64_t t = y; t < y + h_; ++t) {
      greens(t + 3);
      colours(t + 2);
      homogeneity(t + 1);
      output(t, dst + (t - y) * dstStep);
    }
  }

 private:
  Colour colourAt(std::int64_t r, std::int64_t c) const {
    return cellColour(grid_, static_cast<int>(r & 1), static_cast<int>(c & 1));
  }
  // Colour plane offset of a row's own (non-green) colour.
  int ownPlane(std::int64_t r) const { return colourAt(r, 0) == kR || colourAt(r, 1) == kR ? 0 : 2; }
  std::int64_t colOf(std::int64_t e) const { return x_ - 3 + e; }

  // Both candidates' greens of row r, and the row's raw samples copied into
  // its own colour's planes of both candidates.
  void greens(std::int64_t r) {
    T* gv = rows_.green(r, 0);
    T* gh = rows_.green(r, 1);
    const int own = ownPlane(r);
    T* pv = rows_.colour(r, own, 0);
    T* ph = rows_.colour(r, own, 1);
    std::int64_t e = 0;
    if constexpr (!Src::kMirror) e = greenLanes(r, gv, gh, pv, ph);
    for (; e < w_ + 6; ++e) {
      const std::int64_t c = colOf(e);
      const std::int32_t s = src_(r, c);
      pv[e] = ph[e] = static_cast<T>(s);
      if (colourAt(r, c) == kG) {
        gv[e] = gh[e] = static_cast<T>(s);
      } else {
        gh[e] = static_cast<T>(ahdGreen(s, src_(r, c - 2), src_(r, c - 1), src_(r, c + 1), src_(r, c + 2)));
        gv[e] = static_cast<T>(ahdGreen(s, src_(r - 2, c), src_(r - 1, c), src_(r + 1, c), src_(r + 2, c)));
      }
    }
  }

  // Row r's own colour at its green sites, in place, and its other colour
  // at every element 1 .. w + 4, per candidate.
  void colours(std::int64_t r) {
    const int own = ownPlane(r), other = 2 - own;
    for (int cand = 0; cand < 2; ++cand) {
      const T* g = rows_.green(r, cand);
      const T* gu = rows_.green(r - 1, cand);
      const T* gd = rows_.green(r + 1, cand);
      T* p = rows_.colour(r, own, cand);
      T* q = rows_.colour(r, other, cand);
      const T* u = rows_.colour(r - 1, other, cand);
      const T* d = rows_.colour(r + 1, other, cand);
      for (std::int64_t e = colourLanes(r, g, gu, gd, p, q, u, d); e < w_ + 5; ++e) {
        const std::int32_t ge = g[e];
        if (colourAt(r, colOf(e)) == kG) {
          p[e] = static_cast<T>(clampSample<T>(ge + ((p[e - 1] - g[e - 1] + p[e + 1] - g[e + 1]) >> 1)));
          q[e] = static_cast<T>(clampSample<T>(ge + ((u[e] - gu[e] + d[e] - gd[e]) >> 1)));
        } else {
          const std::int32_t sum = u[e - 1] + u[e + 1] + d[e - 1] + d[e + 1];
          const std::int32_t gs = gu[e - 1] + gu[e + 1] + gd[e - 1] + gd[e + 1];
          q[e] = static_cast<T>(clampSample<T>(ge + ((sum - gs) >> 2)));
        }
      }
    }
  }

  using D32 = hn::ScalableTag<std::int32_t>;
  using V32 = hn::Vec<D32>;
  using D16 = hn::Rebind<T, D32>;

  // Lanes whose column (element e + lane) is a green site of row r.
  hn::Mask<D32> greenLanes(std::int64_t r, std::int64_t e) const {
    const D32 d;
    const std::int64_t parity = colourAt(r, colOf(e)) == kG ? 0 : 1;
    return hn::Eq(hn::And(hn::Iota(d, 0), hn::Set(d, 1)), hn::Set(d, static_cast<std::int32_t>(parity)));
  }
  static V32 load16(const T* p) { return hn::PromoteTo(D32(), hn::LoadU(D16(), p)); }
  static void store16(V32 v, T* p) { hn::StoreU(hn::DemoteTo(D16(), v), D16(), p); }
  static V32 clampLanes(V32 v) { return hn::Min(hn::Max(v, hn::Zero(D32())), hn::Set(D32(), clampSample<T>(1 << 30))); }
  static V32 greenOf(V32 c, V32 a, V32 b, V32 d, V32 e) {
    const V32 t = hn::Add(hn::ShiftRight<1>(hn::Add(b, d)), hn::ShiftRight<2>(hn::Sub(hn::Sub(hn::Add(c, c), a), e)));
    return hn::Min(hn::Max(t, hn::Min(b, d)), hn::Max(b, d));
  }

  // Vector part of the green pass over direct reads; returns the first
  // element left to the scalar loop.
  std::int64_t greenLanes(std::int64_t r, T* gv, T* gh, T* pv,
                          T* ph) const {
    const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(D32()));
    const auto row = [&](std::int64_t rr) {
      return reinterpret_cast<const T*>(src_.base + rr * src_.step) + colOf(0);
    };
    const T *s0 = row(r), *u1 = row(r - 1), *d1 = row(r + 1), *u2 = row(r - 2), *d2 = row(r + 2);
    std::int64_t e = 0;
    for (; e + n <= w_ + 6; e += n) {
      const auto green = greenLanes(r, e);
      const V32 s = load16(s0 + e);
      const V32 h = greenOf(s, load16(s0 + e - 2), load16(s0 + e - 1), load16(s0 + e + 1), load16(s0 + e + 2));
      const V32 v = greenOf(s, load16(u2 + e), load16(u1 + e), load16(d1 + e), load16(d2 + e));
      store16(s, pv + e);
      store16(s, ph + e);
      store16(hn::IfThenElse(green, s, h), gh + e);
      store16(hn::IfThenElse(green, s, v), gv + e);
    }
    return e;
  }

  // Vector part of one candidate's colour completion from element 1;
  // returns the first element left to the scalar loop. A green site's
  // own-colour neighbours are never green sites, so the in-place stores
  // of earlier vectors change nothing this one reads.
  std::int64_t colourLanes(std::int64_t r, const T* g, const T* gu, const T* gd,
                           T* p, T* q, const T* u, const T* d) const {
    const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(D32()));
    std::int64_t e = 1;
    for (; e + n <= w_ + 5; e += n) {
      const auto green = greenLanes(r, e);
      const V32 ge = load16(g + e), gl = load16(g + e - 1), gr = load16(g + e + 1);
      const V32 pe = load16(p + e), pl = load16(p + e - 1), pr = load16(p + e + 1);
      const V32 ue = load16(u + e), de = load16(d + e), gue = load16(gu + e), gde = load16(gd + e);
      const V32 pg = clampLanes(hn::Add(ge, hn::ShiftRight<1>(hn::Add(hn::Sub(pl, gl), hn::Sub(pr, gr)))));
      const V32 qg = clampLanes(hn::Add(ge, hn::ShiftRight<1>(hn::Add(hn::Sub(ue, gue), hn::Sub(de, gde)))));
      const V32 sum =
          hn::Add(hn::Add(load16(u + e - 1), load16(u + e + 1)), hn::Add(load16(d + e - 1), load16(d + e + 1)));
      const V32 gs =
          hn::Add(hn::Add(load16(gu + e - 1), load16(gu + e + 1)), hn::Add(load16(gd + e - 1), load16(gd + e + 1)));
      const V32 qo = clampLanes(hn::Add(ge, hn::ShiftRight<2>(hn::Sub(sum, gs))));
      store16(hn::IfThenElse(green, pg, pe), p + e);
      store16(hn::IfThenElse(green, qg, qo), q + e);
    }
    return e;
  }

  // Planes of one row and candidate, for the conversion.
  struct Planes {
    const T *r, *g, *b;
  };
  Planes planes(std::int64_t r, int cand) const {
    return {rows_.colour(r, 0, cand), rows_.green(r, cand), rows_.colour(r, 2, cand)};
  }

  // Count difference (H minus V) of row r, elements j = 0 .. w + 1 for
  // columns x - 1 + j (centre element j + 2): vectors of columns, then
  // single columns, with the same integer steps. Chroma distances are
  // unsigned 32-bit values (two squares of differences within 57344 stay
  // below 2^32).
  void homogeneity(std::int64_t r) {
    Diff* out = rows_.homogeneity(r);
    Planes pl[3][2];
    for (int dr = 0; dr < 3; ++dr)
      for (int cand = 0; cand < 2; ++cand) pl[dr][cand] = planes(r - 1 + dr, cand);
    const std::int64_t n = w_ + 2;
    std::int64_t j = 0;
    const hn::ScalableTag<std::int32_t> dv;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dv));
    for (; j + lanes <= n; j += lanes) homogeneityLanes(dv, pl, j, out);
    const hn::CappedTag<std::int32_t, 1> d1;
    for (; j < n; ++j) homogeneityLanes(d1, pl, j, out);
  }

  template <class D>
  static void homogeneityLanes(D d, const Planes (&pl)[3][2], std::int64_t j, Diff* out) {
    using V = hn::Vec<D>;
    const hn::RebindToUnsigned<D> du;
    const hn::Rebind<T, D> d16;
    struct YccV {
      V y, cb, cr;
    };
    const auto conv = [&](const Planes& p, std::int64_t e) {
      const V r = hn::PromoteTo(d, hn::LoadU(d16, p.r + e));
      const V g = hn::PromoteTo(d, hn::LoadU(d16, p.g + e));
      const V b = hn::PromoteTo(d, hn::LoadU(d16, p.b + e));
      const V half = hn::Set(d, 128);
      const auto k = [&](std::int32_t c) { return hn::Set(d, c); };
      return YccV{
          hn::ShiftRight<8>(hn::Add(hn::Add(hn::Mul(k(66), r), hn::Mul(k(129), g)), hn::Add(hn::Mul(k(25), b), half))),
          hn::ShiftRight<8>(hn::Add(hn::Sub(hn::Sub(hn::Mul(k(112), b), hn::Mul(k(38), r)), hn::Mul(k(74), g)), half)),
          hn::ShiftRight<8>(hn::Add(hn::Sub(hn::Sub(hn::Mul(k(112), r), hn::Mul(k(94), g)), hn::Mul(k(18), b)), half))};
    };
    const auto dY = [&](const YccV& a, const YccV& b) { return hn::BitCast(du, hn::Abs(hn::Sub(a.y, b.y))); };
    const auto dC = [&](const YccV& a, const YccV& b) {
      const auto db = hn::BitCast(du, hn::Sub(a.cb, b.cb)), dr = hn::BitCast(du, hn::Sub(a.cr, b.cr));
      return hn::Add(hn::Mul(db, db), hn::Mul(dr, dr));
    };
    const std::int64_t e = j + 2;
    hn::Vec<decltype(du)> ys[2][4], cs[2][4];
    for (int cand = 0; cand < 2; ++cand) {
      const YccV c = conv(pl[1][cand], e);
      const YccV nb[4] = {conv(pl[1][cand], e - 1), conv(pl[1][cand], e + 1), conv(pl[0][cand], e),
                          conv(pl[2][cand], e)};
      for (int k = 0; k < 4; ++k) ys[cand][k] = dY(c, nb[k]), cs[cand][k] = dC(c, nb[k]);
    }
    const auto epsY = hn::Min(hn::Max(ys[1][0], ys[1][1]), hn::Max(ys[0][2], ys[0][3]));
    const auto epsC = hn::Min(hn::Max(cs[1][0], cs[1][1]), hn::Max(cs[0][2], cs[0][3]));
    V diff = hn::Zero(d);
    for (int k = 0; k < 4; ++k) {
      const auto h = hn::And(hn::Not(hn::Gt(ys[1][k], epsY)), hn::Not(hn::Gt(cs[1][k], epsC)));
      const auto v = hn::And(hn::Not(hn::Gt(ys[0][k], epsY)), hn::Not(hn::Gt(cs[0][k], epsC)));
      // A true mask lane is -1: H adds one, V takes one away.
      diff = hn::Sub(diff, hn::BitCast(d, hn::VecFromMask(du, h)));
      diff = hn::Add(diff, hn::BitCast(d, hn::VecFromMask(du, v)));
    }
    hn::StoreU(hn::DemoteTo(hn::Rebind<Diff, D>(), diff), hn::Rebind<Diff, D>(), out + j);
  }

  // The 3x3 sums of a chunk of the row first (vectors of 16-bit lanes:
  // the sums lie within -36 .. 36), then the left-to-right choice.
  void output(std::int64_t r, std::uint8_t* dst) const {
    const Diff* hu = rows_.homogeneity(r - 1);
    const Diff* hc = rows_.homogeneity(r);
    const Diff* hd = rows_.homogeneity(r + 1);
    const Planes pl[2] = {planes(r, 0), planes(r, 1)};
    constexpr std::int64_t kChunk = 256;
    std::int16_t sums[kChunk];
    std::int32_t s = 1;
    for (std::int64_t k0 = 0; k0 < w_; k0 += kChunk) {
      const std::int64_t len = w_ - k0 < kChunk ? w_ - k0 : kChunk;
      const auto sum3 = [&](auto d, std::int64_t k) {
        const auto load = [&](const Diff* q) {
          if constexpr (sizeof(Diff) == 2) {
            return hn::LoadU(d, q);
          } else {
            return hn::PromoteTo(d, hn::LoadU(hn::Rebind<Diff, decltype(d)>(), q));
          }
        };
        auto t = hn::Zero(d);
        for (int o = 0; o < 3; ++o) t = hn::Add(t, hn::Add(hn::Add(load(hu + k + o), load(hc + k + o)), load(hd + k + o)));
        hn::StoreU(t, d, sums + (k - k0));
      };
      const hn::ScalableTag<std::int16_t> d16;
      const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(d16));
      std::int64_t k = k0;
      for (; k + n <= k0 + len; k += n) sum3(d16, k);
      for (; k < k0 + len; ++k) sum3(hn::CappedTag<std::int16_t, 1>(), k);
      for (std::int64_t i = 0; i < len; ++i) {
        const std::int32_t sum = sums[i];
        s = sum != 0 ? sum : s;
        const Planes& p = pl[s < 0 ? 0 : 1];
        const std::int64_t e = k0 + i + 3;
        std::uint8_t* px = dst + 3 * sizeof(T) * (k0 + i);
        ovk::store<T>(px, p.r[e]);
        ovk::store<T>(px + sizeof(T), p.g[e]);
        ovk::store<T>(px + 2 * sizeof(T), p.b[e]);
      }
    }
  }

  Src src_;
  int grid_;
  std::int64_t x_, w_, h_;
  AhdRows<T> rows_;
};

}  // namespace ovk::demosaic

#endif  // OVK_COLOR_DEMOSAIC_AHD_H
