// Exported 3x3 peak finding and its work-buffer size.
#include "ovkcv.h"
#include "vision/feature/peaks.h"

using namespace ovk::vision::feature;

extern "C" {

// C entry points that hand 3x3 peak finding to shared templates, with the element type deduced
// from the pointers. The caller queries the size first, allocates that many bytes and passes them
// as pBuffer. Both queries give equal sizes because both element types take four bytes: width 5
// needs 256 + 32 = 288.
OVK_API StatusCode ovkiFindPeaks3x3GetBufferSize_32s_C1R(int roiWidth, int* pBufferSize) { return findPeaksBufferSize(roiWidth, pBufferSize); }
OVK_API StatusCode ovkiFindPeaks3x3GetBufferSize_32f_C1R(int roiWidth, int* pBufferSize) { return findPeaksBufferSize(roiWidth, pBufferSize); }
// borderWidth must be at least 1, since the tests read one pixel beyond the search area.
OVK_API StatusCode ovkiFindPeaks3x3_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize roiSize, int32_t threshold, ImagePoint* pPeak, int maxPeakCount, int* pPeakCount, NeighbourNorm norm, int borderWidth, uint8_t* pBuffer) { return findPeaks(pSrc, srcStep, roiSize, threshold, pPeak, maxPeakCount, pPeakCount, norm, borderWidth, pBuffer); }
OVK_API StatusCode ovkiFindPeaks3x3_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float threshold, ImagePoint* pPeak, int maxPeakCount, int* pPeakCount, NeighbourNorm norm, int borderWidth, uint8_t* pBuffer) { return findPeaks(pSrc, srcStep, roiSize, threshold, pPeak, maxPeakCount, pPeakCount, norm, borderWidth, pBuffer); }

}  // extern "C"
