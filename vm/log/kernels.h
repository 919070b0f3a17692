// Logarithm kernels (natural, base 10, of 1 + x), one per element type and
// accuracy class (HA within 1 ulp, LA within 4 ulp, EP within 2^-11
// (float) or 2^-26 (double) relative error). Each follows the math kernel
// frame; a zero (x = -1 for Log1p) gives -inf with StatusPoleMet, a
// negative argument (x < -1) the quiet NaN with StatusOutsideDomainMet, and
// the last nonzero status in element order is returned.
#ifndef OVK_VM_LOG_KERNELS_H
#define OVK_VM_LOG_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

StatusCode own_ovks_sLn_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sLn_D1LAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sLn_D1EPnnn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_dLn_D1HAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dLn_D1LAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dLn_D1EPnnn(const double* pSrc, double* pDst, int len);

StatusCode own_ovks_sLog10_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sLog10_D1LAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sLog10_D1EPnnn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_dLog10_D1HAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dLog10_D1LAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dLog10_D1EPnnn(const double* pSrc, double* pDst, int len);

StatusCode own_ovks_sLog1p_D1HAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sLog1p_D1LAynn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_sLog1p_D1EPnnn(const float* pSrc, float* pDst, int len);
StatusCode own_ovks_dLog1p_D1HAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dLog1p_D1LAynn(const double* pSrc, double* pDst, int len);
StatusCode own_ovks_dLog1p_D1EPnnn(const double* pSrc, double* pDst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_LOG_KERNELS_H
