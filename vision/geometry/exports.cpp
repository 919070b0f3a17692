// Exported radial undistortion, camera undistortion maps and line sampling.
#include "ovkcv.h"
#include "vision/geometry/line.h"
#include "vision/geometry/undistort.h"

using namespace ovk::vision::geometry;

extern "C" {

// Gives the undistortion and line code a plain C interface: each function passes its arguments on
// unchanged and returns the callee's status, with pixel type and channel count fixed where the
// callee is a template. A caller who wants the column cache asks for the size first, allocates
// that many bytes and passes them as pBuffer; with a null pBuffer the column terms are worked out
// again for each pixel. Steps are in bytes, not elements.
OVK_API StatusCode ovkiUndistortGetSize(ImageSize roiSize, int* pBufferSize) { return undistortGetSize(roiSize, pBufferSize); }
// Source and destination must not overlap, since pixels are written while later ones still read
// the source at other positions. A roi one pixel wide or high returns StatusOk but writes nothing,
// because the range [0, width - 1) or [0, height - 1) is then empty.
OVK_API StatusCode ovkiUndistortRadial_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer) { return undistortRadial<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer); }
OVK_API StatusCode ovkiUndistortRadial_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer) { return undistortRadial<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer); }
OVK_API StatusCode ovkiUndistortRadial_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer) { return undistortRadial<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer); }
OVK_API StatusCode ovkiUndistortRadial_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer) { return undistortRadial<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer); }
// Float results are stored as the plain weighted sum; the integer variants add 0.5 and truncate.
OVK_API StatusCode ovkiUndistortRadial_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer) { return undistortRadial<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer); }
OVK_API StatusCode ovkiUndistortRadial_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer) { return undistortRadial<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, fx, fy, cx, cy, k1, k2, pBuffer); }
OVK_API StatusCode ovkiCreateMapCameraUndistort_32f_C1R(float* pxMap, int xMapStep, float* pyMap, int yMapStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, float p1, float p2, uint8_t* pBuffer) { return createMapCameraUndistort(pxMap, xMapStep, pyMap, yMapStep, roiSize, fx, fy, cx, cy, k1, k2, p1, p2, pBuffer); }
// pDst needs room for max(|dx|, |dy|) + 1 pixels, and its size is not checked. From (0,0) to (4,1)
// the error term runs 4, 2, 0, -2 + 8 = 6, 4, so five pixels are copied: (0,0), (1,0), (2,0),
// (3,1), (4,1). An end point outside the roi is refused, not clipped.
OVK_API StatusCode ovkiSampleLine_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pDst, ImagePoint pt1, ImagePoint pt2) { return sampleLine<uint8_t, 1>(pSrc, srcStep, roiSize, pDst, pt1, pt2); }
OVK_API StatusCode ovkiSampleLine_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pDst, ImagePoint pt1, ImagePoint pt2) { return sampleLine<uint8_t, 3>(pSrc, srcStep, roiSize, pDst, pt1, pt2); }
OVK_API StatusCode ovkiSampleLine_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pDst, ImagePoint pt1, ImagePoint pt2) { return sampleLine<uint16_t, 1>(pSrc, srcStep, roiSize, pDst, pt1, pt2); }
OVK_API StatusCode ovkiSampleLine_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pDst, ImagePoint pt1, ImagePoint pt2) { return sampleLine<uint16_t, 3>(pSrc, srcStep, roiSize, pDst, pt1, pt2); }
OVK_API StatusCode ovkiSampleLine_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pDst, ImagePoint pt1, ImagePoint pt2) { return sampleLine<float, 1>(pSrc, srcStep, roiSize, pDst, pt1, pt2); }
OVK_API StatusCode ovkiSampleLine_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pDst, ImagePoint pt1, ImagePoint pt2) { return sampleLine<float, 3>(pSrc, srcStep, roiSize, pDst, pt1, pt2); }

}  // extern "C"
