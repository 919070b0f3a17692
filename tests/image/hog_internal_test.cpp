// HOG descriptors that copy the blocks an earlier window shares against the
// same descriptors computed block by block, bit for bit: window grids in
// raster order, strides of one and two cells, both block orders, and
// location lists that break the raster order (repeats, skips, reversals,
// windows off the region).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "image/gradient/hog/hog.h"

namespace {

namespace hg = ovk::image::hog;

struct Case {
  int columnMajor, cell, stride, bins;
  ImageSize window;
};

// Lists the top-left corners of the windows that fit, row by row. With w 203, a 64-wide window,
// step 8 and dx 0, x runs from 0 to 136, which gives 18 columns. The y loop starts at 0 whatever
// dx is, so dx shifts the grid sideways only.
std::vector<ImagePoint> grid(int w, int h, const ImageSize& win, int step, int dx) {
  std::vector<ImagePoint> p;
  for (int y = 0; y + win.height <= h; y += step)
    for (int x = dx; x + win.width <= w; x += step) p.push_back({x, y});
  return p;
}

TEST(HogInternal, SharedBlocksMatchBlockByBlock) {
  const Case cases[] = {
      {0, 8, 8, 9, {64, 128}}, {1, 8, 8, 9, {64, 128}},  {0, 4, 8, 6, {40, 48}},
      {1, 4, 4, 16, {24, 40}}, {0, 2, 2, 2, {4, 4}},     {1, 8, 16, 9, {48, 64}},
  };
  const int w = 203, h = 171;
  std::mt19937 rng(7);
  std::vector<uint8_t> src(static_cast<std::size_t>(w) * h * 3 + 1);
  for (auto& v : src) v = static_cast<uint8_t>(rng());
  for (const Case& k : cases) {
    HOGConfig c{k.columnMajor, k.cell, 2 * k.cell, k.stride, k.bins, 4.0f, 0.2f, k.window};
    int specSize = 0, bufSize = 0, desc = 0;
    ASSERT_EQ(hg::specSize(&c, &specSize), StatusOk);
    std::vector<uint8_t> specMem(specSize + 1);
    // Spec, image and work buffer begin one byte past a vector's start, so the code under test
    // meets unaligned addresses.
    HOGSpec* spec = reinterpret_cast<HOGSpec*>(specMem.data() + 1);
    ASSERT_EQ(hg::init(&c, spec), StatusOk);
    ASSERT_EQ(hg::bufferSize(spec, {w, h}, &bufSize), StatusOk);
    ASSERT_EQ(hg::descriptorSize(spec, &desc), StatusOk);
    const int len = desc / 4;
    for (int list = 0; list < 5; ++list) {
      std::vector<ImagePoint> pts = grid(w, h, k.window, k.stride, 0);
      if (list == 1) pts = grid(w, h, k.window, 2 * k.stride, 0);
      if (list == 2) {
        std::vector<ImagePoint> more = grid(w, h, k.window, k.stride, 1);
        // Shifted by one pixel, these windows have blocks at x positions of 1 modulo the stride,
        // so none coincides with a block of the surrounding grid, whose positions are multiples of
        // the stride.
        pts.insert(pts.begin() + static_cast<long>(pts.size() / 3), more.begin(), more.end());
      }
      if (list == 3) std::reverse(pts.begin() + static_cast<long>(pts.size() / 2), pts.end());
      if (list == 4) {
        std::vector<ImagePoint> mixed;
        for (std::size_t i = 0; i < pts.size(); ++i) {
          mixed.push_back(pts[i]);
          // At i = 0 all three inserts happen, so the list starts with a window, two points off
          // the region and the same window again; at i = 11 the repeat follows its original
          // directly.
          if (i % 5 == 0) mixed.push_back({-1, pts[i].y});
          if (i % 7 == 0) mixed.push_back({pts[i].x, h});
          if (i % 11 == 0) mixed.push_back(pts[i]);
        }
        pts = mixed;
      }
      const int n = static_cast<int>(pts.size());
      // n counts the points off the region too, so the arrays can be longer than what is written.
      // Both start as -9, which keeps the leading float and an unwritten tail equal unless one of
      // the calls touches them.
      std::vector<float> a(static_cast<std::size_t>(n) * len + 1, -9.0f), b = a;
      std::vector<uint8_t> buf(bufSize + 1);
      for (int word : {int(BorderReplicate), int(BorderMirror)}) {
        const uint8_t value = 5;
        const StatusCode sa = hg::compute<uint8_t, 1, true>(src.data() + 1, w, {w, h}, pts.data(), n, a.data() + 1,
                                                            spec, word, &value, buf.data() + 1);
        const StatusCode sb = hg::compute<uint8_t, 1, false>(src.data() + 1, w, {w, h}, pts.data(), n, b.data() + 1,
                                                             spec, word, &value, buf.data() + 1);
        ASSERT_EQ(sa, StatusOk);
        ASSERT_EQ(sb, StatusOk);
        // Comparing bytes tells 0.0 from -0.0, which == on floats would not.
        ASSERT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0)
            << "case cell " << k.cell << " stride " << k.stride << " list " << list << " word " << word;
      }
    }
  }
}

}  // namespace
