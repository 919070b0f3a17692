// Absolute differences of two images or of an image and a constant, row by
// row. Integer results are exact (|a - b| always fits the type); float
// results are the single-precision difference with the sign bit cleared, so
// -0 becomes +0 and NaNs keep their payload. Row byte counts are formed in
// 64 bits, so no width makes a short step pass.
#ifndef OVK_VISION_STATS_ABSDIFF_H
#define OVK_VISION_STATS_ABSDIFF_H

#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "vision/stats/masked.h"

namespace ovk::vision::stats {

template <class T>
inline T absDiffOf(T a, T b) {
  if constexpr (std::is_same_v<T, float>)
    return absf(a - b);
  else
    return a > b ? T(a - b) : T(b - a);
}

template <class T>
inline StatusCode checkAbsDiff(const void* a, std::int32_t as, const void* b, std::int32_t bs, const void* d,
                               std::int32_t ds, std::int64_t elems, std::int32_t height) {
  if (!a || !b || !d) return StatusNullPointer;
  if (elems < 1 || height < 1) return StatusBadSize;
  const std::int64_t row = elems * std::int64_t(sizeof(T));
  if (as < row || bs < row || ds < row) return StatusBadStep;
  constexpr std::int32_t s = sizeof(T);
  if (as % s || bs % s || ds % s) return StatusStepNotElementMultiple;
  return StatusOk;
}

// b null: the constant c instead of a second image.
template <class T>
void absDiffRows(const std::uint8_t* a, std::int32_t as, const std::uint8_t* b, std::int32_t bs, T c,
                 std::uint8_t* d, std::int32_t ds, std::int64_t elems, std::int32_t height) {
  for (std::int32_t y = 0; y < height; ++y) {
    const std::uint8_t* ar = a + std::int64_t(y) * as;
    std::uint8_t* dr = d + std::int64_t(y) * ds;
    if (b) {
      const std::uint8_t* br = b + std::int64_t(y) * bs;
      for (std::int64_t x = 0; x < elems; ++x)
        store<T>(dr + sizeof(T) * x, absDiffOf<T>(load<T>(ar + sizeof(T) * x), load<T>(br + sizeof(T) * x)));
    } else {
      for (std::int64_t x = 0; x < elems; ++x) store<T>(dr + sizeof(T) * x, absDiffOf<T>(load<T>(ar + sizeof(T) * x), c));
    }
  }
}

template <class T, int C>
StatusCode absDiff(const T* pSrc1, std::int32_t s1, const T* pSrc2, std::int32_t s2, T* pDst, std::int32_t ds,
                   ImageSize roi) {
  const std::int64_t elems = std::int64_t(roi.width) * C;
  const StatusCode st = checkAbsDiff<T>(pSrc1, s1, pSrc2, s2, pDst, ds, roi.width < 1 ? 0 : elems, roi.height);
  if (st != StatusOk) return st;
  absDiffRows<T>(reinterpret_cast<const std::uint8_t*>(pSrc1), s1, reinterpret_cast<const std::uint8_t*>(pSrc2), s2,
                 T(0), reinterpret_cast<std::uint8_t*>(pDst), ds, elems, roi.height);
  return StatusOk;
}

// Integer constants are clamped to the type's range first.
template <class T, class V>
StatusCode absDiffC(const T* pSrc, std::int32_t ss, T* pDst, std::int32_t ds, ImageSize roi, V value) {
  const StatusCode st = checkAbsDiff<T>(pSrc, ss, pSrc, ss, pDst, ds, roi.width, roi.height);
  if (st != StatusOk) return st;
  T c;
  if constexpr (std::is_same_v<T, float>) {
    c = value;
  } else {
    constexpr V top = V((1u << (8 * sizeof(T))) - 1);
    c = T(value < 0 ? 0 : value > top ? top : value);
  }
  absDiffRows<T>(reinterpret_cast<const std::uint8_t*>(pSrc), ss, nullptr, 0, c, reinterpret_cast<std::uint8_t*>(pDst),
                 ds, roi.width, roi.height);
  return StatusOk;
}

}  // namespace ovk::vision::stats

#endif
