// Float and complex Div, DivC and DivCRev: real quotients bit-equal to the
// IEEE division, DivC equal to MulC by the reciprocal, complex quotients and
// DivCRev within 4 ulp of a long double reference, the zero-divisor values
// and warnings, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

template <class T>
std::uint64_t bitsOf(T v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof(T));
  return b;
}

// Distance in units in the last place between two finite values.
template <class T>
double ulps(T got, long double want) {
  if (std::isnan(got) && std::isnan(want)) return 0;
  const T w = static_cast<T>(want);
  if (got == w) return 0;
  const T u = std::nextafter(w, std::numeric_limits<T>::infinity()) - w;
  return static_cast<double>(std::fabs(static_cast<long double>(got) - want) / u);
}

template <class T>
void checkReal(StatusCode (*div)(const T*, const T*, T*, int), StatusCode (*divI)(const T*, T*, int),
               StatusCode (*divL)(const T*, const T*, T*, int64_t), StatusCode (*divC)(const T*, T, T*, int),
               StatusCode (*mulC)(const T*, T, T*, int)) {
  for (int len : {1, 3, 8, 9, 17, 33, 1000}) {
    const std::vector<T> a = ovktest::randomBits<T>(len, len), b = ovktest::randomBits<T>(len, len + 1);
    std::vector<T> a2 = a;
    for (auto& x : a2) if (x == T(0)) x = T(1);
    Guarded<T> d(len);
    ASSERT_EQ(div(a2.data(), b.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      const T q = b[i] / a2[i];
      ASSERT_TRUE(bitsOf(d[i]) == bitsOf(q) || (std::isnan(d[i]) && std::isnan(q))) << i;
    }
    d.assign(b);
    ASSERT_EQ(divI(a2.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_TRUE(bitsOf(d[i]) == bitsOf(b[i] / a2[i]) || std::isnan(d[i]));
    ASSERT_EQ(divL(a2.data(), b.data(), d.data(), len), StatusOk);
    const std::vector<T> f = ovktest::uniform<T>(len, T(-1e6), T(1e6), len + 2);
    Guarded<T> e(len);
    for (T val : {T(3), T(-0.1), T(1), T(INFINITY), std::numeric_limits<T>::denorm_min(), T(NAN)}) {
      ASSERT_EQ(divC(f.data(), val, d.data(), len), StatusOk);
      ASSERT_EQ(mulC(f.data(), T(1) / val, e.data(), len), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(T)), 0) << val;
    }
  }
  // Zero divisors.
  const T inf = INFINITY;
  const T a[6] = {T(0), T(-0.0), T(0), T(0), T(0), T(2)};
  const T b[6] = {T(-3), T(3), T(0), inf, T(NAN), T(4)};
  T d[6];
  ASSERT_EQ(div(a, b, d, 6), StatusZeroDivisorMet);
  EXPECT_EQ(d[0], -inf);
  EXPECT_EQ(d[1], -inf);
  EXPECT_EQ(bitsOf(d[2]), sizeof(T) == 4 ? 0x7FBFFFFFull : 0x7FF7FFFFFFFFFFFFull);
  EXPECT_EQ(d[3], inf);
  EXPECT_EQ(bitsOf(d[4]), bitsOf(d[2]));
  EXPECT_EQ(d[5], T(2));
  Guarded<T> g(4);
  g.snapshot();
  const T s[4] = {1, 2, 3, 4};
  EXPECT_EQ(div(nullptr, s, g.data(), 4), StatusNullPointer);
  EXPECT_EQ(div(s, nullptr, g.data(), 4), StatusNullPointer);
  EXPECT_EQ(div(s, s, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(div(s, s, g.data(), 0), StatusBadSize);
  EXPECT_EQ(divL(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(divL(nullptr, s, g.data(), 4), StatusNullPointer);
  EXPECT_EQ(divC(s, T(0), g.data(), 4), StatusZeroDivision);
  EXPECT_EQ(divC(s, T(-0.0), g.data(), 4), StatusZeroDivision);
  EXPECT_EQ(divC(nullptr, T(0), g.data(), 4), StatusNullPointer);
  EXPECT_EQ(divC(s, T(0), g.data(), 0), StatusBadSize);
  EXPECT_TRUE(g.unchanged());
  ASSERT_EQ(divC(s, inf, g.data(), 4), StatusOk);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(g[i] == 0 && !std::signbit(g[i]));
}

TEST(DivFloat, Real) {
  checkReal<float>(ovksDiv_32f, ovksDiv_32f_I, ovksDiv_32f_L, ovksDivC_32f, ovksMulC_32f);
  checkReal<double>(ovksDiv_64f, ovksDiv_64f_I, ovksDiv_64f_L, ovksDivC_64f, ovksMulC_64f);
  std::vector<float> a = {0, 2}, b = {1, 4}, c(2);
  EXPECT_EQ(ovksDiv_32f_I_L(a.data(), b.data(), 2), StatusZeroDivisorMet);
  EXPECT_EQ(b[1], 2.0f);
  std::vector<double> x = {4}, y(1);
  ASSERT_EQ(ovksDivC_64f_L(x.data(), 2.0, y.data(), 1), StatusOk);
  EXPECT_EQ(y[0], 2.0);
  ASSERT_EQ(ovksDivC_64f_I_L(4.0, x.data(), 1), StatusOk);
  EXPECT_EQ(x[0], 1.0);
  ASSERT_EQ(ovksDivC_32f_I(2.0f, b.data(), 2), StatusOk);
  EXPECT_EQ(b[1], 1.0f);
  ASSERT_EQ(ovksDivC_32f_L(b.data(), 0.5f, c.data(), 2), StatusOk);
  EXPECT_EQ(c[1], 2.0f);
  ASSERT_EQ(ovksDivC_32f_I_L(0.5f, c.data(), 2), StatusOk);
  EXPECT_EQ(c[1], 4.0f);
  EXPECT_EQ(ovksDivC_32f_I_L(0.0f, c.data(), 2), StatusZeroDivision);
  ASSERT_EQ(ovksDivC_64f_I(2.0, y.data(), 1), StatusOk);
  EXPECT_EQ(y[0], 1.0);
}

template <class C>
void checkComplex(StatusCode (*div)(const C*, const C*, C*, int), StatusCode (*divI)(const C*, C*, int),
                  StatusCode (*divL)(const C*, const C*, C*, int64_t), StatusCode (*divIL)(const C*, C*, int64_t),
                  StatusCode (*divC)(const C*, C, C*, int), StatusCode (*divCI)(C, C*, int),
                  StatusCode (*mulC)(const C*, C, C*, int)) {
  using T = decltype(C::re);
  for (int len : {1, 2, 3, 8, 9, 33, 1000}) {
    const std::vector<T> r = ovktest::uniform<T>(4 * len, T(-100), T(100), len);
    std::vector<C> a(len), b(len);
    for (int i = 0; i < len; ++i) {
      a[i] = C{r[4 * i], r[4 * i + 1]};
      b[i] = C{r[4 * i + 2], r[4 * i + 3]};
    }
    Guarded<C> d(len);
    ASSERT_EQ(div(a.data(), b.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      const long double c = a[i].re, s = a[i].im, x = b[i].re, y = b[i].im;
      const long double m = c * c + s * s;
      // Parts may cancel: the bound is 4 ulp of the quotient's magnitude.
      const long double mag = std::sqrt((x * x + y * y) / m);
      const T ure = std::fabs(d[i].re - static_cast<T>((c * x + s * y) / m));
      const T uim = std::fabs(d[i].im - static_cast<T>((c * y - s * x) / m));
      const T ulpMag = std::nextafter(static_cast<T>(mag), T(INFINITY)) - static_cast<T>(mag);
      ASSERT_LE(ure, 4 * ulpMag);
      ASSERT_LE(uim, 4 * ulpMag);
    }
    Guarded<C> e(len);
    e.assign(b);
    ASSERT_EQ(divI(a.data(), e.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(e.data(), d.data(), len * sizeof(C)), 0);
    ASSERT_EQ(divL(a.data(), b.data(), e.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(e.data(), d.data(), len * sizeof(C)), 0);
    e.assign(b);
    ASSERT_EQ(divIL(a.data(), e.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(e.data(), d.data(), len * sizeof(C)), 0);
    for (C val : {C{T(0), T(1)}, C{T(3), T(-4)}, C{T(1e-3), T(7)}}) {
      const T m = val.re * val.re + val.im * val.im;
      const T inv = T(1) / m;
      const C rc{val.re * inv, -val.im * inv};
      ASSERT_EQ(divC(b.data(), val, d.data(), len), StatusOk);
      ASSERT_EQ(mulC(b.data(), rc, e.data(), len), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(C)), 0);
      e.assign(b);
      ASSERT_EQ(divCI(val, e.data(), len), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(C)), 0);
    }
  }
  const C z[3] = {{0, 0}, {T(sizeof(T) == 4 ? 1e-30 : 1e-200), 0}, {2, 0}};
  const C n[3] = {{1, 1}, {1, 1}, {4, 6}};
  C o[3];
  ASSERT_EQ(div(z, n, o, 3), StatusZeroDivisorMet);
  EXPECT_TRUE(std::isnan(o[0].re) && std::isnan(o[0].im));
  EXPECT_TRUE(std::isnan(o[1].re) && std::isnan(o[1].im));
  EXPECT_EQ(o[2].re, 2);
  EXPECT_EQ(o[2].im, 3);
  Guarded<C> g(3);
  g.snapshot();
  EXPECT_EQ(divC(n, C{0, 0}, g.data(), 3), StatusZeroDivision);
  EXPECT_EQ(divC(n, C{T(sizeof(T) == 4 ? 1e-30 : 1e-200), 0}, g.data(), 3), StatusZeroDivision);
  EXPECT_EQ(divC(n, C{1, 0}, g.data(), 0), StatusBadSize);
  EXPECT_EQ(divCI(C{1, 0}, nullptr, 3), StatusNullPointer);
  EXPECT_EQ(div(n, n, nullptr, 3), StatusNullPointer);
  EXPECT_TRUE(g.unchanged());
  const C one[1] = {{1, 0}};
  ASSERT_EQ(divC(one, C{0, 1}, g.data(), 1), StatusOk);
  EXPECT_EQ(g[0].re, 0);
  EXPECT_EQ(g[0].im, -1);
}

TEST(DivFloat, Complex) {
  checkComplex<Complex32f>(ovksDiv_32fc, ovksDiv_32fc_I, ovksDiv_32fc_L, ovksDiv_32fc_I_L, ovksDivC_32fc, ovksDivC_32fc_I, ovksMulC_32fc);
  checkComplex<Complex64f>(ovksDiv_64fc, ovksDiv_64fc_I, ovksDiv_64fc_L, ovksDiv_64fc_I_L, ovksDivC_64fc, ovksDivC_64fc_I, ovksMulC_64fc);
  std::vector<Complex32f> a = {{2, 0}}, b(1);
  ASSERT_EQ(ovksDivC_32fc_L(a.data(), Complex32f{2, 0}, b.data(), 1), StatusOk);
  EXPECT_EQ(b[0].re, 1);
  ASSERT_EQ(ovksDivC_32fc_I_L(Complex32f{2, 0}, a.data(), 1), StatusOk);
  EXPECT_EQ(a[0].re, 1);
  std::vector<Complex64f> c = {{2, 0}}, e(1);
  ASSERT_EQ(ovksDivC_64fc_L(c.data(), Complex64f{2, 0}, e.data(), 1), StatusOk);
  EXPECT_EQ(e[0].re, 1);
  ASSERT_EQ(ovksDivC_64fc_I_L(Complex64f{2, 0}, c.data(), 1), StatusOk);
  EXPECT_EQ(c[0].re, 1);
}

TEST(DivFloat, ConstantByVector) {
  for (int len : {1, 4, 5, 17, 1000}) {
    std::vector<float> s = ovktest::uniform<float>(len, -1e4f, 1e4f, len);
    for (float val : {2.0f, -3.5f, 1e-20f, 7e30f}) {
      Guarded<float> d(len);
      ASSERT_EQ(ovksDivCRev_32f(s.data(), val, d.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_LE(ulps(d[i], static_cast<long double>(val) / s[i]), 4.0);
      d.assign(s);
      ASSERT_EQ(ovksDivCRev_32f_I(val, d.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_LE(ulps(d[i], static_cast<long double>(val) / s[i]), 4.0);
    }
  }
  const float s[3] = {0.0f, -0.0f, 4.0f};
  float d[3];
  ASSERT_EQ(ovksDivCRev_32f(s, 2.0f, d, 3), StatusZeroDivisorMet);
  EXPECT_EQ(d[0], INFINITY);
  EXPECT_EQ(d[1], INFINITY);
  EXPECT_EQ(d[2], 0.5f);
  ASSERT_EQ(ovksDivCRev_32f(s, 0.0f, d, 1), StatusZeroDivisorMet);
  EXPECT_TRUE(std::isnan(d[0]));
  ASSERT_EQ(ovksDivCRev_32f(s + 2, 0.0f, d, 1), StatusOk);
  EXPECT_EQ(d[0], 0.0f);
  std::vector<float> v = {0.0f, 8.0f};
  EXPECT_EQ(ovksDivCRev_32f_L(v.data(), -1.0f, d, 2), StatusZeroDivisorMet);
  EXPECT_EQ(d[0], -INFINITY);
  EXPECT_EQ(ovksDivCRev_32f_I_L(16.0f, v.data(), 2), StatusZeroDivisorMet);
  EXPECT_EQ(v[1], 2.0f);
  EXPECT_EQ(ovksDivCRev_32f_L(nullptr, 1.0f, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksDivCRev_32f(nullptr, 1.0f, d, 1), StatusNullPointer);
  EXPECT_EQ(ovksDivCRev_32f_I(1.0f, d, 0), StatusBadSize);
}

}  // namespace
