// Fixed 8u filters (lowpass, Laplacian, Sobel-cross): every pixel exact
// against a plain 2-D reference over the bordered image the border rules
// build, against OpenCV's blur, Laplacian and Sobel, buffer sizes, exact
// guarded buffers and the argument checks in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Plane;

// Checks 8u and 32f lowpass, Laplacian and Sobel-cross filters against scalar references and
// against OpenCV. For the 8u filters, pixelRef and rowRef resolve positions outside the region and
// fixedCase sums the window with weights from maskOf. The 32f references also repeat the order of
// additions, which depends on width, column and row grouping, because results are compared bit by
// bit. Buffers are allocated at the size the library reports, so the size query must come before
// the filter call. The OpenCV tests pad the image first and compare just the middle.
enum Kind { kLowpass, kLaplacian, kSobelCross };

// Pixel x of row s (W pixels) by the border word: flagged sides read
// memory, mirror reflects (again while outside an unflagged side).
template <class T>
T pixelRef(const T* s, int W, int border, T v, int x) {
  // The low four bits choose the kind of border, while 0x40 and 0x80 mark the left and right side
  // as readable memory. 0xF0 marks all four sides.
  const bool all = border == 0xF0, L = all || (border & 0x40), R = all || (border & 0x80);
  const int kind = border & 0xF;
  if (x >= 0 && x < W) return s[x];
  // With a single pixel and no readable side, mirroring would bounce between -1 and 1 without end,
  // so this case leaves early.
  if (W == 1 && kind != BorderConstant && !L && !R) return s[0];
  while (x < 0 || x >= W) {
    // Checked again after each reflection: a position thrown across the row onto a readable side
    // reads the pixels there. The source must therefore have a margin at least as wide as half the
    // window.
    if (x < 0 ? L : R) return s[x];
    if (kind == BorderConstant) return v;
    if (kind == BorderReplicate) return s[x < 0 ? 0 : W - 1];
    // For W = 2 and x = -2, the first pass gives 2, still outside, and the second gives 2 * 1 - 2
    // = 0.
    x = x < 0 ? -x : 2 * (W - 1) - x;
  }
  return s[x];
}

// Row standing for row i, or -1000000 for the constant row.
int rowRef(int i, int H, int border) {
  // The constant row needs a marker far from real row numbers, because a small negative result
  // such as -2 is valid and names a readable row above the region.
  const bool top = border & 0x10, bottom = border & 0x20;
  const int kind = border & 0xF;
  if (i >= 0 && i < H) return i;
  if (i < 0 ? top : bottom) return i;
  if (kind == BorderConstant) return -1000000;
  if (kind == BorderReplicate) return i < 0 ? 0 : H - 1;
  if (i < 0) {
    const int j = -i;
    // With the bottom readable, a row reflected from the top may land past H - 1 and is read as it
    // is. Otherwise it is reflected once more: H = 2 and i = -2 give j = 2 and then row 0. Two
    // reflections are enough, as the window reaches at most two rows out.
    if (bottom) return j;
    if (H == 1) return 0;
    return j <= H - 1 ? j : 2 * (H - 1) - j;
  }
  // j counts the rows past the last one. For H = 2 and i = 3, j = 2 and H - 1 - j = -1, which a
  // readable top keeps as row -1 and abs otherwise folds to row 1.
  const int j = i - (H - 1);
  if (top) return H - 1 - j;
  if (H == 1) return 0;
  return std::abs(H - 1 - j);
}

// Window weights in row order. Both Laplacian masks sum to zero. The Sobel-cross is a negated
// outer product, so its top left weight is -1, the opposite of OpenCV's mixed derivative.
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

// The output type chooses the function: 8u output is the lowpass whatever k says, and 16s output
// is the Laplacian or the Sobel-cross.
template <class D>
StatusCode callFixed(Kind k, const uint8_t* s, int ss, D* d, int ds, ImageSize roi, int mask, int b, uint8_t v, uint8_t* buf) {
  if constexpr (std::is_same_v<D, uint8_t>)
    return ovkiFilterLowpassBorder_8u_C1R(s, ss, d, ds, roi, mask, BorderType(b), v, buf);
  else
    return k == kLaplacian ? ovkiFilterLaplacianBorder_8u16s_C1R(s, ss, d, ds, roi, mask, BorderType(b), v, buf)
                           : ovkiFilterSobelCrossBorder_8u16s_C1R(s, ss, d, ds, roi, mask, BorderType(b), v, buf);
}

// Uses EXPECT because ASSERT needs a function that returns void.
int querySize(Kind k, ImageSize roi, int mask) {
  int n = -1;
  const StatusCode st = k == kLowpass     ? ovkiFilterLowpassGetBufferSize_8u_C1R(roi, mask, &n)
                        : k == kLaplacian ? ovkiFilterLaplacianGetBufferSize_8u16s_C1R(roi, mask, &n)
                                          : ovkiFilterSobelCrossGetBufferSize_8u16s_C1R(roi, mask, &n);
  EXPECT_EQ(st, StatusOk);
  return n;
}

// Filters one random plane and recomputes each output pixel from the full window. The margin of 4
// around the plane covers the reads on readable sides, and the last destination row has no
// padding, so the guarded buffer ends at the last pixel.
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
          // A constant row is v across its whole width, even at columns that belong to a readable
          // left or right side.
          const int p = r == -1000000 ? v : pixelRef<uint8_t>(src.roi() + r * src.stride, W, border, v, x + dx);
          S += m[(dy + h) * n + dx + h] * p;
        }
      }
      int want = S;
      // The divisions by 9 and 25 are fixed point and truncate. For a flat 255 area the 3x3 form
      // gives 255, while the 5x5 form gives 6375 * 2621 >> 16 = 254.
      if (k == kLowpass) want = std::clamp(n == 3 ? ((S + 5) * 7280) >> 16 : (S * 2621) >> 16, 0, 255);
      ASSERT_EQ(int(dst[size_t(y) * step + x]), want)
          << "kind " << k << " W " << W << " H " << H << " n " << n << " border " << border << " x " << x << " y " << y;
    }
}

TEST(FixedFilters, EveryPixelMatchesReference) {
  // The mixed entries combine a kind with readable sides, so that reflections landing in memory
  // are covered. Sizes 1 and 2 force repeated reflection.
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

// The 3x3 Sobel-cross runs fused up to 1048575 pixels and by strips from
// 1048576 on: both exact.
TEST(FixedFilters, SobelCrossBothPathsAtTheirBoundary) {
  // 1023 * 1025 = 1048575 and 1024 * 1024 = 1048576, one pixel on either side of the switch.
  for (auto [W, H] : {std::pair{1023, 1025}, {1024, 1024}})
    for (int border : {int{BorderReplicate}, int{BorderConstant | BorderInMemLeft}, int{BorderMirror}})
      fixedCase<int16_t>(kSobelCross, W, H, 3, border, 45);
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
      // The padding of n pixels is wider than half the window, so the replicated border OpenCV
      // adds around the padded image cannot reach the part compared through mid.
      cv::copyMakeBorder(in, padded, n, n, n, n, cvb, cv::Scalar::all(9));
      const cv::Rect mid(n, n, W, H);
      // This one buffer, sized for the Laplacian, serves all three filters.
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
          // The fixed-point division truncates where blur rounds, so a difference of 1 is allowed.
          // The other two filters use whole-number weights and must agree exactly.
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
  // 9 * 77 = 693, and (693 + 5) * 7280 >> 16 = 77.
  EXPECT_EQ(o[0], 77);
  ASSERT_EQ(ovkiFilterLowpassBorder_8u_C1R(img.data(), 20, o.data(), 20, {20, 20}, Mask5x5, BorderReplicate, 0, buf.data()),
            StatusOk);
  // 25 * 77 = 1925, and 1925 * 2621 >> 16 = 76: the 5x5 form has no rounding term and loses one
  // level.
  EXPECT_EQ(o[210], 76);
  // In place with a replicate border.
  std::vector<uint8_t> a(30 * 9), b(30 * 9);
  for (size_t i = 0; i < a.size(); ++i) a[i] = uint8_t(i * 37);
  ASSERT_EQ(ovkiFilterLowpassBorder_8u_C1R(a.data(), 30, b.data(), 30, {30, 9}, Mask3x3, BorderReplicate, 0, buf.data()),
            StatusOk);
  // The filter must fetch source rows before it overwrites them. The run into b goes first, since
  // this one destroys the input.
  ASSERT_EQ(ovkiFilterLowpassBorder_8u_C1R(a.data(), 30, a.data(), 30, {30, 9}, Mask3x3, BorderReplicate, 0, buf.data()),
            StatusOk);
  EXPECT_EQ(a, b);
  int n = 0;
  ASSERT_EQ(ovkiFilterLowpassGetBufferSize_8u_C1R({100, 5}, Mask3x3, &n), StatusOk);
  // The sum is 4704 + 72 + 368 + 168 + 1264 = 6576 bytes.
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
  // The first three flags say whether source, destination and buffer are passed or replaced by
  // null. The rows follow the order of the checks: pointers, size, steps, element multiple,
  // border, mask. Several carry a later fault as well, such as mask 35 next to border 0xF2, to
  // prove which one wins.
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

// ---------------------------------------------------------------- 32f

// Filtered row (lowpass when avr, else Sobel-cross differences) of row s.
std::vector<float> row32fRef(const float* s, int W, int n, bool avr, int border, float v) {
  // Float addition is not associative, so this repeats the grouping used for a given width and
  // column. Rows of up to 10 pixels follow other groupings than longer ones.
  std::vector<float> o(W);
  auto e = [&](int p) { return pixelRef(s, W, border, v, p); };
  const int kind = border & 0xF;
  const bool right = border == 0xF0 || (border & 0x80);
  for (int x = 0; x < W; ++x) {
    if (n == 3 && avr) {
      o[x] = W <= 10 ? (e(x - 1) + e(x)) + e(x + 1) : (e(x - 1) + e(x + 1)) + e(x);
    } else if (n == 3) {
      // In the mirrored last column x + 1 reflects onto x - 1, so the difference is zero.
      o[x] = (W >= 21 && kind == BorderMirror && !right && x == W - 1) ? 0.0f : e(x - 1) - e(x + 1);
    } else if (!avr) {
      const float g = e(x - 1) - e(x + 1), h = e(x - 2) - e(x + 2);
      // Doubling a float is exact, so both forms round once in the final sum. The five-term sums
      // below have no such luck.
      o[x] = W <= 10 ? std::fma(2.0f, g, h) : h + 2.0f * g;
    } else {
      const float a = e(x - 2), b = e(x - 1), c = e(x), d = e(x + 1), f = e(x + 2);
      if (W > 10) {
        // Close to the right end the neighbors are paired differently, depending on the border.
        // Regrouping these sums changes last bits and breaks the comparison.
        if (x == W - 1 && kind == BorderConstant)
          o[x] = ((a + d) + c) + (b + f);
        else if (x == W - 1 && border == 0xF0)
          o[x] = ((a + d) + c) + (b + f);
        else if (x == W - 2 && kind == BorderMirror)
          o[x] = ((a + c) + f) + (b + d);
        else
          o[x] = ((a + f) + c) + (b + d);
      } else {
        // For W = 10 columns 0 and 1 use A, 2 to 5 use B, 6 uses C, 7 uses A, and 8 and 9 use D.
        // For W = 5 column 2 uses C and the last two use D.
        const float A = ((a + b) + (c + d)) + f, B = ((a + b) + f) + (c + d), C = (a + b) + ((c + d) + f),
                    D = (((a + b) + c) + d) + f;
        if (W <= 2 || x < 2)
          o[x] = A;
        else if (x >= W - 2 || W <= 4)
          o[x] = D;
        else if (W <= 7)
          o[x] = x == 2 ? C : A;
        else
          o[x] = x <= 5 ? B : (x == 6 ? C : A);
      }
    }
  }
  return o;
}

// Rebuilds the result in two passes: filtered rows first, then a column step whose order of
// additions depends on how the rows are grouped into calls.
void case32f(bool lowpass, int W, int H, int n, int border, float v) {
  const int mask = n == 3 ? Mask3x3 : Mask5x5, h = n / 2;
  Plane<float> src(W, H, 1, 4, 3 * W + H + n + border, -2, 2);
  int bytes = 0;
  ASSERT_EQ((lowpass ? ovkiFilterLowpassGetBufferSize_32f_C1R : ovkiFilterSobelCrossGetBufferSize_32f_C1R)({W, H}, mask,
                                                                                                           &bytes),
            StatusOk);
  ovktest::Guarded<uint8_t> buf(bytes);
  const int step = W + 1;
  ovktest::Guarded<float> dst(size_t(step) * (H - 1) + W);
  ASSERT_EQ((lowpass ? ovkiFilterLowpassBorder_32f_C1R : ovkiFilterSobelCrossBorder_32f_C1R)(
                src.roi(), src.step(), dst.data(), 4 * step, {W, H}, mask, BorderType(border), v, buf.data()),
            StatusOk);
  // Filtered rows -h ... H - 1 + h.
  std::vector<std::vector<float>> R;
  // A constant row filtered along its width is n * v for the lowpass and 0 for the differences, so
  // it needs no row pass.
  const float c = lowpass ? float(n) * v : 0.0f;
  for (int i = -h; i < H + h; ++i) {
    const int r = rowRef(i, H, border);
    R.push_back(r == -1000000 ? std::vector<float>(W, c) : row32fRef(src.roi() + r * src.stride, W, n, lowpass, border, v));
  }
  // Rows are stored from -h on, so the index is shifted by h.
  auto row = [&](int i) -> const std::vector<float>& { return R[i + h]; };
  // Column calls of the strip walk.
  std::vector<int> calls;
  // The first call takes 16 rows once H reaches 17 for n = 3 or 18 for n = 5; below that it takes
  // the rows whose window ends inside the image. For H = 6 and n = 5 the calls are 4 and 2.
  const int first = H >= n + 15 - h ? 16 : std::max(0, H - h);
  int y = first;
  if (first) calls.push_back(first);
  // Further calls stop h rows before the end, and the remainder forms a last call. For H = 35 and
  // n = 5 the calls are 16, 16, 1 and 2.
  while (y + h < H) {
    calls.push_back(std::min(H - h - y, 16));
    y += calls.back();
  }
  if (H - y) calls.push_back(H - y);
  // Bit patterns of the floats nearest to 1/9 and 1/25, written out so that the factors are exact
  // to the last bit.
  uint32_t b9 = 0x3DE38E39u, b25 = 0x3D23D70Au;
  float c9, c25;
  std::memcpy(&c9, &b9, 4);
  std::memcpy(&c25, &b25, 4);
  std::vector<float> want(size_t(W) * H);
  y = 0;
  for (int cnt : calls) {
    for (int i = 0; i < cnt; ++i) {
      const int yy = y + i;
      auto r = [&](int k, int x) { return row(yy - h + k)[x]; };
      // Rows are taken in pairs counted from the start of a call, not of the image. With cnt = 3,
      // rows 0 and 1 form a pair and row 2 stands alone.
      const bool paired = i % 2 == 0 ? i + 1 < cnt : true;
      for (int x = 0; x < W; ++x) {
        float o;
        if (!lowpass)
          o = n == 3 ? r(2, x) - r(0, x) : std::fma(2.0f, r(3, x) - r(1, x), r(4, x) - r(0, x));
        else if (n == 3)
          o = ((r(0, x) + r(1, x)) + r(2, x)) * c9;
        else {
          // Whole groups of eight columns add in another order than the rest. For W = 11 columns 0
          // to 7 count as block and 8 to 10 do not.
          const bool block = x < W / 8 * 8;
          if (paired && i % 2 == 0)
            o = block ? (((r(1, x) + r(2, x)) + (r(3, x) + r(4, x))) + r(0, x)) * c25
                      : (((r(0, x) + r(1, x)) + (r(2, x) + r(3, x))) + r(4, x)) * c25;
          else if (paired)
            o = block ? (((r(0, x) + r(1, x)) + (r(2, x) + r(3, x))) + r(4, x)) * c25
                      : (((r(0, x) + r(1, x)) + (r(2, x) + r(3, x))) + r(4, x)) * c25;
          else
            o = block ? (((r(1, x) + r(2, x)) + r(0, x)) + (r(3, x) + r(4, x))) * c25
                      : ((((r(0, x) + r(1, x)) + r(2, x)) + r(3, x)) + r(4, x)) * c25;
        }
        want[size_t(yy) * W + x] = o;
      }
    }
    y += cnt;
  }
  for (int yy = 0; yy < H; ++yy)
    for (int x = 0; x < W; ++x) {
      const float got = dst[size_t(yy) * step + x], w = want[size_t(yy) * W + x];
      // Comparing bytes also tells -0 from +0, which a float comparison would accept.
      ASSERT_EQ(std::memcmp(&got, &w, 4), 0) << "lowpass " << lowpass << " W " << W << " H " << H << " n " << n
                                              << " border " << border << " x " << x << " y " << yy << ": " << got
                                              << " vs " << w;
    }
}

TEST(FixedFilters32f, EveryPixelMatchesReference) {
  // The widths below include 10 and 11 as well as 20 and 21, where row32fRef changes its rules,
  // and the heights 17 to 19 surround the switch to a first call of 16 rows.
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderConstant | BorderInMemRight,
                         BorderMirror | BorderInMemBottom, BorderMirror | BorderInMemRight, BorderMirror | BorderInMemLeft,
                         0xF0};
  for (int n : {3, 5})
    for (int border : borders)
      for (auto [W, H] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 6}, {8, 17}, {10, 18}, {11, 19}, {20, 35}, {21, 36},
                          {30, 50}})
        for (bool lowpass : {true, false}) case32f(lowpass, W, H, n, border, 0.75f);
}

TEST(FixedFilters32f, AgainstOpenCv) {
  const int W = 61, H = 40;
  Plane<float> src(W, H, 1, 0, 11, 0, 1);
  cv::Mat in = src.isolated();
  double worst = 0;
  for (int n : {3, 5})
    for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
      const int mask = n == 3 ? Mask3x3 : Mask5x5;
      cv::Mat padded;
      cv::copyMakeBorder(in, padded, n, n, n, n, ovktest::cvBorder(border), cv::Scalar::all(0.5));
      const cv::Rect mid(n, n, W, H);
      int bytes = 0;
      ovkiFilterSobelCrossGetBufferSize_32f_C1R({W, H}, mask, &bytes);
      std::vector<uint8_t> buf(bytes);
      std::vector<float> o(W * H);
      cv::Mat ref;
      for (bool lowpass : {true, false}) {
        ASSERT_EQ((lowpass ? ovkiFilterLowpassBorder_32f_C1R : ovkiFilterSobelCrossBorder_32f_C1R)(
                      src.roi(), 4 * W, o.data(), 4 * W, {W, H}, mask, BorderType(border), 0.5f, buf.data()),
                  StatusOk);
        // OpenCV's Sobel gets a scale of -1 to match the opposite sign of the Sobel-cross.
        if (lowpass)
          cv::blur(padded, ref, cv::Size(n, n), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        else
          cv::Sobel(padded, ref, CV_32F, 1, 1, n, -1, 0, cv::BORDER_REPLICATE);
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) {
            const double a = o[y * W + x], b = ref(mid).at<float>(y, x);
            // The difference is relative for values above 1 and absolute below, so results near
            // zero do not inflate it.
            const double d = std::fabs(a - b) / std::max(1.0, std::fabs(b));
            worst = std::max(worst, d);
            ASSERT_LE(d, 1e-5) << lowpass << " " << n << " " << border;
          }
      }
    }
  std::printf("32f lowpass and Sobel-cross vs OpenCV: largest relative difference %.2e\n", worst);
}

// In place (same pointer and step) the 32f Sobel-cross equals the result
// out of place for the borders that read no row the output has replaced.
TEST(FixedFilters32f, SobelCrossInPlace) {
  for (int n : {3, 5})
    for (int border : {int{BorderReplicate}, int{BorderConstant}, int{BorderMirror | BorderInMemBottom},
                       int{BorderReplicate | BorderInMemLeft | BorderInMemTop}})
      for (auto [W, H] : {std::pair{1, 1}, {2, 3}, {33, 2}, {40, 37}}) {
        const int mask = n == 3 ? Mask3x3 : Mask5x5;
        Plane<float> img(W, H, 1, 4, 17 * W + H + border, -2, 2);
        int bytes = 0;
        ASSERT_EQ(ovkiFilterSobelCrossGetBufferSize_32f_C1R({W, H}, mask, &bytes), StatusOk);
        ovktest::Guarded<uint8_t> buf(bytes);
        std::vector<float> want(size_t(W) * H);
        // The separate destination has to be filled first, because the second call overwrites its
        // own source.
        ASSERT_EQ(ovkiFilterSobelCrossBorder_32f_C1R(img.roi(), img.step(), want.data(), 4 * W, {W, H}, mask,
                                                     BorderType(border), 0.25f, buf.data()),
                  StatusOk);
        ASSERT_EQ(ovkiFilterSobelCrossBorder_32f_C1R(img.roi(), img.step(), img.roi(), img.step(), {W, H}, mask,
                                                     BorderType(border), 0.25f, buf.data()),
                  StatusOk);
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x)
            ASSERT_EQ(img.roi()[y * img.stride + x], want[size_t(y) * W + x])
                << "n " << n << " border " << border << " W " << W << " H " << H << " at " << x << "," << y;
      }
}

// ---------------------------------------------------------------- 32f Laplacian

// Pixel (x, y) of the bordered image: the readable rectangle (the region
// widened on its in-memory sides) extended by the kind.
float lapPixel(const Plane<float>& p, int W, int H, int h, int border, float v, int x, int y) {
  const bool T = border & 0x10, B = border & 0x20, L = border & 0x40, R = border & 0x80;
  const int kind = border & 0xF;
  // A readable side widens the rectangle by h, which is as far as the window reaches, so no
  // extension happens on that side. Mirroring then reflects at the edges of the widened rectangle,
  // not at those of the region.
  const int x0 = L ? -h : 0, x1 = R ? W + h : W, y0 = T ? -h : 0, y1 = B ? H + h : H;
  auto idx = [&](int i, int lo, int hi) {
    const int n = hi - lo;
    int j = i - lo;
    if (j >= 0 && j < n) return j + lo;
    // A single pixel has a mirror period of 0, which the modulo below could not take.
    if (kind == BorderReplicate || n == 1) return (j < 0 ? 0 : n - 1) + lo;
    const int period = 2 * n - 2;
    // For n = 3 the period is 4: j = -1 gives 1, j = 3 gives 4 - 3 = 1, and j = 4 gives 0.
    const int m = std::abs(j) % period;
    return (m < n ? m : period - m) + lo;
  };
  // One coordinate outside the rectangle is enough to give the constant, so corners are constant
  // too.
  if (kind == BorderConstant && (x < x0 || x >= x1 || y < y0 || y >= y1)) return v;
  return p.at(idx(x, x0, x1), idx(y, y0, y1), 0);
}

void lapCase(int W, int H, int n, int border) {
  const int mask = n == 3 ? Mask3x3 : Mask5x5, h = n / 2;
  const float v = 0.625f;
  Plane<float> src(W, H, 1, 4, 5 * W + H + n + border, -3, 3);
  int bytes = 0;
  ASSERT_EQ(ovkiFilterLaplacianGetBufferSize_32f_C1R({W, H}, mask, &bytes), StatusOk);
  ovktest::Guarded<uint8_t> buf(bytes);
  const int step = W + 2;
  ovktest::Guarded<float> dst(size_t(step) * (H - 1) + W);
  ASSERT_EQ(ovkiFilterLaplacianBorder_32f_C1R(src.roi(), src.step(), dst.data(), 4 * step, {W, H}, mask,
                                              BorderType(border), v, buf.data()),
            StatusOk);
  // Column offset of each output within its processor call: bands of the
  // full width, columns of width h, the interior from its first column.
  const bool T = border & 0x10, B = border & 0x20, L = border & 0x40, R = border & 0x80;
  const bool all = (border & 0xF0) == 0xF0, small = W <= n || H <= n;
  // Returns the column counted from the start of the call that computes it and sets that call's
  // width. The 5x5 sum below depends on both.
  auto callX = [&](int x, int y, int& width) {
    if (all || small) {
      width = W;
      return x;
    }
    // For 40 x 30, n = 5 and no readable side, rows 0, 1, 28 and 29 are full-width bands. In the
    // rows between, columns 0, 1, 38 and 39 belong to calls of width 2, and columns 2 to 37 to one
    // of width 36.
    const int top = T ? 0 : h, bottom = B ? H : H - h;
    if (y < top || y >= bottom) {
      width = W;
      return x;
    }
    const int left = L ? 0 : h, right = R ? W : W - h;
    if (x < left) {
      width = h;
      return x;
    }
    if (x >= right) {
      width = h;
      return x - right;
    }
    width = right - left;
    return x - left;
  };
  auto p = [&](int x, int y) { return lapPixel(src, W, H, h, border, v, x, y); };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float want;
      if (n == 3) {
        // The 3x3 case has a single form, whatever the column or call.
        want = std::fma(-8.0f, p(x, y), 2.0f * ((p(x - 1, y - 1) + p(x + 1, y - 1)) + (p(x - 1, y + 1) + p(x + 1, y + 1))));
      } else {
        // A and Bs add the outer and inner pair of a row. P is the row of weights 2 4 4 4 2, Q is
        // 4 0 -8 0 4, and Rr is the center row 4 -8 -24 -8 4.
        auto A = [&](int r) { return p(x - 2, r) + p(x + 2, r); };
        auto Bs = [&](int r) { return p(x - 1, r) + p(x + 1, r); };
        auto P = [&](int r) { return std::fma(2.0f, A(r), 4.0f * (Bs(r) + p(x, r))); };
        auto Q = [&](int r) { return std::fma(-8.0f, p(x, r), 4.0f * A(r)); };
        auto Rr = [&](int r) { return 4.0f * A(r) + std::fma(-24.0f, p(x, r), -8.0f * Bs(r)); };
        int width = 0;
        const int cx = callX(x, y, width);
        // The two forms differ in where the center row joins the sum. In a call of width 36 the
        // first 32 columns take the first form and the last 4 the second; a call of width 2 takes
        // the second throughout.
        want = cx < width / 16 * 16 ? (((Q(y - 1) + P(y - 2)) + Rr(y)) + Q(y + 1)) + P(y + 2)
                                    : ((Q(y - 1) + P(y - 2)) + (Rr(y) + Q(y + 1))) + P(y + 2);
      }
      const float got = dst[size_t(y) * step + x];
      ASSERT_EQ(std::memcmp(&got, &want, 4), 0) << "W " << W << " H " << H << " n " << n << " border " << border
                                                 << " x " << x << " y " << y << ": " << got << " vs " << want;
    }
}

TEST(Laplacian32f, EveryPixelMatchesReference) {
  // The list pairs each kind with readable sides. Among the sizes below, 1 x 1, 2 x 7 and 4 x 4
  // take the whole-region path for n = 5, while 40 x 30 reaches the columns grouped by 16.
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderMirror | BorderInMemLeft,
                         BorderReplicate | BorderInMemTop | BorderInMemRight, BorderConstant | BorderInMemBottom, 0xF0};
  for (int n : {3, 5})
    for (int border : borders)
      for (auto [W, H] : {std::pair{1, 1}, {2, 7}, {4, 4}, {6, 6}, {15, 9}, {16, 10}, {17, 8}, {40, 30}})
        lapCase(W, H, n, border);
}

TEST(Laplacian32f, AgainstOpenCv) {
  const int W = 50, H = 33;
  Plane<float> src(W, H, 1, 0, 13, 0, 1);
  cv::Mat in = src.isolated();
  double worst = 0;
  for (int n : {3, 5})
    for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
      const int mask = n == 3 ? Mask3x3 : Mask5x5;
      cv::Mat padded, ref;
      // As in the other comparisons, n pixels of padding keep the border mode passed to
      // cv::Laplacian away from the compared middle. The constant 0.5 equals the value given to
      // the library.
      cv::copyMakeBorder(in, padded, n, n, n, n, ovktest::cvBorder(border), cv::Scalar::all(0.5));
      int bytes = 0;
      ovkiFilterLaplacianGetBufferSize_32f_C1R({W, H}, mask, &bytes);
      std::vector<uint8_t> buf(bytes);
      std::vector<float> o(W * H);
      ASSERT_EQ(ovkiFilterLaplacianBorder_32f_C1R(src.roi(), 4 * W, o.data(), 4 * W, {W, H}, mask, BorderType(border), 0.5f,
                                                  buf.data()),
                StatusOk);
      cv::Laplacian(padded, ref, CV_32F, n, 1, 0, cv::BORDER_REPLICATE);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const double a = o[y * W + x], b = ref(cv::Rect(n, n, W, H)).at<float>(y, x);
          const double d = std::fabs(a - b) / std::max(1.0, std::fabs(b));
          worst = std::max(worst, d);
          ASSERT_LE(d, 1e-5) << n << " " << border;
        }
    }
  std::printf("32f Laplacian vs OpenCV: largest relative difference %.2e\n", worst);
}

}  // namespace
