// The pair form of an odd-length real DFT, written once for the straight-line
// small real kernels, the prime stages and the factor stages of the real
// prime-factor DFT. A length or radix n is described by a roots policy:
//   n()      the length (odd),
//   c(i), s(i)  cos(2*pi*i/n) and sin(2*pi*i/n), 0 <= i < n.
// FixedRoots<T, N> holds the built-in constants (the compiler unrolls every
// loop over them into straight-line code); TableRoots<T> reads a direct table
// D[q] = (cos, -sin)(2*pi*q/n) at run time. Indices (a*b) mod n are kept
// incrementally, one addition and one conditional subtraction per term.
#ifndef OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_PAIR_H
#define OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_PAIR_H

#include <cmath>

#include "signal/frame/unaligned.h"
#include "signal/transform/core/cores.h"
#include "signal/transform/dft_small/roots.h"

namespace ovk::dft {

template <class T, int N>
struct FixedRoots {
  static constexpr int n() { return N; }
  static constexpr T c(int i) {
    using R = SmallRoots<T, N>;
    return i <= (N - 1) / 2 ? R::c[i] : R::c[N - i];
  }
  static constexpr T s(int i) {
    using R = SmallRoots<T, N>;
    return i <= (N - 1) / 2 ? R::s[i] : -R::s[N - i];
  }
};

template <class T>
struct TableRoots {
  const Cplx<T>* d;
  int len;
  int n() const { return len; }
  T c(int i) const { return d[i].re; }
  T s(int i) const { return -d[i].im; }
};

// Advances the index i by a modulo n (0 <= a < n).
inline int stepMod(int i, int a, int n) {
  i += a;
  return i >= n ? i - n : i;
}

// Forward pair form. x(q) yields sample q, q = 0..n-1; out receives the Perm
// spectrum X_0, Re X_1, Im X_1, ... at out[0..n-1] (any byte address). pairs holds n - 1 values
// of scratch. Every product scales by `scale` folded into x_0 and the first
// pair sums and differences (kScaled false leaves them unscaled).
template <bool kScaled, class T, class Roots, class X>
inline void pairFwd(const Roots& rt, X x, T* out, T* pairs, T scale) {
  const int n = rt.n(), h = (n + 1) / 2;
  T x0 = x(0);
  if constexpr (kScaled) x0 *= scale;
  for (int k = 1; k < h; ++k) {
    const T a = x(k), b = x(n - k);
    T s = a + b, d = a - b;
    if constexpr (kScaled) {
      s *= scale;
      d *= scale;
    }
    pairs[2 * k - 2] = s;
    pairs[2 * k - 1] = d;
  }
  T y0 = x0;
  for (int k = 1; k < h; ++k) y0 += pairs[2 * k - 2];
  store<T>(out + 0, y0);
  for (int m = 1; m < h; ++m) {
    T re = x0, im = 0;
    int idx = 0;
    for (int k = 1; k < h; ++k) {
      idx = stepMod(idx, m, n);
      re = std::fma(pairs[2 * k - 2], rt.c(idx), re);
      im = std::fma(pairs[2 * k - 1], -rt.s(idx), im);
    }
    store<T>(out + (2 * m - 1), re);
    store<T>(out + (2 * m), im);
  }
}

// Inverse pair form: X(t) yields Perm value t of the spectrum, y(q, v) stores
// output sample q. The stored pairs enter doubled (times 2*scale for the
// scaled form; the doubling is exact), X_0 times scale. pairs: n - 1 values.
template <bool kScaled, class T, class Roots, class X, class Y>
inline void pairInv(const Roots& rt, X X_, Y y, T* pairs, T scale) {
  const int n = rt.n(), h = (n + 1) / 2;
  T r0 = X_(0);
  T two = T(2);
  if constexpr (kScaled) {
    r0 *= scale;
    two *= scale;
  }
  for (int m = 1; m < h; ++m) {
    pairs[2 * m - 2] = two * X_(2 * m - 1);
    pairs[2 * m - 1] = two * X_(2 * m);
  }
  T y0 = r0;
  for (int m = 1; m < h; ++m) y0 += pairs[2 * m - 2];
  y(0, y0);
  for (int q = 1; q < h; ++q) {
    T a = r0, b = 0;
    int idx = 0;
    for (int m = 1; m < h; ++m) {
      idx = stepMod(idx, q, n);
      a = std::fma(pairs[2 * m - 2], rt.c(idx), a);
      b = std::fma(pairs[2 * m - 1], -rt.s(idx), b);
    }
    y(q, a + b);
    y(n - q, a - b);
  }
}

}  // namespace ovk::dft

#endif  // OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_PAIR_H
