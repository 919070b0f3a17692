// Logical operations and shifts: exact results at lengths around the vector
// blocks, in place and with the destination equal to a source, the shortcuts
// of the known-result constants and counts, and every check in its order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// One below, at and one above 8, 32 and 64 elements, so that block loops run with no tail, a short
// tail and a nearly full one.
const int kLens[] = {1, 7, 8, 9, 31, 32, 33, 63, 64, 65, 129, 255, 1000};

// Covers the full range of the unsigned T. The complement is computed as int for narrow types, so
// the cast is what turns -1 into 255 for 8 bits.
template <class T>
std::vector<T> data(int n, std::uint64_t seed) {
  return ovktest::uniform<T>(n, 0, static_cast<T>(~T{0}), seed);
}

// The four forms of one operation plus its scalar reference. The order of the members matters,
// because the tests fill them by position. In twoI the destination is also the second operand, and
// in cI it is the only array.
template <class T>
struct LogicFns {
  StatusCode (*two)(const T*, const T*, T*, int);
  StatusCode (*twoI)(const T*, T*, int);
  StatusCode (*c)(const T*, T, T*, int);
  StatusCode (*cI)(T, T*, int);
  T (*ref)(T, T);
};

// Runs each form against ref for every length, then checks the errors. Guarded supplies the
// destination, so writes past its ends show up as well as wrong values.
template <class T>
void checkLogic(const LogicFns<T>& f) {
  for (int len : kLens) {
    const std::vector<T> a = data<T>(len, len), b = data<T>(len, len + 99);
    // Setting the low bit keeps the constant nonzero, so the zero-constant shortcuts are not taken
    // here; ZeroConstantShortcuts tests those.
    const T val = data<T>(1, len * 3)[0] | 1;
    Guarded<T> d(len);
    ASSERT_EQ(f.two(a.data(), b.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], f.ref(a[i], b[i])) << len << " " << i;
    ASSERT_TRUE(d.canariesIntact());
    // The in-place form combines a with what d already holds, so d must start as b for the same
    // reference to apply.
    d.assign(b);
    ASSERT_EQ(f.twoI(a.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], f.ref(a[i], b[i]));
    // The destination equal to the first source gives the in-place result.
    d.assign(a);
    ASSERT_EQ(f.two(d.data(), b.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], f.ref(a[i], b[i]));
    ASSERT_EQ(f.c(a.data(), val, d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], f.ref(a[i], val));
    d.assign(a);
    ASSERT_EQ(f.cI(val, d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], f.ref(a[i], val));
    ASSERT_TRUE(d.canariesIntact());
  }
  // Errors of the general paths write nothing.
  std::vector<T> a(4, 1), b(4, 2);
  Guarded<T> d(4);
  d.fill(7);
  // One snapshot serves all the failing calls below, as none of them may alter d.
  d.snapshot();
  EXPECT_EQ(f.two(nullptr, b.data(), d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f.two(a.data(), nullptr, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f.two(a.data(), b.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f.two(a.data(), b.data(), d.data(), 0), StatusBadSize);
  EXPECT_EQ(f.twoI(nullptr, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f.twoI(a.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f.twoI(a.data(), d.data(), -1), StatusBadSize);
  // The constant 3 is nonzero on purpose: a zero would test the checks of the shortcuts instead.
  EXPECT_EQ(f.c(nullptr, 3, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f.c(a.data(), 3, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f.c(a.data(), 3, d.data(), 0), StatusBadSize);
  EXPECT_EQ(f.cI(3, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f.cI(3, d.data(), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(Logic, EveryOperationAndWidth) {
  // Narrow operands are promoted to int, so the casts give the lambda the exact return type its
  // conversion to the ref pointer needs. The 32-bit lambdas need no cast.
  checkLogic<std::uint8_t>({ovksAnd_8u, ovksAnd_8u_I, ovksAndC_8u, ovksAndC_8u_I, [](std::uint8_t x, std::uint8_t y) { return std::uint8_t(x & y); }});
  checkLogic<std::uint16_t>({ovksAnd_16u, ovksAnd_16u_I, ovksAndC_16u, ovksAndC_16u_I, [](std::uint16_t x, std::uint16_t y) { return std::uint16_t(x & y); }});
  checkLogic<std::uint32_t>({ovksAnd_32u, ovksAnd_32u_I, ovksAndC_32u, ovksAndC_32u_I, [](std::uint32_t x, std::uint32_t y) { return x & y; }});
  checkLogic<std::uint8_t>({ovksOr_8u, ovksOr_8u_I, ovksOrC_8u, ovksOrC_8u_I, [](std::uint8_t x, std::uint8_t y) { return std::uint8_t(x | y); }});
  checkLogic<std::uint16_t>({ovksOr_16u, ovksOr_16u_I, ovksOrC_16u, ovksOrC_16u_I, [](std::uint16_t x, std::uint16_t y) { return std::uint16_t(x | y); }});
  checkLogic<std::uint32_t>({ovksOr_32u, ovksOr_32u_I, ovksOrC_32u, ovksOrC_32u_I, [](std::uint32_t x, std::uint32_t y) { return x | y; }});
  checkLogic<std::uint8_t>({ovksXor_8u, ovksXor_8u_I, ovksXorC_8u, ovksXorC_8u_I, [](std::uint8_t x, std::uint8_t y) { return std::uint8_t(x ^ y); }});
  checkLogic<std::uint16_t>({ovksXor_16u, ovksXor_16u_I, ovksXorC_16u, ovksXorC_16u_I, [](std::uint16_t x, std::uint16_t y) { return std::uint16_t(x ^ y); }});
  checkLogic<std::uint32_t>({ovksXor_32u, ovksXor_32u_I, ovksXorC_32u, ovksXorC_32u_I, [](std::uint32_t x, std::uint32_t y) { return x ^ y; }});
}

TEST(Logic, NotComplements) {
  const std::uint8_t s[3] = {0x00, 0x0F, 0xFF};
  Guarded<std::uint8_t> d(3);
  ASSERT_EQ(ovksNot_8u(s, d.data(), 3), StatusOk);
  EXPECT_EQ(d.vec(), (std::vector<std::uint8_t>{0xFF, 0xF0, 0x00}));
  for (int len : kLens) {
    std::vector<std::uint16_t> a = data<std::uint16_t>(len, 5);
    Guarded<std::uint16_t> d16(len);
    ASSERT_EQ(ovksNot_16u(a.data(), d16.data(), len), StatusOk);
    // The cast drops the upper bits that promotion adds: for 0x000F the int complement is
    // 0xFFFFFFF0, and 0xFFF0 remains.
    for (int i = 0; i < len; ++i) ASSERT_EQ(d16[i], std::uint16_t(~a[i]));
    // b keeps the input, since the call overwrites c.
    std::vector<std::uint32_t> b = data<std::uint32_t>(len, 6), c = b;
    ASSERT_EQ(ovksNot_32u_I(c.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(c[i], ~b[i]);
    std::vector<std::uint8_t> e = data<std::uint8_t>(len, 8), g = e;
    ASSERT_EQ(ovksNot_8u_I(g.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(g[i], std::uint8_t(~e[i]));
  }
  EXPECT_EQ(ovksNot_32u_I(nullptr, 4), StatusNullPointer);
  std::uint16_t d16[4];
  EXPECT_EQ(ovksNot_16u(nullptr, d16, 4), StatusNullPointer);
  EXPECT_EQ(ovksNot_16u(d16, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksNot_8u(s, d.data(), 0), StatusBadSize);
}

// Known-result constants: their checks are those of the zero and copy
// functions they end in.
TEST(Logic, ZeroConstantShortcuts) {
  const std::vector<std::uint8_t> a = data<std::uint8_t>(40, 1);
  Guarded<std::uint8_t> d(40);
  // A nonzero pattern, so the zeros checked below can only come from the call.
  d.fill(0x5A);
  ASSERT_EQ(ovksAndC_8u(a.data(), 0, d.data(), 40), StatusOk);
  for (int i = 0; i < 40; ++i) ASSERT_EQ(d[i], 0);
  d.snapshot();
  EXPECT_EQ(ovksAndC_8u(nullptr, 0, d.data(), 40), StatusNullPointer);
  EXPECT_EQ(ovksAndC_8u(a.data(), 0, nullptr, 40), StatusNullPointer);
  EXPECT_EQ(ovksAndC_8u(a.data(), 0, d.data(), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());

  // The failing calls run first and the content is compared afterwards, so a write by any of them
  // would show at the first comparison.
  std::vector<std::uint16_t> v(5, 0x1234);
  EXPECT_EQ(ovksXorC_16u_I(0, v.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksAndC_16u_I(0, v.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksAndC_16u_I(0, nullptr, 5), StatusNullPointer);
  EXPECT_EQ(ovksOrC_16u_I(0, nullptr, 5), StatusNullPointer);
  // XOR with zero changes nothing, while the AND with zero further down clears all five elements.
  EXPECT_EQ(ovksXorC_16u_I(0, v.data(), 5), StatusOk);
  EXPECT_EQ(v, std::vector<std::uint16_t>(5, 0x1234));
  EXPECT_EQ(ovksAndC_16u_I(0, v.data(), 5), StatusOk);
  EXPECT_EQ(v, std::vector<std::uint16_t>(5, 0));

  const std::vector<std::uint32_t> s = data<std::uint32_t>(33, 2);
  Guarded<std::uint32_t> d32(33);
  ASSERT_EQ(ovksOrC_32u(s.data(), 0, d32.data(), 33), StatusOk);
  EXPECT_EQ(d32.vec(), s);
  // Clears the copy left by the OR call; otherwise an XOR call that wrote nothing would still
  // pass.
  d32.fill(0);
  ASSERT_EQ(ovksXorC_32u(s.data(), 0, d32.data(), 33), StatusOk);
  EXPECT_EQ(d32.vec(), s);
  d32.snapshot();
  EXPECT_EQ(ovksOrC_32u(nullptr, 0, d32.data(), 33), StatusNullPointer);
  EXPECT_EQ(ovksXorC_32u(s.data(), 0, d32.data(), -2), StatusBadSize);
  EXPECT_TRUE(d32.unchanged());
}

// Scalar model of the shifts. Counts of w or more are handled apart, because C++ leaves a shift by
// the full width of the promoted operand or more undefined.
template <class T>
T shiftRef(T x, int v, bool left) {
  constexpr int w = 8 * sizeof(T);
  using U = std::make_unsigned_t<T>;
  // Shifting the unsigned pattern avoids shifting a negative value left. For 16 bits, 0x4000 by 1
  // becomes 0x8000, which reads back as -32768.
  if (left) return v >= w ? T(0) : T(U(U(x) << v));
  // A signed right shift saturates at w - 1, where only copies of the sign bit remain: -32768
  // gives -1 and 32767 gives 0.
  if (std::is_signed_v<T>) return T(x >> (v >= w ? w - 1 : v));
  return v >= w ? T(0) : T(x >> v);
}

// Checks both forms of one shift against shiftRef, then their errors. left must match the
// direction of f and fi, since it only steers the reference.
template <class T>
void checkShift(StatusCode (*f)(const T*, int, T*, int), StatusCode (*fi)(int, T*, int), bool left) {
  constexpr int w = 8 * sizeof(T);
  for (int len : kLens) {
    // The full range of T, so signed types also get negative values, where arithmetic and logical
    // right shifts differ.
    const std::vector<T> a = ovktest::uniform<T>(len, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), len);
    // 0 is the plain copy, w - 1 the last count that still moves a bit, and w the first that
    // leaves only zeros or sign bits. For 8 bits the list is 0, 1, 3, 4, 7, 8, 13, 1000.
    for (int v : {0, 1, 3, w / 2, w - 1, w, w + 5, 1000}) {
      Guarded<T> d(len);
      ASSERT_EQ(f(a.data(), v, d.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], shiftRef(a[i], v, left)) << len << " " << v << " " << i;
      d.assign(a);
      ASSERT_EQ(fi(v, d.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], shiftRef(a[i], v, left)) << len << " " << v;
      d.assign(a);
      // Source and destination are the same array here, which must match the in-place form.
      ASSERT_EQ(f(d.data(), v, d.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], shiftRef(a[i], v, left));
      ASSERT_TRUE(d.canariesIntact());
    }
  }
  std::vector<T> a(4, 1);
  Guarded<T> d(4);
  d.fill(9);
  d.snapshot();
  EXPECT_EQ(f(nullptr, 1, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f(a.data(), 1, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f(a.data(), 1, d.data(), 0), StatusBadSize);
  EXPECT_EQ(f(a.data(), -1, d.data(), 4), StatusNegativeShift);
  EXPECT_EQ(f(nullptr, 0, d.data(), 4), StatusNullPointer);   // copy
  EXPECT_EQ(f(a.data(), 0, d.data(), 0), StatusBadSize);      // copy
  EXPECT_EQ(fi(-1, d.data(), 4), StatusNegativeShift);
  EXPECT_EQ(fi(1, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(fi(1, d.data(), 0), StatusBadSize);
  EXPECT_EQ(fi(0, d.data(), 0), StatusBadSize);
  // A count of w has a known result for unsigned and left shifts, yet pointer and length are still
  // checked.
  EXPECT_EQ(fi(w, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(fi(w, d.data(), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
  // A zero count in place succeeds and leaves the data as it was, so the snapshot taken before the
  // failing calls still holds.
  EXPECT_EQ(fi(0, d.data(), 4), StatusOk);
  EXPECT_TRUE(d.unchanged());
}

TEST(Shift, EveryTypeAndCount) {
  checkShift<std::uint8_t>(ovksLShiftC_8u, ovksLShiftC_8u_I, true);
  checkShift<std::uint16_t>(ovksLShiftC_16u, ovksLShiftC_16u_I, true);
  checkShift<std::int16_t>(ovksLShiftC_16s, ovksLShiftC_16s_I, true);
  checkShift<std::int32_t>(ovksLShiftC_32s, ovksLShiftC_32s_I, true);
  checkShift<std::uint8_t>(ovksRShiftC_8u, ovksRShiftC_8u_I, false);
  checkShift<std::uint16_t>(ovksRShiftC_16u, ovksRShiftC_16u_I, false);
  checkShift<std::int16_t>(ovksRShiftC_16s, ovksRShiftC_16s_I, false);
  checkShift<std::int32_t>(ovksRShiftC_32s, ovksRShiftC_32s_I, false);
}

TEST(Shift, WorkedValuesAndOrder) {
  const std::int16_t s[3] = {-1, -32768, 32767};
  std::int16_t d[3];
  // 20 exceeds the 16-bit width and acts as 15, leaving the sign: -1, -1, 0.
  ASSERT_EQ(ovksRShiftC_16s(s, 20, d, 3), StatusOk);
  EXPECT_EQ(std::vector<std::int16_t>(d, d + 3), (std::vector<std::int16_t>{-1, -1, 0}));
  // Halving rounds towards minus infinity, so -1 stays -1 and 32767 becomes 16383.
  ASSERT_EQ(ovksRShiftC_16s(s, 1, d, 3), StatusOk);
  EXPECT_EQ(std::vector<std::int16_t>(d, d + 3), (std::vector<std::int16_t>{-1, -16384, 16383}));
  std::uint16_t u = 0xFFFF;
  // Only the top bit survives a shift by 15; an arithmetic shift would have left 0xFFFF.
  ASSERT_EQ(ovksRShiftC_16u_I(15, &u, 1), StatusOk);
  EXPECT_EQ(u, 1);
  std::uint8_t b = 0x80;
  ASSERT_EQ(ovksRShiftC_8u_I(7, &b, 1), StatusOk);
  EXPECT_EQ(b, 1);
  std::int16_t h = 0x4000;
  ASSERT_EQ(ovksLShiftC_16s(&h, 1, &h, 1), StatusOk);
  EXPECT_EQ(h, -32768);
  b = 0xFF;
  // 0xFF << 4 is 0xFF0, and the low byte 0xF0 is kept.
  ASSERT_EQ(ovksLShiftC_8u(&b, 4, &b, 1), StatusOk);
  EXPECT_EQ(b, 0xF0);
  // Zeroing counts need the source even though they do not read it.
  Guarded<std::uint8_t> z(10);
  z.fill(3);
  z.snapshot();
  EXPECT_EQ(ovksLShiftC_8u(nullptr, 8, z.data(), 10), StatusNullPointer);
  EXPECT_TRUE(z.unchanged());
  std::vector<std::uint8_t> src(10, 0xFF);
  ASSERT_EQ(ovksLShiftC_8u(src.data(), 9, z.data(), 10), StatusOk);
  EXPECT_EQ(z.vec(), std::vector<std::uint8_t>(10, 0));
  std::vector<std::int32_t> v(6, 5);
  // 32 is the full width, so this is the zeroing case, and the null pointer must still be
  // reported.
  EXPECT_EQ(ovksLShiftC_32s_I(32, nullptr, 6), StatusNullPointer);
  ASSERT_EQ(ovksLShiftC_32s_I(32, v.data(), 6), StatusOk);
  EXPECT_EQ(v, std::vector<std::int32_t>(6, 0));
  // The length is zero, so v merely supplies a non-null pointer and no element is accessed through
  // the cast.
  EXPECT_EQ(ovksRShiftC_16s_I(0, reinterpret_cast<std::int16_t*>(v.data()), 0), StatusBadSize);
  // A destination one element after the source: front to back, each
  // element read just before its result is written.
  for (int len : {5, 40, 300}) {
    // One element more than len, because the source is w[0] to w[len - 1] and the destination w[1]
    // to w[len].
    std::vector<std::int32_t> w(len + 1, 0);
    w[0] = -(1 << 30) - 12345;
    // These values must be overwritten before they are read. A block loop that loaded ahead would
    // use them, for example giving 77 >> 1 = 38 in w[2].
    for (int i = 1; i <= len; ++i) w[i] = 77 * i;
    ASSERT_EQ(ovksRShiftC_32s(w.data(), 1, w.data() + 1, len), StatusOk);
    // Each result is the source of the next element, so w[i] ends as w[0] shifted right i times:
    // -1073754169, then -536877085, then -268438543. From i = 31 on it stays at -1, which the two
    // longer lengths reach.
    std::int64_t x = -(1 << 30) - 12345;
    for (int i = 1; i <= len; ++i) {
      x >>= 1;
      ASSERT_EQ(w[i], x) << len << " " << i;
    }
  }
}

}  // namespace
