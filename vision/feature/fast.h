// FAST segment-test corners: circle tables, the detector record and the detector.
#ifndef OVK_VISION_FEATURE_FAST_H
#define OVK_VISION_FEATURE_FAST_H
#include <cstdint>

#include "ovkcv.h"

namespace ovk::vision::feature {

constexpr std::uint32_t kFastNSpecId = 0x4B617390u;

// The record behind the offset byte of a caller's spec block.
struct FastNSpec {
  std::uint32_t id;
  std::int32_t dataType;
  std::int32_t channels;
  std::int32_t width;
  std::int32_t height;
  std::int32_t radius;
  std::int32_t arc;
  std::int32_t bins;
  std::int32_t options;
  std::int32_t threshold;
  const std::int32_t* circle;
  float orientScale;
};

// Circle of one radius: count (dx, dy) pairs, point 0 below the centre.
struct FastCircle {
  const std::int32_t* points;
  int count;
};

// Circle of a radius, or count 0 for a radius without one.
FastCircle fastCircle(int radius);

StatusCode fastGetSize(ImageSize srcSize, int radius, int arc, int bins, int options, int dataType, int channels,
                       int* pSize);
StatusCode fastGetBufferSize(const std::uint8_t* pSpec, ImageSize roi, int* pSize);
StatusCode fastInit(ImageSize srcSize, int radius, int arc, int bins, int options, float threshold, int dataType,
                    int channels, std::uint8_t* pSpec);
StatusCode fastDetect(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pCorner, int cornerStep,
                      std::uint8_t* pScore, int scoreStep, int* pCount, ImagePoint origin, ImageSize roi,
                      const std::uint8_t* pSpec, std::uint8_t* pBuffer);
// Corner records of a corner (and score) image in raster order.
StatusCode fastToVec(const std::uint8_t* pCorner, int cornerStep, const std::uint8_t* pScore, int scoreStep,
                     FastNCorner* pDst, ImageSize roi, int maxLen, int* pCount, const std::uint8_t* pSpec);

}  // namespace ovk::vision::feature
#endif  // OVK_VISION_FEATURE_FAST_H
