// Root and reciprocal kernels. Each runs the whole math kernel frame and is
// reached through a kernel table or, with the same arguments, from the
// constant-exponent power, which hands it whole calls.
#ifndef OVK_VM_ROOT_KERNELS_H
#define OVK_VM_ROOT_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

// Square roots: a negative element (-0 excepted, -inf included) gives the
// quiet NaN and 19; NaN stays (quietened), zeros keep their sign.
StatusCode own_ovks_sSqrt_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sSqrt_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sSqrt_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dSqrt_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dSqrt_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dSqrt_D1EPnnn(const double* src, double* dst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_ROOT_KERNELS_H
