// Gray-scale morphology with a structuring function: zero values against
// cv::erode / cv::dilate with replicated edges; any values against the plain
// per-pixel model (8u with values far beyond the pixel range, 32f with NaN
// and signed zeros, in mask order); record sizes; errors in their order,
// writing nothing.
#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

// Runs gray-scale erosion and dilation through a record built from the mask values, and compares
// the output with a direct per-pixel computation. A record is built first and then passed to the
// calls that filter; the helpers that build and use it share one convention, that it begins one
// byte into its vector. The type alias pairs each pixel type with its value type, int32_t for
// uint8_t and float otherwise, so one template body serves both. The later tests pin down float
// edge cases, record sizes and which error wins when arguments have several faults.
template <class T>
using V = std::conditional_t<std::is_same_v<T, uint8_t>, int32_t, float>;

// The returned vector is one byte longer than the record, and byte 0 is padding, so callers pass
// on the whole vector and leave the offset to run. Failures are reported with EXPECT because
// gtest's ASSERT macros need a function returning void.
template <class T>
std::vector<uint8_t> makeSpec(ImageSize roi, const std::vector<V<T>>& vals, ImageSize m, ImagePoint a) {
  int size = 0;
  if constexpr (std::is_same_v<T, uint8_t>) {
    EXPECT_EQ(ovkiMorphGrayGetSize_8u_C1R(roi, vals.data(), m, &size), StatusOk);
    std::vector<uint8_t> spec(size + 1);  // the record at an odd address
    EXPECT_EQ(ovkiMorphGrayInit_8u_C1R(reinterpret_cast<MorphGraySpec*>(spec.data() + 1), roi, vals.data(), m, a),
              StatusOk);
    return spec;
  } else {
    EXPECT_EQ(ovkiMorphGrayGetSize_32f_C1R(roi, vals.data(), m, &size), StatusOk);
    std::vector<uint8_t> spec(size + 1);
    EXPECT_EQ(ovkiMorphGrayInit_32f_C1R(reinterpret_cast<MorphGraySpec*>(spec.data() + 1), roi, vals.data(), m, a),
              StatusOk);
    return spec;
  }
}

// Steps are in bytes, also for float. The spec argument must be the start of a vector from
// makeSpec for the same T, since the offset of 1 is added here.
template <class T>
StatusCode run(bool dilate, const T* s, int ss, T* d, int ds, ImageSize roi, int border, const uint8_t* spec) {
  const auto* sp = reinterpret_cast<const MorphGraySpec*>(spec + 1);
  if constexpr (std::is_same_v<T, uint8_t>)
    return dilate ? ovkiGrayDilateBorder_8u_C1R(s, ss, d, ds, roi, border, sp)
                  : ovkiGrayErodeBorder_8u_C1R(s, ss, d, ds, roi, border, sp);
  else
    return dilate ? ovkiGrayDilateBorder_32f_C1R(s, ss, d, ds, roi, border, sp)
                  : ovkiGrayErodeBorder_32f_C1R(s, ss, d, ds, roi, border, sp);
}

// The plain model: start value, sums in mask order, strict comparisons.
template <class T>
std::vector<T> model(bool dilate, const std::vector<T>& src, int W, int H, const std::vector<V<T>>& v, int w, int h,
                     int ax, int ay) {
  // The mask cell (ax, ay) lies on the output pixel, and coordinates outside the image are clamped
  // to the nearest edge. With a 5x3 mask anchored at (0, 2), pixel (0, 0) reads columns 0 to 4 and
  // rows -2 to 0, and all three rows become row 0.
  std::vector<T> out(src.size());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if constexpr (std::is_same_v<T, uint8_t>) {
        // 64 bits hold any pixel plus any int32 value without overflow. Starting from 0 or 255
        // means that sums beyond that end of the range never replace the start; the other end is
        // cut by the clamp after the loops.
        int64_t r = dilate ? 0 : 255;
        for (int j = 0; j < h; ++j)
          for (int i = 0; i < w; ++i) {
            const int sx = std::clamp(x + i - ax, 0, W - 1), sy = std::clamp(y + j - ay, 0, H - 1);
            const int64_t s = int64_t{src[sy * W + sx]} + v[j * w + i];
            if (dilate ? s > r : s < r) r = s;
          }
        out[y * W + x] = static_cast<uint8_t>(std::clamp<int64_t>(r, 0, 255));
      } else {
        float r = dilate ? -FLT_MAX : FLT_MAX;
        for (int j = 0; j < h; ++j)
          for (int i = 0; i < w; ++i) {
            const int sx = std::clamp(x + i - ax, 0, W - 1), sy = std::clamp(y + j - ay, 0, H - 1);
            const float s = src[sy * W + sx] + v[j * w + i];
            // The strict comparison is false for NaN, so a NaN sum is skipped, and false for equal
            // sums, so the earlier cell in mask order is kept. That decides the sign when +0 and
            // -0 meet.
            if (dilate ? s > r : s < r) r = s;
          }
        out[y * W + x] = r;
      }
    }
  return out;
}

struct MaskCase {
  int w, h, ax, ay;
};
// Anchors are zero-based and cover the centre, the bottom left (0, 2), the top right (6, 0) and
// the bottom right (1, 3), so a mixed-up axis or a mirrored mask changes which pixels are read.
const MaskCase kMasks[] = {{3, 3, 1, 1}, {5, 3, 0, 2}, {1, 1, 0, 0}, {7, 5, 6, 0}, {2, 4, 1, 3}};

template <class T>
void againstModels() {
  struct Size {
    int w, h;
  };
  // Sizes 1x1 and 3x2 are smaller than several masks, so a window can pass both opposite edges at
  // once.
  for (const Size sz : {Size{1, 1}, Size{3, 2}, Size{40, 13}, Size{200, 5}})
    for (const MaskCase& mc : kMasks)
      for (bool dilate : {false, true})
        for (bool zeros : {true, false}) {
          SCOPED_TRACE(::testing::Message() << sz.w << "x" << sz.h << " mask " << mc.w << "x" << mc.h << " anchor "
                                            << mc.ax << "," << mc.ay << " dilate " << dilate << " zeros " << zeros);
          const int W = sz.w, H = sz.h;
          // The seed depends only on the image and mask widths, so erosion and dilation, with zero
          // values or not, see the same pixels. The conversion to T below drops the fraction for
          // uint8_t.
          std::vector<double> r = ovktest::uniform<double>(static_cast<size_t>(W) * H, 0, 255, W * 31 + mc.w);
          std::vector<T> src(r.begin(), r.end());
          std::vector<V<T>> vals(static_cast<size_t>(mc.w) * mc.h, 0);
          if (!zeros) {
            std::vector<double> q = ovktest::uniform<double>(vals.size(), -300, 300, 77 + mc.h);
            for (size_t i = 0; i < vals.size(); ++i) vals[i] = static_cast<V<T>>(q[i]);
            if constexpr (std::is_same_v<T, uint8_t>) {
              // For a pixel of 10 the sum is 2147483657, which dilation must write as 255. The
              // minimum in the next cell gives -2147483638, which erosion must write as 0. The 1x1
              // mask has no second cell, hence the size check.
              vals[0] = std::numeric_limits<int32_t>::max();  // sums that would leave int32
              if (vals.size() > 1) vals[1] = std::numeric_limits<int32_t>::min();
            }
          }
          // The record built for a larger region serves this one.
          const std::vector<uint8_t> spec =
              makeSpec<T>(ImageSize{W + 3, H + 1}, vals, ImageSize{mc.w, mc.h}, ImagePoint{mc.ax, mc.ay});
          // Rows are padded so that the step differs from the row length: at width 40 it is 43
          // bytes for 8u and 168 for float. The float padding is a multiple of 4 because a step
          // that doesn't divide into whole elements is rejected.
          const int step = W * sizeof(T) + (std::is_same_v<T, uint8_t> ? 3 : 8);
          std::vector<uint8_t> sb(static_cast<size_t>(step) * H), db(sb.size(), 0xEE);
          for (int y = 0; y < H; ++y) std::memcpy(sb.data() + y * step, src.data() + y * W, W * sizeof(T));
          ASSERT_EQ(run<T>(dilate, reinterpret_cast<const T*>(sb.data()), step, reinterpret_cast<T*>(db.data()), step,
                           ImageSize{W, H}, BorderReplicate, spec.data()),
                    StatusOk);
          std::vector<T> got(src.size());
          // Only the pixels are copied back, so padding bytes take no part in the comparison.
          for (int y = 0; y < H; ++y) std::memcpy(got.data() + y * W, db.data() + y * step, W * sizeof(T));
          const std::vector<T> want = model<T>(dilate, src, W, H, vals, mc.w, mc.h, mc.ax, mc.ay);
          ASSERT_EQ(got, want);
          if (zeros) {
            // This Mat and the one over got below wrap the vectors' memory without copying, so
            // both vectors must outlive them.
            cv::Mat s(H, W, std::is_same_v<T, uint8_t> ? CV_8U : CV_32F, src.data()), o;
            const cv::Mat k = cv::Mat::ones(mc.h, mc.w, CV_8U);
            if (dilate)
              cv::dilate(s, o, k, cv::Point(mc.ax, mc.ay), 1, cv::BORDER_REPLICATE);
            else
              cv::erode(s, o, k, cv::Point(mc.ax, mc.ay), 1, cv::BORDER_REPLICATE);
            cv::Mat g(H, W, s.type(), got.data());
            // The infinity norm is the largest absolute difference, so zero means that every pixel
            // agrees.
            EXPECT_EQ(cv::norm(g, o, cv::NORM_INF), 0.0);
          }
        }
}

TEST(MorphGray, MatchesOpenCvForZerosAndThePlainModelOtherwise) {
  againstModels<uint8_t>();
  againstModels<float>();
}

TEST(MorphGray, FloatSpecialValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // 1x1 mask: NaN and +inf sums give FLT_MAX in erosion, -inf stays.
  const std::vector<float> one = {0.0f};
  const std::vector<uint8_t> spec = makeSpec<float>(ImageSize{4, 1}, one, ImageSize{1, 1}, ImagePoint{0, 0});
  const float src[4] = {nan, inf, -inf, 2.5f};
  float dst[4];
  // Erosion starts from FLT_MAX, and neither NaN nor +inf is less than it, so the start value is
  // written.
  ASSERT_EQ(run<float>(false, src, 16, dst, 16, ImageSize{4, 1}, BorderReplicate, spec.data()), StatusOk);
  EXPECT_EQ(dst[0], FLT_MAX);
  EXPECT_EQ(dst[1], FLT_MAX);
  EXPECT_EQ(dst[2], -inf);
  EXPECT_EQ(dst[3], 2.5f);
  // Dilation mirrors this: it starts from -FLT_MAX, which only +inf and 2.5 exceed here, so NaN
  // and -inf leave the start value.
  ASSERT_EQ(run<float>(true, src, 16, dst, 16, ImageSize{4, 1}, BorderReplicate, spec.data()), StatusOk);
  EXPECT_EQ(dst[0], -FLT_MAX);
  EXPECT_EQ(dst[1], inf);
  EXPECT_EQ(dst[2], -FLT_MAX);
  // Signed zeros: the first zero sum in mask order is written.
  const std::vector<float> zs = {-0.0f, 0.0f};
  const std::vector<uint8_t> s2 = makeSpec<float>(ImageSize{40, 1}, zs, ImageSize{2, 1}, ImagePoint{0, 0});
  std::vector<float> z(40, -0.0f), o(40);  // sums -0 + -0 = -0 first, then -0 + +0 = +0
  ASSERT_EQ(run<float>(false, z.data(), 160, o.data(), 160, ImageSize{40, 1}, BorderReplicate, s2.data()), StatusOk);
  // The sign bit is tested because -0 == +0 holds, and an equality check would accept either zero.
  for (float v : o) EXPECT_TRUE(std::signbit(v));
}

TEST(MorphGray, SizesAndErrors) {
  // 35 values are enough for the largest mask used here, 7x5.
  const std::vector<int32_t> v(35, 0);
  int size = -1;
  EXPECT_EQ(ovkiMorphGrayGetSize_8u_C1R(ImageSize{8, 8}, v.data(), ImageSize{3, 3}, &size), StatusOk);
  // Both expected sizes are four bytes per mask value plus 32: 9 * 4 + 32 = 68 here, and 35 * 4 +
  // 32 = 172 for the 7x5 mask.
  EXPECT_EQ(size, 68);
  EXPECT_EQ(ovkiMorphGrayGetSize_32f_C1R(ImageSize{8, 8}, reinterpret_cast<const float*>(v.data()), ImageSize{7, 5},
                                         &size),
            StatusOk);
  EXPECT_EQ(size, 172);
  // Reset so that the check after the two failing calls can show that neither stored a size.
  size = -1;
  EXPECT_EQ(ovkiMorphGrayGetSize_8u_C1R(ImageSize{8, 8}, nullptr, ImageSize{3, 3}, &size), StatusNullPointer);
  EXPECT_EQ(ovkiMorphGrayGetSize_8u_C1R(ImageSize{0, 8}, v.data(), ImageSize{3, 3}, &size), StatusBadSize);
  EXPECT_EQ(size, -1);

  ovktest::GuardedBytes rec(68);
  rec.snapshot();
  auto* sp = reinterpret_cast<MorphGraySpec*>(rec.data());
  // Column 3 is one past the last column of a 3-wide mask. The anchor (2, 2) further down is the
  // last cell and is accepted.
  EXPECT_EQ(ovkiMorphGrayInit_8u_C1R(sp, ImageSize{8, 8}, v.data(), ImageSize{3, 3}, ImagePoint{3, 0}),
            StatusAnchorOutsideMask);
  EXPECT_EQ(ovkiMorphGrayInit_8u_C1R(sp, ImageSize{8, 8}, v.data(), ImageSize{3, 3}, ImagePoint{0, -1}),
            StatusAnchorOutsideMask);
  EXPECT_EQ(ovkiMorphGrayInit_8u_C1R(sp, ImageSize{8, 8}, nullptr, ImageSize{3, 3}, ImagePoint{0, 0}),
            StatusNullPointer);
  EXPECT_TRUE(rec.unchanged());
  // This must succeed before the cases below, which all use this record. It is built for 8x8, the
  // limit that the 9-wide case exceeds.
  ASSERT_EQ(ovkiMorphGrayInit_8u_C1R(sp, ImageSize{8, 8}, v.data(), ImageSize{3, 3}, ImagePoint{2, 2}), StatusOk);

  std::vector<uint8_t> s(9 * 9);
  ovktest::GuardedBytes d(9 * 9);
  d.snapshot();
  struct Case {
    StatusCode got, want;
  };
  // The calls run while the array is initialised, and several carry more than one fault to fix the
  // order of checks. A null source wins over zero width, zero width over a step of 7, a short step
  // over border 6, and border 6 over a region wider than the record's. In the float cases a row of
  // 4 needs 16 bytes: 18 is long enough but not a multiple of 4, while 15 fails both tests and
  // reports the short step.
  const Case cases[] = {
      {ovkiGrayErodeBorder_8u_C1R(nullptr, 9, d.data(), 9, {0, 8}, BorderReplicate, sp), StatusNullPointer},
      {ovkiGrayErodeBorder_8u_C1R(s.data(), 7, d.data(), 9, {0, 8}, BorderReplicate, sp), StatusBadSize},
      {ovkiGrayErodeBorder_8u_C1R(s.data(), 7, d.data(), 9, {8, 8}, 6, sp), StatusBadStep},
      {ovkiGrayDilateBorder_8u_C1R(s.data(), 9, d.data(), 9, {9, 8}, 6, sp), StatusBadArgument},
      {ovkiGrayDilateBorder_8u_C1R(s.data(), 9, d.data(), 9, {8, 8}, 0x11, sp), StatusBadArgument},
      {ovkiGrayDilateBorder_8u_C1R(s.data(), 9, d.data(), 9, {8, 8}, BorderInMemAll, sp), StatusBadArgument},
      {ovkiGrayDilateBorder_8u_C1R(s.data(), 9, d.data(), 9, {9, 8}, BorderReplicate, sp), StatusBadSize},
      {ovkiGrayErodeBorder_32f_C1R(reinterpret_cast<const float*>(s.data()), 18, reinterpret_cast<float*>(d.data()),
                                   16, {4, 2}, BorderReplicate, sp),
       StatusStepNotElementMultiple},
      {ovkiGrayErodeBorder_32f_C1R(reinterpret_cast<const float*>(s.data()), 15, reinterpret_cast<float*>(d.data()),
                                   16, {4, 2}, BorderReplicate, sp),
       StatusBadStep},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  // Checked before the final call, which succeeds and may write to the destination.
  EXPECT_TRUE(d.unchanged());
  EXPECT_EQ(ovkiGrayErodeBorder_8u_C1R(s.data(), 9, d.data(), 9, {8, 8}, BorderReplicate, sp), StatusOk)
      << "odd 8u steps, a smaller region";
}

}  // namespace
