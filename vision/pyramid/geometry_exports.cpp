// Exported pyramid level queries and pyramid records.
#include "ovkcv.h"
#include "vision/pyramid/geometry.h"

using namespace ovk::vision::pyramid;

extern "C" {

// Gives C callers the level geometry: the sizes allowed one level up, the size one level down, and
// a record holding a whole level chain. The ImageSize and ImageSizeL forms share their templates.
// For a record, the size query comes first and Init then needs the same level, roi and rate.
OVK_API StatusCode ovkiGetPyramidUpROI(ImageSize srcRoi, ImageSize* pDstRoiMin, ImageSize* pDstRoiMax, float rate) { return getUpRoi(srcRoi, pDstRoiMin, pDstRoiMax, rate); }
OVK_API StatusCode ovkiGetPyramidUpROI_L(ImageSizeL srcRoi, ImageSizeL* pDstRoiMin, ImageSizeL* pDstRoiMax, float rate) { return getUpRoi(srcRoi, pDstRoiMin, pDstRoiMax, rate); }
OVK_API StatusCode ovkiGetPyramidDownROI(ImageSize srcRoi, ImageSize* pDstRoi, float rate) { return getDownRoi(srcRoi, pDstRoi, rate); }
OVK_API StatusCode ovkiGetPyramidDownROI_L(ImageSizeL srcRoi, ImageSizeL* pDstRoi, float rate) { return getDownRoi(srcRoi, pDstRoi, rate); }
// The chain stops at level or at 1x1, whichever comes first: an 8x8 roi at rate 2 with level 2
// gives 52 * 2 + 152 = 256 bytes and a 64-byte buffer.
OVK_API StatusCode ovkiPyramidGetSize(int32_t* pPyrSize, int32_t* pBufSize, int level, ImageSize roiSize, float rate) { return pyramidGetSize(pPyrSize, pBufSize, level, roiSize, rate); }
OVK_API StatusCode ovkiPyramidGetSize_L(int64_t* pPyrSize, int64_t* pBufSize, int level, ImageSizeL roiSize, float rate) { return pyramidGetSize(pPyrSize, pBufSize, level, roiSize, rate); }
OVK_API StatusCode ovkiPyramidInit(PyramidRecord** pPyramid, int level, ImageSize roiSize, uint8_t* pPyrMem, uint8_t* pBuffer, float rate) { return pyramidInit<ImageSize, PyramidRecord>(pPyramid, level, roiSize, pPyrMem, pBuffer, rate); }
OVK_API StatusCode ovkiPyramidInit_L(PyramidRecord** pPyramid, int level, ImageSizeL roiSize, uint8_t* pPyrMem, uint8_t* pBuffer, float rate) { return pyramidInit<ImageSizeL, PyramidRecordL>(pPyramid, level, roiSize, pPyrMem, pBuffer, rate); }

}  // extern "C"
