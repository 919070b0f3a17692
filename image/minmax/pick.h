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

// Vector form of pick: a NaN on either side or a tie of zeros yields the
// newer operand exactly as the scalar form does. On x86 that is what
// MINPS / MAXPS do (first operand if it compares less / greater, the second
// otherwise): one instruction off the accumulator's dependency chain instead
// of a compare and a blend (with AVX-512, a compare into a mask register and
// a masked blend, slower still).
template <bool kMax, class D, class V>
HWY_INLINE V pickV(D d, V acc, V v) {
  (void)d;
#if !(HWY_ARCH_X86 && HWY_TARGET != HWY_EMU128 && HWY_TARGET != HWY_SCALAR)
  if constexpr (hwy::IsFloat<hn::TFromD<D>>()) return hn::IfThenElse(kMax ? hn::Gt(acc, v) : hn::Lt(acc, v), acc, v);
#endif
  if constexpr (kMax)
    return hn::Max(acc, v);
  else
    return hn::Min(acc, v);
}

}  // namespace ovk::image::minmax

#endif  // OVK_IMAGE_MINMAX_PICK_H
