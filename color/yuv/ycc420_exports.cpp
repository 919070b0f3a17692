// Exported 8-bit conversions between RGB or BGR and BT.601 studio-range
// YCbCr 4:2:0 and 4:1:1.
#include "color/yuv/ycc420.h"
#include "ovkcc.h"

using namespace ovk::color;
using namespace ovk::color::ycc420;

namespace {
// FromSub defaults to Alpha::kKeep, so a four-channel export built on it has to name kV for its
// alpha argument to be written.
constexpr auto kV = Alpha::kValue;
}

extern "C" {

// The size test runs on the halved size, so a width or height of 1 becomes 0 and is refused, after
// the pointers. A 5 x 4 image passes as 2 x 2, is converted in full, and then returns
// StatusSizeNotSubsamplingMultiple because 5 is odd.
OVK_API StatusCode ovkiBGRToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToPlanes, 3, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The last template argument makes planesOf exchange entries 1 and 2 of both arrays, so Cb goes to
// pDst[2] with dstStep[2]. Pointer and step have to move together, since the two chroma planes may
// have different steps.
OVK_API StatusCode ovkiBGRToYCrCb420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToPlanes, 3, true, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// With kMin2 false the real size is tested and a bad size is reported ahead of a null plane, so a
// 1 x 1 image is accepted here but not by the BGR exports. It still returns the odd-size warning.
OVK_API StatusCode ovkiRGBToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToPlanes, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Shares ToPlanes with the three-channel form, so the change of arithmetic falls at the same
// pixel: at width 37 the first 32 use the block form and the last 5 the 16.16 form.
OVK_API StatusCode ovkiBGRToYCbCr420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToPlanes, 4, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToPlanes, 4, true, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Takes RGB order yet keeps the 2 x 2 minimum and pointers-first test of the BGR exports, unlike
// the three-channel RGB export above.
OVK_API StatusCode ovkiRGBToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToPlanes<ToPlanes, 4, false, true, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// packedTo411 fixes the channel swap to true, so it serves BGR sources only. Width 3 gives 3 / 4 =
// 0 and is refused; width 10 is converted and then warns, as 10 mod 4 is 2. An odd height brings
// no warning.
OVK_API StatusCode ovkiBGRToYCbCr411_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedTo411<3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCbCr411_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedTo411<4>(pSrc, srcStep, pDst, dstStep, roiSize); }

// The Split argument sets where IC1 hands over to IC5, so changing it can change pixel values. At
// width 50, k16 gives 32 pixels to IC1 and 18 to IC5, while k8 in the BGR export below gives 48
// and 2.
OVK_API StatusCode ovkiYCbCr420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPacked<FromSub<IC1, Split::k16>, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPacked<FromSub<IC1, Split::k8>, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// kAll hands every pair to IcAbsolute, so the IC5 tail gets none and the formula does not depend
// on the width.
OVK_API StatusCode ovkiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return planesToPacked<FromSub<IcAbsolute, Split::kAll, kV>, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
// The final true says that pSrc[1] holds Cr; planesOf passes on pSrc[2] with srcStep[2] as Cb. IC2
// runs over multiples of 8 pixels.
OVK_API StatusCode ovkiYCrCb420ToRGB_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return planesToPacked<FromSub<IC2, Split::k4, kV>, 4, false, true>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
// At width 10 there are two runs: pixels 0 to 7 take chroma i >> 2, and pixels 8 and 9 reuse
// chroma sample 1. The width / 4 test must come first, since with no whole run the tail would
// index chroma at -1. Leftover pixels bring no warning, unlike in the forward 4:1:1 exports.
OVK_API StatusCode ovkiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return planes411ToBgr<3>(pSrc, srcStep, pDst, dstStep, roiSize); }
// planes411ToBgr picks Alpha::kValue itself from the stride of 4, so kV is not named here.
OVK_API StatusCode ovkiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return planes411ToBgr<4>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }

// Uses BlockQ14Ycc for both block and tail, so the result does not depend on where a block ends,
// unlike the three exports below.
OVK_API StatusCode ovkiRGBToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return packedToPairs<ToPairsQ14, 3, false>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
// k4 ends the BlockRounded part at a multiple of 8 pixels: width 30 gives 24 to it and 6 to
// BlockFc1. With k8, as in the three-channel BGR export, the same row splits 16 and 14.
OVK_API StatusCode ovkiRGBToYCbCr420_8u_C4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return packedToPairs<ToPairs<Split::k4>, 4, false>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return packedToPairs<ToPairs<Split::k8>, 3, true>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCbCr420_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return packedToPairs<ToPairs<Split::k4>, 4, true>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }

// Null pointers are reported before a bad size. A 4 x 3 image is converted and then returns the
// warning, because the odd test covers height as well as width.
OVK_API StatusCode ovkiYCbCr420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<FromSub<IC1, Split::k8>, 3, false, false>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<FromSub<IC1, Split::k8>, 3, true, false>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize); }
// Only the kCrFirst flag differs from the CbCr export: the exchange happens inside each chroma
// pair, so one pointer and one step still serve both components.
OVK_API StatusCode ovkiYCrCb420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCrCb, int srcCrCbStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<FromSub<IC1, Split::k8>, 3, false, true>(pSrcY, srcYStep, pSrcCrCb, srcCrCbStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCrCb420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCrCb, int srcCrCbStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pairsToPacked<FromSub<IC1, Split::k8>, 3, true, true>(pSrcY, srcYStep, pSrcCrCb, srcCrCbStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<FromSub<IC1, Split::k8, kV>, 4, false, false>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, alpha); }
OVK_API StatusCode ovkiYCbCr420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<FromSub<IC1, Split::k8, kV>, 4, true, false>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, alpha); }
// The last true is kSizeFirst: when the size is bad and a pointer is null, this export and its BGR
// twin return StatusBadSize, where the other chroma-pair exports return StatusNullPointer.
OVK_API StatusCode ovkiYCrCb420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCrCb, int srcCrCbStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<FromSub<IC1, Split::k8, kV>, 4, false, true, true>(pSrcY, srcYStep, pSrcCrCb, srcCrCbStep, pDst, dstStep, roiSize, alpha); }
OVK_API StatusCode ovkiYCrCb420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCrCb, int srcCrCbStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return pairsToPacked<FromSub<IC1, Split::k8, kV>, 4, true, true, true>(pSrcY, srcYStep, pSrcCrCb, srcCrCbStep, pDst, dstStep, roiSize, alpha); }

}  // extern "C"
