// Content-adaptive deinterlacing: odd rows exact against the seven-row rule
// with missing rows replaced by the nearest row of the same parity, even rows
// copied, the threshold extremes, negative steps, and errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/random.h"
#include "ovki.h"

namespace {

// The output of odd row r, column x, from the general rule.
uint8_t model(const std::vector<uint8_t>& img, int w, int h, int r, int x, unsigned t) {
  // Rows outside the frame move by two until they fit, so a missing row is replaced from its own
  // field: with h = 8, row 8 becomes 6, row 9 becomes 7 and row -1 becomes 1. Both loops need h of
  // at least 2 to end on a row of the frame.
  auto p = [&](int k) {
    while (k < 0) k += 2;
    while (k >= h) k -= 2;
    return int(img[std::size_t(k) * w + x]);
  };
  const int a = p(r - 3), b = p(r - 2), c = p(r - 1), d = p(r), e = p(r + 1), f = p(r + 2), g = p(r + 3);
  // For odd r, a, c, e and g come from even rows, b, d and f from odd ones. The weights sum to 2 +
  // 14 + 8 - 8 = 16, so a flat area keeps its value, and the added 8 rounds. The result runs from
  // -127 to 383, hence the clamp in both returns.
  const int v = (a + g + 7 * (c + e) + 8 * d - 4 * (b + f) + 8) >> 4;
  // At most 8 * 255 = 2040, reached with d = 255 and b = f = 0 or the reverse. A threshold of 0
  // therefore never takes the branch below, and 2041 always does.
  const unsigned detail = unsigned(std::abs(8 * d - 4 * (b + f)));
  const int lo = c < e ? c : e, hi = c < e ? e : c;
  // Little detail: hold the result between the rows directly above and below. Otherwise only the
  // byte range limits it.
  if (detail < t) return uint8_t(v < lo ? lo : v > hi ? hi : v);
  return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A smooth ramp with noise: the detail measure spans both sides of the
// thresholds, and the noise drives the filter below 0 and above 255.
std::vector<uint8_t> frame(int w, int h, int noise, uint64_t seed) {
  auto n = ovktest::uniform<int>(std::size_t(w) * h, -noise, noise, seed);
  std::vector<uint8_t> img(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = (x * 7 + y * 3) % 256 + n[std::size_t(y) * w + x];
      img[std::size_t(y) * w + x] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    }
  return img;
}

TEST(Deinterlace, MatchesRuleForEveryKernelAndWidth) {
  for (int h : {8, 10, 16}) {
    for (int w : {1, 31, 32, 33, 70}) {
      for (int noise : {8, 255}) {
        // 1 selects only a detail of exactly 0, 2040 all but the largest detail, and the last two
        // everything.
        for (unsigned t : {0u, 1u, 40u, 300u, 2040u, 2041u, 65535u}) {
          SCOPED_TRACE(::testing::Message() << w << "x" << h << " noise " << noise << " T " << t);
          const auto img = frame(w, h, noise, w * 131 + h + noise);
          // The steps differ from the width and from each other, so a swapped or ignored step
          // moves rows and fails the comparison.
          const int ss = w + 3, ds = w + 1;
          // Both images start one byte into their buffers; the byte before the output must still
          // be 0xEE after the call.
          std::vector<uint8_t> src(std::size_t(h) * ss + 1), dst(std::size_t(h) * ds + 1, 0xEE);
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) src[1 + std::size_t(y) * ss + x] = img[std::size_t(y) * w + x];
          ASSERT_EQ(ovkiDeinterlaceFilterCAVT_8u_C1R(src.data() + 1, ss, dst.data() + 1, ds, uint16_t(t), {w, h}),
                    StatusOk);
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
              const uint8_t got = dst[1 + std::size_t(y) * ds + x];
              const uint8_t want = y % 2 ? model(img, w, h, y, x, t) : img[std::size_t(y) * w + x];
              ASSERT_EQ(got, want) << x << "," << y;
            }
          EXPECT_EQ(dst[0], 0xEE);
          // Row h - 1 is odd and its lower neighbour h is replaced by h - 2, the row above it.
          // Both clamp limits are then the same pixel, so the row becomes a copy of row h - 2.
          if (t > 2040) {
            for (int x = 0; x < w; ++x)
              EXPECT_EQ(dst[1 + std::size_t(h - 1) * ds + x], img[std::size_t(h - 2) * w + x]);
          }
        }
      }
    }
  }
}

TEST(Deinterlace, ConstantFrameAndNegativeSteps) {
  const int w = 45, h = 12;
  std::vector<uint8_t> src(std::size_t(w) * h, 93), dst(std::size_t(w) * h, 0);
  // On a flat frame the detail is 0 and the filter gives (16 * 93 + 8) >> 4 = 93, so either branch
  // must return 93.
  for (unsigned t : {0u, 500u, 65535u}) {
    ASSERT_EQ(ovkiDeinterlaceFilterCAVT_8u_C1R(src.data(), w, dst.data(), w, uint16_t(t), {w, h}), StatusOk);
    for (uint8_t v : dst) ASSERT_EQ(v, 93);
  }
  // Bottom-up images: row r of each at its last row minus r.
  const auto img = frame(w, h, 60, 5);
  std::vector<uint8_t> flipped(img.size()), out(img.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) flipped[std::size_t(h - 1 - y) * w + x] = img[std::size_t(y) * w + x];
  // The pointers address the last stored row, which is image row 0, and each negative step moves
  // one row back in memory.
  ASSERT_EQ(ovkiDeinterlaceFilterCAVT_8u_C1R(flipped.data() + std::size_t(h - 1) * w, -w,
                                             out.data() + std::size_t(h - 1) * w, -w, 120, {w, h}),
            StatusOk);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t want = y % 2 ? model(img, w, h, y, x, 120) : img[std::size_t(y) * w + x];
      ASSERT_EQ(out[std::size_t(h - 1 - y) * w + x], want) << x << "," << y;
    }
}

TEST(Deinterlace, ErrorsWriteNothing) {
  std::vector<uint8_t> src(64 * 16, 10), dst(64 * 16, 0x77);
  // A null pointer is reported before a bad size, as the rows with height 9 or width 0 show.
  // Heights 9 (odd), 6 (even but below 8) and -8 are refused, and so is width 0.
  struct Bad {
    const uint8_t* s;
    uint8_t* d;
    ImageSize roi;
    StatusCode want;
  } bad[] = {
      {nullptr, dst.data(), {8, 8}, StatusNullPointer},  {src.data(), nullptr, {8, 9}, StatusNullPointer},
      {nullptr, dst.data(), {0, 9}, StatusNullPointer},  {src.data(), dst.data(), {8, 9}, StatusBadSize},
      {src.data(), dst.data(), {8, 6}, StatusBadSize},   {src.data(), dst.data(), {0, 8}, StatusBadSize},
      {src.data(), dst.data(), {8, -8}, StatusBadSize},
  };
  for (const Bad& b : bad) {
    EXPECT_EQ(ovkiDeinterlaceFilterCAVT_8u_C1R(b.s, 64, b.d, 64, 100, b.roi), b.want);
    for (uint8_t v : dst) ASSERT_EQ(v, 0x77);
  }
}

}  // namespace
