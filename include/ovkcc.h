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

/* BT.601 YUV with subsampled chroma, 8-bit. 4:2:2: each horizontal pixel
 * pair shares one U, V; 4:2:0: each 2x2 block. Forward chroma comes from the
 * group's summed B, R and luma; inverse chroma is repeated, not interpolated.
 * Planar YUV operands are arrays of three planes with an array of three
 * steps; planar RGB shares one step. C2 is packed Y0 U Y1 V; an odd last
 * pixel of a 4:2:2 row takes two bytes (Y, U) and its own chroma. 4:2:0
 * converts whole blocks only: an odd last column or row is left untouched
 * and the call returns StatusSizeNotSubsamplingMultiple. Names without R
 * take contiguous images (implied steps); an image of even width and at
 * least 256 pixels is converted as one long row, which moves the split
 * between the leading vector blocks and the rest. AC4 destinations get
 * alpha 0; the BGR AC4 source alpha is not read. A row's leading blocks and
 * its remaining pairs use fixed-point forms that may differ by one (the
 * aligned kernels of RGBToYUV422/420_C3P3R, chosen when every pointer and
 * step is a multiple of 16, other forms again). YUV420ToBGR refuses a width
 * or height below 2 with StatusBadSize. */
OVK_API StatusCode ovkiRGBToYUV422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV422_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], ImageSize imgSize);
OVK_API StatusCode ovkiRGBToYUV422_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV422_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], ImageSize imgSize);
OVK_API StatusCode ovkiRGBToYUV422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV420_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV420_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], ImageSize imgSize);
OVK_API StatusCode ovkiRGBToYUV420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYUV420_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], ImageSize imgSize);
OVK_API StatusCode ovkiBGRToYUV420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], ImageSize imgSize);
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, ImageSize imgSize);
OVK_API StatusCode ovkiYUV422ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], ImageSize imgSize);
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, ImageSize imgSize);
OVK_API StatusCode ovkiYUV420ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);

/* BT.601 studio-range YCbCr 4:2:2, 8-bit, from and to RGB or BGR. C2 is
 * packed pairs: YCbCr422 Y0 Cb Y1 Cr, YCrCb422 Y0 Cr Y1 Cb, CbYCr422 Cb Y0
 * Cr Y1; an odd last pixel is a half pair of its luma and the layout's
 * chroma of that byte, which as a source takes its other component from the
 * preceding pair (YCbCr422ToRGB/BGR_C2C4R and single-column rows: the same
 * byte for both). Forward chroma is that of the exact pair average; planar
 * YCbCr destinations receive floor(w/2) chroma samples and an odd last
 * pixel's luma only. Inverse chroma is used unchanged for both pixels; the
 * P3C3R inverses leave an odd last pixel unwritten. Exports whose smallest
 * width is 2 (BGR to C3C2R/AC4C2R/C3P3R/AC4P3R, RGB to C3P3R,
 * YCbCr422ToBGR_C2C3R, the P3C3R inverses) refuse width 1 with
 * StatusBadSize. A row's leading vector blocks and its last pairs use
 * fixed-point forms that may differ by one. C4 writes the alpha argument. */
OVK_API StatusCode ovkiRGBToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCrCb422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToCbYCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr422_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
/* RGB to CbYCr422 with a three-tap chroma filter centred on the even
 * pixels (weights 1/4, 1/2, 1/4; a row starts with a zero neighbour); the
 * Gamma form first maps R, G, B through the BT.709 transfer table. */
OVK_API StatusCode ovkiRGBToCbYCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCbCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCrCb422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCrCb422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiCbYCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCbCr422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);

/* BT.601 studio-range YCbCr 4:2:0 and 4:1:1, 8-bit, from and to RGB or BGR.
 * P3: Y and two chroma planes with an array of three steps (YCrCb: the
 * second plane holds Cr); P2: luma plane and one plane of chroma pairs (Cb,
 * Cr; YCrCb: Cr, Cb), each with its own step. 4:2:0 chroma belongs to a 2x2
 * block, 4:1:1 chroma to a run of four pixels of one row. Only whole blocks
 * (runs) are converted forward: an odd last column or row (the last w mod 4
 * columns) is left untouched and the call returns
 * StatusSizeNotSubsamplingMultiple. The inverses replicate chroma; 4:2:0
 * leaves an odd last column or row untouched with the same warning, 4:1:1
 * converts the 1 to 3 pixels after the last run with that run's chroma and
 * returns StatusOk. Smallest sizes: 2x2 for the BGR and AC4 three-plane
 * forward exports (1x1 for RGBToYCbCr420_C3P3R), 4x1 for 4:1:1. A row's
 * leading vector blocks and its last pairs use fixed-point forms that may
 * differ by one. C4 destinations get the alpha argument; the fourth byte of
 * a four-byte source is not read. */
OVK_API StatusCode ovkiBGRToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCrCb420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr411_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr411_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCrCb420ToRGB_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
/* YCrCb 4:2:0 (planes Y, Cr, Cb) to BGR plus alpha with the chroma
 * interpolated along the row: the odd pixel between two samples takes their
 * average rounded up, the last pair repeats its sample; truncating forms. */
OVK_API StatusCode ovkiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiRGBToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCbCr420_8u_C4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr420_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCrCb, int srcCrCbStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCrCb, int srcCrCbStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCbCr420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCrCb420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCrCb, int srcCrCbStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCrCb420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCrCb, int srcCrCbStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);

/* BT.709 YCbCr, 8-bit: HDTV (studio-range RGB and YCbCr; forward samples
 * limited to 1..254) and CSC (full-range RGB, studio-range YCbCr). Sources
 * are BGR (C3, or AC4 with the fourth byte unread); destinations BGR, C4 with
 * the alpha argument. 4:2:0 converts whole 2x2 blocks (odd last column or
 * row untouched, StatusSizeNotSubsamplingMultiple); the forward 4:2:0
 * exports need at least 2x2. CbYCr422 is packed Cb Y0 Cr Y1; an odd last
 * pixel is Cb, Y (as a source: its Cb and the preceding pair's Cr). A null
 * step array gives StatusNullPointer with the other pointers. A row's
 * leading vector blocks and its last pixels use forms that may differ by
 * one. */
OVK_API StatusCode ovkiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
/* v210 (10-bit 4:2:2, six pixels in four 32-bit words) to one 16-bit word
 * per pixel: 5-6-5 color by the BT.709 HDTV inverse in single precision
 * (results rounded in the caller's rounding mode, then R >> 5, G >> 4,
 * B >> 5 saturated to 31, 63, 31; RGB: red in bits 0-4, BGR: blue), or the
 * 10-bit luma. Steps count elements (32-bit source words, 16-bit
 * destination words) and must be positive: StatusBadSize otherwise. */
OVK_API StatusCode ovkiYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);

/* YCoCg between interleaved pixels and three planes Y, Co, Cg sharing one
 * step. Plain: Y = (R + 2G + B + 2) >> 2, Co = (R - B + 1) >> 1,
 * Cg = (2G - R - B + 2) >> 2 (8u planes: chroma + 128, 256 stored as 255;
 * 16s planes: +32768 stored as 32767); inverse R = Y + Co - Cg, G = Y + Cg,
 * B = Y - Co - Cg (16s and 32s planes: sums wrapped to 16 bits, then clamped
 * for 8u pixels). Rev: the reversible lifting Co = R - B, t = B + (Co >> 1),
 * Cg = G - t, Y = t + (Cg >> 1), exact into 16s planes from 8u and into 32s
 * from 16s; 16s to 16s wraps every step to 16 bits, so every pixel returns
 * exactly. Sources BGR (RGB for the 8u-plane pair), SBGR signed 16-bit; C4
 * sources ignore the fourth sample, C4 destinations get alpha. Null pointers
 * (image, plane array, planes) give StatusNullPointer; an empty region gives
 * StatusBadSize for some exports and StatusOk with nothing written for the
 * others. */
OVK_API StatusCode ovkiRGBToYCoCg_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCoCg_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCoCg_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToBGR_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToBGR_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha);
OVK_API StatusCode ovkiSBGRToYCoCg_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSBGRToYCoCg_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSBGRToYCoCg_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSBGRToYCoCg_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToSBGR_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToSBGR_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t alpha);
OVK_API StatusCode ovkiYCoCgToSBGR_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToSBGR_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t alpha);
OVK_API StatusCode ovkiYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t alpha);
OVK_API StatusCode ovkiYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t alpha);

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

/* RGB and CIE XYZ (BT.709 primaries, D65), linear values as stored, C3 and
 * AC4. Steps in bytes (16-bit and 32f: rounded down to whole elements). 8u
 * forward: Q16 fixed point, or Q15 in a row's full blocks of 8 (C3) / 4 (AC4)
 * pixels on processors without byte dot products, the two differing by one
 * in Y or Z for some colors. 16s is 16u shifted by 32768. 32f forward clamps
 * Z to [0, 1], the inverse clamps R, G, B to [0, 1]. AC4 alpha: set to 0 by
 * 16s forward, every inverse but 32f and 8u forward with byte dot products;
 * left unchanged otherwise. A null pointer gives StatusNullPointer, a width
 * or height below 1 StatusBadSize. In-place conversion is allowed. */
OVK_API StatusCode ovkiRGBToXYZ_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToXYZ_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToXYZ_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToXYZ_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToXYZ_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToXYZ_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToXYZ_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToXYZ_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXYZToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXYZToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXYZToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXYZToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXYZToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXYZToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXYZToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXYZToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);

/* RGB and HSV, 8u and 16u, C3 and AC4: H, S, V scaled to the type's full
 * range (H 255 or 65535 for a full turn). The 8u forward conversion uses the
 * processor's reciprocal estimate, so values on a rounding boundary follow
 * the processor. 8u/16u rounding that uses the current mode follows the
 * caller's. AC4 alpha: set to 0 by HSVToRGB 8u, unchanged otherwise. Checks
 * and steps as for XYZ; in-place conversion is allowed. */
OVK_API StatusCode ovkiRGBToHSV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHSV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHSV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHSV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHSVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHSVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHSVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHSVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);

/* RGB and HLS, 8u, 16u, 16s (16u with the top bit flipped) and 32f (H as a
 * fraction of a turn), C3 and AC4. Integer kernels convert a row in groups
 * from its start and its last pixels one at a time with different rounding,
 * so a pixel's value may depend on its column; forward kernels use the
 * reciprocal estimate. AC4 alpha is left unchanged: the 8u AC4 pixel groups
 * store whole pixels, each fourth byte read and written back unchanged, so
 * no other thread may write the destination of such a call while it runs,
 * its fourth bytes included; the other kernels never store the fourth
 * element. Checks and steps as for XYZ. */
OVK_API StatusCode ovkiRGBToHLS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHLS_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHLS_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHLS_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHLS_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHLS_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToHLS_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);

/* RGB (or BGR) to CIE LUV, linear RGB: 8u L 2.55 L, U (u + 134) 255/354,
 * V (v + 140) 255/262; 16u the same over 65535 (16s: minus 32768); 32f L, u,
 * v unscaled (32f steps are used exactly, in bytes). Reciprocal estimates and
 * a seeded series for the cube root; integer results follow the caller's
 * rounding mode. AC4 alpha is left unchanged. Checks as for XYZ. */
OVK_API StatusCode ovkiRGBToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLUV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLUV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLUV_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLUV_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLUV_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);

/* RGB or BGR and CIE Lab, C3, linear RGB, D65: 8u L 2.55 L, a + 128,
 * b + 128; 16u (Lab side) L 655.35 L, (a + 128) 255, (b + 128) 255; 32f
 * unscaled (the forward conversion caps X, Y, Z at 1; the inverse is
 * unclamped and, having no linear segment, maps dark colors slightly off).
 * Steps in bytes. Integer results follow the caller's rounding mode. A null
 * pointer gives StatusNullPointer, a width or height below 1 StatusBadSize. */
OVK_API StatusCode ovkiRGBToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToLab_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLabToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLabToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLabToBGR_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLabToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLabToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);

/* Bilinear demosaicing of a one-channel Bayer image into RGB (R, G, B
 * interleaved). pSrc is pixel (0, 0) of the whole srcSize image (at least
 * 2 x 2), grid the arrangement of its first 2x2 cell; srcRoi the region in
 * source coordinates, pDst the destination pixel of the region's first pixel.
 * Steps in bytes (16u: rounded down to whole elements). Pixels two or more
 * from every edge take green at red and blue sites along the direction whose
 * same-colour samples two pixels away differ less (the four-neighbour mean
 * on a tie); the two-pixel border band is plain bilinear with neighbours
 * reflected across the edge. Means of two round halves up, of four round once.
 * Region pixels outside the source are not written. StatusNullPointer,
 * StatusBadSize (a side below 2), StatusBadArgument (grid not 0..3). */
OVK_API StatusCode ovkiCFAToRGB_8u_C1C3R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, uint8_t* pDst, int dstStep, BayerGrid grid);
OVK_API StatusCode ovkiCFAToRGB_16u_C1C3R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, uint16_t* pDst, int dstStep, BayerGrid grid);

/* VNG (variable number of gradients) demosaicing of a one-channel Bayer
 * image into B, G, R and a fourth element that is kept: whole pixels are
 * stored, the fourth element read and written back unchanged, so no other
 * thread may write the destination while the call runs, the fourth
 * elements included. Arguments as for
 * the bilinear form; the _L forms take 64-bit sizes and steps. Pixels two or
 * more from every edge get the own value plus the mean colour difference
 * over the directions whose gradient lies below gmin + max(gmax / 2, 1),
 * rounded in the caller's rounding mode; the two-pixel border band of the
 * region copies the nearest such pixel. pScale: null, or factors for B, G, R
 * (applied unless all are exactly 1; results rounded and saturated, a NaN
 * or negative product gives 0). Errors: StatusNullPointer (pSrc, pDst),
 * StatusSizeBeyondIntRange (a size beyond int32), StatusBadSize (a source
 * side below 5), StatusBadArgument (grid not 0..3); an empty region writes
 * nothing. Source and destination must not overlap. */
OVK_API StatusCode ovkiCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, const float* pScale, uint8_t* pDst, int dstStep, BayerGrid grid);
OVK_API StatusCode ovkiCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, ImageRectL srcRoi, ImageSizeL srcSize, int64_t srcStep, const float* pScale, uint8_t* pDst, int64_t dstStep, BayerGrid grid);
OVK_API StatusCode ovkiCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, const float* pScale, uint16_t* pDst, int dstStep, BayerGrid grid);
OVK_API StatusCode ovkiCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, ImageRectL srcRoi, ImageSizeL srcSize, int64_t srcStep, const float* pScale, uint16_t* pDst, int64_t dstStep, BayerGrid grid);

/* AHD (adaptive homogeneity-directed) demosaicing of a region of a 16-bit
 * Bayer image into R, G, B. Arguments as for the bilinear form, then a work
 * buffer of 30 rows, bufferStep bytes apart (even), each of at least w + 6
 * elements for a clipped region w pixels wide (16-bit alignment, no overlap
 * with the images). The region is clipped at the right and bottom edges; a
 * negative origin moves to 0 with width and height kept; pDst is the pixel
 * of the clipped region's origin. Pixels near the image edges read mirrored
 * neighbours. A zero 3x3 homogeneity sum repeats the choice of the pixel to
 * the left within the interior or border strip that computes the pixel, so
 * a region's edge pixels can differ from the whole image's. Errors:
 * StatusNullPointer (pSrc, pDst), StatusBadSize (a source side below 5),
 * StatusBadArgument (grid not 0..3); an empty clipped region writes nothing. */
OVK_API StatusCode ovkiDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, uint16_t* pDst, int dstStep, BayerGrid grid, uint16_t* pBuffer, int bufferStep);
/* The same for an 8-bit Bayer image: the work buffer pTmp holds 30 rows,
 * tmpStep bytes apart, each of at least w + 6 bytes; a null pTmp gives
 * StatusNullPointer with the image pointers. */
OVK_API StatusCode ovkiDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, uint8_t* pDst, int dstStep, BayerGrid grid, uint8_t* pTmp, int tmpStep);

/* Bit-depth reduction to `levels` evenly spaced levels (2 to 256 for 8-bit
 * results, 2 to 65536 for 16-bit ones), with the source's working scale
 * 0..255, 0..65535 (16s offset by 32768) or 0..1 (32f) mapped onto the
 * destination's range. ditherKind: DitherNone (nearest level; noise
 * ignored), DitherFloydSteinberg, DitherDiffusionA (Jarvis-Judice-Ninke),
 * DitherDiffusionB (Stucki), DitherBayer (4x4 ordered, anchored at the
 * region's first pixel). noise 1 to 100 (percent of a step) randomises the
 * decision from tables seeded with 0, so equal calls give equal results.
 * Steps in bytes. AC4R leaves the fourth destination element untouched,
 * C4R dithers all four. pBuffer: a work buffer of the size
 * ovkiReduceBitsGetBufferSize reports for the kind, noise and width (any
 * alignment; it may be null where the size is 0). Errors, in this order:
 * StatusNullPointer (pSrc, pDst), StatusBadSize, StatusBadNoiseAmount
 * (outside 0..100), StatusBadLevelCount, StatusBadDitherKind (outside 0..4),
 * then StatusNullPointer for a null buffer the kind needs. The size query
 * refuses channel codes other than ChannelsC1, C3, C4, AC4
 * (StatusBadChannelLayout) and sizes beyond int32 (StatusSizeBeyondIntRange). */
OVK_API StatusCode ovkiReduceBitsGetBufferSize(ChannelCode channelCode, ImageSize roiSize, int noise, DitherKind ditherKind, int* pBufferSize);
OVK_API StatusCode ovkiReduceBits_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f16u_C3R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f16u_AC4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f16u_C4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f16s_C1R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f16s_C3R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f16s_AC4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);
OVK_API StatusCode ovkiReduceBits_32f16s_C4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int noise, DitherKind ditherKind, int levels, uint8_t* pBuffer);

/* One-bit reduction of a one-channel 8u image into packed rows: pixel x of
 * row y is bit 7 - ((o + x) mod 8) of byte pDst + y dstStep + (o + x) / 8,
 * o = dstBitOffset mod 8 (an offset of 8 or more does not advance pDst);
 * bits outside the region keep their values. ditherKind DitherNone: 1 where
 * the value is above threshold; DitherDiffusionB: Stucki error diffusion in
 * integers, pBuffer as ovkiReduceBitsGetBufferSize reports for that kind
 * without noise. reserved1 and reserved2 are not read. Errors, in this
 * order: StatusNullPointer (pSrc, pDst), StatusBadSize (a side below 1 or a
 * negative offset), StatusNullPointer (kind 3 without a buffer),
 * StatusBadDitherKind (other kinds). */
OVK_API StatusCode ovkiReduceBits_8u1u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, int reserved1, int reserved2, DitherKind ditherKind, uint8_t threshold, uint8_t* pBuffer);

/* YCbCr 4:2:2 <-> 4:2:0 sampling conversions of 8-bit images. Layouts: C2
 * one packed plane of pixel pairs (YCbCr422: Y0 Cb Y1 Cr; YCrCb422: Y0 Cr Y1
 * Cb; CbYCr422: Cb Y0 Cr Y1); P3 three planes given as pointer and step
 * arrays (element 0 luma, then the chroma planes in the order of the name);
 * P2 a luma plane and one chroma plane of alternating samples (Cb first,
 * Cr first for a YCrCb operand). Steps in bytes, not tested, may be
 * negative. Down-conversion keeps the chroma of even rows; up-conversion
 * repeats each chroma row on its two image rows, or (_Filter_) keeps it on the
 * even row and computes the odd row with the taps -1, 9, 9, -1 over 16,
 * edge rows repeated, clamped to 0..255. Width and height are rounded down to
 * even (_Filter_: the height to a multiple of 8); the destination beyond is
 * untouched. A null pointer or plane pointer gives StatusNullPointer; a width
 * below 2 or a height below 2 (_Filter_: 8) StatusBadSize. */
OVK_API StatusCode ovkiYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCrCb, int dstCrCbStep, ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize);


/* 4:2:2 repacking between packed pairs (C2) and three planes (P3) and
 * between the YCbCr, YCrCb and CbYCr byte orders: every output byte is an
 * input byte. The width is rounded down to even (the last pixel of an odd
 * width keeps its value). StatusNullPointer for a null pointer, plane
 * pointer or (ovkiYCbCr422_8u_C2P3R) step array; StatusBadSize for a width
 * below 2 or, except ovkiYCbCr422ToYCrCb422_8u_P3C2R and _C2R, a height below
 * 1; a height those two do not test converts no row. */
OVK_API StatusCode ovkiYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCrCb422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToCbYCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToYCbCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);

/* 4:2:2 to 4:1:1 by decimation: luma copied, of two neighbouring chroma
 * samples the left one kept. Width rounded down to a multiple of 4; below 4
 * StatusBadSize; only ovkiYCbCr422ToYCbCr411_8u_C2P3R tests the height
 * (below 1: StatusBadSize). 4:1:1 P2: a luma plane and one chroma plane of
 * Cb, Cr pairs. */
OVK_API StatusCode ovkiYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);

/* Luma of packed YCbCr 4:2:2 as a gray image, any width of at least 1. */
OVK_API StatusCode ovkiYCbCr422ToGray_8u_C2C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);

/* 4:1:1 to and from 4:2:0 (a lossless reassignment: in each 4x2 block the
 * upper 4:1:1 sample becomes the left 4:2:0 sample, the lower one the right),
 * 4:1:1 to 4:2:2 (each chroma sample doubled) and between the 4:1:1 layouts.
 * Width rounded down to a multiple of 4, the height to even where 4:2:0 is
 * involved. StatusBadSize for a width below 4 or, with 4:2:0, a height
 * below 2; the others do not test the height. */
OVK_API StatusCode ovkiYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);

/* 4:2:0 between three planes and luma plus interleaved chroma. Width and
 * height rounded down to even, each below 2 StatusBadSize.
 * ovkiYCbCr420ToYCrCb420_8u_P2P3R writes what ovkiYCbCr420_8u_P2P3R writes
 * (the first byte of each chroma pair to plane 1) and tests, in order, the
 * operand pointers, a size of 0 or below, the plane pointers, a side of 1. */
OVK_API StatusCode ovkiYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize);

/* Interlaced 4:2:2 <-> 4:2:0: chroma mixed within each field (even rows and
 * odd rows apart). Down: (3 s0 + s2 + 2) >> 2 and (s1 + 3 s3 + 2) >> 2 over
 * each group of four rows; up: rows 0, 1 and the last two copied, the rest
 * in eighths (5, 3), (7, 1), (1, 7), (3, 5) of the field's neighbouring rows.
 * Width rounded down to even, height to a multiple of 4; StatusBadSize for a
 * width below 2 or a height below 4; after converting,
 * StatusSizeNotSubsamplingMultiple when the rounding dropped pixels. */
OVK_API StatusCode ovkiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr422To420_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420To422_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);

/* Deinterlacing conversions of two-plane 4:2:0: luma filtered vertically
 * over three rows, chroma averaged over two, for the whole image or one
 * slice per call (a slice's output lags its input by two luma rows, so a
 * caller converts the top slice, middle slices and the bottom slice in
 * turn). slicePosition: SliceFirst, SliceMiddle, SliceLast, or a value
 * holding all three bits (SliceWhole) for the whole image; any other value
 * converts nothing. Width and height rounded down to even. */
enum { SliceFirst = 1, SliceMiddle = 4, SliceLast = 16, SliceWhole = 21 };
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int slicePosition);
OVK_API StatusCode ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize, int slicePosition);

/* Three-plane 4:2:0 to and from 4:1:1 and 16:2:0: luma copied, chroma
 * decimated, or doubled with rounded-up averages over whole blocks of 16 or
 * 32 samples and truncating ones after them. Width a multiple of 4, height a
 * multiple of 2 (ovkiYCbCr420To411_8u_P3R) or 4, else StatusBadSize; chroma
 * steps non-negative. */
OVK_API StatusCode ovkiYCbCr420To411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr411To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr420To1620_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiYCbCr1620To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize);
/* RGB and photographic YCC, C3 and AC4: Y = L / 1.402, C1 and C2 the scaled
 * B - L and R - L around 156 and 137 (scaled with the type: 16u times 257,
 * 16s the 16u value minus 32768, 32f over 255). 8u is fixed point with floor
 * shifts; 16u, 16s and 32f compute in single precision, 16s rounding in the
 * caller's mode. The inverse clamps (32f to [0, 1]). AC4 alpha: set to 0 by
 * the 8u and 16u forms and by YCCToRGB 16s, unchanged otherwise. Checks and
 * steps as for XYZ; in-place conversion is allowed. */
OVK_API StatusCode ovkiRGBToYCC_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCC_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCC_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCC_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCC_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCC_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCC_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRGBToYCC_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCCToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCCToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCCToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCCToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCCToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCCToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCCToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiYCCToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);

/* 8-bit BGR and HLS between planar (P3, AP4: an array of plane pointers
 * sharing one step), interleaved (C3, C4) and alpha layouts; alpha (plane or
 * fourth byte) is copied from source to destination. BGRToHLS_8u_AC4R keeps
 * the destination's fourth bytes by storing whole pixels, each fourth byte
 * read and written back unchanged: no other thread may write its
 * destination while it runs, the fourth bytes included. Single precision, truncating; the forward
 * conversion multiplies by the processor's reciprocal estimate (refined in
 * a row's last width mod 4 pixels, and in every pixel of P3C3R), so values
 * on a truncation boundary follow the processor. StatusNullPointer (any
 * plane too), StatusBadStep (a step below 1), StatusBadSize; AC4R tests the
 * size before the steps. */
OVK_API StatusCode ovkiBGRToHLS_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToHLS_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToHLS_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToHLS_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToHLS_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToHLS_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiBGRToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToBGR_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToBGR_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToBGR_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToBGR_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiHLSToBGR_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize);

/* Gamma correction along the BT.709 curve, forward (4.5 n below 0.018,
 * else 1.099 n^0.45 - 0.099) and inverse (v / 4.5 below 0.0812, else
 * ((v + 0.099) / 1.099)^(1 / 0.45)), on channels 0 to 2 (AC4 alpha is never
 * written). 8u and 16u look each sample up in a table of the rounded curve
 * over the type's range; 32f maps [vMin, vMax] onto [0, 1] and back, samples
 * outside the range included (no clamp). P3 forms take three plane pointers
 * sharing one step; the I forms work in place. StatusBadValueBounds (32f,
 * vMax - vMin not above 0, tested first), StatusNullPointer, StatusBadSize,
 * StatusBadStep (a step below 1). */
OVK_API StatusCode ovkiGammaFwd_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaFwd_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaFwd_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaFwd_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaFwd_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaFwd_32f_IP3R(float* const pSrcDst[3], int srcDstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaInv_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiGammaInv_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaInv_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaInv_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaInv_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaInv_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiGammaInv_32f_IP3R(float* const pSrcDst[3], int srcDstStep, ImageSize roiSize, float vMin, float vMax);

/* Color twist: twist[c] = (k0, k1, k2, offset) gives output channel c =
 * (offset + k0 s0) + (k1 s1 + k2 s2) in single precision, products and sums
 * rounded in that order; 32f results are stored as computed, 8u, 16u and 16s
 * results clamped to the type (NaN to its maximum) and rounded to nearest
 * even whatever the caller's rounding mode (which is restored). AC4 leaves
 * the fourth element; C4R applies a 4 x 4 matrix with fused multiply-adds to
 * all four channels. P3 forms take three planes sharing one step; I forms
 * work in place. StatusNullPointer (matrix too), StatusBadSize,
 * StatusBadStep (a step below 1). */
OVK_API StatusCode ovkiColorTwist_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist_32f_IP3R(float* const pSrcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float twist[4][4]);
OVK_API StatusCode ovkiColorTwist32f_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3], int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16s_P3R(const int16_t* const pSrc[3], int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize, const float twist[3][4]);
OVK_API StatusCode ovkiColorTwist32f_16s_IP3R(int16_t* const pSrcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]);

/* Tone maps of a one-channel float image onto bytes. Linear: x 255 / max,
 * truncated (negative samples give 0). Mean: x 127.5 / mean, truncated and
 * limited to 0..255. NaN samples give 0. A maximum (twice the mean) not
 * above the smallest normal float clears the destination; a negative one
 * returns StatusNothingToDo and writes nothing. In place (same pointer and
 * step) is allowed. StatusNullPointer, StatusBadSize. */
OVK_API StatusCode ovkiToneMapLinear_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiToneMapMean_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);

/* 12-bit packing: a row of w samples (bits 11 to 0 of each) as one stream
 * of 12-bit values, most significant bit first, ceil(3 w / 2) bytes a row;
 * an odd row's last low nibble is written as 0. Unpacking writes 16-bit
 * samples with bits 15 to 12 zero. Width counts samples. StatusNullPointer,
 * StatusBadSize, StatusBadStep (a step below 1). */
OVK_API StatusCode ovkiPack_16u12u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiUnpack_12u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);

/* CIE LUV to RGB (or BGR), the encodings of the forward conversion. Pixels
 * converted one at a time use true divisions and the linear segment below
 * L = 8: every pixel of the 8u and 32f C3 forms and of LUVToRGB_32f_AC4R,
 * and the last width mod 4 pixels of the 8u AC4, 16u and 16s rows, whose
 * first pixels convert four at a time with reciprocal estimates and truncate
 * without an added half. 32f results are clamped to [0, 1]. AC4 keeps the
 * destination's fourth element. Checks and steps as for XYZ (the 32f C3
 * forms use byte steps as given). */
OVK_API StatusCode ovkiLUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLUVToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);

/* Planar RGB and CIE Lab in 32f and 64f, linear RGB, D65 (the interleaved
 * 32f arithmetic for 32f; double precision with the same constants, a
 * table-driven cube root and no clamp for 64f). Each plane has its own
 * pointer and step in bytes; the _L forms take 64-bit sizes and steps.
 * StatusNullPointer (either step array, plane array or plane), StatusBadSize. */
OVK_API StatusCode ovkiRGBToLab_32f_P3R(const float* const pSrc[3], const int srcStep[3], float* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLab_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize);
OVK_API StatusCode ovkiLabToRGB_32f_P3R(const float* const pSrc[3], const int srcStep[3], float* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiLabToRGB_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize);
OVK_API StatusCode ovkiRGBToLab_64f_P3R(const double* const pSrc[3], const int srcStep[3], double* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiRGBToLab_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize);
OVK_API StatusCode ovkiLabToRGB_64f_P3R(const double* const pSrc[3], const int srcStep[3], double* const pDst[3], const int dstStep[3], ImageSize roiSize);
OVK_API StatusCode ovkiLabToRGB_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize);

#ifdef __cplusplus
}
#endif

#endif /* OVKCC_H */
