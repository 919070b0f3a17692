// Exported alpha compositing with constant opacities, 8u and 16u.
#include "image/alpha/constant.h"
#include "ovki.h"

using namespace ovk::image::alpha;

extern "C" {

// The element count 1 makes each row a run of roiSize.width samples. Inside images, the three
// pointers are folded into one flag for check, and a status other than StatusOk returns before a
// row is touched. alphaType then indexes a table of twelve row functions, six plain followed by
// the same six premultiplied, so the enum's order must match that table.
OVK_API StatusCode ovkiAlphaCompC_8u_C1R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint8_t, 1>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
// pSrc is the upper image with alpha1; pSrcDst is passed both as the lower image and as the
// destination. This works because a row loads the samples at an index before storing there; a
// destination shifted ahead within the same buffer could feed results back in as input.
OVK_API StatusCode ovkiAlphaCompC_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1, uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint8_t, 1>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Both opacities cover all three channels, so a row is one run of 3 * width samples. The tail of
// len mod 4 counts samples, not pixels: width 5 gives 15, of which 12 take the body and 3 the
// tail.
OVK_API StatusCode ovkiAlphaCompC_8u_C3R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint8_t, 3>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1, uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint8_t, 3>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// A run of 4 * width samples leaves no remainder mod 4, so the tail arithmetic does not run here.
OVK_API StatusCode ovkiAlphaCompC_8u_C4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint8_t, 4>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1, uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint8_t, 4>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// The 0 is a selector, not a count: it picks the pixel rows and passes the width in pixels. With 4
// instead, the destination's fourth sample would be overwritten.
OVK_API StatusCode ovkiAlphaCompC_8u_AC4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint8_t, 0>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1, uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint8_t, 0>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// One step per image serves all its planes. Null pointers are reported first, then a width or
// height below 1, then a bad alphaType.
OVK_API StatusCode ovkiAlphaCompC_8u_AP4R(const uint8_t* const pSrc1[4], int src1Step, uint8_t alpha1, const uint8_t* const pSrc2[4], int src2Step, uint8_t alpha2, uint8_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::planes(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
// planesInPlace copies all four pointers of pSrcDst into a read-only array for the lower image, so
// the array needs four readable entries although plane 3 is not composited.
OVK_API StatusCode ovkiAlphaCompC_8u_AP4IR(const uint8_t* const pSrc[4], int srcStep, uint8_t alpha1, uint8_t* const pSrcDst[4], int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::planesInPlace(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, roiSize, alphaType);
}
// Plain Over with alpha1 32768, alpha2 65535 and samples 10000 and 20000 gives about 5000 + 10000
// = 15000; premultiplied Over leaves the upper sample unscaled and gives 20000.
OVK_API StatusCode ovkiAlphaCompC_16u_C1R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1, const uint16_t* pSrc2, int src2Step, uint16_t alpha2, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint16_t, 1>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1, uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint16_t, 1>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// At width 3 a row has 9 samples, so in plain Over the last pixel's third channel takes the
// integer tail while its other two take single precision.
OVK_API StatusCode ovkiAlphaCompC_16u_C3R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1, const uint16_t* pSrc2, int src2Step, uint16_t alpha2, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint16_t, 3>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1, uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint16_t, 3>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_16u_C4R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1, const uint16_t* pSrc2, int src2Step, uint16_t alpha2, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint16_t, 4>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1, uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint16_t, 4>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Plain Out, Atop and Xor group their factors differently here than in the C4 form, so the two may
// round a colour sample differently.
OVK_API StatusCode ovkiAlphaCompC_16u_AC4R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1, const uint16_t* pSrc2, int src2Step, uint16_t alpha2, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint16_t, 0>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1, uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::images<uint16_t, 0>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_16u_AP4R(const uint16_t* const pSrc1[4], int src1Step, uint16_t alpha1, const uint16_t* const pSrc2[4], int src2Step, uint16_t alpha2, uint16_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return constant::planes(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
// A null pSrcDst is handed on as null for both lower image and destination, leaving the pointer
// test in planes to reject it.
OVK_API StatusCode ovkiAlphaCompC_16u_AP4IR(const uint16_t* const pSrc[4], int srcStep, uint16_t alpha1, uint16_t* const pSrcDst[4], int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return constant::planesInPlace(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, roiSize, alphaType);
}

}  // extern "C"
