// Exported 2-D DCT of float regions through a Dct2DSpec.
#include "image/transform/dct/dct2d.h"
#include "ovki.h"

using namespace ovk::image::dct;

extern "C" {

// Forwards each exported float DCT call to a template, with the direction fixed at compile time:
// false for forward, true for inverse. A caller asks a GetSize function for the spec, init-buffer
// and work-buffer sizes, lets the Init function of the same direction fill the spec, then passes
// that spec and a work buffer to the transforms. The template's status comes back unchanged.
OVK_API StatusCode ovkiDCTFwdGetSize_32f(ImageSize roiSize, int* pSpecSize, int* pInitBufferSize, int* pBufferSize) { return dct2dGetSize<false>(roiSize, pSpecSize, pInitBufferSize, pBufferSize); }
OVK_API StatusCode ovkiDCTInvGetSize_32f(ImageSize roiSize, int* pSpecSize, int* pInitBufferSize, int* pBufferSize) { return dct2dGetSize<true>(roiSize, pSpecSize, pInitBufferSize, pBufferSize); }
// The direction is a template argument here and again in the transform call, so a spec filled by
// this function pairs with the Fwd transforms and one from ovkiDCTInvInit_32f with the Inv ones.
OVK_API StatusCode ovkiDCTFwdInit_32f(Dct2DSpec* pSpec, ImageSize roiSize, uint8_t* pMemInit) { return dct2dInit<false>(pSpec, roiSize, pMemInit); }
OVK_API StatusCode ovkiDCTInvInit_32f(Dct2DSpec* pSpec, ImageSize roiSize, uint8_t* pMemInit) { return dct2dInit<true>(pSpec, roiSize, pMemInit); }
OVK_API StatusCode ovkiDCTFwd_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer) { return dct2dC1<false>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDCTFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer) { return dct2dCn<false, 3, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDCTFwd_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer) { return dct2dCn<false, 4, 4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
// The template arguments 3, 4 set this apart from C4R, which passes 4, 4; the signatures are
// identical, so only these numbers tell the two apart.
OVK_API StatusCode ovkiDCTFwd_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer) { return dct2dCn<false, 3, 4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDCTInv_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer) { return dct2dC1<true>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDCTInv_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer) { return dct2dCn<true, 3, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDCTInv_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer) { return dct2dCn<true, 4, 4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiDCTInv_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer) { return dct2dCn<true, 3, 4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }

}  // extern "C"
