// The special-element routine of the single-precision complex exponential:
// e^z of one element in double over the exact scalar sine and cosine. Reads
// and writes through byte copies, so either pointer may sit at any address.
// Returns 12 (StatusOverflowMet) for finite nonzero parts with an infinite
// result part, 0 otherwise.
#ifndef OVK_VM_COMPLEX_CEXP_H
#define OVK_VM_COMPLEX_CEXP_H

#include "ovktypes.h"

namespace ovk::vm {

StatusCode vcexp_cout_rare(const Complex32f* src, Complex32f* dst);

// e^x, sin x and cos x of an extended value, for the double routine's
// special elements: more precise than the double products formed from
// them, under 64-bit x87 precision (the caller sets it). e^x overflows to
// +inf from 11356.523406294144 and underflows to +0 below -11400.19;
// infinite arguments of the sine and cosine give NaN, NaNs stay.
long double expl_scalar(long double x);
void sincosl_scalar(long double x, long double* sinOut, long double* cosOut);

}  // namespace ovk::vm

#endif  // OVK_VM_COMPLEX_CEXP_H
