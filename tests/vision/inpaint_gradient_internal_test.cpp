// Masked gradients of the inpainting: the worked rows of the full, known-side
// and point forms, one-pixel-wide regions, the scaled float form and its
// 16-bit wrap, unselected pixels kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "vision/inpaint/gradient.h"

namespace {

using namespace ovk::vision::inpaint;

// Gradient pairs of a w x h one-channel region, prefilled with a marker.
struct Grad {
  int w, h;
  std::vector<std::int16_t> g;
  Grad(int w_, int h_) : w(w_), h(h_), g(size_t(w_) * h_ * 2, 999) {}
  std::uint8_t* p() { return reinterpret_cast<std::uint8_t*>(g.data()); }
  int step() const { return 4 * w; }
  int hor(int x, int y) const { return g[(size_t(y) * w + x) * 2]; }
  int ver(int x, int y) const { return g[(size_t(y) * w + x) * 2 + 1]; }
};

TEST(InpaintGradient, FullForms) {
  const std::uint8_t row[3] = {10, 20, 40}, all[3] = {1, 1, 1};
  Grad s(3, 1), a(3, 1);
  gradientFull<1, false>(row, 3, s.p(), s.step(), all, 3, 3, 1);
  gradientFull<1, true>(row, 3, a.p(), a.step(), all, 3, 3, 1);
  EXPECT_EQ(s.hor(0, 0), 10);
  EXPECT_EQ(s.hor(1, 0), 60);
  EXPECT_EQ(s.hor(2, 0), 20);
  EXPECT_EQ(a.hor(0, 0), 20);
  EXPECT_EQ(a.hor(1, 0), 30);
  EXPECT_EQ(a.hor(2, 0), 40);
  EXPECT_EQ(s.ver(1, 0), 0);  // one row high
  // The same column: vertical components; an unselected pixel keeps its pair.
  const std::uint8_t sel[3] = {1, 0, 1};
  Grad c(1, 3);
  gradientFull<1, false>(row, 1, c.p(), c.step(), sel, 1, 1, 3);
  EXPECT_EQ(c.ver(0, 0), 10);
  EXPECT_EQ(c.ver(0, 1), 999);
  EXPECT_EQ(c.ver(0, 2), 20);
  EXPECT_EQ(c.hor(0, 0), 0);  // one pixel wide
  // Three channels: each channel its own pair.
  const std::uint8_t rgb[9] = {10, 0, 5, 20, 0, 5, 40, 9, 5};
  std::vector<std::int16_t> g3(18, 999);
  gradientFull<3, false>(rgb, 9, reinterpret_cast<std::uint8_t*>(g3.data()), 36, all, 3, 3, 1);
  EXPECT_EQ(g3[2 * 3 + 0], 60);
  EXPECT_EQ(g3[2 * 3 + 2], 18);
  EXPECT_EQ(g3[2 * 3 + 4], 0);
}

TEST(InpaintGradient, KnownSideAndPoint) {
  // Row 10, 20, 40, 80 with pixel 2 unfilled.
  std::uint8_t row[4] = {10, 20, 40, 80};
  std::uint8_t un[4] = {0, 0, 255, 0};
  const std::uint8_t all[4] = {1, 1, 1, 1};
  Grad k(4, 1);
  gradientKnown<1, false>(row, 4, k.p(), k.step(), all, 4, un, 4, 4, 1);
  EXPECT_EQ(k.hor(0, 0), 10);   // forward difference
  EXPECT_EQ(k.hor(1, 0), 10);   // only the left usable: backward
  EXPECT_EQ(k.hor(3, 0), 0);    // last column, left unusable
  EXPECT_EQ(k.ver(1, 0), 999);  // one row: both sides stand in, kept
  Grad ka(4, 1);
  gradientKnown<1, true>(row, 4, ka.p(), ka.step(), all, 4, un, 4, 4, 1);
  EXPECT_EQ(ka.hor(1, 0), 20);
  // Both neighbours unfilled: 0 in the known-side form, kept by the point
  // form.
  std::uint8_t un2[4] = {0, 255, 0, 255};
  Grad k2(4, 1);
  gradientKnown<1, false>(row, 4, k2.p(), k2.step(), all, 4, un2, 4, 4, 1);
  EXPECT_EQ(k2.hor(2, 0), 0);
  // Fill pixel 2 (value 30): its own two-sided difference, its neighbours'
  // differences over it.
  row[2] = 30;
  Grad p(4, 1);
  gradientPoint<1, false>(row, 4, p.p(), p.step(), un, 4, 4, 1, 0, 2);
  EXPECT_EQ(un[2], 0);
  EXPECT_EQ(p.hor(2, 0), 2 * (80 - 20));
  EXPECT_EQ(p.hor(1, 0), 2 * (30 - 10));
  EXPECT_EQ(p.hor(3, 0), 80 - 30);
  EXPECT_EQ(p.ver(2, 0), 999);
  std::uint8_t un3[4] = {0, 255, 0, 255};
  Grad q(4, 1);
  gradientPoint<1, true>(row, 4, q.p(), q.step(), un3, 4, 4, 1, 0, 2);
  EXPECT_EQ(q.hor(2, 0), 999);  // neither neighbour usable
}

TEST(InpaintGradient, ScaledFloat) {
  const float d[3] = {1.0f, 2.0f, 3.0f}, far[3] = {0.0f, 10.0f, 20.0f};
  const std::uint8_t all[3] = {1, 1, 1};
  Grad g(3, 1);
  gradientDist(reinterpret_cast<const std::uint8_t*>(d), 12, g.p(), g.step(), all, 3, 3, 1, -12);
  EXPECT_EQ(g.hor(0, 0), 4096);
  EXPECT_EQ(g.hor(1, 0), 4096);
  EXPECT_EQ(g.hor(2, 0), 4096);
  EXPECT_EQ(g.ver(1, 0), 0);
  // Differences of 16 (8 at an edge) leave 16 bits and wrap.
  gradientDist(reinterpret_cast<const std::uint8_t*>(far), 12, g.p(), g.step(), all, 3, 3, 1, -12);
  EXPECT_EQ(g.hor(0, 0), std::int16_t(std::uint16_t(40960)));
  EXPECT_EQ(g.hor(1, 0), std::int16_t(std::uint16_t(40960)));
  // A positive scale factor scales by 0.
  gradientDist(reinterpret_cast<const std::uint8_t*>(d), 12, g.p(), g.step(), all, 3, 3, 1, 2);
  EXPECT_EQ(g.hor(1, 0), 0);
}

}  // namespace
