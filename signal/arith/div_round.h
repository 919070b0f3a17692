// Division with a rounding mode (8u, 16u, 16s), the parts shared by the
// vector and the image forms: the window of scale factors whose quotients
// are divided, the comparisons that give every result outside it, and the
// rounding field held while the quotients of modes 0 and 1 are divided.
#ifndef OVK_SIGNAL_ARITH_DIV_ROUND_H
#define OVK_SIGNAL_ARITH_DIV_ROUND_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include "signal/frame/element_at.h"
#include "signal/frame/fpctl.h"

namespace ovk::divround {

// Factors from kWindowLo<T> to kWindowHi<T> divide. Above the window every
// quotient with a nonzero divisor lies strictly between -1/2 and 1/2 and
// rounds to 0 in every mode; below it every nonzero quotient saturates.
template <class T>
constexpr int kWindowLo = sizeof(T) == 1 ? -15 : std::is_signed_v<T> ? -30 : -31;
template <class T>
constexpr int kWindowHi = sizeof(T) == 1 ? 8 : 16;

template <class T>
constexpr bool inWindow(int s) {
  return s >= kWindowLo<T> && s <= kWindowHi<T>;
}

// The result of n / v at a factor outside the window (above: s beyond
// kWindowHi), by comparisons alone: 0 for n = 0 and, above the window, for
// v != 0; otherwise the bound of the quotient's sign, v = 0 counting as
// positive (which is also the zero-divisor value).
template <class T>
inline T outsideWindow(T v, T n, bool above) {
  if (n == 0 || (above && v != 0)) return 0;
  if constexpr (std::is_signed_v<T>)
    if ((n < 0) != (v < 0)) return std::numeric_limits<T>::min();
  return std::numeric_limits<T>::max();
}

// One row outside the window: len elements, or with kAlpha len / 4 pixels
// of which the fourth element is neither read nor written. Element by
// element in order, so the destination may be the dividend row. Returns
// nonzero when a divisor read was 0.
template <class T, bool kAlpha = false>
inline int outsideWindowRow(const T* v, const T* n, T* d, std::int64_t len, int s) {
  const bool above = s > kWindowHi<T>;
  int zero = 0;
  for (std::int64_t i = 0; i < len; ++i) {
    if (kAlpha && i % 4 == 3) continue;
    const T vi = loadAt(v, i);
    zero |= vi == 0;
    storeAt(d, i, outsideWindow<T>(vi, loadAt(n, i), above));
  }
  return zero;
}

// Held around the division of an in-window call: modes 0 (toward zero)
// and 1 (to nearest) set their rounding field and restore the caller's
// register on the terms of RoundingFieldScope; mode 2 does not touch it.
class ModeField {
 public:
  explicit ModeField(int mode) : scope_(mode != 2, mode == 0 ? kMxcsrRounding : 0) {}

 private:
  RoundingFieldScope scope_;
};

}  // namespace ovk::divround

#endif  // OVK_SIGNAL_ARITH_DIV_ROUND_H
