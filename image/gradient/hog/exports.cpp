// Exported HOG configuration, sizes and descriptors.
#include "image/gradient/hog/hog.h"
#include "ovki.h"

using namespace ovk::image::hog;

extern "C" {

// Plain C entry points that turn image windows into histogram descriptors by forwarding to the
// templates in hog.h. The caller owns all memory: the size query comes first, then init fills the
// spec, which the descriptor and buffer size queries and the compute calls only read. Compute
// returns StatusSpecMismatch if the spec lacks the identifier that init writes.
OVK_API StatusCode ovkiHOGGetSize(const HOGConfig* pConfig, int* pSpecSize) { return specSize(pConfig, pSpecSize); }
OVK_API StatusCode ovkiHOGInit(const HOGConfig* pConfig, HOGSpec* pSpec) { return init(pConfig, pSpec); }
// The size is in bytes for one window: a 64x128 window with 16-pixel blocks, stride 8 and 9 bins
// has 7 * 15 blocks of 36 floats, so 15120.
OVK_API StatusCode ovkiHOGGetDescriptorSize(const HOGSpec* pSpec, int* pDescriptorSize) { return descriptorSize(pSpec, pDescriptorSize); }
// Three float planes take 12 bytes per region pixel, so 640x480 needs 3686400; a region smaller
// than the window gives StatusBadSize.
OVK_API StatusCode ovkiHOGGetBufferSize(const HOGSpec* pSpec, ImageSize roiSize, int* pBufferSize) { return bufferSize(pSpec, roiSize, pBufferSize); }
// A location whose window does not fit is skipped without an error and leaves no gap in pDst, so
// later descriptors move up. A null pLocation is accepted only with nLocations 1 and means (0, 0).
OVK_API StatusCode ovkiHOG_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, uint8_t borderValue, uint8_t* pBuffer) {
  return compute<uint8_t, 1>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, border, &borderValue, pBuffer);
}
// pBorderValue must be non-null even when the border is not constant.
OVK_API StatusCode ovkiHOG_8u32f_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return compute<uint8_t, 3>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, border, pBorderValue, pBuffer);
}
// srcStep counts bytes and must be a multiple of 2 here.
OVK_API StatusCode ovkiHOG_16u32f_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, uint16_t borderValue, uint8_t* pBuffer) {
  return compute<uint16_t, 1>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiHOG_16u32f_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return compute<uint16_t, 3>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiHOG_16s32f_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, int16_t borderValue, uint8_t* pBuffer) {
  // Differences are formed in 32 bits, so 32767 - (-32768) = 65535 does not wrap.
  return compute<int16_t, 1>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiHOG_16s32f_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return compute<int16_t, 3>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiHOG_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, float borderValue, uint8_t* pBuffer) {
  return compute<float, 1>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiHOG_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  // The channel with the largest squared gradient votes, the earlier one on ties.
  return compute<float, 3>(pSrc, srcStep, roiSize, pLocation, nLocations, pDst, pSpec, border, pBorderValue, pBuffer);
}

}  // extern "C"
