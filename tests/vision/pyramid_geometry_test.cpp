// Pyramid level queries and pyramid records: worked sizes at several rates,
// the up ranges of consecutive extents tiling the integers, every down size
// lying inside its own up range, level chains, record layout and contents,
// and errors in order with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "ovkcv.h"

namespace {

// The out value starts at {-1, -1}, so a call that fails without writing is visible in the result.
// The status check is an EXPECT, so the caller still gets that value; chain() then stops on it,
// because both extents are below 2.
ImageSize down(ImageSize s, float rate) {
  ImageSize d{-1, -1};
  EXPECT_EQ(ovkiGetPyramidDownROI(s, &d, rate), StatusOk);
  return d;
}

// One extent d, used for width and height alike, and the first and last source extents, both
// inclusive, that belong to it at this rate.
struct UpCase {
  int d;
  float rate;
  int lo, hi;
};

TEST(PyramidRoi, UpRangeExamples) {
  // At rate 2, extent 3 owns 5 and 6: one past 2 * 2 up to 3 * 2. At rate 1.5, extent 2 starts at
  // 3 rather than 2, since 2 itself has to shrink to 1.
  const UpCase cases[] = {{1, 2.0f, 1, 2}, {2, 2.0f, 3, 4}, {3, 2.0f, 5, 6},   {5, 2.0f, 9, 10}, {10, 2.0f, 19, 20},
                          {2, 1.5f, 3, 3}, {3, 1.5f, 4, 4}, {10, 1.5f, 14, 15}, {1, 10.0f, 1, 10}, {1, 2.9f, 1, 2}};
  for (const auto& c : cases) {
    ImageSize lo{}, hi{};
    ASSERT_EQ(ovkiGetPyramidUpROI({c.d, c.d}, &lo, &hi, c.rate), StatusOk);
    EXPECT_EQ(lo.width, c.lo) << c.d << " @ " << c.rate;
    EXPECT_EQ(hi.width, c.hi) << c.d << " @ " << c.rate;
    EXPECT_EQ(lo.height, c.lo);
    EXPECT_EQ(hi.height, c.hi);
    // The _L form takes 64-bit sizes and must agree; one field of each output is compared.
    ImageSizeL loL{}, hiL{};
    ASSERT_EQ(ovkiGetPyramidUpROI_L({c.d, c.d}, &loL, &hiL, c.rate), StatusOk);
    EXPECT_EQ(loL.width, c.lo);
    EXPECT_EQ(hiL.height, c.hi);
  }
  ImageSize lo{}, hi{};
  // Unequal width and height show that each dimension gets its own range: 2 * 319 + 1 = 639 and 2
  // * 239 + 1 = 479.
  ASSERT_EQ(ovkiGetPyramidUpROI({320, 240}, &lo, &hi, 2.0f), StatusOk);
  EXPECT_EQ(lo.width, 639);
  EXPECT_EQ(lo.height, 479);
  EXPECT_EQ(hi.width, 640);
  EXPECT_EQ(hi.height, 480);
}

TEST(PyramidRoi, DownExamples) {
  // The expected size is the quotient rounded up, 640 / 1.5 = 426.67 giving 427, except where that
  // would not shrink. For extent 3 at 1.01, 2.97 would round back to 3, so 2 is expected; 1 stays
  // 1.
  struct C {
    ImageSize s;
    float rate;
    ImageSize d;
  } cases[] = {{{640, 480}, 2.0f, {320, 240}}, {{640, 480}, 1.5f, {427, 320}}, {{640, 480}, 3.0f, {214, 160}},
               {{5, 3}, 2.0f, {3, 2}},         {{2, 1}, 2.0f, {1, 1}},         {{1000, 3}, 1.01f, {991, 2}},
               {{7, 7}, 10.0f, {1, 1}},        {{1, 1}, 10.0f, {1, 1}},        {{2, 2}, 1.001f, {1, 1}}};
  for (const auto& c : cases) {
    const ImageSize d = down(c.s, c.rate);
    EXPECT_EQ(d.width, c.d.width) << c.s.width << " @ " << c.rate;
    EXPECT_EQ(d.height, c.d.height) << c.s.height << " @ " << c.rate;
    ImageSizeL dl{};
    ASSERT_EQ(ovkiGetPyramidDownROI_L({c.s.width, c.s.height}, &dl, c.rate), StatusOk);
    EXPECT_EQ(dl.width, c.d.width);
    EXPECT_EQ(dl.height, c.d.height);
  }
}

// Up ranges of consecutive extents follow one another from 1 without gap or
// overlap, and the down size of every extent is the one whose range holds it.
TEST(PyramidRoi, RangesTileAndDownSizesFit) {
  // 1.99999 and 2.00002 sit just either side of 2, where a rounding slip would move a range
  // boundary by one.
  const float rates[] = {1.01f, 1.1f, 1.3333f, 1.5f, 1.99999f, 2.0f, 2.00002f, 2.5f, 3.0f, 4.7f, 7.0f, 10.0f};
  for (float rate : rates) {
    // The smallest source extent not yet covered. Each range has to start exactly here, which
    // rules out gaps and overlaps at once; the checks are ASSERTs because one wrong range would
    // spoil all later values of next.
    int next = 1;
    for (int d = 1; d <= 400; ++d) {
      ImageSize lo{}, hi{};
      ASSERT_EQ(ovkiGetPyramidUpROI({d, 1}, &lo, &hi, rate), StatusOk);
      ASSERT_EQ(lo.width, next) << d << " @ " << rate;
      ASSERT_LE(lo.width, hi.width);
      next = hi.width + 1;
    }
    // Every extent up to 200 is tried, then every 37th, which keeps the twelve rates quick while
    // still reaching 1976.
    for (int s = 1; s <= 2000; s += (s < 200 ? 1 : 37)) {
      const ImageSize d = down({s, s}, rate);
      ImageSize lo{}, hi{};
      ASSERT_EQ(ovkiGetPyramidUpROI(d, &lo, &hi, rate), StatusOk);
      ASSERT_LE(lo.width, s) << s << " @ " << rate;
      ASSERT_GE(hi.width, s) << s << " @ " << rate;
      // Extent 1 is left out because it maps to itself; from 2 on a level must be strictly
      // smaller, or a level chain would never end.
      if (s >= 2) {
        ASSERT_LT(d.width, s);
      }
    }
  }
}

TEST(PyramidRoi, Errors) {
  // Every field starts at 7, so the closing sums, 6 * 7 = 42 and 2 * 7 = 14, show that the failed
  // calls left the outputs alone.
  ImageSize lo{7, 7}, hi{7, 7}, d{7, 7};
  EXPECT_EQ(ovkiGetPyramidUpROI({2, 2}, nullptr, &hi, 2.0f), StatusNullPointer);
  EXPECT_EQ(ovkiGetPyramidUpROI({2, 2}, &lo, nullptr, 2.0f), StatusNullPointer);
  EXPECT_EQ(ovkiGetPyramidUpROI({0, 2}, &lo, &hi, 2.0f), StatusBadSize);
  // Both the height and the rate are invalid here; the expected status fixes that the size is
  // checked before the rate.
  EXPECT_EQ(ovkiGetPyramidUpROI({2, 0}, &lo, &hi, 0.0f), StatusBadSize);
  EXPECT_EQ(ovkiGetPyramidUpROI({2, 2}, &lo, &hi, 1.0f), StatusBadArgument);
  EXPECT_EQ(ovkiGetPyramidUpROI({2, 2}, &lo, &hi, 10.5f), StatusBadArgument);
  // The null pointer is reported ahead of the zero size.
  EXPECT_EQ(ovkiGetPyramidDownROI({0, 0}, nullptr, 2.0f), StatusNullPointer);
  EXPECT_EQ(ovkiGetPyramidDownROI({0, 3}, &d, 2.0f), StatusBadSize);
  EXPECT_EQ(ovkiGetPyramidDownROI({3, 3}, &d, 1.0f), StatusBadArgument);
  EXPECT_EQ(ovkiGetPyramidDownROI({3, 3}, &d, 10.01f), StatusBadArgument);
  ImageSizeL dl{7, 7};
  EXPECT_EQ(ovkiGetPyramidDownROI_L({-1, 3}, &dl, 2.0f), StatusBadSize);
  EXPECT_EQ(ovkiGetPyramidUpROI_L({3, 3}, &dl, &dl, 0.5f), StatusBadArgument);
  EXPECT_EQ(lo.width + hi.width + d.width + lo.height + hi.height + d.height, 42);
  EXPECT_EQ(dl.width + dl.height, 14);
}

// A NaN rate passes the checks; the chain it gives still shrinks and ends.
TEST(PyramidRoi, NanRateShrinks) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Height 1 is already the smallest extent and has to stay 1, while width 9 must drop.
  ImageSize d{};
  ASSERT_EQ(ovkiGetPyramidDownROI({9, 1}, &d, nan), StatusOk);
  EXPECT_LT(d.width, 9);
  EXPECT_EQ(d.height, 1);
  int32_t ps = 0, bs = 0;
  // Only the status is checked: the size query has to accept NaN as well and return.
  EXPECT_EQ(ovkiPyramidGetSize(&ps, &bs, 100, {9, 9}, nan), StatusOk);
}

// Builds the expected level sizes by repeated down(), with s itself as level 0, until both extents
// are at most 1. {5, 1} at rate 2 gives widths 5, 3, 2, 1, so four entries and a top level of 3.
std::vector<ImageSize> chain(ImageSize s, float rate) {
  std::vector<ImageSize> v{s};
  while (v.back().width >= 2 || v.back().height >= 2) v.push_back(down(v.back(), rate));
  return v;
}

TEST(PyramidRecord, SizesAndLevels) {
  // level is what the caller asks for, top is what the record must report: the smaller of level
  // and the last index of the chain. 640 x 480 at rate 2 reaches 1 x 1 after ten steps, so a
  // request for 20 gives 10.
  struct C {
    ImageSize roi;
    float rate;
    int level, top;
  } cases[] = {{{640, 480}, 2.0f, 4, 4}, {{640, 480}, 2.0f, 20, 10}, {{1, 1}, 2.0f, 3, 0}, {{2, 2}, 2.0f, 5, 1},
               {{5, 1}, 2.0f, 9, 3},     {{7, 7}, 10.0f, 4, 1},       {{1000, 1000}, 1.01f, 1000, 383}};
  for (const auto& c : cases) {
    int32_t ps = -1, bs = -1;
    ASSERT_EQ(ovkiPyramidGetSize(&ps, &bs, c.level, c.roi, c.rate), StatusOk);
    // With top 4 this is 52 * 4 + 152 = 360 bytes; the size follows the reachable top level, not
    // the requested one.
    EXPECT_EQ(ps, 52 * c.top + 152);
    // Eight bytes, one ImageSize, per unit of the larger extent. That is enough for any chain,
    // since the larger extent drops by at least 1 per level.
    EXPECT_EQ(bs, 8 * std::max(c.roi.width, c.roi.height));
    int64_t psl = -1, bsl = -1;
    ASSERT_EQ(ovkiPyramidGetSize_L(&psl, &bsl, c.level, {c.roi.width, c.roi.height}, c.rate), StatusOk);
    EXPECT_EQ(psl, ps);
    EXPECT_EQ(bsl, 2 * bs);

    const auto expect = chain(c.roi, c.rate);
    // Offsets 1 and 2 misalign the block on purpose. The 0xCD fill makes sure that the nulls and
    // zeros checked below were written by Init.
    for (int offset = 0; offset < 3; ++offset) {
      std::vector<uint8_t> mem(size_t(ps) + offset, 0xCD), buf(size_t(bs), 0xCD);
      PyramidRecord* rec = nullptr;
      ASSERT_EQ(ovkiPyramidInit(&rec, c.level, c.roi, mem.data() + offset, buf.data(), c.rate), StatusOk);
      ASSERT_EQ(reinterpret_cast<uint8_t*>(rec), mem.data() + offset);
      // The record sits at the block's (any) alignment: read it by a copy.
      PyramidRecord local;
      std::memcpy(&local, rec, sizeof local);
      rec = &local;
      ASSERT_EQ(rec->topLevel, c.top);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(rec->levelSizes) % 8, 0u);
      // The size array takes top + 2 entries of 8 bytes, one more than the levels 0 to top, and
      // the image pointers start right after it.
      EXPECT_EQ(reinterpret_cast<uint8_t*>(rec->levelImages), reinterpret_cast<uint8_t*>(rec->levelSizes) + 8 * (c.top + 2));
      EXPECT_EQ(rec->levelState, nullptr);
      ASSERT_LE(reinterpret_cast<uint8_t*>(rec->levelSteps + c.top + 1), mem.data() + offset + ps);
      // Init leaves the whole chain in the work buffer, past the top level too: for 640 x 480 with
      // level 4 the record has 5 levels while the buffer holds 11 sizes.
      ImageSize* work = reinterpret_cast<ImageSize*>(buf.data());
      ASSERT_EQ(expect.size(), size_t(c.roi.width >= 2 || c.roi.height >= 2 ? expect.size() : 1));
      // Level rates are compared exactly, so the expected value is built by repeated
      // multiplication with the double reciprocal; computing a power directly could differ in the
      // last bits.
      double r = 1.0;
      for (int i = 0; i <= c.top; ++i) {
        EXPECT_EQ(rec->levelSizes[i].width, expect[i].width);
        EXPECT_EQ(rec->levelSizes[i].height, expect[i].height);
        EXPECT_EQ(rec->levelImages[i], nullptr);
        EXPECT_EQ(rec->levelSteps[i], 0);
        EXPECT_EQ(rec->levelRates[i], r);
        r *= 1.0 / double(c.rate);
      }
      for (size_t i = 0; i < expect.size(); ++i) {
        EXPECT_EQ(work[i].width, expect[i].width);
        EXPECT_EQ(work[i].height, expect[i].height);
      }
    }
    std::vector<uint8_t> mem(size_t(psl), 0), buf(size_t(bsl), 0);
    PyramidRecord* rec = nullptr;
    ASSERT_EQ(ovkiPyramidInit_L(&rec, c.level, {c.roi.width, c.roi.height}, mem.data() + 1, buf.data(), c.rate),
              StatusOk);
    PyramidRecord local;
    std::memcpy(&local, rec, sizeof local);
    rec = &local;
    ASSERT_EQ(rec->topLevel, c.top);
    // In the _L layout the same record fields point to 64-bit sizes and steps, so they must be
    // cast before they are indexed.
    const ImageSizeL* sizes = reinterpret_cast<const ImageSizeL*>(rec->levelSizes);
    const int64_t* steps = reinterpret_cast<const int64_t*>(rec->levelSteps);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(sizes) % 16, 0u);
    for (int i = 0; i <= c.top; ++i) {
      EXPECT_EQ(sizes[i].width, expect[i].width);
      EXPECT_EQ(sizes[i].height, expect[i].height);
      EXPECT_EQ(steps[i], 0);
    }
    ASSERT_LE(reinterpret_cast<const uint8_t*>(steps + c.top + 1), mem.data() + psl);
  }
}

TEST(PyramidRecord, Errors) {
  int32_t ps = 5, bs = 5;
  EXPECT_EQ(ovkiPyramidGetSize(nullptr, &bs, 1, {4, 4}, 2.0f), StatusNullPointer);
  EXPECT_EQ(ovkiPyramidGetSize(&ps, nullptr, 1, {4, 4}, 2.0f), StatusNullPointer);
  // Level 0 is invalid as well, so the expected status shows that the size is checked first.
  EXPECT_EQ(ovkiPyramidGetSize(&ps, &bs, 0, {0, 4}, 2.0f), StatusBadSize);
  EXPECT_EQ(ovkiPyramidGetSize(&ps, &bs, 0, {4, 4}, 2.0f), StatusBadArgument);
  EXPECT_EQ(ovkiPyramidGetSize(&ps, &bs, 1, {4, 4}, 1.0f), StatusBadArgument);
  EXPECT_EQ(ps + bs, 10);
  // Room enough for a valid 4 x 4 call with one level, which needs 52 + 152 = 204 and 8 * 4 = 32
  // bytes.
  uint8_t mem[256], buf[64];
  std::memset(mem, 0xAB, sizeof mem);
  // The address of ps is only a recognisable non-null marker and is not read through; the check
  // after the calls shows that no failing Init replaced it.
  PyramidRecord* rec = reinterpret_cast<PyramidRecord*>(&ps);
  EXPECT_EQ(ovkiPyramidInit(nullptr, 1, {4, 4}, mem, buf, 2.0f), StatusNullPointer);
  // The extent is zero too, so null pointers have to be reported before bad sizes.
  EXPECT_EQ(ovkiPyramidInit(&rec, 1, {0, 4}, nullptr, buf, 2.0f), StatusNullPointer);
  EXPECT_EQ(ovkiPyramidInit(&rec, 1, {0, 4}, mem, nullptr, 2.0f), StatusNullPointer);
  EXPECT_EQ(ovkiPyramidInit(&rec, 1, {4, 0}, mem, buf, 0.0f), StatusBadSize);
  EXPECT_EQ(ovkiPyramidInit(&rec, 0, {4, 4}, mem, buf, 2.0f), StatusBadArgument);
  EXPECT_EQ(ovkiPyramidInit_L(&rec, 1, {4, 4}, mem, buf, 10.5f), StatusBadArgument);
  EXPECT_EQ(rec, reinterpret_cast<PyramidRecord*>(&ps));
  for (uint8_t b : mem) ASSERT_EQ(b, 0xAB);
}

}  // namespace
