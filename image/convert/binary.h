// Gray images to packed 1-bit images and back. A 1-bit row starts at bit
// b = bitOffset mod 8 of its first byte (the pointer addresses that byte);
// pixel x is bit (b + x) mod 8 of byte (b + x) / 8, bit 0 the least
// significant. GrayToBin sets a pixel's bit exactly when it is greater than
// the threshold (NaN and equal pixels clear it) and keeps every bit of the
// first and last bytes outside the row; BinToGray writes setValue for a set
// bit and clearValue for a clear one. Checks: null pointers, the size,
// steps below 1, a negative bit offset (StatusBadSize).
#ifndef OVK_IMAGE_CONVERT_BINARY_H
#define OVK_IMAGE_CONVERT_BINARY_H

#include <cstdint>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::binary {

namespace hn = hwy::HWY_NAMESPACE;
using region::ld;
using region::st;

inline StatusCode check(const void* s, const void* d, ImageSize roi, int sStep, int dStep, int bitOffset) {
  if (s == nullptr || d == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (sStep < 1 || dStep < 1) return StatusBadStep;
  if (bitOffset < 0) return StatusBadSize;
  return StatusOk;
}

// Whole bytes of eight comparisons, 8u and 16-bit sources a vector at a
// time; returns the pixels done (a multiple of 8).
template <class T>
inline std::int64_t bytesVector(const T* s, std::uint8_t* d, std::int64_t w, T thr) {
  std::int64_t x = 0;
  if constexpr (!std::is_floating_point_v<T>) {
    const hn::ScalableTag<T> dt;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(dt));
    const auto t = hn::Set(dt, thr);
    for (; x + L <= w; x += L) hn::StoreMaskBits(dt, hn::Gt(hn::LoadU(dt, s + x), t), d + x / 8);
  }
  return x;
}

template <class T>
StatusCode grayToBin(const T* s, int sStep, std::uint8_t* d, int dStep, int bitOffset, ImageSize roi, T thr) {
  const StatusCode st0 = check(s, d, roi, sStep, dStep, bitOffset);
  if (st0 != StatusOk) return st0;
  const int b = bitOffset & 7;
  const std::int64_t w = roi.width;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const T* rs = rowAt(s, sStep, y);
    std::uint8_t* rd = rowAt(d, dStep, y);
    std::int64_t x = b == 0 ? bytesVector(rs, rd, w, thr) : 0;
    while (x < w) {
      // One byte: pixels x .. of bits (b + x) mod 8 .. 7, fewer at the row end.
      const std::int64_t pos = b + x, byte = pos >> 3;
      const int first = static_cast<int>(pos & 7);
      const int count = static_cast<int>(w - x < 8 - first ? w - x : 8 - first);
      unsigned bits = 0;
      for (int k = 0; k < count; ++k) bits |= (ld(rs, x + k) > thr ? 1u : 0u) << (first + k);
      const unsigned mask = ((1u << count) - 1) << first;
      rd[byte] = static_cast<std::uint8_t>((rd[byte] & ~mask) | bits);
      x += count;
    }
  }
  return StatusOk;
}

template <class T>
StatusCode binToGray(const std::uint8_t* s, int sStep, int bitOffset, T* d, int dStep, ImageSize roi, T clear, T set) {
  const StatusCode st0 = check(s, d, roi, sStep, dStep, bitOffset);
  if (st0 != StatusOk) return st0;
  const int b = bitOffset & 7;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const std::uint8_t* rs = rowAt(s, sStep, y);
    T* rd = rowAt(d, dStep, y);
    for (std::int64_t x = 0; x < roi.width; ++x) {
      const std::int64_t pos = b + x;
      st(rd, x, (rs[pos >> 3] >> (pos & 7)) & 1 ? set : clear);
    }
  }
  return StatusOk;
}

}  // namespace ovk::image::binary

#endif  // OVK_IMAGE_CONVERT_BINARY_H
