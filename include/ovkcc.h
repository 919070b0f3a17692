/* libovkccd1: color conversion. */
#ifndef OVKCC_H
#define OVKCC_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkccGetLibVersion(void);

/* BT.601 YUV (Y = 0.299 R + 0.587 G + 0.114 B, U = 0.492 (B - Y) + 128,
 * V = 0.877 (R - Y) + 128, V clamped) and studio-range YCbCr (Y 16..235,
 * Cb and Cr 16..240), 8-bit 4:4:4. Steps are in bytes and may be negative;
 * planar operands are arrays of plane pointers sharing one step (P4: Y, U,
 * V and the source alpha). A width or height below 1 gives StatusBadSize, a
 * null pointer (image, plane array or plane) StatusNullPointer. Results are
 * exact fixed-point forms of the models; a row's leading blocks and its last
 * pixels may use forms that differ by one in a channel, and the forward YUV
 * and YCbCr interleaved conversions and YUVToRGB C3/AC4 use other forms on
 * processors with byte and word dot products. AC4: the source alpha is never
 * read; the destination alpha is kept or set to 0 depending on the kernel
 * that runs. C3C4/P3C4 write the alpha argument into every pixel. Source and
 * destination must not overlap. */
OVK_API StatusCode ovkiRGBToYUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUVToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUVToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUVToRGB_8u_C3C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiRGBToYCbCr_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCbCr_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCbCr_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCbCr_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCbCr_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCrToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCrToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCrToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCrToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCrToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCrToRGB_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCbCrToBGR_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);

/* Gray: ovkiRGBToGray uses the fixed weights (8u: Q15 9798, 19235, 3736;
 * 16u, 16s, 32f: 0.299f, 0.587f, 0.114f; 64f: those floats widened);
 * ovkiColorToGray takes three weights R, G, B (null: the fixed ones; 8u
 * weights from 0 to below 2). Steps in bytes (16s: rounded down to whole
 * elements). 8u: a row's first 16 fl(w/16) pixels truncate each product and
 * may be one lower than the rest. 16u/16s round in the caller's rounding mode
 * and clamp to the type; 32f/64f are unclamped. AC4: the fourth channel is
 * ignored. ovkiGrayToRGB repeats the gray value into three channels (C4: plus
 * the alpha argument). A null pointer gives StatusNullPointer, a width or
 * height below 1 StatusBadSize. */
OVK_API StatusCode ovkiRGBToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiColorToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]);
OVK_API StatusCode ovkiColorToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]);
OVK_API StatusCode ovkiColorToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]);
OVK_API StatusCode ovkiColorToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]);
OVK_API StatusCode ovkiColorToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]);
OVK_API StatusCode ovkiColorToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]);
OVK_API StatusCode ovkiColorToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]);
OVK_API StatusCode ovkiColorToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float coeffs[3]);
OVK_API StatusCode ovkiColorToGray_64f_C3C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize, const double coeffs[3]);
OVK_API StatusCode ovkiColorToGray_64f_AC4C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize, const double coeffs[3]);
OVK_API StatusCode ovkiGrayToRGB_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGrayToRGB_16u_C1C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGrayToRGB_32f_C1C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGrayToRGB_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t aval);
OVK_API StatusCode ovkiGrayToRGB_16u_C1C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t aval);
OVK_API StatusCode ovkiGrayToRGB_32f_C1C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float aval);

#ifdef __cplusplus
}
#endif

#endif /* OVKCC_H */
