// Calls the bordered general filter entry of an element type and channel
// count.
#ifndef OVK_TESTS_IMAGE_FILTER_CALL_H
#define OVK_TESTS_IMAGE_FILTER_CALL_H

#include <cstdint>
#include <type_traits>

#include "ovki.h"

namespace ovktest {

// Everything is chosen at compile time from T and C. C must be 1, 3 or 4 for the integer and float
// types. Any other T goes to the 64f entry, which exists here for one channel only and ignores C.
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

// The sub-region (columns x0 .. x0 + w - 1, rows y0 .. y0 + h - 1) the band
// scheme hands pixel (x, y) to: the interior or one bordered band.
struct CallRegion {
  // First column and width, then first row and height, in the order callOf() fills them by
  // position.
  int x0, w, y0, h;
};

inline CallRegion callOf(int W, int H, int kw, int kh, int border, int x, int y) {
  // An even kernel reaches one pixel further right and down: kw = 4 gives ax = 1 and R = 2, kw = 5
  // gives 2 and 2.
  const int ax = (kw - 1) >> 1, ay = (kh - 1) >> 1;
  int R = kw - 1 - ax, B = kh - 1 - ay;
  // Bands need a kernel smaller than the region both ways; this also keeps the interior non-empty.
  const bool bandMode = kw < W && kh < H;
  if (bandMode && (border & 0xF) == BorderMirror) {
    if (kw == 2) R = 2;
    if (kh == 2) B = 2;
  }
  // A side needs no band if it is flagged in memory or the kernel does not reach over it.
  int s = border & 0xF0;
  if (kw <= 2) s |= BorderInMemLeft;
  if (R == 0) s |= BorderInMemRight;
  if (kh <= 2) s |= BorderInMemTop;
  if (B == 0) s |= BorderInMemBottom;
  if (s == 0xF0 || !bandMode) return {0, W, 0, H};
  // Top and bottom bands span the full width and are tested first, so they own the corners. For a
  // 20 x 10 region, a 5 x 5 kernel and no flags, (0, 0) gives {0, 20, 0, 2}, (1, 5) gives {0, 2,
  // 2, 6} and (7, 5) gives {2, 16, 2, 6}.
  const int t = (s & BorderInMemTop) ? 0 : ay, b = (s & BorderInMemBottom) ? 0 : B;
  if (y < t) return {0, W, 0, t};
  if (y >= H - b) return {0, W, H - b, b};
  const int l = (s & BorderInMemLeft) ? 0 : ax, r = (s & BorderInMemRight) ? 0 : R;
  if (x < l) return {0, l, t, H - t - b};
  if (x >= W - r) return {W - r, r, t, H - t - b};
  return {l, W - l - r, t, H - t - b};
}

// Width of the sub-region the band scheme hands pixel (x, y) to.
inline int pieceWidth(int W, int H, int kw, int kh, int border, int x, int y) {
  return callOf(W, H, kw, kh, border, x, y).w;
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_FILTER_CALL_H
