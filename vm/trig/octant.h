// Scalar reduction of a large double by multiples of pi/2, for the special
// routines of the double sine kernels: x = q * pi/2 + y_hi + y_lo modulo 2*pi,
// |y| at most about pi/4 with the sign of x, q signed (the caller uses q mod 4).
#ifndef OVK_VM_TRIG_OCTANT_H
#define OVK_VM_TRIG_OCTANT_H

#include <cstdint>

namespace ovk::vm::trig {

struct Octant {
  double hi;
  double lo;
  std::int32_t q;
};

// x finite with |x| > 2^23: five-piece Cody-Waite below 2^30, the chunks of
// 4/pi above. Every operation is rounded separately unless it is an fma.
Octant octantReduce(double x);

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_OCTANT_H
