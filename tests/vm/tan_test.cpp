// Single-precision tangent exports against MPFR over sampled bit patterns
// (huge arguments included), with the special values, statuses and tails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "common/random.h"
#include "common/vm_accuracy.h"
#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using L = std::numeric_limits<float>;

const struct {
  ovktest::VmUnary<float> f;
  double maxUlp;
} kTan[] = {{ovksTan_32f_A24, 1}, {ovksTan_32f_A21, 4}, {ovksTan_32f_A11, 8192}};

TEST(VmTan, AccuracyOverEveryMagnitude) {
  std::vector<float> x = ovktest::randomBits<float>(12000, 101);
  const std::vector<float> u = ovktest::logUniform<float>(12000, 1e-6f, 1e6f, true, 102);
  x.insert(x.end(), u.begin(), u.end());
  const float extra[] = {0x1p20f, std::nextafter(0x1p20f, 0.0f), 1.5707964f, -1.5707964f, 3.1415927f, L::max(),
                         -L::max(), L::denorm_min(), 0.7853982f, 1e38f, 8.9e8f, 3.2e7f};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (float& v : x) {
    if (std::isinf(v)) v = 1;  // infinities are checked below
  }
  for (const auto& c : kTan) {
    float worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_tan, x, &worst), c.maxUlp) << "at " << worst;
  }
}

TEST(VmTan, SpecialValuesStatusesAndTails) {
  for (const auto& c : kTan) {
    const float in[] = {0.0f, -0.0f, L::infinity(), 1.0f, -L::infinity(), L::quiet_NaN()};
    float out[6];
    EXPECT_EQ(c.f(in, out, 6), StatusOutsideDomainMet);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(bitsOf(out[1]), 0x80000000u);
    EXPECT_TRUE(std::isnan(out[2]) && std::isnan(out[4]) && std::isnan(out[5]));
    EXPECT_EQ(c.f(in + 5, out, 1), StatusOk);
    ovktest::expectBadArgsUnary(c.f);
    std::vector<float> t = ovktest::logUniform<float>(80, 1e-3f, 1e30f, true, 103);
    t[31] = L::infinity();
    t[5] = 0;
    ovktest::expectLengthsConsistent(c.f, t, 70);
  }
}

}  // namespace

namespace {

using ovktest::fromBits;
using ovktest::VmUnaryCase;
using LD = std::numeric_limits<double>;

const VmUnaryCase<double> kTan64[] = {{"Tan_64f_A53", ovksTan_64f_A53, mpfr_tan, AccuracyHigh},
                                      {"Tan_64f_A50", ovksTan_64f_A50, mpfr_tan, AccuracyLow},
                                      {"Tan_64f_A26", ovksTan_64f_A26, mpfr_tan, AccuracyFast}};
constexpr double kBoundHigh = 65536.00349206588, kBound = 128000.0;

// Finite points of every magnitude, the neighbours of both bounds, of the
// multiples of pi/4 and pi/2 (node and pole edges) and of the largest double.
std::vector<double> tanPoints() {
  std::vector<double> x = ovktest::randomBits<double>(8000, 201);
  for (double& v : x) {
    if (!std::isfinite(v)) v = 0.5;
  }
  for (auto [lo, hi] : {std::pair{1e-300, 1e300}, std::pair{1e-3, 2e5}, std::pair{1e5, 1e22}}) {
    const std::vector<double> u = ovktest::logUniform<double>(6000, lo, hi, true, 202);
    x.insert(x.end(), u.begin(), u.end());
  }
  for (double c : {kBoundHigh, kBound, LD::max(), LD::min(), 0x1p1023, 1e300, 1e22}) {
    double v = c;
    for (int k = 0; k < 8; ++k, v = std::nextafter(v, 0.0)) x.push_back(v);
    v = c;
    for (int k = 0; k < 8 && c < LD::max(); ++k) x.push_back(v = std::nextafter(v, LD::infinity()));
  }
  for (int k = 1; k < 4000; k += 3) {
    const double m = k * 0.78539816339744830962;  // k pi/4
    x.push_back(m);
    x.push_back(std::nextafter(m, 0.0));
    x.push_back(-std::nextafter(m, 1e9));
  }
  x.push_back(1.5707963267948966);  // the double nearest pi/2: about 1.633e16
  x.push_back(LD::denorm_min());
  x.push_back(-0x1p-1060);
  return x;
}

TEST(VmTan64, AccuracyPerClass) {
  const std::vector<double> x = tanPoints();
  for (const auto& c : kTan64) ovktest::expectWithinClass(c, x);
}

// HA is odd everywhere; LA and EP on their ordinary path.
TEST(VmTan64, OddSymmetry) {
  std::vector<double> x = tanPoints();
  std::vector<double> nx(x.size()), y(x.size()), ny(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) nx[i] = -x[i];
  for (const auto& c : kTan64) {
    const int n = static_cast<int>(x.size());
    c.fn(x.data(), y.data(), n);
    c.fn(nx.data(), ny.data(), n);
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (c.cls != AccuracyHigh && std::fabs(x[i]) > kBound) continue;
      ASSERT_EQ(bitsOf(ny[i]), bitsOf(-y[i])) << c.name << " x " << x[i];
    }
  }
}

TEST(VmTan64, SpecialValues) {
  for (const auto& c : kTan64) {
    ovktest::expectOne(c, 0.0, 0.0, StatusOk);
    ovktest::expectOne(c, -0.0, -0.0, StatusOk);
    ovktest::expectOne(c, LD::infinity(), fromBits<double>(0xFFF8000000000000ull), StatusOutsideDomainMet);
    ovktest::expectOne(c, -LD::infinity(), fromBits<double>(0xFFF8000000000000ull), StatusOutsideDomainMet);
    ovktest::expectOne(c, fromBits<double>(0x7FF8000000000123ull), fromBits<double>(0x7FF8000000000123ull), StatusOk);
    ovktest::expectOne(c, fromBits<double>(0xFFF0000000000001ull), fromBits<double>(0xFFF8000000000001ull), StatusOk);
    for (double v : {LD::max(), -LD::max()}) {
      double y = 0;
      EXPECT_EQ(c.fn(&v, &y, 1), StatusOk);
      EXPECT_TRUE(std::isfinite(y)) << c.name;
    }
    double y = 0;
    const double nearPole = 1.5707963267948966;
    c.fn(&nearPole, &y, 1);
    EXPECT_GT(y, 1.6e16) << c.name;
  }
  // A subnormal comes back itself in HA and LA.
  for (const auto& c : {kTan64[0], kTan64[1]}) {
    ovktest::expectOne(c, LD::denorm_min(), LD::denorm_min(), StatusOk);
    ovktest::expectOne(c, -0x1.8p-1030, -0x1.8p-1030, StatusOk);
  }
}

// Lanes beside a large argument, an infinity or a NaN keep the bits they get
// without it, wherever it sits (passes and tail blocks); every infinity is
// reported.
TEST(VmTan64, NeighboursOfLargeLanesKeepTheirBits) {
  const std::vector<double> base = ovktest::uniform<double>(75, -100.0, 100.0, 203);
  for (const auto& c : kTan64) {
    std::vector<double> want(base.size()), got(base.size());
    ASSERT_EQ(c.fn(base.data(), want.data(), 75), StatusOk);
    for (int at : {0, 5, 31, 32, 40, 67, 74}) {
      for (double v : {1e30, -1e300, kBound * 2, LD::infinity(), LD::quiet_NaN()}) {
        std::vector<double> in = base;
        in[at] = v;
        const StatusCode st = c.fn(in.data(), got.data(), 75);
        EXPECT_EQ(st, std::isinf(v) ? StatusOutsideDomainMet : StatusOk) << c.name;
        for (int i = 0; i < 75; ++i) {
          if (i == at) continue;
          ASSERT_EQ(bitsOf(got[i]), bitsOf(want[i])) << c.name << " " << at << " " << i;
        }
      }
    }
  }
}

TEST(VmTan64, ChecksTailsInPlaceAndModes) {
  const std::vector<double> x = ovktest::logUniform<double>(200, 1e-3, 1e30, true, 204);
  for (const auto& c : kTan64) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -2e5, 2e5);
    ovktest::expectCallerStateKept(c, x);
  }
}

}  // namespace
