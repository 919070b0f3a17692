// Real division kernels and their exports. No vector division: the divisor's
// reciprocal estimate is refined with fused multiply-adds and multiplied by
// the dividend. Lanes the vector arithmetic cannot take are divided once
// more by a scalar IEEE division; a divisor equal to +-0 (ordered, so never
// a NaN) reports 18 through the hook, in index order.
//
// High accuracy: both operands are split into a signed significand in
// [1, 2) and an integral exponent (denormals normalised first), the quotient
// of the significands gets one residual correction, and the exponent
// difference is applied by two power-of-two products of which only the
// second rounds (once, also into the denormal range). Zero dividends take
// the signed zero; non-finite operands go to the scalar division.
// Lower accuracy and fast: the reciprocal of the divisor itself, lanes with
// a divisor at an exponent edge (zero, denormal, huge, infinite, NaN) going
// to the scalar division.
#include <cstdint>

#include "ovkvm.h"
#include "vm/frame/kernel.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

template <class T>
struct FloatBits;
template <>
struct FloatBits<float> {
  using I = std::int32_t;
  static constexpr int kMant = 23;
  static constexpr I kBias = 127;
  static constexpr I kExpMask = 0x7F800000;
  static constexpr I kSignMant = static_cast<I>(0x807FFFFFu);
  static constexpr I kOne = 0x3F800000;
  static constexpr int kScale = 25;  // denormals times 2^25 are normal
};
template <>
struct FloatBits<double> {
  using I = std::int64_t;
  static constexpr int kMant = 52;
  static constexpr I kBias = 1023;
  static constexpr I kExpMask = 0x7FF0000000000000ll;
  static constexpr I kSignMant = static_cast<I>(0x800FFFFFFFFFFFFFull);
  static constexpr I kOne = 0x3FF0000000000000ll;
  static constexpr int kScale = 54;
};

// The processor's single-precision reciprocal estimate (relative error at
// most 1.5 * 2^-12) of values in the float range, for either element type.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V recipEstimate(D d, V m) {
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    (void)d;
    return hn::ApproximateReciprocal(m);
  } else {
    const hn::Rebind<float, D> df;
    return hn::PromoteTo(d, hn::ApproximateReciprocal(hn::DemoteTo(df, m)));
  }
}

// 2^s for s in the normal exponent range.
template <class D, class VI>
HWY_INLINE hn::Vec<D> pow2(D d, VI s) {
  using B = FloatBits<hn::TFromD<D>>;
  const hn::RebindToSigned<D> di;
  return hn::BitCast(d, hn::ShiftLeft<B::kMant>(hn::Add(s, hn::Set(di, B::kBias))));
}

// Signed significand in [1, 2) and unbiased exponent of finite nonzero x.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V split(D d, V x, hn::Vec<hn::RebindToSigned<D>>& e) {
  using T = hn::TFromD<D>;
  using B = FloatBits<T>;
  const hn::RebindToSigned<D> di;
  const auto field = hn::And(hn::BitCast(di, x), hn::Set(di, B::kExpMask));
  const auto sub = hn::Eq(field, hn::Zero(di));
  const V scaled = hn::Mul(x, hn::Set(d, static_cast<T>(1ull << B::kScale)));
  const V xs = hn::IfThenElse(hn::RebindMask(d, sub), scaled, x);
  const auto bits = hn::BitCast(di, xs);
  e = hn::Sub(hn::ShiftRight<B::kMant>(hn::And(bits, hn::Set(di, B::kExpMask))),
              hn::IfThenElse(sub, hn::Set(di, B::kBias + B::kScale), hn::Set(di, B::kBias)));
  return hn::BitCast(d, hn::Or(hn::And(bits, hn::Set(di, B::kSignMant)), hn::Set(di, B::kOne)));
}

template <class T>
struct DivBase : KernelTraits<T, 2, 1> {
  static constexpr Special kSpecial = Special::WithStatus;
  static StatusCode rare(const T* a, const T* b, T* r) {
    *r = *a / *b;
    return *b == T(0) ? StatusPoleMet : StatusOk;
  }
};

template <class T>
struct DivHA : DivBase<T> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    using B = FloatBits<T>;
    const hn::RebindToSigned<D> di;
    special = hn::Or(hn::Or(hn::Eq(b, hn::Zero(d)), hn::Not(hn::IsFinite(b))), hn::Not(hn::IsFinite(a)));
    hn::Vec<decltype(di)> ea, eb;
    const V ma = split(d, a, ea);
    const V mb = split(d, b, eb);
    const V one = hn::Set(d, T(1));
    V r = recipEstimate(d, mb);
    V e = hn::NegMulAdd(mb, r, one);
    if constexpr (sizeof(T) == 4) {
      r = hn::MulAdd(r, e, r);
    } else {
      const V p = hn::MulAdd(e, e, e);
      r = hn::MulAdd(r, p, r);
    }
    const V q0 = hn::Mul(ma, r);
    const V res = hn::NegMulAdd(q0, mb, ma);
    const V q1 = hn::MulAdd(r, res, q0);
    const auto dexp = hn::Sub(ea, eb);
    const auto s1 = hn::Min(hn::Max(dexp, hn::Set(di, 2 - B::kBias)), hn::Set(di, B::kBias));
    const auto s2 = hn::Min(hn::Max(hn::Sub(dexp, s1), hn::Set(di, 1 - B::kBias)), hn::Set(di, B::kBias));
    const V q = hn::Mul(hn::Mul(q1, pow2(d, s1)), pow2(d, s2));
    const V signedZero = hn::Xor(a, hn::And(b, hn::Set(d, T(-0.0))));
    return hn::IfThenElse(hn::Eq(a, hn::Zero(d)), signedZero, q);
  }
};

// Divisor exponent field 0 or at least 253 (floats).
template <class D>
HWY_INLINE hn::Mask<D> floatEdge(D d, hn::Vec<D> b) {
  const hn::RebindToSigned<D> di;
  const auto t = hn::And(hn::Sub(hn::Set(di, 0x007FFFFF), hn::BitCast(di, b)), hn::Set(di, 0x7E000000));
  return hn::RebindMask(d, hn::Eq(t, hn::Zero(di)));
}

template <class T>
struct DivLA32 : DivBase<T> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    special = floatEdge(d, b);
    const V r0 = hn::ApproximateReciprocal(b);
    const V e = hn::NegMulAdd(b, r0, hn::Set(d, T(1)));
    return hn::Mul(a, hn::MulAdd(r0, e, r0));
  }
};

template <class T>
struct DivEP32 : DivBase<T> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    special = floatEdge(d, b);
    return hn::Mul(a, hn::ApproximateReciprocal(b));
  }
};

// Doubles: the reciprocal seed from the divisor's significand, scaled by
// 2^-e; lanes with a biased exponent 0, 1 or at least 2045 are special.
// kTerms fused steps of the series 1 + e + e^2 + ... refine it.
template <class T, int kTerms>
struct DivLow64 : DivBase<T> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    using B = FloatBits<T>;
    const hn::RebindToSigned<D> di;
    const auto bits = hn::BitCast(di, b);
    const auto field = hn::ShiftRight<B::kMant>(hn::And(bits, hn::Set(di, B::kExpMask)));
    special = hn::RebindMask(d, hn::Or(hn::Lt(field, hn::Set(di, 2)), hn::Gt(field, hn::Set(di, 2044))));
    const V m = hn::BitCast(d, hn::Or(hn::And(bits, hn::Set(di, B::kSignMant)), hn::Set(di, B::kOne)));
    // Special lanes get an exponent in range; their values are replaced.
    const auto eb = hn::Min(hn::Max(hn::Sub(field, hn::Set(di, B::kBias)), hn::Set(di, -1021)), hn::Set(di, 1021));
    const V r0 = hn::Mul(recipEstimate(d, m), pow2(d, hn::Neg(eb)));
    const V e = hn::NegMulAdd(b, r0, hn::Set(d, T(1)));
    V p = hn::MulAdd(e, e, e);
    for (int k = 1; k < kTerms; ++k) p = hn::MulAdd(e, p, e);
    return hn::Mul(hn::MulAdd(r0, p, r0), a);
  }
};

StatusCode own_ovks_sDiv_D1HAynn(const float* a, const float* b, float* r, int n) { return binaryKernel<DivHA<float>>(a, b, r, n); }
StatusCode own_ovks_sDiv_D1LAynn(const float* a, const float* b, float* r, int n) { return binaryKernel<DivLA32<float>>(a, b, r, n); }
StatusCode own_ovks_sDiv_L9EPnnn(const float* a, const float* b, float* r, int n) { return binaryKernel<DivEP32<float>>(a, b, r, n); }
StatusCode own_ovks_dDiv_D1HAynn(const double* a, const double* b, double* r, int n) { return binaryKernel<DivHA<double>>(a, b, r, n); }
StatusCode own_ovks_dDiv_D1LAynn(const double* a, const double* b, double* r, int n) { return binaryKernel<DivLow64<double, 3>>(a, b, r, n); }
StatusCode own_ovks_dDiv_D1EPnnn(const double* a, const double* b, double* r, int n) { return binaryKernel<DivLow64<double, 1>>(a, b, r, n); }

constexpr MathKernelTable<BinaryKernel<float>> own_ovks_sDiv_D1_ttab = {
    {own_ovks_sDiv_D1LAynn, own_ovks_sDiv_D1HAynn, own_ovks_sDiv_L9EPnnn}};
constexpr MathKernelTable<BinaryKernel<double>> own_ovks_dDiv_D1_ttab = {
    {own_ovks_dDiv_D1LAynn, own_ovks_dDiv_D1HAynn, own_ovks_dDiv_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

OVK_API StatusCode ovksDiv_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return own_ovks_sDiv_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return own_ovks_sDiv_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return own_ovks_sDiv_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return own_ovks_dDiv_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return own_ovks_dDiv_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return own_ovks_dDiv_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }

}  // extern "C"
