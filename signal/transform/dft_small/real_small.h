// Small real DFT kernels of the lengths 3, 5, 6, 7 and 9 to 15: forward from
// N real samples to the Perm spectrum, inverse from it back to N samples,
// unnormalised, and _scale forms that fold a scale into the first products.
// Perm layout: position 0 = X_0; odd N: 2k-1, 2k = Re X_k, Im X_k for
// k = 1..(N-1)/2; even N: position 1 = X_(N/2), 2k, 2k+1 = Re X_k, Im X_k for
// k = 1..N/2-1. Straight-line code with built-in constants; every kernel
// loads its whole input before its first store, so src may equal dst.
//
// The tables hold one kernel per length 1 to 16 (slot = length - 1): the
// members of this family and, for 1, 2, 4, 8 and 16, the small real FFTs.
#ifndef OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_SMALL_H
#define OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_SMALL_H

#include "signal/transform/fft_small/small.h"

namespace ovk {

template <class T, int N, bool kInv>
void ownsrDFT(const T* src, T* dst);
template <class T, int N, bool kInv>
void ownsrDFT_scale(const T* src, T* dst, T scale);

template <class T>
struct SmallRealDftTables {
  static const SmallRealFn<T> tbl_rDFTfwd_small[16], tbl_rDFTinv_small[16];
  static const SmallRealScaleFn<T> tbl_rDFTfwd_small_scale[16], tbl_rDFTinv_small_scale[16];
};

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_SMALL_H
