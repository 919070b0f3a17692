// Window standard deviations and Haar cascade stages: deviations of upright
// and tilted windows against window sums taken pixel by pixel (tilted ones
// from brute-force wedge sums), with the rounding of each form; the stage
// record's sizes, layout, classifier order, tags and tilted corners; stages
// applied to random masks against a plain evaluation from the caller's
// arrays and pixel sums, in every form with upright and tilted
// classifiers; errors in order with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Pixels are packed row by row with no padding, so w doubles as the byte step handed to the
// library, and px has to hold exactly w * h values.
struct Image {
  int w, h;
  std::vector<uint8_t> px;
  // Off-image coordinates read as zero instead of touching px. The range test runs before the
  // index is formed, so a negative x cannot land in the previous row.
  int at(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : px[size_t(y) * w + x]; }
};

// hi has to stay within 0 to 255, because the cast to uint8_t would wrap a larger value.
Image randomImage(int w, int h, uint64_t seed, int hi = 255) {
  Image im{w, h, ovktest::uniform<uint8_t>(size_t(w) * h, 0, uint8_t(hi), seed)};
  return im;
}

// Sum of an upright rectangle of pixels (or their squares).
int64_t boxSum(const Image& im, int x, int y, int w, int h, bool sq) {
  // 64 bits leave ample room for squares, which reach 65025 per pixel.
  int64_t s = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) s += sq ? int64_t(im.at(i, j)) * im.at(i, j) : im.at(i, j);
  return s;
}

// Wedge sum of tilted-table element (y, x) without its first-column term.
int64_t wedgeA(const Image& im, int y, int x, bool sq) {
  int64_t a = 0;
  // The wedge opens upwards from row y - 2, and each row up adds one pixel on either side. For y =
  // 3, row 1 gives columns x - 1 to x (d = 0) and row 0 gives x - 2 to x + 1 (d = 1). For y below
  // 2 the loop does not run and the sum is 0.
  for (int j = 0; j <= y - 2 && j < im.h; ++j) {
    const int d = y - 2 - j;
    // Clipping the columns to the image has the same effect as counting pixels outside it as zero,
    // so wedges may hang over either side.
    for (int i = std::max(0, x - 1 - d); i <= std::min(im.w - 1, x + d); ++i)
      a += sq ? int64_t(im.at(i, j)) * im.at(i, j) : im.at(i, j);
  }
  return a;
}

// Sum of the 45-degree rectangle with its top corner at tilted element
// (r, c), extents w (down-right) and h (down-left).
int64_t tiltSum(const Image& im, int r, int c, int w, int h, bool sq) {
  // Four wedges combine like the four corners of an upright integral: top minus left minus right
  // plus bottom. With w = h = 1 what remains is row r, columns c - 1 and c, so a tilted rectangle
  // covers 2 * w * h pixels. A term depending on y + x alone, or on y - x alone, cancels between
  // the corners, which is why the wedge can leave such a term out.
  return wedgeA(im, r, c, sq) - wedgeA(im, r + h, c - h, sq) - wedgeA(im, r + w, c + w, sq) +
         wedgeA(im, r + w + h, c + w - h, sq);
}

// One image's integral tables in the element types the tested functions take. A leading t marks
// the tilted tables and q the sums of squares.
struct Tables {
  int w, h;
  std::vector<int32_t> i32, t32, qi32, qt32;
  std::vector<float> f32, tf32;
  std::vector<double> q64, qt64;
  // Row lengths in elements, not bytes: upright tables have one more column than the image, tilted
  // ones two more. Callers multiply by 4 for 32-bit tables and by 8 for the double ones.
  int ps() const { return w + 1; }
  int ts() const { return w + 2; }
};

// Builds the tables with the library's own integral functions, so a failure in those also shows up
// in the tests that use them. The checks are EXPECT rather than ASSERT because a fatal gtest
// assertion cannot be used in a function that returns a value.
Tables tables(const Image& im) {
  Tables t{im.w, im.h, {}, {}, {}, {}, {}, {}, {}, {}};
  const size_t np = size_t(im.w + 1) * (im.h + 1), nt = size_t(im.w + 2) * (im.h + 2);
  t.i32.resize(np);
  t.qi32.resize(np);
  t.f32.resize(np);
  t.q64.resize(np);
  t.t32.resize(nt);
  t.qt32.resize(nt);
  t.tf32.resize(nt);
  t.qt64.resize(nt);
  std::vector<double> scratch(nt);
  const ImageSize roi{im.w, im.h};
  // Steps in bytes for 4-byte elements; the double tables take twice as much for the same number
  // of columns.
  const int ps = 4 * (im.w + 1), ts = 4 * (im.w + 2);
  EXPECT_EQ(ovkiSqrIntegral_8u32s_C1R(im.px.data(), im.w, t.i32.data(), ps, t.qi32.data(), ps, roi, 0, 0), StatusOk);
  EXPECT_EQ(ovkiSqrIntegral_8u32f64f_C1R(im.px.data(), im.w, t.f32.data(), ps, t.q64.data(), 2 * ps, roi, 0, 0),
            StatusOk);
  EXPECT_EQ(ovkiTiltedSqrIntegral_8u32s_C1R(im.px.data(), im.w, t.t32.data(), ts, t.qt32.data(), ts, roi, 0, 0),
            StatusOk);
  EXPECT_EQ(ovkiTiltedSqrIntegral_8u32f64f_C1R(im.px.data(), im.w, t.tf32.data(), ts, t.qt64.data(), 2 * ts, roi, 0, 0),
            StatusOk);
  return t;
}

// Expected result of the forms with float output: the variance sq / n - mean * mean is worked out
// in double and narrowed to float just before the root. For n = 4, s = 6, sq = 18 the mean is 1.5,
// the variance 4.5 - 2.25 = 2.25 and the deviation 1.5.
float devFloat(int64_t n, int64_t s, int64_t sq) {
  const double inv = 1.0 / double(n);
  const double m = inv * double(s);
  // The fused step rounds once, and the tests compare for exact equality, so splitting it into a
  // product and a subtraction could change the last bit.
  const float v = float(std::fma(-m, m, inv * double(sq)));
  // Rounding can leave a flat window with a slightly negative variance; the clamp keeps the root
  // from returning NaN.
  return std::sqrt(std::max(v, 0.0f));
}

// Expected result of the integer form. Unlike devFloat it works in float from start to finish, so
// the two can differ in the last bits before rounding. scale is 2 to the power of minus the scale
// factor.
int32_t devInt(int64_t n, int64_t s, int64_t sq, float scale) {
  const float inv = 1.0f / float(n);
  const float m = inv * float(int32_t(s));
  const float v = std::fma(-m, m, inv * float(int32_t(sq)));
  // Adding 0.5 inside the fused step and then truncating rounds halves up: a deviation of 2.5 at
  // scale 1 becomes 3.0 and gives 3, and at scale 0.5 it becomes 1.75 and gives 1.
  return int32_t(std::fma(std::sqrt(std::max(v, 0.0f)), scale, 0.5f));
}

TEST(RectStdDev, UprightAndTiltedMatchPixelSums) {
  const Image im = randomImage(23, 19, 5);
  const Tables t = tables(im);
  struct Case {
    ImageRect rect;
    ImageSize roi;
    bool tilted;
  };
  // Each roi is small enough for the window to stay inside the 23 x 19 image at the last position.
  // In the second case the last window covers columns 16 to 20 and rows 12 to 14.
  const Case cases[] = {{{0, 0, 1, 1}, {23, 19}, false}, {{2, 1, 5, 3}, {15, 12}, false},
                        {{0, 3, 7, 2}, {9, 14}, false},  {{3, 0, 1, 1}, {17, 15}, true},
                        {{4, 1, 2, 3}, {11, 9}, true},   {{5, 2, 3, 2}, {9, 8}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << "," << c.rect.width << "," << c.rect.height
                                    << (c.tilted ? " tilted" : ""));
    const int W = c.roi.width, H = c.roi.height;
    Guarded<float> f(size_t(W) * H), g(size_t(W) * H);
    Guarded<int32_t> k0(size_t(W) * H), k1(size_t(W) * H), km(size_t(W) * H);
    const ImageRect r = c.rect;
    // Upright and tilted functions share their signatures, so picking function pointers here lets
    // one body check both kinds.
    const auto f32 = c.tilted ? ovkiTiltedRectStdDev_32f_C1R : ovkiRectStdDev_32f_C1R;
    const auto f32s = c.tilted ? ovkiTiltedRectStdDev_32s32f_C1R : ovkiRectStdDev_32s32f_C1R;
    const auto fsfs = c.tilted ? ovkiTiltedRectStdDev_32s_C1RSfs : ovkiRectStdDev_32s_C1RSfs;
    // Byte step of the 32-bit tables. The double table gets 2 * st, which is the same number of
    // elements.
    const int st = 4 * (c.tilted ? t.ts() : t.ps());
    const float* sumF = c.tilted ? t.tf32.data() : t.f32.data();
    const int32_t* sumI = c.tilted ? t.t32.data() : t.i32.data();
    const int32_t* sqI = c.tilted ? t.qt32.data() : t.qi32.data();
    const double* sqD = c.tilted ? t.qt64.data() : t.q64.data();
    ASSERT_EQ(f32(sumF, st, sqD, 2 * st, f.data(), 4 * W, c.roi, r), StatusOk);
    // The float and integer sum tables must give the same deviations: no pixel sum here exceeds 23
    // * 19 * 255 = 111435, which is below 2^24, so float holds the sums exactly.
    ASSERT_EQ(f32s(sumI, st, sqD, 2 * st, g.data(), 4 * W, c.roi, r), StatusOk);
    ASSERT_EQ(fsfs(sumI, st, sqI, st, k0.data(), 4 * W, c.roi, r, 0), StatusOk);
    ASSERT_EQ(fsfs(sumI, st, sqI, st, k1.data(), 4 * W, c.roi, r, 1), StatusOk);
    // A negative scale factor enlarges the result: -2 multiplies the deviation by 4 before
    // rounding, which exposes fraction bits that factor 0 rounds away.
    ASSERT_EQ(fsfs(sumI, st, sqI, st, km.data(), 4 * W, c.roi, r, -2), StatusOk);
    for (int j = 0; j < H; ++j)
      for (int i = 0; i < W; ++i) {
        int64_t n, s, sq;
        if (!c.tilted) {
          n = int64_t(r.width) * r.height;
          s = boxSum(im, r.x + i, r.y + j, r.width, r.height, false);
          sq = boxSum(im, r.x + i, r.y + j, r.width, r.height, true);
        } else {
          // A tilted window holds twice width * height pixels, so the mean has to be divided by
          // that doubled count.
          n = 2 * int64_t(r.width) * r.height;
          // The rect position is given along the tilted axes, so the top corner lies at row x + y
          // and column x - y, and the roi offsets j and i are then added to it directly. For {4,
          // 1, 2, 3} the first window has its top corner at row 5, column 3, and its left corner
          // at column 3 - 3 = 0.
          const int row = r.x + r.y + j, col = r.x - r.y + i;
          s = tiltSum(im, row, col, r.width, r.height, false);
          sq = tiltSum(im, row, col, r.width, r.height, true);
        }
        const size_t at = size_t(j) * W + i;
        ASSERT_EQ(f[at], devFloat(n, s, sq)) << i << "," << j;
        ASSERT_EQ(g[at], devFloat(n, s, sq));
        ASSERT_EQ(k0[at], devInt(n, s, sq, 1.0f));
        ASSERT_EQ(k1[at], devInt(n, s, sq, 0.5f));
        ASSERT_EQ(km[at], devInt(n, s, sq, 4.0f));
      }
  }
}

TEST(RectStdDev, HalvesRoundUp) {
  // 2x2 windows over 0 0 / 3 3 (deviation 1.5) and 0 0 / 5 5 (2.5).
  for (int v : {3, 5}) {
    // For v = 3 the sums are 6 and 18, for v = 5 they are 10 and 50. The second value matters
    // most: rounding to even would turn both 1.5 and 2.5 into 2, so only 2.5 tells the two rules
    // apart.
    const uint8_t px[4] = {0, 0, uint8_t(v), uint8_t(v)};
    int32_t s[9], q[9], d = -1;
    ASSERT_EQ(ovkiSqrIntegral_8u32s_C1R(px, 2, s, 12, q, 12, {2, 2}, 0, 0), StatusOk);
    ASSERT_EQ(ovkiRectStdDev_32s_C1RSfs(s, 12, q, 12, &d, 4, {1, 1}, {0, 0, 2, 2}, 0), StatusOk);
    EXPECT_EQ(d, v == 3 ? 2 : 3);
  }
}

TEST(RectStdDev, Errors) {
  Guarded<int32_t> s(64), q(64);
  Guarded<double> qd(64);
  Guarded<float> out(16);
  Guarded<int32_t> outI(16);
  // Snapshots are taken before the failing calls so that the checks at the end can show that none
  // of them wrote to the outputs.
  out.snapshot();
  outI.snapshot();
  const ImageSize roi{4, 2};
  const ImageRect r{0, 0, 2, 2};
  // Shortest accepted source step: rect.x + roi.width + rect.width = 6 elements, or 24 bytes,
  // because the right-hand corner of the last window reads column 5.
  const int L = 4 * (0 + 4 + 2);
  EXPECT_EQ(ovkiRectStdDev_32f_C1R(nullptr, L, qd.data(), 2 * L, out.data(), 16, roi, r), StatusNullPointer);
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), L, nullptr, 2 * L, out.data(), 16, roi, r), StatusNullPointer);
  EXPECT_EQ(ovkiRectStdDev_32s_C1RSfs(s.data(), L, q.data(), L, nullptr, 16, roi, r, 0), StatusNullPointer);
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), L, qd.data(), 2 * L, out.data(), 16, {0, 2}, r), StatusBadSize);
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), L - 4, qd.data(), 2 * L, out.data(), 16, roi, r), StatusBadStep);
  // The output needs 4 floats per row, so 12 bytes are one float short.
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), L, qd.data(), 2 * L, out.data(), 12, roi, r), StatusBadStep);
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), L, qd.data(), 2 * L - 8, out.data(), 16, roi, r), StatusBadStep);
  EXPECT_EQ(ovkiTiltedRectStdDev_32s32f_C1R(s.data(), 4 * 8, qd.data(), 8 * 9, out.data(), 16, roi, {1, 1, 2, 2}),
            StatusBadStep);
  // Steps that are long enough but not whole elements get a different status. 26 bytes is no
  // multiple of 4, and for the double table 52 bytes is a multiple of 4 but not of 8.
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), L + 2, qd.data(), 2 * L, out.data(), 16, roi, r),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), L, qd.data(), 2 * L + 4, out.data(), 16, roi, r),
            StatusStepNotElementMultiple);
  // This call is valid, since the two source steps may differ. It writes to outI, so the snapshot
  // has to be taken again before the remaining failures.
  EXPECT_EQ(ovkiRectStdDev_32s_C1RSfs(s.data(), L, q.data(), L + 4, outI.data(), 16, roi, r, 0), StatusOk);
  outI.snapshot();
  // A negative rect.x passes the step tests, then fails as a size; a short
  // source step is found first.
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data() + 1, L, qd.data() + 1, 2 * L, out.data(), 16, roi, {-1, 0, 2, 2}),
            StatusBadSize);
  // The same rect with a step of one element, below the 5 needed, shows that the step is tested
  // before the sign of x.
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), 4, qd.data(), 2 * L, out.data(), 16, roi, {-1, 0, 2, 2}),
            StatusBadStep);
  EXPECT_EQ(ovkiRectStdDev_32s32f_C1R(s.data(), L, qd.data(), 2 * L, out.data(), 16, roi, {0, 0, 0, 2}),
            StatusBadSize);
  EXPECT_EQ(ovkiRectStdDev_32s_C1RSfs(s.data(), L, q.data(), L, outI.data(), 16, roi, {0, 0, 2, 0}, 0), StatusBadSize);
  EXPECT_TRUE(out.unchanged());
  EXPECT_TRUE(outI.unchanged());
}

// Record layout as callers see it: header, 32-byte classifier entries, 36-byte
// rect entries.
struct RecView {
  // Borrowed pointer to the start of the record. Nothing is cached, so one view keeps showing the
  // current contents after another Init or Tilt call on the same memory.
  const uint8_t* b;
  // Reads go through memcpy because the record may start at an address that is not aligned for
  // int32_t or for pointers.
  int32_t i32(size_t off) const {
    int32_t v;
    std::memcpy(&v, b + off, 4);
    return v;
  }
  const uint8_t* ptr(size_t off) const {
    const uint8_t* p;
    std::memcpy(&p, b + off, sizeof p);
    return p;
  }
  // The header is 40 bytes long and starts with the classifier count. In each 32-byte entry, the
  // rectangle count is at offset 0, the pointer to the rect entries at 8 and the tag at 28.
  int count() const { return i32(0); }
  int entryRects(int e) const { return i32(40 + 32 * size_t(e)); }
  int tag(int e) const { return i32(40 + 32 * size_t(e) + 28); }
  // Each rect entry starts with eight int32 values, four corners stored as column and row pairs; q
  // selects one of the eight, so even q is a column and odd q a row.
  int corner(int e, int k, int q) const {
    const uint8_t* r = ptr(40 + 32 * size_t(e) + 8) + 36 * size_t(k);
    int32_t v;
    std::memcpy(&v, r + 4 * q, 4);
    return v;
  }
};

TEST(HaarRecord, SizesOrderTagsAndCorners) {
  int size = 0;
  const int num1[1] = {2};
  ASSERT_EQ(ovkiHaarClassifierGetSize(Type32s, {10, 10}, num1, 1, &size), StatusOk);
  // This agrees with the sum used further down: 128 + 32 * 1 + 52 * 2 = 264 for one classifier
  // with two rectangles.
  EXPECT_EQ(size, 264);
  ASSERT_EQ(ovkiHaarClassifierGetSize(Type32f, {10, 10}, num1, 1, &size), StatusOk);
  EXPECT_EQ(size, 376);
  const ImageRect two[2] = {{0, 0, 4, 2}, {0, 2, 4, 2}};
  const float wf[2] = {1, -1}, tf[1] = {0.5f}, v1[1] = {-1}, v2[1] = {1};
  std::vector<uint8_t> mem(static_cast<size_t>(size));
  auto* st = reinterpret_cast<HaarClassifierState*>(mem.data());
  ASSERT_EQ(ovkiHaarClassifierInit_32f(st, two, wf, tf, v1, v2, num1, 1), StatusOk);
  ImageSize ws{};
  ASSERT_EQ(ovkiGetHaarClassifierSize_32f(st, &ws), StatusOk);
  // The reported window is the furthest right and bottom edge over the rectangles; the second one
  // ends at row 2 + 2 = 4.
  EXPECT_EQ(ws.width, 4);
  EXPECT_EQ(ws.height, 4);

  // Rectangles are stored back to back in classifier order, so classifier 0 owns rs[0] to rs[2],
  // classifier 1 owns rs[3] and rs[4], classifier 2 owns rs[5] and classifier 3 owns rs[6] and
  // rs[7].
  const int num[4] = {3, 2, 1, 2};
  const ImageRect rs[8] = {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {2, 1, 3, 2},
                           {0, 0, 2, 2}, {3, 3, 1, 1}, {0, 1, 2, 2}, {1, 1, 1, 1}};
  const int32_t w8[8] = {1, 2, 3, 4, 5, 6, 7, 8}, t4[4] = {1, 2, 3, 4}, a4[4] = {0}, b4[4] = {0};
  ASSERT_EQ(ovkiHaarClassifierGetSize(Type32s, {10, 10}, num, 4, &size), StatusOk);
  EXPECT_EQ(size, 128 + 32 * 4 + 52 * 8);
  std::vector<uint8_t> m2(static_cast<size_t>(size) + 64);
  auto* s2 = reinterpret_cast<HaarClassifierState*>(m2.data() + 4);  // any alignment
  ASSERT_EQ(ovkiHaarClassifierInit_32s(s2, rs, w8, t4, a4, b4, num, 4), StatusOk);
  const RecView v{m2.data() + 4};
  EXPECT_EQ(v.count(), 4);
  // The record groups classifiers by rectangle count, twos first, then threes, then the rest,
  // keeping the caller's order within a group. Counts {3, 2, 1, 2} give callers' indices 1, 3, 0,
  // 2, and the tag is that index times 256.
  const int wantTag[4] = {256, 768, 0, 512}, wantN[4] = {2, 2, 3, 1};
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(v.tag(e), wantTag[e]);
    EXPECT_EQ(v.entryRects(e), wantN[e]);
  }
  EXPECT_EQ(v.corner(0, 0, 0), 2 + 3);  // {2,1,3,2}: P0 = (5, 3)
  EXPECT_EQ(v.corner(0, 0, 1), 3);
  // The mask is indexed in the caller's order, not the record's: element 1 selects caller
  // classifier 1, which sits in record entry 0 and whose first rectangle is {2, 1, 3, 2}.
  const uint8_t mask[4] = {0, 1, 0, 0};
  ASSERT_EQ(ovkiTiltHaarFeatures_32s(mask, 1, s2), StatusOk);
  // With flag 1 the rectangle's (x, y) becomes the top corner, width runs down-right and height
  // down-left. From (2, 1) with w = 3, h = 2 the right corner is (5, 4), the left (0, 3) and the
  // bottom (3, 6), stored as bottom, left, right, top.
  const int top[8] = {3, 6, 0, 3, 5, 4, 2, 1};
  for (int q = 0; q < 8; ++q) EXPECT_EQ(v.corner(0, 0, q), top[q]) << q;
  // The low bit marks a tilted entry. The expected tag is 1 and not 257, so the caller's index is
  // no longer in it after tilting, and a second tilt call on the record is refused.
  EXPECT_EQ(v.tag(0), 1);
  EXPECT_EQ(ovkiTiltHaarFeatures_32s(mask, 1, s2), StatusBadArgument);

  // The record has to be initialised again, since one that has been tilted is not accepted a
  // second time.
  ASSERT_EQ(ovkiHaarClassifierInit_32s(s2, rs, w8, t4, a4, b4, num, 4), StatusOk);
  ASSERT_EQ(ovkiTiltHaarFeatures_32s(mask, 0, s2), StatusOk);
  // With flag 0 the lower left corner (x, y + h) = (2, 3) becomes the bottom corner, width runs
  // up-right and height up-left: left (0, 1), right (5, 0), top (3, -2). A negative row is
  // accepted here.
  const int bottom[8] = {2, 3, 0, 1, 5, 0, 3, -2};
  for (int q = 0; q < 8; ++q) EXPECT_EQ(v.corner(0, 0, q), bottom[q]) << q;

  // Tilted Inits keep the caller's order and reject a corner left of -1.
  const ImageRect ok[1] = {{0, 0, 3, 1}}, bad[1] = {{0, 0, 3, 2}};
  const int one[1] = {1};
  EXPECT_EQ(ovkiTiltedHaarClassifierInit_32s(s2, ok, w8, t4, a4, b4, one, 1), StatusOk);
  EXPECT_EQ(ovkiTiltHaarFeatures_32s(mask, 1, s2), StatusBadArgument);
  EXPECT_EQ(ovkiTiltedHaarClassifierInit_32s(s2, bad, w8, t4, a4, b4, one, 1), StatusBadArgument);
  ImageRect shifted[8];
  // Moving every rectangle 3 columns right puts the leftmost tilted corner at 3 - 2 = 1;
  // unshifted, {0, 0, 2, 2} would reach -2 and be refused.
  for (int k = 0; k < 8; ++k) shifted[k] = {rs[k].x + 3, rs[k].y, rs[k].width, rs[k].height};
  ASSERT_EQ(ovkiTiltedHaarClassifierInit_32s(s2, shifted, w8, t4, a4, b4, num, 4), StatusOk);
  // Tilted Init leaves no grouping by rectangle count, so entry e holds caller classifier e, and
  // the tilted bit is set on top of the index.
  for (int e = 0; e < 4; ++e) EXPECT_EQ(v.tag(e), e * 256 + 1);
}

TEST(HaarRecord, Errors) {
  int size = -1;
  // The zero in second place is an invalid rectangle count. Passing length 1 hides it and length 2
  // exposes it, so one array serves both the good and the bad case.
  const int num[2] = {2, 0};
  EXPECT_EQ(ovkiHaarClassifierGetSize(Type32s, {4, 4}, nullptr, 1, &size), StatusNullPointer);
  EXPECT_EQ(ovkiHaarClassifierGetSize(Type32s, {4, 4}, num, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHaarClassifierGetSize(Type32s, {4, 4}, num, 0, &size), StatusBadSize);
  EXPECT_EQ(ovkiHaarClassifierGetSize(Type32s, {0, 4}, num, 1, &size), StatusBadSize);
  // Two faults at once fix the order of checks: the zero count is reported before the unsupported
  // type code, which shows up once the counts are valid.
  EXPECT_EQ(ovkiHaarClassifierGetSize(DataTypeCode(12), {4, 4}, num, 2, &size), StatusBadSize);
  EXPECT_EQ(ovkiHaarClassifierGetSize(DataTypeCode(12), {4, 4}, num, 1, &size), StatusBadDataType);
  EXPECT_EQ(size, -1);
  Guarded<uint8_t> mem(512);
  mem.snapshot();
  auto* st = reinterpret_cast<HaarClassifierState*>(mem.data());
  const ImageRect rs[2] = {{0, 0, 1, 1}, {0, 0, 1, 1}};
  const float w[2] = {1, 1}, t[2] = {0, 0};
  EXPECT_EQ(ovkiHaarClassifierInit_32f(st, nullptr, w, t, t, t, num, 1), StatusNullPointer);
  EXPECT_EQ(ovkiHaarClassifierInit_32f(st, rs, w, t, t, nullptr, num, 1), StatusNullPointer);
  EXPECT_EQ(ovkiTiltedHaarClassifierInit_32f(st, rs, w, t, t, t, num, 0), StatusBadSize);
  EXPECT_EQ(ovkiHaarClassifierInit_32f(st, rs, w, t, t, t, num, 2), StatusBadSize);
  EXPECT_TRUE(mem.unchanged());
  // A negative position is reported as a bad argument, not a bad size. This call comes after the
  // unchanged check, so nothing is asserted about what it leaves in the record.
  const ImageRect neg[2] = {{-1, 0, 2, 2}, {0, 0, 1, 1}};
  EXPECT_EQ(ovkiHaarClassifierInit_32f(st, neg, w, t, t, t, num, 1), StatusBadArgument);
  ImageSize ws{};
  EXPECT_EQ(ovkiGetHaarClassifierSize_32s(nullptr, &ws), StatusNullPointer);
  EXPECT_EQ(ovkiGetHaarClassifierSize_32f(st, nullptr), StatusNullPointer);
  const uint8_t m[1] = {1};
  EXPECT_EQ(ovkiTiltHaarFeatures_32f(nullptr, 1, st), StatusNullPointer);
  EXPECT_EQ(ovkiTiltHaarFeatures_32f(m, 1, nullptr), StatusNullPointer);
}

// A random stage description in the caller's terms.
struct Stage {
  // num holds the rectangle count per classifier, and rects with wf and wi are flat lists in the
  // same order, so a classifier's first rectangle is found by adding up the counts before it. The
  // float and integer values are drawn separately and do not describe the same stage.
  std::vector<int> num;
  std::vector<ImageRect> rects;
  std::vector<float> wf, tf, v1f, v2f;
  std::vector<int32_t> wi, ti, v1i, v2i;
  std::vector<uint8_t> tiltMask;
};

Stage randomStage(int n, uint64_t seed, bool tilt) {
  std::mt19937_64 g(seed);
  // Draws from lo to hi, both included. Taking the engine's output directly keeps the stages the
  // same across standard libraries, which std::uniform_int_distribution would not promise.
  auto u = [&](int lo, int hi) { return lo + int(g() % uint64_t(hi - lo + 1)); };
  Stage s;
  for (int c = 0; c < n; ++c) {
    const int k = u(1, 4);
    s.num.push_back(k);
    for (int r = 0; r < k; ++r) {
      const int h = u(1, 3);
      // x is at least 3 and h at most 3, so a tilted left corner at x - h never goes below 0. The
      // braces also fix the order of the draws from left to right, which plain call arguments
      // would not.
      s.rects.push_back({u(3, 5), u(0, 3), u(1, 3), h});
      s.wf.push_back(float(u(-8, 8)) * 0.37f);
      s.wi.push_back(u(-8, 8));
    }
    s.tf.push_back(float(u(-40, 40)) * 0.11f);
    s.ti.push_back(u(-40, 40));
    // Votes are multiples of 0.25 up to 2.25 in size, so their float sums are exact and the
    // comparison with the stage threshold is free of rounding.
    s.v1f.push_back(float(u(-9, 9)) * 0.25f);
    s.v2f.push_back(float(u(-9, 9)) * 0.25f);
    s.v1i.push_back(u(-9, 9));
    s.v2i.push_back(u(-9, 9));
    s.tiltMask.push_back(tilt && (g() & 1) ? 1 : 0);
  }
  return s;
}

// Record order of the upright Init: two rectangles, three, the rest.
std::vector<int> recordOrder(const Stage& s) {
  std::vector<int> o;
  // Counts {3, 2, 1, 2} give 1, 3 in the first pass, 0 in the second and 2 in the third.
  for (int pass = 0; pass < 3; ++pass)
    for (int i = 0; i < int(s.num.size()); ++i) {
      const int n = s.num[i];
      if ((pass == 0 && n == 2) || (pass == 1 && n == 3) || (pass == 2 && n != 2 && n != 3)) o.push_back(i);
    }
  return o;
}

// Plain evaluation of one stage at every candidate: pixel sums of upright
// rectangles, wedge sums of tilted ones (their top corner one row and one
// column into the tilted table).
template <bool kInt>
int refApply(const Image& im, const Stage& s, std::vector<uint8_t>& mask, int W, int H, const std::vector<float>& sf,
             const std::vector<int32_t>& si, float stageF, int32_t stageI, int scaleFactor) {
  const std::vector<int> order = recordOrder(s);
  // Prefix sums of the rectangle counts: classifier c owns rectangles first[c] up to, but not
  // including, first[c + 1].
  std::vector<size_t> first(s.num.size() + 1, 0);
  for (size_t i = 0; i < s.num.size(); ++i) first[i + 1] = first[i] + size_t(s.num[i]);
  int count = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint8_t& m = mask[size_t(y) * W + x];
      // Candidates rejected by an earlier stage are skipped and not counted, so calling this again
      // with the same mask runs a cascade.
      if (!m) continue;
      float sumF = 0;
      // Unsigned, so that an overflowing sum of votes wraps with defined behaviour; it is read
      // back as signed for the threshold test.
      uint32_t sumI = 0;
      for (int c : order) {
        float fF = 0;
        int64_t fI = 0;
        for (int k = 0; k < s.num[c]; ++k) {
          const ImageRect& r = s.rects[first[c] + size_t(k)];
          int64_t R;
          if (s.tiltMask[c]) {
            // Upright corners rewritten with the top corner at (x, y).
            R = tiltSum(im, y + 1 + r.y, x + 1 + r.x, r.width, r.height, false);
          } else {
            R = boxSum(im, x + r.x, y + r.y, r.width, r.height, false);
          }
          // Accumulates with one rounding per rectangle, in the caller's rectangle order; another
          // order or a separate multiply could move a feature across its threshold.
          fF = std::fma(float(R), s.wf[first[c] + size_t(k)], fF);
          fI += R * s.wi[first[c] + size_t(k)];
        }
        if constexpr (kInt) {
          // The feature is scaled up instead of the threshold being scaled down, which keeps the
          // test exact: with factor -2 a feature of 10 is compared as 40. scaleFactor must not be
          // positive, as the shift count would be negative. Equality counts as not below and picks
          // the second value.
          const bool below = fI * (int64_t(1) << -scaleFactor) < int64_t(s.ti[c]) * si[size_t(y) * W + x];
          sumI += uint32_t(below ? s.v1i[c] : s.v2i[c]);
        } else {
          const bool below = fF < s.tf[c] * sf[size_t(y) * W + x];
          sumF += below ? s.v1f[c] : s.v2f[c];
        }
      }
      // A sum equal to the stage threshold keeps the candidate.
      const bool reject = kInt ? int32_t(sumI) < stageI : sumF < stageF;
      if (reject) {
        m = 0;
      } else {
        ++count;
      }
    }
  return count;
}

TEST(HaarApply, StagesMatchPlainEvaluation) {
  const Image im = randomImage(40, 30, 9, 20);
  const Tables t = tables(im);
  // The lowest tilted corner occurs at y = 21 with rect y = 3 and w = h = 3: table row 21 + 1 + 3
  // + 6 = 31, the last of 32, whose wedge ends at pixel row 29, the last of the image. A larger H
  // or larger rectangles need a taller image.
  const int W = 30, H = 22;  // windows reach 8 columns right and 7 rows down
  std::vector<float> sf = ovktest::uniform<float>(size_t(W) * H, 0.5f, 3.0f, 4);
  std::vector<int32_t> si = ovktest::uniform<int32_t>(size_t(W) * H, 0, 40, 5);
  // A zero deviation makes every classifier threshold zero at this candidate, so the sign of the
  // feature alone decides.
  sf[7] = 0.0f;
  // Form 0 reads float tables, form 1 integer tables with float deviations, and form 2 is integer
  // throughout. Forms 0 and 1 both use a 32f record.
  for (int form = 0; form < 3; ++form)
    for (int mixed = 0; mixed < 2; ++mixed) {
      SCOPED_TRACE(testing::Message() << "form " << form << " mixed " << mixed);
      std::vector<uint8_t> mask = ovktest::uniform<uint8_t>(size_t(W) * H, 0, 1, 77 + form);
      // mask goes through the library and ref through refApply. Both carry over from stage to
      // stage, so later stages also test that rejected candidates stay rejected.
      std::vector<uint8_t> ref = mask;
      for (int stage = 0; stage < 3; ++stage) {
        const Stage s = randomStage(5 + 3 * stage, 100 * form + 10 * mixed + stage, mixed != 0);
        int size = 0;
        ASSERT_EQ(ovkiHaarClassifierGetSize(form == 2 ? Type32s : Type32f, {W, H}, s.num.data(), int(s.num.size()),
                                            &size),
                  StatusOk);
        Guarded<uint8_t> mem(static_cast<size_t>(size));
        auto* st = reinterpret_cast<HaarClassifierState*>(mem.data());
        const int L = int(s.num.size());
        if (form == 2) {
          ASSERT_EQ(ovkiHaarClassifierInit_32s(st, s.rects.data(), s.wi.data(), s.ti.data(), s.v1i.data(),
                                               s.v2i.data(), s.num.data(), L),
                    StatusOk);
          if (mixed) {
            // Init builds all classifiers upright, and this call then turns the masked ones. Flag
            // 1 puts the top corner at the rectangle's (x, y), which is the placement refApply
            // assumes.
            ASSERT_EQ(ovkiTiltHaarFeatures_32s(s.tiltMask.data(), 1, st), StatusOk);
          }
        } else {
          ASSERT_EQ(ovkiHaarClassifierInit_32f(st, s.rects.data(), s.wf.data(), s.tf.data(), s.v1f.data(),
                                               s.v2f.data(), s.num.data(), L),
                    StatusOk);
          if (mixed) {
            ASSERT_EQ(ovkiTiltHaarFeatures_32f(s.tiltMask.data(), 1, st), StatusOk);
          }
        }
        const float thrF = -2.0f - 1.5f * stage;
        const int32_t thrI = -6 - 5 * stage;
        // The middle stage uses a nonzero scale factor; it takes effect in form 2 alone.
        const int sfac = stage == 1 ? -2 : 0;
        int pos = -1, want;
        const int ps = 4 * t.ps(), ts = 4 * t.ts();
        StatusCode rc;
        if (form == 0) {
          rc = mixed ? ovkiApplyMixedHaarClassifier_32f_C1R(t.f32.data(), ps, t.tf32.data(), ts, sf.data(), 4 * W,
                                                            mask.data(), W, {W, H}, &pos, thrF, st)
                     : ovkiApplyHaarClassifier_32f_C1R(t.f32.data(), ps, sf.data(), 4 * W, mask.data(), W, {W, H},
                                                       &pos, thrF, st);
          want = refApply<false>(im, s, ref, W, H, sf, si, thrF, 0, 0);
        } else if (form == 1) {
          rc = mixed ? ovkiApplyMixedHaarClassifier_32s32f_C1R(t.i32.data(), ps, t.t32.data(), ts, sf.data(), 4 * W,
                                                               mask.data(), W, {W, H}, &pos, thrF, st)
                     : ovkiApplyHaarClassifier_32s32f_C1R(t.i32.data(), ps, sf.data(), 4 * W, mask.data(), W,
                                                          {W, H}, &pos, thrF, st);
          want = refApply<false>(im, s, ref, W, H, sf, si, thrF, 0, 0);
        } else {
          rc = mixed ? ovkiApplyMixedHaarClassifier_32s_C1RSfs(t.i32.data(), ps, t.t32.data(), ts, si.data(), 4 * W,
                                                               mask.data(), W, {W, H}, &pos, thrI, st, sfac)
                     : ovkiApplyHaarClassifier_32s_C1RSfs(t.i32.data(), ps, si.data(), 4 * W, mask.data(), W,
                                                          {W, H}, &pos, thrI, st, sfac);
          want = refApply<true>(im, s, ref, W, H, sf, si, 0, thrI, sfac);
        }
        ASSERT_EQ(rc, StatusOk);
        EXPECT_EQ(pos, want) << "stage " << stage;
        // Masks are compared as zero or nonzero, so the value stored for a kept candidate is left
        // open.
        for (size_t i = 0; i < mask.size(); ++i) ASSERT_EQ(mask[i] != 0, ref[i] != 0) << "stage " << stage << " at " << i;
        if (stage == 0) {
          // Guards against a first stage that rejects everything, which would leave the comparison
          // with little to show.
          EXPECT_GT(want, 0);
        }
      }
    }
}

TEST(HaarApply, SinglePixelFeatureAndErrors) {
  // Feature = pixel; threshold 0.5 with val1 -1, val2 1 and stage threshold
  // 0 keeps exactly the ones; a second run changes nothing.
  const int W = 9, H = 4;
  // Pixels are 0 or 1. A 0 is below 0.5, votes -1 and is rejected because -1 < 0; a 1 votes +1 and
  // stays.
  Image im{W, H, ovktest::uniform<uint8_t>(size_t(W) * H, 0, 1, 3)};
  const Tables t = tables(im);
  const ImageRect r[1] = {{0, 0, 1, 1}};
  const float w[1] = {1}, th[1] = {0.5f}, v1[1] = {-1}, v2[1] = {1};
  const int num[1] = {1};
  int size = 0;
  ASSERT_EQ(ovkiHaarClassifierGetSize(Type32f, {W, H}, num, 1, &size), StatusOk);
  std::vector<uint8_t> mem(static_cast<size_t>(size));
  auto* st = reinterpret_cast<HaarClassifierState*>(mem.data());
  ASSERT_EQ(ovkiHaarClassifierInit_32f(st, r, w, th, v1, v2, num, 1), StatusOk);
  std::vector<float> sigma(size_t(W) * H, 1.0f);
  std::vector<uint8_t> mask(size_t(W) * H, 1);
  int ones = 0;
  for (uint8_t p : im.px) ones += p;
  for (int run = 0; run < 2; ++run) {
    // The count is the same whether pos starts at 0 or at a huge value, so the call must overwrite
    // pos and not add to it.
    int pos = run == 0 ? 0 : 1 << 30;
    ASSERT_EQ(ovkiApplyHaarClassifier_32f_C1R(t.f32.data(), 4 * (W + 1), sigma.data(), 4 * W, mask.data(), W, {W, H},
                                              &pos, 0.0f, st),
              StatusOk);
    EXPECT_EQ(pos, ones);
    for (size_t i = 0; i < mask.size(); ++i) EXPECT_EQ(mask[i] != 0, im.px[i] != 0);
  }
  // Errors in order; nothing written.
  Guarded<uint8_t> gm(size_t(W) * H);
  gm.fill(1);
  gm.snapshot();
  // An arbitrary marker, checked at the end to show that failing calls leave the count alone.
  int pos = 77;
  const int32_t* I = t.i32.data();
  const int ps = 4 * (W + 1);
  std::vector<int32_t> si(size_t(W) * H, 1);
  EXPECT_EQ(ovkiApplyHaarClassifier_32s_C1RSfs(nullptr, ps, si.data(), 4 * W, gm.data(), W, {W, H}, &pos, 0, st, 0),
            StatusNullPointer);
  EXPECT_EQ(ovkiApplyHaarClassifier_32s_C1RSfs(I, ps, si.data(), 4 * W, gm.data(), W, {W, H}, nullptr, 0, st, 0),
            StatusNullPointer);
  EXPECT_EQ(ovkiApplyMixedHaarClassifier_32s_C1RSfs(I, ps, nullptr, ps, si.data(), 4 * W, gm.data(), W, {W, H}, &pos,
                                                    0, st, 0),
            StatusNullPointer);
  EXPECT_EQ(ovkiApplyHaarClassifier_32s_C1RSfs(I, ps, si.data(), 4 * W, gm.data(), W, {W, 0}, &pos, 0, st, 0),
            StatusBadSize);
  // Nine columns need at least 36 bytes; this step gives 32. The mask step one byte short and the
  // tilted step below fail for the same reason.
  EXPECT_EQ(ovkiApplyHaarClassifier_32s_C1RSfs(I, 4 * W - 4, si.data(), 4 * W, gm.data(), W, {W, H}, &pos, 0, st, 0),
            StatusBadStep);
  EXPECT_EQ(ovkiApplyHaarClassifier_32s_C1RSfs(I, ps, si.data(), 4 * W, gm.data(), W - 1, {W, H}, &pos, 0, st, 0),
            StatusBadStep);
  EXPECT_EQ(ovkiApplyMixedHaarClassifier_32s_C1RSfs(I, ps, I, 4 * W - 4, si.data(), 4 * W, gm.data(), W, {W, H}, &pos,
                                                    0, st, 0),
            StatusBadStep);
  // 42 bytes is long enough for a row but not a multiple of 4, so the length test passes and the
  // element test reports it.
  EXPECT_EQ(ovkiApplyHaarClassifier_32s_C1RSfs(I, ps + 2, si.data(), 4 * W, gm.data(), W, {W, H}, &pos, 0, st, 0),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiApplyHaarClassifier_32s_C1RSfs(I, ps, si.data(), 4 * W + 2, gm.data(), W, {W, H}, &pos, 0, st, 0),
            StatusStepNotElementMultiple);
  // A positive scale factor is refused; the integer form takes zero or negative factors, as used
  // in the stage test.
  EXPECT_EQ(ovkiApplyHaarClassifier_32s_C1RSfs(I, ps, si.data(), 4 * W, gm.data(), W, {W, H}, &pos, 0, st, 1),
            StatusBadArgument);
  EXPECT_TRUE(gm.unchanged());
  EXPECT_EQ(pos, 77);
}

}  // namespace
