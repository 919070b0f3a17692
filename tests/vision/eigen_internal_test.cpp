// Eigen record kernel on chosen tensors: a diagonal tensor takes the fixed
// vectors, a zero tensor gives six zeros, a degenerate one zeros, and a
// general one unit eigenvectors oriented by the sign.
#include <gtest/gtest.h>

#include <cmath>

#include "vision/feature/eigen.h"

namespace {

using ovk::vision::feature::eigenValues;

void record(float a, float b, float c, int sign, float out[6]) {
  eigenValues(&a, &b, &c, 4, out, 24, 1.0f, {1, 1}, sign);
}

TEST(EigenRecord, ChosenTensors) {
  float r[6];
  record(4.0f, 0.0f, 1.0f, -1, r);
  const float diag[6] = {4, 1, 0, 1, 1, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i], diag[i]) << i;
  record(0.0f, 0.0f, 0.0f, -1, r);
  for (float v : r) EXPECT_EQ(v, 0.0f);
  // det = 4 - 3.9999 below a thousandth of the larger diagonal value.
  record(2.0f, 1.99999f, 2.0f, 1, r);
  for (float v : r) EXPECT_EQ(v, 0.0f);
  for (int sign : {-1, 1}) {
    record(3.0f, 1.0f, 2.0f, sign, r);
    const float l1 = 2.5f + std::sqrt(1.25f), l2 = 2.5f - std::sqrt(1.25f);
    EXPECT_NEAR(r[0], l1, 1e-6);
    EXPECT_NEAR(r[1], l2, 1e-6);
    for (int i = 0; i < 2; ++i) {
      const float x = r[2 + 2 * i], y = r[3 + 2 * i], l = r[i];
      EXPECT_NEAR(std::hypot(x, y), 1.0f, 1e-6);
      // (a - l) x + s b y = 0 for the tensor [[a, s b], [s b, c]].
      EXPECT_NEAR((3.0f - l) * x + float(sign) * 1.0f * y, 0.0f, 1e-5);
    }
  }
}

}  // namespace
