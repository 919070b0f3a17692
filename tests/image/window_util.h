// Test helpers for the window filters: an image with a readable margin
// around its region, the bordered pixel a filter must see at any position,
// and OpenCV views and border codes for the same data.
#ifndef OVK_TESTS_IMAGE_WINDOW_UTIL_H
#define OVK_TESTS_IMAGE_WINDOW_UTIL_H

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <type_traits>
#include <vector>

#include "common/random.h"
#include "ovktypes.h"

namespace ovktest {

template <class T>
constexpr int kCvDepth = std::is_same_v<T, std::uint8_t>    ? CV_8U
                         : std::is_same_v<T, std::uint16_t> ? CV_16U
                         : std::is_same_v<T, std::int16_t>  ? CV_16S
                         : std::is_same_v<T, float>         ? CV_32F
                                                            : CV_64F;

// A region of w x h pixels of c elements inside an image with m pixels of
// margin on every side (the margin is readable "memory" beyond the region).
template <class T>
struct Plane {
  Plane(int w, int h, int c, int m, std::uint64_t seed, double lo = 0, double hi = 255)
      : w(w), h(h), c(c), m(m), stride((w + 2 * m) * c), data(static_cast<std::size_t>(stride) * (h + 2 * m)) {
    std::vector<double> v = uniform<double>(data.size(), lo, hi, seed);
    for (std::size_t i = 0; i < data.size(); ++i)
      data[i] = std::is_floating_point_v<T> ? static_cast<T>(v[i]) : static_cast<T>(static_cast<long long>(v[i]));
  }
  T* roi() { return data.data() + static_cast<std::size_t>(m) * stride + m * c; }
  int step() const { return stride * static_cast<int>(sizeof(T)); }
  // Element (x, y, ch) relative to the region, margin included.
  T at(int x, int y, int ch) const { return data[static_cast<std::size_t>(y + m) * stride + (x + m) * c + ch]; }
  cv::Mat whole() { return cv::Mat(h + 2 * m, w + 2 * m, CV_MAKETYPE(kCvDepth<T>, c), data.data()); }
  cv::Mat view() { return whole()(cv::Rect(m, m, w, h)); }
  cv::Mat isolated() { return view().clone(); }
  int w, h, c, m, stride;
  std::vector<T> data;
};

inline int mapRef(int kind, int s, int n) {
  if (s >= 0 && s < n) return s;
  if (kind == BorderReplicate || n == 1) return s < 0 ? 0 : n - 1;
  const int period = 2 * n - 2;
  int v = (s < 0 ? -s : s) % period;
  return v < n ? v : period - v;
}

// Position s along an extent n for the derivative filters: a side marked
// in memory (lo, hi) is read where it stands, and a mirrored position that
// lands beyond the opposite side stays there when that side is in memory;
// constant set for the border value.
inline int resolveInMem(int s, int n, int kind, bool lo, bool hi, bool& constant) {
  constant = false;
  if ((s >= 0 && s < n) || (s < 0 && lo) || (s >= n && hi)) return s;
  if (kind == BorderConstant) {
    constant = true;
    return 0;
  }
  if (kind == BorderReplicate) return s < 0 ? 0 : n - 1;
  int r = s < 0 ? -s : 2 * n - 2 - s;
  if ((s < 0 && hi) || (s >= n && lo)) return r;
  return mapRef(BorderMirror, s, n);
}

// The pixel a filter sees at (x, y) under a border word: rows resolved
// first, then columns; sides marked in memory read the margin.
template <class T>
T bordered(const Plane<T>& p, int x, int y, int ch, int border, const T* value) {
  const int kind = border & 0xF;
  const bool top = border & BorderInMemTop, bottom = border & BorderInMemBottom;
  const bool left = border & BorderInMemLeft, right = border & BorderInMemRight;
  if ((y < 0 && !top) || (y >= p.h && !bottom)) {
    if (kind == BorderConstant) return value[ch];
    y = mapRef(kind, y, p.h);
  }
  if ((x < 0 && !left) || (x >= p.w && !right)) {
    if (kind == BorderConstant) return value[ch];
    x = mapRef(kind, x, p.w);
  }
  return p.at(x, y, ch);
}

inline int cvBorder(int border) {
  switch (border & 0xF) {
    case BorderReplicate: return cv::BORDER_REPLICATE;
    case BorderMirror: return cv::BORDER_REFLECT_101;
    default: return cv::BORDER_CONSTANT;
  }
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_WINDOW_UTIL_H
