// Box filter of one-channel double images, reading its window from memory.
#ifndef OVK_IMAGE_BOX_BOX64F_H
#define OVK_IMAGE_BOX_BOX64F_H

#include "ovktypes.h"

namespace ovk::image::box {

StatusCode filterBox64f(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roi, ImageSize mask,
                        ImagePoint anchor);

}  // namespace ovk::image::box

#endif
