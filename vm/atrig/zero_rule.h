// The two-argument arctangent's settling of zero operands, shared by the
// float and double kernels: among the candidate lanes, those with a zero
// operand and no NaN get atan2(+-0, x) = +-0 (x > 0 or +0) or +-pi (x < 0 or
// -0) and atan2(y, +-0) = +-pi/2 for y != 0; the rest of the candidates are
// left marked for the scalar routine.
#ifndef OVK_VM_ATRIG_ZERO_RULE_H
#define OVK_VM_ATRIG_ZERO_RULE_H

#include <hwy/highway.h>

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

// sx, sy: the sign bits of x and y; xneg: x's sign bit is set.
template <class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
HWY_INLINE V atan2ZeroRule(D d, V y, V x, V sx, V sy, M xneg, V halfPi, V pi, M cand, V res, M& special) {
  const V ay = hn::Abs(y), ax = hn::Abs(x);
  const M nan = hn::Or(hn::IsNaN(y), hn::IsNaN(x));
  const M zero = hn::Or(hn::Eq(ay, hn::Zero(d)), hn::Eq(ax, hn::Zero(d)));
  const M byRule = hn::AndNot(nan, hn::And(cand, zero));
  const M vert = hn::AndNot(hn::Lt(ay, ax), hn::Ne(hn::Max(ay, ax), hn::Zero(d)));
  V v = hn::Or(hn::IfThenElseZero(vert, halfPi), sx);
  v = hn::IfThenElse(xneg, hn::Add(v, pi), v);
  special = hn::AndNot(byRule, cand);
  return hn::IfThenElse(byRule, hn::Or(v, sy), res);
}

}  // namespace ovk::vm

#endif  // OVK_VM_ATRIG_ZERO_RULE_H
