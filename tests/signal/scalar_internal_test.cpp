// Scalar math helpers against MPFR, with the IEEE special values and the
// flags they raise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "signal/scalar/scalar.h"

namespace {

using namespace ovk;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class F>
double worstUlp(ovktest::MpfrUnary ref, F f, double lo, double hi, int n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<double> d(lo, hi);
  double worst = 0;
  for (int i = 0; i < n; ++i) {
    const double x = d(g);
    worst = std::max(worst, ovktest::ulpErrorUnary(ref, x, f(x)));
  }
  return worst;
}

TEST(ScalarExp, AccuracyOverEveryRange) {
  EXPECT_LE(worstUlp(mpfr_exp, ownsExpOne, -1, 1, 20000, 1), 1.0);
  EXPECT_LE(worstUlp(mpfr_exp, ovksExpOne, -708, 709.7, 20000, 2), 1.0);
  // Stops just below ln of the largest double, about 709.783, so the reference results stay finite
  // while coming close to overflow.
  EXPECT_LE(worstUlp(mpfr_exp, ovksExpOne, 640, 709.78, 5000, 3), 1.0);
  EXPECT_LE(worstUlp(mpfr_exp, ovksExpOne, -745, -700, 5000, 4), 1.0);  // subnormal results
  // Results here crowd around 1, a region the wide ranges above would hardly sample.
  EXPECT_LE(worstUlp(mpfr_exp, ovksExpOne, -1e-10, 1e-10, 2000, 5), 1.0);
}

TEST(ScalarExp, SpecialValues) {
  EXPECT_TRUE(std::isfinite(ovksExpOne(709.0)));
  EXPECT_EQ(ovksExpOne(710.0), kInf);
  // exp(-745) is about 2.8e-324, more than half the smallest subnormal, so it rounds up to that
  // value instead of to zero.
  EXPECT_EQ(ovksExpOne(-745.0), 4.9406564584124654e-324);
  EXPECT_EQ(ovksExpOne(-1024.0), 0.0);
  EXPECT_EQ(ovksExpOne(-2000.0), 0.0);
  EXPECT_EQ(ovksExpOne(2000.0), kInf);
  EXPECT_EQ(ovksExpOne(-kInf), 0.0);
  EXPECT_EQ(ovksExpOne(kInf), kInf);
  EXPECT_EQ(ovksExpOne(1e-17), 1.0);
  EXPECT_EQ(ovksExpOne(0.0), 1.0);
  EXPECT_TRUE(std::isnan(ovksExpOne(kNaN)));
  // Exception flags are sticky, so they are cleared first; otherwise an earlier call could satisfy
  // the check.
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)ovksExpOne(710.0);
  EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)ovksExpOne(-1100.0);
  EXPECT_TRUE(std::fetestexcept(FE_UNDERFLOW));
}

TEST(ScalarExpF, AccuracyAndSpecialValues) {
  std::mt19937 g(9);
  std::uniform_real_distribution<float> d(-103.0f, 88.7f);
  double worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const float x = d(g);
    worst = std::max(worst, ovktest::ulpErrorUnary(mpfr_exp, x, ovksExpOneF(x)));
  }
  // The table kernel of 86.6 <= |x| < 128: the largest finite results and the
  // subnormal ones, each rounded once.
  std::uniform_real_distribution<float> dhi(86.64339447f, 88.72283f), dlo(-103.9f, -86.64339447f);
  for (int i = 0; i < 20000; ++i) {
    const float x = i % 2 ? dhi(g) : dlo(g);
    worst = std::max(worst, ovktest::ulpErrorUnary(mpfr_exp, x, ovksExpOneF(x)));
  }
  EXPECT_LE(worst, 1.0);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(ovksExpOneF(100.0f), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_TRUE(std::isfinite(ovksExpOneF(88.7f)));
  EXPECT_EQ(ovksExpOneF(89.0f), std::numeric_limits<float>::infinity());
  // exp(-100) is about 3.7e-44, below the smallest normal float, so a helper that flushed
  // subnormals to zero would fail here.
  const float sub = ovksExpOneF(-100.0f);
  EXPECT_GT(sub, 0.0f);
  EXPECT_LT(sub, std::numeric_limits<float>::min());
  EXPECT_EQ(ovksExpOneF(-200.0f), 0.0f);
  EXPECT_EQ(ovksExpOneF(-std::numeric_limits<float>::infinity()), 0.0f);
  EXPECT_EQ(ovksExpOneF(1e-30f), 1.0f);
  EXPECT_TRUE(std::isnan(ovksExpOneF(std::numeric_limits<float>::quiet_NaN())));
}

TEST(ScalarLog, AccuracyAndSpecialValues) {
  std::mt19937_64 g(11);
  double worst = 0;
  for (int i = 0; i < 30000; ++i) {
    // The shift clears the sign bit. Random bits spread the inputs over exponents instead of
    // values, so subnormals appear as well; infinities, NaNs and zero are skipped next.
    const double x = ovktest::fromBits<double>(g() >> 1);  // every positive class
    if (!std::isfinite(x) || x == 0) continue;
    worst = std::max(worst, ovktest::ulpErrorUnary(mpfr_log, x, ovksLogOne(x)));
  }
  EXPECT_LE(worst, 1.0);
  // The logarithm passes through zero at 1, where a small absolute error becomes a large relative
  // one, and random bit patterns seldom land there.
  EXPECT_LE(worstUlp(mpfr_log, ovksLogOne, 0.9, 1.1, 20000, 12), 1.0);
  EXPECT_EQ(ovksLogOne(0.0), -kInf);
  EXPECT_EQ(ovksLogOne(-0.0), -kInf);
  EXPECT_TRUE(std::isnan(ovksLogOne(-1.0)));
  EXPECT_TRUE(std::isnan(ovksLogOne(-kInf)));
  EXPECT_TRUE(std::isnan(ovksLogOne(kNaN)));
  EXPECT_EQ(ovksLogOne(kInf), kInf);
  // One ulp near 744 is about 1.1e-13, so this tolerance allows roughly nine.
  EXPECT_NEAR(ovksLogOne(4.9e-324), -744.44007192138126, 1e-12);
  EXPECT_EQ(ovksLogOne(1.0), 0.0);
  // The equality above also accepts -0, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(ovksLogOne(1.0)));
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)ovksLogOne(0.0);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)ovksLogOne(-2.0);
  EXPECT_TRUE(std::fetestexcept(FE_INVALID));
}

TEST(ScalarPow, Accuracy) {
  std::mt19937_64 g(13);
  // These limits keep |y log2 x| below 100 * log2(1000), about 997, so the results of the first
  // loop are normal numbers.
  std::uniform_real_distribution<double> dx(1e-3, 1e3), dy(-100, 100);
  double worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const double x = dx(g), y = dy(g);
    worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_pow, x, y, ovksPowOne(x, y)));
  }
  // Results near both ends of the range (subnormal, largest finite) and
  // exponents that barely move the base.
  const double pairs[][2] = {{0.5, 1074.0},  {0.5, 1060.3},  {0.5, 1030.0},     {0.5, -1023.9},
                             {2.0, -1060.3}, {2.0, 1023.9},  {3.0, -670.0},     {0.999999, 1e-20},
                             {1.0000001, 3.0}, {1e-310, 0.9}, {1e-310, -0.5}};
  // For instance 0.5^1074 is exactly 2^-1074, the smallest subnormal, and 2^1023.9 lies just under
  // overflow at 2^1024.
  for (const auto& p : pairs) worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_pow, p[0], p[1], ovksPowOne(p[0], p[1])));
  // Bases over the whole positive range and near 1, exponents that put
  // y log2 x anywhere from tiny to beyond the double range, integers among them.
  std::uniform_real_distribution<double> de(-1070, 1020), dw(-1080, 1030), du(1, 2);
  for (int i = 0; i < 20000; ++i) {
    double x = std::ldexp(du(g), static_cast<int>(de(g)));
    // Every third base is moved close to 1, at most half of 2^-(i % 50) away, where log2 x is tiny
    // and y must be large to compensate.
    if (i % 3 == 0) x = 1 + (du(g) - 1.5) * std::ldexp(1.0, -(i % 50));
    const double l = std::log2(x);
    const double w = i % 5 == 0 ? (du(g) - 1.5) * 4 : dw(g);
    // Picks the wanted exponent w first and solves for y, so the result lands near 2^w. With log2
    // x = 0.5 and w = 1030, y is 2060 and the power overflows. A base of exactly 1 has logarithm 0
    // and takes y = 1 to avoid dividing by it.
    double y = l == 0 ? 1 : w / l;
    // Rounding y to an integer can move y log2 x by up to half of |log2 x|, so w is then a rough
    // target.
    if (i % 7 == 0) y = std::nearbyint(y);
    worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_pow, x, y, ovksPowOne(x, y)));
  }
  EXPECT_LE(worst, 1.0);
  // These powers are exactly representable, so equality is asked for where the bound above would
  // accept a neighbouring double.
  EXPECT_EQ(ovksPowOne(2.0, 10.0), 1024.0);
  EXPECT_EQ(ovksPowOne(3.0, 1.0), 3.0);
  EXPECT_EQ(ovksPowOne(4.9e-324, 1.0), 4.9e-324);
  EXPECT_EQ(ovksPowOne(4.0, 0.5), 2.0);
}

TEST(ScalarPow, SpecialValues) {
  struct Case {
    double x, y, expect;
  };
  // For negative bases and zeros the parity of an integer y sets the sign: -2 to the 1025 is -inf,
  // while 1152921504606846976 is 2^60, even, and gives +inf. 2^-1075 is halfway between 0 and the
  // smallest subnormal and rounds to the even choice, 0.
  const Case cases[] = {
      {kNaN, 0.0, 1.0},       {kNaN, -0.0, 1.0},       {1.0, kNaN, 1.0},          {-2.0, 3.0, -8.0},
      {-0.0, -3.0, -kInf},    {0.0, -3.0, kInf},       {-0.0, -2.0, kInf},        {-0.0, -kInf, kInf},
      {-0.0, 3.0, -0.0},      {-0.0, 2.0, 0.0},        {-kInf, 3.0, -kInf},       {-kInf, 2.0, kInf},
      {-kInf, -3.0, -0.0},    {-kInf, -2.0, 0.0},      {kInf, 0.5, kInf},         {kInf, -0.5, 0.0},
      {0.5, kInf, 0.0},       {0.5, -kInf, kInf},      {2.0, kInf, kInf},         {2.0, -kInf, 0.0},
      {-1.0, kInf, 1.0},      {-1.0, -kInf, 1.0},      {-2.0, 1152921504606846976.0, kInf},
      {2.0, -1075.0, 0.0},    {2.0, 1024.0, kInf},     {-2.0, 1025.0, -kInf},     {-0.5, 3.0, -0.125},
  };
  for (const Case& c : cases) {
    const double r = ovksPowOne(c.x, c.y);
    EXPECT_EQ(r, c.expect) << c.x << "^" << c.y;
    // -0 equals 0 under ==, so rows such as -0 cubed are told apart by the sign bit.
    EXPECT_EQ(std::signbit(r), std::signbit(c.expect)) << c.x << "^" << c.y;
  }
  // 1.0 / 3.0 is not an integer, so a negative base has no real result, even though -8 has a real
  // cube root.
  EXPECT_TRUE(std::isnan(ovksPowOne(-8.0, 1.0 / 3.0)));
  EXPECT_TRUE(std::isnan(ovksPowOne(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(ovksPowOne(2.0, kNaN)));
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)ovksPowOne(-0.0, -1.0);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)ovksPowOne(-8.0, 0.5);
  EXPECT_TRUE(std::fetestexcept(FE_INVALID));
}

// The power changes the SIMD control register only for its own duration: the
// caller's rounding mode survives, and the flags of the result (inexact,
// overflow) reach the caller.
TEST(ScalarPow, LeavesTheCallersControlRegister) {
  const int saved = std::fegetround();
  // A mode other than the usual default is needed: a helper that simply reset to nearest on return
  // would otherwise look correct.
  std::fesetround(FE_TOWARDZERO);
  std::feclearexcept(FE_ALL_EXCEPT);
  const double r = ovksPowOne(3.0, 0.7);
  EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
  EXPECT_TRUE(std::fetestexcept(FE_INEXACT));
  // Restored before the comparison, so std::pow and the tests that follow run in the original
  // mode; the rounding check above has to come first.
  std::fesetround(saved);
  EXPECT_NEAR(r, std::pow(3.0, 0.7), 1e-15);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(ovksPowOne(10.0, 400.0), kInf);
  EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
  // Leaves no overflow flag raised for later code in this process.
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ScalarRoots, SqrtAndSpecialValues) {
  std::mt19937_64 g(17);
  for (int i = 0; i < 20000; ++i) {
    const double x = ovktest::fromBits<double>(g() >> 1);
    if (std::isnan(x)) continue;
    // IEEE square root is correctly rounded, so the two must agree exactly and no ulp allowance is
    // made. NaN inputs are skipped because they would not compare equal.
    ASSERT_EQ(ovksSqrtOne(x), std::sqrt(x));
    // Shifting by 33 leaves 31 bits, so the float's sign bit is clear and the input is not
    // negative.
    const float f = ovktest::fromBits<float>(static_cast<std::uint32_t>(g() >> 33));
    if (!std::isnan(f)) {
      ASSERT_EQ(ovksSqrtOneF(f), std::sqrt(f));
    }
  }
  EXPECT_TRUE(std::signbit(ovksSqrtOne(-0.0)));
  EXPECT_EQ(ovksSqrtOne(-0.0), 0.0);
  EXPECT_TRUE(std::signbit(ovksSqrtOneF(-0.0f)));
  EXPECT_TRUE(std::isnan(ovksSqrtOne(-1e-300)));
  EXPECT_TRUE(std::isnan(ovksSqrtOne(-kInf)));
  EXPECT_TRUE(std::isnan(ovksSqrtOneF(-1.0f)));
  EXPECT_EQ(ovksSqrtOne(kInf), kInf);
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)ovksSqrtOne(-4.0);
  EXPECT_TRUE(std::fetestexcept(FE_INVALID));
}

TEST(ScalarRounding, FloorCeilFabs) {
  // 4503599627370495.5 is 2^52 - 0.5, the largest double with a fraction; its floor and ceiling
  // differ by one. The small negative values check that a ceiling of zero keeps its minus sign.
  const double xs[] = {-0.5, -0.0, 0.0, 0.5, 1.0, -1.0, 2.5, -2.5, 1e300, -1e-300, 4503599627370495.5, kInf, -kInf};
  for (double x : xs) {
    EXPECT_EQ(ovksFloorOne(x), std::floor(x)) << x;
    EXPECT_EQ(std::signbit(ovksFloorOne(x)), std::signbit(std::floor(x))) << x;
    EXPECT_EQ(ovksCeilOne(x), std::ceil(x)) << x;
    EXPECT_EQ(std::signbit(ovksCeilOne(x)), std::signbit(std::ceil(x))) << x;
    EXPECT_EQ(ovksFloorOneF(static_cast<float>(x)), std::floor(static_cast<float>(x))) << x;
    EXPECT_EQ(ovksFabsOne(x), std::fabs(x));
  }
  EXPECT_EQ(ovksFloorOne(-0.5), -1.0);
  EXPECT_TRUE(std::signbit(ovksCeilOne(-0.5)));
  EXPECT_TRUE(std::isnan(ovksFloorOne(kNaN)));
  const double payload = ovktest::fromBits<double>(0xFFF8000000001234ull);
  // Only the sign bit may change, turning the leading F into 7 and keeping the payload 1234. Bits
  // are compared because NaN does not equal itself.
  EXPECT_EQ(ovktest::bitsOf(ovksFabsOne(payload)), 0x7FF8000000001234ull);
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)ovksFloorOne(0.5);
  EXPECT_TRUE(std::fetestexcept(FE_INEXACT));
}

TEST(ScalarAtan2, AccuracyAndSpecialValues) {
  std::mt19937_64 g(19);
  std::uniform_real_distribution<double> d(-10, 10);
  double worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const double y = d(g), x = d(g);
    worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_atan2, y, x, ovksAtan2One(y, x)));
  }
  // Every method: ratios from 2^-60 to 2^60 (tiny, table, complementary and
  // pi/2 ranges), operands across the main range and beyond it, both signs.
  std::uniform_int_distribution<int> de(-60, 60), dm(-120, 120), ds(0, 3);
  std::uniform_real_distribution<double> du(1, 2);
  for (int i = 0; i < 40000; ++i) {
    // Every fourth pair takes independent exponents, so ratios can reach about 2^240; the others
    // keep y within 60 powers of two of x, clamped to 130 either way.
    const int ex = dm(g), ey = i % 4 == 0 ? dm(g) : std::clamp(ex + de(g), -130, 130);
    // The two low bits choose the signs of y and x, which covers all four quadrants.
    const int s = ds(g);
    const double y = std::ldexp(du(g), ey) * (s & 1 ? -1 : 1), x = std::ldexp(du(g), ex) * (s & 2 ? -1 : 1);
    worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_atan2, y, x, ovksAtan2One(y, x)));
  }
  EXPECT_LE(worst, 1.0);
  const double pi = 3.141592653589793;
  // With both arguments zero, the sign of x selects 0 or pi and the sign of y passes to the
  // result.
  EXPECT_EQ(ovksAtan2One(0.0, -0.0), pi);
  EXPECT_EQ(ovksAtan2One(-0.0, -0.0), -pi);
  EXPECT_EQ(ovksAtan2One(-0.0, 0.0), 0.0);
  EXPECT_TRUE(std::signbit(ovksAtan2One(-0.0, 0.0)));
  // The angle differs from pi by about 1e-300, far below one ulp, so the result is the double
  // nearest pi.
  EXPECT_EQ(ovksAtan2One(1.0, -1e300), pi);
  EXPECT_EQ(ovksAtan2One(1e-200, 1.0), 1e-200);
  EXPECT_EQ(ovksAtan2One(kInf, 1.0), pi / 2);
  // Two infinities count as lying on the diagonal, here in the third quadrant, which gives -3 pi /
  // 4 and not NaN.
  EXPECT_EQ(ovksAtan2One(-kInf, -kInf), -3 * pi / 4);
  EXPECT_EQ(ovksAtan2One(1.0, kInf), 0.0);
  EXPECT_EQ(ovksAtan2One(1.0, -kInf), pi);
  EXPECT_TRUE(std::isnan(ovksAtan2One(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(ovksAtan2One(1.0, kNaN)));
}

}  // namespace
