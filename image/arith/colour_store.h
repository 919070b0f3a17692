// The head that brings an AC4 row's vector stores to a 32-byte boundary.
#ifndef OVK_IMAGE_ARITH_COLOUR_STORE_H
#define OVK_IMAGE_ARITH_COLOUR_STORE_H

#include <cstddef>
#include <cstdint>

namespace ovk::image::region {

// Elements of d before its first 32-byte boundary, when they are whole
// four-element pixels (else 0), at most n. A blending store loads and stores
// each destination vector: on a boundary neither splits a cache line.
template <class T>
inline std::int64_t alignHead(const T* d, std::int64_t n) {
  const std::uintptr_t h = (32 - reinterpret_cast<std::uintptr_t>(d) % 32) % 32;
  if (h % (4 * sizeof(T)) != 0) return 0;
  const auto e = static_cast<std::int64_t>(h / sizeof(T));
  return e < n ? e : n;
}

}  // namespace ovk::image::region

#endif  // OVK_IMAGE_ARITH_COLOUR_STORE_H
