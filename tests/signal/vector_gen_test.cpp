// Jaehne and slope vectors: the chirp against the long double sine of the
// argument in the working precision (floats within a few ulp of magn,
// integers within 1 and saturated), the ramp against offset + slope * n with
// rounding and saturation for the integer types, the constant fill of a zero
// slope, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Checks fn against magn * sin(x * x * c) with c = pi / (2 len). The argument is built in W, so
// the reference rounds it as a function working in that precision would. offsetByMagn adds magn,
// which lifts the unsigned forms above zero.
template <class T, class W>
void jaehne(StatusCode (*fn)(T*, int, T), T magn, bool offsetByMagn, long double tolUlps) {
  for (int len : {2, 3, 100, 255, 256, 257, 1000, 4099}) {
    Guarded<T> d(len);
    ASSERT_EQ(fn(d.data(), len, magn), StatusOk);
    // The rounding differs by precision: float rounds the double quotient once, while double
    // multiplies an already rounded 1 / len.
    const W c = std::is_same_v<W, float> ? static_cast<W>(1.5707963267948966 / len) : static_cast<W>((1.0 / len) * 1.5707963267948966);
    for (int n = 0; n < len; ++n) {
      const W x = static_cast<W>(static_cast<uint32_t>(n));
      // At n = 4097 the square 16785409 is past 2^24 and rounds in float; the reference has to
      // round the same way.
      const W arg = (x * x) * c;
      long double want = static_cast<long double>(magn) * sinl(arg) + (offsetByMagn ? magn : 0);
      long double tol;
      if constexpr (std::is_integral_v<T>) {
        // Magnitude 200 with the offset peaks near 400, which must come out as 255 in 8 bits.
        want = std::max<long double>(std::numeric_limits<T>::min(), std::min<long double>(std::numeric_limits<T>::max(), want));
        tol = 1;
      } else {
        tol = tolUlps * std::numeric_limits<T>::epsilon() * magn;
      }
      ASSERT_LE(fabsl(d[n] - want), tol) << "len " << len << " n " << n;
    }
  }
  // Length 1 is a case of its own: the result is 0 even for the unsigned forms, where the formula
  // would give magn at n = 0.
  T one = T(99);
  ASSERT_EQ(fn(&one, 1, magn), StatusOk);
  EXPECT_EQ(one, T(0));
}

TEST(VectorGen, Jaehne) {
  jaehne<uint8_t, float>(ovksVectorJaehne_8u, 100, true, 0);
  jaehne<uint8_t, float>(ovksVectorJaehne_8u, 200, true, 0);
  jaehne<uint16_t, float>(ovksVectorJaehne_16u, 30000, true, 0);
  jaehne<int16_t, float>(ovksVectorJaehne_16s, 32767, false, 0);
  jaehne<int32_t, double>(ovksVectorJaehne_32s, 2000000000, false, 0);
  jaehne<float, float>(ovksVectorJaehne_32f, 3.5f, false, 4);
  jaehne<double, double>(ovksVectorJaehne_64f, 1.25, false, 4);
  // Pointer, then length, then magnitude: the arguments after the reported one are left bad to pin
  // that order.
  EXPECT_EQ(ovksVectorJaehne_16s(nullptr, -1, -1), StatusNullPointer);
  int16_t s[2] = {7, 7};
  EXPECT_EQ(ovksVectorJaehne_16s(s, 0, -1), StatusBadSize);
  EXPECT_EQ(ovksVectorJaehne_16s(s, 2, -1), StatusNegativeMagnitude);
  double dd[2] = {1, 1};
  EXPECT_EQ(ovksVectorJaehne_64f(dd, 2, -0.5), StatusNegativeMagnitude);
  EXPECT_EQ(s[0], 7);
  EXPECT_EQ(dd[0], 1);
}

template <class T, class A>
void slope(StatusCode (*fn)(T*, int, A, A)) {
  for (A off : {A(-70000.5), A(-3.25), A(0), A(2.5), A(200.75), A(1e9)}) {
    for (A sl : {A(0), A(1), A(-1), A(0.37), A(-123.5), A(40000)}) {
      const int len = 1000;
      Guarded<T> d(len);
      ASSERT_EQ(fn(d.data(), len, off, sl), StatusOk);
      for (int n = 0; n < len; ++n) {
        const long double v = static_cast<long double>(off) + static_cast<long double>(sl) * n;
        if constexpr (std::is_integral_v<T>) {
          const long double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
          // A zero slope rounds halves away from zero, so 2.5 becomes truncl(3.0) = 3 and must
          // match exactly. A ramp keeps v unrounded and is allowed a half instead.
          long double r = sl == 0 ? truncl(v + (v > 0 ? 0.5L : (v < 0 ? -0.5L : 0))) : v;
          r = std::max(lo, std::min(hi, r));
          // The ramp rounds to nearest (ties to even): within a half.
          ASSERT_LE(fabsl(d[n] - r), sl == 0 ? 0.0L : 0.5L + fabsl(v) * 0x1p-23L) << off << " " << sl << " n " << n;
        } else {
          // The tolerance scales with the sizes of the two terms, as their sum can cancel: 200.75
          // - n is 0.75 at n = 200.
          ASSERT_LE(fabsl(d[n] - v), 2 * std::numeric_limits<T>::epsilon() * (fabsl(off) + fabsl(sl) * n)) << off << " " << sl;
        }
      }
    }
  }
}

TEST(VectorGen, Slope) {
  slope<uint8_t, float>(ovksVectorSlope_8u);
  slope<uint16_t, float>(ovksVectorSlope_16u);
  slope<int16_t, float>(ovksVectorSlope_16s);
  slope<uint32_t, double>(ovksVectorSlope_32u);
  slope<int32_t, double>(ovksVectorSlope_32s);
  slope<float, float>(ovksVectorSlope_32f);
  slope<double, double>(ovksVectorSlope_64f);
  uint8_t u[4];
  ASSERT_EQ(ovksVectorSlope_8u(u, 4, 2.5f, 0), StatusOk);
  EXPECT_EQ(u[0], 3);
  ASSERT_EQ(ovksVectorSlope_8u(u, 4, 1000, 1), StatusOk);
  EXPECT_EQ(u[3], 255);
  ASSERT_EQ(ovksVectorSlope_8u(u, 4, -10, -1), StatusOk);
  EXPECT_EQ(u[3], 0);
  ASSERT_EQ(ovksVectorSlope_8u(u, 4, 2.5f, 1), StatusOk);
  EXPECT_EQ(u[0], 2);  // the ramp rounds ties to even
  EXPECT_EQ(ovksVectorSlope_16s(nullptr, 4, 0, 1), StatusNullPointer);
  // The null pointer is reported ahead of the zero length.
  EXPECT_EQ(ovksVectorSlope_64f(nullptr, 0, 0, 1), StatusNullPointer);
  double dd[1] = {5};
  EXPECT_EQ(ovksVectorSlope_64f(dd, 0, 0, 1), StatusBadSize);
  EXPECT_EQ(dd[0], 5);
}

}  // namespace
