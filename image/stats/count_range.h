// Pixels of every channel inside a closed range [lower, upper]. Counts are
// exact. 8u flags are summed in 8-bit lanes, moved into 64-bit lane totals
// after at most 255 vectors; 32f flags in 32-bit lanes moved after every
// row. Lane j of a block always carries channel j mod (elements per pixel),
// since every block spans a multiple of that many elements. A row whose
// step equals its width in bytes continues into the next, so contiguous
// regions are counted as one row. Rows may start at any byte.
//
// 32f: an element counts when it is not less than the lower bound and at
// most the upper one, so a NaN element never counts, a NaN upper bound
// counts nothing and a NaN lower bound leaves only the upper test.
#ifndef OVK_IMAGE_STATS_COUNT_RANGE_H
#define OVK_IMAGE_STATS_COUNT_RANGE_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "image/stats/sum.h"
#include "ovktypes.h"

namespace ovk::image::stats::range {

using region::ld;
using region::st;

template <class T>
inline bool inRange(T v, T lo, T hi) {
  if constexpr (std::is_floating_point_v<T>)
    return !(v < lo) && v <= hi;
  else
    return v >= lo && v <= hi;
}

// Counts of channels 0..E-1 over n elements of rows r, accumulated into tot.
template <class T, int E>
struct Counter {
  static constexpr int K = E == 3 ? 3 : 1;  // vectors per block
  static constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(T);
  hn::ScalableTag<T> d;
  std::int64_t N = static_cast<std::int64_t>(hn::Lanes(d));
  alignas(64) T lo[K * kMaxLanes];
  alignas(64) T hi[K * kMaxLanes];
  std::uint64_t laneTot[K * kMaxLanes] = {};
  T clo[4], chi[4];

  Counter(const T* l, const T* h) {
    for (int c = 0; c < 4; ++c) {
      clo[c] = c < E && (E != 4 || c < 3) ? l[c] : T(0);
      chi[c] = c < E && (E != 4 || c < 3) ? h[c] : T(0);
    }
    for (std::int64_t j = 0; j < K * N; ++j) {
      lo[j] = clo[j % E];
      hi[j] = chi[j % E];
    }
  }

  template <class V>
  auto flags(V v, V l, V h) const {
    if constexpr (std::is_floating_point_v<T>)
      return hn::AndNot(hn::Lt(v, l), hn::Le(v, h));
    else
      return hn::Eq(hn::Min(hn::Max(v, l), h), v);
  }

  // Adds the blocks of one row; returns the elements counted (the rest is
  // left to the scalar tail).
  std::int64_t row(const T* r, std::int64_t n) {
    const std::int64_t block = K * N;
    std::int64_t i = 0;
    if (n < block) return 0;
    using DC = std::conditional_t<std::is_floating_point_v<T>, hn::RebindToSigned<decltype(d)>, decltype(d)>;
    const DC dc;
    using C = hn::TFromD<DC>;
    constexpr std::int64_t kFlush = std::is_floating_point_v<T> ? (std::int64_t{1} << 30) : 255;
    alignas(64) C lanes[K * kMaxLanes];
    const auto l0 = hn::Load(d, lo), l1 = hn::Load(d, lo + (K > 1 ? N : 0)), l2 = hn::Load(d, lo + (K > 2 ? 2 * N : 0));
    const auto h0 = hn::Load(d, hi), h1 = hn::Load(d, hi + (K > 1 ? N : 0)), h2 = hn::Load(d, hi + (K > 2 ? 2 * N : 0));
    const auto one = hn::Set(dc, C(1));
    while (i + block <= n) {
      auto a0 = hn::Zero(dc), a1 = a0, a2 = a0;
      std::int64_t s = 0;
      for (; s < kFlush && i + block <= n; ++s, i += block) {
        a0 = hn::Add(a0, hn::IfThenElseZero(hn::RebindMask(dc, flags(hn::LoadU(d, r + i), l0, h0)), one));
        if constexpr (K == 3) {
          a1 = hn::Add(a1, hn::IfThenElseZero(hn::RebindMask(dc, flags(hn::LoadU(d, r + i + N), l1, h1)), one));
          a2 = hn::Add(a2, hn::IfThenElseZero(hn::RebindMask(dc, flags(hn::LoadU(d, r + i + 2 * N), l2, h2)), one));
        }
      }
      hn::Store(a0, dc, lanes);
      if constexpr (K == 3) {
        hn::Store(a1, dc, lanes + N);
        hn::Store(a2, dc, lanes + 2 * N);
      }
      for (std::int64_t j = 0; j < block; ++j) laneTot[j] += static_cast<std::uint64_t>(lanes[j]);
    }
    return i;
  }

  void count(const T* p, int step, int w, int h, int outs, int* pCounts) {
    const std::int64_t rowBytes = static_cast<std::int64_t>(w) * E * static_cast<std::int64_t>(sizeof(T));
    const bool packed = step == rowBytes;
    const std::int64_t n = packed ? rowBytes / static_cast<std::int64_t>(sizeof(T)) * h
                                  : static_cast<std::int64_t>(w) * E;
    const int rows = packed ? 1 : h;
    std::int64_t tail[4] = {0, 0, 0, 0};
    for (int y = 0; y < rows; ++y) {
      const T* r = rowAt(p, step, y);
      for (std::int64_t i = row(r, n); i < n; ++i) {
        const int c = static_cast<int>(i % E);
        tail[c] += inRange(ld(r, i), clo[c], chi[c]);
      }
    }
    for (std::int64_t j = 0; j < K * N; ++j) tail[j % E] += static_cast<std::int64_t>(laneTot[j]);
    for (int c = 0; c < outs; ++c) st(pCounts, c, static_cast<int>(tail[c]));
  }
};

template <class T, int L>
inline StatusCode countInRange(const T* pSrc, int srcStep, ImageSize roi, int* pCounts, const T* lower,
                               const T* upper) {
  if (pSrc == nullptr || pCounts == nullptr || lower == nullptr || upper == nullptr) return StatusNullPointer;
  if (srcStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int R = outsOf<L>();
  T lo[3], hi[3];
  for (int c = 0; c < R; ++c) {
    lo[c] = ld(lower, c);
    hi[c] = ld(upper, c);
    if (lo[c] > hi[c]) return StatusBadRange;
  }
  Counter<T, elemsOf<L>()> k(lo, hi);
  k.count(pSrc, srcStep, roi.width, roi.height, R, pCounts);
  return StatusOk;
}

}  // namespace ovk::image::stats::range

#endif  // OVK_IMAGE_STATS_COUNT_RANGE_H
