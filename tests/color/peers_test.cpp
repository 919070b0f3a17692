// Independent references: OpenCV's cvtColor and libyuv on the same models,
// with the largest difference measured over every 8-bit input (or a dense
// float grid) and bounded.
#include <gtest/gtest.h>

#include <libyuv.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcc.h"

namespace {

constexpr int kW = 4096, kH = 4096;  // every 8-bit triple once

cv::Mat cube8u() {
  cv::Mat m(kH, kW, CV_8UC3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const unsigned k = static_cast<unsigned>(y) * kW + x;
      m.at<cv::Vec3b>(y, x) = cv::Vec3b(k >> 16, (k >> 8) & 255, k & 255);
    }
  return m;
}
const cv::Mat& cube() {
  static const cv::Mat m = cube8u();
  return m;
}

using Fn8 = StatusCode (*)(const uint8_t*, int, uint8_t*, int, ImageSize);

// Largest channel difference; kHue channels compare on the circle of 256.
int maxDiff(const cv::Mat& a, const cv::Mat& b, int hueChannel = -1) {
  int m = 0;
  const int ch = a.channels();
  for (int y = 0; y < a.rows; ++y) {
    const uint8_t* p = a.ptr<uint8_t>(y);
    const uint8_t* q = b.ptr<uint8_t>(y);
    for (int i = 0; i < a.cols * ch; ++i) {
      int d = std::abs(int(p[i]) - int(q[i]));
      if (i % ch == hueChannel) d = std::min(d, 256 - d);
      m = std::max(m, d);
    }
  }
  return m;
}

cv::Mat ours8u(Fn8 f, const cv::Mat& src) {
  cv::Mat d(src.rows, src.cols, CV_8UC3);
  EXPECT_EQ(f(src.data, static_cast<int>(src.step), d.data, static_cast<int>(d.step), {src.cols, src.rows}), StatusOk);
  return d;
}

struct Case8 {
  const char* name;
  Fn8 ours;
  int code;
  int bound;
  int hue;
};

TEST(Peers, OpenCvEightBitOverTheCube) {
  const Case8 cases[] = {
      {"RGBToYUV", ovkiRGBToYUV_8u_C3R, cv::COLOR_RGB2YUV, 1, -1},
      {"YUVToRGB", ovkiYUVToRGB_8u_C3R, cv::COLOR_YUV2RGB, 2, -1},
      {"RGBToXYZ", ovkiRGBToXYZ_8u_C3R, cv::COLOR_RGB2XYZ, 2, -1},
      {"XYZToRGB", ovkiXYZToRGB_8u_C3R, cv::COLOR_XYZ2RGB, 2, -1},
      {"RGBToHSV", ovkiRGBToHSV_8u_C3R, cv::COLOR_RGB2HSV_FULL, 2, 0},
      {"HSVToRGB", ovkiHSVToRGB_8u_C3R, cv::COLOR_HSV2RGB_FULL, 2, -1},
      {"RGBToHLS", ovkiRGBToHLS_8u_C3R, cv::COLOR_RGB2HLS_FULL, 2, 0},
      {"HLSToRGB", ovkiHLSToRGB_8u_C3R, cv::COLOR_HLS2RGB_FULL, 2, -1},
      {"RGBToLUV", ovkiRGBToLUV_8u_C3R, cv::COLOR_LRGB2Luv, 2, -1},
      {"RGBToLab", ovkiRGBToLab_8u_C3R, cv::COLOR_LRGB2Lab, 2, -1},
      {"LabToRGB", ovkiLabToRGB_8u_C3R, cv::COLOR_Lab2LRGB, 2, -1},
  };
  cv::setNumThreads(1);
  // The Lab inverse runs on the Lab values of real colors (the encoded cube
  // holds far more out-of-gamut triples, where the two inverses part ways).
  cv::Mat labOfCube;
  cv::cvtColor(cube(), labOfCube, cv::COLOR_LRGB2Lab);
  for (const Case8& c : cases) {
    const cv::Mat& src = c.ours == ovkiLabToRGB_8u_C3R ? labOfCube : cube();
    cv::Mat ref;
    cv::cvtColor(src, ref, c.code);
    const int d = maxDiff(ours8u(c.ours, src), ref, c.hue);
    std::printf("  %-10s max |ours - OpenCV| = %d\n", c.name, d);
    EXPECT_LE(d, c.bound) << c.name;
  }
}

TEST(Peers, OpenCvGray) {
  cv::Mat ref;
  cv::cvtColor(cube(), ref, cv::COLOR_RGB2GRAY);
  cv::Mat d(kH, kW, CV_8UC1);
  ASSERT_EQ(ovkiRGBToGray_8u_C3C1R(cube().data, kW * 3, d.data, kW, {kW, kH}), StatusOk);
  const int m = maxDiff(d, ref);
  std::printf("  RGBToGray  max |ours - OpenCV| = %d\n", m);
  EXPECT_LE(m, 1);
}

// BT.601 studio range against libyuv (ARGB is B, G, R, A in memory).
TEST(Peers, LibyuvStudioRange) {
  const int n = kW * kH;
  std::vector<uint8_t> rgba(4 * n), bgra(4 * n), y(n), u(n), v(n), ours(4 * n);
  for (int k = 0; k < n; ++k) {
    const uint8_t r = k >> 16, g = (k >> 8) & 255, b = k & 255;
    rgba[4 * k] = r, rgba[4 * k + 1] = g, rgba[4 * k + 2] = b, rgba[4 * k + 3] = 255;
    bgra[4 * k] = b, bgra[4 * k + 1] = g, bgra[4 * k + 2] = r, bgra[4 * k + 3] = 255;
  }
  libyuv::ARGBToI444(bgra.data(), 4 * kW, y.data(), kW, u.data(), kW, v.data(), kW, kW, kH);
  ASSERT_EQ(ovkiRGBToYCbCr_8u_AC4R(rgba.data(), 4 * kW, ours.data(), 4 * kW, {kW, kH}), StatusOk);
  int fwd = 0;
  for (int k = 0; k < n; ++k)
    fwd = std::max({fwd, std::abs(ours[4 * k] - y[k]), std::abs(ours[4 * k + 1] - u[k]), std::abs(ours[4 * k + 2] - v[k])});
  // Inverse over the studio range of Y, Cb, Cr.
  for (int k = 0; k < n; ++k) {
    y[k] = static_cast<uint8_t>(16 + (k >> 16) % 220);
    u[k] = static_cast<uint8_t>(16 + ((k >> 8) & 255) % 225);
    v[k] = static_cast<uint8_t>(16 + (k & 255) % 225);
  }
  libyuv::I444ToARGB(y.data(), kW, u.data(), kW, v.data(), kW, bgra.data(), 4 * kW, kW, kH);
  const uint8_t* planes[3] = {y.data(), u.data(), v.data()};
  ASSERT_EQ(ovkiYCbCrToBGR_8u_P3C4R(planes, kW, ours.data(), 4 * kW, {kW, kH}, 255), StatusOk);
  int inv = 0;
  for (int k = 0; k < 4 * n; ++k)
    if (k % 4 != 3) inv = std::max(inv, std::abs(ours[k] - bgra[k]));
  std::printf("  YCbCr      max |ours - libyuv| forward %d, inverse %d\n", fwd, inv);
  EXPECT_LE(fwd, 2);
  EXPECT_LE(inv, 2);
}

// 16u XYZ, where OpenCV takes 16-bit data. OpenCV's 16-bit path is fixed
// point with 12-bit coefficients, several units off the exact matrix, so
// ours is also held within one unit of the exactly computed truncation.
TEST(Peers, OpenCvSixteenBitXyz) {
  const int w = 512, h = 512;
  cv::Mat src(h, w, CV_16UC3);
  for (int yy = 0; yy < h; ++yy)
    for (int x = 0; x < w; ++x)
      src.at<cv::Vec3w>(yy, x) = cv::Vec3w((x * 131) & 65535, (yy * 127) & 65535, ((x + yy) * 97) & 65535);
  cv::Mat ref, ours(h, w, CV_16UC3), back(h, w, CV_16UC3), refBack;
  cv::cvtColor(src, ref, cv::COLOR_RGB2XYZ);
  ASSERT_EQ(ovkiRGBToXYZ_16u_C3R(src.ptr<uint16_t>(), static_cast<int>(src.step), ours.ptr<uint16_t>(),
                                 static_cast<int>(ours.step), {w, h}),
            StatusOk);
  cv::cvtColor(ours, refBack, cv::COLOR_XYZ2RGB);
  ASSERT_EQ(ovkiXYZToRGB_16u_C3R(ours.ptr<uint16_t>(), static_cast<int>(ours.step), back.ptr<uint16_t>(),
                                 static_cast<int>(back.step), {w, h}),
            StatusOk);
  double fwd = cv::norm(ours, ref, cv::NORM_INF), inv = cv::norm(back, refBack, cv::NORM_INF);
  static const double kM[3][3] = {{0.412453, 0.357580, 0.180423}, {0.212671, 0.715160, 0.072169},
                                  {0.019334, 0.119193, 0.950227}};
  double exact = 0;
  for (int yy = 0; yy < h; ++yy)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const cv::Vec3w p = src.at<cv::Vec3w>(yy, x);
        const double e = std::min(65535.0, std::trunc(kM[c][0] * p[0] + kM[c][1] * p[1] + kM[c][2] * p[2]));
        exact = std::max(exact, std::fabs(ours.at<cv::Vec3w>(yy, x)[c] - e));
      }
  std::printf("  XYZ 16u    max |ours - OpenCV| forward %.0f, inverse %.0f; |ours - exact| %.0f\n", fwd, inv, exact);
  EXPECT_LE(fwd, 8);
  EXPECT_LE(inv, 8);
  EXPECT_LE(exact, 1);
}

using Fn32 = StatusCode (*)(const float*, int, float*, int, ImageSize);

// Float conversions: the largest difference relative to max(|ref|, 1) per
// channel, after the clamps our conversions apply (XYZ forward Z, inverse
// RGB to [0, 1]); hue scaled from a fraction of a turn to degrees.
double maxRel32(Fn32 f, const cv::Mat& src, int code, bool clampRef, double hueScale) {
  cv::Mat ref, ours(src.rows, src.cols, CV_32FC3);
  cv::cvtColor(src, ref, code);
  EXPECT_EQ(f(src.ptr<float>(), static_cast<int>(src.step), ours.ptr<float>(), static_cast<int>(ours.step),
              {src.cols, src.rows}),
            StatusOk);
  double m = 0;
  for (int y = 0; y < src.rows; ++y)
    for (int x = 0; x < src.cols; ++x)
      for (int c = 0; c < 3; ++c) {
        double r = ref.at<cv::Vec3f>(y, x)[c], o = ours.at<cv::Vec3f>(y, x)[c];
        if (clampRef) r = std::min(1.0, std::max(0.0, r));
        if (c == 0 && hueScale != 0) {
          o *= hueScale;
          double d = std::fabs(o - r);
          d = std::min(d, 360.0 - d);
          m = std::max(m, d / 360.0);
          continue;
        }
        m = std::max(m, std::fabs(o - r) / std::max(std::fabs(r), 1.0));
      }
  return m;
}

TEST(Peers, OpenCvFloat) {
  const int n = 64;
  cv::Mat rgb(n * n, n, CV_32FC3);
  for (int y = 0; y < n * n; ++y)
    for (int x = 0; x < n; ++x) rgb.at<cv::Vec3f>(y, x) = cv::Vec3f((y / n) / 63.0f, (y % n) / 63.0f, x / 63.0f);
  cv::Mat xyz, lab, hls;
  cv::cvtColor(rgb, xyz, cv::COLOR_RGB2XYZ);
  cv::cvtColor(rgb, lab, cv::COLOR_LRGB2Lab);
  cv::cvtColor(rgb, hls, cv::COLOR_RGB2HLS);
  cv::Mat hlsFrac = hls.clone();
  for (int y = 0; y < hls.rows; ++y)
    for (int x = 0; x < hls.cols; ++x) hlsFrac.at<cv::Vec3f>(y, x)[0] /= 360.0f;
  struct {
    const char* name;
    double got, bound;
  } r[] = {
      {"RGBToXYZ", 0, 1e-5}, {"XYZToRGB", 0, 1e-5}, {"RGBToHLS", 0, 1e-5}, {"HLSToRGB", 0, 1e-5},
      // LUV: the six-decimal white chromaticity (u'n 0.197839) against
      // OpenCV's, worth 5e-4 in u near white; Lab: the degree-8 seeded series
      // of the cube root, worth 1e-3 near the threshold; the Lab inverse has
      // no linear segment, so it is compared on colors above the threshold.
      {"RGBToLUV", 0, 1e-3}, {"RGBToLab", 0, 1.5e-3}, {"LabToRGB", 0, 1e-5},
  };
  // Z of the forward conversion is clamped to [0, 1].
  {
    cv::Mat ours(rgb.rows, rgb.cols, CV_32FC3);
    ASSERT_EQ(ovkiRGBToXYZ_32f_C3R(rgb.ptr<float>(), static_cast<int>(rgb.step), ours.ptr<float>(),
                                   static_cast<int>(ours.step), {rgb.cols, rgb.rows}),
              StatusOk);
    double m = 0;
    for (int y = 0; y < rgb.rows; ++y)
      for (int x = 0; x < rgb.cols; ++x)
        for (int c = 0; c < 3; ++c) {
          double ref = xyz.at<cv::Vec3f>(y, x)[c];
          if (c == 2) ref = std::min(1.0, ref);
          m = std::max(m, std::fabs(ours.at<cv::Vec3f>(y, x)[c] - ref) / std::max(std::fabs(ref), 1.0));
        }
    r[0].got = m;
  }
  r[1].got = maxRel32(ovkiXYZToRGB_32f_C3R, xyz, cv::COLOR_XYZ2RGB, true, 0);
  r[2].got = maxRel32(ovkiRGBToHLS_32f_C3R, rgb, cv::COLOR_RGB2HLS, false, 360.0);
  r[3].got = maxRel32(ovkiHLSToRGB_32f_C3R, hlsFrac, cv::COLOR_HLS2RGB, false, 0);
  // OpenCV's HLS2RGB wants degrees: convert the fractions back for it.
  {
    cv::Mat ref, ours(rgb.rows, rgb.cols, CV_32FC3);
    cv::cvtColor(hls, ref, cv::COLOR_HLS2RGB);
    ASSERT_EQ(ovkiHLSToRGB_32f_C3R(hlsFrac.ptr<float>(), static_cast<int>(hlsFrac.step), ours.ptr<float>(),
                                   static_cast<int>(ours.step), {rgb.cols, rgb.rows}),
              StatusOk);
    r[3].got = cv::norm(ours, ref, cv::NORM_INF);
  }
  r[4].got = maxRel32(ovkiRGBToLUV_32f_C3R, rgb, cv::COLOR_LRGB2Luv, false, 0);
  r[5].got = maxRel32(ovkiRGBToLab_32f_C3R, rgb, cv::COLOR_LRGB2Lab, false, 0);
  {
    cv::Mat bright = lab.clone();
    int k = 0;
    for (int y = 0; y < lab.rows; ++y)
      for (int x = 0; x < lab.cols; ++x) {
        const cv::Vec3f v = lab.at<cv::Vec3f>(y, x);
        const float fy = (v[0] + 16) / 116, fx = fy + v[1] / 500, fz = fy - v[2] / 200;
        if (std::min({fx, fy, fz}) > 0.25f) bright.at<cv::Vec3f>(k / lab.cols, k % lab.cols) = v, ++k;
      }
    r[6].got = maxRel32(ovkiLabToRGB_32f_C3R, bright.rowRange(0, k / lab.cols), cv::COLOR_Lab2LRGB, false, 0);
  }
  for (const auto& c : r) {
    std::printf("  %-10s 32f max relative difference to OpenCV %.3g\n", c.name, c.got);
    EXPECT_LE(c.got, c.bound) << c.name;
  }
}

}  // namespace
