// Lane helpers of the exponential and logarithm kernels: constants written
// as encodings, in-register table look-ups wider than one vector, the
// round-toward-zero shifter addition, sign-bit blends and unordered
// comparisons.
#ifndef OVK_VM_EXP_LANES_H
#define OVK_VM_EXP_LANES_H

#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
struct BitsOf;
template <>
struct BitsOf<float> {
  using S = std::int32_t;
  using U = std::uint32_t;
  static constexpr int kMant = 23;
  static constexpr int kBias = 127;
};
template <>
struct BitsOf<double> {
  using S = std::int64_t;
  using U = std::uint64_t;
  static constexpr int kMant = 52;
  static constexpr int kBias = 1023;
};

// The value with a given encoding; constant records list their fields this
// way so that every constant is the exact pattern it was designed as.
constexpr float f32(std::uint32_t b) { return __builtin_bit_cast(float, b); }
constexpr double f64(std::uint64_t b) { return __builtin_bit_cast(double, b); }

template <class T>
inline typename BitsOf<T>::U bitsOf(T v) {
  typename BitsOf<T>::U b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
template <class T>
inline T fromBits(typename BitsOf<T>::U b) {
  T v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

template <class D>
using IntTag = hn::RebindToSigned<D>;

// yes where the sign bit of sel is set, else no. The blend instruction of
// this target reads the sign bit alone; elsewhere the generic form.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V selectBySign(D d, V sel, V yes, V no) {
#if HWY_TARGET == HWY_AVX2
  (void)d;
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    return V{_mm256_blendv_ps(no.raw, yes.raw, sel.raw)};
  } else {
    return V{_mm256_blendv_pd(no.raw, yes.raw, sel.raw)};
  }
#else
  return hn::IfNegativeThenElse(sel, yes, no);
#endif
}

// !(a < b) and !(a <= b), true for NaN lanes: one unordered comparison.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> notLess(D d, V a, V b) {
  (void)d;
#if HWY_TARGET == HWY_AVX2
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    return hn::Mask<D>{_mm256_cmp_ps(a.raw, b.raw, _CMP_NLT_UQ)};
  } else {
    return hn::Mask<D>{_mm256_cmp_pd(a.raw, b.raw, _CMP_NLT_UQ)};
  }
#elif HWY_TARGET <= HWY_AVX3
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    return hn::Mask<D>{_mm512_cmp_ps_mask(a.raw, b.raw, _CMP_NLT_UQ)};
  } else {
    return hn::Mask<D>{_mm512_cmp_pd_mask(a.raw, b.raw, _CMP_NLT_UQ)};
  }
#else
  return hn::Not(hn::Lt(a, b));
#endif
}
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> notLessEq(D d, V a, V b) {
  (void)d;
#if HWY_TARGET == HWY_AVX2
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    return hn::Mask<D>{_mm256_cmp_ps(a.raw, b.raw, _CMP_NLE_UQ)};
  } else {
    return hn::Mask<D>{_mm256_cmp_pd(a.raw, b.raw, _CMP_NLE_UQ)};
  }
#elif HWY_TARGET <= HWY_AVX3
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    return hn::Mask<D>{_mm512_cmp_ps_mask(a.raw, b.raw, _CMP_NLE_UQ)};
  } else {
    return hn::Mask<D>{_mm512_cmp_pd_mask(a.raw, b.raw, _CMP_NLE_UQ)};
  }
#else
  return hn::Not(hn::Le(a, b));
#endif
}

// A table of N values held in vector rows, loaded once per call from its
// encodings. Entry idx is read by the processor's lane permutation, which
// looks only at the low index bits of one row; a higher index bit chooses
// the row through the sign bit, so a 16-entry float table costs two
// permutations and one blend on eight lanes, and one permutation on sixteen.
// On 512-bit vectors the permutations read the low index bits themselves,
// and a two-row table is one two-source permutation.
template <int N, class D>
struct Table {
  using T = hn::TFromD<D>;
  static constexpr int kLanes = HWY_LANES(T);
  static constexpr int kRows = N > kLanes ? N / kLanes : 1;
  static_assert(kRows <= 2, "one or two rows");
  hn::Vec<D> rows[kRows];

  template <class U>
  HWY_INLINE Table(D d, const U* table) {
    const hn::RebindToUnsigned<D> du;
    for (int r = 0; r < kRows; ++r) rows[r] = hn::BitCast(d, hn::LoadU(du, table + r * kLanes));
  }

  HWY_INLINE hn::Vec<D> operator()(D d, hn::Vec<IntTag<D>> idx) const {
#if HWY_TARGET <= HWY_AVX3
    (void)d;
    if constexpr (kRows == 1) {
      return hn::TableLookupLanes(rows[0], hn::Indices512<T>{idx.raw});
    } else if constexpr (sizeof(T) == 4) {
      return hn::Vec<D>{_mm512_permutex2var_ps(rows[0].raw, idx.raw, rows[1].raw)};
    } else {
      return hn::Vec<D>{_mm512_permutex2var_pd(rows[0].raw, idx.raw, rows[1].raw)};
    }
#else
    const IntTag<D> di;
    // The permutation reads only the low index bits, so idx may carry
    // anything above its entry bits.
    hn::Indices256<T> ix{idx.raw};
    if constexpr (sizeof(T) == 8) {
      // 64-bit lanes are permuted as pairs of 32-bit lanes 2i and 2i + 1:
      // the low half of each index copied to both halves, doubled, plus 1
      // in the upper half.
      const hn::Repartition<std::int32_t, D> d32;
      const auto dup = hn::DupEven(hn::BitCast(d32, idx));
      ix.raw = hn::Or(hn::ShiftLeft<1>(dup), hn::BitCast(d32, hn::Set(di, std::int64_t{1} << 32))).raw;
    }
    const auto r0 = hn::TableLookupLanes(rows[0], ix);
    if constexpr (kRows == 1) {
      return r0;
    } else {
      constexpr int kRowBit = kLanes == 4 ? 2 : kLanes == 8 ? 3 : 4;
      constexpr int kShift = static_cast<int>(sizeof(T) * 8) - 1 - kRowBit;
      const auto r1 = hn::TableLookupLanes(rows[1], ix);
      return selectBySign(d, hn::BitCast(d, hn::ShiftLeft<kShift>(idx)), r1, r0);
    }
#endif
  }
};

template <class D, class U>
HWY_INLINE hn::Vec<D> setBits(D d, U bits) {
  const hn::RebindToUnsigned<D> du;
  return hn::BitCast(d, hn::Set(du, static_cast<hn::TFromD<decltype(du)>>(bits)));
}

// s + x*c rounded toward zero, for a large positive shifter s whose binade
// holds every result: the fused sum is rounded to nearest, and where that
// rounded up (the exact residual x*c + (s - t) is negative; s - t is exact)
// the result steps one unit down.
template <class D>
HWY_INLINE hn::Vec<D> mulAddTowardZero(D d, hn::Vec<D> x, hn::Vec<D> c, hn::Vec<D> s) {
  const auto t = hn::MulAdd(x, c, s);
  const auto resid = hn::MulAdd(x, c, hn::Sub(s, t));
  const IntTag<D> di;
  // One unit down is the encoding minus one (t is positive and normal).
  const auto down = hn::BitCast(di, hn::VecFromMask(d, hn::Lt(resid, hn::Zero(d))));
  return hn::BitCast(d, hn::Add(hn::BitCast(di, t), down));
}

// The lanes of x that are not positive finite numbers (zeros, negatives,
// infinities, NaNs): the inputs a logarithm cannot take on its formula.
template <class D>
HWY_INLINE hn::Mask<D> notPositiveFinite(D d, hn::Vec<D> x) {
  using T = hn::TFromD<D>;
  using S = typename BitsOf<T>::S;
  const IntTag<D> di;
  const auto b = hn::BitCast(di, x);
  const S inf = static_cast<S>(BitsOf<T>::kBias * 2 + 1) << BitsOf<T>::kMant;
  const auto ok = hn::And(hn::Gt(b, hn::Zero(di)), hn::Lt(b, hn::Set(di, inf)));
  return hn::RebindMask(d, hn::Not(ok));
}

}  // namespace ovk::vm

#endif  // OVK_VM_EXP_LANES_H
