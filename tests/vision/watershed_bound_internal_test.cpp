// Boundary marking in the float watershed's flooding order (level, then
// distance; levels equal only when their bits are): against the plain model
// with the same order on random labels, levels with ties, signed zeros and
// NaNs, for both connectivities and narrow images; the eikonal table of the
// fast-marching sweeps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "vision/segment/watershed.h"
#include "vision/segment/watershed_steps.h"
#include "watershed_model.h"

namespace {

using ovktest::Guarded;

TEST(WatershedBound, FloatOrderMatchesModel) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float levels[] = {0.0f, -0.0f, 1.5f, 2.0f, nan, 3.4028235e38f};
  const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {5, 6}, {23, 17}};
  uint32_t s = 3;
  for (const auto& sz : sizes)
    for (int conn : {0, 1, 4})
      for (int rep = 0; rep < 4; ++rep) {
        const int w = sz[0], h = sz[1], mPad = 3, lPad = 2;
        std::mt19937 g(s++);
        std::vector<int> lab(size_t(w) * h);
        std::vector<float> lev(size_t(w) * h);
        std::vector<int32_t> dist(size_t(w) * h);
        for (size_t i = 0; i < lab.size(); ++i) {
          lab[i] = (g() % 7 == 0) ? 65535 : 1 + int(g() % 3);
          lev[i] = levels[g() % 6];
          dist[i] = int32_t(g() % 4) - 1;
        }
        Guarded<uint16_t> m(size_t(w + mPad) * (h - 1) + w);
        Guarded<float> lv(size_t(w + lPad) * (h - 1) + w);
        Guarded<int32_t> ds(size_t(w) * h);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            m[size_t(y) * (w + mPad) + x] = uint16_t(lab[size_t(y) * w + x]);
            lv[size_t(y) * (w + lPad) + x] = lev[size_t(y) * w + x];
            ds[size_t(y) * w + x] = dist[size_t(y) * w + x];
          }
        lv.snapshot();
        ds.snapshot();
        ovk::vision::segment::owncvBoundSegments16u(m.data(), w + mPad, lv.data(), 4 * (w + lPad), ds.data(), 4 * w,
                                                    {w, h}, conn);
        EXPECT_TRUE(lv.unchanged());
        EXPECT_TRUE(ds.unchanged());
        const auto bits = [&](int x, int y) {
          uint32_t b;
          std::memcpy(&b, &lev[size_t(y) * w + x], 4);
          return b;
        };
        wsmodel::keyGuided(w, h, lab, 65535, conn != 0, [&](int xa, int ya, int xb, int yb) {
          const float a = lev[size_t(ya) * w + xa], b = lev[size_t(yb) * w + xb];
          if (a > b) return true;
          return bits(xa, ya) == bits(xb, yb) && dist[size_t(ya) * w + xa] > dist[size_t(yb) * w + xb];
        });
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            ASSERT_EQ(m[size_t(y) * (w + mPad) + x], lab[size_t(y) * w + x])
                << w << "x" << h << " conn " << conn << " at " << x << "," << y;
      }
}

// Equal levels and distances: the right pixel of a pair and the lower pixel
// of a vertical pair are marked.
TEST(WatershedBound, FloatTiesMarkTheLaterPixel) {
  std::vector<uint16_t> m = {1, 2, 1, 1};
  const std::vector<float> lev(4, 1.0f);
  const std::vector<int32_t> dist(4, 0);
  ovk::vision::segment::owncvBoundSegments16u(m.data(), 2, lev.data(), 8, dist.data(), 8, {2, 2}, 1);
  EXPECT_EQ(m, (std::vector<uint16_t>{1, 65535, 1, 1}));
  m = {1, 1, 2, 2};
  ovk::vision::segment::owncvBoundSegments16u(m.data(), 2, lev.data(), 8, dist.data(), 8, {2, 2}, 1);
  EXPECT_EQ(m, (std::vector<uint16_t>{1, 1, 65535, 65535}));
}

// The eikonal reduction table against its formula, and the values the
// fast-marching norm relies on (two equal keys k on one level give k + 45).
TEST(WatershedSteps, EikonalTable) {
  for (int d = 0; d <= 64; ++d) EXPECT_EQ(ovk::vision::segment::kFmmSub[d], wsmodel::fmmSub(d)) << d;
  EXPECT_EQ(ovk::vision::segment::kFmmSub[0], 19);
  EXPECT_EQ(ovk::vision::segment::kFmmSub[32], 6);
  EXPECT_EQ(ovk::vision::segment::kFmmSub[48], 2);
}

}  // namespace
