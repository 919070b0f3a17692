// Color median: 3x3 and 5x5 windows of every type and layout against a
// direct model (each pixel's distance sum computed afresh, the first least
// in row order), floats on values whose sums are exact; ties to the first
// read; alpha untouched; the checks in order with nothing written.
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

// One signature covers all six entry points: source and its step, destination and its step, size,
// mask code. Steps are in bytes, so check() multiplies its element strides by sizeof(T).
template <class T>
using ColorFn = StatusCode (*)(const T*, int, T*, int, ImageSize, MaskSizeCode);

template <class T>
ColorFn<T> fnOf(bool alpha) {
  if constexpr (std::is_same_v<T, uint8_t>) return alpha ? ovkiFilterMedianColor_8u_AC4R : ovkiFilterMedianColor_8u_C3R;
  else if constexpr (std::is_same_v<T, int16_t>)
    return alpha ? ovkiFilterMedianColor_16s_AC4R : ovkiFilterMedianColor_16s_C3R;
  else return alpha ? ovkiFilterMedianColor_32f_AC4R : ovkiFilterMedianColor_32f_C3R;
}

// Few levels make equal pixels and equal distance sums frequent, which exercises the tie rule.
// Floats are small whole numbers (3 levels give -1, 0, 1), so adding their differences never
// rounds and ties stay exact.
template <class T>
T randomValue(std::mt19937_64& g, int levels) {
  if constexpr (std::is_same_v<T, float>) {
    const float v = static_cast<float>(static_cast<int>(g() % levels) - levels / 2);
    // Both zeros give the same distances but differ in their bits, so the byte comparison in
    // check() shows which pixel was really copied.
    return v == 0 && g() % 2 ? -0.0f : v;
  } else if constexpr (std::is_same_v<T, int16_t>) {
    // About one value in five is an end of the range; the two ends differ by 65535, which does not
    // fit in 16 signed bits.
    return g() % 5 == 0 ? (g() % 2 ? int16_t{-32768} : int16_t{32767}) : static_cast<int16_t>(g() % levels);
  } else {
    return static_cast<T>(g() % levels);
  }
}

template <class T>
void check(bool alpha, int w, int h, int mask, int levels, uint64_t seed) {
  // With alpha a pixel takes four elements, but only the first three enter the distances.
  const int C = alpha ? 4 : 3, r = mask == Mask3x3 ? 1 : 2, D = 2 * r + 1;
  std::mt19937_64 g(seed);
  // The stride counts elements: a frame of r pixels on each side plus two spare ones. For w = 1, r
  // = 1 and C = 3 that is 3 * 3 + 2 = 11.
  const int sw = (w + 2 * r) * C + 2;
  std::vector<T> src(static_cast<size_t>(sw) * (h + 2 * r));
  for (auto& v : src) v = randomValue<T>(g, levels);
  // Coordinates may run from -r to w - 1 + r across and likewise down, so every window lies inside
  // src.
  auto at = [&](int x, int y) { return &src[static_cast<size_t>(y + r) * sw + (x + r) * C]; };
  const int dw = w * C + 1;
  std::vector<T> dst(static_cast<size_t>(dw) * h);
  for (auto& v : dst) v = static_cast<T>(g() % 100);
  const std::vector<T> before = dst;
  ASSERT_EQ(fnOf<T>(alpha)(at(0, 0), sw * static_cast<int>(sizeof(T)), dst.data(), dw * static_cast<int>(sizeof(T)),
                           {w, h}, mask),
            StatusOk);
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double best = 0;
      const T* win = nullptr;
      // k walks the window in row order: with D = 3, k = 5 is column 5 % 3 - 1 = 1 and row 5 / 3 -
      // 1 = 0.
      for (int k = 0; k < D * D; ++k) {
        const T* p = at(x + k % D - r, y + k / D - r);
        double s = 0;
        for (int j = 0; j < D * D; ++j) {
          const T* q = at(x + j % D - r, y + j / D - r);
          for (int c = 0; c < 3; ++c) s += std::fabs(double(p[c]) - double(q[c]));
        }
        // The strict comparison keeps the earlier pixel on equal sums; using <= would make the
        // last one win.
        if (!win || s < best) best = s, win = p;
      }
      const T* got = &dst[static_cast<size_t>(y) * dw + x * C];
      const T* old = &before[static_cast<size_t>(y) * dw + x * C];
      // Bytes are compared, not values, so a wrong zero sign fails. Alpha must equal what dst held
      // before the call.
      const bool ok = std::memcmp(got, win, 3 * sizeof(T)) == 0 && (!alpha || std::memcmp(got + 3, old + 3, sizeof(T)) == 0);
      if (!ok && bad++ < 4) ADD_FAILURE() << alpha << " " << w << "x" << h << " mask " << mask << " at " << x << "," << y;
    }
}

template <class T>
void all(uint64_t seed) {
  for (bool alpha : {false, true})
    for (int mask : {int{Mask3x3}, int{Mask5x5}})
      for (int levels : {3, 256}) {
        // A single pixel, then a region whose width is no multiple of 2, 4 or 8. Each check gets
        // its own seed.
        check<T>(alpha, 1, 1, mask, levels, seed++);
        check<T>(alpha, 29, 7, mask, levels, seed++);
      }
}
TEST(MedianColor, AgainstDirectModel8u) { all<uint8_t>(1); }
TEST(MedianColor, AgainstDirectModel16s) { all<int16_t>(100); }
TEST(MedianColor, AgainstDirectModel32f) { all<float>(200); }

// Four pixels (0, 0, 0), four (2, 0, 0) and one (1, 5, 0): both colors sum
// to 14, the first read wins.
TEST(MedianColor, TieGoesToFirstRead) {
  for (bool aFirst : {true, false}) {
    uint8_t src[27];
    // Kind 0 takes the corners, kind 1 the edge middles, kind 2 the centre. A corner sums 4 * 2 +
    // (1 + 5) = 14, an edge middle the same, the centre 8 * 6 = 48.
    const int order[9] = {0, 1, 0, 1, 2, 1, 0, 1, 0};
    for (int k = 0; k < 9; ++k) {
      int kind = order[k];
      // Swapping kinds 0 and 1 puts (2, 0, 0) at the top left, so a preference for the smaller
      // color would fail here.
      if (!aFirst && kind < 2) kind ^= 1;
      src[3 * k] = kind == 0 ? 0 : kind == 1 ? 2 : 1;
      src[3 * k + 1] = kind == 2 ? 5 : 0;
      src[3 * k + 2] = 0;
    }
    uint8_t out[3] = {9, 9, 9};
    // Element 12 is the centre pixel, and a step of 9 bytes is three pixels.
    ASSERT_EQ(ovkiFilterMedianColor_8u_C3R(src + 12, 9, out, 3, {1, 1}, Mask3x3), StatusOk);
    EXPECT_EQ(out[0], aFirst ? 0 : 2);
    EXPECT_EQ(out[1], 0);
  }
}

TEST(MedianColor, Errors) {
  std::vector<float> src(200, 1.0f), dst(200, 7.0f);
  const float* s = src.data() + 2 * 20 + 8;
  // The first case has both a null source and a zero width and expects the pointer error, which
  // fixes the order of those two checks.
  struct Case {
    const float* s;
    float* d;
    ImageSize roi;
    int srcStep, dstStep, mask;
    StatusCode want;
  } cases[] = {
      {nullptr, dst.data(), {0, 2}, 80, 80, Mask3x3, StatusNullPointer},
      {s, nullptr, {2, 2}, 80, 80, Mask3x3, StatusNullPointer},
      {s, dst.data(), {2, 0}, 80, 80, Mask3x3, StatusBadSize},
      {s, dst.data(), {2, 1}, 0, 80, Mask3x3, StatusBadStep},
      {s, dst.data(), {2, 1}, 80, -4, Mask5x5, StatusBadStep},
      {s, dst.data(), {2, 2}, 80, 80, 35, StatusBadMaskSize},
      {s, dst.data(), {2, 2}, 80, 80, 13, StatusBadMaskSize},
  };
  for (bool alpha : {false, true})
    for (const Case& c : cases) {
      EXPECT_EQ(fnOf<float>(alpha)(c.s, c.srcStep, c.d, c.dstStep, c.roi, c.mask), c.want);
      EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](float v) { return v == 7.0f; }));
    }
}

}  // namespace
