// Exported sums of absolute differences and their buffer-size query.
#include "image/stats/sad.h"
#include "ovki.h"

namespace sad = ovk::image::stats::sad;

extern "C" {

// Puts a C interface over sadEntry, with the source, template and destination pointer types
// choosing the pixel formats. Arguments pass through unchecked and the status returned is the
// callee's. The pBuffer parameter is dropped, so callers may pass null and the size reported by
// the query does not affect the computation.
OVK_API StatusCode ovkiSAD_8u32s_C1RSfs(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, int32_t* pDst, int dstStep, AlgorithmWord algType, int scaleFactor, uint8_t* pBuffer) { (void)pBuffer; return sad::sadEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, algType, scaleFactor); }
OVK_API StatusCode ovkiSAD_16u32s_C1RSfs(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint16_t* pTpl, int tplStep, ImageSize tplRoiSize, int32_t* pDst, int dstStep, AlgorithmWord algType, int scaleFactor, uint8_t* pBuffer) { (void)pBuffer; return sad::sadEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, algType, scaleFactor); }
OVK_API StatusCode ovkiSAD_16s32s_C1RSfs(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, const int16_t* pTpl, int tplStep, ImageSize tplRoiSize, int32_t* pDst, int dstStep, AlgorithmWord algType, int scaleFactor, uint8_t* pBuffer) { (void)pBuffer; return sad::sadEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, algType, scaleFactor); }
// This signature has no scale factor, so 0 fills the argument that the integer forms forward.
OVK_API StatusCode ovkiSAD_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, const float* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer) { (void)pBuffer; return sad::sadEntry(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, algType, 0); }
// The data type travels as a plain int because the query has no pixel pointer from which to deduce
// it.
OVK_API StatusCode ovkiSADGetBufferSize(ImageSize srcRoiSize, ImageSize tplRoiSize, DataTypeCode dataType, int numChannels, AlgorithmWord algType, int* pBufferSize) { return sad::bufferSize(srcRoiSize, tplRoiSize, static_cast<int>(dataType), numChannels, algType, pBufferSize); }
}  // extern "C"
