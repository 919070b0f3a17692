// CIE LUV to RGB: worked values on every path, the one-at-a-time rule in
// every column of the 8u and 32f C3 rows, the AC4 and 16-bit blocks, BGR
// twins, kept alpha, OpenCV's inverse (8u within 2, 32f within 1e-5), and
// the errors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcc.h"

namespace {

template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImageSize);

// One code repeated over a row of w pixels of ch elements; pixel col back.
template <class T>
std::array<T, 3> at(Fn<T> f, std::array<T, 3> px, int w, int col, int ch = 3) {
  std::vector<T> s(size_t(ch) * w, T(0)), d(size_t(ch) * w, T(7));
  for (int i = 0; i < w; ++i)
    for (int c = 0; c < 3; ++c) s[ch * i + c] = px[c];
  EXPECT_EQ(f(s.data(), int(sizeof(T)) * ch * w, d.data(), int(sizeof(T)) * ch * w, {w, 1}), StatusOk);
  if (ch == 4) {
    EXPECT_EQ(d[4 * col + 3], T(7));
  }
  return {d[ch * col], d[ch * col + 1], d[ch * col + 2]};
}

TEST(LuvInverse, EightBitWorkedValuesOnEveryPath) {
  using A = std::array<uint8_t, 3>;
  for (int w : {1, 5, 8, 11, 16})
    for (int col = 0; col < w; ++col) {
      EXPECT_EQ(at<uint8_t>(ovkiLUVToRGB_8u_C3R, {255, 97, 136}, w, col), (A{255, 254, 255}));
      EXPECT_EQ(at<uint8_t>(ovkiLUVToRGB_8u_AC4R, {255, 97, 136}, w, col, 4), (A{255, 254, 255}));
      // One rule in every column: the linear segment below L = 8.
      EXPECT_EQ(at<uint8_t>(ovkiLUVToRGB_8u_C3R, {1, 97, 136}, w, col), (A{0, 0, 0})) << w << " " << col;
      EXPECT_EQ(at<uint8_t>(ovkiLUVToBGR_8u_C3R, {1, 97, 136}, w, col), (A{0, 0, 0}));
      for (int u : {0, 97, 255}) {
        EXPECT_EQ(at<uint8_t>(ovkiLUVToRGB_8u_C3R, {0, uint8_t(u), 200}, w, col), (A{0, 0, 0}));
        EXPECT_EQ(at<uint8_t>(ovkiLUVToRGB_8u_AC4R, {0, uint8_t(u), 200}, w, col, 4), (A{0, 0, 0}));
      }
    }
  // A red channel far above 255 (32887 before the clamp) saturates in the
  // four-pixel blocks as in the single-pixel tail.
  for (int w : {1, 4, 8, 12})
    for (int col = 0; col < w; ++col)
      EXPECT_EQ(at<uint8_t>(ovkiLUVToRGB_8u_AC4R, {57, 164, 4}, w, col, 4), (A{255, 0, 255})) << w << " " << col;
  const A rgb = at<uint8_t>(ovkiLUVToRGB_8u_C3R, {120, 40, 200}, 3, 1);
  const A bgr = at<uint8_t>(ovkiLUVToBGR_8u_C3R, {120, 40, 200}, 3, 1);
  EXPECT_EQ(rgb[0], bgr[2]);
  EXPECT_EQ(rgb[1], bgr[1]);
  EXPECT_EQ(rgb[2], bgr[0]);
}

TEST(LuvInverse, SixteenBitBlocksAndTails) {
  using A = std::array<uint16_t, 3>;
  using S = std::array<int16_t, 3>;
  for (int w : {1, 4, 6})
    for (int col = 0; col < w; ++col) {
      EXPECT_EQ(at<uint16_t>(ovkiLUVToRGB_16u_C3R, {0, 24807, 35019}, w, col), (A{0, 0, 0}));
      EXPECT_EQ(at<int16_t>(ovkiLUVToRGB_16s_C3R, {-32768, 24807 - 32768, 35019 - 32768}, w, col), (S{-32768, -32768, -32768}));
      // A mid gray: blocks truncate, single pixels add a half first.
      const A b = at<uint16_t>(ovkiLUVToRGB_16u_AC4R, {40000, 24807, 35019}, w, col, 4);
      const S t = at<int16_t>(ovkiLUVToRGB_16s_AC4R, {40000 - 32768, 24807 - 32768, 35019 - 32768}, w, col, 4);
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(b[c], 19195, 2);
        EXPECT_EQ(t[c] + 32768, b[c]);
      }
    }
}

TEST(LuvInverse, FloatOneRuleAndClamp) {
  using A = std::array<float, 3>;
  for (int w : {1, 8, 9})
    for (int col = 0; col < w; ++col) {
      EXPECT_EQ(at<float>(ovkiLUVToRGB_32f_C3R, {0.00001f, 0, 0}, w, col), (A{0, 0, 0}));
      const A o = at<float>(ovkiLUVToRGB_32f_C3R, {50, 150, -120}, w, col);  // outside the gamut
      for (float v : o) EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
      EXPECT_EQ(at<float>(ovkiLUVToRGB_32f_AC4R, {50, 150, -120}, w, col, 4), o);
      const A b = at<float>(ovkiLUVToBGR_32f_C3R, {50, 150, -120}, w, col);
      EXPECT_EQ(b[0], o[2]);
      EXPECT_EQ(b[2], o[0]);
    }
}

// In-gamut colors through OpenCV's forward conversion, then both inverses.
TEST(LuvInverse, AgreesWithOpenCv) {
  const int w = 512, h = 64;
  cv::Mat rgb(h, w, CV_8UC3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = (y * w + x) * 512 + 77;
      rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16));
    }
  cv::Mat luv8, ref8, luvf, reff, rgbf;
  cv::cvtColor(rgb, luv8, cv::COLOR_LRGB2Luv);
  cv::cvtColor(luv8, ref8, cv::COLOR_Luv2LRGB);
  cv::Mat out8(h, w, CV_8UC3);
  ASSERT_EQ(ovkiLUVToRGB_8u_C3R(luv8.data, int(luv8.step), out8.data, int(out8.step), {w, h}), StatusOk);
  for (int i = 0; i < w * h * 3; ++i) ASSERT_LE(std::abs(out8.data[i] - ref8.data[i]), 2) << i;
  rgb.convertTo(rgbf, CV_32F, 1.0 / 255);
  cv::cvtColor(rgbf, luvf, cv::COLOR_LRGB2Luv);
  cv::cvtColor(luvf, reff, cv::COLOR_Luv2LRGB);
  cv::Mat outf(h, w, CV_32FC3);
  ASSERT_EQ(ovkiLUVToRGB_32f_C3R(reinterpret_cast<float*>(luvf.data), int(luvf.step), reinterpret_cast<float*>(outf.data),
                                 int(outf.step), {w, h}),
            StatusOk);
  const float* a = reinterpret_cast<const float*>(outf.data);
  const float* b = reinterpret_cast<const float*>(reff.data);
  for (int i = 0; i < w * h * 3; ++i) {
    const float r = std::min(std::max(b[i], 0.0f), 1.0f);
    ASSERT_NEAR(a[i], r, 1e-5) << i;
  }
}

TEST(LuvInverse, ArgumentErrorsWriteNothing) {
  uint8_t s[4] = {}, d[4] = {3, 3, 3, 3};
  EXPECT_EQ(ovkiLUVToRGB_8u_C3R(nullptr, 3, d, 3, {0, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiLUVToBGR_8u_C3R(s, 3, nullptr, 3, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiLUVToRGB_8u_AC4R(s, 4, d, 4, {1, 0}), StatusBadSize);
  float f[4] = {}, g[4] = {3, 3, 3, 3};
  EXPECT_EQ(ovkiLUVToRGB_32f_C3R(f, 12, g, 12, {-1, 1}), StatusBadSize);
  EXPECT_EQ(ovkiLUVToRGB_32f_AC4R(nullptr, 16, g, 16, {1, 1}), StatusNullPointer);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(d[i], 3);
    EXPECT_EQ(g[i], 3.0f);
  }
}

}  // namespace
