// Test images for the distance transforms: a width, a height and the pixels
// row by row; random ones with a given share of zero pixels.
#ifndef OVK_TESTS_VISION_DISTANCE_UTIL_H
#define OVK_TESTS_VISION_DISTANCE_UTIL_H

#include <cstdint>
#include <random>
#include <vector>

namespace ovktest {

struct Img {
  int w, h;
  std::vector<uint8_t> v;
};

// About zeros / outOf of the pixels 0, the rest 1 to 255.
inline Img randomImg(int w, int h, uint32_t seed, int zeros, int outOf = 100) {
  std::mt19937 g(seed);
  Img m{w, h, std::vector<uint8_t>(size_t(w) * h)};
  for (auto& x : m.v) x = int(g() % unsigned(outOf)) < zeros ? 0 : uint8_t(1 + g() % 255);
  return m;
}

}  // namespace ovktest

#endif  // OVK_TESTS_VISION_DISTANCE_UTIL_H
