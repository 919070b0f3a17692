// Power-of-two stage kernels of the double-precision split-format DFT.
//
// First stages of length 2, 4, 8 and 16 read the split input through the
// index table (block t, column j, point k at idx[t] + j*stride +
// k*stride*columns) and write each column's outputs pair-blocked to work
// element (t*columns + j)*P + k. The radix-4 stages multiply rows 1 to 3 by
// the stage's twiddles (the inverse by their conjugates) and run the 4-point
// butterfly on four columns at a time with the real and imaginary parts in
// separate vectors; the middle stage works in place on count blocks of 4m
// elements, the last one writes the split output. m is even throughout.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_POW2_64_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_POW2_64_H

#include <cstdint>

namespace ovk::split {

// First stage of length P (2, 4, 8 or 16).
template <int P, bool kInv>
void ownscrDftPrime_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                        int columns, int count, const int32_t* idx);

// In place: src == dst is allowed (every group is read before it is written).
template <bool kInv>
void ownscDftFact4_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw);

template <bool kInv>
void ownscrDftFact4_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw);

}  // namespace ovk::split

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_POW2_64_H
