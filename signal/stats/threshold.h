// Clipping-threshold kernels (no checks; the length is at least 1).
#ifndef OVK_SIGNAL_STATS_THRESHOLD_H
#define OVK_SIGNAL_STATS_THRESHOLD_H

#include <hwy/highway.h>

#include <cstdint>
#include "signal/frame/unaligned.h"

namespace ovk {
namespace hn = hwy::HWY_NAMESPACE;

// Copy form: dst[i] = max(src[i], level) for LT, min(src[i], level) for GT,
// with the element as first operand and the rule of the vector min/max
// instructions: the element only when it compares strictly above (below) the
// level, the level otherwise. So a NaN element or a NaN level gives the level
// or that NaN, and an element equal to the level is written as the level.
// Integers clip exactly. src may equal dst.
template <bool kGreater, class T>
void ownsThreshClip(const T* src, T* dst, int64_t len, T level) {
  const hn::Full256<T> d;
  constexpr int64_t kN = static_cast<int64_t>(hn::MaxLanes(d));
  const auto l = hn::Set(d, level);
  int64_t i = 0;
  for (; i + 2 * kN <= len; i += 2 * kN) {
    const auto a = hn::LoadU(d, src + i);
    const auto b = hn::LoadU(d, src + i + kN);
    hn::StoreU(kGreater ? hn::Min(a, l) : hn::Max(a, l), d, dst + i);
    hn::StoreU(kGreater ? hn::Min(b, l) : hn::Max(b, l), d, dst + i + kN);
  }
  for (; i < len; ++i) {
    const T x = load<T>(src + i);
    store<T>(dst + i, kGreater ? (x < level ? x : level) : (x > level ? x : level));
  }
}

// In-place form that stores the level only where the ordered comparison
// element < level (LT) or element > level (GT) holds: NaN elements, elements
// equal to the level and every element under a NaN level stay as they are,
// bit for bit: the block store is masked (the processor's masked store, which
// touches only the selected lanes), so no other element is written.
template <bool kGreater, class T>
void ownsThreshClipMasked_I(T* x, int64_t len, T level) {
  const hn::Full256<T> d;
  constexpr int64_t kN = static_cast<int64_t>(hn::MaxLanes(d));
  const auto l = hn::Set(d, level);
  int64_t i = 0;
  for (; i + kN <= len; i += kN) {
    const auto v = hn::LoadU(d, x + i);
    const auto m = kGreater ? hn::Gt(v, l) : hn::Lt(v, l);
    if (!hn::AllFalse(d, m)) hn::BlendedStore(l, m, d, x + i);
  }
  for (; i < len; ++i) {
    const T v = load<T>(x + i);
    if (kGreater ? v > level : v < level) store<T>(x + i, level);
  }
}

}  // namespace ovk

#endif  // OVK_SIGNAL_STATS_THRESHOLD_H
