// Exported sub-pixel windows with intersection.
#include "ovkcv.h"
#include "vision/motion/intersect.h"

using namespace ovk::vision::motion;

extern "C" {

// C entry points for the intersecting sub-pixel window, one for each supported pair of source and
// destination types. The pointer types pick the copySubpixIntersect instantiation and with it the
// arithmetic: 8u sources with integer output use fixed-point weights, while the other pairs blend
// in float. Status, inner rectangle and pixels all come straight from the template.
OVK_API StatusCode ovkiCopySubpixIntersect_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax) { return copySubpixIntersect(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin, pMax); }
// The only variant that takes a scale factor, which is added to the 14-bit shift. A factor of 0
// stores a flat area of 255 as 255, while -7 shifts by 7 and stores it as 32640.
OVK_API StatusCode ovkiCopySubpixIntersect_8u16u_C1R_Sfs(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, int scaleFactor) { return copySubpixIntersect(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin, pMax, scaleFactor); }
OVK_API StatusCode ovkiCopySubpixIntersect_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax) { return copySubpixIntersect(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin, pMax); }
OVK_API StatusCode ovkiCopySubpixIntersect_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax) { return copySubpixIntersect(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin, pMax); }
OVK_API StatusCode ovkiCopySubpixIntersect_16u32f_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax) { return copySubpixIntersect(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin, pMax); }
OVK_API StatusCode ovkiCopySubpixIntersect_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax) { return copySubpixIntersect(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, point, pMin, pMax); }

}  // extern "C"
