// Shared pieces of the conversions: element access for every format (the
// packed 24-bit formats are three bytes per element, least significant
// first), destination ranges, and the argument checks every conversion
// starts with.
#ifndef OVK_SIGNAL_CONVERT_CONVERT_H
#define OVK_SIGNAL_CONVERT_CONVERT_H

#include <cstdint>
#include <limits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::convert {

// Tags of the packed formats.
struct U24 {};
struct S24 {};

// Io<T>: Ptr is the caller's pointer type, Value the element's value type
// (int32 for the 24-bit formats), lo/hi the range.
template <class T>
struct Io {
  using Ptr = T*;
  using CPtr = const T*;
  using Value = T;
  static constexpr Value lo = std::numeric_limits<T>::lowest();
  static constexpr Value hi = std::numeric_limits<T>::max();
  static Value get(CPtr p, std::int64_t i) { return load<T>(p + i); }
  static void put(Ptr p, std::int64_t i, Value v) { store<T>(p + i, v); }
};
template <>
struct Io<U24> {
  using Ptr = std::uint8_t*;
  using CPtr = const std::uint8_t*;
  using Value = std::int32_t;
  static constexpr Value lo = 0;
  static constexpr Value hi = 0xFFFFFF;
  static Value get(CPtr p, std::int64_t i) {
    const std::uint8_t* q = p + 3 * i;
    return static_cast<Value>(q[0] | q[1] << 8 | q[2] << 16);
  }
  static void put(Ptr p, std::int64_t i, Value v) {
    std::uint8_t* q = p + 3 * i;
    q[0] = static_cast<std::uint8_t>(v);
    q[1] = static_cast<std::uint8_t>(v >> 8);
    q[2] = static_cast<std::uint8_t>(v >> 16);
  }
};
template <>
struct Io<S24> : Io<U24> {
  static constexpr Value lo = -0x800000;
  static constexpr Value hi = 0x7FFFFF;
  static Value get(CPtr p, std::int64_t i) {
    const std::uint8_t* q = p + 3 * i;
    return static_cast<Value>(q[0] | q[1] << 8 | static_cast<std::int8_t>(q[2]) * 65536);
  }
};

inline StatusCode checkConvert(const void* s, const void* d, int len) {
  if (!s || !d) return StatusNullPointer;
  return len < 1 ? StatusBadSize : StatusOk;
}

// An exact power of two of the source precision built from its exponent
// field: 2^-e for e in the normal range, 0 at the bottom end.
inline float pow2f(int e) {
  const std::uint32_t bits = static_cast<std::uint32_t>(127 - e) << 23;
  float f;
  __builtin_memcpy(&f, &bits, 4);
  return f;
}
inline double pow2d(int e) {
  const std::uint64_t bits = static_cast<std::uint64_t>(1023 - e) << 52;
  double f;
  __builtin_memcpy(&f, &bits, 8);
  return f;
}

}  // namespace ovk::convert

#endif  // OVK_SIGNAL_CONVERT_CONVERT_H
