// Canny with built-in derivatives: edge maps against cv::Canny (apertures 3
// and 5, L1 and L2, replicated borders), Scharr derivatives against
// cv::Canny on cv::Scharr images, constant borders and in-memory sides
// against OpenCV derivatives of framed copies, regions of every small size,
// dense edge sets in a buffer of exactly the reported size, the size query
// and the argument checks with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "feature_images.h"
#include "common/guarded.h"
#include "ovkcv.h"
#include "ovki.h"

namespace {

// Passes sigma on to the shared noise helper. The tests below use 0.0 when they want dense edges,
// and 1.0 to 2.0 for ordinary maps.
cv::Mat randomImage(int w, int h, uint32_t seed, double sigma) { return ovktest::noiseImage(w, h, seed, 7, sigma); }

// Ours over the w x h region at (x0, y0) of img, in a guarded buffer of the
// reported size.
cv::Mat ours(const cv::Mat& img, int x0, int y0, int w, int h, DerivativeKernel kind, MaskSizeCode mask, float low,
             float high, bool l2, BorderType border, uint8_t value = 0) {
  // The size query takes no border argument, so the same buffer size has to serve each border type
  // that the tests pass in.
  int size = 0;
  EXPECT_EQ(ovkiCannyBorderGetSize({w, h}, kind, mask, Type8u, &size), StatusOk);
  ovktest::GuardedBytes buf{size_t(size)};
  // The map is filled with 7 beforehand. An edge map holds 0 or 255, so a pixel the call leaves
  // unwritten shows up as a difference from the OpenCV map.
  cv::Mat dst(h, w, CV_8UC1, cv::Scalar(7));
  // The source pointer is moved to (x0, y0) while the step stays that of the whole image. With
  // in-memory border flags the call can then read the real pixels around the region.
  EXPECT_EQ(ovkiCannyBorder_8u_C1R(img.ptr<uint8_t>(y0) + x0, int(img.step), dst.data, int(dst.step), {w, h}, kind,
                                   mask, border, value, low, high, l2 ? NormL2 : NormL1, buf.data()),
            StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  return dst;
}

// The comparison yields a mask that is nonzero where the maps differ, so the result is the number
// of differing pixels and 0 means identical maps. Both images must have the same size.
int diff(const cv::Mat& a, const cv::Mat& b) { return cv::countNonZero(a != b); }

// OpenCV's Canny on our derivative definition over a framed copy.
cv::Mat reference(const cv::Mat& framed, int r, bool scharr, float low, float high, bool l2) {
  // The frame must be r pixels wide on each side, where r is the kernel radius: r = 1 gives
  // aperture 3 and r = 2 gives aperture 5. Scharr has a 3x3 kernel, so it goes with r = 1.
  cv::Mat dx, dy;
  if (scharr) {
    cv::Scharr(framed, dx, CV_16S, 1, 0);
    cv::Scharr(framed, dy, CV_16S, 0, 1);
  } else {
    cv::Sobel(framed, dx, CV_16S, 1, 0, 2 * r + 1);
    cv::Sobel(framed, dy, CV_16S, 0, 1, 2 * r + 1);
  }
  // OpenCV applies its own default border when it differentiates the framed image, but that
  // reaches just the outer r pixels. Cutting them off leaves derivatives that depend on the region
  // and the frame alone.
  const cv::Rect in(r, r, framed.cols - 2 * r, framed.rows - 2 * r);
  cv::Mat e;
  cv::Canny(dx(in).clone(), dy(in).clone(), e, low, high, l2);
  return e;
}

TEST(CannyBorder, MatchesOpenCv) {
  struct Case {
    int w, h;
    double sigma;
    float low, high;
  };
  const Case cases[] = {{5, 5, 1.5, 60, 180},   {16, 4, 1.5, 40, 120},   {33, 17, 2.0, 50, 150},
                        {160, 120, 2.0, 30, 90}, {127, 93, 1.0, 100, 300}, {200, 100, 2.0, 70, 70}};
  uint32_t seed = 3;
  for (const Case& c : cases) {
    const cv::Mat img = randomImage(c.w, c.h, seed++, c.sigma);
    for (int ap : {3, 5})
      for (bool l2 : {false, true}) {
        // A step of height s gives 4s with the 3x3 Sobel kernel and 3 * 16 * s = 48s with the 5x5
        // one, a ratio of 12. Scaling the thresholds by it keeps the maps comparable in density:
        // 60 and 180 become 720 and 2160.
        const float k = ap == 3 ? 1.0f : 12.0f;
        cv::Mat want;
        cv::Canny(img, want, k * c.low, k * c.high, ap, l2);
        const cv::Mat got = ours(img, 0, 0, c.w, c.h, DerivSobel, ap == 3 ? Mask3x3 : Mask5x5, k * c.low, k * c.high,
                                 l2, BorderReplicate);
        EXPECT_EQ(diff(got, want), 0) << c.w << "x" << c.h << " ap " << ap << " l2 " << l2;
      }
    // There is no aperture for Scharr in the call above, so the reference goes through explicit
    // derivatives of a replicated frame. The Scharr weights 3, 10, 3 sum to 16 against 4 for
    // Sobel, hence the higher thresholds here too.
    for (bool l2 : {false, true}) {
      cv::Mat framed;
      cv::copyMakeBorder(img, framed, 1, 1, 1, 1, cv::BORDER_REPLICATE);
      EXPECT_EQ(diff(ours(img, 0, 0, c.w, c.h, DerivScharr, Mask3x3, 3 * c.low, 3 * c.high, l2, BorderReplicate),
                     reference(framed, 1, true, 3 * c.low, 3 * c.high, l2)),
                0)
          << c.w << "x" << c.h << " scharr l2 " << l2;
    }
  }
}

TEST(CannyBorder, ConstantBordersAndInMemorySides) {
  const cv::Mat img = randomImage(64, 48, 8, 1.5);
  // The region leaves 6 pixels on the left, 5 on top, 64 - 51 = 13 on the right and 48 - 38 = 10
  // at the bottom. That covers the 2 pixels a 5x5 kernel reads beyond a side, so in-memory sides
  // stay inside the image.
  const int x0 = 6, y0 = 5, w = 45, h = 33;
  for (int r : {1, 2}) {
    const MaskSizeCode mask = r == 1 ? Mask3x3 : Mask5x5;
    const float k = r == 1 ? 1.0f : 12.0f;
    for (uint8_t v : {uint8_t(0), uint8_t(200)}) {
      cv::Mat framed;
      // The clone matters: on a view into a larger image, copyMakeBorder takes the surrounding
      // real pixels for the border instead of the constant value.
      cv::copyMakeBorder(img(cv::Rect(x0, y0, w, h)).clone(), framed, r, r, r, r, cv::BORDER_CONSTANT, cv::Scalar(v));
      EXPECT_EQ(diff(ours(img, x0, y0, w, h, DerivSobel, mask, 40 * k, 120 * k, false, BorderConstant, v),
                     reference(framed, r, false, 40 * k, 120 * k, false)),
                0)
          << "r " << r << " value " << int(v);
    }
    // Real pixels beyond the flagged sides, replicated ones elsewhere.
    for (BorderType flags : {BorderType(BorderInMemTop | BorderInMemLeft), BorderType(BorderInMemBottom),
                             BorderType(BorderInMemRight), BorderType(BorderInMemAll)}) {
      // Each of the four counts is r where the side is flagged as in memory, and 0 where the
      // border has to be made up.
      const int t = flags & BorderInMemTop ? r : 0, b = flags & BorderInMemBottom ? r : 0;
      const int l = flags & BorderInMemLeft ? r : 0, rt = flags & BorderInMemRight ? r : 0;
      cv::Mat framed;
      // The rectangle grows by the real pixels and the border supplies the rest, so the frame is r
      // wide on each side either way. For r = 2 with top and left flagged, the 47x35 rectangle at
      // (4, 3) gains 2 columns on the right and 2 rows below, giving 49x37 = (45 + 4) x (33 + 4).
      cv::copyMakeBorder(img(cv::Rect(x0 - l, y0 - t, w + l + rt, h + t + b)).clone(), framed, r - t, r - b, r - l,
                         r - rt, cv::BORDER_REPLICATE);
      // With BorderInMemAll no side needs filling, so the flag goes in alone. The other sets must
      // name a fill mode as well; BorderInMemTop by itself is refused in SizeAndArgumentErrors.
      const BorderType word = flags == BorderInMemAll ? flags : flags | BorderReplicate;
      EXPECT_EQ(diff(ours(img, x0, y0, w, h, DerivSobel, mask, 40 * k, 120 * k, true, word),
                     reference(framed, r, false, 40 * k, 120 * k, true)),
                0)
          << "r " << r << " flags " << flags;
    }
  }
}

TEST(CannyBorder, SmallRegionsAndFixtures) {
  const cv::Mat img = randomImage(9, 9, 4, 0.0);
  // Regions narrower or lower than the kernel need replicated pixels from both opposite sides at
  // once. At w = 1 and r = 2, four of the five columns under the kernel are copies of the single
  // real one.
  for (int w = 1; w <= 6; ++w)
    for (int h = 1; h <= 6; ++h)
      for (int r : {1, 2}) {
        cv::Mat framed;
        cv::copyMakeBorder(img(cv::Rect(0, 0, w, h)).clone(), framed, r, r, r, r, cv::BORDER_REPLICATE);
        const float k = r == 1 ? 1.0f : 12.0f;
        EXPECT_EQ(diff(ours(img, 0, 0, w, h, DerivSobel, r == 1 ? Mask3x3 : Mask5x5, 50 * k, 150 * k, false,
                            BorderReplicate),
                       reference(framed, r, false, 50 * k, 150 * k, false)),
                  0)
            << w << "x" << h << " r " << r;
      }
  // Flat: nothing. A vertical step: column a only (the tie keeps the left one).
  const cv::Mat flat(10, 12, CV_8UC1, cv::Scalar(40));
  // A flat image has magnitude 0, which is not above a high threshold of 0, so even the lowest
  // thresholds produce no seed.
  EXPECT_EQ(cv::countNonZero(ours(flat, 0, 0, 12, 10, DerivSobel, Mask3x3, 0, 0, true, BorderReplicate)), 0);
  EXPECT_EQ(cv::countNonZero(ours(flat, 0, 0, 1, 1, DerivSobel, Mask5x5, 0, 0, false, BorderReplicate)), 0);
  cv::Mat step(10, 12, CV_8UC1, cv::Scalar(0));
  // The jump lies between columns 5 and 6, and both see it with the same magnitude, 255 * (1 + 2 +
  // 1) = 1020. The vertical derivative is 0, so L1 and L2 agree on that value.
  step(cv::Rect(6, 0, 6, 10)).setTo(255);
  for (bool l2 : {false, true}) {
    // 1020 exceeds the high threshold of 1000, so each of the 10 rows seeds its own pixel and the
    // result does not depend on edge following.
    const cv::Mat e = ours(step, 0, 0, 12, 10, DerivSobel, Mask3x3, 100, 1000, l2, BorderReplicate);
    EXPECT_EQ(cv::countNonZero(e), 10);
    EXPECT_EQ(cv::countNonZero(e.col(5)), 10);
    // 1020 is not above a high threshold of 1020: no seed.
    EXPECT_EQ(cv::countNonZero(ours(step, 0, 0, 12, 10, DerivSobel, Mask3x3, 100, 1020, l2, BorderReplicate)), 0);
  }
}

TEST(CannyBorder, DenseEdgesStayInTheBuffer) {
  // Noise with zero thresholds: every kept pixel is a seed.
  for (int r : {1, 2}) {
    const cv::Mat img = randomImage(97, 61, 13, 0.0);
    cv::Mat want;
    cv::Canny(img, want, 0, 0, 2 * r + 1, false);
    // Guards the test itself: unless more than 5917 / 4 = 1479 pixels are edges, the comparison
    // would say little about a crowded map and stack.
    EXPECT_GT(cv::countNonZero(want), 97 * 61 / 4);
    EXPECT_EQ(diff(ours(img, 0, 0, 97, 61, DerivSobel, r == 1 ? Mask3x3 : Mask5x5, 0, 0, false, BorderReplicate),
                   want),
              0);
  }
  // A single row leaves the stack a few dozen pairs: more seeds than that.
  for (ImageSize r : {ImageSize{300, 1}, ImageSize{1, 300}, ImageSize{150, 2}}) {
    const cv::Mat img = randomImage(r.width, r.height, 17, 0.0);
    cv::Mat framed;
    cv::copyMakeBorder(img, framed, 1, 1, 1, 1, cv::BORDER_REPLICATE);
    const cv::Mat want = reference(framed, 1, false, 0, 0, false);
    // Makes sure these thin regions really produce more than 60 edge pixels, so that the seeds
    // outnumber what a small stack could hold at once.
    EXPECT_GT(cv::countNonZero(want), 60);
    EXPECT_EQ(diff(ours(img, 0, 0, r.width, r.height, DerivSobel, Mask3x3, 0, 0, false, BorderReplicate), want), 0)
        << r.width << "x" << r.height;
  }
}

TEST(CannyBorder, SizeAndArgumentErrors) {
  // The value -1 marks the output as unwritten. It is checked after the failing queries, which
  // must leave it alone.
  int size = -1;
  EXPECT_EQ(ovkiCannyBorderGetSize({10, 10}, DerivSobel, Mask3x3, Type8u, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiCannyBorderGetSize({0, 10}, DerivSobel, Mask3x3, Type8u, &size), StatusBadSize);
  EXPECT_EQ(ovkiCannyBorderGetSize({10, 10}, DerivSobel, 44, Type8u, &size), StatusBadMaskSize);
  EXPECT_EQ(size, -1);
  ASSERT_EQ(ovkiCannyBorderGetSize({100, 50}, 0, Mask3x3, 0, &size), StatusOk);
  // Map and stack areas rounded to 32 bytes: 5304 -> 5312.
  EXPECT_EQ(size, 5312 + 16 * 102 + 4 * 102 * 52 + 64);

  // The formula over sizes, the short heights at least the whole-image need.
  auto r32 = [](int64_t n) { return (n + 31) / 32 * 32; };
  for (int k : {3, 5})
    for (ImageSize r : {ImageSize{1, 1}, ImageSize{2, 3}, ImageSize{70, 1}, ImageSize{1, 9}, ImageSize{64, 4},
                        ImageSize{333, 97}, ImageSize{1, 4}, ImageSize{2, 4}, ImageSize{9, 5}, ImageSize{4000, 2}}) {
      // P counts the pixels of the region widened by k - 1 in both directions, which is the kernel
      // radius on each side.
      const int64_t P = int64_t(r.width + k - 1) * (r.height + k - 1);
      // A region with a side shorter than the kernel needs one more area of P bytes. For 1x4 and k
      // = 3, P = 18 and the sum is 32 + 64 + 96 + 32 + 64 = 288.
      int64_t want = r32(P) + r32(16 * (r.width + k - 1)) + r32(4 * P) +
                     (std::min(r.width, r.height) < k ? r32(P) : 0) + 64;
      if (r.height < 4) {
        int grad = 0;
        ASSERT_EQ(ovkiGradientVectorGetBufferSize(r, k == 3 ? Mask3x3 : Mask5x5, Type8u, 1, &grad), StatusOk);
        // Below four rows the size may not drop under this second bound. It takes the larger of
        // the gradient buffer and the other work area, not their sum. For 70x1 that is 280 +
        // max(grad, 864 + 630 = 1494).
        const int64_t whole = 4 * int64_t(r.width) * r.height +
                              std::max<int64_t>(grad, 4 * int64_t(r.width + 2) * (r.height + 2) + 9 * r.width * r.height);
        want = std::max(want, whole);
      }
      ASSERT_EQ(ovkiCannyBorderGetSize(r, DerivSobel, k == 3 ? Mask3x3 : Mask5x5, Type8u, &size), StatusOk);
      EXPECT_EQ(size, want) << r.width << "x" << r.height << " k " << k;
    }

  const int w = 10, h = 8;
  ovktest::Guarded<uint8_t> src(size_t(w * h)), dst(size_t(w * h));
  // Sized for the 5x5 mask because the successful call at the end uses it. The rows before that
  // are rejected and must not touch the buffer.
  ASSERT_EQ(ovkiCannyBorderGetSize({w, h}, DerivSobel, Mask5x5, Type8u, &size), StatusOk);
  ovktest::GuardedBytes buf{size_t(size)};
  for (int i = 0; i < w * h; ++i) src[i] = uint8_t(i * 37);
  dst.fill(3);
  // The snapshots must follow the fill, since unchanged() compares against the contents at this
  // point.
  dst.snapshot(), buf.snapshot();
  const uint8_t* s = src.data();
  uint8_t *d = dst.data(), *b = buf.data();
  struct C {
    StatusCode want;
    const uint8_t* s;
    uint8_t* d;
    ImageSize r;
    DerivativeKernel kind;
    MaskSizeCode mask;
    BorderType border;
    float low, high;
    NormKind norm;
    uint8_t* b;
  };
  // Apart from the first, each row spoils one argument of a valid call. The first has both a null
  // source and a 5x5 Scharr mask and expects the mask error, which fixes the order: the mask is
  // checked before the pointers.
  const C cases[] = {
      {StatusBadMaskSize, nullptr, d, {w, h}, DerivScharr, Mask5x5, BorderReplicate, 1, 2, NormL1, b},
      {StatusBadMaskSize, s, d, {w, h}, DerivSobel, 44, BorderReplicate, 1, 2, NormL1, b},
      {StatusNullPointer, nullptr, d, {w, h}, DerivSobel, Mask3x3, BorderReplicate, 1, 2, NormL1, b},
      {StatusNullPointer, s, nullptr, {w, h}, DerivSobel, Mask3x3, BorderReplicate, 1, 2, NormL1, b},
      {StatusNullPointer, s, d, {w, h}, DerivSobel, Mask3x3, BorderReplicate, 1, 2, NormL1, nullptr},
      {StatusBadSize, s, d, {0, h}, DerivSobel, Mask3x3, BorderReplicate, 1, 2, NormL1, b},
      {StatusBadArgument, s, d, {w, h}, DerivCentral, Mask3x3, BorderReplicate, 1, 2, NormL1, b},
      {StatusBadArgument, s, d, {w, h}, DerivSobel, Mask3x3, BorderReplicate, 1, 2, NormKind(1), b},
      {StatusBadArgument, s, d, {w, h}, DerivSobel, Mask3x3, BorderReplicate, -1, 2, NormL1, b},
      {StatusBadArgument, s, d, {w, h}, DerivSobel, Mask3x3, BorderReplicate, 3, 2, NormL2, b},
      {StatusBadBorderType, s, d, {w, h}, DerivSobel, Mask3x3, 256 | BorderReplicate, 1, 2, NormL1, b},
      {StatusBadBorderType, s, d, {w, h}, DerivSobel, Mask3x3, BorderMirror, 1, 2, NormL1, b},
      {StatusBadBorderType, s, d, {w, h}, DerivSobel, Mask3x3, BorderInMemTop, 1, 2, NormL1, b},
  };
  for (const C& c : cases) {
    EXPECT_EQ(ovkiCannyBorder_8u_C1R(c.s, w, c.d, w, c.r, c.kind, c.mask, c.border, 0, c.low, c.high, c.norm, c.b),
              c.want);
    // Checked after each rejected call, so a partial write is pinned to the case that made it.
    EXPECT_TRUE(dst.unchanged() && buf.unchanged());
  }
  // Equal thresholds are accepted.
  EXPECT_EQ(ovkiCannyBorder_8u_C1R(s, w, d, w, {w, h}, DerivSobel, Mask5x5, BorderReplicate, 0, 5, 5, NormL2, b),
            StatusOk);
}

}  // namespace
