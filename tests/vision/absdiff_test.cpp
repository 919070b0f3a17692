// Absolute differences against cv::absdiff (exact) for every type on random
// data at widths across vector tails with padded steps, bytes beyond the
// rows untouched; clamped integer constants; float signs and NaNs; errors
// in order with nothing written.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "ovkcv.h"

namespace {

// Steps are in bytes and the size is in pixels, so a C3 row holds three elements for each unit of
// width.
template <class T>
using Two = StatusCode (*)(const T*, int, const T*, int, T*, int, ImageSize);

// Region b starts one column into its image, so its row start is shifted by one pixel from that of
// a. The extra last column of d holds 7 as a sentinel. Seeding from width and depth lets a failing
// width repeat its data whatever ran before it.
template <class T>
void checkTwo(Two<T> fn, int depth, int cn) {
  for (int w : {1, 3, 4, 15, 16, 17, 31, 64, 65, 130}) {
    const int h = 3;
    cv::Mat a(h, w + 1, CV_MAKETYPE(depth, cn)), b(h, w + 2, CV_MAKETYPE(depth, cn));
    cv::theRNG().state = uint64_t(w) * 77 + depth;
    // The upper bound is exclusive for integer types, so 256 and 65536 let the full range appear.
    cv::randu(a, depth == CV_32F ? -1000 : 0, depth == CV_8U ? 256 : depth == CV_16U ? 65536 : 1000);
    cv::randu(b, depth == CV_32F ? -1000 : 0, depth == CV_8U ? 256 : depth == CV_16U ? 65536 : 1000);
    cv::Mat ra = a(cv::Rect(0, 0, w, h)), rb = b(cv::Rect(1, 0, w, h));
    cv::Mat d(h, w + 1, CV_MAKETYPE(depth, cn), cv::Scalar::all(7)), want;
    ASSERT_EQ(fn(ra.ptr<T>(), int(a.step), rb.ptr<T>(), int(b.step), d.ptr<T>(), int(d.step), {w, h}), StatusOk);
    cv::absdiff(ra, rb, want);
    cv::Mat got = d(cv::Rect(0, 0, w, h));
    ASSERT_EQ(cv::norm(got, want, cv::NORM_INF), 0.0) << "w " << w;
    for (int y = 0; y < h; ++y)
      for (int c = 0; c < cn; ++c) ASSERT_EQ(d.ptr<T>(y)[w * cn + c], T(7));
  }
}

TEST(AbsDiff, MatchesOpenCv) {
  checkTwo<uint8_t>(ovkiAbsDiff_8u_C1R, CV_8U, 1);
  checkTwo<uint8_t>(ovkiAbsDiff_8u_C3R, CV_8U, 3);
  checkTwo<uint16_t>(ovkiAbsDiff_16u_C1R, CV_16U, 1);
  checkTwo<float>(ovkiAbsDiff_32f_C1R, CV_32F, 1);
}

TEST(AbsDiff, ConstantsAndFloatSigns) {
  const uint8_t s8[4] = {0, 10, 250, 255};
  uint8_t d8[4];
  // 300 acts as 255, so 10 gives 245; -5 below acts as 0 and returns the source unchanged.
  ovkiAbsDiffC_8u_C1R(s8, 4, d8, 4, {4, 1}, 300);
  EXPECT_EQ(std::vector<uint8_t>(d8, d8 + 4), (std::vector<uint8_t>{255, 245, 5, 0}));
  ovkiAbsDiffC_8u_C1R(s8, 4, d8, 4, {4, 1}, -5);
  EXPECT_EQ(std::vector<uint8_t>(d8, d8 + 4), (std::vector<uint8_t>{0, 10, 250, 255}));
  const uint16_t s16[2] = {0, 65535};
  uint16_t d16[2];
  // 70000 clamps to 65535, which swaps the two extremes.
  ovkiAbsDiffC_16u_C1R(s16, 4, d16, 4, {2, 1}, 70000);
  EXPECT_EQ(d16[0], 65535);
  EXPECT_EQ(d16[1], 0);
  const float inf = std::numeric_limits<float>::infinity();
  const float a[3] = {0.0f, inf, -std::numeric_limits<float>::quiet_NaN()}, b[3] = {-0.0f, inf, 1.0f};
  float d[3];
  ovkiAbsDiff_32f_C1R(a, 12, b, 12, d, 12, {3, 1});
  uint32_t bits[3];
  // 0.0f == -0.0f holds, so only the bit pattern can show that the zero came out positive.
  std::memcpy(bits, d, 12);
  EXPECT_EQ(bits[0], 0u);
  EXPECT_TRUE(std::isnan(d[1]) && !std::signbit(d[1]));
  EXPECT_TRUE(std::isnan(d[2]) && !std::signbit(d[2]));
  ovkiAbsDiffC_32f_C1R(b, 12, d, 12, {1, 1}, 2.5f);
  EXPECT_EQ(d[0], 2.5f);
}

TEST(AbsDiff, ErrorsInOrderWriteNothing) {
  std::vector<uint16_t> s(32, 1), d(32, 9);
  const auto d0 = d;
  EXPECT_EQ(ovkiAbsDiff_16u_C1R(s.data(), 8, nullptr, 8, d.data(), 8, {4, 2}), StatusNullPointer);
  EXPECT_EQ(ovkiAbsDiff_16u_C1R(s.data(), 8, s.data(), 8, d.data(), 8, {0, 2}), StatusBadSize);
  // The source step 9 is odd and the destination step 7 is below the 8-byte row: a short step
  // anywhere is reported before a misaligned one.
  EXPECT_EQ(ovkiAbsDiff_16u_C1R(s.data(), 9, s.data(), 8, d.data(), 7, {4, 2}), StatusBadStep);
  EXPECT_EQ(ovkiAbsDiff_16u_C1R(s.data(), 9, s.data(), 8, d.data(), 8, {4, 2}), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiAbsDiffC_16u_C1R(s.data(), 8, d.data(), 11, {4, 2}, 3), StatusStepNotElementMultiple);
  const auto* b = reinterpret_cast<const uint8_t*>(s.data());
  auto* db = reinterpret_cast<uint8_t*>(d.data());
  EXPECT_EQ(ovkiAbsDiff_8u_C3R(b, 11, b, 12, db, 12, {4, 2}), StatusBadStep);
  // The row needs 3221225472 bytes, which wraps to a negative number in 32 bits; a step of 12
  // would then look long enough.
  EXPECT_EQ(ovkiAbsDiff_8u_C3R(b, 12, b, 12, db, 12, {0x40000000, 1}), StatusBadStep);
  EXPECT_EQ(ovkiAbsDiffC_32f_C1R(reinterpret_cast<const float*>(b), 16, reinterpret_cast<float*>(db), 18, {4, 2}, 1),
            StatusStepNotElementMultiple);
  EXPECT_EQ(d, d0);
}

}  // namespace
