// Reference tables of a super-sampling axis for the tests: one period of
// area weights, each window's first pixel weighted by what the previous
// window left, full pixels, then the remainder.
#ifndef OVK_TESTS_IMAGE_SUPER_AXIS_H
#define OVK_TESTS_IMAGE_SUPER_AXIS_H

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace ovktest {

struct Axis {
  int64_t s, d, taps;  // reduced extents
  std::vector<int32_t> idx;
  std::vector<float> w;
};

inline Axis axisOf(int64_t src, int64_t dst) {
  const int64_t g = std::gcd(src, dst);
  Axis a{src / g, dst / g, 0, {}, {}};
  if (a.s == a.d) {
    a.taps = 1;
    a.idx = {0};
    a.w = {1.0f};
    return a;
  }
  a.taps = a.s / a.d + (a.s % a.d == 0 ? 0 : (a.s % a.d == 1 ? 1 : 2));
  const double c = double(a.s) / double(a.d);
  double h = 1.0;
  for (int64_t p = 0; p < a.d; ++p) {
    const int64_t l = int64_t(double(p) * c);
    std::vector<std::pair<int64_t, double>> e{{l, h}};
    double m = c - h;
    while (int64_t(e.size()) < a.taps - 1 && m >= 1.0) {
      e.push_back({l + int64_t(e.size()), 1.0});
      m -= 1.0;
    }
    const int64_t k = int64_t(e.size());
    e.push_back((p == a.d - 1 && l + k >= a.s) ? std::make_pair(a.s - 1, 0.0) : std::make_pair(l + k, m));
    while (int64_t(e.size()) < a.taps) e.push_back({l + k, 0.0});
    for (auto& [i, v] : e) {
      a.idx.push_back(int32_t(i));
      a.w.push_back(v <= 1e-10 ? 0.0f : float(v));
    }
    h = 1.0 - m;
  }
  return a;
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_SUPER_AXIS_H
