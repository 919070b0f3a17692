// Half-precision power-of-two FFT kernels through their internal entries:
// the input-scaling forms (scale applied first: 1/N after a forward
// transform gives the input back, scale 0 gives zeros), the 128-point
// kernel's prescale switch, and nothing written past the N outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/half_bits.h"
#include "common/random.h"
#include "signal/transform/half/fft_pow2.h"

namespace {

using ovktest::f2h;
using ovktest::h2f;

// Returns n + 1 elements, not n: the last keeps 0x7e00, a half-precision NaN, in both parts as a
// sentinel. Element k takes draws 2k and 2k + 1, each rounded to float and then to half.
std::vector<Complex16f> randomHalf(int n, uint64_t seed) {
  auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  std::vector<Complex16f> x(n + 1, {0x7e00, 0x7e00});
  for (int k = 0; k < n; ++k) x[k] = {f2h(float(v[2 * k])), f2h(float(v[2 * k + 1]))};
  return x;
}

using Plain = void (*)(const Complex16f*, Complex16f*);
using Norm = void (*)(const Complex16f*, Complex16f*, Real16f);
// The kernels are templates on the size, so a loop over sizes needs their addresses in a table.
// Each round trip pairs the plain entry of one direction with the scaled entry of the other.
struct Case {
  int n;
  Plain fwd, inv;
  Norm fwdNorm, invNorm;
};
const Case kCases[] = {
    {4, ovk::cFFTfwd_16fc<4>, ovk::cFFTinv_16fc<4>, ovk::cFFTfwd_16fc_norm<4>, ovk::cFFTinv_16fc_norm<4>},
    {8, ovk::cFFTfwd_16fc<8>, ovk::cFFTinv_16fc<8>, ovk::cFFTfwd_16fc_norm<8>, ovk::cFFTinv_16fc_norm<8>},
    {16, ovk::cFFTfwd_16fc<16>, ovk::cFFTinv_16fc<16>, ovk::cFFTfwd_16fc_norm<16>, ovk::cFFTinv_16fc_norm<16>},
    {32, ovk::cFFTfwd_16fc<32>, ovk::cFFTinv_16fc<32>, ovk::cFFTfwd_16fc_norm<32>, ovk::cFFTinv_16fc_norm<32>},
    {64, ovk::cFFTfwd_16fc<64>, ovk::cFFTinv_16fc<64>, ovk::cFFTfwd_16fc_norm<64>, ovk::cFFTinv_16fc_norm<64>},
};

TEST(HalfFft, NormForms) {
  for (const Case& c : kCases) {
    const int n = c.n;
    const auto x = randomHalf(n, 40 + n);
    std::vector<Complex16f> y(n + 1, {0x7e00, 0x7e00}), z(y), zero(y);
    for (bool inverse : {false, true}) {
      (inverse ? c.inv : c.fwd)(x.data(), y.data());
      // the scale 1/n is exact: the inverse of the scaled spectrum is the input
      (inverse ? c.fwdNorm : c.invNorm)(y.data(), z.data(), f2h(1.0f / float(n)));
      double e = 0;
      for (int k = 0; k < n; ++k)
        e = std::max({e, double(std::fabs(h2f(z[k].re) - h2f(x[k].re))), double(std::fabs(h2f(z[k].im) - h2f(x[k].im)))});
      EXPECT_LE(e, 4e-3) << n << " inv " << inverse;
      (inverse ? c.invNorm : c.fwdNorm)(x.data(), zero.data(), 0);
      // The input is finite, so a scale of 0 applied first leaves zeros of either sign; == 0
      // accepts -0, which a bit comparison would refuse.
      for (int k = 0; k < n; ++k) EXPECT_TRUE(h2f(zero[k].re) == 0 && h2f(zero[k].im) == 0) << n << " " << k;
      EXPECT_EQ(y[n].re, 0x7e00);
      EXPECT_EQ(z[n].re, 0x7e00);
      EXPECT_EQ(zero[n].re, 0x7e00);
    }
  }
}

TEST(HalfFft, Prescale128) {
  const auto x = randomHalf(128, 9);
  for (bool inverse : {false, true}) {
    auto fn = inverse ? ovk::cFFTinv_128_fp16 : ovk::cFFTfwd_128_fp16;
    std::vector<Complex16f> a(129, {0x7e00, 0x7e00}), b(a), c(a);
    fn(x.data(), a.data(), 0, 0x3c00);
    fn(x.data(), b.data(), 0, f2h(0.125f));  // the scale is not used
    // 0x3c00 is 1.0 and the other scale is 0.125, so a scale used despite the 0 switch would
    // change the bits. The length 129 takes in the sentinel too.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof(Complex16f) * 129), 0);
    fn(x.data(), c.data(), 1, f2h(0.125f));
    double e = 0, m = 0;
    for (int k = 0; k < 128; ++k) {
      e = std::max({e, double(std::fabs(h2f(c[k].re) - h2f(a[k].re) / 8)), double(std::fabs(h2f(c[k].im) - h2f(a[k].im) / 8))});
      // The largest expected magnitude after the division by 8 makes the bound below relative: if
      // the largest unscaled output is 16, m is 2 and a part may be off by 0.008.
      m = std::max(m, double(std::hypot(h2f(a[k].re), h2f(a[k].im))) / 8);
    }
    EXPECT_LE(e, 4e-3 * m) << inverse;
    EXPECT_EQ(c[128].re, 0x7e00);
  }
}

}  // namespace
