// Power-of-two stage kernels of the double-precision split-format DFT: first
// stages of length 2, 4, 8 and 16 and the radix-4 middle and last stages
// against FFTW in long double and the small DFT kernels, the direction
// identity bit for bit, and nothing written outside the stage area.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "dft_check.h"
#include "signal/transform/dft_small/dft_small.h"
#include "signal/transform/split/pow2_64.h"

namespace {

using namespace ovk;
using dftcheck::cl;

constexpr double kSentinel = -1234.5;

double relErr(const std::vector<cl>& got, const std::vector<cl>& want) { return dftcheck::relRms(got, want); }

// Element e of a pair-blocked buffer.
cl blockedAt(const std::vector<double>& w, int64_t e) {
  const int64_t at = 4 * (e >> 1) + (e & 1);
  return cl(w[at], w[at + 2]);
}

using FirstFn = void (*)(const double*, const double*, int, double*, int, int, const int32_t*);
struct FirstKernels {
  int P;
  FirstFn fwd, inv;
};
const FirstKernels kFirst[] = {
    {2, split::ownscrDftPrime_64f<2, false>, split::ownscrDftPrime_64f<2, true>},
    {4, split::ownscrDftPrime_64f<4, false>, split::ownscrDftPrime_64f<4, true>},
    {8, split::ownscrDftPrime_64f<8, false>, split::ownscrDftPrime_64f<8, true>},
    {16, split::ownscrDftPrime_64f<16, false>, split::ownscrDftPrime_64f<16, true>},
};

// Every column of every block against FFTW and the small DFT kernel; the
// inverse of x equals the conjugated forward of the conjugate of x; blocks
// land in order whatever the index table's order; nothing past the output.
TEST(Split64Pow2, FirstStages) {
  for (const FirstKernels& fk : kFirst)
    for (int columns : {1, 2, 3, 4, 5, 7, 9, 11})
      for (int count : {1, 3}) {
        const int P = fk.P, stride = 2;
        const int64_t blockLen = int64_t(stride) * columns * P;
        const int64_t len = blockLen * count + 1;
        const auto u = ovktest::uniform<double>(2 * size_t(len), -1.0, 1.0, P * 100 + columns);
        std::vector<double> re(u.begin(), u.begin() + len), im(u.begin() + len, u.end()), nim(len);
        for (int64_t i = 0; i < len; ++i) nim[i] = -im[i];
        std::vector<int32_t> idx(count);
        for (int t = 0; t < count; ++t) idx[t] = int32_t((count - 1 - t) * blockLen + 1);
        const int64_t outLen = int64_t(count) * columns * P;
        std::vector<double> fw(2 * outLen + 8, kSentinel), iv(fw), cf(fw);
        fk.fwd(re.data(), im.data(), stride, fw.data(), columns, count, idx.data());
        fk.inv(re.data(), im.data(), stride, iv.data(), columns, count, idx.data());
        fk.fwd(re.data(), nim.data(), stride, cf.data(), columns, count, idx.data());
        for (int i = 0; i < 8; ++i) {
          ASSERT_EQ(fw[2 * outLen + i], kSentinel);
          ASSERT_EQ(iv[2 * outLen + i], kSentinel);
        }
        for (int t = 0; t < count; ++t)
          for (int j = 0; j < columns; ++j) {
            std::vector<cl> x(P);
            std::vector<Complex64f> xs(P), ys(P), yi(P);
            for (int k = 0; k < P; ++k) {
              const int64_t at = idx[t] + int64_t(j) * stride + int64_t(k) * stride * columns;
              x[k] = cl(re[at], im[at]);
              xs[k] = {re[at], im[at]};
            }
            SmallDftTables<double>::tbl_cDFTfwd_small[P - 1](xs.data(), ys.data());
            SmallDftTables<double>::tbl_cDFTinv_small[P - 1](xs.data(), yi.data());
            const auto wf = dftcheck::refDft(x, false), wi = dftcheck::refDft(x, true);
            std::vector<cl> gf(P), gi(P), sf(P), si(P);
            const int64_t e0 = (int64_t(t) * columns + j) * P;
            for (int k = 0; k < P; ++k) {
              gf[k] = blockedAt(fw, e0 + k);
              gi[k] = blockedAt(iv, e0 + k);
              sf[k] = cl(ys[k].re, ys[k].im);
              si[k] = cl(yi[k].re, yi[k].im);
              const cl c = blockedAt(cf, e0 + k);
              ASSERT_EQ(gi[k].real(), c.real()) << P << " " << columns << " " << k;
              ASSERT_EQ(gi[k].imag(), -c.imag()) << P << " " << columns << " " << k;
            }
            const double tol = 4 * std::numeric_limits<double>::epsilon();
            EXPECT_LE(relErr(gf, wf), tol) << P << " " << columns;
            EXPECT_LE(relErr(gi, wi), tol) << P << " " << columns;
            EXPECT_LE(relErr(gf, sf), tol) << P << " " << columns;
            EXPECT_LE(relErr(gi, si), tol) << P << " " << columns;
          }
        if (P == 2) {
          EXPECT_EQ(std::memcmp(fw.data(), iv.data(), fw.size() * sizeof(double)), 0);
        }
      }
}

// An impulse at point 1 of a 16-point column gives the stored roots.
TEST(Split64Pow2, Impulse16) {
  std::vector<double> re(16, 0.0), im(16, 0.0), w(32);
  re[1] = 1;
  const int32_t idx[1] = {0};
  split::ownscrDftPrime_64f<16, false>(re.data(), im.data(), 1, w.data(), 1, 1, idx);
  const double want[4][2] = {{1, 0},
                             {0.9238795325112867, -0.3826834323650898},
                             {0.7071067811865476, -0.7071067811865476},
                             {0.3826834323650898, -0.9238795325112867}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(blockedAt(w, k).real(), want[k][0]) << k;
    EXPECT_EQ(blockedAt(w, k).imag(), want[k][1]) << k;
  }
}

// Twiddle table of a radix-4 stage over m columns: per column pair, rows 1 to
// 3, each group re, re, im, im of the pair's two factors.
std::vector<double> radix4Twiddles(int m) {
  std::vector<double> tw(6 * size_t(m));
  for (int j = 0; j < m; ++j)
    for (int r = 1; r < 4; ++r) {
      const long double a = -2 * M_PIl * r * j / (4 * m);
      const size_t at = 12 * size_t(j >> 1) + 4 * (r - 1) + (j & 1);
      tw[at] = double(std::cos(a));
      tw[at + 2] = double(std::sin(a));
    }
  return tw;
}

// Block b of 4m pair-blocked elements: row r the length-m DFT of y[4q + r].
void fillRows(std::vector<double>& w, const std::vector<cl>& y, int b, int m, bool inv) {
  for (int r = 0; r < 4; ++r) {
    std::vector<cl> d(m);
    for (int q = 0; q < m; ++q) d[q] = y[4 * q + r];
    const auto row = dftcheck::refDft(d, inv);
    for (int j = 0; j < m; ++j) {
      const int64_t e = int64_t(b) * 4 * m + int64_t(r) * m + j;
      w[4 * (e >> 1) + (e & 1)] = double(row[j].real());
      w[4 * (e >> 1) + (e & 1) + 2] = double(row[j].imag());
    }
  }
}

// Block of 4m elements through the middle stage: row r holds the length-m
// DFT of the r-th decimated subsequence of a sequence y, so the block becomes
// the DFT of y; the last stage writes the same into split arrays.
TEST(Split64Pow2, Radix4Stages) {
  for (int m : {2, 4, 6, 10})
    for (int count : {1, 2, 3}) {
      const int n = 4 * m;
      const auto tw = radix4Twiddles(m);
      const auto u = ovktest::uniform<double>(2 * size_t(n) * count, -1.0, 1.0, m * 10 + count);
      std::vector<std::vector<cl>> want(2 * count);
      std::vector<double> work(2 * size_t(n) * count + 8, kSentinel);
      for (int b = 0; b < count; ++b) {
        std::vector<cl> y(n);
        for (int i = 0; i < n; ++i) y[i] = cl(u[2 * (b * n + i)], u[2 * (b * n + i) + 1]);
        for (bool inv : {false, true}) {
          want[2 * b + inv] = dftcheck::refDft(y, inv);
        }
        fillRows(work, y, b, m, false);
      }
      for (bool inv : {false, true}) {
        // The inverse: rows hold the inverse row DFTs, i.e. the conjugates
        // of the forward row DFTs of conj(y).
        std::vector<double> in(work);
        std::vector<std::vector<cl>> wantD(count);
        if (inv) {
          for (int b = 0; b < count; ++b) {
            std::vector<cl> y(n);
            for (int i = 0; i < n; ++i) y[i] = cl(u[2 * (b * n + i)], -u[2 * (b * n + i) + 1]);
            fillRows(in, y, b, m, true);
            wantD[b] = dftcheck::refDft(y, true);
          }
        } else {
          for (int b = 0; b < count; ++b) wantD[b] = want[2 * b];
        }
        std::vector<double> out(in);
        (inv ? split::ownscDftFact4_AVX2_64fc<true> : split::ownscDftFact4_AVX2_64fc<false>)(
            out.data(), out.data(), m, count, tw.data());
        for (int i = 0; i < 8; ++i) ASSERT_EQ(out[2 * size_t(n) * count + i], kSentinel);
        for (int b = 0; b < count; ++b) {
          std::vector<cl> got(n);
          for (int k = 0; k < n; ++k) got[k] = blockedAt(out, int64_t(b) * n + k);
          EXPECT_LE(relErr(got, wantD[b]), 8 * std::numeric_limits<double>::epsilon())
              << m << " " << count << " " << inv;
        }
        // Last stage on block 0, split arrays at an address that is 8 mod 16.
        std::vector<double> dr(n + 4, kSentinel), di(n + 4, kSentinel);
        (inv ? split::ownscrDftFact4_64f<true> : split::ownscrDftFact4_64f<false>)(
            in.data(), dr.data() + 1, di.data() + 1, m, tw.data());
        EXPECT_EQ(dr[0], kSentinel);
        EXPECT_EQ(di[n + 1], kSentinel);
        for (int k = 0; k < n; ++k) {
          ASSERT_EQ(dr[k + 1], blockedAt(out, k).real()) << m << " " << k;
          ASSERT_EQ(di[k + 1], blockedAt(out, k).imag()) << m << " " << k;
        }
      }
      // Direction identity: inverse on x equals the conjugated forward of
      // conj(x), bit for bit up to the sign of zero.
      std::vector<double> a(work), c(work);
      for (size_t g = 0; g + 4 <= 2 * size_t(n) * count; g += 4) c[g + 2] = -c[g + 2], c[g + 3] = -c[g + 3];
      split::ownscDftFact4_AVX2_64fc<true>(a.data(), a.data(), m, count, tw.data());
      split::ownscDftFact4_AVX2_64fc<false>(c.data(), c.data(), m, count, tw.data());
      for (int64_t e = 0; e < int64_t(n) * count; ++e) {
        ASSERT_EQ(blockedAt(a, e).real(), blockedAt(c, e).real()) << m << " " << e;
        ASSERT_EQ(blockedAt(a, e).imag(), -blockedAt(c, e).imag()) << m << " " << e;
      }
    }
}

}  // namespace
