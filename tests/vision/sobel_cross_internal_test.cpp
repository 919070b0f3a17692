// The fused 3x3 Sobel-cross path against the strip path, bit for bit, for
// 8u and 32f over widths on both sides of the wide-row kernels, heights
// around the strip boundaries and every accepted border word; the row-end
// copy on worked rows; the stage alone (wrap kernel included) against a
// scalar model of its ring.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"
#include "vision/fixed/sobel_cross.h"

namespace {

using namespace ovk::vision;

// Sets two implementations of one filter against each other, then tests two lower-level functions
// on their own. The two grid tests pass an image, border word and constant to compare, which runs
// the fused and the strip path with separate outputs and demands identical bytes, so they prove
// agreement between the paths. The row-end and stage tests bring independent references: literal
// expected rows and a scalar model. Every image carries a random margin, so in-memory borders have
// real neighbours to read outside the region.
constexpr int kMargin = 2;

// A w x h region with kMargin pixels on every side, random values.
template <class S>
struct Image {
  int w, h, stride;
  std::vector<S> px;
  Image(int w_, int h_, std::uint64_t seed) : w(w_), h(h_), stride(w_ + 2 * kMargin) {
    std::mt19937_64 g(seed);
    px.resize(static_cast<std::size_t>(stride) * (h + 2 * kMargin));
    for (S& v : px) {
      if constexpr (std::is_same_v<S, float>) v = std::uniform_real_distribution<float>(-4.0f, 4.0f)(g);
      else v = static_cast<S>(g());
    }
  }
  // The region starts kMargin rows down and kMargin pixels in. For w = 5 the stride is 9, so it
  // starts at element 2 * 9 + 2 = 20.
  S* roi() { return px.data() + static_cast<std::size_t>(kMargin) * stride + kMargin; }
  int step() const { return stride * static_cast<int>(sizeof(S)); }
};

template <class S>
int bufferBytes(int w, int h) {
  // A failed EXPECT does not leave the function, so n needs a defined value to return.
  int n = 0;
  if constexpr (std::is_same_v<S, float>) EXPECT_EQ(ovkiFilterSobelCrossGetBufferSize_32f_C1R({w, h}, Mask3x3, &n), StatusOk);
  else EXPECT_EQ(ovkiFilterSobelCrossGetBufferSize_8u16s_C1R({w, h}, Mask3x3, &n), StatusOk);
  return n;
}

template <class S>
void compare(int w, int h, int border, S value, std::uint64_t seed) {
  using D = fixed::CrossElem<S>;
  Image<S> img(w, h, seed);
  const int bytes = bufferBytes<S>(w, h);
  ovktest::Guarded<std::uint8_t> bufA(bytes), bufB(bytes);
  // Rows lie one element further apart than the region is wide, so a path that assumes packed rows
  // puts them in the wrong place. For w = 5 and a two-byte D the step is 12.
  const int dstStep = (w + 1) * static_cast<int>(sizeof(D));
  std::vector<D> fused(static_cast<std::size_t>(w + 1) * h, D(7)), strip(fused);
  fixed::sobelCrossFused(img.roi(), img.step(), fused.data(), dstStep, {w, h}, border, value, bufA.data());
  fixed::sobelCrossStrip3(img.roi(), img.step(), strip.data(), dstStep, {w, h}, border, value, bufB.data());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const D a = fused[static_cast<std::size_t>(y) * (w + 1) + x], b = strip[static_cast<std::size_t>(y) * (w + 1) + x];
      // For floats memcmp is stricter than ==, since it tells -0.0 from 0.0. The unary plus
      // promotes small integers so that they print as numbers.
      ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "W " << w << " H " << h << " border " << border << " at " << x
                                                  << "," << y << ": " << +a << " vs " << +b;
    }
  EXPECT_TRUE(bufA.canariesIntact());
}

// The low four bits of a border word hold the kind and the high four mark sides read from memory,
// so 0xF0 is kind 0 with all four sides in memory.
const int kBorders[] = {BorderReplicate,
                        BorderMirror,
                        BorderConstant,
                        BorderConstant | BorderInMemLeft,
                        BorderConstant | BorderInMemRight | BorderInMemTop,
                        BorderMirror | BorderInMemLeft,
                        BorderMirror | BorderInMemRight,
                        BorderMirror | BorderInMemTop,
                        BorderMirror | BorderInMemBottom,
                        BorderReplicate | BorderInMemBottom | BorderInMemLeft,
                        BorderMirror | BorderInMemAll,
                        0xF0};
const int kWidths[] = {1, 2, 3, 4, 5, 17, 31, 32, 33, 34, 40, 64, 65, 101};
const int kHeights[] = {1, 2, 3, 4, 16, 17, 18, 19, 33, 34};

// 12 border words, 14 widths, 10 heights and 2 constants make 3360 cases, and seed++ gives each
// its own image.
TEST(SobelCrossFused, EqualsStripPath8u) {
  std::uint64_t seed = 1;
  for (int b : kBorders)
    for (int w : kWidths)
      for (int h : kHeights)
        for (std::uint8_t v : {std::uint8_t{0}, std::uint8_t{200}}) compare<std::uint8_t>(w, h, b, v, seed++);
}

TEST(SobelCrossFused, EqualsStripPath32f) {
  // Starting at 5000 stays clear of the seeds 1 to 3360 used for 8u.
  std::uint64_t seed = 5000;
  for (int b : kBorders)
    for (int w : kWidths)
      for (int h : kHeights)
        for (float v : {0.0f, -3.25f}) compare<float>(w, h, b, v, seed++);
}

// Row-end copies of worked rows (s = 10, 20, 30, ... with 5 left of the
// row and 99 right of it).
TEST(SobelCrossFused, RowEnds) {
  const std::uint8_t row[] = {5, 10, 20, 30, 40, 50, 99};
  const std::uint8_t* s = row + 1;
  // From W = 3 on, want holds two triples: left neighbour, s[0], s[1], then s[W-2], s[W-1], right
  // neighbour, with index 3 as the start of the second. At W = 2 the triples overlap in four
  // elements and the second starts at 1. At W = 1 one triple remains, and a mirrored side takes
  // the in-memory pixel opposite: with only the left in memory both neighbours are 5, with only
  // the right both are 20.
  struct Case {
    int W, border;
    std::vector<int> want;
    int index;
  } cases[] = {
      {3, BorderReplicate, {10, 10, 20, 20, 30, 30}, 3},
      {3, BorderMirror, {20, 10, 20, 20, 30, 20}, 3},
      {5, BorderWrap, {50, 10, 20, 40, 50, 10}, 3},
      {2, BorderConstant, {77, 10, 20, 77}, 1},
      {1, BorderMirror, {10, 10, 10}, 1},
      {1, BorderMirror | BorderInMemLeft, {5, 10, 5}, 1},
      {1, BorderMirror | BorderInMemRight, {20, 10, 20}, 1},
      {4, BorderInMemAll, {5, 10, 20, 30, 40, 50}, 3},
      {4, BorderConstant | BorderInMemRight, {77, 10, 20, 30, 40, 50}, 3},
  };
  for (const Case& c : cases) {
    // The longest expected row has six elements, so the slot just behind it exists and must keep
    // its 0xEE.
    std::uint8_t e[8];
    std::memset(e, 0xEE, sizeof e);
    const int p = pipeline::crossRowEnds<std::uint8_t>(s, e, c.W, c.border, 77);
    EXPECT_EQ(p, c.index) << c.W << " " << c.border;
    for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(e[i], c.want[i]) << c.W << " " << c.border << " " << i;
    EXPECT_EQ(e[c.want.size()], 0xEE);
  }
  // A kind without a rule and short of all four in-memory bits: nothing.
  std::uint8_t e[8];
  std::memset(e, 0xEE, sizeof e);
  EXPECT_EQ(pipeline::crossRowEnds<std::uint8_t>(s, e, 4, BorderMirrorRepeat, 0), 0);
  for (std::uint8_t b : e) EXPECT_EQ(b, 0xEE);
}

// The stage alone: destination rows and the ring it leaves, against a
// scalar model with L and R by the border word, for the narrow (W = 32)
// and wide (W = 33) paths; the wrap kind is not reachable through the
// filters.
template <class S>
void stageCase(int W, int N, int border, S value, std::uint64_t seed) {
  using D = pipeline::CrossElem<S>;
  // N output rows need the N + 1 source rows 0 to N.
  Image<S> img(W, N + 1, seed);
  const bool memL = (border & 0xF0) == 0xF0 || (border & BorderInMemLeft), memR = (border & 0xF0) == 0xF0 || (border & BorderInMemRight);
  const int kind = border & 0xF;
  // Models one row of horizontal differences. The order of the tests in the inner lambda matters:
  // memory wins over the kind, and the W = 1 rule must come before mirroring, which would
  // otherwise read s[1] or s[-1] although neither side is in memory.
  auto diff = [&](int y) {
    const S* s = reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(img.roi()) + y * img.step());
    auto at = [&](int x) -> S {
      if (x >= 0 && x < W) return s[x];
      const bool left = x < 0;
      if (left ? memL : memR) return s[x];
      if (W == 1 && kind != BorderConstant && !memL && !memR) return s[0];
      if (kind == BorderConstant) return value;
      if (kind == BorderReplicate) return left ? s[0] : s[W - 1];
      if (kind == BorderWrap) return left ? s[W - 1] : s[0];
      return left ? s[1] : s[W - 2];
    };
    std::vector<D> d(W);
    for (int x = 0; x < W; ++x) d[x] = pipeline::crossSub(at(x - 1), at(x + 1));
    return d;
  };
  // Ring lines are 64 elements apart, enough for the widest case of 47. With N = 0 dst still gets
  // one row, so its pointer refers to real storage.
  std::vector<D> rows(3 * 64, D(0)), dst(static_cast<std::size_t>(W) * (N > 0 ? N : 1), D(9));
  D* ring[3] = {rows.data(), rows.data() + 64, rows.data() + 128};
  // ring[0] enters as the difference row above the first output row. The ramp x - 3 is unrelated
  // to the image, so output row 0 shows whether the stage really reads it.
  for (int x = 0; x < W; ++x) ring[0][x] = static_cast<D>(x - 3);
  D* const first = ring[0];
  S ends[6];
  pipeline::sobelCrossStage<S>(img.roi(), img.step(), dst.data(), W * static_cast<std::int64_t>(sizeof(D)), ring, ends, W, N,
                               border, value);
  std::vector<std::vector<D>> Dr;
  for (int y = 0; y <= N; ++y) Dr.push_back(diff(y));
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < W; ++x) {
      // Output row y combines the difference rows on either side of it, y + 1 and y - 1. For y = 0
      // the upper one is the ramp.
      const D old = y == 0 ? static_cast<D>(x - 3) : Dr[y - 1][x];
      ASSERT_EQ(dst[static_cast<std::size_t>(y) * W + x], pipeline::crossSubD(Dr[y + 1][x], old))
          << "W " << W << " N " << N << " border " << border << " at " << x << "," << y;
    }
  // The ring must end with the last two difference rows in order, row N - 1 in ring[0] and row N
  // in ring[1], whatever rotation took place.
  for (int x = 0; x < W; ++x) {
    EXPECT_EQ(ring[1][x], Dr[N][x]) << W << " " << N << " " << border;
    if (N >= 1) {
      EXPECT_EQ(ring[0][x], Dr[N - 1][x]) << W << " " << N << " " << border;
    }
  }
  // Without output rows nothing may rotate: ring[1] receives row 0 and ring[0] still points at its
  // first line.
  if (N == 0) {
    EXPECT_EQ(ring[0], first);
  }
}

TEST(SobelCrossFused, StageAndRing) {
  std::uint64_t seed = 9000;
  for (int border : {int{BorderWrap}, int{BorderWrap | BorderInMemRight}, int{BorderConstant}, int{BorderMirror},
                     int{BorderReplicate | BorderInMemLeft}, 0xF0})
    for (int W : {1, 2, 3, 32, 33, 47})
      for (int N : {0, 1, 2, 5}) {
        stageCase<std::uint8_t>(W, N, border, 131, seed++);
        stageCase<float>(W, N, border, 1.5f, seed++);
      }
}

}  // namespace
