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

int mpfrPow3o2(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
  mpfr_t e;
  mpfr_init2(e, 16);
  mpfr_set_d(e, 1.5, MPFR_RNDN);
  const int t = mpfr_pow(r, x, e, rnd);
  mpfr_clear(e);
  return t;
}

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
const Case<double> k3o2d[] = {{ovksPow3o2_64f_A53, 1}, {ovksPow3o2_64f_A50, 4}, {ovksPow3o2_64f_A26, 0x1p27}};
const Case<float> k2o3f[] = {{ovksPow2o3_32f_A24, 1}, {ovksPow2o3_32f_A21, 4}, {ovksPow2o3_32f_A11, 8192}};
const Case<double> k2o3d[] = {{ovksPow2o3_64f_A53, 1}, {ovksPow2o3_64f_A50, 4}, {ovksPow2o3_64f_A26, 0x1p27}};

template <class T>
std::vector<T> samples() {
  using L = std::numeric_limits<T>;
  std::vector<T> x = ovktest::logUniform<T>(12000, L::denorm_min(), L::max(), true, 71);
  const T extra[] = {T(0), -T(0), L::infinity(), T(1), T(8), T(27), T(-27), L::min(), L::max(), T(4)};
  x.insert(x.end(), std::begin(extra), std::end(extra));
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
    EXPECT_EQ(bitsOf(out[0]), bitsOf(T(0)));
    EXPECT_EQ(bitsOf(out[1]), bitsOf(T(0)));
    EXPECT_EQ(out[2], L::infinity());
    EXPECT_TRUE(std::isnan(out[3]) && !std::signbit(out[3]));
    EXPECT_TRUE(std::isnan(out[4]));
    EXPECT_NEAR(out[5], T(8), T(8) * T(0x1p-11));
    EXPECT_TRUE(std::isnan(out[6]));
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

TEST(VmPowFrac, SpecialElementsAndStatuses) {
  checkThreeHalvesSpecials(k3o2f);
  checkThreeHalvesSpecials(k3o2d);
  checkTwoThirdsSpecials(k2o3f);
  checkTwoThirdsSpecials(k2o3d);
}

}  // namespace
