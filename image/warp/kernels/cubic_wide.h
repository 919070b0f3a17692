// B/C cubic affine row kernels for row steps beyond the 32-bit range. The
// weights are evaluated inline from the filter's coefficients with three
// small-fraction snaps, the integer part of a coordinate is its exact floor
// on every path, and the sixteen products run along each tap row first. Each
// member fixes how its points are stepped (one chain of additions per row,
// blocks of lanes, restarts after a block), how its row origins and first
// points are formed, and the grouping of its weights and sums per path; the
// plan table below holds those choices. Kernels check nothing.
#ifndef OVK_IMAGE_WARP_KERNELS_CUBIC_WIDE_H
#define OVK_IMAGE_WARP_KERNELS_CUBIC_WIDE_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/warp/kernels/cubic_rows.h"

namespace ovk::image::warp {

// How the per-call coefficients are formed in double.
//  Std: as the 32-bit-step kernels' coefficient matrix: -B/6 - C, 2 - 1.5B
//       - C, 3 - 2.5B and 1 - B/3 with fused products.
//  S16: -B/6 - C and 2 - 1.5B - C from rounded products (16s one channel).
//  D64: -B/6 - C from a rounded product, 2 - 1.5B - C as 2 + fma(B, -1.5, -C).
//  D64R: D64 with 2.5B + 2C - 3 as fma(B, 2.5, -3) + 2C.
enum class WideCoefForm { Std, S16, D64, D64R };

// Row origins: carried by additions from the first row, formed anew per row
// with fused products, or formed anew with rounded products after a row of
// the inner range.
enum class WideOrigin { Accum, Anew, AnewInner };

// First point of a row: fused, or a rounded product then the sum in the
// rows of the inner range, or in every row.
enum class WideFirst { Fused, RoundedInner, RoundedAll };

// Per-pixel methods (weights of x, weights of y, sum):
//  Chain: chained weights, rows summed as fused chains, then the row sums
//         as one fused chain.
//  Pair:  paired x weights, y weights rounded term by term, rows 0 and +1
//         starting from the tap-0 product, (r-1 + r+2) + (r0 + r+1).
//  Mem8:  Pair with the chained x weights but the rounded t^3 term of tap -1.
//  Pair64: Pair with fused y weights.
enum class WideMethod { Chain, Pair, Mem8, Pair64 };

struct WidePlan {
  WideCoefForm coef;
  WideOrigin origin;
  WideFirst first;
  int kBorder, kDirect;  // lanes per block; 8 lanes finish with a masked block
  WideMethod border, direct, single;  // single: a direct pixel done alone
  bool roundedRest;  // the lone pixel of a part outside the inner rows starts
                     // from a rounded product
};

template <class T, int C, CubicEdge kEdge>
constexpr WidePlan widePlan() {
  using M = WideMethod;
  using O = WideOrigin;
  using F = WideFirst;
  using K = WideCoefForm;
  constexpr bool u8 = std::is_same_v<T, std::uint8_t>, u16 = std::is_same_v<T, std::uint16_t>;
  constexpr bool s16 = std::is_same_v<T, std::int16_t>, f32 = std::is_same_v<T, float>;
  constexpr bool f64 = std::is_same_v<T, double>;
  constexpr bool repl = kEdge == CubicEdge::Repl, mem = kEdge == CubicEdge::Mem;
  constexpr bool konst = kEdge == CubicEdge::Const;
  if constexpr (C == 1) {
    if constexpr (u8)
      return WidePlan{K::Std, O::Accum, F::Fused, 1, 1, M::Chain, mem ? M::Mem8 : M::Pair,
                      mem ? M::Mem8 : M::Pair, false};
    if constexpr (u16)
      return WidePlan{K::Std, O::Accum, F::Fused, konst ? 4 : 2, 2, M::Chain, M::Chain,
                      mem ? M::Chain : M::Pair, false};
    if constexpr (f32) return WidePlan{K::Std, O::Accum, F::Fused, 8, 8, M::Chain, M::Chain, M::Chain, false};
    if constexpr (s16)
      return WidePlan{K::S16, O::Accum, repl ? F::RoundedAll : F::Fused, konst ? 4 : 2, 2, M::Chain,
                      M::Chain, repl ? M::Chain : M::Pair, repl};
    return WidePlan{repl ? K::D64R : K::D64, O::Anew,
                    konst ? F::RoundedInner : F::Fused, 1, 1, M::Chain, M::Pair64, M::Pair64, false};
  }
  // Three and four channels: one pixel per step, chained on every path.
  if constexpr (f64)
    return WidePlan{K::Std, konst ? O::AnewInner : O::Anew, F::Fused, 1, 1, M::Chain, M::Chain,
                    M::Chain, false};
  if constexpr (mem) return WidePlan{K::Std, O::Accum, F::Fused, 1, 1, M::Chain, M::Chain, M::Chain, false};
  if constexpr (u8)  // 8u C3 and C4: rounded first products in the inner rows
    return WidePlan{K::Std, O::Accum, F::RoundedInner, 1, 1, M::Chain, M::Chain, M::Chain, false};
  // Replicate kernels of 16s, 16u and 32f start every row from a rounded product.
  return WidePlan{K::Std, O::Accum, repl ? F::RoundedAll : F::Fused, 1, 1, M::Chain, M::Chain,
                  M::Chain, false};
}

// The inline coefficients in the working precision and the snap bounds.
template <class W>
struct WideCoef {
  W a3, c30, p2, q2, r2, bc, b6, one, cc, b6c;  // r2 = 2.5B + 2C - 3
  W zero, square, cube;                           // snap bounds of |t|
  WideCoef(double B, double C, WideCoefForm form) {
    double a = std::fma(B, -1.0 / 6, -C), c = std::fma(B, -1.5, 2 - C);
    double p = (C + C) + B * 0.5, q = (C - 3) + 2 * B, r = -(std::fma(B, -2.5, 3) - 2 * C);
    double k = B * 0.5 + C, e = B * (1.0 / 6), f = std::fma(B, -1.0 / 3, 1);
    if (form != WideCoefForm::Std) a = B * (-1.0 / 6) - C;
    if (form == WideCoefForm::S16) c = B * (-1.5) + (2 - C);
    if (form == WideCoefForm::D64 || form == WideCoefForm::D64R) c = 2 + std::fma(B, -1.5, -C);
    if (form == WideCoefForm::D64R) r = std::fma(B, 2.5, -3) + (C + C);
    a3 = static_cast<W>(a), c30 = static_cast<W>(c), p2 = static_cast<W>(p);
    q2 = static_cast<W>(q), r2 = static_cast<W>(r), bc = static_cast<W>(k);
    b6 = static_cast<W>(e), one = static_cast<W>(f), cc = static_cast<W>(C), b6c = -a3;
    if constexpr (std::is_same_v<W, double>) {
      zero = 1e-32, square = 1e-16, cube = 2.1544e-11;
    } else {
      zero = 1e-16f, square = 1e-8f, cube = 4.6416e-6f;
    }
  }

  // Weights of taps -1..+2 at fraction t, snapped.
  template <int kForm>  // 0 chained, 1 paired x, 2 rounded y, 3 Mem8 x, 4 fused y
  void weights(W t, W w[4]) const {
    if (std::fabs(t) <= zero) t = 0;
    const W t2 = std::fabs(t) > square ? t * t : W(0);
    const W t3 = std::fabs(t) > cube ? (t * t) * t : W(0);
    const W a = bc * t;
    const W chain0 = std::fma(a3, t3, std::fma(p2, t2, b6 - a));
    const W chain3 = std::fma(b6c, t3, -(cc * t2));
    if constexpr (kForm == 0 || kForm == 3) {
      w[0] = kForm == 0 ? chain0 : std::fma(p2, t2, b6 - a) + a3 * t3;
      w[1] = std::fma(q2, t2, one) + c30 * t3;
      w[2] = (a + b6) - std::fma(r2, t2, c30 * t3);
      w[3] = chain3;
    } else if constexpr (kForm == 1) {
      w[0] = chain0;
      w[1] = std::fma(c30, t3, std::fma(q2, t2, one));
      w[2] = (a + b6) - std::fma(c30, t3, r2 * t2);
      w[3] = chain3;
    } else if constexpr (kForm == 2) {
      w[0] = ((b6 - a) + p2 * t2) + a3 * t3;
      w[1] = (one + q2 * t2) + c30 * t3;
      w[2] = (a + b6) - (r2 * t2 + c30 * t3);
      w[3] = b6c * t3 - cc * t2;
    } else {
      w[0] = std::fma(a3, t3, p2 * t2 + (b6 - a));
      w[1] = std::fma(c30, t3, q2 * t2 + one);
      w[2] = (a + b6) - std::fma(c30, t3, r2 * t2);
      w[3] = b6c * t3 - cc * t2;
    }
  }
};

// The integer part: s itself when integral, else s - 0.5 rounded in the
// caller's mode (the floor under round to nearest).
inline double wideFloor(double s) {
  return s - std::nearbyint(s) == 0 ? s : std::nearbyint(s - 0.5);
}

// As an int32; out of range or not a number gives the lowest int32.
inline std::int32_t wideIndex(double n) {
  return n >= -2147483648.0 && n <= 2147483647.0 ? static_cast<std::int32_t>(n)
                                                 : std::numeric_limits<std::int32_t>::min();
}

template <class T, int C, CubicEdge kEdge>
struct WideRow {
  using W = CubicWork<T>;
  const T* pSrc;
  std::int64_t srcStep;
  CubicLimits lim;
  const WideCoef<W>* k;
  const T* border;
  std::int32_t directLoX, directLoY;

  template <WideMethod M>
  void store(T* d, const W wx[4], const W wy[4], const T* const taps[4][4]) const {
    storeChannels<T, W, C>(d, taps, [&](const W p[4][4]) {
      W R[4];
      for (int r = 0; r < 4; ++r) {
        const bool swap = M != WideMethod::Chain && (r == 1 || r == 2);
        const W in = swap ? std::fma(wx[0], p[r][0], wx[1] * p[r][1])
                          : std::fma(wx[1], p[r][1], wx[0] * p[r][0]);
        R[r] = std::fma(wx[3], p[r][3], std::fma(wx[2], p[r][2], in));
      }
      if constexpr (M == WideMethod::Chain)
        return std::fma(wy[3], R[3], std::fma(wy[2], R[2], std::fma(wy[1], R[1], wy[0] * R[0])));
      else
        return (wy[0] * R[0] + wy[3] * R[3]) + (wy[1] * R[1] + wy[2] * R[2]);
    });
  }

  template <WideMethod M>
  void axisWeights(W tx, W ty, W wx[4], W wy[4]) const {
    constexpr int fx = M == WideMethod::Chain ? 0 : (M == WideMethod::Mem8 ? 3 : 1);
    constexpr int fy = M == WideMethod::Chain ? 0 : (M == WideMethod::Pair64 ? 4 : 2);
    k->template weights<fx>(tx, wx);
    k->template weights<fy>(ty, wy);
  }

  // Inner-span pixel: the floor clamped so the window lies in readable
  // memory, the fraction taken again from the clamped part.
  template <WideMethod M>
  void direct(T* d, double xs, double ys) const {
    std::int32_t nx = wideIndex(wideFloor(xs)), ny = wideIndex(wideFloor(ys));
    nx = nx < directLoX ? directLoX : nx;
    ny = ny < directLoY ? directLoY : ny;
    nx = nx > lim.xMax - 2 ? lim.xMax - 2 : nx;
    ny = ny > lim.yMax - 2 ? lim.yMax - 2 : ny;
    W wx[4], wy[4];
    axisWeights<M>(static_cast<W>(xs - nx), static_cast<W>(ys - ny), wx, wy);
    const T* taps[4][4];
    for (int r = 0; r < 4; ++r)
      for (int j = 0; j < 4; ++j) taps[r][j] = srcPixel(pSrc, srcStep, nx - 1 + j, ny - 1 + r, C);
    store<M>(d, wx, wy, taps);
  }

  // Other pixels. Constant: taps whose column or row (formed in 32 bits from
  // the int32 floor) leaves the source read the border pixel. Replicate,
  // transparent and in-memory: every tap index clamped into the readable
  // source, exactly for any finite point.
  template <WideMethod M>
  void bordered(T* d, double xs, double ys) const {
    const T* taps[4][4];
    W wx[4], wy[4];
    if constexpr (kEdge == CubicEdge::Const) {
      const std::int32_t nx = wideIndex(wideFloor(xs)), ny = wideIndex(wideFloor(ys));
      axisWeights<M>(static_cast<W>(xs - nx), static_cast<W>(ys - ny), wx, wy);
      for (int r = 0; r < 4; ++r) {
        const std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(ny) - 1u + r);
        for (int j = 0; j < 4; ++j) {
          const std::int32_t u = static_cast<std::int32_t>(static_cast<std::uint32_t>(nx) - 1u + j);
          const bool in = u >= 0 && u <= lim.xMax && v >= 0 && v <= lim.yMax;
          taps[r][j] = in ? srcPixel(pSrc, srcStep, u, v, C) : border;
        }
      }
    } else {
      const double nx = wideFloor(xs), ny = wideFloor(ys);
      axisWeights<M>(static_cast<W>(xs - nx), static_cast<W>(ys - ny), wx, wy);
      const auto clampTo = [](double v, std::int32_t lo, std::int32_t hi) {
        return static_cast<std::int64_t>(std::fmin(std::fmax(v, lo), hi));
      };
      for (int r = 0; r < 4; ++r) {
        const std::int64_t v = clampTo(ny - 1 + r, lim.yMin, lim.yMax);
        for (int j = 0; j < 4; ++j)
          taps[r][j] = srcPixel(pSrc, srcStep, clampTo(nx - 1 + j, lim.xMin, lim.xMax), v, C);
      }
    }
    store<M>(d, wx, wy, taps);
  }
};

// A point of the source plane.
struct WidePoint {
  double x, y;
};

// Walks the part of n pixels from column x0 whose first point is p, k lanes
// at a time: lane i starts at p + i d (fused) and each block adds k d to
// every lane. Eight lanes finish with one masked block whose lanes start at
// p + done d; narrower blocks finish pixel by pixel from p + done d (with
// `roundedRest` a rounded product and the sum). The point after the part is
// returned: p + n d fused after whole blocks or a masked block, the last
// point plus d after single pixels. pix(x, point, alone) computes a pixel.
template <class Pix>
WidePoint walkPart(WidePoint p, std::int64_t x0, std::int64_t n, int k, double dx, double dy,
                   bool roundedRest, Pix&& pix) {
  if (n <= 0) return p;
  if (k == 1) {
    for (std::int64_t i = 0; i < n; ++i, p.x += dx, p.y += dy) pix(x0 + i, p, false);
    return p;
  }
  const std::int64_t full = n / k * k;
  double lx[8], ly[8];
  for (int i = 0; i < k; ++i)
    lx[i] = std::fma(static_cast<double>(i), dx, p.x), ly[i] = std::fma(static_cast<double>(i), dy, p.y);
  const double kx = dx * k, ky = dy * k;
  for (std::int64_t b = 0; b < full; b += k)
    for (int i = 0; i < k; ++i) {
      pix(x0 + b + i, WidePoint{lx[i], ly[i]}, false);
      lx[i] += kx, ly[i] += ky;
    }
  const double done = static_cast<double>(full), all = static_cast<double>(n);
  const WidePoint end{std::fma(all, dx, p.x), std::fma(all, dy, p.y)};
  if (full == n) return end;
  WidePoint q{std::fma(done, dx, p.x), std::fma(done, dy, p.y)};
  if (roundedRest) q = WidePoint{done * dx + p.x, done * dy + p.y};
  if (k == 8) {
    for (std::int64_t i = 0; full + i < n; ++i)
      pix(x0 + full + i,
          WidePoint{std::fma(static_cast<double>(i), dx, q.x), std::fma(static_cast<double>(i), dy, q.y)},
          false);
    return end;
  }
  for (std::int64_t i = full; i < n; ++i, q.x += dx, q.y += dy) pix(x0 + i, q, true);
  return q;
}

// Rows r0..r1 of one 64-bit-step kernel call; the arguments as cubicRows
// takes them. Constant words with in-memory flags (no outer table) and
// sources too small for the direct window take the general rows.
template <class T, int C, CubicEdge kEdge>
StatusCode cubicRowsWide(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                         std::int32_t xFirst, std::int32_t xLast, std::int64_t r0, std::int64_t r1,
                         const RowSpan* outer, std::int64_t innerFirst, std::int64_t innerLast,
                         const RowSpan* inner, const double* m, const CubicLimits& lim, double B,
                         double Cc, const T* border, double srcW, double srcH) {
  constexpr WidePlan P = widePlan<T, C, kEdge>();
  std::int32_t loX = 1, loY = 1;
  if constexpr (kEdge == CubicEdge::Mem) loX = loY = 0;
  if constexpr (kEdge == CubicEdge::Transp) loX = lim.xMin + 1, loY = lim.yMin + 1;
  const bool direct = lim.xMax - 2 >= loX && lim.yMax - 2 >= loY;
  if ((kEdge == CubicEdge::Const && outer == nullptr) || !direct)
    return cubicRows<T, C, kEdge>(pSrc, srcStep, origin, dstStep, xFirst, xLast, r0, r1, outer,
                                  innerFirst, innerLast, inner, m, lim, B, Cc, border, srcW, srcH);
  const WideCoef<CubicWork<T>> coef(B, Cc, P.coef);
  const WideRow<T, C, kEdge> k{pSrc, srcStep, lim, &coef, border, loX, loY};
  const double dx = m[0], dy = m[3];
  bool any = false, prevInner = false;
  WidePoint base{std::fma(static_cast<double>(r0), m[1], m[2]),
                 std::fma(static_cast<double>(r0), m[4], m[5])};
  for (std::int64_t Y = r0; Y <= r1; ++Y) {
    const double y = static_cast<double>(Y);
    if (Y > r0) {
      if (P.origin == WideOrigin::Accum)
        base.x += m[1], base.y += m[4];
      else if (P.origin == WideOrigin::AnewInner && prevInner)
        base = WidePoint{m[1] * y + m[2], m[4] * y + m[5]};
      else
        base = WidePoint{std::fma(y, m[1], m[2]), std::fma(y, m[4], m[5])};
    }
    const bool innerRow = Y >= innerFirst && Y <= innerLast;
    prevInner = innerRow;
    // Columns: the part [oS, oE] written, the direct part [iS, iE] in it.
    std::int64_t oS = xFirst, oE = xLast;
    if constexpr (kEdge == CubicEdge::Const || kEdge == CubicEdge::Transp) {
      const RowSpan o = outer[Y - r0];
      oE = o.last < xLast ? o.last : xLast;
      oS = o.first > oE ? oE + 1 : (o.first > xFirst ? o.first : xFirst);
    }
    std::int64_t iS = oE + 1, iE = oE;
    if (innerRow) {
      const RowSpan in = inner[Y - innerFirst];
      if constexpr (kEdge == CubicEdge::Mem) {
        oS = in.first > xFirst ? in.first : xFirst;
        oE = in.last < xLast ? in.last : xLast;
        iS = oS, iE = oE;
      } else {
        iE = in.last < oE ? in.last : oE;
        iS = in.first > iE ? oE + 1 : (in.first > oS ? in.first : oS);
      }
    } else if constexpr (kEdge == CubicEdge::Mem) {
      continue;
    }
    if (oS > oE) continue;
    any = true;
    T* row = dstRow(origin, dstStep, Y);
    const bool rounded = P.first == WideFirst::RoundedAll || (P.first == WideFirst::RoundedInner && innerRow);
    const double x0 = static_cast<double>(oS);
    WidePoint pt = rounded ? WidePoint{x0 * dx + base.x, x0 * dy + base.y}
                           : WidePoint{std::fma(x0, dx, base.x), std::fma(x0, dy, base.y)};
    const bool roundedRest = P.roundedRest && !innerRow;
    const auto borderPix = [&](std::int64_t X, WidePoint q, bool) {
      k.template bordered<P.border>(row + X * C, q.x, q.y);
    };
    const auto directPix = [&](std::int64_t X, WidePoint q, bool alone) {
      if (alone)
        k.template direct<P.single>(row + X * C, q.x, q.y);
      else
        k.template direct<P.direct>(row + X * C, q.x, q.y);
    };
    pt = walkPart(pt, oS, iS - oS, P.kBorder, dx, dy, roundedRest, borderPix);
    pt = walkPart(pt, iS, iE - iS + 1, P.kDirect, dx, dy, roundedRest, directPix);
    const std::int64_t rS = iE >= iS ? iE + 1 : iS;
    walkPart(pt, rS, oE - rS + 1, P.kBorder, dx, dy, roundedRest, borderPix);
  }
  return (kEdge == CubicEdge::Mem || kEdge == CubicEdge::Transp) && !any ? StatusNoDestinationOverlap
                                                                          : StatusOk;
}

}  // namespace ovk::image::warp

#endif
