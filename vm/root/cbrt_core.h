// Single-precision cube-root core of the fast cube-root, inverse cube-root
// and two-thirds-power kernels. x = (-1)^s * 2^(3(q - 42)) * 2^rem * m with
// rem in {0, 1, 2}; with e_t = (32 + j)/64 the reciprocal estimate of m cut
// to five fraction bits, cbrt(x) = 2^(q - 42) * cbrt(2^rem / e_t) *
// cbrt(1 + r), r = m * e_t - 1 (|r| below about 1/32), and cbrt(1 + r) is
// 1 + r * (c0 + c1 * r). Valid for normal finite x; the caller marks zeros,
// subnormals, infinities and NaNs.
#ifndef OVK_VM_ROOT_CBRT_CORE_H
#define OVK_VM_ROOT_CBRT_CORE_H

#include <hwy/highway.h>

#include "vm/root/estimate.h"
#include "vm/root/root_scalar.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

struct CbrtTable {
  float hi[96];
  float lo[96];
};

constexpr CbrtTable makeCbrtTable() {
  CbrtTable t{};
  for (int rem = 0; rem < 3; ++rem) {
    for (int j = 0; j < 32; ++j) {
      const double v = constexprCbrt((1 << rem) * 64.0 / (32 + j));
      t.hi[32 * rem + j] = static_cast<float>(v);
      t.lo[32 * rem + j] = static_cast<float>(v - static_cast<double>(t.hi[32 * rem + j]));
    }
  }
  return t;
}

// T[32 * rem + j] = cbrt(2^rem / ((32 + j)/64)) as the nearest float (hi)
// and the nearest float to the remainder (lo).
alignas(64) inline constexpr CbrtTable vscbrt_data = makeCbrtTable();

// Lanes with a biased exponent of 0 or all ones (0 or 255 in float, 0 or
// 2047 in double).
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> exponentZeroOrMax(D d, V x) {
  if constexpr (sizeof(hn::TFromD<D>) == 8) {
    const V a = hn::Abs(x);
    return hn::Not(hn::And(hn::Ge(a, hn::Set(d, 0x1p-1022)), hn::Le(a, hn::Set(d, 1.7976931348623157e308))));
  }
  const hn::RebindToSigned<D> di;
  const auto t = hn::Sub(hn::And(hn::BitCast(di, x), hn::Set(di, 0x7FFFFFFF)),
                         hn::Set(di, static_cast<int32_t>(0x80800000u)));
  return hn::RebindMask(d, hn::Gt(t, hn::Set(di, -16777217)));
}

// kHigh: the table pair and the Taylor cubic of (cbrt(1 + r) - 1)/r, about
// half an ulp; otherwise the high part and a fitted linear term, about 3
// ulps. kLegacy takes the processor's 12-bit reciprocal estimate as it is.
template <bool kHigh = false, bool kLegacy = false, class D, class V = hn::Vec<D>>
HWY_INLINE V cbrtCore(D d, V x, hn::Mask<D> special) {
  const hn::RebindToSigned<D> di;
  const auto u = hn::BitCast(di, x);
  const auto e = hn::And(hn::ShiftRight<23>(u), hn::Set(di, 0xFF));
  const auto sign = hn::And(u, hn::Set(di, static_cast<int32_t>(0x80000000u)));
  const auto q = hn::ShiftRight<12>(hn::Mul(e, hn::Set(di, 1365)));
  const auto rem = hn::Sub(hn::Sub(e, hn::Set(di, 1)), hn::Add(hn::Add(q, q), q));
  const V s = hn::BitCast(d, hn::Or(sign, hn::Add(hn::ShiftLeft<23>(q), hn::Set(di, 0x2A800000))));
  const V m = hn::BitCast(d, hn::Or(hn::And(u, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F800000)));
  // The estimate is kept in [1/2, 1) so that e_t is always (32 + j)/64: at
  // m = 1 it may come out as 1 and near m = 2 below 1/2, either of which
  // would read a row off by the cube root of 2.
  const V est = kLegacy ? hn::ApproximateReciprocal(m) : rcpEstimate14(d, m);
  const V v = hn::Min(hn::Max(est, hn::Set(d, 0.5f)), hn::BitCast(d, hn::Set(di, 0x3F7FFFFF)));
  const auto vb = hn::BitCast(di, v);
  const V et = hn::BitCast(d, hn::And(vb, hn::Set(di, static_cast<int32_t>(0xFFFC0000u))));
  const auto j = hn::And(hn::ShiftRight<18>(vb), hn::Set(di, 31));
  const V r = hn::MulSub(m, et, hn::Set(d, 1.0f));
  const auto idx = hn::IfThenZeroElse(hn::RebindMask(di, special), hn::Add(hn::ShiftLeft<5>(rem), j));
  const V A = hn::Mul(hn::GatherIndex(d, vscbrt_data.hi, idx), s);
  if constexpr (kHigh) {
    const V B = hn::Mul(hn::GatherIndex(d, vscbrt_data.lo, idx), s);
    V p = hn::MulAdd(hn::Set(d, -0.041152264922857285f), r, hn::Set(d, 0.06172839552164078f));
    p = hn::MulAdd(p, r, hn::Set(d, -0.1111111119389534f));
    p = hn::MulAdd(p, r, hn::Set(d, 0.3333333432674408f));
    return hn::Add(A, hn::MulAdd(hn::Mul(r, A), p, B));
  } else {
    const V p = hn::MulAdd(hn::Set(d, -0.11408281326293945f), r, hn::Set(d, 0.3332986533641815f));
    return hn::MulAdd(p, hn::Mul(r, A), A);
  }
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V cbrtFastCore(D d, V x, hn::Mask<D> special) {
  return cbrtCore<false, false>(d, x, special);
}

// Double-precision cube root of positive normal doubles a: a = 2^(3q) * b
// with b in [1, 8); the float core gives cbrt(b) to about 2^-21, and each
// Newton step c -= (c - b / c^2) / 3 squares the error (down to the
// rounding level). Returns cbrt(b) and the scale exponent q as a double.
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD cbrtDoubleSeed(DD dd, VD a, VD& b, VD& q) {
  const hn::RebindToSigned<DD> di;
  const auto bits = hn::BitCast(di, a);
  // Biased exponent as a double: its integer bits under the exponent of 2^52.
  const VD two52 = hn::Set(dd, 4503599627370496.0);
  const VD eb = hn::Sub(hn::BitCast(dd, hn::Or(hn::ShiftRight<52>(bits), hn::BitCast(di, two52))), two52);
  const VD e = hn::Sub(eb, hn::Set(dd, 1023.0));
  q = hn::Floor(hn::Mul(hn::Add(e, hn::Set(dd, 0.5)), hn::Set(dd, 1.0 / 3.0)));
  const VD rem = hn::NegMulAdd(q, hn::Set(dd, 3.0), e);  // 0, 1 or 2
  const VD m = hn::BitCast(dd, hn::Or(hn::And(bits, hn::Set(di, 0x000FFFFFFFFFFFFFll)),
                                      hn::Set(di, 0x3FF0000000000000ll)));
  // 2^rem exactly: 1, 2 or 4.
  const VD p2 = hn::IfThenElse(hn::Gt(rem, hn::Set(dd, 1.5)), hn::Set(dd, 4.0),
                               hn::IfThenElse(hn::Gt(rem, hn::Set(dd, 0.5)), hn::Set(dd, 2.0), hn::Set(dd, 1.0)));
  b = hn::Mul(m, p2);
  const hn::Rebind<float, DD> df;
  const auto bf = hn::DemoteTo(df, b);
  return hn::PromoteTo(dd, cbrtFastCore(df, bf, hn::FirstN(df, 0)));
}

template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD cbrtNewton(DD dd, VD b, VD c) {
  return hn::NegMulAdd(hn::Sub(c, hn::Div(b, hn::Mul(c, c))), hn::Set(dd, 1.0 / 3.0), c);
}

// cbrt(b) for a = 2^(3q) b after kSteps Newton steps.
template <int kSteps, class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD cbrtDouble(DD dd, VD a, VD& b, VD& q) {
  VD c = cbrtDoubleSeed(dd, a, b, q);
  for (int i = 0; i < kSteps; ++i) c = cbrtNewton(dd, b, c);
  return c;
}

// |x| for the double cube-root kernels, with 1 in the lanes marked for the
// scalar path (exponent field 0 or 2047).
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD cbrtArgument(DD dd, VD x, hn::Mask<DD>& special) {
  const VD a = hn::Abs(x);
  special = exponentZeroOrMax(dd, a);
  return hn::IfThenElse(special, hn::Set(dd, 1.0), a);
}

// 2^k for integral k (as a double) in the normal exponent range.
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD pow2Of(DD dd, VD k) {
  const hn::RebindToSigned<DD> di;
  const VD t = hn::Add(k, hn::Set(dd, 4503599627370496.0 + 1023.0));
  return hn::BitCast(dd, hn::ShiftLeft<52>(hn::BitCast(di, t)));
}

}  // namespace ovk::vm

#endif  // OVK_VM_ROOT_CBRT_CORE_H
