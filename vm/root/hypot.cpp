// Hypotenuse kernels, sqrt(x^2 + y^2) without intermediate overflow or
// underflow. Float: in double, where the sum of squares of any two floats is
// finite and normal, x^2 + y^2 fused and one root, rounded once. Double: the
// operands are scaled by a power of two when their larger magnitude is
// outside [2^-500, 2^500] (exact), the sum is formed as fma(x, x, y * y) and
// rooted. Infinities win over NaN (+inf), a NaN otherwise gives NaN. Silent:
// no status.
#include <cmath>

#include "vm/frame/kernel.h"
#include "vm/frame/widen.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

template <class T>
struct HypotK : KernelTraits<T, 2, 1> {
  static constexpr Special kSpecial = Special::None;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V y, hn::Mask<D>&) {
    const V ax = hn::Abs(x), ay = hn::Abs(y);
    V h;
    if constexpr (sizeof(T) == 4) {
      const hn::Half<D> dh;
      const hn::Rebind<double, decltype(dh)> dd;
      const auto root = [&](auto a, auto b) { return hn::DemoteTo(dh, hn::Sqrt(hn::MulAdd(a, a, hn::Mul(b, b)))); };
      const auto lo = root(hn::PromoteTo(dd, hn::LowerHalf(dh, ax)), hn::PromoteTo(dd, hn::LowerHalf(dh, ay)));
      const auto hi = root(hn::PromoteTo(dd, hn::UpperHalf(dh, ax)), hn::PromoteTo(dd, hn::UpperHalf(dh, ay)));
      h = hn::Combine(d, hi, lo);
    } else {
      const V m = hn::Max(ax, ay);
      const auto big = hn::Gt(m, hn::Set(d, 0x1p500));
      const auto tiny = hn::Lt(m, hn::Set(d, 0x1p-500));
      const V scale = hn::IfThenElse(big, hn::Set(d, 0x1p-600), hn::IfThenElse(tiny, hn::Set(d, 0x1p600), hn::Set(d, 1.0)));
      const V unscale = hn::IfThenElse(big, hn::Set(d, 0x1p600), hn::IfThenElse(tiny, hn::Set(d, 0x1p-600), hn::Set(d, 1.0)));
      const V sx = hn::Mul(ax, scale), sy = hn::Mul(ay, scale);
      h = hn::Mul(hn::Sqrt(hn::MulAdd(sx, sx, hn::Mul(sy, sy))), unscale);
    }
    // An infinite operand gives +inf even against a NaN.
    const auto inf = hn::Or(hn::IsInf(x), hn::IsInf(y));
    return hn::IfThenElse(inf, hn::Set(d, static_cast<T>(INFINITY)), h);
  }
};

}  // namespace

// The three classes of each precision share the evaluation.
StatusCode own_ovks_sHypot_D1LAynn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<HypotK<float>>(a, b, d, n);
}
StatusCode own_ovks_sHypot_D1HAynn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<HypotK<float>>(a, b, d, n);
}
StatusCode own_ovks_sHypot_L9EPnnn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<HypotK<float>>(a, b, d, n);
}
StatusCode own_ovks_dHypot_D1LAynn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<HypotK<double>>(a, b, d, n);
}
StatusCode own_ovks_dHypot_D1HAynn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<HypotK<double>>(a, b, d, n);
}
StatusCode own_ovks_dHypot_D1EPnnn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<HypotK<double>>(a, b, d, n);
}

}  // namespace ovk::vm
