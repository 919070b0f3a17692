// One-channel bordered median: every mask class against a sorting reference
// with replicated, constant, mirrored and in-memory borders, in place and
// not, with exactly the queried work buffer (guarded); cv::medianBlur for
// 8u 3x3 and 5x5 with replicated borders; the buffer query; errors that
// write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovki.h"

namespace {

template <class T>
using MedianFn = StatusCode (*)(const T*, int, T*, int, ImageSize, ImageSize, BorderType, T, uint8_t*);

template <class T>
MedianFn<T> fnOf() {
  if constexpr (std::is_same_v<T, uint8_t>) return ovkiFilterMedianBorder_8u_C1R;
  else if constexpr (std::is_same_v<T, uint16_t>) return ovkiFilterMedianBorder_16u_C1R;
  else if constexpr (std::is_same_v<T, float>) return ovkiFilterMedianBorder_32f_C1R;
  else return ovkiFilterMedianBorder_16s_C1R;
}
template <class T>
DataTypeCode typeOf() {
  return std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, uint16_t> ? Type16u
         : std::is_same_v<T, float> ? Type32f : Type16s;
}

constexpr int kMargin = 8;

// A region of w x h inside an image with kMargin pixels on every side.
template <class T>
struct Image {
  int w, h, stride;
  std::vector<T> px;
  Image(int w_, int h_, std::mt19937_64& g, int levels) : w(w_), h(h_), stride(w_ + 2 * kMargin) {
    px.resize(static_cast<size_t>(stride) * (h + 2 * kMargin));
    for (auto& v : px) {
      if constexpr (std::is_floating_point_v<T>) {
        // Few levels give ties, including -0 and +0 against each other.
        v = static_cast<T>((static_cast<long long>(g() % levels) - levels / 2) * 0.375);
        if (v == 0 && g() % 2) v = -v;
      } else {
        v = static_cast<T>(static_cast<long long>(g() % levels) + std::numeric_limits<T>::min());
      }
    }
  }
  T& at(int x, int y) { return px[static_cast<size_t>(y + kMargin) * stride + x + kMargin]; }
  T* origin() { return &at(0, 0); }
};

long ruleIndex(int kind, long s, long n) {
  if (s >= 0 && s < n) return s;
  if (kind == BorderReplicate || n == 1) return s < 0 ? 0 : n - 1;
  const long p = 2 * n - 2;
  long m = (s < 0 ? -s : s) % p;
  return m < n ? m : p - m;
}

template <class T>
std::vector<T> reference(Image<T>& img, int mw, int mh, int border, T value) {
  const int kind = border == BorderInMemAll ? BorderReplicate : border & 0xF;
  unsigned mem = border & BorderInMemAll;
  std::vector<T> out(static_cast<size_t>(img.w) * img.h);
  std::vector<T> win;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      win.clear();
      for (int j = -(mh / 2); j <= mh / 2; ++j)
        for (int i = -(mw / 2); i <= mw / 2; ++i) {
          long yy = y + j, xx = x + i;
          bool cst = false;
          if ((yy < 0 && !(mem & BorderInMemTop)) || (yy >= img.h && !(mem & BorderInMemBottom))) {
            if (kind == BorderConstant) cst = true;
            else yy = ruleIndex(kind, yy, img.h);
          }
          if ((xx < 0 && !(mem & BorderInMemLeft)) || (xx >= img.w && !(mem & BorderInMemRight))) {
            if (kind == BorderConstant) cst = true;
            else xx = ruleIndex(kind, xx, img.w);
          }
          win.push_back(cst ? value : img.at(static_cast<int>(xx), static_cast<int>(yy)));
        }
      std::nth_element(win.begin(), win.begin() + win.size() / 2, win.end());
      out[static_cast<size_t>(y) * img.w + x] = win[win.size() / 2];
    }
  return out;
}

template <class T>
void check(int w, int h, int mw, int mh, int border, bool inPlace, uint64_t seed) {
  std::mt19937_64 g(seed);
  Image<T> img(w, h, g, seed % 2 ? 7 : 65536);
  const T value = static_cast<T>(g());
  const auto want = reference(img, mw, mh, border, value);
  int size = -1;
  ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({w, h}, {mw, mh}, typeOf<T>(), 1, &size), StatusOk);
  ovktest::Guarded<uint8_t> buf(size);
  const int step = img.stride * sizeof(T);
  std::vector<T> dst(static_cast<size_t>(w) * h, T(0));
  const T* src = img.origin();
  T* d = dst.data();
  int dstStep = w * sizeof(T);
  if (inPlace) {
    d = img.origin();
    dstStep = step;
  }
  ASSERT_EQ(fnOf<T>()(src, step, d, dstStep, {w, h}, {mw, mh}, border, value, buf.data()), StatusOk);
  int bad = 0;
  for (int y = 0; y < h && bad < 5; ++y)
    for (int x = 0; x < w && bad < 5; ++x) {
      const T got = inPlace ? img.at(x, y) : dst[static_cast<size_t>(y) * w + x];
      // -0 and +0 compare equal: either may be the middle value.
      if (got != want[static_cast<size_t>(y) * w + x]) {
        ++bad;
        ADD_FAILURE() << w << "x" << h << " mask " << mw << "x" << mh << " border " << border << " inPlace "
                      << inPlace << " at " << x << "," << y << ": " << +got << " vs "
                      << +want[static_cast<size_t>(y) * w + x];
      }
    }
  EXPECT_TRUE(buf.canariesIntact());
}

struct Mask {
  int w, h;
};
const Mask k8u[] = {{1, 3}, {1, 5}, {3, 1}, {5, 1}, {3, 3}, {5, 5}, {3, 5}, {7, 7}, {17, 3}, {1, 1}};
const Mask k16[] = {{7, 7}, {1, 15}, {15, 1}, {15, 15}, {3, 3}, {5, 5}, {1, 3}, {5, 1}};
const int kBorders[] = {BorderReplicate, BorderConstant, BorderInMemAll, BorderConstant | BorderInMemTop,
                        BorderReplicate | BorderInMemLeft | BorderInMemBottom};
const ImageSize kSizes[] = {{37, 23}, {1, 1}, {4, 4}, {300, 9}, {2, 17}};

TEST(MedianBorder, EightBitMasksBordersInPlace) {
  uint64_t seed = 1;
  for (const Mask& m : k8u)
    for (int b : kBorders)
      for (const ImageSize& s : kSizes)
        for (bool ip : {false, true}) check<uint8_t>(s.width, s.height, m.w, m.h, b, ip, seed++);
}

// Large 8-bit masks keep a histogram per column from row to row: rows past
// the first of a band, rows that leave at the top, masks on both sides of
// the row and width limits of that method, every border, in place.
TEST(MedianBorder, EightBitLargeMasks) {
  const Mask masks[] = {{15, 9}, {13, 9}, {15, 7}, {31, 31}, {45, 11}, {15, 255}, {17, 257}};
  const ImageSize sizes[] = {{300, 40}, {37, 23}, {2, 17}, {1, 1}};
  uint64_t seed = 900;
  for (const Mask& m : masks)
    for (int b : kBorders)
      for (const ImageSize& s : sizes)
        for (bool ip : {false, true}) {
          // Sides in memory only within the image's margin; tall masks on
          // small regions only, to keep the reference short.
          if ((b & BorderInMemAll) && (m.w / 2 > kMargin || m.h / 2 > kMargin)) continue;
          if (m.h > 100 && (s.width > 40 || b != BorderReplicate)) continue;
          check<uint8_t>(s.width, s.height, m.w, m.h, b, ip, seed++);
        }
}

// Constant images end the coarse and fine searches at their first and last
// bins, and a 255x255 mask fills one bin of the window counts to 65025.
TEST(MedianBorder, EightBitLargeMasksConstantImages) {
  struct Case {
    int w, h, mw, mh;
    uint8_t v;
  } cases[] = {{40, 20, 31, 31, 255}, {40, 20, 31, 31, 0}, {300, 3, 255, 255, 200}, {17, 9, 15, 9, 16}};
  for (const Case& c : cases) {
    std::vector<uint8_t> src(size_t(c.w) * c.h, c.v), dst(src.size(), uint8_t(c.v + 1));
    int size = 0;
    ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({c.w, c.h}, {c.mw, c.mh}, Type8u, 1, &size), StatusOk);
    std::vector<uint8_t> buf(size);
    ASSERT_EQ(ovkiFilterMedianBorder_8u_C1R(src.data(), c.w, dst.data(), c.w, {c.w, c.h}, {c.mw, c.mh},
                                            BorderReplicate, 0, buf.data()),
              StatusOk);
    EXPECT_EQ(std::count(dst.begin(), dst.end(), c.v), static_cast<long>(dst.size())) << c.mw << "x" << c.mh;
  }
}

TEST(MedianBorder, SixteenBitMasks) {
  uint64_t seed = 100;
  for (const Mask& m : k16)
    for (int b : kBorders)
      for (bool ip : {false, true}) {
        check<int16_t>(29, 21, m.w, m.h, b, ip, seed++);
        check<uint16_t>(29, 21, m.w, m.h, b, ip, seed++);
      }
  // The mirrored border of the four volume masks, out of place.
  for (const Mask& m : k16)
    if ((m.w == 7 && m.h == 7) || m.w == 15 || m.h == 15) {
      check<int16_t>(40, 33, m.w, m.h, BorderMirror, false, seed++);
      check<int16_t>(40, 33, m.w, m.h, BorderMirror | BorderInMemRight, false, seed++);
    }
}

// Floats: the six networks and general masks, every border, in place and
// not; a window holding NaN and infinities still selects one of its values.
TEST(MedianBorder, FloatMasks) {
  uint64_t seed = 300;
  const Mask masks[] = {{1, 3}, {1, 5}, {3, 1}, {5, 1}, {3, 3}, {5, 5}, {3, 5}, {7, 7}, {1, 9}, {1, 1}};
  for (const Mask& m : masks)
    for (int b : kBorders)
      for (bool ip : {false, true}) {
        check<float>(29, 21, m.w, m.h, b, ip, seed++);
        check<float>(4, 4, m.w, m.h, b, ip, seed++);
      }
  // General masks on both sides of the method thresholds (row, column and
  // two-dimensional windows of up to 624 values and from 625 on).
  const Mask large[] = {{623, 1}, {625, 1}, {1, 623}, {1, 625}, {23, 27}, {25, 25}, {3, 17}, {41, 17}, {9, 1}};
  for (const Mask& m : large)
    for (int b : {int{BorderReplicate}, int{BorderConstant}}) {  // windows beyond the image's margin
      check<float>(37, 6, m.w, m.h, b, false, seed++);
      const bool ip = seed % 2 == 0;
      check<float>(5, 3, m.w, m.h, b, ip, seed++);
    }
  // Taller regions of many levels: two-dimensional windows moved down row
  // after row (even seeds give 65536 levels).
  for (const Mask& m : {Mask{5, 7}, Mask{9, 3}, Mask{23, 27}, Mask{41, 17}})
    for (int b : {int{BorderReplicate}, int{BorderConstant}}) {
      seed += seed % 2;
      check<float>(30, 33, m.w, m.h, b, false, seed++);
    }
  const float inf = INFINITY, nan = std::nanf("");
  for (const Mask& m : {Mask{3, 3}, Mask{5, 5}, Mask{7, 7}, Mask{3, 5}}) {
    std::vector<float> src(64);
    for (int i = 0; i < 64; ++i) src[i] = i % 7 == 0 ? nan : i % 5 == 0 ? -inf : i % 3 == 0 ? inf : float(i);
    std::vector<float> dst(64, 0.5f);
    int size = 0;
    ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({8, 8}, {m.w, m.h}, Type32f, 1, &size), StatusOk);
    std::vector<uint8_t> buf(size);
    ASSERT_EQ(ovkiFilterMedianBorder_32f_C1R(src.data(), 32, dst.data(), 32, {8, 8}, {m.w, m.h}, BorderReplicate, 0,
                                             buf.data()),
              StatusOk);
    for (float v : dst)
      EXPECT_TRUE(std::isnan(v) || std::find(src.begin(), src.end(), v) != src.end()) << v;
  }
  // A step of 6 bytes is not a multiple of the element.
  std::vector<float> img(64, 1.0f);
  std::vector<uint8_t> buf(4096);
  EXPECT_EQ(ovkiFilterMedianBorder_32f_C1R(img.data(), 6, img.data() + 32, 32, {4, 4}, {3, 3}, BorderReplicate, 0,
                                           buf.data()),
            StatusStepNotElementMultiple);
  EXPECT_EQ(img[32], 1.0f);
}

// Two-dimensional windows of 51 to 624 values (first windows sorted by
// radix) with exactly the queried buffer, which ends at a guard page: in
// place the band buffers and the window engine's rows follow the kernel's
// work, so a kernel writing past its share changes results; tall regions
// move the first window down row after row.
TEST(MedianBorder, FloatRadixWindowsQueriedBuffer) {
  uint64_t seed = 700;
  const Mask masks[] = {{3, 17}, {17, 3}, {5, 11}, {9, 9}, {25, 23}, {3, 207}, {207, 3}, {7, 7}};
  for (const Mask& m : masks)
    for (int b : {int{BorderReplicate}, int{BorderConstant}, int{BorderInMemAll}})
      for (bool ip : {false, true}) {
        if (b == BorderInMemAll && (m.w > 2 * kMargin + 1 || m.h > 2 * kMargin + 1)) continue;  // beyond the margin
        check<float>(41, 29, m.w, m.h, b, ip, seed++);
        check<float>(3, 40, m.w, m.h, b, ip, seed++);
      }
}

// Order keys in the general masks: -0 ranks below +0 and NaN with its sign
// beyond the infinities, so the result is the exact bits of the median
// rank; across a row the window moves one column per output.
TEST(MedianBorder, FloatGeneralOrderKeys) {
  const float nan = std::nanf(""), negNan = -std::nanf("");
  struct Case {
    int w, h;
  } masks[] = {{25, 25}, {7, 7}, {3, 17}, {9, 9}, {49, 1}, {1, 49}, {1, 625}, {627, 1}};
  for (const Case& m : masks) {
    const int n = m.w * m.h;
    for (int zeros : {n / 2 + 1, n / 2}) {
      // A window of `zeros` values -0.0 and the rest +0.0, then one of NaNs
      // of both signs around the same split.
      std::vector<float> src(static_cast<size_t>(m.w + 2) * m.h, 0.0f);
      int k = 0;
      for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) src[static_cast<size_t>(y) * (m.w + 2) + x] = k++ < zeros ? -0.0f : 0.0f;
      int size = 0;
      ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({1, 1}, {m.w, m.h}, Type32f, 1, &size), StatusOk);
      ovktest::Guarded<uint8_t> buf(size);
      float out = 1.0f;
      const int step = (m.w + 2) * 4;
      const float* centre = src.data() + static_cast<size_t>(m.h / 2) * (m.w + 2) + m.w / 2;
      ASSERT_EQ(ovkiFilterMedianBorder_32f_C1R(centre, step, &out, 4, {1, 1}, {m.w, m.h}, BorderInMemAll, 0, buf.data()),
                StatusOk);
      EXPECT_EQ(std::signbit(out), zeros > n / 2) << m.w << "x" << m.h;
      for (auto& v : src) v = std::signbit(v) ? negNan : nan;
      ASSERT_EQ(ovkiFilterMedianBorder_32f_C1R(centre, step, &out, 4, {1, 1}, {m.w, m.h}, BorderInMemAll, 0, buf.data()),
                StatusOk);
      EXPECT_TRUE(std::isnan(out));
      EXPECT_EQ(std::signbit(out), zeros > n / 2) << m.w << "x" << m.h;
      EXPECT_TRUE(buf.canariesIntact());
    }
  }
}

// Every float path ranks in the order of the keys (-NaN < -inf < -0 < +0 <
// +inf < +NaN): windows full of NaN, infinities and both zeros give the
// exact bits of a reference sorted by keys, the six networks included.
uint32_t floatKey(float v) {
  uint32_t b;
  std::memcpy(&b, &v, 4);
  return (b & 0x80000000u) ? ~b : b | 0x80000000u;
}
TEST(MedianBorder, FloatSpecialsRankByKey) {
  std::mt19937_64 g(991);
  const float specials[] = {NAN, -NAN, INFINITY, -INFINITY, 0.0f, -0.0f, 1.0f, -1.0f};
  const int w = 37, h = 9, stride = w + 2 * kMargin;
  std::vector<float> img(static_cast<size_t>(stride) * (h + 2 * kMargin));
  for (auto& v : img) v = specials[g() % 8];
  const float* origin = img.data() + static_cast<size_t>(kMargin) * stride + kMargin;
  const Mask masks[] = {{1, 3}, {1, 5}, {3, 1}, {5, 1}, {3, 3}, {5, 5}, {7, 7}, {3, 17}, {1, 9}, {9, 1}};
  for (const Mask& m : masks) {
    int size = 0;
    ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({w, h}, {m.w, m.h}, Type32f, 1, &size), StatusOk);
    ovktest::Guarded<uint8_t> buf(size);
    std::vector<float> dst(static_cast<size_t>(w) * h);
    ASSERT_EQ(ovkiFilterMedianBorder_32f_C1R(origin, stride * 4, dst.data(), w * 4, {w, h}, {m.w, m.h},
                                             BorderInMemAll, 0, buf.data()),
              StatusOk);
    int bad = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::vector<uint32_t> win;
        for (int j = -(m.h / 2); j <= m.h / 2; ++j)
          for (int i = -(m.w / 2); i <= m.w / 2; ++i) win.push_back(floatKey(origin[(y + j) * stride + x + i]));
        std::nth_element(win.begin(), win.begin() + win.size() / 2, win.end());
        const uint32_t got = floatKey(dst[static_cast<size_t>(y) * w + x]);
        if (got != win[win.size() / 2] && bad++ < 3)
          ADD_FAILURE() << m.w << "x" << m.h << " at " << x << "," << y;
      }
    EXPECT_EQ(bad, 0) << m.w << "x" << m.h;
  }
}

// The float 3x3 rows with no sign bit set run on their bits unmapped: sign
// bits (-0, -NaN, -inf, negatives, mixed so that their order shows) in one
// row, in the last columns, in one pixel, everywhere or nowhere still give
// the key-ranked medians (replicated borders: the rows inside run in place),
// on rows that switch between the two forms from step to step.
TEST(MedianBorder, Float3x3SignBitsInSomeRows) {
  const int w = 70, h = 12, stride = w + 2 * kMargin;
  struct Place {
    int row, col;  // -1: every one; row -2: none
  };
  const Place places[] = {{-2, 0}, {3, -1}, {-1, w - 1}, {-1, w - 2}, {0, 1}, {h - 1, -1}, {-1, -1}, {5, 64}, {-1, 31}};
  const float negatives[] = {-0.0f, -NAN, -INFINITY, -1.0f, -2.5f};
  std::mt19937_64 g(5);
  for (const Place& p : places) {
    std::vector<float> img(static_cast<size_t>(stride) * (h + 2 * kMargin));
    for (auto& v : img) v = g() % 9 == 0 ? NAN : float(g() % 5);
    float* origin = img.data() + static_cast<size_t>(kMargin) * stride + kMargin;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (p.row != -2 && (p.row == -1 || p.row == y) && (p.col == -1 || p.col == x || p.col == x + 1))
          origin[y * stride + x] = negatives[g() % 5];
    int size = 0;
    ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({w, h}, {3, 3}, Type32f, 1, &size), StatusOk);
    ovktest::Guarded<uint8_t> buf(size);
    std::vector<float> dst(static_cast<size_t>(w) * h);
    ASSERT_EQ(ovkiFilterMedianBorder_32f_C1R(origin, stride * 4, dst.data(), w * 4, {w, h}, {3, 3}, BorderReplicate,
                                             0, buf.data()),
              StatusOk);
    auto at = [&](int x, int y) { return origin[std::clamp(y, 0, h - 1) * stride + std::clamp(x, 0, w - 1)]; };
    int bad = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t win[9];
        for (int j = 0; j < 9; ++j) win[j] = floatKey(at(x + j % 3 - 1, y + j / 3 - 1));
        std::nth_element(win, win + 4, win + 9);
        if (floatKey(dst[static_cast<size_t>(y) * w + x]) != win[4] && bad++ < 3)
          ADD_FAILURE() << "place " << p.row << "," << p.col << " at " << x << "," << y;
      }
    EXPECT_EQ(bad, 0) << p.row << "," << p.col;
  }
}

TEST(MedianBorder, NetworksOnWorkedWindows) {
  // 1x3 of 10, 200, 30 is 30; 5x1 of 9, 1, 7, 3, 5 is 5; every arrangement of
  // 0..24 in a 5x5 window gives 12.
  std::vector<uint8_t> buf(4096);
  uint8_t col[3] = {10, 200, 30}, out = 0;
  ASSERT_EQ(ovkiFilterMedianBorder_8u_C1R(col + 1, 1, &out, 1, {1, 1}, {1, 3}, BorderInMemAll, 0, buf.data()),
            StatusOk);
  EXPECT_EQ(out, 30);
  uint8_t row[5] = {9, 1, 7, 3, 5};
  ASSERT_EQ(ovkiFilterMedianBorder_8u_C1R(row + 2, 5, &out, 1, {1, 1}, {5, 1}, BorderInMemAll, 0, buf.data()),
            StatusOk);
  EXPECT_EQ(out, 5);
  std::mt19937_64 g(3);
  uint8_t sq[25];
  for (int i = 0; i < 25; ++i) sq[i] = static_cast<uint8_t>(i);
  for (int t = 0; t < 200; ++t) {
    std::shuffle(sq, sq + 25, g);
    ASSERT_EQ(ovkiFilterMedianBorder_8u_C1R(sq + 12, 5, &out, 1, {1, 1}, {5, 5}, BorderInMemAll, 0, buf.data()),
              StatusOk);
    ASSERT_EQ(out, 12);
  }
}

TEST(MedianBorder, AgainstOpenCvMedianBlur) {
  cv::setNumThreads(1);
  for (int k : {3, 5}) {
    cv::Mat src(61, 97, CV_8UC1), ref;
    cv::randu(src, 0, 256);
    cv::medianBlur(src, ref, k);
    cv::Mat ours(src.size(), CV_8UC1);
    int size = 0;
    ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({97, 61}, {k, k}, Type8u, 1, &size), StatusOk);
    std::vector<uint8_t> buf(size);
    ASSERT_EQ(ovkiFilterMedianBorder_8u_C1R(src.data, static_cast<int>(src.step), ours.data,
                                            static_cast<int>(ours.step), {97, 61}, {k, k}, BorderReplicate, 0,
                                            buf.data()),
              StatusOk);
    EXPECT_EQ(cv::norm(ours, ref, cv::NORM_INF), 0.0) << k;
  }
}

TEST(MedianBorder, BufferQuery) {
  int size = -1;
  // 8u, 100 x 50, 3x3: IE 2*3*128, strips 2*128 + 2*64, WA max(4*102, 4*52) rounded.
  ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize({100, 50}, {3, 3}, Type8u, 1, &size), StatusOk);
  EXPECT_EQ(size, 768 + 384 + 416);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({100, 50}, {3, 3}, Type8u, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({0, 50}, {3, 3}, Type8u, 1, &size), StatusBadSize);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({10, 50}, {0, 3}, Type8u, 1, &size), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({10, 50}, {4, 3}, Type8u, 1, &size), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({10, 50}, {3, 3}, Type8u, 2, &size), StatusBadChannelNumber);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({10, 50}, {3, 3}, Type32f, 3, &size), StatusBadDataType);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({10, 50}, {3, 3}, Type64f, 1, &size), StatusBadDataType);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({10, 50}, {3, 3}, Type32f, 1, &size), StatusOk);
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({10, 50}, {3, 3}, Type16u, 4, &size), StatusOk);
  size = -1;
  EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize({2000000000, 2000}, {3, 3}, Type8u, 1, &size),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(size, 0);
}

TEST(MedianBorder, ErrorsWriteNothing) {
  std::vector<int16_t> src(100, 3);
  ovktest::Guarded<int16_t> dst(100);
  dst.fill(9);
  dst.snapshot();
  std::vector<uint8_t> buf(1 << 16);
  struct E {
    const int16_t* src;
    int srcStep;
    int16_t* dst;
    int dstStep;
    ImageSize roi, mask;
    int border;
    uint8_t* buf;
    StatusCode want;
  } cases[] = {
      {nullptr, 20, dst.data(), 20, {10, 10}, {3, 3}, BorderReplicate, buf.data(), StatusNullPointer},
      {src.data(), 20, nullptr, 20, {10, 10}, {3, 3}, BorderReplicate, buf.data(), StatusNullPointer},
      {src.data(), 20, dst.data(), 20, {10, 10}, {3, 3}, BorderReplicate, nullptr, StatusNullPointer},
      {src.data(), 20, dst.data(), 20, {0, 10}, {3, 3}, BorderReplicate, buf.data(), StatusBadSize},
      {src.data(), 21, dst.data(), 20, {10, 10}, {3, 3}, BorderReplicate, buf.data(), StatusStepNotElementMultiple},
      {src.data(), 20, dst.data(), 20, {10, 10}, {0, 3}, BorderReplicate, buf.data(), StatusBadMaskSize},
      {src.data(), 20, dst.data(), 20, {10, 10}, {4, 3}, BorderReplicate, buf.data(), StatusBadMaskSize},
      {src.data(), 20, dst.data(), 20, {10, 10}, {3, 3}, 0x100, buf.data(), StatusBadBorderType},
      {src.data(), 20, dst.data(), 20, {10, 10}, {3, 3}, 0x10, buf.data(), StatusBadBorderType},
      {src.data(), 20, dst.data(), 20, {10, 10}, {3, 3}, BorderMirror, buf.data(), StatusBadBorderType},
      {src.data(), 20, dst.data(), 20, {10, 10}, {3, 3}, BorderWrap, buf.data(), StatusBadBorderType},
      {src.data(), 20, dst.data(), 20, {10, 10}, {3, 3}, BorderReplicate, buf.data(), StatusOk},
  };
  for (const E& e : cases) {
    if (e.want == StatusOk) continue;
    EXPECT_EQ(ovkiFilterMedianBorder_16s_C1R(e.src, e.srcStep, e.dst, e.dstStep, e.roi, e.mask, e.border, 0, e.buf),
              e.want);
    EXPECT_TRUE(dst.unchanged());
  }
  // In place, the volume masks refuse the mirrored border.
  std::vector<int16_t> img(100, 1);
  EXPECT_EQ(ovkiFilterMedianBorder_16s_C1R(img.data(), 20, img.data(), 20, {10, 10}, {7, 7}, BorderMirror, 0,
                                           buf.data()),
            StatusBadBorderType);
  // 8u accepts any step parity.
  std::vector<uint8_t> s8(99, 5), d8(99, 0);
  EXPECT_EQ(ovkiFilterMedianBorder_8u_C1R(s8.data(), 11, d8.data(), 11, {9, 9}, {3, 3}, BorderReplicate, 0,
                                          buf.data()),
            StatusOk);
  EXPECT_EQ(d8[0], 5);
}

}  // namespace
