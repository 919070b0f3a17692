// Flip (element reversal) and SwapBytes (byte reversal inside 16-, 24-, 32-
// and 64-bit elements), out of place and in place, with the 64-bit-length
// Flip forms. The Flip loops are written so that the compiler vectorises
// them with lane permutations, SwapBytes shuffles bytes in explicit vectors;
// counts are 64-bit throughout.
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/frame/unaligned.h"

namespace ovk::move {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
void ownsFlipCommon_I_L(T* v, std::int64_t len) {
  T* lo = v;
  T* hi = v + len - 1;
  const std::int64_t half = len / 2;
  for (std::int64_t i = 0; i < half; ++i) {
    const T t = load<T>(lo + i);
    store<T>(lo + i, load<T>(hi - i));
    store<T>(hi - i, t);
  }
}

// Out of place. Identical vectors reverse in place; ranges that overlap
// otherwise move one element at a time in ascending destination order, each
// element read before it is written (callers pass identical or disjoint
// vectors; other overlaps have no reversed result to give).
template <class T>
void ownsFlipCommon_L(const T* s, T* d, std::int64_t len) {
  if (s == d) {
    ownsFlipCommon_I_L(d, len);
    return;
  }
  const auto a = reinterpret_cast<std::uintptr_t>(s);
  const auto b = reinterpret_cast<std::uintptr_t>(d);
  const auto n = static_cast<std::uintptr_t>(len) * sizeof(T);
  if (a < b + n && b < a + n) {
    for (std::int64_t i = 0; i < len; ++i) {
      T t;
      std::memcpy(&t, s + (len - 1 - i), sizeof(T));
      std::memcpy(d + i, &t, sizeof(T));
    }
    return;
  }
  const T* __restrict src = s;
  T* __restrict dst = d;
  for (std::int64_t i = 0; i < len; ++i) store<T>(dst + i, load<T>(src + len - 1 - i));
}

template <class T>
StatusCode flipI(T* v, std::int64_t len) {
  if (!v) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  ownsFlipCommon_I_L(v, len);
  return StatusOk;
}

// The 8u and 16u forms with one vector are the in-place form, checks
// included.
template <class T>
StatusCode flipSmall(const T* s, T* d, int len) {
  if (s == d) return flipI(d, len);
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  ownsFlipCommon_L(s, d, len);
  return StatusOk;
}

template <class T>
StatusCode flip(const T* s, T* d, std::int64_t len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  ownsFlipCommon_L(s, d, len);
  return StatusOk;
}

inline std::uint16_t bswap(std::uint16_t x) { return __builtin_bswap16(x); }
inline std::uint32_t bswap(std::uint32_t x) { return __builtin_bswap32(x); }
inline std::uint64_t bswap(std::uint64_t x) { return __builtin_bswap64(x); }

// Each element is read before its own result is written, so the source may
// equal the destination. Four vectors a pass, all loaded before any store:
// with source and destination a few bytes apart modulo 4 KiB (two buffers
// allocated one after the other), a load issued right after a store to the
// same low address bits waits for it, and one pass then meets that once,
// not once a vector. A byte shuffle a vector reverses each element.
template <class T>
StatusCode swapBytes(const T* s, T* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const hn::ScalableTag<std::uint8_t> du;
  const std::int64_t per = static_cast<std::int64_t>(hn::Lanes(du) / sizeof(T)), n = len;
  alignas(16) std::uint8_t pattern[16];
  for (int j = 0; j < 16; ++j) pattern[j] = static_cast<std::uint8_t>((j & ~(sizeof(T) - 1)) + sizeof(T) - 1 - (j & (sizeof(T) - 1)));
  const auto idx = hn::LoadDup128(du, pattern);
  const auto* sb = reinterpret_cast<const std::uint8_t*>(s);
  auto* db = reinterpret_cast<std::uint8_t*>(d);
  const std::int64_t vb = static_cast<std::int64_t>(hn::Lanes(du));
  std::int64_t i = 0;
  for (; i + 4 * per <= n; i += 4 * per) {
    const std::int64_t o = i * static_cast<std::int64_t>(sizeof(T));
    const auto v0 = hn::LoadU(du, sb + o), v1 = hn::LoadU(du, sb + o + vb);
    const auto v2 = hn::LoadU(du, sb + o + 2 * vb), v3 = hn::LoadU(du, sb + o + 3 * vb);
    hn::StoreU(hn::TableLookupBytes(v0, idx), du, db + o);
    hn::StoreU(hn::TableLookupBytes(v1, idx), du, db + o + vb);
    hn::StoreU(hn::TableLookupBytes(v2, idx), du, db + o + 2 * vb);
    hn::StoreU(hn::TableLookupBytes(v3, idx), du, db + o + 3 * vb);
  }
  for (; i + per <= n; i += per) {
    const std::int64_t o = i * static_cast<std::int64_t>(sizeof(T));
    hn::StoreU(hn::TableLookupBytes(hn::LoadU(du, sb + o), idx), du, db + o);
  }
  for (; i < n; ++i) store<T>(d + i, bswap(load<T>(s + i)));
  return StatusOk;
}

// Three-byte elements: the outer bytes change places, the middle stays.
StatusCode swapBytes24(const std::uint8_t* s, std::uint8_t* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const std::int64_t n = 3 * static_cast<std::int64_t>(len);
#pragma GCC ivdep
  for (std::int64_t i = 0; i < n; i += 3) {
    const std::uint8_t b0 = s[i], b1 = s[i + 1], b2 = s[i + 2];
    d[i] = b2;
    d[i + 1] = b1;
    d[i + 2] = b0;
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::move

using namespace ovk::move;

extern "C" {

OVK_API StatusCode ovksFlip_8u(const uint8_t* pSrc, uint8_t* pDst, int len) { return flipSmall(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_16u(const uint16_t* pSrc, uint16_t* pDst, int len) { return flipSmall(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_32f(const float* pSrc, float* pDst, int len) { return flip(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_64f(const double* pSrc, double* pDst, int len) { return flip(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return flip(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return flip(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_32f_L(const float* pSrc, float* pDst, int64_t len) { return flip(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_64f_L(const double* pSrc, double* pDst, int64_t len) { return flip(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_32fc_L(const Complex32f* pSrc, Complex32f* pDst, int64_t len) { return flip(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_64fc_L(const Complex64f* pSrc, Complex64f* pDst, int64_t len) { return flip(pSrc, pDst, len); }
OVK_API StatusCode ovksFlip_8u_I(uint8_t* pSrcDst, int len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_16u_I(uint16_t* pSrcDst, int len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_32f_I(float* pSrcDst, int len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_64f_I(double* pSrcDst, int len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_32fc_I(Complex32f* pSrcDst, int len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_64fc_I(Complex64f* pSrcDst, int len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_32f_I_L(float* pSrcDst, int64_t len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_64f_I_L(double* pSrcDst, int64_t len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_32fc_I_L(Complex32f* pSrcDst, int64_t len) { return flipI(pSrcDst, len); }
OVK_API StatusCode ovksFlip_64fc_I_L(Complex64f* pSrcDst, int64_t len) { return flipI(pSrcDst, len); }

OVK_API StatusCode ovksSwapBytes_16u(const uint16_t* pSrc, uint16_t* pDst, int len) { return swapBytes(pSrc, pDst, len); }
OVK_API StatusCode ovksSwapBytes_24u(const uint8_t* pSrc, uint8_t* pDst, int len) { return swapBytes24(pSrc, pDst, len); }
OVK_API StatusCode ovksSwapBytes_32u(const uint32_t* pSrc, uint32_t* pDst, int len) { return swapBytes(pSrc, pDst, len); }
OVK_API StatusCode ovksSwapBytes_64u(const uint64_t* pSrc, uint64_t* pDst, int len) { return swapBytes(pSrc, pDst, len); }
OVK_API StatusCode ovksSwapBytes_16u_I(uint16_t* pSrcDst, int len) { return swapBytes(static_cast<const uint16_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSwapBytes_24u_I(uint8_t* pSrcDst, int len) { return swapBytes24(pSrcDst, pSrcDst, len); }
OVK_API StatusCode ovksSwapBytes_32u_I(uint32_t* pSrcDst, int len) { return swapBytes(static_cast<const uint32_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSwapBytes_64u_I(uint64_t* pSrcDst, int len) { return swapBytes(static_cast<const uint64_t*>(pSrcDst), pSrcDst, len); }

}  // extern "C"
