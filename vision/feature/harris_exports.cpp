// Harris corner response of 32f and 8u images, line suppression of 8u
// feature images, and their (shared) buffer-size query.
#include <cstdint>

#include "ovkcv.h"
#include "vision/feature/harris.h"

namespace ovk::vision::feature {
namespace {

// Checks the arguments of the Harris response and line suppression calls, then hands them to the
// shared harrisDriver. The two differ in the output object they pass: HarrisOut writes a float
// response, LineOut filters a feature image. The checks run in a fixed order, so with several bad
// arguments the first failing one decides the status. The C entries at the end only forward.
template <class S>
StatusCode harrisEntry(const S* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, DerivativeKernel kind,
                       MaskSizeCode mask, int w, float k, float scale, BorderType border, S value,
                       std::uint8_t* pBuffer) {
  constexpr bool kFloat = std::is_same_v<S, float>;
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // Rows are addressed by byte step but read and written as floats, so a float image's step must
  // be a multiple of 4. An 8u source may have any non-negative step.
  if ((kFloat && srcStep % 4 != 0) || dstStep % 4 != 0) return StatusStepNotElementMultiple;
  if (kind != DerivSobel && kind != DerivScharr && kind != DerivCentral) return StatusBadDerivativeKernel;
  // The 5x5 mask is accepted with Sobel alone; Scharr and central differences need 3x3.
  if ((mask != Mask3x3 && mask != Mask5x5) || (mask == Mask5x5 && kind != DerivSobel)) return StatusBadMaskSize;
  const int b = border & 0xF;
  // The unsigned cast rejects negative values and values above 255 in one comparison. The low four
  // bits hold the kind, and BorderInMemAll is matched as a whole value because it needs no kind.
  if (static_cast<std::uint32_t>(border) >= 256 ||
      (border != BorderInMemAll && b != BorderReplicate && b != BorderMirror && b != BorderConstant))
    return StatusBadBorderType;
  if (w < 1) return StatusBadSize;
  if (srcStep < 0 || dstStep < 0) return StatusBadStep;
  // The driver writes the border strips before the tiles read the source around them, so an
  // in-place run would use results as pixels. The void casts let the comparison compile for 8u
  // sources too.
  if (kFloat && static_cast<const void*>(pSrc) == static_cast<const void*>(pDst)) return StatusInPlaceRefused;
  return harrisDriver(pSrc, srcStep, HarrisOut{pDst, dstStep}, roi, HarrisParams{kind, mask, w, k, scale}, border,
                      value, pBuffer);
}

// Follows the checks of harrisEntry but has a feature image as a further input, and does not
// accept the mirrored kind.
StatusCode lineSuppressionEntry(const std::uint8_t* pSrc, int srcStep, const std::uint8_t* pFeature, int featureStep,
                                std::uint8_t* pDst, int dstStep, ImageSize roi, DerivativeKernel kind,
                                MaskSizeCode mask, int w, float threshold, BorderType border, std::uint8_t value,
                                std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pFeature == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (kind != DerivSobel && kind != DerivScharr && kind != DerivCentral) return StatusBadDerivativeKernel;
  if ((mask != Mask3x3 && mask != Mask5x5) || (mask == Mask5x5 && kind != DerivSobel)) return StatusBadMaskSize;
  const int b = border & 0xF;
  if (static_cast<std::uint32_t>(border) >= 256 ||
      (border != BorderInMemAll && b != BorderReplicate && b != BorderConstant))
    return StatusBadBorderType;
  if (w < 1) return StatusBadSize;
  if (srcStep < 0 || featureStep < 0 || dstStep < 0) return StatusBadStep;
  // The refused pair here is feature and destination, the two images LineOut works on.
  if (pFeature == pDst) return StatusInPlaceRefused;
  // LineOut ignores the parameters passed to its write, so k = 0 and scale = 1 are mere fillers;
  // the threshold travels inside LineOut.
  return harrisDriver(pSrc, srcStep, LineOut{pFeature, featureStep, pDst, dstStep, threshold}, roi,
                      HarrisParams{kind, mask, w, 0.0f, 1.0f}, border, value, pBuffer);
}

}  // namespace
}  // namespace ovk::vision::feature

using namespace ovk::vision::feature;

extern "C" {

// Takes neither border nor derivative kernel, so one size serves any choice of those for the same
// region, mask, window and type.
OVK_API StatusCode ovkiHarrisCornerGetBufferSize(ImageSize roiSize, MaskSizeCode mask, int avgWndSize, DataTypeCode dataType, int numChannels, int* pBufferSize) { return harrisBufferSize(roiSize, mask, avgWndSize, dataType, numChannels, pBufferSize); }
OVK_API StatusCode ovkiHarrisCorner_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode filterMask, int avgWndSize, float k, float scale, BorderType borderType, float borderValue, uint8_t* pBuffer) { return harrisEntry(pSrc, srcStep, pDst, dstStep, roiSize, filterType, filterMask, avgWndSize, k, scale, borderType, borderValue, pBuffer); }
OVK_API StatusCode ovkiHarrisCorner_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode filterMask, int avgWndSize, float k, float scale, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) { return harrisEntry(pSrc, srcStep, pDst, dstStep, roiSize, filterType, filterMask, avgWndSize, k, scale, borderType, borderValue, pBuffer); }
// Shares the Harris size because both outputs write straight to the destination and take no
// scratch of their own.
OVK_API StatusCode ovkiLineSuppressionGetBufferSize(ImageSize roiSize, MaskSizeCode mask, int avgWndSize, DataTypeCode dataType, int numChannels, int* pBufferSize) { return harrisBufferSize(roiSize, mask, avgWndSize, dataType, numChannels, pBufferSize); }
OVK_API StatusCode ovkiLineSuppression_8u_C1R(const uint8_t* pSrc, int srcStep, const uint8_t* pFeature, int featureStep, uint8_t* pDst, int dstStep, ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode filterMask, int avgWndSize, float threshold, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) { return lineSuppressionEntry(pSrc, srcStep, pFeature, featureStep, pDst, dstStep, roiSize, filterType, filterMask, avgWndSize, threshold, borderType, borderValue, pBuffer); }

}  // extern "C"
