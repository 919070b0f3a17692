// Median without borders (32f C3/C4, 64f C1): every mask class and anchors
// at the corners against a key-ordered sorting reference, values with both
// zeros, infinities and NaN; the buffer queries; the checks in order with
// nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

template <class F>
using Key = std::conditional_t<sizeof(F) == 4, uint32_t, uint64_t>;
// Turns the bits into an unsigned key that sorts like the value. Negative numbers are inverted, so
// larger magnitudes sort lower; the others get the top bit set. For 32 bits, -0 becomes 0x7FFFFFFF
// and +0 becomes 0x80000000, so -0 sorts just below +0. NaN lands beyond the infinity of its own
// sign, which gives every input a definite place.
template <class F>
Key<F> keyOf(F v) {
  Key<F> b;
  std::memcpy(&b, &v, sizeof b);
  const Key<F> top = Key<F>{1} << (8 * sizeof(F) - 1);
  return (b & top) ? ~b : b | top;
}

// For double, C is not used and the one-channel function runs; for float, any C other than 3 means
// four channels.
template <class F>
StatusCode run(int C, const F* s, int ss, F* d, int ds, ImageSize roi, ImageSize m, ImagePoint a, uint8_t* b) {
  if constexpr (std::is_same_v<F, double>) return ovkiFilterMedian_64f_C1R(s, ss, d, ds, roi, m, a, b);
  else return C == 3 ? ovkiFilterMedian_32f_C3R(s, ss, d, ds, roi, m, a, b) : ovkiFilterMedian_32f_C4R(s, ss, d, ds, roi, m, a, b);
}

template <class F>
void check(int C, int w, int h, int mw, int mh, ImagePoint a, bool specials, uint64_t seed) {
  std::mt19937_64 g(seed);
  // The image holds the region with mw - 1 and mh - 1 extra pixels, the
  // anchor's share on each side.
  const int iw = w + mw - 1, ih = h + mh - 1, sw = iw * C + 1;
  std::vector<F> src(static_cast<size_t>(sw) * ih);
  const F sp[] = {F(NAN), -F(NAN), F(INFINITY), -F(INFINITY), F(0), -F(0)};
  // Ordinary values are the nine multiples of 0.5 from -2 to 2, so windows hold many ties. With
  // specials on, about a quarter of the elements come from sp.
  for (auto& v : src) v = specials && g() % 4 == 0 ? sp[g() % 6] : F(static_cast<int>(g() % 9) - 4) * F(0.5);
  // The source pointer is moved in by the anchor, so the window of output (0, 0) starts at the
  // first element of src. That is why the reference loop below never mentions the anchor.
  const F* origin = src.data() + static_cast<size_t>(a.y) * sw + a.x * C;
  const int dw = w * C + 2;
  std::vector<F> dst(static_cast<size_t>(dw) * h, F(7));
  int size = 0;
  ASSERT_EQ((std::is_same_v<F, float> ? ovkiFilterMedianGetBufferSize_32f : ovkiFilterMedianGetBufferSize_64f)(
                {w, h}, {mw, mh}, C, &size),
            StatusOk);
  // The extra byte lets the call receive a buffer that starts at an odd address.
  std::vector<uint8_t> buf(static_cast<size_t>(size) + 1);
  ASSERT_EQ(run<F>(C, origin, sw * static_cast<int>(sizeof(F)), dst.data(), dw * static_cast<int>(sizeof(F)), {w, h},
                   {mw, mh}, a, buf.data() + 1),
            StatusOk);
  // Counts the mismatches so that at most four are reported for each call.
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < C; ++c) {
        std::vector<Key<F>> win;
        for (int j = 0; j < mh; ++j)
          for (int i = 0; i < mw; ++i) win.push_back(keyOf(src[static_cast<size_t>(y + j) * sw + (x + i) * C + c]));
        // The mask sides are odd, so the window has an odd number of keys and index size / 2 is
        // the exact median.
        std::nth_element(win.begin(), win.begin() + win.size() / 2, win.end());
        // Keys are compared instead of values: a NaN would never equal itself, and the two zeros
        // would pass for each other.
        if (keyOf(dst[static_cast<size_t>(y) * dw + x * C + c]) != win[win.size() / 2] && bad++ < 4)
          ADD_FAILURE() << C << " ch " << w << "x" << h << " mask " << mw << "x" << mh << " anchor " << a.x << ","
                        << a.y << " at " << x << "," << y << "," << c;
      }
  EXPECT_EQ(dst[static_cast<size_t>(w) * C], F(7));  // nothing past the row
}

struct Mask {
  int w, h;
};
template <class F>
void all(int C, uint64_t seed) {
  const Mask masks[] = {{1, 1}, {1, 3}, {1, 5}, {3, 1}, {5, 1}, {3, 3}, {5, 5}, {3, 5}, {5, 3}, {7, 7}, {1, 9}};
  // The anchor is tried at the centre and at two opposite corners. The seed advances with each
  // check, so the data differ from case to case.
  for (const Mask& m : masks)
    for (ImagePoint a : {ImagePoint{m.w / 2, m.h / 2}, ImagePoint{0, 0}, ImagePoint{m.w - 1, m.h - 1}})
      for (bool sp : {false, true}) {
        if (m.w == 1 && m.h == 1 && (a.x || a.y)) continue;
        check<F>(C, 21, 5, m.w, m.h, a, sp, seed++);
      }
  // Windows beyond the stack selection: radix selection by key digits.
  check<F>(C, 3, 2, 71, 61, {35, 30}, true, seed++);
}
TEST(MedianBorderless, Float3) { all<float>(3, 1); }
TEST(MedianBorderless, Float4) { all<float>(4, 100); }
TEST(MedianBorderless, Double) { all<double>(1, 200); }

TEST(MedianBorderless, BufferSizes) {
  int s = 0;
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_32f({8, 8}, {3, 3}, 3, &s), StatusOk);
  EXPECT_EQ(s, 36);
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_64f({8, 8}, {3, 3}, 1, &s), StatusOk);
  EXPECT_EQ(s, 1424);
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_64f({8, 8}, {5, 5}, 1, &s), StatusOk);
  EXPECT_EQ(s, 3600);
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_32f({8, 8}, {3, 3}, 1, &s), StatusOk);
  // With floats, one channel is accepted by this query and two are not.
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_32f({8, 8}, {3, 3}, 2, &s), StatusBadChannelNumber);
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_64f({8, 8}, {3, 3}, -1, &s), StatusBadChannelNumber);
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_64f({8, 8}, {3, 4}, 1, &s), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_64f({0, 8}, {3, 3}, 1, &s), StatusBadSize);
  EXPECT_EQ(ovkiFilterMedianGetBufferSize_32f({8, 8}, {3, 3}, 3, nullptr), StatusNullPointer);
}

TEST(MedianBorderless, Errors) {
  std::vector<float> src(400, 1.0f), dst(400, 7.0f);
  std::vector<uint8_t> buf(4096);
  // A step of 160 bytes is 40 floats, so s sits one row down and four floats in, leaving room for
  // the pixel above and to the left that a 3x3 mask with anchor (1, 1) reads.
  const float* s = src.data() + 40 + 4;
  // The source holds 1 and the destination 7, so any median written would show.
  auto unchanged = [&] { return std::all_of(dst.begin(), dst.end(), [](float v) { return v == 7.0f; }); };
  // 3 channels, width 2, 3x3: the source step must hold 4 pixels (48 bytes).
  const struct {
    const float* s;
    float* d;
    ImageSize roi, mask;
    ImagePoint a;
    // Steps are in bytes. The row with 47 is one byte short of the (2 + 3 - 1) * 3 * 4 = 48 that
    // the source needs.
    int ss, ds;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, dst.data(), {2, 2}, {3, 3}, {1, 1}, 160, 160, buf.data(), StatusNullPointer},
      {s, dst.data(), {2, 0}, {3, 3}, {1, 1}, 160, 160, buf.data(), StatusBadSize},
      {s, dst.data(), {2, 2}, {3, 3}, {1, 1}, 0, 160, buf.data(), StatusBadStep},
      {s, dst.data(), {2, 2}, {3, 2}, {1, 1}, 160, 160, buf.data(), StatusBadMaskSize},
      {s, dst.data(), {2, 2}, {0, 3}, {1, 1}, 160, 160, buf.data(), StatusBadMaskSize},
      {s, dst.data(), {2, 2}, {3, 3}, {3, 1}, 160, 160, buf.data(), StatusAnchorOutsideMask},
      {s, dst.data(), {2, 2}, {1, 1}, {0, 1}, 160, 160, buf.data(), StatusAnchorOutsideMask},
      {s, dst.data(), {2, 2}, {3, 3}, {1, 1}, 47, 160, buf.data(), StatusBadStep},
      {s, dst.data(), {2, 2}, {7, 7}, {3, 3}, 160, 160, nullptr, StatusNullPointer},
  };
  // dst is not refilled between cases, so a write by one refused call would also fail the later
  // checks.
  for (const auto& c : cases) {
    EXPECT_EQ(ovkiFilterMedian_32f_C3R(c.s, c.ss, c.d, c.ds, c.roi, c.mask, c.a, c.b), c.want);
    EXPECT_TRUE(unchanged());
  }
  // Exactly the needed step, and a fixed mask without a buffer, pass.
  EXPECT_EQ(ovkiFilterMedian_32f_C3R(s, 48, dst.data(), 160, {2, 2}, {3, 3}, {1, 1}, nullptr), StatusOk);
  // With steps of 64 bytes, or eight doubles, s64 + 9 is row 1, column 1. Unlike the 32f call
  // above, 64f needs its buffer even for a 3x3 mask.
  std::vector<double> d64(16, 7.0), s64(64, 1.0);
  EXPECT_EQ(ovkiFilterMedian_64f_C1R(s64.data() + 9, 64, d64.data(), 64, {2, 2}, {3, 3}, {1, 1}, nullptr),
            StatusNullPointer);
  EXPECT_EQ(ovkiFilterMedian_64f_C1R(s64.data() + 9, 64, d64.data(), 64, {2, 2}, {3, 3}, {-1, 1}, buf.data()),
            StatusAnchorOutsideMask);
  EXPECT_TRUE(std::all_of(d64.begin(), d64.end(), [](double v) { return v == 7.0; }));
}

}  // namespace
