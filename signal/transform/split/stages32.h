// Stage kernels of the single-precision split-format DFT.
//
// First stages of length P (2, 3, 4, 5, 6, 7, 8, 11, 13, 16) read the split
// input through the index table (block t, column j, point k at idx[t] +
// j*stride + k*stride*columns) and write each column's outputs to work
// element (t*columns + j)*P + k, quad-blocked for P = 4, 8, 16, interleaved
// otherwise. Middle stages of radix R (3, 4, 5, 7, 11, 13) multiply rows 1 to
// R - 1 of count blocks of R*m elements by the stage's twiddles (the inverse
// by their conjugates) and run the R-point butterfly in place (src == dst
// allowed); last stages do the same on one block and write the split output.
// Rows of m divisible by 4 are quad-blocked, others interleaved. The radix-4
// kernels need m divisible by 4.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_STAGES32_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_STAGES32_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::split {

template <int P, bool kInv>
void ownscrDftPrime_32f(const float* srcRe, const float* srcIm, int stride, Complex32f* work,
                        int columns, int count, const int32_t* idx);
template <int R, bool kInv>
void ownscDftFact_AVX2_32fc(const Complex32f* src, Complex32f* dst, int m, int count, const float* tw);
template <int R, bool kInv>
void ownscrDftFact_32f(const Complex32f* src, float* dstRe, float* dstIm, int m, const float* tw);

}  // namespace ovk::split

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_STAGES32_H
