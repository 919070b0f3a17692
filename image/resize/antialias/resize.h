// Antialiasing resize of one destination tile (8u, 16u, 16s, 32f in one,
// three or four channels; 64f in one), for records built by the
// antialiasing Inits: the checks in the family's order, then the tile
// driver. wide: the 64-bit-size forms (their record identifier).
#ifndef OVK_IMAGE_RESIZE_ANTIALIAS_RESIZE_H
#define OVK_IMAGE_RESIZE_ANTIALIAS_RESIZE_H

#include <cstdint>

#include "image/resize/spec.h"
#include "ovktypes.h"

namespace ovk::image::resize::antialias {

template <class T, int C>
StatusCode resizeAntialiasing(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                              ImagePointL dstOffset, ImageSizeL dstSize, int border, const ResizeSpec* pSpec,
                              std::uint8_t* pBuffer, bool wide);

}  // namespace ovk::image::resize::antialias

#endif  // OVK_IMAGE_RESIZE_ANTIALIAS_RESIZE_H
