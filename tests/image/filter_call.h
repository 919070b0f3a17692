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

// Width of the sub-region the band scheme hands pixel (x, y) to.
inline int pieceWidth(int W, int H, int kw, int kh, int border, int x, int y) {
  const int ax = (kw - 1) >> 1, ay = (kh - 1) >> 1;
  int R = kw - 1 - ax, B = kh - 1 - ay;
  const bool bandMode = kw < W && kh < H;
  if (bandMode && (border & 0xF) == BorderMirror) {
    if (kw == 2) R = 2;
    if (kh == 2) B = 2;
  }
  int s = border & 0xF0;
  if (kw <= 2) s |= BorderInMemLeft;
  if (R == 0) s |= BorderInMemRight;
  if (kh <= 2) s |= BorderInMemTop;
  if (B == 0) s |= BorderInMemBottom;
  if (s == 0xF0 || !bandMode) return W;
  if (!(s & BorderInMemTop) && y < ay) return W;
  if (!(s & BorderInMemBottom) && y >= H - B) return W;
  const int l = (s & BorderInMemLeft) ? 0 : ax, r = (s & BorderInMemRight) ? 0 : R;
  if (x < l) return ax;
  if (x >= W - r) return R;
  return W - l - r;
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_FILTER_CALL_H
