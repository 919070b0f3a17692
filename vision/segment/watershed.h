// Marker-driven watershed of 8-bit images: the per-pixel records of the
// propagation mode, the boundary marking of labelled regions, the row-sweep
// step functions and the bucket-queue flood.
#ifndef OVK_VISION_SEGMENT_WATERSHED_H
#define OVK_VISION_SEGMENT_WATERSHED_H
#include <cstdint>

#include "ovkcv.h"

namespace ovk::vision::segment {

// Flooding priority of the propagation mode: level << 23 plus the path cost
// walked since the best path last rose to that level; smaller is better.
using WatershedKey = std::int32_t;
constexpr WatershedKey kWatershedUnreachedKey = 0x7FC00000;

// Where a pixel took its label from, one byte per pixel.
enum WatershedDirection : std::uint8_t {
  WsSeed = 0,
  WsRight = 1,
  WsUpRight = 2,
  WsUp = 3,
  WsUpLeft = 4,
  WsLeft = 5,
  WsDownLeft = 6,
  WsDown = 7,
  WsDownRight = 8,
  WsUnlabelled = 9,
};

// Marker offsets indexed by WatershedDirection (s = marker step in elements).
inline void watershedOffsets(std::int32_t s, std::int32_t* o) {
  const std::int32_t t[10] = {0, 1, 1 - s, -s, -s - 1, -1, s - 1, s, s + 1, 0};
  for (int i = 0; i < 10; ++i) o[i] = t[i];
}

// Key-guided boundary marking after the propagation flood: of two touching
// pixels with different labels the one with the larger key (equal keys: the
// right or lower one) takes `val`. Steps in bytes; connectivity4 1 compares
// 4 neighbours, anything else 8.
template <class T>
StatusCode ownBoundSegments(T* pMarker, int markerStep, const WatershedKey* pKey, int keyStep, ImageSize roi, T val,
                            int connectivity4);

// The same marking in the float watershed's order (level, then distance;
// steps in bytes, marker step in elements), boundary value 65535;
// connectivity4 0 compares 8 neighbours, anything else 4.
void owncvBoundSegments16u(std::uint16_t* pMarker, int markerStepElems, const float* pLevel, int levelStep,
                           const std::int32_t* pDist, int distStep, ImageSize roi, int connectivity4);

// Bucket-queue flood (arguments checked by the front).
template <class T>
StatusCode ownSegmentWaterhedPQ(const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStep, ImageSize roi,
                                int norm, int flag, std::uint8_t* pBuffer);

// Exported fronts and queries.
template <class T>
StatusCode segmentWatershed(const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStep, ImageSize roi, int norm,
                            int flag, std::uint8_t* pBuffer);
template <class T>
StatusCode segmentWatershedGetBufferSize(ImageSize roi, int* pSize);
template <class T>
StatusCode boundSegments(T* pMarker, int markerStep, ImageSize roi, T val, int norm);

}  // namespace ovk::vision::segment
#endif  // OVK_VISION_SEGMENT_WATERSHED_H
