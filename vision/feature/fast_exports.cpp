// FAST corner entries.
#include "ovkcv.h"
#include "vision/feature/fast.h"

using namespace ovk::vision::feature;

extern "C" {

// Exposes the FAST corner routines with C linkage: each entry passes its arguments on in the same
// order and returns the status of the call beneath it. The spec block ties the entries together.
// The init entry takes it writable, while the buffer query, the detector and the record conversion
// take it const, so it has to be filled first.
OVK_API StatusCode ovkiFastNGetSize(ImageSize srcSize, int circleRadius, int N, int orientationBins, int option, DataTypeCode dataType, int nChannel, int* pSpecSize) { return fastGetSize(srcSize, circleRadius, N, orientationBins, option, dataType, nChannel, pSpecSize); }
OVK_API StatusCode ovkiFastNGetBufferSize(const uint8_t* pSpec, ImageSize dstRoiSize, int* pBufSize) { return fastGetBufferSize(pSpec, dstRoiSize, pBufSize); }
OVK_API StatusCode ovkiFastNInit(ImageSize srcSize, int circleRadius, int N, int orientationBins, int option, float threshold, DataTypeCode dataType, int nChannel, uint8_t* pSpec) { return fastInit(srcSize, circleRadius, N, orientationBins, option, threshold, dataType, nChannel, pSpec); }
OVK_API StatusCode ovkiFastN_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDstCorner, int dstCornerStep, uint8_t* pDstScore, int dstScoreStep, int* pNumCorner, ImagePoint srcRoiOffset, ImageSize dstRoiSize, const uint8_t* pSpec, uint8_t* pBuffer) { return fastDetect(pSrc, srcStep, pDstCorner, dstCornerStep, pDstScore, dstScoreStep, pNumCorner, srcRoiOffset, dstRoiSize, pSpec, pBuffer); }
// Reads the corner and score images as input, so it runs after the detection that fills them.
OVK_API StatusCode ovkiFastN2DToVec_8u(const uint8_t* pSrcCorner, int srcCornerStep, const uint8_t* pSrcScore, int srcScoreStep, FastNCorner* pDst, ImageSize srcRoiSize, int maxLen, int* pNumCorner, const uint8_t* pSpec) { return fastToVec(pSrcCorner, srcCornerStep, pSrcScore, srcScoreStep, pDst, srcRoiSize, maxLen, pNumCorner, pSpec); }

}  // extern "C"
