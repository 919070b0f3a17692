// Warp geometry inside the library: span tables of a quadrangle and the
// perspective helpers of the quadrangle warps.
#include <gtest/gtest.h>

#include <cmath>

#include "image/warp/geometry/geometry.h"

namespace {

using namespace ovk::image::warp;

TEST(WarpGeometryInternal, PerspectiveMapsQuadOntoQuad) {
  const double from[4][2] = {{0, 0}, {10, 0}, {10, 8}, {0, 8}};
  const double to[4][2] = {{1, 2}, {30, 4}, {25, 20}, {-2, 15}};
  double m[9], q[4][2];
  std::int32_t flag = -1;
  EXPECT_EQ(perspectiveTransformQ(to, from, m, &flag), 1);
  EXPECT_EQ(flag, 1);
  perspectiveRect(m, q, 0, 0, 10, 8);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(q[i][0], to[i][0], 1e-9);
    EXPECT_NEAR(q[i][1], to[i][1], 1e-9);
  }
  const double rev[4][2] = {{0, 8}, {10, 8}, {10, 0}, {0, 0}};
  EXPECT_EQ(perspectiveTransformQ(to, rev, m, &flag), 0);
}

TEST(WarpGeometryInternal, ConvexityAndSpans) {
  const double sq[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const double rev[4][2] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
  const double reflex[4][2] = {{0, 0}, {10, 0}, {2, 2}, {0, 10}};
  const double line[4][2] = {{0, 0}, {5, 0}, {10, 0}, {0, 10}};
  EXPECT_EQ(checkQuad(sq), 1);
  EXPECT_EQ(checkQuad(rev), 0);
  EXPECT_EQ(checkQuad(reflex), -4);
  EXPECT_EQ(checkQuad(line), -5);
  // A diamond clipped to a 6 x 6 image.
  const double d[4][2] = {{3, -1.5}, {7.5, 3}, {3, 7.5}, {-1.5, 3}};
  RowSpan t[8];
  std::int32_t a = 0, b = 0;
  ASSERT_TRUE(clipQuad(d, quadOrientation(d), t, &a, &b, 0, 0, 5, 5));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(t[0].first, 2);
  EXPECT_EQ(t[0].last, 4);
  EXPECT_EQ(t[3].first, 0);
  EXPECT_EQ(t[3].last, 5);
  // No integer column between 2.2 and 2.8; an edge within 1e-13 of an integer counts it.
  const double thin[4][2] = {{2.2, 0}, {2.8, 0}, {2.8, 5}, {2.2, 5}};
  EXPECT_FALSE(clipQuad(thin, 1, t, &a, &b, 0, 0, 9, 9));
  const double near[4][2] = {{3 + 1e-14, 0}, {5, 0}, {5, 2}, {3 + 1e-14, 2}};
  ASSERT_TRUE(clipQuad(near, 1, t, &a, &b, 0, 0, 9, 9));
  EXPECT_EQ(t[0].first, 3);
  const double past[4][2] = {{3 + 1e-12, 0}, {5, 0}, {5, 2}, {3 + 1e-12, 2}};
  ASSERT_TRUE(clipQuad(past, 1, t, &a, &b, 0, 0, 9, 9));
  EXPECT_EQ(t[0].first, 4);
  double inv[6];
  const double m[6] = {2, 0, 4, 0, 2, 6};
  ASSERT_TRUE(invertAffine(m, inv));
  EXPECT_EQ(inv[0], 0.5);
  EXPECT_EQ(inv[2], -2);
  EXPECT_EQ(inv[5], -3);
  const double tiny[6] = {1e-9, 0, 0, 0, 1e-8, 0};
  double keep[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_FALSE(invertAffine(tiny, keep));
  EXPECT_EQ(keep[0], 7);
}

// The chain walk from the top vertex: either orientation flag with its own
// vertex order gives one table; rows that cross between two integer columns
// stay empty; an edge within 1e-13 below an integer column counts it.
TEST(WarpGeometryInternal, PerimeterWalk) {
  const double tri[] = {0, 0, 4, 2, 0, 4};
  const double rev[] = {0, 4, 4, 2, 0, 0};
  const RowSpan want[5] = {{0, 0}, {0, 2}, {0, 4}, {0, 2}, {0, 0}};
  RowSpan t[6];
  findPerimeter(tri, 3, 1, t);
  for (int r = 0; r < 5; ++r) EXPECT_TRUE(t[r].first == want[r].first && t[r].last == want[r].last) << r;
  findPerimeter(rev, 3, 0, t);
  for (int r = 0; r < 5; ++r) EXPECT_TRUE(t[r].first == want[r].first && t[r].last == want[r].last) << r;
  // Rows 1 .. 3 of a sliver starting at y = 0.5.
  const double sliver[] = {2.2, 0.5, 2.8, 0.5, 3.4, 3.5, 2.6, 3.5};
  findPerimeter(sliver, 4, 1, t);
  EXPECT_EQ(t[0].first, 3);
  EXPECT_EQ(t[0].last, 2);
  EXPECT_EQ(t[2].first, 3);
  EXPECT_EQ(t[2].last, 3);
  const double box[] = {1.5, 0, 5 - 1e-14, 0, 5 - 1e-14, 2, 1.5, 2};
  findPerimeter(box, 4, 1, t);
  for (int r = 0; r < 3; ++r) EXPECT_TRUE(t[r].first == 2 && t[r].last == 5) << r;
}

TEST(WarpGeometryInternal, PolygonClipping) {
  double p[2 * 16], w[2 * 16];
  auto load = [&](const double q[4][2]) {
    for (int i = 0; i < 4; ++i) p[2 * i] = q[i][0], p[2 * i + 1] = q[i][1];
  };
  const double inside[4][2] = {{1, 1}, {5, 1.5}, {4.5, 6}, {1.5, 5}};
  std::int32_t n = 4;
  load(inside);
  clipPolygon(p, w, &n, 0, 0, 9, 9);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(p[4], 4.5);
  const double outside[4][2] = {{11, 1}, {15, 1.5}, {14.5, 6}, {11.5, 5}};
  load(outside);
  n = 4;
  clipPolygon(p, w, &n, 0, 0, 9, 9);
  EXPECT_EQ(n, 0);
  // A diamond over the top line with its left vertex exactly on it keeps
  // that vertex once; the cut replaces the vertex above it by one on the line.
  const double top[4][2] = {{4, -2}, {6, 0.5}, {4, 3}, {2, 0}};
  load(top);
  n = 4;
  clipPolygon(p, w, &n, 0, 0, 9, 9);
  ASSERT_EQ(n, 4);
  int onLine = 0;
  for (int i = 0; i < n; ++i) {
    EXPECT_GE(p[2 * i + 1], 0.0);
    onLine += p[2 * i + 1] == 0.0;
  }
  EXPECT_EQ(onLine, 2);
  // A square over a corner: the corner of the rectangle becomes a vertex.
  const double corner[4][2] = {{-2, -2}, {3, -2}, {3, 3}, {-2, 3}};
  load(corner);
  n = 4;
  clipPolygon(p, w, &n, 0, 0, 9, 9);
  ASSERT_EQ(n, 4);
  int atCorner = 0;
  for (int i = 0; i < n; ++i) atCorner += p[2 * i] == 0.0 && p[2 * i + 1] == 0.0;
  EXPECT_EQ(atCorner, 1);
}

}  // namespace

