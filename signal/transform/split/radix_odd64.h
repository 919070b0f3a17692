// Radix-7, 11 and 13 kernels of the double-precision split-format DFT: the
// untwiddled first stage (outputs interleaved), the twiddled middle stage in
// place and the last stage into the split output, P = 7, 11 or 13. Layouts,
// twiddle records and loops are those of the stage frame.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_RADIX_ODD64_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_RADIX_ODD64_H

#include <cstdint>

namespace ovk::split {

template <int P, bool kInv>
void ownscrDftPrimeOdd_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                           int columns, int count, const int32_t* idx);
template <int P, bool kInv>
void ownscDftFactOdd_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw);
template <int P, bool kInv>
void ownscrDftFactOdd_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw);

}  // namespace ovk::split

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_RADIX_ODD64_H
