// Power kernels, reached through their kernel tables.
#ifndef OVK_VM_POW_KERNELS_H
#define OVK_VM_POW_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

// x^y of two float vectors; special pairs and results outside each class's
// range go to vspow_cout_rare.
StatusCode own_ovks_sPow_D1LAynn(const float* a, const float* b, float* y, int len);
StatusCode own_ovks_sPow_D1HAynn(const float* a, const float* b, float* y, int len);
StatusCode own_ovks_sPow_D1EPnnn(const float* a, const float* b, float* y, int len);

// x^y of two double vectors, as the float kernels.
StatusCode own_ovks_dPow_D1LAynn(const double* a, const double* b, double* y, int len);
StatusCode own_ovks_dPow_D1HAynn(const double* a, const double* b, double* y, int len);
StatusCode own_ovks_dPow_D1EPnnn(const double* a, const double* b, double* y, int len);

// x^c of a float vector and one exponent; exponents with a kernel of their
// own hand the whole call to it, 0, 1 and small integers are computed
// directly. The high-accuracy kernel also serves the lower-accuracy class.
StatusCode own_ovks_sPowx_D1HAynn(const float* src, float c, float* dst, int len);
StatusCode own_ovks_sPowx_D1EPnnn(const float* src, float c, float* dst, int len);
// The double kernels have a lower-accuracy kernel of their own.
StatusCode own_ovks_dPowx_D1LAynn(const double* src, double c, double* dst, int len);
StatusCode own_ovks_dPowx_D1HAynn(const double* src, double c, double* dst, int len);
StatusCode own_ovks_dPowx_D1EPnnn(const double* src, double c, double* dst, int len);

// x^(3/2): a negative element (-0 excepted) gives NaN and 19; x^(2/3) is
// the square of the real cube root, defined everywhere, no status.
StatusCode own_ovks_sPow3o2_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sPow3o2_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sPow3o2_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dPow3o2_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dPow3o2_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dPow3o2_D1EPnnn(const double* src, double* dst, int len);
StatusCode own_ovks_sPow2o3_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sPow2o3_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sPow2o3_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dPow2o3_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dPow2o3_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dPow2o3_D1EPnnn(const double* src, double* dst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_POW_KERNELS_H
