// Nearest-neighbour resize of one destination tile.
#ifndef OVK_IMAGE_RESIZE_NEAREST_H
#define OVK_IMAGE_RESIZE_NEAREST_H

#include <cstdint>

#include "ovki.h"
#include "ovktypes.h"

namespace ovk::image::resize {

// Checks in the family's order, then destination pixel (i, j) of the tile at
// (dstX, dstY) = source pixel (index of axisX at dstX + i, index of axisY at
// dstY + j), pSrc addressing the tile's source origin. `wide` selects the
// 64-bit interface's record test. StatusRegionReduced when the requested
// tile is larger than the destination (the clipped tile is written).
StatusCode resizeNearest(int elemBytes, int channels, bool wide, const void* pSrc, std::int64_t srcStep, void* pDst,
                         std::int64_t dstStep, std::int64_t dstX, std::int64_t dstY, std::int64_t width,
                         std::int64_t height, const ResizeSpec* pSpec, std::uint8_t* pBuffer);

}  // namespace ovk::image::resize

#endif  // OVK_IMAGE_RESIZE_NEAREST_H
