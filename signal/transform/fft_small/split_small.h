// Small split-complex FFT kernels, single precision: 2^kOrder points,
// kOrder 0 to 7, real parts and imaginary parts in separate arrays, natural
// order in and out, unnormalised (forward exp(-2*pi*i*nk/N), inverse
// exp(+...)); the _scale forms multiply by scale at a fixed point of each
// network. The destination may be the source.
#ifndef OVK_SIGNAL_TRANSFORM_FFT_SMALL_SPLIT_SMALL_H
#define OVK_SIGNAL_TRANSFORM_FFT_SMALL_SPLIT_SMALL_H

namespace ovk::fft_split {

template <int kOrder, bool kInv>
void ovks_crFFT_32f(const float* sr, const float* si, float* dr, float* di);
template <int kOrder, bool kInv>
void ovks_crFFT_scale_32f(const float* sr, const float* si, float* dr, float* di, float scale);

}  // namespace ovk::fft_split

#endif  // OVK_SIGNAL_TRANSFORM_FFT_SMALL_SPLIT_SMALL_H
