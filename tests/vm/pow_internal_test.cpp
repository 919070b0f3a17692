// The single-precision scalar power routines called directly: the special
// pairs with their statuses bit for bit, the screens and underflow bands of
// the float computation, and its accuracy over the plane against MPFR.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/mpfr_ref.h"
#include "common/random.h"
#include "common/ulp.h"
#include "common/vm_accuracy.h"
#include "vm/pow/scalar.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<float>;
constexpr float kInf = L::infinity();
constexpr float kNan = L::quiet_NaN();

using Routine = StatusCode (*)(float, float, float*);
const Routine kRoutines[] = {ovk::vm::vspow_cout_rare, ovk::vm::vspowx_cout_rare};

TEST(PowRare, SpecialPairsAndStatuses) {
  struct Row {
    float x, y;
    std::uint32_t want;
    StatusCode status;
  };
  const Row rows[] = {
      {1.0f, kNan, 0x3F800000u, StatusOk},         {kNan, -0.0f, 0x3F800000u, StatusOk},
      {-0.0f, 3.0f, 0x80000000u, StatusOk},        {-0.0f, 2.0f, 0x00000000u, StatusOk},
      {-0.0f, -3.0f, 0xFF800000u, StatusOutsideDomainMet}, {0.0f, -2.0f, 0x7F800000u, StatusOutsideDomainMet},
      {-0.0f, -kInf, 0x7F800000u, StatusOutsideDomainMet}, {0.0f, kInf, 0x00000000u, StatusOk},
      {-1.0f, kInf, 0x3F800000u, StatusOk},        {-1.0f, -kInf, 0x3F800000u, StatusOk},
      {-1.0f, 5.0f, 0xBF800000u, StatusOk},        {0.5f, kInf, 0x00000000u, StatusOk},
      {0.5f, -kInf, 0x7F800000u, StatusOk},        {2.0f, -kInf, 0x00000000u, StatusOk},
      {-2.0f, kInf, 0x7F800000u, StatusOk},        {-kInf, 3.0f, 0xFF800000u, StatusOk},
      {-kInf, -3.0f, 0x80000000u, StatusOk},       {-kInf, 2.5f, 0x7F800000u, StatusOk},
      {kInf, -2.0f, 0x00000000u, StatusOk},        {-2.0f, 3.0f, 0xC1000000u, StatusOk},
      {-2.0f, 2.0f, 0x40800000u, StatusOk},        {-1.0f, 0x1p24f, 0x3F800000u, StatusOk},
      {1.0f + 0x1p-23f, 0x1p-40f, 0x3F800000u, StatusOk}, {-2.0f, 200.0f, 0x7F800000u, StatusOk},
      {-2.0f, 201.0f, 0xFF800000u, StatusOk},      {-2.0f, -201.0f, 0x80000000u, StatusOk},
      {-2.0f, -149.0f, 0x80000001u, StatusOk},     {2.0f, -148.0f, 0x00000002u, StatusOk},
      {0.5f, 150.0f, 0x00000000u, StatusOk},       {-0.5f, 1e30f, 0x00000000u, StatusOk},
      {3.0f, 2.0f, 0x41100000u, StatusOk},         {4.0f, 0.5f, 0x40000000u, StatusOk},
  };
  for (Routine f : kRoutines) {
    for (const Row& r : rows) {
      float out = 7;
      EXPECT_EQ(f(r.x, r.y, &out), r.status) << r.x << " ^ " << r.y;
      EXPECT_EQ(bitsOf(out), r.want) << r.x << " ^ " << r.y;
    }
    float out = 7;
    EXPECT_EQ(f(-1.0f, kNan, &out), StatusOk);
    EXPECT_TRUE(std::isnan(out));
    for (const float y : {0.5f, 1.0f / 3}) {
      EXPECT_EQ(f(-8.0f, y, &out), StatusOutsideDomainMet);
      EXPECT_TRUE(std::isnan(out));
    }
    // A subnormal base reaches the main computation through the prescale.
    EXPECT_EQ(f(L::denorm_min(), -0.5f, &out), StatusOk);
    EXPECT_EQ(out, static_cast<float>(std::sqrt(0x1p149)));
  }
}

// Pairs whose results span the normal and subnormal range, negative bases
// with integer exponents included: the float computation is correctly
// rounded but for rare last-place cases among normal results.
TEST(PowRare, FloatComputationAgainstMpfr) {
  const std::vector<float> x = ovktest::logUniform<float>(30000, 1e-30f, 1e30f, false, 61);
  const std::vector<float> e = ovktest::uniform<float>(30000, -1.0f, 1.0f, 62);
  const std::vector<float> bits = ovktest::randomBits<float>(30000, 63);
  double worst = 0, worstSub = 0, worstx = 0;
  auto note = [&](float a, float b, float got) {
    double& w = std::fabs(got) < L::min() ? worstSub : worst;
    w = std::max(w, ovktest::ulpErrorBinary(mpfr_pow, a, b, got));
  };
  for (std::size_t i = 0; i < x.size(); ++i) {
    // y chosen so that |y log2 x| reaches about 160: overflow, underflow and
    // the subnormal band all occur.
    const float y = e[i] * 160.0f / std::max(1.0f, std::fabs(std::log2(x[i])));
    float out;
    ovk::vm::vspow_cout_rare(x[i], y, &out);
    note(x[i], y, out);
    ovk::vm::vspowx_cout_rare(x[i], y, &out);
    worstx = std::max(worstx, ovktest::ulpErrorBinary(mpfr_pow, x[i], y, out));
    const float n = std::nearbyint(e[i] * 40.0f), b = -std::fabs(bits[i]);
    if (std::isfinite(b) && b != 0 && n != 0) {
      ovk::vm::vspow_cout_rare(b, n, &out);
      note(b, n, out);
    }
  }
  EXPECT_LE(worst, 0.51);
  // The float computation rounds its scaled sum to float before the scale
  // into the subnormal range: two roundings, at most 3/4 ulp there.
  EXPECT_LE(worstSub, 0.76);
  EXPECT_LE(worstx, 0.51);
}

}  // namespace
