// The vector suppression row of 16s derivatives against the scalar form on
// the same rows: widths 1 to 70, derivatives at odd byte offsets, small
// magnitudes for ties, runs of zeros, the extremes of 16s, a set map bit
// kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "vision/feature/canny.h"

namespace {

using namespace ovk::vision::feature;

TEST(CannyRows, VectorMatchesScalar) {
  std::uint32_t seed = 99;
  // A linear congruential generator in wrapping unsigned arithmetic, giving values from 0 to
  // 65535. The fixed seed makes a failing width and trial repeatable.
  auto rnd = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int w = 1; w <= 70; ++w)
    for (int trial = 0; trial < 40; ++trial) {
      // A range of 3 gives magnitudes 0 to 2, so neighbours are often equal and the tie rules get
      // exercised.
      const int range = trial % 4 == 0 ? 3 : 200;
      // Three rows of w + 2 values. The row pointers start one element in, so index -1 and index w
      // are readable neighbours.
      std::vector<std::int32_t> rows(3 * (w + 2));
      for (auto& v : rows) v = (trial % 5 == 1 && rnd() % 3 != 0) ? 0 : static_cast<std::int32_t>(rnd() % range);
      // One spare byte lets the derivatives start at an odd offset. They are written with memcpy
      // because a direct 16-bit store there would be misaligned.
      std::vector<std::uint8_t> db(2 * w + 1), eb(2 * w + 1);
      for (int i = 0; i < w; ++i) {
        std::int16_t u = static_cast<std::int16_t>(rnd()), v = static_cast<std::int16_t>(rnd());
        if (trial % 7 == 3) u = static_cast<std::int16_t>(u % 5), v = static_cast<std::int16_t>(v % 5);
        // The absolute value of -32768 does not fit in a signed 16-bit lane, so it is planted at
        // regular positions in both derivatives.
        if (i % 13 == 5) u = -32768;
        if (i % 17 == 2) v = -32768;
        std::memcpy(db.data() + 1 + 2 * i, &u, 2);
        std::memcpy(eb.data() + 1 + 2 * i, &v, 2);
      }
      const auto* dx = reinterpret_cast<const std::int16_t*>(db.data() + 1);
      const auto* dy = reinterpret_cast<const std::int16_t*>(eb.data() + 1);
      const std::int32_t* prev = rows.data() + 1;
      const std::int32_t* cur = prev + (w + 2);
      const std::int32_t* next = cur + (w + 2);
      const std::int32_t high = static_cast<std::int32_t>(rnd() % range);
      std::vector<std::uint8_t> mapA(w), mapB(w), edgeA(w), edgeB(w);
      for (int i = 0; i < w; ++i) mapA[i] = mapB[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 0x80 : i % 3);
      std::vector<std::uint16_t> stA(2 * w + 2), stB(2 * w + 2);
      CannyStack<std::uint16_t> a{stA.data(), 0}, b{stB.data(), 0};
      cannySuppressRow16s(prev, cur, next, mapA.data(), edgeA.data(), high, w, 7, a, dx, dy);
      cannySuppressRow(prev, cur, next, mapB.data(), edgeB.data(), high, w, 7, b, [&](std::int64_t i) {
        const std::int16_t u = ovk::load<std::int16_t>(dx + i), v = ovk::load<std::int16_t>(dy + i);
        return cannyCode(absF(u), absF(v), signsDiffer(u, v));
      });
      ASSERT_EQ(mapA, mapB) << w << " " << trial;
      ASSERT_EQ(edgeA, edgeB) << w << " " << trial;
      // The order of the pushed seeds counts too: both the length and the raw stack contents must
      // agree, not just the maps.
      ASSERT_EQ(a.len, b.len) << w << " " << trial;
      ASSERT_EQ(stA, stB) << w << " " << trial;
    }
}

}  // namespace
