// Derivative filters on 16s and 32f images: every mask against a plain
// double reference of the bordered source (16s exact with saturation, 32f
// within 1e-6 of the sum of |weight x pixel|), against cv::Sobel, cv::Scharr
// and cv::filter2D with the signs of each mask, in place against a separate
// destination, work buffers and sources ending at an unreadable page, and
// argument checks in order with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;
template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImageSize, MaskSizeCode, BorderType, T, uint8_t*);
using Query = StatusCode (*)(ImageSize, MaskSizeCode, DataTypeCode, DataTypeCode, int, int*);

// How OpenCV computes the same mask: Sobel/Scharr derivative orders and a
// sign, or filter2D (dx < 0).
struct CvForm {
  // sign is handed to OpenCV as its scale argument. OpenCV's first x derivative takes right minus
  // left, so a row of {1, 0, -1} needs sign -1 and {-1, 0, 1} needs 1. With dx < 0 neither dy nor
  // sign is read.
  int dx, dy, sign;
  bool scharr;
};

template <class T>
struct Case {
  const char* name;
  Fn<T> fn;
  Query query;
  bool has5;
  // The weights apply unflipped: col[j] * row[i] multiplies the pixel at (x + i - 1, y + j - 1).
  // For SobelVert the middle mask row is 2 x {1, 0, -1}, so the result is left minus right.
  int col3[3], row3[3];  // mask = col (top to bottom) x row (left to right)
  int col5[5], row5[5];
  CvForm cv;
};

// Order matters: WorkedValues picks entries 2, 6 and 8 by index, and checks() runs a 5x5 mask on
// entry 0, so that entry must keep has5 true.
const Case<float> k32[] = {
    {"SobelVert", ovkiFilterSobelVertBorder_32f_C1R, ovkiFilterSobelVertBorderGetBufferSize, true, {1, 2, 1},
     {1, 0, -1}, {1, 4, 6, 4, 1}, {1, 2, 0, -2, -1}, {1, 0, -1, false}},
    {"SobelNegVert", ovkiFilterSobelNegVertBorder_32f_C1R, ovkiFilterSobelNegVertBorderGetBufferSize, true,
     {1, 2, 1}, {-1, 0, 1}, {1, 4, 6, 4, 1}, {-1, -2, 0, 2, 1}, {1, 0, 1, false}},
    {"SobelHoriz", ovkiFilterSobelHorizBorder_32f_C1R, ovkiFilterSobelHorizBorderGetBufferSize, true, {-1, 0, 1},
     {1, 2, 1}, {-1, -2, 0, 2, 1}, {1, 4, 6, 4, 1}, {0, 1, 1, false}},
    {"SobelHorizSecond", ovkiFilterSobelHorizSecondBorder_32f_C1R, ovkiFilterSobelHorizSecondBorderGetBufferSize,
     true, {1, -2, 1}, {1, 2, 1}, {1, 0, -2, 0, 1}, {1, 4, 6, 4, 1}, {0, 2, 1, false}},
    {"SobelVertSecond", ovkiFilterSobelVertSecondBorder_32f_C1R, ovkiFilterSobelVertSecondBorderGetBufferSize, true,
     {1, 2, 1}, {1, -2, 1}, {1, 4, 6, 4, 1}, {1, 0, -2, 0, 1}, {2, 0, 1, false}},
    {"ScharrVert", ovkiFilterScharrVertMaskBorder_32f_C1R, ovkiFilterScharrVertMaskBorderGetBufferSize, false,
     {3, 10, 3}, {-1, 0, 1}, {}, {}, {1, 0, 1, true}},
    {"ScharrHoriz", ovkiFilterScharrHorizMaskBorder_32f_C1R, ovkiFilterScharrHorizMaskBorderGetBufferSize, false,
     {-1, 0, 1}, {3, 10, 3}, {}, {}, {0, 1, 1, true}},
    {"PrewittVert", ovkiFilterPrewittVertBorder_32f_C1R, ovkiFilterPrewittVertBorderGetBufferSize, false, {1, 1, 1},
     {1, 0, -1}, {}, {}, {-1, 0, 1, false}},
    {"PrewittHoriz", ovkiFilterPrewittHorizBorder_32f_C1R, ovkiFilterPrewittHorizBorderGetBufferSize, false,
     {-1, 0, 1}, {1, 1, 1}, {}, {}, {-1, 0, 1, false}},
};

// WorkedValues uses entries 0 and 2, and checks() needs 5x5 support in entry 0. The size queries
// are the same functions as in k32; the data type arguments from kType tell the two pixel types
// apart.
const Case<int16_t> k16[] = {
    {"SobelVert", ovkiFilterSobelVertBorder_16s_C1R, ovkiFilterSobelVertBorderGetBufferSize, true, {1, 2, 1},
     {1, 0, -1}, {1, 4, 6, 4, 1}, {1, 2, 0, -2, -1}, {1, 0, -1, false}},
    {"SobelHoriz", ovkiFilterSobelHorizBorder_16s_C1R, ovkiFilterSobelHorizBorderGetBufferSize, true, {-1, 0, 1},
     {1, 2, 1}, {-1, -2, 0, 2, 1}, {1, 4, 6, 4, 1}, {0, 1, 1, false}},
    {"ScharrVert", ovkiFilterScharrVertMaskBorder_16s_C1R, ovkiFilterScharrVertMaskBorderGetBufferSize, false,
     {3, 10, 3}, {-1, 0, 1}, {}, {}, {1, 0, 1, true}},
    {"ScharrHoriz", ovkiFilterScharrHorizMaskBorder_16s_C1R, ovkiFilterScharrHorizMaskBorderGetBufferSize, false,
     {-1, 0, 1}, {3, 10, 3}, {}, {}, {0, 1, 1, true}},
    {"PrewittVert", ovkiFilterPrewittVertBorder_16s_C1R, ovkiFilterPrewittVertBorderGetBufferSize, false, {1, 1, 1},
     {1, 0, -1}, {}, {}, {-1, 0, 1, false}},
    {"PrewittHoriz", ovkiFilterPrewittHorizBorder_16s_C1R, ovkiFilterPrewittHorizBorderGetBufferSize, false,
     {-1, 0, 1}, {1, 1, 1}, {}, {}, {-1, 0, 1, false}},
};

template <class T>
constexpr DataTypeCode kType = std::is_same_v<T, float> ? Type32f : Type16s;

// Value the mask sees at (x, y), which may lie outside the region. The low four bits of border
// choose how outside pixels are made, and the next four name the sides whose neighbours are real
// memory.
template <class T>
double sourceRef(const Plane<T>& p, int x, int y, int border, double v) {
  // With all four sides in memory there is nothing to make up. This has to come first, since the
  // word 0xF0 carries no border type to resolve with.
  if ((border & 0xF0) == 0xF0) return p.at(x, y, 0);
  bool c;
  y = ovktest::resolveInMem(y, p.h, border & 0xF, border & BorderInMemTop, border & BorderInMemBottom, c);
  // A position whose row falls in a constant border is v whatever its column, so a corner is
  // constant as soon as one axis is.
  if (c) return v;
  x = ovktest::resolveInMem(x, p.w, border & 0xF, border & BorderInMemLeft, border & BorderInMemRight, c);
  if (c) return v;
  return p.at(x, y, 0);
}

// mag sets the scale of the float tolerance. Derivative weights cancel, so a sum near zero can
// come from large terms, and its rounding error follows the terms, not the sum.
struct Ref {
  std::vector<double> sum, mag;  // the mask's sum and the sum of |weight x pixel|
};

// Direct sum over side x side pixels, without splitting the mask into passes. For 16s it is exact:
// weights and pixels are integers, and the largest total, 96 x 32768 = 3145728 for a 5x5 Sobel, is
// far inside what a double holds.
template <class T>
Ref plainRef(const Case<T>& k, int side, const Plane<T>& p, int border, double v) {
  const int* col = side == 3 ? k.col3 : k.col5;
  const int* row = side == 3 ? k.row3 : k.row5;
  const int r = side / 2;
  Ref out{std::vector<double>(size_t(p.w) * p.h), std::vector<double>(size_t(p.w) * p.h)};
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      double s = 0, m = 0;
      for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
          const double t = col[j] * row[i] * sourceRef(p, x + i - r, y + j - r, border, v);
          s += t;
          m += std::fabs(t);
        }
      out.sum[size_t(y) * p.w + x] = s;
      out.mag[size_t(y) * p.w + x] = m;
    }
  return out;
}

// Clamps without rounding, which is enough because integer weights on integer pixels give integer
// sums.
double sat16(double v) { return v < -32768 ? -32768 : v > 32767 ? 32767 : v; }

template <class T>
void expectNear(const std::vector<T>& got, const Ref& want, const char* what) {
  for (size_t i = 0; i < got.size(); ++i) {
    if constexpr (std::is_same_v<T, float>) {
      ASSERT_LE(std::fabs(got[i] - want.sum[i]), 1e-6 * want.mag[i] + 1e-30) << what << " at " << i;
    } else {
      ASSERT_EQ(got[i], sat16(want.sum[i])) << what << " at " << i;
    }
  }
}

template <class T>
int bufferSize(const Case<T>& k, ImageSize r, int mask) {
  int n = -1;
  EXPECT_EQ(k.query(r, mask, kType<T>, kType<T>, 1, &n), StatusOk);
  return n;
}

// Runs into a guarded destination with a guarded work buffer of exactly the
// queried size.
template <class T>
std::vector<T> run(const Case<T>& k, Plane<T>& p, int mask, int border, T v) {
  // The destination is packed, so a write past the last row's end lands in the canaries. The fill
  // of 91 makes skipped pixels show up in the comparison unless 91 happens to be right.
  ovktest::Guarded<T> dst(size_t(p.w) * p.h);
  dst.fill(T(91));
  // No slack beyond the queried size: a query that reports too little can show as a damaged canary
  // below.
  ovktest::GuardedBytes buf(size_t(bufferSize(k, {p.w, p.h}, mask)));
  EXPECT_EQ(k.fn(p.roi(), p.step(), dst.data(), p.w * int(sizeof(T)), {p.w, p.h}, mask, border, v, buf.data()),
            StatusOk);
  EXPECT_TRUE(dst.canariesIntact());
  EXPECT_TRUE(buf.canariesIntact());
  return dst.vec();
}

// Sizes on both sides of the limits used in inPlace, 17 x 2 for a 3x3 mask and 21 x 5 for 5x5:
// {16, 2} is too narrow, {17, 1} too low and {17, 2} just enough.
const ImageSize kRois[] = {{1, 1}, {2, 2}, {5, 4}, {16, 2}, {17, 1}, {17, 2}, {20, 4}, {21, 5}, {40, 9}, {301, 7}};

template <class T>
void againstPlain(const Case<T>* cases, size_t nCases, double lo, double hi) {
  // The low digit 1, 3 or 6 is the border type, the high digit the set of sides in memory. Mixed
  // words such as 0x43 make the sides of one image follow different rules.
  const int words[] = {BorderReplicate, BorderMirror, BorderConstant, 0x16, 0x21, 0x43, 0x86, 0xC1,
                       0x33,            0x36,         0xF0,           0xF3, 0xF6, 0x73, 0xB1};
  const ImageSize rois[] = {{1, 1}, {1, 3}, {2, 1}, {3, 2}, {16, 1}, {17, 2}, {20, 5}, {21, 5}, {37, 6}, {70, 3}};
  int seed = 500;
  for (size_t c = 0; c < nCases; ++c) {
    const Case<T>& k = cases[c];
    for (int side : {3, 5}) {
      if (side == 5 && !k.has5) continue;
      for (ImageSize r : rois)
        for (int b : words) {
          Plane<T> p(r.width, r.height, 1, 4, ++seed, lo, hi);
          const T v = T(lo + (hi - lo) * 0.3);
          const std::vector<T> got = run(k, p, side == 3 ? Mask3x3 : Mask5x5, b, v);
          expectNear(got, plainRef(k, side, p, b, v), k.name);
          // An ASSERT in expectNear leaves only that function, so the loop has to look for the
          // failure itself to name the combination and stop.
          if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << k.name << " " << side << " " << r.width << "x" << r.height << " b " << std::hex << b;
            return;
          }
        }
    }
  }
}

TEST(DerivWide, Float32AgainstPlainReference) { againstPlain(k32, std::size(k32), -100, 100); }
// With pixels up to 3000 in magnitude, 3x3 Sobel sums stay in range (8 x 3000 = 24000), while
// Scharr (32 x 3000) and 5x5 Sobel (96 x 3000) can reach the clamp.
TEST(DerivWide, Int16AgainstPlainReference) { againstPlain(k16, std::size(k16), -3000, 3000); }

// Values near the type's ends: every 16s mask saturates both ways.
TEST(DerivWide, Int16Saturates) {
  int seed = 40;
  for (const Case<int16_t>& k : k16)
    for (int side : {3, 5}) {
      if (side == 5 && !k.has5) continue;
      for (int b : {BorderReplicate, BorderMirror, BorderConstant}) {
        Plane<int16_t> p(33, 9, 1, 2, ++seed, -32768, 32767.99);
        const std::vector<int16_t> got = run(k, p, side == 3 ? Mask3x3 : Mask5x5, b, int16_t(-32768));
        expectNear(got, plainRef(k, side, p, b, -32768), k.name);
        int lo = 0, hi = 0;
        // The comparison above would pass even if no sum left the range. The counts make sure the
        // input drives results to both ends.
        for (int16_t g : got) lo += g == -32768, hi += g == 32767;
        EXPECT_GT(lo, 0) << k.name;
        EXPECT_GT(hi, 0) << k.name;
      }
    }
}

// OpenCV over the isolated region in float, constants through an explicit
// frame.
template <class T>
cv::Mat cvRef(const Case<T>& k, int side, Plane<T>& p, int border, double v) {
  const int r = side / 2;
  cv::Mat src, out;
  p.isolated().convertTo(src, CV_32F);
  int cvb = ovktest::cvBorder(border);
  // Sobel, Scharr and filter2D take no border value, so a frame of r pixels holding v is added
  // first. The pixels kept at the end have windows that stay inside the frame, which is why the
  // border mode used on the framed image does not matter.
  if ((border & 0xF) == BorderConstant) {
    cv::Mat framed;
    cv::copyMakeBorder(src, framed, r, r, r, r, cv::BORDER_CONSTANT, cv::Scalar(v));
    src = framed;
    cvb = cv::BORDER_REPLICATE;
  }
  if (k.cv.dx < 0) {
    cv::Mat kern(side, side, CV_32F);
    const int* col = side == 3 ? k.col3 : k.col5;
    const int* row = side == 3 ? k.row3 : k.row5;
    for (int j = 0; j < side; ++j)
      for (int i = 0; i < side; ++i) kern.at<float>(j, i) = float(col[j] * row[i]);
    // filter2D correlates rather than convolves, so the weights go in as the tables give them.
    cv::filter2D(src, out, CV_32F, kern, cv::Point(r, r), 0, cvb);
  } else if (k.cv.scharr) {
    cv::Scharr(src, out, CV_32F, k.cv.dx, k.cv.dy, k.cv.sign, 0, cvb);
  } else {
    cv::Sobel(src, out, CV_32F, k.cv.dx, k.cv.dy, side, k.cv.sign, 0, cvb);
  }
  // Cuts the frame off again: a 5x4 region with a 3x3 mask was filtered as 7x6, and its result
  // starts at (1, 1).
  if ((border & 0xF) == BorderConstant) out = out(cv::Rect(r, r, p.w, p.h)).clone();
  return out;
}

// Only borders with no side in memory are compared, because cvRef works on the isolated region.
// plainRef serves just for its magnitudes; the float tolerance is twice that of expectNear, since
// OpenCV's float result is rounded too.
template <class T>
void againstCv(const Case<T>* cases, size_t nCases, double lo, double hi) {
  int seed = 0;
  for (size_t c = 0; c < nCases; ++c) {
    const Case<T>& k = cases[c];
    for (int side : {3, 5}) {
      if (side == 5 && !k.has5) continue;
      for (ImageSize r : kRois)
        for (int b : {BorderReplicate, BorderMirror, BorderConstant}) {
          Plane<T> p(r.width, r.height, 1, 3, ++seed, lo, hi);
          const T v = T(lo + (hi - lo) * 0.7);
          const std::vector<T> got = run(k, p, side == 3 ? Mask3x3 : Mask5x5, b, v);
          const cv::Mat want = cvRef(k, side, p, b, v);
          const Ref mag = plainRef(k, side, p, b, v);
          for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
              const size_t i = size_t(y) * r.width + x;
              if constexpr (std::is_same_v<T, float>)
                ASSERT_LE(std::fabs(got[i] - want.at<float>(y, x)), 2e-6 * mag.mag[i] + 1e-30)
                    << k.name << " " << side << " " << r.width << "x" << r.height << " b " << b;
              else
                ASSERT_EQ(got[i], sat16(want.at<float>(y, x)))
                    << k.name << " " << side << " " << r.width << "x" << r.height << " b " << b;
            }
        }
    }
  }
}

TEST(DerivWide, Float32AgainstOpenCv) { againstCv(k32, std::size(k32), -1000, 1000); }
// Full-range pixels still give exact float sums: 96 x 32768 = 3145728 is below 2^24, up to which
// floats hold every integer. That is why 16s can be compared for equality.
TEST(DerivWide, Int16AgainstOpenCv) { againstCv(k16, std::size(k16), -32768, 32767.99); }

// pDst equal to pSrc gives the separate destination's result bit for bit,
// for every kind, with and without rows in memory above and below (32f with
// every side in memory: up to rounding, the two take different paths).
template <class T>
void inPlace(const Case<T>* cases, size_t nCases) {
  const ImageSize rois[] = {{1, 1}, {3, 2}, {17, 2}, {21, 3}, {21, 5}, {40, 6}, {64, 33}};
  int seed = 70;
  for (size_t c = 0; c < nCases; ++c) {
    const Case<T>& k = cases[c];
    for (int side : {3, 5}) {
      if (side == 5 && !k.has5) continue;
      const int mask = side == 3 ? Mask3x3 : Mask5x5;
      for (ImageSize r : rois)
        for (int b : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), 0x33, 0x13, 0x21, 0xF0, 0xF3}) {
          Plane<T> p(r.width, r.height, 1, 2, ++seed, -500, 500);
          // Must come before the in-place call, which overwrites the source pixels in p.
          const std::vector<T> want = run(k, p, mask, b, T(5));
          std::vector<uint8_t> buf(size_t(bufferSize(k, r, mask)));
          ASSERT_EQ(k.fn(p.roi(), p.step(), p.roi(), p.step(), r, mask, b, T(5), buf.data()), StatusOk);
          // 32f with every side in memory: in place runs the buffered path,
          // a separate destination the direct one; they agree up to rounding.
          const bool small = side == 3 ? (r.width < 17 || r.height < 2) : (r.width < 21 || r.height < 5);
          // Below the size limits equality is demanded even with four sides in memory. For 0xF0 in
          // 32f, {17, 2} gets the tolerance with a 3x3 mask but must match exactly with 5x5.
          const bool paths = std::is_same_v<T, float> && (b & 0xF0) == 0xF0 && !small;
          for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
              if (paths)
                ASSERT_NEAR(double(p.at(x, y, 0)), double(want[size_t(y) * r.width + x]), 0.1);
              else
                ASSERT_EQ(p.at(x, y, 0), want[size_t(y) * r.width + x])
                    << k.name << " " << side << " " << r.width << "x" << r.height << " b " << std::hex << b;
            }
        }
    }
  }
}

TEST(DerivWide, InPlaceEqualsSeparate) {
  inPlace(k32, std::size(k32));
  inPlace(k16, std::size(k16));
}

TEST(DerivWide, WorkedValues) {
  // Constant 100 over zeros: the horizontal Sobel's first row is -400
  // inside, -300 at the corners; Scharr horizontal -1600 and -1300.
  Plane<float> z(32, 8, 1, 0, 1, 0, 0);
  // Entry 2 is SobelHoriz. Inside the first row only the window's top row is border: -(1 + 2 + 1)
  // x 100 = -400. At the corner the lower left pixel is border too and adds 100, giving -300.
  std::vector<float> g = run(k32[2], z, Mask3x3, BorderConstant, 100.f);
  EXPECT_EQ(g[0], -300.f);
  EXPECT_EQ(g[5], -400.f);
  EXPECT_EQ(g[7 * 32 + 5], 400.f);
  EXPECT_EQ(g[3 * 32 + 5], 0.f);
  g = run(k32[6], z, Mask3x3, BorderConstant, 100.f);
  EXPECT_EQ(g[0], -1300.f);
  EXPECT_EQ(g[1], -1600.f);
  // The vertical Sobel takes left minus right, the vertical Scharr right
  // minus left, on a ramp rising to the right.
  Plane<int16_t> ramp(24, 4, 1, 0, 1, 0, 0);
  for (int x = 0; x < 24; ++x)
    for (int y = 0; y < 4; ++y) ramp.data[size_t(y) * 24 + x] = int16_t(3 * x);
  std::vector<int16_t> s = run(k16[0], ramp, Mask3x3, BorderReplicate, int16_t(0));
  // At x = 5 the left pixel is 12 and the right 18: (12 - 18) x (1 + 2 + 1) = -24. Scharr below
  // gives (18 - 12) x (3 + 10 + 3) = 96.
  EXPECT_EQ(s[5], -24);
  s = run(k16[2], ramp, Mask3x3, BorderReplicate, int16_t(0));
  EXPECT_EQ(s[5], 96);
  // Mirror: the horizontal filters give zeros in the first and last rows.
  Plane<float> p(40, 6, 1, 0, 7);
  // The mirror does not repeat the edge row: the row above row 0 is row 1, which is also the one
  // below, so the weights -1 and 1 cancel.
  g = run(k32[8], p, Mask3x3, BorderMirror, 0.f);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(std::fabs(g[x]) + std::fabs(g[5 * 40 + x]), 0.f);
}

// A source whose last row ends at an unreadable page: no kind reads past the
// last element the results need, for every width.
template <class T>
void readsEnd(const Case<T>* cases, size_t nCases) {
  for (int side : {3, 5})
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 2, 5, 6}) {
        // The region fills the allocation up to its end. Only the status is asserted further down;
        // a read too far shows as a crash instead.
        ovktest::Guarded<T> src(size_t(w) * h);
        for (int i = 0; i < w * h; ++i) src[i] = T(i % 61);
        std::vector<T> dst(size_t(w) * h);
        for (size_t c = 0; c < nCases; ++c) {
          const Case<T>& k = cases[c];
          if (side == 5 && !k.has5) continue;
          const int mask = side == 3 ? Mask3x3 : Mask5x5;
          std::vector<uint8_t> buf(size_t(bufferSize(k, {w, h}, mask)));
          // None of these words puts the bottom or right side in memory, so the region's last
          // element is the last one a filter can need.
          for (int b : {int(BorderMirror), int(BorderReplicate), BorderConstant | BorderInMemTop})
            ASSERT_EQ(k.fn(src.data(), w * int(sizeof(T)), dst.data(), w * int(sizeof(T)), {w, h}, mask, b, T(1),
                           buf.data()),
                      StatusOk);
        }
      }
}

TEST(DerivWide, ReadsEndAtLastNeededElement) {
  readsEnd(k32, std::size(k32));
  readsEnd(k16, std::size(k16));
}

// Several calls break more than one rule and expect the status of the earliest check, which pins
// the order: null pointers, size, steps, mask size, border type.
template <class T>
void checks(const Case<T>* cases, size_t nCases) {
  Plane<T> p(20, 6, 1, 0, 3);
  constexpr int e = sizeof(T);
  ovktest::Guarded<T> dst(120);
  dst.fill(T(7));
  dst.snapshot();
  // Only rejected calls get this buffer, so its size does not matter; the two calls that run use
  // big.
  uint8_t buf[64];
  const T* s = p.roi();
  T* d = dst.data();
  const int st = 20 * e;
  for (size_t c = 0; c < nCases; ++c) {
    Fn<T> f = cases[c].fn;
    EXPECT_EQ(f(nullptr, st, d, st, {20, 6}, Mask3x3, BorderReplicate, 0, buf), StatusNullPointer);
    EXPECT_EQ(f(s, st, nullptr, st, {0, 6}, Mask3x3, BorderReplicate, 0, buf), StatusNullPointer);
    EXPECT_EQ(f(s, st, d, st, {20, 6}, Mask3x3, BorderReplicate, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(f(s, st + 1, d, st, {0, 6}, Mask3x3, BorderReplicate, 0, buf), StatusBadSize);
    EXPECT_EQ(f(s, st, d, st, {20, -1}, 44, 2, 0, buf), StatusBadSize);
    EXPECT_EQ(f(s, st + 1, d, st, {20, 6}, 44, 2, 0, buf), StatusStepNotElementMultiple);
    EXPECT_EQ(f(s, st, d, st + e / 2, {20, 6}, 44, 2, 0, buf), StatusStepNotElementMultiple);
    if (e == 4) {
      EXPECT_EQ(f(s, 2, d, st, {20, 6}, Mask3x3, BorderReplicate, 0, buf), StatusStepNotElementMultiple);
    }
    EXPECT_EQ(f(s, st, d, st, {20, 6}, 44, 2, 0, buf), StatusBadMaskSize);
    if (!cases[c].has5) {
      EXPECT_EQ(f(s, st, d, st, {20, 6}, Mask5x5, 2, 0, buf), StatusBadMaskSize);
    }
    // 0x10, 0x30 and 0x70 name sides but no type, which is accepted only when all four sides are
    // in memory.
    for (int b : {0x02, 0x04, 0x05, 0x07, 0x00, 0x10, 0x30, 0x70, 0x14, 0x35, 0x100, -1, 0x108})
      EXPECT_EQ(f(s, st, d, st, {20, 6}, Mask3x3, b, 0, buf), StatusBadBorderType) << c << " " << b;
  }
  EXPECT_TRUE(dst.unchanged());
  // Zero and negative source steps pass the checks.
  std::vector<uint8_t> big(4096);
  EXPECT_EQ(cases[0].fn(s, 0, d, st, {20, 6}, Mask3x3, BorderMirror, 0, big.data()), StatusOk);
  // s + 100 is row 5 of the 20 x 6 image, so the negative step walks rows 5 down to 1, all inside
  // the plane.
  EXPECT_EQ(cases[0].fn(s + 100, -st, d, st, {20, 5}, Mask5x5, BorderReplicate, 0, big.data()), StatusOk);
}

TEST(DerivWide, ChecksInOrderWriteNothing) {
  checks(k32, std::size(k32));
  checks(k16, std::size(k16));
}

}  // namespace
