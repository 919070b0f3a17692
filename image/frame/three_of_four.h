// Stores of four-element pixels that write elements 0-2 of every pixel and
// neither read nor write the fourth: one entry over the lane sizes, built on
// the color stores (32-bit lanes by a masked store, bytes by a masked store
// with AVX-512 or a 2+1-byte pair per pixel with AVX2). 16-bit lanes go by a
// masked store with AVX-512 and by a 4+2-byte pair per pixel with AVX2, whose
// blended store would otherwise run element by element.
#ifndef OVK_IMAGE_FRAME_THREE_OF_FOUR_H
#define OVK_IMAGE_FRAME_THREE_OF_FOUR_H

#include <cstdint>

#include <hwy/highway.h>

#include "color/frame/stores.h"
#include "signal/frame/unaligned.h"

namespace ovk::image {

namespace hnt = hwy::HWY_NAMESPACE;

// Lanes 0-2 of every four of v to p (p at any byte address; the lane index
// of v and the element index of the row agree mod 4).
template <class D, class T>
inline void storeThreeOfFour(D d, hnt::Vec<D> v, T* p) {
  if constexpr (sizeof(T) == 1) {
    color::storeThreeOfFour8u(d, v, reinterpret_cast<std::uint8_t*>(p));
  } else if constexpr (sizeof(T) == 2) {
#if HWY_TARGET <= HWY_AVX3
    color::storeThreeOfFour(d, v, p);
#else
    color::prefetchAhead(p);
    constexpr int kLanes = static_cast<int>(sizeof(v.raw) / 2);
    alignas(32) T b[kLanes];
    hnt::Store(v, d, b);
    auto* q = reinterpret_cast<std::uint8_t*>(p);
    for (int o = 0; o < kLanes; o += 4) {
      const std::uint64_t x = ovk::load<std::uint64_t>(b + o);
      ovk::store<std::uint32_t>(q + 2 * o, static_cast<std::uint32_t>(x));
      ovk::store<std::uint16_t>(q + 2 * o + 4, static_cast<std::uint16_t>(x >> 32));
    }
#endif
  } else {
    color::storeThreeOfFour(d, v, p);
  }
}

}  // namespace ovk::image

#endif  // OVK_IMAGE_FRAME_THREE_OF_FOUR_H
