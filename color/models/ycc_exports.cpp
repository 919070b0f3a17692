// Exported conversions between RGB and photographic YCC.
#include "color/models/rows.h"
#include "color/models/ycc.h"
#include "color/yuv/yuv444.h"
#include "ovkcc.h"

using namespace ovk::color::models;

namespace {
using u16 = std::uint16_t;
using s16 = std::int16_t;
using ovk::color::Alpha;
using ovk::color::packedWholeImage;
using ovk::color::Whole;
using Fwd3 = Whole<ycc::YccFwd8u>;
using Fwd4 = Whole<ycc::YccFwd8u, Alpha::kZero>;
using Inv3 = Whole<ycc::YccInv8u>;
using Inv4 = Whole<ycc::YccInv8u, Alpha::kZero>;
}  // namespace

extern "C" {

// No argument is tested here: pointers, steps and size go unchanged to packedWholeImage, and its
// status is the result. The 8-bit entries take this whole-image path with a Whole kernel, while
// the 16-bit and float entries run a row function through rows, so a change to one driver does not
// reach the other.
OVK_API StatusCode ovkiRGBToYCC_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedWholeImage<Fwd3, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Four-channel 8-bit entries need their own kernel type, because Alpha::kZero is part of Whole's
// type; Fwd3 is built with the default setting instead. Kernel and both channel counts therefore
// have to be changed together.
OVK_API StatusCode ovkiRGBToYCC_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedWholeImage<Fwd4, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The row function is a template argument, so it is fixed at compile time, and its sample type has
// to agree with the u16 given to rows.
OVK_API StatusCode ovkiRGBToYCC_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, ycc::rgbToYcc16u<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYCC_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, ycc::rgbToYcc16u<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Forward conversion names a separate function for signed samples, whereas the inverse entries
// instantiate the single template yccToRgb16 for both 16-bit types.
OVK_API StatusCode ovkiRGBToYCC_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, ycc::rgbToYcc16s<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYCC_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, ycc::rgbToYcc16s<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYCC_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, ycc::rgbToYcc32f<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYCC_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, ycc::rgbToYcc32f<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCCToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedWholeImage<Inv3, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCCToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedWholeImage<Inv4, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The sample type is written twice, once for rows and once for yccToRgb16, and the two must stay
// equal; the trailing 3 or 4 is all that separates the C3 entry from its AC4 partner.
OVK_API StatusCode ovkiYCCToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, ycc::yccToRgb16<u16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCCToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, ycc::yccToRgb16<u16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCCToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, ycc::yccToRgb16<s16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCCToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, ycc::yccToRgb16<s16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCCToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, ycc::yccToRgb32f<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCCToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, ycc::yccToRgb32f<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }

}  // extern "C"
