// The scalar magnitude sqrt(x^2 + y^2) of doubles without division or
// square-root instruction and without intermediate overflow or underflow:
// the operands are scaled by a power of two, the sum of squares is formed
// exactly as a head and a tail, and its root comes from a table of
// reciprocal square roots, three coupled Newton steps and one residual
// correction. An infinite operand gives +inf (also beside a NaN), a NaN
// otherwise NaN; overflow gives +inf silently.
#ifndef OVK_VM_ARITH_HYPOT_CORE_H
#define OVK_VM_ARITH_HYPOT_CORE_H

namespace ovk::vm {

double hypotCore(double re, double im);

}  // namespace ovk::vm

#endif  // OVK_VM_ARITH_HYPOT_CORE_H
