// Integer arithmetic under the scale-factor protocol, against an exact
// reference in 128-bit integers over the whole factor range: every class
// (saturating, half, positive, zero, left shift, bound), ties to even,
// saturation, the copy/zero/fill shortcuts, complex forms, in-place forms and
// every documented status with nothing written.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using I128 = __int128;

// The protocol, exactly: sat(round_half_even(r * 2^-s)).
template <class T>
T refScale(I128 r, long long s) {
  // The bounds are held in 128 bits so that hi + 1 and lo - 1 below can be formed.
  const I128 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  auto sat = [&](I128 v) { return static_cast<T>(v < lo ? lo : v > hi ? hi : v); };
  if (s == 0) return sat(r);
  if (s < 0) {
    // Zero stays zero at any left shift, so it must not fall into the saturating branch.
    if (r == 0) return 0;
    // From a shift of 60 a nonzero value exceeds the bounds of the types tested here, which have
    // at most 32 bits, so the result is the bound by sign; the shift itself is not done, as it
    // could overflow. s is a long long, so -s is defined even for INT_MIN.
    if (-s >= 60) return sat(r > 0 ? hi + 1 : lo - 1);
    return sat(r * (I128(1) << -s));
  }
  // 2^100 dwarfs any sum or product of two 32-bit values, and returning early keeps the shift
  // within 128 bits.
  if (s >= 100) return 0;
  const I128 p = I128(1) << s;
  // For negative r this is the ceiling of -r / p negated: -3 with p = 2 gives -((3 + 1) / 2) = -2,
  // where plain division would give -1.
  I128 q = r >= 0 ? r / p : -((-r + p - 1) / p);  // floor
  // With a floored q the remainder lies in 0 to p - 1 for either sign of r, so one rounding rule
  // serves both.
  const I128 rem = r - q * p, half = p / 2;
  // Ties go to the even neighbour: -3 / 2 has q = -2, already even, and stays; -1 / 2 has q = -1
  // and rem = half, so it moves to 0.
  if (rem > half || (rem == half && (q & 1))) ++q;
  return sat(q);
}

// Factors: every value from -70 to 70 and the int32 extremes.
std::vector<int> factors() {
  std::vector<int> f;
  for (int s = -70; s <= 70; ++s) f.push_back(s);
  // The extreme factors matter because the negation of INT_MIN does not fit an int, so the code
  // under test cannot simply flip the sign of the factor.
  for (int s : {INT_MIN, INT_MIN + 1, -1000, 1000, INT_MAX - 1, INT_MAX}) f.push_back(s);
  return f;
}

// Operands: the type's extremes and neighbours of 0 and of powers of two,
// crossed pairwise, then random values; lengths cover vector tails.
template <class T>
std::vector<T> interesting() {
  std::vector<long long> v = {0, 1, 2, 3, 5, 7};
  const long long hi = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::min();
  // Counting in long long lets the doubling pass the limit of T without wrapping. For 8 bits
  // unsigned, hi / 2 is 127 and b takes 4, 8, 16, 32 and 64.
  for (long long b = 4; b <= hi / 2; b *= 2) {
    v.push_back(b - 1), v.push_back(b), v.push_back(b + 1);
  }
  v.push_back(hi), v.push_back(hi - 1), v.push_back(hi / 2), v.push_back(hi / 2 + 1);
  std::vector<T> out;
  for (long long x : v) {
    out.push_back(static_cast<T>(x));
    // For signed types -x - 1 turns hi into lo, the one value whose negation does not fit. Zero is
    // pushed twice, which is harmless.
    if (lo < 0) out.push_back(static_cast<T>(-x - 1)), out.push_back(static_cast<T>(-x));
  }
  return out;
}

// Appends to both vectors in step, so a and b must come in with equal lengths; a[i] and b[i] then
// form one pair. For 8 bits unsigned, 25 values crossed give 625 pairs, and 301 random ones make
// 926.
template <class T>
void pairs(std::vector<T>& a, std::vector<T>& b) {
  const std::vector<T> v = interesting<T>();
  for (T x : v) {
    for (T y : v) a.push_back(x), b.push_back(y);
  }
  const auto ra = ovktest::uniform<T>(301, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), 5);
  const auto rb = ovktest::uniform<T>(301, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), 6);
  a.insert(a.end(), ra.begin(), ra.end());
  b.insert(b.end(), rb.begin(), rb.end());
}

enum class Op { Add, Sub, Mul };
I128 exact(Op op, I128 a, I128 b) {
  switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return b - a;  // second minus first
    default: return a * b;
  }
}

// Two sources, destination, length, scale factor; the in-place type below reads the first vector
// and overwrites the second.
template <class T>
using Sfs2 = StatusCode (*)(const T*, const T*, T*, int, int);
template <class T>
using ISfs2 = StatusCode (*)(const T*, T*, int, int);

// Two-vector Sfs function and its in-place twin over every factor.
template <class T>
void checkTwoVector(Op op, Sfs2<T> f, ISfs2<T> fi, const char* name) {
  std::vector<T> a, b;
  pairs(a, b);
  const int n = static_cast<int>(a.size());
  Guarded<T> d(n);
  for (int s : factors()) {
    ASSERT_EQ(f(a.data(), b.data(), d.data(), n, s), StatusOk) << name << " s=" << s;
    std::vector<T> inplace = b;
    if (fi) {
      ASSERT_EQ(fi(a.data(), inplace.data(), n, s), StatusOk);
    }
    for (int i = 0; i < n; ++i) {
      const T want = refScale<T>(exact(op, a[i], b[i]), s);
      // The unary plus promotes 8-bit values to int, so a failure prints numbers instead of
      // characters.
      ASSERT_EQ(d[i], want) << name << " a=" << +a[i] << " b=" << +b[i] << " s=" << s;
      if (fi) {
        ASSERT_EQ(inplace[i], want) << name << "_I a=" << +a[i] << " b=" << +b[i] << " s=" << s;
      }
    }
  }
  // Tail lengths: every length up to 70 gives the same elements.
  for (int len = 1; len <= 70; ++len) {
    // The slice starts at element 100 and ends before 170, well inside the 926 pairs of the
    // smallest type. A new buffer of exactly len elements is made each time, so the destination
    // ends right after the last element.
    Guarded<T> g(len);
    ASSERT_EQ(f(a.data() + 100, b.data() + 100, g.data(), len, 3), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(g[i], refScale<T>(exact(op, a[100 + i], b[100 + i]), 3));
  }
}

TEST(IntAdd, TwoVectorsEveryFactor) {
  checkTwoVector<std::uint8_t>(Op::Add, ovksAdd_8u_Sfs, ovksAdd_8u_ISfs, "Add_8u");
  checkTwoVector<std::int16_t>(Op::Add, ovksAdd_16s_Sfs, ovksAdd_16s_ISfs, "Add_16s");
  checkTwoVector<std::uint16_t>(Op::Add, ovksAdd_16u_Sfs, ovksAdd_16u_ISfs, "Add_16u");
  // At 32 bits the sum of two operands reaches 2^32 in magnitude, which the element type cannot
  // hold, so the scaling has to see a wider sum.
  checkTwoVector<std::int32_t>(Op::Add, ovksAdd_32s_Sfs, ovksAdd_32s_ISfs, "Add_32s");
}

template <class T>
using CSfs = StatusCode (*)(const T*, T, T*, int, int);
// The in-place constant form takes the constant first and the vector second.
template <class T>
using CISfs = StatusCode (*)(T, T*, int, int);

// Constant forms: every interesting constant, every factor; rev puts the
// constant on the left (val - src).
template <class T>
void checkConstant(Op op, bool rev, CSfs<T> f, CISfs<T> fi, const char* name) {
  const std::vector<T> src = interesting<T>();
  const int n = static_cast<int>(src.size());
  Guarded<T> d(n);
  // The work grows with the square of the size of interesting<T>(), times the 147 factors, so
  // values added there make this loop slower quickly.
  for (T val : interesting<T>()) {
    for (int s : factors()) {
      ASSERT_EQ(f(src.data(), val, d.data(), n, s), StatusOk);
      std::vector<T> inplace = src;
      ASSERT_EQ(fi(val, inplace.data(), n, s), StatusOk);
      for (int i = 0; i < n; ++i) {
        // exact() would give val - src for a subtraction, so both directions are written out here;
        // rev selects val - src.
        const I128 r = op == Op::Sub ? (rev ? I128(val) - src[i] : I128(src[i]) - val) : exact(op, src[i], val);
        const T want = refScale<T>(r, s);
        ASSERT_EQ(d[i], want) << name << " src=" << +src[i] << " val=" << +val << " s=" << s;
        ASSERT_EQ(inplace[i], want) << name << "_I src=" << +src[i] << " val=" << +val << " s=" << s;
      }
    }
  }
}

TEST(IntAdd, ConstantEveryFactor) {
  checkConstant<std::uint8_t>(Op::Add, false, ovksAddC_8u_Sfs, ovksAddC_8u_ISfs, "AddC_8u");
  checkConstant<std::int16_t>(Op::Add, false, ovksAddC_16s_Sfs, ovksAddC_16s_ISfs, "AddC_16s");
  checkConstant<std::uint16_t>(Op::Add, false, ovksAddC_16u_Sfs, ovksAddC_16u_ISfs, "AddC_16u");
  checkConstant<std::int32_t>(Op::Add, false, ovksAddC_32s_Sfs, ovksAddC_32s_ISfs, "AddC_32s");
}

// The operand pairs of pairs(), taken two parts at a time as complex values.
template <class C, class P>
void complexPairs(std::vector<C>& a, std::vector<C>& b) {
  std::vector<P> pa, pb;
  pairs(pa, pb);
  // An odd last value is dropped. The copy below relies on C being exactly two P values without
  // padding.
  const std::size_t n = pa.size() / 2;
  a.resize(n), b.resize(n);
  std::memcpy(a.data(), pa.data(), n * sizeof(C));
  std::memcpy(b.data(), pb.data(), n * sizeof(C));
}

// Complex forms: each part under the protocol on its own.
template <class C, class P>
void checkComplexAdd(StatusCode (*f)(const C*, const C*, C*, int, int), StatusCode (*fi)(const C*, C*, int, int),
                     StatusCode (*fc)(const C*, C, C*, int, int), StatusCode (*fci)(C, C*, int, int)) {
  std::vector<C> a, b;
  complexPairs<C, P>(a, b);
  const int n = static_cast<int>(a.size());
  Guarded<C> d(n);
  // The parts lie near opposite ends of the range, so swapped parts would show up: adding val
  // tends to push one part towards the upper bound and the other towards the lower.
  const C val = {static_cast<P>(std::numeric_limits<P>::max() - 3), static_cast<P>(std::numeric_limits<P>::min() + 1)};
  for (int s : factors()) {
    ASSERT_EQ(f(a.data(), b.data(), d.data(), n, s), StatusOk);
    std::vector<C> in = b;
    ASSERT_EQ(fi(a.data(), in.data(), n, s), StatusOk);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(d[i].re, refScale<P>(I128(a[i].re) + b[i].re, s)) << s;
      ASSERT_EQ(d[i].im, refScale<P>(I128(a[i].im) + b[i].im, s)) << s;
      ASSERT_EQ(in[i].re, d[i].re);
      ASSERT_EQ(in[i].im, d[i].im);
    }
    ASSERT_EQ(fc(a.data(), val, d.data(), n, s), StatusOk);
    in = a;
    ASSERT_EQ(fci(val, in.data(), n, s), StatusOk);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(d[i].re, refScale<P>(I128(a[i].re) + val.re, s)) << s;
      ASSERT_EQ(d[i].im, refScale<P>(I128(a[i].im) + val.im, s)) << s;
      ASSERT_EQ(in[i].re, d[i].re);
      ASSERT_EQ(in[i].im, d[i].im);
    }
  }
}

TEST(IntAdd, ComplexForms) {
  checkComplexAdd<Complex16s, std::int16_t>(ovksAdd_16sc_Sfs, ovksAdd_16sc_ISfs, ovksAddC_16sc_Sfs, ovksAddC_16sc_ISfs);
  checkComplexAdd<Complex32s, std::int32_t>(ovksAdd_32sc_Sfs, ovksAdd_32sc_ISfs, ovksAddC_32sc_Sfs, ovksAddC_32sc_ISfs);
}

TEST(IntSub, EveryFormEveryFactor) {
  checkTwoVector<std::uint8_t>(Op::Sub, ovksSub_8u_Sfs, ovksSub_8u_ISfs, "Sub_8u");
  checkTwoVector<std::int16_t>(Op::Sub, ovksSub_16s_Sfs, ovksSub_16s_ISfs, "Sub_16s");
  checkTwoVector<std::uint16_t>(Op::Sub, ovksSub_16u_Sfs, ovksSub_16u_ISfs, "Sub_16u");
  // false means src - val; the SubCRev lines pass true for val - src.
  checkConstant<std::uint8_t>(Op::Sub, false, ovksSubC_8u_Sfs, ovksSubC_8u_ISfs, "SubC_8u");
  checkConstant<std::int16_t>(Op::Sub, false, ovksSubC_16s_Sfs, ovksSubC_16s_ISfs, "SubC_16s");
  checkConstant<std::uint16_t>(Op::Sub, false, ovksSubC_16u_Sfs, ovksSubC_16u_ISfs, "SubC_16u");
  checkConstant<std::uint8_t>(Op::Sub, true, ovksSubCRev_8u_Sfs, ovksSubCRev_8u_ISfs, "SubCRev_8u");
  checkConstant<std::int16_t>(Op::Sub, true, ovksSubCRev_16s_Sfs, ovksSubCRev_16s_ISfs, "SubCRev_16s");
  checkConstant<std::uint16_t>(Op::Sub, true, ovksSubCRev_16u_Sfs, ovksSubCRev_16u_ISfs, "SubCRev_16u");
}

TEST(IntMul, EveryFormEveryFactor) {
  checkTwoVector<std::uint8_t>(Op::Mul, ovksMul_8u_Sfs, ovksMul_8u_ISfs, "Mul_8u");
  checkTwoVector<std::int16_t>(Op::Mul, ovksMul_16s_Sfs, ovksMul_16s_ISfs, "Mul_16s");
  // The largest product, 65535 * 65535 = 4294836225, needs 32 unsigned bits and does not fit a
  // signed int.
  checkTwoVector<std::uint16_t>(Op::Mul, ovksMul_16u_Sfs, ovksMul_16u_ISfs, "Mul_16u");
  checkConstant<std::uint8_t>(Op::Mul, false, ovksMulC_8u_Sfs, ovksMulC_8u_ISfs, "MulC_8u");
  checkConstant<std::int16_t>(Op::Mul, false, ovksMulC_16s_Sfs, ovksMulC_16s_ISfs, "MulC_16s");
  checkConstant<std::uint16_t>(Op::Mul, false, ovksMulC_16u_Sfs, ovksMulC_16u_ISfs, "MulC_16u");
}

// The forms without a factor, and documented values.
TEST(IntSubMul, PlainFormsAndDocumentedValues) {
  std::vector<std::int16_t> a, b;
  pairs(a, b);
  const int n = static_cast<int>(a.size());
  // The vectors that are also destinations start as copies of the operand they replace: b for the
  // two-vector forms, a for the constant ones.
  std::vector<std::int16_t> d(n), di = b, m(n), mi = b, ci = a, mc = a;
  ASSERT_EQ(ovksSub_16s(a.data(), b.data(), d.data(), n), StatusOk);
  ASSERT_EQ(ovksSub_16s_I(a.data(), di.data(), n), StatusOk);
  ASSERT_EQ(ovksSubC_16s_I(-3, ci.data(), n), StatusOk);
  ASSERT_EQ(ovksMul_16s(a.data(), b.data(), m.data(), n), StatusOk);
  ASSERT_EQ(ovksMul_16s_I(a.data(), mi.data(), n), StatusOk);
  // Times -1 negates, and -32768 has to saturate to 32767.
  ASSERT_EQ(ovksMulC_16s_I(-1, mc.data(), n), StatusOk);
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(d[i], refScale<std::int16_t>(I128(b[i]) - a[i], 0));
    ASSERT_EQ(di[i], d[i]);
    ASSERT_EQ(ci[i], refScale<std::int16_t>(I128(a[i]) + 3, 0));
    ASSERT_EQ(m[i], refScale<std::int16_t>(I128(a[i]) * b[i], 0));
    ASSERT_EQ(mi[i], m[i]);
    ASSERT_EQ(mc[i], refScale<std::int16_t>(-I128(a[i]), 0));
  }
  // 46341 is the smallest integer whose square passes 2^31: 2147488281 / 2^32 is just over a half
  // and rounds to 1, while 46340 * 46340 = 2147395600 is under a half and rounds to 0.
  std::uint16_t x[2] = {46341, 46340}, y[2];
  ASSERT_EQ(ovksMulC_16u_Sfs(x, 46341, y, 1, 32), StatusOk);
  EXPECT_EQ(y[0], 1);
  ASSERT_EQ(ovksMulC_16u_Sfs(x + 1, 46340, y, 1, 32), StatusOk);
  EXPECT_EQ(y[0], 0);
  std::uint16_t big = 65535;
  // 65535 * 65535 = 32767 * 2^17 + 1, so the result is 32767 with a remainder of 1; treating the
  // product as a signed 32-bit value would make it negative.
  ASSERT_EQ(ovksMulC_16u_Sfs(&big, 65535, y, 1, 17), StatusOk);
  EXPECT_EQ(y[0], 32767);
  std::uint8_t s8[3] = {0, 3, 5}, o8[3];
  // 3 / 2 and 5 / 2 are both ties and both go to 2, the even neighbour.
  ASSERT_EQ(ovksMulC_8u_Sfs(s8, 1, o8, 3, 1), StatusOk);
  EXPECT_EQ(o8[1], 2);
  EXPECT_EQ(o8[2], 2);
  ASSERT_EQ(ovksMulC_8u_Sfs(s8, 3, o8, 3, -8), StatusOk);
  EXPECT_EQ(o8[0], 0);
  EXPECT_EQ(o8[1], 255);
  std::int16_t p = 5, q = -5, z = 0, r;
  // A left shift saturates by the sign of the product: -10 goes to the lower bound, 10 to the
  // upper, and 0 stays 0 at the same factor.
  ASSERT_EQ(ovksMulC_16s_Sfs(&p, -2, &r, 1, -20), StatusOk);
  EXPECT_EQ(r, -32768);
  ASSERT_EQ(ovksMulC_16s_Sfs(&q, -2, &r, 1, -20), StatusOk);
  EXPECT_EQ(r, 32767);
  ASSERT_EQ(ovksMulC_16s_Sfs(&z, -2, &r, 1, -20), StatusOk);
  EXPECT_EQ(r, 0);
  std::int16_t hi = 32767, lo = -32768;
  // The difference is 32767 + 32768 = 65535. Over 2^16 it rounds to 1, with the operands swapped
  // to -1, and over 2^17 it is just under a half and gives 0.
  ASSERT_EQ(ovksSub_16s_Sfs(&lo, &hi, &r, 1, 16), StatusOk);
  EXPECT_EQ(r, 1);
  ASSERT_EQ(ovksSub_16s_Sfs(&hi, &lo, &r, 1, 16), StatusOk);
  EXPECT_EQ(r, -1);
  ASSERT_EQ(ovksSub_16s_Sfs(&lo, &hi, &r, 1, 17), StatusOk);
  EXPECT_EQ(r, 0);
}

// Constants that skip the arithmetic leave the in-place vector untouched or
// write without reading.
TEST(IntSubMul, Shortcuts) {
  Guarded<std::uint16_t> g(3);
  g[0] = 1, g[1] = 2, g[2] = 3;
  g.snapshot();
  ASSERT_EQ(ovksMulC_16u_ISfs(1, g.data(), 3, 0), StatusOk);
  ASSERT_EQ(ovksSubC_16u_ISfs(0, g.data(), 3, 0), StatusOk);
  EXPECT_TRUE(g.unchanged());
  Guarded<std::uint8_t> h(3);
  h[0] = 9, h[1] = 0, h[2] = 200;
  h.snapshot();
  ASSERT_EQ(ovksMulC_8u_ISfs(1, h.data(), 3, 0), StatusOk);
  EXPECT_TRUE(h.unchanged());
  // The factors cover no shift, right shifts, left shifts and both far ends. An unsigned 0 - x is
  // never above 0 and x * 0 is 0, so the result is 0 at each of them.
  for (int s : {0, 1, 5, -3, -8, -100, 100}) {
    std::uint8_t v[3] = {9, 0, 200};
    ASSERT_EQ(ovksSubCRev_8u_ISfs(0, v, 3, s), StatusOk);
    EXPECT_EQ(v[0] | v[1] | v[2], 0) << s;
    std::uint16_t w[2] = {7, 65535};
    ASSERT_EQ(ovksSubCRev_16u_Sfs(w, 0, w, 2, s), StatusOk);
    EXPECT_EQ(w[0] | w[1], 0) << s;
    std::uint8_t m[2] = {0, 1};
    ASSERT_EQ(ovksMulC_8u_Sfs(m, 0, m, 2, s), StatusOk);
    EXPECT_EQ(m[0] | m[1], 0) << s;
  }
}

TEST(IntSubMul, ErrorsWriteNothing) {
  Guarded<std::uint16_t> d(4);
  d.fill(5);
  d.snapshot();
  const std::uint16_t a[4] = {1, 2, 3, 4};
  // Factors of different classes are run with the constants 0 and 1, which can take a shortcut,
  // and 7, which checks that no shortcut returns StatusOk ahead of the argument tests.
  for (int s : {0, 1, 17, 33, 40, -1, -16, INT_MIN}) {
    for (std::uint16_t val : {0, 1, 7}) {
      // Null source and length 0 together: the pointer is reported first.
      EXPECT_EQ(ovksMulC_16u_Sfs(nullptr, val, d.data(), 0, s), StatusNullPointer);
      EXPECT_EQ(ovksMulC_16u_Sfs(a, val, nullptr, 4, s), StatusNullPointer);
      EXPECT_EQ(ovksMulC_16u_Sfs(a, val, d.data(), 0, s), StatusBadSize);
      EXPECT_EQ(ovksMulC_16u_ISfs(val, nullptr, 0, s), StatusNullPointer);
      EXPECT_EQ(ovksMulC_16u_ISfs(val, d.data(), -1, s), StatusBadSize);
      EXPECT_EQ(ovksSubCRev_16u_Sfs(nullptr, val, d.data(), 4, s), StatusNullPointer);
      EXPECT_EQ(ovksSubC_16u_ISfs(val, d.data(), 0, s), StatusBadSize);
      EXPECT_EQ(ovksMulC_8u_ISfs(static_cast<std::uint8_t>(val), nullptr, 0, s), StatusNullPointer);
    }
    EXPECT_EQ(ovksMul_16u_Sfs(a, nullptr, d.data(), 4, s), StatusNullPointer);
    EXPECT_EQ(ovksMul_16u_ISfs(a, d.data(), 0, s), StatusBadSize);
    EXPECT_EQ(ovksSub_16u_Sfs(nullptr, nullptr, nullptr, 0, s), StatusNullPointer);
    EXPECT_EQ(ovksSub_16u_ISfs(a, d.data(), 0, s), StatusBadSize);
  }
  EXPECT_EQ(ovksMul_16s(nullptr, nullptr, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksSub_16s_I(reinterpret_cast<const std::int16_t*>(a), nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksMulC_16s_I(3, reinterpret_cast<std::int16_t*>(d.data()), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(IntAdd, DocumentedValues) {
  // Takes ints so that the calls read plainly; the values must fit the element type, because they
  // are narrowed without a check.
  auto add8 = [](int a, int b, int s) {
    std::uint8_t x = a, y = b, d = 0;
    EXPECT_EQ(ovksAdd_8u_Sfs(&x, &y, &d, 1, s), StatusOk);
    return int{d};
  };
  // 255 + 255 = 510: at factor 1 it is 255 exactly, at 9 it is 510 / 512 and rounds to 1, at 10 it
  // is under a half and gives 0.
  EXPECT_EQ(add8(255, 255, 0), 255);
  EXPECT_EQ(add8(255, 255, 1), 255);
  EXPECT_EQ(add8(255, 255, 9), 1);
  EXPECT_EQ(add8(255, 255, 10), 0);
  EXPECT_EQ(add8(255, 255, -8), 255);
  EXPECT_EQ(add8(1, 2, 1), 2);
  EXPECT_EQ(add8(2, 3, 1), 2);
  auto add16 = [](int a, int b, int s) {
    std::int16_t x = a, y = b, d = 0;
    EXPECT_EQ(ovksAdd_16s_Sfs(&x, &y, &d, 1, s), StatusOk);
    return int{d};
  };
  // Negative ties go to even as well: -1.5 gives -2 and -0.5 gives 0.
  EXPECT_EQ(add16(-1, -2, 1), -2);
  EXPECT_EQ(add16(-1, 0, 1), 0);
  // -65536 / 2^16 is -1; at 17 it is exactly -0.5, a tie that goes to 0.
  EXPECT_EQ(add16(-32768, -32768, 16), -1);
  EXPECT_EQ(add16(-32768, -32768, 17), 0);
  EXPECT_EQ(add16(1, 0, -15), 32767);
  EXPECT_EQ(add16(-1, 0, -14), -16384);
  std::int32_t a = INT32_MIN, b = INT32_MIN, d = 0;
  // The sum is -2^32, so it has to be kept in more than 32 bits to give -1 after the shift.
  EXPECT_EQ(ovksAdd_32s_Sfs(&a, &b, &d, 1, 32), StatusOk);
  EXPECT_EQ(d, -1);
  a = 6, b = 0;
  // 6 / 4 = 1.5 goes up to 2, and 10 / 4 = 2.5 goes down to 2.
  EXPECT_EQ(ovksAdd_32s_Sfs(&a, &b, &d, 1, 2), StatusOk);
  EXPECT_EQ(d, 2);
  a = 10;
  EXPECT_EQ(ovksAdd_32s_Sfs(&a, &b, &d, 1, 2), StatusOk);
  EXPECT_EQ(d, 2);
  std::uint32_t u1 = 4294967295u, u2 = 1, ud = 0;
  EXPECT_EQ(ovksAdd_32u(&u1, &u2, &ud, 1), StatusOk);
  EXPECT_EQ(ud, 4294967295u);
  EXPECT_EQ(ovksAdd_32u_I(&u2, &u1, 1), StatusOk);
  EXPECT_EQ(u1, 4294967295u);
  std::int16_t one = 1;
  // The 32-bit accumulator saturates at both ends: INT32_MAX + 1 stays at INT32_MAX, and INT32_MIN
  // + 5 - 32768 stops at INT32_MIN.
  std::int32_t acc = INT32_MAX;
  EXPECT_EQ(ovksAdd_16s32s_I(&one, &acc, 1), StatusOk);
  EXPECT_EQ(acc, INT32_MAX);
  std::int16_t m = -32768;
  acc = INT32_MIN + 5;
  EXPECT_EQ(ovksAdd_16s32s_I(&m, &acc, 1), StatusOk);
  EXPECT_EQ(acc, INT32_MIN);
}

TEST(IntAdd, PlainAndMixedWidth) {
  std::vector<std::uint16_t> a, b;
  pairs(a, b);
  const int n = static_cast<int>(a.size());
  std::vector<std::uint16_t> d(n);
  ASSERT_EQ(ovksAdd_16u(a.data(), b.data(), d.data(), n), StatusOk);
  // The operands promote to int, so the reference sum of at most 131070 is exact before it is
  // capped.
  for (int i = 0; i < n; ++i) ASSERT_EQ(d[i], std::min(65535, a[i] + b[i]));
  std::vector<std::int16_t> sa, sb;
  pairs(sa, sb);
  std::vector<std::int16_t> sd(sa.size()), si = sb;
  ASSERT_EQ(ovksAdd_16s(sa.data(), sb.data(), sd.data(), static_cast<int>(sa.size())), StatusOk);
  ASSERT_EQ(ovksAdd_16s_I(sa.data(), si.data(), static_cast<int>(sa.size())), StatusOk);
  std::vector<std::int16_t> ci = sa;
  ASSERT_EQ(ovksAddC_16s_I(-7, ci.data(), static_cast<int>(sa.size())), StatusOk);
  for (std::size_t i = 0; i < sa.size(); ++i) {
    ASSERT_EQ(sd[i], refScale<std::int16_t>(I128(sa[i]) + sb[i], 0));
    ASSERT_EQ(si[i], sd[i]);
    ASSERT_EQ(ci[i], refScale<std::int16_t>(I128(sa[i]) - 7, 0));
  }
  std::vector<std::uint8_t> x, y;
  pairs(x, y);
  std::vector<std::uint16_t> w(x.size());
  ASSERT_EQ(ovksAdd_8u16u(x.data(), y.data(), w.data(), static_cast<int>(x.size())), StatusOk);
  for (std::size_t i = 0; i < x.size(); ++i) ASSERT_EQ(w[i], x[i] + y[i]);
  std::vector<std::uint32_t> ua, ub;
  pairs(ua, ub);
  std::vector<std::uint32_t> ud(ua.size());
  ASSERT_EQ(ovksAdd_32u(ua.data(), ub.data(), ud.data(), static_cast<int>(ua.size())), StatusOk);
  // Two 32-bit unsigned values could wrap in their own type, so the sum is taken in 64 bits.
  for (std::size_t i = 0; i < ua.size(); ++i) ASSERT_EQ(ud[i], std::min<std::uint64_t>(4294967295u, std::uint64_t{ua[i]} + ub[i]));
}

// Known results that skip the arithmetic: a zero constant at factor 0
// copies (bit for bit, in place too), an unsigned nonzero constant at a
// bound factor fills with the maximum without reading the source.
TEST(IntAdd, Shortcuts) {
  std::vector<std::uint16_t> src = {0, 1, 2, 65535};
  std::vector<std::uint16_t> d(4);
  // The smallest sum is 0 + 1, and 1 * 2^16 is already past 65535, so each element takes the
  // maximum.
  ASSERT_EQ(ovksAddC_16u_Sfs(src.data(), 1, d.data(), 4, -16), StatusOk);
  EXPECT_EQ(d, (std::vector<std::uint16_t>{65535, 65535, 65535, 65535}));
  // A zero constant cannot use that fill: an element of 0 must stay 0.
  ASSERT_EQ(ovksAddC_16u_Sfs(src.data(), 0, d.data(), 4, -16), StatusOk);
  EXPECT_EQ(d, (std::vector<std::uint16_t>{0, 65535, 65535, 65535}));
  std::vector<std::int16_t> s16 = {-5, 0, 7};
  ASSERT_EQ(ovksAddC_16s_ISfs(0, s16.data(), 3, 0), StatusOk);
  EXPECT_EQ(s16, (std::vector<std::int16_t>{-5, 0, 7}));
  std::uint8_t b8[3] = {0, 1, 200}, o8[3];
  ASSERT_EQ(ovksAddC_8u_Sfs(b8, 255, o8, 3, 9), StatusOk);
  EXPECT_EQ(o8[2], 1);
  EXPECT_EQ(o8[0], 0);  // 255 / 512 rounds to 0
  ASSERT_EQ(ovksAddC_8u_Sfs(b8, 0, o8, 3, -100), StatusOk);
  EXPECT_EQ(o8[0], 0);
  EXPECT_EQ(o8[1], 255);
}

TEST(IntAdd, ErrorsWriteNothing) {
  Guarded<std::int16_t> d(4);
  d.fill(9);
  d.snapshot();
  const std::int16_t a[4] = {};
  for (int s : {0, 1, 5, 40, -3, -40, INT_MIN}) {
    EXPECT_EQ(ovksAdd_16s_Sfs(nullptr, a, d.data(), 4, s), StatusNullPointer);
    EXPECT_EQ(ovksAdd_16s_Sfs(a, nullptr, d.data(), 4, s), StatusNullPointer);
    EXPECT_EQ(ovksAdd_16s_Sfs(a, a, nullptr, 0, s), StatusNullPointer);
    EXPECT_EQ(ovksAdd_16s_Sfs(a, a, d.data(), 0, s), StatusBadSize);
    EXPECT_EQ(ovksAdd_16s_ISfs(a, d.data(), -1, s), StatusBadSize);
    EXPECT_EQ(ovksAddC_16s_Sfs(nullptr, 0, d.data(), 4, s), StatusNullPointer);
    EXPECT_EQ(ovksAddC_16s_Sfs(a, 0, d.data(), 0, s), StatusBadSize);
    EXPECT_EQ(ovksAddC_16s_ISfs(1, nullptr, 4, s), StatusNullPointer);
    // A nonzero constant with a large left shift needs no source values, yet a null source must
    // still be reported.
    EXPECT_EQ(ovksAddC_16u_Sfs(nullptr, 1, reinterpret_cast<std::uint16_t*>(d.data()), 4, s), StatusNullPointer);
    EXPECT_EQ(ovksAddC_16u_Sfs(reinterpret_cast<const std::uint16_t*>(a), 1, reinterpret_cast<std::uint16_t*>(d.data()), 0, s), StatusBadSize);
    EXPECT_EQ(ovksAddC_8u_Sfs(reinterpret_cast<const std::uint8_t*>(a), 0, nullptr, 4, s), StatusNullPointer);
    // Complex two-vector forms test the length first.
    EXPECT_EQ(ovksAdd_16sc_Sfs(nullptr, nullptr, nullptr, 0, s), StatusBadSize);
    EXPECT_EQ(ovksAdd_32sc_ISfs(nullptr, nullptr, -2, s), StatusBadSize);
    EXPECT_EQ(ovksAdd_16sc_Sfs(nullptr, nullptr, reinterpret_cast<Complex16s*>(d.data()), 2, s), StatusNullPointer);
    // The complex constant form is the other way round and reports the null pointer at length 0.
    EXPECT_EQ(ovksAddC_16sc_Sfs(nullptr, Complex16s{1, 1}, nullptr, 0, s), StatusNullPointer);
    EXPECT_EQ(ovksAddC_32sc_ISfs(Complex32s{1, 1}, reinterpret_cast<Complex32s*>(d.data()), 0, s), StatusBadSize);
  }
  EXPECT_EQ(ovksAdd_16u(nullptr, nullptr, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksAdd_32u(reinterpret_cast<const std::uint32_t*>(a), reinterpret_cast<const std::uint32_t*>(a),
                        reinterpret_cast<std::uint32_t*>(d.data()), 0), StatusBadSize);
  EXPECT_EQ(ovksAdd_8u16u(nullptr, nullptr, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksAdd_16s32s_I(a, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksAdd_16s32s_I(a, reinterpret_cast<std::int32_t*>(d.data()), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

}  // namespace

namespace {

// Complex 16-bit products: each part of the exact product under the factor,
// including the imaginary sum of 2^31 from four parts of -32768.
TEST(IntMul16sc, EveryFactorAgainstExactProducts) {
  std::vector<Complex16s> a, b;
  complexPairs<Complex16s, std::int16_t>(a, b);
  const int n = static_cast<int>(a.size());
  // This pair makes the real part 2^30 - 2^30 = 0 and the imaginary part 2^30 + 2^30 = 2^31, one
  // more than a signed 32-bit sum can hold.
  a[0] = b[0] = Complex16s{-32768, -32768};
  // The constants put -32768 in either part or both, next to the identity 1 + 0i and ordinary
  // values; with -32768 in both, element 0 reaches 2^31 again.
  const Complex16s consts[] = {{-32768, -32768}, {1, 0}, {0, -32768}, {5, -32768}, {32767, -32768}, {-3, 7}};
  Guarded<Complex16s> d(n);
  for (int s : factors()) {
    ASSERT_EQ(ovksMul_16sc_Sfs(a.data(), b.data(), d.data(), n, s), StatusOk);
    std::vector<Complex16s> in = b;
    ASSERT_EQ(ovksMul_16sc_ISfs(a.data(), in.data(), n, s), StatusOk);
    for (int i = 0; i < n; ++i) {
      const I128 re = I128(a[i].re) * b[i].re - I128(a[i].im) * b[i].im;
      const I128 im = I128(a[i].re) * b[i].im + I128(a[i].im) * b[i].re;
      ASSERT_EQ(d[i].re, refScale<std::int16_t>(re, s)) << i << " s=" << s;
      ASSERT_EQ(d[i].im, refScale<std::int16_t>(im, s)) << i << " s=" << s;
      ASSERT_EQ(in[i].re, d[i].re);
      ASSERT_EQ(in[i].im, d[i].im);
    }
    for (const Complex16s v : consts) {
      ASSERT_EQ(ovksMulC_16sc_Sfs(a.data(), v, d.data(), n, s), StatusOk);
      in = a;
      ASSERT_EQ(ovksMulC_16sc_ISfs(v, in.data(), n, s), StatusOk);
      for (int i = 0; i < n; ++i) {
        const I128 re = I128(a[i].re) * v.re - I128(a[i].im) * v.im;
        const I128 im = I128(a[i].re) * v.im + I128(a[i].im) * v.re;
        ASSERT_EQ(d[i].re, refScale<std::int16_t>(re, s)) << i << " s=" << s;
        ASSERT_EQ(d[i].im, refScale<std::int16_t>(im, s)) << i << " s=" << s;
        ASSERT_EQ(in[i].re, d[i].re);
        ASSERT_EQ(in[i].im, d[i].im);
      }
    }
  }
  const Complex16s m = {-32768, -32768};
  Complex16s r;
  // The imaginary part is 2^31 before scaling: at 16 it becomes 32768 and saturates, at 17 it is
  // 16384, at 31 it is 1, and at 32 it is exactly a half, which goes to 0.
  for (auto [s, im] : {std::pair{0, 32767}, {16, 32767}, {17, 16384}, {31, 1}, {32, 0}}) {
    ASSERT_EQ(ovksMul_16sc_Sfs(&m, &m, &r, 1, s), StatusOk);
    EXPECT_EQ(r.re, 0);
    EXPECT_EQ(r.im, im) << s;
  }
}

TEST(IntMul16sc, ErrorsAndAliasing) {
  Guarded<Complex16s> d(2);
  d[0] = {3, 4}, d[1] = {-1, 2};
  d.snapshot();
  // Address 8 is merely a non-null pointer; the call must fail on the null source before it writes
  // there.
  EXPECT_EQ(ovksMul_16sc_Sfs(nullptr, d.data(), reinterpret_cast<Complex16s*>(8), 2, 0), StatusNullPointer);
  EXPECT_EQ(ovksMul_16sc_Sfs(d.data(), d.data(), d.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksMul_16sc_ISfs(nullptr, d.data(), 2, 40), StatusNullPointer);
  EXPECT_EQ(ovksMulC_16sc_Sfs(nullptr, Complex16s{1, 1}, d.data(), 2, 0), StatusNullPointer);
  EXPECT_EQ(ovksMulC_16sc_ISfs(Complex16s{1, 1}, d.data(), 0, 50), StatusBadSize);
  EXPECT_EQ(ovksMulC_16sc_ISfs(Complex16s{1, 1}, nullptr, 2, 0), StatusNullPointer);
  EXPECT_TRUE(d.unchanged());
  // Squaring in place: source and destination the same vector.
  ASSERT_EQ(ovksMul_16sc_ISfs(d.data(), d.data(), 2, 0), StatusOk);
  // (3 + 4i)^2 = 9 - 16 + 24i. Both parts must be read before either is written: a real part of -7
  // stored too early would make the imaginary part -56.
  EXPECT_EQ(d[0].re, -7);
  EXPECT_EQ(d[0].im, 24);
  ASSERT_EQ(ovksMul_16sc_Sfs(d.data(), d.data(), d.data(), 1, 0), StatusOk);
  // Squaring -7 + 24i gives 49 - 576 = -527 and 2 * -7 * 24 = -336; the length of 1 limits this
  // call to d[0].
  EXPECT_EQ(d[0].re, -527);
  EXPECT_EQ(d[0].im, -336);
}

}  // namespace

namespace {

// Differences of 32-bit values reach 2^32 - 1 in magnitude, so the scaling has to work on a wider
// intermediate.
TEST(IntSub, ThirtyTwoBitEveryFactor) {
  checkTwoVector<std::int32_t>(Op::Sub, ovksSub_32s_Sfs, ovksSub_32s_ISfs, "Sub_32s");
  checkConstant<std::int32_t>(Op::Sub, false, ovksSubC_32s_Sfs, ovksSubC_32s_ISfs, "SubC_32s");
  checkConstant<std::int32_t>(Op::Sub, true, ovksSubCRev_32s_Sfs, ovksSubCRev_32s_ISfs, "SubCRev_32s");
}

// Complex differences: each part on its own, the constant's parts on the
// matching parts.
template <class C, class P>
void checkComplexSub(StatusCode (*f)(const C*, const C*, C*, int, int), StatusCode (*fi)(const C*, C*, int, int),
                     StatusCode (*fc)(const C*, C, C*, int, int), StatusCode (*fci)(C, C*, int, int),
                     StatusCode (*fr)(const C*, C, C*, int, int), StatusCode (*fri)(C, C*, int, int)) {
  std::vector<C> a, b;
  complexPairs<C, P>(a, b);
  const int n = static_cast<int>(a.size());
  Guarded<C> d(n);
  const C val = {static_cast<P>(std::numeric_limits<P>::min() + 2), static_cast<P>(std::numeric_limits<P>::max() - 1)};
  // A failed ASSERT leaves the lambda only, and the checks after it still run.
  auto expect = [&](const std::vector<C>& got, auto re, auto im, int s) {
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(got[i].re, refScale<P>(re(i), s)) << i << " s=" << s;
      ASSERT_EQ(got[i].im, refScale<P>(im(i), s)) << i << " s=" << s;
    }
  };
  for (int s : factors()) {
    ASSERT_EQ(f(a.data(), b.data(), d.data(), n, s), StatusOk);
    std::vector<C> in = b;
    ASSERT_EQ(fi(a.data(), in.data(), n, s), StatusOk);
    auto dre = [&](int i) { return I128(b[i].re) - a[i].re; };
    auto dim = [&](int i) { return I128(b[i].im) - a[i].im; };
    expect(d.vec(), dre, dim, s);
    expect(in, dre, dim, s);
    ASSERT_EQ(fc(a.data(), val, d.data(), n, s), StatusOk);
    in = a;
    ASSERT_EQ(fci(val, in.data(), n, s), StatusOk);
    // Element minus constant; rre and rim below take constant minus element.
    auto cre = [&](int i) { return I128(a[i].re) - val.re; };
    auto cim = [&](int i) { return I128(a[i].im) - val.im; };
    expect(d.vec(), cre, cim, s);
    expect(in, cre, cim, s);
    ASSERT_EQ(fr(a.data(), val, d.data(), n, s), StatusOk);
    in = a;
    ASSERT_EQ(fri(val, in.data(), n, s), StatusOk);
    auto rre = [&](int i) { return I128(val.re) - a[i].re; };
    auto rim = [&](int i) { return I128(val.im) - a[i].im; };
    expect(d.vec(), rre, rim, s);
    expect(in, rre, rim, s);
  }
}

TEST(IntSub, ComplexForms) {
  checkComplexSub<Complex16s, std::int16_t>(ovksSub_16sc_Sfs, ovksSub_16sc_ISfs, ovksSubC_16sc_Sfs, ovksSubC_16sc_ISfs,
                                            ovksSubCRev_16sc_Sfs, ovksSubCRev_16sc_ISfs);
  checkComplexSub<Complex32s, std::int32_t>(ovksSub_32sc_Sfs, ovksSub_32sc_ISfs, ovksSubC_32sc_Sfs, ovksSubC_32sc_ISfs,
                                            ovksSubCRev_32sc_Sfs, ovksSubCRev_32sc_ISfs);
  EXPECT_EQ(ovksSub_16sc_Sfs(nullptr, nullptr, nullptr, 0, 3), StatusBadSize);
  EXPECT_EQ(ovksSub_32sc_ISfs(nullptr, nullptr, 1, 3), StatusNullPointer);
  // The constant forms rank the pointer first, as the null source at length 0 shows.
  EXPECT_EQ(ovksSubC_32sc_Sfs(nullptr, Complex32s{1, 2}, nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksSubCRev_16sc_ISfs(Complex16s{1, 2}, reinterpret_cast<Complex16s*>(8), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksSubC_32s_Sfs(nullptr, 0, nullptr, 0, 0), StatusNullPointer);
}

}  // namespace
