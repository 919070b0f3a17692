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

}  // namespace ovk::vm

#endif  // OVK_VM_COMPLEX_CEXP_H
