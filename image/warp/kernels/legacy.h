// Kernel tables of the coefficient-driven warps (the bilinear warps whose
// transform is affine, the backward bilinear warp and the quadrangle
// bilinear warp): per pixel format and interpolation slot a row kernel that
// writes destination pixels whose source position the caller has already
// clipped to the source. No checks, no status.
#ifndef OVK_IMAGE_WARP_KERNELS_LEGACY_H
#define OVK_IMAGE_WARP_KERNELS_LEGACY_H

#include <cstdint>

#include "image/warp/spec.h"

namespace ovk {

// Affine table kernels: rows yFirst .. yLast (pDstRow at row yFirst, column
// 0), one span per row, the destination-to-source matrix {m0 .. m5}
// (x' = m0 x + m1 y + m2, y' = m3 x + m4 y + m5), the last source column and
// row, and a scratch pointer (cubic slot only).
using AffineTableKernel = void (*)(const void* pSrc, void* pDstRow, std::int32_t srcStep, std::int32_t dstStep,
                                   std::int32_t yFirst, std::int32_t yLast, const image::warp::RowSpan* pSpans,
                                   const double* pMatrix, std::int32_t srcLastX, std::int32_t srcLastY, void* pWork);

// Backward-bilinear table kernels: a width x height rectangle at (x0, y0),
// pDst at its first pixel, coefficients {c0 .. c7} (x' = c0 x y + c1 x +
// c2 y + c3, y' = c4 x y + c5 x + c6 y + c7).
using BilinearBackTableKernel = void (*)(const void* pSrc, void* pDst, std::int32_t srcStep, std::int32_t dstStep,
                                         std::int32_t x0, std::int32_t y0, std::int32_t width, std::int32_t height,
                                         const double* pCoeffs, std::int32_t srcLastX, std::int32_t srcLastY,
                                         void* pWork);

// Index: type (0 8u, 1 32f, 2 16u) * 24 + layout (0 C1, 1 C3, 4 C4) * 4 +
// slot (0 nearest, 1 linear, 2 cubic, 3 Catmull-Rom). Layouts 2, 3 and 5
// hold null. The linear one-channel 8u and the cubic slots belong to the
// bilinear warps' own kernels and hold null until those are built.
extern const AffineTableKernel ownpi_WarpAffineFunc[72];
// Index: type * 18 + layout * 3 + slot (0 nearest, 1 linear, 2 cubic); the
// linear and cubic slots hold null until the bilinear warps' kernels exist.
extern const BilinearBackTableKernel ownpi_WarpBilinearBackFunc[54];

}  // namespace ovk

#endif  // OVK_IMAGE_WARP_KERNELS_LEGACY_H
