// Single-precision erfc exports against MPFR: the bound of each accuracy
// class over sampled bit patterns, the node grids and the underflow end,
// the special values and statuses, the argument checks, tails, specials in
// every lane, in-place use and the caller's state.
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
using L = std::numeric_limits<float>;
constexpr float kInf = L::infinity();
const float kLast = fromBits<float>(0x4120DDFBu);  // the largest x with erfc(x) > 0 in floats
const float kFirstZero = fromBits<float>(0x4120DDFCu);

const ovktest::VmUnaryCase<float> kErfc[] = {
    {"ovksErfc_32f_A24", ovksErfc_32f_A24, mpfr_erfc, AccuracyHigh},
    {"ovksErfc_32f_A21", ovksErfc_32f_A21, mpfr_erfc, AccuracyLow},
    {"ovksErfc_32f_A11", ovksErfc_32f_A11, mpfr_erfc, AccuracyFast},
};

TEST(VmErfc, AccuracyPerClass) {
  // The reference is slow beyond 6 (about a millisecond a point), so the
  // far tail gets a sparser set: every fifth node, its neighbours and mid point there, and
  // a 1/128 grid over the underflow end.
  std::vector<float> x = ovktest::samplePoints<float>(24000, -4.5f, 6.0f, 371);
  for (float& v : x) {
    if (std::isfinite(v) && std::fabs(v) > 6.0f) v = std::copysign(std::ldexp(std::fabs(v), -std::ilogb(v)), v);
  }
  for (int j = 0; j <= 646; ++j) {
    const float g = static_cast<float>(j) / 64.0f;
    if (j > 384 && j % 5 != 0) continue;
    for (float v : {g, std::nextafter(g, 0.0f), std::nextafter(g, 16.0f), g + 1.0f / 128, -g}) x.push_back(v);
  }
  for (float v = 9.0f; v < 10.06f; v += 1.0f / 128) x.push_back(v + 1.0f / 1024);
  const float extra[] = {kLast, std::nextafter(kLast, 0.0f), 10.0390625f, 10.046875f, 10.0625f, 0x1p-32f,
                         0x1.000002p-32f, 0x1p-48f, L::denorm_min(), L::min(), 1.0f, -1.0f, 0.5f, -3.8325f,
                         -3.84f, 9.1945f, 2.0f, 1e30f, -1e30f, 7.5f, 8.25f};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (const auto& c : kErfc) ovktest::expectWithinClass(c, x);
}

TEST(VmErfc, ValuesAndStatuses) {
  for (const auto& c : kErfc) {
    ovktest::expectOne(c, 0.0f, 1.0f, StatusOk);
    ovktest::expectOne(c, -0.0f, 1.0f, StatusOk);
    ovktest::expectOne(c, L::denorm_min(), 1.0f, StatusOk);
    ovktest::expectOne(c, -0x1p-40f, 1.0f, StatusOk);
    ovktest::expectOne(c, -kInf, 2.0f, StatusOk);
    ovktest::expectOne(c, -10.0f, 2.0f, StatusOk);
    ovktest::expectOne(c, kInf, 0.0f, StatusOk);
    ovktest::expectOne(c, fromBits<float>(0x7F800123u), fromBits<float>(0x7FC00123u), StatusOk);
    ovktest::expectOne(c, fromBits<float>(0xFFC00456u), fromBits<float>(0xFFC00456u), StatusOk);
    ovktest::expectOne(c, 1.0f, fromBits<float>(0x3E21130Bu), StatusOk);
    ovktest::expectOne(c, -1.0f, fromBits<float>(0x3FEBDD9Fu), StatusOk);
    ovktest::expectOne(c, kLast, L::denorm_min(), StatusOk);
    ovktest::expectOne(c, kFirstZero, 0.0f, StatusUnderflowMet);
    ovktest::expectOne(c, 1e30f, 0.0f, StatusUnderflowMet);
    ovktest::expectOne(c, L::max(), 0.0f, StatusUnderflowMet);
  }
  // The zero node: high accuracy from above 10.0390625, fast from 10.046875;
  // the lower-accuracy table still gives the smallest denormal there.
  const float inHa[] = {10.0390625f, std::nextafter(10.0390625f, 11.0f), 10.05f, std::nextafter(kLast, 0.0f)};
  float out[4];
  ASSERT_EQ(ovksErfc_32f_A24(inHa, out, 4), StatusOk);
  EXPECT_EQ(out[0], L::denorm_min());
  for (int i = 1; i < 4; ++i) EXPECT_EQ(bitsOf(out[i]), 0u) << inHa[i];
  const float inEp[] = {std::nextafter(10.046875f, 0.0f), 10.046875f, 10.05f, std::nextafter(kLast, 0.0f)};
  ASSERT_EQ(ovksErfc_32f_A11(inEp, out, 4), StatusOk);
  EXPECT_GT(out[0], 0.0f);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(bitsOf(out[i]), 0u) << inEp[i];
  ASSERT_EQ(ovksErfc_32f_A21(inHa + 1, out, 3), StatusOk);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], L::denorm_min()) << inHa[i + 1];
}

TEST(VmErfc, UnderflowsInBlocksAndTails) {
  // Underflowing elements in a main block and in the tail, then specials
  // with status 0 after them: every underflow is +0, the status stays 17.
  for (const auto& c : kErfc) {
    for (int n : {1, 8, 31, 32, 33, 49, 63}) {
      std::vector<float> in(n, 0.75f), out(n, -1.0f);
      std::vector<float> want(n);
      c.fn(in.data(), want.data(), 1);
      for (float& w : want) w = want[0];
      in[n / 3] = 20.0f;
      in[n - 1] = kFirstZero;
      want[n / 3] = 0.0f;
      want[n - 1] = 0.0f;
      if (n > 3) {
        in[n - 2] = kInf;
        want[n - 2] = 0.0f;
      }
      ASSERT_EQ(c.fn(in.data(), out.data(), n), StatusUnderflowMet) << c.name << " n " << n;
      for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(out[i]), bitsOf(want[i])) << c.name << " n " << n << " i " << i;
      if (n > 3) {
        in[n - 1] = kInf;
        in[n - 2] = kInf;
        ASSERT_EQ(c.fn(in.data(), out.data(), n), StatusUnderflowMet) << c.name << " n " << n;
      }
    }
  }
}

TEST(VmErfc, ChecksTailsInPlaceAndCallerState) {
  const std::vector<float> x = ovktest::samplePoints<float>(300, -5.0f, 11.0f, 372);
  for (const auto& c : kErfc) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -4.0f, 10.0f);
    ovktest::expectSpecialsInEveryLane(c, -4.0f, 10.0f);
    ovktest::expectCallerStateKept(c, x);
  }
}

}  // namespace
