// Loop frame of the radix stage kernels (one per radix, instantiated by the
// unit that holds its butterfly): column vectors outside, blocks inside, the
// R-1 twiddle vectors of a group loaded once for all blocks, the last partial
// group under lane masks. Columns sit in the vector lanes as interleaved
// {re, im} pairs, so a butterfly never moves data between columns; every
// path runs the same butterfly, so results do not depend on the path.
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_FRAME_H
#define OVK_SIGNAL_TRANSFORM_RADIX_FRAME_H

#include <hwy/highway.h>

#include "signal/transform/core/stockham.h"
#include "signal/transform/radix/radix.h"

namespace ovk {
namespace radix {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
using D = fft::VecTag<T>;
template <class T>
using V = hn::Vec<D<T>>;

// Table group width: the columns of one 64-byte run.
template <class T>
constexpr int kGroup = 64 / static_cast<int>(sizeof(Cplx<T>));

// i*v exactly: (0 - v.im, v.re).
template <class T>
HWY_INLINE V<T> timesI(V<T> v) {
  const D<T> d;
  const V<T> s = hn::Reverse2(d, v);
  return hn::OddEven(s, hn::Sub(hn::Zero(d), s));
}
// -i*v exactly: (v.im, 0 - v.re).
template <class T>
HWY_INLINE V<T> timesMinusI(V<T> v) {
  const D<T> d;
  const V<T> s = hn::Reverse2(d, v);
  return hn::OddEven(hn::Sub(hn::Zero(d), s), s);
}

// x*w (forward) or x*conj(w) (inverse), the twiddle split into duplicated
// real parts wr and imaginary parts wi: the products with w.im are rounded,
// each product with w.re is fused with that term.
template <class T, bool kInv>
HWY_INLINE V<T> twiddleSplit(V<T> x, V<T> wr, V<T> wi) {
  const V<T> t = hn::Mul(hn::Reverse2(D<T>(), x), wi);
  return kInv ? fft::mulSubAdd(x, wr, t) : fft::mulAddSub(x, wr, t);
}

template <int R, class T, bool kInv>
struct Butterfly;

// u + i*v and u - i*v, one rounding per part.
template <class T>
HWY_INLINE V<T> addI(V<T> u, V<T> v) {
  const V<T> s = hn::Reverse2(D<T>(), v);
  return hn::OddEven(hn::Add(u, s), hn::Sub(u, s));
}
template <class T>
HWY_INLINE V<T> subI(V<T> u, V<T> v) {
  const V<T> s = hn::Reverse2(D<T>(), v);
  return hn::OddEven(hn::Sub(u, s), hn::Add(u, s));
}
// The same with the direction's sign: u - i*v forward, u + i*v inverse.
template <class T, bool kInv>
HWY_INLINE V<T> minusI(V<T> u, V<T> v) { return kInv ? addI<T>(u, v) : subI<T>(u, v); }
template <class T, bool kInv>
HWY_INLINE V<T> plusI(V<T> u, V<T> v) { return kInv ? subI<T>(u, v) : addI<T>(u, v); }
// A broadcast constant of the precision.
template <class T>
HWY_INLINE V<T> K(double dbl, float sgl) { return hn::Set(D<T>(), sizeof(T) == 8 ? T(dbl) : T(sgl)); }

}  // namespace radix

template <int R, class T, bool kInv>
void radixStage(const Cplx<T>* src, Cplx<T>* dst, int m, int count, const Cplx<T>* twiddles) {
  using namespace radix;
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;  // columns per vector
  constexpr int G = kGroup<T>;
  if (R == 2) count = 1;  // the outermost stage: one block
  if (m <= 0 || count <= 0) return;
  const T* s = reinterpret_cast<const T*>(src);
  T* o = reinterpret_cast<T*>(dst);
  const T* w = reinterpret_cast<const T*>(twiddles);
  const int64_t block = int64_t(R) * m;  // complex elements per block
  // Twiddles of the column vector at k, read whole and split once into their
  // duplicated real and imaginary parts for every block.
  struct Tw {
    V<T> r[R > 1 ? R - 1 : 1], i[R > 1 ? R - 1 : 1];
  };
  auto twiddlesAt = [&](int k, Tw& tw) {
    const T* wg = w + 2 * ((int64_t(k / G) * (R - 1)) * G + k % G);
    for (int r = 1; r < R; ++r) {
      const V<T> v = hn::LoadU(d, wg + 2 * int64_t(r - 1) * G);
      tw.r[r - 1] = hn::DupEven(v);
      tw.i[r - 1] = hn::DupOdd(v);
    }
  };
  auto columnOf = [](V<T>* t, const Tw& tw) {
    for (int r = 1; r < R; ++r) t[r] = twiddleSplit<T, kInv>(t[r], tw.r[r - 1], tw.i[r - 1]);
    radix::Butterfly<R, T, kInv>::run(t);
  };
  // A partial last group after full ones runs as a whole vector ending at
  // column m-1, computed together with the last full group from inputs all
  // loaded first: the columns they share get the same values from both.
  const int full = m / kCols;
  const int back = m - kCols;
  const bool overlap = full >= 1 && m % kCols != 0 && back % G + kCols <= G;
  // One block: each twiddle split as its row is taken, not held for later
  // blocks (at radix 16 the held splits went through the stack).
  auto oneBlock = [&](int k, V<T>* t) HWY_ATTR __attribute__((always_inline)) {
    const T* wg = w + 2 * ((int64_t(k / G) * (R - 1)) * G + k % G);
    for (int r = 1; r < R; ++r) {
      const V<T> v = hn::LoadU(d, wg + 2 * int64_t(r - 1) * G);
      t[r] = twiddleSplit<T, kInv>(t[r], hn::DupEven(v), hn::DupOdd(v));
    }
    radix::Butterfly<R, T, kInv>::run(t);
    for (int r = 0; r < R; ++r) hn::StoreU(t[r], d, o + 2 * (k + int64_t(r) * m));
  };
  for (int k = 0; k < m; k += kCols) {
    const int lanes = m - k < kCols ? m - k : kCols;
    if (lanes == kCols && count == 1) {
      V<T> t[R];
      if (overlap && k == (full - 1) * kCols) {
        // the back vector's inputs are all loaded before the shared
        // columns are stored (src may equal dst); then one column vector
        // after the other
        V<T> u[R];
        for (int r = 0; r < R; ++r) u[r] = hn::LoadU(d, s + 2 * (back + int64_t(r) * m));
        for (int r = 0; r < R; ++r) t[r] = hn::LoadU(d, s + 2 * (k + int64_t(r) * m));
        oneBlock(k, t);
        oneBlock(back, u);
        break;
      }
      for (int r = 0; r < R; ++r) t[r] = hn::LoadU(d, s + 2 * (k + int64_t(r) * m));
      oneBlock(k, t);
      continue;
    }
    Tw tw;
    twiddlesAt(k, tw);
    auto column = [&](V<T>* t) { columnOf(t, tw); };
    if (overlap && k == (full - 1) * kCols) {
      Tw tb;
      twiddlesAt(back, tb);
      for (int b = 0; b < count; ++b) {
        const int64_t base = b * block;
        V<T> t[R], u[R];
        for (int r = 0; r < R; ++r) {
          t[r] = hn::LoadU(d, s + 2 * (base + k + int64_t(r) * m));
          u[r] = hn::LoadU(d, s + 2 * (base + back + int64_t(r) * m));
        }
        columnOf(t, tw);
        columnOf(u, tb);
        for (int r = 0; r < R; ++r) {
          hn::StoreU(t[r], d, o + 2 * (base + k + int64_t(r) * m));
          hn::StoreU(u[r], d, o + 2 * (base + back + int64_t(r) * m));
        }
      }
      break;
    }
    if (lanes == kCols) {
      for (int b = 0; b < count; ++b) {
        const int64_t base = b * block + k;
        V<T> t[R];
        for (int r = 0; r < R; ++r) t[r] = hn::LoadU(d, s + 2 * (base + int64_t(r) * m));
        column(t);
        for (int r = 0; r < R; ++r) hn::StoreU(t[r], d, o + 2 * (base + int64_t(r) * m));
      }
      continue;
    }
    // Last partial group: lanes beyond column m-1 are not read (they enter
    // as zero). When it is the only group (m below the vector width), row r
    // may be stored whole as long as its surplus lanes stay inside the block:
    // they fall on later rows of the same group, loaded already and stored
    // after it. The other rows are stored under the mask.
    const auto mask = hn::FirstN(d, static_cast<size_t>(2 * lanes));
    int whole = 0;
    if (k == 0)
      while (whole < R - 1 && int64_t(whole) * m + kCols <= block) ++whole;
    // Below the vector width the masked store of a block's last row spans
    // the next block's first values: that block is loaded before the store,
    // so no load waits on a masked store it cannot take its data from.
    auto loadBlock = [&](int b, V<T>* t) {
      const int64_t base = b * block + k;
      for (int r = 0; r < R; ++r) t[r] = hn::MaskedLoad(mask, d, s + 2 * (base + int64_t(r) * m));
    };
    V<T> next[R];
    loadBlock(0, next);
    for (int b = 0; b < count; ++b) {
      const int64_t base = b * block + k;
      V<T> t[R];
      for (int r = 0; r < R; ++r) t[r] = next[r];
      if (b + 1 < count) loadBlock(b + 1, next);
      column(t);
      for (int r = 0; r < whole; ++r) hn::StoreU(t[r], d, o + 2 * (base + int64_t(r) * m));
      for (int r = whole; r < R; ++r) hn::BlendedStore(t[r], mask, d, o + 2 * (base + int64_t(r) * m));
    }
  }
}

// First stage of the prime-factor plan through the radix-P butterfly: for
// index entry j < count, transform i < m and output r < P,
//   dst[(j*m + i)*P + r] = sum over s of src[index[j] + i*stride + s*m*stride] * W^(r*s)
// (index not read when count == 1 and stride == 1). Transforms run in lanes,
// in output order; src and dst do not overlap.
template <int P, class T, bool kInv>
void firstStageByRadix(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t m, uint32_t count,
                       const int32_t* index) {
  using namespace radix;
  if (count == 0 || m == 0) return;
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
  const int64_t step = int64_t(m) * stride, total = int64_t(count) * m;
  const bool plain = count == 1 && stride == 1;
  HWY_ALIGN Cplx<T> buf[P][kCols];
  uint32_t j = 0, i = 0;
  for (int64_t t0 = 0; t0 < total; t0 += kCols) {
    const int live = total - t0 < kCols ? int(total - t0) : kCols;
    V<T> x[P];
    if (plain && live == kCols) {
      for (int q = 0; q < P; ++q) x[q] = hn::LoadU(d, &src[t0 + q * step].re);
      i += kCols;
    } else {
      for (int l = 0; l < kCols; ++l) {
        if (l >= live) {
          for (int q = 0; q < P; ++q) buf[q][l] = {T(0), T(0)};
          continue;
        }
        const Cplx<T>* at = src + (plain ? 0 : index[j]) + int64_t(i) * stride;
        for (int q = 0; q < P; ++q) buf[q][l] = at[q * step];
        if (++i == m) i = 0, ++j;
      }
      for (int q = 0; q < P; ++q) x[q] = hn::Load(d, &buf[q][0].re);
    }
    Butterfly<P, T, kInv>::run(x);
    for (int r = 0; r < P; ++r) hn::Store(x[r], d, &buf[r][0].re);
    for (int l = 0; l < live; ++l)
      for (int r = 0; r < P; ++r) dst[(t0 + l) * P + r] = buf[r][l];
  }
}

#define OVK_RADIX(R)                                                                             \
  template void radixStage<R, float, false>(const Complex32f*, Complex32f*, int, int,            \
                                            const Complex32f*);                                  \
  template void radixStage<R, float, true>(const Complex32f*, Complex32f*, int, int,             \
                                           const Complex32f*);                                   \
  template void radixStage<R, double, false>(const Complex64f*, Complex64f*, int, int,           \
                                             const Complex64f*);                                 \
  template void radixStage<R, double, true>(const Complex64f*, Complex64f*, int, int,            \
                                            const Complex64f*);                                 \
  template void firstStageByRadix<R, float, false>(const Complex32f*, uint32_t, Complex32f*,     \
                                                   uint32_t, uint32_t, const int32_t*);          \
  template void firstStageByRadix<R, float, true>(const Complex32f*, uint32_t, Complex32f*,      \
                                                  uint32_t, uint32_t, const int32_t*);           \
  template void firstStageByRadix<R, double, false>(const Complex64f*, uint32_t, Complex64f*,    \
                                                    uint32_t, uint32_t, const int32_t*);         \
  template void firstStageByRadix<R, double, true>(const Complex64f*, uint32_t, Complex64f*,     \
                                                   uint32_t, uint32_t, const int32_t*);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_FRAME_H
