// Prime stages of the real prime-factor DFT: the pair form of the odd length
// on strided columns. The dedicated lengths use the built-in constants, the
// generic stage the plan's direct table; both share one body per direction.
#include "signal/transform/dft_real/stages.h"
#include "signal/transform/dft_small/real_pair.h"

namespace ovk {
namespace {

// One column, forward: L samples at in[q*step] into the spectrum at out.
template <class T, class Roots>
inline void columnFwd(const Roots& rt, const T* in, int64_t step, T* out, T* pairs) {
  dft::pairFwd<false>(rt, [&](int q) { return in[q * step]; }, out, pairs, T(1));
}

// One column, inverse: the spectrum at in into the L samples out[q*step].
template <class T, class Roots>
inline void columnInv(const Roots& rt, const T* in, T* out, int64_t step, T* pairs) {
  dft::pairInv<false>(rt, [&](int t) { return in[t]; },
                      [&](int q, T v) { out[q * step] = v; }, pairs, T(1));
}

// The dedicated stages by the gather strategy: groups outside, columns inside.
template <bool kInv, class T, int L>
inline void primeR(const T* src, int s, T* dst, int r, int c, const int32_t* P) {
  if (c <= 0 || int64_t(r) * s == 0) return;
  const dft::FixedRoots<T, L> rt;
  const int64_t step = int64_t(r) * s;
  T pairs[L - 1];
  for (int j = 0; j < c; ++j)
    for (int i = 0; i < r; ++i) {
      const int64_t sample = P[j] + int64_t(i) * s, spec = (int64_t(j) * r + i) * L;
      if constexpr (kInv)
        columnInv(rt, src + spec, dst + sample, step, pairs);
      else
        columnFwd(rt, src + sample, step, dst + spec, pairs);
    }
}

}  // namespace

template <class T, int L>
void ownsrDftFwd_PrimeR(const T* src, int s, T* dst, int r, int c, const int32_t* P) {
  primeR<false, T, L>(src, s, dst, r, c, P);
}
template <class T, int L>
void ownsrDftInv_PrimeR(const T* src, int s, T* dst, int r, int c, const int32_t* P) {
  primeR<true, T, L>(src, s, dst, r, c, P);
}

template <class T>
void ownsrDftFwd_Prime(const T* src, int stride, T* dst, int L, int columns, const Cplx<T>* D,
                       T* scratch) {
  const dft::TableRoots<T> rt{D, L};
  const int64_t step = int64_t(stride) * columns;
  for (int c = 0; c < columns; ++c) {
    if (L == 1)
      dst[c] = src[int64_t(c) * stride];
    else
      columnFwd(rt, src + int64_t(c) * stride, step, dst + int64_t(c) * L, scratch);
  }
}

template <class T>
void ownsrDftInv_Prime(const T* src, int stride, T* dst, int L, int columns, const Cplx<T>* D,
                       T* scratch) {
  const dft::TableRoots<T> rt{D, L};
  const int64_t step = int64_t(stride) * columns;
  for (int c = 0; c < columns; ++c) {
    if (L == 1)
      dst[int64_t(c) * stride] = src[c];
    else
      columnInv(rt, src + int64_t(c) * L, dst + int64_t(c) * stride, step, scratch);
  }
}

#define OVK_PRIME_STAGES(T)                                                                     \
  template void ownsrDftFwd_Prime<T>(const T*, int, T*, int, int, const Cplx<T>*, T*);         \
  template void ownsrDftInv_Prime<T>(const T*, int, T*, int, int, const Cplx<T>*, T*);         \
  template void ownsrDftFwd_PrimeR<T, 3>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftInv_PrimeR<T, 3>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftFwd_PrimeR<T, 5>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftInv_PrimeR<T, 5>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftFwd_PrimeR<T, 7>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftInv_PrimeR<T, 7>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftFwd_PrimeR<T, 11>(const T*, int, T*, int, int, const int32_t*);        \
  template void ownsrDftInv_PrimeR<T, 11>(const T*, int, T*, int, int, const int32_t*);        \
  template void ownsrDftFwd_PrimeR<T, 13>(const T*, int, T*, int, int, const int32_t*);        \
  template void ownsrDftInv_PrimeR<T, 13>(const T*, int, T*, int, int, const int32_t*);
OVK_PRIME_STAGES(float)
OVK_PRIME_STAGES(double)
#undef OVK_PRIME_STAGES

}  // namespace ovk
