// Shared pieces of the morphology tests: masks, guarded spec and buffer
// pairs, value ranges per type and one OpenCV erosion or dilation pass with
// the library's border words.
#ifndef OVK_TESTS_VISION_MORPH_UTIL_H
#define OVK_TESTS_VISION_MORPH_UTIL_H

#include <cfloat>
#include <cstdint>
#include <limits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovkcv.h"
#include "ovktypes.h"

namespace ovktest {

struct Mask {
  int w, h;
  std::vector<std::uint8_t> bytes;
};

struct Built {
  GuardedBytes spec, buf;
};

// Test data range of a type.
template <class T>
constexpr double kLo = std::is_same_v<T, std::int16_t> ? -30000 : 0;
template <class T>
constexpr double kHi = std::is_same_v<T, std::int16_t> ? 30000 : std::is_same_v<T, std::uint16_t> ? 65535 : 255;

// One OpenCV pass with the border word's kind and value (the default
// morphology value for BorderNeutral and for all sides in memory); float
// infinities of that value become the largest finite float, which the
// neutral border gives.
template <class T>
cv::Mat cvPass(bool dilate, const cv::Mat& src, const cv::Mat& k, cv::Point a, int border, const T* value, int C) {
  const int kind = border & 0xF;
  const cv::Scalar bv = kind == BorderNeutral || border == BorderInMemAll
                            ? cv::morphologyDefaultBorderValue()
                            : cv::Scalar(value[0], C > 1 ? value[1] : 0, C > 2 ? value[2] : 0, C > 3 ? value[3] : 0);
  const int cvb = border == BorderInMemAll ? cv::BORDER_REPLICATE : cvBorder(border);
  cv::Mat out;
  if (dilate)
    cv::dilate(src, out, k, a, 1, cvb, bv);
  else
    cv::erode(src, out, k, a, 1, cvb, bv);
  if constexpr (std::is_floating_point_v<T>) {
    cv::Mat flat = out.reshape(1);
    for (int y = 0; y < flat.rows; ++y)
      for (int x = 0; x < flat.cols; ++x) {
        T& e = flat.at<T>(y, x);
        if (e == std::numeric_limits<T>::infinity()) e = FLT_MAX;
        if (e == -std::numeric_limits<T>::infinity()) e = -FLT_MAX;
      }
  }
  return out;
}

// One 32-bit erosion (kMax false) or dilation of any type and layout; v
// points at C border values.
template <bool kMax, class T, int C>
StatusCode erodeDilate32(const T* s, int ss, T* d, int ds, ImageSize roi, int border, const T* v,
                         const MorphologySpec* sp, std::uint8_t* buf) {
#define OVK_CASE(mx, ty, ch, fn, val) \
  if constexpr (kMax == mx && std::is_same_v<T, ty> && C == ch) return fn(s, ss, d, ds, roi, border, val, sp, buf);
  OVK_CASE(false, std::uint8_t, 1, ovkiErodeBorder_8u_C1R, v[0])
  OVK_CASE(false, std::uint8_t, 3, ovkiErodeBorder_8u_C3R, v)
  OVK_CASE(false, std::uint8_t, 4, ovkiErodeBorder_8u_C4R, v)
  OVK_CASE(false, std::uint16_t, 1, ovkiErodeBorder_16u_C1R, v[0])
  OVK_CASE(false, std::int16_t, 1, ovkiErodeBorder_16s_C1R, v[0])
  OVK_CASE(false, float, 1, ovkiErodeBorder_32f_C1R, v[0])
  OVK_CASE(false, float, 3, ovkiErodeBorder_32f_C3R, v)
  OVK_CASE(false, float, 4, ovkiErodeBorder_32f_C4R, v)
  OVK_CASE(true, std::uint8_t, 1, ovkiDilateBorder_8u_C1R, v[0])
  OVK_CASE(true, std::uint8_t, 3, ovkiDilateBorder_8u_C3R, v)
  OVK_CASE(true, std::uint8_t, 4, ovkiDilateBorder_8u_C4R, v)
  OVK_CASE(true, std::uint16_t, 1, ovkiDilateBorder_16u_C1R, v[0])
  OVK_CASE(true, std::int16_t, 1, ovkiDilateBorder_16s_C1R, v[0])
  OVK_CASE(true, float, 1, ovkiDilateBorder_32f_C1R, v[0])
  OVK_CASE(true, float, 3, ovkiDilateBorder_32f_C3R, v)
  OVK_CASE(true, float, 4, ovkiDilateBorder_32f_C4R, v)
#undef OVK_CASE
}

}  // namespace ovktest

#endif  // OVK_TESTS_VISION_MORPH_UTIL_H
