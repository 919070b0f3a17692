// Double-precision ln(1 + x) kernels (single precision: log1p_32f.cpp).
// u = 1 + x is rounded and its rounding error d is recovered exactly
// (two-sum); ln(1 + x) = ln u + ln(1 + d/u), and the second term enters the
// reduction of u as the correction r*d*2^-Ex of R = r*m - 1.
#include "vm/frame/kernel.h"
#include "vm/log/kernels.h"
#include "vm/log/ln_core.h"

namespace ovk::vm {
namespace {

// u = 1 + x and its exact rounding error.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V onePlus(D d, V x, V& err) {
  const V one = hn::Set(d, hn::TFromD<D>(1));
  const V u = hn::Add(one, x);
  const V bb = hn::Sub(u, one);
  err = hn::Add(hn::Sub(one, hn::Sub(u, bb)), hn::Sub(x, bb));
  return u;
}

template <int C, class D, class V = hn::Vec<D>>
HWY_INLINE V log1p(D d, V x) {
  using T = hn::TFromD<D>;
  V err;
  const V u = onePlus(d, x, err);
  V y;
  const DLnReduced<D> z = dlnReduce(d, u);
  const V eps = hn::Mul(hn::Mul(z.r, err), z.invScale);
  if constexpr (C == AccuracyHigh) {
    V hi, lo;
    // ln(1 + R + eps) = ln(1 + R) + eps*(1 - R) to well below an ulp.
    dlnHA(d, z, hn::NegMulAdd(eps, z.R, eps), hi, lo);
    y = hn::Add(hi, lo);
  } else {
    V E, G;
    dlnLow<C>(d, z, hn::Add(z.R, eps), E, G);
    y = hn::Add(E, G);
  }
  // -0 gives -0; every other result has the sign the formula gives.
  return hn::Or(y, hn::And(x, hn::Set(d, T(-0.0))));
}

template <class T, int C>
struct Log1pK : KernelTraits<T> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = hn::Not(hn::And(hn::Gt(x, hn::Set(d, T(-1))), hn::Lt(x, hn::Inf(d))));
    return log1p<C>(d, x);
  }

  // x = -1: -inf with StatusPoleMet; x < -1 (and -inf): the quiet NaN with
  // StatusOutsideDomainMet; +inf and NaNs: x*x without a status.
  static StatusCode rare(const T* px, T* r) {
    const T x = *px;
    if (!(x == x) || x > T(0)) {
      *r = x * x;
      return StatusOk;
    }
    const T minusOne = T(-1);
    const T shifted = x == minusOne ? T(0) : minusOne;
    return lnRare(&shifted, r);
  }
};

}  // namespace

StatusCode own_ovks_dLog1p_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<Log1pK<double, AccuracyHigh>>(s, d, n);
}
StatusCode own_ovks_dLog1p_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<Log1pK<double, AccuracyLow>>(s, d, n);
}
StatusCode own_ovks_dLog1p_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<Log1pK<double, AccuracyFast>>(s, d, n);
}

}  // namespace ovk::vm
