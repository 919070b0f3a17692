// Sobel kernel generation against cv::getDerivKernels (lengths 3 to 27, every
// order), the 16-bit wrap and the negative sign; color gradient to gray
// against the plain per-pixel formulas, the fixed cases, and errors that
// write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

// Checks generated Sobel kernels against OpenCV and the conversion of a color gradient to gray
// against scalar formulas. Kernel results are compared exactly, as floats and as 16-bit values
// that wrap. For the gray conversion, grayMatchesFormulas fills padded random images, toGray picks
// the library function for the element type, and reference computes the value of a pixel with the
// same rounding. Hand-worked cases pin signs and extremes, and guarded outputs show that rejected
// calls write nothing.
TEST(GenSobelKernel, MatchesOpenCvDerivativeKernels) {
  for (int n = 3; n <= 27; n += 2)
    for (int d = 0; d < n && d <= 6; ++d) {
      // Orders run from 0 to the smaller of n - 1 and 6. Exact float comparison is possible
      // because the largest coefficient, 10400600 at length 27 and order 0, is below 2 to the
      // 24th.
      cv::Mat kx, ky;
      cv::getDerivKernels(kx, ky, d, 1, n, false, CV_32F);  // ky unused
      std::vector<float> f(n);
      std::vector<int16_t> s(n);
      ASSERT_EQ(ovkiGenSobelKernel_32f(f.data(), n, d, 1), StatusOk);
      ASSERT_EQ(ovkiGenSobelKernel_16s(s.data(), n, d, 0), StatusOk);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(f[i], kx.at<float>(i)) << "n " << n << " d " << d << " i " << i;
        // A direct cast from float to int16_t is undefined when the value does not fit. Going
        // through int64_t and uint16_t gives the wrap modulo 65536. The 16-bit call passes sign 0,
        // which must act like the positive sign of the float call.
        ASSERT_EQ(s[i], static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(f[i]))))
            << "n " << n << " d " << d << " i " << i;
      }
    }
  std::vector<int16_t> s(19);
  ASSERT_EQ(ovkiGenSobelKernel_16s(s.data(), 19, 0, 1), StatusOk);
  // The center of the length 19 smoothing kernel is 48620, and 48620 - 65536 = -16916.
  EXPECT_EQ(s[9], -16916);
  float one = 0;
  ASSERT_EQ(ovkiGenSobelKernel_32f(&one, 1, 0, -1), StatusOk);
  EXPECT_EQ(one, -1.0f);
  float k3[3];
  ASSERT_EQ(ovkiGenSobelKernel_32f(k3, 3, 1, -1), StatusOk);
  EXPECT_EQ(k3[0], 1.0f);
  EXPECT_EQ(k3[2], -1.0f);
  // The negative sign is applied to the zero in the middle too, giving -0. Plain equality treats
  // both zeros alike, so signbit is needed as well.
  EXPECT_TRUE(std::signbit(k3[1]) && k3[1] == 0.0f);
  int16_t n3[3];
  // Only the sign of the last argument counts: -5 turns 1, -2, 1 into -1, 2, -1 without scaling by
  // 5.
  ASSERT_EQ(ovkiGenSobelKernel_16s(n3, 3, 2, -5), StatusOk);
  EXPECT_EQ(n3[0], -1);
  EXPECT_EQ(n3[1], 2);
}

// The null pointer comes with a bad length and must win. The rest covers an even length, zero, a
// negative order, and orders equal to the length.
TEST(GenSobelKernel, Errors) {
  ovktest::Guarded<float> k(8);
  k.fill(7);
  k.snapshot();
  EXPECT_EQ(ovkiGenSobelKernel_32f(nullptr, 4, 0, 1), StatusNullPointer);
  EXPECT_EQ(ovkiGenSobelKernel_32f(k.data(), 4, 0, 1), StatusBadSize);
  EXPECT_EQ(ovkiGenSobelKernel_32f(k.data(), 0, 0, 1), StatusBadSize);
  EXPECT_EQ(ovkiGenSobelKernel_32f(k.data(), 5, -1, 1), StatusBadSize);
  EXPECT_EQ(ovkiGenSobelKernel_32f(k.data(), 5, 5, 1), StatusBadSize);
  EXPECT_EQ(ovkiGenSobelKernel_32f(k.data(), 1, 1, 1), StatusBadSize);
  EXPECT_TRUE(k.unchanged());
}

// Steps are in bytes for all three element types, and norm stays an int so that callers can loop
// over 0, 1 and 2.
template <class T>
StatusCode toGray(const T* s, int ss, T* d, int ds, ImageSize r, int norm) {
  if constexpr (std::is_same_v<T, uint8_t>) return ovkiGradientColorToGray_8u_C3C1R(s, ss, d, ds, r, norm);
  if constexpr (std::is_same_v<T, uint16_t>) return ovkiGradientColorToGray_16u_C3C1R(s, ss, d, ds, r, norm);
  if constexpr (std::is_same_v<T, float>) return ovkiGradientColorToGray_32f_C3C1R(s, ss, d, ds, r, norm);
}

// The per-pixel formulas; x is the column (the 32f root mean square uses the
// fused form after the last whole group of eight).
template <class T>
T reference(const T* p, int norm, int x, int w) {
  if constexpr (std::is_floating_point_v<T>) {
    const float a = std::fabs(p[0]), b = std::fabs(p[1]), c = std::fabs(p[2]);
    if (norm == 0) return std::max(std::max(a, b), c);
    if (norm == 1) return (a + b) + c;
    // At w = 13 columns 0 to 7 round after each product, while columns 8 to 12 use the fused form;
    // at w = 7 the whole row is fused. The last bit can differ, and the test compares exactly.
    const float s = x < w / 8 * 8 ? (p[0] * p[0] + p[1] * p[1]) + p[2] * p[2]
                                  : std::fma(p[2], p[2], std::fma(p[1], p[1], p[0] * p[0]));
    return std::sqrt(s * 0.33333334f);
  } else {
    if (norm == 0) return std::max(std::max(p[0], p[1]), p[2]);
    const uint32_t s = uint32_t{p[0]} + p[1] + p[2];
    // Division by 3 in fixed point: 1365 / 4096 and 5461 / 16384 lie just under a third, so bright
    // 16-bit sums come out slightly low.
    if (norm == 1) return sizeof(T) == 1 ? (s * 1365 + 2048) >> 12 : (s * 5461 + 8192) >> 14;
    // Three squares of 65535 add up to about 1.29e10, which needs 64 bits.
    const uint64_t q = uint64_t{p[0]} * p[0] + uint64_t{p[1]} * p[1] + uint64_t{p[2]} * p[2];
    const float r = std::nearbyint(std::sqrt(static_cast<float>(q) * 0.33333334f));
    const float hi = sizeof(T) == 1 ? 255.0f : 65535.0f;
    return static_cast<T>(r > hi ? hi : r);
  }
}

// Source rows carry two spare elements and destination rows one, so mixing up step and width
// shows. Widths 1, 7, 8 and 13 lie on both sides of the group of eight, and the float range
// includes negative values to exercise the absolute values.
template <class T>
void grayMatchesFormulas() {
  const double lo = std::is_floating_point_v<T> ? -1000 : 0;
  const double hi = sizeof(T) == 1 ? 255 : 65535;
  for (int w : {1, 7, 8, 13, 300})
    for (int norm : {0, 1, 2}) {
      const int h = 3;
      const int ss = 3 * w * sizeof(T) + 2 * sizeof(T), ds = w * sizeof(T) + sizeof(T);
      std::vector<double> v = ovktest::uniform<double>(static_cast<size_t>(ss / sizeof(T)) * h, lo, hi, w + norm);
      std::vector<T> src(v.size());
      for (size_t i = 0; i < v.size(); ++i) src[i] = static_cast<T>(v[i]);
      std::vector<T> dst(static_cast<size_t>(ds / sizeof(T)) * h);
      ASSERT_EQ(toGray<T>(src.data(), ss, dst.data(), ds, ImageSize{w, h}, norm), StatusOk);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(dst[y * (ds / sizeof(T)) + x], reference<T>(&src[y * (ss / sizeof(T)) + 3 * x], norm, x, w))
              << "w " << w << " norm " << norm << " at " << x << "," << y;
    }
}

TEST(GradientColorToGray, MatchesFormulas) {
  grayMatchesFormulas<uint8_t>();
  grayMatchesFormulas<uint16_t>();
  grayMatchesFormulas<float>();
}

TEST(GradientColorToGray, FixedCases) {
  const uint8_t p8[3] = {0, 0, 2};
  uint8_t o8 = 0;
  ASSERT_EQ(ovkiGradientColorToGray_8u_C3C1R(p8, 3, &o8, 1, {1, 1}, GradNormL1), StatusOk);
  // 2 * 1365 + 2048 = 4778, and shifted right by 12 that is 1. The L2 result is the root of 4 / 3,
  // about 1.15, which also rounds to 1.
  EXPECT_EQ(o8, 1);
  ASSERT_EQ(ovkiGradientColorToGray_8u_C3C1R(p8, 3, &o8, 1, {1, 1}, GradNormL2), StatusOk);
  EXPECT_EQ(o8, 1);
  const uint16_t p16[3] = {65535, 65535, 65535};
  uint16_t o16 = 0;
  ASSERT_EQ(ovkiGradientColorToGray_16u_C3C1R(p16, 6, &o16, 2, {1, 1}, GradNormL1), StatusOk);
  // The sum 196605 times 5461 plus 8192, shifted right by 14, gives 65531 and not 65535. The L2
  // norm below does reach 65535.
  EXPECT_EQ(o16, 65531);
  ASSERT_EQ(ovkiGradientColorToGray_16u_C3C1R(p16, 6, &o16, 2, {1, 1}, GradNormL2), StatusOk);
  EXPECT_EQ(o16, 65535);
  const float pf[3] = {-3, 4, 0};
  float of = 0;
  ASSERT_EQ(ovkiGradientColorToGray_32f_C3C1R(pf, 12, &of, 4, {1, 1}, GradNormInf), StatusOk);
  EXPECT_EQ(of, 4.0f);
  ASSERT_EQ(ovkiGradientColorToGray_32f_C3C1R(pf, 12, &of, 4, {1, 1}, GradNormL1), StatusOk);
  EXPECT_EQ(of, 7.0f);
  ASSERT_EQ(ovkiGradientColorToGray_32f_C3C1R(pf, 12, &of, 4, {1, 1}, GradNormL2), StatusOk);
  // The squares 9 + 16 + 0 make 25, and the root of 25 / 3 is 2.8867514.
  EXPECT_EQ(of, 2.8867514f);
}

// Five pixels need a source step of 5 * 3 * 2 = 30 bytes. Step 29 is both too short and odd and
// must report the short step; 31 is long enough, so its oddness is reported.
TEST(GradientColorToGray, Errors) {
  std::vector<uint16_t> s(30);
  ovktest::Guarded<uint16_t> d(10);
  d.fill(9);
  d.snapshot();
  EXPECT_EQ(ovkiGradientColorToGray_16u_C3C1R(nullptr, 30, d.data(), 10, {5, 2}, 5), StatusNullPointer);
  EXPECT_EQ(ovkiGradientColorToGray_16u_C3C1R(s.data(), 30, d.data(), 10, {0, 2}, 0), StatusBadSize);
  EXPECT_EQ(ovkiGradientColorToGray_16u_C3C1R(s.data(), 29, d.data(), 10, {5, 2}, 0), StatusBadStep);
  EXPECT_EQ(ovkiGradientColorToGray_16u_C3C1R(s.data(), 31, d.data(), 10, {5, 1}, 0), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiGradientColorToGray_16u_C3C1R(s.data(), 30, d.data(), 10, {5, 1}, 3), StatusBadArgument);
  EXPECT_EQ(ovkiGradientColorToGray_16u_C3C1R(s.data(), 30, d.data(), 10, {5, 1}, -1), StatusBadArgument);
  EXPECT_TRUE(d.unchanged());
  std::vector<uint8_t> s8(16), d8(8);
  EXPECT_EQ(ovkiGradientColorToGray_8u_C3C1R(s8.data(), 7, d8.data(), 3, {2, 2}, 0), StatusOk) << "odd 8u steps";
}

}  // namespace
