// Exported 8-bit alpha compositing with per-pixel alpha.
#include "image/alpha/alpha.h"
#include "ovki.h"

using namespace ovk::image::alpha;

extern "C" {

OVK_API StatusCode ovkiAlphaComp_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images<4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images<4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_8u_AP4R(const uint8_t* const pSrc1[4], int src1Step, const uint8_t* const pSrc2[4], int src2Step, uint8_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return planes(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_8u_AP4IR(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  const uint8_t* lower[4] = {nullptr, nullptr, nullptr, nullptr};
  if (pSrcDst != nullptr)
    for (int k = 0; k < 4; ++k) lower[k] = pSrcDst[k];
  return planes(pSrc, srcStep, pSrcDst != nullptr ? lower : nullptr, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_8u_AC1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images<1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}

}  // extern "C"
