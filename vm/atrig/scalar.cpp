// Scalar arctangents of the rare lanes: the special operands by rule, and
// every other pair in double precision, rounded to float once.
#include <cmath>
#include <cstdint>

#include "vm/atrig/kernels.h"
#include "vm/frame/bits.h"
#include "vm/root/sqrt_scalar.h"

namespace ovk::vm {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPiLo = 1.2246467991473532e-16;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kHalfPiLo = 6.123233995736766e-17;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kThreeQuarterPi = 2.356194490192345;

double withSignOf(double v, float s) { return std::signbit(s) ? -std::fabs(v) : std::fabs(v); }

// atan(t) for 0 <= t <= 1 to a few double ulps: two argument halvings,
// t -> t / (1 + sqrt(1 + t^2)), bring t below tan(pi/16) < 0.2, where the
// odd series to t^29 is complete to double precision.
double atanUnit(double t) {
  for (int i = 0; i < 2; ++i) t = t / (1 + scalarSqrt(1 + t * t));
  const double s = t * t;
  double p = 0;
  for (int k = 14; k >= 1; --k) p = p * s + ((k & 1) ? -1.0 : 1.0) / (2 * k + 1);
  return 4 * (t + t * s * p);
}

// atan(q) for q >= 0.
double atanPositive(double q) {
  if (q <= 1) return atanUnit(q);
  return (kHalfPi - atanUnit(1 / q)) + kHalfPiLo;
}

}  // namespace

void vsatan_cout_rare(const float* in, float* out) {
  const float x = *in;
  if (std::isnan(x)) {
    *out = x + x;
    return;
  }
  const double a = std::fabs(static_cast<double>(x));
  double r;
  if (std::isinf(x) || a >= 0x1p54) {
    r = kHalfPi;
  } else if (a < 0x1p-126) {
    r = a + static_cast<double>(x * x);
  } else if (a < 0x1p-53) {
    r = a * (a + 1);
  } else {
    r = atanPositive(a);
  }
  *out = static_cast<float>(withSignOf(r, x));
}

void vsatan2_cout_rare(float yf, float xf, float* out) {
  if (std::isnan(yf) || std::isnan(xf)) {
    *out = yf + xf;
    return;
  }
  const double y = yf, x = xf;
  const bool xneg = std::signbit(xf);
  double r;
  if (std::isinf(y)) {
    r = std::isinf(x) ? (xneg ? kThreeQuarterPi : kQuarterPi) : kHalfPi;
  } else if (std::isinf(x)) {
    r = xneg ? kPi : 0.0;
  } else if (y == 0) {
    r = xneg ? kPi : 0.0;
  } else if (x == 0) {
    r = kHalfPi;
  } else {
    const double q = std::fabs(y) / std::fabs(x);
    if (q < 0x1p-60 && !xneg) {
      // The quotient itself, rounded once (subnormal floats included).
      const float f = static_cast<float>(q);
      r = (f == 0 || std::fabs(f) < 0x1p-126f) ? q + static_cast<double>(f * f) : q * (q + 1);
    } else {
      const double a = atanPositive(q);
      r = xneg ? (kPi - a) + kPiLo : a;
    }
  }
  *out = static_cast<float>(withSignOf(r, yf));
}

}  // namespace ovk::vm
