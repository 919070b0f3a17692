// Element-wise pieces shared by the value, absolute, inverse and complex
// thresholds: one mapping loop and the squared magnitudes they compare.
#ifndef OVK_SIGNAL_STATS_THRESHOLD_OPS_H
#define OVK_SIGNAL_STATS_THRESHOLD_OPS_H

#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::stats {

// dst[i] = f(src[i]); src may equal dst. Plain loop: GCC vectorises the
// select-shaped functions of the real types.
template <class T, class F>
inline void mapEach(const T* src, T* dst, int64_t len, F f) {
  for (int64_t i = 0; i < len; ++i) store<T>(dst + i, f(load<T>(src + i)));
}

// Component type of a complex element.
template <class C>
using PartOf = decltype(C::re);

// re^2 + im^2 in the element's precision; 16sc exactly in 64 bits, so
// (-32768, -32768) with 2^31 stays above every squared 16-bit level.
template <class C>
inline auto sqMag(const C& z) {
  if constexpr (std::is_integral_v<PartOf<C>>)
    return int64_t{z.re} * z.re + int64_t{z.im} * z.im;
  else
    return z.re * z.re + z.im * z.im;
}
template <class C>
inline auto sqLevel(PartOf<C> level) {
  if constexpr (std::is_integral_v<PartOf<C>>)
    return int64_t{level} * level;
  else
    return level * level;
}

}  // namespace ovk::stats

#endif  // OVK_SIGNAL_STATS_THRESHOLD_OPS_H
