// Otsu threshold: the level of OpenCV's Otsu threshold on varied images,
// the fixed cases (flat, two values, every level once), and the checks.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <random>
#include <vector>

#include "ovki.h"

namespace {

// The threshold call runs through this helper, which also demands an Ok status, and the level it
// returns is compared with OpenCV's on random two-mode images and with known levels on small ones.
// The level is the highest value of the lower class. The last test calls the library directly,
// because it expects refusals.
uint8_t otsu(const std::vector<uint8_t>& img, int w, int h, int step) {
  uint8_t t = 77;
  EXPECT_EQ(ovkiComputeThreshold_Otsu_8u_C1R(img.data(), step, {w, h}, &t), StatusOk);
  return t;
}

TEST(Otsu, MatchesOpenCV) {
  std::mt19937 g(116);
  for (int k = 0; k < 40; ++k) {
    const int w = 17 + int(g() % 200), h = 3 + int(g() % 90);
    std::vector<uint8_t> img(size_t(w) * h);
    // Two or three blurred modes.
    const int m1 = int(g() % 120), m2 = 130 + int(g() % 120);
    std::normal_distribution<double> a(m1, 5 + g() % 20), b(m2, 5 + g() % 20);
    for (auto& p : img) {
      // About two pixels in three come from the darker mode, so the classes are uneven. Values are
      // clamped before the narrowing cast, which would otherwise be undefined for out-of-range
      // doubles.
      const double v = g() % 3 ? a(g) : b(g);
      p = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    }
    cv::Mat m(h, w, CV_8UC1, img.data()), dummy;
    // With the Otsu flag OpenCV ignores the level of 0 passed in and returns the one it computed.
    const double cvLevel = cv::threshold(m, dummy, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    EXPECT_EQ(int(otsu(img, w, h, w)), int(cvLevel)) << w << "x" << h;
  }
}

TEST(Otsu, FixedCases) {
  std::vector<uint8_t> flat(64 * 5, 93);
  EXPECT_EQ(otsu(flat, 64, 5, 64), 0);
  EXPECT_EQ(otsu(flat, 1, 1, 1), 0);
  std::vector<uint8_t> two(100);
  for (size_t i = 0; i < two.size(); ++i) two[i] = i % 3 ? 10 : 200;
  // Any level from 10 to 199 splits the two values the same way; the lowest of them is expected.
  EXPECT_EQ(otsu(two, 10, 10, 10), 10);
  std::vector<uint8_t> ramp(256);
  for (int i = 0; i < 256; ++i) ramp[i] = uint8_t(i);
  // With every level present once, the best split is two equal halves, 0..127 and 128..255.
  EXPECT_EQ(otsu(ramp, 16, 16, 16), 127);
  EXPECT_EQ(otsu(ramp, 1, 256, 1), 127);  // one column
  // Padded step: the padding is not counted.
  std::vector<uint8_t> pad(20 * 4, 255);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x) pad[y * 20 + x] = x < 5 ? 10 : 200;
  EXPECT_EQ(otsu(pad, 10, 4, 20), 10);
}

TEST(Otsu, Checks) {
  uint8_t img[8] = {}, t = 9;
  EXPECT_EQ(ovkiComputeThreshold_Otsu_8u_C1R(nullptr, 8, {8, 1}, &t), StatusNullPointer);
  EXPECT_EQ(ovkiComputeThreshold_Otsu_8u_C1R(img, 8, {0, 0}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiComputeThreshold_Otsu_8u_C1R(img, 8, {0, 1}, &t), StatusBadSize);
  // A step of 7 bytes is shorter than the 8-pixel row.
  EXPECT_EQ(ovkiComputeThreshold_Otsu_8u_C1R(img, 7, {8, 1}, &t), StatusBadStep);
  // None of the refused calls may have written the threshold.
  EXPECT_EQ(t, 9);
  EXPECT_EQ(ovkiComputeThreshold_Otsu_8u_C1R(img, 8, {8, 1}, &t), StatusOk);
}

}  // namespace
