// Normalize: (x - vSub) / vDiv applied as a multiplication by the
// reciprocal. Float forms round the difference and the product; 16-bit forms scale by 2^-scaleFactor and round in the current
// rounding mode with saturation, through a fused kernel while the combined
// factor stays moderate and an exact-difference kernel otherwise.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/math/window.h"
#include "signal/frame/element_at.h"

namespace ovk::math {
namespace {

// P is the scalar type of one component and k the number of components per element, 1 for a real
// type. The kernels use them to run one scalar loop over real and complex vectors alike.
template <class T> struct Parts { using P = T; static constexpr int k = 1; };
template <> struct Parts<Complex32f> { using P = float; static constexpr int k = 2; };
template <> struct Parts<Complex64f> { using P = double; static constexpr int k = 2; };
template <> struct Parts<Complex16s> { using P = std::int16_t; static constexpr int k = 2; };

// Views a vector of len elements as k * len scalars. For complex types this relies on re and im
// lying next to each other in that order, with no padding.
template <class T>
const typename Parts<T>::P* partsOf(const T* p) { return reinterpret_cast<const typename Parts<T>::P*>(p); }
template <class T>
typename Parts<T>::P* partsOf(T* p) { return reinterpret_cast<typename Parts<T>::P*>(p); }
// For a real type k is ignored and the value itself comes back; for a complex type 0 selects re
// and any other k selects im.
template <class T>
typename Parts<T>::P partOf(const T& v, int k) {
  if constexpr (Parts<T>::k == 1) {
    return v;
  } else {
    return k ? v.im : v.re;
  }
}

// T is the element and D its real divisor type, so a complex vector has both parts scaled by the
// same r. Each scalar is read before its own index is written, which lets s and d be the same
// pointer.
template <class T, class D>
StatusCode normalizeFloat(const T* s, T* d, int len, T vSub, D vDiv) {
  using P = typename Parts<T>::P;
  constexpr int kN = Parts<T>::k;
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (std::is_same_v<P, float>) {
    // Tiny divisors are refused along with zero: their reciprocal could overflow to infinity, and
    // an element equal to vSub would then give 0 * inf = NaN. A NaN divisor passes this test and
    // makes every result NaN.
    if (std::fabs(static_cast<double>(vDiv)) < 1.1754943508222875e-38) return StatusZeroDivision;
  } else {
    if (vDiv == 0) return StatusZeroDivision;
  }
  const P r = P(1) / vDiv;
  const P* x = partsOf(s);
  P* y = partsOf(d);
  // With kN == 1 both entries hold vSub and i % kN stays 0; with kN == 2 even scalars subtract re
  // and odd ones im.
  const P sub[2] = {partOf(vSub, 0), partOf(vSub, kN - 1)};
  // The difference first, then the product: an element equal to vSub gives
  // exactly 0 (a fused x * r - vSub * r leaves the rounding residue).
  for (int i = 0; i < kN * len; ++i) storeAt(y, i, (loadAt(x, i) - sub[i % kN]) * r);
  return StatusOk;
}

// The size of the combined factor 2^-f / vDiv picks one of three paths: zero fill, fused kernel or
// exact difference.
template <class T>
StatusCode normalizeInt(const T* s, T* d, int len, T vSub, int vDiv, int f) {
  constexpr int kN = Parts<T>::k;
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (vDiv == 0) return StatusZeroDivision;
  const float sc = std::ldexp(1.0f, -f);  // 0 or +inf outside the float range
  const float inv = 1.0f / static_cast<float>(vDiv);
  // Formed in double so that the product of two floats neither overflows nor vanishes before the
  // comparisons; an infinite sc stays infinite and ends up in the last path.
  const double k = std::fabs(static_cast<double>(sc) * static_cast<double>(inv));
  // The widest difference is 65535, and 65535 * 2^-17 is just under 0.5, so every result rounds to
  // 0 in round-to-nearest.
  if (k < 0x1p-17) {
    if constexpr (kN == 1) {
      return ovksSet_16s(0, d, len);
    } else {
      return ovksSet_16sc(Complex16s{0, 0}, d, len);
    }
  }
  const std::int16_t* x = partsOf(s);
  std::int16_t* y = partsOf(d);
  const std::int16_t sub[2] = {partOf(vSub, 0), partOf(vSub, kN - 1)};
  // Here sc is a power of two between 2^-17 and 2^16, so sc * sub is exact and c stays finite.
  // Example: x = 10, vSub = 4, vDiv = 4, f = 0 gives c = 0.25, b = 1 and 2.5 - 1 = 1.5, which
  // rounds to 2.
  if (k < 32767.99998474121 && f >= -16) {
    const float c = sc * inv;
    float b[2];
    for (int j = 0; j < kN; ++j) {
      // The real form rounds once, in the division; the complex form rounds the reciprocal and
      // then the product. The two can differ in the last bit, so merging them could change
      // results.
      storeAt(b, j, kN == 1 ? (sc * static_cast<float>(sub[j])) / static_cast<float>(vDiv) : (sc * static_cast<float>(sub[j])) * inv);
    }
    for (int i = 0; i < kN * len; ++i) storeAt(y, i, win::toInt16(std::fma(static_cast<float>(loadAt(x, i)), c, -loadAt(b, i % kN))));
    return StatusOk;
  }
  for (int i = 0; i < kN * len; ++i) {
    // Widened to 32 bits because the difference spans -65535 to 65535.
    const std::int32_t diff = std::int32_t{loadAt(x, i)} - sub[i % kN];
    // sc may be infinite here, and 0 * inf would be NaN, so a zero difference is answered
    // directly.
    if (diff == 0) {
      storeAt(y, i, 0);
      continue;
    }
    // The cap, the largest float below 2^31, bounds only the positive side; large negative values,
    // even -inf, reach the conversion unchanged. Example: diff = 3, vDiv = 2, f = -20 gives 1.5 *
    // 1048576 = 1572864, which saturates.
    const float v = std::fmin((static_cast<float>(diff) * inv) * sc, 2147483520.0f);
    storeAt(y, i, win::toInt16(v));
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::math

using ovk::math::normalizeFloat;
using ovk::math::normalizeInt;

extern "C" {
StatusCode ovksNormalize_32f(const float* pSrc, float* pDst, int len, float vSub, float vDiv) { return normalizeFloat(pSrc, pDst, len, vSub, vDiv); }
StatusCode ovksNormalize_32f_I(float* pSrcDst, int len, float vSub, float vDiv) { return normalizeFloat<float>(pSrcDst, pSrcDst, len, vSub, vDiv); }
StatusCode ovksNormalize_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, Complex32f vSub, float vDiv) { return normalizeFloat(pSrc, pDst, len, vSub, vDiv); }
StatusCode ovksNormalize_32fc_I(Complex32f* pSrcDst, int len, Complex32f vSub, float vDiv) { return normalizeFloat<Complex32f>(pSrcDst, pSrcDst, len, vSub, vDiv); }
StatusCode ovksNormalize_64f(const double* pSrc, double* pDst, int len, double vSub, double vDiv) { return normalizeFloat(pSrc, pDst, len, vSub, vDiv); }
StatusCode ovksNormalize_64f_I(double* pSrcDst, int len, double vSub, double vDiv) { return normalizeFloat<double>(pSrcDst, pSrcDst, len, vSub, vDiv); }
StatusCode ovksNormalize_64fc(const Complex64f* pSrc, Complex64f* pDst, int len, Complex64f vSub, double vDiv) { return normalizeFloat(pSrc, pDst, len, vSub, vDiv); }
StatusCode ovksNormalize_64fc_I(Complex64f* pSrcDst, int len, Complex64f vSub, double vDiv) { return normalizeFloat<Complex64f>(pSrcDst, pSrcDst, len, vSub, vDiv); }
// A positive scaleFactor shrinks the result and a negative one enlarges it: a quotient of 12
// becomes 3 with scaleFactor 2 and 48 with -2.
StatusCode ovksNormalize_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int16_t vSub, int vDiv, int scaleFactor) { return normalizeInt(pSrc, pDst, len, vSub, vDiv, scaleFactor); }
StatusCode ovksNormalize_16s_ISfs(int16_t* pSrcDst, int len, int16_t vSub, int vDiv, int scaleFactor) { return normalizeInt<int16_t>(pSrcDst, pSrcDst, len, vSub, vDiv, scaleFactor); }
// len counts complex elements, and vSub is subtracted part by part while vDiv and scaleFactor
// apply to both parts.
StatusCode ovksNormalize_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, Complex16s vSub, int vDiv, int scaleFactor) { return normalizeInt(pSrc, pDst, len, vSub, vDiv, scaleFactor); }
StatusCode ovksNormalize_16sc_ISfs(Complex16s* pSrcDst, int len, Complex16s vSub, int vDiv, int scaleFactor) { return normalizeInt<Complex16s>(pSrcDst, pSrcDst, len, vSub, vDiv, scaleFactor); }
}
