// Exported extrema with positions.
#include "ovkcv.h"
#include "vision/stats/extrema.h"

using namespace ovk::vision::stats;

extern "C" {

// Gives C callers the minimum and maximum of an image region together with their positions, by
// forwarding to the minMaxIndx template. The template arguments fix the element type, the channel
// count and whether a mask takes part; the run-time arguments pass through unchanged. Nothing is
// checked or stored at this level, so the returned status is whatever minMaxIndx reports. Unmasked
// forms fill the mask slots with nullptr and 0, and single-channel forms fix the channel of
// interest at 1.
OVK_API StatusCode ovkiMinMaxIndx_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<uint8_t, 1, false>(pSrc, srcStep, nullptr, 0, roiSize, 1, pMinValue, pMaxValue, pMinPos, pMaxPos); }
// The channel count 3 appears only as a template argument, so the compiler cannot match it against
// the function name: with 1 here the call would still build. An out-of-range coi is forwarded as
// it is.
OVK_API StatusCode ovkiMinMaxIndx_8u_C3CR(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<uint8_t, 3, false>(pSrc, srcStep, nullptr, 0, roiSize, coi, pMinValue, pMaxValue, pMinPos, pMaxPos); }
// The flag true and the real pMask and maskStep belong together; the unmasked forms pair false
// with nullptr and 0.
OVK_API StatusCode ovkiMinMaxIndx_8u_C1MR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<uint8_t, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 1, pMinValue, pMaxValue, pMinPos, pMaxPos); }
// Both additions meet here: the mask pair goes before roiSize and coi after it, the order the
// template takes them in.
OVK_API StatusCode ovkiMinMaxIndx_8u_C3CMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<uint8_t, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMinValue, pMaxValue, pMinPos, pMaxPos); }
// A float result loses nothing for 16-bit data: the largest element, 65535, needs 16 bits and a
// float significand holds 24.
OVK_API StatusCode ovkiMinMaxIndx_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<uint16_t, 1, false>(pSrc, srcStep, nullptr, 0, roiSize, 1, pMinValue, pMaxValue, pMinPos, pMaxPos); }
OVK_API StatusCode ovkiMinMaxIndx_16u_C3CR(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<uint16_t, 3, false>(pSrc, srcStep, nullptr, 0, roiSize, coi, pMinValue, pMaxValue, pMinPos, pMaxPos); }
// The mask stays one byte per element type-independently, so only pSrc changes type and maskStep
// is separate from srcStep.
OVK_API StatusCode ovkiMinMaxIndx_16u_C1MR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<uint16_t, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 1, pMinValue, pMaxValue, pMinPos, pMaxPos); }
OVK_API StatusCode ovkiMinMaxIndx_16u_C3CMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<uint16_t, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMinValue, pMaxValue, pMinPos, pMaxPos); }
// C linkage rules out overloading, which is why the element type is part of each exported name.
OVK_API StatusCode ovkiMinMaxIndx_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<float, 1, false>(pSrc, srcStep, nullptr, 0, roiSize, 1, pMinValue, pMaxValue, pMinPos, pMaxPos); }
OVK_API StatusCode ovkiMinMaxIndx_32f_C3CR(const float* pSrc, int srcStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<float, 3, false>(pSrc, srcStep, nullptr, 0, roiSize, coi, pMinValue, pMaxValue, pMinPos, pMaxPos); }
OVK_API StatusCode ovkiMinMaxIndx_32f_C1MR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<float, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 1, pMinValue, pMaxValue, pMinPos, pMaxPos); }
// pMinValue and pMaxValue share a type, as do pMinPos and pMaxPos, so a swapped pair would compile
// silently; keep minimum before maximum.
OVK_API StatusCode ovkiMinMaxIndx_32f_C3CMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos) { return minMaxIndx<float, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMinValue, pMaxValue, pMinPos, pMaxPos); }

}  // extern "C"
