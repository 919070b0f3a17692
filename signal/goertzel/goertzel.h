// Single-frequency DFT value X(f) = sum x[n] exp(-2 pi i f n) without a
// record: Horner in double precision (64-bit lengths), the second-order
// recurrence in double precision (double forms), four float accumulators
// stepping by 4 theta (single-precision and 16-bit forms).
#ifndef OVK_SIGNAL_GOERTZEL_GOERTZEL_H
#define OVK_SIGNAL_GOERTZEL_GOERTZEL_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::goertz {

enum class Method { Horner, Recurrence, FourAcc };

// Checks (null, length, frequency in [0, 1); NaN passes), then the method.
template <class S, class V, Method kM>
StatusCode goertz(const S* src, int64_t len, V* val, double freq, int scaleFactor);

}  // namespace ovk::goertz

#endif  // OVK_SIGNAL_GOERTZEL_GOERTZEL_H
