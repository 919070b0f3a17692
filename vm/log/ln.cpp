// Natural logarithm kernels; at high accuracy the logarithm is formed as an
// unevaluated sum hi + lo and only the last addition rounds. The base-10
// kernels have their own reductions (log10_32f.cpp, log10_64f.cpp).
#include <limits>

#include "vm/frame/kernel.h"
#include "vm/log/kernels.h"
#include "vm/log/ln_core.h"

namespace ovk::vm {
namespace {

template <class T, int C>
struct LnK : KernelTraits<T> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;

  // Single-precision HA keeps denormals on its normalised vector path; the
  // other kernels send them to the special routine.
  static constexpr bool kDenormalsRare = !(sizeof(T) == 4 && C == AccuracyHigh);

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = kDenormalsRare ? notPositiveNormal(d, x) : notPositiveFinite(d, x);
    return formula<false>(d, x, special);
  }

  template <bool kTiny, class D, class V = hn::Vec<D>>
  static HWY_INLINE V formula(D d, V x, hn::Mask<D> special) {
    if constexpr (C == AccuracyHigh) {
      V hi, lo;
      if constexpr (sizeof(T) == 4) {
        slnHA(d, x, special, hi, lo);
      } else {
        dlnHA(d, dlnReduce<kTiny>(d, x), hn::Zero(d), hi, lo);
      }
      return hn::Add(hi, lo);
    } else {
      if constexpr (sizeof(T) == 4) {
        return slnLow<C, false, kTiny>(d, x);
      } else {
        const DLnReduced<D> z = dlnReduce<kTiny>(d, x);
        V E, G;
        dlnLow<C, C>(d, z, z.R, E, G);
        return hn::Add(E, G);
      }
    }
  }

  // A positive denormal gets the vector formula after scaling, status 0;
  // everything else the special values of lnRare.
  static StatusCode rare(const T* x, T* r) {
    if constexpr (kDenormalsRare) {
      if (*x > T(0) && *x < std::numeric_limits<T>::min()) {
        const hn::ScalableTag<T> d;
        const auto v = hn::Set(d, *x);
        *r = hn::GetLane(formula<true>(d, v, hn::FirstN(d, 0)));
        return StatusOk;
      }
    }
    return lnRare(x, r);
  }
};


}  // namespace

StatusCode own_ovks_sLn_D1HAynn(const float* s, float* d, int n) { return unaryKernel<LnK<float, AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_sLn_D1LAynn(const float* s, float* d, int n) { return unaryKernel<LnK<float, AccuracyLow>>(s, d, n); }
StatusCode own_ovks_sLn_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<LnK<float, AccuracyFast>>(s, d, n); }
StatusCode own_ovks_dLn_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<LnK<double, AccuracyHigh>>(s, d, n);
}
StatusCode own_ovks_dLn_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<LnK<double, AccuracyLow>>(s, d, n);
}
StatusCode own_ovks_dLn_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<LnK<double, AccuracyFast>>(s, d, n);
}


}  // namespace ovk::vm
