// Small power-of-two FFT kernels: complex 1 to 128 points (single) or 1 to 64
// (double), interleaved and split, and real 1 to 32 (single) or 1 to 16
// (double) points into the Perm layout and back. They need no spec tables and
// no work buffer (twiddles are compile-time constants, scratch is on the
// stack), read their whole input before writing, so src may equal dst, and
// report nothing. The _scale tables give the same transforms times the scale;
// where the scale is multiplied in (inputs, outputs or a middle level) is
// fixed per kernel (fft_small/fixed.h), so the bits of each are too.
#ifndef OVK_SIGNAL_TRANSFORM_FFT_SMALL_SMALL_H
#define OVK_SIGNAL_TRANSFORM_FFT_SMALL_SMALL_H

#include "signal/transform/core/cores.h"

namespace ovk {

template <class T>
using SmallCplxFn = void (*)(const Cplx<T>*, Cplx<T>*);
template <class T>
using SmallCplxScaleFn = void (*)(const Cplx<T>*, Cplx<T>*, T);
template <class T>
using SmallSplitFn = void (*)(const T*, const T*, T*, T*);
template <class T>
using SmallSplitScaleFn = void (*)(const T*, const T*, T*, T*, T);
template <class T>
using SmallRealFn = void (*)(const T*, T*);
template <class T>
using SmallRealScaleFn = void (*)(const T*, T*, T);

// Highest complex order (7 single, 6 double) and real order (5, 4) served.
template <class T>
constexpr int kSmallComplexMax = sizeof(T) == 4 ? 7 : 6;
template <class T>
constexpr int kSmallRealMax = sizeof(T) == 4 ? 5 : 4;

// Kernel tables indexed by the order, one set per precision.
template <class T>
struct SmallTables {
  static const SmallCplxFn<T> tbl_cFFTfwd_small[8], tbl_cFFTinv_small[8];
  static const SmallCplxScaleFn<T> tbl_cFFTfwd_small_scale[8], tbl_cFFTinv_small_scale[8];
  static const SmallSplitFn<T> tbl_crFFTfwd_small[8], tbl_crFFTinv_small[8];
  static const SmallSplitScaleFn<T> tbl_crFFTfwd_small_scale[8], tbl_crFFTinv_small_scale[8];
  static const SmallRealFn<T> tbl_rFFTfwd_small[6], tbl_rFFTinv_small[6];
  static const SmallRealScaleFn<T> tbl_rFFTfwd_small_scale[6], tbl_rFFTinv_small_scale[6];
};
// Defined and instantiated with the kernels.
extern template struct SmallTables<float>;
extern template struct SmallTables<double>;

// Inverse real FFT of 4, 8 or 16 points (order 2 to 4) straight from CCS,
// times the scale when scaled.
void smallRealInvCcs32f(int order, const float* src, float* dst, float scale, bool scaled);

// Inverse real FFT of 32 points whose R0 and R16 the caller has already put
// into dst[0] and dst[1]; src supplies the pairs 1..15 at positions 2..31.
void ovks_rFFTinv_32_AVX2_32f(const float* src, float* dst);
void ovks_rFFTinv_32_scale_AVX2_32f(const float* src, float* dst, float scale);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_FFT_SMALL_SMALL_H
