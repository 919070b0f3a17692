// Complex multiplication, x * y and x * conj(y), with x = a + ib, y = c + id.
//
// High accuracy: single precision widens the parts to double, where the
// products are exact, and rounds one fused multiply-add per part to float;
// double precision evaluates each part as a double-double sum of two exact
// products for elements whose parts all lie in [2^-459, 2^510.5), and hands
// every other element to the scalar routine. The fast kernels take one fused
// multiply-add per part and recompute elements with heavy cancellation or a
// NaN. The scalar routines box infinite operands to directions, propagate
// NaNs, turn 0 * inf into NaN and evaluate finite doubles with exponent
// tracking, so no intermediate overflows or underflows; the high-accuracy
// copies report 12 for a finite product part that overflows.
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

// Multiplies arrays of complex numbers element by element, optionally conjugating the second
// operand. An export picks a function from its table, and that function runs CMulK through the
// shared block loop. CMulK::compute works on whole vectors and marks the lanes it cannot settle,
// and CMulK::rare redoes such an element through RareOf and cmulRare. There, finite operands go to
// finiteFloat or finiteDouble, while operands with an infinity or a NaN are replaced by simpler
// parts and put through formula. The flag kConj passes through these layers and only flips the
// sign of the two products that contain y's imaginary part.
template <class T>
struct CplxOf;
template <>
struct CplxOf<float> {
  using C = Complex32f;
};
template <>
struct CplxOf<double> {
  using C = Complex64f;
};

// The formula in the element precision on (substituted) parts.
template <bool kConj, class T>
void formula(T a, T b, T c, T d, T& re, T& im) {
  // The product with d is rounded first and the other one is fused, so each part takes two
  // roundings in T. With float inputs widened to double the first product is exact, which leaves
  // one rounding.
  if constexpr (!kConj) {
    re = std::fma(a, c, -opaque(b * d));
    im = std::fma(b, c, opaque(a * d));
  } else {
    re = std::fma(a, c, opaque(b * d));
    im = std::fma(b, c, -opaque(a * d));
  }
}

using cs::DD;
using cs::biasedExp;
using cs::bitsD;
using cs::ddPart;
using cs::fromBitsD;
using cs::pow2;
using cs::splitPart;
using cs::Split;

// One part u*v -/+ s*t of finite nonzero doubles, scaled so nothing
// overflows before the final composition.
template <bool kDiff>
double scaledPart(double u, double v, double s, double t, bool& overflow) {
  // Each factor becomes a significand in +-[1, 2) and an exponent, so the products of significands
  // stay below 4 whatever the inputs were. A zero factor has no such form, which is why
  // finiteDouble sends zeros to zeroPart.
  const Split su = splitPart(u), sv = splitPart(v), ss = splitPart(s), st = splitPart(t);
  const int eP = su.e + sv.e, eQ = ss.e + st.e;
  double mu = su.m, mv = sv.m, ms = ss.m, mt = st.m;
  int base;
  // With exponents more than 79 apart, the smaller product is below 2^-78 while the larger is at
  // least 1, so it is dropped. This also keeps the shift below within 79 either way, where pow2 is
  // valid.
  if (eP > eQ + 79) {
    ms = mt = 0;
    base = eP;
  } else if (eQ > eP + 79) {
    mu = mv = 0;
    base = eQ;
  } else {
    // Both products now share the scale 2^eP. With eP = 10 and eQ = 7, mt is multiplied by 2^-3
    // and base is 10.
    mt = mt * pow2(eQ - eP);
    base = eP;
  }
  DD r = ddPart<kDiff>(mu, mv, ms, mt);
  // Full cancellation leaves a zero, which has no exponent to normalize by.
  if (r.h == 0) return r.h;
  const int eh = biasedExp(r.h) - 1023;
  r.h *= pow2(-eh);
  r.l *= pow2(-eh);
  // The head is now in +-[1, 2) and E is the true exponent it stands for.
  const int E = base + eh;
  // Splits the head with 2^27 + 1 into a short upper piece hH and the remainder hL. The few
  // significant bits of hH let it be scaled into the denormal range exactly, which the F >= -12
  // branch relies on.
  const double c = opaque(r.h * 134217729.0);
  const double hH = opaque(c - opaque(c - r.h));
  const double hL = opaque(r.h - hH);
  double lp = opaque(r.l + hL);
  double v2 = opaque(hH + lp);
  // Adding the low part can carry the sum up to 2 or drop it just below 1, so the exponent is read
  // again and v2, hH and lp are all rescaled by it.
  const int ev = biasedExp(v2) - 1023;
  // F is the exponent field the result needs: with E = 0 and v2 = 1.5 it is 1023. Values from 1 to
  // 2046 are normal, lower ones denormal or zero, higher ones overflow.
  const int F = E + biasedExp(v2);
  v2 *= pow2(-ev);
  const double hH2 = hH * pow2(-ev);
  lp *= pow2(-ev);
  if (F >= 2047) {
    overflow = true;
    // The first multiplication stays finite and the second overflows, giving an infinity with the
    // sign of v2.
    return v2 * pow2(1023) * pow2(1023);
  }
  if (F >= 1) return fromBitsD((bitsD(v2) & 0x800FFFFFFFFFFFFFull) | (static_cast<std::uint64_t>(F) << 52));
  if (F >= -12) {
    // A denormal result has fewer bits, so rounding the already rounded v2 again could go wrong.
    // The two pieces are scaled separately instead: hH2 lands exactly and only lp is rounded to
    // the denormal grid. The scaling takes two steps because 2^(F - 1023) is not a normal number
    // for F <= 0.
    const double g = pow2(F + 53 - 1023);
    return opaque(opaque(hH2 * g) * pow2(-53)) + opaque(opaque(lp * g) * pow2(-53));
  }
  if (F >= -52) {
    // The field F + 53 lies in 1..40 here, so the number is built as a normal one and the
    // multiplication by 2^-53 rounds it into the denormal range.
    return fromBitsD((bitsD(v2) & 0x800FFFFFFFFFFFFFull) | (static_cast<std::uint64_t>(F + 53) << 52)) * pow2(-53);
  }
  // Underflows to zero by multiplication so that the sign of v2 is kept.
  return v2 * pow2(-1022) * pow2(-1022);
}

// One part from its single nonzero product (a zero part present).
template <bool kDiff>
double zeroPart(double u, double v, double s, double t) {
  // Both calls in finiteDouble pass all four parts, so one zero part makes at least one of the two
  // products zero in each call.
  const bool pz = u == 0 || v == 0, qz = s == 0 || t == 0;
  // With two zero products the addition is still carried out, because the sign of the zero depends
  // on both: -0 - (+0) is -0, but +0 - (+0) is +0.
  if (pz && qz) return std::fma(u, v, kDiff ? -opaque(s * t) : opaque(s * t));
  if (pz) return kDiff ? (-s) * t : s * t;
  return u * v;
}

template <bool kConj>
StatusCode finiteDouble(double a, double b, double c, double d, Complex64f* r) {
  // Accepts exponent fields 0x234 to 0x5FC, magnitudes in [2^-459, 2^510). Smaller fields wrap to
  // large unsigned values, so one comparison checks both ends. In this range the lowest bit of a
  // product is at least 2^-1022, so its rounding error is representable, and the sum of two
  // products cannot overflow.
  auto inRange = [](double x) { return static_cast<unsigned>(biasedExp(x) - 0x234) <= 0x3C8u; };
  if (inRange(a) && inRange(b) && inRange(c) && inRange(d)) {
    const DD re = ddPart<!kConj>(a, c, b, d);
    const DD im = ddPart<kConj>(b, c, a, d);
    r->re = re.h + re.l;
    r->im = im.h + im.l;
    return StatusOk;
  }
  bool overflow = false;
  if (a == 0 || b == 0 || c == 0 || d == 0) {
    r->re = zeroPart<!kConj>(a, c, b, d);
    r->im = zeroPart<kConj>(b, c, a, d);
    // The inputs are finite, so an infinite part can only come from overflow.
    overflow = std::isinf(r->re) || std::isinf(r->im);
  } else {
    r->re = scaledPart<!kConj>(a, c, b, d, overflow);
    r->im = scaledPart<kConj>(b, c, a, d, overflow);
  }
  return overflow ? StatusOverflowMet : StatusOk;
}

template <bool kConj>
StatusCode finiteFloat(float a, float b, float c, float d, Complex32f* r) {
  double re, im;
  formula<kConj>(double(a), double(b), double(c), double(d), re, im);
  // Products of two floats are far inside the double range, so overflow can first appear in this
  // narrowing, and the check below sees it.
  r->re = static_cast<float>(re);
  r->im = static_cast<float>(im);
  return std::isinf(r->re) || std::isinf(r->im) ? StatusOverflowMet : StatusOk;
}

// Reduces a part to a direction: an infinity becomes +-1, anything else a zero with the same sign.
template <class T>
T box(T p) {
  return std::copysign(std::isinf(p) ? T(1) : T(0), p);
}

// The special-element routine of Mul (kConj false) and MulByConj.
template <bool kConj, class T>
StatusCode cmulRare(T a, T b, T c, T d, typename CplxOf<T>::C* r) {
  using std::isfinite;
  using std::isinf;
  using std::isnan;
  if (isfinite(a) && isfinite(b) && isfinite(c) && isfinite(d)) {
    if constexpr (sizeof(T) == 4) {
      return finiteFloat<kConj>(a, b, c, d, r);
    } else {
      return finiteDouble<kConj>(a, b, c, d, r);
    }
  }
  const bool anyNan = isnan(a) || isnan(b) || isnan(c) || isnan(d);
  const bool xInf = isinf(a) || isinf(b), yInf = isinf(c) || isinf(d);
  const bool xNan = isnan(a) || isnan(b), yNan = isnan(c) || isnan(d);
  const T inf = std::numeric_limits<T>::infinity();
  // Parts that are not NaN become 1, so an infinity or zero cannot take part. Each result part
  // uses all four inputs, so a single NaN reaches both re and im.
  auto nanRule = [&]() {
    auto one = [](T p) { return isnan(p) ? p : T(1); };
    formula<kConj>(one(a), one(b), one(c), one(d), r->re, r->im);
    return StatusOk;
  };
  auto scaled = [&](T pa, T pb, T pc, T pd) {
    T re, im;
    formula<kConj>(pa, pb, pc, pd, re, im);
    r->re = re * inf;
    r->im = im * inf;
    return StatusOk;
  };
  // All-finite operands have returned already, so without a NaN the other operand holds an
  // infinity. The formula then meets 0 * inf in both parts and yields NaN; reducing finite parts
  // to +-1 keeps their size out of it.
  if ((a == 0 && b == 0) || (c == 0 && d == 0)) {
    if (anyNan) return nanRule();
    auto unit = [](T p) { return isfinite(p) && p != 0 ? std::copysign(T(1), p) : p; };
    formula<kConj>(unit(a), unit(b), unit(c), unit(d), r->re, r->im);
    return StatusOk;
  }
  // An infinite x wins over a NaN in y only if y also has an infinite part. Otherwise a NaN in y
  // falls through to nanRule at the end.
  if (xInf && (yInf || !yNan)) {
    auto unNan = [](T p) { return isnan(p) ? std::copysign(T(0), p) : p; };
    T pc = unNan(c), pd = unNan(d);
    // When both operands are infinite only their directions count, while a finite y keeps its
    // values because they decide the signs of the result.
    if (yInf) {
      pc = box(pc);
      pd = box(pd);
    }
    return scaled(box(a), box(b), pc, pd);
  }
  // x has no infinite part here, so this mirrors the case above with the roles swapped.
  if (yInf) {
    if (xNan) return nanRule();
    return scaled(a, b, box(c), box(d));
  }
  return nanRule();
}

StatusCode vcmul_cout_rare(float a, float b, float c, float d, Complex32f* r) { return cmulRare<false>(a, b, c, d, r); }
StatusCode vcmulbyconj_cout_rare(float a, float b, float c, float d, Complex32f* r) { return cmulRare<true>(a, b, c, d, r); }
StatusCode vzmul_cout_rare(double a, double b, double c, double d, Complex64f* r) { return cmulRare<false>(a, b, c, d, r); }
StatusCode vzmulbyconj_cout_rare(double a, double b, double c, double d, Complex64f* r) { return cmulRare<true>(a, b, c, d, r); }

template <class T, bool kConj>
struct RareOf {
  static StatusCode call(T a, T b, T c, T d, typename CplxOf<T>::C* r) {
    // The branch has to be resolved at compile time because the float and double routines take
    // different result pointer types.
    if constexpr (sizeof(T) == 4) {
      return kConj ? vcmulbyconj_cout_rare(a, b, c, d, r) : vcmul_cout_rare(a, b, c, d, r);
    } else {
      return kConj ? vzmulbyconj_cout_rare(a, b, c, d, r) : vzmul_cout_rare(a, b, c, d, r);
    }
  }
};

// Vector double-double part u*v -/+ s*t.
template <bool kDiff, class D, class V = hn::Vec<D>>
HWY_INLINE V ddVec(V u, V v, V s, V t) {
  const V p1 = hn::Mul(u, v);
  // The fused operation returns what the rounding of p1 lost, so p1 + e1 equals u*v exactly within
  // the accepted range.
  const V e1 = hn::MulSub(u, v, p1);
  V p2 = hn::Mul(s, t);
  V e2 = hn::MulSub(s, t, p2);
  if constexpr (kDiff) {
    p2 = hn::Neg(p2);
    e2 = hn::Neg(e2);
  }
  // Error-free addition that needs no ordering of p and q by size. The steps match cs::twoSum and
  // cs::ddPart, and their order must not be rearranged, or the error terms vanish.
  auto two = [](V p, V q, V& err) {
    const V sum = hn::Add(p, q);
    const V t0 = hn::Sub(p, sum);
    err = hn::Add(hn::Add(q, t0), hn::Sub(p, hn::Add(sum, t0)));
    return sum;
  };
  V r1, r2;
  const V s1 = two(p1, p2, r1);
  const V s2 = two(e1, e2, r2);
  const V h = hn::Add(s1, s2);
  const V r3 = hn::Add(hn::Sub(s1, h), s2);
  return hn::Add(h, hn::Add(r3, hn::Add(r1, r2)));
}

template <class TT, bool kConj, bool kFast>
struct CMulK {
  using R = TT;
  using C = typename CplxOf<TT>::C;
  static constexpr bool kStatus = !kFast;
  // Here d is the lane tag, so y's imaginary part is called e.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void compute(D d, V a, V b, V c, V e, V& re, V& im, hn::Mask<D>& special) {
    if constexpr (kFast) {
      const V q = hn::Mul(b, e), r = hn::Mul(a, e);
      re = kConj ? hn::MulAdd(a, c, q) : hn::MulSub(a, c, q);
      im = kConj ? hn::MulSub(b, c, r) : hn::MulAdd(b, c, r);
      // The factor is 2^-10 for float and 2^-20 for double. A result part no larger than that
      // fraction of the rounded product has lost too many leading bits: with q = 1 and re = 0.0005
      // the float lane is marked.
      const V k = hn::Set(d, static_cast<R>(sizeof(R) == 4 ? 0.0009765625 : 9.5367431640625e-07));
      const auto ok = hn::And(hn::Lt(hn::Mul(k, hn::Abs(q)), hn::Abs(re)), hn::Lt(hn::Mul(k, hn::Abs(r)), hn::Abs(im)));
      // Negating the less-than test, instead of testing the opposite, also marks lanes with a NaN,
      // since comparisons with NaN are false.
      special = hn::Not(ok);
    } else if constexpr (sizeof(R) == 4) {
      const hn::Rebind<double, hn::Half<D>> dd;
      const hn::Half<D> dh;
      // Widening doubles the size of the lanes, so each half of the vector is computed on its own
      // and the halves are joined again below.
      auto part = [&](auto lo) {
        auto w = [&](V v) { return lo ? hn::PromoteTo(dd, hn::LowerHalf(dh, v)) : hn::PromoteTo(dd, hn::UpperHalf(dh, v)); };
        const auto wa = w(a), wb = w(b), wc = w(c), we = w(e);
        const auto wre = kConj ? hn::MulAdd(wa, wc, hn::Mul(wb, we)) : hn::MulSub(wa, wc, hn::Mul(wb, we));
        const auto wim = kConj ? hn::MulSub(wb, wc, hn::Mul(wa, we)) : hn::MulAdd(wb, wc, hn::Mul(wa, we));
        return std::make_pair(hn::DemoteTo(dh, wre), hn::DemoteTo(dh, wim));
      };
      const auto lo = part(true);
      const auto hi = part(false);
      re = hn::Combine(d, hi.first, lo.first);
      im = hn::Combine(d, hi.second, lo.second);
      // Catches non-finite inputs as well as finite ones whose result overflowed when narrowed to
      // float.
      special = hn::Or(hn::Not(hn::IsFinite(re)), hn::Not(hn::IsFinite(im)));
    } else {
      const hn::RebindToSigned<D> di;
      auto out = [&](V x) {
        // Compares only the upper word without its sign. Zeros and denormals fall below the lower
        // bound, and infinities and NaNs lie above the upper one, so one pair of tests finds them
        // all.
        const auto h = hn::And(shiftedBits<32>(di, x),
                               hn::Set(di, 0x7FFFFFFFll));
        return hn::Or(hn::Lt(h, hn::Set(di, 0x23400000ll)), hn::Gt(h, hn::Set(di, 0x5FD6A09Dll)));
      };
      special = hn::RebindMask(d, hn::Or(hn::Or(out(a), out(b)), hn::Or(out(c), out(e))));
      // Computed for every lane, including marked ones, whose values here are not meaningful.
      re = ddVec<!kConj, D>(a, c, b, e);
      im = ddVec<kConj, D>(b, c, a, e);
    }
  }
  static StatusCode rare(R a, R b, R c, R d, C* r) { return RareOf<R, kConj>::call(a, b, c, d, r); }
};

template <class T, bool kConj, bool kFast>
StatusCode cmul(const typename CplxOf<T>::C* a, const typename CplxOf<T>::C* b, typename CplxOf<T>::C* r, int n) {
  return ComplexBinaryBlocks<CMulK<T, kConj, kFast>>::run(a, b, r, n);
}

template <class C>
using CBin = StatusCode (*)(const C*, const C*, C*, int);

StatusCode own_ovks_cMul_D1HAynn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) { return cmul<float, false, false>(a, b, r, n); }
StatusCode own_ovks_cMul_L9EPnnn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) { return cmul<float, false, true>(a, b, r, n); }
StatusCode own_ovks_zMul_D1HAynn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) { return cmul<double, false, false>(a, b, r, n); }
StatusCode own_ovks_zMul_L9EPnnn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) { return cmul<double, false, true>(a, b, r, n); }
StatusCode own_ovks_cMulByConj_D1HAynn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) { return cmul<float, true, false>(a, b, r, n); }
StatusCode own_ovks_cMulByConj_L9EPnnn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) { return cmul<float, true, true>(a, b, r, n); }
StatusCode own_ovks_zMulByConj_D1HAynn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) { return cmul<double, true, false>(a, b, r, n); }
StatusCode own_ovks_zMulByConj_L9EPnnn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) { return cmul<double, true, true>(a, b, r, n); }

// The first two slots hold the same kernel, so only the fast slot differs in accuracy and in
// reporting. The other three tables follow the same pattern.
constexpr MathKernelTable<CBin<Complex32f>> own_ovks_cMul_D1_ttab = {
    {own_ovks_cMul_D1HAynn, own_ovks_cMul_D1HAynn, own_ovks_cMul_L9EPnnn}};
constexpr MathKernelTable<CBin<Complex64f>> own_ovks_zMul_D1_ttab = {
    {own_ovks_zMul_D1HAynn, own_ovks_zMul_D1HAynn, own_ovks_zMul_L9EPnnn}};
constexpr MathKernelTable<CBin<Complex32f>> own_ovks_cMulByConj_D1_ttab = {
    {own_ovks_cMulByConj_D1HAynn, own_ovks_cMulByConj_D1HAynn, own_ovks_cMulByConj_L9EPnnn}};
constexpr MathKernelTable<CBin<Complex64f>> own_ovks_zMulByConj_D1_ttab = {
    {own_ovks_zMulByConj_D1HAynn, own_ovks_zMulByConj_D1HAynn, own_ovks_zMulByConj_L9EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// The exports check nothing themselves; pointers and length go to the selected kernel unchanged.
OVK_API StatusCode ovksMul_32fc_A21(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cMul_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cMul_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_32fc_A11(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cMul_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_64fc_A50(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zMul_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zMul_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_64fc_A26(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zMul_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMulByConj_32fc_A21(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cMulByConj_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMulByConj_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cMulByConj_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMulByConj_32fc_A11(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cMulByConj_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMulByConj_64fc_A50(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zMulByConj_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMulByConj_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zMulByConj_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMulByConj_64fc_A26(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zMulByConj_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }

}  // extern "C"
