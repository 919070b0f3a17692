// Exported antialiasing resize Inits.
#include "image/resize/antialias/antialias.h"
#include "ovki.h"

using namespace ovk::image::resize::antialias;

extern "C" {

OVK_API StatusCode ovkiResizeAntialiasingLinearInit(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return linearInit(srcSize, dstSize, pSpec, pInitBuf, false);
}
OVK_API StatusCode ovkiResizeAntialiasingLinearInit_64f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return linearInit(srcSize, dstSize, pSpec, pInitBuf, true);
}
OVK_API StatusCode ovkiResizeAntialiasingCubicInit(ImageSize srcSize, ImageSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return cubicInit(srcSize, dstSize, valueB, valueC, pSpec, pInitBuf, false);
}
OVK_API StatusCode ovkiResizeAntialiasingCubicInit_64f(ImageSize srcSize, ImageSize dstSize, double valueB, double valueC, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return cubicInit(srcSize, dstSize, valueB, valueC, pSpec, pInitBuf, true);
}
OVK_API StatusCode ovkiResizeAntialiasingLanczosInit(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return lanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf, false);
}
OVK_API StatusCode ovkiResizeAntialiasingLanczosInit_64f(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return lanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf, true);
}

}  // extern "C"
