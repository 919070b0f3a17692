// Comparison sorts: a quicksort with an explicit stack of pending ranges, the
// larger part always deferred, ranges below 10 elements finished by selection.
// Two partition schemes: the integer scheme and the floating-point scheme
// (ordered IEEE comparisons, so -0 and +0 are equal and NaN compares false).
// The exact element moves are part of the contract (equal zeros, index sorts
// built on the same frame), so the schemes are written step for step.
#ifndef OVK_SIGNAL_STATS_SORT_H
#define OVK_SIGNAL_STATS_SORT_H

#include <cstdint>
#include <type_traits>
#include <utility>
#include "signal/frame/element_at.h"

namespace ovk::sort {

// Ordering of one direction: gt(a, b) is "a comes strictly after b" (a > b
// ascending, a < b descending), ge the non-strict form.
template <bool kDescend>
struct Order {
  template <class T>
  static bool gt(T a, T b) {
    return kDescend ? a < b : a > b;
  }
  template <class T>
  static bool ge(T a, T b) {
    return kDescend ? a <= b : a >= b;
  }
};

// The sorted sequence: keys read by position, exchanges of two positions.
// Plain sorts move the keys; index sorts move a position vector with them.
template <class T>
struct Keys {
  using Key = T;
  T* k;
  T operator[](std::int64_t i) const { return loadAt(k, i); }
  void swap(std::int64_t i, std::int64_t j) const { swapAt(k, i, j); }
};
template <class T>
struct KeysWithIndex {
  using Key = T;
  T* k;
  std::int32_t* idx;
  T operator[](std::int64_t i) const { return loadAt(k, i); }
  void swap(std::int64_t i, std::int64_t j) const {
    swapAt(k, i, j);
    swapAt(idx, i, j);
  }
};

// The pivot selection's compare-exchange: a and b exchanged only when the
// key at a comes strictly after the key at b.
template <bool kDescend, class A, class I>
void exchangeIfAfter(const A& x, I a, I b) {
  if (Order<kDescend>::gt(x[a], x[b])) x.swap(a, b);
}

// Accessors whose keys lie in one array at k (the block swaps read it).
template <class A, class = void>
struct HasKeyArray : std::false_type {};
template <class A>
struct HasKeyArray<A, std::void_t<decltype(std::declval<const A&>().k)>> : std::true_type {};

// The floating-point scheme's scans, on keys without NaN, swap the k-th key
// above the pivot met from lo + 1 up with the k-th key not above it met from
// hi down, for as long as the two positions have not crossed. blockSwaps makes
// those swaps for blocks of 16 positions at a time from either end: each
// block's positions of interest are listed without branches, then the pairs
// are exchanged. It stops while the unread middle still holds more than a
// block, or at a block holding a NaN (which the one-key scans treat
// differently), and leaves i and j as the scans would after the last swap
// made, so the one-key loop finishes the partition with the same moves.
// The integer scheme pairs the same positions (a key above the pivot from
// lo + 1 up, one not above it from hi down). Returns whether any swap was
// made, with the last pair's positions.
template <bool kDescend, class A, class I, class T>
bool blockSwaps(const A& x, I lo, I hi, T p, I& lastL, I& lastR) {
  using O = Order<kDescend>;
  constexpr int kB = 16;
  const T* k = x.k;
  uint8_t offL[kB], offR[kB];
  int nL = 0, nR = 0, sL = 0, sR = 0;
  I a = lo + 1, b = hi, baseL = 0, baseR = 0;
  bool swapped = false;
  for (;;) {
    const bool needL = nL == 0, needR = nR == 0;
    if (b - a + 1 < (int(needL) + int(needR)) * kB) break;
    bool nan = false;
    if (needL) {
      for (int t = 0; t < kB; ++t) {
        const T v = loadAt(k, a + t);
        offL[nL] = static_cast<uint8_t>(t);
        nL += !O::ge(p, v);
        nan |= v != v;
      }
      baseL = a;
      a += kB;
      sL = 0;
    }
    if (needR) {
      for (int t = 0; t < kB; ++t) {
        const T v = loadAt(k, b - t);
        offR[nR] = static_cast<uint8_t>(t);
        nR += !O::gt(v, p);
        nan |= v != v;
      }
      baseR = b;
      b -= kB;
      sR = 0;
    }
    if (nan) break;
    const int m = nL < nR ? nL : nR;
    for (int t = 0; t < m; ++t) x.swap(baseL + offL[sL + t], baseR - offR[sR + t]);
    if (m > 0) {
      lastL = baseL + offL[sL + m - 1];
      lastR = baseR - offR[sR + m - 1];
      swapped = true;
    }
    sL += m;
    sR += m;
    nL -= m;
    nR -= m;
  }
  return swapped;
}

// Integer scheme on [lo, hi] (at least 10 elements): yields the left part
// [lo, q] and the right part [r, hi].
template <bool kDescend, class A, class I>
void partitionInteger(const A& x, I lo, I hi, I& q, I& r) {
  using O = Order<kDescend>;
  using T = typename A::Key;
  const I mid = lo + (hi - lo + 1) / 2;
  if constexpr (!kDescend) {
    if (x[lo] < x[lo + 1]) x.swap(lo, lo + 1);
  } else {
    if (x[hi] < x[hi - 1]) x.swap(hi - 1, hi);
  }
  exchangeIfAfter<kDescend>(x, lo, mid);
  exchangeIfAfter<kDescend>(x, lo, hi);
  exchangeIfAfter<kDescend>(x, mid, hi);
  const T p = x[mid];
  I i = lo + 1, j = hi;
  if constexpr (HasKeyArray<A>::value) {
    // After the swap of positions (l, r) the scans stand at i = l, j = r.
    I l, r0;
    if (blockSwaps<kDescend>(x, lo, hi, p, l, r0)) {
      i = l;
      j = r0;
    }
  }
  for (;;) {
    while (i < j && !O::gt(x[i], p)) ++i;
    while (j > i && O::gt(x[j], p)) --j;
    if (i == j) break;
    x.swap(i, j);
  }
  r = i;
  q = i - 1;
  while (x[q] == p && q > lo) --q;  // the run equal to the pivot is final
}

// Floating-point scheme on [lo, hi] (at least 10 elements).
template <bool kDescend, class A, class I>
void partitionFloat(const A& x, I lo, I hi, I& q, I& r) {
  using O = Order<kDescend>;
  using T = typename A::Key;
  const I mid = lo + (hi - lo + 1) / 2;
  exchangeIfAfter<kDescend>(x, lo, hi);
  exchangeIfAfter<kDescend>(x, mid, hi);
  exchangeIfAfter<kDescend>(x, lo, mid);
  const T p = x[mid];
  I i = lo, j = hi;
  // After the swap of positions (l, r) the scans stand at i = l, j = r - 1.
  I l, r0;
  if (blockSwaps<kDescend>(x, lo, hi, p, l, r0)) {
    i = l;
    j = r0 - 1;
  }
  for (;;) {
    ++i;
    if (!(i < j)) break;
    if (O::ge(p, x[i])) continue;
    while (j > i && O::gt(x[j], p)) --j;
    if (!(j > i)) break;
    x.swap(i, j);
    --j;
  }
  q = i;
  while (q > lo && O::ge(x[q], p)) --q;
  r = j;
  while (r < hi && O::ge(p, x[r])) ++r;
  // Without NaN the parts are disjoint and each smaller than the range. NaN
  // defeats the comparisons; then split at q so that the sort still ends and
  // the pending ranges stay within their bound.
  if (!(q < r && q < hi && r > lo)) {
    if (q >= hi) q = hi - 1;
    if (q < lo) q = lo;
    r = q + 1;
  }
}

// Selection of ranges below 10 elements: the extreme goes to hi, then hi
// moves down. Among equal extremes the value sorts take the first met from
// lo, the index sorts (kLastOfEqual) the last.
template <bool kDescend, bool kLastOfEqual, class A, class I>
void selectionSort(const A& x, I lo, I hi) {
  using O = Order<kDescend>;
  using T = typename A::Key;
  for (; hi > lo; --hi) {
    // The running extreme is kept in a register and updated by selects, not
    // branches: which element wins is data-dependent and would mispredict.
    I best = lo;
    T bv = x[lo];
    for (I k = lo + 1; k <= hi; ++k) {
      const T v = x[k];
      const bool take = kLastOfEqual ? O::ge(v, bv) : O::gt(v, bv);
      best = take ? k : best;
      bv = take ? v : bv;
    }
    x.swap(best, hi);
  }
}

// Quicksort frame over n >= 2 elements. kStack pending ranges suffice for
// every length below 2^kStack: the deferred part is always the larger.
template <bool kDescend, bool kFloat, int kStack, bool kLastOfEqual = false, class A, class I>
void quickSort(const A& x, I n) {
  struct Range {
    I lo, hi;
  };
  Range stack[kStack];
  int sp = 0;
  I lo = 0, hi = n - 1;
  for (;;) {
    if (hi - lo + 1 >= 10) {
      I q, r;
      if constexpr (kFloat)
        partitionFloat<kDescend>(x, lo, hi, q, r);
      else
        partitionInteger<kDescend>(x, lo, hi, q, r);
      if (q - lo + 1 < hi - r + 1) {
        if (q == lo) {
          lo = r;
        } else {
          stack[sp++] = {r, hi};
          hi = q;
        }
      } else if (r == hi) {
        hi = q;
      } else {
        stack[sp++] = {lo, q};
        lo = r;
      }
      continue;
    }
    selectionSort<kDescend, kLastOfEqual>(x, lo, hi);
    if (sp == 0) return;
    --sp;
    lo = stack[sp].lo;
    hi = stack[sp].hi;
  }
}

// Index sort of n >= 1 keys: keys sorted in place, idx[k] the old position
// of the key now at k. Equal keys end where the exchanges leave them.
template <bool kDescend, bool kFloat, class T>
void indexSort(T* keys, std::int32_t* idx, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) storeAt(idx, i, i);
  if (n > 1) quickSort<kDescend, kFloat, 32, true>(KeysWithIndex<T>{keys, idx}, n);
}

}  // namespace ovk::sort

#endif  // OVK_SIGNAL_STATS_SORT_H
