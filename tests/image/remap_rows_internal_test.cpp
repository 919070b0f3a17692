// Remap and warp row kernels without an export: nearest over planar
// regions, linear runs clipped to a rectangle (planar) and written for every
// point (interleaved and planar). Bit for bit against a scalar model of the
// window, weight and rounding rules; worked values; planar against
// interleaved results of the same channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/remap/rows.h"

namespace {

using namespace ovk::image::remap;

template <class T>
T randomValue(std::mt19937_64& g) {
  if constexpr (std::is_same_v<T, float>) return std::uniform_real_distribution<float>(-100.0f, 100.0f)(g);
  else return static_cast<T>(g());
}

// Interleaved test image: w x h pixels of n elements, rows padded.
template <class T>
struct Image {
  int w, h, n, step;  // step in bytes
  std::vector<std::uint8_t> bytes;
  Image(int w_, int h_, int n_, std::mt19937_64& g) : w(w_), h(h_), n(n_), step(static_cast<int>((w_ * n_ + 3) * sizeof(T))) {
    bytes.resize(static_cast<std::size_t>(step) * h);
    for (int r = 0; r < h; ++r)
      for (int i = 0; i < w * n; ++i) row(r)[i] = randomValue<T>(g);
  }
  T* row(int r) { return reinterpret_cast<T*>(bytes.data() + static_cast<std::size_t>(r) * step); }
  const T* row(int r) const { return reinterpret_cast<const T*>(bytes.data() + static_cast<std::size_t>(r) * step); }
  T at(int x, int y, int k) const { return row(y)[x * n + k]; }
};

// One channel p of an interleaved image as a plane of the same step.
template <class T>
Image<T> plane(const Image<T>& src, int p) {
  std::mt19937_64 g(1);
  Image<T> out(src.w, src.h, 1, g);
  out.step = src.step;
  out.bytes.assign(src.bytes.size(), 0);
  for (int r = 0; r < src.h; ++r)
    for (int x = 0; x < src.w; ++x) out.row(r)[x] = src.at(x, r, p);
  return out;
}

// The sampling arithmetic written out: window at trunc(v) lowered to hi - 1
// (a read at -1 moves to 0 with weight 0), Q14 weights for 8u, single
// precision for 16u and 32f.
template <class T>
T model(const Image<T>& s, int k, float x, float y, int xHi, int yHi, bool weightForm, bool clamp, bool lower) {
  const int i = std::min(static_cast<int>(x), xHi - 1), j = std::min(static_cast<int>(y), yHi - 1);
  const float fx = x - static_cast<float>(i), fy = y - static_cast<float>(j);
  const int i0 = std::max(i, 0), j0 = std::max(j, 0);
  const T a = s.at(i0, j0, k), b = s.at(i + 1, j0, k), e = s.at(i0, j + 1, k), f = s.at(i + 1, j + 1, k);
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    float ax = fx * 16384.0f, ay = fy * 16384.0f;
    if (lower) {
      ax = std::min(ax, 16384.0f);
      ay = std::min(ay, 16384.0f);
    }
    const int wx = static_cast<int>(std::nearbyint(ax)), wy = static_cast<int>(std::nearbyint(ay));
    const int top = (a * (16384 - wx) + b * wx) >> 8, bottom = (e * (16384 - wx) + f * wx) >> 8;
    const int v = (top * (16384 - wy) + bottom * wy + 33) >> 20;
    return static_cast<std::uint8_t>(clamp ? std::clamp(v, 0, 255) : v);
  } else {
    volatile float pa = a, pb = b, pe = e, pf = f, v;
    if (weightForm) {
      volatile float gx = 1.0f - fx, gy = 1.0f - fy;
      volatile float t0 = pa * gx, t1 = pb * fx, t2 = pe * gx, t3 = pf * fx;
      volatile float up = t0 + t1, lo = t2 + t3, t4 = up * gy, t5 = lo * fy;
      v = t4 + t5;
    } else {
      volatile float d0 = pb - pa, d1 = pf - pe, m0 = d0 * fx, m1 = d1 * fx;
      volatile float up = pa + m0, lo = pe + m1, d2 = lo - up, m2 = d2 * fy;
      v = up + m2;
    }
    if constexpr (std::is_same_v<T, float>) return v;
    else return static_cast<T>(static_cast<int>(std::nearbyint(v)));
  }
}

template <class T>
bool same(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Coordinates in [0, xLast] x [0, yLast]: random, pixel centres and the
// last column and row exactly.
void insideCoords(std::mt19937_64& g, int n, int xLast, int yLast, std::vector<float>& xs, std::vector<float>& ys) {
  std::uniform_real_distribution<float> ux(0.0f, static_cast<float>(xLast)), uy(0.0f, static_cast<float>(yLast));
  xs.resize(n);
  ys.resize(n);
  for (int k = 0; k < n; ++k) {
    xs[k] = ux(g);
    ys[k] = uy(g);
    if (k % 7 == 0) xs[k] = std::floor(xs[k]);
    if (k % 11 == 0) ys[k] = std::floor(ys[k]);
    if (k % 13 == 0) xs[k] = static_cast<float>(xLast);
    if (k % 17 == 0) ys[k] = static_cast<float>(yLast);
  }
}

template <class T, int N, int W>
void checkRun() {
  std::mt19937_64 g(N * 31 + sizeof(T));
  const Image<T> src(13, 9, N, g);
  const int width = 300;
  std::vector<float> xs, ys;
  insideCoords(g, width, src.w - 1, src.h - 1, xs, ys);
  std::vector<T> dst(width * N + 4), before;
  for (auto& v : dst) v = randomValue<T>(g);
  before = dst;
  linearRun<T, N, W>(reinterpret_cast<const T*>(src.bytes.data()), src.step, dst.data(), xs.data(), ys.data(), width,
                     src.w - 1, src.h - 1);
  for (int k = 0; k < width; ++k)
    for (int c = 0; c < N; ++c) {
      const T want = c < W ? model(src, c, xs[k], ys[k], src.w - 1, src.h - 1, N == 1, N > 1, true) : before[k * N + c];
      ASSERT_TRUE(same(dst[k * N + c], want)) << k << " " << c << " x=" << xs[k] << " y=" << ys[k];
    }
  for (int k = width * N; k < width * N + 4; ++k) EXPECT_TRUE(same(dst[k], before[k]));
}

TEST(RemapRows, UnclippedInterleavedRunsFollowTheModel) {
  checkRun<std::uint8_t, 1, 1>();
  checkRun<std::uint8_t, 3, 3>();
  checkRun<std::uint8_t, 4, 4>();
  checkRun<std::uint8_t, 4, 3>();
  checkRun<std::uint16_t, 1, 1>();
  checkRun<std::uint16_t, 3, 3>();
  checkRun<std::uint16_t, 4, 4>();
  checkRun<std::uint16_t, 4, 3>();
  checkRun<float, 1, 1>();
  checkRun<float, 3, 3>();
  checkRun<float, 4, 4>();
  checkRun<float, 4, 3>();
}

// Planar runs, unclipped (Clipped false) or clipped to a rectangle that
// leaves part of the points outside; every plane against the model and
// against the interleaved run on the same channels.
template <class T, int P, bool Clipped>
void checkPlanar() {
  std::mt19937_64 g(P * 7 + sizeof(T) + Clipped);
  const Image<T> inter(12, 10, P, g);
  std::vector<Image<T>> planes;
  for (int p = 0; p < P; ++p) planes.push_back(plane(inter, p));
  const T* src[P];
  for (int p = 0; p < P; ++p) src[p] = reinterpret_cast<const T*>(planes[p].bytes.data());
  const int width = 250;
  std::vector<float> xs, ys;
  const int xMin = 2, yMin = 1, xMax = 9, yMax = 7;
  if (Clipped) {
    std::uniform_real_distribution<float> ux(0.0f, 11.0f), uy(0.0f, 9.0f);
    xs.resize(width);
    ys.resize(width);
    for (int k = 0; k < width; ++k) {
      xs[k] = ux(g);
      ys[k] = uy(g);
    }
    xs[0] = xMax;
    xs[1] = xMax + 0.001f;
    xs[2] = xMin - 0.001f;
    ys[3] = yMax;
  } else {
    insideCoords(g, width, inter.w - 1, inter.h - 1, xs, ys);
  }
  std::vector<std::vector<T>> out(P, std::vector<T>(width + 2));
  for (auto& o : out)
    for (auto& v : o) v = randomValue<T>(g);
  const auto before = out;
  std::vector<T> il(width * P);
  for (int k = 0; k < width; ++k)
    for (int p = 0; p < P; ++p) il[k * P + p] = before[p][k];
  T* dst[P];
  for (int p = 0; p < P; ++p) dst[p] = out[p].data();
  const T* isrc = reinterpret_cast<const T*>(inter.bytes.data());
  if constexpr (Clipped) {
    linearClipRunPlanar<T, P>(src, inter.step, dst, xs.data(), ys.data(), width, xMin, yMin, xMax, yMax);
    linearClipRun<T, P, P>(isrc, inter.step, il.data(), xs.data(), ys.data(), width, xMin, yMin, xMax, yMax);
  } else {
    linearRunPlanar<T, P>(src, inter.step, dst, xs.data(), ys.data(), width, inter.w - 1, inter.h - 1);
    linearRun<T, P, P>(isrc, inter.step, il.data(), xs.data(), ys.data(), width, inter.w - 1, inter.h - 1);
  }
  for (int k = 0; k < width; ++k) {
    const bool in = !Clipped || (xs[k] >= xMin && xs[k] <= xMax && ys[k] >= yMin && ys[k] <= yMax);
    for (int p = 0; p < P; ++p) {
      const T want = in ? model(planes[p], 0, xs[k], ys[k], Clipped ? xMax : inter.w - 1, Clipped ? yMax : inter.h - 1,
                                false, false, !Clipped)
                        : before[p][k];
      ASSERT_TRUE(same(out[p][k], want)) << k << " plane " << p << " x=" << xs[k] << " y=" << ys[k];
      ASSERT_TRUE(same(out[p][k], il[k * P + p])) << k << " plane " << p;
    }
  }
  for (int p = 0; p < P; ++p) EXPECT_TRUE(same(out[p][width], before[p][width]));
}

TEST(RemapRows, PlanarRunsMatchTheModelAndTheInterleavedRuns) {
  checkPlanar<std::uint8_t, 3, false>();
  checkPlanar<std::uint8_t, 4, false>();
  checkPlanar<std::uint16_t, 3, false>();
  checkPlanar<std::uint16_t, 4, false>();
  checkPlanar<float, 3, false>();
  checkPlanar<float, 4, false>();
  checkPlanar<std::uint8_t, 3, true>();
  checkPlanar<std::uint8_t, 4, true>();
  checkPlanar<std::uint16_t, 3, true>();
  checkPlanar<std::uint16_t, 4, true>();
  checkPlanar<float, 3, true>();
  checkPlanar<float, 4, true>();
}

TEST(RemapRows, WorkedValues) {
  // One row 0, 255 (8u): half way gives 127, a quarter 63 (63.75 down).
  const std::uint8_t row[2][2] = {{0, 255}, {0, 255}};
  const float xs[2] = {0.5f, 0.25f}, ys[2] = {0.0f, 0.0f};
  std::uint8_t d[2] = {9, 9};
  linearRun<std::uint8_t, 1, 1>(&row[0][0], 2, d, xs, ys, 2, 1, 1);
  EXPECT_EQ(d[0], 127);
  EXPECT_EQ(d[1], 63);
  // Beyond the last column (a caller's rounding) the 8u weight is lowered
  // to 1: the value is that of the last column.
  const float over[1] = {1.2f}, zero[1] = {0.0f};
  d[0] = 0;
  linearRun<std::uint8_t, 1, 1>(&row[0][0], 2, d, over, zero, 1, 1, 1);
  EXPECT_EQ(d[0], 255);
  // Pixel centres return the source pixel.
  std::mt19937_64 g(5);
  const Image<float> f(6, 5, 3, g);
  const Image<std::uint16_t> u(6, 5, 3, g);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      const float px = static_cast<float>(x), py = static_cast<float>(y);
      float fd[3];
      std::uint16_t ud[3];
      linearRun<float, 3, 3>(reinterpret_cast<const float*>(f.bytes.data()), f.step, fd, &px, &py, 1, 5, 4);
      linearRun<std::uint16_t, 3, 3>(reinterpret_cast<const std::uint16_t*>(u.bytes.data()), u.step, ud, &px, &py, 1,
                                     5, 4);
      for (int k = 0; k < 3; ++k) {
        // The last column and row sit at fraction 1 of their window, where
        // a + (b - a) rounds in single precision.
        if (x < 5 && y < 4) EXPECT_EQ(fd[k], f.at(x, y, k));
        else EXPECT_FLOAT_EQ(fd[k], f.at(x, y, k));
        EXPECT_EQ(ud[k], u.at(x, y, k));
      }
    }
}

TEST(RemapRows, ClippedPlanarOneColumnAtTheFirstColumn) {
  // A rectangle one column wide at column 0: points on it take column 0,
  // read nowhere before the row.
  const std::uint8_t p0[2][3] = {{10, 20, 30}, {40, 50, 60}};
  const float p1[2][3] = {{1.5f, 2, 3}, {4.5f, 5, 6}};
  const std::uint8_t* s8[3] = {&p0[0][0], &p0[0][0], &p0[0][0]};
  const float* sf[3] = {&p1[0][0], &p1[0][0], &p1[0][0]};
  const float xs[3] = {0.0f, 0.0f, 0.5f}, ys[3] = {0.0f, 0.5f, 0.0f};
  std::uint8_t d8[3][3] = {}, *o8[3] = {d8[0], d8[1], d8[2]};
  float df[3][3] = {}, *of[3] = {df[0], df[1], df[2]};
  linearClipRunPlanar<std::uint8_t, 3>(s8, 3, o8, xs, ys, 3, 0, 0, 0, 1);
  linearClipRunPlanar<float, 3>(sf, 12, of, xs, ys, 3, 0, 0, 0, 1);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(d8[p][0], 10);
    EXPECT_EQ(d8[p][1], 25);  // (10 + 40) / 2
    EXPECT_EQ(d8[p][2], 0);   // outside: untouched
    EXPECT_EQ(df[p][0], 1.5f);
    EXPECT_EQ(df[p][1], 3.0f);
    EXPECT_EQ(df[p][2], 0.0f);
  }
}

// Nearest over planar regions of 1-, 2- and 4-byte elements: columns and
// rows trunc(v + 0.5) inside the rectangle, other pixels kept; map rows at
// their own padded steps.
template <class T, int P>
void checkNearest() {
  std::mt19937_64 g(sizeof(T) * 3 + P);
  const int sw = 11, sh = 8, w = 37, h = 5;
  std::vector<Image<T>> planes;
  for (int p = 0; p < P; ++p) planes.emplace_back(sw, sh, 1, g);
  const T* src[P];
  for (int p = 0; p < P; ++p) src[p] = reinterpret_cast<const T*>(planes[p].bytes.data());
  const int mapStride = w + 5, xMin = 1, yMin = 2, xMax = 9, yMax = 6;
  std::vector<float> xm(mapStride * h), ym(mapStride * h);
  std::uniform_real_distribution<float> ux(-1.0f, 11.0f), uy(-1.0f, 8.0f);
  for (auto& v : xm) v = ux(g);
  for (auto& v : ym) v = uy(g);
  xm[0] = 2.5f, ym[0] = 3.0f;
  xm[1] = 2.4999f, ym[1] = 3.0f;
  xm[2] = xMax + 0.3f, ym[2] = 3.0f;
  xm[3] = xMin - 0.3f, ym[3] = 3.0f;
  xm[4] = xMax, ym[4] = yMax;
  xm[5] = std::nanf(""), ym[5] = 3.0f;
  const int dstStride = w + 3;
  std::vector<std::vector<T>> out(P, std::vector<T>(dstStride * h));
  for (auto& o : out)
    for (auto& v : o) v = randomValue<T>(g);
  const auto before = out;
  T* dst[P];
  for (int p = 0; p < P; ++p) dst[p] = out[p].data();
  const int ms = mapStride * 4;
  nearestPlanar<T, P>(src, planes[0].step, dst, dstStride * static_cast<int>(sizeof(T)), xm.data(), ms, ym.data(), ms,
                      w, h, xMin, yMin, xMax, yMax, sw - 1, sh - 1);
  for (int r = 0; r < h; ++r)
    for (int k = 0; k < w; ++k) {
      const float x = xm[r * mapStride + k], y = ym[r * mapStride + k];
      const bool in = x >= xMin && x <= xMax && y >= yMin && y <= yMax;
      for (int p = 0; p < P; ++p) {
        const T want = in ? planes[p].at(static_cast<int>(x + 0.5f), static_cast<int>(y + 0.5f), 0)
                          : before[p][r * dstStride + k];
        ASSERT_TRUE(same(out[p][r * dstStride + k], want)) << r << " " << k << " plane " << p;
      }
    }
  for (int p = 0; p < P; ++p) {
    EXPECT_TRUE(same(out[p][0], planes[p].at(3, 3, 0)));
    EXPECT_TRUE(same(out[p][1], planes[p].at(2, 3, 0)));
    EXPECT_TRUE(same(out[p][2], before[p][2]));
    EXPECT_TRUE(same(out[p][3], before[p][3]));
    EXPECT_TRUE(same(out[p][4], planes[p].at(xMax, yMax, 0)));
    EXPECT_TRUE(same(out[p][5], before[p][5]));
    for (int r = 0; r < h; ++r)
      for (int k = w; k < dstStride; ++k) EXPECT_TRUE(same(out[p][r * dstStride + k], before[p][r * dstStride + k]));
  }
  // An empty region touches nothing.
  nearestPlanar<T, P>(nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, 0, 3, 0, 0, 0, 0, 0, 0);
  nearestPlanar<T, P>(nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, 3, 0, 0, 0, 0, 0, 0, 0);
}

TEST(RemapRows, NearestPlanarRegions) {
  checkNearest<std::uint8_t, 3>();
  checkNearest<std::uint8_t, 4>();
  checkNearest<std::uint16_t, 3>();
  checkNearest<std::uint16_t, 4>();
  checkNearest<std::uint32_t, 3>();
  checkNearest<std::uint32_t, 4>();
}

TEST(RemapRows, EmptyRunsTouchNothing) {
  linearRun<std::uint8_t, 3, 3>(nullptr, 0, nullptr, nullptr, nullptr, 0, 1, 1);
  linearRunPlanar<float, 4>(nullptr, 0, nullptr, nullptr, nullptr, -1, 1, 1);
  linearClipRunPlanar<std::uint16_t, 3>(nullptr, 0, nullptr, nullptr, nullptr, 0, 0, 0, 1, 1);
}

// Nearest runs: rounding in the current mode (ties to even), the clip test
// on the unrounded point, AC4 keeping the fourth element, planes sampled at
// one point; every element width.
template <class T>
void nearestRuns() {
  std::mt19937_64 g(7);
  Image<T> s4(9, 6, 4, g);
  const float xs[8] = {2.5f, 3.5f, 0.5f, 8.0f, 8.25f, -0.25f, 4.4f, 1.6f};
  const float ys[8] = {0.5f, 1.5f, 2.5f, 5.0f, 1.0f, 1.0f, 5.25f, 3.49f};
  const int wantX[8] = {2, 4, 0, 8, -1, -1, 4, 2}, wantY[8] = {0, 2, 2, 5, 1, 1, 5, 3};
  // The plain run takes the points inside the image only.
  const int plainIdx[6] = {0, 1, 2, 3, 6, 7};
  for (int layout = 0; layout < 3; ++layout) {
    const int n = layout == 0 ? 1 : layout == 1 ? 3 : 4;
    Image<T> s(9, 6, n, g);
    std::vector<T> d(8 * n, T(7)), e(8 * n, T(7));
    float px[6], py[6];
    for (int k = 0; k < 6; ++k) px[k] = xs[plainIdx[k]], py[k] = ys[plainIdx[k]];
    if (n == 1) nearestRun<T, 1, 1>(s.row(0), s.step, d.data(), px, py, 6);
    if (n == 3) nearestRun<T, 3, 3>(s.row(0), s.step, d.data(), px, py, 6);
    if (n == 4) nearestRun<T, 4, 4>(s.row(0), s.step, d.data(), px, py, 6);
    for (int k = 0; k < 6; ++k)
      for (int c = 0; c < n; ++c)
        ASSERT_EQ(std::memcmp(&d[k * n + c], &s.row(wantY[plainIdx[k]])[wantX[plainIdx[k]] * n + c], sizeof(T)), 0) << k;
    // Clip [0, 8] x [0, 4]: 8.25 and -0.25 leave their pixels, row 5.25 too.
    if (n == 1) nearestClipRun<T, 1, 1>(s.row(0), s.step, e.data(), xs, ys, 8, 0, 0, 8, 4);
    if (n == 3) nearestClipRun<T, 3, 3>(s.row(0), s.step, e.data(), xs, ys, 8, 0, 0, 8, 4);
    if (n == 4) nearestClipRun<T, 4, 4>(s.row(0), s.step, e.data(), xs, ys, 8, 0, 0, 8, 4);
    for (int k = 0; k < 8; ++k)
      for (int c = 0; c < n; ++c) {
        const bool in = wantX[k] >= 0 && ys[k] <= 4;
        const T want = in ? s.at(wantX[k], wantY[k], c) : T(7);
        ASSERT_EQ(std::memcmp(&e[k * n + c], &want, sizeof(T)), 0) << k << "," << c;
      }
  }
  // AC4: three elements written, the fourth kept, in both forms.
  std::vector<T> a(8 * 4, T(9));
  nearestClipRun<T, 4, 3>(s4.row(0), s4.step, a.data(), xs, ys, 8, 0, 0, 8, 5);
  nearestRun<T, 4, 3>(s4.row(0), s4.step, a.data(), xs, ys, 4);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(a[k * 4 + 3], T(9)) << k;
    if (wantX[k] < 0 || ys[k] > 5) continue;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(std::memcmp(&a[k * 4 + c], &s4.row(wantY[k])[wantX[k] * 4 + c], sizeof(T)), 0);
  }
  // Planes: each the interleaved channel; a rejected point leaves all.
  Image<T> p0 = plane(s4, 0), p1 = plane(s4, 1), p2 = plane(s4, 2), p3 = plane(s4, 3);
  const T* src[4] = {p0.row(0), p1.row(0), p2.row(0), p3.row(0)};
  std::vector<T> q(4 * 8, T(5));
  T* dst[4] = {q.data(), q.data() + 8, q.data() + 16, q.data() + 24};
  nearestClipRunPlanar<T, 4>(src, s4.step, dst, xs, ys, 8, 0, 0, 8, 4);
  for (int k = 0; k < 8; ++k)
    for (int c = 0; c < 4; ++c) {
      const T want = wantX[k] >= 0 && ys[k] <= 4 ? s4.at(wantX[k], wantY[k], c) : T(5);
      EXPECT_EQ(std::memcmp(&q[8 * c + k], &want, sizeof(T)), 0) << k << "," << c;
    }
  std::vector<T> r(3 * 8, T(5));
  T* dst3[3] = {r.data(), r.data() + 8, r.data() + 16};
  nearestRunPlanar<T, 3>(src, s4.step, dst3, xs, ys, 4);
  nearestRunPlanar<T, 3>(src, s4.step, dst3, xs, ys, 0);
  for (int k = 0; k < 8; ++k)
    for (int c = 0; c < 3; ++c) {
      const T want = k < 4 ? s4.at(wantX[k], wantY[k], c) : T(5);
      EXPECT_EQ(std::memcmp(&r[8 * c + k], &want, sizeof(T)), 0) << k << "," << c;
    }
}

TEST(RemapRows, NearestRunsRoundToEvenAndTestBeforeRounding) {
  nearestRuns<std::uint8_t>();
  nearestRuns<std::uint16_t>();
  nearestRuns<float>();
}

// Clipped cubic runs against a double Lagrange reference of the same
// window (start trunc(v) limited to last - 2, one back unless 0): within a
// unit for the integer types; the rectangle test on the unrounded point.
template <class T>
void cubicClip() {
  std::mt19937_64 g(11);
  Image<T> s(9, 7, 3, g);
  for (int r = 0; r < 7; ++r)
    for (int i = 0; i < 27; ++i) s.row(r)[i] = static_cast<T>(std::is_same_v<T, float> ? (i * 7 + r * 13) % 50 : (i * 37 + r * 101) % 200);
  std::uniform_real_distribution<float> ux(0.0f, 8.0f), uy(0.0f, 6.0f);
  std::vector<float> xs(64), ys(64);
  for (int k = 0; k < 64; ++k) xs[k] = ux(g), ys[k] = uy(g);
  xs[0] = 8.0f, ys[0] = 6.0f, xs[1] = 0.0f, ys[1] = 0.25f, xs[2] = 6.25f, ys[2] = 2.0f;
  std::vector<T> d(64 * 3, T(3));
  cubicClipRun<T, 3>(s.row(0), s.step, d.data(), xs.data(), ys.data(), 64, 0, 0, 6, 6, 8, 6);
  const auto start = [](float v, int last) {
    int i = std::min(static_cast<int>(v), last - 2);
    return i > 0 ? i - 1 : i;
  };
  const auto lag = [](double u, double w[4]) {
    w[0] = -u * (u - 1) * (u - 2) / 6, w[1] = (u + 1) * (u - 1) * (u - 2) / 2;
    w[2] = -(u + 1) * u * (u - 2) / 2, w[3] = (u + 1) * u * (u - 1) / 6;
  };
  for (int k = 0; k < 64; ++k) {
    if (xs[k] > 6) {
      for (int c = 0; c < 3; ++c) EXPECT_EQ(d[k * 3 + c], T(3)) << k;
      continue;
    }
    const int sx = start(xs[k], 8), sy = start(ys[k], 6);
    double wx[4], wy[4];
    lag(xs[k] - sx - 1.0, wx);
    lag(ys[k] - sy - 1.0, wy);
    for (int c = 0; c < 3; ++c) {
      double v = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v += wy[j] * wx[i] * s.at(sx + i, sy + j, c);
      if constexpr (!std::is_same_v<T, float>) v = std::clamp(v, 0.0, double{std::numeric_limits<T>::max()});
      EXPECT_NEAR(static_cast<double>(d[k * 3 + c]), v, (std::is_same_v<T, float> ? 1e-3 : 1.0)) << k << "," << c;
    }
  }
}

// Worked values of the clipped cubic run: a pixel centre returns the pixel,
// the end columns sit at window positions 0 and 3, the 8u table rounds
// 0, 0, 255, 255 at t = 1.5 to 128 and clamps 286.875 to 255 (32f keeps it);
// a point just past the rectangle, or NaN, leaves its pixel; AC4-like
// padding elements are not written.
TEST(RemapRows, ClippedCubicWorkedValues) {
  EXPECT_TRUE(kCubicQ14[0].w0 == 16384 && kCubicQ14[0].w1 == 0);
  EXPECT_TRUE(kCubicQ14[256].w0 == 5120 && kCubicQ14[256].w1 == 15360);
  EXPECT_TRUE(kCubicQ14[768].w0 == -1024 && kCubicQ14[768].w1 == 9216);
  EXPECT_TRUE(kCubicQ14[1024].w0 == 0 && kCubicQ14[1024].w1 == 0 && kCubicQ14[1536].w1 == 0);
  // 8 x 4 one-channel image, every row the same.
  const std::uint8_t ramp[8] = {0, 0, 255, 255, 0, 0, 40, 90};
  std::vector<std::uint8_t> s8(8 * 4);
  std::vector<float> s32(8 * 4);
  for (int r = 0; r < 4; ++r)
    for (int i = 0; i < 8; ++i) s8[8 * r + i] = ramp[i], s32[8 * r + i] = ramp[i];
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // x = 1.5 has window 0..3 at t = 1.5; x = 2.5 window 1..4 (0, 255, 255, 0).
  const float xs[] = {5.0f, 0.0f, 7.0f, 1.5f, 2.5f, 7.001f, nan, 3.0f};
  const float ys[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, nan};
  std::vector<std::uint8_t> d8(8, 7);
  std::vector<float> d32(8, 7.0f);
  cubicClipRun<std::uint8_t, 1>(s8.data(), 8, d8.data(), xs, ys, 8, 0, 0, 7, 3, 7, 3);
  cubicClipRun<float, 1>(s32.data(), 32, d32.data(), xs, ys, 8, 0, 0, 7, 3, 7, 3);
  const std::uint8_t want8[] = {0, 0, 90, 128, 255, 7, 7, 7};
  const float want32[] = {0.0f, 0.0f, 90.0f, 127.5f, 286.875f, 7.0f, 7.0f, 7.0f};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(d8[k], want8[k]) << k;
    EXPECT_EQ(d32[k], want32[k]) << k;
  }
  // Four-element pixels with three written keep the fourth.
  std::vector<std::uint8_t> s4(8 * 4 * 4, 60), d4(4 * 2, 9);
  const float x4[] = {2.25f, 6.5f}, y4[] = {1.5f, 2.75f};
  cubicClipRun<std::uint8_t, 4>(s4.data(), 32, d4.data(), x4, y4, 2, 0, 0, 7, 3, 7, 3);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(d4[4 * k + 3], 60);  // N = W = 4: all four written
}

// The legacy warps' rectangle [-1, last + 1]: points between -1 and 0 and
// between last and last + 1 take the window at that edge and read only the
// image, which ends at a guard page (rows top-down, and bottom-up through a
// negative step, so a read below the last or above the first row faults).
// In 8u the table index is held at its ends, so the corners of the rectangle
// return the corner pixels. NaN coordinates leave their pixels.
template <class T>
void cubicLegacyRectangle(bool bottomUp) {
  const int w = 6, h = 5, step = w * static_cast<int>(sizeof(T));
  ovktest::Guarded<T> img(static_cast<std::size_t>(w) * h);
  auto px = [&](int c, int r) { return static_cast<T>(((bottomUp ? h - 1 - r : r) * w + c) * 29 % 200); };
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) img[static_cast<std::size_t>(r) * w + c] = px(c, bottomUp ? h - 1 - r : r);
  const T* origin = bottomUp ? img.data() + static_cast<std::size_t>(h - 1) * w : img.data();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float xs[] = {-1.0f, 6.0f, -1.0f, 6.0f, -0.5f, 5.5f, nan, 2.0f, -0.999f, 5.999f};
  const float ys[] = {-1.0f, 5.0f, 5.0f, -1.0f, 2.0f, 4.5f, 1.0f, nan, -0.999f, 4.999f};
  std::vector<T> d(10, T(5));
  cubicClipRun<T, 1>(origin, bottomUp ? -step : step, d.data(), xs, ys, 10, -1, -1, w, h, w - 1, h - 1);
  EXPECT_EQ(d[6], T(5));
  EXPECT_EQ(d[7], T(5));
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    EXPECT_EQ(d[0], px(0, 0));
    EXPECT_EQ(d[1], px(5, 4));
    EXPECT_EQ(d[2], px(0, 4));
    EXPECT_EQ(d[3], px(5, 0));
  }
  if constexpr (std::is_same_v<T, float>) {
    for (int k : {0, 1, 2, 3, 4, 5, 8, 9}) EXPECT_TRUE(std::isfinite(d[k])) << k;
  }
}

TEST(RemapRows, ClippedCubicLegacyRectangleStaysInTheImage) {
  for (bool bottomUp : {false, true}) {
    cubicLegacyRectangle<std::uint8_t>(bottomUp);
    cubicLegacyRectangle<std::uint16_t>(bottomUp);
    cubicLegacyRectangle<float>(bottomUp);
  }
}

// The block routes of the plain one-channel 8u and 32f cubic against the per-pixel
// fixed point on the same points: random, on and off the rectangle's edges,
// NaN, and tails of every length.
TEST(RemapRows, PlainCubicBlocksMatchThePixelRoute) {
  std::mt19937_64 g(21);
  Image<std::uint8_t> s(37, 23, 1, g);
  const Clip c{1, 2, 33, 20, 36, 22};
  std::uniform_real_distribution<float> ux(-0.5f, 35.0f), uy(0.5f, 21.5f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int width : {1, 7, 8, 9, 16, 61}) {
    std::vector<float> xs(width), ys(width);
    for (int k = 0; k < width; ++k) xs[k] = ux(g), ys[k] = uy(g);
    if (width > 5) xs[0] = 1.0f, ys[1] = 20.0f, xs[2] = nan, ys[3] = nan, xs[4] = 33.0f, xs[5] = 5.0f;
    std::vector<std::uint8_t> a(width, 77), want(width, 77);
    plainCubicRow8uC1(s.row(0), s.step, a.data(), xs.data(), ys.data(), width, c);
    const Bounds<float> b(c);
    for (int k = 0; k < width; ++k)
      if (b.inside(xs[k], ys[k])) CubicQ14<1, 1>::pixel(s.row(0), s.step, &want[k], xs[k], ys[k], c);
    EXPECT_EQ(a, want) << width;
  }
  // Four-element pixels, all four and three written.
  Image<std::uint8_t> s4(37, 23, 4, g);
  for (int width : {1, 9, 40}) {
    std::vector<float> xs(width), ys(width);
    for (int k = 0; k < width; ++k) xs[k] = ux(g), ys[k] = uy(g);
    if (width > 5) xs[0] = 1.0f, ys[1] = 20.0f, xs[2] = nan, xs[4] = 33.0f, ys[5] = 2.0f;
    std::vector<std::uint8_t> a(4 * width, 77), want(4 * width, 77), a3(4 * width, 77), want3(4 * width, 77);
    const Bounds<float> b(c);
    for (int k = 0; k < width; ++k) {
      if (!b.inside(xs[k], ys[k])) continue;
      CubicQ14Lanes<4, 4>::pixel(s4.row(0), s4.step, &a[4 * k], xs[k], ys[k], c);
      CubicQ14<4, 4>::pixel(s4.row(0), s4.step, &want[4 * k], xs[k], ys[k], c);
      CubicQ14Lanes<4, 3>::pixel(s4.row(0), s4.step, &a3[4 * k], xs[k], ys[k], c);
      CubicQ14<4, 3>::pixel(s4.row(0), s4.step, &want3[4 * k], xs[k], ys[k], c);
    }
    EXPECT_EQ(a, want) << width;
    EXPECT_EQ(a3, want3) << width;
  }
  // Three-element pixels in a guarded image whose last pixel ends the
  // buffer: the last tap's read stays inside the window.
  {
    const int w = 9, h = 6;
    ovktest::Guarded<std::uint8_t> img(static_cast<std::size_t>(w) * 3 * h);
    for (std::size_t k = 0; k < img.size(); ++k) img[k] = static_cast<std::uint8_t>(k * 37 % 251);
    const Clip c3{0, 0, w - 1, h - 1, w - 1, h - 1};
    const float px[] = {8.0f, 7.5f, 3.25f, 0.0f}, py[] = {5.0f, 4.75f, 2.5f, 0.0f};
    for (int k = 0; k < 4; ++k) {
      std::uint8_t a[3] = {1, 2, 3}, b[3] = {1, 2, 3};
      CubicQ14Lanes<3, 3>::pixel(img.data(), 3 * w, a, px[k], py[k], c3);
      CubicQ14<3, 3>::pixel(img.data(), 3 * w, b, px[k], py[k], c3);
      EXPECT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << k;
    }
  }
  Image<float> f(37, 23, 1, g);
  for (int width : {1, 8, 13, 40}) {
    std::vector<float> xs(width), ys(width);
    for (int k = 0; k < width; ++k) xs[k] = ux(g), ys[k] = uy(g);
    if (width > 5) xs[0] = 1.0f, ys[1] = 20.0f, xs[2] = nan, ys[3] = nan, xs[4] = 33.0f, xs[5] = 5.0f;
    std::vector<float> a(width, 77.0f), want(width, 77.0f);
    plainCubicRow32fC1(f.row(0), f.step, a.data(), xs.data(), ys.data(), width, c);
    const Bounds<float> b(c);
    for (int k = 0; k < width; ++k)
      if (b.inside(xs[k], ys[k])) CubicPower<1, 1>::pixel(f.row(0), f.step, &want[k], xs[k], ys[k], c);
    for (int k = 0; k < width; ++k) EXPECT_EQ(std::memcmp(&a[k], &want[k], 4), 0) << width << " " << k;
  }
}

TEST(RemapRows, ClippedCubicRunsFollowTheLagrangeWindow) {
  cubicClip<std::uint8_t>();
  cubicClip<std::uint16_t>();
  cubicClip<float>();
}

}  // namespace
