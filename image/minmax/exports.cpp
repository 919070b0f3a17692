// Exported minimum and maximum border filters and their buffer sizes.
#include "image/minmax/minmax.h"
#include "ovki.h"

using namespace ovk::image::minmax;

extern "C" {

// Binds each exported minimum or maximum filter to one instantiation of filterMinMax, chosen by
// three template arguments: the direction (false minimum, true maximum), the element type and a
// channel code. Arguments and status pass straight through. The caller first asks the matching
// size function, with the same region, mask, type and channels, then allocates that work memory
// and passes it as pBuffer. One-channel entries take the border pixel by value, the others through
// a pointer.
OVK_API StatusCode ovkiFilterMinBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  // borderValue is this function's own copy, so its address holds good only until the return;
  // filterMinMax must finish with it before then.
  return filterMinMax<false, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // In fused.h the byte-alignment kernels take three-element pixels up to a mask six wide, whose
  // last tap lies 15 bytes on. At seven it lies 18 bytes on, past their limit of 16, and the row
  // goes through rowTaps.
  return filterMinMax<false, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // Four-element byte pixels are the one layout for which fused::run looks for a kernel joining
  // the column and row steps in registers. columnRowFor gives one only with 256-bit vectors and
  // masks two to seven wide.
  return filterMinMax<false, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // The code 9 takes the place of 4 here. The C4 and AC4 signatures are the same, so swapping the
  // two codes would still compile.
  return filterMinMax<false, uint8_t, 9>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint16_t borderValue, uint8_t* pBuffer) {
  // A mask nine wide exceeds the eight loads fused::rowReduce allows, so it builds two-tap windows
  // in place and then reads five of them, at offsets 0, 2, 4, 6 and 7, the last overlapping its
  // neighbour.
  return filterMinMax<false, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<false, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<false, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<false, uint16_t, 9>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  // The element type decides the comparison, not just the size: the bits 0xFFFF are -1 here and
  // lie below 0, while in the 16u filter they are 65535 and lie above it.
  return filterMinMax<false, int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<false, int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<false, int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<false, int16_t, 9>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  // Float extremes can depend on operand order where a NaN or zeros of opposite sign meet, so the
  // equality of column-first and row-first results stated in fused.h covers integers only.
  // Changing the schedule for this type can change its output.
  return filterMinMax<false, float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  // fused::fits adds steps to raw addresses, so there they count bytes: a tight row of 100 such
  // pixels is 100 * 3 * 4 = 1200, not 300.
  return filterMinMax<false, float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<false, float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMinBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<false, float, 9>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  // From here the flag is true. The rest matches the minimum form of the same type and channels,
  // so a signature change belongs in both.
  return filterMinMax<true, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, uint8_t, 9>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint16_t borderValue, uint8_t* pBuffer) {
  return filterMinMax<true, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  // fused::fits refuses a destination that overlaps the source bytes read. With a mask three tall
  // anchored at its middle row, output rows 0 and 1 are written first, yet rows 2 and 3 still need
  // source row 1, which would by then be overwritten.
  return filterMinMax<true, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, uint16_t, 9>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  // Under a constant border the value competes with the pixels: where the source is -5 everywhere,
  // a border of 0 yields 0 wherever the mask reaches outside, while -32768 leaves -5.
  return filterMinMax<true, int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  // As in the minimum form, 9 and not 4 marks the AC4 layout; the two directions must use the same
  // code.
  return filterMinMax<true, int16_t, 9>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return filterMinMax<true, float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterMaxBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return filterMinMax<true, float, 9>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue, pBuffer);
}
// The type and channel count are run-time arguments because no typed pointer is passed; they must
// describe the filter the buffer is for. A work row in fused.h holds (width + mask width - 1) *
// channels elements: width 100, mask width 5 and 3 channels make 312, which is 312 bytes for 8u
// and 1248 for 32f before slack and alignment.
OVK_API StatusCode ovkiFilterMaxBorderGetBufferSize(ImageSize dstRoiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize) {
  return getBufferSize(dstRoiSize, maskSize, dataType, numChannels, pBufferSize);
}
// The direction is not passed on, so this is the same request as the maximum one, and a buffer
// sized by either suits both filters for equal arguments.
OVK_API StatusCode ovkiFilterMinBorderGetBufferSize(ImageSize dstRoiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize) {
  return getBufferSize(dstRoiSize, maskSize, dataType, numChannels, pBufferSize);
}

}  // extern "C"
