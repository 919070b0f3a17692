// Weighted-centre 3x3 median: every weight 1 to 12 against a sorting model
// (widths about the vector length), the worked centre 0 amid 10 ... 80,
// statuses for even weights and the copy path, the checks in order with
// nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "ovki.h"

namespace {

// Compares the weighted-centre median with a model that sorts the eight neighbours plus repeated
// copies of the centre, then pins the statuses and the order of the argument checks.
TEST(MedianWeightedCenter, AgainstSortingModel) {
  std::mt19937_64 g(4);
  for (int w : {1, 5, 15, 16, 17, 33, 64, 300})
    for (int weight = 1; weight <= 12; ++weight) {
      const int sw = w + 3, h = 3;
      // The region starts one row and one column in, so every 3x3 window stays inside the buffer:
      // the last one ends at column w + 1 of w + 3.
      std::vector<uint8_t> src(static_cast<size_t>(sw) * (h + 2));
      // Weights divisible by 3 draw from only four levels, which makes ties common.
      for (auto& v : src) v = static_cast<uint8_t>(g() % (weight % 3 ? 256 : 4));
      std::vector<uint8_t> dst(static_cast<size_t>(w) * h, 0);
      const StatusCode st = ovkiFilterMedianWeightedCenter3x3_8u_C1R(src.data() + sw + 1, sw, dst.data(), w, {w, h}, weight);
      ASSERT_EQ(st, weight % 2 ? StatusOk : StatusEvenWeightReduced);
      // An even weight filters like the odd one below it, so 4 gives the result of 3 along with
      // its own status.
      const int e = weight % 2 ? weight : weight - 1;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          std::vector<uint8_t> v;
          for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
              if (i != 1 || j != 1) v.push_back(src[static_cast<size_t>(y + j) * sw + x + i]);
          const uint8_t c = src[static_cast<size_t>(y + 1) * sw + x + 1];
          for (int k = 0; k < e; ++k) v.push_back(c);
          // Eight neighbours plus an odd number of centres make an odd count, so the middle is
          // unique; with e = 3 it is index 5 of 11.
          std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
          ASSERT_EQ(dst[static_cast<size_t>(y) * w + x], v[v.size() / 2]) << w << " weight " << weight << " at " << x;
        }
    }
}

TEST(MedianWeightedCenter, WorkedWindowAndStatuses) {
  // The centre 0 is below all neighbours, so each step of 2 in weight moves the median one
  // neighbour down. Weight 3 sorts to 0, 0, 0, 10, 20, 30 and so on, with 30 at index 5; from
  // weight 9 the centre itself is the median. The largest int also checks that adding the eight
  // neighbours to the weight does no harm.
  const uint8_t src[9] = {10, 20, 30, 40, 0, 50, 60, 70, 80};
  const struct {
    int weight;
    uint8_t want;
    StatusCode st;
  } cases[] = {{1, 40, StatusOk},  {2, 40, StatusEvenWeightReduced}, {3, 30, StatusOk}, {4, 30, StatusEvenWeightReduced},
               {5, 20, StatusOk},  {7, 10, StatusOk},               {8, 10, StatusEvenWeightReduced},
               {9, 0, StatusOk},   {10, 0, StatusEvenWeightReduced}, {2147483647, 0, StatusOk}};
  for (const auto& c : cases) {
    uint8_t out = 99;
    EXPECT_EQ(ovkiFilterMedianWeightedCenter3x3_8u_C1R(src + 4, 3, &out, 1, {1, 1}, c.weight), c.st) << c.weight;
    EXPECT_EQ(out, c.want) << c.weight;
  }
  // Pointers, size, steps, then the weight; nothing written.
  uint8_t out = 99;
  // Weight 0 is invalid as well, so this and the next two calls show that pointer, size and step
  // errors are reported ahead of it.
  EXPECT_EQ(ovkiFilterMedianWeightedCenter3x3_8u_C1R(nullptr, 3, &out, 1, {1, 1}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiFilterMedianWeightedCenter3x3_8u_C1R(src + 4, 3, &out, 1, {0, 1}, 0), StatusBadSize);
  EXPECT_EQ(ovkiFilterMedianWeightedCenter3x3_8u_C1R(src + 4, 0, &out, 1, {1, 1}, 0), StatusBadStep);
  EXPECT_EQ(ovkiFilterMedianWeightedCenter3x3_8u_C1R(src + 4, 3, &out, -1, {1, 1}, 3), StatusBadStep);
  EXPECT_EQ(ovkiFilterMedianWeightedCenter3x3_8u_C1R(src + 4, 3, &out, 1, {1, 1}, 0), StatusBadCenterWeight);
  EXPECT_EQ(ovkiFilterMedianWeightedCenter3x3_8u_C1R(src + 4, 3, &out, 1, {1, 1}, -5), StatusBadCenterWeight);
  EXPECT_EQ(out, 99);
}

}  // namespace
