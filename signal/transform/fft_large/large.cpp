// Large FFTs: single precision runs the blocked large FFT (blocked.h); double
// precision the Stockham core over the record's own tables, then the scale.
#include "signal/transform/fft_large/large.h"

#include "signal/transform/fft_large/blocked.h"

#include "signal/transform/core/twiddle.h"
#include "signal/transform/engine/bitrev.h"
#include "signal/transform/engine/scale.h"

namespace ovk {
namespace {

constexpr int64_t a64(int64_t x) { return (x + 63) & ~int64_t(63); }
template <class P>
P* next64(void* p) {
  return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

// Block order of the large bit-reversal table, and the last complex order that
// keeps the normal table.
template <class T>
constexpr int kBlockOrder = sizeof(T) == 4 ? 6 : 5;
template <class T>
constexpr int kNormalMax = sizeof(T) == 4 ? 18 : 17;

template <class T>
int64_t bitRevBytes(int order) {
  if (order <= kNormalMax<T>) return a64(4 * ((int64_t(1) << (order - 2)) + 1));
  const int b = kBlockOrder<T>;
  return a64(4 * (int64_t(1) << (order - 2 * b)) + 4 * ((int64_t(1) << (2 * b - 2)) + 1));
}

template <class T>
bool scaled(const EngineFftSpec* spec, bool inv) {
  return inv ? spec->invScaled != 0 : spec->fwdScaled != 0;
}
template <class T>
T scaleOf(const EngineFftSpec* spec) {
  if constexpr (sizeof(T) == 4) return spec->scale.f;
  else return spec->scale.d;
}

}  // namespace

template <class T>
void owns_getSizesTwd_Large(int order, int* specBytes, int* initBytes, int* workBytes) {
  if constexpr (sizeof(T) == 4) {
    return owns_getSizesTwd_Large_32f(order, specBytes, initBytes, workBytes);
  }
  const int64_t N = int64_t(1) << order;
  *specBytes = static_cast<int>(bitRevBytes<T>(order) + a64(2 * sizeof(T) * (N + 1)));
  *initBytes = 0;
  *workBytes = static_cast<int>(a64(2 * sizeof(T) * N));
}

template <class T>
uint8_t* owns_initTabTwd_Large(EngineFftSpec* spec, int order, const T* base, int baseOrder,
                               uint8_t* mem) {
  if constexpr (sizeof(T) == 4) {
    return owns_initTabTwd_Large_32f(spec, order, base, baseOrder, mem);
  }
  int32_t* br = next64<int32_t>(mem);
  spec->bitRev = br;
  int32_t* end = order <= kNormalMax<T> ? owns_initTabBitRevNorm(order, br)
                                        : owns_initTabBitRevLarge(order, kBlockOrder<T>, br);
  T* tw = next64<T>(end);
  spec->twiddle = tw;
  spec->large[0] = tw;
  fft::initTabTwdCore<T>(order, base, baseOrder, tw);
  spec->workBytes = static_cast<int32_t>(a64(2 * sizeof(T) * (int64_t(1) << order)));
  return reinterpret_cast<uint8_t*>(tw + 2 * ((int64_t(1) << order) + 1));
}

template <class T, bool kInv>
void owns_cFft_Large(const EngineFftSpec* spec, const Cplx<T>* src, Cplx<T>* dst, int order,
                     uint8_t* work) {
  if constexpr (sizeof(T) == 4) {
    return (kInv ? owns_cFftInv_Large_32fc : owns_cFftFwd_Large_32fc)(spec, src, dst, order,
                                                                      work);
  }
  fft::cFftCore<T, kInv>(src, dst, order, static_cast<const T*>(spec->twiddle), work);
  if (scaled<T>(spec, kInv))
    engine::scaleInPlace(reinterpret_cast<T*>(dst), size_t(2) << order, scaleOf<T>(spec));
}

template <class T, bool kInv>
void owns_crFft_Large(const EngineFftSpec* spec, const T* srcRe, const T* srcIm, T* dstRe,
                      T* dstIm, int order, uint8_t* work) {
  if constexpr (sizeof(T) == 4) {
    return (kInv ? owns_crFftInv_Large_32f : owns_crFftFwd_Large_32f)(spec, srcRe, srcIm, dstRe,
                                                                      dstIm, order, work);
  }
  fft::crFftCore<T, kInv>(srcRe, srcIm, dstRe, dstIm, order,
                          static_cast<const T*>(spec->twiddle), work);
  if (scaled<T>(spec, kInv)) {
    engine::scaleInPlace(dstRe, size_t(1) << order, scaleOf<T>(spec));
    engine::scaleInPlace(dstIm, size_t(1) << order, scaleOf<T>(spec));
  }
}

#define OVK_LARGE(T)                                                                          \
  template void owns_getSizesTwd_Large<T>(int, int*, int*, int*);                             \
  template uint8_t* owns_initTabTwd_Large<T>(EngineFftSpec*, int, const T*, int, uint8_t*);  \
  template void owns_cFft_Large<T, false>(const EngineFftSpec*, const Cplx<T>*, Cplx<T>*, int, \
                                          uint8_t*);                                          \
  template void owns_cFft_Large<T, true>(const EngineFftSpec*, const Cplx<T>*, Cplx<T>*, int,  \
                                         uint8_t*);                                           \
  template void owns_crFft_Large<T, false>(const EngineFftSpec*, const T*, const T*, T*, T*,  \
                                           int, uint8_t*);                                    \
  template void owns_crFft_Large<T, true>(const EngineFftSpec*, const T*, const T*, T*, T*,   \
                                          int, uint8_t*);
OVK_LARGE(float)
OVK_LARGE(double)
#undef OVK_LARGE

}  // namespace ovk
