// Seeded random data: every test run sees the same values.
#ifndef OVK_TESTS_COMMON_RANDOM_H
#define OVK_TESTS_COMMON_RANDOM_H

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace ovktest {

constexpr std::uint64_t kSeed = 0x6F766B2026ull;

inline std::mt19937_64& rng() {
  static thread_local std::mt19937_64 g(kSeed);
  return g;
}

template <class T>
std::vector<T> uniform(std::size_t n, T lo, T hi, std::uint64_t seed = kSeed) {
  std::mt19937_64 g(seed);
  std::vector<T> v(n);
  if constexpr (std::is_floating_point_v<T>) {
    std::uniform_real_distribution<T> dist(lo, hi);
    for (auto& x : v) x = dist(g);
  } else {
    std::uniform_int_distribution<long long> dist(lo, hi);
    for (auto& x : v) x = static_cast<T>(dist(g));
  }
  return v;
}

// Random bit patterns of a floating type (every class of value appears).
template <class T>
std::vector<T> randomBits(std::size_t n, std::uint64_t seed = kSeed) {
  std::mt19937_64 g(seed);
  std::vector<T> v(n);
  for (auto& x : v) {
    const std::uint64_t b = g();
    std::memcpy(&x, &b, sizeof(T));
  }
  return v;
}

// Uniform values in [-1, 1) of a real type or of a complex record {re, im}
// (both parts drawn).
template <class T>
std::vector<T> uniformSigned(std::size_t n, std::uint64_t seed = kSeed) {
  if constexpr (std::is_floating_point_v<T>) {
    return uniform<T>(n, T(-1), T(1), seed);
  } else {
    using R = decltype(T::re);
    auto v = uniform<R>(2 * n, R(-1), R(1), seed);
    std::vector<T> r(n);
    if (n > 0) std::memcpy(static_cast<void*>(r.data()), v.data(), n * sizeof(T));
    return r;
  }
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_RANDOM_H
