// e^a / 2 for the scalar paths of the hyperbolic sine and cosine, both
// element types, in double: K = round(64 a / ln 2), r = a - K ln2/64 (with
// fused or with plain steps), a quintic for e^r - 1 and the pairs
// 2^(j/64) = T_j + t_j, scaled by 2^(m - 1) for m = K div 64. m = 1025 has no
// power of two of its own and is scaled by 2^1023 and doubled.
#ifndef OVK_VM_HYPER_HALF_EXP_H
#define OVK_VM_HYPER_HALF_EXP_H

#include <cmath>
#include <cstdint>
#include <limits>

#include "ovktypes.h"


namespace ovk::vm::hyper {

constexpr double f64(std::uint64_t b) { return __builtin_bit_cast(double, b); }
constexpr double fromBitsC(std::uint64_t b) { return f64(b); }
constexpr std::uint64_t u64(double v) { return __builtin_bit_cast(std::uint64_t, v); }

// The powers of two of the sine and cosine kernels, built ahead of time by
// scripts/gen_hyper_tables.py (every entry the nearest double of its exact
// value; see there).
#include "vm/hyper/hyper_tables.inc"

static_assert(u64(kCoutTab[0][0]) == 0x3FF0000000000000ull && u64(kCoutTab[0][1]) == 0 &&
                  u64(kCoutTab[1][0]) == 0x3FF02C9A3E778061ull && u64(kCoutTab[1][1]) == 0xBC719083535B085Dull,
              "defining rows of the scalar exponential table");

// a >= 0 below the overflow bound of the caller's type.
inline double halfExp(double a, bool plainReduction) {
  const double shifter = 6755399441055744.0;
  const double kd = a * f64(0x40571547652B82FEull) + shifter;
  const auto K = static_cast<std::int32_t>(static_cast<std::uint32_t>(u64(kd)));
  const double Kd = kd - shifter;
  const double L1 = f64(0x3F862E42FEFA0000ull), L2 = f64(0x3D1CF79ABC9E3B3Aull);
  double r;
  if (plainReduction) {
    r = (a + Kd * -L1) + Kd * -L2;
  } else {
    r = std::fma(-Kd, L1, a);
    r = std::fma(-Kd, L2, r);
  }
  double q = std::fma(r, f64(0x3F56C16A1C2A3FFDull), f64(0x3F8111123AAF20D3ull));
  q = std::fma(r, q, f64(0x3FA5555555558FCCull));
  q = std::fma(r, q, f64(0x3FC55555555548F8ull));
  q = std::fma(r, q, 0.5);
  q = r * q;
  const double p = std::fma(r, q, r);
  const int j = K & 63, m = K >> 6;
  const double T = kCoutTab[j][0], t = kCoutTab[j][1];
  double v = T + (T * p + t);
  if (m == 1025) {
    v = v * f64(0x7FE0000000000000ull);
    return v + v;
  }
  return v * f64(static_cast<std::uint64_t>(m + 1022) << 52);
}

// The scalar paths of the sine and the cosine for both element types:
// infinities and NaN give x + x (sine) or x * x (cosine); from `bound` on the
// sine gives an infinity of the sign of x, the cosine +inf, with
// StatusOverflowMet; otherwise e^|x|/2 rounded once, the sine's signed.
template <bool kCosh, class T>
StatusCode sinhCoshRare(T x, T* out, double bound) {
  if (!std::isfinite(x)) {
    *out = kCosh ? x * x : x + x;
    return StatusOk;
  }
  const double a = std::fabs(static_cast<double>(x));
  if (a >= bound) {
    *out = kCosh ? std::numeric_limits<T>::infinity() : static_cast<T>(x * std::numeric_limits<double>::max());
    return StatusOverflowMet;
  }
  const T f = static_cast<T>(halfExp(a, kCosh));
  *out = kCosh ? f : std::copysign(f, x);
  return StatusOk;
}

}  // namespace ovk::vm::hyper

#endif  // OVK_VM_HYPER_HALF_EXP_H
