// Double-precision inverse cube-root kernels: the float cube-root core on
// the significand scaled into [1, 8), Newton steps in double and the
// reciprocal; zeros, subnormals, infinities and NaN take the scalar path.
// (The double cube roots are in cbrt_64f_table.cpp.)
#include <cmath>

#include "vm/frame/kernel.h"
#include "vm/root/cbrt_core.h"
#include "vm/root/kernels.h"
#include "vm/root/root_scalar.h"

namespace ovk::vm {
namespace {

// 1/cbrt(x), odd: the reciprocal of the double cube root; the high class
// then takes one Newton step y += y (1 - a y^3) / 3 with a y^3 formed from
// exact product pieces, so one rounding remains. Zeros report the pole.
template <int kAcc>
struct InvCbrtDK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V safe = cbrtArgument(d, x, special);
    const V one = hn::Set(d, 1.0);
    V b, q;
    const V c = cbrtDouble<kAcc == 2 ? 1 : 2>(d, safe, b, q);
    V y = hn::Div(one, hn::Mul(c, pow2Of(d, q)));
    if constexpr (kAcc == 1) {
      const V p = hn::Mul(y, y);
      const V pl = hn::MulSub(y, y, p);
      const V t = hn::Mul(p, y);
      const V tl = hn::MulAdd(pl, y, hn::MulSub(p, y, t));
      const V s = hn::Mul(safe, t);
      const V sl = hn::MulAdd(safe, tl, hn::MulSub(safe, t, s));
      const V r = hn::Sub(hn::Sub(one, s), sl);
      y = hn::MulAdd(hn::Mul(y, r), hn::Set(d, 1.0 / 3.0), y);
    }
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0)));
  }
  static StatusCode rare(const double* px, double* r) {
    const double a = *px;
    if (std::isnan(a)) {
      *r = a + a;
    } else if (std::isinf(a)) {
      *r = 1.0 / a;
    } else if (a == 0) {
      *r = 1.0 / a;
      return StatusPoleMet;
    } else {
      const long double b = a;
      long double c = scalarCbrt(a);
      c = c - (c - b / (c * c)) / 3;
      *r = static_cast<double>(1 / c);
    }
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_dInvCbrt_D1LAynn(const double* s, double* d, int n) { return unaryKernel<InvCbrtDK<0>>(s, d, n); }
StatusCode own_ovks_dInvCbrt_D1HAynn(const double* s, double* d, int n) { return unaryKernel<InvCbrtDK<1>>(s, d, n); }
StatusCode own_ovks_dInvCbrt_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<InvCbrtDK<2>>(s, d, n); }

}  // namespace ovk::vm
