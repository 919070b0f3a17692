// Double-precision arctangent kernels.
//   LA: |x| about the nearest multiple c of 1/4 below 7.875 (a table of 32
//       arctangents), t = (a - c)/(1 + c a), beyond that -1/min(a, 2^128) about
//       pi/2, and a degree-5 polynomial in t^2; no scalar lanes.
//   HA: five ranges about 0, 0.5, 1, 1.5 and (by -1/a) pi/2 with the centres'
//       arctangents as high and low parts, the quotient from a twice refined
//       reciprocal with its residual carried, degree 11 in t^2; |x| below
//       2^-1020 or from 2^993 (zeros, infinities, NaNs) go to vdatan_cout_rare.
//   EP: |x| <= 1 directly, otherwise -1/x about +-pi/2, degree 9 in t^2;
//       infinities go to vdatan_cout_rare.
// The two-argument kernels take atan(|y|/|x|) the same ways (HA about the
// same centres with ay - c ax over ax + c ay, the quotient and its residual
// each divided once; LA the smaller magnitude divided by the larger, degree
// 19; EP the same quotient with the one-argument EP polynomial), then pi - A
// for x < 0 and the sign of y; an operand below 2^-1020 or from 2^993 makes a
// lane a candidate: zero operands are settled in the vector code, the rest go
// to vdatan2_cout_rare. At 256 bits the division instruction is quicker than
// the estimate-and-refine reciprocal, so the two-argument kernels divide.
// The one-argument quotients start from a reciprocal estimate within 2^-14
// refined by fused multiply-adds. No status after the checks.
#include <cmath>
#include <cstdint>

#include "vm/atrig/kernels.h"
#include "vm/atrig/zero_rule.h"
#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/frame/rows.h"
#include "vm/root/estimate.h"

namespace ovk::vm {
namespace {

enum Acc { kLow, kHigh, kFast };

constexpr std::uint64_t kSignMask = 0x8000000000000000ull;
constexpr std::uint64_t kHalfPi = 0x3FF921FB54442D18ull;

template <class D, class V = hn::Vec<D>>
HWY_INLINE V cd(D d, std::uint64_t bits) {
  return hn::Set(d, fromBits<double>(bits));
}

// c[0] * x^(n-1) + ... + c[n-1] by fused Horner steps, from coefficient bits.
template <int kN, class D, class V = hn::Vec<D>>
HWY_INLINE V horner(D d, V x, const std::uint64_t (&c)[kN]) {
  V p = hn::MulAdd(cd(d, c[0]), x, cd(d, c[1]));
  for (int i = 2; i < kN; ++i) p = hn::MulAdd(p, x, cd(d, c[i]));
  return p;
}

// 1/x within 2^-14 for nonzero finite x of biased exponent below 2046: the
// float estimate of 1 plus the top 20 fraction bits, scaled by 2^-E with the
// sign of x (exact). kSigned false: x has a clear sign bit.
template <bool kSigned = true, class D, class V = hn::Vec<D>>
HWY_INLINE V rcpApprox(D d, V x) {
  const hn::RebindToSigned<D> di;
  const auto b = hn::BitCast(di, x);
  const auto ex = hn::And(b, hn::Set(di, 0x7FF0000000000000ll));
  const V f = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(di, 0x000FFFFF00000000ll)), hn::Set(di, 0x3FF0000000000000ll)));
  const hn::Rebind<float, D> df;
  const V g = hn::PromoteTo(d, rcpEstimate14(df, hn::DemoteTo(df, f)));
  auto scale = hn::Sub(hn::Set(di, 0x7FE0000000000000ll), ex);
  if constexpr (kSigned) scale = hn::Or(scale, hn::And(b, hn::Set(di, static_cast<std::int64_t>(kSignMask))));
  return hn::Mul(g, hn::BitCast(d, scale));
}

// The high-accuracy polynomial P(s), atan(t) ~ t + t s P(s) with s = t^2,
// as s * (odd powers of s over s^2) + (even powers): h11, h9, ..., h1 and
// h10, h8, ..., h0.
constexpr std::uint64_t kHaOdd[6] = {0x3F8BE4FBE6733718ull, 0x3FA6AD5558FE19C9ull, 0x3FAE12F1EDF7C393ull,
                                     0x3FB3B132B731E73Aull, 0x3FBC71C719F99F96ull, 0x3FC9999999998F43ull};
constexpr std::uint64_t kHaEven[6] = {0xBFA04CD71F92185Eull, 0xBFAA9E755CA13D23ull, 0xBFB1108D326C68EDull,
                                      0xBFB745D119677A4Full, 0xBFC2492492441A21ull, 0xBFD5555555555552ull};
// The fast polynomial P(s), atan(t) ~ t P(s): e9, e7, ..., e1 and e8, ..., e0.
constexpr std::uint64_t kEpOdd[5] = {0xBF5C95B5AB286A02ull, 0xBF9F791909CB44C4ull, 0xBFB56FCD7489159Aull,
                                     0xBFC2414862594647ull, 0xBFD55553391CE4C9ull};
constexpr std::uint64_t kEpEven[5] = {0x3F85E36A8CED7474ull, 0x3FAD6EE2DACE07AFull, 0x3FBC0236E7018BA7ull,
                                      0x3FC999069C08617Cull, 0x3FEFFFFFFEB5A845ull};

template <class D, class V = hn::Vec<D>>
HWY_INLINE V haPoly(D d, V s, V s2) {
  return hn::MulAdd(s, horner(d, s2, kHaOdd), horner(d, s2, kHaEven));
}
template <class D, class V = hn::Vec<D>>
HWY_INLINE V epPoly(D d, V s, V s2) {
  return hn::MulAdd(s, horner(d, s2, kEpOdd), horner(d, s2, kEpEven));
}

// The high-accuracy reduction centres 0, 0.5, 1, 1.5 (and, past the last
// bound, pi/2 by -1/a) with their arctangents as high and low parts, chosen by
// the four bound masks; c is left at 1.5 past the last bound.
template <class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
HWY_INLINE void selectCentre(D d, M m0, M m1, M m2, M m3, V& c, V& h, V& l) {
  c = hn::IfThenElseZero(m0, hn::Set(d, 0.5));
  h = hn::IfThenElseZero(m0, cd(d, 0x3FDDAC670561BB4Full));
  l = hn::IfThenElseZero(m0, cd(d, 0x3C7A2B7F222F65E2ull));
  c = hn::IfThenElse(m1, hn::Set(d, 1.0), c);
  h = hn::IfThenElse(m1, cd(d, 0x3FE921FB54442D18ull), h);
  l = hn::IfThenElse(m1, cd(d, 0x3C81A62633145C07ull), l);
  c = hn::IfThenElse(m2, hn::Set(d, 1.5), c);
  h = hn::IfThenElse(m2, cd(d, 0x3FEF730BD281F69Bull), h);
  l = hn::IfThenElse(m2, cd(d, 0x3C7007887AF0CBBDull), l);
  h = hn::IfThenElse(m3, cd(d, kHalfPi), h);
  l = hn::IfThenElse(m3, cd(d, 0x3C91A62633145C07ull), l);
}

// atan(k/4), k = 0 .. 31, rounded to nearest.
constexpr std::uint64_t kAtanQuarters[32] = {
    0x0000000000000000ull, 0x3FCF5B75F92C80DDull, 0x3FDDAC670561BB4Full, 0x3FE4978FA3269EE1ull,
    0x3FE921FB54442D18ull, 0x3FECAC7C57846F9Eull, 0x3FEF730BD281F69Bull, 0x3FF0D38F2C5BA09Full,
    0x3FF1B6E192EBBE44ull, 0x3FF270EF55A53A25ull, 0x3FF30B6D796A4DA8ull, 0x3FF38D6A6CE13353ull,
    0x3FF3FC176B7A8560ull, 0x3FF45B54837351A0ull, 0x3FF4AE10FC6589A5ull, 0x3FF4F68DEA672617ull,
    0x3FF5368C951E9CFDull, 0x3FF56F6F33A3E6A7ull, 0x3FF5A25052114E60ull, 0x3FF5D013C41ADABDull,
    0x3FF5F97315254857ull, 0x3FF61F06C6A92B89ull, 0x3FF6414D44094C7Cull, 0x3FF660B02C736A06ull,
    0x3FF67D8863BC99BDull, 0x3FF698213A9D5053ull, 0x3FF6B0BAE830C070ull, 0x3FF6C78C7EDEB195ull,
    0x3FF6DCC57BB565FDull, 0x3FF6F08F07435FECull, 0x3FF7030CF9403197ull, 0x3FF7145EAC2088A4ull};
static_assert(kAtanQuarters[1] == 0x3FCF5B75F92C80DDull && kAtanQuarters[4] == kHalfPi - 0x0010000000000000ull &&
              kAtanQuarters[31] == 0x3FF7145EAC2088A4ull);

template <int kAcc>
struct AtanDK : KernelTraits<double> {
  static constexpr Special kSpecial = kAcc == kLow ? Special::None : Special::WithoutStatus;
  // Lower and high accuracy at 256 bits: the step (reduction, refined
  // reciprocal, polynomial) is one long chain, so the frame runs the quotient
  // of the next vector ahead of the polynomial of the current one.
  static constexpr bool kStaged = kAcc != kFast && HWY_TARGET > HWY_AVX3;
  static constexpr int kUnroll = kStaged ? 1 : 4;

  // Lower accuracy, first half: the quotient about the nearest quarter (or
  // -1/a about pi/2) and that point's arctangent.
  template <class V>
  struct LowHalf {
    V t, h;
  };
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE LowHalf<V> frontLow(D d, V x) {
    const hn::RebindToSigned<D> di;
    const V a = hn::Abs(x);
    const V one = hn::Set(d, 1.0);
    const V shifter = cd(d, 0x4318000000000000ull);  // 1.5 * 2^50: a + shifter holds round(4a)
    const V v = hn::Add(a, shifter);
    const V c = hn::Sub(v, shifter);
    // round(4a) for a below 7.875; beyond, the entry is replaced (or a NaN
    // passes through the sum).
    const auto idx = hn::And(hn::BitCast(di, v), hn::Set(di, 31));
    V h = hn::BitCast(d, loadLanes(di, reinterpret_cast<const std::int64_t*>(kAtanQuarters), idx));
    V num = hn::Sub(a, c);
    V den = hn::MulAdd(c, a, one);
    const auto large = hn::Ge(a, cd(d, 0x401F800000000000ull));  // 7.875
    num = hn::IfThenElse(large, hn::Set(d, -1.0), num);
    den = hn::IfThenElse(large, hn::Min(cd(d, 0x47F0000000000000ull), a), den);
    h = hn::IfThenElse(large, cd(d, kHalfPi), h);
    const V r0 = rcpApprox<false>(d, den);  // den >= 0
    const V e = hn::NegMulAdd(r0, den, one);
    const V r1 = hn::MulAdd(r0, hn::MulAdd(e, e, e), r0);
    const V q0 = hn::Mul(num, r0);
    return {hn::MulAdd(r1, hn::NegMulAdd(q0, den, num), q0), h};
  }

  // Lower accuracy, second half: the polynomial and the sign.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V backLow(D d, V x, const LowHalf<V>& f) {
    const V t = f.t;
    const V s = hn::Mul(t, t), s2 = hn::Mul(s, s);
    const V A = hn::MulAdd(cd(d, 0x3FB2E9B9F5C4FE97ull), s, cd(d, 0xBFB74257C46790CCull));
    V B = hn::MulAdd(cd(d, 0x3FBC71BFEFF916A0ull), s, cd(d, 0xBFC249248EEF04DAull));
    B = hn::MulAdd(s2, A, B);
    const V ts = hn::Mul(t, s);
    const V C = hn::MulAdd(cd(d, 0x3FC999999998741Eull), s, cd(d, 0xBFD555555555554Dull));
    const V P = hn::MulAdd(s2, B, C);
    const V r = hn::Add(hn::MulAdd(ts, P, t), f.h);
    return hn::Xor(r, hn::Xor(x, hn::Abs(x)));
  }

  // High accuracy, first half: the quotient about the centre with its
  // residual (the centre's low part added) and the centre's high part.
  template <class V, class M>
  struct Half {
    V q, delta, h;
    M m0;
  };
  template <class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE Half<V, M> frontHigh(D d, V x, M& special) {
    const V a = hn::Abs(x);
    const V one = hn::Set(d, 1.0);
    const auto m0 = hn::Gt(a, hn::Set(d, 0.4375)), m1 = hn::Gt(a, hn::Set(d, 0.6875)),
               m2 = hn::Gt(a, hn::Set(d, 1.1875)), m3 = hn::Gt(a, hn::Set(d, 2.4375));
    V c, h, l;
    selectCentre(d, m0, m1, m2, m3, c, h, l);
    const V n = hn::IfThenElse(m3, hn::Set(d, -1.0), hn::Sub(a, c));
    const V den = hn::IfThenElse(m3, a, hn::MulAdd(c, a, one));
    const V r0 = rcpApprox<false>(d, den);  // den >= 0
    const V e = hn::NegMulAdd(r0, den, one);
    const V r1 = hn::MulAdd(hn::MulAdd(e, e, e), r0, r0);
    const V r2 = hn::MulAdd(hn::NegMulAdd(r1, den, one), r1, r1);
    const V q = hn::Mul(r2, n);
    V delta = hn::Mul(hn::NegMulAdd(q, den, n), r2);
    delta = hn::IfThenElse(m0, hn::Add(delta, l), delta);
    // |x| below 2^-1020 or from 2^993, by the upper word of |x|.
    special = upperWordOutside(a, 0x00300000u, 0x7DFFFFFFu);
    return {q, delta, h, m0};
  }

  // High accuracy, second half: the polynomial, the centre and the sign.
  template <class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE V backHigh(D d, V x, const Half<V, M>& f) {
    const V s = hn::Mul(f.q, f.q), s2 = hn::Mul(s, s);
    const V W = haPoly(d, s, s2);
    V y = hn::Add(hn::MulAdd(hn::Mul(W, s), f.q, f.delta), f.q);
    y = hn::IfThenElse(f.m0, hn::Add(y, f.h), y);
    return hn::Or(y, hn::And(x, cd(d, kSignMask)));
  }

  // The staged halves of the frame.
  template <class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE auto front(D d, V x, M& special) {
    if constexpr (kAcc == kLow) {
      return frontLow(d, x);
    } else {
      return frontHigh(d, x, special);
    }
  }
  template <class D, class V = hn::Vec<D>, class F>
  static HWY_INLINE V back(D d, V x, const F& f) {
    if constexpr (kAcc == kLow) {
      return backLow(d, x, f);
    } else {
      return backHigh(d, x, f);
    }
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    if constexpr (kAcc != kFast) {
      return back(d, x, front(d, x, special));
    } else {
      const V a = hn::Abs(x);
      const V sign = hn::And(x, cd(d, kSignMask));
      const V one = hn::Set(d, 1.0);
      const auto small = hn::Le(a, one);
      const V base = hn::Xor(hn::IfThenZeroElse(small, cd(d, kHalfPi)), sign);
      const V r0 = rcpApprox(d, x);
      const V e = hn::NegMulAdd(x, r0, one);
      const V r1 = hn::MulAdd(r0, hn::MulAdd(e, e, e), r0);
      const V t = hn::IfThenElse(small, x, hn::Neg(r1));
      const V s = hn::Mul(t, t), s2 = hn::Mul(s, s);
      const V P = epPoly(d, s, s2);
      special = hn::Eq(a, hn::Set(d, HUGE_VAL));
      return hn::MulAdd(t, P, base);
    }
  }
  static StatusCode rare(const double* x, double* r) {
    vdatan_cout_rare(x, r);
    return StatusOk;
  }
};


constexpr std::uint64_t kPiBits = 0x400921FB54442D18ull;

// The degree-19 polynomial Q(s) of the lower-accuracy two-argument kernel,
// atan(t) ~ t + t Q(s), in four chains of s^4.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V atan2PolyLa(D d, V s) {
  static constexpr std::uint64_t kA[5] = {0xBEF4FDB537ABC7A3ull, 0xBF82B2EC618E4BADull, 0xBFA4EFA2E563C1BCull,
                                          0xBFB11084009435E0ull, 0xBFC2492491EE55C7ull};
  static constexpr std::uint64_t kB[5] = {0x3F2CED0A36665209ull, 0x3F914F4C661116A5ull, 0x3FA7EC0FBC50683Bull,
                                          0x3FB3B12A49295651ull, 0x3FC999999997EE34ull};
  static constexpr std::uint64_t kC[5] = {0xBF52E67C93954C23ull, 0xBF9A5E83B081F69Cull, 0xBFAAD261EAA09954ull,
                                          0xBFB745D009BADA94ull, 0xBFD55555555553C5ull};
  static constexpr std::uint64_t kD[4] = {0x3F6F5A1DAE82AFB3ull, 0x3FA169980CB6AD4Full, 0x3FAE1749BD612DCFull,
                                          0x3FBC71C707F7D5B5ull};
  const V s2 = hn::Mul(s, s), s4 = hn::Mul(s2, s2);
  V B = hn::MulAdd(s, horner(d, s4, kA), horner(d, s4, kB));
  V Dv = hn::Mul(horner(d, s4, kD), s4);
  Dv = hn::MulAdd(s, horner(d, s4, kC), Dv);
  return hn::MulAdd(s2, B, Dv);
}

template <int kAcc>
struct Atan2DK : KernelTraits<double, 2, 1> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V y, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const V ay = hn::Abs(y), ax = hn::Abs(x);
    const V sx = hn::And(x, cd(d, kSignMask)), sy = hn::And(y, cd(d, kSignMask));
    const V pi = cd(d, kPiBits), halfPi = cd(d, kHalfPi);
    const auto xneg = hn::RebindMask(d, hn::Lt(hn::BitCast(di, x), hn::Zero(di)));
    V res;
    if constexpr (kAcc == kHigh) {
      const auto g1 = hn::Lt(hn::Mul(hn::Set(d, 0.4375), ax), ay);
      const auto g2 = hn::Lt(hn::Mul(hn::Set(d, 0.6875), ax), ay);
      const auto g3 = hn::Lt(hn::Mul(hn::Set(d, 1.1875), ax), ay);
      const auto g4 = hn::Lt(hn::Mul(hn::Set(d, 2.4375), ax), ay);
      V c, h, l;
      selectCentre(d, g1, g2, g3, g4, c, h, l);
      const V num = hn::IfThenElse(g4, hn::Neg(ax), hn::NegMulAdd(c, ax, ay));
      const V den = hn::IfThenElse(g4, ay, hn::MulAdd(c, ay, ax));
      const V q = hn::Div(num, den);
      V ql = hn::Div(hn::NegMulAdd(q, den, num), den);
      const V s = hn::Mul(q, q), s2 = hn::Mul(s, s);
      const V p = hn::Mul(haPoly(d, s, s2), s);
      ql = hn::IfThenElse(g1, hn::Add(ql, l), ql);
      // pi's low part here is a short constant, not the double nearest pi - pi_hi.
      ql = hn::IfThenElse(xneg, hn::Add(ql, cd(d, 0xBCA1A64000000000ull)), ql);
      V A = hn::MulAdd(q, p, ql);
      A = hn::Add(q, A);
      A = hn::IfThenElse(g1, hn::Add(A, h), A);
      A = hn::Xor(A, sx);
      A = hn::IfThenElse(xneg, hn::Add(A, pi), A);
      res = hn::Or(A, sy);
    } else {
      const auto k = hn::Lt(ay, ax);
      const V num = hn::IfThenElse(k, ay, hn::Neg(ax));
      const V den = hn::IfThenElse(k, ax, ay);
      V R;
      if constexpr (kAcc == kLow) {
        const V t = hn::Div(num, den);
        const V Q = atan2PolyLa(d, hn::Mul(t, t));
        R = hn::Add(hn::MulAdd(t, Q, t), hn::IfThenZeroElse(k, halfPi));
      } else {
        const V t = hn::Div(num, den);
        const V s = hn::Mul(t, t);
        R = hn::MulAdd(t, epPoly(d, s, hn::Mul(s, s)), hn::IfThenZeroElse(k, halfPi));
      }
      R = hn::Or(R, sx);
      R = hn::IfThenElse(xneg, hn::Add(R, pi), R);
      res = hn::Or(R, sy);
    }
    // Candidates: an operand below 2^-1020 or from 2^993, by the upper words.
    const auto cand = hn::Or(upperWordOutside(ay, 0x00300000u, 0x7DFFFFFFu), upperWordOutside(ax, 0x00300000u, 0x7DFFFFFFu));
    if (HWY_UNLIKELY(!hn::AllFalse(d, cand))) res = atan2ZeroRule(d, y, x, sx, sy, xneg, halfPi, pi, cand, res, special);
    return res;
  }
  static StatusCode rare(const double* y, const double* x, double* r) {
    vdatan2_cout_rare(*y, *x, r);
    return StatusOk;
  }
};

}  // namespace

void vdatan_cout_rare(const double* in, double* out) {
  const double x = *in;
  const std::uint64_t b = bitsOf(x);
  const std::uint64_t sign = b & kSignMask;
  if ((b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
    *out = (b & 0x000FFFFFFFFFFFFFull) != 0 ? x + x : fromBits<double>(kHalfPi | sign);
    return;
  }
  const double a = fromBits<double>(b & ~kSignMask);
  double y;
  if (a >= 0x1p54) {
    y = fromBits<double>(kHalfPi);
  } else if ((b & 0x7FF0000000000000ull) == 0) {
    y = a + a * a;
  } else {
    y = a * (a + 1.0);
  }
  *out = fromBits<double>((bitsOf(y) & ~kSignMask) | sign);
}

StatusCode own_ovks_dAtan_D1LAynn(const double* s, double* d, int n) { return unaryKernel<AtanDK<kLow>>(s, d, n); }
StatusCode own_ovks_dAtan_D1HAynn(const double* s, double* d, int n) { return unaryKernel<AtanDK<kHigh>>(s, d, n); }
StatusCode own_ovks_dAtan_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<AtanDK<kFast>>(s, d, n); }
StatusCode own_ovks_dAtan2_D1LAynn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<Atan2DK<kLow>>(a, b, d, n);
}
StatusCode own_ovks_dAtan2_D1HAynn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<Atan2DK<kHigh>>(a, b, d, n);
}
StatusCode own_ovks_dAtan2_D1EPnnn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<Atan2DK<kFast>>(a, b, d, n);
}

}  // namespace ovk::vm
