// Ramp images: offset + slope times the column, the row or their product,
// in single precision, converted to the element type. A horizontal row is
// produced once by the slope generator (running sums, rounded in the
// caller's mode) and copied to the other rows; vertical and product values
// are one fused multiply-add each, converted by adding or subtracting 0.5
// and truncating (halves away from zero) with saturation. AC4 never writes
// alpha. Rows are addressed in whole elements (the step rounded down to a
// multiple of the element size).
#ifndef OVK_IMAGE_NORM_RAMP_H
#define OVK_IMAGE_NORM_RAMP_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovki.h"
#include "ovks.h"
#include "ovktypes.h"
#include "image/frame/move.h"
#include "signal/frame/element_at.h"
#include "signal/move/move.h"

namespace ovk::image::ramp {

enum Layout { kC1 = 1, kC3 = 3, kC4 = 4, kAC4 = 9 };

inline void slopeRow(std::uint8_t* p, int n, float o, float s) { ovksVectorSlope_8u(p, n, o, s); }
inline void slopeRow(std::uint16_t* p, int n, float o, float s) { ovksVectorSlope_16u(p, n, o, s); }
inline void slopeRow(std::int16_t* p, int n, float o, float s) { ovksVectorSlope_16s(p, n, o, s); }
inline void slopeRow(float* p, int n, float o, float s) { ovksVectorSlope_32f(p, n, o, s); }

// The first row to the others, alpha never written (not even rewritten with
// its own value, as the blending exported AC4 copies would).
template <class T>
inline void copyAlphaKept(const T* s, int ss, T* d, int ds, ImageSize z) {
  copyImageAC4<T, simd::Keep::kNoWrite>(s, ss, d, ds, z.width, z.height);
}

// Vertical and product values to the element type; NaN gives 0 for the
// integer types. Written as selects of floats so that rows vectorise.
template <class T>
inline T convert(float v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    const float up = std::trunc(v + 0.5f), down = std::trunc(v - 0.5f);
    float r = v > 0.0f ? up : v <= 0.0f ? down : 0.0f;
    r = v >= 32766.5f ? 32767.0f : r;
    r = v < -32768.0f ? -32768.0f : r;
    return static_cast<T>(static_cast<std::int32_t>(r));
  } else {
    constexpr float top = std::is_same_v<T, std::uint8_t> ? 254.5f : 65534.5f;
    constexpr float most = std::is_same_v<T, std::uint8_t> ? 255.0f : 65535.0f;
    float r = v >= 0.0f ? std::trunc(v + 0.5f) : 0.0f;
    r = v >= top ? most : r;
    return static_cast<T>(static_cast<std::int32_t>(r));
  }
}

template <class T, int L>
StatusCode imageRamp(T* pDst, int dstStep, ImageSize roi, float offset, float slope, int axis) {
  if (!pDst) return StatusNullPointer;
  if (dstStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int C = L == kC1 ? 1 : L == kC3 ? 3 : 4;
  constexpr int kWritten = L == kAC4 ? 3 : C;
  const int w = roi.width, h = roi.height;
  const std::int64_t rowElems = dstStep / static_cast<int>(sizeof(T));
  const int stepBytes = static_cast<int>(rowElems * static_cast<std::int64_t>(sizeof(T)));
  auto row = [&](int y) { return pDst + rowElems * y; };
  auto put = [&](T* r, std::int64_t x, T v) {
    for (int c = 0; c < kWritten; ++c) storeAt(r, x * C + c, v);
  };
  if (axis == RampHorizontal) {
    T* r0 = pDst;
    if constexpr (L != kAC4) {
      slopeRow(r0, w, offset, slope);
      if constexpr (C > 1)
        for (std::int64_t x = w - 1; x >= 0; --x) put(r0, x, loadAt(r0, x));
      const std::int64_t bytes = static_cast<std::int64_t>(w) * C * static_cast<std::int64_t>(sizeof(T));
      for (int y = 1; y < h; ++y) ownsCopy_8u_L(r0, row(y), bytes);
    } else {
      constexpr int kRun = 1024 / static_cast<int>(sizeof(T));
      alignas(64) T work[kRun];
      float runOffset = offset;
      for (int x0 = 0; x0 < w; x0 += kRun) {
        const int n = w - x0 < kRun ? w - x0 : kRun;
        slopeRow(work, n, runOffset, slope);
        for (int i = 0; i < n; ++i) put(r0, static_cast<std::int64_t>(x0) + i, work[i]);
        runOffset = std::fma(slope, static_cast<float>(n), runOffset);
      }
      copyAlphaKept(r0, 0, row(1), stepBytes, {w, h - 1});
    }
  } else if (axis == RampVertical) {
    for (int y = 0; y < h; ++y) {
      const T v = convert<T>(std::fma(slope, static_cast<float>(y), offset));
      T* r = row(y);
      for (std::int64_t x = 0; x < w; ++x) put(r, x, v);
    }
  } else if (axis == RampBoth) {
    for (int y = 0; y < h; ++y) {
      T* r = row(y);
      const std::uint32_t uy = static_cast<std::uint32_t>(y);
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = static_cast<std::uint32_t>(x) * uy;
        const T v = convert<T>(std::fma(slope, static_cast<float>(p), offset));
        if constexpr (L == kC1)
          storeAt(r, x, v);
        else
          put(r, x, v);
      }
    }
  }
  return StatusOk;
}

}  // namespace ovk::image::ramp

#endif
