// Normalize: float forms within 2 ulp of (|x| + |vSub|) / |vDiv| of the long
// double quotient, 16-bit forms within 1 of the scaled quotient over both
// kernels and the zero path, in place equal to out of place, and the checks.
#include <gtest/gtest.h>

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

// Feeds the same random data to the out-of-place and the in-place form, then checks the result
// part by part. P is the real type of one part, so kN is 1 for real elements and 2 for complex
// ones, and one real divisor serves both parts.
template <class T, class P, class D>
void checkFloat(StatusCode (*fn)(const T*, T*, int, T, D), StatusCode (*fnI)(T*, int, T, D), T sub, D div) {
  constexpr int kN = sizeof(T) / sizeof(P);
  // For a real T both entries read the same single value, so sp[i % kN] below picks the right
  // subtrahend for real and complex data alike.
  const P sp[2] = {reinterpret_cast<const P*>(&sub)[0], reinterpret_cast<const P*>(&sub)[kN - 1]};
  for (int len : {1, 7, 63, 64, 65, 127, 128, 129, 1000}) {
    const auto parts = ovktest::uniform<P>(kN * len, P(-1000), P(1000), len);
    std::vector<T> src(len);
    std::memcpy(static_cast<void*>(src.data()), parts.data(), parts.size() * sizeof(P));
    Guarded<T> d(len), e(len);
    ASSERT_EQ(fn(src.data(), d.data(), len, sub, div), StatusOk);
    e.assign(src);
    ASSERT_EQ(fnI(e.data(), len, sub, div), StatusOk);
    // Compares bits, not values, so even a zero of the other sign would count as a difference.
    ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(T)), 0);
    const P* g = reinterpret_cast<const P*>(d.data());
    const long double ulp = std::numeric_limits<P>::epsilon();
    for (int i = 0; i < kN * len; ++i) {
      const long double want = (static_cast<long double>(parts[i]) - sp[i % kN]) / div;
      // The bound scales with the operands and not with the quotient, because the subtraction can
      // cancel. For x = 12.6, vSub = 12.5 and vDiv = 3.7 the quotient is only about 0.027, while
      // the tolerance is about 1.6e-6 from the sum 25.1.
      const long double tol = 2 * ulp * (fabsl(parts[i]) + fabsl(sp[i % kN])) / fabsl(div);
      ASSERT_LE(fabsl(g[i] - want), tol) << len << " " << i;
    }
  }
}

TEST(Normalize, Floats) {
  checkFloat<float, float, float>(ovksNormalize_32f, ovksNormalize_32f_I, 12.5f, 3.7f);
  checkFloat<float, float, float>(ovksNormalize_32f, ovksNormalize_32f_I, -0.1f, -1e-3f);
  checkFloat<double, double, double>(ovksNormalize_64f, ovksNormalize_64f_I, 12.5, 3.7);
  checkFloat<Complex32f, float, float>(ovksNormalize_32fc, ovksNormalize_32fc_I, Complex32f{1.5f, -20}, 0.37f);
  checkFloat<Complex64f, double, double>(ovksNormalize_64fc, ovksNormalize_64fc_I, Complex64f{1.5, -20}, -7.0);
  // vSub equal to every element gives exact zeros.
  std::vector<float> v(100, 3.25f);
  ASSERT_EQ(ovksNormalize_32f_I(v.data(), 100, 3.25f, 7.0f), StatusOk);
  for (float x : v) EXPECT_EQ(x, 0.0f);
  // 1e-40f is nonzero but below the smallest normal float, and the float form is expected to
  // reject it as a zero divisor. The same value is an ordinary double, so the 64f form accepts it.
  EXPECT_EQ(ovksNormalize_32f_I(v.data(), 100, 0.0f, 1e-40f), StatusZeroDivision);
  std::vector<double> w(10, 1.0);
  EXPECT_EQ(ovksNormalize_64f_I(w.data(), 10, 0.0, 1e-40), StatusOk);
  EXPECT_EQ(ovksNormalize_64f_I(w.data(), 10, 0.0, 0.0), StatusZeroDivision);
}

// Compares against diff / div * 2^-f, clamped to 16 bits. With x = 1000, sub = 123, div = 7 and f
// = 3 that is 877 / 7 / 8 = 15.66, so 15 and 16 both pass.
template <class T>
void checkInt(StatusCode (*fn)(const T*, T*, int, T, int, int), StatusCode (*fnI)(T*, int, T, int, int), T sub) {
  constexpr int kN = sizeof(T) / 2;
  const int16_t sp[2] = {reinterpret_cast<const int16_t*>(&sub)[0], reinterpret_cast<const int16_t*>(&sub)[kN - 1]};
  const int len = 3000;
  const auto parts = ovktest::uniform<int16_t>(kN * len, -32768, 32767, 3);
  std::vector<T> src(len);
  std::memcpy(static_cast<void*>(src.data()), parts.data(), parts.size() * sizeof(int16_t));
  Guarded<T> d(len), e(len);
  for (int div : {1, -3, 7, 1000, 65536, -2147483647}) {
    // A negative factor scales up and soon saturates, while 140 pushes every quotient to almost
    // zero.
    for (int f : {-140, -30, -17, -16, -5, 0, 1, 3, 10, 20, 140}) {
      ASSERT_EQ(fn(src.data(), d.data(), len, sub, div, f), StatusOk);
      e.assign(src);
      ASSERT_EQ(fnI(e.data(), len, sub, div, f), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(T)), 0);
      const int16_t* g = reinterpret_cast<const int16_t*>(d.data());
      for (int i = 0; i < kN * len; ++i) {
        const long double diff = static_cast<long double>(parts[i]) - sp[i % kN];
        long double want = diff == 0 ? 0 : diff / div * ldexpl(1, -f);
        want = std::max(-32768.0L, std::min(32767.0L, want));
        ASSERT_LE(fabsl(g[i] - want), 1.0L) << parts[i] << " div " << div << " f " << f;
      }
    }
  }
}

TEST(Normalize, Integers) {
  checkInt<int16_t>(ovksNormalize_16s_Sfs, ovksNormalize_16s_ISfs, 123);
  checkInt<Complex16s>(ovksNormalize_16sc_Sfs, ovksNormalize_16sc_ISfs, Complex16s{-5, 300});
  // Dividing by 2 gives 0.5, 1.5, 2.5 and -0.5. These ties need exact expectations, since the
  // tolerance of 1 in checkInt accepts either neighbour.
  const int16_t x[4] = {1, 3, 5, -1};
  int16_t y[4];
  ASSERT_EQ(ovksNormalize_16s_Sfs(x, y, 4, 0, 2, 0), StatusOk);
  EXPECT_EQ(y[0], 0);  // one half to even
  EXPECT_EQ(y[1], 2);  // one and a half to even
  EXPECT_EQ(y[2], 2);
  EXPECT_EQ(y[3], 0);
  EXPECT_EQ(ovksNormalize_16s_Sfs(x, y, 4, 0, 0, 0), StatusZeroDivision);
}

// Calls that break several rules at once fix the order of the checks: null pointer first, then
// length, then divisor. The snapshots are taken after the fills, so a write made by a rejected
// call shows up in unchanged().
TEST(Normalize, Checks) {
  Guarded<float> a(4), b(4);
  a.fill(1), b.fill(2);
  a.snapshot(), b.snapshot();
  EXPECT_EQ(ovksNormalize_32f(nullptr, b.data(), 4, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksNormalize_32f(a.data(), b.data(), 0, 0, 0), StatusBadSize);
  EXPECT_EQ(ovksNormalize_32f(a.data(), b.data(), 4, 0, 0), StatusZeroDivision);
  EXPECT_EQ(ovksNormalize_32fc_I(nullptr, 0, Complex32f{0, 0}, 0), StatusNullPointer);
  // The four floats of each buffer are 16 bytes, which is room for exactly one Complex64f, hence
  // the length of 1.
  EXPECT_EQ(ovksNormalize_64fc(reinterpret_cast<Complex64f*>(a.data()), reinterpret_cast<Complex64f*>(b.data()), 1, Complex64f{0, 0}, 0), StatusZeroDivision);
  EXPECT_EQ(ovksNormalize_16s_Sfs(reinterpret_cast<int16_t*>(a.data()), nullptr, 4, 0, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksNormalize_16sc_ISfs(reinterpret_cast<Complex16s*>(a.data()), -1, Complex16s{0, 0}, 1, 0), StatusBadSize);
  EXPECT_EQ(ovksNormalize_16sc_Sfs(reinterpret_cast<Complex16s*>(a.data()), reinterpret_cast<Complex16s*>(b.data()), 2, Complex16s{0, 0}, 0, 0), StatusZeroDivision);
  EXPECT_TRUE(a.unchanged() && b.unchanged());
}

}  // namespace
