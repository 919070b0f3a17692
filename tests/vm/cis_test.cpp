// CIS exports (cos x + i sin x of real vectors) against MPFR in each class,
// the values at the reduction borders, the special values, equality with
// the real SinCos of the same class, lengths, odd addresses, the caller's
// floating-point state and the argument checks.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using Cis64 = StatusCode (*)(const double*, Complex64f*, int);
using SinCos64 = StatusCode (*)(const double*, double*, double*, int);

// One row of the class table: the CIS function under test next to the real SinCos it has to match
// bit for bit. The absolute flag selects how AgainstMpfr measures the error, and so the unit in
// which bound is read.
struct Class64 {
  const char* name;
  Cis64 cis;
  SinCos64 sincos;
  double bound;  // ulps, or absolute below 2^23 for the fast class
  bool absolute;
};
// The order matters: the cls column in BordersSpecialValuesAndSinCos indexes this table, 0 for A53
// and 2 for A26. Inserting or reordering rows here would compare a class with another one's
// expected values.
const Class64 kClasses64[] = {{"A53", ovksCIS_64fc_A53, ovksSinCos_64f_A53, 1.0, false},
                              {"A50", ovksCIS_64fc_A50, ovksSinCos_64f_A50, 4.0, false},
                              {"A26", ovksCIS_64fc_A26, ovksSinCos_64f_A26, 7e-9, true}};

// Error of a part in its own ulps or, where the part cancels, in ulps of
// |cis x| = 1.
double partError(mpfr_srcptr exact, double got) {
  const double own = ovktest::ulpError(exact, got);
  if (!std::isfinite(got)) return own;
  // The second measure counts in 2^-52, the spacing of doubles just above 1. An error of 2^-53 is
  // therefore 0.5 even where the part is close to zero and the same error spans many of its own
  // ulps. The exact value is rounded to double first, so a correctly rounded result scores 0.
  return std::min(own, std::fabs(mpfr_get_d(exact, MPFR_RNDN) - got) / 0x1p-52);
}

TEST(VmCis64, AgainstMpfr) {
  // Neighbouring spans meet at 2^23, 2^24 and 2^25, so a path change at one of these points falls
  // between two spans and a failure shows its side. The last span starts at the smallest subnormal
  // double.
  const double spans[][2] = {{0x1p-30, 1.0},    {1.0, 0x1p10},         {0x1p22, 0x1p23}, {0x1p23, 0x1p24},
                             {0x1p24, 0x1p25},  {0x1p25, 0x1p60},      {0x1p60, 0x1p1023}, {0x1p-1074, 0x1p-1000}};
  mpfr_t x, s, c;
  // The function is variadic and stops at a null mpfr_ptr, so the cast null has to stay last, here
  // and in mpfr_clears.
  mpfr_inits2(ovktest::kRefPrecision, x, s, c, static_cast<mpfr_ptr>(nullptr));
  // One generator runs through all classes and spans: the fixed seed keeps runs repeatable, but
  // each class sees different points, and a new span shifts the draws of those after it.
  std::mt19937_64 rng(107);
  for (const Class64& k : kClasses64) {
    double worst = 0;
    for (const auto& sp : spans) {
      std::uniform_real_distribution<double> u(std::log2(sp[0]), std::log2(sp[1]));
      std::vector<double> v(3000);
      // The exponent is uniform, not the value, so every binade of a wide span gets about the same
      // share of points. Odd indices are negative.
      for (std::size_t i = 0; i < v.size(); ++i) v[i] = std::exp2(u(rng)) * (i & 1 ? -1 : 1);
      v[0] = sp[0];
      // With v[0] this pins both ends of the span. The border 2^23, for example, is hit exactly as
      // v[0] of the span above it and from one double below as v[1] of the span under it.
      v[1] = std::nextafter(sp[1], 0.0);
      std::vector<Complex64f> r(v.size());
      ASSERT_EQ(k.cis(v.data(), r.data(), static_cast<int>(v.size())), StatusOk);
      double spanWorst = 0;
      for (std::size_t i = 0; i < v.size(); ++i) {
        mpfr_set_d(x, v[i], MPFR_RNDN);
        // MPFR writes the sine first and the cosine second, while the complex result holds the
        // cosine in re and the sine in im.
        mpfr_sin_cos(s, c, x, MPFR_RNDN);
        double e = std::max(partError(c, r[i].re), partError(s, r[i].im));
        if (k.absolute) {
          // Beyond 2^23 the exact scalar path: half an ulp, checked as 1 ulp
          // scaled to the absolute bound's units.
          const double ea = std::max(std::fabs(mpfr_get_d(c, MPFR_RNDN) - r[i].re),
                                     std::fabs(mpfr_get_d(s, MPFR_RNDN) - r[i].im));
          // For large arguments the ulp error becomes a pass or fail value: up to 0.5001 gives 0,
          // more gives 1.0, which is far over the bound of 7e-9. The comparison is strict, so 2^23
          // itself is still judged by the absolute error.
          e = std::fabs(v[i]) > 0x1p23 ? (e <= 0.5001 ? 0.0 : 1.0) : ea;
        }
        spanWorst = std::max(spanWorst, e);
      }
      EXPECT_LE(spanWorst, k.bound) << k.name << " [" << sp[0] << ", " << sp[1] << "]";
      worst = std::max(worst, spanWorst);
    }
    std::printf("CIS_64fc %s max error %.3g %s\n", k.name, worst, k.absolute ? "absolute" : "ulp");
  }
  mpfr_clears(x, s, c, static_cast<mpfr_ptr>(nullptr));
}

TEST(VmCis64, BordersSpecialValuesAndSinCos) {
  struct {
    // A row with -1 runs for all three table entries, since the loop skips a row only when cls is
    // non-negative and differs from k. A50 is reached through those rows alone.
    int cls;  // -1 both classes, else the index into kClasses64
    double x, c, s;
  } rows[] = {{0, 1.0, 0.5403023058681398, 0.8414709848078965},
              {2, 1.0, 0.5403023086701383, 0.8414709796697977},
              {2, 8388608.0, -0.9017546731800687, 0.4322482052088729},
              {-1, 1073741824.0, 0.7867071229411882, -0.6173264150460421},
              {2, 1073741823.0, -0.09440259384870735, -0.9955341030193974},
              {0, 16777216.0, 0.6263229832915329, -0.7795636732177778},
              {0, 16777218.0, 0.4482129139501618, 0.8939268335654238},
              {-1, 8388609.0, -0.8509444499937001, -0.5252556929962008},
              {-1, 1.0e300, -0.5753861119575491, -0.8178819121159085},
              {-1, -1.0e300, -0.5753861119575491, 0.8178819121159085}};
  for (const auto& r : rows) {
    for (int k = 0; k < 3; ++k) {
      if (r.cls >= 0 && r.cls != k) continue;
      Complex64f out;
      kClasses64[k].cis(&r.x, &out, 1);
      // The comparison is exact, so these rows pin the result of each class and not just its
      // accuracy. At x = 1 the A26 cosine is 0.54030230867 against 0.54030230587 for A53, a
      // difference of 2.8e-9 that its bound of 7e-9 allows.
      EXPECT_EQ(out.re, r.c) << kClasses64[k].name << " " << r.x;
      EXPECT_EQ(out.im, r.s) << kClasses64[k].name << " " << r.x;
    }
  }
  const double inf = std::numeric_limits<double>::infinity();
  // Both NaNs carry the payload 0x123. The signaling one has the top mantissa bit clear, and
  // quieting sets that bit and keeps the payload, which gives the 0x7FF8000000000123 expected
  // below.
  const double qnan = fromBits<double>(0x7FF8000000000123ull), snan = fromBits<double>(0x7FF0000000000123ull);
  for (const Class64& k : kClasses64) {
    const double z[] = {0.0, -0.0, inf, -inf, qnan, snan};
    Complex64f out[6];
    EXPECT_EQ(k.cis(z, out, 6), StatusOk);
    EXPECT_EQ(out[0].re, 1.0);
    // Zeros are compared by bits because +0 and -0 are equal as doubles, and the sine has to keep
    // the sign of its argument.
    EXPECT_EQ(bitsOf(out[0].im), 0u);
    EXPECT_EQ(out[1].re, 1.0);
    EXPECT_EQ(bitsOf(out[1].im), 0x8000000000000000ull);
    for (int i : {2, 3}) {
      // An infinite argument gives the default NaN of x86, with the sign bit set, for either sign
      // of infinity.
      EXPECT_EQ(bitsOf(out[i].re), 0xFFF8000000000000ull) << k.name;
      EXPECT_EQ(bitsOf(out[i].im), 0xFFF8000000000000ull) << k.name;
    }
    EXPECT_EQ(bitsOf(out[4].re), bitsOf(qnan));
    EXPECT_EQ(bitsOf(out[5].im), 0x7FF8000000000123ull) << "quieted";
    // Bit for bit the real SinCos of the class, specials and large lanes
    // among ordinary ones included.
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> u(-40, 40);
    std::vector<double> v(203);
    for (double& e : v) e = u(rng);
    v[3] = inf;
    v[17] = 1e300;
    v[40] = qnan;
    v[41] = 16777218.0;
    v[100] = 8388609.0;
    std::vector<Complex64f> r(v.size());
    std::vector<double> s(v.size()), c(v.size());
    k.cis(v.data(), r.data(), static_cast<int>(v.size()));
    k.sincos(v.data(), s.data(), c.data(), static_cast<int>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
      ASSERT_EQ(bitsOf(r[i].re), bitsOf(c[i])) << k.name << " " << i;
      ASSERT_EQ(bitsOf(r[i].im), bitsOf(s[i])) << k.name << " " << i;
    }
    // Lengths and odd addresses: the same bits as the long call.
    for (int len : {1, 7, 9, 15, 16, 17, 31, 32, 33}) {
      for (std::size_t shift : {0, 3}) {
        ovktest::GuardedBytes src(len * sizeof(double) + shift), dst(len * sizeof(Complex64f) + shift);
        // The copy starts at v[1], so elements sit in other lanes than in the long call and must
        // still give the same bits. Length 3 and up would include the infinity from v[3]; length
        // 17 is the first here to include 1e300, as its last element.
        std::memcpy(src.data() + shift, v.data() + 1, len * sizeof(double));
        k.cis(reinterpret_cast<const double*>(src.data() + shift), reinterpret_cast<Complex64f*>(dst.data() + shift), len);
        EXPECT_TRUE(dst.canariesIntact());
        ASSERT_EQ(std::memcmp(dst.data() + shift, r.data() + 1, len * sizeof(Complex64f)), 0) << len;
      }
    }
    {
      ovktest::FpEnvGuard env;
      // The default masks plus rounding toward zero (0x6000), flush-to-zero and denormals-are-zero
      // (0x8040).
      ovktest::setMxcsr(0x1F80u | 0x6000u | 0x8040u);
      std::vector<Complex64f> again(v.size());
      k.cis(v.data(), again.data(), static_cast<int>(v.size()));
      // The low six bits of MXCSR are the sticky exception flags and are zero in the expected
      // value, so the call may not leave one raised even though v holds an infinity and a NaN.
      EXPECT_EQ(ovktest::getMxcsr() & 0xFFFFu, 0x1F80u | 0x6000u | 0x8040u);
      ovktest::setMxcsr(0x1F80u);
      // The caller's rounding and flushing modes must not reach the results. memcmp also handles
      // the NaN lanes, which would never compare equal as numbers.
      ASSERT_EQ(std::memcmp(again.data(), r.data(), r.size() * sizeof(Complex64f)), 0);
    }
    ovktest::Guarded<double> s4(4);
    ovktest::Guarded<Complex64f> d4(4);
    s4.fill(0.5);
    d4.fill(Complex64f{7, 7});
    d4.snapshot();
    // Null pointers with length 0 report the size, so the length is checked before the pointers.
    EXPECT_EQ(k.cis(nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(k.cis(s4.data(), d4.data(), -2), StatusBadSize);
    EXPECT_EQ(k.cis(nullptr, d4.data(), 1), StatusNullPointer);
    EXPECT_EQ(k.cis(s4.data(), nullptr, 1), StatusNullPointer);
    // None of the rejected calls may have written to the destination, which still holds the
    // snapshot taken after the fill.
    EXPECT_TRUE(d4.unchanged());
  }
}

// ---- single precision ------------------------------------------------------------

using Cis32 = StatusCode (*)(const float*, Complex32f*, int);

TEST(VmCis32, AgainstMpfrAndValues) {
  const struct {
    const char* name;
    Cis32 f;
    double bound;
  } classes[] = {{"A24", ovksCIS_32fc_A24, 1.0}, {"A21", ovksCIS_32fc_A21, 2.0}};
  // The border here is 2^19 = 524288, with a span ending and another starting on it. The last span
  // runs from the smallest float subnormal into the small normal numbers.
  const double spans[][2] = {{0x1p-30, 1.0}, {1.0, 0x1p10}, {0x1p18, 0x1p19}, {0x1p19, 0x1p20},
                             {0x1p20, 0x1p60}, {0x1p60, 0x1p127}, {0x1p-149, 0x1p-120}};
  mpfr_t x, s, c;
  mpfr_inits2(ovktest::kRefPrecision, x, s, c, static_cast<mpfr_ptr>(nullptr));
  std::mt19937_64 rng(106);
  for (const auto& k : classes) {
    double worst = 0;
    for (const auto& sp : spans) {
      std::uniform_real_distribution<double> u(std::log2(sp[0]), std::log2(sp[1]));
      std::vector<float> v(4000);
      for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(std::exp2(u(rng))) * (i & 1 ? -1 : 1);
      v[0] = std::numeric_limits<float>::max();
      // The largest float below the border, 524287.96875, since floats in that binade are 2^-5
      // apart. Like the largest finite float in v[0], it goes into every span.
      v[1] = std::nextafter(524288.0f, 0.0f);
      std::vector<Complex32f> r(v.size());
      ASSERT_EQ(k.f(v.data(), r.data(), static_cast<int>(v.size())), StatusOk);
      double spanWorst = 0;
      for (std::size_t i = 0; i < v.size(); ++i) {
        mpfr_set_flt(x, v[i], MPFR_RNDN);
        mpfr_sin_cos(s, c, x, MPFR_RNDN);
        for (int p = 0; p < 2; ++p) {
          const float g = p ? r[i].im : r[i].re;
          mpfr_srcptr e = p ? s : c;
          const double own = ovktest::ulpError(e, g);
          // The same measure as partError above, with the float spacing 2^-23 in place of 2^-52.
          spanWorst = std::max(spanWorst, std::min(own, std::fabs(mpfr_get_d(e, MPFR_RNDN) - g) / 0x1p-23));
        }
      }
      EXPECT_LE(spanWorst, k.bound) << k.name << " [" << sp[0] << ", " << sp[1] << "]";
      worst = std::max(worst, spanWorst);
    }
    std::printf("CIS_32fc %s max error %.3f ulp\n", k.name, worst);
  }
  mpfr_clears(x, s, c, static_cast<mpfr_ptr>(nullptr));
  struct {
    // The first argument is the float nearest pi/2, which lies slightly above it, so the cosine is
    // about -4.4e-8 and not zero. The next two stand on either side of the 2^19 border.
    float x, c, s;
  } rows[] = {{fromBits<float>(0x3FC90FDBu), -4.37113883e-08f, 1.0f},
              {524287.96875f, 0.990607917f, 0.136733323f},
              {524288.0f, 0.985852003f, 0.167618021f},
              {1.0f, 0.540302277f, 0.841470957f},
              {-1.0f, 0.540302277f, -0.841470957f},
              {std::numeric_limits<float>::max(), 0.853021026f, -0.521876514f}};
  for (const auto& r : rows) {
    Complex32f out;
    ovksCIS_32fc_A24(&r.x, &out, 1);
    EXPECT_EQ(out.re, r.c) << r.x;
    EXPECT_EQ(out.im, r.s) << r.x;
  }
}

TEST(VmCis32, SpecialsClassesLengthsAndChecks) {
  const float inf = std::numeric_limits<float>::infinity();
  const float qnan = fromBits<float>(0x7FC00123u), snan = fromBits<float>(0x7F800123u);
  std::mt19937_64 rng(6);
  std::uniform_real_distribution<float> u(-3e5f, 3e5f);
  std::vector<float> v(203);
  for (float& e : v) e = u(rng);
  v[2] = 1e30f;
  v[9] = qnan;
  for (Cis32 f : {ovksCIS_32fc_A24, ovksCIS_32fc_A21, ovksCIS_32fc_A11}) {
    const float z[] = {0.0f, -0.0f, inf, -inf, qnan, snan};
    Complex32f out[6];
    EXPECT_EQ(f(z, out, 6), StatusOk);
    EXPECT_EQ(out[0].re, 1.0f);
    EXPECT_EQ(bitsOf(out[0].im), 0u);
    EXPECT_EQ(out[1].re, 1.0f);
    EXPECT_EQ(bitsOf(out[1].im), 0x80000000u);
    for (int i : {2, 3}) EXPECT_TRUE(bitsOf(out[i].re) == 0xFFC00000u && bitsOf(out[i].im) == 0xFFC00000u);
    EXPECT_TRUE(bitsOf(out[4].re) == bitsOf(qnan) && bitsOf(out[4].im) == bitsOf(qnan));
    EXPECT_TRUE(bitsOf(out[5].re) == 0x7FC00123u && bitsOf(out[5].im) == 0x7FC00123u);
    std::vector<Complex32f> all(v.size());
    f(v.data(), all.data(), static_cast<int>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
      Complex32f one;
      f(&v[i], &one, 1);
      // A call with one element must give the bits the long call gave for it, so a neighbour such
      // as the NaN in v[9] cannot influence other lanes.
      ASSERT_EQ(std::memcmp(&one, &all[i], sizeof(one)), 0) << i;
    }
    for (int len : {1, 7, 9, 15, 16, 17, 31, 32, 33}) {
      // One extra byte puts both buffers at an address shifted by one. With the copy starting at
      // v[1], length 9 ends exactly on the NaN of v[9].
      ovktest::GuardedBytes src(len * sizeof(float) + 1), dst(len * sizeof(Complex32f) + 1);
      std::memcpy(src.data() + 1, v.data() + 1, len * sizeof(float));
      f(reinterpret_cast<const float*>(src.data() + 1), reinterpret_cast<Complex32f*>(dst.data() + 1), len);
      EXPECT_TRUE(dst.canariesIntact());
      ASSERT_EQ(std::memcmp(dst.data() + 1, all.data() + 1, len * sizeof(Complex32f)), 0) << len;
    }
    ovktest::Guarded<float> s4(4);
    ovktest::Guarded<Complex32f> d4(4);
    s4.fill(0.5f);
    d4.fill(Complex32f{7, 7});
    d4.snapshot();
    EXPECT_EQ(f(nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(f(nullptr, d4.data(), 1), StatusNullPointer);
    EXPECT_EQ(f(s4.data(), nullptr, 1), StatusNullPointer);
    EXPECT_TRUE(d4.unchanged());
  }
  std::vector<Complex32f> la(v.size()), fast(v.size());
  ovksCIS_32fc_A21(v.data(), la.data(), static_cast<int>(v.size()));
  ovksCIS_32fc_A11(v.data(), fast.data(), static_cast<int>(v.size()));
  // A11 is not measured against MPFR in this group; instead it has to return the same bits as A21
  // on these values, the large argument and the NaN included.
  EXPECT_EQ(std::memcmp(la.data(), fast.data(), la.size() * sizeof(Complex32f)), 0);
}

}  // namespace
