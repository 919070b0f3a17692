// AddProduct and AddProductC: the float forms bit-equal to scalar models of
// their rounding steps, the integer forms against a 128-bit model of the
// scale-factor rule at every factor from -70 to 70, the worked values, a
// comparison with OpenCV's accumulateProduct, and the checks.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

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
using i128 = __int128;

// Checks f and fc for exact equality, so each model has to round where the library does: f is one
// fused step, fc a rounded product followed by a rounded sum. Both accumulate into d, which is why
// c is reloaded before the second call.
template <class T>
void checkReal(StatusCode (*f)(const T*, const T*, T*, int), StatusCode (*fc)(const T*, T, T*, int)) {
  for (int len : {1, 3, 8, 9, 17, 1000}) {
    const std::vector<T> a = ovktest::uniform<T>(len, T(-10), T(10), len), b = ovktest::uniform<T>(len, T(-10), T(10), len + 1),
                         c = ovktest::uniform<T>(len, T(-10), T(10), len + 2);
    Guarded<T> d(len);
    d.assign(c);
    ASSERT_EQ(f(a.data(), b.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], std::fma(a[i], b[i], c[i]));
    d.assign(c);
    const T v = T(1.3);
    ASSERT_EQ(fc(a.data(), v, d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      const T p = a[i] * v;
      ASSERT_EQ(d[i], p + c[i]);
    }
  }
  Guarded<T> d(2);
  // The snapshot is taken before the failing calls, and the check at the end covers them together:
  // none may have written to d.
  d.snapshot();
  const T x[2] = {1, 2};
  EXPECT_EQ(f(nullptr, x, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(f(x, nullptr, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(f(x, x, nullptr, 2), StatusNullPointer);
  EXPECT_EQ(f(x, x, d.data(), 0), StatusBadSize);
  EXPECT_EQ(fc(nullptr, 1, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(fc(x, 1, d.data(), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(AddProduct, Real) {
  checkReal<float>(ovksAddProduct_32f, ovksAddProductC_32f);
  checkReal<double>(ovksAddProduct_64f, ovksAddProductC_64f);
}

// With fusedBlocks set, the constant form is expected to fuse its products in whole groups of
// eight elements and to use plain products for the rest; otherwise plain products are expected
// throughout. The vector form has one model in both cases.
template <class C>
void checkComplex(StatusCode (*f)(const C*, const C*, C*, int), StatusCode (*fc)(const C*, C, C*, int), bool fusedBlocks) {
  using T = decltype(C::re);
  for (int len : {1, 7, 8, 9, 16, 17, 100}) {
    const std::vector<T> r = ovktest::uniform<T>(6 * len, T(-10), T(10), len);
    std::vector<C> a(len), b(len), c(len);
    for (int i = 0; i < len; ++i) {
      a[i] = C{r[6 * i], r[6 * i + 1]};
      b[i] = C{r[6 * i + 2], r[6 * i + 3]};
      c[i] = C{r[6 * i + 4], r[6 * i + 5]};
    }
    Guarded<C> d(len);
    d.assign(c);
    ASSERT_EQ(f(a.data(), b.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      // The accumulator is fused with the product of a.re first, and the rounded product of a.im
      // is applied afterwards; another grouping could differ in the last bit.
      const T pr = a[i].im * b[i].im, pi = a[i].im * b[i].re;
      ASSERT_EQ(d[i].re, std::fma(a[i].re, b[i].re, c[i].re) - pr);
      ASSERT_EQ(d[i].im, std::fma(a[i].re, b[i].im, c[i].im) + pi);
    }
    const C v{T(0.7), T(-1.9)};
    d.assign(c);
    ASSERT_EQ(fc(a.data(), v, d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      T pre, pim;
      // For len 17 the limit is 17 - 1 = 16, so elements 0 to 15 are fused and element 16 is
      // plain; for len 7 the limit is 0.
      if (fusedBlocks && i < len - len % 8) {
        const T ii = a[i].im * v.im, ir = a[i].im * v.re;
        pre = std::fma(a[i].re, v.re, -ii);
        pim = std::fma(a[i].re, v.im, ir);
      } else {
        const T rr = a[i].re * v.re, ii = a[i].im * v.im, ri = a[i].re * v.im, ir = a[i].im * v.re;
        pre = rr - ii;
        pim = ri + ir;
      }
      ASSERT_EQ(d[i].re, pre + c[i].re) << len << " " << i;
      ASSERT_EQ(d[i].im, pim + c[i].im) << len << " " << i;
    }
  }
  EXPECT_EQ(f(nullptr, nullptr, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(fc(nullptr, C{1, 1}, nullptr, 1), StatusNullPointer);
}

TEST(AddProduct, Complex) {
  checkComplex<Complex32f>(ovksAddProduct_32fc, ovksAddProductC_32fc, false);
  checkComplex<Complex64f>(ovksAddProduct_64fc, ovksAddProductC_64fc, true);
}

i128 model(i128 r, int s, i128 lo, i128 hi) {
  if (s > 0) {
    // Returning early keeps the shift below the 128 bits of the type; the sums tested here are far
    // below half of 2^100.
    if (s >= 100) return 0;
    const i128 p = i128{1} << s;
    i128 q = r / p;
    const i128 rem = r - q * p;
    const i128 twice = 2 * (rem < 0 ? -rem : rem);
    // Division truncates towards zero and the remainder takes the sign of r, so rounding moves q
    // away from zero. For r = -3 and s = 1, q is -1 and twice equals p; q is odd, so the tie goes
    // to -2.
    if (twice > p || (twice == p && (q & 1))) q += r < 0 ? -1 : 1;
    r = q;
  } else {
    // Doubling stops once the magnitude reaches 2^80, which prevents overflow and is already past
    // the bounds used by the clamp below; zero stays zero.
    for (int k = 0; k < -s && r < (i128{1} << 80) && r > -(i128{1} << 80); ++k) r *= 2;
  }
  return r < lo ? lo : r > hi ? hi : r;
}

// zeroFrom is the factor from which the result is expected to be 0 whatever the sum, overriding
// model().
template <class F, class D>
void checkSfs(StatusCode (*f)(const F*, const F*, D*, int, int), int zeroFrom) {
  std::vector<F> a = ovktest::uniform<F>(300, std::numeric_limits<F>::lowest(), std::numeric_limits<F>::max(), 1);
  std::vector<F> b = ovktest::uniform<F>(300, std::numeric_limits<F>::lowest(), std::numeric_limits<F>::max(), 2);
  std::vector<D> c = ovktest::uniform<D>(300, std::numeric_limits<D>::lowest(), std::numeric_limits<D>::max(), 3);
  for (F x : {F(0), F(1), F(-1), std::numeric_limits<F>::lowest(), std::numeric_limits<F>::max()}) {
    for (D y : {D(0), D(1), D(-1), std::numeric_limits<D>::lowest(), std::numeric_limits<D>::max()}) {
      a.push_back(x);
      b.push_back(x);
      c.push_back(y);
      a.push_back(x);
      b.push_back(F(1));
      c.push_back(y);
    }
  }
  // Small sums for the shift classes.
  for (int k = -3; k <= 3; ++k) {
    a.push_back(F(k));
    b.push_back(F(1));
    c.push_back(D(0));
  }
  const int n = static_cast<int>(a.size());
  Guarded<D> d(n);
  for (int s = -70; s <= 70; ++s) {
    d.assign(c);
    ASSERT_EQ(f(a.data(), b.data(), d.data(), n, s), StatusOk);
    for (int i = 0; i < n; ++i) {
      const i128 r = i128{c[i]} + i128{a[i]} * b[i];
      const i128 want = s >= zeroFrom ? 0 : model(r, s, std::numeric_limits<D>::lowest(), std::numeric_limits<D>::max());
      ASSERT_EQ(static_cast<i128>(d[i]), want)
          << s << " " << static_cast<long long>(a[i]) << " " << static_cast<long long>(b[i]) << " " << static_cast<long long>(c[i]);
    }
  }
  d.snapshot();
  EXPECT_EQ(f(nullptr, b.data(), d.data(), n, 0), StatusNullPointer);
  EXPECT_EQ(f(a.data(), b.data(), nullptr, n, 40), StatusNullPointer);
  EXPECT_EQ(f(a.data(), b.data(), d.data(), 0, 70), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(AddProduct, ScaledIntegers) {
  // The largest sum is 2^30 + 32767, less than half of 2^32, so 32 clears everything while 31 can
  // still give 1.
  checkSfs<std::int16_t, std::int16_t>(ovksAddProduct_16s_Sfs, 32);
  // A 32-bit accumulator raises the sum to almost 2^30 + 2^31: three quarters of 2^32 rounds to 1,
  // but three eighths of 2^33 rounds to 0.
  checkSfs<std::int16_t, std::int32_t>(ovksAddProduct_16s32s_Sfs, 33);
  // From factor 63 the 32s accumulator is cleared, though a sum just above
  // 2^62 would round to 1 there.
  checkSfs<std::int32_t, std::int32_t>(ovksAddProduct_32s_Sfs, 63);
  const std::int16_t m[1] = {-32768};
  std::int16_t d[1] = {32767};
  // 2^30 + 32767 is just over half of 2^31 and rounds to 1; with a zero accumulator the sum is
  // exactly half and the tie goes to the even 0.
  ASSERT_EQ(ovksAddProduct_16s_Sfs(m, m, d, 1, 31), StatusOk);
  EXPECT_EQ(d[0], 1);
  d[0] = 0;
  ASSERT_EQ(ovksAddProduct_16s_Sfs(m, m, d, 1, 31), StatusOk);
  EXPECT_EQ(d[0], 0);
  const std::int16_t big[1] = {32767};
  std::int32_t w[1] = {2147483647};
  // 32767 * 32767 + 2147483647 = 3221159936 does not fit a signed 32-bit value until it is halved
  // to 1610579968, so saturation has to come after scaling.
  ASSERT_EQ(ovksAddProduct_16s32s_Sfs(big, big, w, 1, 1), StatusOk);
  EXPECT_EQ(w[0], 1610579968);
  const std::int32_t mm[1] = {INT32_MIN};
  std::int32_t z[1] = {0};
  ASSERT_EQ(ovksAddProduct_32s_Sfs(mm, mm, z, 1, 62), StatusOk);
  EXPECT_EQ(z[0], 1);
}

TEST(AddProduct, MatchesOpenCv) {
  for (int len : {1, 9, 4096}) {
    const std::vector<float> a = ovktest::uniform<float>(len, -5.0f, 5.0f, len), b = ovktest::uniform<float>(len, -5.0f, 5.0f, len + 1);
    std::vector<float> c = ovktest::uniform<float>(len, -5.0f, 5.0f, len + 2);
    cv::Mat acc(1, len, CV_32F, c.data());
    // cv::Mat wraps c without copying, so the reference needs its own clone before the library
    // accumulates into c.
    cv::Mat ref = acc.clone();
    cv::accumulateProduct(cv::Mat(1, len, CV_32F, const_cast<float*>(a.data())), cv::Mat(1, len, CV_32F, const_cast<float*>(b.data())), ref);
    ASSERT_EQ(ovksAddProduct_32f(a.data(), b.data(), c.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_NEAR(c[i], ref.at<float>(0, i), 1e-5f * (1 + std::fabs(c[i])));
  }
}

}  // namespace
