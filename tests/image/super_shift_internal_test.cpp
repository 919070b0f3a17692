// The shifted super-sampling tables inside the library: windows shifted by a
// fraction of a source pixel, the end of the source, equal extents, and the
// record's stored shift, flag and taps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "image/resize/supersample/super.h"

namespace {

using namespace ovk::image::resize;

struct Table {
  std::vector<std::int32_t> idx;
  std::vector<float> w;
};

Table build(std::uint32_t s, std::uint32_t d, std::uint32_t taps, std::uint32_t len, double frac) {
  Table t{std::vector<std::int32_t>(d * taps, -1), std::vector<float>(d * taps, -1.0f)};
  super::superShiftKernel(s, d, taps, t.idx.data(), t.w.data(), len, frac);
  return t;
}

TEST(ResizeSuperShiftInternal, ShiftedWindows) {
  // 5:2 moved by half a pixel: the entry for source pixel 5 is left out.
  Table t = build(5, 2, 4, 5, 0.5);
  EXPECT_EQ(t.idx, (std::vector<std::int32_t>{0, 1, 2, 3, 3, 4, 4, 4}));
  EXPECT_EQ(t.w, (std::vector<float>{0.5f, 1, 1, 0, 1, 1, 0, 0}));
  // Equal extents moved by a quarter.
  t = build(1, 1, 2, 9, 0.25);
  EXPECT_EQ(t.idx, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(t.w, (std::vector<float>{0.25f, 0.75f}));
  // No fraction: the unshifted windows of 5:3; the last one's empty final
  // entry names the next period's first pixel, which the source holds.
  t = build(5, 3, 3, 10, 0.0);
  EXPECT_EQ(t.idx, (std::vector<std::int32_t>{0, 1, 1, 1, 2, 3, 3, 4, 5}));
  EXPECT_EQ(t.w[8], 0.0f);
  // At the source's end that entry is left out.
  EXPECT_EQ(build(5, 3, 3, 5, 0.0).idx[8], 4);
  EXPECT_EQ(t.w[1], float(2.0 / 3.0));
  EXPECT_EQ(t.w[2], 0.0f);
  EXPECT_EQ(t.w[3], float(1.0 - 2.0 / 3.0));
  // 4:3 by 0.5 within a longer source: every position sums to 4/3 but the
  // first, which starts with half a pixel.
  t = build(4, 3, 3, 40, 0.5);
  for (int p = 0; p < 3; ++p) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += t.w[p * 3 + k];
    EXPECT_NEAR(sum, 4.0 / 3.0, 1e-6) << p;
  }
  EXPECT_EQ(t.idx[0], 0);
  EXPECT_EQ(t.w[0], 0.5f);
}

TEST(ResizeSuperShiftInternal, RecordFields) {
  std::vector<std::uint8_t> mem(4096);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  const ResizeSpec* s = alignedSpec(spec);
  // shiftX 1e-11 is stored as 0 and adds no tap; 0.3 x 20/10 = 0.6 adds one.
  ASSERT_EQ(super::superShiftInit({20, 12}, {10, 4}, BorderTransparent, 1, 3, 1e-11, 0.3, Type16s, spec), StatusOk);
  EXPECT_EQ(s->specId, kSpecId);
  EXPECT_EQ(s->dataType, Type16s);
  EXPECT_EQ(s->superShiftFlag, 1);
  EXPECT_EQ(s->shiftX, 0.0);
  EXPECT_EQ(s->shiftY, 0.3);
  EXPECT_EQ(s->axisX.taps, 2u);
  EXPECT_EQ(s->axisY.taps, 4u);
  // A whole number of source pixels adds no tap either.
  ASSERT_EQ(super::superShiftInit({20, 12}, {10, 4}, BorderTransparent, 0, 1, 1.5, -2.0 / 3.0, Type8u, spec),
            StatusOk);
  EXPECT_EQ(s->axisX.taps, 2u);
  EXPECT_EQ(s->axisY.taps, 3u);
  EXPECT_EQ(s->superShiftFlag, 0);
  // Equal widths shifted: two taps, (0, 0.25), (1, 0.75).
  ASSERT_EQ(super::superShiftInit({8, 8}, {8, 4}, BorderTransparent, 0, 4, 0.25, 0, Type32f, spec), StatusOk);
  EXPECT_EQ(s->axisX.taps, 2u);
  EXPECT_EQ(s->axisX.index[0], 0);
  EXPECT_EQ(s->axisX.index[1], 1);
  EXPECT_EQ(s->axisX.coeffs32f[0], 0.25f);
  EXPECT_EQ(s->axisX.coeffs32f[1], 0.75f);
}

}  // namespace
