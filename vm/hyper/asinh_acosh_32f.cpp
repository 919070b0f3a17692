// Single-precision inverse hyperbolic sine and cosine, in double for every
// class: asinh |x| = ln(a + sqrt(a^2 + 1)) (the odd series below 2^-5),
// acosh x = ln(x + sqrt(x^2 - 1)), with the squares exact in double and the
// table logarithm of the power kernels; rounded once to float.
#include <cmath>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/widen.h"
#include "vm/hyper/kernels.h"
#include "vm/pow/pow_core.h"

namespace ovk::vm {
namespace {

template <bool kAcosh>
struct AsinhAcoshK : KernelTraits<float> {
  static constexpr Special kSpecial = kAcosh ? Special::WithStatus : Special::WithoutStatus;
  // The arccosine's tail filler lies inside its domain.
  static constexpr float kFill = kAcosh ? 2.5f : 0.75f;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V a = hn::Abs(x);
    V safe;
    if constexpr (kAcosh) {
      // x below 1 (-inf included), +inf and NaN.
      special = hn::Not(hn::And(hn::Ge(x, hn::Set(d, 1.0f)), hn::IsFinite(x)));
      safe = hn::IfThenElse(special, hn::Set(d, 1.0f), x);
    } else {
      special = hn::Not(hn::IsFinite(x));
      safe = hn::IfThenZeroElse(special, a);
    }
    const hn::Rebind<double, hn::Half<D>> dd;
    const auto half = [&](auto t) {
      using VD = decltype(t);
      const VD one = hn::Set(dd, 1.0);
      if constexpr (kAcosh) {
        return lnByTable(dd, hn::Add(t, hn::Sqrt(hn::MulSub(t, t, one))));
      } else {
        const VD z = hn::Mul(t, t);
        VD p = hn::Set(dd, -143.0 / 10240);
        p = hn::MulAdd(p, z, hn::Set(dd, 231.0 / 13312));
        p = hn::MulAdd(p, z, hn::Set(dd, -63.0 / 2816));
        p = hn::MulAdd(p, z, hn::Set(dd, 35.0 / 1152));
        p = hn::MulAdd(p, z, hn::Set(dd, -5.0 / 112));
        p = hn::MulAdd(p, z, hn::Set(dd, 3.0 / 40));
        p = hn::MulAdd(p, z, hn::Set(dd, -1.0 / 6));
        const VD small = hn::MulAdd(hn::Mul(p, z), t, t);
        const VD big = lnByTable(dd, hn::Add(t, hn::Sqrt(hn::MulAdd(t, t, one))));
        return hn::IfThenElse(hn::Lt(t, hn::Set(dd, 0x1p-5)), small, big);
      }
    };
    const V wide = viaDouble(d, safe, half);
    const V y = wide;
    return kAcosh ? y : hn::Or(y, hn::And(x, hn::Set(d, -0.0f)));
  }
  static StatusCode rare(const float* x, float* r) { return kAcosh ? vsacosh_cout_rare(*x, r) : vsasinh_cout_rare(*x, r); }
};

}  // namespace

// Infinities and NaN (the only special lanes): x + x.
StatusCode vsasinh_cout_rare(float x, float* r) {
  if (!std::isfinite(x)) {
    *r = x + x;
    return StatusOk;
  }
  return unaryKernel<AsinhAcoshK<false>>(&x, r, 1);
}

// NaN quietened, +inf stays; below 1 (-inf included) the default NaN and 19.
StatusCode vsacosh_cout_rare(float x, float* r) {
  if (std::isnan(x)) {
    *r = x + x;
    return StatusOk;
  }
  if (x == std::numeric_limits<float>::infinity()) {
    *r = x;
    return StatusOk;
  }
  if (x < 1) {
    *r = fromBits<float>(0xFFC00000u);
    return StatusOutsideDomainMet;
  }
  return unaryKernel<AsinhAcoshK<true>>(&x, r, 1);
}

// The three classes share the double evaluation.
StatusCode own_ovks_sAsinh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<AsinhAcoshK<false>>(s, d, n); }
StatusCode own_ovks_sAsinh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<AsinhAcoshK<false>>(s, d, n); }
StatusCode own_ovks_sAsinh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<AsinhAcoshK<false>>(s, d, n); }
StatusCode own_ovks_sAcosh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<AsinhAcoshK<true>>(s, d, n); }
StatusCode own_ovks_sAcosh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<AsinhAcoshK<true>>(s, d, n); }
StatusCode own_ovks_sAcosh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<AsinhAcoshK<true>>(s, d, n); }

}  // namespace ovk::vm
