// Several channels of single-precision data, each through its own biquad
// cascade. The first state fixes the kind of the call; each channel's
// pointers and tag are checked when its turn comes, so a failure at channel c
// leaves channels 0..c-1 filtered and the rest untouched.
#include "signal/iir/channels.h"
#include "signal/iir/iir.h"

namespace ovk::iir {

StatusCode filterChannels(const float* const* src, float* const* dst, int len, int numChannels,
                          IirState* const* states) {
  if (!src || !dst || !states) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (numChannels < 1) return StatusBadChannelNumber;
  if (!states[0]) return StatusNullPointer;
  const uint32_t kind = states[0]->tag;
  if (kind != IirKindBq32f && kind != IirKindBqDf1_32f) return StatusSpecMismatch;
  for (int c = 0; c < numChannels; ++c) {
    if (!states[c] || !src[c] || !dst[c]) return StatusNullPointer;
    if (states[c]->tag != kind) return StatusSpecMismatch;
    filter(src[c], dst[c], len, states[c]);
  }
  return StatusOk;
}

}  // namespace ovk::iir
