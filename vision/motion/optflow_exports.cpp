// Exported pyramidal Lucas-Kanade tracking.
#include "ovkcv.h"
#include "vision/motion/optflow.h"

using namespace ovk::vision::motion;

extern "C" {

// Forwards a C interface to templated optical flow code, with no checks or state of its own; the
// StatusCode from the template goes straight back. Calls run in order: the size query, then an
// init that sets up a state in caller-supplied memory, then tracking with that state. The size
// query takes the pixel type as a run-time code and drops the hint, so the reported size cannot
// depend on it.
OVK_API StatusCode ovkiOpticalFlowPyrLKGetSize(int winSize, ImageSize roiSize, DataTypeCode dataType, AlgorithmHint, int* pStateSize) { return opticalFlowGetSize(winSize, roiSize, dataType, pStateSize); }
// The pixel type is fixed here by the template argument, and unlike in the size query the hint is
// passed on.
OVK_API StatusCode ovkiOpticalFlowPyrLKInit_8u_C1R(OpticalFlowPyrLKState** ppState, ImageSize roiSize, int winSize, AlgorithmHint hint, uint8_t* pStateMem) { return opticalFlowInit<uint8_t>(ppState, roiSize, winSize, hint, pStateMem); }
OVK_API StatusCode ovkiOpticalFlowPyrLKInit_16u_C1R(OpticalFlowPyrLKState** ppState, ImageSize roiSize, int winSize, AlgorithmHint hint, uint8_t* pStateMem) { return opticalFlowInit<uint16_t>(ppState, roiSize, winSize, hint, pStateMem); }
OVK_API StatusCode ovkiOpticalFlowPyrLKInit_32f_C1R(OpticalFlowPyrLKState** ppState, ImageSize roiSize, int winSize, AlgorithmHint hint, uint8_t* pStateMem) { return opticalFlowInit<float>(ppState, roiSize, winSize, hint, pStateMem); }
// Pyramids and state have the same C types in all three tracking variants, so the compiler cannot
// catch a call whose suffix differs from the init used.
OVK_API StatusCode ovkiOpticalFlowPyrLK_8u_C1R(const PyramidRecord* pPyr1, const PyramidRecord* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int numPoints, int winSize, int maxLevel, int maxIter, float threshold, OpticalFlowPyrLKState* pState) { return opticalFlowPyrLK<uint8_t>(pPyr1, pPyr2, pPrev, pNext, pStatus, pError, numPoints, winSize, maxLevel, maxIter, threshold, pState); }
OVK_API StatusCode ovkiOpticalFlowPyrLK_16u_C1R(const PyramidRecord* pPyr1, const PyramidRecord* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int numPoints, int winSize, int maxLevel, int maxIter, float threshold, OpticalFlowPyrLKState* pState) { return opticalFlowPyrLK<uint16_t>(pPyr1, pPyr2, pPrev, pNext, pStatus, pError, numPoints, winSize, maxLevel, maxIter, threshold, pState); }
// Four ints sit side by side from numPoints to maxIter; swapping two in the forwarding would still
// compile.
OVK_API StatusCode ovkiOpticalFlowPyrLK_32f_C1R(const PyramidRecord* pPyr1, const PyramidRecord* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int numPoints, int winSize, int maxLevel, int maxIter, float threshold, OpticalFlowPyrLKState* pState) { return opticalFlowPyrLK<float>(pPyr1, pPyr2, pPrev, pNext, pStatus, pError, numPoints, winSize, maxLevel, maxIter, threshold, pState); }

}  // extern "C"
