// Canny edge detection from 16s or 32f derivative images, 32-bit and 64-bit
// sizes, from 8u images with built-in derivatives, and the buffer-size
// queries.
#include <cstdint>

#include "ovkcv.h"
#include "ovki.h"
#include "vision/feature/canny.h"
#include "vision/feature/canny_border.h"

namespace ovk::vision::feature {
namespace {

// Checks the arguments of the exported edge-detector functions, turns them into the 64-bit values
// the detectors take, and maps each failure to a status code. One path goes through cannyEntry to
// canny for ready derivative images, the other through borderEntry to cannyBorderRun for 8u
// images. Working memory belongs to the caller, who first asks the matching size query for the
// same region and mask and then passes a buffer of at least that many bytes. The detectors receive
// no buffer length, so they rely on that order of calls.
constexpr std::int64_t kIntMax = 2147483647;

// A false return from cannyBufferSize and a size above limit give the same status. The caller
// picks the limit that its output type can hold.
StatusCode cannySize(std::int64_t w, std::int64_t h, std::int64_t limit, std::int64_t* size) {
  if (w < 1 || h < 1) return StatusBadSize;
  if (!cannyBufferSize(w, h, size) || *size > limit) return StatusSizeBeyondIntRange;
  return StatusOk;
}

// The output is written only on success, so after an error *pSize keeps its previous value.
StatusCode getSize(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  std::int64_t s = 0;
  const StatusCode st = cannySize(roi.width, roi.height, kIntMax, &s);
  if (st == StatusOk) *pSize = static_cast<int>(s);
  return st;
}

StatusCode getSizeL(ImageSizeL roi, std::int64_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  // This range test precedes the test for sizes below 1, so a region that is too wide and has
  // height 0 reports StatusSizeBeyondIntRange.
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  std::int64_t s = 0;
  // INT64_MAX makes the limit comparison inside cannySize impossible to fail, which leaves the
  // result of cannyBufferSize as the deciding test.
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
  // The narrow forms pass int values that can't exceed this range, so the test applies to the wide
  // forms only. Running it first also keeps the products e * w below within 64 bits.
  if (kWide && (w > kIntMax || h > kIntMax || dxStep > kIntMax || dyStep > kIntMax || edgeStep > kIntMax))
    return StatusSizeBeyondIntRange;
  if (w < 1 || h < 1) return StatusBadSize;
  // A signed element size keeps the step tests signed. With a plain sizeof, a negative step would
  // convert to a huge unsigned value and pass.
  constexpr std::int64_t e = sizeof(D);
  // Steps are in bytes and must cover a full row: with w = 100, int16 derivatives need at least
  // 200, float ones 400, and the edge image 100.
  if (dxStep < e * w || dyStep < e * w || edgeStep < w) return StatusBadStep;
  if (dxStep % e != 0 || dyStep % e != 0) return StatusStepNotElementMultiple;
  if (low < 0.0f || high < low) return StatusBadArgument;
  if (kWide && norm != NormL1 && norm != NormL2) return StatusBadNormKind;
  // The norm and the gate are settled here: narrow forms run with L1 and CannyGate::AtLeast, wide
  // forms with the caller's norm and CannyGate::Above.
  const CannyArgs a{reinterpret_cast<const std::uint8_t*>(pDx), dxStep, reinterpret_cast<const std::uint8_t*>(pDy),
                    dyStep, pEdge, edgeStep, w, h, low, high, norm == NormL2,
                    kWide ? CannyGate::Above : CannyGate::AtLeast};
  canny<D>(a, pBuffer);
  return StatusOk;
}

StatusCode borderGetSize(ImageSize roi, MaskSizeCode mask, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  const std::int64_t w = roi.width, h = roi.height;
  std::int64_t size = cannyBorderBufferSize(w, h, mask == Mask3x3 ? 1 : 2);
  if (h < 4) {
    // Room for whole derivative planes and their gradient routine as well.
    int grad = 0;
    if (const StatusCode st = ovkiGradientVectorGetBufferSize(roi, mask, Type8u, 1, &grad); st != StatusOk) return st;
    // For w = 10 and h = 2 this gives 4 * 12 * 4 + 9 * 20 = 372, and shortNeed is then 80 plus the
    // larger of 372 and grad, so at least 452 bytes.
    const std::int64_t planes = 4 * (w + 2) * (h + 2) + 9 * w * h;
    const std::int64_t shortNeed = 4 * w * h + (grad > planes ? grad : planes);
    // Taking the maximum keeps the result at least as large as the length borderEntry carves from
    // the buffer.
    size = size > shortNeed ? size : shortNeed;
  }
  if (size > kIntMax) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

StatusCode borderEntry(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize roi,
                       DerivativeKernel kind, MaskSizeCode mask, BorderType border, std::uint8_t value, float low,
                       float high, NormKind norm, std::uint8_t* pBuffer) {
  // Mask errors are reported before null pointers and bad sizes, so the order of these tests
  // decides which status a call with several errors gets.
  if (kind == DerivScharr && mask == Mask5x5) return StatusBadMaskSize;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (kind != DerivSobel && kind != DerivScharr) return StatusBadArgument;
  if ((norm != NormL1 && norm != NormL2) || low < 0.0f || low > high) return StatusBadArgument;
  // The low four bits hold the border kind and the bits above them the side flags.
  const int b = border & 0xF;
  // The unsigned cast lets one comparison reject both negative words and words of 256 or more.
  // BorderInMemAll has to match as a whole word, while other words pass on their kind alone.
  if (static_cast<std::uint32_t>(border) >= 256 ||
      (border != BorderInMemAll && b != BorderReplicate && b != BorderConstant))
    return StatusBadBorderType;
  const int r = mask == Mask3x3 ? 1 : 2;
  const std::int64_t w = roi.width, h = roi.height;
  // The carved length is recomputed from the region and the radius, so the buffer must hold at
  // least the size that borderGetSize reports for the same region and mask.
  const CannyBorderWork work = cannyBorderCarve(pBuffer, cannyBorderBufferSize(w, h, r), w, h, r);
  cannyBorderRun(pSrc, srcStep, pDst, dstStep, w, h, r, kind == DerivScharr, low, high, norm == NormL2, border, value,
                 work);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vision::feature

using namespace ovk::vision::feature;

extern "C" {

OVK_API StatusCode ovkiCannyGetSize(ImageSize roiSize, int* pBufferSize) { return getSize(roiSize, pBufferSize); }
OVK_API StatusCode ovkiCannyGetSize_L(ImageSizeL roiSize, int64_t* pBufferSize) { return getSizeL(roiSize, pBufferSize); }
// The forms with int sizes have no norm parameter and always use L1.
OVK_API StatusCode ovkiCanny_16s8u_C1R(const int16_t* pSrcDx, int srcDxStep, const int16_t* pSrcDy, int srcDyStep, uint8_t* pDstEdges, int dstEdgeStep, ImageSize roiSize, float lowThresh, float highThresh, uint8_t* pBuffer) { return cannyEntry<int16_t, false>(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep, roiSize.width, roiSize.height, lowThresh, highThresh, NormL1, pBuffer); }
OVK_API StatusCode ovkiCanny_32f8u_C1R(const float* pSrcDx, int srcDxStep, const float* pSrcDy, int srcDyStep, uint8_t* pDstEdges, int dstEdgeStep, ImageSize roiSize, float lowThresh, float highThresh, uint8_t* pBuffer) { return cannyEntry<float, false>(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep, roiSize.width, roiSize.height, lowThresh, highThresh, NormL1, pBuffer); }
OVK_API StatusCode ovkiCanny_16s8u_C1R_L(const int16_t* pSrcDx, int64_t srcDxStep, const int16_t* pSrcDy, int64_t srcDyStep, uint8_t* pDstEdges, int64_t dstEdgeStep, ImageSizeL roiSize, float lowThresh, float highThresh, NormKind norm, uint8_t* pBuffer) { return cannyEntry<int16_t, true>(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep, roiSize.width, roiSize.height, lowThresh, highThresh, norm, pBuffer); }
OVK_API StatusCode ovkiCanny_32f8u_C1R_L(const float* pSrcDx, int64_t srcDxStep, const float* pSrcDy, int64_t srcDyStep, uint8_t* pDstEdges, int64_t dstEdgeStep, ImageSizeL roiSize, float lowThresh, float highThresh, NormKind norm, uint8_t* pBuffer) { return cannyEntry<float, true>(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep, roiSize.width, roiSize.height, lowThresh, highThresh, norm, pBuffer); }
// Filter type and data type don't affect the result; region and mask alone determine the size.
OVK_API StatusCode ovkiCannyBorderGetSize(ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode mask, DataTypeCode dataType, int* pBufferSize) { (void)filterType; (void)dataType; return borderGetSize(roiSize, mask, pBufferSize); }
OVK_API StatusCode ovkiCannyBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, float lowThresh, float highThresh, NormKind norm, uint8_t* pBuffer) { return borderEntry(pSrc, srcStep, pDst, dstStep, roiSize, filterType, mask, borderType, borderValue, lowThresh, highThresh, norm, pBuffer); }

}  // extern "C"
