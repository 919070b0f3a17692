// Exported Hough line transforms and their size queries.
#include "ovkcv.h"
#include "vision/feature/hough.h"

using namespace ovk::vision::feature;

extern "C" {

// On overflow the size is still written, wrapped to 32 bits, along with StatusOverflowMet.
OVK_API StatusCode ovkiHoughLineGetSize_8u_C1R(ImageSize roiSize, PolarPoint delta, int maxLineCount, int* pBufSize) { return houghLineSize(roiSize, delta, maxLineCount, pBufSize); }
// pBuffer must have the size reported for the same ROI, delta and maxLineCount, because the run
// recomputes that size to decide whether four row copies fit.
OVK_API StatusCode ovkiHoughLine_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, PolarPoint delta, int threshold, PolarPoint* pLine, int maxLineCount, int* pLineCount, uint8_t* pBuffer) { return houghLine(pSrc, srcStep, roiSize, delta, threshold, pLine, maxLineCount, pLineCount, pBuffer); }
// dstRoi is also written: its angles come back clamped to 0 .. 3.14159. A reversed window yields
// zero lines and StatusBadRange.
OVK_API StatusCode ovkiHoughLine_Region_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, PolarPoint delta, PolarPoint* pLine, PolarPoint dstRoi[2], int maxLineCount, int* pLineCount, int threshold, uint8_t* pBuffer) { return houghLineRegion(pSrc, srcStep, roiSize, delta, pLine, dstRoi, maxLineCount, pLineCount, threshold, pBuffer); }
// The buffer size allows 4 bytes per accumulator cell, though up to 32766 features use 2.
OVK_API StatusCode ovkiHoughProbLineGetSize_8u_C1R(ImageSize roiSize, PolarPoint delta, int* pSpecSize, int* pBufSize) { return houghProbSize(roiSize, delta, pSpecSize, pBufSize); }
// pSpec needs no alignment, as its fields are copied bytewise.
OVK_API StatusCode ovkiHoughProbLineInit_8u32f_C1R(ImageSize roiSize, PolarPoint delta, AlgorithmHint hint, HoughProbSpec* pSpec) { return houghProbInit(roiSize, delta, hint, reinterpret_cast<uint8_t*>(pSpec)); }
// StatusOutputFull means one more line was found after maxLineCount were stored; those stay valid.
OVK_API StatusCode ovkiHoughProbLine_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int threshold, int lineLength, int lineGap, ImagePoint* pLine, int maxLineCount, int* pLineCount, uint8_t* pBuffer, const HoughProbSpec* pSpec) { return houghProbLine(pSrc, srcStep, roiSize, threshold, lineLength, lineGap, pLine, maxLineCount, pLineCount, pBuffer, reinterpret_cast<const uint8_t*>(pSpec)); }

}  // extern "C"
