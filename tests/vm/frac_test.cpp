// Frac and Modf against std::modf: signs of zero fractions, huge values,
// denormals, infinities, quietened NaNs, special lanes at every position of a
// block and in the tail, in place, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "common/ulp.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;

// Only the float and double specialisations are defined, so checkValues can name the exports
// through T, and using another element type fails to compile.
template <class T>
struct Api;
template <>
struct Api<float> {
  static constexpr auto frac = ovksFrac_32f;
  static constexpr auto modf = ovksModf_32f;
};
template <>
struct Api<double> {
  static constexpr auto frac = ovksFrac_64f;
  static constexpr auto modf = ovksModf_64f;
};

// The expected pair: std::modf, except that a NaN is the quietened input in
// both parts and an infinity has the fraction of its sign.
template <class T>
void expected(T x, T& ip, T& fp) {
  // Adding a NaN to itself sets the quiet bit and keeps sign and payload, so 0xFF800321 becomes
  // 0xFFC00321, the pattern the bit comparisons need.
  if (std::isnan(x)) {
    ip = fp = x + x;
    return;
  }
  fp = std::modf(x, &ip);
}

template <class T>
std::vector<T> edgeValues() {
  using L = std::numeric_limits<T>;
  // big is 2^23 for float and 2^52 for double, the point from which the format holds only
  // integers. For float, big - 0.5 is 8388607.5, the last value below it that still has a
  // fraction.
  const T big = std::ldexp(T(1), L::digits - 1);
  return {T(2.75), T(-2.75), T(3), T(-3), T(0.3), T(-0.0), T(0), L::denorm_min(), -L::denorm_min(),
          L::min(), big, -big, big + 1, -(big + 1), big - T(0.5), L::max(), -L::max(), L::infinity(),
          -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(), T(-2.5), T(-0.25), T(5), T(-5), T(1e10)};
}

template <class T>
void checkValues(const std::vector<T>& x) {
  const int n = static_cast<int>(x.size());
  ovktest::Guarded<T> gs(n), gf(n), gi(n), gm(n);
  gs.assign(x);
  ASSERT_EQ(Api<T>::frac(gs.data(), gf.data(), n), StatusOk);
  ASSERT_EQ(Api<T>::modf(gs.data(), gi.data(), gm.data(), n), StatusOk);
  for (int i = 0; i < n; ++i) {
    T ip, fp;
    expected(x[i], ip, fp);
    // Bits are compared because == would accept 0 for the -0 fraction of -3 and would reject equal
    // NaNs.
    ASSERT_EQ(bitsOf(gf[i]), bitsOf(fp)) << "frac n " << n << " i " << i << " x " << x[i];
    ASSERT_EQ(bitsOf(gm[i]), bitsOf(fp)) << "modf frac n " << n << " i " << i << " x " << x[i];
    ASSERT_EQ(bitsOf(gi[i]), bitsOf(ip)) << "modf int n " << n << " i " << i << " x " << x[i];
  }
  EXPECT_TRUE(gf.canariesIntact());
  EXPECT_TRUE(gi.canariesIntact());
  EXPECT_TRUE(gm.canariesIntact());
  // In place, each destination over the source in turn.
  std::vector<T> a = x, b = x, c(n);
  // The in-place results are held against gf, gi and gm, which have just matched std::modf, so the
  // expected values need not be worked out again.
  ASSERT_EQ(Api<T>::frac(a.data(), a.data(), n), StatusOk);
  ASSERT_EQ(Api<T>::modf(b.data(), b.data(), c.data(), n), StatusOk);
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(bitsOf(a[i]), bitsOf(gf[i]));
    ASSERT_EQ(bitsOf(b[i]), bitsOf(gi[i]));
    ASSERT_EQ(bitsOf(c[i]), bitsOf(gm[i]));
  }
  // The previous call left integer parts in b, so the source must be restored before b serves as
  // the fraction destination.
  b = x;
  ASSERT_EQ(Api<T>::modf(b.data(), c.data(), b.data(), n), StatusOk);
  for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(b[i]), bitsOf(gm[i]));
}

template <class T>
void checkAll() {
  const std::vector<T> edge = edgeValues<T>();
  for (int n : {1, 15, 16, 17, 31, 32, 33, 64, 100, 1000}) {
    auto x = ovktest::uniform<T>(n, T(-1e5), T(1e5), 11 + n);
    auto bits = ovktest::randomBits<T>(n, 5 + n);
    for (int i = 0; i < n; ++i) {
      // The edge replacement comes second and wins where both apply, as at i = 7. Adding n to the
      // index shifts which edge values land at which positions from one length to the next.
      if (i % 3 == 1) x[i] = bits[i];
      if (i % 5 == 2) x[i] = edge[(i + n) % edge.size()];
    }
    checkValues(x);
  }
  // One special value at each position of a 33-element vector, then all.
  for (T e : {std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::quiet_NaN()}) {
    // The neighbours hold -7.625, whose parts -7 and -0.625 are exact, so a special value that
    // disturbs another lane shows up there.
    for (int at = 0; at < 33; ++at) {
      std::vector<T> x(33, T(-7.625));
      x[at] = e;
      checkValues(x);
    }
    checkValues(std::vector<T>(40, e));
  }
}

TEST(VmFrac, MatchesModf32f) { checkAll<float>(); }
TEST(VmFrac, MatchesModf64f) { checkAll<double>(); }

TEST(VmFrac, SignallingNanQuietenedWithPayload) {
  // The quiet bit 0x00400000 is clear in this pattern; the results must differ from it in that bit
  // alone.
  const float s = fromBits<float>(0xFF800321u);
  float f, i, m;
  ASSERT_EQ(ovksFrac_32f(&s, &f, 1), StatusOk);
  ASSERT_EQ(ovksModf_32f(&s, &i, &m, 1), StatusOk);
  EXPECT_EQ(bitsOf(f), 0xFFC00321u);
  EXPECT_EQ(bitsOf(i), 0xFFC00321u);
  EXPECT_EQ(bitsOf(m), 0xFFC00321u);
  const double d = fromBits<double>(0x7FF0000000000009ull);
  double df, di, dm;
  ASSERT_EQ(ovksFrac_64f(&d, &df, 1), StatusOk);
  ASSERT_EQ(ovksModf_64f(&d, &di, &dm, 1), StatusOk);
  EXPECT_EQ(bitsOf(df), 0x7FF8000000000009ull);
  EXPECT_EQ(bitsOf(di), 0x7FF8000000000009ull);
  EXPECT_EQ(bitsOf(dm), 0x7FF8000000000009ull);
}

TEST(VmFrac, ChecksFirstNothingWritten) {
  ovktest::Guarded<double> a(4), b(4);
  a.fill(7.0);
  b.fill(7.0);
  a.snapshot();
  b.snapshot();
  const double s[4] = {1.5, 2, 3, 4};
  // A bad length is reported ahead of null pointers, since every pointer here is null as well.
  EXPECT_EQ(ovksFrac_64f(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksModf_64f(nullptr, nullptr, nullptr, -3), StatusBadSize);
  EXPECT_EQ(ovksFrac_64f(s, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksModf_64f(s, a.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksModf_64f(s, nullptr, b.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksModf_64f(nullptr, a.data(), b.data(), 4), StatusNullPointer);
  float fs = 1.5f;
  EXPECT_EQ(ovksModf_32f(&fs, nullptr, nullptr, 1), StatusNullPointer);
  // The Modf calls that lacked one destination must also have left the other, valid one untouched.
  EXPECT_TRUE(a.unchanged());
  EXPECT_TRUE(b.unchanged());
}

}  // namespace
