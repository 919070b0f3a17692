// Power-of-two stage kernels of the double-precision split-format DFT: the
// first stages of length 2, 4, 8 and 16 and the radix-4 stages on the stage
// frame.
#include "signal/transform/split/pow2_64.h"

#include "signal/transform/split/butterflies.h"

namespace ovk::split {

using namespace bfly;

// Binds the power-of-two butterflies to the shared stage loops: the functions pass their arguments
// through and add a stateless-looking choice made at compile time, the butterfly for the length
// and direction. Data goes from the split input through a first stage into the work buffer, then
// through radix-4 stages there, and the last stage splits it again.
template <int P, bool kInv>
void ownscrDftPrime_64f(const double* sr, const double* si, int stride, double* work, int columns,
                        int count, const int32_t* idx) {
  frame::firstStage<P>(sr, si, stride, work, columns, count, idx, BflyPow2<P, kInv>());
}

// kInv goes to the frame, which gets the twiddles, and to the butterfly; the two must agree, or
// twiddles and 4-point DFT would turn opposite ways. With m = 8 and count = 2 the call covers 2 *
// 4 * 8 = 64 complex elements.
template <bool kInv>
void ownscDftFact4_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw) {
  frame::middleStage<4, kInv>(src, dst, m, count, tw, BflyPow2<4, kInv>());
}

// No count here: the last stage is one block, so m = 16 fills 64 values in each output array.
template <bool kInv>
void ownscrDftFact4_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw) {
  frame::lastStage<4, kInv>(src, dstRe, dstIm, m, tw, BflyPow2<4, kInv>());
}

// The header only declares the templates, so a length or direction without a line here fails at
// link time.
template void ownscrDftPrime_64f<2, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<2, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<4, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<4, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<8, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<8, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<16, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<16, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscDftFact4_AVX2_64fc<false>(const double*, double*, int, int, const double*);
template void ownscDftFact4_AVX2_64fc<true>(const double*, double*, int, int, const double*);
template void ownscrDftFact4_64f<false>(const double*, double*, double*, int, const double*);
template void ownscrDftFact4_64f<true>(const double*, double*, double*, int, const double*);

}  // namespace ovk::split
