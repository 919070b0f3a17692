// AHD demosaicing against a full-plane model in this file: each piece of the
// region (interior rectangle and border strips, derived here from the
// region) gets whole candidate planes over its margins, from mirrored
// source reads, then the homogeneity map and the left-to-right choice.
// The library runs in a guarded work buffer of exactly 30 rows. Worked
// values, errors, and the agreement with OpenCV's edge-aware demosaicing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "color/ahd_model.h"
#include "common/guarded.h"
#include "ovkcc.h"

namespace {

using ahdmodel::colourAt;
using ahdmodel::modelRegion;
using ahdmodel::Rgb;
using Mosaic = ahdmodel::Mosaic<uint16_t>;

Mosaic randomMosaic(int w, int h, int grid, uint32_t seed, bool smooth) {
  std::mt19937 g(seed);
  Mosaic m{w, h, grid, std::vector<uint16_t>(size_t(w) * h)};
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const int base = smooth ? 20000 + 300 * c + 200 * r + (colourAt(grid, r, c) == 'G' ? 5000 : 0) : 0;
      m.v[size_t(r) * w + c] = uint16_t(smooth ? std::clamp<int>(base + int(g() % 2001) - 1000, 0, 65535) : g());
    }
  return m;
}

void check(const Mosaic& m, ImageRect roi) { ahdmodel::checkAgainstModel(m, roi); }

TEST(Ahd, AgainstModel) {
  for (int grid = 0; grid < 4; ++grid)
    for (bool smooth : {false, true}) {
      const Mosaic big = randomMosaic(37, 29, grid, 5u + grid, smooth);
      check(big, {0, 0, 37, 29});
      for (int ox : {5, 6, 8, 9})
        for (int oy : {5, 6, 7}) check(big, {ox, oy, 17, 12});
      check(big, {-3, -2, 10, 10});
      check(big, {30, 20, 20, 20});
      check(big, {10, 10, 2, 7});
      check(big, {10, 10, 7, 1});
      for (const auto& wh : {std::pair{5, 5}, std::pair{11, 9}, std::pair{12, 14}, std::pair{6, 13}}) {
        const Mosaic s = randomMosaic(wh.first, wh.second, grid, 9u + grid, smooth);
        check(s, {0, 0, wh.first, wh.second});
      }
    }
}

TEST(Ahd, WorkedValues) {
  for (uint16_t v : {uint16_t(0), uint16_t(1234), uint16_t(65535)}) {
    Mosaic flat{20, 16, 1, std::vector<uint16_t>(320, v)};
    std::vector<uint16_t> dst(320 * 3), buf(30 * 26);
    ASSERT_EQ(ovkiDemosaicAHD_16u_C1C3R(flat.v.data(), {0, 0, 20, 16}, {20, 16}, 40, dst.data(), 120, 1, buf.data(), 52),
              StatusOk);
    for (uint16_t x : dst) ASSERT_EQ(x, v);
  }
}

TEST(Ahd, Errors) {
  std::vector<uint16_t> src(100 * 100, 7), dst(12, 0x5A5A), buf(30 * 110);
  EXPECT_EQ(ovkiDemosaicAHD_16u_C1C3R(nullptr, {0, 0, 2, 2}, {3, 3}, 200, dst.data(), 12, 0, buf.data(), 220),
            StatusNullPointer);
  EXPECT_EQ(ovkiDemosaicAHD_16u_C1C3R(src.data(), {0, 0, 2, 2}, {100, 100}, 200, nullptr, 12, 0, buf.data(), 220),
            StatusNullPointer);
  EXPECT_EQ(ovkiDemosaicAHD_16u_C1C3R(src.data(), {0, 0, 2, 2}, {4, 100}, 200, dst.data(), 12, 0, buf.data(), 220),
            StatusBadSize);
  EXPECT_EQ(ovkiDemosaicAHD_16u_C1C3R(src.data(), {0, 0, 2, 2}, {100, 100}, 200, dst.data(), 12, 4, buf.data(), 220),
            StatusBadArgument);
  EXPECT_EQ(ovkiDemosaicAHD_16u_C1C3R(src.data(), {0, 0, 2, 2}, {100, 100}, 200, dst.data(), 12, -1, buf.data(), 220),
            StatusBadArgument);
  EXPECT_EQ(ovkiDemosaicAHD_16u_C1C3R(src.data(), {0, 0, 0, 2}, {100, 100}, 200, dst.data(), 12, 0, buf.data(), 220),
            StatusOk);
  EXPECT_EQ(ovkiDemosaicAHD_16u_C1C3R(src.data(), {100, 0, 2, 2}, {100, 100}, 200, dst.data(), 12, 0, buf.data(), 220),
            StatusOk);
  for (uint16_t x : dst) EXPECT_EQ(x, 0x5A5A);
}

// OpenCV's edge-aware demosaicing follows another definition; the
// agreement on a smooth scene is measured here.
TEST(Ahd, AgreementWithOpenCV) {
  ahdmodel::agreementWithOpenCV<uint16_t>({30000, 32000, 30000}, {20000, 18000, 15000}, 400.0);  // 120 measured, OpenCV 41
}

}  // namespace
