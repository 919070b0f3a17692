// Complex magnitude |z| = sqrt(re^2 + im^2) in three classes per type.
//
// The vector paths form the sum of squares S, exactly as a head plus a tail
// in the high-accuracy kernels, with one rounding otherwise, and take its
// root from the reciprocal-square-root estimate: single precision by one
// coupled Newton step and a residual correction (the fast kernel uses the
// estimate alone), double precision by the binomial series of (1 + e)^-1/2.
// Lanes whose S leaves the range where this is safe (zeros, tiny and huge
// magnitudes, infinities, NaNs) are recomputed by the scaled table-driven
// scalar root. No status: an overflowing magnitude is +inf.
#include <cstdint>

#include "ovkvm.h"
#include "vm/arith/cblocks.h"
#include "vm/arith/hypot_core.h"
#include "vm/arith/magnitude.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

void vcabs_cout_rare(const Complex32f* x, float* r) { *r = static_cast<float>(hypotCore(x->re, x->im)); }
void vzabs_cout_rare(const Complex64f* x, double* r) { *r = hypotCore(x->re, x->im); }

template <class TT, Cls kCls>
struct CAbsK {
  using R = TT;
  using C = std::conditional_t<sizeof(TT) == 4, Complex32f, Complex64f>;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V re, V im, hn::Mask<D>& special) {
    return MagnitudeK<R, kCls>::compute(d, re, im, special);
  }

  static void rare(const C* x, R* r) {
    if constexpr (sizeof(R) == 4) {
      vcabs_cout_rare(x, r);
    } else {
      vzabs_cout_rare(x, r);
    }
  }
};

template <class C, class R, Cls kCls>
StatusCode cabs(const C* s, R* r, int n) {
  return ComplexReduceBlocks<CAbsK<R, kCls>>::run(s, r, n);
}

StatusCode own_ovks_cAbs_D1LAynn(const Complex32f* s, float* r, int n) { return cabs<Complex32f, float, Cls::LA>(s, r, n); }
StatusCode own_ovks_cAbs_D1HAynn(const Complex32f* s, float* r, int n) { return cabs<Complex32f, float, Cls::HA>(s, r, n); }
StatusCode own_ovks_cAbs_L9EPnnn(const Complex32f* s, float* r, int n) { return cabs<Complex32f, float, Cls::EP>(s, r, n); }
StatusCode own_ovks_zAbs_D1LAynn(const Complex64f* s, double* r, int n) { return cabs<Complex64f, double, Cls::LA>(s, r, n); }
StatusCode own_ovks_zAbs_D1HAynn(const Complex64f* s, double* r, int n) { return cabs<Complex64f, double, Cls::HA>(s, r, n); }
StatusCode own_ovks_zAbs_D1EPnnn(const Complex64f* s, double* r, int n) { return cabs<Complex64f, double, Cls::EP>(s, r, n); }

constexpr MathKernelTable<ReduceKernel<Complex32f, float>> own_ovks_cAbs_D1_ttab = {
    {own_ovks_cAbs_D1LAynn, own_ovks_cAbs_D1HAynn, own_ovks_cAbs_L9EPnnn}};
constexpr MathKernelTable<ReduceKernel<Complex64f, double>> own_ovks_zAbs_D1_ttab = {
    {own_ovks_zAbs_D1LAynn, own_ovks_zAbs_D1HAynn, own_ovks_zAbs_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

OVK_API StatusCode ovksAbs_32fc_A21(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cAbs_D1_ttab.slot[AccuracyLow](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_32fc_A24(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cAbs_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_32fc_A11(const Complex32f* pSrc, float* pDst, int len) { return own_ovks_cAbs_D1_ttab.slot[AccuracyFast](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_64fc_A50(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zAbs_D1_ttab.slot[AccuracyLow](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_64fc_A53(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zAbs_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_64fc_A26(const Complex64f* pSrc, double* pDst, int len) { return own_ovks_zAbs_D1_ttab.slot[AccuracyFast](pSrc, pDst, len); }

}  // extern "C"
