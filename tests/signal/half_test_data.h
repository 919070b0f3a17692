// Inputs for the internal tests of the half-precision codelet parts.
#ifndef OVK_TESTS_SIGNAL_HALF_TEST_DATA_H
#define OVK_TESTS_SIGNAL_HALF_TEST_DATA_H

#include <cstdint>
#include <vector>

#include "common/random.h"
#include "signal/transform/half/half_ops.h"

namespace halftest {

// Random halves in [-1, 1] times `scale`, with a share of exact zeros, ones
// and tiny values.
inline std::vector<ovk::half::H> randomH(int n, uint64_t seed, float scale = 1.0f) {
  namespace hh = ovk::half;
  auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  std::vector<hh::H> r(n);
  for (int k = 0; k < n; ++k) {
    float re = float(v[2 * k]), im = float(v[2 * k + 1]);
    if (k % 7 == 3) re = 0;
    if (k % 11 == 5) im = 1;
    if (k % 13 == 6) re *= 1e-5f;
    re *= scale, im *= scale;
    r[k] = {hh::toFloat(hh::toBits(re)), hh::toFloat(hh::toBits(im))};
  }
  return r;
}

}  // namespace halftest

#endif  // OVK_TESTS_SIGNAL_HALF_TEST_DATA_H
