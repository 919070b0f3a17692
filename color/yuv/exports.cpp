// Exported 8-bit 4:4:4 conversions between RGB and BT.601 YUV and YCbCr.
#include "color/yuv/yuv444.h"
#include "ovkcc.h"

using namespace ovk::color;

namespace {
using P = ovk::color::Alpha;
// RGB to YUV.
using YuvC3Vnni = Whole<FY1<false>>;
using YuvC3 = Plan<FY2, FY4<false>, Split::k16>;
using YuvAC4Vnni = Whole<FY1<true>, P::kZero>;
using YuvAC4 = Whole<FY4<true>>;
// YUV to RGB.
using RgbC3Vnni = Plan<IY7<true>, IY7<false>, Split::k16>;
using RgbC3 = Plan<IY1, IY4, Split::k8>;
using RgbAC4Vnni = Plan<IY7<true>, IY7<false>, Split::k16, P::kZero>;
using RgbAC4 = Whole<IY4>;
// RGB to YCbCr.
using YccVnni = Whole<FC1>;
using YccC3 = Plan<FC2, FC1, Split::k16>;
using YccAC4Vnni = Whole<FC1, P::kZero>;
using YccAC4 = Plan<FC2, FC1, Split::k16, P::kZero, P::kKeep>;
}  // namespace

extern "C" {

// The two plan arguments are alternatives for the same conversion and are built from different
// forms, so an edit to one leaves the other as it was. The trailing 3, 3 are the bytes per pixel
// of source and destination.
OVK_API StatusCode ovkiRGBToYUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<YuvC3Vnni, YuvC3, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The first plan names kZero for the fourth byte; the second names no policy and so takes the
// template's default.
OVK_API StatusCode ovkiRGBToYUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<YuvAC4Vnni, YuvAC4, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize); }
// An array bound on a parameter is not checked by the language, so the caller must supply three
// pointers on each side. Each side has a single step, so its three planes must share one pitch.
OVK_API StatusCode ovkiRGBToYUV_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return planesToPlanes<Plan<FY2, FY3, Split::k16>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Uses the same pair of forms as YuvC3 but with k8 in place of k16, so the two exports need not
// change form at the same pixel.
OVK_API StatusCode ovkiRGBToYUV_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return packedToPlanes<Plan<FY2, FY4<false>, Split::k8>, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// No plan is chosen here. The destination needs four plane pointers, with one dstStep for them
// all.
OVK_API StatusCode ovkiRGBToYUV_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize) { return rgbToYuvAC4P4(pSrc, srcStep, pDst, dstStep, roiSize); }
// The alternatives differ in their split as well as their forms: k16 in the first, k8 in the
// second.
OVK_API StatusCode ovkiYUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<RgbC3Vnni, RgbC3, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<RgbAC4Vnni, RgbAC4, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Takes one form for planar output, while the packed P3C3R export pairs that form with another.
OVK_API StatusCode ovkiYUVToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return planesToPlanes<Whole<IY5>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYUVToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPacked<Plan<IY2, IY5, Split::k16>, 3, false, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The same plan is given twice, so the result does not depend on which one is picked. Pixels grow
// from 3 to 4 bytes: a row 10 wide reads 30 bytes and writes 40, with alpha as the fourth byte.
OVK_API StatusCode ovkiYUVToRGB_8u_C3C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return packedToPacked<Plan<IY3, IY6, Split::k8, P::kValue>, Plan<IY3, IY6, Split::k8, P::kValue>, 3, 4>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }

OVK_API StatusCode ovkiRGBToYCbCr_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<YccVnni, YccC3, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The second plan names both kZero and kKeep, whereas the first names kZero alone, so the fourth
// byte depends on the plan in use.
OVK_API StatusCode ovkiRGBToYCbCr_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<YccAC4Vnni, YccAC4, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYCbCr_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return rgbToYCbCrP3(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYCbCr_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return packedToPlanes<YccC3, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Shares its plan with the C3P3 export; just the source pixel size differs. Pixel 2 starts at byte
// 8 here and at byte 6 there, and the fourth source byte has no output plane.
OVK_API StatusCode ovkiRGBToYCbCr_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return packedToPlanes<YccC3, 4, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCrToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<Plan<IC1, IC4, Split::kStep4or8>, Plan<IC1, IC4, Split::kStep4or8>, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCrToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<Whole<IC6>, Whole<IC6>, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Planar output has its own pair of forms; the packed P3C3R export splits at k4 too, but with
// other forms.
OVK_API StatusCode ovkiYCbCrToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return planesToPlanes<Plan<IC3, IC5, Split::k4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCrToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPacked<Plan<IC1, IC4, Split::k4>, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Differs from the RGB export above in one flag, which selects blue-first order, so a change of
// plan belongs in both.
OVK_API StatusCode ovkiYCbCrToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPacked<Plan<IC1, IC4, Split::k4>, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCrToRGB_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return planesToPacked<Plan<IC2, IC4, Split::k8, P::kValue>, 4, false, true>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
// Unlike the three-channel pair, this differs from its RGB counterpart in more than channel order:
// it uses one form throughout and another final flag, so do not assume its output is that export's
// with red and blue swapped.
OVK_API StatusCode ovkiYCbCrToBGR_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return planesToPacked<Whole<IC2, P::kValue>, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }

}  // extern "C"
