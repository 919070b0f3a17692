// Arbitrary-factor polyphase resampling against a long-double design (Kaiser
// window by the I0 series, normalised whole-sample taps) and long-double sums
// over the table, for factors below and above 1, float and 16-bit tables;
// positions and counts exact; the size rules and the checks in order.
// Bounds: float outputs 8 * 2^-24 of the sum of |terms| plus 2 eps of the
// result; 16-bit outputs within 1 of the rounded reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ld = long double;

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
  h[0] = cutoff;
  for (int i = 1; i <= halfLen; ++i) h[i] = sinl(i * c * cutoff) / (i * c);
  const ld i0a = besselI0(ld(alpha) / 2);
  for (int i = 1; i <= halfLen; ++i) {
    const ld x = ld(i) / halfLen;
    h[i] = besselI0(ld(alpha) / 2 * sqrtl(1 - x * x)) * h[i] / i0a;
  }
  ld s = h[0];
  for (int k = steps; k <= halfLen; k += steps) s += 2 * h[k];
  for (auto& v : h) v /= s;
  return h;
}

struct RefOut {
  ld v, mag;
};

// Output at t from table F (N + 1 entries), positions formed in double as the
// operation forms them.
template <class S>
RefOut refAt(const S* x, double t, double factor, const std::vector<ld>& F, int steps) {
  const long long n = (long long)F.size() - 1;
  const double idxD = std::floor(t), frac = t - idxD;
  const long long idx = (long long)idxD;
  RefOut r{0, 0};
  auto add = [&](ld tap, ld xv) { r.v += tap * xv; r.mag += std::fabs(tap * xv); };
  if (factor < 1) {
    const double d = steps * factor, v = double(n) - 1e-5;
    for (int side = 0; side < 2; ++side) {
      double u = side == 0 ? frac * d : (1.0 - frac) * d;
      for (long long m = 0; u < v; u = u + d, ++m) {
        const long long i = (long long)u;
        const ld tap = F[i] + (ld(u) - i) * (F[i + 1] - F[i]);
        add(tap, side == 0 ? x[idx - m] : x[idx + 1 + m]);
      }
    }
  } else {
    for (int side = 0; side < 2; ++side) {
      const double p = side == 0 ? steps * frac : steps * (1.0 - frac);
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

TEST(ResamplePolyphase, FloatAgainstLongDouble) {
  const Design setups[] = {{16.0f, 64, 0.95f, 9.0f}, {5.0f, 7, 1.0f, 1.0f}, {24.0f, 160, 0.8f, 12.0f}};
  for (const auto& s : setups) {
    int size = 0;
    ASSERT_EQ(ovksResamplePolyphaseGetSize_32f(s.width, s.steps, &size, HintNone), StatusOk);
    std::vector<uint8_t> mem(size + 64);
    auto* st = reinterpret_cast<ResamplePolyphaseState*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
    ASSERT_EQ(ovksResamplePolyphaseInit_32f(s.width, s.steps, s.cutoff, s.alpha, st, HintNone), StatusOk);
    const int halfLen = int(s.width * 0.5f * float(s.steps));
    const auto h = designRef(halfLen, s.steps, s.cutoff, s.alpha);
    std::vector<ld> F(h.begin(), h.end());
    F.push_back(F.back());
    for (double factor : {0.3, 0.5, 1.0, 1.7, 4.0}) {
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
      for (; t < double(len); t = t + 1.0 / factor, ++k) {
        ASSERT_LT(k, count);
        const RefOut r = refAt(x, t, factor, F, s.steps);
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
  ld m = 0;
  for (auto v : h) m = std::max(m, std::fabs(v));
  for (int hint : {HintNone, HintAccurate}) {
    int size = 0, fsize = 0;
    ASSERT_EQ(ovksResamplePolyphaseGetSize_16s(s.width, s.steps, &size, hint), StatusOk);
    ASSERT_EQ(ovksResamplePolyphaseGetSize_32f(s.width, s.steps, &fsize, hint), StatusOk);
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
      for (auto v : h) F.push_back(ld(float(v)));
    } else {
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
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(0.2f, 8, &size, HintNone), StatusBadArgument);
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(3e9f, 1, &size, HintNone), StatusBadArgument);
  const int n = 4 * 8 / 2 + 2;
  EXPECT_EQ(ovksResamplePolyphaseGetSize_32f(4.0f, 8, &size, HintNone), StatusOk);
  EXPECT_EQ(size, ((8 * n + 63) & ~63) + ((4 * n + 63) & ~63) + 64);
  EXPECT_EQ(ovksResamplePolyphaseGetSize_16s(4.0f, 8, &size, HintFast), StatusOk);
  EXPECT_EQ(size, ((8 * n + 63) & ~63) + ((2 * n + 63) & ~63) + 64);
  ovktest::Guarded<uint8_t> mem(1024);
  auto* st = reinterpret_cast<ResamplePolyphaseState*>(mem.data());
  struct I { float w; int s; float c, a; StatusCode want; } inits[] = {
      {4, 0, 0.5f, 2, StatusBadSize}, {0.2f, 8, 0.5f, 2, StatusBadArgument}, {4, 8, 0, 2, StatusBadArgument},
      {4, 8, 1.0001f, 2, StatusBadArgument}, {4, 8, 0.5f, 0.999f, StatusBadArgument},
  };
  for (const auto& c : inits) {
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
  ASSERT_EQ(ovksResamplePolyphaseGetSize_16s(2.0f, 1, &size, HintAccurate), StatusOk);
  std::vector<uint8_t> mem(size + 64);
  auto* st = reinterpret_cast<ResamplePolyphaseState*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
  ASSERT_EQ(ovksResamplePolyphaseInit_16s(2.0f, 1, 1.0f, 1.0f, st, HintAccurate), StatusOk);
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
  double p16 = -0.75, pf = -0.75;
  int c16 = 0, cf = 0;
  ASSERT_EQ(ovksResamplePolyphaseInit_32f(2.0f, 1, 1.0f, 1.0f, st, HintNone), StatusOk);
  ASSERT_EQ(ovksResamplePolyphase_32f(bf + 3, 1, of, 1.0, 1.0f, &pf, &cf, st), StatusOk);
  ASSERT_EQ(ovksResamplePolyphaseInit_16s(2.0f, 1, 1.0f, 1.0f, st, HintAccurate), StatusOk);
  ASSERT_EQ(ovksResamplePolyphase_16s(b16 + 3, 1, o16, 1.0, 1.0f, &p16, &c16, st), StatusOk);
  ASSERT_EQ(c16, cf);
  EXPECT_EQ(p16, pf);
  for (int i = 0; i < c16; ++i) EXPECT_EQ(o16[i], int16_t(std::lround(of[i])));
}

}  // namespace
