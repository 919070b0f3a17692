// Scalar complex functions of one double-precision complex value (the power
// of two), evaluated in the extended format with one rounding to double per
// result part; special operands get the fixed results of the C99 annex on
// complex arithmetic. No status: the element kernels test the results.
// They run under the x87 state the kernels set (64-bit precision, rounding
// to nearest, all exceptions masked) and change no control state.
#ifndef OVK_VM_COMPLEX_SCALAR_H
#define OVK_VM_COMPLEX_SCALAR_H

#include "ovktypes.h"

namespace ovk::vm {

using ComplexUnaryScalar = Complex64f (*)(double re, double im);

Complex64f own_ovks_cacos_scalar(double re, double im);
Complex64f own_ovks_cacosh_scalar(double re, double im);
Complex64f own_ovks_casin_scalar(double re, double im);
Complex64f own_ovks_casinh_scalar(double re, double im);
Complex64f own_ovks_catan_scalar(double re, double im);
Complex64f own_ovks_catanh_scalar(double re, double im);

Complex64f own_ovks_ccos_scalar(double re, double im);
Complex64f own_ovks_ccosh_scalar(double re, double im);
Complex64f own_ovks_csin_scalar(double re, double im);
Complex64f own_ovks_csinh_scalar(double re, double im);
Complex64f own_ovks_ctan_scalar(double re, double im);
Complex64f own_ovks_ctanh_scalar(double re, double im);
Complex64f own_ovks_cexp_scalar(double re, double im);
Complex64f own_ovks_clog_scalar(double re, double im);
Complex64f own_ovks_clog10_scalar(double re, double im);
Complex64f own_ovks_csqrt_scalar(double re, double im);
Complex64f own_ovks_cpow_scalar(double baseRe, double baseIm, double expRe, double expIm);

}  // namespace ovk::vm

#endif  // OVK_VM_COMPLEX_SCALAR_H
