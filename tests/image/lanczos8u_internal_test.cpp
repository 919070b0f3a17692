// Lanczos resize of 8u tiles against plain models of its arithmetic over
// the record's own tables: the accurate records' single-precision sums in
// each member's grouping (rounded to nearest, saturated), the fast records'
// exact Q14 integer sums; replicated border with and without in-memory
// sides; any tiling equal to the whole image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "image/resize/spec.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

// Checks the 8u Lanczos resize byte for byte against a plain model that reads positions and
// weights from the initialised record itself, so what is tested is the arithmetic and the border
// handling, not the weights. model() gathers the taps for each destination pixel through
// clampTo(), which moves a coordinate to the nearest edge unless that side may be read from
// memory, and then sums rows before columns in float or in integers according to the record's
// mode. run() produces the real output, either as one tile or as many, and the test demands that
// all of them agree.
int clampTo(int t, int n, bool lo, bool hi) { return t < 0 && !lo ? 0 : (t >= n && !hi ? n - 1 : t); }

// One source row's value for destination column j and channel ch, K taps
// e[0..K) with weights w[0..K).
float rowModel(int K, int c, const float* w, const float* e) {
  auto p = [&](int k) { return w[k] * e[k]; };
  if (K == 4) {
    if (c == 1) return (p(0) + p(1)) + (p(2) + p(3));
    if (c == 4) return std::fma(e[2], w[2], p(0)) + std::fma(e[3], w[3], p(1));
    return std::fma(e[0], w[0], p(3)) + std::fma(e[1], w[1], p(2));
  }
  if (c == 1) return std::fma(e[4], w[4], p(0) + p(2)) + std::fma(e[5], w[5], p(1) + p(3));
  if (c == 3) return std::fma(e[5], w[5], std::fma(e[4], w[4], (p(0) + p(2)) + (p(1) + p(3))));
  return (std::fma(e[0], w[0], p(1)) + std::fma(e[2], w[2], p(3))) + std::fma(e[4], w[4], p(5));
}

// Combines the K row results with one grouping for all channel counts. The same rule holds: the
// order of the terms is part of the expected result.
float colModel(int K, const float* w, const float* r) {
  if (K == 4) return std::fma(w[0], r[0], w[1] * r[1]) + std::fma(w[2], r[2], w[3] * r[3]);
  return (std::fma(r[0], w[0], w[1] * r[1]) + std::fma(r[2], w[2], w[3] * r[3])) + std::fma(r[4], w[4], w[5] * r[5]);
}

std::vector<uint8_t> model(const Plane<uint8_t>& p, const ResizeSpec* s, int border) {
  const ResizeAxis &ax = s->axisX, &ay = s->axisY;
  // L is the number of taps before the indexed pixel: 1 for two lobes and 2 for three. With three
  // lobes the taps run from index - 2 to index + 3.
  const int K = 2 * s->lanczosLobes, L = K / 2 - 1, c = p.c;
  const int W = int(ax.dstLen), H = int(ay.dstLen);
  // One bit per side: 0x51 lets the top and left be read from memory and replicates the other two,
  // while 0xA1 does so for the bottom and right.
  const bool all = (border & 0xF0) == 0xF0, mT = all || (border & 0x10), mB = all || (border & 0x20),
             mL = all || (border & 0x40), mR = all || (border & 0x80);
  const bool fast = s->mode == 1;
  std::vector<uint8_t> out(size_t(W) * H * c);
  for (int i = 0; i < H; ++i)
    for (int j = 0; j < W; ++j)
      for (int ch = 0; ch < c; ++ch) {
        float rf[6];
        int32_t rq[6];
        for (int q = 0; q < K; ++q) {
          const int row = clampTo(ay.index[i] + q - L, p.h, mT, mB);
          float e[6];
          int32_t S = 0;
          for (int k = 0; k < K; ++k) {
            const uint8_t v = p.at(clampTo(ax.index[j] + k - L, p.w, mL, mR), row, ch);
            e[k] = float(v);
            if (fast) S += int32_t(ax.coeffsQ14[K * j + k]) * v;
          }
          if (fast)
            rq[q] = std::min(std::max((S + 128) >> 8, -32768), 32767);
          else
            rf[q] = rowModel(K, c, ax.coeffs32f + K * j, e);
        }
        int v;
        if (fast) {
          // Half of 2^20, so the shift below rounds: 14 and 6 fraction bits add up to 20.
          // Continuing the example, 6400 * 16384 + 524288 shifted right by 20 gives 100.
          int32_t acc = 524288;
          for (int q = 0; q < K; ++q) acc += int32_t(ay.coeffsQ14[K * i + q]) * rq[q];
          v = std::min(std::max(acc >> 20, 0), 255);
        } else {
          // Negative weights can overshoot at an edge, so the rounded value is clamped before it
          // becomes a byte.
          v = int(std::min(std::max(std::nearbyint(colModel(K, ay.coeffs32f + K * i, rf)), 0.0f), 255.0f));
        }
        out[(size_t(i) * W + j) * c + ch] = uint8_t(v);
      }
  return out;
}

using RL = StatusCode (*)(const uint8_t*, int64_t, uint8_t*, int64_t, ImagePointL, ImageSizeL, BorderType,
                          const uint8_t*, const ResizeSpec*, uint8_t*);
// Indexed by channel count. Entries 0 and 2 are null and must not be called.
const RL kFns[5] = {nullptr, ovkiResizeLanczos_8u_C1R_L, nullptr, ovkiResizeLanczos_8u_C3R_L,
                    ovkiResizeLanczos_8u_C4R_L};

// The whole destination by tiles of tw x th, each work buffer of exactly the
// queried size in guarded memory.
std::vector<uint8_t> run(Plane<uint8_t>& p, const ResizeSpec* spec, ImageSizeL d, int border, int tw, int th) {
  const int c = p.c;
  std::vector<uint8_t> dst(size_t(d.width) * d.height * c, 7);
  for (int64_t y = 0; y < d.height; y += th)
    for (int64_t x = 0; x < d.width; x += tw) {
      // The last tile of a row or column is cut to what is left: width 29 in steps of 5 ends with
      // a tile of 4.
      const ImageSizeL tile{std::min<int64_t>(tw, d.width - x), std::min<int64_t>(th, d.height - y)};
      int64_t bytes = 0;
      EXPECT_EQ(ovkiResizeGetBufferSize_L(spec, tile, c, &bytes), StatusOk);
      ovktest::GuardedBytes buf(static_cast<size_t>(bytes));
      ImagePointL so{};
      EXPECT_EQ(ovkiResizeGetSrcOffset_L(spec, {x, y}, &so), StatusOk);
      // The function expects the source pointer already moved to the tile's own offset, while the
      // destination offset is passed separately as {x, y}.
      const uint8_t* ps = p.roi() + size_t(so.y) * p.stride + size_t(so.x) * c;
      EXPECT_EQ(kFns[c](ps, p.step(), dst.data() + (size_t(y) * d.width + x) * c, d.width * c, {x, y}, tile, border,
                        nullptr, spec, buf.data()),
                StatusOk);
      EXPECT_TRUE(buf.canariesIntact());
    }
  return dst;
}

struct Geo {
  ImageSizeL s, d;
};

TEST(ResizeLanczos8uInternal, MatchesModelBothModes) {
  const Geo geos[] = {{{6, 6}, {6, 6}}, {{13, 11}, {29, 23}}, {{40, 30}, {17, 12}}, {{7, 50}, {21, 6}}};
  int seed = 0;
  for (int lobes : {2, 3})
    for (int hint : {int(HintFast), int(HintAccurate)})
      for (int c : {1, 3, 4})
        for (const Geo& g : geos)
          for (int b : {int(BorderReplicate), 0x51, 0xA1, 0xF0}) {
            Plane<uint8_t> p(int(g.s.width), int(g.s.height), c, 3, ++seed);
            int64_t specSize = 0, initSize = 0;
            ASSERT_EQ(ovkiResizeGetSize_L(g.s, g.d, Type8u, InterpLanczos, 0, &specSize, &initSize), StatusOk);
            std::vector<uint8_t> mem(specSize), init(initSize);
            auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
            ASSERT_EQ(ovkiResizeLanczosInit_8u_L(g.s, g.d, lobes, AlgorithmHint(hint), spec, init.data()), StatusOk);
            const std::vector<uint8_t> whole = run(p, spec, g.d, b, int(g.d.width), int(g.d.height));
            const std::vector<uint8_t> want = model(p, ovk::image::resize::alignedSpec(spec), b);
            for (size_t i = 0; i < want.size(); ++i)
              ASSERT_EQ(int(whole[i]), int(want[i]))
                  << "lobes " << lobes << " hint " << hint << " c " << c << " " << g.s.width << "x" << g.s.height
                  << " b " << b << " at " << i;
            // 64 exceeds each destination size here, so the last two pairs give columns one pixel
            // wide at full height and bands two rows high at full width.
            for (auto [tw, th] : {std::pair{5, 3}, std::pair{1, 64}, std::pair{64, 2}})
              ASSERT_EQ(run(p, spec, g.d, b, tw, th), whole) << "tiles " << tw << "x" << th;
          }
}

}  // namespace
