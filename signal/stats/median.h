// Running medians of odd windows for the causal median filter. Windows of 3
// to 9 elements go through fixed min/max networks evaluated on blocks of
// outputs (GCC vectorises the block loop); longer windows keep an ordered copy
// and a ring of the window in the caller's work buffer and update both per
// output. All kernels read every input before the output at its position is
// written, so they run in place.
#ifndef OVK_SIGNAL_STATS_MEDIAN_H
#define OVK_SIGNAL_STATS_MEDIAN_H

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "signal/stats/sort.h"

namespace ovk::stats {

// Minimum and maximum with the vector instructions' rule: the first operand
// only when it compares strictly below (above) the second.
template <class T>
inline T mn(T a, T b) {
  return a < b ? a : b;
}
template <class T>
inline T mx(T a, T b) {
  return a > b ? a : b;
}
template <class T>
inline T med3(T a, T b, T c) {
  return mn(mx(a, c), mx(b, mn(a, c)));
}
template <class T>
inline void order2(T& a, T& b) {
  const T lo = mn(a, b), hi = mx(a, b);
  a = lo;
  b = hi;
}
template <class T>
inline void order3(T& a, T& b, T& c) {
  order2(a, b);
  order2(b, c);
  order2(a, b);
}

// Median of w[0 .. M-1] by elimination: each network drops elements known to
// lie on one side of the median until three remain.
template <int M, class T>
inline T medianNet(const T* w) {
  if constexpr (M == 3) {
    return med3(w[0], w[1], w[2]);
  } else if constexpr (M == 5) {
    const T lo = mx(mn(w[0], w[1]), mn(w[2], w[3]));
    const T hi = mn(mx(w[0], w[1]), mx(w[2], w[3]));
    return med3(lo, w[4], hi);
  } else if constexpr (M == 7) {
    T a1 = mn(w[0], w[1]), a2 = mn(w[2], w[3]), a3 = mn(w[4], w[5]);
    T b1 = mx(w[0], w[1]), b2 = mx(w[2], w[3]), b3 = mx(w[4], w[5]);
    order3(a1, a2, a3);
    order3(b1, b2, b3);
    return med3(mn(a3, b2), w[6], mx(a2, b1));
  } else {
    static_assert(M == 9);
    T l0 = w[0], m0 = w[1], h0 = w[2], l1 = w[3], m1 = w[4], h1 = w[5], l2 = w[6], m2 = w[7], h2 = w[8];
    order3(l0, m0, h0);
    order3(l1, m1, h1);
    order3(l2, m2, h2);
    return med3(mx(mx(l0, l1), l2), med3(m0, m1, m2), mn(mn(h0, h1), h2));
  }
}

// Window of M (3 to 9) over the history hist[0 .. M-2] (oldest first)
// followed by the source. Blocks of the source are staged behind the history
// on the stack before their outputs are stored.
template <int M, class T>
void ownsMedianSmall(const T* src, T* dst, int64_t len, const T* hist) {
  constexpr int64_t kBlock = 1024 / sizeof(T);
  T buf[kBlock + M - 1];
  std::memcpy(buf, hist, (M - 1) * sizeof(T));
  for (int64_t i = 0; i < len; i += kBlock) {
    const int64_t n = len - i < kBlock ? len - i : kBlock;
    std::memcpy(buf + M - 1, src + i, static_cast<std::size_t>(n) * sizeof(T));
    for (int64_t j = 0; j < n; ++j) dst[i + j] = medianNet<M>(buf + j);
    std::memmove(buf, buf + n, (M - 1) * sizeof(T));
  }
}

// Entries of the sorted-window path, at any byte address.
template <class E>
struct EntryArray {
  using Key = E;
  std::uint8_t* p;
  E operator[](std::int64_t i) const {
    E v;
    std::memcpy(&v, p + i * sizeof(E), sizeof(E));
    return v;
  }
  void set(std::int64_t i, E v) const { std::memcpy(p + i * sizeof(E), &v, sizeof(E)); }
  void swap(std::int64_t i, std::int64_t j) const {
    const E a = (*this)[i];
    set(i, (*this)[j]);
    set(j, a);
  }
};

// Window entries of the sorted path: integers widened to int32_t; floats as
// signed integers of their width ordered like the values (negative patterns
// with the magnitude bits flipped), so -NaN < -inf < -0 < +0 < +inf < +NaN.
// The ordered window then stays totally ordered whatever it holds, a NaN in
// it has a fixed place (at an end, by its sign) and the leaving element is
// found by its exact bits among the m ordered entries.
template <class T>
using WindowKey = std::conditional_t<sizeof(T) == 8, int64_t, int32_t>;

template <class T>
inline WindowKey<T> toKey(T x) {
  if constexpr (std::is_floating_point_v<T>) {
    using K = WindowKey<T>;
    K b;
    std::memcpy(&b, &x, sizeof b);
    return b < 0 ? K(b ^ std::numeric_limits<K>::max()) : b;
  } else {
    return WindowKey<T>(x);
  }
}
template <class T>
inline T fromKey(WindowKey<T> k) {
  if constexpr (std::is_floating_point_v<T>) {
    using K = WindowKey<T>;
    const K b = k < 0 ? K(k ^ std::numeric_limits<K>::max()) : k;
    T x;
    std::memcpy(&x, &b, sizeof x);
    return x;
  } else {
    return T(k);  // the low bits hold the input value
  }
}

// Sorted window of odd m >= 11: ordered keys at buf, the ring (arrival order)
// after them. Per output the leaving key is searched from the start, removed
// and the arriving key inserted by moving the entries between the two places.
template <class T>
void ownsMedianSorted(const T* src, T* dst, int64_t len, int64_t m, const T* hist, std::uint8_t* buf) {
  using E = WindowKey<T>;
  const EntryArray<E> ord{buf}, ring{buf + m * static_cast<int64_t>(sizeof(E))};
  const int64_t mid = (m - 1) / 2;
  if (hist != nullptr) {
    for (int64_t k = 0; k + 1 < m; ++k) {
      ord.set(k, toKey(hist[k]));
      ring.set(k, toKey(hist[k]));
    }
    ord.set(m - 1, toKey(src[0]));
    ring.set(m - 1, toKey(src[0]));
    sort::quickSort<false, false, 64>(ord, m);
  } else {
    const E k0 = toKey(src[0]);
    for (int64_t k = 0; k < m; ++k) {
      ord.set(k, k0);
      ring.set(k, k0);
    }
  }
  dst[0] = fromKey<T>(ord[mid]);
  int64_t r = 0;
  for (int64_t i = 1; i < len; ++i) {
    const E old = ring[r];
    int64_t p = 0;
    while (p + 1 < m && ord[p] != old) ++p;
    const E nw = toKey(src[i]);
    ring.set(r, nw);
    if (nw >= ord[p]) {
      while (p + 1 < m && nw > ord[p + 1]) {
        ord.set(p, ord[p + 1]);
        ++p;
      }
    } else {
      while (p > 0 && ord[p - 1] > nw) {
        ord.set(p, ord[p - 1]);
        --p;
      }
    }
    ord.set(p, nw);
    dst[i] = fromKey<T>(ord[mid]);
    r = r + 1 == m ? 0 : r + 1;
  }
}

}  // namespace ovk::stats

#endif  // OVK_SIGNAL_STATS_MEDIAN_H
