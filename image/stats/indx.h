// Extreme of every channel with the first position holding it (row-major).
// A row pass keeps per channel the running extreme and the first row that
// reached it (a row only counts when its extreme is strictly better), then
// one search of that row finds the first column. Integer passes stop once
// every channel holds the type's bound. Rows may start at any byte: vectors
// are loaded with LoadU and single elements through memcpy.
//
// Float rows fold with "take v when v < acc" (v > acc for maxima), so a NaN
// element never enters an accumulator and an all-NaN row yields the neutral
// value; a NaN first pixel stays the result at (0, 0). The column search is
// bounded by the row's width and reports column 0 when nothing matches.
#ifndef OVK_IMAGE_STATS_INDX_H
#define OVK_IMAGE_STATS_INDX_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "image/stats/sum.h"
#include "ovktypes.h"

namespace ovk::image::stats::indx {

using region::ld;
using region::st;

// Value no element can beat: the start of every accumulator lane.
template <class T, bool kMax>
constexpr T neutralOf() {
  if constexpr (std::is_floating_point_v<T>)
    return kMax ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  else
    return kMax ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <class T, bool kMax>
inline bool better(T v, T best) {
  return kMax ? v > best : v < best;
}

template <bool kMax, class D, class V>
inline V fold(D d, V acc, V v) {
  using T = hn::TFromD<D>;
  (void)d;
  if constexpr (std::is_floating_point_v<T>)
    return kMax ? hn::IfThenElse(hn::Gt(v, acc), v, acc) : hn::IfThenElse(hn::Lt(v, acc), v, acc);
  else
    return kMax ? hn::Max(acc, v) : hn::Min(acc, v);
}

// Per-channel extreme of one row of n = width * E elements into out[0..E).
// Every accumulator block spans a multiple of E elements, so lane j of block
// k always carries channel (k * N + j) mod E.
template <class T, int E, bool kMax>
inline void rowExtreme(const T* r, std::int64_t n, T* out) {
  const hn::ScalableTag<T> d;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(d));
  constexpr int K = E == 3 ? 3 : 2;  // accumulators per step
  const T neutral = neutralOf<T, kMax>();
  for (int c = 0; c < E; ++c) out[c] = neutral;
  std::int64_t i = 0;
  if (n >= K * N) {
    auto a0 = hn::Set(d, neutral), a1 = a0, a2 = a0;
    for (; i + K * N <= n; i += K * N) {
      a0 = fold<kMax>(d, a0, hn::LoadU(d, r + i));
      a1 = fold<kMax>(d, a1, hn::LoadU(d, r + i + N));
      if constexpr (K == 3) a2 = fold<kMax>(d, a2, hn::LoadU(d, r + i + 2 * N));
    }
    constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(T);
    alignas(64) T lanes[3 * kMaxLanes];
    hn::Store(a0, d, lanes);
    hn::Store(a1, d, lanes + N);
    if constexpr (K == 3) hn::Store(a2, d, lanes + 2 * N);
    for (std::int64_t j = 0; j < K * N; ++j) {
      const int c = static_cast<int>(j % E);
      if (better<T, kMax>(lanes[j], out[c])) out[c] = lanes[j];
    }
  }
  for (; i < n; ++i) {
    const T v = ld(r, i);
    const int c = static_cast<int>(i % E);
    if (better<T, kMax>(v, out[c])) out[c] = v;
  }
}

// First pixel of the row whose element at p + i * E equals v; 0 when none
// does (a NaN value), never past the row.
template <class T, int E>
inline int searchRow(const T* p, int w, T v) {
  if constexpr (E == 1) {
    const hn::ScalableTag<T> d;
    const int N = static_cast<int>(hn::Lanes(d));
    const auto vv = hn::Set(d, v);
    int i = 0;
    for (; i + N <= w; i += N) {
      const std::intptr_t k = hn::FindFirstTrue(d, hn::Eq(hn::LoadU(d, p + i), vv));
      if (k >= 0) return i + static_cast<int>(k);
    }
    for (; i < w; ++i)
      if (ld(p, i) == v) return i;
    return 0;
  } else {
    for (int i = 0; i < w; ++i)
      if (ld(p, static_cast<std::int64_t>(i) * E) == v) return i;
    return 0;
  }
}

template <class T, int L, bool kMax>
inline StatusCode indxOf(const T* pSrc, int srcStep, ImageSize roi, T* pVal, int* pIndexX, int* pIndexY) {
  if (pSrc == nullptr || pVal == nullptr || pIndexX == nullptr || pIndexY == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int E = elemsOf<L>();
  constexpr int R = outsOf<L>();
  const int w = roi.width;
  const std::int64_t n = static_cast<std::int64_t>(w) * E;
  T best[4];
  int row[4] = {0, 0, 0, 0};
  for (int c = 0; c < R; ++c) best[c] = ld(pSrc, c);
  T ext[4];
  for (int y = 0; y < roi.height; ++y) {
    rowExtreme<T, E, kMax>(rowAt(pSrc, srcStep, y), n, ext);
    for (int c = 0; c < R; ++c)
      if (better<T, kMax>(ext[c], best[c])) {
        best[c] = ext[c];
        row[c] = y;
      }
    if constexpr (!std::is_floating_point_v<T>) {
      constexpr T bound = kMax ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
      bool done = true;
      for (int c = 0; c < R; ++c) done = done && best[c] == bound;
      if (done) break;
    }
  }
  for (int c = 0; c < R; ++c) {
    const int x = searchRow<T, E>(rowAt(pSrc, srcStep, row[c]) + c, w, best[c]);
    st(pVal, c, best[c]);
    st(pIndexX, c, x);
    st(pIndexY, c, row[c]);
  }
  return StatusOk;
}

}  // namespace ovk::image::stats::indx

#endif  // OVK_IMAGE_STATS_INDX_H
