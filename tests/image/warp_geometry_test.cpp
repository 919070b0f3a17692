// Affine geometry queries: rotations, rectangle-to-quadrangle matrices,
// quadrangles and bounds of a rectangle, and the source region of a warp.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ovki.h"

namespace {

// Quarter turns are compared with EXPECT_EQ, so sine and cosine must come out as exact 0 and 1
// there. 450 degrees reduces to 90 and gives the rows {0, 1, 1} and {-1, 0, 2}, the last column
// being the shift.
TEST(WarpGeometry, RotationsAreExactAtQuarterTurns) {
  double m[2][3];
  ASSERT_EQ(ovkiGetRotateTransform(450, 1, 2, m), StatusOk);
  EXPECT_EQ(m[0][0], 0);
  EXPECT_EQ(m[0][1], 1);
  EXPECT_EQ(m[1][0], -1);
  EXPECT_EQ(m[1][1], 0);
  EXPECT_EQ(m[0][2], 1);
  EXPECT_EQ(m[1][2], 2);
  ASSERT_EQ(ovkiGetRotateTransform(-90, 0, 0, m), StatusOk);
  EXPECT_EQ(m[0][1], -1);
  ASSERT_EQ(ovkiGetRotateTransform_L(30, 0, 0, m), StatusOk);
  EXPECT_NEAR(m[0][0], std::sqrt(3.0) / 2, 1e-15);
  EXPECT_NEAR(m[0][1], 0.5, 1e-15);
  // A NaN angle is reported ahead of the null matrix; with a finite angle the same null pointer
  // gives its own status.
  EXPECT_EQ(ovkiGetRotateTransform(std::numeric_limits<double>::quiet_NaN(), 0, 0, nullptr), StatusOutOfRange);
  EXPECT_EQ(ovkiGetRotateTransform(10, 0, 0, nullptr), StatusNullPointer);
  double xs, ys;
  // The shift must make (10, 20) a fixed point of the rotation. At 90 degrees x' = y + xs and y' =
  // -x + ys, so xs = -10 and ys = 30.
  for (double a : {0.0, 90.0, 180.0, 270.0, 37.5}) {
    ASSERT_EQ(ovkiGetRotateShift(10, 20, a, &xs, &ys), StatusOk);
    ASSERT_EQ(ovkiGetRotateTransform(a, xs, ys, m), StatusOk);
    EXPECT_NEAR(m[0][0] * 10 + m[0][1] * 20 + m[0][2], 10, 1e-12) << a;
    EXPECT_NEAR(m[1][0] * 10 + m[1][1] * 20 + m[1][2], 20, 1e-12) << a;
  }
  EXPECT_EQ(ovkiGetRotateShift_L(1, 2, 3, nullptr, &ys), StatusNullPointer);
}

TEST(WarpGeometry, TransformQuadAndBound) {
  const ImageRect roi{2, 3, 11, 6};
  const double quad[4][2] = {{1, 1}, {21, 3}, {19, 13}, {-1, 11}};
  double m[2][3], q[4][2], b[2][2];
  ASSERT_EQ(ovkiGetAffineTransform(roi, quad, m), StatusOk);
  ASSERT_EQ(ovkiGetAffineQuad(roi, q, m), StatusOk);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(q[i][0], quad[i][0], 1e-12);
    EXPECT_NEAR(q[i][1], quad[i][1], 1e-12);
  }
  // The bound holds the minimum and then the maximum corner: the x values 1, 21, 19, -1 give -1
  // and 21, and the y values 1, 3, 13, 11 give 1 and 13.
  ASSERT_EQ(ovkiGetAffineBound_L({2, 3, 11, 6}, b, m), StatusOk);
  EXPECT_NEAR(b[0][0], -1, 1e-12);
  EXPECT_NEAR(b[0][1], 1, 1e-12);
  EXPECT_NEAR(b[1][0], 21, 1e-12);
  EXPECT_NEAR(b[1][1], 13, 1e-12);
  // A parallelogram on the first three corners would need (0 + 12 - 10, 0 + 10 - 0) = (2, 10) as
  // its fourth, not (0, 10).
  const double notPar[4][2] = {{0, 0}, {10, 0}, {12, 10}, {0, 10}};
  EXPECT_EQ(ovkiGetAffineTransform(roi, notPar, m), StatusQuadNotParallelogram);
  // This one is no parallelogram either, so the degenerate status takes precedence over the
  // parallelogram one.
  const double reflex[4][2] = {{0, 0}, {10, 0}, {2, 2}, {0, 10}};
  EXPECT_EQ(ovkiGetAffineTransform(roi, reflex, m), StatusDegenerateQuad);
  EXPECT_EQ(ovkiGetAffineTransform({0, 0, 1, 5}, quad, m), StatusBadSourceRect);
  EXPECT_EQ(ovkiGetAffineTransform({-1, 0, 4, 5}, quad, m), StatusBadSize);
  EXPECT_EQ(ovkiGetAffineTransform_L({0, 0, 4, 5}, nullptr, m), StatusNullPointer);
  const double flat[2][3] = {{1, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(ovkiGetAffineQuad(roi, q, flat), StatusSingularCoefficients);
  EXPECT_EQ(ovkiGetAffineBound(roi, b, flat), StatusSingularCoefficients);
  // The singular status still comes with a written bound: this element held about 13 before the
  // call, and the zero second row maps y to 0.
  EXPECT_EQ(b[1][1], 0);
}

TEST(WarpGeometry, SourceRegion) {
  const double id[2][3] = {{1, 0, 0}, {0, 1, 0}};
  ImageRect r{};
  // Destination columns 10 to 39 and rows 20 to 59 map to themselves. The region is one pixel
  // wider on each side, 9 to 40 and 19 to 60, hence 32 x 42.
  ASSERT_EQ(ovkiGetAffineSrcRoi({100, 100}, id, 0, {10, 20}, {30, 40}, &r), StatusOk);
  EXPECT_EQ(r.x, 9);
  EXPECT_EQ(r.y, 19);
  EXPECT_EQ(r.width, 32);
  EXPECT_EQ(r.height, 42);
  // With direction 1 the matrix is applied as given, so columns 10 to 39 land at -490 to -461,
  // wholly left of the source. The result is a strip of four columns at the edge, not an empty
  // rectangle.
  const double left[2][3] = {{1, 0, -500}, {0, 1, 0}};
  ASSERT_EQ(ovkiGetAffineSrcRoi({100, 100}, left, 1, {10, 20}, {30, 40}, &r), StatusOk);
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.width, 4);
  ImageRectL rl{};
  ASSERT_EQ(ovkiGetAffineSrcRoi_L({100, 100}, id, 0, {10, 20}, {30, 40}, &rl), StatusOk);
  EXPECT_EQ(rl.width, 32);
  EXPECT_EQ(ovkiGetAffineSrcRoi({100, 100}, id, 0, {-1, 20}, {30, 40}, &r), StatusOutOfRange);
  const double sing[2][3] = {{1, 2, 0}, {2, 4, 0}};
  EXPECT_EQ(ovkiGetAffineSrcRoi({100, 100}, sing, 0, {1, 20}, {30, 40}, &r), StatusSingularCoefficients);
  EXPECT_EQ(ovkiGetAffineSrcRoi({100, 100}, id, 2, {1, 20}, {30, 40}, &r), StatusBadWarpDirection);
  EXPECT_EQ(ovkiGetAffineSrcRoi({100, 100}, id, 0, {1, 20}, {30, 40}, nullptr), StatusNullPointer);
  // The width 1 << 25 = 33554432 fits an int and is refused all the same.
  EXPECT_EQ(ovkiGetAffineSrcRoi({100, 100}, id, 0, {1, 20}, {1 << 25, 40}, &r), StatusSizeBeyondIntRange);
}

}  // namespace
