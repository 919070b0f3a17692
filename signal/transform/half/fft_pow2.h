// Half-precision complex FFTs of 4 to 4096 points (powers of two), every
// operation rounded once to half precision: unnormalised forward
// (exp(-2*pi*i*nk/N)) and inverse transforms of Complex16f arrays in natural
// order.
//
// - cFFTfwd_16fc<N> / cFFTinv_16fc<N>, N = 4 to 64: log2 N radix-2 stages;
//   the _norm forms first multiply every input part by scale.
// - cFFTfwd_128_fp16 / cFFTinv_128_fp16: a 16 x 8 split, the 16-point
//   transforms over the 8 columns, twiddles, then 8-point transforms;
//   prescale nonzero multiplies the input by scale first.
// - cFftFwdCoreNorm_16fc / cFftInvCoreNorm_16fc, n = 256 to 4096: a radix-16
//   first pass over 16 rows of n/16 columns (slots in bit-reversed order),
//   then radix-8 and radix-4 passes (256: 16, 4, 4; 512: 16, 8, 4; 1024: 16,
//   8, 8; 2048: 16, 8, 4, 4; 4096: 16, 8, 8, 4) with twiddles rounded to half
//   (in the 4096-point pass the components of magnitude sin(2*pi/4096) are
//   held as the half above the nearest one). No output scaling.
// Every kernel reads its whole source before it writes, so src may equal dst
// for every length.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_FFT_POW2_H
#define OVK_SIGNAL_TRANSFORM_HALF_FFT_POW2_H

#include "ovktypes.h"

namespace ovk {

template <int N>
void cFFTfwd_16fc(const Complex16f* src, Complex16f* dst);
template <int N>
void cFFTinv_16fc(const Complex16f* src, Complex16f* dst);
template <int N>
void cFFTfwd_16fc_norm(const Complex16f* src, Complex16f* dst, Real16f scale);
template <int N>
void cFFTinv_16fc_norm(const Complex16f* src, Complex16f* dst, Real16f scale);

void cFFTfwd_128_fp16(const Complex16f* src, Complex16f* dst, int prescale, Real16f scale);
void cFFTinv_128_fp16(const Complex16f* src, Complex16f* dst, int prescale, Real16f scale);

void cFftFwdCoreNorm_16fc(const Complex16f* src, Complex16f* dst, int n);
void cFftInvCoreNorm_16fc(const Complex16f* src, Complex16f* dst, int n);

// The unnormalised transform of a power-of-two length from 4 to 4096.
void halfFftPow2(const Complex16f* src, Complex16f* dst, int n, bool inverse);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_HALF_FFT_POW2_H
