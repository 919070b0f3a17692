// Exported gray-scale erosion and dilation with a structuring function.
#include "ovkcv.h"
#include "vision/morph/gray.h"

using namespace ovk::vision::morph;

extern "C" {

// C linkage rules out overloads, so each element type has its own exported name; the type of pMask
// then picks the grayGetSize version. Mask values for 8u images are 32-bit integers, not bytes.
OVK_API StatusCode ovkiMorphGrayGetSize_8u_C1R(ImageSize roiSize, const int32_t* pMask, ImageSize maskSize, int* pSize) { return grayGetSize(roiSize, pMask, maskSize, pSize); }
OVK_API StatusCode ovkiMorphGrayGetSize_32f_C1R(ImageSize roiSize, const float* pMask, ImageSize maskSize, int* pSize) { return grayGetSize(roiSize, pMask, maskSize, pSize); }
// pSpec is storage the caller supplies, and the anchor enters only here: the size query above does
// without it.
OVK_API StatusCode ovkiMorphGrayInit_8u_C1R(MorphGraySpec* pSpec, ImageSize roiSize, const int32_t* pMask, ImageSize maskSize, ImagePoint anchor) { return grayInit(pSpec, roiSize, pMask, maskSize, anchor); }
OVK_API StatusCode ovkiMorphGrayInit_32f_C1R(MorphGraySpec* pSpec, ImageSize roiSize, const float* pMask, ImageSize maskSize, ImagePoint anchor) { return grayInit(pSpec, roiSize, pMask, maskSize, anchor); }
// The template flag selects the operation, false for erosion and true for dilation, while the
// element type is deduced from pSrc and pDst. Mask and anchor reach this call only through pSpec,
// so init has to come first.
OVK_API StatusCode ovkiGrayErodeBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const MorphGraySpec* pSpec) { return grayMorph<false>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pSpec); }
OVK_API StatusCode ovkiGrayErodeBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const MorphGraySpec* pSpec) { return grayMorph<false>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pSpec); }
OVK_API StatusCode ovkiGrayDilateBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const MorphGraySpec* pSpec) { return grayMorph<true>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pSpec); }
// MorphGraySpec is one type for 8u and 32f, so the compiler cannot tell which init filled pSpec.
OVK_API StatusCode ovkiGrayDilateBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const MorphGraySpec* pSpec) { return grayMorph<true>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pSpec); }

}  // extern "C"
