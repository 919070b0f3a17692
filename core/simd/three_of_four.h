// The no-write three-of-four store under its older name; new code names its
// rule through core/simd/keep.h.
#ifndef OVK_CORE_SIMD_THREE_OF_FOUR_H
#define OVK_CORE_SIMD_THREE_OF_FOUR_H

#include "core/simd/keep.h"

namespace ovk::simd {

template <bool kFromLanes = false, class D, class T>
inline void storeThreeOfFour(D d, hnk::Vec<D> v, T* p) {
  storeThreeOfFour<Keep::kNoWrite, kFromLanes>(d, v, p);
}

}  // namespace ovk::simd

#endif  // OVK_CORE_SIMD_THREE_OF_FOUR_H
