// The fused chirp convolution over a power-of-two padded length (see
// chirp_fft.h). The arithmetic is the core FFT's (stockham.h: radix-8
// passes, then radix-4 ones, the first vectorised over p, the later over the
// stride): forward first pass with the input product, forward passes 2 .. P,
// the filter product and the first inverse pass, inverse passes 2 .. P, the
// output product in the last inverse pass.
//
// The schedule is blocked for the cache: after the first h passes of a
// direction (the head, full sweeps ping-ponging between the two buffers) the
// stride classes q < S of pass h+1 (S the product of the head's radices) are
// independent transforms of N/S points each. The tail runs them a vector of
// classes at a time in a compact copy on the stack (class q0 + r, element j
// at r + K*j), from the gathering pass h+1 to the last pass, which stores
// straight into the other buffer (forward, with the filter product and the
// first inverse pass) or into dst (inverse, with the output product). So a
// direction sweeps the big buffers h + 1 times instead of once a pass, and
// every value is formed by the same operations as before.
#include "signal/transform/engine/chirp_fft.h"

#include <cstddef>
#include <cstring>
#include <utility>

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

// Radix, stride, butterflies and table offset of every pass of the padded
// order, and the head of the blocked schedule; built at compile time, so
// that every pass runs with constant strides and counts.
template <class T>
struct Plan {
  static constexpr int kMaxPasses = 12;
  // Longest tail transform: its two compact copies of K * kMaxTail complex
  // values each take 64 KiB of stack together at any vector width (1024
  // points at 256 bits). The head takes at least two passes, and more while
  // the tail is longer.
  static constexpr size_t kMaxTail = (size_t(64) << 10) / (2 * Pol<T>::K * sizeof(Cplx<T>));
  int passes = 0, head = 0;
  int radix[kMaxPasses] = {};
  size_t s[kMaxPasses] = {}, m[kMaxPasses] = {}, tw[kMaxPasses] = {};
  size_t N = 0;

  constexpr explicit Plan(int order) : N(size_t(1) << order) {
    size_t n = N, stride = 1, at = 0;
    for (int k = 0; n >= 4; ++k) {
      radix[k] = fft::passRadix(order, k);
      m[k] = n / radix[k];
      s[k] = stride;
      tw[k] = at;
      at += k == 0 ? fft::firstPassValues(radix[k], m[k]) : fft::laterPassValues(radix[k], m[k]);
      stride *= radix[k];
      n = m[k];
      passes = k + 1;
    }
    head = 2;
    while (head < passes - 2 && N / s[head] > kMaxTail) ++head;
  }
};

// Passes k .. kEnd-1 of the order, ping-ponging from b[cur]; over the whole
// array or (kCompact) over a tail's compact copy, where the stride of pass k
// is s[k] / S * K. Returns the index of the buffer holding the result.
template <class T, bool kInv, int kOrder, int k, int kEnd, bool kCompact>
HWY_INLINE int passesFrom(const T* tw, const fft::IBuf<T>* b, int cur) {
  if constexpr (k < kEnd) {
    constexpr Plan<T> pl(kOrder);
    constexpr size_t s = kCompact ? pl.s[k] / pl.s[pl.head] * Pol<T>::K : pl.s[k];
    if constexpr (pl.radix[k] == 8)
      fft::passStrided8<Pol<T>, kInv>(b[cur], b[cur ^ 1], s, pl.m[k], tw + pl.tw[k]);
    else fft::passStrided<Pol<T>, kInv>(b[cur], b[cur ^ 1], s, pl.m[k], tw + pl.tw[k]);
    return passesFrom<T, kInv, kOrder, k + 1, kEnd, kCompact>(tw, b, cur ^ 1);
  } else {
    return cur;
  }
}

// The tail passes head .. P-2 of the K stride classes from q0 in x, the first
// gathering them into the compact copies sc; returns the copy holding the
// result.
template <class T, bool kInv, int kOrder>
HWY_INLINE fft::IBuf<T> tailPasses(const T* tw, fft::IBuf<T> x, size_t q0,
                                   const fft::IBuf<T>* sc) {
  constexpr size_t K = Pol<T>::K;
  constexpr Plan<T> pl(kOrder);
  constexpr int h = pl.head;
  constexpr size_t S = pl.s[h];
  if constexpr (pl.radix[h] == 8)
    fft::passStrided8Gen<Pol<T>, kInv>(fft::offsetBuf(x, q0), sc[0], S, K, K, pl.m[h],
                                       tw + pl.tw[h]);
  else fft::passStridedGen<Pol<T>, kInv>(fft::offsetBuf(x, q0), sc[0], S, K, K, pl.m[h],
                                         tw + pl.tw[h]);
  return sc[passesFrom<T, kInv, kOrder, h + 1, pl.passes - 1, true>(tw, sc, 0)];
}

// The last forward pass (radix kLast, m = 1, no twiddles) and the first
// inverse pass (radix 8, m = N/8) with the filter product between them, for
// the inverse butterflies p = q0 + kStep*t: the inverse butterfly p reads
// elements p + k*N/8, which the forward pass forms in its butterfly p (radix
// 8) or its butterflies p and p + N/8 (radix 4), all of the class of p. z
// holds the forward pass's input: the whole array (q0 = 0, kStep = K) or a
// tail's compact copy (kStep = S).
template <class T, int kOrder, size_t kStep>
HWY_INLINE void filterStage(const T* tw, fft::IBuf<T> z, fft::IBuf<T> y, const T* f, size_t q0) {
  using P = Pol<T>;
  constexpr size_t K = P::K;
  constexpr Plan<T> pl(kOrder);
  constexpr int kLast = pl.radix[pl.passes - 1];
  const fft::VecTag<T> d;
  constexpr size_t m = pl.N / 8;
  constexpr size_t sl = pl.s[pl.passes - 1] / kStep * K;  // the last pass's stride in z
  for (size_t t = 0; t < m / kStep; ++t) {
    const size_t p = q0 + kStep * t;
    CV<T> a[8];
    if constexpr (kLast == 8) {
      lastButterfly<T, false, 8>(z, K * t, sl, a);
    } else {
      lastButterfly<T, false, 4>(z, K * t, sl, a, 2);
      lastButterfly<T, false, 4>(z, K * (t + m / kStep), sl, a + 1, 2);
    }
    for (int k = 0; k < 8; ++k) a[k] = chirpProduct(d, hn::LoadU(d, f + 2 * (p + k * m)), a[k]);
    fft::butterfly8<P, true, T>(a);
    fft::firstTwiddles8<P, true>(a, tw, p, m);
    P::storeT8(y, 8 * p, a);
  }
}

// The last inverse pass (radix kLast, s = N/kLast, no twiddles) with the
// output product for its butterflies q = q0 + kStep*t, z as for
// filterStage: of its outputs q + j*s only those below n <= N/2 are formed
// and stored.
template <class T, bool kInv, int kOrder, size_t kStep>
HWY_INLINE void outputStage(fft::IBuf<T> z, const T* c, T* dst, size_t n, size_t q0) {
  using P = Pol<T>;
  constexpr size_t K = P::K;
  constexpr Plan<T> pl(kOrder);
  constexpr int kLast = pl.radix[pl.passes - 1];
  const fft::VecTag<T> d;
  constexpr size_t s = pl.N / kLast;
  const size_t end = n < s ? n : s;
  constexpr size_t sl = s / kStep * K;
  for (size_t t = 0; t < s / kStep; ++t) {
    const size_t q = q0 + kStep * t;
    if (q >= end) break;
    CV<T> a[8];
    lastButterfly<T, true, kLast>(z, K * t, sl, a);
    for (int j = 0; j < kLast / 2; ++j) {
      const size_t i = q + j * s;
      if (i >= n) break;
      storeOut<T, kInv>(dst, i, n, chirpProduct(d, loadHead(c, i, n), a[j]));
    }
  }
}

// Orders run with the blocked tails. In double precision the passes are
// bound by their arithmetic more than by the cache, and the full sweeps of
// the last stages (whose filter, twiddle and output streams then run on
// whole lines) are as fast or faster outside orders 14 and 15.
template <class T>
constexpr bool blockedOrder(int order) {
  return sizeof(T) == 4 || order == 14 || order == 15;
}

template <class T, bool kInv, int kOrder>
void chirpOrder(const Cplx<T>* src, Cplx<T>* dst, int n, const Cplx<T>* chirp,
                const Cplx<T>* filter, const T* tw, Cplx<T>* bufA, Cplx<T>* bufB) {
  constexpr size_t K = Pol<T>::K;
  constexpr Plan<T> pl(kOrder);
  constexpr size_t S = pl.s[pl.head];
  static_assert(pl.N / S <= Plan<T>::kMaxTail, "the tail fits its compact copies");
  const T* c = reinterpret_cast<const T*>(chirp);
  const T* f = reinterpret_cast<const T*>(filter);
  const fft::IBuf<T> bufs[2] = {{reinterpret_cast<T*>(bufA)}, {reinterpret_cast<T*>(bufB)}};
  // the tail's compact copies, on the stack: 64 KiB at most (Plan)
  constexpr size_t kCompact = blockedOrder<T>(kOrder) ? 2 * K * (pl.N / S) : 1;
  alignas(64) T compact[2 * kCompact];
  const fft::IBuf<T> sc[2] = {{compact}, {compact + kCompact}};
  firstPassIn(c, reinterpret_cast<const T*>(src), size_t(n), bufs[0], pl.N / 8, tw);
  T* d = reinterpret_cast<T*>(dst);
  if constexpr (blockedOrder<T>(kOrder)) {
    int cur = passesFrom<T, false, kOrder, 1, pl.head, false>(tw, bufs, 0);
    for (size_t q0 = 0; q0 < S; q0 += K) {
      const fft::IBuf<T> z = tailPasses<T, false, kOrder>(tw, bufs[cur], q0, sc);
      filterStage<T, kOrder, S>(tw, z, bufs[cur ^ 1], f, q0);
    }
    cur = passesFrom<T, true, kOrder, 1, pl.head, false>(tw, bufs, cur ^ 1);
    for (size_t q0 = 0; q0 < S; q0 += K)
      outputStage<T, kInv, kOrder, S>(tailPasses<T, true, kOrder>(tw, bufs[cur], q0, sc), c, d,
                                      size_t(n), q0);
  } else {
    int cur = passesFrom<T, false, kOrder, 1, pl.passes - 1, false>(tw, bufs, 0);
    filterStage<T, kOrder, K>(tw, bufs[cur], bufs[cur ^ 1], f, 0);
    cur = passesFrom<T, true, kOrder, 1, pl.passes - 1, false>(tw, bufs, cur ^ 1);
    outputStage<T, kInv, kOrder, K>(bufs[cur], c, d, size_t(n), 0);
  }
}

template <class T, bool kInv, int... kOrders>
constexpr auto chirpTable(std::integer_sequence<int, kOrders...>) {
  using Fn = void (*)(const Cplx<T>*, Cplx<T>*, int, const Cplx<T>*, const Cplx<T>*, const T*,
                      Cplx<T>*, Cplx<T>*);
  struct Table {
    Fn fn[sizeof...(kOrders)];
  };
  return Table{{chirpOrder<T, kInv, kFusedFrom + kOrders>...}};
}
template <class T, bool kInv>
constexpr auto kChirpOrders = chirpTable<T, kInv>(
    std::make_integer_sequence<int, FftRanges<T>::kLargeMin - kFusedFrom>{});

}  // namespace

template <class T, bool kInv>
void chirpConvolvePow2(const Cplx<T>* src, Cplx<T>* dst, int n, int order, const Cplx<T>* chirp,
                       const Cplx<T>* filter, const T* tw, Cplx<T>* bufA, Cplx<T>* bufB) {
  kChirpOrders<T, kInv>.fn[order - kFusedFrom](src, dst, n, chirp, filter, tw, bufA, bufB);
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
