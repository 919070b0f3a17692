// Antialiasing resize records (ResizeSpec with antialiasing 1): linear, cubic
// (B, C) and Lanczos windows stretched by the reduction, float or double
// tables. The init buffer receives the fractions as doubles.
#ifndef OVK_IMAGE_RESIZE_ANTIALIAS_ANTIALIAS_H
#define OVK_IMAGE_RESIZE_ANTIALIAS_ANTIALIAS_H

#include <cstdint>

#include "image/resize/spec.h"

namespace ovk::image::resize::antialias {

StatusCode linearInit(ImageSize src, ImageSize dst, ResizeSpec* pSpec, std::uint8_t* pInitBuf, bool doubles);
StatusCode cubicInit(ImageSize src, ImageSize dst, double valueB, double valueC, ResizeSpec* pSpec,
                     std::uint8_t* pInitBuf, bool doubles);
StatusCode lanczosInit(ImageSize src, ImageSize dst, int numLobes, ResizeSpec* pSpec, std::uint8_t* pInitBuf,
                       bool doubles);

}  // namespace ovk::image::resize::antialias

#endif  // OVK_IMAGE_RESIZE_ANTIALIAS_ANTIALIAS_H
