// Scalar roots for the special paths of the root and power kernels: the
// elements they see are the rare ones (subnormals above all), so they work in
// double and the float callers round once at the end.
#ifndef OVK_VM_ROOT_ROOT_SCALAR_H
#define OVK_VM_ROOT_ROOT_SCALAR_H

#include <cmath>
#include <cstdint>

#include "vm/frame/bits.h"

namespace ovk::vm {

// Cube root of a finite nonzero double: an exponent-thirds seed, then Newton
// steps (quadratic convergence from about 5 bits: five steps reach double).
inline double scalarCbrt(double x) {
  const double a = std::fabs(x);
  double y = fromBits<double>(bitsOf(a) / 3 + 0x2A9F7893782DA1CEull);
  if (a < 0x1p-1000) y = fromBits<double>(bitsOf(a * 0x1p300) / 3 + 0x2A9F7893782DA1CEull) * 0x1p-100;
  for (int i = 0; i < 6; ++i) y = y - (y * y * y - a) / (3 * y * y);
  return std::copysign(y, x);
}

// Cube roots of table arguments at compile time.
constexpr double constexprCbrt(double a) {
  double y = 1;
  for (int i = 0; i < 60; ++i) y = y - (y * y * y - a) / (3 * y * y);
  return y;
}

}  // namespace ovk::vm

#endif  // OVK_VM_ROOT_ROOT_SCALAR_H
