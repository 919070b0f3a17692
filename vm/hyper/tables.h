// Per-interval polynomial tables of the single-precision hyperbolic tangent,
// built ahead of time by scripts/gen_tanh_tables.py. Row j holds the
// coefficients c0, c1, ... of a polynomial in t = |x| (Horner in t):
//   kTanhHaTab  27 rows of degree 6 (c7 = 0): t < 0.125, then quarters of
//               each binade up to 8, then [8, 10), then 1 for t >= 10;
//               relative error below 2^-30;
//   kTanhLaTab  134 rows of degree 3: t < 0.03125, then sixteenths of each
//               binade up to 8, [8, 10) in steps of 0.5, then 1 for t >= 10;
//               minimax in relative error, at most 2^-24.88 (on
//               [2, 2.125)).
//   kTanhDTab   60 rows of 16 doubles for the double kernels: {e0, e1, e2 ..
//               e11, -c, 1, 0, 0}, tanh(c) = e1 + e0 and e2 .. e11 the
//               coefficients of r^1 .. r^10 in r = t - c; eighths of each
//               binade from 0.125 to 16, [16, 18), [18, 20), 1 from 20 on;
//               relative error below 2^-54.
// The first row of each has a zero constant term, so tiny and subnormal
// arguments come back as themselves.
#ifndef OVK_VM_HYPER_TABLES_H
#define OVK_VM_HYPER_TABLES_H

#include <cstdint>

namespace ovk::vm::tanhtab {

constexpr double fromBitsC(std::uint64_t b) { return __builtin_bit_cast(double, b); }

#include "vm/hyper/tanh_tables.inc"

}  // namespace ovk::vm::tanhtab

#endif  // OVK_VM_HYPER_TABLES_H
