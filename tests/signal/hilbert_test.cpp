// Hilbert transform against FFTW's long-double analytic signal, the short
// lengths, a cosine turning into the exponential, and the errors.
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "common/random.h"
#include "ovks.h"

namespace {

using cl = std::complex<long double>;

// The reference doubles the positive frequencies of the spectrum, clears the negative ones and
// transforms back, so the real part is x and the imaginary part its Hilbert transform. The real
// forward plan fills just bins 0..n/2; the remaining ones start as zero from the vector.
std::vector<cl> analytic(const std::vector<long double>& x) {
  const int n = int(x.size());
  std::vector<cl> spec(n), out(n);
  std::vector<long double> in(x);
  // FFTW_ESTIMATE leaves the arrays alone while planning, which is why the input may be filled
  // before the plan exists. Another planning mode could overwrite it.
  fftwl_plan p = fftwl_plan_dft_r2c_1d(n, in.data(), reinterpret_cast<fftwl_complex*>(spec.data()), FFTW_ESTIMATE);
  fftwl_execute(p);
  fftwl_destroy_plan(p);
  // Bin 0 keeps its weight, and so does bin n/2 when n is even. For n = 8 bins 1..3 double, 0 and
  // 4 stay, 5..7 become zero; for n = 7 bins 1..3 double and 4..6 become zero.
  for (int k = 1; k < (n + 1) / 2; ++k) spec[k] *= 2;
  for (int k = n / 2 + 1; k < n; ++k) spec[k] = 0;
  fftwl_plan q = fftwl_plan_dft_1d(n, reinterpret_cast<fftwl_complex*>(spec.data()),
                                   reinterpret_cast<fftwl_complex*>(out.data()), FFTW_BACKWARD, FFTW_ESTIMATE);
  fftwl_execute(q);
  fftwl_destroy_plan(q);
  // FFTW does not normalise, so a forward and a backward transform together scale by n.
  for (auto& v : out) v /= n;
  return out;
}

// The primary template has no body, so a sample type other than float or double fails to compile.
// Each specialisation binds the Hilbert functions under test and the public DFT functions that
// composed() builds the same result from.
template <class T>
struct Api;
template <>
struct Api<float> {
  using C = Complex32f;
  static constexpr auto size = ovksHilbertGetSize_32f32fc;
  static constexpr auto init = ovksHilbertInit_32f32fc;
  static constexpr auto run = ovksHilbert_32f32fc;
  static constexpr auto realSize = ovksDFTGetSize_R_32f;
  static constexpr auto realInit = ovksDFTInit_R_32f;
  static constexpr auto realFwd = ovksDFTFwd_RToCCS_32f;
  static constexpr auto cplxSize = ovksDFTGetSize_C_32fc;
  static constexpr auto cplxInit = ovksDFTInit_C_32fc;
  static constexpr auto cplxInv = ovksDFTInv_CToC_32fc;
};
template <>
struct Api<double> {
  using C = Complex64f;
  static constexpr auto size = ovksHilbertGetSize_64f64fc;
  static constexpr auto init = ovksHilbertInit_64f64fc;
  static constexpr auto run = ovksHilbert_64f64fc;
  static constexpr auto realSize = ovksDFTGetSize_R_64f;
  static constexpr auto realInit = ovksDFTInit_R_64f;
  static constexpr auto realFwd = ovksDFTFwd_RToCCS_64f;
  static constexpr auto cplxSize = ovksDFTGetSize_C_64fc;
  static constexpr auto cplxInit = ovksDFTInit_C_64fc;
  static constexpr auto cplxInv = ovksDFTInv_CToC_64fc;
};

// The Hilbert transform z of n uniform samples x.
template <class T>
void hilbertOfUniform(int n, std::vector<T>& x, std::vector<typename Api<T>::C>& z) {
  using A = Api<T>;
  int s = 0, b = 0;
  // ASSERT macros return from the function, which therefore has to be void and hands its results
  // out by reference. They do not stop the caller, so callers look at HasFatalFailure before they
  // use x and z.
  ASSERT_EQ(A::size(n, HintNone, &s, &b), StatusOk) << n;
  // The extra byte makes room for the shift by one: data() + 1 still has s and b bytes behind it.
  std::vector<uint8_t> spec(s + 1), buf(b + 1);
  // the record at an odd address, as the caller gives it
  auto* hs = reinterpret_cast<HilbertSpec*>(spec.data() + 1);
  ASSERT_EQ(A::init(n, HintNone, hs, buf.data() + 1), StatusOk) << n;
  // The samples are drawn as doubles with the length as seed, then converted to T, so both
  // precisions see the same signal up to rounding.
  const auto u = ovktest::uniform<double>(size_t(n), -1.0, 1.0, n);
  x.assign(u.begin(), u.end());
  z.resize(size_t(n));
  ASSERT_EQ(A::run(x.data(), z.data(), hs, buf.data() + 1), StatusOk) << n;
}

template <class T>
void checkLength(int n) {
  std::vector<T> x;
  std::vector<typename Api<T>::C> z;
  hilbertOfUniform(n, x, z);
  if (::testing::Test::HasFatalFailure()) return;
  // The reference starts from the samples already rounded to T, so the conversion to float does
  // not count as an error of the transform.
  const auto want = analytic(std::vector<long double>(x.begin(), x.end()));
  long double e = 0, w = 0;
  for (int k = 0; k < n; ++k) {
    e += std::norm(cl(z[k].re, z[k].im) - want[k]);
    w += std::norm(want[k]);
  }
  // Half of epsilon is the unit roundoff, 2^-24 for float and 2^-53 for double. The bound on the
  // relative root-mean-square error grows with log2(n): at n = 4096 it is 3 * 13 = 39 roundoffs.
  const long double eps = std::numeric_limits<T>::epsilon() / 2;
  EXPECT_LE(std::sqrt(e / w), 3 * (std::log2((long double)n) + 1) * eps) << n;
}

TEST(Hilbert, AgainstFftw) {
  std::vector<int> lengths;
  for (int n = 3; n <= 100; ++n) lengths.push_back(n);
  for (int n : {127, 128, 243, 1000, 1001, 2048, 4095, 4096}) lengths.push_back(n);
  for (int n : lengths) {
    checkLength<float>(n);
    checkLength<double>(n);
    // HasFailure also sees the non-fatal EXPECT in checkLength, so the run ends at the first bad
    // length.
    if (::testing::Test::HasFailure()) return;
  }
}

// The analytic signal as the public transforms give it: the real forward
// DFT, the one-sided spectrum built in place (1..(n+1)/2-1 doubled, above
// n/2 zero), the complex inverse with 1/n in place.
template <class T>
std::vector<typename Api<T>::C> composed(const std::vector<T>& x) {
  using A = Api<T>;
  using C = typename A::C;
  const int n = int(x.size());
  int s = 0, i = 0, b = 0;
  // This function returns a value, which rules out ASSERT; failures are recorded and the code runs
  // on.
  EXPECT_EQ(A::realSize(n, FftDivInvByN, HintNone, &s, &i, &b), StatusOk);
  // One byte more than reported keeps the vectors non-empty, so data() is not null even if a size
  // comes back as 0.
  std::vector<uint8_t> rs(s), ri(i + 1), rb(b + 1);
  EXPECT_EQ(A::realInit(n, FftDivInvByN, HintNone, rs.data(), ri.data()), StatusOk);
  // The forward transform writes bins 0..n/2 as re, im pairs, at most n + 2 reals. From n = 2 on
  // they fit into the 2n reals of z, so the spectrum can be edited where it lies.
  std::vector<C> z(n, C{T(0), T(0)});
  EXPECT_EQ(A::realFwd(x.data(), reinterpret_cast<T*>(z.data()),
                       reinterpret_cast<DftSpec*>(rs.data()), rb.data()),
            StatusOk);
  for (int k = 1; k < (n + 1) / 2; ++k) z[k] = C{z[k].re + z[k].re, z[k].im + z[k].im};
  for (int k = n / 2 + 1; k < n; ++k) z[k] = C{T(0), T(0)};
  EXPECT_EQ(A::cplxSize(n, FftDivInvByN, HintNone, &s, &i, &b), StatusOk);
  std::vector<uint8_t> cs(s), ci(i + 1), cb(b + 1);
  EXPECT_EQ(A::cplxInit(n, FftDivInvByN, HintNone, cs.data(), ci.data()), StatusOk);
  EXPECT_EQ(A::cplxInv(z.data(), z.data(), reinterpret_cast<DftSpec*>(cs.data()), cb.data()),
            StatusOk);
  return z;
}

// Power-of-two lengths build the spectrum in the inverse's work area and
// start the inverse there: the bits are those of the in-place composition.
// (Lengths 1 and 2 give (x, 0) as they are, see ShortAndCosine.)
TEST(Hilbert, EqualsTheComposedTransformsBitForBit) {
  // The first argument carries just its type: 0.0f selects float and 0.0 selects double.
  auto check = [](auto zero, int n) {
    using T = decltype(zero);
    std::vector<T> x;
    std::vector<typename Api<T>::C> z;
    hilbertOfUniform(n, x, z);
    if (::testing::Test::HasFatalFailure()) return;
    const auto want = composed(x);
    // Comparing bytes is stricter than ==, which would let +0 and -0 pass as equal.
    EXPECT_EQ(std::memcmp(z.data(), want.data(), sizeof(z[0]) * size_t(n)), 0) << n;
  };
  for (int order = 2; order <= 16; ++order) {
    check(0.0f, 1 << order);
    check(0.0, 1 << order);
  }
  for (int n : {3, 6, 255, 1000}) {
    check(0.0f, n);
    check(0.0, n);
  }
}

TEST(Hilbert, ShortAndCosine) {
  for (int n : {1, 2}) {
    int s = 0, b = 0;
    ASSERT_EQ(ovksHilbertGetSize_32f32fc(n, HintNone, &s, &b), StatusOk);
    std::vector<uint8_t> spec(s), buf(b);
    auto* hs = reinterpret_cast<HilbertSpec*>(spec.data());
    ASSERT_EQ(ovksHilbertInit_32f32fc(n, HintNone, hs, buf.data()), StatusOk);
    const float x[2] = {1.5f, -2.5f};
    // The 9s show whether both parts of an output were really written. At these lengths the bins
    // are just 0 and n/2, which are neither doubled nor cleared, so the signal comes back with a
    // zero imaginary part.
    Complex32f z[2] = {{9, 9}, {9, 9}};
    ASSERT_EQ(ovksHilbert_32f32fc(x, z, hs, buf.data()), StatusOk);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(z[k].re, x[k]);
      EXPECT_EQ(z[k].im, 0.0f);
    }
  }
  const int n = 64;
  int s = 0, b = 0;
  ASSERT_EQ(ovksHilbertGetSize_64f64fc(n, HintNone, &s, &b), StatusOk);
  std::vector<uint8_t> spec(s), buf(b);
  auto* hs = reinterpret_cast<HilbertSpec*>(spec.data());
  ASSERT_EQ(ovksHilbertInit_64f64fc(n, HintNone, hs, buf.data()), StatusOk);
  std::vector<double> x(n);
  // Five full periods in 64 samples put the cosine into bins 5 and 59 alone. Doubling the first
  // and clearing the second leaves the exponential, whose imaginary part is the sine.
  for (int k = 0; k < n; ++k) x[k] = std::cos(2 * M_PI * 5 * k / n);
  std::vector<Complex64f> z(n);
  ASSERT_EQ(ovksHilbert_64f64fc(x.data(), z.data(), hs, buf.data()), StatusOk);
  for (int k = 0; k < n; ++k) {
    EXPECT_NEAR(z[k].re, x[k], 1e-14);
    EXPECT_NEAR(z[k].im, std::sin(2 * M_PI * 5 * k / n), 1e-14);
  }
}

TEST(Hilbert, Errors) {
  int s = -1, b = -1;
  EXPECT_EQ(ovksHilbertGetSize_32f32fc(8, HintNone, nullptr, &b), StatusNullPointer);
  EXPECT_EQ(ovksHilbertGetSize_64f64fc(0, HintNone, &s, &b), StatusBadSize);
  // Both refused size calls must leave the outputs as they were, so the -1 values are still there.
  EXPECT_EQ(s, -1);
  EXPECT_EQ(b, -1);
  ASSERT_EQ(ovksHilbertGetSize_64f64fc(8, HintNone, &s, &b), StatusOk);
  std::vector<uint8_t> spec(s), buf(b);
  auto* hs = reinterpret_cast<HilbertSpec*>(spec.data());
  EXPECT_EQ(ovksHilbertInit_64f64fc(8, HintNone, nullptr, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksHilbertInit_64f64fc(8, HintNone, hs, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksHilbertInit_64f64fc(0, HintNone, hs, buf.data()), StatusBadSize);
  ASSERT_EQ(ovksHilbertInit_64f64fc(8, HintNone, hs, buf.data()), StatusOk);
  const float xf[8] = {};
  const double xd[8] = {};
  Complex32f zf[8];
  Complex64f zd[8];
  for (auto& v : zf) v = {7, 7};
  // The record was set up for double, so the float function has to refuse it before writing; the
  // 7s in zf are checked at the end.
  EXPECT_EQ(ovksHilbert_32f32fc(xf, zf, hs, buf.data()), StatusSpecMismatch);
  EXPECT_EQ(ovksHilbert_64f64fc(nullptr, zd, hs, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksHilbert_64f64fc(xd, zd, hs, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksHilbert_64f64fc(xd, zd, nullptr, buf.data()), StatusNullPointer);
  for (const auto& v : zf) {
    EXPECT_EQ(v.re, 7.0f);
    EXPECT_EQ(v.im, 7.0f);
  }
}

}  // namespace
