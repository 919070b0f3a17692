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
