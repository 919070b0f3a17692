// Single-precision arctangent and two-argument arctangent kernels. The
// division-free quotients start from reciprocal estimates within 2^-14 and
// are refined by fused multiply-adds; the rare lanes (NaN pairs, tiny, huge
// and infinite operands) go to the scalar routines, which report nothing.
#include "vm/atrig/by_parts.h"
#include "vm/atrig/kernels.h"
#include "vm/atrig/zero_rule.h"
#include "vm/frame/held.h"
#include "vm/frame/kernel.h"
#include "vm/pow/tables.h"
#include "vm/root/estimate.h"

namespace ovk::vm {
namespace {

using powtab::fromBitsCF;

enum Acc { kLow, kHigh, kFast };

template <class D, class V = hn::Vec<D>>
HWY_INLINE V cf(D d, std::uint32_t bits) {
  return hn::Set(d, fromBitsCF(bits));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V signBit(D d, V x) {
  return hn::And(x, cf(d, 0x80000000u));
}

// Degree-8 polynomial in s = t^2 of the lower-accuracy kernels:
// 1 + L1 s + ... + L8 s^8, split into even and odd powers of s^2.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V atanPolyLa(D d, V s) {
  const V s2 = hn::Mul(s, s);
  const V A = hn::MulAdd(hn::MulAdd(hn::MulAdd(cf(d, 0x3B322CC0u), s2, cf(d, 0x3D2BC384u)), s2, cf(d, 0x3DD96474u)),
                         s2, cf(d, 0x3E4CB79Fu));
  const V B = hn::MulAdd(hn::MulAdd(hn::MulAdd(cf(d, 0xBC7F2631u), s2, cf(d, 0xBD987629u)), s2, cf(d, 0xBE1161F8u)),
                         s2, cf(d, 0xBEAAAA49u));
  return hn::MulAdd(s, hn::MulAdd(s, A, B), hn::Set(d, 1.0f));
}

// Degree-8 polynomial of the two-argument lower-accuracy kernel, as the even
// part over L0..L8 and the odd part over L1..L7 in s^2, joined by
// P = fma(s, O, E).
template <class D, class V = hn::Vec<D>>
HWY_INLINE V atan2PolyLa(D d, V s) {
  const auto c = [d](std::uint32_t bits) { return heldConst(d, fromBitsCF(bits)); };
  const V s2 = hn::Mul(s, s);
  const V E = hn::MulAdd(
      s2, hn::MulAdd(s2, hn::MulAdd(s2, hn::MulAdd(s2, c(0x3B322CC0u), c(0x3D2BC384u)), c(0x3DD96474u)),
                     c(0x3E4CB79Fu)),
      c(0x3F800000u));
  const V O = hn::MulAdd(s2, hn::MulAdd(s2, hn::MulAdd(s2, c(0xBC7F2631u), c(0xBD987629u)), c(0xBE1161F8u)),
                         c(0xBEAAAA49u));
  return hn::MulAdd(s, O, E);
}

// Cubic in s of the fast kernels: E0 + E1 s + E2 s^2 + E3 s^3.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V atanPolyEp(D d, V s) {
  const V s2 = hn::Mul(s, s);
  return hn::MulAdd(s, hn::MulAdd(cf(d, 0xBD324820u), s2, cf(d, 0xBEA6A8A3u)),
                    hn::MulAdd(cf(d, 0x3E1E481Bu), s2, cf(d, 0x3F7FF145u)));
}

// HA cubic W = h1 + h2 s + h3 s^2 + h4 s^3.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V atanPolyHa(D d, V s) {
  const V s2 = hn::Mul(s, s);
  return hn::MulAdd(s, hn::MulAdd(cf(d, 0x3DAE1329u), s2, cf(d, 0x3E4CAA3Bu)),
                    hn::MulAdd(cf(d, 0xBE0F4E4Eu), s2, cf(d, 0xBEAAAA6Cu)));
}

// n / d as q + delta: a reciprocal refined to about three times the
// estimate's bits, the quotient and its rounding error.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V quotientWithLow(D d, V n, V den, V& delta) {
  const V one = hn::Set(d, 1.0f);
  const V r0 = rcpEstimate14(d, den);
  V e = hn::NegMulAdd(r0, den, one);
  e = hn::MulAdd(e, e, e);
  const V r1 = hn::MulAdd(e, r0, r0);
  const V q = hn::Mul(r1, n);
  delta = hn::Mul(hn::NegMulAdd(q, den, n), r1);
  return q;
}

// Lanes with |x| below 2^lowExp... or from 2^123 on: bits(|x|) - K1 as a
// signed value at least K2.
template <class D, class V = hn::Vec<D>>
HWY_INLINE auto outsideBand(D, V a, std::uint32_t k1, std::uint32_t k2) {
  const hn::RebindToSigned<D> di;
  const auto u = hn::Sub(hn::BitCast(di, a), hn::Set(di, static_cast<int32_t>(k1)));
  return hn::Gt(u, hn::Set(di, static_cast<int32_t>(k2) - 1));
}

// Lanes where either operand is outside that band: the larger of the two
// biased patterns, one compare.
template <class D, class V = hn::Vec<D>>
HWY_INLINE auto eitherOutsideBand(D, V a, V b, std::uint32_t k1, std::uint32_t k2) {
  const hn::RebindToSigned<D> di;
  const auto bias = heldConst(di, static_cast<int32_t>(k1));
  const auto u = hn::Max(hn::Sub(hn::BitCast(di, a), bias), hn::Sub(hn::BitCast(di, b), bias));
  return hn::Gt(u, heldConst(di, static_cast<int32_t>(k2) - 1));
}

// The high-accuracy reduction centres 0, 0.5, 1, 2 (and infinity, as the
// numerator -1 over the argument) with atan of each as a high part (21
// significant bits) and a low part; m1..m4 mark the lanes above each
// breakpoint.
template <class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
HWY_INLINE void selectCentre(D d, M m1, M m2, M m3, M m4, V& c, V& h, V& l) {
  c = hn::IfThenElseZero(m1, hn::Set(d, 0.5f));
  c = hn::IfThenElse(m2, hn::Set(d, 1.0f), c);
  c = hn::IfThenElse(m3, hn::Set(d, 2.0f), c);
  h = hn::IfThenElseZero(m1, cf(d, 0x3EED6338u));
  h = hn::IfThenElse(m2, cf(d, 0x3F490FD8u), h);
  h = hn::IfThenElse(m3, cf(d, 0x3F8DB710u), h);
  h = hn::IfThenElse(m4, cf(d, 0x3FC90FD8u), h);
  l = hn::IfThenElseZero(m1, cf(d, 0x31AC3768u));
  l = hn::IfThenElse(m2, cf(d, 0x34288858u), l);
  l = hn::IfThenElse(m3, cf(d, 0xB4DA2880u), l);
  l = hn::IfThenElse(m4, cf(d, 0x34A88858u), l);
}

template <int kAcc>
struct AtanK : KernelTraits<float> {
  static constexpr Special kSpecial = kAcc == kLow ? Special::None : Special::WithoutStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V a = hn::Abs(x);
    const V sx = signBit(d, x);
    const V one = hn::Set(d, 1.0f);
    if constexpr (kAcc == kHigh) {
      special = hn::RebindMask(d, outsideBand(d, a, 0x81000000u, 0xFC000000u));
      const auto r1 = hn::Gt(a, cf(d, 0x3EC00000u));
      const auto r2 = hn::Gt(a, cf(d, 0x3F3851ECu));
      const auto r3 = hn::Gt(a, cf(d, 0x3FE00000u));
      const auto r4 = hn::Gt(a, cf(d, 0x402C0000u));
      V c, h, l;
      selectCentre(d, r1, r2, r3, r4, c, h, l);
      // Numerator a - c (or -1), denominator c * a + 1 (or a).
      const V n = hn::IfThenElse(r4, hn::Set(d, -1.0f), hn::Sub(a, c));
      const V den = hn::IfThenElse(r4, a, hn::MulAdd(c, a, one));
      V delta;
      const V q = quotientWithLow(d, n, den, delta);
      delta = hn::Add(delta, l);
      const V s = hn::Mul(q, q);
      const V W = atanPolyHa(d, s);
      V y = hn::MulAdd(hn::Mul(W, s), q, delta);
      y = hn::Add(hn::Add(y, q), h);
      return hn::Or(y, sx);
    } else {
      const auto small = hn::Le(a, one);
      const V base = hn::Xor(hn::IfThenZeroElse(small, cf(d, 0x3FC90FDBu)), sx);
      V t;
      if constexpr (kAcc == kLow) {
        // 1/x, with magnitudes beyond 2^100 clamped: there 1/x is far below
        // an ulp of pi/2, and the clamp keeps infinities finite.
        const V ac = hn::Min(hn::Set(d, 0x1p100f), a);  // a NaN stays NaN
        const V r0 = rcpEstimate14(d, ac);
        const V r = hn::MulAdd(r0, hn::NegMulAdd(r0, ac, one), r0);
        t = hn::IfThenElse(small, x, hn::Xor(hn::Or(r, sx), cf(d, 0x80000000u)));
        const V P = atanPolyLa(d, hn::Mul(t, t));
        return hn::MulAdd(t, P, base);
      } else {
        special = hn::RebindMask(d, hn::Eq(hn::BitCast(hn::RebindToSigned<D>(), a),
                                           hn::Set(hn::RebindToSigned<D>(), 0x7F800000)));
        const V r0 = rcpEstimate14(d, x);
        const V r1 = hn::Mul(hn::NegMulAdd(x, r0, hn::Set(d, 2.0f)), r0);
        t = hn::IfThenElse(small, x, hn::Neg(r1));
        const V P = atanPolyEp(d, hn::Mul(t, t));
        return hn::MulAdd(t, P, base);
      }
    }
  }
  static StatusCode rare(const float* x, float* r) {
    vsatan_cout_rare(x, r);
    return StatusOk;
  }
};

template <int kAcc>
struct Atan2K : KernelTraits<float, 2, 1> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  // At 256 bits one vector per step: the zero-rule branch inside compute()
  // (high accuracy and fast) keeps the compiler from interleaving a longer
  // step, which then only passes its vectors through the stack. Low accuracy
  // has no such branch but stays at one as well: its longer steps run out of
  // the sixteen AVX2 registers, spill, and are no faster (two or four vectors
  // per step measured mostly 1-3% slower).
  static constexpr int kUnroll = HWY_TARGET <= HWY_AVX3 ? 4 : 1;
  // Lower accuracy at 256 bits: the step is one long chain (reciprocal,
  // quotient, scaling, polynomial) that runs out of the out-of-order window,
  // so the frame runs the quotient of the next vector ahead of the
  // polynomial of the current one.
  static constexpr bool kStaged = kAcc == kLow && HWY_TARGET > HWY_AVX3;

  // Lower accuracy, first half: the reduced argument t = min/max (negated
  // above the diagonal) and the base angle (0 or pi/2).
  template <class V>
  struct Half {
    V t, base;
  };
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE Half<V> front(D d, V y, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const V ay = hn::Abs(y), ax = hn::Abs(x);
    // |y| < |x| on the bit patterns: the same as on the values except in
    // NaN lanes, which are candidates and get the scalar routine's result.
    const auto k = hn::RebindMask(d, hn::Lt(hn::BitCast(di, ay), hn::BitCast(di, ax)));
    const V num = hn::IfThenElse(k, ay, hn::Neg(ax));
    const V den = hn::IfThenElse(k, ax, ay);
    // Every lane outside the band to the scalar routine, zeros included: it
    // gives the zero rule's values, and the branch-free step is much the
    // shorter.
    const V t = quotientByParts<true>(d, num, den, special);
    return {t, hn::IfThenZeroElse(k, cf(d, 0x3FC90FDBu))};
  }

  // Lower accuracy, second half: the polynomial and the quadrant.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V back(D d, V y, V x, const Half<V>& h) {
    const hn::RebindToSigned<D> di;
    const V sx = signBit(d, x), sy = signBit(d, y);
    const auto xneg = hn::RebindMask(d, hn::Lt(hn::BitCast(di, x), hn::Zero(di)));
    const V s = hn::Mul(h.t, h.t);
    V R = hn::MulAdd(h.t, atan2PolyLa(d, s), h.base);
    R = hn::Or(R, sx);
    R = hn::IfThenElse(xneg, hn::Add(R, cf(d, 0x40490FDBu)), R);
    return hn::Or(R, sy);
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V y, V x, hn::Mask<D>& special) {
    if constexpr (kAcc == kLow) {
      return back(d, y, x, front(d, y, x, special));
    } else {
      return computeWithZeroRule(d, y, x, special);
    }
  }

  // High accuracy and fast: the zero rule settles zero operands in the vector
  // code.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V computeWithZeroRule(D d, V y, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const V ay = hn::Abs(y), ax = hn::Abs(x);
    const V sx = signBit(d, x), sy = signBit(d, y);
    const V one = hn::Set(d, 1.0f);
    const V pi = cf(d, 0x40490FDBu), halfPi = cf(d, 0x3FC90FDBu);
    const auto xneg = hn::RebindMask(d, hn::Lt(hn::BitCast(di, x), hn::Zero(di)));
    V res;
    if constexpr (kAcc == kHigh) {
      const auto g1 = hn::Lt(hn::Mul(cf(d, 0x3EC00000u), ax), ay);
      const auto g2 = hn::Lt(hn::Mul(cf(d, 0x3F3851ECu), ax), ay);
      const auto g3 = hn::Lt(hn::Mul(cf(d, 0x3FE00000u), ax), ay);
      const auto g4 = hn::Lt(hn::Mul(cf(d, 0x402C0000u), ax), ay);
      V c, h, l;
      selectCentre(d, g1, g2, g3, g4, c, h, l);
      const V num = hn::IfThenElse(g4, hn::Neg(ax), hn::NegMulAdd(c, ax, ay));
      const V den = hn::IfThenElse(g4, ay, hn::MulAdd(c, ay, ax));
      const V r0 = rcpEstimate14(d, den);
      V e = hn::NegMulAdd(r0, den, one);
      e = hn::MulAdd(e, e, e);
      const V R = hn::MulAdd(e, r0, r0);
      const V q0 = hn::Mul(R, num);
      const V q = hn::MulAdd(R, hn::NegMulAdd(den, q0, num), q0);
      V ql = hn::Mul(hn::NegMulAdd(q, den, num), R);
      ql = hn::Add(ql, l);
      const V s = hn::Mul(q, q);
      const V p = hn::Mul(atanPolyHa(d, s), s);
      ql = hn::IfThenElse(xneg, hn::Add(ql, cf(d, 0x35ABBBD3u)), ql);
      V A = hn::MulAdd(q, p, ql);
      A = hn::Add(hn::Add(A, q), h);
      A = hn::Or(A, sx);
      A = hn::IfThenElse(xneg, hn::Add(A, cf(d, 0x40490FE0u)), A);
      res = hn::Or(A, sy);
    } else {
      // |y| < |x| on the bit patterns, as at lower accuracy.
      const auto k = hn::RebindMask(d, hn::Lt(hn::BitCast(di, ay), hn::BitCast(di, ax)));
      const V num = hn::IfThenElse(k, ay, hn::Neg(ax));
      const V den = hn::IfThenElse(k, ax, ay);
      V r = rcpEstimate14(d, den);
      r = hn::Mul(r, hn::NegMulAdd(den, r, hn::Set(d, 2.0f)));
      const V t = hn::Mul(num, r);
      const V s = hn::Mul(t, t);
      V R = hn::MulAdd(t, atanPolyEp(d, s), hn::IfThenZeroElse(k, halfPi));
      R = hn::Or(R, sx);
      R = hn::IfThenElse(xneg, hn::Add(R, pi), R);
      res = hn::Or(R, sy);
    }
    // Candidates for the zero rule and the scalar routine: an operand
    // outside [2^-124 (HA) or 2^-125, 2^123).
    const std::uint32_t k1 = kAcc == kHigh ? 0x81800000u : 0x81000000u;
    const std::uint32_t k2 = kAcc == kHigh ? 0xFB800000u : 0xFC000000u;
    const auto cand = hn::RebindMask(d, eitherOutsideBand(d, ay, ax, k1, k2));
    if (HWY_UNLIKELY(!hn::AllFalse(d, cand))) {
      res = atan2ZeroRule(d, y, x, sx, sy, xneg, halfPi, pi, cand, res, special);
    }
    return res;
  }
  static StatusCode rare(const float* y, const float* x, float* r) {
    vsatan2_cout_rare(*y, *x, r);
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_sAtan_D1LAynn(const float* s, float* d, int n) { return unaryKernel<AtanK<kLow>>(s, d, n); }
StatusCode own_ovks_sAtan_D1HAynn(const float* s, float* d, int n) { return unaryKernel<AtanK<kHigh>>(s, d, n); }
StatusCode own_ovks_sAtan_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<AtanK<kFast>>(s, d, n); }
StatusCode own_ovks_sAtan2_D1LAynn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<Atan2K<kLow>>(a, b, d, n);
}
StatusCode own_ovks_sAtan2_D1HAynn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<Atan2K<kHigh>>(a, b, d, n);
}
StatusCode own_ovks_sAtan2_D1EPnnn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<Atan2K<kFast>>(a, b, d, n);
}

}  // namespace ovk::vm
