// Single-precision reciprocal, inverse square-root and cube-root kernels.
// The vector paths start from estimates within 2^-14 and refine them as far
// as the class needs; zeros, subnormals, infinities and NaNs take the scalar
// paths, which own the special values and statuses.
#include <cmath>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/root/cbrt_core.h"
#include "vm/root/cbrt_scalar.h"
#include "vm/root/estimate.h"
#include "vm/root/kernels.h"
#include "vm/root/root_scalar.h"
#include "vm/root/sqrt_scalar.h"

namespace ovk::vm {
namespace {

using Lf = std::numeric_limits<float>;

// 1/x by division; a zero reports the pole.
StatusCode invRare(const float* x, float* r) {
  *r = 1.0f / *x;
  return *x == 0 ? StatusPoleMet : StatusOk;
}

// High accuracy: one correction of the quotient, q = r + r * (1 - r * x).
// Lanes whose reciprocal is not normal (|x| below 2^-126 or from 2^126 on,
// infinities, NaN) take a vector division instead; zeros report.
struct InvHaK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const V one = hn::Set(d, 1.0f);
    special = hn::Eq(x, hn::Zero(d));
    const V r = rcpEstimate14(d, x);
    V y = hn::MulAdd(r, hn::NegMulAdd(r, x, one), r);
    const auto e = hn::And(hn::ShiftRight<23>(hn::BitCast(di, x)), hn::Set(di, 0xFF));
    const auto hard = hn::RebindMask(d, hn::Or(hn::Eq(e, hn::Zero(di)), hn::Gt(e, hn::Set(di, 252))));
    if (HWY_UNLIKELY(!hn::AllFalse(d, hard))) y = hn::IfThenElse(hard, hn::Div(one, x), y);
    return y;
  }
  static StatusCode rare(const float* x, float* r) { return invRare(x, r); }
};

// Fast: the estimate is the result for 2^-126 <= |x| <= 0x1.FFDp+125;
// everything else is divided.
struct InvEpK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const auto t = hn::And(hn::Sub(hn::BitCast(di, x), hn::Set(di, 0x00800000)), hn::Set(di, 0x7FFFFFFF));
    special = hn::RebindMask(d, hn::Gt(t, hn::Set(di, 0x7DFFE800)));
    return rcpEstimate14(d, x);
  }
  static StatusCode rare(const float* x, float* r) { return invRare(x, r); }
};

// Fast through the table: the processor's 12-bit estimate of the 256-bit
// level as it is (relative error at most 1.5 * 2^-12), for
// 2^-126 <= |x| <= 0x1.FFDp+125; the rest is divided.
struct InvL9EpK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const auto t = hn::And(hn::Add(hn::BitCast(di, x), hn::Set(di, 0x7F800000)), hn::Set(di, 0x7FFFFFFF));
    special = hn::RebindMask(d, hn::Gt(t, hn::Set(di, 0x7DFFE800)));
    return hn::ApproximateReciprocal(x);
  }
  static StatusCode rare(const float* x, float* r) { return invRare(x, r); }
};

template <bool kHigh>
struct InvSqrtK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = notPositiveNormal(d, x);
    const V y0 = rsqrtEstimate14(d, x);
    if constexpr (kHigh) {
      const hn::RebindToSigned<D> di;
      // Nine significant bits, so y * y is exact; then the cubic of
      // (1 + e)^(-1/2) in e = x * y^2 - 1.
      const V y = hn::BitCast(d, hn::And(hn::BitCast(di, y0), hn::Set(di, static_cast<int32_t>(0xFFFF8000u))));
      const V e = hn::MulSub(x, hn::Mul(y, y), hn::Set(d, 1.0f));
      V p = hn::MulAdd(hn::Set(d, -0.3125f), e, hn::Set(d, 0.375f));
      p = hn::Mul(hn::MulAdd(p, e, hn::Set(d, -0.5f)), e);
      return hn::MulAdd(p, y, y);
    } else {
      // One Newton step: y0 * (3 - x * y0^2) / 2.
      const V e = hn::MulSub(y0, hn::Mul(x, y0), hn::Set(d, 3.0f));
      return hn::Mul(hn::Mul(y0, hn::Set(d, -0.5f)), e);
    }
  }
  static StatusCode rare(const float* x, float* r) { return invSqrtRare(x, r); }
};

template <bool kHigh, bool kLegacy>
struct CbrtK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = exponentZeroOrMax(d, x);
    return cbrtCore<kHigh, kLegacy>(d, x, special);
  }
  static StatusCode rare(const float* px, float* r) {
    *r = vscbrt_cout_rare(*px);
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_sInv_D1HAynn(const float* s, float* d, int n) { return unaryKernel<InvHaK>(s, d, n); }
StatusCode own_ovks_sInv_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<InvEpK>(s, d, n); }
StatusCode own_ovks_sInvSqrt_D1HAynn(const float* s, float* d, int n) { return unaryKernel<InvSqrtK<true>>(s, d, n); }
StatusCode own_ovks_sInvSqrt_D1LAynn(const float* s, float* d, int n) { return unaryKernel<InvSqrtK<false>>(s, d, n); }
// The fast class runs the lower-accuracy code.
StatusCode own_ovks_sInvSqrt_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<InvSqrtK<false>>(s, d, n); }
StatusCode own_ovks_sInv_L9EPnnn(const float* s, float* d, int n) { return unaryKernel<InvL9EpK>(s, d, n); }
StatusCode own_ovks_sCbrt_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<CbrtK<false, false>>(s, d, n); }
StatusCode own_ovks_sCbrt_L9LAynn(const float* s, float* d, int n) { return unaryKernel<CbrtK<false, true>>(s, d, n); }
StatusCode own_ovks_sCbrt_L9HAynn(const float* s, float* d, int n) { return unaryKernel<CbrtK<true, true>>(s, d, n); }

}  // namespace ovk::vm
