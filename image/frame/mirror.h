// Mirror kernels and the corner-overlap test of the diagonal mirrors.
#ifndef OVK_IMAGE_FRAME_MIRROR_H
#define OVK_IMAGE_FRAME_MIRROR_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::image {

// flip MirrorRows, MirrorColumns or MirrorBoth; `written` bytes of each pixel
// move (pixelBytes, or the colour channels of AC4).
void mirrorCopy(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst, std::int64_t dstStep, int width,
                int height, int flip, int pixelBytes, int written);
void mirrorInPlace(std::uint8_t* p, std::int64_t step, int width, int height, int flip, int pixelBytes,
                   int written);

// 1 when a corner of region B (first byte of its corner elements) lies within
// a row of region A, from A's first byte to the first byte of its last
// element; else 0.
int isOverlappedRoi(int elemBytes, const std::uint8_t* pA, int stepA, ImageSize sizeA, const std::uint8_t* pB,
                    int stepB, ImageSize sizeB);

}  // namespace ovk::image

#endif  // OVK_IMAGE_FRAME_MIRROR_H
