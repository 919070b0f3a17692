// Exponential exports: accuracy against MPFR by class over the whole range,
// the overflow, normal and underflow borders with their statuses, the
// last-status rule, the argument checks and the caller's floating-point
// state.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::fromBits;
using ovktest::VmUnaryCase;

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

constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(VmExp, Accuracy32f) {
  // Whole range by bit patterns, plus the range where results are finite,
  // plus the denormal-result range.
  std::vector<float> x = ovktest::samplePoints<float>(60000, -104.0f, 89.0f, 3);
  const std::vector<float> tiny = ovktest::uniform<float>(4000, -104.0f, -87.0f, 4);
  x.insert(x.end(), tiny.begin(), tiny.end());
  for (const auto& c : kExp32) ovktest::expectWithinClass(c, x);
}

TEST(VmExp, Accuracy64f) {
  std::vector<double> x = ovktest::samplePoints<double>(60000, -746.0, 710.0, 5);
  const std::vector<double> tiny = ovktest::uniform<double>(4000, -746.0, -707.0, 6);
  const std::vector<double> small = ovktest::uniform<double>(4000, -1e-3, 1e-3, 7);
  x.insert(x.end(), tiny.begin(), tiny.end());
  x.insert(x.end(), small.begin(), small.end());
  for (const auto& c : kExp64) ovktest::expectWithinClass(c, x);
}

TEST(VmExp, SpecialValues32f) {
  const float qnan = fromBits<float>(0xFFC01234u);
  const float snan = fromBits<float>(0x7F801234u);
  for (const auto& c : kExp32) {
    ovktest::expectOne(c, 0.0f, 1.0f, StatusOk);
    ovktest::expectOne(c, -0.0f, 1.0f, StatusOk);
    ovktest::expectOne(c, kInfF, kInfF, StatusOk);
    ovktest::expectOne(c, -kInfF, 0.0f, StatusOk);
    ovktest::expectOne(c, qnan, qnan, StatusOk);
    ovktest::expectOne(c, snan, fromBits<float>(0x7FC01234u), StatusOk);
    ovktest::expectOne(c, fromBits<float>(0x42B17218u), kInfF, StatusOverflowMet);
    ovktest::expectOne(c, 1000.0f, kInfF, StatusOverflowMet);
    ovktest::expectOne(c, fromBits<float>(0xC2CFF1B4u), fromBits<float>(1u), StatusUnderflowMet);
    ovktest::expectOne(c, fromBits<float>(0xC2CFF1B5u), 0.0f, StatusUnderflowMet);
    ovktest::expectOne(c, -1000.0f, 0.0f, StatusUnderflowMet);
  }
  const auto& ha = kExp32[0];
  const auto& la = kExp32[1];
  const auto& ep = kExp32[2];
  ovktest::expectOne(ha, 1.0f, fromBits<float>(0x402DF854u), StatusOk);
  ovktest::expectOne(la, 1.0f, fromBits<float>(0x402DF854u), StatusOk);
  ovktest::expectOne(ep, 1.0f, fromBits<float>(0x402DFB89u), StatusOk);
  ovktest::expectOne(ha, -1.0f, fromBits<float>(0x3EBC5AB2u), StatusOk);
  ovktest::expectOne(la, -1.0f, fromBits<float>(0x3EBC5AB1u), StatusOk);
  ovktest::expectOne(ep, -1.0f, fromBits<float>(0x3EBC5DE1u), StatusOk);
  // Largest argument with a finite result, on the scalar path.
  ovktest::expectOne(ha, fromBits<float>(0x42B17217u), fromBits<float>(0x7F7FFF84u), StatusOk);
  ovktest::expectOne(la, fromBits<float>(0x42B17217u), fromBits<float>(0x7F7FFF86u), StatusOk);
  ovktest::expectOne(ep, fromBits<float>(0x42B17217u), fromBits<float>(0x7F7FFF86u), StatusOk);
  // The normal border: the last normal result, then denormals with status.
  ovktest::expectOne(ha, fromBits<float>(0xC2AEAC4Fu), fromBits<float>(0x00800026u), StatusOk);
  ovktest::expectOne(la, fromBits<float>(0xC2AEAC4Fu), fromBits<float>(0x00800027u), StatusOk);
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
    ovktest::expectOne(c, 709.782712893384, 1.7976931348622732e308, StatusOk);
    ovktest::expectOne(c, 709.7827128933841, kInf, StatusOverflowMet);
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

// Several special lanes in one block are finished in element order and the
// last reporting element decides the status.
template <class T>
void checkLastStatus(const VmUnaryCase<T>& c, T over, T under) {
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

TEST(VmExp, LastStatusWins) {
  for (const auto& c : kExp32) checkLastStatus<float>(c, 100.0f, -200.0f);
  for (const auto& c : kExp64) checkLastStatus<double>(c, 800.0, -800.0);
}

TEST(VmExp, ArgumentsLengthsAndState) {
  const std::vector<float> x32 = ovktest::samplePoints<float>(300, -110.0f, 110.0f, 9);
  const std::vector<double> x64 = ovktest::samplePoints<double>(300, -750.0, 750.0, 10);
  for (const auto& c : kExp32) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -100.0f, 100.0f);
    ovktest::expectCallerStateKept(c, x32);
  }
  for (const auto& c : kExp64) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -740.0, 740.0);
    ovktest::expectCallerStateKept(c, x64);
  }
}

}  // namespace
