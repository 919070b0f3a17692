// Exported resize functions: size query, linear Init, tile queries and the
// linear resize of 8-bit tiles.
#include "image/resize/linear.h"
#include "image/resize/spec.h"
#include "ovki.h"

using namespace ovk::image::resize;

extern "C" {

OVK_API StatusCode ovkiResizeGetSize_8u(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 1);
}
OVK_API StatusCode ovkiResizeGetSize_16u(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 1);
}
OVK_API StatusCode ovkiResizeGetSize_16s(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 1);
}
OVK_API StatusCode ovkiResizeGetSize_32f(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 1);
}
OVK_API StatusCode ovkiResizeGetSize_64f(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize) {
  return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize, 19);
}

OVK_API StatusCode ovkiResizeLinearInit_8u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec) {
  return linearInitFast(srcSize, dstSize, pSpec);
}

OVK_API StatusCode ovkiResizeGetBufferSize_8u(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize);
}
OVK_API StatusCode ovkiResizeGetBufferSize_16u(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize);
}
OVK_API StatusCode ovkiResizeGetBufferSize_16s(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize);
}
OVK_API StatusCode ovkiResizeGetBufferSize_32f(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize) {
  return getBufferSize(pSpec, dstSize, numChannels, pBufSize);
}

OVK_API StatusCode ovkiResizeGetSrcOffset_8u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset);
}
OVK_API StatusCode ovkiResizeGetSrcOffset_16u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset);
}
OVK_API StatusCode ovkiResizeGetSrcOffset_16s(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset);
}
OVK_API StatusCode ovkiResizeGetSrcOffset_32f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  return getSrcOffset(pSpec, dstOffset, pSrcOffset);
}

OVK_API StatusCode ovkiResizeLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear8u(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 1);
}
OVK_API StatusCode ovkiResizeLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear8u(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 3);
}
OVK_API StatusCode ovkiResizeLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  return (void)pBorderValue, resizeLinear8u(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, 4);
}

}  // extern "C"
