// Exported multiplication scaled to the full range, by images and constants.
#include "image/arith/mulscale.h"
#include "ovki.h"

using namespace ovk::image::mulscale;

extern "C" {

// Both sources are only read, so either may equal pDst. Steps count bytes. When all three steps
// equal the row's byte width, the region runs as one long row. Worked value: 200 * 100 = 20000,
// and (20000 + 1 + 78) >> 8 = 78, the floor of 20000 / 255.
OVK_API StatusCode ovkiMulScale_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// pSrcDst goes in as both second factor and destination. This works because each vector or element
// is loaded from both operands before the result is stored at the same index.
OVK_API StatusCode ovkiMulScale_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Channels need no separate handling, so the region is recast as one channel of triple width: 10
// by 2 pixels become 30 by 2 elements. The size is tested before that recast, so an empty region
// gives StatusBadSize even with a null pointer.
OVK_API StatusCode ovkiMulScale_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The fourth channel is multiplied like the others here; use the AC4 form to keep the
// destination's alpha.
OVK_API StatusCode ovkiMulScale_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Unlike C3 and C4, this layout stays four elements wide down to the row, since the row finds
// alpha by its index (i % 4 == 3). Pointers are tested first, then steps, then size.
OVK_API StatusCode ovkiMulScale_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The constant arrives by value, so its address is never null, and only pSrc and pDst can trigger
// StatusNullPointer.
OVK_API StatusCode ovkiMulCScale_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// Three constants are read from pValue. If all are equal, as in {128, 128, 128}, the call runs as
// one channel of triple width; otherwise rows are multiplied against a buffer of repeated constant
// pixels.
OVK_API StatusCode ovkiMulCScale_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
// The constants are copied to a local array before any pixel is written, so pValue may point into
// the image itself.
OVK_API StatusCode ovkiMulCScale_8u_C3IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// Reads four constants, alpha's included. With {255, 255, 255, 128} the colours pass unchanged and
// an alpha of 200 becomes 100.
OVK_API StatusCode ovkiMulCScale_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_8u_C4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// Only three constants are read, so pValue need not hold a fourth. Equal constants do not take the
// one-channel path here, because that would overwrite alpha.
OVK_API StatusCode ovkiMulCScale_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_8u_AC4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// Steps are still bytes: a contiguous row of 10 pixels has a step of 20. Worked value: 65535 *
// 1000 has high half 999 and low half 64536; they sum to 65535, so the result is 999 + 1 = 1000.
OVK_API StatusCode ovkiMulScale_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The alpha of both sources is ignored.
OVK_API StatusCode ovkiMulScale_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulScale_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_16u_C3IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// With unequal constants, rows are cut into chunks of at most 1024 pixels to match the constant
// buffer: 1500 pixels run as 4096 and then 1904 elements.
OVK_API StatusCode ovkiMulCScale_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_16u_C4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiMulCScale_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
// Chunks hold whole pixels, so alpha stays at every fourth index in each one.
OVK_API StatusCode ovkiMulCScale_16u_AC4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}

}  // extern "C"
