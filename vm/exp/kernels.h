// Exponential and exponential-minus-one kernels, one per element type and
// accuracy class (HA within 1 ulp, LA within 4 ulp, EP within 2^-11 (float)
// or 2^-26 (double) relative error). Each follows the math kernel frame:
// length checked before the pointers, every element written, special
// lanes finished one by one with their status, the last nonzero status
// returned.
#ifndef OVK_VM_EXP_KERNELS_H
#define OVK_VM_EXP_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

StatusCode own_ovks_sExp_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sExp_D1LAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sExp_D1EPnnn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_dExp_D1HAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dExp_D1LAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dExp_D1EPnnn(const double* pSrc, double* pDst, int len);

StatusCode own_ovks_sExpm1_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sExpm1_D1LAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sExpm1_D1EPnnn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_dExpm1_D1HAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dExpm1_D1LAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dExpm1_D1EPnnn(const double* pSrc, double* pDst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_EXP_KERNELS_H
