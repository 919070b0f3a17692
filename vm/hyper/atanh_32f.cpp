// Single-precision inverse hyperbolic tangent, in double for every class:
// below 2^-5 the odd series to x^15, above it ln((1 + a)/(1 - a)) / 2 with
// the exact sum and difference, one division and the table logarithm;
// rounded once to float with the sign of x. |x| >= 1, infinities and NaN
// take the scalar path: +-1 give +-inf and 18 (pole), other values outside
// the domain the default NaN and 19.
#include <cmath>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/widen.h"
#include "vm/hyper/kernels.h"
#include "vm/pow/pow_core.h"

namespace ovk::vm {
namespace {

struct AtanhK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V a = hn::Abs(x);
    special = hn::Not(hn::Lt(a, hn::Set(d, 1.0f)));
    const V safe = hn::IfThenZeroElse(special, a);
    const hn::Rebind<double, hn::Half<D>> dd;
    const auto half = [&](auto t) {
      using VD = decltype(t);
      const VD one = hn::Set(dd, 1.0);
      const VD z = hn::Mul(t, t);
      VD p = hn::Set(dd, 1.0 / 15);
      for (int k = 13; k >= 3; k -= 2) p = hn::MulAdd(p, z, hn::Set(dd, 1.0 / k));
      const VD small = hn::MulAdd(hn::Mul(p, z), t, t);
      const VD w = hn::Div(hn::Add(one, t), hn::Sub(one, t));
      const VD big = hn::Mul(lnByTable(dd, w), hn::Set(dd, 0.5));
      return hn::IfThenElse(hn::Lt(t, hn::Set(dd, 0x1p-5)), small, big);
    };
    const V wide = viaDouble(d, safe, half);
    return hn::Or(wide, hn::And(x, hn::Set(d, -0.0f)));
  }
  static StatusCode rare(const float* x, float* r) { return vsatanh_cout_rare(*x, r); }
};

}  // namespace

StatusCode vsatanh_cout_rare(float x, float* r) {
  const std::uint32_t A = bitsOf(x) & 0x7FFFFFFFu;
  if (A > 0x7F800000u) {
    *r = x * x;
    return StatusOk;
  }
  if (A == 0x3F800000u) {
    *r = std::signbit(x) ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return StatusPoleMet;
  }
  if (A >= 0x3F800000u) {
    *r = fromBits<float>(0xFFC00000u);
    return StatusOutsideDomainMet;
  }
  // |x| < 1 never comes from the kernels; a direct call gets the vector
  // evaluation of that one element.
  return unaryKernel<AtanhK>(&x, r, 1);
}

// The three classes share the double evaluation.
StatusCode own_ovks_sAtanh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<AtanhK>(s, d, n); }
StatusCode own_ovks_sAtanh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<AtanhK>(s, d, n); }
StatusCode own_ovks_sAtanh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<AtanhK>(s, d, n); }

}  // namespace ovk::vm
