// Kaiser window pieces shared by the polyphase resamplers.
#ifndef OVK_SIGNAL_RESAMPLE_KAISER_H
#define OVK_SIGNAL_RESAMPLE_KAISER_H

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

}  // namespace ovk::resample

#endif  // OVK_SIGNAL_RESAMPLE_KAISER_H
