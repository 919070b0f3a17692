// Affine warp record: size query, Inits and work-buffer query.
#ifndef OVK_IMAGE_WARP_AFFINE_INIT_H
#define OVK_IMAGE_WARP_AFFINE_INIT_H

#include <cstdint>

#include "image/warp/spec.h"

namespace ovk::image::warp {

// Declares the size query and the work-buffer query with 64-bit results and again with int results
// for 32-bit callers; initL writes a WarpSpec that the buffer queries take as input, so the record
// has to be built before they are called.
StatusCode getSizeL(ImageSizeL src, ImageSizeL dst, int dataType, const double coeffs[2][3],
                    int interpolation, int direction, int borderType, std::int64_t* pSpecSize,
                    std::int64_t* pInitSize);
StatusCode getSize32(ImageSize src, ImageSize dst, int dataType, const double coeffs[2][3],
                     int interpolation, int direction, int borderType, int* pSpecSize,
                     int* pInitSize);
// cubicB, cubicC and pInitBuf come last with defaults, so a call without cubic interpolation can
// stop at id, which has no default and must be passed.
StatusCode initL(ImageSizeL src, ImageSizeL dst, int dataType, const double coeffs[2][3],
                 int direction, int numChannels, int borderType, const double* pBorderValue,
                 int smoothEdge, WarpSpec* pSpec, int interpolation, std::uint32_t id,
                 double cubicB = 0, double cubicC = 0, std::uint8_t* pInitBuf = nullptr);
StatusCode bufferSizeL(const WarpSpec* pSpec, std::int64_t width, std::int64_t height,
                       std::int64_t* pSize);
StatusCode bufferSize32(const WarpSpec* pSpec, ImageSize tile, int* pSize);
StatusCode bufferSizeLForm(const WarpSpec* pSpec, ImageSizeL tile, std::int64_t* pSize);

}  // namespace ovk::image::warp

#endif
