// The float derivative filters against a plain model of their three paths,
// bit for bit: the small path from per-pixel border lookups, the buffered
// path from the work row that stands for each source row (the left and
// right rules where a side is not in memory and on the border rows above,
// constant rows, the rows below copied from rows held), the direct path
// with its head and tail groups placed by the destination's alignment; the
// paths chosen by size, border word and place; and the worked values of
// each mask (ramps, constant borders, single pixels, mirrored edges).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "common/guarded.h"
#include "image/fixed/float_masks.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using namespace ovk::image::fmask;
using ovktest::Plane;

// The pixel by the border rules, mapped row first, then column.
float lookUp(const Plane<float>& p, int x, int y, float v, int border) {
  const int w = p.w, h = p.h, fl = border & 0xF0, kind = border & 7;
  if (fl == 0xF0) return p.at(x, y, 0);
  auto fold = [](int i, int n) {
    if (n == 1) return 0;
    const int period = 2 * n - 2;
    i = ((i % period) + period) % period;
    return i < n ? i : period - i;
  };
  auto map = [&](int i, int n, bool lo, bool hi, bool& constant) {
    if (i >= 0 && i < n) return i;
    const bool mem = i < 0 ? lo : hi;
    if (mem) return i;
    if (kind == BorderConstant) constant = true;
    if (kind == BorderReplicate) return i < 0 ? 0 : n - 1;
    if (i < 0 && hi) return -i;
    if (i >= n && lo) return 2 * n - 2 - i;
    return fold(i, n);
  };
  bool constant = false;
  const int yy = map(y, h, fl & 0x10, fl & 0x20, constant);
  if (constant) return v;
  const int xx = map(x, w, fl & 0x40, fl & 0x80, constant);
  if (constant) return v;
  return p.at(xx, yy, 0);
}

template <class M>
std::vector<float> model(const Plane<float>& p, int border, float v, bool inPlace, std::uintptr_t dstAddr,
                         std::int64_t dstStepBytes) {
  constexpr int K = M::K, H = K / 2;
  const int w = p.w, h = p.h, fl = border & 0xF0, kind = border & 7;
  const bool all = fl == 0xF0, memT = fl & 0x10, memB = fl & 0x20, memL = fl & 0x40, memR = fl & 0x80;
  std::vector<float> out(size_t(w) * h);
  const bool small = K == 3 ? (w < 17 || h < 2) : (w < 21 || h < 5);
  if (small) {
    auto R = [&](int x, int r) { return M::smallRow([&](int dx) { return lookUp(p, x + dx, r, v, border); }); };
    const bool mirrorLast = kind == BorderMirror && !memB && !all;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float c[K];
        if (mirrorLast && y == h - 1) {
          if (M::kZeroMirrorLast) {
            out[size_t(y) * w + x] = 0.0f;
            continue;
          }
          for (int k = 0; k < K; ++k) c[k] = R(x, y - std::abs(k - H));
        } else {
          for (int k = 0; k < K; ++k) c[k] = R(x, y - H + k);
        }
        out[size_t(y) * w + x] = M::smallCol(c);
      }
    return out;
  }
  // The direct path: column combinations first, then the row's.
  auto body = [](const float* const* r, int x) {
    float C[K];
    for (int k = 0; k < K; ++k) C[k] = M::dcol(r, x - H + k);
    return M::drow(C + H);
  };
  auto edge = [&](const float* const* r, int x) {
    if constexpr (M::kDirectEdge)
      return M::directEdge(r, x);
    else
      return body(r, x);
  };
  if (all && !inPlace) {
    for (int y = 0; y < h; ++y) {
      const float* r[K];
      for (int k = 0; k < K; ++k) r[k] = &p.data[size_t(y - H + k + p.m) * p.stride + p.m];
      const std::uintptr_t row = dstAddr + std::uintptr_t(y) * std::uintptr_t(dstStepBytes);
      const int off = int((row % 64) / 4);
      const int head = !M::kDirectEdge || off == 0 ? 0 : std::min(16 - off, w);
      const int tail = M::kDirectEdge ? (w - head) % 8 : 0;
      for (int x = 0; x < w; ++x)
        out[size_t(y) * w + x] = x < head || x >= w - tail ? edge(r, x) : body(r, x);
    }
    return out;
  }
  // The work row standing for source row r.
  std::function<std::vector<float>(int)> work = [&](int r) -> std::vector<float> {
    std::vector<float> q(w + 8);
    auto pass = [&](int src, bool edge) {
      const float* s = &p.data[size_t(src + p.m) * p.stride + p.m];
      if (memL && memR && !edge) {
        for (int x = 0; x < w; ++x) q[x] = M::row(s + x);
      } else {
        M::edgeLeft(memL ? kInMem : kind, s, v, q.data());
        for (int x = H; x < w - H; ++x) q[x] = M::row(s + x);
        M::edgeRight(memR ? kInMem : kind, s, w, v, q.data());
      }
    };
    if (r >= 0 && r < h) {
      pass(r, false);
    } else if (r < 0) {
      if (all || memT)
        pass(r, !all);
      else if (kind == BorderConstant)
        std::fill(q.begin(), q.end(), M::constRow(v));
      else
        pass(kind == BorderMirror ? -r : 0, true);
    } else {
      if (memB)
        pass(r, false);
      else if (kind == BorderConstant)
        std::fill(q.begin(), q.end(), M::constRow(v));
      else
        return work(kind == BorderMirror ? 2 * h - 2 - r : h - 1);
    }
    return q;
  };
  std::vector<std::vector<float>> rows;
  for (int r = -H; r < h + H; ++r) rows.push_back(work(r));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float c[K];
      for (int k = 0; k < K; ++k) c[k] = rows[y + k][x];
      out[size_t(y) * w + x] = M::col(c);
    }
  return out;
}

using Fn = StatusCode (*)(const float*, int, float*, int, ImageSize, MaskSizeCode, BorderType, float, uint8_t*);

const ImageSize kRois[] = {{1, 1}, {3, 2},  {16, 7}, {17, 1}, {17, 2}, {20, 4}, {20, 9},
                           {21, 4}, {21, 5}, {22, 6}, {40, 3}, {57, 11}, {96, 5}};
const int kBorders[] = {BorderReplicate, BorderMirror, BorderConstant, 0x11, 0x13, 0x23, 0x31, 0x43,
                        0x86, 0xC1, 0xC3, 0xD3, 0xE6, 0x73, 0xF0, 0xF3};

template <class M, size_t NR = std::size(kRois), size_t NB = std::size(kBorders)>
void check(const char* name, Fn fn, int mask, const ImageSize (&rois)[NR] = kRois,
           const int (&borders)[NB] = kBorders) {
  int seed = 3;
  int32_t bytes = 0;
  for (ImageSize r : rois)
    for (int b : borders)
      for (int place = 0; place < 3; ++place) {
        Plane<float> p(r.width, r.height, 1, 2, ++seed, -100, 100);
        ASSERT_EQ(ovkiFilterSobelVertBorderGetBufferSize(r, MaskSizeCode(mask), Type32f, Type32f, 1, &bytes),
                  StatusOk);
        std::vector<uint8_t> buf(size_t(bytes) + 1);
        const float v = 7.25f;
        const bool inPlace = place == 2;
        // Destinations at three alignments (floats past a 64-byte line).
        const int lead = place == 0 ? 0 : 5;
        const int dstStride = r.width + 19;
        std::vector<float> mem(size_t(dstStride) * r.height + 64, -1.0f);
        float* base = reinterpret_cast<float*>((reinterpret_cast<std::uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
        float* dst = inPlace ? p.roi() : base + lead;
        const int dstStep = inPlace ? p.step() : dstStride * 4;
        const Plane<float> orig = p;
        const std::vector<float> want =
            model<M>(orig, b, v, inPlace, reinterpret_cast<std::uintptr_t>(dst), dstStep);
        ASSERT_EQ(fn(p.roi(), p.step(), dst, dstStep, r, MaskSizeCode(mask), BorderType(b), v, buf.data() + 1),
                  StatusOk);
        for (int y = 0; y < r.height; ++y)
          for (int x = 0; x < r.width; ++x) {
            const float got = inPlace ? p.at(x, y, 0) : dst[size_t(y) * dstStride + x];
            const float exp = want[size_t(y) * r.width + x];
            ASSERT_EQ(std::memcmp(&got, &exp, 4), 0)
                << name << " " << r.width << "x" << r.height << " b " << std::hex << b << std::dec << " place "
                << place << " at " << x << "," << y << ": " << got << " vs " << exp;
          }
      }
}

TEST(FloatMaskInternal, PathsMatchModel) {
  check<SobelVert3>("SobelVert3", ovkiFilterSobelVertBorder_32f_C1R, Mask3x3);
  check<SobelVert5>("SobelVert5", ovkiFilterSobelVertBorder_32f_C1R, Mask5x5);
  check<SobelNegVert3>("SobelNegVert3", ovkiFilterSobelNegVertBorder_32f_C1R, Mask3x3);
  check<SobelNegVert5>("SobelNegVert5", ovkiFilterSobelNegVertBorder_32f_C1R, Mask5x5);
  check<SobelHoriz3>("SobelHoriz3", ovkiFilterSobelHorizBorder_32f_C1R, Mask3x3);
  check<SobelHoriz5>("SobelHoriz5", ovkiFilterSobelHorizBorder_32f_C1R, Mask5x5);
  check<SobelVertSecond3>("SobelVertSecond3", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask3x3);
  check<SobelVertSecond5>("SobelVertSecond5", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask5x5);
  check<SobelHorizSecond3>("SobelHorizSecond3", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask3x3);
  check<SobelHorizSecond5>("SobelHorizSecond5", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask5x5);
  check<ScharrVert3>("ScharrVert3", ovkiFilterScharrVertMaskBorder_32f_C1R, Mask3x3);
  check<ScharrHoriz3>("ScharrHoriz3", ovkiFilterScharrHorizMaskBorder_32f_C1R, Mask3x3);
  check<PrewittVert3>("PrewittVert3", ovkiFilterPrewittVertBorder_32f_C1R, Mask3x3);
  check<PrewittHoriz3>("PrewittHoriz3", ovkiFilterPrewittHorizBorder_32f_C1R, Mask3x3);
}

// The per-pixel border lookup: each position names the pixel (column, row)
// it reads, or the border value (-1, -1).
TEST(FloatMaskInternal, PixelLookUp) {
  Plane<float> p(3, 3, 1, 4, 1, 0, 0);
  for (int y = -4; y < 7; ++y)
    for (int x = -4; x < 7; ++x) p.data[size_t(y + 4) * p.stride + (x + 4)] = float(100 * (y + 10) + (x + 10));
  auto at = [&](int w, int h, int x, int y, int kind, int flags) {
    return pixelAt(p.roi(), p.step(), w, h, x, y, -1.0f, kind, flags);
  };
  auto px = [](int x, int y) { return float(100 * (y + 10) + (x + 10)); };
  struct Case {
    int w, h, x, y, kind, flags, wx, wy;
  };
  const Case cases[] = {
      {3, 1, 1, -2, BorderMirror, 0, 1, 0},       // a side of one: every outside row is row 0
      {1, 3, 2, 1, BorderMirror, 0, 0, 1},
      {3, 3, 0, -5, BorderMirror, 0, 0, 1},       // folded until inside, period 4
      {3, 3, 0, 7, BorderMirror, 0, 0, 1},
      {3, 2, 0, -2, BorderMirror, 0x20, 0, 2},    // the opposite side in memory: no further folding
      {3, 3, 0, 5, BorderMirror, 0x10, 0, -1},
      {3, 3, -1, 4, BorderReplicate, 0, 0, 2},    // replicate at a corner
      {3, 3, 6, -3, BorderReplicate, 0, 2, 0},
      {3, 3, 1, -1, BorderReplicate, 0x10, 1, -1}, // top in memory
      {3, 3, 1, 3, BorderReplicate, 0x10, 1, 2},
      {3, 3, -1, -1, BorderInMemAll, 0xF0, -1, -1},
      {3, 3, 1, -1, BorderConstant, 0, -1000, 0}, // constant rows and columns give the value
      {3, 3, -1, 1, BorderConstant, 0x10, -1000, 0},
      {3, 3, -1, -1, BorderConstant, 0x50, -1, -1},
  };
  for (const Case& c : cases) {
    const float want = c.wx == -1000 ? -1.0f : px(c.wx, c.wy);
    EXPECT_EQ(at(c.w, c.h, c.x, c.y, c.kind, c.flags), want) << c.x << "," << c.y << " kind " << c.kind;
  }
}

// Destinations of 2 MB and more take streaming stores: the same values.
TEST(FloatMaskInternal, LargeRegionsMatchModel) {
  const ImageSize big[] = {{1031, 517}};
  const int borders[] = {BorderReplicate, 0xF0};
  check<SobelVert3>("SobelVert3", ovkiFilterSobelVertBorder_32f_C1R, Mask3x3, big, borders);
  check<SobelHoriz5>("SobelHoriz5", ovkiFilterSobelHorizBorder_32f_C1R, Mask5x5, big, borders);
  check<SobelNegVert5>("SobelNegVert5", ovkiFilterSobelNegVertBorder_32f_C1R, Mask5x5, big, borders);
}

// Wide regions: every border rule at the ends of rows of 2049 and 3001.
TEST(FloatMaskInternal, WideRegionsMatchModel) {
  const ImageSize wide[] = {{2049, 6}, {3001, 5}};
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant, 0x13, 0x43, 0x86, 0xC1, 0xD3};
  check<SobelVert5>("SobelVert5", ovkiFilterSobelVertBorder_32f_C1R, Mask5x5, wide, borders);
  check<SobelHoriz3>("SobelHoriz3", ovkiFilterSobelHorizBorder_32f_C1R, Mask3x3, wide, borders);
  check<SobelHorizSecond5>("SobelHorizSecond5", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask5x5, wide, borders);
  check<PrewittVert3>("PrewittVert3", ovkiFilterPrewittVertBorder_32f_C1R, Mask3x3, wide, borders);
}

// The five-row column core for short pieces: r0 + 4 r1 + 6 r2 + 4 r3 + r4
// as (r0 + r4), then 6 r2 + that fused, then 4 (r1 + r3) + that fused, for
// n = 0 to 16 on rows that end right after element n - 1 (at an unreadable
// page); elements from n on keep their values; NaN and infinities pass
// through; ones give 16.
TEST(FloatMaskInternal, SmoothColumnsShortPiece) {
  const float specials[] = {std::nanf(""), INFINITY, -INFINITY, 1e30f, -3e-38f, 0.1f, -0.0f};
  for (int n = 0; n <= 16; ++n)
    for (int trial = 0; trial < 4; ++trial) {
      std::unique_ptr<ovktest::Guarded<float>> guards[5];
      float* rows[5];
      for (int k = 0; k < 5; ++k) {
        guards[k] = std::make_unique<ovktest::Guarded<float>>(size_t(n));
        rows[k] = guards[k]->data();
      }
      for (int k = 0; k < 5; ++k)
        for (int j = 0; j < n; ++j) {
          const unsigned h = unsigned(j * 131 + k * 29 + trial * 7919) * 2654435761u;
          rows[k][j] = trial == 0 ? 1.0f
                       : (h >> 28) == 0 ? specials[(h >> 8) % 7]
                                       : std::ldexp(float(int(h >> 9) - (1 << 22)), int(h % 40) - 40);
        }
      ovktest::Guarded<float> dst(16);
      dst.fill(-7.5f);
      smoothCols5Short(rows[0], rows[1], rows[2], rows[3], rows[4], dst.data(), n);
      for (int j = 0; j < 16; ++j) {
        float want = -7.5f;
        if (j < n) {
          const float a = rows[0][j] + rows[4][j], b = rows[1][j] + rows[3][j];
          want = std::fmaf(4.0f, b, std::fmaf(6.0f, rows[2][j], a));
          if (trial == 0) {
            ASSERT_EQ(want, 16.0f);
          }
        }
        ASSERT_EQ(std::memcmp(&dst[j], &want, 4), 0) << "n " << n << " trial " << trial << " at " << j;
      }
      ASSERT_TRUE(dst.canariesIntact());
    }
}

// The whole-row column pass against smooth5 column by column, for every
// span length and start up to two vector pieces.
TEST(FloatMaskInternal, SmoothColumnsMatchColumnByColumn) {
  std::vector<float> data(5 * 64);
  for (size_t i = 0; i < data.size(); ++i) data[i] = std::ldexp(float(int(i * 2654435761u >> 8) % 100003), -int(i % 13));
  const float* r[5];
  for (int k = 0; k < 5; ++k) r[k] = data.data() + 64 * k;
  for (int c0 = 0; c0 < 3; ++c0)
    for (int c1 = c0; c1 <= 40; ++c1) {
      std::vector<float> q(64, -1.0f);
      smoothCols5(r, c0, c1, q.data());
      for (int c = 0; c < 64; ++c) {
        const float want = c >= c0 && c < c1 ? smooth5(r, c) : -1.0f;
        ASSERT_EQ(std::memcmp(&q[c], &want, 4), 0) << c0 << " " << c1 << " " << c;
      }
    }
}

}  // namespace
