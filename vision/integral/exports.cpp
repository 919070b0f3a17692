// Exported plain, squared and tilted integral images.
#include "ovkcv.h"
#include "vision/integral/integral.h"

using namespace ovk::vision::integral;

extern "C" {

// Gives the integral-image templates C linkage. A wrapper fixes the element types and the squared
// switch, then returns the template's status unchanged; it tests no argument itself. The first six
// forward to integral and the last five to tilted. Where the last template argument is false, a
// null pointer, a step of 0 and a value of 0 fill the squared-image parameters; where it is true,
// one call takes both destinations.
OVK_API StatusCode ovkiIntegral_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, int32_t val) { return integral<uint8_t, int32_t, int32_t, false>(pSrc, srcStep, pDst, dstStep, nullptr, 0, roiSize, val, 0); }
OVK_API StatusCode ovkiIntegral_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float val) { return integral<uint8_t, float, int32_t, false>(pSrc, srcStep, pDst, dstStep, nullptr, 0, roiSize, val, 0); }
// The signature has no val, so a fixed 0.0f is passed in its place. The int32_t argument only
// fills the slot for the squares' type, as no squared destination is given.
OVK_API StatusCode ovkiIntegral_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return integral<float, float, int32_t, false>(pSrc, srcStep, pDst, dstStep, nullptr, 0, roiSize, 0.0f, 0); }
OVK_API StatusCode ovkiSqrIntegral_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, int32_t* pSqr, int sqrStep, ImageSize roiSize, int32_t val, int32_t valSqr) { return integral<uint8_t, int32_t, int32_t, true>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr); }
// The third template argument must follow the type of pSqr. Double gives the squares room: a
// squared 8-bit pixel can reach 65025, and 33026 of those already exceed the int32_t maximum.
OVK_API StatusCode ovkiSqrIntegral_8u32s64f_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, double* pSqr, int sqrStep, ImageSize roiSize, int32_t val, double valSqr) { return integral<uint8_t, int32_t, double, true>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr); }
OVK_API StatusCode ovkiSqrIntegral_8u32f64f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, double* pSqr, int sqrStep, ImageSize roiSize, float val, double valSqr) { return integral<uint8_t, float, double, true>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr); }
// Unlike integral, tilted takes no source type: its first template argument is already the
// destination, and the five wrappers using it read 8-bit pixels.
OVK_API StatusCode ovkiTiltedIntegral_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, int32_t val) { return tilted<int32_t, int32_t, false>(pSrc, srcStep, pDst, dstStep, nullptr, 0, roiSize, val, 0); }
OVK_API StatusCode ovkiTiltedIntegral_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float val) { return tilted<float, int32_t, false>(pSrc, srcStep, pDst, dstStep, nullptr, 0, roiSize, val, 0); }
OVK_API StatusCode ovkiTiltedSqrIntegral_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, int32_t* pSqr, int sqrStep, ImageSize roiSize, int32_t val, int32_t valSqr) { return tilted<int32_t, int32_t, true>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr); }
OVK_API StatusCode ovkiTiltedSqrIntegral_8u32s64f_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, double* pSqr, int sqrStep, ImageSize roiSize, int32_t val, double valSqr) { return tilted<int32_t, double, true>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr); }
OVK_API StatusCode ovkiTiltedSqrIntegral_8u32f64f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, double* pSqr, int sqrStep, ImageSize roiSize, float val, double valSqr) { return tilted<float, double, true>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr); }

}  // extern "C"
