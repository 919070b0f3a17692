// Inverse trigonometric kernels, reached through their kernel tables. The
// arctangents report nothing: every call that passes the checks returns
// StatusOk.
#ifndef OVK_VM_ATRIG_KERNELS_H
#define OVK_VM_ATRIG_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

StatusCode own_ovks_sAtan_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAtan_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAtan_D1EPnnn(const float* src, float* dst, int len);

StatusCode own_ovks_dAtan_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAtan_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAtan_D1EPnnn(const double* src, double* dst, int len);

// dst[i] = atan2(src1[i], src2[i]): src1 holds the ordinates.
StatusCode own_ovks_sAtan2_D1LAynn(const float* src1, const float* src2, float* dst, int len);
StatusCode own_ovks_sAtan2_D1HAynn(const float* src1, const float* src2, float* dst, int len);
StatusCode own_ovks_sAtan2_D1EPnnn(const float* src1, const float* src2, float* dst, int len);
StatusCode own_ovks_dAtan2_D1LAynn(const double* src1, const double* src2, double* dst, int len);
StatusCode own_ovks_dAtan2_D1HAynn(const double* src1, const double* src2, double* dst, int len);
StatusCode own_ovks_dAtan2_D1EPnnn(const double* src1, const double* src2, double* dst, int len);

// Arcsine and arccosine: |x| > 1 and infinities give the default NaN and
// 19 (StatusOutsideDomainMet).
StatusCode own_ovks_sAsin_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAsin_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAsin_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_sAcos_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAcos_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAcos_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dAsin_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAsin_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAsin_D1EPnnn(const double* src, double* dst, int len);
StatusCode own_ovks_dAcos_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAcos_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAcos_D1EPnnn(const double* src, double* dst, int len);
// One element with |x| > 1, an infinity or (arccosine) a NaN.
StatusCode vsasin_cout_rare(const float* x, float* r);
StatusCode vsacos_cout_rare(const float* x, float* r);
StatusCode vdasin_cout_rare(const double* x, double* r);
StatusCode vdacos_cout_rare(const double* x, double* r);

// Scalar paths of the rare lanes.
void vsatan_cout_rare(const float* in, float* out);
// Infinities, NaNs, zeros, subnormals, tiny and huge doubles only.
void vdatan_cout_rare(const double* in, double* out);
void vsatan2_cout_rare(float y, float x, float* out);
// The same in double precision: double-double evaluation over the whole
// range, one final rounding.
void vdatan2_cout_rare(double y, double x, double* out);

}  // namespace ovk::vm

#endif  // OVK_VM_ATRIG_KERNELS_H
