// The float two-argument quotient by parts, shared by the arctangent and the
// complex argument at lower accuracy.
#ifndef OVK_VM_ATRIG_BY_PARTS_H
#define OVK_VM_ATRIG_BY_PARTS_H

#include <cstdint>

#include <hwy/highway.h>

#include "vm/frame/held.h"
#include "vm/root/estimate.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

// num / den by parts for normal operands with |num| <= den and den below
// 2^123: the quotient of the significands (both scaled into [1, 2), num's
// sign kept) from a reciprocal (the refined estimate with kRefined, else the
// bare one) and one correction, then scaled by 2^-(den's exponent), exact as
// 2^-122 ... 2^126 is, and by 2^(num's exponent), the one rounding (exact
// unless the quotient is subnormal). No intermediate value overflows or
// underflows.
// `outside` marks the lanes where num is below 2^-125 in magnitude or den is
// from 2^123 on (den's bits at least num's, NaN included): there the result
// is not used.
template <bool kRefined, class D, class V = hn::Vec<D>>
HWY_INLINE V quotientByParts(D d, V num, V den, hn::Mask<D>& outside) {
  const hn::RebindToSigned<D> di;
  using VI = hn::Vec<decltype(di)>;
  const VI bn = hn::BitCast(di, num), bd = hn::BitCast(di, den);
  const VI one = heldConst(di, 0x3F800000), expBits = heldConst(di, 0x7F800000);
  const V md = hn::BitCast(d, hn::Or(hn::And(bd, heldConst(di, 0x007FFFFF)), one));
  const V mn = hn::BitCast(d, hn::Or(hn::And(bn, heldConst(di, static_cast<std::int32_t>(0x807FFFFFu))), one));
  V r;
  if constexpr (kRefined)
    r = rcpEstimate14(d, md);
  else
    r = hn::ApproximateReciprocal(md);
  const V q0 = hn::Mul(mn, r);
  const V q = hn::MulAdd(r, hn::NegMulAdd(q0, md, mn), q0);
  const VI en = hn::And(bn, expBits), ed = hn::And(bd, expBits);
  // Both bounds are powers of two, so the exponent fields decide.
  outside = hn::RebindMask(d, hn::Or(hn::Lt(en, hn::Set(di, 0x01000000)), hn::Gt(ed, hn::Set(di, 0x7CFFFFFF))));
  const V scaleDen = hn::BitCast(d, hn::Sub(heldConst(di, 254 << 23), ed));
  return hn::Mul(hn::Mul(q, scaleDen), hn::BitCast(d, en));
}

}  // namespace ovk::vm

#endif  // OVK_VM_ATRIG_BY_PARTS_H
