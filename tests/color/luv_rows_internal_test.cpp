// The 8u four-channel LUV rows, eight pixels at a time, against the same
// rows pixel by pixel: every RGB triple, rows of lengths that leave partial
// groups, the alpha bytes kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "color/models/luv.h"

namespace {

using ovk::color::models::luv::rgbToLuv8u;

TEST(LuvRows, GroupsOfEightMatchSinglePixels) {
  constexpr int kRow = 4093;  // 511 groups and a partial one of five
  std::vector<std::uint8_t> src(4 * kRow), a(4 * kRow), b(4 * kRow);
  std::uint32_t next = 0;
  int bad = 0;
  while (next < (1u << 24) && bad == 0) {
    for (int i = 0; i < kRow; ++i, ++next) {
      const std::uint32_t v = next & 0xFFFFFF;
      src[4 * i] = static_cast<std::uint8_t>(v), src[4 * i + 1] = static_cast<std::uint8_t>(v >> 8);
      src[4 * i + 2] = static_cast<std::uint8_t>(v >> 16), src[4 * i + 3] = static_cast<std::uint8_t>(i);
      a[4 * i + 3] = b[4 * i + 3] = static_cast<std::uint8_t>(7 * i);
    }
    rgbToLuv8u<4, false, true>(src.data(), a.data(), kRow);
    rgbToLuv8u<4, false, false>(src.data(), b.data(), kRow);
    if (std::memcmp(a.data(), b.data(), a.size()) != 0) {
      ++bad;
      ADD_FAILURE() << "rows from triple " << next - kRow;
    }
  }
  // Short rows: every partial group alone.
  for (int w = 1; w < 8; ++w) {
    rgbToLuv8u<4, false, true>(src.data(), a.data(), w);
    rgbToLuv8u<4, false, false>(src.data(), b.data(), w);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), 4 * kRow), 0) << w;
  }
}

}  // namespace
