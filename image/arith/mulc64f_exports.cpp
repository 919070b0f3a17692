// Exported multiplication by double-precision constants.
#include "image/arith/mulc64f.h"
#include "ovki.h"

using namespace ovk::image::mulc64f;

extern "C" {

// Multiplies each channel of an image by its own double constant, with the caller choosing
// precision through hint and rounding through rndMode. Every entry calls multiply, which checks
// pointers and region, copies the constants, then picks one of three loops: RoundNearestAway has
// its own, and otherwise HintAccurate selects double and any other hint single precision. In-place
// entries pass pSrcDst and its step as both source and destination. A rounding field changed in
// MXCSR is restored before multiply returns, and the failing checks come before that change.
OVK_API StatusCode ovkiMulC64f_8u_C1R(const uint8_t* pSrc, int srcStep, const double* pConst, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint8_t, 1>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
// Working in place is sound because row loads an element before it stores the one at the same
// index, and no later element reads a position already written.
OVK_API StatusCode ovkiMulC64f_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint8_t, 1>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_8u_C3R(const uint8_t* pSrc, int srcStep, const double* pConst, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  // Element k of a pixel uses pConst[k], so three doubles must be readable. A row of 1000 pixels
  // is handled as runs of 512 and 488, each starting on a pixel boundary so the constants stay
  // aligned with the channels.
  return multiply<uint8_t, 3>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  // The constants are copied to a local array before the first store, so pConst may even point
  // into the image being overwritten.
  return multiply<uint8_t, 3>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// All four channels are multiplied, the fourth by pConst[3]; to leave a channel's values as they
// are, pass 1.0 for it.
OVK_API StatusCode ovkiMulC64f_8u_C4R(const uint8_t* pSrc, int srcStep, const double* pConst, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint8_t, 4>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint8_t, 4>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// Results saturate: 65535 times 2.0 is 131070 and is stored as 65535, and a negative product is
// stored as 0.
OVK_API StatusCode ovkiMulC64f_16u_C1R(const uint16_t* pSrc, int srcStep, const double* pConst, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint16_t, 1>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint16_t, 1>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_16u_C3R(const uint16_t* pSrc, int srcStep, const double* pConst, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint16_t, 3>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
// Pointers are tested before the region, so a null pConst together with a zero width reports
// StatusNullPointer, not StatusBadSize.
OVK_API StatusCode ovkiMulC64f_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint16_t, 3>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_16u_C4R(const uint16_t* pSrc, int srcStep, const double* pConst, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint16_t, 4>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<uint16_t, 4>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// Ties show the modes apart: -5 times 0.5 is -2.5, stored as -3 for RoundNearestAway and as -2 for
// RoundNearestEven or RoundTowardZero.
OVK_API StatusCode ovkiMulC64f_16s_C1R(const int16_t* pSrc, int srcStep, const double* pConst, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<int16_t, 1>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_16s_C1IR(int16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<int16_t, 1>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_16s_C3R(const int16_t* pSrc, int srcStep, const double* pConst, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<int16_t, 3>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
// Clamping covers the asymmetric end of the type too: -32768 times -1.0 is 32768 and is stored as
// 32767.
OVK_API StatusCode ovkiMulC64f_16s_C3IR(int16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<int16_t, 3>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_16s_C4R(const int16_t* pSrc, int srcStep, const double* pConst, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<int16_t, 4>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_16s_C4IR(int16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<int16_t, 4>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// Float results are neither clamped nor rounded to whole numbers. rndMode only affects how the
// product is rounded to single precision, and RoundNearestAway leaves that to the caller's
// rounding field.
OVK_API StatusCode ovkiMulC64f_32f_C1R(const float* pSrc, int srcStep, const double* pConst, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<float, 1>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_32f_C1IR(float* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<float, 1>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_32f_C3R(const float* pSrc, int srcStep, const double* pConst, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<float, 3>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_32f_C3IR(float* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<float, 3>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}
// With RoundNearestAway the hint has no effect, as that branch is taken before hint is looked at
// and always multiplies in double.
OVK_API StatusCode ovkiMulC64f_32f_C4R(const float* pSrc, int srcStep, const double* pConst, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<float, 4>(pSrc, srcStep, pConst, pDst, dstStep, roiSize, hint, rndMode);
}
OVK_API StatusCode ovkiMulC64f_32f_C4IR(float* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode) {
  return multiply<float, 4>(pSrcDst, srcDstStep, pConst, pSrcDst, srcDstStep, roiSize, hint, rndMode);
}

}  // extern "C"
