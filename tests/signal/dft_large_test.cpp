// DFT of large lengths up to 2^20 samples against FFTW in long double, and
// the linearity, impulse and time-shift self-tests at the largest lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "dft_check.h"

namespace {

using namespace dftcheck;
using ovktest::Guarded;

// Large lengths up to 2^20 samples: products of small primes, large primes.
// Mixed-radix plans of the worked lengths in every layout and precision.
TEST(Dft, WorkedLengths) {
  for (int n : {504, 1121, 1155, 1472, 3000, 4116, 5814, 2 * 3 * 5 * 7 * 11 * 13, 16 * 15 * 14 * 13}) {
    const Case cs = makeCase(n, n);
    checkComplex<float>(n, FftDivFwdByN, cs);
    checkComplex<double>(n, FftDivBySqrtN, cs);
    checkSplit<float>(n, FftNoDivision, cs);
    checkSplit<double>(n, FftDivInvByN, cs);
    if (n % 2 == 0) {
      checkReal<float>(n, FftDivInvByN, cs);
      checkReal<double>(n, FftNoDivision, cs);
    }
  }
}

TEST(Dft, LargeLengths) {
  for (int n : {248832, 100003, 1048575, 510510, 480480, 1000000}) {
    const Case cs = makeCase(n, n);
    checkComplex<float>(n, FftDivInvByN, cs);
    checkComplex<double>(n, FftDivFwdByN, cs);
    if (n == 248832 || n == 100003) {
      checkSplit<double>(n, FftNoDivision, cs);
      checkReal<float>(n, FftDivBySqrtN, cs);
      checkReal<double>(n, FftDivInvByN, cs);
    }
  }
}

// The self-tests: linearity, impulse response and time shift, on the
// largest lengths (no reference transform needed).
template <class T>
void selfTests(int n) {
  using A = Api<T>;
  using C = typename A::C;
  auto b = makeSpec(A::getSizeC, A::initC, n, FftNoDivision);
  const auto* spec = reinterpret_cast<const DftSpec*>(b->s());
  auto run = [&](const std::vector<cl>& x) {
    std::vector<C> s(n), d(n);
    for (int k = 0; k < n; ++k) s[k] = {static_cast<T>(x[k].real()), static_cast<T>(x[k].imag())};
    EXPECT_EQ(A::fwdC(s.data(), d.data(), spec, b->w()), StatusOk);
    std::vector<cl> y(n);
    for (int k = 0; k < n; ++k) y[k] = cl(d[k].re, d[k].im);
    return y;
  };
  const double tol = 4 * bound<T>(n);
  // linearity: F(a x + b y) = a F(x) + b F(y)
  const auto x = randomComplex<T>(n, 3), y = randomComplex<T>(n, 4);
  const cl a(0.5L, -0.25L), c(-0.75L, 0.125L);
  std::vector<cl> z(n);
  for (int k = 0; k < n; ++k) z[k] = a * x[k] + c * y[k];
  const auto fx = run(x), fy = run(y), fz = run(z);
  std::vector<cl> lin(n);
  for (int k = 0; k < n; ++k) lin[k] = a * fx[k] + c * fy[k];
  EXPECT_LE(relRms(fz, lin), tol) << "linearity " << n;
  // impulse at 0: all ones; impulse at 1: the roots
  std::vector<cl> imp(n, cl(0, 0));
  imp[1] = 1;
  const auto fi = run(imp);
  std::vector<cl> roots(n);
  for (int k = 0; k < n; ++k) {
    const double t = -2 * 3.141592653589793 * k / n;
    roots[k] = cl(std::cos(t), std::sin(t));
  }
  EXPECT_LE(relRms(fi, roots), tol) << "impulse " << n;
  // shift: F(x[t - 1]) = F(x) * root^k
  std::vector<cl> sh(n);
  for (int k = 0; k < n; ++k) sh[k] = x[(k + n - 1) % n];
  const auto fs = run(sh);
  std::vector<cl> want(n);
  for (int k = 0; k < n; ++k) want[k] = fx[k] * roots[k];
  EXPECT_LE(relRms(fs, want), tol) << "shift " << n;
}
TEST(Dft, SelfTestsLargest) {
  for (int n : {1048575, 999983}) {
    selfTests<float>(n);
    selfTests<double>(n);
  }
}

}  // namespace
