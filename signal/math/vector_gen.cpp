// Test vectors: the Jaehne chirp magn * sin(pi n^2 / (2 len)) (unsigned forms
// offset by magn), through the vector-math sine block by block, and the
// linear ramp offset + slope * n, rounded to nearest and saturated for the
// integer types (a zero slope fills the vector with the offset rounded half
// away from zero).
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "ovkvm.h"
#include "signal/frame/element_at.h"

namespace ovk::math {
namespace {

// Fills a caller's vector with one of two test signals, each computed from the element index
// alone, so no state passes between elements or calls. The chirp runs in three steps over a small
// stack buffer: jaehne writes the angles, sineBlock replaces them with their sines, and storeBlock
// scales them into the output type. The ramp needs no buffer and goes straight to the destination.
// Both check the pointer, then the length, and a rejected call writes nothing.
constexpr double kHalfPi = 1.5707963267948966;

// Working precision: double for 32s and 64f, float otherwise.
template <class T>
using Work = std::conditional_t<std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>, double, float>;

template <class T>
void sineBlock(Work<T>* b, int n) {
  if constexpr (std::is_same_v<T, float>) {
    ovksSin_32f_A24(b, b, n);
  } else if constexpr (std::is_same_v<T, double>) {
    ovksSin_64f_A53(b, b, n);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    ovksSin_64f_A50(b, b, n);
  } else {
    ovksSin_32f_A21(b, b, n);
  }
}

// The integer forms scale b in place before converting it, so its sines are gone afterwards and
// the caller must refill it for the next block.
template <class T>
void storeBlock(Work<T>* b, T* d, int n, Work<T> m) {
  if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t>) {
    // m * sin + m in one rounding, spanning 0 to 2m: an 8u magnitude of 200 peaks at 400, so
    // fitting the value to T is left to the conversion.
    for (int i = 0; i < n; ++i) storeAt(b, i, std::fma(m, loadAt(b, i), m));
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      ovksConvert_32f8u_Sfs(b, d, n, RoundNearestEven, 0);
    } else {
      ovksConvert_32f16u_Sfs(b, d, n, RoundNearestEven, 0);
    }
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    ovksMulC_32f_I(m, b, n);
    ovksConvert_32f16s_Sfs(b, d, n, RoundNearestEven, 0);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    ovksMulC_64f_I(m, b, n);
    ovksConvert_64f32s_Sfs(b, d, n, RoundNearestEven, 0);
  } else {
    for (int i = 0; i < n; ++i) storeAt(d, i, m * loadAt(b, i));
  }
}

template <class T>
StatusCode jaehne(T* d, int len, T magn) {
  using W = Work<T>;
  if (!d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // is_signed_v also holds for float and double, so they reject a negative magnitude too; zero
  // passes.
  if constexpr (std::is_signed_v<T>) {
    if (magn < 0) return StatusNegativeMagnitude;
  }
  // A single element is 0 for the unsigned types too, although their longer vectors start at magn.
  if (len == 1) {
    storeAt(d, 0, T(0));
    return StatusOk;
  }
  // With len = 4, c is about 0.3927, so element 2 gets the angle 4c = pi / 2 and a sine of 1.
  const W c = std::is_same_v<W, float> ? static_cast<W>(kHalfPi / len) : static_cast<W>((1.0 / len) * kHalfPi);
  constexpr int kBlock = std::is_same_v<W, float> ? 256 : 128;
  W buf[kBlock];
  const W m = static_cast<W>(magn);
  for (int i = 0; i < len; i += kBlock) {
    const int n = len - i < kBlock ? len - i : kBlock;
    for (int k = 0; k < n; ++k) {
      // The index counts from the start of the vector, not of the block, which keeps the chirp
      // continuous across blocks.
      const W x = static_cast<W>(static_cast<std::uint32_t>(i + k));
      buf[k] = (x * x) * c;
    }
    sineBlock<T>(buf, n);
    storeBlock<T>(buf, d + i, n, m);
  }
  return StatusOk;
}

// Slope. Working precision: the argument type (float for the 8- and 16-bit
// forms and 32f, double for the 32-bit forms and 64f).
template <class T, class A>
StatusCode slopeVec(T* d, int len, A offset, A slope) {
  if (!d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (std::is_floating_point_v<T>) {
    for (int i = 0; i < len; ++i) storeAt(d, i, std::fma(static_cast<A>(i), slope, offset));
  } else {
    // Both limits are exact in A for each integer form, so a clamped value always fits the cast to
    // T.
    constexpr A lo = static_cast<A>(std::numeric_limits<T>::min()), hi = static_cast<A>(std::numeric_limits<T>::max());
    auto clampTo = [&](A v) { return v < lo ? lo : (v > hi ? hi : v); };
    if (slope == 0) {
      // An offset of 2.5 becomes 3.0 and fills with 3, where the ramp path below would give 2
      // under the default rounding mode.
      const A v = offset > 0 ? offset + A(0.5) : (offset < 0 ? offset - A(0.5) : offset);
      const T c = static_cast<T>(std::trunc(clampTo(v)));
      for (int i = 0; i < len; ++i) storeAt(d, i, c);
      return StatusOk;
    }
    for (int i = 0; i < len; ++i) {
      // nearbyint follows the current rounding mode; by default ties go to even, so offset 0.5 and
      // slope 1 give 0, 2, 2.
      const A v = std::nearbyint(std::fma(static_cast<A>(i), slope, offset));
      // A NaN fails both comparisons in clampTo and would reach the integer cast, so it is
      // replaced by lo first.
      storeAt(d, i, static_cast<T>(clampTo(v != v ? lo : v)));
    }
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::math

using ovk::math::jaehne;
using ovk::math::slopeVec;

extern "C" {
StatusCode ovksVectorJaehne_8u(uint8_t* pDst, int len, uint8_t magn) { return jaehne(pDst, len, magn); }
StatusCode ovksVectorJaehne_16u(uint16_t* pDst, int len, uint16_t magn) { return jaehne(pDst, len, magn); }
StatusCode ovksVectorJaehne_16s(int16_t* pDst, int len, int16_t magn) { return jaehne(pDst, len, magn); }
StatusCode ovksVectorJaehne_32s(int32_t* pDst, int len, int32_t magn) { return jaehne(pDst, len, magn); }
StatusCode ovksVectorJaehne_32f(float* pDst, int len, float magn) { return jaehne(pDst, len, magn); }
StatusCode ovksVectorJaehne_64f(double* pDst, int len, double magn) { return jaehne(pDst, len, magn); }
// T comes from pDst and the working precision A from offset and slope, which must therefore share
// one type.
StatusCode ovksVectorSlope_8u(uint8_t* pDst, int len, float offset, float slope) { return slopeVec(pDst, len, offset, slope); }
StatusCode ovksVectorSlope_16u(uint16_t* pDst, int len, float offset, float slope) { return slopeVec(pDst, len, offset, slope); }
StatusCode ovksVectorSlope_16s(int16_t* pDst, int len, float offset, float slope) { return slopeVec(pDst, len, offset, slope); }
StatusCode ovksVectorSlope_32u(uint32_t* pDst, int len, double offset, double slope) { return slopeVec(pDst, len, offset, slope); }
StatusCode ovksVectorSlope_32s(int32_t* pDst, int len, double offset, double slope) { return slopeVec(pDst, len, offset, slope); }
StatusCode ovksVectorSlope_32f(float* pDst, int len, float offset, float slope) { return slopeVec(pDst, len, offset, slope); }
StatusCode ovksVectorSlope_64f(double* pDst, int len, double offset, double slope) { return slopeVec(pDst, len, offset, slope); }
}
