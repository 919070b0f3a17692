// Canny edge detection from 16s or 32f derivative images, 32-bit and 64-bit
// sizes, and its buffer-size queries.
#include <cstdint>

#include "ovkcv.h"
#include "vision/feature/canny.h"

namespace ovk::vision::feature {
namespace {

constexpr std::int64_t kIntMax = 2147483647;

StatusCode cannySize(std::int64_t w, std::int64_t h, std::int64_t limit, std::int64_t* size) {
  if (w < 1 || h < 1) return StatusBadSize;
  if (!cannyBufferSize(w, h, size) || *size > limit) return StatusSizeBeyondIntRange;
  return StatusOk;
}

StatusCode getSize(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  std::int64_t s = 0;
  const StatusCode st = cannySize(roi.width, roi.height, kIntMax, &s);
  if (st == StatusOk) *pSize = static_cast<int>(s);
  return st;
}

StatusCode getSizeL(ImageSizeL roi, std::int64_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  std::int64_t s = 0;
  const StatusCode st = cannySize(roi.width, roi.height, INT64_MAX, &s);
  if (st == StatusOk) *pSize = s;
  return st;
}

// wide: the 64-bit-size forms (range test on sizes and steps, and a norm).
template <class D, bool kWide>
StatusCode cannyEntry(const D* pDx, std::int64_t dxStep, const D* pDy, std::int64_t dyStep, std::uint8_t* pEdge,
                      std::int64_t edgeStep, std::int64_t w, std::int64_t h, float low, float high, NormKind norm,
                      std::uint8_t* pBuffer) {
  if (pDx == nullptr || pDy == nullptr || pEdge == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (kWide && (w > kIntMax || h > kIntMax || dxStep > kIntMax || dyStep > kIntMax || edgeStep > kIntMax))
    return StatusSizeBeyondIntRange;
  if (w < 1 || h < 1) return StatusBadSize;
  constexpr std::int64_t e = sizeof(D);
  if (dxStep < e * w || dyStep < e * w || edgeStep < w) return StatusBadStep;
  if (dxStep % e != 0 || dyStep % e != 0) return StatusStepNotElementMultiple;
  if (low < 0.0f || high < low) return StatusBadArgument;
  if (kWide && norm != NormL1 && norm != NormL2) return StatusBadNormKind;
  const CannyArgs a{reinterpret_cast<const std::uint8_t*>(pDx), dxStep, reinterpret_cast<const std::uint8_t*>(pDy),
                    dyStep, pEdge, edgeStep, w, h, low, high, norm == NormL2,
                    kWide ? CannyGate::Above : CannyGate::AtLeast};
  canny<D>(a, pBuffer);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vision::feature

using namespace ovk::vision::feature;

extern "C" {

OVK_API StatusCode ovkiCannyGetSize(ImageSize roiSize, int* pBufferSize) { return getSize(roiSize, pBufferSize); }
OVK_API StatusCode ovkiCannyGetSize_L(ImageSizeL roiSize, int64_t* pBufferSize) { return getSizeL(roiSize, pBufferSize); }
OVK_API StatusCode ovkiCanny_16s8u_C1R(const int16_t* pSrcDx, int srcDxStep, const int16_t* pSrcDy, int srcDyStep, uint8_t* pDstEdges, int dstEdgeStep, ImageSize roiSize, float lowThresh, float highThresh, uint8_t* pBuffer) { return cannyEntry<int16_t, false>(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep, roiSize.width, roiSize.height, lowThresh, highThresh, NormL1, pBuffer); }
OVK_API StatusCode ovkiCanny_32f8u_C1R(const float* pSrcDx, int srcDxStep, const float* pSrcDy, int srcDyStep, uint8_t* pDstEdges, int dstEdgeStep, ImageSize roiSize, float lowThresh, float highThresh, uint8_t* pBuffer) { return cannyEntry<float, false>(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep, roiSize.width, roiSize.height, lowThresh, highThresh, NormL1, pBuffer); }
OVK_API StatusCode ovkiCanny_16s8u_C1R_L(const int16_t* pSrcDx, int64_t srcDxStep, const int16_t* pSrcDy, int64_t srcDyStep, uint8_t* pDstEdges, int64_t dstEdgeStep, ImageSizeL roiSize, float lowThresh, float highThresh, NormKind norm, uint8_t* pBuffer) { return cannyEntry<int16_t, true>(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep, roiSize.width, roiSize.height, lowThresh, highThresh, norm, pBuffer); }
OVK_API StatusCode ovkiCanny_32f8u_C1R_L(const float* pSrcDx, int64_t srcDxStep, const float* pSrcDy, int64_t srcDyStep, uint8_t* pDstEdges, int64_t dstEdgeStep, ImageSizeL roiSize, float lowThresh, float highThresh, NormKind norm, uint8_t* pBuffer) { return cannyEntry<float, true>(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep, roiSize.width, roiSize.height, lowThresh, highThresh, norm, pBuffer); }

}  // extern "C"
