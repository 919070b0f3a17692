// Real element-wise arithmetic kernels: one IEEE operation per element in
// round-to-nearest-even, no special elements, status always 0.
#ifndef OVK_VM_ARITH_KERNELS_H
#define OVK_VM_ARITH_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

// The tables in exports.cpp store the addresses of these functions, so each signature must keep
// matching BinaryKernel or UnaryKernel.
StatusCode own_ovks_sAdd_D1HAynn(const float* pSrc1, const float* pSrc2, float* pDst, int len);
StatusCode own_ovks_dAdd_D1HAynn(const double* pSrc1, const double* pSrc2, double* pDst, int len);
// Element i is pSrc1[i] - pSrc2[i]; the order of the sources sets the sign.
StatusCode own_ovks_sSub_D1HAynn(const float* pSrc1, const float* pSrc2, float* pDst, int len);
StatusCode own_ovks_dSub_D1HAynn(const double* pSrc1, const double* pSrc2, double* pDst, int len);
StatusCode own_ovks_sMul_D1HAynn(const float* pSrc1, const float* pSrc2, float* pDst, int len);
StatusCode own_ovks_dMul_D1HAynn(const double* pSrc1, const double* pSrc2, double* pDst, int len);
// A single product of x with itself, so -3 gives 9 and -0 gives +0.
StatusCode own_ovks_sSqr_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_dSqr_D1HAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_sAbs_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_dAbs_D1HAynn(const double* pSrc, double* pDst, int len);
// Shares the body of own_ovks_dAbs_D1HAynn, so a change to AbsK reaches both.
StatusCode own_ovks_dAbs_D1EPnnn(const double* pSrc, double* pDst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_ARITH_KERNELS_H
