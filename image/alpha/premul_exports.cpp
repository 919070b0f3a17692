// Exported premultiplication, 8u and 16u.
#include "image/alpha/premul.h"
#include "ovki.h"

using namespace ovk::image::alpha;

extern "C" {

// Each pixel's colours are scaled by its own fourth sample, which is written back unchanged.
// premul::images checks pointers and size, then runs rowAC4 on each row: whole vector blocks
// first, the scalar loop for the pixels left over. For (200, 100, 50, 128) the first colour gives
// t = 200 * 128 + 128 = 25728, then (25728 + 100) >> 8 = 100, and the pixel becomes (100, 50, 25,
// 128).
OVK_API StatusCode ovkiAlphaPremul_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  // The 0 only fills the alpha parameter: with kConst false the rows take alpha from the image, so
  // this value reaches no sample.
  return premul::images<uint8_t, 0, false>(pSrc, srcStep, 0, pDst, dstStep, roiSize);
}
// Working in place is possible because a whole block or pixel, alpha included, is loaded before
// anything is stored over it. Repeating the call scales again: with alpha 128 a colour of 200
// becomes 100, then 50.
OVK_API StatusCode ovkiAlphaPremul_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 0, false>(pSrcDst, srcDstStep, 0, pSrcDst, srcDstStep, roiSize);
}
// Both pointer tables and all eight plane pointers are tested before a row is touched. Plane 3 of
// the source is read again for each colour plane, so a colour destination overlapping it would
// change the alpha used for later planes.
OVK_API StatusCode ovkiAlphaPremul_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize) {
  return premul::planes<uint8_t, false, true>(pSrc, srcStep, 0, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremul_8u_AP4IR(uint8_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize) {
  // kCopyAlpha is false because plane 3 is already where it belongs: it is read as alpha and not
  // written.
  return premul::planes<uint8_t, false, false>(pSrcDst, srcDstStep, 0, pSrcDst, srcDstStep, roiSize);
}
// An alpha of 255 returns every sample unchanged and 0 clears them all; neither has a separate
// path.
OVK_API StatusCode ovkiAlphaPremulC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t alpha, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 1, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_8u_C1IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 1, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// A row is one run of width * 3 samples, so the channels need no separate handling.
OVK_API StatusCode ovkiAlphaPremulC_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t alpha, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 3, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_8u_C3IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 3, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// The fourth sample is scaled like the others: with alpha 128 a fourth sample of 64 becomes 32,
// where the AC4 form would store 128.
OVK_API StatusCode ovkiAlphaPremulC_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t alpha, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 4, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_8u_C4IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 4, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// The source's fourth sample has no effect on the result; the constant takes its place.
OVK_API StatusCode ovkiAlphaPremulC_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t alpha, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 0, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_8u_AC4IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint8_t, 0, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// Plane 3 of the source is not read, yet its pointer must be non-null because planes tests all
// four.
OVK_API StatusCode ovkiAlphaPremulC_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t alpha, uint8_t* const pDst[4], int dstStep, ImageSize roiSize) {
  return premul::planes<uint8_t, true, false>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_8u_AP4IR(uint8_t alpha, uint8_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize) {
  return premul::planes<uint8_t, true, false>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// 16u rows use the scalar loop alone, as the vector path is compiled in for one-byte samples only.
// A colour of 40000 with alpha 32768 becomes 20000.
OVK_API StatusCode ovkiAlphaPremul_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 0, false>(pSrc, srcStep, 0, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremul_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 0, false>(pSrcDst, srcDstStep, 0, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremul_16u_AP4R(const uint16_t* const pSrc[4], int srcStep, uint16_t* const pDst[4], int dstStep, ImageSize roiSize) {
  return premul::planes<uint16_t, false, true>(pSrc, srcStep, 0, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremul_16u_AP4IR(uint16_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize) {
  // As for 8u, the first flag selects per-pixel alpha and the second leaves plane 3 alone.
  return premul::planes<uint16_t, false, false>(pSrcDst, srcDstStep, 0, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t alpha, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 1, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_16u_C1IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 1, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// Full opacity is 65535 here, so an alpha of 255 would turn nearly everything black.
OVK_API StatusCode ovkiAlphaPremulC_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t alpha, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 3, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_16u_C3IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 3, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t alpha, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 4, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_16u_C4IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 4, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// The constant itself is stored as the fourth sample, in the 16u range.
OVK_API StatusCode ovkiAlphaPremulC_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t alpha, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 0, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_16u_AC4IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return premul::images<uint16_t, 0, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAlphaPremulC_16u_AP4R(const uint16_t* const pSrc[4], int srcStep, uint16_t alpha, uint16_t* const pDst[4], int dstStep, ImageSize roiSize) {
  return premul::planes<uint16_t, true, false>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
// After the colour planes are scaled, plane 3 is overwritten with alpha, so its earlier contents
// are lost.
OVK_API StatusCode ovkiAlphaPremulC_16u_AP4IR(uint16_t alpha, uint16_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize) {
  return premul::planes<uint16_t, true, false>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}

}  // extern "C"
