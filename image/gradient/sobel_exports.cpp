// Exported Sobel magnitude filters and their buffer query.
#include "image/gradient/sobel.h"
#include "ovki.h"

using namespace ovk::image::gradient;

extern "C" {

// Exposes the Sobel magnitude filter for four pairs of source and destination types, along with
// the query for its work buffer. A caller first asks for the size, allocates pBuffer and then runs
// the filter, which refuses a null buffer.
OVK_API StatusCode ovkiFilterSobel_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, NormKind normType, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return sobelFilter(pSrc, srcStep, pDst, dstStep, roiSize, mask, normType, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSobel_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, NormKind normType, BorderType borderType, uint16_t borderValue, uint8_t* pBuffer) {
  // T is deduced from both pSrc and borderValue, so these two types have to change together or the
  // call no longer compiles.
  return sobelFilter(pSrc, srcStep, pDst, dstStep, roiSize, mask, normType, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSobel_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, NormKind normType, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  // Steps count bytes and must fit the element: a srcStep of 641 gives
  // StatusStepNotElementMultiple.
  return sobelFilter(pSrc, srcStep, pDst, dstStep, roiSize, mask, normType, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSobel_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, NormKind normType, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return sobelFilter(pSrc, srcStep, pDst, dstStep, roiSize, mask, normType, borderType, borderValue, pBuffer);
}
// Type8u with Type32f gives StatusBadDataType, and a numChannels other than 1 gives
// StatusBadChannelNumber.
OVK_API StatusCode ovkiFilterSobelGetBufferSize(ImageSize roiSize, MaskSizeCode mask, NormKind normType, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return sobelBufferSize(roiSize, mask, normType, srcDataType, dstDataType, numChannels, pBufferSize);
}

}  // extern "C"
