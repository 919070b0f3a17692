// Window frame: the argument checks, the weighting of one element by a real
// weight and the two-ended application shared by every window family. A
// window is symmetric, so each weight of the first half serves positions n
// and len - 1 - n; the middle element of an odd length has weight 1 and is
// copied bit for bit.
#ifndef OVK_SIGNAL_MATH_WINDOW_H
#define OVK_SIGNAL_MATH_WINDOW_H

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/element_at.h"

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

// Stores a double value in a part type: rounded to float, kept, or rounded
// half away from zero to its low 16 bits (callers keep |v| within range).
template <class P>
inline P fromDouble(double v) {
  if constexpr (std::is_same_v<P, std::int16_t>) {
    return static_cast<P>(static_cast<int>(v > 0 ? v + 0.5 : v - 0.5));
  } else {
    return static_cast<P>(v);
  }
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
    const T a = loadAt(s, lo + i), b = loadAt(s, hi - i);
    storeAt(d, lo + i, weigh(a, w[i]));
    storeAt(d, hi - i, weigh(b, w[i]));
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
  if (len & 1) storeAt(d, half, loadAt(s, half));
}

// cos and sin of an angle; the sum and the double of angles from theirs, in
// double with fused multiply-adds.
struct CS { double c, s; };
inline CS addAngles(CS a, CS b) { return {std::fma(a.c, b.c, -(a.s * b.s)), std::fma(a.s, b.c, a.c * b.s)}; }
inline CS doubleAngle(CS a) { return {std::fma(2 * a.c, a.c, -1.0), 2 * a.s * a.c}; }

// 16-bit interior from the centre outwards (T = int16_t or Complex16s): the
// positions at angular distance phi from the centre take the weight
// weight(cos phi, sin phi), the angles advancing four (16s) or two (16sc) at
// a time by single-precision rotation. one is theta = 2 pi / (len - 1), half
// theta / 2 (used for even lengths). Writes every position but the two ends;
// the middle of an odd length is copied.
template <class T, class WeightFn>
void centreOut(const T* s, T* d, int len, CS one, CS half, WeightFn weight) {
  constexpr int kA = Elem<T>::kCplx ? 2 : 4;  // angles per rotation step
  const CS two = doubleAngle(one);
  CS start[4];
  int left, right, count;  // first pair (left, right), pairs before the ends
  if (len & 1) {
    const int m = (len - 1) / 2;
    left = m - 1, right = m + 1, count = m - 1;
    start[0] = one, start[1] = two, start[2] = addAngles(two, one), start[3] = doubleAngle(two);
  } else {
    left = len / 2 - 1, right = len / 2, count = len / 2 - 1;
    start[0] = half, start[1] = addAngles(one, half), start[2] = addAngles(two, half);
    start[3] = addAngles(two, start[1]);
  }
  const CS delta = kA == 2 ? two : doubleAngle(two);
  const float cd = static_cast<float>(delta.c), sd = static_cast<float>(delta.s);
  float C[kA], S[kA];
  for (int k = 0; k < kA; ++k) C[k] = static_cast<float>(start[k].c), S[k] = static_cast<float>(start[k].s);
  for (int j = 0; j < count; j += kA) {
    const int n = count - j < kA ? count - j : kA;
    for (int k = 0; k < n; ++k) {
      const float w = weight(C[k], S[k]);
      const T a = loadAt(s, left - j - k), b = loadAt(s, right + j + k);
      storeAt(d, left - j - k, weigh(a, w));
      storeAt(d, right + j + k, weigh(b, w));
    }
    for (int k = 0; k < kA; ++k) {
      const float c2 = std::fma(cd, C[k], -(sd * S[k]));
      const float s2 = std::fma(cd, S[k], sd * C[k]);
      C[k] = c2, S[k] = s2;
    }
  }
  if (len & 1) storeAt(d, len / 2, loadAt(s, len / 2));
}

}  // namespace ovk::win

#endif  // OVK_SIGNAL_MATH_WINDOW_H
