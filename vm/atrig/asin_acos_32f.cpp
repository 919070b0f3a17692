// Single-precision arcsine and arccosine, in double for every class. With
// the odd series S(s) = asin s for s <= 1/2 (complete to about 2^-31
// relative there, far beyond float needs):
//   |x| < 1/2:  asin x = S(x), acos x = pi/2 - S(x);
//   |x| >= 1/2: s = sqrt((1 - |x|)/2) (exact difference), asin |x| =
//               pi/2 - 2 S(s), acos x = 2 S(s) for x > 0 and pi - 2 S(s)
//               for x < 0.
// Rounded once to float. |x| > 1 and infinities are reported (the default
// NaN and 19); NaN passes quietened.
#include <cmath>

#include "vm/atrig/kernels.h"
#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/widen.h"

namespace ovk::vm {
namespace {

constexpr double kHalfPiD = 1.5707963267948966;
constexpr double kPiD = 3.141592653589793;

// asin s for 0 <= s <= 1/2: s + s^3 sum_n c_n s^(2n - 2), c_n = (2n)! /
// (4^n (n!)^2 (2n + 1)), n = 1 .. 15.
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD asinSeries(DD dd, VD s) {
  constexpr double c[15] = {1.0 / 6,          3.0 / 40,          5.0 / 112,          35.0 / 1152,
                            63.0 / 2816,      231.0 / 13312,     143.0 / 10240,      6435.0 / 557056,
                            12155.0 / 1245184, 46189.0 / 5505024, 88179.0 / 12058624, 676039.0 / 104857600,
                            1300075.0 / 226492416, 5014575.0 / 973078528, 9694845.0 / 2080374784};
  const VD z = hn::Mul(s, s);
  VD p = hn::Set(dd, c[14]);
  for (int k = 13; k >= 0; --k) p = hn::MulAdd(p, z, hn::Set(dd, c[k]));
  return hn::MulAdd(hn::Mul(p, z), s, s);
}

template <bool kAcos>
struct AsinAcosK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V a = hn::Abs(x);
    special = hn::Gt(a, hn::Set(d, 1.0f));  // NaN stays on the vector path
    const hn::Rebind<double, hn::Half<D>> dd;
    const auto half = [&](auto xv) {
      using VD = decltype(xv);
      const VD t = hn::Abs(xv);
      const auto small = hn::Lt(t, hn::Set(dd, 0.5));
      const VD s = hn::Sqrt(hn::Mul(hn::Sub(hn::Set(dd, 1.0), t), hn::Set(dd, 0.5)));
      const VD S = asinSeries(dd, hn::IfThenElse(small, t, s));
      const VD S2 = hn::Add(S, S);
      if constexpr (kAcos) {
        const auto neg = hn::Lt(xv, hn::Zero(dd));
        const VD smallR = hn::Sub(hn::Set(dd, kHalfPiD), hn::IfThenElse(neg, hn::Neg(S), S));
        const VD bigR = hn::IfThenElse(neg, hn::Sub(hn::Set(dd, kPiD), S2), S2);
        // A NaN lane (neither small nor reduced by value) keeps its NaN.
        return hn::IfThenElse(hn::IsNaN(xv), hn::Add(xv, xv), hn::IfThenElse(small, smallR, bigR));
      } else {
        const VD r = hn::IfThenElse(small, S, hn::Sub(hn::Set(dd, kHalfPiD), S2));
        return hn::IfThenElse(hn::IsNaN(xv), hn::Add(xv, xv), hn::CopySign(r, xv));
      }
    };
    const V wide = viaDouble(d, x, half);
    return wide;
  }
  static StatusCode rare(const float* x, float* r) { return kAcos ? vsacos_cout_rare(x, r) : vsasin_cout_rare(x, r); }
};

// Outside [-1, 1] (infinities included): the default NaN and 19; a NaN is
// quietened; inside, the vector evaluation of the one element.
template <bool kAcos>
StatusCode asinAcosRare(const float* px, float* r) {
  const float x = *px;
  if (std::isnan(x)) {
    *r = x + x;
    return StatusOk;
  }
  if (std::fabs(x) > 1) {
    *r = fromBits<float>(0xFFC00000u);
    return StatusOutsideDomainMet;
  }
  return unaryKernel<AsinAcosK<kAcos>>(px, r, 1);
}

}  // namespace

StatusCode vsasin_cout_rare(const float* x, float* r) { return asinAcosRare<false>(x, r); }
StatusCode vsacos_cout_rare(const float* x, float* r) { return asinAcosRare<true>(x, r); }

// The three classes share the double evaluation.
StatusCode own_ovks_sAsin_D1LAynn(const float* s, float* d, int n) { return unaryKernel<AsinAcosK<false>>(s, d, n); }
StatusCode own_ovks_sAsin_D1HAynn(const float* s, float* d, int n) { return unaryKernel<AsinAcosK<false>>(s, d, n); }
StatusCode own_ovks_sAsin_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<AsinAcosK<false>>(s, d, n); }
StatusCode own_ovks_sAcos_D1LAynn(const float* s, float* d, int n) { return unaryKernel<AsinAcosK<true>>(s, d, n); }
StatusCode own_ovks_sAcos_D1HAynn(const float* s, float* d, int n) { return unaryKernel<AsinAcosK<true>>(s, d, n); }
StatusCode own_ovks_sAcos_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<AsinAcosK<true>>(s, d, n); }

}  // namespace ovk::vm
