// Exported gray conversions.
#include "color/yuv/gray.h"
#include "ovkcc.h"

using namespace ovk::color::gray;

extern "C" {

// Gives C callers fixed, unmangled entry points to the header-only gray templates, one function
// per pixel type and channel layout. Each function picks the template arguments, forwards its
// pointers, steps and size unchanged and returns the template's status as its own. Conversions to
// gray go through toGray, with either a null weight pointer or the caller's weights; conversions
// from gray go through fromGray, with an alpha value when the output has four channels. No state
// is kept between calls, so they need no particular order.
OVK_API StatusCode ovkiRGBToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return toGray<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr); }
// The second template argument is the number of interleaved source channels, so it has to agree
// with the layout in the exported name: 4 here makes a pixel four samples wide, while the
// destination stays at one.
OVK_API StatusCode ovkiRGBToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return toGray<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr); }
OVK_API StatusCode ovkiRGBToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return toGray<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr); }
OVK_API StatusCode ovkiRGBToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return toGray<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr); }
// Instantiated on int16_t rather than sharing the uint16_t version, so a sample such as -1 reaches
// the template as -1 and not as 65535.
OVK_API StatusCode ovkiRGBToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return toGray<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr); }
OVK_API StatusCode ovkiRGBToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return toGray<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr); }
OVK_API StatusCode ovkiRGBToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return toGray<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr); }
OVK_API StatusCode ovkiRGBToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return toGray<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr); }
// C linkage rules out overloading, so the variant with weights needs a name of its own. The array
// parameter is really a pointer: the compiler does not enforce the 3, and the caller must supply
// three floats.
OVK_API StatusCode ovkiColorToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]) { return toGray<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
// There are still three weights for a four-channel source, so the fourth channel has no weight of
// its own.
OVK_API StatusCode ovkiColorToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]) { return toGray<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
OVK_API StatusCode ovkiColorToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]) { return toGray<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
OVK_API StatusCode ovkiColorToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]) { return toGray<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
OVK_API StatusCode ovkiColorToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]) { return toGray<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
OVK_API StatusCode ovkiColorToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]) { return toGray<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
OVK_API StatusCode ovkiColorToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]) { return toGray<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
OVK_API StatusCode ovkiColorToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]) { return toGray<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
// The weights are double here, matching the samples, whereas the integer and 32f variants take
// float weights. A caller cannot share one weight array between the two groups.
OVK_API StatusCode ovkiColorToGray_64f_C3C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize, const double coeffs[3]) { return toGray<double, 3>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
OVK_API StatusCode ovkiColorToGray_64f_AC4C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize, const double coeffs[3]) { return toGray<double, 4>(pSrc, srcStep, pDst, dstStep, roiSize, coeffs); }
// The reverse direction takes no weights. With three output channels there is no alpha to supply,
// so fromGray's last parameter is left at its default.
OVK_API StatusCode ovkiGrayToRGB_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return fromGray<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGrayToRGB_16u_C1C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return fromGray<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGrayToRGB_32f_C1C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return fromGray<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The alpha value has the sample type of the image and is handed on without rescaling.
OVK_API StatusCode ovkiGrayToRGB_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t aval) { return fromGray<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, aval); }
// Alpha is in 16-bit units: passing 255 hands on 255 out of a possible 65535, not full scale.
OVK_API StatusCode ovkiGrayToRGB_16u_C1C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t aval) { return fromGray<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, aval); }
// Alpha is a float passed on as given, so it should use the same scale as the caller's image data.
OVK_API StatusCode ovkiGrayToRGB_32f_C1C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float aval) { return fromGray<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, aval); }

}  // extern "C"
