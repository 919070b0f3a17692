// Cross median: each output element is the median of the same channel's
// values on the centre row and column of a 3x3 (5 values) or 5x5 (9 values)
// mask. No border is built: the caller keeps the cross's reach around the
// region readable (the corner blocks are never read). Rows are processed
// as width x C elements, vectors of neighbouring elements first and single
// elements after, with the same selections on both; the AC4 layout filters
// all four elements and stores the colour elements only: each vector of the
// destination is read and stored with its alpha elements merged back
// unchanged (no other thread may write the destination during the call),
// and the single elements after the vectors skip alpha.
#ifndef OVK_IMAGE_MEDIAN_CROSS_H
#define OVK_IMAGE_MEDIAN_CROSS_H

#include <cstdint>

#include "image/median/median.h"
#include "core/simd/keep.h"

namespace ovk::image::median {

// The 9-value cross from three sorted triples: the median of the largest
// minimum, the middle median and the smallest maximum.
template <class V>
inline V cross9(V a0, V a1, V a2, V b0, V b1, V b2, V c0, V c1, V c2) {
  const V amin = lo(lo(a0, a1), a2), amax = hi(hi(a0, a1), a2), amid = med3(a0, a1, a2);
  const V bmin = lo(lo(b0, b1), b2), bmax = hi(hi(b0, b1), b2), bmid = med3(b0, b1, b2);
  const V cmin = lo(lo(c0, c1), c2), cmax = hi(hi(c0, c1), c2), cmid = med3(c0, c1, c2);
  return med3(hi(hi(amin, bmin), cmin), med3(amid, bmid, cmid), lo(lo(amax, bmax), cmax));
}

// R = 1 or 2; C elements per pixel, the fourth kept when kAlpha.
template <class T, int C, bool kAlpha, int R>
void crossRows(const T* src, int srcStep, T* dst, int dstStep, int W, int H) {
  const hn::ScalableTag<T> d;
  const int N = static_cast<int>(hn::Lanes(d));
  const int n = W * C;
  for (int y = 0; y < H; ++y) {
    const T* s = window::rowPtr(src, srcStep, y);
    const T* u1 = window::rowPtr(src, srcStep, y - 1);
    const T* d1 = window::rowPtr(src, srcStep, y + 1);
    const T* u2 = window::rowPtr(src, srcStep, y - R);
    const T* d2 = window::rowPtr(src, srcStep, y + R);
    T* o = window::rowPtr(dst, dstStep, y);
    auto one = [&](auto ld, auto c) {
      if constexpr (R == 1) {
        const auto t = ld(u1, 0), l = ld(s, -C), m = ld(s, 0), r = ld(s, C), b = ld(d1, 0);
        (void)c;
        return med3(b, hi(lo(t, l), lo(m, r)), lo(hi(t, l), hi(m, r)));
      } else {
        return cross9(ld(u2, 0), ld(u1, 0), ld(s, -2 * C), ld(s, -C), ld(s, 0), ld(s, C), ld(s, 2 * C), ld(d1, 0),
                      ld(d2, 0));
      }
    };
    int x = 0;
    for (; x + N <= n; x += N) {
      auto v = one([&](const T* p, int off) { return hn::LoadU(d, p + x + off); }, 0);
      if constexpr (kAlpha)
        simd::storeThreeOfFour<simd::Keep::kBlend>(d, v, o + x);
      else
        hn::StoreU(v, d, o + x);
    }
    for (; x < n; ++x) {
      if (kAlpha && x % 4 == 3) continue;
      region::st(o, x, one([&](const T* p, int off) { return region::ld(p, x + off); }, 0));
    }
  }
}

template <class T, int C, bool kAlpha>
StatusCode medianCross(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int mask) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  if (mask == Mask3x3) crossRows<T, C, kAlpha, 1>(pSrc, srcStep, pDst, dstStep, roi.width, roi.height);
  else crossRows<T, C, kAlpha, 2>(pSrc, srcStep, pDst, dstStep, roi.width, roi.height);
  return StatusOk;
}

}  // namespace ovk::image::median

#endif  // OVK_IMAGE_MEDIAN_CROSS_H
