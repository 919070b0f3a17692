// Exported tone maps.
#include "color/models/tone.h"
#include "ovkcc.h"

using namespace ovk::color::models;

extern "C" {

// With a region maximum of 4, a sample of 2 becomes (2 * 255) * 0.25 = 127.5, stored as 127.
OVK_API StatusCode ovkiToneMapLinear_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return tone::toneLinear(pSrc, srcStep, pDst, dstStep, roiSize); }
// With a mean of 0.5 the factor is 255, so samples of 1 or more saturate.
OVK_API StatusCode ovkiToneMapMean_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return tone::toneMean(pSrc, srcStep, pDst, dstStep, roiSize); }

}  // extern "C"
