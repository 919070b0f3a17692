// One-dimensional window sums along rows and down columns, stored as float.
//
// Row sums: D(x)[c] = sum of S(x - a + k)[c], k = 0 .. m - 1; column sums the
// same down each column. No border is built: the caller makes a pixels before
// and m - 1 - a after the region readable in the summing direction. Steps are
// not checked.
//
// Two ways to run a row, chosen per entry:
//  - integer: an exact 32-bit running sum (first window, then + entering -
//    leaving), each output converted to float when stored (a sum above 2^24
//    rounds in the current rounding mode);
//  - float: the first window summed in single precision in a fixed order
//    (eight partial sums over the largest multiple of 8 pixels, combined
//    ((q0+q4)+(q2+q6))+((q1+q5)+(q3+q7)), then the rest one by one), each
//    further sum the previous one plus the float of the exact integer
//    difference.
// Both agree while every partial sum stays within 2^24, which holds for 8u
// and 16s windows of up to 257 pixels; the entries keep the float order for
// the longer windows so that rounding beyond 2^24 is the documented one.
//
// Columns: row 0 of the destination receives the float sums of the first
// windows (rows -a .. m - 1 - a added in increasing order), and every further
// destination row is the row above read back plus the float of the integer
// difference entering - leaving, so the destination is the accumulator.
//
// Caller data may sit at any byte address: every access goes through memcpy.
#ifndef OVK_IMAGE_BOX_WINDOW1D_H
#define OVK_IMAGE_BOX_WINDOW1D_H

#include <cstdint>
#include <cstring>

#include "ovktypes.h"

namespace ovk::image::box::window1d {

template <class T>
inline T ld(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}
inline void st(void* p, float v) { std::memcpy(p, &v, sizeof(float)); }

template <class T>
inline const uint8_t* srcRow(const T* src, int step, int y) {
  return reinterpret_cast<const uint8_t*>(src) + static_cast<std::int64_t>(step) * y;
}
inline uint8_t* dstRow(float* dst, int step, int y) {
  return reinterpret_cast<uint8_t*>(dst) + static_cast<std::int64_t>(step) * y;
}

// Order in which the entry validates its arguments.
enum Checks {
  kPointersMaskAnchor,   // pointers, mask, anchor; an empty region is Ok
  kPointersSizeMask,     // pointers, size, mask, anchor
  kSizePointersMask,     // size, pointers, mask, anchor
};

// When the integer row path runs.
enum RowPath {
  kIntAligned4,  // width a multiple of 4, m <= 257, destination and step 16-byte multiples
  kIntAligned,   // m <= 257, destination and step 16-byte multiples
  kIntShort,     // m <= 257
  kIntAlways,
};

template <Checks K, class T>
inline StatusCode check(const T* src, const float* dst, ImageSize roi, int m, int a, bool* empty) {
  const bool badSize = roi.width < 1 || roi.height < 1;
  if (K == kSizePointersMask && badSize) return StatusBadSize;
  if (!src || !dst) return StatusNullPointer;
  if (K == kPointersSizeMask && badSize) return StatusBadSize;
  if (m < 1) return StatusBadMaskSize;
  if (static_cast<unsigned>(a) >= static_cast<unsigned>(m)) return StatusAnchorOutsideMask;
  *empty = badSize;
  return StatusOk;
}

inline bool aligned16(const float* dst, int dstStep) {
  return (reinterpret_cast<std::uintptr_t>(dst) % 16) == 0 && (dstStep % 16) == 0;
}

// One row of N channels, integer running sums. `s` points at pixel -a.
template <class T, int N>
inline void rowInt(const uint8_t* s, uint8_t* d, int w, int m) {
  for (int c = 0; c < N; ++c) {
    int32_t t = 0;
    for (int k = 0; k < m; ++k) t += ld<T>(s + sizeof(T) * (k * N + c));
    for (int x = 0;; ++x) {
      st(d + sizeof(float) * (x * N + c), static_cast<float>(t));
      if (x + 1 >= w) break;
      t += static_cast<int32_t>(ld<T>(s + sizeof(T) * ((x + m) * N + c))) -
           static_cast<int32_t>(ld<T>(s + sizeof(T) * (x * N + c)));
    }
  }
}

// One row of N channels, single-precision running sums in the fixed order.
template <class T, int N>
inline void rowFloat(const uint8_t* s, uint8_t* d, int w, int m) {
  const int m8 = m & ~7;
  for (int c = 0; c < N; ++c) {
    auto px = [&](int k) { return ld<T>(s + sizeof(T) * (static_cast<std::int64_t>(k) * N + c)); };
    float q[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < m8; ++k) q[k & 7] += static_cast<float>(px(k));
    float t = ((q[0] + q[4]) + (q[2] + q[6])) + ((q[1] + q[5]) + (q[3] + q[7]));
    for (int k = m8; k < m; ++k) t += static_cast<float>(px(k));
    for (int x = 0;; ++x) {
      st(d + sizeof(float) * (static_cast<std::int64_t>(x) * N + c), t);
      if (x + 1 >= w) break;
      t += static_cast<float>(static_cast<int32_t>(px(x + m)) - static_cast<int32_t>(px(x)));
    }
  }
}

template <Checks K, RowPath P, class T, int N>
StatusCode sumRow(const T* src, int srcStep, float* dst, int dstStep, ImageSize roi, int m, int a) {
  bool empty = false;
  if (StatusCode st0 = check<K>(src, dst, roi, m, a, &empty); st0 != StatusOk) return st0;
  if (empty) return StatusOk;
  bool useInt;
  if constexpr (P == kIntAlways) useInt = true;
  else if constexpr (P == kIntShort) useInt = m <= 257;
  else if constexpr (P == kIntAligned) useInt = m <= 257 && aligned16(dst, dstStep);
  else useInt = m <= 257 && aligned16(dst, dstStep) && roi.width % 4 == 0;
  const std::int64_t back = static_cast<std::int64_t>(a) * N * sizeof(T);
  for (int y = 0; y < roi.height; ++y) {
    const uint8_t* s = srcRow(src, srcStep, y) - back;
    uint8_t* d = dstRow(dst, dstStep, y);
    if (useInt) rowInt<T, N>(s, d, roi.width, m);
    else rowFloat<T, N>(s, d, roi.width, m);
  }
  return StatusOk;
}

// Column sums over the w * N samples of each row taken as independent columns.
template <Checks K, class T, int N>
StatusCode sumColumn(const T* src, int srcStep, float* dst, int dstStep, ImageSize roi, int m, int a) {
  bool empty = false;
  if (StatusCode st0 = check<K>(src, dst, roi, m, a, &empty); st0 != StatusOk) return st0;
  if (empty) return StatusOk;
  const int n = roi.width * N;
  uint8_t* d0 = dstRow(dst, dstStep, 0);
  {
    const uint8_t* s = srcRow(src, srcStep, -a);
    for (int j = 0; j < n; ++j) st(d0 + sizeof(float) * j, static_cast<float>(ld<T>(s + sizeof(T) * j)));
  }
  for (int k = 1; k < m; ++k) {
    const uint8_t* s = srcRow(src, srcStep, k - a);
    for (int j = 0; j < n; ++j)
      st(d0 + sizeof(float) * j, ld<float>(d0 + sizeof(float) * j) + static_cast<float>(ld<T>(s + sizeof(T) * j)));
  }
  for (int y = 1; y < roi.height; ++y) {
    const uint8_t* leave = srcRow(src, srcStep, y - 1 - a);
    const uint8_t* enter = srcRow(src, srcStep, y - 1 - a + m);
    const uint8_t* up = dstRow(dst, dstStep, y - 1);
    uint8_t* d = dstRow(dst, dstStep, y);
    for (int j = 0; j < n; ++j) {
      const int32_t diff = static_cast<int32_t>(ld<T>(enter + sizeof(T) * j)) -
                           static_cast<int32_t>(ld<T>(leave + sizeof(T) * j));
      st(d + sizeof(float) * j, ld<float>(up + sizeof(float) * j) + static_cast<float>(diff));
    }
  }
  return StatusOk;
}

}  // namespace ovk::image::box::window1d

#endif  // OVK_IMAGE_BOX_WINDOW1D_H
