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

// Reciprocals: a zero gives the signed infinity and 18 (StatusPoleMet);
// infinities give signed zeros, NaN stays NaN. The fast kernel returns the
// estimate itself (relative error below 2^-14).
StatusCode own_ovks_sInv_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sInv_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_sInv_L9EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dInv_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dInv_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dInv_D1EPnnn(const double* src, double* dst, int len);

// Inverse square roots: +-0 give +-inf and 18; a negative element gives NaN
// and 19; +inf gives +0.
StatusCode own_ovks_sInvSqrt_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sInvSqrt_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sInvSqrt_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dInvSqrt_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dInvSqrt_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dInvSqrt_D1EPnnn(const double* src, double* dst, int len);

// Cube roots (no status) and inverse cube roots (18 for a zero).
StatusCode own_ovks_sCbrt_L9LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sCbrt_L9HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sCbrt_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dCbrt_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dCbrt_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dCbrt_D1EPnnn(const double* src, double* dst, int len);
StatusCode own_ovks_sInvCbrt_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sInvCbrt_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sInvCbrt_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dInvCbrt_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dInvCbrt_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dInvCbrt_D1EPnnn(const double* src, double* dst, int len);
// One element of the double inverse cube roots, any value (the kernels pass
// zeros, subnormals, infinities and NaNs): 18 for a zero, else 0.
StatusCode vdinvcbrt_cout_rare(const double* a, double* out);

// Hypotenuses: no status; an infinite operand gives +inf even against NaN.
StatusCode own_ovks_sHypot_D1LAynn(const float* a, const float* b, float* dst, int len);
StatusCode own_ovks_sHypot_D1HAynn(const float* a, const float* b, float* dst, int len);
StatusCode own_ovks_sHypot_L9EPnnn(const float* a, const float* b, float* dst, int len);
StatusCode own_ovks_dHypot_D1LAynn(const double* a, const double* b, double* dst, int len);
StatusCode own_ovks_dHypot_D1HAynn(const double* a, const double* b, double* dst, int len);
StatusCode own_ovks_dHypot_D1EPnnn(const double* a, const double* b, double* dst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_ROOT_KERNELS_H
