// Several channels of single-precision data, each through its own biquad
// cascade. The first state fixes the kind of the call; each channel's
// pointers and tag are checked when its turn comes, so a failure at channel c
// leaves channels 0..c-1 filtered and the rest untouched.
#include "signal/iir/channels.h"
#include "signal/frame/element_at.h"
#include "signal/iir/iir.h"

namespace ovk::iir {

StatusCode filterChannels(const float* const* src, float* const* dst, int len, int numChannels,
                          IirState* const* states) {
  if (!src || !dst || !states) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (numChannels < 1) return StatusBadChannelNumber;
  // The caller's arrays of pointers may sit at any address.
  IirState* const first = loadAt(states, 0);
  if (!first) return StatusNullPointer;
  const uint32_t kind = first->tag;
  if (kind != IirKindBq32f && kind != IirKindBqDf1_32f) return StatusSpecMismatch;
  for (int c = 0; c < numChannels; ++c) {
    IirState* const st = loadAt(states, c);
    const float* const s = loadAt(src, c);
    float* const d = loadAt(dst, c);
    if (!st || !s || !d) return StatusNullPointer;
    if (st->tag != kind) return StatusSpecMismatch;
    filter(s, d, len, st);
  }
  return StatusOk;
}

}  // namespace ovk::iir
