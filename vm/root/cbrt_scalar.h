// Scalar routines of the single-precision cube-root and inverse cube-root
// kernels for the lanes the vector paths leave: zeros, subnormals,
// infinities and NaNs. Each works with a table scheme of its own and has the
// accuracy of the high-accuracy class.
#ifndef OVK_VM_ROOT_CBRT_SCALAR_H
#define OVK_VM_ROOT_CBRT_SCALAR_H

#include <cmath>
#include <cstdint>

#include "ovktypes.h"
#include "vm/frame/bits.h"

namespace ovk::vm {

namespace cbrt_tables {

// cbrt(a) in long double, for the table builders.
constexpr long double cbrtLd(long double a) {
  long double y = 1;
  for (int i = 0; i < 80; ++i) y = y - (y * y * y - a) / (3 * y * y);
  return y;
}

// The float nearest to v from below, for v in [lo, 2 lo) with lo a power of
// two; exact cubes are caught by cubing the neighbours exactly.
constexpr float truncFloat(long double v, float ulp, __float128 cube) {
  float h = static_cast<float>(v);
  if (static_cast<long double>(h) > v) h -= ulp;
  const __float128 up = static_cast<__float128>(h) + ulp;
  if (cube != 0 && up * up * up <= cube) h += ulp;
  return h;
}

struct CbrtRare {
  float r[32];    // -1 / c_j, c_j = (65 + 2j)/64
  float hi[96];   // cbrt(2^rem * c_j) toward zero, index 32 rem + j
  float lo[96];   // the remainder, to nearest (never negative)
};

constexpr CbrtRare makeCbrtRare() {
  CbrtRare t{};
  for (int j = 0; j < 32; ++j) t.r[j] = static_cast<float>(-64.0L / (65 + 2 * j));
  for (int rem = 0; rem < 3; ++rem) {
    for (int j = 0; j < 32; ++j) {
      const __float128 arg = static_cast<__float128>((1 << rem) * (65 + 2 * j)) / 64;
      const long double v = cbrtLd(static_cast<long double>((1 << rem) * (65 + 2 * j)) / 64);
      const float h = truncFloat(v, 0x1p-23f, arg);
      t.hi[32 * rem + j] = h;
      t.lo[32 * rem + j] = static_cast<float>(v - h);
    }
  }
  return t;
}

// z_j^(-1/3) to the nearest multiple of 2^-8, z_j = 2^(j/32) (1 + (j mod 32)/32).
struct InvCbrtRare {
  double s[97];
};

constexpr InvCbrtRare makeInvCbrtRare() {
  InvCbrtRare t{};
  for (int j = 0; j <= 96; ++j) {
    const long double z = static_cast<long double>(1 << (j / 32)) * (1 + (j % 32) / 32.0L);
    const long double v = 256 / cbrtLd(z);
    long double n = static_cast<long double>(static_cast<long long>(v));
    if (v - n > 0.5L || (v - n == 0.5L && static_cast<long long>(n) % 2 != 0)) n += 1;
    t.s[j] = static_cast<double>(n / 256);
  }
  return t;
}

}  // namespace cbrt_tables

alignas(64) inline constexpr cbrt_tables::CbrtRare vscbrt_ha_cout_data = cbrt_tables::makeCbrtRare();
alignas(64) inline constexpr cbrt_tables::InvCbrtRare vdinvcbrt_ha_tab = cbrt_tables::makeInvCbrtRare();

// Cube root of a zero, subnormal, infinite or NaN float (any float works):
// x + x for infinities and NaNs, zeros themselves; otherwise the exponent is
// split in thirds (subnormals scaled by 2^126 first) and the significand
// reduced by the midpoint c_j of its 32nd: cbrt(x) = 2^(q-42) * cbrt(2^rem
// c_j) * cbrt(1 + r), r = (m - c_j)/c_j rounded once.
inline float vscbrt_cout_rare(float x) {
  std::uint32_t u = bitsOf(x);
  std::uint32_t e = (u >> 23) & 0xFF;
  if (e == 255) return x + x;
  if (x == 0) return x;
  const bool sub = e == 0;
  const float xs = x * (sub ? 0x1p126f : 1.0f);
  u = bitsOf(xs);
  e = (u >> 23) & 0xFF;
  const std::uint32_t sign = u >> 31;
  const std::uint32_t q = (e * 1365) >> 12;
  const std::uint32_t rem = e - 1 - 3 * q;
  const float s = fromBits<float>((((sign << 8) | q) << 23) + 0x2A800000u);
  const std::uint32_t j = (u >> 18) & 31;
  const float negM = fromBits<float>((u & 0x007FFFFFu) | 0xBF800000u);
  const float negC = fromBits<float>((u & 0x007C0000u) | 0xBF820000u);
  const auto& t = vscbrt_ha_cout_data;
  const float r = (negM - negC) * t.r[j];
  const float A = t.hi[32 * rem + j] * s, B = t.lo[32 * rem + j] * s;
  float p = std::fma(-0.041152264922857285f, r, 0.06172839552164078f);
  p = std::fma(p, r, -0.1111111119389534f);
  p = std::fma(p, r, 0.3333333432674408f);
  const float y = A + std::fma(r * A, p, B);
  return y * (sub ? 0x1p-42f : 1.0f);
}

// 1/cbrt(a) for a zero, subnormal, infinite or NaN float: infinities give
// signed zeros, NaNs themselves quietened, zeros the signed infinity and the
// pole status. Otherwise in double: z = m 2^k in [1, 8) against the 8-bit
// table value T near z^(-1/3), e = 1 - z T^3 found exactly in its leading
// part, and T (1 - e)^(-1/3) summed in two parts; rounded once to float.
// No step is fused except where written.
__attribute__((optimize("no-tree-vectorize"))) inline StatusCode vsinvcbrt_cout_rare(const float* in, float* out) {
  const float a = *in;
  if (((bitsOf(a) >> 23) & 0xFF) == 0xFF) {
    *out = std::isnan(a) ? a / a : 0.0f / a;
    return StatusOk;
  }
  const double X = std::fabs(static_cast<double>(a));
  if (X == 0) {
    *out = 1.0f / a;
    return StatusPoleMet;
  }
  const std::uint64_t xb = bitsOf(X);
  const int n = static_cast<int>((xb >> 52) & 0x7FF) - 1023;
  const double m = fromBits<double>((xb & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  int q = n / 3, k = n - 3 * q;
  if (k < 0) {
    k += 3;
    q -= 1;
  }
  const double shifter = fromBits<double>(0x42E0000000000020ull);
  const int j = 32 * k + static_cast<int>(bitsOf(m + shifter) & 63);
  const double T = vdinvcbrt_ha_tab.s[j];
  const double z = m * static_cast<double>(1 << k);
  const double splitter = 0x1p37;
  double s = z * splitter;
  const double zh = s - (s - z), zl = z - zh;
  const double T3 = T * (T * T);
  const double A = std::fma(-T3, zh, 1.0);
  const double v = T3 * zl;
  const double e = A - v;
  double Q = 0.091523835744839049;
  Q = std::fma(Q, e, 0.10047703844314275);
  Q = std::fma(Q, e, 0.11095911313417617);
  Q = std::fma(Q, e, 0.1248285050618767);
  Q = std::fma(Q, e, 0.14403292171950535);
  Q = std::fma(Q, e, 0.17283950617560911);
  Q = std::fma(Q, e, 0.22222222222222693);
  Q = e * Q;
  Q = e * Q;
  s = A * splitter;
  const double Ah = s - (s - A), Al = A - Ah;
  const double H3 = fromBits<double>(0x3FD5556000000000ull), L3 = fromBits<double>(0xBEC555555556EEB1ull);
  Q = std::fma(e, L3, Q);
  Q = std::fma(v, -H3, Q);
  Q = std::fma(Al, H3, Q);
  const double h = (T * Ah) * H3;
  const double w = T * Q;
  const double sum = T + h;
  const double err = h + (T - sum);
  const double res = sum + (w + err);
  const double scale = fromBits<double>(static_cast<std::uint64_t>(1023 - q) << 52);
  *out = static_cast<float>(std::copysign(res * scale, static_cast<double>(a)));
  return StatusOk;
}

}  // namespace ovk::vm

#endif  // OVK_VM_ROOT_CBRT_SCALAR_H
