// Up-sampling by zero insertion and down-sampling with a carried phase. The
// bodies work on opaque elements of the type's size, so types of equal size
// share one instantiation.
#include <cstdint>
#include <cstring>

#include "ovks.h"

namespace ovk::resample {
namespace {

struct Bytes16 {
  std::uint64_t lo, hi;
};

template <std::size_t N>
struct ElemOf;
template <>
struct ElemOf<2> { using type = std::uint16_t; };
template <>
struct ElemOf<4> { using type = std::uint32_t; };
template <>
struct ElemOf<8> { using type = std::uint64_t; };
template <>
struct ElemOf<16> { using type = Bytes16; };

// Checks shared by both directions, in their fixed order.
StatusCode checkSampling(const void* src, int srcLen, const void* dst, const int* dstLen, int factor,
                         const int* phase) {
  if (!src || !dst || !dstLen || !phase) return StatusNullPointer;
  if (srcLen < 1) return StatusBadSize;
  if (factor < 1) return StatusBadSamplingFactor;
  if (static_cast<std::uint32_t>(*phase) >= static_cast<std::uint32_t>(factor)) return StatusBadSamplingPhase;
  return StatusOk;
}

// Kernels over a factor fixed at compile time (K > 0) or given at run time
// (K = 0); small factors get their own instantiations so their loops unroll.
template <int K, class E>
void gatherK(const E* __restrict src, E* __restrict dst, std::int64_t count, std::int64_t factor) {
  const std::int64_t f = K > 0 ? K : factor;
  for (std::int64_t k = 0; k < count; ++k) dst[k] = src[k * f];
}
template <class E>
void gather(const E* src, E* dst, std::int64_t count, std::int64_t factor) {
  switch (factor) {
    case 2: gatherK<2>(src, dst, count, factor); break;
    case 3: gatherK<3>(src, dst, count, factor); break;
    case 4: gatherK<4>(src, dst, count, factor); break;
    default: gatherK<0>(src, dst, count, factor); break;
  }
}

template <class T>
StatusCode sampleDown(const T* pSrc, int srcLen, T* pDst, int* pDstLen, int factor, int* pPhase) {
  using E = typename ElemOf<sizeof(T)>::type;
  const StatusCode st = checkSampling(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
  if (st != StatusOk) return st;
  const E* src = reinterpret_cast<const E*>(pSrc);
  E* dst = reinterpret_cast<E*>(pDst);
  if (factor == 1) {
    std::memmove(dst, src, static_cast<std::size_t>(srcLen) * sizeof(E));
    *pDstLen = srcLen;
    *pPhase = 0;
    return StatusOk;
  }
  const std::int64_t phase = *pPhase;
  const std::int64_t count = phase < srcLen ? (srcLen - phase + factor - 1) / factor : 0;
  gather(src + phase, dst, count, factor);
  *pDstLen = static_cast<int>(count);
  *pPhase = static_cast<int>(phase + count * factor - srcLen);
  return StatusOk;
}

// Source elements per chunk: the chunk's destination stretch is cleared and
// filled while its source is still in cache.
constexpr std::int64_t kUpChunkBytes = 16384;

template <int K, class E>
void scatterK(const E* __restrict src, std::int64_t count, E* __restrict dst, std::int64_t factor,
              std::int64_t phase) {
  const std::int64_t f = K > 0 ? K : factor;
  E zero;
  std::memset(static_cast<void*>(&zero), 0, sizeof zero);
  if (K > 0) {
    for (std::int64_t i = 0; i < count; ++i) {
      E* g = dst + i * f;
      const E v = src[i];
      for (std::int64_t j = 0; j < f; ++j) g[j] = j == phase ? v : zero;
    }
  } else {
    std::memset(static_cast<void*>(dst), 0, static_cast<std::size_t>(count * f) * sizeof(E));
    for (std::int64_t i = 0; i < count; ++i) dst[i * f + phase] = src[i];
  }
}
template <class E>
void scatterChunk(const E* src, std::int64_t count, E* dst, std::int64_t factor, std::int64_t phase) {
  switch (factor) {
    case 2: scatterK<2>(src, count, dst, factor, phase); break;
    case 3: scatterK<3>(src, count, dst, factor, phase); break;
    case 4: scatterK<4>(src, count, dst, factor, phase); break;
    default: scatterK<0>(src, count, dst, factor, phase); break;
  }
}

template <class T>
StatusCode sampleUp(const T* pSrc, int srcLen, T* pDst, int* pDstLen, int factor, int* pPhase) {
  using E = typename ElemOf<sizeof(T)>::type;
  const StatusCode st = checkSampling(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
  if (st != StatusOk) return st;
  const std::int64_t total = std::int64_t{srcLen} * factor;
  if (total > INT32_MAX) return StatusBadSize;
  const E* src = reinterpret_cast<const E*>(pSrc);
  E* dst = reinterpret_cast<E*>(pDst);
  *pDstLen = static_cast<int>(total);
  if (factor == 1) {
    std::memmove(dst, src, static_cast<std::size_t>(srcLen) * sizeof(E));
    return StatusOk;
  }
  const std::int64_t chunk = kUpChunkBytes / static_cast<std::int64_t>(sizeof(E));
  for (std::int64_t i = 0; i < srcLen; i += chunk) {
    const std::int64_t n = srcLen - i < chunk ? srcLen - i : chunk;
    scatterChunk(src + i, n, dst + i * factor, factor, *pPhase);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::resample

using namespace ovk::resample;

extern "C" {

OVK_API StatusCode ovksSampleUp_16s(const int16_t* pSrc, int srcLen, int16_t* pDst, int* pDstLen, int factor, int* pPhase) { return sampleUp(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleUp_16sc(const Complex16s* pSrc, int srcLen, Complex16s* pDst, int* pDstLen, int factor, int* pPhase) { return sampleUp(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleUp_32f(const float* pSrc, int srcLen, float* pDst, int* pDstLen, int factor, int* pPhase) { return sampleUp(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleUp_32fc(const Complex32f* pSrc, int srcLen, Complex32f* pDst, int* pDstLen, int factor, int* pPhase) { return sampleUp(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleUp_64f(const double* pSrc, int srcLen, double* pDst, int* pDstLen, int factor, int* pPhase) { return sampleUp(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleUp_64fc(const Complex64f* pSrc, int srcLen, Complex64f* pDst, int* pDstLen, int factor, int* pPhase) { return sampleUp(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleDown_16s(const int16_t* pSrc, int srcLen, int16_t* pDst, int* pDstLen, int factor, int* pPhase) { return sampleDown(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleDown_16sc(const Complex16s* pSrc, int srcLen, Complex16s* pDst, int* pDstLen, int factor, int* pPhase) { return sampleDown(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleDown_32f(const float* pSrc, int srcLen, float* pDst, int* pDstLen, int factor, int* pPhase) { return sampleDown(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleDown_32fc(const Complex32f* pSrc, int srcLen, Complex32f* pDst, int* pDstLen, int factor, int* pPhase) { return sampleDown(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleDown_64f(const double* pSrc, int srcLen, double* pDst, int* pDstLen, int factor, int* pPhase) { return sampleDown(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OVK_API StatusCode ovksSampleDown_64fc(const Complex64f* pSrc, int srcLen, Complex64f* pDst, int* pDstLen, int factor, int* pPhase) { return sampleDown(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }

}  // extern "C"
