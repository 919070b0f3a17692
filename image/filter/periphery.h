// Filters of one-channel 8u images that build no border and take no record:
// fixed-ratio decimation along rows or columns, and content-adaptive
// vertical-temporal deinterlacing.
#ifndef OVK_IMAGE_FILTER_PERIPHERY_H
#define OVK_IMAGE_FILTER_PERIPHERY_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::image::filter {

// Shrinks the width (columns == false) or the height by the fraction's q/r.
StatusCode decimateFilter(const std::uint8_t* pSrc, int srcStep, ImageSize roi, std::uint8_t* pDst, int dstStep,
                          int fraction, bool columns);

StatusCode deinterlaceCavt(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                           unsigned threshold, ImageSize roi);

}  // namespace ovk::image::filter

#endif
