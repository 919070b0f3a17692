// Exported super-sampling resize: the Inits of its record and the resize of
// one tile, 32-bit and 64-bit-size forms.
#include "image/resize/supersample/super.h"
#include "ovki.h"

using namespace ovk::image::resize::super;

extern "C" {

// The four typed Inits forward the same arguments to superInit, which is given no pixel type, so
// nothing type-specific can enter the record on this path. They are separate exports because C
// linkage allows no overloading. An Init has to run first, since the resize calls take the spec as
// const.
OVK_API StatusCode ovkiResizeSuperInit_8u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return superInit(srcSize, dstSize, pSpec);
}
OVK_API StatusCode ovkiResizeSuperInit_16u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return superInit(srcSize, dstSize, pSpec);
}
OVK_API StatusCode ovkiResizeSuperInit_16s(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return superInit(srcSize, dstSize, pSpec);
}
OVK_API StatusCode ovkiResizeSuperInit_32f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return superInit(srcSize, dstSize, pSpec);
}
// One export serves all pixel types here, so the type arrives as a run-time value and is handed on
// as received. The sizes are already in the wide form and need no conversion.
OVK_API StatusCode ovkiResizeSuperInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, ResizeSpec* pSpec) {
  return superInitL(srcSize, dstSize, dataType, pSpec);
}
// Unlike the plain Init, this one fixes the pixel type by the constant it passes, so each copy
// must name the constant matching its suffix. A wrong one would still compile.
OVK_API StatusCode ovkiResizeSuperShiftInit_8u(ImageSize srcSize, ImageSize dstSize, BorderType border, const void* reserved, int superShiftFlag, int numChannels, double shiftX, double shiftY, ResizeSpec* pSpec) {
  (void)reserved;
  // The flag and the channel count are both int, and the two shifts are both double, so swapping
  // either pair compiles silently. Keep this order in all four copies.
  return superShiftInit(srcSize, dstSize, border, superShiftFlag, numChannels, shiftX, shiftY, Type8u, pSpec);
}
OVK_API StatusCode ovkiResizeSuperShiftInit_16u(ImageSize srcSize, ImageSize dstSize, BorderType border, const void* reserved, int superShiftFlag, int numChannels, double shiftX, double shiftY, ResizeSpec* pSpec) {
  (void)reserved;
  return superShiftInit(srcSize, dstSize, border, superShiftFlag, numChannels, shiftX, shiftY, Type16u, pSpec);
}
OVK_API StatusCode ovkiResizeSuperShiftInit_16s(ImageSize srcSize, ImageSize dstSize, BorderType border, const void* reserved, int superShiftFlag, int numChannels, double shiftX, double shiftY, ResizeSpec* pSpec) {
  (void)reserved;
  return superShiftInit(srcSize, dstSize, border, superShiftFlag, numChannels, shiftX, shiftY, Type16s, pSpec);
}
OVK_API StatusCode ovkiResizeSuperShiftInit_32f(ImageSize srcSize, ImageSize dstSize, BorderType border, const void* reserved, int superShiftFlag, int numChannels, double shiftX, double shiftY, ResizeSpec* pSpec) {
  (void)reserved;
  return superShiftInit(srcSize, dstSize, border, superShiftFlag, numChannels, shiftX, shiftY, Type32f, pSpec);
}
// The template arguments must follow the name: a wrong pixel type fails to compile because the
// pointers do not convert, but a wrong channel count compiles and walks the rows with the wrong
// pixel width. The spec is read through a const pointer, and the work buffer is a byte pointer
// whatever the pixel type.
OVK_API StatusCode ovkiResizeSuper_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // The braces rebuild offset and size in the type the shared routine takes, widening each
  // coordinate without narrowing. A widened 100 by 50 tile looks the same as one passed in 64-bit
  // form, so the final false is what still tells the two entries apart.
  return resizeSuper<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // Offset and size pass through unchanged, and true marks the 64-bit entry. It must stay paired
  // with the _L name.
  return resizeSuper<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // For three channels at 5:2, halfPass has 15 elements to a period and its middle column is 2. A
  // span starting there has first = 6, so the first whole period is at (6 + 12) / 15 * 15 = 15,
  // and the head pixel steps back 6 elements to reach its period's start.
  return resizeSuper<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // At 7:2 with four channels a period is 28 elements. A span starting on middle column 3 has
  // first = 12 and whole periods from 28; its head pixel is summed as two pairs for 8-bit data
  // only.
  return resizeSuper<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // halfPass rejects one channel at compile time, so 3:2 has its weights in kFixedRatios instead:
  // 1, 0.5 for the first pixel and 0.5, 1 for the second. Columns 10, 20, 30 give 20 and 40, which
  // a horizontal scale of 2/3 turns into about 13.3 and 26.7.
  return resizeSuper<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // With C = 3, fixedRatioOf finds the 10:7 entry and still returns null, so a null result does
  // not mean that the ratio is absent from the table.
  return resizeSuper<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<int16_t, 1>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<int16_t, 3>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // For integer four-channel data at 8:3, fixedRatioOf returns the split table. A shared column of
  // 300 then gives about 200 to one pixel and 300 minus that product, about 100, to the middle
  // one.
  return resizeSuper<int16_t, 4>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<float, 1>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<float, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // Seven whole 3:2 periods in halfPass are taken as one block of four, one pair and one single.
  // The phase-1 half is fused in the block and the pair but rounded first in the single.
  return resizeSuper<float, 3>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<float, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeSuper_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // Three whole 7:2 periods in halfPass are summed as one pair and one single, in different
  // orders. Where a tile ends can therefore change the last bit of a float result.
  return resizeSuper<float, 4>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeSuper_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeSuper<float, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer, true);
}

}  // extern "C"
