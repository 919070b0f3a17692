// Inverse error-function kernels, reached through their kernel tables.
#ifndef OVK_VM_ERF_INV_KERNELS_H
#define OVK_VM_ERF_INV_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

// erfinv of floats: +-1 give +-inf with 18, |x| > 1 the quiet NaN 0xFFC00000
// with 19, NaNs are quietened (0); the last nonzero status is returned.
StatusCode own_ovks_sErfInv_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sErfInv_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sErfInv_D1EPnnn(const float* src, float* dst, int len);

// erfcinv of floats: +-0 give +inf and 2 gives -inf with 18, x outside
// [0, 2] the quiet NaN 0xFFC00000 with 19, NaNs are quietened (0).
StatusCode own_ovks_sErfcInv_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sErfcInv_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sErfcInv_D1EPnnn(const float* src, float* dst, int len);

// erfinv of doubles: +-1 give +-inf with 18, |x| > 1 the quiet NaN
// 0x7FF8000000000000 with 19, NaNs are quietened (0), 0 < |x| < 2^-35 give
// x sqrt(pi)/2 rounded once.
StatusCode own_ovks_dErfInv_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dErfInv_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dErfInv_L9EPnnn(const double* src, double* dst, int len);

// erfcinv of doubles: +-0 give +inf and 2 gives -inf with 18, x outside
// [0, 2] the quiet NaN 0xFFF8000000000000 with 19, NaNs are quietened (0).
StatusCode own_ovks_dErfcInv_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dErfcInv_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dErfcInv_D1EPnnn(const double* src, double* dst, int len);
// The special-value routine of the double erfcinv kernels; below
// 2^-53 (1 + 2^-20) it evaluates the far tail to about half an ulp.
StatusCode vderfcinv_cout_rare(const double* x, double* r);

// The normal quantile of floats: +-0 give -inf and 1 gives +inf with 18, x
// outside [0, 1] the quiet NaN 0xFFC00000 with 19, NaNs are quietened (0).
StatusCode own_ovks_sCdfNormInv_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sCdfNormInv_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sCdfNormInv_D1EPnnn(const float* src, float* dst, int len);

// The normal quantile of doubles, with the special values of the float one
// and the quiet NaN 0xFFF8000000000000; below 2^-53 (1 + 2^-20) the far tail
// -sqrt(2) erfcinv(2x) comes from the special-value routine to about half an
// ulp.
StatusCode own_ovks_dCdfNormInv_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dCdfNormInv_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dCdfNormInv_D1EPnnn(const double* src, double* dst, int len);
StatusCode vdcdfnorminv_cout_rare(const double* x, double* r);

}  // namespace ovk::vm

#endif  // OVK_VM_ERF_INV_KERNELS_H
