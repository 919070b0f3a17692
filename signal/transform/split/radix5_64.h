// Radix-5 kernels of the double-precision split-format DFT: the untwiddled
// first stage (outputs interleaved, since the next sub-length is odd), the
// twiddled middle stage in place and the last stage into the split output.
// Layouts, twiddle records and loops are those of the stage frame.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_RADIX5_64_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_RADIX5_64_H

#include <cstdint>

namespace ovk::split {

template <bool kInv>
void ownscrDftPrime5_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                         int columns, int count, const int32_t* idx);
template <bool kInv>
void ownscDftFact5_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw);
template <bool kInv>
void ownscrDftFact5_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw);

}  // namespace ovk::split

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_RADIX5_64_H
