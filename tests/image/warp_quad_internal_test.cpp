// Quadrangle warp records: fits against OpenCV's three- and four-point
// transforms, the warning and error statuses, and a record run through the
// affine warp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "image/warp/spec.h"
#include "ovki.h"

namespace {

// Each test builds a warp record from a source and a destination quadrangle inside the raw bytes
// of a Record, then reads the fields back through spec() or hands the record to a warp entry. The
// matrix kept there runs backward, from destination to source, so the OpenCV references are built
// with the destination vertices as input. Init has to come before any field is read or any warp is
// run, and a later init on the same Record replaces what the earlier one left.
struct Record {
  std::vector<std::uint8_t> mem = std::vector<std::uint8_t>(1 << 16);
  WarpSpec* spec() { return reinterpret_cast<WarpSpec*>(mem.data()); }
};

// Fixes one channel and a null border pointer, so a test names only the sizes, vertices, kind,
// type and border word it varies.
StatusCode linearInit(Record& r, ImageSize s, const double sq[4][2], ImageSize d, const double dq[4][2], int kind,
                      int type = Type8u, int border = 0xF0) {
  return ovkiWarpQuadLinearInit(s, sq, d, dq, kind, type, 1, border, nullptr, 0, r.spec());
}

TEST(WarpQuad, AffineFitMatchesOpenCv) {
  const double sq[4][2] = {{3, 2}, {40, 5}, {44, 37}, {7, 34}};
  const double dq[4][2] = {{1, 1}, {50, 3}, {52, 45}, {3, 43}};
  Record r;
  const StatusCode st = linearInit(r, {48, 40}, sq, {60, 50}, dq, QuadAffine);
  // Both quadrangles are parallelograms: opposite corners sum to (47, 39) in the source and to
  // (53, 46) in the destination. The fourth vertex therefore agrees with the three-vertex fit up
  // to rounding, and either status is accepted.
  EXPECT_TRUE(st == StatusOk || st == StatusQuadNotParallelogram);
  // The backward matrix maps the region's first three vertices onto the
  // source's (integer vertices: exact as OpenCV's float points).
  cv::Point2f from[3], to[3];
  for (int i = 0; i < 3; ++i)
    from[i] = {static_cast<float>(dq[i][0]), static_cast<float>(dq[i][1])},
    to[i] = {static_cast<float>(sq[i][0]), static_cast<float>(sq[i][1])};
  const cv::Mat want = cv::getAffineTransform(from, to);
  // The record holds the matrix flat in row order: i = 5 is row 1, column 2, the y shift.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.spec()->dstToSrc[i], want.at<double>(i / 3, i % 3), 1e-12) << i;
}

TEST(WarpQuad, PerspectiveFitMatchesOpenCv) {
  const double sq[4][2] = {{3, 2}, {40, 5}, {44, 37}, {7, 34}};
  // Opposite corners sum to (59, 46) and (53, 43), so no affine map fits all four vertices and the
  // projective terms are really exercised.
  const double dq[4][2] = {{1, 1}, {50, 3}, {58, 45}, {3, 40}};
  Record r;
  ASSERT_EQ(linearInit(r, {48, 40}, sq, {60, 50}, dq, QuadPerspective), StatusOk);
  EXPECT_EQ(r.spec()->transformKind, 1);
  cv::Point2f from[4], to[4];
  for (int i = 0; i < 4; ++i)
    from[i] = {static_cast<float>(dq[i][0]), static_cast<float>(dq[i][1])},
    to[i] = {static_cast<float>(sq[i][0]), static_cast<float>(sq[i][1])};
  const cv::Mat want = cv::getPerspectiveTransform(from, to);
  const double* m = r.spec()->dstToSrc;
  // A projective matrix is defined only up to a factor. OpenCV sets its last element to 1, so ours
  // is divided by m[8] before comparing.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[i] / m[8], want.at<double>(i / 3, i % 3), 1e-12) << i;
}

// The same rectangle on both sides: the identity, and the warp copies.
TEST(WarpQuad, IdentityRecordRuns) {
  // Vertices are pixel coordinates with the last one included: 15 and 11 for a 16 x 12 image.
  const double q[4][2] = {{0, 0}, {15, 0}, {15, 11}, {0, 11}};
  Record r;
  ASSERT_EQ(ovkiWarpQuadNearestInit({16, 12}, q, {16, 12}, q, QuadAffine, Type8u, 1, 0xF0, nullptr, 0, r.spec()),
            StatusOk);
  const double id[6] = {1, 0, 0, 0, 1, 0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.spec()->dstToSrc[i], id[i], 1e-15);
  std::vector<std::uint8_t> src(16 * 12), dst(16 * 12, 0);
  // 7 is odd, so i * 7 modulo 256 gives 192 different bytes and a displaced pixel cannot go
  // unnoticed.
  for (std::size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint8_t>(i * 7);
  int bufSize = 0;
  ASSERT_EQ(ovkiWarpGetBufferSize(r.spec(), {16, 12}, &bufSize), StatusOk);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufSize) + 64);
  ASSERT_EQ(ovkiWarpAffineNearest_8u_C1R(src.data(), 16, dst.data(), 16, {0, 0}, {16, 12}, r.spec(), buf.data()),
            StatusOk);
  EXPECT_EQ(dst, src);
}

// A perspective record of the same rectangle runs through the perspective
// warp, a cubic one with border word 7 (inner and outer tables) through the
// affine cubic warp; both copy the image where they write.
TEST(WarpQuad, PerspectiveAndCubicRecordsRun) {
  const double q[4][2] = {{0, 0}, {15, 0}, {15, 11}, {0, 11}};
  std::vector<std::uint8_t> src(16 * 12);
  for (std::size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint8_t>(i * 5 + 1);
  std::vector<std::uint8_t> buf(1 << 16);
  {
    Record r;
    ASSERT_EQ(ovkiWarpQuadNearestInit({16, 12}, q, {16, 12}, q, QuadPerspective, Type8u, 1, 0xF0, nullptr, 0, r.spec()),
              StatusOk);
    EXPECT_EQ(r.spec()->id, 0x4B617396u);
    std::vector<std::uint8_t> dst(16 * 12, 0);
    ASSERT_EQ(ovkiWarpPerspectiveNearest_8u_C1R(src.data(), 16, dst.data(), 16, {0, 0}, {16, 12}, r.spec(), buf.data()),
              StatusOk);
    EXPECT_EQ(dst, src);
  }
  {
    Record r;
    std::uint8_t init[64];
    ASSERT_EQ(ovkiWarpQuadCubicInit({16, 12}, q, {16, 12}, q, QuadAffine, Type8u, 1, 0.0, 0.5, 7, nullptr, 0, r.spec(),
                                    init),
              StatusOk);
    // The outer rows span all 12 destination rows, while the inner ones leave out one row at each
    // end.
    EXPECT_EQ(r.spec()->outerFirstRow, 0);
    EXPECT_EQ(r.spec()->outerLastRow, 11);
    EXPECT_EQ(r.spec()->innerFirstRow, 1);
    EXPECT_EQ(r.spec()->innerLastRow, 10);
    std::vector<std::uint8_t> dst(16 * 12, 0);
    ASSERT_EQ(ovkiWarpAffineCubic_8u_C1R(src.data(), 16, dst.data(), 16, {0, 0}, {16, 12}, r.spec(), buf.data()),
              StatusOk);
    // With B 0 and C 0.5 a whole-pixel position weights its own tap by 1 and the others by 0, so
    // even the cubic filter returns the source bytes.
    EXPECT_EQ(dst, src);
    int specSize = 0, initSize = 0;
    ASSERT_EQ(ovkiWarpQuadGetSize({16, 12}, q, {16, 12}, q, QuadAffine, Type8u, InterpCubicParam, 7, &specSize, &initSize),
              StatusOk);
    // 544 bytes, well within the 65536 that Record provides.
    EXPECT_EQ(specSize, 384 + 8 * 9 + 8 * 11);
  }
}

// 28: a fourth vertex off the fit; 30: a destination quadrangle outside;
// -58: three vertices on a line; -233, -59, -225 in their places.
TEST(WarpQuad, Statuses) {
  const double sq[4][2] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
  // The first three vertices equal the source's, so the fit is the identity and sends the fourth
  // to (0, 9), not to (1, 8).
  const double skew[4][2] = {{0, 0}, {9, 0}, {9, 9}, {1, 8}};
  const double far[4][2] = {{100, 100}, {109, 100}, {109, 109}, {100, 109}};
  const double line[4][2] = {{0, 0}, {4, 0}, {9, 0}, {0, 9}};
  Record r;
  EXPECT_EQ(linearInit(r, {10, 10}, sq, {10, 10}, skew, QuadAffine), StatusQuadNotParallelogram);
  // The parallelogram warning is returned but not kept in the record, unlike the missing overlap
  // below.
  EXPECT_EQ(r.spec()->storedStatus, 0);
  EXPECT_EQ(linearInit(r, {10, 10}, sq, {10, 10}, far, QuadAffine), StatusNoDestinationOverlap);
  EXPECT_EQ(r.spec()->storedStatus, StatusNoDestinationOverlap);
  std::vector<std::uint8_t> img(100), buf(4096);
  // Must run before the next init: the warp is expected to return the status stored by the call
  // with the far quadrangle.
  EXPECT_EQ(ovkiWarpAffineLinear_8u_C1R(img.data(), 10, img.data(), 10, {0, 0}, {10, 10}, r.spec(), buf.data()),
            StatusNoDestinationOverlap);
  EXPECT_EQ(linearInit(r, {10, 10}, line, {10, 10}, sq, QuadAffine), StatusDegenerateQuad);
  // The same memory was filled by the earlier inits, so this checks that a failed init leaves the
  // id at zero.
  EXPECT_EQ(r.spec()->id, 0u);
  EXPECT_EQ(linearInit(r, {10, 10}, sq, {10, 10}, sq, 2), StatusBadQuadTransformKind);
  EXPECT_EQ(linearInit(r, {10, 10}, sq, {10, 10}, sq, QuadPerspective, Type64f), StatusBadDataType);
  EXPECT_EQ(ovkiWarpQuadNearestInit({10, 10}, sq, {10, 10}, sq, QuadAffine, Type8u, 1, 0xF1, nullptr, 0, r.spec()),
            StatusBadBorderType);
  // The nearest init rejects border word 0xF1 and the linear init takes it, yet the size query
  // below refuses it for linear too.
  EXPECT_EQ(linearInit(r, {10, 10}, sq, {10, 10}, sq, QuadAffine, Type8u, 0xF1), StatusOk);
  int specSize = 0, initSize = 0;
  EXPECT_EQ(ovkiWarpQuadGetSize({10, 10}, sq, {10, 10}, sq, QuadAffine, Type8u, InterpLinear, 0xF1, &specSize, &initSize),
            StatusBadBorderType);
  ASSERT_EQ(ovkiWarpQuadGetSize({10, 10}, sq, {10, 10}, sq, QuadAffine, Type8u, InterpLinear, 0xF0, &specSize, &initSize),
            StatusOk);
  EXPECT_EQ(specSize, 360 + 8 * 9);
  EXPECT_EQ(initSize, 64);
}

}  // namespace
