// Double-precision erfcinv exports against MPFR (Newton on erfc): the bound
// of each accuracy class over the pieces of both halves, the edges of the
// fast range and the far tail down to the smallest subnormal, the listed
// values, poles and domain errors with their statuses, NaNs, the argument
// checks, tails with specials in every lane, in-place use and the caller's
// state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/mpfr_inverse.h"
#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<double>;
constexpr double kInf = L::infinity();
constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000ull;

const ovktest::VmUnaryCase<double> kErfcInv64[] = {
    {"ovksErfcInv_64f_A53", ovksErfcInv_64f_A53, ovktest::mpfrErfcInv, AccuracyHigh},
    {"ovksErfcInv_64f_A50", ovksErfcInv_64f_A50, ovktest::mpfrErfcInv, AccuracyLow},
    {"ovksErfcInv_64f_A26", ovksErfcInv_64f_A26, ovktest::mpfrErfcInv, AccuracyFast},
};

TEST(VmErfcInv64, AccuracyPerClass) {
  std::vector<double> x;
  // Every binade of u from 2^-53 to 1, both halves, four points a binade.
  const std::vector<double> f = ovktest::uniform<double>(1200, 1.0, 2.0, 911);
  for (std::size_t i = 0; i < f.size(); ++i) {
    const double u = std::ldexp(f[i], -1 - static_cast<int>(i % 53));
    x.push_back(u);
    if (u > 0x1p-52) x.push_back(2.0 - u);
  }
  // The far tail, subnormals included.
  const std::vector<double> g = ovktest::uniform<double>(120, 1.0, 2.0, 912);
  for (std::size_t i = 0; i < g.size(); ++i) x.push_back(std::ldexp(g[i], -54 - static_cast<int>(i % 1021)));
  const double extra[] = {fromBits<double>(0x3CA0000100000000ull), fromBits<double>(0x3CA00000FFFFFFFFull),
                          0x1p-53, std::nextafter(0x1p-53, 0.0), 2.0 - 0x1p-52, 1.0 - 0x1p-53, 1.0 + 0x1p-52,
                          0.5, 1.5, 0.25, 1.75, 1e-300, 0x1p-1022, L::denorm_min(), 0x1p-1073, 0.875, 1.125};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const auto& c : kErfcInv64) ovktest::expectWithinClass(c, x);
}

TEST(VmErfcInv64, ListedValues) {
  struct Row {
    double x, ha, la, ep;
  } const rows[] = {
      {0.5, 0.4769362762044699, 0.4769362762044699, 0.4769362727282383},
      {1.5, -0.4769362762044699, -0.4769362762044699, -0.4769362727282383},
      {0.25, 0.8134198475976185, 0.8134198475976184, 0.8134198425415351},
      {1.75, -0.8134198475976185, -0.8134198475976184, -0.8134198425415351},
      {1.0 - 0x1p-53, 9.839095376804142e-17, 9.839095376804142e-17, 9.839095366225076e-17},
      {fromBits<double>(0x3CA0000100000000ull), 5.863584668567875, 5.863584668567875, 5.8635846664045905},
      {2.0 - 0x1p-52, -5.805018683193453, -5.805018683193454, -5.805018681008896},
  };
  for (const Row& r : rows) {
    ovktest::expectOne(kErfcInv64[0], r.x, r.ha, StatusOk);
    // The other classes' values follow from their own fits: within their
    // bounds of the listed ones.
    double y = 0;
    ASSERT_EQ(kErfcInv64[1].fn(&r.x, &y, 1), StatusOk);
    EXPECT_NEAR(y, r.la, std::fabs(r.la) * 0x1p-50) << r.x;
    ASSERT_EQ(kErfcInv64[2].fn(&r.x, &y, 1), StatusOk);
    EXPECT_NEAR(y, r.ep, std::fabs(r.ep) * 0x1p-26) << r.x;
  }
  ovktest::expectOne(kErfcInv64[0], 1.0 + 0x1p-52, -1.9678190753608283e-16, StatusOk);
  // The far tail, one element at a time, in every class.
  const Row tail[] = {
      {fromBits<double>(0x3CA00000FFFFFFFFull), 5.863584668567875, 0, 0},
      {0x1p-53, 5.8635847487551676, 0, 0},
      {std::nextafter(0x1p-53, 0.0), 5.8635847487551676, 0, 0},
      {1e-20, 6.601580622355143, 0, 0},
      {1e-100, 15.065574702592645, 0, 0},
      {1e-300, 26.209469960516124, 0, 0},
      {0x1p-1022, 26.54325845425098, 0, 0},
      {fromBits<double>(0x000FFFFFFFFFFFFFull), 26.54325845425098, 0, 0},
      {0x1p-1073, 27.200563366536258, 0, 0},
      {L::denorm_min(), 27.21329321081295, 0, 0},
  };
  for (const auto& c : kErfcInv64) {
    for (const Row& r : tail) ovktest::expectOne(c, r.x, r.ha, StatusOk);
    ovktest::expectOne(c, 1.0, 0.0, StatusOk);
  }
  EXPECT_EQ(bitsOf(27.21329321081295), 0x403B369A6244E684ull);
}

TEST(VmErfcInv64, PolesDomainAndNaN) {
  for (const auto& c : kErfcInv64) {
    ovktest::expectOne(c, 0.0, kInf, StatusPoleMet);
    ovktest::expectOne(c, -0.0, kInf, StatusPoleMet);
    ovktest::expectOne(c, 2.0, -kInf, StatusPoleMet);
    for (double v : {-L::denorm_min(), -1.0, 2.0 + 0x1p-51, 3.0, kInf, -kInf}) {
      ovktest::expectOne(c, v, fromBits<double>(kDefaultNaN), StatusOutsideDomainMet);
    }
    ovktest::expectOne(c, fromBits<double>(0x7FF0000000000001ull), fromBits<double>(0x7FF8000000000001ull), StatusOk);
    ovktest::expectOne(c, fromBits<double>(0xFFF4000000000000ull), fromBits<double>(0xFFFC000000000000ull), StatusOk);
    ovktest::expectOne(c, fromBits<double>(0x7FF8000000000042ull), fromBits<double>(0x7FF8000000000042ull), StatusOk);
    const double a[] = {0.0, 3.0}, b[] = {3.0, 0.0};
    double ya[2], yb[2];
    EXPECT_EQ(c.fn(a, ya, 2), StatusOutsideDomainMet) << c.name;
    EXPECT_EQ(c.fn(b, yb, 2), StatusPoleMet) << c.name;
    EXPECT_EQ(ya[0], kInf);
    EXPECT_EQ(bitsOf(ya[1]), kDefaultNaN);
    EXPECT_EQ(bitsOf(yb[0]), kDefaultNaN);
    EXPECT_EQ(yb[1], kInf);
  }
}

TEST(VmErfcInv64, ChecksTailsInPlaceAndCallerState) {
  const std::vector<double> x = ovktest::samplePoints<double>(300, 0.0, 2.0, 913);
  for (const auto& c : kErfcInv64) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, 0.001, 1.999);
    ovktest::expectSpecialsInEveryLane(c, 0.001, 1.999);
    ovktest::expectCallerStateKept(c, x);
  }
}

}  // namespace
