// The 1-D DCT record and the pieces every method shares: element types,
// complex helpers and the record's place in caller memory.
#ifndef OVK_SIGNAL_DCT_RECORD_H
#define OVK_SIGNAL_DCT_RECORD_H

#include <cstddef>
#include <cstdint>

#include "ovks.h"
#include "signal/frame/element_at.h"

// The exported handle; the record behind it is DctRecord<T> of its precision.
struct DctSpec {
  int32_t id;
};

namespace ovk::dct {

template <class T>
struct Types;
template <>
struct Types<float> {
  using C = Complex32f;
  static constexpr int32_t kFwdId = 23, kInvId = 24;
  static constexpr int kDirectBelow = 36;           // direct method below this length
  static constexpr int64_t kFftMax = 268435455;     // power-of-two limit
  static constexpr int64_t kConvQueryMax = 33554431;
  static constexpr int64_t kConvInitMax = 67108863;
};
template <>
struct Types<double> {
  using C = Complex64f;
  static constexpr int32_t kFwdId = 25, kInvId = 26;
  static constexpr int kDirectBelow = 46;
  static constexpr int64_t kFftMax = 134217727;
  static constexpr int64_t kConvQueryMax = 16777215;
  static constexpr int64_t kConvInitMax = 33554431;
};

template <class T>
struct DctRecord {
  using C = typename Types<T>::C;
  int32_t id;         // 0 until Init completes
  int32_t len;
  int32_t hint;       // stored, not used
  int32_t workBytes;  // before the 64 bytes of alignment slack
  int32_t reserved;
  T scale0;  // 1/sqrt(N) (direct method)
  T scale1;  // sqrt(2)/sqrt(N)
  int32_t fixedKernel;
  int32_t fftMethod;
  int32_t convMethod;
  int32_t convLen;  // P, the complex FFT length of the convolution
  T* direct;        // 4N cosines of the direct method
  C* twiddle;       // final (forward) or first (inverse) rotation
  C* recomb;        // real-spectrum split of the convolution
  C* chirp;
  C* chirpSpectrum;
  FftSpec* inner;
};
static_assert(sizeof(DctRecord<float>) + 63 <= 160, "fixed-length record within its size");
static_assert(sizeof(DctRecord<double>) + 63 <= 168, "fixed-length record within its size");
static_assert(sizeof(DctRecord<double>) <= 128, "tables start 128 bytes after the record");

// Tables start this far after the record's aligned start.
constexpr std::size_t kTableOffset = 128;

template <class P>
inline P* align64(P* p) {
  return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

template <class C>
inline C cmul(C a, C b) {
  return C{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// Even samples ascending, odd samples descending: v[n] = x[2n],
// v[N-1-n] = x[2n+1] (N even), and back.
template <class T>
inline void evenOddOrder(const T* x, T* v, int n) {
  for (int i = 0; i < n / 2; ++i) {
    v[i] = loadAt(x, 2 * i);
    v[n - 1 - i] = loadAt(x, 2 * i + 1);
  }
}
template <class T>
inline void evenOddRestore(const T* v, T* x, int n) {
  for (int i = 0; i < n / 2; ++i) {
    storeAt(x, 2 * i, v[i]);
    storeAt(x, 2 * i + 1, v[n - 1 - i]);
  }
}

inline int log2Ceil(int64_t n) {
  int k = 0;
  while ((int64_t(1) << k) < n) ++k;
  return k;
}

}  // namespace ovk::dct

#endif
