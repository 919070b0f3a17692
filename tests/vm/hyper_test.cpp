// Hyperbolic tangent exports against MPFR: accuracy per class, the limits
// and special values, oddness, the checks and tails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/random.h"
#include "common/vm_accuracy.h"
#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<float>;
constexpr float kInf = L::infinity();

struct TanhCase {
  ovktest::VmUnary<float> f;
  double maxUlp;  // fast: about 2^-11 relative
};
// One float ulp is between 2^-24 and 2^-23 of a normal value, so 8192 = 2^13 ulps allow a relative
// error between 2^-11 and 2^-10.
const TanhCase kTanh[] = {{ovksTanh_32f_A24, 1.0}, {ovksTanh_32f_A21, 4.0}, {ovksTanh_32f_A11, 8192.0}};

// An ulp bound (high and lower classes) or, with maxUlp 0, a relative one
// (fast class) over x.
void expectFloatClass(ovktest::VmUnary<float> f, ovktest::MpfrUnary ref, const std::vector<float>& x, double maxUlp,
                      double maxRel) {
  // Holds the argument with the largest error found so far, so that a failed bound prints the
  // input to look at.
  float worst = 0;
  // A positive maxUlp decides alone and maxRel is then ignored; callers that loop over the three
  // classes pass the same maxRel each time and switch with maxUlp.
  if (maxUlp > 0) {
    EXPECT_LE(ovktest::maxUlpUnary(f, ref, x, &worst), maxUlp) << worst;
    return;
  }
  std::vector<float> y(x.size());
  f(x.data(), y.data(), static_cast<int>(x.size()));
  double m = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // A result equal to the rounded reference counts as exact. This settles zeros and infinities,
    // for which a relative error has no meaning, and tiny results whose rounding alone is large
    // relative to the value.
    if (std::isnan(y[i]) || y[i] == ovktest::roundedUnary(ref, x[i])) continue;
    const double e = ovktest::relativeErrorUnary(ref, static_cast<double>(x[i]), static_cast<double>(y[i]));
    if (e > m) {
      m = e;
      worst = x[i];
    }
  }
  EXPECT_LE(m, maxRel) << worst;
}

TEST(VmTanh, AccuracyPerClass) {
  // Random bit patterns reach every kind of float, subnormals and NaNs included, but few fall
  // where tanh bends; the log-uniform set adds many between 1e-6 and 20.
  std::vector<float> x = ovktest::randomBits<float>(8000, 61);
  const std::vector<float> u = ovktest::logUniform<float>(16000, 1e-6f, 20.0f, true, 62);
  x.insert(x.end(), u.begin(), u.end());
  // The points 0.125 and 5 come with their lower neighbours, so both sides of each are measured.
  const float extra[] = {0.125f, std::nextafter(0.125f, 0.0f), 0.03125f, 5.0f, std::nextafter(5.0f, 0.0f), 8, 10,
                         9.999999f, 1, 0.5f, L::denorm_min(), L::max(), 0x1.3p127f};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const TanhCase& c : kTanh) {
    float worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_tanh, x, &worst), c.maxUlp) << "at " << worst;
  }
}

// The polynomial classes round once from double: the high class stays
// within 0.52 ulp, the lower within 1.05, and these points round correctly
// in both (0.125 opens the second interval of the high-accuracy table).
TEST(VmTanh, TableClassesRoundNearlyCorrectly) {
  // Correct rounding already costs up to 0.5 ulp, so a bound of 0.52 leaves only 0.02 ulp for the
  // error made before the final rounding.
  std::vector<float> x = ovktest::logUniform<float>(40000, 1e-6f, 12.0f, false, 64);
  const struct {
    ovktest::VmUnary<float> f;
    double maxUlp;
  } cases[] = {{ovksTanh_32f_A24, 0.52}, {ovksTanh_32f_A21, 1.05}};
  // in and want are matched by index, and the length 9 is repeated in out, in the call and in the
  // loop. The outputs at 0.125 and just below it are adjacent floats, 0x3DFEACC9 and 0x3DFEACC8,
  // so a wrong step at this boundary would show.
  const float in[] = {5.0f, 1.0f, 0.5f, 0.125f, std::nextafter(0.125f, 0.0f), 9.999999f, 10.0f, -1.0f, L::denorm_min()};
  const std::uint32_t want[] = {0x3F7FFA0Du, 0x3F42F7D6u, 0x3EEC9A9Fu, 0x3DFEACC9u, 0x3DFEACC8u,
                                0x3F800000u, 0x3F800000u, 0xBF42F7D6u, 0x00000001u};
  for (const auto& c : cases) {
    float worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_tanh, x, &worst), c.maxUlp) << "at " << worst;
    float out[9];
    ASSERT_EQ(c.f(in, out, 9), StatusOk);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bitsOf(out[i]), want[i]) << in[i];
  }
}

TEST(VmTanh, LimitsSpecialValuesAndOddness) {
  // The fifth value is a signalling NaN: its result must be 0xFFC00123, with the quiet bit set and
  // sign and payload kept. The values 12 and -3e38 lie where tanh rounds to exactly 1 and -1.
  const float in[] = {0.0f, -0.0f, kInf, -kInf, fromBits<float>(0xFF800123u), 12.0f, -3e38f, L::denorm_min()};
  float out[8];
  for (const TanhCase& c : kTanh) {
    ASSERT_EQ(c.f(in, out, 8), StatusOk);
    // The zeros are compared by bits because 0.0f == -0.0f would hide a lost sign.
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(bitsOf(out[1]), 0x80000000u);
    EXPECT_EQ(out[2], 1.0f);
    EXPECT_EQ(out[3], -1.0f);
    EXPECT_EQ(bitsOf(out[4]), 0xFFC00123u);
    EXPECT_EQ(out[5], 1.0f);
    EXPECT_EQ(out[6], -1.0f);
  }
  // The loop asserts nothing about out[7]. For the smallest subnormal the cubic term of tanh
  // vanishes in rounding, so the high class must return the input itself.
  ASSERT_EQ(ovksTanh_32f_A24(in, out, 8), StatusOk);
  EXPECT_EQ(out[7], L::denorm_min());
  const float five = 5;
  float r;
  // At 5 the fast class already returns 1. The high class returns 0x3F7FFA0D, which is 0x5F3 =
  // 1523 steps below 1, so the fast result is still well within its 8192 ulps.
  ovksTanh_32f_A11(&five, &r, 1);
  EXPECT_EQ(r, 1.0f);
  ovksTanh_32f_A24(&five, &r, 1);
  EXPECT_EQ(bitsOf(r), 0x3F7FFA0Du);
  std::vector<float> x = ovktest::logUniform<float>(500, 1e-10f, 30.0f, false, 63), nx(500), y(500), ny(500);
  for (int i = 0; i < 500; ++i) nx[i] = -x[i];
  for (const TanhCase& c : kTanh) {
    c.f(x.data(), y.data(), 500);
    c.f(nx.data(), ny.data(), 500);
    // The exclusive or flips only the sign bit, so the results for x and -x must agree in every
    // other bit, which is stricter than both meeting the accuracy bound.
    for (int i = 0; i < 500; ++i) ASSERT_EQ(bitsOf(ny[i]), bitsOf(y[i]) ^ 0x80000000u) << x[i];
  }
}

TEST(VmTanh, DoublePrecision) {
  using LD = std::numeric_limits<double>;
  std::vector<double> x = ovktest::randomBits<double>(8000, 65);
  const std::vector<double> u = ovktest::logUniform<double>(16000, 1e-10, 25.0, true, 66);
  x.insert(x.end(), u.begin(), u.end());
  // Adds values at and just beside whole-number points up to 20, a subnormal, and arguments near
  // the top of the range, where tanh has long reached 1.
  const double extra[] = {0.125, std::nextafter(0.125, 0.0), 16, 18, 20, 19.999999, 1e-310, LD::max(), 0x1.2p1023};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  // The fast bound of 2^27 ulps corresponds to a relative error between 2^-26 and 2^-25, as one
  // double ulp is 2^-53 to 2^-52 of a normal value.
  const struct {
    ovktest::VmUnary<double> f;
    double maxUlp;
  } cases[] = {{ovksTanh_64f_A53, 1}, {ovksTanh_64f_A50, 4}, {ovksTanh_64f_A26, 0x1p27}};
  for (const auto& c : cases) {
    double worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_tanh, x, &worst), c.maxUlp) << worst;
    const double in[] = {0.0, -0.0, LD::infinity(), -LD::infinity(), LD::quiet_NaN(), 30.0, -1e300};
    double out[7];
    ASSERT_EQ(c.f(in, out, 7), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(bitsOf(out[1]), 0x8000000000000000ull);
    EXPECT_EQ(out[2], 1.0);
    EXPECT_EQ(out[3], -1.0);
    EXPECT_TRUE(std::isnan(out[4]));
    EXPECT_EQ(out[5], 1.0);
    EXPECT_EQ(out[6], -1.0);
    ovktest::expectBadArgsUnary(c.f);
    std::vector<double> t(u.begin(), u.begin() + 80);
    // The infinity puts one special lane among ordinary ones, so the length check also covers a
    // vector of mixed kinds.
    t[31] = LD::infinity();
    ovktest::expectLengthsConsistent(c.f, t, 70);
  }
}

TEST(VmSinh, AccuracyOverflowAndStatus) {
  std::vector<float> x = ovktest::randomBits<float>(8000, 67);
  const std::vector<float> u = ovktest::logUniform<float>(16000, 1e-6f, 95.0f, true, 68);
  x.insert(x.end(), u.begin(), u.end());
  const struct {
    ovktest::VmUnary<float> f;
    double maxUlp;
  } cases[] = {{ovksSinh_32f_A24, 1}, {ovksSinh_32f_A21, 2}, {ovksSinh_32f_A11, 8192}};
  for (const auto& c : cases) {
    std::vector<float> y(x.size());
    // The status is not looked at here: many of the random bit patterns overflow, and what matters
    // is that each result, infinite ones included, agrees with the reference.
    c.f(x.data(), y.data(), static_cast<int>(x.size()));
    double worst = 0;
    for (std::size_t i = 0; i < x.size(); ++i) worst = std::max(worst, ovktest::ulpErrorUnary(mpfr_sinh, x[i], y[i]));
    EXPECT_LE(worst, c.maxUlp);
    // sinh(100) is about 1.3e43 and the largest float about 3.4e38, so both middle elements
    // overflow, each to the infinity of its sign. The ordinary 2 that follows must not clear the
    // status.
    const float in[] = {1, 100, -100, 2};
    float out[4];
    EXPECT_EQ(c.f(in, out, 4), StatusOverflowMet);
    EXPECT_EQ(out[1], kInf);
    EXPECT_EQ(out[2], -kInf);
    // The first two are adjacent floats near 89.416: the first still gives a finite result, the
    // second overflows. The calls below take slices of this array to separate the status of each
    // group.
    const float edge[] = {fromBits<float>(0x42B2D4FCu), fromBits<float>(0x42B2D4FDu), -0.0f, kInf, L::quiet_NaN()};
    float r[5];
    EXPECT_EQ(c.f(edge, r, 1), StatusOk);
    // An infinite argument has an exact infinite result, so it reports no overflow, unlike a
    // finite argument that leaves the range.
    EXPECT_EQ(c.f(edge + 2, r + 2, 3), StatusOk);
    EXPECT_EQ(bitsOf(r[2]), 0x80000000u);
    EXPECT_EQ(r[3], kInf);
    EXPECT_TRUE(std::isnan(r[4]));
    // Together the two neighbours must report overflow while the first one keeps its finite
    // result.
    EXPECT_EQ(c.f(edge, r, 2), StatusOverflowMet);
    EXPECT_EQ(r[1], kInf);
    EXPECT_TRUE(std::isfinite(r[0]));
    ovktest::expectBadArgsUnary(c.f);
    std::vector<float> t(u.begin(), u.begin() + 80);
    t[31] = 100;
    ovktest::expectLengthsConsistent(c.f, t, 70);
  }
  // The largest argument with a finite result gives 0x7F7FFFEC, only 0x13 = 19 steps below the
  // largest float, so a small error upward here would turn into infinity.
  const float top = fromBits<float>(0x42B2D4FCu);
  float r;
  ovksSinh_32f_A24(&top, &r, 1);
  EXPECT_EQ(bitsOf(r), 0x7F7FFFECu);
}

TEST(VmCosh, AccuracyOverflowAndStatus) {
  std::vector<float> x = ovktest::randomBits<float>(8000, 69);
  const std::vector<float> u = ovktest::logUniform<float>(16000, 1e-6f, 95.0f, true, 70);
  x.insert(x.end(), u.begin(), u.end());
  const struct {
    ovktest::VmUnary<float> f;
    double maxUlp;
  } cases[] = {{ovksCosh_32f_A24, 1}, {ovksCosh_32f_A21, 4}, {ovksCosh_32f_A11, 8192}};
  for (const auto& c : cases) {
    // As for sinh, the results are computed once, without looking at the status, and then compared
    // point by point with the reference.
    std::vector<float> y(x.size());
    c.f(x.data(), y.data(), static_cast<int>(x.size()));
    double worst = 0;
    for (std::size_t i = 0; i < x.size(); ++i) worst = std::max(worst, ovktest::ulpErrorUnary(mpfr_cosh, x[i], y[i]));
    EXPECT_LE(worst, c.maxUlp);
    // cosh is even and at least 1, so both zeros and the smallest subnormal give exactly 1 and
    // -inf gives +inf. The last element is the largest argument that stays finite, so the whole
    // array must return StatusOk.
    const float in[] = {0.0f, -0.0f, L::denorm_min(), -kInf, L::quiet_NaN(), fromBits<float>(0x42B2D4FCu)};
    float out[6];
    ASSERT_EQ(c.f(in, out, 6), StatusOk);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], 1.0f);
    EXPECT_EQ(out[2], 1.0f);
    EXPECT_EQ(out[3], kInf);
    EXPECT_TRUE(std::isnan(out[4]));
    EXPECT_TRUE(std::isfinite(out[5]));
    // The middle element is the negated first overflowing argument; its result is still +inf
    // because cosh ignores the sign.
    const float over[] = {1, fromBits<float>(0xC2B2D4FDu), 2};
    EXPECT_EQ(c.f(over, out, 3), StatusOverflowMet);
    EXPECT_EQ(out[1], kInf);
    ovktest::expectBadArgsUnary(c.f);
    std::vector<float> t(u.begin(), u.begin() + 80);
    t[31] = 100;
    ovktest::expectLengthsConsistent(c.f, t, 70);
  }
}

// Worked values of the float sine and cosine: the switch of the sine's added
// term, the clamp to the last table entries, both sides of each vector bound
// and the fast class's tiny and subnormal results.
TEST(VmSinhCosh, WorkedValues) {
  // Inputs and outputs are bit patterns, so neighbouring floats can be named exactly and no
  // decimal conversion takes part in the comparison.
  struct Row {
    ovktest::VmUnary<float> f;
    std::uint32_t in, out;
  };
  // Inputs that differ by one in the last digit, such as 0x4131195F and 0x41311960, stand on the
  // two sides of a switch. The fast class may be visibly off: for 0x007FFFFF it gives 0x007FFDE4,
  // which is 539 steps low, or about 6.4e-5 of the value and inside 2^-12.
  const Row rows[] = {
      {ovksSinh_32f_A24, 0x3F800000, 0x3F966CFE}, {ovksSinh_32f_A21, 0x3F800000, 0x3F966CFE},
      {ovksSinh_32f_A11, 0x3F800000, 0x3F966DB7}, {ovksSinh_32f_A24, 0x40000000, 0x40681E7B},
      {ovksSinh_32f_A11, 0x40000000, 0x40681EBD}, {ovksSinh_32f_A24, 0x3FAEAC4F, 0x3FEA2A01},
      {ovksSinh_32f_A24, 0x3FAEAC50, 0x3FEA2A03}, {ovksSinh_32f_A24, 0x4131195F, 0x46FA83B4},
      {ovksSinh_32f_A24, 0x41311960, 0x46FA83C4}, {ovksSinh_32f_A24, 0x42B16700, 0x7EFA834A},
      {ovksSinh_32f_A24, 0x42B16701, 0x7EFA83C7}, {ovksSinh_32f_A21, 0x42AEAC4E, 0x7DFFFF34},
      {ovksSinh_32f_A11, 0x42AEAC4E, 0x7DFFFF34}, {ovksSinh_32f_A21, 0x42AEAC4F, 0x7DFFFFB4},
      {ovksSinh_32f_A24, 0x39800000, 0x39800000}, {ovksSinh_32f_A21, 0x39800000, 0x39800000},
      {ovksSinh_32f_A11, 0x39800000, 0x397FFBC9}, {ovksSinh_32f_A11, 0x007FFFFF, 0x007FFDE4},
      {ovksSinh_32f_A11, 0x00000001, 0x00000001}, {ovksSinh_32f_A24, 0x807FFFFF, 0x807FFFFF},
      {ovksSinh_32f_A24, 0x42B2D4FC, 0x7F7FFFEC}, {ovksSinh_32f_A11, 0xC2B2D4FC, 0xFF7FFFEC},
      {ovksCosh_32f_A21, 0x3F800000, 0x3FC583AA}, {ovksCosh_32f_A11, 0xBF800000, 0x3FC58417},
      {ovksCosh_32f_A21, 0xC0000000, 0x4070C7D0}, {ovksCosh_32f_A11, 0x40000000, 0x4070C810},
      {ovksCosh_32f_A24, 0x42B16700, 0x7EFA834A}, {ovksCosh_32f_A24, 0x42B16701, 0x7EFA83C7},
      {ovksCosh_32f_A21, 0x42AEAC4E, 0x7DFFFF34}, {ovksCosh_32f_A24, 0x807FFFFF, 0x3F800000},
      {ovksCosh_32f_A24, 0x42B2D4FC, 0x7F7FFFEC},
  };
  for (const Row& r : rows) {
    const float x = fromBits<float>(r.in);
    float y = 0;
    ASSERT_EQ(r.f(&x, &y, 1), StatusOk) << x;
    EXPECT_EQ(bitsOf(y), r.out) << std::hex << r.in;
  }
  // The fast classes' relative bounds: 2^-12 (sine), 2^-14 (cosine); the
  // lower cosine's 2^-22.
  std::vector<float> v = ovktest::logUniform<float>(30000, 1e-30f, 89.4f, true, 81);
  // A maxUlp of 0 selects the relative bound. The arguments stay below the overflow point near
  // 89.416 and above 1e-30, so sinh results are finite and normal and a relative error is
  // meaningful.
  expectFloatClass(ovksSinh_32f_A11, mpfr_sinh, v, 0, 0x1p-12);
  expectFloatClass(ovksCosh_32f_A11, mpfr_cosh, v, 0, 0x1p-14);
  expectFloatClass(ovksCosh_32f_A21, mpfr_cosh, v, 0, 0x1p-22);
  // The high cosine stays within 0.6 ulp, at the clamp too.
  std::vector<float> x = ovktest::logUniform<float>(20000, 1e-6f, 88.7f, true, 80);
  // Adds the 32 consecutive floats around 11.07 that enclose the switch between 0x4131195F and
  // 0x41311960; random sampling would hardly ever hit them.
  for (std::uint32_t b = 0x41311950u; b < 0x41311970u; ++b) x.push_back(fromBits<float>(b));
  float worst = 0;
  EXPECT_LE(ovktest::maxUlpUnary(ovksCosh_32f_A24, mpfr_cosh, x, &worst), 0.6) << worst;
}

// Worked values of the float inverse functions, per class.
TEST(VmInverseHyper, WorkedValues) {
  // f and out run in the same class order, so the index c below picks a function together with its
  // expected bits.
  struct Row {
    ovktest::VmUnary<float> f[3];  // HA, LA, EP
    std::uint32_t in, out[3];
  };
  // For large x both asinh and acosh come down to ln(2x), so their rows agree there: 2^30 gives
  // ln(2^31), about 21.4876, in both. The largest float gives 0x42B2D4FC, the same bits as the
  // last argument for which sinh stays finite.
  const Row rows[] = {
      {{ovksAsinh_32f_A24, ovksAsinh_32f_A21, ovksAsinh_32f_A11}, 0x4E800000, {0x41ABE687, 0x41ABE687, 0x41ABE687}},
      {{ovksAsinh_32f_A24, ovksAsinh_32f_A21, ovksAsinh_32f_A11}, 0x4E7FFFFF, {0x41ABE687, 0x41ABE687, 0x41ABE687}},
      {{ovksAsinh_32f_A24, ovksAsinh_32f_A21, ovksAsinh_32f_A11}, 0x7F7FFFFF, {0x42B2D4FC, 0x42B2D4FC, 0x42B2D4FC}},
      {{ovksAsinh_32f_A24, ovksAsinh_32f_A21, ovksAsinh_32f_A11}, 0x80000000, {0x80000000, 0x80000000, 0x80000000}},
      {{ovksAsinh_32f_A24, ovksAsinh_32f_A21, ovksAsinh_32f_A11}, 0x33800000, {0x33800000, 0x33800000, 0x33800000}},
      {{ovksAsinh_32f_A24, ovksAsinh_32f_A21, ovksAsinh_32f_A11}, 0x807FFFFF, {0x807FFFFF, 0x807FFFFF, 0x807FFFFF}},
      {{ovksAcosh_32f_A24, ovksAcosh_32f_A21, ovksAcosh_32f_A11}, 0x40000000, {0x3FA89214, 0x3FA89214, 0x3FA89166}},
      {{ovksAcosh_32f_A24, ovksAcosh_32f_A21, ovksAcosh_32f_A11}, 0x41200000, {0x403F90F7, 0x403F90F7, 0x403F9068}},
      {{ovksAcosh_32f_A24, ovksAcosh_32f_A21, ovksAcosh_32f_A11}, 0x4E7FFFFF, {0x41ABE687, 0x41ABE687, 0x41ABE687}},
      {{ovksAcosh_32f_A24, ovksAcosh_32f_A21, ovksAcosh_32f_A11}, 0x4E800000, {0x41ABE687, 0x41ABE687, 0x41ABE687}},
      {{ovksAcosh_32f_A24, ovksAcosh_32f_A21, ovksAcosh_32f_A11}, 0x7F7FFFFF, {0x42B2D4FC, 0x42B2D4FC, 0x42B2D4FC}},
      {{ovksAcosh_32f_A24, ovksAcosh_32f_A21, ovksAcosh_32f_A11}, 0x3F800000, {0, 0, 0}},
      {{ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}, 0x3F000000, {0x3F0C9F54, 0x3F0C9F54, 0x3F0C9E63}},
      {{ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}, 0xBF000000, {0xBF0C9F54, 0xBF0C9F54, 0xBF0C9E63}},
      {{ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}, 0x3E800000, {0x3E82C578, 0x3E82C578, 0x3E82C4D4}},
      {{ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}, 0x3F666666, {0x3FBC71AF, 0x3FBC71AF, 0x3FBC7176}},
      {{ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}, 0x3F7FFFFF, {0x410AA123, 0x410AA123, 0x410AA123}},
      {{ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}, 0x0C000000, {0x0C000000, 0x0C000000, 0x0C000000}},
      {{ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}, 0x88800000, {0x88800000, 0x88800000, 0x88800000}},
      {{ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}, 0x00000001, {0x00000001, 0x00000001, 0x00000001}},
  };
  for (const Row& r : rows) {
    for (int c = 0; c < 3; ++c) {
      const float x = fromBits<float>(r.in);
      // y starts at 1 because acosh(1) is expected to be 0; a start value of 0 would let a call
      // that writes nothing pass.
      float y = 1;
      ASSERT_EQ(r.f[c](&x, &y, 1), StatusOk);
      EXPECT_EQ(bitsOf(y), r.out[c]) << "class " << c << " in " << std::hex << r.in;
    }
  }
  // The input is 1 + 2^-23. Close to 1, acosh(1 + d) is about sqrt(2d), here sqrt(2^-22) = 2^-11,
  // which is 0x3A000000. Forming the result without losing the small d is the hard part.
  const float x = fromBits<float>(0x3F800001u);
  float y;
  ovksAcosh_32f_A24(&x, &y, 1);
  EXPECT_EQ(bitsOf(y), 0x3A000000u);
  // The array of the domain rule: pole, then outside, then NaN.
  const float in[] = {0.5f, 1.0f, 2.0f, L::quiet_NaN(), fromBits<float>(0x7F800001u)};
  float out[5];
  for (auto f : {ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}) {
    // The status is that of the last element that reports one. The pole at 1 comes before the
    // domain error at 2, and the NaNs after them report nothing.
    EXPECT_EQ(f(in, out, 5), StatusOutsideDomainMet);
    EXPECT_EQ(out[1], kInf);
    // Outside the domain the float functions return the quiet NaN with its sign bit set, while a
    // NaN input keeps its own sign and payload and only gains the quiet bit.
    EXPECT_EQ(bitsOf(out[2]), 0xFFC00000u);
    EXPECT_EQ(bitsOf(out[4]), 0x7FC00001u);
  }
}

TEST(VmAtanh, AccuracyPolesAndDomain) {
  std::vector<float> x = ovktest::randomBits<float>(3000, 71);
  const std::vector<float> u = ovktest::logUniform<float>(6000, 1e-12f, 0.99999994f, true, 72);
  x.insert(x.end(), u.begin(), u.end());
  for (float& v : x) {
    // The negated comparison also catches NaNs, for which every ordered comparison is false, so
    // they are replaced together with values of magnitude 1 or more.
    if (!(std::fabs(v) < 1)) v = 0.5f;  // the domain edges are checked below
  }
  // Covers the largest float below 1 with both signs, where atanh is steepest, and both sides of
  // 2^-5.
  const float edge[] = {std::nextafter(1.0f, 0.0f), -std::nextafter(1.0f, 0.0f), 0x1p-5f, std::nextafter(0x1p-5f, 0.0f)};
  x.insert(x.end(), std::begin(edge), std::end(edge));
  for (auto f : {ovksAtanh_32f_A24, ovksAtanh_32f_A21, ovksAtanh_32f_A11}) {
    // The bound is chosen by comparing the function pointer: 1 ulp for high, 4 for lower, and 0
    // for the fast class, which makes the helper use 2^-11 instead.
    expectFloatClass(f, mpfr_atanh, x, f == ovksAtanh_32f_A24 ? 1.0 : f == ovksAtanh_32f_A21 ? 4.0 : 0.0, 0x1p-11);
    // The order lets slices isolate each status: the first two elements are poles, the next two
    // are outside the domain, and the last three report nothing. Over the whole array the domain
    // error comes last and wins.
    const float in[] = {1, -1, 2, -kInf, L::quiet_NaN(), -0.0f, 0.5f};
    float out[7];
    EXPECT_EQ(f(in, out, 7), StatusOutsideDomainMet);
    EXPECT_EQ(out[0], kInf);
    EXPECT_EQ(out[1], -kInf);
    EXPECT_EQ(bitsOf(out[2]), 0xFFC00000u);
    EXPECT_EQ(bitsOf(out[3]), 0xFFC00000u);
    EXPECT_TRUE(std::isnan(out[4]));
    EXPECT_EQ(bitsOf(out[5]), 0x80000000u);
    EXPECT_EQ(f(in, out, 2), StatusPoleMet);
    EXPECT_EQ(f(in + 4, out, 3), StatusOk);
    ovktest::expectBadArgsUnary(f);
    std::vector<float> t(u.begin(), u.begin() + 80);
    // A pole at 31 and a domain error at 40 make the status depend on the length: a prefix of 32
    // to 40 elements ends with the pole, a longer one with the domain error.
    t[31] = 1;
    t[40] = 3;
    ovktest::expectLengthsConsistent(f, t, 70);
  }
}

TEST(VmAsinhAcosh, AccuracyAndDomain) {
  std::vector<float> x = ovktest::randomBits<float>(3000, 73);
  const std::vector<float> u = ovktest::logUniform<float>(6000, 1e-12f, 1e30f, true, 74);
  x.insert(x.end(), u.begin(), u.end());
  const float extra[] = {1.0f, std::nextafter(1.0f, 2.0f), 0x1p-5f, std::nextafter(0x1p-5f, 0.0f), L::max(), 2.5f};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  std::vector<float> xa = x;
  // Folds the asinh inputs into the domain of acosh: the sign is dropped, and values below 1, NaNs
  // and infinities become 1.5. Special inputs are checked on their own further down.
  for (float& v : xa) {
    v = std::fabs(v);
    if (!(v >= 1) || std::isinf(v)) v = 1.5f;
  }
  for (auto f : {ovksAsinh_32f_A24, ovksAsinh_32f_A21, ovksAsinh_32f_A11}) {
    // asinh is defined for every real number, so x is used unfiltered, and the special values
    // below must return StatusOk.
    expectFloatClass(f, mpfr_asinh, x, f == ovksAsinh_32f_A24 ? 1.0 : f == ovksAsinh_32f_A21 ? 3.0 : 0.0, 0x1p-12);
    const float in[] = {-0.0f, kInf, -kInf, L::quiet_NaN()};
    float out[4];
    EXPECT_EQ(f(in, out, 4), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0x80000000u);
    EXPECT_EQ(out[1], kInf);
    EXPECT_EQ(out[2], -kInf);
    EXPECT_TRUE(std::isnan(out[3]));
    ovktest::expectBadArgsUnary(f);
    ovktest::expectLengthsConsistent(f, std::vector<float>(x.begin(), x.begin() + 80), 70);
  }
  for (auto f : {ovksAcosh_32f_A24, ovksAcosh_32f_A21, ovksAcosh_32f_A11}) {
    expectFloatClass(f, mpfr_acosh, xa, f == ovksAcosh_32f_A24 ? 1.0 : f == ovksAcosh_32f_A21 ? 4.0 : 0.0, 0x1p-11);
    // The first three elements are valid, including 1, whose result must be +0. They are passed
    // again as a slice of three to show that only 0.5 and -inf cause the status.
    const float in[] = {1.0f, kInf, L::quiet_NaN(), 0.5f, -kInf};
    float out[5];
    EXPECT_EQ(f(in, out, 5), StatusOutsideDomainMet);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(out[1], kInf);
    EXPECT_TRUE(std::isnan(out[2]));
    EXPECT_EQ(bitsOf(out[3]), 0xFFC00000u);
    EXPECT_EQ(bitsOf(out[4]), 0xFFC00000u);
    EXPECT_EQ(f(in, out, 3), StatusOk);
    ovktest::expectBadArgsUnary(f);
    std::vector<float> t(xa.begin(), xa.begin() + 80);
    // Zero lies below the domain of acosh, so the length check meets an element that reports a
    // status.
    t[20] = 0;
    ovktest::expectLengthsConsistent(f, t, 70);
  }
}

TEST(VmTanh, ChecksTailsAndInPlace) {
  std::vector<float> x = ovktest::logUniform<float>(80, 1e-3f, 20.0f, true, 64);
  // An infinity and a NaN are placed among ordinary values, so the shared length check also covers
  // elements that need special treatment.
  x[31] = kInf;
  x[40] = L::quiet_NaN();
  for (const TanhCase& c : kTanh) {
    ovktest::expectBadArgsUnary(c.f);
    ovktest::expectLengthsConsistent(c.f, x, 70);
  }
}


// The double classes evaluate fixed rows of their table: the edge values, and
// a replay of the row evaluation (lower accuracy: plain Horner over e1..e11;
// high accuracy: the compensated sum of the two leading terms) for the rows
// below 0.140625 and in [18, 20), bit for bit.
TEST(VmTanh, DoubleRowsBitForBit) {
  // Each row is 13 doubles given as bits, so no decimal conversion can alter a coefficient.
  // Elements 0 to 11 are used as coefficients, and element 12 is added to the argument.
  auto row = [](std::initializer_list<std::uint64_t> b) {
    std::vector<double> e;
    for (std::uint64_t v : b) e.push_back(fromBits<double>(v));
    return e;
  };
  const std::vector<double> rows[3] = {
      row({0, 0, 0x3FF0000000000000, 0xBD197DEAD79668D3, 0xBFD555555553AF3C, 0xBE052F7CCA134846, 0x3FC11111563849D6,
           0xBEB038623673FFB2, 0xBFAB9F685E64022E, 0xBF2A54E2B28F2207, 0x3F97CFB9328A230E, 0xBF75CA6D61723E02, 0}),
      row({0x3C3708A564FAD29A, 0x3FC0E6973998DA48, 0x3FEF712EB25C0888, 0xBFC09B296F7C1EA9, 0xBFD3DD77541EDDA7,
           0x3FB58FFCF4309615, 0x3FBD3ABE845DCF49, 0xBFA791DF538C37FA, 0xBFA4F872F69CD6E8, 0x3F9772E49EF6412B,
           0x3F8CBC0807393909, 0xBF85F06A30F93319, 0xBFC1000000000000}),
      row({0x3C91BF1D80474F0F, 0x3FEFFFFFFFFFFFFE, 0x3CB72071400E6275, 0xBCB72071400A9F37, 0x3CAED5EC39A77629,
           0xBC9ED5EC3B530600, 0x3C88AB2BFED159DE, 0xBC70721D1220B3FC, 0x3C52C96049721FB8, 0xBC32C971215735DC,
           0x3C112EF658AB41A9, 0xBBEB7B598C6AD3DE, 0xC03287E0C98F84E5})};
  // lo and hi give the interval belonging to the row of the same index. Sampling for the first row
  // starts at 2^-40, and zero is added separately below.
  const double lo[3] = {0x1p-40, 0.125, 18.0}, hi[3] = {0.125, 0.140625, 20.0};
  // Each step must be a single fused operation in this order, from e[11] down to e[1]; a separate
  // multiply and add would round twice and break the bit comparison. e[0] is used only by the high
  // class.
  auto low = [](const std::vector<double>& e, double t) {
    const double r = t + e[12];
    double p = e[11];
    for (int k = 10; k >= 1; --k) p = std::fma(p, r, e[k]);
    return p;
  };
  // Terms from e[3] upward go into P and enter Q multiplied by r twice, together with the small
  // correction e[0]. The two leading terms, e[2] * r and e[1], are kept apart so that their
  // rounding errors can be recovered.
  auto high = [](const std::vector<double>& e, double t) {
    const double r = t + e[12];
    double P = e[11];
    for (int k = 10; k >= 3; --k) P = std::fma(P, r, e[k]);
    const double Q = std::fma(r, P * r, e[0]);
    // The fused operation yields the exact error of the rounded product, so m + mlo equals e[2] *
    // r without loss.
    const double m = e[2] * r, mlo = std::fma(r, e[2], -m);
    const double L1 = mlo + Q;
    // s is the rounded sum and z + y the part that rounding dropped. With m = 2^-60 and e[1] = 1,
    // s is 1, v is -1, w and z are 0, and y is 2^-60, exactly what s lost. Regrouping these
    // operations would destroy the correction.
    const double s = m + e[1], v = m - s, w = s + v, z = e[1] + v, y = m - w;
    // The small parts are added together first and s last; changing the order changes the final
    // bits.
    return s + (L1 + (z + y));
  };
  for (int j = 0; j < 3; ++j) {
    std::vector<double> x = ovktest::uniform<double>(3000, lo[j], hi[j], 70 + j);
    // Random points need not hit the start of an interval, so it is added explicitly. For the
    // first row that is 0 rather than the sampling limit 2^-40.
    x.push_back(lo[j] == 0x1p-40 ? 0.0 : lo[j]);
    std::vector<double> a(x.size()), b(x.size()), c(x.size());
    ASSERT_EQ(ovksTanh_64f_A53(x.data(), a.data(), static_cast<int>(x.size())), StatusOk);
    ASSERT_EQ(ovksTanh_64f_A50(x.data(), b.data(), static_cast<int>(x.size())), StatusOk);
    ASSERT_EQ(ovksTanh_64f_A26(x.data(), c.data(), static_cast<int>(x.size())), StatusOk);
    for (std::size_t i = 0; i < x.size(); ++i) {
      ASSERT_EQ(bitsOf(a[i]), bitsOf(high(rows[j], x[i]))) << "row " << j << " x " << x[i];
      ASSERT_EQ(bitsOf(b[i]), bitsOf(low(rows[j], x[i]))) << "row " << j << " x " << x[i];
      // The fast export must give the same bits as the lower one, so the plain Horner replay
      // covers both.
      ASSERT_EQ(bitsOf(c[i]), bitsOf(b[i]));
    }
  }
  // Edge values.
  const double in[] = {19.999, 1.0, 0.125, -19.999};
  double a[4], b[4], c[4];
  ASSERT_EQ(ovksTanh_64f_A53(in, a, 4), StatusOk);
  ASSERT_EQ(ovksTanh_64f_A50(in, b, 4), StatusOk);
  ASSERT_EQ(ovksTanh_64f_A26(in, c, 4), StatusOk);
  // tanh(19.999) differs from 1 by less than 1e-17 and rounds to 1, which the high class returns.
  // The other two end one step lower, at 1 - 2^-53, which their bounds permit.
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(b[0], 0.9999999999999999);
  EXPECT_EQ(c[0], 0.9999999999999999);
  EXPECT_EQ(b[3], -0.9999999999999999);
  // At 1 and 0.125 the three classes agree on the same double, so one expected value serves them
  // all.
  for (const double* r : {a, b, c}) {
    EXPECT_EQ(r[1], 0.7615941559557649);
    EXPECT_EQ(r[2], 0.12435300177159621);
  }
}

// Double-precision hyperbolic sine and cosine.
using LD = std::numeric_limits<double>;
constexpr double kInfD = LD::infinity();
double d64(std::uint64_t b) { return fromBits<double>(b); }

std::vector<double> sinhCoshInputs(std::uint64_t seed) {
  std::vector<double> x = ovktest::randomBits<double>(6000, seed);
  // The range goes up to 712, slightly past the overflow point near 710.476, so infinite results
  // are compared with the reference too. Using seed + 1 keeps this sequence apart from the bit
  // patterns above.
  const std::vector<double> u = ovktest::logUniform<double>(20000, 1e-12, 712.0, true, seed + 1);
  x.insert(x.end(), u.begin(), u.end());
  // Around the table switches, the vector bounds and the overflow bound.
  const double edge[] = {0.05, 0x1p-30, 0.0217, 0.065, 1, 2, 22.0, d64(0x4084EE33FFFFFFFF), d64(0x4084EE3400000000),
                         d64(0x40861D99FFFFFFFF), d64(0x40861D9A00000000), d64(0x408633C378987900),
                         d64(0x408633CE8FB9F87D), 1e-310, LD::denorm_min()};
  // Both signs are added, so each switch is also tested on the negative side, where sinh must
  // mirror its result and cosh must repeat it.
  for (double e : edge) {
    x.push_back(e);
    x.push_back(-e);
  }
  return x;
}

struct SinhCoshD {
  ovktest::VmUnary<double> f;
  double maxUlp;
};

TEST(VmSinhCoshD, AccuracyPerClass) {
  const std::vector<double> x = sinhCoshInputs(81);
  // The fast class is held to the same 2 ulps as the lower one, which fits the bit-for-bit
  // comparison at the end of this test.
  const SinhCoshD sinh[] = {{ovksSinh_64f_A53, 1}, {ovksSinh_64f_A50, 2}, {ovksSinh_64f_A26, 2}};
  const SinhCoshD cosh[] = {{ovksCosh_64f_A53, 1}, {ovksCosh_64f_A50, 2}, {ovksCosh_64f_A26, 2}};
  for (const auto& c : sinh) {
    double worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_sinh, x, &worst), c.maxUlp) << worst;
  }
  for (const auto& c : cosh) {
    double worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_cosh, x, &worst), c.maxUlp) << worst;
  }
  // The fast sine is the lower one, bit for bit.
  std::vector<double> a(x.size()), b(x.size());
  // The outputs of the two classes go to separate buffers, which are then reused for cosh; the
  // sinh comparison therefore has to finish before the next pair of calls.
  ovksSinh_64f_A50(x.data(), a.data(), static_cast<int>(x.size()));
  ovksSinh_64f_A26(x.data(), b.data(), static_cast<int>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) ASSERT_EQ(bitsOf(a[i]), bitsOf(b[i])) << x[i];
  ovksCosh_64f_A50(x.data(), a.data(), static_cast<int>(x.size()));
  ovksCosh_64f_A26(x.data(), b.data(), static_cast<int>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) ASSERT_EQ(bitsOf(a[i]), bitsOf(b[i])) << x[i];
}

// Worked values: both sides of each class's vector bound, the N = 1 rule of
// the high sine, and the last finite results.
TEST(VmSinhCoshD, WorkedValues) {
  struct Row {
    ovktest::VmUnary<double> f;
    std::uint64_t in, out;
  };
  // The classes may differ in the last bit and each is pinned to its own value: for 0.05 the high
  // sinh ends in FB and the lower in FC. The last finite result, 0x7FEFFFFFFFFFFD3B, lies 0x2C4 =
  // 708 steps below the largest double.
  const Row rows[] = {
      {ovksSinh_64f_A53, 0x3FF0000000000000, 0x3FF2CD9FC44EB982},
      {ovksSinh_64f_A50, 0x3FF0000000000000, 0x3FF2CD9FC44EB982},
      {ovksSinh_64f_A53, 0xBFF0000000000000, 0xBFF2CD9FC44EB982},
      {ovksSinh_64f_A53, 0x3FA999999999999A, 0x3FA99C54BCF10DFB},
      {ovksSinh_64f_A50, 0x3FA999999999999A, 0x3FA99C54BCF10DFC},
      {ovksSinh_64f_A53, 0x4084EE33FFFFFFFF, 0x7C4372FAEEACA08D},
      {ovksSinh_64f_A53, 0x4084EE3400000000, 0x7C4372FAEEACA2FB},
      {ovksSinh_64f_A50, 0x40861D99FFFFFFFF, 0x7FAFE6D6FD5D9A2A},
      {ovksSinh_64f_A50, 0x40861D9A00000000, 0x7FAFE6D6FD5D9E28},
      {ovksSinh_64f_A53, 0x408633CE8FB9F87D, 0x7FEFFFFFFFFFFD3B},
      {ovksSinh_64f_A50, 0x408633CE8FB9F87D, 0x7FEFFFFFFFFFFD3B},
      {ovksSinh_64f_A53, 0x0000000000000001, 0x0000000000000001},
      {ovksSinh_64f_A50, 0x8000000000000001, 0x8000000000000001},
      {ovksCosh_64f_A53, 0x3FF0000000000000, 0x3FF8B07551D9F550},
      {ovksCosh_64f_A50, 0xBFF0000000000000, 0x3FF8B07551D9F551},
      {ovksCosh_64f_A26, 0x3FF0000000000000, 0x3FF8B07551D9F551},
      {ovksCosh_64f_A53, 0x4000000000000000, 0x400E18FA0DF2D9BC},
      {ovksCosh_64f_A50, 0x4000000000000000, 0x400E18FA0DF2D9BB},
      {ovksCosh_64f_A53, 0x40861D99FFFFFFFF, 0x7FAFE6D6FD5D9A2B},
      {ovksCosh_64f_A50, 0x40861D99FFFFFFFF, 0x7FAFE6D6FD5D9A2B},
      {ovksCosh_64f_A53, 0x40861D9A00000000, 0x7FAFE6D6FD5D9E28},
      {ovksCosh_64f_A50, 0xC08633CE8FB9F87D, 0x7FEFFFFFFFFFFD3B},
      {ovksCosh_64f_A53, 0x8000000000000000, 0x3FF0000000000000},
      {ovksCosh_64f_A50, 0x000FFFFFFFFFFFFF, 0x3FF0000000000000},
  };
  for (const Row& r : rows) {
    const double x = d64(r.in);
    double y = 0;
    ASSERT_EQ(r.f(&x, &y, 1), StatusOk) << x;
    EXPECT_EQ(bitsOf(y), r.out) << x;
  }
}

TEST(VmSinhCoshD, OverflowSpecialValuesAndChecks) {
  const ovktest::VmUnary<double> sinh[] = {ovksSinh_64f_A53, ovksSinh_64f_A50, ovksSinh_64f_A26};
  const ovktest::VmUnary<double> cosh[] = {ovksCosh_64f_A53, ovksCosh_64f_A50, ovksCosh_64f_A26};
  // This is one step above 0x408633CE8FB9F87D, the last argument with a finite result in the
  // worked values, and so the first that must overflow.
  const double over = d64(0x408633CE8FB9F87E);
  for (int k = 0; k < 6; ++k) {
    const bool isSinh = k < 3;
    const auto f = isSinh ? sinh[k] : cosh[k - 3];
    // The array is used in three slices: 0 to 3 with clear overflows, 4 and 5 exactly at the
    // bound, and 6 to 10 with values that report nothing. Each slice writes to the same offset in
    // out, so the indexes match.
    const double in[] = {1, 800, -800, 2, over, -over, 0.0, -0.0, kInfD, -kInfD, LD::quiet_NaN()};
    double out[11];
    EXPECT_EQ(f(in, out, 4), StatusOverflowMet);
    EXPECT_EQ(out[1], kInfD);
    EXPECT_EQ(out[2], isSinh ? -kInfD : kInfD);
    EXPECT_EQ(f(in + 4, out + 4, 2), StatusOverflowMet);
    EXPECT_EQ(out[4], kInfD);
    EXPECT_EQ(out[5], isSinh ? -kInfD : kInfD);
    EXPECT_EQ(f(in + 6, out + 6, 5), StatusOk);
    // Bits are needed here because sinh must keep the sign of zero, while cosh turns both zeros
    // into exactly 1.
    EXPECT_EQ(bitsOf(out[6]), isSinh ? 0u : 0x3FF0000000000000u);
    EXPECT_EQ(bitsOf(out[7]), isSinh ? 0x8000000000000000u : 0x3FF0000000000000u);
    EXPECT_EQ(out[8], kInfD);
    EXPECT_EQ(out[9], isSinh ? -kInfD : kInfD);
    EXPECT_TRUE(std::isnan(out[10]));
    ovktest::expectBadArgsUnary(f);
    // Ordinary values stop at 700, below the overflow point, so the 800 placed at 31 is what
    // overflows. The infinity and the NaN at 40 and 41 sit side by side as neighbouring special
    // elements.
    std::vector<double> t = ovktest::logUniform<double>(80, 1e-3, 700.0, true, 90 + k);
    t[31] = 800;
    t[40] = kInfD;
    t[41] = LD::quiet_NaN();
    ovktest::expectLengthsConsistent(f, t, 70);
  }
  // Sinh is odd bit for bit.
  std::vector<double> x = ovktest::logUniform<double>(500, 1e-300, 705.0, false, 97), nx(500), y(500), ny(500);
  // The source stays at or below 705, so no result overflows and the sign comparison runs on
  // finite values.
  for (int i = 0; i < 500; ++i) nx[i] = -x[i];
  for (auto f : sinh) {
    f(x.data(), y.data(), 500);
    f(nx.data(), ny.data(), 500);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(bitsOf(ny[i]), bitsOf(y[i]) ^ 0x8000000000000000ull) << x[i];
  }
}

// Double-precision inverse functions: HA within 1 ulp, LA within 3, EP within
// its relative bound, over bit patterns and the paths' bounds.
struct InverseD {
  // The order is binding: expectInverseAccuracy holds element 0 to 1 ulp, element 1 to 3 ulps and
  // element 2 to epRel.
  ovktest::VmUnary<double> f[3];  // HA, LA, EP
  ovktest::MpfrUnary ref;
  double epRel;
};

// Computes all results in one call and returns the largest relative error. at is written only when
// an error exceeds the largest before it, so it keeps the caller's value if every result is exact.
double worstRelative(ovktest::VmUnary<double> f, ovktest::MpfrUnary ref, const std::vector<double>& x, double* at) {
  std::vector<double> y(x.size());
  f(x.data(), y.data(), static_cast<int>(x.size()));
  double m = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // A point is skipped only if result and reference are both NaN; a NaN from just one of them
    // goes on to the error calculation.
    if (std::isnan(y[i]) && std::isnan(ovktest::roundedUnary(ref, x[i]))) continue;
    const double e = ovktest::relativeErrorUnary(ref, x[i], y[i]);
    if (e > m) {
      m = e;
      *at = x[i];
    }
  }
  return m;
}

void expectInverseAccuracy(const InverseD& c, const std::vector<double>& x) {
  double at = 0;
  EXPECT_LE(ovktest::maxUlpUnary(c.f[0], c.ref, x, &at), 1.0) << at;
  EXPECT_LE(ovktest::maxUlpUnary(c.f[1], c.ref, x, &at), 3.0) << at;
  EXPECT_LE(worstRelative(c.f[2], c.ref, x, &at), c.epRel) << at;
}

// Each edge adds itself and its two neighbours, or six values with both signs. For 1 these are 1,
// 1 - 2^-53 and 1 + 2^-52; for the largest double the upper neighbour is infinity. x is taken by
// value, so the caller's vector changes only if it assigns the result.
std::vector<double> withEdges(std::vector<double> x, std::initializer_list<double> edges, bool bothSigns) {
  for (double e : edges) {
    for (double v : {e, std::nextafter(e, 0.0), std::nextafter(e, kInfD)}) {
      x.push_back(v);
      if (bothSigns) x.push_back(-v);
    }
  }
  return x;
}

TEST(VmInverseHyperD, Asinh) {
  const InverseD c{{ovksAsinh_64f_A53, ovksAsinh_64f_A50, ovksAsinh_64f_A26}, mpfr_asinh, 0x1p-32};
  std::vector<double> x = ovktest::randomBits<double>(6000, 101);
  const std::vector<double> u = ovktest::logUniform<double>(20000, 1e-20, 1e20, true, 102);
  x.insert(x.end(), u.begin(), u.end());
  // 2^-9 and 2^30 switch paths; u = 2^-31 switches the cut; near sqrt(2)
  // the table's halves meet.
  x = withEdges(x, {0x1p-9, 0x1p30, 0x1p-31, 1.4142135623730951, 0.9, 1.0, LD::max(), 1e-310, 0x1p-53}, true);
  expectInverseAccuracy(c, x);
  // Holds 2^30 and a value slightly below it, one on each side of the path switch. The last two
  // must come back unchanged, since the cubic term of asinh is far below half an ulp for them.
  const double in[] = {0.0, -0.0, 0x1p30, 0x1p30 - 64, LD::max(), kInfD, -kInfD, LD::quiet_NaN(), 1e-310, -0x1p-53};
  for (auto f : c.f) {
    double out[10];
    ASSERT_EQ(f(in, out, 10), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(bitsOf(out[1]), 0x8000000000000000ull);
    // asinh(2^30) is ln(2^31) to double precision, about 21.4876, and all three classes must give
    // the same bits.
    EXPECT_EQ(bitsOf(out[2]), 0x40357CD0E7026820ull);
    EXPECT_EQ(out[5], kInfD);
    EXPECT_EQ(out[6], -kInfD);
    EXPECT_TRUE(std::isnan(out[7]));
    EXPECT_EQ(out[8], 1e-310);
    EXPECT_EQ(out[9], -0x1p-53);
    ovktest::expectBadArgsUnary(f);
    std::vector<double> t(u.begin(), u.begin() + 80);
    t[31] = kInfD;
    t[36] = LD::quiet_NaN();
    t[77] = -kInfD;
    ovktest::expectLengthsConsistent(f, t, 70);
  }
  double out;
  // The result for the largest double is checked per class because the two end one step apart: the
  // high class in 7E and the lower in 7D, both within their ulp bounds.
  ovksAsinh_64f_A53(&in[4], &out, 1);
  EXPECT_EQ(bitsOf(out), 0x408633CE8FB9F87Eull);
  ovksAsinh_64f_A50(&in[4], &out, 1);
  EXPECT_EQ(bitsOf(out), 0x408633CE8FB9F87Dull);
  // Odd bit for bit.
  std::vector<double> nx(u.size()), y(u.size()), ny(u.size());
  // u is reused because it spans 1e-20 to 1e20 and so crosses the path switches; mirrored inputs
  // must take the same path and differ in the sign bit alone.
  for (std::size_t i = 0; i < u.size(); ++i) nx[i] = -u[i];
  for (auto f : c.f) {
    f(u.data(), y.data(), static_cast<int>(u.size()));
    f(nx.data(), ny.data(), static_cast<int>(u.size()));
    for (std::size_t i = 0; i < u.size(); ++i) ASSERT_EQ(bitsOf(ny[i]), bitsOf(y[i]) ^ 0x8000000000000000ull);
  }
}

TEST(VmInverseHyperD, Acosh) {
  const InverseD c{{ovksAcosh_64f_A53, ovksAcosh_64f_A50, ovksAcosh_64f_A26}, mpfr_acosh, 0x1p-31};
  std::vector<double> x = ovktest::logUniform<double>(20000, 1.0, 1e300, false, 103);
  // Close to 1, acosh(1 + d) behaves like sqrt(2d), so tiny changes of the argument matter most
  // there. These 6000 points lie within 2^-20 of 1.
  const std::vector<double> n = ovktest::logUniform<double>(6000, 1.0, 1.0 + 0x1p-20, false, 104);
  x.insert(x.end(), n.begin(), n.end());
  x = withEdges(x, {0x1p30, 1.0 + 0x1p-31, 1.4142135623730951, 2.0, LD::max()}, false);
  // The neighbour above 1 is added by hand: passing 1 to withEdges would also add 1 - 2^-53, which
  // is outside the domain.
  x.push_back(1.0 + 0x1p-52);
  expectInverseAccuracy(c, x);
  // The first four are in the domain or NaN and must return StatusOk. The five after them are all
  // below 1, including both zeros and a subnormal, and must give a NaN and the domain status.
  const double in[] = {1.0, kInfD, LD::quiet_NaN(), 2.0, 0.999999, 0.0, -0.0, -kInfD, 1e-310};
  for (auto f : c.f) {
    double out[9];
    EXPECT_EQ(f(in, out, 4), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(out[1], kInfD);
    EXPECT_TRUE(std::isnan(out[2]));
    EXPECT_NEAR(out[3], 1.316957896924817, 1e-9);  // the fast class to about 2^-31
    EXPECT_EQ(f(in, out, 9), StatusOutsideDomainMet);
    // The double functions mark a domain error with a positive quiet NaN, whereas the float tests
    // expect the sign bit set.
    for (int i = 4; i < 9; ++i) EXPECT_EQ(bitsOf(out[i]), 0x7FF8000000000000ull) << i;
    ovktest::expectBadArgsUnary(f);
    std::vector<double> t(x.begin(), x.begin() + 80);
    t[20] = 0.5;
    // acosh(1) is exactly 0, so besides the domain error at 20 the length check also sees the
    // lower end of the domain.
    t[33] = 1.0;
    t[77] = LD::quiet_NaN();
    ovktest::expectLengthsConsistent(f, t, 70);
  }
}

TEST(VmInverseHyperD, Atanh) {
  const InverseD c{{ovksAtanh_64f_A53, ovksAtanh_64f_A50, ovksAtanh_64f_A26}, mpfr_atanh, 0x1p-34};
  std::vector<double> x = ovktest::logUniform<double>(20000, 1e-300, 1.0 - 0x1p-53, true, 105);
  const std::vector<double> n = ovktest::logUniform<double>(4000, 0.999, 1.0 - 0x1p-53, true, 106);
  x.insert(x.end(), n.begin(), n.end());
  std::vector<double> r = ovktest::randomBits<double>(4000, 107);
  for (double v : r) {
    // Keeps only arguments inside the open interval; NaNs fail the comparison and are dropped as
    // well.
    if (std::fabs(v) < 1) x.push_back(v);
  }
  x = withEdges(x, {0x1p-970, 0x1p-31, 0.5, 0.17, 0.4142135623730951}, true);
  // The largest double below 1 is added by hand, because withEdges would also add its upper
  // neighbour 1, a pole.
  x.push_back(1.0 - 0x1p-53);
  expectInverseAccuracy(c, x);
  // Elements 0 to 7 report nothing, 8 and 9 are the poles, and 10 to 12 lie outside the domain, so
  // a prefix or a single element can be passed to test each status.
  const double in[] = {0.0, -0.0, 0x1p-971, 0x1p-970, 0.5, -0.5, 1.0 - 0x1p-53, LD::quiet_NaN(),
                       1.0, -1.0, 1.5, kInfD, -kInfD};
  for (auto f : c.f) {
    double out[13];
    EXPECT_EQ(f(in, out, 8), StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(bitsOf(out[1]), 0x8000000000000000ull);
    // For arguments this small the correction to atanh(x) = x vanishes in rounding, so both sides
    // of the 2^-970 switch must return the input exactly.
    EXPECT_EQ(out[2], 0x1p-971);
    EXPECT_EQ(out[3], 0x1p-970);
    EXPECT_NEAR(out[4], 0.549306144334055, 1e-10);
    EXPECT_EQ(bitsOf(out[5]), bitsOf(out[4]) ^ 0x8000000000000000ull);
    // With x = 1 - 2^-53, (1 + x) / (1 - x) is almost 2^54, so atanh is half of its logarithm, 27
    // * ln 2 = 18.71497. The tolerances are wide enough for the fast class.
    EXPECT_NEAR(out[6], 18.714973875118524, 1e-8);
    EXPECT_TRUE(std::isnan(out[7]));
    EXPECT_EQ(f(in, out, 13), StatusOutsideDomainMet);
    EXPECT_EQ(out[8], kInfD);
    EXPECT_EQ(out[9], -kInfD);
    for (int i = 10; i < 13; ++i) EXPECT_EQ(bitsOf(out[i]), 0x7FF8000000000000ull) << i;
    EXPECT_EQ(f(in + 8, out, 1), StatusPoleMet);
    const double order[] = {2.0, 1.0, 0.5, LD::quiet_NaN()};
    // Shows that position decides and not severity: 2 then 1 ends with the pole, while in mixed
    // the 1 comes first and the domain error wins. The 0.5 and the NaN after a pole leave its
    // status standing.
    EXPECT_EQ(f(order, out, 2), StatusPoleMet);
    EXPECT_EQ(f(order + 1, out, 3), StatusPoleMet);
    const double mixed[] = {0.5, 1.0, 2.0, LD::quiet_NaN()};
    EXPECT_EQ(f(mixed, out, 4), StatusOutsideDomainMet);
    ovktest::expectBadArgsUnary(f);
    std::vector<double> t(x.begin(), x.begin() + 80);
    // The pole at 20 precedes the domain error at 33, so a prefix of 21 to 33 elements reports the
    // pole and a longer one the domain error.
    t[20] = 1.0;
    t[33] = -3.0;
    t[77] = LD::quiet_NaN();
    ovktest::expectLengthsConsistent(f, t, 70);
  }
}

// The caller's rounding, flush-to-zero and exception modes change no result
// and are back after the call, also where special lanes were finished.
TEST(VmHyperState, CallerStateKept) {
  // The ranges ignore each function's domain on purpose of coverage: sinh and cosh overflow, and
  // acosh and atanh meet invalid arguments, so elements finished outside the ordinary path occur
  // in the same call.
  std::vector<float> xf = ovktest::logUniform<float>(200, 1e-30f, 1e30f, true, 120);
  std::vector<double> xd = ovktest::logUniform<double>(200, 1e-300, 1e300, true, 121);
  const float sf[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 2.0f, 100.0f, kInf, -kInf, L::quiet_NaN(), L::denorm_min()};
  const double sd[] = {0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 800.0, kInfD, -kInfD, LD::quiet_NaN(), LD::denorm_min()};
  xf.insert(xf.end(), std::begin(sf), std::end(sf));
  xd.insert(xd.end(), std::begin(sd), std::end(sd));
  // Each entry joins a name, an export, its reference and its accuracy class, and the loops below
  // run all of them over the same inputs. A new class or function is covered by adding an entry.
  const ovktest::VmUnaryCase<float> cf[] = {
      {"sinh32f", ovksSinh_32f_A24, mpfr_sinh, AccuracyHigh},   {"sinh32f", ovksSinh_32f_A21, mpfr_sinh, AccuracyLow},
      {"sinh32f", ovksSinh_32f_A11, mpfr_sinh, AccuracyFast},   {"cosh32f", ovksCosh_32f_A24, mpfr_cosh, AccuracyHigh},
      {"cosh32f", ovksCosh_32f_A21, mpfr_cosh, AccuracyLow},    {"cosh32f", ovksCosh_32f_A11, mpfr_cosh, AccuracyFast},
      {"asinh32f", ovksAsinh_32f_A24, mpfr_asinh, AccuracyHigh}, {"asinh32f", ovksAsinh_32f_A21, mpfr_asinh, AccuracyLow},
      {"asinh32f", ovksAsinh_32f_A11, mpfr_asinh, AccuracyFast}, {"acosh32f", ovksAcosh_32f_A24, mpfr_acosh, AccuracyHigh},
      {"acosh32f", ovksAcosh_32f_A21, mpfr_acosh, AccuracyLow},  {"acosh32f", ovksAcosh_32f_A11, mpfr_acosh, AccuracyFast},
      {"atanh32f", ovksAtanh_32f_A24, mpfr_atanh, AccuracyHigh}, {"atanh32f", ovksAtanh_32f_A21, mpfr_atanh, AccuracyLow},
      {"atanh32f", ovksAtanh_32f_A11, mpfr_atanh, AccuracyFast}};
  const ovktest::VmUnaryCase<double> cd[] = {
      {"sinh64f", ovksSinh_64f_A53, mpfr_sinh, AccuracyHigh},   {"sinh64f", ovksSinh_64f_A50, mpfr_sinh, AccuracyLow},
      {"sinh64f", ovksSinh_64f_A26, mpfr_sinh, AccuracyFast},   {"cosh64f", ovksCosh_64f_A53, mpfr_cosh, AccuracyHigh},
      {"cosh64f", ovksCosh_64f_A50, mpfr_cosh, AccuracyLow},    {"cosh64f", ovksCosh_64f_A26, mpfr_cosh, AccuracyFast},
      {"asinh64f", ovksAsinh_64f_A53, mpfr_asinh, AccuracyHigh}, {"asinh64f", ovksAsinh_64f_A50, mpfr_asinh, AccuracyLow},
      {"asinh64f", ovksAsinh_64f_A26, mpfr_asinh, AccuracyFast}, {"acosh64f", ovksAcosh_64f_A53, mpfr_acosh, AccuracyHigh},
      {"acosh64f", ovksAcosh_64f_A50, mpfr_acosh, AccuracyLow},  {"acosh64f", ovksAcosh_64f_A26, mpfr_acosh, AccuracyFast},
      {"atanh64f", ovksAtanh_64f_A53, mpfr_atanh, AccuracyHigh}, {"atanh64f", ovksAtanh_64f_A50, mpfr_atanh, AccuracyLow},
      {"atanh64f", ovksAtanh_64f_A26, mpfr_atanh, AccuracyFast}};
  for (const auto& c : cf) ovktest::expectCallerStateKept(c, xf);
  for (const auto& c : cd) ovktest::expectCallerStateKept(c, xd);
}

}  // namespace
