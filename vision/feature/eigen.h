// Eigenvalue measures of the averaged structure tensor: derivative planes
// from fixed Sobel or Scharr filters, the products Dx^2, Dx*Dy, Dy^2, their
// 3x3 or 5x5 means, and per pixel either the smaller eigenvalue or both
// eigenvalues with unit eigenvectors, all scaled by
// sigma = 1 / (255 * 4^(aperture - 1)) (times 0.6125 for Scharr).
//
// Buffer: from the first 32-byte boundary, five planes of H rows of
// ceil16(W) elements (Dx, Dy: int16 for 8u sources, float for 32f; then
// three float product planes), then the filters' work area.
#ifndef OVK_VISION_FEATURE_EIGEN_H
#define OVK_VISION_FEATURE_EIGEN_H

#include <cstdint>

#include "ovkcv.h"

namespace ovk::vision::feature {

// Products of the derivative planes, all planes sharing one row stride in
// elements; single-precision products of the converted derivatives.
template <class G>
void eigenProducts(const G* dx, const G* dy, float* xx, float* yy, float* xy, int stride, ImageSize roi);

// dst = (sigma * 0.5) * ((a + c) - sqrt((a - c)^2 + 4 b^2)) per pixel of the
// means a = xx, b = xy, c = yy; the square sum in one fused multiply-add
// after 4 b^2 is rounded. Plane step and destination step in bytes.
void eigenMinValues(const float* xx, const float* yy, const float* xy, int planeStep, float* dst, int dstStep,
                    float sigma, ImageSize roi);

// Six floats per pixel: lambda1, lambda2 and their unit eigenvectors from
// the scaled means; a degenerate tensor gives six zeros, a small
// off-diagonal the fixed vectors (0, 1), (1, 0). sign orients the vectors
// as the derivative filters do (-1 Sobel, +1 Scharr).
void eigenValues(const float* xx, const float* xy, const float* yy, int planeStep, float* dst, int dstStep,
                 float sigma, ImageSize roi, int sign);

}  // namespace ovk::vision::feature

#endif  // OVK_VISION_FEATURE_EIGEN_H
