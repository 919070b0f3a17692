// Exported 1-D DCT entries.
#include "ovks.h"
#include "signal/dct/dct.h"

using namespace ovk::dct;

extern "C" {

// Gives C callers plain entry points to the DCT templates, with precision picked by the template
// type and direction by a bool that is true for the inverse. A caller asks GetSize for three byte
// counts, allocates the memory, lets Init build the spec, then passes the resulting handle to the
// transforms. Nothing here checks arguments or keeps state, and the status of the template call is
// returned as it is.
OVK_API StatusCode ovksDCTFwdGetSize_32f(int len, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) { return dctGetSize<float>(len, hint, pSpecSize, pSpecBufferSize, pBufferSize); }
OVK_API StatusCode ovksDCTFwdGetSize_64f(int len, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) { return dctGetSize<double>(len, hint, pSpecSize, pSpecBufferSize, pBufferSize); }
// Both directions share one size query: table counts depend on length and precision, while the
// direction changes just the values stored in them.
OVK_API StatusCode ovksDCTInvGetSize_32f(int len, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) { return ovksDCTFwdGetSize_32f(len, hint, pSpecSize, pSpecBufferSize, pBufferSize); }
OVK_API StatusCode ovksDCTInvGetSize_64f(int len, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) { return ovksDCTFwdGetSize_64f(len, hint, pSpecSize, pSpecBufferSize, pBufferSize); }
OVK_API StatusCode ovksDCTFwdInit_32f(DctSpec** ppSpec, int len, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) { return dctInit<float, false>(ppSpec, len, hint, pSpec, pSpecBuffer); }
OVK_API StatusCode ovksDCTFwdInit_64f(DctSpec** ppSpec, int len, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) { return dctInit<double, false>(ppSpec, len, hint, pSpec, pSpecBuffer); }
// The direction is fixed while the tables are built. In the FFT and convolution methods the
// inverse rotation carries half the forward factor, so a handle made here belongs with
// ovksDCTInv_32f, not with the forward call.
OVK_API StatusCode ovksDCTInvInit_32f(DctSpec** ppSpec, int len, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) { return dctInit<float, true>(ppSpec, len, hint, pSpec, pSpecBuffer); }
OVK_API StatusCode ovksDCTInvInit_64f(DctSpec** ppSpec, int len, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) { return dctInit<double, true>(ppSpec, len, hint, pSpec, pSpecBuffer); }
OVK_API StatusCode ovksDCTFwd_32f(const float* pSrc, float* pDst, const DctSpec* pSpec, uint8_t* pBuffer) { return dctTransform<float, false>(pSrc, pDst, pSpec, pBuffer); }
OVK_API StatusCode ovksDCTInv_32f(const float* pSrc, float* pDst, const DctSpec* pSpec, uint8_t* pBuffer) { return dctTransform<float, true>(pSrc, pDst, pSpec, pBuffer); }
OVK_API StatusCode ovksDCTFwd_64f(const double* pSrc, double* pDst, const DctSpec* pSpec, uint8_t* pBuffer) { return dctTransform<double, false>(pSrc, pDst, pSpec, pBuffer); }
OVK_API StatusCode ovksDCTInv_64f(const double* pSrc, double* pDst, const DctSpec* pSpec, uint8_t* pBuffer) { return dctTransform<double, true>(pSrc, pDst, pSpec, pBuffer); }
// The in-place form passes one pointer twice, so it relies on the input being read before it is
// overwritten; the FFT and convolution methods manage this by working in pBuffer.
OVK_API StatusCode ovksDCTFwd_32f_I(float* pSrcDst, const DctSpec* pSpec, uint8_t* pBuffer) { return ovksDCTFwd_32f(pSrcDst, pSrcDst, pSpec, pBuffer); }
OVK_API StatusCode ovksDCTInv_32f_I(float* pSrcDst, const DctSpec* pSpec, uint8_t* pBuffer) { return ovksDCTInv_32f(pSrcDst, pSrcDst, pSpec, pBuffer); }
OVK_API StatusCode ovksDCTFwd_64f_I(double* pSrcDst, const DctSpec* pSpec, uint8_t* pBuffer) { return ovksDCTFwd_64f(pSrcDst, pSrcDst, pSpec, pBuffer); }
OVK_API StatusCode ovksDCTInv_64f_I(double* pSrcDst, const DctSpec* pSpec, uint8_t* pBuffer) { return ovksDCTInv_64f(pSrcDst, pSrcDst, pSpec, pBuffer); }

}  // extern "C"
