// Streaming 5x5 Canny with borders: edge maps against cv::Canny with
// aperture 5 (replicated borders, L1 and L2), the in-memory sides against
// the same region cut from a larger image, constant borders against a
// replicated run on an explicitly framed copy, and the fixtures of flat
// images.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "feature_images.h"
#include "vision/feature/canny_border.h"

namespace {

using namespace ovk::vision::feature;

cv::Mat randomImage(int w, int h, uint32_t seed, double sigma) { return ovktest::noiseImage(w, h, seed, 7, sigma); }

// Runs the stage on the w x h region at (x0, y0) of img.
cv::Mat run(const cv::Mat& img, int x0, int y0, int w, int h, float low, float high, bool l2, BorderType border,
            uint8_t value = 0) {
  std::vector<uint8_t> buf(size_t(cannyBorder5x5WorkSize(w, h)));
  const CannyBorderWork work = cannyBorder5x5Carve(buf.data(), w, h);
  cv::Mat dst(h, w, CV_8UC1, cv::Scalar(7));
  cannyBorder5x5(img.ptr<uint8_t>(y0) + x0, int64_t(img.step), dst.data, int64_t(dst.step), w, h, low, high, l2,
                 border, value, work);
  return dst;
}

int diff(const cv::Mat& a, const cv::Mat& b) { return cv::countNonZero(a != b); }

struct Case {
  int w, h;
  double sigma;
  float low, high;
};

TEST(CannyBorder5x5, MatchesOpenCvReplicated) {
  const Case cases[] = {{5, 5, 1.5, 300, 900},    {6, 9, 1.5, 300, 900},     {8, 5, 2.0, 200, 700},
                        {33, 17, 2.0, 400, 1200}, {160, 120, 2.0, 300, 1000}, {127, 93, 1.0, 800, 2500},
                        {64, 64, 3.0, 100, 400},  {200, 100, 2.0, 500, 500}, {90, 70, 0, 3000, 9000}};
  uint32_t seed = 11;
  for (const Case& c : cases) {
    const cv::Mat img = randomImage(c.w, c.h, seed++, c.sigma);
    for (bool l2 : {false, true}) {
      cv::Mat want;
      cv::Canny(img, want, c.low, c.high, 5, l2);
      EXPECT_EQ(diff(run(img, 0, 0, c.w, c.h, c.low, c.high, l2, BorderReplicate), want), 0)
          << c.w << "x" << c.h << " l2 " << l2;
    }
  }
}

TEST(CannyBorder5x5, InMemorySidesReadTheSurroundings) {
  // Each in-memory side reads two real rows or columns; the other sides are
  // replicated. The reference is a framed copy built by hand (real pixels on
  // the flagged sides, replicated ones elsewhere) run with every side in
  // memory.
  const cv::Mat img = randomImage(60, 40, 5, 2.0);
  const int x0 = 7, y0 = 6, w = 40, h = 25;
  for (BorderType flags : {BorderType(BorderInMemTop), BorderType(BorderInMemBottom), BorderType(BorderInMemLeft),
                           BorderType(BorderInMemRight), BorderType(BorderInMemAll)}) {
    cv::Mat region = img(cv::Rect(x0, y0, w, h));
    const int t = flags & BorderInMemTop ? 2 : 0, b = flags & BorderInMemBottom ? 2 : 0;
    const int l = flags & BorderInMemLeft ? 2 : 0, r = flags & BorderInMemRight ? 2 : 0;
    cv::Mat framed;
    cv::copyMakeBorder(img(cv::Rect(x0 - l, y0 - t, w + l + r, h + t + b)).clone(), framed, 2 - t, 2 - b, 2 - l, 2 - r,
                       cv::BORDER_REPLICATE);
    for (bool l2 : {false, true}) {
      const cv::Mat got = run(img, x0, y0, w, h, 300, 900, l2, flags == BorderInMemAll ? flags : flags | BorderReplicate);
      const cv::Mat want = run(framed, 2, 2, w, h, 300, 900, l2, BorderInMemAll);
      EXPECT_EQ(diff(got, want), 0) << "flags " << flags << " l2 " << l2;
    }
  }
}

TEST(CannyBorder5x5, ConstantBorder) {
  const cv::Mat img = randomImage(30, 20, 9, 2.0);
  for (uint8_t v : {uint8_t(0), uint8_t(128), uint8_t(255)}) {
    cv::Mat framed;
    cv::copyMakeBorder(img, framed, 2, 2, 2, 2, cv::BORDER_CONSTANT, cv::Scalar(v));
    for (bool l2 : {false, true})
      EXPECT_EQ(diff(run(img, 0, 0, 30, 20, 300, 900, l2, BorderConstant, v),
                     run(framed, 2, 2, 30, 20, 300, 900, l2, BorderInMemAll)),
                0);
  }
  // Uniform 0 inside a constant 255 frame: row 0 has dy = -12240, row 1 -4080;
  // only the outermost ring of pixels survives.
  const cv::Mat zero(9, 11, CV_8UC1, cv::Scalar(0));
  const cv::Mat e = run(zero, 0, 0, 11, 9, 100, 5000, false, BorderConstant, 255);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 11; ++x) {
      const bool outer = x == 0 || y == 0 || x == 10 || y == 8;
      EXPECT_EQ(e.at<uint8_t>(y, x), outer ? 255 : 0) << x << "," << y;
    }
  // The corners see both steps (magnitude above 12240) and seed the ring; a
  // high threshold above every magnitude leaves nothing.
  EXPECT_EQ(cv::countNonZero(run(zero, 0, 0, 11, 9, 100, 30000, false, BorderConstant, 255)), 0);
}

TEST(CannyBorder5x5, FlatImagesAndSmallRegions) {
  const cv::Mat flat(12, 9, CV_8UC1, cv::Scalar(77));
  EXPECT_EQ(cv::countNonZero(run(flat, 0, 0, 9, 12, 0, 0, true, BorderReplicate)), 0);
  // Four rows, every side in memory: a region cut from a random image.
  const cv::Mat img = randomImage(20, 12, 3, 1.5);
  const cv::Mat got = run(img, 4, 4, 10, 4, 200, 600, false, BorderInMemAll);
  cv::Mat framed = img(cv::Rect(2, 2, 14, 8)).clone();
  EXPECT_EQ(diff(got, run(framed, 2, 2, 10, 4, 200, 600, false, BorderInMemAll)), 0);
}

// A stack far smaller than the edge set: pushes that find it full are grown
// by rescans, with the same edges and nothing written past the stack.
TEST(CannyBorder, TinyStackGivesTheSameEdges) {
  const cv::Mat img = randomImage(70, 50, 21, 0.8);
  for (int r : {1, 2}) {
    for (int64_t cap : {1, 2, 7, 40}) {
      const int w = img.cols, h = img.rows;
      const int64_t bytes = cannyBorderWorkSize(w, h, r, cap);
      std::vector<uint8_t> buf(size_t(bytes) + 64, 0xA5);
      const CannyBorderWork work = cannyBorderCarve(buf.data(), bytes, w, h, r);
      ASSERT_LE(work.stackCap, 2 * (cap + 4));
      cv::Mat got(h, w, CV_8UC1), want(h, w, CV_8UC1);
      cannyBorderRun(img.data, int64_t(img.step), got.data, int64_t(got.step), w, h, r, false, 40, 120, false,
                     BorderReplicate, 0, work);
      EXPECT_EQ(buf[size_t(bytes)], 0xA5);
      std::vector<uint8_t> big(size_t(cannyBorderWorkSize(w, h, r, int64_t(w + 2) * (h + 2))));
      cannyBorderRun(img.data, int64_t(img.step), want.data, int64_t(want.step), w, h, r, false, 40, 120, false,
                     BorderReplicate, 0, cannyBorderCarve(big.data(), int64_t(big.size()), w, h, r));
      EXPECT_GT(cv::countNonZero(want), 200);
      EXPECT_EQ(diff(got, want), 0) << "r " << r << " cap " << cap;
    }
  }
}

}  // namespace
