// Real-spectrum recombination, its tables and the Pack/Perm moves.
#include "signal/transform/engine/real_layout.h"

#include <cstring>

namespace ovk {
namespace {

template <class P>
P* next64(void* p) {
  return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

}  // namespace

template <class T>
void owns_cRealRecombine(Cplx<T>* data, int M, const Cplx<T>* table) {
  // Pairs (k, M-k) are independent; each reads both members before writing.
  for (int k = 1; k <= M / 2; ++k) realRecombinePair<T>(data, M, k, table[k - 1].re, table[k - 1].im);
}

template <class T>
void owns_cCcsRecombine(const Cplx<T>* src, Cplx<T>* dst, int M, const Cplx<T>* table) {
  for (int k = 1; k <= M / 2; ++k)
    ccsRecombinePair<T>(src, dst, M, k, table[k - 1].re, table[k - 1].im);
}

template <class T>
void owns_sPermToPack(T* buffer, int N) {
  const T top = buffer[1];
  std::memmove(buffer + 1, buffer + 2, static_cast<size_t>(N - 2) * sizeof(T));
  buffer[N - 1] = top;
}

template <class T>
void owns_sPackToPerm(const T* src, T* dst, int N) {
  dst[0] = src[0];
  if (N == 1) return;
  const T top = src[N - 1];
  std::memmove(dst + 2, src + 1, static_cast<size_t>(N - 2) * sizeof(T));
  dst[1] = top;
}

template <class T>
Cplx<T>* owns_initTabTwdRealRec(int order, const T* sine, int sineOrder, Cplx<T>* dst) {
  if (order < 2) return next64<Cplx<T>>(dst + 1);
  const int quarter = 1 << (order - 2), d = sineOrder - order;
  for (int k = 1; k <= quarter; ++k) {
    const T c = sine[static_cast<int64_t>(quarter - k) << d];
    const T s = sine[static_cast<int64_t>(k) << d];
    dst[k - 1].re = c * T(0.5);
    dst[k - 1].im = static_cast<T>(0.5 - 0.5 * static_cast<double>(s));
  }
  return next64<Cplx<T>>(dst + quarter);
}

template <class T>
Cplx<T>* owns_initTabTwdCcsRec(int order, const T* sine, int sineOrder, Cplx<T>* dst) {
  if (order < 2) return next64<Cplx<T>>(dst + 1);
  const int quarter = 1 << (order - 2), d = sineOrder - order;
  for (int k = 1; k <= quarter; ++k) {
    dst[k - 1].re = sine[static_cast<int64_t>(quarter - k) << d];
    dst[k - 1].im = -sine[static_cast<int64_t>(k) << d];
  }
  return next64<Cplx<T>>(dst + quarter);
}

#define OVK_REAL_LAYOUT(T)                                                               \
  template void owns_cRealRecombine<T>(Cplx<T>*, int, const Cplx<T>*);                   \
  template void owns_cCcsRecombine<T>(const Cplx<T>*, Cplx<T>*, int, const Cplx<T>*);    \
  template void owns_sPermToPack<T>(T*, int);                                            \
  template void owns_sPackToPerm<T>(const T*, T*, int);                                  \
  template Cplx<T>* owns_initTabTwdRealRec<T>(int, const T*, int, Cplx<T>*);             \
  template Cplx<T>* owns_initTabTwdCcsRec<T>(int, const T*, int, Cplx<T>*);
OVK_REAL_LAYOUT(float)
OVK_REAL_LAYOUT(double)
#undef OVK_REAL_LAYOUT

}  // namespace ovk
