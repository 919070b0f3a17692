// Exported local-binary-pattern images.
#include "image/gradient/lbp/lbp.h"
#include "ovki.h"

using namespace ovk::image::lbp;

extern "C" {

// Exposes the local-binary-pattern templates through a C interface. Each entry point fixes the
// neighbour set or leaves the pixel types to be deduced from its pointers, passes the other
// arguments on in order and returns the template's status unchanged. Null and size checks happen
// inside the templates.
OVK_API StatusCode ovkiLBPImageMode3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int mode, int border) {
  return lbpImage<k3x3>(pSrc, srcStep, pDst, dstStep, roiSize, mode, border);
}
OVK_API StatusCode ovkiLBPImageMode3x3_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int mode, int border) {
  // All the template arguments are spelled out to reach the last one. With it true, mode 4 returns
  // StatusOk and leaves pDst unwritten, whereas the 8u function above reads mode 4 as mode 0.
  return lbpImage<k3x3, float, uint8_t, true>(pSrc, srcStep, pDst, dstStep, roiSize, mode, border);
}
OVK_API StatusCode ovkiLBPImageMode5x5_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int mode, int border) {
  return lbpImage<k5x5Eight>(pSrc, srcStep, pDst, dstStep, roiSize, mode, border);
}
OVK_API StatusCode ovkiLBPImageMode5x5_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int mode, int border) {
  // Sixteen neighbours fill bits 0 to 15, so the output has to be uint16_t.
  return lbpImage<k5x5Sixteen>(pSrc, srcStep, pDst, dstStep, roiSize, mode, border);
}
OVK_API StatusCode ovkiLBPImageMode5x5_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int mode, int border) {
  return lbpImage<k5x5Eight>(pSrc, srcStep, pDst, dstStep, roiSize, mode, border);
}
OVK_API StatusCode ovkiLBPImageMode5x5_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int mode, int border) {
  return lbpImage<k5x5Sixteen>(pSrc, srcStep, pDst, dstStep, roiSize, mode, border);
}
OVK_API StatusCode ovkiLBPImageHorizCorr_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int horShift, int border) {
  // The largest sum is 25 window positions times 8 bits, 200, which fits uint8_t.
  return lbpHorizCorr(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, horShift, border);
}
OVK_API StatusCode ovkiLBPImageHorizCorr_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int horShift, int border) {
  // Here the sum can reach 25 * 16 = 400, too much for 8 bits.
  return lbpHorizCorr(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, horShift, border);
}

}  // extern "C"
