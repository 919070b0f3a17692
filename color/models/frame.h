// Conversion frame of the color-model family (XYZ, HSV, HLS, LUV, Lab): the
// entry checks, the step units and the row walk, and the scalar helpers the
// per-pixel arithmetic is written with.
//
// A row function converts one row: (source row, destination row, width).
// Each pixel's channels are read before any of its results is written, so a
// conversion onto itself (same pointer, same step) gives the values of a
// conversion into a separate buffer.
#ifndef OVK_COLOR_MODELS_FRAME_H
#define OVK_COLOR_MODELS_FRAME_H

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovktypes.h"

namespace ovk::color::models {

// One IEEE single operation each; fused where the algorithm fuses.
inline float fma(float a, float b, float c) { return std::fma(a, b, c); }

// Float to integer in the caller's rounding mode (cvtss2si reads MXCSR).
inline std::int32_t convert(float x) { return _mm_cvtss_si32(_mm_set_ss(x)); }
// Float to integer toward zero.
inline std::int32_t truncate(float x) { return _mm_cvttss_si32(_mm_set_ss(x)); }

// The processor's reciprocal estimate (relative error at most 1.5 2^-12);
// results that depend on it follow the processor in use.
inline float est(float x) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x))); }

template <class T>
inline T clampTo(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}

template <class T>
inline T* rowAt(T* p, std::int64_t stepBytes, std::int64_t y) {
  using B = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<B*>(p) + stepBytes * y);
}

// Entry: null pointers, then the size; steps are not tested. 16-bit and 32f
// steps are rounded down to whole elements (an arithmetic shift), except
// where the caller asks for byte steps.
template <class T, bool kByteSteps = false>
inline std::int64_t rowStep(int step) {
  if constexpr (!kByteSteps && sizeof(T) > 1) {
    constexpr int kShift = sizeof(T) == 2 ? 1 : 2;
    return std::int64_t{step >> kShift} * static_cast<std::int64_t>(sizeof(T));
  } else {
    return step;
  }
}

template <class T, bool kByteSteps = false, class Row>
StatusCode convertRows(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize size, Row row) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  const std::int64_t ss = rowStep<T, kByteSteps>(srcStep), ds = rowStep<T, kByteSteps>(dstStep);
  for (std::int64_t y = 0; y < size.height; ++y) row(rowAt(pSrc, ss, y), rowAt(pDst, ds, y), size.width);
  return StatusOk;
}

// The same with byte steps used exactly and source and destination of
// possibly different types (Lab 8u to 16u and back, the 32f LUV and Lab
// conversions).
template <class S, class D, class Row>
StatusCode convertRows2(const S* pSrc, int srcStep, D* pDst, int dstStep, ImageSize size, Row row) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  for (std::int64_t y = 0; y < size.height; ++y) row(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), size.width);
  return StatusOk;
}

// 16s samples are the 16u ones with the top bit flipped.
inline std::int32_t fromSigned(std::int16_t v) { return v + 32768; }
inline std::int16_t toSigned(std::int32_t v) { return static_cast<std::int16_t>(v - 32768); }

}  // namespace ovk::color::models

#endif  // OVK_COLOR_MODELS_FRAME_H
