// Scale-and-shift affine warps (linear 16u and 32f, positive and negative
// scales) against cv::warpAffine with the same forward matrix. OpenCV
// quantises source positions to 1/32 pixel and its 16u path interpolates in
// fixed point, so on a ramp of slope s per pixel the two differ by at most
// s / 64 plus rounding: within 0.2 on the slope-5 ramp used here (16u within
// 1), over the pixels whose 2 x 2 window lies in the source.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ovki.h"

namespace {

template <class T>
void compare(const double m[2][3], double tol) {
  constexpr int sw = 61, sh = 47, dw = 53, dh = 41;
  const int depth = sizeof(T) == 2 ? CV_16U : CV_32F;
  cv::Mat src(sh, sw, depth);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) src.at<T>(y, x) = static_cast<T>(100 + 3 * x + 2 * y);
  const ImageSize sz{sw, sh}, dz{dw, dh};
  const int type = sizeof(T) == 2 ? Type16u : Type32f;
  int specSize = 0, initSize = 0, bufSize = 0;
  ASSERT_EQ(ovkiWarpAffineGetSize(sz, dz, type, m, InterpLinear, 0, BorderConstant, &specSize, &initSize), StatusOk);
  std::vector<std::uint8_t> spec(static_cast<std::size_t>(specSize));
  auto* ps = reinterpret_cast<WarpSpec*>(spec.data());
  const double bv[4] = {0, 0, 0, 0};
  ASSERT_EQ(ovkiWarpAffineLinearInit(sz, dz, type, m, 0, 1, BorderConstant, bv, 0, ps), StatusOk);
  ASSERT_EQ(ovkiWarpGetBufferSize(ps, dz, &bufSize), StatusOk);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufSize));
  cv::Mat ours(dh, dw, depth, cv::Scalar::all(0));
  StatusCode st;
  if constexpr (sizeof(T) == 2)
    st = ovkiWarpAffineLinear_16u_C1R(src.ptr<std::uint16_t>(), static_cast<int>(src.step), ours.ptr<std::uint16_t>(),
                                      static_cast<int>(ours.step), {0, 0}, dz, ps, buf.data());
  else
    st = ovkiWarpAffineLinear_32f_C1R(src.ptr<float>(), static_cast<int>(src.step), ours.ptr<float>(),
                                      static_cast<int>(ours.step), {0, 0}, dz, ps, buf.data());
  ASSERT_EQ(st, StatusOk);
  const cv::Mat M = (cv::Mat_<double>(2, 3) << m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2]);
  cv::Mat theirs;
  cv::warpAffine(src, theirs, M, cv::Size(dw, dh), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
  int compared = 0;
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      const double u = (x - m[0][2]) / m[0][0], v = (y - m[1][2]) / m[1][1];
      if (u < 0 || v < 0 || u > sw - 1 || v > sh - 1) continue;
      ++compared;
      EXPECT_NEAR(static_cast<double>(ours.at<T>(y, x)), static_cast<double>(theirs.at<T>(y, x)), tol)
          << x << "," << y;
    }
  EXPECT_GT(compared, 100);
}

TEST(WarpScale, LinearAgainstOpenCv) {
  const double half[2][3] = {{0.5, 0, 0.25}, {0, 0.5, 1.5}};
  const double grow[2][3] = {{1.7, 0, -3.25}, {0, 1.3, 2.0}};
  const double flip[2][3] = {{-0.8, 0, 50.5}, {0, 0.9, 0.25}};
  const double both[2][3] = {{-1.25, 0, 70.0}, {0, -0.75, 36.0}};
  for (const auto* m : {&half, &grow, &flip, &both}) {
    compare<float>(*m, 0.2);
    compare<std::uint16_t>(*m, 1.0);
  }
}

}  // namespace
