// Exponential, logarithm, arctangent and cube root of float vectors under
// the signal library's names: the checks, then the vector-math function of
// the lower accuracy level over the whole vector. The logarithm names the
// last zero-or-negative element in its warning (7 for a zero, 8 for a
// negative). The integer cube root converts through single precision in
// chunks of 256 elements.
#include <cstdint>

#include <hwy/highway.h>

#include "ovks.h"
#include "ovkvm.h"
#include "signal/frame/element_at.h"

namespace ovk::math {
namespace {

template <class T>
using Service = StatusCode (*)(const T*, T*, int);

template <class T>
StatusCode forward(const T* s, T* d, int len, Service<T> fn) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return fn(s, d, len);
}

namespace hn = hwy::HWY_NAMESPACE;

// Whether an element lies below zero (a NaN or -0 does not), four vectors a
// step: the scan runs before the logarithm, which may overwrite the source.
template <class T>
bool anyNegative(const T* s, int len) {
  const hn::ScalableTag<T> d;
  const int n = static_cast<int>(hn::Lanes(d));
  const auto z = hn::Zero(d);
  int i = 0;
  for (; i + 4 * n <= len; i += 4 * n) {
    const auto a = hn::Or(hn::Lt(hn::LoadU(d, s + i), z), hn::Lt(hn::LoadU(d, s + i + n), z));
    const auto b = hn::Or(hn::Lt(hn::LoadU(d, s + i + 2 * n), z), hn::Lt(hn::LoadU(d, s + i + 3 * n), z));
    if (!hn::AllFalse(d, hn::Or(a, b))) return true;
  }
  for (; i < len; ++i) {
    if (loadAt(s, i) < 0) return true;
  }
  return false;
}

template <class T>
StatusCode logarithm(const T* s, T* d, int len, Service<T> fn) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const StatusCode st = anyNegative(s, len) ? StatusLogOfNegativeMet : StatusOk;
  return fn(s, d, len) == StatusPoleMet ? StatusLogOfZeroMet : st;
}

StatusCode cubrt32s16s(const std::int32_t* s, std::int16_t* d, int len, int f) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  constexpr int kChunk = 256;
  float buf[kChunk];
  for (int i = 0; i < len; i += kChunk) {
    const int n = len - i < kChunk ? len - i : kChunk;
    ovksConvert_32s32f(s + i, buf, n);
    ovksCbrt_32f_A21(buf, buf, n);
    ovksConvert_32f16s_Sfs(buf, d + i, n, RoundNearestEven, f);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::math

using ovk::math::cubrt32s16s;
using ovk::math::forward;
using ovk::math::logarithm;

extern "C" {
StatusCode ovksExp_32f(const float* pSrc, float* pDst, int len) { return forward(pSrc, pDst, len, ovksExp_32f_A21); }
StatusCode ovksExp_32f_I(float* pSrcDst, int len) { return forward<float>(pSrcDst, pSrcDst, len, ovksExp_32f_A21); }
StatusCode ovksExp_64f(const double* pSrc, double* pDst, int len) { return forward(pSrc, pDst, len, ovksExp_64f_A50); }
StatusCode ovksExp_64f_I(double* pSrcDst, int len) { return forward<double>(pSrcDst, pSrcDst, len, ovksExp_64f_A50); }
StatusCode ovksLn_32f(const float* pSrc, float* pDst, int len) { return logarithm(pSrc, pDst, len, ovksLn_32f_A21); }
StatusCode ovksLn_32f_I(float* pSrcDst, int len) { return logarithm<float>(pSrcDst, pSrcDst, len, ovksLn_32f_A21); }
StatusCode ovksLn_64f(const double* pSrc, double* pDst, int len) { return logarithm(pSrc, pDst, len, ovksLn_64f_A50); }
StatusCode ovksLn_64f_I(double* pSrcDst, int len) { return logarithm<double>(pSrcDst, pSrcDst, len, ovksLn_64f_A50); }
StatusCode ovksArctan_32f(const float* pSrc, float* pDst, int len) { return forward(pSrc, pDst, len, ovksAtan_32f_A21); }
StatusCode ovksArctan_32f_I(float* pSrcDst, int len) { return forward<float>(pSrcDst, pSrcDst, len, ovksAtan_32f_A21); }
StatusCode ovksArctan_64f(const double* pSrc, double* pDst, int len) { return forward(pSrc, pDst, len, ovksAtan_64f_A50); }
StatusCode ovksArctan_64f_I(double* pSrcDst, int len) { return forward<double>(pSrcDst, pSrcDst, len, ovksAtan_64f_A50); }
StatusCode ovksCubrt_32f(const float* pSrc, float* pDst, int len) { return forward(pSrc, pDst, len, ovksCbrt_32f_A21); }
StatusCode ovksCubrt_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int len, int scaleFactor) { return cubrt32s16s(pSrc, pDst, len, scaleFactor); }
}
