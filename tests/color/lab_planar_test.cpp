// Planar RGB and Lab: 32f equal to the interleaved form and near OpenCV's
// linear-RGB Lab both ways, 64f
// against a long-double model of the same constants, worked values, whole
// planes against rows, 32- and 64-bit forms, and the argument order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcc.h"

namespace {

// Three separately allocated planes plus the pointer arrays that the P3 calls take. The arrays
// live inside the object, so what in() and out() return is valid while the object lives and its
// vectors are not reallocated.
template <class T>
struct Planes {
  std::vector<T> v[3];
  explicit Planes(size_t n) {
    for (auto& p : v) p.assign(n, T(0));
  }
  const T* c[3];
  T* m[3];
  const T* const* in() {
    // Pointers are refreshed on each call because tests assign new contents to v, which may move
    // the storage.
    for (int i = 0; i < 3; ++i) c[i] = v[i].data();
    return c;
  }
  T* const* out() {
    for (int i = 0; i < 3; ++i) m[i] = v[i].data();
    return m;
  }
};

TEST(LabPlanar, WorkedValues) {
  Planes<float> s(2), d(2);
  for (int c = 0; c < 3; ++c) s.v[c] = {1.0f, 2.0f};
  // Steps are in bytes, one per plane: two floats make 8.
  const int st[3] = {8, 8, 8};
  ASSERT_EQ(ovkiRGBToLab_32f_P3R(s.in(), st, d.out(), st, {2, 1}), StatusOk);
  // Equal R, G and B give a neutral color, so a and b are near 0. Input 2.0 yields the same L =
  // 100 as 1.0, because the float form limits its input to one.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(d.v[0][i], 100.0f, 1e-4);
    EXPECT_NEAR(d.v[1][i], 0.0f, 1e-3);
    EXPECT_NEAR(d.v[2][i], 0.0f, 1e-3);
  }
  Planes<double> s6(3), d6(3);
  for (int c = 0; c < 3; ++c) s6.v[c] = {1.0, 2.0, 0.0};
  const int st6[3] = {24, 24, 24};
  ASSERT_EQ(ovkiRGBToLab_64f_P3R(s6.in(), st6, d6.out(), st6, {3, 1}), StatusOk);
  EXPECT_NEAR(d6.v[0][0], 100.0, 1e-4);
  EXPECT_NEAR(d6.v[1][0], 0.0, 1e-4);
  // The double form does not limit its input: 116 * cbrt(2) - 16 = 130.15.
  EXPECT_NEAR(d6.v[0][1], 130.15, 0.01);
  EXPECT_EQ(d6.v[0][2], 0.0);
  EXPECT_EQ(d6.v[1][2], 0.0);
  Planes<double> z(1), back(1);
  const int s1[3] = {8, 8, 8};
  ASSERT_EQ(ovkiLabToRGB_64f_P3R(z.in(), s1, back.out(), s1, {1, 1}), StatusOk);
  // Lab zero does not return to black, since the inverse cubes without a linear segment: (16 /
  // 116)^3 = 0.0026241 in all three channels.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(back.v[c][0], 0.0026241, 1e-6);
}

TEST(LabPlanar, FloatAgreesWithOpenCv) {
  const int w = 256, h = 64, n = w * h;
  cv::Mat rgb(h, w, CV_32FC3), lab, back;
  cv::randu(rgb, 0.0f, 1.0f);
  // Luminance here grows by about 0.00168 per pixel and passes the 0.008856 threshold between x =
  // 5 and x = 6, so both branches of the forward formula are used.
  for (int x = 0; x < 8; ++x) rgb.at<cv::Vec3f>(0, x) = cv::Vec3f(0.001f * x, 0.002f * x, 0.0005f * x);  // dark
  cv::cvtColor(rgb, lab, cv::COLOR_LRGB2Lab);
  Planes<float> s(n), d(n), r(n);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) s.v[c][i] = reinterpret_cast<float*>(rgb.data)[3 * i + c];
  const int st[3] = {4 * w, 4 * w, 4 * w};
  ASSERT_EQ(ovkiRGBToLab_32f_P3R(s.in(), st, d.out(), st, {w, h}), StatusOk);
  // The forward equals the interleaved conversion bit for bit; against
  // OpenCV it carries the seeded cube-root series (1.5e-3 relative near
  // the threshold, as the interleaved form).
  cv::Mat own(h, w, CV_32FC3);
  ASSERT_EQ(ovkiRGBToLab_32f_C3R(reinterpret_cast<float*>(rgb.data), 12 * w, reinterpret_cast<float*>(own.data), 12 * w,
                                 {w, h}),
            StatusOk);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) {
      // Checked before the dark pixels are skipped, so they too must match the interleaved form
      // exactly.
      ASSERT_EQ(d.v[c][i], reinterpret_cast<float*>(own.data)[3 * i + c]) << i;
      const float e = reinterpret_cast<float*>(lab.data)[3 * i + c];
      if (i < 8) continue;  // next to the threshold: the series differs more
      // The tolerance is relative for large values and absolute below one: a value of 50 may
      // differ by 0.075, a value of 0.2 by 0.0015.
      ASSERT_NEAR(d.v[c][i], e, 1.5e-3 * std::max(1.0f, std::fabs(e))) << i;
    }
  cv::cvtColor(lab, back, cv::COLOR_Lab2LRGB);
  Planes<float> li(n);
  // Both inverses start from OpenCV's Lab, so the looser forward tolerance does not enter this
  // comparison.
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) li.v[c][i] = reinterpret_cast<float*>(lab.data)[3 * i + c];
  ASSERT_EQ(ovkiLabToRGB_32f_P3R(li.in(), st, r.out(), st, {w, h}), StatusOk);
  // Pixels with an fX, fY or fZ at or below the threshold's (0.2069) are
  // left out: OpenCV's inverse has a linear segment there, this one none.
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) {
      const float* p = reinterpret_cast<float*>(lab.data) + 3 * i;
      const float fy = (p[0] + 16.0f) / 116.0f, fx = fy + p[1] / 500.0f, fz = fy - p[2] / 200.0f;
      // One small component excludes the whole pixel, because the inverse matrix mixes all three
      // into each channel. L = 8 with a = b = 0 gives 24 / 116 = 0.2069 and is skipped.
      if (std::min(fx, std::min(fy, fz)) <= 0.2075f) continue;
      const float e = reinterpret_cast<float*>(back.data)[3 * i + c];
      ASSERT_NEAR(r.v[c][i], e, 1e-5) << i;
    }
}

long double cbrtRef(long double t) { return std::cbrt(t); }
long double fRef(long double t) {
  // The constants are rounded to float and then widened. Writing them as long double literals
  // would shift the results by more than the 1e-10 tolerance below. A value exactly at the
  // threshold takes the linear branch.
  return t > (long double)0.008856f ? cbrtRef(t) : (long double)7.787f * t + (long double)0.13793103f;
}

TEST(LabPlanar, DoubleMatchesLongDouble) {
  const int w = 97, h = 5, n = w * h;
  Planes<double> s(n), d(n), r(n);
  // Multiples of 0.618034 modulo 1.25 scatter the samples and include values above one, which the
  // double form must carry through unchanged.
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) s.v[c][i] = std::fmod(0.618034 * (i * 3 + c + 1), 1.25) + (i % 17 == 0 ? 1e-4 * c : 0.0);
  const int st[3] = {8 * w, 8 * w, 8 * w};
  ASSERT_EQ(ovkiRGBToLab_64f_P3R(s.in(), st, d.out(), st, {w, h}), StatusOk);
  // The inverse reads the Lab planes just computed, and the model below starts from those same
  // values, so forward error does not count against it.
  ASSERT_EQ(ovkiLabToRGB_64f_P3R(d.in(), st, r.out(), st, {w, h}), StatusOk);
  auto k = [](float v) { return (long double)v; };
  for (int i = 0; i < n; ++i) {
    const long double R = s.v[0][i], G = s.v[1][i], B = s.v[2][i];
    // The factors on X and Z are, to rounding, the reciprocals of the 0.950456f and 1.0887539f
    // that the inverse multiplies by.
    const long double X = (k(0.412453f) * R + k(0.357580f) * G + k(0.180423f) * B) * 1.0521265327391165L;
    const long double Y = k(0.212671f) * R + k(0.715160f) * G + k(0.072169f) * B;
    const long double Z = (k(0.019334f) * R + k(0.119193f) * G + k(0.950227f) * B) * 0.9184811767477967L;
    const long double fx = fRef(X), fy = fRef(Y), fz = fRef(Z);
    // The branch follows Y itself: 0.001 gives L = 0.9033 by the linear rule.
    const long double L = Y > k(0.008856f) ? 116 * fy - 16 : Y * k(903.3f);
    EXPECT_NEAR(double(d.v[0][i]), double(L), 1e-12 * 100) << i;
    EXPECT_NEAR(double(d.v[1][i]), double((fx - fy) * 500), 1e-12 * 100) << i;
    EXPECT_NEAR(double(d.v[2][i]), double((fy - fz) * 200), 1e-12 * 100) << i;
    // The inverse: the cubes through the inverse matrix.
    const long double gy = (d.v[0][i] + 16.0L) * k(0.00862069f), gx = d.v[1][i] * k(0.002f) + gy,
                      gz = d.v[2][i] * k(-0.005f) + gy;
    const long double x = gx * gx * gx * k(0.950456f), y = gy * gy * gy, z = gz * gz * gz * k(1.0887539f);
    EXPECT_NEAR(double(r.v[0][i]), double(k(3.240479f) * x + k(-1.537150f) * y + k(-0.498535f) * z), 1e-12);
    EXPECT_NEAR(double(r.v[1][i]), double(k(-0.969256f) * x + k(1.875991f) * y + k(0.041556f) * z), 1e-12);
    EXPECT_NEAR(double(r.v[2][i]), double(k(0.055648f) * x + k(-0.204043f) * y + k(1.057311f) * z), 1e-12);
  }
}

// Whole planes (every step one row) equal the same data with padded rows;
// the 64-bit forms equal the 32-bit ones.
TEST(LabPlanar, WholePlanesAndLongForms) {
  const int w = 13, h = 4, n = w * h, pw = w + 3;
  Planes<float> lab(n), a(n), padded(size_t(pw) * h), b(size_t(pw) * h);
  for (int i = 0; i < n; ++i) {
    lab.v[0][i] = float(i % 100);
    lab.v[1][i] = float(i % 37) - 18.0f;
    lab.v[2][i] = float(i % 23) * 2.0f - 20.0f;
    // Maps a packed index to a padded one: i = 14 is row 1, column 1, which lands at 1 * 16 + 1 =
    // 17.
    for (int c = 0; c < 3; ++c) padded.v[c][(i / w) * pw + i % w] = lab.v[c][i];
  }
  const int st[3] = {4 * w, 4 * w, 4 * w};
  ASSERT_EQ(ovkiLabToRGB_32f_P3R(lab.in(), st, a.out(), st, {w, h}), StatusOk);
  const int64_t pl[3] = {4 * pw, 4 * pw, 4 * pw};
  // This one call changes both the row padding and the integer width of steps and size, so
  // equality with the packed 32-bit result covers both.
  ASSERT_EQ(ovkiLabToRGB_32f_P3R_L(padded.in(), pl, b.out(), pl, ImageSizeL{w, h}), StatusOk);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) ASSERT_EQ(a.v[c][i], b.v[c][(i / w) * pw + i % w]);
}

TEST(LabPlanar, ArgumentOrderWritesNothing) {
  float x[3] = {0.5f, 0.5f, 0.5f}, y[3] = {7, 7, 7};
  const float* s[3] = {x, x + 1, x + 2};
  float* d[3] = {y, y + 1, nullptr};
  float* dd[3] = {y, y + 1, y + 2};
  const int st[3] = {4, 4, 4};
  const int64_t sl[3] = {4, 4, 4};
  EXPECT_EQ(ovkiRGBToLab_32f_P3R(nullptr, nullptr, dd, st, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiRGBToLab_32f_P3R(s, st, dd, nullptr, {1, 1}), StatusNullPointer);
  // The size is empty too, but the null third plane is reported first.
  EXPECT_EQ(ovkiRGBToLab_32f_P3R(s, st, d, st, {0, 0}), StatusNullPointer);
  EXPECT_EQ(ovkiLabToRGB_32f_P3R(s, st, dd, st, {-1, 1}), StatusBadSize);
  EXPECT_EQ(ovkiLabToRGB_32f_P3R_L(s, nullptr, dd, sl, ImageSizeL{1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiRGBToLab_32f_P3R_L(s, sl, dd, sl, ImageSizeL{1, 0}), StatusBadSize);
  double u[3] = {}, v[3] = {7, 7, 7};
  const double* s6[3] = {u, u, nullptr};
  double* d6[3] = {v, v + 1, v + 2};
  EXPECT_EQ(ovkiRGBToLab_64f_P3R(s6, st, d6, st, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiLabToRGB_64f_P3R_L(s6, sl, d6, sl, ImageSizeL{1, 1}), StatusNullPointer);
  // All destination pointers in these calls lead into y or v, so intact sevens show that no
  // rejected call stored anything.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(y[i], 7.0f);
    EXPECT_EQ(v[i], 7.0);
  }
}

}  // namespace
