// Evaluation of float vectors in double: the two halves are widened
// exactly, evaluated by f and rounded back to float once each. For kernels
// whose double evaluation gives float results correctly rounded in all but
// rare cases.
#ifndef OVK_VM_FRAME_WIDEN_H
#define OVK_VM_FRAME_WIDEN_H

#include <hwy/highway.h>

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

template <class D, class F>
HWY_INLINE hn::Vec<D> viaDouble(D d, hn::Vec<D> x, F f) {
  const hn::Half<D> dh;
  const hn::Rebind<double, decltype(dh)> dd;
  const auto lo = hn::DemoteTo(dh, f(hn::PromoteTo(dd, hn::LowerHalf(dh, x))));
  const auto hi = hn::DemoteTo(dh, f(hn::PromoteTo(dd, hn::UpperHalf(dh, x))));
  return hn::Combine(d, hi, lo);
}

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_WIDEN_H
