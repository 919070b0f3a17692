// Line sampling: the walk of (0,0)-(4,1) stepping up at x = 3, lines in
// all octants and both directions against an error-term model, whole rows
// and their mirror, single points, C3 pixels copied whole, float bits kept;
// points outside (x = W) and the other errors in order, nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "ovkcv.h"

namespace {

// Checks line sampling against a small error-term walk: the library must copy exactly the pixels
// the walk lists, in that order, packed without gaps. The walk takes one step along the longer
// axis per pixel and lists both ends, big + 1 points. The error starts at big and a minor step
// follows only when it falls below zero, so a tie stays put: for (0,0)-(4,1) it runs 4, 2, 0, -2
// and y rises at x = 3. The last test expects failing calls to leave the output as it was.
std::vector<ImagePoint> walk(ImagePoint a, ImagePoint b) {
  const int dx = b.x - a.x, dy = b.y - a.y, adx = std::abs(dx), ady = std::abs(dy);
  const bool ym = ady >= adx;
  const int big = ym ? ady : adx, small = ym ? adx : ady;
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  std::vector<ImagePoint> pts;
  int x = a.x, y = a.y, e = big;
  for (int i = 0; i <= big; ++i) {
    pts.push_back({x, y});
    e -= 2 * small;
    if (e < 0) {
      (ym ? x : y) += ym ? sx : sy;
      e += 2 * big;
    }
    (ym ? y : x) += ym ? sy : sx;
  }
  return pts;
}

TEST(SampleLine, WalksAndCopies) {
  const int w = 9, h = 7, step = 3 * w + 1;
  std::vector<uint8_t> img(size_t(step) * h);
  // The image has 28 x 7 = 196 bytes, fewer than 256, and 7 is odd, so no byte value occurs twice
  // and a sample from a wrong position cannot match by luck.
  for (size_t i = 0; i < img.size(); ++i) img[i] = uint8_t(i * 7 + 3);
  std::vector<uint8_t> out(64, 0);
  ASSERT_EQ(ovkiSampleLine_8u_C1R(img.data(), step, {w, h}, out.data(), {0, 0}, {4, 1}), StatusOk);
  const int want[5][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i], img[want[i][1] * step + want[i][0]]);
  const ImagePoint ends[] = {{0, 0}, {8, 6}, {8, 0}, {0, 6}, {4, 3}, {1, 5}, {7, 2}, {3, 0}, {8, 3}};
  for (ImagePoint a : ends)
    for (ImagePoint b : ends) {
      const auto pts = walk(a, b);
      // One spare pixel of 0xEE follows the expected samples; its first byte is checked after the
      // call to catch a run that goes on too long.
      std::vector<uint8_t> o(3 * pts.size() + 3, 0xEE);
      ASSERT_EQ(ovkiSampleLine_8u_C3R(img.data(), step, {w, h}, o.data(), a, b), StatusOk);
      for (size_t i = 0; i < pts.size(); ++i)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(o[3 * i + c], img[pts[i].y * step + 3 * pts[i].x + c]);
      EXPECT_EQ(o[3 * pts.size()], 0xEE);
      EXPECT_EQ(pts.back().x, b.x);
      EXPECT_EQ(pts.back().y, b.y);
    }
  // A whole row, reversed.
  std::vector<uint8_t> row(w);
  ASSERT_EQ(ovkiSampleLine_8u_C1R(img.data(), step, {w, h}, row.data(), {w - 1, 2}, {0, 2}), StatusOk);
  for (int x = 0; x < w; ++x) EXPECT_EQ(row[x], img[2 * step + (w - 1 - x)]);
}

TEST(SampleLine, FloatBitsAnd16u) {
  const float f[4] = {-0.0f, std::numeric_limits<float>::quiet_NaN(), 1.5f, -2.0f};
  float o[2];
  ASSERT_EQ(ovkiSampleLine_32f_C1R(f, 8, {2, 2}, o, {0, 0}, {1, 0}), StatusOk);
  // The bits are compared, since as floats the NaN would differ from itself and -0.0 would equal
  // +0.0.
  EXPECT_EQ(0, std::memcmp(o, f, 8));
  const uint16_t s[6] = {1, 2, 3, 4, 5, 6};
  uint16_t d[3];
  ASSERT_EQ(ovkiSampleLine_16u_C3R(s, 6, {1, 2}, d, {0, 1}, {0, 1}), StatusOk);
  EXPECT_EQ(d[0], 4);
  EXPECT_EQ(d[2], 6);
}

TEST(SampleLine, ErrorsInOrderWriteNothing) {
  std::vector<uint16_t> s(40, 1), d(8, 9);
  const auto d0 = d;
  // The first four calls also have an end point at x = 9, outside the region, so the earlier check
  // has to win. Step 7 is both shorter than four 2-byte samples and odd, and must be reported as
  // too short.
  EXPECT_EQ(ovkiSampleLine_16u_C1R(nullptr, 8, {4, 2}, d.data(), {0, 0}, {9, 0}), StatusNullPointer);
  EXPECT_EQ(ovkiSampleLine_16u_C1R(s.data(), 8, {4, 0}, d.data(), {0, 0}, {9, 0}), StatusBadSize);
  EXPECT_EQ(ovkiSampleLine_16u_C1R(s.data(), 7, {4, 2}, d.data(), {0, 0}, {9, 0}), StatusBadStep);
  EXPECT_EQ(ovkiSampleLine_16u_C1R(s.data(), 9, {4, 2}, d.data(), {0, 0}, {9, 0}), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiSampleLine_16u_C1R(s.data(), 8, {4, 2}, d.data(), {0, 0}, {4, 1}), StatusOutOfRange);
  EXPECT_EQ(ovkiSampleLine_16u_C1R(s.data(), 8, {4, 2}, d.data(), {-1, 0}, {3, 1}), StatusOutOfRange);
  EXPECT_EQ(ovkiSampleLine_16u_C1R(s.data(), 8, {4, 2}, d.data(), {0, 0}, {3, 2}), StatusOutOfRange);
  EXPECT_EQ(ovkiSampleLine_32f_C3R(reinterpret_cast<float*>(s.data()), 26, {2, 2}, reinterpret_cast<float*>(d.data()),
                                   {0, 0}, {0, 0}),
            StatusStepNotElementMultiple);
  EXPECT_EQ(d, d0);
}

}  // namespace
