// Half-precision complex DFT codelets of 12, 24, 36, 48, 60, 72, 96, 108,
// 120, 144, 180, 192 and 216 points: unnormalised forward
// (exp(-2*pi*i*nk/N)) and inverse transforms of Complex16f arrays in natural
// order, every operation rounded once to half precision. Each is a two-stage
// split N1 x N2 (the 12-point one a 3 x 4 prime-factor transform) with
// constant twiddles; the whole source is read before the destination is
// written, so src may equal dst.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_CODELETS_H
#define OVK_SIGNAL_TRANSFORM_HALF_CODELETS_H

#include "ovktypes.h"

namespace ovk {

template <int N>
void ownsDftFwd_16fc(const Complex16f* src, Complex16f* dst);
template <int N>
void ownsDftInv_16fc(const Complex16f* src, Complex16f* dst);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_HALF_CODELETS_H
