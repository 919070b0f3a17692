// Unsigned 16-bit division: every layout against the exact rational
// n * 2^-f / v rounded half to even (one-channel rows, equal constants) or
// the 16-bit fixed-point rule (AC4, unequal constants), over the whole
// factor range, zero divisors, in place and alpha kept; OpenCV's divide;
// the contract's examples; check orders with nothing written; 64-bit forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "image/binary_check.h"
#include "ovki.h"

namespace {

using ovktest::BinaryCase;
using ovktest::ConstCase;
using U = uint16_t;
using u128 = unsigned __int128;

// Exact: n * 2^-f / v rounded half to even, saturated; zero divisors.
U exact(U v, U n, int f) {
  // Decided before the factor is looked at: a zero divisor gives 65535 for a nonzero n and 0 for 0
  // / 0.
  if (v == 0) return n ? 65535 : 0;
  if (n == 0) return 0;
  // Clamping keeps the shifts inside 128 bits and avoids negating INT32_MIN, without changing a
  // result: at -40 even the smallest quotient, 2^40 / 65535, is saturated, and at 40 the largest,
  // 65535 / 2^40, rounds to 0.
  const int g = f < -40 ? -40 : f > 40 ? 40 : f;
  u128 num = u128(n) << (g < 0 ? -g : 0), den = u128(v) << (g > 0 ? g : 0);
  u128 q = num / den, r = num - q * den;
  // A tie moves up only from an odd q: 7 / 2 leaves q = 3, r = 1 and becomes 4, while 5 / 2 stays
  // at 2.
  if (2 * r > den || (2 * r == den && (q & 1))) ++q;
  return q > 65535 ? 65535 : static_cast<U>(q);
}

// Fixed point: Q = floor(n * 2^16 * 2^-f / v), (Q + 32767 + 2 * bit16) >> 16.
U fixed(U v, U n, int f) {
  if (v == 0) return n ? 65535 : 0;
  // Both early returns agree with the formula and bound the shifts. At f = 17 the largest Q is
  // 32767, and 32767 + 32767 stays below 2^16; at f = -32 even 1 / 65535 scales to more than
  // 65535.
  if (n == 0 || f >= 17) return 0;
  if (f <= -32) return 65535;
  const u128 q = (u128(n) << (16 + (f < 0 ? -f : 0))) / (u128(v) << (f > 0 ? f : 0));
  // The addend is 32767 after an even integer part and 32769 after an odd one, so a half goes to
  // even: 3.5 is 0x38000 and gives 4, 2.5 is 0x28000 and gives 2. Near a half the result can
  // differ from exact(): 49153 / 32769 is just under 1.5, yet Q = 0x17FFF plus 32769 reaches 2.
  const u128 r = (q + 32767 + 2 * ((q >> 16) & 1)) >> 16;
  return r > 65535 ? 65535 : static_cast<U>(r);
}

// Divisors and dividends with small values (ties, zeros) mixed in.
void mixed(ovktest::ByteImage<U>& a, ovktest::ByteImage<U>& b) {
  uint64_t x = 0x9E3779B97F4A7C15ull;
  auto next = [&] { return x = x * 6364136223846793005ull + 1442695040888963407ull, static_cast<uint32_t>(x >> 33); };
  for (int r = 0; r < a.rows; ++r)
    for (int e = 0; e < a.rowElems; ++e) {
      const uint32_t k = next();
      if (k % 3 == 0) a.set(r, e, static_cast<U>(k % 9));
      if (k % 5 == 0) b.set(r, e, static_cast<U>(next() % 17));
      // Runs last and reads the divisor as replaced above. The dividend becomes 0, 0.5, 1, 1.5 or
      // 2 times the divisor, so even divisors can give exact ties; large products wrap in the
      // cast.
      if (k % 7 == 0) b.set(r, e, static_cast<U>(a.get(r, e) * (next() % 5) / 2));
    }
}
// Replaces about a quarter of the elements, those where the top two bits of x are 0, with values
// under 40, so that small dividends meet the small constants.
void smallSource(ovktest::ByteImage<U>& s) {
  uint64_t x = 5;
  for (int r = 0; r < s.rows; ++r)
    for (int e = 0; e < s.rowElems; ++e)
      if ((x = x * 6364136223846793005ull + 1) >> 62 == 0) s.set(r, e, static_cast<U>((x >> 33) % 40));
}

const std::vector<int> kFactors = {INT32_MIN, -40, -33, -32, -31, -20, -16, -9, -8, -7, -1, 0,
                                   1,         2,   7,   15,  16,  17,  20,  1000};

// L is pasted into the names of the separate and the in-place function, e is the elements per
// pixel and c the channels divided. The reference takes the divisor first, and the lambda tests
// that same operand for zero.
#define DIV16(L, e, c, ref)                                                                                  \
  ovktest::checkBinary<U>(BinaryCase<U>{"Div 16u " #L, e, c, ovkiDiv_16u_##L##RSfs, ovkiDiv_16u_##L##IRSfs, \
                                        kFactors, ref, mixed, [](U x, U) { return x == 0; }})

TEST(ImageDiv16u, EveryLayoutAndFactor) {
  DIV16(C1, 1, 1, exact);
  DIV16(C3, 3, 3, exact);
  DIV16(C4, 4, 4, exact);
  DIV16(AC4, 4, 3, fixed);
}

// ref(x, c, f) is dividend x over constant c.
U exactC(U x, U c, int f) { return exact(c, x, f); }
// The division references take the divisor first, the constant check passes the dividend first, so
// the operands are swapped here.
U fixedC(U x, U c, int f) { return fixed(c, x, f); }

TEST(ImageDivC16u, EveryLayoutAndFactor) {
  const std::vector<std::vector<U>> one = {{1}, {2}, {3}, {6}, {14}, {255}, {32769}, {65535}};
  ovktest::checkConstant<U>(ConstCase<U>{"DivC 16u C1", 1, 1, ovktest::byValue<U>(ovkiDivC_16u_C1RSfs),
                                         ovktest::byValueI<U>(ovkiDivC_16u_C1IRSfs), kFactors, one, exactC, smallSource});
  const std::vector<std::vector<U>> equal3 = {{5, 5, 5}, {2, 2, 2}}, equal4 = {{1, 1, 1, 1}, {6, 6, 6, 6}};
  // {1, 1, 1, 2} differs only in its last channel, so comparing just the first three constants
  // would choose the wrong rule.
  const std::vector<std::vector<U>> diff3 = {{65535, 1, 2}, {3, 7, 40000}}, diff4 = {{1, 1, 1, 2}, {9, 4, 6, 65535}};
  ovktest::checkConstant<U>(ConstCase<U>{"DivC 16u C3 equal", 3, 3, ovkiDivC_16u_C3RSfs, ovkiDivC_16u_C3IRSfs, kFactors,
                                         equal3, exactC, smallSource});
  ovktest::checkConstant<U>(ConstCase<U>{"DivC 16u C4 equal", 4, 4, ovkiDivC_16u_C4RSfs, ovkiDivC_16u_C4IRSfs, kFactors,
                                         equal4, exactC, smallSource});
  ovktest::checkConstant<U>(ConstCase<U>{"DivC 16u C3", 3, 3, ovkiDivC_16u_C3RSfs, ovkiDivC_16u_C3IRSfs, kFactors,
                                         diff3, fixedC, smallSource});
  ovktest::checkConstant<U>(ConstCase<U>{"DivC 16u C4", 4, 4, ovkiDivC_16u_C4RSfs, ovkiDivC_16u_C4IRSfs, kFactors,
                                         diff4, fixedC, smallSource});
  // AC4 keeps the fixed-point rule even for equal constants, hence {5, 5, 5} with fixedC.
  ovktest::checkConstant<U>(ConstCase<U>{"DivC 16u AC4", 4, 3, ovkiDivC_16u_AC4RSfs, ovkiDivC_16u_AC4IRSfs, kFactors,
                                         {{5, 5, 5}, {2, 9, 65535}}, fixedC, smallSource});
}

// One pixel (or one element per channel) divided.
U div1(U v, U n, int f) {
  U d = 0;
  // The status is left unchecked because some examples divide by zero, which still yields a result
  // but not StatusOk.
  ovkiDiv_16u_C1RSfs(&v, 2, &n, 2, &d, 2, ImageSize{1, 1}, f);
  return d;
}
U divAC4(U v, U n, int f) {
  U a[4] = {v, v, v, 0}, b[4] = {n, n, n, 0}, d[4] = {0, 0, 0, 777};
  ovkiDiv_16u_AC4RSfs(a, 8, b, 8, d, 8, ImageSize{1, 1}, f);
  EXPECT_EQ(d[3], 777);
  return d[0];
}
U divC1(U n, U c, int f) {
  U d = 0;
  EXPECT_EQ(ovkiDivC_16u_C1RSfs(&n, 2, c, &d, 2, ImageSize{1, 1}, f), StatusOk);
  return d;
}

TEST(ImageDiv16u, ContractExamples) {
  EXPECT_EQ(div1(3, 7, 0), 2);
  EXPECT_EQ(div1(3, 8, 0), 3);
  EXPECT_EQ(div1(3, 2, 0), 1);
  EXPECT_EQ(div1(2, 7, 0), 4);  // 3.5: the correctly rounded quotient, to even
  EXPECT_EQ(div1(2, 5, 0), 2);
  EXPECT_EQ(div1(1, 65535, 0), 65535);
  EXPECT_EQ(div1(65535, 1, 0), 0);
  EXPECT_EQ(div1(0, 100, 0), 65535);
  EXPECT_EQ(div1(0, 0, 0), 0);
  EXPECT_EQ(div1(1, 65535, 16), 1);
  EXPECT_EQ(div1(1, 65535, 17), 0);
  EXPECT_EQ(div1(0, 100, 17), 65535);
  EXPECT_EQ(div1(1, 1, -16), 65535);
  EXPECT_EQ(div1(3, 1, -16), 21845);
  // 2^31 / 65535 is about 32768.500008, just past the tie, so it rounds up although 32768 is even.
  EXPECT_EQ(div1(65535, 1, -31), 32769);
  EXPECT_EQ(div1(65535, 1, -32), 65535);
  EXPECT_EQ(div1(5, 0, -32), 0);
  EXPECT_EQ(div1(65535, 32768, 0), 1);
  EXPECT_EQ(div1(32769, 49153, 0), 1);
  // The two pairs above again, now under the fixed-point rule. 32768 / 65535 is just over a half,
  // but the floor leaves Q = 32768, and adding 32767 stays below 2^16.
  EXPECT_EQ(divAC4(65535, 32768, 0), 0);
  EXPECT_EQ(divAC4(32769, 49153, 0), 2);
  EXPECT_EQ(divAC4(2, 7, 0), 4);
  EXPECT_EQ(divAC4(2, 5, 0), 2);
  EXPECT_EQ(divAC4(7, 3, -20), 65535);
  EXPECT_EQ(divAC4(7, 0, -20), 0);
  EXPECT_EQ(divAC4(3, 100, 20), 0);
  EXPECT_EQ(divC1(5, 2, 0), 2);
  EXPECT_EQ(divC1(7, 2, 0), 4);
  EXPECT_EQ(divC1(6, 1, 2), 2);
  EXPECT_EQ(divC1(10, 1, 2), 2);
  EXPECT_EQ(divC1(65535, 3, 17), 0);
  // In place: 10 / 3 and 10 / 6.
  U v[2] = {3, 6}, n[2] = {10, 10};
  EXPECT_EQ(ovkiDiv_16u_C1IRSfs(v, 4, n, 4, ImageSize{2, 1}, 0), StatusOk);
  EXPECT_EQ(n[0], 3);
  EXPECT_EQ(n[1], 2);
  U z = 0, zn = 0;
  EXPECT_EQ(ovkiDiv_16u_C1IRSfs(&z, 2, &zn, 2, ImageSize{1, 1}, 0), StatusZeroDivisorMet);
  EXPECT_EQ(zn, 0);
  // C3 constants (65535, 1, 2) on (32768, 3, 3).
  const U c3[3] = {65535, 1, 2}, px[3] = {32768, 3, 3};
  U out[3] = {};
  // Unequal constants put all three channels under the fixed-point rule, so the first gives 0
  // where the one-channel call would give 1.
  EXPECT_EQ(ovkiDivC_16u_C3RSfs(px, 6, c3, out, 6, ImageSize{1, 1}, 0), StatusOk);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 3);
  EXPECT_EQ(out[2], 2);
}

TEST(ImageDiv16u, MatchesOpenCv) {
  const int w = 333, h = 7;
  cv::Mat a(h, w, CV_16U), b(h, w, CV_16U), want, got(h, w, CV_16U);
  cv::randu(a, 1, 65536);
  cv::randu(b, 0, 65536);
  a.rowRange(0, 3).setTo(cv::Scalar(1), a.rowRange(0, 3) > 40000);  // large quotients
  cv::divide(b, a, want);
  ASSERT_EQ(ovkiDiv_16u_C1RSfs(a.ptr<U>(), static_cast<int>(a.step), b.ptr<U>(), static_cast<int>(b.step), got.ptr<U>(),
                               static_cast<int>(got.step), ImageSize{w, h}, 0),
            StatusOk);
  EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0);
  cv::Mat want2;
  cv::divide(b, a, want2, 0.25);
  ASSERT_EQ(ovkiDivC_16u_C1RSfs(b.ptr<U>(), static_cast<int>(b.step), 4, got.ptr<U>(), static_cast<int>(got.step),
                                ImageSize{w, h}, 0),
            StatusOk);
  cv::Mat want3;
  // Multiplying by 0.25 stands for dividing by the constant 4; 0.25 is a power of two, so the
  // products are exact and ties are still ties.
  cv::multiply(b, cv::Scalar(0.25), want3);
  EXPECT_EQ(cv::norm(want3, got, cv::NORM_INF), 0.0);
}

TEST(ImageDiv16u, ChecksInOrderWriteNothing) {
  ovktest::Guarded<U> s(64), d(64);
  for (int i = 0; i < 64; ++i) s[i] = 7, d[i] = 99;
  const auto before = d.vec();
  const ImageSize ok{4, 2}, empty{0, 2};
  const U three[3] = {2, 0, 2}, zeros[3] = {0, 0, 0}, four[4] = {1, 1, 1, 0};
  // The order depends on the layout: C1 and AC4 report a null pointer before a bad size, C3 and C4
  // the size first.
  EXPECT_EQ(ovkiDiv_16u_C1RSfs(nullptr, 8, s.data(), 8, d.data(), 8, empty, 0), StatusNullPointer);
  EXPECT_EQ(ovkiDiv_16u_AC4RSfs(s.data(), 8, s.data(), 8, nullptr, 8, empty, 0), StatusNullPointer);
  EXPECT_EQ(ovkiDiv_16u_C3RSfs(nullptr, 8, s.data(), 8, d.data(), 8, empty, 0), StatusBadSize);
  EXPECT_EQ(ovkiDiv_16u_C4IRSfs(nullptr, 8, d.data(), 8, ImageSize{2, 0}, 0), StatusBadSize);
  EXPECT_EQ(ovkiDiv_16u_C1IRSfs(s.data(), 8, d.data(), 8, empty, 0), StatusBadSize);
  EXPECT_EQ(ovkiDivC_16u_C1RSfs(s.data(), 8, 0, d.data(), 8, ok, 0), StatusZeroDivision);
  EXPECT_EQ(ovkiDivC_16u_C1RSfs(s.data(), 8, 0, d.data(), 8, ok, 17), StatusZeroDivision);
  EXPECT_EQ(ovkiDivC_16u_C1RSfs(nullptr, 8, 3, d.data(), 8, empty, 17), StatusNullPointer);
  EXPECT_EQ(ovkiDivC_16u_C1RSfs(s.data(), 8, 3, d.data(), 8, empty, 17), StatusBadSize);
  EXPECT_EQ(ovkiDivC_16u_C1RSfs(nullptr, 8, 1, d.data(), 8, ok, 0), StatusNullPointer);
  EXPECT_EQ(ovkiDivC_16u_C1IRSfs(0, d.data(), 8, ok, 0), StatusZeroDivision);
  EXPECT_EQ(ovkiDivC_16u_C1IRSfs(5, nullptr, 8, ok, 20), StatusNullPointer);
  EXPECT_EQ(ovkiDivC_16u_C3RSfs(s.data(), 8, three, d.data(), 8, ok, 0), StatusZeroDivision);
  EXPECT_EQ(ovkiDivC_16u_C3RSfs(s.data(), 8, zeros, d.data(), 8, ok, 0), StatusZeroDivision);
  EXPECT_EQ(ovkiDivC_16u_C3RSfs(s.data(), 8, nullptr, d.data(), 8, empty, 0), StatusNullPointer);
  EXPECT_EQ(ovkiDivC_16u_C4IRSfs(four, d.data(), 16, ImageSize{1, 2}, 0), StatusZeroDivision);
  EXPECT_EQ(ovkiDivC_16u_AC4RSfs(s.data(), 8, zeros, d.data(), 8, empty, 0), StatusBadSize);
  EXPECT_EQ(d.vec(), before);
  // Constant 1 at factor 0: a copy; in place nothing to do.
  EXPECT_EQ(ovkiDivC_16u_C1RSfs(s.data(), 8, 1, d.data(), 8, ok, 0), StatusOk);
  EXPECT_EQ(d[0], 7);
  EXPECT_EQ(ovkiDivC_16u_C1IRSfs(1, d.data(), 8, ok, 0), StatusOk);
  EXPECT_EQ(d[0], 7);
}

TEST(ImageDiv16u, SixtyFourBitForms) {
  U v[8] = {3, 0, 2, 2, 5, 5, 5, 5}, n[8] = {7, 9, 7, 5, 1, 2, 3, 4}, d[8] = {};
  EXPECT_EQ(ovkiDiv_16u_C1RSfs_L(v, 16, n, 16, d, 16, ImageSizeL{8, 1}, 0), StatusZeroDivisorMet);
  EXPECT_EQ(d[0], 2);
  EXPECT_EQ(d[1], 65535);
  EXPECT_EQ(d[2], 4);
  EXPECT_EQ(ovkiDiv_16u_C1RSfs_L(v, 16, n, 16, d, 16, ImageSizeL{8, 0}, 0), StatusBadSize);
  // The same empty size that fails above with steps of 16 bytes is accepted once a step exceeds
  // the int range.
  EXPECT_EQ(ovkiDiv_16u_C1RSfs_L(v, int64_t{1} << 31, n, 16, d, 16, ImageSizeL{8, 0}, 0), StatusOk);
  EXPECT_EQ(ovkiDiv_16u_AC4IRSfs_L(v, int64_t{1} << 31, nullptr, 16, ImageSizeL{1, 1}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiDivC_16u_C1RSfs_L(n, int64_t{1} << 32, 0, d, 16, ImageSizeL{8, 1}, 0), StatusZeroDivision);
  // With a single row no step is needed to reach a pixel, so steps of 2^32 bytes are harmless with
  // these small arrays.
  EXPECT_EQ(ovkiDivC_16u_C1RSfs_L(n, int64_t{1} << 32, 2, d, int64_t{1} << 32, ImageSizeL{8, 1}, 0), StatusOk);
  EXPECT_EQ(d[0], 4);
  EXPECT_EQ(d[3], 2);
  const U c4[4] = {2, 2, 2, 3};
  EXPECT_EQ(ovkiDivC_16u_C4IRSfs_L(c4, n, int64_t{1} << 33, ImageSizeL{2, 1}, 0), StatusOk);
  EXPECT_EQ(n[3], 2);  // 5 / 3
}

}  // namespace
