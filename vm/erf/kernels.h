// Error-function kernels, reached through their kernel tables.
#ifndef OVK_VM_ERF_KERNELS_H
#define OVK_VM_ERF_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

// erf of floats: odd, +-inf give +-1, NaNs are quietened with sign and
// payload kept; every lane is finished in vector code and the status is 0.
StatusCode own_ovks_sErf_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sErf_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sErf_D1EPnnn(const float* src, float* dst, int len);

// erf of doubles, with the same special values and status.
StatusCode own_ovks_dErf_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dErf_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dErf_D1EPnnn(const double* src, double* dst, int len);

// erfc of floats: -inf gives 2, +inf +0, NaNs quietened; finite inputs from
// 10.054195404052734 on give +0 with StatusUnderflowMet through the hook.
StatusCode own_ovks_sErfc_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sErfc_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sErfc_D1EPnnn(const float* src, float* dst, int len);
// The special-value routine of the float erfc kernels, a complete
// double-double erfc of one float.
StatusCode vserfc_cout_rare(const float* x, float* r);

// erfc of doubles, with the float kernels' special values; finite inputs
// from 27.226017111108366 on give +0 with StatusUnderflowMet.
StatusCode own_ovks_dErfc_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dErfc_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dErfc_D1EPnnn(const double* src, double* dst, int len);
StatusCode vderfc_cout_rare(const double* x, double* r);

// The standard normal distribution function of floats: -inf gives +0, +inf
// 1, NaNs quietened; finite inputs below -14.170185089111328 give +0 with
// StatusUnderflowMet through the hook.
StatusCode own_ovks_sCdfNorm_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sCdfNorm_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sCdfNorm_D1EPnnn(const float* src, float* dst, int len);
// The special-value routine of the float kernels, a complete double-double
// Phi of one float.
StatusCode vscdfnorm_cout_rare(const float* x, float* r);

// Phi of doubles, with the same special values; finite inputs below
// -38.485408335567335 give +0 with StatusUnderflowMet.
StatusCode own_ovks_dCdfNorm_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dCdfNorm_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dCdfNorm_D1EPnnn(const double* src, double* dst, int len);
// A complete double-double Phi of one double.
StatusCode vdcdfnorm_cout_rare(const double* x, double* r);

}  // namespace ovk::vm

#endif  // OVK_VM_ERF_KERNELS_H
