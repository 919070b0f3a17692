// Backward bilinear warps and the bilinear buffer-size queries: nearest
// exact against a model of the incremental coordinates; linear and cubic
// against OpenCV's remap on the same coordinates; the affine path; small
// sources; the switch to the clip kernels; statuses in order with nothing
// written; every warp at exactly the queried size before a guard page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <xmmintrin.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/warp_images.h"
#include "ovki.h"

namespace {

using ovktest::Img;
using ovktest::randomImage;

template <class T>
using Back = StatusCode (*)(const T*, ImageSize, int, ImageRect, T*, int, ImageRect, const double[2][4], int, uint8_t*);

template <class T>
Back<T> backFn(int c);
template <>
Back<std::uint8_t> backFn(int c) {
  return c == 1 ? ovkiWarpBilinearBack_8u_C1R : c == 3 ? ovkiWarpBilinearBack_8u_C3R : ovkiWarpBilinearBack_8u_C4R;
}
template <>
Back<std::uint16_t> backFn(int c) {
  return c == 1 ? ovkiWarpBilinearBack_16u_C1R : c == 3 ? ovkiWarpBilinearBack_16u_C3R : ovkiWarpBilinearBack_16u_C4R;
}
template <>
Back<float> backFn(int c) {
  return c == 1 ? ovkiWarpBilinearBack_32f_C1R : c == 3 ? ovkiWarpBilinearBack_32f_C3R : ovkiWarpBilinearBack_32f_C4R;
}

// One backward warp with a guarded buffer of exactly the queried size.
template <class T>
StatusCode warp(int c, const Img<T>& src, ImageRect srcRoi, Img<T>& dst, ImageRect dstRoi, const double k[2][4],
                int interp) {
  int size = -1;
  const ImageSize sz{src.w, src.h};
  const StatusCode q = ovkiWarpBilinearGetBufferSize(sz, srcRoi, dstRoi, WarpBackward, k, interp, &size);
  if (q != StatusOk) return q;
  ovktest::GuardedBytes buf(static_cast<std::size_t>(size));
  return backFn<T>(c)(src.px.data(), sz, src.step(), srcRoi, dst.px.data(), dst.step(), dstRoi, k, interp, buf.data());
}

// Source coordinates of destination row y as the kernels form them: the
// column step and row constant fused at the first row and carried by
// addition, each row fused at its first column, then one addition per
// pixel; single precision for the sampled rows.
void coords(const double k[2][4], ImageRect d, int i, std::vector<double>& xs, std::vector<double>& ys) {
  const double y0 = d.y;
  double ax = std::fma(k[0][0], y0, k[0][1]), ay = std::fma(k[1][0], y0, k[1][1]);
  double bx = std::fma(k[0][2], y0, k[0][3]), by = std::fma(k[1][2], y0, k[1][3]);
  for (int r = 0; r < i; ++r) ax += k[0][0], ay += k[1][0], bx += k[0][2], by += k[1][2];
  double X = std::fma(ax, d.x, bx), Y = std::fma(ay, d.x, by);
  xs.resize(d.width), ys.resize(d.width);
  for (int j = 0; j < d.width; ++j) xs[j] = X, ys[j] = Y, X += ax, Y += ay;
}

const double kMap[2][4] = {{0.0013, 0.81, 0.06, 1.7}, {-0.0011, 0.04, 0.77, 2.3}};

// Nearest: the plain kernels round the double coordinates, the clip
// kernels the single-precision ones after the rectangle test.
template <class T>
void nearestModel(int c, ImageRect srcRoi, bool clip) {
  SCOPED_TRACE(testing::Message() << "c" << c << " clip " << clip);
  const Img<T> src = randomImage<T>(41, 33, c, 3u);
  Img<T> got = randomImage<T>(40, 36, c, 4u), want = got;
  const ImageRect d{2, 3, 35, 30};
  ASSERT_EQ(warp<T>(c, src, srcRoi, got, d, kMap, InterpNearest), StatusOk);
  std::vector<double> xs, ys;
  const int x1 = std::min(srcRoi.x + srcRoi.width, src.w) - 1, y1 = std::min(srcRoi.y + srcRoi.height, src.h) - 1;
  for (int i = 0; i < d.height; ++i) {
    coords(kMap, d, i, xs, ys);
    for (int j = 0; j < d.width; ++j) {
      int ix, iy;
      if (clip) {
        const float fx = static_cast<float>(xs[j]), fy = static_cast<float>(ys[j]);
        if (fx < srcRoi.x || fy < srcRoi.y || fx > x1 || fy > y1) continue;
        ix = static_cast<int>(std::nearbyint(fx)), iy = static_cast<int>(std::nearbyint(fy));
      } else {
        ix = static_cast<int>(std::nearbyint(xs[j])), iy = static_cast<int>(std::nearbyint(ys[j]));
      }
      for (int k = 0; k < c; ++k) want.at(d.x + j, d.y + i, k) = src.at(ix, iy, k);
    }
  }
  ASSERT_EQ(std::memcmp(got.px.data(), want.px.data(), got.px.size() * sizeof(T)), 0);
}

TEST(WarpBilinearBack, NearestMatchesTheModel) {
  const ImageRect whole{0, 0, 41, 33}, part{5, 6, 20, 18};
  for (int c : {1, 3, 4}) {
    nearestModel<std::uint8_t>(c, whole, false);
    nearestModel<std::uint8_t>(c, part, true);
    nearestModel<std::uint16_t>(c, whole, false);
    nearestModel<std::uint16_t>(c, part, true);
    nearestModel<float>(c, whole, false);
    nearestModel<float>(c, part, true);
  }
}

// Linear and cubic against cv::remap on the single-precision coordinates
// (points inside the source region); cubic only where the 4 x 4 window
// lies inside the image, since ours is held inside it at the edges.
// OpenCV quantizes the fractions to 1/32 for every type, so the linear
// bounds are that step times the image's slope (up to 20 per pixel, 0.31
// for 32f, 80 for 16u); its cubic is the A = -0.75 kernel, ours the
// four-point Lagrange cubic.
template <class T>
double againstRemap(int c, int interp, ImageRect srcRoi) {
  const Img<T> src = randomImage<T>(41, 33, c, 7u, true);
  Img<T> got = randomImage<T>(40, 36, c, 8u);
  const ImageRect d{2, 3, 35, 30};
  EXPECT_EQ(warp<T>(c, src, srcRoi, got, d, kMap, interp), StatusOk);
  const int depth = std::is_same_v<T, float> ? CV_32F : std::is_same_v<T, std::uint16_t> ? CV_16U : CV_8U;
  cv::Mat s(src.h, src.w, CV_MAKETYPE(depth, c), const_cast<T*>(src.px.data()), src.step());
  cv::Mat mx(d.height, d.width, CV_32F), my(d.height, d.width, CV_32F);
  std::vector<double> xs, ys;
  for (int i = 0; i < d.height; ++i) {
    coords(kMap, d, i, xs, ys);
    for (int j = 0; j < d.width; ++j) mx.at<float>(i, j) = static_cast<float>(xs[j]), my.at<float>(i, j) = static_cast<float>(ys[j]);
  }
  cv::Mat r;
  cv::remap(s, r, mx, my, interp == InterpLinear ? cv::INTER_LINEAR : cv::INTER_CUBIC, cv::BORDER_REPLICATE);
  const int x1 = std::min(srcRoi.x + srcRoi.width, src.w) - 1, y1 = std::min(srcRoi.y + srcRoi.height, src.h) - 1;
  double worst = 0;
  for (int i = 0; i < d.height; ++i)
    for (int j = 0; j < d.width; ++j) {
      const float x = mx.at<float>(i, j), y = my.at<float>(i, j);
      if (x < srcRoi.x || y < srcRoi.y || x > x1 || y > y1) continue;
      if (interp != InterpLinear && (x < 1 || y < 1 || x >= src.w - 2 || y >= src.h - 2)) continue;
      for (int k = 0; k < c; ++k) {
        const double a = got.at(d.x + j, d.y + i, k), b = r.ptr<T>(i)[j * c + k];
        worst = std::max(worst, std::fabs(a - b));
      }
    }
  return worst;
}

TEST(WarpBilinearBack, LinearAndCubicAgreeWithOpenCvRemap) {
  const ImageRect whole{0, 0, 41, 33}, part{5, 6, 20, 18};
  for (const ImageRect& roi : {whole, part})
    for (int c : {1, 3, 4}) {
      EXPECT_LE(againstRemap<std::uint8_t>(c, InterpLinear, roi), 1.0);
      EXPECT_LE(againstRemap<std::uint16_t>(c, InterpLinear, roi), 82.0);
      EXPECT_LE(againstRemap<float>(c, InterpLinear, roi), 0.32);
      EXPECT_LE(againstRemap<std::uint8_t>(c, InterpCubic, roi), 3.0);
      EXPECT_LE(againstRemap<std::uint16_t>(c, InterpCubic, roi), 3.0 * 257);
      EXPECT_LE(againstRemap<float>(c, InterpCubic, roi), 3.0);
    }
}

TEST(WarpBilinearBack, AffinePathSmallSourcesAndTheClipSwitch) {
  // {{0, 1, 0, 5}, {0, 0, 1, 7}}: the affine path, dst(x, y) = src(x + 5, y + 7).
  const double shift[2][4] = {{0, 1, 0, 5}, {0, 0, 1, 7}};
  const Img<std::uint8_t> src = randomImage<std::uint8_t>(30, 25, 1, 5u);
  for (int interp : {InterpNearest, InterpLinear, InterpCubic}) {
    Img<std::uint8_t> d(20, 15, 1);
    ASSERT_EQ(warp<std::uint8_t>(1, src, {0, 0, 30, 25}, d, {0, 0, 20, 15}, shift, interp), StatusOk) << interp;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 20; ++x) ASSERT_EQ(d.at(x, y, 0), src.at(x + 5, y + 7, 0)) << interp << " " << x << "," << y;
  }
  // Nearest and linear on the affine path: the size does not depend on the
  // destination width.
  int a = 0, b = 0;
  ASSERT_EQ(ovkiWarpBilinearGetBufferSize({30, 25}, {0, 0, 30, 25}, {0, 0, 20, 15}, WarpBackward, shift, InterpLinear, &a), StatusOk);
  ASSERT_EQ(ovkiWarpBilinearGetBufferSize({30, 25}, {0, 0, 30, 25}, {0, 0, 40, 15}, WarpBackward, shift, InterpLinear, &b), StatusOk);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, 88 + 8 * 14);
  // A source 1 pixel high samples nearest; 3 wide turns cubic into linear.
  for (const ImageSize sz : {ImageSize{1000, 1}, ImageSize{3, 20}}) {
    const Img<float> s = randomImage<float>(sz.width, sz.height, 1, 6u);
    const double k[2][4] = {{0.001, 0.3, 0.02, 0.2}, {0, 0, 0.05, 0}};
    const int lowered = sz.height == 1 ? InterpNearest : InterpLinear;
    Img<float> p(8, 6, 1), q(8, 6, 1);
    ASSERT_EQ(warp<float>(1, s, {0, 0, sz.width, sz.height}, p, {0, 0, 8, 6}, k, InterpCubic), StatusOk);
    ASSERT_EQ(warp<float>(1, s, {0, 0, sz.width, sz.height}, q, {0, 0, 8, 6}, k, lowered), StatusOk);
    EXPECT_EQ(std::memcmp(p.px.data(), q.px.data(), p.px.size() * sizeof(float)), 0) << sz.width;
  }
  // Cubic: a rectangle that maps inside the source region is written
  // whole; one more column mapping outside it switches to the clip kernels,
  // which leave that column.
  const double k[2][4] = {{-1e-6, 1, 0, 3}, {0, 0, 1, 2}};
  for (int w : {20, 21}) {
    Img<std::uint8_t> d(24, 10, 1);
    std::fill(d.px.begin(), d.px.end(), std::uint8_t{77});
    const Img<std::uint8_t> s2 = randomImage<std::uint8_t>(40, 20, 1, 9u);
    ASSERT_EQ(warp<std::uint8_t>(1, s2, {3, 2, 20, 10}, d, {0, 0, w, 10}, k, InterpCubic), StatusOk);
    // Column 20 lies in the rectangle only for w = 21; the plain cubic
    // kernel would write it (its test bounds reach a column past the image).
    for (int y = 0; y < 10; ++y) EXPECT_EQ(d.at(20, y, 0), 77) << w;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) ASSERT_NE(d.at(x, y, 0) == 77 && s2.at(x + 3, y + 2, 0) != 77, true) << w << " " << x << "," << y;
  }
}

TEST(WarpBilinearBack, StatusesInOrderWriteNothing) {
  const Img<std::uint8_t> src = randomImage<std::uint8_t>(16, 12, 1, 2u);
  ovktest::GuardedBytes dst(16 * 12), buf(4096);
  const ImageSize sz{16, 12};
  const ImageRect r{0, 0, 16, 12};
  const double bil[2][4] = {{0.01, 1, 0, 0}, {0, 0, 1, 0}}, aff[2][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}};
  const double zero[2][4] = {{1, 0, 0, 0}, {1, 0, 0, 0}}, away[2][4] = {{0.01, 1, 0, 500}, {0, 0, 1, 0}};
  struct Case {
    const std::uint8_t* s;
    int srcStep, dstStep;
    ImageRect sr, dr;
    const double (*k)[4];
    int interp;
    StatusCode want;
  };
  const std::uint8_t* p = src.px.data();
  const Case cases[] = {
      {p, 19, 16, r, r, nullptr, InterpLinear, StatusNullPointer},
      {nullptr, 19, 16, r, r, bil, InterpLinear, StatusNullPointer},
      {nullptr, 19, 16, r, r, aff, InterpLinear, StatusNullPointer},
      {p, 19, 16, {0, 0, 0, 12}, r, bil, InterpLinear, StatusBadSize},
      {p, 19, 16, r, {-1, 0, 4, 4}, aff, InterpLinear, StatusBadSize},
      {p, 0, 16, r, r, bil, InterpLinear, StatusBadStep},
      {p, 0, 16, r, r, aff, InterpLinear, StatusBadStep},
      {p, 19, 16, r, r, bil, InterpCubicParam, StatusBadInterpolation},
      {p, 19, 16, r, r, aff, 3, StatusBadInterpolation},
      {p, 19, 16, r, r, zero, InterpLinear, StatusSingularCoefficients},
      {p, 19, 16, {16, 0, 4, 4}, r, bil, InterpLinear, StatusSourceOutsideImage},
      {p, 19, 16, {0, 12, 4, 4}, r, aff, InterpLinear, StatusSourceOutsideImage},
      {p, 19, 16, r, r, away, InterpLinear, StatusNoDestinationOverlap},
      {p, 19, 16, r, r, bil, InterpSmoothEdge | InterpLinear, StatusOk},
  };
  for (const Case& k : cases) {
    dst.snapshot();
    const StatusCode st = ovkiWarpBilinearBack_8u_C1R(k.s, sz, k.srcStep, k.sr, dst.data(), k.dstStep, k.dr, k.k, k.interp, buf.data());
    EXPECT_EQ(st, k.want) << &k - cases;
    EXPECT_TRUE(st == StatusOk || dst.unchanged()) << &k - cases;
  }
  // A null destination or buffer: -8 on both paths.
  EXPECT_EQ(ovkiWarpBilinearBack_8u_C1R(p, sz, 19, r, nullptr, 16, r, bil, 1, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiWarpBilinearBack_8u_C1R(p, sz, 19, r, dst.data(), 16, r, aff, 1, nullptr), StatusNullPointer);
}

TEST(WarpBilinearBack, BufferSizeQueries) {
  const ImageSize sz{40, 30};
  const ImageRect r{0, 0, 40, 30}, d{0, 0, 50, 45};
  const double bil[2][4] = {{0.001, 1.1, 0.1, 2}, {0.0005, 0.05, 0.9, 1}};
  int size = -5;
  EXPECT_EQ(ovkiWarpBilinearGetBufferSize(sz, r, d, 2, bil, InterpLinear, &size), StatusBadWarpDirection);
  EXPECT_EQ(ovkiWarpBilinearGetBufferSize(sz, {40, 0, 4, 4}, d, WarpBackward, bil, InterpLinear, &size), StatusSourceOutsideImage);
  EXPECT_EQ(ovkiWarpBilinearGetBufferSize(sz, {40, 0, 4, 4}, d, WarpForward, bil, InterpLinear, &size), StatusSourceOutsideImage);
  EXPECT_EQ(ovkiWarpBilinearGetBufferSize(sz, r, d, WarpBackward, nullptr, InterpLinear, &size), StatusNullPointer);
  EXPECT_EQ(ovkiWarpBilinearGetBufferSize(sz, r, {0, 0, 0, 4}, WarpBackward, bil, InterpLinear, &size), StatusBadSize);
  EXPECT_EQ(ovkiWarpBilinearGetBufferSize(sz, r, d, WarpForward, bil, InterpCubicParam, &size), StatusBadInterpolation);
  EXPECT_EQ(ovkiWarpBilinearGetBufferSize(sz, {0, 0, 1, 30}, d, WarpForward, bil, InterpLinear, &size), StatusBadSourceRect);
  EXPECT_EQ(size, -5);
  ASSERT_EQ(ovkiWarpBilinearGetBufferSize(sz, r, d, WarpBackward, bil, InterpCubic, &size), StatusOk);
  EXPECT_EQ(size, 8 * 50 + 128);
  // Forward: spans of the rows the quadrangle covers plus one coordinate row.
  double quad[4][2];
  ASSERT_EQ(ovkiGetBilinearQuad(r, quad, bil), StatusOk);
  const double top = std::min(quad[0][1], quad[1][1]), bottom = std::min(std::max(quad[2][1], quad[3][1]), 44.0);
  const int rows = static_cast<int>(std::floor(bottom)) - static_cast<int>(std::ceil(std::max(top, 0.0)));
  ASSERT_EQ(ovkiWarpBilinearGetBufferSize(sz, r, d, WarpForward, bil, InterpNearest | InterpSmoothEdge, &size), StatusOk);
  EXPECT_EQ(size, 8 * 50 + 128 + (8 * rows + 55) / 32 * 32);
  const double aff[2][4] = {{0, 1, 0, 2}, {0, 0, 1, 3}};
  ASSERT_EQ(ovkiWarpBilinearGetBufferSize(sz, r, d, WarpForward, aff, InterpCubicParam, &size), StatusOk);
  EXPECT_EQ(size, 8 * 50 + 128 + (8 * 29 + 55) / 32 * 32);
  // Quadrangle: the upright rectangle takes the shortcut's size; the same
  // rectangle from its bottom-left corner the general one.
  const double sq[4][2] = {{0, 0}, {39, 0}, {39, 29}, {0, 29}};
  const double up[4][2] = {{10, 10}, {50, 10}, {50, 40}, {10, 40}}, bl[4][2] = {{10, 40}, {50, 40}, {50, 10}, {10, 10}};
  ASSERT_EQ(ovkiWarpBilinearQuadGetBufferSize(sz, r, sq, {0, 0, 60, 50}, up, InterpLinear, &size), StatusOk);
  EXPECT_EQ(size, 8 * (40 / 32 * 32) + 320);
  ASSERT_EQ(ovkiWarpBilinearQuadGetBufferSize(sz, r, sq, {0, 0, 60, 50}, bl, InterpLinear, &size), StatusOk);
  EXPECT_EQ(size, (8 * 60 + 255) / 256 * 256 + 72 + 8 * 30);
  const double bad[4][2] = {{0, 0}, {10, 0}, {20, 0}, {0, 10}};
  EXPECT_EQ(ovkiWarpBilinearQuadGetBufferSize(sz, r, bad, {0, 0, 60, 50}, up, InterpLinear, &size), StatusDegenerateQuad);
  EXPECT_EQ(ovkiWarpBilinearQuadGetBufferSize(sz, r, sq, {0, 0, 60, 50}, bad, InterpLinear, &size), StatusDegenerateQuad);
  const double far[4][2] = {{100, 100}, {140, 100}, {140, 130}, {100, 130}};
  EXPECT_EQ(ovkiWarpBilinearQuadGetBufferSize(sz, r, sq, {0, 0, 60, 50}, far, InterpLinear, &size), StatusNoDestinationOverlap);
}

// Every type, layout and interpolation on the bilinear and the affine path,
// whole and partial source regions, at exactly the queried size.
TEST(WarpBilinearBack, EveryWarpFitsTheQueriedBuffer) {
  const double aff[2][4] = {{0, 0.9, 0.1, 1.5}, {0, -0.05, 0.95, 2.5}};
  for (int c : {1, 3, 4})
    for (int interp : {InterpNearest, InterpLinear, InterpCubic})
      for (const auto* k : {kMap, aff})
        for (const ImageRect roi : {ImageRect{0, 0, 41, 33}, ImageRect{4, 5, 12, 9}}) {
          const Img<std::uint8_t> s8 = randomImage<std::uint8_t>(41, 33, c, 1u);
          const Img<std::uint16_t> s16 = randomImage<std::uint16_t>(41, 33, c, 1u);
          const Img<float> s32 = randomImage<float>(41, 33, c, 1u);
          Img<std::uint8_t> d8(37, 31, c);
          Img<std::uint16_t> d16(37, 31, c);
          Img<float> d32(37, 31, c);
          const ImageRect d{1, 2, 36, 29};
          EXPECT_EQ(warp<std::uint8_t>(c, s8, roi, d8, d, k, interp), StatusOk);
          EXPECT_EQ(warp<std::uint16_t>(c, s16, roi, d16, d, k, interp), StatusOk);
          EXPECT_EQ(warp<float>(c, s32, roi, d32, d, k, interp), StatusOk);
        }
}

// ---- Forward warps ---------------------------------------------------------

template <class T>
using Fwd = StatusCode (*)(const T*, ImageSize, int, ImageRect, T*, int, ImageRect, const double[2][4], int, uint8_t*);
template <class T>
Fwd<T> fwdFn(int c);
template <>
Fwd<std::uint8_t> fwdFn(int c) {
  return c == 1 ? ovkiWarpBilinear_8u_C1R : c == 3 ? ovkiWarpBilinear_8u_C3R : ovkiWarpBilinear_8u_C4R;
}
template <>
Fwd<std::uint16_t> fwdFn(int c) {
  return c == 1 ? ovkiWarpBilinear_16u_C1R : c == 3 ? ovkiWarpBilinear_16u_C3R : ovkiWarpBilinear_16u_C4R;
}
template <>
Fwd<float> fwdFn(int c) {
  return c == 1 ? ovkiWarpBilinear_32f_C1R : c == 3 ? ovkiWarpBilinear_32f_C3R : ovkiWarpBilinear_32f_C4R;
}

template <class T>
StatusCode warpFwd(int c, const Img<T>& src, ImageRect srcRoi, Img<T>& dst, ImageRect dstRoi, const double k[2][4],
                   int interp) {
  int size = -1;
  const ImageSize sz{src.w, src.h};
  const StatusCode q = ovkiWarpBilinearGetBufferSize(sz, srcRoi, dstRoi, WarpForward, k, interp, &size);
  if (q != StatusOk) return q;
  ovktest::GuardedBytes buf(static_cast<std::size_t>(size));
  return fwdFn<T>(c)(src.px.data(), sz, src.step(), srcRoi, dst.px.data(), dst.step(), dstRoi, k, interp, buf.data());
}

// The inversion of the map of the rectangle (x0, y0, x1, y1) onto q as the
// warp forms it: linear forms V, U, W of the destination point, a mode and
// the root; row terms of U and W carried from the first row, V's fused per
// row, each form advanced along the row by addition.
struct Inverse {
  double v[3], u[3], w[3], k = 0, shift = 0;  // x, y, constant terms
  int mode = 3, root = 0;
  Inverse(const double q[4][2], double x0, double y0, double x1, double y1) {
    const double g = q[1][0] - q[0][0], h = q[1][1] - q[0][1], a = q[2][0] - q[1][0], b = q[2][1] - q[1][1];
    const double c = q[3][0] - q[2][0], d = q[3][1] - q[2][1], e = q[0][0] - q[3][0], f = q[0][1] - q[3][1];
    const double D = h * e - g * f, W = x1 - x0, H = y1 - y0;
    const auto zero = [](double p, double r) { return std::fabs(p) <= 1e-200 ? std::fabs(r) <= 1e-10 : std::fabs((p - r) / p) <= 1e-10; };
    const double A1 = zero(d * g, c * h) ? 0 : c * h - d * g, A2 = zero(b * e, a * f) ? 0 : a * f - b * e;
    double u0 = 0, w0 = 0;
    for (double* t : {v, u, w}) t[0] = t[1] = t[2] = 0;
    if (A1 != 0 && A2 != 0) {
      mode = 0;
      const double r = 1.0 / (2.0 * (A1 / W));
      v[0] = -(h + d) * r, v[1] = (c + g) * r, v[2] = -D * r - v[0] * q[0][0] - v[1] * q[0][1];
      k = -(A1 / W) / (A2 / H);
      u[0] = W * f * (W / A1), u[1] = -W * e * (W / A1);
      w[0] = -(h + d) * (H / A2), w[1] = (c + g) * (H / A2), w0 = y0, shift = x0;
    } else if (A1 == 0 && A2 != 0) {
      mode = 1;
      v[0] = h + d, v[1] = -(c + g), v[2] = D - (h + d) * q[0][0] + (c + g) * q[0][1];
      u[0] = -W * f, u[1] = W * e, w[0] = -(h + d) * H / A2, w[1] = (c + g) * H / A2, w0 = y0, shift = x0;
    } else if (A1 != 0) {
      mode = 2;
      v[0] = h + d, v[1] = -(c + g), v[2] = (c + g) * q[0][1] - (h + d) * q[0][0] - D;
      u[0] = -(h + d) * W / A1, u[1] = (c + g) * W / A1, u0 = x0, w[0] = h * H, w[1] = -g * H, shift = y0;
    } else {
      u[0] = -W * f / D, u[1] = W * e / D, u0 = x0, w[0] = -H * h / D, w[1] = H * g / D, w0 = y0;
    }
    u[2] = u0 - (u[0] * q[0][0] + u[1] * q[0][1]);
    w[2] = w0 - (w[0] * q[0][0] + w[1] * q[0][1]);
    const int orient = (q[3][0] - q[2][0]) * (q[0][1] - q[3][1]) > (q[3][1] - q[2][1]) * (q[0][0] - q[3][0]);
    root = (A1 > 0 && orient == 1) || (A1 < 0 && orient == 0);
  }
  // Source point of destination pixel (x, y), the rows from yFirst and the
  // span from xFirst carried as the warp carries them.
  void point(int x, int y, int xFirst, int yFirst, float* sx, float* sy) const {
    double Ur = std::fma(u[1], yFirst, u[2]), Wr = std::fma(w[1], yFirst, w[2]);
    for (int r = yFirst; r < y; ++r) Ur += u[1], Wr += w[1];
    const double Vr = std::fma(v[1], y, v[2]);
    double V = std::fma(v[0], xFirst, Vr), U = std::fma(u[0], xFirst, Ur), Wv = std::fma(w[0], xFirst, Wr);
    for (int i = xFirst; i < x; ++i) V += v[0], U += u[0], Wv += w[0];
    double X = U, Y = Wv;
    if (mode == 0) {
      const double s = std::sqrt(std::fma(V, V, -U)), rr = root ? V + s : V - s;
      X = rr + shift, Y = std::fma(k, rr, Wv);
    } else if (mode == 1) {
      X = U / V + shift;
    } else if (mode == 2) {
      Y = Wv / V + shift;
    }
    *sx = static_cast<float>(X), *sy = static_cast<float>(Y);
  }
};

// Forward warps against the model: a written pixel of a span holds, for
// nearest, the source pixel at the model's point exactly, and for linear
// and cubic the value of cv::remap at that point within the bounds of the
// backward test. Spans: the written pixels of each row, which must form one
// run and include every pixel whose model point lies well inside the source
// region.
template <class T>
double forwardCheck(int c, int interp, const double k[2][4], ImageRect roi) {
  SCOPED_TRACE(testing::Message() << "c" << c << " interp " << interp << " k00 " << k[0][0]);
  Img<T> src = randomImage<T>(41, 33, c, 17u, true);
  for (T& v : src.px) v = std::min<T>(v, static_cast<T>(250));  // 255 marks unwritten 8u pixels
  const T mark = std::is_same_v<T, float> ? T(-1000) : std::numeric_limits<T>::max();
  Img<T> got(48, 40, c);
  std::fill(got.px.begin(), got.px.end(), mark);
  const ImageRect d{0, 0, 48, 40};
  EXPECT_EQ(warpFwd<T>(c, src, roi, got, d, k, interp), StatusOk);
  const int x0 = roi.x, y0 = roi.y, x1 = std::min(roi.x + roi.width, src.w) - 1, y1 = std::min(roi.y + roi.height, src.h) - 1;
  double quad[4][2];
  const ImageRect clipped{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  EXPECT_EQ(ovkiGetBilinearQuad(clipped, quad, k), StatusOk);
  const Inverse inv(quad, x0, y0, x1, y1);
  const int depth = std::is_same_v<T, float> ? CV_32F : std::is_same_v<T, std::uint16_t> ? CV_16U : CV_8U;
  cv::Mat s(src.h, src.w, CV_MAKETYPE(depth, c), src.px.data(), src.step());
  int yFirst = -1;
  for (int y = 0; y < d.height && yFirst < 0; ++y)
    for (int x = 0; x < d.width; ++x) yFirst = got.at(x, y, 0) != mark && yFirst < 0 ? y : yFirst;
  double worst = 0;
  for (int y = 0; y < d.height; ++y) {
    int a = -1, b = -2;
    for (int x = 0; x < d.width; ++x)
      if (got.at(x, y, 0) != mark) b = x, a = a < 0 ? x : a;
    for (int x = a; x <= b; ++x) EXPECT_NE(got.at(x, y, 0), mark) << "one run " << x << "," << y;
    for (int x = 0; x < d.width; ++x) {
      float sx, sy;
      if (x < a || x > b) {
        // Unwritten: its model point lies outside or on the edge.
        inv.point(x, y, x, y, &sx, &sy);
        EXPECT_FALSE(sx > x0 + 0.01 && sx < x1 - 0.01 && sy > y0 + 0.01 && sy < y1 - 0.01) << x << "," << y;
        continue;
      }
      inv.point(x, y, a, yFirst, &sx, &sy);
      if (interp == InterpNearest) {
        const int ix = static_cast<int>(std::nearbyint(std::clamp(sx, 0.0f, src.w - 1.0f)));
        const int iy = static_cast<int>(std::nearbyint(std::clamp(sy, 0.0f, src.h - 1.0f)));
        for (int ch = 0; ch < c; ++ch) EXPECT_EQ(got.at(x, y, ch), src.at(ix, iy, ch)) << x << "," << y;
        continue;
      }
      if (interp == InterpCubic && (sx < 1 || sy < 1 || sx >= src.w - 2 || sy >= src.h - 2)) continue;
      cv::Mat mx(1, 1, CV_32F, &sx), my(1, 1, CV_32F, &sy), r;
      cv::remap(s, r, mx, my, interp == InterpLinear ? cv::INTER_LINEAR : cv::INTER_CUBIC, cv::BORDER_REPLICATE);
      for (int ch = 0; ch < c; ++ch) worst = std::max(worst, std::fabs(double(got.at(x, y, ch)) - double(r.ptr<T>(0)[ch])));
    }
  }
  return worst;
}

TEST(WarpBilinear, ForwardMatchesTheInversionModel) {
  // No parallel edges, the images of the top and bottom rows parallel
  // (c00 : c01 = c10 : c11), and of the left and right columns
  // (c00 : c02 = c10 : c12).
  const double maps[3][2][4] = {{{0.0009, 1.05, 0.08, 2.2}, {-0.0012, 0.03, 1.1, 1.4}},
                                {{0.002, 1.0, 0.05, 3.0}, {0.0001, 0.05, 1.08, 2.0}},
                                {{0.0001, 1.02, 0.05, 2.0}, {0.0021, 0.03, 1.05, 1.0}}};
  for (const auto& k : maps)
    for (const ImageRect roi : {ImageRect{0, 0, 41, 33}, ImageRect{3, 4, 30, 25}})
      for (int c : {1, 3, 4}) {
        forwardCheck<std::uint8_t>(c, InterpNearest, k, roi);
        forwardCheck<std::uint16_t>(c, InterpNearest, k, roi);
        forwardCheck<float>(c, InterpNearest, k, roi);
        EXPECT_LE(forwardCheck<std::uint8_t>(c, InterpLinear, k, roi), 1.0);
        EXPECT_LE(forwardCheck<std::uint16_t>(c, InterpLinear, k, roi), 90.0);
        EXPECT_LE(forwardCheck<float>(c, InterpLinear, k, roi), 0.35);
        EXPECT_LE(forwardCheck<std::uint8_t>(c, InterpCubic, k, roi), 3.0);
        EXPECT_LE(forwardCheck<float>(c, InterpCubic, k, roi), 3.0);
      }
}

TEST(WarpBilinear, ForwardStatusesAndTheAffinePath) {
  const Img<std::uint8_t> src = randomImage<std::uint8_t>(16, 12, 1, 2u);
  const ImageSize sz{16, 12};
  const ImageRect r{0, 0, 16, 12};
  ovktest::GuardedBytes dst(20 * 20), buf(8192);
  const double aff[2][4] = {{0, 1, 0, 5}, {0, 0, 1, 7}}, bil[2][4] = {{1e-9, 1, 0, 5}, {0, 0, 1, 7}};
  const double away[2][4] = {{0.001, 1, 0, 500}, {0, 0, 1, 0}};
  const std::uint8_t* p = src.px.data();
  struct Case {
    int srcStep;
    ImageRect sr;
    const double (*k)[4];
    int interp;
    StatusCode want;
  };
  const Case cases[] = {
      {16, r, nullptr, InterpLinear, StatusNullPointer},
      {16, {0, 0, 16, 0}, bil, InterpLinear, StatusBadSize},
      {0, r, bil, InterpLinear, StatusBadStep},
      {0, r, aff, InterpLinear, StatusBadStep},
      {16, r, bil, InterpCubicParam, StatusBadInterpolation},
      {16, r, aff, 5, StatusBadInterpolation},
      {16, {16, 0, 3, 3}, bil, InterpLinear, StatusSourceOutsideImage},
      {16, {15, 0, 3, 3}, bil, InterpLinear, StatusBadSourceRect},
      {16, {15, 0, 3, 3}, aff, InterpLinear, StatusBadSourceRect},
      {16, r, away, InterpLinear, StatusNoDestinationOverlap},
  };
  for (const Case& k : cases) {
    dst.snapshot();
    EXPECT_EQ(ovkiWarpBilinear_8u_C1R(p, sz, k.srcStep, k.sr, dst.data(), 20, {0, 0, 20, 20}, k.k, k.interp, buf.data()), k.want)
        << &k - cases;
    EXPECT_TRUE(dst.unchanged()) << &k - cases;
  }
  // The backward warp of a one-column source region proceeds.
  Img<std::uint8_t> b(20, 20, 1);
  const double onto15[2][4] = {{1e-9, 1, 0, 14}, {0, 0, 1, 0}};
  EXPECT_EQ(warp<std::uint8_t>(1, src, {15, 0, 3, 3}, b, {0, 0, 4, 4}, onto15, InterpLinear), StatusOk);
  for (int y = 0; y < 3; ++y) EXPECT_EQ(b.at(1, y, 0), src.at(15, y, 0));
  // The translation by (5, 7) on the affine path, Catmull-Rom accepted.
  for (int interp : {InterpNearest, InterpLinear, InterpCubic, InterpCubicParam}) {
    Img<std::uint8_t> d(24, 22, 1);
    ASSERT_EQ(warpFwd<std::uint8_t>(1, src, r, d, {0, 0, 24, 22}, aff, interp), StatusOk) << interp;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(d.at(x + 5, y + 7, 0), src.at(x, y, 0)) << interp << " " << x << "," << y;
    for (int x = 0; x < 24; ++x) ASSERT_EQ(d.at(x, 6, 0), 0) << interp;
  }
  // Underflow unmasked by the caller: no trap, mask and flag given back.
  const unsigned csr = _mm_getcsr();
  _mm_setcsr((csr & ~0x800u) & ~0x10u);
  Img<float> fs(16, 12, 1), fd(24, 22, 1);
  for (float& v : fs.px) v = 1e-38f;
  const double shrink[2][4] = {{0, 0.75, 0.1, 5}, {0, 0.05, 0.8, 7}};
  EXPECT_EQ(warpFwd<float>(1, fs, r, fd, {0, 0, 24, 22}, shrink, InterpLinear), StatusOk);
  EXPECT_EQ(_mm_getcsr() & 0x810u, 0u);
  _mm_setcsr(csr);
}

// Every forward warp at exactly the queried size, with and without smooth
// edges; smooth edges keep the pixels away from the edges.
TEST(WarpBilinear, EveryForwardWarpFitsTheQueriedBuffer) {
  const double aff[2][4] = {{0, 0.9, 0.1, 1.5}, {0, -0.05, 0.95, 2.5}};
  for (int c : {1, 3, 4})
    for (int interp : {InterpNearest, InterpLinear, InterpCubic})
      for (const auto* k : {kMap, aff}) {
        const Img<std::uint8_t> s8 = randomImage<std::uint8_t>(41, 33, c, 1u);
        const Img<std::uint16_t> s16 = randomImage<std::uint16_t>(41, 33, c, 1u);
        const Img<float> s32 = randomImage<float>(41, 33, c, 1u);
        Img<std::uint8_t> d8(37, 31, c), e8(37, 31, c);
        Img<std::uint16_t> d16(37, 31, c);
        Img<float> d32(37, 31, c);
        const ImageRect d{1, 2, 36, 29}, roi{2, 3, 30, 22};
        EXPECT_EQ(warpFwd<std::uint8_t>(c, s8, roi, d8, d, k, interp), StatusOk);
        EXPECT_EQ(warpFwd<std::uint8_t>(c, s8, roi, e8, d, k, interp | InterpSmoothEdge), StatusOk);
        EXPECT_EQ(warpFwd<std::uint16_t>(c, s16, roi, d16, d, k, interp | InterpSmoothEdge), StatusOk);
        EXPECT_EQ(warpFwd<float>(c, s32, roi, d32, d, k, interp), StatusOk);
        for (int y = 12; y < 18; ++y)
          for (int x = 15; x < 20; ++x)
            for (int ch = 0; ch < c; ++ch) ASSERT_EQ(d8.at(x, y, ch), e8.at(x, y, ch));
      }
}

// ---- Quadrangle warps ------------------------------------------------------

template <class T>
using QuadFn = StatusCode (*)(const T*, ImageSize, int, ImageRect, const double[4][2], T*, int, ImageRect,
                              const double[4][2], int, uint8_t*);
template <class T>
QuadFn<T> quadFn(int c);
template <>
QuadFn<std::uint8_t> quadFn(int c) {
  return c == 1 ? ovkiWarpBilinearQuad_8u_C1R : c == 3 ? ovkiWarpBilinearQuad_8u_C3R : ovkiWarpBilinearQuad_8u_C4R;
}
template <>
QuadFn<std::uint16_t> quadFn(int c) {
  return c == 1 ? ovkiWarpBilinearQuad_16u_C1R : c == 3 ? ovkiWarpBilinearQuad_16u_C3R : ovkiWarpBilinearQuad_16u_C4R;
}
template <>
QuadFn<float> quadFn(int c) {
  return c == 1 ? ovkiWarpBilinearQuad_32f_C1R : c == 3 ? ovkiWarpBilinearQuad_32f_C3R : ovkiWarpBilinearQuad_32f_C4R;
}

template <class T>
StatusCode warpQuad(int c, const Img<T>& src, ImageRect srcRoi, const double sq[4][2], Img<T>& dst, ImageRect dstRoi,
                    const double dq[4][2], int interp) {
  int size = -1;
  const ImageSize sz{src.w, src.h};
  const StatusCode q = ovkiWarpBilinearQuadGetBufferSize(sz, srcRoi, sq, dstRoi, dq, interp, &size);
  if (q != StatusOk) return q;
  ovktest::GuardedBytes buf(static_cast<std::size_t>(size));
  return quadFn<T>(c)(src.px.data(), sz, src.step(), srcRoi, sq, dst.px.data(), dst.step(), dstRoi, dq, interp,
                      buf.data());
}

// The point of quadrangle q at unit-square parameters (s, t).
void unitPoint(const double q[4][2], double s, double t, double* x, double* y) {
  *x = q[0][0] + s * (q[1][0] - q[0][0]) + t * (q[3][0] - q[0][0]) + s * t * (q[0][0] - q[1][0] + q[2][0] - q[3][0]);
  *y = q[0][1] + s * (q[1][1] - q[0][1]) + t * (q[3][1] - q[0][1]) + s * t * (q[0][1] - q[1][1] + q[2][1] - q[3][1]);
}

TEST(WarpBilinearQuad, ParametersCarryOneQuadrangleOntoTheOther) {
  // A written pixel at the image of (s, t) under dstQuad holds the linear
  // sample at the image of (s, t) under srcQuad (points away from the
  // pixel grid's ties), for the general case, the source-rectangle and the
  // destination-rectangle shortcuts, with and without clip.
  const Img<float> src = randomImage<float>(60, 50, 1, 31u, true);
  const double skew[4][2] = {{6, 5}, {52, 9}, {47, 44}, {3, 38}}, rect[4][2] = {{0, 0}, {59, 0}, {59, 49}, {0, 49}};
  const double dskew[4][2] = {{4, 6}, {55, 3}, {50, 47}, {9, 42}}, drect[4][2] = {{10, 10}, {50, 10}, {50, 40}, {10, 40}};
  const double wide[4][2] = {{-8, -5}, {70, 2}, {64, 57}, {-3, 52}};
  struct Case {
    const double (*sq)[2];
    const double (*dq)[2];
  };
  for (const Case& k : {Case{skew, dskew}, Case{rect, dskew}, Case{skew, drect}, Case{wide, dskew}, Case{wide, drect}}) {
    Img<float> d(64, 56, 1);
    std::fill(d.px.begin(), d.px.end(), -100.0f);
    ASSERT_EQ(warpQuad<float>(1, src, {0, 0, 60, 50}, k.sq, d, {0, 0, 64, 56}, k.dq, InterpLinear), StatusOk);
    int checked = 0;
    for (int i = 1; i < 40; ++i)
      for (int j = 1; j < 40; ++j) {
        const double s = i / 40.0, t = j / 40.0;
        double dx, dy, sx, sy;
        unitPoint(k.dq, s, t, &dx, &dy);
        // Pixels near (dx, dy) carry (s, t) only approximately: take the
        // pixel centre itself and invert by a few Newton steps.
        const int px = static_cast<int>(std::lround(dx)), py = static_cast<int>(std::lround(dy));
        double u = s, v = t;
        for (int it = 0; it < 20; ++it) {
          double qx, qy;
          unitPoint(k.dq, u, v, &qx, &qy);
          const double ax = (k.dq[1][0] - k.dq[0][0]) + v * (k.dq[0][0] - k.dq[1][0] + k.dq[2][0] - k.dq[3][0]);
          const double ay = (k.dq[1][1] - k.dq[0][1]) + v * (k.dq[0][1] - k.dq[1][1] + k.dq[2][1] - k.dq[3][1]);
          const double bx = (k.dq[3][0] - k.dq[0][0]) + u * (k.dq[0][0] - k.dq[1][0] + k.dq[2][0] - k.dq[3][0]);
          const double by = (k.dq[3][1] - k.dq[0][1]) + u * (k.dq[0][1] - k.dq[1][1] + k.dq[2][1] - k.dq[3][1]);
          const double det = ax * by - ay * bx, ex = px - qx, ey = py - qy;
          u += (ex * by - ey * bx) / det, v += (ax * ey - ay * ex) / det;
        }
        unitPoint(k.sq, u, v, &sx, &sy);
        const bool in = sx >= 0.01 && sy >= 0.01 && sx <= 58.99 && sy <= 48.99;
        if (!in) {
          const bool away = sx < -0.01 || sy < -0.01 || sx > 59.01 || sy > 49.01;
          EXPECT_TRUE(!away || d.at(px, py, 0) == -100.0f) << px << "," << py;
          continue;
        }
        const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
        const double fx = sx - x0, fy = sy - y0;
        const double want = (1 - fy) * ((1 - fx) * src.at(x0, y0, 0) + fx * src.at(x0 + 1, y0, 0)) +
                            fy * ((1 - fx) * src.at(x0, y0 + 1, 0) + fx * src.at(x0 + 1, y0 + 1, 0));
        EXPECT_NEAR(d.at(px, py, 0), want, 1e-2) << px << "," << py;
        ++checked;
      }
    EXPECT_GT(checked, 500);
  }
}

TEST(WarpBilinearQuad, RectangleOrderStatusesAndBuffers) {
  const Img<std::uint8_t> src = randomImage<std::uint8_t>(41, 31, 1, 3u);
  const double sq[4][2] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
  const double up[4][2] = {{10, 10}, {50, 10}, {50, 40}, {10, 40}}, bl[4][2] = {{10, 40}, {50, 40}, {50, 10}, {10, 10}};
  // From the bottom-left corner the same rectangle turns the image upside
  // down; smooth edges are not applied to a rectangle in either order.
  Img<std::uint8_t> a(60, 50, 1), b(60, 50, 1), e(60, 50, 1);
  ASSERT_EQ(warpQuad<std::uint8_t>(1, src, {0, 0, 41, 31}, sq, a, {0, 0, 60, 50}, up, InterpNearest), StatusOk);
  ASSERT_EQ(warpQuad<std::uint8_t>(1, src, {0, 0, 41, 31}, sq, b, {0, 0, 60, 50}, bl, InterpNearest), StatusOk);
  ASSERT_EQ(warpQuad<std::uint8_t>(1, src, {0, 0, 41, 31}, sq, e, {0, 0, 60, 50}, bl, InterpNearest | InterpSmoothEdge), StatusOk);
  EXPECT_EQ(b.px, e.px);
  int same = 0;
  for (int y = 10; y <= 40; ++y)
    for (int x = 10; x <= 50; ++x) {
      EXPECT_EQ(a.at(x, y, 0), src.at(x - 10, y - 10, 0)) << x << "," << y;
      same += b.at(x, y, 0) == src.at(x - 10, 40 - y, 0);
    }
  EXPECT_GE(same, 41 * 31 * 95 / 100);
  for (int x = 0; x < 60; ++x) EXPECT_EQ(a.at(x, 9, 0) | a.at(x, 41, 0) | b.at(x, 9, 0) | b.at(x, 41, 0), 0);
  // Statuses.
  ovktest::GuardedBytes dst(60 * 50), buf(8192);
  const double flat[4][2] = {{0, 0}, {10, 0}, {20, 0}, {0, 10}}, far[4][2] = {{100, 100}, {140, 100}, {140, 130}, {100, 130}};
  const ImageRect r{0, 0, 41, 31}, dr{0, 0, 60, 50};
  struct Case {
    const double (*s)[2];
    const double (*d)[2];
    int step, interp;
    ImageRect sr;
    StatusCode want;
  };
  const Case cases[] = {{nullptr, up, 41, 1, r, StatusNullPointer},   {sq, up, 41, 1, {0, 0, 0, 3}, StatusBadSize},
                        {sq, up, 0, 1, r, StatusBadStep},             {sq, up, 41, 6, r, StatusBadInterpolation},
                        {flat, up, 41, 1, r, StatusDegenerateQuad},   {sq, flat, 41, 1, r, StatusDegenerateQuad},
                        {sq, up, 41, 1, {41, 0, 3, 3}, StatusSourceOutsideImage},
                        {far, up, 41, 1, r, StatusNoDestinationOverlap}, {sq, far, 41, 1, r, StatusNoDestinationOverlap}};
  for (const Case& k : cases) {
    dst.snapshot();
    EXPECT_EQ(ovkiWarpBilinearQuad_8u_C1R(src.px.data(), {41, 31}, k.step, k.sr, k.s, dst.data(), 60, dr, k.d, k.interp, buf.data()), k.want)
        << &k - cases;
    EXPECT_TRUE(dst.unchanged()) << &k - cases;
  }
  // Every type, layout and interpolation at exactly the queried size.
  const double dq[4][2] = {{3, 4}, {50, 2}, {55, 45}, {1, 40}}, wide[4][2] = {{-4, -3}, {45, 1}, {43, 35}, {-2, 33}};
  for (int c : {1, 3, 4})
    for (int interp : {InterpNearest, InterpLinear, InterpCubic})
      for (const auto* s : {sq, wide})
        for (const auto* d : {dq, up}) {
          const Img<std::uint8_t> s8 = randomImage<std::uint8_t>(41, 31, c, 1u);
          const Img<std::uint16_t> s16 = randomImage<std::uint16_t>(41, 31, c, 1u);
          const Img<float> s32 = randomImage<float>(41, 31, c, 1u);
          Img<std::uint8_t> d8(57, 48, c);
          Img<std::uint16_t> d16(57, 48, c);
          Img<float> d32(57, 48, c);
          const ImageRect roi{2, 1, 36, 28};
          EXPECT_EQ(warpQuad<std::uint8_t>(c, s8, roi, s, d8, {1, 1, 56, 47}, d, interp | InterpSmoothEdge), StatusOk);
          EXPECT_EQ(warpQuad<std::uint16_t>(c, s16, roi, s, d16, {1, 1, 56, 47}, d, interp), StatusOk);
          EXPECT_EQ(warpQuad<float>(c, s32, roi, s, d32, {1, 1, 56, 47}, d, interp), StatusOk);
        }
}

}  // namespace
