// The arctangent rare-lane routines called directly: the special operands
// bit for bit, the breakpoint-table and direct paths of the two-argument
// routine, and its double-double result rounded once against MPFR.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/mpfr_ref.h"
#include "common/random.h"
#include "common/ulp.h"
#include "common/vm_accuracy.h"
#include "vm/atrig/kernels.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<float>;
constexpr float kInf = L::infinity();

float atan2Rare(float y, float x) {
  float r = 7;
  ovk::vm::vsatan2_cout_rare(y, x, &r);
  return r;
}

float atanRare(float x) {
  float r = 7;
  ovk::vm::vsatan_cout_rare(&x, &r);
  return r;
}

TEST(AtanRare, SpecialOperandsAndTinyValues) {
  struct Row {
    std::uint32_t x, want;
  };
  const Row rows[] = {{0x00000000u, 0x00000000u}, {0x80000000u, 0x80000000u}, {0x00000001u, 0x00000001u},
                      {0x00FFFFFFu, 0x00FFFFFFu}, {0x80800000u, 0x80800000u}, {0x7F800000u, 0x3FC90FDBu},
                      {0xFF800000u, 0xBFC90FDBu}, {0x7D000000u, 0x3FC90FDBu}, {0x7F7FFFFFu, 0x3FC90FDBu},
                      {0xFF7FFFFFu, 0xBFC90FDBu}, {0x7FA12345u, 0x7FE12345u}, {0xFFC00001u, 0xFFC00001u},
                      {0x3F800000u, 0x3F490FDBu}, {0xBF800000u, 0xBF490FDBu}};
  for (const Row& r : rows) EXPECT_EQ(bitsOf(atanRare(fromBits<float>(r.x))), r.want) << std::hex << r.x;
}

TEST(Atan2Rare, SpecialPairsBitForBit) {
  struct Row {
    float y, x;
    std::uint32_t want;
  };
  const Row rows[] = {
      {1e-45f, 1.0f, 0x00000001u},     {3e38f, 3e38f, 0x3F490FDBu},      {kInf, kInf, 0x3F490FDBu},
      {-0.0f, -0.0f, 0xC0490FDBu},     {0.0f, -0.0f, 0x40490FDBu},       {-0.0f, 0.0f, 0x80000000u},
      {kInf, -kInf, 0x4016CBE4u},      {-kInf, kInf, 0xBF490FDBu},       {-kInf, 5.0f, 0xBFC90FDBu},
      {-3.0f, -kInf, 0xC0490FDBu},     {3.0f, kInf, 0x00000000u},        {-3.0f, kInf, 0x80000000u},
      {2.0f, -0.0f, 0x3FC90FDBu},      {1.0f, 1.0f, 0x3F490FDBu},        {1.0f, -1.0f, 0x4016CBE4u},
      {-1.0f, -1.0f, 0xC016CBE4u},     {1e30f, 1e-30f, 0x3FC90FDBu},     {0x1p60f, -1.0f, 0x3FC90FDBu},
      {1e-30f, -1.0f, 0x40490FDBu},    {-1e-30f, 1.0f, bitsOf(-1e-30f)}, {L::max(), L::max(), 0x3F490FDBu},
      {1.0f, 1e-45f, 0x3FC90FDBu},     {-1e-40f, 1.0f, bitsOf(-1e-40f)},
  };
  for (const Row& r : rows) EXPECT_EQ(bitsOf(atan2Rare(r.y, r.x)), r.want) << r.y << ", " << r.x;
  const float nan = L::quiet_NaN();
  EXPECT_TRUE(std::isnan(atan2Rare(nan, 1.0f)));
  EXPECT_TRUE(std::isnan(atan2Rare(1.0f, nan)));
  EXPECT_TRUE(std::isnan(atan2Rare(nan, kInf)));
}

// Both paths (quotients below and above 1/8, every breakpoint binade) and
// both half planes: the once-rounded double-double result is the correctly
// rounded float.
TEST(Atan2Rare, CorrectlyRoundedOverThePlane) {
  const std::vector<float> y = ovktest::randomBits<float>(20000, 71);
  const std::vector<float> x = ovktest::randomBits<float>(20000, 72);
  const std::vector<float> m = ovktest::logUniform<float>(20000, 1e-3f, 1e18f, true, 73);
  double worst = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    if (std::isnan(y[i]) || std::isnan(x[i])) continue;
    worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_atan2, y[i], x[i], atan2Rare(y[i], x[i])));
    const float yy = m[i], xx = (i & 1) ? 1.0f : -0.75f;
    worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_atan2, yy, xx, atan2Rare(yy, xx)));
  }
  EXPECT_LE(worst, 0.5);
}

}  // namespace
