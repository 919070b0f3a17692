// Exported color keys: CompColorKey (8u, 16u, 16s) and the 8u AC4
// compositing with a color key.
#include "image/compare/color_key.h"
#include "ovki.h"

using namespace ovk::image;
using namespace ovk::image::colorkey;

extern "C" {

OVK_API StatusCode ovkiCompColorKey_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t colorKey) {
  // The key comes by value and compColorKeyC1 passes on its address, so only the image pointers
  // can cause StatusNullPointer here.
  return compColorKeyC1<uint8_t>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
OVK_API StatusCode ovkiCompColorKey_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t colorKey[3]) {
  // The array parameter is really a pointer: its length is not enforced, and a null key returns
  // StatusNullPointer.
  return compColorKey<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
OVK_API StatusCode ovkiCompColorKey_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t colorKey[4]) {
  // Four bytes compare as one 32-bit word, so the fourth channel must match too and is copied with
  // the rest.
  return compColorKey<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
OVK_API StatusCode ovkiCompColorKey_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t colorKey) {
  return compColorKeyC1<uint16_t>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
OVK_API StatusCode ovkiCompColorKey_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t colorKey[3]) {
  // A six-byte pixel fits no single word, so row compares and copies it sample by sample.
  return compColorKey<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
OVK_API StatusCode ovkiCompColorKey_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t colorKey[4]) {
  return compColorKey<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
OVK_API StatusCode ovkiCompColorKey_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t colorKey) {
  // Equality depends on the bits alone, so signed samples can use the 16u body. The key must be
  // cast the same way: -1 becomes 65535, which is how a stored -1 reads as uint16_t.
  return compColorKeyC1<uint16_t>(as<uint16_t>(pSrc1), src1Step, as<uint16_t>(pSrc2), src2Step, as<uint16_t>(pDst), dstStep, roiSize, static_cast<uint16_t>(colorKey));
}
OVK_API StatusCode ovkiCompColorKey_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t colorKey[3]) {
  return compColorKey<uint16_t, 3>(as<uint16_t>(pSrc1), src1Step, as<uint16_t>(pSrc2), src2Step, as<uint16_t>(pDst), dstStep, roiSize, as<uint16_t>(colorKey));
}
OVK_API StatusCode ovkiCompColorKey_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t colorKey[4]) {
  return compColorKey<uint16_t, 4>(as<uint16_t>(pSrc1), src1Step, as<uint16_t>(pSrc2), src2Step, as<uint16_t>(pDst), dstStep, roiSize, as<uint16_t>(colorKey));
}
OVK_API StatusCode ovkiAlphaCompColorKey_8u_AC4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t colorKey[4], AlphaOp alphaType) {
  // alphaType indexes a table of six row functions, so alpha::check has to run before the lookup.
  // A pixel matching the key takes image 2's colours even if alpha2 is 0. Other results are
  // limited to a byte: Plus with both opacities 255 and samples 200 and 100 gives about 300,
  // stored as 255.
  return alphaCompColorKey(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, colorKey, alphaType);
}

}  // extern "C"
