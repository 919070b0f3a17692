// The vector magnitude sqrt(a^2 + b^2) shared by the complex magnitude and
// the hypotenuse kernels: the sum of squares S (an exact head plus a tail at
// high accuracy, one rounding otherwise) rooted through the
// reciprocal-square-root estimate, by one coupled Newton step and a residual
// correction in single precision (the estimate alone in the fast class) and
// by the binomial series of (1 + e)^-1/2 in double precision. `special`
// marks the lanes whose S leaves the safe range (zeros, tiny and huge
// magnitudes, infinities, NaNs); they carry a substitute S and must be
// recomputed by hypotCore.
#ifndef OVK_VM_ARITH_MAGNITUDE_H
#define OVK_VM_ARITH_MAGNITUDE_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "vm/frame/lanes.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

enum class Cls { LA, HA, EP };


template <class TT, Cls kCls>
struct MagnitudeK {
  using R = TT;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V re, V im, hn::Mask<D>& special) {
    if constexpr (sizeof(R) == 4) {
      return single(d, re, im, special);
    } else {
      return dbl(d, re, im, special);
    }
  }

  // Sum of squares of the larger and smaller magnitude as an exact head and
  // a tail; the smaller one is split only when it is within the gap limit.
  template <class D, class V, class VI>
  static HWY_INLINE void exactSquares(D d, V re, V im, VI headMask, VI gap, V& shi, V& slo) {
    const hn::RebindToSigned<D> di;
    const V a = hn::Abs(re), b = hn::Abs(im);
    const V M = hn::Max(a, b), m = hn::Min(a, b);
    const V Mh = hn::And(M, hn::BitCast(d, headMask));
    const V Ml = hn::Sub(M, Mh);
    auto hiBits = [&](V x) {
      if constexpr (sizeof(R) == 4) {
        return hn::BitCast(di, x);
      } else {
        return shiftedBits<32>(di, x);  // x >= 0
      }
    };
    const auto close = hn::Not(hn::Gt(hn::Sub(hiBits(M), hiBits(m)), gap));
    const V mh = hn::IfThenElseZero(hn::RebindMask(d, close), hn::And(m, hn::BitCast(d, headMask)));
    const V ml = hn::Sub(m, mh);
    shi = hn::MulAdd(mh, mh, hn::Mul(Mh, Mh));
    slo = hn::MulAdd(ml, mh, hn::MulAdd(ml, m, hn::Mul(hn::Add(M, Mh), Ml)));
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V single(D d, V re, V im, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    V shi = hn::Zero(d), slo = hn::Zero(d), S;
    if constexpr (kCls == Cls::HA) {
      exactSquares(d, re, im, hn::Set(di, static_cast<int32_t>(0xFFF80000u)), hn::Set(di, 0x02000000), shi, slo);
      S = hn::Add(shi, slo);
    } else {
      S = hn::MulAdd(re, re, hn::Mul(im, im));
    }
    const auto bits = hn::BitCast(di, S);
    if constexpr (kCls == Cls::EP) {
      const auto field = hn::And(bits, hn::Set(di, 0x7F800000));
      special = hn::RebindMask(d, hn::Or(hn::Eq(field, hn::Zero(di)), hn::Eq(field, hn::Set(di, 0x7F800000))));
      return hn::Mul(S, hn::ApproximateReciprocalSqrt(S));
    }
    special = hn::RebindMask(d, hn::Or(hn::Lt(bits, hn::Set(di, 0x1E300000)), hn::Gt(bits, hn::Set(di, 0x60A00000))));
    // The maximum and minimum drop a NaN part; such elements go to the
    // scalar root as well.
    if constexpr (kCls == Cls::HA) special = hn::Or(special, hn::Or(hn::IsNaN(re), hn::IsNaN(im)));
    const V half = hn::Set(d, 0.5f);
    S = hn::IfThenElse(special, half, S);
    const V y = hn::ApproximateReciprocalSqrt(S);
    const V s0 = hn::Mul(S, y), h0 = hn::Mul(half, y);
    const V r = hn::NegMulAdd(s0, h0, half);
    const V h1 = hn::MulAdd(r, h0, h0), s1 = hn::MulAdd(r, s0, s0);
    V rho;
    if constexpr (kCls == Cls::HA) {
      const V sh = hn::And(s1, hn::BitCast(d, hn::Set(di, static_cast<int32_t>(0xFFFFE000u))));
      const V sl = hn::Sub(s1, sh);
      rho = hn::Sub(hn::MulAdd(sl, s1, hn::MulAdd(sl, sh, hn::MulSub(sh, sh, shi))), slo);
    } else {
      rho = hn::MulSub(s1, s1, S);
    }
    return hn::NegMulAdd(h1, rho, s1);
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V dbl(D d, V re, V im, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    V shi = hn::Zero(d), slo = hn::Zero(d), S;
    if constexpr (kCls == Cls::HA) {
      exactSquares(d, re, im, hn::Set(di, static_cast<int64_t>(0xFFFFC00000000000ull)), hn::Set(di, 0x00600000ll), shi,
                   slo);
      S = hn::Add(shi, slo);
    } else {
      S = hn::MulAdd(re, re, hn::Mul(im, im));
    }
    // S is +0 or positive unless NaN, and a NaN is out of range whatever its
    // sign.
    special = upperWordOutside(S, 0x3BC00000u, 0x44100000u);
    if constexpr (kCls == Cls::HA) special = hn::Or(special, hn::Or(hn::IsNaN(re), hn::IsNaN(im)));
    const V one = hn::Set(d, 1.0);
    S = hn::IfThenElse(special, one, S);
    if constexpr (kCls == Cls::HA) {
      shi = hn::IfThenElse(special, one, shi);
      slo = hn::IfThenElseZero(hn::Not(special), slo);
    }
    const hn::Rebind<float, D> df;
    const V y = hn::PromoteTo(d, hn::ApproximateReciprocalSqrt(hn::DemoteTo(df, S)));
    const V y2 = hn::Mul(y, y);
    if constexpr (kCls == Cls::HA) {
      const V eps = hn::MulAdd(y2, slo, hn::MulSub(y2, shi, one));
      V P = hn::MulAdd(hn::Set(d, -0.24609375), eps, hn::Set(d, 0.2734375));
      P = hn::MulAdd(P, eps, hn::Set(d, -0.3125));
      P = hn::MulAdd(P, eps, hn::Set(d, 0.375));
      P = hn::MulAdd(P, eps, hn::Set(d, -0.5));
      const V t = hn::Mul(hn::Mul(hn::Mul(P, eps), y), S);
      return hn::MulAdd(y, shi, hn::MulAdd(y, slo, t));
    } else {
      const V eps = hn::MulSub(y2, S, one);
      V P;
      if constexpr (kCls == Cls::LA) {
        P = hn::MulAdd(hn::Set(d, 0.2734375), eps, hn::Set(d, -0.3125));
        P = hn::MulAdd(P, eps, hn::Set(d, 0.375));
        P = hn::MulAdd(P, eps, hn::Set(d, -0.5));
      } else {
        P = hn::MulAdd(hn::Set(d, 0.375), eps, hn::Set(d, -0.5));
      }
      return hn::MulAdd(y, S, hn::Mul(hn::Mul(hn::Mul(P, eps), y), S));
    }
  }
};

}  // namespace ovk::vm

#endif  // OVK_VM_ARITH_MAGNITUDE_H
