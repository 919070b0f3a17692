/*
 * Computes the inverse error functions, the normal distribution and its quantile with 288-bit
 * intermediates, rounding to the caller's precision at the end. The two inverse error functions
 * settle NaN, the range ends and zero first, then pass a magnitude and its complement to one
 * solver and restore the sign. The solver refines a double estimate by Newton steps. The quantile
 * is built on the inverse of erfc, while the distribution calls erfc directly.
 */
#include "common/mpfr_inverse.h"

#include <cmath>

namespace ovktest {
namespace {

constexpr mpfr_prec_t kWork = 288;

struct Mp {
  mpfr_t v;
  Mp() { mpfr_init2(v, kWork); }
  ~Mp() { mpfr_clear(v); }
};

// z >= 0 with erf(z) = a = 1 - y, both a and y given exactly (y > 0).
void invert(mpfr_ptr z, mpfr_srcptr a, mpfr_srcptr y) {
  Mp f, g, k;
  mpfr_const_pi(k.v, MPFR_RNDN);
  mpfr_sqrt(k.v, k.v, MPFR_RNDN);
  mpfr_div_2ui(k.v, k.v, 1, MPFR_RNDN);  // sqrt(pi)/2
  // Up to 0.5 the residual is taken on erf against a. Above that it is taken on erfc against y,
  // because near a = 1 the difference erf(z) - a would cancel and lose the tail that y still
  // carries.
  const bool small = mpfr_cmp_d(a, 0.5) <= 0;
  // A start to about double precision from Newton steps (or bisection) in
  // double; three steps in MPFR then take it past the working precision.
  const double kd = 0.88622692545275801;
  double zd;
  if (small) {
    const double ad = mpfr_get_d(a, MPFR_RNDN);
    zd = ad * kd;
    for (int i = 0; i < 8; ++i) zd -= (std::erf(zd) - ad) * kd * std::exp(zd * zd);
  } else {
    const double yd = mpfr_get_d(y, MPFR_RNDN);
    // erfc is about 0.57 at 0.4 and underflows to 0 at 40, so the root for y < 0.5 starts inside
    // the bracket.
    double lo = 0.4, hi = 40.0;
    for (int i = 0; i < 200 && lo < hi; ++i) {
      const double mid = 0.5 * (lo + hi);
      if (mid == lo || mid == hi) break;
      if (std::erfc(mid) > yd) lo = mid; else hi = mid;
    }
    zd = 0.5 * (lo + hi);
  }
  mpfr_set_d(z, zd, MPFR_RNDN);
  // Below the normal doubles erfc in double loses digits: more steps there.
  const int steps = (!small && mpfr_cmp_d(y, 1e-300) < 0) ? 8 : 4;
  // Each step about doubles the correct bits near the root: from 50 to 100, 200, then 400, past
  // the 288 kept.
  for (int i = 0; i < steps; ++i) {
    // Newton: z -= (F(z) - target) / F'(z), F' = +-exp(-z^2)/k.
    mpfr_sqr(g.v, z, MPFR_RNDN);
    mpfr_exp(g.v, g.v, MPFR_RNDN);
    mpfr_mul(g.v, g.v, k.v, MPFR_RNDN);  // 1/|F'|
    if (small) {
      mpfr_erf(f.v, z, MPFR_RNDN);
      mpfr_sub(f.v, f.v, a, MPFR_RNDN);
      mpfr_mul(f.v, f.v, g.v, MPFR_RNDN);
      mpfr_sub(z, z, f.v, MPFR_RNDN);
    } else {
      mpfr_erfc(f.v, z, MPFR_RNDN);
      mpfr_sub(f.v, f.v, y, MPFR_RNDN);
      mpfr_mul(f.v, f.v, g.v, MPFR_RNDN);
      // erfc falls as z grows, so its correction is added, not subtracted.
      mpfr_add(z, z, f.v, MPFR_RNDN);
    }
  }
}

}  // namespace

int mpfrErfInv(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd) {
  if (mpfr_nan_p(x) || mpfr_cmpabs_ui(x, 1) > 0) {
    mpfr_set_nan(rop);
    return 0;
  }
  if (mpfr_zero_p(x)) return mpfr_set(rop, x, rnd);
  const int sign = mpfr_sgn(x);
  if (mpfr_cmpabs_ui(x, 1) == 0) {
    mpfr_set_inf(rop, sign);
    return 0;
  }
  Mp a, y, z;
  mpfr_abs(a.v, x, MPFR_RNDN);
  mpfr_ui_sub(y.v, 1, a.v, MPFR_RNDN);
  invert(z.v, a.v, y.v);
  if (sign < 0) mpfr_neg(z.v, z.v, MPFR_RNDN);
  return mpfr_set(rop, z.v, rnd);
}

int mpfrErfcInv(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd) {
  if (mpfr_nan_p(x) || mpfr_sgn(x) < 0 || mpfr_cmp_ui(x, 2) > 0) {
    mpfr_set_nan(rop);
    return 0;
  }
  if (mpfr_zero_p(x)) {
    mpfr_set_inf(rop, 1);
    return 0;
  }
  if (mpfr_cmp_ui(x, 2) == 0) {
    mpfr_set_inf(rop, -1);
    return 0;
  }
  if (mpfr_cmp_ui(x, 1) == 0) {
    mpfr_set_zero(rop, 1);
    return 0;
  }
  // u = min(x, 2 - x) in (0, 1), erfcinv(x) = +-erfinv(1 - u).
  Mp u, a, z;
  const bool upper = mpfr_cmp_ui(x, 1) > 0;
  if (upper) mpfr_ui_sub(u.v, 2, x, MPFR_RNDN); else mpfr_set(u.v, x, MPFR_RNDN);
  // For x = 1e-300 this rounds to 1, but u still holds the tail for the solver. For x = 1.5 both
  // are 0.5, and the root 0.4769 is negated.
  mpfr_ui_sub(a.v, 1, u.v, MPFR_RNDN);
  invert(z.v, a.v, u.v);
  if (upper) mpfr_neg(z.v, z.v, MPFR_RNDN);
  return mpfr_set(rop, z.v, rnd);
}

int mpfrCdfNorm(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd) {
  Mp t, s;
  mpfr_sqrt_ui(s.v, 2, MPFR_RNDN);
  mpfr_div(t.v, x, s.v, MPFR_RNDN);
  mpfr_neg(t.v, t.v, MPFR_RNDN);
  mpfr_erfc(t.v, t.v, MPFR_RNDN);
  mpfr_div_2ui(t.v, t.v, 1, MPFR_RNDN);
  return mpfr_set(rop, t.v, rnd);
}

int mpfrCdfNormInv(mpfr_ptr rop, mpfr_srcptr p, mpfr_rnd_t rnd) {
  Mp t, s;
  mpfr_mul_2ui(t.v, p, 1, MPFR_RNDN);
  // Works in place because mpfrErfcInv has finished reading x when it writes rop. For p = 0.975 it
  // turns 1.95 into -1.386, which ends as 1.96.
  mpfrErfcInv(t.v, t.v, MPFR_RNDN);
  if (mpfr_nan_p(t.v) || mpfr_inf_p(t.v) || mpfr_zero_p(t.v)) {
    // At p = 0.5 a plain negation would return -0.
    if (mpfr_zero_p(t.v)) {
      mpfr_set_zero(rop, 1);
      return 0;
    }
    return mpfr_neg(rop, t.v, rnd);
  }
  mpfr_sqrt_ui(s.v, 2, MPFR_RNDN);
  mpfr_mul(t.v, t.v, s.v, MPFR_RNDN);
  return mpfr_neg(rop, t.v, rnd);
}

}  // namespace ovktest
