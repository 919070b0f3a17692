// Exported products of packed real 2-D spectra.
#include "image/transform/pack/mulpack.h"
#include "ovki.h"

using namespace ovk::image::pack;

extern "C" {

// Gives the packed-spectrum product templates C linkage, each export forwarding its arguments
// unchanged and returning the resulting status. The first two template numbers follow the pixel
// layout in the name, and the third is true for the MulPackConj group and false for the MulPack
// group. Unlike the FFT exports, these take no spec or work buffer, so the caller states the image
// size in roiSize.
OVK_API StatusCode ovkiMulPack_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return mulPack<1, 1, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
// In-place products go through the separate mulPackI template instead of repeating a pointer in
// mulPack; pSrcDst is both the second operand and the result.
OVK_API StatusCode ovkiMulPack_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return mulPackI<1, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMulPack_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return mulPack<3, 3, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMulPack_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return mulPackI<3, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMulPack_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return mulPack<4, 4, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMulPack_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return mulPackI<4, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
// AC4 uses the pair 4, 3, the same as the AC4 transforms in the FFT exports, whereas C4 uses 4, 4.
// The two must not be mixed up, as both compile with the same argument types.
OVK_API StatusCode ovkiMulPack_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return mulPack<4, 3, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMulPack_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return mulPackI<4, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
// Differs from the plain product only in the last template argument.
OVK_API StatusCode ovkiMulPackConj_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return mulPack<1, 1, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
// Keep the operand order here: a product with one conjugated factor is not symmetric. For example,
// (1+2i) times the conjugate of (3+i) is 5+5i, while swapping the two gives 5-5i.
OVK_API StatusCode ovkiMulPackConj_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return mulPackI<1, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMulPackConj_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return mulPack<3, 3, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMulPackConj_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return mulPackI<3, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMulPackConj_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return mulPack<4, 4, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMulPackConj_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return mulPackI<4, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMulPackConj_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return mulPack<4, 3, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
// The signature matches the plain AC4 in-place export, so a wrong last flag would still compile.
OVK_API StatusCode ovkiMulPackConj_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return mulPackI<4, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }

}  // extern "C"
