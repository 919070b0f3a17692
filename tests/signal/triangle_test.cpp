// Triangle: every type, both methods of the double forms, against
// magn * T(phase + n w) in long double within a bound growing with the
// number of incremental steps, the phase handed back, split calls, the
// limit wave of asym = -pi, and the checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

constexpr double kTwoPi = 6.283185307179586;
const long double kPiL = 3.141592653589793238462643383279502884L;

// Maps an element type to its component type P, magnitude type M, parameter type F and complex
// flag c. The 16-bit forms take frequency, asymmetry and phase as float.
template <class T> struct Tr;
template <> struct Tr<int16_t> { using P = int16_t; using M = int16_t; using F = float; static constexpr bool c = false; };
template <> struct Tr<Complex16s> { using P = int16_t; using M = int16_t; using F = float; static constexpr bool c = true; };
template <> struct Tr<float> { using P = float; using M = float; using F = float; static constexpr bool c = false; };
template <> struct Tr<Complex32f> { using P = float; using M = float; using F = float; static constexpr bool c = true; };
template <> struct Tr<double> { using P = double; using M = double; using F = double; static constexpr bool c = false; };
template <> struct Tr<Complex64f> { using P = double; using M = double; using F = double; static constexpr bool c = true; };

template <class T>
using TriFn = StatusCode (*)(T*, int, typename Tr<T>::M, typename Tr<T>::F, typename Tr<T>::F, typename Tr<T>::F*);

// One unit period: it falls from 1 at 0 to -1 at u = pi + h, then climbs back to 1 at 2 pi. With h
// = 0 and th = pi / 2 it gives 1 - 2 * (pi / 2) / pi = 0. fmodl keeps the sign of its argument, so
// a negative angle is moved up by one period.
long double wave(long double th, long double h) {
  th = fmodl(th, 2 * kPiL);
  if (th < 0) th += 2 * kPiL;
  const long double u = kPiL + h, v = kPiL - h;
  return th < u ? 1 - 2 * th / u : 2 * (th - u) / v - 1;
}

template <class T>
void checkTri(TriFn<T> fn, typename Tr<T>::M magn, typename Tr<T>::F rf, typename Tr<T>::F asym, typename Tr<T>::F phase,
              int len) {
  using P = typename Tr<T>::P;
  constexpr int kN = Tr<T>::c ? 2 : 1;
  Guarded<T> d(len);
  typename Tr<T>::F ph = phase;
  ASSERT_EQ(fn(d.data(), len, magn, rf, asym, &ph), StatusOk);
  const P* g = reinterpret_cast<const P*>(d.data());
  // The frequency is widened from F, so the reference follows the rounded value the function
  // received (0.1f, not 0.1).
  const long double A = magn, h = asym, w = static_cast<double>(rf) * kTwoPi;
  // The shorter leg is the steepest, 2A over its length: asym 3.1 leaves v = 0.0416, a slope near
  // 48A. The floor of 1e-3 keeps the division finite as a leg vanishes.
  const long double u = kPiL + h, v = kPiL - h, slope = 2 * A / std::max(std::min(u, v), 1e-3L);
  const long double outRound = std::is_integral_v<P> ? 0.5L : (std::is_same_v<P, float> ? 0x1p-24L : 0x1p-53L) * A;
  for (int n = 0; n < len; ++n) {
    const long double th = static_cast<long double>(phase) + n * w;
    // Value error per step plus the phase error times the slope.
    const long double bound = A * (16 + 16 * n) * 0x1p-52L + slope * (th + 8) * (n + 2) * 0x1p-52L + outRound;
    // The second part is the same wave advanced by h / 2 + 3 pi / 2. For h = 0 it starts at 0 and
    // peaks at th = pi / 2, as a sine does beside a cosine.
    const long double want[2] = {A * wave(th, h), A * wave(th + h / 2 + 3 * kPiL / 2, h)};
    for (int k = 0; k < kN; ++k) {
      ASSERT_LE(fabsl(g[kN * n + k] - want[k]), bound) << "n " << n << " part " << k << " rf " << rf << " asym " << asym
                                                       << " phase " << phase << " len " << len;
    }
  }
  const double z = static_cast<double>(rf) * kTwoPi * len + static_cast<double>(phase);
  // remainder folds the difference into [-pi, pi], so a phase just above 0 and one just below 2 pi
  // count as close.
  EXPECT_NEAR(std::remainder(static_cast<double>(ph) - z, kTwoPi), 0.0, 1e-5 + 1e-12 * len);
  // Compared in double because the float nearest 2 pi lies slightly above it and must be excluded.
  EXPECT_TRUE(ph >= 0 && static_cast<double>(ph) < kTwoPi);
}

template <class T>
void checkType(TriFn<T> fn, typename Tr<T>::M magn) {
  using F = typename Tr<T>::F;
  for (F rf : {F(0), F(0.001), F(0.05), F(0.1), F(0.109), F(0.12), F(0.139), F(0.14), F(0.3), F(0.49)}) {
    for (F asym : {F(0), F(1.2), F(-2.5), F(3.1)}) {
      // The third phase equals u for asym 1.2, so that run starts at the lowest point of the wave.
      for (F phase : {F(0), F(1.0), F(kPiL + 1.2), F(6.1)}) {
        for (int len : {1, 2, 5, 100, 1001}) checkTri(fn, magn, rf, asym, phase, len);
      }
    }
  }
  // Split calls continue the wave.
  std::vector<T> whole(700), a(300), b(400);
  // ps goes through 300 and then 400 samples and has to end where a single call of 700 leaves pw.
  F pw = F(0.5), ps = F(0.5);
  ASSERT_EQ(fn(whole.data(), 700, magn, F(0.013), F(0.4), &pw), StatusOk);
  ASSERT_EQ(fn(a.data(), 300, magn, F(0.013), F(0.4), &ps), StatusOk);
  ASSERT_EQ(fn(b.data(), 400, magn, F(0.013), F(0.4), &ps), StatusOk);
  EXPECT_NEAR(static_cast<double>(ps), static_cast<double>(pw), 1e-5);
  // rFreq 0: constant, phase unchanged; a phase equal to u starts at -magn.
  std::vector<T> k(20);
  F pk = F(kPiL + 0.25);
  ASSERT_EQ(fn(k.data(), 20, magn, F(0), F(0.25), &pk), StatusOk);
  EXPECT_EQ(pk, F(kPiL + 0.25));
  // memcmp demands bit-equal samples and works for the complex types as well.
  for (int i = 1; i < 20; ++i) ASSERT_EQ(std::memcmp(&k[i], &k[0], sizeof(T)), 0);
}

TEST(Triangle, AgainstLongDouble) {
  checkType<int16_t>(ovksTriangle_16s, 32767);
  checkType<Complex16s>(ovksTriangle_16sc, 1000);
  checkType<float>(ovksTriangle_32f, 2.5f);
  checkType<Complex32f>(ovksTriangle_32fc, 1.0f);
  checkType<double>(ovksTriangle_64f, 1.0);
  checkType<Complex64f>(ovksTriangle_64fc, 7.5);
}

// At asym = -pi the falling leg u shrinks to almost nothing and v covers the period. A division by
// u could then overflow, hence the demand for finite output at each sample.
TEST(Triangle, AsymMinusPi) {
  for (double rf : {0.01, 0.2}) {
    std::vector<double> d(500);
    double ph = 0.3;
    ASSERT_EQ(ovksTriangle_64f(d.data(), 500, 2.0, rf, -3.141592653589793, &ph), StatusOk);
    for (int n = 0; n < 500; ++n) {
      const long double th = fmodl(0.3L + n * (rf * kTwoPi), 2 * kPiL);
      ASSERT_TRUE(std::isfinite(d[n])) << n;
      // The limit wave rises from -magn to +magn over the period (a jump at 0).
      const long double want = 2 * (th / kPiL - 1);
      // Next to the jump a tiny phase error flips the value between -2 and 2, so those samples are
      // checked for finiteness alone.
      if (th > 1e-9 && th < 2 * kPiL - 1e-9) {
        ASSERT_NEAR(d[n], static_cast<double>(want), 1e-9) << n << " rf " << rf;
      }
    }
    std::vector<Complex64f> c(100);
    ph = 0.3;
    ASSERT_EQ(ovksTriangle_64fc(c.data(), 100, 2.0, rf, -3.141592653589793, &ph), StatusOk);
    for (const auto& x : c) ASSERT_TRUE(std::isfinite(x.re) && std::isfinite(x.im));
  }
}

TEST(Triangle, Checks) {
  Guarded<float> d(8);
  d.fill(7);
  d.snapshot();
  float ph = 1, bad = 6.2831855f;
  // Magnitude, frequency and asymmetry are bad as well, yet the null phase pointer is what gets
  // reported.
  EXPECT_EQ(ovksTriangle_32f(d.data(), 8, -1, 0.7f, 9.0f, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksTriangle_32f(d.data(), 8, 0, 0.1f, 0.0f, &ph), StatusBadTriangleMagnitude);
  EXPECT_EQ(ovksTriangle_32f(d.data(), 8, 1, 0.5f, 0.0f, &ph), StatusBadTriangleFrequency);
  EXPECT_EQ(ovksTriangle_32f(d.data(), 8, 1, -0.1f, 0.0f, &ph), StatusBadTriangleFrequency);
  // 3.1415927f is a little above pi, so both signs fall outside the accepted range.
  EXPECT_EQ(ovksTriangle_32f(d.data(), 8, 1, 0.1f, 3.1415927f, &ph), StatusBadTriangleAsymmetry);
  EXPECT_EQ(ovksTriangle_32f(d.data(), 8, 1, 0.1f, -3.1415927f, &ph), StatusBadTriangleAsymmetry);
  EXPECT_EQ(ovksTriangle_32f(d.data(), 8, 1, 0.1f, 0.0f, &bad), StatusBadTrianglePhase);
  // A bad phase value outranks a null destination, which is reported once the wave parameters
  // pass.
  EXPECT_EQ(ovksTriangle_32f(nullptr, 8, 1, 0.1f, 0.0f, &bad), StatusBadTrianglePhase);
  EXPECT_EQ(ovksTriangle_32f(nullptr, 8, 1, 0.1f, 0.0f, &ph), StatusNullPointer);
  EXPECT_EQ(ovksTriangle_32f(d.data(), 0, 1, 0.1f, 0.0f, &ph), StatusBadSize);
  EXPECT_EQ(ph, 1.0f);
  EXPECT_TRUE(d.unchanged());
  Complex32f c[2];
  EXPECT_EQ(ovksTriangle_32fc(c, 2, 1, 0.5f, 0.0f, &ph), StatusBadTriangleFrequency);
  double two = kTwoPi, dp = 0;
  double dd[2];
  EXPECT_EQ(ovksTriangle_64f(dd, 2, 1, 0.1, 0, &two), StatusBadTrianglePhase);
  EXPECT_EQ(ovksTriangle_64f(dd, 2, 1, 0.1, 3.141592653589793, &dp), StatusBadTriangleAsymmetry);
  // The range is half open: the double nearest -pi is accepted while its positive twin is refused.
  EXPECT_EQ(ovksTriangle_64f(dd, 2, 1, 0.1, -3.141592653589793, &dp), StatusOk);
  int16_t s[2];
  EXPECT_EQ(ovksTriangle_16s(s, 2, -3, 0.1f, 0.0f, &ph), StatusBadTriangleMagnitude);
}

}  // namespace
