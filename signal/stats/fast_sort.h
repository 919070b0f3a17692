// In-place value sort for keys whose equal elements are indistinguishable
// (integers; floats without NaN and without zeros of both signs): any
// ordering algorithm then gives the same bits, so this one is free to be
// fast. Quicksort with a branch-free Lomuto partition, a ninther pivot for
// long ranges, runs equal to an earlier pivot split off in one pass, heap
// sort past a depth limit and insertion sort below 16 elements. L is the
// direction's Order: L::gt(a, b) when a comes strictly after b.
#ifndef OVK_SIGNAL_STATS_FAST_SORT_H
#define OVK_SIGNAL_STATS_FAST_SORT_H

#include <cstdint>
#include <utility>

#include "signal/stats/sort.h"
#include "signal/frame/element_at.h"

namespace ovk::sort {

// Insertion sort; unguarded when a[-1] is known to precede every element.
template <bool kGuarded, class L, class T>
void insertion(T* a, int64_t n) {
  for (int64_t i = 1; i < n; ++i) {
    const T x = loadAt(a, i);
    int64_t j = i;
    if (kGuarded) {
      for (; j > 0 && L::gt(loadAt(a, j - 1), x); --j) storeAt(a, j, loadAt(a, j - 1));
    } else {
      for (; L::gt(loadAt(a, j - 1), x); --j) storeAt(a, j, loadAt(a, j - 1));
    }
    storeAt(a, j, x);
  }
}

template <class L, class T>
void siftDown(T* a, int64_t root, int64_t n) {
  const T x = loadAt(a, root);
  for (;;) {
    int64_t c = 2 * root + 1;
    if (c >= n) break;
    if (c + 1 < n && L::gt(loadAt(a, c + 1), loadAt(a, c))) ++c;
    if (!L::gt(loadAt(a, c), x)) break;
    storeAt(a, root, loadAt(a, c));
    root = c;
  }
  storeAt(a, root, x);
}

template <class L, class T>
void heapSort(T* a, int64_t n) {
  for (int64_t i = n / 2; i-- > 0;) siftDown<L>(a, i, n);
  for (int64_t e = n - 1; e > 0; --e) {
    swapAt(a, 0, e);
    siftDown<L>(a, 0, e);
  }
}

// Orders a[i] <= a[j] <= a[k] (under L) by exchanges.
template <class L, class T>
void sort3(T* a, int64_t i, int64_t j, int64_t k) {
  if (L::gt(loadAt(a, i), loadAt(a, j))) swapAt(a, i, j);
  if (L::gt(loadAt(a, j), loadAt(a, k))) {
    swapAt(a, j, k);
    if (L::gt(loadAt(a, i), loadAt(a, j))) swapAt(a, i, j);
  }
}

// Moves the pivot to a[0]: median of three, or of three medians of three.
template <class L, class T>
void choosePivot(T* a, int64_t n) {
  const int64_t h = n / 2;
  if (n > 128) {
    sort3<L>(a, 0, h, n - 1);
    sort3<L>(a, 1, h - 1, n - 2);
    sort3<L>(a, 2, h + 1, n - 3);
    sort3<L>(a, h - 1, h, h + 1);
  } else {
    sort3<L>(a, 0, h, n - 1);
  }
  swapAt(a, 0, h);
}

// Branch-free Lomuto partition around p = a[0]: the elements for which
// goesLeft holds end in a[1 .. m), the rest after; returns m.
template <bool kLeftEqual, class L, class T>
int64_t lomuto(T* a, int64_t n) {
  const T p = loadAt(a, 0);
  int64_t m = 1;
  for (int64_t r = 1; r < n; ++r) {
    const T x = loadAt(a, r);
    const bool left = kLeftEqual ? !L::gt(x, p) : L::gt(p, x);
    storeAt(a, r, loadAt(a, m));
    storeAt(a, m, x);
    m += left;
  }
  return m;
}

template <class L, class T>
void quick(T* a, int64_t n, int depth, bool leftmost) {
  while (n > 16) {
    if (depth-- == 0) {
      heapSort<L>(a, n);
      return;
    }
    choosePivot<L>(a, n);
    // A pivot equal to the element before the range (an earlier pivot, no
    // greater than anything here) starts a run of equal keys: split it off.
    if (!leftmost && !L::gt(loadAt(a, 0), loadAt(a, -1))) {
      const int64_t m = lomuto<true, L>(a, n);
      a += m;
      n -= m;
      continue;
    }
    const int64_t m = lomuto<false, L>(a, n);
    swapAt(a, 0, m - 1);
    const int64_t p = m - 1;  // the pivot's place
    if (p < n - p - 1) {
      quick<L>(a, p, depth, leftmost);
      a += p + 1;
      n -= p + 1;
      leftmost = false;
    } else {
      quick<L>(a + p + 1, n - p - 1, depth, false);
      n = p;
    }
  }
  if (leftmost)
    insertion<true, L>(a, n);
  else
    insertion<false, L>(a, n);
}

template <bool kDescend, class T>
void fastSort(T* a, int64_t n) {
  int depth = 0;
  for (int64_t m = n; m > 1; m >>= 1) depth += 2;
  quick<Order<kDescend>>(a, n, depth, true);
}

}  // namespace ovk::sort

#endif  // OVK_SIGNAL_STATS_FAST_SORT_H
