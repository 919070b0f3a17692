// Exported morphological reconstruction and its work-buffer size.
#include "ovkcv.h"
#include "vision/morph/reconstruct.h"

using namespace ovk::vision::morph;

extern "C" {

// Gives C callers in-place reconstruction by dilation or erosion, each entry handing its arguments
// to one shared template that takes the pixel type from the pointers. The size query comes first,
// with the same pixel type and region, and the caller then supplies the buffer. For 8u at 100 x 50
// it reports 4 * 100 + 50 + 161 = 611 bytes.
OVK_API StatusCode ovkiMorphReconstructGetBufferSize(ImageSize roiSize, DataTypeCode dataType, int numChannels, int* pBufSize) { return reconstructBufferSize(roiSize, dataType, numChannels, pBufSize); }
// pSrc is the mask and pSrcDst the marker, which takes the result. A marker of 200 under a mask of
// 150 drops to 150 in the first sweep.
OVK_API StatusCode ovkiMorphReconstructDilate_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm) { return reconstruct<true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, pBuffer, norm); }
// Steps count bytes: a width of 5 needs at least 10, so 8 returns StatusBadStep and 11
// StatusStepNotElementMultiple.
OVK_API StatusCode ovkiMorphReconstructDilate_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm) { return reconstruct<true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, pBuffer, norm); }
OVK_API StatusCode ovkiMorphReconstructDilate_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm) { return reconstruct<true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, pBuffer, norm); }
OVK_API StatusCode ovkiMorphReconstructDilate_64f_C1IR(const double* pSrc, int srcStep, double* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm) { return reconstruct<true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, pBuffer, norm); }
// With false the mask is a floor: a marker of 50 where the mask is 80 is raised to 80.
OVK_API StatusCode ovkiMorphReconstructErode_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm) { return reconstruct<false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, pBuffer, norm); }
OVK_API StatusCode ovkiMorphReconstructErode_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm) { return reconstruct<false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, pBuffer, norm); }
OVK_API StatusCode ovkiMorphReconstructErode_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm) { return reconstruct<false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, pBuffer, norm); }
// A buffer sized for 32f is too small here: 100 x 50 takes 3418 bytes, against 1814.
OVK_API StatusCode ovkiMorphReconstructErode_64f_C1IR(const double* pSrc, int srcStep, double* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm) { return reconstruct<false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, pBuffer, norm); }

}  // extern "C"
