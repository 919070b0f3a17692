// Checks of the DFT front-ends against FFTW in long double, shared by the
// DFT test programs: every direction, in and out of place, with spec, init
// and work buffers of exactly the reported sizes (guarded).
#ifndef OVK_TESTS_SIGNAL_DFT_CHECK_H
#define OVK_TESTS_SIGNAL_DFT_CHECK_H
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace dftcheck {

using ovktest::Guarded;
using cl = std::complex<long double>;

constexpr int kFlags[] = {FftDivFwdByN, FftDivInvByN, FftDivBySqrtN, FftNoDivision};

// Unscaled reference DFT in long double (sign -1 forward, +1 inverse).
std::vector<cl> refDft(const std::vector<cl>& x, bool inverse) {
  const int n = static_cast<int>(x.size());
  std::vector<cl> in(x), y(n);
  fftwl_plan p = fftwl_plan_dft_1d(n, reinterpret_cast<fftwl_complex*>(in.data()),
                                   reinterpret_cast<fftwl_complex*>(y.data()),
                                   inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_ESTIMATE);
  fftwl_execute(p);
  fftwl_destroy_plan(p);
  return y;
}

long double flagScale(int flag, int n, bool inverse) {
  switch (flag) {
    case FftDivFwdByN: return inverse ? 1.0L : 1.0L / n;
    case FftDivInvByN: return inverse ? 1.0L / n : 1.0L;
    case FftDivBySqrtN: return 1.0L / std::sqrt(static_cast<long double>(n));
    default: return 1.0L;
  }
}

double relRms(const std::vector<cl>& got, const std::vector<cl>& want) {
  long double e = 0, r = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    e += std::norm(got[i] - want[i]);
    r += std::norm(want[i]);
  }
  return static_cast<double>(r == 0 ? std::sqrt(e) : std::sqrt(e / r));
}

// A small multiple of log2(N) eps.
template <class T>
double bound(int n) {
  return 3.0 * (std::log2(static_cast<double>(n)) + 1) * std::numeric_limits<T>::epsilon();
}

struct Buffers {
  std::unique_ptr<Guarded<uint8_t>> spec, init, work;
  static uint8_t* p(std::unique_ptr<Guarded<uint8_t>>& g) { return g ? g->data() : nullptr; }
  Buffers(int s, int i, int w) {
    if (s > 0) spec = std::make_unique<Guarded<uint8_t>>(s);
    if (i > 0) init = std::make_unique<Guarded<uint8_t>>(i);
    if (w > 0) work = std::make_unique<Guarded<uint8_t>>(w);
  }
  uint8_t* s() { return p(spec); }
  uint8_t* i() { return p(init); }
  uint8_t* w() { return p(work); }
};

template <class T>
struct Api;
template <>
struct Api<float> {
  using C = Complex32f;
  static constexpr auto getSizeC = ovksDFTGetSize_C_32fc;
  static constexpr auto initC = ovksDFTInit_C_32fc;
  static constexpr auto fwdC = ovksDFTFwd_CToC_32fc;
  static constexpr auto invC = ovksDFTInv_CToC_32fc;
  static constexpr auto getSizeS = ovksDFTGetSize_C_32f;
  static constexpr auto initS = ovksDFTInit_C_32f;
  static constexpr auto fwdS = ovksDFTFwd_CToC_32f;
  static constexpr auto invS = ovksDFTInv_CToC_32f;
  static constexpr auto getSizeR = ovksDFTGetSize_R_32f;
  static constexpr auto initR = ovksDFTInit_R_32f;
  static constexpr decltype(&ovksDFTFwd_RToCCS_32f) fwdR[3] = {
      ovksDFTFwd_RToCCS_32f, ovksDFTFwd_RToPack_32f, ovksDFTFwd_RToPerm_32f};
  static constexpr decltype(&ovksDFTInv_CCSToR_32f) invR[3] = {
      ovksDFTInv_CCSToR_32f, ovksDFTInv_PackToR_32f, ovksDFTInv_PermToR_32f};
};
template <>
struct Api<double> {
  using C = Complex64f;
  static constexpr auto getSizeC = ovksDFTGetSize_C_64fc;
  static constexpr auto initC = ovksDFTInit_C_64fc;
  static constexpr auto fwdC = ovksDFTFwd_CToC_64fc;
  static constexpr auto invC = ovksDFTInv_CToC_64fc;
  static constexpr auto getSizeS = ovksDFTGetSize_C_64f;
  static constexpr auto initS = ovksDFTInit_C_64f;
  static constexpr auto fwdS = ovksDFTFwd_CToC_64f;
  static constexpr auto invS = ovksDFTInv_CToC_64f;
  static constexpr auto getSizeR = ovksDFTGetSize_R_64f;
  static constexpr auto initR = ovksDFTInit_R_64f;
  static constexpr decltype(&ovksDFTFwd_RToCCS_64f) fwdR[3] = {
      ovksDFTFwd_RToCCS_64f, ovksDFTFwd_RToPack_64f, ovksDFTFwd_RToPerm_64f};
  static constexpr decltype(&ovksDFTInv_CCSToR_64f) invR[3] = {
      ovksDFTInv_CCSToR_64f, ovksDFTInv_PackToR_64f, ovksDFTInv_PermToR_64f};
};

template <class T>
std::vector<cl> randomComplex(size_t n, uint64_t seed) {
  auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  std::vector<cl> x(n);
  for (size_t i = 0; i < n; ++i)
    x[i] = cl(static_cast<T>(v[2 * i]), static_cast<T>(v[2 * i + 1]));
  return x;
}

// A spec of the type built in exactly sized guarded buffers.
template <class GetSize, class Init>
std::unique_ptr<Buffers> makeSpec(GetSize getSize, Init init, int n, int flag) {
  int s = -1, i = -1, w = -1;
  EXPECT_EQ(getSize(n, flag, HintNone, &s, &i, &w), StatusOk) << n;
  auto b = std::make_unique<Buffers>(s, i, w);
  EXPECT_EQ(init(n, flag, HintNone, b->s(), b->i()), StatusOk) << n;
  return b;
}

// Interleaved complex: forward and inverse, out of place and in place.
// Random data exact in single precision and its forward spectrum; the
// inverse transform is checked on the conjugate data, whose inverse spectrum
// is the conjugate of that spectrum.
struct Case {
  std::vector<cl> x, X;
};
Case makeCase(int n, uint64_t seed) {
  Case c{randomComplex<float>(n, seed), {}};
  c.X = refDft(c.x, false);
  return c;
}
std::vector<cl> conjOf(const std::vector<cl>& v) {
  std::vector<cl> r(v.size());
  for (size_t k = 0; k < v.size(); ++k) r[k] = std::conj(v[k]);
  return r;
}

template <class T>
void checkComplex(int n, int flag, const Case& cs) {
  using A = Api<T>;
  using C = typename A::C;
  auto b = makeSpec(A::getSizeC, A::initC, n, flag);
  const auto* spec = reinterpret_cast<const DftSpec*>(b->s());
  for (bool inverse : {false, true}) {
    const auto x = inverse ? conjOf(cs.x) : cs.x;
    auto want = inverse ? conjOf(cs.X) : cs.X;
    const long double sc = flagScale(flag, n, inverse);
    for (auto& v : want) v *= sc;
    Guarded<C> src(n), dst(n);
    for (int k = 0; k < n; ++k) src[k] = {static_cast<T>(x[k].real()), static_cast<T>(x[k].imag())};
    ASSERT_EQ((inverse ? A::invC : A::fwdC)(src.data(), dst.data(), spec, b->w()), StatusOk) << n;
    std::vector<cl> got(n);
    for (int k = 0; k < n; ++k) got[k] = cl(dst[k].re, dst[k].im);
    EXPECT_LE(relRms(got, want), bound<T>(n)) << "n " << n << " flag " << flag << " inv " << inverse;
    ASSERT_EQ((inverse ? A::invC : A::fwdC)(src.data(), src.data(), spec, b->w()), StatusOk);
    EXPECT_EQ(std::memcmp(src.data(), dst.data(), n * sizeof(C)), 0) << "in place, n " << n;
  }
}

template <class T>
void checkSplit(int n, int flag, const Case& cs) {
  using A = Api<T>;
  auto b = makeSpec(A::getSizeS, A::initS, n, flag);
  const auto* spec = reinterpret_cast<const DftSpec*>(b->s());
  for (bool inverse : {false, true}) {
    const auto x = inverse ? conjOf(cs.x) : cs.x;
    auto want = inverse ? conjOf(cs.X) : cs.X;
    const long double sc = flagScale(flag, n, inverse);
    for (auto& v : want) v *= sc;
    Guarded<T> sr(n), si(n), dr(n), di(n);
    for (int k = 0; k < n; ++k) sr[k] = static_cast<T>(x[k].real()), si[k] = static_cast<T>(x[k].imag());
    auto fn = inverse ? A::invS : A::fwdS;
    ASSERT_EQ(fn(sr.data(), si.data(), dr.data(), di.data(), spec, b->w()), StatusOk) << n;
    std::vector<cl> got(n);
    for (int k = 0; k < n; ++k) got[k] = cl(dr[k], di[k]);
    EXPECT_LE(relRms(got, want), bound<T>(n)) << "n " << n << " flag " << flag << " inv " << inverse;
    ASSERT_EQ(fn(sr.data(), si.data(), sr.data(), si.data(), spec, b->w()), StatusOk);
    EXPECT_EQ(std::memcmp(sr.data(), dr.data(), n * sizeof(T)), 0);
    EXPECT_EQ(std::memcmp(si.data(), di.data(), n * sizeof(T)), 0);
  }
}

// Positions of Re X_k and Im X_k in the CCS, Pack and Perm layouts (-1: not
// stored, the value is zero).
void layoutPos(int layout, int n, int k, int& re, int& im) {
  if (layout == 0) {
    re = 2 * k, im = 2 * k + 1;
    return;
  }
  if (k == 0) {
    re = 0, im = -1;
    return;
  }
  if (n % 2 == 0 && k == n / 2) {
    re = layout == 1 ? n - 1 : 1, im = -1;
    return;
  }
  if (layout == 1) re = 2 * k - 1, im = 2 * k;
  else if (n % 2 == 0) re = 2 * k, im = 2 * k + 1;
  else re = 2 * k - 1, im = 2 * k;
}

// The real data is the real part of the case's data; its spectrum follows
// from the complex one as (X[k] + conj(X[n-k])) / 2.
template <class T>
void checkReal(int n, int flag, const Case& cs) {
  using A = Api<T>;
  auto b = makeSpec(A::getSizeR, A::initR, n, flag);
  const auto* spec = reinterpret_cast<const DftSpec*>(b->s());
  std::vector<long double> v(n);
  for (int k = 0; k < n; ++k) v[k] = cs.x[k].real();
  std::vector<cl> X(n);
  for (int k = 0; k < n; ++k) X[k] = (cs.X[k] + std::conj(cs.X[(n - k) % n])) / 2.0L;
  const long double fsc = flagScale(flag, n, false), isc = flagScale(flag, n, true);
  const int h = n / 2;
  for (int layout = 0; layout < 3; ++layout) {
    const int len = layout == 0 ? (n % 2 == 0 ? n + 2 : n + 1) : n;
    Guarded<T> src(n), spec1(len);
    for (int k = 0; k < n; ++k) src[k] = static_cast<T>(v[k]);
    ASSERT_EQ(A::fwdR[layout](src.data(), spec1.data(), spec, b->w()), StatusOk) << n;
    std::vector<cl> got, want;
    for (int k = 0; k <= h; ++k) {
      int re, im;
      layoutPos(layout, n, k, re, im);
      got.emplace_back(spec1[re], im < 0 ? 0 : spec1[im]);
      want.push_back(X[k] * fsc);
      if (im < 0 && layout == 0) {
        EXPECT_EQ(spec1[2 * k + 1], T(0));
      }
    }
    EXPECT_LE(relRms(got, want), bound<T>(n)) << "fwd n " << n << " layout " << layout << " flag " << flag;
    // in place: a buffer with room for the layout
    Guarded<T> io(len);
    for (int k = 0; k < n; ++k) io[k] = src[k];
    ASSERT_EQ(A::fwdR[layout](io.data(), io.data(), spec, b->w()), StatusOk);
    EXPECT_EQ(std::memcmp(io.data(), spec1.data(), len * sizeof(T)), 0) << "in place fwd n " << n;
    // inverse of the exact spectrum
    Guarded<T> in(len), out(n);
    for (int k = 0; k < len; ++k) in[k] = 0;
    for (int k = 0; k <= h; ++k) {
      int re, im;
      layoutPos(layout, n, k, re, im);
      in[re] = static_cast<T>(X[k].real());
      if (im >= 0) in[im] = static_cast<T>(X[k].imag());
    }
    // the inverse of the spectrum (rounded to T, within the error budget) is
    // n times the real data
    ASSERT_EQ(A::invR[layout](in.data(), out.data(), spec, b->w()), StatusOk) << n;
    std::vector<cl> g2(n), w2(n);
    for (int k = 0; k < n; ++k) g2[k] = cl(out[k], 0), w2[k] = cl(v[k] * n * isc, 0);
    EXPECT_LE(relRms(g2, w2), bound<T>(n)) << "inv n " << n << " layout " << layout << " flag " << flag;
    ASSERT_EQ(A::invR[layout](in.data(), in.data(), spec, b->w()), StatusOk);
    EXPECT_EQ(std::memcmp(in.data(), out.data(), n * sizeof(T)), 0) << "in place inv n " << n;
  }
}

// Every length of a band of 256, each with one normalisation in turn, in
// both layouts: split and real data each take one precision per length and
// the other one on the neighbouring pair of lengths (both precisions see odd
// and even lengths of every residue).
inline void checkLayoutBand(int band) {
  const int lo = band * 256 + 1;
  for (int n = lo; n < lo + 256; ++n) {
    const Case cs = makeCase(n, n);
    if (n % 4 < 2) {
      checkSplit<float>(n, kFlags[(n + 2) % 4], cs);
      checkReal<double>(n, kFlags[n % 4], cs);
    } else {
      checkSplit<double>(n, kFlags[(n + 3) % 4], cs);
      checkReal<float>(n, kFlags[(n + 1) % 4], cs);
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// Every length of a band of 256 of interleaved complex data, each with one
// normalisation in turn, in both precisions.
inline void checkComplexBand(int band) {
  const int lo = band * 256 + 1;
  for (int n = lo; n < lo + 256; ++n) {
    const Case cs = makeCase(n, n);
    checkComplex<float>(n, kFlags[n % 4], cs);
    checkComplex<double>(n, kFlags[(n + 1) % 4], cs);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace dftcheck

#endif  // OVK_TESTS_SIGNAL_DFT_CHECK_H
