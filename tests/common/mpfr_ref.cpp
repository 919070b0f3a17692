/*
 * Measures how far a float or double result lies from a 256-bit MPFR evaluation, and rounds such
 * evaluations to the result type. The ulp helpers widen the arguments exactly, evaluate the
 * function and share one routine that settles NaN and infinity before dividing the distance by the
 * spacing at the exact value. Rounding temporarily narrows MPFR's exponent range, which is state
 * shared with later MPFR calls.
 */
#include "common/mpfr_ref.h"

#include <cmath>
#include <limits>

namespace ovktest {
namespace {

struct Mp {
  mpfr_t v;
  Mp() { mpfr_init2(v, kRefPrecision); }
  ~Mp() { mpfr_clear(v); }
};

template <class T>
double ulpErrorT(mpfr_srcptr exact, T got) {
  if (mpfr_nan_p(exact)) return std::isnan(got) ? 0.0 : INFINITY;
  if (std::isnan(got)) return INFINITY;
  if (mpfr_inf_p(exact)) {
    if (std::isinf(got) && (got > 0) == (mpfr_sgn(exact) > 0)) return 0.0;
    // A result at the largest finite value for an overflowing exact value
    // still counts by its distance to the overflow threshold.
    if (std::isinf(got)) return INFINITY;
  }
  constexpr int p = std::numeric_limits<T>::digits;
  constexpr int eminDenorm = std::numeric_limits<T>::min_exponent - p;  // -149 / -1074
  Mp diff, ulp;
  if (mpfr_inf_p(exact)) return INFINITY;
  if (std::isinf(got)) {
    // Compare against the value one ulp above the largest finite value.
    Mp big;
    mpfr_set_d(big.v, static_cast<double>(std::numeric_limits<T>::max()), MPFR_RNDN);
    mpfr_mul_2si(big.v, big.v, 0, MPFR_RNDN);
    Mp one;
    // One ulp at the top of the range: for float, max is 2^128 - 2^104 and this adds 2^104, so big
    // becomes 2^128.
    mpfr_set_ui_2exp(one.v, 1, std::numeric_limits<T>::max_exponent - p, MPFR_RNDN);
    mpfr_add(big.v, big.v, one.v, MPFR_RNDN);
    if (got < 0) mpfr_neg(big.v, big.v, MPFR_RNDN);
    // An exact value beyond that point (same sign) overflows: no error.
    if (got > 0 ? mpfr_cmp(exact, big.v) >= 0 : mpfr_cmp(exact, big.v) <= 0) return 0.0;
    // An infinite result is measured as if it were big. For float with an exact value of 2^127 the
    // distance is 2^127 and the ulp 2^104, an error of 2^23.
    mpfr_sub(diff.v, big.v, exact, MPFR_RNDN);
  } else {
    mpfr_set_d(diff.v, static_cast<double>(got), MPFR_RNDN);
    mpfr_sub(diff.v, diff.v, exact, MPFR_RNDN);
  }
  mpfr_abs(diff.v, diff.v, MPFR_RNDN);
  // MPFR significands lie in [1/2, 1), so 1.0 has exponent 1 and a float ulp of 2^(1-24) = 2^-23.
  // Zero has no exponent to read, so it gets the one that yields the denormal spacing.
  long e = mpfr_zero_p(exact) ? eminDenorm + p : mpfr_get_exp(exact);
  long ue = e - p;
  // Below the normal range the spacing stops shrinking: a float exact value of 2^-130 would give
  // 2^-153 and is held at 2^-149.
  if (ue < eminDenorm) ue = eminDenorm;
  mpfr_set_ui_2exp(ulp.v, 1, ue, MPFR_RNDN);
  mpfr_div(diff.v, diff.v, ulp.v, MPFR_RNDN);
  return mpfr_get_d(diff.v, MPFR_RNDN);
}

template <class T>
void setT(mpfr_ptr v, T x) {
  mpfr_set_d(v, static_cast<double>(x), MPFR_RNDN);
}

}  // namespace

double ulpError(mpfr_srcptr exact, float got) { return ulpErrorT(exact, got); }
double ulpError(mpfr_srcptr exact, double got) { return ulpErrorT(exact, got); }

template <class T>
static double unaryErr(MpfrUnary f, T x, T got) {
  // Both types fit in 256 bits, so the argument enters f without rounding.
  Mp a, r;
  setT(a.v, x);
  f(r.v, a.v, MPFR_RNDN);
  return ulpErrorT(r.v, got);
}
template <class T>
static double binaryErr(MpfrBinary f, T x, T y, T got) {
  Mp a, b, r;
  setT(a.v, x);
  setT(b.v, y);
  f(r.v, a.v, b.v, MPFR_RNDN);
  return ulpErrorT(r.v, got);
}

double ulpErrorUnary(MpfrUnary f, float x, float got) { return unaryErr(f, x, got); }
double ulpErrorUnary(MpfrUnary f, double x, double got) { return unaryErr(f, x, got); }
double ulpErrorBinary(MpfrBinary f, float x, float y, float got) { return binaryErr(f, x, y, got); }
double ulpErrorBinary(MpfrBinary f, double x, double y, double got) { return binaryErr(f, x, y, got); }

// Rounds through an MPFR value with the type's precision and exponent range,
// so that denormal results round once.
template <class T>
static T roundedT(MpfrUnary f, T x) {
  constexpr int p = std::numeric_limits<T>::digits;
  Mp a, r;
  setT(a.v, x);
  f(r.v, a.v, MPFR_RNDN);
  mpfr_t s;
  mpfr_init2(s, p);
  // Saved after f has run, so f itself works in the full exponent range.
  const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
  // The + 1 follows from significands in [1/2, 1): for float this is -148, and the smallest
  // denormal 2^-149 is 0.5 * 2^-148.
  mpfr_set_emin(std::numeric_limits<T>::min_exponent - p + 1);
  mpfr_set_emax(std::numeric_limits<T>::max_exponent);
  // t records which way this rounding went. mpfr_subnormalize needs it to cut a denormal to fewer
  // bits without rounding twice.
  int t = mpfr_set(s, r.v, MPFR_RNDN);
  mpfr_subnormalize(s, t, MPFR_RNDN);
  const T out = static_cast<T>(mpfr_get_d(s, MPFR_RNDN));
  // Without this, later MPFR calls would overflow and underflow at the limits of T.
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  mpfr_clear(s);
  return out;
}

float roundedUnary(MpfrUnary f, float x) { return roundedT(f, x); }
double roundedUnary(MpfrUnary f, double x) { return roundedT(f, x); }

double relativeErrorUnary(MpfrUnary f, double x, double got) {
  Mp a, r, d;
  setT(a.v, x);
  f(r.v, a.v, MPFR_RNDN);
  if (mpfr_nan_p(r.v)) return std::isnan(got) ? 0.0 : INFINITY;
  if (mpfr_inf_p(r.v)) return (std::isinf(got) && (got > 0) == (mpfr_sgn(r.v) > 0)) ? 0.0 : INFINITY;
  // Handled apart because the quotient below has r as its divisor; a zero of either sign matches.
  if (mpfr_zero_p(r.v)) return got == 0 ? 0.0 : INFINITY;
  mpfr_set_d(d.v, got, MPFR_RNDN);
  mpfr_sub(d.v, d.v, r.v, MPFR_RNDN);
  mpfr_div(d.v, d.v, r.v, MPFR_RNDN);
  mpfr_abs(d.v, d.v, MPFR_RNDN);
  return mpfr_get_d(d.v, MPFR_RNDN);
}

}  // namespace ovktest
