// Complex magnitude |z| = sqrt(re^2 + im^2) in three classes per type.
//
// The vector paths form the sum of squares S, exactly as a head plus a tail
// in the high-accuracy kernels, with one rounding otherwise, and take its
// root from the reciprocal-square-root estimate: single precision by one
// coupled Newton step and a residual correction (the fast kernel uses the
// estimate alone), double precision by the binomial series of (1 + e)^-1/2.
// Lanes whose S leaves the range where this is safe (zeros, tiny and huge
// magnitudes, infinities, NaNs) are recomputed by the scaled table-driven
// scalar root. No status: an overflowing magnitude is +inf.
#include <cstdint>

#include "ovkvm.h"
#include "vm/arith/cblocks.h"
#include "vm/arith/hypot_core.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

void vcabs_cout_rare(const Complex32f* x, float* r) { *r = static_cast<float>(hypotCore(x->re, x->im)); }
void vzabs_cout_rare(const Complex64f* x, double* r) { *r = hypotCore(x->re, x->im); }

enum class Cls { LA, HA, EP };

template <class TT, Cls kCls>
struct CAbsK {
  using R = TT;
  using C = std::conditional_t<sizeof(TT) == 4, Complex32f, Complex64f>;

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
        return hn::ShiftRight<32>(hn::BitCast(di, x));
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
    const auto hi = hn::ShiftRight<32>(hn::BitCast(di, S));
    special = hn::RebindMask(d, hn::Or(hn::Lt(hi, hn::Set(di, 0x3BC00000ll)), hn::Gt(hi, hn::Set(di, 0x44100000ll))));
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

  static void rare(const C* x, R* r) {
    if constexpr (sizeof(R) == 4) {
      vcabs_cout_rare(x, r);
    } else {
      vzabs_cout_rare(x, r);
    }
  }
};

template <class C, class R, Cls kCls>
StatusCode cabs(const C* s, R* r, int n) {
  return ComplexReduceBlocks<CAbsK<R, kCls>>::run(s, r, n);
}

StatusCode own_ovks_cAbs_D1LAynn(const Complex32f* s, float* r, int n) { return cabs<Complex32f, float, Cls::LA>(s, r, n); }
StatusCode own_ovks_cAbs_D1HAynn(const Complex32f* s, float* r, int n) { return cabs<Complex32f, float, Cls::HA>(s, r, n); }
StatusCode own_ovks_cAbs_L9EPnnn(const Complex32f* s, float* r, int n) { return cabs<Complex32f, float, Cls::EP>(s, r, n); }
StatusCode own_ovks_zAbs_D1LAynn(const Complex64f* s, double* r, int n) { return cabs<Complex64f, double, Cls::LA>(s, r, n); }
StatusCode own_ovks_zAbs_D1HAynn(const Complex64f* s, double* r, int n) { return cabs<Complex64f, double, Cls::HA>(s, r, n); }
StatusCode own_ovks_zAbs_D1EPnnn(const Complex64f* s, double* r, int n) { return cabs<Complex64f, double, Cls::EP>(s, r, n); }

constexpr MathKernelTable<ReduceKernel<Complex32f, float>> own_ovks_cAbs_D1_ttab = {
    {own_ovks_cAbs_D1LAynn, own_ovks_cAbs_D1HAynn, own_ovks_cAbs_L9EPnnn}};
constexpr MathKernelTable<ReduceKernel<Complex64f, double>> own_ovks_zAbs_D1_ttab = {
    {own_ovks_zAbs_D1LAynn, own_ovks_zAbs_D1HAynn, own_ovks_zAbs_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

OVK_API StatusCode ovksAbs_32fc_A21(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cAbs_D1_ttab.slot[AccuracyLow](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_32fc_A24(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cAbs_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_32fc_A11(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cAbs_D1_ttab.slot[AccuracyFast](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_64fc_A50(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zAbs_D1_ttab.slot[AccuracyLow](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_64fc_A53(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zAbs_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_64fc_A26(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zAbs_D1_ttab.slot[AccuracyFast](pSrc, pDst, len); }

}  // extern "C"
