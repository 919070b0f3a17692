// Window sampler: a window of w x h pixels centred on a float point is laid
// over a whole source image and only its inner rectangle (the pixels whose
// 2x2 neighbourhoods lie inside the source, reported through pMin and pMax)
// is interpolated; the rest of the window is left as it was.
#ifndef OVK_VISION_MOTION_SAMPLER_H
#define OVK_VISION_MOTION_SAMPLER_H

#include <cstdint>
#include <type_traits>

#include "vision/motion/intersect.h"

namespace ovk::vision::motion {

template <class S, class D>
StatusCode sampleWindow(const S* src, int srcStep, ImageSize srcRoi, D* dst, int dstStep, ImageSize win,
                        ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, int scaleFactor = 0) {
  const StatusCode st = checkWindowArgs(src, srcStep, srcRoi, dst, dstStep, win, pMin, pMax);
  if (st != StatusOk) return st;
  const WindowGeometry g = windowGeometry(point, win, srcRoi);
  *pMin = g.lo;
  *pMax = g.hi;
  const std::int64_t w = g.hi.x - g.lo.x + 1, h = g.hi.y - g.lo.y + 1;
  if (w < 1 || h < 1) return StatusOk;
  const S* s = srcRow(src, srcStep, g.sy) + g.sx;
  D* d = dstRow(dst, dstStep, g.lo.y) + g.lo.x;
  if constexpr (std::is_same_v<S, std::uint8_t>) {
    blendFixed<D>(s, srcStep, d, dstStep, w, h, fixedWeights(g.fx, g.fy), 14 + scaleFactor);
  } else if constexpr (std::is_same_v<S, float>) {
    blendFloat(s, srcStep, d, dstStep, w, h, floatWeights(g.fx, raiseTo(g.fy, 1.0e-6f)), w <= 64 && h <= 64);
  } else {
    blendFloat(s, srcStep, d, dstStep, w, h, floatWeights(g.fx, raiseTo(g.fy, 1.0e-9f)), false);
  }
  return StatusOk;
}

}  // namespace ovk::vision::motion

#endif  // OVK_VISION_MOTION_SAMPLER_H
