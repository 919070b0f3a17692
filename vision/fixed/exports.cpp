// Exported fixed filters of 8u images and their buffer-size queries.
#include "ovkcv.h"
#include "vision/fixed/color_gradient.h"
#include "vision/fixed/fixed.h"
#include "vision/fixed/fixed32f.h"
#include "vision/fixed/laplacian32f.h"
#include "vision/fixed/sobel_cross.h"
#include "vision/fixed/sobel_kernel.h"

using namespace ovk::vision::fixed;

extern "C" {

// C entry points that pass border-aware filters, Sobel kernel generation and colour gradient
// reduction to the templates and inline functions of the fixed namespace, returning their status
// unchanged. Each filter has a size query, to be called first with the same roi and mask; the
// caller owns the buffer and passes it to the filter. The gradient functions need no buffer.
OVK_API StatusCode ovkiFilterLowpassGetBufferSize_8u_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize) { return bufferSize(Family::kLowpass, roiSize, mask, pBufferSize); }
OVK_API StatusCode ovkiFilterLowpassBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) { return lowpass8u(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer); }
// The 3x3 row stage stores two 16-bit planes per row, so this family budgets four bytes per pixel
// instead of two: at width 10 a row takes 64 bytes, against 32 for lowpass.
OVK_API StatusCode ovkiFilterLaplacianGetBufferSize_8u16s_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize) { return bufferSize(Family::kLaplacian, roiSize, mask, pBufferSize); }
// The 5x5 mask walks the source twice, and the second walk adds to what the first wrote. pDst must
// therefore not overlap pSrc, or the second walk would read results as pixels.
OVK_API StatusCode ovkiFilterLaplacianBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) { return laplacian8u16s(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer); }
OVK_API StatusCode ovkiFilterSobelCrossGetBufferSize_8u16s_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize) { return bufferSize(Family::kSobelCross, roiSize, mask, pBufferSize); }
OVK_API StatusCode ovkiFilterSobelCrossBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) { return sobelCross8u16s(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer); }
OVK_API StatusCode ovkiFilterLowpassGetBufferSize_32f_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize) { return bufferSize32f(true, roiSize, mask, pBufferSize); }
// For 5x5 the order of additions depends on a row's place in its strip, so splitting an image over
// several calls can change the last bits.
OVK_API StatusCode ovkiFilterLowpassBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) { return lowpass32f(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer); }
// false selects a fixed part of 368 bytes instead of 304, so this size is 64 bytes above the
// lowpass one for equal roi and mask.
OVK_API StatusCode ovkiFilterSobelCrossGetBufferSize_32f_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize) { return bufferSize32f(false, roiSize, mask, pBufferSize); }
OVK_API StatusCode ovkiFilterSobelCrossBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) { return sobelCross32f(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer); }
OVK_API StatusCode ovkiFilterLaplacianGetBufferSize_32f_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize) { return laplacianBufferSize32f(roiSize, mask, pBufferSize); }
OVK_API StatusCode ovkiFilterLaplacianBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) { return laplacian32f(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer); }

OVK_API StatusCode ovkiGenSobelKernel_32f(float* pKernel, int kernelSize, int derivOrder, int sign) { return genSobelKernel(pKernel, kernelSize, derivOrder, sign); }
OVK_API StatusCode ovkiGenSobelKernel_16s(int16_t* pKernel, int kernelSize, int derivOrder, int sign) { return genSobelKernel(pKernel, kernelSize, derivOrder, sign); }
// With GradNormL1 the channels 30, 60, 90 sum to 180, and (180 * 1365 + 2048) >> 12 gives 60.
OVK_API StatusCode ovkiGradientColorToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, GradientNorm norm) { return gradientColorToGray(pSrc, srcStep, pDst, dstStep, roiSize, norm); }
// Both steps are in bytes and must be even. With GradNormL1 three channels of 65535 give 65531, as
// 5461 / 16384 lies just under a third.
OVK_API StatusCode ovkiGradientColorToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, GradientNorm norm) { return gradientColorToGray(pSrc, srcStep, pDst, dstStep, roiSize, norm); }
// GradNormL1 is not divided by three here: -1, 2, -3 gives 6.
OVK_API StatusCode ovkiGradientColorToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, GradientNorm norm) { return gradientColorToGray(pSrc, srcStep, pDst, dstStep, roiSize, norm); }

}  // extern "C"
