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

// The 64-bit-size Inits: dataType 8u, 16u, 16s or 32f (float tables),
// extents below 2^25, the identifier of the 64-bit-size forms.
StatusCode linearInitL(ImageSizeL src, ImageSizeL dst, int dataType, ResizeSpec* pSpec, std::uint8_t* pInitBuf);
StatusCode cubicInitL(ImageSizeL src, ImageSizeL dst, int dataType, double valueB, double valueC, ResizeSpec* pSpec,
                      std::uint8_t* pInitBuf);
StatusCode lanczosInitL(ImageSizeL src, ImageSizeL dst, int dataType, int numLobes, ResizeSpec* pSpec,
                        std::uint8_t* pInitBuf);

}  // namespace ovk::image::resize::antialias

#endif  // OVK_IMAGE_RESIZE_ANTIALIAS_ANTIALIAS_H
