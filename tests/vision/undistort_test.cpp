// Radial undistortion and camera maps: every type and channel count against
// a double-precision model (integers within 1, floats within 1e-4 of the
// value range) on smooth images with barrel and pincushion lenses, pixels
// whose position leaves the image untouched; with and without a work buffer
// (identical bits); zero coefficients copying all but the last row and
// column; width or height 1 writing nothing; the caller's rounding mode
// restored. Maps against cv::initUndistortRectifyMap within 1e-3 pixel,
// identity for zero coefficients, buffer or not identical; errors in order.
#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ovkcv.h"

namespace {

// Tests lens correction in two forms, resampling an image directly and producing coordinate maps.
// checkRadial recomputes each source position in double precision, decides from it whether the
// pixel must be written or left alone, and compares written ones with a bilinear model. The map
// test takes its reference from OpenCV instead. Both make the same call with and without a work
// buffer and demand equal results, and both include zero coefficients, where the answer is known
// exactly. The error tests combine several faults in one call to fix which is reported first.
struct Cam {
  float fx, fy, cx, cy, k1, k2;
};

template <class T>
using RadialFn = StatusCode (*)(const T*, int, T*, int, ImageSize, float, float, float, float, float, float, uint8_t*);

// A smooth pattern keeps small position errors small in the result. v stays within 0.05 to 0.95,
// so 8u pixels run from 13 to 242, and the phase shift by ch makes swapped channels visible.
template <class T>
T sourceValue(int x, int y, int ch) {
  const double v = 0.5 + 0.45 * std::sin(0.05 * x + 0.3 * ch) * std::cos(0.07 * y);
  if constexpr (std::is_same_v<T, float>) return float(100.0 * v);
  return T(std::lround(v * (std::is_same_v<T, uint8_t> ? 255.0 : 65535.0)));
}

template <class T, int C>
void checkRadial(RadialFn<T> fn) {
  // Source rows carry three spare elements and destination rows two, so mixing up the steps or
  // assuming packed rows shows up. For three 8u channels the steps are 186 and 185 bytes.
  const int w = 61, h = 43, sstep = int(sizeof(T)) * (C * w + 3), dstep = int(sizeof(T)) * C * w + 2 * int(sizeof(T));
  const Cam cams[] = {{50, 45, 30.3f, 20.7f, -0.2f, 0.05f}, {-60, 55, 29, 22, 0.15f, 0.02f}, {40, 40, 30, 21, 0, 0}};
  std::vector<uint8_t> src(size_t(sstep) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < C; ++c) {
        const T v = sourceValue<T>(x, y, c);
        std::memcpy(&src[size_t(y) * sstep + (x * C + c) * sizeof(T)], &v, sizeof(T));
      }
  // The integer patterns do not go down to 7, so there an untouched pixel cannot pass for a
  // written one.
  const T fill = T(7);
  int bsize = 0;
  ASSERT_EQ(ovkiUndistortGetSize({w, h}, &bsize), StatusOk);
  // Three extra bytes let the buffer start at an odd offset and still hold the full queried size,
  // so the call cannot count on an aligned pointer.
  std::vector<uint8_t> buffer(size_t(bsize) + 3);
  for (const Cam& cam : cams) {
    std::vector<T> a(size_t(dstep) / sizeof(T) * h, fill), b = a;
    const auto* s = reinterpret_cast<const T*>(src.data());
    ASSERT_EQ(fn(s, sstep, a.data(), dstep, {w, h}, cam.fx, cam.fy, cam.cx, cam.cy, cam.k1, cam.k2, nullptr), StatusOk);
    ASSERT_EQ(fn(s, sstep, b.data(), dstep, {w, h}, cam.fx, cam.fy, cam.cx, cam.cy, cam.k1, cam.k2, buffer.data() + 3),
              StatusOk);
    // The comparison spans the spare elements at the row ends as well as the pixels.
    ASSERT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(T)));
    const int rowElems = dstep / int(sizeof(T));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double dx = x - double(cam.cx), dy = y - double(cam.cy);
        // The focal lengths enter squared, so the negative fx of the second camera gives an
        // ordinary radius.
        const double r2 = dx * dx / (double(cam.fx) * cam.fx) + dy * dy / (double(cam.fy) * cam.fy);
        const double f = cam.k1 * r2 + cam.k2 * r2 * r2;
        // With the first camera, pixel (0, 0) has r2 of about 0.579 and f of about -0.099, so it
        // samples near (3.0, 2.05).
        const double xs = x + dx * f, ys = y + dy * f;
        const double m = 1e-3;
        // Bilinear reading needs a right and a lower neighbour, so valid positions end before w -
        // 1 and h - 1. Within 1e-3 of a limit single and double precision may disagree on the
        // side, so such pixels are neither inside nor outside here and go unchecked.
        const bool inside = xs >= m && xs < w - 1 - m && ys >= m && ys < h - 1 - m;
        const bool outside = xs < -m || xs >= w - 1 + m || ys < -m || ys >= h - 1 + m;
        for (int c = 0; c < C; ++c) {
          const T got = a[size_t(y) * rowElems + x * C + c];
          if (outside) {
            ASSERT_EQ(got, fill) << x << "," << y;
            continue;
          }
          if (!inside) continue;
          const int ix = int(xs), iy = int(ys);
          const double tx = xs - ix, ty = ys - iy;
          auto at = [&](int xx, int yy) {
            T v;
            // The source is held as bytes with a byte step, so elements are copied out rather than
            // read through a cast pointer.
            std::memcpy(&v, &src[size_t(yy) * sstep + (xx * C + c) * sizeof(T)], sizeof(T));
            return double(v);
          };
          const double v = (1 - tx) * (1 - ty) * at(ix, iy) + tx * (1 - ty) * at(ix + 1, iy) +
                           (1 - tx) * ty * at(ix, iy + 1) + tx * ty * at(ix + 1, iy + 1);
          if constexpr (std::is_same_v<T, float>)
            ASSERT_NEAR(got, v, 1e-4 * 100) << x << "," << y;
          else
            ASSERT_NEAR(double(got), std::floor(v + 0.5), 1.0) << x << "," << y;
        }
      }
    // With zero coefficients positions are whole numbers, and those on the border fall into the
    // band skipped above. This pass covers them exactly: all pixels are copied except the last row
    // and column, which lack a neighbour.
    if (cam.k1 == 0 && cam.k2 == 0)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          for (int c = 0; c < C; ++c) {
            const T got = a[size_t(y) * rowElems + x * C + c];
            if (x == w - 1 || y == h - 1)
              EXPECT_EQ(got, fill);
            else
              EXPECT_EQ(got, sourceValue<T>(x, y, c));
          }
  }
  // A single row or column has no inside position.
  std::vector<T> d(size_t(dstep) * h, fill);
  const auto* s = reinterpret_cast<const T*>(src.data());
  // With width 1 a position would have to be at least 0 and below 0, so no pixel qualifies. The
  // same holds for height 1.
  ASSERT_EQ(fn(s, sstep, d.data(), dstep, {1, h}, 10, 10, 0, 0, 0, 0, nullptr), StatusOk);
  ASSERT_EQ(fn(s, sstep, d.data(), dstep, {w, 1}, 10, 10, 0, 0, 0, 0, nullptr), StatusOk);
  for (T v : d) ASSERT_EQ(v, fill);
}

TEST(UndistortRadial, MatchesDoubleModel) {
  checkRadial<uint8_t, 1>(ovkiUndistortRadial_8u_C1R);
  checkRadial<uint8_t, 3>(ovkiUndistortRadial_8u_C3R);
  checkRadial<uint16_t, 1>(ovkiUndistortRadial_16u_C1R);
  checkRadial<uint16_t, 3>(ovkiUndistortRadial_16u_C3R);
  checkRadial<float, 1>(ovkiUndistortRadial_32f_C1R);
  checkRadial<float, 3>(ovkiUndistortRadial_32f_C3R);
}

TEST(UndistortRadial, RestoresRoundingMode) {
  std::vector<uint8_t> s(16 * 16, 3), d(16 * 16);
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  EXPECT_EQ(ovkiUndistortRadial_8u_C1R(s.data(), 16, d.data(), 16, {16, 16}, 10, 10, 8, 8, 0.1f, 0, nullptr), StatusOk);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  // The rounding mode belongs to the thread, so it is put back for the tests that follow.
  std::fesetround(FE_TONEAREST);
}

TEST(UndistortRadial, SizeAndErrors) {
  int size = 0;
  ASSERT_EQ(ovkiUndistortGetSize({5, 1}, &size), StatusOk);
  EXPECT_EQ(size, 24 * 8 + 32);
  EXPECT_EQ(ovkiUndistortGetSize({5, 1}, nullptr), StatusNullPointer);
  // The 9 marks the variable, to show that a failing query leaves it as it was.
  size = 9;
  EXPECT_EQ(ovkiUndistortGetSize({5, 0}, &size), StatusBadSize);
  EXPECT_EQ(size, 9);
  const int w = 4, h = 3;
  std::vector<uint16_t> s(3 * w * h, 1), d(3 * w * h, 5);
  const auto d0 = d;
  auto f = ovkiUndistortRadial_16u_C3R;
  // Most of these calls also pass a zero focal length, which alone gives StatusBadArgument, so the
  // expected code shows that the earlier check wins. The order is null pointer, size, step too
  // short, step not a whole number of elements, focal length.
  EXPECT_EQ(f(nullptr, 6 * w, d.data(), 6 * w, {w, h}, 0, 1, 0, 0, 0, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(f(s.data(), 6 * w, nullptr, 6 * w, {w, h}, 1, 1, 0, 0, 0, 0, nullptr), StatusNullPointer);
  // Three faults at once: the zero width is reported before the step of 1 and the zero focal
  // length.
  EXPECT_EQ(f(s.data(), 1, d.data(), 6 * w, {0, h}, 0, 1, 0, 0, 0, 0, nullptr), StatusBadSize);
  // Three 16-bit channels take 6 bytes per pixel, so 6 * w is the shortest valid step.
  EXPECT_EQ(f(s.data(), 6 * w - 2, d.data(), 6 * w, {w, h}, 0, 1, 0, 0, 0, 0, nullptr), StatusBadStep);
  EXPECT_EQ(f(s.data(), 6 * w, d.data(), 6 * w - 2, {w, h}, 0, 1, 0, 0, 0, 0, nullptr), StatusBadStep);
  EXPECT_EQ(f(s.data(), 6 * w + 1, d.data(), 6 * w, {w, h}, 0, 1, 0, 0, 0, 0, nullptr), StatusStepNotElementMultiple);
  EXPECT_EQ(f(s.data(), 6 * w, d.data(), 6 * w, {w, h}, 0, 1, 0, 0, 0, 0, nullptr), StatusBadArgument);
  EXPECT_EQ(f(s.data(), 6 * w, d.data(), 6 * w, {w, h}, 1, 0, 0, 0, 0, 0, nullptr), StatusBadArgument);
  EXPECT_EQ(d, d0);
  std::vector<float> fs(w * h, 1), fd(w * h, 5);
  // With h - 1 = 2 rows, a step of 18 would end at byte 18 + 16 = 34 of 48. Three rows would reach
  // 52, beyond the vector.
  EXPECT_EQ(ovkiUndistortRadial_32f_C1R(fs.data(), 4 * w + 2, fd.data(), 4 * w, {w, h - 1}, 1, 1, 0, 0, 0, 0, nullptr),
            StatusStepNotElementMultiple);
  std::vector<uint8_t> bs(w * h, 1), bd(w * h, 5);
  EXPECT_EQ(ovkiUndistortRadial_8u_C1R(bs.data(), w, bd.data(), w - 1, {w, h}, 1, 1, 0, 0, 0, 0, nullptr),
            StatusBadStep);
  EXPECT_EQ(ovkiUndistortRadial_8u_C1R(bs.data(), w, bd.data(), w, {w, h}, 1, 0, 0, 0, 0, 0, nullptr),
            StatusBadArgument);
  for (uint8_t v : bd) EXPECT_EQ(v, 5);
}

// The last four members are in the order in which OpenCV expects its distortion coefficients.
struct MapCase {
  float fx, fy, cx, cy, k1, k2, p1, p2;
};

TEST(CameraUndistortMap, MatchesOpenCv) {
  const int w = 640, h = 480;
  const MapCase cases[] = {{500, 480, 320.5f, 240.25f, -0.25f, 0.08f, 0.001f, -0.0015f},
                           {450, 455, 310, 250, 0.1f, -0.02f, 0, 0},
                           {-500, 500, 320, 240, -0.2f, 0.05f, 0.002f, 0},
                           {500, 500, 320, 240, 0, 0, 0, 0}};
  int bsize = 0;
  ASSERT_EQ(ovkiUndistortGetSize({w, h}, &bsize), StatusOk);
  std::vector<uint8_t> buf(size_t(bsize) + 1);
  for (const MapCase& mc : cases) {
    SCOPED_TRACE(testing::Message() << "k1 " << mc.k1 << " p1 " << mc.p1 << " fx " << mc.fx);
    // The x map has two spare floats per row and the y map none, so swapped steps would misplace
    // rows.
    const int xs = 4 * w + 8, ys = 4 * w;
    std::vector<float> xm(size_t(xs / 4) * h, -1), ym(size_t(ys / 4) * h, -1), xb = xm, yb = ym;
    ASSERT_EQ(ovkiCreateMapCameraUndistort_32f_C1R(xm.data(), xs, ym.data(), ys, {w, h}, mc.fx, mc.fy, mc.cx, mc.cy,
                                                   mc.k1, mc.k2, mc.p1, mc.p2, nullptr),
              StatusOk);
    // An offset of one byte again hands over a misaligned buffer.
    ASSERT_EQ(ovkiCreateMapCameraUndistort_32f_C1R(xb.data(), xs, yb.data(), ys, {w, h}, mc.fx, mc.fy, mc.cx, mc.cy,
                                                   mc.k1, mc.k2, mc.p1, mc.p2, buf.data() + 1),
              StatusOk);
    ASSERT_EQ(xm, xb);
    ASSERT_EQ(ym, yb);
    cv::Mat K = (cv::Mat_<double>(3, 3) << mc.fx, 0, mc.cx, 0, mc.fy, mc.cy, 0, 0, 1);
    cv::Mat D = (cv::Mat_<double>(1, 4) << mc.k1, mc.k2, mc.p1, mc.p2);
    cv::Mat m1, m2;
    // The empty matrix stands for no rotation, and passing K again as the new camera keeps the
    // output in the same pixel coordinates, which is the map the function under test builds.
    cv::initUndistortRectifyMap(K, D, cv::Mat(), K, cv::Size(w, h), CV_32FC1, m1, m2);
    double worst = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        worst = std::max(worst, std::fabs(double(xm[size_t(y) * (xs / 4) + x]) - m1.at<float>(y, x)));
        worst = std::max(worst, std::fabs(double(ym[size_t(y) * (ys / 4) + x]) - m2.at<float>(y, x)));
        // This holds for the last case alone. Without distortion each map entry must be its own
        // coordinate exactly, not merely within the tolerance.
        if (mc.k1 == 0 && mc.p1 == 0) {
          ASSERT_EQ(xm[size_t(y) * (xs / 4) + x], float(x));
          ASSERT_EQ(ym[size_t(y) * (ys / 4) + x], float(y));
        }
      }
    EXPECT_LT(worst, 1e-3);
    // Column w is the first spare float and must still hold the initial -1.
    for (int y = 0; y < h; ++y) ASSERT_EQ(xm[size_t(y) * (xs / 4) + w], -1.0f);
  }
}

TEST(CameraUndistortMap, ErrorsInOrder) {
  const int w = 4, h = 2;
  std::vector<float> xm(w * h, 3), ym(w * h, 3);
  auto f = ovkiCreateMapCameraUndistort_32f_C1R;
  EXPECT_EQ(f(nullptr, 4 * w, ym.data(), 4 * w, {w, h}, 0, 1, 0, 0, 0, 0, 0, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(f(xm.data(), 4 * w, nullptr, 4 * w, {w, h}, 1, 1, 0, 0, 0, 0, 0, 0, nullptr), StatusNullPointer);
  // The zero height comes with a step of 1 and a zero focal length, and the size is reported
  // first.
  EXPECT_EQ(f(xm.data(), 1, ym.data(), 4 * w, {w, 0}, 0, 1, 0, 0, 0, 0, 0, 0, nullptr), StatusBadSize);
  EXPECT_EQ(f(xm.data(), 4 * w, ym.data(), 4 * w - 4, {w, h}, 0, 1, 0, 0, 0, 0, 0, 0, nullptr), StatusBadStep);
  // 18 bytes are enough for four floats but no multiple of 4. The zero focal length in the same
  // call must not be reported instead.
  EXPECT_EQ(f(xm.data(), 4 * w + 2, ym.data(), 4 * w, {w, h - 1}, 0, 1, 0, 0, 0, 0, 0, 0, nullptr),
            StatusStepNotElementMultiple);
  EXPECT_EQ(f(xm.data(), 4 * w, ym.data(), 4 * w, {w, h}, 1, 0, 0, 0, 0, 0, 0.1f, 0, nullptr), StatusBadArgument);
  // Failed calls must leave both maps alone, including the one whose own arguments were valid.
  for (float v : xm) EXPECT_EQ(v, 3);
  for (float v : ym) EXPECT_EQ(v, 3);
}

}  // namespace
