// Pieces shared by the polyphase resamplers: the Kaiser window series and
// the 16-bit rounding of taps and outputs.
#ifndef OVK_SIGNAL_RESAMPLE_COMMON_H
#define OVK_SIGNAL_RESAMPLE_COMMON_H

#include <cmath>
#include <cstdint>

namespace ovk::resample {

// Modified Bessel function I0 from its power series in x/2: stops after the
// first term below 1e-21 of the sum.
inline double besselI0(double halfX) {
  double sum = 1.0, term = 1.0;
  for (int k = 1;; ++k) {
    const double q = halfX / k;
    term = term * (q * q);
    sum = sum + term;
    if (term < 1e-21 * sum) return sum;
  }
}

// Rounded half away from zero and saturated to int16.
inline int16_t roundSat16(double y) {
  if (y > 32767.0) return 32767;
  if (y < -32768.0) return -32768;
  return static_cast<int16_t>(y >= 0 ? std::trunc(y + 0.5) : std::trunc(y - 0.5));
}

}  // namespace ovk::resample

#endif  // OVK_SIGNAL_RESAMPLE_COMMON_H
