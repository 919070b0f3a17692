// Exported gamma correction: lookup tables for 8u and 16u, a value range
// for 32f.
#include "color/models/gamma.h"
#include "ovkcc.h"

using namespace ovk::color::models;

extern "C" {

// Exports gamma correction with C linkage as thin wrappers: each passes its arguments unchanged to
// one template in the gamma namespace and hands that template's StatusCode straight back. The
// wrappers check nothing and keep no state, so calls need no order among themselves. Direction,
// channel count and, for integer samples, element type are fixed here as template arguments, while
// images, steps and size come from the caller. The integer entries take no value range; the float
// ones also need vMin and vMax.
OVK_API StatusCode ovkiGammaFwd_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return gamma::lutPacked<uint8_t, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// In place: one pointer and one step serve for both reading and writing, so the source samples are
// overwritten and a caller who still needs them must copy them first.
OVK_API StatusCode ovkiGammaFwd_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return gamma::lutPackedI<uint8_t, 3, true>(pSrcDst, srcDstStep, roiSize); }
// The pointer types are the same as in the C3 form, so the compiler cannot tell the two layouts
// apart; the 4 in the template arguments is all that selects four-element pixels here.
OVK_API StatusCode ovkiGammaFwd_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return gamma::lutPacked<uint8_t, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaFwd_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return gamma::lutPackedI<uint8_t, 4, true>(pSrcDst, srcDstStep, roiSize); }
// An array parameter is really a pointer to plane pointers, so the 3 is not enforced: the caller
// must supply three entries. One step per image covers all its planes, so planes with differing
// steps cannot be passed. The inner const protects the plane pointers, and pDst's samples stay
// writable.
OVK_API StatusCode ovkiGammaFwd_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return gamma::lutPlanar<uint8_t, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaFwd_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize) { return gamma::lutPlanarI<uint8_t, true>(pSrcDst, srcDstStep, roiSize); }
// The 16-bit forms differ from the 8-bit ones only in element type. A sample can take 65536 values
// instead of 256, still a finite set, which is why a lookup table works without a range argument.
OVK_API StatusCode ovkiGammaFwd_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return gamma::lutPacked<uint16_t, 3, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaFwd_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return gamma::lutPackedI<uint16_t, 3, true>(pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiGammaFwd_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return gamma::lutPacked<uint16_t, 4, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaFwd_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return gamma::lutPackedI<uint16_t, 4, true>(pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiGammaFwd_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3], int dstStep, ImageSize roiSize) { return gamma::lutPlanar<uint16_t, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaFwd_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize) { return gamma::lutPlanarI<uint16_t, true>(pSrcDst, srcDstStep, roiSize); }
// Float samples have no built-in full scale, so the range comes with each call. vMin and vMax are
// neighbouring floats: swapping them, here or at a call site, compiles without complaint.
OVK_API StatusCode ovkiGammaFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaC3<true>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax); }
OVK_API StatusCode ovkiGammaFwd_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaC3I<true>(pSrcDst, srcDstStep, roiSize, vMin, vMax); }
// The first flag is the direction. The second is false in the inverse export too, so it does not
// depend on direction; the in-place template is called without it.
OVK_API StatusCode ovkiGammaFwd_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaAC4<true, false>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax); }
OVK_API StatusCode ovkiGammaFwd_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaAC4I<true>(pSrcDst, srcDstStep, roiSize, vMin, vMax); }
// The range is a single pair for the whole call, so the three planes share it.
OVK_API StatusCode ovkiGammaFwd_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaP3<true>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax); }
OVK_API StatusCode ovkiGammaFwd_32f_IP3R(float* const pSrcDst[3], int srcDstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaP3I<true>(pSrcDst, srcDstStep, roiSize, vMin, vMax); }
// From here on the direction flag is false. Signatures match the forward ones exactly, so a wrong
// flag would still build and would run the opposite curve under this name.
OVK_API StatusCode ovkiGammaInv_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return gamma::lutPacked<uint8_t, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return gamma::lutPackedI<uint8_t, 3, false>(pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return gamma::lutPacked<uint8_t, 4, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return gamma::lutPackedI<uint8_t, 4, false>(pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return gamma::lutPlanar<uint8_t, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize) { return gamma::lutPlanarI<uint8_t, false>(pSrcDst, srcDstStep, roiSize); }
// C linkage leaves the parameter types out of the exported name, which is why sample type and
// layout are spelled out in it; overloads could not share one name.
OVK_API StatusCode ovkiGammaInv_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return gamma::lutPacked<uint16_t, 3, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return gamma::lutPackedI<uint16_t, 3, false>(pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return gamma::lutPacked<uint16_t, 4, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return gamma::lutPackedI<uint16_t, 4, false>(pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3], int dstStep, ImageSize roiSize) { return gamma::lutPlanar<uint16_t, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiGammaInv_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize) { return gamma::lutPlanarI<uint16_t, false>(pSrcDst, srcDstStep, roiSize); }
// Nothing remembers the range given to a forward call, so the inverse has to be told its own vMin
// and vMax.
OVK_API StatusCode ovkiGammaInv_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaC3<false>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax); }
OVK_API StatusCode ovkiGammaInv_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaC3I<false>(pSrcDst, srcDstStep, roiSize, vMin, vMax); }
// Only the first flag changes from the forward export; the second stays false.
OVK_API StatusCode ovkiGammaInv_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaAC4<false, false>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax); }
OVK_API StatusCode ovkiGammaInv_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaAC4I<false>(pSrcDst, srcDstStep, roiSize, vMin, vMax); }
OVK_API StatusCode ovkiGammaInv_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaP3<false>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax); }
OVK_API StatusCode ovkiGammaInv_32f_IP3R(float* const pSrcDst[3], int srcDstStep, ImageSize roiSize, float vMin, float vMax) { return gamma::gammaP3I<false>(pSrcDst, srcDstStep, roiSize, vMin, vMax); }

}  // extern "C"
