// Double-precision erfc exports against MPFR: the bound of each accuracy
// class over sampled bit patterns, the grids and the subnormal end, the
// listed values and statuses, the argument checks, tails, specials in every
// lane, in-place use and the caller's state.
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
const double kFirstZero = fromBits<double>(0x403B39DC41E48BFDull);  // 27.226017111108366
// This bit pattern is one below kFirstZero. Its erfc still rounds to the smallest subnormal, so
// the two constants sit on either side of the step to zero.
const double kLast = fromBits<double>(0x403B39DC41E48BFCull);

// Lower accuracy is held to 2.1 ulp.
const ovktest::VmUnaryCase<double> kErfc[] = {
    {"ovksErfc_64f_A53", ovksErfc_64f_A53, mpfr_erfc, AccuracyHigh},
    {"ovksErfc_64f_A50", ovksErfc_64f_A50, mpfr_erfc, AccuracyLow},
    {"ovksErfc_64f_A26", ovksErfc_64f_A26, mpfr_erfc, AccuracyFast},
};

TEST(VmErfc64, AccuracyPerClass) {
  // The reference costs about a millisecond a point beyond 6, so the tail
  // is sampled more sparsely than the core.
  std::vector<double> x = ovktest::samplePoints<double>(12000, -6.0, 6.0, 471);
  for (double& v : x) {
    // Keeps the sign and significand and moves the exponent to 0, so a sample beyond 6 becomes one
    // in [1, 2) instead of being lost. For example, 40 has ilogb 5 and becomes 40/32 = 1.25.
    // Infinities and NaNs pass through unchanged.
    if (std::isfinite(v) && std::fabs(v) > 6.0) v = std::copysign(std::ldexp(std::fabs(v), -std::ilogb(v)), v);
  }
  const std::vector<double> tail = ovktest::uniform<double>(200, 6.0, 27.3, 472);
  x.insert(x.end(), tail.begin(), tail.end());
  // Steps through every multiple of 1/128 up to j = 768, which is x = 6, and then takes every
  // 113th. The last j reached is 768 + 24 * 113 = 3480, which is x = 27.1875, just short of the
  // underflow point.
  for (int j = 0; j <= 3488; j += j < 768 ? 1 : 113) {
    const double g = j / 128.0;
    for (double v : {g, std::nextafter(g, 0.0), g + 1.0 / 256, -g}) x.push_back(v);
  }
  const double extra[] = {kLast, std::nextafter(kLast, 0.0), 26.5433, 26.6, 27.0, 27.2, 27.234375, 27.2421875,
                          0x1p-53, 0x1p-128, L::denorm_min(), L::min(), -5.8635847487551676, 0.5, 1.0, 2.0, 10.0};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  std::vector<double> y(x.size());
  ovksErfc_64f_A50(x.data(), y.data(), static_cast<int>(x.size()));
  // The maximum is collected before the check, so a failure reports the largest error and not the
  // first one over the bound.
  double worst = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double e = ovktest::ulpErrorUnary(mpfr_erfc, x[i], y[i]);
    if (e > worst) worst = e;
  }
  EXPECT_LE(worst, 2.1);
  for (const auto& c : kErfc) ovktest::expectWithinClass(c, x);
}

TEST(VmErfc64, ValuesAndStatuses) {
  struct Row {
    double x;
    std::uint64_t y;
  } const tableAll[] = {
      {0.0, 0x3FF0000000000000ull},          {-0.0, 0x3FF0000000000000ull},         {0x1p-129, 0x3FF0000000000000ull},
      {-L::denorm_min(), 0x3FF0000000000000ull}, {-kInf, 0x4000000000000000ull},   {-30.0, 0x4000000000000000ull},
      {kInf, 0},                             {kLast, 1},                            {-5.863584748755168, 0x4000000000000000ull},
  };
  // These rows hold for the high and low classes but not for the fast one. 2^-53 gives 1 - 2^-53,
  // the double just below 1. The last row is the input next to the one in tableAll that already
  // rounds to 2, and it must still give 2 - 2^-52.
  const Row tableHaLa[] = {
      {0x1p-53, 0x3FEFFFFFFFFFFFFFull},      {0.5, 0x3FDEB02147CE245Cull},          {1.0, 0x3FC4226162FBDDD5ull},
      {2.0, 0x3F7328F5EC350E67ull},          {-1.0, 0x3FFD7BB3D3A08445ull},         {10.0, 0x36A7D8A7F2A8A2D0ull},
      {26.6, 0x0000C860A467B1A5ull},         {27.0, 0x0000000000019E0Full},         {27.2, 0x0000000000000002ull},
      {-5.8635847487551676, 0x3FFFFFFFFFFFFFFFull},
  };
  for (const auto& c : kErfc) {
    for (const Row& r : tableAll) ovktest::expectOne(c, r.x, fromBits<double>(r.y), StatusOk);
    // A finite x whose result rounds to zero reports an underflow, while +infinity in tableAll
    // gives the same zero with StatusOk, because there zero is the exact limit.
    ovktest::expectOne(c, kFirstZero, 0.0, StatusUnderflowMet);
    ovktest::expectOne(c, 1e300, 0.0, StatusUnderflowMet);
    // A signalling NaN comes back with its quiet bit set, and its sign and payload are kept. It
    // reports no status.
    ovktest::expectOne(c, fromBits<double>(0x7FF0000000000123ull), fromBits<double>(0x7FF8000000000123ull), StatusOk);
    ovktest::expectOne(c, fromBits<double>(0xFFF8000000000456ull), fromBits<double>(0xFFF8000000000456ull), StatusOk);
  }
  for (int k = 0; k < 2; ++k) {
    for (const Row& r : tableHaLa) ovktest::expectOne(kErfc[k], r.x, fromBits<double>(r.y), StatusOk);
  }
  // Fast-class grid points give the table value itself.
  ovktest::expectOne(kErfc[2], 1.0, fromBits<double>(0x3FC4226162FBDDD5ull), StatusOk);
  ovktest::expectOne(kErfc[2], 2.0, fromBits<double>(0x3F7328F5EC350E67ull), StatusOk);
  // Four elements with two underflows.
  const double in[] = {L::quiet_NaN(), 30.0, 1.0, 28.0};
  for (const auto& c : kErfc) {
    double out[4];
    // The ordinary element between the two underflows must not clear the status, and the leading
    // NaN must not disturb the others. 1.0 is a grid point, so one expected value serves all three
    // classes.
    ASSERT_EQ(c.fn(in, out, 4), StatusUnderflowMet) << c.name;
    EXPECT_TRUE(std::isnan(out[0]));
    EXPECT_EQ(bitsOf(out[1]), 0u);
    EXPECT_EQ(out[2], 0.15729920705028513);
    EXPECT_EQ(bitsOf(out[3]), 0u);
  }
}

TEST(VmErfc64, ChecksTailsInPlaceAndCallerState) {
  const std::vector<double> x = ovktest::samplePoints<double>(300, -7.0, 28.0, 473);
  for (const auto& c : kErfc) {
    ovktest::expectArgumentChecks(c);
    // The upper bound of 27.5 lies past kFirstZero, so the range includes arguments that
    // underflow.
    ovktest::expectLengthsAndInPlace(c, -6.0, 27.5);
    ovktest::expectSpecialsInEveryLane(c, -6.0, 27.5);
    ovktest::expectCallerStateKept(c, x);
  }
}

}  // namespace
