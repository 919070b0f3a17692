// Table rows of two doubles read one per lane, for the hyperbolic kernels.
#ifndef OVK_VM_HYPER_ROWS_H
#define OVK_VM_HYPER_ROWS_H

#include <cstdint>

#include <hwy/highway.h>

#include "vm/trig/sincos_rows.h"

namespace ovk::vm::hyper {

namespace hn = hwy::HWY_NAMESPACE;

// The words base[kStride j], base[kStride j + 1] of every lane as two
// vectors (both words must be readable). On
// 256- and 512-bit vectors each lane's pair comes in one 128-bit load and
// the pairs are transposed, which is much cheaper than two gathers on several
// x86 cores; other widths gather.
template <int kStride = 2, class D, class V = hn::Vec<D>>
HWY_INLINE void loadPairs(D d, const double* base, hn::Vec<hn::RebindToSigned<D>> j, V& hi, V& lo) {
  if constexpr (sizeof(V) == 32) {
    alignas(32) std::int64_t at[4];
    hn::Store(j, hn::RebindToSigned<D>(), at);
    const hn::Full128<double> dq;
    const V a = hn::Combine(d, hn::LoadU(dq, base + kStride * at[2]), hn::LoadU(dq, base + kStride * at[0]));
    const V b = hn::Combine(d, hn::LoadU(dq, base + kStride * at[3]), hn::LoadU(dq, base + kStride * at[1]));
    hi = hn::InterleaveLower(a, b);
    lo = hn::InterleaveUpper(d, a, b);
  } else if constexpr (sizeof(V) == 64) {
    // Pairs of lanes 0, 2, 4, 6 (1, 3, 5, 7) in the four blocks.
    alignas(64) std::int64_t at[8];
    hn::Store(j, hn::RebindToSigned<D>(), at);
    const hn::Full128<double> dq;
    const auto pair = [&](int i) { return hn::LoadU(dq, base + kStride * at[i]); };
    const V a = trig::blocks4(d, pair(0), pair(2), pair(4), pair(6));
    const V b = trig::blocks4(d, pair(1), pair(3), pair(5), pair(7));
    hi = hn::InterleaveLower(d, a, b);
    lo = hn::InterleaveUpper(d, a, b);
  } else {
    const auto js = hn::Mul(j, hn::Set(hn::RebindToSigned<D>(), kStride));
    hi = hn::GatherIndex(d, base, js);
    lo = hn::GatherIndex(d, base + 1, js);
  }
}

}  // namespace ovk::vm::hyper

#endif  // OVK_VM_HYPER_ROWS_H
