// Exported color twists: a 3 x 4 (or, four-channel 32f, 4 x 4) matrix per
// pixel for 32f, 8u, 16u and 16s images.
#include "color/models/twist.h"
#include "ovkcc.h"

using namespace ovk::color::models;

extern "C" {

// Applies a colour matrix to an image through a C interface, one entry point for each sample type,
// channel layout and in-place or separate-destination form. No entry does pixel work itself: it
// picks a template instance, flattens the matrix to a pointer to its first float, and returns the
// helper's status unchanged. Rows lie back to back, so the helper can reach twist[r][c] at offset
// 4r + c, e.g. twist[1][2] at float 6 and twist[2][3] at float 11. A null matrix is tested before
// it is indexed and goes on as a null pointer. The entries share no state and need no call order.
OVK_API StatusCode ovkiColorTwist_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPacked<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
// In-place form: one pointer and one step describe both source and result, so it goes to the
// separate twistPackedI helper. In the call, twist:: still finds the namespace although the
// parameter has the same name, because lookup before :: ignores variables; the bare twist in the
// argument is the matrix.
OVK_API StatusCode ovkiColorTwist_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPackedI<float, 3>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
// The 4 is the number of interleaved samples per pixel, not the matrix height: AC4 still takes
// three rows, 12 floats.
OVK_API StatusCode ovkiColorTwist_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPacked<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPackedI<float, 4>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
// Planar images pass an array of three plane pointers, and the single step on each side applies to
// all three planes. The array is forwarded as it is; only the matrix gets a null test here.
OVK_API StatusCode ovkiColorTwist_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPlanar<float>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist_32f_IP3R(float* const pSrcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPlanarI<float>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
// The one entry that needs a fourth row: the matrix is 16 floats, with twist[3][3] at offset 15.
// The outer bound of an array parameter is not part of its type, so the compiler accepts a 3 x 4
// matrix here without complaint; callers must supply all four rows themselves.
OVK_API StatusCode ovkiColorTwist_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float twist[4][4]) { return twist::twistC4(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
// For integer images only the samples change type; the coefficients stay float, so the matrix is
// passed on without conversion.
OVK_API StatusCode ovkiColorTwist32f_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPacked<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPackedI<uint8_t, 3>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPacked<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPackedI<uint8_t, 4>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPlanar<uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
// The const binds to the plane pointers, not to the samples, so the planes can be overwritten
// while the caller's pointer array stays unchanged.
OVK_API StatusCode ovkiColorTwist32f_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPlanarI<uint8_t>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
// C linkage rules out overloads, so the sample type has to be in the function name and must agree
// with the template argument.
OVK_API StatusCode ovkiColorTwist32f_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPacked<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPackedI<uint16_t, 3>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPacked<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPackedI<uint16_t, 4>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3], int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPlanar<uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPlanarI<uint16_t>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
// Signed samples get their own int16_t instances rather than sharing the uint16_t ones, since the
// same bits stand for different values: 0xFFFF is -1 here and 65535 there.
OVK_API StatusCode ovkiColorTwist32f_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPacked<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPackedI<int16_t, 3>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPacked<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPackedI<int16_t, 4>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16s_P3R(const int16_t* const pSrc[3], int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPlanar<int16_t>(pSrc, srcStep, pDst, dstStep, roiSize, twist ? twist[0] : nullptr); }
OVK_API StatusCode ovkiColorTwist32f_16s_IP3R(int16_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]) { return twist::twistPlanarI<int16_t>(pSrcDst, srcDstStep, roiSize, twist ? twist[0] : nullptr); }

}  // extern "C"
