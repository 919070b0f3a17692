// Radix sorts: every key type, direction and length form against a stable
// sort by the documented key order (floats by bit-pattern class, so -0 before
// +0 and signed NaNs at the ends), in work buffers of exactly the queried
// size at odd addresses; index sorts over contiguous, reversed and record
// strides against std::stable_sort of positions; the size queries' values;
// the argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::GuardedBytes;

// Documented order as an unsigned key: signed integers with the sign bit
// flipped; floats with every bit flipped when negative-signed, the sign
// bit flipped otherwise; descending is the complement.
template <class T>
auto orderKey(T v, bool down) {
  using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                               std::conditional_t<sizeof(T) == 2, uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
  // The bit pattern is copied with memcpy because arithmetic on a float value could not tell -0
  // from +0 or order NaNs.
  U x;
  std::memcpy(&x, &v, sizeof x);
  // The shift is done in int for the 8- and 16-bit types, so the result is cast back to U; for
  // int16_t top is 0x8000.
  const U top = static_cast<U>(U{1} << (8 * sizeof(T) - 1));
  // Unsigned integers keep this value as their key. For float, -0 is 0x80000000 and inverts to
  // 0x7FFFFFFF, while +0 is 0 and becomes 0x80000000, so the two zeros are neighbours with -0
  // first. For int16_t, -1 is 0xFFFF and becomes 0x7FFF, just below the key 0x8000 of 0.
  U k = x;
  if constexpr (std::is_floating_point_v<T>)
    k = (x & top) ? static_cast<U>(~x) : static_cast<U>(x | top);
  else if constexpr (std::is_signed_v<T>)
    k = static_cast<U>(x ^ top);
  // Complementing reverses the order of different keys but leaves equal keys equal, so a stable
  // sort by this key keeps ties in input order in both directions. An 8-bit key 5 becomes 250.
  return down ? static_cast<U>(~k) : k;
}

// Makes n test values that depend on the seed alone, so a failing length can be reproduced. One
// 64-bit draw per element decides both the class of the value and its bits.
template <class T>
std::vector<T> data(std::size_t n, unsigned seed) {
  std::mt19937_64 g(seed);
  std::vector<T> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t r = g();
    if constexpr (std::is_floating_point_v<T>) {
      // Every class: random bit patterns, zeros of both signs, infinities,
      // repeats.
      switch (r % 8) {
        // The class comes from bits 0 to 2 of r and the sign from bit 3, so both signs turn up in
        // the zero and infinity classes.
        case 0: v[i] = (r & 8) ? -0.0 : 0.0; break;
        case 1: v[i] = (r & 8) ? -INFINITY : INFINITY; break;
        // The shift leaves 24 bits, which fit a non-negative int, so the result is one of 0, 1, 2,
        // 3 and 4 and repeats often.
        case 2: v[i] = static_cast<T>(static_cast<int>(r >> 40) % 5); break;
        // Raw bits can form NaNs with either sign and subnormals, which a numeric conversion of r
        // would not give.
        default: std::memcpy(&v[i], &r, sizeof(T));
      }
    } else {
      std::memcpy(&v[i], &r, sizeof(T));
      // About one element in five is set to 7, so even 64-bit keys get duplicates; the index sorts
      // need these ties to show that they are stable.
      if (r % 5 == 0) v[i] = T(7);
    }
  }
  return v;
}

// Takes v by value and sorts the copy, so the caller keeps its unsorted input. orderKey maps
// different bit patterns to different keys, so elements that tie are identical and just one output
// is correct bit for bit.
template <class T>
std::vector<T> reference(std::vector<T> v, bool down) {
  std::stable_sort(v.begin(), v.end(), [&](T a, T b) { return orderKey(a, down) < orderKey(b, down); });
  return v;
}

// Compares bytes, since == would reject equal NaNs and accept -0 in place of +0. b must point to
// at least a.size() elements.
template <class T>
bool sameBits(const std::vector<T>& a, const T* b) {
  return std::memcmp(a.data(), b, a.size() * sizeof(T)) == 0;
}

// Ties a key type to its type code for the size query and to its two in-place sorts. The primary
// template has no definition, so a type without a specialization fails to compile. up and down
// share one auto declaration, so both functions must have the same signature.
template <class T>
struct Value;
template <> struct Value<uint8_t> { static constexpr DataTypeCode type = Type8u; static constexpr auto up = ovksSortRadixAscend_8u_I, down = ovksSortRadixDescend_8u_I; };
template <> struct Value<uint16_t> { static constexpr DataTypeCode type = Type16u; static constexpr auto up = ovksSortRadixAscend_16u_I, down = ovksSortRadixDescend_16u_I; };
template <> struct Value<int16_t> { static constexpr DataTypeCode type = Type16s; static constexpr auto up = ovksSortRadixAscend_16s_I, down = ovksSortRadixDescend_16s_I; };
template <> struct Value<uint32_t> { static constexpr DataTypeCode type = Type32u; static constexpr auto up = ovksSortRadixAscend_32u_I, down = ovksSortRadixDescend_32u_I; };
template <> struct Value<int32_t> { static constexpr DataTypeCode type = Type32s; static constexpr auto up = ovksSortRadixAscend_32s_I, down = ovksSortRadixDescend_32s_I; };
template <> struct Value<float> { static constexpr DataTypeCode type = Type32f; static constexpr auto up = ovksSortRadixAscend_32f_I, down = ovksSortRadixDescend_32f_I; };
template <> struct Value<uint64_t> { static constexpr DataTypeCode type = Type64u; static constexpr auto up = ovksSortRadixAscend_64u_I, down = ovksSortRadixDescend_64u_I; };
template <> struct Value<int64_t> { static constexpr DataTypeCode type = Type64s; static constexpr auto up = ovksSortRadixAscend_64s_I, down = ovksSortRadixDescend_64s_I; };
template <> struct Value<double> { static constexpr DataTypeCode type = Type64f; static constexpr auto up = ovksSortRadixAscend_64f_I, down = ovksSortRadixDescend_64f_I; };

// The same table for the sorts with 64-bit lengths, kept apart because it covers five key types
// instead of nine.
template <class T>
struct ValueL;
template <> struct ValueL<int32_t> { static constexpr DataTypeCode type = Type32s; static constexpr auto up = ovksSortRadixAscend_32s_I_L, down = ovksSortRadixDescend_32s_I_L; };
template <> struct ValueL<float> { static constexpr DataTypeCode type = Type32f; static constexpr auto up = ovksSortRadixAscend_32f_I_L, down = ovksSortRadixDescend_32f_I_L; };
template <> struct ValueL<uint64_t> { static constexpr DataTypeCode type = Type64u; static constexpr auto up = ovksSortRadixAscend_64u_I_L, down = ovksSortRadixDescend_64u_I_L; };
template <> struct ValueL<int64_t> { static constexpr DataTypeCode type = Type64s; static constexpr auto up = ovksSortRadixAscend_64s_I_L, down = ovksSortRadixDescend_64s_I_L; };
template <> struct ValueL<double> { static constexpr DataTypeCode type = Type64f; static constexpr auto up = ovksSortRadixAscend_64f_I_L, down = ovksSortRadixDescend_64f_I_L; };

template <class T>
void checkValues() {
  // 70000 elements are more than the 65536 values a 16-bit key can take, so duplicates are certain
  // there, as they are for 8-bit keys from 1000 elements on.
  for (int n : {1, 2, 3, 100, 1000, 70000}) {
    const auto v = data<T>(static_cast<std::size_t>(n), 11u + static_cast<unsigned>(n));
    for (bool down : {false, true}) {
      int size = 0;
      ASSERT_EQ(ovksSortRadixGetBufferSize(n, Value<T>::type, &size), StatusOk);
      // The additional byte makes up for the shifted start, so the sort still has exactly the
      // queried number of bytes up to the end of the buffer.
      GuardedBytes buf(static_cast<std::size_t>(size) + 1);  // odd address: one byte in
      ovktest::Guarded<T> x(static_cast<std::size_t>(n));
      x.assign(v);
      ASSERT_EQ((down ? Value<T>::down : Value<T>::up)(x.data(), n, buf.data() + 1), StatusOk);
      // The sort worked on x, so v still holds the input from which the expected order is built.
      EXPECT_TRUE(sameBits(reference(v, down), x.data())) << n << " down " << down;
      EXPECT_TRUE(buf.canariesIntact());
    }
  }
}

template <class T>
void checkValuesL() {
  for (int n : {1, 5, 3000}) {
    const auto v = data<T>(static_cast<std::size_t>(n), 5u + static_cast<unsigned>(n));
    for (bool down : {false, true}) {
      // The _L query writes its result through a 64-bit pointer, so size cannot be an int here.
      std::int64_t size = 0;
      ASSERT_EQ(ovksSortRadixGetBufferSize_L(n, ValueL<T>::type, &size), StatusOk);
      GuardedBytes buf(static_cast<std::size_t>(size) + 1);
      std::vector<T> x = v;
      ASSERT_EQ((down ? ValueL<T>::down : ValueL<T>::up)(x.data(), n, buf.data() + 1), StatusOk);
      EXPECT_TRUE(sameBits(reference(v, down), x.data())) << n;
    }
  }
}

TEST(Radix, ValueSorts) {
  checkValues<uint8_t>();
  checkValues<uint16_t>();
  checkValues<int16_t>();
  checkValues<uint32_t>();
  checkValues<int32_t>();
  checkValues<float>();
  checkValues<uint64_t>();
  checkValues<int64_t>();
  checkValues<double>();
  checkValuesL<int32_t>();
  checkValuesL<float>();
  checkValuesL<uint64_t>();
  checkValuesL<int64_t>();
  checkValuesL<double>();
}

TEST(Radix, FloatClassesAndEnds) {
  std::vector<float> v = {1.0f, -0.0f, NAN, -INFINITY, 0.0f, -NAN, INFINITY, -2.0f, 0.0f, -0.0f};
  // 4 bytes per element plus 20576, the amount the size query gives for Type32f: 20580 for one
  // element.
  std::vector<std::uint8_t> buf(4 * v.size() + 20576);
  std::vector<float> up = v;
  ASSERT_EQ(ovksSortRadixAscend_32f_I(up.data(), static_cast<int>(up.size()), buf.data()), StatusOk);
  // The expected ascending order is -NaN, -inf, -2, two -0, two +0, 1, +inf, +NaN, at positions 0
  // to 9. signbit is needed because the zeros compare equal and NaNs compare unequal to
  // everything.
  EXPECT_TRUE(std::signbit(up[0]) && std::isnan(up[0]));
  EXPECT_EQ(up[1], -INFINITY);
  EXPECT_TRUE(std::signbit(up[3]) && std::signbit(up[4]) && up[3] == 0 && up[4] == 0);
  EXPECT_TRUE(!std::signbit(up[5]) && !std::signbit(up[6]) && up[5] == 0);
  EXPECT_EQ(up[8], INFINITY);
  EXPECT_TRUE(!std::signbit(up[9]) && std::isnan(up[9]));
  std::vector<float> down = v;
  ASSERT_EQ(ovksSortRadixDescend_32f_I(down.data(), static_cast<int>(down.size()), buf.data()), StatusOk);
  // Elements with equal keys have identical bits, so the descending result must be the exact
  // mirror of the ascending one, even with the repeated zeros.
  std::reverse(down.begin(), down.end());
  EXPECT_TRUE(sameBits(up, down.data()));
  std::vector<int16_t> s = {5, -32768, 32767, 0};
  std::vector<std::uint8_t> b16(2 * 4 + 2112);
  ASSERT_EQ(ovksSortRadixAscend_16s_I(s.data(), 4, b16.data()), StatusOk);
  EXPECT_EQ(s, (std::vector<int16_t>{-32768, 0, 5, 32767}));
  // The counting sort works with exactly its 1024 counter bytes.
  GuardedBytes b8(1024);
  std::vector<std::uint8_t> bytes = {9, 0, 255, 9, 3};
  ASSERT_EQ(ovksSortRadixDescend_8u_I(bytes.data(), 5, b8.data()), StatusOk);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{255, 9, 9, 3, 0}));
}

// Index sorts against a stable sort of positions by the documented key.
template <class T, class F>
void checkIndex(F sort, DataTypeCode type) {
  for (int n : {1, 2, 50, 3000}) {
    const auto v = data<T>(static_cast<std::size_t>(n), 21u + static_cast<unsigned>(n));
    for (bool down : {false, true}) {
      std::vector<int> want(static_cast<std::size_t>(n));
      std::iota(want.begin(), want.end(), 0);
      // want starts as 0 to n - 1, so positions with equal keys stay in increasing order in both
      // directions, and the sort under test has to match that.
      std::stable_sort(want.begin(), want.end(),
                       [&](int a, int b) { return orderKey(v[a], down) < orderKey(v[b], down); });
      int size = 0;
      ASSERT_EQ(ovksSortRadixIndexGetBufferSize(n, type, &size), StatusOk);
      // Three spare bytes pay for the start at buf.data() + 3, leaving exactly size bytes for the
      // sort.
      GuardedBytes buf(static_cast<std::size_t>(size) + 3);
      // Contiguous, reversed (negative stride from the last element) and
      // as the first field of 20-byte records.
      std::vector<int> got(static_cast<std::size_t>(n));
      ASSERT_EQ(sort(v.data(), static_cast<int>(sizeof(T)), got.data(), n, buf.data() + 3, down), StatusOk);
      EXPECT_EQ(got, want) << n;
      std::vector<T> rev(v.rbegin(), v.rend());
      // Walking backwards from the last element of rev reads v[0], v[1] and so on, so the expected
      // positions do not change. sizeof is cast to int before the minus sign because negating a
      // size_t would wrap to a huge value.
      ASSERT_EQ(sort(rev.data() + n - 1, -static_cast<int>(sizeof(T)), got.data(), n, buf.data() + 3, down), StatusOk);
      EXPECT_EQ(got, want);
      // The 0xCC filler lies between the keys, so a sort that ignored the stride would read it as
      // keys. As 20 is not a multiple of 8, neighbouring 64-bit keys cannot both sit on 8-byte
      // boundaries, hence the memcpy below.
      std::vector<std::uint8_t> rec(static_cast<std::size_t>(n) * 20 + 8, 0xCC);
      for (int i = 0; i < n; ++i) std::memcpy(rec.data() + 20 * i, &v[i], sizeof(T));
      ASSERT_EQ(sort(reinterpret_cast<const T*>(rec.data()), 20, got.data(), n, buf.data() + 3, down), StatusOk);
      EXPECT_EQ(got, want);
    }
  }
}

// Joins an ascending and a descending function into one callable with a direction flag, the form
// checkIndex calls. The generic pointer parameter lets the same text serve every key type.
#define OVK_PAIR(a, b) [](const auto* s, int st, int* d, int n, std::uint8_t* bf, bool down) { return down ? b(s, st, d, n, bf) : a(s, st, d, n, bf); }

TEST(Radix, IndexSorts) {
  checkIndex<uint8_t>(OVK_PAIR(ovksSortRadixIndexAscend_8u, ovksSortRadixIndexDescend_8u), Type8u);
  checkIndex<uint16_t>(OVK_PAIR(ovksSortRadixIndexAscend_16u, ovksSortRadixIndexDescend_16u), Type16u);
  checkIndex<int16_t>(OVK_PAIR(ovksSortRadixIndexAscend_16s, ovksSortRadixIndexDescend_16s), Type16s);
  checkIndex<uint32_t>(OVK_PAIR(ovksSortRadixIndexAscend_32u, ovksSortRadixIndexDescend_32u), Type32u);
  checkIndex<int32_t>(OVK_PAIR(ovksSortRadixIndexAscend_32s, ovksSortRadixIndexDescend_32s), Type32s);
  checkIndex<float>(OVK_PAIR(ovksSortRadixIndexAscend_32f, ovksSortRadixIndexDescend_32f), Type32f);
  checkIndex<uint64_t>(OVK_PAIR(ovksSortRadixIndexAscend_64u, ovksSortRadixIndexDescend_64u), Type64u);
  checkIndex<int64_t>(OVK_PAIR(ovksSortRadixIndexAscend_64s, ovksSortRadixIndexDescend_64s), Type64s);
  checkIndex<double>(OVK_PAIR(ovksSortRadixIndexAscend_64f, ovksSortRadixIndexDescend_64f), Type64f);

  // A case small enough to check by hand: -1 is at position 1, 0 at 3, and 5 at both 0 and 2.
  // Descending must give 0, 2, 3, 1, with the two fives still in input order, so it is not the
  // ascending result reversed.
  const std::vector<int32_t> k = {5, -1, 5, 0};
  std::vector<std::uint8_t> buf(4 * 4 + 20576);
  std::vector<int> d(4);
  ASSERT_EQ(ovksSortRadixIndexAscend_32s(k.data(), 4, d.data(), 4, buf.data()), StatusOk);
  EXPECT_EQ(d, (std::vector<int>{1, 3, 0, 2}));
  ASSERT_EQ(ovksSortRadixIndexDescend_32s(k.data(), 4, d.data(), 4, buf.data()), StatusOk);
  EXPECT_EQ(d, (std::vector<int>{0, 2, 3, 1}));
  const std::vector<std::uint8_t> sevens = {7, 7, 7};
  // With all keys equal the result must be the positions in order. d has four entries from the
  // calls above, so just its first three are compared.
  ASSERT_EQ(ovksSortRadixIndexDescend_8u(sevens.data(), 1, d.data(), 3, buf.data()), StatusOk);
  EXPECT_EQ(std::vector<int>(d.begin(), d.begin() + 3), (std::vector<int>{0, 1, 2}));
  // 64-bit lengths.
  const auto v = data<int64_t>(2000, 3);
  std::vector<std::int64_t> want(2000), got(2000);
  std::iota(want.begin(), want.end(), 0);
  std::stable_sort(want.begin(), want.end(), [&](auto a, auto b) { return orderKey(v[a], true) < orderKey(v[b], true); });
  std::int64_t size = 0;
  ASSERT_EQ(ovksSortRadixIndexGetBufferSize_L(2000, Type64s, &size), StatusOk);
  std::vector<std::uint8_t> bl(static_cast<std::size_t>(size));
  // The stride stays an int count of bytes, here 8 for contiguous 64-bit keys, while the length
  // and the positions are 64-bit.
  ASSERT_EQ(ovksSortRadixIndexDescend_64s_L(v.data(), 8, got.data(), 2000, bl.data()), StatusOk);
  EXPECT_EQ(got, want);
  const auto u = data<uint64_t>(2000, 4);
  std::stable_sort(want.begin(), want.end(), [&](auto a, auto b) { return orderKey(u[a], false) < orderKey(u[b], false); });
  // Ties keep whatever order want holds beforehand, so it must be back at 0 to 1999 before the
  // stable sort.
  std::iota(want.begin(), want.end(), 0);
  std::stable_sort(want.begin(), want.end(), [&](auto a, auto b) { return orderKey(u[a], false) < orderKey(u[b], false); });
  ASSERT_EQ(ovksSortRadixIndexAscend_64u_L(u.data(), 8, got.data(), 2000, bl.data()), StatusOk);
  EXPECT_EQ(got, want);
}

TEST(Radix, SizeQueriesAndChecks) {
  int s = -1;
  std::int64_t l = -1;
  // The expected sizes split into a part per element and a fixed part: 20580 is 4 + 20576, 1034 is
  // 10 + 1024, 41160 is 8 + 41152 and 82312 is 8 + 82304.
  EXPECT_EQ(ovksSortRadixGetBufferSize(1, Type32f, &s), StatusOk);
  EXPECT_EQ(s, 20580);
  EXPECT_EQ(ovksSortRadixGetBufferSize(10, Type8u, &s), StatusOk);
  EXPECT_EQ(s, 1034);
  EXPECT_EQ(ovksSortRadixGetBufferSize(1, Type64f, &s), StatusOk);
  EXPECT_EQ(s, 41160);
  EXPECT_EQ(ovksSortRadixGetBufferSize(1, Type64s, &s), StatusOk);
  EXPECT_EQ(s, 82312);
  // An unsupported type sets the output to 0, whereas a bad length leaves it alone; the value 9
  // stored next makes that difference visible.
  EXPECT_EQ(ovksSortRadixGetBufferSize(5, Type32fc, &s), StatusBadDataType);
  EXPECT_EQ(s, 0);
  s = 9;
  EXPECT_EQ(ovksSortRadixGetBufferSize(0, Type32f, &s), StatusBadSize);
  EXPECT_EQ(ovksSortRadixGetBufferSize(5, Type32f, nullptr), StatusNullPointer);
  EXPECT_EQ(s, 9);
  EXPECT_EQ(ovksSortRadixGetBufferSize_L(1, Type32u, &l), StatusBadDataType);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(ovksSortRadixGetBufferSize_L(1, Type32f, &l), StatusOk);
  EXPECT_EQ(l, 41156);
  EXPECT_EQ(ovksSortRadixGetBufferSize_L(1, Type64u, &l), StatusOk);
  EXPECT_EQ(l, 82312);
  // 2^60 elements of 8 bytes are 2^63 bytes, one more than int64_t can hold. The output keeps
  // 82312 from the call before.
  EXPECT_EQ(ovksSortRadixGetBufferSize_L(std::int64_t{1} << 60, Type64f, &l), StatusNoRoom);
  EXPECT_EQ(l, 82312);
  // Index sorts need room per position, not per key byte: for 10 elements 1096 is 40 + 1056, 2152
  // is 40 + 2112 and 20616 is 40 + 20576. With 64-bit positions below, 82384 is 80 + 82304.
  EXPECT_EQ(ovksSortRadixIndexGetBufferSize(10, Type8u, &s), StatusOk);
  EXPECT_EQ(s, 1096);
  EXPECT_EQ(ovksSortRadixIndexGetBufferSize(10, Type16s, &s), StatusOk);
  EXPECT_EQ(s, 2152);
  EXPECT_EQ(ovksSortRadixIndexGetBufferSize(10, Type32f, &s), StatusOk);
  EXPECT_EQ(s, 20616);
  EXPECT_EQ(ovksSortRadixIndexGetBufferSize(10, Type64f, &s), StatusOk);
  EXPECT_EQ(s, 41192);
  EXPECT_EQ(ovksSortRadixIndexGetBufferSize(10, Type32fc, &s), StatusBadDataType);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(ovksSortRadixIndexGetBufferSize_L(10, Type64s, &l), StatusOk);
  EXPECT_EQ(l, 82384);
  EXPECT_EQ(ovksSortRadixIndexGetBufferSize_L(10, Type64f, &l), StatusBadDataType);
  EXPECT_EQ(ovksSortRadixIndexGetBufferSize_L(std::int64_t{1} << 61, Type64s, &l), StatusNoRoom);

  // Sorts: pointers before the length, nothing written on failure.
  std::vector<std::int32_t> x = {3, 1, 2};
  // The fill pattern and the copy taken next let the test show that rejected calls leave the work
  // buffer untouched.
  std::vector<std::uint8_t> buf(30000, 0x77);
  const auto bufBefore = buf;
  // Both arguments are bad here, so the status shows which check comes first.
  EXPECT_EQ(ovksSortRadixAscend_32s_I(nullptr, 0, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksSortRadixAscend_32s_I(x.data(), 3, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksSortRadixAscend_32s_I(x.data(), 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksSortRadixDescend_64s_I(reinterpret_cast<int64_t*>(x.data()), -1, buf.data()), StatusBadSize);
  std::vector<int> d(3, -5);
  // A stride must be at least the key size in magnitude: 0, -1 for 2-byte keys, 3 for 4-byte keys
  // and -7 for 8-byte keys are all refused. The casts only supply non-null pointers, as these
  // calls have to fail before reading a key.
  EXPECT_EQ(ovksSortRadixIndexAscend_8u(reinterpret_cast<std::uint8_t*>(x.data()), 0, d.data(), 3, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksSortRadixIndexAscend_16u(reinterpret_cast<std::uint16_t*>(x.data()), -1, d.data(), 3, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksSortRadixIndexAscend_32f(reinterpret_cast<float*>(x.data()), 3, d.data(), 3, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksSortRadixIndexDescend_64f(reinterpret_cast<double*>(x.data()), -7, d.data(), 1, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksSortRadixIndexAscend_32s(x.data(), 4, d.data(), 0, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksSortRadixIndexAscend_32s(x.data(), 4, nullptr, 0, buf.data()), StatusNullPointer);
  EXPECT_EQ(x, (std::vector<std::int32_t>{3, 1, 2}));
  EXPECT_EQ(buf, bufBefore);
  EXPECT_EQ(d, (std::vector<int>(3, -5)));
  // The same keys and stride with a length of 1 succeed, so the length alone caused the refusal of
  // the 0 case above. A single element always has position 0.
  ASSERT_EQ(ovksSortRadixIndexAscend_32s(x.data(), 4, d.data(), 1, buf.data()), StatusOk);
  EXPECT_EQ(d[0], 0);
}

}  // namespace
