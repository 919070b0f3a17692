// Exported 4:2:0 resize: size queries, Inits, tile queries and the
// super-sampling resize of one tile of both planes.
#include "image/resize/yuv/yuv420.h"
#include "ovki.h"

using namespace ovk::image::resize::yuv;

extern "C" {

// Forwards the C entry points of the 4:2:0 resize to the yuv420 functions and hands their status
// back unchanged. A caller asks for the sizes first, then runs one of the two Inits on the spec
// memory; the buffer, border and source region queries and the tile resizes read that filled spec.
// Nothing is kept here between calls.
OVK_API StatusCode ovkiResizeYUV420GetSize(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return yuv420GetSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
OVK_API StatusCode ovkiResizeYUV420SuperInit(ImageSize srcSize, ImageSize dstSize, Yuv420ResizeSpec* pSpec) {
  return yuv420SuperInit(srcSize, dstSize, pSpec);
}
// numLobes must be 2 or 3. Unlike the super-sampling Init, this one needs the init buffer, which
// holds the sampling fractions until the coefficients are made from them.
OVK_API StatusCode ovkiResizeYUV420LanczosInit(ImageSize srcSize, ImageSize dstSize, int numLobes, Yuv420ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return yuv420LanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
OVK_API StatusCode ovkiResizeYUV420GetBufferSize(const Yuv420ResizeSpec* pSpec, ImageSize dstSize, int* pBufSize) {
  return yuv420GetBufferSize(pSpec, dstSize, pBufSize);
}
// A super-sampling spec reports zero widths, a Lanczos spec its lobe count on all four sides.
OVK_API StatusCode ovkiResizeYUV420GetBorderSize(const Yuv420ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  return yuv420GetBorderSize(pSpec, pBorderSize);
}
OVK_API StatusCode ovkiResizeYUV420GetSrcOffset(const Yuv420ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return yuv420GetSrcOffset(pSpec, dstOffset, pSrcOffset);
}
OVK_API StatusCode ovkiResizeYUV420GetSrcRoi(const Yuv420ResizeSpec* pSpec, ImagePoint dstRoiOffset, ImageSize dstRoiSize, ImagePoint* pSrcRoiOffset, ImageSize* pSrcRoiSize) {
  return yuv420GetSrcRoi(pSpec, dstRoiOffset, dstRoiSize, pSrcRoiOffset, pSrcRoiSize);
}
OVK_API StatusCode ovkiResizeYUV420Super_8u_P2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcUV, int srcUVStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstUV, int dstUVStep, ImagePoint dstOffset, ImageSize dstSize, const Yuv420ResizeSpec* pSpec, uint8_t* pBuffer) {
  return yuv420Super(pSrcY, srcYStep, pSrcUV, srcUVStep, pDstY, dstYStep, pDstUV, dstUVStep, dstOffset, dstSize, pSpec, pBuffer);
}

// The border type is passed on, but pBorderValue is not read, so its content has no effect on the
// result.
OVK_API StatusCode ovkiResizeYUV420Lanczos_8u_P2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcUV, int srcUVStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstUV, int dstUVStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const Yuv420ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return yuv420Lanczos(pSrcY, srcYStep, pSrcUV, srcUVStep, pDstY, dstYStep, pDstUV, dstUVStep, dstOffset, dstSize, border, pSpec, pBuffer);
}

}  // extern "C"
