// 8-bit AHD demosaicing against the full-plane model shared with the 16-bit
// tests: every Bayer grid, images from 5x5 to 64x64, regions at every
// offset and parity, the work buffer exactly 30 guarded rows of w + 6 bytes.
// Flat images, a bottom-up source, errors, and the agreement with OpenCV's
// edge-aware demosaicing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "color/ahd_model.h"
#include "common/guarded.h"
#include "ovkcc.h"

namespace {

using ahdmodel::colourAt;
using ahdmodel::Rgb;
using Mosaic = ahdmodel::Mosaic<uint8_t>;

// Builds seeded 8-bit mosaics and passes them, with many regions, through the shared model check,
// which runs the library and compares every byte. The other tests call the library directly, for
// inputs whose result is known without the model: flat images, a flipped image, and rejected or
// empty calls. The seeds are fixed, so a failure repeats on the next run.
Mosaic randomMosaic(int w, int h, int grid, uint32_t seed, bool smooth) {
  std::mt19937 g(seed);
  Mosaic m{w, h, grid, std::vector<uint8_t>(size_t(w) * h)};
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      // Green sits 20 above the other colours. In the 64x64 image the sum reaches 60 + 126 + 63 +
      // 20 = 269 before noise, hence the clamp.
      const int base = 60 + 2 * c + r + (colourAt(grid, r, c) == 'G' ? 20 : 0);
      m.v[size_t(r) * w + c] = uint8_t(smooth ? std::clamp<int>(base + int(g() % 7) - 3, 0, 255) : g());
    }
  return m;
}

void check(const Mosaic& m, ImageRect roi) { ahdmodel::checkAgainstModel(m, roi); }

TEST(Ahd8u, AgainstModel) {
  for (int grid = 0; grid < 4; ++grid)
    for (bool smooth : {false, true}) {
      const Mosaic big = randomMosaic(40, 33, grid, 11u + grid, smooth);
      check(big, {0, 0, 40, 33});
      // Offsets 0 to 9 fall on both sides of the 5-pixel border where the interior begins, in both
      // parities, and the sizes vary so that odd and even extents meet.
      for (int ox = 0; ox < 10; ++ox)
        for (int oy = 0; oy < 10; ++oy) check(big, {ox, oy, 13 + ox % 3, 11 + oy % 2});
      // A negative origin moves to 0 without shrinking the region, so this is 10x10 at the corner.
      check(big, {-3, -2, 10, 10});
      // Clipped at the right and bottom edges to 10x13.
      check(big, {30, 20, 20, 20});
      check(big, {10, 10, 2, 7});
      // One row cannot hold a 2x2 interior, so the model treats the region as a single piece.
      check(big, {10, 10, 7, 1});
      check(big, {10, 10, 1, 1});
      // At widths up to 11 the two 5-pixel borders leave fewer than two interior columns; 12x14
      // can just hold an interior.
      for (const auto& wh : {std::pair{5, 5}, std::pair{6, 7}, std::pair{11, 9}, std::pair{12, 14}, std::pair{64, 64},
                             std::pair{63, 17}}) {
        const Mosaic s = randomMosaic(wh.first, wh.second, grid, 19u + grid, smooth);
        check(s, {0, 0, wh.first, wh.second});
      }
    }
}

TEST(Ahd8u, FlatImagesAndABottomUpSource) {
  for (uint8_t v : {uint8_t(0), uint8_t(77), uint8_t(255)}) {
    std::vector<uint8_t> src(320, v), dst(320 * 3), buf(30 * 26);
    ASSERT_EQ(ovkiDemosaicAHD_8u_C1C3R(src.data(), {0, 0, 20, 16}, {20, 16}, 20, dst.data(), 60, 2, buf.data(), 26),
              StatusOk);
    // Between equal samples every interpolation returns that sample, so all three channels must
    // equal it, at the borders too.
    for (uint8_t x : dst) ASSERT_EQ(x, v);
  }
  // A negative source step reads the rows bottom-up: the same as the
  // flipped image.
  const Mosaic m = randomMosaic(24, 18, 0, 3, false);
  Mosaic flipped = m;
  for (int r = 0; r < m.h; ++r)
    std::copy_n(&m.v[size_t(m.h - 1 - r) * m.w], m.w, &flipped.v[size_t(r) * m.w]);
  std::vector<uint8_t> a(24 * 18 * 3), b(a.size()), buf(30 * 30);
  // The pointer names the last row and the step is -24, so the grid code describes the rows in the
  // order they are read.
  ASSERT_EQ(ovkiDemosaicAHD_8u_C1C3R(&m.v[size_t(m.h - 1) * m.w], {0, 0, 24, 18}, {24, 18}, -m.w, a.data(), 72, 0,
                                     buf.data(), 30),
            StatusOk);
  ASSERT_EQ(ovkiDemosaicAHD_8u_C1C3R(flipped.v.data(), {0, 0, 24, 18}, {24, 18}, 24, b.data(), 72, 0, buf.data(), 30),
            StatusOk);
  EXPECT_EQ(a, b);
}

TEST(Ahd8u, Errors) {
  std::vector<uint8_t> src(100 * 100, 7), dst(12, 0x5A), buf(30 * 110);
  EXPECT_EQ(ovkiDemosaicAHD_8u_C1C3R(nullptr, {0, 0, 2, 2}, {3, 3}, 100, dst.data(), 6, 0, buf.data(), 110),
            StatusNullPointer);
  EXPECT_EQ(ovkiDemosaicAHD_8u_C1C3R(src.data(), {0, 0, 2, 2}, {100, 100}, 100, nullptr, 6, 0, buf.data(), 110),
            StatusNullPointer);
  EXPECT_EQ(ovkiDemosaicAHD_8u_C1C3R(src.data(), {0, 0, 2, 2}, {100, 100}, 100, dst.data(), 6, 0, nullptr, 110),
            StatusNullPointer);
  // Width 4 and grid 9 are both bad; expecting StatusBadSize pins that the size is reported first.
  EXPECT_EQ(ovkiDemosaicAHD_8u_C1C3R(src.data(), {0, 0, 2, 2}, {4, 100}, 100, dst.data(), 6, 9, buf.data(), 110),
            StatusBadSize);
  EXPECT_EQ(ovkiDemosaicAHD_8u_C1C3R(src.data(), {0, 0, 2, 2}, {100, 100}, 100, dst.data(), 6, 4, buf.data(), 110),
            StatusBadArgument);
  EXPECT_EQ(ovkiDemosaicAHD_8u_C1C3R(src.data(), {0, 0, 2, 2}, {100, 100}, 100, dst.data(), 6, -1, buf.data(), 110),
            StatusBadArgument);
  EXPECT_EQ(ovkiDemosaicAHD_8u_C1C3R(src.data(), {0, 0, 0, 2}, {100, 100}, 100, dst.data(), 6, 0, buf.data(), 110),
            StatusOk);
  // The region starts just past the last column, so clipping leaves nothing and the call succeeds
  // without output.
  EXPECT_EQ(ovkiDemosaicAHD_8u_C1C3R(src.data(), {100, 0, 2, 2}, {100, 100}, 100, dst.data(), 6, 0, buf.data(), 110),
            StatusOk);
  for (uint8_t x : dst) EXPECT_EQ(x, 0x5A);
}

// OpenCV's edge-aware demosaicing follows another definition; the
// agreement on a smooth scene is measured.
TEST(Ahd8u, AgreementWithOpenCV) {
  ahdmodel::agreementWithOpenCV<uint8_t>({120, 125, 120}, {80, 70, 60}, 2.0);  // 0.5 measured, OpenCV 0.2
}

}  // namespace
