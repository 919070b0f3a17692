// The radix-9 stage over several blocks. On split pairs the eighteen row
// vectors of a group and the network's values do not fit the sixteen vector
// registers: the network runs on the real parts and then on the imaginary
// parts (it works on each component alone until rows are formed with i),
// so each pass holds nine vectors and the other component waits in memory
// instead of being spilled and reloaded piecemeal. A group's twiddles are
// split once into memory and read there for every block (held in registers
// for all blocks, they spilled); each unit steps one row pointer. The
// columns after the whole groups fill vectors where they can (a partial
// group, two blocks in one pair, a lone column of four blocks).
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_STAGE9_H
#define OVK_SIGNAL_TRANSFORM_RADIX_STAGE9_H

#include "signal/transform/radix/butterfly9.h"
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

// A component of the butterfly's values until rows are formed with i: the
// network's arithmetic on v; a row formed from (P, z) keeps P in v and z in
// z, so that one pass of the butterfly over one component leaves the values
// the rows are formed from.
template <class T>
struct Part {
  V<T> v, z;
};
template <class T>
HWY_INLINE Part<T> add(Part<T> a, Part<T> b) { return {hn::Add(a.v, b.v), a.z}; }
template <class T>
HWY_INLINE Part<T> sub(Part<T> a, Part<T> b) { return {hn::Sub(a.v, b.v), a.z}; }
template <class T>
HWY_INLINE Part<T> mul(V<T> c, Part<T> a) { return {hn::Mul(c, a.v), a.z}; }
template <class T>
HWY_INLINE Part<T> mulAdd(V<T> c, Part<T> a, Part<T> b) { return {hn::MulAdd(c, a.v, b.v), a.z}; }
template <class T>
HWY_INLINE Part<T> negMulAdd(V<T> c, Part<T> a, Part<T> b) { return {hn::NegMulAdd(c, a.v, b.v), a.z}; }
template <class T, bool kInv, class U>
HWY_INLINE Part<U> minusI(Part<U> p, Part<U> z) { return {p.v, z.v}; }
template <class T, bool kInv, class U>
HWY_INLINE Part<U> plusI(Part<U> p, Part<U> z) { return {p.v, z.v}; }

template <class T, bool kInv>
struct GroupKernel<9, T, kInv> {
  static constexpr bool kOwn = true;
  // Out, its groups handed to run.
  template <class O>
  struct Own : O {
    static constexpr bool kOwnGroups = true;
  };
  // The stage over several blocks (radixStage, radixStageHalf): partial
  // column vectors of 16 bytes or more after whole ones written as plain
  // pieces (a masked store a row and block dominated the tails of three
  // columns; below one vector most rows are stored whole).
  static HWY_INLINE void stage(const Cplx<T>* src, Cplx<T>* dst, int m, int count, const Cplx<T>* w) {
    constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
    T* o = reinterpret_cast<T*>(dst);
    if (m > kCols && (m % kCols) * sizeof(Cplx<T>) >= 16)
      radixStageTo<9, T, kInv>(src, Own<ToCplx<T, 0, true, true>>{{o}}, m, count, w);
    else radixStageTo<9, T, kInv>(src, Own<ToCplx<T>>{{o}}, m, count, w);
  }
  static HWY_INLINE void stageHalf(const Cplx<T>* src, uint16_t* o, int m, int count, const Cplx<T>* w, float scale,
                                   V<float> s) {
    if (scale == 1.0f) radixStageTo<9, float, kInv>(src, Own<ToHalf<false>>{{o, s}}, m, count, w);
    else radixStageTo<9, float, kInv>(src, Own<ToHalf<true>>{{o, s}}, m, count, w);
  }
  // Over several blocks of at least one whole group in the plain layouts
  // (one block runs the frame's loop, which measured faster there; below a
  // group the frame's interleaved vectors give the rows the same bits as the
  // leaf pass that fuses the three-column record, NaN signs included);
  // *from: the columns after those done.
  template <int kLayout, class Out>
  static HWY_INLINE bool take(const T* s, Out out, int m, int count, const T* w, int* from) {
    if (kLayout != 0 || *from == 0) return false;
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
    V<T> re[R], im[R];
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
    Part<T> pr[R], pi[R];
    for (int r = 0; r < R; ++r) pr[r] = {re[r], re[r]}, pi[r] = {im[r], im[r]};
    Butterfly<R, T, kInv>::run(pr);
    Butterfly<R, T, kInv>::run(pi);
    // rows 1, 2, 6, 5 are P - i*z forward (+ inverse), rows 8, 7, 3, 4 the
    // other sign, (P, z) left in pr and pi at rows 1 to 4
    constexpr int kMinus[4] = {1, 2, 6, 5}, kPlus[4] = {8, 7, 3, 4};
    SV<T> t[R];
    t[0] = {pr[0].v, pi[0].v};
    for (int q = 0; q < 4; ++q) {
      const int at = q + 1;
      const SV<T> p{pr[at].v, pi[at].v}, z{pr[at].z, pi[at].z};
      t[kMinus[q]] = minusI<T, kInv>(p, z);
      t[kPlus[q]] = plusI<T, kInv>(p, z);
    }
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
    // the values of blocks j and j + 1 as one half vector
    auto pair = [&](const T* p, int j) HWY_ATTR {
      if constexpr (kCols == 2) return hn::LoadU(dh, p);
      else return hn::Combine(dh, hn::LoadU(dq, p + (j + 1) * bstep), hn::LoadU(dq, p + j * bstep));
    };
    V<T> t[R];
    for (int r = 0; r < R; ++r) {
      t[r] = hn::Combine(d, pair(at + (kCols == 2 ? bstep : 0), kCols == 2 ? 0 : 2), pair(at, 0));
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
      const auto halves = {hn::LowerHalf(dh, t[r]), hn::UpperHalf(dh, t[r])};
      int j = 0;
      for (const auto h : halves) {
        if constexpr (kCols == 2) {
          hn::StoreU(h, dh, p + int64_t(j++) * bstep);
        } else {
          hn::StoreU(hn::LowerHalf(dq, h), dq, p + int64_t(j++) * bstep);
          hn::StoreU(hn::UpperHalf(dq, h), dq, p + int64_t(j++) * bstep);
        }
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
