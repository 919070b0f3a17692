// Saturating narrowing of int32 lanes to uint8 lanes that holds over the
// whole int32 range at every vector width.
//
// The installed Highway's DemoteTo from 8 or 16 int32 lanes to uint8 packs to
// unsigned 16 bits, clears bit 15 and packs to bytes, so 32768 ... 33022 come
// out as 0 ... 254 instead of 255. The signed pack to 16 bits saturates in
// order and the byte pack of int16 lanes is exact at every width, so the two
// demotions in a row give the saturated byte for every input, in the same
// number of instructions (one fewer at 256 bits).
#ifndef OVK_CORE_SIMD_NARROW_H
#define OVK_CORE_SIMD_NARROW_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

namespace ovk::simd {

namespace hn = hwy::HWY_NAMESPACE;

// hn::DemoteTo with int32 to uint8 taken in two steps; every other pair of
// lane types forwards unchanged.
template <class DN, class V>
HWY_INLINE hn::Vec<DN> DemoteTo(DN dn, V v) {
  if constexpr (std::is_same_v<hn::TFromD<DN>, std::uint8_t> && std::is_same_v<hn::TFromV<V>, std::int32_t>) {
    return hn::DemoteTo(dn, hn::DemoteTo(hn::Rebind<std::int16_t, DN>(), v));
  } else {
    return hn::DemoteTo(dn, v);
  }
}

}  // namespace ovk::simd

#endif
