// Stage kernels of the double-precision split-format DFT: first stages and
// twiddled middle and last stages against FFTW in long double (first stages
// also against the small DFT kernels), the direction identity bit for bit,
// and nothing written outside the stage area.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "dft_check.h"
#include "signal/transform/dft_small/dft_small.h"
#include "signal/transform/split/pow2_64.h"
#include "signal/transform/split/radix3_64.h"
#include "signal/transform/split/radix5_64.h"
#include "signal/transform/split/radix_odd64.h"

namespace {

using namespace ovk;
using dftcheck::cl;

constexpr double kSentinel = -1234.5;

double relErr(const std::vector<cl>& got, const std::vector<cl>& want) { return dftcheck::relRms(got, want); }

// Double offsets of the parts of element e, pair-blocked or interleaved.
int64_t reAt(int64_t e, bool blocked) { return blocked ? 4 * (e >> 1) + (e & 1) : 2 * e; }
int64_t imAt(int64_t e, bool blocked) { return reAt(e, blocked) + (blocked ? 2 : 1); }
cl elemAt(const std::vector<double>& w, int64_t e, bool blocked = true) {
  return cl(w[reAt(e, blocked)], w[imAt(e, blocked)]);
}
cl blockedAt(const std::vector<double>& w, int64_t e) { return elemAt(w, e, true); }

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
    {5, split::ownscrDftPrime5_64f<false>, split::ownscrDftPrime5_64f<true>},
    {3, split::ownscrDftPrime36_64f<3, false>, split::ownscrDftPrime36_64f<3, true>},
    {6, split::ownscrDftPrime36_64f<6, false>, split::ownscrDftPrime36_64f<6, true>},
    {7, split::ownscrDftPrimeOdd_64f<7, false>, split::ownscrDftPrimeOdd_64f<7, true>},
    {11, split::ownscrDftPrimeOdd_64f<11, false>, split::ownscrDftPrimeOdd_64f<11, true>},
    {13, split::ownscrDftPrimeOdd_64f<13, false>, split::ownscrDftPrimeOdd_64f<13, true>},
};

// Every column of every block against FFTW and the small DFT kernel; the
// inverse of x equals the conjugated forward of the conjugate of x; blocks
// land in order whatever the index table's order; nothing past the output.
TEST(Split64Kernels, FirstStages) {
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
            const bool blocked = P % 2 == 0;
            for (int k = 0; k < P; ++k) {
              gf[k] = elemAt(fw, e0 + k, blocked);
              gi[k] = elemAt(iv, e0 + k, blocked);
              sf[k] = cl(ys[k].re, ys[k].im);
              si[k] = cl(yi[k].re, yi[k].im);
              const cl c = elemAt(cf, e0 + k, blocked);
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
TEST(Split64Kernels, Impulse16) {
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

// Twiddle table of a radix-R stage over m columns, rows 1 .. R - 1: per
// column pair groups re, re, im, im (m even), per column {re, im} (m odd).
std::vector<double> twiddles(int R, int m) {
  std::vector<double> tw(2 * size_t(R - 1) * m);
  for (int j = 0; j < m; ++j)
    for (int r = 1; r < R; ++r) {
      const long double a = -2 * M_PIl * r * j / (R * m);
      const size_t at = m % 2 ? 2 * size_t(R - 1) * j + 2 * (r - 1)
                              : 4 * size_t(R - 1) * (j >> 1) + 4 * (r - 1) + (j & 1);
      tw[at] = double(std::cos(a));
      tw[at + (m % 2 ? 1 : 2)] = double(std::sin(a));
    }
  return tw;
}

// Block b of R*m elements: row r the length-m DFT (inverse sign if inv) of
// y[R*q + r].
void fillRows(std::vector<double>& w, const std::vector<cl>& y, int R, int b, int m, bool inv) {
  for (int r = 0; r < R; ++r) {
    std::vector<cl> d(m);
    for (int q = 0; q < m; ++q) d[q] = y[R * q + r];
    const auto row = dftcheck::refDft(d, inv);
    for (int j = 0; j < m; ++j) {
      const int64_t e = int64_t(b) * R * m + int64_t(r) * m + j;
      w[reAt(e, m % 2 == 0)] = double(row[j].real());
      w[imAt(e, m % 2 == 0)] = double(row[j].imag());
    }
  }
}

using MiddleFn = void (*)(const double*, double*, int, int, const double*);
using LastFn = void (*)(const double*, double*, double*, int, const double*);
struct StageKernels {
  int R;
  MiddleFn mid[2];
  LastFn last[2];
  std::vector<int> ms;
};

// Each block through the middle stage becomes the DFT of the sequence whose
// decimated subsequences its rows transform; in place and out of place give
// the same bits; the last stage gives the middle stage's block 0 in split
// arrays at an address 8 mod 16 and leaves the work buffer alone; the inverse
// of x is the conjugated forward of conj(x) bit for bit (radix 13: even m).
TEST(Split64Kernels, Stages) {
  const StageKernels table[] = {
      {3,
       {split::ownscDftFact3_AVX2_64fc<false>, split::ownscDftFact3_AVX2_64fc<true>},
       {split::ownscrDftFact3_64f<false>, split::ownscrDftFact3_64f<true>},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
      {4,
       {split::ownscDftFact4_AVX2_64fc<false>, split::ownscDftFact4_AVX2_64fc<true>},
       {split::ownscrDftFact4_64f<false>, split::ownscrDftFact4_64f<true>},
       {2, 4, 6, 8, 10}},
      {5,
       {split::ownscDftFact5_AVX2_64fc<false>, split::ownscDftFact5_AVX2_64fc<true>},
       {split::ownscrDftFact5_64f<false>, split::ownscrDftFact5_64f<true>},
       {1, 2, 3, 4, 5, 6, 8, 10, 15, 25}},
      {7,
       {split::ownscDftFactOdd_AVX2_64fc<7, false>, split::ownscDftFactOdd_AVX2_64fc<7, true>},
       {split::ownscrDftFactOdd_64f<7, false>, split::ownscrDftFactOdd_64f<7, true>},
       {1, 2, 3, 4, 6, 7, 8, 10}},
      {11,
       {split::ownscDftFactOdd_AVX2_64fc<11, false>, split::ownscDftFactOdd_AVX2_64fc<11, true>},
       {split::ownscrDftFactOdd_64f<11, false>, split::ownscrDftFactOdd_64f<11, true>},
       {1, 2, 3, 4, 6, 7, 8, 10}},
      {13,
       {split::ownscDftFactOdd_AVX2_64fc<13, false>, split::ownscDftFactOdd_AVX2_64fc<13, true>},
       {split::ownscrDftFactOdd_64f<13, false>, split::ownscrDftFactOdd_64f<13, true>},
       {1, 2, 3, 4, 6, 7, 8, 10}},
  };
  for (const StageKernels& sk : table)
    for (int m : sk.ms)
      for (int count : {1, 2, 3}) {
        const int R = sk.R, n = R * m;
        const bool blocked = m % 2 == 0;
        const auto tw = twiddles(R, m);
        const auto u = ovktest::uniform<double>(2 * size_t(n) * count, -1.0, 1.0, R * 1000 + m * 10 + count);
        const size_t len = 2 * size_t(n) * count;
        for (bool inv : {false, true}) {
          // Rows of the inverse hold inverse row DFTs.
          std::vector<double> in(len + 8, kSentinel);
          std::vector<std::vector<cl>> want(count);
          for (int b = 0; b < count; ++b) {
            std::vector<cl> y(n);
            for (int i = 0; i < n; ++i) y[i] = cl(u[2 * (b * n + i)], u[2 * (b * n + i) + 1]);
            fillRows(in, y, R, b, m, inv);
            want[b] = dftcheck::refDft(y, inv);
          }
          std::vector<double> out(in), apart(len + 8, kSentinel);
          sk.mid[inv](out.data(), out.data(), m, count, tw.data());
          sk.mid[inv](in.data(), apart.data(), m, count, tw.data());
          ASSERT_EQ(std::memcmp(out.data(), apart.data(), out.size() * sizeof(double)), 0) << R << " " << m;
          for (int i = 0; i < 8; ++i) ASSERT_EQ(out[len + i], kSentinel);
          for (int b = 0; b < count; ++b) {
            std::vector<cl> got(n);
            for (int k = 0; k < n; ++k) got[k] = elemAt(out, int64_t(b) * n + k, blocked);
            EXPECT_LE(relErr(got, want[b]), 8 * std::numeric_limits<double>::epsilon())
                << R << " " << m << " " << count << " " << inv;
          }
          std::vector<double> dr(n + 4, kSentinel), di(n + 4, kSentinel), keep(in);
          sk.last[inv](in.data(), dr.data() + 1, di.data() + 1, m, tw.data());
          EXPECT_EQ(std::memcmp(in.data(), keep.data(), in.size() * sizeof(double)), 0);
          EXPECT_EQ(dr[0], kSentinel);
          EXPECT_EQ(di[n + 1], kSentinel);
          for (int k = 0; k < n; ++k) {
            ASSERT_EQ(dr[k + 1], elemAt(out, k, blocked).real()) << R << " " << m << " " << k;
            ASSERT_EQ(di[k + 1], elemAt(out, k, blocked).imag()) << R << " " << m << " " << k;
          }
        }
        // The radix-13 forward product on interleaved columns rounds both
        // products, so odd m has no exact mirror there.
        if (R == 13 && !blocked) continue;
        std::vector<double> a(u), c(u);
        for (int64_t e = 0; e < int64_t(n) * count; ++e) c[imAt(e, blocked)] = -c[imAt(e, blocked)];
        sk.mid[1](a.data(), a.data(), m, count, tw.data());
        sk.mid[0](c.data(), c.data(), m, count, tw.data());
        for (int64_t e = 0; e < int64_t(n) * count; ++e) {
          ASSERT_EQ(elemAt(a, e, blocked).real(), elemAt(c, e, blocked).real()) << R << " " << m << " " << e;
          ASSERT_EQ(elemAt(a, e, blocked).imag(), -elemAt(c, e, blocked).imag()) << R << " " << m << " " << e;
        }
      }
}

}  // namespace
