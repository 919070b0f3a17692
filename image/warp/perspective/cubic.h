// Cubic (B, C) perspective row kernels. Tap weights come from the 4x4
// single-precision table of the filter's polynomial pieces (rows t^3, t^2,
// t, 1; columns taps -1..+2) as fma(m0, t^3, fma(m1, t^2, fma(t, m2, m3))).
// Each channel sums the 16 taps down the four columns, then across, in
// single precision, and is converted in the current rounding mode and
// saturated (32f stored as it is).
// Pixels on the inner spans take the direct path: base truncated and held
// inside the rows and columns whose 4x4 window is readable, no test. Other
// pixels take the edge path of the border: constant floors the base and
// reads the border pixel for every tap outside the source; replicated and
// transparent round s - 0.5 to an integer and clamp every tap row and
// column (offsets added in wrapping 32-bit arithmetic) into the usable
// rectangle.
// The association of the sums: one channel pairs the first and last two
// taps of a column by a fused multiply-add plus a product and adds the
// column terms pairwise; three and four channels chain the column taps in
// fused multiply-adds, and four channels add the column terms as two fused
// pairs. The single last pixel of an odd direct run, and every edge pixel,
// start the chain with taps 0 and 1 together; a four-channel single direct
// pixel sums across first.
#ifndef OVK_IMAGE_WARP_PERSPECTIVE_CUBIC_H
#define OVK_IMAGE_WARP_PERSPECTIVE_CUBIC_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "image/warp/perspective/linear.h"
#include "image/warp/perspective/rows.h"

namespace ovk::image::warp::persp {

struct CubicTable {
  float m[4][4];
  CubicTable(double B, double C) {
    const double sixth = 1.0 / 6, third = 1.0 / 3;
    const float a = static_cast<float>(std::fma(B, -sixth, -C));
    const float b = static_cast<float>(std::fma(-1.5, B, 2.0 - C));
    const float bc = static_cast<float>(B * 0.5 + C), s = static_cast<float>(B * sixth);
    const float rows[4][4] = {
        {a, b, -b, -a},
        {static_cast<float>(B * 0.5 + 2 * C), static_cast<float>(2 * B + C - 3),
         static_cast<float>(std::fma(-2.5, B, 3.0) - 2 * C), -static_cast<float>(C)},
        {-bc, 0.0f, bc, 0.0f},
        {s, static_cast<float>(std::fma(-B, third, 1.0)), s, 0.0f}};
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) m[r][k] = rows[r][k];
  }
  void weights(float t, float w[4]) const {
    const float t2 = t * t, t3 = t2 * t;
    for (int k = 0; k < 4; ++k)
      w[k] = std::fma(m[0][k], t3, std::fma(m[1][k], t2, std::fma(t, m[2][k], m[3][k])));
  }
#if HWY_TARGET <= HWY_AVX2
  // The weights of two fractions at once, lanes 0..3 from ta and 4..7 from
  // tb: each row of the table stands twice in eight lanes, and every lane
  // takes the operations of `weights`, so the bits are the same.
  hn::Vec<hn::FixedTag<float, 8>> weights2(float ta, float tb) const {
    const hn::FixedTag<float, 8> d8;
    const hn::FixedTag<float, 4> d4;
    const auto twice = [&](int r) { return hn::Combine(d8, hn::LoadU(d4, m[r]), hn::LoadU(d4, m[r])); };
    const auto t = hn::Combine(d8, hn::Set(d4, tb), hn::Set(d4, ta));
    const auto t2 = hn::Mul(t, t), t3 = hn::Mul(t2, t);
    return hn::MulAdd(twice(0), t3, hn::MulAdd(twice(1), t2, hn::MulAdd(t, twice(2), twice(3))));
  }
#endif
};

// Pair: a pixel of a direct pair (or any one-channel pixel); Single: the
// last pixel of an odd direct run; Edge: the edge paths.
enum class Sum { Pair, Single, Edge };

// Four elements of T at q as floats.
template <class T>
inline hn::Vec<hn::CappedTag<float, 4>> load4(const T* q) {
  const hn::CappedTag<float, 4> df;
  if constexpr (std::is_floating_point_v<T>)
    return hn::LoadU(df, q);
  else
    return hn::ConvertTo(df, hn::PromoteTo(hn::RebindToSigned<decltype(df)>(),
                                           hn::LoadU(hn::Rebind<T, decltype(df)>(), q)));
}

template <class T, int C, Sum S, class Tap>
inline void cubicStore(const float wx[4], const float wy[4], Tap tap, T* d) {
  if constexpr (C == 4) {
    // The four channels side by side, the same operations lane by lane.
    const hn::CappedTag<float, 4> df;
    using V = hn::Vec<decltype(df)>;
    const auto p = [&](int r, int k) { return load4(tap(r, k)); };
    V v;
    if constexpr (S == Sum::Single) {
      V h[4];
      for (int r = 0; r < 4; ++r)
        h[r] = hn::MulAdd(hn::Set(df, wx[3]), p(r, 3),
                          hn::MulAdd(hn::Set(df, wx[2]), p(r, 2),
                                     hn::MulAdd(hn::Set(df, wx[0]), p(r, 0), hn::Mul(hn::Set(df, wx[1]), p(r, 1)))));
      v = hn::Add(hn::MulAdd(hn::Set(df, wy[0]), h[0], hn::Mul(hn::Set(df, wy[1]), h[1])),
                  hn::MulAdd(hn::Set(df, wy[2]), h[2], hn::Mul(hn::Set(df, wy[3]), h[3])));
    } else {
      V q[4];
      for (int k = 0; k < 4; ++k) {
        const V y0 = hn::Set(df, wy[0]), y1 = hn::Set(df, wy[1]);
        const V first = S == Sum::Pair ? hn::MulAdd(y1, p(1, k), hn::Mul(y0, p(0, k)))
                                       : hn::MulAdd(y0, p(0, k), hn::Mul(y1, p(1, k)));
        q[k] = hn::MulAdd(hn::Set(df, wy[3]), p(3, k), hn::MulAdd(hn::Set(df, wy[2]), p(2, k), first));
      }
      v = hn::Add(hn::MulAdd(hn::Set(df, wx[0]), q[0], hn::Mul(hn::Set(df, wx[1]), q[1])),
                  hn::MulAdd(hn::Set(df, wx[2]), q[2], hn::Mul(hn::Set(df, wx[3]), q[3])));
    }
    storeLanes(df, v, d);
    return;
  }
  for (int c = 0; c < C; ++c) {
    const auto p = [&](int r, int k) { return static_cast<float>(region::ld(tap(r, k), c)); };
    float v;
    if constexpr (C == 4 && S == Sum::Single) {
      float h[4];
      for (int r = 0; r < 4; ++r)
        h[r] = std::fma(wx[3], p(r, 3),
                        std::fma(wx[2], p(r, 2), std::fma(wx[0], p(r, 0), wx[1] * p(r, 1))));
      v = std::fma(wy[0], h[0], wy[1] * h[1]) + std::fma(wy[2], h[2], wy[3] * h[3]);
    } else {
      float q[4];
      for (int k = 0; k < 4; ++k) {
        if constexpr (C == 1)
          q[k] = std::fma(wy[0], p(0, k), wy[1] * p(1, k)) + std::fma(wy[2], p(2, k), wy[3] * p(3, k));
        else if constexpr (S == Sum::Pair)
          q[k] = std::fma(wy[3], p(3, k),
                          std::fma(wy[2], p(2, k), std::fma(wy[1], p(1, k), wy[0] * p(0, k))));
        else
          q[k] = std::fma(wy[3], p(3, k),
                          std::fma(wy[2], p(2, k), std::fma(wy[0], p(0, k), wy[1] * p(1, k))));
      }
      if constexpr (C == 4)
        v = std::fma(wx[0], q[0], wx[1] * q[1]) + std::fma(wx[2], q[2], wx[3] * q[3]);
      else
        v = (wx[0] * q[0] + wx[1] * q[1]) + (wx[2] * q[2] + wx[3] * q[3]);
    }
    region::st(d, c, storeF<T>(v));
  }
}

template <class T, int C>
struct CubicSampler {
  const T* src;
  std::int64_t srcStep;
  const CubicTable* tab;
  std::int32_t xMin, xMax, yMin, yMax;  // usable source rectangle
  std::int32_t loX, loY;                // least direct base column and row
  const T* border;                      // constant border pixel, else null

  // The direct clamp range [lo, max - 2] is empty for sources too small;
  // their inner pixels then take the edge path.
  bool directOk() const { return xMax - 2 >= loX && yMax - 2 >= loY; }

  // A direct pixel's window (its top-left tap) and single-precision
  // fractions: the truncated position held in [lo, max - 2].
  struct Window {
    const T* r0;
    float tx, ty;
  };
  Window window(const double* p) const {
    const std::int32_t iy = clampI(truncI(p[0]), loY, yMax - 2);
    const std::int32_t ix = clampI(truncI(p[1]), loX, xMax - 2);
    return {srcAt(src, srcStep, std::int64_t{ix} - 1, std::int64_t{iy} - 1, C),
            static_cast<float>(p[1] - ix), static_cast<float>(p[0] - iy)};
  }

  template <Sum S>
  void direct(const double* p, T* d) const {
    const Window win = window(p);
    float wx[4], wy[4];
    tab->weights(win.tx, wx);
    tab->weights(win.ty, wy);
    const T* r0 = win.r0;
    const std::int64_t step = srcStep;
    if constexpr (C == 1) {
      // The four taps of a row side by side: column terms down the rows,
      // then the products across added in pairs.
      const hn::CappedTag<float, 4> df;
      const auto row = [&](int r) { return load4(srcAt(r0, step, 0, r, 1)); };
      const auto q = hn::Add(hn::MulAdd(hn::Set(df, wy[0]), row(0), hn::Mul(hn::Set(df, wy[1]), row(1))),
                             hn::MulAdd(hn::Set(df, wy[2]), row(2), hn::Mul(hn::Set(df, wy[3]), row(3))));
      const auto prod = hn::Mul(hn::LoadU(df, wx), q);
      const auto pairs = hn::Add(prod, hn::Shuffle2301(prod));
      region::st(d, 0, storeF<T>(hn::GetLane(hn::Add(pairs, hn::Shuffle1032(pairs)))));
    } else {
      cubicStore<T, C, S>(wx, wy, [r0, step](int r, int k) { return srcAt(r0, step, k, r, C); }, d);
    }
  }

#if HWY_TARGET <= HWY_AVX2
  // Eight one-channel direct pixels: bases, fractions and weights in
  // vectors, each row's four taps gathered per pixel.
  void group8(const double* p, T* d) const {
    const Group8 g(p);
    const auto dd = g.dd;
    const auto df = g.df;
    const auto di = g.di;
    const auto df4 = g.df4;
    const auto di4 = g.di4;
    const auto y0 = g.y0, x0 = g.x0, y1 = g.y1, x1 = g.x1;
    using VF = hn::Vec<decltype(df)>;
    using VI = hn::Vec<decltype(di)>;
    const auto base = [&](hn::Vec<decltype(dd)> a, hn::Vec<decltype(dd)> b, std::int32_t lo,
                          std::int32_t hi, VI& idx, VF& frac) {
      const auto l = hn::Set(di4, lo), h = hn::Set(di4, hi);
      const auto ia = hn::Min(hn::Max(hn::DemoteTo(di4, a), l), h);
      const auto ib = hn::Min(hn::Max(hn::DemoteTo(di4, b), l), h);
      idx = hn::Combine(di, ib, ia);
      frac = hn::Combine(df, hn::DemoteTo(df4, hn::Sub(b, hn::PromoteTo(dd, ib))),
                         hn::DemoteTo(df4, hn::Sub(a, hn::PromoteTo(dd, ia))));
    };
    VI iy, ix;
    VF fy, fx;
    base(y0, y1, loY, yMax - 2, iy, fy);
    base(x0, x1, loX, xMax - 2, ix, fx);
    const auto weights = [&](VF t, VF w[4]) {
      const VF t2 = hn::Mul(t, t), t3 = hn::Mul(t2, t);
      for (int k = 0; k < 4; ++k)
        w[k] = hn::MulAdd(hn::Set(df, tab->m[0][k]), t3,
                          hn::MulAdd(hn::Set(df, tab->m[1][k]), t2,
                                     hn::MulAdd(t, hn::Set(df, tab->m[2][k]), hn::Set(df, tab->m[3][k]))));
    };
    VF wx[4], wy[4];
    weights(fx, wx);
    weights(fy, wy);
    const std::int32_t step = static_cast<std::int32_t>(srcStep);
    const VI vstep = hn::Set(di, step);
    const VI off0 = hn::Add(hn::Mul(hn::Sub(iy, hn::Set(di, 1)), vstep),
                            hn::Mul(hn::Sub(ix, hn::Set(di, 1)), hn::Set(di, static_cast<std::int32_t>(sizeof(T)))));
    VF q[4];
    VF rows[4][4];
    for (int r = 0; r < 4; ++r) {
      const VI off = hn::Add(off0, hn::Mul(hn::Set(di, r), vstep));
      {
        const auto* b = reinterpret_cast<const std::int32_t*>(src);
        if constexpr (sizeof(T) == 1) {
          const VI w = hn::GatherOffset(di, b, off), m = hn::Set(di, 0xFF);
          rows[r][0] = hn::ConvertTo(df, hn::And(w, m));
          rows[r][1] = hn::ConvertTo(df, hn::And(hn::ShiftRight<8>(w), m));
          rows[r][2] = hn::ConvertTo(df, hn::And(hn::ShiftRight<16>(w), m));
          rows[r][3] = hn::ConvertTo(df, hn::And(hn::ShiftRight<24>(w), m));
        } else {
          for (int h = 0; h < 2; ++h) {
            const VI w = hn::GatherOffset(di, b, hn::Add(off, hn::Set(di, 4 * h)));
            if constexpr (std::is_signed_v<T>) {
              rows[r][2 * h] = hn::ConvertTo(df, hn::ShiftRight<16>(hn::ShiftLeft<16>(w)));
              rows[r][2 * h + 1] = hn::ConvertTo(df, hn::ShiftRight<16>(w));
            } else {
              const VI m = hn::Set(di, 0xFFFF);
              rows[r][2 * h] = hn::ConvertTo(df, hn::And(w, m));
              rows[r][2 * h + 1] = hn::ConvertTo(df, hn::And(hn::ShiftRight<16>(w), m));
            }
          }
        }
      }
    }
    for (int k = 0; k < 4; ++k)
      q[k] = hn::Add(hn::MulAdd(wy[0], rows[0][k], hn::Mul(wy[1], rows[1][k])),
                     hn::MulAdd(wy[2], rows[2][k], hn::Mul(wy[3], rows[3][k])));
    const VF v = hn::Add(hn::Add(hn::Mul(wx[0], q[0]), hn::Mul(wx[1], q[1])),
                         hn::Add(hn::Mul(wx[2], q[2]), hn::Mul(wx[3], q[3])));
    storeLanes(df, v, d);
  }
#endif

#if HWY_TARGET <= HWY_AVX2
  // Two direct pixels side by side, the first in lanes 0..3: their weights
  // from one evaluation of the doubled table, each lane with the operations
  // of `direct` for its pixel. One channel answers the four products
  // wx_k * S_k of each pixel; three and four channels the values.
  hn::Vec<hn::FixedTag<float, 8>> pairLanes(const double* p) const {
    const hn::FixedTag<float, 8> d8;
    using V = hn::Vec<decltype(d8)>;
    const Window a = window(p), b = window(p + 2);
    const V wx = tab->weights2(a.tx, b.tx), wy = tab->weights2(a.ty, b.ty);
    const std::int64_t step = srcStep;
    const auto tap = [&](int r, int k) {
      const T* pa = srcAt(a.r0, step, k, r, C);
      const T* pb = srcAt(b.r0, step, k, r, C);
      if constexpr (C == 3) {
        T ta[4] = {}, tb[4] = {};
        std::memcpy(ta, pa, 3 * sizeof(T));
        std::memcpy(tb, pb, 3 * sizeof(T));
        return hn::Combine(d8, load4(tb), load4(ta));
      } else {
        return hn::Combine(d8, load4(pb), load4(pa));
      }
    };
    const V y0 = hn::Broadcast<0>(wy), y1 = hn::Broadcast<1>(wy);
    const V y2 = hn::Broadcast<2>(wy), y3 = hn::Broadcast<3>(wy);
    if constexpr (C == 1) {
      const V q = hn::Add(hn::MulAdd(y0, tap(0, 0), hn::Mul(y1, tap(1, 0))),
                          hn::MulAdd(y2, tap(2, 0), hn::Mul(y3, tap(3, 0))));
      return hn::Mul(wx, q);
    } else {
      V q[4];
      for (int k = 0; k < 4; ++k)
        q[k] = hn::MulAdd(y3, tap(3, k), hn::MulAdd(y2, tap(2, k), hn::MulAdd(y1, tap(1, k), hn::Mul(y0, tap(0, k)))));
      const V x0 = hn::Broadcast<0>(wx), x1 = hn::Broadcast<1>(wx);
      const V x2 = hn::Broadcast<2>(wx), x3 = hn::Broadcast<3>(wx);
      if constexpr (C == 4)
        return hn::Add(hn::MulAdd(x0, q[0], hn::Mul(x1, q[1])), hn::MulAdd(x2, q[2], hn::Mul(x3, q[3])));
      else
        return hn::Add(hn::Add(hn::Mul(x0, q[0]), hn::Mul(x1, q[1])), hn::Add(hn::Mul(x2, q[2]), hn::Mul(x3, q[3])));
    }
  }

  // Products of pixels A, B (lanes of ab) and C, D (cd) summed per pixel as
  // (p0 + p1) + (p2 + p3); lanes 0..3 of the result are A, B, C, D.
  static hn::Vec<hn::FixedTag<float, 8>> sumProducts(hn::Vec<hn::FixedTag<float, 8>> ab,
                                                     hn::Vec<hn::FixedTag<float, 8>> cd) {
    const auto s = hn::Add(hn::ConcatEven(hn::FixedTag<float, 8>(), cd, ab), hn::ConcatOdd(hn::FixedTag<float, 8>(), cd, ab));
    return hn::Add(hn::ConcatEven(hn::FixedTag<float, 8>(), s, s), hn::ConcatOdd(hn::FixedTag<float, 8>(), s, s));
  }

  void pair(const double* p, T* d) const {
    const hn::FixedTag<float, 8> d8;
    const hn::FixedTag<float, 4> d4;
    const auto v = pairLanes(p);
    if constexpr (C == 1) {
      const auto s = sumProducts(v, v);
      region::st(d, 0, storeF<T>(hn::GetLane(s)));
      region::st(d, 1, storeF<T>(hn::ExtractLane(s, 1)));
    } else if constexpr (C == 4) {
      storeLanes(d4, hn::LowerHalf(d4, v), d);
      storeLanes(d4, hn::UpperHalf(d4, v), d + 4);
    } else {
      alignas(32) float out[8];
      hn::Store(v, d8, out);
      for (int c = 0; c < 3; ++c) region::st(d, c, storeF<T>(out[c]));
      for (int c = 0; c < 3; ++c) region::st(d, 3 + c, storeF<T>(out[4 + c]));
    }
  }

  // Four one-channel direct pixels.
  void quad(const double* p, T* d) const {
    const hn::FixedTag<float, 4> d4;
    storeLanes(d4, hn::LowerHalf(d4, sumProducts(pairLanes(p), pairLanes(p + 4))), d);
  }
#endif

  bool gatherOk() const {
    return srcStep > 0 && srcStep * (std::int64_t{yMax} + 4) < (std::int64_t{1} << 30);
  }

  // One channel: eight (integer types, by gathers) or four pixels per
  // step, then two, then one; more channels two per step, then one.
  void directRun(const double* p, T* d, std::int64_t n) const {
    std::int64_t i = 0;
#if HWY_TARGET <= HWY_AVX2
    // Sixteen float gathers cost more than the row loads of four pixels.
    if constexpr (C == 1 && !std::is_same_v<T, float>) {
      if (gatherOk())
        for (; i + 8 <= n; i += 8) group8(p + 2 * i, d + i);
    }
    if constexpr (C == 1)
      for (; i + 4 <= n; i += 4) quad(p + 2 * i, d + i);
    for (; i + 2 <= n; i += 2) pair(p + 2 * i, d + i * C);
#else
    const std::int64_t pairs = C == 1 ? n : n / 2 * 2;
    for (; i < pairs; ++i) direct<Sum::Pair>(p + 2 * i, d + i * C);
#endif
    if (i < n) direct<C == 1 ? Sum::Pair : Sum::Single>(p + 2 * i, d + i * C);
  }

  void constEdge(const double* p, T* d) const {
    const double yf = std::floor(p[0]), xf = std::floor(p[1]);
    const std::int64_t by = truncI(yf), bx = truncI(xf);
    float wx[4], wy[4];
    tab->weights(static_cast<float>(p[1] - xf), wx);
    tab->weights(static_cast<float>(p[0] - yf), wy);
    bool rin[4], cin[4];
    for (int k = 0; k < 4; ++k) {
      rin[k] = by - 1 + k >= 0 && by - 1 + k <= yMax;
      cin[k] = bx - 1 + k >= 0 && bx - 1 + k <= xMax;
    }
    const T* s = src;
    const T* bv = border;
    const std::int64_t step = srcStep;
    cubicStore<T, C, Sum::Edge>(
        wx, wy,
        [&](int r, int k) { return rin[r] && cin[k] ? srcAt(s, step, bx - 1 + k, by - 1 + r, C) : bv; },
        d);
  }

  void clampedEdge(const double* p, T* d) const {
    const std::int32_t by = roundI(p[0] - 0.5), bx = roundI(p[1] - 0.5);
    float wx[4], wy[4];
    tab->weights(static_cast<float>(p[1] - bx), wx);
    tab->weights(static_cast<float>(p[0] - by), wy);
    std::int64_t col[4];
    const T* row[4];
    for (int k = 0; k < 4; ++k) {
      const auto wrap = [k](std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(b) + static_cast<std::uint32_t>(k - 1));
      };
      col[k] = clampI(wrap(bx), xMin, xMax);
      row[k] = srcAt(src, srcStep, 0, clampI(wrap(by), yMin, yMax), C);
    }
    cubicStore<T, C, Sum::Edge>(wx, wy, [&](int r, int k) { return row[r] + col[k] * C; }, d);
  }

  template <Kind K>
  void edgeRun(const double* p, T* d, std::int64_t n) const {
    for (std::int64_t i = 0; i < n; ++i) {
      if constexpr (K == Kind::Const)
        constEdge(p + 2 * i, d + i * C);
      else
        clampedEdge(p + 2 * i, d + i * C);
    }
  }
};

// Rows first..last of one call; dst addresses column 0 of row `first`.
// Mem writes the inner spans by the direct path; Const and Transp the
// outer spans (`spans`); Repl every tile column. Pixels of the inner spans
// take the direct path, the rest of a row the edge path on its left and
// right. Answers the number of pixels written.
template <class T, int C, Kind K>
std::int64_t cubicRows(const CubicSampler<T, C>& cs, T* dst, std::int32_t dstStep,
                       std::int32_t x0, std::int32_t x1, std::int32_t first, std::int32_t last,
                       const RowSpan* spans, std::int32_t innerFirst, std::int32_t innerLast,
                       const RowSpan* innerSpans, const double* c, double* pos) {
  RowTerms rt(c, first);
  const bool directOk = cs.directOk();
  std::int64_t count = 0;
  for (std::int64_t y = first; y <= last; ++y, rt.next()) {
    std::int64_t xs = x0, xe = x1;
    if constexpr (K != Kind::Repl) {
      const RowSpan s = spans[y - first];
      xs = max64(s.first, x0), xe = min64(s.last, x1);
    }
    genRow(rt, xs, xe, pos);
    if (xe < xs) continue;
    T* row = rowAt(dst, dstStep, y - first) + xs * C;
    count += xe - xs + 1;
    if constexpr (K == Kind::Mem) {
      cs.directRun(pos, row, xe - xs + 1);
      continue;
    }
    std::int64_t d0 = xe + 1, de = xe;
    if (y >= innerFirst && y <= innerLast && directOk) {
      const RowSpan t = innerSpans[y - innerFirst];
      de = min64(t.last, xe);
      d0 = t.first <= de ? max64(t.first, xs) : xe + 1;
    }
    const std::int64_t nL = d0 - xs, nD = de >= d0 ? de - d0 + 1 : 0;
    cs.template edgeRun<K>(pos, row, nL);
    cs.directRun(pos + 2 * nL, row + nL * C, nD);
    cs.template edgeRun<K>(pos + 2 * (nL + nD), row + (nL + nD) * C, xe - xs + 1 - nL - nD);
  }
  return count;
}

template <class T, int C>
StatusCode cubicMem(const T* src, std::int32_t srcStep, T* dst, std::int32_t dstStep,
                    std::int32_t x0, std::int32_t x1, double B, double Cc,
                    std::int32_t innerFirst, std::int32_t innerLast, const RowSpan* innerSpans,
                    const double* c, std::int32_t xMax, std::int32_t yMax, std::uint8_t* buffer) {
  double* pos = coordRow(buffer, 2 * (std::int64_t{x1} - x0) + 10);
  const CubicTable tab(B, Cc);
  if (innerLast < innerFirst) return StatusNoDestinationOverlap;
  const CubicSampler<T, C> cs{src, srcStep, &tab, 0, xMax, 0, yMax, 0, 0, nullptr};
  return cubicRows<T, C, Kind::Mem>(cs, dst, dstStep, x0, x1, innerFirst, innerLast, innerSpans,
                                    innerFirst, innerLast, innerSpans, c, pos) == 0
             ? StatusNoDestinationOverlap
             : StatusOk;
}

template <class T, int C>
StatusCode cubicConst(const T* src, std::int32_t srcStep, T* dst, std::int32_t dstStep,
                      std::int32_t x0, std::int32_t x1, double B, double Cc,
                      std::int32_t outerFirst, std::int32_t outerLast, const RowSpan* outerSpans,
                      std::int32_t innerFirst, std::int32_t innerLast, const RowSpan* innerSpans,
                      const double* c, std::int32_t xMax, std::int32_t yMax, const T* border,
                      std::uint8_t* buffer) {
  double* pos = coordRow(buffer, 2 * (std::int64_t{x1} - x0) + 10);
  const CubicTable tab(B, Cc);
  const CubicSampler<T, C> cs{src, srcStep, &tab, 0, xMax, 0, yMax, 1, 1, border};
  cubicRows<T, C, Kind::Const>(cs, dst, dstStep, x0, x1, outerFirst, outerLast, outerSpans,
                               innerFirst, innerLast, innerSpans, c, pos);
  return StatusOk;
}

template <class T, int C>
StatusCode cubicRepl(const T* src, std::int32_t srcStep, T* dst, std::int32_t dstStep,
                     std::int32_t x0, std::int32_t x1, double B, double Cc, std::int32_t rowFirst,
                     std::int32_t rowLast, std::int32_t innerFirst, std::int32_t innerLast,
                     const RowSpan* innerSpans, const double* c, std::int32_t xMax,
                     std::int32_t yMax, std::uint8_t* buffer) {
  double* pos = coordRow(buffer, 2 * (std::int64_t{x1} - x0) + 10);
  const CubicTable tab(B, Cc);
  const CubicSampler<T, C> cs{src, srcStep, &tab, 0, xMax, 0, yMax, 1, 1, nullptr};
  cubicRows<T, C, Kind::Repl>(cs, dst, dstStep, x0, x1, rowFirst, rowLast, nullptr, innerFirst,
                              innerLast, innerSpans, c, pos);
  return StatusOk;
}

template <class T, int C>
StatusCode cubicTransp(const T* src, std::int32_t srcStep, T* dst, std::int32_t dstStep,
                       std::int32_t x0, std::int32_t x1, double B, double Cc,
                       std::int32_t outerFirst, std::int32_t outerLast, const RowSpan* outerSpans,
                       std::int32_t innerFirst, std::int32_t innerLast, const RowSpan* innerSpans,
                       const double* c, std::int32_t xMin, std::int32_t xMax, std::int32_t yMin,
                       std::int32_t yMax, std::uint8_t* buffer) {
  double* pos = coordRow(buffer, 2 * (std::int64_t{x1} - x0) + 10);
  const CubicTable tab(B, Cc);
  const CubicSampler<T, C> cs{src, srcStep, &tab, xMin, xMax, yMin, yMax, xMin + 1, yMin + 1, nullptr};
  return cubicRows<T, C, Kind::Transp>(cs, dst, dstStep, x0, x1, outerFirst, outerLast, outerSpans,
                                       innerFirst, innerLast, innerSpans, c, pos) == 0
             ? StatusNoDestinationOverlap
             : StatusOk;
}

}  // namespace ovk::image::warp::persp

#endif
