// Scalar helpers shared by the complex multiplication and division
// routines: bit access, exact power-of-two scaling, the split of a double
// into significand and exponent, and double-double sums of two products.
#ifndef OVK_VM_ARITH_CSCALAR_H
#define OVK_VM_ARITH_CSCALAR_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "vm/arith/cblocks.h"

namespace ovk::vm::cs {

inline std::uint64_t bitsD(double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, 8);
  return u;
}
inline double fromBitsD(std::uint64_t u) {
  double x;
  std::memcpy(&x, &u, 8);
  return x;
}
inline int biasedExp(double x) { return static_cast<int>((bitsD(x) >> 52) & 0x7FF); }
// 2^e for a normal exponent e.
inline double pow2(int e) { return fromBitsD(static_cast<std::uint64_t>(e + 1023) << 52); }
// x with its exponent field replaced by f (1..2046).
inline double withExp(double x, int f) {
  return fromBitsD((bitsD(x) & 0x800FFFFFFFFFFFFFull) | (static_cast<std::uint64_t>(f) << 52));
}

struct Split {
  double m;  // +-[1, 2), or a signed zero
  int e;
};
inline Split splitPart(double p) {
  if (p == 0) return {p, 0};
  int e;
  if (biasedExp(p) == 0) {
    p = p * 9007199254740992.0;
    e = biasedExp(p) - 1076;
  } else {
    e = biasedExp(p) - 1023;
  }
  return {withExp(p, 1023), e};
}

struct DD {
  double h, l;
};

inline void twoSum(double p, double q, double& s, double& err) {
  s = opaque(p + q);
  const double t = opaque(p - s);
  err = (q + t) + (p - opaque(s + t));
}

// u*v - s*t (kDiff) or u*v + s*t as a rounded head and a low part.
template <bool kDiff>
DD ddPart(double u, double v, double s, double t) {
  const double p1 = opaque(u * v);
  const double e1 = std::fma(u, v, -p1);
  const double p2 = opaque(s * t);
  const double e2 = std::fma(s, t, -p2);
  double s1, r1, s2, r2;
  twoSum(p1, kDiff ? -p2 : p2, s1, r1);
  twoSum(e1, kDiff ? -e2 : e2, s2, r2);
  const double h = opaque(s1 + s2);
  const double r3 = (s1 - h) + s2;
  return {h, r3 + (r1 + r2)};
}

}  // namespace ovk::vm::cs

#endif  // OVK_VM_ARITH_CSCALAR_H
