// Half-precision complex DFT codelet of 240 points: unnormalised forward
// (exp(-2*pi*i*nk/240)) and inverse transforms of Complex16f arrays in
// natural order, every operation rounded once to half precision in the
// fixed order of the 5 x 3 x 16 decomposition. The whole source is read
// before the destination is written, so src may equal dst.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_DFT240_H
#define OVK_SIGNAL_TRANSFORM_HALF_DFT240_H

#include "ovktypes.h"

namespace ovk {

void dftIdft240_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd240_16fc(const Complex16f* src, Complex16f* dst) { dftIdft240_fp16(src, dst, 0); }
inline void ownsDftInv240_16fc(const Complex16f* src, Complex16f* dst) { dftIdft240_fp16(src, dst, 1); }

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_HALF_DFT240_H
