// Hyperbolic kernels, reached through their kernel tables.
#ifndef OVK_VM_HYPER_KERNELS_H
#define OVK_VM_HYPER_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

// tanh: odd, +-inf give +-1, NaN stays (quietened); no status.
StatusCode own_ovks_sTanh_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sTanh_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sTanh_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_dTanh_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dTanh_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dTanh_D1EPnnn(const double* src, double* dst, int len);

// sinh of floats: odd; |x| from 89.41599 on gives an infinity and 12
// (StatusOverflowMet).
StatusCode own_ovks_sSinh_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sSinh_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sSinh_D1EPnnn(const float* src, float* dst, int len);
StatusCode vssinh_cout_rare(const float* x, float* r);

// cosh of floats: even; |x| from 89.41599 on gives +inf and 12.
StatusCode own_ovks_sCosh_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sCosh_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sCosh_D1EPnnn(const float* src, float* dst, int len);
StatusCode vscosh_cout_rare(const float* x, float* r);

// sinh and cosh of doubles: |x| from 710.475860073944 on gives an infinity
// (the sine's signed, the cosine's +inf) and 12. The sine has no fast kernel
// of its own.
StatusCode own_ovks_dSinh_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dSinh_D1HAynn(const double* src, double* dst, int len);
StatusCode vdsinh_cout_rare(double x, double* r);
StatusCode own_ovks_dCosh_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dCosh_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dCosh_D1EPnnn(const double* src, double* dst, int len);
StatusCode vdcosh_cout_rare(const double* x, double* r);

// atanh of floats: +-1 give +-inf and 18 (StatusPoleMet); |x| > 1 and
// infinities the default NaN and 19; NaN stays.
StatusCode own_ovks_sAtanh_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAtanh_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAtanh_D1EPnnn(const float* src, float* dst, int len);
StatusCode vsatanh_cout_rare(float x, float* r);

// asinh of floats: odd, no status; acosh: x < 1 (-inf included) gives the
// default NaN and 19, +inf stays.
StatusCode own_ovks_sAsinh_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAsinh_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAsinh_D1EPnnn(const float* src, float* dst, int len);
StatusCode own_ovks_sAcosh_D1LAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAcosh_D1HAynn(const float* src, float* dst, int len);
StatusCode own_ovks_sAcosh_D1EPnnn(const float* src, float* dst, int len);
StatusCode vsasinh_cout_rare(float x, float* r);
StatusCode vsacosh_cout_rare(float x, float* r);

// The inverse functions of doubles: asinh odd with no status; acosh of
// x < 1 (-inf included) the quiet NaN and 19, acosh(1) = +0; atanh(+-1)
// +-inf and 18, |x| > 1 the quiet NaN and 19. NaN passes quietened.
StatusCode own_ovks_dAsinh_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAsinh_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAsinh_D1EPnnn(const double* src, double* dst, int len);
StatusCode own_ovks_dAcosh_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAcosh_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAcosh_D1EPnnn(const double* src, double* dst, int len);
StatusCode own_ovks_dAtanh_D1LAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAtanh_D1HAynn(const double* src, double* dst, int len);
StatusCode own_ovks_dAtanh_D1EPnnn(const double* src, double* dst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_HYPER_KERNELS_H
