// The extended-precision functions of our own under the complex scalar
// functions, called directly at 64-bit x87 precision: relative error
// against MPFR within a few units of the 64-bit significand, and their
// special values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "common/fpenv.h"
#include "common/mpfr_ref.h"
#include "vm/complex/xl.h"

namespace {

using namespace ovk::vm::xl;
using L = long double;

// Relative error of got against the exact value in units of 2^-64.
double err64(L got, mpfr_srcptr exact) {
  mpfr_t g;
  mpfr_init2(g, ovktest::kRefPrecision);
  // The conversion from long double must lose nothing, or the rounding of g would be counted as
  // error of the function.
  mpfr_set_ld(g, got, MPFR_RNDN);
  mpfr_sub(g, g, exact, MPFR_RNDN);
  // With an exact value of zero the difference stays absolute: a result of zero scores 0, and any
  // other is scaled by 2^64 as it is.
  if (!mpfr_zero_p(exact)) mpfr_div(g, g, exact, MPFR_RNDN);
  // Scales by 2^64, so a limit of 3.0 in the tests means a relative error of 3 * 2^-64.
  mpfr_mul_2si(g, g, 64, MPFR_RNDN);
  const double e = std::fabs(mpfr_get_d(g, MPFR_RNDN));
  mpfr_clear(g);
  return e;
}

class Xl : public ::testing::Test {
 protected:
  // Runs before each test body. The error limits assume the full 64-bit significand; with a
  // narrower precision setting the arithmetic would round too early.
  void SetUp() override { ovktest::setX87Control(0x037F); }
  // As a member it is constructed before SetUp changes the control word and destroyed after the
  // test body, so it spans the whole change.
  ovktest::FpEnvGuard env_;
};

TEST_F(Xl, LogarithmAndArctangentAgainstMpfr) {
  std::mt19937_64 g(31);
  std::uniform_real_distribution<double> e(-40, 40), u(-4, 4);
  mpfr_t a, b, r;
  // The argument list is variadic and ends at a null pointer; the cast is needed so that a real
  // pointer is passed.
  mpfr_inits2(ovktest::kRefPrecision, a, b, r, static_cast<mpfr_ptr>(nullptr));
  double worstLog = 0, worstAtan = 0;
  for (int i = 0; i < 60000; ++i) {
    // Every binade, and the ranges next to 1 where the series takes over.
    const L x = i % 3 == 0 ? 1 + std::ldexp(u(g), -5) : std::exp2(static_cast<L>(e(g)));
    // MPFR receives the already rounded argument, so only the error of the function is measured,
    // not that of building x.
    mpfr_set_ld(a, x, MPFR_RNDN);
    mpfr_log(r, a, MPFR_RNDN);
    worstLog = std::max(worstLog, err64(own_ovks_logl_scalar(x), r));
    // Both coordinates take either sign, so all four quadrants occur, with scale factors from
    // 2^-10 to 2^10.
    const L y = u(g) * std::exp2(static_cast<L>(e(g) / 4)), xx = u(g) * std::exp2(static_cast<L>(e(g) / 4));
    mpfr_set_ld(a, y, MPFR_RNDN);
    mpfr_set_ld(b, xx, MPFR_RNDN);
    mpfr_atan2(r, a, b, MPFR_RNDN);
    worstAtan = std::max(worstAtan, err64(own_ovks_atan2l_scalar(y, xx), r));
  }
  EXPECT_LE(worstLog, 3.0);
  EXPECT_LE(worstAtan, 4.0);
  // The largest and smallest extended values, subnormals included.
  for (L x : {std::numeric_limits<L>::max(), std::numeric_limits<L>::min(), std::numeric_limits<L>::denorm_min(),
              0x1p-16400L, 0.9375L, 1.0625L, 0.93749999L}) {
    mpfr_set_ld(a, x, MPFR_RNDN);
    mpfr_log(r, a, MPFR_RNDN);
    // The label narrows x to double, so the largest value prints as inf and the subnormals as 0.
    EXPECT_LE(err64(own_ovks_logl_scalar(x), r), 3.0) << static_cast<double>(x);
  }
  mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
}

TEST_F(Xl, ExponentialAgainstMpfr) {
  std::mt19937_64 g(33);
  // 2^13.4 is about 10809, which keeps exp(x) inside the normal extended range for both signs,
  // where relative error is meaningful. The limits of the range are checked separately below.
  std::uniform_real_distribution<double> u(-1, 1), e(-70, 13.4);
  mpfr_t a, r;
  mpfr_inits2(ovktest::kRefPrecision, a, r, static_cast<mpfr_ptr>(nullptr));
  double worst = 0;
  for (int i = 0; i < 60000; ++i) {
    const L x = u(g) * std::exp2(static_cast<L>(e(g)));
    mpfr_set_ld(a, x, MPFR_RNDN);
    mpfr_exp(r, a, MPFR_RNDN);
    worst = std::max(worst, err64(own_ovks_expl_scalar(x), r));
  }
  EXPECT_LE(worst, 3.0);
  mpfr_clears(a, r, static_cast<mpfr_ptr>(nullptr));
  const L inf = std::numeric_limits<L>::infinity();
  EXPECT_EQ(own_ovks_expl_scalar(0.0L), 1.0L);
  EXPECT_EQ(own_ovks_expl_scalar(-inf), 0.0L);
  EXPECT_EQ(own_ovks_expl_scalar(inf), inf);
  EXPECT_TRUE(std::isnan(own_ovks_expl_scalar(std::numeric_limits<L>::quiet_NaN())));
  // The largest extended value is just under 2^16384, and 16384 * ln 2 is about 11356.523, so
  // these two arguments sit on either side of overflow.
  EXPECT_TRUE(std::isfinite(own_ovks_expl_scalar(11356.52L)));
  EXPECT_EQ(own_ovks_expl_scalar(11356.53L), inf);
  // The smallest subnormal is 2^-16445, whose logarithm is about -11398.8; -11400.2 is below half
  // of it and rounds to zero. At -11390 the result must still be a nonzero subnormal, so flushing
  // early would fail.
  EXPECT_EQ(own_ovks_expl_scalar(-11400.2L), 0.0L);
  const L sub = own_ovks_expl_scalar(-11390.0L);
  EXPECT_TRUE(sub > 0 && sub < std::numeric_limits<L>::min());
}

TEST_F(Xl, Log1pAndInverseHyperbolicAgainstMpfr) {
  std::mt19937_64 g(34);
  std::uniform_real_distribution<double> u(-1, 1), e(-70, 70);
  mpfr_t a, r;
  mpfr_inits2(ovktest::kRefPrecision, a, r, static_cast<mpfr_ptr>(nullptr));
  double w1 = 0, w2 = 0, w3 = 0, w4 = 0;
  for (int i = 0; i < 40000; ++i) {
    const L s = u(g), m = std::exp2(static_cast<L>(e(g)));
    const L x = s * m;
    mpfr_set_ld(a, x, MPFR_RNDN);
    mpfr_asinh(r, a, MPFR_RNDN);
    w1 = std::max(w1, err64(own_ovks_asinhl_scalar(x), r));
    // Shifts the argument into the domain of acosh. For |x| well below 2^-64 the sum rounds to
    // exactly 1, so the zero result is covered as well.
    const L c = 1 + std::fabs(x);
    mpfr_set_ld(a, c, MPFR_RNDN);
    mpfr_acosh(r, a, MPFR_RNDN);
    w2 = std::max(w2, err64(own_ovks_acoshl_scalar(c), r));
    // Odd rounds cover the interval evenly; even rounds use factors from 2^-71 to 2^-1, reaching
    // arguments so small that atanh(t) is nearly t.
    const L t = i % 2 ? s : s * std::exp2(static_cast<L>(e(g) / 2 - 36));  // in (-1, 1)
    mpfr_set_ld(a, t, MPFR_RNDN);
    mpfr_atanh(r, a, MPFR_RNDN);
    w3 = std::max(w3, err64(own_ovks_atanhl_scalar(t), r));
    const L p = i % 3 == 0 ? -std::fabs(s) : x;  // in (-1, inf)
    mpfr_set_ld(a, p, MPFR_RNDN);
    mpfr_log1p(r, a, MPFR_RNDN);
    w4 = std::max(w4, err64(own_ovks_log1pl_scalar(p), r));
  }
  EXPECT_LE(w1, 6.0);
  EXPECT_LE(w2, 6.0);
  EXPECT_LE(w3, 6.0);
  EXPECT_LE(w4, 4.0);
  mpfr_clears(a, r, static_cast<mpfr_ptr>(nullptr));
  const L inf = std::numeric_limits<L>::infinity();
  EXPECT_EQ(own_ovks_log1pl_scalar(-1.0L), -inf);
  EXPECT_TRUE(std::isnan(own_ovks_log1pl_scalar(-1.5L)));
  EXPECT_TRUE(std::isnan(own_ovks_log1pl_scalar(-inf)));
  EXPECT_EQ(own_ovks_log1pl_scalar(inf), inf);
  // EXPECT_EQ treats -0 and +0 as equal, so the sign of an odd function's zero needs signbit.
  EXPECT_TRUE(std::signbit(own_ovks_asinhl_scalar(-0.0L)));
  EXPECT_EQ(own_ovks_asinhl_scalar(-inf), -inf);
  EXPECT_EQ(own_ovks_acoshl_scalar(1.0L), 0.0L);
  // acosh is real only from 1 upward, so a value just below 1 must give NaN and not be rounded up
  // to the valid end.
  EXPECT_TRUE(std::isnan(own_ovks_acoshl_scalar(0.999L)));
  EXPECT_TRUE(std::isnan(own_ovks_acoshl_scalar(-2.0L)));
  EXPECT_EQ(own_ovks_atanhl_scalar(1.0L), inf);
  EXPECT_EQ(own_ovks_atanhl_scalar(-1.0L), -inf);
  EXPECT_TRUE(std::isnan(own_ovks_atanhl_scalar(1.5L)));
  EXPECT_TRUE(std::isnan(own_ovks_atanhl_scalar(inf)));
  EXPECT_TRUE(std::signbit(own_ovks_atanhl_scalar(-0.0L)));
}

TEST_F(Xl, SineCosineAndHyperbolicPairAgainstMpfr) {
  std::mt19937_64 g(32);
  std::uniform_real_distribution<double> u(-1, 1), e(-30, 17);
  mpfr_t a, r;
  mpfr_inits2(ovktest::kRefPrecision, a, r, static_cast<mpfr_ptr>(nullptr));
  double worstS = 0, worstC = 0, worstSh = 0, worstCh = 0;
  // Errors of the sine and cosine of x in units of 2^-64, the larger kept.
  auto sinCos = [&](L x, double& es, double& ec) {
    L s, c;
    own_ovks_sincosl_scalar(&s, &c, x);
    mpfr_set_ld(a, x, MPFR_RNDN);
    mpfr_sin(r, a, MPFR_RNDN);
    es = std::max(es, err64(s, r));
    mpfr_cos(r, a, MPFR_RNDN);
    ec = std::max(ec, err64(c, r));
  };
  for (int i = 0; i < 40000; ++i) {
    sinCos(u(g) * std::exp2(static_cast<L>(e(g))), worstS, worstC);
    // Odd rounds spread h evenly up to 80; even rounds go down to about 2^-23, where e^h and e^-h
    // nearly cancel and a direct subtraction would ruin the sine part.
    const L h = i % 2 ? u(g) * 80 : u(g) * std::exp2(static_cast<L>(e(g) / 2 - 8));
    L s, c;
    own_ovks_sinhcoshl_scalar(&s, &c, h);
    mpfr_set_ld(a, h, MPFR_RNDN);
    mpfr_sinh(r, a, MPFR_RNDN);
    worstSh = std::max(worstSh, err64(s, r));
    mpfr_cosh(r, a, MPFR_RNDN);
    worstCh = std::max(worstCh, err64(c, r));
  }
  // Huge arguments, over the whole extended range, and the double nearest
  // a multiple of pi/2 (6381956970095103 2^797): the reduction is exact.
  std::uniform_real_distribution<double> big(17, 16380);
  for (int i = 0; i < 6000; ++i) {
    sinCos((1 + std::fabs(u(g))) * std::exp2(static_cast<L>(big(g))) * (i % 2 ? 1 : -1), worstS, worstC);
  }
  for (L x : {std::ldexp(6381956970095103.0L, 797), 0x1p1023L, 131072.0L, 1e22L, std::numeric_limits<L>::max()}) {
    // Fresh maxima for each value, so that a failure names the argument that caused it.
    double es = 0, ec = 0;
    sinCos(x, es, ec);
    EXPECT_LE(es, 8.0) << static_cast<double>(x);
    EXPECT_LE(ec, 8.0) << static_cast<double>(x);
  }
  EXPECT_LE(worstS, 8.0);
  EXPECT_LE(worstC, 8.0);
  EXPECT_LE(worstSh, 4.0);
  EXPECT_LE(worstCh, 4.0);
  mpfr_clears(a, r, static_cast<mpfr_ptr>(nullptr));
}

TEST_F(Xl, SpecialValues) {
  const L inf = std::numeric_limits<L>::infinity(), nan = std::numeric_limits<L>::quiet_NaN();
  // Written with more digits than long double holds, so it rounds to the nearest extended value;
  // the comparisons below are exact, not within a tolerance.
  const L pi = 3.141592653589793238462643383279502884L;
  EXPECT_EQ(own_ovks_logl_scalar(1.0L), 0.0L);
  EXPECT_EQ(own_ovks_logl_scalar(0.0L), -inf);
  EXPECT_EQ(own_ovks_logl_scalar(-0.0L), -inf);
  EXPECT_TRUE(std::isnan(own_ovks_logl_scalar(-1.0L)));
  EXPECT_TRUE(std::isnan(own_ovks_logl_scalar(nan)));
  EXPECT_EQ(own_ovks_logl_scalar(inf), inf);
  // The sign of a zero x decides the quadrant: atan2(0, -0) is pi, while atan2(-0, +0) is -0,
  // which again takes signbit to confirm.
  EXPECT_EQ(own_ovks_atan2l_scalar(0.0L, -0.0L), pi);
  EXPECT_EQ(own_ovks_atan2l_scalar(-0.0L, 0.0L), -0.0L);
  EXPECT_TRUE(std::signbit(own_ovks_atan2l_scalar(-0.0L, 0.0L)));
  EXPECT_EQ(own_ovks_atan2l_scalar(0.0L, -1.0L), pi);
  EXPECT_EQ(own_ovks_atan2l_scalar(1.0L, 0.0L), pi / 2);
  EXPECT_EQ(own_ovks_atan2l_scalar(-inf, -inf), -0.75L * pi);
  EXPECT_EQ(own_ovks_atan2l_scalar(inf, 1.0L), pi / 2);
  EXPECT_EQ(own_ovks_atan2l_scalar(1.0L, -inf), pi);
  // The ratio is 1 here and in the next line, so the answer is pi/4, although squaring either
  // coordinate would leave the extended range.
  EXPECT_EQ(own_ovks_atan2l_scalar(0x1p-16000L, 0x1p-16000L), pi / 4);
  EXPECT_EQ(own_ovks_atan2l_scalar(0x1p16000L, 0x1p16000L), pi / 4);
  EXPECT_TRUE(std::isnan(own_ovks_atan2l_scalar(nan, 1.0L)));
  EXPECT_EQ(own_ovks_asinl_scalar(1.0L), pi / 2);
  EXPECT_EQ(own_ovks_acosl_scalar(-1.0L), pi);
  EXPECT_EQ(own_ovks_acosl_scalar(1.0L), 0.0L);
  EXPECT_TRUE(std::isnan(own_ovks_asinl_scalar(1.0000001L)));
  EXPECT_TRUE(std::isnan(own_ovks_acosl_scalar(-inf)));
  L s, c;
  own_ovks_sincosl_scalar(&s, &c, -0.0L);
  EXPECT_TRUE(s == 0 && std::signbit(s));
  EXPECT_EQ(c, 1.0L);
  own_ovks_sincosl_scalar(&s, &c, inf);
  EXPECT_TRUE(std::isnan(s) && std::isnan(c));
  own_ovks_sincosl_scalar(&s, &c, 1e22L);  // the long reduction
  // Compared after narrowing to double, so this confirms the reduction picked the right quadrant
  // and remainder, not the last extended bits.
  EXPECT_NEAR(static_cast<double>(s), -0.85220084976718880177, 1e-15);
  own_ovks_sinhcoshl_scalar(&s, &c, -inf);
  EXPECT_EQ(s, -inf);
  EXPECT_EQ(c, inf);
  own_ovks_sinhcoshl_scalar(&s, &c, -0.0L);
  EXPECT_TRUE(s == 0 && std::signbit(s));
  EXPECT_EQ(c, 1.0L);
  own_ovks_sinhcoshl_scalar(&s, &c, nan);
  EXPECT_TRUE(std::isnan(s) && std::isnan(c));
  // cosh is about e^x / 2, so it overflows ln 2 later than exp, near 11356.5234 + 0.6931 =
  // 11357.2165. This argument is just beyond that point.
  own_ovks_sinhcoshl_scalar(&s, &c, 11357.2166L);
  EXPECT_EQ(c, inf);
}

}  // namespace
