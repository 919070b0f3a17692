// Exported 2-D FFT size queries, Inits and transforms.
#include "image/transform/fft2d/fft2d.h"
#include "ovki.h"

using namespace ovk::image::transform2d;

extern "C" {

// Gives the 2-D FFT templates and the sizing and setup functions C linkage; each export forwards
// in a single call and returns the status it gets. A caller queries the sizes, allocates the spec,
// init and work memory, runs the matching init with the same orders, flag and hint, then hands the
// spec to the transforms. Real and complex specs carry different ids, so the transforms of one
// kind refuse a spec built for the other. Width and height come from the spec, which is why no
// transform takes an image size.
OVK_API StatusCode ovkiFFTGetSize_C_32fc(int orderX, int orderY, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize, int* pBufferSize) { return fftGetSize(false, orderX, orderY, flag, hint, pSpecSize, pInitBufSize, pBufferSize); }
OVK_API StatusCode ovkiFFTInit_C_32fc(int orderX, int orderY, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pMemInit) { return fftInit(false, orderX, orderY, flag, hint, pSpec, pMemInit); }
// The real record also holds a complex column spec, so these sizes must not be used for the
// complex init, nor the complex ones here.
OVK_API StatusCode ovkiFFTGetSize_R_32f(int orderX, int orderY, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize, int* pBufferSize) { return fftGetSize(true, orderX, orderY, flag, hint, pSpecSize, pInitBufSize, pBufferSize); }
// No channel count is asked for: one real spec and work buffer serve C1, C3, C4 and AC4, because
// the buffer is sized for four channel planes.
OVK_API StatusCode ovkiFFTInit_R_32f(int orderX, int orderY, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pMemInit) { return fftInit(true, orderX, orderY, flag, hint, pSpec, pMemInit); }
// Rows go from pSrc to pDst and the columns are then transformed within pDst. A width of 1 with a
// larger height skips the row pass and reads the columns straight from pSrc.
OVK_API StatusCode ovkiFFTFwd_CToC_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return cplxTransform<FftBackend, true>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
// Passing one pointer and one step for both images makes the driver's in-place test true, so a
// block's write-back shares its sweep with the next load.
OVK_API StatusCode ovkiFFTFwd_CToC_32fc_C1IR(Complex32f* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return cplxTransform<FftBackend, true>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// The false flag only changes the direction of the 1-D calls; rows still come first, unlike in the
// real inverse.
OVK_API StatusCode ovkiFFTInv_CToC_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return cplxTransform<FftBackend, false>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTInv_CToC_32fc_C1IR(Complex32f* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return cplxTransform<FftBackend, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// Template arguments are direction, floats per pixel and transformed channels. For width 8 the row
// pass leaves columns 0 and 7 real and columns 1-2, 3-4 and 5-6 as real/imaginary pairs, so the
// column pass runs real transforms on the former and complex ones on the pairs.
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, true, 1, 1>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C1IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, true, 1, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// Each row is split into three planes in pBuffer, transformed there and interleaved again. A
// column block takes 8 / 3 = 2 pairs, which makes six complex vectors.
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, true, 3, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C3IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, true, 3, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// With four channels a block of two pairs gives eight vectors, filling the 64 * height bytes
// reserved for them.
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, true, 4, 4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C4IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, true, 4, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// The pair 4, 3 steps over four floats per pixel but stores three, so the fourth float of a pDst
// pixel keeps its old value and is not copied from pSrc.
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, true, 4, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, true, 4, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// The real inverse runs columns first and rows second, mirroring the forward order: the pairs
// along a row must stay intact until the column pass is done. Its first pass already writes to
// pDst, so the second works there.
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, false, 1, 1>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C1IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, false, 1, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, false, 3, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C3IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, false, 3, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, false, 4, 4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C4IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, false, 4, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }
// Uses the same stride and channel pair as the forward AC4 call, so the fourth float is left alone
// in this direction too.
OVK_API StatusCode ovkiFFTInv_PackToR_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, false, 4, 3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiFFTInv_PackToR_32f_AC4IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer) { return realTransform<FftBackend, false, 4, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer); }

}  // extern "C"
