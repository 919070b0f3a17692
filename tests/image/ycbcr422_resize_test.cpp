// One-call packed 4:2:2 resize: the work-buffer query, the statuses (nothing
// written on errors or a region outside the image), and each kind against a
// per-sample model of its positions, weights, edge bands and both roundings
// (edge samples half up, interior samples to even), with the source ending at a
// guard page and a work buffer of exactly the queried size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <vector>
#include <xmmintrin.h>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

int bufSize(ImageSize d, int kind) {
  int n = -1;
  EXPECT_GE(ovkiResizeYCbCr422GetBufSize({0, 0, 2, 1}, d, kind, &n), 0);
  return n;
}

TEST(YCbCr422Resize, BufferSizes) {
  EXPECT_EQ(bufSize({2, 1}, InterpNearest), 256);
  EXPECT_EQ(bufSize({640, 480}, InterpLinear), 21952);
  int n = -1;
  EXPECT_EQ(ovkiResizeYCbCr422GetBufSize({1, 0, 4, 4}, {8, 8}, InterpCubic, &n), StatusSizeNotSubsamplingMultiple);
  EXPECT_EQ(n, bufSize({8, 8}, InterpCubic));  // the region enters only the checks
  n = -1;
  EXPECT_EQ(ovkiResizeYCbCr422GetBufSize({0, 0, 1, 4}, {8, 8}, InterpLinear, nullptr), StatusBadSize);
  EXPECT_EQ(ovkiResizeYCbCr422GetBufSize({0, 0, 4, 4}, {8, 8}, InterpSuper, &n), StatusBadInterpolation);
  EXPECT_EQ(ovkiResizeYCbCr422GetBufSize({0, 0, 4, 4}, {8, 8}, InterpLinear, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiResizeYCbCr422GetBufSize({0, 0, 4, 4}, {100000000, 2}, InterpLanczos, &n), StatusBadSize);
  EXPECT_EQ(n, -1);
}

TEST(YCbCr422Resize, StatusesAndNothingWritten) {
  std::vector<uint8_t> src(2 * 12 * 6, 7), buf(4096, 0);
  std::vector<uint8_t> dst(2 * 8 * 4, 0xEE);
  const std::vector<uint8_t> before = dst;
  struct Case {
    const uint8_t* s;
    ImageSize ss;
    ImageRect roi;
    ImageSize ds;
    int kind;
    uint8_t* b;
    StatusCode want;
  };
  const Case cases[] = {
      {nullptr, {12, 6}, {0, 0, 12, 6}, {8, 4}, InterpLinear, buf.data(), StatusNullPointer},
      {src.data(), {12, 6}, {0, 0, 0, 6}, {8, 4}, InterpLinear, nullptr, StatusNullPointer},
      {src.data(), {1, 6}, {0, 0, 2, 6}, {8, 4}, InterpLinear, buf.data(), StatusBadSize},
      {src.data(), {12, 6}, {0, 0, 12, 0}, {8, 4}, InterpLinear, buf.data(), StatusBadSize},
      {src.data(), {12, 6}, {0, 0, 12, 6}, {1, 4}, 99, buf.data(), StatusBadSize},
      {src.data(), {12, 6}, {0, 0, 12, 6}, {8, 4}, 3, buf.data(), StatusBadInterpolation},
      {src.data(), {12, 6}, {0, 0, 12, 6}, {8, 4}, InterpSuper, buf.data(), StatusBadInterpolation},
      {src.data(), {12, 6}, {0, 0, 12, 6}, {8, 4}, 17, buf.data(), StatusBadInterpolation},
      {src.data(), {12, 6}, {12, 0, 4, 6}, {8, 4}, InterpLinear, buf.data(), StatusSourceOutsideImage},
      {src.data(), {12, 6}, {0, 6, 4, 6}, {8, 4}, InterpCubic, buf.data(), StatusSourceOutsideImage},
      {src.data(), {12, 6}, {-4, 0, 4, 6}, {8, 4}, InterpNearest, buf.data(), StatusSourceOutsideImage},
      {src.data(), {12, 6}, {0, -6, 4, 6}, {8, 4}, InterpLanczos, buf.data(), StatusSourceOutsideImage},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiResizeYCbCr422_8u_C2R(c.s, c.ss, 24, c.roi, dst.data(), 16, c.ds, c.kind, c.b), c.want);
    EXPECT_EQ(dst, before);
  }
  // Odd geometry is reported after a complete resize.
  const ImageRect oddRoi[] = {{1, 0, 10, 6}, {0, 0, 9, 6}};
  for (const ImageRect& r : oddRoi) {
    dst = before;
    EXPECT_EQ(ovkiResizeYCbCr422_8u_C2R(src.data(), {12, 6}, 24, r, dst.data(), 16, {8, 4}, InterpLinear, buf.data()),
              StatusSizeNotSubsamplingMultiple);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint8_t v) { return v == 7; }));
  }
  dst = before;
  EXPECT_EQ(ovkiResizeYCbCr422_8u_C2R(src.data(), {12, 6}, 24, {0, 0, 12, 6}, dst.data(), 16, {7, 4}, InterpCubic,
                                      buf.data()),
            StatusSizeNotSubsamplingMultiple);
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(dst[16 * r + 11], 7);
    EXPECT_EQ(dst[16 * r + 12], 0xEE);  // the odd last pixel stays
  }
}

// ---------------------------------------------------------------------------
// Model of the separable kinds, sample by sample.

double lanczos3(double x) {
  if (x == 0) return 1;
  if (x >= 3) return 0;
  const double p = M_PI * x;
  return std::sin(p) * std::sin(p / 3) / (p * p / 3);
}

struct Pos {
  std::vector<int> fl;
  std::vector<float> fr;
  std::vector<double> at;
};

void put(Pos& p, double v) {
  const double f = std::floor(v);
  p.fl.push_back(int(f));
  p.fr.push_back(float(v - f));
  p.at.push_back(v);
}

std::vector<float> weights(int kind, float f) {
  if (kind == InterpLinear) return {1 - f, f};
  if (kind == InterpLanczos) {
    static std::vector<float> table = [] {
      std::vector<float> t(302);
      for (int m = 0; m < 302; ++m) t[m] = float(lanczos3(m / 100.0));
      return t;
    }();
    std::vector<float> v(6);
    float sum = 0;
    for (int k = 0; k < 6; ++k) {
      const float d = std::min(std::fabs(float(k) - (f + 2.0f)), 3.0f);
      const float u = 100.0f * d;
      const int m = int(u);
      v[k] = table[m] + (u - float(m)) * (table[m + 1] - table[m]);
      sum += v[k];
    }
    for (float& x : v) x /= sum;
    return v;
  }
  std::vector<float> w(4);
  const float ds[4] = {std::fabs(-1.0f - f), std::fabs(f), std::fabs(1.0f - f), std::fabs(2.0f - f)};
  for (int k = 0; k < 4; ++k) {
    const double d = ds[k];
    double v = 0;
    if (kind == InterpCubic)
      v = d < 1 ? 1 - d * d - 0.5 * (d - d * d * d) : d < 2 ? d * d + 1 + d * (-d * d / 6 - 11.0 / 6) : 0;
    else
      v = d < 1 ? (1.5 * d - 2.5) * d * d + 1 : d < 2 ? ((-0.5 * d + 2.5) * d - 4) * d + 2 : 0;
    w[k] = float(v);
  }
  return w;
}

uint8_t halfUp(float v) {
  const double d = double(v) + 0.5000001;
  return d <= 0 ? 0 : d >= 255 ? 255 : uint8_t(int(d));
}
uint8_t toEven(float v) { return uint8_t(std::clamp(std::nearbyint(v), 0.0f, 255.0f)); }

// The model: a region inside an image of even width, at least 12 pixels and 6
// rows, so every edge band is the one the edge counts give.
std::vector<uint8_t> model(const std::vector<uint8_t>& src, ImageSize ss, int step, ImageRect roi, ImageSize ds,
                           int kind) {
  const int Sw = ss.width, Sh = ss.height, Sp = Sw / 2, We = ds.width & ~1, Wp = ds.width / 2, H = ds.height;
  roi.width = std::min(roi.width, Sw - roi.x);
  roi.height = std::min(roi.height, Sh - roi.y);
  const double rx = double(roi.width & ~1) / We, ry = roi.height * (1.0 / H);
  const int x0 = roi.x & ~1, xp = roi.x >> 1, y0 = roi.y;
  const bool lin = kind == InterpLinear, lan = kind == InterpLanczos;
  const int K = lin ? 2 : lan ? 6 : 4, lo = lin ? 0 : lan ? -2 : -1;
  Pos r, l, c;
  for (int i = 0; i < H; ++i) put(r, lan ? (i + 0.5) * ry + (y0 - 0.5) : std::fma(i + 0.5, ry, y0 - 0.5));
  for (int i = 0; i < We; ++i) {
    const double t = lin || lan ? (i + 0.5) * rx - 0.5 : std::fma(i + 0.5, rx, -0.5);
    if (i < Wp || lin) put(l, t + x0);
    else put(l, lan ? (i + 0.5) * rx + (x0 - 0.5) : std::fma(i + 0.5, rx, x0 - 0.5));
    if (i < Wp) put(c, t + xp);
  }
  // Edge bands: rows [0, T) and [H - B, H); pairs [0, L) and [Wp - R, Wp).
  int T = 0, B = 0, L = 0, R = 0, LC = 0, RC = 0;
  const double nearTop = lin ? 0 : lan ? 2 : 1, nearEnd = lin ? 1 : lan ? 3 : 2;
  for (double v : r.at) T += v < nearTop, B += v >= Sh - nearEnd;
  for (int i = 0; i < We; ++i) (i < Wp ? L += l.at[i] < nearTop : R += l.at[i] >= Sw - nearEnd);
  for (double v : c.at) LC += v < nearTop, RC += v >= Sp - nearEnd;
  if (!lin) L = std::max(L, LC), R = std::max(R, RC);
  auto S = [&](int row, int byte) { return float(src[size_t(row) * step + byte]); };
  std::vector<uint8_t> out(size_t(2 * ds.width) * H, 0xEE);
  for (int j = 0; j < H; ++j) {
    const bool bottom = j >= H - B, top = !bottom && j < T, mid = !top && !bottom;
    for (int ch = 0; ch < 4; ++ch) {
      const bool luma = ch % 2 == 0;
      for (int p = 0; p < Wp; ++p) {
        const int i = luma ? 2 * p + ch / 2 : p;
        const Pos& a = luma ? l : c;
        const int N = luma ? (lan ? Sw & ~1 : Sw) : Sp, stride = luma ? 2 : 4, off = luma ? 0 : ch;
        const bool edge = !mid || p < L || p >= Wp - R;
        float v;
        if (lin && edge) {
          // Horizontal only (edge rows), vertical only (edge columns), or the
          // three-line bilinear form.
          const int fy = r.fl[j], fx = a.fl[i];
          const float wx = a.fr[i], wy = r.fr[j];
          const int c0 = std::clamp(fx, 0, N - 1), c1 = std::clamp(fx + 1, 0, N - 1);
          if (!mid) {
            const int row = top ? 0 : Sh - 1;
            v = std::fma(S(row, stride * c1 + off) - S(row, stride * c0 + off), wx, S(row, stride * c0 + off));
          } else {
            const float y00 = S(fy, stride * c0 + off), y01 = S(fy, stride * c1 + off);
            const float y10 = S(fy + 1, stride * c0 + off), y11 = S(fy + 1, stride * c1 + off);
            const bool colEdge = luma ? (i < L || i >= We - R) : (p < L || p >= Wp - R);
            if (colEdge) {
              const int e = (luma ? i < L : p < L) ? 0 : N - 1;
              const float a0 = S(fy, stride * e + off), a1 = S(fy + 1, stride * e + off);
              v = std::fma(a1 - a0, wy, a0);
            } else {
              const float t = std::fma(y01 - y00, wx, y00);
              const float d = float((double(y10) - t) + double(wx) * (double(y11) - y10));
              v = std::fma(d, wy, t);
            }
          }
          out[size_t(j) * 2 * ds.width + 4 * p + ch] = halfUp(v);
          continue;
        }
        const std::vector<float> wy = weights(kind, r.fr[j]), wx = weights(kind, a.fr[i]);
        if (edge) {
          // Clamped taps; taps on one sample merged where the bands merge them.
          auto taps = [&](int f, const std::vector<float>& w, int n, bool merge) {
            std::vector<std::pair<int, float>> t;
            for (int m = 0; m < K; ++m) {
              const int q = std::clamp(f + lo + m, 0, n - 1);
              if (merge && !t.empty() && t.back().first == q) t.back().second += w[m];
              else t.push_back({q, w[m]});
            }
            return t;
          };
          const auto tr = taps(r.fl[j], wy, Sh, !lan || top), tc = taps(a.fl[i], wx, N, !lan || mid);
          v = 0;
          for (auto [row, wr] : tr) {
            float h = 0;
            for (auto [col, wc] : tc) h += wc * S(row, stride * col + off);
            v += wr * h;
          }
          out[size_t(j) * 2 * ds.width + 4 * p + ch] = halfUp(v);
          continue;
        }
        auto hsum = [&](const std::vector<float>& w, const float* s) {
          if (lin) return std::fma(s[1] - s[0], w[1], s[0]);
          if (!lan) return (w[0] * s[0] + w[1] * s[1]) + (w[2] * s[2] + w[3] * s[3]);
          float acc = w[0] * s[0];
          for (int m = 1; m < 6; ++m) acc += w[m] * s[m];
          return acc;
        };
        float hv[6];
        for (int m = 0; m < K; ++m) {
          float s[6];
          for (int q = 0; q < K; ++q) s[q] = S(r.fl[j] + lo + m, stride * (a.fl[i] + lo + q) + off);
          hv[m] = hsum(wx, s);
        }
        out[size_t(j) * 2 * ds.width + 4 * p + ch] = toEven(hsum(wy, hv));
      }
    }
  }
  return out;
}

struct Result {
  std::vector<uint8_t> dst;
  StatusCode st;
};

// Runs the resize with the source ending at a guard page (rows top-down, or
// bottom-up through a negative step) and a work buffer of exactly the queried
// size, checked for writes past it.
Result run(const std::vector<uint8_t>& src, ImageSize ss, ImageRect roi, ImageSize ds, int kind, bool bottomUp = false,
        int dstStep = 0) {
  const int step = 2 * ss.width;
  if (dstStep == 0) dstStep = 2 * ds.width;
  ovktest::Guarded<uint8_t> in(src.size());
  const uint8_t* p = in.data();
  int sstep = step;
  if (bottomUp) {
    for (int r = 0; r < ss.height; ++r)
      std::copy_n(src.begin() + size_t(r) * step, step, in.data() + size_t(ss.height - 1 - r) * step);
    p = in.data() + size_t(ss.height - 1) * step;
    sstep = -step;
  } else {
    in.assign(src);
  }
  int bytes = 0;
  EXPECT_GE(ovkiResizeYCbCr422GetBufSize(roi, ds, kind, &bytes), 0);
  ovktest::Guarded<uint8_t> buf(bytes);
  Result out{std::vector<uint8_t>(size_t(dstStep) * ds.height, 0xEE), StatusOk};
  out.st = ovkiResizeYCbCr422_8u_C2R(p, ss, sstep, roi, out.dst.data(), dstStep, ds, kind, buf.data());
  EXPECT_TRUE(buf.canariesIntact());
  return out;
}

TEST(YCbCr422Resize, SeparableKindsMatchTheModel) {
  struct Case {
    ImageSize ss;
    ImageRect roi;
    ImageSize ds;
  };
  const Case cases[] = {
      {{32, 16}, {0, 0, 32, 16}, {64, 32}},   {{32, 16}, {0, 0, 32, 16}, {16, 8}},   {{40, 20}, {0, 0, 40, 20}, {40, 20}},
      {{48, 30}, {6, 4, 30, 20}, {22, 34}},   {{48, 30}, {10, 3, 60, 40}, {70, 12}}, {{36, 18}, {2, 2, 26, 12}, {96, 7}},
      {{64, 40}, {0, 0, 64, 40}, {18, 100}},  {{24, 12}, {4, 1, 12, 8}, {50, 50}},  {{12, 6}, {0, 0, 12, 6}, {62, 41}},
  };
  for (int kind : {InterpLinear, InterpCubic, InterpCubicParam, InterpLanczos}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << " " << c.ss.width << "x" << c.ss.height << " roi "
                                        << c.roi.x << "," << c.roi.y << " " << c.roi.width << "x" << c.roi.height
                                        << " -> " << c.ds.width << "x" << c.ds.height);
      const auto src = ovktest::uniform<uint8_t>(size_t(2 * c.ss.width) * c.ss.height, 0, 255, 11 + kind);
      const auto want = model(src, c.ss, 2 * c.ss.width, c.roi, c.ds, kind);
      const Result got = run(src, c.ss, c.roi, c.ds, kind);
      EXPECT_EQ(got.st, StatusOk);
      int bad = 0;
      for (size_t i = 0; i < want.size(); ++i) bad += got.dst[i] != want[i];
      EXPECT_EQ(bad, 0);
      EXPECT_EQ(run(src, c.ss, c.roi, c.ds, kind, true).dst, got.dst);  // bottom-up rows
    }
  }
}

// Rows all equal, luma 200, 8 in the first two columns: doubling the width puts
// pixel 0 at -0.25, where the clamped taps give 1.0546875 Y0 - 0.0546875 Y1
// (Lagrange) and 1.0703125 Y0 - 0.0703125 Y1 (Catmull-Rom), rounded half up.
// Halving luma 0, 8, 0, 0 at the taps gives 4.5: 4 inside, 5 at the edge.
TEST(YCbCr422Resize, CubicEdgeAndRoundingValues) {
  const ImageSize ss{16, 8};
  std::vector<uint8_t> src(2 * 16 * 8, 0);
  for (int r = 0; r < 8; ++r) src[32 * r] = 200, src[32 * r + 2] = 8;
  EXPECT_EQ(run(src, ss, {0, 0, 16, 8}, {32, 8}, InterpCubic).dst[2 * 32 * 3], 211);       // 210.5
  EXPECT_EQ(run(src, ss, {0, 0, 16, 8}, {32, 8}, InterpCubicParam).dst[2 * 32 * 3], 214);  // 213.5
  const ImageSize hs{32, 16};
  std::vector<uint8_t> h(2 * 32 * 16, 0);
  for (int r = 0; r < 16; ++r)
    for (int x = 2; x < 32; x += 4) h[64 * r + 2 * x] = 8;
  for (int kind : {InterpCubic, InterpCubicParam}) {
    const Result o = run(h, hs, {0, 0, 32, 16}, {16, 8}, kind);
    EXPECT_EQ(o.dst[32 * 0 + 2 * 3], 5);  // row 0 is an edge row
    EXPECT_EQ(o.dst[32 * 4 + 2 * 3], 4);  // pixel 3 of a middle row is inside
    EXPECT_EQ(o.dst[32 * 4 + 2 * 2], 0);
  }
}

TEST(YCbCr422Resize, NearestPositions) {
  const ImageSize ss{12, 6};
  const auto src = ovktest::uniform<uint8_t>(2 * 12 * 6, 0, 255, 5);
  // A 10-wide region from column 6 is clipped to 6 columns and scaled from them.
  const Result o = run(src, ss, {6, 1, 10, 5}, {12, 10}, InterpNearest);
  EXPECT_EQ(o.st, StatusOk);
  for (int i = 0; i < 10; ++i)
    for (int k = 0; k < 6; ++k) {
      const int y = 1 + int(std::fma(0.5, i + 0.5, -1e-10));
      auto x = [&](int j) { return 6 + int(std::fma(0.5, j + 0.5, -1e-10)); };
      const int pr = int(std::fma(0.5, k + 0.5, -1e-10));
      const uint8_t* s = &src[24 * y];
      const uint8_t* d = &o.dst[24 * i + 4 * k];
      EXPECT_EQ(d[0], s[2 * x(2 * k)]);
      EXPECT_EQ(d[2], s[2 * x(2 * k + 1)]);
      EXPECT_EQ(d[1], s[12 + 4 * pr + 1]);
      EXPECT_EQ(d[3], s[12 + 4 * pr + 3]);
    }
  // Equal sizes copy; a one-pixel region at the last column of an odd-width
  // image takes the last whole pair's chroma and reads nothing past the image.
  EXPECT_EQ(run(src, ss, {0, 0, 12, 6}, {12, 6}, InterpNearest).dst, src);
  const auto odd = ovktest::uniform<uint8_t>(2 * 11 * 3, 0, 255, 6);
  for (int kind : {InterpNearest, InterpLinear, InterpCubic, InterpLanczos}) {
    const Result n = run(odd, {11, 3}, {10, 0, 4, 3}, {4, 3}, kind);
    EXPECT_EQ(n.st, StatusSizeNotSubsamplingMultiple);
    for (int r = 0; r < 3 && kind <= InterpLinear; ++r) {
      EXPECT_EQ(n.dst[8 * r + 1], odd[22 * r + 17]) << kind;  // Cb, Cr of pair 4 (pixels 8, 9)
      EXPECT_EQ(n.dst[8 * r + 7], odd[22 * r + 19]) << kind;
    }
  }
}

// Regions that start left of or above the image are clipped there: the result
// is that of the part inside.
TEST(YCbCr422Resize, RegionsLeftOfOrAboveTheImageAreClipped) {
  const ImageSize ss{40, 24};
  const auto src = ovktest::uniform<uint8_t>(2 * 40 * 24, 0, 255, 8);
  for (int kind : {InterpNearest, InterpLinear, InterpCubic, InterpCubicParam, InterpLanczos}) {
    SCOPED_TRACE(kind);
    const Result a = run(src, ss, {-30, -10, 50, 30}, {36, 22}, kind, true);
    const Result b = run(src, ss, {0, 0, 20, 20}, {36, 22}, kind);
    EXPECT_EQ(a.st, StatusOk);
    EXPECT_EQ(a.dst, b.dst);
    // A sliver of the image left: every sample still from inside it.
    const Result c = run(src, ss, {-38, 0, 40, 24}, {64, 24}, kind, true);
    EXPECT_EQ(c.st, StatusOk);
  }
}

// Tiny and odd images, regions hanging over every side: the source ends at a
// guard page in both row orders, so a read past the image faults.
TEST(YCbCr422Resize, SmallSourcesReadOnlyTheImage) {
  const ImageSize sizes[] = {{2, 1}, {3, 2}, {4, 1}, {5, 3}, {7, 5}, {10, 2}, {11, 6}};
  const ImageRect rois[] = {{0, 0, 64, 64}, {1, 0, 2, 1}, {-3, -2, 6, 4}, {-1, 1, 3, 9}};
  const ImageSize dsts[] = {{2, 1}, {3, 5}, {16, 9}, {41, 3}};
  for (const ImageSize& ss : sizes) {
    const auto src = ovktest::uniform<uint8_t>(size_t(2 * ss.width) * ss.height, 0, 255, 3);
    for (ImageRect roi : rois) {
      if (roi.x >= ss.width || roi.y >= ss.height) continue;
      for (const ImageSize& ds : dsts)
        for (int kind : {InterpNearest, InterpLinear, InterpCubic, InterpCubicParam, InterpLanczos})
          for (bool bottomUp : {false, true}) {
            const Result o = run(src, ss, roi, ds, kind, bottomUp);
            EXPECT_GE(o.st, 0);
          }
    }
  }
}

TEST(YCbCr422Resize, LinearMasksUnderflowAndClearsItsFlag) {
  const ImageSize ss{32, 16};
  const auto src = ovktest::uniform<uint8_t>(2 * 32 * 16, 0, 255, 9);
  const unsigned saved = _mm_getcsr();
  _mm_setcsr((saved & ~0x3Fu & ~0x800u));  // underflow unmasked, no flags
  const Result o = run(src, ss, {0, 0, 32, 16}, {54, 26}, InterpLinear);
  const unsigned after = _mm_getcsr();
  _mm_setcsr(saved);
  EXPECT_EQ(o.st, StatusOk);
  EXPECT_EQ(after & 0x800u, 0u);
  EXPECT_EQ(after & 0x10u, 0u);
}

}  // namespace
