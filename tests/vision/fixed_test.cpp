// Fixed 8u filters (lowpass, Laplacian, Sobel-cross): every pixel exact
// against a plain 2-D reference over the bordered image the border rules
// build, against OpenCV's blur, Laplacian and Sobel, buffer sizes, exact
// guarded buffers and the argument checks in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Plane;

enum Kind { kLowpass, kLaplacian, kSobelCross };

// Pixel x of row s (W pixels) by the border word: flagged sides read
// memory, mirror reflects (again while outside an unflagged side).
int pixelRef(const uint8_t* s, int W, int border, int v, int x) {
  const bool all = border == 0xF0, L = all || (border & 0x40), R = all || (border & 0x80);
  const int kind = border & 0xF;
  if (x >= 0 && x < W) return s[x];
  if (W == 1 && kind != BorderConstant && !L && !R) return s[0];
  while (x < 0 || x >= W) {
    if (x < 0 ? L : R) return s[x];
    if (kind == BorderConstant) return v;
    if (kind == BorderReplicate) return s[x < 0 ? 0 : W - 1];
    x = x < 0 ? -x : 2 * (W - 1) - x;
  }
  return s[x];
}

// Row standing for row i, or -1000000 for the constant row.
int rowRef(int i, int H, int border) {
  const bool top = border & 0x10, bottom = border & 0x20;
  const int kind = border & 0xF;
  if (i >= 0 && i < H) return i;
  if (i < 0 ? top : bottom) return i;
  if (kind == BorderConstant) return -1000000;
  if (kind == BorderReplicate) return i < 0 ? 0 : H - 1;
  if (i < 0) {
    const int j = -i;
    if (bottom) return j;
    if (H == 1) return 0;
    return j <= H - 1 ? j : 2 * (H - 1) - j;
  }
  const int j = i - (H - 1);
  if (top) return H - 1 - j;
  if (H == 1) return 0;
  return std::abs(H - 1 - j);
}

std::vector<int> maskOf(Kind k, int n) {
  if (k == kLowpass) return std::vector<int>(n * n, 1);
  if (k == kLaplacian)
    return n == 3 ? std::vector<int>{2, 0, 2, 0, -8, 0, 2, 0, 2}
                  : std::vector<int>{2, 4, 4, 4, 2, 4, 0, -8, 0, 4, 4, -8, -24, -8, 4, 4, 0, -8, 0, 4, 2, 4, 4, 4, 2};
  const std::vector<int> rx = n == 3 ? std::vector<int>{1, 0, -1} : std::vector<int>{1, 2, 0, -2, -1};
  std::vector<int> m;
  for (int dy = 0; dy < n; ++dy)
    for (int dx = 0; dx < n; ++dx) m.push_back(-rx[dy] * rx[dx]);
  return m;
}

template <class D>
StatusCode callFixed(Kind k, const uint8_t* s, int ss, D* d, int ds, ImageSize roi, int mask, int b, uint8_t v, uint8_t* buf) {
  if constexpr (std::is_same_v<D, uint8_t>)
    return ovkiFilterLowpassBorder_8u_C1R(s, ss, d, ds, roi, mask, BorderType(b), v, buf);
  else
    return k == kLaplacian ? ovkiFilterLaplacianBorder_8u16s_C1R(s, ss, d, ds, roi, mask, BorderType(b), v, buf)
                           : ovkiFilterSobelCrossBorder_8u16s_C1R(s, ss, d, ds, roi, mask, BorderType(b), v, buf);
}

int querySize(Kind k, ImageSize roi, int mask) {
  int n = -1;
  const StatusCode st = k == kLowpass     ? ovkiFilterLowpassGetBufferSize_8u_C1R(roi, mask, &n)
                        : k == kLaplacian ? ovkiFilterLaplacianGetBufferSize_8u16s_C1R(roi, mask, &n)
                                          : ovkiFilterSobelCrossGetBufferSize_8u16s_C1R(roi, mask, &n);
  EXPECT_EQ(st, StatusOk);
  return n;
}

template <class D>
void fixedCase(Kind k, int W, int H, int n, int border, uint8_t v) {
  const int mask = n == 3 ? Mask3x3 : Mask5x5, h = n / 2;
  Plane<uint8_t> src(W, H, 1, 4, 7 * W + H + n + border + k);
  const std::vector<int> m = maskOf(k, n);
  ovktest::Guarded<uint8_t> buf(querySize(k, {W, H}, mask));
  const int step = W + 3;
  ovktest::Guarded<D> dst(size_t(step) * (H - 1) + W);
  ASSERT_EQ(callFixed<D>(k, src.roi(), src.step(), dst.data(), step * int(sizeof(D)), {W, H}, mask, border, v,
                         buf.data()),
            StatusOk);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int S = 0;
      for (int dy = -h; dy <= h; ++dy) {
        const int r = rowRef(y + dy, H, border);
        for (int dx = -h; dx <= h; ++dx) {
          const int p = r == -1000000 ? v : pixelRef(src.roi() + r * src.stride, W, border, v, x + dx);
          S += m[(dy + h) * n + dx + h] * p;
        }
      }
      int want = S;
      if (k == kLowpass) want = std::clamp(n == 3 ? ((S + 5) * 7280) >> 16 : (S * 2621) >> 16, 0, 255);
      ASSERT_EQ(int(dst[size_t(y) * step + x]), want)
          << "kind " << k << " W " << W << " H " << H << " n " << n << " border " << border << " x " << x << " y " << y;
    }
}

TEST(FixedFilters, EveryPixelMatchesReference) {
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderConstant | BorderInMemTop,
                         BorderMirror | BorderInMemBottom, BorderMirror | BorderInMemTop,
                         BorderReplicate | BorderInMemLeft, BorderMirror | BorderInMemRight,
                         BorderMirror | BorderInMemLeft | BorderInMemRight, 0xF0};
  for (int n : {3, 5})
    for (int border : borders)
      for (auto [W, H] : {std::pair{1, 1}, {2, 1}, {1, 3}, {2, 2}, {3, 4}, {7, 5}, {16, 17}, {17, 18}, {40, 23}})
        for (uint8_t v : {uint8_t(0), uint8_t(200)}) {
          fixedCase<uint8_t>(kLowpass, W, H, n, border, v);
          fixedCase<int16_t>(kLaplacian, W, H, n, border, v);
          fixedCase<int16_t>(kSobelCross, W, H, n, border, v);
        }
}

TEST(FixedFilters, AgainstOpenCv) {
  const int W = 61, H = 37;
  Plane<uint8_t> src(W, H, 1, 0, 5);
  cv::Mat in = src.isolated();
  int worst = 0;
  for (int n : {3, 5})
    for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
      const int mask = n == 3 ? Mask3x3 : Mask5x5, cvb = ovktest::cvBorder(border);
      cv::Mat padded;
      cv::copyMakeBorder(in, padded, n, n, n, n, cvb, cv::Scalar::all(9));
      const cv::Rect mid(n, n, W, H);
      std::vector<uint8_t> buf(querySize(kLaplacian, {W, H}, mask));
      std::vector<uint8_t> o8(W * H);
      std::vector<int16_t> o16(W * H);
      ASSERT_EQ(ovkiFilterLowpassBorder_8u_C1R(src.roi(), W, o8.data(), W, {W, H}, mask, BorderType(border), 9, buf.data()),
                StatusOk);
      cv::Mat blurred;
      cv::blur(padded, blurred, cv::Size(n, n), cv::Point(-1, -1), cv::BORDER_REPLICATE);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const int e = std::abs(int(o8[y * W + x]) - int(blurred(mid).at<uint8_t>(y, x)));
          worst = std::max(worst, e);
          ASSERT_LE(e, 1) << n << " " << border;
        }
      ASSERT_EQ(ovkiFilterLaplacianBorder_8u16s_C1R(src.roi(), W, o16.data(), 2 * W, {W, H}, mask, BorderType(border), 9,
                                                    buf.data()),
                StatusOk);
      cv::Mat lap;
      cv::Laplacian(padded, lap, CV_16S, n, 1, 0, cv::BORDER_REPLICATE);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(o16[y * W + x], lap(mid).at<int16_t>(y, x)) << n << " " << border;
      ASSERT_EQ(ovkiFilterSobelCrossBorder_8u16s_C1R(src.roi(), W, o16.data(), 2 * W, {W, H}, mask, BorderType(border), 9,
                                                     buf.data()),
                StatusOk);
      cv::Mat sob;
      cv::Sobel(padded, sob, CV_16S, 1, 1, n, 1, 0, cv::BORDER_REPLICATE);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(o16[y * W + x], -sob(mid).at<int16_t>(y, x)) << n << " " << border;
    }
  std::printf("lowpass vs blur: largest difference %d; Laplacian and Sobel-cross exact\n", worst);
}

TEST(FixedFilters, UniformAreasAndSizes) {
  std::vector<uint8_t> img(20 * 20, 77), o(400);
  std::vector<uint8_t> buf(querySize(kLowpass, {20, 20}, Mask5x5));
  ASSERT_EQ(ovkiFilterLowpassBorder_8u_C1R(img.data(), 20, o.data(), 20, {20, 20}, Mask3x3, BorderMirror, 0, buf.data()),
            StatusOk);
  EXPECT_EQ(o[0], 77);
  ASSERT_EQ(ovkiFilterLowpassBorder_8u_C1R(img.data(), 20, o.data(), 20, {20, 20}, Mask5x5, BorderReplicate, 0, buf.data()),
            StatusOk);
  EXPECT_EQ(o[210], 76);
  // In place with a replicate border.
  std::vector<uint8_t> a(30 * 9), b(30 * 9);
  for (size_t i = 0; i < a.size(); ++i) a[i] = uint8_t(i * 37);
  ASSERT_EQ(ovkiFilterLowpassBorder_8u_C1R(a.data(), 30, b.data(), 30, {30, 9}, Mask3x3, BorderReplicate, 0, buf.data()),
            StatusOk);
  ASSERT_EQ(ovkiFilterLowpassBorder_8u_C1R(a.data(), 30, a.data(), 30, {30, 9}, Mask3x3, BorderReplicate, 0, buf.data()),
            StatusOk);
  EXPECT_EQ(a, b);
  int n = 0;
  ASSERT_EQ(ovkiFilterLowpassGetBufferSize_8u_C1R({100, 5}, Mask3x3, &n), StatusOk);
  EXPECT_EQ(n, 21 * 224 + 72 + 368 + (32 * 0 + 34 * 3 + 66) + (12 * 100 + 64));
  EXPECT_EQ(ovkiFilterLaplacianGetBufferSize_8u16s_C1R({100, 5}, 35, &n), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterSobelCrossGetBufferSize_8u16s_C1R({0, 5}, 35, &n), StatusBadSize);
  EXPECT_EQ(ovkiFilterSobelCrossGetBufferSize_8u16s_C1R({1, 5}, 33, nullptr), StatusNullPointer);
}

TEST(FixedFilters, ErrorsInOrderWriteNothing) {
  const int W = 8, H = 4;
  std::vector<uint8_t> src(W * H, 1);
  ovktest::Guarded<int16_t> dst(W * H);
  ovktest::Guarded<uint8_t> buf(querySize(kLaplacian, {W, H}, Mask5x5));
  dst.snapshot();
  buf.snapshot();
  struct Case {
    bool s, d, b;
    int ss, ds;
    ImageSize roi;
    int mask, border;
    StatusCode want;
  } cases[] = {
      {false, true, true, 8, 16, {W, H}, 35, 1, StatusNullPointer},
      {true, false, true, 8, 16, {W, H}, 33, 1, StatusNullPointer},
      {true, true, false, 8, 16, {W, H}, 55, 1, StatusNullPointer},
      {true, true, true, 8, 16, {W, 0}, 33, 1, StatusBadSize},
      {true, true, true, 7, 16, {W, H}, 33, 1, StatusBadStep},
      {true, true, true, 8, 15, {W, H}, 33, 1, StatusBadStep},
      {true, true, true, 9, 17, {W, H}, 33, 0x999, StatusStepNotElementMultiple},
      {true, true, true, 9, 16, {W, H}, 35, 0xF2, StatusBadBorderType},
      {true, true, true, 9, 16, {W, H}, 35, 0x05, StatusBadBorderType},
      {true, true, true, 9, 16, {W, H}, 35, 0x13, StatusBadMaskSize},
  };
  for (const Case& c : cases) {
    for (Kind k : {kLaplacian, kSobelCross}) {
      EXPECT_EQ(callFixed<int16_t>(k, c.s ? src.data() : nullptr, c.ss, c.d ? dst.data() : nullptr, c.ds, c.roi, c.mask,
                                   c.border, 0, c.b ? buf.data() : nullptr),
                c.want);
      EXPECT_TRUE(dst.unchanged());
      EXPECT_TRUE(buf.unchanged());
    }
  }
  ovktest::Guarded<uint8_t> d8(W * H);
  d8.snapshot();
  EXPECT_EQ(ovkiFilterLowpassBorder_8u_C1R(src.data(), 8, d8.data(), 7, {W, H}, Mask3x3, BorderReplicate, 0, buf.data()),
            StatusBadStep);
  EXPECT_EQ(ovkiFilterLowpassBorder_8u_C1R(src.data(), 9, d8.data(), 9, {W, H}, 35, BorderReplicate, 0, buf.data()),
            StatusBadMaskSize);
  EXPECT_TRUE(d8.unchanged());
}

}  // namespace
