// Power-of-two FFT: every type, order, normalisation, direction and layout in
// and out of place against FFTW (double precision), self-tests at the largest
// orders, sizes, and every documented error with nothing written.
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

namespace {

using ovktest::Guarded;
using cd = std::complex<double>;

// The position in this array matters: above kAllFlagsMax, forOrders picks the entry at order % 4,
// so order 14 runs with FftDivBySqrtN and order 15 with FftNoDivision. Reordering the list changes
// which large orders cover which flag.
constexpr int kFlags[] = {FftDivFwdByN, FftDivInvByN, FftDivBySqrtN, FftNoDivision};

// Reference DFT in double precision (sign -1 forward, +1 inverse), unscaled.
std::vector<cd> refDft(const std::vector<cd>& x, bool inverse) {
  const int n = static_cast<int>(x.size());
  std::vector<cd> y(n);
  // std::complex<double> has the same layout as fftw_complex, so the casts are only a change of
  // view. Dropping const is harmless to the caller because FFTW_ESTIMATE plans without touching
  // the arrays, and an out-of-place complex transform preserves its input. The plan is tied to
  // these two arrays and has to be executed before y is handed back.
  fftw_plan p = fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(const_cast<cd*>(x.data())),
                                 reinterpret_cast<fftw_complex*>(y.data()),
                                 inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_ESTIMATE);
  fftw_execute(p);
  fftw_destroy_plan(p);
  return y;
}

// Factor that turns the unscaled FFTW result into what the library should give for this flag and
// direction. For order 3, FftDivFwdByN gives 1/8 forward and 1 inverse, while FftDivBySqrtN gives
// 1/sqrt(8) both ways. FftNoDivision falls to the default.
double flagScale(int flag, int order, bool inverse) {
  const double n = std::ldexp(1.0, order);
  switch (flag) {
    case FftDivFwdByN: return inverse ? 1.0 : 1.0 / n;
    case FftDivInvByN: return inverse ? 1.0 / n : 1.0;
    case FftDivBySqrtN: return 1.0 / std::sqrt(n);
    default: return 1.0;
  }
}

// Error energy over reference energy, then the root. Both sums run over the same elements, so the
// count cancels and no mean is needed. The length is taken from want, so got must be at least as
// long.
double relRms(const std::vector<cd>& got, const std::vector<cd>& want) {
  double e = 0, r = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    e += std::norm(got[i] - want[i]);
    r += std::norm(want[i]);
  }
  // With an all-zero reference the ratio would be 0/0 or infinite, so the absolute error is
  // returned instead.
  return r == 0 ? std::sqrt(e) : std::sqrt(e / r);
}

// Tolerance on the relative error. It grows with the number of radix-2 stages, the order, and the
// + 1 keeps it above zero for the one-point transform. For float at order 10 it is 3 * 11 *
// 1.19e-7, about 3.9e-6.
template <class T>
double bound(int order) {
  return 3.0 * (order + 1) * std::numeric_limits<T>::epsilon();
}

// Spec, init and work buffers of exactly the reported sizes, guarded; a
// reported size of 0 gives a null pointer.
struct Buffers {
  std::unique_ptr<Guarded<uint8_t>> spec, init, work;
  // Turns an absent buffer into the null pointer that the library must accept when it reported
  // size 0.
  uint8_t* p(std::unique_ptr<Guarded<uint8_t>>& g) { return g ? g->data() : nullptr; }
  Buffers(int s, int i, int w) {
    if (s > 0) spec = std::make_unique<Guarded<uint8_t>>(s);
    if (i > 0) init = std::make_unique<Guarded<uint8_t>>(i);
    if (w > 0) work = std::make_unique<Guarded<uint8_t>>(w);
  }
};

// The six families behind one interface.
template <class T>
struct Api;
template <>
struct Api<float> {
  using C = Complex32f;
  static constexpr auto getSizeC = ovksFFTGetSize_C_32fc;
  static constexpr auto initC = ovksFFTInit_C_32fc;
  static constexpr auto fwdC = ovksFFTFwd_CToC_32fc;
  static constexpr auto invC = ovksFFTInv_CToC_32fc;
  static constexpr auto fwdCI = ovksFFTFwd_CToC_32fc_I;
  static constexpr auto invCI = ovksFFTInv_CToC_32fc_I;
  static constexpr auto getSizeS = ovksFFTGetSize_C_32f;
  static constexpr auto initS = ovksFFTInit_C_32f;
  static constexpr auto fwdS = ovksFFTFwd_CToC_32f;
  static constexpr auto invS = ovksFFTInv_CToC_32f;
  static constexpr auto fwdSI = ovksFFTFwd_CToC_32f_I;
  static constexpr auto invSI = ovksFFTInv_CToC_32f_I;
  static constexpr auto getSizeR = ovksFFTGetSize_R_32f;
  static constexpr auto initR = ovksFFTInit_R_32f;
  // The array index is the layout number used by layoutLen and layoutPos: 0 is CCS, 1 is Pack, 2
  // is Perm. The three functions share one signature, which is why the type can be taken from the
  // first. The order must be the same in the four arrays, since checkReal uses one index for all
  // of them.
  static constexpr decltype(&ovksFFTFwd_RToCCS_32f) fwdR[3] = {
      ovksFFTFwd_RToCCS_32f, ovksFFTFwd_RToPack_32f, ovksFFTFwd_RToPerm_32f};
  static constexpr decltype(&ovksFFTInv_CCSToR_32f) invR[3] = {
      ovksFFTInv_CCSToR_32f, ovksFFTInv_PackToR_32f, ovksFFTInv_PermToR_32f};
  static constexpr decltype(&ovksFFTFwd_RToCCS_32f_I) fwdRI[3] = {
      ovksFFTFwd_RToCCS_32f_I, ovksFFTFwd_RToPack_32f_I, ovksFFTFwd_RToPerm_32f_I};
  static constexpr decltype(&ovksFFTInv_CCSToR_32f_I) invRI[3] = {
      ovksFFTInv_CCSToR_32f_I, ovksFFTInv_PackToR_32f_I, ovksFFTInv_PermToR_32f_I};
  static constexpr int kMaxOrder = 27;
};
template <>
struct Api<double> {
  using C = Complex64f;
  static constexpr auto getSizeC = ovksFFTGetSize_C_64fc;
  static constexpr auto initC = ovksFFTInit_C_64fc;
  static constexpr auto fwdC = ovksFFTFwd_CToC_64fc;
  static constexpr auto invC = ovksFFTInv_CToC_64fc;
  static constexpr auto fwdCI = ovksFFTFwd_CToC_64fc_I;
  static constexpr auto invCI = ovksFFTInv_CToC_64fc_I;
  static constexpr auto getSizeS = ovksFFTGetSize_C_64f;
  static constexpr auto initS = ovksFFTInit_C_64f;
  static constexpr auto fwdS = ovksFFTFwd_CToC_64f;
  static constexpr auto invS = ovksFFTInv_CToC_64f;
  static constexpr auto fwdSI = ovksFFTFwd_CToC_64f_I;
  static constexpr auto invSI = ovksFFTInv_CToC_64f_I;
  static constexpr auto getSizeR = ovksFFTGetSize_R_64f;
  static constexpr auto initR = ovksFFTInit_R_64f;
  static constexpr decltype(&ovksFFTFwd_RToCCS_64f) fwdR[3] = {
      ovksFFTFwd_RToCCS_64f, ovksFFTFwd_RToPack_64f, ovksFFTFwd_RToPerm_64f};
  static constexpr decltype(&ovksFFTInv_CCSToR_64f) invR[3] = {
      ovksFFTInv_CCSToR_64f, ovksFFTInv_PackToR_64f, ovksFFTInv_PermToR_64f};
  static constexpr decltype(&ovksFFTFwd_RToCCS_64f_I) fwdRI[3] = {
      ovksFFTFwd_RToCCS_64f_I, ovksFFTFwd_RToPack_64f_I, ovksFFTFwd_RToPerm_64f_I};
  static constexpr decltype(&ovksFFTInv_CCSToR_64f_I) invRI[3] = {
      ovksFFTInv_CCSToR_64f_I, ovksFFTInv_PackToR_64f_I, ovksFFTInv_PermToR_64f_I};
  static constexpr int kMaxOrder = 26;
};

// Orders to run with every flag, and above them one flag per order.
constexpr int kAllFlagsMax = 13;
// Caps forOrders whatever maximum the caller passes, so the orders of 27 and 26 given by the tests
// stop at 20 here. Larger orders are covered by selfTest, without FFTW.
constexpr int kTestedMax = 20;

// Values are rounded to T before being widened back to double. The reference transform then sees
// exactly the numbers the library sees; otherwise the float input rounding would be counted as
// transform error.
template <class T>
std::vector<cd> randomComplex(size_t n, uint64_t seed) {
  auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  std::vector<cd> x(n);
  for (size_t i = 0; i < n; ++i) x[i] = cd(static_cast<T>(v[2 * i]), static_cast<T>(v[2 * i + 1]));
  return x;
}

// Checks one order and flag for interleaved data, both directions with a single spec. The
// out-of-place result is compared with FFTW within a tolerance, and the in-place result is then
// compared with the out-of-place one bit for bit.
template <class T>
void checkInterleaved(int order, int flag) {
  using A = Api<T>;
  using C = typename A::C;
  int s = 0, i = 0, w = 0;
  ASSERT_EQ(A::getSizeC(order, flag, HintNone, &s, &i, &w), StatusOk);
  // The buffers live in this scope because the spec and work memory must remain valid through
  // every transform below.
  Buffers b(s, i, w);
  FftSpec* spec = nullptr;
  ASSERT_EQ(A::initC(&spec, order, flag, HintNone, b.p(b.spec), b.p(b.init)), StatusOk);
  const size_t n = size_t(1) << order;
  const auto x = randomComplex<T>(n, 11 + order);
  for (bool inverse : {false, true}) {
    auto want = refDft(x, inverse);
    const double sc = flagScale(flag, order, inverse);
    // FFTW does not scale, so the normalisation is applied to the reference rather than removed
    // from the result under test.
    for (auto& v : want) v *= sc;
    Guarded<C> src(n), dst(n);
    for (size_t k = 0; k < n; ++k) src[k] = {static_cast<T>(x[k].real()), static_cast<T>(x[k].imag())};
    ASSERT_EQ((inverse ? A::invC : A::fwdC)(src.data(), dst.data(), spec, b.p(b.work)), StatusOk);
    std::vector<cd> got(n);
    for (size_t k = 0; k < n; ++k) got[k] = cd(dst[k].re, dst[k].im);
    EXPECT_LE(relRms(got, want), bound<T>(order)) << "order " << order << " flag " << flag << " inv " << inverse;
    // The source must survive the out-of-place call. The in-place call below also depends on it,
    // because it takes src as its input.
    for (size_t k = 0; k < n; ++k) EXPECT_EQ(src[k].re, static_cast<T>(x[k].real()));
    // Running in place on src leaves dst intact as the expected output. Comparing bytes is
    // stricter than comparing values: even 0 and -0 would differ.
    ASSERT_EQ((inverse ? A::invCI : A::fwdCI)(src.data(), spec, b.p(b.work)), StatusOk);
    EXPECT_EQ(std::memcmp(src.data(), dst.data(), n * sizeof(C)), 0) << "in place differs, order " << order;
  }
}

// Same sequence as checkInterleaved for separate real and imaginary arrays. The seed differs, so
// the two families are not fed the same data.
template <class T>
void checkSplit(int order, int flag) {
  using A = Api<T>;
  int s = 0, i = 0, w = 0;
  ASSERT_EQ(A::getSizeS(order, flag, HintNone, &s, &i, &w), StatusOk);
  Buffers b(s, i, w);
  FftSpec* spec = nullptr;
  ASSERT_EQ(A::initS(&spec, order, flag, HintNone, b.p(b.spec), b.p(b.init)), StatusOk);
  const size_t n = size_t(1) << order;
  const auto x = randomComplex<T>(n, 23 + order);
  for (bool inverse : {false, true}) {
    auto want = refDft(x, inverse);
    const double sc = flagScale(flag, order, inverse);
    for (auto& v : want) v *= sc;
    // Four separately guarded arrays, so an overrun of one part cannot land unnoticed in another.
    Guarded<T> sr(n), si(n), dr(n), di(n);
    for (size_t k = 0; k < n; ++k) {
      sr[k] = static_cast<T>(x[k].real());
      si[k] = static_cast<T>(x[k].imag());
    }
    ASSERT_EQ((inverse ? A::invS : A::fwdS)(sr.data(), si.data(), dr.data(), di.data(), spec, b.p(b.work)),
              StatusOk);
    std::vector<cd> got(n);
    for (size_t k = 0; k < n; ++k) got[k] = cd(dr[k], di[k]);
    EXPECT_LE(relRms(got, want), bound<T>(order)) << "order " << order << " flag " << flag << " inv " << inverse;
    // Overwrites sr and si, which are not read as input again; the next direction builds fresh
    // arrays from x.
    ASSERT_EQ((inverse ? A::invSI : A::fwdSI)(sr.data(), si.data(), spec, b.p(b.work)), StatusOk);
    EXPECT_EQ(std::memcmp(sr.data(), dr.data(), n * sizeof(T)), 0);
    EXPECT_EQ(std::memcmp(si.data(), di.data(), n * sizeof(T)), 0);
  }
}

// Position of R_k and I_k in each layout (-1: not stored).
size_t layoutLen(int layout, size_t n) { return layout == 0 ? n + 2 : n; }
// Gives the index of the real and imaginary part of bin k, for k from 0 to n/2. With n = 8, bin 2
// sits at 4 and 5 in CCS and Perm but at 3 and 4 in Pack. Bins 0 and n/2 are purely real for real
// input, so Pack and Perm store no imaginary part for them.
void layoutPos(int layout, size_t n, size_t k, long& re, long& im) {
  const size_t h = n / 2;
  if (layout == 0) {  // CCS
    re = 2 * k;
    im = 2 * k + 1;
  } else if (k == 0) {
    re = 0;
    im = -1;
  } else if (n > 1 && k == h) {
    // The middle bin goes last in Pack and directly after R0 in Perm: for n = 8, index 7 against
    // index 1. This case has to come before the general one, which would give the middle bin an
    // imaginary slot.
    re = layout == 1 ? long(n - 1) : 1;
    im = -1;
  } else {
    re = layout == 1 ? long(2 * k - 1) : long(2 * k);
    im = re + 1;
  }
}

// Checks one order and flag for real data in the three packed layouts. Each pass goes forward out
// of place, forward in place, inverse out of place and inverse in place, and the later steps take
// the verified output of the earlier ones as input.
template <class T>
void checkReal(int order, int flag) {
  using A = Api<T>;
  int s = 0, i = 0, w = 0;
  ASSERT_EQ(A::getSizeR(order, flag, HintNone, &s, &i, &w), StatusOk);
  Buffers b(s, i, w);
  FftSpec* spec = nullptr;
  ASSERT_EQ(A::initR(&spec, order, flag, HintNone, b.p(b.spec), b.p(b.init)), StatusOk);
  const size_t n = size_t(1) << order, h = n / 2;
  auto xr = ovktest::uniform<double>(n, -1.0, 1.0, 37 + order);
  std::vector<cd> x(n);
  for (size_t k = 0; k < n; ++k) x[k] = cd(static_cast<T>(xr[k]), 0);
  // The reference is a full complex transform with zero imaginary parts. Only bins 0 to n/2 are
  // compared, since the rest are their conjugates.
  auto spectrum = refDft(x, false);
  const double fsc = flagScale(flag, order, false), isc = flagScale(flag, order, true);
  for (int layout = 0; layout < 3; ++layout) {
    const size_t len = layoutLen(layout, n);
    Guarded<T> src(n), dst(len);
    for (size_t k = 0; k < n; ++k) src[k] = static_cast<T>(x[k].real());
    ASSERT_EQ(A::fwdR[layout](src.data(), dst.data(), spec, b.p(b.work)), StatusOk);
    std::vector<cd> got(h + 1), want(h + 1);
    for (size_t k = 0; k <= h; ++k) {
      long re, im;
      layoutPos(layout, n, k, re, im);
      // A part that the layout does not store counts as zero, which makes the three layouts
      // comparable with the same reference.
      got[k] = cd(dst[re], im >= 0 ? double(dst[im]) : 0.0);
      want[k] = spectrum[k] * fsc;
      if (n == 1 && k == 1) got[k] = want[k] = 0;
    }
    // CCS does have slots for the imaginary parts of the first and middle bins, and they must hold
    // exact zeros, not just small values.
    if (layout == 0) {
      EXPECT_EQ(dst[1], T(0));
      EXPECT_EQ(dst[n + 1], T(0)) << order;
    }
    EXPECT_LE(relRms(got, want), bound<T>(order)) << "fwd order " << order << " layout " << layout;
    // In place: N reals in, the packed spectrum out.
    Guarded<T> inPlace(len);
    for (size_t k = 0; k < n; ++k) inPlace[k] = src[k];
    ASSERT_EQ(A::fwdRI[layout](inPlace.data(), spec, b.p(b.work)), StatusOk);
    EXPECT_EQ(std::memcmp(inPlace.data(), dst.data(), len * sizeof(T)), 0);

    // Inverse of the packed spectrum; the unused CCS zeros must not matter.
    if (layout == 0) {
      // Junk in the two slots would show up in the output if the inverse read them.
      dst[1] = T(7);
      dst[n + 1] = T(-3);
    }
    Guarded<T> back(n);
    ASSERT_EQ(A::invR[layout](dst.data(), back.data(), spec, b.p(b.work)), StatusOk);
    std::vector<cd> gotX(n), wantX(n);
    // A forward and inverse pair without scaling multiplies the signal by n, and the two flag
    // factors are applied on top. At order 3 this gives 8 for FftNoDivision and 1 for the other
    // three flags, up to rounding.
    const double round = fsc * isc * static_cast<double>(n);
    for (size_t k = 0; k < n; ++k) {
      gotX[k] = cd(back[k], 0);
      wantX[k] = cd(x[k].real() * round, 0);
    }
    // The input of the inverse already carries the forward error, so the round trip is allowed
    // twice the bound.
    EXPECT_LE(relRms(gotX, wantX), 2 * bound<T>(order)) << "inv order " << order << " layout " << layout;
    // This destroys the spectrum in dst, so it comes last. Only n values are compared because the
    // CCS buffer is two elements longer than the real signal.
    ASSERT_EQ(A::invRI[layout](dst.data(), spec, b.p(b.work)), StatusOk);
    EXPECT_EQ(std::memcmp(dst.data(), back.data(), n * sizeof(T)), 0) << "inv in place, order " << order;
  }
}

// Calls f(order, flag) from order 0 upwards. With the maxima used below that is 14 orders with
// four flags each and 7 orders with one flag, 63 calls in all.
template <class F>
void forOrders(int maxOrder, F&& f) {
  for (int order = 0; order <= std::min(maxOrder, kTestedMax); ++order) {
    if (order <= kAllFlagsMax) {
      for (int flag : kFlags) f(order, flag);
    } else {
      f(order, kFlags[order % 4]);
    }
  }
}

TEST(Fft, Interleaved32fcAgainstFftw) { forOrders(27, checkInterleaved<float>); }
TEST(Fft, Interleaved64fcAgainstFftw) { forOrders(26, checkInterleaved<double>); }
TEST(Fft, Split32fAgainstFftw) { forOrders(27, checkSplit<float>); }
TEST(Fft, Split64fAgainstFftw) { forOrders(26, checkSplit<double>); }
TEST(Fft, Real32fAgainstFftw) { forOrders(27, checkReal<float>); }
TEST(Fft, Real64fAgainstFftw) { forOrders(26, checkReal<double>); }

TEST(FftSizes, ClosedFormsAndFirstSizingPass) {
  struct Case {
    // One function pointer type serves all the table rows because the sizing functions of the
    // different families have identical signatures.
    decltype(&ovksFFTGetSize_C_32fc) fn;
    int order, spec, init, work;
  };
  const Case cases[] = {
      {ovksFFTGetSize_C_32fc, 0, 2064, 0, 0},     {ovksFFTGetSize_R_32f, 0, 2057, 0, 0},
      {ovksFFTGetSize_C_64fc, 0, 2066, 0, 0},     {ovksFFTGetSize_R_64f, 0, 2066, 0, 0},
      {ovksFFTGetSize_C_32fc, 7, 4096, 0, 1152},  {ovksFFTGetSize_C_32fc, 6, 3072, 0, 0},
      {ovksFFTGetSize_C_32fc, 11, 20096, 2176, 16512}, {ovksFFTGetSize_R_32f, 11, 19136, 2176, 8320},
      {ovksFFTGetSize_C_32fc, 10, 18432, 0, 8320}, {ovksFFTGetSize_C_32f, 11, 20096, 2176, 16512},
      {ovksFFTGetSize_C_64fc, 12, 17 * 4096 + 1664, 2 * 4096 + 128, 16 * 4096 + 128},
      {ovksFFTGetSize_R_64f, 12, 16 * 4096 + 2048 + 1728, 2 * 4096 + 128, 8 * 4096 + 128},
  };
  for (const auto& c : cases) {
    // Starting from -1 proves that an expected 0 was really written and not just left over.
    int s = -1, i = -1, w = -1;
    ASSERT_EQ(c.fn(c.order, FftDivInvByN, HintNone, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, c.spec) << c.order;
    EXPECT_EQ(i, c.init) << c.order;
    EXPECT_EQ(w, c.work) << c.order;
    int s2, i2, w2;  // the hint changes nothing
    ASSERT_EQ(c.fn(c.order, FftDivInvByN, HintAccurate, &s2, &i2, &w2), StatusOk);
    EXPECT_EQ(s2, s);
  }
}

// The limits come in two steps: the first order past the range gives a general failure, a higher
// one a bad-order status. Sizing and init agree on this for complex data, but for real data init
// already reports a bad order where sizing still reports the general failure, as at order 29 for
// float.
TEST(FftSizes, OrderLimitsOfTheLayers) {
  int s, i, w;
  uint8_t mem[64 * 40];
  FftSpec* spec;
  EXPECT_EQ(ovksFFTGetSize_C_32fc(28, FftDivInvByN, HintNone, &s, &i, &w), StatusGeneralFailure);
  EXPECT_EQ(ovksFFTInit_C_32fc(&spec, 28, FftDivInvByN, HintNone, mem, mem), StatusGeneralFailure);
  EXPECT_EQ(ovksFFTGetSize_C_32fc(29, FftDivInvByN, HintNone, &s, &i, &w), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTInit_C_32fc(&spec, 29, FftDivInvByN, HintNone, mem, mem), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTGetSize_R_32f(29, FftDivInvByN, HintNone, &s, &i, &w), StatusGeneralFailure);
  EXPECT_EQ(ovksFFTInit_R_32f(&spec, 29, FftDivInvByN, HintNone, mem, mem), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTGetSize_R_32f(30, FftDivInvByN, HintNone, &s, &i, &w), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTGetSize_C_64fc(27, FftDivInvByN, HintNone, &s, &i, &w), StatusGeneralFailure);
  EXPECT_EQ(ovksFFTGetSize_R_64f(28, FftDivInvByN, HintNone, &s, &i, &w), StatusGeneralFailure);
  EXPECT_EQ(ovksFFTInit_R_64f(&spec, 28, FftDivInvByN, HintNone, mem, mem), StatusBadFftOrder);
  // A failing sizing pass still writes 64, 0, 64.
  EXPECT_EQ(s, 64);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(w, 64);
  // The order is tested before the output pointers, so null outputs do not change the status. Init
  // works the other way round: a null spec pointer is reported even though order 31 is bad too.
  EXPECT_EQ(ovksFFTGetSize_C_32fc(31, FftDivInvByN, HintNone, nullptr, nullptr, nullptr), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTGetSize_C_32fc(-1, FftDivInvByN, HintNone, nullptr, nullptr, nullptr), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTInit_C_32fc(nullptr, 31, FftDivInvByN, HintNone, mem, mem), StatusNullPointer);
}

// Builds a C_32fc spec of the order in owned memory.
struct Spec32fc {
  std::vector<uint8_t> spec, init, work;
  FftSpec* p = nullptr;
  // Uses EXPECT rather than ASSERT because the fatal macros return from the function, which a
  // constructor does not allow.
  Spec32fc(int order, int flag) {
    int s, i, w;
    EXPECT_EQ(ovksFFTGetSize_C_32fc(order, flag, HintNone, &s, &i, &w), StatusOk);
    spec.resize(s);
    // The extra byte keeps data() non-null when the reported size is 0, as an empty vector may
    // return null. A null argument in the tests is then always a deliberate one.
    init.resize(i + 1);
    work.resize(w + 1);
    EXPECT_EQ(ovksFFTInit_C_32fc(&p, order, flag, HintNone, spec.data(), init.data()), StatusOk);
  }
};

TEST(FftErrors, StatusesWithNothingWritten) {
  Spec32fc s8(8, FftDivInvByN), s7(7, FftDivInvByN);
  const size_t n = 256;
  Guarded<Complex32f> src(n), dst(n);
  // Source and destination get different contents, so a stray copy or transform would change dst
  // and be caught by the snapshot.
  src.fill({1, 2});
  dst.fill({3, 4});
  dst.snapshot();
  EXPECT_EQ(ovksFFTFwd_CToC_32fc(src.data(), dst.data(), nullptr, s8.work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTFwd_CToC_32fc(nullptr, dst.data(), s8.p, s8.work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTFwd_CToC_32fc(src.data(), nullptr, s8.p, s8.work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTFwd_CToC_32fc(src.data(), dst.data(), s8.p, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFFTInv_CToC_32fc_I(dst.data(), s8.p, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFFTInv_CToC_32fc_I(nullptr, s8.p, s8.work.data()), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
  // Order 7 needs no buffer.
  EXPECT_EQ(ovksFFTFwd_CToC_32fc(src.data(), dst.data(), s7.p, nullptr), StatusOk);
  // The successful call has just written dst, so a new snapshot is needed before the next group of
  // failures.
  dst.snapshot();
  // Another type's spec: mismatch.
  int s, i, w;
  ASSERT_EQ(ovksFFTGetSize_R_32f(8, FftDivInvByN, HintNone, &s, &i, &w), StatusOk);
  std::vector<uint8_t> rmem(s), rwork(w);
  FftSpec* rs;
  ASSERT_EQ(ovksFFTInit_R_32f(&rs, 8, FftDivInvByN, HintNone, rmem.data(), nullptr), StatusOk);
  EXPECT_EQ(ovksFFTFwd_CToC_32fc(src.data(), dst.data(), rs, rwork.data()), StatusSpecMismatch);
  // For the complex split form the spec type is checked first: with every data pointer null, the
  // mismatch is still what gets reported.
  EXPECT_EQ(ovksFFTFwd_CToC_32f(nullptr, nullptr, nullptr, nullptr, s8.p, nullptr), StatusSpecMismatch);
  float* fd = reinterpret_cast<float*>(dst.data());
  EXPECT_EQ(ovksFFTFwd_RToPerm_32f(fd, fd, s8.p, nullptr), StatusSpecMismatch);
  EXPECT_EQ(ovksFFTFwd_RToPerm_32f(nullptr, fd, rs, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFFTInv_PermToR_32f_I(fd, nullptr, nullptr), StatusNullPointer);
  ASSERT_EQ(ovksFFTGetSize_R_32f(9, FftDivInvByN, HintNone, &s, &i, &w), StatusOk);
  std::vector<uint8_t> r9(s);
  FftSpec* rs9;
  ASSERT_EQ(ovksFFTInit_R_32f(&rs9, 9, FftDivInvByN, HintNone, r9.data(), nullptr), StatusOk);
  // Source, destination and spec are valid here, so the status can only come from the missing work
  // buffer, which order 9 needs.
  EXPECT_EQ(ovksFFTFwd_RToCCS_32f(fd, fd, rs9, nullptr), StatusNullPointer);  // the engine's check
  EXPECT_TRUE(dst.unchanged());
}

// Split, double-precision and real forms: each null argument in its place,
// with nothing written.
TEST(FftErrors, NullArgumentsOfEveryFamily) {
  int s, i, w;
  ASSERT_EQ(ovksFFTGetSize_C_64f(9, FftDivFwdByN, HintNone, &s, &i, &w), StatusOk);
  std::vector<uint8_t> mem(s), work(w);
  FftSpec* sp;
  ASSERT_EQ(ovksFFTInit_C_64f(&sp, 9, FftDivFwdByN, HintNone, mem.data(), nullptr), StatusOk);
  // 512 elements match order 9. The same two arrays serve as source and destination, so the two
  // snapshots cover everything the calls could write.
  Guarded<double> re(512), im(512);
  re.fill(1.0);
  im.fill(2.0);
  re.snapshot();
  im.snapshot();
  double* r = re.data();
  double* m = im.data();
  // Each call in this group nulls exactly one argument and keeps the rest valid, so the status
  // identifies that argument.
  EXPECT_EQ(ovksFFTFwd_CToC_64f(r, m, r, m, nullptr, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTFwd_CToC_64f(nullptr, m, r, m, sp, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTFwd_CToC_64f(r, nullptr, r, m, sp, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTFwd_CToC_64f(r, m, nullptr, m, sp, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTFwd_CToC_64f(r, m, r, nullptr, sp, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTFwd_CToC_64f(r, m, r, m, sp, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFFTInv_CToC_64f_I(nullptr, m, sp, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTInv_CToC_64f_I(r, nullptr, sp, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksFFTInv_CToC_64fc_I(reinterpret_cast<Complex64f*>(r), sp, work.data()), StatusSpecMismatch);
  EXPECT_EQ(ovksFFTFwd_RToPack_64f(r, r, sp, work.data()), StatusSpecMismatch);
  // The real form reports the null data pointer although sp is also of the wrong type, the reverse
  // of the precedence seen in the split complex form.
  EXPECT_EQ(ovksFFTInv_PackToR_64f_I(nullptr, sp, work.data()), StatusNullPointer);
  EXPECT_TRUE(re.unchanged());
  EXPECT_TRUE(im.unchanged());
}

TEST(FftErrors, BadFlagsAndInitBuffer) {
  // Three distinct nonzero values, so that the checks after the failed calls can tell an untouched
  // output from a cleared or swapped one.
  int s = 5, i = 6, w = 7;
  EXPECT_EQ(ovksFFTGetSize_C_32fc(8, 3, HintNone, &s, &i, &w), StatusBadNormalization);
  EXPECT_EQ(ovksFFTGetSize_C_32fc(12, 0, HintNone, &s, &i, &w), StatusBadNormalization);
  EXPECT_EQ(ovksFFTGetSize_R_64f(12, 9, HintNone, &s, &i, &w), StatusBadNormalization);
  EXPECT_EQ(s, 5);
  EXPECT_EQ(i, 6);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(ovksFFTGetSize_C_32fc(8, FftDivInvByN, HintNone, nullptr, &i, &w), StatusNullPointer);
  std::vector<uint8_t> mem(1 << 16);
  // An arbitrary non-null value that is compared but never dereferenced. It shows that a failed
  // init leaves the caller's pointer alone.
  FftSpec* spec = reinterpret_cast<FftSpec*>(&s);
  FftSpec* const before = spec;
  EXPECT_EQ(ovksFFTInit_C_32fc(&spec, 8, 3, HintNone, mem.data(), nullptr), StatusBadNormalization);
  EXPECT_EQ(spec, before);
  EXPECT_EQ(ovksFFTInit_C_32fc(&spec, 8, FftDivInvByN, HintNone, nullptr, nullptr), StatusNullPointer);
  // From order 11 the init buffer is needed.
  EXPECT_EQ(ovksFFTInit_C_32fc(&spec, 11, FftDivInvByN, HintNone, mem.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFFTInit_R_64f(&spec, 11, FftDivInvByN, HintNone, mem.data(), nullptr), StatusNullPointer);
}

// Ties the layouts to each other by exact equality. For eight points Perm is R0 R4 R1 I1 R2 I2 R3
// I3 and Pack is R0 R1 I1 R2 I2 R3 I3 R4, so Pack equals Perm with R4 moved to the end.
TEST(FftLayouts, EightPointRows) {
  int s, i, w;
  ASSERT_EQ(ovksFFTGetSize_R_32f(3, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
  std::vector<uint8_t> mem(s);
  FftSpec* spec;
  ASSERT_EQ(ovksFFTInit_R_32f(&spec, 3, FftNoDivision, HintNone, mem.data(), nullptr), StatusOk);
  const float x[8] = {1, 2, 3, 4, 0, -1, 5, 2};
  float perm[8], pack[8], ccs[10];
  ASSERT_EQ(ovksFFTFwd_RToPerm_32f(x, perm, spec, nullptr), StatusOk);
  ASSERT_EQ(ovksFFTFwd_RToPack_32f(x, pack, spec, nullptr), StatusOk);
  ASSERT_EQ(ovksFFTFwd_RToCCS_32f(x, ccs, spec, nullptr), StatusOk);
  // The sum of the inputs, 1 + 2 + 3 + 4 + 0 - 1 + 5 + 2, exact in float because all terms are
  // small integers.
  EXPECT_EQ(perm[0], 16.0f);  // R0
  EXPECT_EQ(pack[0], perm[0]);
  EXPECT_EQ(pack[7], perm[1]);  // R4
  for (int k = 2; k < 8; ++k) EXPECT_EQ(pack[k - 1], perm[k]);
  EXPECT_EQ(ccs[8], perm[1]);
  EXPECT_EQ(ccs[1], 0.0f);
  EXPECT_EQ(ccs[9], 0.0f);
  // Order 1 to CCS: {x0 + x1, 0, x0 - x1, 0}; order 0: {x0, 0}.
  ASSERT_EQ(ovksFFTGetSize_R_32f(1, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
  // The order 1 spec is built in the memory of the order 3 one, which is therefore not usable from
  // here on.
  ASSERT_EQ(ovksFFTInit_R_32f(&spec, 1, FftNoDivision, HintNone, mem.data(), nullptr), StatusOk);
  // Filled with nines so that the zeros in slots 1 and 3 must have been written. Only the first
  // two inputs count: 1 + 2 = 3 and 1 - 2 = -1.
  float c1[4] = {9, 9, 9, 9};
  ASSERT_EQ(ovksFFTFwd_RToCCS_32f(x, c1, spec, nullptr), StatusOk);
  EXPECT_EQ(c1[0], 3.0f);
  EXPECT_EQ(c1[1], 0.0f);
  EXPECT_EQ(c1[2], -1.0f);
  EXPECT_EQ(c1[3], 0.0f);
}

// Linearity, impulse and shift at the largest tested orders, on the engine's
// large path (single precision from 2^19 complex points, double from 2^18).
template <class T>
void selfTest(int order) {
  using A = Api<T>;
  using C = typename A::C;
  int s, i, w;
  // FftNoDivision is needed because the expected impulse response has magnitude 1 in every bin.
  ASSERT_EQ(A::getSizeC(order, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
  Buffers b(s, i, w);
  FftSpec* spec;
  ASSERT_EQ(A::initC(&spec, order, FftNoDivision, HintNone, b.p(b.spec), b.p(b.init)), StatusOk);
  const size_t n = size_t(1) << order;
  // The runs share one spec and one work buffer, so they also show that a transform leaves the
  // spec reusable.
  auto run = [&](const std::vector<C>& in) {
    std::vector<C> out(n);
    EXPECT_EQ(A::fwdC(in.data(), out.data(), spec, b.p(b.work)), StatusOk);
    return out;
  };
  // Impulse at position 1: X[k] = exp(-2 pi i k / n).
  std::vector<C> imp(n, C{0, 0});
  imp[1] = {1, 0};
  const auto X = run(imp);
  double err = 0;
  // An odd stride shares no factor with the power-of-two length, so the samples do not all fall on
  // bins of one alignment. At order 22 it checks 4207 bins.
  for (size_t k = 0; k < n; k += 997) {
    const double a = -2 * M_PI * static_cast<double>(k) / static_cast<double>(n);
    // The expected values have magnitude 1, so this absolute error is also a relative one and can
    // be held against bound.
    err = std::max(err, std::abs(cd(X[k].re, X[k].im) - std::polar(1.0, a)));
  }
  EXPECT_LE(err, 4 * bound<T>(order));
  // Linearity and shift: F(a x + y) = a F(x) + F(y); F(x shifted by 1)[k] =
  // F(x)[k] * exp(-2 pi i k / n).
  const auto xv = randomComplex<T>(n, 5), yv = randomComplex<T>(n, 6);
  std::vector<C> x(n), y(n), comb(n), shifted(n);
  for (size_t k = 0; k < n; ++k) {
    x[k] = {static_cast<T>(xv[k].real()), static_cast<T>(xv[k].imag())};
    y[k] = {static_cast<T>(yv[k].real()), static_cast<T>(yv[k].imag())};
    comb[k] = {T(0.5) * x[k].re + y[k].re, T(0.5) * x[k].im + y[k].im};
  }
  // The shift is circular: the last element wraps to index 0, as the shift theorem for the DFT
  // requires.
  for (size_t k = 0; k < n; ++k) shifted[(k + 1) % n] = x[k];
  const auto FX = run(x), FY = run(y), FC = run(comb), FS = run(shifted);
  std::vector<cd> lhs(n), rhs(n), sl(n), sr(n);
  for (size_t k = 0; k < n; ++k) {
    lhs[k] = cd(FC[k].re, FC[k].im);
    rhs[k] = 0.5 * cd(FX[k].re, FX[k].im) + cd(FY[k].re, FY[k].im);
    sl[k] = cd(FS[k].re, FS[k].im);
    // X is the measured impulse response, which serves here as the phase factor exp(-2 pi i k /
    // n). The impulse check must therefore hold for this one to mean anything.
    sr[k] = cd(FX[k].re, FX[k].im) * cd(X[k].re, X[k].im);
  }
  // The wider margin covers the rounding of several transforms and, for the linear combination, of
  // the sums formed in T.
  EXPECT_LE(relRms(lhs, rhs), 4 * bound<T>(order));
  EXPECT_LE(relRms(sl, sr), 4 * bound<T>(order));
}

// Both orders lie above kTestedMax, where results are checked through properties of the DFT
// instead of against FFTW.
TEST(FftSelfTest, LargestOrders) {
  selfTest<float>(22);
  selfTest<double>(21);
}

}  // namespace
