// Sums and means: integer sums exact against 64-bit totals and cv::sum, 32f
// against long-double totals, every error without a write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "image/region.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

// Tests the per-channel sums and means of 8u, 16u, 16s and 32f images with one, three and four
// channels. Integer cases go through checkInt, which totals the same pixels itself and also asks
// OpenCV. Float cases are held to a long double total within a tolerance that depends on the hint.
// The remaining tests use fixed inputs for large totals, unusual row steps, infinities, NaN and
// refused arguments.
template <class T>
using Img = ovktest::Region<T>;

template <class T>
using IntSum = StatusCode (*)(const T*, int, ImageSize, double*);
using FltSum = StatusCode (*)(const float*, int, ImageSize, double*, AlgorithmHint);

// Pairs a sum with the mean of the same layout. ch must match the functions, since it sets both
// the pixel layout and how many outputs are checked; cvType is the OpenCV depth without channels.
template <class T>
struct IntCase {
  IntSum<T> sum, mean;
  int ch;
  int cvType;
};

template <class T>
void checkInt(const IntCase<T>& k, int w, int h, int pad, double lo, double hi) {
  Img<T> im(w, h, k.ch, pad, 7 + w * 31 + h, lo, hi);
  std::int64_t ref[4] = {0, 0, 0, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < k.ch; ++c) ref[c] += im.at(y, x, c);
  // Room for four channels whatever the layout; only the first ch entries are compared.
  double s[4] = {-1, -1, -1, -1}, m[4] = {-1, -1, -1, -1};
  ASSERT_EQ(k.sum(im.buf.data(), im.step(), {w, h}, s), StatusOk);
  ASSERT_EQ(k.mean(im.buf.data(), im.step(), {w, h}, m), StatusOk);
  // The Mat wraps the same memory without a copy, so the byte step must be passed for OpenCV to
  // skip any row padding.
  cv::Mat mat(h, w, CV_MAKETYPE(k.cvType, k.ch), im.buf.data(), static_cast<std::size_t>(im.step()));
  const cv::Scalar cs = cv::sum(mat);
  const double n = static_cast<double>(w) * h;
  for (int c = 0; c < k.ch; ++c) {
    EXPECT_EQ(s[c], static_cast<double>(ref[c])) << w << "x" << h << " c" << c;
    EXPECT_EQ(s[c], cs[c]) << w << "x" << h << " c" << c;
    // One channel is divided by the pixel count, while several are multiplied by its reciprocal.
    // The two can differ in the last bit (49 * (1.0 / 49) falls just short of 1), so an exact
    // comparison has to follow the same formula.
    const double want = k.ch == 1 ? static_cast<double>(ref[c]) / n : static_cast<double>(ref[c]) * (1.0 / n);
    EXPECT_EQ(m[c], want);
  }
}

// Width, height and row padding. Widths on and next to multiples of 16, such as 16, 17, 47 and 48,
// exercise both whole blocks and leftovers of vector code.
const int kSizes[][3] = {{1, 1, 0}, {3, 1, 0}, {13, 2, 1}, {16, 3, 0}, {17, 3, 5}, {47, 5, 3},
                         {48, 2, 0}, {64, 4, 7}, {200, 9, 1}, {1023, 3, 2}};

TEST(StatsSum, IntegerExact) {
  const IntCase<std::uint8_t> u8[] = {{ovkiSum_8u_C1R, ovkiMean_8u_C1R, 1, CV_8U},
                                      {ovkiSum_8u_C3R, ovkiMean_8u_C3R, 3, CV_8U},
                                      {ovkiSum_8u_C4R, ovkiMean_8u_C4R, 4, CV_8U}};
  const IntCase<std::uint16_t> u16[] = {{ovkiSum_16u_C1R, ovkiMean_16u_C1R, 1, CV_16U},
                                        {ovkiSum_16u_C3R, ovkiMean_16u_C3R, 3, CV_16U},
                                        {ovkiSum_16u_C4R, ovkiMean_16u_C4R, 4, CV_16U}};
  const IntCase<std::int16_t> s16[] = {{ovkiSum_16s_C1R, ovkiMean_16s_C1R, 1, CV_16S},
                                       {ovkiSum_16s_C3R, ovkiMean_16s_C3R, 3, CV_16S},
                                       {ovkiSum_16s_C4R, ovkiMean_16s_C4R, 4, CV_16S}};
  for (const auto& sz : kSizes) {
    for (const auto& k : u8) checkInt(k, sz[0], sz[1], sz[2], 0, 256);
    for (const auto& k : u16) checkInt(k, sz[0], sz[1], sz[2], 0, 65536);
    for (const auto& k : s16) checkInt(k, sz[0], sz[1], sz[2], -32768, 32768);
  }
}

// Totals that overflow 32 bits in every channel.
TEST(StatsSum, LargeTotals) {
  {
    // 2903 * 2901 * 255 is 2147508765, just above the signed 32-bit maximum of 2147483647.
    Guarded<std::uint8_t> b(static_cast<std::size_t>(2903) * 2901 * 4);
    b.fill(255);
    double s[4];
    ASSERT_EQ(ovkiSum_8u_C4R(b.data(), 2903 * 4, {2903, 2901}, s), StatusOk);
    for (double v : s) EXPECT_EQ(v, 255.0 * 2903 * 2901);
  }
  {
    Guarded<std::uint16_t> b(32769);
    b.fill(65535);
    double s;
    ASSERT_EQ(ovkiSum_16u_C1R(b.data(), 32769 * 2, {32769, 1}, &s), StatusOk);
    EXPECT_EQ(s, 2147516415.0);
  }
  {
    // The 140000 values of -32768 total below -2^32, so even the width of an unsigned 32-bit
    // counter would not hold the magnitude.
    Guarded<std::int16_t> b(static_cast<std::size_t>(70000) * 2);
    b.fill(-32768);
    double s;
    ASSERT_EQ(ovkiSum_16s_C1R(b.data(), 70000 * 2, {70000, 2}, &s), StatusOk);
    EXPECT_EQ(s, -4587520000.0);
    double s3[3];
    // Three channels of 46666 pixels use 139998 of the 140000 values as one row. With a single row
    // the step is never needed to reach another, and 0 must be accepted.
    ASSERT_EQ(ovkiSum_16s_C3R(b.data(), 0, {46666, 1}, s3), StatusOk);
    for (double v : s3) EXPECT_EQ(v, -32768.0 * 46666);
  }
}

TEST(StatsSum, PackedStepsAndZeroStep) {
  Img<std::uint8_t> im(37, 5, 1, 0, 3, 0, 256);
  double packed, rows, zero;
  ASSERT_EQ(ovkiSum_8u_C1R(im.buf.data(), 37, {37, 5}, &packed), StatusOk);
  std::int64_t ref = 0, first = 0;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 37; ++x) ref += im.at(y, x, 0);
  for (int x = 0; x < 37; ++x) first += im.at(0, x, 0);
  EXPECT_EQ(packed, static_cast<double>(ref));
  // Doubling the step over the packed image visits rows 0 and 2.
  ASSERT_EQ(ovkiSum_8u_C1R(im.buf.data(), 74, {37, 2}, &rows), StatusOk);
  std::int64_t r2 = 0;
  for (int x = 0; x < 37; ++x) r2 += im.at(0, x, 0) + im.at(2, x, 0);
  EXPECT_EQ(rows, static_cast<double>(r2));
  // A zero step reads the first row again for each of the five rows, hence five times its sum.
  ASSERT_EQ(ovkiSum_8u_C1R(im.buf.data(), 0, {37, 5}, &zero), StatusOk);
  EXPECT_EQ(zero, 5.0 * first);
  const std::uint8_t v[3] = {1, 2, 4};
  double m;
  ASSERT_EQ(ovkiMean_8u_C1R(v, 3, {3, 1}, &m), StatusOk);
  EXPECT_EQ(m, 7.0 / 3.0);
}

struct FltCase {
  FltSum sum, mean;
  int ch;
};
const FltCase kFlt[] = {{ovkiSum_32f_C1R, ovkiMean_32f_C1R, 1},
                        {ovkiSum_32f_C3R, ovkiMean_32f_C3R, 3},
                        {ovkiSum_32f_C4R, ovkiMean_32f_C4R, 4}};

TEST(StatsSum, FloatAgainstLongDouble) {
  for (const auto& k : kFlt)
    for (const auto& sz : kSizes) {
      const int w = sz[0], h = sz[1];
      Img<float> im(w, h, k.ch, sz[2], 11 + w, -100, 100);
      // mag adds up absolute values. Positive and negative pixels may cancel to a total near zero,
      // where an error bound relative to ref alone would be far too tight.
      long double ref[4] = {0, 0, 0, 0}, mag[4] = {0, 0, 0, 0};
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          for (int c = 0; c < k.ch; ++c) {
            ref[c] += im.at(y, x, c);
            mag[c] += std::fabs(im.at(y, x, c));
          }
      const double n = static_cast<double>(w) * h;
      // 77 matches none of the named hints used here; it must be accepted and, like HintNone, give
      // exactly the HintFast sum.
      for (AlgorithmHint hint : std::vector<AlgorithmHint>{HintNone, HintFast, HintAccurate, 77}) {
        double s[4], m[4];
        ASSERT_EQ(k.sum(im.buf.data(), im.step(), {w, h}, s, hint), StatusOk);
        ASSERT_EQ(k.mean(im.buf.data(), im.step(), {w, h}, m, hint), StatusOk);
        for (int c = 0; c < k.ch; ++c) {
          // The accurate bound is 1e-12 of the total plus 1e-15 of the magnitude. The other hints
          // get the usual bound for adding n floats one after another, n * epsilon * mag.
          const long double tol = hint == HintAccurate
                                      ? 1e-12L * std::fabs(ref[c]) + 1e-12L * mag[c] * 1e-3L
                                      : n * std::numeric_limits<float>::epsilon() * mag[c];
          EXPECT_LE(std::fabs(s[c] - ref[c]), tol) << k.ch << " " << w << "x" << h << " h" << hint;
          // The mean must come from the sum taken with the same hint, bit for bit, by the same two
          // formulas as the integer means.
          EXPECT_EQ(m[c], k.ch == 1 ? s[c] / n : s[c] * (1.0 / n));
        }
        double sf[4];
        ASSERT_EQ(k.sum(im.buf.data(), im.step(), {w, h}, sf, HintFast), StatusOk);
        // Accurate and fast sums must also agree exactly on narrow rows, up to 13 pixels for three
        // channels and 16 otherwise. Beyond that they may differ, so only the tolerance applies.
        if (hint != HintAccurate || w <= (k.ch == 3 ? 13 : 16)) {
          for (int c = 0; c < k.ch; ++c) EXPECT_EQ(s[c], sf[c]);
        }
      }
    }
}

TEST(StatsSum, FloatSpecialValues) {
  std::vector<float> row(20, 0.0f);
  // Two values of 3e38 add up to 6e38, beyond the float maximum of about 3.4e38. The fast sum must
  // therefore reach infinity, while the accurate one must stay finite and exact in double.
  row[3] = 3.0e38f;
  row[4] = 3.0e38f;
  double s;
  ASSERT_EQ(ovkiSum_32f_C1R(row.data(), 80, {20, 1}, &s, HintFast), StatusOk);
  EXPECT_TRUE(std::isinf(s) && s > 0);
  ASSERT_EQ(ovkiSum_32f_C1R(row.data(), 80, {20, 1}, &s, HintAccurate), StatusOk);
  EXPECT_EQ(s, 2.0 * static_cast<double>(3.0e38f));
  // The large values are still in the row, so the NaN has to survive alongside an overflowing sum.
  row[7] = std::numeric_limits<float>::quiet_NaN();
  ASSERT_EQ(ovkiMean_32f_C1R(row.data(), 80, {20, 1}, &s, HintFast), StatusOk);
  EXPECT_TRUE(std::isnan(s));
  const float px[4] = {1.5f, -2.25f, 8.0f, 3.0f};
  double s4[4];
  ASSERT_EQ(ovkiSum_32f_C4R(px, 16, {1, 1}, s4, HintAccurate), StatusOk);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(s4[c], px[c]);
}

TEST(StatsSum, ErrorsWriteNothing) {
  Guarded<double> out(4);
  out.fill(-7.0);
  // The snapshot has to follow the fill, as it is the state that unchanged() compares with after
  // all the failing calls.
  out.snapshot();
  const std::uint8_t px[16] = {};
  const float fx[16] = {};
  EXPECT_EQ(ovkiSum_8u_C1R(nullptr, 1, {1, 1}, out.data()), StatusNullPointer);
  EXPECT_EQ(ovkiSum_8u_C3R(px, 3, {1, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSum_16u_C4R(reinterpret_cast<const std::uint16_t*>(px), 8, {0, 1}, out.data()), StatusBadSize);
  EXPECT_EQ(ovkiSum_16s_C1R(reinterpret_cast<const std::int16_t*>(px), 2, {1, -1}, out.data()), StatusBadSize);
  EXPECT_EQ(ovkiSum_32f_C4R(fx, 16, {1, 0}, out.data(), HintFast), StatusBadSize);
  EXPECT_EQ(ovkiSum_32f_C1R(nullptr, 4, {1, 1}, out.data(), HintAccurate), StatusNullPointer);
  EXPECT_EQ(ovkiMean_8u_C4R(nullptr, 4, {1, 1}, out.data()), StatusNullPointer);
  // Null output and zero width together: the pointer check must come before the size check.
  EXPECT_EQ(ovkiMean_8u_C1R(px, 1, {0, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMean_16s_C3R(reinterpret_cast<const std::int16_t*>(px), 6, {0, 1}, out.data()), StatusBadSize);
  EXPECT_EQ(ovkiMean_32f_C3R(fx, 12, {1, 0}, out.data(), HintNone), StatusBadSize);
  EXPECT_EQ(ovkiMean_32f_C1R(nullptr, 4, {1, 1}, out.data(), HintNone), StatusNullPointer);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
