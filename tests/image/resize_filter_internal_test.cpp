// Integer resize filter: the state's weights against a model of the window
// and correction rules, the built-in 8-bit sets against their rule, and the
// operation bit for bit against a plain model (replicated edges, one
// rounding per pass), with the checks and their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "image/resize/filter/filter.h"
#include "ovki.h"

namespace {

using ovk::image::resize::filter::BuiltinSet;
using ovk::image::resize::filter::kBuiltinSetCount;
using ovk::image::resize::filter::kBuiltinSets;

// Held in double, so axisModel's x * kPi is multiplied in double and rounded to float once.
constexpr double kPi = 3.14159265358979323846;

// ---- model of one axis's tables ---------------------------------------

struct AxisModel {
  // The ratio in lowest terms, s source pixels to d outputs, then the half width R and the tap
  // count N = 2R + 1. A phase is an output's place within its group of d, and the vectors below
  // have one entry for each phase.
  int s = 1, d = 1, R = 3, N = 7;
  // Tap k of phase p lies on source pixel first[p] - R + k, counted from the start of the group.
  // hit is 1 when the phase samples exactly on pixel first[p].
  std::vector<int> first, hit;
  // Float weights before normalization; their sum is not 1 in general.
  std::vector<std::vector<float>> w;
  // Fixed-point weights after rounding and correction, meant to add up to 512, which the generic
  // pass divides out with its shift by 9.
  std::vector<std::vector<int>> I;
};

// Gives -1 for zero too, so callers pass only a nonzero remainder.
int sgn(int v) { return v > 0 ? 1 : -1; }

// Picks which tap in lo..hi takes the next unit t of the remainder. The comparison is strict, so
// the lowest index wins a tie, and fallback comes back only if no tap scores below 100.
int pickTap(const std::vector<float>& w, const std::vector<int>& I, int lo, int hi, int t, int fallback) {
  int best = fallback;
  float bestE = 100.0f;
  for (int k = lo; k <= hi; ++k) {
    const float c = static_cast<float>(I[k] + t);
    float e = w[k] - c;
    if (e < 0) e = -(w[k] + c);
    if (e < bestE) bestE = e, best = k;
  }
  return best;
}

// Builds the expected tables for one axis in the float arithmetic and order of operations the test
// relies on: positions, window weights, rounding to 512ths, then correction. The integer weights
// are compared exactly, so a reordered or widened expression here can move a tap across a rounding
// boundary.
AxisModel axisModel(int src, int dst, bool lanczos) {
  AxisModel m;
  const int g = std::gcd(src, dst);
  m.s = src / g;
  m.d = dst / g;
  // Enlarging keeps three source pixels on each side. Reducing widens the reach by s/d and
  // truncates: 2:1 gives R = 6 and 13 taps, 100:33 gives 9.09, so R = 9 and 19 taps.
  m.R = src <= dst ? 3 : static_cast<int>(static_cast<float>(m.s) * 3.0f / static_cast<float>(m.d));
  m.N = 2 * m.R + 1;
  // Source position of output 0 with pixel centres at whole numbers: 0.5 for 2:1, halfway between
  // pixels 0 and 1, and -0.25 for 1:2.
  const float firstPos = static_cast<float>(m.s) / static_cast<float>(2 * m.d) - 0.5f;
  float h = firstPos;
  for (int p = 0; p < m.d; ++p) {
    // The two kinds reach the same position with different float rounding: Lanczos computes each
    // phase afresh with one fused step, Hann adds the step again for every phase and so carries
    // its rounding along. Using one form for both would change the low bits of h.
    if (lanczos)
      h = std::fma(static_cast<float>(p * m.s), 1.0f / static_cast<float>(m.d), firstPos);
    else if (p > 0)
      h += static_cast<float>(m.s) / static_cast<float>(m.d);
    // The pixel at or left of the sample comes from the integer numerator, not from h, so the
    // rounding gathered in h cannot shift it. The floor matters for negative positions: 1:2 phase
    // 0 gives -1/4 and must become -1, where a plain cast would give 0.
    const int i0 = static_cast<int>(std::floor(static_cast<double>(static_cast<float>((2 * p + 1) * m.s - m.d) /
                                                                   static_cast<float>(2 * m.d))));
    std::vector<float> w(m.N);
    for (int k = 0; k < m.N; ++k) {
      // Signed distance from the sample to tap k, in source pixels. When reducing it is then
      // scaled by d/s, which stretches the window over more pixels: for 2:1, tap 6 is at -0.5 and
      // its angle is -pi/4 instead of -pi/2.
      const float x = (static_cast<float>(k - m.R) - h) + static_cast<float>(i0);
      float a = static_cast<float>(x * kPi);
      if (src > dst) a = a * (static_cast<float>(m.d) * (1.0f / static_cast<float>(m.s)));
      // Both formulas divide by a, so the centre takes the limit value 1 directly.
      if (std::fabs(a) < 1e-7) {
        w[k] = 1.0f;
        continue;
      }
      const float b = a * 0.33333334f;
      w[k] = lanczos ? static_cast<float>(std::sin(double{a}) * std::sin(double{b}) / (double{a} * double{b}))
                     : static_cast<float>(std::sin(double{a}) * 0.5 * (std::cos(double{b}) + 1.0) / a);
    }
    float e = h - static_cast<float>(i0);
    if (e < 0) e = -(h + static_cast<float>(i0));
    const bool hit = static_cast<double>(e) <= 1e-7;
    // Between two pixels only 2R taps are used, R on each side, and the leftmost one is dropped
    // before the sum so that normalization does not count it.
    if (!hit) w[0] = 0.0f;
    float sum = 0;
    for (float v : w) sum += v;
    const float q = 1.0f / sum;
    std::vector<int> I(m.N);
    int S = 0;
    for (int k = 0; k < m.N; ++k) {
      const float a = (w[k] * 512.0f) * q;
      // Rounds the magnitude half up and then puts the sign back, so equal weights on both sides
      // of the centre round alike and the symmetry tests below can compare integers.
      const int mag = static_cast<int>(std::fabs(double{a}) + 0.5);
      I[k] = a < 0 ? -mag : mag;
      S += I[k];
    }
    // Rounding each tap on its own can miss 512; D is what is still to be handed out, negative
    // when the taps add up to too much.
    int D = 512 - S;
    const int R = m.R, N = m.N;
    if (D != 0 && hit) {
      bool sym = true;
      for (int k = 0; k < R; ++k) sym &= I[k] == I[N - 1 - k];
      if (sym) {
        // On a pixel the mirror of k is N - 1 - k and the centre tap R has no partner. It absorbs
        // an odd unit, which leaves an even rest that goes out in equal pairs.
        if (D % 2) I[R] += sgn(D), D -= sgn(D);
        while (D) {
          const int t = sgn(D), k = pickTap(w, I, 0, R - 1, t, 0);
          I[k] += t, I[N - 1 - k] += t, D -= 2 * t;
        }
      }
    } else if (D != 0) {
      bool sym = true;
      for (int k = 1; k <= R; ++k) sym &= I[k] == I[N - k];
      // Here tap 0 is zero and the mirror of k is N - k. For Lanczos 2:1 each side rounds to 229,
      // 69, -34, -17, 8, 2, which makes 514 and D = -2; one step lowers both 229s to 228. A
      // symmetric set always has an even sum, so an odd D cannot occur with sym true.
      if (sym && D % 2 == 0) {
        while (D) {
          const int t = sgn(D), k = pickTap(w, I, 1, R, t, 1);
          I[k] += t, I[N - k] += t, D -= 2 * t;
        }
      } else if (!sym) {
        while (D) {
          const int t = sgn(D);
          I[pickTap(w, I, 1, N - 1, t, 0)] += t;
          D -= t;
        }
      }
    }
    m.first.push_back(i0);
    m.hit.push_back(hit);
    m.w.push_back(w);
    m.I.push_back(I);
  }
  return m;
}

// ---- model of the built-in sets ---------------------------------------

struct SetModel {
  int R, T;
  std::vector<int> first;
  std::vector<std::vector<int>> q;
};

// The rule for the built-in sets: the same windows as axisModel but computed in double, scaled to
// 256 instead of 512, and corrected in a single step. A set and the state's table for the same
// ratio therefore need not be multiples of each other.
SetModel setModel(int ps, int pd, bool lanczos) {
  SetModel m;
  const bool red = pd <= ps;
  m.R = red ? 3 * ps / pd : 3;
  m.T = 2 * m.R + 1;
  for (int p = 0; p < pd; ++p) {
    const double c = (p + 0.5) * ps / pd - 0.5;
    const int ip = static_cast<int>(std::floor(static_cast<double>((2 * p + 1) * ps - pd) / (2.0 * pd)));
    std::vector<double> w(m.T);
    for (int k = 0; k < m.T; ++k) {
      double x = kPi * (ip - m.R + k - c);
      if (red) x = x * pd / ps;
      w[k] = std::fabs(x) < 1e-7 ? 1.0
             : lanczos           ? std::sin(x) * std::sin(x / 3) / (x * x / 3)
                                 : std::sin(x) * (1 + std::cos(x / 3)) / (2 * x);
    }
    if (std::fabs(c - ip) > 1e-7) w[0] = 0;
    double sw = 0;
    for (double v : w) sw += v;
    std::vector<int> q(m.T);
    int sum = 0;
    for (int k = 0; k < m.T; ++k) {
      const int mag = static_cast<int>(std::floor(256 * std::fabs(w[k]) / sw + 0.5));
      q[k] = w[k] < 0 ? -mag : mag;
      sum += q[k];
    }
    const int dd = 256 - sum;
    if (dd != 0) {
      // Narrows to the run between the first and last nonzero taps, since zeros at one end only
      // would hide the symmetry. The taps cannot all be zero here, so both scans stop.
      int a = 0, b = m.T - 1;
      while (q[a] == 0) ++a;
      while (q[b] == 0) --b;
      bool sym = true;
      for (int k = a; k <= b; ++k) sym &= q[k] == q[a + b - k];
      const int n = b - a + 1;
      if (sym && dd % 2 == 0) {
        // The two middle taps of an even run, or the neighbours of the centre in an odd one.
        // Lanczos 6:5 phase 2 rounds to 3, -29, 153 on each side, 254 in all; the run is 1 to 6,
        // so taps 3 and 4 get one each and become 154. An asymmetric or odd case gives everything
        // to the largest tap: 1:2 phase 0 adds up to 257 and its 229 becomes 228.
        const int i = a + n / 2 - 1, j = n % 2 ? a + n / 2 + 1 : a + n / 2;
        q[i] += dd / 2, q[j] += dd / 2;
      } else {
        *std::max_element(q.begin(), q.end()) += dd;
      }
    }
    m.first.push_back(ip);
    m.q.push_back(q);
  }
  return m;
}

// Takes the ratio in lowest terms. Null means there is no set for it, and pass then uses the
// state's own weights for the whole line.
const BuiltinSet* findSet(int ps, int pd) {
  for (const BuiltinSet& b : kBuiltinSets)
    if (b.srcPeriod == ps && b.phases == pd) return &b;
  return nullptr;
}

// ---- the state, read through the library's record ----------------------

// The block ends at a guard page: the Init's tables and every use of the
// work area must stay inside the size the query gave.
struct State {
  std::unique_ptr<ovktest::GuardedBytes> mem;
  ResizeFilterState* p = nullptr;
  // A byte copy of the record's head, used to read its fields when p is misaligned. The table
  // pointers in it still point into mem, so they are valid only while mem lives.
  ResizeFilterState copy{};
};

// Queries the size, allocates and initializes. It returns void because ASSERT_EQ needs that, and a
// failed one leaves only this helper, not the calling test. A nonzero offset shifts the state's
// start while its end stays at the guard page, since the block grows by the same amount.
void makeState(State& st, ImageSize src, ImageSize dst, int kind, std::size_t offset = 0) {
  int size = 0;
  ASSERT_EQ(ovkiResizeFilterGetSize_8u_C1R(src, dst, kind, &size), StatusOk);
  st.mem = std::make_unique<ovktest::GuardedBytes>(static_cast<std::size_t>(size) + offset);
  // Fills the block with a nonzero pattern, so an Init that relied on zeroed memory would show up
  // in the tables.
  std::memset(st.mem->data(), 0xA5, st.mem->size());
  st.p = reinterpret_cast<ResizeFilterState*>(st.mem->data() + offset);
  ASSERT_EQ(ovkiResizeFilterInit_8u_C1R(st.p, src, dst, kind), StatusOk);
  std::memcpy(&st.copy, st.p, sizeof st.copy);
}

std::vector<int> intWeights(const ResizeFilterAxis& a, int p) {
  return std::vector<int>(a.weights32s[p], a.weights32s[p] + a.tapCount);
}

TEST(ResizeFilterInit, LanczosHalvingWeights) {
  State st;
  makeState(st, {2, 10}, {1, 10}, ResizeFilterLanczos);
  const ResizeFilterAxis& x = st.copy.axisX;
  EXPECT_EQ(st.copy.stateId, 0x4B617379u);
  EXPECT_EQ(x.halfTaps, 6);
  EXPECT_EQ(x.tapCount, 13);
  EXPECT_EQ(x.dstReduced, 1);
  EXPECT_EQ(x.phaseIndex[0], 0);
  EXPECT_EQ(x.exactHit[0], 0);
  EXPECT_EQ(intWeights(x, 0), (std::vector<int>{0, 2, 8, -17, -34, 69, 228, 228, 69, -34, -17, 8, 2}));
  // The unchanged axis: R 3, one phase that copies its pixel.
  EXPECT_EQ(st.copy.axisY.tapCount, 7);
  EXPECT_EQ(intWeights(st.copy.axisY, 0), (std::vector<int>{0, 0, 0, 512, 0, 0, 0}));
}

TEST(ResizeFilterInit, TablesMatchModel) {
  struct Case {
    int src, dst;
  };
  const Case cases[] = {{2, 1}, {1, 2}, {1, 7},  {3, 8},   {6, 5},   {5, 6},  {7, 1},   {12, 11},
                        {6, 13}, {9, 4}, {16, 9}, {17, 40}, {100, 33}, {33, 100}, {640, 480}, {1000, 999}};
  for (int kind : {ResizeFilterHann, ResizeFilterLanczos}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.src << "->" << c.dst << " kind " << kind);
      State st;
      // The offset of 3 gives the state an odd distance from the block's start; the tables and
      // work area must still come out 16-byte aligned without outgrowing the queried size.
      makeState(st, {c.src, 3}, {c.dst, 3}, kind, 3);
      const ResizeFilterAxis& a = st.copy.axisX;
      const AxisModel m = axisModel(c.src, c.dst, kind == ResizeFilterLanczos);
      ASSERT_EQ(a.dstReduced, m.d);
      ASSERT_EQ(a.halfTaps, m.R);
      // Everything inside the block the size query gave, 16-byte aligned.
      const std::uint8_t* end = st.mem->data() + st.mem->size();
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(st.copy.workArea) % 16, 0u);
      EXPECT_LE(st.copy.workArea, end);
      for (int p = 0; p < m.d; ++p) {
        ASSERT_EQ(a.phaseIndex[p], m.first[p]) << p;
        ASSERT_EQ(a.exactHit[p], m.hit[p]) << p;
        ASSERT_EQ(intWeights(a, p), m.I[p]) << p;
        int sum = 0;
        for (int v : m.I[p]) sum += v;
        EXPECT_EQ(sum, 512) << p;
        for (int k = 0; k < m.N; ++k) ASSERT_NEAR(a.weights32f[p][k], m.w[p][k], 2e-7f) << p << " " << k;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.weights32s[p]) % 16, 0u);
        // Each weight row has to end before the work area starts, or filtering would overwrite the
        // weights it is using.
        EXPECT_LE(reinterpret_cast<const std::uint8_t*>(a.weights32s[p] + a.tapCount), st.copy.workArea);
      }
    }
  }
}

TEST(ResizeFilterInit, EnlargingIsSevenTaps) {
  for (int dst : {2, 3, 7, 100}) {
    State st;
    makeState(st, {1, 5}, {dst, 5 * dst}, ResizeFilterHann);
    EXPECT_EQ(st.copy.axisX.halfTaps, 3);
    EXPECT_EQ(st.copy.axisX.tapCount, 7);
    EXPECT_EQ(st.copy.axisY.tapCount, 7);
    EXPECT_EQ(st.copy.stateId, 0x4B617378u);
  }
  // Phase 3 of 1:7 sits on the source pixel.
  State st;
  makeState(st, {1, 1}, {7, 1}, ResizeFilterLanczos);
  EXPECT_EQ(intWeights(st.copy.axisX, 3), (std::vector<int>{0, 0, 0, 512, 0, 0, 0}));
}

TEST(ResizeFilterSets, MatchTheirRule) {
  ASSERT_EQ(kBuiltinSetCount, 34);
  for (const BuiltinSet& b : kBuiltinSets) {
    for (bool lz : {true, false}) {
      SCOPED_TRACE(testing::Message() << b.srcPeriod << ":" << b.phases << (lz ? " L" : " H"));
      const SetModel m = setModel(b.srcPeriod, b.phases, lz);
      ASSERT_EQ(b.radius, m.R);
      // Taps are stored in groups of eight with zero padding: 2:1 has 13 taps and takes two
      // groups, 16 values, so phase p starts at p * 8 * slots.
      ASSERT_EQ(b.slots, (m.T + 7) / 8);
      // A block must cover whole periods. Otherwise the generic weights that take over after the
      // last block would start in the middle of a phase cycle.
      EXPECT_EQ(b.block % b.phases, 0);
      // The state's tables use the same taps.
      const AxisModel am = axisModel(b.srcPeriod, b.phases, lz);
      EXPECT_EQ(am.R, m.R);
      const std::int16_t* c = lz ? b.lanczos : b.hann;
      for (int p = 0; p < b.phases; ++p) {
        EXPECT_EQ(b.firstTap[p], m.first[p]);
        EXPECT_EQ(am.first[p], m.first[p]);
        int sum = 0;
        for (int k = 0; k < 8 * b.slots; ++k) {
          const int v = c[p * 8 * b.slots + k];
          EXPECT_EQ(v, k < m.T ? m.q[p][k] : 0) << p << " " << k;
          sum += v;
        }
        EXPECT_EQ(sum, 256);
      }
    }
  }
  const BuiltinSet* h = findSet(2, 1);
  ASSERT_NE(h, nullptr);
  // Starting at index 1 skips the unused leftmost tap, which is zero for a sample between pixels.
  EXPECT_EQ(std::vector<int>(h->lanczos + 1, h->lanczos + 13),
            (std::vector<int>{1, 4, -9, -17, 35, 114, 114, 35, -17, -9, 4, 1}));
  const BuiltinSet* e = findSet(1, 2);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::vector<int>(e->lanczos + 1, e->lanczos + 7), (std::vector<int>{2, -17, 69, 228, -34, 8}));
  EXPECT_EQ(std::vector<int>(e->hann + 8 + 1, e->hann + 8 + 6), (std::vector<int>{4, -29, 227, 66, -12}));
  const BuiltinSet* f = findSet(6, 5);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::vector<int>(f->lanczos + 16 + 1, f->lanczos + 16 + 7), (std::vector<int>{3, -29, 154, 154, -29, 3}));
  EXPECT_EQ(findSet(1, 3)->lanczos[8 + 3], 256);
  EXPECT_EQ(findSet(6, 7), nullptr);
  EXPECT_EQ(findSet(7, 1), nullptr);
}

// ---- the operation against a plain model --------------------------------

std::uint8_t clamp8(int v) { return static_cast<std::uint8_t>(std::min(255, std::max(0, v))); }

// One pass along an axis of n source pixels: out[o] from in(j) with j
// clamped to the source.
template <class In>
std::vector<std::uint8_t> pass(const ResizeFilterAxis& a, int outLen, int n, In in, bool builtins, bool lanczos) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(outLen));
  const BuiltinSet* b = builtins ? findSet(a.srcReduced, a.dstReduced) : nullptr;
  // Built-in sets serve only whole blocks, and the outputs left at the end use the state's
  // weights. With no set, fixedEnd is 0 and the unfilled sm is never read.
  const int fixedEnd = b ? outLen / b->block * b->block : 0;
  SetModel sm;
  if (b) sm = setModel(a.srcReduced, a.dstReduced, lanczos);
  for (int o = 0; o < outLen; ++o) {
    const int g = o / a.dstReduced, p = o % a.dstReduced;
    int sum = 0;
    if (o < fixedEnd) {
      for (int k = 0; k < sm.T; ++k)
        sum += sm.q[p][k] * in(std::clamp(g * a.srcReduced + sm.first[p] - sm.R + k, 0, n - 1));
      // Built-in weights add up to 256, so adding 128 and shifting by 8 rounds to nearest; the
      // generic branch does the same with 256 and 9. Negative lobes can take the sum below 0 or
      // above 255 times the scale, hence the clamp.
      out[o] = clamp8((sum + 128) >> 8);
    } else {
      for (int k = 0; k < a.tapCount; ++k)
        sum += a.weights32s[p][k] * in(std::clamp(g * a.srcReduced + a.phaseIndex[p] - a.halfTaps + k, 0, n - 1));
      out[o] = clamp8((sum + 256) >> 9);
    }
  }
  return out;
}

// Filters columns first, then rows. The order shows in the result, because the first pass already
// rounds and clamps to 8 bits. Built-in sets are switched on for the row pass only, so columns use
// the 512-scale weights even at a ratio that has a set.
std::vector<std::uint8_t> model(const State& st, const std::vector<std::uint8_t>& src, ImageSize s, ImageSize d) {
  const ResizeFilterAxis& ay = st.copy.axisY;
  const ResizeFilterAxis& ax = st.copy.axisX;
  const bool lz = st.copy.filterKind == ResizeFilterLanczos;
  auto unit = [](const ResizeFilterAxis& a) { return a.srcReduced == 1 && a.dstReduced == 1; };
  std::vector<std::uint8_t> mid = src;  // s.width x rows
  int rows = s.height;
  // A 1:1 axis is skipped, which gives the same bytes as its single weight of 512: (512v + 256) >>
  // 9 is v.
  if (!unit(ay)) {
    mid.assign(static_cast<std::size_t>(s.width) * d.height, 0);
    for (int c = 0; c < s.width; ++c) {
      auto col = pass(ay, d.height, s.height, [&](int j) { return src[std::size_t(j) * s.width + c]; }, false, lz);
      for (int r = 0; r < d.height; ++r) mid[std::size_t(r) * s.width + c] = col[r];
    }
    rows = d.height;
  }
  if (unit(ax)) return mid;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(d.width) * rows);
  for (int r = 0; r < rows; ++r) {
    auto row = pass(ax, d.width, s.width, [&](int j) { return mid[std::size_t(r) * s.width + j]; }, true, lz);
    std::copy(row.begin(), row.end(), out.begin() + std::ptrdiff_t(r) * d.width);
  }
  return out;
}

struct Sizes {
  ImageSize src, dst;
};

// Runs the operation with odd steps and addresses; returns the destination
// rows packed.
std::vector<std::uint8_t> run(const State& st, const std::vector<std::uint8_t>& src, ImageSize s, ImageSize d) {
  // Steps wider than the rows, together with a start one byte into each buffer, rule out any
  // dependence on alignment or packed rows. The 0x5A bytes left in the gaps and before the first
  // row reveal stray writes.
  const int srcStep = s.width + 3, dstStep = d.width + 5;
  std::vector<std::uint8_t> sb(std::size_t(srcStep) * s.height + 1), db(std::size_t(dstStep) * d.height + 1, 0x5A);
  for (int r = 0; r < s.height; ++r) std::memcpy(&sb[1 + std::size_t(r) * srcStep], &src[std::size_t(r) * s.width], s.width);
  EXPECT_EQ(ovkiResizeFilter_8u_C1R(sb.data() + 1, srcStep, s, db.data() + 1, dstStep, d, st.p), StatusOk);
  std::vector<std::uint8_t> out(std::size_t(d.width) * d.height);
  for (int r = 0; r < d.height; ++r) {
    std::memcpy(&out[std::size_t(r) * d.width], &db[1 + std::size_t(r) * dstStep], d.width);
    for (int c = d.width; c < dstStep; ++c)
      EXPECT_EQ(db[1 + std::size_t(r) * dstStep + c], 0x5A) << "row gap written";
  }
  EXPECT_EQ(db[0], 0x5A);
  return out;
}

TEST(ResizeFilter, MatchesModel) {
  const Sizes runs[] = {
      {{2, 2}, {1, 1}},     {{40, 12}, {20, 6}},   {{12, 40}, {6, 20}},   {{20, 9}, {40, 18}},  {{32, 16}, {18, 9}},
      {{40, 5}, {80, 5}},   {{5, 40}, {5, 80}},    {{7, 7}, {49, 7}},     {{1, 9}, {3, 27}},    {{6, 13}, {7, 13}},
      {{6, 6}, {13, 13}},   {{7, 14}, {1, 2}},     {{12, 33}, {11, 30}},  {{36, 8}, {6, 8}},    {{100, 75}, {64, 48}},
      {{64, 48}, {100, 75}}, {{30, 17}, {45, 51}}, {{16, 16}, {9, 9}},    {{2000, 3}, {1999, 2}}, {{999, 4}, {1000, 4}},
      {{160, 90}, {90, 160}}, {{33, 1}, {1, 33}},  {{1, 1}, {5, 3}},      {{17, 23}, {80, 96}}, {{320, 240}, {96, 64}},
      {{100, 4}, {20, 4}},  {{48, 3}, {18, 3}},    {{36, 2}, {12, 2}},    {{45, 20}, {20, 20}}, {{70, 3}, {40, 3}},
      {{300, 2}, {301, 2}}, {{301, 2}, {300, 2}},  {{1000, 2}, {1001, 2}}, {{200, 2}, {253, 2}},
  };
  const auto src0 = ovktest::uniform<std::uint8_t>(2000 * 100, 0, 255);
  for (int kind : {ResizeFilterHann, ResizeFilterLanczos}) {
    for (const Sizes& r : runs) {
      SCOPED_TRACE(testing::Message() << r.src.width << "x" << r.src.height << " -> " << r.dst.width << "x"
                                      << r.dst.height << " kind " << kind);
      State st;
      makeState(st, r.src, r.dst, kind, 7);
      std::vector<std::uint8_t> src(src0.begin(), src0.begin() + std::ptrdiff_t(r.src.width) * r.src.height);
      // Bands of extremes, so the negative lobes overshoot and clamp.
      for (std::size_t i = 0; i < src.size(); ++i)
        if ((i / 3) % 4 == 0) src[i] = (i / 12) % 2 ? 255 : 0;
      {
        const auto got = run(st, src, r.src, r.dst), want = model(st, src, r.src, r.dst);
        for (std::size_t i = 0; i < got.size(); ++i)
          ASSERT_EQ(int(got[i]), int(want[i])) << "pixel " << i % r.dst.width << ", " << i / r.dst.width;
      }
      // A flat image stays flat.
      std::vector<std::uint8_t> flat(src.size(), 77);
      EXPECT_EQ(run(st, flat, r.src, r.dst), std::vector<std::uint8_t>(std::size_t(r.dst.width) * r.dst.height, 77));
    }
  }
}

TEST(ResizeFilter, KindFlagOnlyActsThroughBuiltins) {
  // 2:1 with width 20: outputs 0-15 from the built-in set; 6:7 generic.
  for (const Sizes r : {Sizes{{40, 2}, {20, 2}}, Sizes{{36, 3}, {42, 3}}}) {
    std::vector<std::uint8_t> src = ovktest::uniform<std::uint8_t>(std::size_t(r.src.width) * r.src.height, 0, 255, 5);
    State h, l;
    makeState(h, r.src, r.dst, ResizeFilterHann);
    makeState(l, r.src, r.dst, ResizeFilterLanczos);
    EXPECT_EQ(run(h, src, r.src, r.dst), model(h, src, r.src, r.dst));
    EXPECT_EQ(run(l, src, r.src, r.dst), model(l, src, r.src, r.dst));
  }
  // The row pass called directly: flag 0 and 2 both take the Hann sets.
  State st;
  makeState(st, {40, 1}, {20, 1}, ResizeFilterLanczos);
  // Leaves 16 bytes on each side of the 40-pixel row for taps past its ends: at 2:1 with R = 6,
  // output 0 starts at pixel -6 and output 19 ends at pixel 44.
  std::vector<std::uint8_t> row(40 + 32), a(20), b(20), c(20);
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<std::uint8_t>((i * 37) % 251);
  ovk::image::resize::filter::ownHorResizeFilter(row.data() + 16, a.data(), 0, 0, 20, 1, &st.copy.axisX, 0);
  ovk::image::resize::filter::ownHorResizeFilter(row.data() + 16, b.data(), 0, 0, 20, 1, &st.copy.axisX, 2);
  ovk::image::resize::filter::ownHorResizeFilter(row.data() + 16, c.data(), 0, 0, 20, 1, &st.copy.axisX, 1);
  EXPECT_EQ(a, b);
  // The axis record is the same in all three calls, so the differing result can only come from the
  // flag choosing the set.
  EXPECT_NE(a, c);
}

TEST(ResizeFilter, VerticalWidthsAgree) {
  State st;
  makeState(st, {40, 30}, {40, 17}, ResizeFilterLanczos);
  const int T = st.copy.axisY.tapCount;
  // The pass is called directly, without the edge handling of the full operation, so there must be
  // real rows around the 30 source rows. 30:17 has 11 taps, and the origin is placed 12 rows down.
  const int rows = 30 + 2 * T + 4;
  std::vector<std::uint8_t> src = ovktest::uniform<std::uint8_t>(std::size_t(rows) * 40, 0, 255, 9);
  std::vector<std::uint8_t> wide(17 * 40);
  const std::uint8_t* origin = src.data() + std::size_t(T + 1) * 40;
  ovk::image::resize::filter::ownVerResizeFilter(origin, wide.data(), 40, 40, 40, 17, &st.copy);
  // Widths on both sides of 16, plus 1 and 8, must give the same columns as the 40-wide call and
  // leave everything to their right at zero.
  for (int w : {1, 8, 15, 16, 17}) {
    std::vector<std::uint8_t> narrow(17 * 40, 0);
    ovk::image::resize::filter::ownVerResizeFilter(origin, narrow.data(), 40, 40, w, 17, &st.copy);
    for (int r = 0; r < 17; ++r)
      for (int c = 0; c < 40; ++c) ASSERT_EQ(narrow[r * 40 + c], c < w ? wide[r * 40 + c] : 0) << w;
  }
  // Zero rows must write nothing, in either pass.
  std::vector<std::uint8_t> none(40, 3);
  ovk::image::resize::filter::ownVerResizeFilter(origin, none.data(), 40, 40, 40, 0, &st.copy);
  ovk::image::resize::filter::ownHorResizeFilter(origin, none.data(), 40, 40, 20, 0, &st.copy.axisX, 1);
  EXPECT_EQ(none, std::vector<std::uint8_t>(40, 3));
}

// Both are three-lobe windowed sincs sampling at (i + 1/2) src / dst - 1/2
// with clamped edges: on a smooth image they agree closely (a shifted grid
// or a wrong phase would not).
TEST(ResizeFilter, CloseToOpenCvLanczosOnSmoothImages) {
  const ImageSize s{96, 64};
  // The values stay within 38 to 218, so the cast cannot wrap and clamping plays little part in
  // the comparison.
  cv::Mat src(s.height, s.width, CV_8UC1);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      src.at<std::uint8_t>(y, x) =
          static_cast<std::uint8_t>(128 + 90 * std::sin(0.11 * x + 0.3) * std::cos(0.07 * y - 0.2));
  // A newly allocated Mat has no gaps between rows, so its bytes can be copied in one go as the
  // packed image run expects.
  std::vector<std::uint8_t> px(src.data, src.data + src.total());
  cv::setNumThreads(1);
  for (const ImageSize d : {ImageSize{150, 100}, ImageSize{48, 32}, ImageSize{71, 53}}) {
    State st;
    makeState(st, s, d, ResizeFilterLanczos);
    const auto ours = run(st, px, s, d);
    cv::Mat ref;
    cv::resize(src, ref, cv::Size(d.width, d.height), 0, 0, cv::INTER_LANCZOS4);
    int worst = 0;
    for (int i = 0; i < d.width * d.height; ++i) worst = std::max(worst, std::abs(int(ours[i]) - int(ref.data[i])));
    EXPECT_LE(worst, 3) << d.width << "x" << d.height;
  }
}

TEST(ResizeFilter, EqualSizesCopy) {
  State st;
  makeState(st, {13, 5}, {13, 5}, ResizeFilterHann);
  std::vector<std::uint8_t> src = ovktest::uniform<std::uint8_t>(13 * 5, 0, 255, 2);
  EXPECT_EQ(run(st, src, {13, 5}, {13, 5}), src);
}

TEST(ResizeFilter, Checks) {
  const ImageSize s{8, 6}, d{4, 3};
  // Starts at -1 so that the check after the failing queries can tell whether one of them wrote a
  // size.
  int size = -1;
  EXPECT_EQ(ovkiResizeFilterGetSize_8u_C1R({0, 6}, d, 0, &size), StatusBadSize);
  EXPECT_EQ(ovkiResizeFilterGetSize_8u_C1R(s, {4, -1}, 2, &size), StatusBadSize);
  EXPECT_EQ(ovkiResizeFilterGetSize_8u_C1R(s, d, 2, &size), StatusUnsupportedMode);
  // Two faults at once show the order: the kind is tested before the output pointer, just as the
  // call with height -1 and kind 2 shows sizes being tested before the kind.
  EXPECT_EQ(ovkiResizeFilterGetSize_8u_C1R(s, d, -1, nullptr), StatusUnsupportedMode);
  EXPECT_EQ(ovkiResizeFilterGetSize_8u_C1R(s, d, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiResizeFilterGetSize_8u_C1R({40000, 40000}, {40000, 40000}, 1, &size), StatusSizeBeyondIntRange);
  EXPECT_EQ(size, -1);
  int hann = 0, lanczos = 0;
  ASSERT_EQ(ovkiResizeFilterGetSize_8u_C1R(s, d, 0, &hann), StatusOk);
  ASSERT_EQ(ovkiResizeFilterGetSize_8u_C1R(s, d, 1, &lanczos), StatusOk);
  // Equal sizes let the one block below hold first the Lanczos state and later the Hann state.
  EXPECT_EQ(hann, lanczos);

  ovktest::GuardedBytes mem(static_cast<std::size_t>(hann));
  std::memset(mem.data(), 0xEE, mem.size());
  // The rejected Init calls must leave the block exactly as recorded here; a partly written state
  // would be noticed.
  mem.snapshot();
  auto* p = reinterpret_cast<ResizeFilterState*>(mem.data());
  EXPECT_EQ(ovkiResizeFilterInit_8u_C1R(nullptr, s, d, 0), StatusNullPointer);
  EXPECT_EQ(ovkiResizeFilterInit_8u_C1R(p, {8, 0}, d, 2), StatusBadSize);
  EXPECT_EQ(ovkiResizeFilterInit_8u_C1R(p, s, d, 2), StatusUnsupportedMode);
  EXPECT_TRUE(mem.unchanged());
  ASSERT_EQ(ovkiResizeFilterInit_8u_C1R(p, s, d, 1), StatusOk);
  EXPECT_TRUE(mem.canariesIntact());

  std::vector<std::uint8_t> src(8 * 6, 9);
  ovktest::GuardedBytes dst(4 * 3);
  std::memset(dst.data(), 0x11, dst.size());
  dst.snapshot();
  struct Case {
    const std::uint8_t* src;
    int srcStep;
    ImageSize ss;
    std::uint8_t* dst;
    int dstStep;
    ImageSize ds;
    const ResizeFilterState* st;
    StatusCode want;
  };
  // A resize record is not a filter state.
  std::vector<std::uint8_t> spec(4096, 0);
  ASSERT_EQ(ovkiResizeNearestInit_8u(s, d, reinterpret_cast<ResizeSpec*>(spec.data())), StatusOk);
  // Steps to the first 64-byte boundary in the buffer. The outer % 64 turns a full 64 into 0 when
  // the address is already aligned; a remainder of 16 gives 48.
  const auto* rs = reinterpret_cast<const ResizeFilterState*>(spec.data() + ((64 - reinterpret_cast<std::uintptr_t>(spec.data()) % 64) % 64));
  std::vector<std::uint8_t> bad(mem.data(), mem.data() + mem.size());
  std::uint32_t id = 0x4B61737A;
  // Copies a valid state and changes only its identifier, to one above the Lanczos value
  // 0x4B617379. The offset 144 is written out by hand, so it has to follow stateId if the record's
  // layout changes.
  std::memcpy(bad.data() + 144, &id, 4);
  const auto* badState = reinterpret_cast<const ResizeFilterState*>(bad.data());
  std::uint8_t* dp = dst.data();
  // Rows with two faults pin the order of the checks: pointers, source step, source size,
  // destination step, destination size, then the identifier. The last three rows have a valid
  // state and sizes that are positive but differ from those it was built for.
  const Case cases[] = {
      {nullptr, 8, s, dp, 4, d, p, StatusNullPointer},
      {src.data(), 8, s, nullptr, 4, d, p, StatusNullPointer},
      {src.data(), 8, s, dp, 4, d, nullptr, StatusNullPointer},
      {src.data(), 0, {0, 6}, dp, 0, d, p, StatusBadStep},
      {src.data(), 8, {0, 6}, dp, 0, d, p, StatusBadSize},
      {src.data(), 8, s, dp, 0, {0, 3}, p, StatusBadStep},
      {src.data(), 8, s, dp, 4, {4, 0}, badState, StatusBadSize},
      {src.data(), 8, s, dp, 4, d, badState, StatusSpecMismatch},
      {src.data(), 8, s, dp, 4, d, rs, StatusSpecMismatch},
      // Sizes other than the Init's would overrun the work area.
      {src.data(), 8, {8, 5}, dp, 4, d, p, StatusBadSize},
      {src.data(), 8, s, dp, 4, {3, 3}, p, StatusBadSize},
      {src.data(), 8, s, dp, 4, {4, 2}, p, StatusBadSize},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiResizeFilter_8u_C1R(c.src, c.srcStep, c.ss, c.dst, c.dstStep, c.ds, c.st), c.want);
    // A rejected call must not touch the destination, whichever check stopped it.
    EXPECT_TRUE(dst.unchanged());
  }
  EXPECT_EQ(ovkiResizeFilter_8u_C1R(src.data(), 8, s, dp, 4, d, p), StatusOk);
  EXPECT_EQ(std::vector<std::uint8_t>(dp, dp + 12), std::vector<std::uint8_t>(12, 9));
  // The Hann state passes the identifier test too.
  ASSERT_EQ(ovkiResizeFilterInit_8u_C1R(p, s, d, 0), StatusOk);
  EXPECT_EQ(ovkiResizeFilter_8u_C1R(src.data(), 8, s, dp, 4, d, p), StatusOk);
}

}  // namespace
