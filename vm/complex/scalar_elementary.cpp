// Complex exponential, logarithms, power, square root and the circular and
// hyperbolic sine, cosine and tangent of one double complex value. Products
// of real and imaginary factors are formed in extended before the one
// rounding, so a part overflows or underflows only where the exact part
// does; the logarithms form |z|^2 - 1 without rounding error near |z| = 1.
#include "vm/complex/classify.h"
#include "vm/complex/scalar.h"

namespace ovk::vm {

using namespace cplx;
using namespace xl;

namespace {

inline double nanOf(double x, double y) { return x * y; }

constexpr Ext kLog10e = 0.43429448190325182765L;
constexpr double kPi4Log10e = 0.34109408846046035;
constexpr double kPi2Log10e = 0.6821881769209207;
constexpr double kPi34Log10e = 1.0232822653813811;
constexpr double kPiLog10e = 1.3643763538418414;
// |x| from which e^|x| exceeds every double by far (biased exponent 1034).
constexpr double kHuge = 2048.0;

// ln|z|^2 for finite z: 0.5 of it is the real part of the logarithm. Near
// |z| = 1 the squares are expanded exactly (31-bit heads) and log1p takes
// |z|^2 - 1 with the rounding errors of the squares and of their sum.
Ext logAbsSquared(double x, double y) {
  const Ext ax = __builtin_fabs(x), ay = __builtin_fabs(y);
  const Ext u = ax > ay ? ax : ay, v = ax > ay ? ay : ax;
  const Ext u2 = u * u, v2 = v * v;
  const Ext s = u2 + v2;
  if (__builtin_fabsl(s - 1) > 0.03) return own_ovks_logl_scalar(s);
  const Ext eu = squareError(u, u2), ev = squareError(v, v2);
  const Ext w = s - u2;
  const Ext es = (u2 - (s - w)) + (v2 - w);
  return own_ovks_log1pl_scalar((s - 1) + ((eu + ev) + es));
}

}  // namespace

Complex64f own_ovks_ccosh_scalar(double x, double y) {
  if (isNan(y) || isInf(y)) {
    if (isNan(x) || isInf(x)) return pairL(own_ovks_coshl_scalar(x), own_ovks_sinl_scalar(y));
    if (isZero(x)) {
      const double im = isInf(y) ? (signOf(x) != signOf(y) ? -0.0 : 0.0) : -x;
      return pair(static_cast<double>(own_ovks_cosl_scalar(y)), im);
    }
    return pairL(own_ovks_cosl_scalar(y), own_ovks_sinl_scalar(y));
  }
  if (isZero(y)) {
    const double z0 = isNan(x) ? y : (signOf(x) != signOf(y) ? -0.0 : 0.0);
    return pair(static_cast<double>(own_ovks_coshl_scalar(x)), z0);
  }
  if (isZero(x)) {
    const Ext im = isSubnormal(y) ? static_cast<Ext>(y) * x : own_ovks_sinl_scalar(y) * x;
    return pairL(own_ovks_cosl_scalar(y), im);
  }
  if (isNan(x)) return pair(nanOf(x, y), nanOf(x, y));
  if (isInf(x)) {
    if (__builtin_fabs(y) < 1) return pairL(kInf, static_cast<Ext>(y) * x);
    Ext s, c;
    own_ovks_sincosl_scalar(&s, &c, y);
    return pairL(c * kInf, s * x);
  }
  if (__builtin_fabs(x) >= kHuge) {
    const Ext xi = static_cast<Ext>(x) * kInf;
    const Ext im = isSubnormal(y) ? y * xi : own_ovks_sinl_scalar(y) * xi;
    return pairL(own_ovks_cosl_scalar(y) * kInf, im);
  }
  return own_ovks_hyperProducts_scalar(x, y, false);
}

Complex64f own_ovks_csinh_scalar(double x, double y) {
  if (isNan(y) || isInf(y)) {
    const Ext im = own_ovks_sinl_scalar(y);
    if (isNan(x) || isInf(x) || isZero(x)) return pairL(own_ovks_sinhl_scalar(x), im);
    return pairL(x * im, im);
  }
  if (isZero(y)) return pair(static_cast<double>(own_ovks_sinhl_scalar(x)), y);
  if (isZero(x)) {
    const Ext im = isSubnormal(y) ? static_cast<Ext>(y) : own_ovks_sinl_scalar(y);
    return pairL(own_ovks_cosl_scalar(y) * x, im);
  }
  if (isNan(x)) return pair(nanOf(x, y), nanOf(x, y));
  if (isInf(x)) {
    if (__builtin_fabs(y) < 1) return pairL(x, static_cast<Ext>(y) * kInf);
    Ext s, c;
    own_ovks_sincosl_scalar(&s, &c, y);
    return pairL(c * x, s * kInf);
  }
  if (__builtin_fabs(x) >= kHuge) {
    const Ext im = isSubnormal(y) ? static_cast<Ext>(y) * kInf : own_ovks_sinl_scalar(y) * kInf;
    return pairL(own_ovks_cosl_scalar(y) * kInf * x, im);
  }
  return own_ovks_hyperProducts_scalar(x, y, true);
}

Complex64f own_ovks_cexp_scalar(double x, double y) {
  if (isNan(y) || isInf(y)) {
    if (isNan(x)) return pair(nanOf(x, y), nanOf(x, y));
    if (isInf(x) && signOf(x)) return pair(0.0, isInf(y) ? withSign(0.0, y) : 0.0);
    if (isInf(x)) return pairL(own_ovks_expl_scalar(x), own_ovks_sinl_scalar(y));
    return pair(-0.0 * y, -0.0 * y);
  }
  if (isZero(y)) return pair(static_cast<double>(own_ovks_expl_scalar(x)), y);
  if (isNan(x) || isInf(x) || isZero(x)) {
    const double e = static_cast<double>(own_ovks_expl_scalar(x));
    const double c = static_cast<double>(own_ovks_cosl_scalar(y));
    const double s = static_cast<double>(own_ovks_sinl_scalar(y));
    return pair(e * c, isSubnormal(y) && !isZero(x) ? y * e : e * s);
  }
  if (__builtin_fabs(x) >= kHuge) {
    // 2^16383 or 2^-16382 rounded to double and squared: +inf or +0.
    const double b = signOf(x) ? 0.0 : kInf;
    const double b2 = b * b;
    const Ext im = isSubnormal(y) ? static_cast<Ext>(y * b2) : own_ovks_sinl_scalar(y) * b2;
    return pairL(own_ovks_cosl_scalar(y) * b2, im);
  }
  const Ext e = own_ovks_expl_scalar(x);
  Ext s, c;
  own_ovks_sincosl_scalar(&s, &c, y);
  return pairL(e * c, e * s);
}

Complex64f own_ovks_ctanh_scalar(double x, double y) {
  if (isNan(x)) {
    if (isZero(y)) return pair(nanOf(x, x), y);
    return pair(nanOf(x, y), nanOf(x, y));
  }
  // The sign of a vanishing imaginary part for |x| large: that of
  // sin y cos y.
  auto zeroOfSinCos = [](double v) {
    Ext s, c;
    own_ovks_sincosl_scalar(&s, &c, v);
    return signOf(s * c) ? -0.0 : 0.0;
  };
  if (isInf(x)) {
    double im;
    if (isNan(y)) {
      im = 0.0;
    } else if (isInf(y) || isZero(y) || isSubnormal(y) || __builtin_fabs(y) < 1) {
      im = withSign(0.0, y);
    } else {
      im = zeroOfSinCos(y);
    }
    return pair(withSign(1.0, x), im);
  }
  if (isZero(x)) {
    if (isNan(y) || isInf(y)) return pair(y - y, y - y);
    if (isZero(y)) return pair(x, y);
    return pair(x, static_cast<double>(own_ovks_tanl_scalar(y)));
  }
  if (isNan(y) || isInf(y)) return pair(y - y, y - y);
  if (__builtin_fabs(x) >= 512.0) {
    const double im = isZero(y) || isSubnormal(y) ? withSign(0.0, y) : zeroOfSinCos(y);
    // +-1 less the smallest normal double: inexact is signalled, and the
    // caller's rounding mode decides the last bit.
    volatile double tiny = -0x1p-1022;
    return pair(withSign(1.0, x) + tiny, im);
  }
  Ext s, c, sh, ch;
  own_ovks_sincosl_scalar(&s, &c, y);
  own_ovks_sinhcoshl_scalar(&sh, &ch, x);
  const Ext w = sh * sh + c * c;
  return pairL(sh * ch / w, s * c / w);
}

Complex64f own_ovks_csqrt_scalar(double x, double y) {
  if (isNan(x) || isNan(y)) {
    if (isInf(y)) return pair(kInf, y);
    if (isInf(x) && signOf(x)) return pair(nanOf(x, y), kInf);
    if (isInf(x)) return pair(kInf, nanOf(x, y));
    return pair(nanOf(x, y), nanOf(x, y));
  }
  if (isInf(y)) return pair(kInf, y);
  if (isInf(x)) return signOf(x) ? pair(0.0, withSign(kInf, y)) : pair(kInf, withSign(0.0, y));
  const Ext X = x, Y = y;
  if (isZero(x)) {
    const Ext t = own_ovks_sqrtl_scalar(0.5L * __builtin_fabsl(Y));
    return pairL(t, signOf(y) ? -t : t);
  }
  if (isZero(y)) {
    if (x < 0) return pair(0.0, withSign(static_cast<double>(own_ovks_sqrtl_scalar(-X)), y));
    return pair(static_cast<double>(own_ovks_sqrtl_scalar(X)), y);
  }
  const Ext m = own_ovks_sqrtl_scalar(X * X + Y * Y);
  if (x < 0) {
    const Ext t = own_ovks_sqrtl_scalar(0.5L * m - 0.5L * X);
    return pairL(__builtin_fabsl(0.5L * Y / t), signOf(y) ? -t : t);
  }
  const Ext t = own_ovks_sqrtl_scalar(0.5L * m + 0.5L * X);
  return pairL(t, 0.5L * Y / t);
}

Complex64f own_ovks_clog_scalar(double x, double y) {
  if (isNan(x)) return isInf(y) ? pair(kInf, nanOf(x, x)) : pair(nanOf(x, y), nanOf(x, y));
  if (isInf(x)) {
    if (isNan(y)) return pair(kInf, nanOf(y, y));
    return pair(kInf, static_cast<double>(own_ovks_atan2l_scalar(y, x)));
  }
  if (isNan(y)) return pair(nanOf(x, y), nanOf(x, y));
  if (isInf(y)) return pair(kInf, static_cast<double>(own_ovks_atan2l_scalar(y, x)));
  return pairL(0.5L * logAbsSquared(x, y), own_ovks_atan2l_scalar(y, x));
}

Complex64f own_ovks_clog10_scalar(double x, double y) {
  if (isNan(x)) return isInf(y) ? pair(kInf, nanOf(x, x)) : pair(nanOf(x, y), nanOf(x, y));
  if (isNan(y)) return isInf(x) ? pair(kInf, nanOf(y, y)) : pair(nanOf(x, y), nanOf(x, y));
  if (isInf(y)) {
    const double k = isInf(x) ? (signOf(x) ? kPi34Log10e : kPi4Log10e) : kPi2Log10e;
    return pair(kInf, withSign(k, y));
  }
  if (isInf(x)) return pair(kInf, withSign(signOf(x) ? kPiLog10e : 0.0, y));
  if (isZero(x) && isZero(y)) {
    const double one = 1.0;
    const double zero = 0.0;
    const double re = -one / zero;  // divide-by-zero signalled
    if (!signOf(x)) return pair(re, y);
    return pair(re, static_cast<double>(kPiL * kLog10e * (signOf(y) ? -1 : 1)));
  }
  const Ext re = (0.5L * logAbsSquared(x, y)) * kLog10e;
  return pairL(re, own_ovks_atan2l_scalar(y, x) * kLog10e);
}

// z^w = exp(w log z), the logarithm's parts and the product w log z rounded
// to double step by step; no case of z or w is treated apart.
Complex64f own_ovks_cpow_scalar(double zr, double zi, double wr, double wi) {
  const Complex64f l = own_ovks_clog_scalar(zr, zi);
  const double a = wr * l.re, b = wi * l.im;
  const double c = wr * l.im, d = wi * l.re;
  return own_ovks_cexp_scalar(a - b, c + d);
}

// cos z = cosh(i z), sin z = -i sinh(i z), tan z = -i tanh(i z).
Complex64f own_ovks_ccos_scalar(double x, double y) { return own_ovks_ccosh_scalar(negClearNan(y), x); }

Complex64f own_ovks_csin_scalar(double x, double y) {
  const Complex64f w = own_ovks_csinh_scalar(negClearNan(y), x);
  return pair(w.im, negClearNan(w.re));
}

Complex64f own_ovks_ctan_scalar(double x, double y) {
  const Complex64f w = own_ovks_ctanh_scalar(negKeepNan(y), x);
  return pair(w.im, negKeepNan(w.re));
}

}  // namespace ovk::vm
