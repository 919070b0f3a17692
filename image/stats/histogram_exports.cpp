// Exported histogram records and histogram counting.
#include "image/stats/histogram.h"
#include "ovki.h"

using namespace ovk::image::stats;

extern "C" {

// Gives the histogram functions C linkage, each forwarding to the templates and functions of
// ovk::image::stats, where the argument checks and the work are done. A caller first asks for the
// record and work buffer sizes, then builds the record with one of the two Init calls, then counts
// with the function matching its element type. The record must stay at the address it was built
// at, because it points to its own levels. The uniform argument of the size query is ignored, as
// both kinds of record have the same layout.
OVK_API StatusCode ovkiHistogramGetBufferSize(DataTypeCode dataType, ImageSize roiSize, const int* nLevels, int numChannels, int uniform, int* pSpecSize, int* pBufferSize) { (void)uniform; return histGetBufferSize(dataType, roiSize, nLevels, numChannels, pSpecSize, pBufferSize); }
OVK_API StatusCode ovkiHistogramInit(DataTypeCode dataType, const float* const* pLevels, const int* nLevels, int numChannels, HistogramSpec* pSpec) { return histInit(dataType, pLevels, nLevels, numChannels, pSpec); }
// StatusRegionReduced from this call still means a finished record that can be counted with.
OVK_API StatusCode ovkiHistogramUniformInit(DataTypeCode dataType, const float* lowerLevel, const float* upperLevel, const int* nLevels, int numChannels, HistogramSpec* pSpec) { return histUniformInit(dataType, lowerLevel, upperLevel, nLevels, numChannels, pSpec); }
OVK_API StatusCode ovkiHistogramGetLevels(const HistogramSpec* pSpec, float* const* pLevels) { return histGetLevels(pSpec, pLevels); }
// pBuffer must not be null even though the 8u count does not use its contents.
OVK_API StatusCode ovkiHistogram_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramC1<uint8_t>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
// pHist is an array of three bin arrays, and each pointer in it is checked for null before
// counting starts.
OVK_API StatusCode ovkiHistogram_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramCn<uint8_t, 3>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
OVK_API StatusCode ovkiHistogram_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramCn<uint8_t, 4>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
// May write up to 65536 4-byte counts into pBuffer, depending on the image size and the levels, so
// the buffer needs the full size reported by the size query.
OVK_API StatusCode ovkiHistogram_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramC1<uint16_t>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
OVK_API StatusCode ovkiHistogram_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramCn<uint16_t, 3>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
OVK_API StatusCode ovkiHistogram_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramCn<uint16_t, 4>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
// Takes a record built for 16s only; one built for 16u is refused, although both have the same
// layout and buffer size.
OVK_API StatusCode ovkiHistogram_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramC1<int16_t>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
OVK_API StatusCode ovkiHistogram_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramCn<int16_t, 3>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
OVK_API StatusCode ovkiHistogram_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { return histogramCn<int16_t, 4>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer); }
// pBuffer is present only to keep the signature alike and may be null here, in line with the size
// of 0 reported for 32f data.
OVK_API StatusCode ovkiHistogram_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { (void)pBuffer; return histogram32fC1(pSrc, srcStep, roiSize, pHist, pSpec); }
OVK_API StatusCode ovkiHistogram_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { (void)pBuffer; return histogram32fCn<3>(pSrc, srcStep, roiSize, pHist, pSpec); }
OVK_API StatusCode ovkiHistogram_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer) { (void)pBuffer; return histogram32fCn<4>(pSrc, srcStep, roiSize, pHist, pSpec); }

}  // extern "C"
