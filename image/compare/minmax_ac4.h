// Row kernels of the four-channel minimum and maximum with an untouched
// fourth channel: for every sample k of a row of len samples (four per
// pixel, channel k mod 4 counted from the row start, a trailing partial
// pixel included), pSrcDst[k] becomes min (or max) of pSrc[k] and
// pSrcDst[k] unless k mod 4 is 3. The destination takes the source only
// where the source is strictly smaller (strictly larger), at every position:
// for floats a NaN on either side and zeros of opposite sign keep the
// destination. Whole vectors of the destination are read and stored with
// the fourth samples merged back unchanged (no other thread may write the
// destination during the call); the row's last partial vector reads and
// writes exactly its samples. Any byte address; the kernels check nothing.
//
//   ownMinEvery_AC4S<T>(pSrc, pSrcDst, len), ownMaxEvery_AC4S<T>(...)
//   T: std::uint8_t, std::uint16_t, std::int16_t, float.
#ifndef OVK_IMAGE_COMPARE_MINMAX_AC4_H
#define OVK_IMAGE_COMPARE_MINMAX_AC4_H

#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "core/simd/keep.h"

namespace ovk::image::compare {

namespace hn = hwy::HWY_NAMESPACE;

template <class T, bool kMax>
inline void ownMinMaxEvery_AC4S(const T* pSrc, T* pSrcDst, std::uint32_t len) {
  const hn::ScalableTag<T> d;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(d));  // a multiple of 4
  const auto* s = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* o = reinterpret_cast<std::uint8_t*>(pSrcDst);
  // Lanes of colour samples: blocks start at multiples of the lane count,
  // so every block has the fourth samples at lanes 3, 7, ...
  const hn::RebindToUnsigned<decltype(d)> du;
  using U = hn::TFromD<decltype(du)>;
  const auto colour = hn::RebindMask(d, hn::Ne(hn::And(hn::Iota(du, U(0)), hn::Set(du, U(3))), hn::Set(du, U(3))));
  std::int64_t k = 0;
  for (; k + n <= std::int64_t(len); k += n) {
    const auto a = hn::LoadU(d, reinterpret_cast<const T*>(s) + k);
    const auto b = hn::LoadU(d, reinterpret_cast<const T*>(o) + k);
    simd::storeKeeping<simd::Keep::kBlend>(d, a, hn::And(colour, kMax ? hn::Gt(a, b) : hn::Lt(a, b)),
                                           reinterpret_cast<T*>(o) + k);
  }
  if (k < std::int64_t(len)) {
    const auto r = static_cast<std::size_t>(std::int64_t(len) - k);
    const auto a = simd::loadN(d, reinterpret_cast<const T*>(s) + k, r);
    const auto b = simd::loadN(d, reinterpret_cast<const T*>(o) + k, r);
    simd::storeKeepingN<simd::Keep::kBlend>(d, a, hn::And(colour, kMax ? hn::Gt(a, b) : hn::Lt(a, b)),
                                            reinterpret_cast<T*>(o) + k, r);
  }
}

template <class T>
inline void ownMinEvery_AC4S(const T* pSrc, T* pSrcDst, std::uint32_t len) {
  ownMinMaxEvery_AC4S<T, false>(pSrc, pSrcDst, len);
}
template <class T>
inline void ownMaxEvery_AC4S(const T* pSrc, T* pSrcDst, std::uint32_t len) {
  ownMinMaxEvery_AC4S<T, true>(pSrc, pSrcDst, len);
}

}  // namespace ovk::image::compare

#endif
