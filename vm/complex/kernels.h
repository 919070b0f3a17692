// Complex element-loop kernels, reached through their kernel tables. Each
// walks the vector one element at a time through its scalar complex
// function in the extended format, with the x87 unit at 64-bit precision
// and rounding to nearest and the caller's SIMD rounding, flush-to-zero and
// denormals-are-zero in force for widening and narrowing. Cos, Cosh, Sin,
// Sinh, Pow and Powx report 12 (StatusOverflowMet) for an element whose
// operand parts are all finite and nonzero and whose stored result has an
// infinite part; the others return 0 after their checks. The Cos, Cosh,
// Sin and Sinh kernels reach the same results, statuses and flags on whole
// vectors, in double arithmetic for single precision (csinh32.cpp) and in
// double-double arithmetic for double precision (csinh64.cpp), and leave
// to the element loop only the elements it must decide.
#ifndef OVK_VM_COMPLEX_KERNELS_H
#define OVK_VM_COMPLEX_KERNELS_H

#include "ovktypes.h"

namespace ovk::vm {

StatusCode own_ovks_cAcos_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zAcos_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cAcosh_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zAcosh_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cAsin_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zAsin_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cAsinh_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zAsinh_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cAtan_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zAtan_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cAtanh_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zAtanh_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cCos_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zCos_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cCosh_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zCosh_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cLog10_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zLog10_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cSin_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zSin_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cSinh_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zSinh_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cTan_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zTan_EXHAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_cTanh_EXHAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zTanh_EXHAynn(const Complex64f* src, Complex64f* dst, int len);

StatusCode own_ovks_zSqrt_EXHAynn(const Complex64f* src, Complex64f* dst, int len);

// Complex square roots in the caller's precision (no status after the
// checks): the high-accuracy float kernel computes in double, the
// lower-accuracy kernels with a common power-of-two scale.
StatusCode own_ovks_cSqrt_D1HAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_cSqrt_D1LAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_zSqrt_D1LAynn(const Complex64f* src, Complex64f* dst, int len);

// Single-precision complex exponential: vector range in double (high
// accuracy) or float (lower accuracy), the rest through vcexp_cout_rare with
// status 12 and the hook for overflow of finite nonzero parts.
StatusCode own_ovks_cExp_D1HAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_cExp_D1LAynn(const Complex32f* src, Complex32f* dst, int len);
// Double-precision complex exponential, high accuracy: compensated vector
// arithmetic below 512 in both parts, the extended scalar routine beyond.
StatusCode own_ovks_zExp_L9HAynn(const Complex64f* src, Complex64f* dst, int len);
// Double-precision complex exponential, lower accuracy (also the fast
// class): double arithmetic with the exact turn reduction beyond 65536 in
// the imaginary part, the extended routine for |re| >= 708.396 and
// infinite or NaN parts (status 12 and the hook as above).
StatusCode own_ovks_zExp_D1LAynn(const Complex64f* src, Complex64f* dst, int len);

// cos x + i sin x of double vectors (the SinCos kernels' arithmetic, built
// with them): high accuracy below 2^24, lower accuracy below 2^23, the turn
// reduction beyond; fast below 2^23, the exact octant reduction beyond;
// infinities and NaNs give NaNs, no status.
StatusCode own_ovks_zCIS_D1HAynn(const double* src, Complex64f* dst, int len);
StatusCode own_ovks_zCIS_D1LAynn(const double* src, Complex64f* dst, int len);
StatusCode own_ovks_zCIS_D1EPnnn(const double* src, Complex64f* dst, int len);

// cos x + i sin x of float vectors: high accuracy in double, lower accuracy
// (also the fast class) in float, exact reduction from 2^19; no status.
StatusCode own_ovks_cCIS_D1HAynn(const float* src, Complex32f* dst, int len);
StatusCode own_ovks_cCIS_D1LAynn(const float* src, Complex32f* dst, int len);

// Double-precision complex logarithm at the lower-accuracy and fast levels
// (no status after the checks).
StatusCode own_ovks_zLn_D1LAynn(const Complex64f* src, Complex64f* dst, int len);
StatusCode own_ovks_zLn_D1EPnnn(const Complex64f* src, Complex64f* dst, int len);
// High accuracy: double-double |z|^2, five reference angles, the extended
// special-element routine below 2^-500 and from 2^500.
StatusCode own_ovks_zLn_D1HAynn(const Complex64f* src, Complex64f* dst, int len);

// Single-precision complex logarithm in the three classes: |z|^2 in double,
// no status after the checks.
StatusCode own_ovks_cLn_D1HAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_cLn_D1LAynn(const Complex32f* src, Complex32f* dst, int len);
StatusCode own_ovks_cLn_D1EPnnn(const Complex32f* src, Complex32f* dst, int len);

StatusCode own_ovks_cPow_EXHAynn(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
StatusCode own_ovks_zPow_EXHAynn(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
StatusCode own_ovks_cPowx_EXHAynn(const Complex32f* src, Complex32f value, Complex32f* dst, int len);
StatusCode own_ovks_zPowx_EXHAynn(const Complex64f* src, Complex64f value, Complex64f* dst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_COMPLEX_KERNELS_H
