// Decimation filters: both axes and all five fractions exact against the tap
// table, reads confined to the taps' reach (the source ends at a guard page),
// constant images, the clamps, empty destinations and errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

// One output position inside a group: offset is the distance from the group's first source pixel
// to the first tap, and the taps then cover consecutive pixels. A negative offset reads pixels
// that lie before the group.
struct Phase {
  int offset;
  std::vector<int> taps;
};
// Each group of r source pixels gives q output pixels, one per phase, so phases holds q entries.
// Output k uses phase k % q of group k / q.
struct Fraction {
  int q, r;
  std::vector<Phase> phases;
};

// The index is the fraction argument passed to the library. The taps of every phase sum to 256,
// which the shift by 8 in modelPixel divides out, so flat areas keep their value.
const Fraction kTable[5] = {
    {1, 2, {{-4, {2, -6, -15, 33, 114, 114, 33, -15, -6, 2}}}},
    {3, 5,
     {{-4, {1, -2, -18, 49, 151, 92, -10, -9, 2}},
      {-2, {2, -9, -10, 92, 151, 49, -18, -2, 1}},
      {0, {1, -16, 13, 130, 130, 13, -16, 1}}}},
    {2, 3, {{-3, {2, -18, 27, 163, 102, -16, -5, 1}}, {-2, {1, -5, -16, 102, 163, 27, -18, 2}}}},
    {7, 10,
     {{-3, {3, -17, 25, 171, 94, -20, -1, 1}},
      {-2, {1, -5, -15, 119, 160, 7, -13, 2}},
      {0, {2, -21, 46, 180, 70, -22, 1}},
      {1, {2, -9, -6, 141, 141, -6, -9, 2}},
      {3, {1, -22, 70, 180, 46, -21, 2}},
      {4, {2, -13, 7, 160, 119, -15, -5, 1}},
      {5, {1, -1, -20, 94, 171, 25, -17, 3}}}},
    {3, 4,
     {{-3, {2, -15, 22, 187, 81, -23, 2}},
      {-2, {1, -4, -14, 145, 145, -14, -4, 1}},
      {0, {2, -23, 81, 187, 22, -15, 2}}}},
};

// The smallest offset among a fraction's phases: -4 for the first two table entries, -3 for the
// others. Source places its origin by this value, so it must follow any change to kTable.
int firstRead(int f) { return f <= 1 ? -4 : -3; }
// Index of the last source pixel read for a given number of whole groups. For 1/2 the last group
// starts at 2 * groups - 2 and its tenth tap lies 5 further on, giving 2 * groups + 3. In the
// other fractions the furthest tap ends 2 past the last group, as with 3/5, where offset 0 plus 7
// is r + 2.
int lastRead(int f, int groups) {
  const int r = kTable[f].r;
  return f == 0 ? 2 * groups + 3 : r * groups + 2;
}

// Computes one output pixel directly from the table. The stride lets the same code walk along a
// row (1) or down a column (the row step). For 3/5 and k = 4, g is 1 and p is 1, so the first tap
// reads pixel 5 - 2 = 3.
uint8_t modelPixel(const Fraction& fr, int k, const uint8_t* line, std::ptrdiff_t stride) {
  const int g = k / fr.q, p = k % fr.q;
  const Phase& ph = fr.phases[p];
  int s = 0;
  for (std::size_t t = 0; t < ph.taps.size(); ++t) s += ph.taps[t] * line[(fr.r * g + ph.offset + int(t)) * stride];
  // Adding 128 rounds to nearest before the division by 256. The sum can leave the byte range on
  // either side because some taps are negative, hence the clamp below.
  const int v = (s + 128) >> 8;
  return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Source in a guarded buffer: the first byte is the first pixel the taps
// reach, the last byte the last one, so any wider read faults.
struct Source {
  // In the constructor body step means the parameter, and mem is sized from the parameters too, so
  // nothing depends on the order in which the members are initialised.
  Source(int f, bool columns, int w, int h, int step, uint64_t seed)
      : mem(bytes(f, columns, w, h, step)), step(step) {
    auto v = ovktest::uniform<int>(mem.size(), 0, 255, seed);
    for (std::size_t i = 0; i < mem.size(); ++i) mem.data()[i] = uint8_t(v[i]);
    const int lead = -firstRead(f);
    // Pixel 0 of the region lies lead pixels into the buffer, or lead whole rows when filtering
    // columns, so negative tap positions stay inside the allocation.
    origin = columns ? mem.data() + std::size_t(lead) * step : mem.data() + lead;
  }
  static std::size_t bytes(int f, bool columns, int w, int h, int step) {
    const int n = columns ? h : w, groups = n / kTable[f].r;
    // Without a whole group nothing is filtered, so the extent falls back to the region itself.
    // Otherwise it can end before the region does: 19 pixels at 7/10 make one group, whose last
    // read is pixel 12.
    const int last = groups > 0 ? lastRead(f, groups) : n - 1;
    const int span = last - firstRead(f) + 1;
    // The last row is counted without its padding, so the allocation ends exactly at the last byte
    // that may be read.
    return columns ? std::size_t(span - 1) * step + w : std::size_t(h - 1) * step + span;
  }
  ovktest::GuardedBytes mem;
  int step;
  const uint8_t* origin;
};

TEST(Decimate, MatchesTapTableOnBothAxes) {
  for (int f = 0; f < 5; ++f) {
    for (bool columns : {false, true}) {
      // Most lengths leave a remainder for some fraction, and those trailing pixels must not add
      // output: 13 pixels at 3/4 give 3 groups and 9 outputs.
      for (int n : {10, 11, 13, 19, 20, 41, 77, 160, 1203}) {
        SCOPED_TRACE(::testing::Message() << "fraction " << f << (columns ? " columns" : " rows") << " n " << n);
        // Long rows and wide columns cross the kernels' chunks.
        const int w = columns ? (n > 100 ? 600 : 37) : n, h = columns ? n : 5;
        // A row's reads span at most w + 8 bytes, 4 before the region and 4 after it, so a step of
        // w + 9 keeps neighbouring rows from sharing bytes.
        const int step = columns ? w + 3 : w + 9;
        Source src(f, columns, w, h, step, 11 * f + n);
        const Fraction& fr = kTable[f];
        const int dn = fr.q * (n / fr.r);
        const int dw = columns ? w : dn, dh = columns ? dn : h;
        const int dstStep = dw + 5;
        // The extra leading byte is a sentinel and also shifts the destination by one from the
        // vector's start. The 0xA5 fill makes stray writes visible there and in the row padding.
        std::vector<uint8_t> dst(std::size_t(dh) * dstStep + 1, 0xA5);
        ASSERT_EQ(columns ? ovkiDecimateFilterColumn_8u_C1R(src.origin, step, {w, h}, dst.data() + 1, dstStep, f)
                          : ovkiDecimateFilterRow_8u_C1R(src.origin, step, {w, h}, dst.data() + 1, dstStep, f),
                  StatusOk);
        EXPECT_EQ(dst[0], 0xA5);
        for (int y = 0; y < dh; ++y)
          for (int x = 0; x < dw; ++x) {
            // A column result starts at pixel x of the top row and steps by whole rows; a row
            // result starts at its own row and steps by one.
            const uint8_t want = columns ? modelPixel(fr, y, src.origin + x, step)
                                         : modelPixel(fr, x, src.origin + std::ptrdiff_t(y) * step, 1);
            ASSERT_EQ(dst[1 + std::size_t(y) * dstStep + x], want) << x << "," << y;
          }
        // The five padding bytes after each output row must survive, which catches kernels that
        // store whole vectors past the row's end.
        for (int y = 0; y < dh; ++y)
          for (int x = dw; x < dstStep; ++x) ASSERT_EQ(dst[1 + std::size_t(y) * dstStep + x], 0xA5);
      }
    }
  }
}

TEST(Decimate, ConstantAndClamps) {
  // Constant 77 everywhere: every pixel keeps it.
  std::vector<uint8_t> src(64 * 64, 77), dst(64 * 64);
  for (int f = 0; f < 5; ++f) {
    std::fill(dst.begin(), dst.end(), 0);
    // Starting at (4, 4) leaves four pixels before the region, and the furthest read, pixel 53 for
    // 1/2, lands at 57 of 64.
    ASSERT_EQ(ovkiDecimateFilterRow_8u_C1R(src.data() + 4 * 64 + 4, 64, {50, 50}, dst.data(), 64, f), StatusOk);
    // Also serves as the output height of the column call below, since the region is square. It
    // ranges from 25 for 1/2 to 36 for 3/4.
    const int dw = kTable[f].q * (50 / kTable[f].r);
    for (int x = 0; x < dw; ++x) EXPECT_EQ(dst[std::size_t(49) * 64 + x], 77) << f;
    ASSERT_EQ(ovkiDecimateFilterColumn_8u_C1R(src.data() + 4 * 64 + 4, 64, {50, 50}, dst.data(), 64, f), StatusOk);
    for (int x = 0; x < 50; ++x) EXPECT_EQ(dst[std::size_t(dw - 1) * 64 + x], 77) << f;
  }
  // 1/2: 255 under the positive taps and 0 under the negative ones overshoots
  // to 297, clamped to 255; the reverse undershoots to -42, clamped to 0.
  const auto& taps = kTable[0].phases[0].taps;
  for (bool positive : {true, false}) {
    uint8_t line[12] = {};
    // The ten taps start at pixel -4, so with the region at line + 4 tap t reads line[t]. Each
    // byte is 255 or 0 by the sign of its tap.
    for (int t = 0; t < 10; ++t) line[t] = (taps[t] > 0) == positive ? 255 : 0;
    // Starts at neither expected value, so an output that was not written fails in both passes.
    uint8_t out = 9;
    ASSERT_EQ(ovkiDecimateFilterRow_8u_C1R(line + 4, 12, {2, 1}, &out, 1, Fraction1of2), StatusOk);
    EXPECT_EQ(out, positive ? 255 : 0);
    // The same pattern down 40 columns of a column kernel.
    std::vector<uint8_t> col(12 * 40), outs(40, 9);
    // Row t repeats line[t] across all 40 columns, so each column sees the pattern the row call
    // saw.
    for (int t = 0; t < 12; ++t) std::fill(col.begin() + t * 40, col.begin() + (t + 1) * 40, line[t]);
    ASSERT_EQ(ovkiDecimateFilterColumn_8u_C1R(col.data() + 4 * 40, 40, {40, 2}, outs.data(), 40, Fraction1of2),
              StatusOk);
    for (uint8_t v : outs) EXPECT_EQ(v, positive ? 255 : 0);
  }
}

TEST(Decimate, EmptyDestinationsAndErrorsWriteNothing) {
  std::vector<uint8_t> src(32 * 32, 100), dst(32 * 32, 0x5A);
  const uint8_t* s = src.data() + 4 * 32 + 4;
  // Scans the whole destination, padding included, and is repeated after each step so that a stray
  // write is tied to the case that made it.
  auto untouched = [&] {
    for (uint8_t v : dst)
      if (v != 0x5A) return false;
    return true;
  };
  // One less than each fraction's r, so there is no whole group: a valid call that succeeds with
  // nothing to write.
  const int shortest[5] = {1, 4, 2, 9, 3};
  for (int f = 0; f < 5; ++f) {
    EXPECT_EQ(ovkiDecimateFilterRow_8u_C1R(s, 32, {shortest[f], 6}, dst.data(), 32, f), StatusOk);
    EXPECT_EQ(ovkiDecimateFilterColumn_8u_C1R(s, 32, {6, shortest[f]}, dst.data(), 32, f), StatusOk);
    EXPECT_TRUE(untouched()) << f;
  }
  // Some rows break two rules at once to fix the order of the checks: a zero step is reported
  // before a zero width, and a negative height before fraction 9. Fractions 5 and -1 lie just
  // outside the valid 0 to 4.
  struct Bad {
    const uint8_t* s;
    uint8_t* d;
    int ss, ds;
    ImageSize roi;
    int fraction;
    StatusCode want;
  } bad[] = {
      {nullptr, dst.data(), 32, 32, {8, 8}, 0, StatusNullPointer},
      {s, nullptr, 32, 32, {8, 8}, 0, StatusNullPointer},
      {s, dst.data(), 0, 32, {0, 8}, 0, StatusBadStep},
      {s, dst.data(), 32, -1, {8, 8}, 0, StatusBadStep},
      {s, dst.data(), 32, 32, {0, 8}, 0, StatusBadSize},
      {s, dst.data(), 32, 32, {8, -2}, 9, StatusBadSize},
      {s, dst.data(), 32, 32, {8, 8}, 5, StatusBadDecimationFraction},
      {s, dst.data(), 32, 32, {8, 8}, -1, StatusBadDecimationFraction},
  };
  for (const Bad& b : bad) {
    EXPECT_EQ(ovkiDecimateFilterRow_8u_C1R(b.s, b.ss, b.roi, b.d, b.ds, b.fraction), b.want);
    EXPECT_EQ(ovkiDecimateFilterColumn_8u_C1R(b.s, b.ss, b.roi, b.d, b.ds, b.fraction), b.want);
    EXPECT_TRUE(untouched());
  }
}

}  // namespace
