// Watershed and boundary-marking entries.
#include "ovkcv.h"
#include "vision/segment/watershed.h"

using namespace ovk::vision::segment;

extern "C" {

// Gives C callers the watershed of 8-bit images and the boundary marking of label images, for
// 8-bit and 16-bit markers. Each entry forwards its arguments unchanged to the template for its
// marker type and returns that status, adding no checks of its own. A caller queries the buffer
// size for its marker type and image size first, then passes a buffer of that size to the flood.
OVK_API StatusCode ovkiSegmentWatershedGetBufferSize_8u_C1R(ImageSize roiSize, int* pBufferSize) { return segmentWatershedGetBufferSize<uint8_t>(roiSize, pBufferSize); }
OVK_API StatusCode ovkiSegmentWatershedGetBufferSize_8u16u_C1R(ImageSize roiSize, int* pBufferSize) { return segmentWatershedGetBufferSize<uint16_t>(roiSize, pBufferSize); }
OVK_API StatusCode ovkiSegmentWatershed_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer) { return segmentWatershed<uint8_t>(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flag, pBuffer); }
OVK_API StatusCode ovkiSegmentWatershed_8u16u_C1IR(const uint8_t* pSrc, int srcStep, uint16_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer) { return segmentWatershed<uint16_t>(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flag, pBuffer); }
// Works on the markers alone, so it takes neither a source image nor a buffer.
OVK_API StatusCode ovkiBoundSegments_8u_C1IR(uint8_t* pMarker, int markerStep, ImageSize roiSize, uint8_t val, int norm) { return boundSegments<uint8_t>(pMarker, markerStep, roiSize, val, norm); }
OVK_API StatusCode ovkiBoundSegments_16u_C1IR(uint16_t* pMarker, int markerStep, ImageSize roiSize, uint16_t val, int norm) { return boundSegments<uint16_t>(pMarker, markerStep, roiSize, val, norm); }

}  // extern "C"
