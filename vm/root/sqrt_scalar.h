// The scalar square root shared by the square-root special paths of both
// precisions: a seed of 11 significant bits from a 512-entry table, three
// coupled Newton steps on the root g and the half reciprocal h, then one
// correction by the exact residual m - g^2. Division- and sqrt-free, exact
// scaling throughout, so it serves subnormal and huge arguments alike.
#ifndef OVK_VM_ROOT_SQRT_SCALAR_H
#define OVK_VM_ROOT_SQRT_SCALAR_H

#include <cmath>
#include <cstdint>
#include <limits>

#include "ovktypes.h"
#include "vm/frame/bits.h"

namespace ovk::vm {

namespace sqrtdetail {

constexpr double invSqrtNewton(double v) {
  double y = 0.75;
  for (int i = 0; i < 40; ++i) y = y * (1.5 - 0.5 * v * y * y);
  return y;
}

// Nearest multiple of 2^-11 (11 significant bits for values in [0.5, 1]).
constexpr double round11(double v) {
  const double s = v * 2048.0;
  const auto n = static_cast<long long>(s + 0.5);
  return static_cast<double>(n) / 2048.0;
}

struct SeedTable {
  double v[518];
};

constexpr SeedTable makeSeedTable() {
  SeedTable t{};
  for (int h = 0; h < 2; ++h) {
    for (int j = 0; j < 256; ++j) t.v[256 * h + j] = round11(invSqrtNewton((1.0 + j / 256.0) * (h ? 2.0 : 1.0)));
  }
  t.v[512] = 1606938044258990275541962092341162602522202993782792835301376.0;  // 2^200
  t.v[513] = 0.0;
  t.v[514] = 0.5;
  t.v[515] = 1.0;
  t.v[516] = 2.0;
  t.v[517] = 134217729.0;
  return t;
}

}  // namespace sqrtdetail

// Seed table: entries 0-511 are 1/sqrt((1 + j/256) * 2^h) to 11 bits, then
// the subnormal pre-scale 2^200, 0, 0.5, the parity factors 1 and 2, and the
// splitting constant 2^27 + 1.
inline constexpr sqrtdetail::SeedTable _gzvdSqrtHATab = sqrtdetail::makeSeedTable();

// sqrt(d) for a positive finite nonzero double, rounded to nearest (the
// residual correction leaves at most rare last-place differences).
inline double scalarSqrt(double d) {
  const double* T = _gzvdSqrtHATab.v;
  int bias = 1023;
  if (bitsOf(d) - 1 < 0x000FFFFFFFFFFFFFull) {
    d = d * T[512];
    bias = 923;
  }
  const std::uint64_t b = bitsOf(d);
  const int e = static_cast<int>((b >> 52) & 0x7FF) - 1023;
  const double m = fromBits<double>((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  const double m2 = m * T[515 + (e & 1)];
  const int j = static_cast<int>((b >> 44) & 0xFF);
  const double y = T[256 * (e & 1) + j];
  double h = 0.5 * y;
  double g = y * m2;
  for (int i = 0; i < 3; ++i) {
    const double r = std::fma(-g, h, 0.5);
    h = std::fma(r, h, h);
    g = std::fma(g, r, g);
  }
  const double t = g * T[517];
  const double hi = t - (t - g);
  const double lo = g - hi;
  double w = std::fma(-hi, hi, m2);
  w = std::fma(-2 * hi, lo, w);
  w = std::fma(-lo, lo, w);
  const double s = std::fma(h, w, g);
  const int half = e >= 0 ? e / 2 : -((-e + 1) / 2);  // floor(e / 2)
  const double f = fromBits<double>(static_cast<std::uint64_t>(half + bias) << 52);
  return s * f;
}

// The square-root special path of both precisions, in the order: -inf, then
// +inf and NaN, then the zeros, then negative values, then positive
// subnormals (and, in double, the huge values the vector path leaves).
template <class T>
inline StatusCode sqrtRare(const T* px, T* pr) {
  const T a = *px;
  constexpr bool kF = sizeof(T) == 4;
  const T qnan = kF ? static_cast<T>(fromBits<float>(0x7FC00000u)) : static_cast<T>(fromBits<double>(0x7FF8000000000000ull));
  if (std::isinf(a) && a < 0) {
    *pr = qnan;
    return StatusOutsideDomainMet;
  }
  if (!std::isfinite(a)) {
    *pr = a + a;
    return StatusOk;
  }
  if (a == 0) {
    *pr = a;
    return StatusOk;
  }
  if (std::signbit(a)) {
    *pr = qnan;
    return StatusOutsideDomainMet;
  }
  *pr = static_cast<T>(scalarSqrt(static_cast<double>(a)));
  return StatusOk;
}

// The inverse-square-root special path of both precisions: NaN quietened,
// +inf gives +0, -inf the default NaN and 19, +-0 give +-inf and 18, other
// negative values the quiet NaN and 19; positive values (subnormals and the
// ends of the double range) 1/sqrt by one Newton step in extended precision
// on the double quotient, rounded once.
template <class T>
inline StatusCode invSqrtRare(const T* px, T* r) {
  const T a = *px;
  if (std::isnan(a)) {
    *r = a + a;
    return StatusOk;
  }
  if (std::isinf(a)) {
    *r = a > 0 ? T(0) : -std::numeric_limits<T>::quiet_NaN();
    return a > 0 ? StatusOk : StatusOutsideDomainMet;
  }
  if (a == 0) {
    *r = T(1) / a;
    return StatusPoleMet;
  }
  if (a < 0) {
    *r = sizeof(T) == 4 ? static_cast<T>(fromBits<float>(0x7FC00000u)) : static_cast<T>(fromBits<double>(0x7FF8000000000000ull));
    return StatusOutsideDomainMet;
  }
  const double x = static_cast<double>(a);
  const long double y = 1.0 / scalarSqrt(x);
  const long double ax = x;
  *r = static_cast<T>(static_cast<double>(y + y * (1 - ax * y * y) / 2));
  return StatusOk;
}

}  // namespace ovk::vm

#endif  // OVK_VM_ROOT_SQRT_SCALAR_H
