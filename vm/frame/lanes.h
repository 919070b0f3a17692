// Bit-field views of vector lanes.
#ifndef OVK_VM_FRAME_LANES_H
#define OVK_VM_FRAME_LANES_H

#include <hwy/highway.h>

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

// The lanes of v shifted right by kBits with zeros in from the top, viewed
// as lanes of dTo. A logical shift is one instruction at every width, where
// an arithmetic shift of 64-bit lanes needs several below AVX-512; it is the
// shift to take for a field that is masked afterwards or a value that is
// never negative.
template <int kBits, class DTo, class V>
HWY_INLINE hn::Vec<DTo> shiftedBits(DTo dTo, V v) {
  const hn::RebindToUnsigned<hn::DFromV<V>> du;
  return hn::BitCast(dTo, hn::ShiftRight<kBits>(hn::BitCast(du, v)));
}

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_LANES_H
