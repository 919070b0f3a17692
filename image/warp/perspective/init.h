// Perspective warp record: size query and Inits.
#ifndef OVK_IMAGE_WARP_PERSPECTIVE_INIT_H
#define OVK_IMAGE_WARP_PERSPECTIVE_INIT_H

#include <cstdint>

#include "image/warp/spec.h"

namespace ovk::image::warp {

// The source region that stands for the whole source plane.
constexpr ImageRect kInfiniteRect{-1073741824, -1073741824, 2147483647, 2147483647};

// Call it with the arguments meant for perspectiveInit: the size depends on the rows the matrix
// reaches, not just on the image sizes. A negative status leaves both outputs unwritten.
StatusCode perspectiveGetSize(ImageSize src, ImageRect roi, ImageSize dst, int dataType,
                              const double coeffs[3][3], int interpolation, int direction,
                              int borderType, int* pSpecSize, int* pInitSize);
// pSpec needs room for the span tables behind the record. pInitBuf must be non-null for cubic, but
// its contents are not used.
StatusCode perspectiveInit(ImageSize src, ImageRect roi, ImageSize dst, int dataType,
                           const double coeffs[3][3], int direction, int numChannels,
                           int borderType, const double* pBorderValue, int smoothEdge,
                           WarpSpec* pSpec, int interpolation, double cubicB = 0,
                           double cubicC = 0, const std::uint8_t* pInitBuf = nullptr);

}  // namespace ovk::image::warp

#endif
