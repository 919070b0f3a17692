// The 64-bit-length drivers: a vector of len elements (len >= 1) runs
// through the 32-bit-length function of the same operation on consecutive
// pieces of 2^31 / sizeof(T) - 1 elements, the most whose byte count stays
// below 2^31. The first negative status ends the call (only the first piece
// can fail: a null pointer); otherwise the last piece's status is returned.
#ifndef OVK_SIGNAL_MOVE_CHUNKED_H
#define OVK_SIGNAL_MOVE_CHUNKED_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk {

// piece(at, n) runs the plain function on elements [at, at + n).
template <class T, class Fn>
StatusCode inPieces(std::int64_t len, Fn&& piece) {
  if (len < 1) return StatusBadSize;
  constexpr std::int64_t kPiece = (std::int64_t{1} << 31) / sizeof(T) - 1;
  StatusCode st = StatusOk;
  for (std::int64_t done = 0; done < len; done += kPiece) {
    const std::int64_t n = len - done < kPiece ? len - done : kPiece;
    st = piece(done, static_cast<int>(n));
    if (st < 0) return st;
  }
  return st;
}

}  // namespace ovk

#endif  // OVK_SIGNAL_MOVE_CHUNKED_H
