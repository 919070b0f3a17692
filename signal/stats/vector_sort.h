// Vector quicksort for keys whose equal elements are indistinguishable
// (integers; floats without NaN and without zeros of both signs), so any
// ordering algorithm gives the same bits. 32- and 64-bit keys only.
//
// Partition: the first and the last vector of the range are held in
// registers, which opens one vector of room at each end; every further
// vector is read from the end with less room left, its lanes permuted so
// that those going left come first (a table entry per lane mask), and the
// whole vector stored at both write fronts, each front keeping its own
// lanes. Ranges of 16 or fewer keys are padded to 16 and run through a
// bitonic network of compare-exchanges. Pivots are medians of sampled keys;
// a range whose pivot is its least key splits off the keys equal to it,
// and heap sort takes over past a depth limit.
//
// Keys may sit at any byte address: vectors are loaded and stored unaligned,
// single keys through memcpy.
#ifndef OVK_SIGNAL_STATS_VECTOR_SORT_H
#define OVK_SIGNAL_STATS_VECTOR_SORT_H

#include <hwy/highway.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "signal/frame/element_at.h"
#include "signal/stats/fast_sort.h"

namespace ovk::sort {

namespace vs {

namespace hn = hwy::HWY_NAMESPACE;

// For each lane mask of kLanes lanes, the lane numbers of the set lanes in
// order, then those of the clear lanes, four bits each.
template <int kLanes>
struct LeftFirst {
  uint32_t packed[1 << kLanes];
  constexpr LeftFirst() : packed() {
    for (int m = 0; m < (1 << kLanes); ++m) {
      uint32_t v = 0;
      int k = 0;
      for (int i = 0; i < kLanes; ++i)
        if ((m >> i) & 1) v |= uint32_t(i) << (4 * k++);
      for (int i = 0; i < kLanes; ++i)
        if (!((m >> i) & 1)) v |= uint32_t(i) << (4 * k++);
      packed[m] = v;
    }
  }
};
template <int kLanes>
inline constexpr LeftFirst<kLanes> kLeftFirst{};

template <class T>
using Tag = hn::FixedTag<T, 32 / sizeof(T)>;

// Where a key goes: left of the pivot p when it comes strictly before p
// (kLeftEqual: when it does not come after p).
template <bool kDescend, bool kLeftEqual, class V>
inline auto goesLeft(V v, V p) {
  if constexpr (!kDescend)
    return kLeftEqual ? hn::Not(hn::Gt(v, p)) : hn::Lt(v, p);
  else
    return kLeftEqual ? hn::Not(hn::Lt(v, p)) : hn::Gt(v, p);
}
template <bool kDescend, bool kLeftEqual, class T>
inline bool goesLeft1(T x, T p) {
  if constexpr (!kDescend)
    return kLeftEqual ? !(x > p) : x < p;
  else
    return kLeftEqual ? !(x < p) : x > p;
}

// Permutation of the lanes of d putting the lanes of `bits` first.
template <class D>
inline auto leftFirst(D d, unsigned bits) {
  constexpr int kLanes = static_cast<int>(hn::MaxLanes(D()));
  const hn::RebindToUnsigned<D> du;
  using TU = hn::TFromD<decltype(du)>;
  const auto shifts = hn::ShiftLeft<2>(hn::Iota(du, 0));
  const auto lanes = hn::And(hn::Set(du, TU(kLeftFirst<kLanes>.packed[bits])) >> shifts, hn::Set(du, TU(7)));
  return hn::IndicesFromVec(d, lanes);
}

// Partition of n >= 2 * lanes keys around p; returns the count m of the
// keys that go left, which end in a[0 .. m).
template <bool kDescend, bool kLeftEqual, class T>
int64_t partition(T* a, int64_t n, T p) {
  const Tag<T> d;
  constexpr int64_t N = static_cast<int64_t>(hn::MaxLanes(d));
  const auto P = hn::Set(d, p);
  int64_t wl = 0, wr = n, rl = N, rr = n - N;
  auto put = [&](hn::Vec<Tag<T>> v) {
    uint8_t bits[8] = {};
    hn::StoreMaskBits(d, goesLeft<kDescend, kLeftEqual>(v, P), bits);
    const auto w = hn::TableLookupLanes(v, leftFirst(d, bits[0]));
    hn::StoreU(w, d, a + wl);
    hn::StoreU(w, d, a + wr - N);
    const int64_t cnt = __builtin_popcount(bits[0]);
    wl += cnt;
    wr -= N - cnt;
  };
  const auto first = hn::LoadU(d, a), last = hn::LoadU(d, a + n - N);
  while (rr - rl >= N) {
    // Read from the end with less room, so that both fronts keep a vector.
    const bool fromLeft = rl - wl <= wr - rr;
    const int64_t at = fromLeft ? rl : rr - N;
    rl += fromLeft ? N : 0;
    rr -= fromLeft ? 0 : N;
    put(hn::LoadU(d, a + at));
  }
  // The unread middle (fewer than a vector) is read out before the first
  // vector's stores can cover it, then placed one key at a time; the last
  // vector then fills the remaining room of exactly one vector.
  const int64_t r = rr - rl;
  T rest[8];
  for (int64_t k = 0; k < r; ++k) rest[k] = loadAt(a, rl + k);
  put(first);
  for (int64_t k = 0; k < r; ++k) {
    const bool left = goesLeft1<kDescend, kLeftEqual>(rest[k], p);
    storeAt(a, wl, rest[k]);
    storeAt(a, wr - 1, rest[k]);
    wl += left;
    wr -= !left;
  }
  put(last);
  return wl;
}

template <class T>
inline T med3(T a, T b, T c) {
  const T lo = a < b ? a : b, hi = a < b ? b : a;
  const T m = hi < c ? hi : c;
  return lo < m ? m : lo;
}

// Median of three keys, or of three medians of three for long ranges.
template <class T>
T pivotOf(const T* a, int64_t n) {
  const int64_t h = n / 2;
  if (n > 128) {
    const int64_t s = n / 8;
    return med3(med3(loadAt(a, 0), loadAt(a, s), loadAt(a, 2 * s)),
                med3(loadAt(a, h - s), loadAt(a, h), loadAt(a, h + s)),
                med3(loadAt(a, n - 1 - 2 * s), loadAt(a, n - 1 - s), loadAt(a, n - 1)));
  }
  return med3(loadAt(a, 0), loadAt(a, h), loadAt(a, n - 1));
}

// The key that comes after every key of the direction (or equals it).
template <bool kDescend, class T>
constexpr T lastKey() {
  using Lim = std::numeric_limits<T>;
  if constexpr (Lim::has_infinity)
    return kDescend ? -Lim::infinity() : Lim::infinity();
  else
    return kDescend ? Lim::lowest() : Lim::max();
}

// Lane masks of the bitonic network on 16 keys held in 16 / kLanes vectors:
// for each of its ten layers (k, j) and each key, whether the key takes the
// smaller of itself and its partner (key ^ j).
template <int kLanes>
struct BitonicMasks {
  static constexpr int kLayers = 10;
  int64_t takeMin[kLayers][16];
  int k[kLayers], j[kLayers];
  constexpr BitonicMasks() : takeMin(), k(), j() {
    int n = 0;
    for (int kk = 2; kk <= 16; kk <<= 1)
      for (int jj = kk >> 1; jj > 0; jj >>= 1, ++n) {
        k[n] = kk;
        j[n] = jj;
        for (int g = 0; g < 16; ++g) takeMin[n][g] = (((g & jj) == 0) == ((g & kk) == 0)) ? -1 : 0;
      }
  }
};
template <int kLanes>
inline constexpr BitonicMasks<kLanes> kBitonicMasks{};

// The partner of every lane at distance j within one vector.
template <int kJ, class D, class V>
inline V partnerIn(D d, V v) {
  constexpr int kN = static_cast<int>(hn::MaxLanes(D()));
  if constexpr (kJ == 1) {
    if constexpr (kN == 8)
      return hn::Shuffle2301(v);
    else
      return hn::Shuffle01(v);
  } else if constexpr (kJ == 2 && kN == 8) {
    return hn::Shuffle1032(v);
  } else {
    return hn::ConcatLowerUpper(d, v, v);  // halves exchanged
  }
}

// One layer of the network over the vectors v[0 .. 16 / N).
template <int kL, bool kDescend, class D, class V>
inline void bitonicLayer(D d, V* v) {
  constexpr int kN = static_cast<int>(hn::MaxLanes(D()));
  constexpr int kJ = kBitonicMasks<kN>.j[kL];
  constexpr int kK = kBitonicMasks<kN>.k[kL];
  if constexpr (kJ >= kN) {
    constexpr int kS = kJ / kN;
    for (int a = 0; a < 16 / kN; ++a) {
      if (a & kS) continue;
      const V x = v[a], y = v[a + kS];
      const bool up = ((a * kN) & kK) == 0;
      const V mn = hn::Min(x, y), mx = hn::Max(x, y);
      v[a] = (up != kDescend) ? mn : mx;
      v[a + kS] = (up != kDescend) ? mx : mn;
    }
  } else {
    const hn::RebindToSigned<D> di;
    using TI = hn::TFromD<decltype(di)>;
    for (int a = 0; a < 16 / kN; ++a) {
      alignas(32) TI m[kN];
      for (int l = 0; l < kN; ++l) m[l] = static_cast<TI>(kBitonicMasks<kN>.takeMin[kL][a * kN + l]);
      const auto take = hn::RebindMask(d, hn::MaskFromVec(hn::Load(di, m)));
      const V p = partnerIn<kJ>(d, v[a]);
      const V mn = hn::Min(v[a], p), mx = hn::Max(v[a], p);
      v[a] = kDescend ? hn::IfThenElse(take, mx, mn) : hn::IfThenElse(take, mn, mx);
    }
  }
}

template <bool kDescend, class D, class V, std::size_t... L>
inline void bitonicVectors(D d, V* v, std::index_sequence<L...>) {
  (bitonicLayer<static_cast<int>(L), kDescend>(d, v), ...);
}

// At most 16 keys: padded with keys that come after every key and sorted
// by the network in vectors.
template <bool kDescend, class T>
void base(T* a, int64_t n) {
  const Tag<T> d;
  constexpr int kN = static_cast<int>(hn::MaxLanes(d));
  constexpr int kV = 16 / kN;
  hn::Vec<Tag<T>> v[kV];
  // Masked loads and stores touch no lane past the n keys.
  const auto pad = hn::Set(d, lastKey<kDescend, T>());
  for (int i = 0; i < kV; ++i) {
    const int64_t m = n - i * kN;
    if (m >= kN)
      v[i] = hn::LoadU(d, a + i * kN);
    else if (m > 0)
      v[i] = hn::IfThenElse(hn::FirstN(d, m), hn::MaskedLoad(hn::FirstN(d, m), d, a + i * kN), pad);
    else
      v[i] = pad;
  }
  bitonicVectors<kDescend>(d, v, std::make_index_sequence<10>());
  for (int i = 0; i < kV; ++i) {
    const int64_t m = n - i * kN;
    if (m >= kN)
      hn::StoreU(v[i], d, a + i * kN);
    else if (m > 0)
      hn::BlendedStore(v[i], hn::FirstN(d, m), d, a + i * kN);
  }
}

template <bool kDescend, class T>
void quick(T* a, int64_t n, int depth) {
  while (n > 16) {
    if (depth-- == 0) {
      heapSort<Order<kDescend>>(a, n);
      return;
    }
    const T p = pivotOf(a, n);
    int64_t m = partition<kDescend, false>(a, n, p);
    if (m == 0) {
      // p is the range's first key: the keys equal to it are final.
      m = partition<kDescend, true>(a, n, p);
      a += m;
      n -= m;
      continue;
    }
    if (m < n - m) {
      quick<kDescend>(a, m, depth);
      a += m;
      n -= m;
    } else {
      quick<kDescend>(a + m, n - m, depth);
      n = m;
    }
  }
  base<kDescend>(a, n);
}

inline int depthLimit(int64_t n) {
  int depth = 4;
  for (int64_t m = n; m > 1; m >>= 1) depth += 2;
  return depth;
}

}  // namespace vs

template <bool kDescend, class T>
void vectorSort(T* a, int64_t n) {
  vs::quick<kDescend>(a, n, vs::depthLimit(n));
}

}  // namespace ovk::sort

#endif  // OVK_SIGNAL_STATS_VECTOR_SORT_H
