// Kernel tables of the backward bilinear warp built here: the linear and
// cubic kernels without clip test (the nearest slot of that table holds the
// direct-sampling kernel of kernels/legacy.h) and every kernel with clip
// test. Index: type (0 8u, 1 32f, 2 16u) * 18 + layout (0 C1, 1 C3, 4 C4) *
// 3 + interpolation (0 nearest, 1 linear, 2 cubic); layouts 2, 3 and 5 hold
// null.
#ifndef OVK_IMAGE_WARP_BILINEAR_TABLES_H
#define OVK_IMAGE_WARP_BILINEAR_TABLES_H

#include <cstdint>

#include "image/warp/kernels/legacy.h"

namespace ovk {

// Clip kernels: the nine arguments of the plain form up to the
// coefficients, then the sampled source rectangle xMin, yMin, xMax, yMax,
// the last source column and row, and the work buffer (2 * width floats).
using BilinearBackClipKernel = void (*)(const void* pSrc, void* pDst, std::int32_t srcStep, std::int32_t dstStep,
                                        std::int32_t x0, std::int32_t y0, std::int32_t width, std::int32_t height,
                                        const double* pCoeffs, std::int32_t xMin, std::int32_t yMin,
                                        std::int32_t xMax, std::int32_t yMax, std::int32_t srcLastX,
                                        std::int32_t srcLastY, void* pWork);

// Linear and cubic slots of the plain backward table (nearest slots null).
extern const BilinearBackTableKernel ownpi_WarpBilinearBackRowFunc[54];
extern const BilinearBackClipKernel ownpi_WarpBilinearBackClipFunc[54];

}  // namespace ovk

#endif  // OVK_IMAGE_WARP_BILINEAR_TABLES_H
