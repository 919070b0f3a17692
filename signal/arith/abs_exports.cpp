// Abs of 16s, 32s, 32f and 64f vectors, in place and with 64-bit lengths.
// The integer forms saturate the one value without a representable absolute
// value; the float forms take max(-x, x) with x as the second operand, which
// keeps -0 and NaNs (sign bit included) as they are.
#include "ovks.h"
#include "signal/arith/arith.h"
#include "signal/arith/entries.h"
#include "signal/move/chunked.h"
#include "signal/frame/unaligned.h"

namespace ovk {

void ownovksAbs_16s(const std::int16_t* src, std::int16_t* dst, int len) {
  for (int i = 0; i < len; ++i) {
    const std::int16_t v = load<std::int16_t>(src + i);
    const std::int16_t x = v < -32767 ? std::int16_t{-32767} : v;
    store<std::int16_t>(dst + i, static_cast<std::int16_t>(x < 0 ? -x : x));
  }
}

void ownovksAbs_32s(const std::int32_t* src, std::int32_t* dst, int len) {
  for (int i = 0; i < len; ++i) {
    // The wrapped absolute value of -2^31 stays negative; its complement is
    // 2^31 - 1.
    const std::int32_t v = load<std::int32_t>(src + i);
    const std::int32_t a = static_cast<std::int32_t>(v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v));
    store<std::int32_t>(dst + i, a < 0 ? ~a : a);
  }
}

namespace arith {
namespace {

template <class T>
StatusCode absInt(const T* s, T* d, int len) {
  if (const StatusCode st = checkVec2(s, d, len)) return st;
  if constexpr (sizeof(T) == 2) {
    ownovksAbs_16s(s, d, len);
  } else {
    ownovksAbs_32s(s, d, len);
  }
  return StatusOk;
}

template <class T>
StatusCode absFloat(const T* s, T* d, int len) {
  if (const StatusCode st = checkVec2(s, d, len)) return st;
  for (int i = 0; i < len; ++i) {
    const T x = load<T>(s + i), y = -x;
    store<T>(d + i, y > x ? y : x);
  }
  return StatusOk;
}

template <class T>
StatusCode absFloatL(const T* s, T* d, std::int64_t len) {
  return inPieces<T>(len, [&](std::int64_t at, int n) { return absFloat(s + at, d + at, n); });
}

}  // namespace
}  // namespace arith
}  // namespace ovk

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksAbs_16s(const int16_t* pSrc, int16_t* pDst, int len) { return absInt(pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_32s(const int32_t* pSrc, int32_t* pDst, int len) { return absInt(pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_16s_I(int16_t* pSrcDst, int len) { return absInt(in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAbs_32s_I(int32_t* pSrcDst, int len) { return absInt(in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAbs_32f(const float* pSrc, float* pDst, int len) { return absFloat(pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_64f(const double* pSrc, double* pDst, int len) { return absFloat(pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_32f_I(float* pSrcDst, int len) { return absFloat(in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAbs_64f_I(double* pSrcDst, int len) { return absFloat(in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAbs_32f_L(const float* pSrc, float* pDst, int64_t len) { return absFloatL(pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_64f_L(const double* pSrc, double* pDst, int64_t len) { return absFloatL(pSrc, pDst, len); }
OVK_API StatusCode ovksAbs_32f_I_L(float* pSrcDst, int64_t len) { return absFloatL(in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAbs_64f_I_L(double* pSrcDst, int64_t len) { return absFloatL(in(pSrcDst), pSrcDst, len); }

}  // extern "C"
