// Window frame: the argument checks, the weighting of one element by a real
// weight and the two-ended application shared by every window family. A
// window is symmetric, so each weight of the first half serves positions n
// and len - 1 - n; the middle element of an odd length has weight 1 and is
// copied bit for bit.
#ifndef OVK_SIGNAL_MATH_WINDOW_H
#define OVK_SIGNAL_MATH_WINDOW_H

#include <immintrin.h>

#include <cstdint>
#include <type_traits>

#include "ovks.h"

namespace ovk::win {

inline StatusCode check(const void* s, const void* d, int len) {
  if (!s || !d) return StatusNullPointer;
  return len < 3 ? StatusBadSize : StatusOk;
}

// Element traits: the part type, and the precision of the weight a window of
// that element type is applied with (16-bit and single-precision elements
// take single-precision weights).
template <class T> struct Elem;
template <> struct Elem<std::int16_t> { using Part = std::int16_t; using W = float; static constexpr bool kCplx = false; };
template <> struct Elem<Complex16s> { using Part = std::int16_t; using W = float; static constexpr bool kCplx = true; };
template <> struct Elem<float> { using Part = float; using W = float; static constexpr bool kCplx = false; };
template <> struct Elem<Complex32f> { using Part = float; using W = float; static constexpr bool kCplx = true; };
template <> struct Elem<double> { using Part = double; using W = double; static constexpr bool kCplx = false; };
template <> struct Elem<Complex64f> { using Part = double; using W = double; static constexpr bool kCplx = true; };

// float -> int32 under the thread's current SIMD rounding mode, then
// saturation to int16.
inline std::int16_t toInt16(float v) {
  const int r = _mm_cvtss_si32(_mm_set_ss(v));
  // cvtss2si gives INT_MIN for values out of the int32 range and for NaN.
  if (r == INT32_MIN) return v > 0 ? 32767 : -32768;
  return static_cast<std::int16_t>(r > 32767 ? 32767 : (r < -32768 ? -32768 : r));
}

template <class P, class W>
inline P weighPart(P x, W w) {
  if constexpr (std::is_same_v<P, std::int16_t>) {
    return toInt16(static_cast<float>(x) * w);
  } else {
    return x * w;
  }
}

template <class T, class W = typename Elem<T>::W>
inline T weigh(T x, W w) {
  if constexpr (Elem<T>::kCplx) {
    return T{weighPart(x.re, w), weighPart(x.im, w)};
  } else {
    return weighPart(x, w);
  }
}

// Applies weights w[0 .. n) to positions lo + i and hi - i. Every element of
// both runs is read before it is written, so src may equal dst.
template <class T, class W>
inline void applyPairs(const T* s, T* d, int lo, int hi, const W* w, int n) {
  for (int i = 0; i < n; ++i) {
    const T a = s[lo + i], b = s[hi - i];
    d[lo + i] = weigh(a, w[i]);
    d[hi - i] = weigh(b, w[i]);
  }
}

// Two-ended driver: gen(buf, n) writes the next n weights of the first half
// (in ascending position order) into buf; the weights are applied to both
// ends, and the middle of an odd length is copied.
template <class T, class W, class Gen>
void twoEnded(const T* s, T* d, int len, Gen&& gen) {
  constexpr int kBlock = 256;
  alignas(64) W buf[kBlock];
  const int half = len / 2;
  for (int n = 0; n < half; n += kBlock) {
    const int m = half - n < kBlock ? half - n : kBlock;
    gen(buf, m);
    applyPairs(s, d, n, len - 1 - n, buf, m);
  }
  if (len & 1) d[half] = s[half];
}

}  // namespace ovk::win

#endif  // OVK_SIGNAL_MATH_WINDOW_H
