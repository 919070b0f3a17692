// Exported 2-D DFT size queries, Inits and transforms.
#include "image/transform/dft2d/dft2d.h"
#include "ovki.h"

using namespace ovk::image::transform2d;

extern "C" {

// The leading false selects complex records. A square image needs one 1-D record, since rows and
// columns have the same length; an 8 x 6 image needs two, of lengths 8 and 6.
OVK_API StatusCode ovkiDFTGetSize_C_32fc(ImageSize roiSize, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize, int* pBufferSize) { return dftGetSize(false, roiSize, flag, hint, pSpecSize, pInitBufSize, pBufferSize); }
// Size, flag and hint must be those given to the query: Init asks for the 1-D sizes again and
// places the records by the new answers, without knowing how large the caller's block is.
OVK_API StatusCode ovkiDFTInit_C_32fc(ImageSize roiSize, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pMemInit) { return dftInit(false, roiSize, flag, hint, pSpec, pMemInit); }
// Real images need a complex column record besides the real ones. An 8 x 6 image gets real 8, real
// 6 and complex 6; an 8 x 8 image gets real 8 and complex 8.
OVK_API StatusCode ovkiDFTGetSize_R_32f(ImageSize roiSize, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize, int* pBufferSize) { return dftGetSize(true, roiSize, flag, hint, pSpecSize, pInitBufSize, pBufferSize); }
// The finished record holds absolute pointers to the 1-D records behind its header, so it must
// stay at the address where it was initialised.
OVK_API StatusCode ovkiDFTInit_R_32f(ImageSize roiSize, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pMemInit) { return dftInit(true, roiSize, flag, hint, pSpec, pMemInit); }
// The second template argument is the direction, true for forward. The flag and hint are not
// repeated here, because they went into the 1-D records at Init.
OVK_API StatusCode ovkiDFTFwd_CToC_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return cplxTransform<DftBackend, true>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
// The in-place forms pass one pointer and one step as both source and destination, so they run the
// same driver code as the out-of-place forms.
OVK_API StatusCode ovkiDFTFwd_CToC_32fc_C1IR(Complex32f* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return cplxTransform<DftBackend, true>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// Takes the same complex record as the forward transform; one Init serves both directions.
OVK_API StatusCode ovkiDFTInv_CToC_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return cplxTransform<DftBackend, false>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTInv_CToC_32fc_C1IR(Complex32f* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return cplxTransform<DftBackend, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// Needs a record from the real Init, which carries another id and other 1-D records than the
// complex one. The packed result is an array of floats with its own step, not of Complex32f.
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, true, 1, 1>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C1IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, true, 1, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// The record and the size query know nothing of channels, so one real record serves the C1, C3, C4
// and AC4 forms of the same image size.
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, true, 3, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C3IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, true, 3, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, true, 4, 4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C4IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, true, 4, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// AC4 differs from C4 only in the last template argument, 3 in place of 4; the pixel width stays
// at 4.
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, true, 4, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, true, 4, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// Reads the packed layout the forward real transform writes, with the same record; false selects
// the inverse.
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, false, 1, 1>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C1IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, false, 1, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, false, 3, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C3IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, false, 3, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, false, 4, 4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C4IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, false, 4, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// Keeps the 4, 3 pair of the forward AC4 form, so both directions work on the same channels.
OVK_API StatusCode ovkiDFTInv_PackToR_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, false, 4, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDFTInv_PackToR_32f_AC4IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<DftBackend, false, 4, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }

}  // extern "C"
