// Whole column groups of the radix-9 stage. On split pairs the eighteen row
// vectors of a group and the network's values do not fit the sixteen vector
// registers: the network runs on the real parts and then on the imaginary
// parts (it works on each component alone until rows are formed with i),
// so each pass holds nine vectors and the other component waits in memory
// instead of being spilled and reloaded piecemeal. Twiddles are read and
// split as their row is taken, for every block (held, they spilled).
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_STAGE9_H
#define OVK_SIGNAL_TRANSFORM_RADIX_STAGE9_H

#include "signal/transform/radix/butterfly9.h"
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

template <class T, bool kInv>
struct GroupKernel<9, T, kInv> {
  // Over several blocks of at least one whole group in the plain layouts
  // (one block runs the frame's loop, which measured faster there; below a
  // group the frame's interleaved vectors give the rows the same bits as the
  // leaf pass that fuses the three-column record, NaN signs included);
  // *from: the columns after those done.
  template <int kLayout, class Out>
  static HWY_INLINE bool take(const T* s, Out out, int m, int count, const T* w, int* from) {
    if (kLayout != 0 || count == 1 || *from == 0) return false;
    *from = run(s, out, m, count, w, *from);
    return true;
  }
  // How a unit's second half of columns is read and written: whole, its
  // first lanes only (the rest enter as zero), or read and not written.
  enum Hi { kWhole, kFirst, kNone };
  // One split pair of columns through the stage: row r of the first half at
  // at + r*step, of the second at at + r*step + delta, written at o + r*step
  // (and + delta); tws the pair's twiddles split, re then im for each row.
  template <Hi kHi, class Out, class M>
  static HWY_INLINE void unit(const T* at, int64_t delta, int64_t o, int64_t step, const T (*tws)[hn::MaxLanes(D<T>())],
                              Out out, M mask, size_t n) {
    const D<T> d;
    constexpr int R = 9;
    V<T> re[R], im[R], ro[R], io[R];
    for (int r = 0; r < R; ++r) {
      const V<T> b = kHi == kFirst ? hn::MaskedLoad(mask, d, at + delta) : hn::LoadU(d, at + delta);
      SV<T> x = split<T>(hn::LoadU(d, at), b);
      at += step;
      // one pointer stepped from row to row, not nine kept apart
      __asm__("" : "+r"(at));
      if (r > 0) x = twiddleSplit<T, kInv>(x, hn::Load(d, tws[2 * (r - 1)]), hn::Load(d, tws[2 * (r - 1) + 1]));
      re[r] = x.re;
      im[r] = x.im;
    }
    Butterfly<R, T, kInv>::network(re, ro);
    Butterfly<R, T, kInv>::network(im, io);
    SV<T> y[R], t[R];
    for (int r = 0; r < R; ++r) y[r] = {ro[r], io[r]};
    Butterfly<R, T, kInv>::combine(y, t);
    for (int r = 0; r < R; ++r) {
      V<T> lo, hi;
      merge<T>(t[r], &lo, &hi);
      out.put(lo, o);
      if constexpr (kHi == kWhole) out.put(hi, o + delta);
      if constexpr (kHi == kFirst) out.putFirst(hi, mask, n, o + delta);
      o += step;
      __asm__("" : "+r"(o));
    }
  }
  // The lone last column, at `at` in the first of kCols blocks bstep floats
  // apart, of those blocks in one vector (block j in lanes j), written at
  // out.o + o; wk its twiddles. Every row is loaded before any is stored.
  template <class Out>
  static HWY_INLINE void packed(const T* at, int64_t bstep, int64_t o, int64_t step, const T* wk, Out out) {
    const D<T> d;
    const hn::Half<D<T>> dh;
    const hn::Half<decltype(dh)> dq;
    constexpr int R = 9;
    constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
    constexpr int G = kGroup<T>;
    V<T> t[R];
    for (int r = 0; r < R; ++r) {
      if constexpr (kCols == 2) {
        t[r] = hn::Combine(d, hn::LoadU(dh, at + bstep), hn::LoadU(dh, at));
      } else {
        const auto lo = hn::Combine(dh, hn::LoadU(dq, at + bstep), hn::LoadU(dq, at));
        const auto hi = hn::Combine(dh, hn::LoadU(dq, at + 3 * bstep), hn::LoadU(dq, at + 2 * bstep));
        t[r] = hn::Combine(d, hi, lo);
      }
      at += step;
      __asm__("" : "+r"(at));
    }
    for (int r = 1; r < R; ++r) {
      const T* wr = wk + 2 * int64_t(r - 1) * G;
      t[r] = twiddleSplit<T, kInv>(t[r], hn::Set(d, wr[0]), hn::Set(d, wr[1]));
    }
    Butterfly<R, T, kInv>::run(t);
    T* p = out.o + o;
    for (int r = 0; r < R; ++r) {
      const auto lo = hn::LowerHalf(dh, t[r]), hi = hn::UpperHalf(dh, t[r]);
      if constexpr (kCols == 2) {
        hn::StoreU(lo, dh, p);
        hn::StoreU(hi, dh, p + bstep);
      } else {
        hn::StoreU(hn::LowerHalf(dq, lo), dq, p);
        hn::StoreU(hn::UpperHalf(dq, lo), dq, p + bstep);
        hn::StoreU(hn::LowerHalf(dq, hi), dq, p + 2 * bstep);
        hn::StoreU(hn::UpperHalf(dq, hi), dq, p + 3 * bstep);
      }
      p += step;
      __asm__("" : "+r"(p));
    }
  }
  // Columns [0, end) of every block (end a multiple of the group width),
  // then the columns after them where they fill a vector: more than a
  // vector as one partial group a block, exactly a vector as the pair of two
  // blocks (their twiddles the same), a lone column packed over blocks.
  // Rows and twiddles interleaved; returns the columns done in every block.
  template <class Out>
  static HWY_NOINLINE int run(const T* s, Out out, int m, int count, const T* w, int end) {
    const D<T> d;
    constexpr int R = 9;
    constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
    constexpr int G = kGroup<T>;
    const int64_t block = int64_t(R) * m, step = 2 * int64_t(m);
    const int rest = m - end;
    const auto whole = hn::FirstN(d, 2 * kCols);
    // the twiddles of the group at k split for all blocks, read back as
    // memory operands; same: a vector's twiddles in both halves
    HWY_ALIGN T tws[2 * (R - 1)][2 * kCols];
    auto splitTwiddles = [&](int k, bool same) HWY_ATTR {
      const T* wg = w + 2 * (int64_t(k / G) * (R - 1)) * G;
      for (int r = 1; r < R; ++r) {
        const T* wr = wg + 2 * int64_t(r - 1) * G;
        const V<T> a = hn::LoadU(d, wr);
        const SV<T> tw = split<T>(a, same ? a : hn::LoadU(d, wr + 2 * kCols));
        hn::Store(tw.re, d, tws[2 * (r - 1)]);
        hn::Store(tw.im, d, tws[2 * (r - 1) + 1]);
      }
    };
    for (int k = 0; k < end; k += G) {
      splitTwiddles(k, false);
      for (int b = 0; b < count; ++b)
        unit<kWhole>(s + 2 * (b * block + k), 2 * kCols, 2 * (b * block + k), step, tws, out, whole, 0);
    }
    if (rest > kCols) {
      const size_t n = static_cast<size_t>(2 * (rest - kCols));
      const auto mask = hn::FirstN(d, n);
      splitTwiddles(end, false);
      for (int b = 0; b < count; ++b)
        unit<kFirst>(s + 2 * (b * block + end), 2 * kCols, 2 * (b * block + end), step, tws, out, mask, n);
      return m;
    }
    if (rest == kCols) {
      splitTwiddles(end, true);
      int b = 0;
      for (; b + 1 < count; b += 2)
        unit<kWhole>(s + 2 * (b * block + end), 2 * block, 2 * (b * block + end), step, tws, out, whole, 0);
      if (b < count)  // the last block alone, in both halves
        unit<kNone>(s + 2 * (b * block + end), 0, 2 * (b * block + end), step, tws, out, whole, 0);
      return m;
    }
    if constexpr (Out::kPacksBlocks) {
      if (rest == 1 && count % kCols == 0) {
        const T* wk = w + 2 * (int64_t(end / G) * (R - 1)) * G;
        for (int b = 0; b < count; b += kCols)
          packed(s + 2 * (b * block + end), 2 * block, 2 * (b * block + end), step, wk, out);
        return m;
      }
    }
    return end;
  }
};

}  // namespace radix
}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_STAGE9_H
