// Standard deviations: long-double references of the one-pass formula, the
// documented cases (cancellation, overflow before the division, scaling),
// exact 16-bit references, and argument errors with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

TEST(StatsStdDev, FloatCloseToReference) {
  std::mt19937 g(17);
  std::uniform_real_distribution<float> d(-1, 1);
  for (int n : {2, 3, 9, 33, 300, 10000, 20000}) {
    // The 8 spare elements let the offsets 1 and 3 shift the start without reading past the end.
    // Offsets move the alignment and also change which values are used.
    std::vector<float> v(n + 8);
    for (auto& x : v) x = d(g);
    for (int off : {0, 1, 3}) {
      const float* p = v.data() + off;
      long double s = 0, q = 0;
      for (int i = 0; i < n; ++i) s += p[i], q += (long double)p[i] * p[i];
      // The sample deviation from one pass over the data, with divisor n * (n - 1). For 1, 2, 3, 4
      // the sums are 10 and 30, so (4 * 30 - 100) / 12 = 1.667 and the root is 1.291.
      const long double ref = std::sqrt((n * q - s * s) / ((long double)n * (n - 1)));
      float r, m;
      ASSERT_EQ(ovksStdDev_32f(p, n, &r, HintNone), 0);
      EXPECT_NEAR(r, ref, 1e-6 * ref);
      // The fast hint is allowed a hundred times more error here. The combined mean and deviation
      // call below is held to 1e-6 even with that hint.
      ASSERT_EQ(ovksStdDev_32f(p, n, &r, HintFast), 0);
      EXPECT_NEAR(r, ref, 1e-4 * ref);
      ASSERT_EQ(ovksMeanStdDev_32f(p, n, &m, &r, HintFast), 0);
      EXPECT_NEAR(r, ref, 1e-6 * ref);
      EXPECT_NEAR(m, s / n, 1e-6);
      // Widening float to double is exact, so the same reference serves the double versions with a
      // much tighter tolerance.
      std::vector<double> w(p, p + n);
      double rd, md;
      ASSERT_EQ(ovksStdDev_64f(w.data(), n, &rd), 0);
      EXPECT_NEAR(rd, ref, 1e-12 * ref);
      ASSERT_EQ(ovksMeanStdDev_64f(w.data(), n, &md, &rd), 0);
      EXPECT_NEAR(rd, ref, 1e-12 * ref);
      // An absolute bound, because the values lie in -1 to 1 and their mean may be close to zero,
      // where a relative bound would be too strict.
      EXPECT_NEAR(md, s / n, 1e-15);
    }
  }
}

TEST(StatsStdDev, DocumentedFloatCases) {
  const float a[4] = {1, 2, 3, 4}, five[2] = {5, 5}, big[2] = {2e19f, 0};
  float r, m;
  ovksStdDev_32f(a, 4, &r, HintNone);
  EXPECT_EQ(r, 1.2909944f);
  ovksStdDev_32f(five, 2, &r, HintFast);
  EXPECT_EQ(r, 0.f);
  // The numerator is 2 * 4e38 - 4e38 = 4e38, above the float maximum of about 3.4e38, so infinity
  // is expected under both hints although the true deviation fits. The combined call below must
  // return that true value, 2e19 / sqrt(2).
  for (AlgorithmHint h : {HintNone, HintFast}) {
    ovksStdDev_32f(big, 2, &r, h);
    EXPECT_EQ(r, std::numeric_limits<float>::infinity());
  }
  ovksMeanStdDev_32f(big, 2, &m, &r, HintNone);
  EXPECT_EQ(r, 1.4142135e19f);
  EXPECT_EQ(m, 1e19f);
  // The true deviation is about 0.707, but the one-pass numerator is the difference of two numbers
  // near 4e18, where doubles are 512 apart. The remaining 1 is lost and the documented result is
  // 0.
  const double c[2] = {1e9, 1e9 + 1};
  double rd;
  ovksStdDev_64f(c, 2, &rd);
  EXPECT_EQ(rd, 0.0);
  // Infinity minus infinity makes the numerator NaN, which is reported as a deviation of 0 while
  // the mean still shows the infinity. The NaN input below follows the same rule.
  const float inf[3] = {1, std::numeric_limits<float>::infinity(), 2};
  ovksMeanStdDev_32f(inf, 3, &m, &r, HintNone);
  EXPECT_EQ(r, 0.f);
  EXPECT_TRUE(std::isinf(m));
  const double nan[3] = {1, std::nan(""), 2};
  double md;
  ovksMeanStdDev_64f(nan, 3, &md, &rd);
  EXPECT_EQ(rd, 0.0);
  EXPECT_TRUE(std::isnan(md));
}

TEST(StatsStdDev, SixteenBitExact) {
  std::mt19937 g(19);
  std::uniform_int_distribution<int> d(-32768, 32767);
  for (int n : {2, 5, 100, 70000}) {
    std::vector<int16_t> v(n);
    for (auto& x : v) x = int16_t(d(g));
    // Integer sums keep the reference exact: 70000 squares of at most 2^30 stay near 7.5e13, well
    // inside 64 bits.
    int64_t s = 0;
    uint64_t q = 0;
    for (int16_t x : v) s += x, q += uint64_t(int64_t(x) * x);
    for (int sf : {-2000, -20, -1, 0, 1, 3, 2000}) {
      // The scale is 2^-sf, so a negative factor enlarges the result. From -1024 down the power no
      // longer fits a double and counts as infinite; from 1023 up it counts as zero.
      const double f = sf <= -1024 ? INFINITY : sf >= 1023 ? 0.0 : std::ldexp(1.0, -sf);
      double dd = double(n) * double(q) - double(s) * double(s);
      // Written as a negated comparison so that a NaN is caught as well as a value pushed below
      // zero by rounding.
      if (!(dd >= 0)) dd = 0;
      const double r = std::sqrt(dd / (double(n) * double(n - 1)));
      // Zero is handled apart because 0 times an infinite scale is NaN. The clamp comes before the
      // conversion, since casting an out-of-range double to int32_t is undefined.
      const int32_t wantDev = r == 0 ? 0 : int32_t(std::nearbyint(std::min(r * f, 2147483647.0)));
      const int32_t wantMean = s == 0 ? 0 : int32_t(std::nearbyint(std::clamp(double(s) / n * f, -2147483648.0, 2147483647.0)));
      int32_t dev, mean;
      ASSERT_EQ(ovksStdDev_16s32s_Sfs(v.data(), n, &dev, sf), 0);
      EXPECT_EQ(dev, wantDev) << n << " " << sf;
      ASSERT_EQ(ovksMeanStdDev_16s32s_Sfs(v.data(), n, &mean, &dev, sf), 0);
      EXPECT_EQ(dev, wantDev);
      EXPECT_EQ(mean, wantMean);
      int16_t d16, m16;
      ASSERT_EQ(ovksStdDev_16s_Sfs(v.data(), n, &d16, sf), 0);
      // The 16-bit result is the rounded 32-bit one clamped again. A deviation is not negative, so
      // the upper limit is enough; the mean below needs both.
      EXPECT_EQ(d16, std::min(wantDev, 32767));
      ASSERT_EQ(ovksMeanStdDev_16s_Sfs(v.data(), n, &m16, &d16, sf), 0);
      EXPECT_EQ(d16, std::min(wantDev, 32767));
      EXPECT_EQ(m16, std::clamp(wantMean, -32768, 32767));
    }
  }
}

TEST(StatsStdDev, DocumentedIntegerCases) {
  const int16_t a[4] = {1, 2, 3, 4}, e[2] = {-32768, 32767}, m[2] = {-32768, -32768}, b[2] = {1, 2};
  int32_t d, mm;
  int16_t d16, m16;
  ovksStdDev_16s32s_Sfs(a, 4, &d, 0);
  EXPECT_EQ(d, 1);
  // Factor -4 multiplies by 16 before rounding: 1.29099 * 16 = 20.66 gives 21, not 16 times the
  // already rounded 1.
  ovksStdDev_16s32s_Sfs(a, 4, &d, -4);
  EXPECT_EQ(d, 21);
  // Two values 65535 apart deviate by 65535 / sqrt(2) = 46340.9 at most in rough terms, and the
  // exact 46340.2 rounds to 46340. This fits 32 bits but not 16.
  ovksStdDev_16s32s_Sfs(e, 2, &d, 0);
  EXPECT_EQ(d, 46340);
  ovksStdDev_16s_Sfs(e, 2, &d16, -1);
  EXPECT_EQ(d16, 32767);
  ovksMeanStdDev_16s_Sfs(m, 2, &m16, &d16, -1);
  EXPECT_EQ(m16, -32768);
  EXPECT_EQ(d16, 0);
  // The mean 1.5 rounds to the even neighbour 2, and the deviation 0.707 rounds to 1.
  ovksMeanStdDev_16s32s_Sfs(b, 2, &mm, &d, 0);
  EXPECT_EQ(mm, 2);
  EXPECT_EQ(d, 1);
  ovksStdDev_16s32s_Sfs(a, 4, &d, -2000);
  EXPECT_EQ(d, 2147483647);
  // Equal values have deviation 0, which must stay 0 even when the scale is infinite.
  ovksStdDev_16s32s_Sfs(m, 2, &d, -2000);
  EXPECT_EQ(d, 0);
}

TEST(StatsStdDev, ArgumentErrorsWriteNothing) {
  Guarded<double> out(2);
  out.fill(-5);
  out.snapshot();
  // Float, 32-bit and 16-bit views of the same two doubles, so one snapshot shows a stray write
  // through either type.
  auto* of = reinterpret_cast<float*>(out.data());
  auto* o32 = reinterpret_cast<int32_t*>(out.data());
  auto* o16 = reinterpret_cast<int16_t*>(out.data());
  const float f[2] = {1, 2};
  const double d[2] = {1, 2};
  const int16_t h[2] = {1, 2};
  EXPECT_EQ(ovksStdDev_32f(nullptr, 2, of, HintNone), StatusNullPointer);
  // One value is too few because the divisor contains n - 1, so the smallest accepted length is 2.
  EXPECT_EQ(ovksStdDev_32f(f, 1, of, HintFast), StatusBadSize);
  EXPECT_EQ(ovksStdDev_64f(d, 2, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksStdDev_64f(d, 0, out.data()), StatusBadSize);
  EXPECT_EQ(ovksStdDev_16s32s_Sfs(h, 1, o32, 0), StatusBadSize);
  // Both the null source and the length 1 are wrong here; the pointer is reported first.
  EXPECT_EQ(ovksStdDev_16s_Sfs(nullptr, 1, o16, 0), StatusNullPointer);
  EXPECT_EQ(ovksMeanStdDev_32f(f, 2, nullptr, of, HintNone), StatusNullPointer);
  EXPECT_EQ(ovksMeanStdDev_32f(f, 1, of, of + 1, HintNone), StatusBadSize);
  EXPECT_EQ(ovksMeanStdDev_64f(d, 2, out.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMeanStdDev_64f(d, -1, out.data(), out.data() + 1), StatusBadSize);
  EXPECT_EQ(ovksMeanStdDev_16s32s_Sfs(h, 2, nullptr, o32, 0), StatusNullPointer);
  EXPECT_EQ(ovksMeanStdDev_16s_Sfs(h, 1, o16, o16 + 1, 0), StatusBadSize);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
