// The fixed-ratio kernels inside the library: their constants against the
// Init's tables, and the vector pass of whole periods against the
// table-driven pass on the same accumulation rows, bit for bit, for every
// tile phase, channel count, element type and a row that ends at a guard
// page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "image/resize/supersample/fixed.h"
#include "image/resize/supersample/super.h"

namespace {

using namespace ovk::image::resize::super;

struct Table {
  std::uint32_t s, d, t;
  std::vector<std::int32_t> idx;
  std::vector<float> w;
};

Table tableOf(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t t = s / d + (s % d == 0 ? 0 : (s % d == 1 ? 1 : 2));
  Table tb{s, d, t, std::vector<std::int32_t>(d * t), std::vector<float>(d * t)};
  superKernel(s, d, t, tb.idx.data(), tb.w.data());
  return tb;
}

float bitsOf(std::uint32_t u) {
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

// Every constant equals the table's weight but the thirds, which lie one
// unit in the last place below the table's, and the split columns.
TEST(ResizeSuperFixed, ConstantsAgainstTables) {
  const float third = bitsOf(0x3EAAAAAAu), twoThirds = bitsOf(0x3F2AAAAAu);
  for (const FixedRatio& f : kFixedRatios) {
    const Table tb = tableOf(f.s, f.d);
    ASSERT_EQ(tb.t, f.t) << f.s << ":" << f.d;
    for (std::uint32_t k = 0; k < f.d * f.t; ++k) {
      if (f.whole[k] == third || f.whole[k] == twoThirds)
        EXPECT_EQ(std::nextafter(f.whole[k], 2.0f), tb.w[k]) << f.s << ":" << f.d << " " << k;
      else
        EXPECT_EQ(f.whole[k], tb.w[k]) << f.s << ":" << f.d << " " << k;
    }
  }
  EXPECT_EQ(third, kThird);
  EXPECT_EQ(twoThirds, kTwoThirds);
  // The scales' constants.
  const FixedRatio* f = fixedRatioOf(1, true, 7, 3, 3);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ratio, bitsOf(0x3EDB6DB7u));
  EXPECT_EQ(fixedRatioOf(3, true, 8, 3, 4), nullptr);
  EXPECT_EQ(fixedRatioOf(3, false, 10, 7, 3), nullptr);
  EXPECT_EQ(fixedRatioOf(1, false, 11, 4, 4), nullptr);
  // Four-channel integer 8:3 splits the shared columns of its middle pixel.
  const FixedRatio* s = fixedRatioOf(4, true, 8, 3, 4);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->whole[4], -twoThirds);
  EXPECT_EQ(s->whole[7], -twoThirds);
  EXPECT_EQ(fixedRatioOf(4, false, 8, 3, 4)->whole[4], third);
}

template <class T>
std::vector<std::uint8_t> asBytes(const std::vector<T>& v) {
  std::vector<std::uint8_t> b(v.size() * sizeof(T));
  std::memcpy(b.data(), v.data(), b.size());
  return b;
}

// One accumulation row of tile (dstX, dstWidth) through tablePass with and
// without the plan.
template <Order O, int C, class T>
void compareTile(const Table& tb, const float* whole, std::uint32_t dstX, std::uint32_t dstWidth, float scale,
                 std::uint64_t seed, bool integerValues) {
  const std::uint32_t P = tb.s, Q = tb.d, t = tb.t;
  const std::uint32_t srcX = (dstX / Q) * P + tb.idx[(dstX % Q) * t];
  const std::uint32_t e = dstX + dstWidth;
  const std::uint32_t last = ((e - 1) / Q) * P + (e % Q != 0 ? tb.idx[(e % Q) * t - 1] : P - 1);
  const std::uint32_t srcWidth = last - srcX + 1;
  // The row ends at a guard page: the plan reads nothing past it.
  ovktest::Guarded<float> row(static_cast<std::size_t>(C) * srcWidth);
  std::vector<float> vals = ovktest::uniform<float>(row.size(), 0.0f, 4000.0f, seed);
  if (integerValues)
    for (float& v : vals) v = std::floor(v);
  row.assign(vals);
  Cols cols{Q, P, t, tb.idx.data(), tb.w.data(), whole, nullptr, nullptr};
  const Segments g = segments(cols, srcX, srcWidth, dstX, dstWidth);
  std::vector<T> a(static_cast<std::size_t>(C) * dstWidth, T(7)), b(a.size(), T(9));
  tablePass<O, C>(row.data(), a.data(), cols, g, scale);
  LanePlan plan;
  PixelPlan pixels;
  if constexpr (C == 4) {
    ASSERT_TRUE(buildPixelPlan(pixels, P, Q, t, tb.idx.data(), whole));
    cols.pixels = &pixels;
  } else {
    ASSERT_TRUE(buildPlan(plan, C, P, Q, t, tb.idx.data(), whole));
    cols.plan = &plan;
  }
  tablePass<O, C>(row.data(), b.data(), cols, g, scale);
  ASSERT_EQ(asBytes(a), asBytes(b)) << "C" << C << " " << P << ":" << Q << " dstX " << dstX << " width " << dstWidth;
}

template <Order O, int C, class T>
void compareRatio(std::uint32_t s, std::uint32_t d, bool fixedWeights) {
  const Table tb = tableOf(s, d);
  const FixedRatio* f = fixedRatioOf(C, !std::is_floating_point_v<T>, s, d, tb.t);
  const float* whole = fixedWeights && f != nullptr ? f->whole : tb.w.data();
  const float scale = 1.0f / (static_cast<float>(s) * 1.5f);
  std::uint64_t seed = 3;
  // Widths up to several blocks, every starting phase.
  for (std::uint32_t dstX : {0u, 1u, d - 1, d + 1, 3 * d + 2})
    for (std::uint32_t w : {1u, 2u, d, 2 * d + 1, 8 * d, 24 * d + 3, 61 * d + 1})
      compareTile<O, C, T>(tb, whole, dstX, w, scale, ++seed, !std::is_floating_point_v<T>);
}

template <int C, class T>
void compareAll() {
  for (const FixedRatio& f : kFixedRatios) {
    if (C == 1) compareRatio<Order::kOneAxis, C, T>(f.s, f.d, false);
    compareRatio<C == 1 ? Order::kOne : (C == 3 ? Order::kThree : Order::kFour), C, T>(f.s, f.d, true);
  }
  // Other short periods run the same pass with the table's weights.
  for (auto [s, d] : {std::pair{3u, 1u}, std::pair{4u, 1u}, std::pair{7u, 5u}, std::pair{11u, 4u}, std::pair{2u, 1u}}) {
    if (C == 1 && d == 1) continue;
    compareRatio<C == 1 ? Order::kOne : (C == 3 ? Order::kThree : Order::kFour), C, T>(s, d, false);
  }
}

TEST(ResizeSuperFixed, PlanAgainstTablePass8u) {
  compareAll<1, std::uint8_t>();
  compareAll<3, std::uint8_t>();
  compareAll<4, std::uint8_t>();
}
TEST(ResizeSuperFixed, PlanAgainstTablePass16) {
  compareAll<1, std::uint16_t>();
  compareAll<3, std::int16_t>();
  compareAll<3, std::uint16_t>();
  compareAll<4, std::int16_t>();
}
TEST(ResizeSuperFixed, PlanAgainstTablePass32f) {
  compareAll<1, float>();
  compareAll<3, float>();
  compareAll<4, float>();
}

// The split column of four-channel 8:3, in the vector plan and phase by
// phase: an accumulated 8 in column 2 alone gives 8 - 0.6666666 * 8 = 2.66666698 for the middle pixel, which the
// scale 0.1875 takes to 0.50000006 and so to 1 (a weight of 0.3333333
// would give 0.49999997 and 0).
TEST(ResizeSuperFixed, SplitColumn83) {
  const Table tb = tableOf(8, 3);
  const FixedRatio* f = fixedRatioOf(4, true, 8, 3, 4);
  std::vector<float> row(4 * 8 * 4, 0.0f);
  for (int g = 0; g < 4; ++g)
    for (int ch = 0; ch < 4; ++ch) row[(g * 8 + 2) * 4 + ch] = 8.0f;
  PixelPlan pixels;
  ASSERT_TRUE(buildPixelPlan(pixels, 8, 3, 4, tb.idx.data(), f->whole));
  const PixelPlan* none = nullptr;
  for (const PixelPlan* pp : {none, static_cast<const PixelPlan*>(&pixels)}) {
    Cols cols{3, 8, 4, tb.idx.data(), tb.w.data(), f->whole, nullptr, pp};
    const Segments g = segments(cols, 0, 32, 0, 12);
    std::vector<std::uint8_t> out(4 * 12, 99);
    tablePass<Order::kFour, 4>(row.data(), out.data(), cols, g, 0.1875f);
    for (int p = 0; p < 12; ++p)
      for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(out[p * 4 + ch], p % 3 == 2 ? 0 : 1) << p;
  }
}

}  // namespace
