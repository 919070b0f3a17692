// Lane forms of the point-wise reductions (plain quantisation and ordered
// dither): the working-scale load, the clamped truncation and the saturating
// store, written once over a Highway descriptor so that full vectors and the
// one-lane tail run the same operations and give the same bits.
#ifndef OVK_COLOR_DITHER_LANES_H
#define OVK_COLOR_DITHER_LANES_H

#include <hwy/highway.h>

#include <cstdint>

#include "color/dither/levels.h"
#include "color/frame/lanes.h"
#include "core/simd/keep.h"
#include "core/simd/narrow.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::dither {

namespace hn = hwy::HWY_NAMESPACE;

// Working-scale samples as floats.
template <class S, class D, class DF>
inline hn::Vec<DF> loadWork(DF df, const S* p) {
  if constexpr (Pair<S, D>::kFloatSrc) {
    // A one-lane load of a float dereferences it as a float.
    if constexpr (hn::MaxLanes(DF()) == 1)
      return hn::Set(df, ovk::load<float>(p));
    else
      return hn::LoadU(df, p);
  } else {
    const hn::RebindToSigned<DF> di;
    const hn::Rebind<S, DF> ds;
    auto w = hn::PromoteTo(di, hn::LoadU(ds, p));
    if constexpr (Pair<S, D>::kSignedSrc) w = hn::Add(w, hn::Set(di, 32768));
    return hn::ConvertTo(df, w);
  }
}

// truncInt on every lane: clamped to the int32 range (NaN to its lower
// end), then toward zero. Products of integer samples stay far inside the
// range and skip the clamp (kBounded).
template <bool kBounded, class DF>
inline hn::Vec<hn::RebindToSigned<DF>> truncLanes(DF df, hn::Vec<DF> f) {
  if constexpr (!kBounded) {
    const auto lo = hn::Set(df, -2147483648.0f), hi = hn::Set(df, 2147483520.0f);
    f = hn::IfThenElse(hn::Gt(f, lo), f, lo);
    f = hn::IfThenElse(hn::Lt(f, hi), f, hi);
  }
  return convertLanes<true>(f);
}

// toDst on every lane of an unsigned-scale integer level: the narrowing
// saturates to 0..255 or 0..65535 itself (levels of 32f sources reach any
// int32, hence the byte narrowing that holds past 2^15), and int16 results
// narrow after the offset, which is the same clamp.
template <class D, class DI>
inline void storeLanes(DI di, hn::Vec<DI> v, D* p) {
  if constexpr (std::is_signed_v<D>) v = hn::Sub(hn::Max(v, hn::Zero(di)), hn::Set(di, 32768));
  hn::StoreU(simd::DemoteTo(hn::Rebind<D, DI>(), v), hn::Rebind<D, DI>(), p);
}

// Runs op(descriptor, i) over elements 0 .. count-1: whole vectors, then one
// lane at a time.
template <class Op>
inline void forLanes(std::int64_t count, const Op& op) {
  const hn::ScalableTag<float> df;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(df));
  std::int64_t i = 0;
  for (; i + n <= count; i += n) op(df, i);
  const hn::CappedTag<float, 1> d1;
  for (; i < count; ++i) op(d1, i);
}

// Pixels per chunk of a row for the layouts that compute through a small
// local run (the alpha layout, per-element thresholds).
constexpr std::int64_t kChunk = 256;

// Elements 0-2 of n four-element pixels of a local run (the alpha layout's
// results) to dst. The alpha layout never touches a destination pixel's
// fourth element, not even to store back the value it holds.
template <class D>
inline void storeAlphaRun(const D* run, D* dst, std::int64_t n) {
  simd::storeThreeOfFourRow<simd::Keep::kNoWrite>(run, dst, 4 * n);
}

// Four-element pixels of which the fourth is not written: run(x0, len, tmp)
// computes pixels [x0, x0 + len) of the row into a local run, whose
// elements 0-2 go out by storeAlphaRun. Chunks start at multiples of kChunk,
// so column phases (x mod 4) hold within a chunk.
template <class D, class Run>
void alphaRows(D* dst, std::int64_t width, const Run& run) {
  D tmp[4 * kChunk];
  for (std::int64_t x0 = 0; x0 < width; x0 += kChunk) {
    const std::int64_t len = width - x0 < kChunk ? width - x0 : kChunk;
    run(x0, len, tmp);
    storeAlphaRun(tmp, dst + 4 * x0, len);
  }
}

}  // namespace ovk::color::dither

#endif  // OVK_COLOR_DITHER_LANES_H
