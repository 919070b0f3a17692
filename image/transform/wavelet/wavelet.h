// Two-dimensional wavelet transform of float images, one level: records,
// size queries, Inits and both directions.
#ifndef OVK_IMAGE_TRANSFORM_WAVELET_WAVELET_H
#define OVK_IMAGE_TRANSFORM_WAVELET_WAVELET_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::image::wavelet {

// Call this first for the byte sizes, then wtInit, then either transform with a record built for
// the same direction and channel count.
StatusCode wtGetSize(bool inverse, int numChannels, int lenLow, int anchorLow, int lenHigh, int anchorHigh,
                     int* pSpecSize, int* pBufSize);
// The block must stay where it was built, because the record points into itself.
StatusCode wtInit(bool inverse, int ch, std::uint8_t* pSpec, const float* pTapsLow, int lenLow, int anchorLow,
                  const float* pTapsHigh, int lenHigh, int anchorHigh);
// dstRoi is the size of one sub-band; the source area is twice that each way.
StatusCode wtFwd(int ch, const float* pSrc, int srcStep, float* const dst[4], const int steps[4], ImageSize dstRoi,
                 const std::uint8_t* pSpec, std::uint8_t* pBuffer);
// srcRoi is one sub-band, so pDst receives twice its width and height.
StatusCode wtInv(int ch, const float* const src[4], const int steps[4], ImageSize srcRoi, float* pDst, int dstStep,
                 const std::uint8_t* pSpec, std::uint8_t* pBuffer);

}  // namespace ovk::image::wavelet

#endif
