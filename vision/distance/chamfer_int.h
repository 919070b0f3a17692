// Chamfer distance transforms into 8-bit and 16-bit images: every pixel
// gets the weighted length of the shortest chain of mask steps from a zero
// pixel of the 8-bit source as the two raster passes find it, capped at the
// far value of the type (255, 65535). Candidates are exact: weights enter
// the row passes clamped to far + 1, which no sum can undercut, so every
// sum fits 32 bits and a capped minimum is the capped exact minimum.
//
// A forward row is first the minimum of its candidates from the rows
// above (one vectorisable loop per mask offset, the destination row as the
// accumulator), then a left-to-right scan min(v(x), v(x - 1) + a); a
// backward row is the same with the rows below and a right-to-left scan.
// Minima are associative, so this is the pixel-by-pixel pass regrouped.
//
// Source and destination may be the same 8-bit image: a pixel is read as
// a source only before its row is written.
#ifndef OVK_VISION_DISTANCE_CHAMFER_INT_H
#define OVK_VISION_DISTANCE_CHAMFER_INT_H

#include <cstdint>

#include <hwy/highway.h>

#include "signal/frame/unaligned.h"
#include "vision/distance/chamfer32f.h"

namespace ovk::vision::distance {

template <class T>
struct IntPlane {
  static constexpr std::uint32_t kFar = T(~T(0));
  const std::uint8_t* src;
  std::int64_t srcStep;
  std::uint8_t* dst;
  std::int64_t dstStep;
  std::int64_t w, h;
  std::uint8_t* row(std::int64_t y) const { return dst + y * dstStep; }
  std::uint32_t get(std::int64_t x, std::int64_t y) const { return load<T>(row(y) + x * sizeof(T)); }
  void set(std::int64_t x, std::int64_t y, std::uint32_t v) const { store<T>(row(y) + x * sizeof(T), T(v)); }
  bool zero(std::int64_t x, std::int64_t y) const { return src[y * srcStep + x] == 0; }
  bool inside(std::int64_t x, std::int64_t y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// Weight as it enters a 32-bit sum with a value of at most far.
template <class T>
constexpr std::uint32_t clampWeight(std::int64_t wt) {
  return wt > std::int64_t{IntPlane<T>::kFar} ? IntPlane<T>::kFar + 1 : std::uint32_t(wt);
}

namespace hn = hwy::HWY_NAMESPACE;

// The vector forms work on 128-bit vectors of T with saturating sums:
// min(far, v + w) for v <= far is the saturated sum with w clamped to far.
template <class T>
using Tag128 = hn::Full128<T>;

// Lane k of v in every lane.
template <int k, class T>
HWY_INLINE hn::Vec128<T> lane(Tag128<T> tag, hn::Vec128<T> v) {
  if constexpr (sizeof(T) == 1)
    return hn::TableLookupBytes(v, hn::Set(tag, T(k)));
  else
    return hn::Broadcast<k>(v);
}

// min(v, v shifted by k lanes + wk): towards higher lanes (up) or lower
// ones; the lanes shifted in are far.
template <int k, bool kUp, class T>
HWY_INLINE hn::Vec128<T> shiftMin(Tag128<T> tag, hn::Vec128<T> v, hn::Vec128<T> full, hn::Vec128<T> wk) {
  const auto moved = kUp ? hn::ShiftLeftLanes<k>(tag, v) : hn::ShiftRightLanes<k>(tag, v);
  const auto in = hn::Not(kUp ? hn::ShiftLeftLanes<k>(tag, full) : hn::ShiftRightLanes<k>(tag, full));
  return hn::Min(v, hn::SaturatedAdd(hn::Or(moved, in), wk));
}

// d(x) = min(d(x), r(x + dx) + wt) for the x whose neighbour is in the row.
template <class T>
inline void minTerm(std::uint8_t* d, const std::uint8_t* r, std::int64_t w, int dx, std::uint32_t wt) {
  const std::int64_t x0 = dx < 0 ? -dx : 0, x1 = dx > 0 ? w - dx : w;
  const Tag128<T> tag;
  constexpr std::int64_t N = 16 / sizeof(T);
  const auto wv = hn::Set(tag, T(wt < IntPlane<T>::kFar ? wt : IntPlane<T>::kFar));
  std::int64_t x = x0;
  for (; x + N <= x1; x += N) {
    T* dp = reinterpret_cast<T*>(d + x * sizeof(T));
    const T* rp = reinterpret_cast<const T*>(r + (x + dx) * sizeof(T));
    hn::StoreU(hn::Min(hn::LoadU(tag, dp), hn::SaturatedAdd(hn::LoadU(tag, rp), wv)), tag, dp);
  }
  for (; x < x1; ++x) {
    const std::uint32_t c = std::uint32_t(load<T>(r + (x + dx) * sizeof(T))) + wt;
    const std::uint32_t v = load<T>(d + x * sizeof(T));
    store<T>(d + x * sizeof(T), T(c < v ? c : v));
  }
}

// Forward row start: 0 at sources, far elsewhere (read before the row is
// written, so in-place calls see the source).
template <class T>
inline void seedRow(const IntPlane<T>& p, std::int64_t y) {
  const std::uint8_t* s = p.src + y * p.srcStep;
  std::uint8_t* d = p.row(y);
  for (std::int64_t x = 0; x < p.w; ++x) store<T>(d + x * sizeof(T), s[x] == 0 ? T(0) : T(IntPlane<T>::kFar));
}

// Left-to-right scan along the row with step a, v(x) = min(v(x),
// v(x - 1) + a); right to left with sign < 0. Blocks of N lanes take the
// min-plus prefix in log2(N) shifted steps (lane i against lane i - k at
// k a), then the chain from the block before (its last value plus
// (i + 1) a); the rest of the row goes pixel by pixel.
template <class T>
inline void scanRow(std::uint8_t* d, std::int64_t w, std::uint32_t a, int sign) {
  if (w < 2) return;
  constexpr std::uint32_t F = IntPlane<T>::kFar;
  const Tag128<T> tag;
  constexpr int N = 16 / int(sizeof(T));
  const std::uint32_t ac = a < F ? a : F;
  const auto sat = [&](std::uint64_t v) { return T(v < F ? v : F); };
  // Steps of 1, 2, 4 ... lanes with their weights and the far fill of the
  // lanes shifted in; the ramp from the block before.
  T rampUp[N], rampDown[N];
  for (int i = 0; i < N; ++i) {
    rampUp[i] = sat(std::uint64_t(i + 1) * ac);
    rampDown[i] = sat(std::uint64_t(N - i) * ac);
  }
  const auto full = hn::Set(tag, T(F));
  const auto w1 = hn::Set(tag, sat(ac)), w2 = hn::Set(tag, sat(2ull * ac)), w4 = hn::Set(tag, sat(4ull * ac));
  const auto w8 = hn::Set(tag, sat(8ull * ac));
  const auto up = hn::LoadU(tag, rampUp), down = hn::LoadU(tag, rampDown);
  const std::int64_t blocks = w / N;
  if (sign > 0) {
    const auto step = [&](auto v) {
      v = shiftMin<1, true>(tag, v, full, w1);
      v = shiftMin<2, true>(tag, v, full, w2);
      v = shiftMin<4, true>(tag, v, full, w4);
      if constexpr (N == 16) v = shiftMin<8, true>(tag, v, full, w8);
      return v;
    };
    auto carry = full;
    for (std::int64_t b = 0; b < blocks; ++b) {
      T* p = reinterpret_cast<T*>(d + b * N * sizeof(T));
      const auto v = hn::Min(step(hn::LoadU(tag, p)), hn::SaturatedAdd(carry, up));
      hn::StoreU(v, tag, p);
      carry = lane<N - 1>(tag, v);
    }
    std::int64_t x = blocks * N;
    if (x == 0) x = 1;
    std::uint32_t prev = load<T>(d + (x - 1) * sizeof(T));
    for (; x < w; ++x) {
      std::uint32_t v = load<T>(d + x * sizeof(T));
      if (prev + a < v) v = prev + a, store<T>(d + x * sizeof(T), T(v));
      prev = v;
    }
  } else {
    const auto step = [&](auto v) {
      v = shiftMin<1, false>(tag, v, full, w1);
      v = shiftMin<2, false>(tag, v, full, w2);
      v = shiftMin<4, false>(tag, v, full, w4);
      if constexpr (N == 16) v = shiftMin<8, false>(tag, v, full, w8);
      return v;
    };
    auto carry = full;
    for (std::int64_t b = 1; b <= blocks; ++b) {
      T* p = reinterpret_cast<T*>(d + (w - b * N) * sizeof(T));
      const auto v = hn::Min(step(hn::LoadU(tag, p)), hn::SaturatedAdd(carry, down));
      hn::StoreU(v, tag, p);
      carry = lane<0>(tag, v);
    }
    std::int64_t x = w - 1 - blocks * N;
    if (x == w - 1) x = w - 2;
    std::uint32_t prev = load<T>(d + (x + 1) * sizeof(T));
    for (; x >= 0; --x) {
      std::uint32_t v = load<T>(d + x * sizeof(T));
      if (prev + a < v) v = prev + a, store<T>(d + x * sizeof(T), T(v));
      prev = v;
    }
  }
}

template <class T>
inline void scanRow2(std::uint8_t* d, std::int64_t w, std::uint32_t a, std::uint32_t b2, int sign) {
  for (std::int64_t i = 1; i < w; ++i) {
    const std::int64_t x = sign > 0 ? i : w - 1 - i;
    std::uint32_t v = load<T>(d + x * sizeof(T));
    const std::uint32_t l = std::uint32_t(load<T>(d + (x - sign) * sizeof(T))) + a;
    v = l < v ? l : v;
    if (i >= 2) {
      const std::uint32_t l2 = std::uint32_t(load<T>(d + (x - 2 * sign) * sizeof(T))) + b2;
      v = l2 < v ? l2 : v;
    }
    store<T>(d + x * sizeof(T), T(v));
  }
}

// One offset of a half mask whose neighbour lies in another row.
struct RowTerm {
  int dx, dy;
  std::uint32_t wt;
};

// Forward (sign 1) and backward (-1) passes with the row terms of one half
// mask (dy < 0, mirrored for the backward pass) and the along-row step a.
template <class T, int N>
inline void forwardRow(const IntPlane<T>& p, std::int64_t y, const RowTerm (&t)[N], std::uint32_t a) {
  seedRow(p, y);
  for (const RowTerm& r : t)
    if (y + r.dy >= 0) minTerm<T>(p.row(y), p.row(y + r.dy), p.w, r.dx, r.wt);
  scanRow<T>(p.row(y), p.w, a, 1);
}
template <class T, int N>
inline void backwardRow(const IntPlane<T>& p, std::int64_t y, const RowTerm (&t)[N], std::uint32_t a) {
  for (const RowTerm& r : t)
    if (y - r.dy < p.h) minTerm<T>(p.row(y), p.row(y - r.dy), p.w, -r.dx, r.wt);
  scanRow<T>(p.row(y), p.w, a, -1);
}

template <class T>
inline void chamfer3x3Int(const IntPlane<T>& p, std::int64_t a, std::int64_t b) {
  const std::uint32_t A = clampWeight<T>(a), B = clampWeight<T>(b), B2 = clampWeight<T>(2 * b);
  const bool lastRow = a > b && p.w >= 2 && p.h >= 2;
  const std::int64_t H = p.h;
  if (b >= 2 * a) {
    // A diagonal step never beats two orthogonal ones.
    const RowTerm t[1] = {{0, -1, A}};
    for (std::int64_t y = 0; y < H; ++y) forwardRow(p, y, t, A);
    for (std::int64_t y = H - 1; y >= 0; --y) backwardRow(p, y, t, A);
    return;
  }
  const RowTerm t[3] = {{0, -1, A}, {-1, -1, B}, {1, -1, B}};
  const std::int64_t fwdEnd = lastRow ? H - 1 : H;
  for (std::int64_t y = 0; y < fwdEnd; ++y) forwardRow(p, y, t, A);
  if (lastRow) {
    // The last row has no row below to zigzag through: a chain of two
    // diagonals through the row above is the step of two columns at 2b.
    seedRow(p, H - 1);
    for (const RowTerm& r : t) minTerm<T>(p.row(H - 1), p.row(H - 2), p.w, r.dx, r.wt);
    scanRow2<T>(p.row(H - 1), p.w, A, B2, 1);
    scanRow2<T>(p.row(H - 1), p.w, A, B2, -1);
  } else {
    scanRow<T>(p.row(H - 1), p.w, A, -1);
  }
  for (std::int64_t y = H - 2; y >= 0; --y) backwardRow(p, y, t, A);
}

// Regular 5x5 weights: a, b1 = min(b, 2a), c. Any image size: at the edges
// the half masks lose the offsets that leave the image.
template <class T>
inline void chamfer5x5RegularInt(const IntPlane<T>& p, std::int64_t a, std::int64_t b1, std::int64_t c) {
  const std::uint32_t A = clampWeight<T>(a), B = clampWeight<T>(b1), C = clampWeight<T>(c);
  const RowTerm t[7] = {{0, -1, A}, {-1, -1, B}, {1, -1, B}, {-2, -1, C}, {2, -1, C}, {-1, -2, C}, {1, -2, C}};
  for (std::int64_t y = 0; y < p.h; ++y) forwardRow(p, y, t, A);
  scanRow<T>(p.row(p.h - 1), p.w, A, -1);
  for (std::int64_t y = p.h - 2; y >= 0; --y) backwardRow(p, y, t, A);
}

// Minimum over the 5x5 half (sign 1 forward, -1 backward) of neighbour +
// weight, exact in 64 bits.
template <class T, class WeightOf>
inline std::int64_t relaxInt(const IntPlane<T>& p, std::int64_t x, std::int64_t y, int sign,
                             const WeightOf& weightOf, std::int64_t v) {
  for (const Step& s : kForwardHalf) {
    const std::int64_t qx = x + sign * s.dx, qy = y + sign * s.dy;
    if (!p.inside(qx, qy)) continue;
    const std::int64_t c = std::int64_t{p.get(qx, qy)} + weightOf(s, qx, qy);
    v = c < v ? c : v;
  }
  return v;
}

// Images narrower or lower than four pixels, irregular weights: pairs of
// sweeps until settled, the shortest chains of a, b1, c steps inside the
// image.
template <class T>
inline void chamfer5x5SmallInt(const IntPlane<T>& p, std::int64_t a, std::int64_t b1, std::int64_t c) {
  for (std::int64_t y = 0; y < p.h; ++y) seedRow(p, y);
  const std::int64_t w[5] = {a, b1, c, 2 * a, 2 * b1};
  const auto weight = [&](const Step& s, std::int64_t, std::int64_t) { return w[s.cls]; };
  const auto sweep = [&](int sign) {
    bool changed = false;
    for (std::int64_t i = 0; i < p.h; ++i)
      for (std::int64_t j = 0; j < p.w; ++j) {
        const std::int64_t y = sign > 0 ? i : p.h - 1 - i, x = sign > 0 ? j : p.w - 1 - j;
        const std::int64_t d = p.get(x, y);
        if (d == 0) continue;
        const std::int64_t v = relaxInt(p, x, y, sign, weight, d);
        if (v < d) p.set(x, y, std::uint32_t(v)), changed = true;
      }
    return changed;
  };
  for (bool more = true; more;) {
    const bool f = sweep(1);
    const bool g = sweep(-1);
    more = f || g;
  }
}

// Irregular 5x5 weights on images of at least 4 x 4: derived weights, one
// forward pass, the last four rows relaxed until settled, then a backward
// pass over the rows above them. A diagonal step between an image corner
// and its diagonal neighbour, which no pair of knight steps joins inside
// the image, costs b1.
template <class T>
inline void chamfer5x5IrregularInt(const IntPlane<T>& p, std::int64_t a, std::int64_t b1, std::int64_t c) {
  const auto mn = [](std::int64_t u, std::int64_t v) { return u < v ? u : v; };
  const std::int64_t W = p.w, H = p.h, F = IntPlane<T>::kFar;
  const std::int64_t o = mn(a, 3 * c), d = mn(b1, 2 * c);
  const std::int64_t e2 = mn(mn(2 * o, 2 * d), 2 * c), e3 = mn(o + c, 2 * d);
  const std::int64_t w[5] = {o, d, c, e2, e3};
  const CornerPairs cornerPair{W, H};
  for (std::int64_t y = 0; y < H; ++y)
    for (std::int64_t x = 0; x < W; ++x) {
      if (p.zero(x, y)) {
        p.set(x, y, 0);
        continue;
      }
      const std::int64_t v = relaxInt(
          p, x, y, 1,
          [&](const Step& s, std::int64_t qx, std::int64_t qy) {
            return s.cls == kDiag && cornerPair(x, y, qx, qy) ? b1 : w[s.cls];
          },
          F);
      p.set(x, y, std::uint32_t(v));
    }
  // Bottom band: rows H-4 .. H-1, column sweeps until settled; in-band
  // neighbours of the two columns before the pixel and of its own column.
  const std::int64_t top = H - 4;
  const auto bandPixel = [&](std::int64_t x, std::int64_t y, int sign) {
    const std::int64_t v = p.get(x, y);
    std::int64_t best = v;
    for (const BandOffset& f : kBandFirst) {
      const std::int64_t qx = x + sign * f.dx, qy = y + sign * f.dy;
      if (qx < 0 || qx >= W || qy < top || qy >= H) continue;
      const std::int64_t wt = f.cls == kDiag ? (bandDiagIsB1(cornerPair, x, y, qx, qy, sign) ? b1 : d) : w[f.cls];
      best = mn(best, std::int64_t{p.get(qx, qy)} + wt);
    }
    if (best >= v) return false;
    p.set(x, y, std::uint32_t(best));
    return true;
  };
  for (bool more = true; more;) {
    more = false;
    for (std::int64_t x = 0; x < W; ++x)
      for (std::int64_t y = top; y < H; ++y) more |= bandPixel(x, y, 1);
    for (std::int64_t x = W - 1; x >= 0; --x)
      for (std::int64_t y = H - 1; y >= top; --y) more |= bandPixel(x, y, -1);
  }
  const std::int64_t skip = mn(mn(a, d), c);
  for (std::int64_t y = H - 5; y >= 0; --y)
    for (std::int64_t x = W - 1; x >= 0; --x) {
      const std::int64_t v = p.get(x, y);
      if (v <= skip) continue;
      const std::int64_t u = relaxInt(
          p, x, y, -1,
          [&](const Step& s, std::int64_t qx, std::int64_t qy) {
            return s.cls == kDiag && y == 0 && qy == 1 && ((x == 0 && qx == 1) || (x == W - 1 && qx == W - 2))
                       ? b1
                       : w[s.cls];
          },
          v);
      if (u < v) p.set(x, y, std::uint32_t(u));
    }
}

template <class T>
inline void chamfer5x5Int(const IntPlane<T>& p, std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t b1 = b < 2 * a ? b : 2 * a;
  if (c >= a + b1) {
    // Knight steps never beat an orthogonal and a diagonal one.
    chamfer3x3Int(p, a, b);
    return;
  }
  const bool irregular = b1 <= a || c <= 2 * a || 2 * c <= 3 * b1;
  if (!irregular)
    chamfer5x5RegularInt(p, a, b1, c);
  else if (p.w < 4 || p.h < 4)
    chamfer5x5SmallInt(p, a, b1, c);
  else
    chamfer5x5IrregularInt(p, a, b1, c);
}

}  // namespace ovk::vision::distance

#endif  // OVK_VISION_DISTANCE_CHAMFER_INT_H
