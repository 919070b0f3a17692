// Integral images: plain and squared sums against OpenCV's integral (32s,
// 64f and 32f sums, offsets added), tilted tables against a brute-force sum
// of their wedges and against OpenCV's one-pixel-apex tilted table through
// the identity that links the two, wrapping of 32-bit sums, the float path
// of very long rows, guarded outputs of exactly the rows written, and every
// error in order with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Runs the integral-image entry points into guarded images and compares every element of the
// tables with a reference. For each entry of the geometry table a padded source is filled from a
// seed, copied into a dense cv::Mat for OpenCV, and handed to the library by pointer and byte
// step. Plain tables are one row and column larger than the image, tilted ones two. The tilted
// reference is a closed form evaluated per element, and further tests pin hand-worked values,
// 32-bit wrapping, float accumulation and the order of the argument checks.
struct Geo {
  int w, h, srcPad, dstPad;  // pads in elements
};

// The largest image, 100 x 33, sums to at most 841,500, below the 2^24 up to which float holds
// every integer. The exact float comparisons below depend on that bound, so a much larger entry
// here would break them.
const Geo kGeos[] = {{1, 1, 0, 0},  {2, 2, 3, 1},  {3, 5, 0, 2},  {7, 4, 1, 0},   {8, 3, 0, 0},   {9, 6, 5, 3},
                     {15, 2, 1, 1}, {16, 5, 0, 0}, {17, 9, 3, 2}, {31, 7, 0, 5}, {64, 3, 7, 0}, {100, 33, 1, 1}};

// Guarded image of rows of `cols` elements at `step` elements: the buffer
// ends with the last row's last element.
template <class T>
struct Img {
  // The step counts elements, not bytes; bytes() converts it for the library calls.
  int cols, rows, step;
  Guarded<T> mem;
  // The last row gets no padding: 4 columns, 3 rows and a pad of 2 give 2 * 6 + 4 = 16 elements,
  // not 18. A write past the last row's end therefore leaves the buffer at once instead of landing
  // in slack.
  Img(int c, int r, int pad) : cols(c), rows(r), step(c + pad), mem(static_cast<size_t>(r - 1) * (c + pad) + c) {
    // Gives each element, padding included, a known start value of 90, so one that a call leaves
    // out is compared as 90 and not as whatever the memory held.
    mem.fill(T(0x5A));
  }
  T* data() { return mem.data(); }
  T at(int y, int x) const { return mem[static_cast<size_t>(y) * step + x]; }
  int bytes() const { return step * static_cast<int>(sizeof(T)); }
};

// Copies by element because the source rows may be padded, while the new matrix is dense and owns
// its pixels.
cv::Mat toMat(const Img<uint8_t>& s) {
  cv::Mat m(s.rows, s.cols, CV_8U);
  for (int y = 0; y < s.rows; ++y)
    for (int x = 0; x < s.cols; ++x) m.at<uint8_t>(y, x) = s.at(y, x);
  return m;
}

// Draws a dense block and spreads it by the image's step, so the pixels depend on size and seed
// but not on the padding, which keeps its fill value. The image must have the geometry's own width
// and height.
void fillRandom(Img<uint8_t>& s, const Geo& g, uint64_t seed) {
  const auto v = ovktest::uniform<uint8_t>(static_cast<size_t>(g.w) * g.h, 0, 255, seed);
  for (int y = 0; y < g.h; ++y)
    for (int x = 0; x < g.w; ++x) s.data()[static_cast<size_t>(y) * s.step + x] = v[static_cast<size_t>(y) * g.w + x];
}

// Reduces modulo 2^32 through unsigned types, where the narrowing is well defined, and reads the
// result as signed: 2,295,000,000 becomes -1,999,967,296.
int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

TEST(Integral, PlainAndSquaredMatchOpenCV) {
  for (const Geo& g : kGeos) {
    SCOPED_TRACE(testing::Message() << g.w << "x" << g.h);
    Img<uint8_t> src(g.w, g.h, g.srcPad);
    // The seed is derived from the geometry, 7 + 3 * 131 + 5 = 405 for 3 x 5, so a failing size
    // can be rerun alone with the same pixels.
    fillRandom(src, g, 7 + g.w * 131 + g.h);
    cv::Mat sum, sq, sumF;
    cv::integral(toMat(src), sum, sq, CV_32S, CV_64F);
    // A second OpenCV run gives the sums in 32f, the reference for the two float tables.
    cv::integral(toMat(src), sumF, CV_32F);
    const ImageSize roi{g.w, g.h};
    const int32_t val = -1000;
    const double valSqr = 12.5;

    // Row 0 and column 0 of a table cover no pixels and hold just the offset, which is why the
    // sizes are w + 1 by h + 1.
    Img<int32_t> d1(g.w + 1, g.h + 1, g.dstPad), d2(g.w + 1, g.h + 1, g.dstPad), d3(g.w + 1, g.h + 1, g.dstPad);
    // One more padding element than the sum table, so that the two int32 outputs of one call have
    // different steps and mixing them up shows.
    Img<int32_t> q2(g.w + 1, g.h + 1, g.dstPad + 1);
    Img<float> f1(g.w + 1, g.h + 1, g.dstPad), f4(g.w + 1, g.h + 1, g.dstPad);
    Img<double> q3(g.w + 1, g.h + 1, g.dstPad + 2), q4(g.w + 1, g.h + 1, g.dstPad);
    ASSERT_EQ(ovkiIntegral_8u32s_C1R(src.data(), src.bytes(), d1.data(), d1.bytes(), roi, val), StatusOk);
    ASSERT_EQ(ovkiIntegral_8u32f_C1R(src.data(), src.bytes(), f1.data(), f1.bytes(), roi, 3.0f), StatusOk);
    ASSERT_EQ(ovkiSqrIntegral_8u32s_C1R(src.data(), src.bytes(), d2.data(), d2.bytes(), q2.data(), q2.bytes(), roi, val,
                                        -7),
              StatusOk);
    ASSERT_EQ(ovkiSqrIntegral_8u32s64f_C1R(src.data(), src.bytes(), d3.data(), d3.bytes(), q3.data(), q3.bytes(), roi,
                                           val, valSqr),
              StatusOk);
    ASSERT_EQ(ovkiSqrIntegral_8u32f64f_C1R(src.data(), src.bytes(), f4.data(), f4.bytes(), q4.data(), q4.bytes(), roi,
                                           -2.0f, valSqr),
              StatusOk);
    for (int y = 0; y <= g.h; ++y)
      for (int x = 0; x <= g.w; ++x) {
        const int32_t s = sum.at<int32_t>(y, x);
        const double q = sq.at<double>(y, x);
        ASSERT_EQ(d1.at(y, x), s + val) << y << "," << x;
        ASSERT_EQ(d2.at(y, x), s + val);
        ASSERT_EQ(d3.at(y, x), s + val);
        // The 64f squared sum is a whole number and converts to int64 exactly; the offset is added
        // there before the reduction to 32 bits.
        ASSERT_EQ(q2.at(y, x), wrap(static_cast<int64_t>(q) - 7));
        ASSERT_EQ(q3.at(y, x), q + valSqr);
        ASSERT_EQ(q4.at(y, x), q + valSqr);
        // Equality and not a tolerance, since whole sums of this size are exact in float and so
        // are the small whole offsets.
        ASSERT_EQ(f1.at(y, x), sumF.at<float>(y, x) + 3.0f);
        ASSERT_EQ(f4.at(y, x), sumF.at<float>(y, x) - 2.0f);
      }
    EXPECT_TRUE(d1.mem.canariesIntact() && q2.mem.canariesIntact() && q3.mem.canariesIntact() &&
                f4.mem.canariesIntact());
  }
}

// Float sums round differently with the order of additions, so the error is measured against the
// sum of absolute values. Dividing by the signed sum itself would blow up wherever positive and
// negative pixels nearly cancel.
TEST(Integral, FloatSourceMatchesOpenCV) {
  for (const Geo& g : kGeos) {
    SCOPED_TRACE(testing::Message() << g.w << "x" << g.h);
    Img<float> src(g.w, g.h, g.srcPad);
    const auto v = ovktest::uniform<float>(static_cast<size_t>(g.w) * g.h, -100.0f, 100.0f, 3 + g.w);
    cv::Mat m(g.h, g.w, CV_32F), a(g.h, g.w, CV_64F);
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        src.data()[static_cast<size_t>(y) * src.step + x] = v[static_cast<size_t>(y) * g.w + x];
        m.at<float>(y, x) = v[static_cast<size_t>(y) * g.w + x];
        a.at<double>(y, x) = std::fabs(v[static_cast<size_t>(y) * g.w + x]);
      }
    cv::Mat ref, absSum;
    cv::integral(m, ref, CV_32F);
    cv::integral(a, absSum, CV_64F);
    Img<float> d(g.w + 1, g.h + 1, g.dstPad);
    ASSERT_EQ(ovkiIntegral_32f_C1R(src.data(), src.bytes(), d.data(), d.bytes(), {g.w, g.h}), StatusOk);
    double worst = 0;
    for (int y = 0; y <= g.h; ++y)
      for (int x = 0; x <= g.w; ++x) {
        // This entry point takes no offset, so the first row and column must be exactly zero.
        if (y == 0 || x == 0) {
          ASSERT_EQ(d.at(y, x), 0.0f);
        }
        // The floor keeps row 0 and column 0, where the absolute sum is zero, from dividing zero
        // by zero.
        const double scale = std::max(absSum.at<double>(y, x), 1e-30);
        worst = std::max(worst, std::fabs(d.at(y, x) - ref.at<float>(y, x)) / scale);
      }
    // About eight float epsilons: an absolute sum of 165,000 allows a difference of 0.165.
    EXPECT_LT(worst, 1e-6);
  }
}

// T[y][x] = val + A - B of the tilted table's closed form.
int64_t wedge(const cv::Mat& s, int y, int x) {
  // For the image 3 5 / 7 11, element (3, 0) takes 3 + 5 from row 0 and 7 from row 1, so a = 15; b
  // takes the 7 of column 0, and the result is 8.
  int64_t a = 0, b = 0;
  // The apex lies in row y - 2, so for y below 2 no source row takes part and the table holds the
  // offset alone.
  for (int j = 0; j <= y - 2 && j < s.rows; ++j) {
    const int d = y - 2 - j;
    // Row j spans 2 * (d + 1) columns, clipped to the image; a span wholly outside leaves the loop
    // empty.
    for (int i = std::max(0, x - 1 - d); i <= std::min(s.cols - 1, x + d); ++i) a += s.at<uint8_t>(j, i);
  }
  // The correction takes column 0 at rows of the same parity as y - x, and is empty unless x <= y
  // - 2. The parity test also works on negative differences: -3 & 1 is 1 and -2 & 1 is 0.
  for (int j = 0; j <= y - x - 2 && j < s.rows; ++j)
    if (((j - (y - x)) & 1) == 0) b += s.at<uint8_t>(j, 0);
  return a - b;
}

// Squares are at most 65,025 and exact in double, so wedgeSq can turn them back into integers
// without loss.
cv::Mat squares(const cv::Mat& s) {
  cv::Mat q(s.rows, s.cols, CV_64F);
  for (int y = 0; y < s.rows; ++y)
    for (int x = 0; x < s.cols; ++x) q.at<double>(y, x) = double(s.at<uint8_t>(y, x)) * s.at<uint8_t>(y, x);
  return q;
}

// The same wedge and column correction as wedge(), over squared pixels; a change to the shape in
// one has to be made in both.
int64_t wedgeSq(const cv::Mat& q, int y, int x) {
  int64_t a = 0, b = 0;
  for (int j = 0; j <= y - 2 && j < q.rows; ++j) {
    const int d = y - 2 - j;
    for (int i = std::max(0, x - 1 - d); i <= std::min(q.cols - 1, x + d); ++i)
      a += static_cast<int64_t>(q.at<double>(j, i));
  }
  for (int j = 0; j <= y - x - 2 && j < q.rows; ++j)
    if (((j - (y - x)) & 1) == 0) b += static_cast<int64_t>(q.at<double>(j, 0));
  return a - b;
}

TEST(Integral, TiltedMatchesWedgeSumsAndOpenCV) {
  for (const Geo& g : kGeos) {
    SCOPED_TRACE(testing::Message() << g.w << "x" << g.h);
    Img<uint8_t> src(g.w, g.h, g.srcPad);
    fillRandom(src, g, 11 + g.w * 17 + g.h);
    const cv::Mat m = toMat(src);
    const cv::Mat q = squares(m);
    cv::Mat sum, sq, tl;
    // Just the tilted table is read below; the overload that produces it fills the other two
    // outputs as well.
    cv::integral(m, sum, sq, tl, CV_32S, CV_64F);
    const ImageSize roi{g.w, g.h};
    const int W2 = g.w + 2, H2 = g.h + 2;
    Img<int32_t> t1(W2, H2, g.dstPad), t2(W2, H2, g.dstPad + 1), t3(W2, H2, g.dstPad), tq2(W2, H2, g.dstPad);
    Img<float> tf(W2, H2, g.dstPad), tf5(W2, H2, g.dstPad);
    Img<double> tq3(W2, H2, g.dstPad + 3), tq5(W2, H2, g.dstPad);
    ASSERT_EQ(ovkiTiltedIntegral_8u32s_C1R(src.data(), src.bytes(), t1.data(), t1.bytes(), roi, 5), StatusOk);
    ASSERT_EQ(ovkiTiltedIntegral_8u32f_C1R(src.data(), src.bytes(), tf.data(), tf.bytes(), roi, 0.5f), StatusOk);
    ASSERT_EQ(ovkiTiltedSqrIntegral_8u32s_C1R(src.data(), src.bytes(), t2.data(), t2.bytes(), tq2.data(), tq2.bytes(),
                                              roi, 5, -9),
              StatusOk);
    ASSERT_EQ(ovkiTiltedSqrIntegral_8u32s64f_C1R(src.data(), src.bytes(), t3.data(), t3.bytes(), tq3.data(),
                                                 tq3.bytes(), roi, 5, 0.25),
              StatusOk);
    ASSERT_EQ(ovkiTiltedSqrIntegral_8u32f64f_C1R(src.data(), src.bytes(), tf5.data(), tf5.bytes(), tq5.data(),
                                                 tq5.bytes(), roi, 0.5f, 0.25),
              StatusOk);
    for (int y = 0; y < H2; ++y)
      for (int x = 0; x < W2; ++x) {
        // Each element sums its wedge afresh, so the cost grows with the square of the pixel
        // count: 3,570 elements of up to 3,300 pixels for 100 x 33.
        const int64_t a = wedge(m, y, x), aq = wedgeSq(q, y, x);
        ASSERT_EQ(t1.at(y, x), wrap(a + 5)) << y << "," << x;
        ASSERT_EQ(t2.at(y, x), wrap(a + 5));
        ASSERT_EQ(t3.at(y, x), wrap(a + 5));
        ASSERT_EQ(tq2.at(y, x), wrap(aq - 9));
        ASSERT_EQ(tq3.at(y, x), double(aq) + 0.25);
        ASSERT_EQ(tq5.at(y, x), double(aq) + 0.25);
        // The half survives the conversion, because sums up to 841,500.5 still fit the float's 24
        // bits.
        ASSERT_EQ(tf.at(y, x), float(double(a) + 0.5));
        ASSERT_EQ(tf5.at(y, x), float(double(a) + 0.5));
      }
    // OpenCV's tilted element (Y, X) sums the wedge with the one-pixel apex
    // at column X - 1 of row Y - 1; two neighbouring ones cover our
    // two-pixel-apex wedge and its copy one row up, wherever the first
    // column's correction term is zero.
    for (int y = 2; y < H2; ++y)
      for (int x = std::max(1, y - 1); x + 1 <= g.w; ++x)
        ASSERT_EQ(int64_t(t1.at(y, x)) - 5,
                  int64_t(tl.at<int32_t>(y - 1, x)) + tl.at<int32_t>(y - 1, x + 1) - (int64_t(t1.at(y - 1, x)) - 5))
            << y << "," << x;
  }
}

TEST(Integral, SmallTables) {
  const uint8_t px[4] = {3, 5, 7, 11};  // a b / c d
  int32_t t[4][4];
  ASSERT_EQ(ovkiTiltedIntegral_8u32s_C1R(px, 2, &t[0][0], 16, {2, 2}, 0), StatusOk);
  // Element (3, 1) is all four pixels, 26, less the correction of 3 from column 0 of row 0, which
  // gives 23.
  const int32_t want2[4] = {0, 8, 5, 0}, want3[4] = {8, 23, 19, 5};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(t[2][x], want2[x]);
    EXPECT_EQ(t[3][x], want3[x]);
  }
  int32_t p[2][2];
  int32_t s[2][2];
  // One pixel of value 3 gives 100 + 3 = 103 and 9 + 3 * 3 = 18 in the last corner; the other
  // corners keep the offsets.
  ASSERT_EQ(ovkiSqrIntegral_8u32s_C1R(px, 1, &p[0][0], 8, &s[0][0], 8, {1, 1}, 100, 9), StatusOk);
  EXPECT_EQ(p[0][0], 100);
  EXPECT_EQ(p[0][1], 100);
  EXPECT_EQ(p[1][0], 100);
  EXPECT_EQ(p[1][1], 103);
  EXPECT_EQ(s[1][1], 18);
  EXPECT_EQ(s[1][0], 9);
}

TEST(Integral, IntegerSumsWrap) {
  const int w = 3000, h = 3000;
  std::vector<uint8_t> src(static_cast<size_t>(w) * h, 255);
  std::vector<int32_t> d(static_cast<size_t>(w + 1) * (h + 1));
  ASSERT_EQ(ovkiIntegral_8u32s_C1R(src.data(), w, d.data(), 4 * (w + 1), {w, h}, 0), StatusOk);
  // 255 * 3000 * 3000 is 2,295,000,000, above the int32 maximum of 2,147,483,647. The sign check
  // that follows proves that the wrap took place.
  EXPECT_EQ(d.back(), wrap(int64_t(255) * w * h));
  EXPECT_LT(d.back(), 0);
  // An element inside the table, 244,498,590, is still below the limit and has to come out
  // unwrapped.
  EXPECT_EQ(d[static_cast<size_t>(1234) * (w + 1) + 777], wrap(int64_t(255) * 1234 * 777));
}

TEST(Integral, LongRowsAccumulateInFloat) {
  const int w = 70001;
  std::vector<uint8_t> src(static_cast<size_t>(w) * 2, 255);
  std::vector<float> d(static_cast<size_t>(w + 1) * 3);
  ASSERT_EQ(ovkiIntegral_8u32f_C1R(src.data(), w, d.data(), 4 * (w + 1), {w, 2}, 0.0f), StatusOk);
  // After 65,793 pixels the sum is 16,777,215, and two pixels later the exact 16,777,725 no longer
  // fits a float. From there the result depends on adding pixel by pixel, so the reference does
  // the same instead of multiplying.
  float run = 0.0f;
  for (int x = 0; x < w; ++x) {
    run += 255.0f;
    ASSERT_EQ(d[static_cast<size_t>(w + 1) + x + 1], run) << x;
    // The second row is the row above plus its own equal running sum, and doubling a float adds no
    // rounding.
    ASSERT_EQ(d[2 * static_cast<size_t>(w + 1) + x + 1], run + run) << x;
  }
}

// Errors in order, each with nothing written.
TEST(Integral, Errors) {
  const int w = 4, h = 3;
  Guarded<uint8_t> src(static_cast<size_t>(w) * h);
  Guarded<float> srcF(static_cast<size_t>(w) * h);
  Guarded<int32_t> d(64);
  Guarded<double> q(64);
  src.fill(1);
  srcF.fill(1.0f);
  // The snapshots must precede the case table, because its initialiser already makes the calls.
  d.snapshot();
  q.snapshot();
  const ImageSize roi{w, h};
  // The smallest valid steps for the plain and tilted tables, 20, 40, 24 and 48 bytes; the cases
  // go just below them or off the element size.
  const int pd = 4 * (w + 1), pq = 8 * (w + 1), td = 4 * (w + 2), tq = 8 * (w + 2);
  struct Case {
    const char* what;
    StatusCode want;
    StatusCode got;
  };
  const uint8_t* s = src.data();
  int32_t* D = d.data();
  double* Q = q.data();
  // Float outputs share the memory of d, so one unchanged check covers both types.
  float* F = reinterpret_cast<float*>(d.data());
  // Cases with two bad arguments fix the order: null pointers before sizes, and short steps before
  // steps that are no element multiple. With a source step of 3 and a table step of 22, the short
  // source step is what gets reported.
  const Case cases[] = {
      {"null src", StatusNullPointer, ovkiIntegral_8u32s_C1R(nullptr, w, D, pd, roi, 0)},
      {"null dst", StatusNullPointer, ovkiIntegral_8u32f_C1R(s, w, nullptr, pd, roi, 0)},
      {"null 32f", StatusNullPointer, ovkiIntegral_32f_C1R(srcF.data(), 4 * w, nullptr, pd, roi)},
      {"null sqr before size", StatusNullPointer,
       ovkiSqrIntegral_8u32s64f_C1R(s, w, D, pd, nullptr, pq, {0, h}, 0, 0)},
      {"null tilted sqr", StatusNullPointer, ovkiTiltedSqrIntegral_8u32s_C1R(s, w, D, td, nullptr, td, roi, 0, 0)},
      {"width 0", StatusBadSize, ovkiIntegral_8u32s_C1R(s, w, D, pd, {0, h}, 0)},
      {"height -1", StatusBadSize, ovkiTiltedIntegral_8u32f_C1R(s, w, F, td, {w, -1}, 0)},
      {"src step", StatusBadStep, ovkiIntegral_8u32s_C1R(s, w - 1, D, pd, roi, 0)},
      {"src step before dst multiple", StatusBadStep, ovkiIntegral_8u32s_C1R(s, w - 1, D, pd + 2, roi, 0)},
      {"32f src step", StatusBadStep, ovkiIntegral_32f_C1R(srcF.data(), 4 * w - 1, F, pd, roi)},
      {"dst one element short", StatusBadStep, ovkiIntegral_8u32s_C1R(s, w, D, 4 * w, roi, 0)},
      {"negative dst step", StatusBadStep, ovkiIntegral_8u32s_C1R(s, w, D, -pd, roi, 0)},
      {"tilted dst short", StatusBadStep, ovkiTiltedIntegral_8u32s_C1R(s, w, D, pd, roi, 0)},
      {"64f sqr step short", StatusBadStep, ovkiSqrIntegral_8u32s64f_C1R(s, w, D, pd, Q, pd, roi, 0, 0)},
      {"tilted 64f sqr short", StatusBadStep, ovkiTiltedSqrIntegral_8u32f64f_C1R(s, w, F, td, Q, pq, roi, 0, 0)},
      {"sqr step before multiple", StatusBadStep, ovkiSqrIntegral_8u32s_C1R(s, w, D, pd + 2, D, pd - 4, roi, 0, 0)},
      {"dst multiple", StatusStepNotElementMultiple, ovkiIntegral_8u32s_C1R(s, w, D, 4 * w + 6, roi, 0)},
      {"32s sqr multiple", StatusStepNotElementMultiple, ovkiSqrIntegral_8u32s_C1R(s, w, D, pd, D, pd + 2, roi, 0, 0)},
      {"64f sqr multiple", StatusStepNotElementMultiple,
       ovkiSqrIntegral_8u32f64f_C1R(s, w, F, pd, Q, pq + 4, roi, 0, 0)},
      {"tilted 64f multiple", StatusStepNotElementMultiple,
       ovkiTiltedSqrIntegral_8u32s64f_C1R(s, w, D, td, Q, tq + 4, roi, 0, 0)},
      {"32f src multiple", StatusStepNotElementMultiple, ovkiIntegral_32f_C1R(srcF.data(), 4 * w + 2, F, pd, roi)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_TRUE(d.unchanged());
  EXPECT_TRUE(q.unchanged());
  // The 8-bit source step needs no alignment.
  Guarded<int32_t> out(static_cast<size_t>(h + 2) * (w + 2));
  EXPECT_EQ(ovkiTiltedIntegral_8u32s_C1R(s, w, out.data(), td, roi, 0), StatusOk);
}

}  // namespace
