// Constant, replicate, transparent and in-memory cubic affine kernels, bit
// for bit against plain models. 32-bit steps: row base fused at the first
// row and stepped by additions, bordered runs started at their first column
// and stepped per pixel, interior lanes fused at the first two columns and
// stepped per group, and each member's order of the weighted sum per path.
// 64-bit steps: see the model of the wide kernels below.
#include <gtest/gtest.h>
#include <iomanip>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "image/warp/kernels/cubic_rows.h"
#include "image/warp/kernels/cubic_wide.h"

namespace {

using namespace ovk::image::warp;

// The sum orders: column sums V1..V3 then H1..H4, or rows first.
enum Col { V1, V2, V3, Rows1, Rows2 };
// H3 has no case of its own in sum(), so it reaches the default there, the grouping written with
// plain products. HNone goes with Rows1 and Rows2, for which sum() returns before it looks at h.
enum Row { H1, H2, H3, H4, H5, HNone };
struct Order {
  Col v;
  Row h;
};
// border serves the pixels outside the interior span, group the interior ones, and g is how many
// interior pixels step together. Model::row reads rest only when g is 2, for the odd pixel left
// over; the other plans just repeat group there.
struct Plan {
  Order border, group, rest;
  int g;
};

enum Kind { kConst, kRepl, kTransp, kMem };

// The order of the tests matters: double leaves in the first two returns, then one and three
// channels, so what follows the C == 3 line deals with four channels of float or integers.
template <class T, int C>
Plan planOf(Kind kind) {
  const bool repl = kind == kRepl;
  const bool u8 = std::is_same_v<T, std::uint8_t>, s16 = std::is_same_v<T, std::int16_t>;
  const bool u16 = std::is_same_v<T, std::uint16_t>, f32 = std::is_same_v<T, float>;
  if (std::is_same_v<T, double> && C != 1) {
    // One pixel per step; the constant border's bordered pixels add the
    // weighted columns in an order of their own.
    const Row across = C == 3 ? H4 : H2, bordered = kind != kConst ? across : (C == 3 ? H5 : H1);
    return {{V1, bordered}, {V1, across}, {V1, across}, 1};
  }
  if (std::is_same_v<T, double>) return {{V3, H4}, {V3, H4}, {V3, H4}, 2};
  if (C == 1) return {{V3, H3}, {V3, H3}, {V3, H3}, 4};
  if (C == 3) return {{V1, H3}, {V2, H3}, {V1, H3}, 2};
  // Transparent and in-memory kinds end here, so on the lines below a kind that is not replicate
  // is the constant border.
  if (kind == kTransp || kind == kMem) return {{V1, H2}, {f32 ? Rows1 : V2, f32 ? HNone : H2}, {Rows2, HNone}, 2};
  if (s16 || u16) return {{V1, repl ? H2 : H1}, {V2, H2}, {Rows2, HNone}, 2};
  if (f32) return {{V1, H1}, {Rows1, HNone}, {Rows2, HNone}, 2};
  (void)u8;
  return {{V1, H2}, {V2, H2}, {Rows2, HNone}, 2};
}

// p[r][k] is tap row r and tap column k, x weighs the columns and y the rows. The orders agree in
// exact arithmetic and differ in which products are rounded before they are added, because fma
// rounds once. Swapping operands that look symmetric can therefore change the last bit and fail
// the comparison.
template <class W>
__attribute__((optimize("no-tree-slp-vectorize"))) W sum(Order o, const W p[4][4], const W x[4], const W y[4]) {
  if (o.v == Rows1 || o.v == Rows2) {
    W R[4];
    for (int r = 0; r < 4; ++r) {
      // Rows1 rounds the product of tap 0 and fuses tap 1 onto it; Rows2 rounds tap 1 and fuses
      // tap 0. Taps 2 and 3 are then fused in the same way for both.
      const W first = o.v == Rows1 ? std::fma(x[1], p[r][1], x[0] * p[r][0]) : std::fma(x[0], p[r][0], x[1] * p[r][1]);
      R[r] = std::fma(x[3], p[r][3], std::fma(x[2], p[r][2], first));
    }
    // The row results are joined in two pairs, with the products of rows 1 and 3 rounded and those
    // of rows 0 and 2 fused.
    return std::fma(y[0], R[0], y[1] * R[1]) + std::fma(y[2], R[2], y[3] * R[3]);
  }
  // Columns first: c[k] is column k weighted down its four rows. V1 and V2 are chains that differ
  // in the product they start from, row 1 for V1 and row 0 for V2, while V3 adds two separately
  // fused pairs.
  W c[4];
  for (int k = 0; k < 4; ++k) {
    if (o.v == V1) c[k] = std::fma(y[3], p[3][k], std::fma(y[2], p[2][k], std::fma(y[0], p[0][k], y[1] * p[1][k])));
    if (o.v == V2) c[k] = std::fma(y[3], p[3][k], std::fma(y[2], p[2][k], std::fma(y[1], p[1][k], y[0] * p[0][k])));
    if (o.v == V3) c[k] = std::fma(y[0], p[0][k], y[1] * p[1][k]) + std::fma(y[2], p[2][k], y[3] * p[3][k]);
  }
  // H1 and H2 pair columns 0 with 1 and 2 with 3; H4 and H5 pair 0 with 2 and 1 with 3. The
  // rounded products are those of columns 0 and 2 in H1, 1 and 3 in H2, 2 and 3 in H4, 0 and 1 in
  // H5.
  switch (o.h) {
    case H1: return std::fma(x[1], c[1], x[0] * c[0]) + std::fma(x[3], c[3], x[2] * c[2]);
    case H2: return std::fma(x[0], c[0], x[1] * c[1]) + std::fma(x[2], c[2], x[3] * c[3]);
    case H4: return std::fma(x[0], c[0], x[2] * c[2]) + std::fma(x[1], c[1], x[3] * c[3]);
    case H5: return std::fma(x[2], c[2], x[0] * c[0]) + std::fma(x[3], c[3], x[1] * c[1]);
    default: return (x[0] * c[0] + x[1] * c[1]) + (x[2] * c[2] + x[3] * c[3]);
  }
}

template <class T, int C>
struct Model {
  using W = std::conditional_t<std::is_same_v<T, double>, double, float>;
  // The source is held by reference, and the border value and matrix by pointer, so the scene and
  // matrix they come from must outlive the model.
  const std::vector<T>& src;
  int w, h;
  // The filter's second parameter is spelled Cc because C is already the channel count.
  double B, Cc;
  const T* bv;
  const double* m;
  Kind kind;

  // The models stay out of GCC's SLP vectoriser: in this file it regrouped
  // the double weight terms by an ulp once inlined into the pixel loop.
  __attribute__((optimize("no-tree-slp-vectorize"))) void weights(double s, double n, W out[4]) const {
    if constexpr (std::is_same_v<T, double>) {
      // The 64f kernel's own double coefficients.
      const double t = s - n, t2 = t * t, t3 = t * t2;
      const double a = B * (-1.0 / 6) - Cc, b = B * (-1.5) + (2 - Cc), p = (Cc + Cc) + B * 0.5;
      const double q = std::fma(B, 2, Cc - 3), k = -(B * 0.5 + Cc), e = B * (1.0 / 6);
      const double f = std::fma(B, -1.0 / 3, 1), r = std::fma(B, -2.5, 3) - (Cc + Cc);
      const double u = k * t, P0 = a * t3, P1 = b * t3;
      out[0] = std::fma(p, t2, e + u) + P0;
      // For a finite t the 0.0 * t terms here and in out[3] add nothing but a zero, as those two
      // taps have no linear term.
      out[1] = std::fma(q, t2, f + 0.0 * t) + P1;
      out[2] = std::fma(r, t2, -(u - e)) - P1;
      out[3] = std::fma(-Cc, t2, -(0.0 * t - 0.0)) - P0;
    } else {
      // The coefficient matrix: entries in double, rounded once; negated
      // entries the negations of their rounded partners.
      const float a = static_cast<float>(std::fma(B, -1.0 / 6, -Cc)), b = static_cast<float>(std::fma(B, -1.5, 2 - Cc));
      const float k = static_cast<float>(B * 0.5 + Cc), e = static_cast<float>(B * (1.0 / 6));
      // Rows are the powers t^3, t^2, t and 1, columns the taps. For B = 0 and Cc = 0.75 the first
      // row is -0.75, 1.25, -1.25, 0.75 and the last is 0, 1, 0, 0, so at t = 0 the whole weight
      // falls on tap 1.
      const float M[4][4] = {{a, b, -b, -a},
                             {static_cast<float>((Cc + Cc) + B * 0.5), static_cast<float>((Cc - 3) + 2 * B),
                              static_cast<float>(std::fma(B, -2.5, 3) - 2 * Cc), -static_cast<float>(Cc)},
                             {-k, 0, k, 0},
                             {e, static_cast<float>(std::fma(B, -1.0 / 3, 1)), e, 0}};
      // The subtraction is done in double and only its result narrowed; narrowing s first would
      // drop low bits of the fraction. t2 and t3 are then products rounded in float.
      const float t = static_cast<float>(s - n), t2 = t * t, t3 = t * t2;
      // Terms are fused from the constant upwards onto ready powers. A nested Horner form would
      // have the same value in exact arithmetic but round differently.
      for (int j = 0; j < 4; ++j) out[j] = std::fma(M[0][j], t3, std::fma(M[1][j], t2, std::fma(M[2][j], t, M[3][j])));
    }
  }

  T pixelOf(W v) const {
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(v);
    } else {
      // nearbyint follows the current rounding mode, by default ties to even, so 2.5 gives 2 and
      // 3.5 gives 4. The clamp comes before the cast because converting an out-of-range double to
      // an integer type is undefined: for 8u, 260.3 becomes 260 and then 255.
      const double r = std::nearbyint(static_cast<double>(v));
      const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
      return static_cast<T>(r < lo ? lo : (r > hi ? hi : r));
    }
  }

  __attribute__((optimize("no-tree-slp-vectorize"))) void pixel(T* d, double xs, double ys, bool interior, Order o) const {
    double nx, ny;
    if (interior) {
      const double lo = kind == kMem ? 0.0 : 1.0;
      // With w = 18 the clamp holds nx to 1..15, so the taps nx - 1 to nx + 2 stay within columns
      // 0..17. The in-memory kind allows nx = 0, whose first tap, column -1, is moved to column 0
      // further down.
      nx = std::fmin(std::fmax(std::trunc(xs), lo), w - 3.0), ny = std::fmin(std::fmax(std::trunc(ys), lo), h - 3.0);
    } else if (std::is_same_v<T, double> || kind != kConst) {
      // This is not floor at whole positions, because ties go to even: xs = 4.0 gives nx = 4 and t
      // = 0, but xs = 3.0 gives nx = 2 and t = 1. Both weight the same neighbourhood, yet through
      // other taps and other roundings, so floor cannot replace it here.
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
          // For all kinds but the constant border, taps outside the image repeat its edge pixel,
          // which makes the test for in true. The constant border keeps the raw coordinates and
          // takes bv for each tap outside.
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
    // Positions are carried from pixel to pixel by additions, so the rounding of earlier steps
    // stays in later ones; computing each from its column would give other bits. A run with b < a
    // writes nothing.
    auto bordered = [&](int a, int b, bool first) {
      double xs = std::fma(a, m[0], bx), ys = std::fma(a, m[3], by);
      // Here the product is rounded before the base is added, unlike the fma above. The two forms
      // stay apart only while the compiler does not contract the plain expression into a fused
      // one.
      if (first && rounded) xs = a * m[0] + bx, ys = a * m[3] + by;
      for (int x = a; x <= b; ++x, xs += m[0], ys += m[3]) pixel(out + x * C, xs, ys, false, P.border);
    };
    // A row with no interior arrives with iS = oE + 1, so this run covers it all. For oS = 4 and
    // oE = 20 it writes 4..20, and the last run, 21..20, is empty.
    bordered(oS, iS - 1, true);
    if (iS <= iE) {
      double lx[4], ly[4];
      for (int k = 0; k < 2; ++k) lx[k] = std::fma(iS + k, m[0], bx), ly[k] = std::fma(iS + k, m[3], by);
      // Lanes 2 and 3 are derived from lanes 0 and 1 by adding two steps rather than fused at
      // their own columns. They are read only when P.g is 4.
      lx[2] = lx[0] + 2 * m[0], ly[2] = ly[0] + 2 * m[3], lx[3] = lx[1] + 2 * m[0], ly[3] = ly[1] + 2 * m[3];
      const int n = iE - iS + 1, full = n / P.g * P.g;
      for (int i = 0; i < n; ++i) {
        const int k = i % P.g, steps = i / P.g;
        double xs = lx[k], ys = ly[k];
        // The steps are replayed as additions, since a single multiplication would round
        // differently. With P.g = 2, pixel i = 5 is lane 1 plus two additions of 2 * m[0].
        for (int j = 0; j < steps; ++j) xs += P.g * m[0], ys += P.g * m[3];
        // With P.g = 2 and n = 7, full is 6 and the pixel i = 6 takes P.rest. Tails of groups of
        // four keep the group's order.
        const bool rest = P.g == 2 && i >= full;
        pixel(out + (iS + i) * C, xs, ys, true, rest ? P.rest : P.group);
      }
    }
    // The run after the interior starts afresh from a fused position at its first column instead
    // of going on from the last lane.
    bordered(iE >= iS ? iE + 1 : iS, oE, false);
  }
};

// An 18 x 14 source of random values, the outer and inner spans of a 24 x
// 16 destination under matrix m (outer: positions in [-2, w + 1] x [-2, h +
// 1]; inner: in [1, w - 2] x [1, h - 2] with a margin, so the spans hold
// whatever the rounding of the carried points), and one kernel call over
// columns x0..x1 and rows r0..r1 with the inner rows 3..11 clipped to them.
template <class T, int C>
struct Scene {
  static constexpr int w = 18, h = 14, dw = 24, dh = 16;
  const double* m;
  std::vector<T> src;
  // Both are indexed by destination row, with inclusive ends; a row with no column in range keeps
  // the span {0, -1}.
  std::vector<RowSpan> outer, inner;
  T bv[4] = {T(3), T(7), T(11), T(13)};

  // Only the pointer to the matrix is kept, so the caller's array must outlive the scene. The
  // kernel and the model read the same src, so the comparison does not depend on which values the
  // distribution yields.
  Scene(const double* m_, unsigned seed) : m(m_), src(static_cast<std::size_t>(w) * h * C), outer(dh), inner(dh) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(0, 1);
    for (T& v : src) {
      // Integer sources spread over nearly the full range of T. As the outer cubic weights can be
      // negative, sums may pass the limits of T and so reach the saturation in the kernels and
      // models.
      if constexpr (std::is_floating_point_v<T>)
        v = static_cast<T>(u(g) * 2 - 0.5);
      else
        v = static_cast<T>(std::numeric_limits<T>::min() +
                           u(g) * (double(std::numeric_limits<T>::max()) - std::numeric_limits<T>::min()));
    }
    for (int y = 0; y < dh; ++y) {
      RowSpan o{0, -1}, in{0, -1};
      // Positions are affine in x and the ranges form a box, so the columns that qualify are
      // contiguous and a first and last column describe them fully.
      for (int x = 0; x < dw; ++x) {
        const double xs = m[0] * x + m[1] * y + m[2], ys = m[3] * x + m[4] * y + m[5];
        if (xs >= -2 && xs <= w + 1 && ys >= -2 && ys <= h + 1) {
          if (o.last < o.first) o.first = x;
          o.last = x;
        }
        // For w = 18 the columns run from 1.01 to 15.99. The margin of 0.01 is far wider than the
        // rounding gathered by stepping, so a carried position cannot leave the range that the
        // span was built for.
        if (xs >= 1.01 && xs <= w - 2.01 && ys >= 1.01 && ys <= h - 2.01) {
          if (in.last < in.first) in.first = x;
          in.last = x;
        }
      }
      outer[y] = o, inner[y] = in;
    }
  }

  // Rows outside 3..11 may have an inner span in the table, but neither kernel nor model uses it:
  // there the whole row counts as bordered. If the tile misses 3..11, first exceeds last.
  std::int64_t innerFirst(int r0) const { return std::max(3, r0); }
  std::int64_t innerLast(int r1) const { return std::min(11, r1); }

  template <CubicEdge E, bool kWide>
  StatusCode call(T* dst, int x0, int x1, std::int64_t r0, std::int64_t r1, const RowSpan* out, std::int64_t a,
                  std::int64_t b, double B, double Cc) const {
    // Strides are in bytes, whereas the spans and limits count pixels with inclusive ends.
    const std::int64_t step = static_cast<std::int64_t>(w) * C * sizeof(T);
    const std::int64_t dstep = static_cast<std::int64_t>(dw) * C * sizeof(T);
    const CubicLimits lim{0, w - 1, 0, h - 1};
    if constexpr (kWide)
      return cubicRowsWide<T, C, E>(src.data(), step, dst, dstep, x0, x1, r0, r1, out, a, b, inner.data() + a, m,
                                    lim, B, Cc, bv, w, h);
    else
      return cubicRows<T, C, E>(src.data(), step, dst, dstep, x0, x1, r0, r1, out, a, b, inner.data() + a, m, lim,
                                B, Cc, bv, w, h);
  }

  template <bool kWide>
  StatusCode run(Kind kind, T* dst, int x0, int x1, int r0, int r1, double B, double Cc) const {
    const std::int64_t a = innerFirst(r0), b = innerLast(r1);
    // Span tables are passed from the first row of their own range, outer from r0 and inner from
    // a. Replicate gets no outer table because it writes all of x0..x1, and the in-memory kind is
    // given the inner rows as its whole row range.
    switch (kind) {
      case kRepl: return call<CubicEdge::Repl, kWide>(dst, x0, x1, r0, r1, nullptr, a, b, B, Cc);
      case kMem: return call<CubicEdge::Mem, kWide>(dst, x0, x1, a, b, nullptr, a, b, B, Cc);
      case kTransp: return call<CubicEdge::Transp, kWide>(dst, x0, x1, r0, r1, outer.data() + r0, a, b, B, Cc);
      default: return call<CubicEdge::Const, kWide>(dst, x0, x1, r0, r1, outer.data() + r0, a, b, B, Cc);
    }
  }
};

template <class T>
void expectSame(const std::vector<T>& got, const std::vector<T>& want, int C, int dw) {
  // The whole buffer is compared, including pixels that both sides should leave at their fill
  // value, so a stray write shows up too. An element i = 100 with C = 3 and dw = 24 is pixel 33,
  // reported as x 9, y 1. A failed ASSERT leaves only this helper, and the caller's remaining
  // tiles still run.
  for (std::size_t i = 0; i < got.size(); ++i)
    ASSERT_EQ(got[i], want[i]) << "element " << i << " x " << (i / C) % dw << " y " << i / C / dw << " got "
                               << std::setprecision(17) << double(got[i]) << " want " << double(want[i]);
}

template <class T, int C>
void check(Kind kind, double B, double Cc, int x0, int x1, int r0, int r1) {
  const bool repl = kind == kRepl;
  SCOPED_TRACE(testing::Message() << "bytes " << sizeof(T) << " c" << C << " kind " << kind
                                  << " columns " << x0 << ".." << x1 << " rows " << r0 << ".." << r1);
  const double m[6] = {0.93, 0.21, -1.6, -0.19, 0.95, 0.4};
  const Scene<T, C> sc(m, 5u + C);
  const int w = sc.w, h = sc.h, dw = sc.dw, dh = sc.dh;
  const auto& src = sc.src;
  const auto& outer = sc.outer;
  const auto& inner = sc.inner;
  const T* bv = sc.bv;
  std::vector<T> got(static_cast<std::size_t>(dw) * dh * C, T(99)), want = got;
  const std::int64_t a = sc.innerFirst(r0), b = sc.innerLast(r1);
  const StatusCode st = sc.template run<false>(kind, got.data(), x0, x1, r0, r1, B, Cc);
  ASSERT_EQ(st, kind == kMem && a > b ? StatusNoDestinationOverlap : StatusOk);
  const Model<T, C> model{src, w, h, B, Cc, bv, m, kind};
  // The in-memory kernel walks only the inner rows, from the first of them.
  const int y0 = kind == kMem ? static_cast<int>(a) : r0, y1 = kind == kMem ? static_cast<int>(b) : r1;
  // The base is fused once at the first row and then stepped in the loop header, so rows left by
  // continue still advance it. Stepping it in the body instead would shift the bits of the rows
  // after a skipped one.
  double bx = std::fma(y0, m[1], m[2]), by = std::fma(y0, m[4], m[5]);
  for (int y = y0; y <= y1; ++y, bx += m[1], by += m[4]) {
    if (kind == kMem) {
      const int L = std::max(inner[y].first, x0), R = std::min(inner[y].last, x1);
      // Giving L..R as both the written and the interior span leaves the two bordered runs of
      // row() empty.
      if (L <= R) model.row(want.data() + static_cast<std::size_t>(y) * dw * C, bx, by, L, R, L, R);
      continue;
    }
    const RowSpan o = repl ? RowSpan{x0, x1} : outer[y];
    // Clips the outer span to the tile: 4..20 with columns 7..22 gives 7..20. An empty span {0,
    // -1} gives oE = -1 and oS = 0, and a span wholly left of the tile also ends with oS > oE, so
    // both are skipped.
    const int oE = std::min(o.last, x1), oS = o.first > oE ? oE + 1 : std::max(o.first, x0);
    if (oS > oE) continue;
    int iS = oE + 1, iE = oE;
    if (y >= a && y <= b) {
      iE = std::min(inner[y].last, oE);
      // If the inner span ends left of the tile, say 5..8 with oS = 9, then iE = 8 and iS = 9, and
      // row() writes everything in its last run. If it is empty or starts beyond oE, iS = oE + 1
      // and everything falls in the first run, whose start may be rounded differently.
      iS = inner[y].first > iE ? oE + 1 : std::max(inner[y].first, oS);
    }
    model.row(want.data() + static_cast<std::size_t>(y) * dw * C, bx, by, oS, oE, iS, iE);
  }
  expectSame(got, want, C, dw);
}

template <class T, int C>
void checkTiles() {
  // Each tile is x0, x1, r0, r1, inclusive. They include a single column, rows inside 3..11, and
  // rows that begin before or end after it, so the row base starts at different rows and the
  // interior runs have varied lengths.
  const int tiles[7][4] = {{0, 23, 0, 15}, {2, 16, 3, 9}, {5, 5, 4, 12}, {3, 21, 9, 15}, {7, 22, 0, 15}, {1, 23, 0, 15}, {9, 19, 1, 15}};
  // Cc is 0.75 for B = 0 and 0.6 for B = 0.3. B = 0 makes the B/6 terms vanish, while 0.3 gives
  // coefficients that must be rounded. Each instantiation makes 2 * 7 * 4 = 56 checks.
  for (double B : {0.0, 0.3})
    for (const auto& t : tiles)
      for (Kind kind : {kConst, kRepl, kTransp, kMem}) check<T, C>(kind, B, 0.75 - B / 2, t[0], t[1], t[2], t[3]);
}

// The kernels for steps beyond the 32-bit range, against a model written
// from their description: exact floor on every path (the direct part
// clamped), fractions snapped below 1e-16 (t), 1e-8 (t^2) and 4.6416e-6
// (t^3) in float or 1e-32, 1e-16 and 2.1544e-11 in double, each member's
// weight and sum groupings per path, and its stepping of the points: lanes
// of a block at the part's first point plus i steps (fused), each block
// adding k steps, a masked last block of eight or single pixels from the
// first point plus the pixels done (fused), one chain per row.
enum WForm { Chained, PairedX, RoundedY, Mem8X, FusedY };
// x and y name the form used for the column and the row weights, which may differ within one
// method.
struct WMethod {
  WForm x, y;
  bool paired;  // rows 0 and +1 start from the tap-0 product; (r-1 + r+2) + (r0 + r+1)
};
constexpr WMethod kChain{Chained, Chained, false}, kPair{PairedX, RoundedY, true};
constexpr WMethod kMem8{Mem8X, RoundedY, true}, kPair64{PairedX, FusedY, true};
// These choose how the constructor of WideModel groups the coefficient arithmetic; the real values
// are the same for all four.
enum Coefs { Std, S16, D64, D64R };
// Says how a row's base is found: by adding a step to the previous one, fused anew from y, or anew
// but with a rounded product when the row before was an inner row.
enum Origin { Carried, Anew, AnewRoundedAfterInner };
enum First { FirstFused, RoundedInnerRows, RoundedAllRows };
// kB and kD are the block sizes of the bordered and direct parts. alone is read only for pixels
// left over from direct blocks of 2 or 4, since blocks of 1 have no remainder and blocks of 8
// finish with the block's own method.
struct WPlan {
  Coefs coefs;
  Origin origin;
  First first;
  int kB, kD;
  WMethod border, direct, alone;
  bool roundedAloneOutside;
};

template <class T, int C>
WPlan widePlanOf(Kind kind) {
  const bool u8 = std::is_same_v<T, std::uint8_t>, u16 = std::is_same_v<T, std::uint16_t>;
  const bool s16 = std::is_same_v<T, std::int16_t>, f32 = std::is_same_v<T, float>, f64 = std::is_same_v<T, double>;
  const bool repl = kind == kRepl, mem = kind == kMem, cst = kind == kConst;
  if (C == 1) {
    if (u8) return {Std, Carried, FirstFused, 1, 1, kChain, mem ? kMem8 : kPair, mem ? kMem8 : kPair, false};
    if (u16) return {Std, Carried, FirstFused, cst ? 4 : 2, 2, kChain, kChain, mem ? kChain : kPair, false};
    if (f32) return {Std, Carried, FirstFused, 8, 8, kChain, kChain, kChain, false};
    if (s16) return {S16, Carried, repl ? RoundedAllRows : FirstFused, cst ? 4 : 2, 2, kChain, kChain, repl ? kChain : kPair, repl};
    return {repl ? D64R : D64, Anew, cst ? RoundedInnerRows : FirstFused, 1, 1, kChain, kPair64, kPair64, false};
  }
  if (f64) return {Std, cst ? AnewRoundedAfterInner : Anew, FirstFused, 1, 1, kChain, kChain, kChain, false};
  // This stands before the 8u line on purpose: in-memory 8u starts its rows fused, while the other
  // 8u kinds here round the first point on inner rows.
  if (mem) return {Std, Carried, FirstFused, 1, 1, kChain, kChain, kChain, false};
  if (u8) return {Std, Carried, RoundedInnerRows, 1, 1, kChain, kChain, kChain, false};
  return {Std, Carried, repl ? RoundedAllRows : FirstFused, 1, 1, kChain, kChain, kChain, false};
}

template <class T, int C>
struct WideModel {
  using W = std::conditional_t<std::is_same_v<T, double>, double, float>;
  const std::vector<T>& src;
  int w, h;
  const T* bv;
  const double* m;
  Kind kind;
  WPlan plan;
  // -B/6 - C, 2 - 1.5B - C, B/2 + 2C, 2B + C - 3, 2.5B + 2C - 3, B/2 + C, B/6, 1 - B/3, C
  W a3, c30, p2, q2, r2, bc, b6, one, cc;

  WideModel(const std::vector<T>& s, int w_, int h_, const T* b, const double* m_, Kind k, double B, double Cc)
      : src(s), w(w_), h(h_), bv(b), m(m_), kind(k), plan(widePlanOf<T, C>(k)) {
    // For B = 0 and Cc = 0.75 the fields become a3 = -0.75, c30 = 1.25, p2 = 1.5, q2 = -2.25, r2 =
    // -1.5, bc = 0.75, b6 = 0, one = 1 and cc = 0.75. r2 and bc hold negated polynomial terms,
    // which is why weights() subtracts them.
    double da = std::fma(-B, 1.0 / 6, -Cc), dc = std::fma(-B, 1.5, 2 - Cc), dp = (Cc + Cc) + B * 0.5;
    double dq = (Cc - 3) + 2 * B, dr = -(std::fma(-B, 2.5, 3) - 2 * Cc), dk = B * 0.5 + Cc, de = B * (1.0 / 6);
    double df = std::fma(-B, 1.0 / 3, 1);
    // The overrides build on one another: all but Std replace da, then dc is chosen by kind, and
    // D64R alone also regroups dr. Narrowing to W comes last, so each coefficient is rounded to
    // float once.
    if (plan.coefs != Std) da = B * (-1.0 / 6) - Cc;
    if (plan.coefs == S16) dc = B * (-1.5) + (2 - Cc);
    if (plan.coefs == D64 || plan.coefs == D64R) dc = 2 + std::fma(B, -1.5, -Cc);
    if (plan.coefs == D64R) dr = std::fma(B, 2.5, -3) + (Cc + Cc);
    a3 = W(da), c30 = W(dc), p2 = W(dp), q2 = W(dq), r2 = W(dr), bc = W(dk), b6 = W(de), one = W(df), cc = W(Cc);
  }

  __attribute__((optimize("no-tree-slp-vectorize"))) void weights(W t, WForm f, W o[4]) const {
    const bool dbl = std::is_same_v<W, double>;
    // The three limits are where t, t squared and t cubed fall to the same size: 1e-8 squared and
    // 4.6416e-6 cubed are both about 1e-16. The double limits do the same for 1e-32.
    const W zero = dbl ? W(1e-32) : W(1e-16f), sq = dbl ? W(1e-16) : W(1e-8f), cu = dbl ? W(2.1544e-11) : W(4.6416e-6f);
    if (std::fabs(t) <= zero) t = 0;
    // A float t of 5e-9 keeps only its linear term, and one of 1e-6 keeps its square but loses its
    // cube. A t exactly at a limit counts as below it.
    const W t2 = std::fabs(t) > sq ? t * t : W(0), t3 = std::fabs(t) > cu ? t * t * t : W(0);
    const W lin = bc * t, b6c = -a3;
    switch (f) {
      case Chained:
      case Mem8X:
        o[0] = f == Chained ? std::fma(a3, t3, std::fma(p2, t2, b6 - lin)) : std::fma(p2, t2, b6 - lin) + a3 * t3;
        o[1] = std::fma(q2, t2, one) + c30 * t3;
        o[2] = (lin + b6) - std::fma(r2, t2, c30 * t3);
        o[3] = std::fma(b6c, t3, -(cc * t2));
        break;
      case PairedX:
        o[0] = std::fma(a3, t3, std::fma(p2, t2, b6 - lin));
        o[1] = std::fma(c30, t3, std::fma(q2, t2, one));
        o[2] = (lin + b6) - std::fma(c30, t3, r2 * t2);
        o[3] = std::fma(b6c, t3, -(cc * t2));
        break;
      case RoundedY:
        o[0] = a3 * t3 + (p2 * t2 + (b6 - lin));
        o[1] = c30 * t3 + (q2 * t2 + one);
        o[2] = (lin + b6) - (c30 * t3 + r2 * t2);
        o[3] = b6c * t3 - cc * t2;
        break;
      case FusedY:
        o[0] = std::fma(a3, t3, p2 * t2 + (b6 - lin));
        o[1] = std::fma(c30, t3, q2 * t2 + one);
        o[2] = (lin + b6) - std::fma(c30, t3, r2 * t2);
        o[3] = b6c * t3 - cc * t2;
        break;
    }
  }

  // Whole numbers return early because nearbyint(s - 0.5) would be a tie for them and send 3.0 to
  // 2. Otherwise 3.2 goes through 2.7 to 3, and -0.3 through -0.8 to -1.
  static double floorOf(double s) { return s - std::nearbyint(s) == 0 ? s : std::nearbyint(s - 0.5); }

  __attribute__((optimize("no-tree-slp-vectorize"))) void pixel(T* d, double xs, double ys, bool direct, WMethod me) const {
    double nx = floorOf(xs), ny = floorOf(ys);
    const int lo = kind == kMem ? 0 : 1;
    if (direct) nx = std::min(std::max(nx, double(lo)), w - 3.0), ny = std::min(std::max(ny, double(lo)), h - 3.0);
    W wx[4], wy[4];
    weights(static_cast<W>(xs - nx), me.x, wx);
    weights(static_cast<W>(ys - ny), me.y, wy);
    for (int ch = 0; ch < C; ++ch) {
      W H[4];
      for (int r = 0; r < 4; ++r) {
        W p[4];
        for (int k = 0; k < 4; ++k) {
          int u = static_cast<int>(nx) - 1 + k, v = static_cast<int>(ny) - 1 + r;
          if (kind != kConst) u = std::min(std::max(u, 0), w - 1), v = std::min(std::max(v, 0), h - 1);
          const bool in = u >= 0 && u < w && v >= 0 && v < h;
          p[k] = static_cast<W>(in ? src[(static_cast<std::size_t>(v) * w + u) * C + ch] : bv[ch]);
        }
        // This form sums along the rows first. The paired methods start the two middle rows from
        // the rounded product of index 1 and the outer rows from that of index 0; unpaired ones
        // start all four rows from index 0.
        const W first = me.paired && (r == 1 || r == 2) ? std::fma(wx[0], p[0], wx[1] * p[1]) : std::fma(wx[1], p[1], wx[0] * p[0]);
        H[r] = std::fma(wx[3], p[3], std::fma(wx[2], p[2], first));
      }
      const W v = me.paired ? (wy[0] * H[0] + wy[3] * H[3]) + (wy[1] * H[1] + wy[2] * H[2])
                            : std::fma(wy[3], H[3], std::fma(wy[2], H[2], std::fma(wy[1], H[1], wy[0] * H[0])));
      if constexpr (std::is_floating_point_v<T>) {
        d[ch] = static_cast<T>(v);
      } else {
        const double q = std::nearbyint(static_cast<double>(v));
        const double lo2 = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
        d[ch] = static_cast<T>(q < lo2 ? lo2 : (q > hi ? hi : q));
      }
    }
  }

  // One part of n pixels from column x0 whose first point is (px, py);
  // returns the point after it.
  std::pair<double, double> part(T* row, int x0, int n, int k, bool direct, bool innerRow, double px, double py) const {
    // An empty or negative length hands the point back unchanged, so row() can call all three
    // parts without testing for missing ones.
    if (n <= 0) return {px, py};
    const WMethod blockM = direct ? plan.direct : plan.border, aloneM = direct ? plan.alone : plan.border;
    if (k == 1) {
      for (int i = 0; i < n; ++i, px += m[0], py += m[3]) pixel(row + (x0 + i) * C, px, py, direct, blockM);
      return {px, py};
    }
    const int full = n / k * k;
    for (int i = 0; i < full; ++i) {
      // With k = 4, pixel i = 9 is lane 1, fused from the part's first point, plus two additions
      // of 4 * m[0].
      double qx = std::fma(double(i % k), m[0], px), qy = std::fma(double(i % k), m[3], py);
      for (int b = 0; b < i / k; ++b) qx += k * m[0], qy += k * m[3];
      pixel(row + (x0 + i) * C, qx, qy, direct, blockM);
    }
    // When whole blocks fill the part, or the last one is masked, the next part starts from this
    // single fused point, not from a stepped lane.
    const std::pair<double, double> after{std::fma(double(n), m[0], px), std::fma(double(n), m[3], py)};
    if (full == n) return after;
    // With n = 11 and k = 4, pixels 8 to 10 start from a point fused at 8 and then step by
    // additions, and the part returns that stepped point instead of after.
    double rx = std::fma(double(full), m[0], px), ry = std::fma(double(full), m[3], py);
    if (plan.roundedAloneOutside && !innerRow) rx = full * m[0] + px, ry = full * m[3] + py;
    if (k == 8) {
      for (int i = full; i < n; ++i)
        pixel(row + (x0 + i) * C, std::fma(double(i - full), m[0], rx), std::fma(double(i - full), m[3], ry), direct, blockM);
      return after;
    }
    for (int i = full; i < n; ++i, rx += m[0], ry += m[3]) pixel(row + (x0 + i) * C, rx, ry, direct, aloneM);
    return {rx, ry};
  }

  // Row y: the written columns [oS, oE], the direct part [iS, iE].
  void row(T* out, double ox, double oy, bool innerRow, int oS, int oE, int iS, int iE) const {
    const bool rounded = plan.first == RoundedAllRows || (plan.first == RoundedInnerRows && innerRow);
    double px = rounded ? oS * m[0] + ox : std::fma(double(oS), m[0], ox);
    double py = rounded ? oS * m[3] + oy : std::fma(double(oS), m[3], oy);
    // Each part begins at the point the previous one returned, so a change to the stepping or
    // block size of one moves the bits of those after it. Model::row, by contrast, computes a new
    // start for each of its runs.
    auto p = part(out, oS, iS - oS, plan.kB, false, innerRow, px, py);
    p = part(out, iS, iE - iS + 1, plan.kD, true, innerRow, p.first, p.second);
    const int rS = iE >= iS ? iE + 1 : iS;
    part(out, rS, oE - rS + 1, plan.kB, false, innerRow, p.first, p.second);
  }
};

template <class T, int C>
void checkWide(Kind kind, const double* m, double B, double Cc, int x0, int x1, int r0, int r1) {
  const bool repl = kind == kRepl;
  SCOPED_TRACE(testing::Message() << "wide bytes " << sizeof(T) << " c" << C << " kind " << kind << " B " << B
                                  << " columns " << x0 << ".." << x1 << " rows " << r0 << ".." << r1);
  const Scene<T, C> sc(m, 7u + C);
  const int w = sc.w, h = sc.h, dw = sc.dw, dh = sc.dh;
  const auto& inner = sc.inner;
  const auto& outer = sc.outer;
  std::vector<T> got(static_cast<std::size_t>(dw) * dh * C, T(99)), want = got;
  const std::int64_t a = sc.innerFirst(r0), b = sc.innerLast(r1);
  const StatusCode st = sc.template run<true>(kind, got.data(), x0, x1, r0, r1, B, Cc);
  const WideModel<T, C> model(sc.src, w, h, sc.bv, m, kind, B, Cc);
  const int y0 = kind == kMem ? static_cast<int>(a) : r0, y1 = kind == kMem ? static_cast<int>(b) : r1;
  bool wrote = false, prevInner = false;
  double ox = std::fma(double(y0), m[1], m[2]), oy = std::fma(double(y0), m[4], m[5]);
  for (int y = y0; y <= y1; ++y) {
    // The base is updated before any continue below, so rows without pixels still count in the
    // carried chain.
    if (y > y0) {
      if (model.plan.origin == Carried)
        ox += m[1], oy += m[4];
      else if (model.plan.origin == AnewRoundedAfterInner && prevInner)
        ox = m[1] * y + m[2], oy = m[4] * y + m[5];
      else
        ox = std::fma(double(y), m[1], m[2]), oy = std::fma(double(y), m[4], m[5]);
    }
    const bool innerRow = y >= a && y <= b;
    // Recorded before the skips, since the next row's base depends on whether this row lies in
    // a..b, not on whether it wrote a pixel.
    prevInner = innerRow;
    T* out = want.data() + static_cast<std::size_t>(y) * dw * C;
    if (kind == kMem) {
      const int L = std::max(inner[y].first, x0), R = std::min(inner[y].last, x1);
      if (L <= R) model.row(out, ox, oy, true, L, R, L, R), wrote = true;
      continue;
    }
    const RowSpan o = repl ? RowSpan{x0, x1} : outer[y];
    const int oE = std::min(o.last, x1), oS = o.first > oE ? oE + 1 : std::max(o.first, x0);
    if (oS > oE) continue;
    wrote = true;
    int iS = oE + 1, iE = oE;
    if (innerRow) {
      iE = std::min(inner[y].last, oE);
      iS = inner[y].first > iE ? oE + 1 : std::max(inner[y].first, oS);
    }
    model.row(out, ox, oy, innerRow, oS, oE, iS, iE);
  }
  // The in-memory and transparent kinds must report no overlap when no row had a column to write;
  // the constant and replicate kinds are expected to return StatusOk regardless.
  ASSERT_EQ(st, (kind == kMem || kind == kTransp) && !wrote ? StatusNoDestinationOverlap : StatusOk);
  expectSame(got, want, C, dw);
}

// A rotation, and a near-identity whose fractions stay about 3e-9 across
// (only the linear term) and 2e-6 down (no cubic term), for both B.
template <class T, int C>
void checkWideTiles() {
  const double rot[6] = {0.93, 0.21, -1.6, -0.19, 0.95, 0.4};
  const double snap[6] = {1.0, 0.0, 0.5 + 3e-9, 0.0, 1.0, 0.25 + 2e-6};
  const int tiles[8][4] = {{0, 23, 0, 15}, {2, 16, 3, 9}, {5, 5, 4, 12}, {3, 21, 9, 15},
                           {7, 22, 0, 15}, {1, 23, 0, 15}, {9, 19, 1, 15}, {4, 12, 5, 5}};
  // Two matrices, two values of B, eight tiles and four kinds make 128 checks for each element
  // type and channel count.
  for (const double* m : {rot, snap})
    for (double B : {0.0, 0.3})
      for (const auto& t : tiles)
        for (Kind kind : {kConst, kRepl, kTransp, kMem}) checkWide<T, C>(kind, m, B, 0.75 - B / 2, t[0], t[1], t[2], t[3]);
}

TEST(WarpCubicInternal, WideStepKernelsSnapFractionsAndStepTheirLanes) {
  checkWideTiles<std::uint8_t, 1>();
  checkWideTiles<std::uint8_t, 3>();
  checkWideTiles<std::uint8_t, 4>();
  checkWideTiles<std::uint16_t, 1>();
  checkWideTiles<std::uint16_t, 3>();
  checkWideTiles<std::uint16_t, 4>();
  checkWideTiles<std::int16_t, 1>();
  checkWideTiles<std::int16_t, 3>();
  checkWideTiles<std::int16_t, 4>();
  checkWideTiles<float, 1>();
  checkWideTiles<float, 3>();
  checkWideTiles<float, 4>();
  checkWideTiles<double, 1>();
  checkWideTiles<double, 3>();
  checkWideTiles<double, 4>();
}

// The coefficient matrix for the usual filters, row by row (t^3, t^2, t,
// 1), taps -1..+2.
TEST(WarpCubicInternal, CoefficientMatrixOfTheUsualFilters) {
  const float s = 1.0f / 6, q = 2.0f / 3;
  // third stays in double because the matrix is computed in double and rounded once; a float third
  // would start from other parameters and could end on neighbouring floats.
  const double third = 1.0 / 3;
  // B and C of 0 and 0.5 give Catmull-Rom, 1 and 0 the cubic B-spline, and 1/3 and 1/3
  // Mitchell-Netravali. For the first, tap -1 has the cubic entry -0/6 - 0.5 = -0.5 and tap 0 has
  // 2 - 0 - 0.5 = 1.5.
  struct Case {
    double B, C;
    float m[4][4];
  } cases[] = {
      {0, 0.5, {{-0.5f, 1.5f, -1.5f, 0.5f}, {1, -2.5f, 2, -0.5f}, {-0.5f, 0, 0.5f, 0}, {0, 1, 0, 0}}},
      {1, 0, {{-s, 0.5f, -0.5f, s}, {0.5f, -1, 0.5f, -0.0f}, {-0.5f, 0, 0.5f, 0}, {s, q, s, 0}}},
      {0, 1, {{-1, 1, -1, 1}, {2, -2, 1, -1}, {-1, 0, 1, 0}, {0, 1, 0, 0}}},
      {third, third,
       {{-0.388888896f, 1.16666663f, -1.16666663f, 0.388888896f},
        {0.833333313f, -2, 1.5f, -0.333333343f},
        {-0.5f, 0, 0.5f, 0},
        {0.055555556f, 0.888888896f, 0.055555556f, 0}}},
  };
  for (const Case& c : cases) {
    const CubicMatrix<float> cm(c.B, c.C);
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cm.m[r][k], c.m[r][k]) << "B " << c.B << " C " << c.C << " row " << r << " tap " << k;
        // EXPECT_EQ treats -0.0f and 0.0f as equal, so the sign needs a check of its own. It
        // matters where C is 0: the t^2 entry of the last tap is -C and must be -0.0f.
        EXPECT_EQ(std::signbit(cm.m[r][k]), std::signbit(c.m[r][k])) << "B " << c.B << " row " << r << " tap " << k;
      }
    // The cubic entries of taps +1 and +2 must be exact negations of those of taps 0 and -1, as in
    // the matrix that Model::weights builds.
    EXPECT_EQ(cm.m[0][2], -cm.m[0][1]);
    EXPECT_EQ(cm.m[0][3], -cm.m[0][0]);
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
  checkTiles<double, 3>();
  checkTiles<double, 4>();
}

}  // namespace
