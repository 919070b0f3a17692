// Eigenvalue maps against cv::cornerMinEigenVal and
// cv::cornerEigenValsAndVecs (replicated borders) rescaled to our
// normalisation: within 1e-4 of the value range, eigenvectors up to sign
// where the eigenvalues are well apart; the Border forms against the plain
// ones; flat images and straight edges; size queries and argument checks
// with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "feature_images.h"
#include "ovkcv.h"

namespace {

// Noise images go through one helper that picks among eight eigenvalue entry points by depth,
// output form and border, gives the call a guarded work buffer of the queried size, and hands back
// the result as a matrix. Two tests scale OpenCV's maps by the ratio of the normalisations and
// bound the difference by the value range. A third compares our forms with one another and with
// inputs whose answer is known. The last calls the functions directly with bad arguments and
// checks the status against snapshots of the buffers.
cv::Mat image8u(int w, int h, uint32_t seed) { return ovktest::noiseImage(w, h, seed, 5, 1.3); }

// The four queries share one signature, so a single pointer picked by depth and output form serves
// them.
int bufSize(bool f32, bool vecs, int w, int h, int ap, int win) {
  int s = -1;
  const auto q = f32 ? (vecs ? ovkiEigenValsVecsGetBufferSize_32f_C1R : ovkiMinEigenValGetBufferSize_32f_C1R)
                     : (vecs ? ovkiEigenValsVecsGetBufferSize_8u32f_C1R : ovkiMinEigenValGetBufferSize_8u32f_C1R);
  EXPECT_EQ(q({w, h}, ap, win, &s), StatusOk);
  return s;
}

// Ours on img (8u, or as 32f); Border forms when border >= 0.
cv::Mat ours(const cv::Mat& img, bool f32, bool vecs, int kind, int ap, int win, int border = -1, float value = 0) {
  const int w = img.cols, h = img.rows;
  // The buffer has exactly the queried size, so a query that reports too little shows up as a
  // broken canary after the call.
  ovktest::GuardedBytes buf(size_t(bufSize(f32, vecs, w, h, ap, win)));
  // A record takes six floats per pixel, so the matrix is allocated 6 * w wide with one channel.
  // The fill of -7 makes a pixel the call leaves out fail the later comparison, since a smaller
  // eigenvalue of -7 cannot come from a sum of squares.
  cv::Mat dst(h, vecs ? 6 * w : w, CV_32FC1, cv::Scalar(-7));
  cv::Mat src = img;
  // Converted without a scale factor: the floats keep the range 0 to 255, which is what ratio()
  // assumes for 32f.
  if (f32) img.convertTo(src, CV_32F);
  float* d = dst.ptr<float>();
  // Taken after the conversion, because src may now be the float copy: a row of 64 pixels has a
  // step of at least 256 bytes there instead of 64.
  const int ds = int(dst.step), ss = int(src.step);
  StatusCode st;
  if (border < 0) {
    if (f32)
      st = vecs ? ovkiEigenValsVecs_32f_C1R(src.ptr<float>(), ss, d, ds, {w, h}, kind, ap, win, buf.data())
                : ovkiMinEigenVal_32f_C1R(src.ptr<float>(), ss, d, ds, {w, h}, kind, ap, win, buf.data());
    else
      st = vecs ? ovkiEigenValsVecs_8u32f_C1R(src.data, ss, d, ds, {w, h}, kind, ap, win, buf.data())
                : ovkiMinEigenVal_8u32f_C1R(src.data, ss, d, ds, {w, h}, kind, ap, win, buf.data());
  } else if (f32) {
    st = vecs ? ovkiEigenValsVecsBorder_32f_C1R(src.ptr<float>(), ss, d, ds, {w, h}, kind, ap, win, border, value,
                                                buf.data())
              : ovkiMinEigenValBorder_32f_C1R(src.ptr<float>(), ss, d, ds, {w, h}, kind, ap, win, border, value,
                                              buf.data());
  } else {
    st = vecs ? ovkiEigenValsVecsBorder_8u32f_C1R(src.data, ss, d, ds, {w, h}, kind, ap, win, border, uint8_t(value),
                                                  buf.data())
              : ovkiMinEigenValBorder_8u32f_C1R(src.data, ss, d, ds, {w, h}, kind, ap, win, border, uint8_t(value),
                                                buf.data());
  }
  EXPECT_EQ(st, StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  // Only the header changes: 6 * w single floats per row become w pixels of six channels, so
  // callers can read a record with at<cv::Vec6f>(y, x).
  return vecs ? dst.reshape(6) : dst;
}

// Ours over OpenCV's normalisation: 255 for 8u, 1/255 for 32f, and the
// Scharr factor 0.6125 against OpenCV's doubled Scharr scale.
double ratio(bool f32, int kind) { return (f32 ? 1.0 / 255.0 : 255.0) * (kind == EigenKernelScharr ? 2.45 : 1.0); }

struct Case {
  int w, h, kind, ap, win;
};
// The 3 by 9 case is narrower than its 5 by 5 window, so the window reaches past a side at every
// pixel and the result rests on the replicated border throughout.
const Case kCases[] = {
    {7, 5, EigenKernelSobel, 3, 3},     {64, 40, EigenKernelSobel, 3, 5},   {133, 71, EigenKernelSobel, 5, 3},
    {90, 60, EigenKernelScharr, 3, 3},  {50, 77, EigenKernelSobelNeg, 5, 5}, {3, 9, EigenKernelSobel, 5, 5},
};

TEST(Eigen, MinEigenValMatchesOpenCv) {
  uint32_t seed = 1;
  for (const Case& c : kCases) {
    // One seed per case, drawn outside the depth loop, so the 8u and 32f runs see the same pixels.
    const cv::Mat img = image8u(c.w, c.h, seed++);
    for (bool f32 : {false, true}) {
      cv::Mat src = img;
      if (f32) img.convertTo(src, CV_32F);
      cv::Mat want;
      // An aperture of -1 is how OpenCV asks for the 3 by 3 Scharr kernel; our functions take the
      // kernel kind and the aperture 3 separately.
      cv::cornerMinEigenVal(src, want, c.win, c.kind == EigenKernelScharr ? -1 : c.ap, cv::BORDER_REPLICATE);
      // OpenCV's map is brought to our scale, not the reverse. A Scharr case in 8u is multiplied
      // by 255 * 2.45 = 624.75; 2.45 is 4 * 0.6125, as a factor of two in the derivatives counts
      // squared in their products.
      want *= ratio(f32, c.kind);
      const cv::Mat got = ours(img, f32, false, c.kind, c.ap, c.win);
      double lo, hi, err;
      cv::minMaxLoc(want, &lo, &hi);
      cv::Mat diff;
      cv::absdiff(got, want, diff);
      cv::minMaxLoc(diff, nullptr, &err);
      // The bound follows the spread of the map: a spread of 50 allows 0.005. The floor of 1e-20
      // keeps it above zero for a constant map, where it amounts to demanding equality.
      EXPECT_LE(err, 1e-4 * std::max(hi - lo, 1e-20)) << c.w << "x" << c.h << " kind " << c.kind << " f32 " << f32;
    }
  }
}

TEST(Eigen, EigenValsVecsMatchOpenCv) {
  uint32_t seed = 11;
  for (const Case& c : kCases) {
    const cv::Mat img = image8u(c.w, c.h, seed++);
    for (bool f32 : {false, true}) {
      cv::Mat src = img;
      if (f32) img.convertTo(src, CV_32F);
      cv::Mat want;
      cv::cornerEigenValsAndVecs(src, want, c.win, c.kind == EigenKernelScharr ? -1 : c.ap, cv::BORDER_REPLICATE);
      const double k = ratio(f32, c.kind);
      const cv::Mat got = ours(img, f32, true, c.kind, c.ap, c.win);
      // The largest first eigenvalue of the image in our scale. The tolerances below are fractions
      // of it, so a pixel with tiny eigenvalues is not held to a relative error of its own.
      double range = 0;
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) range = std::max(range, k * double(want.at<cv::Vec6f>(y, x)[0]));
      int compared = 0;
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
          const cv::Vec6f g = got.at<cv::Vec6f>(y, x), wv = want.at<cv::Vec6f>(y, x);
          const double l1 = k * wv[0], l2 = k * wv[1];
          if (g[0] == 0 && g[1] == 0) {
            // Degenerate for us: the smaller eigenvalue below a thousandth of the larger.
            EXPECT_LE(l2, 1.01e-3 * l1 + 1e-4 * range) << x << "," << y;
            // A zero record holds no directions, so the vector checks below would have nothing to
            // compare.
            continue;
          }
          EXPECT_NEAR(g[0], l1, 1e-4 * range) << x << "," << y;
          EXPECT_NEAR(g[1], l2, 1e-4 * range) << x << "," << y;
          // A near-diagonal tensor takes the fixed pair (0, 1), (1, 0) whichever
          // diagonal value is the larger.
          if (l1 - l2 < 0.05 * range || (g[2] == 0 && g[3] == 1 && g[4] == 1 && g[5] == 0)) continue;
          // Counts only the pixels that reach the vector checks, after the degenerate, close and
          // fixed-pair ones have dropped out.
          ++compared;
          // Unit vectors, each parallel to OpenCV's (sign free), orthogonal.
          EXPECT_NEAR(std::hypot(g[2], g[3]), 1.0, 1e-5);
          // The negated Sobel mirrors the vectors' x components.
          const double fx = c.kind == EigenKernelSobelNeg ? -1.0 : 1.0;
          // The dot product of two parallel unit vectors is 1 or -1, and fabs accepts both. For
          // the negated Sobel, (-0.6, 0.8) against (0.6, 0.8) gives 0.36 + 0.64 = 1 once fx has
          // flipped x.
          EXPECT_NEAR(std::fabs(fx * g[2] * wv[2] + g[3] * wv[3]), 1.0, 1e-3) << x << "," << y << " kind " << c.kind;
          EXPECT_NEAR(g[2] * g[4] + g[3] * g[5], 0.0, 1e-3);
        }
      // Keeps the test from passing by skipping: the 64 by 40 case must compare more than 256
      // vectors. The two tiny cases, 35 and 27 pixels, are exempt.
      if (c.w * c.h > 1000) {
        EXPECT_GT(compared, c.w * c.h / 10);
      }
    }
  }
}

TEST(Eigen, BorderFormsAndFixtures) {
  const cv::Mat img = image8u(41, 33, 5);
  for (bool f32 : {false, true})
    for (bool vecs : {false, true}) {
      const cv::Mat a = ours(img, f32, vecs, EigenKernelSobel, 3, 3);
      const cv::Mat b = ours(img, f32, vecs, EigenKernelSobel, 3, 3, BorderReplicate, 0);
      // A maximum difference of exactly zero: the plain form must equal the replicate form with no
      // rounding allowance.
      EXPECT_EQ(cv::norm(a, b, cv::NORM_INF), 0.0);
      // Sobel and its negation: same eigenvalues, x components of the vectors flipped.
      const cv::Mat n = ours(img, f32, vecs, EigenKernelSobelNeg, 3, 3);
      // A map of smaller eigenvalues has no vectors, so equality with the negated kernel is the
      // whole check.
      if (!vecs) {
        EXPECT_EQ(cv::norm(a, n, cv::NORM_INF), 0.0);
        continue;
      }
      for (int y = 0; y < img.rows; ++y)
        for (int x = 0; x < img.cols; ++x) {
          const cv::Vec6f p = a.at<cv::Vec6f>(y, x), q = n.at<cv::Vec6f>(y, x);
          EXPECT_EQ(p[0], q[0]);
          EXPECT_EQ(p[1], q[1]);
          EXPECT_EQ(std::fabs(p[2]), std::fabs(q[2]));
        }
    }
  // A region inside a larger image with every side in memory.
  const cv::Mat big = image8u(60, 50, 8);
  // Leaves 6 columns on the left, 5 rows above, 14 columns on the right and 15 rows below, so the
  // 3 by 3 kernel finds real pixels outside the region.
  const cv::Rect roi(6, 5, 40, 30);
  cv::Mat want;
  cv::cornerMinEigenVal(big, want, 3, 3, cv::BORDER_REPLICATE);
  // Shares the pixels of big, which is what lets the call read the neighbours through sub.data.
  // The step passed must therefore be that of big, not the region's width.
  const cv::Mat sub = big(roi);
  int size = bufSize(false, false, roi.width, roi.height, 3, 3);
  std::vector<uint8_t> buf(size_t(size) + 0);
  cv::Mat got(roi.height, roi.width, CV_32FC1);
  ASSERT_EQ(ovkiMinEigenValBorder_8u32f_C1R(sub.data, int(big.step), got.ptr<float>(), int(got.step),
                                            {roi.width, roi.height}, EigenKernelSobel, 3, 3, BorderInMemAll, 0,
                                            buf.data()),
            StatusOk);
  // Means over the region's own products (mirrored at its sides): compare the inside.
  for (int y = 1; y < roi.height - 1; ++y)
    for (int x = 1; x < roi.width - 1; ++x)
      EXPECT_NEAR(got.at<float>(y, x), 255.0 * want(roi).at<float>(y, x), 1e-3) << x << "," << y;
  // Flat: all zero; a vertical step edge: smaller eigenvalue 0, records all zero.
  const cv::Mat flat(20, 20, CV_8UC1, cv::Scalar(77));
  // Constant pixels have zero derivatives, hence a zero tensor. reshape(1) is needed because
  // countNonZero accepts one channel only.
  for (bool vecs : {false, true}) {
    EXPECT_EQ(cv::countNonZero(ours(flat, false, vecs, 0, 5, 5).reshape(1)), 0);
  }
  cv::Mat step(20, 20, CV_8UC1, cv::Scalar(10));
  step(cv::Rect(10, 0, 10, 20)).setTo(250);
  // The rows are identical, so the vertical derivative is 0 and the tensor is [[a, 0], [0, 0]]:
  // its smaller eigenvalue is 0 even on the edge.
  EXPECT_EQ(cv::countNonZero(ours(step, false, false, 0, 3, 3)), 0);
  // On the edge the larger eigenvalue is not 0, yet the record must be: 0 lies below a thousandth
  // of it, which counts as degenerate.
  EXPECT_EQ(cv::countNonZero(ours(step, true, true, 0, 3, 5).reshape(1)), 0);
}

TEST(Eigen, SizesAndArgumentErrors) {
  int s = -1, t = -1;
  EXPECT_EQ(ovkiMinEigenValGetBufferSize_8u32f_C1R({10, 10}, 3, 3, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMinEigenValGetBufferSize_8u32f_C1R({0, 10}, 3, 3, &s), StatusBadSize);
  EXPECT_EQ(ovkiMinEigenValGetBufferSize_32f_C1R({10, 10}, 4, 3, &s), StatusBadSize);
  EXPECT_EQ(ovkiEigenValsVecsGetBufferSize_32f_C1R({10, 10}, 3, 7, &s), StatusBadSize);
  // The refused queries must not have stored a size, so s still has its starting value.
  EXPECT_EQ(s, -1);
  for (int ap : {3, 5})
    for (int win : {3, 5}) {
      ASSERT_EQ(ovkiMinEigenValGetBufferSize_8u32f_C1R({37, 11}, ap, win, &s), StatusOk);
      ASSERT_EQ(ovkiEigenValsVecsGetBufferSize_8u32f_C1R({37, 11}, ap, win, &t), StatusOk);
      EXPECT_EQ(s, t);
      // For 11 rows the lower bound is 256 * 33 + 224 = 8672 bytes; the 32f bound below is 320 *
      // 33 + 224 = 10784.
      EXPECT_GE(s, 256 * 3 * 11 + 224);
      ASSERT_EQ(ovkiMinEigenValGetBufferSize_32f_C1R({37, 11}, ap, win, &s), StatusOk);
      ASSERT_EQ(ovkiEigenValsVecsGetBufferSize_32f_C1R({37, 11}, ap, win, &t), StatusOk);
      EXPECT_EQ(s, t);
      EXPECT_GE(s, 320 * 3 * 11 + 224);
    }

  const int w = 12, h = 9;
  ovktest::Guarded<uint8_t> src(size_t(w * h));
  ovktest::Guarded<float> dst(size_t(6 * w * h));
  ovktest::GuardedBytes buf(size_t(bufSize(false, true, w, h, 5, 5)));
  src.fill(9);
  dst.fill(-1.0f);
  // Must follow the fills and precede the calls: unchanged() compares with the contents at this
  // point.
  dst.snapshot(), buf.snapshot();
  const uint8_t* p = src.data();
  float* d = dst.data();
  uint8_t* b = buf.data();
  // The fields after want stand in the order of the call's arguments; the border value, passed as
  // 0, is the one argument left out.
  struct C {
    StatusCode want;
    const uint8_t* s;
    int ss;
    float* d;
    int ds;
    ImageSize r;
    int kind, ap, win, border;
    uint8_t* b;
  };
  // The rows depart from a valid call. With w = 12 a record row needs 24 * 12 = 288 bytes: 20 * w
  // = 240 is too short, while 290 is long enough but no multiple of 4. Scharr with aperture 5 is
  // refused as a pair, though each value is accepted elsewhere.
  const C cases[] = {
      {StatusNullPointer, nullptr, w, d, 24 * w, {w, h}, 0, 3, 3, 1, b},
      {StatusNullPointer, p, w, nullptr, 24 * w, {w, h}, 0, 3, 3, 1, b},
      {StatusNullPointer, p, w, d, 24 * w, {w, h}, 0, 3, 3, 1, nullptr},
      {StatusBadSize, p, w, d, 24 * w, {w, 0}, 0, 3, 3, 1, b},
      {StatusBadStep, p, w - 1, d, 24 * w, {w, h}, 0, 3, 3, 1, b},
      {StatusBadStep, p, w, d, 20 * w, {w, h}, 0, 3, 3, 1, b},
      {StatusStepNotElementMultiple, p, w, d, 24 * w + 2, {w, h}, 0, 3, 3, 1, b},
      {StatusBadArgument, p, w, d, 24 * w, {w, h}, 3, 3, 3, 1, b},
      {StatusBadArgument, p, w, d, 24 * w, {w, h}, -1, 3, 3, 1, b},
      {StatusBadSize, p, w, d, 24 * w, {w, h}, EigenKernelScharr, 5, 3, 1, b},
      {StatusBadSize, p, w, d, 24 * w, {w, h}, 0, 4, 3, 1, b},
      {StatusBadSize, p, w, d, 24 * w, {w, h}, 0, 3, 1, 1, b},
      {StatusBadBorderType, p, w, d, 24 * w, {w, h}, 0, 3, 3, 0x1001, b},
      {StatusBadBorderType, p, w, d, 24 * w, {w, h}, 0, 3, 3, BorderWrap, b},
  };
  for (const C& c : cases) {
    EXPECT_EQ(ovkiEigenValsVecsBorder_8u32f_C1R(c.s, c.ss, c.d, c.ds, c.r, c.kind, c.ap, c.win, c.border, 0, c.b),
              c.want);
    // Checked inside the loop since the snapshot is taken once: the first failure then points at
    // the call that wrote.
    EXPECT_TRUE(dst.unchanged() && buf.unchanged());
  }
  EXPECT_EQ(ovkiMinEigenVal_8u32f_C1R(p, w, d, 4 * w - 4, {w, h}, 0, 3, 3, b), StatusBadStep);
  // The source holds 108 bytes, fewer than a float image of this size, so the call has to be
  // refused before it reads pixels.
  EXPECT_EQ(ovkiEigenValsVecs_32f_C1R(reinterpret_cast<const float*>(p), 4 * w, d, 24 * w - 4, {w, h}, 0, 3, 3, b),
            StatusBadStep);
  EXPECT_EQ(ovkiMinEigenVal_32f_C1R(reinterpret_cast<const float*>(p), 4 * w + 1, d, 4 * w, {w, h}, 0, 3, 3, b),
            StatusStepNotElementMultiple);
  EXPECT_TRUE(dst.unchanged() && buf.unchanged());
}

}  // namespace
