// The extreme of two values, scalar and vector, shared by the minimum and
// maximum filters' kernels.
#ifndef OVK_IMAGE_MINMAX_PICK_H
#define OVK_IMAGE_MINMAX_PICK_H

#include <hwy/highway.h>

namespace ovk::image::minmax {

namespace hn = hwy::HWY_NAMESPACE;

template <bool kMax, class T>
inline T pick(T acc, T v) {
  if constexpr (kMax)
    return acc > v ? acc : v;
  else
    return acc < v ? acc : v;
}

// Vector form of pick: for floats a compare and a select, so that a NaN on
// either side yields the newer operand exactly as the scalar form does.
template <bool kMax, class D, class V>
HWY_INLINE V pickV(D d, V acc, V v) {
  (void)d;
  if constexpr (hwy::IsFloat<hn::TFromD<D>>())
    return hn::IfThenElse(kMax ? hn::Gt(acc, v) : hn::Lt(acc, v), acc, v);
  else if constexpr (kMax)
    return hn::Max(acc, v);
  else
    return hn::Min(acc, v);
}

}  // namespace ovk::image::minmax

#endif  // OVK_IMAGE_MINMAX_PICK_H
