// Multiplication scaled to the full range: d = floor(a * b / M) with M the
// largest element value (255 for 8u, 65535 for 16u), so that M acts as 1.
// For a product p and k = 8 or 16 bits, (p + 1 + (p >> k)) >> k is that
// quotient exactly for every pair of inputs. 16u lanes form it from the
// high half h and low half l of the 32-bit product: h + 1 exactly when
// l + h >= 65535, that is when the saturating sum of l and h is all ones.
// AC4 keeps the destination alpha: whole pixels are computed and stored with
// the destination's alpha rewritten with the value just read (blend).
// Steps below 1 are refused, before the size.
#ifndef OVK_IMAGE_ARITH_MULSCALE_H
#define OVK_IMAGE_ARITH_MULSCALE_H

#include <cstdint>

#include <hwy/highway.h>

#include "image/arith/mul.h"
#include "image/arith/region.h"
#include "core/simd/keep.h"

namespace ovk::image::mulscale {

namespace hn = hwy::HWY_NAMESPACE;
using mul::kAC4;
using mul::kC1;
using mul::kC3;
using mul::kC4;
using region::ld;
using region::st;

template <class T>
inline T scaled(T a, T b) {
  constexpr int k = 8 * sizeof(T);
  const std::uint64_t p = std::uint64_t{a} * b;
  return static_cast<T>((p + 1 + (p >> k)) >> k);
}

// n elements; kAC4Row: element 3 of every four is the destination's own.
template <class T, bool kAC4Row>
int row(const T* a, const T* b, T* d, std::int64_t n) {
  std::int64_t i = 0;
  if constexpr (sizeof(T) == 1) {
    const hn::ScalableTag<std::uint16_t> w;
    const hn::Rebind<std::uint8_t, decltype(w)> t;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(w));
    const auto one = hn::Set(w, std::uint16_t{1});
    for (; i + L <= n; i += L) {
      const auto p = hn::Mul(hn::PromoteTo(w, hn::LoadU(t, a + i)), hn::PromoteTo(w, hn::LoadU(t, b + i)));
      auto r = hn::ShiftRight<8>(hn::Add(hn::Add(p, one), hn::ShiftRight<8>(p)));
      const auto r8 = hn::DemoteTo(t, hn::BitCast(hn::RebindToSigned<decltype(w)>(), r));
      if constexpr (kAC4Row)
        simd::storeThreeOfFour<simd::Keep::kBlend>(t, r8, d + i);
      else
        hn::StoreU(r8, t, d + i);
    }
  } else {
    const hn::ScalableTag<std::uint16_t> t;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(t));
    const auto ones = hn::Set(t, std::uint16_t{0xFFFF});
    for (; i + L <= n; i += L) {
      const auto va = hn::LoadU(t, a + i), vb = hn::LoadU(t, b + i);
      const auto h = hn::MulHigh(va, vb), l = hn::Mul(va, vb);
      // h - (-1) where the carry is set.
      auto r = hn::Sub(h, hn::VecFromMask(t, hn::Eq(hn::SaturatedAdd(l, h), ones)));
      if constexpr (kAC4Row)
        simd::storeThreeOfFour<simd::Keep::kBlend>(t, r, d + i);
      else
        hn::StoreU(r, t, d + i);
    }
  }
  for (; i < n; ++i)
    if (!kAC4Row || i % 4 != 3) st(d, i, scaled<T>(ld(a, i), ld(b, i)));
  return 0;
}

// d = a * b / M; in place (pSrc, pSrcDst, pSrcDst).
template <class T, int kLayout>
StatusCode images(const T* a, int aStep, const T* b, int bStep, T* d, int dStep, ImageSize roi) {
  if constexpr (kLayout == kC3 || kLayout == kC4) {
    if (roi.width < 1 || roi.height < 1) return StatusBadSize;
    return images<T, kC1>(a, aStep, b, bStep, d, dStep, ImageSize{roi.width * kLayout, roi.height});
  } else {
    if (a == nullptr || b == nullptr || d == nullptr) return StatusNullPointer;
    if (aStep < 1 || bStep < 1 || dStep < 1) return StatusBadStep;
    if (roi.width < 1 || roi.height < 1) return StatusBadSize;
    constexpr int kElems = kLayout == kAC4 ? 4 : 1;
    region::walk<T, kElems>(a, aStep, b, bStep, d, dStep, roi.width, roi.height, row<T, kLayout == kAC4>);
    return StatusOk;
  }
}

// d = s * value[c] / M; values holds one constant per computed channel.
// C3 and C4 with all constants equal run as one-channel rows.
template <class T, int kLayout>
StatusCode constant(const T* s, int sStep, const T* values, T* d, int dStep, ImageSize roi) {
  if (s == nullptr || d == nullptr || values == nullptr) return StatusNullPointer;
  if (sStep < 1 || dStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
  T v[4] = {};
  bool equal = true;
  for (int c = 0; c < (kLayout == kAC4 ? 3 : kElems); ++c) {
    v[c] = ld(values, c);
    equal = equal && v[c] == v[0];
  }
  if (kLayout != kAC4 && kLayout != kC1 && equal)
    return constant<T, kC1>(s, sStep, v, d, dStep, ImageSize{roi.width * kElems, roi.height});
  region::walkConst<T, kElems>(s, sStep, v, d, dStep, roi.width, roi.height,
                               [](const T* rs, const T* c, T* rd, std::int64_t n) { return row<T, kLayout == kAC4>(rs, c, rd, n); });
  return StatusOk;
}

}  // namespace ovk::image::mulscale

#endif  // OVK_IMAGE_ARITH_MULSCALE_H
