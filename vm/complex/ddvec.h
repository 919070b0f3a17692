// Double-double values on vectors of doubles and the two exact sums under
// them (Knuth's and Dekker's): shared by the vector kernels of this family
// that carry a head and a tail.
#ifndef OVK_VM_COMPLEX_DDVEC_H
#define OVK_VM_COMPLEX_DDVEC_H

#include <hwy/highway.h>

namespace ovk::vm::ddvec {

namespace hn = hwy::HWY_NAMESPACE;

// hi + lo, |lo| <= ulp(hi) / 2 once normalised.
template <class V>
struct DdV {
  V hi, lo;
};

// a + b exactly, for |a| >= |b| (or a zero).
template <class V>
HWY_INLINE DdV<V> fastTwoSumV(V a, V b) {
  const V s = hn::Add(a, b);
  return {s, hn::Sub(b, hn::Sub(s, a))};
}

// a + b exactly, any order of magnitude.
template <class V>
HWY_INLINE DdV<V> twoSumV(V a, V b) {
  const V s = hn::Add(a, b);
  const V bb = hn::Sub(s, a);
  return {s, hn::Add(hn::Sub(a, hn::Sub(s, bb)), hn::Sub(b, bb))};
}

}  // namespace ovk::vm::ddvec

#endif  // OVK_VM_COMPLEX_DDVEC_H
