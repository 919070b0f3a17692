// Exported 8-bit BT.709 conversions between BGR and YCbCr (HDTV and CSC).
#include "color/yuv/yuv444.h"
#include "color/yuv/yuv709.h"
#include "ovkcc.h"

using namespace ovk::color;
using namespace ovk::color::yuv709;

namespace {
// Plans given kV use the alpha argument of the call; From without it falls back to Alpha::kKeep.
constexpr auto kV = Alpha::kValue;
using Csc444 = Plan<CscBlock<4>, CscTail, Split::k16>;
using Csc444A = Plan<CscBlock<4>, CscTail, Split::k16, kV>;
}  // namespace

extern "C" {

// With Split::k8 the block form covers 16 fl(W / 16) columns: width 28 gives 16 in blocks and 12
// in the tail form. A width or height below 2 is refused, because the halved size is what gets
// tested.
OVK_API StatusCode ovkiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return bgrToPlanes<To420<Csc, Split::k8, true>, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Runs the same plan as the YCbCr form, so the samples are equal; only the planes they land in, 1
// and 2, are exchanged.
OVK_API StatusCode ovkiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return bgrToPlanes<To420<Csc, Split::k8, true>, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Split::k4 moves the boundary to 8 fl(W / 8): width 28 now gives 24 block columns and 4 in the
// tail. kDiff is false as well, so the three-byte plan is no substitute.
OVK_API StatusCode ovkiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return bgrToPlanes<To420<Csc, Split::k4, false>, 4, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return bgrToPlanes<To420<Csc, Split::k4, false>, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return bgrToPlanes<To420<Hdtv, Split::k4, false>, 4, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return bgrToPairs<To420<Csc, Split::k8, true>, 3>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
// Unlike the three-plane AC4 form, this plan has kDiff true and replaces the default M::c0 with
// 16400, so the two need separate plans.
OVK_API StatusCode ovkiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return bgrToPairs<To420<Csc, Split::k4, true, 16400>, 4>(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
// Odd widths return StatusOk here, unlike the 4:2:0 exports: LoneHdtv takes the last pixel.
OVK_API StatusCode ovkiBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return bgrToCbYCr<3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return bgrToCbYCr<4>(pSrc, srcStep, pDst, dstStep, roiSize); }

// The last false is kPlanesAfterSize, which sets the order of the argument tests and so which
// status wins when several arguments are bad.
OVK_API StatusCode ovkiYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return planesToPacked<Csc444, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return planesToPacked<Csc444A, 4, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
// A null srcStep is refused before subIn can read it, but a null pSrc or pDst is left to
// checkPlanes.
OVK_API StatusCode ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return planes420ToBgr<From<HdtvBlock, HdtvTail, Split::k8, kV>, 4>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }
// Takes CscBlock<0>, not the CscBlock<4> of the 4:4:4 plans, though both share CscTail.
OVK_API StatusCode ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return planes420ToBgr<From<CscBlock<0>, CscTail, Split::k8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return cbYCrToBgr<From<HdtvBlock, HdtvTail, Split::k4>, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Same block, tail and split as the three-byte form; only kV and the stride differ, so a kernel
// change belongs in both.
OVK_API StatusCode ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return cbYCrToBgr<From<HdtvBlock, HdtvTail, Split::k4, kV>, 4>(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }

}  // extern "C"
