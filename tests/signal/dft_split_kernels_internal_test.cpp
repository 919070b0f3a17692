// Stage kernels of the split-format DFT in both precisions: first stages and
// twiddled middle and last stages against FFTW in long double (first stages
// also against the small DFT kernels), the direction identity bit for bit,
// and nothing written outside the stage area.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

#include "dft_check.h"
#include "signal/transform/dft_small/dft_small.h"
#include "signal/transform/split/pow2_64.h"
#include "signal/transform/split/radix3_64.h"
#include "signal/transform/split/radix5_64.h"
#include "signal/transform/split/radix_odd64.h"
#include "signal/transform/split/stages32.h"

namespace {

using namespace ovk;
using dftcheck::cl;

template <class T>
using FirstFn = void (*)(const T*, const T*, int, T*, int, int, const int32_t*);
template <class T>
using MiddleFn = void (*)(const T*, T*, int, int, const T*);
template <class T>
using LastFn = void (*)(const T*, T*, T*, int, const T*);

template <class T>
struct FirstKernels {
  int P;
  FirstFn<T> fwd, inv;
};
template <class T>
struct StageKernels {
  int R;
  MiddleFn<T> mid[2];
  LastFn<T> last[2];
  std::vector<int> ms;
};

// The single-precision kernels on float arrays.
template <int P, bool kInv>
void first32(const float* sr, const float* si, int s, float* w, int c, int n, const int32_t* x) {
  split::ownscrDftPrime_32f<P, kInv>(sr, si, s, reinterpret_cast<Complex32f*>(w), c, n, x);
}
template <int R, bool kInv>
void middle32(const float* src, float* dst, int m, int count, const float* tw) {
  split::ownscDftFact_AVX2_32fc<R, kInv>(reinterpret_cast<const Complex32f*>(src),
                                         reinterpret_cast<Complex32f*>(dst), m, count, tw);
}
template <int R, bool kInv>
void last32(const float* src, float* dr, float* di, int m, const float* tw) {
  split::ownscrDftFact_32f<R, kInv>(reinterpret_cast<const Complex32f*>(src), dr, di, m, tw);
}

template <class T>
struct Kernels;
template <>
struct Kernels<double> {
  static std::vector<FirstKernels<double>> first() {
    return {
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
  }
  static std::vector<StageKernels<double>> stages() {
    return {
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
  }
  static std::vector<int> columns() { return {1, 2, 3, 4, 5, 7, 9, 11}; }
};
template <>
struct Kernels<float> {
  static std::vector<FirstKernels<float>> first() {
    return {
        {2, first32<2, false>, first32<2, true>},    {4, first32<4, false>, first32<4, true>},
        {8, first32<8, false>, first32<8, true>},    {16, first32<16, false>, first32<16, true>},
        {5, first32<5, false>, first32<5, true>},    {3, first32<3, false>, first32<3, true>},
        {6, first32<6, false>, first32<6, true>},    {7, first32<7, false>, first32<7, true>},
        {11, first32<11, false>, first32<11, true>}, {13, first32<13, false>, first32<13, true>},
    };
  }
  static std::vector<StageKernels<float>> stages() {
    // blocked rows (m divisible by 4) eight columns a step, then four;
    // interleaved ones column 0 alone for odd m, four, then two
    const std::vector<int> ms = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 20, 24};
    return {
        {3, {middle32<3, false>, middle32<3, true>}, {last32<3, false>, last32<3, true>}, ms},
        {4, {middle32<4, false>, middle32<4, true>}, {last32<4, false>, last32<4, true>}, {4, 8, 12, 16, 24}},
        {5, {middle32<5, false>, middle32<5, true>}, {last32<5, false>, last32<5, true>}, ms},
        {7, {middle32<7, false>, middle32<7, true>}, {last32<7, false>, last32<7, true>}, ms},
        {11, {middle32<11, false>, middle32<11, true>}, {last32<11, false>, last32<11, true>}, ms},
        {13, {middle32<13, false>, middle32<13, true>}, {last32<13, false>, last32<13, true>}, ms},
    };
  }
  static std::vector<int> columns() { return {1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 17}; }
};

// Elements per blocked group: doubles pair-blocked (rows of even length),
// floats quad-blocked (rows of a length divisible by 4).
template <class T>
constexpr int kG = int(16 / sizeof(T));
template <class T>
bool blockedRows(int m) {
  return m % kG<T> == 0;
}
template <class T>
int64_t reAt(int64_t e, bool blocked) {
  return blocked ? 2 * kG<T> * (e / kG<T>) + e % kG<T> : 2 * e;
}
template <class T>
int64_t imAt(int64_t e, bool blocked) {
  return reAt<T>(e, blocked) + (blocked ? kG<T> : 1);
}
template <class T>
cl elemAt(const std::vector<T>& w, int64_t e, bool blocked) {
  return cl(w[reAt<T>(e, blocked)], w[imAt<T>(e, blocked)]);
}

template <class T>
class SplitKernels : public ::testing::Test {};
using Types = ::testing::Types<double, float>;
TYPED_TEST_SUITE(SplitKernels, Types);

constexpr double kSentinel = -1234.5;

// Every column of every block against FFTW and the small DFT kernel; the
// inverse of x equals the conjugated forward of the conjugate of x; blocks
// land in order whatever the index table's order, the same bits as alone;
// nothing past the output.
TYPED_TEST(SplitKernels, FirstStages) {
  using T = TypeParam;
  for (const FirstKernels<T>& fk : Kernels<T>::first())
    for (int columns : Kernels<T>::columns())
      for (int count : {1, 3}) {
        const int P = fk.P, stride = 2;
        const int64_t blockLen = int64_t(stride) * columns * P;
        const int64_t len = blockLen * count + 1;
        const auto u = ovktest::uniform<T>(2 * size_t(len), -1, 1, P * 100 + columns);
        std::vector<T> re(u.begin(), u.begin() + len), im(u.begin() + len, u.end()), nim(len);
        for (int64_t i = 0; i < len; ++i) nim[i] = -im[i];
        std::vector<int32_t> idx(count);
        for (int t = 0; t < count; ++t) idx[t] = int32_t((count - 1 - t) * blockLen + 1);
        const int64_t outLen = int64_t(count) * columns * P;
        std::vector<T> fw(2 * outLen + 8, T(kSentinel)), iv(fw), cf(fw);
        fk.fwd(re.data(), im.data(), stride, fw.data(), columns, count, idx.data());
        fk.inv(re.data(), im.data(), stride, iv.data(), columns, count, idx.data());
        fk.fwd(re.data(), nim.data(), stride, cf.data(), columns, count, idx.data());
        for (int i = 0; i < 8; ++i) {
          ASSERT_EQ(fw[2 * outLen + i], T(kSentinel));
          ASSERT_EQ(iv[2 * outLen + i], T(kSentinel));
        }
        // Each block alone (its columns in other lanes and steps) gives the
        // same bits.
        const int64_t blockOut = 2 * int64_t(columns) * P;
        for (int t = 0; t < count && count > 1; ++t) {
          std::vector<T> one(blockOut + 8, T(kSentinel));
          fk.fwd(re.data(), im.data(), stride, one.data(), columns, 1, idx.data() + t);
          ASSERT_EQ(std::memcmp(one.data(), fw.data() + t * blockOut, blockOut * sizeof(T)), 0)
              << P << " " << columns << " " << t;
          ASSERT_EQ(one[blockOut], T(kSentinel));
        }
        const bool blocked = blockedRows<T>(P);
        for (int t = 0; t < count; ++t)
          for (int j = 0; j < columns; ++j) {
            std::vector<cl> x(P);
            using C = std::conditional_t<std::is_same_v<T, double>, Complex64f, Complex32f>;
            std::vector<C> xs(P), ys(P), yi(P);
            for (int k = 0; k < P; ++k) {
              const int64_t at = idx[t] + int64_t(j) * stride + int64_t(k) * stride * columns;
              x[k] = cl(re[at], im[at]);
              xs[k] = {re[at], im[at]};
            }
            SmallDftTables<T>::tbl_cDFTfwd_small[P - 1](xs.data(), ys.data());
            SmallDftTables<T>::tbl_cDFTinv_small[P - 1](xs.data(), yi.data());
            const auto wf = dftcheck::refDft(x, false), wi = dftcheck::refDft(x, true);
            std::vector<cl> gf(P), gi(P), sf(P), si(P);
            const int64_t e0 = (int64_t(t) * columns + j) * P;
            for (int k = 0; k < P; ++k) {
              gf[k] = elemAt(fw, e0 + k, blocked);
              gi[k] = elemAt(iv, e0 + k, blocked);
              sf[k] = cl(ys[k].re, ys[k].im);
              si[k] = cl(yi[k].re, yi[k].im);
              const cl c = elemAt(cf, e0 + k, blocked);
              ASSERT_EQ(gi[k].real(), c.real()) << P << " " << columns << " " << k;
              ASSERT_EQ(gi[k].imag(), -c.imag()) << P << " " << columns << " " << k;
            }
            const double tol = 4 * std::numeric_limits<T>::epsilon();
            EXPECT_LE(dftcheck::relRms(gf, wf), tol) << P << " " << columns;
            EXPECT_LE(dftcheck::relRms(gi, wi), tol) << P << " " << columns;
            EXPECT_LE(dftcheck::relRms(gf, sf), tol) << P << " " << columns;
            EXPECT_LE(dftcheck::relRms(gi, si), tol) << P << " " << columns;
          }
        if (P == 2) {
          EXPECT_EQ(std::memcmp(fw.data(), iv.data(), fw.size() * sizeof(T)), 0);
        }
      }
}

// An impulse at point 1 of a 16-point column gives the stored roots.
TYPED_TEST(SplitKernels, Impulse16) {
  using T = TypeParam;
  std::vector<T> re(16, T(0)), im(16, T(0)), w(32);
  re[1] = 1;
  const int32_t idx[1] = {0};
  Kernels<T>::first()[3].fwd(re.data(), im.data(), 1, w.data(), 1, 1, idx);
  const double want[4][2] = {{1, 0},
                             {0.9238795325112867, -0.3826834323650898},
                             {0.7071067811865476, -0.7071067811865476},
                             {0.3826834323650898, -0.9238795325112867}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(elemAt(w, k, true).real(), T(want[k][0])) << k;
    EXPECT_EQ(elemAt(w, k, true).imag(), T(want[k][1])) << k;
  }
}

// Twiddle table of a radix-R stage over m columns, rows 1 .. R - 1. Double:
// per column pair groups re, re, im, im (m even), per column {re, im} (m
// odd). Float: per column quad four real then four imaginary parts (m
// divisible by 4), else per column pair {re, im, re, im} records, from
// column 1 after a lone slot of column 0 for odd m (filled with a value the
// kernels must not read).
template <class T>
std::vector<T> twiddles(int R, int m) {
  std::vector<T> tw(2 * size_t(R - 1) * m, T(7));
  for (int j = 0; j < m; ++j)
    for (int r = 1; r < R; ++r) {
      const long double a = -2 * M_PIl * r * j / (R * m);
      size_t at, im;
      if (std::is_same_v<T, double>) {
        at = m % 2 ? 2 * size_t(R - 1) * j + 2 * (r - 1) : 4 * size_t(R - 1) * (j >> 1) + 4 * (r - 1) + (j & 1);
        im = m % 2 ? 1 : 2;
      } else if (m % 4 == 0) {
        at = 8 * (size_t(j / 4) * (R - 1) + (r - 1)) + j % 4;
        im = 4;
      } else {
        if (m % 2 && j == 0) continue;
        const int c = m % 2 ? (j % 2 ? j : j - 1) : j & ~1;
        at = 2 * size_t(c) * (R - 1) + 4 * (r - 1) + 2 * (j - c);
        im = 1;
      }
      tw[at] = T(std::cos(a));
      tw[at + im] = T(std::sin(a));
    }
  return tw;
}

// Block b of R*m elements: row r the length-m DFT (inverse sign if inv) of
// y[R*q + r].
template <class T>
void fillRows(std::vector<T>& w, const std::vector<cl>& y, int R, int b, int m, bool inv) {
  const bool blocked = blockedRows<T>(m);
  for (int r = 0; r < R; ++r) {
    std::vector<cl> d(m);
    for (int q = 0; q < m; ++q) d[q] = y[R * q + r];
    const auto row = dftcheck::refDft(d, inv);
    for (int j = 0; j < m; ++j) {
      const int64_t e = int64_t(b) * R * m + int64_t(r) * m + j;
      w[reAt<T>(e, blocked)] = T(row[j].real());
      w[imAt<T>(e, blocked)] = T(row[j].imag());
    }
  }
}

// Each block through the middle stage becomes the DFT of the sequence whose
// decimated subsequences its rows transform; in place and out of place give
// the same bits; the last stage gives the middle stage's block 0 in split
// arrays at an odd element address and leaves the work buffer alone; the
// inverse of x is the conjugated forward of conj(x) bit for bit (double
// radix 13: even m only).
TYPED_TEST(SplitKernels, Stages) {
  using T = TypeParam;
  for (const StageKernels<T>& sk : Kernels<T>::stages())
    for (int m : sk.ms)
      for (int count : {1, 2, 3}) {
        const int R = sk.R, n = R * m;
        const bool blocked = blockedRows<T>(m);
        const auto tw = twiddles<T>(R, m);
        const auto u = ovktest::uniform<T>(2 * size_t(n) * count, -1, 1, R * 1000 + m * 10 + count);
        const size_t len = 2 * size_t(n) * count;
        for (bool inv : {false, true}) {
          // Rows of the inverse hold inverse row DFTs.
          std::vector<T> in(len + 8, T(kSentinel));
          std::vector<std::vector<cl>> want(count);
          for (int b = 0; b < count; ++b) {
            std::vector<cl> y(n);
            for (int i = 0; i < n; ++i) y[i] = cl(u[2 * (b * n + i)], u[2 * (b * n + i) + 1]);
            fillRows(in, y, R, b, m, inv);
            want[b] = dftcheck::refDft(y, inv);
          }
          std::vector<T> out(in), apart(len + 8, T(kSentinel));
          sk.mid[inv](out.data(), out.data(), m, count, tw.data());
          sk.mid[inv](in.data(), apart.data(), m, count, tw.data());
          ASSERT_EQ(std::memcmp(out.data(), apart.data(), out.size() * sizeof(T)), 0) << R << " " << m;
          for (int i = 0; i < 8; ++i) ASSERT_EQ(out[len + i], T(kSentinel));
          for (int b = 0; b < count; ++b) {
            std::vector<cl> got(n);
            for (int k = 0; k < n; ++k) got[k] = elemAt(out, int64_t(b) * n + k, blocked);
            EXPECT_LE(dftcheck::relRms(got, want[b]), 8 * std::numeric_limits<T>::epsilon())
                << R << " " << m << " " << count << " " << inv;
          }
          std::vector<T> dr(n + 4, T(kSentinel)), di(n + 4, T(kSentinel)), keep(in);
          sk.last[inv](in.data(), dr.data() + 1, di.data() + 1, m, tw.data());
          EXPECT_EQ(std::memcmp(in.data(), keep.data(), in.size() * sizeof(T)), 0);
          EXPECT_EQ(dr[0], T(kSentinel));
          EXPECT_EQ(di[n + 1], T(kSentinel));
          for (int k = 0; k < n; ++k) {
            ASSERT_EQ(dr[k + 1], T(elemAt(out, k, blocked).real())) << R << " " << m << " " << k;
            ASSERT_EQ(di[k + 1], T(elemAt(out, k, blocked).imag())) << R << " " << m << " " << k;
          }
        }
        // The double radix-13 forward product on interleaved columns rounds
        // both products, so odd m has no exact mirror there.
        if (std::is_same_v<T, double> && R == 13 && !blocked) continue;
        std::vector<T> a(u), c(u);
        for (int64_t e = 0; e < int64_t(n) * count; ++e) c[imAt<T>(e, blocked)] = -c[imAt<T>(e, blocked)];
        sk.mid[1](a.data(), a.data(), m, count, tw.data());
        sk.mid[0](c.data(), c.data(), m, count, tw.data());
        for (int64_t e = 0; e < int64_t(n) * count; ++e) {
          ASSERT_EQ(elemAt(a, e, blocked).real(), elemAt(c, e, blocked).real()) << R << " " << m << " " << e;
          ASSERT_EQ(elemAt(a, e, blocked).imag(), -elemAt(c, e, blocked).imag()) << R << " " << m << " " << e;
        }
      }
}

}  // namespace
