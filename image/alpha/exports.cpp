// Exported alpha compositing with per-pixel alpha, 8u and 16u.
#include "image/alpha/alpha.h"
#include "image/alpha/alpha16u.h"
#include "ovki.h"

using namespace ovk::image::alpha;

extern "C" {

// Forwards C calls for compositing two images with per-pixel alpha to the shared drivers images,
// planes and planesInPlace. An entry point picks the row tables for its sample width and layout
// and passes the driver's StatusCode back. It checks no argument itself. Interleaved and
// alpha-only calls need one table, while planar calls hand over two. The operator travels through
// unchanged as alphaType.
OVK_API StatusCode ovkiAlphaComp_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images(kAC4, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// pSrcDst goes in twice, as second source and as destination, so pSrc is source 1 and the old
// contents of pSrcDst are the backdrop that gets overwritten. Swapping the two sources would
// change the result of non-symmetric operators such as Over.
OVK_API StatusCode ovkiAlphaComp_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images(kAC4, pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_8u_AP4R(const uint8_t* const pSrc1[4], int src1Step, const uint8_t* const pSrc2[4], int src2Step, uint8_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return planes(kC1, kAC1, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// Has its own driver, unlike the interleaved in-place calls, which reuse images with a repeated
// pointer.
OVK_API StatusCode ovkiAlphaComp_8u_AP4IR(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  return planesInPlace(kC1, kAC1, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_8u_AC1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images(kAC1, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}

// From here on the tables come from w16; with the 8-bit ones the row functions would not match the
// uint16_t samples.
OVK_API StatusCode ovkiAlphaComp_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images(w16::kAC4, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images(w16::kAC4, pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_16u_AP4R(const uint16_t* const pSrc1[4], int src1Step, const uint16_t* const pSrc2[4], int src2Step, uint16_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return planes(w16::kC1, w16::kAC1, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_16u_AP4IR(const uint16_t* const pSrc[4], int srcStep, uint16_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  return planesInPlace(w16::kC1, w16::kAC1, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_16u_AC1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return images(w16::kAC1, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}

}  // extern "C"
