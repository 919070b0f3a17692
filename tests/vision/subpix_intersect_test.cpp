// Sub-pixel windows with intersection: inner rectangles of windows inside,
// across and beyond each edge; every form against bilinear interpolation
// over the edge-replicated source (integers within one, floats within
// rounding) and cv::getRectSubPix; the fixed-point inner rectangle equal to
// the sub-pixel copy; windows beyond the source filled with the nearest
// corner; errors in order with nothing written.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Tests copying a window, centred on a float point, out of a source it may partly or wholly miss.
// checkForm drives the forms through one function-pointer type and compares each pixel with a
// double-precision bilinear model on clamped coordinates, then checks the columns of the reported
// inner rectangle against the same positions. The remaining tests pin exact rectangles and corner
// fills, agreement with the plain sub-pixel copy and with OpenCV, and the error codes. The
// rectangle's corners are both inclusive, so an empty range has its upper end one below its lower.
template <class S, class D>
using Fn = StatusCode (*)(const S*, int, ImageSize, D*, int, ImageSize, ImagePoint32f, ImagePoint*, ImagePoint*);

// Fixes the scale factor at -7 so that the scaled form fits Fn. The factor multiplies results by
// 2^7, which is why checkForm gets a scale of 128 for it.
StatusCode sfs7(const uint8_t* s, int ss, ImageSize sr, uint16_t* d, int ds, ImageSize dr, ImagePoint32f p, ImagePoint* a,
                ImagePoint* b) {
  return ovkiCopySubpixIntersect_8u16u_C1R_Sfs(s, ss, sr, d, ds, dr, p, a, b, -7);
}

template <class S, class D>
void checkForm(Fn<S, D> f, double scale, double absTol, double relTol) {
  const int sw = 37, sh = 23;
  std::vector<S> src;
  if constexpr (std::is_same_v<S, float>) src = ovktest::uniform<float>(size_t(sw) * sh, 0.0f, 255.0f, 3);
  else src = ovktest::uniform<S>(size_t(sw) * sh, S(0), std::is_same_v<S, uint8_t> ? S(255) : S(60000), 3);
  // Clamping both coordinates replicates the edges: any position beyond the last column reads
  // column 36, and any before the first reads column 0.
  auto at = [&](int64_t x, int64_t y) {
    x = std::clamp<int64_t>(x, 0, sw - 1);
    y = std::clamp<int64_t>(y, 0, sh - 1);
    return double(src[size_t(y) * sw + x]);
  };
  const ImageSize wins[] = {{7, 7}, {30, 5}, {1, 1}, {8, 3}};
  const ImagePoint32f pts[] = {{18.3f, 11.6f}, {0.2f, 0.7f}, {-2.6f, 5.1f}, {36.4f, 22.9f}, {-40, -40},
                               {80.5f, 90.25f}, {35.9f, 1.1f}, {10.0f, -1.5f}, {5.5f, 21.7f}};
  for (const auto& win : wins)
    for (const auto& p : pts) {
      Guarded<D> dst(size_t(win.width) * win.height);
      // The corners start at -9, a value no correct result has, so a call that leaves them unset
      // fails the checks below.
      ImagePoint lo{-9, -9}, hi{-9, -9};
      ASSERT_EQ(f(src.data(), int(sizeof(S)) * sw, {sw, sh}, dst.data(), int(sizeof(D)) * win.width, win, p, &lo, &hi), StatusOk);
      // The point is the window's centre, so the first pixel lies half of width - 1 to its left.
      // For p.x = 18.3 and width 7 that is 18.3 - 3 = 15.3.
      const float x0 = p.x - 0.5f * float(win.width - 1), y0 = p.y - 0.5f * float(win.height - 1);
      for (int y = 0; y < win.height; ++y)
        for (int x = 0; x < win.width; ++x) {
          const double px = double(x0) + x, py = double(y0) + y;
          // floor, unlike a cast, rounds negative positions down and keeps the fractions in [0,
          // 1): -0.3 gives cell -1 and fraction 0.7.
          const double fx = std::floor(px), fy = std::floor(py), ax = px - fx, ay = py - fy;
          const int64_t ix = int64_t(fx), iy = int64_t(fy);
          const double want = ((1 - ax) * (1 - ay) * at(ix, iy) + ax * (1 - ay) * at(ix + 1, iy) +
                               (1 - ax) * ay * at(ix, iy + 1) + ax * ay * at(ix + 1, iy + 1)) * scale;
          ASSERT_NEAR(double(dst[size_t(y) * win.width + x]), want, absTol + relTol * std::fabs(want))
              << win.width << "x" << win.height << " at " << p.x << "," << p.y << " pixel " << x << "," << y;
        }
      // The inner rectangle holds exactly the pixels with inside neighbourhoods.
      for (int x = 0; x < win.width; ++x) {
        const double px = double(x0) + x;
        // Both the pixel's column and the one to its right must exist. For p.x = 0.2 and width 7
        // the positions run from -2.8, and x = 3 at 0.2 is the first inside, so lo.x is 3.
        const bool in = std::floor(px) >= 0 && std::floor(px) + 1 <= sw - 1;
        if (in) {
          EXPECT_GE(x, lo.x);
          EXPECT_LE(x, hi.x);
        } else {
          EXPECT_TRUE(x < lo.x || x > hi.x) << x;
        }
      }
      // An empty range may fall short by exactly one, so that hi - lo + 1 is a usable count of
      // zero.
      EXPECT_GE(hi.x, lo.x - 1);
      EXPECT_GE(hi.y, lo.y - 1);
    }
}

// Integer outputs may be one level off. At scale 128 a tolerance of 16 is an eighth of a source
// level. Float outputs get a relative part as well: at 60000 the allowance is 0.0001 + 0.06.
TEST(CopySubpixIntersect, ReplicatedBilinear) {
  checkForm<uint8_t, uint8_t>(ovkiCopySubpixIntersect_8u_C1R, 1, 1.0, 0);
  checkForm<uint8_t, uint16_t>(sfs7, 128, 16.0, 0);
  checkForm<uint8_t, float>(ovkiCopySubpixIntersect_8u32f_C1R, 1, 1e-4, 1e-6);
  checkForm<uint16_t, uint16_t>(ovkiCopySubpixIntersect_16u_C1R, 1, 1.0, 0);
  checkForm<uint16_t, float>(ovkiCopySubpixIntersect_16u32f_C1R, 1, 1e-4, 1e-6);
  checkForm<float, float>(ovkiCopySubpixIntersect_32f_C1R, 1, 1e-4, 1e-6);
}

TEST(CopySubpixIntersect, GeometryAndCorners) {
  std::vector<float> src = ovktest::uniform<float>(20 * 10, 0.0f, 9.0f, 5);
  std::vector<float> dst(5 * 4);
  ImagePoint lo{}, hi{};
  // The window covers columns 6.5 to 10.5 and rows 3 to 6, all with neighbours inside, so the
  // rectangle is the full 5 by 4 window.
  ASSERT_EQ(ovkiCopySubpixIntersect_32f_C1R(src.data(), 80, {20, 10}, dst.data(), 20, {5, 4}, {8.5f, 4.5f}, &lo, &hi), StatusOk);
  EXPECT_EQ(lo.x, 0);
  EXPECT_EQ(lo.y, 0);
  EXPECT_EQ(hi.x, 4);
  EXPECT_EQ(hi.y, 3);
  // Three columns over the left edge.
  ASSERT_EQ(ovkiCopySubpixIntersect_32f_C1R(src.data(), 80, {20, 10}, dst.data(), 20, {5, 4}, {-1.0f, 4.5f}, &lo, &hi), StatusOk);
  // The columns lie at -3, -2, -1, 0 and 1, so the fourth is the first inside.
  EXPECT_EQ(lo.x, 3);
  // Wholly right and below: every pixel is the last corner.
  ASSERT_EQ(ovkiCopySubpixIntersect_32f_C1R(src.data(), 80, {20, 10}, dst.data(), 20, {5, 4}, {100, 100}, &lo, &hi), StatusOk);
  // The empty range sits on the side where the source lies: 0 to -1 for a window beyond the right
  // edge, 5 to 4 for one beyond the left.
  EXPECT_EQ(lo.x, 0);
  EXPECT_EQ(hi.x, -1);
  EXPECT_EQ(hi.y, -1);
  for (float v : dst) EXPECT_EQ(v, src[199]);
  // Wholly left and above: the first corner.
  ASSERT_EQ(ovkiCopySubpixIntersect_32f_C1R(src.data(), 80, {20, 10}, dst.data(), 20, {5, 4}, {-100, -100}, &lo, &hi), StatusOk);
  EXPECT_EQ(lo.x, 5);
  EXPECT_EQ(hi.x, 4);
  EXPECT_EQ(lo.y, 4);
  for (float v : dst) EXPECT_EQ(v, src[0]);
  // A one-pixel source fills the window wherever it lies.
  const uint8_t one = 77;
  std::vector<uint16_t> d16(12);
  ASSERT_EQ(ovkiCopySubpixIntersect_8u16u_C1R_Sfs(&one, 1, {1, 1}, d16.data(), 8, {4, 3}, {0.3f, 0.2f}, &lo, &hi, -7), StatusOk);
  // All four neighbours clamp to the one pixel, so the fractions cancel out and 77 * 128 = 9856
  // remains.
  for (uint16_t v : d16) EXPECT_EQ(v, 77 * 128);
}

// Inside the source the fixed-point window equals the sub-pixel copy.
TEST(CopySubpixIntersect, InnerMatchesCopy) {
  std::vector<uint8_t> src = ovktest::uniform<uint8_t>(40 * 30, 0, 255, 8);
  const ImagePoint32f p{17.37f, 12.81f};
  const ImageSize win{9, 7};
  std::vector<uint16_t> a(63), b(63);
  ImagePoint lo{}, hi{};
  ASSERT_EQ(ovkiCopySubpixIntersect_8u16u_C1R_Sfs(src.data(), 40, {40, 30}, a.data(), 18, win, p, &lo, &hi, -7), StatusOk);
  // Half of 9 - 1 and of 7 - 1 give the offsets 4 and 3, so the window starts at about (13.37,
  // 9.81).
  const float x0 = p.x - 4.0f, y0 = p.y - 3.0f;
  const int ix = int(std::floor(x0)), iy = int(std::floor(y0));
  // The plain copy ignores integer parts of its offsets, so the pointer has to carry them: 9 rows
  // of 40 plus 13 columns, with about 0.37 and 0.81 left as fractions.
  ASSERT_EQ(ovkiCopySubpix_8u16u_C1R_Sfs(src.data() + iy * 40 + ix, 40, b.data(), 18, win, x0 - float(ix), y0 - float(iy), -7), StatusOk);
  EXPECT_EQ(a, b);
}

TEST(CopySubpixIntersect, AgainstOpenCv) {
  cv::setNumThreads(1);
  cv::Mat src(31, 45, CV_32F);
  cv::randu(src, 0, 255);
  // The first window lies inside the source, the second crosses the left and top edges, the third
  // the right and bottom ones.
  for (const ImagePoint32f p : {ImagePoint32f{20.3f, 14.8f}, ImagePoint32f{1.2f, 2.7f}, ImagePoint32f{43.6f, 29.4f}}) {
    cv::Mat ref;
    cv::getRectSubPix(src, {11, 9}, {p.x, p.y}, ref, CV_32F);
    std::vector<float> out(99);
    ImagePoint lo{}, hi{};
    ASSERT_EQ(ovkiCopySubpixIntersect_32f_C1R(src.ptr<float>(), int(src.step), {45, 31}, out.data(), 44, {11, 9}, p, &lo, &hi), StatusOk);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 11; ++x) EXPECT_NEAR(out[size_t(y) * 11 + x], ref.at<float>(y, x), 1e-3) << x << "," << y;
  }
}

TEST(CopySubpixIntersect, Errors) {
  std::vector<uint16_t> src(64, 4);
  Guarded<uint16_t> dst(16);
  dst.fill(1);
  dst.snapshot();
  ImagePoint lo{5, 5}, hi{5, 5};
  const ImagePoint32f p{2, 2};
  // Each row breaks one rule of a valid call. Eight 16-bit pixels need 16 bytes, so 14 is too
  // short though even, while 17 is long enough but odd.
  struct C {
    const uint16_t* s;
    int ss;
    ImageSize sr;
    uint16_t* d;
    int ds;
    ImageSize dr;
    ImagePoint* a;
    ImagePoint* b;
    StatusCode want;
  } cases[] = {
      {nullptr, 16, {8, 8}, dst.data(), 8, {4, 4}, &lo, &hi, StatusNullPointer},
      {src.data(), 16, {8, 8}, nullptr, 8, {4, 4}, &lo, &hi, StatusNullPointer},
      {src.data(), 16, {8, 8}, dst.data(), 8, {4, 4}, nullptr, &hi, StatusNullPointer},
      {src.data(), 16, {8, 8}, dst.data(), 8, {4, 4}, &lo, nullptr, StatusNullPointer},
      {src.data(), 16, {0, 8}, dst.data(), 8, {4, 4}, &lo, &hi, StatusBadSize},
      {src.data(), 16, {8, 8}, dst.data(), 8, {4, 0}, &lo, &hi, StatusBadSize},
      {src.data(), 14, {8, 8}, dst.data(), 8, {4, 4}, &lo, &hi, StatusBadStep},
      {src.data(), 16, {8, 8}, dst.data(), 6, {4, 4}, &lo, &hi, StatusBadStep},
      {src.data(), 17, {8, 8}, dst.data(), 8, {4, 4}, &lo, &hi, StatusStepNotElementMultiple},
      {src.data(), 16, {8, 8}, dst.data(), 9, {4, 4}, &lo, &hi, StatusStepNotElementMultiple},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ovkiCopySubpixIntersect_16u_C1R(c.s, c.ss, c.sr, c.d, c.ds, c.dr, p, c.a, c.b), c.want);
    EXPECT_TRUE(dst.unchanged());
    // The four coordinates start at 5, so a sum of 20 shows that a failed call left both points
    // alone too.
    EXPECT_EQ(lo.x + lo.y + hi.x + hi.y, 20);
  }
}

}  // namespace
