// Vector steps of the generic radices (odd, 17 or more, over the direct
// table's roots) of the split-format DFT. Blocked rows (m a multiple of 4):
// four columns per 128-bit vector, real and imaginary parts in separate
// vectors, so a group of columns needs no shuffles.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_BLOCKED_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_BLOCKED_H

#include "signal/transform/engine/engine_dft.h"

namespace ovk::split {

// In place over count blocks of the stage.
template <bool kInv>
void blockedMiddle(Complex32f* blocks, const engine::PrimeFactorStage& s, int count);
// Stage 0 from the work buffer into the split output.
template <bool kInv>
void blockedLast(const Complex32f* src, float* dstRe, float* dstIm,
                 const engine::PrimeFactorStage& s);

// Interleaved rows, odd radices: the columns splitVectorColumns gives, four
// per step, in place over count blocks (middle) or into the split output
// (stage 0); the other columns are the caller's.
template <bool kInv>
void interleavedMiddle(Complex32f* blocks, const engine::PrimeFactorStage& s, int count);
template <bool kInv>
void interleavedLast(const Complex32f* src, float* dstRe, float* dstIm,
                     const engine::PrimeFactorStage& s);

}  // namespace ovk::split

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_BLOCKED_H
