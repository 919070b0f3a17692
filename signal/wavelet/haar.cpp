// One level of the Haar transform and its inverse. Floating point: high =
// 0.5 (b - a), low = a + high; inverse a = low - high, b = low + high. 16-bit:
// the exact halves (a + b) / 2, (b - a) / 2 (inverse low -/+ high) scaled by
// 2^-s, rounded to nearest even and saturated; sums are formed in 32 bits.
#include <cstdint>

#include <hwy/highway.h>

#include "core/simd/first_source.h"
#include "ovks.h"
#include "signal/frame/unaligned.h"

namespace ovk::wavelet {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// True when the byte ranges [a, a + na) and [b, b + nb) share no byte.
inline bool apart(const void* a, std::int64_t na, const void* b, std::int64_t nb) {
  const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
  return x + static_cast<std::uintptr_t>(na) <= y || y + static_cast<std::uintptr_t>(nb) <= x;
}

template <class T>
StatusCode haarFwd(const T* src, int len, T* low, T* high) {
  if (!src || !low || !high) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const std::int64_t pairs = len / 2;
  const T half = T(0.5);
  std::int64_t i = 0;
  // Vectors of pairs when the outputs overlap no input (the element loop
  // defines the overlapping calls); the same operations lane by lane, the
  // sums with their first operand as the first source (whose NaN the element
  // loops keep) and h from a register (haarInv loads it once for its sum and
  // its difference).
  const std::int64_t bytes = static_cast<std::int64_t>(sizeof(T)) * pairs;
  if (apart(src, 2 * bytes, low, bytes) && apart(src, 2 * bytes, high, bytes)) {
    const hn::ScalableTag<T> d;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(d));
    const auto vh = hn::Set(d, half);
    for (; i + L <= pairs; i += L) {
      hn::Vec<decltype(d)> a, b;
      hn::LoadInterleaved2(d, src + 2 * i, a, b);
      const auto h = hn::Mul(vh, hn::Sub(b, a));
      hn::StoreU(h, d, high + i);
      hn::StoreU(simd::addFirst<simd::Second::kRegister>(a, h), d, low + i);
    }
  }
  for (; i < pairs; ++i) {
    const T a = load<T>(src + 2 * i), b = load<T>(src + 2 * i + 1);
    const T h = half * (b - a);
    store<T>(high + i, h);
    store<T>(low + i, a + h);
  }
  if (len & 1) store<T>(low + pairs, load<T>(src + len - 1));
  return StatusOk;
}

template <class T>
StatusCode haarInv(const T* low, const T* high, T* dst, int len) {
  if (!low || !high || !dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const std::int64_t pairs = len / 2;
  std::int64_t i = 0;
  const std::int64_t bytes = static_cast<std::int64_t>(sizeof(T)) * pairs;
  if (apart(dst, 2 * bytes, low, bytes) && apart(dst, 2 * bytes, high, bytes)) {
    const hn::ScalableTag<T> d;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(d));
    for (; i + L <= pairs; i += L) {
      const auto l = hn::LoadU(d, low + i), h = hn::LoadU(d, high + i);
      hn::StoreInterleaved2(hn::Sub(l, h), simd::addFirst<simd::Second::kRegister>(l, h), d, dst + 2 * i);
    }
  }
  for (; i < pairs; ++i) {
    const T l = load<T>(low + i), h = load<T>(high + i);
    store<T>(dst + 2 * i, l - h);
    store<T>(dst + 2 * i + 1, l + h);
  }
  if (len & 1) store<T>(dst + len - 1, load<T>(low + pairs));
  return StatusOk;
}

// t * 2^-k rounded to nearest even and saturated to 16 bits. |t| < 2^18, so
// shifts are clamped where the result no longer changes.
inline std::int16_t scaleRound(std::int32_t t, int k) {
  std::int32_t r;
  if (k > 0) {
    if (k > 20) k = 20;
    const std::int32_t q = t >> k;
    const std::int32_t rem = t - q * (std::int32_t{1} << k);
    const std::int32_t halfUnit = std::int32_t{1} << (k - 1);
    r = q + ((rem > halfUnit || (rem == halfUnit && (q & 1))) ? 1 : 0);
  } else {
    const int sh = -k > 16 ? 16 : -k;
    const std::int64_t w = std::int64_t{t} * (std::int64_t{1} << sh);
    r = w > 32767 ? 32767 : (w < -32768 ? -32768 : static_cast<std::int32_t>(w));
  }
  return static_cast<std::int16_t>(r > 32767 ? 32767 : (r < -32768 ? -32768 : r));
}

// Clamp the factor to a range beyond which no output changes, so the shift
// counts stay defined for every int32 value.
inline int clampFactor(int s) { return s > 40 ? 40 : (s < -40 ? -40 : s); }

StatusCode haarFwd16s(const std::int16_t* src, int len, std::int16_t* low, std::int16_t* high, int scale) {
  if (!src || !low || !high) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const int k = clampFactor(scale) + 1;
  const std::int64_t pairs = len / 2;
  for (std::int64_t i = 0; i < pairs; ++i) {
    const std::int32_t a = load<std::int16_t>(src + 2 * i), b = load<std::int16_t>(src + 2 * i + 1);
    store<std::int16_t>(low + i, scaleRound(a + b, k));
    store<std::int16_t>(high + i, scaleRound(b - a, k));
  }
  if (len & 1) store<std::int16_t>(low + pairs, scaleRound(2 * std::int32_t{load<std::int16_t>(src + len - 1)}, k));
  return StatusOk;
}

StatusCode haarInv16s(const std::int16_t* low, const std::int16_t* high, std::int16_t* dst, int len, int scale) {
  if (!low || !high || !dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const int k = clampFactor(scale);
  const std::int64_t pairs = len / 2;
  for (std::int64_t i = 0; i < pairs; ++i) {
    const std::int32_t l = load<std::int16_t>(low + i), h = load<std::int16_t>(high + i);
    store<std::int16_t>(dst + 2 * i, scaleRound(l - h, k));
    store<std::int16_t>(dst + 2 * i + 1, scaleRound(l + h, k));
  }
  if (len & 1) store<std::int16_t>(dst + len - 1, scaleRound(load<std::int16_t>(low + pairs), k));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::wavelet

using namespace ovk::wavelet;

extern "C" {

OVK_API StatusCode ovksWTHaarFwd_32f(const float* pSrc, int len, float* pDstLow, float* pDstHigh) { return haarFwd(pSrc, len, pDstLow, pDstHigh); }
OVK_API StatusCode ovksWTHaarFwd_64f(const double* pSrc, int len, double* pDstLow, double* pDstHigh) { return haarFwd(pSrc, len, pDstLow, pDstHigh); }
OVK_API StatusCode ovksWTHaarFwd_16s_Sfs(const int16_t* pSrc, int len, int16_t* pDstLow, int16_t* pDstHigh, int scaleFactor) { return haarFwd16s(pSrc, len, pDstLow, pDstHigh, scaleFactor); }
OVK_API StatusCode ovksWTHaarInv_32f(const float* pSrcLow, const float* pSrcHigh, float* pDst, int len) { return haarInv(pSrcLow, pSrcHigh, pDst, len); }
OVK_API StatusCode ovksWTHaarInv_64f(const double* pSrcLow, const double* pSrcHigh, double* pDst, int len) { return haarInv(pSrcLow, pSrcHigh, pDst, len); }
OVK_API StatusCode ovksWTHaarInv_16s_Sfs(const int16_t* pSrcLow, const int16_t* pSrcHigh, int16_t* pDst, int len, int scaleFactor) { return haarInv16s(pSrcLow, pSrcHigh, pDst, len, scaleFactor); }

}  // extern "C"
