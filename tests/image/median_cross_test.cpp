// Cross median: 5- and 9-value crosses of every type and layout against a
// sorting reference (widths about the vector length, odd steps, values at
// the type's ends), the alpha channel untouched, and the checks in order with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

// Shared by all nine functions, so that check() and the error cases can pick one by layout; both
// steps are in bytes.
template <class T>
using CrossFn = StatusCode (*)(const T*, int, T*, int, ImageSize, MaskSizeCode);

// Layout 0: C1, 1: C3, 2: AC4.
template <class T>
CrossFn<T> fnOf(int layout) {
  // The array is indexed without a range check, so callers must pass a layout from 0 to 2. Any
  // type other than the two unsigned ones falls through to the 16s functions.
  if constexpr (std::is_same_v<T, uint8_t>) {
    const CrossFn<T> f[] = {ovkiFilterMedianCross_8u_C1R, ovkiFilterMedianCross_8u_C3R, ovkiFilterMedianCross_8u_AC4R};
    return f[layout];
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    const CrossFn<T> f[] = {ovkiFilterMedianCross_16u_C1R, ovkiFilterMedianCross_16u_C3R,
                            ovkiFilterMedianCross_16u_AC4R};
    return f[layout];
  } else {
    const CrossFn<T> f[] = {ovkiFilterMedianCross_16s_C1R, ovkiFilterMedianCross_16s_C3R,
                            ovkiFilterMedianCross_16s_AC4R};
    return f[layout];
  }
}

template <class T>
void check(int layout, int w, int h, int mask, uint64_t seed) {
  // Any mask code other than Mask3x3 is taken as radius 2 here, so only the two valid codes may be
  // passed.
  const int C = layout == 0 ? 1 : layout == 1 ? 3 : 4, r = mask == Mask3x3 ? 1 : 2;
  std::mt19937_64 g(seed);
  // Source with an r-pixel frame and one spare element a row (odd steps for
  // 8-bit data); values at the type's ends are frequent.
  const int sw = (w + 2 * r) * C + 1;
  std::vector<T> src(static_cast<size_t>(sw) * (h + 2 * r));
  // For unsigned types the minimum and T(0) coincide, so zero comes up twice as often as the other
  // levels.
  const T levels[] = {std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), T(0), T(1)};
  for (auto& v : src) v = g() % 4 == 0 ? levels[g() % 4] : static_cast<T>(g());
  // x and y may reach r pixels beyond the region on each side, which is how far the arms of the
  // cross extend.
  auto at = [&](int x, int y, int c) -> T& { return src[static_cast<size_t>(y + r) * sw + (x + r) * C + c]; };
  // The three spare elements at the end of each row show writes past the row; those of the last
  // row are compared at the end.
  const int dw = w * C + 3;
  std::vector<T> dst(static_cast<size_t>(dw) * h);
  for (auto& v : dst) v = static_cast<T>(g());
  const std::vector<T> before = dst;
  ASSERT_EQ(fnOf<T>(layout)(&at(0, 0, 0), sw * static_cast<int>(sizeof(T)), dst.data(), dw * static_cast<int>(sizeof(T)),
                            {w, h}, mask),
            StatusOk);
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < C; ++c) {
        const size_t i = static_cast<size_t>(y) * dw + x * C + c;
        // The old content is the expectation for the fourth channel of AC4; the filtered channels
        // replace it below.
        T want = before[i];
        if (layout != 2 || c != 3) {
          std::vector<T> v;
          // Each k adds a pixel of the row, and each nonzero k one of the column, so the centre
          // counts once: 3 + 2 = 5 values for r = 1 and 5 + 4 = 9 for r = 2.
          for (int k = -r; k <= r; ++k) {
            v.push_back(at(x + k, y, c));
            if (k) v.push_back(at(x, y + k, c));
          }
          // The count is odd, so index size / 2 (2 of 5, 4 of 9) is the exact middle and nothing
          // is averaged.
          std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
          want = v[v.size() / 2];
        }
        // bad only grows on a mismatch, and at most four are reported, so a broken kernel does not
        // flood the log.
        if (dst[i] != want && bad++ < 4)
          ADD_FAILURE() << layout << " " << w << "x" << h << " mask " << mask << " at " << x << "," << y << "," << c;
      }
  EXPECT_EQ(std::memcmp(dst.data() + static_cast<size_t>(h - 1) * dw + w * C, before.data() + static_cast<size_t>(h - 1) * dw + w * C,
                        3 * sizeof(T)),
            0);
}

template <class T>
void all(uint64_t seed) {
  // Each type runs 3 * 2 * 8 = 48 checks, so the starting seeds 1, 100 and 200 give ranges that do
  // not overlap.
  for (int layout = 0; layout < 3; ++layout)
    for (int mask : {int{Mask3x3}, int{Mask5x5}})
      for (int w : {1, 2, 7, 8, 16, 17, 33, 70})
        check<T>(layout, w, 4, mask, seed++);
}
TEST(MedianCross, AgainstSortingReference8u) { all<uint8_t>(1); }
TEST(MedianCross, AgainstSortingReference16u) { all<uint16_t>(100); }
TEST(MedianCross, AgainstSortingReference16s) { all<int16_t>(200); }

TEST(MedianCross, WorkedValues) {
  // 3x3: top 10, left 200, centre 30, right 40, bottom 50 gives 40; 16u
  // ranks 65535 highest, 16s -32768 lowest.
  const uint8_t s8[9] = {0, 10, 0, 200, 30, 40, 0, 50, 0};
  uint8_t o8 = 0;
  // Sorted, the cross is 10, 30, 40, 50, 200. The zero corners matter: a full 3x3 square would
  // give 10 instead of 40.
  ASSERT_EQ(ovkiFilterMedianCross_8u_C1R(s8 + 4, 3, &o8, 1, {1, 1}, Mask3x3), StatusOk);
  EXPECT_EQ(o8, 40);
  // The cross sorts to 1, 2, 65535, 65535, 65535, so the third value is 65535. The step of 6 bytes
  // is three 16-bit elements.
  const uint16_t s16[9] = {0, 65535, 0, 65535, 1, 65535, 0, 2, 0};
  uint16_t o16 = 0;
  ASSERT_EQ(ovkiFilterMedianCross_16u_C1R(s16 + 4, 6, &o16, 2, {1, 1}, Mask3x3), StatusOk);
  EXPECT_EQ(o16, 65535);
  // Here -32768 fills three of the five places and is the smallest, so it also holds the third.
  const int16_t ss[9] = {0, -32768, 0, -32768, 5, -32768, 0, 7, 0};
  int16_t os = 0;
  ASSERT_EQ(ovkiFilterMedianCross_16s_C1R(ss + 4, 6, &os, 2, {1, 1}, Mask3x3), StatusOk);
  EXPECT_EQ(os, -32768);
}

// Pointers, size, steps, then the mask: only 33 and 55.
TEST(MedianCross, Errors) {
  std::vector<uint8_t> src(400, 5), dst(400, 9);
  const uint8_t* s = src.data() + 2 * 40 + 8;
  // Mask 0 is invalid too, so the cases that pair it with a null source, a zero width or a zero
  // step prove that the mask is checked last.
  struct Case {
    const uint8_t* s;
    uint8_t* d;
    ImageSize roi;
    int srcStep, dstStep, mask;
    StatusCode want;
  } cases[] = {
      {nullptr, dst.data(), {2, 2}, 40, 40, 0, StatusNullPointer},
      {s, nullptr, {2, 2}, 40, 40, Mask3x3, StatusNullPointer},
      {s, dst.data(), {0, 2}, 40, 40, 0, StatusBadSize},
      {s, dst.data(), {2, -1}, 40, 40, Mask3x3, StatusBadSize},
      {s, dst.data(), {2, 2}, 0, 40, 0, StatusBadStep},
      {s, dst.data(), {2, 2}, 40, -40, Mask5x5, StatusBadStep},
      {s, dst.data(), {2, 2}, 40, 40, 13, StatusBadMaskSize},
      {s, dst.data(), {2, 2}, 40, 40, 15, StatusBadMaskSize},
      {s, dst.data(), {2, 2}, 40, 40, 31, StatusBadMaskSize},
      {s, dst.data(), {2, 2}, 40, 40, 51, StatusBadMaskSize},
      {s, dst.data(), {2, 2}, 40, 40, 0, StatusBadMaskSize},
  };
  for (int layout = 0; layout < 3; ++layout)
    for (const Case& c : cases) {
      EXPECT_EQ(fnOf<uint8_t>(layout)(c.s, c.srcStep, c.d, c.dstStep, c.roi, c.mask), c.want) << layout;
      // dst is shared by all cases and layouts and must still hold its fill after each refused
      // call.
      EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint8_t v) { return v == 9; }));
    }
  // A step below the row length is accepted.
  EXPECT_EQ(ovkiFilterMedianCross_8u_C3R(s, 4, dst.data(), 40, {2, 1}, Mask3x3), StatusOk);
}

}  // namespace
