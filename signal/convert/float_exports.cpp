// Integer-to-float and float-to-float conversions, four of them scaled by
// 2^-scaleFactor. Results that round follow the calling thread's rounding
// mode and flush settings; nothing here changes them.
#include <cstdint>

#include "ovks.h"
#include "signal/convert/convert.h"
#include "signal/frame/unaligned.h"

namespace ovk::convert {
namespace {

template <class S, class D>
StatusCode toFloat(typename Io<S>::CPtr s, D* d, int len) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
#pragma GCC ivdep
  for (int i = 0; i < len; ++i) store<D>(d + i, static_cast<D>(Io<S>::get(s, i)));
  return StatusOk;
}

// The exactly converted (or, 32s to 32f, rounded) source times an exact
// power of two whose exponent is limited so that every result is finite and
// every nonzero result normal.
template <class S, class D>
StatusCode toFloatPow2(const S* s, D* d, int len, int sf, int eLo, int eHi) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if (sf == 0) return toFloat<S, D>(s, d, len);
  const int e = sf < eLo ? eLo : sf > eHi ? eHi : sf;
  D m;
  if constexpr (sizeof(D) == 4) {
    m = pow2f(e);
  } else {
    m = pow2d(e);
  }
  for (int i = 0; i < len; ++i) store<D>(d + i, static_cast<D>(load<S>(s + i)) * m);
  return StatusOk;
}

// 16s to 32f: the single-precision factor is 1.0 halved sf times (doubled
// -sf times), with no limit: 2^-sf down to the smallest subnormal, then 0
// (from sf = 150), and infinity from sf = -128 on.
StatusCode convert16s32fSfs(const std::int16_t* s, float* d, int len, int sf) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if (sf == 0) return toFloat<std::int16_t, float>(s, d, len);
  float m = 1.0f;
  const int steps = sf > 0 ? (sf > 400 ? 400 : sf) : (sf < -400 ? 400 : -sf);
  const float step = sf > 0 ? 0.5f : 2.0f;
  for (int k = 0; k < steps; ++k) m *= step;
  for (int i = 0; i < len; ++i) store<float>(d + i, static_cast<float>(load<std::int16_t>(s + i)) * m);
  return StatusOk;
}

// 64f to 32f: clamped to the finite single range (NaN passes), then rounded.
StatusCode convert64f32f(const double* s, float* d, int len) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  constexpr double kMax = 3.4028234663852886e38;
  for (int i = 0; i < len; ++i) {
    const double x = load<double>(s + i);
    double v = x < -kMax ? -kMax : x;
    v = v > kMax ? kMax : v;
    store<float>(d + i, static_cast<float>(v));
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::convert

using namespace ovk::convert;

extern "C" {

OVK_API StatusCode ovksConvert_8u32f(const uint8_t* pSrc, float* pDst, int len) { return toFloat<uint8_t, float>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_8s32f(const int8_t* pSrc, float* pDst, int len) { return toFloat<int8_t, float>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_16u32f(const uint16_t* pSrc, float* pDst, int len) { return toFloat<uint16_t, float>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_16s32f(const int16_t* pSrc, float* pDst, int len) { return toFloat<int16_t, float>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_24u32f(const uint8_t* pSrc, float* pDst, int len) { return toFloat<U24, float>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_24s32f(const uint8_t* pSrc, float* pDst, int len) { return toFloat<S24, float>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_32s64f(const int32_t* pSrc, double* pDst, int len) { return toFloat<int32_t, double>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_32s32f(const int32_t* pSrc, float* pDst, int len) { return toFloat<int32_t, float>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_64s64f(const int64_t* pSrc, double* pDst, int len) { return toFloat<int64_t, double>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_16s32f_Sfs(const int16_t* pSrc, float* pDst, int len, int scaleFactor) { return convert16s32fSfs(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksConvert_32s32f_Sfs(const int32_t* pSrc, float* pDst, int len, int scaleFactor) { return toFloatPow2(pSrc, pDst, len, scaleFactor, -96, 126); }
OVK_API StatusCode ovksConvert_16s64f_Sfs(const int16_t* pSrc, double* pDst, int len, int scaleFactor) { return toFloatPow2(pSrc, pDst, len, scaleFactor, -1008, 1022); }
OVK_API StatusCode ovksConvert_32s64f_Sfs(const int32_t* pSrc, double* pDst, int len, int scaleFactor) { return toFloatPow2(pSrc, pDst, len, scaleFactor, -992, 1022); }
OVK_API StatusCode ovksConvert_32f64f(const float* pSrc, double* pDst, int len) { return toFloat<float, double>(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_64f32f(const double* pSrc, float* pDst, int len) { return convert64f32f(pSrc, pDst, len); }

}  // extern "C"
