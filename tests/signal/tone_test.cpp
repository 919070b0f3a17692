// Tone: every type on both paths against magn * cos(phase + n w) in long
// double, within a bound that follows the recurrence (the number of steps,
// amplified by 1 / |sin| of the step angle), the phase handed back and the
// continuation of split calls, and the checks in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"
#include "ovkvm.h"

namespace {

using ovktest::Guarded;

constexpr double kTwoPi = 6.283185307179586;

template <class T> struct Tr;
template <> struct Tr<int16_t> { using P = int16_t; using M = int16_t; using F = float; static constexpr bool c = false; static constexpr int B = 1024, H = 16; static constexpr double keps = 0x1p-24; };
template <> struct Tr<Complex16s> { using P = int16_t; using M = int16_t; using F = float; static constexpr bool c = true; static constexpr int B = 1024, H = 8; static constexpr double keps = 0x1p-24; };
template <> struct Tr<float> { using P = float; using M = float; using F = float; static constexpr bool c = false; static constexpr int B = 1024, H = 16; static constexpr double keps = 0x1p-24; };
template <> struct Tr<Complex32f> { using P = float; using M = float; using F = float; static constexpr bool c = true; static constexpr int B = 1024, H = 8; static constexpr double keps = 0x1p-24; };
template <> struct Tr<double> { using P = double; using M = double; using F = double; static constexpr bool c = false; static constexpr int B = 2048, H = 8; static constexpr double keps = 0x1p-53; };
template <> struct Tr<Complex64f> { using P = double; using M = double; using F = double; static constexpr bool c = true; static constexpr int B = 2048, H = 4; static constexpr double keps = 0x1p-53; };

template <class T>
using ToneFn = StatusCode (*)(T*, int, typename Tr<T>::M, typename Tr<T>::F, typename Tr<T>::F*, AlgorithmHint);

// Error bound of k steps of a Chebyshev recurrence of step angle a.
long double recBound(long double k, long double a, long double eps) {
  const long double s = fabsl(sinl(a));
  const long double amp = s > 0 ? std::min(k, 1 / s) : k;
  return eps * (16 + 8 * k * amp);
}

template <class T>
void checkTone(ToneFn<T> fn, typename Tr<T>::M magn, typename Tr<T>::F rFreq, typename Tr<T>::F phase, int len,
               AlgorithmHint hint) {
  using P = typename Tr<T>::P;
  constexpr int kN = Tr<T>::c ? 2 : 1;
  Guarded<T> d(len);
  typename Tr<T>::F ph = phase;
  ASSERT_EQ(fn(d.data(), len, magn, rFreq, &ph, hint), StatusOk);
  const P* g = reinterpret_cast<const P*>(d.data());
  const long double w = static_cast<double>(rFreq) * kTwoPi, A = magn;
  const long double outRound = std::is_integral_v<P> ? 0.5L : (std::is_same_v<P, float> ? 0x1p-24L : 0x1p-53L) * A;
  long double startErr[3] = {0, 0, 0};
  if constexpr (std::is_integral_v<P> && Tr<T>::c) {
    const double wd = static_cast<double>(rFreq) * kTwoPi;
    const double ang[3] = {static_cast<double>(phase), static_cast<double>(phase) + wd, wd};
    double fs[3], fc[3], hs[3], hc[3];
    ovksSinCos_64f_A26(ang, fs, fc, 3);
    ovksSinCos_64f_A53(ang, hs, hc, 3);
    for (int k = 0; k < 3; ++k)
      startErr[k] = std::max(fabsl(static_cast<long double>(fs[k]) - hs[k]), fabsl(static_cast<long double>(fc[k]) - hc[k])) + 0x1p-52L;
  }
  for (int n = 0; n < len; ++n) {
    const long double th = static_cast<long double>(phase) + n * w;
    long double bound;
    if (hint == HintFast) {
      const int k = n % Tr<T>::B;
      const int lag = Tr<T>::H / 2;
      bound = recBound(std::min(k, Tr<T>::H), w, 0x1p-53L) + recBound(k / lag + 1, lag * w, Tr<T>::keps) +
              recBound(k, w, 0x1p-53L);
    } else {
      bound = recBound(n, w, 0x1p-53L) + recBound(n / 2 + 1, 2 * w, 0x1p-53L);
    }
    // The start angles are rounded to double; the recurrence carries that
    // error on, amplified like its own.
    const long double sw = fabsl(sinl(w));
    const long double kk = hint == HintFast ? n % Tr<T>::B : n;
    bound += fabsl(th) * 0x1p-52L * (2 + 2 * (sw > 0 ? std::min(kk, 1 / sw) : kk));
    // Complex 16-bit tones take their start values and 2 cos w from the
    // fast SinCos class (about 26 correct bits): its errors are carried on
    // the same way, and that of cos w shifts the frequency by dw = e / sin w,
    // a phase error n dw plus a start value off by dw, carried on too.
    if (std::is_integral_v<P> && Tr<T>::c) {
      const long double m = sw > 0 ? std::min(kk, 1 / sw) : kk;
      const long double dw = sw > 0 ? startErr[2] / sw : 0;
      bound += startErr[0] + (startErr[0] + startErr[1] + dw) * m + kk * dw;
    }
    bound = A * bound + outRound + (std::is_integral_v<P> ? 1e-9L : 0);
    const long double want[2] = {A * cosl(th), A * sinl(th)};
    for (int k = 0; k < kN; ++k) {
      ASSERT_LE(fabsl(g[kN * n + k] - want[k]), bound)
          << "n " << n << " part " << k << " rFreq " << rFreq << " hint " << hint << " len " << len;
    }
  }
  // Phase for the next call.
  const double u = std::fma(static_cast<double>(rFreq) * kTwoPi, static_cast<double>(len), static_cast<double>(phase));
  EXPECT_NEAR(std::remainder(static_cast<double>(ph) - u, kTwoPi), 0.0, 1e-5 + 1e-12 * len) << rFreq << " " << len;
  EXPECT_TRUE(ph >= 0 && static_cast<double>(ph) < kTwoPi);
}

template <class T>
void checkType(ToneFn<T> fn, typename Tr<T>::M magn) {
  using F = typename Tr<T>::F;
  const double top = Tr<T>::c ? 1.0 : 0.5;
  for (F rFreq : {F(0), F(0.001), F(0.0625), F(0.1), F(0.2371), F(0.25), F(0.3), F(top - 0.013)}) {
    for (F phase : {F(0), F(1.3), F(6.2)}) {
      for (int len : {1, 2, 3, 5, Tr<T>::H, Tr<T>::H + 1, 100, Tr<T>::B, Tr<T>::B + 3, 3 * Tr<T>::B + 17}) {
        checkTone(fn, magn, rFreq, phase, len, HintFast);
        checkTone(fn, magn, rFreq, phase, len, HintAccurate);
      }
    }
  }
  // Every hint but HintFast is the accurate path.
  const int len = 777;
  std::vector<T> a(len), b(len), c(len);
  F p1 = F(0.5), p2 = F(0.5), p3 = F(0.5);
  ASSERT_EQ(fn(a.data(), len, magn, F(0.11), &p1, HintNone), StatusOk);
  ASSERT_EQ(fn(b.data(), len, magn, F(0.11), &p2, HintAccurate), StatusOk);
  ASSERT_EQ(fn(c.data(), len, magn, F(0.11), &p3, 7), StatusOk);
  EXPECT_EQ(std::memcmp(a.data(), b.data(), len * sizeof(T)), 0);
  EXPECT_EQ(std::memcmp(a.data(), c.data(), len * sizeof(T)), 0);
  EXPECT_EQ(p1, p2);
  // Split calls continue the tone: the second piece starts at the phase
  // handed back.
  std::vector<T> whole(1000), first(400), second(600);
  F pw = F(2), ps = F(2);
  ASSERT_EQ(fn(whole.data(), 1000, magn, F(0.07), &pw, HintAccurate), StatusOk);
  ASSERT_EQ(fn(first.data(), 400, magn, F(0.07), &ps, HintAccurate), StatusOk);
  const F mid = ps;
  ASSERT_EQ(fn(second.data(), 600, magn, F(0.07), &ps, HintAccurate), StatusOk);
  EXPECT_NEAR(static_cast<double>(mid), std::fmod(2 + 400 * 0.07 * kTwoPi, kTwoPi), 1e-5);
  EXPECT_NEAR(static_cast<double>(ps), static_cast<double>(pw), 1e-5);
  // rFreq 0: a constant and the phase unchanged.
  std::vector<T> k(50);
  F pk = F(1.25);
  ASSERT_EQ(fn(k.data(), 50, magn, F(0), &pk, HintFast), StatusOk);
  EXPECT_EQ(pk, F(1.25));
  for (int i = 1; i < 50; ++i) ASSERT_EQ(std::memcmp(&k[i], &k[0], sizeof(T)), 0);
}

TEST(Tone, AgainstLongDouble) {
  checkType<int16_t>(ovksTone_16s, 32767);
  checkType<int16_t>(ovksTone_16s, 1000);
  checkType<Complex16s>(ovksTone_16sc, 32767);
  checkType<float>(ovksTone_32f, 1.5f);
  checkType<Complex32f>(ovksTone_32fc, 1000.0f);
  checkType<double>(ovksTone_64f, 1.0);
  checkType<Complex64f>(ovksTone_64fc, 3.25);
}

TEST(Tone, Checks) {
  Guarded<float> d(8);
  d.fill(7);
  d.snapshot();
  float ph = 1, bad = 6.2831855f;
  EXPECT_EQ(ovksTone_32f(d.data(), 8, -1, 0.7f, nullptr, HintNone), StatusNullPointer);
  EXPECT_EQ(ovksTone_32f(d.data(), 8, 0, 0.1f, &ph, HintNone), StatusBadToneMagnitude);
  EXPECT_EQ(ovksTone_32f(d.data(), 8, 1, 0.5f, &ph, HintNone), StatusBadToneFrequency);
  EXPECT_EQ(ovksTone_32f(d.data(), 8, 1, -0.01f, &ph, HintNone), StatusBadToneFrequency);
  EXPECT_EQ(ovksTone_32f(d.data(), 8, 1, 0.1f, &bad, HintNone), StatusBadTonePhase);
  float neg = -0.001f;
  EXPECT_EQ(ovksTone_32f(d.data(), 8, 1, 0.1f, &neg, HintNone), StatusBadTonePhase);
  EXPECT_EQ(ovksTone_32f(nullptr, 8, 1, 0.1f, &bad, HintNone), StatusBadTonePhase);
  EXPECT_EQ(ovksTone_32f(nullptr, 8, 1, 0.1f, &ph, HintNone), StatusNullPointer);
  EXPECT_EQ(ovksTone_32f(d.data(), 0, 1, 0.1f, &ph, HintNone), StatusBadSize);
  EXPECT_EQ(ph, 1.0f);
  EXPECT_TRUE(d.unchanged());
  float below = std::nextafter(6.2831855f, 0.0f);
  EXPECT_EQ(ovksTone_32f(d.data(), 1, 1, 0.0f, &below, HintNone), StatusOk);
  EXPECT_EQ(ovksTone_32fc(reinterpret_cast<Complex32f*>(d.data()), 1, 1, 0.99f, &ph, HintNone), StatusOk);
  EXPECT_EQ(ovksTone_32fc(reinterpret_cast<Complex32f*>(d.data()), 1, 1, 1.0f, &ph, HintNone), StatusBadToneFrequency);
  double two = kTwoPi, dph = 0;
  std::vector<double> dd(4);
  EXPECT_EQ(ovksTone_64f(dd.data(), 4, 1, 0.1, &two, HintNone), StatusBadTonePhase);
  EXPECT_EQ(ovksTone_64f(dd.data(), 4, 0, 0.1, &dph, HintNone), StatusBadToneMagnitude);
  std::vector<int16_t> s(4);
  EXPECT_EQ(ovksTone_16s(s.data(), 4, -5, 0.1f, &ph, HintNone), StatusBadToneMagnitude);
  EXPECT_EQ(ovksTone_16sc(nullptr, 4, 5, 0.9f, &ph, HintNone), StatusNullPointer);
  EXPECT_EQ(ovksTone_64fc(nullptr, 4, 5, 1.0, &dph, HintNone), StatusBadToneFrequency);
}

}  // namespace
