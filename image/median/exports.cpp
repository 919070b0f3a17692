// Exported one-channel bordered medians and the work-buffer query.
#include "image/median/median.h"
#include "ovki.h"

using namespace ovk::image::median;

extern "C" {

// Offers the bordered median per element type, deduced from the pointers, and the query that sizes
// its work buffer. Call the query first with the same region, mask and type: medianBorder computes
// the layout again and cannot see how long pBuffer is. Equal source and destination pointers
// select in-place filtering.
OVK_API StatusCode ovkiFilterMedianBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return medianBorder(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMedianBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint16_t borderValue, uint8_t* pBuffer) {
  return medianBorder(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, borderValue, pBuffer);
}
// Only this type accepts BorderMirror, and only out of place with masks 7x7, 1x15, 15x1 or 15x15.
OVK_API StatusCode ovkiFilterMedianBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return medianBorder(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, borderValue, pBuffer);
}
// A NaN with its sign clear ranks above +inf, so the window 1, NaN, 2 gives 2.
OVK_API StatusCode ovkiFilterMedianBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return medianBorder(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, borderValue, pBuffer);
}
// For one channel, a 10x10 Type8u region with a 3x3 mask needs 192 + 128 + 64 = 384 bytes.
OVK_API StatusCode ovkiFilterMedianBorderGetBufferSize(ImageSize dstRoiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize) {
  return bufferSize(dstRoiSize, maskSize, dataType, numChannels, pBufferSize);
}

}  // extern "C"
