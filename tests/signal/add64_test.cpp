// 64-bit Add and AddC with scale factors: every factor from -70 to 70 and
// every rounding mode against a 128-bit model of the rule, the worked values
// of each factor class, in place, and the checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using i128 = __int128;
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kUMax = std::numeric_limits<std::uint64_t>::max();

// 0 toward zero, 1 ties to even, 2 ties away from zero, 3 ties up. The
// quotient is formed by C division (toward zero) and corrected from the
// doubled remainder.
i128 modelRound(i128 x, int s, int mode) {
  if (s <= 0) return x;
  // The sums passed in stay within about 2^65 in magnitude, so they round to zero long before this
  // factor, and the cut keeps the shift below inside 128 bits.
  if (s >= 100) return 0;
  const i128 p = i128{1} << s;
  i128 q = x / p;
  const i128 r = x - q * p;  // same sign as x
  if (mode == 0) return q;
  // Doubling the remainder compares it with half the divisor without a fraction: equal to p means
  // a tie.
  const i128 twice = 2 * (r < 0 ? -r : r);
  // Steps away from zero use the sign of r, since q may be 0 and carry no sign, as for x = -1 and
  // s = 1.
  const int sgn = r < 0 ? -1 : 1;
  if (twice > p) return q + sgn;
  if (twice < p) return q;
  if (mode == 1) return (q & 1) ? q + sgn : q;
  if (mode == 2) return q + sgn;
  return r > 0 ? q + 1 : q;  // ties up
}

// Expected result for an exact sum x: divide with rounding for s >= 0, multiply by 2^-s for s < 0,
// then clamp to the range of T. Clamping comes last, so a sum beyond 64 bits can still scale back
// into range.
template <class T>
T model(i128 x, int s, int mode) {
  i128 y;
  if (s >= 0) {
    y = modelRound(x, s, mode);
  } else {
    // Saturate before the product leaves 128 bits.
    const i128 lim = i128{1} << 66;
    y = x;
    // Doubling stops once the magnitude reaches 2^66, which is already outside both 64-bit ranges,
    // so the clamp gives the same answer as the full product. Zero never reaches the limit and
    // stays zero.
    for (int k = 0; k < -s && y < lim && y > -lim; ++k) y *= 2;
  }
  if (y > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  if (y < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  return static_cast<T>(y);
}

template <class T>
std::vector<T> operands(std::uint64_t seed) {
  // Edge values for both signed and unsigned T: small numbers around zero, the limits and their
  // neighbours, and powers near the top that produce carries, saturation and exact ties at large
  // factors. Negative entries wrap to large values when T is unsigned.
  std::vector<T> v = {0, 1, 2, 3, static_cast<T>(-1), static_cast<T>(-2), static_cast<T>(-3),
                      std::numeric_limits<T>::max(), std::numeric_limits<T>::min(),
                      static_cast<T>(std::numeric_limits<T>::max() - 1), static_cast<T>(std::numeric_limits<T>::min() + 1),
                      static_cast<T>(T{1} << 62), static_cast<T>((T{1} << 62) + 1), static_cast<T>(T{3} << 61),
                      static_cast<T>(-(T{3} << 61)), static_cast<T>(T{1} << 33), static_cast<T>(std::uint64_t{1} << 63)};
  std::vector<T> r = ovktest::uniform<T>(40, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
  v.insert(v.end(), r.begin(), r.end());
  // 5 << k spreads bits over the whole width, with k = 1, 8, ... 57; 5 << 57 still fits a signed
  // 64-bit value.
  for (int k = 1; k < 63; k += 7) v.push_back(static_cast<T>(T{5} << k));
  return v;
}

TEST(Add64, TwoVectorsEveryFactor) {
  const std::vector<std::int64_t> ops = operands<std::int64_t>(3);
  std::vector<std::int64_t> a, b;
  // Pairs every operand with every other and with itself, so one call per factor covers the full
  // cross product.
  for (std::int64_t x : ops) {
    for (std::int64_t y : ops) {
      a.push_back(x);
      b.push_back(y);
    }
  }
  const int n = static_cast<int>(a.size());
  Guarded<std::int64_t> d(n);
  for (int s = -70; s <= 70; ++s) {
    ASSERT_EQ(ovksAdd_64s_Sfs(a.data(), b.data(), d.data(), n, s), StatusOk);
    for (int i = 0; i < n; ++i) {
      // The sum is widened before adding so the model sees no overflow. The two-vector form takes
      // no mode: ties go up at factor 1 and to even at the other factors.
      ASSERT_EQ(d[i], model<std::int64_t>(i128{a[i]} + b[i], s, s == 1 ? 3 : 1)) << s << " " << a[i] << " " << b[i];
    }
  }
  // In place over the first source.
  std::vector<std::int64_t> c = a;
  // The destination overwrites c, so the expected values are taken from the untouched a.
  ASSERT_EQ(ovksAdd_64s_Sfs(c.data(), b.data(), c.data(), n, 5), StatusOk);
  for (int i = 0; i < n; ++i) ASSERT_EQ(c[i], model<std::int64_t>(i128{a[i]} + b[i], 5, 1));
}

// Unlike the two-vector form, AddC takes its rounding mode as an argument, and factor 1 follows
// that mode like any other factor.
TEST(Add64, ConstantsEveryFactorAndMode) {
  const std::vector<std::int64_t> src = operands<std::int64_t>(4);
  const std::vector<std::uint64_t> usrc = operands<std::uint64_t>(5);
  const int n = static_cast<int>(src.size()), un = static_cast<int>(usrc.size());
  Guarded<std::int64_t> d(n);
  Guarded<std::uint64_t> ud(un);
  for (int s = -70; s <= 70; ++s) {
    for (int mode = 0; mode <= 2; ++mode) {
      for (std::int64_t val : src) {
        ASSERT_EQ(ovksAddC_64s_Sfs(src.data(), val, d.data(), n, s, mode), StatusOk);
        for (int i = 0; i < n; ++i) {
          ASSERT_EQ(d[i], model<std::int64_t>(i128{src[i]} + val, s, mode)) << s << " " << mode << " " << src[i] << " " << val;
        }
      }
      for (std::uint64_t val : usrc) {
        ASSERT_EQ(ovksAddC_64u_Sfs(usrc.data(), val, ud.data(), un, s, mode), StatusOk);
        for (int i = 0; i < un; ++i) {
          ASSERT_EQ(ud[i], model<std::uint64_t>(i128{usrc[i]} + val, s, mode)) << s << " " << mode << " " << usrc[i] << " " << val;
        }
      }
    }
  }
}

// Modes outside 0..2: ties to even at factor 1, ties away at 2..64, zero
// from 65 on, in both constant forms (the unsigned form writes its result
// as the signed one does).
TEST(Add64, OtherModeValues) {
  const std::vector<std::int64_t> src = operands<std::int64_t>(6);
  const std::vector<std::uint64_t> usrc = operands<std::uint64_t>(7);
  const int n = static_cast<int>(src.size()), un = static_cast<int>(usrc.size());
  Guarded<std::int64_t> d(n);
  Guarded<std::uint64_t> ud(un);
  for (int mode : {3, -1, 0x10, 1000}) {
    for (int s = -3; s <= 70; ++s) {
      // Only factors 1 to 64 depend on eff; at zero and below the model does not round.
      const int eff = s == 1 ? 1 : 2;
      ASSERT_EQ(ovksAddC_64s_Sfs(src.data(), kMin, d.data(), n, s, mode), StatusOk);
      // From 65 on the result is zero even where mode 2 would not give it: kMin + kMin at factor
      // 65 is -0.5, which mode 2 rounds to -1.
      for (int i = 0; i < n; ++i) ASSERT_EQ(d[i], s >= 65 ? 0 : model<std::int64_t>(i128{src[i]} + kMin, s, eff)) << s;
      // Refilled for each factor so that a result left from the previous call cannot pass for a
      // fresh one.
      ud.fill(0x5A5A);
      ASSERT_EQ(ovksAddC_64u_Sfs(usrc.data(), kUMax, ud.data(), un, s, mode), StatusOk);
      for (int i = 0; i < un; ++i) ASSERT_EQ(ud[i], s >= 65 ? 0 : model<std::uint64_t>(i128{usrc[i]} + kUMax, s, eff)) << s;
    }
  }
}

TEST(Add64, WorkedValues) {
  struct Case {
    std::int64_t a, b;
    int s;
    std::int64_t want;
  };
  const std::int64_t p62 = std::int64_t{1} << 62, t61 = std::int64_t{3} << 61;
  // At factor 63, t61 + t61 is 1.5 and goes to the even 2, while -t61 - t61 + 1 falls just short
  // of -1.5 and gives -1. At factor 64, p62 + p62 is exactly one half and gives 0; one more tips
  // it to 1. At factor -62, 2 becomes 2^63 and saturates, whereas -2 lands exactly on kMin.
  const Case cases[] = {
      {1, 0, 1, 1},     {-1, 0, 1, 0},        {3, 0, 1, 2},         {-3, 0, 1, -1},       {2, 0, 2, 0},
      {6, 0, 2, 2},     {-6, 0, 2, -2},       {10, 0, 2, 2},        {kMax, kMax, 0, kMax}, {kMax, kMax, 64, 1},
      {kMax, kMax, 65, 0}, {kMin, kMin, 0, kMin}, {kMin, kMin, 63, -2}, {kMin, kMin, 64, -1}, {kMin, kMin, 65, 0},
      {p62, 0, 63, 0},  {t61, t61, 63, 2},    {-p62, 0, 63, 0},     {-t61, -t61 + 1, 63, -1}, {p62 + 1, p62, 64, 1},
      {p62, p62, 64, 0}, {0, 0, -62, 0},      {1, 0, -62, p62},     {2, 0, -62, kMax},    {-2, 0, -62, kMin},
      {-3, 0, -62, kMin}, {1, 0, -63, kMax},  {0, 0, -63, 0},
  };
  for (const Case& c : cases) {
    std::int64_t d = 12345;
    ASSERT_EQ(ovksAdd_64s_Sfs(&c.a, &c.b, &d, 1, c.s), StatusOk);
    EXPECT_EQ(d, c.want) << c.a << " + " << c.b << " sf " << c.s;
  }
  // Factor 1, val 0, modes 0, 1, 2.
  const std::int64_t src[4] = {3, 1, -1, -3};
  // Rows are modes, columns the halves 1.5, 0.5, -0.5 and -1.5.
  const std::int64_t want[3][4] = {{1, 0, 0, -1}, {2, 0, 0, -2}, {2, 1, -1, -2}};
  for (int mode = 0; mode < 3; ++mode) {
    // Shifting the destination by one 8-byte element runs each mode at two different alignments.
    for (int off = 0; off < 2; ++off) {
      std::int64_t buf[5];
      ASSERT_EQ(ovksAddC_64s_Sfs(src, 0, buf + off, 4, 1, mode), StatusOk);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(buf[off + i], want[mode][i]) << mode;
    }
  }
  std::int64_t d = 7;
  // The sum is -2^64, so factor 65 leaves exactly -0.5: away from zero gives -1, while modes 0 and
  // 1 give 0.
  ASSERT_EQ(ovksAddC_64s_Sfs(&kMin, kMin, &d, 1, 65, 2), StatusOk);
  EXPECT_EQ(d, -1);
  for (int mode = 0; mode < 2; ++mode) {
    ASSERT_EQ(ovksAddC_64s_Sfs(&kMin, kMin, &d, 1, 65, mode), StatusOk);
    EXPECT_EQ(d, 0);
  }
  const std::uint64_t u63 = std::uint64_t{1} << 63;
  struct UCase {
    std::uint64_t src, val;
    int s;
    std::uint64_t want[3];
  };
  // want is indexed by mode. u63 + kUMax at factor 64 is just under 1.5, so all modes give 1;
  // adding one makes it an exact tie, giving 1, 2, 2. With factor -1, 5 + u63 doubles past 2^64
  // and saturates.
  const UCase ucases[] = {
      {0, u63, 64, {0, 0, 1}},
      {u63, kUMax, 64, {1, 1, 1}},
      {u63 + 1, kUMax, 64, {1, 2, 2}},
      {kUMax, 2, -1, {kUMax, kUMax, kUMax}},
      {(std::uint64_t{1} << 62) - 1, 1, -1, {u63, u63, u63}},
      {5, u63, -1, {kUMax, kUMax, kUMax}},
      {kUMax, 1, 0, {kUMax, kUMax, kUMax}},
  };
  for (const UCase& c : ucases) {
    for (int mode = 0; mode < 3; ++mode) {
      std::uint64_t ud = 99;
      ASSERT_EQ(ovksAddC_64u_Sfs(&c.src, c.val, &ud, 1, c.s, mode), StatusOk);
      EXPECT_EQ(ud, c.want[mode]) << c.src << " " << c.val << " " << c.s << " " << mode;
    }
  }
}

TEST(Add64, ChecksAndShortcuts) {
  std::int64_t a[3] = {1, 2, 3};
  Guarded<std::int64_t> d(3);
  d.fill(-7);
  d.snapshot();
  EXPECT_EQ(ovksAdd_64s_Sfs(nullptr, a, d.data(), 3, 0), StatusNullPointer);
  EXPECT_EQ(ovksAdd_64s_Sfs(a, nullptr, d.data(), 3, 0), StatusNullPointer);
  EXPECT_EQ(ovksAdd_64s_Sfs(a, a, nullptr, 3, 0), StatusNullPointer);
  EXPECT_EQ(ovksAdd_64s_Sfs(a, a, d.data(), 0, 0), StatusBadSize);
  // A bad length is reported even at a factor whose result would be all zeros.
  EXPECT_EQ(ovksAdd_64s_Sfs(a, a, d.data(), -1, 70), StatusBadSize);
  EXPECT_EQ(ovksAddC_64s_Sfs(nullptr, 1, d.data(), 3, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksAddC_64s_Sfs(a, 1, nullptr, 3, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksAddC_64s_Sfs(a, 1, d.data(), 0, 0, 0), StatusBadSize);
  EXPECT_EQ(ovksAddC_64u_Sfs(nullptr, 0, reinterpret_cast<std::uint64_t*>(d.data()), 3, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksAddC_64u_Sfs(reinterpret_cast<std::uint64_t*>(a), 0, reinterpret_cast<std::uint64_t*>(d.data()), 0, 0, 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
  // The zero class and the copy shortcut.
  ASSERT_EQ(ovksAdd_64s_Sfs(a, a, d.data(), 3, 65), StatusOk);
  EXPECT_EQ(d.vec(), std::vector<std::int64_t>(3, 0));
  const std::uint64_t us[3] = {kUMax, 0, 17};
  Guarded<std::uint64_t> ud(3);
  // Adding 0 at factor 0 must return the source as it is, and mode 7 is accepted although it lies
  // outside 0..2.
  ASSERT_EQ(ovksAddC_64u_Sfs(us, 0, ud.data(), 3, 0, 7), StatusOk);
  EXPECT_EQ(ud.vec(), std::vector<std::uint64_t>(us, us + 3));
  // Short, odd and long lengths at factor 0, where the sum is only saturated and the mode has no
  // effect.
  for (int len : {1, 2, 3, 4, 5, 7, 8, 9, 17, 1000}) {
    std::vector<std::int64_t> x = ovktest::uniform<std::int64_t>(len, kMin, kMax, len);
    Guarded<std::int64_t> g(len);
    ASSERT_EQ(ovksAddC_64s_Sfs(x.data(), 12345, g.data(), len, 0, 0), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(g[i], model<std::int64_t>(i128{x[i]} + 12345, 0, 0));
  }
}

}  // namespace
