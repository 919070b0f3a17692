// Image division against an exact 64-bit reference over the whole
// scale-factor range, zero divisors and their warning, against OpenCV where
// no divisor is zero, constants, alpha kept, and errors that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <opencv2/core.hpp>

#include "image/binary_check.h"
#include "image/image_util.h"
#include "ovki.h"

namespace {

using ovktest::BinaryCase;
using ovktest::ByteImage;
using ovktest::ConstCase;
using ovktest::TestImage;

// n * 2^-f / v exactly, rounded half to even, saturated; the zero-divisor
// and out-of-range rules.
template <class T>
T refDiv(T v, T n, int f) {
  // Floating types ignore f and follow IEEE division, so a zero divisor gives an infinity or NaN.
  if constexpr (std::is_floating_point_v<T>) {
    return n / v;
  } else {
    constexpr int64_t hi = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::min();
    // From above on, each result is 0: 255 / 2^9 is under one half, and 32768 / 2^16 is a tie that
    // goes to even 0. From -below on, each nonzero dividend saturates: 2^16 / 255 = 257 and 2^31 /
    // 32768 = 65536. The 16-bit bounds hold for int16_t; an unsigned 65535 / 2^16 would round to
    // 1.
    const int above = sizeof(T) == 1 ? 9 : 16, below = sizeof(T) == 1 ? 16 : 31;
    // Must come before the factor tests: a zero divisor gives the limit even at f = 9, where other
    // 8-bit quotients are 0.
    if (v == 0) return static_cast<T>(n > 0 ? hi : n < 0 ? lo : 0);
    if (f >= above) return 0;
    if (f <= -below) return static_cast<T>(n == 0 ? 0 : ((n > 0) == (v > 0) ? hi : lo));
    // Only factors from -30 to 15 get here, so the shifts are defined and the scaled values stay
    // within 2^45.
    int64_t num = n, den = v;
    if (f < 0) num *= int64_t{1} << -f;
    if (f > 0) den *= int64_t{1} << f;
    // A positive denominator puts the remainder below in 0 .. den - 1, which the tie test relies
    // on.
    if (den < 0) num = -num, den = -den;
    int64_t q = num >= 0 ? num / den : -((-num + den - 1) / den);  // floor
    const int64_t r = num - q * den;
    // Rounds the floor up past one half, and on a tie only if it is odd. 7 / 2 has floor 3 and
    // goes to 4; 5 / 2 stays 2; -7 / 2 has floor -4, already even, and stays.
    if (2 * r > den || (2 * r == den && (q & 1))) ++q;
    // Still needed inside the factor window: -32768 / -1 is 32768 and becomes 32767.
    return static_cast<T>(std::clamp(q, lo, hi));
  }
}

template <class T>
bool zeroDivisor(T v, T) {
  // The comparison also holds for -0.0f. The second operand is unused and only matches the
  // callback's signature.
  return v == T(0);
}

// Holds both sides of each bound in refDiv: 8 and 9, 15 and 16, -15 and -16, -30 and -31, plus two
// extreme factors.
const std::vector<int> kFactors = {INT32_MIN, -40, -31, -30, -16, -15, -8, -1, 0, 1, 3, 8, 9, 15, 16, 1000};

// Every seventh divisor zero, the rest as generated (floats: moderate values).
template <class T>
void prep(ByteImage<T>& a, ByteImage<T>& b) {
  for (int r = 0; r < a.rows; ++r)
    for (int e = 0; e < a.rowElems; ++e) {
      if constexpr (std::is_floating_point_v<T>) {
        // Divisors run from -17 to about 18.5 and dividends from -60 to about 89.6, so both signs
        // occur.
        a.set(r, e, static_cast<T>((r * 37 + e * 11) % 97) * 0.37f - 17.0f);
        b.set(r, e, static_cast<T>((r * 13 + e * 7) % 89) * 1.7f - 60.0f);
      }
      // Runs after the float fill, which would otherwise overwrite the zeros. Counting through the
      // rows moves the zeros across channels: in a four-element pixel, indices 3 and 10 fall on
      // elements 3 and 2.
      if ((r * a.rowElems + e) % 7 == 3) a.set(r, e, T(0));
    }
}

// refDiv takes the divisor first, like the functions under test, so it is passed as it stands.
#define DIV_INT(t, T, L, e, c)                                                                                 \
  ovktest::checkBinary<T>(BinaryCase<T>{"Div " #t " " #L, e, c, ovkiDiv_##t##_##L##RSfs, ovkiDiv_##t##_##L##IRSfs, \
                                        kFactors, refDiv<T>, prep<T>, zeroDivisor<T>})
// The 32f functions have no scale factor; the adapters give them the common signature and the
// single factor 0 is a placeholder.
#define DIV_FLT(L, e, c)                                                                                          \
  ovktest::checkBinary<float>(BinaryCase<float>{"Div 32f " #L, e, c, ovktest::noSf<float>(ovkiDiv_32f_##L##R),   \
                                                ovktest::noSfI<float>(ovkiDiv_32f_##L##IR), {0}, refDiv<float>,     \
                                                prep<float>, zeroDivisor<float>})

TEST(ImageDiv, EveryTypeLayoutAndFactor) {
  DIV_INT(8u, uint8_t, C1, 1, 1);
  DIV_INT(8u, uint8_t, C3, 3, 3);
  DIV_INT(8u, uint8_t, C4, 4, 4);
  DIV_INT(8u, uint8_t, AC4, 4, 3);
  DIV_INT(16s, int16_t, C1, 1, 1);
  DIV_INT(16s, int16_t, C3, 3, 3);
  DIV_INT(16s, int16_t, C4, 4, 4);
  DIV_INT(16s, int16_t, AC4, 4, 3);
  DIV_FLT(C1, 1, 1);
  DIV_FLT(C3, 3, 3);
  DIV_FLT(C4, 4, 4);
  DIV_FLT(AC4, 4, 3);
}

// Every 8u divisor and dividend pair at the factors where rounding is
// closest to ties.
TEST(ImageDiv, Every8uPair) {
  std::vector<uint8_t> v(65536), n(65536), d(65536);
  // The high byte of i is the divisor and the low byte the dividend, so each row of the 256 x 256
  // image has one divisor.
  for (int i = 0; i < 65536; ++i) v[i] = static_cast<uint8_t>(i >> 8), n[i] = static_cast<uint8_t>(i);
  for (int f : {-15, -9, -1, 0, 1, 5, 8}) {
    // Row 0 divides by zero throughout, so the warning is due at each factor.
    ASSERT_EQ(ovkiDiv_8u_C1RSfs(v.data(), 256, n.data(), 256, d.data(), 256, ImageSize{256, 256}, f),
              StatusZeroDivisorMet);
    for (int i = 0; i < 65536; ++i) ASSERT_EQ(d[i], refDiv<uint8_t>(v[i], n[i], f)) << "f=" << f << " i=" << i;
  }
}

TEST(ImageDiv, ContractExamples) {
  // Arguments are divisor, dividend, factor. The result starts at 7, which none of the expected
  // values equals, and the plus returns it as an int so that it prints as a number.
  auto d8 = [](uint8_t v, uint8_t n, int f, StatusCode want = StatusOk) {
    uint8_t d = 7;
    EXPECT_EQ(ovkiDiv_8u_C1RSfs(&v, 1, &n, 1, &d, 1, ImageSize{1, 1}, f), want);
    return +d;
  };
  // 3.5 and 2.5 are both ties and go to the even neighbours 4 and 2.
  EXPECT_EQ(d8(2, 7, 0), 4);
  EXPECT_EQ(d8(2, 5, 0), 2);
  EXPECT_EQ(d8(0, 200, 0, StatusZeroDivisorMet), 255);
  EXPECT_EQ(d8(0, 0, 0, StatusZeroDivisorMet), 0);
  EXPECT_EQ(d8(1, 255, 8), 1);
  EXPECT_EQ(d8(0, 200, 9, StatusZeroDivisorMet), 255);
  // 2^15 / 255 = 128.502 rounds to 129; at -16 the quotient is 257 and saturates, while a zero
  // dividend stays 0.
  EXPECT_EQ(d8(255, 1, -15), 129);
  EXPECT_EQ(d8(255, 1, -16), 255);
  EXPECT_EQ(d8(255, 0, -16), 0);
  // Compares the value only; the status is not looked at, so zero divisors need no extra argument.
  auto d16 = [](int16_t v, int16_t n, int f) {
    int16_t d = 7;
    ovkiDiv_16s_C1RSfs(&v, 2, &n, 2, &d, 2, ImageSize{1, 1}, f);
    return d;
  };
  EXPECT_EQ(d16(2, -7, 0), -4);
  EXPECT_EQ(d16(-2, 7, 0), -4);
  EXPECT_EQ(d16(-1, -32768, 0), 32767);
  EXPECT_EQ(d16(0, 5, 0), 32767);
  EXPECT_EQ(d16(0, -5, 0), -32768);
  EXPECT_EQ(d16(-3, 1, -31), -32768);
  EXPECT_EQ(d16(-3, -1, -31), 32767);
  EXPECT_EQ(d16(0, 1, -31), 32767);
  EXPECT_EQ(d16(7, 0, -31), 0);
  // The sign of a zero divisor counts: 1 / -0 is minus infinity, and 0 / 0 is NaN.
  float v[3] = {0.0f, -0.0f, 0.0f}, n[3] = {1.0f, 1.0f, 0.0f}, q[3];
  EXPECT_EQ(ovkiDiv_32f_C1R(v, 12, n, 12, q, 12, ImageSize{3, 1}), StatusZeroDivisorMet);
  EXPECT_EQ(q[0], INFINITY);
  EXPECT_EQ(q[1], -INFINITY);
  EXPECT_TRUE(std::isnan(q[2]));
  // In place the source-destination is the dividend.
  uint8_t tens[4] = {10, 10, 10, 10};
  // 10 / 2 gives 5; with the operands the other way round, 2 / 10 would give 0.
  const uint8_t twos[4] = {2, 2, 2, 2};
  EXPECT_EQ(ovkiDiv_8u_C4IRSfs(twos, 4, tens, 4, ImageSize{1, 1}, 0), StatusOk);
  EXPECT_EQ(tens[3], 5);
  // Constants: 32f multiplies by the reciprocal.
  float x = 49.0f, y = 0;
  // Plain division would give exactly 7. The rounded reciprocal of 7 pushes the product to the
  // next float above, so this pins the method as well as the value.
  EXPECT_EQ(ovkiDivC_32f_C1R(&x, 4, 7.0f, &y, 4, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(y, 7.0000005f);
}

TEST(ImageDiv, MatchesOpenCv) {
  const int w = 77, h = 9;
  TestImage<uint8_t> a(w, h), b(w, h), d(w, h);
  // Divisors are raised to at least 1 because cv::divide returns 0 for an integer zero divisor,
  // while the functions here saturate.
  for (int r = 0; r < h; ++r)
    for (int e = 0; e < w; ++e) a.at(r, e) = static_cast<uint8_t>(std::max<int>(1, a.at(r, e)));
  // The Mats wrap the image buffers without copying, so both libraries read the same data; md is
  // allocated by cv::divide.
  cv::Mat ma(h, w, CV_8U, a.data(), a.step()), mb(h, w, CV_8U, b.data(), b.step()), md;
  for (int f : {0, 1, 4, 8, -1, -7}) {
    // OpenCV takes the dividend first, the reverse of the order here, and its scale 2^-f stands
    // for the factor f.
    cv::divide(mb, ma, md, std::ldexp(1.0, -f));
    ASSERT_EQ(ovkiDiv_8u_C1RSfs(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), ImageSize{w, h}, f), StatusOk);
    for (int r = 0; r < h; ++r)
      for (int e = 0; e < w; ++e) ASSERT_EQ(d.at(r, e), md.ptr<uint8_t>(r)[e]) << "f=" << f << " r=" << r << " e=" << e;
  }
  TestImage<float> fa(w, h), fb(w, h), fd(w, h);
  for (int r = 0; r < h; ++r)
    for (int e = 0; e < w; ++e) {
      // Divisors lie between 0.5 and about 17.4, never zero, so StatusOk is expected.
      fa.at(r, e) = static_cast<float>(e % 23) * 0.77f + 0.5f;
      fb.at(r, e) = static_cast<float>(r * w + e) * 1.3f - 300.0f;
    }
  cv::Mat mfa(h, w, CV_32F, fa.data(), fa.step()), mfb(h, w, CV_32F, fb.data(), fb.step()), mfd;
  cv::divide(mfb, mfa, mfd);
  ASSERT_EQ(ovkiDiv_32f_C1R(fa.data(), fa.step(), fb.data(), fb.step(), fd.data(), fd.step(), ImageSize{w, h}), StatusOk);
  for (int r = 0; r < h; ++r)
    for (int e = 0; e < w; ++e) ASSERT_TRUE(ovktest::sameBits(fd.at(r, e), mfd.ptr<float>(r)[e]));
}

// The constant c is the divisor, so the arguments swap on the way into refDiv. Floats multiply by
// the reciprocal instead, which can differ from x / c in the last bit.
template <class T>
T refDivC(T x, T c, int f) {
  if constexpr (std::is_floating_point_v<T>)
    return x * (T(1) / c);
  else
    return refDiv<T>(c, x, f);
}

// Fits the layouts whose constants come as an array. The C1 functions take the constant by value
// and go through byValue in the test.
#define DIVC_INT(t, T, L, e, c, vals)                                                                       \
  ovktest::checkConstant<T>(ConstCase<T>{"DivC " #t " " #L, e, c, ovkiDivC_##t##_##L##RSfs,                  \
                                         ovkiDivC_##t##_##L##IRSfs, kFactors, vals, refDivC<T>})

TEST(ImageDivC, EveryTypeLayoutAndFactor) {
  const std::vector<std::vector<uint8_t>> v8 = {{1}, {2}, {14}, {255}};
  const std::vector<std::vector<uint8_t>> v8n = {{2, 14, 3, 255}, {7, 7, 7, 7}};
  // -1 makes the dividend -32768 overflow to 32767, and -32768 is the divisor of largest
  // magnitude.
  const std::vector<std::vector<int16_t>> v16 = {{1}, {-1}, {-32768}, {7}};
  const std::vector<std::vector<int16_t>> v16n = {{2, -3, 32767, -1}, {-32768, 5, 9, 1}};
  ovktest::checkConstant<uint8_t>(ConstCase<uint8_t>{"DivC 8u C1", 1, 1, ovktest::byValue<uint8_t>(ovkiDivC_8u_C1RSfs),
                                                     ovktest::byValueI<uint8_t>(ovkiDivC_8u_C1IRSfs), kFactors, v8,
                                                     refDivC<uint8_t>});
  ovktest::checkConstant<int16_t>(ConstCase<int16_t>{"DivC 16s C1", 1, 1, ovktest::byValue<int16_t>(ovkiDivC_16s_C1RSfs),
                                                     ovktest::byValueI<int16_t>(ovkiDivC_16s_C1IRSfs), kFactors, v16,
                                                     refDivC<int16_t>});
  DIVC_INT(8u, uint8_t, C3, 3, 3, v8n);
  DIVC_INT(8u, uint8_t, C4, 4, 4, v8n);
  DIVC_INT(8u, uint8_t, AC4, 4, 3, v8n);
  DIVC_INT(16s, int16_t, C3, 3, 3, v16n);
  DIVC_INT(16s, int16_t, C4, 4, 4, v16n);
  DIVC_INT(16s, int16_t, AC4, 4, 3, v16n);
  // The infinite constant has reciprocal 0, so finite elements of that channel become zero with
  // the sign of the element.
  const std::vector<std::vector<float>> vf = {{7.0f, -1.5f, INFINITY, 3.25f}};
  ovktest::checkConstant<float>(ConstCase<float>{"DivC 32f C1", 1, 1, ovktest::byValueNoSf<float>(ovkiDivC_32f_C1R),
                                                 ovktest::byValueNoSfI<float>(ovkiDivC_32f_C1IR), {0}, {{7.0f}},
                                                 refDivC<float>});
  ovktest::checkConstant<float>(ConstCase<float>{"DivC 32f C3", 3, 3, ovktest::constNoSf<float>(ovkiDivC_32f_C3R),
                                                 ovktest::constNoSfI<float>(ovkiDivC_32f_C3IR), {0}, vf, refDivC<float>});
  ovktest::checkConstant<float>(ConstCase<float>{"DivC 32f C4", 4, 4, ovktest::constNoSf<float>(ovkiDivC_32f_C4R),
                                                 ovktest::constNoSfI<float>(ovkiDivC_32f_C4IR), {0}, vf, refDivC<float>});
  ovktest::checkConstant<float>(ConstCase<float>{"DivC 32f AC4", 4, 3, ovktest::constNoSf<float>(ovkiDivC_32f_AC4R),
                                                 ovktest::constNoSfI<float>(ovkiDivC_32f_AC4IR), {0}, vf, refDivC<float>});
}

// Null pointers, sizes, steps, zero constants, in that order; nothing written.
TEST(ImageDiv, ErrorsWriteNothing) {
  TestImage<uint8_t> a(12, 2), d(12, 2);
  // The calls up to the unchanged() check must all leave d alone, including the one that returns
  // StatusOk for zero rows.
  d.buf.snapshot();
  // Only the middle constant of z is zero; one such channel is enough for the whole call to be
  // refused.
  const uint8_t z[3] = {2, 0, 2}, ok[3] = {1, 2, 3};
  EXPECT_EQ(ovkiDiv_8u_C3RSfs(a.data(), 0, a.data(), 0, nullptr, 0, ImageSize{0, 0}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiDiv_8u_C3RSfs(a.data(), 0, a.data(), 0, d.data(), 0, ImageSize{0, 2}, 0), StatusBadSize);
  EXPECT_EQ(ovkiDiv_8u_C3RSfs(a.data(), 12, a.data(), 12, d.data(), 0, ImageSize{4, 2}, 0), StatusBadStep);
  EXPECT_EQ(ovkiDiv_32f_AC4IR(reinterpret_cast<float*>(a.data()), -16, reinterpret_cast<float*>(d.data()), 16,
                              ImageSize{1, 1}),
            StatusBadStep);
  EXPECT_EQ(ovkiDivC_8u_C3RSfs(a.data(), 12, z, d.data(), 12, ImageSize{4, 2}, 0), StatusZeroDivision);
  // This call and the two after it keep the zero constant and add one other fault, which is
  // reported instead, so the constants are checked last.
  EXPECT_EQ(ovkiDivC_8u_C3RSfs(a.data(), 12, z, nullptr, 12, ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiDivC_8u_C3RSfs(a.data(), 12, z, d.data(), 0, ImageSize{4, 2}, 0), StatusBadStep);
  EXPECT_EQ(ovkiDivC_8u_C3RSfs(a.data(), 12, z, d.data(), 12, ImageSize{0, 2}, 0), StatusBadSize);
  EXPECT_EQ(ovkiDivC_8u_C3IRSfs(nullptr, d.data(), 12, ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiDivC_8u_C1IRSfs(0, d.data(), 12, ImageSize{4, 2}, 0), StatusZeroDivision);
  // Negative zero counts as a zero constant as well.
  EXPECT_EQ(ovkiDivC_32f_C1IR(-0.0f, reinterpret_cast<float*>(d.data()), 12, ImageSize{3, 2}), StatusZeroDivision);
  EXPECT_EQ(ovkiDivC_8u_AC4RSfs_L(a.data(), 12, ok, d.data(), 12, ImageSizeL{3, 0}, 0), StatusBadSize);
  // 2^32 does not fit a 32-bit int and would be cut to 0 there. With at most one row the step
  // never leads to a second one, so small buffers suffice.
  const int64_t huge = int64_t{1} << 32;
  // With height 0 the _L form of Div returns StatusOk, whereas the DivC call above reports
  // StatusBadSize.
  EXPECT_EQ(ovkiDiv_8u_C1RSfs_L(a.data(), huge, a.data(), huge, d.data(), huge, ImageSizeL{4, 0}, 0), StatusOk);
  EXPECT_EQ(ovkiDiv_8u_C1RSfs_L(a.data(), huge, nullptr, huge, d.data(), huge, ImageSizeL{4, 1}, 0), StatusNullPointer);
  EXPECT_TRUE(d.buf.unchanged());
  // The wide path reports the warning too.
  uint8_t v[2] = {0, 2}, n[2] = {9, 9}, q[2] = {};
  EXPECT_EQ(ovkiDiv_8u_C1RSfs_L(v, huge, n, huge, q, huge, ImageSizeL{2, 1}, 0), StatusZeroDivisorMet);
  EXPECT_EQ(q[0], 255);
  EXPECT_EQ(q[1], 4);
}

}  // namespace
