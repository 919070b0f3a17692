// Exported sub-pixel copies.
#include "ovkcv.h"
#include "vision/motion/subpix.h"

using namespace ovk::vision::motion;

extern "C" {

// Gives C names to copySubpix, which deduces its arithmetic from the pointer types: bytes to
// integers blend in fixed point, the rest in float. Only the fractions of dx and dy count, so
// -0.25 weighs the next column by 0.75.
OVK_API StatusCode ovkiCopySubpix_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float dx, float dy) { return copySubpix(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy); }
// The shift is 14 + scaleFactor: with factor 2, a flat area of 200 becomes (200 * 16384 + 32768)
// >> 16 = 50.
OVK_API StatusCode ovkiCopySubpix_8u16u_C1R_Sfs(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, float dx, float dy, int scaleFactor) { return copySubpix(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy, scaleFactor); }
OVK_API StatusCode ovkiCopySubpix_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float dx, float dy) { return copySubpix(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy); }
// A zero dy makes q infinite here, but this type pair never takes the row-pair form that reads it.
OVK_API StatusCode ovkiCopySubpix_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, float dx, float dy) { return copySubpix(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy); }
OVK_API StatusCode ovkiCopySubpix_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float dx, float dy) { return copySubpix(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy); }
OVK_API StatusCode ovkiCopySubpix_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float dx, float dy) { return copySubpix(pSrc, srcStep, pDst, dstStep, roiSize, dx, dy); }

}  // extern "C"
