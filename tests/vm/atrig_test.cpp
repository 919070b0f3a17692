// Arctangent and two-argument arctangent exports against MPFR: accuracy per
// class over sampled bit patterns, the zero and infinity rules, the checks,
// tails and aliasing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/fpenv.h"
#include "common/random.h"
#include "common/vm_accuracy.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<float>;
constexpr float kInf = L::infinity();

// The fast class is held to about 2^-11 relative, that is 2^13 ulps.
struct UnaryCase {
  ovktest::VmUnary<float> f;
  double maxUlp;
};
// The bounds are in ulps and belong to the export in the same row, from the most accurate to the
// fastest.
const UnaryCase kAtan[] = {{ovksAtan_32f_A24, 1.0}, {ovksAtan_32f_A21, 4.0}, {ovksAtan_32f_A11, 8192.0}};
struct BinaryCase {
  ovktest::VmBinary<float> f;
  double maxUlp;
};
const BinaryCase kAtan2[] = {{ovksAtan2_32f_A24, 1.0}, {ovksAtan2_32f_A21, 4.0}, {ovksAtan2_32f_A11, 8192.0}};

std::vector<float> atanSamples() {
  std::vector<float> x = ovktest::randomBits<float>(8000, 21);
  const std::vector<float> u = ovktest::logUniform<float>(12000, 1e-8f, 1e8f, true, 22);
  x.insert(x.end(), u.begin(), u.end());
  // The hexadecimal patterns are the neighbours on each side of 2^-125 and 2^123, the limits of
  // the ordinary lanes, where a switch between code paths could show an error.
  const float extra[] = {0.0f, -0.0f, kInf, -kInf, 1, -1, 0.375f, fromBits<float>(0x3F3851ECu), 1.75f, 2.6875f,
                         fromBits<float>(0x01000000u), fromBits<float>(0x00FFFFFFu), fromBits<float>(0x7CFFFFFFu),
                         fromBits<float>(0x7D000000u), 3e38f, -3e38f, L::denorm_min(), L::min(), L::max()};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  return x;
}

TEST(VmAtan, AccuracyPerClass) {
  const std::vector<float> x = atanSamples();
  for (const UnaryCase& c : kAtan) {
    // maxUlpUnary also reports through worst the input with the largest error, which the failure
    // message prints.
    float worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_atan, x, &worst), c.maxUlp) << "at " << worst;
  }
}

TEST(VmAtan, SpecialValues) {
  const float in[] = {0.0f, -0.0f, kInf, -kInf, fromBits<float>(0xFF800123u), L::denorm_min(), 1.0f};
  float out[7];
  for (const UnaryCase& c : kAtan) {
    ASSERT_EQ(c.f(in, out, 7), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(bitsOf(out[1]), 0x80000000u);
    EXPECT_EQ(bitsOf(out[2]), 0x3FC90FDBu);
    EXPECT_EQ(bitsOf(out[3]), 0xBFC90FDBu);
    EXPECT_TRUE(std::isnan(out[4]));
    EXPECT_EQ(out[5], L::denorm_min());
  }
  // After the loop out holds the results of the fast class, so the high accuracy export runs again
  // before its exact NaN payload and pi/4 are checked.
  ASSERT_EQ(ovksAtan_32f_A24(in, out, 7), StatusOk);
  EXPECT_EQ(bitsOf(out[4]), 0xFFC00123u);  // the input NaN, quietened
  EXPECT_EQ(bitsOf(out[6]), 0x3F490FDBu);
}

std::vector<std::pair<float, float>> atan2Samples() {
  std::vector<std::pair<float, float>> p;
  const std::vector<float> a = ovktest::randomBits<float>(6000, 31), b = ovktest::randomBits<float>(6000, 32);
  for (std::size_t i = 0; i < a.size(); ++i) p.push_back({a[i], b[i]});
  const std::vector<float> c = ovktest::logUniform<float>(8000, 1e-6f, 1e6f, true, 33),
                           e = ovktest::logUniform<float>(8000, 1e-6f, 1e6f, true, 34);
  for (std::size_t i = 0; i < c.size(); ++i) p.push_back({c[i], e[i]});
  // The 13 values are crossed with themselves into 169 pairs, which combine zeros, infinities,
  // subnormals and the limits of the ordinary range in both operand positions.
  const float v[] = {0.0f, -0.0f, kInf, -kInf, 1, -1, 5, -5, 0x1p123f, 0x1p-125f, 0x1p-124f, 1e-40f, 3e38f};
  for (float y : v) {
    for (float x : v) p.push_back({y, x});
  }
  return p;
}

TEST(VmAtan2, AccuracyOverThePlane) {
  const auto p = atan2Samples();
  std::vector<float> y, x;
  for (auto& q : p) {
    y.push_back(q.first);
    x.push_back(q.second);
  }
  for (const BinaryCase& c : kAtan2) {
    // Here worst is an index, not a value, because a failing case needs both y and x to be
    // printed.
    std::size_t worst = 0;
    EXPECT_LE(ovktest::maxUlpBinary(c.f, mpfr_atan2, y, x, &worst), c.maxUlp) << y[worst] << ", " << x[worst];
  }
}

TEST(VmAtan2, ZeroAndInfinityRules) {
  struct Row {
    float y, x;
    std::uint32_t want;
  };
  const Row rows[] = {{0.0f, 0.0f, 0u},           {-0.0f, 0.0f, 0x80000000u},   {0.0f, -0.0f, 0x40490FDBu},
                      {-0.0f, -0.0f, 0xC0490FDBu}, {-0.0f, -5.0f, 0xC0490FDBu}, {3.0f, -0.0f, 0x3FC90FDBu},
                      {-kInf, 0.0f, 0xBFC90FDBu}, {kInf, -kInf, 0x4016CBE4u},  {0x1p123f, 0x1p123f, 0x3F490FDBu},
                      {kInf, kInf, 0x3F490FDBu},  {-3.0f, kInf, 0x80000000u},  {-3.0f, -kInf, 0xC0490FDBu}};
  // These results are the same bits in all three classes: the special pairs do not get the looser
  // bound of the fast class.
  for (const BinaryCase& c : kAtan2) {
    for (const Row& r : rows) {
      float out = 1;
      ASSERT_EQ(c.f(&r.y, &r.x, &out, 1), StatusOk);
      EXPECT_EQ(bitsOf(out), r.want) << r.y << ", " << r.x;
    }
    const float nan = L::quiet_NaN(), one = 1;
    float out;
    c.f(&nan, &one, &out, 1);
    EXPECT_TRUE(std::isnan(out));
    c.f(&one, &nan, &out, 1);
    EXPECT_TRUE(std::isnan(out));
    // 1e-40 is subnormal and atan2 of it over 1 is the value itself, which even the fast class has
    // to return exactly.
    const float tiny = 1e-40f;
    c.f(&tiny, &one, &out, 1);
    EXPECT_EQ(out, tiny);
  }
}

TEST(VmAtan2, ChecksTailsAndAliasing) {
  std::vector<float> y = ovktest::logUniform<float>(80, 1e-3f, 1e3f, true, 41), x = ovktest::logUniform<float>(80, 1e-3f, 1e3f, true, 42);
  // The zero sits in the last lane of the second block of 16 and the infinity in the middle of the
  // third. The prefixes of 31 and 32 elements therefore differ in whether they contain a special
  // lane.
  y[31] = 0;
  x[40] = -kInf;
  for (const BinaryCase& c : kAtan2) {
    ovktest::expectBadArgsBinary(c.f);
    std::vector<float> full(80);
    ASSERT_EQ(c.f(y.data(), x.data(), full.data(), 80), StatusOk);
    for (int len : {1, 15, 16, 17, 31, 32, 33, 47, 80}) {
      ovktest::Guarded<float> gy(len), gx(len), gr(len);
      // The inputs are copied to buffers of exactly len elements, so a read or write past the tail
      // does not land in valid neighbours.
      std::memcpy(gy.data(), y.data(), 4 * len);
      std::memcpy(gx.data(), x.data(), 4 * len);
      c.f(gy.data(), gx.data(), gr.data(), len);
      // The aliased call has to come second, since it overwrites y, which the first call still
      // needs.
      c.f(gy.data(), gx.data(), gy.data(), len);
      for (int i = 0; i < len; ++i) {
        // A prefix must give the same bits as the full run, so an element's result may not depend
        // on whether it falls in a whole block or in the tail.
        ASSERT_EQ(bitsOf(gr[i]), bitsOf(full[i])) << len << " " << i;
        ASSERT_EQ(bitsOf(gy[i]), bitsOf(full[i])) << len << " " << i;
      }
    }
  }
  std::vector<float> ax = ovktest::logUniform<float>(80, 1e-30f, 1e30f, true, 43);
  ax[0] = kInf;
  ax[31] = 0;
  for (const UnaryCase& c : kAtan) {
    ovktest::expectBadArgsUnary(c.f);
    ovktest::expectLengthsConsistent(c.f, ax, 70);
  }
}

TEST(VmAtan2, CallersModesDoNotChangeResults) {
  ovktest::FpEnvGuard env;
  std::vector<float> y = ovktest::uniform<float>(100, -10, 10, 51), x = ovktest::uniform<float>(100, -10, 10, 52);
  std::vector<float> want(100), got(100);
  // The reference run comes before the mode change, so that it uses the environment the test
  // started with.
  ovksAtan2_32f_A24(y.data(), x.data(), want.data(), 100);
  // This sets rounding toward zero (0x6000), flush-to-zero (0x8000) and denormals-are-zero (0x40)
  // on top of the usual exception masks.
  const std::uint32_t mode = 0x1F80 | 0x6000 | 0x8000 | 0x40;
  ovktest::setMxcsr(mode);
  ovksAtan2_32f_A24(y.data(), x.data(), got.data(), 100);
  // The whole register is compared, flags included, so the call may not leave a sticky flag behind
  // in the caller's word.
  EXPECT_EQ(ovktest::getMxcsr(), mode);
  ovktest::setMxcsr(0x1F80);
  EXPECT_EQ(want, got);
}

}  // namespace

namespace {

// Double arctangent: MPFR per class over bit patterns, magnitudes from the
// denormals to the largest double and the neighbours of every range bound;
// then the worked values.
const ovktest::VmUnary<double> kAtan64[3] = {ovksAtan_64f_A53, ovksAtan_64f_A50, ovksAtan_64f_A26};

TEST(VmAtan64, AccuracyPerClass) {
  using LD = std::numeric_limits<double>;
  // The four sets complement each other: raw patterns are spread over the exponents, u stays near
  // the useful range, w reaches the denormals and the largest double, and n is dense where the
  // argument reduction changes.
  std::vector<double> x = ovktest::randomBits<double>(8000, 41);
  const std::vector<double> u = ovktest::logUniform<double>(12000, 1e-12, 1e12, true, 42);
  const std::vector<double> w = ovktest::logUniform<double>(3000, LD::denorm_min(), LD::max(), true, 43);
  const std::vector<double> n = ovktest::uniform<double>(4000, -9, 9, 44);
  x.insert(x.end(), u.begin(), u.end());
  x.insert(x.end(), w.begin(), w.end());
  x.insert(x.end(), n.begin(), n.end());
  for (double b : {0.4375, 0.6875, 1.1875, 2.4375, 7.875, 1.0, 0.125, 0.375, 0x1p-1020, 0x1p993, 0x1p54, 0x1p-53}) {
    double v = b;
    // Three steps down and then seven stored values give the bound itself and three neighbours on
    // each side, and both signs are stored.
    for (int i = 0; i < 3; ++i) v = std::nextafter(v, 0.0);
    for (int i = 0; i < 7; ++i) {
      x.push_back(v);
      x.push_back(-v);
      v = std::nextafter(v, LD::infinity());
    }
  }
  // Multiples of 1/4 from 0 to 7.75.
  for (int k = 0; k < 32; ++k) x.push_back(k / 4.0);
  // With 53 significant bits in a double, an accuracy of about 26 bits corresponds to 2^27 ulps.
  const double bounds[3] = {1.0, 4.0, 0x1p27};
  for (int k = 0; k < 3; ++k) {
    double worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(kAtan64[k], mpfr_atan, x, &worst), bounds[k]) << k << " at " << worst;
    ovktest::expectBadArgsUnary(kAtan64[k]);
    // The first 80 values are raw bit patterns. An infinity and the subnormal 2^-1030 are placed
    // among them so that the length check also meets special lanes.
    std::vector<double> t(x.begin(), x.begin() + 80);
    t[3] = LD::infinity();
    t[40] = 0x1p-1030;
    ovktest::expectLengthsConsistent(kAtan64[k], t, 70);
  }
}

TEST(VmAtan64, SpecialValues) {
  using LD = std::numeric_limits<double>;
  // The NaN is a negative signalling one with payload 0x123; the quiet bit turns
  // 0xFFF0000000000123 into 0xFFF8000000000123.
  const double in[] = {0.0, -0.0, LD::infinity(), -LD::infinity(), 1e300, -1e300, fromBits<double>(0xFFF0000000000123ull),
                       LD::denorm_min(), 1.0, 7.875, 7.874999999999999};
  constexpr int n = 11;
  for (int k = 0; k < 3; ++k) {
    double out[n];
    ASSERT_EQ(kAtan64[k](in, out, n), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(bitsOf(out[1]), 0x8000000000000000ull);
    EXPECT_EQ(bitsOf(out[2]), 0x3FF921FB54442D18ull) << k;
    EXPECT_EQ(bitsOf(out[3]), 0xBFF921FB54442D18ull) << k;
    EXPECT_EQ(bitsOf(out[4]), 0x3FF921FB54442D18ull) << k;
    EXPECT_EQ(bitsOf(out[5]), 0xBFF921FB54442D18ull) << k;
    EXPECT_TRUE(std::isnan(out[6]));
    // The first two classes give the correctly rounded pi/4 for 1. The fast class is pinned to its
    // own value, about 1.2e-9 below it, so a change to its arithmetic is noticed even while it
    // stays inside the bound.
    if (k < 2) {
      EXPECT_EQ(out[7], LD::denorm_min()) << k;
      EXPECT_EQ(bitsOf(out[8]), 0x3FE921FB54442D18ull) << k;
    } else {
      EXPECT_EQ(out[8], 0.785398162193456);
    }
  }
  double out[n];
  ASSERT_EQ(ovksAtan_64f_A53(in, out, n), StatusOk);
  EXPECT_EQ(bitsOf(out[6]), 0xFFF8000000000123ull);  // the input NaN, quietened
  // Multiples of 1/4 below 7.875 give the table value exactly.
  double q[31], r[31];
  // This fills 0.25 to 7.75, so zero and 7.875 itself stay out.
  for (int k = 0; k < 31; ++k) q[k] = (k + 1) / 4.0;
  ASSERT_EQ(ovksAtan_64f_A50(q, r, 31), StatusOk);
  for (int k = 0; k < 31; ++k) EXPECT_EQ(r[k], std::atan(q[k])) << q[k];
}

}  // namespace

namespace {

// Double two-argument arctangent: MPFR per class over the plane (bit
// patterns, magnitudes from the denormals to the largest double, ratios at
// the reduction bounds, operands at the edges of the vector range), the zero
// and infinity table, which lanes leave the vector path, and the checks.
struct Binary64Case {
  ovktest::VmBinary<double> f;
  double maxUlp;
};
// Ordered from most to least accurate; a test below takes just the first two entries, which
// reproduce the rounded constants exactly.
const Binary64Case kAtan264[3] = {{ovksAtan2_64f_A53, 1.0}, {ovksAtan2_64f_A50, 4.0}, {ovksAtan2_64f_A26, 0x1p27}};
using LD = std::numeric_limits<double>;

TEST(VmAtan264, AccuracyPerClass) {
  std::vector<double> y = ovktest::randomBits<double>(6000, 51), x = ovktest::randomBits<double>(6000, 52);
  // Both vectors grow in one step, which keeps y[i] and x[i] paired. The two arguments must have
  // the same length.
  const auto add = [&](const std::vector<double>& a, const std::vector<double>& b) {
    y.insert(y.end(), a.begin(), a.end());
    x.insert(x.end(), b.begin(), b.end());
  };
  add(ovktest::logUniform<double>(8000, 1e-12, 1e12, true, 53), ovktest::logUniform<double>(8000, 1e-12, 1e12, true, 54));
  add(ovktest::logUniform<double>(4000, LD::denorm_min(), LD::max(), true, 55),
      ovktest::logUniform<double>(4000, LD::denorm_min(), LD::max(), true, 56));
  add(ovktest::uniform<double>(4000, -9, 9, 57), ovktest::uniform<double>(4000, -9, 9, 58));
  // Ratios about every reduction bound and about 1, in all four quadrants.
  const std::vector<double> base = ovktest::logUniform<double>(40, 1e-300, 1e300, false, 59);
  for (double r : {0.4375, 0.6875, 1.1875, 2.4375, 1.0, 0.5, 1.5}) {
    for (double b : base) {
      // The product puts y / x at the bound up to rounding. The steps then cover three values
      // below it, the product and two above.
      double v = r * b;
      for (int i = 0; i < 3; ++i) v = std::nextafter(v, 0.0);
      for (int i = 0; i < 6; ++i, v = std::nextafter(v, LD::infinity())) {
        // Bit 0 of q negates y and bit 1 negates x, so each ratio is tried in all four quadrants.
        for (int q = 0; q < 4; ++q) {
          y.push_back(q & 1 ? -v : v);
          x.push_back(q & 2 ? -b : b);
        }
      }
    }
  }
  // Operands at the edges of the vector range against ordinary partners.
  for (double e : {0x1p-1021, 0x1p-1020, 0x1p992, 0x1p993, std::nextafter(0x1p993, 0.0), std::nextafter(0x1p-1020, 0.0)}) {
    // Using e and -e as partners gives ratios of magnitude 1 right at the edge. Each edge value is
    // stored once as y and once as x, because either operand alone can take a lane out of the
    // vector range.
    for (double o : {1.0, -3.5, e, -e, 1e-300, 1e300}) {
      y.push_back(e);
      x.push_back(o);
      y.push_back(-o);
      x.push_back(e);
    }
  }
  for (const Binary64Case& c : kAtan264) {
    std::size_t worst = 0;
    EXPECT_LE(ovktest::maxUlpBinary(c.f, mpfr_atan2, y, x, &worst), c.maxUlp) << y[worst] << ", " << x[worst];
    std::vector<double> out(y.size());
    ASSERT_EQ(c.f(y.data(), x.data(), out.data(), static_cast<int>(y.size())), StatusOk);
    for (std::size_t i = 0; i < y.size(); ++i) {
      // The angle carries the sign of y, and signbit also checks this for zero results. A NaN is
      // left out since its sign says nothing about the quadrant.
      if (!std::isnan(out[i])) {
        ASSERT_EQ(std::signbit(out[i]), std::signbit(y[i])) << y[i] << ", " << x[i];
      }
    }
  }
}

TEST(VmAtan264, ZeroAndInfinityTable) {
  const double inf = LD::infinity();
  struct Row {
    double y, x;
    std::uint64_t want;
  };
  // The expected words are again multiples of pi/4: 0x3FE921FB54442D18 is pi/4, 0x3FF9... pi/2,
  // 0x4002... 3pi/4 and 0x4009... pi. For the smallest denormal over 1 the word is 1, the input
  // itself.
  const Row rows[] = {{0.0, 0.0, 0u},
                      {-0.0, 0.0, 0x8000000000000000ull},
                      {0.0, -0.0, 0x400921FB54442D18ull},
                      {-0.0, -0.0, 0xC00921FB54442D18ull},
                      {-0.0, -5.0, 0xC00921FB54442D18ull},
                      {0.0, 5.0, 0u},
                      {3.0, -0.0, 0x3FF921FB54442D18ull},
                      {-3.0, 0.0, 0xBFF921FB54442D18ull},
                      {-inf, 0.0, 0xBFF921FB54442D18ull},
                      {inf, -0.0, 0x3FF921FB54442D18ull},
                      {0.0, inf, 0u},
                      {-0.0, -inf, 0xC00921FB54442D18ull},
                      {inf, -inf, 0x4002D97C7F3321D2ull},
                      {-inf, inf, 0xBFE921FB54442D18ull},
                      {inf, inf, 0x3FE921FB54442D18ull},
                      {-inf, 5.0, 0xBFF921FB54442D18ull},
                      {-3.0, -inf, 0xC00921FB54442D18ull},
                      {3.0, inf, 0u},
                      {-3.0, inf, 0x8000000000000000ull},
                      {1e300, 1e300, 0x3FE921FB54442D18ull},
                      {1e300, 1e-300, 0x3FF921FB54442D18ull},
                      {1e-300, -1.0, 0x400921FB54442D18ull},
                      {LD::denorm_min(), 1.0, 1u},
                      {LD::max(), LD::max(), 0x3FE921FB54442D18ull}};
  for (const Binary64Case& c : kAtan264) {
    for (const Row& r : rows) {
      // The preset 7 lies outside [-pi, pi], so a call that leaves the output untouched fails.
      double out = 7;
      ASSERT_EQ(c.f(&r.y, &r.x, &out, 1), StatusOk);
      EXPECT_EQ(bitsOf(out), r.want) << r.y << ", " << r.x;
    }
    const double nan = LD::quiet_NaN(), one = 1;
    double out;
    c.f(&nan, &one, &out, 1);
    EXPECT_TRUE(std::isnan(out));
    c.f(&one, &nan, &out, 1);
    EXPECT_TRUE(std::isnan(out));
  }
  const double y[4] = {1, 1, -1, -1e-300}, x[4] = {1, -1, -1, 1};
  // The fast class is left out because it only approximates pi/4 and 3pi/4 on ordinary operands.
  for (int k = 0; k < 2; ++k) {
    double out[4];
    ASSERT_EQ(kAtan264[k].f(y, x, out, 4), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0x3FE921FB54442D18ull);
    EXPECT_EQ(bitsOf(out[1]), 0x4002D97C7F3321D2ull);
    EXPECT_EQ(bitsOf(out[2]), 0xC002D97C7F3321D2ull);
    EXPECT_EQ(out[3], -1e-300);
  }
}

// The fast class shows which lanes went to the scalar routine: it gives the
// correctly rounded pi/4 for equal operands and 2^-1021 for atan2(2^-1021, 1),
// where the vector path gives its own approximations.
TEST(VmAtan264, VectorRangeBounds) {
  const ovktest::VmBinary<double> f = ovksAtan2_64f_A26;
  const double one = 1;
  double ref;
  ASSERT_EQ(f(&one, &one, &ref, 1), StatusOk);
  // The method depends on this difference: if the vector path also gave the rounded pi/4, the
  // checks below could not tell the two paths apart.
  ASSERT_NE(bitsOf(ref), 0x3FE921FB54442D18ull);
  // Each value serves as both operands, so the ratio is 1. 2^-1020 and 2^992 lie just inside the
  // vector range and match ref, while 2^-1021 and 2^993 lie outside it.
  const double pairs[4] = {0x1p-1020, 0x1p992, 0x1p-1021, 0x1p993};
  double out[4];
  ASSERT_EQ(f(pairs, pairs, out, 4), StatusOk);
  EXPECT_EQ(bitsOf(out[0]), bitsOf(ref));
  EXPECT_EQ(bitsOf(out[1]), bitsOf(ref));
  EXPECT_EQ(bitsOf(out[2]), 0x3FE921FB54442D18ull);
  EXPECT_EQ(bitsOf(out[3]), 0x3FE921FB54442D18ull);
  // With x = 1 only y decides the path: 2^-1021 returns exactly, and 2^-1020 takes the vector path
  // and comes back approximated, though within 2^27 ulps.
  const double ys[2] = {0x1p-1021, 0x1p-1020}, xs[2] = {1, 1};
  ASSERT_EQ(f(ys, xs, out, 2), StatusOk);
  EXPECT_EQ(out[0], 0x1p-1021);
  EXPECT_NE(out[1], 0x1p-1020);
  EXPECT_LE(ovktest::ulpErrorBinary(mpfr_atan2, ys[1], xs[1], out[1]), 0x1p27);
}

TEST(VmAtan264, ChecksTailsAndAliasing) {
  std::vector<double> y = ovktest::logUniform<double>(80, 1e-3, 1e3, true, 61), x = ovktest::logUniform<double>(80, 1e-3, 1e3, true, 62);
  // Zero, infinity, a subnormal and a NaN are spread over different blocks. The NaN at 65 is
  // reached by the length 80 alone, where the bit comparison also covers its payload.
  y[31] = 0;
  x[40] = -LD::infinity();
  y[16] = 0x1p-1030;
  x[65] = LD::quiet_NaN();
  for (const Binary64Case& c : kAtan264) {
    ovktest::expectBadArgsBinary(c.f);
    std::vector<double> full(80);
    ASSERT_EQ(c.f(y.data(), x.data(), full.data(), 80), StatusOk);
    // Doubles come eight to a 512-bit vector, so the lengths cluster around multiples of 8 as well
    // as 16 and 32.
    for (int len : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 80}) {
      ovktest::Guarded<double> gy(len), gx(len), gr(len);
      std::memcpy(gy.data(), y.data(), 8 * len);
      std::memcpy(gx.data(), x.data(), 8 * len);
      ASSERT_EQ(c.f(gy.data(), gx.data(), gr.data(), len), StatusOk);
      // The in-place call follows the one with a separate destination, because it replaces the y
      // values that both calls read.
      ASSERT_EQ(c.f(gy.data(), gx.data(), gy.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) {
        ASSERT_EQ(bitsOf(gr[i]), bitsOf(full[i])) << len << " " << i;
        ASSERT_EQ(bitsOf(gy[i]), bitsOf(full[i])) << len << " " << i;
      }
    }
  }
}

}  // namespace
