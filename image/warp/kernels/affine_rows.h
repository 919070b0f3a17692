// Bilinear affine row kernels. A kernel walks destination rows
// over a span table and writes pixels in absolute destination columns: the
// destination row pointer is the address of column 0 of its row. The source
// position of destination pixel (X, Y) is (c00 X + c01 Y + c02,
// c10 X + c11 Y + c12): the row part is a rounded product and a sum, the
// column term is fused into it. Kernels check nothing.
#ifndef OVK_IMAGE_WARP_KERNELS_AFFINE_ROWS_H
#define OVK_IMAGE_WARP_KERNELS_AFFINE_ROWS_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <hwy/highway.h>
#include <immintrin.h>
#include <limits>
#include <type_traits>

#include "image/warp/spec.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::warp {

// Saturating conversion of a double (or float) in the caller's rounding
// mode; a NaN takes the lowest value, as the conversion's indefinite integer
// does.
template <class T, class V = double>
inline T toPixel(V v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    constexpr V lo = static_cast<V>(std::numeric_limits<T>::min());
    constexpr V hi = static_cast<V>(std::numeric_limits<T>::max());
    const V r = std::nearbyint(v);
    if (!(r >= lo)) return std::numeric_limits<T>::min();
    if (r > hi) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
  }
}

// Clamps a coordinate into [0, last] before it becomes an integer.
inline std::int64_t clampIndex(double v, std::int64_t last) {
  if (!(v > 0.0)) return 0;
  if (v >= static_cast<double>(last)) return last;
  return static_cast<std::int64_t>(v);
}

template <class T>
inline const T* srcPixel(const T* pSrc, std::int64_t srcStep, std::int64_t x, std::int64_t y,
                         int channels) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) + y * srcStep) +
         x * channels;
}

template <class T>
inline T* dstRow(T* origin, std::int64_t dstStep, std::int64_t y) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(origin) + y * dstStep);
}

enum class Edge { Mem, Const, Repl };

// One bilinear pixel at source position (xs, ys): a + f (b - a) across,
// then down, in double. Mem keeps the 2x2 window inside the source (the last
// window at the right and bottom sides, with a weight of 1); Const takes taps
// outside the source as the border pixel; Repl clamps each tap into the
// source.
template <class T, int C, Edge kEdge>
inline void linearSample(const T* pSrc, std::int64_t srcStep, T* d, double xs, double ys,
                         std::int32_t xMax, std::int32_t yMax, const T* border) {
  double fx0 = std::floor(xs), fy0 = std::floor(ys);
  if constexpr (kEdge == Edge::Mem) {
    const double x0 = std::fmin(std::fmax(fx0, 0.0), static_cast<double>(xMax - 1));
    const double y0 = std::fmin(std::fmax(fy0, 0.0), static_cast<double>(yMax - 1));
    const double fx = xs - x0, fy = ys - y0;
    const T* p0 = srcPixel(pSrc, srcStep, static_cast<std::int64_t>(x0),
                           static_cast<std::int64_t>(y0), C);
    const T* p1 = srcPixel(pSrc, srcStep, static_cast<std::int64_t>(x0),
                           static_cast<std::int64_t>(y0) + 1, C);
    for (int c = 0; c < C; ++c) {
      const double a = p0[c], b = p0[C + c], e = p1[c], g = p1[C + c];
      const double top = a + fx * (b - a);
      const double bot = e + fx * (g - e);
      region::st(d, c, toPixel<T>(top + fy * (bot - top)));
    }
  } else {
    if (!(fx0 > -2.0)) fx0 = -2.0;
    if (!(fy0 > -2.0)) fy0 = -2.0;
    if (fx0 > static_cast<double>(xMax) + 1.0) fx0 = static_cast<double>(xMax) + 1.0;
    if (fy0 > static_cast<double>(yMax) + 1.0) fy0 = static_cast<double>(yMax) + 1.0;
    const double fx = xs - fx0, fy = ys - fy0;
    const std::int64_t xa = static_cast<std::int64_t>(fx0), ya = static_cast<std::int64_t>(fy0);
    const T* taps[4];
    const std::int64_t tx[2] = {xa, xa + 1}, ty[2] = {ya, ya + 1};
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        std::int64_t u = tx[i], v = ty[j];
        if constexpr (kEdge == Edge::Repl) {
          u = u < 0 ? 0 : (u > xMax ? xMax : u);
          v = v < 0 ? 0 : (v > yMax ? yMax : v);
          taps[j * 2 + i] = srcPixel(pSrc, srcStep, u, v, C);
        } else {
          const bool in = u >= 0 && u <= xMax && v >= 0 && v <= yMax;
          taps[j * 2 + i] = in ? srcPixel(pSrc, srcStep, u, v, C) : border;
        }
      }
    for (int c = 0; c < C; ++c) {
      const double a = region::ld(taps[0], c), b = region::ld(taps[1], c), e = region::ld(taps[2], c),
                   g = region::ld(taps[3], c);
      const double top = a + fx * (b - a);
      const double bot = e + fx * (g - e);
      region::st(d, c, toPixel<T>(top + fy * (bot - top)));
    }
  }
}

template <class T, int C, Edge kEdge>
void linearRun(const T* pSrc, std::int64_t srcStep, T* row, std::int64_t c0, std::int64_t c1,
               double bx, double by, const double* m, std::int32_t xMax, std::int32_t yMax,
               const T* border) {
  for (std::int64_t X = c0; X <= c1; ++X)
    linearSample<T, C, kEdge>(pSrc, srcStep, row + X * C, std::fma(m[0], static_cast<double>(X), bx),
                              std::fma(m[3], static_cast<double>(X), by), xMax, yMax, border);
}

namespace hn = hwy::HWY_NAMESPACE;
using LinD = hn::FixedTag<double, 4>;
using LinV = hn::Vec<LinD>;

// Rounds in the caller's rounding mode (Highway's rounding is to nearest
// even only).
inline LinV roundCurrentMode(LinV v) {
  return LinV{_mm256_round_pd(v.raw, _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC)};
}

// Tap element widened for the vector blend: int32 for integer pixels.
template <class T>
using TapOf = std::conditional_t<std::is_floating_point_v<T>, T, std::int32_t>;

// Four lanes of the stored pixel, converted as toPixel does.
template <class T>
inline void storeLanes(LinV v, T* d, int stride) {
  const LinD dd;
  if constexpr (std::is_same_v<T, double>) {
    HWY_ALIGN double o[4];
    hn::Store(v, dd, o);
    for (int k = 0; k < 4; ++k) region::st(d, k * stride, o[k]);
  } else if constexpr (std::is_same_v<T, float>) {
    const hn::Rebind<float, LinD> df;
    HWY_ALIGN float o[4];
    hn::Store(hn::DemoteTo(df, v), df, o);
    for (int k = 0; k < 4; ++k) region::st(d, k * stride, o[k]);
  } else {
    const hn::Rebind<std::int32_t, LinD> di;
    // Max before Min: a NaN takes the lowest value.
    const auto r = hn::Min(hn::Max(roundCurrentMode(v),
                                   hn::Set(dd, static_cast<double>(std::numeric_limits<T>::min()))),
                           hn::Set(dd, static_cast<double>(std::numeric_limits<T>::max())));
    HWY_ALIGN std::int32_t o[4];
    hn::Store(hn::DemoteTo(di, r), di, o);
    for (int k = 0; k < 4; ++k) region::st(d, k * stride, static_cast<T>(o[k]));
  }
}

template <class T>
inline LinV loadTaps(const TapOf<T>* p) {
  const LinD d;
  if constexpr (std::is_same_v<T, double>)
    return hn::Load(d, p);
  else
    return hn::PromoteTo(d, hn::Load(hn::Rebind<TapOf<T>, LinD>(), p));
}

// Columns c0..c1 of a row whose positions lie in the inner table: four
// pixels at a time with the per-pixel arithmetic of linearSample; groups
// with a tap on the last source column or row (weight 0 there) take
// linearSample itself.
template <class T, int C, Edge kEdge>
void linearInnerRun(const T* pSrc, std::int64_t srcStep, T* row, std::int64_t c0,
                    std::int64_t c1, double bx, double by, const double* m, std::int32_t xMax,
                    std::int32_t yMax, const T* border) {
  const LinD d;
  const hn::Rebind<std::int32_t, LinD> di;
  const auto vc00 = hn::Set(d, m[0]), vc10 = hn::Set(d, m[3]);
  const auto vbx = hn::Set(d, bx), vby = hn::Set(d, by);
  const auto lastX = hn::Set(d, static_cast<double>(xMax) - 1.0);
  const auto lastY = hn::Set(d, static_cast<double>(yMax) - 1.0);
  const auto zero = hn::Zero(d);
  std::int64_t X = c0;
  for (; X + 3 <= c1; X += 4) {
    const auto cols = hn::Iota(d, static_cast<double>(X));
    const auto xs = hn::MulAdd(vc00, cols, vbx), ys = hn::MulAdd(vc10, cols, vby);
    const auto fx0 = hn::Floor(xs), fy0 = hn::Floor(ys);
    const auto ok = hn::And(hn::And(hn::Ge(fx0, zero), hn::Le(fx0, lastX)),
                            hn::And(hn::Ge(fy0, zero), hn::Le(fy0, lastY)));
    if (!hn::AllTrue(d, ok)) {
      linearRun<T, C, kEdge>(pSrc, srcStep, row, X, X + 3, bx, by, m, xMax, yMax, border);
      continue;
    }
    const auto fx = hn::Sub(xs, fx0), fy = hn::Sub(ys, fy0);
    HWY_ALIGN std::int32_t ix[4] = {}, iy[4] = {};
    hn::Store(hn::DemoteTo(di, fx0), di, ix);
    hn::Store(hn::DemoteTo(di, fy0), di, iy);
    const T* p[4];
    for (int k = 0; k < 4; ++k) p[k] = srcPixel(pSrc, srcStep, ix[k], iy[k], C);
    // Hints for the lines two rows below the group's lower row (held in
    // the image): a rotated row walks diagonally across the source rows,
    // which the processor's prefetchers do not follow, and the next rows
    // of the destination read those lines.
    for (int k = 0; k < 4; k += 3) {
      const std::int64_t below = iy[k] + 3 > yMax ? yMax : iy[k] + 3;
      _mm_prefetch(reinterpret_cast<const char*>(srcPixel(pSrc, srcStep, ix[k], below, C)), _MM_HINT_T0);
    }
    if constexpr (C == 1 && sizeof(T) <= 2) {
      // Both taps of a row in one load: the left tap is the low half.
      using Pair = std::conditional_t<sizeof(T) == 1, std::uint16_t, std::uint32_t>;
      constexpr int kBits = 8 * sizeof(T);
      HWY_ALIGN std::int32_t top[4], bot[4];
      for (int k = 0; k < 4; ++k) {
        Pair u, v;
        std::memcpy(&u, p[k], sizeof u);
        std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(p[k]) + srcStep, sizeof v);
        top[k] = static_cast<std::int32_t>(u), bot[k] = static_cast<std::int32_t>(v);
      }
      const hn::Rebind<std::int32_t, LinD> d32;
      const auto split = [&](const std::int32_t* w, hn::Vec<LinD>& lo, hn::Vec<LinD>& hi) {
        const auto x = hn::Load(d32, w);
        if constexpr (std::is_signed_v<T>) {
          lo = hn::PromoteTo(d, hn::ShiftRight<kBits>(hn::ShiftLeft<kBits>(x)));
          hi = hn::PromoteTo(d, hn::ShiftRight<kBits>(x));
        } else {
          lo = hn::PromoteTo(d, hn::And(x, hn::Set(d32, (1 << kBits) - 1)));
          hi = hn::PromoteTo(d, hn::BitCast(d32, hn::ShiftRight<kBits>(hn::BitCast(hn::Rebind<std::uint32_t, LinD>(), x))));
        }
      };
      hn::Vec<LinD> va, vb, ve, vg;
      split(top, va, vb);
      split(bot, ve, vg);
      const auto t0 = hn::Add(va, hn::Mul(fx, hn::Sub(vb, va)));
      const auto t1 = hn::Add(ve, hn::Mul(fx, hn::Sub(vg, ve)));
      storeLanes<T>(hn::Add(t0, hn::Mul(fy, hn::Sub(t1, t0))), row + X, 1);
      continue;
    }
    if constexpr (C == 4) {
      // Four-channel pixels one at a time, the channels side by side.
      HWY_ALIGN double ax[4], ay[4];
      hn::Store(fx, d, ax);
      hn::Store(fy, d, ay);
      const auto tap = [&](const T* q) {
        if constexpr (std::is_same_v<T, double>)
          return hn::LoadU(d, q);
        else if constexpr (std::is_same_v<T, float>)
          return hn::PromoteTo(d, hn::LoadU(hn::Rebind<float, LinD>(), q));
        else
          return hn::PromoteTo(d, hn::PromoteTo(hn::Rebind<std::int32_t, LinD>(),
                                                hn::LoadU(hn::Rebind<T, LinD>(), q)));
      };
      for (int k = 0; k < 4; ++k) {
        const T* q = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p[k]) + srcStep);
        const auto va = tap(p[k]), vb = tap(p[k] + 4), ve = tap(q), vg = tap(q + 4);
        const auto wx = hn::Set(d, ax[k]), wy = hn::Set(d, ay[k]);
        const auto t0 = hn::Add(va, hn::Mul(wx, hn::Sub(vb, va)));
        const auto t1 = hn::Add(ve, hn::Mul(wx, hn::Sub(vg, ve)));
        storeLanes<T>(hn::Add(t0, hn::Mul(wy, hn::Sub(t1, t0))), row + (X + k) * 4, 1);
      }
      continue;
    }
    for (int c = 0; c < C; ++c) {
      HWY_ALIGN TapOf<T> a[4], b[4], e[4], g[4];
      for (int k = 0; k < 4; ++k) {
        const T* q = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p[k]) + srcStep);
        a[k] = region::ld(p[k], c), b[k] = region::ld(p[k], C + c), e[k] = region::ld(q, c),
        g[k] = region::ld(q, C + c);
      }
      const auto va = loadTaps<T>(a), vb = loadTaps<T>(b), ve = loadTaps<T>(e),
                 vg = loadTaps<T>(g);
      const auto top = hn::Add(va, hn::Mul(fx, hn::Sub(vb, va)));
      const auto bot = hn::Add(ve, hn::Mul(fx, hn::Sub(vg, ve)));
      storeLanes<T>(hn::Add(top, hn::Mul(fy, hn::Sub(bot, top))), row + X * C + c, C);
    }
  }
  linearRun<T, C, kEdge>(pSrc, srcStep, row, X, c1, bx, by, m, xMax, yMax, border);
}

// The halving matrix (source x = 2 X + nx + 1/2, y = 2 Y + ny + 1/2 with
// integral nx, ny): every inner pixel has weights of one half across and
// down, so the double blend is exactly the quarter of its four taps' sum,
// and the rounding of that quarter is an integer bias on the sum. Byte
// pixels of one and four channels take it.
struct HalfPhase {
  bool on;
  std::int64_t nx, ny;
  int bias, oddBias;  // (s + bias + (oddBias & (s >> 2))) >> 2 rounds s / 4
};

template <class T, int C>
inline HalfPhase halfPhase(const double* m) {
  HalfPhase h{false, 0, 0, 0, 0};
  if constexpr (std::is_same_v<T, std::uint8_t> && (C == 1 || C == 4)) {
    if (!(m[0] == 2.0 && m[1] == 0.0 && m[3] == 0.0 && m[4] == 2.0)) return h;
    const double ox = m[2] - 0.5, oy = m[5] - 0.5;
    if (!(std::fabs(ox) < 1073741824.0 && std::fabs(oy) < 1073741824.0)) return h;
    if (ox != std::floor(ox) || oy != std::floor(oy)) return h;
    h.on = true;
    h.nx = static_cast<std::int64_t>(ox), h.ny = static_cast<std::int64_t>(oy);
    // MXCSR rounding: nearest even, down, up, toward zero (sums are not
    // negative).
    const std::uint32_t rc = (ps_get_ssx() & kMxcsrRounding) >> 13;
    h.bias = rc == 0 ? 1 : rc == 2 ? 3 : 0;
    h.oddBias = rc == 0 ? 1 : 0;
  }
  return h;
}

// Destination pixels [0, n) of one row from the two source rows s0, s1 at
// the halving phase.
template <int C>
void halfRun(const std::uint8_t* s0, const std::uint8_t* s1, std::uint8_t* d, std::int64_t n,
             const HalfPhase& h) {
  const hn::FixedTag<std::uint8_t, 32> d8;
  const hn::FixedTag<std::uint16_t, 16> d16;
  const hn::FixedTag<std::uint8_t, 16> d8h;
  const auto bias = hn::Set(d16, static_cast<std::uint16_t>(h.bias));
  const auto odd = hn::Set(d16, static_cast<std::uint16_t>(h.oddBias));
  const auto round = [&](hn::Vec<decltype(d16)> s) {
    return hn::ShiftRight<2>(hn::Add(hn::Add(s, bias), hn::And(hn::ShiftRight<2>(s), odd)));
  };
  const std::int64_t bytes = n * C;
  std::int64_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const auto a0 = hn::LoadU(d8, s0 + 2 * i), b0 = hn::LoadU(d8, s0 + 2 * i + 32);
    const auto a1 = hn::LoadU(d8, s1 + 2 * i), b1 = hn::LoadU(d8, s1 + 2 * i + 32);
    // Neighbours become the two bytes of a 16-bit lane: adjacent bytes for
    // one channel; for four, the channels of pixel pairs interleaved inside
    // each 16-byte block, which keeps the sums in pixel order.
    const auto pairs = [&](hn::Vec<decltype(d8)> v) {
      if constexpr (C == 4) {
        alignas(32) static constexpr std::uint8_t kIdx[32] = {
            0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15,
            0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15};
        v = hn::TableLookupBytes(v, hn::Load(d8, kIdx));
      }
      const auto w = hn::BitCast(d16, v);
      return hn::Add(hn::And(w, hn::Set(d16, 0xFF)), hn::ShiftRight<8>(w));
    };
    const auto lo = hn::Add(pairs(a0), pairs(a1));
    const auto hi = hn::Add(pairs(b0), pairs(b1));
    const hn::FixedTag<std::int16_t, 16> di16;
    const auto narrow = [&](hn::Vec<decltype(d16)> v) {
      return hn::DemoteTo(d8h, hn::BitCast(di16, round(v)));
    };
    hn::StoreU(hn::Combine(d8, narrow(hi), narrow(lo)), d8, d + i);
  }
  for (; i < bytes; ++i) {
    const std::int64_t p = (i / C) * 2 * C + i % C;
    const int s = s0[p] + s0[p + C] + s1[p] + s1[p + C];
    d[i] = static_cast<std::uint8_t>((s + h.bias + (h.oddBias & (s >> 2))) >> 2);
  }
}

// Rows of one kernel call. Mem writes the spans of rows r0..r1 inside the
// tile columns and answers 30 when it wrote nothing; Const does the same
// over the outer spans; Repl writes every pixel of rows r0..r1. Columns of
// the inner table (rows iFirst..iLast, `inner` from the entry of iFirst)
// read their taps untested.
template <class T, int C, Edge kEdge>
StatusCode affineRows(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                      std::int32_t xFirst, std::int32_t xLast, std::int64_t r0, std::int64_t r1,
                      const RowSpan* spans, std::int64_t iFirst, std::int64_t iLast,
                      const RowSpan* inner, const double* m, std::int32_t xMax,
                      std::int32_t yMax, const T* border) {
  bool wrote = false;
  const HalfPhase half = halfPhase<T, C>(m);
  for (std::int64_t Y = r0; Y <= r1; ++Y) {
    std::int64_t c0 = xFirst, c1 = xLast;
    if constexpr (kEdge != Edge::Repl) {
      const RowSpan s = spans[Y - r0];
      if (s.first > c0) c0 = s.first;
      if (s.last < c1) c1 = s.last;
      if (c0 > c1) continue;
    }
    wrote = true;
    T* row = dstRow(origin, dstStep, Y);
    const double bx = m[1] * static_cast<double>(Y) + m[2];
    const double by = m[4] * static_cast<double>(Y) + m[5];
    std::int64_t i0 = c1 + 1, i1 = c1;
    if (Y >= iFirst && Y <= iLast) {
      const RowSpan s = inner[Y - iFirst];
      i0 = s.first > c0 ? s.first : c0;
      i1 = s.last < c1 ? s.last : c1;
      if (i0 > i1) i0 = c1 + 1, i1 = c1;
    }
    // Columns a..b split by the inner columns.
    const auto segment = [&](std::int64_t a, std::int64_t b) {
      const std::int64_t u0 = a > i0 ? a : i0, u1 = b < i1 ? b : i1;
      if (u0 > u1) {
        linearRun<T, C, kEdge>(pSrc, srcStep, row, a, b, bx, by, m, xMax, yMax, border);
        return;
      }
      linearRun<T, C, kEdge>(pSrc, srcStep, row, a, u0 - 1, bx, by, m, xMax, yMax, border);
      linearInnerRun<T, C, kEdge>(pSrc, srcStep, row, u0, u1, bx, by, m, xMax, yMax, border);
      linearRun<T, C, kEdge>(pSrc, srcStep, row, u1 + 1, b, bx, by, m, xMax, yMax, border);
    };
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      // At the halving phase the columns whose taps all lie in the source
      // rows ya, ya + 1 take the window sums, inner or not.
      const std::int64_t ya = 2 * Y + half.ny;
      std::int64_t h0 = (1 - half.nx) >> 1, h1 = (xMax - 1 - half.nx) >> 1;
      if (h0 < c0) h0 = c0;
      if (h1 > c1) h1 = c1;
      if (half.on && ya >= 0 && ya < yMax && h0 <= h1) {
        const std::uint8_t* s0 = srcPixel(pSrc, srcStep, 2 * h0 + half.nx, ya, C);
        segment(c0, h0 - 1);
        halfRun<C>(s0, s0 + srcStep, row + h0 * C, h1 - h0 + 1, half);
        segment(h1 + 1, c1);
        continue;
      }
    }
    segment(c0, c1);
  }
  return kEdge == Edge::Mem && !wrote ? StatusNoDestinationOverlap : StatusOk;
}

}  // namespace ovk::image::warp

#endif
