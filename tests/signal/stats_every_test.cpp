// Element-wise minimum and maximum: every type and form against the plain
// rule (a NaN or a tie gives the second operand), aliasing of the destination
// with either source, the ordered in-place walk over overlapping ranges, and
// argument errors.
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

// Both comparisons are strict, so a tie or a NaN on either side makes the condition false and b is
// returned. For the minimum of -0 and +0, -0 < +0 is false and the result is b's +0, sign
// included.
template <class T>
T refPick(T a, T b, bool mx) {
  return (mx ? a > b : a < b) ? a : b;
}

template <class T>
std::vector<T> sample(int n, uint64_t seed) {
  // The fills run in a fixed order and a later one overwrites an earlier one: index 10 first
  // becomes 1, then zero. The ones create ties between two samples of the same length. The sign of
  // the zeros follows the parity of the seed, so two samples with neighbouring seeds hold zeros of
  // opposite sign at the same indices.
  std::vector<T> v;
  if constexpr (std::is_floating_point_v<T>) {
    v = ovktest::uniform<T>(n, T(-4), T(4), seed);
    for (int i = 0; i < n; i += 5) v[i] = T(1);
    for (int i = 1; i < n; i += 7) v[i] = std::numeric_limits<T>::quiet_NaN();
    for (int i = 2; i < n; i += 4) v[i] = (seed & 1) ? -T(0) : T(0);
  } else {
    v = ovktest::uniform<T>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
    for (int i = 0; i < n; i += 5) v[i] = T(1);
  }
  return v;
}

// Comparing bytes rather than values makes +0 differ from -0 and lets a NaN match an identical
// NaN. With == both would go the other way, and the tie and NaN rules would go unchecked.
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// Passing nullptr as copy means the type has no three-operand form to check here. The if constexpr
// below then drops those calls, which would not compile on a nullptr_t.
template <class T, class Copy, class InPlace>
void check(Copy copy, InPlace inPlace, bool mx) {
  for (int n : {1, 2, 3, 7, 8, 9, 31, 32, 33, 64, 100, 257}) {
    for (int off : {0, 1}) {
      // The seeds differ by one, so their parities differ and the planted zeros of a and b meet
      // with opposite signs.
      const auto a = sample<T>(n, 11 + n), b = sample<T>(n, 12 + n);
      std::vector<T> want(n);
      for (int i = 0; i < n; ++i) want[i] = refPick(a[i], b[i], mx);
      // With off = 1 the operands start one element into their buffers, which shifts their
      // alignment by sizeof(T).
      Guarded<T> ga(n + off), gb(n + off), gd(n + off);
      std::memcpy(ga.data() + off, a.data(), n * sizeof(T));
      std::memcpy(gb.data() + off, b.data(), n * sizeof(T));
      if constexpr (!std::is_same_v<Copy, std::nullptr_t>) {
        ASSERT_EQ(copy(ga.data() + off, gb.data() + off, gd.data() + off, uint32_t(n)), StatusOk);
        ASSERT_TRUE(same(std::vector<T>(gd.data() + off, gd.data() + off + n), want)) << n;
        // Destination equal to source one.
        std::vector<T> x = a;
        ASSERT_EQ(copy(x.data(), b.data(), x.data(), uint32_t(n)), StatusOk);
        ASSERT_TRUE(same(x, want));
      }
      // This call overwrites gb with the result, so it has to come after the copy form, which
      // still needs b intact. gb is the second operand, so ties and NaNs leave its own element in
      // place.
      ASSERT_EQ(inPlace(ga.data() + off, gb.data() + off, n), StatusOk);
      ASSERT_TRUE(same(std::vector<T>(gb.data() + off, gb.data() + off + n), want)) << n;
    }
  }
}

TEST(Every, AllTypes) {
  for (bool mx : {false, true}) {
    check<uint8_t>(mx ? ovksMaxEvery_8u : ovksMinEvery_8u, mx ? ovksMaxEvery_8u_I : ovksMinEvery_8u_I, mx);
    check<uint16_t>(mx ? ovksMaxEvery_16u : ovksMinEvery_16u, mx ? ovksMaxEvery_16u_I : ovksMinEvery_16u_I, mx);
    check<int16_t>(nullptr, mx ? ovksMaxEvery_16s_I : ovksMinEvery_16s_I, mx);
    check<int32_t>(nullptr, mx ? ovksMaxEvery_32s_I : ovksMinEvery_32s_I, mx);
    check<float>(mx ? ovksMaxEvery_32f : ovksMinEvery_32f, mx ? ovksMaxEvery_32f_I : ovksMinEvery_32f_I, mx);
    // The lambda adapts the int length that check passes to the uint32_t used by the double
    // in-place form.
    check<double>(mx ? ovksMaxEvery_64f : ovksMinEvery_64f,
                  [&](const double* a, double* b, int n) {
                    return (mx ? ovksMaxEvery_64f_I : ovksMinEvery_64f_I)(a, b, uint32_t(n));
                  },
                  mx);
  }
}

TEST(Every, DocumentedCases) {
  const float nan = std::nanf(""), one = 1.0f, pz = 0.0f, mz = -0.0f;
  float r;
  // NaN > 1 is false, so the second operand 1 comes back; with the operands swapped below, the
  // second operand is the NaN.
  ovksMaxEvery_32f(&nan, &one, &r, 1);
  EXPECT_EQ(r, 1.0f);
  ovksMaxEvery_32f(&one, &nan, &r, 1);
  EXPECT_TRUE(std::isnan(r));
  // The two zeros compare equal, so the sign bit is what tells which operand was returned.
  ovksMinEvery_32f(&mz, &pz, &r, 1);
  EXPECT_FALSE(std::signbit(r));
  ovksMinEvery_32f(&pz, &mz, &r, 1);
  EXPECT_TRUE(std::signbit(r));
  int16_t a[] = {-32768, 7}, b[] = {-1, 7};
  ovksMaxEvery_16s_I(a, b, 2);
  EXPECT_EQ(b[0], -1);
  // Read as signed, 65535 would be -1 and win the minimum, so the result 1 shows an unsigned
  // comparison.
  const uint16_t u1 = 65535, u2 = 1;
  uint16_t u;
  ovksMinEvery_16u(&u1, &u2, &u, 1);
  EXPECT_EQ(u, 1);
  int32_t s = INT32_MIN, t = INT32_MAX;
  ovksMaxEvery_32s_I(&s, &t, 1);
  EXPECT_EQ(t, INT32_MAX);

  // Source-destination one element after the source: each result feeds the
  // next comparison.
  std::vector<double> v = {5, 4, 3, 2, 1, 0};
  ASSERT_EQ(ovksMinEvery_64f_I(v.data(), v.data() + 1, 5), StatusOk);
  EXPECT_EQ(v, (std::vector<double>{5, 4, 3, 2, 1, 0}));
  // The leading 1 is carried forward: min(1, 4) = 1 is stored and then compared with 3, and so on
  // until min(1, 0) = 0. Loading the sources ahead of the stores would instead give min(4, 3) = 3
  // at index 2.
  v = {1, 4, 3, 2, 5, 0};
  ASSERT_EQ(ovksMinEvery_64f_I(v.data(), v.data() + 1, 5), StatusOk);
  EXPECT_EQ(v, (std::vector<double>{1, 1, 1, 1, 1, 0}));
}

TEST(Every, ArgumentErrorsWriteNothing) {
  Guarded<uint8_t> a(16), b(16), d(16);
  a.fill(1);
  b.fill(2);
  d.fill(3);
  a.snapshot();
  b.snapshot();
  d.snapshot();
  EXPECT_EQ(ovksMinEvery_8u(a.data(), b.data(), d.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksMinEvery_8u_I(a.data(), b.data(), -1), StatusBadSize);
  EXPECT_EQ(ovksMinEvery_64f_I(reinterpret_cast<double*>(a.data()), reinterpret_cast<double*>(b.data()), 0),
            StatusBadSize);
  // Here the pointer is null and the length is zero; the null pointer is the error reported, so
  // the pointer check takes precedence over the size check.
  EXPECT_EQ(ovksMaxEvery_8u(a.data(), b.data(), nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksMaxEvery_16u(nullptr, reinterpret_cast<uint16_t*>(b.data()), reinterpret_cast<uint16_t*>(d.data()), 4),
            StatusNullPointer);
  EXPECT_EQ(ovksMinEvery_32f_I(reinterpret_cast<float*>(a.data()), nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksMaxEvery_32s_I(nullptr, reinterpret_cast<int32_t*>(b.data()), 4), StatusNullPointer);
  EXPECT_EQ(ovksMaxEvery_64f(reinterpret_cast<double*>(a.data()), reinterpret_cast<double*>(b.data()),
                             reinterpret_cast<double*>(d.data()), 0),
            StatusBadSize);
  EXPECT_TRUE(a.unchanged());
  EXPECT_TRUE(b.unchanged());
  EXPECT_TRUE(d.unchanged());
}

}  // namespace
