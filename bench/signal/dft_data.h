// Input of the DFT benchmarks and the operation counter: n values in
// [-0.5, 0.5) from a fixed linear congruential sequence.
#ifndef OVK_BENCH_SIGNAL_DFT_DATA_H
#define OVK_BENCH_SIGNAL_DFT_DATA_H

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
std::vector<T> data(size_t n) {
  std::vector<T> v(n);
  uint32_t s = 12345;
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    x = static_cast<T>(s >> 8) / T(16777216) - T(0.5);
  }
  return v;
}

#endif  // OVK_BENCH_SIGNAL_DFT_DATA_H
