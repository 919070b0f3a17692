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

namespace invsqrt_tables {

// 1/sqrt(z_k) to 13 significant bits, z_k = 1 + k/32 (k <= 32) or
// 2 + (k - 32)/16, so that T^2 is exact in double.
struct InvSqrtTab {
  double t[65];
};

constexpr long double invSqrtLd(long double z) {
  long double y = 0.75L;
  for (int i = 0; i < 60; ++i) y = y * (3 - z * y * y) / 2;
  return y;
}

constexpr InvSqrtTab makeInvSqrtTab() {
  InvSqrtTab t{};
  for (int k = 0; k <= 64; ++k) {
    const long double z = k <= 32 ? 1 + k / 32.0L : 2 + (k - 32) / 16.0L;
    const long double v = invSqrtLd(z);
    // Values in [1/2, 1): 13 bits are a multiple of 2^-13 (1 itself exact).
    t.t[k] = static_cast<double>(static_cast<long long>(v * 8192 + 0.5L)) / 8192;
  }
  return t;
}

}  // namespace invsqrt_tables

alignas(64) inline constexpr invsqrt_tables::InvSqrtTab vdinvsqrt_ha_tab = invsqrt_tables::makeInvSqrtTab();
static_assert(vdinvsqrt_ha_tab.t[0] == 1.0 && __builtin_bit_cast(std::uint64_t, vdinvsqrt_ha_tab.t[1]) == 0x3FEF830000000000ull &&
                  __builtin_bit_cast(std::uint64_t, vdinvsqrt_ha_tab.t[32]) == 0x3FE6A10000000000ull &&
                  __builtin_bit_cast(std::uint64_t, vdinvsqrt_ha_tab.t[33]) == 0x3FE6480000000000ull &&
                  vdinvsqrt_ha_tab.t[64] == 0.5,
              "defining rows of the inverse-square-root table");

// 1/sqrt of a positive finite double X = 2^n m by the table value T near
// z^(-1/2), z = m or 2m (odd n): r = 1 - z T^2 found exactly in its leading
// part, then T (1 - r)^(-1/2) = T (1 + r/2 + r^2 P(r)) summed in two parts.
// No step is fused except where written.
__attribute__((optimize("no-tree-vectorize"))) inline double invSqrtPositive(double X, int bias) {
  const std::uint64_t xb = bitsOf(X);
  const int n = static_cast<int>((xb >> 52) & 0x7FF) - 1023;
  const double m = fromBits<double>((xb & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  const bool odd = (n & 1) != 0;
  const double z = odd ? 2 * m : m;
  const int j = static_cast<int>(bitsOf(m + fromBits<double>(0x42E0000000000020ull)) & 63);
  const double T = vdinvsqrt_ha_tab.t[odd ? j + 32 : j];
  double s = z * 0x1p27;
  const double zh = s - (s - z), zl = z - zh;
  const double T2 = T * T;
  const double u = std::fma(-T2, zh, 1.0);
  const double v = T2 * zl;
  const double r = u - v;
  double Q = fromBits<double>(0x3FC91A80BFBF8B2Aull);
  for (std::uint64_t c : {0x3FCAD28A9E3226DFull, 0x3FCCE000C07A3B3Eull, 0x3FCF7FFFEC1426E4ull, 0x3FD17FFFFFFE2A26ull,
                          0x3FD400000000138Bull, 0x3FD8000000000001ull}) {
    Q = std::fma(Q, r, fromBits<double>(c));
  }
  Q = r * Q;
  Q = r * Q;
  s = u * 0x1p27;
  const double uh = s - (s - u), ul = u - uh;
  const double h = (T * 0.5) * uh;
  const double w = T * std::fma(v - ul, -0.5, Q);
  const double sum = T + h;
  const double err = h + (T - sum);
  const double res = sum + (w + err);
  return res * fromBits<double>(static_cast<std::uint64_t>(bias - (n >> 1)) << 52);
}

// The inverse-square-root special path of both precisions (vsinvsqrt /
// vdinvsqrt_cout_rare): NaN quietened, +inf gives +0, -inf the default NaN
// and 19, +-0 give +-inf and 18, other negative values the quiet NaN and 19;
// positive values (float subnormals, the ends of the double range) by the
// table method, doubles with a zero exponent field scaled by 2^60 first.
template <class T>
inline StatusCode invSqrtRare(const T* px, T* r) {
  const T a = *px;
  if (std::isnan(a)) {
    *r = a / a;
    return StatusOk;
  }
  if (std::isinf(a)) {
    *r = a > 0 ? T(0) : a / a;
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
  if constexpr (sizeof(T) == 4) {
    *r = static_cast<float>(invSqrtPositive(static_cast<double>(a), 1023));
  } else {
    const bool sub = ((bitsOf(a) >> 52) & 0x7FF) == 0;
    *r = invSqrtPositive(sub ? a * 0x1p60 : a, sub ? 1053 : 1023);
  }
  return StatusOk;
}

}  // namespace ovk::vm

#endif  // OVK_VM_ROOT_SQRT_SCALAR_H
