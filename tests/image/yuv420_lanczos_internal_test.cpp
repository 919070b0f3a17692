// Two-plane 4:2:0 Lanczos resize (2 and 3 lobes, replicated border and
// border in memory), through the exported entries, against a model that
// reads the record's tables: inside, each tap row passed along x and the
// rows combined in the processor's orders; in the frame the record's edge
// counts name, per tap row a fused chain over the clamped columns, times
// the row weight, the products added pairwise. Any tiling gives the whole
// image; everything within 1 of a double windowed sinc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "image/resize/yuv/yuv420.h"
#include "ovki.h"

namespace {

// Owns the raw spec bytes. The exported entries take the unadjusted pointer from spec(), while
// rec() finds the aligned record inside the same block so that the model can read its tables.
// Returning the struct from setup keeps the heap block where it is, so addresses taken during the
// init stay valid.
struct Lanczos420 {
  ImageSize s, d;
  int lobes;
  std::vector<uint8_t> mem;
  Yuv420ResizeSpec* spec() { return reinterpret_cast<Yuv420ResizeSpec*>(mem.data()); }
  const Yuv420ResizeSpec* rec() { return ovk::image::resize::yuv::aligned420(spec()); }
};

// Sizes come first, then the init fills the spec. The init buffer is passed three bytes into its
// allocation, with three bytes added to make up for it, so the init has to cope with a poorly
// aligned work pointer. Comparing with GE 0 lets positive statuses through and fails on negative
// ones.
Lanczos420 setup(ImageSize s, ImageSize d, int lobes) {
  int specSize = 0, initSize = 0;
  EXPECT_GE(ovkiResizeYUV420GetSize(s, d, InterpLanczos, 0, &specSize, &initSize), 0);
  Lanczos420 u{s, d, lobes, std::vector<uint8_t>(specSize)};
  std::vector<uint8_t> init(initSize + 3);
  EXPECT_GE(ovkiResizeYUV420LanczosInit(s, d, lobes, u.spec(), init.data() + 3), 0);
  return u;
}

// A plane of c channels, w x h pixels, read through a clamp or a margin.
struct PlaneView {
  const uint8_t* p;  // pixel (0, 0)
  int64_t step, w, h, c;
  // x and y count pixels of this plane, and c converts x to bytes, so an interleaved plane steps
  // by 2. With clamp the border pixel is repeated. Without it the address is used as it is, and
  // the caller must have real memory there.
  int at(int64_t x, int64_t y, int ch, bool clamp) const {
    if (clamp) x = std::min(std::max<int64_t>(x, 0), w - 1), y = std::min(std::max<int64_t>(y, 0), h - 1);
    return p[y * step + x * c + ch];
  }
};

// The grouping matters, not just the sum: fused and plain products round differently, and the test
// compares bytes exactly. With one channel and six taps, the even taps (0, 2, 4) and the odd taps
// (1, 3, 5) are summed apart and joined last; with two channels, neighbouring taps are paired
// instead. Reordering any term can flip a result that lies near a half.
float rowSum(int C, int T, const float* w, const float* e) {
  using std::fma;
  if (T == 4) {
    if (C == 1) return (w[0] * e[0] + w[1] * e[1]) + (w[2] * e[2] + w[3] * e[3]);
    return fma(e[0], w[0], w[3] * e[3]) + fma(e[1], w[1], w[2] * e[2]);
  }
  const float p0 = w[0] * e[0], p1 = w[1] * e[1], p2 = w[2] * e[2], p3 = w[3] * e[3];
  if (C == 1) return fma(e[4], w[4], p0 + p2) + fma(e[5], w[5], p1 + p3);
  return (fma(e[0], w[0], p1) + fma(e[2], w[2], p3)) + fma(e[4], w[4], w[5] * e[5]);
}

// Combines the T row sums in neighbouring pairs. Unlike rowSum, the order is the same for one and
// two channels.
float colSum(int T, const float* w, const float* r) {
  using std::fma;
  if (T == 4) return fma(w[0], r[0], w[1] * r[1]) + fma(w[2], r[2], w[3] * r[3]);
  return (fma(r[0], w[0], w[1] * r[1]) + fma(r[2], w[2], w[3] * r[3])) + fma(r[4], w[4], w[5] * r[5]);
}

uint8_t toByte(float v) {
  const float r = std::nearbyint(v);
  return uint8_t(r < 0 ? 0 : (r > 255 ? 255 : r));
}

// Destination plane pixel (x, y), channel ch.
uint8_t model(const Yuv420ResizeSpec* s, const PlaneView& v, int64_t x, int64_t y, int ch, bool replicate) {
  // T is the tap count and L the number of taps before the indexed sample: 3 lobes give T = 6 and
  // L = 2, so the taps run from n - 2 to n + 3.
  const int T = 2 * s->lobes, L = s->lobes - 1;
  const Yuv420Axis &ax = s->axisX, &ay = s->axisY;
  const int64_t n = ay.pIndex[y], m = ax.pIndex[x];
  const float* wy = ay.pWeight + T * y;
  const float* wx = ax.pWeight + T * x;
  // Both planes read the same index and weight tables, since halving source and destination keeps
  // the ratio. Chroma just stops at half the length, so its trailing edge band must be counted
  // back from dstLen / 2.
  const int64_t dw = v.c == 1 ? ax.dstLen : ax.dstLen / 2, dh = v.c == 1 ? ay.dstLen : ay.dstLen / 2;
  // When the border is in memory no pixel counts as frame, so the inside order applies right up to
  // the plane's edges.
  const bool frame = replicate && (y < ay.leadingEdgeCount || y >= dh - ay.trailingEdgeCount ||
                                   x < ax.leadingEdgeCount || x >= dw - ax.trailingEdgeCount);
  float e[6] = {}, r[6] = {};
  if (frame) {
    float p[6] = {};
    for (int k = 0; k < T; ++k) {
      for (int t = 0; t < T; ++t) e[t] = float(v.at(m - L + t, n - L + k, ch, true));
      float h = std::fma(wx[0], e[0], wx[1] * e[1]);
      for (int t = 2; t < T; ++t) h = std::fma(wx[t], e[t], h);
      p[k] = h * wy[k];
    }
    // Rows 0 and 2 are added, then 1 and 3, then the two halves; six taps add rows 4 and 5 as one
    // last pair. This differs from colSum, so a pixel put on the wrong side of the frame may
    // differ in its last bit.
    float total = (p[0] + p[2]) + (p[1] + p[3]);
    if (T == 6) total = total + (p[4] + p[5]);
    return toByte(total);
  }
  for (int k = 0; k < T; ++k) {
    // Unclamped: under the replicated border the planes have no margin, so this relies on the edge
    // counts covering each pixel whose taps leave the plane.
    for (int t = 0; t < T; ++t) e[t] = float(v.at(m - L + t, n - L + k, ch, false));
    r[k] = rowSum(int(v.c), T, wx, e);
  }
  return toByte(colSum(T, wy, r));
}

// sinc(d) times sinc(d / a), written as one fraction. The early returns cover the 0/0 at the
// centre and cut the window off at a lobes. For a = 2 and d = 0.5 it gives about 0.573.
double sincWindow(double d, int a) {
  if (std::fabs(d) < 1e-12) return 1.0;
  if (std::fabs(d) >= a) return 0.0;
  const double pd = M_PI * d;
  return a * std::sin(pd) * std::sin(pd / a) / (pd * pd);
}

// The double windowed sinc of the same positions, source edges replicated.
double sincRef(const Yuv420ResizeSpec* s, const PlaneView& v, int64_t x, int64_t y, int ch) {
  const int a = s->lobes;
  // Maps the pixel centre to the source and takes the floor as the base sample. At a ratio of 1/2,
  // pixel 0 lies at -0.25, so n = -1 and three lobes start at sample -3. Dividing by the sum makes
  // the weights add up to 1, which keeps flat areas flat.
  auto weights = [&](const Yuv420Axis& ax, int64_t i, int64_t& n, double* w) {
    const double p = (double(i) + 0.5) * double(ax.srcPeriod) / double(ax.dstPeriod) - 0.5;
    n = int64_t(std::floor(p));
    double sum = 0;
    for (int k = 0; k < 2 * a; ++k) sum += (w[k] = sincWindow(p - double(n - a + 1 + k), a));
    for (int k = 0; k < 2 * a; ++k) w[k] /= sum;
  };
  int64_t n, m;
  double wy[6], wx[6];
  weights(s->axisY, y, n, wy);
  weights(s->axisX, x, m, wx);
  double t = 0;
  for (int k = 0; k < 2 * a; ++k)
    for (int q = 0; q < 2 * a; ++q) t += wy[k] * wx[q] * v.at(m - a + 1 + q, n - a + 1 + k, ch, true);
  // Left unclamped, so overshoot is possible and the caller limits it to 0..255 before comparing.
  return t;
}

struct Planes {
  int W, H, margin;
  std::vector<uint8_t> y, uv;  // with `margin` pixels of random data around
  int64_t yStep() const { return W + 2 * margin; }
  // The margin counts chroma pairs here, so it takes twice as many bytes as in luma. For W = 13
  // and a margin of 4, the luma step is 21 bytes and the chroma step 2 * (6 + 8) = 28.
  int64_t uvStep() const { return 2 * (W / 2 + 2 * margin); }
  const uint8_t* y0() const { return y.data() + margin * yStep() + margin; }
  const uint8_t* uv0() const { return uv.data() + margin * uvStep() + 2 * margin; }
};

// Random margins make an in-memory border distinguishable from a replicated one. Chroma gets its
// own seed so that mixed-up planes show.
Planes planes(int W, int H, int margin, uint64_t seed) {
  Planes p{W, H, margin, {}, {}};
  p.y = ovktest::uniform<uint8_t>(size_t((H + 2 * margin) * p.yStep()), 0, 255, seed);
  p.uv = ovktest::uniform<uint8_t>(size_t((H / 2 + 2 * margin) * p.uvStep()), 0, 255, seed + 7);
  return p;
}

struct Tile {
  int x, y, w, h;
};

// Resizes one tile into its place in the full destination planes. The source pointers are moved to
// the offset the library reports for the tile, and the work buffer has exactly the queried size.
// The status is returned unchecked, because trimmed tiles are acceptable to the caller.
StatusCode run(Lanczos420& u, const Planes& p, int border, Tile t, std::vector<uint8_t>& dy, std::vector<uint8_t>& duv) {
  const int dw = u.d.width;
  ImagePoint so{};
  EXPECT_EQ(ovkiResizeYUV420GetSrcOffset(u.spec(), {t.x, t.y}, &so), StatusOk);
  int bufSize = 0;
  EXPECT_GE(ovkiResizeYUV420GetBufferSize(u.spec(), {t.w, t.h}, &bufSize), 0);
  ovktest::Guarded<uint8_t> buf(static_cast<size_t>(bufSize));
  const int dyStep = dw, duvStep = 2 * (dw / 2);
  // A chroma pair spans two luma columns and two bytes, so the luma x serves directly as the
  // chroma byte offset, while y is halved. A tile at (6, 4) starts at chroma row 2, byte 6, which
  // is pair 3. This holds only for even offsets.
  return ovkiResizeYUV420Lanczos_8u_P2R(p.y0() + so.y * p.yStep() + so.x, int(p.yStep()),
                                        p.uv0() + (so.y / 2) * p.uvStep() + so.x, int(p.uvStep()),
                                        dy.data() + size_t(t.y) * dyStep + t.x, dyStep,
                                        duv.data() + size_t(t.y / 2) * duvStep + t.x, duvStep, {t.x, t.y},
                                        {t.w, t.h}, BorderType(border), nullptr, u.spec(), buf.data());
}

struct Case {
  ImageSize s, d;
  int lobes;
};

// Mixes doubling, fractional enlargement and reduction, both lobe counts, and an odd source width
// with an odd destination height.
const Case kCases[] = {{{64, 48}, {128, 96}, 3}, {{64, 48}, {128, 96}, 2}, {{64, 48}, {40, 30}, 3},
                       {{64, 48}, {40, 30}, 2},  {{30, 24}, {58, 40}, 3},  {{13, 12}, {30, 9}, 2},
                       {{12, 12}, {90, 90}, 3},  {{100, 60}, {34, 22}, 3}};

TEST(Yuv420Lanczos, BothPlanesAgainstTheModelAnyTiling) {
  for (const Case& k : kCases)
    for (int border : {int(BorderReplicate), int(BorderInMemAll)}) {
      SCOPED_TRACE(::testing::Message() << k.s.width << "x" << k.s.height << " -> " << k.d.width << "x"
                                        << k.d.height << " lobes " << k.lobes << " border " << border);
      Lanczos420 u = setup(k.s, k.d, k.lobes);
      const bool rep = border == BorderReplicate;
      // The replicated border reads nothing beyond the planes: none there.
      Planes p = planes(k.s.width, k.s.height, rep ? 0 : 4, 31);
      const Yuv420ResizeSpec* s = u.rec();
      // The model fills only the even part. In the 30x9 case row 8 stays zero in both the expected
      // and the actual plane, so the comparison also shows that the resize left it alone.
      const int Wd = k.d.width & ~1, Hd = k.d.height & ~1;
      const PlaneView vy{p.y0(), p.yStep(), k.s.width & ~1, k.s.height & ~1, 1};
      const PlaneView vuv{p.uv0(), p.uvStep(), k.s.width / 2, k.s.height / 2, 2};
      std::vector<uint8_t> my(size_t(k.d.width) * k.d.height), muv(size_t(k.d.width / 2) * 2 * (k.d.height / 2));
      int worst = 0;
      for (int y = 0; y < Hd; ++y)
        for (int x = 0; x < Wd; ++x) {
          my[size_t(y) * k.d.width + x] = model(s, vy, x, y, 0, rep);
          // Only the replicated border is measured, because sincRef clamps its taps. Subtracting
          // 1e-6 before ceil forgives noise in the reference: a gap of 1.0000005 counts as 1, a
          // gap of 1.2 as 2.
          if (rep) worst = std::max(worst, int(std::ceil(std::fabs(my[size_t(y) * k.d.width + x] -
                                                                    std::clamp(sincRef(s, vy, x, y, 0), 0.0, 255.0)) -
                                                          1e-6)));
        }
      for (int y = 0; y < Hd / 2; ++y)
        for (int x = 0; x < Wd / 2; ++x)
          for (int ch = 0; ch < 2; ++ch) {
            uint8_t& o = muv[size_t(y) * 2 * (k.d.width / 2) + 2 * x + ch];
            o = model(s, vuv, x, y, ch, rep);
            if (rep)
              worst = std::max(worst, int(std::ceil(std::fabs(o - std::clamp(sincRef(s, vuv, x, y, ch), 0.0, 255.0)) -
                                                    1e-6)));
          }
      if (rep) {
        EXPECT_LE(worst, 1) << "against the double windowed sinc";
      }
      // Whole image first, then small tiles, all starting at even positions so that chroma pairs
      // are never split. Tiles of 6 across 128 columns leave the last one, at 126, hanging over
      // the edge, hence the reduced-region status accepted below.
      for (Tile t0 : {Tile{0, 0, k.d.width, k.d.height}, Tile{0, 0, 6, 4}, Tile{0, 0, 10, 14}, Tile{0, 0, 2, 2}}) {
        std::vector<uint8_t> dy(my.size(), 0), duv(muv.size(), 0);
        for (int y = 0; y < Hd; y += t0.h)
          for (int x = 0; x < Wd; x += t0.w) {
            const StatusCode st = run(u, p, border, {x, y, t0.w, t0.h}, dy, duv);
            ASSERT_TRUE(st == StatusOk || st == StatusRegionReduced) << st;
          }
        EXPECT_EQ(dy, my) << "Y, tiles " << t0.w << "x" << t0.h;
        EXPECT_EQ(duv, muv) << "UV, tiles " << t0.w << "x" << t0.h;
      }
    }
}

// Planes ending at a guard page: the replicated border reads none of the
// memory around them.
TEST(Yuv420Lanczos, ReplicateReadsOnlyThePlanes) {
  for (int lobes : {2, 3}) {
    Lanczos420 u = setup({24, 16}, {50, 34}, lobes);
    const auto y = ovktest::uniform<uint8_t>(24 * 16, 0, 255, 3), uv = ovktest::uniform<uint8_t>(24 * 8, 0, 255, 4);
    ovktest::Guarded<uint8_t> gy(y.size()), guv(uv.size());
    gy.assign(y);
    guv.assign(uv);
    std::vector<uint8_t> dy(50 * 34), duv(50 * 17);
    // The whole image, the bottom right corner and the last four rows. The smaller two end exactly
    // at the 50x34 destination's edge, where the taps reach past the last source samples.
    for (Tile t : {Tile{0, 0, 50, 34}, Tile{40, 26, 10, 8}, Tile{0, 30, 50, 4}}) {
      ImagePoint so{};
      ASSERT_EQ(ovkiResizeYUV420GetSrcOffset(u.spec(), {t.x, t.y}, &so), StatusOk);
      int n = 0;
      ASSERT_EQ(ovkiResizeYUV420GetBufferSize(u.spec(), {t.w, t.h}, &n), StatusOk);
      ovktest::Guarded<uint8_t> buf(static_cast<size_t>(n));
      EXPECT_EQ(ovkiResizeYUV420Lanczos_8u_P2R(gy.data() + so.y * 24 + so.x, 24, guv.data() + (so.y / 2) * 24 + so.x,
                                               24, dy.data() + t.y * 50 + t.x, 50, duv.data() + (t.y / 2) * 50 + t.x,
                                               50, {t.x, t.y}, {t.w, t.h}, BorderReplicate, nullptr, u.spec(),
                                               buf.data()),
                StatusOk);
    }
  }
}

TEST(Yuv420Lanczos, ErrorsWriteNothing) {
  Lanczos420 u = setup({16, 16}, {32, 32}, 3);
  int sspec = 0, sinit = 0;
  // Builds a valid spec of another kind, so that the mismatch case is refused for its kind and not
  // for being uninitialised.
  ASSERT_EQ(ovkiResizeYUV420GetSize({16, 16}, {8, 8}, InterpSuper, 0, &sspec, &sinit), StatusOk);
  std::vector<uint8_t> smem(sspec);
  auto* sup = reinterpret_cast<Yuv420ResizeSpec*>(smem.data());
  ASSERT_EQ(ovkiResizeYUV420SuperInit({16, 16}, {8, 8}, sup), StatusOk);
  std::vector<uint8_t> src(512, 9), buf(1 << 16), dy(1024, 7), duv(512, 7);
  struct C {
    Yuv420ResizeSpec* spec;
    ImagePoint o;
    ImageSize s;
    int border;
    StatusCode want;
  };
  // Each row spoils one argument of an otherwise usable call: no width, a single row, the wrong
  // spec kind, a start just past the 32 columns, an odd y, and three border values that are
  // refused.
  const C cases[] = {{u.spec(), {0, 0}, {0, 4}, 1, StatusNothingToDo},
                     {u.spec(), {0, 0}, {4, 1}, 1, StatusBadSize},
                     {sup, {0, 0}, {4, 4}, 1, StatusSpecMismatch},
                     {u.spec(), {32, 0}, {4, 4}, 1, StatusOutOfRange},
                     {u.spec(), {2, 3}, {4, 4}, 1, StatusOddChromaGeometry},
                     {u.spec(), {0, 0}, {4, 4}, 0, StatusBadBorderType},
                     {u.spec(), {0, 0}, {4, 4}, 0x1F0, StatusBadBorderType},
                     {u.spec(), {0, 0}, {4, 4}, 0x30, StatusBadBorderType}};
  for (const C& c : cases) {
    EXPECT_EQ(ovkiResizeYUV420Lanczos_8u_P2R(src.data(), 16, src.data(), 16, dy.data(), 32, duv.data(), 32, c.o, c.s,
                                             BorderType(c.border), nullptr, c.spec, buf.data()),
              c.want);
  }
  // Only the chroma source is null, which shows that the second plane's pointer is checked too.
  EXPECT_EQ(ovkiResizeYUV420Lanczos_8u_P2R(src.data(), 16, nullptr, 16, dy.data(), 32, duv.data(), 32, {0, 0},
                                           {4, 4}, BorderReplicate, nullptr, u.spec(), buf.data()),
            StatusNullPointer);
  // Compared once after all the calls, so a failure here does not tell which call wrote.
  EXPECT_EQ(dy, std::vector<uint8_t>(1024, 7));
  EXPECT_EQ(duv, std::vector<uint8_t>(512, 7));
}

}  // namespace
