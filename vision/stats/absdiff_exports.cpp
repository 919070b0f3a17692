// Exported absolute differences.
#include "ovkcv.h"
#include "vision/stats/absdiff.h"

using namespace ovk::vision::stats;

extern "C" {

// Pointers are checked first, then size, then steps, and any failure returns before a pixel is
// written.
OVK_API StatusCode ovkiAbsDiff_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) { return absDiff<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
// A row counts as 3 * width elements, so width 5 needs steps of at least 15 bytes.
OVK_API StatusCode ovkiAbsDiff_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) { return absDiff<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
// Steps are in bytes: at width 5, a step of 9 gives StatusBadStep and 11 gives
// StatusStepNotElementMultiple.
OVK_API StatusCode ovkiAbsDiff_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) { return absDiff<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
// Equal infinities give NaN, not 0.
OVK_API StatusCode ovkiAbsDiff_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return absDiff<float, 1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
// A value of 300 becomes 255, so pixel 10 gives 245; a negative value becomes 0 and copies the
// source.
OVK_API StatusCode ovkiAbsDiffC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int value) { return absDiffC<uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, value); }
OVK_API StatusCode ovkiAbsDiffC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int value) { return absDiffC<uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, value); }
// The constant is not clamped: pixel 1 with value -2 gives 3.
OVK_API StatusCode ovkiAbsDiffC_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float value) { return absDiffC<float>(pSrc, srcStep, pDst, dstStep, roiSize, value); }

}  // extern "C"
