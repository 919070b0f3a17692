// Exported counts of pixels inside a closed value range, per channel.
#include "image/stats/count_range.h"
#include "ovki.h"

using namespace ovk::image::stats;
using ovk::image::stats::range::countInRange;

extern "C" {

// The bounds arrive by value, so the addresses of the parameters serve as the one-element arrays
// that countInRange reads, and its null test can only fire for pSrc or pCounts. With bounds 10 and
// 20, the pixels 9, 10, 20 and 21 give a count of 2.
OVK_API StatusCode ovkiCountInRange_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int* pCounts, uint8_t lowerBound, uint8_t upperBound) { return countInRange<uint8_t, kC1>(pSrc, srcStep, roiSize, pCounts, &lowerBound, &upperBound); }
OVK_API StatusCode ovkiCountInRange_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int* pCounts, const uint8_t* lowerBound, const uint8_t* upperBound) { return countInRange<uint8_t, kC3>(pSrc, srcStep, roiSize, pCounts, lowerBound, upperBound); }
// Three bounds are read and three counts written. Counter gives the alpha lane the bounds 0 and 0,
// and its tally is dropped.
OVK_API StatusCode ovkiCountInRange_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int* pCounts, const uint8_t* lowerBound, const uint8_t* upperBound) { return countInRange<uint8_t, kAC4>(pSrc, srcStep, roiSize, pCounts, lowerBound, upperBound); }
// A NaN bound passes the lower > upper test, since that comparison is false, so it does not lead
// to StatusBadRange.
OVK_API StatusCode ovkiCountInRange_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, int* pCounts, float lowerBound, float upperBound) { return countInRange<float, kC1>(pSrc, srcStep, roiSize, pCounts, &lowerBound, &upperBound); }
OVK_API StatusCode ovkiCountInRange_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, int* pCounts, const float* lowerBound, const float* upperBound) { return countInRange<float, kC3>(pSrc, srcStep, roiSize, pCounts, lowerBound, upperBound); }
OVK_API StatusCode ovkiCountInRange_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, int* pCounts, const float* lowerBound, const float* upperBound) { return countInRange<float, kAC4>(pSrc, srcStep, roiSize, pCounts, lowerBound, upperBound); }
}  // extern "C"
