// The IIR design's matrix steps: the cofactor inverse's checks and worked
// cases, and the eigenvalue solver on small matrices with known spectra.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "signal/iir/design/design.h"

namespace {

using ovk::iir::ownEigenVal_64f;
using ovk::iir::ownInvert_Matrx_64f;

TEST(IirDesignMatrix, InverseCases) {
  double scratch[144], d[144];
  const double four = 4.0, tiny = 1e-17;
  ASSERT_EQ(ownInvert_Matrx_64f(&four, 8, 8, scratch, d, 8, 8, 1), StatusOk);
  EXPECT_EQ(d[0], 0.25);
  d[0] = 9;
  EXPECT_EQ(ownInvert_Matrx_64f(&tiny, 8, 8, scratch, d, 8, 8, 1), StatusSingularMatrix);
  EXPECT_EQ(d[0], 9);
  const double r2 = std::sqrt(2.0);
  const double m[4] = {-r2, -1, 1, 0};
  ASSERT_EQ(ownInvert_Matrx_64f(m, 16, 8, scratch, d, 16, 8, 2), StatusOk);
  EXPECT_NEAR(d[0], 0, 1e-15);
  EXPECT_NEAR(d[1], 1, 1e-15);
  EXPECT_NEAR(d[2], -1, 1e-15);
  EXPECT_NEAR(d[3], -r2, 1e-15);
  for (int n : {2, 5, 12}) {
    std::vector<double> id(n * n, 0.0);
    for (int i = 0; i < n; ++i) id[i * n + i] = 1;
    ASSERT_EQ(ownInvert_Matrx_64f(id.data(), 8 * n, 8, scratch, d, 8 * n, 8, n), StatusOk);
    for (int i = 0; i < n * n; ++i) EXPECT_EQ(d[i], id[i]);
  }
  // A first row below eps; six diagonal elements of 1e-6 (determinant 1e-36).
  const double row[4] = {1e-20, 0, 3, 4};
  EXPECT_EQ(ownInvert_Matrx_64f(row, 16, 8, scratch, d, 16, 8, 2), StatusSingularMatrix);
  std::vector<double> diag(64, 0.0);
  for (int i = 0; i < 8; ++i) diag[i * 8 + i] = i < 6 ? 1e-6 : 1.0;
  for (int i = 0; i < 64; ++i) d[i] = 5;
  EXPECT_EQ(ownInvert_Matrx_64f(diag.data(), 64, 8, scratch, d, 64, 8, 8), StatusSingularMatrix);
  EXPECT_EQ(d[0], 5);
  EXPECT_EQ(ownInvert_Matrx_64f(m, 12, 8, scratch, d, 16, 8, 2), StatusBadMatrixStride);
  EXPECT_EQ(ownInvert_Matrx_64f(m, 16, 0, scratch, d, 16, 8, 2), StatusBadMatrixStride);
  EXPECT_EQ(ownInvert_Matrx_64f(m, 16, 8, scratch, d, 16, -8, 2), StatusBadMatrixStride);
  EXPECT_EQ(ownInvert_Matrx_64f(m, 16, 8, scratch, d, 16, 8, 0), StatusBadSize);
  EXPECT_EQ(ownInvert_Matrx_64f(nullptr, 16, 8, scratch, d, 16, 8, 2), StatusNullPointer);
  EXPECT_EQ(ownInvert_Matrx_64f(m, 16, 8, nullptr, d, 16, 8, 2), StatusNullPointer);
  // A random well-conditioned matrix times its inverse is the identity.
  const int n = 7;
  std::vector<double> a(n * n), inv(n * n);
  for (int i = 0; i < n * n; ++i) a[i] = std::sin(1.0 + i * 0.7) + (i % (n + 1) == 0 ? 3.0 : 0.0);
  ASSERT_EQ(ownInvert_Matrx_64f(a.data(), 8 * n, 8, scratch, inv.data(), 8 * n, 8, n), StatusOk);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      double s = 0;
      for (int k = 0; k < n; ++k) s += a[r * n + k] * inv[k * n + c];
      EXPECT_NEAR(s, r == c ? 1.0 : 0.0, 1e-13);
    }
}

TEST(IirDesignMatrix, Eigenvalues) {
  double wr[12], wi[12];
  double one[1] = {2.5};
  ASSERT_EQ(ownEigenVal_64f(one, 1, wr, wi), StatusOk);
  EXPECT_EQ(wr[0], 2.5);
  EXPECT_EQ(wi[0], 0.0);
  // Rotation-like 2 x 2: 1 +- 2i, the lower index holding -2.
  double two[4] = {1, -2, 2, 1};
  ASSERT_EQ(ownEigenVal_64f(two, 2, wr, wi), StatusOk);
  EXPECT_NEAR(wr[0], 1, 1e-15);
  EXPECT_EQ(wr[0], wr[1]);
  EXPECT_NEAR(wi[0], -2, 1e-15);
  EXPECT_EQ(wi[1], -wi[0]);
  // Triangular: the diagonal, split off from the last row upwards.
  double tri[16] = {4, 1, 2, 7, 0, 3, 5, 1, 0, 0, -1, 1, 0, 0, 0, 0.5};
  ASSERT_EQ(ownEigenVal_64f(tri, 4, wr, wi), StatusOk);
  EXPECT_EQ(wr[3], 0.5);
  EXPECT_EQ(wr[2], -1);
  EXPECT_EQ(wr[1], 3);
  EXPECT_EQ(wr[0], 4);
  double zero[9] = {};
  ASSERT_EQ(ownEigenVal_64f(zero, 3, wr, wi), StatusOk);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wr[i], 0.0);
  // A companion matrix of (x - 1)(x - 2)(x - 3)(x^2 + 1) needs QR steps.
  double comp[25] = {6, -12, 12, -11, 6, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  ASSERT_EQ(ownEigenVal_64f(comp, 5, wr, wi), StatusOk);
  std::vector<double> re, im;
  for (int i = 0; i < 5; ++i) {
    if (wi[i] == 0) re.push_back(wr[i]);
    else im.push_back(wi[i]);
  }
  std::sort(re.begin(), re.end());
  ASSERT_EQ(re.size(), 3u);
  EXPECT_NEAR(re[0], 1, 1e-12);
  EXPECT_NEAR(re[1], 2, 1e-12);
  EXPECT_NEAR(re[2], 3, 1e-12);
  ASSERT_EQ(im.size(), 2u);
  EXPECT_NEAR(std::fabs(im[0]), 1, 1e-12);
  // NaN never splits: the bounded iteration reports NaN instead of hanging.
  double bad[9] = {1, NAN, 0, 1, 2, 3, 0, 1, 4};
  ASSERT_EQ(ownEigenVal_64f(bad, 3, wr, wi), StatusOk);
  EXPECT_TRUE(std::isnan(wr[0]));
}

}  // namespace
