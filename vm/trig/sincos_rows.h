// Table rows of four words, one row per lane, returned as four vectors (word
// k of every lane's row in out[k]). On 256-bit vectors each lane's row comes
// in two half loads and the rows are transposed, which is much faster than four
// gathers on several x86 cores; other widths gather.
#ifndef OVK_VM_TRIG_SINCOS_ROWS_H
#define OVK_VM_TRIG_SINCOS_ROWS_H

#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

namespace ovk::vm::trig {

namespace hn = hwy::HWY_NAMESPACE;

// `offset` holds each lane's row start as a word index into `base`; the four
// words from there must lie inside the table.
template <class DU, class VU = hn::Vec<DU>>
HWY_INLINE void loadRows4(DU du, const hn::TFromD<DU>* base, VU offset, VU out[4]) {
  using T = hn::TFromD<DU>;
  constexpr std::size_t kMax = HWY_MAX_BYTES / sizeof(T);
  if constexpr (sizeof(VU) == 32 && sizeof(T) == 8) {
    alignas(32) T at[kMax];
    hn::Store(offset, du, at);
    // Halves of rows 0 and 2 (1 and 3) side by side, so that one in-block
    // interleave per word finishes the transpose.
    const hn::Half<DU> dh;
    const VU a = hn::Combine(du, hn::LoadU(dh, base + at[2]), hn::LoadU(dh, base + at[0]));
    const VU b = hn::Combine(du, hn::LoadU(dh, base + at[3]), hn::LoadU(dh, base + at[1]));
    const VU c = hn::Combine(du, hn::LoadU(dh, base + at[2] + 2), hn::LoadU(dh, base + at[0] + 2));
    const VU e = hn::Combine(du, hn::LoadU(dh, base + at[3] + 2), hn::LoadU(dh, base + at[1] + 2));
    out[0] = hn::InterleaveLower(du, a, b);
    out[1] = hn::InterleaveUpper(du, a, b);
    out[2] = hn::InterleaveLower(du, c, e);
    out[3] = hn::InterleaveUpper(du, c, e);
  } else if constexpr (sizeof(VU) == 32 && sizeof(T) == 4) {
    alignas(32) T at[kMax];
    hn::Store(offset, du, at);
    const hn::Full128<T> dq;
    const hn::Repartition<std::uint64_t, DU> d64;
    // Lanes 0-3 in the lower block, 4-7 in the upper; then a 4x4 transpose
    // inside each block.
    VU a[4];
    for (int i = 0; i < 4; ++i) a[i] = hn::Combine(du, hn::LoadU(dq, base + at[i + 4]), hn::LoadU(dq, base + at[i]));
    const VU t0 = hn::InterleaveLower(a[0], a[1]), t1 = hn::InterleaveLower(a[2], a[3]);
    const VU t2 = hn::InterleaveUpper(du, a[0], a[1]), t3 = hn::InterleaveUpper(du, a[2], a[3]);
    out[0] = hn::BitCast(du, hn::InterleaveLower(hn::BitCast(d64, t0), hn::BitCast(d64, t1)));
    out[1] = hn::BitCast(du, hn::InterleaveUpper(d64, hn::BitCast(d64, t0), hn::BitCast(d64, t1)));
    out[2] = hn::BitCast(du, hn::InterleaveLower(hn::BitCast(d64, t2), hn::BitCast(d64, t3)));
    out[3] = hn::BitCast(du, hn::InterleaveUpper(d64, hn::BitCast(d64, t2), hn::BitCast(d64, t3)));
  } else {
    const hn::RebindToSigned<DU> di;
    for (int k = 0; k < 4; ++k) out[k] = hn::GatherIndex(du, base + k, hn::BitCast(di, offset));
  }
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_SINCOS_ROWS_H
