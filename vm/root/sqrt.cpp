// Square-root kernels. No square-root or division instruction: a reciprocal
// square-root estimate is refined as far as the class needs (fast: x * y0;
// lower: one residual correction; high: a coupled Newton step on the root and
// the half reciprocal, then the residual correction). Lanes outside the
// positive normal range (double: outside [2^-1022, 2^1022)) take the scalar
// path, which also owns every special value and the domain status.
#include <cmath>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/root/estimate.h"
#include "vm/root/kernels.h"
#include "vm/root/sqrt_scalar.h"

namespace ovk::vm {
namespace {

enum Acc { kLow, kHigh, kFast };

// The double-precision first approximation r0 of 1/sqrt(x) for positive
// normal x: x = a * 4^k with a in [1, 4) cut to 23 fraction bits, the float
// estimate of 1/sqrt(a) scaled by 2^-k (exact); returns e = 1 - x * r0^2.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V rsqrtSeed(D d, V x, V& r0) {
  const hn::RebindToSigned<D> di;
  using VI = hn::Vec<decltype(di)>;
  const VI b = hn::BitCast(di, x);
  // P is 2^52 in bit terms when the biased exponent is even (a = 2 * 1.f).
  const VI P = hn::Xor(hn::And(b, hn::Set(di, 0x0010000000000000ll)), hn::Set(di, 0x0010000000000000ll));
  const VI abits = hn::Or(hn::Add(P, hn::Set(di, 0x3FF0000000000000ll)), hn::And(b, hn::Set(di, 0x000FFFFFE0000000ll)));
  const hn::Rebind<float, D> df;
  const auto af = hn::DemoteTo(df, hn::BitCast(d, abits));
  const V y = hn::PromoteTo(d, rsqrtEstimate14(df, af));
  // 2^-k straight from the exponent field.
  const VI sb = hn::Add(hn::Sub(P, hn::And(b, hn::Set(di, 0x7FF0000000000000ll))),
                        hn::Set(di, static_cast<int64_t>(0xBFD0000000000000ull)));
  r0 = hn::Mul(y, shiftedBits<1>(d, sb));
  return hn::NegMulAdd(x, hn::Mul(r0, r0), hn::Set(d, 1.0));
}

// Positive doubles in [lo, 2^1022), tested on the bit pattern.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> outsideRootRange(D d, V x, int64_t loBits) {
  const hn::RebindToSigned<D> di;
  const auto t = hn::Sub(hn::BitCast(di, x), hn::Set(di, loBits));
  return hn::RebindMask(d, hn::Or(hn::Lt(t, hn::Zero(di)), hn::Gt(t, hn::Set(di, 0x7FCFFFFFFFFFFFFFll - loBits))));
}

// (1 - e)^(-1/2) - 1 over e: 1/2 + 3/8 e + 5/16 e^2 + 35/128 e^3.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V rsqrtCorrection(D d, V e) {
  V q = hn::MulAdd(hn::Set(d, 0.27343754675366555), e, hn::Set(d, 0.31250016501874495));
  q = hn::MulAdd(q, e, hn::Set(d, 0.37500000000001366));
  return hn::MulAdd(q, e, hn::Set(d, 0.49999999999997785));
}

// 1 + e/2 + 3/8 e^2, fitted.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V rsqrtFastFactor(D d, V e) {
  return hn::MulAdd(hn::MulAdd(hn::Set(d, 0.37500018328707924), e, hn::Set(d, 0.5000001256825531)), e,
                    hn::Set(d, 0.9999999999999803));
}

template <class T, int kAcc>
struct SqrtK;

template <int kAcc>
struct SqrtK<float, kAcc> : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = notPositiveNormal(d, x);
    const V y0 = rsqrtEstimate14(d, x);
    const V g = hn::Mul(x, y0);
    if constexpr (kAcc == kFast) {
      return g;
    } else {
      const V h = hn::Mul(hn::Set(d, 0.5f), y0);
      if constexpr (kAcc == kLow) {
        return hn::MulAdd(hn::NegMulAdd(g, g, x), h, g);
      } else {
        const V r = hn::NegMulAdd(g, h, hn::Set(d, 0.5f));
        const V g1 = hn::MulAdd(r, g, g);
        const V h1 = hn::MulAdd(r, h, h);
        return hn::MulAdd(hn::NegMulAdd(g1, g1, x), h1, g1);
      }
    }
  }
  static StatusCode rare(const float* x, float* r) { return sqrtRare(x, r); }
};

template <int kAcc>
struct SqrtK<double, kAcc> : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = outsideRootRange(d, x, 0x0010000000000000ll);
    V r0;
    const V e = rsqrtSeed(d, x, r0);
    if constexpr (kAcc == kFast) {
      return hn::Mul(hn::Mul(x, rsqrtFastFactor(d, e)), r0);
    } else {
      const V q = rsqrtCorrection(d, e);
      if constexpr (kAcc == kLow) {
        const V p = hn::MulAdd(q, e, hn::Set(d, 1.0));
        return hn::Mul(hn::Mul(x, p), r0);
      } else {
        const V dd = hn::Mul(hn::Mul(q, e), r0);
        return hn::MulAdd(x, r0, hn::Mul(x, dd));
      }
    }
  }
  static StatusCode rare(const double* x, double* r) { return sqrtRare(x, r); }
};

// 1/sqrt of doubles on the same first approximation: high accuracy
// r0 + r0 * (e * q(e)), lower r0 * (1 + e q(e)), fast r0 * (1 + e/2 + ...).
// The vector path takes 2^-970 (high) or 2^-1020 up to 2^1022.
template <int kAcc>
struct InvSqrtDK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = outsideRootRange(d, x, kAcc == kHigh ? 0x0350000000000000ll : 0x0030000000000000ll);
    V r0;
    const V e = rsqrtSeed(d, x, r0);
    if constexpr (kAcc == kFast) return hn::Mul(r0, rsqrtFastFactor(d, e));
    const V q = rsqrtCorrection(d, e);
    if constexpr (kAcc == kLow) return hn::Mul(r0, hn::MulAdd(q, e, hn::Set(d, 1.0)));
    return hn::MulAdd(hn::Mul(q, e), r0, r0);
  }
  static StatusCode rare(const double* x, double* r) { return invSqrtRare(x, r); }
};

}  // namespace

StatusCode own_ovks_dInvSqrt_D1LAynn(const double* s, double* d, int n) { return unaryKernel<InvSqrtDK<kLow>>(s, d, n); }
StatusCode own_ovks_dInvSqrt_D1HAynn(const double* s, double* d, int n) { return unaryKernel<InvSqrtDK<kHigh>>(s, d, n); }
StatusCode own_ovks_dInvSqrt_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<InvSqrtDK<kFast>>(s, d, n); }
StatusCode own_ovks_sSqrt_D1LAynn(const float* s, float* d, int n) { return unaryKernel<SqrtK<float, kLow>>(s, d, n); }
StatusCode own_ovks_sSqrt_D1HAynn(const float* s, float* d, int n) { return unaryKernel<SqrtK<float, kHigh>>(s, d, n); }
StatusCode own_ovks_sSqrt_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<SqrtK<float, kFast>>(s, d, n); }
StatusCode own_ovks_dSqrt_D1LAynn(const double* s, double* d, int n) { return unaryKernel<SqrtK<double, kLow>>(s, d, n); }
StatusCode own_ovks_dSqrt_D1HAynn(const double* s, double* d, int n) { return unaryKernel<SqrtK<double, kHigh>>(s, d, n); }
StatusCode own_ovks_dSqrt_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<SqrtK<double, kFast>>(s, d, n); }

}  // namespace ovk::vm
