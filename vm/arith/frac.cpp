// Fractional part and Modf kernels: t = trunc(x) with exceptions suppressed,
// f = x - t (exact for finite x) with the sign bit of x ORed in, so an
// integral negative value gives -0. Infinities and NaNs are patched: an
// infinity has the zero of its sign as fraction (and itself as integral
// part), a NaN gives x + x, the input quietened, in every destination.
#include <cstdint>
#include <cstring>

#include "ovkvm.h"
#include "vm/frame/kernel.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

template <class T>
constexpr T kZeros[2] = {static_cast<T>(0.0), static_cast<T>(-0.0)};

template <class T>
bool signOf(T x) {
  using U = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  U u;
  std::memcpy(&u, &x, sizeof u);
  return (u >> (8 * sizeof(T) - 1)) != 0;
}

// Fraction of an infinity or NaN.
template <class T>
T specialFrac(T x) {
  return x != x ? x + x : kZeros<T>[signOf(x)];
}

void vsfrac_cout_rare(float x, float* r) { *r = specialFrac(x); }
void vdfrac_cout_rare(double x, double* r) { *r = specialFrac(x); }
void vdmodf_cout_rare(double x, double* integral, double* fraction) {
  *integral = x + x;  // an infinity stays, a NaN is quietened
  *fraction = specialFrac(x);
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V fracOf(D d, V x, V t) {
  const V sign = hn::Set(d, static_cast<hn::TFromD<D>>(-0.0));
  return hn::Or(hn::Sub(x, t), hn::And(x, sign));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> notFinite(D d, V x) {
  using T = hn::TFromD<D>;
  const V inf = hn::Set(d, static_cast<T>(__builtin_inf()));
  const hn::RebindToSigned<D> di;
  return hn::RebindMask(d, hn::Not(hn::Lt(hn::BitCast(di, hn::Abs(x)), hn::BitCast(di, inf))));
}

template <class TT>
struct FracK : KernelTraits<TT> {
  using T = TT;
  static constexpr Special kSpecial = Special::WithoutStatus;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = notFinite(d, x);
    return fracOf(d, x, hn::Trunc(x));
  }
  static StatusCode rare(const T* x, T* r) {
    if constexpr (sizeof(T) == 4) {
      vsfrac_cout_rare(*x, r);
    } else {
      vdfrac_cout_rare(*x, r);
    }
    return StatusOk;
  }
};

template <class TT>
struct ModfK : KernelTraits<TT, 1, 2> {
  using T = TT;
  // Single precision settles its special lanes in the vector code.
  static constexpr Special kSpecial = sizeof(T) == 4 ? Special::None : Special::WithoutStatus;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V& frac, hn::Mask<D>& special) {
    const V t = hn::Trunc(x);
    frac = fracOf(d, x, t);
    if constexpr (sizeof(T) == 4) {
      const auto bad = notFinite(d, x);
      const V sign = hn::Set(d, static_cast<T>(-0.0));
      // x - x is NaN for both kinds; the NaN lanes then take x + x.
      const V quiet = hn::Add(x, x);
      const V zero = hn::And(x, sign);
      frac = hn::IfThenElse(bad, hn::IfThenElse(hn::IsNaN(x), quiet, zero), frac);
      return hn::IfThenElse(bad, quiet, t);
    } else {
      special = notFinite(d, x);
      return t;
    }
  }
  static StatusCode rare(const T* x, T* integral, T* fraction) {
    vdmodf_cout_rare(*x, integral, fraction);
    return StatusOk;
  }
};

StatusCode own_ovks_sFrac_D1HAynn(const float* s, float* r, int n) { return unaryKernel<FracK<float>>(s, r, n); }
StatusCode own_ovks_dFrac_D1HAynn(const double* s, double* r, int n) { return unaryKernel<FracK<double>>(s, r, n); }
StatusCode own_ovks_sModf_D1HAynn(const float* s, float* ri, float* rf, int n) {
  return twoDstKernel<ModfK<float>>(s, ri, rf, n);
}
StatusCode own_ovks_dModf_D1HAynn(const double* s, double* ri, double* rf, int n) {
  return twoDstKernel<ModfK<double>>(s, ri, rf, n);
}

constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sFrac_D1_ttab = {
    {own_ovks_sFrac_D1HAynn, own_ovks_sFrac_D1HAynn, own_ovks_sFrac_D1HAynn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dFrac_D1_ttab = {
    {own_ovks_dFrac_D1HAynn, own_ovks_dFrac_D1HAynn, own_ovks_dFrac_D1HAynn}};
constexpr MathKernelTable<TwoDstKernel<float>> own_ovks_sModf_D1_ttab = {
    {own_ovks_sModf_D1HAynn, own_ovks_sModf_D1HAynn, own_ovks_sModf_D1HAynn}};
constexpr MathKernelTable<TwoDstKernel<double>> own_ovks_dModf_D1_ttab = {
    {own_ovks_dModf_D1HAynn, own_ovks_dModf_D1HAynn, own_ovks_dModf_D1HAynn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

OVK_API StatusCode ovksFrac_32f(const float* pSrc, float* pDst, int len) { return own_ovks_sFrac_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksFrac_64f(const double* pSrc, double* pDst, int len) { return own_ovks_dFrac_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksModf_32f(const float* pSrc, float* pDstInt, float* pDstFrac, int len) { return own_ovks_sModf_D1_ttab.slot[AccuracyHigh](pSrc, pDstInt, pDstFrac, len); }
OVK_API StatusCode ovksModf_64f(const double* pSrc, double* pDstInt, double* pDstFrac, int len) { return own_ovks_dModf_D1_ttab.slot[AccuracyHigh](pSrc, pDstInt, pDstFrac, len); }

}  // extern "C"
