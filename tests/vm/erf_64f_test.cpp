// Double-precision erf exports against MPFR: the bound of each accuracy
// class over sampled bit patterns, every grid point and the clamp, the
// special values, the argument checks, tails, specials in every lane,
// in-place use and the caller's state.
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
using L = std::numeric_limits<double>;
constexpr double kInf = L::infinity();

const ovktest::VmUnaryCase<double> kErf[] = {
    {"ovksErf_64f_A53", ovksErf_64f_A53, mpfr_erf, AccuracyHigh},
    {"ovksErf_64f_A50", ovksErf_64f_A50, mpfr_erf, AccuracyLow},
    {"ovksErf_64f_A26", ovksErf_64f_A26, mpfr_erf, AccuracyFast},
};

TEST(VmErf64, AccuracyPerClass) {
  std::vector<double> x = ovktest::samplePoints<double>(40000, -6.5, 6.5, 271);
  // Every grid point, its neighbours and the mid points where the index
  // rounding changes, on both sides.
  for (int j = 0; j <= 770; ++j) {
    const double g = j / 128.0;
    for (double v : {g, std::nextafter(g, 0.0), std::nextafter(g, 8.0), g + 1.0 / 256,
                     std::nextafter(g + 1.0 / 256, 0.0), -g - 1.0 / 300})
      x.push_back(v);
  }
  const double extra[] = {0.02734375, std::nextafter(0.02734375, 0.0), 5.9921875, std::nextafter(5.9921875, 0.0),
                          5.9, 1e-300, 0x1p-256, 0x1.0000000000001p-256, std::nextafter(0x1p-256, 0.0),
                          L::denorm_min(), L::min(), 0x1p-1023, 1.0, 0.5, 2.0, 1e-8, 3e-3};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const auto& c : kErf) ovktest::expectWithinClass(c, x);
}

TEST(VmErf64, SpecialValues) {
  const double in[] = {0.0,
                       -0.0,
                       kInf,
                       -kInf,
                       5.9921875,
                       -5.9921875,
                       100.0,
                       -L::max(),
                       std::nextafter(5.9921875, 9.0),
                       fromBits<double>(0x7FF0000000012345ull),
                       fromBits<double>(0xFFF8000000000456ull),
                       L::denorm_min(),
                       -L::denorm_min()};
  constexpr int n = sizeof in / sizeof in[0];
  for (const auto& c : kErf) {
    double out[n];
    ASSERT_EQ(c.fn(in, out, n), StatusOk) << c.name;
    EXPECT_EQ(bitsOf(out[0]), 0u) << c.name;
    EXPECT_EQ(bitsOf(out[1]), 0x8000000000000000ull) << c.name;
    for (int i = 2; i < 9; ++i) EXPECT_EQ(out[i], std::copysign(1.0, in[i])) << c.name << " " << in[i];
    EXPECT_EQ(bitsOf(out[9]), 0x7FF8000000012345ull) << c.name;
    EXPECT_EQ(bitsOf(out[10]), 0xFFF8000000000456ull) << c.name;
    // The smallest denormal stays itself (2/sqrt(pi) times it rounds back).
    EXPECT_EQ(out[11], L::denorm_min()) << c.name;
    EXPECT_EQ(out[12], -L::denorm_min()) << c.name;
  }
  // Just below 3.5/128 the expansion is around 0; at it, around 4/128.
  const double lowIn[] = {std::nextafter(0.02734375, 0.0), 0.02734375, 0.02, 0.0078125};
  double lowOut[4];
  ovksErf_64f_A53(lowIn, lowOut, 4);
  for (int i = 0; i < 4; ++i) EXPECT_LE(ovktest::ulpErrorUnary(mpfr_erf, lowIn[i], lowOut[i]), 1.0) << lowIn[i];
}

TEST(VmErf64, ChecksTailsInPlaceAndCallerState) {
  const std::vector<double> x = ovktest::samplePoints<double>(300, -7.0, 7.0, 272);
  for (const auto& c : kErf) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -6.0, 6.0);
    ovktest::expectSpecialsInEveryLane(c, -6.0, 6.0);
    ovktest::expectCallerStateKept(c, x);
  }
}

}  // namespace
