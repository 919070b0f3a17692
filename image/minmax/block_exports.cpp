// Exported block minimum/maximum and the 64f 3x3 erosion and dilation.
#include "image/minmax/block.h"
#include "image/minmax/morph64f.h"
#include "ovki.h"

using ovk::image::blockmm::blockMinMax;
using ovk::image::morph64f::morph3x3;

extern "C" {

// Gives C callers unmangled entry points for two templates and returns their status unchanged.
// blockMinMax takes its element type from the pointers, so the source, both block images and both
// global results must share one type. The 64f pair has no argument that tells erosion from
// dilation and names the operation with a template flag. No argument is checked or altered here,
// so a null pointer or an odd size reaches the template as given.
OVK_API StatusCode ovkiBlockMinMax_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcSize, uint8_t* pDstMin, int dstMinStep, uint8_t* pDstMax, int dstMaxStep, ImageSize blockSize, uint8_t* pDstGlobalMin, uint8_t* pDstGlobalMax) {
  return blockMinMax(pSrc, srcStep, srcSize, pDstMin, dstMinStep, pDstMax, dstMaxStep, blockSize, pDstGlobalMin, pDstGlobalMax);
}
OVK_API StatusCode ovkiBlockMinMax_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcSize, uint16_t* pDstMin, int dstMinStep, uint16_t* pDstMax, int dstMaxStep, ImageSize blockSize, uint16_t* pDstGlobalMin, uint16_t* pDstGlobalMax) {
  return blockMinMax(pSrc, srcStep, srcSize, pDstMin, dstMinStep, pDstMax, dstMaxStep, blockSize, pDstGlobalMin, pDstGlobalMax);
}
OVK_API StatusCode ovkiBlockMinMax_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize srcSize, int16_t* pDstMin, int dstMinStep, int16_t* pDstMax, int dstMaxStep, ImageSize blockSize, int16_t* pDstGlobalMin, int16_t* pDstGlobalMax) {
  return blockMinMax(pSrc, srcStep, srcSize, pDstMin, dstMinStep, pDstMax, dstMaxStep, blockSize, pDstGlobalMin, pDstGlobalMax);
}
OVK_API StatusCode ovkiBlockMinMax_32f_C1R(const float* pSrc, int srcStep, ImageSize srcSize, float* pDstMin, int dstMinStep, float* pDstMax, int dstMaxStep, ImageSize blockSize, float* pDstGlobalMin, float* pDstGlobalMax) {
  return blockMinMax(pSrc, srcStep, srcSize, pDstMin, dstMinStep, pDstMax, dstMaxStep, blockSize, pDstGlobalMin, pDstGlobalMax);
}
// The flag false selects erosion and true dilation; nothing else separates the two calls, so the
// flag must stay in step with the exported name.
OVK_API StatusCode ovkiErode3x3_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize) {
  return morph3x3<false>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiDilate3x3_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize) {
  return morph3x3<true>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // extern "C"
