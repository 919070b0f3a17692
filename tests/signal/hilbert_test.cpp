// Hilbert transform against FFTW's long-double analytic signal, the short
// lengths, a cosine turning into the exponential, and the errors.
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "common/random.h"
#include "ovks.h"

namespace {

using cl = std::complex<long double>;

std::vector<cl> analytic(const std::vector<long double>& x) {
  const int n = int(x.size());
  std::vector<cl> spec(n), out(n);
  std::vector<long double> in(x);
  fftwl_plan p = fftwl_plan_dft_r2c_1d(n, in.data(), reinterpret_cast<fftwl_complex*>(spec.data()), FFTW_ESTIMATE);
  fftwl_execute(p);
  fftwl_destroy_plan(p);
  for (int k = 1; k < (n + 1) / 2; ++k) spec[k] *= 2;
  for (int k = n / 2 + 1; k < n; ++k) spec[k] = 0;
  fftwl_plan q = fftwl_plan_dft_1d(n, reinterpret_cast<fftwl_complex*>(spec.data()),
                                   reinterpret_cast<fftwl_complex*>(out.data()), FFTW_BACKWARD, FFTW_ESTIMATE);
  fftwl_execute(q);
  fftwl_destroy_plan(q);
  for (auto& v : out) v /= n;
  return out;
}

template <class T>
struct Api;
template <>
struct Api<float> {
  using C = Complex32f;
  static constexpr auto size = ovksHilbertGetSize_32f32fc;
  static constexpr auto init = ovksHilbertInit_32f32fc;
  static constexpr auto run = ovksHilbert_32f32fc;
};
template <>
struct Api<double> {
  using C = Complex64f;
  static constexpr auto size = ovksHilbertGetSize_64f64fc;
  static constexpr auto init = ovksHilbertInit_64f64fc;
  static constexpr auto run = ovksHilbert_64f64fc;
};

template <class T>
void checkLength(int n) {
  using A = Api<T>;
  int s = 0, b = 0;
  ASSERT_EQ(A::size(n, HintNone, &s, &b), StatusOk) << n;
  std::vector<uint8_t> spec(s + 1), buf(b + 1);
  // the record at an odd address, as the caller gives it
  auto* hs = reinterpret_cast<HilbertSpec*>(spec.data() + 1);
  ASSERT_EQ(A::init(n, HintNone, hs, buf.data() + 1), StatusOk) << n;
  const auto u = ovktest::uniform<double>(size_t(n), -1.0, 1.0, n);
  std::vector<T> x(u.begin(), u.end());
  std::vector<typename A::C> z(n);
  ASSERT_EQ(A::run(x.data(), z.data(), hs, buf.data() + 1), StatusOk) << n;
  const auto want = analytic(std::vector<long double>(x.begin(), x.end()));
  long double e = 0, w = 0;
  for (int k = 0; k < n; ++k) {
    e += std::norm(cl(z[k].re, z[k].im) - want[k]);
    w += std::norm(want[k]);
  }
  const long double eps = std::numeric_limits<T>::epsilon() / 2;
  EXPECT_LE(std::sqrt(e / w), 3 * (std::log2((long double)n) + 1) * eps) << n;
}

TEST(Hilbert, AgainstFftw) {
  std::vector<int> lengths;
  for (int n = 3; n <= 100; ++n) lengths.push_back(n);
  for (int n : {127, 128, 243, 1000, 1001, 2048, 4095, 4096}) lengths.push_back(n);
  for (int n : lengths) {
    checkLength<float>(n);
    checkLength<double>(n);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(Hilbert, ShortAndCosine) {
  for (int n : {1, 2}) {
    int s = 0, b = 0;
    ASSERT_EQ(ovksHilbertGetSize_32f32fc(n, HintNone, &s, &b), StatusOk);
    std::vector<uint8_t> spec(s), buf(b);
    auto* hs = reinterpret_cast<HilbertSpec*>(spec.data());
    ASSERT_EQ(ovksHilbertInit_32f32fc(n, HintNone, hs, buf.data()), StatusOk);
    const float x[2] = {1.5f, -2.5f};
    Complex32f z[2] = {{9, 9}, {9, 9}};
    ASSERT_EQ(ovksHilbert_32f32fc(x, z, hs, buf.data()), StatusOk);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(z[k].re, x[k]);
      EXPECT_EQ(z[k].im, 0.0f);
    }
  }
  const int n = 64;
  int s = 0, b = 0;
  ASSERT_EQ(ovksHilbertGetSize_64f64fc(n, HintNone, &s, &b), StatusOk);
  std::vector<uint8_t> spec(s), buf(b);
  auto* hs = reinterpret_cast<HilbertSpec*>(spec.data());
  ASSERT_EQ(ovksHilbertInit_64f64fc(n, HintNone, hs, buf.data()), StatusOk);
  std::vector<double> x(n);
  for (int k = 0; k < n; ++k) x[k] = std::cos(2 * M_PI * 5 * k / n);
  std::vector<Complex64f> z(n);
  ASSERT_EQ(ovksHilbert_64f64fc(x.data(), z.data(), hs, buf.data()), StatusOk);
  for (int k = 0; k < n; ++k) {
    EXPECT_NEAR(z[k].re, x[k], 1e-14);
    EXPECT_NEAR(z[k].im, std::sin(2 * M_PI * 5 * k / n), 1e-14);
  }
}

TEST(Hilbert, Errors) {
  int s = -1, b = -1;
  EXPECT_EQ(ovksHilbertGetSize_32f32fc(8, HintNone, nullptr, &b), StatusNullPointer);
  EXPECT_EQ(ovksHilbertGetSize_64f64fc(0, HintNone, &s, &b), StatusBadSize);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(b, -1);
  ASSERT_EQ(ovksHilbertGetSize_64f64fc(8, HintNone, &s, &b), StatusOk);
  std::vector<uint8_t> spec(s), buf(b);
  auto* hs = reinterpret_cast<HilbertSpec*>(spec.data());
  EXPECT_EQ(ovksHilbertInit_64f64fc(8, HintNone, nullptr, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksHilbertInit_64f64fc(8, HintNone, hs, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksHilbertInit_64f64fc(0, HintNone, hs, buf.data()), StatusBadSize);
  ASSERT_EQ(ovksHilbertInit_64f64fc(8, HintNone, hs, buf.data()), StatusOk);
  const float xf[8] = {};
  const double xd[8] = {};
  Complex32f zf[8];
  Complex64f zd[8];
  for (auto& v : zf) v = {7, 7};
  EXPECT_EQ(ovksHilbert_32f32fc(xf, zf, hs, buf.data()), StatusSpecMismatch);
  EXPECT_EQ(ovksHilbert_64f64fc(nullptr, zd, hs, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksHilbert_64f64fc(xd, zd, hs, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksHilbert_64f64fc(xd, zd, nullptr, buf.data()), StatusNullPointer);
  for (const auto& v : zf) {
    EXPECT_EQ(v.re, 7.0f);
    EXPECT_EQ(v.im, 7.0f);
  }
}

}  // namespace
