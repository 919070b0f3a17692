// Remap: every type and layout, nearest and linear, plain and smooth-edge,
// bit for bit against a scalar reference of the rounding rules; cv::remap
// (float maps, transparent border) as an outside reference with measured
// bounds; small-source lowering; worked values; errors that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovki.h"

namespace {

template <class T>
using Map = std::conditional_t<std::is_same_v<T, double>, double, float>;

template <class T>
using RemapFn = StatusCode (*)(const T*, ImageSize, int, ImageRect, const Map<T>*, int, const Map<T>*, int, T*, int,
                               ImageSize, int);

template <class T>
struct Fns;
template <>
struct Fns<uint8_t> {
  static constexpr RemapFn<uint8_t> f[4] = {ovkiRemap_8u_C1R, ovkiRemap_8u_C3R, ovkiRemap_8u_C4R, ovkiRemap_8u_AC4R};
};
template <>
struct Fns<uint16_t> {
  static constexpr RemapFn<uint16_t> f[4] = {ovkiRemap_16u_C1R, ovkiRemap_16u_C3R, ovkiRemap_16u_C4R,
                                             ovkiRemap_16u_AC4R};
};
template <>
struct Fns<int16_t> {
  static constexpr RemapFn<int16_t> f[4] = {ovkiRemap_16s_C1R, ovkiRemap_16s_C3R, ovkiRemap_16s_C4R,
                                            ovkiRemap_16s_AC4R};
};
template <>
struct Fns<float> {
  static constexpr RemapFn<float> f[4] = {ovkiRemap_32f_C1R, ovkiRemap_32f_C3R, ovkiRemap_32f_C4R,
                                          ovkiRemap_32f_AC4R};
};
template <>
struct Fns<double> {
  static constexpr RemapFn<double> f[4] = {ovkiRemap_64f_C1R, ovkiRemap_64f_C3R, ovkiRemap_64f_C4R,
                                           ovkiRemap_64f_AC4R};
};

constexpr int kElems[4] = {1, 3, 4, 4};   // C1, C3, C4, AC4
constexpr int kWritten[4] = {1, 3, 4, 3};

template <class T>
T randomValue(std::mt19937_64& g) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(std::uniform_real_distribution<double>(-100.0, 100.0)(g));
  } else {
    return static_cast<T>(std::uniform_int_distribution<long long>(std::numeric_limits<T>::min(),
                                                                   std::numeric_limits<T>::max())(g));
  }
}

template <class T, class P>
T toT(P v) {
  if constexpr (std::is_floating_point_v<T>) return static_cast<T>(v);
  else return static_cast<T>(std::nearbyint(v));
}

// Reference of the rules, one pixel at a time. Images are dense: element
// (c, r, k) at (r * w + c) * n + k.
template <class T>
struct Ref {
  using P = Map<T>;
  const std::vector<T>& src;
  int w, h, n, wr;
  int xMin, yMin, xMax, yMax;
  T s(long c, long r, int k) const { return src[(static_cast<size_t>(r) * w + c) * n + k]; }

  void nearest(P x, P y, T* d) const {
    const long c = static_cast<long>(x + P(0.5)), r = static_cast<long>(y + P(0.5));
    for (int k = 0; k < wr; ++k) d[k] = s(c, r, k);
  }
  // Interior of the linear kernels placed by the image edge (fused steps).
  void linearImage(P x, P y, T* d, bool roundedProd) const {
    long ix = static_cast<long>(x), iy = static_cast<long>(y);
    if (ix == w - 1) --ix;
    if (iy == h - 1) --iy;
    const P fx = x - P(ix), fy = y - P(iy);
    for (int k = 0; k < wr; ++k) {
      const P a = s(ix, iy, k), b = s(ix + 1, iy, k), e = s(ix, iy + 1, k), f = s(ix + 1, iy + 1, k);
      const P top = std::fma(fx, b - a, a), bot = std::fma(fx, f - e, e);
      P v;
      if (roundedProd) {
        const P p = fy * (bot - top);
        v = top + p;
      } else {
        v = std::fma(fy, bot - top, top);
      }
      d[k] = toT<T>(v);
    }
  }
  // Plain linear of 8u, 16u, 32f: neighbourhood inside the clip rectangle.
  void linearClip(P x, P y, T* d) const {
    long ix = static_cast<long>(x), iy = static_cast<long>(y);
    if (ix == xMax) ix = xMax - 1;
    if (iy == yMax) iy = yMax - 1;
    const long lx = ix < 0 ? 0 : ix, ly = iy < 0 ? 0 : iy;
    const P fx = x - P(ix), fy = y - P(iy);
    for (int k = 0; k < wr; ++k) {
      const T a = s(lx, ly, k), b = s(ix + 1, ly, k), e = s(lx, iy + 1, k), f = s(ix + 1, iy + 1, k);
      if constexpr (std::is_same_v<T, uint8_t>) {
        const int wx = static_cast<int>(std::nearbyint(fx * 16384.0f));
        const int wy = static_cast<int>(std::nearbyint(fy * 16384.0f));
        const int hu = (a * (16384 - wx) + b * wx) >> 8, hl = (e * (16384 - wx) + f * wx) >> 8;
        d[k] = static_cast<T>((hu * (16384 - wy) + hl * wy + 33) >> 20);
      } else if (n == 1) {
        const P up = P(a) * (1 - fx) + P(b) * fx, lo = P(e) * (1 - fx) + P(f) * fx;
        d[k] = toT<T>(up * (1 - fy) + lo * fy);
      } else {
        const P up = P(a) + fx * (P(b) - P(a)), lo = P(e) + fx * (P(f) - P(e));
        d[k] = toT<T>(up + fy * (lo - up));
      }
    }
  }
  void band(P x, P y, T* d) const {
    long c, r;
    P dx = 0, dy = 0;
    bool ox = true, oy = true;
    if (x < xMin) c = xMin, dx = P(xMin) - x;
    else if (x > xMax) c = xMax, dx = x - P(xMax);
    else c = static_cast<long>(x), ox = false;
    if (y < yMin) r = yMin, dy = P(yMin) - y;
    else if (y > yMax) r = yMax, dy = y - P(yMax);
    else r = static_cast<long>(y), oy = false;
    const P wt = ox && oy ? std::fma(1 - dx, dy - 1, P(1)) : ox ? dx : dy;
    for (int k = 0; k < wr; ++k) {
      const P e = s(c, r, k), dv = d[k];
      d[k] = toT<T>(std::fma(wt, dv - e, e));
    }
  }
  void pixel(P x, P y, T* d, bool linear, bool smooth) const {
    const bool in = x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    const bool clipKernel = std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, float>;
    if (!smooth) {
      if (!in) return;
      if (!linear) nearest(x, y, d);
      else if (clipKernel) linearClip(x, y, d);
      else linearImage(x, y, d, false);
      return;
    }
    if (x < xMin - 1 || x > xMax + 1 || y < yMin - 1 || y > yMax + 1) return;
    if (in) {
      if (!linear) nearest(x, y, d);
      else linearImage(x, y, d, std::is_same_v<T, float> && n == 1);
    } else {
      band(x, y, d);
    }
  }
};

// Coordinates around an axis of `len` pixels: uniform values, integers and
// halves, and the exact clip bounds with their neighbours.
template <class P>
P coord(std::mt19937_64& g, int len, int lo, int hi) {
  const int pick = static_cast<int>(g() % 8);
  std::uniform_real_distribution<double> u(-2.0, len + 1.0);
  switch (pick) {
    case 0: return static_cast<P>(std::floor(u(g)));
    case 1: return static_cast<P>(std::floor(2 * u(g)) / 2);
    case 2: return static_cast<P>(g() % 2 ? lo : hi);
    case 3: return static_cast<P>((g() % 2 ? lo - 1 : hi + 1) + (g() % 2 ? 0.0 : (g() % 2 ? 0.25 : -0.25)));
    case 4: return static_cast<P>(len - 1);
    default: return static_cast<P>(u(g));
  }
}

struct Case {
  int layout;
  int kind;
  bool smooth;
};

template <class T>
void checkAgainstReference(int layout, int kind, bool smooth, uint64_t seed, ImageRect roi = {3, 2, 15, 30}) {
  using P = Map<T>;
  std::mt19937_64 g(seed);
  const int n = kElems[layout], wr = kWritten[layout];
  const int w = 23, h = 17, dw = 37, dh = 19;
  std::vector<T> src(static_cast<size_t>(w) * h * n);
  for (auto& v : src) v = randomValue<T>(g);
  // Steps with padding; maps with different steps from each other.
  const int srcStep = (w * n + 3) * sizeof(T), dstStep = (dw * n + 5) * sizeof(T);
  const int xStep = (dw + 2) * sizeof(P), yStep = (dw + 7) * sizeof(P);
  // The source ends with its last pixel at a guard page.
  ovktest::Guarded<uint8_t> srcMem(static_cast<size_t>(srcStep) * (h - 1) + w * n * sizeof(T));
  for (int r = 0; r < h; ++r) std::memcpy(&srcMem[r * srcStep], &src[static_cast<size_t>(r) * w * n], w * n * sizeof(T));
  std::vector<uint8_t> xm(static_cast<size_t>(xStep) * dh), ym(static_cast<size_t>(yStep) * dh);
  ovktest::Guarded<uint8_t> dst(static_cast<size_t>(dstStep) * dh);
  std::vector<T> expect(static_cast<size_t>(dw) * dh * n);
  Ref<T> ref{src, w, h, n, wr, roi.x, roi.y, std::min(roi.x + roi.width, w) - 1, std::min(roi.y + roi.height, h) - 1};
  for (int r = 0; r < dh; ++r) {
    for (int c = 0; c < dw; ++c) {
      const P x = coord<P>(g, w, ref.xMin, ref.xMax), y = coord<P>(g, h, ref.yMin, ref.yMax);
      std::memcpy(&xm[r * xStep + c * sizeof(P)], &x, sizeof(P));
      std::memcpy(&ym[r * yStep + c * sizeof(P)], &y, sizeof(P));
      T* e = &expect[(static_cast<size_t>(r) * dw + c) * n];
      for (int k = 0; k < n; ++k) e[k] = randomValue<T>(g);
      std::memcpy(dst.data() + r * dstStep + c * n * sizeof(T), e, n * sizeof(T));
      ref.pixel(x, y, e, kind == InterpLinear, smooth);
    }
  }
  const int interp = kind | (smooth ? InterpSmoothEdge : 0);
  ASSERT_EQ(Fns<T>::f[layout](reinterpret_cast<const T*>(srcMem.data()), {w, h}, srcStep, roi,
                              reinterpret_cast<const P*>(xm.data()), xStep, reinterpret_cast<const P*>(ym.data()),
                              yStep, reinterpret_cast<T*>(dst.data()), dstStep, {dw, dh}, interp),
            StatusOk);
  int bad = 0;
  for (int r = 0; r < dh && bad < 5; ++r)
    for (int c = 0; c < dw * n && bad < 5; ++c) {
      T got;
      std::memcpy(&got, dst.data() + r * dstStep + c * sizeof(T), sizeof(T));
      const T want = expect[static_cast<size_t>(r) * dw * n + c];
      if (std::memcmp(&got, &want, sizeof(T)) != 0) {
        ++bad;
        ADD_FAILURE() << "layout " << layout << " kind " << kind << " smooth " << smooth << " at row " << r
                      << " element " << c << ": got " << +got << " want " << +want;
      }
    }
  EXPECT_TRUE(dst.canariesIntact());
}

const Case kCases[] = {
    {0, InterpNearest, false}, {1, InterpNearest, false}, {2, InterpNearest, false}, {3, InterpNearest, false},
    {0, InterpNearest, true},  {1, InterpNearest, true},  {2, InterpNearest, true},  {3, InterpNearest, true},
    {0, InterpLinear, false},  {1, InterpLinear, false},  {2, InterpLinear, false},  {3, InterpLinear, false},
    {0, InterpLinear, true},   {1, InterpLinear, true},   {2, InterpLinear, true},   {3, InterpLinear, true},
};

TEST(Remap, MatchesReferenceEveryTypeLayoutKind) {
  uint64_t seed = 1;
  for (const Case& c : kCases) {
    checkAgainstReference<uint8_t>(c.layout, c.kind, c.smooth, seed++);
    checkAgainstReference<uint16_t>(c.layout, c.kind, c.smooth, seed++);
    checkAgainstReference<int16_t>(c.layout, c.kind, c.smooth, seed++);
    checkAgainstReference<float>(c.layout, c.kind, c.smooth, seed++);
    checkAgainstReference<double>(c.layout, c.kind, c.smooth, seed++);
  }
  // Clip rectangles one pixel wide or high at the image's first column or
  // row (the plain 8u, 16u and 32f kernels give the outside neighbour weight
  // 0), and the whole image.
  const ImageRect rois[] = {{0, 0, 1, 40}, {0, 0, 40, 1}, {0, 0, 1, 1}, {5, 0, 1, 40}, {0, 0, 23, 17}};
  for (const ImageRect& r : rois)
    for (int layout = 0; layout < 4; ++layout)
      for (int smooth = 0; smooth < 2; ++smooth) {
        checkAgainstReference<uint8_t>(layout, InterpLinear, smooth, seed++, r);
        checkAgainstReference<uint16_t>(layout, InterpLinear, smooth, seed++, r);
        checkAgainstReference<float>(layout, InterpLinear, smooth, seed++, r);
        checkAgainstReference<int16_t>(layout, InterpNearest, smooth, seed++, r);
      }
}

// 8u C1 values of the kernels' rules, with a clip rectangle of columns
// 10..50 in a 100-pixel-wide image.
TEST(Remap, WorkedValues) {
  const int w = 100, h = 40;
  std::vector<uint8_t> src(w * h, 0);
  src[30 * w + 20] = 10, src[30 * w + 21] = 20, src[31 * w + 20] = 30, src[31 * w + 21] = 40;
  src[20 * w + 10] = 100;
  const ImageRect roi{10, 5, 41, 30};
  struct V {
    float x, y;
    uint8_t d;
    int interp;
    uint8_t want;
  } vals[] = {
      {20.25f, 30.5f, 7, InterpLinear | InterpSmoothEdge, 22},  // 22.5 to even
      {9.25f, 20.7f, 40, InterpLinear | InterpSmoothEdge, 55},  // band, w = 0.75
      {9.5f, 20.0f, 41, InterpLinear | InterpSmoothEdge, 70},   // 70.5 to even
      {9.5f, 20.0f, 41, InterpNearest | InterpSmoothEdge, 70},
      {9.0f, 20.0f, 41, InterpNearest | InterpSmoothEdge, 41},  // w = 1
      {8.99f, 20.0f, 41, InterpNearest | InterpSmoothEdge, 41}, // outside the band
      {9.8f, 20.0f, 41, InterpNearest, 41},                     // plain: untouched
      {20.5f, 30.0f, 0, InterpNearest, 20},                     // halves round up
      {20.49f, 30.0f, 0, InterpNearest, 10},
  };
  for (const V& v : vals) {
    uint8_t d = v.d;
    ASSERT_EQ(ovkiRemap_8u_C1R(src.data(), {w, h}, w, roi, &v.x, 4, &v.y, 4, &d, 1, {1, 1}, v.interp), StatusOk);
    EXPECT_EQ(d, v.want) << v.x << "," << v.y << " interp " << v.interp;
  }
  // 16s: negative ties to even.
  const int16_t s16[4] = {-2, -3, -2, -3};
  const float x = 0.5f, y = 0.0f;
  int16_t d = 0;
  ASSERT_EQ(ovkiRemap_16s_C1R(s16, {2, 2}, 4, {0, 0, 2, 2}, &x, 4, &y, 4, &d, 2, {1, 1}, InterpLinear), StatusOk);
  EXPECT_EQ(d, -2);  // -2.5
  // NaN positions leave the pixel untouched.
  const float nan = std::nanf("");
  uint8_t dn = 9;
  const int interps[4] = {InterpNearest, InterpLinear, InterpNearest | InterpSmoothEdge, InterpLinear | InterpSmoothEdge};
  for (int interp : interps) {
    ASSERT_EQ(ovkiRemap_8u_C1R(src.data(), {w, h}, w, roi, &nan, 4, &y, 4, &dn, 1, {1, 1}, interp), StatusOk);
    EXPECT_EQ(dn, 9);
  }
}

// Small sources lower the kind: below 4 pixels cubic and Catmull-Rom become
// linear, one pixel makes every kind nearest (smooth edges kept).
TEST(Remap, SmallSourcesLowerTheKind) {
  std::mt19937_64 g(7);
  const int w = 3, h = 9;
  std::vector<float> src(w * h);
  for (auto& v : src) v = randomValue<float>(g);
  std::vector<float> xs(20), ys(20);
  for (int i = 0; i < 20; ++i) xs[i] = coord<float>(g, w, 0, w - 1), ys[i] = coord<float>(g, h, 0, h - 1);
  auto run = [&](int interp, ImageSize s) {
    std::vector<float> d(20, 5.0f);
    EXPECT_EQ(ovkiRemap_32f_C1R(src.data(), s, w * 4, {0, 0, s.width, s.height}, xs.data(), 80, ys.data(), 80,
                                d.data(), 80, {20, 1}, interp),
              StatusOk);
    return d;
  };
  for (int smooth : {0, InterpSmoothEdge}) {
    EXPECT_EQ(run(InterpCubic | smooth, {w, h}), run(InterpLinear | smooth, {w, h}));
    EXPECT_EQ(run(InterpCubicParam | smooth, {w, h}), run(InterpLinear | smooth, {w, h}));
    EXPECT_EQ(run(InterpLanczos | smooth, {w, h}), run(InterpLinear | smooth, {w, h}));
    EXPECT_EQ(run(InterpLanczos | smooth, {w, 1}), run(InterpNearest | smooth, {w, 1}));
    EXPECT_EQ(run(InterpLinear | smooth, {1, h}), run(InterpNearest | smooth, {1, h}));
  }
}

// cv::remap with float maps and a transparent border: nearest agrees where
// no coordinate is a tie; linear differs by OpenCV's 1/32 fraction grid.
template <class T>
double maxDiffToOpenCv(int layout, int kind, int cvType) {
  using P = float;
  std::mt19937_64 g(11 + layout);
  const int n = kElems[layout];
  const int w = 64, h = 48, dw = 80, dh = 60;
  cv::Mat src(h, w, cvType), dst(dh, dw, cvType), xm(dh, dw, CV_32FC1), ym(dh, dw, CV_32FC1);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w * n; ++c) src.ptr<T>(r)[c] = std::is_floating_point_v<T> ? T(g() % 2000) / T(8) : T(g());
  std::uniform_real_distribution<float> ux(0.0f, w - 1.05f), uy(0.0f, h - 1.05f);
  for (int r = 0; r < dh; ++r)
    for (int c = 0; c < dw; ++c) {
      float x = ux(g), y = uy(g);
      if (kind == InterpNearest) {  // keep away from ties
        if (std::fabs(x - std::floor(x) - 0.5f) < 1e-3f) x += 0.01f;
        if (std::fabs(y - std::floor(y) - 0.5f) < 1e-3f) y += 0.01f;
      }
      xm.at<float>(r, c) = x, ym.at<float>(r, c) = y;
    }
  dst.setTo(0);
  cv::Mat ours = dst.clone();
  cv::remap(src, dst, xm, ym, kind == InterpNearest ? cv::INTER_NEAREST : cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  EXPECT_EQ(Fns<T>::f[layout](src.ptr<T>(), {w, h}, static_cast<int>(src.step), {0, 0, w, h}, xm.ptr<P>(),
                              static_cast<int>(xm.step), ym.ptr<P>(), static_cast<int>(ym.step), ours.ptr<T>(),
                              static_cast<int>(ours.step), {dw, dh}, kind),
            StatusOk);
  return cv::norm(ours, dst, cv::NORM_INF);
}

TEST(Remap, AgainstOpenCv) {
  cv::setNumThreads(1);
  // Nearest: identical.
  EXPECT_EQ(maxDiffToOpenCv<uint8_t>(0, InterpNearest, CV_8UC1), 0.0);
  EXPECT_EQ(maxDiffToOpenCv<uint8_t>(1, InterpNearest, CV_8UC3), 0.0);
  EXPECT_EQ(maxDiffToOpenCv<uint16_t>(2, InterpNearest, CV_16UC4), 0.0);
  EXPECT_EQ(maxDiffToOpenCv<float>(0, InterpNearest, CV_32FC1), 0.0);
  // Linear: OpenCV rounds the position to 1/32 pixel, which moves a result
  // by up to 1/64 of the neighbour difference per axis: 255/32 for 8u noise
  // (measured 6), 65535/32 for 16u (measured 1137), 250/32 for these 32f
  // values (measured 4.78).
  const double d8 = maxDiffToOpenCv<uint8_t>(0, InterpLinear, CV_8UC1);
  const double d8c4 = maxDiffToOpenCv<uint8_t>(2, InterpLinear, CV_8UC4);
  const double d16 = maxDiffToOpenCv<uint16_t>(0, InterpLinear, CV_16UC1);
  const double d32 = maxDiffToOpenCv<float>(0, InterpLinear, CV_32FC1);
  RecordProperty("max_diff_8u", std::to_string(d8));
  EXPECT_LE(d8, 8.0);
  EXPECT_LE(d8c4, 8.0);
  EXPECT_LE(d16, 2048.0);
  EXPECT_LE(d32, 250.0 / 32);
  std::printf("max |ours - cv::remap| linear: 8u C1 %g, 8u C4 %g, 16u C1 %g, 32f C1 %g\n", d8, d8c4, d16, d32);
}

// Every error returns before anything is written.
TEST(Remap, ErrorsWriteNothing) {
  std::vector<uint8_t> src(100, 1);
  const float xs[4] = {1, 2, 3, 4}, ys[4] = {1, 1, 1, 1};
  ovktest::Guarded<uint8_t> dst(4);
  dst.fill(77);
  dst.snapshot();
  const ImageSize s{10, 10}, d{4, 1};
  const ImageRect roi{0, 0, 10, 10};
  struct E {
    const uint8_t* src;
    ImageSize s;
    int srcStep;
    ImageRect roi;
    const float* xm;
    int xStep;
    int yStep;
    uint8_t* dst;
    int dstStep;
    ImageSize d;
    int interp;
    StatusCode want;
  } cases[] = {
      {nullptr, s, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusNullPointer},
      {src.data(), s, 10, roi, nullptr, 16, 16, dst.data(), 4, {0, 1}, InterpLinear, StatusNullPointer},
      {src.data(), s, 10, roi, xs, 16, 16, nullptr, 4, d, InterpLinear, StatusNullPointer},
      {src.data(), {0, 10}, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusBadSize},
      {src.data(), s, 10, {-1, 0, 10, 10}, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusBadSize},
      {src.data(), s, 10, {0, 0, 0, 10}, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusBadSize},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, {4, 0}, InterpLinear, StatusBadSize},
      {src.data(), s, 0, roi, xs, 16, 16, dst.data(), 4, d, 3, StatusBadInterpolation},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpSmoothEdge, StatusBadInterpolation},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, d, 17, StatusBadInterpolation},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpSuper, StatusBadInterpolation},
      {src.data(), s, 0, roi, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusBadStep},
      {src.data(), s, 10, roi, xs, 0, 16, dst.data(), 4, d, InterpLinear, StatusBadStep},
      {src.data(), s, 10, roi, xs, 16, -4, dst.data(), 4, d, InterpLinear, StatusBadStep},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 0, d, InterpLinear, StatusBadStep},
      {src.data(), s, 10, {10, 0, 5, 5}, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusSourceOutsideImage},
      {src.data(), s, 10, {0, 10, 5, 5}, xs, 16, 16, dst.data(), 4, d, InterpNearest, StatusSourceOutsideImage},
      // Cubic, Catmull-Rom and Lanczos kernels are not available yet.
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpCubic, StatusUnsupportedMode},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpLanczos | InterpSmoothEdge, StatusUnsupportedMode},
  };
  for (const E& e : cases) {
    EXPECT_EQ(ovkiRemap_8u_C1R(e.src, e.s, e.srcStep, e.roi, e.xm, e.xStep, ys, e.yStep, e.dst, e.dstStep, e.d,
                               e.interp),
              e.want);
    EXPECT_TRUE(dst.unchanged());
  }
  // A region past the image is clipped silently: the last column is
  // reached, nothing beyond it.
  const float xl = 9.0f, yl = 9.0f;
  std::vector<uint8_t> img(100);
  for (int i = 0; i < 100; ++i) img[i] = static_cast<uint8_t>(i);
  uint8_t out = 0;
  EXPECT_EQ(ovkiRemap_8u_C1R(img.data(), s, 10, {2, 0, 100, 100}, &xl, 4, &yl, 4, &out, 1, {1, 1}, InterpLinear),
            StatusOk);
  EXPECT_EQ(out, 99);
}

}  // namespace
