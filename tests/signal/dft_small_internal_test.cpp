// Small DFT kernels of lengths 1 to 16 through their tables, interleaved and
// split: against a long double DFT, impulse exactness, inverse as the
// conjugate mirror of forward, in place, the scale forms, and nothing
// written past the N outputs.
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

// Split-complex kernels of 1 to 16 points: against a long double DFT, the
// same bits as the interleaved kernels where unscaled, in place, nothing
// written past N, the scale at the first level (scale 1 giving the plain
// bits where that level is a 3-point one, and about scale * Y elsewhere),
// exact impulses, exact symmetry of real input but for 9, and the inverse as
// the conjugate of the forward on conjugated input.
template <class T>
void checkSplit() {
  using Tab = ovk::SmallDftTables<T>;
  for (int n = 1; n <= 16; ++n) {
    const auto r = ovktest::uniform<double>(2 * n, -1.0, 1.0, 700 + n);
    std::vector<T> xr(n), xi(n), zero(n, T(0));
    std::vector<Cplx<T>> x(n);
    for (int i = 0; i < n; ++i) {
      xr[i] = T(r[2 * i]), xi[i] = T(r[2 * i + 1]);
      x[i] = {xr[i], xi[i]};
    }
    const bool family = (n & (n - 1)) != 0;
    for (bool inv : {false, true}) {
      auto plain = (inv ? Tab::tbl_crDFTinv_small : Tab::tbl_crDFTfwd_small)[n - 1];
      auto scaled = (inv ? Tab::tbl_crDFTinv_small_scale : Tab::tbl_crDFTfwd_small_scale)[n - 1];
      std::vector<T> yr(n + 1, T(7)), yi(n + 1, T(7)), sr(n), si(n);
      plain(xr.data(), xi.data(), yr.data(), yi.data());
      EXPECT_EQ(yr[n], T(7));
      EXPECT_EQ(yi[n], T(7));
      double err = 0, ref = 0;
      for (int k = 0; k < n; ++k) {
        cl acc = 0;
        for (int j = 0; j < n; ++j)
          acc += cl(xr[j], xi[j]) * std::polar(1.0L, (inv ? 2.0L : -2.0L) * M_PIl * j * k / n);
        err += std::norm(std::complex<double>(yr[k] - double(acc.real()), yi[k] - double(acc.imag())));
        ref += std::norm(std::complex<double>(double(acc.real()), double(acc.imag())));
      }
      EXPECT_LE(std::sqrt(err / ref), 4 * std::numeric_limits<T>::epsilon()) << "n " << n << " inv " << inv;
      if (family) {
        std::vector<Cplx<T>> yc(n);
        (inv ? Tab::tbl_cDFTinv_small : Tab::tbl_cDFTfwd_small)[n - 1](x.data(), yc.data());
        for (int k = 0; k < n; ++k) EXPECT_TRUE(yc[k].re == yr[k] && yc[k].im == yi[k]) << n << " " << k;
      }
      std::vector<T> pr(xr), pi(xi);
      plain(pr.data(), pi.data(), pr.data(), pi.data());
      EXPECT_EQ(std::memcmp(pr.data(), yr.data(), sizeof(T) * n), 0) << "in place " << n;
      scaled(xr.data(), xi.data(), sr.data(), si.data(), T(1));
      if (n == 3 || n == 6 || n == 9 || n == 12 || !family) {
        EXPECT_EQ(std::memcmp(sr.data(), yr.data(), sizeof(T) * n), 0) << "scale 1, n " << n;
      }
      scaled(xr.data(), xi.data(), sr.data(), si.data(), T(0.375));
      for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(double(sr[k]), 0.375 * double(yr[k]), 8 * n * std::numeric_limits<T>::epsilon()) << n;
        EXPECT_NEAR(double(si[k]), 0.375 * double(yi[k]), 8 * n * std::numeric_limits<T>::epsilon()) << n;
      }
      std::vector<T> imp(n, T(0));
      imp[0] = T(1);
      scaled(imp.data(), zero.data(), sr.data(), si.data(), T(0.25));
      for (int k = 0; k < n; ++k) EXPECT_TRUE(sr[k] == T(0.25) && si[k] == T(0)) << n << " " << k;
      if (family && n != 9) {
        plain(xr.data(), zero.data(), sr.data(), si.data());
        EXPECT_EQ(si[0], T(0));
        for (int k = 1; k < n; ++k) EXPECT_TRUE(sr[n - k] == sr[k] && si[n - k] == -si[k]) << n << " " << k;
      }
    }
    if (family && n != 9) {
      std::vector<T> nxi(n), ar(n), ai(n), br(n), bi(n);
      for (int i = 0; i < n; ++i) nxi[i] = -xi[i];
      Tab::tbl_crDFTinv_small[n - 1](xr.data(), xi.data(), ar.data(), ai.data());
      Tab::tbl_crDFTfwd_small[n - 1](xr.data(), nxi.data(), br.data(), bi.data());
      for (int k = 0; k < n; ++k) EXPECT_TRUE(ar[k] == br[k] && ai[k] == -bi[k]) << n << " " << k;
    }
  }
}
TEST(SmallDft, SplitSingle) { checkSplit<float>(); }
TEST(SmallDft, SplitDouble) { checkSplit<double>(); }

}  // namespace
