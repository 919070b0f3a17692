// Complex natural logarithm, single precision in the three classes and
// double precision at high accuracy, against MPFR: each part within its
// class bound (a part that cancels measured against |ln z|), on both sides of
// every path border (the special-element bounds, |z| near 1, the angle
// intervals, subnormals); the fixed values and the special-value table;
// lengths, lanes, odd addresses, in place, the caller's floating-point state
// and the argument checks.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "ovkvm.h"
#include "vm/complex_lanes.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;

template <class C>
using Fn = StatusCode (*)(const C*, C*, int);

// Owns one MPFR number at the reference precision and converts to mpfr_ptr, so it can be passed
// straight to MPFR calls and is freed on every way out. Do not copy one: the copy would share the
// digits and both destructors would free them.
struct M {
  mpfr_t v;
  M() { mpfr_init2(v, ovktest::kRefPrecision); }
  ~M() { mpfr_clear(v); }
  operator mpfr_ptr() { return v; }
};

// Maps a complex type to the type of its parts. The primary template has no definition, so using
// the helpers below with another element type fails to compile.
template <class C>
struct PartOf;
template <>
struct PartOf<Complex32f> {
  using R = float;
};
template <>
struct PartOf<Complex64f> {
  using R = double;
};

// Error of one part: in ulps of the part (kRel false) or relative to it,
// or, where that is larger, measured against |ln z| (a part that cancels).
template <class R, bool kRel>
double partError(mpfr_ptr exact, mpfr_ptr mag, R got) {
  constexpr long kDigits = std::numeric_limits<R>::digits;
  // The exponent of the smallest subnormal: -125 - 24 = -149 for float and -1021 - 53 = -1074 for
  // double.
  constexpr long kTiny = std::numeric_limits<R>::min_exponent - kDigits;
  if (!std::isfinite(got) || !mpfr_number_p(exact)) return ovktest::ulpError(exact, got);
  M diff;
  mpfr_sub_d(diff, exact, static_cast<double>(got), MPFR_RNDN);
  mpfr_abs(diff, diff, MPFR_RNDN);
  // An exact match leaves here, so a part that is exactly zero, like both parts of ln 1, never
  // reaches a division of zero by zero.
  if (mpfr_zero_p(diff)) return 0;
  double own, viaMag;
  if (kRel) {
    M q;
    // A nonzero error on an exact zero is infinitely large in relative terms, which leaves the
    // decision to viaMag. The quotient needs the absolute value because exact may be negative,
    // while mag below is a length and never is.
    own = mpfr_zero_p(exact) ? INFINITY : (mpfr_div(q, diff, exact, MPFR_RNDN), std::fabs(mpfr_get_d(q, MPFR_RNDN)));
    viaMag = mpfr_zero_p(mag) ? INFINITY : (mpfr_div(q, diff, mag, MPFR_RNDN), mpfr_get_d(q, MPFR_RNDN));
  } else {
    own = ovktest::ulpError(exact, got);
    const long e = mpfr_get_exp(mag);
    // MPFR keeps the significand in [1/2, 1), so a mag of 1 has exponent 1 and the unit for float
    // becomes 2^(1 - 24) = 2^-23, one ulp of 1. The maximum with kTiny stops the unit from falling
    // below the subnormal spacing.
    viaMag = mpfr_get_d(diff, MPFR_RNDN) / std::ldexp(1.0, static_cast<int>(std::max(e - kDigits, kTiny)));
    if (mpfr_zero_p(mag)) viaMag = INFINITY;
  }
  // The kinder measure counts. Near z = i the real part is almost zero while |ln z| is about 1.57,
  // so an error there is weighed against the size of the whole result.
  return std::min(own, viaMag);
}

// Returns the largest part error over z. The reference is ln|z| for the real part and atan2(y, x)
// for the imaginary part, both computed from the stored inputs, so rounding done while generating
// the points does not count against the function.
template <class C, bool kRel = false>
double worstError(Fn<C> f, const std::vector<C>& z) {
  using R = typename PartOf<C>::R;
  std::vector<C> r(z.size());
  EXPECT_EQ(f(z.data(), r.data(), static_cast<int>(z.size())), StatusOk);
  double worst = 0;
  for (std::size_t i = 0; i < z.size(); ++i) {
    M x, y, re, im, mag;
    mpfr_set_d(x, z[i].re, MPFR_RNDN);
    mpfr_set_d(y, z[i].im, MPFR_RNDN);
    mpfr_hypot(re, x, y, MPFR_RNDN);
    mpfr_log(re, re, MPFR_RNDN);
    mpfr_atan2(im, y, x, MPFR_RNDN);
    mpfr_hypot(mag, re, im, MPFR_RNDN);
    const double e = std::max(partError<R, kRel>(re, mag, r[i].re), partError<R, kRel>(im, mag, r[i].im));
    if (!(e <= worst)) worst = e;
  }
  return worst;
}

// Points of the spans below: magnitudes log-uniform in [lo, hi] for both
// parts, all four quadrants.
template <class C>
std::vector<C> logUniform(double lo, double hi, int n, std::uint64_t seed) {
  using R = typename PartOf<C>::R;
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(std::log2(lo), std::log2(hi));
  std::vector<C> z(n);
  for (auto& v : z) {
    // The two exponents are drawn independently, so with wide limits the parts may differ by
    // hundreds of binades.
    const double a = std::exp2(u(rng)), b = std::exp2(u(rng));
    // Values are cast after drawing, so the limits must survive the rounding. The float limit
    // 1e-45 is about 0.71 of the smallest subnormal and rounds up to it, not to zero.
    v = C{static_cast<R>(rng() & 1 ? a : -a), static_cast<R>(rng() & 1 ? b : -b)};
  }
  return z;
}

// Points with |y|/|x| = ratio (1 +- 2^-20 spread), |z| in [0.5, 4].
template <class C>
std::vector<C> atRatio(double ratio, int n, std::uint64_t seed) {
  using R = typename PartOf<C>::R;
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> s(-0x1p-20, 0x1p-20), m(0.5, 4);
  std::vector<C> z(n);
  for (auto& v : z) {
    const double a = m(rng);
    // The ratio sets y from |x|, which is the quantity drawn from [0.5, 4); for a ratio of 1e3, y
    // reaches about 4000. Only x gets a random sign, so the points lie in the upper half plane.
    v = C{static_cast<R>(rng() & 1 ? a : -a), static_cast<R>(a * ratio * (1 + s(rng)))};
  }
  return z;
}

// Points near the unit circle: |z| = 1 + d, d log-uniform in [2^-40, 0.06].
template <class C>
std::vector<C> nearCircle(int n, std::uint64_t seed) {
  using R = typename PartOf<C>::R;
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> t(-3.14159, 3.14159), e(-40, std::log2(0.06));
  std::vector<C> z(n);
  for (auto& v : z) {
    // The distance from the circle is at most 0.06 on either side, with small distances as
    // frequent per binade as large ones. In single precision the smallest are overridden by
    // rounding the parts, which still leaves points very close to the circle.
    const double a = t(rng), r = 1 + (rng() & 1 ? 1 : -1) * std::exp2(e(rng));
    v = C{static_cast<R>(r * std::cos(a)), static_cast<R>(r * std::sin(a))};
  }
  return z;
}

// Builds the point sets shared by the accuracy tests. lo and hi are the limits of the ordinary
// range, tiny and huge those of the type. The order gives the index printed on a failure: 0 to 5
// are the fixed sets, and the ratios follow from 6 in the order passed.
template <class C>
std::vector<std::vector<C>> spans(const std::vector<double>& ratios, double lo, double hi, double tiny, double huge) {
  std::vector<std::vector<C>> s;
  s.push_back(logUniform<C>(0.5, 2, 3000, 1));
  s.push_back(logUniform<C>(lo, hi, 3000, 2));
  s.push_back(logUniform<C>(tiny, lo, 1000, 3));   // the special-element path below
  s.push_back(logUniform<C>(hi, huge, 1000, 4));   // and above
  s.push_back(logUniform<C>(tiny, huge, 2000, 5)); // parts far apart
  s.push_back(nearCircle<C>(4000, 6));
  int seed = 10;
  // Each ratio has its own seed, so appending one leaves the points of the others unchanged.
  for (double r : ratios) s.push_back(atRatio<C>(r, 400, seed++));
  return s;
}

// The sets are built once, so the three classes are measured on identical points. A24 and A21 are
// held to 1 and 4 ulps, A11 to a relative error of 2^-11, about 4.9e-4.
TEST(VmComplexLn32, AccuracyAgainstMpfr) {
  // Around 1 (LA, EP), the five intervals (HA), the border of the
  // special-element test and float subnormals.
  const auto all = spans<Complex32f>({1.0, 0.375, 0.72, 1.75, 2.6875, 1e-3, 1e3}, 0x1p-125, 0x1p123, 1e-45, 3.4e38);
  const struct {
    const char* name;
    Fn<Complex32f> f;
    double bound;
    bool rel;
  } classes[] = {{"A24", ovksLn_32fc_A24, 1.0, false},
                 {"A21", ovksLn_32fc_A21, 4.0, false},
                 {"A11", ovksLn_32fc_A11, 0x1p-11, true}};
  for (const auto& k : classes) {
    double worst = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      // The measure is a template argument, so the run-time flag has to choose between two
      // instantiations.
      const double e = k.rel ? worstError<Complex32f, true>(k.f, all[i]) : worstError<Complex32f>(k.f, all[i]);
      EXPECT_LE(e, k.bound) << k.name << " span " << i;
      worst = std::max(worst, e);
    }
    std::printf("Ln_32fc %s max error %.3g %s\n", k.name, worst, k.rel ? "relative" : "ulp");
  }
}

TEST(VmComplexLn64, HighAccuracyAgainstMpfr) {
  // The first four ratios are the borders of the angle intervals for double; 1.0, 1e-9 and 1e9 add
  // the diagonal and nearly axial points.
  const auto all = spans<Complex64f>({0.4375, 0.6875, 1.1875, 2.4375, 1.0, 1e-9, 1e9}, 0x1p-500, 0x1p500, 4.9e-324,
                                     1.7e308);
  double worst = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const double e = worstError<Complex64f>(ovksLn_64fc_A53, all[i]);
    EXPECT_LE(e, 1.0) << "span " << i;
    worst = std::max(worst, e);
  }
  // The branches of the special-element routine: near one, the middle band
  // on both sides, the table, subnormals and the top of the range.
  const std::vector<Complex64f> rare = {{1.02, 0x1p-600},        {0.985, 0},           {0.9845, 0},
                                        {1.0625, 0x1p-700},      {0.97, -0x1p-600},    {0.969, 0x1p-900},
                                        {4.9e-324, 0},           {-3e-320, 7e-321},    {0x1.8p1023, 0x1.8p1023},
                                        {1e300, 1e-300},         {0x1p-510, 0x1p-520}, {0x1p510, -3.0},
                                        {1 + 0x1p-30, 0x1p-600}, {-0.6, 0x1p-501}};
  // These fixed points are needed because random draws would hardly hit such narrow cases. In
  // {1.02, 2^-600}, for example, the real part is about 0.0198 while the imaginary part is near
  // 2^-600, and both must stay within 1 ulp.
  const double e = worstError<Complex64f>(ovksLn_64fc_A53, rare);
  EXPECT_LE(e, 1.0) << "special-element branches";
  worst = std::max(worst, e);
  std::printf("Ln_64fc A53 max error %.3f ulp\n", worst);
}

// Any NaN matches any NaN, and everything else must agree in its bits, so +0 and -0 are kept
// apart. Whether a NaN is quiet is therefore tested separately by the callers.
template <class R>
bool sameValue(R got, R want) {
  if (std::isnan(want)) return std::isnan(got);
  return bitsOf(got) == bitsOf(want);
}

TEST(VmComplexLn32, ValuesAndSpecialTable) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float pi = fromBits<float>(0x40490FDBu), pi2 = fromBits<float>(0x3FC90FDBu);
  const float pi4 = fromBits<float>(0x3F490FDBu), pi34 = 2.3561945f;
  const float snan = fromBits<float>(0x7F800001u);
  // Each row is an input z and its expected logarithm w. On the negative real axis the sign of the
  // zero imaginary part picks the side of the branch cut, so -1 + 0i gives pi and -1 - 0i gives
  // -pi. An infinite part beside a NaN still yields a real part of +infinity.
  struct {
    Complex32f z, w;
  } rows[] = {
      {{1, 0}, {0, 0}},         {{-1, 0}, {0, pi}},           {{-1, -0.0f}, {0, -pi}},
      {{0, 0}, {-inf, 0}},      {{-0.0f, 0}, {-inf, pi}},     {{0, -0.0f}, {-inf, -0.0f}},
      {{-0.0f, -0.0f}, {-inf, -pi}}, {{0, 1}, {0, pi2}},      {{inf, 2}, {inf, 0}},
      {{inf, -2}, {inf, -0.0f}}, {{-inf, 2}, {inf, pi}},      {{-inf, -2}, {inf, -pi}},
      {{inf, inf}, {inf, pi4}}, {{-inf, -inf}, {inf, -pi34}}, {{3, inf}, {inf, pi2}},
      {{-3, -inf}, {inf, -pi2}}, {{nan, inf}, {inf, nan}},    {{nan, -inf}, {inf, nan}},
      {{inf, nan}, {inf, nan}}, {{-inf, nan}, {inf, nan}},    {{nan, 1}, {nan, nan}},
      {{1, nan}, {nan, nan}},   {{nan, nan}, {nan, nan}},     {{snan, 1}, {nan, nan}},
      {{1, snan}, {nan, nan}},  {{snan, inf}, {inf, nan}},    {{-inf, snan}, {inf, nan}},
  };
  // The table is the same for the three classes, so even A11 must return these angles to the last
  // bit.
  for (Fn<Complex32f> f : {ovksLn_32fc_A24, ovksLn_32fc_A21, ovksLn_32fc_A11}) {
    for (const auto& r : rows) {
      Complex32f out{};
      EXPECT_EQ(f(&r.z, &out, 1), StatusOk);
      EXPECT_TRUE(sameValue(out.re, r.w.re) && sameValue(out.im, r.w.im))
          << r.z.re << " + " << r.z.im << "i: got " << out.re << " + " << out.im << "i";
      if (std::isnan(out.re)) {
        // The top mantissa bit marks a quiet NaN; the rows with a signaling input show that it
        // gets set on the way.
        EXPECT_TRUE(bitsOf(out.re) & 0x00400000u) << "quiet";
      }
      if (std::isnan(out.im)) {
        EXPECT_TRUE(bitsOf(out.im) & 0x00400000u) << "quiet";
      }
    }
    // The vector path and the special path at their values.
    const Complex32f z[] = {{2, 0}, {0, 2}, {3, 4}, {1e38f, 1e38f}, {0.6f, 0.8f}, {-3, 4}};
    Complex32f out[6];
    EXPECT_EQ(f(z, out, 6), StatusOk);
    // A11 gets a wider absolute tolerance. The larger results below scale it: ln of 1e38 + 1e38i
    // is 87.84, where 3e-7 would be finer than one float step. Squaring those parts in float would
    // overflow.
    const double tol = f == ovksLn_32fc_A11 ? 1e-3 : 3e-7;
    EXPECT_NEAR(out[0].re, 0.6931472, tol);
    EXPECT_EQ(out[0].im, 0.0f);
    EXPECT_NEAR(out[1].re, 0.6931472, tol);
    EXPECT_NEAR(out[1].im, 1.5707964, tol);
    EXPECT_NEAR(out[2].re, 1.6094379, tol * 2);
    EXPECT_NEAR(out[2].im, 0.9272952, tol);
    EXPECT_NEAR(out[3].re, 87.84481, 87.84481 * tol);
    EXPECT_NEAR(out[3].im, 0.7853982, tol);
    EXPECT_NEAR(out[5].im, 2.2142975, tol * 3);
    // 0.6 and 0.8 round to floats slightly outside the unit circle.
    const double s = double(0.6f) * double(0.6f) + double(0.8f) * double(0.8f);
    // The products are exact in double, and s exceeds 1 by about 4.8e-8, so the logarithm is about
    // 2.4e-8. Summing the squares in float would round to exactly 1 and give 0, which the check
    // after this one rules out.
    EXPECT_NEAR(out[4].re, 0.5 * std::log(s), f == ovksLn_32fc_A11 ? 1e-10 : 1e-14);
    EXPECT_GT(out[4].re, 2e-8f);
  }
}

TEST(VmComplexLn64, HighAccuracyValuesAndSpecialTable) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const double pi = 3.141592653589793, pi2 = 1.5707963267948966, pi4 = 0.7853981633974483;
  const double snan = fromBits<double>(0x7FF0000000000001ull);
  struct {
    Complex64f z, w;
  } rows[] = {
      {{1, 0}, {0, 0}},           {{-1, 0}, {0, pi}},          {{-1, -0.0}, {0, -pi}},
      {{0, 0}, {-inf, 0}},        {{-0.0, 0}, {-inf, pi}},     {{0, -0.0}, {-inf, -0.0}},
      {{-0.0, -0.0}, {-inf, -pi}}, {{0, 1}, {0, pi2}},         {{inf, 2}, {inf, 0}},
      {{-inf, -2}, {inf, -pi}},   {{inf, inf}, {inf, pi4}},    {{-inf, -inf}, {inf, -2.356194490192345}},
      {{3, inf}, {inf, pi2}},     {{nan, inf}, {inf, nan}},    {{inf, nan}, {inf, nan}},
      {{nan, 1}, {nan, nan}},     {{1, nan}, {nan, nan}},      {{snan, 1}, {nan, nan}},
      {{1, snan}, {nan, nan}},    {{snan, -inf}, {inf, nan}},  {{inf, snan}, {inf, nan}},
      {{2, 0}, {0.6931471805599453, 0}},
  };
  for (const auto& r : rows) {
    Complex64f out{};
    EXPECT_EQ(ovksLn_64fc_A53(&r.z, &out, 1), StatusOk);
    EXPECT_TRUE(sameValue(out.re, r.w.re) && sameValue(out.im, r.w.im))
        << r.z.re << " + " << r.z.im << "i: got " << out.re << " + " << out.im << "i";
    if (std::isnan(out.re)) {
      EXPECT_TRUE(bitsOf(out.re) & 0x0008000000000000ull) << "quiet";
    }
    if (std::isnan(out.im)) {
      EXPECT_TRUE(bitsOf(out.im) & 0x0008000000000000ull) << "quiet";
    }
  }
  // The inputs reach from the smallest subnormal to 1e300, with 2^499 and 2^500 on the two sides
  // of the upper border used in the accuracy test.
  const Complex64f z[] = {{4.9e-324, 0}, {0x1p499, 0x1p499}, {0x1p500, 1}, {3, 4}, {0.6, 0.8}, {1e300, 1e-300}};
  Complex64f out[6];
  EXPECT_EQ(ovksLn_64fc_A53(z, out, 6), StatusOk);
  EXPECT_NEAR(out[0].re, -744.4400719213812, 1e-12);
  // Equal parts of 2^499 give |z| = 2^499.5, hence 499 ln 2 plus half of ln 2, and an angle of
  // exactly pi/4 as a double.
  EXPECT_NEAR(out[1].re, 499 * 0.6931471805599453 + 0.5 * 0.6931471805599453, 1e-12);
  EXPECT_EQ(out[1].im, pi4);
  EXPECT_NEAR(out[3].re, 1.6094379124341003, 3e-16);
  EXPECT_NEAR(out[3].im, 0.9272952180016122, 2e-16);
  // The doubles nearest 0.6 and 0.8 give |z|^2 - 1 of about 4.4e-17, too small to survive a plain
  // double sum, so a nonzero result needs the difference computed with extra precision.
  EXPECT_NE(out[4].re, 0.0) << "the exact |z|^2 - 1";
  EXPECT_NEAR(out[5].re, 690.7755278982137, 1e-12);
  // The true angle is about 1e-600, far below the smallest subnormal, so it underflows to zero.
  EXPECT_EQ(out[5].im, 0.0);
}

// Special lanes among ordinary ones: a NaN, a zero, a float subnormal and
// an infinity.
template <class C>
std::vector<C> withSpecials(std::vector<C> z) {
  using R = typename PartOf<C>::R;
  // The vector needs at least 34 elements, as index 33 is written below. The positions are spread
  // out so that the special values have ordinary neighbours.
  z[5] = C{std::numeric_limits<R>::quiet_NaN(), 1};
  z[9] = C{0, 0};
  // 1e-40 is subnormal as a float but an ordinary number as a double, so for Complex64f this lane
  // stays a normal value.
  z[20] = C{R(1e-40), R(3)};
  z[33] = C{std::numeric_limits<R>::infinity(), -2};
  return z;
}

TEST(VmComplexLn32, LanesLengthsAddressesAndState) {
  // One input serves all three classes: 100 ordinary points with the four special elements planted
  // among them, so the shared checks meet ordinary and special elements in the same call.
  const auto z = withSpecials(logUniform<Complex32f>(1e-3, 1e3, 100, 77));
  for (Fn<Complex32f> f : {ovksLn_32fc_A24, ovksLn_32fc_A21, ovksLn_32fc_A11})
    ovktest::complexLanesLengthsAddressesAndState<Complex32f, float>(f, z, StatusOk);
}

TEST(VmComplexLn64, HighAccuracyLanesLengthsAddressesAndState) {
  ovktest::complexLanesLengthsAddressesAndState<Complex64f, double>(
      ovksLn_64fc_A53, withSpecials(logUniform<Complex64f>(1e-3, 1e3, 100, 78)), StatusOk);
}

}  // namespace
