// Zero crossings and window sums: every measure against a plain count over
// the pairs (signed zeros, underflowing products, 16-bit extremes), window
// sums exact against integer sums on guarded buffers, and argument errors.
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

// Starting from -1, which no count can equal, makes a result that was never written show up in the
// comparison.
float zc32(const std::vector<float>& v, ZeroCrossKind k) {
  float r = -1;
  EXPECT_EQ(ovksZeroCrossing_32f(v.data(), uint32_t(v.size()), &r, k), StatusOk);
  return r;
}
float zc16(const std::vector<int16_t>& v, ZeroCrossKind k) {
  float r = -1;
  EXPECT_EQ(ovksZeroCrossing_16s32f(v.data(), uint32_t(v.size()), &r, k), StatusOk);
  return r;
}

TEST(ZeroCrossing, DocumentedCases) {
  struct Case {
    std::vector<float> x;
    float k0, k1, k2;
  };
  // In {1, 0, -1} no product is below zero, the sign bit changes once, and the two sign steps of 1
  // are halved to 1. The product of 1e-30 and -1e-30 underflows to -0, which is not below zero,
  // while that of 3e30 and -3e30 overflows to minus infinity and counts. A single sample forms no
  // pair.
  const Case cases[] = {
      {{1, -1, 1, -1}, 3, 3, 3}, {{1, 0, -1}, 0, 1, 1},   {{1, 0, 1}, 0, 0, 1},      {{1, 0}, 0, 0, 0.5f},
      {{0.0f, -0.0f}, 0, 1, 0},  {{1e-30f, -1e-30f}, 0, 1, 1}, {{5}, 0, 0, 0},
      {{3e30f, -3e30f}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zc32(c.x, ZeroCrossProduct), c.k0);
    EXPECT_EQ(zc32(c.x, ZeroCrossSignBit), c.k1);
    EXPECT_EQ(zc32(c.x, ZeroCrossSignDiff), c.k2);
  }
  EXPECT_EQ(zc16({-5, 0, 5}, ZeroCrossProduct), 0);
  EXPECT_EQ(zc16({-5, 0, 5}, ZeroCrossSignBit), 1);
  EXPECT_EQ(zc16({-5, 0, 5}, ZeroCrossSignDiff), 1);
  // The 16-bit form drops the half that the float form reports as 0.5 for the same samples.
  EXPECT_EQ(zc16({1, 0}, ZeroCrossSignDiff), 0);
  EXPECT_EQ(zc16({-32768, 32767, -32768}, ZeroCrossProduct), 2);
}

TEST(ZeroCrossing, RandomAgainstPlainCounts) {
  for (int n : {1, 2, 3, 15, 16, 17, 31, 32, 33, 64, 100, 300}) {
    auto f = ovktest::uniform<float>(n, -2.0f, 2.0f, n);
    auto s = ovktest::uniform<int16_t>(n, -3, 3, n + 1);
    // Plants a zero at each fourth sample, positive at 0 and 4, negative at 8 and 12, and so on,
    // so that the sign-bit count and the other two measures part ways.
    for (int i = 0; i < n; i += 4) f[i] = (i & 8) ? -0.0f : 0.0f;
    long long p = 0, b = 0, d = 0, ps = 0, bs = 0, ds = 0;
    for (int i = 0; i + 1 < n; ++i) {
      p += f[i] * f[i + 1] < 0;
      b += std::signbit(f[i]) != std::signbit(f[i + 1]);
      // Each pair adds the distance between the two signs: 2 for a full crossing, 1 for a step to
      // or from zero. The total is halved at the end.
      d += std::abs(((f[i + 1] > 0) - (f[i + 1] < 0)) - ((f[i] > 0) - (f[i] < 0)));
      ps += (s[i] < 0 && s[i + 1] > 0) || (s[i] > 0 && s[i + 1] < 0);
      bs += (s[i] < 0) != (s[i + 1] < 0);
      ds += std::abs(((s[i + 1] > 0) - (s[i + 1] < 0)) - ((s[i] > 0) - (s[i] < 0)));
    }
    EXPECT_EQ(zc32(f, ZeroCrossProduct), float(p));
    EXPECT_EQ(zc32(f, ZeroCrossSignBit), float(b));
    EXPECT_EQ(zc32(f, ZeroCrossSignDiff), float(d) * 0.5f);
    EXPECT_EQ(zc16(s, ZeroCrossProduct), float(ps));
    EXPECT_EQ(zc16(s, ZeroCrossSignBit), float(bs));
    // Integer division truncates an odd total, whereas the float line above keeps its half.
    EXPECT_EQ(zc16(s, ZeroCrossSignDiff), float(ds / 2));
  }
}

// Compares each window sum with a fresh 64-bit sum of the same m samples, so an error carried
// along by a running sum would show in later outputs.
template <class T>
void checkSums(StatusCode (*f)(const T*, float*, int, int), int maxExactMask) {
  // The last mask is the largest whose sums a float holds exactly: 65793 * 255 is 2^24 - 1 for
  // bytes, and 512 * 32768 is 2^24 for 16-bit samples.
  for (int m : {1, 2, 3, 10, 11, 31, 32, 33, 43, 64, 100, maxExactMask}) {
    for (int len : {1, 2, 7, 50}) {
      // len windows of m samples that advance by one touch exactly len + m - 1 samples, so the
      // source holds no spare element.
      const int n = len + m - 1;
      Guarded<T> s(n);
      Guarded<float> d(len);
      const auto v = ovktest::uniform<T>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), m + len);
      s.assign(v);
      ASSERT_EQ(f(s.data(), d.data(), len, m), StatusOk);
      for (int i = 0; i < len; ++i) {
        long long want = 0;
        for (int k = 0; k < m; ++k) want += v[i + k];
        ASSERT_EQ(d[i], float(want)) << "m " << m << " len " << len << " i " << i;
      }
    }
  }
}

TEST(SumWindow, ExactSums) {
  checkSums<uint8_t>(ovksSumWindow_8u32f, 65793);
  checkSums<int16_t>(ovksSumWindow_16s32f, 512);
  const uint8_t x[] = {1, 2, 3, 4, 5};
  float d[3];
  ASSERT_EQ(ovksSumWindow_8u32f(x, d, 3, 3), StatusOk);
  EXPECT_EQ(std::vector<float>(d, d + 3), (std::vector<float>{6, 9, 12}));
}

// Pairs of wrong arguments fix the order of the checks: the pointer comes before the length, and
// the length before the mask size. The snapshots then show that neither buffer was touched.
TEST(StatsCrossing, ArgumentErrorsWriteNothing) {
  Guarded<float> s(4), r(4);
  s.fill(1.0f);
  r.fill(7.0f);
  s.snapshot();
  r.snapshot();
  EXPECT_EQ(ovksZeroCrossing_32f(s.data(), 4, r.data(), 3), StatusBadRange);
  EXPECT_EQ(ovksZeroCrossing_32f(s.data(), 4, r.data(), -1), StatusBadRange);
  EXPECT_EQ(ovksZeroCrossing_32f(s.data(), 0, r.data(), 3), StatusBadSize);
  EXPECT_EQ(ovksZeroCrossing_32f(s.data(), 0, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksZeroCrossing_16s32f(nullptr, 4, r.data(), 0), StatusNullPointer);
  EXPECT_EQ(ovksSumWindow_8u32f(reinterpret_cast<uint8_t*>(s.data()), r.data(), 2, 0), StatusBadMaskSize);
  EXPECT_EQ(ovksSumWindow_8u32f(reinterpret_cast<uint8_t*>(s.data()), r.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksSumWindow_16s32f(reinterpret_cast<int16_t*>(s.data()), nullptr, 0, 0), StatusNullPointer);
  EXPECT_TRUE(s.unchanged());
  EXPECT_TRUE(r.unchanged());
}

}  // namespace
