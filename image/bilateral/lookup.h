// Float table entries t[idx] for a vector of non-negative int32 indices, by
// scalar loads (the tables sit in caller records, at any address): on the
// processors at hand they beat the hardware gather. 128-bit halves of a
// 256-bit index vector leave the vector as two 64-bit words, each split into
// its two indices; the entries go back by lane inserts (a 512-bit vector as
// two 256-bit halves). Other widths go through a small buffer.
#ifndef OVK_IMAGE_BILATERAL_LOOKUP_H
#define OVK_IMAGE_BILATERAL_LOOKUP_H

#include <hwy/highway.h>

#include <cstdint>

#include "signal/frame/unaligned.h"

namespace ovk::image::bilateral {

namespace hn = hwy::HWY_NAMESPACE;

template <class D, class VI>
HWY_INLINE hn::Vec<D> tableLookup(D d, const float* t, VI idx) {
  if constexpr (hn::MaxLanes(d) == 1) {
    return hn::Set(d, ovk::load<float>(t + hn::GetLane(idx)));
  } else if constexpr (hn::MaxLanes(d) == 16 && sizeof(hn::Vec<D>) == 64) {
    const hn::Half<D> dh;
    const hn::RebindToSigned<decltype(dh)> dhi;
    return hn::Combine(d, tableLookup(dh, t, hn::UpperHalf(dhi, idx)), tableLookup(dh, t, hn::LowerHalf(dhi, idx)));
  } else if constexpr (hn::MaxLanes(d) == 8 && sizeof(hn::Vec<D>) == 32) {
    const hn::Half<D> dh;
    const hn::RebindToSigned<decltype(dh)> dhi;
    const hn::Repartition<uint64_t, decltype(dhi)> du64;
    auto half = [&](auto q) {
      const auto w = hn::BitCast(du64, q);
      const uint64_t a = hn::GetLane(w), b = hn::ExtractLane(w, 1);
      auto v = hn::Set(dh, ovk::load<float>(t + static_cast<uint32_t>(a)));
      v = hn::InsertLane(v, 1, ovk::load<float>(t + (a >> 32)));
      v = hn::InsertLane(v, 2, ovk::load<float>(t + static_cast<uint32_t>(b)));
      return hn::InsertLane(v, 3, ovk::load<float>(t + (b >> 32)));
    };
    return hn::Combine(d, half(hn::UpperHalf(dhi, idx)), half(hn::LowerHalf(dhi, idx)));
  } else {
    const hn::RebindToSigned<D> di;
    alignas(64) int32_t ix[HWY_MAX_BYTES / 4];
    alignas(64) float vv[HWY_MAX_BYTES / 4];
    hn::Store(idx, di, ix);
    for (size_t i = 0; i < hn::Lanes(d); ++i) vv[i] = ovk::load<float>(t + ix[i]);
    return hn::Load(d, vv);
  }
}

}  // namespace ovk::image::bilateral

#endif
