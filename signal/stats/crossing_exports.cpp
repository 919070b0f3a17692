// Zero crossings of adjacent pairs and moving window sums.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {
namespace {

template <class T>
inline bool signBit(T x) {
  if constexpr (std::is_same_v<T, float>) {
    uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return (b >> 31) != 0;
  } else {
    return x < 0;
  }
}
template <class T>
inline int sgn(T x) {
  return (x > T(0)) - (x < T(0));
}

// The count of one measure. Single-precision products are formed in single
// precision (an underflow to -0 does not count, an overflow to -inf does);
// 16-bit products exactly. A NaN product does not count.
template <class T>
int64_t crossings(const T* x, int64_t len, ZeroCrossKind kind) {
  int64_t c = 0;
  if (kind == ZeroCrossProduct) {
    for (int64_t i = 0; i + 1 < len; ++i) {
      if constexpr (std::is_same_v<T, float>)
        c += loadAt(x, i) * loadAt(x, i + 1) < 0.0f;
      else
        c += int32_t{loadAt(x, i)} * loadAt(x, i + 1) < 0;
    }
  } else if (kind == ZeroCrossSignBit) {
    for (int64_t i = 0; i + 1 < len; ++i) c += signBit(loadAt(x, i)) != signBit(loadAt(x, i + 1));
  } else {
    for (int64_t i = 0; i + 1 < len; ++i) {
      const int d = sgn(loadAt(x, i + 1)) - sgn(loadAt(x, i));
      c += d < 0 ? -d : d;
    }
  }
  return c;
}

template <class T>
StatusCode zeroCrossing(const T* src, uint32_t len, float* res, ZeroCrossKind kind) {
  if (src == nullptr || res == nullptr) return StatusNullPointer;
  if (len == 0) return StatusBadSize;
  if (kind < ZeroCrossProduct || kind > ZeroCrossSignDiff) return StatusBadRange;
  const int64_t c = crossings(src, len, kind);
  if (kind != ZeroCrossSignDiff)
    *res = static_cast<float>(c);
  else if constexpr (std::is_same_v<T, float>)
    *res = static_cast<float>(c) * 0.5f;  // an odd sum leaves a half
  else
    *res = static_cast<float>(c >> 1);
  return StatusOk;
}

// First window sum in single precision: exact while it stays below 2^24
// (8u windows up to 65793 elements, 16s up to 512), beyond that in this
// order. 8u: groups of 32 into four eight-lane partial sums, combined lane by
// lane and reduced; a rest below 11 added one at a time, a longer one as one
// eight-lane partial sum. 16s: each group of 8 summed and added, then the
// rest from the last element back.
inline float lanes8(const float v[8]) {
  return ((v[0] + v[1]) + (v[2] + v[3])) + ((v[4] + v[5]) + (v[6] + v[7]));
}

float firstSum(const uint8_t* x, int64_t m) {
  float s = 0.0f;
  const int64_t full = m / 32 * 32;
  if (full > 0) {
    float p[4][8] = {};
    for (int64_t g = 0; g < full; g += 32)
      for (int q = 0; q < 4; ++q)
        for (int j = 0; j < 8; ++j) p[q][j] += static_cast<float>(loadAt(x, g + 8 * q + j));
    float r[8];
    for (int j = 0; j < 8; ++j) r[j] = (p[0][j] + p[1][j]) + (p[2][j] + p[3][j]);
    s = lanes8(r);
  }
  const int64_t rest = m - full;
  if (rest < 11) {
    for (int64_t i = full; i < m; ++i) s += static_cast<float>(loadAt(x, i));
  } else {
    float p[8] = {};
    for (int64_t i = full; i < m; ++i) p[(i - full) % 8] += static_cast<float>(loadAt(x, i));
    s += lanes8(p);
  }
  return s;
}

float firstSum(const int16_t* x, int64_t m) {
  float s = 0.0f;
  const int64_t full = m / 8 * 8;
  for (int64_t g = 0; g < full; g += 8) {
    float t = 0.0f;
    for (int j = 0; j < 8; ++j) t += static_cast<float>(loadAt(x, g + j));
    s += t;
  }
  for (int64_t i = m - 1; i >= full; --i) s += static_cast<float>(loadAt(x, i));
  return s;
}

template <class T>
StatusCode sumWindow(const T* src, float* dst, int len, int maskLen) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (maskLen < 1) return StatusBadMaskSize;
  float s = firstSum(src, maskLen);
  for (int64_t i = 0; i < len; ++i) {
    storeAt(dst, i, s);
    if (i + 1 < len) s += static_cast<float>(int32_t{loadAt(src, i + maskLen)} - int32_t{loadAt(src, i)});
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksZeroCrossing_32f(const float* pSrc, uint32_t len, float* pValZCR, ZeroCrossKind zcType) { return zeroCrossing(pSrc, len, pValZCR, zcType); }
OVK_API StatusCode ovksZeroCrossing_16s32f(const int16_t* pSrc, uint32_t len, float* pValZCR, ZeroCrossKind zcType) { return zeroCrossing(pSrc, len, pValZCR, zcType); }
OVK_API StatusCode ovksSumWindow_8u32f(const uint8_t* pSrc, float* pDst, int len, int maskSize) { return sumWindow(pSrc, pDst, len, maskSize); }
OVK_API StatusCode ovksSumWindow_16s32f(const int16_t* pSrc, float* pDst, int len, int maskSize) { return sumWindow(pSrc, pDst, len, maskSize); }

}  // extern "C"
