// Exported YCoCg conversions: 8-bit RGB and BGR, signed 16-bit BGR.
#include "color/models/ycocg.h"
#include "ovkcc.h"

using namespace ovk::color::models::ycocg;
using u8 = std::uint8_t;
using s16 = std::int16_t;
using s32 = std::int32_t;

extern "C" {

// The 8-bit planes hold chroma offset by 128, so the top value is lost. Red (255, 0, 0) gives Y =
// 257 >> 2 = 64, Co = 128 + 128 = 256 stored as 255, and Cg = -64 + 128 = 64.
OVK_API StatusCode ovkiRGBToYCoCg_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<PlainTo8u, u8, u8, 3, false, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Undoing the red example (64, 255, 64) gives R = 255, G = 0 and B = 64 - 255 - 64 + 256 = 1, so
// the trip is not exact. An empty region is StatusOk here but StatusBadSize in the forward entry.
OVK_API StatusCode ovkiYCoCgToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return fromPlanes<PlainFrom8u, u8, u8, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// No clamp is needed with 16-bit planes: 8-bit input keeps Y in 0..255 and both chroma values in
// -127..128. Chroma is stored without the 128 offset, so these planes do not suit the 8-bit
// inverse.
OVK_API StatusCode ovkiBGRToYCoCg_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Plain<false>, u8, s16, 3, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The 4 only widens the pixel stride; the fourth sample is never read.
OVK_API StatusCode ovkiBGRToYCoCg_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Plain<false>, u8, s16, 4, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Lifting loses nothing: R = 200, G = 100, B = 50 gives Co = 150, t = 125, Cg = -25 and Y = 125 -
// 13 = 112. Chroma spans -255..255, which needs the wider plane type.
OVK_API StatusCode ovkiBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Lifting<false>, u8, s16, 3, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Lifting<false>, u8, s16, 4, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Wrapping comes before clamping, so Y = 30000 with Cg = 10000 makes 40000, wraps to -25536 and
// stores green as 0, not 255.
OVK_API StatusCode ovkiYCoCgToBGR_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return fromPlanes<PlainWrapped<true>, s16, u8, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The caller's alpha goes unchanged into the fourth sample of each pixel; no plane supplies it.
OVK_API StatusCode ovkiYCoCgToBGR_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return fromPlanes<PlainWrapped<true>, s16, u8, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
// Planes must come from the Rev forward form. For (112, 150, -25), t = 112 + 13 = 125, B = 125 -
// 75 = 50, G = 100 and R = 200, the original pixel.
OVK_API StatusCode ovkiYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return fromPlanes<LiftingBack<true>, s16, u8, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return fromPlanes<LiftingBack<true>, s16, u8, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }

// Saturation matters at one extreme: R = 32767 with B = -32768 gives Co = 65536 >> 1 = 32768,
// stored as 32767.
OVK_API StatusCode ovkiSBGRToYCoCg_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Plain<true>, s16, s16, 3, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiSBGRToYCoCg_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Plain<true>, s16, s16, 4, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// 32-bit planes hold 32768 as it is, so the form without saturation is used.
OVK_API StatusCode ovkiSBGRToYCoCg_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Plain<false>, s16, s32, 3, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The last template argument is chosen entry by entry: false here makes a zero width return
// StatusOk.
OVK_API StatusCode ovkiSBGRToYCoCg_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Plain<false>, s16, s32, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Each step wraps modulo 65536 and the inverse wraps the same way, so the round trip stays exact:
// R = 32767, B = -32768 stores Co = 65535 as -1, and B + Co wraps back to 32767.
OVK_API StatusCode ovkiSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Lifting<true>, s16, s16, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Lifting<true>, s16, s16, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Lifting<false>, s16, s32, 3, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize) { return toPlanes<Lifting<false>, s16, s32, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCoCgToSBGR_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return fromPlanes<PlainWrapped<false>, s16, s16, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCoCgToSBGR_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t alpha) { return fromPlanes<PlainWrapped<false>, s16, s16, 4, true, true>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
// Results are wrapped to 16 bits, not saturated, so a sum of 32768 is stored as -32768.
OVK_API StatusCode ovkiYCoCgToSBGR_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return fromPlanes<PlainWrapped<false>, s32, s16, 3, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCoCgToSBGR_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t alpha) { return fromPlanes<PlainWrapped<false>, s32, s16, 4, true, true>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
OVK_API StatusCode ovkiYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return fromPlanes<LiftingBack<false>, s16, s16, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t alpha) { return fromPlanes<LiftingBack<false>, s16, s16, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
// Although each step is cut to 16 bits, unwrapped 32-bit lifting planes still restore exactly,
// since t and the three samples all fit in 16 bits.
OVK_API StatusCode ovkiYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return fromPlanes<LiftingBack<false>, s32, s16, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t alpha) { return fromPlanes<LiftingBack<false>, s32, s16, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }

}  // extern "C"
