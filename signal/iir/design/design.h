// Matrix steps of the IIR design: cofactor inverse and eigenvalues of a
// small real matrix (row by row, at most 12 x 12 in the design).
#ifndef OVK_SIGNAL_IIR_DESIGN_DESIGN_H
#define OVK_SIGNAL_IIR_DESIGN_DESIGN_H

#include "ovks.h"

namespace ovk::iir {

// dst = src^-1 by cofactors; element (r, c) at byte offset r stride1 + c
// stride2. Scratch holds n * n doubles. Null -8, n < 1 -6, a stride not a
// positive multiple of 8 -182, a pivot or determinant of magnitude 2^-52 or
// less -195 (dst untouched).
StatusCode ownInvert_Matrx_64f(const double* src, int srcStride1, int srcStride2, double* scratch, double* dst,
                               int dstStride1, int dstStride2, int n);

// The eigenvalues of a (destroyed) by Hessenberg reduction and double-shift
// QR; a complex pair at neighbouring indices, the lower one with the negative
// imaginary part. The iteration is bounded: eigenvalues not found after
// 64 steps per eigenvalue come back as NaN.
StatusCode ownEigenVal_64f(double* a, int n, double* wr, double* wi);

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_DESIGN_DESIGN_H
