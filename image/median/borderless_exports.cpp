// Exported medians without borders and their buffer queries.
#include "image/median/borderless.h"
#include "ovki.h"

using namespace ovk::image::median;

extern "C" {

// srcStep must cover the widened row: a width of 10 with a 3x3 mask needs 12 pixels of 12 bytes,
// 144 in all.
OVK_API StatusCode ovkiFilterMedian_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, uint8_t* pBuffer) {
  return medianBorderless<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pBuffer);
}
// Pixels take 16 bytes, so the same case needs 192.
OVK_API StatusCode ovkiFilterMedian_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, uint8_t* pBuffer) {
  return medianBorderless<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pBuffer);
}
// A null pBuffer is refused for every mask, even 1x1, which only copies rows.
OVK_API StatusCode ovkiFilterMedian_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, uint8_t* pBuffer) {
  return medianBorderless<double, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pBuffer);
}
// The size is four bytes per mask element, 100 for 5x5, whatever the region or channel count.
OVK_API StatusCode ovkiFilterMedianGetBufferSize_32f(ImageSize dstRoiSize, ImageSize maskSize, int numChannels, int* pBufferSize) {
  return borderlessBufferSize(dstRoiSize, maskSize, numChannels, pBufferSize, false);
}
// For 3x3, 136 * 9 = 1224 rounds down to 1216, plus 208 gives 1424. Sizes beyond the int range are
// capped at 2147483647.
OVK_API StatusCode ovkiFilterMedianGetBufferSize_64f(ImageSize dstRoiSize, ImageSize maskSize, int numChannels, int* pBufferSize) {
  return borderlessBufferSize(dstRoiSize, maskSize, numChannels, pBufferSize, true);
}

}  // extern "C"
