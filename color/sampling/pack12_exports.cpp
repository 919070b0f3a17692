// Exported 12-bit packing and unpacking.
#include "color/sampling/pack12.h"
#include "ovkcc.h"

using namespace ovk::color::sampling;

extern "C" {

// Packs 16-bit samples into a 12-bit stream and back: each entry binds its row routine to
// pack12Rows, which tests pointers, size and steps before it touches a row.
OVK_API StatusCode ovkiPack_16u12u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return pack12Rows<uint16_t, uint8_t, ownPack_16u12u_C1R>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiUnpack_12u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return pack12Rows<uint8_t, uint16_t, ownUnpack_12u16u_C1R>(pSrc, srcStep, pDst, dstStep, roiSize); }

}  // extern "C"
