// Exported packed 4:2:2 resize: size queries, Inits, tile queries and the
// nearest-neighbour and linear resizes of one tile.
#include "image/resize/yuv/yuv422.h"
#include "ovki.h"

using namespace ovk::image::resize::yuv;

extern "C" {

// Forwards the C entry points of the packed 4:2:2 resize to the yuv422 and ycbcr422 functions and
// returns their status unchanged. The spec-based calls run in order: size query, nearest or linear
// Init, then the queries and tile resizes that read the spec. The two YCbCr422 calls at the end
// take no spec and get the geometry and interpolation as arguments instead.
OVK_API StatusCode ovkiResizeYUV422GetSize(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return yuv422GetSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
// Both Inits share yuv422Init; the last argument picks the record kind, here one with index tables
// and no fractions.
OVK_API StatusCode ovkiResizeYUV422NearestInit(ImageSize srcSize, ImageSize dstSize, Yuv422ResizeSpec* pSpec) {
  return yuv422Init(srcSize, dstSize, pSpec, false);
}
// The true flag adds the fraction tables and raises the smallest source to 4 by 2.
OVK_API StatusCode ovkiResizeYUV422LinearInit(ImageSize srcSize, ImageSize dstSize, Yuv422ResizeSpec* pSpec) {
  return yuv422Init(srcSize, dstSize, pSpec, true);
}
OVK_API StatusCode ovkiResizeYUV422GetBufSize(const Yuv422ResizeSpec* pSpec, ImageSize dstSize, int* pBufSize) {
  return yuv422GetBufSize(pSpec, dstSize, pBufSize);
}
OVK_API StatusCode ovkiResizeYUV422GetBorderSize(const Yuv422ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  return yuv422GetBorderSize(pSpec, pBorderSize);
}
OVK_API StatusCode ovkiResizeYUV422GetSrcOffset(const Yuv422ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return yuv422GetSrcOffset(pSpec, dstOffset, pSrcOffset);
}
OVK_API StatusCode ovkiResizeYUV422GetSrcRoi(const Yuv422ResizeSpec* pSpec, ImagePoint dstRoiOffset, ImageSize dstRoiSize, ImagePoint* pSrcRoiOffset, ImageSize* pSrcRoiSize) {
  return yuv422GetSrcRoi(pSpec, dstRoiOffset, dstRoiSize, pSrcRoiOffset, pSrcRoiSize);
}
OVK_API StatusCode ovkiResizeYUV422Nearest_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const Yuv422ResizeSpec* pSpec, uint8_t* pBuffer) {
  return yuv422Nearest(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}

// As in the 4:2:0 Lanczos call, the border type is passed on and pBorderValue is not read.
OVK_API StatusCode ovkiResizeYUV422Linear_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const Yuv422ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return yuv422Linear(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}

OVK_API StatusCode ovkiResizeYCbCr422_8u_C2R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation, uint8_t* pBuffer) {
  return ycbcr422Resize(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoiSize, interpolation, pBuffer);
}
// Takes the same source rectangle, destination size and interpolation as the resize above, since
// there is no spec to read them from.
OVK_API StatusCode ovkiResizeYCbCr422GetBufSize(ImageRect srcRoi, ImageSize dstRoiSize, int interpolation, int* pBufSize) {
  return ycbcr422GetBufSize(srcRoi, dstRoiSize, interpolation, pBufSize);
}

}  // extern "C"
