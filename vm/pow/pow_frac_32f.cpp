// Single-precision x^(3/2) and x^(2/3) kernels.
#include <cmath>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/pow/kernels.h"
#include "vm/root/cbrt_core.h"
#include "vm/root/estimate.h"
#include "vm/root/root_scalar.h"
#include "vm/root/sqrt_scalar.h"

namespace ovk::vm {
namespace {

// Works on one element, and the order of the tests matters. NaN goes first because it fails each
// later comparison, and the sign test precedes the infinity test so that -inf yields NaN with the
// domain status rather than -inf. Either zero gives +0.
StatusCode pow3o2Rare(const float* px, float* r) {
  const float a = *px;
  if (std::isnan(a)) {
    *r = 0 + a;
  } else if (a == 0) {
    *r = 0.0f;
  } else if (a < 0) {
    *r = fromBits<float>(0x7FC00000u);
    return StatusOutsideDomainMet;
  } else if (std::isinf(a)) {
    *r = a;
  } else {
    // Positive subnormals also arrive here. Double holds the product without overflow or
    // underflow: 2^-149 gives about 2^-223.5, which becomes zero only in the cast to float.
    const double x = a;
    *r = static_cast<float>(x * scalarSqrt(x));
  }
  return StatusOk;
}

// High accuracy: x * sqrt(x) in double, rounded once (results beyond the
// float range become +inf, without status). Fast: x * (x * y0) with the
// reciprocal-square-root estimate y0.
template <bool kHigh>
struct Pow3o2K : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = notPositiveNormal(d, x);
    if constexpr (kHigh) {
      const hn::Half<D> dh;
      const hn::Rebind<double, decltype(dh)> dd;
      const auto lo = hn::PromoteTo(dd, hn::LowerHalf(dh, x));
      const auto hi = hn::PromoteTo(dd, hn::UpperHalf(dh, x));
      // Combine takes the upper half first, so swapping the arguments would exchange the lanes.
      return hn::Combine(d, hn::DemoteTo(dh, hn::Mul(hi, hn::Sqrt(hi))), hn::DemoteTo(dh, hn::Mul(lo, hn::Sqrt(lo))));
    } else {
      // Forming x * x first would overflow too early: for x = 2^70 it is 2^140, while x * y0 is
      // about 2^35 and the result 2^105 fits.
      return hn::Mul(x, hn::Mul(x, rsqrtEstimate14(d, x)));
    }
  }
  static StatusCode rare(const float* x, float* r) { return pow3o2Rare(x, r); }
};

// cbrt(|x|)^2; zeros, infinities and NaN give x * x.
struct Pow2o3EpK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    // The result is even in x: -8 and 8 both give 2 * 2 = 4.
    const V a = hn::Abs(x);
    special = exponentZeroOrMax(d, a);
    const V c = cbrtFastCore(d, a, special);
    return hn::Mul(c, c);
  }
  static StatusCode rare(const float* px, float* r) {
    const float a = *px;
    // Squaring turns -inf into +inf and -0 into +0, and keeps NaN a NaN.
    if (!std::isfinite(a) || a == 0) {
      *r = a * a;
    } else {
      // Squaring in double leaves the cast as the only rounding to float.
      const double c = scalarCbrt(std::fabs(a));
      *r = static_cast<float>(c * c);
    }
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_sPow3o2_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Pow3o2K<true>>(s, d, n); }
StatusCode own_ovks_sPow3o2_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Pow3o2K<false>>(s, d, n); }
StatusCode own_ovks_sPow2o3_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Pow2o3EpK>(s, d, n); }

}  // namespace ovk::vm
