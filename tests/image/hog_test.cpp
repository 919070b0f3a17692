// HOG: configuration rules and sizes, and the descriptors of all eight type
// and layout pairs against a plain double-precision reference of the
// gradients, votes, weighted block histograms and block normalisation; error
// order of the operations, nothing written on an error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

HOGConfig defaultConfig() {
  HOGConfig c;
  c.columnMajorBlocks = 0;
  c.cellSize = 8;
  c.blockSize = 16;
  c.blockStride = 8;
  c.binCount = 9;
  c.sigma = 4;
  c.clipThreshold = 0.2f;
  c.windowSize = {64, 128};
  return c;
}

std::vector<uint8_t> makeSpec(const HOGConfig& c) {
  int size = 0;
  EXPECT_EQ(ovkiHOGGetSize(&c, &size), StatusOk);
  std::vector<uint8_t> spec(size);
  EXPECT_EQ(ovkiHOGInit(&c, reinterpret_cast<HOGSpec*>(spec.data())), StatusOk);
  return spec;
}

TEST(Hog, Sizes) {
  const HOGConfig c = defaultConfig();
  int n = 0;
  ASSERT_EQ(ovkiHOGGetSize(&c, &n), StatusOk);
  EXPECT_EQ(n, 4168);
  std::vector<uint8_t> spec = makeSpec(c);
  const HOGSpec* s = reinterpret_cast<const HOGSpec*>(spec.data());
  ASSERT_EQ(ovkiHOGGetDescriptorSize(s, &n), StatusOk);
  // (64 - 16) / 8 + 1 = 7 blocks across and 15 down, each with 4 cells of 9 bins: 7 * 15 * 36 =
  // 3780 floats, or 15120 bytes.
  EXPECT_EQ(n, 15120);
  ASSERT_EQ(ovkiHOGGetBufferSize(s, {64, 128}, &n), StatusOk);
  EXPECT_EQ(n, 98304);
  EXPECT_EQ(ovkiHOGGetBufferSize(s, {64, 127}, &n), StatusBadSize);
  EXPECT_EQ(ovkiHOGGetBufferSize(s, {63, 128}, &n), StatusBadSize);
  EXPECT_EQ(ovkiHOGGetBufferSize(nullptr, {64, 128}, &n), StatusNullPointer);
  EXPECT_EQ(ovkiHOGGetSize(&c, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHOGGetSize(nullptr, &n), StatusNullPointer);
  // The weight table: pixel (0, 0) weighs only the top-left cell, and rows and
  // columns 12 ... 15 give the top-left cell nothing.
  const float* w = reinterpret_cast<const float*>(spec.data() + 56);
  EXPECT_GT(w[0], 0.0f);
  EXPECT_EQ(w[1], 0.0f);
  EXPECT_EQ(w[2], 0.0f);
  EXPECT_EQ(w[3], 0.0f);
  // Pixel (15, 15) is the mirror image of pixel (0, 0), so its weight for the fourth cell equals
  // the other's weight for the first.
  EXPECT_EQ(w[4 * (15 * 16 + 15) + 3], w[0]);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      if (y >= 12 || x >= 12) {
        EXPECT_EQ(w[4 * (y * 16 + x)], 0.0f);
      }
      EXPECT_EQ(w[4 * (y * 16 + x)], w[4 * (x * 16 + y)]);
    }
  // A damaged identifier.
  spec[0] ^= 1;
  EXPECT_EQ(ovkiHOGGetDescriptorSize(s, &n), StatusSpecMismatch);
  EXPECT_EQ(ovkiHOGGetBufferSize(s, {64, 128}, &n), StatusSpecMismatch);
}

TEST(Hog, ConfigRules) {
  struct R {
    void (*edit)(HOGConfig&);
    StatusCode want;
  };
  const R rules[] = {
      {[](HOGConfig& c) { c.cellSize = 1; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.cellSize = 17; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.blockSize = 24; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.blockSize = 66; c.cellSize = 16; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.blockSize = 4; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.blockStride = 12; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.blockStride = 0; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.binCount = 1; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.binCount = 17; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.sigma = 0; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.clipThreshold = -1; }, StatusUnsupportedMode},
      {[](HOGConfig& c) { c.windowSize = {8, 128}; }, StatusBadSize},
      {[](HOGConfig& c) { c.windowSize = {70, 128}; }, StatusBadSize},
      {[](HOGConfig& c) { c.windowSize = {64, 130}; }, StatusBadSize},
      {[](HOGConfig& c) { c.cellSize = 2; c.blockSize = 4; c.blockStride = 2; c.windowSize = {8, 6}; }, StatusOk},
      {[](HOGConfig& c) { c.cellSize = 16; c.blockSize = 32; c.blockStride = 32; c.windowSize = {64, 96}; }, StatusOk},
  };
  for (const R& r : rules) {
    HOGConfig c = defaultConfig();
    r.edit(c);
    // Both outputs hold a marker, -1 here and 0xAB below, so a refused configuration can be shown
    // to leave the size and the spec memory untouched.
    int n = -1;
    EXPECT_EQ(ovkiHOGGetSize(&c, &n), r.want);
    std::vector<uint8_t> mem(20000, 0xAB);
    EXPECT_EQ(ovkiHOGInit(&c, reinterpret_cast<HOGSpec*>(mem.data())), r.want);
    if (r.want != StatusOk) {
      EXPECT_EQ(n, -1);
      for (uint8_t b : mem) ASSERT_EQ(b, 0xAB);
    }
  }
}

// The reference, in double precision.
template <class T, int CH>
std::vector<double> reference(const Plane<T>& p, int w, int h, const HOGConfig& c, const float* cw, int word,
                              const T* value, ImagePoint at) {
  // The low four bits of word choose the border kind. The next four name the sides, 0x10 top, 0x20
  // bottom, 0x40 left and 0x80 right, where the pixel beyond the edge is read from memory instead.
  // With 0xF0 the kind is not looked at.
  const int kind = word & 0xF;
  const bool all = (word & 0xF0) == 0xF0;
  auto px = [&](int x, int y, int ch) -> double {
    const bool inX = x >= 0 && x < w, inY = y >= 0 && y < h;
    if ((!inX && !(all || (x < 0 ? word & 0x40 : word & 0x80))) || (!inY && !(all || (y < 0 ? word & 0x10 : word & 0x20)))) {
      if (kind == BorderConstant) return value[ch];
      // The gradient steps one pixel along one axis, so x is at most one column outside: -1
      // becomes 0 for replicate and 1 for mirror, and w becomes w - 1 or w - 2.
      if (!inX) x = kind == BorderReplicate ? (x < 0 ? 0 : w - 1) : (x < 0 ? 1 : w - 2);
      if (!inY) y = kind == BorderReplicate ? (y < 0 ? 0 : h - 1) : (y < 0 ? 1 : h - 2);
    }
    return p.at(x, y, ch);
  };
  const int bins = c.binCount, b = c.blockSize, st = c.blockStride;
  // Gives a pixel's two neighbouring orientation bins and the share of its gradient magnitude for
  // each; the block loop then spreads both shares over the four cells.
  auto vote = [&](int x, int y, int& b0, int& b1, double& w0, double& w1) {
    double gx = 0, gy = 0, best = -1;
    for (int ch = 0; ch < CH; ++ch) {
      const double dx = px(x + 1, y, ch) - px(x - 1, y, ch), dy = px(x, y + 1, ch) - px(x, y - 1, ch);
      // The strict comparison keeps the lowest channel on a tie, and best starts at -1 so that
      // channel 0 is taken even when its gradient is zero.
      if (dx * dx + dy * dy > best) {
        best = dx * dx + dy * dy;
        gx = dx;
        gy = dy;
      }
    }
    const double x2 = gx * gx, y2 = gy * gy, xy = gx * gy;
    // The angle comes from a rational approximation of the arctangent, not from atan2: for gx = gy
    // = 1 it is 1 / 1.28 = 0.78125, where pi / 4 is 0.7854. The tiny last term keeps a zero
    // gradient from dividing 0 by 0.
    const double d = std::max(x2, y2) + 0.28 * std::min(x2, y2) + 2.220446049250313e-16;
    // The offsets bring the angle into the range 0 to 2 pi: gx = 1, gy = -1 gives -0.78125 + 2 pi.
    // When the vertical part dominates, the ratio is subtracted from pi / 2 or 3 pi / 2 instead.
    double a = x2 >= y2 ? xy / d + (gx < 0 ? M_PI : gy < 0 ? 2 * M_PI : 0) : (gy < 0 ? 1.5 * M_PI : 0.5 * M_PI) - xy / d;
    // A bin is pi / bins wide and votes are split between bin centres, hence the 0.5. With 9 bins,
    // a = 0 gives t = -0.5, so k = -1 and f = 0.5, and the magnitude is halved between bins 8 and
    // 0.
    const double t = a * bins / M_PI - 0.5;
    const double k = std::floor(t), f = t - k;
    // k runs from -1 to 2 * bins - 1. Adding bins first keeps the remainder from going negative,
    // and the remainder folds opposite directions into the same bin.
    b0 = (static_cast<int>(k) + bins) % bins;
    b1 = (b0 + 1) % bins;
    const double m = std::sqrt(gx * gx + gy * gy);
    w0 = m * (1 - f);
    w1 = m * f;
  };
  const int lastCol = (c.windowSize.width - b) / st, lastRow = (c.windowSize.height - b) / st;
  const int len = 4 * bins;
  std::vector<double> out(static_cast<std::size_t>(len) * (lastCol + 1) * (lastRow + 1));
  for (int i = 0; i <= lastRow; ++i)
    for (int j = 0; j <= lastCol; ++j) {
      std::vector<double> hist(len, 0.0);  // [bin][cell]
      for (int py = 0; py < b; ++py)
        for (int qx = 0; qx < b; ++qx) {
          int b0, b1;
          double w0, w1;
          vote(at.x + j * st + qx, at.y + i * st + py, b0, b1, w0, w1);
          for (int k = 0; k < 4; ++k) {
            hist[b0 * 4 + k] += cw[4 * (py * b + qx) + k] * w0;
            hist[b1 * 4 + k] += cw[4 * (py * b + qx) + k] * w1;
          }
        }
      // Starting above zero and adding the same constant again keeps the root positive for an
      // empty block, whose values then stay 0.
      double s1 = 1.1920929e-7;
      for (double v : hist) s1 += v * v;
      const double r1 = 1 / std::sqrt(s1 + 1.1920929e-7);
      double s2 = 0;
      for (double& v : hist) {
        // Clipping sits between two normalisations: a block with a single large value goes to
        // about 1, is cut to 0.2, and with s2 = 0.04 the second scaling brings it back to about 1.
        v = std::min(v * r1, static_cast<double>(c.clipThreshold));
        s2 += v * v;
      }
      const double r2 = 1 / std::sqrt(s2 + 2.3841858e-7);
      // For the 32 x 48 window of checkHog there are 3 block columns and 5 block rows, so the
      // block at i = 1, j = 2 is number 5 in row order and number 11 in column order.
      const int blk = c.columnMajorBlocks ? j * (lastRow + 1) + i : i * (lastCol + 1) + j;
      for (int bb = 0; bb < bins; ++bb)
        for (int k = 0; k < 4; ++k) out[static_cast<std::size_t>(blk) * len + k * bins + bb] = r2 * hist[bb * 4 + k];
    }
  return out;
}

// Picks the entry point at compile time. The one-channel functions take the border value itself
// and the three-channel ones a pointer, so the branches for other types have to be discarded, not
// just skipped at run time.
template <class T, int CH>
StatusCode callHog(const T* s, int ss, ImageSize roi, const ImagePoint* loc, int n, float* d, const HOGSpec* spec,
                   int word, const T* v, uint8_t* buf) {
  if constexpr (std::is_same_v<T, uint8_t> && CH == 1) return ovkiHOG_8u32f_C1R(s, ss, roi, loc, n, d, spec, word, v[0], buf);
  if constexpr (std::is_same_v<T, uint8_t> && CH == 3) return ovkiHOG_8u32f_C3R(s, ss, roi, loc, n, d, spec, word, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && CH == 1) return ovkiHOG_16u32f_C1R(s, ss, roi, loc, n, d, spec, word, v[0], buf);
  if constexpr (std::is_same_v<T, uint16_t> && CH == 3) return ovkiHOG_16u32f_C3R(s, ss, roi, loc, n, d, spec, word, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && CH == 1) return ovkiHOG_16s32f_C1R(s, ss, roi, loc, n, d, spec, word, v[0], buf);
  if constexpr (std::is_same_v<T, int16_t> && CH == 3) return ovkiHOG_16s32f_C3R(s, ss, roi, loc, n, d, spec, word, v, buf);
  if constexpr (std::is_same_v<T, float> && CH == 1) return ovkiHOG_32f_C1R(s, ss, roi, loc, n, d, spec, word, v[0], buf);
  if constexpr (std::is_same_v<T, float> && CH == 3) return ovkiHOG_32f_C3R(s, ss, roi, loc, n, d, spec, word, v, buf);
  return StatusOk;
}

template <class T, int CH>
void checkHog() {
  HOGConfig c = defaultConfig();
  c.windowSize = {32, 48};
  for (int columnMajor : {0, 1})
    for (int word : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), 0xF0, 0x13, 0x86}) {
      c.columnMajorBlocks = columnMajor;
      std::vector<uint8_t> specMem = makeSpec(c);
      const HOGSpec* spec = reinterpret_cast<const HOGSpec*>(specMem.data());
      const float* cw = reinterpret_cast<const float*>(specMem.data() + 56);
      const int w = 53, h = 60;  // cut to 48 x 56
      const double hi = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, float> ? 1 : 65535;
      const double lo = std::is_same_v<T, int16_t> ? -32768 : 0;
      Plane<T> src(w, h, CH, 2, 3 + word + columnMajor, lo, hi);
      const T value[3] = {T(5), T(60), T(7)};
      int size = 0, dsize = 0;
      ASSERT_EQ(ovkiHOGGetBufferSize(spec, {w, h}, &size), StatusOk);
      ASSERT_EQ(ovkiHOGGetDescriptorSize(spec, &dsize), StatusOk);
      std::vector<uint8_t> buf(size);
      // Of the seven points, (16, 8) ends exactly at 48 and 56 and counts, while (17, 0) and (8,
      // 9) would fit in 53 x 60 but not in the cut region.
      const ImagePoint loc[] = {{0, 0}, {-1, 0}, {16, 8}, {17, 0}, {8, 9}, {16, 9}, {0, 8}};
      // Valid: (0, 0), (16, 8), (0, 8); (17, 0) and (8, 9) are off the cut
      // region's right or bottom only when they cross it.
      std::vector<ImagePoint> valid;
      for (const ImagePoint& p : loc)
        if (p.x >= 0 && p.y >= 0 && p.x + 32 <= 48 && p.y + 48 <= 56) valid.push_back(p);
      const int len = dsize / 4;
      // Descriptors of valid windows are written back to back, with no gap for a rejected point.
      // The room for one extra descriptor has to keep its -9, which is checked after the loop.
      std::vector<float> out((valid.size() + 1) * len, -9.0f);
      ASSERT_EQ((callHog<T, CH>(src.roi(), src.step(), {w, h}, loc, 7, out.data(), spec, word, value, buf.data())),
                StatusOk);
      for (std::size_t v = 0; v < valid.size(); ++v) {
        // The reference gets the cut size, so the border rule starts at column 48 and row 56 even
        // though the image goes on.
        const std::vector<double> want = reference<T, CH>(src, 48, 56, c, cw, word, value, valid[v]);
        for (int i = 0; i < len; ++i)
          ASSERT_NEAR(out[v * len + i], want[i], 1e-5 * std::fabs(want[i]) + 2e-6)
              << "window " << v << " value " << i << " word " << word << " column major " << columnMajor;
      }
      for (int i = 0; i < len; ++i) ASSERT_EQ(out[valid.size() * len + i], -9.0f);
    }
}

TEST(Hog, Descriptors8u) {
  checkHog<uint8_t, 1>();
  checkHog<uint8_t, 3>();
}
TEST(Hog, Descriptors16u) {
  checkHog<uint16_t, 1>();
  checkHog<uint16_t, 3>();
}
TEST(Hog, Descriptors16s) {
  checkHog<int16_t, 1>();
  checkHog<int16_t, 3>();
}
TEST(Hog, Descriptors32f) {
  checkHog<float, 1>();
  checkHog<float, 3>();
}

TEST(Hog, FlatImage) {
  const HOGConfig c = defaultConfig();
  std::vector<uint8_t> specMem = makeSpec(c);
  const HOGSpec* spec = reinterpret_cast<const HOGSpec*>(specMem.data());
  std::vector<uint8_t> img(64 * 128, 77), buf(12 * 64 * 128);
  // Prefilled with 5, so the zeros prove that all 3780 floats were written. The region is exactly
  // one window, and the null location list goes with a count of 1.
  std::vector<float> out(3780, 5.0f);
  ASSERT_EQ(ovkiHOG_8u32f_C1R(img.data(), 64, {64, 128}, nullptr, 1, out.data(), spec, BorderMirror, 0, buf.data()),
            StatusOk);
  for (float v : out) ASSERT_EQ(v, 0.0f);
}

// Rows that test an early rule leave later arguments bad as well, so the status also shows which
// check comes first: pointers, spec, step, region, window count, location list, border word.
TEST(Hog, Errors) {
  const HOGConfig c = defaultConfig();
  std::vector<uint8_t> specMem = makeSpec(c);
  const HOGSpec* spec = reinterpret_cast<const HOGSpec*>(specMem.data());
  std::vector<uint8_t> bad = specMem;
  bad[3] ^= 0x40;
  const HOGSpec* wrong = reinterpret_cast<const HOGSpec*>(bad.data());
  std::vector<uint16_t> img(64 * 128 * 3);
  std::vector<uint8_t> buf(12 * 64 * 128);
  ovktest::Guarded<float> out(3780);
  const ImagePoint p{0, 0};
  const uint16_t v3[3] = {0, 0, 0};
  struct E {
    const HOGSpec* spec;
    int step;
    ImageSize roi;
    const ImagePoint* loc;
    int n;
    int word;
    const uint16_t* value;
    bool nullBuf;
    StatusCode want;
  };
  // 64 pixels of three 16-bit channels take 384 bytes; a step of 385 is long enough but no
  // multiple of 2. The word 0x30 is refused although checkHog passes 0xF0: with kind 0, two side
  // bits are not enough.
  const E es[] = {
      {nullptr, 0, {0, 0}, nullptr, 0, 0x100, v3, false, StatusNullPointer},
      {spec, 0, {0, 0}, nullptr, 0, 0x100, v3, true, StatusNullPointer},
      {spec, 0, {0, 0}, nullptr, 0, 0x100, nullptr, false, StatusNullPointer},
      {wrong, 0, {0, 0}, nullptr, 0, 0x100, v3, false, StatusSpecMismatch},
      {spec, 0, {0, 0}, nullptr, 0, 0x100, v3, false, StatusBadStep},
      {spec, 385, {0, 0}, nullptr, 0, 0x100, v3, false, StatusStepNotElementMultiple},
      {spec, 384, {63, 0}, nullptr, 0, 0x100, v3, false, StatusBadSize},
      {spec, 384, {64, 127}, nullptr, 0, 0x100, v3, false, StatusBadSize},
      {spec, 384, {64, 128}, nullptr, 0, 0x100, v3, false, StatusBadArgument},
      {spec, 384, {64, 128}, nullptr, 2, 0x100, v3, false, StatusNullPointer},
      {spec, 384, {64, 128}, &p, 1, 0x100, v3, false, StatusBadBorderType},
      {spec, 384, {64, 128}, &p, 1, 0x30, v3, false, StatusBadBorderType},
      {spec, 384, {64, 128}, &p, 1, 0x02, v3, false, StatusBadBorderType},
      {spec, 384, {64, 128}, &p, 1, 0x04, v3, false, StatusBadBorderType},
  };
  for (const E& e : es) {
    out.snapshot();
    EXPECT_EQ(ovkiHOG_16u32f_C3R(img.data(), e.step, e.roi, e.loc, e.n, out.data(), e.spec, e.word, e.value,
                                 e.nullBuf ? nullptr : buf.data()),
              e.want);
    EXPECT_TRUE(out.unchanged());
  }
}

}  // namespace
