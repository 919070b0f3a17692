// Exported window standard deviations and Haar cascade stages.
#include "ovkcv.h"
#include "vision/integral/haar.h"
#include "vision/integral/stddev.h"

using namespace ovk::vision::integral;

extern "C" {

// Gives C callers a flat set of entry points over templates for window standard deviation and Haar
// cascade stages. Each export only forwards its arguments and picks the template parameters:
// element types, and a flag for tilted or mixed operation. The returned status comes straight from
// the template. A cascade is sized first, then initialised in a state the caller supplies, and
// that state is passed to the apply calls. The standard deviation outputs have the element types
// that the apply calls take as pStdDev. C linkage rules out overloading, so every type combination
// needs its own name.
OVK_API StatusCode ovkiRectStdDev_32f_C1R(const float* pSrc, int srcStep, const double* pSqr, int sqrStep, float* pDst, int dstStep, ImageSize roiSize, ImageRect rect) { return rectStdDev<float, double, float, false>(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, rect, 0); }
// Integer sums are paired with double squares and a float result, so this output fits the pStdDev
// argument of the 32s32f apply calls.
OVK_API StatusCode ovkiRectStdDev_32s32f_C1R(const int32_t* pSrc, int srcStep, const double* pSqr, int sqrStep, float* pDst, int dstStep, ImageSize roiSize, ImageRect rect) { return rectStdDev<int32_t, double, float, false>(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, rect, 0); }
// The squares are 32-bit here. As integral.h builds them, such sums wrap modulo 2^32: a pixel of
// 255 adds 65025, so 66052 of them already pass 4294967296. The caller's scaleFactor is forwarded,
// where the float-output forms fix it at 0.
OVK_API StatusCode ovkiRectStdDev_32s_C1RSfs(const int32_t* pSrc, int srcStep, const int32_t* pSqr, int sqrStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageRect rect, int scaleFactor) { return rectStdDev<int32_t, int32_t, int32_t, false>(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, rect, scaleFactor); }
// The last template argument is the only difference from the upright form. The image layouts
// differ too: integral.h gives a tilted image W + 2 columns, a plain one W + 1. For W = 640, a
// float row therefore needs at least 2568 bytes instead of 2564, and a row of double squares 5136.
OVK_API StatusCode ovkiTiltedRectStdDev_32f_C1R(const float* pSrc, int srcStep, const double* pSqr, int sqrStep, float* pDst, int dstStep, ImageSize roiSize, ImageRect rect) { return rectStdDev<float, double, float, true>(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, rect, 0); }
OVK_API StatusCode ovkiTiltedRectStdDev_32s32f_C1R(const int32_t* pSrc, int srcStep, const double* pSqr, int sqrStep, float* pDst, int dstStep, ImageSize roiSize, ImageRect rect) { return rectStdDev<int32_t, double, float, true>(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, rect, 0); }
OVK_API StatusCode ovkiTiltedRectStdDev_32s_C1RSfs(const int32_t* pSrc, int srcStep, const int32_t* pSqr, int sqrStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageRect rect, int scaleFactor) { return rectStdDev<int32_t, int32_t, int32_t, true>(pSrc, srcStep, pSqr, sqrStep, pDst, dstStep, roiSize, rect, scaleFactor); }

// No typed data pointer is passed from which the element type could be deduced, so it arrives at
// run time as dataType, and one export serves both the 32f and 32s states.
OVK_API StatusCode ovkiHaarClassifierGetSize(DataTypeCode dataType, ImageSize roiSize, const int* pNum, int length, int* pSize) { return haarGetSize(dataType, roiSize, pNum, length, pSize); }
// pState is passed by value as a single pointer, so a newly allocated state could not be handed
// back; the caller must provide the storage beforehand.
OVK_API StatusCode ovkiHaarClassifierInit_32f(HaarClassifierState* pState, const ImageRect* pFeature, const float* pWeight, const float* pThreshold, const float* pVal1, const float* pVal2, const int* pNum, int length) { return haarInit<float, false>(pState, pFeature, pWeight, pThreshold, pVal1, pVal2, pNum, length); }
OVK_API StatusCode ovkiHaarClassifierInit_32s(HaarClassifierState* pState, const ImageRect* pFeature, const int32_t* pWeight, const int32_t* pThreshold, const int32_t* pVal1, const int32_t* pVal2, const int* pNum, int length) { return haarInit<int32_t, false>(pState, pFeature, pWeight, pThreshold, pVal1, pVal2, pNum, length); }
// Same arguments as the upright initialiser; only the true flag selects tilted features, for the
// whole call.
OVK_API StatusCode ovkiTiltedHaarClassifierInit_32f(HaarClassifierState* pState, const ImageRect* pFeature, const float* pWeight, const float* pThreshold, const float* pVal1, const float* pVal2, const int* pNum, int length) { return haarInit<float, true>(pState, pFeature, pWeight, pThreshold, pVal1, pVal2, pNum, length); }
OVK_API StatusCode ovkiTiltedHaarClassifierInit_32s(HaarClassifierState* pState, const ImageRect* pFeature, const int32_t* pWeight, const int32_t* pThreshold, const int32_t* pVal1, const int32_t* pVal2, const int* pNum, int length) { return haarInit<int32_t, true>(pState, pFeature, pWeight, pThreshold, pVal1, pVal2, pNum, length); }
// HaarClassifierState carries no element type in its signature, so the compiler cannot tell a 32f
// state from a 32s one; the suffix chosen by the caller decides the instantiation.
OVK_API StatusCode ovkiGetHaarClassifierSize_32f(const HaarClassifierState* pState, ImageSize* pSize) { return haarWindowSize<float>(pState, pSize); }
OVK_API StatusCode ovkiGetHaarClassifierSize_32s(const HaarClassifierState* pState, ImageSize* pSize) { return haarWindowSize<int32_t>(pState, pSize); }
// Takes the state as non-const, unlike the size query, because it works on an already initialised
// classifier.
OVK_API StatusCode ovkiTiltHaarFeatures_32f(const uint8_t* pTiltMask, int flag, HaarClassifierState* pState) { return haarTilt<float>(pTiltMask, flag, pState); }
OVK_API StatusCode ovkiTiltHaarFeatures_32s(const uint8_t* pTiltMask, int flag, HaarClassifierState* pState) { return haarTilt<int32_t>(pTiltMask, flag, pState); }

// Without mixed features there is no tilted image, so nullptr and a step of 0 fill those two
// parameters, matching the false flag.
OVK_API StatusCode ovkiApplyHaarClassifier_32f_C1R(const float* pSrc, int srcStep, const float* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, float threshold, HaarClassifierState* pState) { return haarApply<float, float, false>(pSrc, srcStep, nullptr, 0, pStdDev, stdDevStep, pMask, maskStep, roiSize, pPositive, threshold, pState, 0); }
OVK_API StatusCode ovkiApplyHaarClassifier_32s32f_C1R(const int32_t* pSrc, int srcStep, const float* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, float threshold, HaarClassifierState* pState) { return haarApply<int32_t, float, false>(pSrc, srcStep, nullptr, 0, pStdDev, stdDevStep, pMask, maskStep, roiSize, pPositive, threshold, pState, 0); }
// Deviation and threshold share one template type, so the threshold is int32_t here and float in
// the other two upright forms.
OVK_API StatusCode ovkiApplyHaarClassifier_32s_C1RSfs(const int32_t* pSrc, int srcStep, const int32_t* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, int32_t threshold, HaarClassifierState* pState, int scaleFactor) { return haarApply<int32_t, int32_t, false>(pSrc, srcStep, nullptr, 0, pStdDev, stdDevStep, pMask, maskStep, roiSize, pPositive, threshold, pState, scaleFactor); }
// The tilted image has the element type of pSrc but its own step, so the two images may have
// different row pitches.
OVK_API StatusCode ovkiApplyMixedHaarClassifier_32f_C1R(const float* pSrc, int srcStep, const float* pTilt, int tiltStep, const float* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, float threshold, HaarClassifierState* pState) { return haarApply<float, float, true>(pSrc, srcStep, pTilt, tiltStep, pStdDev, stdDevStep, pMask, maskStep, roiSize, pPositive, threshold, pState, 0); }
OVK_API StatusCode ovkiApplyMixedHaarClassifier_32s32f_C1R(const int32_t* pSrc, int srcStep, const int32_t* pTilt, int tiltStep, const float* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, float threshold, HaarClassifierState* pState) { return haarApply<int32_t, float, true>(pSrc, srcStep, pTilt, tiltStep, pStdDev, stdDevStep, pMask, maskStep, roiSize, pPositive, threshold, pState, 0); }
OVK_API StatusCode ovkiApplyMixedHaarClassifier_32s_C1RSfs(const int32_t* pSrc, int srcStep, const int32_t* pTilt, int tiltStep, const int32_t* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, int32_t threshold, HaarClassifierState* pState, int scaleFactor) { return haarApply<int32_t, int32_t, true>(pSrc, srcStep, pTilt, tiltStep, pStdDev, stdDevStep, pMask, maskStep, roiSize, pPositive, threshold, pState, scaleFactor); }

}  // extern "C"
