// Chamfer distance transforms into 8u and 16u: a pixel-by-pixel model of
// the two raster passes in this file (exact sums, capped at the far value),
// shortest chains for the small irregular images, the worked values, in
// place, odd steps and addresses, and the argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <queue>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "vision/distance_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Img;
using ovktest::randomImg;

// Runs a transform with the given steps and a byte offset of each image,
// returns the values row by row.
template <class T>
std::vector<int64_t> run(const Img& m, int size, const int32_t* w, int srcPad = 0, int dstPad = 0, int offset = 0) {
  // Both steps are in bytes, so the destination row takes sizeof(T) bytes per pixel before its
  // padding is added.
  const int ss = m.w + srcPad, ds = int(sizeof(T)) * m.w + dstPad;
  // Each buffer has room for the shifted start. The source fill is nonzero, so padding never looks
  // like a zero pixel, and the 0xA5 fill of the destination lets the loop at the end see a write
  // into the row padding.
  std::vector<uint8_t> s(size_t(ss) * m.h + 1 + offset, 7), d(size_t(ds) * m.h + 1 + offset, 0xA5);
  for (int y = 0; y < m.h; ++y) std::memcpy(&s[offset + size_t(y) * ss], &m.v[size_t(y) * m.w], m.w);
  StatusCode st;
  // With offset 1 a 16-bit destination starts at an odd address, which is why the results below
  // are fetched with memcpy and not through this pointer.
  T* dst = reinterpret_cast<T*>(&d[offset]);
  if constexpr (sizeof(T) == 1)
    st = (size == 3 ? ovkiDistanceTransform_3x3_8u_C1R : ovkiDistanceTransform_5x5_8u_C1R)(&s[offset], ss, dst, ds,
                                                                                            {m.w, m.h}, w);
  else
    st = (size == 3 ? ovkiDistanceTransform_3x3_8u16u_C1R : ovkiDistanceTransform_5x5_8u16u_C1R)(&s[offset], ss, dst,
                                                                                                ds, {m.w, m.h}, w);
  EXPECT_EQ(st, StatusOk);
  std::vector<int64_t> out;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      T v;
      std::memcpy(&v, &d[offset + size_t(y) * ds + sizeof(T) * x], sizeof v);
      out.push_back(v);
    }
  // Nothing beyond the rows' pixels is touched.
  for (int y = 0; y < m.h; ++y)
    for (int i = int(sizeof(T)) * m.w; i < ds; ++i) EXPECT_EQ(d[offset + size_t(y) * ds + i], 0xA5);
  return out;
}

// The two passes pixel by pixel, as a user would write them.
struct Off {
  // Offset of an already visited neighbour in the forward pass; the backward pass negates both
  // parts.
  int dx, dy;
  int64_t w;
};
// Returns the distances after one forward and one backward pass. half lists the neighbours that
// precede a pixel in raster order, and far is both the start value and the cap. A positive
// lastRow2b adds a step of two columns, at that weight, in the bottom row only. Sums are 64-bit,
// so even INT_MAX weights add up without wrapping.
std::vector<int64_t> model(const Img& m, std::vector<Off> half, int64_t far, int64_t lastRow2b) {
  std::vector<int64_t> d(m.v.size());
  auto at = [&](int x, int y) -> int64_t& { return d[size_t(y) * m.w + x]; };
  for (int sign : {1, -1})
    for (int i = 0; i < m.h; ++i)
      for (int j = 0; j < m.w; ++j) {
        // The second pass runs from the bottom right corner to the top left, so the mirrored
        // offsets again point at pixels this pass has already finished.
        const int y = sign > 0 ? i : m.h - 1 - i, x = sign > 0 ? j : m.w - 1 - j;
        if (m.v[size_t(y) * m.w + x] == 0) {
          at(x, y) = 0;
          continue;
        }
        // The forward pass starts from the far value, while the backward pass may only lower what
        // the forward pass left.
        int64_t v = sign > 0 ? far : at(x, y);
        std::vector<Off> offs = half;
        // The last row has no row below: two diagonals through the row
        // above make the step of two columns at 2b.
        if (lastRow2b > 0 && y == m.h - 1) offs.push_back({-2, 0, lastRow2b});
        for (const Off& o : offs) {
          const int qx = x + sign * o.dx, qy = y + sign * o.dy;
          if (qx < 0 || qy < 0 || qx >= m.w || qy >= m.h) continue;
          v = std::min(v, at(qx, qy) + o.w);
        }
        // Capping at every pixel gives the same result as capping once at the end, because the
        // weights are positive and a capped sum can only stay at or above the cap.
        at(x, y) = std::min(v, far);
      }
  return d;
}
// Model of the 3x3 mask with straight weight a and diagonal weight b.
std::vector<int64_t> model3(const Img& m, int64_t a, int64_t b, int64_t far) {
  // A diagonal at 2a or more never beats two straight steps, and the corner pixel between them is
  // inside the image whenever both ends are, so the city-block mask is enough.
  if (b >= 2 * a) return model(m, {{-1, 0, a}, {0, -1, a}}, far, 0);
  // The extra bottom row step matters only when 2b is below 2a, and it needs a row above to pass
  // through. With a = 3 and b = 1 it moves two columns for 2 where straight steps cost 6.
  const bool last = a > b && m.w >= 2 && m.h >= 2;
  return model(m, {{-1, 0, a}, {-1, -1, b}, {0, -1, a}, {1, -1, b}}, far, last ? 2 * b : 0);
}
// Model of the 5x5 mask, with c as the weight of the knight step (one pixel along one axis, two
// along the other).
std::vector<int64_t> model5(const Img& m, int64_t a, int64_t b, int64_t c, int64_t far) {
  // A diagonal dearer than two straight steps is replaced by them, so the test for a useful knight
  // step below compares against the true cost of a diagonal move.
  const int64_t b1 = std::min(b, 2 * a);
  // A knight step spans one straight and one diagonal step, so at a + b1 or more it gains nothing.
  // Weights 5, 7, 11 keep it, as 11 < 12; weights 2, 3, 5 drop it, as 5 = 2 + 3.
  if (c >= a + b1) return model3(m, a, b, far);
  return model(m,
               {{-1, 0, a},
                {-1, -1, b1},
                {0, -1, a},
                {1, -1, b1},
                {-2, -1, c},
                {2, -1, c},
                {-1, -2, c},
                {1, -2, c}},
               far, 0);
}

// Shortest chains of a, b, c steps inside the image (Dijkstra).
std::vector<int64_t> chains(const Img& m, int64_t a, int64_t b, int64_t c, int64_t far) {
  // Unreached pixels stay at INT64_MAX. They are never pushed, so no weight is ever added to that
  // value.
  std::vector<int64_t> d(m.v.size(), INT64_MAX);
  using Q = std::pair<int64_t, int>;
  std::priority_queue<Q, std::vector<Q>, std::greater<Q>> q;
  // All zero pixels start in the queue together, which makes each result the distance to the
  // nearest of them.
  for (int i = 0; i < m.w * m.h; ++i)
    if (m.v[i] == 0) d[i] = 0, q.push({0, i});
  const Off steps[] = {{1, 0, a}, {0, 1, a}, {1, 1, b}, {1, 2, c}, {2, 1, c}};
  while (!q.empty()) {
    auto [dist, i] = q.top();
    q.pop();
    // A pixel is pushed again whenever its distance drops, so older, larger entries are skipped
    // here.
    if (dist > d[i]) continue;
    for (const Off& s : steps)
      for (int sx : {1, -1})
        for (int sy : {1, -1}) {
          const int nx = i % m.w + sx * s.dx, ny = i / m.w + sy * s.dy;
          if (nx < 0 || ny < 0 || nx >= m.w || ny >= m.h) continue;
          const int j = ny * m.w + nx;
          if (dist + s.w < d[j]) d[j] = dist + s.w, q.push({d[j], j});
        }
  }
  // The cap comes last and also turns unreached pixels into the far value, as an image without
  // zero pixels needs.
  for (auto& v : d) v = std::min(v, far);
  return d;
}

TEST(DistanceInt, TwoPassModel) {
  // The pairs cover b equal to a, between a and 2a, at or above 2a, and below a, where the bottom
  // row rule applies. With 40 and 70 the 8u cap is met early: six straight steps give 240, seven
  // would give 280.
  const std::vector<std::vector<int32_t>> w3 = {{1, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {3, 1}, {5, 3}, {40, 70}};
  // Only 5, 7, 11 and 30, 41, 66 keep the knight step (66 < 71); the other three fall back to the
  // 3x3 model.
  const std::vector<std::vector<int32_t>> w5 = {{5, 7, 11}, {2, 3, 5}, {1, 2, 3}, {1, 1, 2}, {30, 41, 66}};
  for (const auto& wh : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}, std::pair{2, 2}, std::pair{3, 2},
                         std::pair{4, 4}, std::pair{5, 7}, std::pair{15, 6}, std::pair{16, 5}, std::pair{17, 9},
                         std::pair{19, 4}, std::pair{33, 21}, std::pair{70, 13}})
    for (int zeros : {0, 1, 4, 30}) {
      const Img m = randomImg(wh.first, wh.second, 17u + zeros * 31 + wh.second * 7 + wh.first, zeros);
      for (const auto& w : w3) {
        ASSERT_EQ(run<uint8_t>(m, 3, w.data()), model3(m, w[0], w[1], 255)) << m.w << "x" << m.h << " " << w[0];
        ASSERT_EQ(run<uint16_t>(m, 3, w.data()), model3(m, w[0], w[1], 65535)) << m.w << "x" << m.h;
      }
      for (const auto& w : w5) {
        ASSERT_EQ(run<uint8_t>(m, 5, w.data()), model5(m, w[0], w[1], w[2], 255)) << m.w << "x" << m.h;
        ASSERT_EQ(run<uint16_t>(m, 5, w.data()), model5(m, w[0], w[1], w[2], 65535)) << m.w << "x" << m.h;
      }
    }
}

// Widths around the vector blocks, odd steps and addresses, in place.
TEST(DistanceInt, WidthsStepsAndInPlace) {
  const int32_t w3[2] = {3, 4}, w5[3] = {5, 7, 11};
  for (int w = 15; w <= 33; ++w)
    for (int h : {1, 3, 8}) {
      const Img m = randomImg(w, h, 1000u + w * 10 + h, 6);
      // These expectations are for 8u; the 16u run needs its own model call, because the far value
      // differs.
      const auto want3 = model3(m, 3, 4, 255), want5 = model5(m, 5, 7, 11, 255);
      for (int pad : {0, 1, 3})
        for (int off : {0, 1}) {
          EXPECT_EQ(run<uint8_t>(m, 3, w3, pad, pad, off), want3) << w << "x" << h << " pad " << pad;
          EXPECT_EQ(run<uint8_t>(m, 5, w5, pad, pad, off), want5) << w << "x" << h << " pad " << pad;
          // The destination padding is doubled so that the step stays a multiple of two bytes; an
          // odd 16u step is refused with an error status.
          EXPECT_EQ(run<uint16_t>(m, 3, w3, pad, 2 * pad, off), model3(m, 3, 4, 65535));
        }
      for (int size : {3, 5}) {
        // The in-place image starts at byte 1 and has rows one byte longer than the width, so both
        // its address and its step are exercised.
        std::vector<uint8_t> img(size_t(w + 1) * h + 1);
        for (int y = 0; y < h; ++y) std::memcpy(&img[1 + size_t(y) * (w + 1)], &m.v[size_t(y) * w], w);
        const auto fn = size == 3 ? ovkiDistanceTransform_3x3_8u_C1IR : ovkiDistanceTransform_5x5_8u_C1IR;
        ASSERT_EQ(fn(&img[1], w + 1, {w, h}, size == 3 ? w3 : w5), StatusOk);
        const auto& want = size == 3 ? want3 : want5;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) ASSERT_EQ(img[1 + size_t(y) * (w + 1) + x], want[size_t(y) * w + x]);
      }
    }
}

TEST(DistanceInt, IrregularWeights) {
  // Small images: the shortest chains of a, b', c steps inside the image.
  for (const auto& wh : {std::pair{3, 3}, std::pair{3, 10}, std::pair{10, 3}, std::pair{2, 7}, std::pair{1, 6}})
    for (int zeros : {3, 15}) {
      const Img m = randomImg(wh.first, wh.second, 5u + zeros + wh.first, zeros);
      // In each set the knight step is cheaper than a straight plus a diagonal step. For 3, 2, 4
      // that is 4 against 5. The diagonal is capped at 2a, as in the model, before the chains are
      // searched.
      for (const auto& w : std::vector<std::vector<int32_t>>{{3, 2, 4}, {4, 3, 6}, {10, 14, 3}, {200, 300, 120}})
        EXPECT_EQ(run<uint16_t>(m, 5, w.data()), chains(m, w[0], std::min(w[1], 2 * w[0]), w[2], 65535))
            << m.w << "x" << m.h;
    }
  {
    Img m{3, 3, std::vector<uint8_t>(9, 1)};
    m.v[0] = 0;
    const int32_t w[3] = {3, 2, 4};
    // Pixel (2, 0) is reached from the corner by two diagonals through (1, 1), 2 + 2 = 4, which
    // beats two straight steps at 6.
    EXPECT_EQ(run<uint8_t>(m, 5, w)[2], 4);
  }
  // A lone zero inside a large image, weights whose doubles pass 255.
  for (int w : {19, 24, 40}) {
    Img m{w, 12, std::vector<uint8_t>(size_t(w) * 12, 9)};
    const int cx = w / 2, cy = 6;
    m.v[size_t(cy) * w + cx] = 0;
    // Two knight steps cost 240 and beat the direct routes: a diagonal neighbour would cost 300
    // and a pixel two columns away 400. For example, (2, 1) and then (-1, -2) ends at (1, -1).
    const int32_t wt[3] = {200, 300, 120};
    const auto d = run<uint8_t>(m, 5, wt);
    const auto at = [&](int dx, int dy) { return d[size_t(cy + dy) * w + cx + dx]; };
    for (int s : {-1, 1}) {
      EXPECT_EQ(at(s, s), 240);
      EXPECT_EQ(at(s, -s), 240);
      EXPECT_EQ(at(2 * s, 0), 240);
      EXPECT_EQ(at(0, 2 * s), 240);
      // The cheapest chain here is a knight step and a straight step, 120 + 200 = 320, so the 8u
      // result is capped.
      EXPECT_EQ(at(2 * s, 2 * s), 255);
      EXPECT_EQ(at(s, 2 * s), 120);
    }
    EXPECT_EQ(at(0, 0), 0);
    // The 16u form agrees below the 8u far value.
    const auto d16 = run<uint16_t>(m, 5, wt);
    // Capping the 16u result at 255 must reproduce the 8u result at every pixel, which shows that
    // saturating early loses nothing.
    for (size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i], std::min<int64_t>(d16[i], 255));
  }
}

TEST(DistanceInt, WorkedValues) {
  {
    Img m{300, 1, std::vector<uint8_t>(300, 1)};
    m.v[0] = 0;
    const int32_t w[2] = {3, 4};
    const auto d8 = run<uint8_t>(m, 3, w), d16 = run<uint16_t>(m, 3, w);
    for (int x = 0; x < 300; ++x) {
      // The uncapped sums end at x = 84 with 252. At x = 85 the sum is exactly 255, equal to the
      // far value, and the row stays there.
      ASSERT_EQ(d8[x], x < 85 ? 3 * x : 255) << x;
      ASSERT_EQ(d16[x], 3 * x) << x;
    }
    EXPECT_EQ(d16[299], 897);
  }
  {
    // Sums beyond 32 bits do not wrap; weights above 255 cap at once.
    const Img m = randomImg(40, 9, 77u, 10);
    // With the INT_MAX weights a single step already exceeds both far values, and two steps exceed
    // 32 bits. The weight 256 is the smallest that passes the 8u cap in one step.
    const int32_t big[3] = {INT_MAX, INT_MAX, INT_MAX}, w256[3] = {256, 300, 520};
    for (int size : {3, 5}) {
      const auto d8 = run<uint8_t>(m, size, big), d16 = run<uint16_t>(m, size, big);
      const auto c8 = run<uint8_t>(m, size, w256);
      for (size_t i = 0; i < m.v.size(); ++i) {
        EXPECT_EQ(d8[i], m.v[i] ? 255 : 0);
        EXPECT_EQ(d16[i], m.v[i] ? 65535 : 0);
        EXPECT_EQ(c8[i], m.v[i] ? 255 : 0);
      }
    }
  }
  {
    // b < a: the last row takes two diagonals through the row above.
    const Img m{3, 2, {1, 1, 1, 0, 1, 1}};
    const int32_t w[2] = {3, 1};
    // The zero is at (0, 1). Pixel (2, 1) gets 2 from two diagonals through (1, 0), while (1, 1)
    // takes the straight step at 3. Pixel (2, 0) is then 1 + 3 = 4 through (1, 0).
    EXPECT_EQ(run<uint8_t>(m, 3, w), (std::vector<int64_t>{3, 1, 4, 0, 3, 2}));
  }
  // A 5x5 mask whose knight step cannot help is the 3x3 transform.
  const Img m = randomImg(23, 11, 5u, 5);
  // The last set needs the diagonal cap: 6 is less than 2 + 5, but the diagonal really costs 4,
  // and 6 is not less than 2 + 4.
  for (const auto& w : std::vector<std::vector<int32_t>>{{1, 1, 2}, {1, 2, 3}, {2, 5, 6}}) {
    EXPECT_EQ(run<uint16_t>(m, 5, w.data()), run<uint16_t>(m, 3, w.data()));
    EXPECT_EQ(run<uint8_t>(m, 5, w.data()), run<uint8_t>(m, 3, w.data()));
  }
  const int32_t w[3] = {5, 7, 11};
  EXPECT_EQ(run<uint8_t>({1, 1, {0}}, 5, w), (std::vector<int64_t>{0}));
  EXPECT_EQ(run<uint16_t>({1, 1, {4}}, 3, w), (std::vector<int64_t>{65535}));
}

// Each case breaks one argument and leaves the others valid, so the expected status has a single
// cause.
TEST(DistanceInt, BadArgumentsWriteNothing) {
  const std::vector<uint8_t> src(64, 1);
  ovktest::GuardedBytes dst(160);
  std::memset(dst.data(), 0x5C, dst.size());
  dst.snapshot();
  const int32_t good[3] = {1, 2, 3}, zero[3] = {1, 0, 3}, neg[3] = {-1, 2, 3}, knight0[3] = {1, 2, 0};
  struct Case {
    const uint8_t* s;
    // False passes a null destination.
    bool d;
    int ss, ds;
    ImageSize size;
    const int32_t* w;
    // Mask size and bytes per destination pixel; together they choose one of the four functions.
    int kernel, bytes;
    // Step 15 is too short for eight 16-bit pixels, while 17 is long enough but odd, so the two
    // give different errors.
    StatusCode expect;
  } cases[] = {{nullptr, true, 8, 16, {8, 8}, good, 3, 1, StatusNullPointer},
               {src.data(), false, 8, 16, {8, 8}, good, 5, 2, StatusNullPointer},
               {src.data(), true, 8, 16, {8, 8}, nullptr, 5, 1, StatusNullPointer},
               {src.data(), true, 8, 16, {8, 0}, good, 3, 2, StatusBadSize},
               {src.data(), true, 7, 16, {8, 8}, good, 3, 1, StatusBadStep},
               {src.data(), true, 8, 7, {8, 8}, good, 5, 1, StatusBadStep},
               {src.data(), true, 8, 15, {8, 8}, good, 3, 2, StatusBadStep},
               {src.data(), true, 8, 17, {8, 8}, good, 5, 2, StatusStepNotElementMultiple},
               {src.data(), true, 8, 16, {8, 8}, zero, 3, 1, StatusSingularCoefficients},
               {src.data(), true, 8, 16, {8, 8}, neg, 5, 2, StatusSingularCoefficients},
               {src.data(), true, 8, 16, {8, 8}, knight0, 5, 1, StatusSingularCoefficients}};
  for (const Case& c : cases) {
    uint8_t* d = c.d ? dst.data() : nullptr;
    StatusCode st;
    if (c.bytes == 1)
      st = (c.kernel == 3 ? ovkiDistanceTransform_3x3_8u_C1R : ovkiDistanceTransform_5x5_8u_C1R)(c.s, c.ss, d, c.ds,
                                                                                                c.size, c.w);
    else
      st = (c.kernel == 3 ? ovkiDistanceTransform_3x3_8u16u_C1R : ovkiDistanceTransform_5x5_8u16u_C1R)(
          c.s, c.ss, reinterpret_cast<uint16_t*>(d), c.ds, c.size, c.w);
    EXPECT_EQ(st, c.expect);
    // Checked after every call, so a write is tied to the case that made it.
    EXPECT_TRUE(dst.unchanged());
  }
  EXPECT_EQ(ovkiDistanceTransform_3x3_8u_C1IR(nullptr, 8, {8, 8}, good), StatusNullPointer);
  EXPECT_EQ(ovkiDistanceTransform_5x5_8u_C1IR(dst.data(), 7, {8, 8}, good), StatusBadStep);
  EXPECT_EQ(ovkiDistanceTransform_5x5_8u_C1IR(dst.data(), 8, {8, 8}, zero), StatusSingularCoefficients);
  EXPECT_TRUE(dst.unchanged());
  // The 3x3 transform reads two weights only.
  EXPECT_EQ(ovkiDistanceTransform_3x3_8u_C1R(src.data(), 8, dst.data(), 8, {8, 8}, knight0), StatusOk);
}

}  // namespace
