// Scale-and-shift affine warps (linear and cubic 16u and 32f, positive and
// negative scales) against cv::warpAffine with the same forward matrix. OpenCV
// quantises source positions to 1/32 pixel and its 16u path interpolates in
// fixed point, so on a ramp of slope s per pixel the two differ by at most
// s / 64 plus rounding: within 0.2 on the slope-5 ramp used here (16u within
// 1), over the pixels whose 2 x 2 (cubic 4 x 4) window lies in the source.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cfenv>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

// Cubic with B 0 and C 0.75 is OpenCV's INTER_CUBIC kernel; both reproduce
// a ramp exactly, so the same bounds hold over the pixels whose 4 x 4 window
// lies in the source.
template <class T>
void compare(const double m[2][3], double tol, int interp = InterpLinear) {
  constexpr int sw = 61, sh = 47, dw = 53, dh = 41;
  const int depth = sizeof(T) == 2 ? CV_16U : CV_32F;
  cv::Mat src(sh, sw, depth);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) src.at<T>(y, x) = static_cast<T>(100 + 3 * x + 2 * y);
  const ImageSize sz{sw, sh}, dz{dw, dh};
  const int type = sizeof(T) == 2 ? Type16u : Type32f;
  const bool cubic = interp == InterpCubicParam;
  int specSize = 0, initSize = 0, bufSize = 0;
  ASSERT_EQ(ovkiWarpAffineGetSize(sz, dz, type, m, interp, 0, BorderConstant, &specSize, &initSize), StatusOk);
  std::vector<std::uint8_t> spec(static_cast<std::size_t>(specSize)), init(static_cast<std::size_t>(initSize + 1));
  auto* ps = reinterpret_cast<WarpSpec*>(spec.data());
  const double bv[4] = {0, 0, 0, 0};
  if (cubic)
    ASSERT_EQ(ovkiWarpAffineCubicInit(sz, dz, type, m, 0, 1, 0.0, 0.75, BorderConstant, bv, 0, ps, init.data()), StatusOk);
  else
    ASSERT_EQ(ovkiWarpAffineLinearInit(sz, dz, type, m, 0, 1, BorderConstant, bv, 0, ps), StatusOk);
  ASSERT_EQ(ovkiWarpGetBufferSize(ps, dz, &bufSize), StatusOk);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufSize));
  cv::Mat ours(dh, dw, depth, cv::Scalar::all(0));
  StatusCode st;
  const int ss = static_cast<int>(src.step), ds = static_cast<int>(ours.step);
  if constexpr (sizeof(T) == 2)
    st = (cubic ? ovkiWarpAffineCubic_16u_C1R : ovkiWarpAffineLinear_16u_C1R)(
        src.ptr<std::uint16_t>(), ss, ours.ptr<std::uint16_t>(), ds, {0, 0}, dz, ps, buf.data());
  else
    st = (cubic ? ovkiWarpAffineCubic_32f_C1R : ovkiWarpAffineLinear_32f_C1R)(src.ptr<float>(), ss, ours.ptr<float>(),
                                                                              ds, {0, 0}, dz, ps, buf.data());
  ASSERT_EQ(st, StatusOk);
  const cv::Mat M = (cv::Mat_<double>(2, 3) << m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2]);
  cv::Mat theirs;
  cv::warpAffine(src, theirs, M, cv::Size(dw, dh), cubic ? cv::INTER_CUBIC : cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                 cv::Scalar(0));
  const double rim = cubic ? 1 : 0;
  int compared = 0;
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      const double u = (x - m[0][2]) / m[0][0], v = (y - m[1][2]) / m[1][1];
      if (u < rim || v < rim || u > sw - 1 - 2 * rim || v > sh - 1 - 2 * rim) continue;
      ++compared;
      EXPECT_NEAR(static_cast<double>(ours.at<T>(y, x)), static_cast<double>(theirs.at<T>(y, x)), tol)
          << x << "," << y;
    }
  EXPECT_GT(compared, 100);
}

TEST(WarpScale, LinearAgainstOpenCv) {
  const double half[2][3] = {{0.5, 0, 0.25}, {0, 0.5, 1.5}};
  const double grow[2][3] = {{1.7, 0, -3.25}, {0, 1.3, 2.0}};
  const double flip[2][3] = {{-0.8, 0, 50.5}, {0, 0.9, 0.25}};
  const double both[2][3] = {{-1.25, 0, 70.0}, {0, -0.75, 36.0}};
  for (const auto* m : {&half, &grow, &flip, &both}) {
    compare<float>(*m, 0.2);
    compare<std::uint16_t>(*m, 1.0);
  }
}

TEST(WarpScale, CubicAgainstOpenCv) {
  const double grow[2][3] = {{1.7, 0, -3.25}, {0, 1.3, 2.0}};
  const double flip[2][3] = {{-0.8, 0, 50.5}, {0, 0.9, 0.25}};
  const double both[2][3] = {{-1.25, 0, 70.0}, {0, -0.75, 36.0}};
  for (const auto* m : {&grow, &flip, &both}) {
    compare<float>(*m, 0.2, InterpCubicParam);
    compare<std::uint16_t>(*m, 1.0, InterpCubicParam);
  }
}

}  // namespace

// A plain model of the scale-and-shift path, written from its contract and
// compared bit for bit through the WarpAffine entries. Per axis, destination
// coordinate d samples s = (d - shift) / scale. Linear tables: a constant
// border keeps floor(s) with -1 and size - 1 standing for a tap on the
// border value, and counts the coordinates needing the edge formulas as
// leading (before the first free one) or trailing; every other word clamps
// truncated indexes into the source. The region (the span rectangle, or the
// whole tile for replicate) is split into bands whose windows leave the
// source, computed with the border value, and an inner block filtered
// across then down with fused multiply-adds. Cubic: the inner tile, inside
// the rectangle whose 4 x 4 windows lie in the source, is separable when it
// has at least 33 columns and rows.
namespace model {

template <class T>
struct Image {
  int w = 0, h = 0, stride = 0;  // stride in elements, odd on purpose
  std::vector<T> px;
  Image(int w_, int h_) : w(w_), h(h_), stride(w_ + 3), px(static_cast<std::size_t>(stride) * h_) {}
  T& at(int x, int y) { return px[static_cast<std::size_t>(y) * stride + x]; }
  T at(int x, int y) const { return px[static_cast<std::size_t>(y) * stride + x]; }
  int step() const { return stride * static_cast<int>(sizeof(T)); }
};

template <class T>
constexpr int typeOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Type8u;
  if constexpr (std::is_same_v<T, std::uint16_t>) return Type16u;
  if constexpr (std::is_same_v<T, std::int16_t>) return Type16s;
  return Type32f;
}

template <class T>
Image<T> noise(int w, int h, unsigned seed) {
  Image<T> im(w, h);
  std::mt19937 g(seed);
  for (T& v : im.px) {
    if constexpr (std::is_floating_point_v<T>)
      v = std::uniform_real_distribution<float>(-100.0f, 100.0f)(g);
    else
      v = static_cast<T>(std::uniform_int_distribution<int>(std::numeric_limits<T>::min(),
                                                             std::numeric_limits<T>::max())(g));
  }
  return im;
}

template <class T>
float sub(T b, T a) {
  if constexpr (std::is_floating_point_v<T>)
    return b - a;
  else
    return static_cast<float>(static_cast<int>(b) - static_cast<int>(a));
}

template <class T>
T put(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    const float r = std::nearbyint(v);
    if (r <= static_cast<float>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<float>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
  }
}

struct Axis {
  int first = 0, last = -1;  // destination coordinates the tables cover
  int n = 0;                 // source size
  double inv = 0;
  std::vector<int> idx;
  std::vector<float> w;  // linear: one weight; cubic: the fraction
  int lead = 0, trail = 0;
  int spanLo = 0, spanHi = -1;  // the driver's clip on this axis
  int index(int d) const { return idx[static_cast<std::size_t>(d - first)]; }
  float weight(int d) const { return w[static_cast<std::size_t>(d - first)]; }
};

// Destination range of the source interval [s0, s1] under d = a s + t,
// rounded inward or outward and clipped to [0, D - 1].
void range(double a, double t, double s0, double s1, bool outward, int D, int* lo, int* hi) {
  const double p = a * s0 + t, q = a * s1 + t;
  const double l = std::min(p, q), h = std::max(p, q);
  *lo = static_cast<int>(std::max(0.0, outward ? std::floor(l) : std::ceil(l)));
  *hi = static_cast<int>(std::min(D - 1.0, outward ? std::ceil(h) : std::floor(h)));
}

Axis linearAxis(double a, double t, int n, int D, int word) {
  Axis x;
  x.n = n, x.inv = 1.0 / a;
  const bool constant = word == BorderConstant;
  if (word == BorderReplicate) {
    x.first = 0, x.last = D - 1, x.spanLo = 0, x.spanHi = D - 1;
  } else if (constant) {
    range(a, t, -1, n, true, D, &x.first, &x.last);
    range(a, t, -1, n, false, D, &x.spanLo, &x.spanHi);
  } else {
    range(a, t, 0, n - 1, false, D, &x.first, &x.last);
    x.spanLo = x.first, x.spanHi = x.last;
  }
  bool freeSeen = false;
  for (int d = x.first; d <= x.last; ++d) {
    const double s = (d - t) * x.inv;
    int i;
    float wt;
    if (constant) {
      const double f = std::floor(s);
      if (s < -1)
        i = -1, wt = 0.0f;
      else if (f > n - 1)
        i = n - 1, wt = 1.0f;
      else
        i = static_cast<int>(f), wt = static_cast<float>(s - f);
      if (s < 0 || f >= n - 1)
        ++(freeSeen ? x.trail : x.lead);
      else
        freeSeen = true;
    } else {
      i = static_cast<int>(std::trunc(s));
      wt = static_cast<float>(s - i);
      if (s < 0)
        i = 0, wt = 0.0f;
      else if (i > n - 2)
        i = n - 2, wt = 1.0f;
    }
    x.idx.push_back(i);
    x.w.push_back(wt);
  }
  return x;
}

// Band sizes of one axis of the region [p0, p1]: from the counts, or by the
// sign of the indexes when the bands cover the region.
void bands(const Axis& x, int p0, int p1, int* lo, int* hi) {
  const int n = p1 - p0 + 1;
  *lo = std::min(n, std::max(0, x.lead - (p0 - x.first)));
  *hi = std::min(n, std::max(0, x.trail - (x.last - p1)));
  if (*lo + *hi < n) return;
  int neg = 0;
  for (int d = p0; d <= p1; ++d) neg += x.index(d) < 0;
  *lo = x.inv > 0 ? neg : n - neg;
  *hi = n - *lo;
}

// The linear kernel over [xs, xe] x [ys, ye].
template <class T>
void linearKernel(const Image<T>& S, Image<T>& D, const Axis& R, const Axis& Cx, int word, T Bv, int xs, int ys,
                  int xe, int ye) {
  const int W = xe - xs + 1, H = ye - ys + 1;
  const auto inner = [&](int y0, int y1, int x0, int x1) {
    for (int y = y0; y <= y1; ++y) {
      const int k = R.index(y);
      const float wy = R.weight(y);
      for (int x = x0; x <= x1; ++x) {
        const int p = Cx.index(x);
        const float wx = Cx.weight(x);
        const float a = std::fma(wx, sub(S.at(p + 1, k), S.at(p, k)), static_cast<float>(S.at(p, k)));
        const float b = std::fma(wx, sub(S.at(p + 1, k + 1), S.at(p, k + 1)), static_cast<float>(S.at(p, k + 1)));
        D.at(x, y) = put<T>(std::fma(wy, b - a, a));
      }
    }
  };
  if ((R.lead | R.trail | Cx.lead | Cx.trail) == 0 || word == BorderInMemAll) {
    inner(ys, ye, xs, xe);
    return;
  }
  int top, bottom, left, right;
  bands(R, ys, ye, &top, &bottom);
  bands(Cx, xs, xe, &left, &right);
  if ((word & 15) == BorderConstant) {
    const int sw = S.w, sh = S.h;
    const float B = static_cast<float>(Bv);
    const int rTop = R.inv > 0 ? 0 : sh - 1, rBottom = R.inv > 0 ? sh - 1 : 0;
    const int cLeft = Cx.inv > 0 ? 0 : sw - 1, cRight = Cx.inv > 0 ? sw - 1 : 0;
    const bool lowLeft = Cx.index(xs) < 0, highRight = Cx.index(xe) == sw - 1;
    const bool normal = (left > 0 && lowLeft) || (right > 0 && highRight);
    const auto lowSide = [&](T s, float w) { return std::fma(sub(s, Bv), w, B); };
    const auto highSide = [&](T s, float w) { return std::fma(sub(Bv, s), w, static_cast<float>(s)); };
    const auto across = [&](int r, int x) {
      const int j = x - xs;
      const float wx = Cx.weight(x);
      if (j < left) return normal ? lowSide(S.at(0, r), wx) : highSide(S.at(sw - 1, r), wx);
      if (j >= W - right) return normal ? highSide(S.at(sw - 1, r), wx) : lowSide(S.at(0, r), wx);
      const int p = Cx.index(x);
      return std::fma(sub(S.at(p + 1, r), S.at(p, r)), wx, static_cast<float>(S.at(p, r)));
    };
    for (int i = 0; i < H; ++i) {
      const int y = ys + i;
      const float wy = R.weight(y);
      const bool neg = R.index(y) < 0;
      if (i < top || i >= H - bottom) {
        for (int x = xs; x <= xe; ++x) {
          if (i < top) {
            const float h = across(rTop, x);
            D.at(x, y) = put<T>(std::fma(neg ? wy : 1.0f - wy, h - B, B));
          } else {
            const float h = across(rBottom, x);
            D.at(x, y) = put<T>(std::fma(neg ? 1.0f - wy : wy, B - h, h));
          }
        }
        continue;
      }
      const int k = R.index(y);
      for (int j = 0; j < W; ++j) {
        if (j >= left && j < W - right) continue;
        const int col = j < left ? cLeft : cRight;
        const float v = std::fma(sub(S.at(col, k + 1), S.at(col, k)), wy, static_cast<float>(S.at(col, k)));
        const float wx = Cx.weight(xs + j);
        const bool low = j < left ? lowLeft : !highRight;
        D.at(xs + j, y) = put<T>(low ? std::fma(v - B, wx, B) : std::fma(B - v, wx, v));
      }
    }
  }
  if (H - top - bottom > 0 && W - left - right > 0) inner(ys + top, ye - bottom, xs + left, xe - right);
}

// The linear driver over the tile [x0, x1] x [y0, y1].
template <class T>
void linearTile(const Image<T>& S, Image<T>& D, const Axis& R, const Axis& Cx, int word, T Bv, int x0, int y0,
                int x1, int y1) {
  const int xs = std::max(x0, Cx.spanLo), xe = std::min(x1, Cx.spanHi);
  const int ys = std::max(y0, R.spanLo), ye = std::min(y1, R.spanHi);
  if (word == BorderConstant)
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (x < xs || x > xe || y < ys || y > ye) D.at(x, y) = Bv;
  if (xs <= xe && ys <= ye) linearKernel(S, D, R, Cx, word, Bv, xs, ys, xe, ye);
}

template <class T>
StatusCode linearEntry(const Image<T>& S, Image<T>& D, ImagePoint o, ImageSize z, const WarpSpec* s, std::uint8_t* b) {
  const T* src = S.px.data();
  T* dst = D.px.data() + static_cast<std::size_t>(o.y) * D.stride + o.x;
  if constexpr (std::is_same_v<T, std::uint16_t>)
    return ovkiWarpAffineLinear_16u_C1R(src, S.step(), dst, D.step(), o, z, s, b);
  else if constexpr (std::is_same_v<T, std::int16_t>)
    return ovkiWarpAffineLinear_16s_C1R(src, S.step(), dst, D.step(), o, z, s, b);
  else
    return ovkiWarpAffineLinear_32f_C1R(src, S.step(), dst, D.step(), o, z, s, b);
}

template <class T>
StatusCode cubicEntry(const Image<T>& S, Image<T>& D, ImagePoint o, ImageSize z, const WarpSpec* s, std::uint8_t* b) {
  const T* src = S.px.data();
  T* dst = D.px.data() + static_cast<std::size_t>(o.y) * D.stride + o.x;
  if constexpr (std::is_same_v<T, std::uint8_t>)
    return ovkiWarpAffineCubic_8u_C1R(src, S.step(), dst, D.step(), o, z, s, b);
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    return ovkiWarpAffineCubic_16u_C1R(src, S.step(), dst, D.step(), o, z, s, b);
  else if constexpr (std::is_same_v<T, std::int16_t>)
    return ovkiWarpAffineCubic_16s_C1R(src, S.step(), dst, D.step(), o, z, s, b);
  else
    return ovkiWarpAffineCubic_32f_C1R(src, S.step(), dst, D.step(), o, z, s, b);
}

struct Built {
  std::vector<std::uint8_t> spec, buf;
  WarpSpec* get() { return reinterpret_cast<WarpSpec*>(spec.data()); }
};

// Builds a spec and a work buffer of exactly the reported sizes.
StatusCode build(Built& b, int interp, ImageSize sz, ImageSize dz, int type, const double m[2][3], int word,
                 const double* bv) {
  int specSize = 0, initSize = 0, bufSize = 0;
  StatusCode st = ovkiWarpAffineGetSize(sz, dz, type, m, interp, 0, word, &specSize, &initSize);
  if (st != StatusOk) return st;
  b.spec.assign(static_cast<std::size_t>(specSize), 0);
  std::vector<std::uint8_t> init(static_cast<std::size_t>(initSize > 0 ? initSize : 1));
  st = interp == InterpLinear ? ovkiWarpAffineLinearInit(sz, dz, type, m, 0, 1, word, bv, 0, b.get())
                              : ovkiWarpAffineCubicInit(sz, dz, type, m, 0, 1, 0.0, 0.5, word, bv, 0, b.get(), init.data());
  if (st != StatusOk) return st;
  st = ovkiWarpGetBufferSize(b.get(), dz, &bufSize);
  if (st != StatusOk) return st;
  b.buf.assign(static_cast<std::size_t>(bufSize), 0);
  return StatusOk;
}

// Bit for bit, or within tol relative (a path that sums in another order).
template <class T>
void expectSame(const Image<T>& a, const Image<T>& e, double tol = 0) {
  for (int y = 0; y < e.h; ++y)
    for (int x = 0; x < e.w; ++x) {
      if (tol > 0)
        ASSERT_NEAR(a.at(x, y), e.at(x, y), tol * (1 + std::fabs(e.at(x, y)))) << "pixel " << x << "," << y;
      else if constexpr (std::is_floating_point_v<T>)
        ASSERT_EQ(std::memcmp(&a.px[static_cast<std::size_t>(y) * a.stride + x],
                              &e.px[static_cast<std::size_t>(y) * e.stride + x], sizeof(T)),
                  0)
            << "pixel " << x << "," << y << ": " << a.at(x, y) << " vs " << e.at(x, y);
      else
        ASSERT_EQ(+a.at(x, y), +e.at(x, y)) << "pixel " << x << "," << y;
    }
}

struct Tile {
  int x, y, w, h;
};

template <class T>
void checkLinear(ImageSize sz, ImageSize dz, const double m[2][3], int word, std::vector<Tile> tiles,
                 double tol = 0) {
  SCOPED_TRACE(testing::Message() << "type " << typeOf<T>() << " src " << sz.width << "x" << sz.height << " a00 "
                                  << m[0][0] << " a11 " << m[1][1] << " word " << word);
  const Image<T> S = noise<T>(sz.width, sz.height, 7u + static_cast<unsigned>(word));
  const Image<T> bg = noise<T>(dz.width, dz.height, 99u);
  const double bvd = std::is_same_v<T, std::int16_t> ? -1234 : std::is_floating_point_v<T> ? 7.25 : 40000;
  const double bv[4] = {bvd, bvd, bvd, bvd};
  Built b;
  ASSERT_EQ(build(b, InterpLinear, sz, dz, typeOf<T>(), m, word, bv), StatusOk);
  const Axis Cx = linearAxis(m[0][0], m[0][2], sz.width, dz.width, word);
  const Axis R = linearAxis(m[1][1], m[1][2], sz.height, dz.height, word);
  if (tiles.empty()) tiles.push_back({0, 0, dz.width, dz.height});
  Image<T> got = bg, want = bg;
  for (const Tile& t : tiles) {
    ASSERT_EQ(linearEntry(S, got, {t.x, t.y}, {t.w, t.h}, b.get(), b.buf.data()), StatusOk);
    linearTile(S, want, R, Cx, word, static_cast<T>(bvd), t.x, t.y, t.x + t.w - 1, t.y + t.h - 1);
  }
  expectSame(got, want, tol);
}

// Cubic tables of one axis: the second tap's index, truncated and clamped to
// [1, n - 3], and its fraction; dstRect is where all four taps lie inside.
Axis cubicAxis(double a, double t, int n, int D) {
  Axis x;
  x.n = n, x.inv = 1.0 / a;
  range(a, t, 1, n - 3, false, D, &x.first, &x.last);
  for (int d = x.first; d <= x.last; ++d) {
    const double s = (d - t) * x.inv;
    int i = static_cast<int>(std::trunc(s));
    float f = static_cast<float>(s - i);
    if (s < 1)
      i = 1, f = 0.0f;
    else if (i > n - 3)
      i = n - 3, f = 1.0f;
    x.idx.push_back(i);
    x.w.push_back(f);
  }
  return x;
}

// Four weights of the taps -1 .. 2 from a fraction, B = 0 and C = 0.5.
void cubicWeights(float t, float w[4]) {
  const auto k = [](float d) {
    const double x = std::fabs(static_cast<double>(d)), x2 = x * x, x3 = x2 * x;
    if (x < 1) return static_cast<float>(1.5 * x3 + -2.5 * x2 + 1);
    if (x < 2) return static_cast<float>(-0.5 * x3 + 2.5 * x2 + -4 * x + 2);
    return 0.0f;
  };
  w[0] = k(-1.0f - t), w[1] = k(-t), w[2] = k(1.0f - t), w[3] = k(2.0f - t);
}

// The cubic kernel over [xs, xe] x [ys, ye]. The grouping of the four row
// products is the implementation's: pairs of neighbours over the columns of
// whole groups of four from the region's start, every second tap over the
// rest. Down the rows (w0 r0 + w1 r1) + (w2 r2 + w3 r3), the pairs fused on
// the first product, 32f elements past the last whole group of four on the
// second in the first pair.
template <class T>
void cubicKernel(const Image<T>& S, Image<T>& D, const Axis& R, const Axis& Cx, int xs, int ys, int xe, int ye) {
  const int W = xe - xs + 1, lead = W / 4 * 4, tail32 = W / 4 * 4;
  for (int y = ys; y <= ye; ++y) {
    float wy[4];
    cubicWeights(R.weight(y), wy);
    const int k = R.index(y);
    for (int x = xs; x <= xe; ++x) {
      float wx[4];
      cubicWeights(Cx.weight(x), wx);
      const int p = Cx.index(x);
      float h[4];
      for (int q = 0; q < 4; ++q) {
        float pr[4];
        for (int m = 0; m < 4; ++m) pr[m] = wx[m] * static_cast<float>(S.at(p - 1 + m, k - 1 + q));
        h[q] = x - xs < lead ? (pr[0] + pr[1]) + (pr[2] + pr[3]) : (pr[0] + pr[2]) + (pr[1] + pr[3]);
      }
      const float hi = std::fma(wy[2], h[2], wy[3] * h[3]);
      const float lo = std::is_floating_point_v<T> && x - xs >= tail32 ? std::fma(wy[1], h[1], wy[0] * h[0])
                                                                       : std::fma(wy[0], h[0], wy[1] * h[1]);
      D.at(x, y) = put<T>(lo + hi);
    }
  }
}

template <class T>
void checkCubic(ImageSize sz, ImageSize dz, const double m[2][3], int word) {
  SCOPED_TRACE(testing::Message() << "type " << typeOf<T>() << " a00 " << m[0][0] << " a11 " << m[1][1] << " word "
                                  << word);
  const Image<T> S = noise<T>(sz.width, sz.height, 11u + static_cast<unsigned>(word));
  const Image<T> bg = noise<T>(dz.width, dz.height, 98u);
  const double bv[4] = {10, 20, 30, 40};
  Built b;
  ASSERT_EQ(build(b, InterpCubicParam, sz, dz, typeOf<T>(), m, word, bv), StatusOk);
  const Axis Cx = cubicAxis(m[0][0], m[0][2], sz.width, dz.width);
  const Axis R = cubicAxis(m[1][1], m[1][2], sz.height, dz.height);
  ASSERT_GE(Cx.last - Cx.first, 40);
  ASSERT_GE(R.last - R.first, 40);
  // The whole image: the inner tile is the kernel's but for the columns
  // shared with a side tile, which the per-pixel driver writes again.
  Image<T> got = bg, want = bg;
  ASSERT_EQ(cubicEntry(S, got, {0, 0}, dz, b.get(), b.buf.data()), StatusOk);
  cubicKernel(S, want, R, Cx, Cx.first, R.first, Cx.last, R.last);
  for (int y = R.first; y <= R.last; ++y)
    for (int x = Cx.first + (Cx.first > 0); x <= Cx.last - (Cx.last < dz.width - 1); ++x)
      ASSERT_EQ(got.at(x, y), want.at(x, y)) << "pixel " << x << "," << y;
  // 33 x 33 inside the rectangle: the kernel alone, from the tile's own
  // offsets into the tables.
  const int x0 = Cx.first + 3, y0 = R.first + 5;
  Image<T> t33 = bg, e33 = bg;
  ASSERT_EQ(cubicEntry(S, t33, {x0, y0}, {33, 33}, b.get(), b.buf.data()), StatusOk);
  cubicKernel(S, e33, R, Cx, x0, y0, x0 + 32, y0 + 32);
  expectSame(t33, e33);
  // 32 x 32: the per-pixel driver, whose values any tiling repeats.
  Image<T> t32 = bg, p32 = bg;
  ASSERT_EQ(cubicEntry(S, t32, {x0, y0}, {32, 32}, b.get(), b.buf.data()), StatusOk);
  for (int ty = 0; ty < 32; ty += 16)
    for (int tx = 0; tx < 32; tx += 16)
      ASSERT_EQ(cubicEntry(S, p32, {x0 + tx, y0 + ty}, {16, 16}, b.get(), b.buf.data()), StatusOk);
  expectSame(t32, p32);
  // The per-pixel sums differ from the separable ones by rounding only.
  Image<T> e32 = bg;
  cubicKernel(S, e32, R, Cx, x0, y0, x0 + 31, y0 + 31);
  for (int y = y0; y < y0 + 32; ++y)
    for (int x = x0; x < x0 + 32; ++x) {
      const double a = t32.at(x, y), e = e32.at(x, y);
      ASSERT_LE(std::fabs(a - e), std::is_floating_point_v<T> ? 1e-4 * (1 + std::fabs(e)) : 1.0) << x << "," << y;
    }
}

}  // namespace model

TEST(WarpScale, CubicInnerTilesMatchModel) {
  const double grow[2][3] = {{1.3, 0, 2.6}, {0, 1.45, -1.2}};
  const double flip[2][3] = {{-1.35, 0, 57.3}, {0, 1.5, -0.6}};
  const double shrink[2][3] = {{0.7, 0, 3.2}, {0, -0.75, 52.1}};
  for (int word : {int{BorderConstant}, int{BorderReplicate}, int{BorderTransparent}}) {
    for (const auto* m : {&grow, &flip}) {
      model::checkCubic<std::uint8_t>({40, 36}, {62, 58}, *m, word);
      model::checkCubic<std::uint16_t>({40, 36}, {62, 58}, *m, word);
      model::checkCubic<std::int16_t>({40, 36}, {62, 58}, *m, word);
      model::checkCubic<float>({40, 36}, {62, 58}, *m, word);
    }
    model::checkCubic<std::uint16_t>({90, 75}, {62, 58}, shrink, word);
    model::checkCubic<float>({90, 75}, {62, 58}, shrink, word);
  }
}

TEST(WarpScale, LinearMatchesModel) {
  const double grow[2][3] = {{1.7, 0, -2.35}, {0, 1.3, 1.1}};
  const double shrink[2][3] = {{0.45, 0, 3.1}, {0, 0.6, 2.3}};
  const double flipX[2][3] = {{-0.8, 0, 25.7}, {0, 1.45, -0.6}};
  const double flipBoth[2][3] = {{-1.35, 0, 33.3}, {0, -0.7, 20.2}};
  const ImageSize sz{23, 19}, dz{37, 31};
  for (const auto* m : {&grow, &shrink, &flipX, &flipBoth})
    for (int word : {int{BorderConstant}, int{BorderReplicate}, int{BorderTransparent}, int{BorderInMemAll}}) {
      model::checkLinear<std::uint16_t>(sz, dz, *m, word, {});
      model::checkLinear<std::int16_t>(sz, dz, *m, word, {});
      model::checkLinear<float>(sz, dz, *m, word, {});
      // Tiles of 5 x 4 give the whole image.
      std::vector<model::Tile> t;
      for (int y = 0; y < dz.height; y += 4)
        for (int x = 0; x < dz.width; x += 5) t.push_back({x, y, std::min(5, dz.width - x), std::min(4, dz.height - y)});
      model::checkLinear<std::int16_t>(sz, dz, *m, word, t);
    }
}

TEST(WarpScale, LinearEdgeOnlyRegions) {
  // Two source columns, a00 0.5 and a02 0.25: columns 0 and 1 sample -0.5
  // and 1.5, neither window inside. No destination column has both taps in
  // the source, so the warp record holds no separable tables and the per-pixel
  // driver gives the same values (32f up to the order of its sums). With
  // a02 1e-11 column 0 samples -2e-11, inside within the rectangle's
  // tolerance: the record exists, yet every column is a band column, split
  // by the sign of its index.
  const double narrow[2][3] = {{0.5, 0, 0.25}, {0, 1.5, 0.3}};
  const double edge[2][3] = {{0.5, 0, 1e-11}, {0, 1.5, 0.3}};
  for (int word : {int{BorderConstant}, int{BorderReplicate}}) {
    model::checkLinear<std::uint16_t>({2, 6}, {5, 11}, narrow, word, {});
    model::checkLinear<std::int16_t>({2, 6}, {5, 11}, narrow, word, {{0, 0, 2, 11}, {2, 0, 3, 11}});
    model::checkLinear<float>({2, 6}, {5, 11}, narrow, word, {}, 1e-6);
    model::checkLinear<std::uint16_t>({2, 6}, {5, 11}, edge, word, {{0, 0, 1, 11}, {1, 0, 4, 11}});
    model::checkLinear<float>({2, 6}, {5, 11}, edge, word, {{0, 0, 2, 11}, {2, 0, 3, 11}});
  }
  // A one-column region on a leading edge column (source position in
  // (-1, 0)): the edge pass writes it whole; also its mirror image.
  const double grow[2][3] = {{1.5, 0, 1.2}, {0, 1.25, 0.4}};
  const double flip[2][3] = {{-1.5, 0, 30.6}, {0, -1.25, 24.4}};
  for (const auto* m : {&grow, &flip}) {
    std::vector<model::Tile> cols;
    for (int x = 0; x < 32; ++x) cols.push_back({x, 0, 1, 26});
    model::checkLinear<std::uint16_t>({19, 17}, {32, 26}, *m, BorderConstant, cols);
    model::checkLinear<std::int16_t>({19, 17}, {32, 26}, *m, BorderConstant, cols);
    model::checkLinear<float>({19, 17}, {32, 26}, *m, BorderConstant, cols);
  }
  // Ties round to even: border 0, inside 5, weight 0.5 on the inside tap
  // gives 2.5 -> 2.
  const double half[2][3] = {{1, 0, 0.5}, {0, 1, 0}};
  std::vector<std::uint16_t> s(2 * 2, 5), d(3 * 2, 9);
  model::Built b;
  const double zero[4] = {0, 0, 0, 0};
  ASSERT_EQ(model::build(b, InterpLinear, {2, 2}, {3, 2}, Type16u, half, BorderConstant, zero), StatusOk);
  ASSERT_EQ(ovkiWarpAffineLinear_16u_C1R(s.data(), 4, d.data(), 6, {0, 0}, {3, 2}, b.get(), b.buf.data()), StatusOk);
  EXPECT_EQ(d, (std::vector<std::uint16_t>{2, 5, 2, 2, 5, 2}));
}

// A halving matrix puts every source position between four pixels, so each
// 8u result is the quarter of their sum rounded in the caller's mode (ties
// to even by default). Widths with vector tails, offsets that move the
// window across the source edges, one and four channels.
TEST(WarpScale, LinearHalving8uRoundsQuarterSums) {
  std::mt19937 rng(11);
  const int modes[] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};
  int compared = 0;
  for (int C : {1, 4})
    for (int dw : {1, 15, 16, 33, 71})
      for (int n : {-3, 0, 2})
        for (int mode : modes) {
          const int sw = 2 * dw + 3, sh = 9, dh = 6;
          const double m[2][3] = {{0.5, 0, -0.25 - 0.5 * n}, {0, 0.5, -0.25 + 0.5 * n}};
          std::vector<std::uint8_t> src(static_cast<std::size_t>(sw * C * sh) + 1);
          for (auto& v : src) v = static_cast<std::uint8_t>(rng() % 4 == 0 ? 255 * (rng() % 2) : rng());
          const std::uint8_t* s = src.data() + 1;  // odd address
          const ImageSize sz{sw, sh}, dz{dw, dh};
          int specSize = 0, initSize = 0, bufSize = 0;
          ASSERT_EQ(ovkiWarpAffineGetSize(sz, dz, Type8u, m, InterpLinear, 0, BorderConstant, &specSize, &initSize),
                    StatusOk);
          std::vector<std::uint8_t> spec(static_cast<std::size_t>(specSize));
          auto* ps = reinterpret_cast<WarpSpec*>(spec.data());
          const double bv[4] = {7, 7, 7, 7};
          ASSERT_EQ(ovkiWarpAffineLinearInit(sz, dz, Type8u, m, 0, C, BorderConstant, bv, 0, ps), StatusOk);
          ASSERT_EQ(ovkiWarpGetBufferSize(ps, dz, &bufSize), StatusOk);
          std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufSize)), dst(static_cast<std::size_t>(dw * C * dh));
          const auto f = C == 1 ? ovkiWarpAffineLinear_8u_C1R : ovkiWarpAffineLinear_8u_C4R;
          std::fesetround(mode);
          const StatusCode st = f(s, sw * C, dst.data(), dw * C, {0, 0}, dz, ps, buf.data());
          std::vector<double> want;
          for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
              for (int c = 0; c < C; ++c) {
                const int xa = 2 * x + n, ya = 2 * y - n;
                if (xa < 0 || ya < 0 || xa + 1 >= sw || ya + 1 >= sh) {
                  want.push_back(-1);
                  continue;
                }
                const auto at = [&](int u, int v) { return s[(v * sw + u) * C + c]; };
                want.push_back(std::nearbyint((at(xa, ya) + at(xa + 1, ya) + at(xa, ya + 1) + at(xa + 1, ya + 1)) / 4.0));
              }
          std::fesetround(FE_TONEAREST);
          ASSERT_EQ(st, StatusOk);
          for (std::size_t i = 0; i < dst.size(); ++i) {
            if (want[i] < 0) continue;
            ++compared;
            ASSERT_EQ(dst[i], want[i]) << "C " << C << " width " << dw << " n " << n << " mode " << mode << " at " << i;
          }
        }
  EXPECT_GT(compared, 10000);
}
