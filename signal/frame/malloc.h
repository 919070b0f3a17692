// Vector allocation: the length check and the byte count handed to the core.
#ifndef OVK_SIGNAL_FRAME_MALLOC_H
#define OVK_SIGNAL_FRAME_MALLOC_H

#include <cstdint>

#include "ovkcore.h"

namespace ovk::frame {

// 32-bit family: lengths whose byte count fits int32.
template <class T>
inline T* mallocVec(int len) {
  constexpr std::int64_t kMax = INT32_MAX / static_cast<std::int64_t>(sizeof(T));
  if (len < 1 || len > kMax) return nullptr;
  return static_cast<T*>(ovkMalloc(static_cast<std::int32_t>(len * static_cast<std::int64_t>(sizeof(T)))));
}

// 64-bit family: lengths whose byte count fits uint64; the count reaches the
// core as the 64-bit pattern of the unsigned product, and the core refuses the
// counts it cannot provide.
template <class T>
inline T* mallocVecL(std::int64_t len) {
  constexpr std::uint64_t kMax = UINT64_MAX / sizeof(T);
  if (len < 1 || static_cast<std::uint64_t>(len) > kMax) return nullptr;
  const std::uint64_t bytes = static_cast<std::uint64_t>(len) * sizeof(T);
  return static_cast<T*>(ovkMalloc_L(static_cast<std::int64_t>(bytes)));
}

}  // namespace ovk::frame

#endif  // OVK_SIGNAL_FRAME_MALLOC_H
