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
#include "ovkvm.h"
#include "vm/atrig/kernels.h"
#include "vm/root/estimate.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<float>;
constexpr float kInf = L::infinity();

float atan2Rare(float y, float x) {
  // The result is preset to 7, which no angle in [-pi, pi] can equal, so a routine that returns
  // without writing is noticed.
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
  // The rows straddle both ends of the ordinary range: 0x00FFFFFF is the last value below 2^-125
  // and comes back unchanged, while 0x7D000000 is 2^123 and already rounds to pi/2. The signalling
  // NaN 0x7FA12345 returns quietened as 0x7FE12345.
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
  // The expected words are multiples of pi/4: 0x3F490FDB is pi/4, 0x3FC90FDB pi/2, 0x4016CBE4
  // 3pi/4 and 0x40490FDB pi. With y = 1e-30 and x = -1 the distance from pi is far below half an
  // ulp, so pi itself is expected.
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
    // A NaN operand has no error in ulps to measure; the test above covers those.
    if (std::isnan(y[i]) || std::isnan(x[i])) continue;
    worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_atan2, y[i], x[i], atan2Rare(y[i], x[i])));
    // Against x = 1 or -0.75 these magnitudes give quotients from 1e-3 to about 1.3e18, so both
    // paths and both half planes are reached however the random patterns fall.
    const float yy = m[i], xx = (i & 1) ? 1.0f : -0.75f;
    worst = std::max(worst, ovktest::ulpErrorBinary(mpfr_atan2, yy, xx, atan2Rare(yy, xx)));
  }
  // Half an ulp is the limit for a correctly rounded result, which is tighter than the bounds set
  // for the exported kernels.
  EXPECT_LE(worst, 0.5);
}


// The lower-accuracy two-argument kernel replayed in scalar code: the
// quotient of the smaller magnitude by the larger by parts (significands
// from the same reciprocal estimate, exponents subtracted), the even and odd
// halves of the degree-8 polynomial joined by one fused multiply-add, and the
// quadrant. The kernel must give the same bits.
float rcp14(float x) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<float> d;
  // Every lane is set to x, so reading the first lane gives the estimate for x.
  return hn::GetLane(ovk::vm::rcpEstimate14(d, hn::Set(d, x)));
}

float atan2LaReplay(float y, float x) {
  const float ay = std::fabs(y), ax = std::fabs(x);
  // Equal magnitudes count as not less, so they take the branch with quotient -1 and the pi/2
  // offset.
  const bool k = ay < ax;
  // When |y| >= |x| the quotient is -|x|/|y|, and the angle is pi/2 plus its arctangent. This
  // keeps the magnitude of the quotient at most 1.
  const float num = k ? ay : -ax, den = k ? ax : ay;
  // Splits a normal number into its biased exponent and a signed significand in [1, 2). For -6.0 e
  // is 129 and the return value is -1.5. The bias cancels later in en - ed. Subnormals do not fit
  // this scheme.
  auto parts = [](float v, int& e) {
    const std::uint32_t b = bitsOf(v);
    e = static_cast<int>((b >> 23) & 0xFF);
    return fromBits<float>((b & 0x807FFFFFu) | 0x3F800000u);
  };
  int en = 0, ed = 0;
  const float mn = parts(num, en), md = parts(den, ed);
  const float r = rcp14(md), q0 = mn * r;
  // The fused inner step finds the remainder mn - q0 * md with a single rounding, and r times that
  // remainder corrects the first quotient.
  const float q = std::fma(r, std::fma(-q0, md, mn), q0);
  // Scaling in double is exact for these exponents, so the conversion to float is the one
  // rounding, even when the quotient is subnormal in float.
  const float t = static_cast<float>(std::ldexp(static_cast<double>(q), en - ed));  // one rounding
  // Inside this function L is the coefficient array and hides the numeric_limits alias of the same
  // name.
  const float L[9] = {1.0f,
                      fromBits<float>(0xBEAAAA49u), fromBits<float>(0x3E4CB79Fu), fromBits<float>(0xBE1161F8u),
                      fromBits<float>(0x3DD96474u), fromBits<float>(0xBD987629u), fromBits<float>(0x3D2BC384u),
                      fromBits<float>(0xBC7F2631u), fromBits<float>(0x3B322CC0u)};
  const float s = t * t, s2 = s * s;
  // The even coefficients are gathered here and the odd ones below, both in powers of s2. The
  // grouping decides the roundings, so rewriting it as a plain Horner chain could change the last
  // bit.
  const float E = std::fma(s2, std::fma(s2, std::fma(s2, std::fma(s2, L[8], L[6]), L[4]), L[2]), L[0]);
  const float O = std::fma(s2, std::fma(s2, std::fma(s2, L[7], L[5]), L[3]), L[1]);
  const float P = std::fma(s, O, E);
  float R = std::fma(t, P, k ? 0.0f : fromBits<float>(0x3FC90FDBu));
  const std::uint32_t sx = bitsOf(x) & 0x80000000u, sy = bitsOf(y) & 0x80000000u;
  // R is not negative at this point, so setting the sign bit negates it and the next step forms pi
  // - R. For y = 1, x = -1 that is pi - pi/4 = 3pi/4.
  R = fromBits<float>(bitsOf(R) | sx);
  if (sx) R = R + fromBits<float>(0x40490FDBu);
  return fromBits<float>(bitsOf(R) | sy);
}

TEST(Atan2Kernels, WorkedValues) {
  const float y[] = {1.0f, 1.0f, -1.0f}, x[] = {1.0f, -1.0f, -1.0f};
  struct Row {
    StatusCode (*f)(const float*, const float*, float*, int);
    std::uint32_t want[3];
  };
  const Row rows[] = {{ovksAtan2_32f_A24, {0x3F490FDBu, 0x4016CBE4u, 0xC016CBE4u}},
                      {ovksAtan2_32f_A21, {0x3F490FDAu, 0x4016CBE4u, 0xC016CBE4u}},
                      {ovksAtan2_32f_A11, {0x3F49153Eu, 0x4016CA8Cu, 0xC016CA8Cu}}};
  // At (1, 1) the low class is one ulp under the rounded pi/4 and the fast class 1379 ulps above
  // it.
  for (const Row& r : rows) {
    float out[3];
    ASSERT_EQ(r.f(y, x, out, 3), StatusOk);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bitsOf(out[i]), r.want[i]) << i;
  }
}

TEST(Atan2Kernels, LowerAccuracyReplayBitForBit) {
  // Ordinary lanes: both magnitudes in [2^-125, 2^123), ratios from equal to
  // far apart (subnormal quotients included), every sign combination.
  std::vector<float> y, x;
  const auto a = ovktest::uniform<std::uint32_t>(40000, 0x01000000u, 0x7CFFFFFFu, 5);
  const auto b = ovktest::uniform<std::uint32_t>(40000, 0x3E000000u, 0x41000000u, 6);
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Bit 1 of i becomes the sign of x and bit 0 the sign of y, so four consecutive elements cover
    // the four quadrants.
    const std::uint32_t sgn = static_cast<std::uint32_t>(i & 3) << 30 & 0x80000000u;
    y.push_back(fromBits<float>(a[i] | ((i & 1) ? 0x80000000u : 0u)));
    // Two thirds of the x values have magnitudes from 1/8 to 8; the rest are drawn from the same
    // wide range as y. At i = 0 both come from a[0], which gives a ratio of exactly 1.
    x.push_back(fromBits<float>((i % 3 ? b[i] : a[(i * 7) % a.size()]) | sgn));
  }
  std::vector<float> got(y.size());
  ASSERT_EQ(ovksAtan2_32f_A21(y.data(), x.data(), got.data(), static_cast<int>(y.size())), StatusOk);
  int bad = 0;
  // The loop stops after five mismatches to keep a systematic failure readable.
  for (std::size_t i = 0; i < y.size() && bad < 5; ++i) {
    const float want = atan2LaReplay(y[i], x[i]);
    if (bitsOf(got[i]) != bitsOf(want)) {
      ++bad;
      ADD_FAILURE() << y[i] << ", " << x[i] << ": " << std::hex << bitsOf(got[i]) << " want " << bitsOf(want);
    }
  }
}

}  // namespace
