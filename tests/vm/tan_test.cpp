// Single-precision tangent exports against MPFR over sampled bit patterns
// (huge arguments included), with the special values, statuses and tails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/random.h"
#include "common/vm_accuracy.h"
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
