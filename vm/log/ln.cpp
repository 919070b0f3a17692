// Natural and base-10 logarithm kernels. Log10 is ln x times log10(e); at
// high accuracy the logarithm is kept as an unevaluated sum hi + lo and
// multiplied by log10(e) in high and low parts, so that only the last
// addition rounds.
#include <limits>

#include "vm/frame/kernel.h"
#include "vm/log/kernels.h"
#include "vm/log/ln_core.h"

namespace ovk::vm {
namespace {

template <class T>
struct Log10E;
template <>
struct Log10E<float> {
  static constexpr std::uint32_t hi = 0x3EDE5BD9u, lo = 0xB22D91AFu;
};
template <>
struct Log10E<double> {
  static constexpr std::uint64_t hi = 0x3FDBCB7B1526E50Eull, lo = 0x3C695355BAAAFAD3ull;
};

// kBase10 false: ln x; true: log10 x.
template <class T, int C, bool kBase10>
struct LogK : KernelTraits<T> {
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
      if constexpr (!kBase10) {
        return hn::Add(hi, lo);
      } else {
        const V ch = setBits(d, Log10E<T>::hi);
        const V p = hn::Mul(hi, ch);
        const V pe = hn::MulAdd(hi, ch, hn::Neg(p));
        return hn::Add(p, hn::Add(pe, hn::MulAdd(hi, setBits(d, Log10E<T>::lo), hn::Mul(lo, ch))));
      }
    } else {
      if constexpr (sizeof(T) == 4) {
        const V y = slnLow<C, false, kTiny>(d, x);
        return kBase10 ? hn::Mul(y, setBits(d, Log10E<T>::hi)) : y;
      } else {
        const DLnReduced<D> z = dlnReduce<kTiny>(d, x);
        V E, G;
        dlnLow<C, kBase10 && C == AccuracyLow ? AccuracyHigh : C>(d, z, z.R, E, G);
        if constexpr (!kBase10) return hn::Add(E, G);
        const V ch = setBits(d, Log10E<T>::hi);
        return hn::MulAdd(E, ch, hn::MulAdd(E, setBits(d, Log10E<T>::lo), hn::Mul(G, ch)));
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

template <class T, int C>
using LnK = LogK<T, C, false>;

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
