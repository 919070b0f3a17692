// Definitions of the single-precision split-format stage kernels: the stage
// frame around the shared butterflies; each unit instantiates some radices.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_STAGES32_DEF_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_STAGES32_DEF_H

#include "signal/transform/split/butterflies.h"
#include "signal/transform/split/stages32.h"

namespace ovk::split {

// Adapts the complex work buffer of the single-precision kernels to stage loops that run on plain
// floats, with BflyOf picking the butterfly from length and direction. A first stage fills the
// buffer from split input, middle stages rework it, and a last stage writes split output. The
// including units generate the actual kernels through the two macros at the end.
template <int P, bool kInv>
void ownscrDftPrime_32f(const float* sr, const float* si, int stride, Complex32f* work, int columns,
                        int count, const int32_t* idx) {
  // The cast gives a float view, two floats per element. In a quad-blocked row floats 0 to 3 are
  // real parts and 4 to 7 imaginary, so the re and im of a Complex32f there don't belong to one
  // value.
  frame::firstStage<P>(sr, si, stride, reinterpret_cast<float*>(work), columns, count, idx,
                       bfly::BflyOf<P, kInv>());
}
template <int R, bool kInv>
void ownscDftFact_AVX2_32fc(const Complex32f* src, Complex32f* dst, int m, int count, const float* tw) {
  // m and count stay in complex elements despite the float pointers: R = 3, m = 8, count = 2 spans
  // 48 elements, or 96 floats.
  frame::middleStage<R, kInv>(reinterpret_cast<const float*>(src), reinterpret_cast<float*>(dst), m,
                              count, tw, bfly::BflyOf<R, kInv>());
}
template <int R, bool kInv>
void ownscrDftFact_32f(const Complex32f* src, float* dstRe, float* dstIm, int m, const float* tw) {
  frame::lastStage<R, kInv>(reinterpret_cast<const float*>(src), dstRe, dstIm, m, tw,
                            bfly::BflyOf<R, kInv>());
}

}  // namespace ovk::split

// Names are fully qualified because the units expand this at global scope. Instantiate each P in
// one unit only, as a program may hold one explicit instantiation definition of each kernel.
#define OVK_SPLIT_FIRST32(P)                                                                        \
  template void ovk::split::ownscrDftPrime_32f<P, false>(const float*, const float*, int,          \
                                                         Complex32f*, int, int, const int32_t*);   \
  template void ovk::split::ownscrDftPrime_32f<P, true>(const float*, const float*, int,           \
                                                        Complex32f*, int, int, const int32_t*);
// Separate from the first-stage macro because lengths 2, 6, 8 and 16 occur only as first stages.
#define OVK_SPLIT_STAGE32(R)                                                                        \
  template void ovk::split::ownscDftFact_AVX2_32fc<R, false>(const Complex32f*, Complex32f*, int,  \
                                                             int, const float*);                   \
  template void ovk::split::ownscDftFact_AVX2_32fc<R, true>(const Complex32f*, Complex32f*, int,   \
                                                            int, const float*);                    \
  template void ovk::split::ownscrDftFact_32f<R, false>(const Complex32f*, float*, float*, int,    \
                                                        const float*);                             \
  template void ovk::split::ownscrDftFact_32f<R, true>(const Complex32f*, float*, float*, int,     \
                                                       const float*);

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_STAGES32_DEF_H
