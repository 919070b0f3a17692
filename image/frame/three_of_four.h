// Stores of four-element pixels that write elements 0-2 of every pixel and
// neither read nor write the fourth, one entry over the lane sizes: a masked
// store with AVX-512 and for 32-bit lanes (VMASKMOVPS/VPMASKMOVD) with AVX2;
// with AVX2 bytes go as a 2+1-byte and 16-bit lanes as a 4+2-byte store pair
// per pixel (Highway's blended store would go element by element).
#ifndef OVK_IMAGE_FRAME_THREE_OF_FOUR_H
#define OVK_IMAGE_FRAME_THREE_OF_FOUR_H

#include <immintrin.h>

#include <cstdint>

#include <hwy/highway.h>

#include "signal/frame/unaligned.h"

namespace ovk::image {

namespace hnt = hwy::HWY_NAMESPACE;

// Each store prefetches the destination 2 KiB ahead: a read-modify-write
// brought the lines in early by its load, a store alone asks for its line
// only when it retires. A prefetch reads nothing architecturally and never
// faults; the address goes through an integer so that no pointer is formed
// past a caller's (or a local) array.
inline void prefetchStoreAhead(const void* p) {
  _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) + 2048), _MM_HINT_T0);
}

// Lanes 0-2 of every four, by a masked store (32-bit lanes with AVX2, any
// lane with AVX-512): it may start at any byte and writes nothing in a
// masked-off lane.
template <class D, class T>
inline void blendThreeOfFour(D d, hnt::Vec<D> v, T* p) {
  const hnt::RebindToSigned<D> di;
  const auto three = hnt::RebindMask(d, hnt::Ne(hnt::And(hnt::Iota(di, 0), hnt::Set(di, 3)), hnt::Set(di, 3)));
  hnt::BlendedStore(v, three, d, p);
}

// Lanes 0-2 of every four of v to p (p at any byte address; the lane index
// of v and the element index of the row agree mod 4).
template <class D, class T>
inline void storeThreeOfFour(D d, hnt::Vec<D> v, T* p) {
  // Whole pixels only: the lanes of d, not of its register, are stored.
  constexpr int kLanes = static_cast<int>(hnt::MaxLanes(D()));
  static_assert(kLanes % 4 == 0, "whole four-element pixels");
  prefetchStoreAhead(p);
#if HWY_TARGET <= HWY_AVX3
  blendThreeOfFour(d, v, p);
#else
  if constexpr (sizeof(T) == 4) {
    blendThreeOfFour(d, v, p);
  } else {
    alignas(64) T b[kLanes];
    hnt::Store(v, d, b);
    auto* q = reinterpret_cast<std::uint8_t*>(p);
    for (int o = 0; o < kLanes; o += 4) {
      if constexpr (sizeof(T) == 1) {
        const std::uint32_t x = ovk::load<std::uint32_t>(b + o);
        ovk::store<std::uint16_t>(q + o, static_cast<std::uint16_t>(x));
        q[o + 2] = static_cast<std::uint8_t>(x >> 16);
      } else {
        const std::uint64_t x = ovk::load<std::uint64_t>(b + o);
        ovk::store<std::uint32_t>(q + 2 * o, static_cast<std::uint32_t>(x));
        ovk::store<std::uint16_t>(q + 2 * o + 4, static_cast<std::uint16_t>(x >> 32));
      }
    }
  }
#endif
}

}  // namespace ovk::image

#endif  // OVK_IMAGE_FRAME_THREE_OF_FOUR_H
