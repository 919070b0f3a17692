// The fused chirp convolution over a power-of-two padded length (see
// chirp_fft.h). The schedule is the core FFT's (stockham.h: radix-8 passes,
// then radix-4 ones, the first vectorised over p, the later over the
// stride): forward first pass with the input product, forward passes 2 .. P-1,
// the last forward pass with the filter product and the first inverse pass,
// inverse passes 2 .. P-1, the last inverse pass with the output product.
// The passes ping-pong between the two buffers.
#include "signal/transform/engine/chirp_fft.h"

#include <cstddef>
#include <cstring>

namespace ovk::engine {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
using Pol = fft::IlvPolicy<fft::VecTag<T>>;
template <class T>
using CV = typename Pol<T>::CV;

// K complex values of x from element i, those at or after element n zero.
template <class T>
HWY_INLINE CV<T> loadHead(const T* x, size_t i, size_t n) {
  constexpr size_t K = Pol<T>::K;
  const fft::VecTag<T> d;
  if (i + K <= n) return hn::LoadU(d, x + 2 * i);
  if (i >= n) return hn::Zero(d);
  T part[2 * K] = {};
  std::memcpy(part, x + 2 * i, 2 * sizeof(T) * (n - i));
  return hn::LoadU(d, part);
}

// Elements i .. i+K-1 of the padded input c[k] * x[k] (zero from n on; the
// product of zero lanes is +0, the padding's value).
template <class T>
HWY_INLINE CV<T> paddedInput(const T* c, const T* x, size_t i, size_t n) {
  const fft::VecTag<T> d;
  if (i >= n) return hn::Zero(d);
  return chirpProduct(d, loadHead(c, i, n), loadHead(x, i, n));
}

// The forward first pass (radix 8, s = 1, m = N/8) on the padded input: its
// inputs 4..7 lie at or after N/2 >= n, so they are zero.
template <class T>
void firstPassIn(const T* c, const T* x, size_t n, fft::IBuf<T> y, size_t m, const T* tw) {
  using P = Pol<T>;
  const fft::VecTag<T> d;
  for (size_t p = 0; p < m; p += P::K) {
    CV<T> a[8];
    for (int k = 0; k < 4; ++k) a[k] = paddedInput(c, x, p + k * m, n);
    for (int k = 4; k < 8; ++k) a[k] = hn::Zero(d);
    fft::butterfly8<P, false, T>(a);
    fft::firstTwiddles8<P, false>(a, tw, p, m);
    P::storeT8(y, 8 * p, a);
  }
}

// Butterfly q of a pass without twiddles (the last: radix kR, stride s),
// output j in a[j * step]: the loads and butterfly of passStrided8 and
// passStrided at p = 0.
template <class T, bool kInv, int kR>
HWY_INLINE void lastButterfly(fft::IBuf<T> x, size_t q, size_t s, CV<T>* a, int step = 1) {
  using P = Pol<T>;
  if constexpr (kR == 8) {
    for (int k = 0; k < 8; ++k) a[k] = P::load(x, q + k * s);
    fft::butterfly8<P, kInv, T>(a);
  } else {
    fft::butterfly4<P, kInv>(P::load(x, q), P::load(x, q + s), P::load(x, q + 2 * s),
                             P::load(x, q + 3 * s), a[0], a[step], a[2 * step], a[3 * step]);
  }
}

// The last forward pass (radix kLast, m = 1, no twiddles) and the first
// inverse pass (radix 8, m = N/8) with the filter product between them: the
// inverse butterfly p reads elements p + k*N/8, which the forward pass forms
// in its butterfly p (radix 8) or its butterflies p and p + N/8 (radix 4).
template <class T, int kLast>
void filterPass(fft::IBuf<T> x, fft::IBuf<T> y, const T* f, const T* tw, size_t N) {
  using P = Pol<T>;
  const fft::VecTag<T> d;
  const size_t m = N / 8;
  for (size_t p = 0; p < m; p += P::K) {
    CV<T> a[8];
    if constexpr (kLast == 8) {
      lastButterfly<T, false, 8>(x, p, m, a);
    } else {
      lastButterfly<T, false, 4>(x, p, 2 * m, a, 2);
      lastButterfly<T, false, 4>(x, p + m, 2 * m, a + 1, 2);
    }
    for (int k = 0; k < 8; ++k) a[k] = chirpProduct(d, hn::LoadU(d, f + 2 * (p + k * m)), a[k]);
    fft::butterfly8<P, true, T>(a);
    fft::firstTwiddles8<P, true>(a, tw, p, m);
    P::storeT8(y, 8 * p, a);
  }
}

// Stores the products v of elements i .. i+K-1 (those below n) at their
// places in dst: element k at k, or with kRev at (n - k) mod n.
template <class T, bool kRev>
HWY_INLINE void storeOut(T* dst, size_t i, size_t n, CV<T> v) {
  constexpr size_t K = Pol<T>::K;
  const fft::VecTag<T> d;
  if (i + K <= n && (!kRev || i > 0)) {
    if constexpr (!kRev) {
      hn::StoreU(v, d, dst + 2 * i);
    } else if constexpr (sizeof(T) == 4) {
      using DW = hn::Repartition<double, decltype(d)>;
      hn::StoreU(hn::BitCast(d, hn::Reverse(DW(), hn::BitCast(DW(), v))), d,
                 dst + 2 * (n - i - K + 1));
    } else {
      hn::StoreU(hn::ConcatLowerUpper(d, v, v), d, dst + 2 * (n - i - K + 1));
    }
    return;
  }
  T part[2 * K];
  hn::StoreU(v, d, part);
  for (size_t l = 0; l < K && i + l < n; ++l) {
    const size_t k = i + l;
    const size_t at = kRev && k > 0 ? n - k : k;
    std::memcpy(dst + 2 * at, part + 2 * l, 2 * sizeof(T));
  }
}

// The last inverse pass (radix kLast, s = N/kLast, no twiddles) with the
// output product: of its outputs q + j*s only those below n <= N/2 are
// formed and stored.
template <class T, bool kInv, int kLast>
void lastPassOut(fft::IBuf<T> x, const T* c, T* dst, size_t n, size_t N) {
  using P = Pol<T>;
  const fft::VecTag<T> d;
  const size_t s = N / kLast;
  const size_t end = n < s ? n : s;
  for (size_t q = 0; q < end; q += P::K) {
    CV<T> a[8];
    lastButterfly<T, true, kLast>(x, q, s, a);
    for (int j = 0; j < kLast / 2; ++j) {
      const size_t i = q + j * s;
      if (i >= n) break;
      storeOut<T, kInv>(dst, i, n, chirpProduct(d, loadHead(c, i, n), a[j]));
    }
  }
}

// Passes 2 .. P-1 of one direction, from bufs[cur]; returns the buffer
// holding the result.
template <class T, bool kInv>
int middlePasses(fft::IBuf<T>* bufs, int cur, int order, int passes, const T* tw) {
  using P = Pol<T>;
  size_t len = (size_t(1) << order) / 8, s = 8;
  tw += fft::firstPassValues(8, len);
  for (int k = 2; k < passes; ++k) {
    const bool r8 = fft::passRadix(order, k - 1) == 8;
    const size_t m = len / (r8 ? 8 : 4);
    if (r8) fft::passStrided8<P, kInv>(bufs[cur], bufs[cur ^ 1], s, m, tw);
    else fft::passStrided<P, kInv>(bufs[cur], bufs[cur ^ 1], s, m, tw);
    tw += fft::laterPassValues(r8 ? 8 : 4, m);
    cur ^= 1;
    len = m;
    s *= r8 ? 8 : 4;
  }
  return cur;
}

}  // namespace

template <class T, bool kInv>
void chirpConvolvePow2(const Cplx<T>* src, Cplx<T>* dst, int n, int order, const Cplx<T>* chirp,
                       const Cplx<T>* filter, const T* tw, Cplx<T>* bufA, Cplx<T>* bufB) {
  const size_t N = size_t(1) << order;
  const int e = fft::radix8Passes(order);
  const int passes = e + (order - 3 * e) / 2;
  const bool last8 = fft::passRadix(order, passes - 1) == 8;
  const T* c = reinterpret_cast<const T*>(chirp);
  const T* f = reinterpret_cast<const T*>(filter);
  fft::IBuf<T> bufs[2] = {{reinterpret_cast<T*>(bufA)}, {reinterpret_cast<T*>(bufB)}};
  firstPassIn(c, reinterpret_cast<const T*>(src), size_t(n), bufs[0], N / 8, tw);
  int cur = middlePasses<T, false>(bufs, 0, order, passes, tw);
  if (last8) filterPass<T, 8>(bufs[cur], bufs[cur ^ 1], f, tw, N);
  else filterPass<T, 4>(bufs[cur], bufs[cur ^ 1], f, tw, N);
  cur = middlePasses<T, true>(bufs, cur ^ 1, order, passes, tw);
  T* d = reinterpret_cast<T*>(dst);
  if (last8) lastPassOut<T, kInv, 8>(bufs[cur], c, d, size_t(n), N);
  else lastPassOut<T, kInv, 4>(bufs[cur], c, d, size_t(n), N);
}

template void chirpConvolvePow2<float, false>(const Complex32f*, Complex32f*, int, int,
                                              const Complex32f*, const Complex32f*, const float*,
                                              Complex32f*, Complex32f*);
template void chirpConvolvePow2<float, true>(const Complex32f*, Complex32f*, int, int,
                                             const Complex32f*, const Complex32f*, const float*,
                                             Complex32f*, Complex32f*);
template void chirpConvolvePow2<double, false>(const Complex64f*, Complex64f*, int, int,
                                               const Complex64f*, const Complex64f*,
                                               const double*, Complex64f*, Complex64f*);
template void chirpConvolvePow2<double, true>(const Complex64f*, Complex64f*, int, int,
                                              const Complex64f*, const Complex64f*, const double*,
                                              Complex64f*, Complex64f*);

}  // namespace ovk::engine
