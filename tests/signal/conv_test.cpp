// Convolution and normalised cross-correlation against long-double direct
// sums, on the direct and FFT paths, with the automatic choice at its
// thresholds, the normalisations and the error statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using LC = std::complex<long double>;

// Any element type that is not a built-in floating type is read as a struct with re and im.
template <class T> constexpr bool kCplx = !std::is_floating_point_v<T>;
template <class T> LC toL(const T& v) {
  if constexpr (kCplx<T>) return LC(v.re, v.im);
  else return LC(v, 0);
}
// Unit roundoff, half the spacing of values at 1. Complex32f is eight bytes wide, like double, so
// it is named explicitly rather than left to the size test.
template <class T> constexpr long double epsOf() {
  if constexpr (sizeof(T) == 4 || std::is_same_v<T, Complex32f>) return 0x1p-24L;
  else return 0x1p-53L;
}
template <class T>
std::vector<T> randomData(size_t n, uint64_t seed) {
  return ovktest::uniformSigned<T>(n, seed);
}
// Compares bytes, not values, so +0 and -0 differ. The threshold tests use it to tell which
// algorithm a run took.
template <class T> bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}
// Smallest k of at least 1 with 2^k >= n: 28 gives 5, since 16 < 28 <= 32. The error bounds take
// it as the number of FFT stages.
int log2Ceil(int64_t n) {
  int k = 1;
  while ((int64_t(1) << k) < n) ++k;
  return k;
}

// ---- Convolution ----------------------------------------------------------

template <class T>
StatusCode convolve(const T* a, int na, const T* b, int nb, T* d, AlgorithmWord w, uint8_t* buf) {
  if constexpr (sizeof(T) == 4) return ovksConvolve_32f(a, na, b, nb, d, w, buf);
  else return ovksConvolve_64f(a, na, b, nb, d, w, buf);
}

// Asks for the work buffer size first, with the same lengths, type and algorithm word as the call
// that follows, then checks that neither the buffer nor the destination was overrun.
template <class T>
std::vector<T> runConvolve(const std::vector<T>& a, const std::vector<T>& b, AlgorithmWord w) {
  int bytes = -1;
  EXPECT_EQ(ovksConvolveGetBufferSize(int(a.size()), int(b.size()), sizeof(T) == 4 ? Type32f : Type64f, w, &bytes),
            StatusOk);
  Guarded<uint8_t> buf(bytes, 3);
  Guarded<T> dst(a.size() + b.size() - 1);
  EXPECT_EQ(convolve(a.data(), int(a.size()), b.data(), int(b.size()), dst.data(), w, buf.data()), StatusOk);
  EXPECT_TRUE(buf.canariesIntact() && dst.canariesIntact());
  return dst.vec();
}

template <class T>
void checkConvolve(int na, int nb) {
  SCOPED_TRACE(testing::Message() << sizeof(T) * 8 << "-bit lengths " << na << " " << nb);
  // The two seeds differ even when the lengths are equal, so the operands are not copies of each
  // other.
  const auto a = randomData<T>(na, na), b = randomData<T>(nb, 7 * nb + 1);
  const int nd = na + nb - 1;
  // For each output, ref holds the sum and sc the sum of the absolute terms. Error is judged
  // against sc, because the terms may cancel and leave a small ref.
  std::vector<long double> ref(nd, 0), sc(nd, 0);
  for (int i = 0; i < na; ++i)
    for (int j = 0; j < nb; ++j) {
      ref[i + j] += (long double)a[i] * b[j];
      sc[i + j] += std::fabs((long double)a[i] * b[j]);
    }
  // An FFT spreads rounding error over all outputs, so its bound uses the largest scale instead of
  // the output's own.
  const long double maxScale = *std::max_element(sc.begin(), sc.end());
  const int mn = std::min(na, nb);
  for (AlgorithmWord w : {AlgAuto, AlgDirect, AlgFft}) {
    SCOPED_TRACE(testing::Message() << "alg " << w);
    const auto y = runConvolve(a, b, w);
    for (int n = 0; n < nd; ++n) {
      // No output sums more than mn products. For lengths 5 and 3 in single precision the factor
      // is 2 * 4 * 2^-24 = 2^-21.
      const long double direct = 2.0L * (mn + 1) * epsOf<T>() * sc[n];
      // For lengths 5 and 3, nd is 7, log2Ceil(28) is 5, and the bound is 40 eps times the largest
      // scale.
      const long double fft = 8.0L * log2Ceil(4 * int64_t(nd)) * epsOf<T>() * maxScale;
      // The automatic choice may take either path, so it gets the looser of the two bounds.
      const long double bound = w == AlgDirect ? direct : w == AlgFft ? fft : std::max(direct, fft);
      ASSERT_LE(std::fabs(y[n] - ref[n]), bound) << "output " << n;
    }
  }
}

TEST(Convolve, AgainstLongDouble) {
  // Both orders of unequal lengths appear, as do single-element operands and the pairs on either
  // side of the automatic threshold.
  const int pairs[][2] = {{1, 1},   {5, 3},    {3, 5},    {16, 1},   {17, 2},   {40, 40},  {100, 64},
                          {449, 64}, {448, 64}, {1000, 63}, {64, 192}, {64, 191}, {2000, 300}, {200, 200},
                          {777, 1}, {4100, 20}};
  for (auto& p : pairs) {
    checkConvolve<float>(p[0], p[1]);
    checkConvolve<double>(p[0], p[1]);
  }
  checkConvolve<double>(10000, 5);
}

TEST(Convolve, AutoChoice) {
  // The library does not report its choice, so it is inferred: the automatic result must equal the
  // forced one bit for bit.
  auto same = [](int na, int nb, AlgorithmWord expect) {
    const auto a = randomData<float>(na, 1), b = randomData<float>(nb, 2);
    EXPECT_TRUE(sameBits(runConvolve(a, b, AlgAuto), runConvolve(a, b, expect))) << na << " " << nb;
  };
  // The expected choice flips between output lengths 512 (449 + 64 - 1) and 511. Lengths 1000 and
  // 63 give 1062 outputs and are still expected to go direct.
  same(449, 64, AlgFft);
  same(448, 64, AlgDirect);
  same(1000, 63, AlgDirect);
  same(1, 1, AlgDirect);
  // Bits above the algorithm field are ignored.
  const auto a = randomData<float>(300, 3), b = randomData<float>(100, 4);
  EXPECT_TRUE(sameBits(runConvolve(a, b, 0x201), runConvolve(a, b, AlgDirect)));
  // The word is signed, so this one is negative; its low byte alone must select the FFT.
  EXPECT_TRUE(sameBits(runConvolve(a, b, int32_t(0xFFFFFF02u)), runConvolve(a, b, AlgFft)));
  // Double precision: one block of 4096 equals the unblocked sum bit for bit.
  const auto x = randomData<double>(4096, 5), h = randomData<double>(5, 6);
  EXPECT_TRUE(sameBits(runConvolve(x, h, AlgAuto), runConvolve(x, h, AlgDirect)));
}

TEST(Convolve, ErrorsWriteNothing) {
  Guarded<float> a(8), b(8), d(15);
  Guarded<uint8_t> buf(64);
  a.fill(1);
  b.fill(1);
  d.fill(-3);
  d.snapshot();
  EXPECT_EQ(ovksConvolve_32f(nullptr, 8, b.data(), 8, d.data(), AlgAuto, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksConvolve_32f(a.data(), 8, b.data(), 8, d.data(), AlgAuto, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksConvolve_32f(a.data(), 0, b.data(), 8, d.data(), AlgAuto, buf.data()), StatusBadSize);
  // The extra high bit does not excuse the invalid algorithm value 3 below it.
  EXPECT_EQ(ovksConvolve_32f(a.data(), 8, b.data(), 8, d.data(), 0x103, buf.data()), StatusBadAlgorithmWord);
  EXPECT_TRUE(d.unchanged());
  int s = 77;
  EXPECT_EQ(ovksConvolveGetBufferSize(8, 8, Type32f, AlgAuto, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksConvolveGetBufferSize(0, 8, Type32f, AlgAuto, &s), StatusBadSize);
  EXPECT_EQ(ovksConvolveGetBufferSize(8, 8, Type32f, 3, &s), StatusBadAlgorithmWord);
  // The size and algorithm errors leave the output argument alone, whereas the data type error
  // below sets it to 0.
  EXPECT_EQ(s, 77);
  EXPECT_EQ(ovksConvolveGetBufferSize(8, 8, Type16s, AlgAuto, &s), StatusBadDataType);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(ovksConvolveGetBufferSize(8, 8, Type64f, AlgDirect, &s), StatusOk);
  EXPECT_EQ(s, 64);
  // The output length is 2^31 - 1, which still fits an int, but the FFT it would need is refused.
  EXPECT_EQ(ovksConvolveGetBufferSize(0x40000000, 0x40000000, Type32f, AlgFft, &s), StatusBadFftOrder);
}

// ---- Cross-correlation ---------------------------------------------------

template <class T>
StatusCode crossCorr(const T* a, int na, const T* b, int nb, T* d, int nd, int low, AlgorithmWord w,
                     uint8_t* buf) {
  if constexpr (std::is_same_v<T, float>) return ovksCrossCorrNorm_32f(a, na, b, nb, d, nd, low, w, buf);
  else if constexpr (std::is_same_v<T, double>) return ovksCrossCorrNorm_64f(a, na, b, nb, d, nd, low, w, buf);
  else if constexpr (std::is_same_v<T, Complex32f>) return ovksCrossCorrNorm_32fc(a, na, b, nb, d, nd, low, w, buf);
  else return ovksCrossCorrNorm_64fc(a, na, b, nb, d, nd, low, w, buf);
}
template <class T> constexpr DataTypeCode typeOf() {
  if constexpr (std::is_same_v<T, float>) return Type32f;
  else if constexpr (std::is_same_v<T, double>) return Type64f;
  else if constexpr (std::is_same_v<T, Complex32f>) return Type32fc;
  else return Type64fc;
}

template <class T>
std::vector<T> runCorr(const std::vector<T>& a, const std::vector<T>& b, int nd, int low, AlgorithmWord w,
                       StatusCode expect = StatusOk) {
  int bytes = -1;
  EXPECT_EQ(ovksCrossCorrNormGetBufferSize(int(a.size()), int(b.size()), nd, low, typeOf<T>(), w, &bytes), StatusOk);
  // The reported size may be 0 on the direct path. One byte is still allocated, but the call then
  // gets a null buffer, which proves that none is needed.
  Guarded<uint8_t> buf(std::max(bytes, 1), 5);
  Guarded<T> dst(nd);
  EXPECT_EQ(crossCorr(a.data(), int(a.size()), b.data(), int(b.size()), dst.data(), nd, low, w,
                      bytes ? buf.data() : nullptr),
            expect);
  EXPECT_TRUE(buf.canariesIntact() && dst.canariesIntact());
  return dst.vec();
}

template <class T>
void checkCorr(int na, int nb, int low, int nd) {
  SCOPED_TRACE(testing::Message() << typeOf<T>() << " lengths " << na << " " << nb << " lags " << low << "+" << nd);
  const auto a = randomData<T>(na, 3 * na), b = randomData<T>(nb, 5 * nb + 2);
  const int64_t mn = std::min(na, nb), L = na + nb - 1;
  // Each lag l sums conj(a[m]) * b[m + l] over the m that keep both indices in range; lags without
  // overlap keep a zero reference.
  std::vector<LC> ref(nd, 0);
  std::vector<long double> sc(nd, 0);
  for (int j = 0; j < nd; ++j) {
    const int l = low + j;
    for (int m = 0; m < na; ++m)
      if (m + l >= 0 && m + l < nb) {
        ref[j] += std::conj(toL(a[m])) * toL(b[m + l]);
        sc[j] += std::abs(toL(a[m])) * std::abs(toL(b[m + l]));
      }
  }
  // FFT rounding scales with the whole operands: ||a|| ||b|| bounds every lag.
  long double na2 = 0, nb2 = 0;
  for (auto& v : a) na2 += std::norm(toL(v));
  for (auto& v : b) nb2 += std::norm(toL(v));
  const long double maxScale = std::sqrt(na2 * nb2);
  for (AlgorithmWord alg : {AlgAuto, AlgDirect, AlgFft})
    for (AlgorithmWord norm : {AlgNormNone, AlgNormA, AlgNormB}) {
      SCOPED_TRACE(testing::Message() << "alg " << alg << " norm " << norm);
      const auto y = runCorr(a, b, nd, low, alg | norm);
      for (int j = 0; j < nd; ++j) {
        // Position in the full correlation, where lag 1 - na is 0 and lag nb - 1 is L - 1. Outside
        // that range the output must be exactly zero.
        const int64_t q = low + j + na - 1;
        if (q < 0 || q >= L) {
          ASSERT_EQ(toL(y[j]), LC(0)) << j;
          continue;
        }
        // AlgNormA divides by the shorter length and AlgNormB by the number of overlapping terms.
        // With na 3 and nb 5, L is 7, and q = 0, 3, 6 overlap in 1, 3 and 1 terms.
        const long double div = norm == AlgNormA ? mn : norm == AlgNormB ? std::min({q + 1, mn, L - q}) : 1;
        const long double direct = 2.0L * (mn + 2) * epsOf<T>() * sc[j];
        const long double fft = 10.0L * log2Ceil(4 * L) * epsOf<T>() * maxScale;
        const long double bound = alg == AlgDirect ? direct : alg == AlgFft ? fft : std::max(direct, fft);
        // The bound is divided along with the reference, since normalising scales the error too.
        // The tiny constant keeps the bound above zero even if the scale is zero.
        ASSERT_LE(std::abs(toL(y[j]) - ref[j] / div), bound / div + 1e-300L) << "lag " << low + j;
      }
    }
}

template <class T>
void corrSweep() {
  const int pairs[][2] = {{1, 1}, {16, 1}, {3, 2}, {9, 8}, {50, 50}, {100, 300}, {100, 299}, {1000, 10},
                          {10, 1000}, {37, 120}, {300, 40}};
  for (auto& p : pairs) {
    const int na = p[0], nb = p[1], L = na + nb - 1;
    checkCorr<T>(na, nb, 1 - na, L);             // the whole correlation
    // Starts five lags before the first overlap and ends six after the last.
    checkCorr<T>(na, nb, 1 - na - 5, L + 11);    // beyond both ends
    // For lengths 1 and 1, L / 3 is 0, so the count is raised to 1 to stay valid.
    checkCorr<T>(na, nb, (nb - na) / 2, std::max(1, L / 3));  // a middle run
    checkCorr<T>(na, nb, nb - 1, 1);             // the last lag alone
    // The lags run from -na - 4 to -na - 2, all below the first overlapping lag, 1 - na.
    checkCorr<T>(na, nb, -na - 4, 3);            // no overlap at all
  }
}
TEST(CrossCorr, Real32f) { corrSweep<float>(); }
TEST(CrossCorr, Real64f) { corrSweep<double>(); }
TEST(CrossCorr, Complex32fc) { corrSweep<Complex32f>(); }
TEST(CrossCorr, Complex64fc) { corrSweep<Complex64f>(); }

TEST(CrossCorr, AutoThreshold) {
  // count * mn / mx: 384 takes the FFT, 383 the direct sums.
  const auto a = randomData<float>(384, 1), b = randomData<float>(768, 2);
  // With mn 384 and mx 768 the measure is half the count, so 768 gives 384 and 766 gives 383.
  for (int count : {768, 766}) {
    const auto y = runCorr(a, b, count, -100, AlgAuto);
    EXPECT_TRUE(sameBits(y, runCorr(a, b, count, -100, count == 768 ? AlgFft : AlgDirect))) << count;
  }
}

TEST(CrossCorr, Errors) {
  Guarded<float> a(10), b(20), d(29);
  a.fill(1);
  b.fill(2);
  d.fill(-5);
  d.snapshot();
  EXPECT_EQ(ovksCrossCorrNorm_32f(nullptr, 10, b.data(), 20, d.data(), 29, -9, AlgAuto, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksCrossCorrNorm_32f(a.data(), 10, b.data(), 20, d.data(), 0, -9, AlgAuto, nullptr), StatusBadSize);
  EXPECT_EQ(ovksCrossCorrNorm_32f(a.data(), 10, b.data(), 20, d.data(), 29, -9, 3, nullptr), StatusBadAlgorithmWord);
  EXPECT_TRUE(d.unchanged());
  // A bad normalisation leaves the unnormalised correlation.
  EXPECT_EQ(ovksCrossCorrNorm_32f(a.data(), 10, b.data(), 20, d.data(), 29, -9, 0x300, nullptr), StatusBadAlgorithmWord);
  // Lag -9 overlaps in one term, 1 * 2, and lag 6 in all ten, 10 * 2.
  EXPECT_EQ(d[0], 2.0f);
  EXPECT_EQ(d[15], 20.0f);
  // No requested lag overlaps: zeros whatever the normalisation field.
  EXPECT_EQ(ovksCrossCorrNorm_32f(a.data(), 10, b.data(), 20, d.data(), 5, 20, 0x300, nullptr), StatusOk);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d[i], 0.0f);
  // The FFT path needs the buffer.
  EXPECT_EQ(ovksCrossCorrNorm_32f(a.data(), 10, b.data(), 20, d.data(), 29, -9, AlgFft, nullptr), StatusNullPointer);
  int s = 9;
  EXPECT_EQ(ovksCrossCorrNormGetBufferSize(10, 20, 29, -9, Type32f, AlgFft, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksCrossCorrNormGetBufferSize(10, 0, 29, -9, Type32f, AlgFft, &s), StatusBadSize);
  // The size query rejects a bad normalisation outright and leaves s untouched.
  EXPECT_EQ(ovksCrossCorrNormGetBufferSize(10, 20, 29, -9, Type32f, 0x300, &s), StatusBadAlgorithmWord);
  EXPECT_EQ(ovksCrossCorrNormGetBufferSize(10, 20, 29, -9, Type32f, 5, &s), StatusBadAlgorithmWord);
  EXPECT_EQ(s, 9);
  EXPECT_EQ(ovksCrossCorrNormGetBufferSize(10, 20, 29, -9, 15, AlgFft, &s), StatusBadDataType);
  EXPECT_EQ(s, 0);
  s = 9;
  EXPECT_EQ(ovksCrossCorrNormGetBufferSize(10, 20, 29, -9, Type64fc, AlgDirect, &s), StatusOk);
  // Direct sums need no work memory, so a null buffer is accepted for them.
  EXPECT_EQ(s, 0);
}

}  // namespace
