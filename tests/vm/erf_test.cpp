// Single-precision erf exports against MPFR: the bound of each accuracy
// class over sampled bit patterns and the whole useful range, the special
// values, the argument checks, tails, in-place use and the caller's state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<float>;
constexpr float kInf = L::infinity();

const ovktest::VmUnaryCase<float> kErf[] = {
    {"ovksErf_32f_A24", ovksErf_32f_A24, mpfr_erf, AccuracyHigh},
    {"ovksErf_32f_A21", ovksErf_32f_A21, mpfr_erf, AccuracyLow},
    {"ovksErf_32f_A11", ovksErf_32f_A11, mpfr_erf, AccuracyFast},
};

TEST(VmErf, AccuracyPerClass) {
  std::vector<float> x = ovktest::samplePoints<float>(60000, -4.5f, 4.5f, 171);
  // Every grid point of both tables, its neighbours and the mid points
  // where the index rounding changes.
  for (int j = 0; j <= 1010; ++j) {
    const float g = static_cast<float>(j) / 256.0f;
    for (float v : {g, std::nextafter(g, 0.0f), std::nextafter(g, 8.0f), g + 1.0f / 512, -g}) x.push_back(v);
  }
  const float extra[] = {0.013671875f, std::nextafter(0.013671875f, 0.0f), 2.5939f, 2.594f, 3.9296875f,
                         std::nextafter(3.9296875f, 0.0f), 3.92f, 1e-20f, 0x1p-48f, 0x1.000002p-48f,
                         L::denorm_min(), L::min(), 0x1p-127f, 1.0f, 0.5f, 2.0f};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const auto& c : kErf) ovktest::expectWithinClass(c, x);
}

TEST(VmErf, SpecialValues) {
  const float in[] = {0.0f, -0.0f, kInf, -kInf, 3.9296875f, -3.9296875f, 100.0f, -L::max(),
                      fromBits<float>(0x7F800123u), fromBits<float>(0xFFC00456u), L::denorm_min(), -L::denorm_min()};
  constexpr int n = sizeof in / sizeof in[0];
  for (const auto& c : kErf) {
    float out[n];
    ASSERT_EQ(c.fn(in, out, n), StatusOk) << c.name;
    EXPECT_EQ(bitsOf(out[0]), 0u) << c.name;
    EXPECT_EQ(bitsOf(out[1]), 0x80000000u) << c.name;
    for (int i = 2; i < 8; ++i) EXPECT_EQ(out[i], std::copysign(1.0f, in[i])) << c.name << " " << in[i];
    EXPECT_EQ(bitsOf(out[8]), 0x7FC00123u) << c.name;
    EXPECT_EQ(bitsOf(out[9]), 0xFFC00456u) << c.name;
  }
  float out[n];
  // The smallest denormal stays itself in the table classes; the fast class
  // multiplies by its 1.1282029.
  for (auto f : {ovksErf_32f_A24, ovksErf_32f_A21}) {
    f(in, out, n);
    EXPECT_EQ(out[10], L::denorm_min());
    EXPECT_EQ(out[11], -L::denorm_min());
  }
  const float big = 0x1p-130f;
  float r;
  ovksErf_32f_A11(&big, &r, 1);
  EXPECT_EQ(r, big * (1.06216896f * 1.06216896f));
  // The fast class saturates from x^2 = 6.72832012 on.
  const float edge = std::sqrt(6.72832012f);
  for (float v : {edge, std::nextafter(edge, 9.0f), 2.6f}) {
    float y;
    ovksErf_32f_A11(&v, &y, 1);
    if (v * v >= 6.72832012f) {
      EXPECT_EQ(y, 1.0f) << v;
    }
  }
  // Just below 3.5/256 the expansion is around 0; at it, around 4/256.
  const float lowIn[] = {std::nextafter(0.013671875f, 0.0f), 0.013671875f};
  float lowOut[2];
  ovksErf_32f_A24(lowIn, lowOut, 2);
  for (int i = 0; i < 2; ++i) EXPECT_LE(ovktest::ulpErrorUnary(mpfr_erf, lowIn[i], lowOut[i]), 1.0);
}

TEST(VmErf, ChecksTailsInPlaceAndCallerState) {
  const std::vector<float> x = ovktest::samplePoints<float>(300, -5.0f, 5.0f, 172);
  for (const auto& c : kErf) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -4.0f, 4.0f);
    ovktest::expectCallerStateKept(c, x);
  }
}

}  // namespace
