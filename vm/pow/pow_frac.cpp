// x^(3/2) and x^(2/3) kernels of both precisions.
//
// x^(3/2) = x * sqrt(x): a negative element (-0 excepted, -inf included)
// gives the quiet NaN and 19, +-0 give +0, +inf stays. The high-accuracy
// double kernel carries sqrt(x) as a pair (the exact residual x - s^2 gives
// its low part) and forms x * (s + sl) with the product's exact error, so one
// rounding remains.
//
// x^(2/3) = cbrt(|x|)^2 is defined everywhere and reports nothing; zeros,
// infinities and NaNs give x * x. The cube root comes from the float core
// and Newton steps in double; the high-accuracy double kernel then corrects
// y = c^2 once against y^3 = b^2, with y^3 - b^2 formed from exact products.
#include <cmath>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/pow/kernels.h"
#include "vm/root/cbrt_core.h"
#include "vm/root/estimate.h"
#include "vm/root/root_scalar.h"
#include "vm/root/sqrt_scalar.h"

namespace ovk::vm {
namespace {

enum Acc { kLow, kHigh, kFast };

template <class T>
T quietNanOf() {
  return sizeof(T) == 4 ? static_cast<T>(fromBits<float>(0x7FC00000u))
                        : static_cast<T>(fromBits<double>(0x7FF8000000000000ull));
}

// x * sqrt(x) for positive finite x, to about half an ulp of double.
inline double pow3o2Scalar(double x) {
  const double s = scalarSqrt(x);
  const double sl = std::fma(-s, s, x) / (2 * s);
  const double p = x * s;
  if (!std::isfinite(p)) return p;
  if (p < 0x1p-1000) return p + x * sl;
  return p + (std::fma(x, s, -p) + x * sl);
}

template <class T>
StatusCode pow3o2Rare(const T* px, T* r) {
  const T a = *px;
  if (std::isnan(a)) {
    *r = 0 + a;
  } else if (a == 0) {
    *r = 0;
  } else if (a < 0) {
    *r = quietNanOf<T>();
    return StatusOutsideDomainMet;
  } else if (std::isinf(a)) {
    *r = a;
  } else {
    *r = static_cast<T>(pow3o2Scalar(static_cast<double>(a)));
  }
  return StatusOk;
}

// |x|^(2/3) for finite nonzero x: the cube root refined once more in long
// double, then squared and rounded once.
template <class T>
StatusCode pow2o3Rare(const T* px, T* r) {
  const T a = *px;
  if (!std::isfinite(a) || a == 0) {
    *r = a * a;
  } else {
    const long double b = std::fabs(static_cast<long double>(a));
    long double c = scalarCbrt(std::fabs(static_cast<double>(a)));
    c = c - (c - b / (c * c)) / 3;
    *r = static_cast<T>(static_cast<double>(c * c));
  }
  return StatusOk;
}

template <class T, int kAcc>
struct Pow3o2K;

// Float: high accuracy in double, rounded once; lower x * sqrt(x) in float;
// fast x * (x * y0) with the reciprocal-square-root estimate.
template <int kAcc>
struct Pow3o2K<float, kAcc> : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = notPositiveNormal(d, x);
    if constexpr (kAcc == kHigh) {
      const hn::Half<D> dh;
      const hn::Rebind<double, decltype(dh)> dd;
      const auto lo = hn::PromoteTo(dd, hn::LowerHalf(dh, x));
      const auto hi = hn::PromoteTo(dd, hn::UpperHalf(dh, x));
      return hn::Combine(d, hn::DemoteTo(dh, hn::Mul(hi, hn::Sqrt(hi))), hn::DemoteTo(dh, hn::Mul(lo, hn::Sqrt(lo))));
    } else if constexpr (kAcc == kLow) {
      return hn::Mul(x, hn::Sqrt(x));
    } else {
      return hn::Mul(x, hn::Mul(x, rsqrtEstimate14(d, x)));
    }
  }
  static StatusCode rare(const float* x, float* r) { return pow3o2Rare(x, r); }
};

// Double: the vector path takes 2^-600 <= x < 2^682 (results normal and
// finite); the scalar path the rest.
template <int kAcc>
struct Pow3o2K<double, kAcc> : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = hn::Not(hn::And(hn::Ge(x, hn::Set(d, 0x1p-600)), hn::Lt(x, hn::Set(d, 0x1p682))));
    const V s = hn::Sqrt(x);
    const V p = hn::Mul(x, s);
    if constexpr (kAcc == kHigh) {
      const V sl = hn::Div(hn::NegMulAdd(s, s, x), hn::Add(s, s));
      return hn::Add(p, hn::MulAdd(x, sl, hn::MulSub(x, s, p)));
    } else {
      return p;
    }
  }
  static StatusCode rare(const double* x, double* r) { return pow3o2Rare(x, r); }
};

// cbrt(b)^2 * 2^(2q) for positive normal a = 2^(3q) b, in double; kSteps
// Newton steps on the root, and for kExact one correction of the square.
template <int kSteps, bool kExact, class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD pow2o3Double(DD dd, VD a) {
  VD b, q;
  const VD c = cbrtDouble<kSteps>(dd, a, b, q);
  VD y = hn::Mul(c, c);
  if constexpr (kExact) {
    // r = y^3 - b^2 from exact pieces; y -= r / (3 y^2).
    const VD y2 = hn::Mul(y, y);
    const VD y2l = hn::MulSub(y, y, y2);
    const VD t1 = hn::Mul(y, y2);
    const VD t1l = hn::MulSub(y, y2, t1);
    const VD b2 = hn::Mul(b, b);
    const VD b2l = hn::MulSub(b, b, b2);
    const VD r = hn::Add(hn::Sub(t1, b2), hn::Sub(hn::MulAdd(y, y2l, t1l), b2l));
    y = hn::Sub(y, hn::Div(r, hn::Mul(hn::Set(dd, 3.0), y2)));
  }
  return hn::Mul(y, pow2Of(dd, hn::Add(q, q)));
}

template <class T, int kAcc>
struct Pow2o3K;

// Float: the fast class squares the float cube root; the others widen to
// double (subnormal floats become normal doubles there) and take one step.
template <int kAcc>
struct Pow2o3K<float, kAcc> : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V a = hn::Abs(x);
    special = exponentZeroOrMax(d, a);
    if constexpr (kAcc == kFast) {
      const V c = cbrtFastCore(d, a, special);
      return hn::Mul(c, c);
    } else {
      // Special lanes are replaced; give them a harmless argument here.
      const V safe = hn::IfThenElse(special, hn::Set(d, 1.0f), a);
      const hn::Half<D> dh;
      const hn::Rebind<double, decltype(dh)> dd;
      const auto lo = pow2o3Double<1, false>(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, safe)));
      const auto hi = pow2o3Double<1, false>(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, safe)));
      return hn::Combine(d, hn::DemoteTo(dh, hi), hn::DemoteTo(dh, lo));
    }
  }
  static StatusCode rare(const float* x, float* r) { return pow2o3Rare(x, r); }
};

template <int kAcc>
struct Pow2o3K<double, kAcc> : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V safe = cbrtArgument(d, x, special);
    if constexpr (kAcc == kHigh) return pow2o3Double<1, true>(d, safe);
    if constexpr (kAcc == kLow) return pow2o3Double<2, false>(d, safe);
    return pow2o3Double<1, false>(d, safe);
  }
  static StatusCode rare(const double* x, double* r) { return pow2o3Rare(x, r); }
};

}  // namespace

StatusCode own_ovks_sPow3o2_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Pow3o2K<float, kLow>>(s, d, n); }
StatusCode own_ovks_sPow3o2_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Pow3o2K<float, kHigh>>(s, d, n); }
StatusCode own_ovks_sPow3o2_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Pow3o2K<float, kFast>>(s, d, n); }
StatusCode own_ovks_dPow3o2_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<Pow3o2K<double, kLow>>(s, d, n);
}
StatusCode own_ovks_dPow3o2_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<Pow3o2K<double, kHigh>>(s, d, n);
}
StatusCode own_ovks_dPow3o2_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<Pow3o2K<double, kFast>>(s, d, n);
}
StatusCode own_ovks_sPow2o3_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Pow2o3K<float, kLow>>(s, d, n); }
StatusCode own_ovks_sPow2o3_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Pow2o3K<float, kHigh>>(s, d, n); }
StatusCode own_ovks_sPow2o3_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Pow2o3K<float, kFast>>(s, d, n); }
StatusCode own_ovks_dPow2o3_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<Pow2o3K<double, kLow>>(s, d, n);
}
StatusCode own_ovks_dPow2o3_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<Pow2o3K<double, kHigh>>(s, d, n);
}
StatusCode own_ovks_dPow2o3_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<Pow2o3K<double, kFast>>(s, d, n);
}

}  // namespace ovk::vm
