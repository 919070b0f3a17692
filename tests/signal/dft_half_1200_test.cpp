// Half-precision DFT codelets of 1200 to 1728 points, reached through the
// half-precision DFT operations with the feature forced on through the core
// layer's test hook: within a half-precision bound of FFTW in long double,
// forward then inverse, the conjugate symmetry, in place and overlapping
// arrays, MXCSR modes, impulse, constant, overflow, infinity and NaN input,
// scaling, and guarded memory on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/half_bits.h"
#include "common/random.h"
#include "dft_check.h"
#include "half_dft_common.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

using namespace halfdft;
using dftcheck::refDft;

bool isPlusZero(Complex16f v) { return v.re == 0 && v.im == 0; }

struct Length {
  int n;
  bool conjExact;      // Inv(x) = conj(Fwd(conj x)) bit for bit, zero signs aside
  bool constantExact;  // 0.5 - 0.25i: exact zeros off k = 0
};
const Length kLengths[] = {{1200, false, false}, {1296, false, false}, {1440, false, true}, {1500, true, false},
                           {1536, true, true},   {1620, false, true},  {1728, false, true}};

TEST(DftHalf1200, AgainstFftwRoundTripAndSymmetry) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    for (uint64_t seed : {1, 2}) {
      const Vec x = randomHalf(n, 1000 * n + seed);
      Vec y[2];
      for (bool inverse : {false, true}) {
        y[inverse] = run(sp, x, inverse);
        EXPECT_LE(maxRel(y[inverse], refDft(toL(x), inverse)), 2e-3) << n << " inv " << inverse;
      }
      // the inverse against the conjugate of the forward of the conjugate
      const int diff = differing(conjForward(sp, x), y[1]);
      if (L.conjExact)
        EXPECT_EQ(diff, 0) << n;
      else
        EXPECT_GT(diff, 0) << n;  // the products with the constant first round otherwise
      // forward then inverse gives n times the input
      expectRoundTrip(sp, x, y[0]);
    }
  }
}

TEST(DftHalf1200, InPlaceOverlapModesAndScaling) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 77 + n);
    for (bool inverse : {false, true}) expectPlacementAndModes(sp, x, inverse);
    // scaled forms: the codelet's result times the record's half-precision factor
    Spec inv(n, FftDivInvByN), sq(n, FftDivBySqrtN);
    const Vec y = run(sp, x, true), yi = run(inv, x, true), ys = run(sq, x, true);
    const float s1 = h2f(f2h(1.0f / float(n))), s2 = h2f(f2h(1.0f / std::sqrt(float(n))));
    for (int k = 0; k < n; ++k) {
      ASSERT_EQ(yi[k].re, f2h(h2f(y[k].re) * s1)) << n << " " << k;
      ASSERT_EQ(ys[k].im, f2h(h2f(y[k].im) * s2)) << n << " " << k;
    }
  }
}

TEST(DftHalf1200, ImpulseZerosAndConstants) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    for (bool inverse : {false, true}) {
      for (uint16_t v : {uint16_t(0x3c00), uint16_t(0x7bff), uint16_t(0x0001)}) {  // 1, 65504, 2^-24
        Vec imp(n, {0, 0});
        imp[0] = {v, 0};
        const Vec a = run(sp, imp, inverse);
        int bad = 0;
        for (int k = 0; k < n; ++k) bad += a[k].re != v || (a[k].im & 0x7fff) != 0;
        EXPECT_EQ(bad, 0) << n << " impulse " << v;
      }
      const Vec z = run(sp, Vec(n, {0, 0}), inverse);
      int neg = 0;
      for (int k = 0; k < n; ++k) neg += !isPlusZero(z[k]);
      EXPECT_EQ(neg, 0) << n << " zeros";
      // 0.5 - 0.25i: exactly n times it in bin 0
      const Vec c = run(sp, Vec(n, {0x3800, 0xb400}), inverse);
      EXPECT_EQ(c[0].re, f2h(0.5f * n)) << n;
      EXPECT_EQ(c[0].im, f2h(-0.25f * n)) << n;
      if (L.constantExact) {
        int nz = 0;
        for (int k = 1; k < n; ++k) nz += (c[k].re & 0x7fff) != 0 || (c[k].im & 0x7fff) != 0;
        EXPECT_EQ(nz, 0) << n << " constant residues";
      }
      // subnormals are not flushed, whatever MXCSR holds
      {
        ovktest::FpEnvGuard keep;
        ovktest::setMxcsr(ovktest::getMxcsr() | 0x8040);
        const Vec t = run(sp, Vec(n, {0x0001, 0}), inverse);
        EXPECT_EQ(h2f(t[0].re), std::ldexp(float(n), -24)) << n;
      }
      // a NaN anywhere reaches every output
      Vec nan = randomHalf(n, 5);
      nan[n / 3] = {0x7e00, 0x7e00};
      const Vec y = run(sp, nan, inverse);
      int fin = 0;
      for (int k = 0; k < n; ++k) fin += !std::isnan(h2f(y[k].re)) && !std::isnan(h2f(y[k].im));
      EXPECT_EQ(fin, 0) << n << " NaN";
    }
  }
}

// Values that follow the exact operation order.
TEST(DftHalf1200, WorkedValues) {
  Forced on;
  auto constant = [](int n, float c, bool inv) {
    Spec sp(n, FftNoDivision);
    return run(sp, Vec(n, {f2h(c), 0}), inv);
  };
  for (bool inv : {false, true}) {
    // 1200: 54 gives 64800, 55 overflows, 120 makes bin 600 NaN
    EXPECT_EQ(h2f(constant(1200, 54, inv)[0].re), 64800.0f);
    EXPECT_EQ(constant(1200, 55, inv)[0].re, 0x7c00);
    {
      const Complex16f m = constant(1200, 120, inv)[600];
      EXPECT_TRUE(std::isnan(h2f(m.re)) || std::isnan(h2f(m.im)));
    }
    // 1296: 50 gives 64800, 51 overflows bin 0 alone
    EXPECT_EQ(h2f(constant(1296, 50, inv)[0].re), 64800.0f);
    {
      const Vec y = constant(1296, 51, inv);
      EXPECT_EQ(y[0].re, 0x7c00);
      for (int k = 1; k < 1296; ++k) ASSERT_TRUE(std::isfinite(h2f(y[k].re)) && std::isfinite(h2f(y[k].im))) << k;
    }
    // 1536: 42 gives 64512, 43 overflows; residues only at k1 = 1, 2 of row 0
    EXPECT_EQ(h2f(constant(1536, 42, inv)[0].re), 64512.0f);
    {
      const Vec y = constant(1536, 43, inv);
      EXPECT_EQ(y[0].re, 0x7c00);
      for (int k = 1; k < 1536; ++k) {
        const bool mayResidue = k % 32 == 0 && (k / 32) % 3 != 0;
        const float m = std::hypot(h2f(y[k].re), h2f(y[k].im));
        if (mayResidue)
          ASSERT_LT(m, 2.0f) << k;
        else
          ASSERT_EQ(m, 0.0f) << k;
      }
    }
    // 1440: 46 overflows bin 0, every other bin exactly zero
    {
      const Vec y = constant(1440, 46, inv);
      EXPECT_EQ(y[0].re, 0x7c00);
      for (int k = 1; k < 1440; ++k) ASSERT_TRUE(h2f(y[k].re) == 0 && h2f(y[k].im) == 0) << k;
    }
    EXPECT_EQ(h2f(constant(1500, 40, inv)[0].re), 60000.0f);
    EXPECT_EQ(constant(1500, 50, inv)[0].re, 0x7c00);
    EXPECT_EQ(h2f(constant(1620, 40, inv)[0].re), 64800.0f);
    EXPECT_EQ(constant(1620, 41, inv)[0].re, 0x7c00);
    EXPECT_EQ(h2f(constant(1728, 37, inv)[0].re), 63936.0f);
    {
      const Vec y = constant(1728, 38, inv);
      EXPECT_EQ(y[0].re, 0x7c00);
      for (int k = 1; k < 1728; ++k) ASSERT_TRUE(std::isfinite(h2f(y[k].re)) && std::isfinite(h2f(y[k].im))) << k;
    }
  }
  // 1500: 0.5 - 0.25i leaves residues up to 0.123 and 659 bins exactly zero
  for (bool inv : {false, true}) {
    Spec sp(1500, FftNoDivision);
    const Vec y = run(sp, Vec(1500, {0x3800, 0xb400}), inv);
    int zeros = 0;
    float most = 0;
    for (int k = 1; k < 1500; ++k) {
      const float m = std::hypot(h2f(y[k].re), h2f(y[k].im));
      zeros += m == 0;
      most = std::max(most, m);
    }
    EXPECT_EQ(zeros, 659);
    EXPECT_LE(most, 0.124f);
  }
  // an impulse at 1 gives the rounded roots within the twiddles' rounding
  for (const Length& L : kLengths) {
    Spec sp(L.n, FftNoDivision);
    Vec x(L.n, {0, 0});
    x[1] = {0x3c00, 0};
    for (bool inv : {false, true}) {
      const Vec y = run(sp, x, inv);
      double e = 0;
      for (int k = 0; k < L.n; ++k) {
        const long double a = 2 * 3.141592653589793238462643383279502884L * k / L.n;
        e = std::max(
            e, double(std::abs(cl(h2f(y[k].re), h2f(y[k].im)) - cl(std::cos(a), inv ? std::sin(a) : -std::sin(a)))));
      }
      EXPECT_LE(e, 1.6e-3) << L.n << " inv " << inv;
    }
  }
  // 1440: a constant 40 leaves bin 1 at -6.8203125 + 4.93359375i forward
  {
    const Vec f = constant(1440, 40, false), b = constant(1440, 40, true);
    EXPECT_EQ(h2f(f[0].re), 57600.0f);
    EXPECT_EQ(h2f(f[1].re), -6.8203125f);
    EXPECT_EQ(h2f(f[1].im), 4.93359375f);
    EXPECT_EQ(h2f(b[1].re), -6.8203125f);
    EXPECT_EQ(h2f(b[1].im), -4.93359375f);
  }
  // 1440: an infinity at n = 0 gives 16 infinite outputs and 1424 NaN
  {
    Spec sp(1440, FftNoDivision);
    Vec x(1440, {0, 0});
    x[0] = {0x7c00, 0};
    const Vec y = run(sp, x, false);
    int inf = 0, nan = 0;
    for (const auto& v : y) {
      const float re = h2f(v.re), im = h2f(v.im);
      if (std::isnan(re) || std::isnan(im))
        ++nan;
      else if (std::isinf(re) || std::isinf(im))
        ++inf;
    }
    EXPECT_EQ(inf, 16);
    EXPECT_EQ(nan, 1424);
  }
  // 1536: impulses at the quarter turns give exact powers of -i (+i inverse)
  for (int n0 : {384, 768, 1152})
    for (bool inv : {false, true}) {
      Spec sp(1536, FftNoDivision);
      Vec x(1536, {0, 0});
      x[n0] = {0x3c00, 0};
      const Vec y = run(sp, x, inv);
      for (int k = 0; k < 1536; ++k) {
        const int q = (k * (n0 / 384)) % 4;
        const int p = inv ? (4 - q) % 4 : q;  // the power of -i
        const float wr[4] = {1, 0, -1, 0}, wi[4] = {0, -1, 0, 1};
        ASSERT_TRUE(h2f(y[k].re) == wr[p] && h2f(y[k].im) == wi[p]) << n0 << " " << k << " inv " << inv;
      }
    }
  // 1728: impulses in row 0 and column 0 give the rounded roots exactly
  for (int n0 : {16, 32, 48, 576, 1152})
    for (bool inv : {false, true}) {
      Spec sp(1728, FftNoDivision);
      Vec x(1728, {0, 0});
      x[n0] = {0x3c00, 0};
      const Vec y = run(sp, x, inv);
      for (int k = 0; k < 1728; ++k) {
        const long double a = 2 * 3.141592653589793238462643383279502884L * ((long(n0) * k) % 1728) / 1728;
        const float wr = h2f(f2h(float(std::cos(a)))), wi = h2f(f2h(float(inv ? std::sin(a) : -std::sin(a))));
        ASSERT_TRUE(h2f(y[k].re) == wr && h2f(y[k].im) == wi) << n0 << " " << k << " inv " << inv;
      }
    }
}

// Without the feature the general path runs: the record is the wrapped
// single-precision one, and its results are within half-precision rounding.
TEST(DftHalf1200, FeatureMaskedOff) {
  ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  for (const Length& L : kLengths) {
    int s, i, w;
    ASSERT_EQ(ovksDFTGetSize_C_16fc(L.n, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
    EXPECT_GT(w, 0) << L.n;
    EXPECT_GT(s, 48) << L.n;
    Guarded<uint8_t> spec(s), init(i > 0 ? i : 1), work(w);
    auto* p = reinterpret_cast<DftSpec*>(spec.data());
    ASSERT_EQ(ovksDFTInit_C_16fc(L.n, FftNoDivision, HintNone, p, init.data()), StatusOk);
    const Vec x = randomHalf(L.n, 31 + L.n);
    Guarded<Complex16f> src(L.n), dst(L.n);
    src.assign(x);
    ASSERT_EQ(ovksDFTFwd_CToC_16fc(src.data(), dst.data(), p, work.data()), StatusOk);
    EXPECT_LE(maxRel(dst.vec(), refDft(toL(x), false)), 1e-3) << L.n;
  }
  ovkCoreMaskFeatures(0);
}

}  // namespace
