// Complex inverse circular and hyperbolic functions of one double complex
// value. The general cases follow the inverse-cosine algorithm of Hull,
// Fairgrieve and Tang in extended arithmetic: with A = (|z + 1| + |z - 1|)/2
// the angle comes from acos(a/A) (or asin), or from an arctangent form
// where that would lose accuracy, and the magnitude from ln(A + sqrt(A^2-1))
// or from log1p of a form without cancellation where A is near 1. The
// extended range holds every square of a double, so nothing is scaled.
#include "vm/complex/classify.h"
#include "vm/complex/scalar.h"

namespace ovk::vm {

using namespace cplx;
using namespace xl;

namespace {

// Each function first settles NaN, infinite and axis operands with fixed or one-argument results,
// so the general formulas see only finite values. The inverse cosines and the inverse hyperbolic
// sine then pass absolute values to one quadrant kernel and restore signs and reflections
// themselves, while the inverse hyperbolic tangent has its own formulas. The inverse sine and
// tangent rotate their argument and use the hyperbolic forms. Nothing is kept between calls.
enum class Core { Cosine, Sine };

// Both parts are first-quadrant values, the angle from 0 to pi/2 and the magnitude not negative;
// callers apply signs and the reflection about pi/2.
struct CoreResult {
  Ext angle;      // T
  Ext magnitude;  // L
};

// a >= 0, b > 0. The crossover of the angle is 0.6417 for the cosines and
// 0.9 for the sine.
CoreResult inverseCore(Ext a, Ext b, Core kind) {
  // R and S are the distances from a + ib to -1 and +1. For a = b = 1, R = 2.2361, S = 1 and A =
  // 1.6180; the cosine takes the direct branch with acos(0.6180) = 0.9046, and the magnitude is
  // ln(1.6180 + 1.2720) = 1.0613.
  const Ext ap1 = a + 1, am1 = a - 1;
  const Ext b2 = b * b;
  const Ext R = own_ovks_sqrtl_scalar(ap1 * ap1 + b2);
  const Ext S = own_ovks_sqrtl_scalar(am1 * am1 + b2);
  const Ext A = (R + S) / 2;
  CoreResult out;
  // As a/A nears 1, acos and asin magnify its rounding error, so the other branches use an
  // arctangent with q = sqrt(A^2 - a^2).
  const bool direct = kind == Core::Cosine ? 0.6417L * A > a : 0.9L * A >= a;
  if (direct) {
    out.angle = kind == Core::Cosine ? own_ovks_acosl_scalar(a / A) : own_ovks_asinl_scalar(a / A);
  } else if (a <= 1) {
    // A - a is half of (R - ap1) + (S - am1). The first difference is rewritten as b2 / (R + ap1);
    // the second is already a sum, since am1 <= 0 here.
    const Ext Q = 0.5L * (A + a) * (b2 / (R + ap1) + (S - am1));
    const Ext q = own_ovks_sqrtl_scalar(Q);
    out.angle = kind == Core::Cosine ? own_ovks_atan2l_scalar(q, a) : own_ovks_atan2l_scalar(a, q);
  } else {
    // With a > 1 both differences would cancel, so both become quotients of b2, and b is taken out
    // of the root.
    const Ext Q = 0.5L * ((A + a) / (R + ap1) + (A + a) / (S + am1));
    const Ext q = b * own_ovks_sqrtl_scalar(Q);
    out.angle = kind == Core::Cosine ? own_ovks_atan2l_scalar(q, a) : own_ovks_atan2l_scalar(a, q);
  }
  if (A > 1.5f) {
    out.magnitude = own_ovks_logl_scalar(A + own_ovks_sqrtl_scalar(A * A - 1));
  } else {
    // E equals S + (a - 1), which cancels for a < 1 and is then formed as a quotient. Am1 is thus
    // A - 1 without subtracting nearly equal numbers.
    const Ext E = a < 1 ? b2 / (S - am1) : S + am1;
    const Ext Am1 = 0.5L * (b2 / (R + (1 + a)) + E);
    out.magnitude = own_ovks_log1pl_scalar(Am1 + own_ovks_sqrtl_scalar(Am1 * (A + 1)));
  }
  return out;
}

// The NaN of an operation on NaN operands.
inline double nanOf(double x, double y) { return x * y; }

}  // namespace

Complex64f own_ovks_cacos_scalar(double x, double y) {
  if (isNan(x)) {
    if (isInf(y)) return pair(x + x, -y);
    return pair(nanOf(x, y), nanOf(x, y));
  }
  if (isInf(x)) {
    if (isNan(y)) return pair(y + y, kInf);
    if (isInf(y)) return pair(signOf(x) ? kPi34 : kPi4, signOf(y) ? kInf : -kInf);
    return pair(signOf(x) ? kPi : 0.0, -withSign(kInf, y));
  }
  // Precedes the NaN and infinity tests on y, so the real part is pi/2 even for a NaN y.
  if (isZero(x)) return pair(kPi2, static_cast<double>(-own_ovks_asinhl_scalar(y)));
  if (isNan(y)) return pair(nanOf(x, y), nanOf(x, y));
  if (isInf(y)) return pair(kPi2, -y);
  if (isZero(y)) {
    if (__builtin_fabs(x) < 1) return pair(static_cast<double>(own_ovks_acosl_scalar(x)), -withSign(0.0, y));
    // On the cut the sign of the zero y picks the side: x = -2 with y = +0 gives pi - 1.3170i,
    // with y = -0 pi + 1.3170i.
    return pair(signOf(x) ? kPi : 0.0, -withSign(static_cast<double>(own_ovks_acoshl_scalar(__builtin_fabs(x))), y));
  }
  const CoreResult c = inverseCore(__builtin_fabs(x), __builtin_fabs(y), Core::Cosine);
  // acos(-z) = pi - acos(z); subtracting in extended leaves a single rounding to double.
  const Ext re = signOf(x) ? kPiL - c.angle : c.angle;
  return pairL(re, y > 0 ? -c.magnitude : c.magnitude);
}

Complex64f own_ovks_cacosh_scalar(double x, double y) {
  // Tested before NaN and infinity, so the infinite x cases further down have a nonzero y.
  if (isZero(y)) {
    if (isNan(x)) return pair(nanOf(x, x), nanOf(x, x));
    if (__builtin_fabs(x) < 1) return pair(0.0, withSign(static_cast<double>(own_ovks_acosl_scalar(x)), y));
    return pair(static_cast<double>(own_ovks_acoshl_scalar(__builtin_fabs(x))), withSign(signOf(x) ? kPi : 0.0, y));
  }
  if (isNan(x)) {
    if (isInf(y)) return pair(kInf, nanOf(x, x));
    return pair(nanOf(x, y), nanOf(x, y));
  }
  if (isInf(x)) {
    if (isNan(y)) return pair(kInf, nanOf(y, y));
    if (isInf(y)) return pair(kInf, withSign(signOf(x) ? kPi34 : kPi4, y));
    return pair(kInf, withSign(signOf(x) ? kPi : 0.0, y));
  }
  if (isZero(x)) {
    if (isNan(y)) return pair(nanOf(y, y), nanOf(y, y));
    // Also serves infinite y; atan2 with a zero x yields pi/2 with the sign of y.
    return pairL(own_ovks_asinhl_scalar(__builtin_fabs(y)), own_ovks_atan2l_scalar(y, x));
  }
  if (isNan(y)) return pair(nanOf(x, y), nanOf(x, y));
  if (isInf(y)) return pair(kInf, withSign(kPi2, y));
  const CoreResult c = inverseCore(__builtin_fabs(x), __builtin_fabs(y), Core::Cosine);
  const Ext t = signOf(x) ? kPiL - c.angle : c.angle;
  return pairL(c.magnitude, signOf(y) ? -t : t);
}

Complex64f own_ovks_casinh_scalar(double x, double y) {
  if (isZero(y)) return pair(static_cast<double>(own_ovks_asinhl_scalar(x)), y);
  if (isZero(x)) {
    if (isNan(y)) return pair(nanOf(y, y), nanOf(y, y));
    if (__builtin_fabs(y) < 1) return pair(withSign(0.0, x), static_cast<double>(own_ovks_asinl_scalar(y)));
    // Beyond +-i the imaginary part stays at pi/2 and the sign of the zero x picks the side of the
    // cut.
    return pair(withSign(static_cast<double>(own_ovks_acoshl_scalar(__builtin_fabs(y))), x), withSign(kPi2, y));
  }
  if (isNan(x)) {
    if (isInf(y)) return pair(kInf, nanOf(x, x));
    return pair(nanOf(x, y), nanOf(x, y));
  }
  if (isInf(x)) {
    if (isNan(y)) return pair(x, nanOf(y, y));
    if (isInf(y)) return pair(x, withSign(kPi4, y));
    return pair(x, withSign(0.0, y));
  }
  if (isNan(y)) return pair(nanOf(x, y), nanOf(x, y));
  if (isInf(y)) return pair(withSign(kInf, x), withSign(kPi2, y));
  // The operands are exchanged because asinh is asin turned by a quarter; x is nonzero here, as
  // the kernel requires of b.
  const CoreResult c = inverseCore(__builtin_fabs(y), __builtin_fabs(x), Core::Sine);
  return pairL(signOf(x) ? -c.magnitude : c.magnitude, signOf(y) ? -c.angle : c.angle);
}

Complex64f own_ovks_catanh_scalar(double x, double y) {
  if (isNan(x)) {
    if (isInf(y)) return pair(0.0, withSign(kPi2, y));
    return pair(nanOf(x, y), nanOf(x, y));
  }
  if (isInf(x)) {
    if (isNan(y) || isInf(y)) return pair(withSign(0.0, x), static_cast<double>(own_ovks_atanl_scalar(y)));
    return pair(withSign(0.0, x), withSign(kPi2, y));
  }
  if (isZero(x)) return pair(x, static_cast<double>(own_ovks_atanl_scalar(y)));
  if (isNan(y)) return pair(nanOf(x, y), nanOf(x, y));
  if (isInf(y)) return pair(withSign(0.0, x), withSign(kPi2, y));
  const Ext X = x, Y = y;
  const Ext P = (X + 1) * (X + 1) + Y * Y;
  const Ext M = (X - 1) * (X - 1) + Y * Y;
  // P and M are |1 + z|^2 and |1 - z|^2. When their ratio is near 1 the logarithm loses digits, so
  // the identity ln(P/M) = 2 atanh((P - M)/(P + M)) is used, with P - M = 4X written out.
  const Ext re = __builtin_fabsl(P - M) > 0.03 * M ? 0.25L * own_ovks_logl_scalar(P / M)
                                                   : 0.5L * own_ovks_atanhl_scalar(2 * X / (X * X + Y * Y + 1));
  if (isZero(y)) {
    // Up to |x| = 1 the real atanh replaces re, whose quotient has a zero divisor at x = 1.
    if (__builtin_fabs(x) <= 1) return pair(static_cast<double>(own_ovks_atanhl_scalar(x)), withSign(0.0, y));
    return pair(static_cast<double>(re), withSign(kPi2, y));
  }
  const Ext D = (1 - X * X) - Y * Y;
  // Near the unit circle D cancels, so the angle is taken as arg(1 + z) - arg(1 - z). For 0.6 +
  // 0.8i that is 0.4636 + 1.1071, halved to pi/4.
  const Ext im = __builtin_fabsl(D) < 0.03
                     ? 0.5L * (own_ovks_atan2l_scalar(Y, 1 + X) - own_ovks_atan2l_scalar(-Y, 1 - X))
                     : 0.5L * own_ovks_atan2l_scalar(2 * Y, D);
  return pairL(re, im);
}

// asin z = -i asinh(i z) and atan z = -i atanh(i z); the negations pass a
// NaN through unchanged.
Complex64f own_ovks_casin_scalar(double x, double y) {
  // i z is -y + ix, hence the exchanged arguments; multiplying the result w by -i gives w.im - i
  // w.re.
  const Complex64f w = own_ovks_casinh_scalar(negKeepNan(y), x);
  return pair(w.im, negKeepNan(w.re));
}

Complex64f own_ovks_catan_scalar(double x, double y) {
  const Complex64f w = own_ovks_catanh_scalar(negKeepNan(y), x);
  return pair(w.im, negKeepNan(w.re));
}

}  // namespace ovk::vm
