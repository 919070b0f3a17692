// Chamfer distance transforms into float: every pixel gets the weighted
// length of the shortest chain of mask steps from a zero pixel of the 8-bit
// source (0 for zero pixels, the largest finite float where no chain
// exists). The destination is the only working store; every candidate is
// one single-precision addition of a neighbour's value and a step weight.
//
// The forward rows of the two-pass forms evaluate four pixels at a time:
// the left chain of pixel j of a group is L + (j + 1) a from the value L
// before the group, and a table indexed by the group's zero pixels gives
// the chains that start inside the group. This fixes the rounding of the
// left chain, so every row form here follows the same grouping.
#ifndef OVK_VISION_DISTANCE_CHAMFER32F_H
#define OVK_VISION_DISTANCE_CHAMFER32F_H

#include <cmath>
#include <cstdint>
#include <limits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::distance {

constexpr float kFar = std::numeric_limits<float>::max();

inline float fmin2(float a, float b) { return b < a ? b : a; }

// Destination and source of one call; at() is the value store (at any byte
// address).
struct Plane {
  const std::uint8_t* src;
  std::int64_t srcStep;
  std::uint8_t* dst;
  std::int64_t dstStep;
  std::int64_t w, h;
  ovk::Unaligned<float> at(std::int64_t x, std::int64_t y) const { return {dst + y * dstStep + 4 * x}; }
  bool zero(std::int64_t x, std::int64_t y) const { return src[y * srcStep + x] == 0; }
  bool inside(std::int64_t x, std::int64_t y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// Chains that start at a zero pixel of a group of four: entry j of row m
// is (j - k) a for the last zero k <= j of the mask m, F if none.
struct GroupTable {
  float row[16][4];
  float chain[4];  // a, a + a, 3a, 4a
  explicit GroupTable(float a) {
    const float mult[4] = {0.0f, a, a + a, a * 3.0f};
    for (int m = 0; m < 16; ++m)
      for (int j = 0; j < 4; ++j) {
        int k = j;
        while (k >= 0 && !(m >> k & 1)) --k;
        row[m][j] = k < 0 ? kFar : mult[j - k];
      }
    chain[0] = a, chain[1] = a + a, chain[2] = a * 3.0f, chain[3] = a * 4.0f;
  }
};

// Pixels x .. x+3 of row y: above(x) gives the candidates from the rows
// above for one pixel.
template <class Above>
inline void forwardGroup(const Plane& p, const GroupTable& t, std::int64_t x, std::int64_t y, const Above& above) {
  const float left = p.at(x - 1, y);
  int mask = 0;
  for (int j = 0; j < 4; ++j) mask |= p.zero(x + j, y) ? 1 << j : 0;
  float v[4];
  for (int j = 0; j < 4; ++j) v[j] = fmin2(fmin2(left + t.chain[j], above(x + j)), t.row[mask][j]);
  for (int j = 0; j < 4; ++j) p.at(x + j, y) = v[j];
}

// 3x3 transform, weights a (orthogonal), b (diagonal).
inline void chamfer3x3(const Plane& p, float a, float b) {
  const std::int64_t W = p.w, H = p.h;
  auto& D = p;
  D.at(0, 0) = D.zero(0, 0) ? 0.0f : kFar;
  if (W == 1) {
    for (std::int64_t y = 1; y < H; ++y) D.at(0, y) = D.zero(0, y) ? 0.0f : fmin2(D.at(0, y - 1) + a, kFar);
    for (std::int64_t y = H - 2; y >= 0; --y) D.at(0, y) = fmin2(D.at(0, y), D.at(0, y + 1) + a);
    return;
  }
  const GroupTable table(a);
  const auto set = [&](std::int64_t x, std::int64_t y, float v) { D.at(x, y) = D.zero(x, y) ? 0.0f : v; };
  if (b >= a + a) {
    // Orthogonal steps only: a diagonal never shortens a chain.
    for (std::int64_t x = 1; x < W; ++x) set(x, 0, fmin2(D.at(x - 1, 0) + a, kFar));
    for (std::int64_t y = 1; y < H; ++y) {
      set(0, y, D.at(0, y - 1) + a);
      const auto one = [&](std::int64_t x) { set(x, y, fmin2(D.at(x - 1, y), D.at(x, y - 1)) + a); };
      std::int64_t x = 1;
      for (; x < 4 && x < W; ++x) one(x);
      for (; x + 4 <= W; x += 4) forwardGroup(D, table, x, y, [&](std::int64_t c) { return D.at(c, y - 1) + a; });
      for (; x < W; ++x) one(x);
    }
    for (std::int64_t x = W - 2; x >= 0; --x) D.at(x, H - 1) = fmin2(D.at(x, H - 1), D.at(x + 1, H - 1) + a);
    for (std::int64_t y = H - 2; y >= 0; --y) {
      D.at(W - 1, y) = fmin2(D.at(W - 1, y), D.at(W - 1, y + 1) + a);
      for (std::int64_t x = W - 2; x >= 0; --x)
        D.at(x, y) = fmin2(D.at(x, y), fmin2(D.at(x + 1, y), D.at(x, y + 1)) + a);
    }
    return;
  }
  // General weights. With b below a a chain along the last row may zigzag
  // through the row above, which the last row's own pass takes as 2b.
  const bool lastRowRule = a > b && H >= 2;
  const float twoStep = lastRowRule ? b + b : a + a;
  for (std::int64_t x = 1; x < W; ++x) set(x, 0, D.at(x - 1, 0) + a);
  const auto inner = [&](std::int64_t x, std::int64_t y) {
    return fmin2(fmin2(D.at(x - 1, y - 1) + b, D.at(x, y - 1) + a), D.at(x + 1, y - 1) + b);
  };
  const auto first = [&](std::int64_t y) { return fmin2(D.at(0, y - 1) + a, D.at(1, y - 1) + b); };
  const auto last = [&](std::int64_t y) {
    return fmin2(fmin2(D.at(W - 2, y) + a, D.at(W - 2, y - 1) + b), D.at(W - 1, y - 1) + a);
  };
  const std::int64_t kernelRows = lastRowRule ? H - 1 : H;
  for (std::int64_t y = 1; y < kernelRows; ++y) {
    set(0, y, first(y));
    const auto one = [&](std::int64_t x) { set(x, y, fmin2(D.at(x - 1, y) + a, inner(x, y))); };
    std::int64_t x = 1;
    for (; x < 4 && x < W - 1; ++x) one(x);
    for (; x + 4 <= W - 1; x += 4) forwardGroup(D, table, x, y, [&](std::int64_t c) { return inner(c, y); });
    for (; x < W - 1; ++x) one(x);
    set(W - 1, y, last(y));
  }
  if (H >= 2) {
    const std::int64_t y = H - 1;
    for (std::int64_t x = 0; x < W; ++x) {
      float v = x == 0 ? first(y) : x == W - 1 ? last(y) : fmin2(D.at(x - 1, y) + a, inner(x, y));
      if (x >= 2) v = fmin2(v, D.at(x - 2, y) + twoStep);
      set(x, y, fmin2(v, kFar));
    }
  }
  const float t = lastRowRule ? b : a;
  const auto lower = [&](std::int64_t x, std::int64_t y, float v) {
    auto d = D.at(x, y);
    if (d > t) d = fmin2(d, v);
  };
  for (std::int64_t x = W - 2; x >= 0; --x) {
    float v = D.at(x + 1, H - 1) + a;
    if (lastRowRule && x <= W - 3) v = fmin2(v, D.at(x + 2, H - 1) + twoStep);
    lower(x, H - 1, v);
  }
  for (std::int64_t y = H - 2; y >= 0; --y) {
    lower(W - 1, y, fmin2(D.at(W - 1, y + 1) + a, D.at(W - 2, y + 1) + b));
    for (std::int64_t x = W - 2; x >= 1; --x)
      lower(
          x, y,
          fmin2(fmin2(D.at(x + 1, y) + a, D.at(x + 1, y + 1) + b), fmin2(D.at(x, y + 1) + a, D.at(x - 1, y + 1) + b)));
    lower(0, y, fmin2(fmin2(D.at(1, y) + a, D.at(1, y + 1) + b), D.at(0, y + 1) + a));
  }
}

// 5x5 steps: offsets of one half of the neighbourhood with their classes.
enum StepClass { kOrth, kDiag, kKnight, kStraight2, kDiag2 };
struct Step {
  int dx, dy;
  StepClass cls;
};
// The forward half in raster order of visit; the backward half is its
// point mirror.
constexpr Step kForwardHalf[12] = {{-2, 0, kStraight2}, {-1, 0, kOrth},      {-2, -1, kKnight}, {-1, -1, kDiag},
                                   {0, -1, kOrth},      {1, -1, kDiag},      {2, -1, kKnight},  {-2, -2, kDiag2},
                                   {-1, -2, kKnight},   {0, -2, kStraight2}, {1, -2, kKnight},  {2, -2, kDiag2}};

// Relaxation of one pixel over the half (sign +1 forward, -1 backward)
// with per-class weights, neighbours inside the image; weightOf may
// override a step's weight.
template <class WeightOf>
inline float relax(const Plane& p, std::int64_t x, std::int64_t y, int sign, const WeightOf& weightOf, float v) {
  for (const Step& s : kForwardHalf) {
    const std::int64_t qx = x + sign * s.dx, qy = y + sign * s.dy;
    if (p.inside(qx, qy)) v = fmin2(v, p.at(qx, qy) + weightOf(s, qx, qy));
  }
  return v;
}

// The four pairs of an image corner and its diagonal neighbour, which no
// chain of two knight steps inside the image joins.
struct CornerPairs {
  std::int64_t W, H;
  bool operator()(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const {
    const auto is = [&](std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) {
      return (x0 == ax && y0 == ay && x1 == bx && y1 == by) || (x0 == bx && y0 == by && x1 == ax && y1 == ay);
    };
    return is(0, 0, 1, 1) || is(W - 1, 0, W - 2, 1) || is(0, H - 1, 1, H - 2) || is(W - 1, H - 1, W - 2, H - 2);
  }
};

// Irregular 5x5 weights, bottom band: the neighbours of a pixel in the two
// columns before it (and before it in its own column), in the order of
// visit of the left-to-right half of a sweep; the other half mirrors them.
struct BandOffset {
  int dx, dy;
  StepClass cls;
};
constexpr BandOffset kBandFirst[12] = {
    {0, -1, kOrth}, {0, -2, kStraight2}, {-1, 0, kOrth},    {-1, -2, kKnight}, {-1, 2, kKnight}, {-1, -1, kDiag},
    {-1, 1, kDiag}, {-2, 0, kStraight2}, {-2, -1, kKnight}, {-2, 1, kKnight},  {-2, -2, kDiag2}, {-2, 2, kDiag2}};

// A diagonal band step costs b1 (not d) between a corner pair and from the
// row above, except into column 1 from column 0 in the left-to-right half.
inline bool bandDiagIsB1(const CornerPairs& corner, std::int64_t x, std::int64_t y, std::int64_t qx, std::int64_t qy,
                         int sign) {
  if (corner(x, y, qx, qy)) return true;
  return qy < y && !(sign > 0 && x == 1);
}

inline bool convertSources(const Plane& p) {
  for (std::int64_t y = 0; y < p.h; ++y)
    for (std::int64_t x = 0; x < p.w; ++x) p.at(x, y) = p.zero(x, y) ? 0.0f : kFar;
  return true;
}

// Images narrower or lower than four pixels.
inline void chamfer5x5Small(const Plane& p, float a, float b1, float c, bool irregular) {
  convertSources(p);
  const float w[5] = {a, b1, c, a + a, b1 + b1};
  const auto weight = [&](const Step& s, std::int64_t, std::int64_t) { return w[s.cls]; };
  // One sweep: forward (sign 1) or backward (-1); rows or, for narrow
  // images, columns. Returns whether a value fell.
  const auto sweep = [&](int sign, bool columns) {
    bool changed = false;
    const std::int64_t outer = columns ? p.w : p.h, innerN = columns ? p.h : p.w;
    for (std::int64_t i = 0; i < outer; ++i)
      for (std::int64_t j = 0; j < innerN; ++j) {
        const std::int64_t o = sign > 0 ? i : outer - 1 - i, k = sign > 0 ? j : innerN - 1 - j;
        const std::int64_t x = columns ? o : k, y = columns ? k : o;
        auto d = p.at(x, y);
        if (d == 0.0f && p.zero(x, y)) continue;
        const float v = relax(p, x, y, sign, weight, d);
        if (v < d) d = v, changed = true;
      }
    return changed;
  };
  if (!irregular) {
    sweep(1, false);
    sweep(-1, false);
    return;
  }
  // Pairs of sweeps until none lowers a value: the shortest chains, in
  // whatever order the sweeps visit (along columns for narrow images).
  const bool columns = p.w < 4;
  for (bool more = true; more;) {
    const bool f = sweep(1, columns);
    const bool g = sweep(-1, columns);
    more = f || g;
  }
}

// 5x5 regular weights (b1 = min(2a, b)) on images of at least 4 x 4.
inline void chamfer5x5Regular(const Plane& D, float a, float b1, float c) {
  const std::int64_t W = D.w, H = D.h;
  const GroupTable table(a);
  const auto set = [&](std::int64_t x, std::int64_t y, float v) { D.at(x, y) = D.zero(x, y) ? 0.0f : v; };
  const auto cand = [&](std::int64_t x, std::int64_t y, int dx, int dy, float w, float v) {
    return D.inside(x + dx, y + dy) ? fmin2(v, D.at(x + dx, y + dy) + w) : v;
  };
  D.at(0, 0) = D.zero(0, 0) ? 0.0f : kFar;
  for (std::int64_t x = 1; x < W; ++x) set(x, 0, fmin2(D.at(x - 1, 0) + a, kFar));
  // Row 1, capped, the forward half inside the image.
  for (std::int64_t x = 0; x < W; ++x) {
    float v = kFar;
    v = cand(x, 1, -1, 0, a, v), v = cand(x, 1, -1, -1, b1, v), v = cand(x, 1, 0, -1, a, v);
    v = cand(x, 1, 1, -1, b1, v), v = cand(x, 1, -2, -1, c, v), v = cand(x, 1, 2, -1, c, v);
    set(x, 1, v);
  }
  const auto aboveAll = [&](std::int64_t x, std::int64_t y, float v) {
    v = cand(x, y, -1, -1, b1, v), v = cand(x, y, 0, -1, a, v), v = cand(x, y, 1, -1, b1, v);
    v = cand(x, y, -2, -1, c, v), v = cand(x, y, 2, -1, c, v), v = cand(x, y, -1, -2, c, v);
    return cand(x, y, 1, -2, c, v);
  };
  for (std::int64_t y = 2; y < H; ++y) {
    const auto one = [&](std::int64_t x) { set(x, y, aboveAll(x, y, cand(x, y, -1, 0, a, kFar))); };
    if (W == 4) {
      for (std::int64_t x = 0; x < W; ++x) one(x);
      continue;
    }
    std::int64_t x = 0;
    for (; x < 4; ++x) one(x);
    // Inner pixels have every neighbour of the half inside the image.
    for (; x + 4 <= W - 2; x += 4)
      forwardGroup(D, table, x, y, [&](std::int64_t q) {
        return fmin2(fmin2(fmin2(D.at(q - 1, y - 1) + b1, D.at(q, y - 1) + a),
                           fmin2(D.at(q + 1, y - 1) + b1, D.at(q - 2, y - 1) + c)),
                     fmin2(fmin2(D.at(q + 2, y - 1) + c, D.at(q - 1, y - 2) + c), D.at(q + 1, y - 2) + c));
      });
    for (; x < W; ++x) one(x);
  }
  const auto lower = [&](std::int64_t x, std::int64_t y, float v) {
    auto d = D.at(x, y);
    if (d > a) d = fmin2(d, v);
  };
  for (std::int64_t x = W - 2; x >= 0; --x) lower(x, H - 1, D.at(x + 1, H - 1) + a);
  for (std::int64_t y = H - 2; y >= 0; --y) {
    const auto edge = [&](std::int64_t x) {
      float v = kFar;
      v = cand(x, y, 1, 0, a, v), v = cand(x, y, 1, 1, b1, v), v = cand(x, y, 0, 1, a, v), v = cand(x, y, -1, 1, b1, v);
      v = cand(x, y, 2, 1, c, v), v = cand(x, y, -2, 1, c, v);
      if (y <= H - 3) v = cand(x, y, 1, 2, c, v), v = cand(x, y, -1, 2, c, v);
      lower(x, y, v);
    };
    std::int64_t x = W - 1;
    for (; x >= W - 2; --x) edge(x);
    if (y <= H - 3) {
      // Inner pixels: every neighbour of the half inside the image.
      const auto r0 = [&](std::int64_t i) { return D.at(i, y); };
      const auto r1 = [&](std::int64_t i) -> float { return D.at(i, y + 1); };
      const auto r2 = [&](std::int64_t i) -> float { return D.at(i, y + 2); };
      for (; x >= 2; --x) {
        if (r0(x) <= a) continue;
        const float v = fmin2(fmin2(fmin2(r0(x + 1) + a, r1(x + 1) + b1), fmin2(r1(x) + a, r1(x - 1) + b1)),
                              fmin2(fmin2(r1(x + 2) + c, r1(x - 2) + c), fmin2(r2(x + 1) + c, r2(x - 1) + c)));
        r0(x) = fmin2(r0(x), v);
      }
    }
    for (; x >= 0; --x) edge(x);
  }
}

// 5x5 irregular weights on images of at least 4 x 4: derived weights, one
// forward pass, the last four rows relaxed until settled, then a backward
// pass over the rows above them. A diagonal step at an image corner, which
// no pair of knight steps can replace inside the image, keeps b1.
inline void chamfer5x5Irregular(const Plane& D, float a, float b1, float c) {
  const std::int64_t W = D.w, H = D.h;
  const float o = fmin2(a, c * 3.0f), d = fmin2(b1, c * 2.0f);
  const float e2 = fmin2(fmin2(o + o, d + d), c * 2.0f), e3 = fmin2(o + c, d + d);
  const float w[5] = {o, d, c, e2, e3};
  const CornerPairs cornerPair{W, H};
  // Forward pass, every pixel alone, capped.
  for (std::int64_t y = 0; y < H; ++y)
    for (std::int64_t x = 0; x < W; ++x) {
      if (D.zero(x, y)) {
        D.at(x, y) = 0.0f;
        continue;
      }
      D.at(x, y) = relax(
          D, x, y, 1,
          [&](const Step& s, std::int64_t qx, std::int64_t qy) {
            return s.cls == kDiag && cornerPair(x, y, qx, qy) ? b1 : w[s.cls];
          },
          kFar);
    }
  // Bottom band: rows H-4 .. H-1, pairs of column sweeps until settled.
  const std::int64_t top = H - 4;
  const auto band = [&](std::int64_t qy) { return qy >= top && qy < H; };
  const auto bandPixel = [&](std::int64_t x, std::int64_t y, int sign) {
    auto v = D.at(x, y);
    float best = v;
    for (const BandOffset& f : kBandFirst) {
      const std::int64_t qx = x + sign * f.dx, qy = y + sign * f.dy;
      if (qx < 0 || qx >= W || !band(qy)) continue;
      const float wt = f.cls == kDiag ? (bandDiagIsB1(cornerPair, x, y, qx, qy, sign) ? b1 : d) : w[f.cls];
      best = fmin2(best, D.at(qx, qy) + wt);
    }
    const bool lowered = best < v;
    v = best;
    return lowered;
  };
  for (bool more = true; more;) {
    more = false;
    for (std::int64_t x = 0; x < W; ++x)
      for (std::int64_t y = top; y < H; ++y) more |= bandPixel(x, y, 1);
    for (std::int64_t x = W - 1; x >= 0; --x)
      for (std::int64_t y = H - 1; y >= top; --y) more |= bandPixel(x, y, -1);
  }
  // Backward pass over the rows above the band (rows 1 and 0 always).
  const float t = fmin2(fmin2(a, d), c);
  const std::int64_t start = H - 5 > 1 ? H - 5 : 1;
  for (std::int64_t y = start; y >= 0; --y)
    for (std::int64_t x = W - 1; x >= 0; --x) {
      auto v = D.at(x, y);
      if (v <= t) continue;
      v = relax(
          D, x, y, -1,
          [&](const Step& s, std::int64_t qx, std::int64_t qy) {
            return s.cls == kDiag && y == 0 && qy == 1 && ((x == 0 && qx == 1) || (x == W - 1 && qx == W - 2))
                       ? b1
                       : w[s.cls];
          },
          v);
    }
}

inline void chamfer5x5(const Plane& p, float a, float b, float c) {
  const float b1 = fmin2(a + a, b);
  const float s = a + b1;
  if (static_cast<double>(c - s) > -1e-7 * (s < 0 ? -double(s) : double(s))) {
    chamfer3x3(p, a, b);
    return;
  }
  const auto absd = [](double v) { return v < 0 ? -v : v; };
  const bool irregular = static_cast<double>(a - b1) > -1e-7 * absd(b1) ||
                         static_cast<double>(a + a - c) > -1e-7 * absd(c) ||
                         std::fma(1.5, static_cast<double>(b1), -static_cast<double>(c)) > -1e-7 * absd(c);
  if (p.w < 4 || p.h < 4)
    chamfer5x5Small(p, a, b1, c, irregular);
  else if (irregular)
    chamfer5x5Irregular(p, a, b1, c);
  else
    chamfer5x5Regular(p, a, b1, c);
}

}  // namespace ovk::vision::distance

#endif  // OVK_VISION_DISTANCE_CHAMFER32F_H
