// Line suppression against a plain model (OpenCV derivatives, products and
// box means, the decision in double): every pixel whose decision is not a
// near tie agrees, over whole-region calls and the strip and tile plan, both
// masks, Sobel and Scharr, windows 1 to 5, replicated and constant borders;
// the flat, straight-edge and zero-feature cases; the argument checks with
// nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "feature_images.h"
#include "ovkcv.h"

namespace {

// Feeds seeded images and feature maps to the line suppression call and to a model built from
// OpenCV filters, then compares the two pixel by pixel. The library side asks for the buffer size
// first and runs with a guarded buffer of exactly that size. The model answers pass, suppress or
// undecided, and undecided pixels are left out of the comparison. Separate tests settle flat
// regions, which the model leaves undecided, and the refusal of bad arguments.
cv::Mat image8u(int w, int h, uint32_t seed) {
  cv::Mat img = ovktest::noiseImage(w, h, seed, 5, 1.2);
  std::mt19937 g(seed);
  // Moves past the first w * h numbers of this seed's sequence before the rectangles are drawn.
  g.discard(static_cast<unsigned long long>(w) * h);
  // A few hard rectangles: straight edges and corners.
  for (int k = 0; k < 6; ++k) {
    const int x = int(g() % w), y = int(g() % h);
    // Sides run from 4 to 33 pixels and may reach past the image, where cv::rectangle clips them.
    cv::rectangle(img, cv::Rect(x, y, 4 + int(g() % 30), 4 + int(g() % 30)), cv::Scalar(double(g() % 256)), -1);
  }
  return img;
}

// About a third of the pixels are 0 and the rest 1 to 255. A kept and a suppressed feature can be
// told apart just where the feature is not zero.
cv::Mat features(int w, int h, uint32_t seed) {
  std::mt19937 g(seed);
  cv::Mat f(h, w, CV_8UC1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.at<uint8_t>(y, x) = uint8_t(g() % 3 == 0 ? 0 : 1 + g() % 255);
  return f;
}

// A failed query is recorded but does not stop the caller, which then gets 0.
int bufSize(int w, int h, MaskSizeCode mask, int n) {
  int s = 0;
  EXPECT_EQ(ovkiLineSuppressionGetBufferSize({w, h}, mask, n, Type8u, 1, &s), StatusOk);
  return s;
}

cv::Mat ours(const cv::Mat& src, const cv::Mat& feat, DerivativeKernel kind, MaskSizeCode mask, int n, float thr,
             BorderType border, uint8_t value) {
  const int w = src.cols, h = src.rows;
  ovktest::GuardedBytes buf(size_t(bufSize(w, h, mask, n)));
  // Prefilled with 77, so a pixel that is neither copied from the features nor set to zero stands
  // out.
  cv::Mat dst(h, w, CV_8UC1, cv::Scalar(77));
  EXPECT_EQ(ovkiLineSuppression_8u_C1R(src.data, int(src.step), feat.data, int(feat.step), dst.data, int(dst.step),
                                       {w, h}, kind, mask, n, thr, border, value, buf.data()),
            StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  return dst;
}

// Model decision per pixel: 1 pass, 0 suppressed, -1 a near tie.
cv::Mat model(const cv::Mat& src, bool scharr, int aperture, int n, float thr, bool constant, uint8_t value) {
  // The image is padded by the kernel radius, 1 for aperture 3 and 2 for 5, so the derivatives at
  // the edge see the requested border and not OpenCV's default one.
  const int r = aperture / 2;
  cv::Mat big;
  cv::copyMakeBorder(src, big, r, r, r, r, constant ? cv::BORDER_CONSTANT : cv::BORDER_REPLICATE,
                     cv::Scalar(value));
  cv::Mat gx, gy;
  if (scharr) {
    cv::Scharr(big, gx, CV_32F, 1, 0);
    cv::Scharr(big, gy, CV_32F, 0, 1);
  } else {
    cv::Sobel(big, gx, CV_32F, 1, 0, aperture);
    cv::Sobel(big, gy, CV_32F, 0, 1, aperture);
  }
  // Cuts the padding off again; the products then have the source's size, and the box means apply
  // their own border to them.
  const cv::Rect in(r, r, src.cols, src.rows);
  gx = gx(in).clone(), gy = gy(in).clone();
  cv::Mat a = gx.mul(gx), b = gx.mul(gy), c = gy.mul(gy);
  // boxFilter has no parameter for a border value, so the given value takes effect through the
  // padded source alone.
  const int bt = constant ? cv::BORDER_CONSTANT : cv::BORDER_REPLICATE;
  for (cv::Mat* m : {&a, &b, &c}) {
    cv::Mat t;
    // For even windows the anchor is left of and above the middle: n = 4 gives 1, so the window
    // covers x - 1 to x + 2.
    cv::boxFilter(*m, t, CV_64F, cv::Size(n, n), cv::Point((n - 1) / 2, (n - 1) / 2), true, bt);
    *m = t;
  }
  cv::Mat out(src.rows, src.cols, CV_32SC1);
  for (int y = 0; y < src.rows; ++y)
    for (int x = 0; x < src.cols; ++x) {
      const double A = a.at<double>(y, x), B = b.at<double>(y, x), C = c.at<double>(y, x);
      // A pixel passes when thr * det exceeds the squared trace. On a straight edge with A = 1 and
      // B = C = 0 the left side is 0 against 1, so no threshold lets it through; with A = C = 1
      // and B = 0 it passes above a threshold of 4.
      const double lhs = double(thr) * (A * C - B * B), rhs = (A + C) * (A + C);
      // The margin grows with both sides, since the two computations round differently. With A = C
      // = 100, B = 0 and a threshold of 4.0005, the sides are 40,005 and 40,000 and the margin is
      // about 8, so the pixel counts as a tie.
      const double tol = 1e-4 * (std::fabs(lhs) + rhs) + 1e-6;
      // A window that is exactly flat in the model may hold rounding residues
      // of the box sums in ours: a tie as well.
      out.at<int>(y, x) = A + C == 0 ? -1 : lhs - rhs > tol ? 1 : (rhs - lhs > tol ? 0 : -1);
    }
  return out;
}

TEST(LineSuppression, MatchesModel) {
  struct Case {
    int w, h, n, aperture;
    bool scharr, constant;
    float thr;
  };
  // With a 1 x 1 window the determinant is gx² * gy² - (gx * gy)² = 0, so wherever there is a
  // gradient the feature goes. That case has 270 pixels and stays under the size from which some
  // passes are demanded.
  const Case cases[] = {
      {6, 5, 3, 3, false, false, 20.0f},  {9, 30, 1, 3, false, false, 8.0f},  {64, 48, 3, 3, false, false, 12.0f},
      {230, 170, 3, 3, false, false, 6.0f}, {230, 170, 5, 5, false, false, 30.0f}, {200, 190, 4, 3, true, false, 9.0f},
      {150, 120, 3, 3, false, true, 10.0f}, {31, 200, 2, 5, false, true, 16.0f},   {12, 10, 5, 5, false, false, 5.0f},
  };
  // Each case uses two seeds, 5 and 6 for the first, so inserting a case changes the images of
  // those after it.
  uint32_t seed = 5;
  for (const Case& c : cases) {
    const cv::Mat src = image8u(c.w, c.h, seed++), feat = features(c.w, c.h, seed++);
    const uint8_t value = c.constant ? 200 : 0;
    const cv::Mat got = ours(src, feat, c.scharr ? DerivScharr : DerivSobel, c.aperture == 5 ? Mask5x5 : Mask3x3,
                             c.n, c.thr, c.constant ? BorderConstant : BorderReplicate, value);
    const cv::Mat want = model(src, c.scharr, c.aperture, c.n, c.thr, c.constant, value);
    int bad = 0, checked = 0, passed = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const int m = want.at<int>(y, x);
        if (m < 0) continue;
        ++checked;
        passed += m;
        // The output must be the feature value itself where the model passes and 0 where it does
        // not.
        bad += got.at<uint8_t>(y, x) != (m ? feat.at<uint8_t>(y, x) : 0);
      }
    EXPECT_EQ(bad, 0) << c.w << "x" << c.h << " n " << c.n << " ap " << c.aperture;
    // Keeps the test from succeeding because the model called too much a tie; a 6 x 5 image needs
    // at least 90 / 4 = 22 decided pixels.
    EXPECT_GE(checked, c.w * c.h * 3 / 4);
    // Larger images must show both outcomes; small ones may fall entirely to one side.
    if (c.w * c.h > 1000) {
      EXPECT_GT(passed, 0);
      EXPECT_LT(passed, checked);
    }
  }
}

TEST(LineSuppression, FlatEdgeAndZeroFeatures) {
  const int w = 40, h = 30;
  const cv::Mat feat = features(w, h, 9);
  // Flat: every feature passes, whatever the threshold.
  const cv::Mat flat(h, w, CV_8UC1, cv::Scalar(90));
  // Without gradients both sides of the decision are 0, and this equality has to count as a pass
  // even at threshold 0.
  for (float thr : {0.0f, 3.0f, 100.0f}) {
    const cv::Mat got = ours(flat, feat, DerivSobel, Mask3x3, 3, thr, BorderReplicate, 0);
    EXPECT_EQ(cv::norm(got, feat, cv::NORM_INF), 0.0) << thr;
  }
  // A vertical step: det is 0 along it, so those features go at any threshold.
  cv::Mat step(h, w, CV_8UC1, cv::Scalar(10));
  step(cv::Rect(20, 0, 20, h)).setTo(200);
  const cv::Mat got = ours(step, feat, DerivSobel, Mask3x3, 3, 1e6f, BorderReplicate, 0);
  // The step lies between columns 19 and 20, where the 3 x 3 derivative is nonzero, and the window
  // of 3 widens that to columns 18 to 21.
  for (int y = 0; y < h; ++y)
    for (int x = 18; x < 22; ++x) EXPECT_EQ(got.at<uint8_t>(y, x), 0) << x << "," << y;
  EXPECT_EQ(got.at<uint8_t>(5, 5), feat.at<uint8_t>(5, 5));
  // A constant border of another value makes edges along the region's sides.
  const cv::Mat framed = ours(flat, feat, DerivSobel, Mask3x3, 3, 3.0f, BorderConstant, 0);
  // Row 15 is far from the corners, so the jump from 0 to 90 gives a purely horizontal gradient
  // there and counts as a straight edge.
  EXPECT_EQ(framed.at<uint8_t>(15, 0), 0);
  EXPECT_EQ(framed.at<uint8_t>(15, 20), feat.at<uint8_t>(15, 20));
  // No features, nothing out.
  const cv::Mat zero(h, w, CV_8UC1, cv::Scalar(0));
  EXPECT_EQ(cv::countNonZero(ours(image8u(w, h, 4), zero, DerivCentral, Mask3x3, 3, 50.0f, BorderReplicate, 0)), 0);
}

TEST(LineSuppression, ArgumentErrors) {
  const int w = 12, h = 9;
  ovktest::Guarded<uint8_t> src(size_t(w * h)), feat(size_t(w * h)), dst(size_t(w * h));
  ovktest::GuardedBytes buf(size_t(bufSize(w, h, Mask3x3, 3)));
  src.fill(3), feat.fill(9), dst.fill(1);
  // Taken after the fills; the work buffer is included, so a refused call may not even use its
  // scratch space.
  dst.snapshot(), buf.snapshot();
  const uint8_t *s = src.data(), *f = feat.data();
  uint8_t *d = dst.data(), *b = buf.data();
  const ImageSize r{w, h};
  // The step field is the feature map's step; source and destination use w in each call.
  struct C {
    StatusCode want;
    const uint8_t* s;
    const uint8_t* f;
    uint8_t* d;
    int step;
    ImageSize r;
    DerivativeKernel kd;
    MaskSizeCode m;
    int n;
    BorderType border;
    uint8_t* b;
  };
  // Each row changes one thing in an otherwise valid call. Among them are Scharr with a 5 x 5
  // mask, extra bits combined with a valid border type, and a feature map that is also the
  // destination.
  const C cases[] = {
      {StatusNullPointer, nullptr, f, d, w, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusNullPointer, s, nullptr, d, w, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusNullPointer, s, f, nullptr, w, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusNullPointer, s, f, d, w, r, DerivSobel, Mask3x3, 3, BorderReplicate, nullptr},
      {StatusBadSize, s, f, d, w, {0, h}, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusBadDerivativeKernel, s, f, d, w, r, 3, Mask3x3, 3, BorderReplicate, b},
      {StatusBadMaskSize, s, f, d, w, r, DerivSobel, 44, 3, BorderReplicate, b},
      {StatusBadMaskSize, s, f, d, w, r, DerivScharr, Mask5x5, 3, BorderReplicate, b},
      {StatusBadBorderType, s, f, d, w, r, DerivSobel, Mask3x3, 3, BorderMirror, b},
      {StatusBadBorderType, s, f, d, w, r, DerivSobel, Mask3x3, 3, 256 | BorderReplicate, b},
      {StatusBadSize, s, f, d, w, r, DerivSobel, Mask3x3, 0, BorderReplicate, b},
      {StatusBadStep, s, f, d, -w, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusInPlaceRefused, s, d, d, w, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
  };
  for (const C& c : cases) {
    EXPECT_EQ(ovkiLineSuppression_8u_C1R(c.s, w, c.f, c.step, c.d, w, c.r, c.kd, c.m, c.n, 4.0f, c.border, 0, c.b),
              c.want);
    EXPECT_TRUE(dst.unchanged() && buf.unchanged());
  }
  // Both failing queries must leave the -1 in place.
  int size = -1;
  EXPECT_EQ(ovkiLineSuppressionGetBufferSize({w, h}, Mask3x3, 0, Type8u, 1, &size), StatusBadSize);
  EXPECT_EQ(ovkiLineSuppressionGetBufferSize({w, h}, Mask3x3, 3, Type8u, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(size, -1);
  int harris = 0;
  // Both size queries must agree for the same arguments, so a change to the work buffer of one has
  // to be matched in the other.
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({w, h}, Mask3x3, 3, Type8u, 1, &harris), StatusOk);
  EXPECT_EQ(ovkiLineSuppressionGetBufferSize({w, h}, Mask3x3, 3, Type8u, 1, &size), StatusOk);
  EXPECT_EQ(size, harris);
}

}  // namespace
