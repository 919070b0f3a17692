// Gradient segmentation against a plain model of its growth (a priority
// list re-sorted by difference and arrival), one and three channels, 4 and
// 8 neighbours, with and without boundaries; worked cases (frames, the
// three-channel priority, boundaries, a weak 254 label) and the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// The model keeps every waiting pixel with (difference, arrival number) and
// serves the least; the arrival number makes each difference first in,
// first out.
std::vector<int> model(const std::vector<uint8_t>& src, int C, std::vector<int> lab, int w, int h, int norm, int flag,
                       bool& wrote) {
  const int dx[8] = {-1, 1, 0, 0, -1, 1, -1, 1}, dy[8] = {0, 0, -1, 1, -1, -1, 1, 1};
  auto at = [&](int x, int y) -> int& { return lab[size_t(y) * w + x]; };
  auto diff = [&](int x, int y, int u, int v) {
    int d = 0;
    for (int c = 0; c < C; ++c) d = std::max(d, std::abs(src[(size_t(y) * w + x) * C + c] - src[(size_t(v) * w + u) * C + c]));
    return d;
  };
  const int fl = norm == 0 ? 8 : 4;
  auto isLab = [](int v) { return v != 0 && v != 255; };
  for (int x = 0; x < w; ++x) at(x, 0) = at(x, h - 1) = 255;
  struct Wait {
    int d;
    long n;
    int x, y;
  };
  std::vector<Wait> q;
  long arrival = 0;
  if (h >= 3)
    for (int y = 1; y <= h - 2; ++y) {
      at(0, y) = at(w - 1, y) = 255;
      if (w < 3) continue;
      for (int x = 1; x <= w - 2; ++x) {
        if (at(x, y) != 0) continue;
        int best = 256;
        for (int k = 0; k < fl; ++k)
          if (isLab(at(x + dx[k], y + dy[k]))) best = std::min(best, diff(x, y, x + dx[k], y + dy[k]));
        if (best < 256) q.push_back({best, arrival++, x, y}), at(x, y) = 255;
      }
    }
  wrote = !q.empty();
  // Serving order: the current bucket c only moves down when a pixel is
  // queued below it, so "least difference, then earliest arrival" among
  // the waiting pixels is the service order.
  while (!q.empty()) {
    auto it = std::min_element(q.begin(), q.end(), [](const Wait& a, const Wait& b) {
      return a.d != b.d ? a.d < b.d : a.n < b.n;
    });
    const Wait p = *it;
    q.erase(it);
    int best = 256;
    for (int k = 0; k < fl; ++k) {
      const int v = at(p.x + dx[k], p.y + dy[k]);
      if (!isLab(v)) continue;
      const int d = diff(p.x, p.y, p.x + dx[k], p.y + dy[k]);
      if (d < best || (d == best && v != 254)) at(p.x, p.y) = v, best = d;
    }
    const int bn = (flag & 0x80) ? 8 : (flag & 0x40) ? 4 : 0;
    for (int k = 0; k < bn; ++k) {
      const int v = at(p.x + dx[k], p.y + dy[k]);
      if (v >= 1 && v <= 253 && v != at(p.x, p.y)) {
        at(p.x, p.y) = 254;
        break;
      }
    }
    for (int k = 0; k < fl; ++k) {
      const int u = p.x + dx[k], v = p.y + dy[k];
      if (at(u, v) != 0) continue;
      q.push_back({diff(p.x, p.y, u, v), arrival++, u, v});
      at(u, v) = 255;
    }
  }
  return lab;
}

void check(int C, int w, int h, int norm, int flag, uint32_t seed) {
  std::mt19937 g(seed);
  std::vector<uint8_t> src(size_t(w) * h * C);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < C; ++c) src[(size_t(y) * w + x) * C + c] = uint8_t((x * 7 + y * 3 + c * 40) % 256 / 8 + g() % 5);
  std::vector<int> lab(size_t(w) * h, 0);
  for (int i = 0; i < 4; ++i) lab[g() % lab.size()] = 1 + int(g() % 4);
  if (g() % 2) lab[g() % lab.size()] = 254;
  bool wrote = false;
  const std::vector<int> want = model(src, C, lab, w, h, norm, flag, wrote);
  const int mStep = w + 3;
  std::vector<uint8_t> mk(size_t(mStep) * h, 0x77);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) mk[size_t(y) * mStep + x] = uint8_t(lab[size_t(y) * w + x]);
  int bytes = 0;
  ASSERT_EQ(ovkiSegmentGradientGetBufferSize_8u_C1R({w, h}, &bytes), StatusOk);
  EXPECT_EQ(bytes, 17 * w * h + 115);
  Guarded<uint8_t> buf(bytes);
  const auto f = C == 1 ? ovkiSegmentGradient_8u_C1IR : ovkiSegmentGradient_8u_C3IR;
  ASSERT_EQ(f(src.data(), C * w, mk.data(), mStep, {w, h}, norm, flag, buf.data()), StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(mk[size_t(y) * mStep + x], wrote ? want[size_t(y) * w + x] : lab[size_t(y) * w + x])
          << C << " " << w << "x" << h << " norm " << norm << " flag " << flag << " at " << x << "," << y;
    for (int k = w; k < mStep; ++k) ASSERT_EQ(mk[size_t(y) * mStep + k], 0x77);
  }
}

TEST(SegmentGradient, AgainstModel) {
  uint32_t seed = 3;
  for (int C : {1, 3})
    for (int norm : {0, 1})
      for (int flag : {0, 0x40, 0x80, 0xC0})
        for (auto [w, h] : {std::pair{1, 1}, {2, 5}, {5, 2}, {3, 3}, {9, 7}, {24, 17}}) check(C, w, h, norm, flag, seed++);
}

TEST(SegmentGradient, WorkedCases) {
  std::vector<uint8_t> buf(17 * 25 * 25 + 115);
  // Two labels growing towards each other on a flat image meet with a
  // boundary of 254 under flag 0x40, without one otherwise.
  for (int flag : {0, 0x40}) {
    std::vector<uint8_t> src(9 * 5, 10), mk(9 * 5, 0);
    mk[2 * 9 + 1] = 1;
    mk[2 * 9 + 7] = 2;
    ASSERT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 9, mk.data(), 9, {9, 5}, 1, flag, buf.data()), StatusOk);
    const bool boundary = std::count(mk.begin(), mk.end(), 254) > 0;
    EXPECT_EQ(boundary, flag != 0);
    EXPECT_EQ(mk[0], 255);
    EXPECT_EQ(mk[2 * 9 + 2], 1);
    EXPECT_EQ(mk[2 * 9 + 6], 2);
  }
  // Three channels: an edge of 10 in every channel (priority 10) is served
  // before one of 20 in one channel.
  {
    // Row 1: [frame] A L B [frame]: L between a pixel differing by 10 in all
    // channels and one differing by 20 in one channel.
    std::vector<uint8_t> src(5 * 3 * 3, 0);
    auto px = [&](int x, int y) { return &src[(size_t(y) * 5 + x) * 3]; };
    for (int c = 0; c < 3; ++c) px(1, 1)[c] = 10, px(2, 1)[c] = 20, px(3, 1)[c] = 20;
    px(3, 1)[0] = 40;
    std::vector<uint8_t> mk(15, 0);
    mk[5 + 1] = 7;
    mk[5 + 3] = 9;
    ASSERT_EQ(ovkiSegmentGradient_8u_C3IR(src.data(), 15, mk.data(), 5, {5, 3}, 1, 0, buf.data()), StatusOk);
    EXPECT_EQ(mk[5 + 2], 7);
  }
  // Sizes below 3 and nothing to queue leave the markers untouched, frame
  // included.
  {
    std::vector<uint8_t> src(10, 0), mk = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<uint8_t> before = mk;
    ASSERT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 5, mk.data(), 5, {5, 2}, 0, 0, buf.data()), StatusOk);
    EXPECT_EQ(mk, before);
    std::vector<uint8_t> full(9, 3);
    full[4] = 255;
    ASSERT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 3, full.data(), 3, {3, 3}, 1, 0, buf.data()), StatusOk);
    EXPECT_EQ(full[0], 3);
  }
  // A weak 254 label spreads where nothing else reaches and loses ties.
  {
    std::vector<uint8_t> src(7 * 3, 50), mk(7 * 3, 0);
    mk[7 + 1] = 254;
    ASSERT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 7, mk.data(), 7, {7, 3}, 1, 0, buf.data()), StatusOk);
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(mk[7 + x], 254);
    std::vector<uint8_t> m2(7 * 3, 0);
    m2[7 + 1] = 254;
    m2[7 + 3] = 5;
    ASSERT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 7, m2.data(), 7, {7, 3}, 1, 0, buf.data()), StatusOk);
    EXPECT_EQ(m2[7 + 2], 5);
  }
}

TEST(SegmentGradient, ChecksWriteNothing) {
  std::vector<uint8_t> src(36, 1), mk(12, 4), buf(17 * 12 + 115);
  const std::vector<uint8_t> before = mk;
  EXPECT_EQ(ovkiSegmentGradient_8u_C1IR(nullptr, 4, mk.data(), 4, {4, 3}, 0, 0, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 4, mk.data(), 4, {4, 3}, 0, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 4, mk.data(), 4, {0, 3}, 0, 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiSegmentGradient_8u_C3IR(src.data(), 11, mk.data(), 4, {4, 3}, 0, 0, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 4, mk.data(), 3, {4, 3}, 0, 0, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 4, mk.data(), 4, {4, 3}, 2, 0, buf.data()), StatusBadArgument);
  EXPECT_EQ(ovkiSegmentGradient_8u_C1IR(src.data(), 4, mk.data(), 4, {4, 3}, -1, 0, buf.data()), StatusBadArgument);
  EXPECT_EQ(mk, before);
  int n = -1;
  EXPECT_EQ(ovkiSegmentGradientGetBufferSize_8u_C3R({4, 3}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSegmentGradientGetBufferSize_8u_C3R({4, 0}, &n), StatusBadSize);
  EXPECT_EQ(ovkiSegmentGradientGetBufferSize_8u_C1R({20000, 20000}, &n), StatusSizeBeyondIntRange);
  EXPECT_EQ(n, -1);
}

}  // namespace
