// Stage frame of the double-precision split-format kernels: the loops over
// blocks and columns, the loads and stores of either work-buffer layout and
// the twiddle products, around a radix's butterfly.
//
// A butterfly is a functor bfly(xr, xi, shape) over arrays of R vectors
// holding the real and the imaginary parts of R rows of some columns; it
// leaves output k in element k. The shape says which kind of step runs
// (a column alone: column 0 of odd m, the last first-stage column of an odd
// count; paired interleaved columns; four or two pair-blocked columns), for
// butterflies whose summation order depends on it. Even sub-lengths (pair-blocked rows) run four columns per
// step while j < m - 2 and a two-column step when m mod 4 = 2; odd ones
// (interleaved rows) column 0 alone and untwiddled, then the others four
// (and finally two) per step.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_FRAME64_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_FRAME64_H

#include <hwy/highway.h>

#include <cstdint>
#include <type_traits>

namespace ovk::split::frame {

namespace hn = hwy::HWY_NAMESPACE;

using D4 = hn::FixedTag<double, 4>;
using D2 = hn::FixedTag<double, 2>;
using D1 = hn::FixedTag<double, 1>;

template <class D>
constexpr size_t kLanes = hn::MaxLanes(D());

// Shapes of a step: one interleaved column alone, interleaved columns of a
// pair (one, two or four lanes), four or two pair-blocked columns.
enum Shape : int { kAlone, kPaired, kFour, kTwo };
template <int S>
using ShapeC = std::integral_constant<int, S>;
constexpr bool interleaved(int shape) { return shape == kAlone || shape == kPaired; }

// Real and imaginary parts of the columns at a row position g (double offset
// 2 * element): pair-blocked four columns from two groups, two from one;
// interleaved one, two or four elements.
template <bool kInterleaved, class D>
inline void loadParts(D d, const double* g, hn::Vec<D>& re, hn::Vec<D>& im) {
  if constexpr (kLanes<D> == 1) {
    re = hn::LoadU(d, g);
    im = hn::LoadU(d, g + 1);
  } else if constexpr (kInterleaved && kLanes<D> == 4) {
    const auto lo = hn::LoadU(d, g), hi = hn::LoadU(d, g + 4);
    re = hn::ConcatEven(d, hi, lo);
    im = hn::ConcatOdd(d, hi, lo);
  } else if constexpr (kInterleaved) {
    const auto a = hn::LoadU(d, g), b = hn::LoadU(d, g + 2);
    re = hn::InterleaveLower(d, a, b);
    im = hn::InterleaveUpper(d, a, b);
  } else if constexpr (kLanes<D> == 4) {
    const auto g0 = hn::LoadU(d, g), g1 = hn::LoadU(d, g + 4);
    re = hn::ConcatLowerLower(d, g1, g0);
    im = hn::ConcatUpperUpper(d, g1, g0);
  } else {
    re = hn::LoadU(d, g);
    im = hn::LoadU(d, g + 2);
  }
}
template <bool kInterleaved, class D>
inline void storeParts(D d, hn::Vec<D> re, hn::Vec<D> im, double* g) {
  if constexpr (kLanes<D> == 1) {
    hn::StoreU(re, d, g);
    hn::StoreU(im, d, g + 1);
  } else if constexpr (kInterleaved) {
    const auto lo = hn::InterleaveLower(d, re, im), hi = hn::InterleaveUpper(d, re, im);
    if constexpr (kLanes<D> == 4) {
      hn::StoreU(hn::ConcatLowerLower(d, hi, lo), d, g);
      hn::StoreU(hn::ConcatUpperUpper(d, hi, lo), d, g + 4);
    } else {
      hn::StoreU(lo, d, g);
      hn::StoreU(hi, d, g + 2);
    }
  } else if constexpr (kLanes<D> == 4) {
    hn::StoreU(hn::ConcatLowerLower(d, im, re), d, g);
    hn::StoreU(hn::ConcatUpperUpper(d, im, re), d, g + 4);
  } else {
    hn::StoreU(re, d, g);
    hn::StoreU(im, d, g + 2);
  }
}

// Butterflies whose forward twiddle product on interleaved columns is two
// rounded products and a sum (no fused step) say so here.
template <class Bfly>
struct RoundedInterleaved {
  static constexpr bool value = false;
};

// x * w (forward) or x * conj(w) (inverse): the product with the twiddle's
// imaginary part, then one fused step per part (kRounded, forward: both
// products rounded).
template <bool kInv, bool kRounded = false, class V>
inline void mulTwiddle(V& xr, V& xi, V wr, V wi) {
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

// One step of a twiddled radix-R stage on the columns at src (row r at
// src + 2*r*m); tw is the first column's twiddle record (rows 1 .. R - 1),
// null for an untwiddled column. out(k, re, im) receives output row k.
template <int R, bool kInv, class D, int kShape, class Bfly, class Out>
inline void stageStep(D d, ShapeC<kShape>, const double* src, int64_t m, const double* tw,
                      const Bfly& bfly, Out out) {
  constexpr bool kIl = interleaved(kShape);
  constexpr bool kRounded = RoundedInterleaved<Bfly>::value && kIl;
  using V = hn::Vec<D>;
  V xr[R], xi[R];
  for (int r = 0; r < R; ++r) loadParts<kIl>(d, src + 2 * r * m, xr[r], xi[r]);
  if (tw)
    for (int r = 1; r < R; ++r) {
      V wr, wi;
      if constexpr (kIl && kLanes<D> > 1) {
        // Interleaved records are 2(R - 1) doubles per column.
        const hn::RebindToSigned<D> di;
        const auto at = hn::Mul(hn::Iota(di, 0), hn::Set(di, 2 * (R - 1)));
        wr = hn::GatherIndex(d, tw + 2 * (r - 1), at);
        wi = hn::GatherIndex(d, tw + 2 * (r - 1) + 1, at);
      } else if constexpr (!kIl && kLanes<D> == 4) {
        const auto g0 = hn::LoadU(d, tw + 4 * (r - 1)), g1 = hn::LoadU(d, tw + 4 * (R - 1) + 4 * (r - 1));
        wr = hn::ConcatLowerLower(d, g1, g0);
        wi = hn::ConcatUpperUpper(d, g1, g0);
      } else {
        loadParts<kIl>(d, tw + 2 * kLanes<D> * (r - 1), wr, wi);
      }
      mulTwiddle<kInv, kRounded>(xr[r], xi[r], wr, wi);
    }
  bfly(xr, xi, kShape);
  for (int k = 0; k < R; ++k) out(k, xr[k], xi[k]);
}

// The steps of one block of R rows of m columns: step(d, shape, j, tw) with
// the first column j and its twiddle record (null for column 0 of odd m).
template <int R, class Step>
inline void blockSteps(int m, const double* tw, Step step) {
  if (m % 2 == 0) {
    int j = 0;
    for (; j < m - 2; j += 4, tw += 8 * (R - 1)) step(D4(), ShapeC<kFour>(), j, tw);
    if (m % 4 == 2) step(D2(), ShapeC<kTwo>(), j, tw);
  } else {
    step(D1(), ShapeC<kAlone>(), 0, static_cast<const double*>(nullptr));
    int j = 1;
    for (; j + 4 <= m; j += 4) step(D4(), ShapeC<kPaired>(), j, tw + 2 * (R - 1) * j);
    if (j < m) step(D2(), ShapeC<kPaired>(), j, tw + 2 * (R - 1) * j);
  }
}

// Middle stage in place (or src to dst): count blocks of R*m elements.
template <int R, bool kInv, class Bfly>
void middleStage(const double* src, double* dst, int m, int count, const double* tw, const Bfly& bfly) {
  for (int b = 0; b < count; ++b) {
    const int64_t base = 2 * int64_t(b) * R * m;
    blockSteps<R>(m, tw, [&](auto d, auto shape, int j, const double* t) {
      double* o = dst + base + 2 * j;
      stageStep<R, kInv>(d, shape, src + base + 2 * j, m, t, bfly, [&](int k, auto re, auto im) {
        storeParts<interleaved(shape)>(d, re, im, o + 2 * int64_t(k) * m);
      });
    });
  }
}

// Stage 0: one block of R*m elements into the split output.
template <int R, bool kInv, class Bfly>
void lastStage(const double* src, double* dstRe, double* dstIm, int m, const double* tw, const Bfly& bfly) {
  blockSteps<R>(m, tw, [&](auto d, auto shape, int j, const double* t) {
    stageStep<R, kInv>(d, shape, src + 2 * j, m, t, bfly, [&](int k, auto re, auto im) {
      hn::StoreU(re, d, dstRe + int64_t(k) * m + j);
      hn::StoreU(im, d, dstIm + int64_t(k) * m + j);
    });
  });
}

// First stage of length P: count blocks of `columns` columns, untwiddled,
// each column's outputs at work element (t*columns + j)*P, pair-blocked for
// even P, interleaved for odd P.
template <int P, class Bfly>
void firstStage(const double* sr, const double* si, int stride, double* work, int columns, int count,
                const int32_t* idx, const Bfly& bfly) {
  const int64_t step = int64_t(stride) * columns;
  // Columns j .. j + lanes - 1 of block t: gathered at the column stride,
  // outputs written column by column.
  auto run = [&](auto d, auto shape, int t, int j) {
    using D = decltype(d);
    constexpr int kL = int(kLanes<D>);
    const int64_t in = idx[t] + int64_t(j) * stride;
    hn::Vec<D> xr[P], xi[P];
    if constexpr (kL == 1) {
      for (int k = 0; k < P; ++k) {
        xr[k] = hn::LoadU(d, sr + in + k * step);
        xi[k] = hn::LoadU(d, si + in + k * step);
      }
    } else {
      const hn::RebindToSigned<D> di;
      const auto at = hn::Mul(hn::Iota(di, 0), hn::Set(di, int64_t(stride)));
      for (int k = 0; k < P; ++k) {
        xr[k] = hn::GatherIndex(d, sr + in + k * step, at);
        xi[k] = hn::GatherIndex(d, si + in + k * step, at);
      }
    }
    bfly(xr, xi, decltype(shape)::value);
    alignas(32) double yr[P][kL], yi[P][kL];
    for (int k = 0; k < P; ++k) {
      hn::Store(xr[k], d, yr[k]);
      hn::Store(xi[k], d, yi[k]);
    }
    for (int c = 0; c < kL; ++c) {
      double* out = work + 2 * (int64_t(t) * columns + j + c) * P;
      for (int k = 0; k < P; ++k) {
        const int64_t at = P % 2 ? 2 * k : 4 * (k >> 1) + (k & 1);
        out[at] = yr[k][c];
        out[at + (P % 2 ? 1 : 2)] = yi[k][c];
      }
    }
  };
  for (int t = 0; t < count; ++t) {
    int j = 0;
    for (; j + 4 <= columns - columns % 2; j += 4) run(D4(), ShapeC<kPaired>(), t, j);
    for (; j + 2 <= columns - columns % 2; j += 2) run(D2(), ShapeC<kPaired>(), t, j);
    if (j < columns) run(D1(), ShapeC<kAlone>(), t, j);
  }
}

}  // namespace ovk::split::frame

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_FRAME64_H
