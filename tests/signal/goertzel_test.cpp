// Goertzel values against a long-double sum of x[n] exp(-i theta n) at bins,
// 0, 0.5 and just below 1; the 16-bit forms within 1 of the rounded value;
// the scale factor clamp, lengths of one, a NaN frequency and the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "common/random.h"
#include "ovks.h"

namespace {

using cl = std::complex<long double>;

// theta formed as the library forms it: the double 2 pi times f.
template <class S>
cl reference(const std::vector<S>& x, double f, bool realEps, int plainLead, long double* mag) {
  // The double product is formed first and only then widened, so the reference uses the same
  // rounded angle as the library. A long-double 2 pi would add a phase error that grows with the
  // sample index.
  const long double th = 6.283185307179586 * f;
  cl acc = 0;
  *mag = 0;
  for (size_t n = 0; n < x.size(); ++n) {
    cl v;
    // With realEps, real samples from index plainLead onward carry an imaginary part of 1.0e-7f,
    // and earlier ones carry zero. For n = 5 and plainLead = 1, sample 0 is purely real and
    // samples 1 to 4 are not. Forms without this term pass false.
    if constexpr (std::is_arithmetic_v<S>) v = cl(x[n], realEps && int(n) >= plainLead ? 1.0e-7f : 0.0f);
    else v = cl(x[n].re, x[n].im);
    const long double a = th * (long double)n;
    // cos(a) - i sin(a) is exp(-ia). mag gathers the sum of absolute sample values, which scales
    // the error bounds of the callers; the result itself may cancel to almost nothing.
    acc += v * cl(cosl(a), -sinl(a));
    *mag += std::abs(v);
  }
  return acc;
}

std::vector<double> freqsOf(int n) {
  // n / 3 is an integer division, so the fourth value falls on a bin: 5/17 for n = 17.
  std::vector<double> f = {0.0, 0.5, std::nextafter(1.0, 0.0), double(n / 3) / n, double(n - 1) / n};
  // For n = 1 this would be 1.0, which the library rejects as a frequency.
  if (n > 1) f.push_back(1.0 / n);
  return f;
}

TEST(Goertzel, AgainstLongDouble) {
  // Half a unit in the last place at 1 for double and for float. The bounds below are multiples of
  // these.
  const double e53 = std::ldexp(1.0, -53), e24 = std::ldexp(1.0, -24);
  for (int n : {1, 2, 3, 5, 17, 1000, 4099, 65536}) {
    // The first n values serve as the real parts, the last n as the imaginary parts.
    const auto u = ovktest::uniform<double>(2 * size_t(n), -1.0, 1.0, n);
    std::vector<double> xd(u.begin(), u.begin() + n);
    std::vector<float> xf(xd.begin(), xd.end());
    std::vector<Complex64f> zd(n);
    std::vector<Complex32f> zf(n);
    for (int k = 0; k < n; ++k) {
      zf[k] = {float(u[k]), float(u[n + k])};
      // The double vector is built from the rounded floats, so both complex vectors hold exactly
      // the same values.
      zd[k] = {zf[k].re, zf[k].im};
    }
    for (double f : freqsOf(n)) {
      // The double just below 1 rounds to 1.0f, which is out of range. fmin pulls it back to the
      // largest float below 1.
      const float ff = std::fmin(float(f), std::nextafter(1.0f, 0.0f));
      long double mag;
      Complex64f d;
      Complex32f s;
      auto near = [&](cl got, cl want, long double tol, const char* what) {
        EXPECT_LE(std::abs(got - want), tol) << what << " n " << n << " f " << f;
      };
      // double forms
      cl w = reference(xd, f, false, 0, &mag);
      ASSERT_EQ(ovksGoertz_64f(xd.data(), n, &d, f), StatusOk);
      // The bound grows with n squared here, but only with n for the _L form below. The tiny
      // constant keeps it above zero when mag vanishes.
      near(cl(d.re, d.im), w, 4.0L * n * n * e53 * mag + 1e-300, "64f");
      ASSERT_EQ(ovksGoertz_64f_L(xd.data(), n, &d, f), StatusOk);
      near(cl(d.re, d.im), w, 8.0L * n * e53 * mag + 1e-300, "64f_L");
      w = reference(zd, f, false, 0, &mag);
      ASSERT_EQ(ovksGoertz_64fc(zd.data(), n, &d, f), StatusOk);
      near(cl(d.re, d.im), w, 4.0L * n * n * e53 * mag + 1e-300, "64fc");
      ASSERT_EQ(ovksGoertz_64fc_L(zd.data(), n, &d, f), StatusOk);
      near(cl(d.re, d.im), w, 4.0L * n * n * e53 * mag + 1e-300, "64fc_L");
      // single precision: the float theta of the 32f forms
      const double g = ff;
      // The reference takes the float frequency widened to double, since the rounding of f alone
      // would shift the phase of late samples. n & 1 leaves the first sample of an odd length
      // without the imaginary term.
      w = reference(xf, g, true, n & 1, &mag);
      ASSERT_EQ(ovksGoertz_32f(xf.data(), n, &s, ff), StatusOk);
      near(cl(s.re, s.im), w, 16.0L * n * e24 * mag + 1e-6L, "32f");
      w = reference(xf, g, false, 0, &mag);
      ASSERT_EQ(ovksGoertz_32f_L(xf.data(), n, &s, ff), StatusOk);
      // This form is held to double-precision accumulation plus a rounding to float of the result,
      // so the float error scales with |w| and not with mag.
      near(cl(s.re, s.im), w, 2 * e24 * std::abs(w) + 8.0L * n * e53 * mag + 1e-37L, "32f_L");
      w = reference(zf, g, false, 0, &mag);
      ASSERT_EQ(ovksGoertz_32fc(zf.data(), n, &s, ff), StatusOk);
      near(cl(s.re, s.im), w, 16.0L * n * e24 * mag + 1e-6L, "32fc");
      ASSERT_EQ(ovksGoertz_32fc_L(zf.data(), n, &s, ff), StatusOk);
      near(cl(s.re, s.im), w, 2 * e24 * std::abs(w) + 8.0L * n * e53 * mag + 1e-37L, "32fc_L");
    }
  }
}

TEST(Goertzel, SixteenBit) {
  for (int n : {1, 3, 6, 64, 255}) {
    // Real samples of at most 100 over at most 255 entries sum to no more than 25500, which fits
    // 16 bits without saturation.
    const auto u = ovktest::uniform<int>(2 * size_t(n), -100, 100, n);
    std::vector<int16_t> x(n);
    std::vector<Complex16s> z(n);
    for (int k = 0; k < n; ++k) {
      x[k] = int16_t(u[k]);
      z[k] = {int16_t(u[k]), int16_t(u[n + k])};
    }
    for (double f : freqsOf(n))
      for (int sf : {0, 2}) {
        const float ff = std::fmin(float(f), std::nextafter(1.0f, 0.0f));
        long double mag;
        Complex16s v;
        auto check = [&](cl want, const char* what) {
          // A scale factor sf divides by 2^sf: with sf = 2 a sum of 100 is expected as 25. The
          // unrounded value is compared, hence the allowance of 1.
          want *= ldexpl(1.0L, -sf);
          EXPECT_LE(std::abs((long double)v.re - want.real()), 1.0L) << what << " n " << n << " f " << f;
          EXPECT_LE(std::abs((long double)v.im - want.imag()), 1.0L) << what << " n " << n << " f " << f;
        };
        ASSERT_EQ(ovksGoertz_16s_Sfs(x.data(), n, &v, ff, sf), StatusOk);
        // n % 4 leading samples go without the imaginary term: for n = 6 these are samples 0 and
        // 1.
        check(reference(x, ff, true, n % 4, &mag), "16s");
        ASSERT_EQ(ovksGoertz_16sc_Sfs(z.data(), n, &v, ff, sf), StatusOk);
        check(reference(z, ff, false, 0, &mag), "16sc");
      }
  }
  // clamp of the scale factor, saturation
  const std::vector<int16_t> x(100, 300);
  Complex16s a, b;
  // Factors 200 and 126 must give the same output, and so must -200 and -127 further down.
  ASSERT_EQ(ovksGoertz_16s_Sfs(x.data(), 100, &a, 0.0f, 200), StatusOk);
  ASSERT_EQ(ovksGoertz_16s_Sfs(x.data(), 100, &b, 0.0f, 126), StatusOk);
  EXPECT_EQ(a.re, b.re);
  EXPECT_EQ(a.im, b.im);
  ASSERT_EQ(ovksGoertz_16s_Sfs(x.data(), 100, &a, 0.0f, 0), StatusOk);
  // At frequency 0 the result is the plain sum, 100 * 300 = 30000. Factor -1 doubles it to 60000,
  // which saturates at 32767.
  EXPECT_EQ(a.re, 30000);
  ASSERT_EQ(ovksGoertz_16s_Sfs(x.data(), 100, &a, 0.0f, -1), StatusOk);
  EXPECT_EQ(a.re, 32767);
  ASSERT_EQ(ovksGoertz_16s_Sfs(x.data(), 100, &a, 0.5f, -200), StatusOk);
  ASSERT_EQ(ovksGoertz_16s_Sfs(x.data(), 100, &b, 0.5f, -127), StatusOk);
  EXPECT_EQ(a.re, b.re);
  EXPECT_EQ(a.im, b.im);
}

TEST(Goertzel, EdgeValues) {
  // one sample: the sample itself, no imaginary part for real input
  const float one = 0.75f;
  Complex32f s;
  // The first sample is multiplied by exp(0) = 1 whatever the frequency, so exact equality can be
  // asked for. The zero imaginary part agrees with n & 1 being 1 in the reference.
  ASSERT_EQ(ovksGoertz_32f(&one, 1, &s, 0.3f), StatusOk);
  EXPECT_EQ(s.re, 0.75f);
  EXPECT_EQ(s.im, 0.0f);
  // a NaN frequency passes the check
  const double xd[4] = {1, 2, 3, 4};
  Complex64f d;
  // Ordered comparisons with NaN are false, so a test for values below 0 or from 1 up does not
  // catch it. The floating-point form returns NaN, while the 16-bit form below yields 32767.
  ASSERT_EQ(ovksGoertz_64f(xd, 4, &d, std::nan("")), StatusOk);
  EXPECT_TRUE(std::isnan(d.re));
  const int16_t xs[4] = {1, 2, 3, 4};
  Complex16s v;
  ASSERT_EQ(ovksGoertz_16s_Sfs(xs, 4, &v, std::nanf(""), 0), StatusOk);
  EXPECT_EQ(v.re, 32767);
  // negative zero is accepted
  ASSERT_EQ(ovksGoertz_64f(xd, 4, &d, -0.0), StatusOk);
  // -0.0 compares equal to 0, so it is not taken as negative, and the result is the sum 1 + 2 + 3
  // + 4.
  EXPECT_EQ(d.re, 10.0);
}

TEST(Goertzel, Errors) {
  const float xf[2] = {1, 2};
  const double xd[2] = {1, 2};
  const Complex16s z[2] = {{1, 2}, {3, 4}};
  // The outputs start at 5 and 6, so the comparisons at the end show that no failing call wrote to
  // them.
  Complex32f s{5, 6};
  Complex64f d{5, 6};
  Complex16s v{5, 6};
  EXPECT_EQ(ovksGoertz_32f(nullptr, 2, &s, 0.1f), StatusNullPointer);
  EXPECT_EQ(ovksGoertz_32f(xf, 2, nullptr, 0.1f), StatusNullPointer);
  EXPECT_EQ(ovksGoertz_32f(xf, 0, &s, 0.1f), StatusBadSize);
  EXPECT_EQ(ovksGoertz_32f_L(xf, -1, &s, 0.1f), StatusBadSize);
  // The valid range includes 0 and excludes 1, so 1.0f is an error while the float just below it
  // is accepted in the tests above.
  EXPECT_EQ(ovksGoertz_32f(xf, 2, &s, 1.0f), StatusBadGoertzelFrequency);
  EXPECT_EQ(ovksGoertz_32f(xf, 2, &s, -0.1f), StatusBadGoertzelFrequency);
  EXPECT_EQ(ovksGoertz_32fc_L(nullptr, 2, &s, 0.1f), StatusNullPointer);
  EXPECT_EQ(ovksGoertz_64f(xd, 2, &d, 1.0), StatusBadGoertzelFrequency);
  EXPECT_EQ(ovksGoertz_64fc(nullptr, 2, &d, 0.1), StatusNullPointer);
  EXPECT_EQ(ovksGoertz_64fc_L(nullptr, 2, &d, 0.1), StatusNullPointer);
  EXPECT_EQ(ovksGoertz_64f_L(xd, 0, &d, 0.1), StatusBadSize);
  EXPECT_EQ(ovksGoertz_16sc_Sfs(z, 0, &v, 0.1f, 0), StatusBadSize);
  EXPECT_EQ(ovksGoertz_16sc_Sfs(z, 2, &v, 1.0f, 0), StatusBadGoertzelFrequency);
  EXPECT_EQ(ovksGoertz_16s_Sfs(nullptr, 2, &v, 0.1f, 0), StatusNullPointer);
  EXPECT_EQ(s.re, 5);
  EXPECT_EQ(s.im, 6);
  EXPECT_EQ(d.re, 5);
  EXPECT_EQ(d.im, 6);
  EXPECT_EQ(v.re, 5);
  EXPECT_EQ(v.im, 6);
}

}  // namespace
