// Radix-3 and radix-6 kernels of the double-precision split-format DFT.
#include "signal/transform/split/radix3_64.h"

#include "signal/transform/split/butterflies.h"

namespace ovk::split {

using namespace bfly;

// Supplies the factor-3 steps of the double-precision chain by pairing the stage loops with a
// 3-point or 6-point butterfly. Length 6 exists only as a first stage; later stages are radix 3
// and work on what a first stage left in the work buffer.
template <int P, bool kInv>
void ownscrDftPrime36_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                          int columns, int count, const int32_t* idx) {
  // Every P other than 3 takes the length-6 branch, so 3 and 6 are the only valid values.
  if constexpr (P == 3)
    frame::firstStage<3>(srcRe, srcIm, stride, work, columns, count, idx, Bfly3<kInv>());
  else
    frame::firstStage<6>(srcRe, srcIm, stride, work, columns, count, idx, Bfly6<kInv>());
}
// tw keeps two entries per column, as row 0 needs no twiddle: by splitTwiddleAt64, row 2 of column
// 3 with m = 4 has its real part at 4 * (1 * 2 + 1) + 1 = 13 and its imaginary part at 15.
template <bool kInv>
void ownscDftFact3_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw) {
  frame::middleStage<3, kInv>(src, dst, m, count, tw, Bfly3<kInv>());
}
template <bool kInv>
void ownscrDftFact3_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw) {
  frame::lastStage<3, kInv>(src, dstRe, dstIm, m, tw, Bfly3<kInv>());
}

template void ownscrDftPrime36_64f<3, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime36_64f<3, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime36_64f<6, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime36_64f<6, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscDftFact3_AVX2_64fc<false>(const double*, double*, int, int, const double*);
template void ownscDftFact3_AVX2_64fc<true>(const double*, double*, int, int, const double*);
template void ownscrDftFact3_64f<false>(const double*, double*, double*, int, const double*);
template void ownscrDftFact3_64f<true>(const double*, double*, double*, int, const double*);

}  // namespace ovk::split
