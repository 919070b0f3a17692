// Square roots: float roots bit-equal to MPFR's correctly rounded root,
// complex roots within 4 (single) and 2 (double) ulp of the modulus of the
// principal root in long double, the integer roots exact against a 128-bit
// model of the rule (8u, 16u, 16s exhaustively, 32s16s over random and edge
// values, factors -70 .. 70), the 16sc roots within 1, warnings and checks.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Checks one root function and its in-place twin. The first passes need StatusOk, so the data
// starts without negative values; a single negative element is planted afterwards to provoke the
// warning.
template <class T>
void realRoots(StatusCode (*fn)(const T*, T*, int), StatusCode (*fnI)(T*, int)) {
  for (int len : {1, 3, 7, 8, 9, 31, 100, 1000}) {
    std::vector<T> src = ovktest::randomBits<T>(len, len);
    // Clearing the sign keeps random negative values from turning the expected StatusOk into the
    // warning.
    for (auto& x : src) x = std::fabs(x);
    const T specials[] = {T(0), T(-0.0), T(INFINITY), std::numeric_limits<T>::denorm_min(), T(NAN), T(4), T(2)};
    // The stride len / 7 + 1 spreads the special values over vector bodies and tails, for example
    // to 0, 5, .. 30 for length 31. In short arrays positions can repeat and the later value wins:
    // for length 8, NaN replaces the 0 at index 0.
    for (int i = 0; i < len && i < 7; ++i) src[i * (len / 7 + 1) % len] = specials[i];
    Guarded<T> d(len), e(len);
    ASSERT_EQ(fn(src.data(), d.data(), len), StatusOk) << len;
    e.assign(src);
    ASSERT_EQ(fnI(e.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      const T want = ovktest::roundedUnary(mpfr_sqrt, src[i]);
      // NaN results are matched by class, since their bits may differ; everything else, including
      // the sign of zero, must match bit for bit.
      ASSERT_TRUE(std::memcmp(&d[i], &want, sizeof(T)) == 0 || (std::isnan(want) && std::isnan(d[i]))) << src[i];
      ASSERT_TRUE(std::memcmp(&e[i], &d[i], sizeof(T)) == 0 || std::isnan(d[i]));
    }
    // One negative element: NaN there, the warning, the rest unchanged.
    src[len / 2] = T(-4);
    ASSERT_EQ(fn(src.data(), d.data(), len), StatusNegativeSqrtMet);
    EXPECT_TRUE(std::isnan(d[len / 2]));
  }
  // The root of -0.0 is -0.0 and is no negative input, so the status stays StatusOk. The sign
  // needs its own test because r == 0 holds for both zeros.
  const T mz = T(-0.0);
  T r;
  ASSERT_EQ(fn(&mz, &r, 1), StatusOk);
  EXPECT_TRUE(std::signbit(r) && r == 0);
  // The root of a subnormal is a normal number: in single precision 2^-146 gives 2^-73. Code that
  // treats subnormals as zero would return 0 and fail isnormal.
  const T sub = std::numeric_limits<T>::denorm_min() * 8;
  ASSERT_EQ(fn(&sub, &r, 1), StatusOk);
  EXPECT_TRUE(std::isnormal(r));
}

TEST(Sqrt, Floats) {
  realRoots<float>(ovksSqrt_32f, ovksSqrt_32f_I);
  realRoots<double>(ovksSqrt_64f, ovksSqrt_64f_I);
}

// Principal root with the imaginary part's sign from v < 0.
template <class P>
std::complex<long double> principal(P u, P v) {
  std::complex<long double> r = std::sqrt(std::complex<long double>(u, v));
  // Testing v < 0 instead of the sign bit gives v = -0.0 a positive imaginary part, so (-4, -0.0)
  // maps to (0, 2), where std::sqrt alone would give (0, -2).
  return {fabsl(r.real()), v < 0 ? -fabsl(r.imag()) : fabsl(r.imag())};
}

template <class C>
void cplxRoots(StatusCode (*fn)(const C*, C*, int), StatusCode (*fnI)(C*, int), double ulps) {
  using P = decltype(C::re);
  std::vector<C> src;
  // The magnitudes reach both ends of the range, so a modulus taken as a plain re * re + im * im
  // would overflow for the largest and underflow for the smallest.
  const P mags[] = {P(1), P(1e-3), P(1e6), P(3e-30), P(1e30), std::numeric_limits<P>::max() / 4,
                    std::numeric_limits<P>::min(), std::numeric_limits<P>::denorm_min() * 64};
  const auto r = ovktest::uniform<P>(4000, P(-1), P(1), 3);
  for (size_t i = 0; i + 1 < r.size(); i += 2) {
    const P m = mags[(i / 2) % 8];
    src.push_back({r[i] * m, r[i + 1] * m});
  }
  // Adds points on and near the axes, where one part of the root vanishes and the signs of zero
  // matter.
  for (P u : {P(0), P(-0.0), P(-4), P(4), P(3), P(-1e-3)})
    for (P v : {P(0), P(-0.0), P(4), P(-1), P(2)}) src.push_back({u, v});
  const int n = static_cast<int>(src.size());
  Guarded<C> d(n), e(n);
  ASSERT_EQ(fn(src.data(), d.data(), n), StatusOk);
  e.assign(src);
  ASSERT_EQ(fnI(e.data(), n), StatusOk);
  ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(C)), 0);
  for (int i = 0; i < n; ++i) {
    const auto want = principal(src[i].re, src[i].im);
    const long double mod = std::abs(want);
    const P pm = static_cast<P>(mod);
    // The unit is the spacing of P just above the modulus of the root, shared by both parts, so a
    // tiny part next to a large one is not held to its own ulp. A zero root has zero tolerance and
    // must be exact.
    const long double ulp = mod == 0 ? 0 : std::nextafter(pm, std::numeric_limits<P>::infinity()) - pm;
    ASSERT_LE(fabsl(d[i].re - want.real()), ulps * ulp) << src[i].re << " " << src[i].im;
    ASSERT_LE(fabsl(d[i].im - want.imag()), ulps * ulp) << src[i].re << " " << src[i].im;
    ASSERT_FALSE(std::signbit(d[i].re));
  }
  const C zero{0, 0};
  C out;
  ASSERT_EQ(fn(&zero, &out, 1), StatusOk);
  EXPECT_EQ(out.re, 0);
  EXPECT_EQ(out.im, 0);
  const C m4{-4, P(-0.0)};
  ASSERT_EQ(fn(&m4, &out, 1), StatusOk);
  EXPECT_NEAR(out.re, 0, 1e-6);
  EXPECT_NEAR(out.im, 2, 1e-6);
}

TEST(Sqrt, Complex) {
  cplxRoots<Complex32f>(ovksSqrt_32fc, ovksSqrt_32fc_I, 4);
  cplxRoots<Complex64f>(ovksSqrt_64fc, ovksSqrt_64fc_I, 2);
}

// floor(sqrt(v)) exactly.
__int128 isqrt(__int128 v) {
  // The floating root is just a starting guess. The two loops then move it until r * r <= v < (r +
  // 1) * (r + 1), which makes the result exact whatever way the guess was rounded.
  __int128 r = static_cast<__int128>(sqrtl(static_cast<long double>(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

// round(sqrt(h) * 2^-f), ties to even, saturated to hi.
long long modelRoot(long long h, int f, long long hi) {
  // Negative input gives 0 in the integer forms, in contrast to the NaN of the float forms; the
  // warning is checked by the caller.
  if (h <= 0) return 0;
  __int128 k;
  if (f >= 0) {
    // Roots of 32-bit input are below 2^16, so dividing by 2^41 or more leaves less than one half,
    // which rounds to 0.
    if (f > 40) return 0;
    k = isqrt(h) >> f;
    const __int128 b = (2 * k + 1) << f;  // 2 * boundary
    // Compares squares so that no root has to be rounded: sqrt(h) > b / 2 is the same as 4h > b *
    // b. For h = 9, f = 1, k = 1 and b = 6, so 36 == 36 is the tie 1.5 and the odd k goes to 2.
    // For h = 1 the tie 0.5 leaves k at 0.
    if (4 * static_cast<__int128>(h) > b * b || (4 * static_cast<__int128>(h) == b * b && (k & 1))) ++k;
  } else {
    // h is at least 1 here, so its root times 2^41 or more exceeds the maximum of the 8- and
    // 16-bit result types.
    if (-f > 40) return hi;
    // Scaling the root by 2^-f equals scaling h by 2^(-2f) under the root, which keeps the
    // fraction bits: h = 2, f = -3 gives v = 128 and k = 11 for 11.31.
    const __int128 v = static_cast<__int128>(h) << (-2 * f);
    k = isqrt(v);
    // No tie branch is needed, because 4 * v is even and (2 * k + 1) squared is odd.
    if (4 * v > (2 * k + 1) * (2 * k + 1)) ++k;
  }
  return k > hi ? hi : static_cast<long long>(k);
}

// Checks one source vector at each factor. The expected status depends on the whole vector, and
// the results of negative elements are still compared with the model.
template <class S, class D>
void intRoots(StatusCode (*fn)(const S*, D*, int, int), StatusCode (*fnI)(S*, int, int), const std::vector<S>& src) {
  const int n = static_cast<int>(src.size());
  const long long hi = std::numeric_limits<D>::max();
  bool hasNeg = false;
  for (S x : src) hasNeg |= x < 0;
  Guarded<D> d(n);
  for (int f = -70; f <= 70; ++f) {
    ASSERT_EQ(fn(src.data(), d.data(), n, f), hasNeg ? StatusNegativeSqrtMet : StatusOk) << f;
    for (int i = 0; i < n; ++i) ASSERT_EQ(d[i], modelRoot(src[i], f, hi)) << "x " << +src[i] << " f " << f;
    // In-place use needs equal source and result types. The other instantiations pass a null fnI,
    // which this branch keeps from being called.
    if constexpr (std::is_same_v<S, D>) {
      Guarded<S> e(n);
      e.assign(src);
      ASSERT_EQ(fnI(e.data(), n, f), hasNeg ? StatusNegativeSqrtMet : StatusOk);
      ASSERT_EQ(std::memcmp(e.data(), d.data(), n * sizeof(D)), 0);
    }
  }
}

// The counter is a long long so that it can step past the maximum of T and end the loop; a counter
// of type T would wrap.
template <class T>
std::vector<T> every() {
  std::vector<T> v;
  for (long long x = std::numeric_limits<T>::min(); x <= std::numeric_limits<T>::max(); ++x) v.push_back(static_cast<T>(x));
  return v;
}

TEST(Sqrt, IntegersExhaustive) {
  intRoots<uint8_t, uint8_t>(ovksSqrt_8u_Sfs, ovksSqrt_8u_ISfs, every<uint8_t>());
  intRoots<uint16_t, uint16_t>(ovksSqrt_16u_Sfs, ovksSqrt_16u_ISfs, every<uint16_t>());
  intRoots<int16_t, int16_t>(ovksSqrt_16s_Sfs, ovksSqrt_16s_ISfs, every<int16_t>());
  // The exhaustive 16s vector holds negative values and so expects the warning at each factor.
  // This one has none and covers the StatusOk result.
  std::vector<int16_t> pos;
  for (int x = 0; x < 32768; x += 7) pos.push_back(static_cast<int16_t>(x));
  intRoots<int16_t, int16_t>(ovksSqrt_16s_Sfs, ovksSqrt_16s_ISfs, pos);
  std::vector<int32_t> w = ovktest::uniform<int32_t>(20000, 0, 2147483647, 9);
  for (int32_t x : {0, 1, 2, 4, 9, 36, 2147483647, 1073741824, 46340 * 46340, 46340 * 46340 + 46340}) w.push_back(x);
  // (k + 0.5)^2 is k * k + k + 0.25, so k * k + k is the last value that rounds to k and k * k + k
  // + 1 the first that rounds to k + 1.
  for (int k = 0; k < 46341; k += 97) w.push_back(k * k), w.push_back(k * k + k), w.push_back(k * k + k + 1);
  intRoots<int32_t, int16_t>(ovksSqrt_32s16s_Sfs, nullptr, w);
  // A single negative value at the end must change the status of the whole call.
  w.push_back(-5);
  intRoots<int32_t, int16_t>(ovksSqrt_32s16s_Sfs, nullptr, w);
}

TEST(Sqrt, Complex16s) {
  std::vector<Complex16s> v;
  const int16_t ext[] = {-32768, -32767, -4, -1, 0, 1, 2, 3, 4, 32767};
  for (int16_t a : ext)
    for (int16_t b : ext) v.push_back({a, b});
  const auto r = ovktest::uniform<int16_t>(6000, -32768, 32767, 11);
  for (size_t i = 0; i + 1 < r.size(); i += 2) v.push_back({r[i], r[i + 1]});
  const int n = static_cast<int>(v.size());
  Guarded<Complex16s> d(n), e(n);
  for (int f = -20; f <= 12; ++f) {
    ASSERT_EQ(ovksSqrt_16sc_Sfs(v.data(), d.data(), n, f), StatusOk);
    e.assign(v);
    ASSERT_EQ(ovksSqrt_16sc_ISfs(e.data(), n, f), StatusOk);
    ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(Complex16s)), 0);
    for (int i = 0; i < n; ++i) {
      const auto w = principal<long double>(v[i].re, v[i].im) * ldexpl(1, -f);
      // The reference is saturated but not rounded, so a correctly rounded result already uses up
      // to half of the tolerance of 1. The real part needs no lower bound because principal
      // returns it non-negative.
      const long double re = std::min(w.real(), 32767.0L), im = std::max(std::min(w.imag(), 32767.0L), -32768.0L);
      ASSERT_LE(fabsl(d[i].re - re), 1) << v[i].re << "," << v[i].im << " f " << f;
      ASSERT_LE(fabsl(d[i].im - im), 1) << v[i].re << "," << v[i].im << " f " << f;
      ASSERT_GE(d[i].re, 0);
    }
  }
  struct Case { Complex16s x; int f; Complex16s want; };
  // Roots with known values: (-4, 0) gives 2i, and (0, 2) gives 1 + i. The root of (-4, -1) is
  // about 0.25 - 2.02i and rounds to (0, -2). Factor -14 multiplies by 16384, which saturates the
  // root 181.02 but just fits i * 16384.
  for (const Case& c : {Case{{-4, 0}, 0, {0, 2}}, Case{{0, 2}, 0, {1, 1}}, Case{{-4, -1}, 0, {0, -2}},
                        Case{{32767, 0}, -14, {32767, 0}}, Case{{-1, 0}, -14, {0, 16384}}, Case{{5, 7}, 9, {0, 0}}}) {
    Complex16s o;
    ASSERT_EQ(ovksSqrt_16sc_Sfs(&c.x, &o, 1, c.f), StatusOk);
    EXPECT_EQ(o.re, c.want.re) << c.x.re << "," << c.x.im << " f " << c.f;
    EXPECT_EQ(o.im, c.want.im) << c.x.re << "," << c.x.im << " f " << c.f;
  }
}

TEST(Sqrt, Checks) {
  Guarded<int16_t> a(4), b(4);
  a.fill(3), b.fill(5);
  a.snapshot(), b.snapshot();
  EXPECT_EQ(ovksSqrt_16s_Sfs(nullptr, b.data(), 4, 0), StatusNullPointer);
  // With a null pointer and a zero length together, the pointer is reported.
  EXPECT_EQ(ovksSqrt_16s_Sfs(a.data(), nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqrt_16s_Sfs(a.data(), b.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksSqrt_16s_ISfs(b.data(), -3, 5), StatusBadSize);
  EXPECT_EQ(ovksSqrt_8u_Sfs(nullptr, nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqrt_16u_ISfs(nullptr, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqrt_32s16s_Sfs(nullptr, b.data(), 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqrt_16sc_Sfs(reinterpret_cast<Complex16s*>(a.data()), nullptr, 1, 10), StatusNullPointer);
  EXPECT_EQ(ovksSqrt_16sc_ISfs(reinterpret_cast<Complex16s*>(a.data()), 0, 10), StatusBadSize);
  EXPECT_TRUE(a.unchanged() && b.unchanged());
  Guarded<float> f(4);
  // The values are negative so that a call which looked at the data before its arguments could
  // return the warning instead of the expected error.
  f.fill(-2);
  f.snapshot();
  EXPECT_EQ(ovksSqrt_32f(nullptr, f.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksSqrt_32f(f.data(), f.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksSqrt_32f_I(nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqrt_64f(nullptr, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksSqrt_32fc_I(reinterpret_cast<Complex32f*>(f.data()), 0), StatusBadSize);
  EXPECT_EQ(ovksSqrt_64fc(nullptr, nullptr, 1), StatusNullPointer);
  EXPECT_TRUE(f.unchanged());
}

}  // namespace
