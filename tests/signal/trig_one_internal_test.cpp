// Scalar sine, cosine and tangent against MPFR: within one ulp on random
// arguments of every range (tiny, table path, the path limits, huge
// arguments up to the largest double), the worked values and the specials.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <random>
#include <vector>

#include "common/mpfr_ref.h"
#include "signal/scalar/trig_one.h"

namespace {

std::vector<double> arguments() {
  std::vector<double> v = {0.0, -0.0, 1e-300, -1e-300, 5e-324, 0x1p-32, 0x1p-29, 1e-10, 0.5, 1.0, 1.5707963267948966,
                           3.141592653589793, 12799.99, 12800.0, 90111.99, 90112.0, 1e22, -1e22, 1e300, 1.7976931348623157e308,
                           6381956970095103.0 * 0x1p797, 5.319372648326541e+255, 1e5, 2.5e6, 1e15, 1e16};
  std::mt19937_64 g(11);
  for (int e = -40; e <= 1023; e += 3) {
    std::uniform_real_distribution<double> u(1.0, 2.0);
    for (int k = 0; k < 12; ++k) {
      const double x = std::ldexp(u(g), e);
      v.push_back(x);
      v.push_back(-x);
    }
  }
  std::uniform_real_distribution<double> u(-100000.0, 100000.0);
  for (int k = 0; k < 4000; ++k) v.push_back(u(g));
  for (int k = 1; k < 300; ++k) v.push_back(k * 1.5707963267948966);  // near the multiples of pi/2
  return v;
}

TEST(TrigOne, WithinOneUlp) {
  for (double x : arguments()) {
    ASSERT_LE(ovktest::ulpErrorUnary(mpfr_sin, x, ovk::ovksSinOne(x)), 1.0) << "sin " << x;
    ASSERT_LE(ovktest::ulpErrorUnary(mpfr_cos, x, ovk::ovksCosOne(x)), 1.0) << "cos " << x;
    ASSERT_LE(ovktest::ulpErrorUnary(mpfr_tan, x, ovk::ovksTanOne(x)), 1.0) << "tan " << x;
  }
}

TEST(TrigOne, WorkedValues) {
  EXPECT_TRUE(ovk::ovksSinOne(-0.0) == 0 && std::signbit(ovk::ovksSinOne(-0.0)));
  EXPECT_EQ(ovk::ovksSinOne(1e-300), 1e-300);
  EXPECT_EQ(ovk::ovksCosOne(0.0), 1.0);
  EXPECT_TRUE(std::isnan(ovk::ovksSinOne(INFINITY)));
  EXPECT_TRUE(std::isnan(ovk::ovksCosOne(-INFINITY)));
  EXPECT_TRUE(std::isnan(ovk::ovksTanOne(NAN)));
  EXPECT_TRUE(std::isnan(ovk::ovksTanOne(INFINITY)));
  EXPECT_NEAR(ovk::ovksTanOne(1.5707963267948966), 1.633123935319537e16, 1e1);
  EXPECT_TRUE(ovk::ovksTanOne(-0.0) == 0 && std::signbit(ovk::ovksTanOne(-0.0)));
}

}  // namespace
