// Masked norms, norm differences, relative norms, means and deviations of
// 8u, 16u and 32f one-channel and channel-of-interest regions: random data
// and masks over the widths where block and tail handling change, against
// an exact per-pixel model (integers bit for bit) and cv::norm (with
// NORM_RELATIVE), cv::meanStdDev and cv::mean on the extracted channel
// (integers exact, 32f within 1e-6 relative); empty masks (0, relative NaN
// with StatusZeroDivisorMet); rows longer than 65536 pixels summed exactly;
// unselected infinities and NaNs ignored; errors in order, nothing written.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "ovkcv.h"

namespace {

template <class T>
constexpr int cvDepth() {
  return std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, uint16_t> ? CV_16U : CV_32F;
}

// Steps are in bytes, and the 3-suffixed types add an int channel argument. N1 and M1 are the same
// type, as are N3 and M3, so the compiler cannot notice a mean function placed in a norm slot.
template <class T>
using N1 = StatusCode (*)(const T*, int, const uint8_t*, int, ImageSize, double*);
template <class T>
using N3 = StatusCode (*)(const T*, int, const uint8_t*, int, ImageSize, int, double*);
template <class T>
using D1 = StatusCode (*)(const T*, int, const T*, int, const uint8_t*, int, ImageSize, double*);
template <class T>
using D3 = StatusCode (*)(const T*, int, const T*, int, const uint8_t*, int, ImageSize, int, double*);
template <class T>
using MS1 = StatusCode (*)(const T*, int, const uint8_t*, int, ImageSize, double*, double*);
template <class T>
using MS3 = StatusCode (*)(const T*, int, const uint8_t*, int, ImageSize, int, double*, double*);
template <class T>
using M1 = StatusCode (*)(const T*, int, const uint8_t*, int, ImageSize, double*);
template <class T>
using M3 = StatusCode (*)(const T*, int, const uint8_t*, int, ImageSize, int, double*);

// One table per pixel type lets checkType run the same checks on all three. Index 0, 1, 2 of each
// array means Inf, L1, L2, the order that cvNorms, want and wantD in checkType follow too.
template <class T>
struct Api {
  N1<T> norm1[3];
  N3<T> norm3[3];
  D1<T> diff1[3], rel1[3];
  D3<T> diff3[3], rel3[3];
  MS1<T> ms1m;
  MS3<T> ms3m;
  M1<T> mean1;
  M3<T> mean3;
};

// Filled by position, so the rows must keep the field order norm1, norm3, diff1, rel1, diff3,
// rel3. The diff and rel rows share a type: swapping them would compile and show up just as
// failing values.
const Api<uint8_t> k8u{{ovkiNorm_Inf_8u_C1MR, ovkiNorm_L1_8u_C1MR, ovkiNorm_L2_8u_C1MR},
                       {ovkiNorm_Inf_8u_C3CMR, ovkiNorm_L1_8u_C3CMR, ovkiNorm_L2_8u_C3CMR},
                       {ovkiNormDiff_Inf_8u_C1MR, ovkiNormDiff_L1_8u_C1MR, ovkiNormDiff_L2_8u_C1MR},
                       {ovkiNormRel_Inf_8u_C1MR, ovkiNormRel_L1_8u_C1MR, ovkiNormRel_L2_8u_C1MR},
                       {ovkiNormDiff_Inf_8u_C3CMR, ovkiNormDiff_L1_8u_C3CMR, ovkiNormDiff_L2_8u_C3CMR},
                       {ovkiNormRel_Inf_8u_C3CMR, ovkiNormRel_L1_8u_C3CMR, ovkiNormRel_L2_8u_C3CMR},
                       ovkiMean_StdDev_8u_C1MR,
                       ovkiMean_StdDev_8u_C3CMR,
                       ovkiMean_8u_C1MR,
                       ovkiMean_8u_C3CMR};
const Api<uint16_t> k16u{{ovkiNorm_Inf_16u_C1MR, ovkiNorm_L1_16u_C1MR, ovkiNorm_L2_16u_C1MR},
                         {ovkiNorm_Inf_16u_C3CMR, ovkiNorm_L1_16u_C3CMR, ovkiNorm_L2_16u_C3CMR},
                         {ovkiNormDiff_Inf_16u_C1MR, ovkiNormDiff_L1_16u_C1MR, ovkiNormDiff_L2_16u_C1MR},
                         {ovkiNormRel_Inf_16u_C1MR, ovkiNormRel_L1_16u_C1MR, ovkiNormRel_L2_16u_C1MR},
                         {ovkiNormDiff_Inf_16u_C3CMR, ovkiNormDiff_L1_16u_C3CMR, ovkiNormDiff_L2_16u_C3CMR},
                         {ovkiNormRel_Inf_16u_C3CMR, ovkiNormRel_L1_16u_C3CMR, ovkiNormRel_L2_16u_C3CMR},
                         ovkiMean_StdDev_16u_C1MR,
                         ovkiMean_StdDev_16u_C3CMR,
                         ovkiMean_16u_C1MR,
                         ovkiMean_16u_C3CMR};
const Api<float> k32f{{ovkiNorm_Inf_32f_C1MR, ovkiNorm_L1_32f_C1MR, ovkiNorm_L2_32f_C1MR},
                      {ovkiNorm_Inf_32f_C3CMR, ovkiNorm_L1_32f_C3CMR, ovkiNorm_L2_32f_C3CMR},
                      {ovkiNormDiff_Inf_32f_C1MR, ovkiNormDiff_L1_32f_C1MR, ovkiNormDiff_L2_32f_C1MR},
                      {ovkiNormRel_Inf_32f_C1MR, ovkiNormRel_L1_32f_C1MR, ovkiNormRel_L2_32f_C1MR},
                      {ovkiNormDiff_Inf_32f_C3CMR, ovkiNormDiff_L1_32f_C3CMR, ovkiNormDiff_L2_32f_C3CMR},
                      {ovkiNormRel_Inf_32f_C3CMR, ovkiNormRel_L1_32f_C3CMR, ovkiNormRel_L2_32f_C3CMR},
                      ovkiMean_StdDev_32f_C1MR,
                      ovkiMean_StdDev_32f_C3CMR,
                      ovkiMean_32f_C1MR,
                      ovkiMean_32f_C3CMR};

template <class T>
cv::Mat randomMat(int h, int w, int c, std::mt19937& rng) {
  cv::Mat m(h, w, CV_MAKETYPE(cvDepth<T>(), c));
  // Reseeds the generator that cv::randu draws from, so the images depend on rng alone. The mask
  // drawn later in checkType continues from this state.
  cv::theRNG().state = rng();
  // The upper bound of cv::randu is exclusive, so integers use max + 1: 256 for 8u makes 255
  // reachable.
  if constexpr (std::is_same_v<T, float>)
    cv::randu(m, -100.0, 100.0);
  else
    cv::randu(m, 0, double(std::numeric_limits<T>::max()) + 1);
  return m;
}

// Exact model: long double sums of integers are exact here.
struct Exact {
  long double inf = 0, l1 = 0, l2 = 0;
};
// A null b gives the norms of a, otherwise those of a - b. L2 stays a plain sum of squares; the
// caller takes the root. With no pixel selected all three stay 0.
template <class T>
Exact model(const cv::Mat& a, const cv::Mat* b, const cv::Mat& mask) {
  Exact e;
  for (int y = 0; y < a.rows; ++y)
    for (int x = 0; x < a.cols; ++x) {
      if (!mask.at<uint8_t>(y, x)) continue;
      long double d;
      // Float differences are taken in float arithmetic, whereas integers are widened first, so 10
      // against 250 gives 240.
      if constexpr (std::is_same_v<T, float>)
        d = std::fabs(b ? a.at<float>(y, x) - b->at<float>(y, x) : a.at<float>(y, x));
      else
        d = b ? std::fabs((long double)a.at<T>(y, x) - b->at<T>(y, x)) : (long double)a.at<T>(y, x);
      e.inf = std::max(e.inf, d);
      e.l1 += d;
      e.l2 += d * d;
    }
  return e;
}

// The tolerance is relative above magnitude 1 and absolute below it: a wanted 5000 allows 0.005.
// Without the floor of 1, a wanted 0 would demand an exact match.
void expectClose(double got, double want, bool exact, const char* what) {
  if (exact)
    EXPECT_EQ(got, want) << what;
  else
    EXPECT_NEAR(got, want, 1e-6 * std::max(1.0, std::fabs(want))) << what;
}

// Checks plain and difference norms against both the model and OpenCV, relative norms against
// OpenCV, and means against OpenCV and, for integers, the exact quotient. It must return void,
// because a failing ASSERT leaves it with a bare return.
template <class T>
void checkType(const Api<T>& api) {
  constexpr bool kInt = !std::is_same_v<T, float>;
  std::mt19937 rng(11);
  const int cvNorms[3] = {cv::NORM_INF, cv::NORM_L1, cv::NORM_L2};
  for (int w : {1, 3, 4, 5, 7, 8, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100}) {
    for (int c : {1, 3}) {
      const int h = 3;
      // Two spare columns, with the region starting at column 1, leave a foreign pixel on either
      // side of each row. For 8u with w 5 and three channels, 15 bytes of pixels sit in a step of
      // 21, so code that ignores the step reads the wrong data.
      cv::Mat full1 = randomMat<T>(h, w + 2, c, rng), full2 = randomMat<T>(h, w + 2, c, rng);
      cv::Mat a = full1(cv::Rect(1, 0, w, h)), b = full2(cv::Rect(1, 0, w, h));
      cv::Mat maskFull(h, w + 3, CV_8U), mask;
      // Draws 0, 1 or 2 and then turns 2 into 255, so selected pixels carry two different nonzero
      // values. At w 1 the mask has three pixels and may come out empty, which the branches on
      // cv::countNonZero allow for.
      cv::randu(maskFull, 0, 3);
      maskFull.setTo(255, maskFull == 2);
      mask = maskFull(cv::Rect(2, 0, w, h));
      // The library counts channels of interest from 1 and cv::extractChannel from 0, hence coi -
      // 1. The extracted planes feed the model and OpenCV.
      for (int coi = 1; coi <= c; ++coi) {
        cv::Mat ca, cb;
        cv::extractChannel(a, ca, coi - 1);
        cv::extractChannel(b, cb, coi - 1);
        const Exact en = model<T>(ca, nullptr, mask), ed = model<T>(ca, &cb, mask), er = model<T>(cb, nullptr, mask);
        const long double want[3] = {en.inf, en.l1, std::sqrt(en.l2)};
        const long double wantD[3] = {ed.inf, ed.l1, std::sqrt(ed.l2)};
        const T* pa = a.ptr<T>();
        const T* pb = b.ptr<T>();
        const int as = int(a.step), bs = int(b.step), ms = int(mask.step);
        for (int k = 0; k < 3; ++k) {
          SCOPED_TRACE(testing::Message() << "w " << w << " c " << c << " coi " << coi << " norm " << k);
          double v = -1, d = -1, r = -1;
          if (c == 1) {
            ASSERT_EQ(api.norm1[k](pa, as, mask.data, ms, {w, h}, &v), StatusOk);
            ASSERT_EQ(api.diff1[k](pa, as, pb, bs, mask.data, ms, {w, h}, &d), StatusOk);
            // An empty mask makes the divisor, the norm of b, zero. Expecting StatusOk otherwise
            // relies on b having a nonzero selected pixel, which matters when the seed or the
            // widths change.
            const StatusCode st = api.rel1[k](pa, as, pb, bs, mask.data, ms, {w, h}, &r);
            ASSERT_EQ(st, cv::countNonZero(mask) ? StatusOk : StatusZeroDivisorMet);
          } else {
            ASSERT_EQ(api.norm3[k](pa, as, mask.data, ms, {w, h}, coi, &v), StatusOk);
            ASSERT_EQ(api.diff3[k](pa, as, pb, bs, mask.data, ms, {w, h}, coi, &d), StatusOk);
            api.rel3[k](pa, as, pb, bs, mask.data, ms, {w, h}, coi, &r);
          }
          expectClose(v, double(want[k]), kInt, "norm model");
          expectClose(d, double(wantD[k]), kInt, "diff model");
          expectClose(v, cv::norm(ca, cvNorms[k], mask), kInt, "cv::norm");
          expectClose(d, cv::norm(ca, cb, cvNorms[k], mask), kInt, "cv::norm diff");
          // OpenCV adds a tiny epsilon to the divisor, so even integer types are compared within
          // 1e-12 here and not exactly. For an empty mask that epsilon makes OpenCV's quotient 0
          // where NaN is wanted, so that case is tested apart.
          if (cv::countNonZero(mask)) {
            const double rw = cv::norm(ca, cb, cvNorms[k] | cv::NORM_RELATIVE, mask);
            EXPECT_NEAR(r, rw, (kInt ? 1e-12 : 1e-6) * std::max(1.0, rw));
            (void)er;
          } else {
            EXPECT_TRUE(std::isnan(r));
          }
        }
        double mean = -1, sd = -1, mean2 = -1;
        if (c == 1) {
          ASSERT_EQ(api.ms1m(pa, as, mask.data, ms, {w, h}, &mean, &sd), StatusOk);
          ASSERT_EQ(api.mean1(pa, as, mask.data, ms, {w, h}, &mean2), StatusOk);
        } else {
          ASSERT_EQ(api.ms3m(pa, as, mask.data, ms, {w, h}, coi, &mean, &sd), StatusOk);
          ASSERT_EQ(api.mean3(pa, as, mask.data, ms, {w, h}, coi, &mean2), StatusOk);
        }
        cv::Scalar cm, csd;
        // On an empty mask OpenCV reports 0 for mean and deviation, so the three comparisons that
        // end the loop apply to that case too.
        cv::meanStdDev(ca, cm, csd, mask);
        const int n = cv::countNonZero(mask);
        if (kInt && n) {
          // S1 is exact, so the mean is the rounded quotient.
          EXPECT_EQ(mean2, double(en.l1 / n));
          EXPECT_NEAR(mean, double(en.l1 / n), 1e-12 * std::max(1.0, mean));
        }
        EXPECT_NEAR(mean, cm[0], 1e-6 * std::max(1.0, std::fabs(cm[0])));
        EXPECT_NEAR(mean2, cv::mean(ca, mask)[0], 1e-6 * std::max(1.0, std::fabs(cm[0])));
        EXPECT_NEAR(sd, csd[0], 1e-6 * std::max(1.0, csd[0]));
      }
    }
  }
}

TEST(MaskedStats, MatchModelAndOpenCv8u) { checkType<uint8_t>(k8u); }
TEST(MaskedStats, MatchModelAndOpenCv16u) { checkType<uint16_t>(k16u); }
TEST(MaskedStats, MatchModelAndOpenCv32f) { checkType<float>(k32f); }

// Outputs are preset to 7 or 3, so an expected 0 proves that the function wrote it.
TEST(MaskedStats, EmptyMask) {
  std::vector<float> a(12, 5.0f), b(12, 0.0f);
  std::vector<uint8_t> m(12, 0);
  double v = 7;
  EXPECT_EQ(ovkiNorm_L2_32f_C1MR(a.data(), 16, m.data(), 4, {4, 3}, &v), StatusOk);
  EXPECT_EQ(v, 0.0);
  v = 7;
  EXPECT_EQ(ovkiNormDiff_Inf_32f_C1MR(a.data(), 16, b.data(), 16, m.data(), 4, {4, 3}, &v), StatusOk);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(ovkiNormRel_L1_32f_C1MR(a.data(), 16, b.data(), 16, m.data(), 4, {4, 3}, &v), StatusZeroDivisorMet);
  // NaN compares unequal to itself, so the bits are compared, which also pins the sign and
  // payload.
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  EXPECT_EQ(bits, 0xFFF8000000000000ull);
  // Selects row 1, column 1, where a is 5 and b is 0: the quotient is infinite, yet the status is
  // the same as for 0 / 0.
  m[5] = 1;
  EXPECT_EQ(ovkiNormRel_L1_32f_C1MR(a.data(), 16, b.data(), 16, m.data(), 4, {4, 3}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(v, HUGE_VAL);
  m[5] = 0;
  double mean = 3, sd = 3;
  EXPECT_EQ(ovkiMean_StdDev_32f_C1MR(a.data(), 16, m.data(), 4, {4, 3}, &mean, &sd), StatusOk);
  EXPECT_EQ(mean, 0.0);
  EXPECT_EQ(sd, 0.0);
  mean = 3;
  // m doubles as image and mask: its 12 zero bytes form one row of four three-channel pixels, and
  // the first four are the empty mask.
  EXPECT_EQ(ovkiMean_8u_C3CMR(m.data(), 12, m.data(), 4, {4, 1}, 2, &mean), StatusOk);
  EXPECT_EQ(mean, 0.0);
}

TEST(MaskedStats, SpecialValuesAndSmallCases) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The mask 1, 255, 0, 0 leaves -3 and 2: maximum 3, sum 5, root of 9 + 4 = 13, mean -0.5, and
  // both pixels 2.5 away from it. Later masks select the infinity and the NaN, which must then
  // reach the result.
  std::vector<float> a = {-3, 2, inf, nan};
  std::vector<uint8_t> m = {1, 255, 0, 0};
  double v;
  ovkiNorm_Inf_32f_C1MR(a.data(), 16, m.data(), 4, {4, 1}, &v);
  EXPECT_EQ(v, 3);
  ovkiNorm_L1_32f_C1MR(a.data(), 16, m.data(), 4, {4, 1}, &v);
  EXPECT_EQ(v, 5);
  ovkiNorm_L2_32f_C1MR(a.data(), 16, m.data(), 4, {4, 1}, &v);
  EXPECT_EQ(v, std::sqrt(13.0));
  double mean, sd;
  ovkiMean_StdDev_32f_C1MR(a.data(), 16, m.data(), 4, {4, 1}, &mean, &sd);
  EXPECT_EQ(mean, -0.5);
  EXPECT_EQ(sd, 2.5);
  m = {0, 0, 1, 0};
  ovkiNorm_L1_32f_C1MR(a.data(), 16, m.data(), 4, {4, 1}, &v);
  EXPECT_EQ(v, HUGE_VAL);
  m = {0, 0, 0, 1};
  ovkiNorm_L2_32f_C1MR(a.data(), 16, m.data(), 4, {4, 1}, &v);
  EXPECT_TRUE(std::isnan(v));
  // The deviation divides by n, not n - 1: 1 and 3 around mean 2 give sqrt((1 + 1) / 2) = 1. A
  // mask selecting both pixels must reproduce this exactly.
  const uint8_t p8[2] = {1, 3}, all[2] = {1, 1};
  ovkiMean_StdDev_8u_C1R(p8, 2, {2, 1}, &mean, &sd);
  EXPECT_EQ(mean, 2);
  EXPECT_EQ(sd, 1);
  double m2 = 0, sd2 = 0;
  ovkiMean_StdDev_8u_C1MR(p8, 2, all, 2, {2, 1}, &m2, &sd2);
  EXPECT_EQ(m2, mean);
  EXPECT_EQ(sd2, sd);
  const float pf[2] = {1000.0f, 1000.5f};
  ovkiMean_StdDev_32f_C1R(pf, 8, {2, 1}, &mean, &sd);
  EXPECT_EQ(mean, 1000.25);
  EXPECT_EQ(sd, 0.25);
  sd = 9;
  EXPECT_EQ(ovkiMean_StdDev_32f_C1R(pf, 8, {2, 1}, nullptr, &sd), StatusOk);
  EXPECT_EQ(sd, 0.25);
  EXPECT_EQ(ovkiMean_StdDev_32f_C1R(pf, 8, {2, 1}, nullptr, nullptr), StatusOk);
  // The difference 0 - 65535 must not wrap, and its square, 4294836225, exceeds a signed 32-bit
  // integer.
  const uint16_t a16[1] = {0}, b16[1] = {65535};
  const uint8_t one[1] = {1};
  ovkiNormDiff_L2_16u_C1MR(a16, 2, b16, 2, one, 1, {1, 1}, &v);
  EXPECT_EQ(v, 65535);
  const uint8_t x8[2] = {10, 250}, y8[2] = {250, 10};
  ovkiNormDiff_L1_8u_C1MR(x8, 2, y8, 2, all, 2, {2, 1}, &v);
  EXPECT_EQ(v, 480);
}

// Rows beyond the reach of 32-bit row sums stay exact.
TEST(MaskedStats, LongRowsExact) {
  // 65537 samples of 65535 already add up to 4294967295, the 32-bit limit, and 600000 go far
  // beyond it. The totals still lie below 2^53, so a double holds them exactly.
  const int w = 600000;
  std::vector<uint8_t> a(w, 255), m(w, 1);
  double v;
  ASSERT_EQ(ovkiNorm_L2_8u_C1MR(a.data(), w, m.data(), w, {w, 1}, &v), StatusOk);
  EXPECT_EQ(v, std::sqrt(65025.0 * w));
  std::vector<uint16_t> b(w, 65535), z(w, 0);
  ASSERT_EQ(ovkiNorm_L1_16u_C1MR(b.data(), 2 * w, m.data(), w, {w, 1}, &v), StatusOk);
  EXPECT_EQ(v, 65535.0 * w);
  ASSERT_EQ(ovkiNormDiff_L1_16u_C1MR(b.data(), 2 * w, z.data(), 2 * w, m.data(), w, {w, 1}, &v), StatusOk);
  EXPECT_EQ(v, 65535.0 * w);
  // On a constant row the squares and the squared mean must cancel completely; a rounding residue
  // would give a deviation other than 0.
  double mean, sd;
  ASSERT_EQ(ovkiMean_StdDev_16u_C1R(b.data(), 2 * w, {w, 1}, &mean, &sd), StatusOk);
  EXPECT_EQ(mean, 65535.0);
  EXPECT_EQ(sd, 0.0);
}

// Many calls carry several bad arguments, and the expected status tells which check wins. The
// first group fixes the order null pointer, size, short image step, uneven image step, mask step,
// channel of interest; its rows are 24 bytes long.
TEST(MaskedStats, ErrorsInOrderWriteNothing) {
  const int w = 4, h = 2;
  std::vector<uint16_t> s(3 * w * h + 8, 1);
  std::vector<uint8_t> m(w * h + 8, 1);
  double v = 42, sd = 43;
  EXPECT_EQ(ovkiNorm_L1_16u_C3CMR(s.data(), 6 * w, m.data(), w, {w, h}, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiNorm_L1_16u_C3CMR(s.data(), 6 * w, nullptr, w, {w, h}, 1, &v), StatusNullPointer);
  EXPECT_EQ(ovkiNorm_L1_16u_C3CMR(s.data(), 6 * w, m.data(), w, {w, 0}, 0, &v), StatusBadSize);
  EXPECT_EQ(ovkiNorm_L1_16u_C3CMR(s.data(), 6 * w - 1, m.data(), w - 1, {w, h}, 0, &v), StatusBadStep);
  EXPECT_EQ(ovkiNorm_L1_16u_C3CMR(s.data(), 6 * w + 1, m.data(), w - 1, {w, h}, 0, &v), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiNorm_L1_16u_C3CMR(s.data(), 6 * w, m.data(), w - 1, {w, h}, 0, &v), StatusBadStep);
  EXPECT_EQ(ovkiNorm_L1_16u_C3CMR(s.data(), 6 * w, m.data(), w + 1, {w, h}, 4, &v), StatusBadChannelOfInterest);
  const auto* b = reinterpret_cast<const uint8_t*>(s.data());
  EXPECT_EQ(ovkiNorm_Inf_8u_C1MR(b, w - 1, m.data(), w, {w, h}, &v), StatusBadStep);
  // Both image steps are checked for length before either is checked for divisibility: 9 is odd,
  // but the second step, 6, is short of the 8-byte row and wins.
  EXPECT_EQ(ovkiNormDiff_L2_16u_C1MR(s.data(), 2 * w + 1, s.data(), 2 * w - 2, m.data(), w, {w, h}, &v),
            StatusBadStep);
  EXPECT_EQ(ovkiNormDiff_L2_16u_C1MR(s.data(), 2 * w + 1, s.data(), 2 * w, m.data(), w, {w, h}, &v),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiNormRel_L2_16u_C3CMR(s.data(), 6 * w, s.data(), 6 * w, m.data(), w, {w, h}, 0, &v),
            StatusBadChannelOfInterest);
  EXPECT_EQ(ovkiNormRel_L2_16u_C1MR(nullptr, 2 * w, s.data(), 2 * w, m.data(), w, {w, h}, &v), StatusNullPointer);
  const auto* f = reinterpret_cast<const float*>(s.data());
  // The order depends on the pixel type: for 16u an odd image step outranks a short mask step, for
  // 32f the short mask step comes first.
  EXPECT_EQ(ovkiMean_StdDev_16u_C1MR(s.data(), 2 * w + 1, m.data(), w - 1, {w, h}, &v, &sd),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiMean_StdDev_32f_C1MR(f, 4 * w + 1, m.data(), w - 1, {w, h}, &v, &sd), StatusBadStep);
  EXPECT_EQ(ovkiMean_StdDev_32f_C1MR(f, 4 * w + 1, m.data(), w, {w, h}, &v, &sd), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiMean_StdDev_8u_C3CR(b, 3 * w - 1, {w, h}, 4, &v, &sd), StatusBadStep);
  EXPECT_EQ(ovkiMean_StdDev_8u_C3CR(b, 3 * w, {w, h}, 4, &v, &sd), StatusBadChannelOfInterest);
  EXPECT_EQ(ovkiMean_StdDev_8u_C1MR(b, w, nullptr, w, {w, h}, &v, &sd), StatusNullPointer);
  EXPECT_EQ(ovkiMean_32f_C1MR(f, 4 * w, m.data(), w, {w, h}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMean_32f_C3CMR(f, 12 * w + 2, m.data(), w, {w, h}, 1, &v), StatusStepNotElementMultiple);
  EXPECT_EQ(v, 42);
  EXPECT_EQ(sd, 43);
}

}  // namespace
