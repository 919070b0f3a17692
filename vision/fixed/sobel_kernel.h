// One-dimensional Sobel kernels of odd length n and derivative order d: the
// coefficients of t^0 .. t^(n-1) of (1 + t)^(n-1-d) (t - 1)^d, built in place
// by n - 1 - d running sums and d running differences, then negated for a
// negative sign (the float form flips the sign bit, so 0 becomes -0; the
// int16 form wraps, as do all its sums: every element is the exact
// coefficient modulo 2^16).
#ifndef OVK_VISION_FIXED_SOBEL_KERNEL_H
#define OVK_VISION_FIXED_SOBEL_KERNEL_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::fixed {

template <class T>
StatusCode genSobelKernel(T* kernel, int n, int d, int sign) {
  if (kernel == nullptr) return StatusNullPointer;
  if (n < 1 || (n & 1) == 0 || d < 0 || d >= n) return StatusBadSize;
  // Built in the caller's array: floats in single precision, integers in
  // 16-bit wrap-around.
  using W = std::conditional_t<std::is_floating_point_v<T>, float, std::uint16_t>;
  auto at = [&](int i) { return static_cast<W>(ovk::load<T>(kernel + i)); };
  auto put = [&](int i, W v) { ovk::store<T>(kernel + i, static_cast<T>(v)); };
  for (int i = 0; i < n; ++i) put(i, W(i == n - 1 ? 1 : 0));
  for (int j = 0; j < n - 1 - d; ++j)
    for (int i = n - 2 - j; i <= n - 2; ++i) put(i, static_cast<W>(at(i) + at(i + 1)));
  for (int j = 0; j < d; ++j)
    for (int i = d - 1 - j; i <= n - 2; ++i) put(i, static_cast<W>(at(i) - at(i + 1)));
  if (sign < 0)
    for (int i = 0; i < n; ++i) {
      if constexpr (std::is_floating_point_v<T>)
        put(i, -at(i));
      else
        put(i, static_cast<W>(W(0) - at(i)));
    }
  return StatusOk;
}

}  // namespace ovk::vision::fixed

#endif  // OVK_VISION_FIXED_SOBEL_KERNEL_H
