// Direct O(N^2) DCT for short lengths that are not powers of two. The sums
// are unscaled; the front applies 1/sqrt(N) and sqrt(2/N). Mirror symmetry
// folds the input into sums (even outputs) and differences (odd outputs),
// and a running table index replaces every product and modulo.
#ifndef OVK_SIGNAL_DCT_DIRECT_H
#define OVK_SIGNAL_DCT_DIRECT_H

#include "signal/frame/element_at.h"
#include "signal/scalar/trig_one.h"

namespace ovk::dct {

// table[i] = cos(pi i / (2N)) for i < 4N.
template <class T>
void initTabDctDir(int n, T* table) {
  if (n < 1) return;
  const double step = 2.0 * 3.14159265358979323846 * (1.0 / (4.0 * n));
  for (int i = 0; i < 4 * n; ++i) table[i] = static_cast<T>(ovksCosOne(i * step));
}

// Sum of v[n] * cos(pi (2n+1) k / (2N)) over n < h, added to acc: four
// partial sums over n = 4i + j, each with its own running table index (the
// index of n steps by 2k, so each partial index steps by 8k mod 4N).
template <class T>
inline T foldedSum(const T* pairs, int part, int h, int k, int n4, const T* table, T acc) {
  const int step = 2 * k, step4 = 8 * k >= n4 ? 8 * k - n4 : 8 * k;  // 8k < 2 (4N)
  auto wrap = [n4](int i) { return i - (n4 & -int(i >= n4)); };  // no branch: the wrap is irregular
  T a0 = T(0), a1 = T(0), a2 = T(0), a3 = T(0);
  int i0 = k, i1 = wrap(i0 + step), i2 = wrap(i1 + step), i3 = wrap(i2 + step);
  const T* v = pairs + part;
  int i = 0;
  for (; i + 4 <= h; i += 4) {
    a0 += v[2 * i] * table[i0];
    a1 += v[2 * i + 2] * table[i1];
    a2 += v[2 * i + 4] * table[i2];
    a3 += v[2 * i + 6] * table[i3];
    i0 = wrap(i0 + step4);
    i1 = wrap(i1 + step4);
    i2 = wrap(i2 + step4);
    i3 = wrap(i3 + step4);
  }
  if (i < h) a0 += v[2 * i] * table[i0];
  if (i + 1 < h) a1 += v[2 * i + 2] * table[i1];
  if (i + 2 < h) a2 += v[2 * i + 4] * table[i2];
  return acc + ((a0 + a1) + (a2 + a3));
}

// Unscaled forward sums. The input is read completely (into the work pairs
// and the middle sample) before any output is written.
template <class T>
void sDctFwdDir(const T* src, T* dst, int n, const T* table, T* work) {
  const int h = n / 2, n4 = 4 * n;
  const bool odd = (n & 1) != 0;
  const T mid = odd ? loadAt(src, h) : T(0);
  T x0 = T(0), x1 = T(0);
  for (int i = 0; i < h; ++i) {
    const T a = loadAt(src, i), b = loadAt(src, n - 1 - i);
    work[2 * i] = a + b;
    work[2 * i + 1] = a - b;
    x0 += work[2 * i];
    if (!odd) x1 += work[2 * i + 1] * table[2 * i + 1];
  }
  if (odd) x0 += mid;
  for (int k = odd ? 1 : 2; k < n; ++k) {
    T acc = T(0);
    if (odd && (k & 1) == 0) acc = ((k / 2) & 1) ? -mid : mid;
    storeAt(dst, k, foldedSum(work, k & 1, h, k, n4, table, acc));
  }
  storeAt(dst, 0, x0);
  if (!odd) storeAt(dst, 1, x1);
}

// Unscaled inverse sums of the coefficients in src (already scaled); src is
// the front's work buffer, so it never aliases dst.
template <class T>
void sDctInvDir(const T* src, T* dst, int n, const T* table) {
  const int h = n / 2, n4 = 4 * n;
  for (int i = 0; i < h; ++i) {
    const int base = 2 * i + 1, step = 2 * base;
    T ev = src[0], od = T(0);
    int ie = step, io = base;
    for (int k = 1; k < n; k += 2) {
      od += src[k] * table[io];
      io += step;
      io -= n4 & -int(io >= n4);
      if (k + 1 < n) {
        ev += src[k + 1] * table[ie];
        ie += step;
        ie -= n4 & -int(ie >= n4);
      }
    }
    storeAt(dst, i, ev + od);
    storeAt(dst, n - 1 - i, ev - od);
  }
  if (n & 1) {
    T m = T(0);
    for (int k = 0; k < n; k += 2) m += ((k & 2) ? -src[k] : src[k]);
    storeAt(dst, h, m);
  }
}

}  // namespace ovk::dct

#endif
