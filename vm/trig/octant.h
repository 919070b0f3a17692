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

// The reduced argument split once more for the 64-angle table of the special
// routines: x = (i + 16*m)*pi/32 + r + rl modulo 2*pi, with the series
// sp = sin r - r and cp = cos r - 1 (Taylor, degree 9 and 8).
struct CoutSplit {
  std::uint32_t i;  // entry of the sine, 0..63
  double r, rl, sp, cp;
};
CoutSplit coutSplit(double x);
// The same split of an already reduced argument.
CoutSplit coutSplitOf(const Octant& o);

// sin(i*pi/32 + r + rl) from the table entry e = {cos - c, sin hi, sin lo, c}
// of angle i*pi/32 (c a power of two), carrying the tail of the sum.
double coutEntry(const std::uint64_t* e, const CoutSplit& c);

// Sine and cosine of any double to about half an ulp: unreduced below 2^17,
// pi/4 in four pieces below 2^23, then octantReduce. Infinities give the
// default NaN, NaNs themselves made quiet; the control state is untouched.
void sincos_scalar(double x, double* sin_out, double* cos_out);

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_OCTANT_H
