// Stage kernels of the real prime-factor DFT of odd lengths. Spectra are in
// the Perm layout of an odd length n: element 0 = X_0, elements 2k-1, 2k =
// Re X_k, Im X_k for k = 1..(n-1)/2. Nothing is checked, nothing scales, and
// source and destination must not overlap (outputs are scattered).
//
// Prime stages: groups j = 0..c-1 of r columns; column i of group j is the
// L samples x_q = samples[P[j] + i*s + q*r*s], its spectrum lives at
// spectra[(j*r + i)*L]. Forward gathers samples into spectra, inverse
// scatters the unnormalised inverse back.
//
// Factor stages: a block of R*m values joins (forward) the R Perm spectra of
// length m of the sub-sequences x[R*n + p] (at block offset p*m) into the
// Perm spectrum of length R*m, or splits it (inverse, the transpose). The
// twiddles t_p[j] = exp(-2*pi*i*p*j/(R*m)) are read in the layout of the radix:
//   R = 3, 5: rows of 64 bytes, G = 64 / sizeof(Cplx<T>) columns per group,
//             t_p[j] at (R-1)*G*(j/G) + (p-1)*G + j%G;
//   R = 7, 11, 13: column-major, t_p[j] at (R-1)*j + p-1;
//   generic radix r: W[j*r + p].
#ifndef OVK_SIGNAL_TRANSFORM_DFT_REAL_STAGES_H
#define OVK_SIGNAL_TRANSFORM_DFT_REAL_STAGES_H

#include <cstdint>

#include "signal/transform/core/cores.h"

namespace ovk {

// Dedicated prime stages, L = 3, 5, 7, 11, 13. A group count below 1 or r*s
// of 0 returns without writing.
template <class T, int L>
void ownsrDftFwd_PrimeR(const T* src, int s, T* dst, int r, int c, const int32_t* P);
template <class T, int L>
void ownsrDftInv_PrimeR(const T* src, int s, T* dst, int r, int c, const int32_t* P);

// Generic prime stage of any odd L on one group of `columns` columns:
// column c reads src[c*stride + q*stride*columns] and writes dst[c*L ...]
// (inverse: the transpose). D is the direct table of L; scratch: L - 1 values.
template <class T>
void ownsrDftFwd_Prime(const T* src, int stride, T* dst, int L, int columns, const Cplx<T>* D,
                       T* scratch);
template <class T>
void ownsrDftInv_Prime(const T* src, int stride, T* dst, int L, int columns, const Cplx<T>* D,
                       T* scratch);

// Dedicated factor stages, R = 3, 5, 7, 11, 13, on `count` consecutive blocks.
template <class T, int R>
void ownsrDftFwd_FactR(const T* src, T* dst, int m, int count, const Cplx<T>* tw);
template <class T, int R>
void ownsrDftInv_FactR(const T* src, T* dst, int m, int count, const Cplx<T>* tw);

// Generic factor stage of any odd radix r on one block; D is the direct
// table of r, W the stage twiddles, scratch 2*(r-1) values.
template <class T>
void ownsrDftFwd_Fact(const T* src, T* dst, int r, int M, const Cplx<T>* D, const Cplx<T>* W,
                      T* scratch);
template <class T>
void ownsrDftInv_Fact(const T* src, T* dst, int r, int M, const Cplx<T>* D, const Cplx<T>* W,
                      T* scratch);

// Complex columns per 64-byte twiddle row of the radix-3 and radix-5 layout.
template <class T>
constexpr int kTwRowCols = 64 / int(sizeof(Cplx<T>));

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_DFT_REAL_STAGES_H
