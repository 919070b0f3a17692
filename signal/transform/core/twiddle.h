// Twiddle tables of the power-of-two FFT cores.
//
// The cores are radix-4 Stockham passes (decimation in frequency, autosorting,
// ping-pong between the destination and the work buffer) with one radix-2
// pass last when the order is odd. The pass of sub-length n (n = N, N/4, ...,
// while n >= 4) has m = n/4 butterflies p = 0..m-1 with the twiddles
// w_j = exp(-2*pi*i*j*p/n), j = 1, 2, 3. The table holds every pass in turn,
// as complex pairs {re, im}:
//   - the first pass (n = N), whose butterflies are vectorised over p, as three
//     runs w1[0..m-1], w2[0..m-1], w3[0..m-1];
//   - every later pass, vectorised over the stride, as m groups {w1, w2, w3}.
// That is 3*m pairs per pass, N - 1 (even order) or N - 2 (odd order) pairs in
// all, which fits the N + 1 pairs the engine spec reserves.
//
// Every value is read from a quarter-wave sine table Q of order t
// (Q[i] = sin(2*pi*i/2^t), i = 0..2^t/4), so the table holds correctly rounded
// sines and cosines without evaluating either at Init. The builders are
// constexpr so that the small kernels get their tables at compile time.
#ifndef OVK_SIGNAL_TRANSFORM_CORE_TWIDDLE_H
#define OVK_SIGNAL_TRANSFORM_CORE_TWIDDLE_H

#include <cstddef>
#include <cstdint>

namespace ovk::fft {

// sin(2*pi*k/2^t) from the quarter wave, k in [0, 2^t).
template <class T>
constexpr T quarterSin(const T* q, int t, size_t k) {
  const size_t quarter = size_t(1) << (t - 2);
  const size_t r = k & (quarter - 1);
  switch ((k >> (t - 2)) & 3) {
    case 0: return q[r];
    case 1: return q[quarter - r];
    case 2: return -q[r];
    default: return -q[quarter - r];
  }
}

// cos(2*pi*k/2^t).
template <class T>
constexpr T quarterCos(const T* q, int t, size_t k) {
  return quarterSin(q, t, k + (size_t(1) << (t - 2)));
}

// Number of complex pairs the core table of the order holds.
constexpr size_t coreTwiddlePairs(int order) {
  size_t total = 0;
  for (size_t n = size_t(1) << order; n >= 4; n /= 4) total += 3 * (n / 4);
  return total;
}

// Builds the core table of the order at dst (T pairs) from the quarter wave of
// order t >= order (t >= 2); returns the end of the table.
template <class T>
constexpr T* buildCoreTwiddles(int order, const T* q, int t, T* dst) {
  bool first = true;
  for (size_t n = size_t(1) << order; n >= 4; n /= 4) {
    const size_t m = n / 4;
    const size_t unit = (size_t(1) << t) / n;  // circle steps per step of W_n
    for (size_t p = 0; p < m; ++p) {
      for (size_t j = 1; j <= 3; ++j) {
        const size_t k = j * p * unit;
        const size_t at = first ? 2 * ((j - 1) * m + p) : 6 * p + 2 * (j - 1);
        dst[at] = quarterCos(q, t, k);
        dst[at + 1] = -quarterSin(q, t, k);
      }
    }
    dst += 6 * m;
    first = false;
  }
  return dst;
}

}  // namespace ovk::fft

#endif  // OVK_SIGNAL_TRANSFORM_CORE_TWIDDLE_H
