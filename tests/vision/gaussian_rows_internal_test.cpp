// The stretches of the horizontal Gaussian pass: every element of a stretch
// takes the form of its first element and the element after it another,
// for every element type, one and three channels, the fixed and general
// kernel sizes and row lengths about the group boundaries.
#include <gtest/gtest.h>

#include <cstdint>

#include "vision/gaussian/rows.h"

namespace {

using namespace ovk::vision::gaussian;

template <class T, int C>
void stretchesHoldOneForm() {
  for (int K : {3, 5, 7, 9, 11, 19, 35})
    for (std::int64_t n = 1; n <= 200; ++n)
      for (std::int64_t e = 0; e < n;) {
        const std::int64_t e1 = formEnd<T, C>(e, n, K);
        ASSERT_GT(e1, e);
        ASSERT_LE(e1, n);
        const int f = rowFormAt<T, C>(e, n, K);
        for (std::int64_t i = e; i < e1; ++i) {
          ASSERT_EQ((rowFormAt<T, C>(i, n, K)), f) << K << " " << n << " " << i;
        }
        if (e1 < n) {
          ASSERT_NE((rowFormAt<T, C>(e1, n, K)), f) << K << " " << n << " " << e1;
        }
        e = e1;
      }
}

TEST(GaussianRows, StretchesHoldOneForm) {
  stretchesHoldOneForm<std::uint8_t, 1>();
  stretchesHoldOneForm<std::uint8_t, 3>();
  stretchesHoldOneForm<std::uint16_t, 1>();
  stretchesHoldOneForm<std::int16_t, 3>();
  stretchesHoldOneForm<float, 1>();
  stretchesHoldOneForm<float, 3>();
}

}  // namespace
