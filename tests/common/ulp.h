// ULP distances and bit-level helpers for floating-point tests.
#ifndef OVK_TESTS_COMMON_ULP_H
#define OVK_TESTS_COMMON_ULP_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace ovktest {

template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

template <class T>
BitsOf<T> bitsOf(T x) {
  BitsOf<T> b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

template <class T>
T fromBits(BitsOf<T> b) {
  T x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// Distance in representable values between two finite or infinite values of
// the same type (0 when equal, +0 and -0 included; NaNs: 0 when both are NaN,
// max otherwise).
template <class T>
std::uint64_t ulpDistance(T a, T b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : UINT64_MAX;
  using S = std::make_signed_t<BitsOf<T>>;
  auto ordered = [](T x) -> std::int64_t {
    const S s = static_cast<S>(bitsOf(x));
    return s < 0 ? static_cast<std::int64_t>(std::numeric_limits<S>::min()) - s : s;
  };
  const std::int64_t d = ordered(a) - ordered(b);
  return static_cast<std::uint64_t>(d < 0 ? -d : d);
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_ULP_H
