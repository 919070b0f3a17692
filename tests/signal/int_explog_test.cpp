// Integer Exp and Ln with scale factors: the table factors of Exp and the
// integer paths of Ln exact against long double references (16-bit inputs
// exhaustively), the double and single-precision paths within 1 (plus the
// single-precision rounding of large logarithms), warnings and checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Reference value exp(x) / 2^f, formed as exp(x - f ln 2), so the scale is applied inside the
// exponent instead of to a result that may already have overflowed. Halves round up, and an
// infinite result also passes the comparison with mx and saturates. For int16_t and f = 0, x = 10
// gives 22026 and x = 11 gives 59874, clamped to 32767.
template <class T>
long double expModel(long double x, int f) {
  const long double mx = std::numeric_limits<T>::max();
  const long double r = expl(x - f * 0.693147180559945309417232121458176568L);
  return r >= mx ? mx : floorl(r + 0.5L);
}

// Runs the out-of-place and in-place forms on the same source and requires equal results. The
// model must be met exactly for |f| <= tableRange and within 1 beyond it.
template <class T>
void checkExp(StatusCode (*fn)(const T*, T*, int, int), StatusCode (*fnI)(T*, int, int), const std::vector<T>& src,
              int tableRange) {
  const int n = static_cast<int>(src.size());
  Guarded<T> d(n), e(n);
  // Steps of 10 from -200 land exactly on -70, single steps cover -70 to 69, and steps of 10
  // resume from 70.
  for (int f = -200; f <= 200; f += (f < -70 || f >= 70) ? 10 : 1) {
    ASSERT_EQ(fn(src.data(), d.data(), n, f), StatusOk);
    // The in-place call overwrites its input, so the source is reloaded for each f.
    e.assign(src);
    ASSERT_EQ(fnI(e.data(), n, f), StatusOk);
    for (int i = 0; i < n; ++i) {
      const long double want = expModel<T>(src[i], f);
      ASSERT_EQ(d[i], e[i]);
      if (f >= -tableRange && f <= tableRange) {
        ASSERT_EQ(d[i], want) << src[i] << " f " << f;
      } else {
        ASSERT_LE(fabsl(d[i] - want), 1.0L) << src[i] << " f " << f;
      }
    }
  }
}

TEST(IntExpLn, Exp) {
  std::vector<int16_t> all;
  // 65535 is a multiple of 3, so this stride hits both -32768 and 32767. The next loop fills in
  // the small arguments, where results change from 0 to saturation.
  for (int x = -32768; x < 32768; x += 3) all.push_back(static_cast<int16_t>(x));
  for (int x = -40; x <= 40; ++x) all.push_back(static_cast<int16_t>(x));
  checkExp<int16_t>(ovksExp_16s_Sfs, ovksExp_16s_ISfs, all, 16);
  std::vector<int32_t> w = ovktest::uniform<int32_t>(2000, -60, 60, 4);
  for (int32_t x : {INT32_MIN, INT32_MAX, -1000, 1000, 0, 21, 22, 44, 45}) w.push_back(x);
  checkExp<int32_t>(ovksExp_32s_Sfs, ovksExp_32s_ISfs, w, 31);
  struct Case { int16_t x; int f; int16_t want; };
  // Cases at f = 17 and -17 lie just past the table range of 16, so they pin exact values where
  // checkExp tolerates 1. Exp(0) / 2 = 0.5 rounds up to 1, and exp(22) / 2^17 = 27350.7 gives
  // 27351.
  for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 1}, Case{0, 2, 0}, Case{10, 0, 22026}, Case{11, 0, 32767}, Case{-1, 0, 0},
                        Case{-11, -16, 1}, Case{-12, -16, 0}, Case{-1, -16, 24109}, Case{11, 17, 0}, Case{12, 17, 1},
                        Case{22, 17, 27351}, Case{23, 17, 32767}, Case{-13, -17, 0}, Case{-12, -17, 1}}) {
    int16_t o;
    ASSERT_EQ(ovksExp_16s_Sfs(&c.x, &o, 1, c.f), StatusOk);
    EXPECT_EQ(o, c.want) << c.x << " f " << c.f;
  }
  const int32_t x21 = 21, big = 1000;
  int32_t o;
  ASSERT_EQ(ovksExp_32s_Sfs(&x21, &o, 1, 0), StatusOk);
  EXPECT_EQ(o, 1318815734);
  ASSERT_EQ(ovksExp_32s_Sfs(&big, &o, 1, 40), StatusOk);
  EXPECT_EQ(o, INT32_MAX);
}

long double lnRounded(long double x, int f) { return nearbyintl(logl(x) * ldexpl(1, -f)); }

TEST(IntExpLn, Ln16) {
  std::vector<int16_t> all;
  for (int x = -32768; x < 32768; ++x) all.push_back(static_cast<int16_t>(x));
  const int n = static_cast<int>(all.size());
  Guarded<int16_t> d(n), e(n);
  for (int f = -20; f <= 12; ++f) {
    ASSERT_EQ(ovksLn_16s_Sfs(all.data(), d.data(), n, f), StatusLogOfNegativeMet);
    e.assign(all);
    ASSERT_EQ(ovksLn_16s_ISfs(e.data(), n, f), StatusLogOfNegativeMet);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(d[i], e[i]);
      const int x = all[i];
      // Zero and negative inputs both store the type's minimum at every scale; the loop still
      // checks the elements after them.
      if (x <= 0) {
        ASSERT_EQ(d[i], -32768);
        continue;
      }
      // Only the upper bound needs a clamp, because ln x is never negative for x >= 1.
      const long double want = std::min(32767.0L, lnRounded(x, f));
      if (f >= 0 || f <= -14) {
        ASSERT_EQ(d[i], want) << x << " f " << f;
      } else {
        ASSERT_LE(fabsl(d[i] - want), 1.0L) << x << " f " << f;
      }
    }
  }
  struct Case { int16_t x; int f; int16_t want; };
  // Neighbouring inputs straddle a rounding step: e^9.5 is about 13359.7, so 13359 gives 9 and
  // 13360 gives 10. Likewise e^8 is about 2980.96, which splits 2980 from 2981 at f = 4.
  for (const Case& c : {Case{4, 0, 1}, Case{5, 0, 2}, Case{13359, 0, 9}, Case{13360, 0, 10}, Case{30, 1, 2}, Case{7, 2, 0},
                        Case{8, 2, 1}, Case{22026, 2, 2}, Case{22027, 2, 3}, Case{2980, 4, 0}, Case{2981, 4, 1}, Case{2, -14, 11357},
                        Case{7, -14, 31882}, Case{8, -14, 32767}, Case{2, -15, 22713}, Case{3, -15, 32767}, Case{2, -16, 32767},
                        Case{2, -1, 1}, Case{3, -1, 2}, Case{32767, -1, 21}, Case{2, -10, 710}, Case{100, -10, 4716},
                        Case{32767, -10, 10647}, Case{1000, -13, 32767}}) {
    int16_t o;
    ASSERT_EQ(ovksLn_16s_Sfs(&c.x, &o, 1, c.f), StatusOk);
    EXPECT_EQ(o, c.want) << c.x << " f " << c.f;
  }
}

TEST(IntExpLn, Ln32) {
  std::vector<int32_t> v = ovktest::uniform<int32_t>(5000, 1, INT32_MAX, 6);
  for (int32_t x : {1, 2, 3, 4, 5, 30, 13359, 13360, 799902177, 799902178, INT32_MAX}) v.push_back(x);
  const int n = static_cast<int>(v.size());
  Guarded<int32_t> d(n);
  for (int f = -40; f <= 40; ++f) {
    ASSERT_EQ(ovksLn_32s_Sfs(v.data(), d.data(), n, f), StatusOk);
    for (int i = 0; i < n; ++i) {
      if (f >= 0) {
        // The 32-bit form rounds the logarithm first and then shifts, dropping the low bits. For x
        // = 30 and f = 1, ln x = 3.40 becomes 3 and then 1, while the 16-bit form gives 2. As k is
        // at most 21, the result is 0 from f = 5 on.
        const long long k = static_cast<long long>(lnRounded(v[i], 0));
        ASSERT_EQ(d[i], f >= 32 ? 0 : (k >> f)) << v[i] << " f " << f;
      } else {
        // 2147483520 is the largest float below 2^31, so results saturate there and not at
        // INT32_MAX. The relative term in the tolerance grows to about 1024 near that limit, where
        // neighbouring floats are 128 apart.
        const long double want = std::min(2147483520.0L, logl(v[i]) * ldexpl(1, -f));
        ASSERT_LE(fabsl(d[i] - want), 1 + want * 0x1p-21L) << v[i] << " f " << f;
      }
    }
  }
  const int32_t big = INT32_MAX;
  int32_t o;
  ASSERT_EQ(ovksLn_32s_Sfs(&big, &o, 1, -27), StatusOk);
  EXPECT_EQ(o, 2147483520);
  const int32_t a[3] = {5, 0, -3}, b[2] = {-3, 0};
  int32_t r[3];
  // The warning follows the first offending element: zero precedes -3 in a, while b begins with
  // -3.
  EXPECT_EQ(ovksLn_32s_Sfs(a, r, 3, 0), StatusLogOfZeroMet);
  EXPECT_EQ(r[1], INT32_MIN);
  EXPECT_EQ(r[2], INT32_MIN);
  EXPECT_EQ(ovksLn_32s_Sfs(b, r, 2, -3), StatusLogOfNegativeMet);
}

TEST(IntExpLn, Checks) {
  Guarded<int16_t> a(4), b(4);
  a.fill(3), b.fill(5);
  a.snapshot(), b.snapshot();
  // A null pointer is reported even when the length is also invalid, so the pointer check comes
  // before the size check.
  EXPECT_EQ(ovksExp_16s_Sfs(nullptr, b.data(), 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksExp_16s_Sfs(a.data(), b.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksExp_32s_ISfs(nullptr, 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksLn_16s_Sfs(nullptr, nullptr, 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksLn_16s_ISfs(b.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksLn_32s_Sfs(reinterpret_cast<int32_t*>(a.data()), nullptr, 1, 0), StatusNullPointer);
  EXPECT_TRUE(a.unchanged() && b.unchanged());
}

}  // namespace
