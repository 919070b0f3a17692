// Exported 16s and 32f derivative border filters and Roberts differences.
#include "image/fixed/deriv_wide.h"
#include "image/fixed/float_masks.h"
#include "image/fixed/roberts.h"
#include "ovki.h"

using namespace ovk::image::deriv;
using namespace ovk::image::fmask;

extern "C" {

// The template arguments are the 3x3 mask type and then the 5x5 one, and the runtime mask argument
// is passed along with them. Both are plain types, so the order has to be kept by hand.
OVK_API StatusCode ovkiFilterSobelVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return floatBorder<SobelVert3, SobelVert5>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSobelNegVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  // Differs from the filter above only in its pair of mask types; nothing here negates an output,
  // so the sign has to come from the masks.
  return floatBorder<SobelNegVert3, SobelNegVert5>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSobelHorizBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return floatBorder<SobelHoriz3, SobelHoriz5>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSobelHorizSecondBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return floatBorder<SobelHorizSecond3, SobelHorizSecond5>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSobelVertSecondBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return floatBorder<SobelVertSecond3, SobelVertSecond5>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterScharrVertMaskBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  // void fills the slot where the Sobel filters name a 5x5 mask type, so 3x3 is the one kernel
  // this call supplies.
  return floatBorder<ScharrVert3, void>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterScharrHorizMaskBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return floatBorder<ScharrHoriz3, void>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterPrewittVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return floatBorder<PrewittVert3, void>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterPrewittHorizBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return floatBorder<PrewittHoriz3, void>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// checkArgs runs first inside wideBorder, so a rejected call returns its status before an output
// row is written. The 32-bit sums are clamped once at the store: 40000 is written as 32767 and
// -40000 as -32768.
OVK_API StatusCode ovkiFilterSobelVertBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  // Only the filter enumerator is spelled out. T is deduced from pSrc, pDst and borderValue
  // together, so all three have to keep the same element type or the call stops compiling.
  return wideBorder<kSobelVert>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// Work rows are reused between output rows. With a 3x3 mask, height 4 and replicated borders, row
// 0 needs source rows 0, 0, 1 and passes two of them; row 1 adds only source row 2; row 2 puts
// source row 3 in the slot that held row 0; row 3 needs 2, 3, 3 and passes nothing.
OVK_API StatusCode ovkiFilterSobelHorizBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return wideBorder<kSobelHoriz>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// pBuffer need not be aligned, as up to 31 bytes are skipped to reach a 32-byte boundary. For
// width 100 the stride is 112 sums, so a 3x3 mask takes 3 x 112 x 4 + 32 = 1376 bytes.
OVK_API StatusCode ovkiFilterScharrVertMaskBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return wideBorder<kScharrVert>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterScharrHorizMaskBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  // The 5x5 branch of wideBorder is compiled only if kMasks5 holds a side of 5 for this filter,
  // and checkArgs is given the same flag to judge the mask argument by.
  return wideBorder<kScharrHoriz>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// A side flagged as in memory is read from the caller's image beyond the region, so with a 3x3
// mask one more pixel or row has to be readable there.
OVK_API StatusCode ovkiFilterPrewittVertBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return wideBorder<kPrewittVert>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// A constant border enters the sums as an ordinary sample, weighted like a pixel. Regions narrower
// than the mask work too: at width 1 with a 3x3 mask and no side in memory, the single pixel is
// resolved tap by tap as an edge element.
OVK_API StatusCode ovkiFilterPrewittHorizBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return wideBorder<kPrewittHoriz>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterRobertsUpBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  // The flag is all that separates this call from the RobertsDown one of the same type; the
  // element type follows from the pointers.
  return robertsWide<true>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterRobertsUpBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return robertsWide<true>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterRobertsDownBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return robertsWide<false>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterRobertsDownBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return robertsWide<false>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}

}  // extern "C"
