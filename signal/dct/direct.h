// Direct O(N^2) DCT for short lengths that are not powers of two. The sums
// are unscaled; the front applies 1/sqrt(N) and sqrt(2/N). Mirror symmetry
// folds the input into sums (even outputs) and differences (odd outputs),
// and a running table index replaces every product and modulo.
#ifndef OVK_SIGNAL_DCT_DIRECT_H
#define OVK_SIGNAL_DCT_DIRECT_H

#include <hwy/highway.h>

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

// 256-bit vectors of T with same-width signed table indices: the index
// step modulo 4N and one gathered term x * table[idx].
template <class T>
struct DirLanes {
  using D = hwy::HWY_NAMESPACE::FixedTag<T, 32 / sizeof(T)>;
  using DI = hwy::HWY_NAMESPACE::RebindToSigned<D>;
  using TI = hwy::HWY_NAMESPACE::TFromD<DI>;
  using V = hwy::HWY_NAMESPACE::Vec<D>;
  using VI = hwy::HWY_NAMESPACE::Vec<DI>;
  static constexpr int kL = 32 / sizeof(T);
  D d;
  DI di;
  VI n4;
  explicit DirLanes(int n) : n4(hwy::HWY_NAMESPACE::Set(di, TI(4 * n))) {}
  VI wrap(VI i) const {
    namespace hn = hwy::HWY_NAMESPACE;
    return hn::IfThenElse(hn::Lt(i, n4), i, hn::Sub(i, n4));
  }
  V term(T x, VI idx, const T* table) const {
    namespace hn = hwy::HWY_NAMESPACE;
    return hn::Mul(hn::Set(d, x), hn::GatherIndex(d, table, idx));
  }
};

// Sums of v[n] * cos(pi (2n+1) k / (2N)) over n < h for the outputs
// k = k0, k0 + 2, ... below N (one parity: v holds the pair sums for even k,
// the differences for odd k), a 256-bit vector of outputs at a time. Each
// lane keeps four partial sums over n = 4i + j, each with its own running
// table index (the index of n steps by 2k, so each partial index steps by
// 8k mod 4N); the cosines are gathered. Lanes past the last output repeat
// k0 and are not stored.
template <class T>
void foldedSumsOfParity(const T* pairs, T* dst, int k0, int n, const T* table, bool odd, T mid) {
  namespace hn = hwy::HWY_NAMESPACE;
  using L = DirLanes<T>;
  using TI = typename L::TI;
  const L q(n);
  const int h = n / 2, part = k0 & 1;
  const T* v = pairs + part;
  const auto lanes2 = hn::ShiftLeft<1>(hn::Iota(q.di, 0)), nv = hn::Set(q.di, TI(n)), two = hn::Set(q.di, TI(2));
  const auto midv = hn::Set(q.d, mid);
  for (int kb = k0; kb < n; kb += 2 * L::kL) {
    const auto kbv = hn::Set(q.di, TI(kb)), kl = hn::Add(kbv, lanes2);
    const auto k = hn::IfThenElse(hn::Lt(kl, nv), kl, kbv), step = hn::Add(k, k), step4 = q.wrap(hn::ShiftLeft<3>(k));
    // mid enters even outputs of odd lengths with the sign of (-1)^(k/2);
    // the other sums start from +0.
    const auto acc = odd && part == 0 ? hn::IfThenElse(hn::RebindMask(q.d, hn::Eq(hn::And(k, two), two)), hn::Neg(midv), midv) : hn::Zero(q.d);
    auto i0 = k, i1 = q.wrap(hn::Add(i0, step)), i2 = q.wrap(hn::Add(i1, step)), i3 = q.wrap(hn::Add(i2, step));
    auto a0 = hn::Zero(q.d), a1 = a0, a2 = a0, a3 = a0;
    int i = 0;
    for (; i + 4 <= h; i += 4) {
      a0 = hn::Add(a0, q.term(v[2 * i], i0, table));
      a1 = hn::Add(a1, q.term(v[2 * i + 2], i1, table));
      a2 = hn::Add(a2, q.term(v[2 * i + 4], i2, table));
      a3 = hn::Add(a3, q.term(v[2 * i + 6], i3, table));
      i0 = q.wrap(hn::Add(i0, step4));
      i1 = q.wrap(hn::Add(i1, step4));
      i2 = q.wrap(hn::Add(i2, step4));
      i3 = q.wrap(hn::Add(i3, step4));
    }
    if (i < h) a0 = hn::Add(a0, q.term(v[2 * i], i0, table));
    if (i + 1 < h) a1 = hn::Add(a1, q.term(v[2 * i + 2], i1, table));
    if (i + 2 < h) a2 = hn::Add(a2, q.term(v[2 * i + 4], i2, table));
    alignas(32) T out[L::kL];
    hn::Store(hn::Add(acc, hn::Add(hn::Add(a0, a1), hn::Add(a2, a3))), q.d, out);
    for (int l = 0; l < L::kL && kb + 2 * l < n; ++l) storeAt(dst, kb + 2 * l, out[l]);
  }
}

// Unscaled forward sums. The input is read completely (into the work pairs
// and the middle sample) before any output is written.
template <class T>
void sDctFwdDir(const T* src, T* dst, int n, const T* table, T* work) {
  const int h = n / 2;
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
  foldedSumsOfParity(work, dst, 2, n, table, odd, mid);
  foldedSumsOfParity(work, dst, odd ? 1 : 3, n, table, odd, mid);
  storeAt(dst, 0, x0);
  if (!odd) storeAt(dst, 1, x1);
}

// Unscaled inverse sums of the coefficients in src (already scaled); src is
// the front's work buffer, so it never aliases dst. Output pairs i and
// N-1-i come from the sums ev (even k, from src[0]) and od (odd k), each
// added in order of k with a running table index stepping by 2 (2i+1)
// mod 4N; a 256-bit vector of i at a time, the cosines gathered. Lanes
// past the last i repeat the first and are not stored.
template <class T>
void sDctInvDir(const T* src, T* dst, int n, const T* table) {
  namespace hn = hwy::HWY_NAMESPACE;
  using L = DirLanes<T>;
  using TI = typename L::TI;
  const L q(n);
  const int h = n / 2;
  const auto hv = hn::Set(q.di, TI(h)), lanes = hn::Iota(q.di, 0), one = hn::Set(q.di, TI(1));
  for (int ib = 0; ib < h; ib += L::kL) {
    const auto ibv = hn::Set(q.di, TI(ib)), il = hn::Add(ibv, lanes);
    const auto i = hn::IfThenElse(hn::Lt(il, hv), il, ibv);
    const auto base = hn::Add(hn::Add(i, i), one), step = hn::Add(base, base);
    auto ev = hn::Set(q.d, src[0]), od = hn::Zero(q.d);
    auto ie = step, io = base;
    for (int k = 1; k < n; k += 2) {
      od = hn::Add(od, q.term(src[k], io, table));
      io = q.wrap(hn::Add(io, step));
      if (k + 1 < n) {
        ev = hn::Add(ev, q.term(src[k + 1], ie, table));
        ie = q.wrap(hn::Add(ie, step));
      }
    }
    alignas(32) T lo[L::kL], hi[L::kL];
    hn::Store(hn::Add(ev, od), q.d, lo);
    hn::Store(hn::Sub(ev, od), q.d, hi);
    for (int l = 0; l < L::kL && ib + l < h; ++l) {
      storeAt(dst, ib + l, lo[l]);
      storeAt(dst, n - 1 - ib - l, hi[l]);
    }
  }
  if (n & 1) {
    T m = T(0);
    for (int k = 0; k < n; k += 2) m += ((k & 2) ? -src[k] : src[k]);
    storeAt(dst, h, m);
  }
}

}  // namespace ovk::dct

#endif
