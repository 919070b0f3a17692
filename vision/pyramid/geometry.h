// Pyramid level geometry: the up range of an extent (the sizes the next
// higher level may take) and the down size (the one extent whose up range
// holds a given extent), and the pyramid record that holds a level chain.
//
// Width and height follow the same rules independently. Extents whose
// product with the rate leaves the integer range saturate there; a NaN rate
// takes every extent of 2 or more one pixel down, so chains stay finite.
#ifndef OVK_VISION_PYRAMID_GEOMETRY_H
#define OVK_VISION_PYRAMID_GEOMETRY_H

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <algorithm>
#include <limits>
#include <type_traits>

#include "ovkcv.h"


namespace ovk::vision::pyramid {

// The record of the 64-bit form: same fields, wide sizes and steps.
struct PyramidRecordL {
  void** levelImages;
  ImageSizeL* levelSizes;
  double* levelRates;
  std::int64_t* levelSteps;
  void* levelState;
  std::int32_t topLevel;
};
static_assert(sizeof(PyramidRecord) == 48 && sizeof(PyramidRecordL) == 48);
static_assert(offsetof(PyramidRecord, topLevel) == 40);

template <class Size>
using ExtentOf = decltype(Size::width);

// Rates are accepted on (1, 10]; a NaN passes both comparisons.
inline bool badRate(float rate) { return rate > 10.0f || rate <= 1.0f; }

// Truncation toward zero into the extent type, saturating; NaN gives 0.
template <class E>
inline E truncSat(float v) {
  if (!(v == v)) return 0;
  constexpr float kHi = static_cast<float>(std::numeric_limits<E>::max());
  if (v >= kHi) return std::numeric_limits<E>::max();
  if (v <= -kHi) return std::numeric_limits<E>::min();
  return static_cast<E>(v);
}

template <class E>
inline E addOne(E v) { return v == std::numeric_limits<E>::max() ? v : E(v + 1); }

// Extent times the rate in single precision, truncated.
template <class E>
inline E scaled(E d, float rate) { return truncSat<E>(static_cast<float>(d) * rate); }

template <class E>
inline void upRange(E d, float rate, E& lo, E& hi) {
  lo = d == 1 ? E(1) : addOne(std::max(scaled<E>(d - 1, rate), d));
  hi = std::max(scaled<E>(d, rate), addOne(d));
}

template <class E>
inline E downStart(E s, float rate) {
  using U = std::make_unsigned_t<E>;
  const float q = 1.0f / rate;
  const E d = truncSat<E>(std::fma(static_cast<float>(static_cast<U>(s)), q, 0.5f));
  return d < 1 ? E(1) : d;
}

template <class Size>
inline Size upMin(Size s, float rate) {
  Size lo, hi;
  upRange(s.width, rate, lo.width, hi.width);
  upRange(s.height, rate, lo.height, hi.height);
  return lo;
}

// Down size of a valid extent pair at an accepted (or NaN) rate.
template <class Size>
inline Size downSize(Size s, float rate) {
  using E = ExtentOf<Size>;
  if (!(rate == rate)) {
    return Size{s.width > 1 ? E(s.width - 1) : E(1), s.height > 1 ? E(s.height - 1) : E(1)};
  }
  Size d{downStart(s.width, rate), downStart(s.height, rate)};
  for (;;) {
    bool moved = false;
    Size lo, hi;
    upRange(d.width, rate, lo.width, hi.width);
    upRange(d.height, rate, lo.height, hi.height);
    if (lo.height > s.height) {
      --d.height;
      moved = true;
    } else if (hi.height < s.height) {
      ++d.height;
      moved = true;
    }
    if (lo.width > s.width) {
      --d.width;
      moved = true;
    } else if (hi.width < s.width) {
      ++d.width;
      moved = true;
    }
    if (!moved) return d;
  }
}

template <class Size>
inline bool atTop(Size s) { return s.width < 2 && s.height < 2; }

template <class Size>
inline StatusCode getUpRoi(Size src, Size* dstMin, Size* dstMax, float rate) {
  if (dstMin == nullptr || dstMax == nullptr) return StatusNullPointer;
  if (src.width < 1 || src.height < 1) return StatusBadSize;
  if (badRate(rate)) return StatusBadArgument;
  Size lo, hi;
  upRange(src.width, rate, lo.width, hi.width);
  upRange(src.height, rate, lo.height, hi.height);
  *dstMin = lo;
  *dstMax = hi;
  return StatusOk;
}

template <class Size>
inline StatusCode getDownRoi(Size src, Size* dst, float rate) {
  if (dst == nullptr) return StatusNullPointer;
  if (src.width < 1 || src.height < 1) return StatusBadSize;
  if (badRate(rate)) return StatusBadArgument;
  *dst = downSize(src, rate);
  return StatusOk;
}

// Number of down steps from s to a size below 2 in both extents.
template <class Size>
inline std::int64_t levelCount(Size s, float rate) {
  std::int64_t n = 0;
  while (!atTop(s)) {
    s = downSize(s, rate);
    ++n;
  }
  return n;
}

template <class Size>
inline std::int64_t maxExtent(Size s) { return s.width > s.height ? s.width : s.height; }

template <class Size, class Count>
inline StatusCode pyramidGetSize(Count* pyramidSize, Count* bufferSize, std::int32_t level, Size roi, float rate) {
  constexpr bool kWide = std::is_same_v<Size, ImageSizeL>;
  if (pyramidSize == nullptr || bufferSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (level < 1 || badRate(rate)) return StatusBadArgument;
  const std::int64_t buf = (kWide ? 16 : 8) * maxExtent(roi);
  const std::int64_t n = levelCount(roi, rate);
  const std::int64_t top = n < level ? n : level;
  const std::int64_t pyr = 52 * top + 152;
  if constexpr (!kWide) {
    if (buf > INT32_MAX || pyr > INT32_MAX) return StatusSizeBeyondIntRange;
  }
  *bufferSize = static_cast<Count>(buf);
  *pyramidSize = static_cast<Count>(pyr);
  return StatusOk;
}

inline std::uint8_t* alignUp(std::uint8_t* p, std::uintptr_t a) {
  const std::uintptr_t v = reinterpret_cast<std::uintptr_t>(p);
  return p + ((a - v % a) % a);
}

// Builds the record at the block's first byte; the level sizes follow at the
// next multiple of the size entry's alignment, then the image pointers, the
// rates and the steps, each array with room for topLevel + 2 entries.
template <class Size, class Record>
inline StatusCode pyramidInit(PyramidRecord** pyramid, std::int32_t level, Size roi, std::uint8_t* memory,
                              std::uint8_t* work, float rate) {
  using Step = std::remove_pointer_t<decltype(Record::levelSteps)>;
  constexpr std::uintptr_t kSizeAlign = sizeof(Size) == 16 ? 16 : 8;
  if (pyramid == nullptr || memory == nullptr || work == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (level < 1 || badRate(rate)) return StatusBadArgument;
  Size* chain = reinterpret_cast<Size*>(work);
  std::int64_t n = 0;
  Size s = roi;
  std::memcpy(&chain[0], &s, sizeof(Size));
  while (!atTop(s)) {
    s = downSize(s, rate);
    ++n;
    std::memcpy(&chain[n], &s, sizeof(Size));
  }
  const std::int32_t top = static_cast<std::int32_t>(n < level ? n : level);
  const std::size_t room = static_cast<std::size_t>(top) + 2;
  // The record sits at the block's first byte, which may have any
  // alignment: it is built locally and copied there; the arrays behind it
  // are aligned.
  Record head{};
  Record* rec = &head;
  std::uint8_t* p = alignUp(memory + sizeof(Record), kSizeAlign);
  rec->levelSizes = reinterpret_cast<Size*>(p);
  p += room * sizeof(Size);
  rec->levelImages = reinterpret_cast<void**>(p);
  p += room * 8;
  rec->levelRates = reinterpret_cast<double*>(p);
  p += room * 8;
  rec->levelSteps = reinterpret_cast<Step*>(p);
  rec->levelState = nullptr;
  rec->topLevel = top;
  const double q = 1.0 / static_cast<double>(rate);
  double r = 1.0;
  for (std::int32_t i = 0; i <= top; ++i) {
    std::memcpy(&rec->levelSizes[i], &chain[i], sizeof(Size));
    rec->levelImages[i] = nullptr;
    rec->levelSteps[i] = 0;
    rec->levelRates[i] = r;
    r *= q;
  }
  std::memcpy(memory, &head, sizeof head);
  *pyramid = reinterpret_cast<PyramidRecord*>(memory);
  return StatusOk;
}

}  // namespace ovk::vision::pyramid

#endif  // OVK_VISION_PYRAMID_GEOMETRY_H
