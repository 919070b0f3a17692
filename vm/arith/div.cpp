// Real division kernels and their exports. A divisor equal to +-0 (ordered,
// so never a NaN) is divided once more by a scalar IEEE division and
// reported with 18 through the hook, in index order.
//
// The high-accuracy kernels and all double kernels run the processor's
// vector division, which gives the IEEE quotient and on 256-bit vectors is
// quicker than any refined reciprocal estimate. The single-precision lower
// accuracy and fast kernels multiply by the reciprocal estimate (refined by
// one Newton step for lower accuracy); divisors at the exponent range's
// edges (zero, denormal, |b| >= 2^126, infinite, NaN), whose estimate is
// unusable, go to the scalar division.
#include "ovkvm.h"
#include "vm/frame/kernel.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

template <class T>
struct DivBase : KernelTraits<T, 2, 1> {
  static constexpr Special kSpecial = Special::WithStatus;
  static StatusCode rare(const T* a, const T* b, T* r) {
    *r = *a / *b;
    return *b == T(0) ? StatusPoleMet : StatusOk;
  }
};

// The IEEE quotient of the vector division; only zero divisors go to the
// scalar division, for their report.
template <class T>
struct DivIeee : DivBase<T> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    special = hn::Eq(b, hn::Zero(d));
    return hn::Div(a, b);
  }
};

// Divisor exponent field 0 or at least 253 (floats).
template <class D>
HWY_INLINE hn::Mask<D> floatEdge(D d, hn::Vec<D> b) {
  const hn::RebindToSigned<D> di;
  const auto t = hn::And(hn::Sub(hn::Set(di, 0x007FFFFF), hn::BitCast(di, b)), hn::Set(di, 0x7E000000));
  return hn::RebindMask(d, hn::Eq(t, hn::Zero(di)));
}

template <class T>
struct DivLA32 : DivBase<T> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    special = floatEdge(d, b);
    const V r0 = hn::ApproximateReciprocal(b);
    const V e = hn::NegMulAdd(b, r0, hn::Set(d, T(1)));
    return hn::Mul(a, hn::MulAdd(r0, e, r0));
  }
};

template <class T>
struct DivEP32 : DivBase<T> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    special = floatEdge(d, b);
    return hn::Mul(a, hn::ApproximateReciprocal(b));
  }
};

StatusCode own_ovks_sDiv_D1HAynn(const float* a, const float* b, float* r, int n) { return binaryKernel<DivIeee<float>>(a, b, r, n); }
StatusCode own_ovks_sDiv_D1LAynn(const float* a, const float* b, float* r, int n) { return binaryKernel<DivLA32<float>>(a, b, r, n); }
StatusCode own_ovks_sDiv_L9EPnnn(const float* a, const float* b, float* r, int n) { return binaryKernel<DivEP32<float>>(a, b, r, n); }
StatusCode own_ovks_dDiv_D1HAynn(const double* a, const double* b, double* r, int n) { return binaryKernel<DivIeee<double>>(a, b, r, n); }
StatusCode own_ovks_dDiv_D1LAynn(const double* a, const double* b, double* r, int n) { return binaryKernel<DivIeee<double>>(a, b, r, n); }
StatusCode own_ovks_dDiv_D1EPnnn(const double* a, const double* b, double* r, int n) { return binaryKernel<DivIeee<double>>(a, b, r, n); }

constexpr MathKernelTable<BinaryKernel<float>> own_ovks_sDiv_D1_ttab = {
    {own_ovks_sDiv_D1LAynn, own_ovks_sDiv_D1HAynn, own_ovks_sDiv_L9EPnnn}};
constexpr MathKernelTable<BinaryKernel<double>> own_ovks_dDiv_D1_ttab = {
    {own_ovks_dDiv_D1LAynn, own_ovks_dDiv_D1HAynn, own_ovks_dDiv_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

OVK_API StatusCode ovksDiv_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return own_ovks_sDiv_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return own_ovks_sDiv_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return own_ovks_sDiv_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return own_ovks_dDiv_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return own_ovks_dDiv_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return own_ovks_dDiv_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len); }

}  // extern "C"
