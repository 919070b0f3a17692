// Weighted-centre 3x3 median of 8u images: the median of the eight
// neighbours and w copies of the centre (w the weight, less one when
// even), which is the centre clamped between the neighbours of ranks
// (9 - w) / 2 and (9 + w) / 2 for w <= 7, and the centre itself from 9 on.
// No border is built: the caller keeps one pixel around the region
// readable (the copy path reads only the region).
//
// Columns are sorted once per block into lo <= md <= hi; for w 3 and 5 the
// bounds come from the order statistics of the sorted columns (the 4th and
// 6th, or 3rd and 7th, of the nine window values, which clamp the centre as
// the neighbours' ranks do); w 7 clamps to the neighbours' minimum and
// maximum; w 1 is the plain 3x3 median.
#ifndef OVK_IMAGE_MEDIAN_WEIGHTED_H
#define OVK_IMAGE_MEDIAN_WEIGHTED_H

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "image/median/median.h"

namespace ovk::image::median {

template <class V>
inline V clampWeighted(int w, V l0, V m0, V h0, V l1, V m1, V h1, V l2, V m2, V h2, V c) {
  const V maxLo = hi(hi(l0, l1), l2), medLo = med3(l0, l1, l2);
  const V minMd = lo(lo(m0, m1), m2), medMd = med3(m0, m1, m2), maxMd = hi(hi(m0, m1), m2);
  const V minHi = lo(lo(h0, h1), h2), medHi = med3(h0, h1, h2);
  const V A = lo(maxLo, minHi), B = hi(maxLo, minHi), P = hi(minMd, medLo), Q = lo(maxMd, medHi);
  V low, high;
  if (w == 3) {
    low = med3(A, P, medMd);
    high = med3(B, Q, medMd);
  } else {
    low = lo(lo(A, P), medMd);
    high = hi(hi(B, Q), medMd);
  }
  return lo(hi(c, low), high);
}

// w 3, 5 or 7 over rows of W outputs.
inline void weightedRows(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, int W, int H, int w) {
  using T = std::uint8_t;
  const hn::ScalableTag<T> d;
  const int N = static_cast<int>(hn::Lanes(d));
  T L[kBlock + 2], M[kBlock + 2], U[kBlock + 2], Tp[kBlock + 2], Bt[kBlock + 2];
  for (int y = 0; y < H; ++y) {
    const T* a = window::rowPtr(src, srcStep, y - 1) - 1;
    const T* b = window::rowPtr(src, srcStep, y) - 1;
    const T* c = window::rowPtr(src, srcStep, y + 1) - 1;
    T* o = window::rowPtr(dst, dstStep, y);
    for (int x0 = 0; x0 < W; x0 += kBlock) {
      const int m = std::min(kBlock, W - x0);
      // Column sorts (w 7: each column's minimum and maximum, and the
      // top-and-bottom pair of the middle column).
      for (int u = 0; u < m + 2; ++u) {
        const T va = region::ld(a, x0 + u), vb = region::ld(b, x0 + u), vc = region::ld(c, x0 + u);
        if (w == 7) {
          L[u] = lo(lo(va, vb), vc);
          U[u] = hi(hi(va, vb), vc);
          Tp[u] = lo(va, vc);
          Bt[u] = hi(va, vc);
        } else {
          const T t = lo(va, vb), v = hi(va, vb), s = hi(t, vc);
          L[u] = lo(t, vc);
          M[u] = lo(s, v);
          U[u] = hi(s, v);
        }
      }
      auto one = [&](auto ldv, auto centre) {
        if (w == 7) {
          const auto low = lo(lo(ldv(L, 0), ldv(L, 2)), ldv(Tp, 1));
          const auto high = hi(hi(ldv(U, 0), ldv(U, 2)), ldv(Bt, 1));
          return lo(hi(centre, low), high);
        }
        return clampWeighted(w, ldv(L, 0), ldv(M, 0), ldv(U, 0), ldv(L, 1), ldv(M, 1), ldv(U, 1), ldv(L, 2),
                             ldv(M, 2), ldv(U, 2), centre);
      };
      int x = 0;
      for (; x + N <= m; x += N) {
        const auto v = one([&](const T* p, int k) { return hn::LoadU(d, p + x + k); }, hn::LoadU(d, b + x0 + x + 1));
        hn::StoreU(v, d, o + x0 + x);
      }
      for (; x < m; ++x)
        region::st(o, x0 + x, one([&](const T* p, int k) { return p[x + k]; }, region::ld(b, x0 + x + 1)));
    }
  }
}

inline StatusCode medianWeightedCenter(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                                       ImageSize roi, int weight) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (weight < 1) return StatusBadCenterWeight;
  const int W = roi.width, H = roi.height;
  const int w = weight & 1 ? weight : weight - 1;
  if (w >= 9) {
    for (int y = 0; y < H; ++y) std::memcpy(window::rowPtr(pDst, dstStep, y), window::rowPtr(pSrc, srcStep, y), W);
  } else if (w == 1) {
    for (int y = 0; y < H; ++y) {
      const std::uint8_t* r[3] = {window::rowPtr(pSrc, srcStep, y - 1) - 1, window::rowPtr(pSrc, srcStep, y) - 1,
                                  window::rowPtr(pSrc, srcStep, y + 1) - 1};
      Kernels<std::uint8_t>::sq3<>(r, window::rowPtr(pDst, dstStep, y), W, 3, 3, nullptr);
    }
  } else {
    weightedRows(pSrc, srcStep, pDst, dstStep, W, H, w);
  }
  return weight & 1 ? StatusOk : StatusEvenWeightReduced;
}

}  // namespace ovk::image::median

#endif  // OVK_IMAGE_MEDIAN_WEIGHTED_H
