// 64-bit MulC in place: an exact model (the 128-bit product shifted bit by
// bit with ties to even) at factors -70..130, the worked values, the
// double-constant form against long double and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/random.h"
#include "ovks.h"

namespace {

using u128 = unsigned __int128;
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Exact model: the product as a sign and a magnitude below 2^127, shifted
// bit by bit with ties to even.
std::int64_t model(std::int64_t x, std::int64_t v, int s) {
  if (x == 0 || v == 0) return 0;
  const bool neg = (x < 0) != (v < 0);
  // The magnitude is formed by unsigned subtraction in 128 bits, so kMin gives 2^63, which int64
  // cannot hold. The product is then at most 2^126.
  const u128 ax = x < 0 ? u128(0) - u128(static_cast<__int128>(x)) : u128(x);
  const u128 av = v < 0 ? u128(0) - u128(static_cast<__int128>(v)) : u128(v);
  u128 p = ax * av;
  if (s > 0) {
    if (s >= 128) return 0;
    bool sticky = false, half = false;
    // half holds the last bit shifted out and sticky whether any earlier one was set. Together
    // they tell below, at and above the midpoint. For p = 3, s = 1 the tie leaves 1, which is odd
    // and goes up to 2; for p = 9 it leaves 4, which stays.
    for (int k = 0; k < s; ++k) {
      sticky = sticky || half;
      half = p & 1;
      p >>= 1;
    }
    if (half && (sticky || (p & 1))) ++p;
  } else {
    for (int k = 0; k < -s; ++k) {
      // Leaving here also keeps further shifts from pushing set bits off the top of the 128 bits,
      // which could make a huge product look small.
      if (p >> 64) break;  // saturated anyway
      p <<= 1;
    }
  }
  // A magnitude of exactly 2^63 is out of range for a positive result and equals kMin for a
  // negative one, so one comparison serves both signs.
  if (p >= (u128{1} << 63)) return neg ? kMin : kMax;
  return neg ? -static_cast<std::int64_t>(p) : static_cast<std::int64_t>(p);
}

TEST(MulC64, AgainstModel) {
  std::vector<std::int64_t> x = ovktest::uniform<std::int64_t>(200, kMin, kMax, 1);
  for (std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{3}, kMax, kMin, std::int64_t{1} << 40}) x.push_back(v);
  const std::vector<std::int64_t> vals = {3, -7, 1, -1, kMax, kMin, std::int64_t{1} << 62, 1000003, -(std::int64_t{1} << 33)};
  for (std::int64_t v : vals) {
    for (int s = -70; s <= 130; ++s) {
      std::vector<std::int64_t> d = x;
      ASSERT_EQ(ovksMulC_64s_ISfs(v, d.data(), static_cast<int>(d.size()), s), StatusOk);
      for (std::size_t i = 0; i < x.size(); ++i) {
        // At s <= -63 any nonzero product is scaled by at least 2^63 and saturates, so its sign
        // decides. Only x needs a zero test, because vals holds no zero.
        const std::int64_t want = s <= -63 ? (x[i] == 0 ? 0 : ((x[i] < 0) == (v < 0) ? kMax : kMin)) : model(x[i], v, s);
        ASSERT_EQ(d[i], want) << v << " " << s << " " << x[i];
      }
    }
  }
  std::vector<std::int64_t> d = {1, 3, -1, -3};
  ASSERT_EQ(ovksMulC_64s_ISfs(3, d.data(), 4, 1), StatusOk);
  // Halves of 3 and 9 are the ties 1.5 and 4.5, which go to the even 2 and 4, with the negatives
  // mirrored.
  EXPECT_EQ(d, (std::vector<std::int64_t>{2, 4, -2, -4}));
  d = {1, 2, -2, -3};
  ASSERT_EQ(ovksMulC_64s_ISfs(std::int64_t{1} << 62, d.data(), 4, 0), StatusOk);
  // 2 * 2^62 = 2^63 is one too many and saturates, while -2 * 2^62 is exactly kMin.
  EXPECT_EQ(d, (std::vector<std::int64_t>{std::int64_t{1} << 62, kMax, kMin, kMin}));
  d = {5, kMin};
  ASSERT_EQ(ovksMulC_64s_ISfs(-1, d.data(), 2, 0), StatusOk);
  // Negating kMin gives 2^63, which has no int64 value and becomes kMax.
  EXPECT_EQ(d, (std::vector<std::int64_t>{-5, kMax}));
  d = {31 * 8191};
  // 31 * 8191 divides 2^65 - 1, so the product is exactly 2^65 - 1. Halved it is 2^64 - 0.5, and
  // rounding carries it to 2^64, whose low 64 bits are zero; the result must still saturate.
  ASSERT_EQ(ovksMulC_64s_ISfs(static_cast<std::int64_t>(((u128{1} << 65) - 1) / (31 * 8191)), d.data(), 1, 1), StatusOk);
  EXPECT_EQ(d[0], kMax);
  // Null is reported ahead of the zero length.
  EXPECT_EQ(ovksMulC_64s_ISfs(1, nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksMulC_64s_ISfs(1, d.data(), 0, 0), StatusBadSize);
}

TEST(MulC64, DoubleConstant) {
  std::vector<std::int64_t> d = {3, 5, -3};
  ASSERT_EQ(ovksMulC_64f64s_ISfs(0.5, d.data(), 3, 0), StatusOk);
  EXPECT_EQ(d, (std::vector<std::int64_t>{2, 2, -2}));
  d = {3, 5, -3};
  ASSERT_EQ(ovksMulC_64f64s_ISfs(5e-324, d.data(), 3, 0), StatusOk);
  EXPECT_EQ(d, (std::vector<std::int64_t>{0, 0, 0}));
  d = {7, -7, 0};
  // A zero element stays zero even against an infinite constant.
  ASSERT_EQ(ovksMulC_64f64s_ISfs(INFINITY, d.data(), 3, 0), StatusOk);
  EXPECT_EQ(d, (std::vector<std::int64_t>{kMax, kMin, 0}));
  d = {7, -7};
  ASSERT_EQ(ovksMulC_64f64s_ISfs(NAN, d.data(), 2, 0), StatusOk);
  // NaN saturates with the signs opposite to those for infinity: positive elements give kMin,
  // negative ones kMax.
  EXPECT_EQ(d, (std::vector<std::int64_t>{kMin, kMax}));
  const std::vector<std::int64_t> x = ovktest::uniform<std::int64_t>(100, -(std::int64_t{1} << 40), std::int64_t{1} << 40, 2);
  for (double v : {1.5, -2.75, 1e10, 3.0e-5}) {
    for (int s : {-5, 0, 3, 20}) {
      d = x;
      ASSERT_EQ(ovksMulC_64f64s_ISfs(v, d.data(), 100, s), StatusOk);
      for (int i = 0; i < 100; ++i) {
        long double want = std::nearbyint(static_cast<long double>(x[i]) * v * std::ldexp(1.0L, -s));
        // Clamping is needed because 2^40 * 1e10 * 32 is far above the int64 range.
        want = want > 9.2233720368547758e18L ? 9.2233720368547758e18L : want < -9.2233720368547758e18L ? -9.2233720368547758e18L : want;
        // While |want| is below about 5e14 the allowance stays under 1, so the integers must agree
        // exactly; beyond that the relative term covers the rounding of double arithmetic.
        ASSERT_NEAR(static_cast<long double>(d[i]), want, std::fabs(want) * 1e-15L + 0.5L) << v << " " << s;
      }
    }
  }
  EXPECT_EQ(ovksMulC_64f64s_ISfs(1.0, nullptr, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksMulC_64f64s_ISfs(1.0, d.data(), -1, 0), StatusBadSize);
}

}  // namespace
