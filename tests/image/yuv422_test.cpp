// Packed 4:2:2 resize through its record: the size queries and Inits
// (sizes, statuses, nothing written on errors), the tile queries, and the
// nearest-neighbour resize against a per-pixel reference of the nearest
// positions, tile by tile, the source ending at a guard page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

// Owns the record's bytes and lends them out as a typed pointer, which is valid while the vector
// lives and keeps its storage.
struct Record {
  std::vector<uint8_t> mem;
  Yuv422ResizeSpec* spec() { return reinterpret_cast<Yuv422ResizeSpec*>(mem.data()); }
};

// Sizes and initialises a linear or a nearest record; the query and the Init must use the same
// mode. Warnings pass, because the tests also build records for odd source widths.
Record record(ImageSize s, ImageSize d, bool linear) {
  int specSize = 0, init = 0;
  EXPECT_GE(ovkiResizeYUV422GetSize(s, d, linear ? InterpLinear : InterpNearest, 0, &specSize, &init), 0);
  Record r{std::vector<uint8_t>(specSize, 0xA5)};
  EXPECT_GE(linear ? ovkiResizeYUV422LinearInit(s, d, r.spec()) : ovkiResizeYUV422NearestInit(s, d, r.spec()), 0);
  return r;
}

// Pins the record, scratch and work buffer sizes, together with the border each mode needs.
TEST(Yuv422Queries, Sizes) {
  int spec = 0, init = 0, buf = 0;
  EXPECT_EQ(ovkiResizeYUV422GetSize({128, 64}, {64, 32}, InterpNearest, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 768);
  EXPECT_EQ(init, 64);
  EXPECT_EQ(ovkiResizeYUV422GetSize({128, 64}, {64, 32}, InterpLinear, 0, &spec, &init), StatusOk);
  // One term grows with the 32 destination rows and one with the 64 columns; the rest is fixed.
  // The sum is 256 + 768 + 192 + 64 = 1280 bytes.
  EXPECT_EQ(spec, 8 * 32 + 12 * 64 + 192 + 64);
  Record lin = record({320, 240}, {640, 480}, true);
  EXPECT_EQ(ovkiResizeYUV422GetBufSize(lin.spec(), {640, 480}, &buf), StatusOk);
  EXPECT_EQ(buf, 16448);
  buf = 0;
  // A tile wider than the destination is warned about, but its buffer is expected to be larger
  // than the one for 640, so the size follows the tile that was asked for.
  EXPECT_EQ(ovkiResizeYUV422GetBufSize(lin.spec(), {648, 480}, &buf), StatusRegionReduced);
  EXPECT_GT(buf, 16448);
  Record nn = record({320, 240}, {640, 480}, false);
  EXPECT_EQ(ovkiResizeYUV422GetBufSize(nn.spec(), {640, 480}, &buf), StatusOk);
  // Four bytes for each of 480 rows, 640 pixels and 320 pairs, plus 64, which makes 5824.
  EXPECT_EQ(buf, 4 * (480 + 640 + 320) + 64);
  EXPECT_EQ(ovkiResizeYUV422GetBufSize(nn.spec(), {641, 480}, &buf), StatusRegionReduced);
  BorderWidths bw{9, 9, 9, 9};
  EXPECT_EQ(ovkiResizeYUV422GetBorderSize(lin.spec(), &bw), StatusOk);
  // Two pixels left and right are one whole packed pair, the smallest horizontal step that keeps
  // the chroma in place; vertically a single row is enough.
  EXPECT_TRUE(bw.left == 2 && bw.top == 1 && bw.right == 2 && bw.bottom == 1);
  EXPECT_EQ(ovkiResizeYUV422GetBorderSize(nn.spec(), &bw), StatusOk);
  EXPECT_TRUE(bw.left == 0 && bw.top == 0 && bw.right == 0 && bw.bottom == 0);
}

TEST(Yuv422Queries, StatusesWriteNothingOnError) {
  struct Case {
    ImageSize s, d;
    int interp, aa;
    StatusCode want;
  };
  // Linear needs two neighbours on each axis, so a 3x1 source is refused there while nearest
  // accepts it with a warning for the odd width. As with the other size queries, a zero extent
  // outranks a negative one.
  const Case cases[] = {
      {{0, 4}, {-6, 4}, InterpNearest, 0, StatusNothingToDo}, {{3, 1}, {4, 4}, InterpLinear, 0, StatusBadSize},
      {{1, 4}, {4, 4}, InterpNearest, 0, StatusBadSize},      {{4, 4}, {4, -1}, InterpNearest, 0, StatusBadSize},
      {{8, 4}, {4, 4}, 4, 0, StatusBadInterpolation},         {{8, 4}, {4, 4}, 6, 0, StatusUnsupportedMode},
      {{8, 4}, {4, 4}, 16, 0, StatusUnsupportedMode},         {{8, 4}, {4, 4}, InterpLinear, 1, StatusUnsupportedMode},
      {{8, 4}, {4, 4}, InterpNearest, 1, StatusAntialiasingIgnored},
      {{9, 4}, {4, 4}, InterpNearest, 1, StatusRegionReduced}, {{3, 1}, {4, 4}, InterpNearest, 0, StatusRegionReduced},
  };
  for (const Case& c : cases) {
    int spec = -7, init = -7;
    const StatusCode st = ovkiResizeYUV422GetSize(c.s, c.d, c.interp, c.aa, &spec, &init);
    EXPECT_EQ(st, c.want) << c.s.width << "x" << c.s.height << " " << c.interp;
    // Errors and StatusNothingToDo must leave the sentinels in place.
    if (st < 0 || st == StatusNothingToDo) {
      EXPECT_TRUE(spec == -7 && init == -7);
    }
  }
  std::vector<uint8_t> mem(4096, 0x5C);
  const std::vector<uint8_t> before = mem;
  auto* p = reinterpret_cast<Yuv422ResizeSpec*>(mem.data());
  // A width of 3 holds one complete pair and a height of 1 has one row, too little for linear on
  // either axis. The smallest source accepted below is 4x2.
  EXPECT_EQ(ovkiResizeYUV422LinearInit({3, 4}, {4, 4}, p), StatusBadSize);
  EXPECT_EQ(ovkiResizeYUV422LinearInit({4, 1}, {4, 4}, p), StatusBadSize);
  EXPECT_EQ(ovkiResizeYUV422NearestInit({4, 4}, {0, 4}, p), StatusNothingToDo);
  EXPECT_EQ(ovkiResizeYUV422NearestInit({4, 4}, {1, 4}, p), StatusBadSize);
  EXPECT_EQ(ovkiResizeYUV422NearestInit({4, 4}, {4, 4}, nullptr), StatusNullPointer);
  // Compared once after all the failing calls and before the first successful one, which is
  // allowed to write.
  EXPECT_EQ(mem, before);
  EXPECT_EQ(ovkiResizeYUV422NearestInit({3, 1}, {4, 4}, p), StatusRegionReduced);
  EXPECT_EQ(ovkiResizeYUV422LinearInit({4, 2}, {6, 3}, p), StatusOk);
  std::vector<uint8_t> junk(256, 0);
  int buf = -7;
  BorderWidths bw{};
  EXPECT_EQ(ovkiResizeYUV422GetBufSize(reinterpret_cast<Yuv422ResizeSpec*>(junk.data()), {4, 4}, &buf),
            StatusSpecMismatch);
  // p holds the linear record from the last successful Init, so these refusals are due to the tile
  // size and not to the record.
  EXPECT_EQ(ovkiResizeYUV422GetBufSize(p, {1, 4}, &buf), StatusBadSize);
  EXPECT_EQ(ovkiResizeYUV422GetBufSize(p, {4, 0}, &buf), StatusNothingToDo);
  EXPECT_EQ(ovkiResizeYUV422GetBufSize(nullptr, {4, 4}, &buf), StatusNullPointer);
  EXPECT_EQ(buf, -7);
  EXPECT_EQ(ovkiResizeYUV422GetBorderSize(reinterpret_cast<Yuv422ResizeSpec*>(junk.data()), &bw), StatusSpecMismatch);
}

TEST(Yuv422Queries, SourceOffsetAndRegion) {
  // The record keeps the 5:3 ratio for the calls below, and an offset is the start of the tile on
  // that scale: row 3 begins at 3 * 5 / 3 = 5.
  Record r = record({30, 20}, {18, 12}, false);  // 5:3
  ImagePoint o{-1, -1};
  ImageSize z{-1, -1};
  EXPECT_EQ(ovkiResizeYUV422GetSrcOffset(r.spec(), {4, 3}, &o), StatusOk);
  EXPECT_EQ(o.x, 6);  // floor(4 * 5 / 3) = 6
  EXPECT_EQ(o.y, 5);
  // Pixels 4..7 take source pixels 7, 9, 10, 12: the region ends with the
  // pair 12, 13.
  EXPECT_EQ(ovkiResizeYUV422GetSrcRoi(r.spec(), {4, 3}, {4, 2}, &o, &z), StatusOk);
  EXPECT_EQ(o.x, 6);
  EXPECT_EQ(z.width, 8);
  // Row 3 maps to 3.5 * 5 / 3 = 5.83 and row 4 to 7.5, so the region spans rows 5 to 7, including
  // row 6 which is not read.
  EXPECT_EQ(z.height, 3);  // rows 3, 4 read source rows 5 and 7
  EXPECT_EQ(ovkiResizeYUV422GetSrcRoi(r.spec(), {16, 0}, {5, 2}, &o, &z), StatusRegionReduced);
  o = {-1, -1};
  // Only the column must be even. Each row of packed 4:2:2 has its own chroma, so the odd row 3
  // was accepted above.
  EXPECT_EQ(ovkiResizeYUV422GetSrcOffset(r.spec(), {3, 0}, &o), StatusOddChromaGeometry);
  EXPECT_EQ(ovkiResizeYUV422GetSrcOffset(r.spec(), {0, 12}, &o), StatusOutOfRange);
  EXPECT_EQ(ovkiResizeYUV422GetSrcOffset(nullptr, {0, 0}, &o), StatusNullPointer);
  EXPECT_EQ(ovkiResizeYUV422GetSrcRoi(r.spec(), {0, 0}, {1, 2}, &o, &z), StatusBadSize);
  EXPECT_TRUE(o.x == -1 && o.y == -1);
}

// Nearest position of destination index i: floor((i + 0.5) Ns/Nd - 1e-10),
// fused.
int64_t nearestOf(int64_t i, int64_t ns, int64_t nd) {
  // The small subtraction settles ties downwards: at 2:1, index 0 gives 0.5 * 2 - 1e-10, just
  // under 1, and the floor is 0. Without it the upper pixel would be taken.
  return int64_t(std::floor(std::fma(double(i) + 0.5, double(ns) / double(nd), -1e-10)));
}

TEST(Yuv422Nearest, AgainstTheReferenceTileByTile) {
  struct Case {
    ImageSize s, d;
  };
  const Case cases[] = {{{64, 20}, {32, 10}}, {{30, 20}, {18, 12}}, {{21, 9}, {44, 17}},
                        {{5, 3}, {10, 6}},    {{40, 7}, {40, 7}},   {{33, 15}, {14, 30}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.s.width << "x" << c.s.height << " -> " << c.d.width << "x" << c.d.height);
    // Packed 4:2:2 takes two bytes a pixel, hence the doubled row steps.
    const int Ws = c.s.width, Hs = c.s.height, Wd = c.d.width, Hd = c.d.height, ss = 2 * Ws, ds = 2 * Wd;
    const auto src = ovktest::uniform<uint8_t>(size_t(ss) * Hs, 0, 255, uint64_t(Ws * 100 + Wd));
    // The source ends at a guard page: the last row's last byte is the last.
    ovktest::Guarded<uint8_t> in(src.size());
    in.assign(src);
    Record r = record(c.s, c.d, false);
    // An odd last column has no complete pair. With a width of 21 there are 10 pairs, and going to
    // 44 columns the last pair, k = 21, would land on 10 and is held at 9.
    const int64_t pairs = Ws / 2;
    std::vector<uint8_t> want(size_t(ds) * Hd, 0);
    for (int i = 0; i < Hd; ++i)
      for (int k = 0; k < Wd / 2; ++k) {
        // Rows, pixels and pairs go through the same position function. Pairs use the ratio of the
        // full widths, not of the pair counts, which differ for odd widths: 21 / 44 is not 10 /
        // 22.
        const uint8_t* row = src.data() + nearestOf(i, Hs, Hd) * ss;
        const int64_t p = std::min(nearestOf(k, Ws, Wd), pairs - 1);  // whole pairs only
        uint8_t* d = want.data() + size_t(i) * ds + 4 * k;
        // The four bytes of a pair are luma, chroma, luma, chroma. The two luma bytes are looked
        // up separately, while both chroma bytes come from the one source pair p.
        d[0] = row[2 * nearestOf(2 * k, Ws, Wd)];
        d[1] = row[4 * p + 1];
        d[2] = row[2 * nearestOf(2 * k + 1, Ws, Wd)];
        d[3] = row[4 * p + 3];
      }
    // The widths are even, so x stays on a pair boundary; the heights may be odd.
    for (ImageSize tile : {ImageSize{Wd, Hd}, ImageSize{4, 3}, ImageSize{6, 1}, ImageSize{2, 5}}) {
      std::vector<uint8_t> got(want.size(), 0);
      for (int y = 0; y < Hd; y += tile.height)
        for (int x = 0; x < Wd; x += tile.width) {
          ImagePoint so{};
          ASSERT_EQ(ovkiResizeYUV422GetSrcOffset(r.spec(), {x, y}, &so), StatusOk);
          int n = 0;
          ASSERT_GE(ovkiResizeYUV422GetBufSize(r.spec(), tile, &n), 0);
          // A buffer of exactly the reported size in guarded memory, made anew for each tile, so
          // the size query is tested along with the resize.
          ovktest::Guarded<uint8_t> buf(static_cast<size_t>(n));
          const StatusCode st = ovkiResizeYUV422Nearest_8u_C2R(in.data() + size_t(so.y) * ss + 2 * so.x, ss,
                                                               got.data() + size_t(y) * ds + 2 * x, ds, {x, y}, tile,
                                                               r.spec(), buf.data());
          // The tile size is compared with the whole destination, not with what is left from x and
          // y. A 4-wide tile at x = 16 of 18 is therefore expected to return StatusOk although two
          // of its columns lie outside.
          const bool reduced = (tile.width & 1) != 0 || tile.width > Wd || tile.height > Hd;
          ASSERT_EQ(st, reduced ? StatusRegionReduced : StatusOk);
        }
      EXPECT_EQ(got, want) << "tiles " << tile.width << "x" << tile.height;
    }
  }
}

// 2:1: destination pixel i reads source pixel 2i (the boundary position takes
// the lower pixel), pair j the chroma of source pair 2j.
TEST(Yuv422Nearest, HalvingTakesTheLowerPixel) {
  std::vector<uint8_t> src(16);
  // Each byte holds its own offset, so the result can be read as the list of source offsets taken.
  for (int i = 0; i < 16; ++i) src[i] = uint8_t(i);
  Record r = record({8, 1}, {4, 1}, false);
  std::vector<uint8_t> dst(8, 0), buf(4096);
  ASSERT_EQ(ovkiResizeYUV422Nearest_8u_C2R(src.data(), 16, dst.data(), 8, {0, 0}, {4, 1}, r.spec(), buf.data()),
            StatusOk);
  // Pixel 1 reads source pixel 2 at byte 4, and pair 1 takes the chroma of source pair 2, at bytes
  // 4 * 2 + 1 = 9 and 4 * 2 + 3 = 11.
  EXPECT_EQ(dst, (std::vector<uint8_t>{0, 1, 4, 3, 8, 9, 12, 11}));
}

// ---- linear ------------------------------------------------------------------

float lerpf(float a, float b, float f) { return std::fma(f, b - a, a); }
// Halves go to even in the default rounding mode. The clamp comes before the cast, which is
// undefined for floats outside the byte range.
uint8_t byteOf(float v) {
  const float r = std::nearbyint(v);
  return uint8_t(r < 0 ? 0 : (r > 255 ? 255 : r));
}

struct LinearAxis {
  // Lower tap of each destination index. It can be -1 at the start when enlarging and ns - 1 at
  // the end, so users must handle a tap outside the source on either side.
  std::vector<int64_t> idx;
  std::vector<float> frac;
};

// Row positions (1/Nd)((i + 0.5) Ns) - 0.5 and column positions
// (i + 0.5)(Ns/Nd) - 0.5, each last step fused.
LinearAxis linearAxis(int64_t ns, int64_t nd, bool rows) {
  LinearAxis a;
  for (int64_t i = 0; i < nd; ++i) {
    // Rows and columns multiply in a different order and so can differ in the last bit; the two
    // formulas must not be merged. For 2 to 4 the first position is 0.5 * 0.5 - 0.5 = -0.25,
    // giving index -1 and fraction 0.75.
    const double p = rows ? std::fma(1.0 / double(nd), (double(i) + 0.5) * double(ns), -0.5)
                          : std::fma(double(i) + 0.5, double(ns) / double(nd), -0.5);
    const double f = std::floor(p);
    a.idx.push_back(int64_t(f));
    // The fraction is taken in double and narrowed to float at the end, which loses less than
    // subtracting floats.
    a.frac.push_back(float(p - f));
  }
  return a;
}

// The whole destination: bands and strips by position, edge taps
// replicated; inside, each row along x and the two rows combined.
std::vector<uint8_t> linearModel(const std::vector<uint8_t>& src, int Ws, int Hs, int Wd, int Hd, bool replicate) {
  const LinearAxis ay = linearAxis(Hs, Hd, true), ax = linearAxis(Ws, Wd, false);
  // Index of the last complete pair; for an odd width the spare pixel counts for luma but not for
  // chroma.
  const int64_t ss = 2 * Ws, lastPair = Ws / 2 - 1;
  std::vector<uint8_t> out(size_t(2 * Wd) * Hd);
  auto Y = [&](int64_t r, int64_t c) { return float(src[size_t(r * ss + 2 * c)]); };
  // Chroma sample ch (0 or 1) of pair p, at byte 4 * p + 1 or 4 * p + 3.
  auto C = [&](int64_t r, int64_t p, int ch) { return float(src[size_t(r * ss + 4 * p + 1 + 2 * ch)]); };
  for (int64_t i = 0; i < Hd; ++i) {
    const int64_t r = ay.idx[i];
    const float fy = ay.frac[i];
    // Rows whose upper or lower tap falls outside the source. Both taps would be the same
    // replicated row rb, so such a row is interpolated along x only.
    const bool band = replicate && (r < 0 || r >= Hs - 1);
    const int64_t rb = r < 0 ? 0 : Hs - 1;
    uint8_t* d = out.data() + size_t(i) * 2 * Wd;
    for (int64_t j = 0; j < Wd; ++j) {
      const int64_t c = ax.idx[j];
      const float fx = ax.frac[j];
      // Chroma positions reuse the pixel axis, read at the pair number k, and are held at the last
      // pair.
      const int64_t k = j / 2, p = std::min(ax.idx[k], lastPair);
      // Marks the columns whose chroma needs a replicated pair. Their luma may still lie fully
      // inside the source, but it is combined by a different formula there.
      const bool pairStrip = replicate && (ax.idx[k] < 0 || p >= lastPair);
      float v;
      if (band) {
        // Past an edge both taps become the edge pixel, so the interpolation returns it unchanged
        // whatever the fraction.
        const int64_t a = c < 0 ? 0 : (c >= Ws - 1 ? Ws - 1 : c), b = c < 0 ? 0 : (c >= Ws - 1 ? Ws - 1 : c + 1);
        v = lerpf(Y(rb, a), Y(rb, b), fx);
      } else if (replicate && (c < 0 || c >= Ws - 1)) {
        const int64_t e = c < 0 ? 0 : Ws - 1;
        // Left and right taps coincide here, which leaves the interpolation between the two rows.
        v = lerpf(Y(r, e), Y(r + 1, e), fy);
      } else if (pairStrip) {
        const float t = lerpf(Y(r, c), Y(r, c + 1), fx);
        // Mathematically the same bilinear value as the plain case, but the difference between the
        // lower row and t is formed in one fused step instead of rounding the lower row first. The
        // last bit can differ, and with it the rounded byte.
        v = std::fma(fy, std::fma(fx, Y(r + 1, c + 1) - Y(r + 1, c), Y(r + 1, c) - t), t);
      } else {
        v = lerpf(lerpf(Y(r, c), Y(r, c + 1), fx), lerpf(Y(r + 1, c), Y(r + 1, c + 1), fx), fy);
      }
      d[2 * j] = byteOf(v);
      // Chroma is written once per pair, on the even pixel; odd pixels have luma only.
      if (j % 2 != 0) continue;
      const float fc = ax.frac[k];
      for (int ch = 0; ch < 2; ++ch) {
        float u;
        if (band) {
          const int64_t a = ax.idx[k] < 0 ? 0 : (p >= lastPair ? lastPair : p);
          const int64_t b = ax.idx[k] < 0 ? 0 : (p >= lastPair ? lastPair : p + 1);
          u = lerpf(C(rb, a, ch), C(rb, b, ch), fc);
        } else if (pairStrip) {
          // Next to the left or right edge the replicated pair equals the edge pair, so only the
          // rows are blended.
          const int64_t e = ax.idx[k] < 0 ? 0 : lastPair;
          u = lerpf(C(r, e, ch), C(r + 1, e, ch), fy);
        } else {
          u = lerpf(lerpf(C(r, p, ch), C(r, p + 1, ch), fc), lerpf(C(r + 1, p, ch), C(r + 1, p + 1, ch), fc), fy);
        }
        d[4 * k + 1 + 2 * ch] = byteOf(u);
      }
    }
  }
  return out;
}

// Replicated border, the source ending at a guard page (odd widths too).
TEST(Yuv422Linear, AgainstTheModelAnyTilingGuardedSource) {
  struct Case {
    ImageSize s, d;
  };
  // The first case has the smallest source that linear accepts, and two others have odd widths,
  // where luma and chroma reach their edges at different places.
  const Case cases[] = {{{4, 2}, {8, 4}},     {{40, 30}, {40, 30}}, {{64, 20}, {32, 10}}, {{30, 20}, {46, 33}},
                        {{21, 9}, {44, 17}},  {{33, 15}, {14, 30}}, {{10, 6}, {12, 7}},   {{100, 40}, {38, 90}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.s.width << "x" << c.s.height << " -> " << c.d.width << "x" << c.d.height);
    const int Ws = c.s.width, Hs = c.s.height, Wd = c.d.width, Hd = c.d.height, ss = 2 * Ws;
    const auto bytes = ovktest::uniform<uint8_t>(size_t(ss) * Hs, 0, 255, uint64_t(Ws * 31 + Wd));
    ovktest::Guarded<uint8_t> in(bytes.size());
    in.assign(bytes);
    // One model image serves all tilings, so each of them has to give the same bytes.
    const std::vector<uint8_t> want = linearModel(bytes, Ws, Hs, Wd, Hd, true);
    {
      Record r = record(c.s, c.d, true);
      // Whole pairs are resized, so the loop and the comparison stop at the even part of the
      // width.
      const int ds = 2 * Wd, We = Wd & ~1;
      for (ImageSize tile : {ImageSize{Wd, Hd}, ImageSize{4, 3}, ImageSize{6, 1}, ImageSize{2, 5}}) {
        std::vector<uint8_t> got(want.size(), 0);
        for (int y = 0; y < Hd; y += tile.height)
          for (int x = 0; x < We; x += tile.width) {
            ImagePoint so{};
            // The source pointer has to start at the tile's own offset, which is asked for first
            // and then turned into bytes as 2 * so.x.
            ASSERT_EQ(ovkiResizeYUV422GetSrcOffset(r.spec(), {x, y}, &so), StatusOk);
            int n = 0;
            ASSERT_GE(ovkiResizeYUV422GetBufSize(r.spec(), tile, &n), 0);
            ovktest::Guarded<uint8_t> buf(static_cast<size_t>(n));
            const StatusCode st = ovkiResizeYUV422Linear_8u_C2R(in.data() + size_t(so.y) * ss + 2 * so.x, ss,
                                                                got.data() + size_t(y) * ds + 2 * x, ds, {x, y}, tile,
                                                                BorderReplicate, nullptr, r.spec(), buf.data());
            ASSERT_GE(st, 0);
          }
        int bad = 0, first = -1;
        for (int y = 0; y < Hd; ++y)
          for (int x = 0; x < 2 * We; ++x) {
            const bool diff = got[size_t(y) * ds + x] != want[size_t(y) * ds + x];
            if (diff && first < 0) first = y * 1000 + x;
            bad += diff;
          }
        // The failure message packs the position into one number: 3012 would mean row 3, byte 12.
        EXPECT_EQ(bad, 0) << "tiles " << tile.width << "x" << tile.height << " first at row*1000+byte " << first;
      }
    }
  }
}

// In memory: the same bytes as the replicated resize inside the image, and
// taps past the right and bottom edges read from memory.
TEST(Yuv422Linear, InMemoryMatchesReplicateInside) {
  const ImageSize s{24, 10}, d{40, 17};
  Record r = record(s, d, true);
  // 48 bytes for the 24 pixels and 8 more for one pair on each side.
  const int ss = 2 * 24 + 8;
  const auto bytes = ovktest::uniform<uint8_t>(size_t(ss) * 12, 0, 255, 9);
  // The region with a row above and below and a pixel pair on either side
  // in memory.
  const uint8_t* src = bytes.data() + ss + 4;
  // The same record serves both calls; the border type is an argument of the resize and not part
  // of the record.
  std::vector<uint8_t> a(2 * 40 * 17), b(a.size()), buf(1 << 16);
  ASSERT_EQ(ovkiResizeYUV422Linear_8u_C2R(src, ss, a.data(), 80, {0, 0}, d, BorderReplicate, nullptr, r.spec(),
                                          buf.data()),
            StatusOk);
  ASSERT_EQ(ovkiResizeYUV422Linear_8u_C2R(src, ss, b.data(), 80, {0, 0}, d, BorderInMemAll, nullptr, r.spec(),
                                          buf.data()),
            StatusOk);
  // Rows 1 .. 14 and pixels 2 .. 35 have every tap inside the image.
  int diff = 0;
  // Pair 0 is left out because its chroma position, 0.5 * 0.6 - 0.5 = -0.2, has a tap left of the
  // image. Row 0 has one above it for the same reason. There the two border types read different
  // bytes.
  for (int y = 1; y < 15; ++y)
    for (int x = 4; x < 72; ++x) diff += a[size_t(y) * 80 + x] != b[size_t(y) * 80 + x];
  EXPECT_EQ(diff, 0);
}

TEST(Yuv422Linear, ErrorsWriteNothing) {
  // Both records are valid and share one type, so handing the nearest one to the linear resize
  // tests that the mode itself is checked.
  Record lin = record({16, 8}, {8, 4}, true), nn = record({16, 8}, {8, 4}, false);
  std::vector<uint8_t> src(256, 1), buf(4096), dst(64, 7);
  struct C {
    Yuv422ResizeSpec* spec;
    ImagePoint o;
    ImageSize s;
    // Kept as an int so that values which are no valid border type can be listed and cast at the
    // call.
    int border;
    StatusCode want;
  };
  const C cases[] = {{lin.spec(), {0, 0}, {0, 4}, 1, StatusNothingToDo},
                     {lin.spec(), {0, 0}, {1, 4}, 1, StatusBadSize},
                     {nn.spec(), {0, 0}, {8, 4}, 1, StatusSpecMismatch},
                     {lin.spec(), {8, 0}, {8, 4}, 1, StatusOutOfRange},
                     {lin.spec(), {1, 0}, {4, 4}, 1, StatusOddChromaGeometry},
                     {lin.spec(), {0, 0}, {8, 4}, 6, StatusBadBorderType},
                     {lin.spec(), {0, 0}, {8, 4}, 0x1F0, StatusBadBorderType}};
  for (const C& c : cases)
    EXPECT_EQ(ovkiResizeYUV422Linear_8u_C2R(src.data(), 32, dst.data(), 16, c.o, c.s, BorderType(c.border), nullptr,
                                            c.spec, buf.data()),
              c.want);
  EXPECT_EQ(ovkiResizeYUV422Linear_8u_C2R(src.data(), 32, dst.data(), 16, {0, 0}, {8, 4}, BorderReplicate, nullptr,
                                          lin.spec(), nullptr),
            StatusNullPointer);
  // The destination is compared once at the end; a write by any of the calls would still be
  // visible.
  EXPECT_EQ(dst, std::vector<uint8_t>(64, 7));
}

TEST(Yuv422Nearest, ErrorsWriteNothing) {
  Record r = record({16, 8}, {8, 4}, false);
  std::vector<uint8_t> src(256, 1), buf(4096), dst(64, 7), junk(256, 0);
  struct C {
    const uint8_t* src;
    uint8_t* dst;
    Yuv422ResizeSpec* spec;
    uint8_t* buf;
    ImagePoint o;
    ImageSize s;
    StatusCode want;
  };
  // Each row spoils one argument of an otherwise valid call, so the expected status can be traced
  // to it. Column 8 is the first one past the 8-wide destination, and column 1 would split a pair.
  const C cases[] = {
      {src.data(), dst.data(), r.spec(), buf.data(), {0, 0}, {0, 4}, StatusNothingToDo},
      {src.data(), dst.data(), r.spec(), buf.data(), {0, 0}, {1, 4}, StatusBadSize},
      {nullptr, dst.data(), r.spec(), buf.data(), {0, 0}, {8, 4}, StatusNullPointer},
      {src.data(), dst.data(), r.spec(), nullptr, {0, 0}, {8, 4}, StatusNullPointer},
      {src.data(), dst.data(), reinterpret_cast<Yuv422ResizeSpec*>(junk.data()), buf.data(), {0, 0}, {8, 4},
       StatusSpecMismatch},
      {src.data(), dst.data(), r.spec(), buf.data(), {8, 0}, {8, 4}, StatusOutOfRange},
      {src.data(), dst.data(), r.spec(), buf.data(), {0, -1}, {8, 4}, StatusOutOfRange},
      {src.data(), dst.data(), r.spec(), buf.data(), {1, 0}, {4, 4}, StatusOddChromaGeometry},
  };
  for (const C& c : cases)
    EXPECT_EQ(ovkiResizeYUV422Nearest_8u_C2R(c.src, 32, c.dst, 16, c.o, c.s, c.spec, c.buf), c.want);
  // The fill of 7 must survive the whole series, including the StatusNothingToDo call.
  EXPECT_EQ(dst, std::vector<uint8_t>(64, 7));
}

}  // namespace
