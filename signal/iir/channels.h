// Multi-channel biquad filtering of single-precision data.
#ifndef OVK_SIGNAL_IIR_CHANNELS_H
#define OVK_SIGNAL_IIR_CHANNELS_H

#include "ovks.h"

namespace ovk::iir {

StatusCode filterChannels(const float* const* src, float* const* dst, int len, int numChannels,
                          IirState* const* states);

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_CHANNELS_H
