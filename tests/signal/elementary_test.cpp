// Exp, Ln, Arctan and Cubrt of float vectors within 4 ulp of MPFR, the
// logarithm's mapped warnings, the exponential's warnings, the integer cube
// root within 1 of the scaled long double root, and the checks.
#include <gtest/gtest.h>

#include <cmath>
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

// Checks elementary functions on vectors in two ways: random inputs against a high-precision
// reference, and hand-picked inputs against exact values and status codes. The template below runs
// a function out of place and, where one is passed, its in-place twin, then measures each result
// in ulps. Guarded buffers hold the long outputs and, through snapshots, show that a refused call
// wrote nothing.
template <class T>
void within4(StatusCode (*fn)(const T*, T*, int), StatusCode (*fnI)(T*, int), ovktest::MpfrUnary ref, T lo, T hi) {
  // 4099 is 4096 + 3, so processing in blocks of 4, 8 or 16 leaves a tail of three elements.
  const int n = 4099;
  const auto src = ovktest::uniform<T>(n, lo, hi, 17);
  Guarded<T> d(n), e(n);
  // Zero or a positive status passes. A failed ASSERT leaves just this helper, so the calling test
  // goes on with its next range.
  ASSERT_GE(fn(src.data(), d.data(), n), 0);
  if (fnI) {
    e.assign(src);
    ASSERT_GE(fnI(e.data(), n), 0);
    ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(T)), 0);
  }
  for (int i = 0; i < n; ++i) ASSERT_LE(ovktest::ulpErrorUnary(ref, src[i], d[i]), 4.0) << src[i];
}

TEST(Elementary, AgainstMpfr) {
  within4<float>(ovksExp_32f, ovksExp_32f_I, mpfr_exp, -87.0f, 88.0f);
  within4<double>(ovksExp_64f, ovksExp_64f_I, mpfr_exp, -700.0, 700.0);
  within4<float>(ovksLn_32f, ovksLn_32f_I, mpfr_log, 1e-30f, 1e30f);
  within4<double>(ovksLn_64f, ovksLn_64f_I, mpfr_log, 1e-300, 1e300);
  within4<float>(ovksArctan_32f, ovksArctan_32f_I, mpfr_atan, -1e4f, 1e4f);
  within4<double>(ovksArctan_64f, ovksArctan_64f_I, mpfr_atan, -1e4, 1e4);
  // Evenly spread draws over ±1e4 would put about one in 5000 within ±2, so the curved part gets
  // its own run.
  within4<double>(ovksArctan_64f, ovksArctan_64f_I, mpfr_atan, -2.0, 2.0);
  within4<float>(ovksCubrt_32f, nullptr, mpfr_cbrt, -1e30f, 1e30f);
}

TEST(Elementary, Warnings) {
  const float a[3] = {1, 0, -2};
  float r[3];
  EXPECT_EQ(ovksLn_32f(a, r, 3), StatusLogOfNegativeMet);
  EXPECT_EQ(r[0], 0.0f);
  EXPECT_EQ(r[1], -INFINITY);
  EXPECT_TRUE(std::isnan(r[2]));
  // The later special value in the vector decides the status: here the zero, in the array above
  // the -2.
  const float b[2] = {-2, 0};
  EXPECT_EQ(ovksLn_32f(b, r, 2), StatusLogOfZeroMet);
  const float mz = -0.0f, nan = NAN, minf = -INFINITY;
  EXPECT_EQ(ovksLn_32f(&mz, r, 1), StatusLogOfZeroMet);
  EXPECT_EQ(r[0], -INFINITY);
  EXPECT_EQ(ovksLn_32f(&nan, r, 1), StatusOk);
  EXPECT_EQ(ovksLn_32f(&minf, r, 1), StatusLogOfNegativeMet);
  double dd[3] = {0, 5, -1};
  EXPECT_EQ(ovksLn_64f_I(dd, 3), StatusLogOfNegativeMet);
  double de[2] = {-1, 0};
  EXPECT_EQ(ovksLn_64f_I(de, 2), StatusLogOfZeroMet);
  const float big = 100;
  EXPECT_EQ(ovksExp_32f(&big, r, 1), StatusOverflowMet);
  EXPECT_EQ(r[0], INFINITY);
  double small = -1000;
  EXPECT_EQ(ovksExp_64f_I(&small, 1), StatusUnderflowMet);
  EXPECT_EQ(small, 0.0);
  double z = 0;
  EXPECT_EQ(ovksArctan_64f_I(&z, 0), StatusBadSize);
  // The pointer is checked before the length: both are bad here and the null one is reported.
  EXPECT_EQ(ovksArctan_64f_I(nullptr, 0), StatusNullPointer);
  const double inf = INFINITY;
  ASSERT_EQ(ovksArctan_64f(&inf, &z, 1), StatusOk);
  EXPECT_EQ(z, 1.5707963267948966);
}

TEST(Elementary, IntegerCubeRoot) {
  std::vector<int32_t> src = ovktest::uniform<int32_t>(1000, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 5);
  // The first 100 inputs become perfect cubes from -125000 to 117649, whose roots are whole
  // numbers, zero among them.
  for (int i = 0; i < 100; ++i) src[i] = (i - 50) * (i - 50) * (i - 50);
  const int n = static_cast<int>(src.size());
  Guarded<int16_t> d(n);
  for (int f = -16; f <= 12; ++f) {
    ASSERT_EQ(ovksCubrt_32s16s_Sfs(src.data(), d.data(), n, f), StatusOk);
    for (int i = 0; i < n; ++i) {
      // The scale is 2^-f and the result saturates: at f = -16 a root of 1 becomes 65536 and clips
      // to 32767, at f = 12 the largest root, about 1290, falls to 0.31.
      const long double want = std::max(-32768.0L, std::min(32767.0L, cbrtl(src[i]) * ldexpl(1, -f)));
      ASSERT_LE(fabsl(d[i] - want), 1.0L) << src[i] << " f " << f;
    }
  }
  struct Case { int32_t x; int f; int16_t want; };
  // 2147483647 has root 1290.16, and f = -5 multiplies it by 32 to about 41285, which clips; 64
  // with f = 2 gives 4 / 4 = 1.
  for (const Case& c : {Case{27, 0, 3}, Case{-8, 0, -2}, Case{2147483647, 0, 1290}, Case{-2147483647 - 1, 0, -1290},
                        Case{2147483647, -5, 32767}, Case{64, 2, 1}}) {
    int16_t o;
    ASSERT_EQ(ovksCubrt_32s16s_Sfs(&c.x, &o, 1, c.f), StatusOk);
    EXPECT_EQ(o, c.want) << c.x << " f " << c.f;
  }
}

TEST(Elementary, Checks) {
  Guarded<float> a(4), b(4);
  a.fill(1), b.fill(2);
  a.snapshot(), b.snapshot();
  EXPECT_EQ(ovksExp_32f(nullptr, b.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksExp_32f(a.data(), nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksExp_32f(a.data(), b.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksLn_32f_I(nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksLn_32f(a.data(), b.data(), -1), StatusBadSize);
  EXPECT_EQ(ovksArctan_32f(a.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksCubrt_32f(a.data(), b.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksCubrt_32s16s_Sfs(nullptr, nullptr, 0, 0), StatusNullPointer);
  // The casts just supply non-null pointers, so that the zero length is what gets refused.
  EXPECT_EQ(ovksCubrt_32s16s_Sfs(reinterpret_cast<int32_t*>(a.data()), reinterpret_cast<int16_t*>(b.data()), 0, 0), StatusBadSize);
  EXPECT_TRUE(a.unchanged() && b.unchanged());
  Guarded<double> c(2);
  c.fill(3);
  c.snapshot();
  EXPECT_EQ(ovksExp_64f(c.data(), nullptr, 2), StatusNullPointer);
  EXPECT_EQ(ovksLn_64f(c.data(), c.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksArctan_64f(nullptr, c.data(), 2), StatusNullPointer);
  EXPECT_TRUE(c.unchanged());
}

}  // namespace
