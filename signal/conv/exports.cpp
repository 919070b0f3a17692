// Convolution and cross-correlation entries: one line each into the templates.
#include "ovks.h"
#include "signal/conv/conv.h"

using namespace ovk::conv;

extern "C" {

// Gives the convolution and correlation templates unmangled C names, with one entry per element
// type because C linkage rules out overloads. Every entry passes its arguments on in order and
// returns the callee's status untouched, so argument checks belong in the callee. The size queries
// see only lengths, type and algorithm word, never samples. A caller runs the matching query
// first, allocates that many bytes, then passes them as pBuffer with the same lengths and algType.
OVK_API StatusCode ovksConvolveGetBufferSize(int src1Len, int src2Len, DataTypeCode dataType, AlgorithmWord algType, int* pBufferSize) { return convolveBufferSize(src1Len, src2Len, dataType, algType, pBufferSize); }
// Neither pDst nor pBuffer comes with a length, so nothing here can detect one that is too short;
// both sizes are the caller's duty.
OVK_API StatusCode ovksConvolve_32f(const float* pSrc1, int src1Len, const float* pSrc2, int src2Len, float* pDst, AlgorithmWord algType, uint8_t* pBuffer) { return convolve<float>(pSrc1, src1Len, pSrc2, src2Len, pDst, algType, pBuffer); }
OVK_API StatusCode ovksConvolve_64f(const double* pSrc1, int src1Len, const double* pSrc2, int src2Len, double* pDst, AlgorithmWord algType, uint8_t* pBuffer) { return convolve<double>(pSrc1, src1Len, pSrc2, src2Len, pDst, algType, pBuffer); }
// Unlike the convolution query, this one also takes dstLen and lowLag, so a size obtained for one
// output window should not be reused for another.
OVK_API StatusCode ovksCrossCorrNormGetBufferSize(int src1Len, int src2Len, int dstLen, int lowLag, DataTypeCode dataType, AlgorithmWord algType, int* pBufferSize) { return crossCorrBufferSize(src1Len, src2Len, dstLen, lowLag, dataType, algType, pBufferSize); }
// dstLen and lowLag are neighbouring ints: swapping them still compiles, so keep this order in
// step with the template.
OVK_API StatusCode ovksCrossCorrNorm_32f(const float* pSrc1, int src1Len, const float* pSrc2, int src2Len, float* pDst, int dstLen, int lowLag, AlgorithmWord algType, uint8_t* pBuffer) { return crossCorrNorm<float>(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer); }
OVK_API StatusCode ovksCrossCorrNorm_64f(const double* pSrc1, int src1Len, const double* pSrc2, int src2Len, double* pDst, int dstLen, int lowLag, AlgorithmWord algType, uint8_t* pBuffer) { return crossCorrNorm<double>(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer); }
// The template argument is the complex struct itself, so lengths count complex elements, not
// floats.
OVK_API StatusCode ovksCrossCorrNorm_32fc(const Complex32f* pSrc1, int src1Len, const Complex32f* pSrc2, int src2Len, Complex32f* pDst, int dstLen, int lowLag, AlgorithmWord algType, uint8_t* pBuffer) { return crossCorrNorm<Complex32f>(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer); }
OVK_API StatusCode ovksCrossCorrNorm_64fc(const Complex64f* pSrc1, int src1Len, const Complex64f* pSrc2, int src2Len, Complex64f* pDst, int dstLen, int lowLag, AlgorithmWord algType, uint8_t* pBuffer) { return crossCorrNorm<Complex64f>(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer); }
// One signal means one length, and there is no lag argument to pass.
OVK_API StatusCode ovksAutoCorrNormGetBufferSize(int srcLen, int dstLen, DataTypeCode dataType, AlgorithmWord algType, int* pBufferSize) { return autoCorrBufferSize(srcLen, dstLen, dataType, algType, pBufferSize); }
OVK_API StatusCode ovksAutoCorrNorm_32f(const float* pSrc, int srcLen, float* pDst, int dstLen, AlgorithmWord algType, uint8_t* pBuffer) { return autoCorrNorm<float>(pSrc, srcLen, pDst, dstLen, algType, pBuffer); }
OVK_API StatusCode ovksAutoCorrNorm_64f(const double* pSrc, int srcLen, double* pDst, int dstLen, AlgorithmWord algType, uint8_t* pBuffer) { return autoCorrNorm<double>(pSrc, srcLen, pDst, dstLen, algType, pBuffer); }
OVK_API StatusCode ovksAutoCorrNorm_32fc(const Complex32f* pSrc, int srcLen, Complex32f* pDst, int dstLen, AlgorithmWord algType, uint8_t* pBuffer) { return autoCorrNorm<Complex32f>(pSrc, srcLen, pDst, dstLen, algType, pBuffer); }
OVK_API StatusCode ovksAutoCorrNorm_64fc(const Complex64f* pSrc, int srcLen, Complex64f* pDst, int dstLen, AlgorithmWord algType, uint8_t* pBuffer) { return autoCorrNorm<Complex64f>(pSrc, srcLen, pDst, dstLen, algType, pBuffer); }
// Takes no algorithm word or work buffer, hence has no size query; dstLen and bias are adjacent
// ints and easy to swap.
OVK_API StatusCode ovksConvBiased_32f(const float* pSrc1, int len1, const float* pSrc2, int len2, float* pDst, int dstLen, int bias) { return convBiased(pSrc1, len1, pSrc2, len2, pDst, dstLen, bias); }

}  // extern "C"
