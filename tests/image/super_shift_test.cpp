// Shifted super-sampling resize: the shift Init's checks (nothing written),
// the placed image against a double reference of each destination pixel's
// footprint with the source edges replicated (integers within 1, 32f within
// 1e-5 relative), pixels outside the placed image untouched, the smooth-edge
// ring blended by the covered fraction, tiles against the same reference,
// the worked edge cases, the source-offset query and the refusal by the _L
// entries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

template <class T>
struct Fns;
#define OVK_FNS(T, t)                                                                                       \
  template <>                                                                                               \
  struct Fns<T> {                                                                                           \
    using R = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, const ResizeSpec*, uint8_t*);   \
    static constexpr R r[5] = {nullptr, ovkiResizeSuper_##t##_C1R, nullptr, ovkiResizeSuper_##t##_C3R,      \
                               ovkiResizeSuper_##t##_C4R};                                                  \
    static constexpr auto init = ovkiResizeSuperShiftInit_##t;                                              \
    static constexpr auto size = ovkiResizeGetSize_##t;                                                     \
    static constexpr auto buf = ovkiResizeGetBufferSize_##t;                                                \
    static constexpr auto off = ovkiResizeGetSrcOffset_##t;                                                 \
  };
OVK_FNS(uint8_t, 8u)
OVK_FNS(uint16_t, 16u)
OVK_FNS(int16_t, 16s)
OVK_FNS(float, 32f)
#undef OVK_FNS

struct Shift {
  double x, y;
  int flag;
};

template <class T>
struct Spec {
  Spec(ImageSize s, ImageSize d, Shift sh, int c) {
    int specSize = 0, initSize = 0;
    EXPECT_EQ(Fns<T>::size(s, d, InterpSuper, 0, &specSize, &initSize), StatusOk);
    mem = std::make_unique<ovktest::GuardedBytes>(specSize);
    spec = reinterpret_cast<ResizeSpec*>(mem->data());
    EXPECT_EQ(Fns<T>::init(s, d, BorderTransparent, nullptr, sh.flag, c, sh.x, sh.y, spec), StatusOk);
  }
  std::unique_ptr<ovktest::GuardedBytes> mem;
  ResizeSpec* spec;
};

template <class T>
std::vector<T> source(size_t n, uint64_t seed) {
  if constexpr (std::is_same_v<T, float>)
    return ovktest::uniform<float>(n, -100.0f, 100.0f, seed);
  else if constexpr (std::is_same_v<T, int16_t>)
    return ovktest::uniform<int16_t>(n, -30000, 30000, seed);
  else
    return ovktest::uniform<T>(n, 0, sizeof(T) == 1 ? 255 : 65535, seed);
}

constexpr int kFill = 77;

// Resizes by tiles of tw x th into a destination prefilled with kFill; the
// source and the work buffers end at a guard page.
template <class T>
std::vector<T> resizeTiled(const std::vector<T>& src, ImageSize s, ImageSize d, int c, Shift sh, int tw, int th) {
  using F = Fns<T>;
  Spec<T> sp(s, d, sh, c);
  ovktest::Guarded<T> in(src.size());
  in.assign(src);
  std::vector<T> dst(size_t(d.width) * d.height * c, T(kFill));
  const int srcStep = s.width * c * int(sizeof(T)), dstStep = d.width * c * int(sizeof(T));
  for (int y = 0; y < d.height; y += th)
    for (int x = 0; x < d.width; x += tw) {
      const ImageSize tile{std::min(tw, d.width - x), std::min(th, d.height - y)};
      int bytes = 0;
      EXPECT_EQ(F::buf(sp.spec, tile, c, &bytes), StatusOk);
      ovktest::GuardedBytes buf(static_cast<size_t>(bytes));
      ImagePoint so{};
      EXPECT_EQ(F::off(sp.spec, {x, y}, &so), StatusOk);
      const T* ps = in.data() + (size_t(so.y) * s.width + so.x) * c;
      T* pd = dst.data() + (size_t(y) * d.width + x) * c;
      const StatusCode st = F::r[c](ps, srcStep, pd, dstStep, {x, y}, tile, sp.spec, buf.data());
      EXPECT_TRUE(st == StatusOk || st == StatusNothingToDo) << st;
      EXPECT_TRUE(buf.canariesIntact());
    }
  EXPECT_TRUE(in.canariesIntact());
  return dst;
}

// Mean of the footprint of destination pixel (j, i): columns
// [(j - sx) fx, (j + 1 - sx) fx), rows likewise, source edges replicated;
// false when the footprint misses the source.
template <class T>
bool footprint(const std::vector<T>& src, ImageSize s, ImageSize d, int c, Shift sh, int j, int i, double* out) {
  const double fx = double(s.width) / d.width, fy = double(s.height) / d.height;
  const double u0 = (j - sh.x) * fx, u1 = u0 + fx, z0 = (i - sh.y) * fy, z1 = z0 + fy;
  if (u1 <= 1e-9 || z1 <= 1e-9 || u0 >= s.width - 1e-9 || z0 >= s.height - 1e-9) return false;
  double sw = 0, sv[4] = {};
  for (int r = int(std::floor(z0 + 1e-10)); r <= int(std::floor(z1 - 1e-10)); ++r) {
    const double wr = std::min<double>(r + 1, z1) - std::max<double>(r, z0);
    for (int q = int(std::floor(u0 + 1e-10)); q <= int(std::floor(u1 - 1e-10)); ++q) {
      const double wq = std::min<double>(q + 1, u1) - std::max<double>(q, u0);
      const int rr = std::min(std::max(r, 0), s.height - 1), qq = std::min(std::max(q, 0), s.width - 1);
      sw += wr * wq;
      for (int ch = 0; ch < c; ++ch) sv[ch] += wr * wq * double(src[(size_t(rr) * s.width + qq) * c + ch]);
    }
  }
  for (int ch = 0; ch < c; ++ch) out[ch] = sv[ch] / sw;
  return true;
}

double tolOf(double ref, bool isFloat) { return isFloat ? 1e-5 * std::max(1.0, std::fabs(ref)) : 1.0; }

// Covered range of the placed image in the whole destination: whole pixels
// with the smooth-edge flag, pixels covered at least half without it.
void covered(ImageSize d, Shift sh, int& xs, int& xe, int& ys, int& ye) {
  const double X0 = std::max(0.0, sh.x), X1 = std::min<double>(d.width, sh.x + d.width);
  const double Y0 = std::max(0.0, sh.y), Y1 = std::min<double>(d.height, sh.y + d.height);
  if (sh.flag) {
    xs = int(std::ceil(X0 - 1e-10)), xe = int(std::floor(X1 + 1e-10));
    ys = int(std::ceil(Y0 - 1e-10)), ye = int(std::floor(Y1 + 1e-10));
  } else {
    xs = int(X0 + 0.4999999999), xe = int(X1 + 0.5000000001);
    ys = int(Y0 + 0.4999999999), ye = int(Y1 + 0.5000000001);
  }
}

template <class T>
void checkPlaced(const std::vector<T>& src, const std::vector<T>& got, ImageSize s, ImageSize d, int c, Shift sh,
                 const char* what, int tw, int th) {
  int xs, xe, ys, ye;
  covered(d, sh, xs, xe, ys, ye);
  // The ring just outside the covered range that the flag blends.
  const int xa = int(std::floor(std::max(0.0, sh.x) + 1e-10));
  const int xb = int(std::ceil(std::min<double>(d.width, sh.x + d.width) - 1e-10));
  const int ya = int(std::floor(std::max(0.0, sh.y) + 1e-10));
  const int yb = int(std::ceil(std::min<double>(d.height, sh.y + d.height) - 1e-10));
  const double phx = std::fabs(std::trunc(sh.x) - sh.x), phy = std::fabs(std::trunc(sh.y) - sh.y);
  const bool isFloat = std::is_floating_point_v<T>;
  for (int i = 0; i < d.height; ++i)
    for (int j = 0; j < d.width; ++j)
      for (int ch = 0; ch < c; ++ch) {
        const double g = double(got[(size_t(i) * d.width + j) * c + ch]);
        const bool inX = j >= xs && j < xe, inY = i >= ys && i < ye;
        if (inX && inY) {
          double ref[4];
          ASSERT_TRUE(footprint(src, s, d, c, sh, j, i, ref));
          ASSERT_LE(std::fabs(g - ref[ch]), tolOf(ref[ch], isFloat))
              << what << " covered " << j << "," << i << " ch " << ch;
          continue;
        }
        // A ring pixel: its covered neighbour q blended in by the fraction.
        double t = 1.0;
        int qj = j, qi = i;
        bool ring = sh.flag != 0;
        if (ring && j == xa && xa < xs && sh.x > 0) t *= 1 - phx, qj = xs;
        else if (ring && j == xb - 1 && xe < xb && sh.x < 0) t *= 1 - phx, qj = xe - 1;
        else if (!inX) ring = false;
        if (ring && i == ya && ya < ys && sh.y > 0) t *= 1 - phy, qi = ys;
        else if (ring && i == yb - 1 && ye < yb && sh.y < 0) t *= 1 - phy, qi = ye - 1;
        else if (!inY) ring = false;
        if (ring && (qj != j || qi != i)) {
          const double q = double(got[(size_t(qi) * d.width + qj) * c + ch]);
          const double want = kFill + t * (q - kFill);
          // A ring pixel in another tile than its neighbour belongs to a
          // tile with no covered pixel, which writes nothing.
          if ((j / tw != qj / tw || i / th != qi / th) && g == double(kFill)) continue;
          ASSERT_LE(std::fabs(g - want), isFloat ? 1e-4 : 1.0) << what << " ring " << j << "," << i;
        } else {
          ASSERT_EQ(g, double(kFill)) << what << " outside " << j << "," << i;
        }
      }
}

struct Case {
  ImageSize s, d;
  Shift sh;
};

const Case kCases[] = {
    {{37, 29}, {15, 11}, {2.3, 0, 1}},     {{37, 29}, {15, 11}, {2.3, 0, 0}},
    {{40, 30}, {20, 10}, {0, -1.7, 1}},    {{40, 30}, {20, 10}, {0, -1.7, 0}},
    {{50, 41}, {21, 19}, {0.4, 0.6, 1}},   {{50, 41}, {21, 19}, {-0.25, 1.5, 0}},
    {{30, 20}, {30, 20}, {0.25, -0.5, 1}}, {{33, 24}, {12, 24}, {-3.6, 0.75, 1}},
    {{64, 48}, {48, 36}, {1.0, 2.0, 0}},   {{5, 7}, {2, 3}, {0.5, 0.3, 1}},
};

template <class T>
void family() {
  int seed = 1;
  for (int c : {1, 3, 4})
    for (const Case& k : kCases) {
      const std::vector<T> src = source<T>(size_t(k.s.width) * k.s.height * c, ++seed);
      const std::vector<T> whole = resizeTiled(src, k.s, k.d, c, k.sh, k.d.width, k.d.height);
      checkPlaced(src, whole, k.s, k.d, c, k.sh, "whole", k.d.width, k.d.height);
      for (auto [tw, th] : {std::pair{7, 5}, std::pair{3, 64}, std::pair{64, 2}}) {
        const std::vector<T> tiled = resizeTiled(src, k.s, k.d, c, k.sh, tw, th);
        checkPlaced(src, tiled, k.s, k.d, c, k.sh, "tiled", tw, th);
      }
      if (::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << c << " " << k.s.width << "x" << k.s.height << " -> " << k.d.width << "x" << k.d.height
                      << " shift " << k.sh.x << "," << k.sh.y << " flag " << k.sh.flag;
        return;
      }
    }
}

TEST(ResizeSuperShift, Family8u) { family<uint8_t>(); }
TEST(ResizeSuperShift, Family16u) { family<uint16_t>(); }
TEST(ResizeSuperShift, Family16s) { family<int16_t>(); }
TEST(ResizeSuperShift, Family32f) { family<float>(); }

// shiftX 2.3 on a 2:1 row: with the flag columns 0 and 1 keep their values,
// column 2 takes 0.7 of the way to column 3; without it column 2 is the mean
// of its footprint, the part left of the source taking column 0.
TEST(ResizeSuperShift, WorkedEdge) {
  const ImageSize s{16, 1}, d{8, 1};
  std::vector<float> src(16);
  for (int i = 0; i < 16; ++i) src[i] = float(10 * i);
  std::vector<float> g = resizeTiled(src, s, d, 1, {2.3, 0, 1}, 8, 1);
  EXPECT_EQ(g[0], float(kFill));
  EXPECT_EQ(g[1], float(kFill));
  // Column 3 covers source [1.4, 3.4).
  EXPECT_NEAR(g[3], (0.6 * 10 + 20 + 0.4 * 30) / 2.0, 1e-4);
  EXPECT_NEAR(g[2], kFill + 0.7 * (g[3] - kFill), 1e-4);
  g = resizeTiled(src, s, d, 1, {2.3, 0, 0}, 8, 1);
  EXPECT_EQ(g[1], float(kFill));
  // Column 2 covers source [-0.6, 1.4): column 0 for 1.6 of it, then 0.4 of
  // column 1.
  EXPECT_NEAR(g[2], (1.6 * 0 + 0.4 * 10) / 2.0, 1e-4);
}

TEST(ResizeSuperShift, NothingToDoAndRefusedByWideEntries) {
  const ImageSize s{20, 10}, d{10, 5};
  Spec<uint8_t> sp(s, d, {1000.0, 0, 0}, 1);
  std::vector<uint8_t> src(200, 9);
  ovktest::Guarded<uint8_t> dst(50);
  dst.fill(3);
  dst.snapshot();
  int bytes = 0;
  ASSERT_EQ(ovkiResizeGetBufferSize_8u(sp.spec, d, 1, &bytes), StatusOk);
  std::vector<uint8_t> buf(bytes);
  EXPECT_EQ(ovkiResizeSuper_8u_C1R(src.data(), 20, dst.data(), 10, {0, 0}, d, sp.spec, buf.data()),
            StatusNothingToDo);
  EXPECT_EQ(ovkiResizeSuper_8u_C1R(src.data(), 20, dst.data(), 10, {0, 0}, {12, 5}, sp.spec, buf.data()),
            StatusRegionReduced);
  EXPECT_EQ(ovkiResizeSuper_8u_C1R_L(src.data(), 20, dst.data(), 10, {0, 0}, {10, 5}, sp.spec, buf.data()),
            StatusSpecMismatch);
  EXPECT_TRUE(dst.unchanged());
  // The source offset of a shifted tile: floor(max(0, (x - shift) Sx/Dx)).
  Spec<uint8_t> sq(s, d, {1.5, -0.75, 0}, 1);
  ImagePoint so{};
  ASSERT_EQ(ovkiResizeGetSrcOffset_8u(sq.spec, {4, 2}, &so), StatusOk);
  EXPECT_EQ(so.x, 5);
  EXPECT_EQ(so.y, 5);
  ASSERT_EQ(ovkiResizeGetSrcOffset_8u(sq.spec, {0, 0}, &so), StatusOk);
  EXPECT_EQ(so.x, 0);
  EXPECT_EQ(so.y, 0);
}

// A shift below 1e-10 is no shift: the result equals the plain record's.
TEST(ResizeSuperShift, TinyShiftIsPlain) {
  const ImageSize s{45, 33}, d{20, 14};
  const std::vector<float> src = source<float>(45 * 33, 5);
  const std::vector<float> a = resizeTiled(src, s, d, 1, {1e-11, -1e-11, 1}, 20, 14);
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_32f(s, d, InterpSuper, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> mem(specSize);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  ASSERT_EQ(ovkiResizeSuperInit_32f(s, d, spec), StatusOk);
  int bytes = 0;
  ASSERT_EQ(ovkiResizeGetBufferSize_32f(spec, d, 1, &bytes), StatusOk);
  std::vector<uint8_t> buf(bytes);
  std::vector<float> b(20 * 14);
  ASSERT_EQ(ovkiResizeSuper_32f_C1R(src.data(), 45 * 4, b.data(), 20 * 4, {0, 0}, d, spec, buf.data()), StatusOk);
  EXPECT_EQ(a, b);
}

// The first and last covered column (row) of a shifted axis and the
// blended ring, bit for bit against a double reference of the footprint
// (weights (c0 + 1) - u0, 1, u1 - c1; products added by fused
// multiply-adds, row by row) and of the blend: P + t (Q - P) fused for 8u,
// 16u and 32f, the rounded difference term added for 16s.
template <class T>
T pixelOf(double v) {
  if constexpr (std::is_floating_point_v<T>) {
    return T(v);
  } else {
    const double r = std::nearbyint(v), lo = double(std::numeric_limits<T>::min());
    const double hi = double(std::numeric_limits<T>::max());
    return T(r < lo ? lo : (r > hi ? hi : r));
  }
}

template <class T>
T blendOf(T p, T q, double t) {
  if constexpr (std::is_same_v<T, int16_t>) return pixelOf<T>(double(p) + std::nearbyint(t * (double(q) - p)));
  return pixelOf<T>(std::fma(t, double(q) - double(p), double(p)));
}

template <class T>
void stripsExact() {
  const ImageSize s{37, 29}, d{15, 11};
  for (int c : {1, 3})
    for (const Shift sh : {Shift{0.3, 0, 1}, Shift{-1.7, 2.6, 1}, Shift{2.3, -0.4, 0}}) {
      const std::vector<T> src = source<T>(size_t(s.width) * s.height * c, 11);
      const std::vector<T> got = resizeTiled(src, s, d, c, sh, d.width, d.height);
      int xs, xe, ys, ye;
      covered(d, sh, xs, xe, ys, ye);
      const double fx = double(s.width) / d.width, fy = double(s.height) / d.height;
      auto at = [&](const std::vector<T>& v, int w, int x, int y, int ch) { return v[(size_t(y) * w + x) * c + ch]; };
      for (int i = ys; i < ye; ++i)
        for (int j = xs; j < xe; ++j) {
          const bool edge = (sh.x != 0 && (j == xs || j == xe - 1)) || (sh.y != 0 && (i == ys || i == ye - 1));
          if (!edge) continue;
          const double u0 = (j - sh.x) * fx, u1 = u0 + fx, z0 = (i - sh.y) * fy, z1 = z0 + fy;
          const int c0 = int(std::floor(u0 + 1e-10)), c1 = int(std::floor(u1 - 1e-10));
          const int r0 = int(std::floor(z0 + 1e-10)), r1 = int(std::floor(z1 - 1e-10));
          double sw = 0, sv[3] = {};
          for (int r = r0; r <= r1; ++r) {
            const double wr = r == r0 ? (r0 + 1) - z0 : (r == r1 ? z1 - r1 : 1.0);
            for (int q = c0; q <= c1; ++q) {
              const double wq = q == c0 ? (c0 + 1) - u0 : (q == c1 ? u1 - c1 : 1.0), w = wr * wq;
              const int rr = std::min(std::max(r, 0), s.height - 1), qq = std::min(std::max(q, 0), s.width - 1);
              sw += w;
              for (int ch = 0; ch < c; ++ch) sv[ch] = std::fma(w, double(at(src, s.width, qq, rr, ch)), sv[ch]);
            }
          }
          for (int ch = 0; ch < c; ++ch)
            ASSERT_EQ(at(got, d.width, j, i, ch), pixelOf<T>(sv[ch] / sw)) << j << "," << i << " c " << c;
        }
      if (sh.flag == 0) continue;
      // The left ring column (shiftX > 0): P + (1 - frac) (Q - P).
      if (sh.x > 0 && std::floor(sh.x) < xs) {
        const int xa = int(std::floor(sh.x + 1e-10));
        const double t = 1 - std::fabs(std::trunc(sh.x) - sh.x);
        for (int i = ys; i < ye; ++i)
          for (int ch = 0; ch < c; ++ch)
            ASSERT_EQ(at(got, d.width, xa, i, ch), blendOf<T>(T(kFill), at(got, d.width, xs, i, ch), t)) << i;
      }
    }
}

TEST(ResizeSuperShift, StripsAndRingExact8u) { stripsExact<uint8_t>(); }
TEST(ResizeSuperShift, StripsAndRingExact16u) { stripsExact<uint16_t>(); }
TEST(ResizeSuperShift, StripsAndRingExact16s) { stripsExact<int16_t>(); }
TEST(ResizeSuperShift, StripsAndRingExact32f) { stripsExact<float>(); }

// A blend of exactly half a unit: 8u and 16u round 77.5 to even, 16s rounds
// the difference term 0.5 first and keeps 77.
TEST(ResizeSuperShift, HalfUnitBlendByType) {
  const ImageSize s{8, 2}, d{4, 1};
  auto run = [&](auto zero) {
    using T = decltype(zero);
    const std::vector<T> src(16, T(kFill + 1));
    return resizeTiled(src, s, d, 1, {0.5, 0, 1}, 4, 1)[0];
  };
  EXPECT_EQ(run(uint8_t{}), 78);
  EXPECT_EQ(run(uint16_t{}), 78);
  EXPECT_EQ(run(int16_t{}), 77);
  EXPECT_EQ(run(float{}), 77.5f);
}

TEST(ResizeSuperShift, InitChecksWriteNothing) {
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_8u({40, 40}, {20, 20}, InterpSuper, 0, &specSize, &initSize), StatusOk);
  ovktest::GuardedBytes mem(specSize);
  std::memset(mem.data(), 0x5A, specSize);
  mem.snapshot();
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  using I = StatusCode (*)(ImageSize, ImageSize, BorderType, const void*, int, int, double, double, ResizeSpec*);
  for (I f : {I(ovkiResizeSuperShiftInit_8u), I(ovkiResizeSuperShiftInit_16u), I(ovkiResizeSuperShiftInit_16s),
              I(ovkiResizeSuperShiftInit_32f)}) {
    EXPECT_EQ(f({40, 40}, {20, 20}, BorderTransparent, nullptr, 0, 1, 0.5, 0.5, nullptr), StatusNullPointer);
    EXPECT_EQ(f({0, 40}, {20, 20}, BorderReplicate, nullptr, 0, 2, 0.5, 0.5, spec), StatusNothingToDo);
    EXPECT_EQ(f({40, 40}, {20, 0}, BorderReplicate, nullptr, 0, 2, 0.5, 0.5, spec), StatusNothingToDo);
    EXPECT_EQ(f({40, 40}, {41, 20}, BorderReplicate, nullptr, 0, 2, 0.5, 0.5, spec), StatusBadSize);
    EXPECT_EQ(f({40, -4}, {20, 20}, BorderReplicate, nullptr, 0, 2, 0.5, 0.5, spec), StatusBadSize);
    EXPECT_EQ(f({40, 40}, {20, 20}, BorderReplicate, nullptr, 0, 2, 0.5, 0.5, spec), StatusBadBorderType);
    EXPECT_EQ(f({40, 40}, {20, 20}, BorderTransparent, nullptr, 0, 2, 0.5, 0.5, spec), StatusBadChannelNumber);
    EXPECT_EQ(f({40, 40}, {20, 20}, BorderTransparent, nullptr, 0, 5, 0.5, 0.5, spec), StatusBadChannelNumber);
  }
  EXPECT_TRUE(mem.unchanged());
}

}  // namespace
