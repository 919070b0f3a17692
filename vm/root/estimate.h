// Reciprocal and reciprocal-square-root estimates of packed floats with a
// relative error below 2^-14, the bound the root, reciprocal and power
// kernels are designed around. The processor's own estimates at this vector
// width are only good to 1.5 * 2^-12, so one Newton step is taken on them;
// the result is then far inside the bound (about 2^-22). Callers must rely
// on the bound only, never on particular bits.
//
// Inputs must be positive normal (rsqrt) or nonzero normal (rcp) floats;
// kernels route every other lane to their special path.
#ifndef OVK_VM_ROOT_ESTIMATE_H
#define OVK_VM_ROOT_ESTIMATE_H

#include <hwy/highway.h>

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

template <class D, class V = hn::Vec<D>>
HWY_INLINE V rsqrtEstimate14(D d, V x) {
  const V y = hn::ApproximateReciprocalSqrt(x);
  const V hx = hn::Mul(hn::Set(d, 0.5f), x);
  return hn::Mul(y, hn::NegMulAdd(hn::Mul(hx, y), y, hn::Set(d, 1.5f)));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V rcpEstimate14(D d, V x) {
  const V y = hn::ApproximateReciprocal(x);
  return hn::Mul(y, hn::NegMulAdd(x, y, hn::Set(d, 2.0f)));
}

// Lanes that are not positive normal floats: zeros, subnormals, negative
// values, infinities and NaNs (bits(x) - 0x00800000 not below 0x7F000000).
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> notPositiveNormal(D d, V x) {
  const hn::RebindToSigned<D> di;
  const auto t = hn::Sub(hn::BitCast(di, x), hn::Set(di, static_cast<int32_t>(0x80800000u)));
  return hn::RebindMask(d, hn::Gt(t, hn::Set(di, -16777217)));
}

}  // namespace ovk::vm

#endif  // OVK_VM_ROOT_ESTIMATE_H
