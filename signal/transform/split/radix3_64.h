// Radix-3 and radix-6 kernels of the double-precision split-format DFT: the
// untwiddled first stages of length 3 (outputs interleaved) and 6 (a 2 x 3
// prime-factor DFT, outputs pair-blocked), the twiddled radix-3 middle stage
// in place and the radix-3 last stage into the split output. Layouts,
// twiddle records and loops are those of the stage frame.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_RADIX3_64_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_RADIX3_64_H

#include <cstdint>

namespace ovk::split {

template <int P, bool kInv>
void ownscrDftPrime36_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                          int columns, int count, const int32_t* idx);
template <bool kInv>
void ownscDftFact3_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw);
template <bool kInv>
void ownscrDftFact3_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw);

}  // namespace ovk::split

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_RADIX3_64_H
