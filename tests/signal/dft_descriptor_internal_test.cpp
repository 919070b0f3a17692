// Descriptor back-ends over the arbitrary-length engine: sizing and building
// agree for lengths of every method, and the descriptor's compute methods
// give the DFT (against a long double direct sum) in every domain.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "signal/transform/descriptor/backend.h"
#include "signal/transform/descriptor/domain.h"

namespace {

using namespace ovk::desc;
using cl = std::complex<long double>;

// Direct O(n^2) sum with no scaling; sign -1 gives the forward transform. Being independent of the
// engine under test, it serves as the reference for both storage forms and both precisions.
std::vector<cl> naive(const std::vector<cl>& x, int sign) {
  const int n = static_cast<int>(x.size());
  std::vector<cl> y(n);
  for (int k = 0; k < n; ++k) {
    cl s = 0;
    for (int j = 0; j < n; ++j) {
      // The product j*k is taken in 64 bits and reduced modulo n while still an exact integer, so
      // the angle stays within one turn and loses no digits. For n = 1000 and j = k = 999, 998001
      // % 1000 = 1, giving sign * 2 pi / 1000.
      const long double t = sign * 2 * 3.141592653589793238462643383279502884L *
                            static_cast<long double>((int64_t(j) * k) % n) / n;
      s += x[j] * cl(std::cos(t), std::sin(t));
    }
    y[k] = s;
  }
  return y;
}

// Descriptor of the domain built in memory of exactly the sized bytes.
template <Domain kD>
struct Committed {
  // These vectors own the storage handed to wexoInit and the compute calls; d is never freed here,
  // so they must not be resized or destroyed while d is in use.
  std::vector<uint8_t> mem, init, work;
  TransformDescriptor* d = nullptr;
  explicit Committed(int64_t n) {
    int64_t s = 0, i = 0, w = 0;
    EXPECT_EQ(wexoGetSize<kD>(n, 0, &s, &i, &w, 1.0, 1.0), 0);
    mem.resize(s);
    // The extra byte keeps the vector non-empty when the reported size is 0.
    init.resize(i + 1);
    work.resize(w + 1);
    EXPECT_EQ(wexoInit<kD>(n, 0, mem.data(), init.data(), &d), 0);
    EXPECT_EQ(wexoCommit(d), 0) << n;
  }
};

TEST(DftBackend, ComplexDomainsCommitAnyLength) {
  for (int n : {3, 17, 60, 77, 97, 521, 1000}) {
    std::vector<cl> x(n);
    for (int k = 0; k < n; ++k) x[k] = cl((k * 7 % 11) / 11.0L, (k * 5 % 13) / 13.0L - 0.5L);
    const auto want = naive(x, -1);
    Committed<Domain::dc1d> c(n);
    std::vector<Complex64f> src(n), dst(n);
    for (int k = 0; k < n; ++k) src[k] = {double(x[k].real()), double(x[k].imag())};
    ASSERT_EQ(c.d->computeForward(c.d, src.data(), dst.data(), nullptr, nullptr, c.work.data()), 0);
    // Relative RMS error: e sums the squared differences, r the squared reference values.
    long double e = 0, r = 0;
    for (int k = 0; k < n; ++k) {
      e += std::norm(cl(dst[k].re, dst[k].im) - want[k]);
      r += std::norm(want[k]);
    }
    EXPECT_LE(std::sqrt(e / r), 1e-14L) << n;
    // split storage
    Committed<Domain::scsp1d> s(n);
    std::vector<float> re(n), im(n), ore(n), oim(n);
    for (int k = 0; k < n; ++k) re[k] = float(x[k].real()), im[k] = float(x[k].imag());
    ASSERT_EQ(s.d->computeForward(s.d, re.data(), im.data(), ore.data(), oim.data(), s.work.data()), 0);
    // Only e restarts; r depends on want alone, which is the same for split storage.
    e = 0;
    for (int k = 0; k < n; ++k) e += std::norm(cl(ore[k], oim[k]) - want[k]);
    EXPECT_LE(std::sqrt(e / r), 2e-6L) << n;
  }
}

TEST(DftBackend, RealDomainCommitsOddAndEven) {
  for (int n : {9, 18, 34, 91, 106, 1001}) {
    std::vector<cl> x(n);
    for (int k = 0; k < n; ++k) x[k] = cl((k * 3 % 17) / 17.0L, 0);
    const auto want = naive(x, -1);
    Committed<Domain::dr1d> c(n);
    // n + 2 reals hold the n / 2 + 1 complex bins for either parity: 10 values for n = 9, 20 for n
    // = 18.
    std::vector<double> src(n), dst(n + 2);
    for (int k = 0; k < n; ++k) src[k] = double(x[k].real());
    int32_t ccs = 54;
    ASSERT_EQ(c.d->computeForward(c.d, src.data(), dst.data(), &ccs, nullptr, c.work.data()), 0);
    // Real input makes bin n - k the conjugate of bin k, so the bins up to n / 2 determine the
    // rest.
    for (int k = 0; k <= n / 2; ++k) {
      EXPECT_NEAR(dst[2 * k], double(want[k].real()), 1e-12) << n << " " << k;
      EXPECT_NEAR(dst[2 * k + 1], double(want[k].imag()), 1e-12) << n << " " << k;
    }
    std::vector<double> back(n);
    ASSERT_EQ(c.d->computeBackward(c.d, dst.data(), back.data(), &ccs, nullptr, c.work.data()), 0);
    // Neither direction divides by n, so the round trip returns n times the input; the values
    // reach about 942 for n = 1001, hence a wider absolute tolerance than for the spectrum.
    for (int k = 0; k < n; ++k) EXPECT_NEAR(back[k], n * src[k], 1e-10) << n;
  }
}

}  // namespace
