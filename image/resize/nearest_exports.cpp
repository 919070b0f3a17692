// Exported nearest-neighbour resizes of one tile.
#include "image/resize/nearest.h"
#include "ovki.h"

using ovk::image::resize::resizeNearest;

extern "C" {

// Publishes the nearest-neighbour tile resize under C names, one pair per mix of element type and
// channel count. The bodies hold no checks or loops: each turns its typed signature into an
// element size in bytes, a channel count and a record-test flag, splits offset and size into
// fields, and returns the status of resizeNearest unchanged. The record must have been filled by
// an init call first. Plain names pass false for the flag and names ending in _L pass true, so the
// record has to come from the init of the same interface.
OVK_API StatusCode ovkiResizeNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  // The int steps and the offset and size fields widen to the int64_t parameters without loss, so
  // a negative value keeps its sign and reaches the shared checks as it is.
  return resizeNearest(1, 1, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// Steps, offset and size are 64-bit already, so against the plain form only the flag changes. It
// has to be true here because nearestInitL stores kSpecIdL in the record while nearestInit stores
// kSpecId.
OVK_API StatusCode ovkiResizeNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(1, 1, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// Only the channel count differs from the C1 form. The nearest record stores no channel count,
// just one source index per destination column and row, so the count has to arrive through this
// argument.
OVK_API StatusCode ovkiResizeNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(1, 3, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(1, 3, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// Four elements of one byte make a pixel of 1 * 4 = 4 bytes. The fourth channel gets no special
// treatment here.
OVK_API StatusCode ovkiResizeNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(1, 4, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(1, 4, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// The element size becomes 2 because the typed pointers turn into void pointers in the call and
// resizeNearest can't recover the type. The steps are forwarded without scaling by that size, so
// their unit is the same in all forms.
OVK_API StatusCode ovkiResizeNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 1, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 1, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// A pixel is 2 * 3 = 6 bytes. Swapping the first two arguments would also give 6 but describe
// another layout, so their order matters: element bytes first, then channels.
OVK_API StatusCode ovkiResizeNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 3, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 3, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// The buffer pointer is handed on untouched, as in the other forms. For a nearest record
// getBufferSize reports a size that doesn't depend on the channel count.
OVK_API StatusCode ovkiResizeNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 4, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 4, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// The arguments equal those of the 16u form. Nearest neighbour picks source pixels and does no
// arithmetic on them, so the sign of the element doesn't matter, only its width of 2 bytes.
OVK_API StatusCode ovkiResizeNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 1, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 1, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// The signed three-channel form shares its constants with 16u_C3R, so a change to one of the two
// calls belongs in the other as well.
OVK_API StatusCode ovkiResizeNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 3, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 3, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 4, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(2, 4, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// Floats are described by their width of 4 bytes alone. As values are not blended, no rounding or
// range handling is needed for them.
OVK_API StatusCode ovkiResizeNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(4, 1, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(4, 1, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// A pixel is 4 * 3 = 12 bytes. The same constants with the flag set to true serve the _L form
// below.
OVK_API StatusCode ovkiResizeNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(4, 3, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
OVK_API StatusCode ovkiResizeNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(4, 3, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// The widest pixel in this set, 4 * 4 = 16 bytes.
OVK_API StatusCode ovkiResizeNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(4, 4, false, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}
// The 64-bit form of the widest pixel. Its offset and size fields are passed one by one, x before
// y and width before height, and the compiler would not notice a swap since they share one
// parameter type.
OVK_API StatusCode ovkiResizeNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return resizeNearest(4, 4, true, pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height, pSpec, pBuffer);
}

}  // extern "C"
