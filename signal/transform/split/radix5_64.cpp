// Radix-5 kernels of the double-precision split-format DFT.
#include "signal/transform/split/radix5_64.h"

#include "signal/transform/split/butterflies.h"

namespace ovk::split {

using namespace bfly;

// Supplies the factor-5 steps of the double-precision chain: one 5-point butterfly type, fixed by
// direction, serves the first, middle and last stage loops. The first stage takes no twiddles, so
// its direction reaches the loop through the butterfly alone.
template <bool kInv>
void ownscrDftPrime5_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                         int columns, int count, const int32_t* idx) {
  frame::firstStage<5>(srcRe, srcIm, stride, work, columns, count, idx, Bfly5<kInv>());
}
// tw keeps four entries per column; for odd m they are interleaved, so row 2 of column 1 with m =
// 3 sits at 2 * (1 * 4 + 1) = 10, its imaginary part at 11.
template <bool kInv>
void ownscDftFact5_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw) {
  frame::middleStage<5, kInv>(src, dst, m, count, tw, Bfly5<kInv>());
}
template <bool kInv>
void ownscrDftFact5_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw) {
  frame::lastStage<5, kInv>(src, dstRe, dstIm, m, tw, Bfly5<kInv>());
}

// Both directions are needed for each kernel, because callers see declarations only.
template void ownscrDftPrime5_64f<false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime5_64f<true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscDftFact5_AVX2_64fc<false>(const double*, double*, int, int, const double*);
template void ownscDftFact5_AVX2_64fc<true>(const double*, double*, int, int, const double*);
template void ownscrDftFact5_64f<false>(const double*, double*, double*, int, const double*);
template void ownscrDftFact5_64f<true>(const double*, double*, double*, int, const double*);

}  // namespace ovk::split
