// Line sampling: the pixels of the integer error-term line from one point
// to another, both ends included, copied whole into a packed buffer. The
// major axis is y when |dy| >= |dx|; the minor coordinate steps when the
// error term falls below 0, so a half-way point stays on the start's side.
#ifndef OVK_VISION_GEOMETRY_LINE_H
#define OVK_VISION_GEOMETRY_LINE_H

#include <cstdint>
#include <cstring>

#include "ovktypes.h"

namespace ovk::vision::geometry {

template <class T, int C>
StatusCode sampleLine(const T* pSrc, std::int32_t srcStep, ImageSize roi, T* pDst, ImagePoint p1, ImagePoint p2) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr std::int64_t kPixel = std::int64_t(sizeof(T)) * C;
  if (srcStep < kPixel * roi.width) return StatusBadStep;
  if (srcStep % std::int32_t(sizeof(T))) return StatusStepNotElementMultiple;
  auto outside = [&](ImagePoint p) { return p.x < 0 || p.y < 0 || p.x >= roi.width || p.y >= roi.height; };
  if (outside(p1) || outside(p2)) return StatusOutOfRange;
  const std::int32_t dx = p2.x - p1.x, dy = p2.y - p1.y;
  const std::int32_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool yMajor = ady >= adx;
  const std::int32_t a = yMajor ? ady : adx, b = yMajor ? adx : ady;
  // Steps in bytes along each axis, towards the end point.
  const std::int64_t sx = dx < 0 ? -kPixel : kPixel, sy = dy < 0 ? -std::int64_t(srcStep) : std::int64_t(srcStep);
  const std::int64_t major = yMajor ? sy : sx, minor = yMajor ? sx : sy;
  const auto* p = reinterpret_cast<const std::uint8_t*>(pSrc) + std::int64_t(p1.y) * srcStep + p1.x * kPixel;
  auto* out = reinterpret_cast<std::uint8_t*>(pDst);
  std::int64_t e = a;
  for (std::int32_t i = 0; i <= a; ++i) {
    std::memcpy(out + i * kPixel, p, std::size_t(kPixel));
    if (i == a) break;  // no step past the end point
    e -= 2 * std::int64_t(b);
    if (e < 0) {
      p += minor;
      e += 2 * std::int64_t(a);
    }
    p += major;
  }
  return StatusOk;
}

}  // namespace ovk::vision::geometry

#endif
