// Twiddle tables of the power-of-two FFT cores.
//
// The cores are Stockham passes (decimation in frequency, autosorting,
// ping-pong between the destination and the work buffer): first radix-8
// passes, then radix-4 passes, so many of each that no radix-2 pass is needed
// (order 1 alone is one radix-2 pass). A pass of radix R and sub-length n
// (n = N first, then n/R ...) has m = n/R butterflies p = 0..m-1 with the
// twiddles w_j = exp(-2*pi*i*j*p/n), j = 1..R-1. The table holds every pass
// in turn:
//   - the first pass, whose butterflies are vectorised over p, holds w1 (and
//     w3 for radix 8) with each part written twice, so that one load gives
//     the part in both lanes of every {re, im} pair: re[0], re[0], re[1],
//     re[1], ... (2m values), then im likewise; the pass forms the other
//     powers in registers, which keeps the shuffle port free;
//   - every later pass, vectorised over the stride, holds m groups
//     {w1, ..., w(R-1)} of complex pairs.
// The total stays below the N + 1 pairs the engine spec reserves.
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

// Radix-8 passes of the order: as many as leave an even number of bits.
constexpr int radix8Passes(int order) {
  int e = order / 3;
  while (e > 0 && ((order - 3 * e) & 1)) --e;
  return e;
}

// Passes of the order: the radix-8 ones, then radix-4 over the bits left.
constexpr int passCount(int order) {
  const int e = radix8Passes(order);
  return e + (order - 3 * e) / 2;
}

// Radix of pass `pass` (0-based): the radix-8 passes, then the radix-4 ones.
constexpr int passRadix(int order, int pass) { return pass < radix8Passes(order) ? 8 : 4; }

// T values the first pass (radix R, m butterflies) and a later pass hold.
constexpr size_t firstPassValues(int radix, size_t m) { return (radix == 8 ? 8 : 4) * m; }
constexpr size_t laterPassValues(int radix, size_t m) { return 2 * size_t(radix - 1) * m; }

// Number of complex pairs the core table of the order holds.
constexpr size_t coreTwiddlePairs(int order) {
  size_t total = 0;
  size_t n = size_t(1) << order;
  for (int pass = 0; n >= 4; ++pass) {
    const int radix = passRadix(order, pass);
    const size_t m = n / radix;
    total += pass == 0 ? firstPassValues(radix, m) : laterPassValues(radix, m);
    n = m;
  }
  return total / 2;
}

// Builds the core table of the order at dst (T pairs) from the quarter wave of
// order t >= order (t >= 2); returns the end of the table.
template <class T>
constexpr T* buildCoreTwiddles(int order, const T* q, int t, T* dst) {
  size_t n = size_t(1) << order;
  for (int pass = 0; n >= 4; ++pass) {
    const int radix = passRadix(order, pass);
    const size_t m = n / radix;
    const size_t unit = (size_t(1) << t) / n;  // circle steps per step of W_n
    if (pass == 0) {
      const int runs = radix == 8 ? 2 : 1;  // w1, and w3 for radix 8
      for (int r = 0; r < runs; ++r) {
        T* re = dst + 4 * m * r;
        T* im = re + 2 * m;
        const size_t j = r == 0 ? 1 : 3;
        for (size_t p = 0; p < m; ++p) {
          const size_t k = j * p * unit;
          re[2 * p] = re[2 * p + 1] = quarterCos(q, t, k);
          im[2 * p] = im[2 * p + 1] = -quarterSin(q, t, k);
        }
      }
      dst += firstPassValues(radix, m);
    } else {
      for (size_t p = 0; p < m; ++p) {
        for (size_t j = 1; j < size_t(radix); ++j) {
          const size_t k = j * p * unit;
          dst[2 * (radix - 1) * p + 2 * (j - 1)] = quarterCos(q, t, k);
          dst[2 * (radix - 1) * p + 2 * (j - 1) + 1] = -quarterSin(q, t, k);
        }
      }
      dst += laterPassValues(radix, m);
    }
    n = m;
  }
  return dst;
}

}  // namespace ovk::fft

#endif  // OVK_SIGNAL_TRANSFORM_CORE_TWIDDLE_H
