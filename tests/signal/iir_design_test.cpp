// IIR design against a long-double model: the analog prototype poles,
// Wc p (lowpass) or Wc / p (highpass) with Wc = 4 tan(pi f), the bilinear map
// z = (1 + s/4) / (1 - s/4), the denominator as the product of (1 - z_k/z),
// the numerator (1 +- 1/z)^N scaled to the gain target at z = +-1.
// Bound: each tap within 2e-9 of the largest tap magnitude (the eigenvalue
// route loses digits on the clustered poles of low cut-offs at order 12).
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ld = long double;
using C = std::complex<ld>;
const ld kPi = 3.14159265358979323846264338327950288L;

// Returns the taps in the order the tests compare them, b0..bN, 1, a1..aN. A lowpass of order 1 at
// f = 0.25 has wc = 4 and the pole -1, so s = -4 and z = 0. The denominator is then 1, and the
// numerator 1 + 1/z is halved to reach gain 1, giving 0.5, 0.5, 1, 0.
std::vector<ld> model(bool high, ld f, ld ripple, int n, int kind) {
  std::vector<C> p;
  if (kind == 0) {
    // The angles run strictly between pi/2 and 3 pi/2, so each pole lies in the left half plane
    // and the filter is stable. Order 1 gives the single pole -1.
    for (int k = 0; k < n; ++k) p.push_back(std::polar(ld(1), kPi / 2 + (2 * k + 1) * kPi / (2 * n)));
  } else {
    // The ripple must be above 0 dB: at 0 eps would be 0 and 1 / eps below would have no finite
    // value.
    const ld eps = sqrtl(powl(10, ripple / 10) - 1);
    const ld mu = asinhl(1 / eps) / n;
    for (int k = 0; k < n; ++k) {
      const ld th = kPi / 2 + (2 * k + 1) * kPi / (2 * n);
      p.push_back(C(sinhl(mu) * cosl(th), coshl(mu) * sinl(th)));
    }
  }
  // The factor 4 here matches the s/4 in the bilinear map, so the cut-off f lands exactly on the
  // unit circle at angle 2 pi f.
  const ld wc = 4 * tanl(kPi * f);
  std::vector<C> a(n + 1, 0), b(n + 1, 0);
  a[0] = 1;
  b[0] = 1;
  for (int k = 0; k < n; ++k) {
    const C s = high ? wc / p[k] : wc * p[k];
    const C z = (ld(1) + s / ld(4)) / (ld(1) - s / ld(4));
    // Multiplies the polynomial by (1 - z/x) in place. The index runs downwards so that a[i - 1]
    // still holds its value from before this factor; an upward loop would apply the factor
    // repeatedly.
    for (int i = k + 1; i >= 1; --i) a[i] -= z * a[i - 1];
    const ld zero = high ? 1 : -1;
    for (int i = k + 1; i >= 1; --i) b[i] -= zero * b[i - 1];
  }
  // The gain is fixed in the middle of the passband, z = 1 for lowpass and z = -1 for highpass,
  // where the powers w alternate in sign.
  const ld at = high ? -1 : 1;
  ld ae = 0, be = 0, w = 1;
  for (int i = 0; i <= n; ++i, w *= at) {
    ae += a[i].real() * w;
    be += b[i].real() * w;
  }
  // An even-order Chebyshev response sits at the bottom of its ripple at this point, so its target
  // is below 1: 3 dB gives 10^-0.15, about 0.708.
  const ld g = (kind == 1 && n % 2 == 0) ? powl(10, -ripple / 20) : 1;
  std::vector<ld> t;
  // Poles come in conjugate pairs, or are real, so the imaginary parts cancel up to rounding and
  // the real parts are the taps.
  for (int i = 0; i <= n; ++i) t.push_back(b[i].real() * ae * g / be);
  t.push_back(1);
  for (int i = 1; i <= n; ++i) t.push_back(a[i].real());
  return t;
}

TEST(IirDesign, AgainstLongDouble) {
  // The extra byte lets the work buffer start one byte in, so the design also runs from an
  // unaligned address.
  std::vector<uint8_t> buf(16800 + 1);
  for (int kind : {0, 1})
    for (bool high : {false, true})
      for (int n = 1; n <= 12; ++n)
        for (double f : {0.01, 0.1, 0.25, 0.4, 0.49})
          for (double r : {0.01, 0.5, 3.0, 29.0}) {
            // Butterworth ignores the ripple, so one value covers it.
            if (kind == 0 && r != 0.5) continue;
            std::vector<double> t(2 * n + 2);
            auto fn = high ? ovksIIRGenHighpass_64f : ovksIIRGenLowpass_64f;
            ASSERT_EQ(fn(f, r, n, t.data(), kind, buf.data() + 1), StatusOk);
            const auto want = model(high, f, r, n, kind);
            ld big = 0;
            for (auto v : want) big = std::max(big, fabsl(v));
            for (int i = 0; i < 2 * n + 2; ++i)
              ASSERT_LE(fabsl(t[i] - want[i]), 2e-9L * big)
                  << "kind " << kind << " high " << high << " n " << n << " f " << f << " r " << r << " i " << i;
            EXPECT_EQ(t[n + 1], 1.0);
          }
}

TEST(IirDesign, ValuesAndChecks) {
  std::vector<uint8_t> buf(16800);
  double t[26];
  ASSERT_EQ(ovksIIRGenLowpass_64f(0.25, 0, 1, t, IirDesignButterworth, buf.data()), StatusOk);
  EXPECT_NEAR(t[0], 0.5, 1e-15);
  EXPECT_NEAR(t[1], 0.5, 1e-15);
  EXPECT_EQ(t[2], 1.0);
  EXPECT_NEAR(t[3], 0.0, 1e-15);
  ASSERT_EQ(ovksIIRGenHighpass_64f(0.25, 0, 1, t, IirDesignButterworth, buf.data()), StatusOk);
  EXPECT_NEAR(t[0], 0.5, 1e-15);
  EXPECT_NEAR(t[1], -0.5, 1e-15);
  // Chebyshev 3 dB: order 2 ends at the bottom of the ripple band, order 3 at 1.
  for (int n : {2, 3}) {
    // The sum of the b taps over the sum of the a taps is the response at z = 1, which makes the
    // passband gain readable straight from the taps.
    ASSERT_EQ(ovksIIRGenLowpass_64f(0.2, 3.0, n, t, IirDesignChebyshev1, buf.data()), StatusOk);
    double nb = 0, na = 0;
    for (int i = 0; i <= n; ++i) {
      nb += t[i];
      na += t[n + 1 + i];
    }
    EXPECT_NEAR(nb / na, n == 2 ? std::pow(10.0, -0.15) : 1.0, 1e-12);
  }
  int size = 0;
  for (int n = 1; n <= 12; ++n) {
    ASSERT_EQ(ovksIIRGenGetBufferSize(n, &size), StatusOk);
    EXPECT_EQ(size, 16800);
  }
  // A marker value: the failing queries below must leave it as it is.
  size = 3;
  EXPECT_EQ(ovksIIRGenGetBufferSize(0, &size), StatusBadDesignOrder);
  EXPECT_EQ(ovksIIRGenGetBufferSize(13, &size), StatusBadDesignOrder);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(ovksIIRGenGetBufferSize(4, nullptr), StatusNullPointer);
  // Checks in order, nothing written; another kind writes nothing either.
  ovktest::Guarded<double> g(26);
  ovktest::GuardedBytes gb(16800);
  g.fill(7.0);
  g.snapshot();
  gb.snapshot();
  // The fields nt and nb pass a null taps pointer or a null buffer. Rows with two faults pin the
  // order of checks: cut-off 0.7 with null taps reports the null pointer, and cut-off 0.7 with
  // order 13 reports the cut-off.
  struct Case { double f, r; int n, kind; bool nt, nb; StatusCode want; } cases[] = {
      {0.0, 1, 4, 0, false, false, StatusBadCutoff},        {0.5, 1, 4, 0, false, false, StatusBadCutoff},
      {NAN, 1, 4, 0, false, false, StatusBadCutoff},        {0.7, 1, 13, 0, false, false, StatusBadCutoff},
      {0.7, 1, 4, 0, true, false, StatusNullPointer},       {0.2, 1, 4, 0, false, true, StatusNullPointer},
      {0.2, 1, 0, 0, false, false, StatusBadDesignOrder},   {0.2, 1, 13, 1, false, false, StatusBadDesignOrder},
      {0.2, 0, 4, 1, false, false, StatusBadPassbandTolerance}, {0.2, 29.001, 4, 1, false, false, StatusBadPassbandTolerance},
      {0.2, NAN, 4, 1, false, false, StatusBadPassbandTolerance}, {0.2, 1e-17, 4, 1, false, false, StatusBadPassbandTolerance},
      {0.2, 1, 4, 2, false, false, StatusOk},               {0.2, 1, 4, -1, false, false, StatusOk},
  };
  for (const auto& c : cases) {
    for (auto fn : {ovksIIRGenLowpass_64f, ovksIIRGenHighpass_64f}) {
      EXPECT_EQ(fn(c.f, c.r, c.n, c.nt ? nullptr : g.data(), c.kind, c.nb ? nullptr : gb.data()), c.want) << c.f << " " << c.r;
      EXPECT_TRUE(g.unchanged());
      EXPECT_TRUE(gb.unchanged());
    }
  }
  // Ripple 29 is designed; a Butterworth ignores a negative ripple.
  EXPECT_EQ(ovksIIRGenLowpass_64f(0.2, 29.0, 12, t, IirDesignChebyshev1, buf.data()), StatusOk);
  EXPECT_EQ(ovksIIRGenLowpass_64f(0.2, -5.0, 12, t, IirDesignButterworth, buf.data()), StatusOk);
}

TEST(IirDesign, LeavesTheX87ZeroDivideMask) {
  std::vector<uint8_t> buf(16800);
  double t[26];
  uint16_t cw = 0, saved = 0, after = 0;
  __asm__ volatile("fnstcw %0" : "=m"(saved));
  // Bit 2 of the control word masks the zero-divide exception. Clearing it would make an x87
  // division by zero trap, and gives the call an unusual setting that it must hand back unchanged.
  cw = uint16_t(saved & ~4u);
  __asm__ volatile("fldcw %0" : : "m"(cw));
  ASSERT_EQ(ovksIIRGenHighpass_64f(0.1, 1.0, 6, t, IirDesignChebyshev1, buf.data()), StatusOk);
  __asm__ volatile("fnstcw %0" : "=m"(after));
  // Pending exception flags are cleared first, because fldcw is a waiting instruction and would
  // raise an unmasked exception that is still pending.
  __asm__ volatile("fnclex; fldcw %0" : : "m"(saved));
  EXPECT_EQ(after, cw);
}

}  // namespace
