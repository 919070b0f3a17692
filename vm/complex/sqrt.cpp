// Complex square roots: the principal root u + i w with u >= 0 and w
// carrying the sign bit of im, so the sign of a zero imaginary part picks
// the side of the cut along the negative real axis. From the magnitudes
// u = sqrt((|z| + |re|)/2) and v = |im|/(2u) the result is u + i v when the
// sign bit of re is clear and v + i u when it is set, v then taking the
// sign of im.
//
// The high-accuracy single-precision kernel works in double (no scaling
// needed, one rounding per part); the lower-accuracy kernels stay in their
// own precision and scale both parts by a common power of two 2^(-2k) (k
// the half exponent of the larger part; a part smaller by more than the
// precision is left out of |z|^2), taking u and v from one refined
// reciprocal square root. Zeros, subnormals, infinities and NaNs go to the
// special-element routines (the high-accuracy kernel handles all but an
// infinite or NaN imaginary part and 0 + 0i itself). No status after the
// checks.
#include <cmath>
#include <cstdint>

#include "vm/complex/blocks.h"
#include "vm/complex/classify.h"
#include "vm/complex/kernels.h"
#include "vm/complex/xl.h"
#include "vm/frame/bits.h"
#include "vm/frame/fpstate.h"

namespace ovk::vm {
namespace {

using cplx::Ext;

template <class C, class R = decltype(C::re)>
inline C compose(R u, R v, R re, R im) {
  const bool neg = std::signbit(re);
  return C{neg ? v : u, std::copysign(neg ? u : v, im)};
}


// ---- special elements ---------------------------------------------------------

// The one table of cases of both element types; `root` gives the square root
// of a non-negative part and `full` the general case (subnormal parts).
template <class C, class Root, class Full, class R = decltype(C::re)>
C specialSqrt(C z, Root root, Full full) {
  const R re = z.re * R(1), im = z.im * R(1);  // quiets signalling NaNs
  const R inf = std::numeric_limits<R>::infinity();
  if (std::isinf(im)) return C{inf, im};
  if (std::isnan(re)) return C{re * im, re * im};
  if (std::isinf(re)) {
    if (std::isnan(im)) return re > 0 ? C{inf, im * im} : C{im * im, inf};
    return re > 0 ? C{inf, std::copysign(R(0), im)} : C{R(0), std::copysign(inf, im)};
  }
  if (std::isnan(im)) return C{re * im, re * im};
  if (re == 0) {
    if (im == 0) return C{R(0), im};
    const R s = root(std::fabs(im), true);
    return C{s, std::copysign(s, im)};
  }
  if (im == 0) {
    if (re > 0) return C{root(re, false), im};
    return C{R(0), std::copysign(root(-re, false), im)};
  }
  return full(re, im);
}

// The IEEE square root of a double, without the C library's error path.
inline double sqrtD(double x) {
  __asm__("sqrtsd %1, %0" : "=x"(x) : "x"(x));
  return x;
}

// Single precision: the roots in double, rounded to float.
Complex32f vcsqrt_cout_rare(Complex32f z) {
  auto root = [](float a, bool half) { return static_cast<float>(sqrtD(half ? 0.5 * a : double(a))); };
  auto full = [](float re, float im) {
    const double s = std::fma(double(re), double(re), double(im) * double(im));
    const double m = sqrtD(s);
    const double u = sqrtD((std::fabs(double(re)) + m) * 0.5);
    const double v = (0.5 * std::fabs(double(im))) / u;
    return compose<Complex32f>(static_cast<float>(u), static_cast<float>(v), re, im);
  };
  return specialSqrt(z, root, full);
}

// Double precision: the roots in extended precision, at 64-bit x87
// precision for the computation (the caller's word comes back after it).
Complex64f vzsqrt_cout_rare(Complex64f z) {
  cplx::X87Precision64 precision;
  auto root = [](double a, bool half) {
    return static_cast<double>(xl::own_ovks_sqrtl_scalar(half ? static_cast<Ext>(a) * 0.5L : static_cast<Ext>(a)));
  };
  auto full = [](double re, double im) {
    const Ext X = re, Y = im;
    const Ext m = xl::own_ovks_sqrtl_scalar(X * X + Y * Y);
    const Ext u = xl::own_ovks_sqrtl_scalar((m + __builtin_fabsl(X)) * 0.5L);
    const Ext v = (__builtin_fabsl(Y) * 0.5L) / u;
    return compose<Complex64f>(static_cast<double>(u), static_cast<double>(v), re, im);
  };
  return specialSqrt(z, root, full);
}

// ---- the vector arithmetic ---------------------------------------------------------

template <class R>
struct Geometry;
template <>
struct Geometry<float> {
  static constexpr int kMant = 23, kBias = 127, kExpMax = 255, kGap = 17;
};
template <>
struct Geometry<double> {
  static constexpr int kMant = 52, kBias = 1023, kExpMax = 2047, kGap = 31;
};

template <class D, class R = hn::TFromD<D>>
HWY_INLINE hn::Vec<hn::RebindToSigned<D>> exponentOf(D d, hn::Vec<D> a) {
  const hn::RebindToSigned<D> di;
  (void)d;
  return hn::And(hn::ShiftRight<Geometry<R>::kMant>(hn::BitCast(di, a)), hn::Set(di, Geometry<R>::kExpMax));
}

// 2^k for k in the normal exponent range.
template <class D, class R = hn::TFromD<D>>
HWY_INLINE hn::Vec<D> pow2V(D d, hn::Vec<hn::RebindToSigned<D>> k) {
  const hn::RebindToSigned<D> di;
  return hn::BitCast(d, hn::ShiftLeft<Geometry<R>::kMant>(hn::Add(k, hn::Set(di, Geometry<R>::kBias))));
}

// u + i v, or v + i u when the sign bit of re is set; the imaginary part
// then takes the sign of im.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void composeV(D d, V re, V im, V u, V v, V& outRe, V& outIm) {
  const hn::RebindToSigned<D> di;
  const auto neg = hn::RebindMask(d, hn::Lt(hn::BitCast(di, re), hn::Zero(di)));
  outRe = hn::IfThenElse(neg, v, u);
  outIm = hn::CopySign(hn::IfThenElse(neg, u, v), im);
}

// Square root refined from a reciprocal-square-root estimate (the estimate
// here is 1/sqrt itself); below 0.5 the argument is scaled by 2^108 first.
// Zeros, infinities and NaNs give the IEEE root.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V refinedSqrtV(D d, V s) {
  const auto small = hn::Lt(s, hn::Set(d, 0.5));
  const V t = hn::IfThenElse(small, hn::Mul(s, hn::Set(d, 0x1p108)), s);
  const V r = hn::Div(hn::Set(d, 1.0), hn::Sqrt(t));
  V y = hn::Mul(t, r), h = hn::Mul(hn::Set(d, 0.5), r);
  const V e = hn::NegMulAdd(y, h, hn::Set(d, 0.5));
  y = hn::MulAdd(y, e, y);
  h = hn::MulAdd(h, e, h);
  const V dd = hn::NegMulAdd(y, y, t);
  V out = hn::MulAdd(h, dd, y);
  out = hn::IfThenElse(small, hn::Mul(out, hn::Set(d, 0x1p-54)), out);
  const auto plain = hn::Or(hn::Eq(s, hn::Zero(d)), hn::Not(hn::IsFinite(s)));
  return hn::IfThenElse(plain, hn::Sqrt(s), out);
}

// The lower-accuracy kernels: common scale 2^(-2k), u and v from one
// refined reciprocal square root of T = (|z'| + |re'|)/2.
template <class CC>
struct SqrtLaK {
  using C = CC;
  using R = decltype(C::re);
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void compute(D d, V re, V im, V& outRe, V& outIm, hn::Mask<D>& special) {
    using G = Geometry<R>;
    const hn::RebindToSigned<D> di;
    const V ar = hn::Abs(re), ai = hn::Abs(im);
    const auto er = exponentOf(d, ar), ei = exponentOf(d, ai);
    const auto zero = hn::Zero(di), top = hn::Set(di, G::kExpMax);
    special = hn::RebindMask(d, hn::Or(hn::Or(hn::Eq(er, zero), hn::Eq(er, top)), hn::Or(hn::Eq(ei, zero), hn::Eq(ei, top))));
    const auto bias = hn::Set(di, G::kBias);
    const auto hr = hn::ShiftRight<1>(hn::Sub(er, bias)), hi = hn::ShiftRight<1>(hn::Sub(ei, bias));
    const auto dlt = hn::Sub(hr, hi);
    const auto reSmall = hn::Lt(dlt, hn::Set(di, -G::kGap));
    const auto imSmall = hn::Gt(dlt, hn::Set(di, G::kGap));
    const auto k = hn::IfThenElse(reSmall, hi, hr);
    const V sc = pow2V(d, hn::Mul(k, hn::Set(di, -2)));
    const V re1 = hn::IfThenZeroElse(hn::RebindMask(d, reSmall), hn::Mul(ar, sc));
    const V im1 = hn::IfThenZeroElse(hn::RebindMask(d, imSmall), hn::Mul(ai, sc));
    const V s = hn::MulAdd(im1, im1, hn::Mul(re1, re1));
    V m;
    if constexpr (sizeof(R) == 4) {
      m = hn::Sqrt(s);
    } else {
      m = refinedSqrtV(d, s);
    }
    const V half = hn::Set(d, R(0.5));
    const V T = hn::Mul(hn::Add(m, re1), half);
    const auto small = hn::Lt(T, half);
    const V t = hn::IfThenElse(small, hn::Mul(T, hn::Set(d, R(0x1p108))), T);
    const V r = hn::Div(hn::Set(d, R(1)), hn::Sqrt(t));
    V r1;
    if constexpr (sizeof(R) == 4) {
      const V e = hn::NegMulAdd(hn::Mul(t, r), hn::Mul(half, r), half);
      r1 = hn::MulAdd(r, e, r);
    } else {
      const V y = hn::Mul(t, r);
      const V eps = hn::MulSub(r, t, y);
      V e = hn::NegMulAdd(r, y, hn::Set(d, 1.0));
      e = hn::NegMulAdd(r, eps, e);
      const V poly = hn::MulAdd(e, hn::MulAdd(hn::Set(d, 0.312500005500625), e, hn::Set(d, 0.37500000407453626)), half);
      r1 = hn::MulAdd(hn::Mul(r, e), poly, r);
    }
    r1 = hn::IfThenElse(small, hn::Mul(r1, hn::Set(d, R(0x1p54))), r1);
    const V u = hn::Mul(hn::Mul(T, r1), pow2V(d, k));
    const V v = hn::Mul(ai, hn::Mul(hn::Mul(half, r1), pow2V(d, hn::Neg(k))));
    composeV(d, re, im, u, v, outRe, outIm);
  }
  static C rare(C z) {
    if constexpr (sizeof(R) == 4) {
      return vcsqrt_cout_rare(z);
    } else {
      return vzsqrt_cout_rare(z);
    }
  }
};

// The high-accuracy single-precision kernel: the float parts widened to
// double, no scaling, u and v rounded to float once each.
struct SqrtHa32K {
  using C = Complex32f;
  using R = float;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void compute(D d, V re, V im, V& outRe, V& outIm, hn::Mask<D>& special) {
    special = hn::Or(hn::Not(hn::IsFinite(im)), hn::And(hn::Eq(re, hn::Zero(d)), hn::Eq(im, hn::Zero(d))));
    const hn::Half<D> dh;
    const hn::Rebind<double, decltype(dh)> dd;
    auto half = [&](auto xr, auto xi, auto& u, auto& v) {
      const auto m = refinedSqrtV(dd, hn::MulAdd(xi, xi, hn::Mul(xr, xr)));
      const auto uu = refinedSqrtV(dd, hn::Mul(hn::Add(m, hn::Abs(xr)), hn::Set(dd, 0.5)));
      const auto vv = hn::IfThenZeroElse(hn::IsInf(uu), hn::Div(hn::Mul(hn::Set(dd, 0.5), hn::Abs(xi)), uu));
      u = hn::DemoteTo(dh, uu);
      v = hn::DemoteTo(dh, vv);
    };
    hn::Vec<decltype(dh)> uLo, vLo, uHi, vHi;
    half(hn::PromoteTo(dd, hn::LowerHalf(dh, re)), hn::PromoteTo(dd, hn::LowerHalf(dh, im)), uLo, vLo);
    half(hn::PromoteTo(dd, hn::UpperHalf(dh, re)), hn::PromoteTo(dd, hn::UpperHalf(dh, im)), uHi, vHi);
    composeV(d, re, im, hn::Combine(d, uHi, uLo), hn::Combine(d, vHi, vLo), outRe, outIm);
  }
  static C rare(C z) { return vcsqrt_cout_rare(z); }
};

}  // namespace

StatusCode own_ovks_cSqrt_D1HAynn(const Complex32f* s, Complex32f* d, int n) {
  return ComplexBlocks<SqrtHa32K>::run(s, d, n);
}
StatusCode own_ovks_cSqrt_D1LAynn(const Complex32f* s, Complex32f* d, int n) {
  return ComplexBlocks<SqrtLaK<Complex32f>>::run(s, d, n);
}
StatusCode own_ovks_zSqrt_D1LAynn(const Complex64f* s, Complex64f* d, int n) {
  return ComplexBlocks<SqrtLaK<Complex64f>>::run(s, d, n);
}

}  // namespace ovk::vm
