// Double-precision erfcinv and normal-quantile exports against MPFR (Newton
// on erfc): the bound of each accuracy class over the pieces of both halves,
// the edges of the fast range and the far tail down to the smallest
// subnormal, the listed values, poles and domain errors with their statuses,
// NaNs, the argument checks, tails with specials in every lane, in-place use
// and the caller's state.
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
// The quiet NaN that x86 produces for an invalid operation: sign set, payload zero. Domain errors
// are expected to give this pattern, whereas an incoming NaN keeps its own payload.
constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000ull;

// The references are Newton iterations: kept per point for the three classes.
constexpr ovktest::MpfrUnary kErfcInvRef = ovktest::memoized<ovktest::mpfrErfcInv>;
constexpr ovktest::MpfrUnary kQRef = ovktest::memoized<ovktest::mpfrCdfNormInv>;

const ovktest::VmUnaryCase<double> kErfcInv64[] = {
    {"ovksErfcInv_64f_A53", ovksErfcInv_64f_A53, kErfcInvRef, AccuracyHigh},
    {"ovksErfcInv_64f_A50", ovksErfcInv_64f_A50, kErfcInvRef, AccuracyLow},
    {"ovksErfcInv_64f_A26", ovksErfcInv_64f_A26, kErfcInvRef, AccuracyFast},
};

// Points of (0, top) for a function symmetric about top/2: every binade of
// the distance u to the nearer end, from 2^-52 top/2 up, on both sides.
std::vector<double> foldedPoints(double top, std::uint64_t seed) {
  std::vector<double> x;
  const double s = top / 2;
  const std::vector<double> f = ovktest::uniform<double>(700, 1.0, 2.0, seed);
  for (std::size_t i = 0; i < f.size(); ++i) {
    // i % 53 picks the binade: 0 puts u in the upper half of (0, s), and 52 puts it between 2^-53
    // s and 2^-52 s. 700 samples leave 13 or 14 in each binade. With top = 2, i = 1 and f = 1.5, u
    // is 0.375 and the mirrored point is 1.625.
    const double u = std::ldexp(f[i], -1 - static_cast<int>(i % 53)) * s;
    x.push_back(u);
    // Doubles just below top are 2^-52 s apart, so a smaller u has no mirror image of its own. top
    // - u would round to a neighbour or to the pole at top.
    if (u > 0x1p-52 * s) x.push_back(top - u);
  }
  return x;
}

// The far tail below the tables down to the subnormals, one scalar routine
// for every class: checked once, in the high-accuracy one.
std::vector<double> farTail(double top, std::uint64_t seed) {
  std::vector<double> x;
  const std::vector<double> g = ovktest::uniform<double>(150, 1.0, 2.0, seed);
  // The factor 7 spreads 150 samples over exponents from -54 down to -1069 before the scaling by
  // top/2. The last of these are subnormal, where ldexp rounds to the few bits that are left.
  for (std::size_t i = 0; i < g.size(); ++i) x.push_back(std::ldexp(g[i], -54 - static_cast<int>(i * 7 % 1020)) * top / 2);
  return x;
}

const ovktest::VmUnaryCase<double> kQ[] = {
    {"ovksCdfNormInv_64f_A53", ovksCdfNormInv_64f_A53, kQRef, AccuracyHigh},
    {"ovksCdfNormInv_64f_A50", ovksCdfNormInv_64f_A50, kQRef, AccuracyLow},
    {"ovksCdfNormInv_64f_A26", ovksCdfNormInv_64f_A26, kQRef, AccuracyFast},
};

TEST(VmErfcInv64, AccuracyPerClass) {
  std::vector<double> x = foldedPoints(2.0, 911);
  // The first two entries are adjacent doubles at 2^-53 (1 + 2^-20), one on each side of the
  // switch from the fast range to the far tail.
  const double extra[] = {fromBits<double>(0x3CA0000100000000ull), fromBits<double>(0x3CA00000FFFFFFFFull),
                          0x1p-53, std::nextafter(0x1p-53, 0.0), 2.0 - 0x1p-52, 1.0 - 0x1p-53, 1.0 + 0x1p-52,
                          0.5, 1.5, 0.25, 1.75, 1e-300, 0x1p-1022, L::denorm_min(), 0x1p-1073, 0.875, 1.125};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const auto& c : kErfcInv64) ovktest::expectWithinClass(c, x);
  ovktest::expectWithinClass(kErfcInv64[0], farTail(2.0, 912));
}

TEST(VmErfcInv64, ListedValues) {
  // ha, la and ep are the expected results of the high, low and fast classes.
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
    // The tolerance is relative: 2^-50 of the listed value for the low class and 2^-26 for the
    // fast class below. At 0.4769 the latter allows about 7e-9.
    EXPECT_NEAR(y, r.la, std::fabs(r.la) * 0x1p-50) << r.x;
    ASSERT_EQ(kErfcInv64[2].fn(&r.x, &y, 1), StatusOk);
    EXPECT_NEAR(y, r.ep, std::fabs(r.ep) * 0x1p-26) << r.x;
  }
  // Near 1 the result is about sqrt(pi)/2 times the distance to 1. The double above 1 is 2^-52
  // away and the one below only 2^-53, so this value is twice the size of the one listed for 1 -
  // 2^-53.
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
  // Here r.ha is the expected value for all three classes, and la and ep are unused zeros. The
  // first tail row gives the same result as its neighbour 0x3CA0000100000000 in the table above,
  // so there is no jump where the far tail takes over.
  for (const auto& c : kErfcInv64) {
    for (const Row& r : tail) ovktest::expectOne(c, r.x, r.ha, StatusOk);
    ovktest::expectOne(c, 1.0, 0.0, StatusOk);
  }
  // Checks the test's own literal: the decimal for the smallest subnormal must parse to exactly
  // these bits.
  EXPECT_EQ(bitsOf(27.21329321081295), 0x403B369A6244E684ull);
}

TEST(VmErfcInv64, PolesDomainAndNaN) {
  for (const auto& c : kErfcInv64) {
    ovktest::expectOne(c, 0.0, kInf, StatusPoleMet);
    ovktest::expectOne(c, -0.0, kInf, StatusPoleMet);
    ovktest::expectOne(c, 2.0, -kInf, StatusPoleMet);
    // The first and third values are the closest doubles outside [0, 2], as the spacing just above
    // 2 is 2^-51. The infinities count as domain errors too, not as poles.
    for (double v : {-L::denorm_min(), -1.0, 2.0 + 0x1p-51, 3.0, kInf, -kInf}) {
      ovktest::expectOne(c, v, fromBits<double>(kDefaultNaN), StatusOutsideDomainMet);
    }
    ovktest::expectOne(c, fromBits<double>(0x7FF0000000000001ull), fromBits<double>(0x7FF8000000000001ull), StatusOk);
    // Setting the quiet bit turns 0xFFF4 into 0xFFFC, and the rest of the payload stays.
    ovktest::expectOne(c, fromBits<double>(0xFFF4000000000000ull), fromBits<double>(0xFFFC000000000000ull), StatusOk);
    ovktest::expectOne(c, fromBits<double>(0x7FF8000000000042ull), fromBits<double>(0x7FF8000000000042ull), StatusOk);
    // The status comes from the last element that reports one, so swapping the two inputs swaps
    // the status, while each output still depends on its own input alone.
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
    // The bounds stay inside (0, 2), away from the poles at both ends.
    ovktest::expectLengthsAndInPlace(c, 0.001, 1.999);
    ovktest::expectSpecialsInEveryLane(c, 0.001, 1.999);
    ovktest::expectCallerStateKept(c, x);
  }
}

TEST(VmCdfNormInv64, AccuracyPerClass) {
  std::vector<double> x = foldedPoints(1.0, 921);
  // 0.5 + 2^-53 and 0.5 - 2^-54 are the two neighbours of 0.5, where the result changes sign and
  // is smallest in magnitude.
  const double extra[] = {fromBits<double>(0x3CA0000100000000ull), fromBits<double>(0x3CA00000FFFFFFFFull),
                          0x1p-53, 0x1p-54, std::nextafter(0x1p-54, 0.0), 1.0 - 0x1p-53, 0.5 + 0x1p-53,
                          0.5 - 0x1p-54, 0.25, 0.75, 0.9375, 0.025, 0.975, 1e-300, 0x1p-1022, L::denorm_min()};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const auto& c : kQ) ovktest::expectWithinClass(c, x);
  // With top = 1 the samples start just below 2^-54, half as far out as for erfcinv, because the
  // quantile at p corresponds to erfcinv at 2p.
  ovktest::expectWithinClass(kQ[0], farTail(1.0, 922));
}

TEST(VmCdfNormInv64, ListedValues) {
  struct Row {
    double x;
    std::uint64_t y;
  };
  // Bit patterns that the high and low classes share. 0.25 and 0.75 differ only in the sign bit of
  // the result.
  const Row haLa[] = {
      {0.25, 0xBFE5956B87528A49ull}, {0.75, 0x3FE5956B87528A49ull}, {0.9375, 0x3FF88BC1FBE1DABEull},
      {1.0 - 0x1p-53, 0x40206B48528CEA52ull}, {fromBits<double>(0x3CA0000100000000ull), 0xC0206B484EB53E3Aull},
  };
  for (int k = 0; k < 2; ++k) {
    for (const Row& r : haLa) ovktest::expectOne(kQ[k], r.x, fromBits<double>(r.y), StatusOk);
  }
  // The upper neighbour of 0.5 is twice as far away as the lower one. The two results therefore
  // have the same significand, opposite signs and exponents one apart.
  ovktest::expectOne(kQ[0], fromBits<double>(0x3FE0000000000001ull), fromBits<double>(0x3CB40D931FF62706ull), StatusOk);
  ovktest::expectOne(kQ[0], fromBits<double>(0x3FDFFFFFFFFFFFFFull), fromBits<double>(0xBCA40D931FF62706ull), StatusOk);
  // The fast class has its own bits. At 0.25 it differs from the value above by about 7e-9
  // relative, inside its 2^-26 bound of about 1.5e-8.
  const Row ep[] = {
      {0.25, 0xBFE5956B84AEDF35ull}, {0.75, 0x3FE5956B84AEDF35ull},
      {fromBits<double>(0x3FE0000000000001ull), 0x3CB40D931F998C47ull},
      {fromBits<double>(0x3FDFFFFFFFFFFFFFull), 0xBCA40D931F998C47ull},
  };
  for (const Row& r : ep) ovktest::expectOne(kQ[2], r.x, fromBits<double>(r.y), StatusOk);
  // The far tail, through the one scalar routine of all three classes.
  const Row tail[] = {
      {fromBits<double>(0x3CA00000FFFFFFFFull), 0xC0206B484EB53E3Aull},
      {0x1p-53, 0xC0206B48528CEA52ull},
      {0x1p-54, 0xC02095B059D67C4Cull},
      {fromBits<double>(0x3C8FFFFFFFFFFFFFull), 0xC02095B059D67C4Cull},
      {1e-20, 0xC022865170B43A4Cull},
      {1e-100, 0xC03546010D755221ull},
      {1e-300, 0xC04286074064C26Eull},
      {0x1p-1022, 0xC042C27B05BF1A0Bull},
      {fromBits<double>(0x000FFFFFFFFFFFFFull), 0xC042C27B05BF1A0Bull},
      {L::denorm_min(), 0xC0433BD3F27FCD03ull},
  };
  // The first row repeats the result listed above for 0x3CA0000100000000, so the quantile has no
  // jump at this edge either. Adjacent inputs such as 2^-54 and the double below it may share a
  // result, because the function is so flat there relative to its size.
  for (const auto& c : kQ) {
    for (const Row& r : tail) ovktest::expectOne(c, r.x, fromBits<double>(r.y), StatusOk);
    ovktest::expectOne(c, 0x1p-1023, -37.537836095576054, StatusOk);
    ovktest::expectOne(c, 0x1p-1073, -38.44939448087599, StatusOk);
    ovktest::expectOne(c, 0.5, 0.0, StatusOk);
  }
}

TEST(VmCdfNormInv64, PolesDomainAndNaN) {
  for (const auto& c : kQ) {
    ovktest::expectOne(c, 0.0, -kInf, StatusPoleMet);
    ovktest::expectOne(c, -0.0, -kInf, StatusPoleMet);
    ovktest::expectOne(c, 1.0, kInf, StatusPoleMet);
    for (double v : {-L::denorm_min(), -0.5, -1e-300, 1.0 + 0x1p-52, 2.0, kInf, -kInf}) {
      ovktest::expectOne(c, v, fromBits<double>(kDefaultNaN), StatusOutsideDomainMet);
    }
    ovktest::expectOne(c, fromBits<double>(0x7FF0000000000001ull), fromBits<double>(0x7FF8000000000001ull), StatusOk);
    ovktest::expectOne(c, fromBits<double>(0xFFF4000000000000ull), fromBits<double>(0xFFFC000000000000ull), StatusOk);
    const double in[] = {0.3, 0.0, 0.7, 2.0, L::quiet_NaN()};
    double out[5];
    // The domain error at index 3 comes after the pole at index 1 and decides the status. The NaN
    // after it reports nothing.
    ASSERT_EQ(c.fn(in, out, 5), StatusOutsideDomainMet) << c.name;
    EXPECT_EQ(out[1], -kInf);
    EXPECT_EQ(bitsOf(out[3]), kDefaultNaN);
    EXPECT_TRUE(std::isnan(out[4]));
    // One absolute tolerance wide enough for the fast class. The loop at the end of this test
    // holds the other two classes to exact values.
    EXPECT_NEAR(out[0], -0.5244005127080408, 0x1p-26);
    EXPECT_NEAR(out[2], 0.5244005127080407, 0x1p-26);
    // Zero at index 32 is finished in the tail chunk.
    std::vector<double> x(33, 0.3);
    x[32] = 0.0;
    std::vector<double> y(33);
    EXPECT_EQ(c.fn(x.data(), y.data(), 33), StatusPoleMet);
    EXPECT_EQ(y[32], -kInf);
  }
  // The two magnitudes differ in the last digit because the doubles nearest 0.3 and 0.7 do not add
  // up to exactly 1.
  for (int k = 0; k < 2; ++k) {
    const double in[] = {0.3, 0.7};
    double out[2];
    ASSERT_EQ(kQ[k].fn(in, out, 2), StatusOk);
    EXPECT_EQ(out[0], -0.5244005127080408);
    EXPECT_EQ(out[1], 0.5244005127080407);
  }
}

TEST(VmCdfNormInv64, ChecksTailsInPlaceAndCallerState) {
  const std::vector<double> x = ovktest::samplePoints<double>(300, 0.0, 1.0, 923);
  for (const auto& c : kQ) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, 0.001, 0.999);
    ovktest::expectSpecialsInEveryLane(c, 0.001, 0.999);
    ovktest::expectCallerStateKept(c, x);
  }
}

}  // namespace
