// Constant, replicate, transparent and in-memory cubic affine kernels with
// 32-bit steps, bit for bit against a plain model: row base fused at the
// first row and stepped by additions, bordered runs started at their first
// column and stepped per pixel, interior lanes fused at the first two columns
// and stepped per group, and each member's order of the weighted sum per path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "image/warp/kernels/cubic_rows.h"

namespace {

using namespace ovk::image::warp;

// The sum orders: column sums V1..V3 then H1..H4, or rows first.
enum Col { V1, V2, V3, Rows1, Rows2 };
enum Row { H1, H2, H3, H4, HNone };
struct Order {
  Col v;
  Row h;
};
struct Plan {
  Order border, group, rest;
  int g;
};

enum Kind { kConst, kRepl, kTransp, kMem };

template <class T, int C>
Plan planOf(Kind kind) {
  const bool repl = kind == kRepl;
  const bool u8 = std::is_same_v<T, std::uint8_t>, s16 = std::is_same_v<T, std::int16_t>;
  const bool u16 = std::is_same_v<T, std::uint16_t>, f32 = std::is_same_v<T, float>;
  if (std::is_same_v<T, double>) return {{V3, H4}, {V3, H4}, {V3, H4}, 2};
  if (C == 1) return {{V3, H3}, {V3, H3}, {V3, H3}, 4};
  if (C == 3) return {{V1, H3}, {V2, H3}, {V1, H3}, 2};
  if (kind == kTransp || kind == kMem) return {{V1, H2}, {f32 ? Rows1 : V2, f32 ? HNone : H2}, {Rows2, HNone}, 2};
  if (s16 || u16) return {{V1, repl ? H2 : H1}, {V2, H2}, {Rows2, HNone}, 2};
  if (f32) return {{V1, H1}, {Rows1, HNone}, {Rows2, HNone}, 2};
  (void)u8;
  return {{V1, H2}, {V2, H2}, {Rows2, HNone}, 2};
}

template <class W>
W sum(Order o, const W p[4][4], const W x[4], const W y[4]) {
  if (o.v == Rows1 || o.v == Rows2) {
    W R[4];
    for (int r = 0; r < 4; ++r) {
      const W first = o.v == Rows1 ? std::fma(x[1], p[r][1], x[0] * p[r][0]) : std::fma(x[0], p[r][0], x[1] * p[r][1]);
      R[r] = std::fma(x[3], p[r][3], std::fma(x[2], p[r][2], first));
    }
    return std::fma(y[0], R[0], y[1] * R[1]) + std::fma(y[2], R[2], y[3] * R[3]);
  }
  W c[4];
  for (int k = 0; k < 4; ++k) {
    if (o.v == V1) c[k] = std::fma(y[3], p[3][k], std::fma(y[2], p[2][k], std::fma(y[0], p[0][k], y[1] * p[1][k])));
    if (o.v == V2) c[k] = std::fma(y[3], p[3][k], std::fma(y[2], p[2][k], std::fma(y[1], p[1][k], y[0] * p[0][k])));
    if (o.v == V3) c[k] = std::fma(y[0], p[0][k], y[1] * p[1][k]) + std::fma(y[2], p[2][k], y[3] * p[3][k]);
  }
  switch (o.h) {
    case H1: return std::fma(x[1], c[1], x[0] * c[0]) + std::fma(x[3], c[3], x[2] * c[2]);
    case H2: return std::fma(x[0], c[0], x[1] * c[1]) + std::fma(x[2], c[2], x[3] * c[3]);
    case H4: return std::fma(x[0], c[0], x[2] * c[2]) + std::fma(x[1], c[1], x[3] * c[3]);
    default: return (x[0] * c[0] + x[1] * c[1]) + (x[2] * c[2] + x[3] * c[3]);
  }
}

template <class T, int C>
struct Model {
  using W = std::conditional_t<std::is_same_v<T, double>, double, float>;
  const std::vector<T>& src;
  int w, h;
  double B, Cc;
  const T* bv;
  const double* m;
  Kind kind;

  void weights(double s, double n, W out[4]) const {
    if constexpr (std::is_same_v<T, double>) {
      // The 64f kernel's own double coefficients.
      const double t = s - n, t2 = t * t, t3 = t * t2;
      const double a = B * (-1.0 / 6) - Cc, b = B * (-1.5) + (2 - Cc), p = (Cc + Cc) + B * 0.5;
      const double q = std::fma(B, 2, Cc - 3), k = -(B * 0.5 + Cc), e = B * (1.0 / 6);
      const double f = std::fma(B, -1.0 / 3, 1), r = std::fma(B, -2.5, 3) - (Cc + Cc);
      const double u = k * t, P0 = a * t3, P1 = b * t3;
      out[0] = std::fma(p, t2, e + u) + P0;
      out[1] = std::fma(q, t2, f + 0.0 * t) + P1;
      out[2] = std::fma(r, t2, -(u - e)) - P1;
      out[3] = std::fma(-Cc, t2, -(0.0 * t - 0.0)) - P0;
    } else {
      const float M[4][4] = {
          {static_cast<float>(-B / 6 - Cc), static_cast<float>(2 - 1.5 * B - Cc), -static_cast<float>(2 - 1.5 * B - Cc),
           -static_cast<float>(-B / 6 - Cc)},
          {static_cast<float>(B / 2 + 2 * Cc), static_cast<float>(2 * B + Cc - 3), static_cast<float>(3 - 2.5 * B - 2 * Cc),
           -static_cast<float>(Cc)},
          {-static_cast<float>(B / 2 + Cc), 0, static_cast<float>(B / 2 + Cc), 0},
          {static_cast<float>(B / 6), static_cast<float>(1 - B / 3), static_cast<float>(B / 6), 0}};
      const float t = static_cast<float>(s - n), t2 = t * t, t3 = t * t2;
      for (int j = 0; j < 4; ++j) out[j] = std::fma(M[0][j], t3, std::fma(M[1][j], t2, std::fma(M[2][j], t, M[3][j])));
    }
  }

  T pixelOf(W v) const {
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(v);
    } else {
      const double r = std::nearbyint(static_cast<double>(v));
      const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
      return static_cast<T>(r < lo ? lo : (r > hi ? hi : r));
    }
  }

  void pixel(T* d, double xs, double ys, bool interior, Order o) const {
    double nx, ny;
    if (interior) {
      nx = std::fmin(std::fmax(std::trunc(xs), 1.0), w - 3.0), ny = std::fmin(std::fmax(std::trunc(ys), 1.0), h - 3.0);
    } else if (std::is_same_v<T, double> || kind != kConst) {
      nx = std::nearbyint(xs - 0.5), ny = std::nearbyint(ys - 0.5);
    } else {
      nx = std::floor(xs), ny = std::floor(ys);
    }
    W wx[4], wy[4];
    weights(xs, nx, wx);
    weights(ys, ny, wy);
    for (int ch = 0; ch < C; ++ch) {
      W p[4][4];
      for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) {
          int u = static_cast<int>(nx) - 1 + k, v = static_cast<int>(ny) - 1 + r;
          if (kind != kConst) u = std::min(std::max(u, 0), w - 1), v = std::min(std::max(v, 0), h - 1);
          const bool in = u >= 0 && u < w && v >= 0 && v < h;
          p[r][k] = static_cast<W>(in ? src[(static_cast<std::size_t>(v) * w + u) * C + ch] : bv[ch]);
        }
      d[ch] = pixelOf(sum(o, p, wx, wy));
    }
  }

  // One row: bordered [oS, iS - 1], interior [iS, iE], bordered after it.
  // The replicate kernels but 8u C3 and 32f C3, C4 start the first run with
  // a rounded product.
  void row(T* out, double bx, double by, int oS, int oE, int iS, int iE) const {
    const Plan P = planOf<T, C>(kind);
    const bool rounded = kind == kRepl && !(std::is_same_v<T, std::uint8_t> && C == 3) && !(std::is_same_v<T, float> && C != 1);
    auto bordered = [&](int a, int b, bool first) {
      double xs = std::fma(a, m[0], bx), ys = std::fma(a, m[3], by);
      if (first && rounded) xs = a * m[0] + bx, ys = a * m[3] + by;
      for (int x = a; x <= b; ++x, xs += m[0], ys += m[3]) pixel(out + x * C, xs, ys, false, P.border);
    };
    bordered(oS, iS - 1, true);
    if (iS <= iE) {
      double lx[4], ly[4];
      for (int k = 0; k < 2; ++k) lx[k] = std::fma(iS + k, m[0], bx), ly[k] = std::fma(iS + k, m[3], by);
      lx[2] = lx[0] + 2 * m[0], ly[2] = ly[0] + 2 * m[3], lx[3] = lx[1] + 2 * m[0], ly[3] = ly[1] + 2 * m[3];
      const int n = iE - iS + 1, full = n / P.g * P.g;
      for (int i = 0; i < n; ++i) {
        const int k = i % P.g, steps = i / P.g;
        double xs = lx[k], ys = ly[k];
        for (int j = 0; j < steps; ++j) xs += P.g * m[0], ys += P.g * m[3];
        const bool rest = P.g == 2 && i >= full;
        pixel(out + (iS + i) * C, xs, ys, true, rest ? P.rest : P.group);
      }
    }
    bordered(iE >= iS ? iE + 1 : iS, oE, false);
  }
};

template <class T, int C>
void check(Kind kind, double B, double Cc, int x0, int x1, int r0, int r1) {
  const bool repl = kind == kRepl;
  SCOPED_TRACE(testing::Message() << "bytes " << sizeof(T) << " c" << C << " kind " << kind
                                  << " columns " << x0 << ".." << x1 << " rows " << r0 << ".." << r1);
  const int w = 18, h = 14, dw = 24, dh = 16;
  std::mt19937 g(5u + C);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<T> src(static_cast<std::size_t>(w) * h * C);
  for (T& v : src) {
    if constexpr (std::is_floating_point_v<T>)
      v = static_cast<T>(u(g) * 2 - 0.5);
    else
      v = static_cast<T>(std::numeric_limits<T>::min() + u(g) * (double(std::numeric_limits<T>::max()) - std::numeric_limits<T>::min()));
  }
  const T bv[4] = {T(3), T(7), T(11), T(13)};
  const double m[6] = {0.93, 0.21, -1.6, -0.19, 0.95, 0.4};
  // Outer spans: positions in [-2, w + 1] x [-2, h + 1]; inner spans: in
  // [1, w - 2] x [1, h - 2], with a margin so the spans hold whatever the
  // rounding of the carried points.
  std::vector<RowSpan> outer(dh), inner(dh);
  for (int y = 0; y < dh; ++y) {
    RowSpan o{0, -1}, in{0, -1};
    for (int x = 0; x < dw; ++x) {
      const double xs = m[0] * x + m[1] * y + m[2], ys = m[3] * x + m[4] * y + m[5];
      if (xs >= -2 && xs <= w + 1 && ys >= -2 && ys <= h + 1) {
        if (o.last < o.first) o.first = x;
        o.last = x;
      }
      if (xs >= 1.01 && xs <= w - 2.01 && ys >= 1.01 && ys <= h - 2.01) {
        if (in.last < in.first) in.first = x;
        in.last = x;
      }
    }
    outer[y] = o, inner[y] = in;
  }
  const int iFirst = 3, iLast = 11;  // rows with inner spans used by the call
  const std::int64_t step = static_cast<std::int64_t>(w) * C * sizeof(T);
  const std::int64_t dstep = static_cast<std::int64_t>(dw) * C * sizeof(T);
  std::vector<T> got(static_cast<std::size_t>(dw) * dh * C, T(99)), want = got;
  const CubicLimits lim{0, w - 1, 0, h - 1};
  const std::int64_t a = iFirst > r0 ? iFirst : r0, b = iLast < r1 ? iLast : r1;
  const StatusCode st =
      repl ? cubicRows<T, C, CubicEdge::Repl>(src.data(), step, got.data(), dstep, x0, x1, r0, r1, nullptr, a, b,
                                              inner.data() + a, m, lim, B, Cc, bv, w, h)
      : kind == kMem
          ? cubicRows<T, C, CubicEdge::Mem>(src.data(), step, got.data(), dstep, x0, x1, a, b, nullptr, a, b,
                                            inner.data() + a, m, lim, B, Cc, bv, w, h)
      : kind == kTransp
          ? cubicRows<T, C, CubicEdge::Transp>(src.data(), step, got.data(), dstep, x0, x1, r0, r1,
                                               outer.data() + r0, a, b, inner.data() + a, m, lim, B, Cc, bv, w, h)
          : cubicRows<T, C, CubicEdge::Const>(src.data(), step, got.data(), dstep, x0, x1, r0, r1, outer.data() + r0,
                                              a, b, inner.data() + a, m, lim, B, Cc, bv, w, h);
  ASSERT_EQ(st, kind == kMem && a > b ? StatusNoDestinationOverlap : StatusOk);
  const Model<T, C> model{src, w, h, B, Cc, bv, m, kind};
  // The in-memory kernel walks only the inner rows, from the first of them.
  const int y0 = kind == kMem ? static_cast<int>(a) : r0, y1 = kind == kMem ? static_cast<int>(b) : r1;
  double bx = std::fma(y0, m[1], m[2]), by = std::fma(y0, m[4], m[5]);
  for (int y = y0; y <= y1; ++y, bx += m[1], by += m[4]) {
    if (kind == kMem) {
      const int L = std::max(inner[y].first, x0), R = std::min(inner[y].last, x1);
      if (L <= R) model.row(want.data() + static_cast<std::size_t>(y) * dw * C, bx, by, L, R, L, R);
      continue;
    }
    const RowSpan o = repl ? RowSpan{x0, x1} : outer[y];
    const int oE = std::min(o.last, x1), oS = o.first > oE ? oE + 1 : std::max(o.first, x0);
    if (oS > oE) continue;
    int iS = oE + 1, iE = oE;
    if (y >= a && y <= b) {
      iE = std::min(inner[y].last, oE);
      iS = inner[y].first > iE ? oE + 1 : std::max(inner[y].first, oS);
    }
    model.row(want.data() + static_cast<std::size_t>(y) * dw * C, bx, by, oS, oE, iS, iE);
  }
  for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "element " << i;
}

// Transparent kernels of 8u and 16s with three channels and in-memory ones
// of 8u and 16u with one channel and 16s with three keep the general form
// and are not pinned here.
template <class T, int C>
void checkTiles() {
  const int tiles[7][4] = {{0, 23, 0, 15}, {2, 16, 3, 9}, {5, 5, 4, 12}, {3, 21, 9, 15}, {7, 22, 0, 15}, {1, 23, 0, 15}, {9, 19, 1, 15}};
  for (double B : {0.0, 0.3})
    for (const auto& t : tiles)
      for (Kind kind : {kConst, kRepl, kTransp, kMem}) {
        if (kind == kTransp && C == 3 && (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t>))
          continue;
        if (kind == kMem && ((C == 1 && sizeof(T) < 4 && !std::is_same_v<T, std::int16_t>) ||
                             (C == 3 && std::is_same_v<T, std::int16_t>)))
          continue;
        check<T, C>(kind, B, 0.75 - B / 2, t[0], t[1], t[2], t[3]);
      }
}

TEST(WarpCubicInternal, KernelsCarryPointsAndSumInTheirMembersOrders) {
  checkTiles<std::uint8_t, 1>();
  checkTiles<std::uint8_t, 3>();
  checkTiles<std::uint8_t, 4>();
  checkTiles<std::uint16_t, 1>();
  checkTiles<std::uint16_t, 3>();
  checkTiles<std::uint16_t, 4>();
  checkTiles<std::int16_t, 1>();
  checkTiles<std::int16_t, 3>();
  checkTiles<std::int16_t, 4>();
  checkTiles<float, 1>();
  checkTiles<float, 3>();
  checkTiles<float, 4>();
  checkTiles<double, 1>();
}

}  // namespace
