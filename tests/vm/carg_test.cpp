// Complex argument in all six classes against MPFR atan2 over every
// quadrant and ratio, the breakpoints of the reductions, the special-part
// bounds, zeros, infinities and NaNs, tails in guarded buffers, in place,
// and the checks.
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

template <class C, class T>
struct Kernel {
  const char* name;
  StatusCode (*fn)(const C*, T*, int);
  double ulps;
  int relBits;  // fast classes: relative bound 2^-relBits
};

const Kernel<Complex32f, float> k32[] = {
    {"A21", ovksArg_32fc_A21, 4, 0}, {"A24", ovksArg_32fc_A24, 1, 0}, {"A11", ovksArg_32fc_A11, 0, 11}};
const Kernel<Complex64f, double> k64[] = {
    {"A50", ovksArg_64fc_A50, 4, 0}, {"A53", ovksArg_64fc_A53, 1, 0}, {"A26", ovksArg_64fc_A26, 0, 26}};

// Relative error of got against a 200-bit arctangent. Float and double inputs convert exactly at
// that precision, so the measured error belongs to the kernel and not to the reference.
template <class T>
double relError(T y, T x, T got) {
  mpfr_t a, b, r;
  // The variadic MPFR calls read arguments until a null mpfr_ptr, so the typed null must stay last
  // in the list.
  mpfr_inits2(200, a, b, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, y, MPFR_RNDN);
  mpfr_set_d(b, x, MPFR_RNDN);
  mpfr_atan2(r, a, b, MPFR_RNDN);
  // The input y is no longer needed, so its variable is reused for the difference got - r.
  mpfr_set_d(a, got, MPFR_RNDN);
  mpfr_sub(a, a, r, MPFR_RNDN);
  // With a zero reference the division is skipped and the absolute error is returned instead.
  if (!mpfr_zero_p(r)) mpfr_div(a, a, r, MPFR_RNDN);
  const double e = std::fabs(mpfr_get_d(a, MPFR_RNDN));
  mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
  return e;
}

// spread limits how far the two exponents may differ, and with it the range of ratios im / re. The
// callers choose emin and emax so that the fast classes are tested only on bounded parts.
template <class C, class T, std::size_t K>
void checkAccuracy(const Kernel<C, T> (&ks)[K], int emin, int emax, int spread) {
  std::mt19937_64 g(9);
  std::uniform_real_distribution<double> mant(1.0, 2.0);
  std::uniform_int_distribution<int> ex(emin, emax), gap(-spread, spread);
  for (const auto& k : ks) {
    for (int n : {1, 7, 8, 17, 33, 2000}) {
      std::vector<C> z(n);
      for (int i = 0; i < n; ++i) {
        const int e = ex(g);
        int e2 = e + gap(g);
        // The gap can push the second exponent out of range, so it is clamped: with emin -125, e =
        // -120 and a gap of -40 give -160, which becomes -125.
        if (e2 < emin) e2 = emin;
        if (e2 > emax) e2 = emax;
        z[i].re = static_cast<T>(std::ldexp(mant(g), e)) * ((g() & 1) ? 1 : -1);
        z[i].im = static_cast<T>(std::ldexp(mant(g), e2)) * ((g() & 1) ? 1 : -1);
        // Ratios at and beside the reduction breakpoints and the diagonal.
        if (i % 5 == 2) {
          static const double cuts[] = {0.375, 0.4375, 0.6875, 0.72, 1.0, 1.1875, 1.75, 2.4375, 2.6875};
          // The imaginary part is replaced by re times the cut and so shares the sign of re, which
          // puts these points in the first and third quadrants. For re = 2 and cut 0.4375 it is
          // 0.875, or in about half the cases the next value toward zero, just below the
          // breakpoint.
          z[i].im = static_cast<T>(z[i].re * cuts[g() % 9]);
          if (g() & 1) z[i].im = std::nextafter(z[i].im, T(0));
        }
      }
      ovktest::Guarded<C> gs(n);
      ovktest::Guarded<T> gd(n);
      gs.assign(z);
      ASSERT_EQ(k.fn(gs.data(), gd.data(), n), StatusOk);
      EXPECT_TRUE(gd.canariesIntact());
      for (int i = 0; i < n; ++i) {
        if (k.relBits) {
          // The fast classes are held to 1 / 2048 or 1 / 2^26 of the true angle, so small angles
          // need small absolute errors as well.
          ASSERT_LE(relError(z[i].im, z[i].re, gd[i]), std::ldexp(1.0, -k.relBits))
              << k.name << " " << z[i].re << "," << z[i].im << " got " << gd[i];
        } else {
          ASSERT_LE(ovktest::ulpErrorBinary(mpfr_atan2, z[i].im, z[i].re, gd[i]), k.ulps)
              << k.name << " " << z[i].re << "," << z[i].im << " got " << gd[i];
        }
      }
    }
  }
}

TEST(VmComplexArg, Accuracy32fc) {
  checkAccuracy(k32, -30, 30, 4);
  // A spread of 40 lets the ratio run from about 2^-41 to 2^41 while both exponents stay within
  // the given limits.
  checkAccuracy(k32, -125, 122, 40);
}
TEST(VmComplexArg, Accuracy64fc) {
  checkAccuracy(k64, -30, 30, 4);
  checkAccuracy(k64, -1019, 992, 80);
}
TEST(VmComplexArg, ScalarPathOverWholeRange) {
  // Accurate classes only: parts beyond the vector bounds, subnormal ones
  // included, through the scalar arctangent.
  const Kernel<Complex32f, float> a32[] = {k32[0], k32[1]};
  const Kernel<Complex64f, double> a64[] = {k64[0], k64[1]};
  // A spread of 300 exceeds the 276 steps between the exponent limits, so the parts can lie at
  // opposite ends. An imaginary part near 2^-149 over a positive real part near 2^127 gives an
  // angle too small for float.
  checkAccuracy(a32, -149, 127, 300);
  checkAccuracy(a64, -1074, 1023, 2100);
}

template <class C, class T, std::size_t K>
void checkSpecial(const Kernel<C, T> (&ks)[K], T pi, T halfPi) {
  const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN();
  struct Case {
    C z;
    T want;
  };
  // Each z is {re, im}, so y of atan2 comes second. The signed zeros matter: {-0, 0} lies on the
  // upper side of the negative axis and gives pi, {-0, -0} on the lower side and gives -pi.
  const Case cases[] = {
      {{0, 0}, 0},          {{0, -T(0)}, -T(0)},   {{-T(0), 0}, pi},       {{-T(0), -T(0)}, -pi},
      {{5, 0}, 0},          {{-5, -T(0)}, -pi},    {{0, 3}, halfPi},       {{-T(0), -3}, -halfPi},
      {{0, inf}, halfPi},   {{inf, inf}, T(0.7853981633974483)},           {{-inf, -inf}, -T(2.356194490192345)},
      {{inf, -2}, -T(0)},   {{-inf, 2}, pi},       {{1, inf}, halfPi},     {{nan, 1}, nan},
      {{1, nan}, nan},
  };
  for (const auto& k : ks) {
    for (const Case& c : cases) {
      T r;
      ASSERT_EQ(k.fn(&c.z, &r, 1), StatusOk);
      // NaN results may carry any payload, so only their kind is tested. The other results are
      // compared by bits, which tells -0 from 0 and needs pi and halfPi to be the exact values of
      // type T.
      if (std::isnan(c.want)) {
        EXPECT_TRUE(std::isnan(r)) << k.name;
      } else {
        EXPECT_EQ(bitsOf(r), bitsOf(c.want)) << k.name << " " << c.z.re << "," << c.z.im << " got " << r;
      }
    }
    // In place: the results overlay the first half of the source.
    std::vector<C> z(40);
    // Element i is (i - 20, 3 - i), which crosses the negative real axis at i = 3 and the negative
    // imaginary axis at i = 20.
    for (int i = 0; i < 40; ++i) z[i] = {T(i - 20), T(3 - i)};
    std::vector<T> sep(40);
    // The separate run must come first because the in-place run overwrites z. Result i lands in
    // the bytes of element i / 2, so a kernel has to load a block before storing over it.
    ASSERT_EQ(k.fn(z.data(), sep.data(), 40), StatusOk);
    ASSERT_EQ(k.fn(z.data(), reinterpret_cast<T*>(z.data()), 40), StatusOk);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(bitsOf(reinterpret_cast<T*>(z.data())[i]), bitsOf(sep[i])) << k.name;
  }
}

TEST(VmComplexArg, SpecialValues) {
  checkSpecial(k32, 3.14159265f, 1.57079633f);
  checkSpecial(k64, 3.141592653589793, 1.5707963267948966);
}

// dst is filled and recorded before the failing calls; the rows with a null source and a valid dst
// would expose a write made before the pointer check.
TEST(VmComplexArg, ChecksFirstNothingWritten) {
  ovktest::Guarded<double> dst(4);
  dst.fill(7.0);
  dst.snapshot();
  const Complex64f s[4] = {};
  EXPECT_EQ(ovksArg_64fc_A53(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksArg_64fc_A26(s, dst.data(), -1), StatusBadSize);
  EXPECT_EQ(ovksArg_64fc_A50(nullptr, dst.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksArg_64fc_A53(s, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksArg_32fc_A11(nullptr, nullptr, 1), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
