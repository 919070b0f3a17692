// Logarithm exports (Ln, Log10, Log1p): accuracy against MPFR by class over
// the whole range, the poles and domain errors with their statuses, the
// last-status rule, the argument checks and the caller's floating-point
// state.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "common/ulp.h"
#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::fromBits;
using ovktest::VmUnaryCase;

// A row holds the name printed on failure, the export, the MPFR function that serves as its
// reference and the accuracy class that sets its error limit. Row order matters, because
// SpecialValues takes kLog32[0] to be the high-accuracy Ln.
const VmUnaryCase<float> kLog32[] = {
    {"ovksLn_32f_A24", ovksLn_32f_A24, mpfr_log, AccuracyHigh},
    {"ovksLn_32f_A21", ovksLn_32f_A21, mpfr_log, AccuracyLow},
    {"ovksLn_32f_A11", ovksLn_32f_A11, mpfr_log, AccuracyFast},
    {"ovksLog10_32f_A24", ovksLog10_32f_A24, mpfr_log10, AccuracyHigh},
    {"ovksLog10_32f_A21", ovksLog10_32f_A21, mpfr_log10, AccuracyLow},
    {"ovksLog10_32f_A11", ovksLog10_32f_A11, mpfr_log10, AccuracyFast},
};
// The double rows follow the same order, and kLog64[0] has to stay the high-accuracy Ln for
// SpecialValues.
const VmUnaryCase<double> kLog64[] = {
    {"ovksLn_64f_A53", ovksLn_64f_A53, mpfr_log, AccuracyHigh},
    {"ovksLn_64f_A50", ovksLn_64f_A50, mpfr_log, AccuracyLow},
    {"ovksLn_64f_A26", ovksLn_64f_A26, mpfr_log, AccuracyFast},
    {"ovksLog10_64f_A53", ovksLog10_64f_A53, mpfr_log10, AccuracyHigh},
    {"ovksLog10_64f_A50", ovksLog10_64f_A50, mpfr_log10, AccuracyLow},
    {"ovksLog10_64f_A26", ovksLog10_64f_A26, mpfr_log10, AccuracyFast},
};
const VmUnaryCase<float> kLog1p32[] = {
    {"ovksLog1p_32f_A24", ovksLog1p_32f_A24, mpfr_log1p, AccuracyHigh},
    {"ovksLog1p_32f_A21", ovksLog1p_32f_A21, mpfr_log1p, AccuracyLow},
    {"ovksLog1p_32f_A11", ovksLog1p_32f_A11, mpfr_log1p, AccuracyFast},
};
const VmUnaryCase<double> kLog1p64[] = {
    {"ovksLog1p_64f_A53", ovksLog1p_64f_A53, mpfr_log1p, AccuracyHigh},
    {"ovksLog1p_64f_A50", ovksLog1p_64f_A50, mpfr_log1p, AccuracyLow},
    {"ovksLog1p_64f_A26", ovksLog1p_64f_A26, mpfr_log1p, AccuracyFast},
};

template <class T>
std::vector<T> logPoints(std::uint64_t seed) {
  // Bit patterns (every binade, denormals, both signs), points near 1 where
  // the result is small, and a dense stretch of [0.5, 4).
  std::vector<T> x = ovktest::samplePoints<T>(20000, T(0.5), T(4), seed);
  // Near 1 the logarithm passes through zero, so a small absolute error becomes a large relative
  // one. This band puts many points there.
  const auto nearOne = ovktest::uniform<T>(5000, T(0.99), T(1.01), seed + 2);
  x.insert(x.end(), nearOne.begin(), nearOne.end());
  // The lower bound is the exponent of the smallest denormal: -125 - 24 = -149 for float and -1021
  // - 53 = -1074 for double. The last exponent is 127 or 1023, so ldexp stays finite.
  for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
       e < std::numeric_limits<T>::max_exponent; ++e) {
    x.push_back(std::ldexp(T(1), e));
    // The neighbour just below a power of two lies in the binade beneath it, so the pair straddles
    // the step in the exponent. At the first exponent the neighbour is +0, which brings the pole
    // into the samples.
    x.push_back(std::nextafter(std::ldexp(T(1), e), T(0)));
  }
  // The loop stops at the largest power of two, which leaves the top of the last binade to this
  // point.
  x.push_back(std::numeric_limits<T>::max());
  return x;
}

template <class T>
std::vector<T> log1pPoints(std::uint64_t seed) {
  std::vector<T> x = ovktest::samplePoints<T>(20000, T(-1), T(2), seed);
  // For small x the result is close to x, and rounding 1 + x would drop low bits of x. These
  // points show whether a kernel makes up for that loss.
  const auto small = ovktest::uniform<T>(5000, T(-1e-3), T(1e-3), seed + 2);
  // Close to -1 the sum 1 + x is nearly zero and the result heads for the pole.
  const auto nearMinusOne = ovktest::uniform<T>(2000, T(-1), T(-0.999), seed + 3);
  x.insert(x.end(), small.begin(), small.end());
  x.insert(x.end(), nearMinusOne.begin(), nearMinusOne.end());
  for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
       e < std::numeric_limits<T>::max_exponent; ++e) {
    x.push_back(std::ldexp(T(1), e));
    // The factor 0.75 keeps e = 0 inside the domain at -0.75, while e = 1 already gives -1.5. The
    // larger exponents therefore feed domain errors to the kernel among valid values.
    x.push_back(-std::ldexp(T(1), e) * T(0.75));
  }
  return x;
}

TEST(VmLog, Accuracy32f) {
  // Ln and Log10 share one point set because their domain and poles are the same. Log1p has its
  // own, as its pole sits at -1.
  const auto x = logPoints<float>(21);
  for (const auto& c : kLog32) ovktest::expectWithinClass(c, x);
  const auto y = log1pPoints<float>(22);
  for (const auto& c : kLog1p32) ovktest::expectWithinClass(c, y);
}

TEST(VmLog, Accuracy64f) {
  const auto x = logPoints<double>(23);
  for (const auto& c : kLog64) ovktest::expectWithinClass(c, x);
  const auto y = log1pPoints<double>(24);
  for (const auto& c : kLog1p64) ovktest::expectWithinClass(c, y);
}

// Single-precision ln(1 + x) at the seams of its vector paths: both sides of
// |x| = 2^-12 (where the high-accuracy class stops shortening 1 + x), the
// edge 2^118 of its vector range, tiny arguments kept as they are, and the
// statuses of -1 and below in element order.
TEST(VmLog, Log1pSingleSeams) {
  std::vector<float> x;
  for (float c : {0x1p-12f, -0x1p-12f}) {
    const auto near = ovktest::uniform<float>(3000, c * 0.99f, c * 1.01f, 40);
    x.insert(x.end(), near.begin(), near.end());
  }
  // Eight consecutive floats starting at 2^118 itself, so the edge and the values just above it
  // are both covered.
  float v = 0x1p118f;
  for (int i = 0; i < 8; ++i, v = std::nextafter(v, INFINITY)) x.push_back(v);
  // Eight consecutive floats going down from 2^127, the largest power of two a float holds.
  v = 0x1p127f;
  for (int i = 0; i < 8; ++i, v = std::nextafter(v, 0.0f)) x.push_back(v);
  for (const auto& c : kLog1p32) {
    ovktest::expectWithinClass(c, x);
    // ln(1 + t) is t - t^2/2 + ..., and for 1e-30 the second term is about 5e-61, far below half a
    // unit in the last place of t. The result must equal t bit for bit, even in the fast class.
    for (float t : {1e-30f, -1e-30f}) {
      float y = 0;
      ASSERT_EQ(c.fn(&t, &y, 1), StatusOk);
      EXPECT_EQ(ovktest::bitsOf(y), ovktest::bitsOf(t)) << c.name;
    }
    // The same two errors in both orders. The element reported last decides the status, so a ends
    // with the pole and b with the domain error.
    const float a[2] = {-2.0f, -1.0f}, b[2] = {-1.0f, -2.0f};
    float y[2];
    EXPECT_EQ(c.fn(a, y, 2), StatusPoleMet) << c.name;
    // The bit pattern pins a positive quiet NaN with no payload, which isnan alone would not
    // check.
    EXPECT_EQ(ovktest::bitsOf(y[0]), 0x7FC00000u);
    EXPECT_EQ(c.fn(b, y, 2), StatusOutsideDomainMet) << c.name;
    EXPECT_EQ(y[0], -INFINITY);
  }
}

// Double-precision ln(1 + x) at its seams: the edge 2^1013 - 2^972 of the
// vector range and the next doubles (scalar path, ln x), both halves of the
// balanced table (0.5 and 0.375), both sides of |x| = 2^-31 and tiny
// arguments kept as they are.
TEST(VmLog, Log1pDoubleSeams) {
  std::vector<double> x = {0.5, 0.375, -0.5, 1e300, 0x1p1013};
  // Doubles just below 2^1013 are 2^960 apart, so this difference is exact. The loop takes the
  // edge and the three doubles after it, still short of 2^1013, which is in the list above.
  double v = 0x1p1013 - 0x1p972;
  for (int i = 0; i < 4; ++i, v = std::nextafter(v, INFINITY)) x.push_back(v);
  for (double c : {0x1p-31, -0x1p-31}) {
    const auto near = ovktest::uniform<double>(2000, c * 0.99, c * 1.01, 41);
    x.insert(x.end(), near.begin(), near.end());
  }
  for (const auto& c : kLog1p64) {
    ovktest::expectWithinClass(c, x);
    // For 1e-20 the dropped term t^2/2 is 5e-41, a relative 5e-21 against a double's 2^-53, about
    // 1.1e-16. The nearest double is t itself.
    for (double t : {1e-300, -1e-300, 1e-20}) {
      double y = 0;
      ASSERT_EQ(c.fn(&t, &y, 1), StatusOk);
      EXPECT_EQ(ovktest::bitsOf(y), ovktest::bitsOf(t)) << c.name;
    }
  }
}

// The array references let N and M be deduced, so the float and double tables run through the same
// list of expectations. NaN arguments come back with StatusOk, whereas a NaN made from a number
// outside the domain carries StatusOutsideDomainMet.
template <class T, std::size_t N, std::size_t M>
void checkSpecials(const VmUnaryCase<T> (&logs)[N], const VmUnaryCase<T> (&log1ps)[M]) {
  using ovktest::expectOne;
  constexpr T inf = std::numeric_limits<T>::infinity();
  const T qnan = std::numeric_limits<T>::quiet_NaN();
  const T negQNan = -qnan;
  const T denorm = std::numeric_limits<T>::denorm_min();
  for (const auto& c : logs) {
    expectOne(c, T(1), T(0), StatusOk);
    expectOne(c, T(0), -inf, StatusPoleMet);
    // Negative zero counts as the pole, although the next value below it, -denorm, is already
    // outside the domain. A test on the sign bit alone would mix the two up.
    expectOne(c, -T(0), -inf, StatusPoleMet);
    expectOne(c, T(-1), qnan, StatusOutsideDomainMet);
    expectOne(c, -denorm, qnan, StatusOutsideDomainMet);
    expectOne(c, -inf, qnan, StatusOutsideDomainMet);
    expectOne(c, inf, inf, StatusOk);
    expectOne(c, qnan, qnan, StatusOk);
    expectOne(c, negQNan, negQNan, StatusOk);
  }
  for (const auto& c : log1ps) {
    expectOne(c, T(0), T(0), StatusOk);
    // ln(1 + x) keeps the sign of zero, so -0 has to come back as -0, unlike in Ln, where it is
    // the pole.
    expectOne(c, -T(0), -T(0), StatusOk);
    expectOne(c, denorm, denorm, StatusOk);
    expectOne(c, -denorm, -denorm, StatusOk);
    expectOne(c, T(-1), -inf, StatusPoleMet);
    // The first value below -1, which is -1 - 2^-23 for float. It must be a domain error and not
    // be rounded into the pole.
    expectOne(c, std::nextafter(T(-1), T(-2)), qnan, StatusOutsideDomainMet);
    expectOne(c, T(-3), qnan, StatusOutsideDomainMet);
    expectOne(c, -inf, qnan, StatusOutsideDomainMet);
    expectOne(c, inf, inf, StatusOk);
    expectOne(c, qnan, qnan, StatusOk);
    // Adding 1 to the largest finite value changes nothing after rounding, so the plain logarithm
    // is the expected result, about 88.7 for float and 709.8 for double.
    expectOne(c, std::numeric_limits<T>::max(), std::log(std::numeric_limits<T>::max()), StatusOk);
  }
}

TEST(VmLog, SpecialValues) {
  checkSpecials(kLog32, kLog1p32);
  checkSpecials(kLog64, kLog1p64);
  // Exact powers of two at the high class: n*ln 2 rounded once.
  for (int n : {-149, -126, -1, 1, 2, 64, 127}) {
    // The exponents include the smallest denormal (-149) and the smallest normal number (-126),
    // where the kernel has to find the true exponent of x.
    const float x = std::ldexp(1.0f, n);
    ovktest::expectOne(kLog32[0], x, ovktest::roundedUnary(mpfr_log, x), StatusOk);
  }
  for (int n : {-1074, -1022, -1, 1, 1023}) {
    const double x = std::ldexp(1.0, n);
    ovktest::expectOne(kLog64[0], x, ovktest::roundedUnary(mpfr_log, x), StatusOk);
  }
}

// {0, -1} reports the domain error last, {-1, 0} the pole; NaN, +inf and
// denormals afterwards do not clear the warning; several in one block come
// in order.
template <class T>
void checkLastStatus(const VmUnaryCase<T>& c, T pole, T domain) {
  // Length 2 has room for the two reporting elements alone. The longer ones put them far apart,
  // with ordinary values of 2 between.
  for (int n : {2, 7, 32, 45}) {
    std::vector<T> x(n, T(2)), y(n);
    x[0] = pole;
    x[n - 1] = domain;
    EXPECT_EQ(c.fn(x.data(), y.data(), n), StatusOutsideDomainMet) << c.name << " n " << n;
    // After the swap the domain error comes first and the pole last, so both the status and the
    // two outputs change places.
    std::swap(x[0], x[n - 1]);
    EXPECT_EQ(c.fn(x.data(), y.data(), n), StatusPoleMet) << c.name << " n " << n;
    EXPECT_EQ(y[n - 1], -std::numeric_limits<T>::infinity());
    EXPECT_TRUE(std::isnan(y[0]));
    if (n > 2) {
      x[n - 2] = std::numeric_limits<T>::quiet_NaN();
      x[1] = std::numeric_limits<T>::infinity();
      // A positive denormal on the special path reports nothing either.
      x[n / 2] = std::numeric_limits<T>::denorm_min();
      // The pole moves to n - 2 and the NaN becomes the last element. For n = 7 the order is
      // domain, +inf, 2, denormal, 2, pole, NaN, and the pole must still be the one reported.
      std::swap(x[n - 1], x[n - 2]);
      EXPECT_EQ(c.fn(x.data(), y.data(), n), StatusPoleMet) << c.name << " n " << n;
    }
  }
}

TEST(VmLog, LastStatusWins) {
  for (const auto& c : kLog32) checkLastStatus<float>(c, 0.0f, -1.0f);
  for (const auto& c : kLog64) checkLastStatus<double>(c, 0.0, -1.0);
  for (const auto& c : kLog1p32) checkLastStatus<float>(c, -1.0f, -2.0f);
  for (const auto& c : kLog1p64) checkLastStatus<double>(c, -1.0, -2.0);
}

// The range lo to hi has to lie inside the function's domain. The callers pass 1e-3 to 1e3 for the
// logarithms and -0.9 to 10 for Log1p, which stays above -1.
template <class T, std::size_t N>
void checkFrame(const VmUnaryCase<T> (&cases)[N], T lo, T hi, std::uint64_t seed) {
  const std::vector<T> x = ovktest::samplePoints<T>(300, lo, hi, seed);
  for (const auto& c : cases) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, lo, hi);
    ovktest::expectCallerStateKept(c, x);
  }
}

TEST(VmLog, ArgumentsLengthsAndState) {
  checkFrame(kLog32, 1e-3f, 1e3f, 31);
  checkFrame(kLog64, 1e-3, 1e3, 32);
  checkFrame(kLog1p32, -0.9f, 10.0f, 33);
  checkFrame(kLog1p64, -0.9, 10.0, 34);
}

TEST(VmLog, Log10SingleFixedValues) {
  using Fn = StatusCode (*)(const float*, float*, int);
  const Fn all[] = {ovksLog10_32f_A24, ovksLog10_32f_A21, ovksLog10_32f_A11};
  for (Fn f : all) {
    // Powers of ten and two, one and its neighbours, the vector path's
    // bounds and the subnormals beside them.
    const float x[] = {10.0f, 1.0f, 2.0f, 100.0f, 0x1p-126f, 0x1.fffffep127f, 0x1p-149f, 0x1.fffffcp-127f,
                       1.0f - 0x1p-24f, 1.0f + 0x1p-23f};
    float r[std::size(x)];
    ASSERT_EQ(f(x, r, static_cast<int>(std::size(x))), StatusOk);
    // The fast class is not held to exact results at 10 and 100.
    if (f != ovksLog10_32f_A11) {
      EXPECT_EQ(r[0], 1.0f);
      EXPECT_EQ(r[3], 2.0f);
    }
    // Zero bits mean +0, so -0 for an argument of 1 would fail.
    EXPECT_EQ(ovktest::bitsOf(r[1]), 0u);
    EXPECT_EQ(ovktest::bitsOf(r[2]), 0x3E9A209Bu);
    // The first four results are pinned above, so the tolerance check starts at index 4. The
    // reference is computed in double, well beyond float precision.
    for (std::size_t i = 4; i < std::size(x); ++i) {
      const double want = std::log10(static_cast<double>(x[i]));
      // The bound is relative, which matters beside 1: for 1 - 2^-24 the result is about -2.6e-8,
      // and the two finer classes may miss it by only about 6e-15.
      EXPECT_LE(std::fabs(r[i] - want), std::fabs(want) * (f == ovksLog10_32f_A11 ? 0x1p-11 : 0x1p-22)) << x[i];
    }
    const float zn[2] = {0.0f, -1.0f}, nz[2] = {-1.0f, -0.0f};
    float o[2];
    EXPECT_EQ(f(zn, o, 2), StatusOutsideDomainMet);
    EXPECT_EQ(o[0], -INFINITY);
    EXPECT_EQ(ovktest::bitsOf(o[1]), 0x7FC00000u);
    EXPECT_EQ(f(nz, o, 2), StatusPoleMet);
    EXPECT_EQ(o[1], -INFINITY);
  }
}

TEST(VmLog, Log10DoubleFixedValues) {
  using Fn = StatusCode (*)(const double*, double*, int);
  const Fn all[] = {ovksLog10_64f_A53, ovksLog10_64f_A50, ovksLog10_64f_A26};
  for (Fn f : all) {
    // The powers of ten sit at indices 0 and 2 and the value 1 at index 1. The checks below use
    // these positions, and the tolerance loop starts after them.
    const double x[] = {10.0, 1.0, 1000.0, 0x1p-1022, 0x1.fffffffffffffp1023, 0x1p-1074, 1.0 - 0x1p-53, 1.0 + 0x1p-52};
    double r[std::size(x)];
    ASSERT_EQ(f(x, r, static_cast<int>(std::size(x))), StatusOk);
    if (f != ovksLog10_64f_A26) {
      EXPECT_EQ(r[0], 1.0);
      EXPECT_EQ(r[2], 3.0);
    }
    EXPECT_EQ(ovktest::bitsOf(r[1]), 0u);
    for (std::size_t i = 3; i < std::size(x); ++i) {
      // The reference has the same precision as the result here, so the 2^-50 bound also has to
      // absorb the rounding of std::log10.
      const double want = std::log10(x[i]);
      EXPECT_LE(std::fabs(r[i] - want), std::fabs(want) * (f == ovksLog10_64f_A26 ? 0x1p-26 : 0x1p-50)) << x[i];
    }
    // The second array pairs -infinity, a domain error, with -0, a pole, and the later of the two
    // sets the status.
    const double zn[2] = {0.0, -1.0}, nz[2] = {-INFINITY, -0.0};
    double o[2];
    EXPECT_EQ(f(zn, o, 2), StatusOutsideDomainMet);
    EXPECT_EQ(o[0], -INFINITY);
    EXPECT_EQ(f(nz, o, 2), StatusPoleMet);
    EXPECT_EQ(ovktest::bitsOf(o[0]), 0x7FF8000000000000ull);
  }
}

}  // namespace
