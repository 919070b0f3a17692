// Flush-to-zero and denormals-are-zero switches of the calling thread.
#include <xmmintrin.h>

#include "ovkcore.h"

namespace {
constexpr unsigned kFlushToZero = 0x8000;
constexpr unsigned kDenormalsAreZero = 0x40;

// Returns the whole control register as it was before the change, and skips the write when the bit
// already has the wanted value.
unsigned setBit(unsigned bit, int on) {
  const unsigned old = _mm_getcsr();
  const unsigned next = on ? (old | bit) : (old & ~bit);
  if (next != old) _mm_setcsr(next);
  return old;
}
}  // namespace

extern "C" {

OVK_API StatusCode ovkSetFlushToZero(int value, uint32_t* pUMask) {
  const unsigned old = setBit(kFlushToZero, value);
  // Reports the previous setting as 1 or 0, for restoring later; a null pointer just skips it.
  if (pUMask != nullptr) *pUMask = (old & kFlushToZero) ? 1u : 0u;
  return StatusOk;
}

OVK_API StatusCode ovkSetDenormAreZeros(int value) {
  setBit(kDenormalsAreZero, value);
  return StatusOk;
}

}  // extern "C"
