// The chirp (Bluestein) convolution over a power-of-two padded length run as
// one schedule of Stockham passes: the chirp product on the input is formed
// in the first pass of the forward transform (the padding is never stored),
// the filter product between the last forward and the first inverse pass,
// which read the same elements, and the output chirp product in the last
// inverse pass, which stores only the n values kept. Every value is formed
// by the same operations as in the unfused order (chirpMul, then the core
// FFT of stockham.h on the padded array), so the bits are the same.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_CHIRP_FFT_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_CHIRP_FFT_H

#include <hwy/highway.h>

#include "signal/transform/core/cores.h"
#include "signal/transform/core/stockham.h"
#include "signal/transform/engine/engine_fft.h"

namespace ovk::engine {

// x * y of K interleaved complex values, each part formed as the scalar
// complex multiply forms it: re = fma(xr, yr, -(xi * yi)), im = fma(xr, yi,
// xi * yr), the inner product rounded and negated first.
template <class D>
HWY_INLINE hwy::HWY_NAMESPACE::Vec<D> chirpProduct(D d, hwy::HWY_NAMESPACE::Vec<D> x,
                                                   hwy::HWY_NAMESPACE::Vec<D> y) {
  namespace hn = hwy::HWY_NAMESPACE;
  using T = hn::TFromD<D>;
  const auto negRe = hn::OddEven(hn::Zero(d), hn::Set(d, T(-0.0)));
  const auto q = hn::Xor(hn::Mul(hn::DupOdd(x), hn::Reverse2(d, y)), negRe);
  return hn::MulAdd(hn::DupEven(x), y, q);
}

// Padded orders the fused schedule serves: those the core FFT runs as its
// general Stockham passes (above its fixed-order copies, below the blocked
// large FFT).
constexpr int kFusedFrom = 13;
template <class T>
constexpr bool chirpFusedOrder(int order) {
  return order >= kFusedFrom && order < FftRanges<T>::kLargeMin;
}

// Forward chirp convolution of length n over the padded length 2^order
// (inverse: X[k] and X[n-k] exchanged in the output): chirp holds n values,
// filter 2^order, tw is the core table of the order; bufA and bufB hold
// 2^order complex values each, apart from each other and from src and dst.
// src may equal dst and may sit at any byte address.
template <class T, bool kInv>
void chirpConvolvePow2(const Cplx<T>* src, Cplx<T>* dst, int n, int order, const Cplx<T>* chirp,
                       const Cplx<T>* filter, const T* tw, Cplx<T>* bufA, Cplx<T>* bufB);

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_CHIRP_FFT_H
