// Harris corner response against cv::cornerHarris (same window, aperture, k
// and border, our scale set to OpenCV's derivative scale to the fourth
// power): within 1e-4 of the response range, for 8u and 32f sources, whole
// region calls and the strip and tile plan; central differences against a
// plain reference; the size query; every argument check with guarded memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "feature_images.h"
#include "ovkcv.h"

namespace {

cv::Mat image8u(int w, int h, uint32_t seed) { return ovktest::noiseImage(w, h, seed, 5, 1.0); }

// Returns the library's own answer for the work buffer size in bytes, always for one channel. The
// check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
int bufSize(int w, int h, MaskSizeCode mask, int n, DataTypeCode t) {
  int s = 0;
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({w, h}, mask, n, t, 1, &s), StatusOk);
  return s;
}

// Runs our Harris on img (8u, or converted to 32f when f32).
cv::Mat ours(const cv::Mat& img, bool f32, DerivativeKernel kind, MaskSizeCode mask, int n, float k, float scale,
             BorderType border, float value = 0) {
  const int w = img.cols, h = img.rows;
  // The buffer holds exactly the reported number of bytes, so a size query that answers too little
  // shows up as a damaged canary after the call.
  ovktest::GuardedBytes buf(size_t(bufSize(w, h, mask, n, f32 ? Type32f : Type8u)));
  // The fill of -7 makes a pixel the call leaves unwritten stand out in the comparison, where a
  // zero could pass for a flat response.
  cv::Mat dst(h, w, CV_32FC1, cv::Scalar(-7));
  StatusCode st;
  if (f32) {
    cv::Mat src;
    img.convertTo(src, CV_32F);
    st = ovkiHarrisCorner_32f_C1R(src.ptr<float>(), int(src.step), dst.ptr<float>(), int(dst.step), {w, h}, kind, mask,
                                  n, k, scale, border, value, buf.data());
  } else {
    // The 8u form takes its border value as a source pixel, so the float is narrowed here; callers
    // must pass whole values from 0 to 255, such as the 40 and 90 used below.
    st = ovkiHarrisCorner_8u32f_C1R(img.data, int(img.step), dst.ptr<float>(), int(dst.step), {w, h}, kind, mask, n, k,
                                    scale, border, uint8_t(value), buf.data());
  }
  EXPECT_EQ(st, StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  return dst;
}

// Largest difference relative to the reference's range.
double relErr(const cv::Mat& got, const cv::Mat& want) {
  double lo, hi;
  cv::minMaxLoc(want, &lo, &hi);
  cv::Mat d;
  cv::absdiff(got, want, d);
  double m;
  cv::minMaxLoc(d, nullptr, &m);
  // The floor of 1e-30 keeps the division defined when the reference is flat: two equal flat
  // images then give 0, and a real difference gives a huge ratio.
  return m / std::max(hi - lo, 1e-30);
}

// One comparison with OpenCV. The two border fields must name the same rule in each library's
// terms, and an aperture of -1 asks cornerHarris for the Scharr kernel.
struct Case {
  int w, h, block, aperture;
  int cvBorder;
  BorderType border;
};

TEST(Harris, MatchesOpenCv) {
  // The 5x4, 9x7 and 12x10 images are small enough for the border rule to reach a large share of
  // the pixels. Block 1 makes the window a single pixel, which leaves only the derivative border
  // at work.
  const Case cases[] = {
      {5, 4, 3, 3, cv::BORDER_REPLICATE, BorderReplicate},     {9, 7, 3, 3, cv::BORDER_REPLICATE, BorderReplicate},
      {64, 48, 3, 3, cv::BORDER_REPLICATE, BorderReplicate},   {200, 150, 3, 3, cv::BORDER_REPLICATE, BorderReplicate},
      {200, 150, 5, 3, cv::BORDER_REFLECT_101, BorderMirror},  {131, 97, 3, 5, cv::BORDER_REPLICATE, BorderReplicate},
      {131, 97, 7, 5, cv::BORDER_REFLECT_101, BorderMirror},   {150, 120, 3, -1, cv::BORDER_REPLICATE, BorderReplicate},
      {150, 120, 5, 3, cv::BORDER_CONSTANT, BorderConstant},   {40, 300, 1, 3, cv::BORDER_REPLICATE, BorderReplicate},
      {12, 10, 7, 5, cv::BORDER_REPLICATE, BorderReplicate},  {50, 40, 1, 3, cv::BORDER_REFLECT_101, BorderMirror},
      {50, 40, 1, 5, cv::BORDER_REFLECT_101, BorderMirror},
  };
  uint32_t seed = 3;
  for (const Case& c : cases) {
    const cv::Mat img = image8u(c.w, c.h, seed++);
    // Scharr uses a 3x3 mask, so the -1 becomes 3 before it sets the derivative scale and the mask
    // code.
    const int ap = c.aperture < 0 ? 3 : c.aperture;
    const double k = 0.04;
    for (bool f32 : {false, true}) {
      cv::Mat src = img;
      if (f32) img.convertTo(src, CV_32F);
      cv::Mat want;
      cv::cornerHarris(src, want, c.block, c.aperture, k, c.cvBorder);
      // OpenCV divides each derivative by this factor: 2^(aperture-1) times the block size,
      // doubled for Scharr and times 255 for 8u sources. For aperture 3, block 3 and 8u that is 4
      // * 3 * 255 = 3060.
      double sc = double(1 << (ap - 1)) * c.block * (c.aperture < 0 ? 2.0 : 1.0) * (f32 ? 1.0 : 255.0);
      sc = 1.0 / sc;
      // The response is of fourth degree in the derivatives (a product of two sums of squares), so
      // a factor on each derivative comes out as its fourth power. The power is taken in double
      // and rounded to float once.
      const float scale = float(sc * sc * sc * sc);
      const cv::Mat got = ours(img, f32, c.aperture < 0 ? DerivScharr : DerivSobel, ap == 5 ? Mask5x5 : Mask3x3,
                               c.block, float(k), scale, c.border);
      EXPECT_LE(relErr(got, want), 1e-4) << c.w << "x" << c.h << " block " << c.block << " aperture " << c.aperture
                                         << " border " << c.border << " f32 " << f32;
    }
  }
}

TEST(Harris, InMemoryRegionOfALargerImage) {
  const cv::Mat big = image8u(140, 110, 17);
  // The region leaves at least 10 pixels of image on each side. The widest reach is 3 for window 7
  // plus 1 for the 3x3 derivative, so no read leaves the large image.
  const cv::Rect roi(10, 12, 117, 85);
  // Odd windows only: an even window here reaches one pixel further right and
  // down than the reference's centred anchor.
  for (int block : {3, 5, 7}) {
    cv::Mat want;
    // The reference runs over the whole image and is cropped afterwards, so its own replicated
    // border lies too far away to influence the pixels compared.
    cv::cornerHarris(big, want, block, 3, 0.04, cv::BORDER_REPLICATE);
    const double sc = 1.0 / (4.0 * block * 255.0);
    const cv::Mat sub = big(roi);
    const int w = roi.width, h = roi.height;
    std::vector<uint8_t> buf(size_t(bufSize(w, h, Mask3x3, block, Type8u)));
    cv::Mat dst(h, w, CV_32FC1);
    // The source pointer lies inside the large image, so the step must be that image's. With
    // BorderInMemAll the pixels around the region are read from memory instead of being made up.
    ASSERT_EQ(ovkiHarrisCorner_8u32f_C1R(sub.data, int(big.step), dst.ptr<float>(), int(dst.step), {w, h}, DerivSobel,
                                         Mask3x3, block, 0.04f, float(sc * sc * sc * sc), BorderInMemAll, 0, buf.data()),
              StatusOk);
    EXPECT_LE(relErr(dst, want(roi)), 1e-4) << block;
  }
}

// Plain reference: central differences with the border rules, products,
// window sums with the product frame, response in double.
std::vector<double> centralRef(const cv::Mat& img, int n, double k, double scale, int kind, double value) {
  const int w = img.cols, h = img.rows;
  // Reads a pixel with the border rule applied. Only one pixel beyond an edge is ever asked for,
  // so mirror needs just two cases: -1 reads 1 and h reads h - 2. The min and max keep an image
  // one pixel wide or high in range.
  auto S = [&](int x, int y) -> double {
    if (y < 0 || y >= h) {
      if (kind == BorderConstant) return value;
      y = kind == BorderReplicate ? std::clamp(y, 0, h - 1) : (y < 0 ? std::min(1, h - 1) : std::max(h - 2, 0));
    }
    if (x < 0 || x >= w) {
      if (kind == BorderConstant) return value;
      x = kind == BorderReplicate ? std::clamp(x, 0, w - 1) : (x < 0 ? std::min(1, w - 1) : std::max(w - 2, 0));
    }
    return img.at<uint8_t>(y, x);
  };
  std::vector<double> xx(size_t(w) * h), xy(xx.size()), yy(xx.size()), out(xx.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // dx is right minus left but dy is upper minus lower. The sign of dy only flips the mixed
      // product, whose sum is squared in the response, so the direction does not affect the
      // result.
      const double dx = S(x + 1, y) - S(x - 1, y), dy = S(x, y - 1) - S(x, y + 1);
      xx[y * w + x] = dx * dx, xy[y * w + x] = dx * dy, yy[y * w + x] = dy * dy;
    }
  // Reads a product with the border rule applied a second time, now to the product planes. A
  // constant border counts products outside the image as 0, whatever the pixel border value is;
  // mirror maps -1 to 1 and w to w - 2.
  auto P = [&](const std::vector<double>& p, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) {
      if (kind == BorderConstant) return 0.0;
      if (kind == BorderReplicate) x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
      else x = x < 0 ? -x : x >= w ? 2 * w - 2 - x : x, y = y < 0 ? -y : y >= h ? 2 * h - 2 - y : y;
    }
    return p[y * w + x];
  };
  // An even window reaches one pixel further right and down than left and up: n = 4 covers offsets
  // -1 to 2, n = 3 covers -1 to 1, and n = 2 covers 0 to 1.
  const int hl = (n - 1) / 2, hr = n / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // a, b and c gather the window sums of dx*dx, dx*dy and dy*dy. The response is then the
      // determinant a*c - b*b less k times the squared trace a + c.
      double a = 0, b = 0, c = 0;
      for (int j = -hl; j <= hr; ++j)
        for (int i = -hl; i <= hr; ++i) a += P(xx, x + i, y + j), b += P(xy, x + i, y + j), c += P(yy, x + i, y + j);
      out[y * w + x] = scale * (a * c - b * b - k * (a + c) * (a + c));
    }
  return out;
}

TEST(Harris, CentralDifferencesAgainstReference) {
  const cv::Mat img = image8u(70, 50, 21);
  for (int n : {1, 2, 3, 4}) {
    // The casts give the list a single element type, which the deduced initializer list requires.
    for (BorderType b : {BorderType(BorderReplicate), BorderType(BorderMirror), BorderType(BorderConstant)}) {
      for (bool f32 : {false, true}) {
        // The border value 40 goes to all three border types, but in the reference only the
        // constant border reads it.
        const cv::Mat got = ours(img, f32, DerivCentral, Mask3x3, n, 0.05f, 1e-6f, b, 40);
        const auto want = centralRef(img, n, 0.05, 1e-6, b, 40);
        double lo = *std::min_element(want.begin(), want.end()), hi = *std::max_element(want.begin(), want.end());
        double m = 0;
        // One flat index serves both arrays because the result was allocated as a whole image, so
        // its rows follow each other without padding.
        for (int i = 0; i < img.cols * img.rows; ++i)
          m = std::max(m, std::abs(double(got.ptr<float>()[i]) - want[i]));
        EXPECT_LE(m / (hi - lo), 1e-5) << "window " << n << " border " << b << " f32 " << f32;
      }
    }
  }
}

TEST(Harris, ConstantImagesAndSmallRegions) {
  const cv::Mat flat(30, 40, CV_8UC1, cv::Scalar(90));
  // Replicate and mirror repeat the flat value beyond the edges, so each derivative is 0 and the
  // response must be exactly 0, with no rounding residue. The comparison with 0 gives a mask whose
  // set pixels are counted.
  for (BorderType b : {BorderType(BorderReplicate), BorderType(BorderMirror)})
    EXPECT_EQ(cv::countNonZero(ours(flat, false, DerivSobel, Mask5x5, 3, 0.04f, 1, b) != 0), 0);
  // A constant border equal to the image value leaves no edge either. With the value 0 in the next
  // check, the step from 90 to 0 at the rim must give a response.
  EXPECT_EQ(cv::countNonZero(ours(flat, true, DerivScharr, Mask3x3, 4, 0.04f, 1, BorderConstant, 90) != 0), 0);
  EXPECT_GT(cv::countNonZero(ours(flat, true, DerivSobel, Mask3x3, 3, 0.04f, 1, BorderConstant, 0) != 0), 0);
  // 1x1 with every derivative kind: all derivatives 0.
  const cv::Mat one(1, 1, CV_8UC1, cv::Scalar(200));
  // With replication, both neighbours on either axis are the one pixel itself, so the differences
  // cancel whatever its value.
  for (DerivativeKernel kd : {DerivativeKernel(DerivSobel), DerivativeKernel(DerivCentral)})
    EXPECT_EQ(ours(one, false, kd, Mask3x3, 1, 0.04f, 1, BorderReplicate).at<float>(0, 0), 0.0f);
}

TEST(Harris, BufferSize) {
  // The -1 must survive all refused calls, which shows that a failing query leaves its output
  // alone. The last query then has to overwrite it with a positive size even for a 1x1 image.
  int s = -1;
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({10, 10}, Mask3x3, 3, Type8u, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({0, 10}, Mask3x3, 3, Type8u, 1, &s), StatusBadSize);
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({10, 10}, 44, 3, Type8u, 1, &s), StatusBadMaskSize);
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({10, 10}, Mask3x3, 3, Type16s, 1, &s), StatusBadDataType);
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({10, 10}, Mask3x3, 3, Type8u, 2, &s), StatusBadChannelNumber);
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({10, 10}, Mask3x3, 0, Type8u, 1, &s), StatusBadSize);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(ovkiHarrisCornerGetBufferSize({1, 1}, Mask3x3, 1, Type32f, 1, &s), StatusOk);
  EXPECT_GT(s, 0);
}

// Runs a table of calls that each break the argument rules in one way, then one valid call. The
// same table serves both source types, with extra rows for float.
template <class S>
void checkErrors() {
  constexpr bool f32 = std::is_same_v<S, float>;
  const int w = 12, h = 9;
  ovktest::Guarded<S> src(size_t(w * h));
  ovktest::Guarded<float> dst(size_t(w * h));
  ovktest::GuardedBytes buf(size_t(bufSize(w, h, Mask3x3, 3, f32 ? Type32f : Type8u)));
  for (int i = 0; i < w * h; ++i) src[i] = S(i % 37);
  dst.fill(-1.0f);
  // The snapshots come after the fill, since they are the state that every refused call is
  // compared with.
  dst.snapshot(), buf.snapshot();
  const int ss = w * int(sizeof(S)), ds = 4 * w;
  // Gives both entry points one signature. The branch is chosen at compile time because the
  // pointer type S fits only one of the two functions.
  auto call = [&](const S* s, int sst, float* d, int dst_, ImageSize r, DerivativeKernel kd, MaskSizeCode m, int n,
                  BorderType b, uint8_t* pb) {
    if constexpr (f32) return ovkiHarrisCorner_32f_C1R(s, sst, d, dst_, r, kd, m, n, 0.04f, 1.0f, b, 0.0f, pb);
    else return ovkiHarrisCorner_8u32f_C1R(s, sst, d, dst_, r, kd, m, n, 0.04f, 1.0f, b, 0, pb);
  };
  const S* s = src.data();
  float* d = dst.data();
  uint8_t* b = buf.data();
  const ImageSize r{w, h};
  // The wanted status comes first, then the arguments in the order of the call; k, scale and
  // border value are fixed in the lambda.
  struct C {
    StatusCode want;
    const S* s;
    int ss;
    float* d;
    int ds;
    ImageSize r;
    DerivativeKernel kd;
    MaskSizeCode m;
    int n;
    BorderType border;
    uint8_t* b;
  };
  // Each row changes what it tests and keeps the valid values elsewhere. A destination step of 48
  // + 2 = 50 is no multiple of 4, and the 5x5 mask is refused for Scharr and central differences.
  std::vector<C> cases = {
      {StatusNullPointer, nullptr, ss, d, ds, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusNullPointer, s, ss, nullptr, ds, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusNullPointer, s, ss, d, ds, r, DerivSobel, Mask3x3, 3, BorderReplicate, nullptr},
      {StatusBadSize, s, ss, d, ds, {0, h}, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusBadSize, s, ss, d, ds, {w, -2}, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusStepNotElementMultiple, s, ss, d, ds + 2, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusBadDerivativeKernel, s, ss, d, ds, r, 3, Mask3x3, 3, BorderReplicate, b},
      {StatusBadMaskSize, s, ss, d, ds, r, DerivSobel, 44, 3, BorderReplicate, b},
      {StatusBadMaskSize, s, ss, d, ds, r, DerivScharr, Mask5x5, 3, BorderReplicate, b},
      {StatusBadMaskSize, s, ss, d, ds, r, DerivCentral, Mask5x5, 3, BorderReplicate, b},
      {StatusBadBorderType, s, ss, d, ds, r, DerivSobel, Mask3x3, 3, 256 | BorderReplicate, b},
      {StatusBadBorderType, s, ss, d, ds, r, DerivSobel, Mask3x3, 3, BorderWrap, b},
      {StatusBadBorderType, s, ss, d, ds, r, DerivSobel, Mask3x3, 3, BorderInMemTop, b},
      {StatusBadSize, s, ss, d, ds, r, DerivSobel, Mask3x3, 0, BorderReplicate, b},
      {StatusBadStep, s, -ss, d, ds, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
      {StatusBadStep, s, ss, d, -ds, r, DerivSobel, Mask3x3, 3, BorderReplicate, b},
  };
  // A source step can only miss the element size for float, as a uint8_t element is one byte. The
  // cast lets the in-place row compile for both types, because this is an ordinary if.
  if (f32) {
    cases.push_back({StatusStepNotElementMultiple, s, ss + 1, d, ds, r, DerivSobel, Mask3x3, 3, BorderReplicate, b});
    cases.push_back({StatusInPlaceRefused, reinterpret_cast<const S*>(d), ds, d, ds, r, DerivSobel, Mask3x3, 3,
                     BorderReplicate, b});
  }
  for (const C& c : cases) {
    EXPECT_EQ(call(c.s, c.ss, c.d, c.ds, c.r, c.kd, c.m, c.n, c.border, c.b), c.want);
    EXPECT_TRUE(dst.unchanged() && buf.unchanged());
  }
  // The valid call shows that the shared arguments are acceptable, so the refusals above come from
  // the changed ones. Its output is meant to change, hence only the canaries are checked.
  EXPECT_EQ(call(s, ss, d, ds, r, DerivSobel, Mask3x3, 3, BorderReplicate, b), StatusOk);
  EXPECT_TRUE(dst.canariesIntact() && buf.canariesIntact());
}

TEST(Harris, ArgumentErrors8u) { checkErrors<uint8_t>(); }
TEST(Harris, ArgumentErrors32f) { checkErrors<float>(); }

}  // namespace
