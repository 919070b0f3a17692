// Exported 8u-to-16s derivative border filters and the buffer sizes of the
// derivative family.
#include "image/fixed/deriv.h"
#include "ovki.h"

using namespace ovk::image::deriv;

extern "C" {

// Below minus above, smoothed along the row: a step from 10 in the row above to 20 in the row
// below gives 10 * 4 = 40 with the 3x3 mask. pBuffer must be non-null even though the filter does
// not use it, and dstStep must be even.
OVK_API StatusCode ovkiFilterSobelHorizBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  // The filter is fixed at compile time, while the mask size is picked at run time inside
  // derivBorder; borderValue matters only for the constant border.
  return derivBorder<kSobelHoriz>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// Left minus right, so an image rising by 10 per column gives -20 * 4 = -80 with the 3x3 mask.
OVK_API StatusCode ovkiFilterSobelVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return derivBorder<kSobelVert>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// The column weights of the Sobel vertical filter with the row weights negated: the same ramp
// gives +80.
OVK_API StatusCode ovkiFilterSobelNegVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return derivBorder<kSobelNegVert>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// A steady ramp along the row gives 0; a single column 10 brighter than its neighbours gives -2 *
// 10 * 4 = -80 at its centre with the 3x3 mask.
OVK_API StatusCode ovkiFilterSobelVertSecondBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return derivBorder<kSobelVertSecond>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// The transpose of the vertical second derivative, so it answers to bends down the columns and
// gives 0 on a steady ramp.
OVK_API StatusCode ovkiFilterSobelHorizSecondBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return derivBorder<kSobelHorizSecond>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// Right minus left, the opposite sign to the plain Sobel vertical filter: a rise of 10 per column
// gives 20 * 16 = 320. The 5x5 table entry is empty, so Mask5x5 returns StatusBadMaskSize.
OVK_API StatusCode ovkiFilterScharrVertMaskBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return derivBorder<kScharrVert>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// Below minus above with weights summing to 16, so results stay within 255 * 16 = 4080 either way.
// Only the 3x3 mask is accepted.
OVK_API StatusCode ovkiFilterScharrHorizMaskBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return derivBorder<kScharrHoriz>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// Left minus right, unlike the Scharr vertical filter: a rise of 10 per column gives -20 * 3 =
// -60.
OVK_API StatusCode ovkiFilterPrewittVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return derivBorder<kPrewittVert>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// All three columns weigh the same, so a step from 10 above to 20 below gives 30.
OVK_API StatusCode ovkiFilterPrewittHorizBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return derivBorder<kPrewittHoriz>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// Subtracts the upper right neighbour, so a rise of 10 per column gives -10. The mask must still
// be Mask3x3, although each result reads only two pixels.
OVK_API StatusCode ovkiFilterRobertsUpBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return roberts<true>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// Subtracts the upper left neighbour, so the same ramp gives +10; here the left in-memory flag
// counts instead of the right.
OVK_API StatusCode ovkiFilterRobertsDownBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return roberts<false>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, borderValue, pBuffer);
}
// An 8u source needs 32 bytes at any width. For 16s or 32f the width is rounded up to 16: 100
// becomes 112, giving 32 + 112 * 12 = 1376 bytes for 3x3 and 2272 for 5x5.
OVK_API StatusCode ovkiFilterSobelVertBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 0, false);
}
// Same rules as the vertical query; the height must be at least 1 but does not change the size.
OVK_API StatusCode ovkiFilterSobelHorizBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 0, false);
}
// The 1 refuses a 16s source, and does so before the pointer test, so that source with a null
// pBufferSize returns StatusBadDataType.
OVK_API StatusCode ovkiFilterSobelNegVertBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 1, false);
}
// The pairs left are 8u to 16s and 32f to 32f.
OVK_API StatusCode ovkiFilterSobelVertSecondBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 1, false);
}
OVK_API StatusCode ovkiFilterSobelHorizSecondBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 1, false);
}
// The 2 refuses masks other than 3x3 before anything else is tested, yet a 16s source is allowed.
OVK_API StatusCode ovkiFilterScharrVertMaskBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 2, false);
}
// Sizes of 2^31 bytes or more return StatusSizeBeyondIntRange; for 16s and 32f sources the widest
// region accepted is 178956960.
OVK_API StatusCode ovkiFilterScharrHorizMaskBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 2, false);
}
OVK_API StatusCode ovkiFilterPrewittVertBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 2, false);
}
// On failure *pBufferSize is left unwritten, so test the status before using it.
OVK_API StatusCode ovkiFilterPrewittHorizBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 2, false);
}
// The last argument selects the Roberts sizes: 64 bytes for 8u, and at width 100, 64 + 112 * 4 =
// 512 for 16s or 960 for 32f.
OVK_API StatusCode ovkiFilterRobertsDownBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 0, true);
}
// Same size as the down query; Mask5x5 returns StatusBadMaskSize, but only after the pointer and
// region tests.
OVK_API StatusCode ovkiFilterRobertsUpBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return derivSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize, 0, true);
}

}  // extern "C"
