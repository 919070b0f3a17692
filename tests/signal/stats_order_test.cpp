// MaxOrder, CountInRange, ReplaceNAN and FindNearest: documented cases,
// random data against plain references, the caller's floating-point flags
// left alone, and argument errors in each family's order.
#include <gtest/gtest.h>

#include <cfenv>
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

// Runs one order function over v, checks its status against want and returns what it wrote. The
// result starts at -999, which no test here expects, so a call that writes nothing fails the
// caller's comparison instead of passing by luck.
template <class T>
int order(const std::vector<T>& v, StatusCode (*f)(const T*, int, int*), StatusCode want = StatusOk) {
  int o = -999;
  EXPECT_EQ(f(v.data(), int(v.size()), &o), want);
  return o;
}

// For integers the order is the number of bits in the largest magnitude: {255, -256} has 256 =
// 2^8, which needs 9. For floating point it is the exponent frexp gives: 0.75 is 0.75 * 2^0, so 0,
// and 3.5 is 0.875 * 2^2, so 2.
TEST(MaxOrder, DocumentedCases) {
  EXPECT_EQ(order<int16_t>({0, 0}, ovksMaxOrder_16s), 0);
  EXPECT_EQ(order<int16_t>({1}, ovksMaxOrder_16s), 1);
  EXPECT_EQ(order<int16_t>({-1}, ovksMaxOrder_16s), 1);
  EXPECT_EQ(order<int16_t>({255, -256}, ovksMaxOrder_16s), 9);
  EXPECT_EQ(order<int16_t>({-32768}, ovksMaxOrder_16s), 16);
  EXPECT_EQ(order<int32_t>({INT32_MIN}, ovksMaxOrder_32s), 32);
  EXPECT_EQ(order<float>({0.75f}, ovksMaxOrder_32f), 0);
  EXPECT_EQ(order<float>({1.0f}, ovksMaxOrder_32f), 1);
  EXPECT_EQ(order<float>({-3.5f}, ovksMaxOrder_32f), 2);
  // A subnormal gives the floor of the format, not its own exponent: frexp would return -132 here,
  // but the order is -126. The double case below has the same rule with -1022.
  EXPECT_EQ(order<float>({1e-40f}, ovksMaxOrder_32f), -126);
  const float inf = std::numeric_limits<float>::infinity();
  // Non-finite values change the status but not the scan: they are left out and the order of the
  // rest is still written. Here 4 = 0.5 * 2^3 gives 3, and an input with nothing finite gives 0.
  EXPECT_EQ(order<float>({1, inf, 4}, ovksMaxOrder_32f, StatusNonFiniteInput), 3);
  EXPECT_EQ(order<float>({inf}, ovksMaxOrder_32f, StatusNonFiniteInput), 0);
  EXPECT_EQ(order<double>({1e-310}, ovksMaxOrder_64f), -1022);
  EXPECT_EQ(order<double>({0.5, std::nan("")}, ovksMaxOrder_64f, StatusNonFiniteInput), 0);
  EXPECT_EQ(order<double>({-std::nan(""), 8.0}, ovksMaxOrder_64f, StatusNonFiniteInput), 4);
}

TEST(MaxOrder, RandomAgainstFrexp) {
  for (int n : {1, 2, 7, 8, 9, 33, 100}) {
    auto f = ovktest::uniform<double>(n, -1e6, 1e6, n);
    // Shrinks every third value by a growing power of two, index 3 by 2^-60 and index 39 by
    // 2^-780, so the maximum has to be picked from widely spread exponents. Index 0 keeps its
    // size.
    for (int i = 0; i < n; i += 3) f[i] = std::ldexp(f[i], -int(i % 40) * 20);
    double big = 0;
    for (double x : f) big = std::max(big, std::fabs(x));
    int e;
    std::frexp(big, &e);
    EXPECT_EQ(order(f, ovksMaxOrder_64f), e);
    // The bounds follow the length, ±2 for n = 1 and ±128 for n = 100, so different lengths reach
    // different orders. The modulus keeps the shift at 30 or less, inside an int.
    auto s = ovktest::uniform<int32_t>(n, -(1 << (n % 31)), 1 << (n % 31), n);
    long long m = 0;
    for (int32_t x : s) m = std::max<long long>(m, std::llabs(x));
    // Finds the smallest k with 2^k above the largest magnitude, which is its bit count: 256 gives
    // 9, and an input of zeros gives 0.
    int k = 0;
    while ((1ll << k) <= m) ++k;
    EXPECT_EQ(order(s, ovksMaxOrder_32s), k);
  }
}

// The scan raises no flag and clears none the caller had raised.
TEST(MaxOrder, CallerFlagsKept) {
  // Starts from cleared flags so that FE_INVALID, if seen afterwards, must come from the scan.
  // Ordered comparisons with a NaN raise it, which is why the input holds one.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(order<float>({1.0f, std::nanf("")}, ovksMaxOrder_32f, StatusNonFiniteInput), 1);
  EXPECT_FALSE(std::fetestexcept(FE_INVALID));
  // The opposite direction: the flag is raised first and the input is finite, so a scan that
  // clears or restores flags wrongly would lose it.
  std::feraiseexcept(FE_INVALID);
  EXPECT_EQ(order<double>({2.0, 3.0}, ovksMaxOrder_64f), 2);
  EXPECT_TRUE(std::fetestexcept(FE_INVALID));
  // Drops the flag raised above so that it does not leak into later tests of the same process.
  std::feclearexcept(FE_ALL_EXCEPT);
}

// Both bounds are exclusive and come as lower, then upper: between 2 and 5 only 3 and 4 count,
// giving 2. Swapped bounds are an empty range with count 0, not an error.
TEST(CountInRange, Cases) {
  const std::vector<int32_t> v = {1, 2, 3, 4, 5};
  int c = -1;
  ASSERT_EQ(ovksCountInRange_32s(v.data(), 5, &c, 2, 5), StatusOk);
  EXPECT_EQ(c, 2);
  ASSERT_EQ(ovksCountInRange_32s(v.data(), 5, &c, 5, 2), StatusOk);
  EXPECT_EQ(c, 0);
  const auto r = ovktest::uniform<int32_t>(300, INT32_MIN, INT32_MAX, 3);
  int want = 0;
  // Same open interval as the call, written as two strict comparisons; making either one inclusive
  // would count values equal to a bound.
  for (int32_t x : r) want += x > -1000000000 && x < 7;
  ASSERT_EQ(ovksCountInRange_32s(r.data(), 300, &c, -1000000000, 7), StatusOk);
  EXPECT_EQ(c, want);
}

TEST(ReplaceNan, AllNanPatterns) {
  const float inf = std::numeric_limits<float>::infinity();
  // Quiet NaNs of both signs and a signaling one must be replaced, while the infinities, which
  // share the all-ones exponent, must stay.
  std::vector<float> f = {std::nanf(""), -std::nanf(""), inf, 1, std::numeric_limits<float>::signaling_NaN(), -inf};
  ASSERT_EQ(ovksReplaceNAN_32f_I(f.data(), int(f.size()), 0.0f), StatusOk);
  // Comparing by value is enough, because a NaN left in place equals nothing, itself included, and
  // would fail the vector comparison.
  EXPECT_EQ(f, (std::vector<float>{0, 0, inf, 1, 0, -inf}));
  std::vector<double> d(37, 2.0);
  // Puts a NaN at each multiple of 5, with a negative sign at the odd ones such as 5 and 15. The
  // replacement is -1.0, distinct from the filler 2.0, so the loop below sees both missed NaNs and
  // overwritten numbers.
  for (int i = 0; i < 37; i += 5) d[i] = (i & 1) ? -std::nan("") : std::nan("");
  ASSERT_EQ(ovksReplaceNAN_64f_I(d.data(), 37, -1.0), StatusOk);
  for (int i = 0; i < 37; ++i) EXPECT_EQ(d[i], i % 5 ? 2.0 : -1.0);
}

TEST(FindNearest, Cases) {
  const uint16_t t[] = {10, 20, 30};
  // 15 and 25 lie halfway between two entries and go to the lower one, while 26 goes up to 30. 0
  // and 65535 fall outside the table and take its first and last entry.
  const uint16_t v[] = {15, 25, 26, 0, 65535, 20, 30};
  uint16_t o[7];
  int idx[7];
  ASSERT_EQ(ovksFindNearest_16u(v, o, idx, 7, t, 3), StatusOk);
  EXPECT_EQ(std::vector<uint16_t>(o, o + 7), (std::vector<uint16_t>{10, 20, 30, 10, 30, 20, 30}));
  EXPECT_EQ(std::vector<int>(idx, idx + 7), (std::vector<int>{0, 1, 2, 0, 2, 1, 2}));
  // With equal entries the first index is reported, so 10 gives 0 and not 1.
  const uint16_t t2[] = {10, 10, 20};
  ASSERT_EQ(ovksFindNearestOne_16u(10, o, idx, t2, 3), StatusOk);
  EXPECT_EQ(idx[0], 0);
  const uint16_t one[] = {7};
  ASSERT_EQ(ovksFindNearestOne_16u(60000, o, idx, one, 1), StatusOk);
  EXPECT_TRUE(o[0] == 7 && idx[0] == 0);
  // Random ascending tables against a linear scan (ties to the lower entry).
  for (int n : {2, 3, 5, 64, 129}) {
    auto tab = ovktest::uniform<uint16_t>(n, 0, 65535, n);
    // The search expects an ascending table and the random values come unordered. The linear scan
    // below would work on either, so without the sort the two could disagree.
    std::sort(tab.begin(), tab.end());
    const auto vals = ovktest::uniform<uint16_t>(200, 0, 65535, n + 1);
    std::vector<uint16_t> got(200);
    std::vector<int> gi(200);
    ASSERT_EQ(ovksFindNearest_16u(vals.data(), got.data(), gi.data(), 200, tab.data(), n), StatusOk);
    for (int i = 0; i < 200; ++i) {
      int best = 0;
      // Starts from entry 0 and moves only on a strictly smaller distance, so a tie keeps the
      // lower entry, the same rule the function has to follow.
      for (int k = 1; k < n; ++k)
        if (std::abs(int(tab[k]) - vals[i]) < std::abs(int(tab[best]) - vals[i])) best = k;
      EXPECT_EQ(got[i], tab[best]);
      // Checks the index through the value it points at, because a random table may hold
      // duplicates and then more than one index is a correct match.
      EXPECT_EQ(tab[gi[i]], got[i]);
    }
  }
}

// Calls that break two rules at once pin down which check comes first. The max-order family looks
// at the size before the pointers; the counting and nearest-entry functions look at the pointers
// first.
TEST(StatsOrder, ArgumentErrorsWriteNothing) {
  Guarded<int> out(2);
  Guarded<uint16_t> ov(2);
  out.fill(-7);
  ov.fill(9);
  // The snapshots must come after the fills, since unchanged() at the end compares with this
  // state.
  out.snapshot();
  ov.snapshot();
  const int16_t s[] = {1, 2};
  const uint16_t t[] = {1, 2};
  EXPECT_EQ(ovksMaxOrder_16s(nullptr, 0, out.data()), StatusBadSize);
  EXPECT_EQ(ovksMaxOrder_32f(nullptr, 1, out.data()), StatusNullPointer);
  // The cast only supplies a non-null source. The call has to return before reading, as s holds 4
  // bytes and a double needs 8.
  EXPECT_EQ(ovksMaxOrder_64f(reinterpret_cast<const double*>(s), 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksCountInRange_32s(nullptr, 0, out.data(), 0, 1), StatusNullPointer);
  EXPECT_EQ(ovksCountInRange_32s(reinterpret_cast<const int32_t*>(s), 0, out.data(), 0, 1), StatusBadSize);
  EXPECT_EQ(ovksReplaceNAN_32f_I(nullptr, 1, 0.0f), StatusNullPointer);
  EXPECT_EQ(ovksReplaceNAN_64f_I(reinterpret_cast<double*>(out.data()), 0, 0.0), StatusBadSize);
  EXPECT_EQ(ovksFindNearest_16u(t, ov.data(), out.data(), 2, nullptr, 2), StatusNullPointer);
  EXPECT_EQ(ovksFindNearest_16u(t, ov.data(), out.data(), 2, t, 0), StatusBadSize);
  EXPECT_EQ(ovksFindNearest_16u(t, ov.data(), out.data(), 0, t, 2), StatusBadSize);
  EXPECT_EQ(ovksFindNearestOne_16u(1, ov.data(), out.data(), t, 0), StatusBadSize);
  // Same zero table length as the call above, but the null output wins.
  EXPECT_EQ(ovksFindNearestOne_16u(1, nullptr, out.data(), t, 0), StatusNullPointer);
  EXPECT_TRUE(out.unchanged());
  EXPECT_TRUE(ov.unchanged());
}

}  // namespace
