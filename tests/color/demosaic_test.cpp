// Bilinear demosaicing against a plain model of its per-site rules (the
// directional green inside, reflected neighbours in the border band), every
// grid, regions at every offset parity and clipped at the edges, both depths;
// the worked border values; flat images; the argument checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

// Colour at (c, r) for each grid.
char colourAt(int grid, int c, int r) {
  // The 2 x 2 cell repeats over the image, so the low bits of row and column pick the colour: grid
  // 0 at (1,1) reads row "GR", letter 'R'.
  static const char p[4][2][3] = {{"BG", "GR"}, {"RG", "GB"}, {"GB", "RG"}, {"GR", "BG"}};
  return p[grid][r & 1][c & 1];
}

// Returns {R, G, B} for one pixel of a tightly packed image, w samples to a row.
template <class T>
std::vector<int> model(const std::vector<T>& img, int w, int h, int grid, int c, int r) {
  // Reflects about the edge sample without repeating it: column -1 reads 1 and column w reads w -
  // 2. That shift is even, so a reflected neighbour keeps the colour of the site it replaces. One
  // reflection reaches far enough only if both sides are at least 2.
  auto P = [&](int cc, int rr) {
    cc = cc < 0 ? -cc : cc >= w ? 2 * (w - 1) - cc : cc;
    rr = rr < 0 ? -rr : rr >= h ? 2 * (h - 1) - rr : rr;
    return static_cast<int>(img[static_cast<std::size_t>(rr) * w + cc]);
  };
  const char s = colourAt(grid, c, r);
  // The gradients below read two samples away, so this bound keeps them clear of reflection; a 5 x
  // 5 image has just (2,2) inside.
  const bool inside = c >= 2 && c <= w - 3 && r >= 2 && r <= h - 3;
  const int v = P(c, r);
  const int hor = (P(c - 1, r) + P(c + 1, r) + 1) >> 1, ver = (P(c, r - 1) + P(c, r + 1) + 1) >> 1;
  const int cross = (P(c - 1, r) + P(c + 1, r) + P(c, r - 1) + P(c, r + 1) + 2) >> 2;
  const int diag = (P(c - 1, r - 1) + P(c + 1, r - 1) + P(c - 1, r + 1) + P(c + 1, r + 1) + 2) >> 2;
  if (s == 'G') {
    // At a green site, red lies either to the left and right or above and below, and blue takes
    // the other direction.
    const bool redRow = colourAt(grid, c + 1, r) == 'R';
    return redRow ? std::vector<int>{hor, v, ver} : std::vector<int>{ver, v, hor};
  }
  int g = cross;
  if (inside) {
    // The green average runs along the direction that changes less: a larger vertical difference
    // selects hor. Equal differences fall back to the average of four.
    const int dv = std::abs(P(c, r - 2) - P(c, r + 2)), dh = std::abs(P(c - 2, r) - P(c + 2, r));
    g = dv > dh ? hor : dh > dv ? ver : cross;
  }
  return s == 'R' ? std::vector<int>{v, g, diag} : std::vector<int>{diag, g, v};
}

template <class T>
void check(int w, int h, ImageRect roi, int grid, std::uint32_t seed, bool flat = false) {
  std::mt19937 g(seed);
  std::vector<T> img(static_cast<std::size_t>(w) * h);
  for (auto& v : img) v = flat ? T(77) : static_cast<T>(g() % (sizeof(T) == 1 ? 256 : 65536));
  const int dstW = roi.width + 3;  // pixels per destination row, with a margin
  // Three spare pixels per row and one spare row hold 0x5A, so a write outside the region shows up
  // as a mismatch.
  std::vector<T> dst(static_cast<std::size_t>(3 * dstW) * (roi.height + 1), T(0x5A));
  const auto fn = [] {
    if constexpr (sizeof(T) == 1) return ovkiCFAToRGB_8u_C1C3R;
    else return ovkiCFAToRGB_16u_C1C3R;
  }();
  ASSERT_EQ(fn(img.data(), roi, {w, h}, static_cast<int>(w * sizeof(T)), dst.data(), static_cast<int>(3 * dstW * sizeof(T)), grid),
            StatusOk);
  for (int j = 0; j < roi.height + 1; ++j)
    for (int i = 0; i < dstW; ++i) {
      const int c = roi.x + i, r = roi.y + j;
      // Clipping keeps the region's origin: {3, 3, 20, 20} on a 10 x 9 image writes columns 3 to 9
      // and rows 3 to 8, and the rest must keep its fill.
      const bool written = i < roi.width && j < roi.height && c < w && r < h;
      for (int ch = 0; ch < 3; ++ch) {
        const int got = dst[static_cast<std::size_t>(j) * 3 * dstW + 3 * i + ch];
        const int want = written ? model(img, w, h, grid, c, r)[ch] : 0x5A;
        ASSERT_EQ(got, want) << w << "x" << h << " grid " << grid << " pixel " << c << "," << r << " ch " << ch;
      }
    }
}

TEST(Demosaic, BilinearAgainstModel) {
  for (int grid = 0; grid < 4; ++grid) {
    // 2 x 2, 3 x 3 and 4 x 7 consist of border band alone, 5 x 5 has a single inside pixel, and 37
    // x 21 has plenty of both.
    for (const auto& wh : {std::pair{2, 2}, std::pair{3, 3}, std::pair{5, 5}, std::pair{4, 7}, std::pair{37, 21}}) {
      check<std::uint8_t>(wh.first, wh.second, {0, 0, wh.first, wh.second}, grid, 3u + grid);
      check<std::uint16_t>(wh.first, wh.second, {0, 0, wh.first, wh.second}, grid, 5u + grid);
    }
    // Regions at every offset parity, one reaching past the edges.
    for (int ox : {0, 1, 2, 3})
      for (int oy : {0, 1, 2, 3}) check<std::uint8_t>(40, 30, {ox, oy, 20, 13}, grid, 7u + ox * 4 + oy);
    check<std::uint8_t>(10, 9, {3, 3, 20, 20}, grid, 11);
    check<std::uint16_t>(10, 9, {3, 3, 20, 20}, grid, 12);
    check<std::uint8_t>(33, 17, {0, 0, 33, 17}, grid, 13, true);
  }
}

TEST(Demosaic, BilinearWorkedBorderAndChecks) {
  // 2 x 2 BGGR: pixel (0,0) R = P(1,1), G = (P(1,0) + P(0,1) + 1) >> 1, B = P(0,0).
  const std::uint8_t img[4] = {10, 20, 31, 40};
  std::uint8_t out[12] = {};
  ASSERT_EQ(ovkiCFAToRGB_8u_C1C3R(img, {0, 0, 2, 2}, {2, 2}, 2, out, 6, BayerBGGR), StatusOk);
  EXPECT_EQ(out[0], 40);
  EXPECT_EQ(out[1], 26);
  EXPECT_EQ(out[2], 10);
  // Pixel (1,1) is the red site. Reflection doubles its green neighbours, (31 + 31 + 20 + 20 + 2)
  // >> 2 = 26, and makes all four diagonals P(0,0) = 10.
  EXPECT_EQ(out[9], 40);
  EXPECT_EQ(out[10], 26);
  EXPECT_EQ(out[11], 10);
  // All 65535: every channel 65535.
  std::vector<std::uint16_t> full(25, 65535), o16(75, 0);
  ASSERT_EQ(ovkiCFAToRGB_16u_C1C3R(full.data(), {0, 0, 5, 5}, {5, 5}, 10, o16.data(), 30, BayerGRBG), StatusOk);
  for (auto v : o16) ASSERT_EQ(v, 65535);
  std::uint8_t keep[12];
  std::fill(keep, keep + 12, 9);
  // The width of 1 is invalid as well, so this pins the null check ahead of the size check.
  EXPECT_EQ(ovkiCFAToRGB_8u_C1C3R(nullptr, {0, 0, 2, 2}, {1, 10}, 2, keep, 6, 0), StatusNullPointer);
  EXPECT_EQ(ovkiCFAToRGB_8u_C1C3R(img, {0, 0, 2, 2}, {1, 10}, 2, keep, 6, 0), StatusBadSize);
  EXPECT_EQ(ovkiCFAToRGB_8u_C1C3R(img, {0, 0, 2, 2}, {2, 2}, 2, keep, 6, 4), StatusBadArgument);
  EXPECT_EQ(ovkiCFAToRGB_16u_C1C3R(full.data(), {0, 0, 2, 2}, {2, 2}, 4, o16.data(), 12, -1), StatusBadArgument);
  for (auto v : keep) EXPECT_EQ(v, 9);
  // A region beyond the right edge writes nothing.
  EXPECT_EQ(ovkiCFAToRGB_8u_C1C3R(img, {5, 0, 2, 2}, {2, 2}, 2, keep, 6, 0), StatusOk);
  for (auto v : keep) EXPECT_EQ(v, 9);
}

}  // namespace
