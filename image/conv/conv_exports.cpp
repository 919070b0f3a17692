// Exported two-dimensional convolution of two images and its work-buffer
// size.
#include "image/conv/conv.h"
#include "ovki.h"

using namespace ovk::image::conv;

extern "C" {

// Gives convEntry and convGetBufferSize plain C linkage, so callers need no C++ templates. In the
// convolution functions the element type and channel count become template arguments, the other
// arguments pass through in the same order, and the status comes back unchanged. A caller first
// asks ovkiConvGetBufferSize for the size, allocates that much, and then passes the memory as
// pBuffer with the same image sizes, data type, channel count and algorithm word.
OVK_API StatusCode ovkiConv_8u_C1R(const uint8_t* pSrc1, int src1Step, ImageSize src1Size, const uint8_t* pSrc2, int src2Step, ImageSize src2Size, uint8_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<uint8_t, 1>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, divisor, algorithm, pBuffer); }
// The channel count is fixed at compile time and has to match the pixel layout of both sources and
// the destination; no argument carries it, so the callee cannot notice a mismatch.
OVK_API StatusCode ovkiConv_8u_C3R(const uint8_t* pSrc1, int src1Step, ImageSize src1Size, const uint8_t* pSrc2, int src2Step, ImageSize src2Size, uint8_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<uint8_t, 3>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, divisor, algorithm, pBuffer); }
OVK_API StatusCode ovkiConv_8u_C4R(const uint8_t* pSrc1, int src1Step, ImageSize src1Size, const uint8_t* pSrc2, int src2Step, ImageSize src2Size, uint8_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<uint8_t, 4>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, divisor, algorithm, pBuffer); }
OVK_API StatusCode ovkiConv_16s_C1R(const int16_t* pSrc1, int src1Step, ImageSize src1Size, const int16_t* pSrc2, int src2Step, ImageSize src2Size, int16_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<int16_t, 1>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, divisor, algorithm, pBuffer); }
OVK_API StatusCode ovkiConv_16s_C3R(const int16_t* pSrc1, int src1Step, ImageSize src1Size, const int16_t* pSrc2, int src2Step, ImageSize src2Size, int16_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<int16_t, 3>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, divisor, algorithm, pBuffer); }
OVK_API StatusCode ovkiConv_16s_C4R(const int16_t* pSrc1, int src1Step, ImageSize src1Size, const int16_t* pSrc2, int src2Step, ImageSize src2Size, int16_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<int16_t, 4>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, divisor, algorithm, pBuffer); }
// The float functions have no divisor parameter and put the constant 1 in its place, so they share
// convEntry with the integer ones but take one argument fewer.
OVK_API StatusCode ovkiConv_32f_C1R(const float* pSrc1, int src1Step, ImageSize src1Size, const float* pSrc2, int src2Step, ImageSize src2Size, float* pDst, int dstStep, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<float, 1>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, 1, algorithm, pBuffer); }
OVK_API StatusCode ovkiConv_32f_C3R(const float* pSrc1, int src1Step, ImageSize src1Size, const float* pSrc2, int src2Step, ImageSize src2Size, float* pDst, int dstStep, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<float, 3>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, 1, algorithm, pBuffer); }
OVK_API StatusCode ovkiConv_32f_C4R(const float* pSrc1, int src1Step, ImageSize src1Size, const float* pSrc2, int src2Step, ImageSize src2Size, float* pDst, int dstStep, AlgorithmWord algorithm, uint8_t* pBuffer) { return convEntry<float, 4>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, 1, algorithm, pBuffer); }
// Type and channel count are run-time values here because no typed pointer is passed from which to
// derive them. The size arrives through pBufferSize while the return value is a status, so test
// the status before using the number.
OVK_API StatusCode ovkiConvGetBufferSize(ImageSize src1Size, ImageSize src2Size, DataTypeCode dataType, int numChannels, AlgorithmWord algorithm, int* pBufferSize) { return convGetBufferSize(src1Size, src2Size, dataType, numChannels, algorithm, pBufferSize); }

}  // extern "C"
