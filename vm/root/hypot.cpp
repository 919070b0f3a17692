// Hypotenuse kernels, sqrt(x^2 + y^2) without intermediate overflow or
// underflow, by the arithmetic of the complex magnitude: the sum of squares
// rooted through the reciprocal-square-root estimate on the vector path,
// lanes outside its safe range (zeros, tiny and huge operands, infinities,
// NaNs) through the scaled table-driven scalar root. Infinities win over NaN
// (+inf), a NaN otherwise gives NaN. Silent: no status.
#include "vm/arith/hypot_core.h"
#include "vm/arith/magnitude.h"
#include "vm/frame/kernel.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

void vshypot_cout_rare(const float* x, const float* y, float* r) { *r = static_cast<float>(hypotCore(*x, *y)); }
void vdhypot_cout_rare(const double* x, const double* y, double* r) { *r = hypotCore(*x, *y); }

template <class T, Cls kCls>
struct HypotK : KernelTraits<T, 2, 1> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V y, hn::Mask<D>& special) {
    // The sum of squares is formed as fma(y, y, x * x).
    return MagnitudeK<T, kCls>::compute(d, y, x, special);
  }
  static StatusCode rare(const T* x, const T* y, T* r) {
    if constexpr (sizeof(T) == 4) {
      vshypot_cout_rare(x, y, r);
    } else {
      vdhypot_cout_rare(x, y, r);
    }
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_sHypot_D1LAynn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<HypotK<float, Cls::LA>>(a, b, d, n);
}
StatusCode own_ovks_sHypot_D1HAynn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<HypotK<float, Cls::HA>>(a, b, d, n);
}
StatusCode own_ovks_sHypot_L9EPnnn(const float* a, const float* b, float* d, int n) {
  return binaryKernel<HypotK<float, Cls::EP>>(a, b, d, n);
}
StatusCode own_ovks_dHypot_D1LAynn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<HypotK<double, Cls::LA>>(a, b, d, n);
}
StatusCode own_ovks_dHypot_D1HAynn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<HypotK<double, Cls::HA>>(a, b, d, n);
}
StatusCode own_ovks_dHypot_D1EPnnn(const double* a, const double* b, double* d, int n) {
  return binaryKernel<HypotK<double, Cls::EP>>(a, b, d, n);
}

}  // namespace ovk::vm
