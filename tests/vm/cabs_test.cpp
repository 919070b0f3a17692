// Complex magnitude in all six classes against MPFR hypot over magnitudes
// across the whole range (each class's vector range, its edges, subnormal,
// overflowing), the fixed special values, tails in guarded buffers and the
// checks.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;

// One row per accuracy class. A nonzero relBits switches the checks from ulps to the relative
// bound, so a row fills in one of the two and leaves the other 0.
template <class C, class T>
struct Kernel {
  const char* name;
  StatusCode (*fn)(const C*, T*, int);
  double ulps;     // bound in ulps, or
  double relBits;  // a relative bound 2^-relBits when nonzero
};

const Kernel<Complex32f, float> k32[] = {
    {"A21", ovksAbs_32fc_A21, 4, 0}, {"A24", ovksAbs_32fc_A24, 1, 0}, {"A11", ovksAbs_32fc_A11, 0, 11}};
const Kernel<Complex64f, double> k64[] = {
    {"A50", ovksAbs_64fc_A50, 4, 0}, {"A53", ovksAbs_64fc_A53, 1, 0}, {"A26", ovksAbs_64fc_A26, 0, 26}};

// The generator is seeded once and runs on across kernels and lengths, so each kernel gets
// different inputs, but a failure repeats on the next run. Adding a length or a draw shifts all
// inputs after it.
template <class C, class T, std::size_t K>
void checkAccuracy(const Kernel<C, T> (&ks)[K], int emin, int emax) {
  std::mt19937_64 g(5);
  std::uniform_real_distribution<double> mant(1.0, 2.0);
  for (const auto& k : ks) {
    for (int n : {1, 7, 16, 17, 33, 1000}) {
      std::vector<C> x(n);
      for (int i = 0; i < n; ++i) {
        std::uniform_int_distribution<int> e(emin, emax);
        const int e1 = e(g);
        // Every third element keeps the imaginary exponent 0 to 39 below the real one, where both
        // parts can affect the result; the others draw it independently. It may fall below emin,
        // in which case the part can round to zero.
        const int e2 = (i % 3 == 0) ? e1 - static_cast<int>(g() % 40) : e(g);  // near and far apart
        x[i].re = static_cast<T>(std::ldexp(mant(g), e1)) * ((g() & 1) ? 1 : -1);
        x[i].im = static_cast<T>(std::ldexp(mant(g), e2)) * ((g() & 1) ? 1 : -1);
        // These two patterns feed the exact checks further down: a zero imaginary part must give
        // |re|, and 3, 4 must give 5. Length 7 is the shortest here that reaches both, at indices
        // 4 and 6.
        if (i % 10 == 4) x[i].im = 0;
        if (i % 10 == 6) x[i] = {T(3), T(4)};
      }
      ovktest::Guarded<C> gs(n);
      ovktest::Guarded<T> gd(n);
      gs.assign(x);
      ASSERT_EQ(k.fn(gs.data(), gd.data(), n), StatusOk);
      EXPECT_TRUE(gd.canariesIntact());
      for (int i = 0; i < n; ++i) {
        const double err = k.relBits ? 0 : ovktest::ulpErrorBinary(mpfr_hypot, x[i].re, x[i].im, gd[i]);
        if (k.relBits) {
          // Double hypot is accurate enough as a reference for bounds of 2^-11 and 2^-26, so MPFR
          // is used only for the classes bounded in ulps.
          const double want = std::hypot(static_cast<double>(x[i].re), static_cast<double>(x[i].im));
          if (std::isinf(want) || want < std::numeric_limits<T>::min()) continue;
          // The bound scales with the expected value: for a magnitude of 5 and 11 bits it is 5 /
          // 2048, about 0.0024.
          ASSERT_LE(std::fabs(gd[i] - want), std::ldexp(want, -static_cast<int>(k.relBits)))
              << k.name << " " << x[i].re << "," << x[i].im;
        } else {
          ASSERT_LE(err, k.ulps) << k.name << " " << x[i].re << "," << x[i].im << " got " << gd[i];
        }
        if (x[i].re == T(3) && x[i].im == T(4) && !k.relBits) {
          ASSERT_EQ(gd[i], T(5));
        }
        if (x[i].im == 0 && !k.relBits) {
          ASSERT_EQ(gd[i], std::fabs(x[i].re));
        }
      }
    }
  }
}

TEST(VmComplexAbs, Accuracy32fc) {
  checkAccuracy(k32, -20, 20);
  // -149 and 127 are the exponents of the smallest subnormal and of the largest finite float, so
  // both underflow and overflow come into play.
  checkAccuracy(k32, -149, 127);
}
TEST(VmComplexAbs, Accuracy64fc) {
  checkAccuracy(k64, -30, 30);
  // The same two ends for double: -1074 and 1023.
  checkAccuracy(k64, -1074, 1023);
}

template <class C, class T, std::size_t K>
void checkSpecial(const Kernel<C, T> (&ks)[K]) {
  const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN();
  // The results are checked by index, so the order here must match the r[0] to r[8] lines below.
  // Entry 7 has two finite parts whose magnitude, about 1.41 times the maximum, overflows.
  const std::vector<C> x = {{0, 0}, {-T(0), -T(0)}, {inf, nan}, {nan, inf}, {nan, 1}, {nan, nan}, {-inf, 0},
                            {std::numeric_limits<T>::max(), std::numeric_limits<T>::max()},
                            {std::numeric_limits<T>::denorm_min(), 0}};
  for (const auto& k : ks) {
    std::vector<T> r(x.size());
    // The overflowing entry becomes infinity without changing the status, which stays StatusOk.
    ASSERT_EQ(k.fn(x.data(), r.data(), static_cast<int>(x.size())), StatusOk);
    // Comparing bits rather than values rejects a negative zero.
    EXPECT_EQ(bitsOf(r[0]), bitsOf(T(0))) << k.name;
    EXPECT_EQ(bitsOf(r[1]), bitsOf(T(0))) << k.name;
    EXPECT_EQ(r[2], inf) << k.name;
    EXPECT_EQ(r[3], inf) << k.name;
    EXPECT_TRUE(std::isnan(r[4]) && std::isnan(r[5])) << k.name;
    EXPECT_EQ(r[6], inf) << k.name;
    EXPECT_EQ(r[7], inf) << k.name;
    EXPECT_EQ(r[8], std::numeric_limits<T>::denorm_min()) << k.name;
  }
}

TEST(VmComplexAbs, SpecialValues) {
  checkSpecial(k32);
  checkSpecial(k64);
  // A subnormal magnitude through the small-exponent scaling.
  const Complex64f z{1e-310, 1e-310};
  double r;
  ASSERT_EQ(ovksAbs_64fc_A53(&z, &r, 1), StatusOk);
  // The magnitude is about 1.41e-310, below the smallest normal double of about 2.2e-308.
  EXPECT_LE(ovktest::ulpErrorBinary(mpfr_hypot, z.re, z.im, r), 1.0);
}

// The snapshot must follow the fill and precede the failing calls, since unchanged() at the end
// covers all calls that were handed dst.
TEST(VmComplexAbs, ChecksFirstNothingWritten) {
  ovktest::Guarded<float> dst(4);
  dst.fill(7.0f);
  dst.snapshot();
  const Complex32f s[4] = {};
  EXPECT_EQ(ovksAbs_32fc_A24(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksAbs_32fc_A11(s, dst.data(), -2), StatusBadSize);
  EXPECT_EQ(ovksAbs_32fc_A21(nullptr, dst.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksAbs_32fc_A24(s, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksAbs_64fc_A26(nullptr, nullptr, 1), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
