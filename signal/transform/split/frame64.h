// Stage frame of the double-precision split-format kernels: the loops over
// blocks and columns, the loads and stores of either work-buffer layout and
// the twiddle products, around a radix's butterfly.
//
// A butterfly is a functor bfly(xr, xi, paired) over arrays of R vectors
// holding the real and the imaginary parts of R rows of some columns; it
// leaves output k in element k. paired tells a one-lane step whether its
// column belongs to a column pair (every interleaved column but column 0,
// first-stage columns but the last of an odd count), for butterflies whose
// summation order depends on it. Even sub-lengths (pair-blocked rows) run four columns per
// step while j < m - 2 and a two-column step when m mod 4 = 2; odd ones
// (interleaved rows) one column per step, column 0 untwiddled.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_FRAME64_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_FRAME64_H

#include <hwy/highway.h>

#include <cstdint>

namespace ovk::split::frame {

namespace hn = hwy::HWY_NAMESPACE;

using D4 = hn::FixedTag<double, 4>;
using D2 = hn::FixedTag<double, 2>;
using D1 = hn::FixedTag<double, 1>;

template <class D>
constexpr size_t kLanes = hn::MaxLanes(D());

// Real and imaginary parts of the columns at a row position g (double offset
// 2 * element): four columns from two pair-blocked groups, two from one, one
// interleaved element.
template <class D>
inline void loadParts(D d, const double* g, hn::Vec<D>& re, hn::Vec<D>& im) {
  if constexpr (kLanes<D> == 4) {
    const auto g0 = hn::LoadU(d, g), g1 = hn::LoadU(d, g + 4);
    re = hn::ConcatLowerLower(d, g1, g0);
    im = hn::ConcatUpperUpper(d, g1, g0);
  } else {
    re = hn::LoadU(d, g);
    im = hn::LoadU(d, g + kLanes<D>);
  }
}
template <class D>
inline void storeParts(D d, hn::Vec<D> re, hn::Vec<D> im, double* g) {
  if constexpr (kLanes<D> == 4) {
    hn::StoreU(hn::ConcatLowerLower(d, im, re), d, g);
    hn::StoreU(hn::ConcatUpperUpper(d, im, re), d, g + 4);
  } else {
    hn::StoreU(re, d, g);
    hn::StoreU(im, d, g + kLanes<D>);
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
// src + 2*r*m); tw is the columns' twiddle record (rows 1 .. R - 1), null
// for an untwiddled column. out(k, re, im) receives output row k.
template <int R, bool kInv, class D, class Bfly, class Out>
inline void stageStep(D d, const double* src, int64_t m, const double* tw, const Bfly& bfly, Out out) {
  constexpr bool kRounded = RoundedInterleaved<Bfly>::value && kLanes<D> == 1;
  using V = hn::Vec<D>;
  V xr[R], xi[R];
  for (int r = 0; r < R; ++r) loadParts(d, src + 2 * r * m, xr[r], xi[r]);
  if (tw)
    for (int r = 1; r < R; ++r) {
      V wr, wi;
      if constexpr (kLanes<D> == 4) {
        const auto g0 = hn::LoadU(d, tw + 4 * (r - 1)), g1 = hn::LoadU(d, tw + 4 * (R - 1) + 4 * (r - 1));
        wr = hn::ConcatLowerLower(d, g1, g0);
        wi = hn::ConcatUpperUpper(d, g1, g0);
      } else {
        loadParts(d, tw + 2 * kLanes<D> * (r - 1), wr, wi);
      }
      mulTwiddle<kInv, kRounded>(xr[r], xi[r], wr, wi);
    }
  bfly(xr, xi, tw != nullptr);
  for (int k = 0; k < R; ++k) out(k, xr[k], xi[k]);
}

// The steps of one block of R rows of m columns: step(d, j, tw) with the
// first column j and its twiddle record (null for column 0 of odd m).
template <int R, class Step>
inline void blockSteps(int m, const double* tw, Step step) {
  if (m % 2 == 0) {
    int j = 0;
    for (; j < m - 2; j += 4, tw += 8 * (R - 1)) step(D4(), j, tw);
    if (m % 4 == 2) step(D2(), j, tw);
  } else {
    step(D1(), 0, static_cast<const double*>(nullptr));
    for (int j = 1; j < m; ++j) step(D1(), j, tw + 2 * (R - 1) * j);
  }
}

// Middle stage in place (or src to dst): count blocks of R*m elements.
template <int R, bool kInv, class Bfly>
void middleStage(const double* src, double* dst, int m, int count, const double* tw, const Bfly& bfly) {
  for (int b = 0; b < count; ++b) {
    const int64_t base = 2 * int64_t(b) * R * m;
    blockSteps<R>(m, tw, [&](auto d, int j, const double* t) {
      double* o = dst + base + 2 * j;
      stageStep<R, kInv>(d, src + base + 2 * j, m, t, bfly,
                         [&](int k, auto re, auto im) { storeParts(d, re, im, o + 2 * int64_t(k) * m); });
    });
  }
}

// Stage 0: one block of R*m elements into the split output.
template <int R, bool kInv, class Bfly>
void lastStage(const double* src, double* dstRe, double* dstIm, int m, const double* tw, const Bfly& bfly) {
  blockSteps<R>(m, tw, [&](auto d, int j, const double* t) {
    stageStep<R, kInv>(d, src + 2 * j, m, t, bfly, [&](int k, auto re, auto im) {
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
  const D1 d;
  const int64_t step = int64_t(stride) * columns;
  for (int t = 0; t < count; ++t)
    for (int j = 0; j < columns; ++j) {
      const int64_t in = idx[t] + int64_t(j) * stride;
      hn::Vec<D1> xr[P], xi[P];
      for (int k = 0; k < P; ++k) {
        xr[k] = hn::LoadU(d, sr + in + k * step);
        xi[k] = hn::LoadU(d, si + in + k * step);
      }
      bfly(xr, xi, j < columns - columns % 2);
      double* out = work + 2 * (int64_t(t) * columns + j) * P;
      if constexpr (P % 2 == 0) {
        for (int k = 0; k < P; k += 2) {
          hn::StoreU(xr[k], d, out + 2 * k);
          hn::StoreU(xr[k + 1], d, out + 2 * k + 1);
          hn::StoreU(xi[k], d, out + 2 * k + 2);
          hn::StoreU(xi[k + 1], d, out + 2 * k + 3);
        }
      } else {
        for (int k = 0; k < P; ++k) storeParts(d, xr[k], xi[k], out + 2 * k);
      }
    }
}

}  // namespace ovk::split::frame

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_FRAME64_H
