// Exported erosion and dilation of one-bit images, their record size and Init.
#include "ovkcv.h"
#include "vision/morph/binary.h"

using namespace ovk::vision::morph;

extern "C" {

// Exposes the one-bit operations with C linkage, each entry forwarding to an inline function that
// checks its arguments and returns a status. For the 32-bit entries, the caller gets both sizes
// here, allocates, runs Init, then erodes or dilates with that record. The _L entries take a
// different record, which holds the address of the one-bit one.
OVK_API StatusCode ovkiMorphologyBorderGetSize_1u_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize) { return binaryGetSize(roiSize, maskSize, pSpecSize, pBufferSize); }
// The anchor is (side - 1) / 2, so a side of 4 gives 1. pBuffer must not be null, though nothing
// is written to it.
OVK_API StatusCode ovkiMorphologyBorderInit_1u_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, BinaryMorphologySpec* pSpec, uint8_t* pBuffer) { return binaryInit(roiSize, pMask, maskSize, pSpec, pBuffer); }
// Any nonzero borderValue counts as a one bit; a neutral border ignores it and uses ones.
OVK_API StatusCode ovkiErodeBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const BinaryMorphologySpec* pSpec, uint8_t* pBuffer) { return binaryBorder(false, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer); }
// Here a neutral border uses zeros, which cannot raise a maximum.
OVK_API StatusCode ovkiDilateBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const BinaryMorphologySpec* pSpec, uint8_t* pBuffer) { return binaryBorder(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer); }
// pBorderValue may be null unless the border is constant.
OVK_API StatusCode ovkiErode_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer) { return binaryL(false, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, pBorderValue, pSpec, pBuffer); }
OVK_API StatusCode ovkiDilate_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer) { return binaryL(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, pBorderValue, pSpec, pBuffer); }

}  // extern "C"
