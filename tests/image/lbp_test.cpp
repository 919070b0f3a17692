// Local binary pattern images: the five forms, every mode and border word,
// against a plain reference of the codes over the replicated source; errors
// and untouched pixels around the region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

// Offsets are row first, so {-1, 0} is the pixel above and {0, 1} the one to the right. The order
// of a list matters: bitOf turns a position in it into a code bit, so swapping two entries changes
// the expected codes.
struct Off {
  int dy, dx;
};
const std::vector<Off> kSet3 = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
// The diagonals sit at distance 1 and the axis neighbours at distance 2. The walk still starts at
// the upper left and runs clockwise as in kSet3, so bitOf serves both.
const std::vector<Off> kSet8 = {{-1, -1}, {-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}};
const std::vector<Off> kSet16 = {{-1, -2}, {-1, -1}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 1}, {-1, 2}, {0, 2},
                                 {1, 2},   {1, 1},   {2, 1},   {2, 0},   {2, -1}, {1, -1}, {1, -2}, {0, -2}};

// Code bit k belongs to neighbour (t + k) mod n clockwise, (t - k) mod n
// counter-clockwise, t = 0 or n - 1 (from the left).
int bitOf(int mode, int i, int n) {
  // Bit 0 of the mode picks the direction, bit 1 the start. Neighbour 3 of 8 gets bit 5 in mode 0
  // (-5 mod 8 is 3), bit 3 in mode 1, and bit 4 in modes 2 (7 - 4) and 3 (11 mod 8).
  const bool cw = mode & 1, fromLeft = mode & 2;
  const int t = fromLeft ? n - 1 : 0;
  // Searches for k instead of inverting the formula. The added n is needed because C++ gives -5 %
  // 8 as -5. The n steps visit each index once, so an i in 0 ... n - 1 is found.
  for (int k = 0; k < n; ++k)
    if ((cw ? (t + k) % n : ((t - k) % n + n) % n) == i) return k;
  return -1;
}

// A failed ASSERT leaves only this function, so a caller that loops has to ask HasFatalFailure
// itself.
template <class T, class D>
void check(StatusCode (*f)(const T*, int, D*, int, ImageSize, int, int), const std::vector<Off>& set, int w, int h,
           int mode, int word) {
  // Must be at least 2, the reach of the 5x5 sets: with all sides in memory the reference reads
  // that far outside the region.
  const int margin = 3;
  Plane<T> src(w, h, 1, margin, 91 + w * 7 + h, 0, std::is_floating_point_v<T> ? 4 : 5);  // many ties
  Plane<D> dst(w, h, 1, 2, 5, 0, 200);
  const std::vector<D> before = dst.data;
  ASSERT_EQ(f(src.roi(), src.step(), dst.roi(), dst.step(), {w, h}, mode, word), StatusOk);
  const int n = static_cast<int>(set.size());
  // 0xF0, 0xF1 and 0xFF all count as every side in memory, whatever the low nibble holds;
  // neighbours then come straight from the margin.
  const bool all = (word >> 4) == 15;
  // The low nibble is replaced and bits above 0xFF are dropped, so the expected codes depend only
  // on the side flags: 0x36 is checked as 0x30 with replication, 0x162 as 0x60.
  const int bw = all ? 0xF1 : ((word & 0xF0) | BorderReplicate);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const T c = src.at(x, y, 0);
      unsigned code = 0;
      for (int i = 0; i < n; ++i) {
        const T nb = all ? src.at(x + set[i].dx, y + set[i].dy, 0)
                         : ovktest::bordered(src, x + set[i].dx, y + set[i].dy, 0, bw, static_cast<const T*>(nullptr));
        // Equality sets the bit, hence a source rich in ties. The mask makes modes 5 and 6 expect
        // the codes of modes 1 and 2.
        if (nb >= c) code |= 1u << bitOf(mode & 3, i, n);
      }
      ASSERT_EQ(dst.at(x, y, 0), static_cast<D>(code)) << x << "," << y << " mode " << mode << " word " << word;
    }
  // The ring is 2 wide, the same margin dst was built with, so the index below stays inside its
  // rows.
  for (int y = -2; y < h + 2; ++y)
    for (int x = -2; x < w + 2; ++x)
      if (x < 0 || y < 0 || x >= w || y >= h) {
        ASSERT_EQ(dst.at(x, y, 0), before[static_cast<std::size_t>(y + 2) * dst.stride + x + 2]);
      }
}

template <class T, class D>
void checkAll(StatusCode (*f)(const T*, int, D*, int, ImageSize, int, int), const std::vector<Off>& set,
              std::vector<int> modes = {0, 1, 2, 3, 5, 6}) {
  // 1x1 and 2x2 are smaller than the window, so neighbours fall past opposite sides in one region.
  const int sizes[][2] = {{23, 17}, {4, 4}, {1, 1}, {3, 9}, {2, 2}, {40, 5}, {9, 3}, {12, 3}, {7, 2}};
  for (const auto& s : sizes)
    for (int mode : modes)
      for (int word : {1, 0, 0x36, 0xF0, 0xFF, 0x10, 0x20, 0x40, 0x80, 0x93, 0x162}) {
        check(f, set, s[0], s[1], mode, word);
        if (::testing::Test::HasFatalFailure()) return;
      }
}

TEST(LbpImage, Reference) {
  checkAll(ovkiLBPImageMode3x3_8u_C1R, kSet3);
  checkAll(ovkiLBPImageMode5x5_8u_C1R, kSet8);
  checkAll(ovkiLBPImageMode5x5_8u16u_C1R, kSet16);
  checkAll(ovkiLBPImageMode5x5_32f8u_C1R, kSet8);
  checkAll(ovkiLBPImageMode5x5_32f16u_C1R, kSet16);
  // Modes 5 and 6 are left out because this function is not expected to reduce them to 1 and 2:
  // Float3x3Codes wants dst untouched for modes outside 0 ... 3.
  checkAll(ovkiLBPImageMode3x3_32f8u_C1R, kSet3, {0, 1, 2, 3});
}

// Float 3x3 codes: fixed images, the single-pixel region, modes outside
// 0 ... 3, and infinities by the difference rule on every path (inf - inf is
// NaN, so a window of +inf gives 0 at every pixel and width).
TEST(LbpImage, Float3x3Codes) {
  for (int w : {1, 5, 8, 9, 12, 17}) {
    const int h = 3, W = w + 2;
    std::vector<float> img(static_cast<std::size_t>(W) * (h + 2), 1.0f);
    std::vector<uint8_t> out(static_cast<std::size_t>(w) * h, 7);
    // Skips one margin row and one margin column, so a 3x3 window at any region pixel stays inside
    // img when the word says the sides are in memory.
    const float* roi = img.data() + W + 1;
    for (int mode = 0; mode < 4; ++mode)
      for (int word : {static_cast<int>(BorderReplicate), static_cast<int>(BorderConstant), 0xF0, 0xF1}) {
        ASSERT_EQ(ovkiLBPImageMode3x3_32f8u_C1R(roi, W * 4, out.data(), w, {w, h}, mode, word), StatusOk);
        for (uint8_t c : out) ASSERT_EQ(c, 255) << "constant w " << w;
      }
    // 0 on 1s at (0, 1): its code 255, its right neighbour's 127 / 253 / 254 / 254.
    if (w >= 2) {
      img[static_cast<std::size_t>(2) * W + 1] = 0.0f;
      // Indexed by mode. The zero is neighbour 7 of the pixel to its right and 0 >= 1 fails, so
      // 255 loses one bit: bit 1 in mode 0 (253), bit 7 in mode 1 (127), bit 0 in modes 2 and 3
      // (254).
      const int right[4] = {253, 127, 254, 254};
      for (int mode = 0; mode < 4; ++mode) {
        ASSERT_EQ(ovkiLBPImageMode3x3_32f8u_C1R(roi, W * 4, out.data(), w, {w, h}, mode, 0xF0), StatusOk);
        EXPECT_EQ(out[w], 255) << mode;
        EXPECT_EQ(out[w + 1], right[mode]) << mode << " w " << w;
      }
      img[static_cast<std::size_t>(2) * W + 1] = 1.0f;
    }
    std::fill(img.begin(), img.end(), std::numeric_limits<float>::infinity());
    for (int word : {0xF0, 0}) {
      // A direct nb >= c would give 255 here, since inf >= inf holds; expecting 0 pins the rule to
      // the sign of nb - c.
      ASSERT_EQ(ovkiLBPImageMode3x3_32f8u_C1R(roi, W * 4, out.data(), w, {w, h}, 1, word), StatusOk);
      for (uint8_t c : out) ASSERT_EQ(c, 0) << "infinite w " << w;
    }
  }
  const float one[1] = {3.0f};
  uint8_t code = 0;
  // Word 0 sets no side flag, so all eight neighbours clamp to the single float, tie with it and
  // set their bits.
  ASSERT_EQ(ovkiLBPImageMode3x3_32f8u_C1R(one, 4, &code, 1, {1, 1}, 2, 0), StatusOk);
  EXPECT_EQ(code, 255);
  ovktest::Guarded<float> src(64);
  src.fill(1.0f);
  ovktest::Guarded<uint8_t> dst(64);
  dst.snapshot();
  // Step 32 is 8 floats, so data() + 9 is pixel (1, 1) of an 8x8 image and the 6x6 region keeps a
  // margin of one. The call returns StatusOk but must write nothing, which the closing unchanged()
  // checks.
  for (int mode : {4, -1, 7}) EXPECT_EQ(ovkiLBPImageMode3x3_32f8u_C1R(src.data() + 9, 32, dst.data(), 8, {6, 6}, mode, 0), StatusOk);
  EXPECT_EQ(ovkiLBPImageMode3x3_32f8u_C1R(nullptr, 32, dst.data(), 8, {6, 6}, 4, 0), StatusNullPointer);
  EXPECT_EQ(ovkiLBPImageMode3x3_32f8u_C1R(src.data(), 32, nullptr, 8, {6, 6}, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovkiLBPImageMode3x3_32f8u_C1R(src.data(), 32, dst.data(), 8, {6, 0}, 1, 0), StatusBadSize);
  EXPECT_TRUE(dst.unchanged());
}

TEST(LbpImage, FixedCodes) {
  // Only the right neighbour at least the centre: bit of neighbour 3.
  const uint8_t img[9] = {0, 0, 0, 0, 5, 9, 0, 0, 0};
  uint8_t code = 0;
  // Neighbour 3 maps to bits 5, 3, 4 and 4 for modes 0 to 3, giving 32, 8, 16 and 16.
  const int want[4] = {32, 8, 16, 16};
  for (int mode = 0; mode < 4; ++mode) {
    ASSERT_EQ(ovkiLBPImageMode3x3_8u_C1R(img + 4, 3, &code, 1, {1, 1}, mode, BorderInMemAll), StatusOk);
    EXPECT_EQ(code, want[mode]) << mode;
  }
  // A NaN centre gives 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Index 12 is the centre of a 5x5 image with 20-byte rows. Comparisons with NaN are false, so no
  // bit is set; a centre of 1 would tie everywhere and give 255.
  const float f[25] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, nan, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  ASSERT_EQ(ovkiLBPImageMode5x5_32f8u_C1R(f + 12, 20, &code, 1, {1, 1}, 1, BorderInMemAll), StatusOk);
  EXPECT_EQ(code, 0);
}

TEST(LbpImage, Errors) {
  ovktest::Guarded<uint8_t> src(64), dst(64);
  ovktest::Guarded<uint16_t> d16(64);
  dst.snapshot();
  d16.snapshot();
  EXPECT_EQ(ovkiLBPImageMode3x3_8u_C1R(nullptr, 8, dst.data(), 8, {8, 8}, 1, 1), StatusNullPointer);
  // Both the pointer and the width are bad: the null pointer is reported first.
  EXPECT_EQ(ovkiLBPImageMode5x5_8u_C1R(src.data(), 8, nullptr, 8, {0, 8}, 1, 1), StatusNullPointer);
  EXPECT_EQ(ovkiLBPImageMode5x5_8u_C1R(src.data(), 8, dst.data(), 8, {0, 8}, 1, 1), StatusBadSize);
  EXPECT_EQ(ovkiLBPImageMode5x5_8u16u_C1R(src.data(), 8, d16.data(), 16, {8, -1}, 1, 1), StatusBadSize);
  EXPECT_EQ(ovkiLBPImageMode5x5_32f8u_C1R(nullptr, 8, dst.data(), 8, {8, 8}, 1, 1), StatusNullPointer);
  EXPECT_EQ(ovkiLBPImageMode5x5_32f16u_C1R(reinterpret_cast<const float*>(src.data()), 8, d16.data(), 16, {8, 0}, 1,
                                           1),
            StatusBadSize);
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(d16.unchanged());
}

// Horizontal correlation against the definition: rows, and columns of each
// image, beyond a side not in memory clamped to the edge; offsets clamped to
// -w ... w; low regions (heights 1 to 3) included; nothing written around.
template <class T>
void corrCase(StatusCode (*f)(const T*, int, const T*, int, T*, int, ImageSize, int, int), int w, int h, int s,
              int word, unsigned seed) {
  const int mA = 2, mB = 2 + w + 1;  // margins: B is read up to the clamped offset past a side in memory
  const int aw = w + 2 * mA, bw = w + 2 * mB, rh = h + 4;
  std::vector<T> A(static_cast<std::size_t>(aw) * rh), B(static_cast<std::size_t>(bw) * rh);
  unsigned r = seed;
  // Unsigned overflow wraps by definition, so the sequence repeats for a given seed. The shift
  // drops the low bits, which have short periods in such a generator.
  auto next = [&] { r = r * 1103515245u + 12345u; return static_cast<T>(r >> 9); };
  for (auto& v : A) v = next();
  for (auto& v : B) v = next();
  const int dw = w + 4;
  std::vector<T> D(static_cast<std::size_t>(dw) * rh, static_cast<T>(77));
  const std::vector<T> before = D;
  const T* a0 = A.data() + 2 * aw + mA;
  const T* b0 = B.data() + 2 * bw + mB;
  T* d0 = D.data() + 2 * dw + 2;
  ASSERT_EQ(f(a0, aw * static_cast<int>(sizeof(T)), b0, bw * static_cast<int>(sizeof(T)), d0,
              dw * static_cast<int>(sizeof(T)), {w, h}, s, word),
            StatusOk);
  // With w = 23, s = 33 becomes 23. The margin mB relies on this: the farthest column read in B is
  // (w - 1) + 2 + w, which is w + 2 past the last one and within its w + 3.
  const int sc = s > w ? w : s < -w ? -w : s;
  const bool all = (word >> 4) == 15;
  const bool top = all || (word & 0x10), bot = all || (word & 0x20), lft = all || (word & 0x40), rgt = all || (word & 0x80);
  // lo and hi say that the side is in memory, in which case v passes through even when it is
  // outside 0 ... n - 1.
  auto cl = [](int v, bool lo, bool hi, int n) { return (!lo && v < 0) ? 0 : (!hi && v >= n) ? n - 1 : v; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int want = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int yy = cl(y + dy, top, bot, h);
          const T va = a0[static_cast<std::ptrdiff_t>(yy) * aw + cl(x + dx, lft, rgt, w)];
          // The shift is added before the clamp: with w = 23, x = 20, dx = 2 and sc = 23, column
          // 45 becomes 22 unless the right side is in memory. The row yy is shared by both images.
          const T vb = b0[static_cast<std::ptrdiff_t>(yy) * bw + cl(x + dx + sc, lft, rgt, w)];
          // Counts the differing bits over the 5x5 window. T is unsigned, so the cast brings in no
          // sign bits.
          want += __builtin_popcount(static_cast<unsigned>(va ^ vb));
        }
      ASSERT_EQ(d0[static_cast<std::ptrdiff_t>(y) * dw + x], want)
          << "w " << w << " h " << h << " s " << s << " word " << word << " at " << x << "," << y;
    }
  for (int y = -2; y < h + 2; ++y)
    for (int x = -2; x < w + 2; ++x)
      if (x < 0 || y < 0 || x >= w || y >= h) {
        ASSERT_EQ(d0[static_cast<std::ptrdiff_t>(y) * dw + x], 77);
      }
}

TEST(LbpHorizCorr, Definition) {
  const int sizes[][2] = {{23, 17}, {5, 6}, {1, 1}, {7, 1}, {9, 2}, {30, 3}, {6, 4}, {40, 9}, {300, 5}};
  unsigned seed = 1;
  for (const auto& z : sizes)
    for (int s : {0, 1, 2, 3, -1, -4, z[0], -z[0], z[0] + 10, -(z[0] + 10)})
      for (int word : {1, 0, 0xF0, 0xF1, 0x10, 0x20, 0x40, 0x80, 0xC0, 0x93, 0x130}) {
        // A new seed for each call gives each case its own image data.
        corrCase(ovkiLBPImageHorizCorr_8u_C1R, z[0], z[1], s, word, ++seed);
        corrCase(ovkiLBPImageHorizCorr_16u_C1R, z[0], z[1], s, word, ++seed);
        if (::testing::Test::HasFatalFailure()) return;
      }
}

TEST(LbpHorizCorr, ExtremesAndErrors) {
  std::vector<uint8_t> z8(64, 0), o8(64, 0xFF), d8(64, 9);
  std::vector<uint16_t> z16(64, 0), o16(64, 0xFFFF), d16(64, 9);
  ASSERT_EQ(ovkiLBPImageHorizCorr_8u_C1R(z8.data(), 8, o8.data(), 8, d8.data(), 8, {8, 8}, 3, 1), StatusOk);
  // All 25 window positions differ in 8 bits, so the largest 8-bit sum is 200 and still fits the
  // output type; for 16 bits it is 25 * 16 = 400.
  for (uint8_t v : d8) EXPECT_EQ(v, 200);
  ASSERT_EQ(ovkiLBPImageHorizCorr_16u_C1R(z16.data(), 16, o16.data(), 16, d16.data(), 16, {8, 8}, -2, 0), StatusOk);
  for (uint16_t v : d16) EXPECT_EQ(v, 400);
  ovktest::Guarded<uint8_t> dst(64);
  dst.snapshot();
  EXPECT_EQ(ovkiLBPImageHorizCorr_8u_C1R(nullptr, 8, o8.data(), 8, dst.data(), 8, {8, 8}, 0, 1), StatusNullPointer);
  EXPECT_EQ(ovkiLBPImageHorizCorr_8u_C1R(z8.data(), 8, nullptr, 8, dst.data(), 8, {8, 8}, 0, 1), StatusNullPointer);
  EXPECT_EQ(ovkiLBPImageHorizCorr_8u_C1R(z8.data(), 8, o8.data(), 8, nullptr, 8, {0, 8}, 0, 1), StatusNullPointer);
  EXPECT_EQ(ovkiLBPImageHorizCorr_8u_C1R(z8.data(), 8, o8.data(), 8, dst.data(), 8, {0, 8}, 0, 1), StatusBadSize);
  EXPECT_EQ(ovkiLBPImageHorizCorr_8u_C1R(z8.data(), 8, o8.data(), 8, dst.data(), 8, {8, -1}, 0, 1), StatusBadSize);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
