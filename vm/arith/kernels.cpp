#include "vm/arith/kernels.h"

#include "vm/frame/kernel.h"

namespace ovk::vm {
namespace {

// Streaming kernels: four vectors in flight per step.
template <class T, int kS>
struct Streaming : KernelTraits<T, kS, 1> {
  static constexpr int kUnroll = 4;
};

template <class T>
struct AddK : Streaming<T, 2> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D, V a, V b, hn::Mask<D>&) {
    return hn::Add(a, b);
  }
};

template <class T>
struct SubK : Streaming<T, 2> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D, V a, V b, hn::Mask<D>&) {
    return hn::Sub(a, b);
  }
};

template <class T>
struct MulK : Streaming<T, 2> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D, V a, V b, hn::Mask<D>&) {
    return hn::Mul(a, b);
  }
};

template <class T>
struct SqrK : Streaming<T, 1> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D, V x, hn::Mask<D>&) {
    return hn::Mul(x, x);
  }
};

// |x| + 0: clearing the sign bit leaves NaNs signalling; the addition quietens
// them like every other member does, keeps the payload and gives +0 for both
// zeros. The zero is hidden from the optimiser so the addition stays.
template <class T>
struct AbsK : Streaming<T, 1> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    V zero = hn::Zero(d);
    __asm__("" : "+x"(zero.raw));
    return hn::Add(hn::Abs(x), zero);
  }
};

}  // namespace

StatusCode own_ovks_sAdd_D1HAynn(const float* a, const float* b, float* r, int n) {
  return binaryKernel<AddK<float>>(a, b, r, n);
}
StatusCode own_ovks_dAdd_D1HAynn(const double* a, const double* b, double* r, int n) {
  return binaryKernel<AddK<double>>(a, b, r, n);
}
StatusCode own_ovks_sSub_D1HAynn(const float* a, const float* b, float* r, int n) {
  return binaryKernel<SubK<float>>(a, b, r, n);
}
StatusCode own_ovks_dSub_D1HAynn(const double* a, const double* b, double* r, int n) {
  return binaryKernel<SubK<double>>(a, b, r, n);
}
StatusCode own_ovks_sMul_D1HAynn(const float* a, const float* b, float* r, int n) {
  return binaryKernel<MulK<float>>(a, b, r, n);
}
StatusCode own_ovks_dMul_D1HAynn(const double* a, const double* b, double* r, int n) {
  return binaryKernel<MulK<double>>(a, b, r, n);
}
StatusCode own_ovks_sSqr_D1HAynn(const float* x, float* r, int n) { return unaryKernel<SqrK<float>>(x, r, n); }
StatusCode own_ovks_dSqr_D1HAynn(const double* x, double* r, int n) { return unaryKernel<SqrK<double>>(x, r, n); }
StatusCode own_ovks_sAbs_D1HAynn(const float* x, float* r, int n) { return unaryKernel<AbsK<float>>(x, r, n); }
StatusCode own_ovks_dAbs_D1HAynn(const double* x, double* r, int n) { return unaryKernel<AbsK<double>>(x, r, n); }
// The fast slot of the double Abs table: the same computation.
StatusCode own_ovks_dAbs_D1EPnnn(const double* x, double* r, int n) { return unaryKernel<AbsK<double>>(x, r, n); }

}  // namespace ovk::vm
