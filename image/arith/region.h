// Helpers shared by the element-wise image families (multiplication,
// division, logic): unaligned element access, the region walk and the
// 64-bit-size frame.
//
// Rows may start at any byte (steps are arbitrary byte counts), so 16- and
// 32-bit elements are read and written through the element helpers of
// signal/frame/element_at.h or vector LoadU/StoreU, never through a
// dereferenced typed pointer.
#ifndef OVK_IMAGE_ARITH_REGION_H
#define OVK_IMAGE_ARITH_REGION_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/frame/move.h"
#include "signal/frame/element_at.h"
#include "ovktypes.h"

namespace ovk::image::region {

template <class T>
inline T ld(const T* p, std::int64_t i) {
  return ovk::loadAt(p, i);
}
// The value converts to T as in an assignment (T is taken from the pointer).
template <class T>
inline void st(T* p, std::int64_t i, typename std::remove_cv<T>::type v) {
  ovk::storeAt(p, i, v);
}

// Walks a region of two sources and a destination: row(a, b, d, n) is called
// with n = width * kElems elements per row (the whole region as one row when
// all three operands are contiguous). The rows' int results are ORed.
template <class T, int kElems, class A, class B, class Row>
inline int walk(const A* a, std::int64_t aStep, const B* b, std::int64_t bStep, T* d, std::int64_t dStep,
                std::int64_t width, std::int64_t height, Row row) {
  const std::int64_t n = width * kElems;
  const std::int64_t rowBytes = n * static_cast<std::int64_t>(sizeof(T));
  if (aStep == static_cast<std::int64_t>(n * sizeof(A)) && bStep == static_cast<std::int64_t>(n * sizeof(B)) &&
      dStep == rowBytes)
    return row(a, b, d, n * height);
  int flags = 0;
  for (std::int64_t y = 0; y < height; ++y) flags |= row(rowAt(a, aStep, y), rowAt(b, bStep, y), rowAt(d, dStep, y), n);
  return flags;
}

// One source and a destination.
template <class T, int kElems, class S, class Row>
inline int walk1(const S* s, std::int64_t sStep, T* d, std::int64_t dStep, std::int64_t width, std::int64_t height,
                 Row row) {
  const std::int64_t n = width * kElems;
  if (sStep == static_cast<std::int64_t>(n * sizeof(S)) && dStep == static_cast<std::int64_t>(n * sizeof(T)))
    return row(s, d, n * height);
  int flags = 0;
  for (std::int64_t y = 0; y < height; ++y) flags |= row(rowAt(s, sStep, y), rowAt(d, dStep, y), n);
  return flags;
}

// Walks a region of one source against a constant pixel: row(s, c, d, n)
// gets n elements (whole pixels, at most kChunk pixels) and c, a buffer of
// as many constant pixels (values[0..kElems-1] repeated). Contiguous regions
// are one row cut into chunks. The rows' int results are ORed.
constexpr std::int64_t kChunk = 1024;

template <class T, int kElems, class Row>
inline int walkConst(const T* s, std::int64_t sStep, const T* values, T* d, std::int64_t dStep, std::int64_t width,
                     std::int64_t height, Row row) {
  T buf[kChunk * kElems];
  for (std::int64_t i = 0; i < kChunk; ++i)
    for (int c = 0; c < kElems; ++c) buf[i * kElems + c] = values[c];  // values: the caller's own local array
  return walk1<T, kElems>(s, sStep, d, dStep, width, height, [&](const T* rs, T* rd, std::int64_t n) {
    int flags = 0;
    for (std::int64_t x = 0; x < n; x += kChunk * kElems) {
      const std::int64_t m = n - x < kChunk * kElems ? n - x : kChunk * kElems;
      flags |= row(rs + x, buf, rd + x, m);
    }
    return flags;
  });
}

// The 64-bit-size frame. When every step has a magnitude of at most 2^31 - 2
// and the region's pixels span at most 2^31 - 2 bytes, the call is the 32-bit
// form's (its checks and statuses, sizes narrowed to 32 bits). Otherwise an
// empty region returns StatusOk untouched, a null pointer StatusNullPointer,
// and the region is processed whole in 64-bit arithmetic.
inline bool narrowStep(std::int64_t step) { return step >= -0x7FFFFFFE && step <= 0x7FFFFFFE; }

inline bool narrowRegion(std::int64_t pixelBytes, std::int64_t width, std::int64_t height) {
  const __int128 n = static_cast<__int128>(width) * height;
  return pixelBytes * (n < 0 ? -n : n) <= 0x7FFFFFFE;
}

// body(width, height) runs the form on int64 sizes; steps are the call's own.
template <class Body>
inline StatusCode frameL(bool stepsNarrow, std::int64_t pixelBytes, ImageSizeL roi, bool pointersOk, Body body) {
  if (stepsNarrow && narrowRegion(pixelBytes, roi.width, roi.height))
    return body(static_cast<std::int64_t>(static_cast<std::int32_t>(roi.width)),
                static_cast<std::int64_t>(static_cast<std::int32_t>(roi.height)));
  if (roi.width < 1 || roi.height < 1) return StatusOk;
  if (!pointersOk) return StatusNullPointer;
  return body(roi.width, roi.height);
}

// Clears a region: whole pixels of kLayout elements, or the colour channels
// of AC4 pixels (kAC4 = 9; alpha untouched). Elements move as bit patterns.
template <class T, int kLayout>
inline StatusCode zeroFill(T* d, std::int64_t step, std::int64_t width, std::int64_t height) {
  if constexpr (kLayout == 9) {
    if (d == nullptr) return StatusNullPointer;
    if (width < 1 || height < 1) return StatusBadSize;
    for (std::int64_t y = 0; y < height; ++y) {
      T* row = rowAt(d, step, y);
      for (std::int64_t x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) st(row, 4 * x + c, T(0));
    }
    return StatusOk;
  } else {
    using B = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                 std::conditional_t<sizeof(T) == 2, std::int16_t, std::int32_t>>;
    const B zero = 0;
    return setImage<B, 1>(&zero, as<B>(d), step, width * kLayout, height);
  }
}

}  // namespace ovk::image::region

#endif  // OVK_IMAGE_ARITH_REGION_H
