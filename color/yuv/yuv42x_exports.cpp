// Exported 8-bit conversions between RGB and BT.601 YUV with 4:2:2 and 4:2:0
// chroma.
#include "color/yuv/yuv42x.h"
#include "ovkcc.h"

using namespace ovk::color;
using namespace ovk::color::yuv42x;

extern "C" {

// The plan is chosen once for the whole region: the aligned one needs pSrc, the three plane
// pointers and all four steps at multiples of 16. The steps share one OR, so 48, 16, 16, 16 give
// 48 & 15 = 0 and pass, while a single 24 leaves 8 and selects the general plan. An odd width
// still returns StatusOk, since LoneQ15 takes the last pixel.
OVK_API StatusCode ovkiRGBToYUV422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToSub<false, ToC3P3General, ToC3P3Aligned>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYUV422_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], ImageSize imgSize) { return rgbToYuv422C3P3(pSrc, pDst, imgSize); }
OVK_API StatusCode ovkiRGBToYUV422_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return planesToSub<false, ToP3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYUV422_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], ImageSize imgSize) { return rgbToYuv422P3(pSrc, pDst, imgSize); }
OVK_API StatusCode ovkiRGBToYUV422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rgbToYuv422C3C2(pSrc, srcStep, pDst, dstStep, roiSize); }
// The odd-size status comes after the conversion has run: 5 x 4 gives (5 | 4) & 1 = 1 and
// StatusSizeNotSubsamplingMultiple, 4 x 6 gives 0 and StatusOk. A caller must not read it as an
// untouched destination.
OVK_API StatusCode ovkiRGBToYUV420_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return planesToSub<true, To420P3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYUV420_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], ImageSize imgSize) { return rgbToYuv420P3(pSrc, pDst, imgSize); }
OVK_API StatusCode ovkiRGBToYUV420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToSub<true, To420C3General, To420C3Aligned>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToYUV420_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], ImageSize imgSize) { return rgbToYuv420C3P3(pSrc, pDst, imgSize); }
// The same plan fills the general and the aligned slot, so alignment changes nothing here.
OVK_API StatusCode ovkiBGRToYUV420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return packedToSub<true, To420Bgra, To420Bgra, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize); }

// PlanarOut is built before subToRgb tests its arguments, so a null pDst must not be indexed here.
// The guards put null planes in the struct and leave the refusal to checkPlanes, which gets pDst
// itself and the count 3.
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return subToRgb<false, From422P3>(pSrc, srcStep, pDst, PlanarOut{pDst ? pDst[0] : nullptr, pDst ? pDst[1] : nullptr, pDst ? pDst[2] : nullptr, dstStep}, 3, roiSize); }
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], ImageSize imgSize) { return yuv422ToRgbP3(pSrc, pDst, imgSize); }
// PackedOut takes the pointer without reading through it, so it needs no guard; the plane count is
// 0 because the destination is one interleaved buffer.
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return subToRgb<false, From422C3>(pSrc, srcStep, pDst, PackedOut<3>{pDst, dstStep}, 0, roiSize); }
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, ImageSize imgSize) { return yuv422ToRgbP3C3(pSrc, pDst, imgSize); }
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return subToRgb<false, From422AC4>(pSrc, srcStep, pDst, PackedOut<4>{pDst, dstStep}, 0, roiSize); }
OVK_API StatusCode ovkiYUV422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return yuv422C2ToRgb(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return subToRgb<true, From420P3>(pSrc, srcStep, pDst, PlanarOut{pDst ? pDst[0] : nullptr, pDst ? pDst[1] : nullptr, pDst ? pDst[2] : nullptr, dstStep}, 3, roiSize); }
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], ImageSize imgSize) { return yuv420ToRgbP3(pSrc, pDst, imgSize); }
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return subToRgb<true, From420C3>(pSrc, srcStep, pDst, PackedOut<3>{pDst, dstStep}, 0, roiSize); }
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, ImageSize imgSize) { return yuv420ToRgbP3C3(pSrc, pDst, imgSize); }
// Uses M3<32768> where the 4:2:2 four-byte plan has M3<0>, so one plan can't serve both.
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return subToRgb<true, From420AC4>(pSrc, srcStep, pDst, PackedOut<4>{pDst, dstStep}, 0, roiSize); }
// With kBlockSize true the size test sees halves: 1 x 8 becomes 0 x 4 and is refused, while 3 x 3
// becomes 1 x 1, converts and returns the odd-size warning. PackedOut is spelled out only because
// kBlockSize follows it in the template list.
OVK_API StatusCode ovkiYUV420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return subToRgb<true, From420Bgr, PackedOut<3, true>, true>(pSrc, srcStep, pDst, PackedOut<3, true>{pDst, dstStep}, 0, roiSize); }

}  // extern "C"
