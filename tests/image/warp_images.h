// Interleaved test images of the warp tests: w x h pixels of c channels
// with `pad` spare elements after each row.
#ifndef OVK_TESTS_IMAGE_WARP_IMAGES_H
#define OVK_TESTS_IMAGE_WARP_IMAGES_H

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <limits>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovktypes.h"

namespace ovktest {

template <class T>
constexpr int typeCode() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Type8u;
  if constexpr (std::is_same_v<T, std::uint16_t>) return Type16u;
  if constexpr (std::is_same_v<T, std::int16_t>) return Type16s;
  if constexpr (std::is_same_v<T, float>) return Type32f;
  return Type64f;
}

// Rounded in the current mode and saturated (double or float values).
template <class T, class V = double>
T toPixel(V v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    const V r = std::nearbyint(v);
    const V lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(r < lo ? lo : (r > hi ? hi : r));
  }
}

template <class T>
struct Img {
  Img(int w, int h, int c, int pad = 3) : w(w), h(h), c(c), stride(w * c + pad), px(static_cast<std::size_t>(stride) * h) {}
  T& at(int x, int y, int k) { return px[static_cast<std::size_t>(y) * stride + x * c + k]; }
  T at(int x, int y, int k) const { return px[static_cast<std::size_t>(y) * stride + x * c + k]; }
  int step() const { return stride * static_cast<int>(sizeof(T)); }
  int w, h, c, stride;
  std::vector<T> px;
};

// Random values over the type's range, or (smooth) a slowly varying pattern.
template <class T>
Img<T> randomImage(int w, int h, int c, unsigned seed, bool smooth = false) {
  Img<T> im(w, h, c);
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> u(0, 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < c; ++k) {
        double v = smooth ? 120 + 100 * std::sin(0.21 * x + 0.5 * k) * std::cos(0.17 * y) : u(g) * 255;
        if constexpr (std::is_same_v<T, std::int16_t>) v = smooth ? v * 50 - 6000 : v * 257 - 32768;
        if constexpr (std::is_same_v<T, std::uint16_t>) v *= 257;
        if constexpr (std::is_floating_point_v<T>) v = smooth ? v : u(g) * 2 - 0.5;
        im.at(x, y, k) = toPixel<T>(v);
      }
  return im;
}

// Record and init buffer of exactly the reported sizes in guarded memory.
struct Spec {
  std::unique_ptr<GuardedBytes> mem, init;
  WarpSpec* get() { return reinterpret_cast<WarpSpec*>(mem->data()); }
};

}  // namespace ovktest

#endif
