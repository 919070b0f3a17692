// Small real DFT kernels of odd prime lengths 3, 5, 7, 11 and 13: forward
// from N real samples to the Perm spectrum (X_0, Re X_1, Im X_1, ...,
// Re X_(N-1)/2, Im X_(N-1)/2), inverse from it back to N samples,
// unnormalised, and _scale forms that fold a scale into the first products.
// Straight-line pair form with built-in constants; every kernel loads its
// whole input before its first store, so src may equal dst.
#ifndef OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_SMALL_H
#define OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_SMALL_H

namespace ovk {

template <class T, int N, bool kInv>
void ownsrDFT(const T* src, T* dst);
template <class T, int N, bool kInv>
void ownsrDFT_scale(const T* src, T* dst, T scale);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_SMALL_H
