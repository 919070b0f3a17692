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

}  // namespace ovktest

#endif  // OVK_TESTS_VISION_MORPH_UTIL_H
