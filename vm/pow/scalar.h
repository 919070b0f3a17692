// Scalar power routines of the power kernels' special lanes: x^y for any
// single pair, special values included. They write the result in every case
// and return 0 or StatusOutsideDomainMet (a zero base with a negative
// exponent, or a negative base with a finite non-integer exponent); overflow
// and underflow give infinities, subnormals or signed zeros with status 0.
#ifndef OVK_VM_POW_SCALAR_H
#define OVK_VM_POW_SCALAR_H

#include "ovktypes.h"

namespace ovk::vm {

StatusCode vspow_cout_rare(float x, float y, float* r);
StatusCode vspowx_cout_rare(float x, float y, float* r);
StatusCode vdpow_cout_rare(double x, double y, double* r);
StatusCode vdpowx_cout_rare(double x, double y, double* r);

}  // namespace ovk::vm

#endif  // OVK_VM_POW_SCALAR_H
