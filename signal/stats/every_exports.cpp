// Element-wise minimum and maximum of two vectors. With a from source one (or
// the source) and b from source two (or the source-destination): min is a if
// a < b else b, max is a if a > b else b, so a NaN on either side or a tie
// (+0 against -0 included) gives b and an in-place call keeps its element.
// The destination may be either source exactly.
#include <cstdint>

#include "ovks.h"
#include "signal/frame/unaligned.h"

namespace ovk::stats {
namespace {

template <bool kMax, class T>
inline T pick(T a, T b) {
  return (kMax ? a > b : a < b) ? a : b;
}

template <bool kMax, class T>
StatusCode every(const T* a, const T* b, T* dst, int64_t len) {
  if (a == nullptr || b == nullptr || dst == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  for (int64_t i = 0; i < len; ++i) store<T>(dst + i, pick<kMax>(load<T>(a + i), load<T>(b + i)));
  return StatusOk;
}

// In place into b. The plain loop keeps its meaning under any overlap of the
// two ranges (the compiler vectorises it only behind an alias test), so
// partly overlapping ranges go in increasing index order, each result
// feeding the next comparison that reads it.
template <bool kMax, class T>
StatusCode everyI(const T* a, T* b, int64_t len) {
  if (a == nullptr || b == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  for (int64_t i = 0; i < len; ++i) store<T>(b + i, pick<kMax>(load<T>(a + i), load<T>(b + i)));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksMinEvery_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, uint32_t len) { return every<false>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMinEvery_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, uint32_t len) { return every<false>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMinEvery_32f(const float* pSrc1, const float* pSrc2, float* pDst, uint32_t len) { return every<false>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMinEvery_64f(const double* pSrc1, const double* pSrc2, double* pDst, uint32_t len) { return every<false>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMinEvery_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len) { return everyI<false>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMinEvery_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len) { return everyI<false>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMinEvery_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len) { return everyI<false>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMinEvery_32s_I(const int32_t* pSrc, int32_t* pSrcDst, int len) { return everyI<false>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMinEvery_32f_I(const float* pSrc, float* pSrcDst, int len) { return everyI<false>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMinEvery_64f_I(const double* pSrc, double* pSrcDst, uint32_t len) { return everyI<false>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMaxEvery_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, uint32_t len) { return every<true>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMaxEvery_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, uint32_t len) { return every<true>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMaxEvery_32f(const float* pSrc1, const float* pSrc2, float* pDst, uint32_t len) { return every<true>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMaxEvery_64f(const double* pSrc1, const double* pSrc2, double* pDst, uint32_t len) { return every<true>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMaxEvery_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len) { return everyI<true>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMaxEvery_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len) { return everyI<true>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMaxEvery_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len) { return everyI<true>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMaxEvery_32s_I(const int32_t* pSrc, int32_t* pSrcDst, int len) { return everyI<true>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMaxEvery_32f_I(const float* pSrc, float* pSrcDst, int len) { return everyI<true>(pSrc, pSrcDst, len); }
OVK_API StatusCode ovksMaxEvery_64f_I(const double* pSrc, double* pSrcDst, uint32_t len) { return everyI<true>(pSrc, pSrcDst, len); }

}  // extern "C"
