// Complex argument arg z = atan2(im, re) in [-pi, pi] in three classes per
// type. The vector paths work on x = |re|, y = |im|: the high-accuracy
// kernels reduce y/x about one of four breakpoints b (atan(y/x) = atan(b) +
// atan((y - b x) / (x + b y))) and carry the quotient in two parts; the
// others swap so that the quotient lies in [-1, 1] with an offset of pi/2.
// An odd polynomial gives the arctangent, the signs of re and im place it in
// its quadrant. Elements with a zero, tiny, huge, infinite or NaN part are
// recomputed by the double-double scalar arctangent. No status.
#include <cstdint>
#include <cstring>

#include "ovkvm.h"
#include "vm/arith/cblocks.h"
#include "vm/atrig/by_parts.h"
#include "vm/atrig/kernels.h"
#include "vm/frame/held.h"
#include "vm/frame/lanes.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

void vcarg_cout_rare(float* r, float re, float im) { vsatan2_cout_rare(im, re, r); }
void vzarg_cout_rare(double* r, double re, double im) { vdatan2_cout_rare(im, re, r); }

template <class T, class B>
constexpr T bitsTo(B b) {
  return __builtin_bit_cast(T, b);
}
constexpr float f32(std::uint32_t b) { return bitsTo<float>(b); }
constexpr double f64(std::uint64_t b) { return bitsTo<double>(b); }

enum class Cls { LA, HA, EP };

// Horner from the highest coefficient with fused multiply-adds.
template <class D, class V, std::size_t N>
HWY_INLINE V horner(D d, V x, const hn::TFromD<D> (&c)[N]) {
  V p = hn::Set(d, c[N - 1]);
  for (std::size_t i = N - 1; i-- > 0;) p = hn::MulAdd(p, x, hn::Set(d, c[i]));
  return p;
}

template <class TT, Cls kCls>
struct CArgK {
  using R = TT;
  using C = std::conditional_t<sizeof(TT) == 4, Complex32f, Complex64f>;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V re, V im, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    using I = hn::TFromD<decltype(di)>;
    const V signMask = hn::Set(d, static_cast<R>(-0.0));
    const V x = hn::Abs(re), y = hn::Abs(im);
    const V sre = hn::And(re, signMask), sim = hn::And(im, signMask);
    const auto reNeg = hn::RebindMask(d, hn::Lt(hn::BitCast(di, re), hn::Zero(di)));
    // Special parts: magnitude below the lower or from the upper bound.
    if constexpr (sizeof(R) == 4 && kCls == Cls::LA) {
      // Marked by swapCore, from the exponent fields its quotient takes.
    } else if constexpr (sizeof(R) == 4) {
      constexpr I lo = kCls == Cls::HA ? I(0x01800000) : I(0x01000000), hi = I(0x7D000000);
      // The bounds on the smaller and the larger part: the bits of a
      // magnitude order as the magnitude does, NaN above infinity.
      const auto bx = hn::BitCast(di, x), by = hn::BitCast(di, y);
      special = hn::RebindMask(d, hn::Or(hn::Lt(hn::Min(bx, by), heldConst(di, lo)),
                                         hn::Gt(hn::Max(bx, by), heldConst(di, hi - 1))));
    } else {
      // Bounds 2^-1020 and 2^993 on the larger and the smaller part by
      // floating compares: a NaN in x or y fails the comparison that
      // picks the larger, so y is taken as the larger and x as the smaller,
      // and each of the two tests holds for a NaN.
      const auto below = hn::Lt(y, x);
      const V larger = hn::IfThenElse(below, x, y), smaller = hn::IfThenElse(below, y, x);
      special = hn::Or(hn::Not(hn::Lt(larger, hn::Set(d, R(f64(0x7E00000000000000ull))))),
                       hn::Not(hn::Ge(smaller, hn::Set(d, R(f64(0x0030000000000000ull))))));
    }
    V M;
    if constexpr (kCls == Cls::HA) {
      M = breakpointCore(d, x, y, reNeg);
      M = hn::Or(M, sre);  // the sign of re on a non-negative M
      M = hn::IfThenElse(reNeg, hn::Add(M, hn::Set(d, piHigh())), M);
    } else {
      M = swapCore(d, x, y, special);
      M = hn::Or(M, sre);
      M = hn::IfThenElse(reNeg, hn::Add(M, hn::Set(d, pi())), M);
    }
    return hn::Or(M, sim);
  }

  static constexpr R pi() { return sizeof(R) == 4 ? R(f32(0x40490FDB)) : R(f64(0x400921FB54442D18ull)); }
  static constexpr R piHigh() { return sizeof(R) == 4 ? R(f32(0x40490FE0)) : R(f64(0x400921FB54442D18ull)); }

  // Breakpoint reduction with the quotient in two parts (high accuracy).
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V breakpointCore(D d, V x, V y, hn::Mask<D> reNeg) {
    constexpr bool kF = sizeof(R) == 4;
    const R cuts[4] = {kF ? R(0.375f) : R(0.4375), kF ? R(f32(0x3F3851EC)) : R(0.6875), kF ? R(1.75f) : R(1.1875),
                       kF ? R(2.6875f) : R(2.4375)};
    const R cent[3] = {R(0.5), R(1), kF ? R(2) : R(1.5)};
    const R bhi[4] = {kF ? R(f32(0x3EED6338)) : R(f64(0x3FDDAC670561BB4Full)),
                      kF ? R(f32(0x3F490FD8)) : R(f64(0x3FE921FB54442D18ull)),
                      kF ? R(f32(0x3F8DB710)) : R(f64(0x3FEF730BD281F69Bull)),
                      kF ? R(f32(0x3FC90FD8)) : R(f64(0x3FF921FB54442D18ull))};
    const R blo[4] = {kF ? R(f32(0x31AC3768)) : R(f64(0x3C7A2B7F222F65E2ull)),
                      kF ? R(f32(0x34288858)) : R(f64(0x3C81A62633145C07ull)),
                      kF ? R(f32(0xB4DA2880)) : R(f64(0x3C7007887AF0CBBDull)),
                      kF ? R(f32(0x34A88858)) : R(f64(0x3C91A62633145C07ull))};
    V b = hn::Zero(d), baseHi = hn::Zero(d), baseLo = hn::Zero(d);
    hn::Mask<D> last = hn::FirstN(d, 0);
    for (int k = 0; k < 4; ++k) {
      const auto t = hn::Lt(hn::Mul(hn::Set(d, cuts[k]), x), y);
      if (k < 3) b = hn::IfThenElse(t, hn::Set(d, cent[k]), b);
      baseHi = hn::IfThenElse(t, hn::Set(d, bhi[k]), baseHi);
      baseLo = hn::IfThenElse(t, hn::Set(d, blo[k]), baseLo);
      if (k == 3) last = t;
    }
    V N = hn::NegMulAdd(b, x, y), Dn = hn::MulAdd(b, y, x);
    N = hn::IfThenElse(last, hn::Neg(x), N);
    Dn = hn::IfThenElse(last, y, Dn);
    const V one = hn::Set(d, R(1));
    V qh, ql;
    if constexpr (kF) {
      const V r0 = hn::ApproximateReciprocal(Dn);
      V e = hn::NegMulAdd(Dn, r0, one);
      e = hn::MulAdd(e, e, e);
      const V r = hn::MulAdd(e, r0, r0);
      const V q0 = hn::Mul(N, r);
      qh = hn::MulAdd(r, hn::NegMulAdd(Dn, q0, N), q0);
      ql = hn::Mul(r, hn::NegMulAdd(Dn, qh, N));
    } else {
      const V r0 = recipEstimateNormal(d, Dn);  // Dn is normal unless the lane is special
      const V e = hn::NegMulAdd(Dn, r0, one);
      const V r1 = hn::MulAdd(r0, hn::MulAdd(e, e, e), r0);
      const V r2 = hn::MulAdd(r1, hn::NegMulAdd(Dn, r1, one), r1);
      qh = hn::Mul(N, r2);
      ql = hn::Mul(hn::NegMulAdd(qh, Dn, N), r2);
    }
    const V s = hn::Mul(qh, qh), s2 = hn::Mul(s, s);
    V T;
    if constexpr (kF) {
      const V t = hn::MulAdd(s2, hn::Set(d, f32(0x3DAE1329)), hn::Set(d, f32(0x3E4CAA3B)));
      const V u = hn::MulAdd(hn::Set(d, f32(0xBE0F4E4E)), s2, hn::Set(d, f32(0xBEAAAA6C)));
      T = hn::Mul(hn::MulAdd(s, t, u), s);
    } else {
      static constexpr double kEven[6] = {f64(0x3FC9999999998F43ull), f64(0x3FBC71C719F99F96ull),
                                          f64(0x3FB3B132B731E73Aull), f64(0x3FAE12F1EDF7C393ull),
                                          f64(0x3FA6AD5558FE19C9ull), f64(0x3F8BE4FBE6733718ull)};
      static constexpr double kOdd[6] = {f64(0xBFD5555555555552ull), f64(0xBFC2492492441A21ull),
                                         f64(0xBFB745D119677A4Full), f64(0xBFB1108D326C68EDull),
                                         f64(0xBFAA9E755CA13D23ull), f64(0xBFA04CD71F92185Eull)};
      const V A = horner(d, s2, kEven), B = horner(d, s2, kOdd);
      T = hn::Mul(hn::MulAdd(A, s, B), s);
    }
    const V piLo = hn::Set(d, kF ? R(f32(0xB5ABBBD3)) : R(f64(0x3CA1A64000000000ull)));
    V L = hn::Add(ql, baseLo);
    L = hn::IfThenElse(reNeg, hn::Sub(L, piLo), L);
    L = hn::MulAdd(T, qh, L);
    V M = kF ? hn::Add(L, qh) : hn::Add(qh, L);
    M = hn::Add(M, baseHi);
    (void)one;
    return M;
  }

  // Swap reduction: q = N/D in [-1, 1] with N = y, D = x below the
  // diagonal and N = -x, D = y with offset pi/2 from it.
  // The float LA kernel also marks its special lanes there.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V swapCore(D d, V x, V y, hn::Mask<D>& special) {
    constexpr bool kF = sizeof(R) == 4;
    // Floats compared on their bit patterns: the same order for magnitudes
    // (NaN lanes are special), one integer compare the blends use as it is.
    const auto below = [&] {
      if constexpr (kF) {
        const hn::RebindToSigned<D> di;
        return hn::RebindMask(d, hn::Lt(hn::BitCast(di, y), hn::BitCast(di, x)));
      } else {
        return hn::Lt(y, x);
      }
    }();
    const V N = hn::IfThenElse(below, y, hn::Neg(x));
    const V Dn = hn::IfThenElse(below, x, y);
    const V off = hn::IfThenElseZero(hn::Not(below), hn::Set(d, kF ? R(f32(0x3FC90FDB)) : R(f64(0x3FF921FB54442D18ull))));
    V q;
    if constexpr (kF && kCls == Cls::LA) {
      // N holds the smaller component and Dn the larger: the lanes outside
      // the quotient's band are the special ones.
      q = quotientByParts<false>(d, N, Dn, special);
    } else if constexpr (kF) {
      const V r0 = hn::ApproximateReciprocal(Dn);
      q = hn::Mul(N, hn::Mul(r0, hn::NegMulAdd(Dn, r0, hn::Set(d, 2.0f))));
    } else if constexpr (kCls == Cls::LA) {
      q = hn::Div(N, Dn);
    } else {
      const V r0 = recipEstimateNormal(d, Dn);  // Dn is normal unless the lane is special
      V t = hn::MulSub(Dn, r0, hn::Set(d, 1.0));
      t = hn::MulSub(t, t, t);
      q = hn::Mul(N, hn::MulAdd(t, r0, r0));
    }
    const V s = hn::Mul(q, q), s2 = hn::Mul(s, s);
    if constexpr (kF && kCls == Cls::LA) {
      static constexpr float kA[5] = {1.0f, f32(0x3E4CB79F), f32(0x3DD96474), f32(0x3D2BC384), f32(0x3B322CC0)};
      static constexpr float kB[4] = {f32(0xBEAAAA49), f32(0xBE1161F8), f32(0xBD987629), f32(0xBC7F2631)};
      const V P = hn::MulAdd(s, horner(d, s2, kB), horner(d, s2, kA));
      return hn::MulAdd(q, P, off);
    } else if constexpr (kF) {
      const V P = hn::MulAdd(s, hn::MulAdd(s2, hn::Set(d, f32(0xBD324820)), hn::Set(d, f32(0xBEA6A8A3))),
                             hn::MulAdd(s2, hn::Set(d, f32(0x3E1E481B)), hn::Set(d, f32(0x3F7FF145))));
      return hn::MulAdd(q, P, off);
    } else if constexpr (kCls == Cls::LA) {
      static constexpr double c[20] = {0,
                                       f64(0xBFD55555555553C5ull), f64(0x3FC999999997EE34ull), f64(0xBFC2492491EE55C7ull),
                                       f64(0x3FBC71C707F7D5B5ull), f64(0xBFB745D009BADA94ull), f64(0x3FB3B12A49295651ull),
                                       f64(0xBFB11084009435E0ull), f64(0x3FAE1749BD612DCFull), f64(0xBFAAD261EAA09954ull),
                                       f64(0x3FA7EC0FBC50683Bull), f64(0xBFA4EFA2E563C1BCull), f64(0x3FA169980CB6AD4Full),
                                       f64(0xBF9A5E83B081F69Cull), f64(0x3F914F4C661116A5ull), f64(0xBF82B2EC618E4BADull),
                                       f64(0x3F6F5A1DAE82AFB3ull), f64(0xBF52E67C93954C23ull), f64(0x3F2CED0A36665209ull),
                                       f64(0xBEF4FDB537ABC7A3ull)};
      const V s4 = hn::Mul(s2, s2);
      const double e0[4] = {c[4], c[8], c[12], c[16]};
      const double e1[5] = {c[1], c[5], c[9], c[13], c[17]};
      const double e2[5] = {c[2], c[6], c[10], c[14], c[18]};
      const double e3[5] = {c[3], c[7], c[11], c[15], c[19]};
      const V E0 = horner(d, s4, e0), E1 = horner(d, s4, e1), E2 = horner(d, s4, e2), E3 = horner(d, s4, e3);
      const V W = hn::MulAdd(s2, hn::MulAdd(s, E3, E2), hn::MulAdd(s, E1, hn::Mul(s4, E0)));
      return hn::Add(hn::MulAdd(q, W, q), off);
    } else {
      static constexpr double kA[5] = {f64(0x3FEFFFFFFEB5A845ull), f64(0x3FC999069C08617Cull), f64(0x3FBC0236E7018BA7ull),
                                       f64(0x3FAD6EE2DACE07AFull), f64(0x3F85E36A8CED7474ull)};
      static constexpr double kB[5] = {f64(0xBFD55553391CE4C9ull), f64(0xBFC2414862594647ull), f64(0xBFB56FCD7489159Aull),
                                       f64(0xBF9F791909CB44C4ull), f64(0xBF5C95B5AB286A02ull)};
      const V P = hn::MulAdd(s, horner(d, s2, kB), horner(d, s2, kA));
      return hn::MulAdd(q, P, off);
    }
  }

  static void rare(const C* z, R* r) {
    if constexpr (sizeof(R) == 4) {
      vcarg_cout_rare(r, z->re, z->im);
    } else {
      vzarg_cout_rare(r, z->re, z->im);
    }
  }
};

template <class C, class R, Cls kCls>
StatusCode carg(const C* s, R* r, int n) {
  return ComplexReduceBlocks<CArgK<R, kCls>>::run(s, r, n);
}

StatusCode own_ovks_cArg_D1LAynn(const Complex32f* s, float* r, int n) { return carg<Complex32f, float, Cls::LA>(s, r, n); }
StatusCode own_ovks_cArg_D1HAynn(const Complex32f* s, float* r, int n) { return carg<Complex32f, float, Cls::HA>(s, r, n); }
StatusCode own_ovks_cArg_D1EPnnn(const Complex32f* s, float* r, int n) { return carg<Complex32f, float, Cls::EP>(s, r, n); }
StatusCode own_ovks_zArg_D1LAynn(const Complex64f* s, double* r, int n) { return carg<Complex64f, double, Cls::LA>(s, r, n); }
StatusCode own_ovks_zArg_D1HAynn(const Complex64f* s, double* r, int n) { return carg<Complex64f, double, Cls::HA>(s, r, n); }
StatusCode own_ovks_zArg_D1EPnnn(const Complex64f* s, double* r, int n) { return carg<Complex64f, double, Cls::EP>(s, r, n); }

constexpr MathKernelTable<ReduceKernel<Complex32f, float>> own_ovks_cArg_D1_ttab = {
    {own_ovks_cArg_D1LAynn, own_ovks_cArg_D1HAynn, own_ovks_cArg_D1EPnnn}};
constexpr MathKernelTable<ReduceKernel<Complex64f, double>> own_ovks_zArg_D1_ttab = {
    {own_ovks_zArg_D1LAynn, own_ovks_zArg_D1HAynn, own_ovks_zArg_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

OVK_API StatusCode ovksArg_32fc_A21(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cArg_D1_ttab.slot[AccuracyLow](pSrc, pDst, len); }
OVK_API StatusCode ovksArg_32fc_A24(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cArg_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksArg_32fc_A11(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cArg_D1_ttab.slot[AccuracyFast](pSrc, pDst, len); }
OVK_API StatusCode ovksArg_64fc_A50(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zArg_D1_ttab.slot[AccuracyLow](pSrc, pDst, len); }
OVK_API StatusCode ovksArg_64fc_A53(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zArg_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksArg_64fc_A26(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zArg_D1_ttab.slot[AccuracyFast](pSrc, pDst, len); }

}  // extern "C"
