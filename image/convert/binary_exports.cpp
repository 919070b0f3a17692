// Exported conversions between gray and packed 1-bit images.
#include "image/convert/binary.h"
#include "ovki.h"

using namespace ovk::image::binary;

extern "C" {

// Gives C callers unmangled entry points for thresholding gray images into packed 1-bit images and
// for expanding such images back to gray. Each function forwards its arguments to one of two
// templates, grayToBin or binToGray, picked for the gray element type (8u, 16u, 16s or 32f), and
// returns that template's status unchanged. The packed side is passed as a byte pointer plus a
// separate bit offset, because a byte pointer alone cannot name a pixel inside a byte.
OVK_API StatusCode ovkiGrayToBin_8u1u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, uint8_t threshold) {
  return grayToBin<uint8_t>(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, threshold);
}
OVK_API StatusCode ovkiGrayToBin_16u1u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, uint16_t threshold) {
  return grayToBin<uint16_t>(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, threshold);
}
OVK_API StatusCode ovkiGrayToBin_16s1u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, int16_t threshold) {
  return grayToBin<int16_t>(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, threshold);
}
OVK_API StatusCode ovkiGrayToBin_32f1u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, float threshold) {
  return grayToBin<float>(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, threshold);
}
// From here on the template type names the destination element, and the bit offset belongs to the
// source. clearValue and setValue share one type, so exchanging them would still compile and would
// swap the two output levels.
OVK_API StatusCode ovkiBinToGray_1u8u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t clearValue, uint8_t setValue) {
  return binToGray<uint8_t>(pSrc, srcStep, srcBitOffset, pDst, dstStep, roiSize, clearValue, setValue);
}
OVK_API StatusCode ovkiBinToGray_1u16u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t clearValue, uint16_t setValue) {
  return binToGray<uint16_t>(pSrc, srcStep, srcBitOffset, pDst, dstStep, roiSize, clearValue, setValue);
}
OVK_API StatusCode ovkiBinToGray_1u16s_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t clearValue, int16_t setValue) {
  return binToGray<int16_t>(pSrc, srcStep, srcBitOffset, pDst, dstStep, roiSize, clearValue, setValue);
}
OVK_API StatusCode ovkiBinToGray_1u32f_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, float* pDst, int dstStep, ImageSize roiSize, float clearValue, float setValue) {
  return binToGray<float>(pSrc, srcStep, srcBitOffset, pDst, dstStep, roiSize, clearValue, setValue);
}

}  // extern "C"
