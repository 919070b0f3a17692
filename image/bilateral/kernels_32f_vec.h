// Float bilateral kernels, eight pixels per step (four for the narrow
// one-channel kernels). The wide kernels (regions of 16 pixels or more, and
// every three-channel region) weigh by the lane-wise
// short-vector exponential, lanes at or below -25 zeroed before and after
// the call; the narrow one-channel kernels by a four-lane form of the
// library's single-precision exponential (the same reduction, table and
// polynomial in double precision), so each lane gives the scalar bits, with
// lanes that leave the common range (a large positive exponent or a NaN)
// falling back to the scalar exponential. The pixels of a row that fill no
// vector run the scalar kernel of the same exponential.
#ifndef OVK_IMAGE_BILATERAL_KERNELS_32F_VEC_H
#define OVK_IMAGE_BILATERAL_KERNELS_32F_VEC_H

#include <hwy/highway.h>

#include <type_traits>

#include "image/bilateral/kernels.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::bilateral {

namespace hn = hwy::HWY_NAMESPACE;

using Df4 = hn::FixedTag<float, 4>;
using Vf4 = hn::Vec<Df4>;

// e^x lane by lane, equal to ovksExpOneF; `table` is ownsExpOneFTable().
inline Vf4 expOneF4(Vf4 x, const double* table) {
  const Df4 df;
  const hn::Rebind<double, Df4> dd;
  const hn::RebindToSigned<decltype(dd)> di;
  const Vf4 ax = hn::Abs(x);
  // Outside the common range (or NaN): the scalar exponential per lane.
  if (!hn::AllTrue(df, hn::Lt(ax, hn::Set(df, 86.64339447021484f)))) {
    alignas(16) float v[4];
    hn::Store(x, df, v);
    for (float& e : v) e = ovksExpOneF(e);
    return hn::Load(df, v);
  }
  constexpr double kShifter = 6755399441055744.0;  // 1.5 * 2^52
  const hn::Rebind<int32_t, Df4> di32;
  const auto xd = hn::PromoteTo(dd, x);
  const auto sh = hn::Set(dd, kShifter);
  const auto t = hn::MulAdd(xd, hn::Set(dd, 46.16624130844683), sh);
  const auto kd = hn::Sub(t, sh);  // the integer n, exactly
  const auto r = hn::MulAdd(hn::Neg(kd), hn::Set(dd, 0.02166084939249829), xd);
  const auto n = hn::DemoteTo(di32, kd);
  const auto tab = hn::GatherIndex(dd, table, hn::PromoteTo(di, hn::And(n, hn::Set(di32, 31))));
  // 2^(n >> 5) scales the table entry exactly: no result here is subnormal.
  const auto scale =
      hn::BitCast(dd, hn::ShiftLeft<52>(hn::PromoteTo(di, hn::Add(hn::ShiftRight<5>(n), hn::Set(di32, 1023)))));
  const auto s = hn::Mul(tab, scale);
  const auto p = hn::MulAdd(r, hn::MulAdd(r, hn::Set(dd, 0.16666813289786442), hn::Set(dd, 0.5000048874384722)),
                            hn::Set(dd, 0.9999999999426712));
  const Vf4 e = hn::DemoteTo(df, hn::MulAdd(p, hn::Mul(s, r), s));
  const Vf4 tiny = hn::DemoteTo(df, hn::Add(xd, hn::Set(dd, 1.0)));
  return hn::IfThenElse(hn::Lt(ax, hn::Set(df, 3.7252902984e-09f)), tiny, e);  // |x| < 2^-28
}

// Lanes at or below -25 are discarded; raising them keeps the exponential on
// its vector path.
inline Vf4 clampLow(Vf4 x) { return hn::Max(x, hn::Set(Df4(), -26.0f)); }

// Weight e^x of exponents x: 0 where x <= -25 (or NaN).
template <bool kWide, class V>
inline V weightOf(V x, const double* table) {
  const hn::DFromV<V> df;
  const auto keep = hn::Gt(x, hn::Set(df, -25.0f));
  if constexpr (kWide) return hn::IfThenElseZero(keep, sx::expC(df, hn::IfThenElseZero(keep, x)));
  else return hn::IfThenElseZero(keep, expOneF4(clampLow(x), table));
}

// Value weight of neighbours q for centres c.
template <bool kWide, class V>
inline V valueWeight4(V q, V c, V u, const double* table) {
  const V d = hn::Sub(q, c);
  return weightOf<kWide>(hn::Mul(hn::Mul(d, d), u), table);
}

// kKind: 1 radius 1, 2 radius 2, 3 the whole disk.
template <int kKind, bool kWide>
void filter32fC1Vec(const Region& g, const float* tab) {
  // The wide exponential is lane-wise at any width: eight lanes. The
  // narrow one is written for four.
  using DF = std::conditional_t<kWide, hn::FixedTag<float, 8>, Df4>;
  using VF = hn::Vec<DF>;
  constexpr int64_t kN = kWide ? 8 : 4;
  const DF df;
  const VF u = hn::Set(df, tab[0]);
  const float* s = tab + 1;
  const double* et = ownsExpOneFTable();
  const int64_t r = g.radius;
  constexpr Kernel kScalar = kKind == 1 ? filterR1<float, 1, !kWide>
                             : kKind == 2 ? filterR2<float, 1, !kWide>
                                          : filterDisk<float, 1, !kWide>;
  for (int64_t y = 0; y < g.h; ++y) {
    const float* row = reinterpret_cast<const float*>(g.src + y * g.srcStep);
    float* out = reinterpret_cast<float*>(g.dst + y * g.dstStep);
    int64_t x = 0;
    for (; x + kN <= g.w; x += kN) {
      const VF c = hn::LoadU(df, row + x);
      auto at = [&](int64_t dx, int64_t dy, VF* q) {
        *q = hn::LoadU(df, reinterpret_cast<const float*>(g.src + (y + dy) * g.srcStep) + x + dx);
        return valueWeight4<kWide>(*q, c, u, et);
      };
      VF Q;
      if constexpr (kKind == 1) {
        VF se = hn::Zero(df), sn = hn::Zero(df);
        for (const auto& o : kRing1) {
          VF q;
          const VF w = at(o[0], o[1], &q);
          se = hn::Add(se, w);
          sn = hn::MulAdd(w, q, sn);
        }
        const VF s1 = hn::Set(df, s[0]);
        Q = hn::Div(hn::MulAdd(s1, sn, c), hn::MulAdd(s1, se, hn::Set(df, 1.0f)));
      } else if constexpr (kKind == 2) {
        const int(*rings[3])[2] = {kRing4, kRing2, kRing1};
        VF D = hn::Zero(df), N = hn::Zero(df);
        for (int k = 0; k < 3; ++k) {
          VF cd = hn::Zero(df), cn = hn::Zero(df);
          for (int i = 0; i < 4; ++i) {
            VF q;
            const VF w = at(rings[k][i][0], rings[k][i][1], &q);
            cd = hn::Add(cd, w);
            cn = hn::MulAdd(w, q, cn);
          }
          const VF sk = hn::Set(df, s[k]);
          D = k == 0 ? hn::Mul(sk, cd) : hn::MulAdd(sk, cd, D);
          N = k == 0 ? hn::Mul(sk, cn) : hn::MulAdd(sk, cn, N);
        }
        Q = hn::Div(hn::Add(N, c), hn::Add(D, hn::Set(df, 1.0f)));
      } else {
        VF D = hn::Zero(df), N = hn::Zero(df);
        int64_t k = 0;
        for (int64_t dy = -r; dy <= r; ++dy)
          for (int64_t dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy > r * r) continue;
            VF q;
            const VF w = hn::Mul(at(dx, dy, &q), hn::Set(df, s[k++]));
            D = hn::Add(D, w);
            N = hn::MulAdd(w, q, N);
          }
        Q = hn::Div(N, D);
      }
      hn::StoreU(Q, df, out + x);
    }
    if (x < g.w)
      kScalar(Region{reinterpret_cast<const uint8_t*>(row + x), g.srcStep, reinterpret_cast<uint8_t*>(out + x),
                     g.dstStep, g.w - x, 1, r},
              tab);
  }
}

// Three-channel float kernels, eight pixels per step, channels split from
// 24 consecutive floats. kKind: 1 radius 1, 2 radius 2, 3 the axis and
// quadrant walk of larger radii. The centre has weight 1, added last.
template <int kKind>
void filter32fC3Vec(const Region& g, const float* tab) {
  using DF = hn::FixedTag<float, 8>;
  using VF = hn::Vec<DF>;
  const DF df;
  const VF u = hn::Set(df, tab[0]);
  const float* s = tab + 1;
  const double* et = ownsExpOneFTable();
  const int64_t r = g.radius;
  constexpr Kernel kScalar = kKind == 1 ? filterR1<float, 3, false>
                             : kKind == 2 ? filterR2<float, 3, false>
                                          : filterQuadrant32fC3;
  for (int64_t y = 0; y < g.h; ++y) {
    const float* row = reinterpret_cast<const float*>(g.src + y * g.srcStep);
    float* out = reinterpret_cast<float*>(g.dst + y * g.dstStep);
    int64_t x = 0;
    for (; x + 8 <= g.w; x += 8) {
      auto load = [&](const float* p, VF* v) {
        hn::LoadInterleaved3(df, p, v[0], v[1], v[2]);
      };
      VF c[3];
      load(row + 3 * x, c);
      VF D = hn::Zero(df), N[3] = {hn::Zero(df), hn::Zero(df), hn::Zero(df)};
      auto add = [&](int64_t dx, int64_t dy, float sw) {
        VF q[3];
        load(reinterpret_cast<const float*>(g.src + (y + dy) * g.srcStep) + 3 * (x + dx), q);
        const VF d = hn::Add(hn::Add(hn::Abs(hn::Sub(q[0], c[0])), hn::Abs(hn::Sub(q[1], c[1]))),
                              hn::Abs(hn::Sub(q[2], c[2])));
        const VF e = hn::Mul(hn::Mul(d, d), u);
        const VF w = hn::Mul(weightOf<true>(e, et), hn::Set(df, sw));
        D = hn::Add(D, w);
        for (int k = 0; k < 3; ++k) N[k] = hn::MulAdd(w, q[k], N[k]);
      };
      if constexpr (kKind == 1) {
        for (const auto& o : kRing1) add(o[0], o[1], s[0]);
      } else if constexpr (kKind == 2) {
        const int(*rings[3])[2] = {kRing4, kRing2, kRing1};
        for (int k = 0; k < 3; ++k)
          for (int i = 0; i < 4; ++i) add(rings[k][i][0], rings[k][i][1], s[k]);
      } else {
        int64_t k = 0;
        for (int64_t j = 0; j < r; ++j, ++k) {
          const int64_t a = r - j;
          add(-a, 0, s[k]);
          add(a, 0, s[k]);
          add(0, -a, s[k]);
          add(0, a, s[k]);
        }
        for (int64_t dy = r - 1; dy >= 1; --dy)
          for (int64_t dx = r - 1; dx >= 1; --dx)
            if (dx * dx + dy * dy <= r * r) {
              add(-dx, -dy, s[k]);
              add(dx, -dy, s[k]);
              add(-dx, dy, s[k]);
              add(dx, dy, s[k]);
              ++k;
            }
      }
      const VF den = hn::Add(D, hn::Set(df, 1.0f));
      hn::StoreInterleaved3(hn::Div(hn::Add(N[0], c[0]), den), hn::Div(hn::Add(N[1], c[1]), den),
                            hn::Div(hn::Add(N[2], c[2]), den), df, out + 3 * x);
    }
    if (x < g.w)
      kScalar(Region{reinterpret_cast<const uint8_t*>(row + 3 * x), g.srcStep, reinterpret_cast<uint8_t*>(out + 3 * x),
                     g.dstStep, g.w - x, 1, r},
              tab);
  }
}

}  // namespace ovk::image::bilateral

#endif
