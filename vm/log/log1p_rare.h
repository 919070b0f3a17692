// The shared head of the ln(1 + x) scalar routines, for s = x + 1 rounded:
// s = -inf gives the quiet NaN and StatusOutsideDomainMet, +inf and NaN
// give s * s, s = 0 gives -inf and StatusPoleMet, s < 0 the quiet NaN and
// StatusOutsideDomainMet, and |s - 1| <= 0.009765625 the series
// d + d (d P(d)) in d = s - 1. Returns whether s was one of these.
#ifndef OVK_VM_LOG_LOG1P_RARE_H
#define OVK_VM_LOG_LOG1P_RARE_H

#include <cmath>
#include <limits>

#include "ovktypes.h"

namespace ovk::vm {

template <class T, class Poly>
bool log1pRareHead(T s, T* out, StatusCode& st, Poly poly) {
  constexpr T inf = std::numeric_limits<T>::infinity();
  const T qnan = std::numeric_limits<T>::quiet_NaN();
  st = StatusOk;
  if (!(std::fabs(s) < inf)) {
    if (s == -inf) {
      *out = qnan;
      st = StatusOutsideDomainMet;
    } else {
      *out = s * s;
    }
    return true;
  }
  if (s <= 0) {
    *out = s == 0 ? -inf : qnan;
    st = s == 0 ? StatusPoleMet : StatusOutsideDomainMet;
    return true;
  }
  if (std::fabs(s - T(1)) <= T(0.009765625)) {
    const T d = s - T(1);
    *out = d + d * (d * poly(d));
    return true;
  }
  return false;
}

}  // namespace ovk::vm

#endif  // OVK_VM_LOG_LOG1P_RARE_H
