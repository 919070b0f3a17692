// Calls the bordered general filter entry of an element type and channel
// count.
#ifndef OVK_TESTS_IMAGE_FILTER_CALL_H
#define OVK_TESTS_IMAGE_FILTER_CALL_H

#include <cstdint>
#include <type_traits>

#include "ovki.h"

namespace ovktest {

template <class T, int C>
StatusCode callFilter(const T* s, int ss, T* d, int ds, ImageSize r, int b, const T* v, const FilterBorderSpec* sp,
                      uint8_t* buf) {
  if constexpr (std::is_same_v<T, uint8_t>) {
    if constexpr (C == 1) return ovkiFilterBorder_8u_C1R(s, ss, d, ds, r, b, v, sp, buf);
    if constexpr (C == 3) return ovkiFilterBorder_8u_C3R(s, ss, d, ds, r, b, v, sp, buf);
    if constexpr (C == 4) return ovkiFilterBorder_8u_C4R(s, ss, d, ds, r, b, v, sp, buf);
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    if constexpr (C == 1) return ovkiFilterBorder_16u_C1R(s, ss, d, ds, r, b, v, sp, buf);
    if constexpr (C == 3) return ovkiFilterBorder_16u_C3R(s, ss, d, ds, r, b, v, sp, buf);
    if constexpr (C == 4) return ovkiFilterBorder_16u_C4R(s, ss, d, ds, r, b, v, sp, buf);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    if constexpr (C == 1) return ovkiFilterBorder_16s_C1R(s, ss, d, ds, r, b, v, sp, buf);
    if constexpr (C == 3) return ovkiFilterBorder_16s_C3R(s, ss, d, ds, r, b, v, sp, buf);
    if constexpr (C == 4) return ovkiFilterBorder_16s_C4R(s, ss, d, ds, r, b, v, sp, buf);
  } else if constexpr (std::is_same_v<T, float>) {
    if constexpr (C == 1) return ovkiFilterBorder_32f_C1R(s, ss, d, ds, r, b, v, sp, buf);
    if constexpr (C == 3) return ovkiFilterBorder_32f_C3R(s, ss, d, ds, r, b, v, sp, buf);
    if constexpr (C == 4) return ovkiFilterBorder_32f_C4R(s, ss, d, ds, r, b, v, sp, buf);
  } else {
    return ovkiFilterBorder_64f_C1R(s, ss, d, ds, r, b, v, sp, buf);
  }
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_FILTER_CALL_H
