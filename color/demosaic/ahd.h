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
#include <cstring>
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

// The vector unchanged, but unknown to the optimiser: products by such a
// constant stay single multiplies instead of being expanded into chains of
// shifts and adds, which take more instructions than they save here.
template <class V>
inline V opaque(V v) {
  asm("" : "+v"(v.raw));
  return v;
}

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
  // The work rows sit in the caller's buffer at any byte address: single
  // elements are read and written through the unaligned helpers (the vector
  // passes use unaligned loads and stores).
  static std::int32_t at(const T* row, std::int64_t e) { return ovk::load<T>(row + e); }
  static void put(T* row, std::int64_t e, std::int32_t v) { ovk::store<T>(row + e, static_cast<T>(v)); }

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
    // Vector lanes over the elements whose five columns lie inside the
    // image (all of them in the interior), single elements around them.
    const std::int64_t end = w_ + 6;
    std::int64_t lo = 0, hi = end;
    if constexpr (Src::kMirror) {
      lo = 2 - colOf(0) > 0 ? 2 - colOf(0) : 0;
      lo = lo < end ? lo : end;
      hi = src_.maxX - 1 - colOf(0) < end ? src_.maxX - 1 - colOf(0) : end;
      hi = hi > lo ? hi : lo;
    }
    const auto single = [&](std::int64_t e) {
      const std::int64_t c = colOf(e);
      const std::int32_t s = src_(r, c);
      put(pv, e, s);
      put(ph, e, s);
      if (colourAt(r, c) == kG) {
        put(gv, e, s);
        put(gh, e, s);
      } else {
        put(gh, e, ahdGreen(s, src_(r, c - 2), src_(r, c - 1), src_(r, c + 1), src_(r, c + 2)));
        put(gv, e, ahdGreen(s, src_(r - 2, c), src_(r - 1, c), src_(r + 1, c), src_(r + 2, c)));
      }
    };
    for (std::int64_t e = 0; e < lo; ++e) single(e);
    for (std::int64_t e = greenLanes(r, lo, hi, gv, gh, pv, ph); e < end; ++e) single(e);
  }

  // Row r's own colour at its green sites and its other colour at every
  // element 1 .. w + 4, per candidate. The own colour is computed a chunk at
  // a time into a local run and copied back afterwards: storing it in place
  // would put each vector's store under the next vector's load one element
  // to the left (a store-forwarding stall), though the values read there,
  // the raw samples of the non-green sites, never change.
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
        const std::int32_t ge = at(g, e);
        if (colourAt(r, colOf(e)) == kG) {
          put(p, e, clampSample<T>(ge + ((at(p, e - 1) - at(g, e - 1) + at(p, e + 1) - at(g, e + 1)) >> 1)));
          put(q, e, clampSample<T>(ge + ((at(u, e) - at(gu, e) + at(d, e) - at(gd, e)) >> 1)));
        } else {
          const std::int32_t sum = at(u, e - 1) + at(u, e + 1) + at(d, e - 1) + at(d, e + 1);
          const std::int32_t gs = at(gu, e - 1) + at(gu, e + 1) + at(gd, e - 1) + at(gd, e + 1);
          put(q, e, clampSample<T>(ge + ((sum - gs) >> 2)));
        }
      }
    }
  }

  // Lanes of the green and colour passes: 16 bits hold every sum and
  // difference of 8-bit samples, 16-bit samples work in 32 bits.
  using Lane = std::conditional_t<sizeof(T) == 1, std::int16_t, std::int32_t>;
  using DL = hn::ScalableTag<Lane>;
  using VL = hn::Vec<DL>;
  using DT = hn::Rebind<T, DL>;
  static constexpr std::int64_t kLanes = static_cast<std::int64_t>(HWY_LANES(Lane));

  // Lanes whose column (element e + lane) is a green site of row r.
  hn::Mask<DL> greenLanes(std::int64_t r, std::int64_t e) const {
    const DL d;
    const Lane parity = colourAt(r, colOf(e)) == kG ? 0 : 1;
    return hn::Eq(hn::And(hn::Iota(d, 0), hn::Set(d, 1)), hn::Set(d, parity));
  }
  static VL loadT(const T* p) { return hn::PromoteTo(DL(), hn::LoadU(DT(), p)); }
  static void storeT(VL v, T* p) { hn::StoreU(hn::DemoteTo(DT(), v), DT(), p); }
  static VL clampLanes(VL v) {
    return hn::Min(hn::Max(v, hn::Zero(DL())), hn::Set(DL(), static_cast<Lane>(clampSample<T>(1 << 30))));
  }
  static VL greenOf(VL c, VL a, VL b, VL d, VL e) {
    const VL t = hn::Add(hn::ShiftRight<1>(hn::Add(b, d)), hn::ShiftRight<2>(hn::Sub(hn::Sub(hn::Add(c, c), a), e)));
    return hn::Min(hn::Max(t, hn::Min(b, d)), hn::Max(b, d));
  }

  // Vector part of the green pass over elements from .. to - 1, whose
  // columns and their neighbours two away read directly (rows mirrored in
  // the border strips); returns the first element left to single ones.
  std::int64_t greenLanes(std::int64_t r, std::int64_t from, std::int64_t to, T* gv, T* gh, T* pv, T* ph) const {
    const auto row = [&](std::int64_t rr) {
      if constexpr (Src::kMirror) rr = reflectIndex(rr, src_.maxY);
      return reinterpret_cast<const T*>(src_.base + rr * src_.step) + colOf(0);
    };
    const T *s0 = row(r), *u1 = row(r - 1), *d1 = row(r + 1), *u2 = row(r - 2), *d2 = row(r + 2);
    // Whole vectors keep the parity of the first column.
    const auto green = greenLanes(r, from);
    std::int64_t e = from;
    for (; e + kLanes <= to; e += kLanes) {
      const VL s = loadT(s0 + e);
      const VL h = greenOf(s, loadT(s0 + e - 2), loadT(s0 + e - 1), loadT(s0 + e + 1), loadT(s0 + e + 2));
      const VL v = greenOf(s, loadT(u2 + e), loadT(u1 + e), loadT(d1 + e), loadT(d2 + e));
      storeT(s, pv + e);
      storeT(s, ph + e);
      storeT(hn::IfThenElse(green, s, h), gh + e);
      storeT(hn::IfThenElse(green, s, v), gv + e);
    }
    return e;
  }

  // Vector part of one candidate's colour completion from element 1;
  // returns the first element left to the scalar loop. A green site's
  // own-colour neighbours are never green sites, so the own colour of
  // earlier chunks, copied back, changes nothing a later one reads.
  std::int64_t colourLanes(std::int64_t r, const T* g, const T* gu, const T* gd, T* p, T* q, const T* u,
                           const T* d) const {
    constexpr std::int64_t kOwnRun = 256;
    T own[kOwnRun];
    // Locals: stores of 8-bit samples may alias the members.
    const auto green = greenLanes(r, 1);
    const std::int64_t end = w_ + 5;
    std::int64_t e = 1;
    while (e + kLanes <= end) {
      const std::int64_t e0 = e;
      for (; e + kLanes <= end && e + kLanes <= e0 + kOwnRun; e += kLanes) {
        const VL ge = loadT(g + e), gl = loadT(g + e - 1), gr = loadT(g + e + 1);
        const VL pe = loadT(p + e), pl = loadT(p + e - 1), pr = loadT(p + e + 1);
        const VL ue = loadT(u + e), de = loadT(d + e), gue = loadT(gu + e), gde = loadT(gd + e);
        const VL pg = clampLanes(hn::Add(ge, hn::ShiftRight<1>(hn::Add(hn::Sub(pl, gl), hn::Sub(pr, gr)))));
        const VL qg = clampLanes(hn::Add(ge, hn::ShiftRight<1>(hn::Add(hn::Sub(ue, gue), hn::Sub(de, gde)))));
        const VL sum = hn::Add(hn::Add(loadT(u + e - 1), loadT(u + e + 1)), hn::Add(loadT(d + e - 1), loadT(d + e + 1)));
        const VL gs =
            hn::Add(hn::Add(loadT(gu + e - 1), loadT(gu + e + 1)), hn::Add(loadT(gd + e - 1), loadT(gd + e + 1)));
        const VL qo = clampLanes(hn::Add(ge, hn::ShiftRight<2>(hn::Sub(sum, gs))));
        storeT(hn::IfThenElse(green, pg, pe), own + (e - e0));
        storeT(hn::IfThenElse(green, qg, qo), q + e);
      }
      std::memcpy(p + e0, own, static_cast<std::size_t>(e - e0) * sizeof(T));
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

  // Colour-space values of a run of elements of one candidate row. 8-bit
  // samples give Y within 0 .. 219 and Cb, Cr within -112 .. 112: 16-bit
  // values, Cb and Cr interleaved so that one multiply-add of pairs gives a
  // chroma distance. 16-bit samples keep 32-bit planes.
  static constexpr bool kNarrow = sizeof(T) == 1;
  using Ycc = std::conditional_t<kNarrow, std::int16_t, std::int32_t>;
  static constexpr std::int64_t kSpan = 128;
  // One vector of slack behind the run for the padded last vector.
  static constexpr std::int64_t kRun = kSpan + static_cast<std::int64_t>(HWY_LANES(Ycc));
  struct YccRun {
    alignas(64) Ycc y[kRun];
    alignas(64) Ycc cb[kNarrow ? 2 * kRun : kRun];  // Cb, Cr pairs when narrow
    alignas(64) Ycc cr[kNarrow ? 1 : kRun];
  };

  // Lanes of Ycc: the sums are exact in 32 bits; for 8-bit samples the Y
  // sum, below 2^16, wraps a signed 16-bit lane and is shifted as unsigned,
  // and the Cb and Cr sums stay within -28560 .. 28688.
  template <class D>
  static void convertLanes(D d, const Planes& p, std::int64_t e, YccRun& out, std::int64_t k) {
    using V = hn::Vec<D>;
    const hn::Rebind<T, D> dt;
    const hn::RebindToUnsigned<D> du;
    const V r = hn::PromoteTo(d, hn::LoadU(dt, p.r + e));
    const V g = hn::PromoteTo(d, hn::LoadU(dt, p.g + e));
    const V b = hn::PromoteTo(d, hn::LoadU(dt, p.b + e));
    const V half = hn::Set(d, 128);
    const auto c = [&](Ycc v) { return opaque(hn::Set(d, v)); };
    const V y = hn::BitCast(d, hn::ShiftRight<8>(hn::BitCast(
        du, hn::Add(hn::Add(hn::Mul(c(66), r), hn::Mul(c(129), g)), hn::Add(hn::Mul(c(25), b), half)))));
    const V cb = hn::ShiftRight<8>(hn::Add(hn::Sub(hn::Sub(hn::Mul(c(112), b), hn::Mul(c(38), r)), hn::Mul(c(74), g)), half));
    const V cr = hn::ShiftRight<8>(hn::Add(hn::Sub(hn::Sub(hn::Mul(c(112), r), hn::Mul(c(94), g)), hn::Mul(c(18), b)), half));
    hn::StoreU(y, d, out.y + k);
    if constexpr (kNarrow) {
      hn::StoreInterleaved2(cb, cr, d, out.cb + 2 * k);
    } else {
      hn::StoreU(cb, d, out.cb + k);
      hn::StoreU(cr, d, out.cr + k);
    }
  }

  // Count difference (H minus V) of row r, elements j = 0 .. w + 1 for
  // columns x - 1 + j (centre element j + 2), a run of columns at a time:
  // the three rows of both candidates are converted once over the run and
  // its two neighbour columns, then every centre compares with the values
  // of its neighbours.
  void homogeneity(std::int64_t r) {
    Diff* out = rows_.homogeneity(r);
    Planes pl[3][2];
    for (int dr = 0; dr < 3; ++dr)
      for (int cand = 0; cand < 2; ++cand) pl[dr][cand] = planes(r - 1 + dr, cand);
    const std::int64_t n = w_ + 2;
    const hn::ScalableTag<Ycc> dc;
    constexpr std::int64_t kConv = static_cast<std::int64_t>(HWY_LANES(Ycc));
    const std::int64_t convLanes = static_cast<std::int64_t>(hn::Lanes(dc));
    const hn::ScalableTag<std::int32_t> dv;
    const hn::Rebind<Diff, decltype(dv)> dd;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dv));
    YccRun ycc[3][2];
    for (std::int64_t j0 = 0; j0 < n; j0 += kSpan - 2) {
      const std::int64_t len = n - j0 < kSpan - 2 ? n - j0 : kSpan - 2;
      // Elements j0 + 1 .. j0 + len + 2 at run index 0 .. len + 1, then one
      // vector of the elements left over padded with zeros (also when none
      // are), so that the last vector of centres below reads values.
      for (int dr = 0; dr < 3; ++dr)
        for (int cand = 0; cand < 2; ++cand) {
          const Planes& p = pl[dr][cand];
          std::int64_t k = 0;
          for (; k + convLanes <= len + 2; k += convLanes) convertLanes(dc, p, j0 + 1 + k, ycc[dr][cand], k);
          T tr[kConv] = {}, tg[kConv] = {}, tb[kConv] = {};
          const std::size_t rest = static_cast<std::size_t>(len + 2 - k) * sizeof(T);
          std::memcpy(tr, p.r + j0 + 1 + k, rest);
          std::memcpy(tg, p.g + j0 + 1 + k, rest);
          std::memcpy(tb, p.b + j0 + 1 + k, rest);
          convertLanes(dc, Planes{tr, tg, tb}, 0, ycc[dr][cand], k);
        }
      std::int64_t j = 0;
      for (; j + lanes <= len; j += lanes) hn::StoreU(homogeneityLanes(dv, ycc, j + 1), dd, out + j0 + j);
      if (j < len) {
        Diff last[HWY_LANES(std::int32_t)];
        hn::StoreU(homogeneityLanes(dv, ycc, j + 1), dd, last);
        std::memcpy(out + j0 + j, last, static_cast<std::size_t>(len - j) * sizeof(Diff));
      }
    }
  }

  // Centres at run index k. Distances: |dY| and dCb^2 + dCr^2. From 16-bit
  // samples the chroma distance is an unsigned 32-bit value (two squares of
  // differences within 57344) and compares unsigned, through the offset
  // form; from 8-bit samples both stay below 2^17.
  template <class D>
  static hn::Vec<hn::Rebind<Diff, D>> homogeneityLanes(D d, const YccRun (&ycc)[3][2], std::int64_t k) {
    using V = hn::Vec<D>;
    const auto lumaAt = [&](const YccRun& run, std::int64_t i) {
      if constexpr (kNarrow)
        return hn::PromoteTo(d, hn::LoadU(hn::Rebind<Ycc, D>(), run.y + i));
      else
        return hn::LoadU(d, run.y + i);
    };
    const auto dY = [&](const YccRun& a, const YccRun& b, std::int64_t i) {
      return hn::Abs(hn::Sub(lumaAt(a, k), lumaAt(b, i)));
    };
    const auto dC = [&](const YccRun& a, const YccRun& b, std::int64_t i) {
      if constexpr (kNarrow) {
        const hn::Repartition<Ycc, D> dp;
        const auto diff = hn::Sub(hn::LoadU(dp, a.cb + 2 * k), hn::LoadU(dp, b.cb + 2 * i));
        V odd = hn::Zero(d);
        const V even = hn::ReorderWidenMulAccumulate(d, diff, diff, hn::Zero(d), odd);
        return hn::RearrangeToOddPlusEven(even, odd);
      } else {
        // Offset by 2^31, so that signed order is the unsigned order.
        const hn::RebindToUnsigned<D> du;
        const auto db = hn::BitCast(du, hn::Sub(hn::LoadU(d, a.cb + k), hn::LoadU(d, b.cb + i)));
        const auto dr = hn::BitCast(du, hn::Sub(hn::LoadU(d, a.cr + k), hn::LoadU(d, b.cr + i)));
        return hn::BitCast(d, hn::Xor(hn::Add(hn::Mul(db, db), hn::Mul(dr, dr)), hn::Set(du, 0x80000000u)));
      }
    };
    V ys[2][4], cs[2][4];
    for (int cand = 0; cand < 2; ++cand) {
      const YccRun& c = ycc[1][cand];
      const YccRun* nb[4] = {&c, &c, &ycc[0][cand], &ycc[2][cand]};
      const std::int64_t at[4] = {k - 1, k + 1, k, k};
      for (int i = 0; i < 4; ++i) ys[cand][i] = dY(c, *nb[i], at[i]), cs[cand][i] = dC(c, *nb[i], at[i]);
    }
    const auto epsY = hn::Min(hn::Max(ys[1][0], ys[1][1]), hn::Max(ys[0][2], ys[0][3]));
    const auto epsC = hn::Min(hn::Max(cs[1][0], cs[1][1]), hn::Max(cs[0][2], cs[0][3]));
    // count_h - count_v is the number of V neighbours beyond either bound
    // less that of H ones; a true mask lane is -1.
    V diff = hn::Zero(d);
    for (int i = 0; i < 4; ++i) {
      const auto h = hn::Or(hn::Gt(ys[1][i], epsY), hn::Gt(cs[1][i], epsC));
      const auto v = hn::Or(hn::Gt(ys[0][i], epsY), hn::Gt(cs[0][i], epsC));
      diff = hn::Add(diff, hn::VecFromMask(d, h));
      diff = hn::Sub(diff, hn::VecFromMask(d, v));
    }
    return hn::DemoteTo(hn::Rebind<Diff, D>(), diff);
  }

  // Direction choice and output of a chunk of the row at a time: the 3x3
  // sums in vectors of 16-bit lanes (they lie within -36 .. 36) give bit
  // masks of the non-zero and the negative sums; the left-to-right choice
  // is then a word-wide scan (below), and the chosen candidate's samples
  // are selected per lane and interleaved.
  //
  // The scan: V at a pixel when the last non-zero sum at or left of it is
  // negative (H when there is none). With X the negative sums and M the
  // zero ones, each X bit must spread up through the run of M bits above
  // it: adding X << 1 (and the carry-in, the choice left of the word) to M
  // carries through exactly those runs, so the bits that change, within M,
  // are the spread.
  void output(std::int64_t r, std::uint8_t* dst) const {
    const Diff* hu = rows_.homogeneity(r - 1);
    const Diff* hc = rows_.homogeneity(r);
    const Diff* hd = rows_.homogeneity(r + 1);
    const Planes pl[2] = {planes(r, 0), planes(r, 1)};
    constexpr std::int64_t kChunk = 256;
    std::uint64_t carry = 0;
    for (std::int64_t k0 = 0; k0 < w_; k0 += kChunk) {
      const std::int64_t len = w_ - k0 < kChunk ? w_ - k0 : kChunk;
      std::uint64_t nonZero[kChunk / 64] = {}, negative[kChunk / 64] = {};
      std::uint8_t vertical[kChunk / 8];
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
        return t;
      };
      const hn::ScalableTag<std::int16_t> d16;
      const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(d16));
      std::int64_t i = 0;
      // The bits of a vector are read back at the width they were stored
      // (a wider load over several narrow stores would not be forwarded).
      const auto bitsOf = [&](auto mask) {
        std::uint8_t bytes[8];
        hn::StoreMaskBits(d16, mask, bytes);
        std::uint32_t b = 0;
        std::memcpy(&b, bytes, HWY_LANES(std::int16_t) / 8);
        return std::uint64_t{b};
      };
      for (; i + n <= len; i += n) {
        const auto t = sum3(d16, k0 + i);
        nonZero[i / 64] |= bitsOf(hn::Ne(t, hn::Zero(d16))) << (i % 64);
        negative[i / 64] |= bitsOf(hn::Lt(t, hn::Zero(d16))) << (i % 64);
      }
      for (; i < len; ++i) {
        const std::int32_t t = hn::GetLane(sum3(hn::CappedTag<std::int16_t, 1>(), k0 + i));
        nonZero[i / 64] |= std::uint64_t{t != 0} << (i % 64);
        negative[i / 64] |= std::uint64_t{t < 0} << (i % 64);
      }
      // Pixels past len are zero sums: the last word's top bit is the
      // choice at the chunk's last pixel.
      for (std::int64_t w = 0; 64 * w < len; ++w) {
        const std::uint64_t nz = nonZero[w], neg = negative[w];
        const std::uint64_t x = nz & neg, m = ~nz;
        const std::uint64_t v = x | (((((x << 1) | carry) + m) ^ m) & m);
        std::memcpy(vertical + 8 * w, &v, 8);
        carry = v >> 63;
      }
      const hn::ScalableTag<T> dt;
      const std::int64_t m = static_cast<std::int64_t>(hn::Lanes(dt));
      i = 0;
      for (; i + m <= len; i += m) {
        const std::int64_t e = k0 + i + 3;
        const auto v = hn::LoadMaskBits(dt, vertical + i / 8);
        hn::StoreInterleaved3(hn::IfThenElse(v, hn::LoadU(dt, pl[0].r + e), hn::LoadU(dt, pl[1].r + e)),
                              hn::IfThenElse(v, hn::LoadU(dt, pl[0].g + e), hn::LoadU(dt, pl[1].g + e)),
                              hn::IfThenElse(v, hn::LoadU(dt, pl[0].b + e), hn::LoadU(dt, pl[1].b + e)), dt,
                              reinterpret_cast<T*>(dst + 3 * sizeof(T) * (k0 + i)));
      }
      for (; i < len; ++i) {
        const Planes& p = pl[(vertical[i / 8] >> (i % 8)) & 1 ? 0 : 1];
        const std::int64_t e = k0 + i + 3;
        std::uint8_t* px = dst + 3 * sizeof(T) * (k0 + i);
        ovk::store<T>(px, static_cast<T>(at(p.r, e)));
        ovk::store<T>(px + sizeof(T), static_cast<T>(at(p.g, e)));
        ovk::store<T>(px + 2 * sizeof(T), static_cast<T>(at(p.b, e)));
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
