// Radial undistortion and camera undistortion maps.
//
// The radial kernels run in round-toward-zero (set and restored around the
// kernel call, so every single-precision step of the kernel truncates) and
// sample the source bilinearly where the distorted position lies inside
// [0, width - 1) x [0, height - 1); other destination pixels are left as
// they are. The maps are computed in the caller's rounding mode and written
// everywhere. A work buffer, when given, caches the terms of each column:
// the cached values are the same float operations as the uncached ones, so
// both forms give identical bits.
#ifndef OVK_VISION_GEOMETRY_UNDISTORT_H
#define OVK_VISION_GEOMETRY_UNDISTORT_H

#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/fpctl.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::geometry {

inline std::int32_t up4(std::int32_t w) { return (w + 3) & ~3; }

inline float* alignedRows(std::uint8_t* p) {
  return reinterpret_cast<float*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

StatusCode undistortGetSize(ImageSize roi, std::int32_t* pSize);

// Terms shared by every pixel, formed in the caller's rounding mode.
struct RadialTerms {
  float ax, ay, k1, k2, k2x2, cx, cy;
};

// Column terms: x - cx, rx = ax (x - cx)^2, rx (k1 + k2 rx).
struct ColumnTerms {
  float dx, rx, a;
};

inline ColumnTerms radialColumn(const RadialTerms& t, std::int32_t x) {
  const float dx = float(x) - t.cx;
  const float rx = t.ax * dx * dx;
  return {dx, rx, rx * (t.k1 + t.k2 * rx)};
}

template <class T, int C, bool Cached>
__attribute__((noinline)) void undistortRadialKernel(const std::uint8_t* src, std::int32_t srcStep, std::uint8_t* dst,
                                                     std::int32_t dstStep, ImageSize roi, RadialTerms t, float* cols) {
  const std::int32_t w4 = up4(roi.width);
  if constexpr (Cached)
    for (std::int32_t x = 0; x < roi.width; ++x) {
      const ColumnTerms c = radialColumn(t, x);
      cols[x] = c.dx;
      cols[w4 + x] = c.rx;
      cols[2 * w4 + x] = c.a;
    }
  const float xmax = float(roi.width - 1), ymax = float(roi.height - 1);
  constexpr std::int64_t kPixel = std::int64_t(sizeof(T)) * C;
  for (std::int32_t y = 0; y < roi.height; ++y) {
    const float dy = float(y) - t.cy;
    const float ry = t.ay * dy * dy;
    const float rowA = ry * (t.k1 + t.k2 * ry), rowB = t.k2x2 * ry;
    std::uint8_t* out = dst + std::int64_t(y) * dstStep;
    for (std::int32_t x = 0; x < roi.width; ++x) {
      ColumnTerms c;
      if constexpr (Cached)
        c = {cols[x], cols[w4 + x], cols[2 * w4 + x]};
      else
        c = radialColumn(t, x);
      const float f = c.a + (rowB * c.rx + rowA);
      const float xs = float(x) + c.dx * f, ys = float(y) + dy * f;
      if (!(xs >= 0.0f && xs < xmax && ys >= 0.0f && ys < ymax)) continue;
      const std::int32_t ix = std::int32_t(xs), iy = std::int32_t(ys);
      const float tx = xs - float(ix), ty = ys - float(iy);
      const float w00 = (1.0f - tx) * (1.0f - ty), w01 = tx * (1.0f - ty), w10 = (1.0f - tx) * ty, w11 = tx * ty;
      const std::uint8_t* s0 = src + std::int64_t(iy) * srcStep + ix * kPixel;
      const std::uint8_t* s1 = s0 + srcStep;
      for (int ch = 0; ch < C; ++ch) {
        const float v = w00 * float(load<T>(s0 + sizeof(T) * ch)) + w01 * float(load<T>(s0 + kPixel + sizeof(T) * ch)) +
                        w10 * float(load<T>(s1 + sizeof(T) * ch)) + w11 * float(load<T>(s1 + kPixel + sizeof(T) * ch));
        if constexpr (std::is_same_v<T, float>)
          store<float>(out + x * kPixel + 4 * ch, v);
        else
          store<T>(out + x * kPixel + sizeof(T) * ch, T(std::int32_t(v + 0.5f)));
      }
    }
  }
}

template <class T, int C>
StatusCode undistortRadial(const T* pSrc, std::int32_t srcStep, T* pDst, std::int32_t dstStep, ImageSize roi, float fx,
                           float fy, float cx, float cy, float k1, float k2, std::uint8_t* pBuffer) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row = std::int64_t(sizeof(T)) * C * roi.width;
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (srcStep % std::int32_t(sizeof(T)) || dstStep % std::int32_t(sizeof(T))) return StatusStepNotElementMultiple;
  if (fx == 0.0f || fy == 0.0f) return StatusBadArgument;
  RadialTerms t{1.0f / (fx * fx), 1.0f / (fy * fy), k1, k2, 2.0f * k2, cx, cy};
  // The terms are formed in the caller's mode: pin them in memory before
  // the rounding mode changes.
  __asm__ volatile("" : "+m"(t));
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  ScopedSsx rz(0x6000, kMxcsrRounding, kMxcsrRounding);
  if (pBuffer)
    undistortRadialKernel<T, C, true>(src, srcStep, dst, dstStep, roi, t, alignedRows(pBuffer));
  else
    undistortRadialKernel<T, C, false>(src, srcStep, dst, dstStep, roi, t, nullptr);
  return StatusOk;
}

StatusCode createMapCameraUndistort(float* pxMap, std::int32_t xMapStep, float* pyMap, std::int32_t yMapStep,
                                    ImageSize roi, float fx, float fy, float cx, float cy, float k1, float k2, float p1,
                                    float p2, std::uint8_t* pBuffer);

}  // namespace ovk::vision::geometry

#endif
