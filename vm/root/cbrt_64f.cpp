// Double-precision cube-root kernels: the float core on the significand
// scaled into [1, 8), then Newton steps in double (high and lower accuracy
// two, fast one); zeros, subnormals, infinities and NaN take the scalar path.
// No status.
#include <cmath>

#include "vm/frame/kernel.h"
#include "vm/root/cbrt_core.h"
#include "vm/root/kernels.h"
#include "vm/root/root_scalar.h"

namespace ovk::vm {
namespace {

template <int kSteps>
struct CbrtDK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V a = hn::Abs(x);
    special = exponentZeroOrMax(d, a);
    const V safe = hn::IfThenElse(special, hn::Set(d, 1.0), a);
    V b, q;
    V c = cbrtDoubleSeed(d, safe, b, q);
    for (int i = 0; i < kSteps; ++i) c = cbrtNewton(d, b, c);
    return hn::Or(hn::Mul(c, pow2Of(d, q)), hn::And(x, hn::Set(d, -0.0)));
  }
  static StatusCode rare(const double* px, double* r) {
    const double a = *px;
    if (!std::isfinite(a)) {
      *r = a + a;
    } else if (a == 0) {
      *r = a;
    } else {
      // Refined once more in extended precision, rounded once.
      const long double b = a;
      long double c = scalarCbrt(a);
      c = c - (c - b / (c * c)) / 3;
      *r = static_cast<double>(c);
    }
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_dCbrt_D1LAynn(const double* s, double* d, int n) { return unaryKernel<CbrtDK<2>>(s, d, n); }
StatusCode own_ovks_dCbrt_D1HAynn(const double* s, double* d, int n) { return unaryKernel<CbrtDK<3>>(s, d, n); }
StatusCode own_ovks_dCbrt_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<CbrtDK<1>>(s, d, n); }

}  // namespace ovk::vm
