// The extended-precision scalar library under the complex scalar functions:
// functions of 80-bit extended values (long double with its 64-bit
// significand). They rely on the x87 precision control selecting the 64-bit
// significand, which the calling kernels set for the whole element loop,
// and change no control state. They hold the 64-bit significand to a few
// units in its last place and have the special values of the
// floating-point standard: NaN arguments are returned, invalid operations
// give the default NaN, poles and overflow give signed infinities.
// In xl.cpp: sine and cosine together (one reduction by pi/2 in three
// pieces, two short polynomials; from 2^17 on the C runtime reduces) and
// the tangent from them; the exponential (table of 2^(j/256)) and the
// hyperbolic pair from one exponential; the logarithm (table of
// reciprocals) and log1p; the two-argument arctangent (table of
// atan(n/128)) with the arctangent, arcsine and arccosine; the inverse
// hyperbolic functions through the logarithms. The square root is the
// processor's.
#ifndef OVK_VM_COMPLEX_XL_H
#define OVK_VM_COMPLEX_XL_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::vm::xl {

using Ext = long double;

inline Ext own_ovks_fabsl_scalar(Ext x) { return __builtin_fabsl(x); }
// The processor's square root (correctly rounded; -0 stays, a negative
// value gives the default NaN).
inline Ext own_ovks_sqrtl_scalar(Ext x) {
  __asm__("fsqrt" : "+t"(x));
  return x;
}
Ext own_ovks_expl_scalar(Ext x);
Ext own_ovks_logl_scalar(Ext x);
Ext own_ovks_log1pl_scalar(Ext x);

void own_ovks_sincosl_scalar(Ext* s, Ext* c, Ext x);

// a = (4n + j + f) pi/2 for a finite a >= 2^17: the nearest quadrant j mod 4
// and the fraction |f| <= 1/2 exactly to 128 bits, hi and lo its two
// 64-bit words (f = (hi 2^-64 + lo 2^-128), negated when `negative`).
struct QuarterTurns {
  unsigned j;
  bool negative;
  std::uint64_t hi, lo;
};
QuarterTurns quarterTurns(Ext a);
inline Ext own_ovks_sinl_scalar(Ext x) {
  Ext s, c;
  own_ovks_sincosl_scalar(&s, &c, x);
  return s;
}
inline Ext own_ovks_cosl_scalar(Ext x) {
  Ext s, c;
  own_ovks_sincosl_scalar(&s, &c, x);
  return c;
}
inline Ext own_ovks_tanl_scalar(Ext x) {
  Ext s, c;
  own_ovks_sincosl_scalar(&s, &c, x);
  return s / c;
}

void own_ovks_sinhcoshl_scalar(Ext* sh, Ext* ch, Ext x);
// The finite path of the complex hyperbolic sine and cosine in one call:
// (sinh x cos y, cosh x sin y) when sinhForm, else (cosh x cos y, sinh x
// sin y), each product formed in extended and rounded once to double. The
// same values as from the two functions above, at a fraction of the cost
// (arguments and results stay in registers).
Complex64f own_ovks_hyperProducts_scalar(double x, double y, bool sinhForm);
inline Ext own_ovks_sinhl_scalar(Ext x) {
  Ext s, c;
  own_ovks_sinhcoshl_scalar(&s, &c, x);
  return s;
}
inline Ext own_ovks_coshl_scalar(Ext x) {
  Ext s, c;
  own_ovks_sinhcoshl_scalar(&s, &c, x);
  return c;
}
Ext own_ovks_asinhl_scalar(Ext x);
Ext own_ovks_acoshl_scalar(Ext x);
Ext own_ovks_atanhl_scalar(Ext x);

Ext own_ovks_atan2l_scalar(Ext y, Ext x);
inline Ext own_ovks_atanl_scalar(Ext x) { return own_ovks_atan2l_scalar(x, 1); }
Ext own_ovks_atan2l_scalar(Ext y, Ext x);
// asin and acos through the angle of (sqrt((1 - x)(1 + x)), x): both
// factors are formed without cancellation, |x| > 1 gives the default NaN.
inline Ext own_ovks_asinl_scalar(Ext x) {
  return own_ovks_atan2l_scalar(x, own_ovks_sqrtl_scalar((1 - x) * (1 + x)));
}
inline Ext own_ovks_acosl_scalar(Ext x) {
  return own_ovks_atan2l_scalar(own_ovks_sqrtl_scalar((1 - x) * (1 + x)), x);
}

}  // namespace ovk::vm::xl

#endif  // OVK_VM_COMPLEX_XL_H
