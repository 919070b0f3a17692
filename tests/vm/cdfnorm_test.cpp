// Normal distribution function exports against MPFR (erfc(-x/sqrt 2)/2):
// the bound of each accuracy class over sampled bit patterns, the node
// grids, the subnormal end and the thresholds, the listed values and
// statuses, the argument checks, tails, specials in every lane, in-place use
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
// The reference is kept per point for the three classes.
constexpr ovktest::MpfrUnary mpfrCdfNorm = ovktest::memoized<ovktest::mpfrCdfNorm>;

// The order matters: the tests below index this table, taking entries 0 and 1 as the high and low
// accuracy classes and entry 2 as the fast one.
const ovktest::VmUnaryCase<float> kCdf32[] = {
    {"ovksCdfNorm_32f_A24", ovksCdfNorm_32f_A24, mpfrCdfNorm, AccuracyHigh},
    {"ovksCdfNorm_32f_A21", ovksCdfNorm_32f_A21, mpfrCdfNorm, AccuracyLow},
    {"ovksCdfNorm_32f_A11", ovksCdfNorm_32f_A11, mpfrCdfNorm, AccuracyFast},
};
// Keeps the same order as the float table, since the 64-bit tests also use entry 2 for the fast
// class and 0 and 1 for the others.
const ovktest::VmUnaryCase<double> kCdf64[] = {
    {"ovksCdfNorm_64f_A53", ovksCdfNorm_64f_A53, mpfrCdfNorm, AccuracyHigh},
    {"ovksCdfNorm_64f_A50", ovksCdfNorm_64f_A50, mpfrCdfNorm, AccuracyLow},
    {"ovksCdfNorm_64f_A26", ovksCdfNorm_64f_A26, mpfrCdfNorm, AccuracyFast},
};

// Folds sampled magnitudes beyond `cap` into [1, 2) with their sign: the
// reference is slow far out, where the grids below cover the line.
template <class T>
std::vector<T> folded(std::size_t n, T lo, T hi, T cap, std::uint64_t seed) {
  std::vector<T> x = ovktest::samplePoints<T>(n, lo, hi, seed);
  for (T& v : x) {
    // Dividing by the value's own power of two keeps the significand: -20 has ilogb 4 and becomes
    // -1.25. Infinities and NaNs are left as they are, because they have no usable exponent.
    if (std::isfinite(v) && std::fabs(v) > cap) v = std::copysign(std::ldexp(std::fabs(v), -std::ilogb(v)), v);
  }
  return x;
}

TEST(VmCdfNorm32, AccuracyPerClass) {
  std::vector<float> x = folded<float>(10000, -14.2f, 6.0f, 8.0f, 811);
  // The nodes are 1/64 apart up to 600/64 = 9.375, then one in three is taken up to 906/64, about
  // 14.16. This limits the number of slow reference values far out.
  for (int j = 0; j <= 908; j += j < 600 ? 1 : 3) {
    const float g = static_cast<float>(j) / 64.0f;
    // For a node g the points are the node itself, its neighbour nearer zero and the midpoint to
    // the next node, all on the negative side, plus the midpoint on the positive side. A table
    // lookup changes its row or has its largest offset at such places.
    for (float v : {-g, -std::nextafter(g, 0.0f), -(g + 1.0f / 128), g + 1.0f / 128}) x.push_back(v);
  }
  const float extra[] = {-12.949953079223633f, -14.170184135437012f, -14.1640625f, 5.41998291015625f,
                         5.419982433319092f, 0x1p-32f, 0x1p-48f, 1.0f, -1.0f, 0.5f, -2.0f, -3.0f};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const auto& c : kCdf32) ovktest::expectWithinClass(c, x);
}

TEST(VmCdfNorm64, AccuracyPerClass) {
  std::vector<double> x = folded<double>(6000, -38.5, 9.0, 9.0, 812);
  // Folding with a cap of 9 has moved the samples below -9 into [1, 2), so the far tail is sampled
  // again here with only 120 points.
  const std::vector<double> tail = ovktest::uniform<double>(120, -38.49, -9.0, 813);
  x.insert(x.end(), tail.begin(), tail.end());
  // Steps of 1/128 run up to 1024/128 = 8. From there the step is 97 nodes, an odd number, so the
  // sparse points fall on varying fractions of a unit instead of repeating the same one.
  for (int j = 0; j <= 4928; j += j < 1024 ? 1 : 97) {
    const double g = j / 128.0;
    for (double v : {-g, -std::nextafter(g, 0.0), -(g + 1.0 / 256), g + 1.0 / 256}) x.push_back(v);
  }
  const double extra[] = {-37.5193793471445, -37.74026543984266, -38.48540833556733, 8.292361075813595,
                          0x1p-128, 0x1p-53, 1.0, -1.0, 0.5, -37.5, 3.0, -5.0};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const auto& c : kCdf64) ovktest::expectWithinClass(c, x);
  // Lower accuracy is held to 2 ulp.
  std::vector<double> y(x.size());
  ovksCdfNorm_64f_A50(x.data(), y.data(), static_cast<int>(x.size()));
  double worst = 0;
  // The memoized reference already holds these points from the class checks above, so this second
  // pass adds little cost.
  for (std::size_t i = 0; i < x.size(); ++i) worst = std::fmax(worst, ovktest::ulpErrorUnary(mpfrCdfNorm, x[i], y[i]));
  EXPECT_LE(worst, 2.0);
}

TEST(VmCdfNorm32, ValuesAndStatuses) {
  using L = std::numeric_limits<float>;
  // These rows hold for all three classes. The expected results are bit patterns, so a zero must
  // be +0 and the last place must match.
  struct Row {
    float x;
    std::uint32_t y;
  } const all[] = {
      {0.0f, 0x3F000000u},         {-0.0f, 0x3F000000u},         {0x1p-49f, 0x3F000000u},
      {-L::denorm_min(), 0x3F000000u}, {1.0f, 0x3F57625Eu},       {-1.0f, 0x3E227686u},
      {0.5f, 0x3F3103AFu},         {-2.0f, 0x3CBA5E7Cu},         {-3.0f, 0x3AB0EF10u},
      {L::infinity(), 0x3F800000u}, {6.0f, 0x3F800000u},          {-L::infinity(), 0},
      {-14.170185089111328f, 1},   {5.419982433319092f, 0x3F7FFFFFu},
  };
  for (const auto& c : kCdf32) {
    for (const Row& r : all) ovktest::expectOne(c, r.x, fromBits<float>(r.y), StatusOk);
    // A finite input beyond the threshold reports underflow, however far out it is, while minus
    // infinity in the rows above gives the same zero with StatusOk. The next two checks show that
    // a NaN sets no status, keeps its sign and payload, and comes back quiet.
    ovktest::expectOne(c, -14.170186042785645f, 0.0f, StatusUnderflowMet);
    ovktest::expectOne(c, -1e30f, 0.0f, StatusUnderflowMet);
    ovktest::expectOne(c, fromBits<float>(0x7F800123u), fromBits<float>(0x7FC00123u), StatusOk);
    ovktest::expectOne(c, fromBits<float>(0xFFC00456u), fromBits<float>(0xFFC00456u), StatusOk);
  }
  // The clamp node: +0 without a status in HA and LA, 2^-149 in EP.
  for (int k = 0; k < 2; ++k) {
    ovktest::expectOne(kCdf32[k], -14.170184135437012f, 0.0f, StatusOk);
    ovktest::expectOne(kCdf32[k], 5.41998291015625f, fromBits<float>(0x3F7FFFFFu), StatusOk);
    ovktest::expectOne(kCdf32[k], 5.419983386993408f, 1.0f, StatusOk);
  }
  // The fast class parts from the other two at both ends: here it still gives the smallest
  // subnormal where they give zero, and at 5.41998291015625 it has already reached 1.
  ovktest::expectOne(kCdf32[2], -14.170184135437012f, fromBits<float>(1u), StatusOk);
  ovktest::expectOne(kCdf32[2], 5.41998291015625f, 1.0f, StatusOk);
  for (const auto& c : kCdf32) ovktest::expectOne(c, -14.1640625f, fromBits<float>(1u), StatusOk);
  // Mixes lanes that underflow with a NaN and an ordinary value. The call must report the
  // underflow and still write the right result in the lanes beside it.
  const float in[] = {L::quiet_NaN(), -20.0f, 1.0f, -15.0f};
  for (const auto& c : kCdf32) {
    float out[4];
    ASSERT_EQ(c.fn(in, out, 4), StatusUnderflowMet) << c.name;
    EXPECT_TRUE(std::isnan(out[0]));
    EXPECT_EQ(bitsOf(out[1]), 0u);
    EXPECT_EQ(bitsOf(out[2]), 0x3F57625Eu);
    EXPECT_EQ(bitsOf(out[3]), 0u);
  }
}

TEST(VmCdfNorm64, ValuesAndStatuses) {
  using L = std::numeric_limits<double>;
  // As in the float test, these rows hold for all three classes and compare bits; rows on which
  // the fast class may differ are kept in the table after this one.
  struct Row {
    double x;
    std::uint64_t y;
  } const all[] = {
      {0.0, 0x3FE0000000000000ull},          {-0.0, 0x3FE0000000000000ull},
      {0x1p-129, 0x3FE0000000000000ull},     {-L::denorm_min(), 0x3FE0000000000000ull},
      {-1.0, 0x3FC44ED0BB7CB20Bull},         {-37.5, 0x00208EDA98086FD1ull},
      {L::infinity(), 0x3FF0000000000000ull}, {9.0, 0x3FF0000000000000ull},
      {-L::infinity(), 0},
      {-38.485408335567335, 1},
  };
  const Row haLa[] = {
      {1.0, 0x3FEAEC4BD120D37Dull},           {0.5, 0x3FE62075E232AC77ull},
      {8.292361075813595, 0x3FEFFFFFFFFFFFFFull}, {8.292361075813597, 0x3FF0000000000000ull},
      {-38.48540833556733, 1},
  };
  for (const auto& c : kCdf64) {
    for (const Row& r : all) ovktest::expectOne(c, r.x, fromBits<double>(r.y), StatusOk);
    // The doubles around the lower end are tried one by one: -38.485408335567335 still gives the
    // smallest subnormal in all classes, and -38.48540833556734 gives zero with the underflow
    // status.
    ovktest::expectOne(c, -38.48540833556734, 0.0, StatusUnderflowMet);
    ovktest::expectOne(c, -1e300, 0.0, StatusUnderflowMet);
    ovktest::expectOne(c, fromBits<double>(0x7FF0000000000123ull), fromBits<double>(0x7FF8000000000123ull), StatusOk);
    ovktest::expectOne(c, fromBits<double>(0xFFF8000000000456ull), fromBits<double>(0xFFF8000000000456ull), StatusOk);
  }
  // Leaves out the fast class, which is checked separately below.
  for (int k = 0; k < 2; ++k) {
    for (const Row& r : haLa) ovktest::expectOne(kCdf64[k], r.x, fromBits<double>(r.y), StatusOk);
  }
  // The expected pattern lies below 0x0010000000000000, so this result is subnormal, and only the
  // high accuracy class is held to its exact bits.
  ovktest::expectOne(kCdf64[0], -37.5193793471445, fromBits<double>(0x000FFFFFFFFFFF8Bull), StatusOk);
  // The fast kernel gives the grid values themselves and +0 just above the
  // threshold.
  ovktest::expectOne(kCdf64[2], -38.48540833556733, 0.0, StatusOk);
  ovktest::expectOne(kCdf64[2], -1.0, fromBits<double>(0x3FC44ED0BB7CB20Bull), StatusOk);
  // The two underflowing lanes are separated by an ordinary one, whose value must be unaffected in
  // all classes.
  const double in[] = {L::quiet_NaN(), -40.0, 1.0, -39.0};
  for (const auto& c : kCdf64) {
    double out[4];
    ASSERT_EQ(c.fn(in, out, 4), StatusUnderflowMet) << c.name;
    EXPECT_TRUE(std::isnan(out[0]));
    EXPECT_EQ(bitsOf(out[1]), 0u);
    EXPECT_EQ(out[2], 0.8413447460685429);
    EXPECT_EQ(bitsOf(out[3]), 0u);
  }
}

TEST(VmCdfNorm, ChecksTailsInPlaceAndCallerState) {
  // The range from -15 to 6 passes both ends of the float function, about -14.17 and 5.42, so the
  // shared checks also meet results of zero and one. The double range from -39 to 9 does the same
  // for -38.49 and 8.29.
  const std::vector<float> xf = ovktest::samplePoints<float>(300, -15.0f, 6.0f, 814);
  for (const auto& c : kCdf32) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -15.0f, 6.0f);
    ovktest::expectSpecialsInEveryLane(c, -15.0f, 6.0f);
    ovktest::expectCallerStateKept(c, xf);
  }
  const std::vector<double> xd = ovktest::samplePoints<double>(300, -39.0, 9.0, 815);
  for (const auto& c : kCdf64) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -39.0, 9.0);
    ovktest::expectSpecialsInEveryLane(c, -39.0, 9.0);
    ovktest::expectCallerStateKept(c, xd);
  }
}

}  // namespace
