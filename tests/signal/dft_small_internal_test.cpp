// Small DFT kernels of lengths 1 to 16 through their tables: against a long
// double DFT, impulse exactness, inverse as the conjugate mirror of forward,
// in place, the scale forms, and nothing written past the N outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "common/random.h"
#include "signal/transform/dft_small/dft_small.h"

namespace {

using ovk::Cplx;
using cl = std::complex<long double>;

template <class T>
void checkLengths() {
  using Tab = ovk::SmallDftTables<T>;
  for (int n = 1; n <= 16; ++n) {
    const auto r = ovktest::uniform<double>(2 * n, -1.0, 1.0, 500 + n);
    std::vector<Cplx<T>> x(n), xc(n);
    for (int i = 0; i < n; ++i) {
      x[i] = {static_cast<T>(r[2 * i]), static_cast<T>(r[2 * i + 1])};
      xc[i] = {x[i].re, -x[i].im};
    }
    for (bool inv : {false, true}) {
      std::vector<Cplx<T>> y(n + 1), ys(n + 1), yin(x);
      y[n] = ys[n] = {T(7), T(7)};
      (inv ? Tab::tbl_cDFTinv_small : Tab::tbl_cDFTfwd_small)[n - 1](x.data(), y.data());
      double err = 0, ref = 0;
      for (int k = 0; k < n; ++k) {
        cl acc = 0;
        for (int j = 0; j < n; ++j)
          acc += cl(x[j].re, x[j].im) * std::polar(1.0L, (inv ? 2.0L : -2.0L) * M_PIl * j * k / n);
        err += std::norm(std::complex<double>(y[k].re - double(acc.real()), y[k].im - double(acc.imag())));
        ref += std::norm(std::complex<double>(double(acc.real()), double(acc.imag())));
      }
      EXPECT_LE(std::sqrt(err / ref), 4 * std::numeric_limits<T>::epsilon()) << "n " << n << " inv " << inv;
      EXPECT_EQ(y[n].re, T(7)) << "written past the end, n " << n;
      // Scale 1 reproduces the plain kernel; in place gives the same bits.
      (inv ? Tab::tbl_cDFTinv_small_scale : Tab::tbl_cDFTfwd_small_scale)[n - 1](x.data(), ys.data(), T(1));
      (inv ? Tab::tbl_cDFTinv_small : Tab::tbl_cDFTfwd_small)[n - 1](yin.data(), yin.data());
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(ys[k].re, y[k].re) << n;
        EXPECT_EQ(ys[k].im, y[k].im) << n;
        EXPECT_EQ(yin[k].re, y[k].re) << n;
        EXPECT_EQ(yin[k].im, y[k].im) << n;
      }
    }
    // inverse(x) == conj(forward(conj(x))) bit for bit (the family members).
    if ((n & (n - 1)) != 0) {
      std::vector<Cplx<T>> a(n), b(n);
      Tab::tbl_cDFTinv_small[n - 1](x.data(), a.data());
      Tab::tbl_cDFTfwd_small[n - 1](xc.data(), b.data());
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(a[k].re, b[k].re) << n;
        EXPECT_EQ(a[k].im, -b[k].im) << n;
      }
      // A unit impulse gives exactly 1 (the scale for the scaled forms).
      std::vector<Cplx<T>> imp(n, Cplx<T>{0, 0}), out(n);
      imp[0] = {1, 0};
      Tab::tbl_cDFTfwd_small_scale[n - 1](imp.data(), out.data(), T(0.25));
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(out[k].re, T(0.25)) << n;
        EXPECT_EQ(out[k].im, T(0)) << n;
      }
    }
  }
}

TEST(SmallDft, SinglePrecision) { checkLengths<float>(); }
TEST(SmallDft, DoublePrecision) { checkLengths<double>(); }

}  // namespace
