// Auto-correlation against a long-double sum, four types, both paths around
// the automatic switch, every normalisation, the zero tail, the buffer-size
// query and the checks. Bounds: direct 4 n eps of the sum of |terms| (n terms
// per lag); FFT 8 log2 N eps of sum |x|^2 (the lag-0 magnitude); one more eps
// relative for a normalisation.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

// The primary template stays undefined, so using a sample type without a specialisation fails to
// compile. Each specialisation ties a type to its real scalar, its data type code and the library
// call, so check can be written once.
template <class T>
struct Tr;
template <>
struct Tr<float> {
  using R = float;
  static constexpr bool kC = false;
  static constexpr DataTypeCode kType = Type32f;
  // Count from which AlgAuto is expected to take the FFT path, compared with min(srcLen, dstLen).
  // It has to agree with the library, since check picks its error bound by it.
  static constexpr int kT = 1200;
  static StatusCode run(const float* s, int n, float* d, int m, int a, uint8_t* b) { return ovksAutoCorrNorm_32f(s, n, d, m, a, b); }
};
template <>
struct Tr<double> {
  using R = double;
  static constexpr bool kC = false;
  static constexpr DataTypeCode kType = Type64f;
  static constexpr int kT = 1200;
  static StatusCode run(const double* s, int n, double* d, int m, int a, uint8_t* b) { return ovksAutoCorrNorm_64f(s, n, d, m, a, b); }
};
template <>
struct Tr<Complex32f> {
  using R = float;
  static constexpr bool kC = true;
  static constexpr DataTypeCode kType = Type32fc;
  static constexpr int kT = 128;
  static StatusCode run(const Complex32f* s, int n, Complex32f* d, int m, int a, uint8_t* b) { return ovksAutoCorrNorm_32fc(s, n, d, m, a, b); }
};
template <>
struct Tr<Complex64f> {
  using R = double;
  static constexpr bool kC = true;
  static constexpr DataTypeCode kType = Type64fc;
  static constexpr int kT = 128;
  static StatusCode run(const Complex64f* s, int n, Complex64f* d, int m, int a, uint8_t* b) { return ovksAutoCorrNorm_64fc(s, n, d, m, a, b); }
};

using cl = std::complex<long double>;
// The branch must be if constexpr, because a plain float has no re or im to compile against.
template <class T>
cl toC(const T& v) {
  if constexpr (std::is_floating_point_v<T>) return cl(v, 0);
  else return cl(v.re, v.im);
}

// Complex samples are drawn as 2 n reals and copied bytewise, so T must be exactly two R laid out
// as re, im.
template <class T>
std::vector<T> data(int n, uint64_t seed) {
  using R = typename Tr<T>::R;
  const auto v = ovktest::uniform<R>(std::size_t(n) * (Tr<T>::kC ? 2 : 1), R(-1), R(1), seed);
  std::vector<T> out(n);
  std::memcpy(out.data(), v.data(), v.size() * sizeof(R));
  return out;
}

// Runs one case and checks it; returns false on the first failure.
template <class T>
void check(int srcLen, int dstLen, int alg, int norm) {
  using R = typename Tr<T>::R;
  const auto x = data<T>(srcLen, 17 + srcLen);
  // Starting at -1 makes a query that never stores a size fail the check against 64.
  int size = -1;
  ASSERT_EQ(ovksAutoCorrNormGetBufferSize(srcLen, dstLen, Tr<T>::kType, alg | norm, &size), StatusOk);
  ASSERT_GE(size, 64);
  ovktest::Guarded<uint8_t> buf(size);
  ovktest::Guarded<T> d(dstLen);
  ASSERT_EQ(Tr<T>::run(x.data(), srcLen, d.data(), dstLen, alg | norm, buf.data()), StatusOk);
  const int count = std::min(srcLen, dstLen);
  // Predicts the path the library takes. It only selects the bound; the reference sum is the same
  // for both.
  const bool fft = alg == AlgFft || (alg == AlgAuto && count >= Tr<T>::kT);
  // Smallest order, at least 1, with 2^order >= 2 srcLen: for srcLen 333 the target is 666, giving
  // 1024 and order 10.
  int order = 1;
  while ((1 << order) < 2 * srcLen) ++order;
  const long double eps = std::numeric_limits<R>::epsilon();
  long double energy = 0;
  for (const auto& v : x) energy += std::norm(toC(v));
  for (int k = 0; k < dstLen; ++k) {
    const cl got = toC(d[k]);
    // No sample pairs overlap from lag srcLen on, so zero is required exactly, even after an FFT.
    // With lengths 5 and 9 these are lags 5 to 8.
    if (k >= srcLen) {
      ASSERT_EQ(got, cl(0)) << k;
      continue;
    }
    cl r = 0;
    long double mag = 0;
    for (int n = 0; n + k < srcLen; ++n) {
      // The conjugate belongs on the earlier sample; moving it to the other one flips the sign of
      // the imaginary part.
      const cl t = std::conj(toC(x[n])) * toC(x[n + k]);
      r += t;
      mag += std::abs(t);
    }
    long double div = 1;
    if (norm == AlgNormA) div = srcLen;
    // Never zero, as lags from srcLen on have already been skipped. For srcLen 5 and lag 4 it is
    // 1, where AlgNormA still divides by 5.
    if (norm == AlgNormB) div = srcLen - k;
    r /= div;
    // FFT rounding error scales with the whole signal's energy, so that bound does not shrink at
    // high lags; the direct one follows the terms of its own lag.
    long double bound = fft ? 8 * order * eps * energy : 4 * (srcLen - k) * eps * mag;
    bound = bound / div + 2 * eps * std::abs(r);
    ASSERT_LE(std::abs(got - r), bound + 1e-300L) << srcLen << " " << dstLen << " alg " << alg << " norm " << norm << " k " << k;
  }
}

template <class T>
void allCases() {
  const int t = Tr<T>::kT;
  // With t + 50 samples, t - 1 lags stay direct and t lags switch to the FFT. The row with 3 t
  // lags has count t, so it pairs the FFT with a long zero tail.
  struct C { int srcLen, dstLen, alg; } cases[] = {
      {1, 1, AlgAuto}, {1, 4, AlgFft}, {5, 9, AlgDirect}, {5, 9, AlgFft}, {100, 37, AlgAuto},
      {t + 50, t - 1, AlgAuto}, {t + 50, t, AlgAuto}, {t, 3 * t, AlgAuto}, {333, 333, AlgFft},
      {1000, 1000, AlgDirect},
  };
  for (const auto& c : cases)
    for (int norm : {AlgNormNone, AlgNormA, AlgNormB}) check<T>(c.srcLen, c.dstLen, c.alg, norm);
}

TEST(AutoCorr, Float) { allCases<float>(); }
TEST(AutoCorr, Double) { allCases<double>(); }
TEST(AutoCorr, ComplexFloat) { allCases<Complex32f>(); }
TEST(AutoCorr, ComplexDouble) { allCases<Complex64f>(); }

TEST(AutoCorr, BufferSizes) {
  int s = -1;
  ASSERT_EQ(ovksAutoCorrNormGetBufferSize(1199, 1199, Type32f, AlgAuto, &s), StatusOk);
  EXPECT_EQ(s, 64);
  ASSERT_EQ(ovksAutoCorrNormGetBufferSize(1200, 1200, Type32f, AlgAuto, &s), StatusOk);
  // 4096 is the first power of two not below 2 * 1200, and 4 is the size of a float.
  EXPECT_GT(s, 64 + 4 * 4096);
  // The smaller length decides: 127 is below the complex threshold of 128, although 500 lags are
  // asked for.
  ASSERT_EQ(ovksAutoCorrNormGetBufferSize(127, 500, Type32fc, AlgNormB, &s), StatusOk);
  EXPECT_EQ(s, 64);
  EXPECT_EQ(ovksAutoCorrNormGetBufferSize(10, 10, Type32f, 0x300, &s), StatusBadAlgorithmWord);
  EXPECT_EQ(ovksAutoCorrNormGetBufferSize(10, 10, Type32f, 3, &s), StatusBadAlgorithmWord);
  // Seeded with a nonzero value so that the zero expected below proves the failing query wrote it.
  s = 5;
  EXPECT_EQ(ovksAutoCorrNormGetBufferSize(10, 10, Type16s, AlgAuto, &s), StatusBadDataType);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(ovksAutoCorrNormGetBufferSize(0, 10, Type32f, AlgAuto, &s), StatusBadSize);
  EXPECT_EQ(ovksAutoCorrNormGetBufferSize(10, 10, Type32f, AlgAuto, nullptr), StatusNullPointer);
}

TEST(AutoCorr, ErrorsInOrderWriteNothing) {
  float x[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ovktest::Guarded<float> d(8);
  ovktest::Guarded<uint8_t> buf(64);
  d.fill(-7.0f);
  // Rows with several bad arguments fix the order of the checks: null pointer first, then size,
  // then algorithm word. The fields are not in the order of the call's parameters.
  struct C { const float* s; float* dst; uint8_t* b; int n, m, alg; StatusCode want; } cases[] = {
      {nullptr, d.data(), buf.data(), 0, 8, 0x300, StatusNullPointer},
      {x, nullptr, buf.data(), 8, 8, 0, StatusNullPointer},
      {x, d.data(), nullptr, 8, 8, AlgDirect, StatusNullPointer},
      {x, d.data(), buf.data(), 0, 8, 0x300, StatusBadSize},
      {x, d.data(), buf.data(), 8, 0, 0, StatusBadSize},
      {x, d.data(), buf.data(), 8, 8, 3, StatusBadAlgorithmWord},
      {x, d.data(), buf.data(), 8, 8, 0x300, StatusBadAlgorithmWord},
      {x, d.data(), buf.data(), 8, 8, AlgDirect | 0x400, StatusBadAlgorithmWord},
      {x, d.data(), buf.data(), (1 << 29) + 1, 8, AlgFft, StatusBadFftOrder},
  };
  for (const auto& c : cases) {
    d.snapshot();
    EXPECT_EQ(ovksAutoCorrNorm_32f(c.s, c.n, c.dst, c.m, c.alg, c.b), c.want);
    EXPECT_TRUE(d.unchanged());
  }
  // Bits 16 to 31 are ignored.
  ASSERT_EQ(ovksAutoCorrNorm_32f(x, 8, d.data(), 8, AlgDirect | 0x7FFF0000, buf.data()), StatusOk);
  // Lag 0 is the sum of squares 1 + 4 + ... + 64 = 204, exact in float.
  EXPECT_EQ(d[0], 204.0f);
}

}  // namespace
