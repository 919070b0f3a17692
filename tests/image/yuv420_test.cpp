// Two-plane 4:2:0 resize: the size queries and Inits (sizes, statuses,
// nothing written on errors), and the super-sampling of both planes. The Y
// plane must equal the one-channel super-sampling resize of the same even
// sizes; the UV plane is checked against a plain model of the pair kernels
// (the vertical sums in table order, each ratio's fixed expressions for the
// periods a tile covers wholly, the table columns elsewhere, the scale and
// the rounding), tile by tile; both against OpenCV's INTER_AREA, and the
// distance to libyuv's box filter is stated.
#include <gtest/gtest.h>

#include <libyuv/scale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "image/super_axis.h"
#include "ovki.h"

namespace {

// ---- record helpers --------------------------------------------------------

struct Record {
  // Owns the bytes that spec() reinterprets as a record, so a pointer from spec() stays valid only
  // while this vector lives and is not resized. Moving a Record hands over the same heap block, so
  // its address survives the return from superRecord.
  std::vector<uint8_t> mem;
  Yuv420ResizeSpec* spec() { return reinterpret_cast<Yuv420ResizeSpec*>(mem.data()); }
};

// Runs the size query and then the Init on exactly the number of bytes the query asked for. The
// 0xA5 fill means the Init cannot lean on zeroed memory. Both statuses are checked with >= 0
// instead of StatusOk, because odd sizes such as 41x33 answer with a warning and still have to
// give a usable record.
Record superRecord(ImageSize s, ImageSize d) {
  int specSize = 0, initSize = 0;
  EXPECT_GE(ovkiResizeYUV420GetSize(s, d, InterpSuper, 0, &specSize, &initSize), 0);
  Record r{std::vector<uint8_t>(specSize, 0xA5)};
  EXPECT_GE(ovkiResizeYUV420SuperInit(s, d, r.spec()), 0);
  return r;
}

// ---- queries ---------------------------------------------------------------

TEST(Yuv420Queries, SizesOfTheExamples) {
  // The byte counts are pinned exactly, so a change to the record layout or to the Init's scratch
  // needs shows up here and the numbers must be updated with it.
  struct Case {
    ImageSize s, d;
    int interp, spec, init;
  };
  const Case cases[] = {{{640, 480}, {320, 240}, InterpSuper, 2976, 64},
                        {{640, 480}, {1280, 960}, InterpLanczos, 64656, 9024},
                        {{1920, 1080}, {1280, 720}, InterpSuper, 8752, 64},
                        {{1920, 1080}, {1280, 720}, InterpLanczos, 58000, 8128}};
  for (const Case& c : cases) {
    int spec = 0, init = 0;
    EXPECT_EQ(ovkiResizeYUV420GetSize(c.s, c.d, c.interp, 0, &spec, &init), StatusOk);
    EXPECT_EQ(spec, c.spec);
    EXPECT_EQ(init, c.init);
  }
}

// The rows also pin which status wins when several apply. A zero extent beats a negative one (row
// one), and a reduced odd size beats the ignored antialiasing flag (641 with aa = 1). 640 to 641
// is refused as an enlargement although 641 rounded down to even would be 640, so the sizes are
// compared before rounding.
TEST(Yuv420Queries, GetSizeStatuses) {
  struct Case {
    ImageSize s, d;
    int interp, aa;
    StatusCode want;
  };
  const Case cases[] = {
      {{0, 480}, {-5, 240}, InterpSuper, 0, StatusNothingToDo},
      {{1, 480}, {1, 240}, InterpSuper, 0, StatusBadSize},
      {{640, 480}, {320, -2}, InterpSuper, 0, StatusBadSize},
      {{640, 480}, {320, 240}, 1, 0, StatusUnsupportedMode},
      {{640, 480}, {320, 240}, 6, 0, StatusUnsupportedMode},
      {{640, 480}, {320, 240}, 4, 0, StatusBadInterpolation},
      {{640, 480}, {320, 240}, 17, 0, StatusBadInterpolation},
      {{640, 480}, {320, 240}, InterpLanczos, 1, StatusUnsupportedMode},
      {{640, 480}, {641, 480}, InterpSuper, 0, StatusBadSize},
      {{6, 480}, {641, 480}, InterpLanczos, 0, StatusBadSize},
      {{640, 480}, {320, 240}, InterpSuper, 1, StatusAntialiasingIgnored},
      {{641, 480}, {320, 240}, InterpSuper, 1, StatusRegionReduced},
      {{10, 10}, {20, 21}, InterpLanczos, 0, StatusRegionReduced},
      {{1 << 30, 4}, {(1 << 30) - 2, 2}, InterpSuper, 0, StatusSizeBeyondIntRange},
  };
  for (const Case& c : cases) {
    // The -7 is a sentinel: the query has no reason to produce it, so finding it afterwards means
    // the outputs were not touched.
    int spec = -7, init = -7;
    const StatusCode st = ovkiResizeYUV420GetSize(c.s, c.d, c.interp, c.aa, &spec, &init);
    EXPECT_EQ(st, c.want) << c.s.width << "x" << c.s.height << " " << c.interp;
    // StatusNothingToDo is not negative, so it needs its own test here; like the errors it must
    // leave both outputs alone. Other warnings are expected to deliver sizes and are not checked
    // for the sentinel.
    if (st < 0 || st == StatusNothingToDo) {
      EXPECT_TRUE(spec == -7 && init == -7);
    }
  }
  // One output pointer is valid in each of the two calls, so each null argument is tested by
  // itself.
  int one = 0;
  EXPECT_EQ(ovkiResizeYUV420GetSize({8, 8}, {4, 4}, InterpSuper, 0, nullptr, &one), StatusNullPointer);
  EXPECT_EQ(ovkiResizeYUV420GetSize({8, 8}, {4, 4}, InterpSuper, 0, &one, nullptr), StatusNullPointer);
}

// Covers the work buffer size and the border widths for both kinds of record, first on valid
// input, then on input that must be refused with n unchanged.
TEST(Yuv420Queries, BufferAndBorderSizes) {
  Record a = superRecord({640, 480}, {320, 240});
  Record b = superRecord({1920, 1080}, {1280, 720});
  int n = 0;
  EXPECT_EQ(ovkiResizeYUV420GetBufferSize(a.spec(), {320, 240}, &n), StatusOk);
  EXPECT_EQ(n, 7496);
  EXPECT_EQ(ovkiResizeYUV420GetBufferSize(b.spec(), {1280, 720}, &n), StatusOk);
  EXPECT_EQ(n, 38864);
  // A tile beyond the destination is sized clipped and warned about.
  EXPECT_EQ(ovkiResizeYUV420GetBufferSize(a.spec(), {400, 241}, &n), StatusRegionReduced);
  // The 400x241 tile is clipped to the 320x240 destination, so it needs the same 7496 bytes as the
  // whole image above.
  EXPECT_EQ(n, 7496);
  // Starting from nines shows that the zeros below were really written. Super-sampling needs no
  // pixels outside the source, so its four widths are zero.
  BorderWidths bw{9, 9, 9, 9};
  EXPECT_EQ(ovkiResizeYUV420GetBorderSize(a.spec(), &bw), StatusOk);
  EXPECT_TRUE(bw.left == 0 && bw.top == 0 && bw.right == 0 && bw.bottom == 0);

  // The size query takes no lobe count, so one record size has to serve both lobe counts; the work
  // buffer and the border do depend on it.
  for (int lobes : {3, 2}) {
    int spec = 0, init = 0;
    ASSERT_EQ(ovkiResizeYUV420GetSize({640, 480}, {1280, 960}, InterpLanczos, 0, &spec, &init), StatusOk);
    Record l{std::vector<uint8_t>(spec)};
    // One spare byte lets the scratch buffer start at offset 1 below, so the Init is exercised
    // with a scratch pointer that is off the vector's own alignment, while its end stays inside
    // the allocation.
    std::vector<uint8_t> initBuf(init + 1);
    ASSERT_EQ(ovkiResizeYUV420LanczosInit({640, 480}, {1280, 960}, lobes, l.spec(), initBuf.data() + 1), StatusOk);
    EXPECT_EQ(ovkiResizeYUV420GetBufferSize(l.spec(), {1280, 960}, &n), StatusOk);
    EXPECT_EQ(n, lobes == 3 ? 40384 : 29888);
    EXPECT_EQ(ovkiResizeYUV420GetBorderSize(l.spec(), &bw), StatusOk);
    const uint32_t L = static_cast<uint32_t>(lobes);
    // A Lanczos kernel reaches as many pixels past each side as it has lobes, hence the same width
    // on the four sides.
    EXPECT_TRUE(bw.left == L && bw.top == L && bw.right == L && bw.bottom == L);
  }

  // Errors write nothing.
  n = -7;
  EXPECT_EQ(ovkiResizeYUV420GetBufferSize(nullptr, {2, 2}, &n), StatusNullPointer);
  EXPECT_EQ(ovkiResizeYUV420GetBufferSize(a.spec(), {0, 2}, &n), StatusNothingToDo);
  EXPECT_EQ(ovkiResizeYUV420GetBufferSize(a.spec(), {1, 2}, &n), StatusBadSize);
  // An all-zero block has no record identifier, so both queries must report a mismatch instead of
  // reading sizes from it.
  std::vector<uint8_t> junk(4096, 0);
  EXPECT_EQ(ovkiResizeYUV420GetBufferSize(reinterpret_cast<Yuv420ResizeSpec*>(junk.data()), {2, 2}, &n),
            StatusSpecMismatch);
  EXPECT_EQ(ovkiResizeYUV420GetBorderSize(reinterpret_cast<Yuv420ResizeSpec*>(junk.data()), &bw),
            StatusSpecMismatch);
  EXPECT_EQ(ovkiResizeYUV420GetBorderSize(a.spec(), nullptr), StatusNullPointer);
  // One check after the whole run is enough: n was set to -7 before the first failing call, and a
  // write by any of them would have replaced it.
  EXPECT_EQ(n, -7);
}

// Calls both Inits with bad arguments on a prefilled record and compares the whole memory after
// each call, then confirms that the same memory is accepted once the arguments are good.
TEST(Yuv420Queries, InitStatusesWriteNothingOnError) {
  int spec = 0, init = 0;
  ASSERT_EQ(ovkiResizeYUV420GetSize({10, 10}, {20, 20}, InterpLanczos, 0, &spec, &init), StatusOk);
  std::vector<uint8_t> mem(spec, 0x5C), initBuf(init, 0x5C);
  auto* p = reinterpret_cast<Yuv420ResizeSpec*>(mem.data());
  // Snapshot of the untouched record. Comparing the full vector catches a partial write, for
  // example a header stored before the sizes were checked.
  const std::vector<uint8_t> before = mem;
  struct Case {
    ImageSize s, d;
    int lobes;
    StatusCode want;
  };
  // Three lobes need 12 source pixels: refused before the record is touched.
  const Case cases[] = {{{10, 10}, {20, 20}, 3, StatusBadSize}, {{10, 10}, {0, 20}, 3, StatusNothingToDo},
                        {{10, 1}, {20, 20}, 2, StatusBadSize},  {{10, 10}, {20, 20}, 4, StatusUnsupportedMode},
                        {{7, 10}, {20, 20}, 2, StatusBadSize}};
  // The first row shows that a successful size query does not promise a successful Init: 10x10
  // passed the query above, yet three lobes refuse it. Two lobes accept 10 pixels further down but
  // refuse 7.
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiResizeYUV420LanczosInit(c.s, c.d, c.lobes, p, initBuf.data()), c.want);
    EXPECT_EQ(mem, before);
  }
  EXPECT_EQ(ovkiResizeYUV420LanczosInit({10, 10}, {20, 20}, 2, nullptr, initBuf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiResizeYUV420LanczosInit({10, 10}, {20, 20}, 2, p, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiResizeYUV420LanczosInit({10, 10}, {20, 20}, 2, p, initBuf.data()), StatusOk);
  // 11 columns are reduced to 10, so the record sized for a 10x10 source is still large enough and
  // the call only warns.
  EXPECT_EQ(ovkiResizeYUV420LanczosInit({11, 10}, {20, 20}, 2, p, initBuf.data()), StatusRegionReduced);

  // Reuses Case for the super-sampling Init, which has no lobe argument; the 0 in that place is
  // ignored.
  const Case superCases[] = {{{640, 480}, {641, 480}, 0, StatusBadSize},
                             {{640, 480}, {0, 480}, 0, StatusNothingToDo},
                             {{1, 480}, {1, 480}, 0, StatusBadSize}};
  std::vector<uint8_t> smem(8192, 0x5C);
  const std::vector<uint8_t> sbefore = smem;
  for (const Case& c : superCases) {
    EXPECT_EQ(ovkiResizeYUV420SuperInit(c.s, c.d, reinterpret_cast<Yuv420ResizeSpec*>(smem.data())), c.want);
    EXPECT_EQ(smem, sbefore);
  }
  EXPECT_EQ(ovkiResizeYUV420SuperInit({8, 8}, {4, 4}, nullptr), StatusNullPointer);
  // The odd source width drops to 640, which makes this a 640 to 640 resize: allowed, with a
  // warning. This call may write, so the memory is no longer compared.
  EXPECT_EQ(ovkiResizeYUV420SuperInit({641, 480}, {640, 480}, reinterpret_cast<Yuv420ResizeSpec*>(smem.data())),
            StatusRegionReduced);
}

TEST(Yuv420Queries, SourceOffsetAndRegion) {
  // The chroma plane shrinks from 15x10 to 9x6 pairs, the same 5:3 as the luma plane, so offsets
  // computed in pixels hold for both once they are rounded down to even.
  Record r = superRecord({30, 20}, {18, 12});  // 5:3 on both axes
  ImagePoint o{-1, -1};
  ImageSize z{-1, -1};
  // Column 2 starts at source 10/3: pixel 3, rounded down to even.
  EXPECT_EQ(ovkiResizeYUV420GetSrcOffset(r.spec(), {2, 4}, &o), StatusOk);
  EXPECT_EQ(o.x, 2);
  // Row 4 starts at 4 * 5 / 3 = 6.67, which is row 6 and already even.
  EXPECT_EQ(o.y, 6);
  EXPECT_EQ(ovkiResizeYUV420GetSrcRoi(r.spec(), {2, 4}, {4, 4}, &o, &z), StatusOk);
  EXPECT_EQ(o.x, 2);  // columns 2..5 read sources 3..9
  EXPECT_EQ(z.width, 8);
  EXPECT_EQ(z.height, 8);  // rows 4..7 read 6..13: 6..13 is 8 rows
  // A 4x3 tile at (16, 10) overhangs the 18x12 destination and is cut to 2x2. The region must then
  // end exactly at the source's far corner, which the next two sums check.
  EXPECT_EQ(ovkiResizeYUV420GetSrcRoi(r.spec(), {16, 10}, {4, 3}, &o, &z), StatusRegionReduced);
  EXPECT_EQ(o.x + z.width, 30);
  EXPECT_EQ(o.y + z.height, 20);
  // The point is reset so that the failing calls below can be shown to leave it alone. They cover
  // an odd offset, 18 as the first column past the destination, a negative offset, a null record
  // and a tile too narrow for one chroma pair.
  o = {-1, -1};
  EXPECT_EQ(ovkiResizeYUV420GetSrcOffset(r.spec(), {1, 0}, &o), StatusOddChromaGeometry);
  EXPECT_EQ(ovkiResizeYUV420GetSrcOffset(r.spec(), {18, 0}, &o), StatusOutOfRange);
  EXPECT_EQ(ovkiResizeYUV420GetSrcOffset(r.spec(), {-2, 0}, &o), StatusOutOfRange);
  EXPECT_EQ(ovkiResizeYUV420GetSrcOffset(nullptr, {0, 0}, &o), StatusNullPointer);
  EXPECT_EQ(ovkiResizeYUV420GetSrcRoi(r.spec(), {0, 0}, {1, 4}, &o, &z), StatusBadSize);
  EXPECT_EQ(ovkiResizeYUV420GetSrcRoi(r.spec(), {0, 3}, {4, 4}, &o, &z), StatusOddChromaGeometry);
  EXPECT_TRUE(o.x == -1 && o.y == -1);
}

// ---- super-sampling model --------------------------------------------------

using ovktest::Axis;

// The record's axis: the even parts of the extents.
Axis axisOf(int64_t src, int64_t dst) { return ovktest::axisOf(src & ~int64_t{1}, dst & ~int64_t{1}); }

// Rounds in the current mode, by default halves to even (2.5 gives 2, 3.5 gives 4), and clamps
// before the cast because converting an out-of-range float to uint8_t is undefined.
uint8_t toByte(float v) {
  const double r = std::nearbyint(double(v));
  return uint8_t(r < 0 ? 0 : (r > 255 ? 255 : r));
}

// First source index that destination index o reads: whole periods first, then the first tap of
// its column within the period. At 5:3, index 4 is column 1 of the second period, so the result is
// 5 + 1 = 6.
int64_t firstOf(const Axis& a, int64_t o) { return (o / a.d) * a.s + a.idx[(o % a.d) * a.taps]; }
// One past the last source index read by destination indices o to o + n - 1; n must be at least 1.
// Together with firstOf it gives the source range of a tile.
int64_t endOf(const Axis& a, int64_t o, int64_t n) {
  const int64_t e = o + n;
  // If the tile stops inside a period, the last tap of its last column counts; if it stops on a
  // period boundary, e % a.d is 0 and the period's last source index is used instead. At 5:3 with
  // o = 0 and n = 3 that gives 0 + 4 + 1 = 5.
  return ((e - 1) / a.d) * a.s + (e % a.d != 0 ? a.idx[(e % a.d) * a.taps - 1] : a.s - 1) + 1;
}

// Adds sixteen lanes by halving: lane i with i + 8, then with i + 4, then the last four crosswise.
// Float addition is not associative, so this order must stay as it is for the byte comparison to
// hold.
float fold16(const float* l) {
  float m[8], v[4];
  for (int i = 0; i < 8; ++i) m[i] = l[i] + l[i + 8];
  for (int i = 0; i < 4; ++i) v[i] = m[i] + m[i + 4];
  return (v[0] + v[2]) + (v[1] + v[3]);
}

// A table column: a chain up to four taps, halved product lanes beyond.
float tableColumn(const float* w, const int32_t* idx, int64_t n, const float* S) {
  // Short columns start from a plain product and fuse each further tap. The index is doubled
  // because U and V alternate in S, so neighbouring samples of one channel are two floats apart.
  if (n <= 4) {
    float s = w[0] * S[2 * idx[0]];
    for (int64_t k = 1; k < n; ++k) s = std::fma(w[k], S[2 * idx[k]], s);
    return s;
  }
  float lane[16] = {};
  // Full blocks of 16 taps accumulate in lanes and the rest is treated by its length. With 20
  // taps, g is 16 and the 4 left over are chained onto the folded sum; with 21, the 5 left over go
  // through zero-padded lanes; with 10, g is 0 and the padded lanes do all the work.
  const int64_t g = n & ~int64_t{15};
  for (int64_t b = 0; b < g; b += 16)
    for (int i = 0; i < 16; ++i) lane[i] = std::fma(w[b + i], S[2 * idx[b + i]], lane[i]);
  float s = g > 0 ? fold16(lane) : 0.0f;
  const int64_t r = n - g;
  if (g > 0 && r <= 4) {
    for (int64_t k = g; k < n; ++k) s = std::fma(w[k], S[2 * idx[k]], s);
  } else {
    float prod[16] = {};
    for (int64_t i = 0; i < r; ++i) prod[i] = w[g + i] * S[2 * idx[g + i]];
    s = s + fold16(prod);
  }
  return s;
}

// One third and two thirds rounded down, one float step below what 1.0f / 3 and 2.0f / 3 give.
// Writing them as divisions would change the bits of the sums that use them.
const float t1 = 0x1.555554p-2f, t2 = 0x1.555554p-1f;

// Column c of a whole period at S (two floats a pixel, one channel).
float wholeColumn(int64_t K, int64_t n, int c, const float* p) {
  // p already points at the wanted channel, so a step of two floats stays on it.
  auto S = [&](int k) { return p[2 * k]; };
  const float s7[] = {0, 1.0f / 7, 2.0f / 7, 3.0f / 7, 4.0f / 7, 5.0f / 7, 6.0f / 7};
  using std::fma;
  // The key packs the ratio into one number, source count in the upper digit: 5:3 gives 5 * 16 + 3
  // = 0x53 and 10:7 gives 0xa7.
  switch (K * 16 + n) {
    case 0x21: return S(0) + S(1);
    case 0x31: return (S(0) + S(1)) + S(2);
    case 0x41: return (S(0) + S(2)) + (S(1) + S(3));
    // At 3:2 each column covers 1.5 samples, so the middle one is shared half and half. The sums
    // are unnormalised here and in the other cases; modelUV multiplies by the scale afterwards.
    case 0x32: return c == 0 ? S(0) + 0.5f * S(1) : 0.5f * S(1) + S(2);
    case 0x52: return c == 0 ? (S(0) + S(1)) + 0.5f * S(2) : (S(3) + S(4)) + 0.5f * S(2);
    case 0x72: return c == 0 ? (S(1) + 0.5f * S(3)) + (S(0) + S(2)) : (S(5) + 0.5f * S(3)) + (S(4) + S(6));
    case 0x43: {
      const float d[] = {S(0) + t1 * S(1), fma(t2, S(1), t2 * S(2)), t1 * S(2) + S(3)};
      return d[c];
    }
    // Column 1 at 5:3 covers the span from 1.67 to 3.33: a third of sample 1, the whole of sample
    // 2 and a third of sample 3. Which product is fused and which is added after its own rounding
    // is part of the expected result, so the terms must not be regrouped.
    case 0x53: {
      const float d[] = {fma(t2, S(1), S(0)), fma(t1, S(1), S(2)) + t1 * S(3), fma(t2, S(3), S(4))};
      return d[c];
    }
    case 0x73: {
      const float d[] = {fma(t1, S(2), S(0) + S(1)), fma(t2, S(4), fma(t2, S(2), S(3))), fma(t1, S(4), S(6)) + S(5)};
      return d[c];
    }
    case 0x83: {
      const float d[] = {fma(t2, S(2), S(0) + S(1)), fma(t1, S(2), fma(t1, S(5), S(3) + S(4))),
                         S(6) + fma(t2, S(5), S(7))};
      return d[c];
    }
    case 0x54: {
      const float d[] = {S(0) + 0.25f * S(1), fma(0.75f, S(1), 0.5f * S(2)), fma(0.5f, S(2), 0.75f * S(3)),
                         0.25f * S(3) + S(4)};
      return d[c];
    }
    // Each column at 9:4 covers 2.25 samples. Column 1 runs from 2.25 to 4.5, hence 0.75 of sample
    // 2, all of sample 3 and half of sample 4.
    case 0x94: {
      const float d[] = {fma(0.25f, S(2), S(0) + S(1)), fma(0.5f, S(4), fma(0.75f, S(2), S(3))),
                         fma(0.75f, S(6), fma(0.5f, S(4), S(5))), fma(0.25f, S(6), S(7)) + S(8)};
      return d[c];
    }
    case 0x65: {
      const float d[] = {S(0) + 0.2f * S(1), fma(0.8f, S(1), 0.4f * S(2)), fma(0.6f, S(2), 0.6f * S(3)),
                         fma(0.4f, S(3), 0.8f * S(4)), 0.2f * S(4) + S(5)};
      return d[c];
    }
    // Weights are sevenths. Column 2 runs from 20/7 to 30/7 and so takes 1/7 of sample 2, all of
    // sample 3 and 2/7 of sample 4.
    case 0xa7: {
      const float d[] = {S(0) + s7[3] * S(1),
                         fma(s7[4], S(1), s7[6] * S(2)),
                         fma(s7[2], S(4), fma(s7[1], S(2), S(3))),
                         fma(s7[5], S(5), s7[5] * S(4)),
                         fma(s7[1], S(7), fma(s7[2], S(5), S(6))),
                         fma(s7[4], S(8), s7[6] * S(7)),
                         fma(s7[3], S(8), S(9))};
      return d[c];
    }
    case 0x98: {
      const float d[] = {S(0) + 0.125f * S(1),          fma(0.875f, S(1), 0.25f * S(2)),
                         fma(0.75f, S(2), 0.375f * S(3)), fma(0.625f, S(3), 0.5f * S(4)),
                         fma(0.5f, S(4), 0.625f * S(5)),  fma(0.375f, S(5), 0.75f * S(6)),
                         fma(0.25f, S(6), 0.875f * S(7)), 0.125f * S(7) + S(8)};
      return d[c];
    }
    // modelUV asks isFixed before it calls this function, so the list there and the cases here
    // must be changed together.
    default: return NAN;
  }
}

// Tells whether wholeColumn has an expression for the ratio. The key is unambiguous when
// shrinking: n never exceeds K, so an n of 16 or more would need a K of at least 16 and give a key
// above the largest one listed.
bool isFixed(int64_t K, int64_t n) {
  const int64_t k[] = {0x21, 0x31, 0x41, 0x32, 0x52, 0x72, 0x43, 0x53, 0x73, 0x83, 0x54, 0x94, 0x65, 0xa7, 0x98};
  return std::find(std::begin(k), std::end(k), K * 16 + n) != std::end(k);
}

// Some ratios use a rounded decimal for n / K, such as 0.6 for 5:3, in place of a computed
// quotient. Zero means there is no such constant and tells modelUV to derive the scale from the
// two axes.
float ratioConstant(int64_t K, int64_t n) {
  switch (K * 16 + n) {
    case 0x53: return 0.6f;
    case 0x73: return 0.42857143f;
    case 0x94: return 0.44444445f;
    case 0xa7: return 0.7f;
    case 0x83: return 0.375f;
    default: return 0.0f;
  }
}

// The UV tile (ox, oy, tw, th in pairs) of a plane of pw x ph pairs.
std::vector<uint8_t> modelUV(const std::vector<uint8_t>& uv, int64_t pw, const Axis& ax, const Axis& ay,
                             int64_t ox, int64_t oy, int64_t tw, int64_t th) {
  std::vector<uint8_t> out(size_t(2 * tw * th));
  // Source pairs J up to but not including E are what the tile reads across, and M is their
  // number.
  const int64_t J = firstOf(ax, ox), E = endOf(ax, ox, tw), M = E - J;
  // An axis that reads exactly as many samples as it produces is a 1:1 copy and skips its filter.
  // The two axes are judged separately, as each combination has its own arithmetic below.
  const bool copyX = M == tw, copyY = endOf(ay, oy, th) - firstOf(ay, oy) == th;
  std::vector<float> S(size_t(2 * (ax.s + M + 16)), 0.0f);
  const int64_t lead = J % ax.s;  // S holds the row from the period holding J
  for (int64_t y = 0; y < th; ++y) {
    const int64_t Y = oy + y;
    std::fill(S.begin(), S.end(), 0.0f);
    for (int64_t x = J; x < E; ++x)
      for (int ch = 0; ch < 2; ++ch) {
        float a = 0.0f;
        // The row is reduced vertically first, into S, and horizontally afterwards. With no
        // vertical change the source row is taken as it is.
        if (copyY) {
          a = float(uv[size_t(2 * (Y * pw + x) + ch)]);
        } else {
          for (int64_t j = 0; j < ay.taps; ++j) {
            const float w = ay.w[size_t((Y % ay.d) * ay.taps + j)];
            // Zero-weight taps are skipped before their row index is used, so they cannot
            // influence the sum.
            if (w == 0.0f) continue;
            const int64_t r = (Y / ay.d) * ay.s + ay.idx[size_t((Y % ay.d) * ay.taps + j)];
            const float v = float(uv[size_t(2 * (r * pw + x) + ch)]);
            a = w == 1.0f ? v + a : std::fma(w, v, a);
          }
        }
        // Slot 0 of S stands for the start of the period that holds J. At 5:3 with J = 6, lead is
        // 1 and source pair 6 lands in slot 1; the slot before it keeps its zero.
        S[size_t(2 * (x - J + lead) + ch)] = a;
      }
    for (int64_t x = 0; x < tw; ++x)
      for (int ch = 0; ch < 2; ++ch) {
        // Splits the destination column into its period p and its column c within the period; P0
        // is the source index where that period begins. base then points at P0 inside S, for the
        // current channel.
        const int64_t X = ox + x, p = X / ax.d, c = X % ax.d, P0 = p * ax.s;
        const float* base = S.data() + 2 * (P0 - (J - lead)) + ch;
        float v, scale;
        if (copyX) {
          v = S[size_t(2 * (X - J + lead) + ch)];
          scale = float(ay.d) / float(ay.s);
        } else if (copyY) {
          // With no vertical change the table path is used even for ratios that have a fixed
          // expression.
          v = tableColumn(&ax.w[size_t(c * ax.taps)], &ax.idx[size_t(c * ax.taps)], ax.taps, base);
          scale = float(ax.d) / float(ax.s);
        } else {
          // A period counts as whole when the tile reads all its source samples. A tile that cuts
          // into a period takes the other path for that part, so a few bytes may depend on the
          // tiling.
          const bool whole = P0 >= J && P0 + ax.s <= E;
          const float k = ratioConstant(ax.s, ax.d);
          // The order of multiplication and division is part of the model: each step rounds in
          // float, and a regrouped formula could move a result across a rounding boundary.
          scale = k != 0.0f ? (float(ay.d) * k) / float(ay.s)
                            : (float(ax.d) * float(ay.d)) / (float(ax.s) * float(ay.s));
          // Ratios with two columns per period keep a fixed form even in a period the tile cuts;
          // other fixed ratios fall back to the table there.
          if (isFixed(ax.s, ax.d) && (whole || ax.d == 2)) {
            if (whole) {
              v = wholeColumn(ax.s, ax.d, int(c), base);
            } else {
              // The cut forms add in another order than wholeColumn: 5:2 column 1 is (half of 2 +
              // 3) + 4 here, but (3 + 4) + half of 2 there. At 7:2 the cut form also drops the
              // fraction of the sum before scaling, so 100.5 becomes 100, which is why that ratio
              // is not independent of the tiling.
              auto Sv = [&](int i) { return base[2 * i]; };
              const int64_t K = ax.s;
              if (K == 3) v = c == 1 ? 0.5f * Sv(1) + Sv(2) : Sv(0) + 0.5f * Sv(1);
              else if (K == 5) v = c == 1 ? (0.5f * Sv(2) + Sv(3)) + Sv(4) : (Sv(0) + Sv(1)) + 0.5f * Sv(2);
              else
                v = std::trunc(c == 1 ? ((0.5f * Sv(3) + Sv(4)) + Sv(5)) + Sv(6)
                                      : ((Sv(0) + Sv(1)) + Sv(2)) + 0.5f * Sv(3));
            }
          } else {
            v = tableColumn(&ax.w[size_t(c * ax.taps)], &ax.idx[size_t(c * ax.taps)], ax.taps, base);
          }
        }
        // When neither axis changes, the byte passes through with no scale and no rounding.
        out[size_t(2 * (y * tw + x) + ch)] = copyX && copyY ? uint8_t(S[size_t(2 * (X - J + lead) + ch)])
                                                            : toByte(scale * v);
      }
  }
  return out;
}

// ---- resize ----------------------------------------------------------------

struct Images {
  // Either may be odd. The chroma plane then holds W / 2 pairs in H / 2 rows, so its row step is 2
  // * (W / 2): 40 bytes for a width of 41, while the luma step stays 41.
  int W, H;  // source
  std::vector<uint8_t> y, uv;
};

// Fills both planes with reproducible noise. The second seed differs, so a mix-up of the planes
// would not go unnoticed.
Images images(int W, int H, uint64_t seed) {
  Images im{W, H, ovktest::uniform<uint8_t>(size_t(W) * H, 0, 255, seed),
            ovktest::uniform<uint8_t>(size_t(W / 2) * 2 * (H / 2), 0, 255, seed + 1)};
  return im;
}

struct Tile {
  // In luma pixels of the destination; the chroma tile is half of each number, which is why x and
  // y must be even.
  int x, y, w, h;
};

// Resizes tile t of both planes with the source in guarded memory and an
// exactly sized work buffer at a guard page; writes into the whole
// destination planes.
StatusCode runTile(const Images& im, Yuv420ResizeSpec* spec, int dw, int dh, Tile t, std::vector<uint8_t>& dy,
                   std::vector<uint8_t>& duv) {
  const int W = im.W, H = im.H, uvStep = 2 * (W / 2);
  ovktest::Guarded<uint8_t> gy(im.y.size()), guv(im.uv.size());
  gy.assign(im.y);
  guv.assign(im.uv);
  ImagePoint so{};
  // The source pointers passed below must already stand at the tile's own source offset, so it is
  // asked for first.
  EXPECT_EQ(ovkiResizeYUV420GetSrcOffset(spec, {t.x, t.y}, &so), StatusOk);
  int bufSize = 0;
  // A tile that overhangs the destination or has an odd side answers with a warning and still
  // yields a size.
  EXPECT_GE(ovkiResizeYUV420GetBufferSize(spec, {t.w, t.h}, &bufSize), 0);
  ovktest::Guarded<uint8_t> buf(static_cast<size_t>(bufSize));
  const int dyStep = dw, duvStep = 2 * (dw / 2);
  (void)H;
  (void)dh;
  // The chroma row is so.y / 2, but so.x is used unhalved: so.x / 2 pairs of two bytes each are
  // so.x bytes again. The destination pointers follow the same rule.
  return ovkiResizeYUV420Super_8u_P2R(gy.data() + size_t(so.y) * W + so.x, W,
                                      guv.data() + size_t(so.y / 2) * uvStep + so.x, uvStep,
                                      dy.data() + size_t(t.y) * dyStep + t.x, dyStep,
                                      duv.data() + size_t(t.y / 2) * duvStep + t.x, duvStep, {t.x, t.y},
                                      {t.w, t.h}, spec, buf.data());
}

struct Ratio {
  int sw, sh, dw, dh;
};

// Copy, one axis only, 8:1, 10:3, each fixed width ratio, general ratios.
const Ratio kRatios[] = {
    {64, 48, 64, 48},   {64, 48, 64, 24},  {64, 48, 32, 48},   {800, 608, 100, 76}, {100, 60, 30, 18},
    {96, 48, 48, 24},   {96, 60, 32, 40},  {96, 48, 24, 36},   {96, 60, 64, 40},    {100, 60, 40, 36},
    {112, 60, 32, 40},  {96, 60, 72, 36},  {90, 60, 54, 40},   {98, 60, 42, 36},    {96, 60, 36, 40},
    {100, 60, 80, 36},  {108, 60, 48, 40}, {96, 60, 80, 40},   {100, 60, 70, 36},   {108, 60, 96, 40},
    {98, 60, 84, 36},   {112, 60, 98, 40}, {160, 90, 20, 30},  {140, 70, 40, 42},   {130, 62, 62, 30},
    {642, 66, 26, 22},  {41, 33, 20, 16},
};

TEST(Yuv420Super, BothPlanesAgainstTheModelsTileByTile) {
  for (const Ratio& r : kRatios) {
    SCOPED_TRACE(::testing::Message() << r.sw << "x" << r.sh << " -> " << r.dw << "x" << r.dh);
    const Images im = images(r.sw, r.sh, uint64_t(r.sw * 1000 + r.dw));
    Record rec = superRecord({r.sw, r.sh}, {r.dw, r.dh});
    // The resize works on the even parts of the sizes, so 41x33 to 20x16 is compared as 40x32 to
    // 20x16, with the row steps still taken from the full widths.
    const int Wd = r.dw & ~1, Hd = r.dh & ~1, Ws = r.sw & ~1, Hs = r.sh & ~1;
    // The Y plane: the one-channel resize of the even sizes.
    int specSize = 0, initSize = 0, bufSize = 0;
    ASSERT_EQ(ovkiResizeGetSize_8u({Ws, Hs}, {Wd, Hd}, InterpSuper, 0, &specSize, &initSize), StatusOk);
    std::vector<uint8_t> spec1(specSize);
    auto* s1 = reinterpret_cast<ResizeSpec*>(spec1.data());
    ASSERT_EQ(ovkiResizeSuperInit_8u({Ws, Hs}, {Wd, Hd}, s1), StatusOk);
    // The luma axes serve for chroma as well, since halving both extents leaves the ratio
    // unchanged.
    const Axis ax = axisOf(r.sw, r.dw), ay = axisOf(r.sh, r.dh);
    for (const Tile t : {Tile{0, 0, Wd, Hd}, Tile{2, 4, 6, 4}, Tile{4, 2, 10, 6}, Tile{0, 0, 2, 2},
                         Tile{Wd - 2, Hd - 2, 7, 9}, Tile{Wd / 2 & ~1, Hd / 2 & ~1, 8, 2}}) {
      if (t.x >= Wd || t.y >= Hd) continue;
      SCOPED_TRACE(::testing::Message() << "tile " << t.x << "," << t.y << " " << t.w << "x" << t.h);
      std::vector<uint8_t> dy(size_t(r.dw) * r.dh, 0), duv(size_t(r.dw / 2) * 2 * (r.dh / 2), 0);
      const StatusCode st = runTile(im, rec.spec(), r.dw, r.dh, t, dy, duv);
      // Oversized or odd tiles are expected to warn. No even tile in this list overhangs the
      // destinations used, so position need not enter the condition; a new small ratio or tile
      // could change that.
      const bool odd = ((t.w | t.h) & 1) != 0 || t.w > Wd || t.h > Hd;
      EXPECT_EQ(st, odd ? StatusRegionReduced : StatusOk);
      // Clips the expected size as the resize should: the 7x9 tile at (Wd - 2, Hd - 2) leaves 2x2.
      const int cw = t.x + t.w <= Wd ? t.w : Wd - t.x, ch = t.y + t.h <= Hd ? t.h : Hd - t.y;
      // Y against the one-channel resize of the same tile.
      const int yw = cw & ~1, yh = ch & ~1;
      std::vector<uint8_t> ref(size_t(yw) * yh, 0);
      ImagePoint so{};
      ASSERT_EQ(ovkiResizeGetSrcOffset_8u(s1, {t.x, t.y}, &so), StatusOk);
      ASSERT_EQ(ovkiResizeGetBufferSize_8u(s1, {yw, yh}, 1, &bufSize), StatusOk);
      std::vector<uint8_t> buf1(bufSize);
      // The reference covers the tile alone, with yw as its row step, whereas dy is a full plane;
      // the comparison below therefore adds the tile offset on one side only.
      ASSERT_EQ(ovkiResizeSuper_8u_C1R(im.y.data() + size_t(so.y) * r.sw + so.x, r.sw, ref.data(), yw, {t.x, t.y},
                                       {yw, yh}, s1, buf1.data()),
                StatusOk);
      int bad = 0;
      for (int y = 0; y < yh; ++y)
        for (int x = 0; x < yw; ++x) bad += dy[size_t(t.y + y) * r.dw + t.x + x] != ref[size_t(y) * yw + x];
      EXPECT_EQ(bad, 0) << "Y";
      // UV against the pair model.
      const int uw = cw / 2, uh = ch / 2, pw = r.sw / 2;
      // Everything is passed in pairs, so the tile's offset and size are halved.
      const std::vector<uint8_t> m = modelUV(im.uv, pw, ax, ay, t.x / 2, t.y / 2, uw, uh);
      bad = 0;
      int first = -1;
      for (int y = 0; y < uh; ++y)
        for (int x = 0; x < 2 * uw; ++x) {
          const bool diff = duv[size_t(t.y / 2 + y) * 2 * (r.dw / 2) + t.x + x] != m[size_t(y) * 2 * uw + x];
          if (diff && first < 0) first = y * 1000 + x;
          bad += diff;
        }
      EXPECT_EQ(bad, 0) << "UV, first at row*1000+element " << first;
      // Nothing outside the clipped tile is written.
      int outside = 0;
      // The luma plane began as zeros, so a nonzero byte outside the clipped tile is a stray
      // write.
      for (int y = 0; y < r.dh; ++y)
        for (int x = 0; x < r.dw; ++x)
          if (y < t.y || y >= t.y + yh || x < t.x || x >= t.x + yw) outside += dy[size_t(y) * r.dw + x] != 0;
      EXPECT_EQ(outside, 0);
    }
  }
}

// Tiles that start on whole periods, and any tiles of ratios whose fixed
// weights are the table's, give the whole image's bytes.
TEST(Yuv420Super, TilingEqualsTheWholeImage) {
  const Ratio cases[] = {{96, 48, 48, 24}, {96, 60, 64, 40}, {100, 60, 40, 36}, {160, 90, 20, 30},
                         {100, 60, 30, 18}, {96, 60, 72, 36}, {96, 60, 36, 40}, {98, 60, 42, 36}};
  for (const Ratio& r : cases) {
    SCOPED_TRACE(::testing::Message() << r.sw << "x" << r.sh << " -> " << r.dw << "x" << r.dh);
    const Images im = images(r.sw, r.sh, 77);
    Record rec = superRecord({r.sw, r.sh}, {r.dw, r.dh});
    const Axis ax = axisOf(r.sw, r.dw), ay = axisOf(r.sh, r.dh);
    const size_t ny = size_t(r.dw) * r.dh, nuv = size_t(r.dw / 2) * 2 * (r.dh / 2);
    std::vector<uint8_t> wy(ny), wuv(nuv), ty(ny), tuv(nuv);
    // The whole image in one call is the reference that the pieces are compared with.
    ASSERT_EQ(runTile(im, rec.spec(), r.dw, r.dh, {0, 0, r.dw, r.dh}, wy, wuv), StatusOk);
    // Exact-table ratios take any even tile; the others tiles of whole UV periods.
    const bool exact = ax.s * 16 + ax.d != 0x43 && !(ax.s == 7 && ax.d == 2) &&
                       ratioConstant(ax.s, ax.d) == 0.0f && ax.s * 16 + ax.d != 0xa7;
    // Exact ratios get 6x4 tiles that may cut periods. The others get one chroma period per tile:
    // at 4:3 that is 2 * 3 = 6 pixels, or 3 pairs. Tiles at the right and bottom edges may
    // overhang, so the loop accepts warnings.
    const int tw = exact ? 6 : int(2 * ax.d), th = exact ? 4 : int(2 * ay.d);
    for (int y = 0; y < r.dh; y += th)
      for (int x = 0; x < r.dw; x += tw) ASSERT_GE(runTile(im, rec.spec(), r.dw, r.dh, {x, y, tw, th}, ty, tuv), 0);
    EXPECT_EQ(ty, wy);
    EXPECT_EQ(tuv, wuv);
  }
}

TEST(Yuv420Super, WithinOneOfAreaResizeAndTheBoxFilterDistance) {
  const Ratio cases[] = {{192, 108, 128, 72}, {192, 108, 96, 54}, {200, 120, 60, 36}, {96, 60, 72, 36}};
  for (const Ratio& r : cases) {
    SCOPED_TRACE(::testing::Message() << r.sw << "x" << r.sh << " -> " << r.dw << "x" << r.dh);
    const Images im = images(r.sw, r.sh, 5);
    Record rec = superRecord({r.sw, r.sh}, {r.dw, r.dh});
    std::vector<uint8_t> dy(size_t(r.dw) * r.dh), duv(size_t(r.dw) * (r.dh / 2));
    ASSERT_EQ(runTile(im, rec.spec(), r.dw, r.dh, {0, 0, r.dw, r.dh}, dy, duv), StatusOk);
    // cv::Mat wraps the existing bytes without copying and takes a non-const pointer, hence the
    // cast; cv::resize only reads its source.
    cv::Mat sy(r.sh, r.sw, CV_8UC1, const_cast<uint8_t*>(im.y.data()));
    cv::Mat suv(r.sh / 2, r.sw / 2, CV_8UC2, const_cast<uint8_t*>(im.uv.data()));
    cv::Mat ry, ruv;
    cv::resize(sy, ry, cv::Size(r.dw, r.dh), 0, 0, cv::INTER_AREA);
    cv::resize(suv, ruv, cv::Size(r.dw / 2, r.dh / 2), 0, 0, cv::INTER_AREA);
    int worst = 0;
    // Flat indexing works because cv::resize allocates the result itself, without gaps between its
    // rows.
    for (size_t i = 0; i < dy.size(); ++i) worst = std::max(worst, std::abs(int(dy[i]) - int(ry.data[i])));
    for (size_t i = 0; i < duv.size(); ++i) worst = std::max(worst, std::abs(int(duv[i]) - int(ruv.data[i])));
    EXPECT_LE(worst, 1);
    // libyuv's box filter averages whole source pixels at non-integer
    // ratios (no partial-pixel weights): on noise it differs widely, on a
    // smooth image by a little; at 2:1 both are the rounded 2x2 mean.
    Images smooth{r.sw, r.sh, std::vector<uint8_t>(im.y.size()), std::vector<uint8_t>(im.uv.size())};
    for (int y = 0; y < r.sh; ++y)
      for (int x = 0; x < r.sw; ++x) smooth.y[size_t(y) * r.sw + x] = uint8_t(255 * (x + y) / (r.sw + r.sh));
    // U is a horizontal ramp and V a vertical one, both below 128, so the smooth chroma plane has
    // no jumps within a channel.
    for (int y = 0; y < r.sh / 2; ++y)
      for (int x = 0; x < r.sw; ++x)
        smooth.uv[size_t(y) * r.sw + x] = uint8_t((x & 1) ? 255 * y / r.sh : 255 * x / (2 * r.sw));
    int far[2] = {0, 0};
    // Pass 0 measures the noise image and pass 1 the smooth one, both with the same record, since
    // a record depends on the sizes and not on the pixels.
    for (int pass = 0; pass < 2; ++pass) {
      const Images& src = pass == 0 ? im : smooth;
      ASSERT_EQ(runTile(src, rec.spec(), r.dw, r.dh, {0, 0, r.dw, r.dh}, dy, duv), StatusOk);
      std::vector<uint8_t> ly(dy.size()), luv(duv.size());
      libyuv::NV12Scale(src.y.data(), r.sw, src.uv.data(), r.sw, r.sw, r.sh, ly.data(), r.dw, luv.data(), r.dw,
                        r.dw, r.dh, libyuv::kFilterBox);
      for (size_t i = 0; i < dy.size(); ++i) far[pass] = std::max(far[pass], std::abs(int(dy[i]) - int(ly[i])));
      for (size_t i = 0; i < duv.size(); ++i) far[pass] = std::max(far[pass], std::abs(int(duv[i]) - int(luv[i])));
    }
    std::printf("NV12Scale kFilterBox %dx%d -> %dx%d: largest difference %d (noise), %d (smooth)\n", r.sw, r.sh,
                r.dw, r.dh, far[0], far[1]);
    // The distance is printed for every ratio but asserted only at 2:1, where the two filters
    // compute the same mean.
    if (r.sw == 2 * r.dw && r.sh == 2 * r.dh) {
      EXPECT_LE(far[0], 1);
    }
  }
}

TEST(Yuv420Super, ErrorsWriteNothing) {
  const Images im = images(16, 16, 3);
  Record rec = superRecord({16, 16}, {8, 8});
  int lspec = 0, linit = 0;
  // Builds a valid record of the other kind, used below to show that a matching identifier alone
  // does not get a record accepted.
  ASSERT_EQ(ovkiResizeYUV420GetSize({16, 16}, {8, 8}, InterpLanczos, 0, &lspec, &linit), StatusOk);
  Record lan{std::vector<uint8_t>(lspec)};
  std::vector<uint8_t> initBuf(linit);
  ASSERT_EQ(ovkiResizeYUV420LanczosInit({16, 16}, {8, 8}, 3, lan.spec(), initBuf.data()), StatusOk);
  std::vector<uint8_t> junk(4096, 0), buf(4096);
  // Sized for one 8x8 destination, 64 luma and 32 chroma bytes. The fill of 7 makes written bytes
  // stand out.
  std::vector<uint8_t> dy(64, 7), duv(32, 7);
  const uint8_t* sy = im.y.data();
  const uint8_t* suv = im.uv.data();
  struct Case {
    const uint8_t *y, *uv;
    uint8_t* dy;
    Yuv420ResizeSpec* spec;
    uint8_t* buf;
    ImagePoint o;
    ImageSize s;
    StatusCode want;
  };
  Yuv420ResizeSpec* good = rec.spec();
  const Case cases[] = {
      {sy, suv, dy.data(), good, buf.data(), {0, 0}, {0, 8}, StatusNothingToDo},
      {sy, suv, dy.data(), good, buf.data(), {0, 0}, {8, 1}, StatusBadSize},
      {nullptr, suv, dy.data(), good, buf.data(), {0, 0}, {8, 8}, StatusNullPointer},
      {sy, nullptr, dy.data(), good, buf.data(), {0, 0}, {8, 8}, StatusNullPointer},
      {sy, suv, nullptr, good, buf.data(), {0, 0}, {8, 8}, StatusNullPointer},
      {sy, suv, dy.data(), good, nullptr, {0, 0}, {8, 8}, StatusNullPointer},
      {sy, suv, dy.data(), reinterpret_cast<Yuv420ResizeSpec*>(junk.data()), buf.data(), {0, 0}, {8, 8},
       StatusSpecMismatch},
      // A Lanczos record carries the same identifier.
      {sy, suv, dy.data(), lan.spec(), buf.data(), {0, 0}, {8, 8}, StatusSpecMismatch},
      {sy, suv, dy.data(), good, buf.data(), {8, 0}, {8, 8}, StatusOutOfRange},
      {sy, suv, dy.data(), good, buf.data(), {-2, 0}, {8, 8}, StatusOutOfRange},
      {sy, suv, dy.data(), good, buf.data(), {0, 1}, {8, 8}, StatusOddChromaGeometry},
  };
  for (const Case& c : cases) {
    // Both planes are compared in full after each call, so a failure points at the case that
    // wrote.
    EXPECT_EQ(ovkiResizeYUV420Super_8u_P2R(c.y, 16, c.uv, 16, c.dy, 8, duv.data(), 8, c.o, c.s, c.spec, c.buf),
              c.want);
    EXPECT_EQ(dy, std::vector<uint8_t>(64, 7));
    EXPECT_EQ(duv, std::vector<uint8_t>(32, 7));
  }
}

}  // namespace
