// Radix stage kernels of the mixed-radix complex DFT: in each of count blocks
// of R rows by m columns (element b*R*m + s*m + k), row s is multiplied by its
// twiddle w_s(k) (conjugated in the inverse) and every column gets an R-point
// DFT (exp(-2*pi*i*r*s/R) forward, exp(+...) inverse), written to row r of the
// same block of dst. The twiddle table holds, per group of G columns (G = 8
// single, 4 double), R-1 runs of G complex values for s = 1..R-1, zero-padded
// to whole groups. src may equal dst; lanes beyond column m-1 are neither read
// nor written. The radix-2 kernels transform one block and ignore count.
// Nothing is checked or reported.
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_RADIX_H
#define OVK_SIGNAL_TRANSFORM_RADIX_RADIX_H

#include <cstdint>

#include "signal/transform/core/cores.h"

namespace ovk {

template <class T>
using RadixStageFn = void (*)(const Cplx<T>* src, Cplx<T>* dst, int m, int count,
                              const Cplx<T>* twiddles);

// Whether the stage of radix R runs its whole column groups on split pairs
// (the others run interleaved throughout).
constexpr bool radixRunsSplit(int R) { return R != 12 && R != 13 && R != 15; }

// Whether the one-block stage of radix R over m columns runs a copy with its
// geometry fixed at compile time: interleaved rows and twiddles throughout
// (a plan gives such a last record the plain layouts).
constexpr bool radixFixedGeometry(int R, int m) {
  return (R == 10 && (m == 5 || m == 6 || m == 9 || m == 14 || m == 16)) || (R == 15 && (m == 8 || m == 16));
}

// The one-block stage of radix R over kM columns (radixFixedGeometry) as its
// copy of fixed geometry: radixStage<R, T, kInv>(src, dst, kM, 1, twiddles).
template <int R, class T, bool kInv, int kM>
void radixStageFixed(const Cplx<T>* src, Cplx<T>* dst, const Cplx<T>* twiddles);

// Copies of stages with the geometry fixed at compile time (constant row
// offsets and block count) for records the half-precision plans run (240,
// 384, 768): radixStageL<R, T, kInv, kLayout>(src, dst, kM, kCount,
// twiddles) and radixStageHalfL<R, kInv, kLayout>(src, dst, kM, 1,
// twiddles, scale) (kLayout 0: radixStage, radixStageHalf), the same bits.
// The general stages step their rows' offsets at run time; here they are
// constants of the instructions.
template <int R, class T, bool kInv, int kLayout, int kM, int kCount>
void radixStageFixedL(const Cplx<T>* src, Cplx<T>* dst, const Cplx<T>* twiddles);
template <int R, bool kInv, int kLayout, int kM>
void radixStageHalfFixedL(const Complex32f* src, Complex16f* dst, const Complex32f* twiddles, float scale);

// Layouts a stage can read, write and take its twiddles in (bits of
// kLayout). In the split layout each group of G columns of a row, the 64
// bytes at an element offset that is a multiple of G, holds the group's real
// parts as one vector and then its imaginary parts as another, both in the
// lane order splitGroups gives (not the column order); a split twiddle table
// holds each run of G twiddles so. Stages that hand rows on in the split
// layout spare the shuffles that de-interleave the rows after each load and
// re-interleave them before each store; the results are the same bits in
// every layout.
constexpr int kRowsInSplit = 1;    // src rows split
constexpr int kRowsOutSplit = 2;   // dst rows split
constexpr int kTwiddlesSplit = 4;  // the twiddle runs split

// The stage in the layouts kLayout names (0: radixStage). The layouts other
// than 0 exist for the radices that run split, always with kTwiddlesSplit,
// and need m a multiple of G (every column in a whole group).
template <int R, class T, bool kInv, int kLayout>
void radixStageL(const Cplx<T>* src, Cplx<T>* dst, int m, int count, const Cplx<T>* twiddles);

// groups whole 64-byte groups of G complex values at p from interleaved to
// the split layout, or back, in place (p at any address).
template <class T>
void splitGroups(Cplx<T>* p, int64_t groups);
template <class T>
void mergeGroups(Cplx<T>* p, int64_t groups);

template <int R, class T, bool kInv>
void radixStage(const Cplx<T>* src, Cplx<T>* dst, int m, int count, const Cplx<T>* twiddles);

// The same stage on single-precision src writing dst in half precision: each
// part multiplied by scale and rounded to single, then rounded to half
// (nearest even); dst at any byte address, apart from src.
template <int R, bool kInv>
void radixStageHalf(const Complex32f* src, Complex16f* dst, int m, int count, const Complex32f* twiddles,
                    float scale);
using RadixStageHalfFn = void (*)(const Complex32f* src, Complex16f* dst, int m, int count,
                                  const Complex32f* twiddles, float scale);
template <int R, bool kInv, int kLayout>
void radixStageHalfL(const Complex32f* src, Complex16f* dst, int m, int count, const Complex32f* twiddles,
                     float scale);

// First stage of the prime-factor plan (no twiddles) through the radix-P
// butterfly, for the lengths without a dedicated first-stage kernel: the
// contract of the first-stage kernels (see prime/prime.h).
template <int P, class T, bool kInv>
void firstStageByRadix(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t m, uint32_t count,
                       const int32_t* index);

// The named kernels of radices 2 to 5, one template per set over the precision.
template <class T>
inline void ownscDftFwd_Fact2(const Cplx<T>* s, Cplx<T>* d, int m, int c, const Cplx<T>* w) {
  radixStage<2, T, false>(s, d, m, c, w);
}
template <class T>
inline void ownscDftInv_Fact2(const Cplx<T>* s, Cplx<T>* d, int m, int c, const Cplx<T>* w) {
  radixStage<2, T, true>(s, d, m, c, w);
}
template <class T>
inline void ownscDftFwd_Fact3(const Cplx<T>* s, Cplx<T>* d, int m, int c, const Cplx<T>* w) {
  radixStage<3, T, false>(s, d, m, c, w);
}
template <class T>
inline void ownscDftInv_Fact3(const Cplx<T>* s, Cplx<T>* d, int m, int c, const Cplx<T>* w) {
  radixStage<3, T, true>(s, d, m, c, w);
}
template <class T>
inline void ownscDftFwd_Fact4(const Cplx<T>* s, Cplx<T>* d, int m, int c, const Cplx<T>* w) {
  radixStage<4, T, false>(s, d, m, c, w);
}
template <class T>
inline void ownscDftInv_Fact4(const Cplx<T>* s, Cplx<T>* d, int m, int c, const Cplx<T>* w) {
  radixStage<4, T, true>(s, d, m, c, w);
}
template <class T>
inline void ownscDftFwd_Fact5(const Cplx<T>* s, Cplx<T>* d, int m, int c, const Cplx<T>* w) {
  radixStage<5, T, false>(s, d, m, c, w);
}
template <class T>
inline void ownscDftInv_Fact5(const Cplx<T>* s, Cplx<T>* d, int m, int c, const Cplx<T>* w) {
  radixStage<5, T, true>(s, d, m, c, w);
}

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_RADIX_H
