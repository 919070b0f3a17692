// Exported cross medians.
#include "image/median/cross.h"
#include "ovki.h"

using namespace ovk::image::median;

extern "C" {

// Exposes the cross median to C callers, one entry per element type and channel layout.
// medianCross checks pointers, region, steps and mask in that order before storing any output,
// then runs with reach 1 for Mask3x3 or 2 for Mask5x5. Source and destination must not overlap:
// row y is stored before row y + 1 reads it as its upper neighbour.
OVK_API StatusCode ovkiFilterMedianCross_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<uint8_t, 1, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
// Horizontal neighbours lie 3 elements apart, which keeps the channels separate; with Mask5x5 a
// 10-pixel row reads elements -6 to 35.
OVK_API StatusCode ovkiFilterMedianCross_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<uint8_t, 3, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
// The flag true, not the count 4, protects alpha: with false the fourth element would be filtered
// and stored too.
OVK_API StatusCode ovkiFilterMedianCross_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<uint8_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianCross_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<uint16_t, 1, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianCross_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<uint16_t, 3, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianCross_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<uint16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
// Ranking follows signedness: the bits of unsigned 40000 read as -25536 here and would sort below
// 0.
OVK_API StatusCode ovkiFilterMedianCross_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<int16_t, 1, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianCross_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<int16_t, 3, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}
OVK_API StatusCode ovkiFilterMedianCross_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask) {
  return medianCross<int16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask);
}

}  // extern "C"
