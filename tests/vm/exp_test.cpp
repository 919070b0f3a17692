// Exponential exports: accuracy against MPFR by class over the whole range,
// the overflow, normal and underflow borders with their statuses, the
// last-status rule, the argument checks and the caller's floating-point
// state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::fromBits;
using ovktest::VmUnaryCase;

// Row order is part of the contract: the special-value tests pick rows by index, 0 for High, 1 for
// Low and 2 for Fast, and expect different result bits from each. Reordering the rows would
// compare one variant against another's bits.
const VmUnaryCase<float> kExp32[] = {
    {"ovksExp_32f_A24", ovksExp_32f_A24, mpfr_exp, AccuracyHigh},
    {"ovksExp_32f_A21", ovksExp_32f_A21, mpfr_exp, AccuracyLow},
    {"ovksExp_32f_A11", ovksExp_32f_A11, mpfr_exp, AccuracyFast},
};
const VmUnaryCase<double> kExp64[] = {
    {"ovksExp_64f_A53", ovksExp_64f_A53, mpfr_exp, AccuracyHigh},
    {"ovksExp_64f_A50", ovksExp_64f_A50, mpfr_exp, AccuracyLow},
    {"ovksExp_64f_A26", ovksExp_64f_A26, mpfr_exp, AccuracyFast},
};

// Rows 0 and 1 are also read by index in the expm1 special-value test, so High has to stay first
// and Low second. The reference is mpfr_expm1 and not mpfr_exp minus one, so it keeps full
// precision near zero.
const VmUnaryCase<float> kExpm132[] = {
    {"ovksExpm1_32f_A24", ovksExpm1_32f_A24, mpfr_expm1, AccuracyHigh},
    {"ovksExpm1_32f_A21", ovksExpm1_32f_A21, mpfr_expm1, AccuracyLow},
    {"ovksExpm1_32f_A11", ovksExpm1_32f_A11, mpfr_expm1, AccuracyFast},
};
const VmUnaryCase<double> kExpm164[] = {
    {"ovksExpm1_64f_A53", ovksExpm1_64f_A53, mpfr_expm1, AccuracyHigh},
    {"ovksExpm1_64f_A50", ovksExpm1_64f_A50, mpfr_expm1, AccuracyLow},
    {"ovksExpm1_64f_A26", ovksExpm1_64f_A26, mpfr_expm1, AccuracyFast},
};

constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(VmExp, Accuracy32f) {
  // Whole range by bit patterns, plus the range where results are finite,
  // plus the denormal-result range.
  std::vector<float> x = ovktest::samplePoints<float>(60000, -104.0f, 89.0f, 3);
  // Float results turn denormal below about -87.34 and reach zero just past -103.97, so this
  // interval runs from the last normal results through the denormals to zero.
  const std::vector<float> tiny = ovktest::uniform<float>(4000, -104.0f, -87.0f, 4);
  x.insert(x.end(), tiny.begin(), tiny.end());
  for (const auto& c : kExp32) ovktest::expectWithinClass(c, x);
  std::vector<float> y = ovktest::samplePoints<float>(60000, -10.0f, 10.0f, 13);
  // Near zero e^x - 1 is close to x, and subtracting 1 from a rounded e^x would cancel most of the
  // digits. At x = 2^-10 the float spacing of 2^-23 around 1 would leave only about 13 good bits.
  const std::vector<float> small = ovktest::uniform<float>(8000, -0.02f, 0.02f, 14);
  // Crosses both the switch to the scalar path near 86.64 and the overflow limit near 88.72.
  const std::vector<float> big = ovktest::uniform<float>(4000, 80.0f, 89.0f, 15);
  y.insert(y.end(), small.begin(), small.end());
  y.insert(y.end(), big.begin(), big.end());
  for (const auto& c : kExpm132) ovktest::expectWithinClass(c, y);
}

TEST(VmExp, Accuracy64f) {
  std::vector<double> x = ovktest::samplePoints<double>(60000, -746.0, 710.0, 5);
  // The double counterpart of the denormal range: results stop being normal below about -708.396
  // and become zero just past -745.133.
  const std::vector<double> tiny = ovktest::uniform<double>(4000, -746.0, -707.0, 6);
  const std::vector<double> small = ovktest::uniform<double>(4000, -1e-3, 1e-3, 7);
  x.insert(x.end(), tiny.begin(), tiny.end());
  x.insert(x.end(), small.begin(), small.end());
  for (const auto& c : kExp64) ovktest::expectWithinClass(c, x);
  std::vector<double> y = ovktest::samplePoints<double>(60000, -40.0, 40.0, 16);
  const std::vector<double> near0 = ovktest::uniform<double>(8000, -0.02, 0.02, 17);
  // Covers the path switch at about 707.703 and the overflow limit at about 709.783, which the -40
  // to 40 interval does not reach.
  const std::vector<double> big = ovktest::uniform<double>(4000, 700.0, 710.0, 18);
  y.insert(y.end(), near0.begin(), near0.end());
  y.insert(y.end(), big.begin(), big.end());
  for (const auto& c : kExpm164) ovktest::expectWithinClass(c, y);
}

TEST(VmExp, SpecialValues32f) {
  const float qnan = fromBits<float>(0xFFC01234u);
  // The quiet bit (bit 22) is clear here, which makes this a signalling NaN. The expected result
  // 0x7FC01234 is the same pattern with that bit set: the payload 0x1234 survives, and no status
  // is reported.
  const float snan = fromBits<float>(0x7F801234u);
  for (const auto& c : kExp32) {
    ovktest::expectOne(c, 0.0f, 1.0f, StatusOk);
    ovktest::expectOne(c, -0.0f, 1.0f, StatusOk);
    ovktest::expectOne(c, kInfF, kInfF, StatusOk);
    ovktest::expectOne(c, -kInfF, 0.0f, StatusOk);
    ovktest::expectOne(c, qnan, qnan, StatusOk);
    ovktest::expectOne(c, snan, fromBits<float>(0x7FC01234u), StatusOk);
    // One float above 0x42B17217, the largest argument with a finite result. A finite input that
    // gives infinity reports overflow, while an infinite input gives infinity with StatusOk.
    ovktest::expectOne(c, fromBits<float>(0x42B17218u), kInfF, StatusOverflowMet);
    ovktest::expectOne(c, 1000.0f, kInfF, StatusOverflowMet);
    // The rounding border between the smallest denormal and zero. e^x is still just above 2^-150,
    // half of the smallest denormal, so it rounds up to 2^-149; the next float down falls below
    // the half and gives zero. Both report underflow.
    ovktest::expectOne(c, fromBits<float>(0xC2CFF1B4u), fromBits<float>(1u), StatusUnderflowMet);
    ovktest::expectOne(c, fromBits<float>(0xC2CFF1B5u), 0.0f, StatusUnderflowMet);
    ovktest::expectOne(c, -1000.0f, 0.0f, StatusUnderflowMet);
  }
  const auto& ha = kExp32[0];
  const auto& la = kExp32[1];
  const auto& ep = kExp32[2];
  ovktest::expectOne(ha, 1.0f, fromBits<float>(0x402DF854u), StatusOk);
  ovktest::expectOne(la, 1.0f, fromBits<float>(0x402DF854u), StatusOk);
  // The fast variant is pinned to its own bits, 821 units in the last place above the correctly
  // rounded 0x402DF854. These lines fix exact output, so a change of algorithm fails here even
  // when it stays inside the accuracy class.
  ovktest::expectOne(ep, 1.0f, fromBits<float>(0x402DFB89u), StatusOk);
  ovktest::expectOne(ha, -1.0f, fromBits<float>(0x3EBC5AB2u), StatusOk);
  ovktest::expectOne(la, -1.0f, fromBits<float>(0x3EBC5AB1u), StatusOk);
  ovktest::expectOne(ep, -1.0f, fromBits<float>(0x3EBC5DE1u), StatusOk);
  // Largest argument with a finite result, on the scalar path.
  ovktest::expectOne(ha, fromBits<float>(0x42B17217u), fromBits<float>(0x7F7FFF84u), StatusOk);
  // The result ends well short of the largest float because one input step here is 2^-17, which
  // moves e^x by about 128 units in the last place.
  ovktest::expectOne(la, fromBits<float>(0x42B17217u), fromBits<float>(0x7F7FFF86u), StatusOk);
  ovktest::expectOne(ep, fromBits<float>(0x42B17217u), fromBits<float>(0x7F7FFF86u), StatusOk);
  // The normal border: the last normal result, then denormals with status.
  ovktest::expectOne(ha, fromBits<float>(0xC2AEAC4Fu), fromBits<float>(0x00800026u), StatusOk);
  ovktest::expectOne(la, fromBits<float>(0xC2AEAC4Fu), fromBits<float>(0x00800027u), StatusOk);
  // Underflow is reported as soon as the result drops below the smallest normal, 0x00800000, even
  // though it is nonzero. One input step takes the result from 38 units above that border to 26
  // below it.
  ovktest::expectOne(ha, fromBits<float>(0xC2AEAC50u), fromBits<float>(0x007FFFE6u), StatusUnderflowMet);
  // The vector-path border.
  ovktest::expectOne(ha, fromBits<float>(0x42AEAC4Fu), fromBits<float>(0x7E7FFFB4u), StatusOk);
}

TEST(VmExp, SpecialValues64f) {
  const double qnan = fromBits<double>(0xFFF8000000001234ull);
  const double snan = fromBits<double>(0x7FF0000000001234ull);
  for (const auto& c : kExp64) {
    ovktest::expectOne(c, 0.0, 1.0, StatusOk);
    ovktest::expectOne(c, -0.0, 1.0, StatusOk);
    ovktest::expectOne(c, kInf, kInf, StatusOk);
    ovktest::expectOne(c, -kInf, 0.0, StatusOk);
    ovktest::expectOne(c, qnan, qnan, StatusOk);
    ovktest::expectOne(c, snan, fromBits<double>(0x7FF8000000001234ull), StatusOk);
    // Neighbouring doubles on each side of the overflow limit: the first still gives a finite
    // value, the second gives infinity and a status.
    ovktest::expectOne(c, 709.782712893384, 1.7976931348622732e308, StatusOk);
    ovktest::expectOne(c, 709.7827128933841, kInf, StatusOverflowMet);
    // This pair straddles the smallest normal double, about 2.2250738585072014e-308, so the status
    // changes between two adjacent arguments.
    ovktest::expectOne(c, -708.3964185322641, 2.2250738585072626e-308, StatusOk);
    ovktest::expectOne(c, -708.3964185322642, 2.2250738585070097e-308, StatusUnderflowMet);
    ovktest::expectOne(c, -708.4, 2.217119081664265e-308, StatusUnderflowMet);
    ovktest::expectOne(c, -745.1332191019411, 4.9406564584124654e-324, StatusUnderflowMet);
    ovktest::expectOne(c, -745.1332191019412, 0.0, StatusUnderflowMet);
    // Either side of the vector-path border gives e^x without a status.
    for (double x : {707.7032713517041, 707.7032713517042, -707.7032713517041, -707.7032713517042}) {
      double y = 0;
      EXPECT_EQ(c.fn(&x, &y, 1), StatusOk);
      double err = 0;
      EXPECT_TRUE(ovktest::withinClass(c.cls, mpfr_exp, x, y, &err)) << c.name << " x " << x << " err " << err;
    }
  }
}

template <class T, std::size_t N>
void checkExpm1Specials(const VmUnaryCase<T> (&cases)[N], T overflowBound, T vectorBound) {
  using ovktest::expectOne;
  // Callers pass overflowBound as the largest argument with a finite result and vectorBound as the
  // largest magnitude on the vector path. The neighbours tested below are derived from them with
  // nextafter, so both have to be exact.
  constexpr T inf = std::numeric_limits<T>::infinity();
  const T qnan = std::numeric_limits<T>::quiet_NaN();
  const T denorm = std::numeric_limits<T>::denorm_min();
  for (const auto& c : cases) {
    expectOne(c, T(0), T(0), StatusOk);
    // The sign of zero has to survive, which a plain e^x - 1 would lose, as 1 - 1 is +0.
    expectOne(c, -T(0), -T(0), StatusOk);
    // For denormals x*x/2 is far too small to matter, so the result is x itself. A denormal result
    // here does not count as underflow.
    expectOne(c, denorm, denorm, StatusOk);
    expectOne(c, -denorm, -denorm, StatusOk);
    expectOne(c, inf, inf, StatusOk);
    expectOne(c, -inf, T(-1), StatusOk);
    expectOne(c, qnan, qnan, StatusOk);
    // Gives -20 for float and -40 for double, where e^x is already too small to move the result
    // off -1. e^-20 is about 2.1e-9, below half a float step under 1 (2^-25), but a double would
    // still see it, hence the factor of 2.
    expectOne(c, T(-20) * T(sizeof(T) == 4 ? 1 : 2), T(-1), StatusOk);
    expectOne(c, -vectorBound, T(-1), StatusOk);
    // Steps away from zero, just past the vector range. Large negative arguments settle at -1 on
    // both paths and, unlike in e^x, never report underflow.
    expectOne(c, std::nextafter(-vectorBound, -inf), T(-1), StatusOk);
    expectOne(c, T(-1e4), T(-1), StatusOk);
    expectOne(c, std::nextafter(overflowBound, inf), inf, StatusOverflowMet);
    // The last vector argument, the first one past it and the last finite one: all three have to
    // stay in class without a status.
    for (T x : {vectorBound, std::nextafter(vectorBound, inf), overflowBound}) {
      T y = 0;
      EXPECT_EQ(c.fn(&x, &y, 1), StatusOk) << c.name;
      double err = 0;
      EXPECT_TRUE(ovktest::withinClass(c.cls, mpfr_expm1, x, y, &err)) << c.name << " x " << x << " err " << err;
    }
  }
}

TEST(VmExpm1, SpecialValues) {
  checkExpm1Specials(kExpm132, fromBits<float>(0x42B17217u), fromBits<float>(0x42AD496Bu));
  checkExpm1Specials(kExpm164, 709.782712893384, 707.7032713517041);
  const auto& ha = kExpm132[0];
  const auto& la = kExpm132[1];
  // x is about 1e-7, and x*x/2 = 5e-15 is more than half of the last place (2^-47, about 7.1e-15),
  // so the correct result is exactly one unit above x.
  ovktest::expectOne(ha, fromBits<float>(0x33D6BF95u), fromBits<float>(0x33D6BF96u), StatusOk);
  ovktest::expectOne(ha, -0.5f, fromBits<float>(0xBEC974D0u), StatusOk);
  ovktest::expectOne(ha, 0.5f, fromBits<float>(0x3F261299u), StatusOk);
  ovktest::expectOne(la, 0.5f, fromBits<float>(0x3F261299u), StatusOk);
  ovktest::expectOne(ha, fromBits<float>(0x42AD496Bu), fromBits<float>(0x7DFFFFCCu), StatusOk);
  // The same bits as e^x at this argument: the subtracted 1 lies far below the last place of a
  // result this large.
  ovktest::expectOne(ha, fromBits<float>(0x42B17217u), fromBits<float>(0x7F7FFF84u), StatusOk);
}

// The fast single-precision e^x - 1, bit for bit: n = nearest(x * 32/ln 2),
// 2^(n/32) from the float nearest 2^((n mod 32)/32) and the exponent of n,
// r = fma(n, -ln 2/32, x), q = fma(c2, r*r, r), y = fma(S, q, S - 1), the
// sign of x ORed in; past 86.64339447021484 the scalar e^x.
float modelExpm1Fast(float x) {
  const auto f = [](std::uint32_t b) { return fromBits<float>(b); };
  // The negated comparison also sends NaN into this branch. NaN then fails x < 0 and is returned
  // by x * x, which also turns +infinity into itself; -infinity leaves through the -1 return.
  if (!(std::fabs(x) <= f(0x42AD496Bu))) {
    if (x < 0) return -1.0f;
    if (!(x < INFINITY)) return x * x;
    if (x > f(0x42B17217u)) return INFINITY;
    // Adding 1.5 * 2^23 pushes the fraction out of the significand, so s holds the rounded integer
    // in its low bits and the subtraction recovers it as a float. This needs round-to-nearest and
    // no extra intermediate precision.
    const float s = x * f(0x3FB8AA3Bu) + 12582912.0f;
    const float n = s - 12582912.0f;
    // ln 2 is subtracted in two parts. The first constant has enough trailing zero bits for n
    // times it to be exact for the n of 125 to 128 reached here, and the second restores the lost
    // tail.
    const float r = (x + n * f(0xBF317200u)) + n * f(0xB5BFBE8Eu);
    float p = std::fma(f(0x3C0950EFu), r, f(0x3D2BB1B6u));
    for (std::uint32_t c : {0x3E2AA9C6u, 0x3EFFFE85u, 0x3F800001u, 0x3F800001u}) p = std::fma(p, r, f(c));
    // The shift drops all but the low bits of s, which adds n to the exponent of p. At x =
    // 0x42B17217 n is 128 and p lies just under 1, so the sum stays just below infinity; with p at
    // 1 or more it would become infinity.
    return fromBits<float>(ovktest::bitsOf(p) + (ovktest::bitsOf(s) << 23));
  }
  const float n = std::nearbyint(x * f(0x4238AA3Bu));
  const int in = static_cast<int>(n);
  // The mask gives a j from 0 to 31 for negative n too, and makes the division exact. For x =
  // -0.02, n = -1, so j = 31 and e = -1, and S = 2^(31/32 - 1) = 2^(-1/32).
  const int j = in & 31, e = (in - j) / 32;
  const float t = static_cast<float>(std::exp2(static_cast<long double>(j) / 32));
  const float S = std::ldexp(t, e);
  const float r = std::fma(n, -f(0x3CB17218u), x);
  const float q = std::fma(f(0x3F00000Fu), r * r, r);
  // When n is 0, S - 1 is exactly 0 and y is just q, so small arguments keep their relative
  // precision.
  const float y = std::fma(S, q, S - 1.0f);
  // For x = -0 the fma steps produce +0, and the OR puts the minus sign back. For positive x it
  // changes nothing.
  return fromBits<float>(ovktest::bitsOf(y) | (ovktest::bitsOf(x) & 0x80000000u));
}

TEST(VmExpm1, FastSingleBitExact) {
  std::vector<float> x = ovktest::samplePoints<float>(20000, -100.0f, 100.0f, 5);
  const std::vector<float> more = ovktest::samplePoints<float>(4000, -0.05f, 0.05f, 6);
  x.insert(x.end(), more.begin(), more.end());
  // Edges of the model's branches: signed zeros, denormals, both sides of the path switch, the
  // last finite argument, both infinities, and 0.01083042, which is about ln 2/64, where n changes
  // from 0 to 1.
  for (float v : {0.0f, -0.0f, 1e-40f, -1e-40f, 86.64339447021484f, std::nextafter(86.64339447021484f, 100.0f), 88.72283172607422f,
                  -86.7f, -100.0f, -INFINITY, INFINITY, 0x1p-7f, 0.01083042f}) {
    x.push_back(v);
  }
  std::vector<float> y(x.size());
  bool over = false;
  // The expected status is worked out from the actual samples. Infinity is left out because it
  // gives infinity without a warning, and NaN fails both comparisons.
  for (float v : x) over |= v > 88.72283172607422f && v < INFINITY;
  ASSERT_EQ(ovksExpm1_32f_A11(x.data(), y.data(), static_cast<int>(x.size())), over ? StatusOverflowMet : StatusOk);
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Comparing bits tells -0 from +0 and lets equal NaN patterns match, neither of which a float
    // comparison would do.
    ASSERT_EQ(ovktest::bitsOf(y[i]), ovktest::bitsOf(modelExpm1Fast(x[i]))) << x[i];
  }
  float big = std::nextafter(88.72283172607422f, 100.0f), o = 0;
  EXPECT_EQ(ovksExpm1_32f_A11(&big, &o, 1), StatusOverflowMet);
  EXPECT_EQ(o, INFINITY);
}

// The fast double e^x - 1 on its vector range, bit for bit:
// n = nearest(x * 128/ln 2), S = 2^floor(n/128) times the double nearest
// 2^((n mod 128)/128), r = fma(-n, ln 2/128, x),
// q = fma(r*r, fma(c3, r, c2), r), y = fma(S, q, S - 1), x's sign ORed in.
TEST(VmExpm1, FastDoubleBitExact) {
  const auto f = [](std::uint64_t b) { return fromBits<double>(b); };
  std::vector<double> x = ovktest::samplePoints<double>(20000, -700.0, 700.0, 7);
  const std::vector<double> small = ovktest::samplePoints<double>(4000, -0.01, 0.01, 8);
  x.insert(x.end(), small.begin(), small.end());
  std::vector<double> y(x.size());
  ovksExpm1_64f_A26(x.data(), y.data(), static_cast<int>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) {
    // The model below has no scalar path, so NaN, infinities and arguments past the border are
    // skipped. The samples may include such values, which is why the status of the call is not
    // checked.
    if (!(std::fabs(x[i]) <= 707.7032713517041)) continue;
    const double n = std::nearbyint(x[i] * f(0x40671547652B82FEull));
    const long long in = static_cast<long long>(n);
    const long long j = in & 127;
    const double t = static_cast<double>(std::exp2(static_cast<long double>(j) / 128));
    const double S = std::ldexp(t, static_cast<int>((in - j) / 128));
    // The fma uses the product n * (ln 2/128) unrounded, so a separate multiply and subtract could
    // give other bits.
    const double r = std::fma(-n, f(0x3F762E42FEFA39EFull), x[i]);
    const double q = std::fma(r * r, std::fma(f(0x3FC555555555541Dull), r, f(0x3FDFFFFFFFFFFE5Cull)), r);
    const double want = fromBits<double>(ovktest::bitsOf(std::fma(S, q, S - 1.0)) | (ovktest::bitsOf(x[i]) & 0x8000000000000000ull));
    ASSERT_EQ(ovktest::bitsOf(y[i]), ovktest::bitsOf(want)) << x[i];
  }
}

// Several special lanes in one block are finished in element order and the
// last reporting element decides the status.
template <class T>
void checkLastStatus(const VmUnaryCase<T>& c, T over, T under) {
  // Length 2 is the smallest with distinct first and last elements; the longer ones move the last
  // special element to other positions, with ordinary values between the two.
  for (int n : {2, 5, 33, 40}) {
    std::vector<T> x(n, T(0.5)), y(n);
    x[0] = over;
    x[n - 1] = under;
    EXPECT_EQ(c.fn(x.data(), y.data(), n), StatusUnderflowMet) << c.name << " n " << n;
    EXPECT_EQ(y[0], std::numeric_limits<T>::infinity());
    EXPECT_EQ(y[n - 1], T(0));
    std::swap(x[0], x[n - 1]);
    EXPECT_EQ(c.fn(x.data(), y.data(), n), StatusOverflowMet) << c.name << " n " << n;
    // A NaN or an infinity after the warning does not clear it.
    x[n - 1] = std::numeric_limits<T>::quiet_NaN();
    x[n / 2] = std::numeric_limits<T>::infinity();
    EXPECT_EQ(c.fn(x.data(), y.data(), n), StatusUnderflowMet) << c.name << " n " << n;
  }
}

TEST(VmExpm1, OverflowsReportedInOrder) {
  for (const auto& c : kExpm132) {
    std::vector<float> x(40, 0.25f), y(40);
    x[3] = 100.0f;
    x[39] = 95.0f;
    // Placed between two overflowing elements: it has to give -1 and leave the overflow status
    // alone.
    x[20] = -200.0f;
    EXPECT_EQ(c.fn(x.data(), y.data(), 40), StatusOverflowMet) << c.name;
    EXPECT_EQ(y[3], kInfF);
    EXPECT_EQ(y[20], -1.0f);
  }
  for (const auto& c : kExpm164) {
    std::vector<double> x(40, 0.25), y(40);
    x[3] = 1000.0;
    // Comes after the only overflow, so the check fails if a later saturated element resets the
    // status.
    x[20] = -1000.0;
    EXPECT_EQ(c.fn(x.data(), y.data(), 40), StatusOverflowMet) << c.name;
    EXPECT_EQ(y[3], kInf);
    EXPECT_EQ(y[20], -1.0);
  }
}

TEST(VmExp, LastStatusWins) {
  // Only e^x runs this check, because its second argument has to underflow to zero, while e^x - 1
  // returns -1 there with StatusOk.
  for (const auto& c : kExp32) checkLastStatus<float>(c, 100.0f, -200.0f);
  for (const auto& c : kExp64) checkLastStatus<double>(c, 800.0, -800.0);
}

TEST(VmExp, ArgumentsLengthsAndState) {
  // Both sample ranges reach past the overflow and underflow limits, so the caller's state is
  // checked on calls that also meet special elements.
  const std::vector<float> x32 = ovktest::samplePoints<float>(300, -110.0f, 110.0f, 9);
  const std::vector<double> x64 = ovktest::samplePoints<double>(300, -750.0, 750.0, 10);
  for (const auto& c : kExp32) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -100.0f, 100.0f);
    ovktest::expectCallerStateKept(c, x32);
  }
  for (const auto& c : kExpm132) {
    ovktest::expectArgumentChecks(c);
    // Within -10 to 10 every e^x - 1 is finite and raises no status, unlike the e^x ranges here,
    // which cross the overflow and denormal borders.
    ovktest::expectLengthsAndInPlace(c, -10.0f, 10.0f);
    ovktest::expectCallerStateKept(c, x32);
  }
  for (const auto& c : kExpm164) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -10.0, 10.0);
    ovktest::expectCallerStateKept(c, x64);
  }
  for (const auto& c : kExp64) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -740.0, 740.0);
    ovktest::expectCallerStateKept(c, x64);
  }
}

}  // namespace
