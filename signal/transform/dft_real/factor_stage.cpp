// Factor stages of the real prime-factor DFT: the dedicated radices with
// their built-in constants and twiddle layouts, the generic radix with the
// plan's direct table.
#include "signal/transform/dft_real/stages.h"
#include "signal/transform/dft_small/real_pair.h"
#include "signal/transform/dft_small/real_factor.h"

namespace ovk {
namespace {

// Twiddle lookup of the dedicated radices: row-grouped for 3 and 5,
// column-major for 7, 11 and 13.
template <class T, int R>
struct DedicatedTw {
  const Cplx<T>* tw;
  Cplx<T> operator()(int j, int p) const {
    if constexpr (R == 3 || R == 5) {
      constexpr int G = kTwRowCols<T>;
      return tw[(R - 1) * G * (j / G) + (p - 1) * G + j % G];
    } else {
      return tw[(R - 1) * j + (p - 1)];
    }
  }
};

}  // namespace

template <class T, int R>
void ownsrDftFwd_FactR(const T* src, T* dst, int m, int count, const Cplx<T>* tw) {
  const dft::FixedRoots<T, R> rt;
  const int64_t len = int64_t(R) * m;
  T scratch[2 * (R - 1)];
  for (int b = 0; b < count; ++b)
    dft::factFwd(rt, src + b * len, dst + b * len, m, DedicatedTw<T, R>{tw}, scratch);
}

template <class T, int R>
void ownsrDftInv_FactR(const T* src, T* dst, int m, int count, const Cplx<T>* tw) {
  const dft::FixedRoots<T, R> rt;
  const int64_t len = int64_t(R) * m;
  T scratch[2 * (R - 1)];
  for (int b = 0; b < count; ++b)
    dft::factInv(rt, src + b * len, dst + b * len, m, DedicatedTw<T, R>{tw}, scratch);
}

template <class T>
void ownsrDftFwd_Fact(const T* src, T* dst, int r, int M, const Cplx<T>* D, const Cplx<T>* W,
                      T* scratch) {
  dft::factFwd(dft::TableRoots<T>{D, r}, src, dst, M,
          [W, r](int j, int p) { return W[int64_t(j) * r + p]; }, scratch);
}

template <class T>
void ownsrDftInv_Fact(const T* src, T* dst, int r, int M, const Cplx<T>* D, const Cplx<T>* W,
                      T* scratch) {
  dft::factInv(dft::TableRoots<T>{D, r}, src, dst, M,
          [W, r](int j, int p) { return W[int64_t(j) * r + p]; }, scratch);
}

#define OVK_FACTOR_STAGES(T)                                                                       \
  template void ownsrDftFwd_Fact<T>(const T*, T*, int, int, const Cplx<T>*, const Cplx<T>*, T*); \
  template void ownsrDftInv_Fact<T>(const T*, T*, int, int, const Cplx<T>*, const Cplx<T>*, T*); \
  template void ownsrDftFwd_FactR<T, 3>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftInv_FactR<T, 3>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftFwd_FactR<T, 5>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftInv_FactR<T, 5>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftFwd_FactR<T, 7>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftInv_FactR<T, 7>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftFwd_FactR<T, 11>(const T*, T*, int, int, const Cplx<T>*);                \
  template void ownsrDftInv_FactR<T, 11>(const T*, T*, int, int, const Cplx<T>*);                \
  template void ownsrDftFwd_FactR<T, 13>(const T*, T*, int, int, const Cplx<T>*);                \
  template void ownsrDftInv_FactR<T, 13>(const T*, T*, int, int, const Cplx<T>*);
OVK_FACTOR_STAGES(float)
OVK_FACTOR_STAGES(double)
#undef OVK_FACTOR_STAGES

}  // namespace ovk
