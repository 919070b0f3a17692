// Small DFT kernels of the lengths 3 to 15 that are not powers of two, on
// interleaved complex data: unnormalised forward (exp(-2*pi*i*nk/N)) and
// inverse (exp(+...)) transforms, and _scale forms that multiply by a scale.
// Straight-line code with built-in constants; every kernel reads its whole
// input before writing, so src may equal dst. Nothing is checked or reported.
//
// The tables hold one kernel per length 1 to 16 (slot = length - 1): the
// members of this family and, for 1, 2, 4, 8 and 16, the small FFT kernels.
#ifndef OVK_SIGNAL_TRANSFORM_DFT_SMALL_DFT_SMALL_H
#define OVK_SIGNAL_TRANSFORM_DFT_SMALL_DFT_SMALL_H

#include "signal/transform/fft_small/small.h"

namespace ovk {

// The family: prime lengths by the pairwise direct form, 6, 10, 12, 14 and 15
// by the prime-factor form, 9 by a 3 x 3 Cooley-Tukey step.
template <class T, int N, bool kInv>
void ownscDFT(const Cplx<T>* src, Cplx<T>* dst);
template <class T, int N, bool kInv>
void ownscDFT_scale(const Cplx<T>* src, Cplx<T>* dst, T scale);

// Split data (real and imaginary parts apart) through the same networks; the
// scale multiplies the first-level values (centres, pair sums and
// differences; for a 3-point first level the differences take scale *
// sin(2*pi/3) in place of the constant), so a scaled split kernel is not a
// scaled output of the plain one bit for bit.
template <class T, int N, bool kInv>
void ownscrDFT(const T* sr, const T* si, T* dr, T* di);
template <class T, int N, bool kInv>
void ownscrDFT_scale(const T* sr, const T* si, T* dr, T* di, T scale);

template <class T>
struct SmallDftTables {
  static const SmallCplxFn<T> tbl_cDFTfwd_small[16], tbl_cDFTinv_small[16];
  static const SmallCplxScaleFn<T> tbl_cDFTfwd_small_scale[16], tbl_cDFTinv_small_scale[16];
  static const SmallSplitFn<T> tbl_crDFTfwd_small[16], tbl_crDFTinv_small[16];
  static const SmallSplitScaleFn<T> tbl_crDFTfwd_small_scale[16], tbl_crDFTinv_small_scale[16];
};

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_DFT_SMALL_DFT_SMALL_H
