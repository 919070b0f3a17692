// Exported 8-bit conversions between RGB or BGR and BT.601 studio-range
// YCbCr 4:2:2.
#include "color/yuv/ycc422.h"
#include "ovkcc.h"

using namespace ovk::color;
using namespace ovk::color::ycc422;
using ovk::sampling::kCbYCr;
using ovk::sampling::kYCbCr;
using ovk::sampling::kYCrCb;

namespace {
// The aliases below differ in where the block formula yields to IC4. At width 58, k8 gives it 48
// pixels and leaves 10, k16 gives 32 and leaves 26, and k4 gives 56 and leaves 2.
constexpr auto kV = Alpha::kValue;
using Ic1R32 = FromPacked<IC1, Split::k8, Alpha::kKeep>;
using Ic1R32A = FromPacked<IC1, Split::k8, kV>;
using Ic1R64 = FromPacked<IC1, Split::k16, Alpha::kKeep>;
using Ic2R16A = FromPacked<IC2, Split::k4, kV>;
}  // namespace

extern "C" {

// Accepts width 1, which has no pair and goes wholly to the lone-pixel form. Width 5 makes two
// pairs, and pixel 4 goes to LoneFc1<8192>.
OVK_API StatusCode ovkiRGBToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPairs<ToFull1, 1, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr); }
// The byte order is a run-time argument, so this shares the instantiation above and computes the
// same values, only placed differently.
OVK_API StatusCode ovkiRGBToYCrCb422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPairs<ToFull1, 1, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize, kYCrCb); }
// kMinW is 2, so width 1 is tested as 0 and refused, though the RGB exports above take it. Width 3
// is tested as 1 and passes.
OVK_API StatusCode ovkiBGRToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPairs<ToFull1, 2, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr); }
// ToFull2 differs from ToFull1 only in the constant of the lone-pixel form, so only the last pixel
// of an odd width can differ from the three-channel result.
OVK_API StatusCode ovkiBGRToYCbCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPairs<ToFull2, 2, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr); }
// Unlike the YCbCr export above, this one accepts width 1.
OVK_API StatusCode ovkiBGRToCbYCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPairs<ToFull2, 1, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize, kCbYCr); }
// One srcStep serves all three source planes. At width 7 the three pairs split into two for
// PairFc2 and one for PairFc1<65536>, and pixel 6 goes to LoneFc1<32768>.
OVK_API StatusCode ovkiRGBToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPairs<ToPartialC2>(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr); }
OVK_API StatusCode ovkiRGBToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPairs<ToPartialC2>(pSrc, srcStep, pDst, dstStep, roiSize, kYCrCb); }
// Each destination plane has its own step. Null planes are reported before a bad size, the reverse
// of the planar-source exports above, and width 1 is refused.
OVK_API StatusCode ovkiRGBToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToPartialP3, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToPartialP3, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The block part covers multiples of 8 pairs instead of 2: width 38 has 19 pairs, so PairFc2 takes
// 16 and PairFc1<16384> takes 3, where ToPartialP3 would split them 18 and 1.
OVK_API StatusCode ovkiBGRToYCbCr422_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToSixteensP3, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize); }

OVK_API StatusCode ovkiYCbCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<Ic1R32, 1, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr); }
// The only packed-to-interleaved export with a minimum width of 2; the others convert a single
// pixel.
OVK_API StatusCode ovkiYCbCr422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<Ic1R32, 2, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr); }
OVK_API StatusCode ovkiYCrCb422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<Ic1R32, 1, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize, kYCrCb); }
OVK_API StatusCode ovkiYCrCb422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<Ic1R32, 1, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize, kYCrCb); }
// The final true is kOwnBoth. A row of 5 pixels ends at byte 9 with the last pixel's Y and Cb, and
// its Cr would lie at byte 11, past the row.
OVK_API StatusCode ovkiYCbCr422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<Ic1R32A, 1, 4, false, true>(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr, alpha); }
OVK_API StatusCode ovkiYCbCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<Ic1R32A, 1, 4, true, true>(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr, alpha); }
// kOwnBoth stays false for the YCrCb order, so the four-channel exports do not all treat an odd
// last pixel alike.
OVK_API StatusCode ovkiYCrCb422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<Ic1R32A, 1, 4, false>(pSrc, srcStep, pDst, dstStep, roiSize, kYCrCb, alpha); }
OVK_API StatusCode ovkiYCrCb422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<Ic1R32A, 1, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize, kYCrCb, alpha); }
OVK_API StatusCode ovkiCbYCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<Ic1R64, 1, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize, kCbYCr); }
// Uses IC2 instead of the IC1 of the other exports in this group, over multiples of 8 pixels.
OVK_API StatusCode ovkiCbYCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<Ic2R16A, 1, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize, kCbYCr, alpha); }

// At width 35, IC1 takes 32 pixels and IC6Biased two, and pixel 34 keeps what the destination
// held; the status is still StatusOk.
OVK_API StatusCode ovkiYCbCr422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPacked<FromPlanes<Split::k16>, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The smaller k8 block moves the handover: at width 50, IC1 covers 48 pixels here but 32 in the
// RGB export.
OVK_API StatusCode ovkiYCbCr422ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPacked<FromPlanes<Split::k8>, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// One dstStep serves all three planes, and a bad size is reported before a null plane. At width 7,
// IC3 takes 4 pixels, and IC6Biased takes the remaining pair and the lone pixel.
OVK_API StatusCode ovkiYCbCr422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return pairsToPlanes(pSrc, srcStep, pDst, dstStep, roiSize, kYCbCr); }
OVK_API StatusCode ovkiYCrCb422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return pairsToPlanes(pSrc, srcStep, pDst, dstStep, roiSize, kYCrCb); }

}  // extern "C"
