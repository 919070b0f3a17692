// Windows: every family and element type against the window formula in long
// double, out of place, in place and aliased, the copied middle, the fixed
// end values, and the argument checks with guarded buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

template <class T> struct Parts { using P = T; static constexpr int k = 1; };
template <> struct Parts<Complex16s> { using P = int16_t; static constexpr int k = 2; };
template <> struct Parts<Complex32f> { using P = float; static constexpr int k = 2; };
template <> struct Parts<Complex64f> { using P = double; static constexpr int k = 2; };

// Reference weight of position n of a window of length len.
using RefWeight = std::function<long double(int n, int len)>;

const long double kPi = 3.141592653589793238462643383279502884L;

RefWeight cosineWindow(long double l, long double k) {
  return [=](int n, int len) { return l - k * cosl(2 * kPi * n / (len - 1)); };
}

template <class T>
struct WinFns {
  StatusCode (*out)(const T*, T*, int);
  StatusCode (*inPlace)(T*, int);
};

template <class T>
std::vector<T> input(int len, std::uint64_t seed) {
  using P = typename Parts<T>::P;
  std::vector<T> v(len);
  std::vector<P> p;
  if constexpr (std::is_integral_v<P>) {
    p = ovktest::uniform<P>(len * Parts<T>::k, P(-32768), P(32767), seed);
  } else {
    p = ovktest::uniform<P>(len * Parts<T>::k, P(-100), P(100), seed);
  }
  std::memcpy(static_cast<void*>(v.data()), p.data(), p.size() * sizeof(P));
  return v;
}

// Checks every part of got against src * w(n): float weights within
// (4 + len) ulp(1) + len^2 2^-54 plus the rounding of the product, 16-bit
// results within 1 + |x| len 2^-27.
template <class T>
void checkAgainst(const std::vector<T>& src, const T* got, int len, const RefWeight& w, const char* what) {
  using P = typename Parts<T>::P;
  constexpr int k = Parts<T>::k;
  const P* s = reinterpret_cast<const P*>(src.data());
  const P* g = reinterpret_cast<const P*>(got);
  const long double eps = std::is_same_v<P, double> ? std::ldexp(1.0L, -52) : std::ldexp(1.0L, -23);
  const long double tolW = (4 + len) * eps + std::ldexp(static_cast<long double>(len) * len, -54);
  for (int i = 0; i < len * k; ++i) {
    const int n = i / k;
    const long double x = s[i];
    if ((len & 1) && n == len / 2) {
      ASSERT_EQ(std::memcmp(&g[i], &s[i], sizeof(P)), 0) << what << " middle len " << len;
      continue;
    }
    const long double want = x * w(n, len);
    long double tol;
    if constexpr (std::is_integral_v<P>) {
      tol = 1 + fabsl(x) * len * std::ldexp(1.0L, -27);
    } else {
      tol = fabsl(x) * tolW + fabsl(want) * eps;
    }
    ASSERT_LE(fabsl(g[i] - want), tol) << what << " len " << len << " n " << n << " x " << x;
  }
}

template <class T>
void checkFamily(const WinFns<T>& f, const RefWeight& w, const char* what) {
  for (int len : {3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 31, 64, 101, 256, 257, 513, 1000, 4099, 65536, 65537}) {
    const std::vector<T> src = input<T>(len, 1000 + len);
    Guarded<T> out(len), in(len), alias(len);
    ASSERT_EQ(f.out(src.data(), out.data(), len), StatusOk) << what;
    checkAgainst(src, out.data(), len, w, what);
    in.assign(src);
    ASSERT_EQ(f.inPlace(in.data(), len), StatusOk);
    alias.assign(src);
    ASSERT_EQ(f.out(alias.data(), alias.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(in.data(), out.data(), len * sizeof(T)), 0) << what << " in place, len " << len;
    ASSERT_EQ(std::memcmp(alias.data(), out.data(), len * sizeof(T)), 0) << what << " aliased, len " << len;
    ASSERT_TRUE(out.canariesIntact() && in.canariesIntact());
  }
}

template <class T>
void checkErrors(const WinFns<T>& f, const char* what) {
  Guarded<T> s(8), d(8);
  s.fill(T{}), d.fill(T{});
  d.snapshot();
  s.snapshot();
  EXPECT_EQ(f.out(nullptr, d.data(), 8), StatusNullPointer) << what;
  EXPECT_EQ(f.out(s.data(), nullptr, 8), StatusNullPointer) << what;
  EXPECT_EQ(f.out(nullptr, d.data(), 0), StatusNullPointer) << what;
  EXPECT_EQ(f.inPlace(nullptr, 8), StatusNullPointer) << what;
  EXPECT_EQ(f.inPlace(nullptr, -1), StatusNullPointer) << what;
  for (int len : {2, 1, 0, -1, std::numeric_limits<int>::min()}) {
    EXPECT_EQ(f.out(s.data(), d.data(), len), StatusBadSize) << what << " " << len;
    EXPECT_EQ(f.inPlace(s.data(), len), StatusBadSize) << what << " " << len;
  }
  EXPECT_TRUE(d.unchanged() && s.unchanged()) << what;
}


struct AllTypes {
  WinFns<int16_t> s16;
  WinFns<Complex16s> sc16;
  WinFns<float> f32;
  WinFns<Complex32f> fc32;
  WinFns<double> f64;
  WinFns<Complex64f> fc64;
};

void checkAll(const AllTypes& a, const RefWeight& w, const std::string& name) {
  checkFamily(a.s16, w, (name + " 16s").c_str());
  checkFamily(a.sc16, w, (name + " 16sc").c_str());
  checkFamily(a.f32, w, (name + " 32f").c_str());
  checkFamily(a.fc32, w, (name + " 32fc").c_str());
  checkFamily(a.f64, w, (name + " 64f").c_str());
  checkFamily(a.fc64, w, (name + " 64fc").c_str());
  checkErrors(a.s16, name.c_str());
  checkErrors(a.sc16, name.c_str());
  checkErrors(a.f32, name.c_str());
  checkErrors(a.fc32, name.c_str());
  checkErrors(a.f64, name.c_str());
  checkErrors(a.fc64, name.c_str());
}

const AllTypes kHamming{{ovksWinHamming_16s, ovksWinHamming_16s_I},   {ovksWinHamming_16sc, ovksWinHamming_16sc_I},
                        {ovksWinHamming_32f, ovksWinHamming_32f_I},   {ovksWinHamming_32fc, ovksWinHamming_32fc_I},
                        {ovksWinHamming_64f, ovksWinHamming_64f_I},   {ovksWinHamming_64fc, ovksWinHamming_64fc_I}};
const AllTypes kHann{{ovksWinHann_16s, ovksWinHann_16s_I},   {ovksWinHann_16sc, ovksWinHann_16sc_I},
                     {ovksWinHann_32f, ovksWinHann_32f_I},   {ovksWinHann_32fc, ovksWinHann_32fc_I},
                     {ovksWinHann_64f, ovksWinHann_64f_I},   {ovksWinHann_64fc, ovksWinHann_64fc_I}};

TEST(Window, HammingAgainstFormula) { checkAll(kHamming, cosineWindow(0.54L, 0.46L), "Hamming"); }
TEST(Window, HannAgainstFormula) { checkAll(kHann, cosineWindow(0.5L, 0.5L), "Hann"); }

TEST(Window, HammingHannShortAndSpecial) {
  float f[3] = {1, 1, 1};
  ASSERT_EQ(ovksWinHamming_32f_I(f, 3), StatusOk);
  EXPECT_EQ(f[0], static_cast<float>(0.54 - 0.46));
  EXPECT_EQ(f[1], 1.0f);
  EXPECT_EQ(f[2], static_cast<float>(0.54 - 0.46));

  const float in32[3] = {-1, 5, INFINITY};
  float o32[3];
  ASSERT_EQ(ovksWinHann_32f(in32, o32, 3), StatusOk);
  EXPECT_EQ(std::signbit(o32[0]), false);
  EXPECT_EQ(o32[0], 0.0f);
  EXPECT_EQ(o32[1], 5.0f);
  EXPECT_EQ(o32[2], 0.0f);
  EXPECT_FALSE(std::signbit(o32[2]));
  const double in64[3] = {-1, 5, INFINITY};
  double o64[3];
  ASSERT_EQ(ovksWinHann_64f(in64, o64, 3), StatusOk);
  EXPECT_EQ(o64[0], 0.0);
  EXPECT_TRUE(std::signbit(o64[0]));
  EXPECT_EQ(o64[1], 5.0);
  EXPECT_TRUE(std::isnan(o64[2]));

  // 16-bit ends: Hamming truncates toward zero, Hann clears.
  for (int len : {3, 4, 9, 10}) {
    std::vector<int16_t> v(len, 1000);
    v[0] = 19, v[len - 1] = -19;
    std::vector<int16_t> h(len), n(len);
    ASSERT_EQ(ovksWinHamming_16s(v.data(), h.data(), len), StatusOk);
    EXPECT_EQ(h[0], 1);
    EXPECT_EQ(h[len - 1], -1);
    ASSERT_EQ(ovksWinHann_16s(v.data(), n.data(), len), StatusOk);
    EXPECT_EQ(n[0], 0);
    EXPECT_EQ(n[len - 1], 0);
    std::vector<Complex16s> c(len, Complex16s{1000, -1000}), hc(len);
    c[0] = {19, -19};
    ASSERT_EQ(ovksWinHamming_16sc(c.data(), hc.data(), len), StatusOk);
    EXPECT_EQ(hc[0].re, 1);
    EXPECT_EQ(hc[0].im, -1);
  }

  // The extremes stay in range and the middle keeps its value.
  std::vector<int16_t> ext(65537);
  for (size_t i = 0; i < ext.size(); ++i) ext[i] = (i & 1) ? -32768 : 32767;
  std::vector<int16_t> o(ext.size());
  ASSERT_EQ(ovksWinHann_16s(ext.data(), o.data(), static_cast<int>(ext.size())), StatusOk);
  EXPECT_EQ(o[32768], ext[32768]);
  EXPECT_LE(o[32767], -32767);
  EXPECT_GE(o[32766], 32766);
}

TEST(Window, SymmetricInputGivesSymmetricOutput) {
  for (int len : {7, 8, 1001}) {
    std::vector<double> v(len);
    std::vector<float> vf(len);
    for (int i = 0; i < len; ++i) v[i] = vf[i] = static_cast<float>(std::min(i, len - 1 - i) * 0.37 + 1);
    ASSERT_EQ(ovksWinHamming_64f_I(v.data(), len), StatusOk);
    ASSERT_EQ(ovksWinHann_32f_I(vf.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      ASSERT_EQ(v[i], v[len - 1 - i]);
      ASSERT_EQ(vf[i], vf[len - 1 - i]);
    }
  }
}

}  // namespace
