// Real-spectrum recombination, its tables and the Pack/Perm moves.
#include "signal/transform/engine/real_layout.h"

#include <hwy/highway.h>

#include <cstring>

#include "signal/transform/core/stockham.h"

namespace ovk {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Interleaved complex vectors: K complex lanes.
template <class T>
struct CxVec {
  using D = fft::VecTag<T>;
  using V = hn::Vec<D>;
  static constexpr int K = static_cast<int>(hn::MaxLanes(D())) / 2;
  // Complex lanes in reverse order.
  static HWY_INLINE V reverse(V v) {
    const D d;
    if constexpr (sizeof(T) == 4) {
      using DW = hn::Repartition<double, D>;
      // A float pair fills 64 bits, so reversing the vector as doubles moves each pair whole and
      // keeps re before im.
      return hn::BitCast(d, hn::Reverse(DW(), hn::BitCast(DW(), v)));
    } else {
      // Swapping halves reverses the complex order when the vector holds exactly two complex
      // doubles; another width would need another permutation.
      return hn::ConcatLowerUpper(d, v, v);
    }
  }
  static HWY_INLINE V conj(V v) {
    // The mask has the sign bit in the odd lanes, so im is negated and re passes through
    // unchanged.
    return hn::Xor(v, hn::OddEven(hn::Set(D(), T(-0.0)), hn::Zero(D())));
  }
  static HWY_INLINE V swap(V v) { return hn::Reverse2(D(), v); }
};

// Rounds p up to a multiple of 64 bytes; an aligned pointer comes back as it is.
template <class P>
P* next64(void* p) {
  return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

}  // namespace

// Pairs (k, M-k) are independent and each is read before it is written, so
// both recombinations run in place. K pairs at a time from the front, their
// mirrors reversed in registers from the back, while the two runs stay apart;
// the pairs next to M/2 one at a time.
template <class T>
void owns_cRealRecombine(Cplx<T>* data, int M, const Cplx<T>* table) {
  using C = CxVec<T>;
  const typename C::D d;
  T* z = reinterpret_cast<T*>(data);
  const T* w = reinterpret_cast<const T*>(table);
  int k = 1;
  // The front run ends at k+K-1 and the mirror run starts at M-k-K+1; the test keeps the first
  // below the second. With M = 16 and K = 4, k = 1 takes 1..4 and 12..15, then k = 5 gives 16 < 16
  // and leaves 5..8 to the scalar loop. Element 0 is not touched.
  for (; 2 * k + 2 * C::K - 2 < M; k += C::K) {
    const auto a = hn::LoadU(d, z + 2 * k);
    // After the reversal lane j holds conj(z[M-k-j]), the partner of z[k+j] in a.
    const auto b = C::conj(C::reverse(hn::LoadU(d, z + 2 * (M - k - C::K + 1))));
    const auto tw = hn::LoadU(d, w + 2 * (k - 1));
    const auto df = hn::Sub(a, b);
    // F = D*(w1 - i*w0)
    const auto f = fft::mulSubAdd(df, hn::DupOdd(tw), hn::Mul(C::swap(df), hn::DupEven(tw)));
    hn::StoreU(hn::Add(b, f), d, z + 2 * k);
    hn::StoreU(C::reverse(C::conj(hn::Sub(a, f))), d, z + 2 * (M - k - C::K + 1));
  }
  // For even M the last step is k = M/2, which is its own mirror.
  for (; k <= M / 2; ++k) realRecombinePair<T>(data, M, k, table[k - 1].re, table[k - 1].im);
}

template <class T>
void owns_cCcsRecombine(const Cplx<T>* src, Cplx<T>* dst, int M, const Cplx<T>* table) {
  using C = CxVec<T>;
  const typename C::D d;
  const T* x = reinterpret_cast<const T*>(src);
  T* z = reinterpret_cast<T*>(dst);
  const T* w = reinterpret_cast<const T*>(table);
  int k = 1;
  for (; 2 * k + 2 * C::K - 2 < M; k += C::K) {
    const auto a = hn::LoadU(d, x + 2 * k);
    const auto b = C::conj(C::reverse(hn::LoadU(d, x + 2 * (M - k - C::K + 1))));
    const auto tw = hn::LoadU(d, w + 2 * (k - 1));
    // The sum is not halved, so with the matching tables this step undoes the one in
    // owns_cRealRecombine up to a factor of 2.
    const auto sm = hn::Add(a, b), e = hn::Sub(a, b);
    // G = E*(w1 + i*w0)
    const auto g = fft::mulAddSub(e, hn::DupOdd(tw), hn::Mul(C::swap(e), hn::DupEven(tw)));
    hn::StoreU(hn::Add(sm, g), d, z + 2 * k);
    hn::StoreU(C::reverse(C::conj(hn::Sub(sm, g))), d, z + 2 * (M - k - C::K + 1));
  }
  for (; k <= M / 2; ++k) ccsRecombinePair<T>(src, dst, M, k, table[k - 1].re, table[k - 1].im);
}

template <class T>
void owns_sPermToPack(T* buffer, int N) {
  // Needs N >= 2, since N-2 becomes an unsigned byte count. For N = 4, {a, b, c, d} becomes {a, c,
  // d, b}.
  const T top = loadAt(buffer, 1);
  std::memmove(buffer + 1, buffer + 2, static_cast<size_t>(N - 2) * sizeof(T));
  storeAt(buffer, N - 1, top);
}

template <class T>
void owns_sPackToPerm(const T* src, T* dst, int N) {
  storeAt(dst, 0, loadAt(src, 0));
  if (N == 1) return;
  // Read before the move, which overwrites src[N-1] when src and dst are the same buffer.
  const T top = loadAt(src, N - 1);
  std::memmove(dst + 2, src + 1, static_cast<size_t>(N - 2) * sizeof(T));
  storeAt(dst, 1, top);
}

template <class T>
Cplx<T>* owns_initTabTwdRealRec(int order, const T* sine, int sineOrder, Cplx<T>* dst) {
  // No entries are written for these orders, and the shift by order-2 would be negative; the
  // cursor still moves past one slot.
  if (order < 2) return next64<Cplx<T>>(dst + 1);
  const int quarter = 1 << (order - 2), d = sineOrder - order;
  for (int k = 1; k <= quarter; ++k) {
    // The stride 1 << d picks this order's angles from the larger table, so sineOrder must be at
    // least order. With order 4 and sineOrder 6, k = 1 reads sine[12] and sine[4], and k = 4 reads
    // sine[0] and sine[16], so the end point must exist.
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
    // Same indices as in owns_initTabTwdRealRec, but without the factor 0.5 and offset, to suit
    // the unhalved sum in owns_cCcsRecombine.
    dst[k - 1].re = sine[static_cast<int64_t>(quarter - k) << d];
    dst[k - 1].im = -sine[static_cast<int64_t>(k) << d];
  }
  return next64<Cplx<T>>(dst + quarter);
}

// The templates are defined in this source file, so other files can link just the types
// instantiated here.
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
