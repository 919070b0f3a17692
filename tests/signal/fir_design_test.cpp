// Window-method FIR design against a long-double model: the ideal response
// sampled at integer (odd length) or half-integer (even length) offsets from
// the centre, the window formula over all taps, the gain normalisation.
// Bound: 64 N ulp(1) per tap (tones by recurrence, windows and sums in
// double).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ld = long double;
// The L suffix matters: a plain double literal would round pi to 53 bits and put the model's error
// on a level with the error it has to measure.
const ld kPi = 3.14159265358979323846264338327950288L;

enum Kind { Low, High, Pass, Stop };

// Dividing by N - 1 runs x from 0 at the first tap to 1 at the last, so N must be above 1. Kind 0
// with N 5 gives 0, 0.5, 1, 0.5, 0. A kind outside 0..3 weighs each tap by 1.
ld window(int kind, int n, int N) {
  const ld x = ld(n) / (N - 1);
  switch (kind) {
    case 0: return x <= 0.5L ? 2 * x : 2 - 2 * x;
    case 1: {
      const ld c = cosl(kPi / (N - 1));
      // Depends on N so that the second weight is zero like the first. For N 5, c * c is 0.5 and a
      // is -0.5, and the weights come out as 0, 0, 1, 0, 0. N 3 would make c vanish in the
      // divisor; the tests start at 5 taps.
      const ld a = -1 / (4 * c * c);
      return (a + 1) / 2 - 0.5L * cosl(2 * kPi * x) - a / 2 * cosl(4 * kPi * x);
    }
    case 2: return 0.54L - 0.46L * cosl(2 * kPi * x);
    case 3: return 0.5L - 0.5L * cosl(2 * kPi * x);
    default: return 1;
  }
}

std::vector<ld> model(Kind k, ld fl, ld fh, int N, int win, bool norm) {
  std::vector<ld> t(N);
  // N 5 gives centre 2 and offsets -2..2, N 6 gives 2.5 and offsets -2.5..2.5. Both are exact in
  // binary, so d == 0 in the lambdas below hits just the middle tap of an odd length, where the
  // quotient would be 0 / 0.
  const ld c = (N - 1) / 2.0L;
  auto lp = [](ld f, ld d) { return d == 0 ? 2 * f : sinl(2 * kPi * f * d) / (kPi * d); };
  auto unit = [](ld d) { return d == 0 ? ld(1) : sinl(kPi * d) / (kPi * d); };
  for (int n = 0; n < N; ++n) {
    const ld d = n - c;
    switch (k) {
      case Low: t[n] = lp(fl, d); break;
      case High:
        // A symmetric filter of even length has no gain at half the sampling rate, so the even
        // case uses an antisymmetric cosine form. Its divisor is never zero, because d is then a
        // half-integer.
        t[n] = (N & 1) ? unit(d) - lp(fl, d) : (cosl(kPi * d) - cosl(2 * kPi * fl * d)) / (kPi * d);
        break;
      case Pass: t[n] = lp(fh, d) - lp(fl, d); break;
      case Stop: t[n] = unit(d) - (lp(fh, d) - lp(fl, d)); break;
    }
    t[n] *= window(win, n, N);
  }
  if (norm) {
    ld g = 0;
    for (int n = 0; n < N; ++n) {
      const ld d = n - c;
      // The gain is taken inside the pass band: at zero frequency for Low and Stop, at half the
      // sampling rate for High, at (fl + fh) / 2 for Pass. A cosine sum is enough for Pass, since
      // the sine parts of symmetric taps cancel.
      if (k == Low || k == Stop) g += t[n];
      else if (k == High) g += (n & 1 ? -1 : 1) * t[n];
      else g += t[n] * cosl(2 * kPi * (fl + fh) / 2 * d);
    }
    // Dividing by the magnitude keeps the sign of the taps even if the sum is negative.
    for (auto& v : t) v /= fabsl(g);
  }
  return t;
}

StatusCode run(Kind k, double fl, double fh, double* t, int N, int win, int norm, uint8_t* buf) {
  switch (k) {
    case Low: return ovksFIRGenLowpass_64f(fl, t, N, win, norm, buf);
    case High: return ovksFIRGenHighpass_64f(fl, t, N, win, norm, buf);
    case Pass: return ovksFIRGenBandpass_64f(fl, fh, t, N, win, norm, buf);
    default: return ovksFIRGenBandstop_64f(fl, fh, t, N, win, norm, buf);
  }
}

TEST(FirDesign, AgainstLongDouble) {
  for (Kind k : {Low, High, Pass, Stop}) {
    for (int N : {5, 6, 7, 8, 21, 32, 63, 100, 257}) {
      for (int win : {0, 1, 2, 3, 4}) {
        for (int norm : {0, 1}) {
          for (auto [fl, fh] : {std::pair{0.1, 0.3}, std::pair{0.02, 0.45}, std::pair{0.3, 0.32}}) {
            int size = 0;
            ASSERT_EQ(ovksFIRGenGetBufferSize(N, &size), StatusOk);
            ovktest::GuardedBytes buf(size);
            ovktest::Guarded<double> t(N);
            ASSERT_EQ(run(k, fl, fh, t.data(), N, win, norm, buf.data()), StatusOk);
            // The doubles fl and fh widen without loss, so the model works from the same rounded
            // 0.1 as the library call.
            const auto want = model(k, fl, fh, N, win, norm);
            for (int n = 0; n < N; ++n)
              ASSERT_LE(fabsl(t[n] - want[n]), 64 * N * std::ldexp(1.0L, -52))
                  << "kind " << k << " N " << N << " win " << win << " norm " << norm << " fl " << fl << " n " << n;
            // Symmetry is exact: the right half is the mirrored left half.
            const bool anti = k == High && N % 2 == 0;
            for (int n = 0; n < N / 2; ++n) ASSERT_EQ(t[N - 1 - n], anti ? -t[n] : t[n]);
          }
        }
      }
    }
  }
}

TEST(FirDesign, ValuesAndChecks) {
  // The expected sizes follow 48 + 32 * (n / 4) in integer division: 7 gives 80, 8 gives 112.
  struct S { int n, size; } sizes[] = {{5, 80}, {7, 80}, {8, 112}, {11, 112}, {12, 144}};
  for (const auto& s : sizes) {
    int size = 0;
    ASSERT_EQ(ovksFIRGenGetBufferSize(s.n, &size), StatusOk);
    EXPECT_EQ(size, s.size);
  }
  int size = 3;
  EXPECT_EQ(ovksFIRGenGetBufferSize(4, &size), StatusBadSize);
  EXPECT_EQ(ovksFIRGenGetBufferSize(5, nullptr), StatusNullPointer);
  EXPECT_EQ(size, 3);
  std::vector<uint8_t> buf(1024);
  // Odd rectangular low-pass: t[h] = 2f, t[h +- m] = sin(2 pi f m) / (pi m).
  double t[9];
  ASSERT_EQ(ovksFIRGenLowpass_64f(0.2, t, 9, WindowRect, 0, buf.data()), StatusOk);
  EXPECT_DOUBLE_EQ(t[4], 0.4);
  EXPECT_NEAR(t[5], std::sin(2 * M_PI * 0.2) / M_PI, 1e-15);
  EXPECT_NEAR(t[2], std::sin(2 * M_PI * 0.4) / (2 * M_PI), 1e-15);
  // Window kinds outside 0..3 and doNormal values other than 1.
  double a[9], b[9];
  // Each unknown kind is paired with doNormal 2 and must match the normalised rectangular design
  // bit for bit, which settles both fallbacks in one comparison.
  for (int kind : {9, -1}) {
    ASSERT_EQ(ovksFIRGenHighpass_64f(0.2, a, 9, kind, 2, buf.data()), StatusOk);
    ASSERT_EQ(ovksFIRGenHighpass_64f(0.2, b, 9, WindowRect, 1, buf.data()), StatusOk);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a[i], b[i]);
  }
  // The phases that round to 2 pi: the largest doubles below 1/4 (odd) and
  // below 1/2 (even) give finite taps.
  const double q = std::nextafter(0.25, 0.0), h = std::nextafter(0.5, 0.0);
  ASSERT_EQ(ovksFIRGenLowpass_64f(q, t, 9, WindowHann, 1, buf.data()), StatusOk);
  for (double v : t) EXPECT_TRUE(std::isfinite(v));
  double e[8];
  ASSERT_EQ(ovksFIRGenLowpass_64f(h, e, 8, WindowHann, 1, buf.data()), StatusOk);
  for (double v : e) EXPECT_TRUE(std::isfinite(v));
  // A NaN frequency passes the range test and gives NaN taps.
  ASSERT_EQ(ovksFIRGenBandpass_64f(0.1, NAN, t, 9, WindowHamming, 0, buf.data()), StatusOk);
  for (double v : t) EXPECT_TRUE(std::isnan(v));
  // Checks, nothing written.
  ovktest::Guarded<double> g(8);
  g.snapshot();
  // Each call breaks one rule: at least 5 taps, frequencies strictly between 0 and 0.5, band edges
  // strictly rising, no null pointer.
  EXPECT_EQ(ovksFIRGenLowpass_64f(0.2, g.data(), 4, 0, 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRGenLowpass_64f(0.0, g.data(), 8, 0, 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRGenHighpass_64f(0.5, g.data(), 8, 0, 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRGenBandpass_64f(0.2, 0.2, g.data(), 8, 0, 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRGenBandstop_64f(0.3, 0.2, g.data(), 8, 0, 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRGenBandstop_64f(0.1, 0.5, g.data(), 8, 0, 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRGenLowpass_64f(0.2, nullptr, 8, 0, 0, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRGenLowpass_64f(0.2, g.data(), 8, 0, 0, nullptr), StatusNullPointer);
  EXPECT_TRUE(g.unchanged());
}

}  // namespace
