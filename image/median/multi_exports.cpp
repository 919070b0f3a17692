// Exported multichannel bordered medians.
#include "image/median/multi.h"
#include "ovki.h"

using namespace ovk::image::median;

extern "C" {

// A null pBuffer is refused even for a 1 x 1 mask, which only copies rows and never touches it.
// The buffer's length is not passed in: the engine is told it has what bufferSize computes for
// this roi, mask, type and channel count.
OVK_API StatusCode ovkiFilterMedianBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<uint8_t, 3, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}
// A constant border reads four values here and the fourth channel is filtered like the rest, so a
// caller who needs it kept must use the AC4 entry.
OVK_API StatusCode ovkiFilterMedianBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<uint8_t, 4, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}
// Three channels filtered out of four stored rule out the whole-row networks, so even a 3 x 3 mask
// gathers each channel into planes, 8192 / 3 - 2 = 2728 pixels a block.
OVK_API StatusCode ovkiFilterMedianBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<uint8_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}
// pBuffer may start at an odd address: the 16-bit scratch begins at the next even one, and the + 2
// in its size covers the skipped byte.
OVK_API StatusCode ovkiFilterMedianBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<uint16_t, 3, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}
OVK_API StatusCode ovkiFilterMedianBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<uint16_t, 4, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}
// Square masks from 89 x 89 up leave too small a block (8192 / 89 - 88 = 4, under kMinBlock) and
// select per pixel; 87 x 87 still gets 94 - 86 = 8.
OVK_API StatusCode ovkiFilterMedianBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<uint16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}
// The signed element type matters: selection orders -1 below 0, where the same bits as uint16_t
// would rank highest.
OVK_API StatusCode ovkiFilterMedianBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<int16_t, 3, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}
OVK_API StatusCode ovkiFilterMedianBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<int16_t, 4, false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}
// A 1 x 1 mask copies 6 of each pixel's 8 bytes, which leaves the fourth channel unwritten there
// too.
OVK_API StatusCode ovkiFilterMedianBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return medianBorderMulti<int16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, borderType, pBorderValue,
                                                   pBuffer);
}

}  // extern "C"
