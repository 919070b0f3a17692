// Exported resize functions: size queries, nearest and linear Inits, tile
// queries and the linear resize of tiles, 32-bit and 64-bit-size forms.
#include "image/resize/linear.h"
#include "image/resize/spec.h"
#include "ovki.h"

using namespace ovk::image::resize;

extern "C" {

// The exports have C linkage, so they cannot be overloaded, and each element type needs a symbol
// of its own even where the work is the same. The 8u, 16u, 16s and 32f size queries make one
// identical call ending in 1, so equal arguments give equal sizes for these four types.
OVK_API StatusCode ovkiResizeGetSize_8u(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 1);
}
// The 1 is the same value the 8u query passes and does not set 16u apart. A change that makes the
// needed size depend on the 16u type has to change this argument too.
OVK_API StatusCode ovkiResizeGetSize_16u(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 1);
}
// Both results leave through int pointers that sit side by side, record size first and init buffer
// size second. Swapping them would compile without a complaint.
OVK_API StatusCode ovkiResizeGetSize_16s(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 1);
}
OVK_API StatusCode ovkiResizeGetSize_32f(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 1);
}
// 64f is the one 32-bit-size query that passes 19 instead of 1. The same 19 goes into
// ovkiResizeLinearInit_64f, so the size query and the Init agree on the type; change the two
// together.
OVK_API StatusCode ovkiResizeGetSize_64f(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 19);
}
// One entry serves every element type here, so the caller names the type in dataType. getSizeL
// takes it third, before interpolation, whereas getSize takes its type code last. All three
// selectors are plain int, so a mixed-up order would not be caught by the compiler.
OVK_API StatusCode ovkiResizeGetSize_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, int interpolation, int antialiasing, int64_t* pSpecSize, int64_t* pInitBufSize) {
  return getSizeL(srcSize, dstSize, dataType, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
// No element type is handed on: the 8u, 16u, 16s and 32f nearest Inits are the same call, and
// equal sizes therefore lead to the same setup whichever of the four names is used.
OVK_API StatusCode ovkiResizeNearestInit_8u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return nearestInit(srcSize, dstSize, pSpec);
}
OVK_API StatusCode ovkiResizeNearestInit_16u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return nearestInit(srcSize, dstSize, pSpec);
}
OVK_API StatusCode ovkiResizeNearestInit_16s(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return nearestInit(srcSize, dstSize, pSpec);
}
OVK_API StatusCode ovkiResizeNearestInit_32f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return nearestInit(srcSize, dstSize, pSpec);
}
// Unlike the four 32-bit-size nearest Inits, this one does forward a data type, given by the
// caller at run time. It stands before pSpec in the argument list.
OVK_API StatusCode ovkiResizeNearestInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, ResizeSpec* pSpec) {
  return nearestInitL(srcSize, dstSize, dataType, pSpec);
}
// 8u has its own Init routine, linearInitFast, which takes no type code; the other 32-bit-size
// linear Inits go through linearInit with one. Replacing this call by linearInit would therefore
// also mean choosing a code for 8u.
OVK_API StatusCode ovkiResizeLinearInit_8u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return linearInitFast(srcSize, dstSize, pSpec);
}
// 16u, 16s and 32f all pass 5, so for equal sizes their Inits are one and the same call. The code
// follows pSpec here, while linearInitL takes the data type before it.
OVK_API StatusCode ovkiResizeLinearInit_16u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return linearInit(srcSize, dstSize, pSpec, 5);
}
OVK_API StatusCode ovkiResizeLinearInit_16s(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return linearInit(srcSize, dstSize, pSpec, 5);
}
OVK_API StatusCode ovkiResizeLinearInit_32f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return linearInit(srcSize, dstSize, pSpec, 5);
}
// 19 keeps 64f apart from the 5 shared by 16u, 16s and 32f, and matches what ovkiResizeGetSize_64f
// passed when the record's size was asked for. A record should be sized and initialised through
// the same type's entries.
OVK_API StatusCode ovkiResizeLinearInit_64f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return linearInit(srcSize, dstSize, pSpec, 19);
}
// The data type comes from the caller, and there is no mode argument. For 8u data,
// ovkiResizeLinearInit_8u_L is the 64-bit-size entry that lets the caller choose the mode at Init.
OVK_API StatusCode ovkiResizeLinearInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, ResizeSpec* pSpec) {
  return linearInitL(srcSize, dstSize, dataType, pSpec);
}
// The hint selects the mode when the record is built. ovkiResizeSetMode can change it later for a
// linear record without antialiasing: it returns StatusOk at once if the mode already matches, and
// otherwise rebuilds in place from the sizes and identifier kept in the record. It accepts
// HintFast only where the record's dataType is 1.
OVK_API StatusCode ovkiResizeLinearInit_8u_L(ImageSizeL srcSize, ImageSizeL dstSize, AlgorithmHint hint, ResizeSpec* pSpec) {
  return linearInit8uL(srcSize, dstSize, hint, pSpec);
}
// The channel count has to be given because no Init receives one. It matters for the size: the
// cubic tile code, for example, puts W + H int32 values and K rows of C x W floats in its buffer,
// so W = 100, H = 50, C = 3 and K = 4 take 600 + 4800 = 5400 bytes before alignment.
OVK_API StatusCode ovkiResizeGetBufferSize_8u(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize, false);
}
// Maps a tile's destination offset to a source offset through the record. The source pointer of a
// tile call belongs to the tile and not to the whole image: the cubic and Lanczos tile code counts
// its rows and columns from x * srcReduced / dstReduced, so x = 4 at a ratio of 3 to 2 starts at
// source column 6.
OVK_API StatusCode ovkiResizeGetSrcOffset_8u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset, false);
}
// Takes the tile's size as well as its offset, and so can report a source extent in addition to
// the starting point. The final false is the same flag that the buffer and offset queries of 8u,
// 16u, 16s and 32f pass.
OVK_API StatusCode ovkiResizeGetSrcRoi_8u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize) {
  return getSrcRoi(pSpec, dstOffset, dstSize, pSrcOffset, pSrcSize, false);
}
// This query selects its variant by an Iface value, where the other 32-bit-size queries use a
// bool. It needs three cases, because the 64-bit-size form shares getBorderSize instead of having
// a routine of its own.
OVK_API StatusCode ovkiResizeGetBorderSize_8u(const ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  return getBorderSize(pSpec, pBorderSize, Iface::k8u);
}
OVK_API StatusCode ovkiResizeGetBufferSize_16u(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize, false);
}
OVK_API StatusCode ovkiResizeGetSrcOffset_16u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset, false);
}
OVK_API StatusCode ovkiResizeGetSrcRoi_16u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize) {
  return getSrcRoi(pSpec, dstOffset, dstSize, pSrcOffset, pSrcSize, false);
}
// Iface::k8u is intended as the common tag of the 32-bit-size entries other than 64f, not as the
// element type: 8u, 16u, 16s and 32f all pass it.
OVK_API StatusCode ovkiResizeGetBorderSize_16u(const ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  return getBorderSize(pSpec, pBorderSize, Iface::k8u);
}
OVK_API StatusCode ovkiResizeGetBufferSize_16s(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize, false);
}
OVK_API StatusCode ovkiResizeGetSrcOffset_16s(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset, false);
}
OVK_API StatusCode ovkiResizeGetSrcRoi_16s(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize) {
  return getSrcRoi(pSpec, dstOffset, dstSize, pSrcOffset, pSrcSize, false);
}
OVK_API StatusCode ovkiResizeGetBorderSize_16s(const ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  return getBorderSize(pSpec, pBorderSize, Iface::k8u);
}
// 32f goes with the integer types and passes false; only 64f passes true. Being a floating-point
// type does not decide the flag.
OVK_API StatusCode ovkiResizeGetBufferSize_32f(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize, false);
}
OVK_API StatusCode ovkiResizeGetSrcOffset_32f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset, false);
}
OVK_API StatusCode ovkiResizeGetSrcRoi_32f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize) {
  return getSrcRoi(pSpec, dstOffset, dstSize, pSrcOffset, pSrcSize, false);
}
OVK_API StatusCode ovkiResizeGetBorderSize_32f(const ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  return getBorderSize(pSpec, pBorderSize, Iface::k8u);
}
// The true sets 64f apart in the buffer, offset and region queries alike. All three must keep the
// same value, since they are asked about the same record.
OVK_API StatusCode ovkiResizeGetBufferSize_64f(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize, true);
}
OVK_API StatusCode ovkiResizeGetSrcOffset_64f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset, true);
}
OVK_API StatusCode ovkiResizeGetSrcRoi_64f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize) {
  return getSrcRoi(pSpec, dstOffset, dstSize, pSrcOffset, pSrcSize, true);
}
// Iface::k64f plays the part here that true plays in the other three 64f queries.
OVK_API StatusCode ovkiResizeGetBorderSize_64f(const ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  return getBorderSize(pSpec, pBorderSize, Iface::k64f);
}
// The result is 64-bit because a work buffer can outgrow an int: in the cubic and Lanczos tile
// layout, K = 6 rows of C = 4 channels and W = 30,000,000 columns of floats take 2,880,000,000
// bytes, above the int limit of 2,147,483,647. The variant is given as Iface::kL, not as a bool.
OVK_API StatusCode ovkiResizeGetBufferSize_L(const ResizeSpec* pSpec, ImageSizeL dstSize, uint32_t numChannels, int64_t* pBufSize) {
  return getBufferSizeL(pSpec, dstSize, numChannels, pBufSize, Iface::kL);
}
OVK_API StatusCode ovkiResizeGetSrcOffset_L(const ResizeSpec* pSpec, ImagePointL dstOffset, ImagePointL* pSrcOffset) {
  return getSrcOffsetL(pSpec, dstOffset, pSrcOffset, Iface::kL);
}
// Offsets and sizes are 64-bit on the way in and out, so nothing is narrowed. No element type is
// passed, and the record is the only source for anything that depends on it.
OVK_API StatusCode ovkiResizeGetSrcRoi_L(const ResizeSpec* pSpec, ImagePointL dstOffset, ImageSizeL dstSize, ImagePointL* pSrcOffset, ImageSizeL* pSrcSize) {
  return getSrcRoiL(pSpec, dstOffset, dstSize, pSrcOffset, pSrcSize, Iface::kL);
}
// BorderWidths is the output type in all forms of this query, so the 64-bit-size entry can call
// the same getBorderSize and differs only in its tag.
OVK_API StatusCode ovkiResizeGetBorderSize_L(const ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  return getBorderSize(pSpec, pBorderSize, Iface::kL);
}
// pBorderValue is evaluated and dropped by the comma operator, so it has no effect on the result
// and may be null; the value returned is that of resizeLinear. The braces widen offset and size by
// position, x before y and width before height, and they reject narrowing conversions, so no
// coordinate can be cut short.
OVK_API StatusCode ovkiResizeLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k8u, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 1, false);
}
// Offset and size already have the wide types and pass straight through. The last argument is true
// in every _L entry and false in every 32-bit-size one; the number before it is the channel count.
OVK_API StatusCode ovkiResizeLinear_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k8u, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 1, true);
}
// The channel count is fixed by the entry's name and passed as a number. Since the Inits take
// none, a record is not tied to a channel count, but the work buffer should be sized for 3
// channels.
OVK_API StatusCode ovkiResizeLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k8u, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 3, false);
}
OVK_API StatusCode ovkiResizeLinear_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k8u, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 3, true);
}
// The border kind is also chosen per call and not at Init, so the calls for different tiles can
// name different borders, for instance to mark sides that have readable source pixels beyond them.
OVK_API StatusCode ovkiResizeLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k8u, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 4, false);
}
OVK_API StatusCode ovkiResizeLinear_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k8u, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 4, true);
}
// The ElemKind argument carries the element type at run time and must agree with the pointer types
// in the signature. The same routine serves all five kinds.
OVK_API StatusCode ovkiResizeLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16u, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 1, false);
}
OVK_API StatusCode ovkiResizeLinear_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16u, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 1, true);
}
// The record is taken as const, while pBuffer is writable scratch memory. Tiles processed at the
// same time can share the record but each need a buffer of their own.
OVK_API StatusCode ovkiResizeLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16u, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 3, false);
}
OVK_API StatusCode ovkiResizeLinear_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16u, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 3, true);
}
OVK_API StatusCode ovkiResizeLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16u, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 4, false);
}
OVK_API StatusCode ovkiResizeLinear_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16u, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 4, true);
}
// k16s and k16u have the same element width, so a wrong tag would show only in the values. The bit
// pattern 0xFFFF is -1 here and 65535 in 16u: halfway between it and 1 lies 0 for 16s, but 32768
// for 16u.
OVK_API StatusCode ovkiResizeLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16s, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 1, false);
}
OVK_API StatusCode ovkiResizeLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16s, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 1, true);
}
OVK_API StatusCode ovkiResizeLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16s, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 3, false);
}
OVK_API StatusCode ovkiResizeLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16s, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 3, true);
}
OVK_API StatusCode ovkiResizeLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16s, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 4, false);
}
OVK_API StatusCode ovkiResizeLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k16s, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 4, true);
}
// The matching Init passes the same code for 32f as for 16u and 16s, so the tag given here is what
// tells this call that the pixels are floats.
OVK_API StatusCode ovkiResizeLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k32f, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 1, false);
}
OVK_API StatusCode ovkiResizeLinear_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k32f, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 1, true);
}
OVK_API StatusCode ovkiResizeLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k32f, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 3, false);
}
OVK_API StatusCode ovkiResizeLinear_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k32f, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 3, true);
}
OVK_API StatusCode ovkiResizeLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k32f, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 4, false);
}
OVK_API StatusCode ovkiResizeLinear_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k32f, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 4, true);
}
// 64f differs from the other types at each earlier stage too: 19 in the size query and the Init,
// true or Iface::k64f in the tile queries. Take the record through the 64f entries throughout
// before using it here.
OVK_API StatusCode ovkiResizeLinear_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k64f, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 1, false);
}
// Goes with records from the 64-bit-size Init, where 64f is named by the caller's dataType and not
// by the function called.
OVK_API StatusCode ovkiResizeLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k64f, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 1, true);
}
OVK_API StatusCode ovkiResizeLinear_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k64f, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 3, false);
}
OVK_API StatusCode ovkiResizeLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k64f, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 3, true);
}
OVK_API StatusCode ovkiResizeLinear_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k64f, pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, border, pSpec, pBuffer, 4, false);
}
// The same sequence holds as for the other _L entries: ovkiResizeGetSize_L,
// ovkiResizeLinearInit_L, ovkiResizeGetBufferSize_L with 4 channels, then this call for each tile.
OVK_API StatusCode ovkiResizeLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear(ElemKind::k64f, pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 4, true);
}

}  // extern "C"
