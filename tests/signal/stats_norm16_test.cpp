// Norms of 16-bit vectors: exact against 128-bit integer references of each
// scaling rule, the documented saturation cases, and argument errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using u128 = unsigned __int128;

// Checks 16-bit norms by having exact() compute the maximum, the sum and the sum of squares as
// integers, then passing them through the rule for the function's output: ruleA for 32 bits, ruleB
// for 64 bits and ruleD for the scaled L2 root. ruleA and ruleB share floorScaled, which floors t
// * 2^-sf before they saturate. One loop runs plain and difference norms, told apart by whether a
// second vector is passed.
u128 floorScaled(u128 t, int sf) {
  // A shift of 128 or more would be undefined, and the totals here are far below 2^100, so 0 is
  // exact from there on.
  if (sf >= 0) return sf >= 100 ? 0 : t >> sf;
  // Doubling stops at 2^100, which is above both integer limits yet far from overflowing 128 bits,
  // so the callers still see a value to saturate; 0 stays 0.
  for (int k = 0; k < -sf && t < (u128(1) << 100); ++k) t <<= 1;
  return t;
}
int32_t ruleA(u128 t, int sf) {
  u128 v = floorScaled(t, sf);
  return v > INT32_MAX ? INT32_MAX : int32_t(v);
}
int64_t ruleB(u128 t, int sf) {
  u128 v = floorScaled(t, sf);
  return v > u128(INT64_MAX) ? INT64_MAX : int64_t(v);
}
int32_t ruleD(uint64_t s2, int sf) {
  long double p = std::sqrt((double)s2) * std::pow(2.0L, -sf);
  // The comparison comes before the cast because converting an out-of-range value is undefined.
  // The cast truncates: a sum of 25 with sf 1 gives 2.5 and then 2.
  return p > 2147483647.0L ? INT32_MAX : int32_t(p);
}

struct Exact {
  // l2 is the sum of squares, not its root; even 140000 differences of 65535 add up to about 6e14,
  // well inside uint64_t.
  uint64_t inf = 0, l1 = 0, l2 = 0;
};
Exact exact(const std::vector<int16_t>& a, const std::vector<int16_t>* b) {
  Exact e;
  for (size_t i = 0; i < a.size(); ++i) {
    int64_t v = a[i] - (b ? (*b)[i] : 0);
    uint64_t m = uint64_t(v < 0 ? -v : v);
    e.inf = std::max(e.inf, m);
    e.l1 += m;
    e.l2 += m * m;
  }
  return e;
}

TEST(StatsNorm16, ExactAgainstReference) {
  std::mt19937 g(3);
  std::uniform_int_distribution<int> d(-32768, 32767);
  for (int n : {1, 2, 3, 7, 31, 32, 33, 100, 300, 65536, 65537, 140000}) {
    std::vector<int16_t> a(n), b(n);
    for (int i = 0; i < n; ++i) a[i] = int16_t(d(g)), b[i] = int16_t(d(g));
    // Makes the plain L1 sum 65536 * 32768 = 2^31, one more than INT32_MAX.
    if (n == 65536) std::fill(a.begin(), a.end(), int16_t(-32768));
    for (int diff = 0; diff < 2; ++diff) {
      const Exact e = exact(a, diff ? &b : nullptr);
      float f;
      int32_t r32;
      int64_t r64;
      auto inf32f = diff ? ovksNormDiff_Inf_16s32f(a.data(), b.data(), n, &f) : ovksNorm_Inf_16s32f(a.data(), n, &f);
      ASSERT_EQ(inf32f, 0);
      EXPECT_EQ(f, float(e.inf));
      ASSERT_EQ(diff ? ovksNormDiff_L1_16s32f(a.data(), b.data(), n, &f) : ovksNorm_L1_16s32f(a.data(), n, &f), 0);
      EXPECT_EQ(f, float(e.l1));
      ASSERT_EQ(diff ? ovksNormDiff_L2_16s32f(a.data(), b.data(), n, &f) : ovksNorm_L2_16s32f(a.data(), n, &f), 0);
      // The sum of squares stays below 2^53 here, so it converts to double exactly.
      EXPECT_EQ(f, float(std::sqrt(double(e.l2))));
      // The scales sit on both sides of 32 and 64, where a plain shift of a value of that width
      // becomes undefined.
      for (int sf : {-64, -63, -31, -16, -3, -1, 0, 1, 2, 5, 16, 31, 32, 40, 63, 64, 100}) {
        ASSERT_EQ(diff ? ovksNormDiff_Inf_16s32s_Sfs(a.data(), b.data(), n, &r32, sf) : ovksNorm_Inf_16s32s_Sfs(a.data(), n, &r32, sf), 0);
        EXPECT_EQ(r32, ruleA(e.inf, sf)) << n << " " << sf;
        ASSERT_EQ(diff ? ovksNormDiff_L1_16s32s_Sfs(a.data(), b.data(), n, &r32, sf) : ovksNorm_L1_16s32s_Sfs(a.data(), n, &r32, sf), 0);
        EXPECT_EQ(r32, ruleA(e.l1, sf)) << n << " " << sf;
        ASSERT_EQ(diff ? ovksNormDiff_L2_16s32s_Sfs(a.data(), b.data(), n, &r32, sf) : ovksNorm_L2_16s32s_Sfs(a.data(), n, &r32, sf), 0);
        EXPECT_EQ(r32, ruleD(e.l2, sf)) << n << " " << sf;
        ASSERT_EQ(diff ? ovksNormDiff_L1_16s64s_Sfs(a.data(), b.data(), n, &r64, sf) : ovksNorm_L1_16s64s_Sfs(a.data(), n, &r64, sf), 0);
        EXPECT_EQ(r64, ruleB(e.l1, sf)) << n << " " << sf;
        ASSERT_EQ(diff ? ovksNormDiff_L2Sqr_16s64s_Sfs(a.data(), b.data(), n, &r64, sf) : ovksNorm_L2Sqr_16s64s_Sfs(a.data(), n, &r64, sf), 0);
        EXPECT_EQ(r64, ruleB(e.l2, sf)) << n << " " << sf;
      }
    }
  }
}

TEST(StatsNorm16, DocumentedCases) {
  int32_t r;
  int64_t r64;
  float f;
  const int16_t m5[2] = {-32768, 5};
  // The magnitude of -32768 does not fit int16_t, so the result 32768 needs a wider type; times
  // 2^16 it is 2^31 and saturates.
  const std::pair<int, int32_t> inf[] = {{0, 32768}, {1, 16384}, {32, 0}, {-16, INT32_MAX}};
  for (auto [sf, want] : inf) {
    ASSERT_EQ(ovksNorm_Inf_16s32s_Sfs(m5, 2, &r, sf), 0);
    EXPECT_EQ(r, want);
  }
  std::vector<int16_t> lo(65536, -32768), hi(65536, 32767);
  ovksNorm_L1_16s32s_Sfs(lo.data(), 65536, &r, 0);
  EXPECT_EQ(r, INT32_MAX);
  // Half of 2^31 comes back exact, so scaling acts on the full sum and saturation follows. The
  // differences below total 65535 * 65536, a quarter of which is 1073725440.
  ovksNorm_L1_16s32s_Sfs(lo.data(), 65536, &r, 1);
  EXPECT_EQ(r, 1073741824);
  ovksNormDiff_L1_16s32s_Sfs(hi.data(), lo.data(), 65536, &r, 0);
  EXPECT_EQ(r, INT32_MAX);
  ovksNormDiff_L1_16s32s_Sfs(hi.data(), lo.data(), 65536, &r, 2);
  EXPECT_EQ(r, 1073725440);
  const int16_t z[2] = {0, 0}, t34[2] = {3, 4};
  ovksNorm_L1_16s64s_Sfs(t34, 2, &r64, 64);
  EXPECT_EQ(r64, 0);
  ovksNorm_L1_16s64s_Sfs(t34, 2, &r64, -63);
  EXPECT_EQ(r64, INT64_MAX);
  ovksNorm_L1_16s64s_Sfs(z, 2, &r64, -63);
  EXPECT_EQ(r64, 0);
  const std::pair<int, int64_t> sq[] = {{0, 25}, {1, 12}, {-2, 100}};
  for (auto [sf, want] : sq) {
    ovksNorm_L2Sqr_16s64s_Sfs(t34, 2, &r64, sf);
    EXPECT_EQ(r64, want);
  }
  const std::pair<int, int32_t> l2[] = {{0, 5}, {1, 2}, {31, 0}, {-31, INT32_MAX}};
  for (auto [sf, want] : l2) {
    ovksNorm_L2_16s32s_Sfs(t34, 2, &r, sf);
    EXPECT_EQ(r, want);
  }
  ovksNormDiff_L2_16s32f(&hi[0], &lo[0], 1, &f);
  EXPECT_EQ(f, 65535.f);
}

TEST(StatsNorm16, ArgumentErrorsWriteNothing) {
  // One 8-byte slot serves the int64_t, int32_t and float outputs, so a single check at the end
  // covers the calls.
  Guarded<int64_t> out(1);
  out.fill(-5);
  out.snapshot();
  auto* o32 = reinterpret_cast<int32_t*>(out.data());
  auto* of = reinterpret_cast<float*>(out.data());
  const int16_t x[2] = {1, 2};
  EXPECT_EQ(ovksNorm_Inf_16s32f(nullptr, 0, of), StatusNullPointer);
  EXPECT_EQ(ovksNorm_Inf_16s32s_Sfs(x, 0, o32, 0), StatusBadSize);
  EXPECT_EQ(ovksNorm_L1_16s32f(x, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksNorm_L1_16s64s_Sfs(x, -1, out.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksNorm_L2_16s32s_Sfs(x, 0, o32, 1), StatusBadSize);
  EXPECT_EQ(ovksNorm_L2Sqr_16s64s_Sfs(nullptr, 1, out.data(), 0), StatusNullPointer);
  EXPECT_EQ(ovksNormDiff_Inf_16s32s_Sfs(x, nullptr, 0, o32, 0), StatusNullPointer);
  EXPECT_EQ(ovksNormDiff_L1_16s32f(x, x, 0, of), StatusBadSize);
  EXPECT_EQ(ovksNormDiff_L2_16s32f(x, x, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksNormDiff_L2Sqr_16s64s_Sfs(x, x, -4, out.data(), 0), StatusBadSize);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
