// Vector pieces shared by the node-table kernels of erfc and the normal
// distribution function: constants from bit patterns, the node of a
// clamped magnitude on the grid of a shifter, and the last fused step that
// removes the table scale and applies the sign rule.
#ifndef OVK_VM_ERF_NODES_H
#define OVK_VM_ERF_NODES_H

#include <cstdint>

#include "vm/frame/kernel.h"
#include "vm/frame/rows.h"

namespace ovk::vm::erfnodes {

template <class D>
HWY_INLINE hn::Vec<D> fBits(D d, std::uint32_t b) {
  return hn::BitCast(d, hn::Set(hn::RebindToUnsigned<D>(), b));
}

template <class D>
HWY_INLINE hn::Vec<D> dBits(D d, std::uint64_t b) {
  return hn::BitCast(d, hn::Set(hn::RebindToUnsigned<D>(), b));
}

template <class D>
HWY_INLINE hn::Vec<D> tBits(D d, std::uint64_t b) {
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    return fBits(d, static_cast<std::uint32_t>(b));
  } else {
    return dBits(d, b);
  }
}

// Node of a = min(|x|, clamp) (a NaN gives the clamp) on the grid of the
// shifter: the node x0, d = max(a, low clamp) - x0 and the two words of
// entry j of a table of word pairs. The index is the integer difference of
// the shifted sum and the shifter.
template <std::uint64_t kClamp, std::uint64_t kShifter, std::uint64_t kLowClamp, class D,
          class V = hn::Vec<D>>
struct Node {
  V x0, d;
  hn::Vec<hn::RebindToUnsigned<D>> w0, w1;
  template <class W>
  HWY_INLINE Node(D dd, V x, const W* tab) {
    using TI = hn::TFromD<hn::RebindToSigned<D>>;
    const hn::RebindToSigned<D> di;
    const hn::RebindToUnsigned<D> du;
    const V clamp = tBits(dd, kClamp);
    const V a = hn::IfThenElse(hn::IsNaN(x), clamp, hn::Min(hn::Abs(x), clamp));
    const V shifter = tBits(dd, kShifter);
    const V s = hn::Add(a, shifter);
    const auto j = hn::Sub(hn::BitCast(di, s), hn::Set(di, static_cast<TI>(kShifter)));
    x0 = hn::Sub(s, shifter);
    d = hn::Sub(hn::Max(a, tBits(dd, kLowClamp)), x0);
    const auto at = hn::Add(j, j);
    if constexpr (sizeof(TI) == 8) {
      loadPairs(du, tab, at, w0, w1);
    } else {
      w0 = hn::GatherIndex(du, tab, at);
      w1 = hn::GatherIndex(du, tab + 1, at);
    }
  }
};

// One fused step R (scale with s ORed in) + (one - (one with s ORed in)),
// s holding sign bits only: R scale where s is clear, 2 one - R scale where
// it is set.
template <std::uint64_t kScale, class D, class V = hn::Vec<D>>
HWY_INLINE V signRule(D d, V s, V R, hn::TFromD<D> one) {
  const V o = hn::Set(d, one);
  return hn::MulAdd(hn::Or(tBits(d, kScale), s), R, hn::Sub(o, hn::Or(o, s)));
}

// The sign bits of x, and their complement within the sign mask.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V signOf(D d, V x) {
  return hn::And(x, hn::Set(d, hn::TFromD<D>(-0.0)));
}
template <class D, class V = hn::Vec<D>>
HWY_INLINE V clearSignOf(D d, V x) {
  return hn::AndNot(x, hn::Set(d, hn::TFromD<D>(-0.0)));
}

}  // namespace ovk::vm::erfnodes

#endif  // OVK_VM_ERF_NODES_H
