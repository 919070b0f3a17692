// Exported color medians.
#include "image/median/color.h"
#include "ovki.h"

using namespace ovk::image::median;

extern "C" {

// Gives C callers an unmangled entry per element type and channel layout of the colour median.
// Each entry fixes the type and channel count as template arguments of medianColor, passes its own
// arguments through untouched and returns the template's status, so no argument is checked at this
// level.
OVK_API StatusCode ovkiFilterMedianColor_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianColor<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
// The count 4 is the sole mark of the alpha layout here: medianColor is passed no separate flag,
// unlike medianCross with its kAlpha.
OVK_API StatusCode ovkiFilterMedianColor_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianColor<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianColor_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianColor<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianColor_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianColor<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianColor_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianColor<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianColor_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianColor<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}

}  // extern "C"
