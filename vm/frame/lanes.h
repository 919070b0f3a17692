// Bit-field views of vector lanes.
#ifndef OVK_VM_FRAME_LANES_H
#define OVK_VM_FRAME_LANES_H

#include <cstdint>

#include <hwy/highway.h>

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

// The lanes of v shifted right by kBits with zeros in from the top, viewed
// as lanes of dTo. A logical shift is one instruction at every width, where
// an arithmetic shift of 64-bit lanes needs several below AVX-512; it is the
// shift to take for a field that is masked afterwards or a value that is
// never negative.
template <int kBits, class DTo, class V>
HWY_INLINE hn::Vec<DTo> shiftedBits(DTo dTo, V v) {
  const hn::RebindToUnsigned<hn::DFromV<V>> du;
  return hn::BitCast(dTo, hn::ShiftRight<kBits>(hn::BitCast(du, v)));
}

// Lanes of 64-bit v whose upper word, read unsigned, lies outside
// [loWord, hiWord]: the bit pattern less the lower end compared unsigned with
// the width of the range, the sign bit flipped for a signed compare. One
// addition and one compare, where the upper word itself costs a shift and
// the two ends a compare each. The bound is held in a register so that the
// compiler keeps the compare as written (it would otherwise negate the compare
// against the bound plus one).
template <class V>
HWY_INLINE auto upperWordOutside(V v, std::uint32_t loWord, std::uint32_t hiWord) {
  const hn::RebindToSigned<hn::DFromV<V>> di;
  constexpr std::uint64_t kFlip = 1ull << 63;
  const std::uint64_t lo = std::uint64_t{loWord} << 32, hi = (std::uint64_t{hiWord} << 32) | 0xFFFFFFFFull;
  hn::Vec<decltype(di)> bound = hn::Set(di, static_cast<std::int64_t>((hi - lo) ^ kFlip));
  asm("" : "+x"(bound.raw));
  const auto biased = hn::Add(hn::BitCast(di, v), hn::Set(di, static_cast<std::int64_t>(kFlip - lo)));
  return hn::RebindMask(hn::DFromV<V>(), hn::Gt(biased, bound));
}

// Conversions of small non-negative integers (below 2^52) between 64-bit
// lanes and doubles, exact either way. Below AVX-512 the 64-bit conversions
// take several instructions each; adding 2^52 puts the integer in the low
// bits of the encoding (and back) in one addition and one subtraction.
template <class D, class VI>
HWY_INLINE hn::Vec<D> smallIntToDouble(D d, VI v) {
#if HWY_TARGET <= HWY_AVX3
  return hn::ConvertTo(d, v);
#else
  const hn::RebindToUnsigned<D> du;
  const hn::Vec<D> two52 = hn::Set(d, 0x1p52);
  return hn::Sub(hn::BitCast(d, hn::Or(hn::BitCast(du, v), hn::BitCast(du, two52))), two52);
#endif
}

// v holds integers in [0, 2^52).
template <class DI, class V>
HWY_INLINE hn::Vec<DI> smallIntOfDouble(DI di, V v) {
#if HWY_TARGET <= HWY_AVX3
  return hn::ConvertTo(di, v);
#else
  const hn::DFromV<V> d;
  const V two52 = hn::Set(d, 0x1p52);
  return hn::Sub(hn::BitCast(di, hn::Add(v, two52)), hn::BitCast(di, two52));
#endif
}

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_LANES_H
