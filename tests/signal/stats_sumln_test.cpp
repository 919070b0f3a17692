// Sum of logarithms against MPFR sums of the elements' logarithms (double
// results within n 2^-50 relative, single results within one ulp of the
// rounded exact sum), chunk boundaries, the outcome of special elements by
// chunk, and argument errors.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Works at 256 bits and rounds to double once, at the end, so the reference's own error is
// negligible beside the tolerances of the tests. Elements must be positive for the sum to be
// finite.
template <class T>
double exactSum(const std::vector<T>& v) {
  mpfr_t acc, t;
  // The argument list is variadic, so it has to end with a null of type mpfr_ptr; mpfr_clears
  // below needs the same terminator.
  mpfr_inits2(256, acc, t, (mpfr_ptr)0);
  // MPFR initialises variables to NaN, which would survive every addition, so the accumulator
  // needs an explicit zero.
  mpfr_set_zero(acc, 1);
  for (T x : v) {
    mpfr_set_d(t, double(x), MPFR_RNDN);
    mpfr_log(t, t, MPFR_RNDN);
    mpfr_add(acc, acc, t, MPFR_RNDN);
  }
  const double r = mpfr_get_d(acc, MPFR_RNDN);
  mpfr_clears(acc, t, (mpfr_ptr)0);
  return r;
}

// Integers start at 1, so no logarithm of zero can occur. Floating elements get 0.001 added before
// scaling, so even a draw of zero stays positive.
template <class T>
std::vector<T> positive(int n, uint64_t seed) {
  if constexpr (std::is_integral_v<T>) return ovktest::uniform<T>(n, T(1), T(32767), seed);
  auto v = ovktest::uniform<T>(n, T(0), T(1), seed);
  // Exponents run from -30 at i = 0 to 30 at i = 60 and restart at i = 61, giving logarithms of
  // both signs and very different sizes.
  for (int i = 0; i < n; ++i) v[i] = std::ldexp(v[i] + T(0.001), int(i % 61) - 30);
  return v;
}

// Includes lengths just below, at and just above 512, plus longer ones that are and are not
// multiples of it.
const int kLens[] = {1, 2, 3, 15, 16, 17, 100, 511, 512, 513, 1024, 1500, 5000};

TEST(SumLn, DoubleResultsAgainstMpfr) {
  for (int n : kLens) {
    const auto d = positive<double>(n, n);
    double got;
    ASSERT_EQ(ovksSumLn_64f(d.data(), n, &got), StatusOk);
    const double want = exactSum(d);
    // The max with 1 turns the relative bound into an absolute one for small sums, where
    // logarithms of opposite sign cancel. For n = 512 and a sum below 1 the allowance is 2^-41.
    EXPECT_LE(std::fabs(got - want), n * 0x1p-50 * std::max(1.0, std::fabs(want))) << n;
    const auto f = positive<float>(n, n + 1);
    ASSERT_EQ(ovksSumLn_32f64f(f.data(), n, &got), StatusOk);
    const double wantF = exactSum(f);
    EXPECT_LE(std::fabs(got - wantF), n * 0x1p-50 * std::max(1.0, std::fabs(wantF))) << n;
  }
}

TEST(SumLn, SingleResultsAgainstMpfr) {
  for (int n : kLens) {
    const auto f = positive<float>(n, 3 * n);
    float got;
    ASSERT_EQ(ovksSumLn_32f(f.data(), n, &got), StatusOk);
    const float want = float(exactSum(f));
    // The distance from |want| to the next float above it is one ulp at that magnitude, so this
    // permits an error of one ulp in either direction.
    EXPECT_LE(std::fabs(got - want), std::nextafter(std::fabs(want), INFINITY) - std::fabs(want)) << n;
    const auto s = positive<int16_t>(n, 5 * n);
    ASSERT_EQ(ovksSumLn_16s32f(s.data(), n, &got), StatusOk);
    const float wantS = float(exactSum(s));
    EXPECT_LE(std::fabs(got - wantS), std::nextafter(std::fabs(wantS), INFINITY) - std::fabs(wantS)) << n;
  }
}

TEST(SumLn, DocumentedCases) {
  float r;
  const float ones[] = {1, 1, 1}, half[] = {2, 0.5f}, two[] = {2, 8};
  ASSERT_EQ(ovksSumLn_32f(ones, 3, &r), StatusOk);
  EXPECT_EQ(r, 0.0f);
  ASSERT_EQ(ovksSumLn_32f(half, 2, &r), StatusOk);
  EXPECT_EQ(r, 0.0f);
  ASSERT_EQ(ovksSumLn_32f(two, 2, &r), StatusOk);
  EXPECT_EQ(r, float(std::log(16.0)));
  const std::vector<int16_t> twos(1000, 2);
  ASSERT_EQ(ovksSumLn_16s32f(twos.data(), 1000, &r), StatusOk);
  EXPECT_EQ(r, float(1000 * std::log(2.0)));
  const int16_t z[] = {3, 0};
  ASSERT_EQ(ovksSumLn_16s32f(z, 2, &r), StatusLogOfZeroMet);
  EXPECT_EQ(r, std::numeric_limits<float>::infinity());
  // Negative zero is expected to report the negative-element status and not the zero status that
  // plain 0 gets above.
  const float mz[] = {1, -0.0f};
  ASSERT_EQ(ovksSumLn_32f(mz, 2, &r), StatusLogOfNegativeMet);
  uint32_t bits;
  // NaN never compares equal to itself, so the exact result, a quiet NaN with the sign bit set, is
  // checked through its bits.
  std::memcpy(&bits, &r, 4);
  EXPECT_EQ(bits, 0xFFC00000u);
}

template <class T, class R>
void checkSpecials(StatusCode (*f)(const T*, int, R*)) {
  const T pos = T(3), neg = T(-2), zero = T(0);
  // The first chunk decides.
  std::vector<T> v(600, pos);
  // Indices 0 and 550 fall in different chunks, so the expected status shows which one wins; the
  // swap below proves that position decides and not the kind of element.
  v[0] = neg;
  v[550] = zero;
  R r;
  EXPECT_EQ(f(v.data(), 600, &r), StatusLogOfNegativeMet);
  EXPECT_TRUE(std::isnan(r) && std::signbit(r));
  v[0] = zero;
  v[550] = neg;
  EXPECT_EQ(f(v.data(), 600, &r), StatusLogOfZeroMet);
  EXPECT_EQ(r, std::numeric_limits<R>::infinity());
  if constexpr (std::is_floating_point_v<T>) {
    // Both specials leave the status at StatusOk and give a NaN with a clear sign bit, which tells
    // them apart from the negative-signed NaN of a negative element. Positions 511 and 512 sit on
    // either side of a chunk boundary.
    for (T special : {std::numeric_limits<T>::infinity(), std::numeric_limits<T>::quiet_NaN()})
      for (int at : {0, 7, 511, 512, 599}) {
        std::vector<T> w(600, pos);
        w[at] = special;
        ASSERT_EQ(f(w.data(), 600, &r), StatusOk);
        uint64_t b = 0;
        std::memcpy(&b, &r, sizeof(R));
        EXPECT_TRUE(std::isnan(r) && !std::signbit(r)) << at;
      }
  }
}

TEST(SumLn, SpecialElementsByChunk) {
  checkSpecials<float, float>(ovksSumLn_32f);
  checkSpecials<float, double>(ovksSumLn_32f64f);
  checkSpecials<double, double>(ovksSumLn_64f);
  checkSpecials<int16_t, float>(ovksSumLn_16s32f);
}

TEST(SumLn, ArgumentErrorsWriteNothing) {
  Guarded<double> r(1);
  r.fill(5.0);
  r.snapshot();
  const double x[] = {1.0};
  EXPECT_EQ(ovksSumLn_64f(nullptr, 1, r.data()), StatusNullPointer);
  EXPECT_EQ(ovksSumLn_64f(x, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksSumLn_64f(x, 0, r.data()), StatusBadSize);
  // Null pointer and zero length together must report the null pointer, which fixes the order of
  // the checks.
  EXPECT_EQ(ovksSumLn_32f64f(nullptr, 0, r.data()), StatusNullPointer);
  EXPECT_EQ(ovksSumLn_32f(reinterpret_cast<const float*>(x), -1, reinterpret_cast<float*>(r.data())), StatusBadSize);
  EXPECT_EQ(ovksSumLn_16s32f(reinterpret_cast<const int16_t*>(x), 0, reinterpret_cast<float*>(r.data())), StatusBadSize);
  EXPECT_TRUE(r.unchanged());
}

}  // namespace
