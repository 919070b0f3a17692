// Radix-7, 11 and 13 kernels of the double-precision split-format DFT.
#include "signal/transform/split/radix_odd64.h"

#include "signal/transform/split/butterflies.h"

namespace ovk::split {

using namespace bfly;

// Each kernel is flattened: left to the inliner, the first stage's
// butterfly and gather step ran as calls with their vectors passed through
// the stack. (Forced into every step of every kernel, the butterfly spilled
// more than the call costs: a transform of 1001 ran slower.)

template <int P, bool kInv>
__attribute__((flatten)) void ownscrDftPrimeOdd_64f(const double* srcRe, const double* srcIm,
                                                    int stride, double* work, int columns, int count,
                                                    const int32_t* idx) {
  frame::firstStage<P>(srcRe, srcIm, stride, work, columns, count, idx, BflyOdd<P, kInv>());
}
template <int P, bool kInv>
__attribute__((flatten)) void ownscDftFactOdd_AVX2_64fc(const double* src, double* dst, int m,
                                                        int count, const double* tw) {
  frame::middleStage<P, kInv>(src, dst, m, count, tw, BflyOdd<P, kInv>());
}
template <int P, bool kInv>
__attribute__((flatten)) void ownscrDftFactOdd_64f(const double* src, double* dstRe, double* dstIm,
                                                   int m, const double* tw) {
  frame::lastStage<P, kInv>(src, dstRe, dstIm, m, tw, BflyOdd<P, kInv>());
}

#define OVK_SPLIT_ODD64(P, kInv)                                                                    \
  template void ownscrDftPrimeOdd_64f<P, kInv>(const double*, const double*, int, double*, int, int, \
                                               const int32_t*);                                     \
  template void ownscDftFactOdd_AVX2_64fc<P, kInv>(const double*, double*, int, int, const double*); \
  template void ownscrDftFactOdd_64f<P, kInv>(const double*, double*, double*, int, const double*);
OVK_SPLIT_ODD64(7, false)
OVK_SPLIT_ODD64(7, true)
OVK_SPLIT_ODD64(11, false)
OVK_SPLIT_ODD64(11, true)
OVK_SPLIT_ODD64(13, false)
OVK_SPLIT_ODD64(13, true)
#undef OVK_SPLIT_ODD64

}  // namespace ovk::split
