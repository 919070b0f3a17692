// 8x8 zigzag reorderings against a scan built by walking the anti-diagonals.
#include <gtest/gtest.h>

#include <vector>

#include "../common/guarded.h"
#include "ovki.h"

namespace {

// Lists the row-major cell index for each zigzag position. Even diagonals climb from the bottom
// left and odd ones descend from the top, so the list starts 0, 1, 8, 16, 9, 2.
std::vector<int> scan() {
  std::vector<int> z;
  for (int d = 0; d < 15; ++d)
    for (int i = 0; i <= d; ++i) {
      const int r = d % 2 == 0 ? d - i : i, c = d - r;
      // Diagonals past 7 run off the block, so cells outside 8x8 are dropped.
      if (r < 8 && c < 8) z.push_back(r * 8 + c);
    }
  return z;
}

TEST(Zigzag, ForwardInverseAndInPlace) {
  const std::vector<int> z = scan();
  ASSERT_EQ(z.size(), 64u);
  int16_t src[64], fwd[64], back[64];
  // The values are all distinct, so one misplaced coefficient shows up.
  for (int i = 0; i < 64; ++i) src[i] = int16_t(i == 5 ? -32768 : i * 517 - 9000);
  ASSERT_EQ(ovkiZigzagFwd8x8_16s_C1(src, fwd), StatusOk);
  for (int p = 0; p < 64; ++p) EXPECT_EQ(fwd[p], src[z[p]]) << p;
  ASSERT_EQ(ovkiZigzagInv8x8_16s_C1(fwd, back), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(back[i], src[i]);
  // fwd still holds the zigzag order here, because the first inverse wrote to back.
  ASSERT_EQ(ovkiZigzagInv8x8_16s_C1(fwd, fwd), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(fwd[i], src[i]);
}

TEST(Zigzag, NullPointers) {
  ovktest::Guarded<int16_t> d(64);
  d.fill(7);
  d.snapshot();
  int16_t s[64] = {};
  EXPECT_EQ(ovkiZigzagFwd8x8_16s_C1(nullptr, d.data()), StatusNullPointer);
  EXPECT_EQ(ovkiZigzagInv8x8_16s_C1(nullptr, d.data()), StatusNullPointer);
  EXPECT_EQ(ovkiZigzagFwd8x8_16s_C1(s, nullptr), StatusNullPointer);
  EXPECT_TRUE(d.unchanged());
}

}  // namespace
