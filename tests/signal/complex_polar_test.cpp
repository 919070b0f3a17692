// Magnitude, power spectrum, phase and polar conversion: float results
// against MPFR (magnitude within 2 ulp, phase within the accuracy class of
// the arctangent), integer magnitudes and phases against MPFR's exactly
// rounded values, the power-spectrum truncation, the worked values and the
// checks.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Random values whose first 40 entries are replaced by eight special ones in turn, so shorter
// arrays consist of specials only. Two arrays made this way pair equal specials, such as (3, 3).
// One array read as re, im pairs gives (0, -0), (3, 4), (1e-30, inf) and (-inf, 1e30) instead.
template <class T>
std::vector<T> parts(int n, std::uint64_t seed) {
  std::vector<T> v = ovktest::uniform<T>(n, T(-1e3), T(1e3), seed);
  const T sp[] = {T(0), T(-0.0), T(3), T(4), T(1e-30), T(INFINITY), T(-INFINITY), T(1e30)};
  for (int i = 0; i < n && i < 40; ++i) v[i] = sp[i % 8];
  return v;
}

// Checks the form with separate parts. Of the lengths used, only 1000 gets past the special values
// into random data.
template <class T>
void checkMagnitude(StatusCode (*parts2)(const T*, const T*, T*, int)) {
  for (int len : {1, 7, 8, 9, 33, 1000}) {
    const std::vector<T> re = parts<T>(len, len), im = parts<T>(len, len * 7 + 1);
    Guarded<T> d(len);
    ASSERT_EQ(parts2(re.data(), im.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      // An infinite part of either sign squares to +inf, so the magnitude is infinite whatever the
      // other part is.
      if (std::isinf(re[i]) || std::isinf(im[i])) {
        ASSERT_EQ(d[i], T(INFINITY)) << i;  // at every position
        continue;
      }
      // The sum of squares is formed unscaled: outside its range the
      // result is that of the rounded sum (overflow gives infinity).
      const long double s = static_cast<long double>(re[i]) * re[i] + static_cast<long double>(im[i]) * im[i];
      // Skips sums that T cannot hold accurately. Float drops the 1e30 and 1e-30 pairs here, as
      // their sums are 2e60 and 2e-60, while double checks both. A sum of exactly 0 is kept
      // because its root is exact.
      if (s > std::numeric_limits<T>::max() || (s < std::numeric_limits<T>::min() * 4 && s != 0)) continue;
      ASSERT_LE(ovktest::ulpErrorBinary(mpfr_hypot, re[i], im[i], d[i]), 2.0) << re[i] << " " << im[i];
    }
  }
}

TEST(Magnitude, FloatAgainstMpfr) {
  checkMagnitude<float>(ovksMagnitude_32f);
  checkMagnitude<double>(ovksMagnitude_64f);
  for (int len : {1, 8, 17, 1000}) {
    // Consecutive values become re and im, so the special values meet in other combinations than
    // in checkMagnitude.
    const std::vector<float> r = parts<float>(2 * len, len);
    std::vector<Complex32f> c(len);
    for (int i = 0; i < len; ++i) c[i] = Complex32f{r[2 * i], r[2 * i + 1]};
    Guarded<float> d(len);
    ASSERT_EQ(ovksMagnitude_32fc(c.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      if (std::isinf(c[i].re) || std::isinf(c[i].im)) {
        ASSERT_EQ(d[i], INFINITY);
      } else {
        // Double holds the square of any float without overflow or underflow. The limits below lie
        // just inside the float range of about 3.4e38 and 1.2e-38.
        const double s = double(c[i].re) * c[i].re + double(c[i].im) * c[i].im;
        if (s > 3e38 || (s < 1e-37 && s != 0)) continue;
        ASSERT_LE(ovktest::ulpErrorBinary(mpfr_hypot, c[i].re, c[i].im, d[i]), 2.0);
      }
    }
    std::vector<float> e(len);
    ASSERT_EQ(ovksMagnitude_32fc_L(c.data(), e.data(), len), StatusOk);
    // The _L form must match bit for bit in value, infinities included, so it needs no comparison
    // with MPFR of its own.
    ASSERT_EQ(e, d.vec());
  }
  const float re[2] = {3, 0}, im[2] = {4, 0};
  float o[2];
  ASSERT_EQ(ovksMagnitude_32f(re, im, o, 2), StatusOk);
  EXPECT_EQ(o[0], 5.0f);
  EXPECT_TRUE(o[1] == 0 && !std::signbit(o[1]));
  // Double complex magnitudes have no intermediate overflow.
  const Complex64f zc[3] = {{3, 4}, {1e300, 1e300}, {1e-200, 0}};
  double zm[3];
  ASSERT_EQ(ovksMagnitude_64fc(zc, zm, 3), StatusOk);
  EXPECT_EQ(zm[0], 5.0);
  // Squaring 1e300 directly would give infinity, and squaring 1e-200 would give 0, so both
  // elements need a scaled method. The tolerance of 1e285 is about 7e-16 of the result, a few
  // ulps.
  EXPECT_NEAR(zm[1], 1.4142135623730951e300, 1e285);
  EXPECT_EQ(zm[2], 1e-200);
  ASSERT_EQ(ovksMagnitude_64fc_L(zc, zm, 1), StatusOk);
  // A bad length is reported ahead of the null pointers.
  EXPECT_EQ(ovksMagnitude_64fc(nullptr, nullptr, 0), StatusBadSize);
  std::vector<double> dr = {3}, di = {4}, dd(1);
  ASSERT_EQ(ovksMagnitude_64f_L(dr.data(), di.data(), dd.data(), 1), StatusOk);
  EXPECT_EQ(dd[0], 5.0);
  ASSERT_EQ(ovksMagnitude_32f_L(re, im, o, 1), StatusOk);
  EXPECT_EQ(o[0], 5.0f);
  EXPECT_EQ(ovksMagnitude_32f_L(nullptr, nullptr, nullptr, 0), StatusBadSize);
}

// round(sqrt(s) * 2^-sf) to nearest even, saturated.
std::int16_t refMagnitude(std::int64_t s, int sf) {
  // With 256 bits the root is so close that it cannot cross a rounding boundary, and scaling by a
  // power of two only changes the exponent. mpfr_rint is thus the one rounding that counts, and
  // MPFR_RNDN sends ties to even.
  mpfr_t v;
  mpfr_init2(v, 256);
  mpfr_set_si(v, static_cast<long>(s), MPFR_RNDN);
  mpfr_sqrt(v, v, MPFR_RNDN);
  mpfr_mul_2si(v, v, -sf, MPFR_RNDN);
  mpfr_rint(v, v, MPFR_RNDN);
  const double r = mpfr_get_d(v, MPFR_RNDN);
  mpfr_clear(v);
  // Clamps while the value is still a double, because converting an out-of-range double to 16 bits
  // is undefined. A root is never negative, so the upper limit is enough.
  return static_cast<std::int16_t>(r > 32767 ? 32767 : r);
}

TEST(Magnitude, IntegersExact) {
  std::vector<Complex16s> c;
  std::vector<std::int16_t> re, im;
  // Paired with each other, these values surround the saturation point: (23170, 23170) has
  // magnitude 32767.3 and rounds to 32767, while (-32768, 0) gives 32768 and has to be clamped.
  const std::int16_t edge[] = {0, 1, -1, 2, 3, 4, 5, 12, 100, 181, 16384, -16384, 23170, 32767, -32768};
  for (std::int16_t x : edge) {
    for (std::int16_t y : edge) c.push_back(Complex16s{x, y});
  }
  const std::vector<std::int16_t> r = ovktest::uniform<std::int16_t>(600, -32768, 32767, 3);
  for (int i = 0; i < 300; ++i) c.push_back(Complex16s{r[2 * i], r[2 * i + 1]});
  // Exact ties: sqrt(s) an odd multiple of 2^(sf-1).
  for (int k = 1; k < 200; k += 2) c.push_back(Complex16s{static_cast<std::int16_t>(k), 0});
  for (const auto& z : c) {
    re.push_back(z.re);
    im.push_back(z.im);
  }
  const int n = static_cast<int>(c.size());
  Guarded<std::int16_t> d(n), e(n);
  // Negative factors scale up, soon saturating all but zero, and positive ones scale down towards
  // 0. The range therefore passes through both ends.
  for (int sf = -20; sf <= 20; ++sf) {
    ASSERT_EQ(ovksMagnitude_16sc_Sfs(c.data(), d.data(), n, sf), StatusOk);
    ASSERT_EQ(ovksMagnitude_16s_Sfs(re.data(), im.data(), e.data(), n, sf), StatusOk);
    for (int i = 0; i < n; ++i) {
      // The sum needs 64 bits: two parts of -32768 give 2^31, one more than a signed 32-bit
      // integer holds.
      const std::int64_t s = std::int64_t{c[i].re} * c[i].re + std::int64_t{c[i].im} * c[i].im;
      ASSERT_EQ(d[i], refMagnitude(s, sf)) << sf << " " << c[i].re << " " << c[i].im;
      ASSERT_EQ(e[i], d[i]);
    }
  }
  // The roots are 5, 1.41, 46340.95 and 0, so the third saturates and the second rounds down.
  const Complex16s w[4] = {{3, 4}, {1, 1}, {-32768, -32768}, {0, 0}};
  std::int16_t o[4];
  ASSERT_EQ(ovksMagnitude_16sc_Sfs(w, o, 4, 0), StatusOk);
  EXPECT_EQ(o[0], 5);
  EXPECT_EQ(o[1], 1);
  EXPECT_EQ(o[2], 32767);
  EXPECT_EQ(o[3], 0);
  // Scaled by one half these are 1.5, 0.5 and 2.5, all exact ties. Rounding to even gives 2, 0 and
  // 2, where rounding half up would give 2, 1 and 3.
  const Complex16s t[3] = {{3, 0}, {1, 0}, {5, 0}};
  ASSERT_EQ(ovksMagnitude_16sc_Sfs(t, o, 3, 1), StatusOk);
  EXPECT_EQ(o[0], 2);
  EXPECT_EQ(o[1], 0);
  EXPECT_EQ(o[2], 2);
  // Float outputs of 16-bit data and the 32-bit integer form.
  Guarded<float> f(n);
  ASSERT_EQ(ovksMagnitude_16sc32f(c.data(), f.data(), n), StatusOk);
  // Measures a float result in double ulps. One float ulp is 2^29, about 5.4e8 double ulps, so the
  // limit of 1e9 is just under 2 float ulps. The next loop measures in float directly.
  for (int i = 0; i < n; ++i) ASSERT_LE(ovktest::ulpErrorBinary(mpfr_hypot, double(c[i].re), double(c[i].im), double(f[i])), 1.0e9);
  for (int i = 0; i < n; ++i) ASSERT_LE(ovktest::ulpErrorBinary(mpfr_hypot, float(c[i].re), float(c[i].im), f[i]), 2.0);
  ASSERT_EQ(ovksMagnitude_16s32f(re.data(), im.data(), f.data(), n), StatusOk);
  for (int i = 0; i < n; ++i) ASSERT_LE(ovktest::ulpErrorBinary(mpfr_hypot, float(re[i]), float(im[i]), f[i]), 2.0);
  // The INT32_MIN pair has a magnitude near 3.04e9 and saturates. At scale 1, 5 and 7 become the
  // ties 2.5 and 3.5, which go to the even neighbours 2 and 4.
  std::vector<Complex32s> c32 = {{3, 4}, {INT32_MIN, INT32_MIN}, {7, 0}, {0, 0}};
  std::int32_t m32[4];
  ASSERT_EQ(ovksMagnitude_32sc_Sfs(c32.data(), m32, 4, 0), StatusOk);
  EXPECT_EQ(m32[0], 5);
  EXPECT_EQ(m32[1], INT32_MAX);
  ASSERT_EQ(ovksMagnitude_32sc_Sfs(c32.data(), m32, 4, 1), StatusOk);
  EXPECT_EQ(m32[0], 2);
  EXPECT_EQ(m32[2], 4);
  EXPECT_EQ(ovksMagnitude_32sc_Sfs(nullptr, m32, 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksMagnitude_16s_Sfs(re.data(), nullptr, o, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksMagnitude_16sc_Sfs(c.data(), o, 0, 0), StatusBadSize);
}

TEST(PowerSpectrum, Rules) {
  const std::int16_t re[4] = {1, 1, -32768, 0}, im[4] = {1, 2, -32768, 0};
  std::int16_t o[4];
  // Power spectra truncate where magnitudes round: re 1 and im 2 give 5, and 5 >> 1 is 2. The
  // scale of -2 below turns the sum 2 into 8.
  ASSERT_EQ(ovksPowerSpectr_16s_Sfs(re, im, o, 4, 1), StatusOk);
  EXPECT_EQ(o[0], 1);
  EXPECT_EQ(o[1], 2);
  ASSERT_EQ(ovksPowerSpectr_16s_Sfs(re, im, o, 4, -2), StatusOk);
  EXPECT_EQ(o[0], 8);
  ASSERT_EQ(ovksPowerSpectr_16s_Sfs(re, im, o, 4, 0), StatusOk);
  EXPECT_EQ(o[2], 32767);
  // From -15 down, even a sum of 1 would reach 32768, so every nonzero sum saturates while zero
  // stays zero.
  ASSERT_EQ(ovksPowerSpectr_16s_Sfs(re, im, o, 4, -15), StatusOk);
  EXPECT_EQ(o[0], 32767);
  EXPECT_EQ(o[3], 0);
  // The largest possible sum is 2^31, which a shift by 32 takes to 0.
  ASSERT_EQ(ovksPowerSpectr_16s_Sfs(re, im, o, 4, 32), StatusOk);
  EXPECT_EQ(o[2], 0);
  const std::vector<std::int16_t> r = ovktest::uniform<std::int16_t>(2000, -32768, 32767, 8);
  std::vector<Complex16s> c(1000);
  std::vector<std::int16_t> a(1000), b(1000);
  for (int i = 0; i < 1000; ++i) {
    c[i] = Complex16s{r[2 * i], r[2 * i + 1]};
    a[i] = r[2 * i];
    b[i] = r[2 * i + 1];
  }
  Guarded<std::int16_t> d(1000);
  Guarded<float> f(1000);
  for (int sf = -20; sf <= 35; ++sf) {
    ASSERT_EQ(ovksPowerSpectr_16sc_Sfs(c.data(), d.data(), 1000, sf), StatusOk);
    for (int i = 0; i < 1000; ++i) {
      const std::int64_t s = std::int64_t{a[i]} * a[i] + std::int64_t{b[i]} * b[i];
      // Clipping s to 32767 before the left shift keeps the product small and changes no result,
      // since a larger sum saturates anyway. The branches at -15 and 32 restate the two limits
      // shown by the fixed values above.
      const std::int64_t want = sf <= -15 ? (s ? 32767 : 0) : sf < 0 ? std::min<std::int64_t>(32767, std::min<std::int64_t>(s, 32767) << -sf)
                                                              : std::min<std::int64_t>(32767, sf >= 32 ? 0 : s >> sf);
      ASSERT_EQ(d[i], want) << sf;
    }
  }
  ASSERT_EQ(ovksPowerSpectr_16sc32f(c.data(), f.data(), 1000), StatusOk);
  // The sum is exact in integers and then rounded to float once. Adding two rounded float squares
  // could differ in the last bit, and the comparison is exact.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(f[i], static_cast<float>(std::int64_t{a[i]} * a[i] + std::int64_t{b[i]} * b[i]));
  ASSERT_EQ(ovksPowerSpectr_16s32f(a.data(), b.data(), f.data(), 1000), StatusOk);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(f[i], static_cast<float>(std::int64_t{a[i]} * a[i] + std::int64_t{b[i]} * b[i]));
  const Complex16s big[1] = {{-32768, -32768}};
  float g[1];
  ASSERT_EQ(ovksPowerSpectr_16sc32f(big, g, 1), StatusOk);
  // 2^31 is a power of two, so float represents it exactly. A sum held in signed 32 bits would
  // have overflowed.
  EXPECT_EQ(g[0], 2147483648.0f);
  // Float forms.
  const std::vector<float> x = ovktest::uniform<float>(100, -10.0f, 10.0f, 1), y = ovktest::uniform<float>(100, -10.0f, 10.0f, 2);
  std::vector<float> p(100);
  ASSERT_EQ(ovksPowerSpectr_32f(x.data(), y.data(), p.data(), 100), StatusOk);
  // Fixes the order of rounding: x * x is rounded first, then y * y is added with a single
  // rounding. Exchanging the two parts can change the last bit and fail this exact comparison.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(p[i], std::fma(y[i], y[i], x[i] * x[i]));
  ASSERT_EQ(ovksPowerSpectr_32f_L(x.data(), y.data(), p.data(), 100), StatusOk);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(p[i], std::fma(y[i], y[i], x[i] * x[i]));
  std::vector<Complex64f> z = {{3, 4}, {1e200, 1e200}};
  std::vector<double> q(2);
  ASSERT_EQ(ovksPowerSpectr_64fc(z.data(), q.data(), 2), StatusOk);
  EXPECT_EQ(q[0], 25.0);
  // The square of 1e200 overflows and must come out as infinity. The power itself is out of range,
  // so unlike the magnitude it cannot be rescued by scaling.
  EXPECT_EQ(q[1], INFINITY);
  ASSERT_EQ(ovksPowerSpectr_64fc_L(z.data(), q.data(), 1), StatusOk);
  std::vector<Complex32f> zf = {{3, 4}};
  ASSERT_EQ(ovksPowerSpectr_32fc(zf.data(), p.data(), 1), StatusOk);
  EXPECT_EQ(p[0], 25.0f);
  ASSERT_EQ(ovksPowerSpectr_32fc_L(zf.data(), p.data(), 1), StatusOk);
  std::vector<double> u = {3}, v = {4};
  ASSERT_EQ(ovksPowerSpectr_64f(u.data(), v.data(), q.data(), 1), StatusOk);
  EXPECT_EQ(q[0], 25.0);
  ASSERT_EQ(ovksPowerSpectr_64f_L(u.data(), v.data(), q.data(), 1), StatusOk);
  EXPECT_EQ(ovksPowerSpectr_32f(nullptr, y.data(), p.data(), 1), StatusNullPointer);
  EXPECT_EQ(ovksPowerSpectr_64fc(z.data(), q.data(), 0), StatusBadSize);
}

// Returns the angle times 2^-sf, rounded to nearest even and clamped at both ends, as phases can
// be negative. Integer zeros become +0 in MPFR, so (0, 0) gives 0 and (-1, 0) gives +pi.
std::int16_t refPhase(std::int16_t re, std::int16_t im, int sf) {
  mpfr_t v, a, b;
  // The argument list is variable and ends at a null pointer. The cast gives that terminator the
  // pointer type MPFR reads.
  mpfr_inits2(256, v, a, b, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_si(a, im, MPFR_RNDN);
  mpfr_set_si(b, re, MPFR_RNDN);
  mpfr_atan2(v, a, b, MPFR_RNDN);
  mpfr_mul_2si(v, v, -sf, MPFR_RNDN);
  mpfr_rint(v, v, MPFR_RNDN);
  double r = mpfr_get_d(v, MPFR_RNDN);
  mpfr_clears(v, a, b, static_cast<mpfr_ptr>(nullptr));
  r = r > 32767 ? 32767 : r < -32768 ? -32768 : r;
  return static_cast<std::int16_t>(r);
}

TEST(Phase, Integers) {
  std::vector<Complex16s> c;
  const std::int16_t edge[] = {0, 1, -1, 5, -5, 32767, -32768, 100};
  for (std::int16_t x : edge) {
    for (std::int16_t y : edge) c.push_back(Complex16s{x, y});
  }
  const std::vector<std::int16_t> r = ovktest::uniform<std::int16_t>(400, -32768, 32767, 4);
  for (int i = 0; i < 200; ++i) c.push_back(Complex16s{r[2 * i], r[2 * i + 1]});
  const int n = static_cast<int>(c.size());
  std::vector<std::int16_t> re(n), im(n);
  for (int i = 0; i < n; ++i) {
    re[i] = c[i].re;
    im[i] = c[i].im;
  }
  Guarded<std::int16_t> d(n), e(n);
  // At -30 even the smallest positive angle, atan(1/32767), scales to about 32769 and saturates,
  // while at -29 it is about 16384. At the other end, pi / 8 is below one half, so from 3 upwards
  // every phase rounds to 0.
  for (int sf : {-40, -30, -29, -28, -20, -13, -5, -1, 0, 1, 2, 3, 10}) {
    ASSERT_EQ(ovksPhase_16sc_Sfs(c.data(), d.data(), n, sf), StatusOk);
    ASSERT_EQ(ovksPhase_16s_Sfs(re.data(), im.data(), e.data(), n, sf), StatusOk);
    for (int i = 0; i < n; ++i) {
      // One unit of difference is allowed, because an arctangent of lower precision can fall on
      // the other side of a rounding boundary than the 256-bit reference. The two input forms must
      // still agree exactly.
      ASSERT_LE(std::abs(d[i] - refPhase(c[i].re, c[i].im, sf)), 1) << sf << " " << c[i].re << " " << c[i].im;
      ASSERT_EQ(d[i], e[i]);
    }
  }
  Guarded<float> f(n), g(n);
  ASSERT_EQ(ovksPhase_16sc32f(c.data(), f.data(), n), StatusOk);
  ASSERT_EQ(ovksPhase_16s32f(re.data(), im.data(), g.data(), n), StatusOk);
  for (int i = 0; i < n; ++i) {
    ASSERT_LE(ovktest::ulpErrorBinary(mpfr_atan2, float(c[i].im), float(c[i].re), f[i]), 4.0);
    ASSERT_EQ(f[i], g[i]);
  }
  const Complex16s w[5] = {{1, 0}, {-1, 0}, {0, 5}, {0, -5}, {0, 0}};
  std::int16_t o[5];
  ASSERT_EQ(ovksPhase_16sc_Sfs(w, o, 5, 0), StatusOk);
  // In radians the angles are 0, 3.14, 1.57, -1.57 and, by convention, 0 for the origin.
  EXPECT_EQ(std::vector<std::int16_t>(o, o + 5), (std::vector<std::int16_t>{0, 3, 2, -2, 0}));
  ASSERT_EQ(ovksPhase_16sc_Sfs(w + 1, o, 1, -13), StatusOk);
  // pi * 8192 is 25735.93. Scale -13 is the finest at which pi still fits in 16 bits, as one more
  // doubling gives about 51472.
  EXPECT_EQ(o[0], 25736);
  const Complex16s up[1] = {{0, 1}};
  ASSERT_EQ(ovksPhase_16sc_Sfs(up, o, 1, -13), StatusOk);
  EXPECT_EQ(o[0], 12868);
  EXPECT_EQ(ovksPhase_16sc_Sfs(nullptr, o, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksPhase_16s_Sfs(re.data(), im.data(), o, 0, 0), StatusBadSize);
}

TEST(Phase, FloatAndPolar) {
  for (int len : {1, 8, 17, 300}) {
    const std::vector<float> re = parts<float>(len, len + 3), im = parts<float>(len, len + 4);
    Guarded<float> d(len), m(len), p(len);
    ASSERT_EQ(ovksPhase_32f(re.data(), im.data(), d.data(), len), StatusOk);
    // The arrays share their first 40 special values, so the reference also covers pairs of signed
    // zeros and of infinities, such as atan2(inf, inf) = pi / 4.
    for (int i = 0; i < len; ++i) ASSERT_LE(ovktest::ulpErrorBinary(mpfr_atan2, im[i], re[i], d[i]), 8.0) << im[i] << " " << re[i];
    std::vector<Complex32f> c(len);
    for (int i = 0; i < len; ++i) c[i] = Complex32f{re[i], im[i]};
    Guarded<float> e(len);
    ASSERT_EQ(ovksPhase_32fc(c.data(), e.data(), len), StatusOk);
    ASSERT_EQ(e.vec(), d.vec());
    ASSERT_EQ(ovksCartToPolar_32f(re.data(), im.data(), m.data(), p.data(), len), StatusOk);
    // The combined conversion must return the same phases as the phase function alone, to the last
    // bit.
    ASSERT_EQ(p.vec(), d.vec());
    ASSERT_EQ(ovksCartToPolar_32fc(c.data(), m.data(), p.data(), len), StatusOk);
    ASSERT_EQ(p.vec(), d.vec());
    // Polar to Cartesian and back.
    const std::vector<float> mag = ovktest::uniform<float>(len, 0.0f, 100.0f, len), ph = ovktest::uniform<float>(len, -3.0f, 3.0f, len + 9);
    Guarded<float> x(len), y(len);
    ASSERT_EQ(ovksPolarToCart_32f(mag.data(), ph.data(), x.data(), y.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      // The tolerance grows with the magnitude but keeps a fixed part. Near a zero of the sine or
      // cosine the result is tiny, and a purely relative limit would be too strict.
      ASSERT_NEAR(x[i], mag[i] * std::cos(double(ph[i])), 1e-4 * (1 + mag[i]));
      ASSERT_NEAR(y[i], mag[i] * std::sin(double(ph[i])), 1e-4 * (1 + mag[i]));
    }
    Guarded<Complex32f> z(len);
    ASSERT_EQ(ovksPolarToCart_32fc(mag.data(), ph.data(), z.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_TRUE(z[i].re == x[i] && z[i].im == y[i]);
    // Widening float to double is exact, so the double forms get the same points and can be held
    // to a much tighter tolerance.
    const std::vector<double> md(mag.begin(), mag.end()), pd(ph.begin(), ph.end());
    Guarded<double> xd(len), yd(len);
    Guarded<Complex64f> zd(len);
    ASSERT_EQ(ovksPolarToCart_64f(md.data(), pd.data(), xd.data(), yd.data(), len), StatusOk);
    ASSERT_EQ(ovksPolarToCart_64fc(md.data(), pd.data(), zd.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      ASSERT_NEAR(xd[i], md[i] * std::cos(pd[i]), 1e-12 * (1 + md[i]));
      ASSERT_NEAR(yd[i], md[i] * std::sin(pd[i]), 1e-12 * (1 + md[i]));
      ASSERT_TRUE(zd[i].re == xd[i] && zd[i].im == yd[i]);
    }
  }
  // Double precision.
  {
    const std::vector<double> re = ovktest::uniform<double>(200, -10.0, 10.0, 5), im = ovktest::uniform<double>(200, -10.0, 10.0, 6);
    std::vector<Complex64f> c(200);
    for (int i = 0; i < 200; ++i) c[i] = Complex64f{re[i], im[i]};
    Guarded<double> d(200), e(200), m(200), p(200);
    ASSERT_EQ(ovksPhase_64f(re.data(), im.data(), d.data(), 200), StatusOk);
    for (int i = 0; i < 200; ++i) ASSERT_LE(ovktest::ulpErrorBinary(mpfr_atan2, im[i], re[i], d[i]), 4.0);
    ASSERT_EQ(ovksPhase_64fc(c.data(), e.data(), 200), StatusOk);
    ASSERT_EQ(e.vec(), d.vec());
    ASSERT_EQ(ovksCartToPolar_64f(re.data(), im.data(), m.data(), p.data(), 200), StatusOk);
    ASSERT_EQ(p.vec(), d.vec());
    // Parts within 10 of zero keep the sum of squares in range, so no element has to be skipped
    // here.
    for (int i = 0; i < 200; ++i) ASSERT_LE(ovktest::ulpErrorBinary(mpfr_hypot, re[i], im[i], m[i]), 2.0);
    ASSERT_EQ(ovksCartToPolar_64fc(c.data(), m.data(), p.data(), 200), StatusOk);
    ASSERT_EQ(p.vec(), d.vec());
    EXPECT_EQ(ovksPhase_64f(nullptr, nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(ovksCartToPolar_64fc(c.data(), nullptr, p.data(), 200), StatusNullPointer);
  }
  // Every pointer is checked before anything is written.
  const float re[2] = {1, 2}, im[2] = {3, 4};
  Guarded<float> p(2);
  p.snapshot();
  // The phase output is valid and only the magnitude output is null, so a function that wrote
  // phases before checking would change p.
  EXPECT_EQ(ovksCartToPolar_32f(re, im, nullptr, p.data(), 2), StatusNullPointer);
  EXPECT_EQ(ovksCartToPolar_32f(re, im, p.data(), p.data(), 0), StatusBadSize);
  EXPECT_TRUE(p.unchanged());
  Guarded<std::int16_t> q(2);
  q.snapshot();
  const Complex16s c16[2] = {{1, 1}, {2, 2}};
  EXPECT_EQ(ovksCartToPolar_16sc_Sfs(c16, nullptr, q.data(), 2, 0, 0), StatusNullPointer);
  EXPECT_TRUE(q.unchanged());
  std::int16_t mg[2], ph[2];
  // The two scale factors are separate: the first applies to the magnitude, so 2.83 becomes 3, and
  // the second to the phase, so pi / 4 * 8192 = 6433.98 becomes 6434.
  ASSERT_EQ(ovksCartToPolar_16sc_Sfs(c16, mg, ph, 2, 0, -13), StatusOk);
  EXPECT_EQ(mg[1], 3);
  EXPECT_EQ(ph[0], 6434);
  // With everything null and length 0, the form with separate parts reports the size, but the
  // complex form on the next line reports the pointer. The order of checks thus differs between
  // them.
  EXPECT_EQ(ovksPhase_32f(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksPhase_32fc(nullptr, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksPolarToCart_32f(re, im, p.data(), nullptr, 2), StatusNullPointer);
  EXPECT_EQ(ovksPolarToCart_64fc(nullptr, nullptr, nullptr, 0), StatusNullPointer);
  // 16-bit polar to Cartesian.
  const std::int16_t m16[3] = {100, 32767, 1000}, p16[3] = {0, 0, 12868};
  Complex16s o[3];
  ASSERT_EQ(ovksPolarToCart_16sc_Sfs(m16, p16, o, 1, 0, 0), StatusOk);
  EXPECT_EQ(o[0].re, 100);
  EXPECT_EQ(o[0].im, 0);
  // A magnitude scale of -1 doubles 32767 to 65534, which saturates.
  ASSERT_EQ(ovksPolarToCart_16sc_Sfs(m16 + 1, p16 + 1, o, 1, -1, 0), StatusOk);
  EXPECT_EQ(o[0].re, 32767);
  // The phase input is multiplied by 2^-13, so 12868 stands for 1.5708, about pi / 2. This undoes
  // the -13 that the phase functions use to produce it. The cosine is almost zero, hence the
  // tolerance of 1 on the real part.
  ASSERT_EQ(ovksPolarToCart_16sc_Sfs(m16 + 2, p16 + 2, o, 1, 0, 13), StatusOk);
  EXPECT_LE(std::abs(o[0].re), 1);
  EXPECT_EQ(o[0].im, 1000);
  EXPECT_EQ(ovksPolarToCart_16sc_Sfs(m16, p16, nullptr, 1, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksPolarToCart_16sc_Sfs(m16, p16, o, 0, 0, 0), StatusBadSize);
}

}  // namespace
