// Multichannel bordered median (C3, C4, AC4 of 8u, 16u, 16s): every mask
// class against a per-channel sorting reference with replicated, constant
// and in-memory borders on the strip, bordered-copy and in-memory paths with
// exactly the queried buffer (guarded); the fourth channel of AC4 untouched;
// cv::medianBlur with replicated borders; errors that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovki.h"

namespace {

// The arguments are source and step, destination and step, region size, mask size, border word,
// the constant's values per channel, and the work buffer. Steps are in bytes.
template <class T>
using MultiFn = StatusCode (*)(const T*, int, T*, int, ImageSize, ImageSize, BorderType, const T*, uint8_t*);

// Layout 0: C3, 1: C4, 2: AC4.
template <class T>
MultiFn<T> fnOf(int layout) {
  if constexpr (std::is_same_v<T, uint8_t>) {
    const MultiFn<T> f[] = {ovkiFilterMedianBorder_8u_C3R, ovkiFilterMedianBorder_8u_C4R,
                            ovkiFilterMedianBorder_8u_AC4R};
    return f[layout];
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    const MultiFn<T> f[] = {ovkiFilterMedianBorder_16u_C3R, ovkiFilterMedianBorder_16u_C4R,
                            ovkiFilterMedianBorder_16u_AC4R};
    return f[layout];
  } else {
    const MultiFn<T> f[] = {ovkiFilterMedianBorder_16s_C3R, ovkiFilterMedianBorder_16s_C4R,
                            ovkiFilterMedianBorder_16s_AC4R};
    return f[layout];
  }
}
// Gives the type code that the buffer size query needs for T, so that the query and the filter
// agree on the element type; anything but the two unsigned types counts as 16s.
template <class T>
DataTypeCode typeOf() {
  return std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, uint16_t> ? Type16u : Type16s;
}

// Frame of real pixels that in-memory borders read. It must be at least half of the largest mask
// used with them: the 9-long masks reach 4 pixels out. The larger masks in allLayouts() run only
// with borders that never leave the region.
constexpr int kMargin = 6;

// Replication clamps to the nearest valid index: for n = 5, -2 becomes 0 and 7 becomes 4.
long ruleIndex(long s, long n) { return s < 0 ? 0 : s >= n ? n - 1 : s; }

// A w x h region of C channels inside an image of kMargin pixels a side.
template <class T>
struct Image {
  int w, h, C, stride;  // stride in elements
  std::vector<T> px;
  // Three spare elements a row keep the stride from being just the pixels: w = 23 and C = 3 give
  // 35 * 3 + 3 = 108.
  Image(int w_, int h_, int C_, std::mt19937_64& g, int levels) : w(w_), h(h_), C(C_), stride((w_ + 2 * kMargin) * C_ + 3) {
    px.resize(static_cast<size_t>(stride) * (h + 2 * kMargin));
    // Adding the type's minimum makes 65536 levels cover all of 16s. With 5 levels the signed
    // values are -32768 to -32764 and the unsigned ones 0 to 4, so ties are common.
    for (auto& v : px) v = static_cast<T>(static_cast<long long>(g() % levels) + std::numeric_limits<T>::min());
  }
  T& at(int x, int y, int c) { return px[static_cast<size_t>(y + kMargin) * stride + (x + kMargin) * C + c]; }
};

// Builds the window one pixel at a time, deciding for each whether it comes from memory, from a
// clamped coordinate or from the constant, and takes the middle value of channel c alone.
template <class T>
T referenceAt(Image<T>& img, int x, int y, int c, int mw, int mh, int border, const T* value) {
  // BorderInMemAll by itself names no rule in its low four bits. Replicate stands in, but is never
  // applied, because every side is then read from memory.
  const int kind = border == BorderInMemAll ? BorderReplicate : border & 0xF;
  const unsigned mem = border & BorderInMemAll;
  std::vector<T> win;
  for (int j = -(mh / 2); j <= mh / 2; ++j)
    for (int i = -(mw / 2); i <= mw / 2; ++i) {
      long yy = y + j, xx = x + i;
      bool cst = false;
      // Rows and columns are tested separately. With a constant border and only the left side in
      // memory, a pixel left of the region is read from the frame, but one above and left of it is
      // still the constant.
      if ((yy < 0 && !(mem & BorderInMemTop) && mh > 1) || (yy >= img.h && !(mem & BorderInMemBottom) && mh > 1)) {
        if (kind == BorderConstant) cst = true;
        else yy = ruleIndex(yy, img.h);
      }
      if ((xx < 0 && !(mem & BorderInMemLeft) && mw > 1) || (xx >= img.w && !(mem & BorderInMemRight) && mw > 1)) {
        if (kind == BorderConstant) cst = true;
        else xx = ruleIndex(xx, img.w);
      }
      // When cst is set the coordinates may still lie outside the region, so the pixel is not read
      // at all.
      win.push_back(cst ? value[c] : img.at(static_cast<int>(xx), static_cast<int>(yy), c));
    }
  std::nth_element(win.begin(), win.begin() + win.size() / 2, win.end());
  return win[win.size() / 2];
}

template <class T>
void check(int layout, int w, int h, int mw, int mh, int border, uint64_t seed) {
  // C is the number of elements per pixel and nf the number filtered. They differ only for AC4,
  // where the fourth channel must keep its old content.
  const int C = layout == 0 ? 3 : 4, nf = layout == 1 ? 4 : 3;
  std::mt19937_64 g(seed);
  // Odd seeds give five levels and many ties, even seeds the full range; callers count seeds up by
  // one, so the two alternate.
  Image<T> img(w, h, C, g, seed % 2 ? 5 : 65536);
  T value[4];
  for (T& v : value) v = static_cast<T>(g());
  int size = -1;
  // C4 and AC4 both query with four channels, since the layout itself is not an argument of the
  // query.
  ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({w, h}, {mw, mh}, typeOf<T>(), C, &size), StatusOk);
  // The buffer has exactly the queried size, so that any use beyond it damages the guards checked
  // at the end.
  ovktest::Guarded<uint8_t> buf(size);
  // One spare element a row means the destination step is not a whole number of pixels: 23 * 3 + 1
  // = 70 elements.
  const int dstStride = w * C + 1;
  std::vector<T> dst(static_cast<size_t>(dstStride) * h);
  for (auto& v : dst) v = static_cast<T>(g());
  const std::vector<T> before = dst;
  ASSERT_EQ(fnOf<T>(layout)(&img.at(0, 0, 0), img.stride * static_cast<int>(sizeof(T)), dst.data(),
                            dstStride * static_cast<int>(sizeof(T)), {w, h}, {mw, mh}, border, value, buf.data()),
            StatusOk);
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < C; ++c) {
        const size_t i = static_cast<size_t>(y) * dstStride + x * C + c;
        const T want = c < nf ? referenceAt(img, x, y, c, mw, mh, border, value) : before[i];
        // The unary plus prints 8-bit values as numbers; without it they would come out as
        // characters.
        if (dst[i] != want && bad++ < 4)
          ADD_FAILURE() << "layout " << layout << " " << w << "x" << h << " mask " << mw << "x" << mh << " border "
                        << border << " at " << x << "," << y << "," << c << ": " << +dst[i] << " vs " << +want;
      }
  EXPECT_TRUE(buf.canariesIntact());
}

struct Mask {
  int w, h;
};
// These masks also run with in-memory borders, so an entry more than 2 * kMargin + 1 = 13 wide or
// tall would read outside the test image.
const Mask kMasks[] = {{1, 1}, {1, 3}, {1, 5}, {3, 1}, {5, 1}, {3, 3}, {5, 5}, {3, 5}, {7, 7}, {1, 9}, {9, 1}};
// A border word joins one rule with the sides that are read from memory; the mixed entries make
// sides of the same image behave differently.
const int kBorders[] = {BorderReplicate, BorderConstant, BorderInMemAll,
                        BorderReplicate | BorderInMemTop | BorderInMemRight, BorderConstant | BorderInMemLeft,
                        BorderConstant | BorderInMemBottom};

template <class T>
void allLayouts(uint64_t seed) {
  // Each layout runs 11 * (6 + 5) + 10 = 131 checks, so a type uses 393 seeds and the ranges
  // starting at 1, 5000 and 9000 stay apart.
  for (int layout = 0; layout < 3; ++layout) {
    for (const Mask& m : kMasks)
      for (int b : kBorders) {
        check<T>(layout, 23, 13, m.w, m.h, b, seed++);  // strips and interior
        if (b != BorderInMemAll) check<T>(layout, 3, 2, m.w, m.h, b, seed++);  // bordered copy
      }
    // Masks up to the widest and tallest, beyond the region.
    for (const Mask& m : {Mask{31, 31}, Mask{1, 301}, Mask{301, 1}, Mask{11, 3}, Mask{15, 15}})
      for (int b : {int{BorderReplicate}, int{BorderConstant}}) check<T>(layout, 19, 12, m.w, m.h, b, seed++);
  }
}

TEST(MedianBorderMulti, AgainstSortingReference8u) { allLayouts<uint8_t>(1); }
TEST(MedianBorderMulti, AgainstSortingReference16u) { allLayouts<uint16_t>(5000); }
TEST(MedianBorderMulti, AgainstSortingReference16s) { allLayouts<int16_t>(9000); }

// cv::medianBlur replicates the border: 8u any odd square, 16u 3 and 5.
template <class T>
void againstOpenCv(int C, int k) {
  std::mt19937_64 g(C * 100 + k);
  const int w = 61, h = 37;
  cv::Mat src(h, w, CV_MAKETYPE(cv::DataType<T>::depth, C)), want;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * C; ++x) src.ptr<T>(y)[x] = static_cast<T>(g());
  cv::medianBlur(src, want, k);
  // Starting from zeros means an element that the filter skips shows up as a difference, unless
  // its median happens to be zero.
  cv::Mat got(h, w, src.type(), cv::Scalar::all(0));
  int size = 0;
  ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({w, h}, {k, k}, typeOf<T>(), C, &size), StatusOk);
  std::vector<uint8_t> buf(size);
  // C = 3 selects layout 0 and C = 4 layout 1. Replication needs no constant, so the values
  // pointer may be null.
  ASSERT_EQ(fnOf<T>(C == 3 ? 0 : 1)(src.ptr<T>(), static_cast<int>(src.step), got.ptr<T>(), static_cast<int>(got.step),
                                    {w, h}, {k, k}, BorderReplicate, nullptr, buf.data()),
            StatusOk);
  // The infinity norm is the largest absolute difference over all channels, so zero means that
  // every element agrees.
  EXPECT_EQ(cv::norm(got, want, cv::NORM_INF), 0) << C << " channels, " << k << "x" << k;
}
TEST(MedianBorderMulti, MatchesOpenCv) {
  for (int C : {3, 4}) {
    for (int k : {3, 5, 7, 9, 15}) againstOpenCv<uint8_t>(C, k);
    for (int k : {3, 5}) againstOpenCv<uint16_t>(C, k);
  }
}

// 16s orders as signed values: the median of -1, 0, 1 is 0.
TEST(MedianBorderMulti, SignedOrder) {
  // Three pixels stacked in a column. The channels hold -1, 0, 1, then 5, 6, 7, then -7, 8, -9,
  // with medians 0, 6 and -7. Compared as unsigned, the first would give 1 and the last -9.
  const int16_t src[9] = {-1, 5, -7, 0, 6, 8, 1, 7, -9}, val[3] = {0, 0, 0};
  int16_t out[3] = {9, 9, 9};
  std::vector<uint8_t> buf(4096);
  // The source points at the middle pixel, and the border word makes the 1x3 mask read the real
  // pixels above and below.
  ASSERT_EQ(ovkiFilterMedianBorder_16s_C3R(src + 3, 6, out, 6, {1, 1}, {1, 3}, BorderInMemAll, val, buf.data()),
            StatusOk);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 6);
  EXPECT_EQ(out[2], -7);
}

// Checks in order, each with nothing written: pointers, size, mask, border
// word, the constant's values, then steps below 1.
TEST(MedianBorderMulti, Errors) {
  std::vector<uint8_t> src(64 * 8, 7), buf(8192);
  std::vector<uint8_t> dst(64 * 8, 1);
  const uint8_t v[4] = {1, 2, 3, 4};
  // Some cases carry two faults to fix the order: a null buffer wins over border word 0x100, and
  // so does a zero mask width. A 1x1 mask does not excuse a null buffer or a bad border word.
  struct Case {
    const uint8_t* s;
    uint8_t* d;
    uint8_t* b;
    ImageSize roi, mask;
    int border;
    const uint8_t* val;
    int srcStep;
    StatusCode want;
  } cases[] = {
      {nullptr, dst.data(), buf.data(), {4, 4}, {3, 3}, BorderReplicate, v, 64, StatusNullPointer},
      {src.data(), dst.data(), nullptr, {4, 4}, {1, 1}, 0x100, v, 64, StatusNullPointer},
      {src.data(), dst.data(), buf.data(), {0, 4}, {3, 3}, BorderReplicate, v, 64, StatusBadSize},
      {src.data(), dst.data(), buf.data(), {4, 4}, {0, 3}, 0x100, v, 64, StatusBadMaskSize},
      {src.data(), dst.data(), buf.data(), {4, 4}, {4, 3}, BorderReplicate, v, 64, StatusBadMaskSize},
      {src.data(), dst.data(), buf.data(), {4, 4}, {3, 2}, BorderReplicate, v, 64, StatusBadMaskSize},
      {src.data(), dst.data(), buf.data(), {4, 4}, {1, 1}, 0x100, v, 64, StatusBadBorderType},
      {src.data(), dst.data(), buf.data(), {4, 4}, {3, 3}, BorderMirror, v, 64, StatusBadBorderType},
      {src.data(), dst.data(), buf.data(), {4, 4}, {3, 3}, 0x10, v, 64, StatusBadBorderType},
      {src.data(), dst.data(), buf.data(), {4, 4}, {3, 3}, BorderConstant, nullptr, 64, StatusNullPointer},
      {src.data(), dst.data(), buf.data(), {4, 4}, {3, 3}, BorderReplicate, v, 0, StatusBadStep},
      {src.data(), dst.data(), buf.data(), {4, 4}, {3, 3}, BorderReplicate, v, -64, StatusBadStep},
  };
  // The destination step stays at 64 here, so the step errors in this table come from the source
  // step; a bad destination step is tried separately below.
  for (int layout = 0; layout < 3; ++layout)
    for (const Case& c : cases) {
      EXPECT_EQ(fnOf<uint8_t>(layout)(c.s, c.srcStep, c.d, 64, c.roi, c.mask, c.border, c.val, c.b), c.want)
          << layout << " " << c.border;
      EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint8_t x) { return x == 1; }));
    }
  // 0xF0 needs no values; 0x16 and 0xF1 are accepted.
  for (int b : {int{BorderInMemAll}, 0x16, 0xF1})
    EXPECT_EQ(ovkiFilterMedianBorder_8u_C4R(src.data() + 64 * 2 + 8, 64, dst.data(), 64, {4, 4}, {3, 3}, b,
                                            b == BorderInMemAll ? nullptr : v, buf.data()),
              StatusOk)
        << b;
  // The 16-bit types get one refused call each: a null work buffer for AC4, then a zero
  // destination step for C3. Both share d16, so the single check at the end covers the two.
  std::vector<int16_t> s16(64, 1), d16(64, 2);
  EXPECT_EQ(ovkiFilterMedianBorder_16s_AC4R(s16.data(), 32, d16.data(), 32, {4, 4}, {3, 3}, BorderReplicate, nullptr,
                                            nullptr),
            StatusNullPointer);
  EXPECT_EQ(ovkiFilterMedianBorder_16u_C3R(reinterpret_cast<uint16_t*>(s16.data()), 32,
                                           reinterpret_cast<uint16_t*>(d16.data()), 0, {4, 4}, {3, 3},
                                           BorderReplicate, nullptr, buf.data()),
            StatusBadStep);
  EXPECT_TRUE(std::all_of(d16.begin(), d16.end(), [](int16_t x) { return x == 2; }));
}

}  // namespace
