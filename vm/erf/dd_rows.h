// Scalar double-double evaluation shared by the special-value routines of
// the erfc and normal-distribution kernels: a row of 23 doubles holds the
// negated centre of an interval and a degree-15 polynomial in y = X - centre
// (c0 to c5 as double-double pairs, c6 to c15 as doubles); the rows of the
// tail fit the function scaled by exp(X^2), which e^(-X^2) undoes with a
// table of 2^(i/64) pairs. Exact products use the fused multiply-add.
#ifndef OVK_VM_ERF_DD_ROWS_H
#define OVK_VM_ERF_DD_ROWS_H

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ovk::vm::ddrows {

struct Dd {
  double h, l;
};

inline Dd twoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

inline Dd fastTwoSum(double a, double b) {  // |a| >= |b| or a == 0
  const double s = a + b;
  return {s, b - (s - a)};
}

inline Dd mul(Dd a, Dd b) {
  const double p = a.h * b.h;
  double e = std::fma(a.h, b.h, -p);
  e = std::fma(a.h, b.l, std::fma(a.l, b.h, e));
  return fastTwoSum(p, e);
}

// The row's polynomial at y.
inline Dd rowPoly(const double* row, Dd y) {
  double p = row[22];
  for (int k = 14; k >= 6; --k) p = std::fma(p, y.h, row[7 + k]);
  p *= y.h;
  Dd acc = twoSum(row[11], p);
  acc.l += row[12];
  for (int k = 4; k >= 0; --k) {
    const Dd m = mul(acc, y);
    acc = twoSum(row[1 + 2 * k], m.h);
    acc.l += m.l + row[2 + 2 * k];
  }
  return fastTwoSum(acc.h, acc.l);
}

// Index of the row of X >= 0: the exponent of ((X + 1)^2)^2.
inline int rowOf(double X) {
  const double s = (X + 1) * (X + 1);
  const double q = s * s;
  std::uint64_t b;
  std::memcpy(&b, &q, sizeof b);
  return static_cast<int>(b >> 52) - 1023;
}

// e^(-(X2.h + X2.l)) = 2^n (returned through n) times the result, for
// X2.h up to a few thousand; pairs holds 2^(i/64) as {hi truncated to 26
// bits, lo} for i = 0..63.
inline Dd expNeg(Dd X2, const double* pairs, int& n) {
  const double kInvLn2x64 = 92.332482616893657;
  const double kShift = 6755399441055744.0;  // 1.5 2^52
  const double kLn2o64Hi = 0.010830424696223417;
  const double kLn2o64Lo = 2.5728046223276691e-14;
  const double t = -X2.h * kInvLn2x64 + kShift;
  std::uint64_t tb;
  std::memcpy(&tb, &t, sizeof tb);
  const std::int32_t k = static_cast<std::int32_t>(static_cast<std::uint32_t>(tb));
  const double kd = t - kShift;
  const int i = k & 63;
  n = k >> 6;
  Dd rho = twoSum(std::fma(-kd, kLn2o64Hi, -X2.h), -kd * kLn2o64Lo);
  const Dd r2 = twoSum(rho.h, -X2.l);
  rho = {r2.h, r2.l + rho.l};
  double q = std::fma(rho.h, 0.0013888870459233254, 0.0083333419951404971);
  q = std::fma(q, rho.h, 0.041666666666770519);
  q = std::fma(q, rho.h, 0.16666666666657881);
  q = std::fma(q, rho.h, 0.5);
  q = rho.h * rho.h * q;
  Dd em1 = fastTwoSum(rho.h, q);
  em1.l += rho.l;
  const Dd c = {pairs[2 * i], pairs[2 * i + 1]};
  const Dd prod = mul(em1, c);
  Dd s = twoSum(c.h, prod.h);
  s.l += prod.l + c.l;
  return fastTwoSum(s.h, s.l);
}

// 2^n as a double, n in the normal range.
inline double pow2(int n) {
  const std::uint64_t b = static_cast<std::uint64_t>((n + 1023) & 0x7FF) << 52;
  double r;
  std::memcpy(&r, &b, sizeof r);
  return r;
}

}  // namespace ovk::vm::ddrows

#endif  // OVK_VM_ERF_DD_ROWS_H
