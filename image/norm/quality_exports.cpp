// Exported image quality index entries and their buffer-size query.
#include "image/norm/quality.h"

using namespace ovk::image::quality;

extern "C" {

// Binds the image quality index template to C entry points, one for each pairing of three element
// types (8-bit, 16-bit unsigned, float) with three layouts (C1, C3, AC4). The pairing is fixed at
// compile time by the two template arguments; all run-time arguments pass through unchanged and
// the template's status is returned as it is. Nothing is checked or stored here, so null pointers,
// steps and sizes reach the template exactly as the caller gave them. A caller first asks the size
// query for the bytes needed, allocates them, and then passes them as pBuffer.
OVK_API StatusCode ovkiQualityIndex_8u32f_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<uint8_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
OVK_API StatusCode ovkiQualityIndex_16u32f_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<uint16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
OVK_API StatusCode ovkiQualityIndex_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<float, kC1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
// The layout tag is the second template argument and the only difference from the C1 entry of the
// same element type. The signature is the same, so a wrong tag here would still compile.
OVK_API StatusCode ovkiQualityIndex_8u32f_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<uint8_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
OVK_API StatusCode ovkiQualityIndex_16u32f_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<uint16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
OVK_API StatusCode ovkiQualityIndex_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<float, kC3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
OVK_API StatusCode ovkiQualityIndex_8u32f_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<uint8_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
OVK_API StatusCode ovkiQualityIndex_16u32f_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<uint16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
OVK_API StatusCode ovkiQualityIndex_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer) { return qualityIndex<float, kAC4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer); }
// Takes as run-time codes what the entries fix as template arguments. Nothing links the two, so
// the caller must pass the type, channel code and region of the entry it is going to call.
OVK_API StatusCode ovkiQualityIndexGetBufferSize(DataTypeCode type, ChannelCode channels, ImageSize roiSize, int* pBufferSize) { return bufferSize(type, channels, roiSize, pBufferSize); }

}  // extern "C"
