// Complex division a / b = ((ar br + ai bi) + i (ai br - ar bi)) / |b|^2.
//
// High accuracy: single precision works in double (exact products, one true
// division of |b|^2 per vector, each part rounded once to float); double
// precision carries |b|^2 and both numerators as double-double pairs with a
// refined reciprocal and its correction, for elements whose parts all lie in
// [2^-459, 7.25e141); other elements go to the scalar routine, which follows
// fixed rules for zeros, infinities and NaNs and divides finite doubles with
// exponent tracking, so only a quotient beyond the type's range overflows
// (status 12). The fast kernels multiply by a reciprocal estimate and have no
// special path: a zero divisor gives NaN parts.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "ovkvm.h"
#include "vm/arith/cblocks.h"
#include "vm/arith/cscalar.h"
#include "vm/frame/lanes.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

using cs::biasedExp;
using cs::DD;
using cs::ddPart;
using cs::pow2;
using cs::Split;
using cs::splitPart;
using cs::withExp;

// Reduces a part to its direction: an infinity becomes 1 and anything else, NaN included, becomes
// 0, each with the sign of p. cdivRare multiplies by these units so that signs survive while
// infinities do not turn the sums into NaN.
template <class T>
T unitOf(T p) {
  return std::copysign(std::isinf(p) ? T(1) : T(0), p);
}

// Finite single precision: in double, one rounding per part.
StatusCode finiteFloat(float ar, float ai, float br, float bi, Complex32f* r) {
  // A product of two floats needs at most 48 bits and so is exact in double. Squares of float
  // denormals do not underflow there either, so d is nonzero as long as b is, which cdivRare has
  // checked.
  const double a = ar, b = ai, c = br, e = bi;
  const double d = std::fma(c, c, opaque(e * e));
  r->re = static_cast<float>(std::fma(a, c, opaque(b * e)) / d);
  r->im = static_cast<float>(std::fma(b, c, -opaque(a * e)) / d);
  // The quotients are finite in double, so an infinity here comes from the narrowing to float:
  // 1e30 / 1e-30 is 1e60 in double and infinite as a float.
  return std::isinf(r->re) || std::isinf(r->im) ? StatusOverflowMet : StatusOk;
}

// A numerator term pair x*y -/+ u*v of split parts with its base exponent;
// a zero factor drops its term.
struct Num {
  // The value is (v.h + v.l) * 2^base, which keeps products beyond the range of double
  // representable until composePart applies the exponent.
  DD v;
  int base;
};
// Only x and u are tested for zero, so y and v must be nonzero. finiteDouble passes the parts of a
// as x and u, and the parts of b as y and v after handling a zero part of b separately.
template <bool kDiff>
Num numerator(Split x, Split y, Split u, Split v) {
  const bool pz = x.m == 0, qz = u.m == 0;
  const int eP = x.e + y.e, eQ = u.e + v.e;
  // A term more than 79 binary orders below the other is dropped. Past these two tests the
  // exponents differ by at most 79, so the second term can be scaled to the first one's base: with
  // eP = 10 and eQ = 7 it is multiplied by 2^-3.
  if (qz || (!pz && eP > eQ + 79)) return {ddPart<kDiff>(x.m, y.m, 0.0, 0.0), eP};
  if (pz || eQ > eP + 79) return {ddPart<kDiff>(0.0, 0.0, u.m, v.m), eQ};
  return {ddPart<kDiff>(x.m, y.m, u.m, v.m * pow2(eQ - eP)), eP};
}

// One quotient part N * R' * 2^(numBase - denBase + eR).
double composePart(Num n, double rp, double delta, int denBase, int eR, bool& overflow) {
  // Exact cancellation ends here: a zero has no exponent to extract, and the positive rp keeps its
  // sign.
  if (n.v.h == 0) return rp * n.v.h;
  const int eh = biasedExp(n.v.h) - 1023;
  const double nh = n.v.h * pow2(-eh), nl = n.v.l * pow2(-eh);
  const int base = n.base + eh;
  const double p = opaque(rp * nh);
  // Multiplying by 2^27 + 1 splits p so that head keeps its upper 26 bits. The tail collects the
  // rest: what head leaves of rp * nh, the low numerator word, and the reciprocal's correction
  // delta.
  const double c = opaque(p * 134217729.0);
  const double head = opaque(c - opaque(c - p));
  const double rem = std::fma(rp, nh, -head);
  const double tail = std::fma(rp, nl, opaque(rp * delta) * nh) + rem;
  const double q = opaque(head + tail);
  const int eq = biasedExp(q) - 1023;
  // The true exponent of the quotient is put together in integers, so no intermediate power of two
  // can overflow or underflow before the result's range is known.
  const int E = eq + base - denBase + eR;
  const double qs = q * pow2(-eq);
  if (E >= 1024) {
    overflow = true;
    // The first product is still finite and the second overflows, giving an infinity with the sign
    // of the quotient.
    return qs * pow2(1023) * pow2(1023);
  }
  if (E >= -1022) return withExp(qs, E + 1023);
  // q is already rounded to 53 bits, and shifting it into the denormals would round it again. The
  // short head shifts exactly here (at E = -1035 its last bit stays well above 2^-1074), so the
  // tail takes the one rounding to the denormal grid and the sum is exact.
  if (E >= -1035) {
    const double g = pow2(E + 53);
    return opaque(opaque(head * pow2(-eq) * g) * pow2(-53)) + opaque(opaque(tail * pow2(-eq) * g) * pow2(-53));
  }
  // At E = -1075 the value is at least half of the smallest denormal 2^-1074 and can still round
  // up to it. Below that it is less than half, and the last return yields a zero with the
  // quotient's sign.
  if (E >= -1075) return opaque(qs * pow2(E + 53)) * pow2(-53);
  return qs * pow2(-1022) * pow2(-1022);
}

// Requires finite parts and a nonzero b. Divisors with a zero part and a zero a are settled first,
// because the general branch takes exponents of nonzero values.
StatusCode finiteDouble(double ar, double ai, double br, double bi, Complex64f* r) {
  bool overflow = false;
  if (bi == 0) {
    // With bi zero the quotient is a plain division by br. A zero numerator part goes through the
    // full formula instead, so that the sign of the zero comes from both products: the sum is -0
    // only when both terms are -0.
    r->re = ar == 0 ? std::fma(ar, br, opaque(ai * bi)) : ar / br;
    r->im = ai == 0 ? std::fma(ai, br, -opaque(ar * bi)) : ai / br;
    overflow = std::isinf(r->re) || std::isinf(r->im);
  } else if (br == 0) {
    // Dividing by i*bi swaps the parts: (ar + i ai) / (i bi) = ai/bi - i ar/bi.
    r->re = ai == 0 ? std::fma(ar, br, opaque(ai * bi)) : ai / bi;
    r->im = ar == 0 ? std::fma(ai, br, -opaque(ar * bi)) : -ar / bi;
    overflow = std::isinf(r->re) || std::isinf(r->im);
  } else if (ar == 0 && ai == 0) {
    // |b|^2 is positive and cannot change a zero's sign, so the numerators alone are the result.
    r->re = std::fma(ar, br, opaque(ai * bi));
    r->im = std::fma(ai, br, -opaque(ar * bi));
  } else {
    const Split sar = splitPart(ar), sai = splitPart(ai), sbr = splitPart(br), sbi = splitPart(bi);
    DD den;
    int denBase;
    // |b|^2 is kept as den * 2^denBase. The smaller square is dropped once the exponents of br and
    // bi differ by 40 or more: 100 against 60 gives 200 > 199, while 100 against 61 keeps both.
    if (2 * sbr.e > 2 * sbi.e + 79) {
      den = ddPart<false>(sbr.m, sbr.m, 0.0, 0.0);
      denBase = 2 * sbr.e;
    } else if (2 * sbi.e > 2 * sbr.e + 79) {
      den = ddPart<false>(sbi.m, sbi.m, 0.0, 0.0);
      denBase = 2 * sbi.e;
    } else {
      const double t = sbi.m * pow2(sbi.e - sbr.e);
      den = ddPart<false>(sbr.m, sbr.m, t, t);
      denBase = 2 * sbr.e;
    }
    // The reciprocal is split into rp in [1, 2) and 2^eR, and den is scaled by the same 2^eR so
    // that rp * dh is close to 1. For den.h = 8, R is 0.125, eR is -3, and rp and dh are both 1.
    // delta is the residual 1 - rp * (dh + dl), so rp * (1 + delta) corrects for the low word as
    // well.
    const double R = 1.0 / den.h;
    const int eR = biasedExp(R) - 1023;
    const double rp = R * pow2(-eR);
    const double dh = den.h * pow2(eR), dl = den.l * pow2(eR);
    const double delta = std::fma(-rp, dl, std::fma(-rp, dh, 1.0));
    // Real: ar*br + ai*bi; imaginary: ai*br - ar*bi.
    const Num nre = numerator<false>(sar, sbr, sai, sbi);
    const Num nim = numerator<true>(sai, sbr, sar, sbi);
    r->re = composePart(nre, rp, delta, denBase, eR, overflow);
    r->im = composePart(nim, rp, delta, denBase, eR, overflow);
  }
  return overflow ? StatusOverflowMet : StatusOk;
}

// The scalar routine: the class of the element decides.
template <class T, class C>
StatusCode cdivRare(T ar, T ai, T br, T bi, C* r) {
  using std::isfinite;
  using std::isinf;
  using std::isnan;
  const T nan = std::numeric_limits<T>::quiet_NaN();
  const T inf = std::numeric_limits<T>::infinity();
  const bool aFin = isfinite(ar) && isfinite(ai), bFin = isfinite(br) && isfinite(bi);
  const bool bZero = br == 0 && bi == 0, aZero = ar == 0 && ai == 0;
  const bool aInf = isinf(ar) || isinf(ai), bInf = isinf(br) || isinf(bi);
  const bool aNan = isnan(ar) || isnan(ai);
  if (aFin && bFin && !bZero) {
    if constexpr (sizeof(T) == 4) {
      return finiteFloat(ar, ai, br, bi, r);
    } else {
      return finiteDouble(ar, ai, br, bi, r);
    }
  }
  if (bZero) {
    if (aZero || (aNan && !aInf)) {
      r->re = r->im = nan;
    } else {
      // The infinity takes the sign of br; the sign of bi has no effect. A zero part of a gives 0
      // * inf, so (1 + 0i) / (+0 + 0i) is inf in the real part and NaN in the imaginary part.
      const T s = std::copysign(inf, br);
      r->re = ar * s;
      r->im = ai * s;
    }
    return StatusOk;
  }
  if (bInf) {
    if (aFin) {
      T x = ar, y = ai;
      constexpr int kBig = sizeof(T) == 4 ? 208 : 1942;
      // With both parts of b infinite, x and y are added at full size and may overflow, and 0 *
      // inf would then give NaN instead of a signed zero. Two floats of 3e38 would do so. Scaling
      // both down keeps the sign of the sum; if either is below kBig, it is too small to push the
      // other over the limit.
      if (isinf(br) && isinf(bi)) {
        if constexpr (sizeof(T) == 4) {
          auto bexp = [](float v) {
            std::uint32_t u;
            std::memcpy(&u, &v, 4);
            return static_cast<int>((u >> 23) & 0xFF);
          };
          if (bexp(x) >= kBig && bexp(y) >= kBig) {
            x = std::ldexp(x, -48);
            y = std::ldexp(y, -48);
          }
        } else {
          if (biasedExp(x) >= kBig && biasedExp(y) >= kBig) {
            x = x * pow2(-106);
            y = y * pow2(-106);
          }
        }
      }
      const T ur = unitOf(br), ui = unitOf(bi);
      r->re = T(0) * (x * ur + y * ui);
      r->im = T(0) * (y * ur - x * ui);
    } else {
      r->re = r->im = nan;
    }
    return StatusOk;
  }
  if (bFin && aInf) {
    // Finite parts of a shrink to signed zeros and the sums supply the signs: (inf + 1i) / (2 -
    // 3i) gives inf * 2 and inf * 3. A sum that comes out as zero gives NaN.
    const T ur = unitOf(ar), ui = unitOf(ai);
    r->re = inf * (ur * br + ui * bi);
    r->im = inf * (ui * br - ur * bi);
    return StatusOk;
  }
  r->re = r->im = nan;
  return StatusOk;
}

StatusCode vcdiv_cout_rare(float ar, float ai, float br, float bi, Complex32f* r) { return cdivRare(ar, ai, br, bi, r); }
StatusCode vzdiv_cout_rare(double ar, double ai, double br, double bi, Complex64f* r) { return cdivRare(ar, ai, br, bi, r); }

// The kernel plugged into ComplexBinaryBlocks. The fast variants leave special untouched, so the
// driver never reaches rare for them and kStatus can be false.
template <class TT, bool kFast>
struct CDivK {
  using R = TT;
  using C = std::conditional_t<sizeof(TT) == 4, Complex32f, Complex64f>;
  static constexpr bool kStatus = !kFast;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void compute(D d, V ar, V ai, V br, V bi, V& re, V& im, hn::Mask<D>& special) {
    if constexpr (kFast && sizeof(R) == 4) {
      const V den = hn::Add(hn::Mul(br, br), hn::Mul(bi, bi));
      const V rn = hn::MulAdd(ai, bi, hn::Mul(ar, br));
      const V in = hn::MulSub(ai, br, hn::Mul(ar, bi));
      // The estimate is used without refinement, so its precision on the target bounds that of the
      // result.
      const V rc = hn::ApproximateReciprocal(den);
      re = hn::Mul(rn, rc);
      im = hn::Mul(in, rc);
    } else if constexpr (kFast) {
      const V den = hn::MulAdd(br, br, hn::Mul(bi, bi));
      const V r0 = recipEstimate(d, den);
      // With e = 1 - r0 * den, the factor 1 + e + e^2 leaves a relative error of about e^3: an
      // estimate good to 2^-20 ends near 2^-60 before rounding. For den = 0, r0 is infinite and e
      // becomes NaN, which spreads to both parts.
      const V e = hn::NegMulAdd(r0, den, hn::Set(d, 1.0));
      const V rc = hn::MulAdd(hn::MulAdd(e, e, e), r0, r0);
      re = hn::Mul(hn::MulAdd(ar, br, hn::Mul(ai, bi)), rc);
      im = hn::Mul(hn::MulSub(ai, br, hn::Mul(ar, bi)), rc);
    } else if constexpr (sizeof(R) == 4) {
      const hn::Half<D> dh;
      const hn::Rebind<double, hn::Half<D>> dd;
      // Each half of the float vector fills a whole vector of doubles, so the arithmetic runs
      // twice. Combine takes the upper half first.
      auto part = [&](bool lo) {
        auto w = [&](V v) { return lo ? hn::PromoteTo(dd, hn::LowerHalf(dh, v)) : hn::PromoteTo(dd, hn::UpperHalf(dh, v)); };
        const auto a = w(ar), b = w(ai), c = w(br), e = w(bi);
        const auto den = hn::MulAdd(c, c, hn::Mul(e, e));
        const auto inv = hn::Div(hn::Set(dd, 1.0), den);
        const auto rn = hn::Mul(hn::MulAdd(a, c, hn::Mul(b, e)), inv);
        const auto in = hn::Mul(hn::MulSub(b, c, hn::Mul(a, e)), inv);
        return std::make_pair(hn::DemoteTo(dh, rn), hn::DemoteTo(dh, in));
      };
      const auto lo = part(true), hi = part(false);
      re = hn::Combine(d, hi.first, lo.first);
      im = hn::Combine(d, hi.second, lo.second);
      // Checking the results is enough: an infinite or NaN input, a zero divisor and a quotient
      // too large for float all leave a non-finite part.
      special = hn::Or(hn::Not(hn::IsFinite(re)), hn::Not(hn::IsFinite(im)));
    } else {
      const hn::RebindToSigned<D> di;
      auto out = [&](V x) {
        // With the sign bit cleared, the high words order like the magnitudes, so two integer
        // comparisons catch zeros, denormals, infinities and NaNs together. The lower limit has
        // exponent field 0x234 = 564, and 564 - 1023 = -459. A purely real or imaginary operand
        // therefore takes the scalar path too.
        const auto h = hn::And(shiftedBits<32>(di, x),
                               hn::Set(di, 0x7FFFFFFFll));
        return hn::Or(hn::Lt(h, hn::Set(di, 0x23400000ll)), hn::Gt(h, hn::Set(di, 0x5D6306FDll)));
      };
      special = hn::RebindMask(d, hn::Or(hn::Or(out(ar), out(ai)), hn::Or(out(br), out(bi))));
      // |b|^2 as a pair.
      const V p1 = hn::Mul(br, br), p2 = hn::Mul(bi, bi);
      // With a fused multiply-subtract these are the exact rounding errors of the squares. Parts
      // of at least 2^-459 have no bits below 2^-511, so the products have none below 2^-1022 and
      // the errors do not underflow.
      const V e1 = hn::MulSub(br, br, p1), e2 = hn::MulSub(bi, bi, p2);
      const V dh = hn::Add(p1, p2);
      // The rounding error of p1 + p2, found without knowing which of them is larger.
      const V t = hn::Add(hn::Add(p2, hn::Sub(p1, dh)), hn::Sub(p1, hn::Add(dh, hn::Sub(p1, dh))));
      const V dl = hn::Add(t, hn::Add(e1, e2));
      // Reciprocal of the head, refined to about full precision.
      const V r0 = recipEstimate(d, dh);
      const V one = hn::Set(d, 1.0);
      const V eps = hn::NegMulAdd(dh, r0, one);
      const V r1 = hn::MulAdd(r0, hn::MulAdd(eps, eps, eps), r0);
      // Adds one more order to r1, giving r0 * (1 + eps + eps^2 + eps^3). delta is then measured
      // against both words of |b|^2, so R + rlo is the reciprocal of the pair.
      const V R = hn::MulAdd(r1, hn::NegMulAdd(r0, dh, one), r0);
      const V delta = hn::NegMulAdd(R, dl, hn::NegMulAdd(R, dh, one));
      const V rlo = hn::Mul(delta, R);
      // Computes u*v + s*w, or the difference, as nh + nl and multiplies it by R + rlo. The
      // product errors matter when the products cancel: for (1 + 2^-30)(1 - 2^-30) - 1*1, q1
      // rounds to 1 and s0 is 0, but f1 holds -2^-60, which becomes nh.
      auto numer = [&](V u, V v, V s, V w, bool diff) {
        const V q1 = hn::Mul(u, v), f1 = hn::MulSub(u, v, q1);
        V q2 = hn::Mul(s, w), f2 = hn::MulSub(s, w, q2);
        if (diff) {
          q2 = hn::Neg(q2);
          f2 = hn::Neg(f2);
        }
        auto two = [](V p, V q, V& err) {
          const V sum = hn::Add(p, q);
          const V t0 = hn::Sub(p, sum);
          err = hn::Add(hn::Add(q, t0), hn::Sub(p, hn::Add(sum, t0)));
          return sum;
        };
        V tt, vv;
        const V s0 = two(q1, q2, tt);
        const V u0 = two(f1, f2, vv);
        const V nh = hn::Add(s0, u0);
        const V w0 = hn::Add(u0, hn::Sub(s0, nh));
        const V nl = hn::Add(w0, hn::Add(tt, vv));
        // The small products are summed first and the leading nh * R is added last in the outer
        // multiply-add.
        return hn::MulAdd(nh, R, hn::MulAdd(nl, R, hn::Mul(nh, rlo)));
      };
      re = numer(ar, br, ai, bi, false);
      im = numer(ai, br, ar, bi, true);
    }
  }
  static StatusCode rare(R ar, R ai, R br, R bi, C* r) {
    if constexpr (sizeof(R) == 4) {
      return vcdiv_cout_rare(ar, ai, br, bi, r);
    } else {
      return vzdiv_cout_rare(ar, ai, br, bi, r);
    }
  }
};

template <class C>
using CBin = StatusCode (*)(const C*, const C*, C*, int);

StatusCode own_ovks_cDiv_L9HAynn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) { return ComplexBinaryBlocks<CDivK<float, false>>::run(a, b, r, n); }
StatusCode own_ovks_cDiv_D1EPnnn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) { return ComplexBinaryBlocks<CDivK<float, true>>::run(a, b, r, n); }
StatusCode own_ovks_zDiv_D1HAynn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) { return ComplexBinaryBlocks<CDivK<double, false>>::run(a, b, r, n); }
StatusCode own_ovks_zDiv_D1EPnnn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) { return ComplexBinaryBlocks<CDivK<double, true>>::run(a, b, r, n); }

// The first two slots share the accurate kernel and the third holds the fast one. The exported
// functions index the table with the accuracy constants, so the entries must stay in the order of
// those constants' values.
constexpr MathKernelTable<CBin<Complex32f>> own_ovks_cDiv_D1_ttab = {
    {own_ovks_cDiv_L9HAynn, own_ovks_cDiv_L9HAynn, own_ovks_cDiv_D1EPnnn}};
constexpr MathKernelTable<CBin<Complex64f>> own_ovks_zDiv_D1_ttab = {
    {own_ovks_zDiv_D1HAynn, own_ovks_zDiv_D1HAynn, own_ovks_zDiv_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// The exported functions only select a slot; length and pointers are checked in
// ComplexBinaryBlocks::run, whose status is returned unchanged.
OVK_API StatusCode ovksDiv_32fc_A21(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cDiv_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cDiv_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32fc_A11(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cDiv_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64fc_A50(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zDiv_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zDiv_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64fc_A26(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zDiv_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }

}  // extern "C"
