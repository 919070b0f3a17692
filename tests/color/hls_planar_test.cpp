// 8-bit BGR and HLS in planar, mixed and alpha layouts: worked values, the
// inverse against a plain single-precision model over the whole HLS cube,
// the forward against OpenCV's full-range HLS (L and S within one, the hue
// within two after rescaling), alpha copies, every layout agreeing with the
// planar one, argument order and errors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcc.h"

namespace {

using P3Fn = StatusCode (*)(const uint8_t* const[3], int, uint8_t* const[3], int, ImageSize);

// One row of w pixels through the P3 form; returns the three planes.
std::array<std::vector<uint8_t>, 3> planar(P3Fn f, const std::array<std::vector<uint8_t>, 3>& src) {
  // The first plane's length sets the width for all six planes, so the caller must pass three
  // planes of equal length. One byte per element makes the step equal to w.
  const int w = int(src[0].size());
  std::array<std::vector<uint8_t>, 3> dst{std::vector<uint8_t>(w), std::vector<uint8_t>(w), std::vector<uint8_t>(w)};
  const uint8_t* s[3] = {src[0].data(), src[1].data(), src[2].data()};
  uint8_t* d[3] = {dst[0].data(), dst[1].data(), dst[2].data()};
  // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
  // After a failed call the zero-filled planes still go back to the caller.
  EXPECT_EQ(f(s, w, d, w, {w, 1}), StatusOk);
  return dst;
}

// Fills a whole row with one color and reads back pixel col, so a caller can vary width and column
// to reach block and tail code with the same input. Results widen to int so that they compare with
// int literals and print as numbers.
std::array<int, 3> one(P3Fn f, int a, int b, int c, int w = 1, int col = 0) {
  std::array<std::vector<uint8_t>, 3> s{std::vector<uint8_t>(w, uint8_t(a)), std::vector<uint8_t>(w, uint8_t(b)),
                                         std::vector<uint8_t>(w, uint8_t(c))};
  const auto d = planar(f, s);
  return {d[0][col], d[1][col], d[2][col]};
}

TEST(HlsPlanar, WorkedValues) {
  struct Case {
    std::array<int, 3> in, out;
  };
  // Inputs are B, G, R and results H, L, S, all truncated. For {30, 100, 200}: L = (200 + 30) / 2
  // = 115, S = 170 / 230 * 255 = 188.5, giving 188, and H = 60 * 70 / 170 = 24.7 degrees, times
  // 255 / 360 = 17.5, giving 17. Grays have no hue or saturation, so both are 0.
  const Case fwd[] = {{{30, 100, 200}, {17, 115, 188}}, {{200, 100, 30}, {152, 115, 188}}, {{10, 20, 30}, {21, 20, 127}},
                      {{1, 2, 3}, {21, 2, 127}},       {{120, 60, 200}, {236, 130, 142}}, {{0, 0, 0}, {0, 0, 0}},
                      {{255, 255, 255}, {0, 255, 0}},  {{77, 77, 77}, {0, 77, 0}}};
  for (const auto& c : fwd)
    for (int w : {1, 4, 6})  // raw estimates in blocks, refined in the tail
      for (int col = 0; col < w; ++col) EXPECT_EQ(one(ovkiBGRToHLS_8u_P3R, c.in[0], c.in[1], c.in[2], w, col), c.out);
  // Inputs are H, L, S and results B, G, R. Lightness 127 and 128 fall on either side of one half,
  // where the formula for the upper level changes. With S = 0 the hue is ignored and L fills all
  // three channels, as in {99, 140, 0}.
  const Case inv[] = {{{0, 128, 255}, {1, 1, 254}},   {{85, 128, 255}, {1, 254, 1}},  {{170, 128, 255}, {254, 1, 1}},
                      {{43, 128, 255}, {1, 254, 252}}, {{200, 100, 50}, {119, 80, 108}}, {{128, 64, 128}, {96, 95, 31}},
                      {{0, 127, 255}, {0, 0, 254}},   {{0, 255, 255}, {255, 255, 255}}, {{0, 0, 255}, {0, 0, 0}},
                      {{99, 140, 0}, {140, 140, 140}}};
  for (const auto& c : inv) EXPECT_EQ(one(ovkiHLSToBGR_8u_P3R, c.in[0], c.in[1], c.in[2]), c.out);
  // Hue 255 is a full turn of 360 degrees, so it must give the same color as hue 0 at each sampled
  // lightness and saturation.
  for (int l = 0; l < 256; l += 5)
    for (int s = 0; s < 256; s += 3) EXPECT_EQ(one(ovkiHLSToBGR_8u_P3R, 255, l, s), one(ovkiHLSToBGR_8u_P3R, 0, l, s));
  // Pure colors: hue and lightness fixed, saturation 254 or 255 by the estimate.
  const std::array<int, 4> pure[] = {{0, 0, 255, 0}, {0, 255, 0, 85}, {255, 0, 0, 170}};
  for (const auto& p : pure) {
    const auto d = one(ovkiBGRToHLS_8u_P3R, p[0], p[1], p[2]);
    EXPECT_EQ(d[0], p[3]);
    // (255 + 0) / 2 = 127.5 truncates to 127.
    EXPECT_EQ(d[1], 127);
    EXPECT_GE(d[2], 254);
  }
}

// The inverse of every HLS triple against a plain model of the arithmetic.
TEST(HlsPlanar, InverseMatchesThePlainModelOnTheCube) {
  // Returns B, G, R. For {200, 100, 50}: h is 282.4 degrees, the upper level m2 is 0.469 and the
  // lower level m1 is 0.315. Blue is read at 162.4, on the plateau, giving 119; green at 282.4, on
  // the floor, giving 80; red at 402.4 - 360 = 42.4, on the rising ramp, giving 108.
  auto model = [](int H, int L, int S) {
    if (S == 0) return std::array<int, 3>{L, L, L};
    // Hue becomes degrees (360 / 255 = 1.41176) while lightness and saturation become fractions of
    // one. Everything stays in float because the results are compared exactly, and double
    // arithmetic could land on the other side of a truncation.
    const float c = 0.00392156886f, h = float(H) * 1.41176474f, l = float(L) * c, s = float(S) * c;
    const float p = l * s, m2 = l <= 0.5f ? l + p : (l + s) - p, m1 = 2.0f * l - m2, dm = m2 - m1;
    // One channel as a function of its angle: rising from m1 to m2 up to 60 degrees, level at m2
    // up to 180, falling back until 240, then level at m1.
    auto v = [&](float x) {
      const float k = 0.0166666675f;
      // The fused multiply-add rounds once. A separate product and sum could differ in the last
      // bit and change the truncated byte.
      const float r = x < 60 ? std::fma(dm, x * k, m1) : x < 180 ? m2 : x < 240 ? std::fma(dm, (240 - x) * k, m1) : m1;
      const int t = int(r * 255.0f);
      return t < 0 ? 0 : (t > 255 ? 255 : t);
    };
    float xr = h + 120.0f, xb = h - 120.0f;
    // An angle of exactly 360 is left alone, which does no harm: the last branch gives m1 there,
    // and the ramp at 0 gives m1 too.
    if (xr > 360.0f) xr = xr - 360.0f;
    if (xb < 0.0f) xb = xb + 360.0f;
    return std::array<int, 3>{v(xb), v(h), v(xr)};
  };
  const int w = 256;
  for (int H = 0; H < 256; ++H)
    for (int L = 0; L < 256; ++L) {
      std::array<std::vector<uint8_t>, 3> s{std::vector<uint8_t>(w, uint8_t(H)), std::vector<uint8_t>(w, uint8_t(L)),
                                             std::vector<uint8_t>(w)};
      // Saturation runs along the row, so one call covers all 256 values for a fixed hue and
      // lightness, and different saturations sit side by side in the same block.
      for (int S = 0; S < w; ++S) s[2][S] = uint8_t(S);
      const auto d = planar(ovkiHLSToBGR_8u_P3R, s);
      for (int S = 0; S < w; ++S) {
        const auto e = model(H, L, S);
        ASSERT_EQ(d[0][S], e[0]) << H << " " << L << " " << S;
        ASSERT_EQ(d[1][S], e[1]);
        ASSERT_EQ(d[2][S], e[2]);
      }
    }
}

TEST(HlsPlanar, ForwardNearOpenCv) {
  const int w = 4096, h = 64;  // 2^18 triples sampled over the cube
  cv::Mat bgr(h, w, CV_8UC3), ref;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Multiplying the pixel index by 64 spreads 2^18 samples over the 2^24 colors without
      // overflowing int. Green and red take all byte values, while blue cycles through 21, 85, 149
      // and 213.
      const int v = (y * w + x) * 64 + 21;
      bgr.at<cv::Vec3b>(y, x) = cv::Vec3b(uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16));
    }
  cv::cvtColor(bgr, ref, cv::COLOR_BGR2HLS_FULL);
  std::vector<uint8_t> p[3];
  for (auto& v : p) v.resize(size_t(w) * h);
  uint8_t* d[3] = {p[0].data(), p[1].data(), p[2].data()};
  ASSERT_EQ(ovkiBGRToHLS_8u_C3P3R(bgr.data, int(bgr.step), d, w, {w, h}), StatusOk);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto r = ref.at<cv::Vec3b>(y, x);
      // Starts at plane 1 because hue wraps and has a different scale, so it gets its own
      // comparison below.
      for (int c = 1; c < 3; ++c) ASSERT_LE(std::abs(int(p[c][size_t(y) * w + x]) - int(r[c])), 1) << c;
      // OpenCV's full-range hue is 256/360 of the angle (rounded), ours 255/360
      // (truncated): within two of OpenCV's rescaled, the turn wrapping.
      double dh = std::fabs(p[0][size_t(y) * w + x] - r[0] * 255.0 / 256.0);
      // Takes the shorter way round the circle. For our 254 against OpenCV's 1, the plain
      // difference is 253.004, but the distance across the wrap is 1.996, which passes.
      dh = std::min(dh, 255.0 - dh);
      ASSERT_LE(dh, 2.0) << int(p[0][size_t(y) * w + x]) << " " << int(r[0]) << " at " << x << "," << y;
    }
}

// Every layout gives the planar bytes; alpha copied or kept as the form says.
TEST(HlsPlanar, LayoutsAndAlpha) {
  const int w = 23, h = 3, n = w * h;
  std::vector<uint8_t> pl[4];
  for (int c = 0; c < 4; ++c) {
    pl[c].resize(n);
    // The multiplier and offset differ per plane so that swapped channels show up. Values wrap
    // modulo 256: element 10 of plane 1 is 10 * 38 + 11 = 391, stored as 135.
    for (int i = 0; i < n; ++i) pl[c][i] = uint8_t(i * (31 + 7 * c) + 11 * c);
  }
  std::vector<uint8_t> c3(3 * n), c4(4 * n);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 4; ++c) {
      if (c < 3) c3[3 * i + c] = pl[c][i];
      c4[4 * i + c] = pl[c][i];
    }
  // Direction 0 is BGR to HLS and 1 is the inverse. Both have the same signatures, so one body
  // serves both.
  for (int dir = 0; dir < 2; ++dir) {
    auto P3 = dir ? ovkiHLSToBGR_8u_P3R : ovkiBGRToHLS_8u_P3R;
    auto P3C3 = dir ? ovkiHLSToBGR_8u_P3C3R : ovkiBGRToHLS_8u_P3C3R;
    auto C3P3 = dir ? ovkiHLSToBGR_8u_C3P3R : ovkiBGRToHLS_8u_C3P3R;
    auto AP4 = dir ? ovkiHLSToBGR_8u_AP4R : ovkiBGRToHLS_8u_AP4R;
    auto AP4C4 = dir ? ovkiHLSToBGR_8u_AP4C4R : ovkiBGRToHLS_8u_AP4C4R;
    auto AC4P4 = dir ? ovkiHLSToBGR_8u_AC4P4R : ovkiBGRToHLS_8u_AC4P4R;
    const uint8_t* s4[4] = {pl[0].data(), pl[1].data(), pl[2].data(), pl[3].data()};
    std::vector<uint8_t> ref[4], o[4], oc3(3 * n), oc4(4 * n, 0xEE);
    for (int c = 0; c < 4; ++c) ref[c].assign(n, 0), o[c].assign(n, 0);
    uint8_t* r4[4] = {ref[0].data(), ref[1].data(), ref[2].data(), ref[3].data()};
    uint8_t* o4[4] = {o[0].data(), o[1].data(), o[2].data(), o[3].data()};
    // The P3 result is the reference for the other layouts. It has no fourth plane, so alpha is
    // compared with the source plane pl[3] instead.
    ASSERT_EQ(P3(s4, w, r4, w, {w, h}), StatusOk);
    auto samePlanes = [&](int nc) {
      for (int c = 0; c < nc; ++c) EXPECT_EQ(o[c], c < 3 ? ref[c] : pl[3]) << dir << " plane " << c;
    };
    ASSERT_EQ(C3P3(c3.data(), 3 * w, o4, w, {w, h}), StatusOk);
    samePlanes(3);
    ASSERT_EQ(AP4(s4, w, o4, w, {w, h}), StatusOk);
    samePlanes(4);
    // AP4 has just left the expected bytes in these planes. Without clearing them, AC4P4 could
    // pass without storing anything.
    for (auto& v : o) std::fill(v.begin(), v.end(), 0);
    ASSERT_EQ(AC4P4(c4.data(), 4 * w, o4, w, {w, h}), StatusOk);
    samePlanes(4);
    ASSERT_EQ(AP4C4(s4, w, oc4.data(), 4 * w, {w, h}), StatusOk);
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < 3; ++c) EXPECT_EQ(oc4[4 * i + c], ref[c][i]);
      EXPECT_EQ(oc4[4 * i + 3], pl[3][i]);
    }
    ASSERT_EQ(P3C3(s4, w, oc3.data(), 3 * w, {w, h}), StatusOk);
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < 3; ++c) {
        // P3C3 forward refines every estimate: hue and saturation within one.
        if (dir == 0)
          EXPECT_LE(std::abs(oc3[3 * i + c] - ref[c][i]), 1);
        else
          EXPECT_EQ(oc3[3 * i + c], ref[c][i]);
      }
    if (dir == 0) {
      // AP4C4 replaced the fourth bytes with alpha, so the pattern is laid down again before
      // testing a form that must keep them. Source alpha is i * 52 + 33, always odd, so a copied
      // alpha can't be mistaken for 0xEE.
      std::fill(oc4.begin(), oc4.end(), 0xEE);
      ASSERT_EQ(ovkiBGRToHLS_8u_AC4R(c4.data(), 4 * w, oc4.data(), 4 * w, {w, h}), StatusOk);
      for (int i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(oc4[4 * i + c], ref[c][i]);
        EXPECT_EQ(oc4[4 * i + 3], 0xEE);
      }
    }
  }
}

// Several calls break two rules at once, and the returned status shows which check comes first.
// The writable destination pointers all lead into c, so one pattern check at the end covers all
// the calls.
TEST(HlsPlanar, ArgumentOrderWritesNothing) {
  uint8_t a[8], b[8], c[8];
  std::memset(c, 0x5A, sizeof c);
  const uint8_t* s[3] = {a, b, a};
  uint8_t* d[3] = {c, c, nullptr};
  uint8_t* dd[3] = {c, c, c};
  EXPECT_EQ(ovkiBGRToHLS_8u_P3R(nullptr, 1, dd, 1, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiBGRToHLS_8u_P3R(s, 0, d, 0, {0, 0}), StatusNullPointer);  // a null plane first
  EXPECT_EQ(ovkiHLSToBGR_8u_P3R(s, 0, dd, 1, {0, 1}), StatusBadStep);     // steps before the size
  EXPECT_EQ(ovkiHLSToBGR_8u_P3C3R(s, 1, c, 3, {1, 0}), StatusBadSize);
  EXPECT_EQ(ovkiBGRToHLS_8u_AC4R(a, 0, c, 0, {0, 1}), StatusBadSize);     // size before the steps
  // With a valid size, the zero source step is now what gets reported.
  EXPECT_EQ(ovkiBGRToHLS_8u_AC4R(a, 0, c, 4, {1, 1}), StatusBadStep);
  EXPECT_EQ(ovkiBGRToHLS_8u_AC4R(a, 4, nullptr, 4, {1, 1}), StatusNullPointer);
  const uint8_t* s4[4] = {a, b, a, nullptr};
  uint8_t* d4[4] = {c, c, c, c};
  // The null plane here is the source alpha, so the fourth pointer is checked as well as the three
  // color planes.
  EXPECT_EQ(ovkiHLSToBGR_8u_AP4R(s4, 1, d4, 1, {1, 1}), StatusNullPointer);
  for (uint8_t v : c) EXPECT_EQ(v, 0x5A);
}

}  // namespace
