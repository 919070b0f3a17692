// Adaptive thresholds: the size queries and the record, box results exact
// and Gaussian results within rounding of plain references (replicated and
// constant borders, in-memory sides), the fills, in place equal to out of
// place, OpenCV's adaptive threshold (differences counted), and the checks.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "ovki.h"

namespace {

// One allocation holds the region and a frame around it, so the region pointer can be read past
// its edges when a border word says the neighbours are in memory. Coordinates are relative to the
// region, and negative ones reach into the frame.
struct Image {
  int w, h, pad;  // pad pixels of real memory on every side
  std::vector<uint8_t> buf;
  int step() const { return w + 2 * pad; }
  // Skips pad rows, then pad pixels: with w 20 and pad 3 the step is 26 and the region starts at
  // byte 81.
  uint8_t* roi() { return buf.data() + pad * step() + pad; }
  // Valid for x from -pad to w + pad - 1, and likewise for y. Nothing checks the range, so the
  // caller must make pad large enough for the window.
  uint8_t at(int x, int y) const { return buf[size_t(y + pad) * step() + x + pad]; }
};

// Values fall in two bands, 0 to 63 and 96 to 159, chosen by bit 8 of the generator. The frame
// gets the same kind of noise, so reading a side from memory gives other pixels than replicating
// the edge. A fixed seed makes failures repeatable.
Image makeImage(int w, int h, int pad, uint32_t seed) {
  Image im{w, h, pad, std::vector<uint8_t>(size_t(w + 2 * pad) * (h + 2 * pad))};
  std::mt19937 g(seed);
  for (auto& p : im.buf) p = uint8_t((g() % 64) + 96 * ((g() >> 8) % 2));
  return im;
}

// Window pixel (x, y) of the ROI's neighbourhood under a border word.
int pixel(const Image& im, int x, int y, int border, uint8_t value) {
  // The high bits mark sides whose neighbours come from memory: 0x10 top, 0x20 bottom, 0x40 left,
  // 0x80 right. With all four set the low digit no longer matters.
  const bool all = border == 0xF0 || (border & 0xF0) == 0xF0;
  const bool inT = all || (border & 0x10), inB = all || (border & 0x20), inL = all || (border & 0x40),
             inR = all || (border & 0x80);
  const bool outX = (x < 0 && !inL) || (x >= im.w && !inR), outY = (y < 0 && !inT) || (y >= im.h && !inB);
  // The constant applies as soon as one coordinate leaves through a side that is not in memory.
  // Under 0x16 the top is in memory, yet pixel (-1, -1) still takes the constant because it also
  // leaves on the left.
  if ((outX || outY) && (border & 0xF) == 6 && !all) return value;
  // What remains is clamped side by side. A coordinate beyond an in-memory side is left alone and
  // reads the frame.
  if (x < 0 && !inL) x = 0;
  if (x >= im.w && !inR) x = im.w - 1;
  if (y < 0 && !inT) y = 0;
  if (y >= im.h && !inB) y = im.h - 1;
  return im.at(x, y);
}

// Direct evaluation of the m by m window at each pixel. Null weights select the box mean;
// otherwise the same weights serve rows and columns. The optional margin receives the distance of
// each pixel from its threshold, so a caller can skip near ties.
std::vector<uint8_t> reference(const Image& im, int m, float delta, const std::vector<double>* wts, int border,
                               uint8_t value, std::vector<double>* margin) {
  const int r = m / 2;
  std::vector<uint8_t> out(size_t(im.w) * im.h);
  if (margin) margin->assign(out.size(), 1e9);
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      double mean = 0;
      for (int dy = -r; dy <= r; ++dy) {
        double row = 0;
        for (int dx = -r; dx <= r; ++dx) {
          const int p = pixel(im, x + dx, y + dy, border, value);
          row += wts ? (*wts)[dx + r] * p : p;
        }
        mean += wts ? (*wts)[dy + r] * row : row;
      }
      // The box sum is a whole number, so only this division rounds. With the deltas used here a
      // threshold that misses a pixel value misses it by at least 1 / (2 * m * m), far above
      // double rounding, which is why box results can be compared exactly.
      if (!wts) mean /= m * m;
      const double t = mean - delta;
      // The comparison is strict: a pixel equal to its threshold gets 50.
      out[size_t(y) * im.w + x] = im.at(x, y) > t ? 200 : 50;
      if (margin) (*margin)[size_t(y) * im.w + x] = std::fabs(im.at(x, y) - t);
    }
  return out;
}

// Runs the box threshold with a work buffer of exactly the queried size. The output starts as 1,
// which is neither 200 nor 50, so an unwritten pixel shows up in the comparison.
std::vector<uint8_t> runBox(Image& im, int m, float delta, int border, uint8_t value, bool inPlace = false) {
  int size = 0;
  EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({im.w, im.h}, {m, m}, Type8u, 1, &size), StatusOk);
  std::vector<uint8_t> buf(size), out(size_t(im.w) * im.h, 1);
  if (inPlace) {
    // Work on a copy, frame included, so that in-memory borders still find their pixels and the
    // caller's image stays intact for the next run.
    Image c = im;
    EXPECT_EQ(ovkiThresholdAdaptiveBox_8u_C1IR(c.roi(), c.step(), {im.w, im.h}, {m, m}, delta, 200, 50, border, value,
                                               buf.data()),
              StatusOk);
    // Drop the frame row by row to get the same packed layout as the out-of-place result.
    for (int y = 0; y < im.h; ++y) std::memcpy(&out[size_t(y) * im.w], c.roi() + y * c.step(), im.w);
  } else {
    EXPECT_EQ(ovkiThresholdAdaptiveBox_8u_C1R(im.roi(), im.step(), out.data(), im.w, {im.w, im.h}, {m, m}, delta, 200,
                                              50, border, value, buf.data()),
              StatusOk);
  }
  return out;
}

// Like runBox, but first builds the spec. When wts is given it receives the weights stored in the
// spec, so the reference uses the same ones and only the arithmetic can differ.
std::vector<uint8_t> runGauss(Image& im, int m, float sigma, float delta, int border, uint8_t value,
                              std::vector<double>* wts, bool inPlace = false) {
  int specSize = 0, size = 0;
  EXPECT_EQ(ovkiThresholdAdaptiveGaussGetBufferSize({im.w, im.h}, {m, m}, Type8u, 1, &specSize, &size), StatusOk);
  // Three spare bytes let the spec start off alignment, which exercises the placement of the
  // record inside it.
  std::vector<uint8_t> spec(specSize + 3), buf(size), out(size_t(im.w) * im.h, 1);
  auto* s = reinterpret_cast<ThresholdAdaptiveSpec*>(spec.data() + 3);
  EXPECT_EQ(ovkiThresholdAdaptiveGaussInit({im.w, im.h}, {m, m}, Type8u, 1, sigma, s), StatusOk);
  if (wts) {
    // The first byte of the spec is the distance from the spec's start to its record; the float
    // weights begin 32 bytes into the record.
    const uint8_t* rec = spec.data() + 3 + spec[3];
    wts->resize(m);
    for (int j = 0; j < m; ++j) {
      float f;
      std::memcpy(&f, rec + 32 + 4 * j, 4);
      (*wts)[j] = f;
    }
  }
  if (inPlace) {
    Image c = im;
    EXPECT_EQ(ovkiThresholdAdaptiveGauss_8u_C1IR(c.roi(), c.step(), {im.w, im.h}, delta, 200, 50, border, value, s,
                                                 buf.data()),
              StatusOk);
    for (int y = 0; y < im.h; ++y) std::memcpy(&out[size_t(y) * im.w], c.roi() + y * c.step(), im.w);
  } else {
    EXPECT_EQ(ovkiThresholdAdaptiveGauss_8u_C1R(im.roi(), im.step(), out.data(), im.w, {im.w, im.h}, delta, 200, 50,
                                                border, value, s, buf.data()),
              StatusOk);
  }
  return out;
}

TEST(AdaptiveThreshold, SizesAndRecord) {
  int b = 0, s = 0;
  EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({64, 48}, {5, 5}, Type8u, 1, &b), StatusOk);
  EXPECT_EQ(b, 2944);
  EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({3, 3}, {5, 5}, Type8u, 1, &b), StatusOk);
  EXPECT_EQ(b, 480);
  EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({1, 1}, {1, 1}, Type8u, 1, &b), StatusOk);
  EXPECT_EQ(b, 128);
  EXPECT_EQ(ovkiThresholdAdaptiveGaussGetBufferSize({64, 48}, {5, 5}, Type8u, 1, &s, &b), StatusOk);
  // 60 equals the largest offset seen below, 8, plus 32 bytes before the weights, plus 5 weights
  // of 4 bytes.
  EXPECT_EQ(s, 60);
  // Not square, even, and empty masks are refused alike.
  for (ImageSize m : {ImageSize{3, 5}, ImageSize{4, 4}, ImageSize{0, 0}})
    EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({8, 8}, m, Type8u, 1, &b), StatusBadMaskSize);
  EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({8, 8}, {3, 3}, Type16u, 1, &b), StatusBadDataType);
  EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({8, 8}, {3, 3}, Type8u, 3, &b), StatusBadChannelNumber);
  EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({0, 8}, {3, 3}, Type8u, 1, &b), StatusBadSize);
  EXPECT_EQ(ovkiThresholdAdaptiveBoxGetBufferSize({8, 8}, {3, 3}, Type8u, 1, nullptr), StatusNullPointer);
  // A failed query must leave the size variable as it was.
  s = 7;
  EXPECT_EQ(ovkiThresholdAdaptiveGaussGetBufferSize({8, 8}, {4, 4}, Type8u, 1, &s, &b), StatusBadMaskSize);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(ovkiThresholdAdaptiveGaussGetBufferSize({8, 8}, {3, 3}, Type8u, 1, nullptr, &b), StatusNullPointer);
  // Record placement and the default sigma's weights.
  alignas(8) uint8_t block[80] = {};
  // The block is aligned to 8. Offset 0 stores 8 and offset 7 stores 1, so both records land on
  // the aligned byte 8.
  for (int off : {0, 7}) {
    std::memset(block, 0, sizeof block);
    auto* spec = reinterpret_cast<ThresholdAdaptiveSpec*>(block + off);
    ASSERT_EQ(ovkiThresholdAdaptiveGaussInit({8, 8}, {5, 5}, Type8u, 1, 0.0f, spec), StatusOk);
    EXPECT_EQ(block[off], off == 0 ? 8 : 1);
    const uint8_t* rec = block + off + block[off];
    uint32_t id;
    float sigma, w[5];
    std::memcpy(&id, rec, 4);
    std::memcpy(&sigma, rec + 16, 4);
    std::memcpy(w, rec + 32, 20);
    EXPECT_EQ(id, 0x4B61738Eu);
    // A sigma of 0 asks for the default, here 4 * 0.15 + 0.5 = 1.1. The fused form rounds once,
    // and the stored value must match it to the bit.
    EXPECT_EQ(sigma, std::fma(4.0f, 0.15f, 0.5f));
    EXPECT_NEAR(sigma, 1.1, 1e-6);
    const double want[5] = {0.070766, 0.244460, 0.369546, 0.244460, 0.070766};
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(w[j], want[j], 2e-6);
  }
  EXPECT_EQ(ovkiThresholdAdaptiveGaussInit({8, 8}, {5, 5}, Type8u, 1, 1.0f, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiThresholdAdaptiveGaussInit({8, 8}, {6, 6}, Type8u, 1, 1.0f, reinterpret_cast<ThresholdAdaptiveSpec*>(block)),
            StatusBadMaskSize);
}

TEST(AdaptiveThreshold, BoxExactGaussWithinRounding) {
  struct Case {
    int w, h, m, border;
  } cases[] = {{64, 48, 5, 1}, {37, 23, 3, 6}, {3, 3, 5, 1}, {40, 30, 9, 0x16}, {50, 20, 7, 0xF0},
               {33, 40, 11, 0xA1}, {31, 31, 31, 1}, {100, 7, 5, 0x56}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " m " << c.m << " border " << c.border);
    // The frame is one pixel wider than the window radius, so in-memory reads stay inside the
    // allocation. The 3x3 image with mask 5 has windows that overhang on both sides at once.
    Image im = makeImage(c.w, c.h, c.m / 2 + 1, c.w * 131 + c.h);
    for (float delta : {0.0f, 3.0f, -7.5f, 255.0f}) {
      EXPECT_EQ(runBox(im, c.m, delta, c.border, 77), reference(im, c.m, delta, nullptr, c.border, 77, nullptr));
      EXPECT_EQ(runBox(im, c.m, delta, c.border, 77, true), runBox(im, c.m, delta, c.border, 77));
      std::vector<double> w, margin;
      const auto got = runGauss(im, c.m, 0.0f, delta, c.border, 77, &w);
      const auto want = reference(im, c.m, delta, &w, c.border, 77, &margin);
      for (size_t i = 0; i < got.size(); ++i)
        if (margin[i] > 1e-3) {
          ASSERT_EQ(got[i], want[i]) << i << " margin " << margin[i];
        }
      // Both forms are compared in full, near ties included, since they must round alike.
      EXPECT_EQ(runGauss(im, c.m, 2.0f, delta, c.border, 77, nullptr, true),
                runGauss(im, c.m, 2.0f, delta, c.border, 77, nullptr));
    }
  }
}

TEST(AdaptiveThreshold, FillsAndChecks) {
  Image im = makeImage(20, 10, 3, 5);
  const auto gt = std::vector<uint8_t>(200, 200), le = std::vector<uint8_t>(200, 50);
  // Pixels are at most 159, so delta 300 puts the threshold below zero and everything passes;
  // delta -255 lifts it to 255 or more and nothing does.
  EXPECT_EQ(runBox(im, 5, 300.0f, 1, 0), gt);
  EXPECT_EQ(runBox(im, 5, -255.0f, 1, 0), le);
  // With a 1x1 mask the mean is the pixel itself: x > x - 0.5 holds, while x > x does not.
  EXPECT_EQ(runBox(im, 1, 0.5f, 1, 0), gt);
  EXPECT_EQ(runBox(im, 1, 0.0f, 1, 0), le);
  EXPECT_EQ(runGauss(im, 1, 1.0f, 0.5f, 1, 0, nullptr), gt);
  EXPECT_EQ(runGauss(im, 5, 1.0f, 300.0f, 1, 0, nullptr), gt);
  // The 9s are checked at the end: none of the rejected calls may write to the output.
  std::vector<uint8_t> buf(4096), out(200, 9), spec(128);
  for (int bad : {0x00, 0x03, 0x70, 0x100})
    EXPECT_EQ(ovkiThresholdAdaptiveBox_8u_C1R(im.roi(), im.step(), out.data(), 20, {20, 10}, {5, 5}, 0, 1, 2, bad, 0,
                                              buf.data()),
              StatusBadBorderType);
  EXPECT_EQ(ovkiThresholdAdaptiveBox_8u_C1R(im.roi(), im.step(), out.data(), 20, {20, 10}, {4, 4}, 0, 1, 2, 1, 0, buf.data()),
            StatusBadMaskSize);
  // Both the height and the mask are bad; the size error wins, so size is checked before the mask.
  EXPECT_EQ(ovkiThresholdAdaptiveBox_8u_C1R(im.roi(), im.step(), out.data(), 20, {20, 0}, {4, 4}, 0, 1, 2, 1, 0, buf.data()),
            StatusBadSize);
  EXPECT_EQ(ovkiThresholdAdaptiveBox_8u_C1IR(im.roi(), im.step(), {20, 10}, {5, 5}, 0, 1, 2, 1, 0, nullptr),
            StatusNullPointer);
  auto* s = reinterpret_cast<ThresholdAdaptiveSpec*>(spec.data());
  ASSERT_EQ(ovkiThresholdAdaptiveGaussInit({20, 10}, {5, 5}, Type8u, 1, 1.0f, s), StatusOk);
  EXPECT_EQ(ovkiThresholdAdaptiveGauss_8u_C1R(im.roi(), im.step(), out.data(), 20, {20, 10}, 0, 1, 2, 0x03, 0, s, buf.data()),
            StatusBadBorderType);
  EXPECT_EQ(ovkiThresholdAdaptiveGauss_8u_C1R(im.roi(), im.step(), out.data(), 20, {20, 10}, 0, 1, 2, 1, 0, nullptr, buf.data()),
            StatusNullPointer);
  // A damaged record: identifier, channel count, mask made even.
  const size_t at = spec[0];
  // Flipping the lowest bit turns one channel into 0 and mask 5 into 4. A fresh copy per round
  // keeps the damage to one field.
  for (size_t field : {size_t(0), size_t(8), size_t(12)}) {
    std::vector<uint8_t> copy = spec;
    copy[at + field] ^= 1;
    EXPECT_EQ(ovkiThresholdAdaptiveGauss_8u_C1R(im.roi(), im.step(), out.data(), 20, {20, 10}, 0, 1, 2, 1, 0,
                                                reinterpret_cast<ThresholdAdaptiveSpec*>(copy.data()), buf.data()),
              StatusSpecMismatch);
  }
  for (uint8_t v : out) EXPECT_EQ(v, 9);
}

TEST(AdaptiveThreshold, AgainstOpenCV) {
  Image im = makeImage(160, 120, 0, 9);
  for (int m : {5, 11}) {
    // The Mat wraps the image memory without copying, so the image must outlive it.
    cv::Mat src(im.h, im.w, CV_8UC1, im.roi(), im.step()), ref;
    cv::adaptiveThreshold(src, ref, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, m, 4.0);
    // OpenCV replicates the border for its mean and rounds the mean to an integer.
    const auto got = runBox(im, m, 4.0f, 1, 0);
    // Counts differing decisions, not values, as the two sides write 200 and 255. For mean 100.6
    // and delta 4, pixel 97 passes 96.6 here but not OpenCV's rounded 101 - 4 = 97.
    int diff = 0;
    for (int y = 0; y < im.h; ++y)
      for (int x = 0; x < im.w; ++x) diff += (got[size_t(y) * im.w + x] == 200) != (ref.at<uint8_t>(y, x) == 255);
    std::printf("box m %d: %d of %d pixels differ from OpenCV\n", m, diff, im.w * im.h);
    // Allows under 2 percent, 384 of 19200 pixels.
    EXPECT_LT(diff, im.w * im.h / 50);
  }
}

}  // namespace
