// Double-precision power exports: x^y over the plane and x^c for every
// exponent route, against MPFR, with the special pairs, the range bounds,
// statuses, tails and aliasing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/fpenv.h"
#include "common/random.h"
#include "common/vm_accuracy.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<double>;

constexpr double kInf = L::infinity();
const double kNan = L::quiet_NaN();

struct PowCase {
  ovktest::VmBinary<double> f;
  // The error limit in units in the last place. A relative 2^-26 is 2^26 units at the bottom of a
  // binade but nearly 2^27 just below its top, hence 0x1p27 in the table.
  double maxUlp;  // the fast class: 2^-26 relative
};
const PowCase kPow[] = {{ovksPow_64f_A53, 1.0}, {ovksPow_64f_A50, 4.0}, {ovksPow_64f_A26, 0x1p27}};

// Pairs over the plane: bases of every magnitude (subnormals included) with
// exponents that keep x^y mostly in range, raw bit patterns of both, bases
// near 1 and near 2^+-1022 with large exponents, and negative bases with
// integer exponents.
void planeSamples(std::vector<double>& a, std::vector<double>& b) {
  // A fixed seed, with the draws taken in sequence, so an added or removed draw shifts the later
  // samples. The blocks below append to a and b in step: a[i] is always raised to b[i].
  std::mt19937_64 g(7);
  const std::vector<double> xa = ovktest::logUniform<double>(12000, L::denorm_min(), L::max(), false, 1);
  for (double x : xa) {
    const double lx = std::fabs(std::log2(x));
    // Choosing |y| up to 1100 / |log2 x| keeps y log2 x within +-1100, just past overflow at 1024
    // and underflow at -1075. For x = 2^10 that means exponents up to about 110. The 1e-3 avoids
    // dividing by zero at x = 1.
    std::uniform_real_distribution<double> u(-1100.0 / (lx + 1e-3), 1100.0 / (lx + 1e-3));
    a.push_back(x);
    b.push_back(std::max(-1e300, std::min(1e300, u(g))));
  }
  const std::vector<double> ra = ovktest::randomBits<double>(4000, 2), rb = ovktest::randomBits<double>(4000, 3);
  a.insert(a.end(), ra.begin(), ra.end());
  b.insert(b.end(), rb.begin(), rb.end());
  std::uniform_int_distribution<int> k(-4000, 4000);
  std::uniform_real_distribution<double> f(-1.0, 1.0);
  for (int i = 0; i < 3000; ++i) {
    // 1 + a few ulps with exponents up to 2^60, so that y log2 x crosses
    // the vector bound and underflow and overflow.
    const double x = 1.0 + k(g) * 0x1p-52;
    a.push_back(x);
    // With k = 1, log2 x is about 1.44 * 2^-52, so an exponent near 2^62 brings y log2 x to about
    // 1477. One step away from 1 is therefore enough to overflow or underflow.
    b.push_back(f(g) * 0x1p62);
    // Bases from the lowest normal binade and from the one starting at 2^1022. Odd rounds take the
    // first and even rounds the second.
    const double lo = std::ldexp(1.0 + std::fabs(f(g)), -1022), hi = std::ldexp(1.0 + std::fabs(f(g)), 1022);
    a.push_back(i & 1 ? lo : hi);
    // An exponent up to 1.2 in size takes these bases to about 2^+-1226, past both ends of the
    // range, while smaller ones stay inside it.
    b.push_back(f(g) * 1.2);
  }
  const std::vector<double> na = ovktest::logUniform<double>(3000, 1e-30, 1e30, false, 4);
  std::uniform_int_distribution<int> e(-30, 30);
  for (double x : na) {
    a.push_back(-x);
    // An integer exponent gives a negative base a real result whose sign follows the exponent's
    // parity.
    b.push_back(e(g));
  }
  // Exponents at the limit of the parity test: 2^52 + 1 is odd, while 2^53 and larger doubles are
  // even integers. So (-1)^(2^52 + 1) is -1 but (-1)^(2^53) is 1.
  for (double y : {0x1p53, 0x1p53 + 2, 0x1p52 + 1, -(0x1p52 + 1), 1e300, -3.0, 5.0}) {
    for (double x : {-1.0, -1.0000000000000002, -0.9999999999999999, -2.0}) {
      a.push_back(x);
      b.push_back(y);
    }
  }
}

TEST(VmPow64f, AccuracyOverThePlane) {
  std::vector<double> a, b;
  planeSamples(a, b);
  for (const PowCase& c : kPow) {
    // Receives the index of the worst pair, so that a failure message can name its base and
    // exponent.
    std::size_t worst = 0;
    const double e = ovktest::maxUlpBinary(c.f, mpfr_pow, a, b, &worst);
    EXPECT_LE(e, c.maxUlp) << "at " << a[worst] << " ^ " << b[worst];
  }
}

struct Special {
  double x, y, want;
  StatusCode st;
};

// A zero base with a negative exponent gives an infinity but reports StatusOutsideDomainMet, not
// the pole status. Overflow and underflow report nothing: 2^1024 is infinity and 2^-1075 is 0,
// both with StatusOk. That last value lies halfway between 0 and the smallest subnormal and rounds
// to the even one, 0.
const Special kSpecials[] = {
    {1, kNan, 1, StatusOk},          {kNan, -0.0, 1, StatusOk},          {-1, kNan, kNan, StatusOk},
    {1, 1e300, 1, StatusOk},         {-0.0, 3, -0.0, StatusOk},          {-0.0, 2, 0.0, StatusOk},
    {-0.0, -3, -kInf, StatusOutsideDomainMet}, {0.0, -2, kInf, StatusOutsideDomainMet},
    {0.0, -1, kInf, StatusOutsideDomainMet},   {-0.0, -kInf, kInf, StatusOutsideDomainMet},
    {0.0, kInf, 0.0, StatusOk},      {-1, kInf, 1, StatusOk},            {-1, -kInf, 1, StatusOk},
    {-1, 5, -1, StatusOk},           {-1, 0.5, kNan, StatusOutsideDomainMet},
    {-8, 1.0 / 3, kNan, StatusOutsideDomainMet}, {0.5, kInf, 0, StatusOk}, {0.5, -kInf, kInf, StatusOk},
    {2, -kInf, 0, StatusOk},         {-2, kInf, kInf, StatusOk},         {-kInf, 3, -kInf, StatusOk},
    {-kInf, -3, -0.0, StatusOk},     {-kInf, 2.5, kInf, StatusOk},       {kInf, -2, 0, StatusOk},
    {-2, 3, -8, StatusOk},           {-2, 2, 4, StatusOk},               {-2, 0x1p53, kInf, StatusOk},
    {2, 1024, kInf, StatusOk},       {-2, 1025, -kInf, StatusOk},        {2, -1075, 0, StatusOk},
    {-0x1p-100, 11, -0.0, StatusOk}, {2, -1074, L::denorm_min(), StatusOk}, {-2, -1073, -2 * L::denorm_min(), StatusOk},
    {L::denorm_min(), -0.5, 0x1p537, StatusOk}, {1.0000000000000002, 0x1p-70, 1, StatusOk},
};

TEST(VmPow64f, SpecialPairsAndStatuses) {
  for (const PowCase& c : kPow) {
    for (const Special& s : kSpecials) {
      // No row expects 123, so an output left unwritten shows up as a mismatch.
      double r = 123;
      EXPECT_EQ(c.f(&s.x, &s.y, &r, 1), s.st) << s.x << " ^ " << s.y;
      if (std::isnan(s.want)) {
        EXPECT_TRUE(std::isnan(r)) << s.x << " ^ " << s.y;
      } else {
        // Comparing bits tells -0 from 0, which matters for rows such as (-0)^3 = -0. NaN results
        // take the other branch, where sign and payload are left open.
        EXPECT_EQ(bitsOf(r), bitsOf(s.want)) << s.x << " ^ " << s.y << " gave " << r;
      }
    }
  }
  // Exact powers of two on both sides of the vector bound (999 in the
  // vector code, 1000 past it).
  for (auto f : {ovksPow_64f_A53, ovksPow_64f_A50}) {
    // The fast class is left out because exact results are not asked of it here. The last pair,
    // 4^-300, must give exactly 2^-600.
    const double x[] = {2, 2, 2, 0.5, 4};
    const double y[] = {999, 1000, -1021, 998, -300};
    double r[5];
    EXPECT_EQ(f(x, y, r, 5), StatusOk);
    EXPECT_EQ(r[0], 0x1p999);
    EXPECT_EQ(r[1], 0x1p1000);
    EXPECT_EQ(r[2], 0x1p-1021);
    EXPECT_EQ(r[3], 0x1p-998);
    EXPECT_EQ(r[4], 0x1p-600);
  }
}

TEST(VmPow64f, LastReportingElementWinsAndOthersAreComputed) {
  std::vector<double> a(70, 2.0), b(70, 3.0), y(70);
  // Element 3 is a negative base with a fractional exponent and element 40 a zero base with a
  // negative one; both report. Element 41 is a subnormal base with an ordinary result, and must
  // not clear the status set just before it.
  a[3] = -2;
  b[3] = 0.5;
  a[40] = 0;
  b[40] = -1;
  a[41] = 0x1p-1070;
  b[41] = 0.5;
  for (const PowCase& c : kPow) {
    EXPECT_EQ(c.f(a.data(), b.data(), y.data(), 70), StatusOutsideDomainMet);
    EXPECT_TRUE(std::isnan(y[3]));
    EXPECT_EQ(y[40], kInf);
    EXPECT_EQ(y[41], 0x1p-535);
    // The ordinary elements at both ends have to be computed in spite of the reporting ones. The
    // tolerance is that of the fast class, so one check serves the three classes.
    EXPECT_NEAR(y[0], 8.0, 8.0 * 0x1p-26);
    EXPECT_NEAR(y[69], 8.0, 8.0 * 0x1p-26);
  }
}

TEST(VmPow64f, BadArgumentsTailsAndAliasing) {
  std::vector<double> a = ovktest::logUniform<double>(70, 1e-3, 1e3, false, 9),
                      b = ovktest::uniform<double>(70, -50, 50, 10);
  // Single elements that need special treatment among ordinary ones: a negative base with an even
  // exponent, a zero base, and 2^1000, which lies past the vector bound.
  a[10] = -3;
  b[10] = 2;
  a[33] = 0;
  a[38] = 2;
  b[38] = 1000;
  for (const PowCase& c : kPow) {
    ovktest::expectBadArgsBinary(c.f);
    // The run over 70 elements is the reference for the shorter ones. A result must not depend on
    // the length of the call, so the lengths sit on and around multiples of 8, and 39 ends right
    // after the element past the bound.
    std::vector<double> full(70);
    c.f(a.data(), b.data(), full.data(), 70);
    for (int len : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 39, 40, 63, 64, 65}) {
      ovktest::Guarded<double> ga(len), gb(len), gy(len);
      std::memcpy(ga.data(), a.data(), 8 * len);
      std::memcpy(gb.data(), b.data(), 8 * len);
      c.f(ga.data(), gb.data(), gy.data(), len);
      for (int i = 0; i < len; ++i) ASSERT_EQ(bitsOf(gy[i]), bitsOf(full[i])) << len << " " << i;
      // This call destroys the bases in ga, so it has to come after the separate-output call that
      // still needs them.
      c.f(ga.data(), gb.data(), ga.data(), len);  // result over the bases
      for (int i = 0; i < len; ++i) ASSERT_EQ(bitsOf(ga[i]), bitsOf(full[i])) << len << " " << i;
    }
    // b^b with a separate output is the reference for the fully aliased call below. That call
    // works on a copy, since b is needed again for the next class.
    std::vector<double> same(70);
    c.f(b.data(), b.data(), same.data(), 70);
    std::vector<double> over = b;
    c.f(over.data(), over.data(), over.data(), 70);  // over the exponents, which are also the bases
    for (int i = 0; i < 70; ++i) ASSERT_EQ(bitsOf(over[i]), bitsOf(same[i])) << i;
  }
}

TEST(VmPow64f, ControlStateIsRestored) {
  const double a[] = {3, 0, -2, 7}, b[] = {0.3, -1, 0.5, 1.0 / 3};
  for (const PowCase& c : kPow) {
    double want[4], y[4];
    // The reference is taken before the rounding mode changes. The four pairs cover two ordinary
    // values, a zero base and a domain error.
    c.f(a, b, want, 4);
    ovktest::FpEnvGuard keep;
    // Bits 13 and 14 of MXCSR hold the rounding mode: 0x6000 clears the field and 0x2000 selects
    // rounding towards minus infinity.
    const std::uint32_t mx = (ovktest::getMxcsr() & ~0x6000u) | 0x2000u;  // round down
    ovktest::setMxcsr(mx);
    EXPECT_EQ(c.f(a, b, y, 4), StatusOutsideDomainMet);
    // The mask leaves out the six low bits, the sticky exception flags, which the computation may
    // set. Rounding, exception masks and the denormal controls must be unchanged.
    EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, mx & 0xFFC0u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bitsOf(y[i]), bitsOf(want[i])) << i;
  }
}

// ---- Powx ----

using PowxFn = StatusCode (*)(const double*, double, double*, int);
// One accuracy class of x^c together with the kernels of that class that should take over for the
// exponents 0.5, -0.5, -1 and 1.5. The pointer f also identifies the class where tests treat one
// differently.
struct PowxClass {
  PowxFn f;
  double maxUlp;
  ovktest::VmUnary<double> sqrt, invSqrt, inv, pow3o2;
};
const PowxClass kPowx[] = {
    {ovksPowx_64f_A53, 1.0, ovksSqrt_64f_A53, ovksInvSqrt_64f_A53, ovksInv_64f_A53, ovksPow3o2_64f_A53},
    {ovksPowx_64f_A50, 4.0, ovksSqrt_64f_A50, ovksInvSqrt_64f_A50, ovksInv_64f_A50, ovksPow3o2_64f_A50},
    {ovksPowx_64f_A26, 0x1p27, ovksSqrt_64f_A26, ovksInvSqrt_64f_A26, ovksInv_64f_A26, ovksPow3o2_64f_A26},
};

std::vector<double> powxBases() {
  std::vector<double> x = ovktest::logUniform<double>(3000, L::denorm_min(), L::max(), true, 11);
  const double extra[] = {0.0, -0.0, kInf, -kInf, 1, -1, 2, L::max(), L::min(), 0.75, -8, kNan};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  return x;
}

TEST(VmPowx64f, GeneralPathAgainstMpfr) {
  // The two bit patterns are one unit above 1/3 and one unit below 2/3, close to the exponents
  // that have kernels in the fast class but still on the general path.
  const double exps[] = {3, -2, 2.5, 1.0 / 2.2, -0.3, 0.1, 7.25, -11, 100, -1e-5, 1021.9, -1100,
                         fromBits<double>(0x3FD5555555555556ull), fromBits<double>(0x3FE5555555555554ull), -1.5,
                         -2.0 / 3, 1e5};
  const std::vector<double> x = powxBases();
  for (const PowxClass& k : kPowx) {
    for (double c : exps) {
      // The lower and fast classes take 3 and -2 by products (checked
      // exactly below).
      if (k.f != ovksPowx_64f_A53 && (c == 3 || c == -2)) continue;
      std::vector<double> y(x.size());
      k.f(x.data(), c, y.data(), static_cast<int>(x.size()));
      double m = 0, at = 0;
      for (std::size_t i = 0; i < x.size(); ++i) {
        // The error is measured element by element so that the base with the largest one can be
        // named along with the exponent.
        const double e = ovktest::ulpErrorBinary(mpfr_pow, x[i], c, y[i]);
        if (e > m) m = e, at = x[i];
      }
      EXPECT_LE(m, k.maxUlp) << "c " << c << " at " << at;
    }
  }
}

// An exponent with a kernel of its own gives that kernel's bits and status,
// on data with zeros, negatives, infinities and NaNs.
TEST(VmPowx64f, DelegatedExponentsGiveTheCalleesResults) {
  const std::vector<double> x = {4, 0, -0.0, -4, kInf, -kInf, kNan, 0x1p-1070, 2.5, 1e300, 7};
  const int n = static_cast<int>(x.size());
  // Runs x^c and the dedicated kernel on the same data and demands equal status and equal bits,
  // NaNs included. It then checks that the size and pointer errors are still reported for this
  // exponent.
  auto same = [&](PowxFn f, double c, ovktest::VmUnary<double> g) {
    std::vector<double> y1(n), y2(n);
    EXPECT_EQ(f(x.data(), c, y1.data(), n), g(x.data(), y2.data(), n)) << c;
    for (int i = 0; i < n; ++i) EXPECT_EQ(bitsOf(y1[i]), bitsOf(y2[i])) << c << " " << i;
    EXPECT_EQ(f(x.data(), c, y1.data(), 0), StatusBadSize);
    EXPECT_EQ(f(nullptr, c, y1.data(), 3), StatusNullPointer);
  };
  for (const PowxClass& k : kPowx) {
    same(k.f, 0.5, k.sqrt);
    same(k.f, -0.5, k.invSqrt);
    same(k.f, -1.0, k.inv);
    same(k.f, 1.5, k.pow3o2);
  }
  // The cube-root kernels are expected in the fast class alone. The patterns are the doubles
  // nearest to 1/3, -1/3 and 2/3, and the match must be exact.
  same(ovksPowx_64f_A26, fromBits<double>(0x3FD5555555555555ull), ovksCbrt_64f_A26);
  same(ovksPowx_64f_A26, fromBits<double>(0xBFD5555555555555ull), ovksInvCbrt_64f_A26);
  same(ovksPowx_64f_A26, fromBits<double>(0x3FE5555555555555ull), ovksPow2o3_64f_A26);
  // One unit away, or in another class, the general path: a negative base
  // is then NaN with 19.
  const double m8 = -8;
  double r;
  EXPECT_EQ(ovksPowx_64f_A26(&m8, fromBits<double>(0x3FD5555555555556ull), &r, 1), StatusOutsideDomainMet);
  EXPECT_TRUE(std::isnan(r));
  EXPECT_EQ(ovksPowx_64f_A53(&m8, fromBits<double>(0x3FD5555555555555ull), &r, 1), StatusOutsideDomainMet);
  EXPECT_EQ(ovksPowx_64f_A26(&m8, fromBits<double>(0x3FD5555555555555ull), &r, 1), StatusOk);
  EXPECT_NEAR(r, -2.0, 0x1p-24);
}

TEST(VmPowx64f, DirectPaths) {
  // The first element is a signalling NaN with its sign set. Arithmetic would quiet it, so the bit
  // comparison for exponent 1 holds only if the values are copied untouched.
  const std::vector<double> x = {fromBits<double>(0xFFF0000000000123ull), -0.0, 3.0, kNan, -kInf, 0x1p-1070,
                                 -1.5, 1e200, -1e-200, 0.1, 7, -2, 1.1};
  const int n = static_cast<int>(x.size());
  std::vector<double> y(n);
  for (const PowxClass& k : kPowx) {
    ASSERT_EQ(k.f(x.data(), 1.0, y.data(), n), StatusOk);
    for (int i = 0; i < n; ++i) EXPECT_EQ(bitsOf(y[i]), bitsOf(x[i]));  // bit-exact copy
    // Anything to the power 0 is 1, NaN and zero bases included, and no status is raised.
    for (double c : {0.0, -0.0}) {
      ASSERT_EQ(k.f(x.data(), c, y.data(), n), StatusOk);
      for (double v : y) EXPECT_EQ(bitsOf(v), bitsOf(1.0));
    }
    // The source is checked for null although the result does not depend on it. With both pointers
    // null and a length of 0, the size error comes first.
    EXPECT_EQ(k.f(x.data(), 0.0, nullptr, 5), StatusNullPointer);
    EXPECT_EQ(k.f(nullptr, 0.0, y.data(), 5), StatusNullPointer);
    EXPECT_EQ(k.f(nullptr, 0.0, nullptr, 0), StatusBadSize);
    ovktest::expectBadArgsUnary<double>([](const double* s, double* d, int m) { return ovksPowx_64f_A50(s, 0.3, d, m); });
    // Products from the left: x^4 = ((x x) x) x.
    const int top = k.f == ovksPowx_64f_A53 ? 2 : 9;
    for (int p = 2; p <= top; ++p) {
      ASSERT_EQ(k.f(x.data(), p, y.data(), n), StatusOk) << p;
      for (int i = 0; i < n; ++i) {
        double want = x[i] * x[i];
        // The order of multiplication is part of the expected result. Grouping x^4 as (x x)(x x)
        // can round differently and fail the bit comparison.
        for (int q = 2; q < p; ++q) want = x[i] * want;
        EXPECT_EQ(bitsOf(y[i]), bitsOf(want)) << p << " " << x[i];
      }
    }
    if (k.f == ovksPowx_64f_A53) continue;
    // -2 .. -4: the products, then the class's reciprocal in place.
    for (int p = 2; p <= 4; ++p) {
      std::vector<double> want(n);
      k.f(x.data(), p, want.data(), n);
      // The reciprocal's status becomes the expected one for x^-p: -0 still gives a zero product
      // and so a pole. 1e200 overflows to infinity, whose reciprocal is 0 without a status.
      const StatusCode st = k.inv(want.data(), want.data(), n);
      ASSERT_EQ(k.f(x.data(), -p, y.data(), n), st);
      for (int i = 0; i < n; ++i) EXPECT_EQ(bitsOf(y[i]), bitsOf(want[i])) << -p << " " << x[i];
    }
  }
  // x = 0 with -2: the reciprocal's pole (18) or, in HA, the scalar power (19);
  // (1e160)^-2 is 0 where the square overflowed first.
  const double z = 0, big = 1e160;
  double r;
  EXPECT_EQ(ovksPowx_64f_A50(&z, -2.0, &r, 1), StatusPoleMet);
  EXPECT_EQ(r, kInf);
  EXPECT_EQ(ovksPowx_64f_A26(&z, -2.0, &r, 1), StatusPoleMet);
  EXPECT_EQ(ovksPowx_64f_A53(&z, -2.0, &r, 1), StatusOutsideDomainMet);
  EXPECT_EQ(r, kInf);
  EXPECT_EQ(ovksPowx_64f_A50(&big, -2.0, &r, 1), StatusOk);
  EXPECT_EQ(bitsOf(r), 0u);
  EXPECT_EQ(ovksPowx_64f_A26(&big, -2.0, &r, 1), StatusOk);
  EXPECT_EQ(bitsOf(r), 0u);
  EXPECT_EQ(ovksPowx_64f_A53(&big, -2.0, &r, 1), StatusOk);
  // The high-accuracy class does not form the square, so it reaches the subnormal 1e-320. The
  // tolerance is about two steps of the subnormal grid, each near 4.9e-324.
  EXPECT_NEAR(r, 1e-320, 1e-323);
  // 3 in HA is the general path: -2 gives -8 through the scalar routine.
  const double m2 = -2;
  EXPECT_EQ(ovksPowx_64f_A53(&m2, 3.0, &r, 1), StatusOk);
  EXPECT_EQ(r, -8.0);
}

// Under a caller's round-down mode every route computes as under the
// default one (products and reciprocals included) and the mode comes back.
TEST(VmPowx64f, ControlStateIsRestoredOnEveryRoute) {
  const std::vector<double> x = {3.3, 0.7, -1.9, 0, 1e200, 7.1, 0.01, 5};
  const int n = static_cast<int>(x.size());
  for (const PowxClass& k : kPowx) {
    // The exponents reach the different routes: fill with 1, copy, products, products with a
    // reciprocal, the general path, the dedicated kernels and a very large exponent.
    for (double c : {0.0, 1.0, 2.0, 3.0, -2.0, -3.0, 0.3, 0.5, -1.0, 1.5, 1e300}) {
      std::vector<double> want(n), y(n);
      // Result and status are recorded under the mode in force on entry, before the guard and the
      // switch to round-down.
      const StatusCode st = k.f(x.data(), c, want.data(), n);
      ovktest::FpEnvGuard keep;
      const std::uint32_t mx = (ovktest::getMxcsr() & ~0x6000u) | 0x2000u;
      ovktest::setMxcsr(mx);
      EXPECT_EQ(k.f(x.data(), c, y.data(), n), st) << c;
      EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, mx & 0xFFC0u) << c;
      for (int i = 0; i < n; ++i) EXPECT_EQ(bitsOf(y[i]), bitsOf(want[i])) << c << " " << x[i];
    }
  }
}

// Huge, infinite and NaN exponents send every lane to the scalar routine.
TEST(VmPowx64f, HugeExponents) {
  const double x[] = {1, -1, 0.5, 2, 0, -0.0, 1.0000000000000002, 0.9999999999999999, -3, kNan};
  double y[10];
  for (const PowxClass& k : kPowx) {
    EXPECT_EQ(k.f(x, kInf, y, 10), StatusOk);
    // Expected values for the first nine bases. The tenth is NaN and is checked separately.
    const double wantInf[] = {1, 1, 0, kInf, 0, 0, kInf, 0, kInf};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bitsOf(y[i]), bitsOf(wantInf[i])) << i;
    EXPECT_TRUE(std::isnan(y[9]));
    // -2^1017 is an even integer, so -1 gives 1. The two zeros give infinity and set the status.
    EXPECT_EQ(k.f(x, -0x1p1017, y, 10), StatusOutsideDomainMet);
    const double wantNeg[] = {1, 1, kInf, 0, kInf, kInf, 0, kInf, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bitsOf(y[i]), bitsOf(wantNeg[i])) << i;
    EXPECT_EQ(k.f(x, kNan, y, 10), StatusOk);
    // A base of 1 gives 1 even for a NaN exponent. The other bases give NaN, with no status
    // raised.
    EXPECT_EQ(y[0], 1.0);
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(std::isnan(y[i])) << i;
    // Just below 2^1017 the ordinary lanes stay in the vector code.
    const double c = 0x1.fffffffffffffp1016;
    EXPECT_EQ(k.f(x, c, y, 10), StatusOk);
    EXPECT_EQ(y[0], 1.0);
    EXPECT_EQ(y[3], kInf);
  }
}

TEST(VmPowx64f, VectorBoundAndTails) {
  for (auto f : {ovksPowx_64f_A53, ovksPowx_64f_A50}) {
    const double x[] = {2, 0.5};
    double y[2];
    EXPECT_EQ(f(x, 1021.9, y, 2), StatusOk);
    EXPECT_NEAR(y[0], std::pow(2.0, 1021.9), std::pow(2.0, 1021.9) * 0x1p-50);
    EXPECT_EQ(f(x, 1022, y, 2), StatusOk);
    // 2^1022 and 2^-1022 are exact, the latter being the smallest normal double, so equality is
    // required past the 1021.9 case.
    EXPECT_EQ(y[0], 0x1p1022);
    EXPECT_EQ(y[1], 0x1p-1022);
    EXPECT_EQ(f(x, 1023.5, y, 2), StatusOk);
    // 0.5^1023.5 is 2^-1023 * sqrt(1/2), a subnormal. Representable values there are 2^-1074
    // apart, so an error of one step is allowed.
    EXPECT_NEAR(y[1], std::ldexp(M_SQRT1_2, -1023), 0x1p-1074);
  }
  std::vector<double> x = ovktest::logUniform<double>(100, 1e-30, 1e30, true, 12);
  // The zeros at 5 and 37 make negative exponents meet a pole both in the early elements and, for
  // lengths of 40 and 70, further on.
  x[5] = 0;
  x[37] = -0.0;
  for (const PowxClass& k : kPowx) {
    for (double c : {0.3, -2.7, 3.0, -3.0, 2.0, 1.0, 0.0}) {
      std::vector<double> full(100);
      k.f(x.data(), c, full.data(), 100);
      for (int len : {1, 7, 8, 9, 31, 32, 33, 40, 70}) {
        ovktest::Guarded<double> g(len);
        std::memcpy(g.data(), x.data(), 8 * len);
        // Source and destination are the same buffer, so this checks in-place use and independence
        // from the length at once, against the separate-output run over 100 elements.
        k.f(g.data(), c, g.data(), len);
        for (int i = 0; i < len; ++i) ASSERT_EQ(bitsOf(g[i]), bitsOf(full[i])) << c << " " << len << " " << i;
      }
    }
  }
}

}  // namespace
