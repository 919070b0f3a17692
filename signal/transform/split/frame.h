// Stage frame of the split-format kernels of both precisions: the loops over
// blocks and columns, the loads and stores of the work-buffer layouts and
// the twiddle products, around a radix's butterfly. The caller's split
// arrays may sit at any byte address: one-lane steps read and write them
// through the element helpers (the one-lane vector load and store of the
// 128-bit target dereference a typed pointer).
//
// A butterfly is a functor bfly(xr, xi, shape) over arrays of R vectors
// holding the real and the imaginary parts of R rows of some columns; it
// leaves output k in element k. The shape says which kind of step runs (a
// column alone: column 0 of odd m, the last first-stage column of an odd
// count; interleaved columns; a full or a half blocked step), for
// butterflies whose summation order depends on it.
//
// Work-buffer rows are blocked or interleaved. A blocked group holds G
// consecutive elements as G real parts then G imaginary parts (16 bytes of
// each): double rows of even length are pair-blocked (G = 2), float rows of
// a length divisible by 4 quad-blocked (G = 4); other rows are {re, im}
// pairs. Either way element e starts at scalar offset 2e when e is a
// multiple of G, and row r of a block of R rows of m elements at 2rm.
//
// Double precision: blocked rows four columns per step while j < m - 2,
// then two when m mod 4 = 2; interleaved (odd m) rows column 0 alone and
// untwiddled, then four and finally two per step; twiddle records per column
// pair (blocked) or per column (interleaved). Single precision: blocked rows
// eight columns per step while j < m - 4, then four when m mod 8 = 4;
// interleaved rows column 0 alone for odd m, then eight, four and finally
// two per step; twiddle records per column quad (blocked) or per column pair
// (interleaved: pairs from column 0 for even m, from column 1 after a lone
// slot for odd m).
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_FRAME_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_FRAME_H

#include <hwy/highway.h>

#include <cstdint>
#include <type_traits>

#include "signal/frame/unaligned.h"

namespace ovk::split::frame {

namespace hn = hwy::HWY_NAMESPACE;

template <class D>
constexpr size_t kLanes = hn::MaxLanes(D());

// Shapes of a step: one interleaved column alone, interleaved columns (one,
// two or four lanes), a full or a half blocked step (four or two double
// columns, eight or four float columns).
enum Shape : int { kAlone, kPaired, kFour, kTwo };
template <int S>
using ShapeC = std::integral_constant<int, S>;
constexpr bool interleaved(int shape) { return shape == kAlone || shape == kPaired; }

// Elements per blocked group.
template <class T>
constexpr int kGroup = int(16 / sizeof(T));

// Real and imaginary parts of the columns at a row position g (scalar offset
// 2 * element): blocked two groups or one, interleaved one or more elements.
template <bool kInterleaved, class D, class T>
HWY_INLINE void loadParts(D d, const T* g, hn::Vec<D>& re, hn::Vec<D>& im) {
  constexpr int G = kGroup<T>;
  if constexpr (kLanes<D> == 1) {
    re = hn::LoadU(d, g);
    im = hn::LoadU(d, g + 1);
  } else if constexpr (kInterleaved) {
    hn::LoadInterleaved2(d, g, re, im);
  } else if constexpr (kLanes<D> == 2 * G) {
    const auto g0 = hn::LoadU(d, g), g1 = hn::LoadU(d, g + 2 * G);
    re = hn::ConcatLowerLower(d, g1, g0);
    im = hn::ConcatUpperUpper(d, g1, g0);
  } else {
    re = hn::LoadU(d, g);
    im = hn::LoadU(d, g + G);
  }
}
template <bool kInterleaved, class D, class T>
HWY_INLINE void storeParts(D d, hn::Vec<D> re, hn::Vec<D> im, T* g) {
  constexpr int G = kGroup<T>;
  if constexpr (kLanes<D> == 1) {
    hn::StoreU(re, d, g);
    hn::StoreU(im, d, g + 1);
  } else if constexpr (kInterleaved) {
    hn::StoreInterleaved2(re, im, d, g);
  } else if constexpr (kLanes<D> == 2 * G) {
    hn::StoreU(hn::ConcatLowerLower(d, im, re), d, g);
    hn::StoreU(hn::ConcatUpperUpper(d, im, re), d, g + 2 * G);
  } else {
    hn::StoreU(re, d, g);
    hn::StoreU(im, d, g + G);
  }
}

// Butterflies whose forward twiddle product on interleaved columns of
// element type T is two rounded products and a sum (no fused step) say so.
template <class Bfly, class T>
struct RoundedInterleaved {
  static constexpr bool value = false;
};

// x * w (forward) or x * conj(w) (inverse): the product with the twiddle's
// imaginary part, then one fused step per part (kRounded, forward: both
// products rounded).
template <bool kInv, bool kRounded = false, class V>
HWY_INLINE void mulTwiddle(V& xr, V& xi, V wr, V wi) {
  const V pi = hn::Mul(xi, wi), pr = hn::Mul(xr, wi);
  if constexpr (kRounded && !kInv) {
    const V yr = hn::Sub(hn::Mul(xr, wr), pi), yi = hn::Add(hn::Mul(xi, wr), pr);
    xr = yr;
    xi = yi;
    return;
  }
  const V yr = kInv ? hn::MulAdd(xr, wr, pi) : hn::MulSub(xr, wr, pi);
  const V yi = kInv ? hn::MulSub(xi, wr, pr) : hn::MulAdd(xi, wr, pr);
  xr = yr;
  xi = yi;
}

// Twiddles of row r (1 .. R - 1) for the columns of a step whose first
// column's record is tw.
template <int R, bool kInterleaved, class D, class T>
HWY_INLINE void loadTwiddle(D d, const T* tw, int r, hn::Vec<D>& wr, hn::Vec<D>& wi) {
  constexpr int G = kGroup<T>;
  if constexpr (kInterleaved && std::is_same_v<T, double> && kLanes<D> > 1) {
    // per column 2(R - 1) doubles
    const hn::RebindToSigned<D> di;
    const auto at = hn::Mul(hn::Iota(di, 0), hn::Set(di, 2 * (R - 1)));
    wr = hn::GatherIndex(d, tw + 2 * (r - 1), at);
    wi = hn::GatherIndex(d, tw + 2 * (r - 1) + 1, at);
  } else if constexpr (kInterleaved && kLanes<D> == 8) {
    // four column pairs, 4(R - 1) floats apart
    const hn::Half<D> dh;
    const T* e = tw + 4 * (r - 1);
    const auto lo = hn::Combine(d, hn::LoadU(dh, e + 4 * (R - 1)), hn::LoadU(dh, e));
    const auto hi = hn::Combine(d, hn::LoadU(dh, e + 12 * (R - 1)), hn::LoadU(dh, e + 8 * (R - 1)));
    wr = hn::ConcatEven(d, hi, lo);
    wi = hn::ConcatOdd(d, hi, lo);
  } else if constexpr (kInterleaved && kLanes<D> == 4) {
    // two column pairs, 4(R - 1) floats apart
    const auto p0 = hn::LoadU(d, tw + 4 * (r - 1)), p1 = hn::LoadU(d, tw + 4 * (R - 1) + 4 * (r - 1));
    wr = hn::ConcatEven(d, p1, p0);
    wi = hn::ConcatOdd(d, p1, p0);
  } else if constexpr (kInterleaved && kLanes<D> == 2) {
    hn::LoadInterleaved2(d, tw + 4 * (r - 1), wr, wi);
  } else if constexpr (kInterleaved) {
    wr = hn::LoadU(d, tw + 2 * (r - 1));
    wi = hn::LoadU(d, tw + 2 * (r - 1) + 1);
  } else if constexpr (kLanes<D> == 2 * G) {
    // two group records, 2G(R - 1) apart
    const auto g0 = hn::LoadU(d, tw + 2 * G * (r - 1)), g1 = hn::LoadU(d, tw + 2 * G * (R - 1 + r - 1));
    wr = hn::ConcatLowerLower(d, g1, g0);
    wi = hn::ConcatUpperUpper(d, g1, g0);
  } else {
    loadParts<false>(d, tw + 2 * G * (r - 1), wr, wi);
  }
}

// One step of a twiddled radix-R stage on the columns at src (row r at
// src + 2*r*m); tw is the first column's twiddle record (rows 1 .. R - 1),
// null for an untwiddled column. out(k, re, im) receives output row k.
template <int R, bool kInv, class D, int kShape, class T, class Bfly, class Out>
HWY_INLINE void stageStep(D d, ShapeC<kShape>, const T* src, int64_t m, const T* tw, const Bfly& bfly,
                      Out out) {
  constexpr bool kIl = interleaved(kShape);
  constexpr bool kRounded = RoundedInterleaved<Bfly, T>::value && kIl;
  using V = hn::Vec<D>;
  V xr[R], xi[R];
  for (int r = 0; r < R; ++r) loadParts<kIl>(d, src + 2 * r * m, xr[r], xi[r]);
  if (tw)
    for (int r = 1; r < R; ++r) {
      V wr, wi;
      loadTwiddle<R, kIl>(d, tw, r, wr, wi);
      mulTwiddle<kInv, kRounded>(xr[r], xi[r], wr, wi);
    }
  bfly(xr, xi, kShape);
  for (int k = 0; k < R; ++k) out(k, xr[k], xi[k]);
}

// The steps of one block of R rows of m columns: step(d, shape, j, tw) with
// the first column j and its twiddle record (null for column 0 of odd m).
template <int R, class T, class Step>
HWY_INLINE void blockSteps(int m, const T* tw, Step step) {
  using F = hn::FixedTag<T, 4 * kGroup<T> / 2>;  // a full blocked step
  using H = hn::FixedTag<T, kGroup<T>>;          // half of it
  using D4 = hn::FixedTag<T, 4>;
  using D2 = hn::FixedTag<T, 2>;
  using D1 = hn::FixedTag<T, 1>;
  constexpr int G = kGroup<T>;
  if (m % G == 0) {
    int j = 0;
    for (; j < m - G; j += 2 * G, tw += 4 * G * (R - 1)) step(F(), ShapeC<kFour>(), j, tw);
    if (m % (2 * G) == G) step(H(), ShapeC<kTwo>(), j, tw);
    return;
  }
  int j = 0;
  if (m & 1) {
    step(D1(), ShapeC<kAlone>(), 0, static_cast<const T*>(nullptr));
    j = 1;
  }
  if constexpr (sizeof(T) == 4)
    for (; j + 8 <= m; j += 8) step(F(), ShapeC<kPaired>(), j, tw + 2 * (R - 1) * j);
  for (; j + 4 <= m; j += 4) step(D4(), ShapeC<kPaired>(), j, tw + 2 * (R - 1) * j);
  if (j < m) step(D2(), ShapeC<kPaired>(), j, tw + 2 * (R - 1) * j);
}

// Single precision, m = 4: blocks b and b + 1 in one eight-lane step (the
// quad group of each row of both, the one twiddle record for both halves).
template <int R, bool kInv, class Bfly>
HWY_INLINE void blockPairStep(const float* src, float* dst, const float* tw, const Bfly& bfly) {
  using F = hn::FixedTag<float, 8>;
  using H = hn::FixedTag<float, 4>;
  const F d;
  const H h;
  using V = hn::Vec<F>;
  const float* s1 = src + 8 * R;
  V xr[R], xi[R];
  for (int r = 0; r < R; ++r) {
    xr[r] = hn::Combine(d, hn::LoadU(h, s1 + 8 * r), hn::LoadU(h, src + 8 * r));
    xi[r] = hn::Combine(d, hn::LoadU(h, s1 + 8 * r + 4), hn::LoadU(h, src + 8 * r + 4));
  }
  for (int r = 1; r < R; ++r) {
    hn::Vec<H> wr, wi;
    loadTwiddle<R, false>(h, tw, r, wr, wi);
    mulTwiddle<kInv>(xr[r], xi[r], hn::Combine(d, wr, wr), hn::Combine(d, wi, wi));
  }
  bfly(xr, xi, kTwo);
  float* o1 = dst + 8 * R;
  for (int k = 0; k < R; ++k) {
    hn::StoreU(hn::LowerHalf(h, xr[k]), h, dst + 8 * k);
    hn::StoreU(hn::LowerHalf(h, xi[k]), h, dst + 8 * k + 4);
    hn::StoreU(hn::UpperHalf(h, xr[k]), h, o1 + 8 * k);
    hn::StoreU(hn::UpperHalf(h, xi[k]), h, o1 + 8 * k + 4);
  }
}

// Middle stage in place (or src to dst): count blocks of R*m elements;
// single-precision blocks of four columns go two at a time.
template <int R, bool kInv, class T, class Bfly>
void middleStage(const T* src, T* dst, int m, int count, const T* tw, const Bfly& bfly) {
  int b = 0;
  if constexpr (sizeof(T) == 4)
    if (m == 4)
      for (; b + 2 <= count; b += 2)
        blockPairStep<R, kInv>(src + 8 * int64_t(b) * R, dst + 8 * int64_t(b) * R, tw, bfly);
  for (; b < count; ++b) {
    const int64_t base = 2 * int64_t(b) * R * m;
    blockSteps<R>(m, tw, [&](auto d, auto shape, int j, const T* t) {
      T* o = dst + base + 2 * j;
      stageStep<R, kInv>(d, shape, src + base + 2 * j, m, t, bfly, [&](int k, auto re, auto im) {
        storeParts<interleaved(shape)>(d, re, im, o + 2 * int64_t(k) * m);
      });
    });
  }
}

// Stage 0: one block of R*m elements into the split output.
template <int R, bool kInv, class T, class Bfly>
void lastStage(const T* src, T* dstRe, T* dstIm, int m, const T* tw, const Bfly& bfly) {
  blockSteps<R>(m, tw, [&](auto d, auto shape, int j, const T* t) {
    stageStep<R, kInv>(d, shape, src + 2 * j, m, t, bfly, [&](int k, auto re, auto im) {
      const int64_t at = int64_t(k) * m + j;
      if constexpr (kLanes<decltype(d)> == 1) {
        store<T>(dstRe + at, hn::GetLane(re));
        store<T>(dstIm + at, hn::GetLane(im));
      } else {
        hn::StoreU(re, d, dstRe + at);
        hn::StoreU(im, d, dstIm + at);
      }
    });
  });
}

// First stage of length P: count blocks of `columns` columns, untwiddled,
// each column's outputs at work element (t*columns + j)*P, blocked when the
// next stage's sub-length P is a multiple of the group, else interleaved.
// Double precision: the columns of all blocks four at a time by gathers
// through the index table, an odd count's last columns in a stream of their
// own. Single precision: the columns of all blocks in output order, eight
// at a time (then four, two, one) by gathers through the index table.
template <int P, class T, class Bfly>
void firstStage(const T* sr, const T* si, int stride, T* work, int columns, int count,
                const int32_t* idx, const Bfly& bfly) {
  constexpr int G = kGroup<T>;
  constexpr bool kBlocked = P % G == 0;
  const int64_t step = int64_t(stride) * columns;
  // Columns of lanes 0 .. live - 1 (all when live < 0) at the output
  // positions pos(c), the first at input offset in and the others at the
  // gather offsets at.
  auto run = [&](auto d, auto shape, auto pos, int live, int64_t in, auto at) {
    using D = decltype(d);
    constexpr int kL = int(kLanes<D>);
    hn::Vec<D> xr[P], xi[P];
    for (int k = 0; k < P; ++k) {
      if constexpr (kL == 1) {
        const T a = load<T>(sr + in + k * step), b = load<T>(si + in + k * step);
        xr[k] = hn::LoadU(d, &a);
        xi[k] = hn::LoadU(d, &b);
      } else {
        xr[k] = hn::GatherIndex(d, sr + in + k * step, at);
        xi[k] = hn::GatherIndex(d, si + in + k * step, at);
      }
    }
    bfly(xr, xi, decltype(shape)::value);
    alignas(32) T yr[P][kL], yi[P][kL];
    for (int k = 0; k < P; ++k) {
      hn::Store(xr[k], d, yr[k]);
      hn::Store(xi[k], d, yi[k]);
    }
    for (int c = 0; c < (live < 0 ? kL : live); ++c) {
      T* out = work + 2 * pos(c) * P;
      for (int k = 0; k < P; ++k) {
        const int64_t o = kBlocked ? 2 * G * (k / G) + k % G : 2 * k;
        out[o] = yr[k][c];
        out[o + (kBlocked ? G : 1)] = yi[k][c];
      }
    }
  };
  using D4 = hn::FixedTag<T, 4>;
  using D2 = hn::FixedTag<T, 2>;
  using D1 = hn::FixedTag<T, 1>;
  if constexpr (sizeof(T) == 4) {
    using D8 = hn::FixedTag<T, 8>;
    alignas(32) int32_t off[8];
    const int64_t total = int64_t(count) * columns;
    int t = 0, j = 0;
    auto lanes = [&](auto d, int64_t i0) {
      constexpr int kL = int(kLanes<decltype(d)>);
      for (int l = 0; l < kL; ++l) {
        off[l] = idx[t] + j * stride;
        if (++j == columns) j = 0, ++t;
      }
      auto pos = [i0](int c) { return i0 + c; };
      if constexpr (kL == 1) {
        run(d, ShapeC<kAlone>(), pos, -1, off[0], 0);
      } else {
        const hn::Rebind<int32_t, decltype(d)> dl;
        run(d, ShapeC<kPaired>(), pos, -1, 0, hn::LoadU(dl, off));
      }
    };
    int64_t i = 0;
    for (; i + 8 <= total; i += 8) lanes(D8(), i);
    if (i + 4 <= total) lanes(D4(), i), i += 4;
    if (i + 2 <= total) lanes(D2(), i), i += 2;
    if (i < total) lanes(D1(), i);
  } else {
    // The columns of all blocks four at a time by gathers through the index
    // table: the paired columns (all but an odd count's last) in one stream,
    // the lone last columns, whose butterflies may sum in another order, in
    // another. The last group of a stream runs one or two lanes when it has
    // as many columns; of three, it repeats its last column in the spare
    // lane and stores only its own.
    const hn::RebindToSigned<D4> d4;
    const hn::RebindToSigned<D2> d2;
    const int paired = columns - columns % 2;
    struct Lanes {
      alignas(32) int64_t in[4];
      int64_t out[4];
      int live = 0;
    } both[2];
    auto flush = [&](auto shape, Lanes& g) {
      for (int l = g.live; l < 4; ++l) g.in[l] = g.in[g.live - 1];
      auto pos = [&g](int c) { return g.out[c]; };
      if (g.live == 1) run(D1(), shape, pos, 1, g.in[0], 0);
      else if (g.live == 2) run(D2(), shape, pos, 2, 0, hn::LoadU(d2, g.in));
      else run(D4(), shape, pos, g.live, 0, hn::LoadU(d4, g.in));
      g.live = 0;
    };
    for (int t = 0; t < count; ++t) {
      const int64_t base = int64_t(t) * columns;
      for (int j = 0; j < columns; ++j) {
        Lanes& g = both[j < paired ? 0 : 1];
        g.in[g.live] = idx[t] + int64_t(j) * stride;
        g.out[g.live] = base + j;
        if (++g.live < 4) continue;
        if (j < paired) flush(ShapeC<kPaired>(), g);
        else flush(ShapeC<kAlone>(), g);
      }
    }
    if (both[0].live) flush(ShapeC<kPaired>(), both[0]);
    if (both[1].live) flush(ShapeC<kAlone>(), both[1]);
  }
}

}  // namespace ovk::split::frame

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_FRAME_H
