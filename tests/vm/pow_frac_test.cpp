// x^(3/2) and x^(2/3) exports of both precisions against MPFR, with their
// special elements, statuses, the checks and tails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/vm_accuracy.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;

// The exponent 1.5 is exact in binary, so the only rounding is the one in mpfr_pow, whose ternary
// value is returned. A negative finite x gives NaN.
int mpfrPow3o2(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
  mpfr_t e;
  mpfr_init2(e, 16);
  mpfr_set_d(e, 1.5, MPFR_RNDN);
  const int t = mpfr_pow(r, x, e, rnd);
  mpfr_clear(e);
  return t;
}

// Cube root then square, since 2/3 has no exact binary form and mpfr_pow would give NaN for a
// negative base. Both steps round at the precision of r, and the ternary value returned is that of
// the square alone.
int mpfrPow2o3(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
  mpfr_cbrt(r, x, rnd);
  return mpfr_sqr(r, r, rnd);
}

template <class T>
struct Case {
  ovktest::VmUnary<T> f;
  double maxUlp;
};
// The fast classes: about 2^-11 (float) and 2^-26 (double) relative.
const Case<float> k3o2f[] = {{ovksPow3o2_32f_A24, 1}, {ovksPow3o2_32f_A21, 4}, {ovksPow3o2_32f_A11, 8192}};
// Bounds are in ulps of T. One ulp is at least 2^-53 relative in double, so 2^-26 relative is at
// most 2^27 ulp; in float, 2^-11 over 2^-24 gives 8192.
const Case<double> k3o2d[] = {{ovksPow3o2_64f_A53, 1}, {ovksPow3o2_64f_A50, 4}, {ovksPow3o2_64f_A26, 0x1p27}};
const Case<float> k2o3f[] = {{ovksPow2o3_32f_A24, 1}, {ovksPow2o3_32f_A21, 4}, {ovksPow2o3_32f_A11, 8192}};
const Case<double> k2o3d[] = {{ovksPow2o3_64f_A53, 1}, {ovksPow2o3_64f_A50, 4}, {ovksPow2o3_64f_A26, 0x1p27}};

template <class T>
std::vector<T> samples() {
  using L = std::numeric_limits<T>;
  std::vector<T> x = ovktest::logUniform<T>(12000, L::denorm_min(), L::max(), true, 71);
  // -inf is left out because mpfr_pow gives +inf for (-inf)^1.5, while checkThreeHalvesSpecials
  // expects NaN there.
  const T extra[] = {T(0), -T(0), L::infinity(), T(1), T(8), T(27), T(-27), L::min(), L::max(), T(4)};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  // Both sides of the vector range and of the scalar bands.
  const double edges[] = {0x1p-68, 0x1p84, 0x1p-646, 0x1p681, 0x1p-101, 0x1p-83, 0x1p-716, 0x1p-680, 0x1p-100,
                          0x1.8p-83, 0x1.fffffep-84};
  for (double e : edges) {
    const T v = static_cast<T>(e);
    // The list serves both precisions: in float 0x1p-646 becomes 0 and 0x1p681 becomes infinity,
    // so such edges are dropped.
    if (v == 0 || std::isinf(v)) continue;
    x.push_back(v);
    // Each edge goes in with both neighbours, so a limit that is off by one value, or < in place
    // of <=, can show up.
    x.push_back(std::nextafter(v, T(0)));
    x.push_back(std::nextafter(v, L::infinity()));
  }
  if constexpr (sizeof(T) == 8) {
    // This value and the one starting 0x179 have the upper words of 2^681 and 2^-646 with all low
    // 32 bits set. A range test that reads only the upper word can't tell them from those powers
    // of two.
    x.push_back(ovktest::fromBits<T>(0x6A800000FFFFFFFFull));
    x.push_back(ovktest::fromBits<T>(0x6A9965FEA53D6E3Cull));
    x.push_back(ovktest::fromBits<T>(0x17900000FFFFFFFFull));
  } else {
    // The last float whose 3/2 power is finite, as in ThreeHalvesThresholds.
    x.push_back(ovktest::fromBits<T>(0x6A214517u));
  }
  return x;
}

template <class T, std::size_t N>
void checkAll(const Case<T> (&cases)[N], ovktest::MpfrUnary ref) {
  const std::vector<T> x = samples<T>();
  for (const Case<T>& c : cases) {
    T worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, ref, x, &worst), c.maxUlp) << "at " << worst;
    ovktest::expectBadArgsUnary(c.f);
    std::vector<T> t(x.begin(), x.begin() + 80);
    // The special elements of samples() sit at its end, outside these first 80, so a NaN is
    // planted by hand.
    t[20] = std::numeric_limits<T>::quiet_NaN();
    ovktest::expectLengthsConsistent(c.f, t, 70);
  }
}

TEST(VmPowFrac, ThreeHalvesAccuracy) {
  checkAll(k3o2f, mpfrPow3o2);
  checkAll(k3o2d, mpfrPow3o2);
}

TEST(VmPowFrac, TwoThirdsAccuracy) {
  checkAll(k2o3f, mpfrPow2o3);
  checkAll(k2o3d, mpfrPow2o3);
}

template <class T, std::size_t N>
void checkThreeHalvesSpecials(const Case<T> (&cases)[N]) {
  using L = std::numeric_limits<T>;
  for (const Case<T>& c : cases) {
    const T in[] = {-T(0), T(0), L::infinity(), -L::infinity(), T(-4), T(4), L::quiet_NaN()};
    T out[7];
    EXPECT_EQ(c.f(in, out, 7), StatusOutsideDomainMet);
    // Compared as bits because == would also accept -0.
    EXPECT_EQ(bitsOf(out[0]), bitsOf(T(0)));
    EXPECT_EQ(bitsOf(out[1]), bitsOf(T(0)));
    EXPECT_EQ(out[2], L::infinity());
    EXPECT_TRUE(std::isnan(out[3]) && !std::signbit(out[3]));
    EXPECT_TRUE(std::isnan(out[4]));
    // One tolerance for all three classes, set by the loosest: 8 * 2^-11 is about 0.004.
    EXPECT_NEAR(out[5], T(8), T(8) * T(0x1p-11));
    EXPECT_TRUE(std::isnan(out[6]));
    // Only 4 and NaN are passed here, which shows that a NaN input raises no status and that -inf
    // and -4 caused the one above.
    EXPECT_EQ(c.f(in + 5, out, 2), StatusOk);
  }
}

template <class T, std::size_t N>
void checkTwoThirdsSpecials(const Case<T> (&cases)[N]) {
  using L = std::numeric_limits<T>;
  for (const Case<T>& c : cases) {
    const T in[] = {-T(0), L::infinity(), -L::infinity(), T(-27), T(27), L::quiet_NaN()};
    T out[6];
    EXPECT_EQ(c.f(in, out, 6), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), bitsOf(T(0)));
    EXPECT_EQ(out[1], L::infinity());
    EXPECT_EQ(out[2], L::infinity());
    EXPECT_EQ(bitsOf(out[3]), bitsOf(out[4]));  // a negative x gives the result of |x|
    EXPECT_NEAR(out[4], T(9), T(9) * T(0x1p-11));
    EXPECT_TRUE(std::isnan(out[5]));
  }
}

template <class T, std::size_t N>
void checkEvenSymmetry(const Case<T> (&cases)[N]) {
  std::vector<T> x = samples<T>();
  // Folding to |x| first makes every element of n negative, with -0 and -inf among them.
  for (T& v : x) v = std::fabs(v);
  std::vector<T> n(x.size()), y1(x.size()), y2(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) n[i] = -x[i];
  for (const Case<T>& c : cases) {
    const int len = static_cast<int>(x.size());
    EXPECT_EQ(c.f(x.data(), y1.data(), len), StatusOk);
    EXPECT_EQ(c.f(n.data(), y2.data(), len), StatusOk);
    // ASSERT_EQ leaves only this helper at the first mismatch; the calling test goes on to its
    // next table.
    for (std::size_t i = 0; i < x.size(); ++i) ASSERT_EQ(bitsOf(y1[i]), bitsOf(y2[i])) << x[i];
  }
}

// x^(2/3) of -x is that of x, bit for bit, with no status; the smallest
// subnormals give normal results.
TEST(VmPowFrac, TwoThirdsIsEvenAndSubnormalsGiveNormals) {
  checkEvenSymmetry(k2o3f);
  checkEvenSymmetry(k2o3d);
  for (const Case<float>& c : k2o3f) {
    const float in[] = {std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min()};
    float out[2];
    EXPECT_EQ(c.f(in, out, 2), StatusOk);
    EXPECT_TRUE(std::isnormal(out[0]));
    // The input is 2^-149, so the result is 2^(-298/3), about 1.26e-30. The 2^-22 relative
    // tolerance holds for the fast class too, far tighter than its 8192 ulp.
    EXPECT_NEAR(out[0], std::exp2(-298.0 / 3), 1.26e-30 * 0x1p-22);
    EXPECT_EQ(bitsOf(out[0]), bitsOf(out[1]));
  }
  for (const Case<double>& c : k2o3d) {
    const double in = std::numeric_limits<double>::denorm_min();
    double out;
    EXPECT_EQ(c.f(&in, &out, 1), StatusOk);
    EXPECT_TRUE(std::isnormal(out));
    // The cube root of 2^-1074 is 2^-358, so the expected value is 2^-716, about 2.9e-216, and
    // 1e-230 allows roughly 3e-15 relative.
    EXPECT_NEAR(out, std::cbrt(0x1p-1074) * std::cbrt(0x1p-1074), 1e-230);
  }
}

// The overflow thresholds of x^(3/2): the last finite input and the first
// that gives +inf, without status; inputs below the bottom band give +0.
TEST(VmPowFrac, ThreeHalvesThresholds) {
  for (const Case<float>& c : k3o2f) {
    // The first two inputs are adjacent floats near 2^(128 * 2/3), about 2^85.3. 0x1p-102f has the
    // power 2^-153, under half the smallest subnormal 2^-149, so it rounds to 0.
    const float in[] = {ovktest::fromBits<float>(0x6A214517u), ovktest::fromBits<float>(0x6A214518u),
                        std::numeric_limits<float>::max(), 0x1p-102f, std::numeric_limits<float>::denorm_min(),
                        std::nextafter(0x1p-83f, 0.0f)};
    float out[6];
    EXPECT_EQ(c.f(in, out, 6), StatusOk);
    EXPECT_TRUE(std::isfinite(out[0]));
    EXPECT_GT(out[0], 3.4e38f);
    EXPECT_EQ(out[1], std::numeric_limits<float>::infinity());
    EXPECT_EQ(out[2], std::numeric_limits<float>::infinity());
    EXPECT_EQ(bitsOf(out[3]), 0u);
    EXPECT_EQ(bitsOf(out[4]), 0u);
    // 2^-124.5 is still a normal float, and 1e-44 is between 3 and 4 ulp there.
    EXPECT_NEAR(out[5], 3.3247998e-38f, 1e-44f);
  }
  for (const Case<double>& c : k3o2d) {
    // The same pattern in double: the limit is near 2^682.7, and 2^-717 gives 2^-1075.5, under
    // half of 2^-1074.
    const double in[] = {ovktest::fromBits<double>(0x6A9965FEA53D6E3Cull),
                         ovktest::fromBits<double>(0x6A9965FEA53D6E3Dull), 0x1p-717,
                         std::numeric_limits<double>::denorm_min()};
    double out[4];
    EXPECT_EQ(c.f(in, out, 4), StatusOk);
    EXPECT_TRUE(std::isfinite(out[0]));
    EXPECT_EQ(out[1], std::numeric_limits<double>::infinity());
    EXPECT_EQ(bitsOf(out[2]), 0u);
    EXPECT_EQ(bitsOf(out[3]), 0u);
  }
}

// The powers need separate helpers because a negative x is a domain error for x^(3/2) but an
// ordinary input for x^(2/3).
TEST(VmPowFrac, SpecialElementsAndStatuses) {
  checkThreeHalvesSpecials(k3o2f);
  checkThreeHalvesSpecials(k3o2d);
  checkTwoThirdsSpecials(k2o3f);
  checkTwoThirdsSpecials(k2o3d);
}

}  // namespace
