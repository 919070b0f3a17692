// Sine, cosine and sine-cosine kernels: lower accuracy (LA), high accuracy
// (HA) and fast (EP) for 32f and 64f elements. Every kernel checks len, then
// its pointers, computes every element (huge arguments by exact reduction)
// and returns 19 when an element was infinite (NaN result, one hook call
// each), else 0. src may alias a destination.
#ifndef OVK_VM_TRIG_SINCOS_KERNELS_H
#define OVK_VM_TRIG_SINCOS_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

StatusCode own_ovks_sSin_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sCos_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sSin_D1LAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sCos_D1LAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sSin_D1EPnnn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sCos_D1EPnnn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sSinCos_D1HAynn(const float* pSrc, float* pSin, float* pCos, int len);
StatusCode own_ovks_sSinCos_D1LAynn(const float* pSrc, float* pSin, float* pCos, int len);
StatusCode own_ovks_sSinCos_D1EPnnn(const float* pSrc, float* pSin, float* pCos, int len);

StatusCode own_ovks_dSin_D1HAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dCos_D1HAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dSin_D1LAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dCos_D1LAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dSin_D1EPnnn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dSinCos_D1HAynn(const double* pSrc, double* pSin, double* pCos, int len);
StatusCode own_ovks_dSinCos_D1LAynn(const double* pSrc, double* pSin, double* pCos, int len);
StatusCode own_ovks_dSinCos_D1EPnnn(const double* pSrc, double* pSin, double* pCos, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_TRIG_SINCOS_KERNELS_H
