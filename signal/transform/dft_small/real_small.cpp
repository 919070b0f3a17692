// Small real DFT kernels of the odd prime lengths in the pair form.
#include "signal/transform/dft_small/real_small.h"

#include "signal/transform/dft_small/real_pair.h"

namespace ovk {
namespace {

template <bool kScaled, class T, int N, bool kInv>
inline void rdft(const T* src, T* dst, T scale) {
  const dft::FixedRoots<T, N> rt;
  T in[N], out[N], pairs[N - 1];
  for (int i = 0; i < N; ++i) in[i] = src[i];
  if constexpr (kInv)
    dft::pairInv<kScaled>(rt, [&](int t) { return in[t]; }, [&](int q, T v) { out[q] = v; },
                          pairs, scale);
  else
    dft::pairFwd<kScaled>(rt, [&](int q) { return in[q]; }, out, pairs, scale);
  for (int i = 0; i < N; ++i) dst[i] = out[i];
}

}  // namespace

template <class T, int N, bool kInv>
void ownsrDFT(const T* src, T* dst) {
  rdft<false, T, N, kInv>(src, dst, T(1));
}
template <class T, int N, bool kInv>
void ownsrDFT_scale(const T* src, T* dst, T scale) {
  rdft<true, T, N, kInv>(src, dst, scale);
}

#define OVK_RDFT(T, N)                                           \
  template void ownsrDFT<T, N, false>(const T*, T*);             \
  template void ownsrDFT<T, N, true>(const T*, T*);              \
  template void ownsrDFT_scale<T, N, false>(const T*, T*, T);    \
  template void ownsrDFT_scale<T, N, true>(const T*, T*, T);
#define OVK_RDFT_ALL(N) OVK_RDFT(float, N) OVK_RDFT(double, N)
OVK_RDFT_ALL(3)
OVK_RDFT_ALL(5)
OVK_RDFT_ALL(7)
OVK_RDFT_ALL(11)
OVK_RDFT_ALL(13)
#undef OVK_RDFT_ALL
#undef OVK_RDFT

}  // namespace ovk
