// Arbitrary-factor polyphase resampling against a long-double design (Kaiser
// window by the I0 series, normalised whole-sample taps) and long-double sums
// over the table, for factors below and above 1, float and 16-bit tables;
// positions and counts exact; the size rules and the checks in order.
// Bounds: float outputs 8 * 2^-24 of the sum of |terms| plus 2 eps of the
// result; 16-bit outputs within 1 of the rounded reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ld = long double;

// Sums the squares of halfX^k / k!, which is I0 of twice the argument; callers therefore pass half
// of x. halfX = 1 gives 1 + 1 + 0.25 + 0.028 + ..., about 2.28 = I0(2). The loop ends once a term
// no longer matters at long double precision.
ld besselI0(ld halfX) {
  ld sum = 1, term = 1;
  for (int k = 1; k < 500; ++k) {
    term *= (halfX / k) * (halfX / k);
    sum += term;
    if (term < 1e-24L * sum) break;
  }
  return sum;
}

// The designed half filter h[0 .. halfLen].
std::vector<ld> designRef(int halfLen, int steps, float cutoff, float alpha) {
  const ld c = 3.14159265358979323846264338327950288L / steps;
  std::vector<ld> h(halfLen + 1);
  // The sinc quotient is 0/0 at the centre, so its limit, cutoff, is set directly. The window is 1
  // there, which is why the window loop starts at 1.
  h[0] = cutoff;
  for (int i = 1; i <= halfLen; ++i) h[i] = sinl(i * c * cutoff) / (i * c);
  const ld i0a = besselI0(ld(alpha) / 2);
  for (int i = 1; i <= halfLen; ++i) {
    // x reaches 1 at the last entry, where the window falls to 1 / I0(alpha) rather than to zero.
    const ld x = ld(i) / halfLen;
    h[i] = besselI0(ld(alpha) / 2 * sqrtl(1 - x * x)) * h[i] / i0a;
  }
  // Entries a multiple of steps apart are the taps used at a whole-sample position. Those off the
  // centre count twice because half of a symmetric filter is stored, and dividing by the sum gives
  // unit gain there.
  ld s = h[0];
  for (int k = steps; k <= halfLen; k += steps) s += 2 * h[k];
  for (auto& v : h) v /= s;
  return h;
}

// v is the weighted sum and mag the sum of the absolute terms, which scales the rounding bound
// when terms cancel.
struct RefOut {
  ld v, mag;
};

// Output at t from table F (N + 1 entries), positions formed in double as the
// operation forms them.
template <class S>
RefOut refAt(const S* x, double t, double factor, const std::vector<ld>& F, int steps) {
  // F ends with a repeated entry, so an index below n can read F[i + 1] without leaving the table.
  const long long n = (long long)F.size() - 1;
  // floor, not truncation, keeps frac in [0, 1) for negative t as well.
  const double idxD = std::floor(t), frac = t - idxD;
  const long long idx = (long long)idxD;
  RefOut r{0, 0};
  auto add = [&](ld tap, ld xv) { r.v += tap * xv; r.mag += std::fabs(tap * xv); };
  if (factor < 1) {
    // Below factor 1 the filter is stretched: one input sample moves steps * factor entries
    // through the table. With 64 steps and factor 0.5 that is 32 entries, so twice as many samples
    // take part. The limit stops a little short of n.
    const double d = steps * factor, v = double(n) - 1e-5;
    for (int side = 0; side < 2; ++side) {
      double u = side == 0 ? frac * d : (1.0 - frac) * d;
      // u grows by repeated addition rather than as m * d, because the two round differently and
      // the rounding can decide whether a last tap is included.
      for (long long m = 0; u < v; u = u + d, ++m) {
        const long long i = (long long)u;
        const ld tap = F[i] + (ld(u) - i) * (F[i + 1] - F[i]);
        add(tap, side == 0 ? x[idx - m] : x[idx + 1 + m]);
      }
    }
  } else {
    for (int side = 0; side < 2; ++side) {
      // From factor 1 upwards the table is walked in whole strides of steps, so one interpolation
      // weight serves a whole side. 64 steps and frac 0.37 give p = 23.68 on the left (j = 23, f =
      // 0.68) and 40.32 on the right.
      const double p = side == 0 ? steps * frac : steps * (1.0 - frac);
      // The small addend keeps a position just below an integer from dropping to the entry before
      // it; f may then be slightly negative, which still interpolates correctly.
      const long long j = (long long)(p + 1e-5);
      const ld f = ld(p) - j;
      for (long long m = 0; j + m * steps < n; ++m) {
        const long long k = j + m * steps;
        add((1 - f) * F[k] + f * F[k + 1], side == 0 ? x[idx - m] : x[idx + 1 + m]);
      }
    }
  }
  return r;
}

struct Design {
  float width;
  int steps;
  float cutoff, alpha;
};

// The second setup has a width times steps that is odd, so its half length 17.5 is cut to 17; the
// others give 512 and 1920.
TEST(ResamplePolyphase, FloatAgainstLongDouble) {
  const Design setups[] = {{16.0f, 64, 0.95f, 9.0f}, {5.0f, 7, 1.0f, 1.0f}, {24.0f, 160, 0.8f, 12.0f}};
  for (const auto& s : setups) {
    int size = 0;
    ASSERT_EQ(ovksResamplePolyphaseGetSize_32f(s.width, s.steps, &size, HintNone), StatusOk);
    // The 64 spare bytes leave room to round the start up to a multiple of 64.
    std::vector<uint8_t> mem(size + 64);
    auto* st = reinterpret_cast<ResamplePolyphaseState*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
    ASSERT_EQ(ovksResamplePolyphaseInit_32f(s.width, s.steps, s.cutoff, s.alpha, st, HintNone), StatusOk);
    // Computed in float and truncated, as the table length depends on it.
    const int halfLen = int(s.width * 0.5f * float(s.steps));
    const auto h = designRef(halfLen, s.steps, s.cutoff, s.alpha);
    std::vector<ld> F(h.begin(), h.end());
    // The repeated last entry lets interpolation past the final designed tap read a defined value.
    F.push_back(F.back());
    for (double factor : {0.3, 0.5, 1.0, 1.7, 4.0}) {
      // One side of the filter reaches halfLen / (steps * factor) samples when factor is below 1.
      // 512 entries, 64 steps and factor 0.3 give 27, plus 4 spare, so the padding holds 31
      // samples on either side.
      const int pad = int(std::ceil(halfLen / (s.steps * std::min(factor, 1.0)))) + 4;
      const int len = 200;
      const auto buf = ovktest::uniform<float>(len + 2 * pad, -1.0f, 1.0f, 3 + s.steps);
      const float* x = buf.data() + pad;
      std::vector<float> out(int(len * factor) + 8);
      double pos = 0.37;
      int count = 0;
      const float gain = 1.5f;
      ASSERT_EQ(ovksResamplePolyphase_32f(x, len, out.data(), factor, gain, &pos, &count, st), StatusOk);
      double t = 0.37;
      int k = 0;
      // The step is added repeatedly, not multiplied by k, so that t can be compared exactly with
      // the returned position after the loop.
      for (; t < double(len); t = t + 1.0 / factor, ++k) {
        ASSERT_LT(k, count);
        const RefOut r = refAt(x, t, factor, F, s.steps);
        // A stretched filter takes about 1 / factor times as many taps, so the sum is multiplied
        // by factor to keep the gain.
        const ld g = factor < 1 ? ld(factor) * gain : ld(gain);
        const ld want = r.v * g;
        const ld bound = 8 * std::ldexp(1.0L, -24) * r.mag * g + 2 * std::ldexp(1.0L, -24) * std::fabs(want);
        ASSERT_LE(std::fabs(out[k] - want), bound) << s.steps << " factor " << factor << " k " << k;
      }
      EXPECT_EQ(count, k);
      EXPECT_EQ(pos, t);
    }
  }
}

TEST(ResamplePolyphase, Int16Tables) {
  const Design s{12.0f, 32, 0.9f, 8.0f};
  const int halfLen = int(s.width * 0.5f * float(s.steps));
  const auto h = designRef(halfLen, s.steps, s.cutoff, s.alpha);
  // The peak magnitude of the design sets the scale of the integer table.
  ld m = 0;
  for (auto v : h) m = std::max(m, std::fabs(v));
  for (int hint : {HintNone, HintAccurate}) {
    int size = 0, fsize = 0;
    ASSERT_EQ(ovksResamplePolyphaseGetSize_16s(s.width, s.steps, &size, hint), StatusOk);
    ASSERT_EQ(ovksResamplePolyphaseGetSize_32f(s.width, s.steps, &fsize, hint), StatusOk);
    // With HintAccurate the 16-bit form needs as much memory as the float form; without it the
    // table is smaller.
    if (hint == HintAccurate) {
      EXPECT_EQ(size, fsize);
    } else {
      EXPECT_LT(size, fsize);
    }
    std::vector<uint8_t> mem(size + 64);
    auto* st = reinterpret_cast<ResamplePolyphaseState*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
    ASSERT_EQ(ovksResamplePolyphaseInit_16s(s.width, s.steps, s.cutoff, s.alpha, st, hint), StatusOk);
    std::vector<ld> F;
    ld scale = 1;
    if (hint == HintAccurate) {
      // Passing through float reproduces the rounding of a float table, so the reference sums use
      // the same taps.
      for (auto v : h) F.push_back(ld(float(v)));
    } else {
      // The peak becomes 16383, and scale undoes this: a table value of 16383 times m / 16383
      // gives m again. It is rounded to float before use.
      for (auto v : h) F.push_back(roundl(v * 16383 / m));
      scale = ld(float(double(m) * 6.103888176768602e-05));
    }
    F.push_back(F.back());
    for (double factor : {0.5, 1.0, 2.0}) {
      const int pad = 40, len = 100;
      const auto buf = ovktest::uniform<int16_t>(len + 2 * pad, -20000, 20000, 8);
      const int16_t* x = buf.data() + pad;
      std::vector<int16_t> out(int(len * factor) + 8);
      double pos = 2.0;
      int count = 0;
      ASSERT_EQ(ovksResamplePolyphase_16s(x, len, out.data(), factor, 1.0f, &pos, &count, st), StatusOk);
      double t = 2.0;
      int k = 0;
      // The range of len samples starts at the whole part of the position, so a start at 2.0 ends
      // at 2 + len and not at len.
      for (; t < double(2 + len); t = t + 1.0 / factor, ++k) {
        const RefOut r = refAt(x, t, factor, F, s.steps);
        ld y = r.v * scale * (factor < 1 ? ld(factor) : 1);
        y = std::max<ld>(-32768, std::min<ld>(32767, y));
        ASSERT_LE(std::fabs(out[k] - y), 1.0L) << "hint " << hint << " factor " << factor << " k " << k;
      }
      EXPECT_EQ(count, k);
      EXPECT_EQ(pos, t);
    }
  }
}

TEST(ResamplePolyphase, PositionsAndCounts) {
  int size = 0;
  ASSERT_EQ(ovksResamplePolyphaseGetSize_32f(4.0f, 8, &size, HintNone), StatusOk);
  std::vector<uint8_t> mem(size + 64);
  auto* st = reinterpret_cast<ResamplePolyphaseState*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
  ASSERT_EQ(ovksResamplePolyphaseInit_32f(4.0f, 8, 1.0f, 5.0f, st, HintNone), StatusOk);
  std::vector<float> buf(64, 1.0f), out(64);
  const float* x = buf.data() + 20;
  // The end is floor(pos) + len. From 7.25 with factor 4 and one sample, outputs fall at 7.25, 7.5
  // and 7.75 and the position stops at 8. From 3.0 with factor 0.5 there is one output and the
  // position passes the end to 5.
  struct C { double pos, factor; int len, count; double after; } cases[] = {
      {0.5, 2.0, 10, 19, 10.0}, {3.0, 0.5, 1, 1, 5.0}, {7.25, 4.0, 1, 3, 8.0}, {0.0, 1.0, 5, 5, 5.0},
  };
  for (const auto& c : cases) {
    double pos = c.pos;
    int count = -1;
    ASSERT_EQ(ovksResamplePolyphase_32f(x, c.len, out.data(), c.factor, 1.0f, &pos, &count, st), StatusOk);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(pos, c.after);
    // A constant signal passes with about unit gain (exactly at whole-sample
    // positions, where the taps sum to one).
    EXPECT_NEAR(out[0], 1.0f, c.pos == std::floor(c.pos) && c.factor >= 1 ? 1e-6 : 0.02);
  }
}

TEST(ResamplePolyphase, Checks) {
  int size = 7;
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(4.0f, 8, nullptr, HintNone), StatusNullPointer);
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(4.0f, 0, &size, HintNone), StatusBadSize);
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(0.25f, 8, &size, HintNone), StatusOk);  // exactly 2/8
  // Width times steps is 1.6 here, below the minimum of 2 that the line above just meets.
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(0.2f, 8, &size, HintNone), StatusBadArgument);
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(3e9f, 1, &size, HintNone), StatusBadArgument);
  // 16 entries of half length, the centre entry and the repeated one make 18.
  const int n = 4 * 8 / 2 + 2;
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(4.0f, 8, &size, HintNone), StatusOk);
  // 8 * 18 = 144 rounds up to 192 and 4 * 18 = 72 to 128, so with the last 64 the size is 384. The
  // 16-bit table below takes 36 bytes, rounded to 64, for 320 in total.
  EXPECT_EQ(size, ((8 * n + 63) & ~63) + ((4 * n + 63) & ~63) + 64);
  EXPECT_EQ(ovksResamplePolyphaseGetSize_16s(4.0f, 8, &size, HintFast), StatusOk);
  EXPECT_EQ(size, ((8 * n + 63) & ~63) + ((2 * n + 63) & ~63) + 64);
  ovktest::Guarded<uint8_t> mem(1024);
  auto* st = reinterpret_cast<ResamplePolyphaseState*>(mem.data());
  // Cutoff must lie in (0, 1] and alpha must be at least 1. The successful call after this loop
  // uses 1.0 for both, so these limits are included.
  struct I { float w; int s; float c, a; StatusCode want; } inits[] = {
      {4, 0, 0.5f, 2, StatusBadSize}, {0.2f, 8, 0.5f, 2, StatusBadArgument}, {4, 8, 0, 2, StatusBadArgument},
      {4, 8, 1.0001f, 2, StatusBadArgument}, {4, 8, 0.5f, 0.999f, StatusBadArgument},
  };
  for (const auto& c : inits) {
    // A refused initialisation must leave the memory as it was, hence a fresh snapshot per row.
    mem.snapshot();
    EXPECT_EQ(ovksResamplePolyphaseInit_32f(c.w, c.s, c.c, c.a, st, HintNone), c.want);
    EXPECT_EQ(ovksResamplePolyphaseInit_16s(c.w, c.s, c.c, c.a, st, HintNone), c.want);
    EXPECT_TRUE(mem.unchanged());
  }
  EXPECT_EQ(ovksResamplePolyphaseInit_32f(4, 8, 0.5f, 2, nullptr, HintNone), StatusNullPointer);
  ASSERT_EQ(ovksResamplePolyphaseInit_32f(4, 8, 1.0f, 1.0f, st, HintNone), StatusOk);
  float x[40] = {}, d[40];
  ovktest::Guarded<float> out(4);
  double pos = 20.0;
  int count = -3;
  // The first row has both a null state and a length of 0 and expects the null status, which fixes
  // the order of the checks. A factor of 0 or below counts as a bad size.
  struct O { bool ns, np, nsrc, nd, nc; double f; int len; StatusCode want; } ops[] = {
      {true, false, false, false, false, 1, 0, StatusNullPointer}, {false, true, false, false, false, 1, 1, StatusNullPointer},
      {false, false, true, false, false, 1, 1, StatusNullPointer}, {false, false, false, true, false, 1, 1, StatusNullPointer},
      {false, false, false, false, true, 1, 1, StatusNullPointer}, {false, false, false, false, false, 0, 1, StatusBadSize},
      {false, false, false, false, false, -1, 1, StatusBadSize},   {false, false, false, false, false, 1, 0, StatusBadSize},
  };
  for (const auto& o : ops) {
    out.snapshot();
    EXPECT_EQ(ovksResamplePolyphase_32f(o.nsrc ? nullptr : x + 20, o.len, o.nd ? nullptr : out.data(), o.f, 1.0f,
                                        o.np ? nullptr : &pos, o.nc ? nullptr : &count, o.ns ? nullptr : st),
              o.want);
    // Besides the output, position and count must keep their values after a failure, so a caller
    // can retry with the same variables.
    EXPECT_TRUE(out.unchanged());
    EXPECT_EQ(pos, 20.0);
    EXPECT_EQ(count, -3);
  }
  (void)d;
}

TEST(ResamplePolyphase, Int16RoundingAndNegativePositions) {
  // One whole-sample tap of 1: factor 1 at integer positions copies the
  // sample times the gain, rounded half away from zero and saturated.
  int size = 0;
  // Width 2 with one step gives a half length of 1. The centre entry is 1 and the next is sin(pi)
  // / pi, practically 0, so one tap remains.
  ASSERT_EQ(ovksResamplePolyphaseGetSize_16s(2.0f, 1, &size, HintAccurate), StatusOk);
  std::vector<uint8_t> mem(size + 64);
  auto* st = reinterpret_cast<ResamplePolyphaseState*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
  ASSERT_EQ(ovksResamplePolyphaseInit_16s(2.0f, 1, 1.0f, 1.0f, st, HintAccurate), StatusOk);
  // 10 * 0.25 = 2.5 becomes 3 and -2.5 becomes -3, while 0.49 becomes 0; a gain of 2 on 30000 goes
  // past the range and stops at 32767.
  struct C { int16_t x; float gain; int16_t want; } cases[] = {
      {10, 0.25f, 3}, {-10, 0.25f, -3}, {1, 0.49f, 0}, {30000, 2.0f, 32767}, {-30000, 2.0f, -32768},
  };
  for (const auto& c : cases) {
    int16_t buf[8] = {0, 0, 0, c.x, 0, 0, 0, 0}, out[4];
    double pos = 0.0;
    int count = 0;
    ASSERT_EQ(ovksResamplePolyphase_16s(buf + 3, 1, out, 1.0, c.gain, &pos, &count, st), StatusOk);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(out[0], c.want) << c.x << " " << c.gain;
  }
  // A negative position takes the element below it, as the float form does.
  int16_t b16[8] = {0, 0, 100, 200, 300, 0, 0, 0}, o16[4];
  float bf[8] = {0, 0, 100, 200, 300, 0, 0, 0}, of[4];
  // Position -0.75 lies between element -1, which is 100, and element 0, which is 200; the
  // pointers passed below start at index 3 to make room for it.
  double p16 = -0.75, pf = -0.75;
  int c16 = 0, cf = 0;
  // Both forms share one state block, so the float run has to finish before the 16-bit
  // initialisation overwrites it.
  ASSERT_EQ(ovksResamplePolyphaseInit_32f(2.0f, 1, 1.0f, 1.0f, st, HintNone), StatusOk);
  ASSERT_EQ(ovksResamplePolyphase_32f(bf + 3, 1, of, 1.0, 1.0f, &pf, &cf, st), StatusOk);
  ASSERT_EQ(ovksResamplePolyphaseInit_16s(2.0f, 1, 1.0f, 1.0f, st, HintAccurate), StatusOk);
  ASSERT_EQ(ovksResamplePolyphase_16s(b16 + 3, 1, o16, 1.0, 1.0f, &p16, &c16, st), StatusOk);
  ASSERT_EQ(c16, cf);
  EXPECT_EQ(p16, pf);
  for (int i = 0; i < c16; ++i) EXPECT_EQ(o16[i], int16_t(std::lround(of[i])));
}

}  // namespace

// ---- Fixed-factor resampling ----

namespace fixed {

struct Setup {
  int in, out, filterLen;
  float cutoff, alpha;
};

struct Ref {
  int I, P, L, hT;
  long long H, K;
  std::vector<ld> T;                 // design table, long double
  std::vector<std::vector<ld>> rows;  // rows of taps from T
};

// The design in long double: the phase-ordered fine-grid sampling of the
// sinc, the Kaiser window over K - 1 fine points and the normalisation.
Ref designFixed(const Setup& s) {
  Ref r{};
  int a = s.in, b = s.out;
  // Euclid's algorithm leaves the greatest common divisor in a: 48000 and 44100 give 300, hence I
  // = 160 and P = 147.
  while (b) { const int t = a % b; a = b; b = t; }
  r.I = s.in / a;
  r.P = s.out / a;
  // The filter length is rounded up to a multiple of four: 30 becomes 32 and 1 becomes 4.
  r.L = (s.filterLen + 3) / 4 * 4;
  r.hT = r.L / 2;
  const double ratio = double(r.P) / r.I;
  const float w = ratio < 1 ? float(ratio * r.L) : float(r.L);
  const int M = std::max(r.I, r.P);
  // The exact product is P * hT in either direction; the small addend keeps float rounding from
  // truncating it to one less. For 160 to 147 with L = 24, w is 22.05 and H = 11.025 * 160 = 1764
  // = 147 * 12.
  r.H = (long long)(std::fmaf(w, 0.5f, 5e-6f) * float(M));
  r.K = r.H + 1;
  // pos maps a table slot to its distance from the filter centre in steps of 1 / P sample; -1
  // marks a slot without a position, whose entry stays zero.
  std::vector<long long> pos(r.K, -1);
  pos[0] = 0;
  for (int m = 1; m < r.hT && m < r.K; ++m) pos[m] = (long long)m * r.P;
  // Slots are grouped by phase: group p holds the distances p, p + P, p + 2P and so on. With P = 2
  // and hT = 16, slot 17 is p = 1, m = 1 and stands for distance 3. The bound check keeps a short
  // table from being overrun.
  for (int p = 1; p < r.P; ++p)
    for (int m = 0; m < r.hT; ++m)
      if ((long long)p * r.hT + m < r.K) pos[(long long)p * r.hT + m] = p + (long long)m * r.P;
  // The last slot is the outermost point of the filter, used by phase 0 at both of its ends.
  pos[r.K - 1] = r.K - 1;
  const ld c = 3.14159265358979323846264338327950288L / M;
  const ld i0a = besselI0(ld(s.alpha) / 2);
  r.T.assign(r.K, 0);
  r.T[0] = s.cutoff;
  for (long long i = 1; i < r.K; ++i) {
    if (pos[i] < 0) continue;
    const ld x = pos[i];
    const ld u = x / (r.K - 1);
    r.T[i] = sinl(x * c * s.cutoff) / (x * c) * besselI0(ld(s.alpha) / 2 * sqrtl(std::max<ld>(0, 1 - u * u))) / i0a;
  }
  ld sum = 0;
  for (long long i = 1; i < r.K; ++i)
    if (pos[i] >= 0 && (r.P < r.I ? pos[i] % r.I == 0 : (i < r.hT || i == r.K - 1))) sum += r.T[i];
  const ld S = r.T[0] + 2 * sum;
  for (auto& v : r.T) v /= S;
  // Slots beyond the table read as zero.
  auto t = [&](long long i) { return i < r.K ? r.T[i] : ld(0); };
  r.rows.assign(r.P, std::vector<ld>(r.L + 1, 0));
  r.rows[0][r.hT] = t(0);
  for (int m = 1; m < r.hT; ++m) r.rows[0][r.hT + m] = r.rows[0][r.hT - m] = t(m);
  // Phase 0 is symmetric about hT and has L + 1 taps; the other rows use L and leave their last
  // element at zero.
  r.rows[0][0] = r.rows[0][2 * r.hT] = t(r.K - 1);
  for (int p = 1; p < r.P; ++p)
    for (int m = 0; m < r.hT; ++m) {
      // One table value serves two rows: the left side of phase p and, mirrored, the right side of
      // phase P - p, since an output p steps after one sample is P - p steps before the next. With
      // P = 3, group 1 fills row 1 on the left and row 2 on the right.
      r.rows[p][r.hT - 1 - m] = t((long long)p * r.hT + m);
      r.rows[r.P - p][r.hT + m] = t((long long)p * r.hT + m);
    }
  return r;
}

// A state in a block of exactly the queried size that ends at a guard page.
struct State {
  std::unique_ptr<ovktest::GuardedBytes> mem;
  ResamplePolyphaseFixedState* st = nullptr;
  int size = 0, rowLen = 0, phases = 0;
};

template <class S>
State makeState(const Setup& s, int hint) {
  State r;
  auto getSize = sizeof(S) == 4 ? ovksResamplePolyphaseFixedGetSize_32f : ovksResamplePolyphaseFixedGetSize_16s;
  auto init = sizeof(S) == 4 ? ovksResamplePolyphaseFixedInit_32f : ovksResamplePolyphaseFixedInit_16s;
  // EXPECT is used because the fatal ASSERT forms need a function returning void. On failure the
  // state is still returned.
  EXPECT_EQ(getSize(s.in, s.out, s.filterLen, &r.size, &r.rowLen, &r.phases, AlgorithmHint(hint)), StatusOk);
  // The second argument is what the size lacks to a multiple of 8, such as 4 bytes for a size of
  // 100.
  r.mem = std::make_unique<ovktest::GuardedBytes>(r.size, (8 - r.size % 8) % 8);
  r.st = reinterpret_cast<ResamplePolyphaseFixedState*>(r.mem->data());
  EXPECT_EQ(init(s.in, s.out, s.filterLen, s.cutoff, s.alpha, r.st, AlgorithmHint(hint)), StatusOk);
  EXPECT_TRUE(r.mem->canariesIntact());
  return r;
}

// The pairs cover both directions, a single phase (5 to 1 and 1 to 1), rates that need reducing,
// and lengths 30 and 10 that get rounded up.
const Setup kSetups[] = {
    {1, 2, 30, 0.95f, 9.0f},     {3, 2, 16, 0.9f, 8.0f},    {2, 3, 8, 1.0f, 1.0f},  {147, 160, 24, 0.9f, 10.0f},
    {160, 147, 24, 0.9f, 10.0f}, {5, 1, 12, 0.8f, 6.0f},    {1, 1, 8, 0.9f, 5.0f},  {48000, 44100, 10, 0.85f, 7.0f},
};

}  // namespace fixed

TEST(ResamplePolyphaseFixed, SizesAndReductions) {
  struct C { int in, out, len, rowLen, phases; } cases[] = {
      {44100, 48000, 30, 32, 160}, {6, 4, 30, 32, 2}, {7, 7, 1, 4, 1}, {48000, 44100, 9, 12, 147},
  };
  for (const auto& c : cases) {
    int size = 0, rowLen = 0, phases = 0, size16 = 0, sizeAcc = 0;
    ASSERT_EQ(ovksResamplePolyphaseFixedGetSize_32f(c.in, c.out, c.len, &size, &rowLen, &phases, HintNone), StatusOk);
    EXPECT_EQ(rowLen, c.rowLen);
    EXPECT_EQ(phases, c.phases);
    // Only P, L and H are used from this design, so the cutoff and alpha given here do not matter.
    const fixed::Ref r = fixed::designFixed({c.in, c.out, c.len, 0.9f, 5.0f});
    const long long P = r.P, a8 = (P + 7) / 8 * 8;
    // For 6 to 4 with length 30: P = 2, L = 32 and H = 32, so 88 + 16 + 0 + 288 + 256 = 648. The
    // 16-bit form below gives 100 + 16 + 0 + 160 + 320 = 596.
    EXPECT_EQ(size, 88 + 2 * a8 + 8 * (P & ~3) + 4 * P * (r.L + 4) + 8 * r.H);
    ASSERT_EQ(ovksResamplePolyphaseFixedGetSize_16s(c.in, c.out, c.len, &size16, &rowLen, &phases, HintFast), StatusOk);
    EXPECT_EQ(size16, 100 + 2 * a8 + 8 * (P & ~3) + 2 * P * ((r.L + 8) & ~7) + 10 * r.H);
    ASSERT_EQ(ovksResamplePolyphaseFixedGetSize_16s(c.in, c.out, c.len, &sizeAcc, &rowLen, &phases, HintAccurate),
              StatusOk);
    EXPECT_EQ(sizeAcc, size);
  }
}

// The rows read back through GetFixedFilter (rowStep = L: phase 0's L + 1
// taps, then L per phase) against the long-double design.
TEST(ResamplePolyphaseFixed, RowsAgainstLongDouble) {
  for (const auto& s : fixed::kSetups) {
    const fixed::Ref r = fixed::designFixed(s);
    const size_t n = 1 + size_t(r.L) * r.P;
    for (int form = 0; form < 3; ++form) {  // float, 16-bit, 16-bit accurate
      fixed::State st = form == 0 ? fixed::makeState<float>(s, HintNone)
                                  : fixed::makeState<int16_t>(s, form == 2 ? HintAccurate : HintNone);
      ASSERT_EQ(st.phases, r.P);
      std::vector<float> f(n);
      std::vector<int16_t> q(n);
      // The accurate 16-bit state is read through the float call, since it is checked against the
      // float bound.
      if (form == 1) {
        ASSERT_EQ(ovksResamplePolyphaseGetFixedFilter_16s(q.data(), r.L, r.P, st.st), StatusOk);
      } else {
        ASSERT_EQ(ovksResamplePolyphaseGetFixedFilter_32f(f.data(), r.L, r.P, st.st), StatusOk);
      }
      for (int p = 0; p < r.P; ++p) {
        const int taps = p == 0 ? r.L + 1 : r.L;
        // Phase 0 takes one tap more than the others, which shifts the later rows by one: with L =
        // 8, phase 1 starts at 9.
        const size_t at = p == 0 ? 0 : 1 + size_t(p) * r.L;
        for (int k = 0; k < taps; ++k) {
          const ld want = r.rows[p][k];
          if (form == 1) {
            // Integer taps carry 14 fractional bits, so 1.0 is 16384, and rounding may be off by
            // half a unit.
            ASSERT_LE(std::fabs(q[at + k] - want * 16384), 0.5L + 1e-9L) << s.in << "/" << s.out << " p " << p << " k " << k;
          } else {
            // 2^-24 of the value is the error of one rounding to float; the absolute part covers
            // taps near the zeros of the sinc.
            ASSERT_LE(std::fabs(f[at + k] - want), std::ldexp(1.0L, -24) * std::fabs(want) + 1e-15L)
                << s.in << "/" << s.out << " p " << p << " k " << k;
          }
        }
      }
    }
  }
}

// Outputs against long-double sums over the design rows, for every form;
// the same stream in several calls gives the same outputs as one call.
TEST(ResamplePolyphaseFixed, OutputsAgainstLongDouble) {
  for (const auto& s : fixed::kSetups) {
    const fixed::Ref r = fixed::designFixed(s);
    // A row reaches at most hT samples to either side of the current one; the 4 extra are spare.
    const int len = 120, pad = r.hT + 4;
    const auto fbuf = ovktest::uniform<float>(len + 2 * pad, -1.0f, 1.0f, 11 + s.in);
    const auto qbuf = ovktest::uniform<int16_t>(len + 2 * pad, -12000, 12000, 12 + s.in);
    const long long maxOut = (long long)len * r.P / r.I + 4;
    for (int form = 0; form < 4; ++form) {  // float, float accurate, 16-bit, 16-bit accurate
      const bool is16 = form >= 2, accurate = form % 2 == 1;
      fixed::State st = is16 ? fixed::makeState<int16_t>(s, accurate ? HintAccurate : HintNone)
                             : fixed::makeState<float>(s, accurate ? HintAccurate : HintNone);
      // 16-bit rows: the integer taps as the state holds them.
      std::vector<int16_t> taps16(1 + size_t(r.L) * r.P);
      // Reading the quantised taps back removes their rounding from the comparison, so the bound
      // for this form can be as tight as the final rounding.
      if (is16 && !accurate) {
        ASSERT_EQ(ovksResamplePolyphaseGetFixedFilter_16s(taps16.data(), r.L, r.P, st.st), StatusOk);
      }
      const float gain = 1.25f;
      const double start = 0.3;
      std::vector<float> fo(maxOut);
      std::vector<int16_t> qo(maxOut);
      double pos = start;
      int count = 0;
      if (is16) {
        ASSERT_EQ(ovksResamplePolyphaseFixed_16s(qbuf.data() + pad, len, qo.data(), gain, &pos, &count, st.st), StatusOk);
      } else {
        ASSERT_EQ(ovksResamplePolyphaseFixed_32f(fbuf.data() + pad, len, fo.data(), gain, &pos, &count, st.st), StatusOk);
      }
      // Fine grid: the first output at the phase nearest the fraction.
      long long F = std::llround(std::floor(start * r.P + 0.5));
      const long long E = (long long)len * r.P;
      const ld g = ld(gain) * std::min<ld>(1, ld(r.P) / r.I);
      int k = 0;
      for (; F < E; F += r.I, ++k) {
        ASSERT_LT(k, count);
        const long long q = F / r.P;
        const int p = int(F % r.P);
        // Phase 0 is centred on sample q and spans q - hT to q + hT. The other phases lie between
        // two samples and start one later: with L = 8 they cover q - 3 to q + 4.
        const long long first = p == 0 ? q - r.hT : q - r.hT + 1;
        const int n = p == 0 ? r.L + 1 : r.L;
        ld sum = 0, mag = 0;
        for (int j = 0; j < n; ++j) {
          const ld xv = is16 ? ld(qbuf[pad + first + j]) : ld(fbuf[pad + first + j]);
          ld tap = r.rows[p][j];
          if (is16 && !accurate) tap = taps16[(p == 0 ? 0 : 1 + size_t(p) * r.L) + j] * std::ldexp(1.0L, -14);
          sum += tap * xv;
          mag += std::fabs(tap * xv);
        }
        const ld want = sum * g;
        if (is16) {
          // With the integer taps the sum is exact up to the gain, leaving half a unit for
          // rounding. The accurate form also gets float error, which grows with the tap count and
          // with the sum of absolute terms.
          const ld bound = is16 && !accurate ? 0.5L + 1e-9L : 0.5L + (n + 4) * std::ldexp(1.0L, -24) * mag * g;
          ASSERT_LE(std::fabs(qo[k] - std::max<ld>(-32768, std::min<ld>(32767, want))), bound)
              << s.in << "/" << s.out << " form " << form << " k " << k;
        } else {
          ASSERT_LE(std::fabs(fo[k] - want), (n + 4) * std::ldexp(1.0L, -24) * mag * g + std::ldexp(1.0L, -24) * std::fabs(want))
              << s.in << "/" << s.out << " form " << form << " k " << k;
        }
      }
      EXPECT_EQ(count, k);
      // The position advances from the original start, not from the grid point the output was
      // taken at, so the offset below the grid is kept for the next call.
      EXPECT_NEAR(pos, start + double(k) * r.I / r.P, 1e-9);
      // The same stream in calls ending at samples 37, 38 and len.
      if (!is16) {
        std::vector<float> so(maxOut);
        double p2 = start;
        int total = 0;
        for (int end : {37, 38, len}) {
          int c = 0;
          // The length counts from the whole part of the position, so it shrinks as the position
          // moves on while the input pointer stays the same.
          const int n = end - int(std::floor(p2));
          // A large step can pass the next end. For 5 to 1 the first call stops at 40.3, beyond
          // 38, and a length below 1 would be refused.
          if (n < 1) continue;
          ASSERT_EQ(ovksResamplePolyphaseFixed_32f(fbuf.data() + pad, n, so.data() + total, gain, &p2, &c, st.st),
                    StatusOk);
          total += c;
        }
        ASSERT_EQ(total, count);
        // Exact equality holds the split stream to the same phases and the same arithmetic as the
        // single call.
        for (int i = 0; i < count; ++i) ASSERT_EQ(so[i], fo[i]) << s.in << "/" << s.out << " i " << i;
      }
    }
  }
}

TEST(ResamplePolyphaseFixed, PositionsAndCounts) {
  // Position 2.8 with P = 2 rounds to grid point 6, which is 3.0. Two samples from 2 end at 4, so
  // outputs fall at 3.0 and 3.5, and the returned position is 2.8 + 1 = 3.8.
  struct C { int in, out; double pos; int len, count; double after; float firstAt; } cases[] = {
      {1, 2, 0.0, 4, 8, 4.0, 0.0f},  // outputs at 0, 0.5, ..., 3.5
      {1, 2, 2.4, 1, 1, 2.9, 2.5f},  // phase 1 of P = 2: first output at 2.5
      {1, 2, 2.8, 2, 2, 3.8, 3.0f},  // the next sample's phase 0
      {3, 2, 0.0, 6, 4, 6.0, 0.0f},  // steps 2, 1: outputs at 0, 1.5, 3, 4.5, scaled by 2/3
  };
  for (const auto& c : cases) {
    // Taps of a linear interpolator installed over the designed ones make
    // the output position visible: x[k] = k gives the position itself.
    fixed::State st = fixed::makeState<float>({c.in, c.out, 4, 0.9f, 4.0f}, HintAccurate);
    const int L = st.rowLen, P = st.phases, ht = L / 2;
    std::vector<float> taps(1 + L * P, 0.0f);
    taps[ht] = 1.0f;
    for (int p = 1; p < P; ++p) {
      // In a row for phase p, element ht - 1 weights the sample below and ht the one above.
      // Weights 1 - w and w on samples q and q + 1 give q + w.
      const float w = float(p) / P;
      taps[1 + p * L + ht - 1] = 1 - w;
      taps[1 + p * L + ht] = w;
    }
    ASSERT_EQ(ovksResamplePolyphaseSetFixedFilter_32f(taps.data(), L, P, st.st), StatusOk);
    std::vector<float> x(64), out(32, -1.0f);
    // Starting at -8 and passing the pointer 8 further on makes x[k] = k, also for the samples
    // read before the first one.
    for (int i = 0; i < 64; ++i) x[i] = float(i - 8);
    double pos = c.pos;
    int count = 0;
    ASSERT_EQ(ovksResamplePolyphaseFixed_32f(x.data() + 8, c.len, out.data(), 1.0f, &pos, &count, st.st), StatusOk);
    EXPECT_EQ(count, c.count) << c.in << "/" << c.out << " at " << c.pos;
    EXPECT_NEAR(pos, c.after, 1e-12);
    EXPECT_FLOAT_EQ(out[0], c.firstAt);
    // The positions 0, 1.5, 3 and 4.5 times 2/3 are 0, 1, 2 and 3.
    if (c.in == 3) {
      for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(out[k], float(k));
    }
  }
  // A negative position takes the sample below it (floor), so it equals the
  // same stream seen from one sample earlier.
  fixed::State st = fixed::makeState<float>({1, 3, 8, 0.9f, 5.0f}, HintNone);
  const auto x = ovktest::uniform<float>(64, -1.0f, 1.0f, 5);
  float a[16], b[16];
  // Position -0.25 from element 20 and 0.75 from element 19 are the same point, 19.75, so the
  // outputs must match exactly.
  double pa = -0.25, pb = 0.75;
  int ca = 0, cb = 0;
  ASSERT_EQ(ovksResamplePolyphaseFixed_32f(x.data() + 20, 2, a, 1.0f, &pa, &ca, st.st), StatusOk);
  ASSERT_EQ(ovksResamplePolyphaseFixed_32f(x.data() + 19, 2, b, 1.0f, &pb, &cb, st.st), StatusOk);
  ASSERT_EQ(ca, cb);
  for (int i = 0; i < ca; ++i) EXPECT_EQ(a[i], b[i]);
  EXPECT_DOUBLE_EQ(pa + 1.0, pb);
}

TEST(ResamplePolyphaseFixed, Int16RoundingAndRowCopies) {
  // One centre tap of 2^14 makes the 16-bit form a scaled copy.
  fixed::State st = fixed::makeState<int16_t>({1, 1, 4, 0.9f, 4.0f}, HintNone);
  std::vector<int16_t> taps(5, 0);
  // Length 4 with one phase gives five taps, so index 2 is the centre.
  taps[2] = 16384;
  ASSERT_EQ(ovksResamplePolyphaseSetFixedFilter_16s(taps.data(), 4, 1, st.st), StatusOk);
  // 5 * 0.5 = 2.5 becomes 3, and -2.5 becomes -3, away from zero; 40000 is held at 32767 and
  // -40000 at -32768.
  struct C { int16_t x; float gain; int16_t want; } cases[] = {
      {5, 0.5f, 3}, {-5, 0.5f, -3}, {20000, 2.0f, 32767}, {-20000, 2.0f, -32768}, {1, 0.49f, 0},
  };
  for (const auto& c : cases) {
    int16_t buf[8] = {0, 0, 0, c.x, 0, 0, 0, 0}, out[2];
    double pos = 0.0;
    int count = 0;
    ASSERT_EQ(ovksResamplePolyphaseFixed_16s(buf + 3, 1, out, c.gain, &pos, &count, st.st), StatusOk);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(out[0], c.want) << c.x;
  }
  // Get then Set with rowStep = L restores the rows; the block form (rowStep
  // = L + 4) moves the rows as they lie.
  for (int form = 0; form < 2; ++form) {
    // Both states go through the float calls, so for the second form the 16-bit taps must also
    // survive conversion to float and back.
    fixed::State s = form == 0 ? fixed::makeState<float>({147, 160, 16, 0.9f, 8.0f}, HintNone)
                               : fixed::makeState<int16_t>({147, 160, 16, 0.9f, 8.0f}, HintNone);
    const int L = s.rowLen, P = s.phases;
    std::vector<float> a(1 + L * P), b(1 + L * P);
    ovktest::Guarded<float> block(size_t(L + 4) * P + 1);
    ASSERT_EQ(ovksResamplePolyphaseGetFixedFilter_32f(a.data(), L, P, s.st), StatusOk);
    ASSERT_EQ(ovksResamplePolyphaseGetFixedFilter_32f(block.data(), L + 4, P, s.st), StatusOk);
    // Clearing the rows first makes sure that what is read back came from the block and was not
    // left over.
    std::vector<float> zero(1 + L * P, 0.0f);
    ASSERT_EQ(ovksResamplePolyphaseSetFixedFilter_32f(zero.data(), L, P, s.st), StatusOk);
    ASSERT_EQ(ovksResamplePolyphaseSetFixedFilter_32f(block.data(), L + 4, P, s.st), StatusOk);
    ASSERT_EQ(ovksResamplePolyphaseGetFixedFilter_32f(b.data(), L, P, s.st), StatusOk);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * 4), 0);
    EXPECT_TRUE(s.mem->canariesIntact());
  }
}

TEST(ResamplePolyphaseFixed, Checks) {
  int size = 5, rowLen = 6, phases = 7;
  // The rates 2147483647 and 2147483646 are neighbours and share no factor, so nothing reduces and
  // the size cannot fit in an int. A length of 2147483647 overflows as soon as it is rounded up to
  // a multiple of four.
  struct G { int in, out, len; bool n1, n2, n3; StatusCode want; } gets[] = {
      {1, 2, 8, true, false, false, StatusNullPointer}, {1, 2, 8, false, true, false, StatusNullPointer},
      {1, 2, 8, false, false, true, StatusNullPointer}, {0, 2, 8, false, false, false, StatusBadSize},
      {1, 0, 8, false, false, false, StatusBadSize},    {1, 2, 0, false, false, false, StatusBadSize},
      {2147483647, 2147483646, 64, false, false, false, StatusBadArgument},
      {1, 1, 2147483647, false, false, false, StatusBadArgument},
  };
  for (const auto& g : gets) {
    for (auto fn : {ovksResamplePolyphaseFixedGetSize_32f, ovksResamplePolyphaseFixedGetSize_16s}) {
      EXPECT_EQ(fn(g.in, g.out, g.len, g.n1 ? nullptr : &size, g.n2 ? nullptr : &rowLen, g.n3 ? nullptr : &phases,
                   HintNone),
                g.want);
      // The results keep their starting values 5, 6 and 7 when the query is refused.
      EXPECT_EQ(size, 5);
      EXPECT_EQ(rowLen, 6);
      EXPECT_EQ(phases, 7);
    }
  }
  ovktest::GuardedBytes mem(4096);
  auto* st = reinterpret_cast<ResamplePolyphaseFixedState*>(mem.data());
  // Each row breaks one rule for both element types; the memory must stay untouched, as no state
  // may be left half written.
  struct I { int in, out, len; float c, a; StatusCode want; } inits[] = {
      {0, 2, 8, 0.5f, 2, StatusBadSize},       {1, 2, 0, 0.5f, 2, StatusBadSize},
      {1, 2, 8, 0.0f, 2, StatusBadArgument},   {1, 2, 8, 1.0001f, 2, StatusBadArgument},
      {1, 2, 8, 0.5f, 0.999f, StatusBadArgument}, {2147483647, 2147483646, 64, 0.5f, 2, StatusBadArgument},
  };
  for (const auto& c : inits) {
    mem.snapshot();
    EXPECT_EQ(ovksResamplePolyphaseFixedInit_32f(c.in, c.out, c.len, c.c, c.a, st, HintNone), c.want);
    EXPECT_EQ(ovksResamplePolyphaseFixedInit_16s(c.in, c.out, c.len, c.c, c.a, st, HintNone), c.want);
    EXPECT_TRUE(mem.unchanged());
  }
  EXPECT_EQ(ovksResamplePolyphaseFixedInit_32f(1, 2, 8, 0.5f, 2, nullptr, HintNone), StatusNullPointer);
  // 3 to 2 gives two phases, which the row-copy cases below rely on. Cutoff and alpha sit at their
  // inclusive limits.
  ASSERT_EQ(ovksResamplePolyphaseFixedInit_32f(3, 2, 8, 1.0f, 1.0f, st, HintNone), StatusOk);
  float x[40] = {};
  ovktest::Guarded<float> out(8);
  double pos = 10.0;
  int count = -3;
  // Each row spoils a single argument of a call that is otherwise valid, so the status can be
  // traced to it.
  struct O { bool ns, nsrc, nd, nc, np; int len; StatusCode want; } ops[] = {
      {true, false, false, false, false, 1, StatusNullPointer}, {false, true, false, false, false, 1, StatusNullPointer},
      {false, false, true, false, false, 1, StatusNullPointer}, {false, false, false, true, false, 1, StatusNullPointer},
      {false, false, false, false, true, 1, StatusNullPointer}, {false, false, false, false, false, 0, StatusBadSize},
  };
  for (const auto& o : ops) {
    out.snapshot();
    EXPECT_EQ(ovksResamplePolyphaseFixed_32f(o.nsrc ? nullptr : x + 10, o.len, o.nd ? nullptr : out.data(), 1.0f,
                                             o.np ? nullptr : &pos, o.nc ? nullptr : &count, o.ns ? nullptr : st),
              o.want);
    EXPECT_TRUE(out.unchanged());
    EXPECT_EQ(pos, 10.0);
    EXPECT_EQ(count, -3);
  }
  // Row copies: null -8; rowStep, rowCount below 1 or rowCount above the
  // phase count (2 here) -6; nothing moved.
  ovktest::Guarded<float> rows(64);
  struct R { bool ns, nb; int step, count; StatusCode want; } copies[] = {
      {true, false, 8, 1, StatusNullPointer}, {false, true, 8, 1, StatusNullPointer}, {false, false, 0, 1, StatusBadSize},
      {false, false, 8, 0, StatusBadSize},    {false, false, 8, 3, StatusBadSize},
  };
  for (const auto& c : copies) {
    // Both buffers are captured because Get writes to the rows and Set writes to the state; a
    // refused call of either kind must change neither.
    rows.snapshot();
    mem.snapshot();
    EXPECT_EQ(ovksResamplePolyphaseGetFixedFilter_32f(c.nb ? nullptr : rows.data(), c.step, c.count, c.ns ? nullptr : st),
              c.want);
    EXPECT_EQ(ovksResamplePolyphaseSetFixedFilter_32f(c.nb ? nullptr : rows.data(), c.step, c.count, c.ns ? nullptr : st),
              c.want);
    EXPECT_TRUE(rows.unchanged());
    EXPECT_TRUE(mem.unchanged());
  }
}
