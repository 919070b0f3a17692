// Square-root exports: accuracy per class against MPFR, special values and
// statuses, the bad-argument rule, tails and in-place use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/fpenv.h"
#include "common/random.h"
#include "common/vm_accuracy.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;

// One export with its error limit. A positive maxUlp selects the ulp check in checkAccuracy; zero
// there makes maxRel the limit instead.
template <class T>
struct SqrtCase {
  ovktest::VmUnary<T> f;
  double maxUlp;  // 0: checked by relative error instead
  double maxRel;
};

// The two accurate classes are limited in ulps. The fast class has maxUlp 0, so its relative bound
// of 2^-11 applies.
const SqrtCase<float> kSqrt32[] = {
    {ovksSqrt_32f_A24, 1.0, 0}, {ovksSqrt_32f_A21, 4.0, 0}, {ovksSqrt_32f_A11, 0, 0x1p-11}};
const SqrtCase<double> kSqrt64[] = {
    {ovksSqrt_64f_A53, 1.0, 0}, {ovksSqrt_64f_A50, 4.0, 0}, {ovksSqrt_64f_A26, 0, 0x1p-26}};

// Builds inputs for which the square root is defined and no status is due: a log-uniform spread
// over the whole positive range, subnormals included, plus the edges where a kernel is likely to
// change path.
template <class T>
std::vector<T> positiveSamples() {
  const T tiny = std::numeric_limits<T>::denorm_min(), big = std::numeric_limits<T>::max();
  std::vector<T> x = ovktest::logUniform<T>(20000, tiny, big, false, 42);
  // The edges come with their neighbours: the smallest normal and the largest subnormal, the
  // largest finite value and the one below it, and 2^(max_exponent - 2), which is 2^126 for float
  // and 2^1022 for double, with its predecessor.
  const std::vector<T> extra = {std::numeric_limits<T>::min(), big, std::nextafter(big, T(0)), T(1), T(2), T(4), T(8),
                                T(0.5), std::nextafter(T(1), T(2)), std::nextafter(T(4), T(0)), tiny,
                                std::nextafter(std::numeric_limits<T>::min(), T(0)),
                                std::ldexp(T(1), std::numeric_limits<T>::max_exponent - 2),
                                std::nextafter(std::ldexp(T(1), std::numeric_limits<T>::max_exponent - 2), T(0))};
  x.insert(x.end(), extra.begin(), extra.end());
  return x;
}

// Runs one class over positiveSamples and applies whichever limit the case carries. A failed
// ASSERT leaves only this function, so the caller's loop still goes on to the next class.
template <class T>
void checkAccuracy(const SqrtCase<T>& c) {
  const std::vector<T> x = positiveSamples<T>();
  if (c.maxUlp > 0) {
    // Receives the input with the largest error, so that a failure names the argument to
    // reproduce.
    T worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_sqrt, x, &worst), c.maxUlp) << "at " << worst;
  } else {
    std::vector<T> y(x.size());
    ASSERT_EQ(c.f(x.data(), y.data(), static_cast<int>(x.size())), StatusOk);
    for (std::size_t i = 0; i < x.size(); ++i) {
      ASSERT_LE(ovktest::relativeErrorUnary(mpfr_sqrt, x[i], y[i]), c.maxRel) << x[i];
    }
  }
}

TEST(VmSqrt, AccuracyPerClass32f) {
  for (const auto& c : kSqrt32) checkAccuracy(c);
}
TEST(VmSqrt, AccuracyPerClass64f) {
  for (const auto& c : kSqrt64) checkAccuracy(c);
}

TEST(VmSqrt, SmallestSubnormals) {
  const float f = std::numeric_limits<float>::denorm_min();
  float r = 0;
  ASSERT_EQ(ovksSqrt_32f_A24(&f, &r, 1), StatusOk);
  // The root of 2^-149 is 2^-74.5, which no float holds, so the expected value is the MPFR result
  // rounded to float.
  EXPECT_EQ(r, ovktest::roundedUnary(mpfr_sqrt, f));
  const double d = std::numeric_limits<double>::denorm_min();
  double rd = 0;
  for (auto fn : {ovksSqrt_64f_A50, ovksSqrt_64f_A53, ovksSqrt_64f_A26}) {
    ASSERT_EQ(fn(&d, &rd, 1), StatusOk);
    // 2^-1074 has an even exponent, so the root 2^-537 is exact, and even the fast class has to
    // return it without error.
    EXPECT_EQ(rd, std::ldexp(1.0, -537));
  }
}

// Checks one export on single special elements and then on a mixed vector. NaNs and zeros are
// compared by bit pattern, so their sign and payload are part of what is tested.
template <class T>
void checkSpecials(ovktest::VmUnary<T> f) {
  using L = std::numeric_limits<T>;
  // Both arms of the conditional are compiled for either T; sizeof picks the pattern that fits.
  // This one is the positive quiet NaN expected for negative inputs.
  const T qnan = fromBits<T>(sizeof(T) == 4 ? ovktest::BitsOf<T>(0x7FC00000u)
                                           : ovktest::BitsOf<T>(0x7FF8000000000000ull));
  const T snan = fromBits<T>(sizeof(T) == 4 ? ovktest::BitsOf<T>(0xFF800123u)
                                           : ovktest::BitsOf<T>(0xFFF0000000000123ull));
  // Quieting sets only the top significand bit and keeps sign and payload: 0xFF800123 becomes
  // 0xFFC00123.
  const T snanQuiet = fromBits<T>(sizeof(T) == 4 ? ovktest::BitsOf<T>(0xFFC00123u)
                                                : ovktest::BitsOf<T>(0xFFF8000000000123ull));
  struct Row {
    T in, out;
    bool reports;
  };
  // Negative zero is inside the domain and returns itself without a status, while the smallest
  // negative subnormal is already outside it. A NaN input passes through without being reported.
  const Row rows[] = {
      {T(0), T(0), false},          {-T(0), -T(0), false},        {L::infinity(), L::infinity(), false},
      {-L::infinity(), qnan, true}, {T(-1), qnan, true},          {-L::denorm_min(), qnan, true},
      {snan, snanQuiet, false},     {T(4), T(2), false},          {T(0.25), T(0.5), false},
  };
  for (const Row& r : rows) {
    // No row expects 123, so an element the kernel fails to write is caught.
    T y = 123;
    const StatusCode st = f(&r.in, &y, 1);
    EXPECT_EQ(st, r.reports ? StatusOutsideDomainMet : StatusOk) << r.in;
    // A NaN never equals itself, == cannot tell -0 from +0, and an infinite tolerance makes no
    // sense, so these results are compared as bits.
    if (std::isnan(r.out) || r.out == 0 || std::isinf(r.out)) {
      EXPECT_EQ(bitsOf(y), bitsOf(r.out)) << r.in;
    } else {
      // The tolerance is that of the loosest class, 2^-11 relative, because every class of both
      // types runs through here. For the root 2 it is about 0.00098.
      EXPECT_NEAR(y, r.out, r.out * 0x1p-11) << r.in;
    }
  }
  // A mixed vector reports, and every other element still gets its root.
  std::vector<T> x(70);
  // Squares up to 69 * 69 = 4761 are exact in float, so element i has the exact root i.
  for (int i = 0; i < 70; ++i) x[i] = T(i * i);
  x[3] = -2;
  x[40] = -L::infinity();
  std::vector<T> y(70);
  EXPECT_EQ(f(x.data(), y.data(), 70), StatusOutsideDomainMet);
  for (int i = 0; i < 70; ++i) {
    if (i == 3 || i == 40) {
      EXPECT_EQ(bitsOf(y[i]), bitsOf(qnan));
    } else {
      // At i = 0 the tolerance is zero as well, so the root of 0 must be exactly 0.
      EXPECT_NEAR(y[i], T(i), T(i) * 0x1p-11) << i;
    }
  }
}

TEST(VmSqrt, SpecialValuesAndStatus) {
  for (const auto& c : kSqrt32) checkSpecials(c.f);
  for (const auto& c : kSqrt64) checkSpecials(c.f);
}

TEST(VmSqrt, BadArgumentsWriteNothing) {
  for (const auto& c : kSqrt32) ovktest::expectBadArgsUnary(c.f);
  for (const auto& c : kSqrt64) ovktest::expectBadArgsUnary(c.f);
}

TEST(VmSqrt, TailsAndInPlace) {
  // The samples have both signs, so elements that give NaN are mixed with ordinary ones; a zero
  // and a subnormal are then planted among them.
  std::vector<float> xf = ovktest::logUniform<float>(80, 1e-30f, 1e30f, true, 7);
  xf[5] = 0;
  xf[17] = std::numeric_limits<float>::denorm_min() * 77;
  for (const auto& c : kSqrt32) ovktest::expectLengthsConsistent(c.f, xf, 70);
  std::vector<double> xd = ovktest::logUniform<double>(80, 1e-300, 1e300, true, 8);
  // 1e308 lies above 2^1022, the upper edge that positiveSamples also probes.
  xd[9] = 1e308;
  for (const auto& c : kSqrt64) ovktest::expectLengthsConsistent(c.f, xd, 70);
}

TEST(VmSqrt, CallersModesDoNotChangeResults) {
  ovktest::FpEnvGuard env;
  // The range starts at 1e-310, inside the subnormals. Under the caller's DAZ bit such inputs
  // would be read as zero if the kernel did not set its own mode.
  std::vector<double> x = ovktest::logUniform<double>(100, 1e-310, 1e300, false, 9);
  std::vector<double> want(100), got(100);
  ASSERT_EQ(ovksSqrt_64f_A53(x.data(), want.data(), 100), StatusOk);
  // The base 0x1F80 is the default state with all exceptions masked; the whole value comes to
  // 0xFFC0.
  const std::uint32_t mode = 0x1F80 | 0x6000 | 0x8000 | 0x40;  // toward zero, FTZ, DAZ
  ovktest::setMxcsr(mode);
  ASSERT_EQ(ovksSqrt_64f_A53(x.data(), got.data(), 100), StatusOk);
  // The whole register is compared, and its six sticky exception flags are clear in mode. The
  // kernel therefore has to restore the control bits and also hide the flags its own arithmetic
  // raises.
  EXPECT_EQ(ovktest::getMxcsr(), mode);
  // Back to the default mode before the comparison, so that it does not run with subnormals
  // treated as zero.
  ovktest::setMxcsr(0x1F80);
  EXPECT_EQ(want, got);
}

}  // namespace

namespace {

int mpfrInv(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t d) { return mpfr_ui_div(r, 1, x, d); }
// Rounds twice, once in the cube root and once in the division, so r needs clearly more precision
// than the type under test for the result to serve as a reference. The sign of a zero survives
// both steps: -0 gives -infinity.
int mpfrInvCbrt(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t d) {
  mpfr_cbrt(r, x, d);
  return mpfr_ui_div(r, 1, r, d);
}

// One float export with its MPFR reference and ulp limit. With positiveOnly set, the accuracy run
// uses the magnitudes of the samples, since the inverse square root of a negative number is NaN.
struct RootCase {
  const char* name;
  ovktest::VmUnary<float> f;
  ovktest::MpfrUnary ref;
  double maxUlp;  // fast classes: about 2^-11 relative (2^13 ulps)
  bool positiveOnly;
};

// The 8192 follows from 2^-11 relative: for a result m * 2^e with m in [1, 2), that error is m *
// 2^12 ulps, so 2^13 covers the binade up to its top. The lower-accuracy reciprocal is held to 1
// ulp, not to 4 like the other functions of its class.
const RootCase kRoots32[] = {
    {"Inv A24", ovksInv_32f_A24, mpfrInv, 1, false},
    {"Inv A21", ovksInv_32f_A21, mpfrInv, 1, false},
    {"Inv A11", ovksInv_32f_A11, mpfrInv, 8192, false},
    {"InvSqrt A24", ovksInvSqrt_32f_A24, mpfr_rec_sqrt, 1, true},
    {"InvSqrt A21", ovksInvSqrt_32f_A21, mpfr_rec_sqrt, 4, true},
    {"InvSqrt A11", ovksInvSqrt_32f_A11, mpfr_rec_sqrt, 8192, true},
    {"Cbrt A24", ovksCbrt_32f_A24, mpfr_cbrt, 1, false},
    {"Cbrt A21", ovksCbrt_32f_A21, mpfr_cbrt, 4, false},
    {"Cbrt A11", ovksCbrt_32f_A11, mpfr_cbrt, 8192, false},
    {"InvCbrt A24", ovksInvCbrt_32f_A24, mpfrInvCbrt, 1, false},
    {"InvCbrt A21", ovksInvCbrt_32f_A21, mpfrInvCbrt, 4, false},
    {"InvCbrt A11", ovksInvCbrt_32f_A11, mpfrInvCbrt, 8192, false},
};

TEST(VmRoots, AccuracyPerClass32f) {
  const float tiny = std::numeric_limits<float>::denorm_min(), big = std::numeric_limits<float>::max();
  std::vector<float> x = ovktest::logUniform<float>(16000, tiny, big, true, 81);
  // 2^-127 and 2^127 are each other's reciprocals, one subnormal and one normal. The two values
  // near 2^126 are adjacent floats whose reciprocals lie just above the smallest normal, about
  // 1.0004 * 2^-126.
  const float extra[] = {1, -1, 8, -27, 0x1p-126f, 0x1p-127f, 0x1p127f, 0x1.FFDp+125f, 0x1.FFD002p+125f, big, tiny};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  std::vector<float> pos = x;
  for (float& v : pos) v = std::fabs(v);
  for (const RootCase& c : kRoots32) {
    float worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, c.ref, c.positiveOnly ? pos : x, &worst), c.maxUlp) << c.name << " at " << worst;
    ovktest::expectBadArgsUnary(c.f);
    // Taken from x and not from pos, so the inverse square roots also meet negative elements here.
    // The planted zero and infinity add further special lanes.
    std::vector<float> t(x.begin(), x.begin() + 80);
    t[7] = 0;
    t[33] = std::numeric_limits<float>::infinity();
    ovktest::expectLengthsConsistent(c.f, t, 70);
  }
}

TEST(VmRoots, DoubleReciprocal) {
  const double tiny = std::numeric_limits<double>::denorm_min(), big = std::numeric_limits<double>::max();
  std::vector<double> x = ovktest::logUniform<double>(16000, tiny, big, true, 82);
  // 2^1022 and its predecessor have reciprocals at and just above 2^-1022, the smallest normal;
  // larger inputs give subnormal results. The reciprocal of 2^-1074 overflows to infinity.
  const double extra[] = {1, -1, 0x1p1022, 0x1p-1022, 0x1p-1021, std::nextafter(0x1p1022, 0.0), 0x1p-1074, 3};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  // The fast limit is 2^-26 relative expressed in ulps: at the top of a binade one ulp is 2^-53
  // relative, which gives 2^27.
  const struct {
    ovktest::VmUnary<double> f;
    double maxUlp;
  } cases[] = {{ovksInv_64f_A53, 1}, {ovksInv_64f_A50, 1}, {ovksInv_64f_A26, 0x1p27}};
  for (const auto& c : cases) {
    double worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfrInv, x, &worst), c.maxUlp) << worst;
    ovktest::expectBadArgsUnary(c.f);
    std::vector<double> t(x.begin(), x.begin() + 80);
    t[9] = -0.0;
    ovktest::expectLengthsConsistent(c.f, t, 70);
    // The two zeros cause the status. The last element reaches infinity by overflow, which is not
    // a pole.
    const double in[] = {0.0, -0.0, std::numeric_limits<double>::infinity(), 1.0, 0x1p-1074};
    double out[5];
    EXPECT_EQ(c.f(in, out, 5), StatusPoleMet);
    EXPECT_EQ(out[0], std::numeric_limits<double>::infinity());
    EXPECT_EQ(out[1], -std::numeric_limits<double>::infinity());
    // Comparing the bits with zero also rules out -0.
    EXPECT_EQ(bitsOf(out[2]), 0u);
    EXPECT_EQ(out[4], std::numeric_limits<double>::infinity());
    // Only the element 1.0 is passed, which shows that the pole status above came from the other
    // elements.
    EXPECT_EQ(c.f(in + 3, out, 1), StatusOk);
  }
  double one = 1, r = 0;
  // Exactness at 1 is demanded of the high-accuracy class alone; the loop leaves out[3] unchecked
  // because the other classes may miss it.
  ovksInv_64f_A53(&one, &r, 1);
  EXPECT_EQ(r, 1.0);
}

TEST(VmRoots, DoubleInverseSquareAndCubeRoots) {
  using L = std::numeric_limits<double>;
  std::vector<double> x = ovktest::logUniform<double>(16000, L::denorm_min(), L::max(), true, 83);
  // 2^1022 and its predecessor straddle the point from which the inverse square root uses its
  // scalar routine; 1e-310 is subnormal and takes that routine too.
  const double extra[] = {1, 4, 0x1p-970, 0x1p-1020, 0x1p1022, std::nextafter(0x1p1022, 0.0), -27, 1e-310};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  std::vector<double> pos = x;
  for (double& v : pos) v = std::fabs(v);
  const struct {
    ovktest::VmUnary<double> f;
    ovktest::MpfrUnary ref;
    double maxUlp;
    bool positive;
  } cases[] = {{ovksInvSqrt_64f_A53, mpfr_rec_sqrt, 1, true}, {ovksInvSqrt_64f_A50, mpfr_rec_sqrt, 4, true},
               {ovksInvSqrt_64f_A26, mpfr_rec_sqrt, 0x1p27, true}, {ovksCbrt_64f_A53, mpfr_cbrt, 1, false},
               {ovksCbrt_64f_A50, mpfr_cbrt, 4, false},           {ovksCbrt_64f_A26, mpfr_cbrt, 0x1p27, false},
               {ovksInvCbrt_64f_A53, mpfrInvCbrt, 1, false},      {ovksInvCbrt_64f_A50, mpfrInvCbrt, 4, false},
               {ovksInvCbrt_64f_A26, mpfrInvCbrt, 0x1p27, false}};
  for (const auto& c : cases) {
    double worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, c.ref, c.positive ? pos : x, &worst), c.maxUlp) << worst;
    ovktest::expectBadArgsUnary(c.f);
    std::vector<double> t(x.begin(), x.begin() + 80);
    t[3] = 0;
    t[50] = -L::infinity();
    ovktest::expectLengthsConsistent(c.f, t, 70);
  }
  // One input vector serves all three functions below, so index i means the same argument in each
  // block: signed zeros, signed infinities, a negative number and an ordinary one.
  const double in[] = {0.0, -0.0, L::infinity(), -L::infinity(), -2.0, 0.25};
  for (auto f : {ovksInvSqrt_64f_A50, ovksInvSqrt_64f_A53, ovksInvSqrt_64f_A26}) {
    double y[6];
    // The zeros come first and are poles, yet the domain status is expected once the vector also
    // holds negative elements. With the zero alone, the last call expects the pole status.
    EXPECT_EQ(f(in, y, 6), StatusOutsideDomainMet);
    EXPECT_EQ(y[0], L::infinity());
    EXPECT_EQ(y[1], -L::infinity());
    EXPECT_EQ(bitsOf(y[2]), 0u);
    EXPECT_TRUE(std::isnan(y[3]) && std::isnan(y[4]));
    // 1e-7 leaves room for the fast class, whose 2^-26 relative error is about 3e-8 at the result
    // 2.
    EXPECT_NEAR(y[5], 2.0, 1e-7);
    EXPECT_EQ(f(in, y, 1), StatusPoleMet);
  }
  for (auto f : {ovksCbrt_64f_A50, ovksCbrt_64f_A53, ovksCbrt_64f_A26}) {
    double y[6];
    // The cube root is defined for every one of these inputs, so the vector that gives the inverse
    // square root a status gives none here.
    EXPECT_EQ(f(in, y, 6), StatusOk);
    EXPECT_EQ(bitsOf(y[1]), bitsOf(-0.0));
    EXPECT_EQ(y[3], -L::infinity());
    EXPECT_NEAR(y[4], -std::cbrt(2.0), 1e-7);
  }
  for (auto f : {ovksInvCbrt_64f_A50, ovksInvCbrt_64f_A53, ovksInvCbrt_64f_A26}) {
    double y[6];
    // Only the zeros are reported; negative numbers have an inverse cube root. Starting at in + 2
    // skips both zeros and the status goes away.
    EXPECT_EQ(f(in, y, 6), StatusPoleMet);
    EXPECT_EQ(y[0], L::infinity());
    EXPECT_EQ(y[1], -L::infinity());
    EXPECT_EQ(bitsOf(y[3]), bitsOf(-0.0));
    EXPECT_NEAR(y[4], -1 / std::cbrt(2.0), 1e-7);
    EXPECT_EQ(f(in + 2, y, 4), StatusOk);
  }
}

// Checks one hypotenuse export against MPFR and on special pairs. The value of cls selects the
// limits: 0 is lower accuracy, 1 high accuracy and 2 the fast class.
template <class T>
void checkHypot(ovktest::VmBinary<T> f, int cls) {
  using L = std::numeric_limits<T>;
  std::vector<T> a = ovktest::randomBits<T>(6000, 84), b = ovktest::randomBits<T>(6000, 85);
  // u and v use different seeds, so their exponents are independent and pairs of very unequal size
  // occur beside the bit-pattern samples.
  const std::vector<T> u = ovktest::logUniform<T>(6000, L::denorm_min(), L::max(), true, 86),
                       v = ovktest::logUniform<T>(6000, L::denorm_min(), L::max(), true, 87);
  a.insert(a.end(), u.begin(), u.end());
  b.insert(b.end(), v.begin(), v.end());
  std::size_t worst = 0;
  // High accuracy 1 ulp, lower accuracy 4; the fast classes 2^-11 and 2^-26
  // relative, that is 2^13 and 2^27 ulp.
  const double bound = cls == 1 ? 1.0 : cls == 0 ? 4.0 : (sizeof(T) == 4 ? 0x1p13 : 0x1p27);
  EXPECT_LE(ovktest::maxUlpBinary(f, mpfr_hypot, a, b, &worst), bound) << a[worst] << " " << b[worst];
  // Read x and y as columns of pairs. An infinity wins over a NaN in either position, a NaN with a
  // finite number stays NaN, and two zeros give +0 even if one is negative.
  const T x[] = {L::infinity(), L::quiet_NaN(), L::quiet_NaN(), -T(0), T(-3), L::max(), T(1e30)};
  const T y[] = {L::quiet_NaN(), -L::infinity(), T(1), T(0), T(4), L::max(), T(1e-30)};
  T r[7];
  // The pair of largest finite values overflows to infinity, and that too must leave the status at
  // StatusOk.
  ASSERT_EQ(f(x, y, r, 7), StatusOk);
  EXPECT_EQ(r[0], L::infinity());
  EXPECT_EQ(r[1], L::infinity());
  EXPECT_TRUE(std::isnan(r[2]));
  EXPECT_EQ(bitsOf(r[3]), bitsOf(T(0)));
  // The 3-4-5 triangle has to be exact except in the fast class, whose bound does not guarantee
  // it.
  if (cls != 2) {
    EXPECT_EQ(r[4], T(5));
  }
  EXPECT_EQ(r[5], L::infinity());
  // In float the square of 1e30 overflows and that of 1e-30 underflows, so a plain sum of squares
  // would fail. The accurate classes must return the larger operand exactly, hence the zero
  // tolerance.
  EXPECT_NEAR(r[6], T(1e30), cls == 2 ? T(1e30) * T(0x1p-11) : T(0));
  ovktest::expectBadArgsBinary(f);
}

TEST(VmRoots, Hypotenuse) {
  checkHypot<float>(ovksHypot_32f_A21, 0);
  checkHypot<float>(ovksHypot_32f_A24, 1);
  checkHypot<float>(ovksHypot_32f_A11, 2);
  checkHypot<double>(ovksHypot_64f_A50, 0);
  checkHypot<double>(ovksHypot_64f_A53, 1);
  checkHypot<double>(ovksHypot_64f_A26, 2);
  // Large operands stay exact where the result is representable.
  const double big[2] = {1e308, -3}, other[2] = {1e308, 4};
  double r[2];
  ASSERT_EQ(ovksHypot_64f_A53(big, other, r, 2), StatusOk);
  EXPECT_EQ(r[0], 1.4142135623730951e308);
  EXPECT_EQ(r[1], 5.0);
}

TEST(VmRoots, SpecialElementsAndStatuses32f) {
  using L = std::numeric_limits<float>;
  const float kInf = L::infinity();
  struct Row {
    ovktest::VmUnary<float> f;
    float in, out;
    StatusCode st;
  };
  // The finite results are exact powers of two or small integers, so even the fast classes are
  // compared bit for bit. Zero gives infinity with StatusPoleMet, whereas 2^-149 overflows to
  // infinity with StatusOk; 2^127 must give the subnormal 2^-127 and not zero.
  const Row rows[] = {
      {ovksInv_32f_A24, 0.0f, kInf, StatusPoleMet},        {ovksInv_32f_A11, -0.0f, -kInf, StatusPoleMet},
      {ovksInv_32f_A21, -kInf, -0.0f, StatusOk},           {ovksInv_32f_A24, 0x1p-149f, kInf, StatusOk},
      {ovksInv_32f_A11, 0x1p127f, 0x1p-127f, StatusOk},    {ovksInv_32f_A24, 0x1p-127f, 0x1p127f, StatusOk},
      {ovksInvSqrt_32f_A24, 0.0f, kInf, StatusPoleMet},    {ovksInvSqrt_32f_A21, -0.0f, -kInf, StatusPoleMet},
      {ovksInvSqrt_32f_A11, kInf, 0.0f, StatusOk},         {ovksInvSqrt_32f_A24, 0.25f, 2.0f, StatusOk},
      {ovksCbrt_32f_A24, -0.0f, -0.0f, StatusOk},          {ovksCbrt_32f_A21, -kInf, -kInf, StatusOk},
      {ovksCbrt_32f_A24, 0x1p-126f, 0x1p-42f, StatusOk},   {ovksCbrt_32f_A11, -8.0f, -2.0f, StatusOk},
      {ovksCbrt_32f_A24, 343.0f, 7.0f, StatusOk},          {ovksInvCbrt_32f_A24, -0.0f, -kInf, StatusPoleMet},
      {ovksInvCbrt_32f_A11, 0.0f, kInf, StatusPoleMet},    {ovksInvCbrt_32f_A21, -kInf, -0.0f, StatusOk},
      {ovksInvCbrt_32f_A24, -0.125f, -2.0f, StatusOk},
  };
  for (const Row& r : rows) {
    // No row expects 5, so an output left unwritten fails.
    float y = 5;
    EXPECT_EQ(r.f(&r.in, &y, 1), r.st) << r.in;
    EXPECT_EQ(bitsOf(y), bitsOf(r.out)) << r.in << " gave " << y;
  }
  // The negative subnormal has to count as negative; read as -0 it would report a pole instead of
  // a domain error.
  const float neg[] = {-4.0f, -kInf, -0x1p-140f};
  for (auto f : {ovksInvSqrt_32f_A21, ovksInvSqrt_32f_A24, ovksInvSqrt_32f_A11}) {
    float y[3];
    EXPECT_EQ(f(neg, y, 3), StatusOutsideDomainMet);
    for (float v : y) EXPECT_TRUE(std::isnan(v));
  }
  // A signalling pattern, since the top significand bit is clear. NaN inputs must come out as NaN
  // without any status, in every function and class.
  const float nan = fromBits<float>(0x7FA00001u);
  for (const RootCase& c : kRoots32) {
    float y = 0;
    EXPECT_EQ(c.f(&nan, &y, 1), StatusOk) << c.name;
    EXPECT_TRUE(std::isnan(y)) << c.name;
  }
}

// Every significand of each remainder class of the exponent (x in [1, 8)),
// and a fifth of the subnormals, against a double-precision cube root: a table row off
// by the cube root of 2 shows as millions of ulps.
double floatUlps(float got, double want) {
  const double a = std::fabs(want);
  // One ulp is taken at the exponent of the wanted value rounded to float: for 1.5 it is 2^-23.
  // The exponent is held at -126 or above because subnormals share the spacing 2^-149. The wanted
  // value must be finite.
  const double ulp = std::ldexp(1.0, std::max(std::ilogb(static_cast<float>(a)), -126) - 23);
  return std::fabs(static_cast<double>(got) - want) / ulp;
}

TEST(VmRoots, CubeRootsEverySignificand32f) {
  struct Case {
    const char* name;
    ovktest::VmUnary<float> f;
    bool inverse;
    double maxUlp;
  };
  // These limits are tighter for some classes than in kRoots32, as the inputs here cover complete
  // binades: 4 ulps for the fast cube root instead of 8192, and 1024 for its inverse.
  const Case cases[] = {{"Cbrt A24", ovksCbrt_32f_A24, false, 1},       {"Cbrt A21", ovksCbrt_32f_A21, false, 4},
                        {"Cbrt A11", ovksCbrt_32f_A11, false, 4},       {"InvCbrt A24", ovksInvCbrt_32f_A24, true, 1},
                        {"InvCbrt A21", ovksInvCbrt_32f_A21, true, 2},  {"InvCbrt A11", ovksInvCbrt_32f_A11, true, 0x1p10}};
  // 2^23 is the number of significands in a float binade. The buffers are allocated once at that
  // size and reused, with a smaller count for the subnormals.
  const int n = 1 << 23;
  std::vector<float> x(n), y(n);
  std::vector<double> want(n);
  // Three binades, one per remainder, then the subnormals (scalar path).
  for (int cls = 0; cls < 4; ++cls) {
    // Every fifth subnormal.
    const int count = cls < 3 ? n : n / 5;
    for (int i = 0; i < count; ++i) {
      // Classes 0 to 2 put i under the exponents 127, 128 and 129, which are the ranges [1, 2),
      // [2, 4) and [4, 8). For the subnormals the last pattern is 5 * 1677720 + 1 = 8388601, still
      // below 2^23.
      x[i] = fromBits<float>(cls < 3 ? ((127u + cls) << 23) | static_cast<unsigned>(i) : static_cast<unsigned>(5 * i + 1));
      // Computed once per class and shared by all six kernels; the inverse ones take its
      // reciprocal in the comparison.
      want[i] = std::cbrt(static_cast<double>(x[i]));
    }
    for (const Case& c : cases) {
      ASSERT_EQ(c.f(x.data(), y.data(), count), StatusOk) << c.name;
      double worst = 0;
      float at = 0;
      for (int i = 0; i < count; ++i) {
        const double e = floatUlps(y[i], c.inverse ? 1.0 / want[i] : want[i]);
        if (e > worst) {
          worst = e;
          at = x[i];
        }
      }
      // Subnormals go through the scalar routine, which is accurate to 1 ulp, so the 1024 ulps of
      // the fast inverse are cut to 1 there. The smaller limits stay as they are.
      EXPECT_LE(worst, cls == 3 && c.maxUlp > 4 ? 1 : c.maxUlp) << c.name << " class " << cls << " at " << at;
    }
  }
}

TEST(VmRoots, CubeRootWorkedValues32f) {
  for (auto f : {ovksCbrt_32f_A24, ovksCbrt_32f_A21, ovksCbrt_32f_A11}) {
    // The exponents 3k run from -126 to 126, so each input is a normal float with the exact root
    // 2^k, and all three classes must hit it.
    for (int k = -42; k <= 42; ++k) {
      const float x = std::ldexp(1.0f, 3 * k), mx = -x;
      float y[2];
      const float in[2] = {x, mx};
      ASSERT_EQ(f(in, y, 2), StatusOk);
      EXPECT_EQ(y[0], std::ldexp(1.0f, k)) << k;
      EXPECT_EQ(y[1], -y[0]) << k;
    }
    float y[3];
    // 2^-149 is 2^-150 times 2, so its root is 2^-50 * cbrt(2), about 1.119e-15.
    const float in[3] = {27, 1000, 0x1p-149f};
    ASSERT_EQ(f(in, y, 3), StatusOk);
    EXPECT_EQ(y[0], 3.0f);
    EXPECT_EQ(y[1], 10.0f);
    EXPECT_EQ(y[2], 1.1190347e-15f);
  }
  std::vector<float> cubes, roots(255);
  // 255^3 = 16581375 is below 2^24, so each cube is exact in float and its root is a whole number.
  for (int m = 1; m <= 255; ++m) cubes.push_back(static_cast<float>(m * m * m));
  ASSERT_EQ(ovksCbrt_32f_A24(cubes.data(), roots.data(), 255), StatusOk);
  for (int m = 1; m <= 255; ++m) EXPECT_EQ(roots[m - 1], static_cast<float>(m)) << m;
  const float nan = fromBits<float>(0xFFA00001u);
  float q = 0;
  ASSERT_EQ(ovksCbrt_32f_A24(&nan, &q, 1), StatusOk);
  // The signalling NaN is quieted by setting its top significand bit; sign and payload stay, so
  // 0xFFA00001 becomes 0xFFE00001.
  EXPECT_EQ(bitsOf(q), 0xFFE00001u);
}

TEST(VmRoots, InverseCubeRootWorkedValues32f) {
  // Inputs and outputs are bit patterns, which lets a row fix the last bit, the sign of a zero and
  // a NaN payload.
  struct Row {
    ovktest::VmUnary<float> f;
    std::uint32_t in, out;
    StatusCode st;
  };
  // The rows for 1 show the classes apart: exact at high accuracy, one float below 1 at lower
  // accuracy, and 889 floats below in the fast class. The inputs 2 and 2^-149 share the
  // significand bits 4B2FF5 because both exponents leave remainder 1 modulo 3.
  const Row rows[] = {
      {ovksInvCbrt_32f_A24, 0x3F800000u, 0x3F800000u, StatusOk},  // 1
      {ovksInvCbrt_32f_A24, 0x41000000u, 0x3F000000u, StatusOk},  // 8
      {ovksInvCbrt_32f_A24, 0x3E000000u, 0x40000000u, StatusOk},  // 0.125
      {ovksInvCbrt_32f_A24, 0xC1000000u, 0xBF000000u, StatusOk},  // -8
      {ovksInvCbrt_32f_A24, 0x41D80000u, 0x3EAAAAABu, StatusOk},  // 27
      {ovksInvCbrt_32f_A24, 0x40000000u, 0x3F4B2FF5u, StatusOk},  // 2
      {ovksInvCbrt_32f_A21, 0x3F800000u, 0x3F7FFFFFu, StatusOk},
      {ovksInvCbrt_32f_A21, 0x41000000u, 0x3EFFFFFFu, StatusOk},
      {ovksInvCbrt_32f_A11, 0x3F800000u, 0x3F7FFC87u, StatusOk},
      {ovksInvCbrt_32f_A24, 0x00800000u, 0x54800000u, StatusOk},  // smallest normal, vector path
      {ovksInvCbrt_32f_A24, 0x00000001u, 0x584B2FF5u, StatusOk},  // 2^-149, scalar path
      {ovksInvCbrt_32f_A24, 0x7F7FFFFFu, 0x2A214518u, StatusOk},
      {ovksInvCbrt_32f_A21, 0x7F7FFFFFu, 0x2A214518u, StatusOk},
      {ovksInvCbrt_32f_A11, 0x00000000u, 0x7F800000u, StatusPoleMet},
      {ovksInvCbrt_32f_A21, 0x80000000u, 0xFF800000u, StatusPoleMet},
      {ovksInvCbrt_32f_A24, 0x7F800000u, 0x00000000u, StatusOk},
      {ovksInvCbrt_32f_A24, 0xFF800000u, 0x80000000u, StatusOk},
      {ovksInvCbrt_32f_A24, 0x7FA00001u, 0x7FE00001u, StatusOk},
  };
  for (const Row& r : rows) {
    const float x = fromBits<float>(r.in);
    float y = 5;
    EXPECT_EQ(r.f(&x, &y, 1), r.st) << std::hex << r.in;
    EXPECT_EQ(bitsOf(y), r.out) << std::hex << r.in << " gave " << bitsOf(y);
  }
  // A negative input gives the negated result in every class, and the
  // largest subnormal takes the scalar path without a status.
  const std::vector<float> pos = ovktest::logUniform<float>(3000, 0x1p-126f, 3e38f, false, 12);
  std::vector<float> neg(pos.size());
  for (std::size_t i = 0; i < pos.size(); ++i) neg[i] = -pos[i];
  for (auto f : {ovksInvCbrt_32f_A24, ovksInvCbrt_32f_A21, ovksInvCbrt_32f_A11}) {
    std::vector<float> a(pos.size()), b(pos.size());
    ASSERT_EQ(f(pos.data(), a.data(), static_cast<int>(pos.size())), StatusOk);
    ASSERT_EQ(f(neg.data(), b.data(), static_cast<int>(pos.size())), StatusOk);
    // Only the sign bit may differ, which is stricter than closeness: the magnitude must not
    // depend on the sign at all.
    for (std::size_t i = 0; i < pos.size(); ++i) ASSERT_EQ(bitsOf(b[i]), bitsOf(a[i]) ^ 0x80000000u) << pos[i];
    const float x[3] = {-0.0f, 5.0f, fromBits<float>(0x007FFFFFu)};
    float y[3];
    EXPECT_EQ(f(x, y, 3), StatusPoleMet);
    EXPECT_EQ(y[0], -std::numeric_limits<float>::infinity());
    // Without the leading -0 the status clears, so neither 5 nor the largest subnormal is
    // reported.
    EXPECT_EQ(f(x + 1, y + 1, 2), StatusOk);
  }
}

// The lanes the inverse square roots leave to their scalar routine (float
// subnormals; double subnormals and values from 2^1022 on) come back within
// one ulp in every class, with the routine's special values.
TEST(VmRoots, InverseSquareRootScalarPath) {
  std::vector<float> xs;
  // Steps through the positive subnormal patterns by 7, about 1.2 million values from 1 up to just
  // below 0x00800000.
  for (std::uint32_t b = 1; b < 0x00800000u; b += 7) xs.push_back(fromBits<float>(b));
  std::vector<float> ys(xs.size());
  for (auto f : {ovksInvSqrt_32f_A24, ovksInvSqrt_32f_A21, ovksInvSqrt_32f_A11}) {
    ASSERT_EQ(f(xs.data(), ys.data(), static_cast<int>(xs.size())), StatusOk);
    double worst = 0;
    // Two double operations err by far less than a float ulp, so plain double arithmetic is enough
    // of a reference here.
    for (std::size_t i = 0; i < xs.size(); ++i) worst = std::max(worst, floatUlps(ys[i], 1.0 / std::sqrt(static_cast<double>(xs[i]))));
    EXPECT_LE(worst, 1.0);
  }
  // The upper limit 2.2e-308 is just under the smallest normal double, so this part is purely
  // subnormal; the second part starts at 2^1022.
  std::vector<double> xd = ovktest::logUniform<double>(3000, 4.9e-324, 2.2e-308, false, 17);
  const std::vector<double> big = ovktest::logUniform<double>(1000, 0x1p1022, 1.7e308, false, 18);
  xd.insert(xd.end(), big.begin(), big.end());
  xd.push_back(4.9e-324);
  xd.push_back(std::numeric_limits<double>::max());
  for (auto f : {ovksInvSqrt_64f_A53, ovksInvSqrt_64f_A50, ovksInvSqrt_64f_A26}) {
    double worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(f, mpfr_rec_sqrt, xd, &worst), 1.0) << "at " << worst;
    // The -0 is passed alone first to see the pole status; the other three elements then go in a
    // second call that must report the domain error.
    const double in[4] = {-0.0, -std::numeric_limits<double>::infinity(), -4.9e-324, std::numeric_limits<double>::infinity()};
    double out[4];
    EXPECT_EQ(f(in, out, 1), StatusPoleMet);
    EXPECT_EQ(out[0], -std::numeric_limits<double>::infinity());
    EXPECT_EQ(f(in + 1, out + 1, 3), StatusOutsideDomainMet);
    // The two NaNs differ in sign: -infinity gives the negative pattern and a tiny negative number
    // the positive one. Code that relies on either pattern would notice a change.
    EXPECT_EQ(bitsOf(out[1]), 0xFFF8000000000000ull);
    EXPECT_EQ(bitsOf(out[2]), 0x7FF8000000000000ull);
    EXPECT_EQ(out[3], 0.0);
  }
}

// Double cube roots: the worked values of each class, exact cubes at high
// accuracy, odd symmetry, and the double-double scalar path for subnormals.
TEST(VmRoots, DoubleCubeRootWorkedValues) {
  const double x[8] = {1, 8, 27, 64, 125, 1000, 4.9e-324, -27};
  // Rows follow the order of fs. The fast class is high by the same factor 1.000000002343774 at 1,
  // 8 and 64, as these differ only by a power of 8. The subnormal column is equal in all rows,
  // since the scalar routine serves every class.
  const double want[3][8] = {{1, 2, 3, 4, 5, 10, 0x1p-358, -3},
                             {1, 2, 2.9999999999999996, 4, 5, 10, 0x1p-358, -2.9999999999999996},
                             {1.000000002343774, 2.000000004687548, 3.0000000008832344, 4.0000000093750963, 5, 10, 0x1p-358,
                              -3.0000000008832344}};
  const ovktest::VmUnary<double> fs[3] = {ovksCbrt_64f_A53, ovksCbrt_64f_A50, ovksCbrt_64f_A26};
  for (int k = 0; k < 3; ++k) {
    double y[8];
    ASSERT_EQ(fs[k](x, y, 8), StatusOk);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(y[i], want[k][i]) << k << " " << x[i];
  }
  std::vector<double> cubes, roots(1999);
  // The cast comes first because n * n * n in int would overflow from 1291 on. As doubles the
  // cubes are exact, the largest being about 8e9.
  for (int n = 1; n <= 1999; ++n) cubes.push_back(static_cast<double>(n) * n * n);
  ASSERT_EQ(ovksCbrt_64f_A53(cubes.data(), roots.data(), 1999), StatusOk);
  for (int n = 1; n <= 1999; ++n) EXPECT_EQ(roots[n - 1], static_cast<double>(n)) << n;
  std::vector<double> sub = ovktest::logUniform<double>(3000, 4.9e-324, 2.2e-308, true, 19);
  sub.push_back(fromBits<double>(0x000FFFFFFFFFFFFFull));
  for (auto f : fs) {
    double worst = 0;
    // The limit is 1 ulp for all classes, even the fast one, because these inputs are all
    // subnormal.
    EXPECT_LE(ovktest::maxUlpUnary(f, mpfr_cbrt, sub, &worst), 1.0) << "at " << worst;
    std::vector<double> pos = ovktest::logUniform<double>(2000, 1e-300, 1e300, false, 20), neg(pos.size()), a(pos.size()), b(pos.size());
    for (std::size_t i = 0; i < pos.size(); ++i) neg[i] = -pos[i];
    ASSERT_EQ(f(pos.data(), a.data(), 2000), StatusOk);
    ASSERT_EQ(f(neg.data(), b.data(), 2000), StatusOk);
    for (std::size_t i = 0; i < pos.size(); ++i) ASSERT_EQ(b[i], -a[i]);
    const double sp[3] = {-0.0, -std::numeric_limits<double>::infinity(), fromBits<double>(0x7FF4000000000001ull)};
    double o[3];
    ASSERT_EQ(f(sp, o, 3), StatusOk);
    // -0 == 0 holds, so the sign has to be tested separately.
    EXPECT_TRUE(o[0] == 0 && std::signbit(o[0]));
    EXPECT_EQ(o[1], -std::numeric_limits<double>::infinity());
    EXPECT_EQ(bitsOf(o[2]), 0x7FFC000000000001ull);
  }
}

}  // namespace

namespace {

// Double inverse cube roots: the worked values per class, subnormals at the
// scalar routine's accuracy in every class, zeros with the pole status,
// infinities, NaN payloads, odd symmetry and the fast class's bound.
TEST(VmRoots, DoubleInverseCubeRootWorkedValues) {
  using L = std::numeric_limits<double>;
  const ovktest::VmUnary<double> fs[3] = {ovksInvCbrt_64f_A53, ovksInvCbrt_64f_A50, ovksInvCbrt_64f_A26};
  const double x[] = {1, 8, 0.125, -27, 0x1p-1074, -0x1p-1074, fromBits<double>(0x000FFFFFFFFFFFFFull), 0x1p-1022,
                      L::max()};
  // The result for input 1 in each class; the fast one is low by about 1.1e-10, inside the 2^-32
  // bound used further down.
  const double ones[3] = {1, 0.9999999999999997, 0.9999999998914864};
  for (int k = 0; k < 3; ++k) {
    double y[9];
    ASSERT_EQ(fs[k](x, y, 9), StatusOk);
    EXPECT_EQ(y[0], ones[k]) << k;
    // cbrt(2^-1074) = 2^-358, so the inverse is exactly 2^358, and the scalar routine must deliver
    // it in every class.
    EXPECT_EQ(y[4], 0x1p358) << k;
    EXPECT_EQ(y[5], -0x1p358) << k;
    EXPECT_EQ(y[6], 3.5553731598732904e+102) << k;
    if (k == 0) {
      EXPECT_EQ(y[1], 0.5);
      EXPECT_EQ(y[2], 2.0);
      EXPECT_EQ(y[3], -0.3333333333333333);
      EXPECT_EQ(y[7], 3.55537315987329e+102);
    }
    // The fast class is left out here; its error on large normal values is covered by the bound
    // over the wide samples.
    if (k < 2) {
      EXPECT_EQ(y[8], 1.7718548704178432e-103) << k;
    }
  }

  std::vector<double> sub = ovktest::logUniform<double>(3000, 4.9e-324, 2.2e-308, true, 29);
  // Starts above the smallest normal, 2.2e-308, so the scalar results for subnormals cannot hide
  // the error of the fast vector path.
  std::vector<double> wide = ovktest::logUniform<double>(6000, 1e-307, L::max(), true, 30);
  // This equals 2^20 ulps, much tighter than the 2^27 that the general accuracy test grants this
  // class.
  const double fastBound = 0x1p-32 / 0x1p-52;  // 2^-32 relative in ulp of the result
  for (int k = 0; k < 3; ++k) {
    double worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(fs[k], mpfrInvCbrt, sub, &worst), 1.0) << k << " at " << worst;
    if (k == 2) {
      EXPECT_LE(ovktest::maxUlpUnary(fs[k], mpfrInvCbrt, wide, &worst), fastBound) << "at " << worst;
    }
    std::vector<double> neg(wide.size()), a(wide.size()), b(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) neg[i] = -wide[i];
    ASSERT_EQ(fs[k](wide.data(), a.data(), static_cast<int>(wide.size())), StatusOk);
    ASSERT_EQ(fs[k](neg.data(), b.data(), static_cast<int>(wide.size())), StatusOk);
    // Bits are compared so that the sign is checked along with the magnitude.
    for (std::size_t i = 0; i < wide.size(); ++i) ASSERT_EQ(bitsOf(b[i]), bitsOf(-a[i])) << wide[i];

    // The ordinary value sits between two zeros to show that special lanes leave their neighbour
    // intact.
    const double zs[3] = {-0.0, 5.0, 0.0};
    double y[3];
    EXPECT_EQ(fs[k](zs, y, 3), StatusPoleMet);
    EXPECT_EQ(y[0], -L::infinity());
    EXPECT_EQ(y[2], L::infinity());
    EXPECT_NEAR(y[1], 0.5848035476425733, 1e-9);
    const double sp[3] = {L::infinity(), -L::infinity(), fromBits<double>(0xFFF4000000000123ull)};
    ASSERT_EQ(fs[k](sp, y, 3), StatusOk);
    EXPECT_EQ(bitsOf(y[0]), bitsOf(0.0));
    EXPECT_EQ(bitsOf(y[1]), bitsOf(-0.0));
    // 0xFFF4 becomes 0xFFFC when the quiet bit is set; the sign and the low payload 0x123 remain.
    EXPECT_EQ(bitsOf(y[2]), 0xFFFC000000000123ull);
    // A zero in the one-element tail after a full block still reports.
    std::vector<double> v(wide.begin(), wide.begin() + 33), r(33);
    v[32] = 0;
    EXPECT_EQ(fs[k](v.data(), r.data(), 33), StatusPoleMet);
    EXPECT_EQ(r[32], L::infinity());
  }
}

}  // namespace
