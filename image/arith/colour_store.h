// Stores into AC4 destinations: the colour elements of rows of whole
// four-element pixels computed into a local buffer, and the head that brings
// a row's vector stores to a 32-byte boundary.
#ifndef OVK_IMAGE_ARITH_COLOUR_STORE_H
#define OVK_IMAGE_ARITH_COLOUR_STORE_H

#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

#include "core/simd/keep.h"

namespace ovk::image::region {

// Elements 0-2 of every four of the n elements of s (whole four-element
// pixels) to d, at any address; element 3 of each pixel of d kept by kRule.
// Nothing at or past d + n is touched.
template <simd::Keep kRule, class T>
inline void storeColour(const T* s, T* d, std::int64_t n) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<T> t;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(t));
  std::int64_t i = 0;
  for (; i + L <= n; i += L) simd::storeThreeOfFour<kRule>(t, hn::LoadU(t, s + i), d + i);
  if (i < n) {
    const auto m = static_cast<std::size_t>(n - i);
    simd::storeThreeOfFourN<kRule>(t, simd::loadN(t, s + i, m), d + i, m);
  }
}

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
