// Table reads by lane offsets without gathers where those are slow.
//
// Table rows of two 64-bit words, one row per lane, returned as two vectors
// (word 0 of every lane's row in w0, word 1 in w1). On 256-bit vectors each
// row comes in one 128-bit load and rows 0 and 2 (1 and 3) sit side by side,
// so that one in-block interleave per word finishes the transpose: cheaper
// than two gathers. Other widths gather.
#ifndef OVK_VM_FRAME_ROWS_H
#define OVK_VM_FRAME_ROWS_H

#include <cstdint>

#include <hwy/highway.h>

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

// offset holds each lane's row start as a word index into base; both words
// from there must lie inside the table.
template <class D, class VI>
HWY_INLINE void loadPairs(D d, const hn::TFromD<D>* base, VI offset, hn::Vec<D>& w0, hn::Vec<D>& w1) {
  static_assert(sizeof(hn::TFromD<D>) == 8, "rows of 64-bit words");
  const hn::RebindToSigned<D> di;
  if constexpr (sizeof(hn::Vec<D>) == 32) {
    alignas(32) std::int64_t at[4];
    hn::Store(hn::BitCast(di, offset), di, at);
    const hn::Half<D> dh;
    const auto a = hn::Combine(d, hn::LoadU(dh, base + at[2]), hn::LoadU(dh, base + at[0]));
    const auto b = hn::Combine(d, hn::LoadU(dh, base + at[3]), hn::LoadU(dh, base + at[1]));
    w0 = hn::InterleaveLower(d, a, b);
    w1 = hn::InterleaveUpper(d, a, b);
  } else {
    w0 = hn::GatherIndex(d, base, hn::BitCast(di, offset));
    w1 = hn::GatherIndex(d, base + 1, hn::BitCast(di, offset));
  }
}

// Word offset[i] of base in lane i: on 256-bit vectors by four scalar loads
// (two 128-bit halves and one insert), which is cheaper than a gather on
// several x86 cores; other widths gather.
template <class D, class VI>
HWY_INLINE hn::Vec<D> loadLanes(D d, const hn::TFromD<D>* base, VI offset) {
  static_assert(sizeof(hn::TFromD<D>) == 8, "64-bit words");
  const hn::RebindToSigned<D> di;
  if constexpr (sizeof(hn::Vec<D>) == 32) {
    alignas(32) std::int64_t at[4];
    hn::Store(hn::BitCast(di, offset), di, at);
    const hn::Half<D> dh;
    const hn::Half<decltype(dh)> d1;
    const auto lo = hn::Combine(dh, hn::LoadU(d1, base + at[1]), hn::LoadU(d1, base + at[0]));
    const auto hi = hn::Combine(dh, hn::LoadU(d1, base + at[3]), hn::LoadU(d1, base + at[2]));
    return hn::Combine(d, hi, lo);
  } else {
    return hn::GatherIndex(d, base, hn::BitCast(di, offset));
  }
}

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_ROWS_H
