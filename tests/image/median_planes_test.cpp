// Median of three planes: worked values, every width about the vector
// length against min/max of the three, negative steps, and the checks in
// order with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "ovki.h"

namespace {

// Calls the three-plane median through an array of three plane pointers that share one source
// step, and compares each output byte with a hand-worked or min/max result.
TEST(MedianPlanes, WorkedValues) {
  // The first three values are one pixel from each plane and the fourth is their median; the rows
  // include ties and different positions for the middle value.
  const uint8_t cases[][4] = {{10, 10, 200, 10}, {0, 255, 255, 255}, {5, 1, 3, 3}, {3, 5, 1, 3}, {7, 7, 7, 7}};
  for (const auto& c : cases) {
    const uint8_t* p[3] = {&c[0], &c[1], &c[2]};
    uint8_t out = 0;
    ASSERT_EQ(ovkiMedian_8u_P3C1R(p, 1, &out, 1, {1, 1}), StatusOk);
    EXPECT_EQ(out, c[3]);
  }
}

TEST(MedianPlanes, EveryWidth) {
  std::mt19937_64 g(2);
  for (int w = 1; w <= 70; ++w) {
    const int h = 3, step = w + 5;
    std::vector<uint8_t> planes[3];
    for (auto& pl : planes) {
      pl.resize(static_cast<size_t>(step) * h);
      // Only 0, 60, 120, 180 and 240 occur, so ties between planes are frequent.
      for (auto& v : pl) v = static_cast<uint8_t>(g() % 5 * 60);
    }
    // Bottom row first: a negative step walks upward.
    const uint8_t* p[3] = {planes[0].data() + (h - 1) * step, planes[1].data() + (h - 1) * step,
                           planes[2].data() + (h - 1) * step};
    // Each output row has one spare byte set to 1, a value no source pixel takes, so a write past
    // the width shows up in the last loop.
    std::vector<uint8_t> dst(static_cast<size_t>(w + 1) * h, 1);
    ASSERT_EQ(ovkiMedian_8u_P3C1R(p, -step, dst.data(), w + 1, {w, h}), StatusOk);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Output row y comes from source row h - 1 - y; with h = 3, row 0 reads row 2.
        const size_t i = static_cast<size_t>(h - 1 - y) * step + x;
        const uint8_t a = planes[0][i], b = planes[1][i], c = planes[2][i];
        ASSERT_EQ(dst[static_cast<size_t>(y) * (w + 1) + x], std::max(std::min(a, b), std::min(std::max(a, b), c)));
      }
    for (int y = 0; y < h; ++y) ASSERT_EQ(dst[static_cast<size_t>(y) * (w + 1) + w], 1);
  }
}

TEST(MedianPlanes, Errors) {
  const uint8_t v[4] = {1, 2, 3, 4};
  uint8_t out = 9;
  // The null middle plane ranks after the size check: size {0, 1} still reports StatusBadSize, and
  // only a valid size reaches StatusNullPointer for the plane.
  const uint8_t* p[3] = {v, nullptr, v};
  EXPECT_EQ(ovkiMedian_8u_P3C1R(nullptr, 1, &out, 1, {0, 0}), StatusNullPointer);
  EXPECT_EQ(ovkiMedian_8u_P3C1R(p, 1, nullptr, 1, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiMedian_8u_P3C1R(p, 1, &out, 1, {0, 1}), StatusBadSize);
  EXPECT_EQ(ovkiMedian_8u_P3C1R(p, 1, &out, 1, {1, 1}), StatusNullPointer);
  EXPECT_EQ(out, 9);
}

}  // namespace
