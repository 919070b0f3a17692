// Motion history update in place: a set silhouette pixel stamps the history
// with ts, an unset one clears history values below ts - duration to +0 and
// leaves the others (NaN included) as they are. Every type compares the
// history as floats, so a NaN history value stays whatever its sign.
#ifndef OVK_VISION_MOTION_HISTORY_H
#define OVK_VISION_MOTION_HISTORY_H

#include <cstdint>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::motion {

// A float silhouette pixel is set when it is neither +0 nor -0 (NaN is set).
template <class T>
inline bool silhouetteSet(T v) {
  return v != T(0);
}

template <class T>
void updateMotionHistoryRow(const std::uint8_t* sil, std::uint8_t* mhi, std::int32_t width, float ts, float limit) {
  for (std::int32_t x = 0; x < width; ++x) {
    const float h = load<float>(mhi + 4 * x);
    const float out = silhouetteSet(load<T>(sil + sizeof(T) * x)) ? ts : (h < limit ? 0.0f : h);
    store<float>(mhi + 4 * x, out);
  }
}

template <class T>
StatusCode updateMotionHistory(const T* pSilhouette, std::int32_t silStep, float* pMhi, std::int32_t mhiStep,
                               ImageSize roi, float ts, float duration) {
  if (!pSilhouette || !pMhi) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (silStep < std::int64_t(sizeof(T)) * roi.width || mhiStep < 4ll * roi.width) return StatusBadStep;
  if (silStep % std::int32_t(sizeof(T)) || mhiStep % 4) return StatusStepNotElementMultiple;
  if (duration < 0.0f) return StatusOutOfRange;
  const float limit = ts - duration;
  const auto* sil = reinterpret_cast<const std::uint8_t*>(pSilhouette);
  auto* mhi = reinterpret_cast<std::uint8_t*>(pMhi);
  for (std::int32_t y = 0; y < roi.height; ++y)
    updateMotionHistoryRow<T>(sil + std::int64_t(y) * silStep, mhi + std::int64_t(y) * mhiStep, roi.width, ts, limit);
  return StatusOk;
}

}  // namespace ovk::vision::motion

#endif
