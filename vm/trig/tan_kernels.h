// Tangent kernels, reached through their kernel table. An
// infinite element gives NaN and StatusOutsideDomainMet; NaN stays NaN.
#ifndef OVK_VM_TRIG_TAN_KERNELS_H
#define OVK_VM_TRIG_TAN_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

StatusCode own_ovks_sTan_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sTan_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sTan_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dTan_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dTan_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dTan_D1EPnnn(const double* src, double* dst, int len);

// One element of any finite magnitude (exact reduction), or the special
// values; returns 0 or StatusOutsideDomainMet.
StatusCode vstan_cout_rare(const float* x, float* r);

}  // namespace ovk::vm

#endif  // OVK_VM_TRIG_TAN_KERNELS_H
