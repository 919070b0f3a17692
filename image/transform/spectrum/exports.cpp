// Exported conversions between complex images, polar pairs and packed
// spectra.
#include "image/transform/spectrum/spectrum.h"
#include "ovki.h"

using namespace ovk::image::spectrum;

extern "C" {

// Gives C callers flat entry points onto the spectrum templates; each one forwards its arguments
// in a single call and returns that call's status. The channel count in the name becomes the
// template argument, and the magnitude and phase entries share row loops that take the 1-D routine
// as a function pointer. The packed magnitude and phase calls also need a work buffer, whose size
// comes from the matching GetBufferSize call made first.
OVK_API StatusCode ovkiCplxExtendToPack_32fc32f_C1R(const Complex32f* pSrc, int srcStep, ImageSize roiSize, float* pDst, int dstStep) { return cplxExtendToPack<1>(pSrc, srcStep, roiSize, pDst, dstStep); }
OVK_API StatusCode ovkiCplxExtendToPack_32fc32f_C3R(const Complex32f* pSrc, int srcStep, ImageSize roiSize, float* pDst, int dstStep) { return cplxExtendToPack<3>(pSrc, srcStep, roiSize, pDst, dstStep); }
// Width 4 shows the expansion: packed column 0 gives bin 0, columns 1 and 2 give bin 1 and,
// conjugated from the mirrored row, bin 3, and column 3 gives bin 2.
OVK_API StatusCode ovkiPackToCplxExtend_32f32fc_C1R(const float* pSrc, ImageSize roiSize, int srcStep, Complex32f* pDst, int dstStep) { return packToCplxExtend(pSrc, roiSize, srcStep, pDst, dstStep); }
// A failing row does not stop the loop: later rows are still processed and the first bad status is
// returned.
OVK_API StatusCode ovkiMagnitude_32fc32f_C1R(const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return cplxRows<1>(ovksMagnitude_32fc, pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMagnitude_32fc32f_C3R(const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return cplxRows<3>(ovksMagnitude_32fc, pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiPhase_32fc32f_C1R(const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return cplxRows<1>(ovksPhase_32fc, pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiPhase_32fc32f_C3R(const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return cplxRows<3>(ovksPhase_32fc, pSrc, srcStep, pDst, dstStep, roiSize); }
// One srcStep serves both the magnitude and the phase image, so the two must have the same row
// pitch in bytes.
OVK_API StatusCode ovkiPolarToCart_32fc_C1R(const float* pSrcMagn, const float* pSrcPhase, int srcStep, ImageSize roiSize, Complex32f* pDst, int dstStep) { return polarToCart<1>(pSrcMagn, pSrcPhase, srcStep, roiSize, pDst, dstStep); }
OVK_API StatusCode ovkiPolarToCart_32fc_C3R(const float* pSrcMagn, const float* pSrcPhase, int srcStep, ImageSize roiSize, Complex32f* pDst, int dstStep) { return polarToCart<3>(pSrcMagn, pSrcPhase, srcStep, roiSize, pDst, dstStep); }
// The destination must not overlap the source: at height 4, output row 1 is written before row 3
// is expanded from packed rows 1 and 2.
OVK_API StatusCode ovkiMagnitudePack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return packRows<1>(ovksMagnitude_32fc, pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiMagnitudePack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return packRows<3>(ovksMagnitude_32fc, pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
// The size depends on channels and width only: 3 channels at width 100 give 8 * 3 * 100 + 64 =
// 2464 bytes. The spare 64 let the work row be aligned inside a buffer at any address.
OVK_API StatusCode ovkiMagnitudePackGetBufferSize_32f(int numChannels, ImageSize roiSize, int* pBufferSize) { return packBufferSize(numChannels, roiSize, pBufferSize); }
OVK_API StatusCode ovkiPhasePack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return packRows<1>(ovksPhase_32fc, pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiPhasePack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return packRows<3>(ovksPhase_32fc, pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
// Same formula as for magnitude, so one buffer can serve both operations at equal width and
// channel count.
OVK_API StatusCode ovkiPhasePackGetBufferSize_32f(int numChannels, ImageSize roiSize, int* pBufferSize) { return packBufferSize(numChannels, roiSize, pBufferSize); }

}  // extern "C"
