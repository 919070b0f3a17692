// Exported moment state, region scans and moment getters.
#include "image/stats/moments.h"
#include "ovki.h"

using namespace ovk::image::stats;
namespace mo = ovk::image::stats::moments;

extern "C" {

// Exposes the moment code to C callers, with all data held in a state block that the caller owns.
// The order is fixed: ask for the size, allocate, init, scan, then call getters. A scan refuses a
// block without the identifier that init writes, and getters report a bad channel until a scan has
// set the channel count. Each scan replaces the table, so regions do not add up.
OVK_API StatusCode ovkiMomentGetStateSize_64f(AlgorithmHint hint, int* pSize) { (void)hint; return mo::stateSize(pSize); }
OVK_API StatusCode ovkiMomentInit_64f(MomentState* pState, AlgorithmHint hint) { return mo::init(pState, static_cast<int>(hint)); }
// Rows of up to 3448 pixels pass the exactRows bound and use the vector sums; for 16u C1 the limit
// is 861.
OVK_API StatusCode ovkiMoments64f_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<uint8_t, kC1>(pSrc, srcStep, roiSize, pState); }
OVK_API StatusCode ovkiMoments64f_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<uint8_t, kC3>(pSrc, srcStep, roiSize, pState); }
OVK_API StatusCode ovkiMoments64f_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<uint8_t, kAC4>(pSrc, srcStep, roiSize, pState); }
OVK_API StatusCode ovkiMoments64f_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<uint16_t, kC1>(pSrc, srcStep, roiSize, pState); }
OVK_API StatusCode ovkiMoments64f_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<uint16_t, kC3>(pSrc, srcStep, roiSize, pState); }
OVK_API StatusCode ovkiMoments64f_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<uint16_t, kAC4>(pSrc, srcStep, roiSize, pState); }
OVK_API StatusCode ovkiMoments64f_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<float, kC1>(pSrc, srcStep, roiSize, pState); }
OVK_API StatusCode ovkiMoments64f_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<float, kC3>(pSrc, srcStep, roiSize, pState); }
OVK_API StatusCode ovkiMoments64f_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, MomentState* pState) { return mo::scan<float, kAC4>(pSrc, srcStep, roiSize, pState); }
// For one pixel of value 5 at x = 2, m00 is 5 and m10 is 10, so order (1, 0) with offset 10 gives
// 10 + 10 * 5 = 60.
OVK_API StatusCode ovkiGetSpatialMoment_64f(const MomentState* pState, int mOrd, int nOrd, int nChannel, ImagePoint roiOffset, double* pValue) { return mo::getSpatial(pState, mOrd, nOrd, nChannel, roiOffset, pValue); }
OVK_API StatusCode ovkiGetCentralMoment_64f(const MomentState* pState, int mOrd, int nOrd, int nChannel, double* pValue) { return mo::getCentral(pState, mOrd, nOrd, nChannel, pValue); }
// The lambda runs first: it rejects a null state before m00 is read and leaves the plain moment in
// pValue, which is then scaled in place. With m00 = 4 and order (1, 1) the factor is 4^-2 = 1/16.
OVK_API StatusCode ovkiGetNormalizedSpatialMoment_64f(const MomentState* pState, int mOrd, int nOrd, int nChannel, ImagePoint roiOffset, double* pValue) { return mo::normalised(pState, mOrd, nOrd, nChannel, pValue, [&] { return ovkiGetSpatialMoment_64f(pState, mOrd, nOrd, nChannel, roiOffset, pValue); }); }
OVK_API StatusCode ovkiGetNormalizedCentralMoment_64f(const MomentState* pState, int mOrd, int nOrd, int nChannel, double* pValue) { return mo::normalised(pState, mOrd, nOrd, nChannel, pValue, [&] { return ovkiGetCentralMoment_64f(pState, mOrd, nOrd, nChannel, pValue); }); }
// pHm must have room for seven doubles.
OVK_API StatusCode ovkiGetHuMoments_64f(const MomentState* pState, int nChannel, double* pHm) { return mo::getHu(pState, nChannel, pHm); }
}  // extern "C"
