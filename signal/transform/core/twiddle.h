// Twiddle tables of the power-of-two FFT cores.
//
// The cores are radix-4 Stockham passes (decimation in frequency, autosorting,
// ping-pong between the destination and the work buffer) with one radix-2
// pass last when the order is odd. The pass of sub-length n (n = N, N/4, ...,
// while n >= 4) has m = n/4 butterflies p = 0..m-1 with the twiddles
// w_j = exp(-2*pi*i*j*p/n), j = 1, 2, 3. The table holds every pass in turn,
// as complex pairs {re, im}:
//   - the first pass (n = N), whose butterflies are vectorised over p, holds
//     only w1, each part written twice so that one load gives the part in
//     both lanes of every {re, im} pair: re[0], re[0], re[1], re[1], ...
//     (2m values), then im likewise; the pass forms w2 = w1^2 and
//     w3 = w1*w2 in registers, which keeps the shuffle port free;
//   - every later pass, vectorised over the stride, as m groups {w1, w2, w3}.
// That is 2m pairs for the first pass and 3m for each later one, fewer than
// the N + 1 pairs the engine spec reserves.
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
  bool first = true;
  for (size_t n = size_t(1) << order; n >= 4; n /= 4) {
    total += (first ? 2 : 3) * (n / 4);
    first = false;
  }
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
      if (first) {
        const size_t k = p * unit;
        dst[2 * p] = dst[2 * p + 1] = quarterCos(q, t, k);
        dst[2 * m + 2 * p] = dst[2 * m + 2 * p + 1] = -quarterSin(q, t, k);
        continue;
      }
      for (size_t j = 1; j <= 3; ++j) {
        const size_t k = j * p * unit;
        dst[6 * p + 2 * (j - 1)] = quarterCos(q, t, k);
        dst[6 * p + 2 * (j - 1) + 1] = -quarterSin(q, t, k);
      }
    }
    dst += (first ? 4 : 6) * m;
    first = false;
  }
  return dst;
}

}  // namespace ovk::fft

#endif  // OVK_SIGNAL_TRANSFORM_CORE_TWIDDLE_H
