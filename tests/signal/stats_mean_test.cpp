// Means: exactly the sums divided (or multiplied by the reciprocal) as
// documented, integer forms against exact references of their rounding, the
// documented cases, and argument errors with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Runs the mean functions beside the sum functions on the same seeded random data, so the float
// expectations start from the library's own sum and strict equality tests the final division or
// multiplication. The 32-bit integer form is compared with mean32sRef, which rounds through
// rheRef, and the 16-bit forms with double arithmetic written inline. Literal cases and a guarded
// output slot cover the remaining results and the error codes.
TEST(StatsMean, FloatFormsFollowTheirSums) {
  std::mt19937 g(11);
  std::uniform_real_distribution<float> d(-1, 1);
  for (int n : {1, 2, 7, 16, 17, 100, 300, 9000}) {
    std::vector<float> v(2 * n);
    for (auto& x : v) x = d(g);
    std::vector<double> w(v.begin(), v.end());
    for (AlgorithmHint h : {HintNone, HintFast, HintAccurate}) {
      float s, m;
      ASSERT_EQ(ovksSum_32f(v.data(), n, &s, h), 0);
      ASSERT_EQ(ovksMean_32f(v.data(), n, &m, h), 0);
      EXPECT_EQ(m, float(double(s) / n));
      ASSERT_EQ(ovksMean_32f_L(v.data(), n, &m, h), 0);
      EXPECT_EQ(m, s / float(n));
      long double ref = 0;
      for (int i = 0; i < n; ++i) ref += v[i];
      // Equality with s would still hold if both functions summed wrongly in the same way, so the
      // result is also held to a separate long double sum.
      EXPECT_NEAR(m, ref / n, 1e-6);
      const auto* c = reinterpret_cast<const Complex32f*>(v.data());
      Complex32f cs, cm;
      ASSERT_EQ(ovksSum_32fc_L(c, n, &cs, h), 0);
      ASSERT_EQ(ovksMean_32fc_L(c, n, &cm, h), 0);
      // The reciprocal is rounded before it is used, so the expectation has to multiply by rf;
      // writing cs.re / n could differ in the last bit.
      const float rf = 1.0f / float(n);
      EXPECT_EQ(cm.re, cs.re * rf);
      EXPECT_EQ(cm.im, cs.im * rf);
      ASSERT_EQ(ovksMean_32fc(c, n, &cm, h), 0);
      long double re = 0, im = 0;
      for (int i = 0; i < n; ++i) re += v[2 * i], im += v[2 * i + 1];
      EXPECT_NEAR(cm.re, re / n, 1e-6);
      EXPECT_NEAR(cm.im, im / n, 1e-6);
    }
    double s, m;
    ASSERT_EQ(ovksSum_64f(w.data(), n, &s), 0);
    ASSERT_EQ(ovksMean_64f(w.data(), n, &m), 0);
    EXPECT_EQ(m, s / n);
    ASSERT_EQ(ovksMean_64f_L(w.data(), n, &m), 0);
    EXPECT_EQ(m, s / n);
    const auto* c = reinterpret_cast<const Complex64f*>(w.data());
    Complex64f cs, cm;
    ASSERT_EQ(ovksSum_64fc(c, n, &cs), 0);
    ASSERT_EQ(ovksMean_64fc(c, n, &cm), 0);
    EXPECT_EQ(cm.re, cs.re * (1.0 / n));
    EXPECT_EQ(cm.im, cs.im * (1.0 / n));
    ASSERT_EQ(ovksMean_64fc_L(c, n, &cm), 0);
    EXPECT_EQ(cm.re, cs.re * (1.0 / n));
  }
}

TEST(StatsMean, DocumentedFloatCases) {
  std::vector<double> ones(49, 1.0);
  double m;
  ovksMean_64f(ones.data(), 49, &m);
  EXPECT_EQ(m, 1.0);
  // In double, 49 * (1.0 / 49) lands one step below 1, whereas the real form above divides 49 by
  // 49 and gets exactly 1.
  std::vector<Complex64f> c(49, Complex64f{1, 0});
  Complex64f cm;
  ovksMean_64fc(c.data(), 49, &cm);
  EXPECT_EQ(cm.re, 0.9999999999999999);
  std::vector<Complex32f> f(41, Complex32f{1, 0});
  Complex32f fm;
  ovksMean_32fc_L(f.data(), 41, &fm, HintNone);
  EXPECT_EQ(fm.re, 0.99999994f);
  ovksMean_32fc(f.data(), 41, &fm, HintNone);
  EXPECT_EQ(fm.re, 1.0f);
}

// 32s reference: exact rational rounding as documented.
int64_t rheRef(int64_t a, int64_t n) {
  int64_t q = a / n, r = a % n;
  // Rounds half to even for a non-negative a and a positive n. With n = 2, a = 3 leaves q = 1 and
  // a tie, so the odd q moves up to 2; a = 5 leaves q = 2, which stays.
  return 2 * r > n ? q + 1 : 2 * r == n ? q + (q & 1) : q;
}
// Works on the magnitude because rheRef needs a non-negative dividend, and puts the sign back
// afterwards. The mean is first rounded to an integer m, and the scale branches start from m,
// except the one for a negative sf with a sum that fits 32 bits.
int32_t mean32sRef(const std::vector<int32_t>& v, int sf) {
  __int128 s = 0;
  for (int32_t x : v) s += x;
  const int64_t n = int64_t(v.size());
  const int sign = s < 0 ? -1 : 1;
  const int64_t mag = int64_t(s < 0 ? -s : s);
  const int64_t m = rheRef(mag, n);
  __int128 r;
  // From sf 32 on the result is 0, as m is at most 2^31 in magnitude and a half goes to the even
  // 0. At sf -32 and below a non-zero m becomes 2^40, enough to saturate below. In between, a sum
  // within 32 bits is shifted before the division and keeps its fraction: {1, 2} with sf -1 gives
  // 6 / 2 = 3, where shifting the rounded mean 2 would give 4.
  if (sf == 0) r = sign * m;
  else if (sf > 0) r = sf >= 32 ? 0 : sign * rheRef(m, int64_t(1) << sf);
  else if (sf <= -32) r = m == 0 ? 0 : sign * (__int128(1) << 40);
  else if (s >= INT32_MIN && s <= INT32_MAX) r = sign * __int128(rheRef(mag << -sf, n));
  else r = sign * (__int128(m) << -sf);
  return r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : int32_t(r);
}

TEST(StatsMean, IntegerFormsExact) {
  std::mt19937 g(13);
  for (int n : {1, 2, 3, 5, 64, 301}) {
    for (int range : {3, 1000, 2147483647}) {
      std::uniform_int_distribution<int32_t> d(-range, range);
      std::vector<int32_t> v(n);
      for (auto& x : v) x = d(g);
      std::vector<int16_t> h(2 * n);
      for (auto& x : h) x = int16_t(std::clamp(d(g), -32768, 32767));
      for (int sf : {-40, -32, -31, -20, -3, -1, 0, 1, 2, 5, 31, 32, 100}) {
        int32_t r;
        ASSERT_EQ(ovksMean_32s_Sfs(v.data(), n, &r, sf), 0);
        EXPECT_EQ(r, mean32sRef(v, sf)) << n << " " << sf;
        double s = 0, si = 0, sr = 0;
        for (int i = 0; i < n; ++i) s += h[i], sr += h[2 * i], si += h[2 * i + 1];
        const double f = std::ldexp(1.0, -sf);
        // Clamps before rounding so the cast to int16_t stays in range; nearbyint sends halves to
        // even in the default rounding mode.
        auto conv = [](double x) { return int16_t(std::nearbyint(std::clamp(x, -32768.0, 32767.0))); };
        int16_t r16;
        ASSERT_EQ(ovksMean_16s_Sfs(h.data(), n, &r16, sf), 0);
        EXPECT_EQ(r16, s == 0 ? 0 : conv((s / n) * f));
        Complex16s c;
        ASSERT_EQ(ovksMean_16sc_Sfs(reinterpret_cast<const Complex16s*>(h.data()), n, &c, sf), 0);
        EXPECT_EQ(c.re, sr == 0 ? 0 : conv((sr * f) / n));
        EXPECT_EQ(c.im, si == 0 ? 0 : conv((si * f) / n));
      }
    }
  }
}

TEST(StatsMean, DocumentedIntegerCases) {
  struct Case {
    std::vector<int32_t> v;
    int sf;
    int32_t want;
  };
  // {3, 4} with sf 1 rounds twice: 3.5 to 4, then 4 / 2 = 2. {-1} with sf -31 is exactly INT32_MIN
  // and fits, while {1} is one too large and saturates. In the last row the sum 2147483650 exceeds
  // 32 bits, so the mean 536870912.5 is rounded to 536870912 before doubling; the exact value
  // would be 1073741825.
  const Case cases[] = {{{1, 2}, 0, 2},
                        {{-1, -2}, 0, -2},
                        {{3, 4}, 1, 2},
                        {{5}, 1, 2},
                        {{7}, 1, 4},
                        {{3}, 100, 0},
                        {{2147483647, 2147483647}, -1, 2147483647},
                        {{1}, -31, 2147483647},
                        {{-1}, -31, INT32_MIN},
                        {{1}, -40, 2147483647},
                        {{0}, -40, 0},
                        {{1073741824, 1073741824, 1, 1}, -1, 1073741824}};
  for (const auto& c : cases) {
    int32_t r;
    ASSERT_EQ(ovksMean_32s_Sfs(c.v.data(), int(c.v.size()), &r, c.sf), 0);
    EXPECT_EQ(r, c.want) << c.v[0] << " " << c.sf;
  }
  int16_t r16;
  const int16_t a[2] = {1, 2}, b[2] = {1, 4}, k[2] = {1000, 1000};
  ovksMean_16s_Sfs(a, 2, &r16, 0);
  EXPECT_EQ(r16, 2);
  ovksMean_16s_Sfs(b, 2, &r16, 0);
  EXPECT_EQ(r16, 2);
  ovksMean_16s_Sfs(k, 2, &r16, -20);
  EXPECT_EQ(r16, 32767);
  // 2^2000 is infinite in double and 0 times infinity is NaN, so a zero sum has to give 0 rather
  // than go through that product.
  const Complex16s z{0, 5};
  Complex16s zc;
  ovksMean_16sc_Sfs(&z, 1, &zc, -2000);
  EXPECT_EQ(zc.re, 0);
  EXPECT_EQ(zc.im, 32767);
}

TEST(StatsMean, ArgumentErrorsWriteNothing) {
  Guarded<Complex64f> out(1);
  out.fill(Complex64f{-5, -5});
  out.snapshot();
  void* o = out.data();
  const float f[2] = {1, 2};
  const double d[2] = {1, 2};
  const int16_t h[2] = {1, 2};
  const int32_t i32[2] = {1, 2};
  // A null source together with length 0 reports the null pointer, which fixes the order of the
  // checks.
  EXPECT_EQ(ovksMean_32f(nullptr, 0, static_cast<float*>(o), HintNone), StatusNullPointer);
  EXPECT_EQ(ovksMean_32f(f, 0, static_cast<float*>(o), HintNone), StatusBadSize);
  EXPECT_EQ(ovksMean_32f_L(f, -1, static_cast<float*>(o), HintFast), StatusBadSize);
  EXPECT_EQ(ovksMean_64f(d, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMean_64f_L(d, 0, static_cast<double*>(o)), StatusBadSize);
  EXPECT_EQ(ovksMean_32fc(nullptr, 1, static_cast<Complex32f*>(o), HintNone), StatusNullPointer);
  EXPECT_EQ(ovksMean_32fc_L(reinterpret_cast<const Complex32f*>(f), 0, static_cast<Complex32f*>(o), HintNone), StatusBadSize);
  EXPECT_EQ(ovksMean_64fc(reinterpret_cast<const Complex64f*>(d), 0, static_cast<Complex64f*>(o)), StatusBadSize);
  EXPECT_EQ(ovksMean_64fc_L(nullptr, 0, static_cast<Complex64f*>(o)), StatusNullPointer);
  EXPECT_EQ(ovksMean_16s_Sfs(h, 0, static_cast<int16_t*>(o), 0), StatusBadSize);
  EXPECT_EQ(ovksMean_16sc_Sfs(reinterpret_cast<const Complex16s*>(h), 1, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksMean_32s_Sfs(i32, -2, static_cast<int32_t*>(o), 0), StatusBadSize);
  EXPECT_EQ(ovksMean_32s_Sfs(nullptr, 2, static_cast<int32_t*>(o), 0), StatusNullPointer);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
