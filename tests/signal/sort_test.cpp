// Comparison sorts against std::sort on many value patterns and lengths, the
// counting path of 8u, ordered float comparisons, NaN safety, argument errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Maps a key type to its sort calls. The upL and downL members exist only for float and double, so
// code that names them has to be compiled for those types alone.
template <class T>
struct Api;
template <>
struct Api<uint8_t> {
  static constexpr auto up = ovksSortAscend_8u_I;
  static constexpr auto down = ovksSortDescend_8u_I;
};
template <>
struct Api<uint16_t> {
  static constexpr auto up = ovksSortAscend_16u_I;
  static constexpr auto down = ovksSortDescend_16u_I;
};
template <>
struct Api<int16_t> {
  static constexpr auto up = ovksSortAscend_16s_I;
  static constexpr auto down = ovksSortDescend_16s_I;
};
template <>
struct Api<int32_t> {
  static constexpr auto up = ovksSortAscend_32s_I;
  static constexpr auto down = ovksSortDescend_32s_I;
};
template <>
struct Api<float> {
  static constexpr auto up = ovksSortAscend_32f_I;
  static constexpr auto down = ovksSortDescend_32f_I;
  static constexpr auto upL = ovksSortAscend_32f_I_L;
  static constexpr auto downL = ovksSortDescend_32f_I_L;
};
template <>
struct Api<double> {
  static constexpr auto up = ovksSortAscend_64f_I;
  static constexpr auto down = ovksSortDescend_64f_I;
  static constexpr auto upL = ovksSortAscend_64f_I_L;
  static constexpr auto downL = ovksSortDescend_64f_I_L;
};

// Value patterns that stress pivots, equal runs and the selection stage.
template <class T>
std::vector<std::vector<T>> patterns(int n, uint64_t seed) {
  // Integer keys span the whole range of their type, so both signs occur in the signed ones and
  // large values in the unsigned ones.
  const double lo = std::is_floating_point_v<T> ? -1e9 : double(std::numeric_limits<T>::min());
  const double hi = std::is_floating_point_v<T> ? 1e9 : double(std::numeric_limits<T>::max());
  std::vector<std::vector<T>> out;
  auto r = ovktest::uniform<double>(n, lo, hi, seed);
  std::vector<T> v(n);
  for (int i = 0; i < n; ++i) v[i] = T(r[i]);
  out.push_back(v);
  // v is reused from here on: push_back stores a copy, and the reversed vector is the descending
  // form of this sorted one.
  std::sort(v.begin(), v.end());
  out.push_back(v);
  std::reverse(v.begin(), v.end());
  out.push_back(v);
  for (int i = 0; i < n; ++i) v[i] = T(i % 3);
  out.push_back(v);
  // For n = 5 this gives 0, 1, 3, 2, 1. In uint8_t the longer ramps wrap modulo 256 and become a
  // sawtooth.
  for (int i = 0; i < n; ++i) v[i] = T(i < n / 2 ? i : n - i);  // organ pipe
  out.push_back(v);
  out.push_back(std::vector<T>(n, T(7)));
  // 7919 leaves 14 modulo 17, so the keys start 0, 14, 11, 8 and go through 17 values in scrambled
  // order.
  for (int i = 0; i < n; ++i) v[i] = T((i * 7919) % 17);
  out.push_back(v);
  // The extremes of the type among ordinary keys: they equal the padding of
  // short ranges.
  for (int i = 0; i < n; ++i)
    v[i] = i % 5 == 1 ? std::numeric_limits<T>::lowest() : i % 5 == 3 ? std::numeric_limits<T>::max() : T(r[i]);
  // Infinities replace every seventh key, positive at even positions and negative at odd ones: +
  // at 0, - at 7, + at 14. They lie beyond max() and lowest(), which then are no longer the
  // outermost keys.
  if constexpr (std::is_floating_point_v<T>)
    for (int i = 0; i < n; i += 7) v[i] = i % 2 ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  out.push_back(v);
  return out;
}

// Sorts each pattern both ways and compares with std::sort. withL adds the calls that take a
// 64-bit length.
template <class T>
void checkSorts(bool withL) {
  // A length of 1 is left to ArgumentChecks. 127 and 128 are also the pair that the counting
  // boundary test compares.
  for (int n : {2, 3, 5, 9, 10, 11, 12, 15, 16, 17, 23, 24, 31, 33, 64, 127, 128, 129, 1000, 20000})
    for (const auto& p : patterns<T>(n, 31 + n)) {
      for (bool down : {false, true}) {
        Guarded<T> g(n);
        g.assign(p);
        ASSERT_EQ((down ? Api<T>::down : Api<T>::up)(g.data(), n), StatusOk);
        std::vector<T> want = p;
        if (down)
          std::sort(want.begin(), want.end(), std::greater<T>());
        else
          std::sort(want.begin(), want.end());
        // This compares by value, so it cannot tell -0 from +0; the test of equal zeros looks at
        // the sign bits.
        ASSERT_EQ(g.vec(), want) << n << (down ? " down" : " up");
        // This has to be if constexpr: for integer keys Api has no upL or downL, and a plain if
        // would not compile.
        if constexpr (std::is_floating_point_v<T>) {
          if (withL) {
            // The first call sorted g in place, so the unsorted pattern is loaded again; otherwise
            // the second call would only see sorted input.
            g.assign(p);
            ASSERT_EQ((down ? Api<T>::downL : Api<T>::upL)(g.data(), int64_t(n)), StatusOk);
            ASSERT_EQ(g.vec(), want);
          }
        }
      }
    }
}

TEST(Sort, Unsigned8) { checkSorts<uint8_t>(false); }
TEST(Sort, Unsigned16) { checkSorts<uint16_t>(false); }
TEST(Sort, Signed16) { checkSorts<int16_t>(false); }
TEST(Sort, Signed32) { checkSorts<int32_t>(false); }
TEST(Sort, Float) { checkSorts<float>(true); }
TEST(Sort, Double) { checkSorts<double>(true); }

TEST(Sort, SignednessAndTheCountingBoundary) {
  // Taken as signed, 40000 would be -25536 and end up first; in the int16_t case below, -1 taken
  // as unsigned would end up last.
  uint16_t u[] = {40000, 0, 1};
  ovksSortAscend_16u_I(u, 3);
  EXPECT_EQ(u[0], 0);
  EXPECT_EQ(u[2], 40000);
  int16_t s[] = {0, -1, 5};
  ovksSortAscend_16s_I(s, 3);
  EXPECT_EQ(s[0], -1);
  // The same bytes are sorted once without the last key and once with it, at lengths 127 and 128.
  // Taking one copy of that key out of the longer result must leave the shorter one, whichever way
  // each length is sorted.
  const auto v = ovktest::uniform<uint8_t>(128, 0, 255, 41);
  std::vector<uint8_t> a(v.begin(), v.begin() + 127), b = v;
  ovksSortAscend_8u_I(a.data(), 127);
  ovksSortAscend_8u_I(b.data(), 128);
  b.erase(std::find(b.begin(), b.end(), v[127]));
  EXPECT_EQ(a, b);
}

// The two zeros compare equal, so value comparison cannot show whether they moved. The sign bits
// do: in both directions the pair comes back exchanged.
TEST(Sort, EqualZerosAreExchangedBySelection) {
  float up[] = {0.0f, -0.0f};
  ovksSortAscend_32f_I(up, 2);
  EXPECT_TRUE(std::signbit(up[0]));
  EXPECT_FALSE(std::signbit(up[1]));
  double down[] = {-0.0, 0.0};
  ovksSortDescend_64f_I(down, 2);
  EXPECT_FALSE(std::signbit(down[0]));
  EXPECT_TRUE(std::signbit(down[1]));
}

// Reduces the keys to a sorted list of their bit patterns, so two arrays compare equal exactly
// when one is a permutation of the other. NaN needs this, since it is not equal to itself.
template <class T>
std::vector<uint64_t> sortedBits(const T* x, size_t n) {
  std::vector<uint64_t> b(n);
  for (size_t i = 0; i < n; ++i) {
    // memcpy fills only four of the eight bytes for a float; the rest must be zero for the words
    // to be comparable.
    uint64_t w = 0;
    std::memcpy(&w, &x[i], sizeof(T));
    b[i] = w;
  }
  std::sort(b.begin(), b.end());
  return b;
}

// With NaN among the keys no order is checked, only that the calls return and lose or alter no
// key.
TEST(Sort, NaNsEndAndLeaveAPermutation) {
  for (int n : {10, 50, 1000, 30000})
    for (double frac : {0.01, 0.5, 1.0}) {
      auto v = ovktest::uniform<float>(n, -100, 100, 43);
      auto coin = ovktest::uniform<double>(n, 0, 1, 44);
      for (int i = 0; i < n; ++i)
        if (coin[i] < frac) v[i] = std::nanf("");
      for (bool down : {false, true}) {
        std::vector<float> x = v;
        ASSERT_EQ((down ? ovksSortDescend_32f_I : ovksSortAscend_32f_I)(x.data(), n), StatusOk);
        EXPECT_EQ(sortedBits(x.data(), n), sortedBits(v.data(), n));
      }
      // The expected bits come from d, after the conversion to double, so whatever the conversion
      // does to a NaN's bits does not matter.
      std::vector<double> d(v.begin(), v.end()), x = d;
      ASSERT_EQ(ovksSortAscend_64f_I_L(x.data(), n), StatusOk);
      EXPECT_EQ(sortedBits(x.data(), n), sortedBits(d.data(), n));
    }
}

TEST(Sort, ArgumentChecks) {
  Guarded<float> g(4);
  g.fill(3.0f);
  // The 5 stands before three 3s, so an ascending sort that ran on this buffer would move it and
  // fail the unchanged check.
  g[0] = 5.0f;
  g.snapshot();
  EXPECT_EQ(ovksSortAscend_32f_I(g.data(), 1), StatusOk);
  EXPECT_EQ(ovksSortAscend_32f_I(g.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksSortDescend_32f_I(g.data(), -1), StatusBadSize);
  EXPECT_EQ(ovksSortAscend_32f_I_L(g.data(), -1), StatusBadSize);
  // -2^40 does not fit in an int, so this length tests the full 64-bit argument.
  EXPECT_EQ(ovksSortDescend_32f_I_L(g.data(), -(int64_t{1} << 40)), StatusBadSize);
  EXPECT_EQ(ovksSortAscend_64f_I(reinterpret_cast<double*>(g.data()), -1), StatusBadSize);
  EXPECT_EQ(ovksSortAscend_64f_I_L(reinterpret_cast<double*>(g.data()), 0), StatusBadSize);
  // The casts to other key types only provide a non-null pointer. The lengths are 1 or less, so
  // there is never a pair of keys to exchange.
  EXPECT_EQ(ovksSortDescend_64f_I_L(reinterpret_cast<double*>(g.data()), 1), StatusOk);
  EXPECT_EQ(ovksSortAscend_8u_I(reinterpret_cast<uint8_t*>(g.data()), 0), StatusBadSize);
  EXPECT_EQ(ovksSortDescend_8u_I(reinterpret_cast<uint8_t*>(g.data()), 1), StatusOk);
  EXPECT_EQ(ovksSortAscend_16u_I(reinterpret_cast<uint16_t*>(g.data()), -7), StatusBadSize);
  EXPECT_EQ(ovksSortDescend_16s_I(reinterpret_cast<int16_t*>(g.data()), 0), StatusBadSize);
  EXPECT_EQ(ovksSortAscend_32s_I(reinterpret_cast<int32_t*>(g.data()), 1), StatusOk);
  EXPECT_TRUE(g.unchanged());
  EXPECT_EQ(ovksSortAscend_8u_I(nullptr, 200), StatusNullPointer);
  // Null together with a bad length reports the null pointer, so that check takes precedence; the
  // -1 below shows the same.
  EXPECT_EQ(ovksSortDescend_8u_I(nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksSortAscend_16u_I(nullptr, 5), StatusNullPointer);
  EXPECT_EQ(ovksSortDescend_16u_I(nullptr, 5), StatusNullPointer);
  EXPECT_EQ(ovksSortAscend_16s_I(nullptr, 5), StatusNullPointer);
  EXPECT_EQ(ovksSortDescend_32s_I(nullptr, -1), StatusNullPointer);
  EXPECT_EQ(ovksSortAscend_32f_I(nullptr, 5), StatusNullPointer);
  EXPECT_EQ(ovksSortDescend_32f_I_L(nullptr, 5), StatusNullPointer);
  EXPECT_EQ(ovksSortDescend_64f_I(nullptr, 5), StatusNullPointer);
  EXPECT_EQ(ovksSortAscend_64f_I_L(nullptr, 5), StatusNullPointer);
}

}  // namespace
