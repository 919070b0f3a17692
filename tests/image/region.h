// A guarded interleaved image region of random values for statistics tests:
// w x h pixels of ch channels, rows padded by pad elements.
#ifndef OVK_TESTS_IMAGE_REGION_H
#define OVK_TESTS_IMAGE_REGION_H

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"

namespace ovktest {

template <class T>
struct Region {
  // Values uniform in [lo, hi), integers rounded down.
  Region(int w, int h, int ch, int pad, std::uint64_t seed, double lo, double hi)
      : w(w), h(h), ch(ch), stride(w * ch + pad), buf(static_cast<std::size_t>(stride) * h) {
    std::vector<double> v = uniform<double>(buf.size(), lo, hi, seed);
    for (std::size_t i = 0; i < buf.size(); ++i)
      buf[i] = std::is_integral_v<T> ? static_cast<T>(std::floor(v[i])) : static_cast<T>(v[i]);
  }
  int step() const { return stride * static_cast<int>(sizeof(T)); }
  T& at(int y, int x, int c) { return buf[static_cast<std::size_t>(y) * stride + x * ch + c]; }
  T at(int y, int x, int c) const { return buf[static_cast<std::size_t>(y) * stride + x * ch + c]; }
  int w, h, ch, stride;
  Guarded<T> buf;
};

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_REGION_H
