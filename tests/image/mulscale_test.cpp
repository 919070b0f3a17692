// Multiplication scaled to the full range: every type and layout against
// floor(a * b / M), in place, alpha kept, rows of 1 to 40 elements at odd
// offsets; within 1 of OpenCV's rounded multiply; the contract's examples;
// steps refused before the size, nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "image/binary_check.h"
#include "ovki.h"

namespace {

using ovktest::BinaryCase;
using ovktest::ConstCase;

// Widening to 64 bits first matters for 16-bit input: 65535 * 65535 would overflow the int that
// both operands are promoted to. The integer division then drops the fraction, so 128 * 128 / 255
// = 64.25 gives 64. The unnamed last parameter has no effect on the result.
template <class T>
T model(T a, T b, int) {
  constexpr std::uint64_t M = sizeof(T) == 1 ? 255 : 65535;
  return static_cast<T>(std::uint64_t{a} * b / M);
}

// Checks the image-by-image and image-by-constant entries of one layout, each with its in-place
// form. Here e counts the elements of a pixel and c the channels that are multiplied: AC4 passes 4
// and 3, which leaves alpha out. The macro may name vals before its definition because it is
// expanded further down.
#define MS(t, T, L, e, c)                                                                                               \
  ovktest::checkBinary<T>(BinaryCase<T>{"MulScale " #t " " #L, e, c, ovktest::noSf<T>(ovkiMulScale_##t##_##L##R),     \
                                        ovktest::noSfI<T>(ovkiMulScale_##t##_##L##IR), {0}, model<T>});                \
  ovktest::checkConstant<T>(ConstCase<T>{"MulCScale " #t " " #L, e, c, ovktest::constNoSf<T>(ovkiMulCScale_##t##_##L##R), \
                                         ovktest::constNoSfI<T>(ovkiMulCScale_##t##_##L##IR), {0}, vals<T>(e), model<T>})

// Gives three sets of constants, cut to the e elements of a pixel. The first mixes the full-scale
// value, zero, the value just above half scale and a small one; for 8 bits that is 255, 0, 128 and
// 7.
template <class T>
std::vector<std::vector<T>> vals(int e) {
  // ~T(0) is computed as int and gives -1. The cast back to T turns that into the largest value,
  // 255 or 65535.
  const T M = static_cast<T>(~T(0));
  std::vector<std::vector<T>> v = {{M, 0, T(M / 2 + 1), 7}, {7, 7, 7, 7}, {1, 2, 3, 4}};
  for (auto& x : v) x.resize(e);
  return v;
}

TEST(ImageMulScale, EveryTypeAndLayout) {
  MS(8u, uint8_t, C3, 3, 3);
  MS(8u, uint8_t, C4, 4, 4);
  MS(8u, uint8_t, AC4, 4, 3);
  MS(16u, uint16_t, C3, 3, 3);
  MS(16u, uint16_t, C4, 4, 4);
  MS(16u, uint16_t, AC4, 4, 3);
  // C1 is written out because its constant entries go through the byValue wrappers, which the
  // macro does not use, and because each constant set holds a single value.
  ovktest::checkBinary<uint8_t>(BinaryCase<uint8_t>{"MulScale 8u C1", 1, 1, ovktest::noSf<uint8_t>(ovkiMulScale_8u_C1R),
                                                    ovktest::noSfI<uint8_t>(ovkiMulScale_8u_C1IR), {0}, model<uint8_t>});
  ovktest::checkBinary<uint16_t>(BinaryCase<uint16_t>{"MulScale 16u C1", 1, 1, ovktest::noSf<uint16_t>(ovkiMulScale_16u_C1R),
                                                      ovktest::noSfI<uint16_t>(ovkiMulScale_16u_C1IR), {0}, model<uint16_t>});
  ovktest::checkConstant<uint8_t>(ConstCase<uint8_t>{"MulCScale 8u C1", 1, 1, ovktest::byValueNoSf<uint8_t>(ovkiMulCScale_8u_C1R),
                                                     ovktest::byValueNoSfI<uint8_t>(ovkiMulCScale_8u_C1IR), {0},
                                                     {{255}, {0}, {128}, {1}}, model<uint8_t>});
  ovktest::checkConstant<uint16_t>(ConstCase<uint16_t>{"MulCScale 16u C1", 1, 1, ovktest::byValueNoSf<uint16_t>(ovkiMulCScale_16u_C1R),
                                                       ovktest::byValueNoSfI<uint16_t>(ovkiMulCScale_16u_C1IR), {0},
                                                       {{65535}, {32768}, {1234}}, model<uint16_t>});
}

// In the 256 x 256 image, a holds the column and b the row, so each pair of bytes occurs exactly
// once. Index 515 = 2 * 256 + 3, for example, tests 3 * 2.
TEST(ImageMulScale, EveryProductOf8u) {
  std::vector<uint8_t> a(65536), b(65536), d(65536);
  for (int i = 0; i < 65536; ++i) a[i] = static_cast<uint8_t>(i), b[i] = static_cast<uint8_t>(i >> 8);
  ASSERT_EQ(ovkiMulScale_8u_C1R(a.data(), 256, b.data(), 256, d.data(), 256, ImageSize{256, 256}), StatusOk);
  for (int i = 0; i < 65536; ++i) ASSERT_EQ(d[i], model<uint8_t>(a[i], b[i], 0)) << i;
}

TEST(ImageMulScale, ContractExamples) {
  auto m8 = [](uint8_t a, uint8_t b) {
    uint8_t d = 0;
    ovkiMulScale_8u_C1R(&a, 1, &b, 1, &d, 1, ImageSize{1, 1});
    return int(d);
  };
  auto m16 = [](uint16_t a, uint16_t b) {
    uint16_t d = 0;
    ovkiMulScale_16u_C1R(&a, 2, &b, 2, &d, 2, ImageSize{1, 1});
    return int(d);
  };
  EXPECT_EQ(m8(128, 128), 64);
  // 256 / 255 is just above 1 and gives 1, while 254 / 255 on the next line is just below 1 and
  // gives 0. Nothing is rounded up.
  EXPECT_EQ(m8(2, 128), 1);
  EXPECT_EQ(m8(1, 254), 0);
  EXPECT_EQ(m8(255, 200), 200);
  EXPECT_EQ(m8(0, 77), 0);
  // 1073741824 / 65535 is about 16384.25, so the fraction is dropped here as well.
  EXPECT_EQ(m16(32768, 32768), 16384);
  EXPECT_EQ(m16(65535, 65535), 65535);
  EXPECT_EQ(m16(65535, 1234), 1234);
  EXPECT_EQ(m16(1, 65534), 0);
  // Two pixels of three bytes make a 6-byte row, and each channel has its own constant. A constant
  // of 255 returns the element unchanged. The third channel gives 25600 / 255 = 100 and, in the
  // second pixel, 1152 / 255 = 4.
  const uint8_t px[6] = {200, 200, 200, 9, 9, 9}, c[3] = {255, 0, 128};
  uint8_t out[6];
  ASSERT_EQ(ovkiMulCScale_8u_C3R(px, 6, c, out, 6, ImageSize{2, 1}), StatusOk);
  EXPECT_EQ(out[0], 200);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 200 * 128 / 255);
  EXPECT_EQ(out[5], 9 * 128 / 255);
}

TEST(ImageMulScale, WithinOneOfOpenCv) {
  cv::setNumThreads(1);
  for (int depth : {CV_8U, CV_16U}) {
    cv::Mat a(9, 131, CV_MAKETYPE(depth, 4)), b(a.size(), a.type()), want, got(a.size(), a.type());
    // randu excludes its upper bound, so 256 and 65536 are needed for the largest element value to
    // occur.
    cv::randu(a, 0, depth == CV_8U ? 256 : 65536);
    cv::randu(b, 0, depth == CV_8U ? 256 : 65536);
    cv::multiply(a, b, want, depth == CV_8U ? 1.0 / 255 : 1.0 / 65535);
    const ImageSize roi{a.cols, a.rows};
    if (depth == CV_8U)
      ASSERT_EQ(ovkiMulScale_8u_C4R(a.data, int(a.step), b.data, int(b.step), got.data, int(got.step), roi), StatusOk);
    else
      ASSERT_EQ(ovkiMulScale_16u_C4R(a.ptr<uint16_t>(), int(a.step), b.ptr<uint16_t>(), int(b.step), got.ptr<uint16_t>(),
                                     int(got.step), roi),
                StatusOk);
    // OpenCV rounds the scaled product to the nearest integer while these entries drop the
    // fraction, so results may differ by one: 254 / 255 is 1 there and 0 here.
    EXPECT_LE(cv::norm(want, got, cv::NORM_INF), 1.0);
  }
}

// Most of these calls break two rules at once, so the status returned shows which check runs
// first. The destination is compared once at the end, after all the refused calls.
TEST(ImageMulScale, StepsBeforeSizeNothingWritten) {
  ovktest::Guarded<uint8_t> s(64), d(64);
  for (int i = 0; i < 64; ++i) s[i] = 9, d[i] = 5;
  const auto before = d.vec();
  const uint8_t v3[3] = {1, 2, 3};
  const ImageSize ok{4, 2}, empty{0, 2};
  EXPECT_EQ(ovkiMulScale_8u_C1R(s.data(), 8, nullptr, 8, d.data(), 8, empty), StatusNullPointer);
  EXPECT_EQ(ovkiMulScale_8u_C1R(s.data(), 0, s.data(), 8, d.data(), 8, empty), StatusBadStep);
  // The size is valid here, so the negative step alone causes the refusal.
  EXPECT_EQ(ovkiMulScale_8u_AC4R(s.data(), 16, s.data(), 16, d.data(), -16, ok), StatusBadStep);
  EXPECT_EQ(ovkiMulScale_8u_C1R(s.data(), 8, s.data(), 8, d.data(), 8, empty), StatusBadSize);
  // With a null source and an empty size, the C3 entry is expected to report the size, whereas the
  // C1 call at the top reports the null pointer. The order of these two checks therefore depends
  // on the entry.
  EXPECT_EQ(ovkiMulScale_8u_C3R(nullptr, 8, s.data(), 8, d.data(), 8, empty), StatusBadSize);
  EXPECT_EQ(ovkiMulScale_8u_C4IR(s.data(), 8, nullptr, 0, ok), StatusNullPointer);
  EXPECT_EQ(ovkiMulCScale_8u_C3R(s.data(), 8, nullptr, d.data(), 8, ok), StatusNullPointer);
  EXPECT_EQ(ovkiMulCScale_8u_C3R(s.data(), 8, v3, d.data(), 0, empty), StatusBadStep);
  // The AC4 entry gets just three constants, since alpha has none.
  EXPECT_EQ(ovkiMulCScale_8u_AC4IR(v3, d.data(), 16, empty), StatusBadSize);
  EXPECT_EQ(ovkiMulCScale_8u_C1IR(3, d.data(), -1, ok), StatusBadStep);
  EXPECT_EQ(d.vec(), before);
}

}  // namespace
