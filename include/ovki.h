/* libovkid1: image and volume processing.
 *
 * Conventions of every family unless its group comment says otherwise:
 * - An image operand is the pointer to the first pixel of the region and a
 *   step: the signed distance in bytes from one row to the next (int64_t in
 *   the _L forms). Steps need not be multiples of the element size unless a
 *   family checks them.
 * - Every pointer argument must be non-null (StatusNullPointer); a region
 *   extent below 1 is StatusBadSize. Errors write nothing.
 * - I forms work in place on pSrcDst; other forms need a destination that
 *   does not overlap its sources.
 * - AC4 layouts compute three channels and never write the fourth (alpha).
 * - Sfs forms scale integer results by 2^-scaleFactor, rounding half to
 *   even, then saturate; negative factors scale up with saturation. */
#ifndef OVKI_H
#define OVKI_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkiGetLibVersion(void);

/* Image allocation: rows start on 64-byte boundaries; *pStep receives the row
 * step in bytes (0 when the size is refused). Release with ovkiFree. */
OVK_API uint8_t* ovkiMalloc_8u_C1(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C2(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C3(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C4(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_AC4(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C1(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C2(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C3(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C4(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_AC4(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_C1(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_C2(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_C3(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_C4(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_AC4(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_C1(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_C2(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_C3(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_C4(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_AC4(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_C1(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_C2(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_C3(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_C4(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_AC4(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C1(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C2(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C3(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C4(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_AC4(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C1(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C2(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C3(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C4(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_AC4(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint8_t* ovkiMalloc_8u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API void ovkiFree(void* ptr);

/* Copy of a region between images of one type and layout. Steps are signed
 * byte distances and are not checked; AC4 keeps the destination's alpha. The
 * 8u and 16-bit AC4 forms store whole vectors in which alpha is rewritten
 * with the value just read: no other thread may write the destination of
 * such a call while it runs, its alpha included. The 32-bit AC4 forms never
 * write alpha.
 * The _L forms take 64-bit steps and sizes. */
OVK_API StatusCode ovkiCopy_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiCopy_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_AC4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize);
/* Flags of ovkiCopyManaged_8u_C1R. */
enum { CopyFlagStreamStore = 1, CopyFlagStreamLoad = 2 };
/* Copy with explicit store and load kinds: flags CopyFlagStreamStore (1),
 * CopyFlagStreamLoad (2); other bits ignored. Same bytes as ovkiCopy_8u_C1R. */
OVK_API StatusCode ovkiCopyManaged_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int flags);
/* Set of a region: C1R, C3CR, C4CR take the value; C3R, AC4R three values and
 * C4R four. CR forms write the one channel pDst points at; AC4R never writes
 * alpha. Values are stored bit for bit. */
OVK_API StatusCode ovkiSet_8u_C1R(uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_8u_C3R(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_8u_C4R(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_8u_AC4R(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_8u_C3CR(uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_8u_C4CR(uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16u_C1R(uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16u_C3R(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16u_C4R(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16u_AC4R(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16u_C3CR(uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16u_C4CR(uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16s_C1R(int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16s_C3R(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16s_C4R(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16s_AC4R(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16s_C3CR(int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_16s_C4CR(int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32s_C1R(int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32s_C3R(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32s_C4R(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32s_AC4R(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32s_C3CR(int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32s_C4CR(int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32f_C1R(float value, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32f_C3R(const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32f_C4R(const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32f_AC4R(const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32f_C3CR(float value, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSet_32f_C4CR(float value, float* pDst, int dstStep, ImageSize roiSize);

/* Masked copy: pixels whose mask byte (one per pixel, row y at pMask + y *
 * maskStep) is not 0 are copied whole; AC4MR copies channels 0..2 and never
 * writes alpha. Other pixels keep their values. The C1MR and C3MR forms and
 * 8u C4MR store whole vectors in which unselected pixels are rewritten with
 * the values just read: no other thread may write the destination of such a
 * call while it runs, its unselected pixels included. The 16- and 32-bit
 * C4MR and the AC4MR forms never write an unselected pixel. */
OVK_API StatusCode ovkiCopy_8u_C1MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_8u_C3MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_8u_C4MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_8u_AC4MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_16u_C1MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_16u_C3MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_16u_C4MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_16u_AC4MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_16s_C1MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_16s_C3MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_16s_C4MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_16s_AC4MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_32s_C1MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_32s_C3MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_32s_C4MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_32s_AC4MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_32f_C1MR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_32f_C3MR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_32f_C4MR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiCopy_32f_AC4MR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
/* Masked set: pixels whose mask byte is not 0 receive the value (C1MR), the
 * three (C3MR, AC4MR: alpha never written) or four (C4MR) values. The C1MR
 * forms, the 8u and 16-bit C3MR forms and 8u C4MR store whole vectors in
 * which unselected pixels are rewritten with the values just read: no other
 * thread may write the destination of such a call while it runs, its
 * unselected pixels included. The 32-bit C3MR, the 16- and 32-bit C4MR and
 * the AC4MR forms never write an unselected pixel. */
OVK_API StatusCode ovkiSet_8u_C1MR(uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_8u_C3MR(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_8u_C4MR(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_8u_AC4MR(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_16u_C1MR(uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_16u_C3MR(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_16u_C4MR(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_16u_AC4MR(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_16s_C1MR(int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_16s_C3MR(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_16s_C4MR(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_16s_AC4MR(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_32s_C1MR(int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_32s_C3MR(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_32s_C4MR(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_32s_AC4MR(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_32f_C1MR(float value, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_32f_C3MR(const float* pValue, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_32f_C4MR(const float* pValue, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
OVK_API StatusCode ovkiSet_32f_AC4MR(const float* pValue, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep);
/* Channel copies. C3C1R, C4C1R read, C1C3R, C1C4R write, and C3CR, C4CR do
 * both at the channel the pointer addresses, stepping by the pixel; other
 * channels are left as they are. C3AC4R keeps the destination alpha, AC4C3R
 * drops the source alpha. C3CR and C4CR copy forward for overlapping images.
 * 8u C1C3R and the 8u and 16-bit C3AC4R forms store whole vectors in which
 * the kept channels are rewritten with the values just read: no other thread
 * may write the destination of such a call while it runs, its kept channels
 * included. The other forms never write a kept channel. */
OVK_API StatusCode ovkiCopy_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C3C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C4C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C1C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C1C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C1C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C1C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C1C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C1C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C1C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C1C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C3CR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C3CR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C3CR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C3CR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C3CR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C4CR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C4CR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C4CR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C4CR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C4CR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C3AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C3AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C3AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C3AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C3AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_AC4C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_AC4C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_AC4C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_AC4C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_AC4C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
/* Interleaved to planes: channel c of each pixel goes to plane pDst[c]; all
 * planes share dstStep. */
OVK_API StatusCode ovkiCopy_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_C4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C3P3R(const uint16_t* pSrc, int srcStep, uint16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_C4P4R(const uint16_t* pSrc, int srcStep, uint16_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_C4P4R(const int16_t* pSrc, int srcStep, int16_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C3P3R(const int32_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_C4P4R(const int32_t* pSrc, int srcStep, int32_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C3P3R(const float* pSrc, int srcStep, float* const pDst[3], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_C4P4R(const float* pSrc, int srcStep, float* const pDst[4], int dstStep, ImageSize roiSize);
/* Planes to interleaved: plane pSrc[c] gives channel c; all planes share
 * srcStep. */
OVK_API StatusCode ovkiCopy_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_8u_P4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_P3C3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16u_P4C4R(const uint16_t* const pSrc[4], int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_16s_P4C4R(const int16_t* const pSrc[4], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_P3C3R(const int32_t* const pSrc[3], int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32s_P4C4R(const int32_t* const pSrc[4], int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_P3C3R(const float* const pSrc[3], int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiCopy_32f_P4C4R(const float* const pSrc[4], int srcStep, float* pDst, int dstStep, ImageSize roiSize);
/* Channel duplication: every channel of the destination pixel (alpha
 * included) receives the one-channel source value. */
OVK_API StatusCode ovkiDup_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDup_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
/* Channel swapping: destination channel i = source channel dstOrder[i].
 * AC4R keeps the destination alpha; C4C3R may pick the source alpha; C3C4R
 * entry 3 writes val and entries of 4 or more keep the destination channel.
 * Zero steps are refused (StatusBadStep), bad entries StatusBadChannelOrder.
 * AC4R and C3C4R store whole vectors in which the kept channels are
 * rewritten with the values just read: no other thread may write the
 * destination of such a call while it runs, its kept channels included. */
OVK_API StatusCode ovkiSwapChannels_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_8u_C4C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_8u_C3C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, uint8_t val);
OVK_API StatusCode ovkiSwapChannels_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_16u_C4C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_16u_C3C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, uint16_t val);
OVK_API StatusCode ovkiSwapChannels_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_16s_C4C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_16s_C3C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, int16_t val);
OVK_API StatusCode ovkiSwapChannels_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_32s_C4C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_32s_C3C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, int32_t val);
OVK_API StatusCode ovkiSwapChannels_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_32f_C4C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_32f_C3C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, float val);
OVK_API StatusCode ovkiSwapChannels_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int* dstOrder);
OVK_API StatusCode ovkiSwapChannels_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int* dstOrder);
/* Transpose: destination pixel (column y, row x) = source pixel (column x,
 * row y) of the roiSize source. One-channel forms with pSrc == pDst, and
 * multi-channel forms with equal pointers and steps, transpose in place. */
OVK_API StatusCode ovkiTranspose_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, ImageSize roiSize);
/* In-place transpose of a square region. */
OVK_API StatusCode ovkiTranspose_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiTranspose_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
/* Mirror about MirrorRows, MirrorColumns or MirrorBoth; C1R also about
 * MirrorMainDiagonal and MirrorAntiDiagonal (roiSize is the destination; the
 * source is roiSize.height wide; overlapping regions give
 * StatusUnsupportedMode). AC4 forms keep the destination alpha. Equal pointers
 * and steps mirror in place.
 * Copies into a separate AC4 destination store whole vectors in which alpha
 * is rewritten with the value just read: no other thread may write the
 * destination of such a call while it runs, its alpha included. */
OVK_API StatusCode ovkiMirror_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);
OVK_API StatusCode ovkiMirror_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip);

/* Addition of two images: pDst = pSrc1 + pSrc2 (in place pSrcDst += pSrc).
 * Integer forms scale the exact sum by 2^-scaleFactor, rounding half to even,
 * and saturate; 32f adds in single precision. AC4 keeps the destination's
 * alpha: 8u rewrites it with the value read, so no other thread may write the
 * destination of such a call while it runs, the kept bytes included; 16u, 16s
 * and 32f never write it. Steps are not checked. */
OVK_API StatusCode ovkiAdd_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Addition of a constant: pDst = pSrc + value, per channel in C3, C4 and AC4
 * (three constants, alpha kept as in the addition of two images: 8u rewrites
 * it, so no other thread may write the destination of such a call while it
 * runs, the kept bytes included); scaling and saturation as above. */
OVK_API StatusCode ovkiAddC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddC_32f_C1IR(float value, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddC_32f_C3IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddC_32f_C4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddC_32f_AC4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Subtraction of two images: pDst = pSrc2 - pSrc1, the second source minus
 * the first (in place pSrcDst - pSrc); scaling and saturation as addition.
 * AC4 keeps the destination's alpha by rewriting it with the value read: no
 * other thread may write the destination of such a call while it runs, the
 * kept bytes included. */
OVK_API StatusCode ovkiSub_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSub_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSub_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSub_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSub_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSub_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSub_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSub_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Subtraction of a constant: pDst = pSrc - value, per channel in C3, C4 and
 * AC4 (three constants; alpha rewritten with the value read, so no other
 * thread may write the destination of such a call while it runs, the kept
 * bytes included); scaling and saturation as above. */
OVK_API StatusCode ovkiSubC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSubC_32f_C1IR(float value, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSubC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSubC_32f_C3IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSubC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSubC_32f_C4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSubC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSubC_32f_AC4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSubC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);

/* 64-bit-size forms of addition and subtraction: steps and sizes in 64 bits,
 * the same pixels. Regions and steps that fit 32 bits take the 32-bit form's
 * checks; wider ones return StatusOk for an empty region. */
OVK_API StatusCode ovkiAdd_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAdd_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAdd_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAdd_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAdd_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAdd_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAdd_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAdd_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAdd_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSub_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSub_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSub_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSub_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSub_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSub_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSub_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSub_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSub_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAddC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiAddC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAddC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAddC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAddC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAddC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAddC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAddC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiAddC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSubC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiSubC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSubC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSubC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSubC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSubC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSubC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSubC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiSubC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);

/* Multiplication of two images: pDst = pSrc1 * pSrc2 (in place pSrcDst *=
 * pSrc). Integer forms scale the exact product by 2^-scaleFactor, rounding
 * half to even, and saturate; every scale factor is valid (8u above 16 and
 * 16s above 30 clear the region). 32f multiplies in single precision. C4
 * multiplies all four channels, AC4 keeps the destination's alpha: 8u
 * rewrites it with the value read and 32f in place multiplies it by 1.0, so
 * no other thread may write the destination of such a call while it runs,
 * the kept bytes included; 16s and 32f out of place never write it. Steps are
 * signed byte counts and are not checked. _L forms: 64-bit steps and sizes;
 * regions that fit 32 bits take the 32-bit checks, wider empty ones return
 * StatusOk. */
OVK_API StatusCode ovkiMul_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMul_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMul_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMul_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMul_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMul_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMul_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMul_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMul_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMul_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMul_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMul_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMul_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMul_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMul_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMul_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);

/* Bitwise AND, OR, XOR of two images: pDst = pSrc1 op pSrc2 (in place
 * pSrcDst = pSrc op pSrcDst), on the bits of every element; C4 combines all
 * four channels, AC4 keeps the destination's alpha by rewriting it with the
 * value read: no other thread may write the destination of such a call while
 * it runs, the kept bytes included. Checks: null pointers, then steps below 1
 * (StatusBadStep), then the size. */
OVK_API StatusCode ovkiAnd_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAnd_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOr_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXor_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Bitwise AND, OR, XOR with one constant per channel (C3/C4: pValue holds
 * three or four values, AC4 three), and NOT of 8u images. AC4 keeps alpha as
 * the two-image forms do (rewritten with the value read: no other thread may
 * write the destination of such a call while it runs, the kept bytes
 * included). Checks as for the two-image forms (pValue counts as a pointer). */
OVK_API StatusCode ovkiAndC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_8u_C3IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_8u_C4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_8u_AC4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_16u_C3IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_16u_C4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_16u_AC4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_32s_C3IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_32s_C4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAndC_32s_AC4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_8u_C3IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_8u_C4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_8u_AC4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_16u_C3IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_16u_C4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_16u_AC4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_32s_C3IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_32s_C4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiOrC_32s_AC4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_8u_C3IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_8u_C4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_8u_AC4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_16u_C3IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_16u_C4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_16u_AC4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_32s_C3IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_32s_C4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiXorC_32s_AC4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiNot_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiNot_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiNot_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiNot_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiNot_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiNot_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiNot_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiNot_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
/* Shifts of every channel value by constant bit counts (one per channel;
 * AC4 alpha kept: 8u left shifts never write it, the other AC4 forms rewrite
 * it with the value read, so no other thread may write the destination of
 * such a call while it runs, the kept bytes included). Left shifts drop the
 * bits shifted out; right shifts of 8u and 16u are logical, of 16s and 32s
 * arithmetic. Counts of the element width or more give 0, or the sign for
 * 16s and 32s right shifts. */
OVK_API StatusCode ovkiLShiftC_8u_C1R(const uint8_t* pSrc, int srcStep, uint32_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint32_t value[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_8u_C3IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint32_t value[4], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_8u_C4IR(const uint32_t value[4], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint32_t value[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_8u_AC4IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_16u_C1R(const uint16_t* pSrc, int srcStep, uint32_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint32_t value[3], uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_16u_C3IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint32_t value[4], uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_16u_C4IR(const uint32_t value[4], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint32_t value[3], uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_16u_AC4IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_32s_C1R(const int32_t* pSrc, int srcStep, uint32_t value, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_32s_C3R(const int32_t* pSrc, int srcStep, const uint32_t value[3], int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_32s_C3IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_32s_C4R(const int32_t* pSrc, int srcStep, const uint32_t value[4], int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_32s_C4IR(const uint32_t value[4], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_32s_AC4R(const int32_t* pSrc, int srcStep, const uint32_t value[3], int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLShiftC_32s_AC4IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_8u_C1R(const uint8_t* pSrc, int srcStep, uint32_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint32_t value[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_8u_C3IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint32_t value[4], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_8u_C4IR(const uint32_t value[4], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint32_t value[3], uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_8u_AC4IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16u_C1R(const uint16_t* pSrc, int srcStep, uint32_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint32_t value[3], uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16u_C3IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint32_t value[4], uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16u_C4IR(const uint32_t value[4], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint32_t value[3], uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16u_AC4IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16s_C1R(const int16_t* pSrc, int srcStep, uint32_t value, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16s_C1IR(uint32_t value, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16s_C3R(const int16_t* pSrc, int srcStep, const uint32_t value[3], int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16s_C3IR(const uint32_t value[3], int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16s_C4R(const int16_t* pSrc, int srcStep, const uint32_t value[4], int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16s_C4IR(const uint32_t value[4], int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16s_AC4R(const int16_t* pSrc, int srcStep, const uint32_t value[3], int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_16s_AC4IR(const uint32_t value[3], int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_32s_C1R(const int32_t* pSrc, int srcStep, uint32_t value, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_32s_C3R(const int32_t* pSrc, int srcStep, const uint32_t value[3], int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_32s_C3IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_32s_C4R(const int32_t* pSrc, int srcStep, const uint32_t value[4], int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_32s_C4IR(const uint32_t value[4], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_32s_AC4R(const int32_t* pSrc, int srcStep, const uint32_t value[3], int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiRShiftC_32s_AC4IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Multiplication by a constant: pDst = pSrc * value, per channel in C3, C4
 * (four values) and AC4 (three values, alpha kept: 8u and 32f in place
 * rewrite it with the value read, so no other thread may write the
 * destination of such a call while it runs, the kept bytes included; 16s and
 * 32f out of place never write it); scaling and saturation as for two
 * images. Integer C1: a zero constant clears the region
 * at every scale factor. 32f: single-precision products. _L forms as above. */
OVK_API StatusCode ovkiMulC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulC_32f_C1IR(float value, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulC_32f_C3IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulC_32f_C4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulC_32f_AC4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
/* Unsigned 16-bit Mul and MulC: the product times 2^-scaleFactor rounded
 * half to even and saturated to 0..65535 (scale factor 32: 1 for products
 * above 2^31; 33 or more: 0; -16 or less: 65535 for nonzero products). */
OVK_API StatusCode ovkiMul_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMul_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiMulC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMulC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMulC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMulC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMulC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMulC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMulC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiMulC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);

/* MulScale and MulCScale: pDst = floor(pSrc1 * pSrc2 / M) (or pSrc times
 * the channel's value), M = 255 (8u) or 65535 (16u), so M acts as 1 and
 * the result never saturates. AC4 leaves the destination alpha as it was,
 * rewritten with the value read: no other thread may write the destination
 * of such a call while it runs, the kept bytes included.
 * Checks: null pointers, steps below 1 (StatusBadStep), then the size; the
 * two-image C3 and C4 forms test the size first. */
OVK_API StatusCode ovkiMulScale_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_8u_C3IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_8u_C4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_8u_AC4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulScale_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_16u_C3IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_16u_C4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulCScale_16u_AC4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);

/* MulC64f: pDst = pSrc * pConst[channel] (one double per channel, C4
 * multiplies all four), rounded and saturated. rndMode RoundNearestAway:
 * product and single-precision rounding in the caller's mode, then half away
 * from zero. RoundTowardZero truncates, RoundNearestEven rounds half to even
 * (every product and conversion in that mode); any other value rounds in the
 * caller's mode. HintAccurate multiplies in double precision, other hints in
 * single. A NaN product stores 0 in integer images. The caller's MXCSR is
 * unchanged on return. Steps are not checked. */
OVK_API StatusCode ovkiMulC64f_8u_C1R(const uint8_t* pSrc, int srcStep, const double* pConst, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_8u_C3R(const uint8_t* pSrc, int srcStep, const double* pConst, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_8u_C4R(const uint8_t* pSrc, int srcStep, const double* pConst, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16u_C1R(const uint16_t* pSrc, int srcStep, const double* pConst, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16u_C3R(const uint16_t* pSrc, int srcStep, const double* pConst, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16u_C4R(const uint16_t* pSrc, int srcStep, const double* pConst, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16s_C1R(const int16_t* pSrc, int srcStep, const double* pConst, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16s_C1IR(int16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16s_C3R(const int16_t* pSrc, int srcStep, const double* pConst, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16s_C3IR(int16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16s_C4R(const int16_t* pSrc, int srcStep, const double* pConst, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_16s_C4IR(int16_t* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_32f_C1R(const float* pSrc, int srcStep, const double* pConst, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_32f_C1IR(float* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_32f_C3R(const float* pSrc, int srcStep, const double* pConst, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_32f_C3IR(float* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_32f_C4R(const float* pSrc, int srcStep, const double* pConst, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);
OVK_API StatusCode ovkiMulC64f_32f_C4IR(float* pSrcDst, int srcDstStep, const double* pConst, ImageSize roiSize, AlgorithmHint hint, RoundMode rndMode);

/* Division of two images: pDst = pSrc2 / pSrc1, the second source divided by
 * the first (in place pSrcDst = pSrcDst / pSrc). Integer forms: the quotient
 * times 2^-scaleFactor rounded to nearest (ties to even) and saturated; a
 * zero divisor gives the dividend's saturated sign (0 for 0 / 0). 32f: IEEE
 * quotients. A zero divisor anywhere returns StatusZeroDivisorMet after the
 * whole region is written. Checks: null pointers, size, steps below 1
 * (StatusBadStep). AC4 keeps alpha. _L forms as for multiplication. */
OVK_API StatusCode ovkiDiv_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDiv_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDiv_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDiv_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDiv_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDiv_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDiv_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDiv_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDiv_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDiv_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDiv_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDiv_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDiv_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDiv_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDiv_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDiv_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);

/* Division by a constant: pDst = pSrc / value per channel (C3, C4: three or
 * four values, AC4 three, alpha untouched); rounding as above. A zero value
 * in any channel is StatusZeroDivision (32f: equal to 0.0, -0.0 too). 32f
 * multiplies by the single-precision reciprocal 1.0f / value. */
OVK_API StatusCode ovkiDivC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDivC_32f_C1IR(float value, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDivC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDivC_32f_C3IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDivC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDivC_32f_C4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDivC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDivC_32f_AC4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDivC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDivC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDivC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDivC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDivC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDivC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDivC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize);
OVK_API StatusCode ovkiDivC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize);
/* Unsigned 16-bit division: pDst = pSrc2 / pSrc1 (in place pSrcDst /=
 * pSrc), DivC pDst = pSrc / value per channel, times 2^-scaleFactor, rounded
 * to nearest with ties to even and saturated to 65535. AC4 forms and DivC
 * with unequal channel constants round in 16-bit fixed point, which differs
 * from exact rounding only for fractions within 2^-16 of one half (32768 /
 * 65535 gives 0). Zero divisors in the data store 65535 (0 for 0 / 0) and
 * return StatusZeroDivisorMet after the whole region is written; a zero
 * constant is StatusZeroDivision. Steps are not checked; the C3 and C4
 * two-image forms test the size before the pointers. */
OVK_API StatusCode ovkiDiv_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDiv_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor);
OVK_API StatusCode ovkiDivC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor);

/* Div_Round: pSrc2 * 2^-scaleFactor / pSrc1 rounded by rndMode (0 toward
 * zero, 1 nearest with halves up, 2 nearest with halves away from zero) and
 * saturated; AC4 alpha kept. Zero divisors as ovkiDiv (warning 2). Null
 * pointer -8, size -6, step below 1 -16, rndMode outside 0..2 -213. */
OVK_API StatusCode ovkiDiv_Round_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovkiDiv_Round_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor);

/* Comparison into a one-channel 8u mask, one byte per pixel: 255 where
 * pSrc1 cmpOp pSrc2 (or pSrc cmpOp value) holds in every compared channel
 * (C3 and AC4 the first three, C4 all four), else 0. C3/C4/AC4 constants:
 * pValue holds three or four values. 32f: ordered comparisons (a NaN gives
 * 0), except the C1 constant forms, where CmpGreaterEq and CmpGreater are
 * "not less" and "not less or equal" (a NaN gives 255). EqualEps forms test
 * |a - b| <= eps; eps below 0 is StatusNegativeTolerance. Checks: null
 * pointers, steps below 1 (StatusBadStep), size; a cmpOp outside 0..4
 * returns StatusOk and writes nothing. */
OVK_API StatusCode ovkiCompare_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_16s_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompare_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_16s_C1R(const int16_t* pSrc, int srcStep, int16_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_16s_C3R(const int16_t* pSrc, int srcStep, const int16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_16s_C4R(const int16_t* pSrc, int srcStep, const int16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_16s_AC4R(const int16_t* pSrc, int srcStep, const int16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_32f_C1R(const float* pSrc, int srcStep, float value, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp);
OVK_API StatusCode ovkiCompareEqualEps_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps);
OVK_API StatusCode ovkiCompareEqualEps_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps);
OVK_API StatusCode ovkiCompareEqualEps_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps);
OVK_API StatusCode ovkiCompareEqualEps_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps);
OVK_API StatusCode ovkiCompareEqualEpsC_32f_C1R(const float* pSrc, int srcStep, float value, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps);
OVK_API StatusCode ovkiCompareEqualEpsC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps);
OVK_API StatusCode ovkiCompareEqualEpsC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps);
OVK_API StatusCode ovkiCompareEqualEpsC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps);

/* Color keys. CompColorKey: each pixel of image 1 equal to colorKey in
 * every channel (bit patterns) takes the pixel of image 2, any other pixel
 * passes; checks null pointers (the key address too), size, then steps
 * below 1 (StatusBadStep). AlphaCompColorKey: the plain compositing
 * operations (alphaType 0..5) of two 8u AC4 images with constant opacities;
 * pixels of image 1 equal to the four key bytes take image 2's colours; the
 * destination's fourth byte is never written. */
OVK_API StatusCode ovkiCompColorKey_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t colorKey);
OVK_API StatusCode ovkiCompColorKey_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t colorKey[3]);
OVK_API StatusCode ovkiCompColorKey_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t colorKey[4]);
OVK_API StatusCode ovkiCompColorKey_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t colorKey);
OVK_API StatusCode ovkiCompColorKey_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t colorKey[3]);
OVK_API StatusCode ovkiCompColorKey_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t colorKey[4]);
OVK_API StatusCode ovkiCompColorKey_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t colorKey);
OVK_API StatusCode ovkiCompColorKey_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t colorKey[3]);
OVK_API StatusCode ovkiCompColorKey_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t colorKey[4]);
OVK_API StatusCode ovkiAlphaCompColorKey_8u_AC4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t colorKey[4], AlphaOp alphaType);

/* Conversion between element types. Widening is exact (32u and 32s to 32f
 * round in the caller's rounding mode); narrowing and signed-to-unsigned
 * (_C1Rs) saturate. 32f to integer with roundMode: RoundTowardZero,
 * RoundNearestEven, any other value nearest with ties away from zero; the
 * result saturates, NaN gives 0 (8u C1/C3/C4 under modes 0 and 1, 16u),
 * 255 (8u otherwise), 127 (8s) or 32767 (16s). Sfs forms: the value times
 * 2^-scaleFactor, rounded by roundMode and saturated. AC4 keeps alpha:
 * 8u16u, 8u16s, 16u32s, 16u8u and 16s8u never store to it; the other AC4
 * forms read it and store it back unchanged, so no other thread may write
 * the destination of such a call while it runs, the kept bytes included. The
 * caller's floating-point control state is not changed. Checks: null
 * pointers, size, and for the forms without a scale factor (except 8s16s,
 * 16u32u, 16u32s, 16s32s, 32u32f, 32s32f and the _C1Rs forms) steps below 1
 * (StatusBadStep); C3/C4 forms of 8u16u, 8u16s, 8u32s, 8u32f, 16u8u,
 * 16u32f, 16s8u, 32f8u and 32f16u test the width first. */
OVK_API StatusCode ovkiConvert_8u8s_C1RSfs(const uint8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u16u_C4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u16u_AC4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u16s_C4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u16s_AC4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8u32f_AC4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s8u_C1Rs(const int8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s16u_C1Rs(const int8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s16s_C1R(const int8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32u_C1Rs(const int8_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32s_C1R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32s_C3R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32s_C4R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32s_AC4R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32f_C1R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32f_C3R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32f_C4R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s32f_AC4R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_8s64f_C1R(const int8_t* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u8s_C1RSfs(const uint16_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_16u16s_C1RSfs(const uint16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_16u32u_C1R(const uint16_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u32s_C1R(const uint16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u32s_C3R(const uint16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u32s_C4R(const uint16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u32s_AC4R(const uint16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16u32f_AC4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s8s_C1RSfs(const int16_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_16s16u_C1Rs(const int16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32u_C1Rs(const int16_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32s_C1R(const int16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32s_C3R(const int16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32s_C4R(const int16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32s_AC4R(const int16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_16s32f_AC4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32u8u_C1RSfs(const uint32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32u8s_C1RSfs(const uint32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32u16u_C1RSfs(const uint32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32u16s_C1RSfs(const uint32_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32u32s_C1RSfs(const uint32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32u32f_C1R(const uint32_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s8u_C1R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s8u_C3R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s8u_C4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s8u_AC4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s8s_C1R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s8s_C3R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s8s_C4R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s8s_AC4R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s16u_C1RSfs(const int32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32s16s_C1RSfs(const int32_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32s32u_C1Rs(const int32_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32s32f_C1R(const int32_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiConvert_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f8u_C1RSfs(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32f8s_C1R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f8s_C3R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f8s_C4R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f8s_AC4R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f8s_C1RSfs(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f16u_C3R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f16u_C4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f16u_AC4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f16u_C1RSfs(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32f16s_C1R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f16s_C3R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f16s_C4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f16s_AC4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode);
OVK_API StatusCode ovkiConvert_32f16s_C1RSfs(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32f32u_C1RSfs(const float* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32f32u_C1IRSfs(float* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_32f32s_C1RSfs(const float* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_64f8u_C1RSfs(const double* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_64f8s_C1RSfs(const double* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_64f16u_C1RSfs(const double* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);
OVK_API StatusCode ovkiConvert_64f16s_C1RSfs(const double* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor);

/* ScaleC: pDst = pSrc * multiplier + addend converted to the destination
 * type (same-type forms name the type once; C1IR in place). hint
 * HintAccurate computes one fused multiply-add in double precision, any
 * other hint one in single precision with multiplier and addend rounded to
 * single. Integer destinations round in the caller's rounding mode and
 * saturate; a NaN gives the minimum (0 for unsigned). When |multiplier - 1|
 * and |addend| are both below 2^-52 the call is the plain copy or Convert of
 * the pair (none for 64f sources and 64f destinations), with that function's
 * checks. Otherwise: null pointers, size, steps below 1 (StatusBadStep);
 * steps are rounded down to whole elements. */
OVK_API StatusCode ovkiScaleC_8u_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8u8s_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8u16u_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8u16s_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8u32s_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8u32f_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8u64f_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8s8u_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8s_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8s_C1IR(int8_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8s16u_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8s16s_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8s32s_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8s32f_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_8s64f_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16u8u_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16u8s_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16u_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16u16s_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16u32s_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16u32f_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16u64f_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16s8u_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16s8s_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16s16u_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16s_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16s_C1IR(int16_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16s32s_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16s32f_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_16s64f_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32s8u_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32s8s_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32s16u_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32s16s_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32s_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32s_C1IR(int32_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32s32f_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32s64f_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32f8u_C1R(const float* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32f8s_C1R(const float* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32f16u_C1R(const float* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32f16s_C1R(const float* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32f32s_C1R(const float* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32f_C1R(const float* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32f_C1IR(float* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_32f64f_C1R(const float* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_64f8u_C1R(const double* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_64f8s_C1R(const double* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_64f16u_C1R(const double* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_64f16s_C1R(const double* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_64f32s_C1R(const double* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_64f32f_C1R(const double* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_64f_C1R(const double* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScaleC_64f_C1IR(double* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint);

/* Scale: maps the whole 8u range onto the full 16u, 16s or 32s range or onto
 * [vMin, vMax] (32f), and back (0..255 from the full range or from [vMin,
 * vMax], saturated). 8u16u d = 257 s, 8u16s 257 s - 32768, 8u32s 16843009 s
 * - 2^31. HintAccurate narrows in floating point rounded to nearest even;
 * other hints by integer shifts. AC4 leaves the destination alpha as it was.
 * Checks: vMax - vMin <= 0 (StatusEmptyValueRange, first), null pointers,
 * the size, steps below 1. */
OVK_API StatusCode ovkiScale_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u16u_C4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u16u_AC4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u16s_C4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u16s_AC4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiScale_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiScale_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiScale_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiScale_8u32f_AC4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiScale_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_32s8u_C1R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_32s8u_C3R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_32s8u_C4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_32s8u_AC4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint);
OVK_API StatusCode ovkiScale_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiScale_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiScale_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);
OVK_API StatusCode ovkiScale_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax);

/* Lookup tables. Per channel (C1 one, C3 and AC4 three, C4 four) the caller
 * gives nLevels[c] >= 2 input levels (ascending) and output values: an input
 * in [level k, level k + 1) maps by InterpNearest to value k, by
 * InterpLinear along the line to value k + 1, by InterpCubicParam along the
 * cubic through four neighbouring pairs (linear for every channel when one
 * has fewer than 4 levels); inputs below the first level and from the last
 * on are unchanged. ovkiLUT_GetSize gives the record size for a data type
 * (Type8u, Type16u, Type16s, Type32f): checks interpolation, null pointers,
 * size, channels, counts (StatusTooFewLutLevels), type, then the 32-bit
 * range (StatusSizeBeyondIntRange). ovkiLUT_Init_* builds the record at pSpec
 * itself (no alignment; the record holds absolute pointers and cannot be
 * moved); a failed Init leaves no valid record. Integer results are rounded
 * half up and saturated. ovkiLUT_* applies a record: null pointers, steps
 * below 1, the size, then a record of another type or layout
 * (StatusBadArgument). AC4 leaves alpha as it was. */
typedef struct LutSpec LutSpec;
OVK_API StatusCode ovkiLUT_GetSize(InterpolationKind interpolation, DataTypeCode dataType, ChannelCode channels, ImageSize roiSize, const int32_t* nLevels, int* pSize);
OVK_API StatusCode ovkiLUT_Init_8u(InterpolationKind interpolation, ChannelCode channels, ImageSize roiSize, const int32_t* const* pValues, const int32_t* const* pLevels, const int32_t* nLevels, LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_Init_16u(InterpolationKind interpolation, ChannelCode channels, ImageSize roiSize, const int32_t* const* pValues, const int32_t* const* pLevels, const int32_t* nLevels, LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_Init_16s(InterpolationKind interpolation, ChannelCode channels, ImageSize roiSize, const int32_t* const* pValues, const int32_t* const* pLevels, const int32_t* nLevels, LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_Init_32f(InterpolationKind interpolation, ChannelCode channels, ImageSize roiSize, const float* const* pValues, const float* const* pLevels, const int32_t* nLevels, LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec);
OVK_API StatusCode ovkiLUT_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec);

/* LUTPalette: pDst = pTable[pSrc AND (2^nBitSize - 1)] (C3, C4, AC4: one
 * palette per channel, pTable[c]; 24u: three-byte entries and pixels). AC4
 * leaves the destination alpha as it was. Checks: null pointers, the size,
 * null channel palettes, nBitSize outside 1..8 (8u) or 1..16 (16u)
 * (StatusOutOfRange), steps below the row sizes (StatusBadStep). */
OVK_API StatusCode ovkiLUTPalette_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* const* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* const* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* const* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_8u32u_C1R(const uint8_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize, const uint32_t* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_8u24u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* const* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* const* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* const* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_16u32u_C1R(const uint16_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize, const uint32_t* pTable, int nBitSize);
OVK_API StatusCode ovkiLUTPalette_16u24u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pTable, int nBitSize);

/* GrayToBin: packed 1-bit rows, bit set where the pixel is greater than the
 * threshold (NaN gives 0); BinToGray: setValue for a set bit, clearValue
 * otherwise. The 1-bit row starts at bit (bitOffset mod 8), bit 0 the least
 * significant, of the byte the pointer addresses; bits outside the row keep
 * their values. Checks: null pointers, the size, steps below 1, a negative
 * bit offset (StatusBadSize). */
OVK_API StatusCode ovkiGrayToBin_8u1u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, uint8_t threshold);
OVK_API StatusCode ovkiGrayToBin_16u1u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, uint16_t threshold);
OVK_API StatusCode ovkiGrayToBin_16s1u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, int16_t threshold);
OVK_API StatusCode ovkiGrayToBin_32f1u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, float threshold);
OVK_API StatusCode ovkiBinToGray_1u8u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t clearValue, uint8_t setValue);
OVK_API StatusCode ovkiBinToGray_1u16u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t clearValue, uint16_t setValue);
OVK_API StatusCode ovkiBinToGray_1u16s_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t clearValue, int16_t setValue);
OVK_API StatusCode ovkiBinToGray_1u32f_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, float* pDst, int dstStep, ImageSize roiSize, float clearValue, float setValue);

/* Alpha compositing of 8u images with per-pixel alpha: pSrc1 (upper) on
 * pSrc2 (lower) by alphaType (AlphaOver .. AlphaPlus, and the Premul forms
 * 6..11 for premultiplied inputs; 12 or more, or negative, is
 * StatusBadAlphaOperation). Results are premultiplied, limited to 255. AC4:
 * the fourth byte is alpha and receives the result alpha. AP4: four planes
 * (plane 3 alpha) per image, one step per image, all twelve plane pointers
 * required. AC1: each value is its own alpha. In place: the lower image is
 * the destination. Checks: null pointers, size, alphaType; steps are not
 * checked. */
OVK_API StatusCode ovkiAlphaComp_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_8u_AP4R(const uint8_t* const pSrc1[4], int src1Step, const uint8_t* const pSrc2[4], int src2Step, uint8_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_8u_AP4IR(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_8u_AC1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);

/* Alpha compositing of 16u images with per-pixel alpha (full opacity
 * 65535), as the 8u forms: AC4 (result alpha written), AP4 (alpha plane
 * last), AC1 (alpha-only). Premultiplied forms and Plus are exact integers;
 * the plain Over, In, Out, Atop and Xor are single precision converted in
 * the caller's rounding mode, except the last width mod 4 samples of each
 * AP4 colour-plane row, which take the integer formulas. */
OVK_API StatusCode ovkiAlphaComp_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_16u_AP4R(const uint16_t* const pSrc1[4], int src1Step, const uint16_t* const pSrc2[4], int src2Step, uint16_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_16u_AP4IR(const uint16_t* const pSrc[4], int srcStep, uint16_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_16u_AC1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);

/* Alpha compositing with one constant opacity per image (alpha1 upper,
 * alpha2 lower), 8u and 16u: C1, C3, C4 composite every sample alike (C4's
 * fourth too), AC4 the three colours (the destination's fourth sample is
 * kept, read and stored back unchanged: no other thread may write the
 * destination of such a call while it runs, the kept bytes included), AP4
 * planes 0..2 (plane 3 untouched, its pointers still required).
 * No result alpha is formed. The last (samples per row) mod 4 samples of
 * C1 and C3 rows follow the scalar variants of the plain arithmetic. Checks:
 * null pointers, size, alphaType; steps are not checked. */
OVK_API StatusCode ovkiAlphaCompC_8u_C1R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1, uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_C3R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1, uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_C4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1, uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_AC4R(const uint8_t* pSrc1, int src1Step, uint8_t alpha1, const uint8_t* pSrc2, int src2Step, uint8_t alpha2, uint8_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t alpha1, uint8_t* pSrcDst, int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_AP4R(const uint8_t* const pSrc1[4], int src1Step, uint8_t alpha1, const uint8_t* const pSrc2[4], int src2Step, uint8_t alpha2, uint8_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_8u_AP4IR(const uint8_t* const pSrc[4], int srcStep, uint8_t alpha1, uint8_t* const pSrcDst[4], int srcDstStep, uint8_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_C1R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1, const uint16_t* pSrc2, int src2Step, uint16_t alpha2, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1, uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_C3R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1, const uint16_t* pSrc2, int src2Step, uint16_t alpha2, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1, uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_C4R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1, const uint16_t* pSrc2, int src2Step, uint16_t alpha2, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1, uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_AC4R(const uint16_t* pSrc1, int src1Step, uint16_t alpha1, const uint16_t* pSrc2, int src2Step, uint16_t alpha2, uint16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t alpha1, uint16_t* pSrcDst, int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_AP4R(const uint16_t* const pSrc1[4], int src1Step, uint16_t alpha1, const uint16_t* const pSrc2[4], int src2Step, uint16_t alpha2, uint16_t* const pDst[4], int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16u_AP4IR(const uint16_t* const pSrc[4], int srcStep, uint16_t alpha1, uint16_t* const pSrcDst[4], int srcDstStep, uint16_t alpha2, ImageSize roiSize, AlphaOp alphaType);

/* Premultiplication, 8u and 16u: samples times alpha divided by the full
 * opacity, rounded to nearest. AlphaPremul: AC4 by each pixel's alpha (kept),
 * AP4 planes 0..2 by plane 3 (copied; in place untouched). AlphaPremulC: by
 * a constant; C1, C3, C4 every sample, AC4 colours with the fourth set to
 * alpha, AP4 planes 0..2 with plane 3 filled with alpha. Checks: null
 * pointers (all plane pointers), size. */
OVK_API StatusCode ovkiAlphaPremul_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremul_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremul_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremul_8u_AP4IR(uint8_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t alpha, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_C1IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t alpha, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_C3IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t alpha, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_C4IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t alpha, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_AC4IR(uint8_t alpha, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t alpha, uint8_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_8u_AP4IR(uint8_t alpha, uint8_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremul_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremul_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremul_16u_AP4R(const uint16_t* const pSrc[4], int srcStep, uint16_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremul_16u_AP4IR(uint16_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t alpha, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_C1IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t alpha, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_C3IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t alpha, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_C4IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t alpha, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_AC4IR(uint16_t alpha, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_AP4R(const uint16_t* const pSrc[4], int srcStep, uint16_t alpha, uint16_t* const pDst[4], int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAlphaPremulC_16u_AP4IR(uint16_t alpha, uint16_t* const pSrcDst[4], int srcDstStep, ImageSize roiSize);

/* Alpha compositing of 16s (full opacity 32767), 32s (2^31 - 1), 32u
 * (2^32 - 1) and 32f (1.0) images: AC4 and AC1 with per-pixel alpha, C1
 * with constant opacities. Every AlphaOp code has its own formula in
 * single or double precision or exact integers; integer results are
 * converted in the caller's rounding mode (a 32-bit value out of range is
 * -2^31 in the 32s forms) and saturate or wrap as each operation fixes.
 * 32f clamps nothing. */
OVK_API StatusCode ovkiAlphaComp_16s_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_16s_AC1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16s_C1R(const int16_t* pSrc1, int src1Step, int16_t alpha1, const int16_t* pSrc2, int src2Step, int16_t alpha2, int16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t alpha1, int16_t* pSrcDst, int srcDstStep, int16_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32s_AC1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_32s_C1R(const int32_t* pSrc1, int src1Step, int32_t alpha1, const int32_t* pSrc2, int src2Step, int32_t alpha2, int32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t alpha1, int32_t* pSrcDst, int srcDstStep, int32_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32u_AC4R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, uint32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32u_AC4IR(const uint32_t* pSrc, int srcStep, uint32_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32u_AC1R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, uint32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_32u_C1R(const uint32_t* pSrc1, int src1Step, uint32_t alpha1, const uint32_t* pSrc2, int src2Step, uint32_t alpha2, uint32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_32u_C1IR(const uint32_t* pSrc, int srcStep, uint32_t alpha1, uint32_t* pSrcDst, int srcDstStep, uint32_t alpha2, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaComp_32f_AC1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_32f_C1R(const float* pSrc1, int src1Step, float alpha1, const float* pSrc2, int src2Step, float alpha2, float* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType);
OVK_API StatusCode ovkiAlphaCompC_32f_C1IR(const float* pSrc, int srcStep, float alpha1, float* pSrcDst, int srcDstStep, float alpha2, ImageSize roiSize, AlphaOp alphaType);

/* Border extension. The source region (srcRoiSize) lands at row
 * topBorderHeight and column leftBorderWidth of the destination image
 * (dstRoiSize); the frame around it is filled. Checks: pointers, then steps
 * below 1, then sizes (an extent below 1, a negative border, a source that
 * does not fit). AC4 forms never write alpha.
 * Constant border: the value (C1) or one value per colour channel. */
OVK_API StatusCode ovkiCopyConstBorder_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, uint8_t value);
OVK_API StatusCode ovkiCopyConstBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, uint8_t value);
OVK_API StatusCode ovkiCopyConstBorder_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, uint16_t value);
OVK_API StatusCode ovkiCopyConstBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, uint16_t value);
OVK_API StatusCode ovkiCopyConstBorder_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, int16_t value);
OVK_API StatusCode ovkiCopyConstBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, int16_t value);
OVK_API StatusCode ovkiCopyConstBorder_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, int32_t value);
OVK_API StatusCode ovkiCopyConstBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, int32_t value);
OVK_API StatusCode ovkiCopyConstBorder_32s_C3R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_C4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_AC4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, float value);
OVK_API StatusCode ovkiCopyConstBorder_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, float value);
OVK_API StatusCode ovkiCopyConstBorder_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_C3R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_C4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_C4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_AC4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_AC4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue);
/* Constant border in place: pSrcDst is the region's first pixel inside the
 * destination image; only the border around it is written. */
OVK_API StatusCode ovkiCopyConstBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, uint8_t value);
OVK_API StatusCode ovkiCopyConstBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, uint8_t value);
OVK_API StatusCode ovkiCopyConstBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_8u_AC4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, uint16_t value);
OVK_API StatusCode ovkiCopyConstBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, uint16_t value);
OVK_API StatusCode ovkiCopyConstBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16u_AC4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, int16_t value);
OVK_API StatusCode ovkiCopyConstBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, int16_t value);
OVK_API StatusCode ovkiCopyConstBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_16s_AC4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, int32_t value);
OVK_API StatusCode ovkiCopyConstBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, int32_t value);
OVK_API StatusCode ovkiCopyConstBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32s_AC4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, float value);
OVK_API StatusCode ovkiCopyConstBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, float value);
OVK_API StatusCode ovkiCopyConstBorder_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue);
OVK_API StatusCode ovkiCopyConstBorder_32f_AC4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue);
/* Mirror border: reflection without repeating the edge pixel, period 2n - 2.
 * IR forms extend in place around pSrcDst; a copying call with pSrc equal to
 * pDst does the same with dstStep. */
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C3R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C3R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
/* Replicate border: the nearest edge pixel of the source. */
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_8u_AC4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16u_AC4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_16s_AC4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C3R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_AC4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32s_AC4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C3R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_AC4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_AC4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyReplicateBorder_32f_AC4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
/* Wrap border: periodic continuation of the source, destination pixel (r, c)
 * taking source pixel ((r - top) mod h, (c - left) mod w). */
OVK_API StatusCode ovkiCopyWrapBorder_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyWrapBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyWrapBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyWrapBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyWrapBorder_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyWrapBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth);
OVK_API StatusCode ovkiCopyWrapBorder_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);
OVK_API StatusCode ovkiCopyWrapBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth);

/* Remap: pDst(j, i) = source value at (pxMap(j, i), pyMap(j, i)), absolute
 * source-image coordinates (32f maps; 64f maps for 64f images). Steps in bytes,
 * all positive; no pointer may be null. srcRoi is clipped to the image; a map
 * position outside the clipped region leaves its destination pixel unchanged.
 * interpolation: InterpNearest (x + 0.5 truncated) or InterpLinear, optionally
 * ORed with InterpSmoothEdge (a one-pixel band around the region blends its
 * edge pixel into the destination's value); InterpCubic, InterpCubicParam and
 * InterpLanczos are accepted by the checks but return StatusUnsupportedMode
 * unless a small source lowers them to linear or nearest (source below 4
 * pixels in width or height: linear; 1 pixel: nearest). Returns
 * StatusSourceOutsideImage (warning) for a region origin beyond the image,
 * StatusBadSize for a negative origin or empty extents. AC4 leaves the fourth
 * element unchanged. Not in place. */
OVK_API StatusCode ovkiRemap_8u_C1R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_8u_C3R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_8u_C4R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_8u_AC4R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_16u_C1R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_16u_C3R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_16u_C4R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_16u_AC4R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_16s_C1R(const int16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_16s_C3R(const int16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_16s_C4R(const int16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_16s_AC4R(const int16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_32f_C1R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_32f_C3R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_32f_C4R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_32f_AC4R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_64f_C1R(const double* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_64f_C3R(const double* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_64f_C4R(const double* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);
OVK_API StatusCode ovkiRemap_64f_AC4R(const double* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, ImageSize dstRoiSize, int interpolation);

/* Resize, four calls. ovkiResizeGetSize_* gives the resize record and init-buffer
 * sizes (63 bytes of alignment slack included). An Init builds the record at
 * pSpec rounded up to 64: ovkiResizeLinearInit_8u with Q14 weights, the 16u,
 * 16s and 32f ones with float weights, the 64f one with double weights;
 * ovkiResizeNearestInit_* builds the nearest record. For a destination tile
 * (dstOffset, dstSize) ovkiResizeGetBufferSize_* gives the work buffer,
 * ovkiResizeGetSrcOffset_* the source pixel of the tile's origin,
 * ovkiResizeGetSrcRoi_* the source region it reads and
 * ovkiResizeGetBorderSize_* the border the source needs. The _L forms take
 * 64-bit sizes (extents below 2^25) and build or accept records of the
 * 64-bit-size interface; ovkiResizeLinearInit_8u_L builds float tables for
 * HintAccurate and the Q14 record otherwise. */
typedef struct { uint32_t left; uint32_t top; uint32_t right; uint32_t bottom; } BorderWidths;
OVK_API StatusCode ovkiResizeGetSize_8u(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiResizeGetSize_16u(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiResizeGetSize_16s(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiResizeGetSize_32f(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiResizeGetSize_64f(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiResizeGetSize_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, int interpolation, int antialiasing, int64_t* pSpecSize, int64_t* pInitBufSize);
OVK_API StatusCode ovkiResizeNearestInit_8u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeNearestInit_16u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeNearestInit_16s(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeNearestInit_32f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeNearestInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeLinearInit_8u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeLinearInit_16u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeLinearInit_16s(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeLinearInit_32f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeLinearInit_64f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeLinearInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeLinearInit_8u_L(ImageSizeL srcSize, ImageSizeL dstSize, AlgorithmHint hint, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeGetBufferSize_8u(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize);
OVK_API StatusCode ovkiResizeGetSrcOffset_8u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
OVK_API StatusCode ovkiResizeGetSrcRoi_8u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize);
OVK_API StatusCode ovkiResizeGetBorderSize_8u(const ResizeSpec* pSpec, BorderWidths* pBorderSize);
OVK_API StatusCode ovkiResizeGetBufferSize_16u(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize);
OVK_API StatusCode ovkiResizeGetSrcOffset_16u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
OVK_API StatusCode ovkiResizeGetSrcRoi_16u(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize);
OVK_API StatusCode ovkiResizeGetBorderSize_16u(const ResizeSpec* pSpec, BorderWidths* pBorderSize);
OVK_API StatusCode ovkiResizeGetBufferSize_16s(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize);
OVK_API StatusCode ovkiResizeGetSrcOffset_16s(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
OVK_API StatusCode ovkiResizeGetSrcRoi_16s(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize);
OVK_API StatusCode ovkiResizeGetBorderSize_16s(const ResizeSpec* pSpec, BorderWidths* pBorderSize);
OVK_API StatusCode ovkiResizeGetBufferSize_32f(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize);
OVK_API StatusCode ovkiResizeGetSrcOffset_32f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
OVK_API StatusCode ovkiResizeGetSrcRoi_32f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize);
OVK_API StatusCode ovkiResizeGetBorderSize_32f(const ResizeSpec* pSpec, BorderWidths* pBorderSize);
OVK_API StatusCode ovkiResizeGetBufferSize_64f(const ResizeSpec* pSpec, ImageSize dstSize, uint32_t numChannels, int* pBufSize);
OVK_API StatusCode ovkiResizeGetSrcOffset_64f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
OVK_API StatusCode ovkiResizeGetSrcRoi_64f(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize, ImagePoint* pSrcOffset, ImageSize* pSrcSize);
OVK_API StatusCode ovkiResizeGetBorderSize_64f(const ResizeSpec* pSpec, BorderWidths* pBorderSize);
OVK_API StatusCode ovkiResizeGetBufferSize_L(const ResizeSpec* pSpec, ImageSizeL dstSize, uint32_t numChannels, int64_t* pBufSize);
OVK_API StatusCode ovkiResizeGetSrcOffset_L(const ResizeSpec* pSpec, ImagePointL dstOffset, ImagePointL* pSrcOffset);
OVK_API StatusCode ovkiResizeGetSrcRoi_L(const ResizeSpec* pSpec, ImagePointL dstOffset, ImageSizeL dstSize, ImagePointL* pSrcOffset, ImageSizeL* pSrcSize);
OVK_API StatusCode ovkiResizeGetBorderSize_L(const ResizeSpec* pSpec, BorderWidths* pBorderSize);
/* Nearest resize of one tile: destination pixel (i, j) of the tile at
 * dstOffset = source pixel (index X at dstOffset.x + i, index Y at
 * dstOffset.y + j) of a nearest record, pSrc at the tile's source offset. A
 * tile reaching past the destination is clipped; one larger than it returns
 * StatusRegionReduced. pBuffer holds the tile's offsets (any alignment). */
OVK_API StatusCode ovkiResizeNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
/* Linear resize of one tile from pSrc (the source pixel of the tile's
 * origin) into pDst (the tile's first pixel). Borders: BorderReplicate or,
 * in the 32-bit forms, BorderMirror (BorderMirrorRepeat runs as replicate),
 * each with in-memory flags, or BorderInMemAll; pBorderValue is not read. A
 * tile larger than the destination is clipped and gives StatusRegionReduced
 * (48). Steps must be whole multiples of the element size (else
 * StatusBadStep). Not in place. The _L forms take records built by the
 * 64-bit-size Inits. */
OVK_API StatusCode ovkiResizeLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Cubic resize. ovkiResizeCubicInit_* builds the cubic record (size from
 * ovkiResizeGetSize_* with InterpCubicParam; pInitBuf of the init size it
 * reports keeps the sampling fractions) for any B and C: weights of the
 * Mitchell-Netravali cubic, not normalised (B 0, C 0.5 Catmull-Rom; B 1, C 0
 * the cubic B-spline); the source at least 4 x 4. The record serves every
 * element type. ovkiResizeCubic_* computes a destination tile as the
 * separable 4 x 4 weighted sum of its source window, sampled at
 * (i + 0.5) src/dst - 0.5 per axis: pSrc addresses the source pixel that
 * ovkiResizeGetSrcOffset_* names for dstOffset. Border words:
 * BorderReplicate, BorderMirror (the edge not repeated) or
 * BorderMirrorRepeat with any BorderInMem flags (the two pixels beyond a
 * flagged side are read), or BorderInMemAll; pBorderValue is not read and
 * may be null. Steps are bytes, multiples of the element size. Integers
 * round in the current rounding mode (nearest even by default) and
 * saturate. A tile reaching past the destination is clipped; one larger
 * than the destination gives StatusRegionReduced. Any tiling gives the
 * whole image's result. Not in place. */
OVK_API StatusCode ovkiResizeCubicInit_8u(ImageSize srcSize, ImageSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeCubicInit_16u(ImageSize srcSize, ImageSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeCubicInit_16s(ImageSize srcSize, ImageSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeCubicInit_32f(ImageSize srcSize, ImageSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
/* 64-bit-size forms: ovkiResizeCubicInit_L (dataType Type8u, Type16u,
 * Type16s or Type32f checked; extents below 2^25) builds the record that
 * ovkiResizeCubic_*_L accept; those take BorderReplicate with any BorderInMem
 * flags or BorderInMemAll only. ovkiResizeCubicInit_8u_L with HintFast
 * builds the fast 8u record: Q14 weights (the float weight times 16384,
 * truncated), rows filtered exactly in integers ((S + 128) >> 8) and
 * pixels (T + 2^19) >> 20 clamped; only ovkiResizeCubic_8u_*_L accept it.
 * Other hints build the accurate record. */
OVK_API StatusCode ovkiResizeCubicInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeCubicInit_8u_L(ImageSizeL srcSize, ImageSizeL dstSize, AlgorithmHint hint, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeCubic_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeCubic_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Lanczos resize, numLobes 2 or 3. ovkiResizeLanczosInit_* builds the
 * record (size from ovkiResizeGetSize_* with InterpLanczos; pInitBuf of the
 * init size it reports) with the window La(x) = a sin(pi x) sin(pi x / a) /
 * (pi x)^2 sampled per 1/100 (1/200 for two lobes) and interpolated
 * linearly, the 2a weights of a position normalised to sum 1; the source at
 * least 2a pixels on each side (else StatusBadSize; numLobes other than 2
 * or 3: StatusUnsupportedMode; nothing is written on any error). The record
 * serves every element type. ovkiResizeLanczos_* computes a tile as the
 * separable 2a x 2a weighted sum sampled at (i + 0.5) src/dst - 0.5, pSrc
 * at the source pixel ovkiResizeGetSrcOffset_* names for dstOffset, the
 * whole source addressable through it. Border words: BorderReplicate with
 * any BorderInMem flags (a flagged side's a pixels beyond the edge are
 * read) or BorderInMemAll; pBorderValue is not read. Steps are bytes,
 * multiples of the element size; integers round in the current rounding
 * mode and saturate; clipping and StatusRegionReduced as for the cubic
 * resize. Any tiling gives the whole image's result. Not in place. */
OVK_API StatusCode ovkiResizeLanczosInit_8u(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeLanczosInit_16u(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeLanczosInit_16s(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeLanczosInit_32f(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeLanczos_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
/* 64-bit-size forms: ovkiResizeLanczosInit_L (dataType Type8u, Type16u,
 * Type16s or Type32f; extents below 2^25) builds the record that
 * ovkiResizeLanczos_*_L accept, with the borders of the 32-bit forms.
 * ovkiResizeLanczosInit_8u_L builds the 8u record, with HintFast its fast
 * form (Q14 weights: the float weight times 16384, truncated). */
OVK_API StatusCode ovkiResizeLanczosInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeLanczosInit_8u_L(ImageSizeL srcSize, ImageSizeL dstSize, int numLobes, AlgorithmHint hint, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeLanczos_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Lanczos resize of 8u tiles, as ovkiResizeLanczos_16u_*: records from
 * ovkiResizeLanczosInit_8u (32-bit forms) or ovkiResizeLanczosInit_L /
 * ovkiResizeLanczosInit_8u_L (_L forms); steps in bytes, any value. An
 * accurate record (float weights) rounds in the current rounding mode and
 * saturates; a fast record (HintFast, or ovkiResizeSetMode) runs in exact
 * integers: row sums of Q14 weights times bytes, (S + 128) >> 8 saturated
 * to int16, pixels (sum of Q14 weights times row values + 2^19) >> 20
 * clamped to 0..255. */
OVK_API StatusCode ovkiResizeLanczos_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeLanczos_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Resize mode switch of 8u records: HintFast (Q14 weights, mode 1) or
 * HintAccurate (float weights, mode 2) rebuilds a linear, cubic or Lanczos
 * record in place with the matching Init (cubic and Lanczos records need
 * their init buffer still allocated). The current mode returns StatusOk and
 * changes nothing; another hint, HintFast for a record of another data
 * type, or a record of another kind (nearest, super-sampling, antialiasing)
 * gives StatusUnsupportedMode. */
OVK_API StatusCode ovkiResizeSetMode(AlgorithmHint hint, ResizeSpec* pSpec);

/* Antialiasing resize records: linear, cubic (valueB, valueC) or Lanczos
 * (numLobes 2 or 3, else StatusUnsupportedMode) windows; on an axis that
 * shrinks, the half-support becomes ceil(K * src / dst) and the window is
 * stretched by src / dst. Float tables, or double tables for the _64f forms;
 * pInitBuf receives 8 bytes per destination row and column. */
OVK_API StatusCode ovkiResizeAntialiasingLinearInit(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeAntialiasingLinearInit_64f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeAntialiasingCubicInit(ImageSize srcSize, ImageSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeAntialiasingCubicInit_64f(ImageSize srcSize, ImageSize dstSize, double valueB, double valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeAntialiasingLanczosInit(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeAntialiasingLanczosInit_64f(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);
/* The same records for the _L resize forms: dataType Type8u, Type16u,
 * Type16s or Type32f (float tables; else StatusBadDataType), extents below
 * 2^25 (else StatusSizeBeyondIntRange). */
OVK_API StatusCode ovkiResizeAntialiasingLinearInit_L(ImageSizeL srcSize, ImageSizeL dstSize, DataTypeCode dataType, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeAntialiasingCubicInit_L(ImageSizeL srcSize, ImageSizeL dstSize, DataTypeCode dataType, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeAntialiasingLanczosInit_L(ImageSizeL srcSize, ImageSizeL dstSize, DataTypeCode dataType, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf);

/* Antialiasing resize of one destination tile with a record of the
 * antialiasing Inits (the 32-bit Inits for the 32-bit forms, the _L Inits
 * for the _L forms, the _64f Inits for the 64f form; else
 * StatusSpecMismatch; a record of another Init StatusUnsupportedMode). pSrc
 * is the source pixel ovkiResizeGetSrcOffset_* names for dstOffset, pDst the
 * tile's first pixel, pBuffer of the size ovkiResizeGetBufferSize_* gives;
 * steps in bytes (16-bit types even, 32f multiples of 4, 64f of 8). Border
 * BorderReplicate, BorderMirror or BorderMirrorRepeat, each with any
 * in-memory flags, or BorderInMemAll; pBorderValue is not read. Integers
 * round in the current rounding mode and saturate. A tile reaching past the
 * destination is clipped (StatusRegionReduced when it is larger than the
 * destination). Any tiling gives the whole image's result. */
OVK_API StatusCode ovkiResizeAntialiasing_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeAntialiasing_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer);
/* Super-sampling (area-average) resize of one tile: every destination pixel
 * is the mean of the source area it covers. ovkiResizeSuperInit_* builds the
 * record (sizes from ovkiResizeGetSize_* with InterpSuper; the destination
 * may not exceed the source on either axis, else StatusBadSize); the 16u,
 * 16s and 32f Inits build the 8u record, which serves every type. The tile
 * queries above give the work buffer and the source offset: pSrc is the
 * source pixel ovkiResizeGetSrcOffset_* names for dstOffset, pDst the tile's
 * first pixel; steps in bytes, any sign (16u/16s even, 32f multiples of 4,
 * else StatusBadStep). A tile larger than the destination is clipped and
 * gives StatusRegionReduced (48); an offset outside it StatusOutOfRange.
 * Integer results round in the caller's rounding mode (half to even by
 * default) and saturate. Not in place. ovkiResizeSuperInit_L (dataType
 * Type8u, Type16u, Type16s or Type32f; extents below 2^25) builds records for
 * the _L forms only. */
OVK_API StatusCode ovkiResizeSuperInit_8u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeSuperInit_16u(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeSuperInit_16s(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeSuperInit_32f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeSuperInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeSuper_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeSuper_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer);

/* Shifted super-sampling records for the ovkiResizeSuper_* entries with
 * 32-bit sizes (the _L entries refuse them): destination column j covers
 * source columns [(j - shiftX) Sx/Dx, (j + 1 - shiftX) Sx/Dx), rows likewise
 * with shiftY (destination pixels; magnitudes below 1e-10 count as 0).
 * border must be BorderTransparent and numChannels 1, 3 or 4; reserved is
 * not read. The record's size is the one ovkiResizeGetSize_* gives for
 * InterpSuper. With such a record a tile writes only the destination pixels
 * the placed image covers (superShiftFlag 0: covered at least half;
 * nonzero: wholly, and the partly covered ring around them is blended with
 * what the destination holds by the covered fraction); the pixels along the
 * placed image's edges replicate the source's edge pixels, so pSrc must
 * point into the whole source image at the tile's source offset.
 * StatusNothingToDo when the tile holds no covered pixel. */
OVK_API StatusCode ovkiResizeSuperShiftInit_8u(ImageSize srcSize, ImageSize dstSize, BorderType border, const void* reserved, int superShiftFlag, int numChannels, double shiftX, double shiftY, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeSuperShiftInit_16u(ImageSize srcSize, ImageSize dstSize, BorderType border, const void* reserved, int superShiftFlag, int numChannels, double shiftX, double shiftY, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeSuperShiftInit_16s(ImageSize srcSize, ImageSize dstSize, BorderType border, const void* reserved, int superShiftFlag, int numChannels, double shiftX, double shiftY, ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeSuperShiftInit_32f(ImageSize srcSize, ImageSize dstSize, BorderType border, const void* reserved, int superShiftFlag, int numChannels, double shiftX, double shiftY, ResizeSpec* pSpec);

/* Resize of two-plane 4:2:0 images (a Y plane and an interleaved UV plane of
 * half width and height, U then V), tile by tile, through a record of its
 * own in caller memory (placed at the pointer rounded up to 64). All sizes
 * and offsets count Y pixels; the odd last column or row of an extent is not
 * produced (StatusRegionReduced). GetSize gives the record and init-buffer
 * sizes for InterpSuper (reduction only) or InterpLanczos (2 or 3 lobes);
 * GetBufferSize the work buffer of a tile; GetSrcOffset and GetSrcRoi where
 * a tile reads (even coordinates; tile offsets must be even, else
 * StatusOddChromaGeometry); GetBorderSize how far beyond its source region
 * the Lanczos filter reads. Super_8u_P2R reduces one tile of both planes
 * by area averaging: pSrcY addresses the Y pixel GetSrcOffset gives for the
 * tile, pSrcUV the UV pair at half those coordinates. Lanczos_8u_P2R
 * interpolates one tile of both planes (any ratio) with the same source
 * pointers; border BorderReplicate replicates the planes' edges,
 * BorderInMemAll reads up to the border widths beyond the source region;
 * pBorderValue is not read. A record of the other kind gives
 * StatusSpecMismatch. */
typedef struct Yuv420ResizeSpec Yuv420ResizeSpec;
OVK_API StatusCode ovkiResizeYUV420GetSize(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiResizeYUV420SuperInit(ImageSize srcSize, ImageSize dstSize, Yuv420ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeYUV420LanczosInit(ImageSize srcSize, ImageSize dstSize, int numLobes, Yuv420ResizeSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiResizeYUV420GetBufferSize(const Yuv420ResizeSpec* pSpec, ImageSize dstSize, int* pBufSize);
OVK_API StatusCode ovkiResizeYUV420GetBorderSize(const Yuv420ResizeSpec* pSpec, BorderWidths* pBorderSize);
OVK_API StatusCode ovkiResizeYUV420GetSrcOffset(const Yuv420ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
OVK_API StatusCode ovkiResizeYUV420GetSrcRoi(const Yuv420ResizeSpec* pSpec, ImagePoint dstRoiOffset, ImageSize dstRoiSize, ImagePoint* pSrcRoiOffset, ImageSize* pSrcRoiSize);
OVK_API StatusCode ovkiResizeYUV420Super_8u_P2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcUV, int srcUVStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstUV, int dstUVStep, ImagePoint dstOffset, ImageSize dstSize, const Yuv420ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeYUV420Lanczos_8u_P2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcUV, int srcUVStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstUV, int dstUVStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const Yuv420ResizeSpec* pSpec, uint8_t* pBuffer);

/* Resize of packed 4:2:2 images (pixel pairs Y0, U, Y1, V; widths and
 * offsets count pixels), tile by tile, through a record of its own in caller
 * memory (placed at the pointer rounded up to 64). GetSize gives the record
 * and init-buffer sizes for InterpNearest or InterpLinear; the Inits build
 * the record (odd widths: StatusRegionReduced, the last pixel of a row is
 * not produced, and chroma is taken from whole source pairs only);
 * GetBufSize gives the work buffer of a tile, GetSrcOffset and GetSrcRoi
 * where a tile reads (tile offsets x even, else StatusOddChromaGeometry),
 * GetBorderSize how far beyond its source region the linear kind reads.
 * Nearest_8u_C2R and Linear_8u_C2R resize one tile; pSrc addresses the
 * source pixel GetSrcOffset gives for the tile. The linear resize takes
 * BorderReplicate (the source edges repeated, nothing read outside the
 * image) or BorderInMemAll (one row below and one pair right of the source
 * region read from memory); pBorderValue is not read. A record of the other
 * kind gives StatusSpecMismatch. */
typedef struct Yuv422ResizeSpec Yuv422ResizeSpec;
OVK_API StatusCode ovkiResizeYUV422GetSize(ImageSize srcSize, ImageSize dstSize, int interpolation, int antialiasing, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiResizeYUV422NearestInit(ImageSize srcSize, ImageSize dstSize, Yuv422ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeYUV422LinearInit(ImageSize srcSize, ImageSize dstSize, Yuv422ResizeSpec* pSpec);
OVK_API StatusCode ovkiResizeYUV422GetBufSize(const Yuv422ResizeSpec* pSpec, ImageSize dstSize, int* pBufSize);
OVK_API StatusCode ovkiResizeYUV422GetBorderSize(const Yuv422ResizeSpec* pSpec, BorderWidths* pBorderSize);
OVK_API StatusCode ovkiResizeYUV422GetSrcOffset(const Yuv422ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
OVK_API StatusCode ovkiResizeYUV422GetSrcRoi(const Yuv422ResizeSpec* pSpec, ImagePoint dstRoiOffset, ImageSize dstRoiSize, ImagePoint* pSrcRoiOffset, ImageSize* pSrcRoiSize);
OVK_API StatusCode ovkiResizeYUV422Nearest_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, const Yuv422ResizeSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeYUV422Linear_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const Yuv422ResizeSpec* pSpec, uint8_t* pBuffer);

/* One-call resize of a packed 4:2:2 region (pairs Y0, Cb, Y1, Cr) of a whole
 * source image into a whole destination, InterpNearest, InterpLinear,
 * InterpCubic (Lagrange), InterpCubicParam (Catmull-Rom) or InterpLanczos
 * (three lobes); pSrc addresses the image's first pixel, srcRoi the region.
 * The region is clipped to the image on every side (StatusSourceOutsideImage,
 * nothing written, when nothing is left); the image edges are replicated and
 * nothing outside the image is read. The linear kind masks the underflow
 * exception while it runs. An odd image width, region x or width, or
 * destination width gives StatusSizeNotSubsamplingMultiple after the resize
 * (an odd destination width leaves the last column of each row unwritten).
 * GetBufSize gives the work-buffer size of a destination size and kind. */
OVK_API StatusCode ovkiResizeYCbCr422_8u_C2R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiResizeYCbCr422GetBufSize(ImageRect srcRoi, ImageSize dstRoiSize, int interpolation, int* pBufSize);

/* Affine geometry. ovkiGetRotateTransform gives the matrix {cos a, sin a,
 * xShift; -sin a, cos a, yShift} of an angle in degrees (exact at the quarter
 * turns; an infinite or NaN angle gives StatusOutOfRange);
 * ovkiGetRotateShift the shifts that keep (xCenter, yCenter) fixed under it.
 * ovkiGetAffineTransform gives the matrix that maps the corners (x, y),
 * (x+w-1, y), (x+w-1, y+h-1) of srcRoi onto quad's first three vertices
 * (StatusDegenerateQuad for a non-convex quadrangle, StatusBadSourceRect for a
 * region one pixel wide or high, the warning StatusQuadNotParallelogram when
 * quad is not a parallelogram); ovkiGetAffineQuad maps srcRoi's corners
 * through a matrix (StatusSingularCoefficients when the result is not a convex
 * quadrangle, which is still written) and ovkiGetAffineBound gives its bounding
 * box {min x, min y; max x, max y}. ovkiGetAffineSrcRoi gives the source
 * region that an affine warp (direction as for the warp Inits) of a
 * destination region reads. The _L forms take 64-bit regions; the
 * rectangle-based ones keep the low 32 bits of each member. */
OVK_API StatusCode ovkiGetRotateTransform(double angle, double xShift, double yShift, double coeffs[2][3]);
OVK_API StatusCode ovkiGetRotateTransform_L(double angle, double xShift, double yShift, double coeffs[2][3]);
OVK_API StatusCode ovkiGetRotateShift(double xCenter, double yCenter, double angle, double* xShift, double* yShift);
OVK_API StatusCode ovkiGetRotateShift_L(double xCenter, double yCenter, double angle, double* xShift, double* yShift);
OVK_API StatusCode ovkiGetAffineTransform(ImageRect srcRoi, const double quad[4][2], double coeffs[2][3]);
OVK_API StatusCode ovkiGetAffineTransform_L(ImageRectL srcRoi, const double quad[4][2], double coeffs[2][3]);
OVK_API StatusCode ovkiGetAffineQuad(ImageRect srcRoi, double quad[4][2], const double coeffs[2][3]);
OVK_API StatusCode ovkiGetAffineQuad_L(ImageRectL srcRoi, double quad[4][2], const double coeffs[2][3]);
OVK_API StatusCode ovkiGetAffineBound(ImageRect srcRoi, double bound[2][2], const double coeffs[2][3]);
OVK_API StatusCode ovkiGetAffineBound_L(ImageRectL srcRoi, double bound[2][2], const double coeffs[2][3]);
OVK_API StatusCode ovkiGetAffineSrcRoi(ImageSize srcSize, const double coeffs[2][3], int direction, ImagePoint dstRoiOffset, ImageSize dstRoiSize, ImageRect* srcRoi);
OVK_API StatusCode ovkiGetAffineSrcRoi_L(ImageSizeL srcSize, const double coeffs[2][3], int direction, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, ImageRectL* srcRoi);

/* Affine warp. ovkiWarpAffineGetSize gives the WarpSpec and init-buffer sizes
 * for source and destination sizes (sides 2 .. 2^25 - 1 for the source, 1 ..
 * 2^25 - 1 for the destination), a data type (Type8u, Type16u, Type16s,
 * Type32f, Type64f), the 2x3 matrix {c00, c01, c02; c10, c11, c12} mapping
 * (x, y) to (c00 x + c01 y + c02, c10 x + c11 y + c12), interpolation
 * (InterpNearest, InterpLinear, InterpCubicParam), direction (WarpForward: the
 * matrix maps source to destination; WarpBackward: destination to source) and
 * border word (BorderReplicate, BorderConstant, BorderTransparent, each with
 * any BorderInMem* flags, or BorderInMemAll). The Inits build the record at
 * pSpec itself (no alignment); pBorderValue (numChannels values) may be null
 * unless the border kind is BorderConstant; a nonzero smoothEdge (transparent
 * and in-memory borders only; StatusUnsupportedMode with replicate or
 * constant kinds) blends the pixel just outside each slanted edge of the
 * warped source outline with its inner neighbour, in proportion to the edge's
 * position between their centres (integers rounded half away from zero); the
 * blend runs per tile on pixels inside the tile, so a pair of pixels split by
 * a tile edge is left unblended. A record from an _L Init serves only the _L
 * operations and the reverse (StatusSpecMismatch). A warp that writes no
 * destination pixel gives the warning StatusNoDestinationOverlap from the Init
 * and every operation. ovkiWarpGetBufferSize sizes the work buffer of a tile.
 * ovkiWarpAffineCubicInit takes the cubic's B and C and a non-null init
 * buffer of the reported init size; a constant border needs the word exactly
 * BorderConstant for its border values to be used (other constant words take
 * zeros). ovkiWarpAffine<Nearest|Linear|Cubic>_<t>_<c>R computes the tile of the destination
 * image at dstRoiOffset of extent dstRoiSize, pDst pointing at the tile's first
 * pixel; pSrc is source pixel (0, 0); steps in bytes, any sign, multiples of
 * the element size; a tile reaching past the destination is clipped
 * (StatusRegionReduced). A constant border fills the tile's pixels outside the
 * warped source with the border value; transparent and in-memory borders leave
 * them untouched; replicate clamps source positions into the image. Nearest
 * takes the source pixel at the position rounded half up; linear blends the
 * 2x2 neighbourhood in double precision; cubic sums the 4x4 neighbourhood
 * with B/C cubic weights in single precision (double for 64f); integers are
 * rounded in the caller's rounding mode and saturated. A matrix without rotation or shear (other than an integral
 * shift) runs as a separable resize in single precision for linear 16u, 16s
 * and 32f and, when both scales have magnitude 2/3 or more, for cubic 8u,
 * 16u, 16s and 32f: destination column j samples source column
 * (j - c02) / c00 of the forward matrix (rows likewise); the cubic form takes
 * the part of a tile whose windows lie inside the source separably when that
 * part is at least 33 x 33 pixels and the rest per pixel, so its results may
 * differ by rounding between tilings; the buffer query sizes pBuffer for it.
 * Replicate words with in-memory flags on that linear path write only the
 * pixels that map into the source. The cubic tiles run with flush-to-zero
 * and give the caller's MXCSR bits back. pBuffer must not be null. Source and
 * destination must not overlap. */
OVK_API StatusCode ovkiWarpAffineGetSize(ImageSize srcSize, ImageSize dstSize, int dataType, const double coeffs[2][3], int interpolation, int direction, int borderType, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiWarpAffineGetSize_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, const double coeffs[2][3], int interpolation, int direction, int borderType, int64_t reserved, int64_t* pSpecSize, int64_t* pInitBufSize);
OVK_API StatusCode ovkiWarpAffineNearestInit(ImageSize srcSize, ImageSize dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
OVK_API StatusCode ovkiWarpAffineNearestInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
OVK_API StatusCode ovkiWarpAffineLinearInit(ImageSize srcSize, ImageSize dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
OVK_API StatusCode ovkiWarpAffineLinearInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
/* Quadrangle warps: srcQuad (four vertices around the figure) maps onto
 * dstQuad through an affine (QuadAffine) or perspective (QuadPerspective)
 * fit; the record warps the destination pixels whose source position lies
 * inside srcQuad and runs through the affine or perspective warps. An affine
 * fit whose fourth vertex misses returns StatusQuadNotParallelogram and uses
 * the fitted vertex; a degenerate or concave quadrangle StatusDegenerateQuad. */
OVK_API StatusCode ovkiWarpQuadGetSize(ImageSize srcSize, const double srcQuad[4][2], ImageSize dstSize, const double dstQuad[4][2], QuadTransformKind kind, int dataType, int interpolation, int borderType, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiWarpQuadNearestInit(ImageSize srcSize, const double srcQuad[4][2], ImageSize dstSize, const double dstQuad[4][2], QuadTransformKind kind, int dataType, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
OVK_API StatusCode ovkiWarpQuadLinearInit(ImageSize srcSize, const double srcQuad[4][2], ImageSize dstSize, const double dstQuad[4][2], QuadTransformKind kind, int dataType, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
OVK_API StatusCode ovkiWarpQuadCubicInit(ImageSize srcSize, const double srcQuad[4][2], ImageSize dstSize, const double dstQuad[4][2], QuadTransformKind kind, int dataType, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiWarpGetBufferSize(const WarpSpec* pSpec, ImageSize dstSize, int* pBufSize);
OVK_API StatusCode ovkiWarpGetBufferSize_L(const WarpSpec* pSpec, ImageSizeL dstSize, int64_t* pBufSize);
OVK_API StatusCode ovkiWarpAffineNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineNearest_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubicInit(ImageSize srcSize, ImageSize dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiWarpAffineCubicInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiWarpAffineCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpAffineCubic_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);

/* Perspective geometry: ovkiGetPerspectiveTransform gives the matrix that
 * maps the corners (x, y), (x + w - 1, y), (x + w - 1, y + h - 1),
 * (x, y + h - 1) of srcRoi onto quad[0..3] (StatusDegenerateQuad for a
 * quadrangle that is not convex or has three vertices on a line,
 * StatusBadSourceRect for a region one pixel wide or high);
 * ovkiGetPerspectiveQuad maps srcRoi's corners through coeffs
 * (StatusSingularCoefficients when the result is not a convex quadrangle,
 * which is still written) and ovkiGetPerspectiveBound gives its bounding box
 * {min x, min y; max x, max y}. srcRoi needs x, y >= 0 and w, h >= 1
 * (StatusBadSize); null pointers give StatusNullPointer. */
OVK_API StatusCode ovkiGetPerspectiveTransform(ImageRect srcRoi, const double quad[4][2], double coeffs[3][3]);
OVK_API StatusCode ovkiGetPerspectiveQuad(ImageRect srcRoi, double quad[4][2], const double coeffs[3][3]);
OVK_API StatusCode ovkiGetPerspectiveBound(ImageRect srcRoi, double bound[2][2], const double coeffs[3][3]);

/* Bilinear geometry: coeffs[i] = {c0, c1, c2, c3} gives coordinate i (0 x,
 * 1 y) as c0*x*y + c1*x + c2*y + c3. ovkiGetBilinearTransform gives the
 * coefficients that map the corners (x, y), (x + w - 1, y),
 * (x + w - 1, y + h - 1), (x, y + h - 1) of srcRoi onto quad[0..3]
 * (StatusDegenerateQuad for a quadrangle that is not convex or has three
 * vertices on a line, StatusBadSourceRect for a region one pixel wide or
 * high); ovkiGetBilinearQuad maps srcRoi's corners through coeffs
 * (StatusSingularCoefficients when the result is not a convex quadrangle,
 * which is still written) and ovkiGetBilinearBound gives its bounding box
 * {min x, min y; max x, max y}. srcRoi needs x, y >= 0 and w, h >= 1
 * (StatusBadSize); null pointers give StatusNullPointer. */
OVK_API StatusCode ovkiGetBilinearTransform(ImageRect srcRoi, const double quad[4][2], double coeffs[2][4]);
OVK_API StatusCode ovkiGetBilinearQuad(ImageRect srcRoi, double quad[4][2], const double coeffs[2][4]);
OVK_API StatusCode ovkiGetBilinearBound(ImageRect srcRoi, double bound[2][2], const double coeffs[2][4]);

/* Forward bilinear warps: coeffs carry source coordinates to destination
 * ones (x' = c00 x y + c01 x + c02 y + c03, y' likewise with row 1); the
 * source region clipped to the image (at least 2 x 2) becomes a destination
 * quadrangle, and each destination pixel of dstRoi inside it takes the
 * source value at the inverted map; other pixels keep their values. Both
 * xy terms zero take the affine path, which also accepts
 * InterpCubicParam (Catmull-Rom). InterpSmoothEdge blends the pixels along
 * the quadrangle's edges. Statuses as for the backward warps, with
 * StatusBadSourceRect for a clipped region below 2 x 2 and
 * StatusSingularCoefficients for a quadrangle that is not convex. pBuffer
 * holds ovkiWarpBilinearGetBufferSize(..., WarpForward, ...) bytes. */
OVK_API StatusCode ovkiWarpBilinear_8u_C1R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinear_8u_C3R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinear_8u_C4R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinear_16u_C1R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint16_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinear_16u_C3R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint16_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinear_16u_C4R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint16_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinear_32f_C1R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, float* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinear_32f_C3R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, float* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinear_32f_C4R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, float* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
/* Backward bilinear warps: destination pixel (x, y) of dstRoi takes the
 * source value at xs = c00 x y + c01 x + c02 y + c03, ys = c10 x y + c11 x +
 * c12 y + c13 (coeffs from destination to source, absolute coordinates;
 * pSrc and pDst at pixel (0, 0) of their images). Both xy terms zero take
 * the affine path. interpolation: InterpNearest, InterpLinear or
 * InterpCubic (InterpSmoothEdge accepted and ignored); a source one pixel
 * wide or high samples nearest, cubic below 4 x 4 linear. Pixels whose
 * point lies outside the source region clipped to the image keep their
 * values. Checks, in order: null pointers, sizes (StatusBadSize), steps
 * (StatusBadStep), interpolation, a singular linear part
 * (StatusSingularCoefficients), StatusSourceOutsideImage (warning),
 * StatusNoDestinationOverlap (warning); nothing is written before they
 * pass. pBuffer holds ovkiWarpBilinearGetBufferSize(..., WarpBackward, ...)
 * bytes.
 * ovkiWarpBilinearGetBufferSize: work-buffer size of the forward
 * (WarpForward) or backward (WarpBackward) bilinear warp with the same
 * arguments; StatusBadWarpDirection for another direction, warnings 29 and
 * 30 without a size. ovkiWarpBilinearQuadGetBufferSize: that of the
 * quadrangle warp (StatusDegenerateQuad for a rejected quadrangle). */
OVK_API StatusCode ovkiWarpBilinearBack_8u_C1R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearBack_8u_C3R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearBack_8u_C4R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearBack_16u_C1R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint16_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearBack_16u_C3R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint16_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearBack_16u_C4R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint16_t* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearBack_32f_C1R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, float* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearBack_32f_C3R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, float* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearBack_32f_C4R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, float* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], int interpolation, uint8_t* pBuffer);
/* Quadrangle bilinear warps: the destination pixels of dstRoi inside
 * dstQuad take the source value at the point of srcQuad with the same
 * bilinear parameters of the unit square (corner k of one onto corner k of
 * the other); pixels whose point leaves the source region keep their
 * values. interpolation as for the backward warps; InterpSmoothEdge blends
 * the edges of a dstQuad that is not an axis-aligned rectangle when srcQuad
 * lies inside the source region. StatusDegenerateQuad for a quadrangle
 * that is not convex or has three vertices on a line. pBuffer holds
 * ovkiWarpBilinearQuadGetBufferSize bytes. */
OVK_API StatusCode ovkiWarpBilinearQuad_8u_C1R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], uint8_t* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearQuad_8u_C3R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], uint8_t* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearQuad_8u_C4R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], uint8_t* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearQuad_16u_C1R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], uint16_t* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearQuad_16u_C3R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], uint16_t* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearQuad_16u_C4R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], uint16_t* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearQuad_32f_C1R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], float* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearQuad_32f_C3R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], float* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearQuad_32f_C4R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], float* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpBilinearGetBufferSize(ImageSize srcSize, ImageRect srcRoi, ImageRect dstRoi, int direction, const double coeffs[2][4], int interpolation, int* pBufSize);
OVK_API StatusCode ovkiWarpBilinearQuadGetBufferSize(ImageSize srcSize, ImageRect srcRoi, const double srcQuad[4][2], ImageRect dstRoi, const double dstQuad[4][2], int interpolation, int* pBufSize);

/* Perspective warp. The 3x3 matrix {c00 .. c22} maps (x, y) to
 * ((c00 x + c01 y + c02) / w, (c10 x + c11 y + c12) / w) with
 * w = c20 x + c21 y + c22; direction WarpForward: source to destination,
 * WarpBackward: destination to source. srcRoi is the source region used
 * (clipped to the image, StatusRegionReduced when it reached past it), or
 * ovkiWarpGetRectInfinite() for the whole source plane with the border word
 * applied outside the image; a finite region turns nearest and linear
 * borders transparent (keeping in-memory flags) and cubic replicate borders
 * transparent. Types Type8u, Type16u, Type16s, Type32f; interpolation
 * InterpNearest, InterpLinear, InterpCubicParam (B, C given to the cubic
 * Init, whose pInitBuf must not be null). Border words and smoothEdge as for
 * the affine warp. A matrix whose horizon crosses the destination with a
 * replicate border, or a singular one, gives StatusSingularCoefficients; a
 * warp that writes no pixel gives StatusNoDestinationOverlap from the Init
 * and every tile. The record holds pointers into itself and must not be
 * moved. ovkiWarpPerspective<I>_<t>_<c>R computes the destination tile at
 * dstRoiOffset of extent dstRoiSize (clipped to the destination,
 * StatusRegionReduced); pSrc is the first pixel of the source region, pDst
 * the tile's first pixel, steps in bytes (16u, 16s: even; 32f: multiples
 * of 4); pBuffer of ovkiWarpGetBufferSize's size. A record built by an
 * affine Init is handed to the affine warp of the same kind. Source
 * positions are formed per row by additions from the row's first column, so
 * the last bits of a position, and rarely a result, may depend on the
 * tiling. Nearest takes the pixel at the position rounded half up; linear
 * blends the 2x2 neighbourhood in double; cubic sums the 4x4 neighbourhood
 * with B/C cubic weights in single precision and runs with flush-to-zero,
 * giving the caller's MXCSR bits back. */
OVK_API ImageRect ovkiWarpGetRectInfinite(void);
OVK_API StatusCode ovkiWarpPerspectiveGetSize(ImageSize srcSize, ImageRect srcRoi, ImageSize dstSize, int dataType, const double coeffs[3][3], int interpolation, int direction, int borderType, int* pSpecSize, int* pInitBufSize);
OVK_API StatusCode ovkiWarpPerspectiveNearestInit(ImageSize srcSize, ImageRect srcRoi, ImageSize dstSize, int dataType, const double coeffs[3][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
OVK_API StatusCode ovkiWarpPerspectiveLinearInit(ImageSize srcSize, ImageRect srcRoi, ImageSize dstSize, int dataType, const double coeffs[3][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec);
OVK_API StatusCode ovkiWarpPerspectiveCubicInit(ImageSize srcSize, ImageRect srcRoi, ImageSize dstSize, int dataType, const double coeffs[3][3], int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf);
OVK_API StatusCode ovkiWarpPerspectiveNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWarpPerspectiveCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer);

/* General linear filter with borders. ovkiFilterBorderGetSize gives the
 * record and work-buffer sizes (StatusSizeBeyondIntRange with *pBufferSize 0
 * when they pass the int range); an Init builds the record at pSpec rounded
 * up to 64: float taps for 8u, 16u, 16s and 32f data, double taps for 64f
 * (1 channel, RoundNearestEven). The kernel is applied in its own
 * orientation with the anchor ((kw - 1) / 2, (kh - 1) / 2): dst(x, y) =
 * sum K[j kw + i] src(x - ax + i, y - ay + j). SetMode sets an offset (8u and
 * 16u records only) added before rounding and saturation. Integer results
 * convert with the thread's rounding mode; narrow pieces of a region (below
 * 8 pixels, 9 for 8u C4) round by the Init's rounding mode. Border words:
 * BorderInMemAll, or BorderReplicate, BorderMirror or BorderConstant with any
 * BorderInMem flags; pBorderValue (one value per channel) is read for
 * BorderConstant only. Steps in bytes; the destination step must hold the
 * width in elements. ovkiFilter_64f_C1R convolves with the kernel turned by
 * 180 degrees around the anchor, reading every pixel it needs from memory. */
OVK_API StatusCode ovkiFilterBorderGetSize(ImageSize kernelSize, ImageSize dstRoiSize, DataTypeCode dataType, DataTypeCode kernelType, int numChannels, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterBorderInit_32f(const float* pKernel, ImageSize kernelSize, DataTypeCode dataType, int numChannels, RoundMode roundMode, FilterBorderSpec* pSpec);
/* ovkiFilterBorderInit_16s: int16 taps and a non-zero divisor. 8u records, and
 * 16s records of one or two channels with kernels at least 3 wide and 2
 * high, keep the integer taps: exact integer sums divided by the divisor
 * under the rounding mode (RoundModeFlag, or HintAccurate in SetMode, selects
 * the exact conversions). Other records get float taps tap / divisor. */
OVK_API StatusCode ovkiFilterBorderInit_16s(const int16_t* pKernel, ImageSize kernelSize, int divisor, DataTypeCode dataType, int numChannels, RoundMode roundMode, FilterBorderSpec* pSpec);
OVK_API StatusCode ovkiFilterBorderInit_64f(const double* pKernel, ImageSize kernelSize, DataTypeCode dataType, int numChannels, RoundMode roundMode, FilterBorderSpec* pSpec);
OVK_API StatusCode ovkiFilterBorderSetMode(AlgorithmHint hint, int offset, FilterBorderSpec* pSpec);
OVK_API StatusCode ovkiFilterBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint8_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint8_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint8_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const int16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const int16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const int16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const float* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const float* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const float* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBorder_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const double* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilter_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize dstRoiSize, const double* pKernel, ImageSize kernelSize, ImagePoint anchor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGetBufSize_64f_C1R(ImageSize kernelSize, int dstWidth, int* pSize);

/* Decimation of one-channel 8u images by a fixed fraction q/r (1/2, 3/5, 2/3,
 * 7/10, 3/4): every group of r source pixels along the filtered axis gives q
 * destination pixels, each a fixed polyphase low-pass sum in units of 1/256,
 * rounded half up and clamped. The Row form shrinks the width to
 * q * (width / r), the Column form the height to q * (height / r); pixels of
 * an incomplete last group give no output. No border is built: the taps read
 * up to 4 pixels before the region and up to 4 beyond its end along the
 * filtered axis, which the caller makes readable. */
OVK_API StatusCode ovkiDecimateFilterRow_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, DecimationFraction fraction);
OVK_API StatusCode ovkiDecimateFilterColumn_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, DecimationFraction fraction);

/* Content-adaptive deinterlacing of a one-channel 8u frame (height even and
 * at least 8): even rows are copied; every odd row is rebuilt by a seven-row
 * vertical filter (1, -4, 7, 8, 7, -4, 1) / 16 and, where the odd field's
 * vertical detail |8 p(r) - 4 (p(r-2) + p(r+2))| is below threshold, clamped
 * into the range of its two even neighbours. Missing rows at the top and
 * bottom are the nearest rows of the same parity. Steps may be negative. */
OVK_API StatusCode ovkiDeinterlaceFilterCAVT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, uint16_t threshold, ImageSize roiSize);

/* Wiener filter: each pixel x becomes m + (x - m) (V' - v) / V', with m the
 * mean and V the scatter (sum of squared deviations) of the source over the
 * maskSize neighbourhood (at least 2 x 2), V' = max(V, v), and v the noise in
 * scatter units. The anchor counts from the mask's bottom-right cell: the
 * pixel has maskSize.width - 1 - anchor.x columns to its left and
 * maskSize.height - 1 - anchor.y rows above it in its neighbourhood, and the
 * whole neighbourhood of the region must be readable (no border is built).
 * pNoise holds one value per channel (C1 one, C3 and AC4 three, C4 four) as
 * a fraction of the squared full scale (255^2 for 8u, 65535^2 for 16s, the
 * squared range of the float neighbourhood for 32f), each in [0, 1). When
 * any value is below 2^-23 every channel is estimated as the mean local
 * variance and written back; a noise level too small to filter copies the
 * source. The work buffer takes ovkiFilterWienerGetBufferSize bytes for the
 * same region, mask and channel count (4 for AC4); sizes past the int range
 * give StatusSizeBeyondIntRange. AC4 keeps the destination alpha, reading
 * it and storing it back unchanged: no other thread may write the
 * destination of such a call while it runs, the kept bytes included. Integer
 * results round in the thread's rounding mode and saturate. Checks, nothing
 * written on failure: null -8, region below 1 -6, mask below 2 -33, anchor
 * outside the mask -34, step below 1 -16, a noise value outside [0, 1) or
 * NaN -125; the size query: null -8, region -6, channels -53, mask -33. */
OVK_API StatusCode ovkiFilterWienerGetBufferSize(ImageSize dstRoiSize, ImageSize maskSize, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterWiener_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterWiener_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer);

/* Bordered bilateral filter: each pixel becomes the weighted mean of the
 * pixels within the disk of `radius` (>= 1) around it, a weight being
 * exp(-d^2 / (2 valSquareSigma)) of the value difference d (one channel |a-b|,
 * three channels the sum of the channel differences, NormL1 only) times
 * exp(-q / (2 posSquareSigma)) of the squared distance q; weights whose
 * exponent is -25 or less are 0. filter: BilateralGauss only (else
 * StatusUnsupportedMode); dataType Type8u or Type32f; numChannels 1 or 3.
 * GetBufferSize reports the record and work-buffer bytes for a region
 * (StatusSizeBeyondIntRange with a buffer size of 0 beyond 2^31 - 1); Init
 * builds the record in pSpec (no alignment needed; pass the same pointer to
 * the filters). The _L forms take 64-bit sizes and steps and their own
 * record. Border: BorderReplicate, BorderMirror or BorderConstant, with any
 * of the BorderInMem* flags (those sides are read from memory, `radius`
 * pixels beyond the region), or BorderInMemAll alone; else
 * StatusBadBorderType. pBorderValue (one or three values) may be null
 * (zeros). A record of another type or channel count gives
 * StatusSpecMismatch. 8-bit results are rounded to nearest (halves to even on
 * regions 16 or more pixels wide, up on narrower ones and edge strips).
 * Source and destination must not overlap. */
OVK_API StatusCode ovkiFilterBilateralBorderGetBufferSize(BilateralKind filter, ImageSize dstRoiSize, int radius, DataTypeCode dataType, int numChannels, NormKind distMethod, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterBilateralBorderGetBufferSize_L(BilateralKind filter, ImageSizeL dstRoiSize, int radius, DataTypeCode dataType, int numChannels, NormKind distMethod, int64_t* pSpecSize, int64_t* pBufferSize);
OVK_API StatusCode ovkiFilterBilateralBorderInit(BilateralKind filter, ImageSize dstRoiSize, int radius, DataTypeCode dataType, int numChannels, NormKind distMethod, float valSquareSigma, float posSquareSigma, BilateralBorderSpec* pSpec);
OVK_API StatusCode ovkiFilterBilateralBorderInit_L(BilateralKind filter, ImageSizeL dstRoiSize, int radius, DataTypeCode dataType, int numChannels, NormKind distMethod, float valSquareSigma, float posSquareSigma, BilateralBorderSpec* pSpec);
OVK_API StatusCode ovkiFilterBilateralBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const BilateralBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateralBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const BilateralBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateralBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, BorderType borderType, const float* pBorderValue, const BilateralBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateralBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, BorderType borderType, const float* pBorderValue, const BilateralBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateralBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const BilateralBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateralBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const BilateralBorderSpec* pSpec, uint8_t* pBuffer);

/* Bilateral filter over a square window: each pixel becomes
 * sum(w q) / sum(w) over the kernelSize x kernelSize pixels q centred on it
 * (kernelSize odd, >= 1, else StatusBadMaskSize), w = exp(-o / (2
 * posSquareSigma)) for the squared offset o times exp(-dist^2 / (2
 * valSquareSigma)) for the colour distance dist to the centre: the absolute
 * difference (one channel, NormL1 only), the sum of the channel differences
 * (NormL1) or the Euclidean distance (NormL2); value exponents of -35 or
 * less weigh 0. 8-bit value weights come from a table in the record (rounded
 * to nearest even, 0 where every weight is 0); float and double data compute
 * them (NaN where every weight is 0 or a window holds a NaN or an infinity).
 * filter: BilateralGauss only (else StatusUnsupportedMode); dataType Type8u,
 * Type32f or Type64f; numChannels 1 or 3 (a three-channel record serves C3R
 * and P3R). GetBufferSize reports the record and work-buffer bytes
 * (StatusSizeBeyondIntRange, that size 0, past 2^31 - 1); Init builds the
 * record at pSpec rounded up to 64. Border: BorderReplicate, BorderMirror or
 * BorderConstant (pBorderValue: one value per channel or plane, required),
 * with any BorderInMem* flags (those sides are read from memory,
 * (kernelSize - 1) / 2 pixels beyond the region), or BorderInMemAll alone;
 * else StatusBadBorderType. dstStep at least the row bytes, srcStep
 * positive; a record of another type or layout: StatusSpecMismatch. Source
 * and destination must not overlap. */
OVK_API StatusCode ovkiFilterBilateralGetBufferSize(BilateralKind filter, ImageSize roiSize, int kernelSize, DataTypeCode dataType, int numChannels, NormKind distMethod, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterBilateralGetBufferSize_L(BilateralKind filter, ImageSizeL roiSize, int64_t kernelSize, DataTypeCode dataType, int numChannels, NormKind distMethod, int64_t* pSpecSize, int64_t* pBufferSize);
OVK_API StatusCode ovkiFilterBilateralInit(BilateralKind filter, ImageSize roiSize, int kernelSize, DataTypeCode dataType, int numChannels, NormKind distMethod, double valSquareSigma, double posSquareSigma, FilterBilateralSpec* pSpec);
OVK_API StatusCode ovkiFilterBilateralInit_L(BilateralKind filter, ImageSizeL roiSize, int64_t kernelSize, DataTypeCode dataType, int numChannels, NormKind distMethod, double valSquareSigma, double posSquareSigma, FilterBilateralSpec* pSpec);
OVK_API StatusCode ovkiFilterBilateral_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_8u_P3R_L(const uint8_t* const pSrc[3], const int64_t srcStep[3], uint8_t* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_32f_P3R(const float* const pSrc[3], const int srcStep[3], float* const pDst[3], const int dstStep[3], ImageSize roiSize, BorderType borderType, const float* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const double* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const double* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const double* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const double* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_64f_P3R(const double* const pSrc[3], const int srcStep[3], double* const pDst[3], const int dstStep[3], ImageSize roiSize, BorderType borderType, const double* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBilateral_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize, BorderType borderType, const double* pBorderValue, const FilterBilateralSpec* pSpec, uint8_t* pBuffer);

/* Median with borders, one channel: pDst = the middle value (rank n / 2) of
 * the maskSize.width x maskSize.height source pixels centred on each pixel;
 * both extents odd (StatusBadMaskSize otherwise). Steps in bytes, positive,
 * multiples of the element size for 16-bit and float data
 * (StatusStepNotElementMultiple). Floats rank in the total order of
 * their bits (-NaN < -inf < -0 < +0 < +inf < +NaN). Border words: BorderInMemAll, or
 * BorderReplicate or BorderConstant (borderValue) with any BorderInMem flags;
 * the 16s form also takes BorderMirror for the masks 7x7, 1x15, 15x1 and
 * 15x15 out of place. In place when pSrc == pDst. pBuffer: the size
 * ovkiFilterMedianBorderGetBufferSize gives (dataType Type8u, Type16u,
 * Type16s or Type32f with 1 channel; Type8u, Type16u, Type16s with 3 or 4). */
OVK_API StatusCode ovkiFilterMedianBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorderGetBufferSize(ImageSize dstRoiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize);
/* Median with borders, three and four channels: each channel filtered by
 * itself as in the one-channel form; AC4 filters the first three and keeps
 * the destination's fourth. Border words: BorderInMemAll, or BorderReplicate
 * or BorderConstant (pBorderValue: 3 values for C3 and AC4, 4 for C4) with
 * any BorderInMem flags. Steps in bytes, positive (StatusBadStep). Source and
 * destination must not overlap. pBuffer: the size
 * ovkiFilterMedianBorderGetBufferSize gives with 3 or 4 channels. */
OVK_API StatusCode ovkiFilterMedianBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
/* Cross median: pDst = the median of the 5 (Mask3x3) or 9 (Mask5x5) values
 * of the same channel on the centre row and column of the mask; no border
 * is built, the caller keeps the cross's reach readable. AC4 keeps the
 * destination's alpha, reading it and storing it back unchanged: no other
 * thread may write the destination of such a call while it runs, the kept
 * bytes included. Steps positive (StatusBadStep); other mask codes
 * StatusBadMaskSize. Source and destination must not overlap. */
OVK_API StatusCode ovkiFilterMedianCross_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianCross_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianCross_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianCross_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianCross_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianCross_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianCross_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianCross_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianCross_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
/* Color median: each pixel of pDst gets the three color components of the
 * pixel of its 3x3 (Mask3x3) or 5x5 (Mask5x5) window with the least summed
 * L1 color distance to the others (the first in row order among equal
 * sums); AC4 keeps the destination's alpha. No border is built. Steps
 * positive (StatusBadStep); other masks StatusBadMaskSize. */
OVK_API StatusCode ovkiFilterMedianColor_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianColor_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianColor_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianColor_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianColor_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
OVK_API StatusCode ovkiFilterMedianColor_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, MaskSizeCode mask);
/* Weighted-centre 3x3 median: pDst = the median of the eight neighbours and
 * weight copies of the centre (an even weight counts as weight - 1 and
 * returns StatusEvenWeightReduced after the result is written; from 9 on
 * the region is copied). Weight below 1: StatusBadCenterWeight. No border
 * is built. Steps positive (StatusBadStep). */
OVK_API StatusCode ovkiFilterMedianWeightedCenter3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int weight);
/* Median without borders: pDst(x, y) = the value of rank n / 2 of each
 * channel over source pixels (x - anchor.x + i, y - anchor.y + j) of the
 * maskSize window (both extents odd, StatusBadMaskSize; anchor inside,
 * StatusAnchorOutsideMask); the caller keeps every such pixel readable.
 * Values rank in the total order of their bits (-NaN < -inf < -0 < +0 <
 * +inf < +NaN). Steps positive; the 32f source step at least
 * (width + maskSize.width - 1) pixels (StatusBadStep). pBuffer: the size the
 * matching query gives (32f: only masks other than 1x1, 1x3, 1x5, 3x1, 5x1,
 * 3x3, 5x5 refuse a null one; 64f: always needed). */
OVK_API StatusCode ovkiFilterMedian_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedian_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedian_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMedianGetBufferSize_32f(ImageSize dstRoiSize, ImageSize maskSize, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterMedianGetBufferSize_64f(ImageSize dstRoiSize, ImageSize maskSize, int numChannels, int* pBufferSize);
/* Median of three planes: pDst = the middle of pSrcs[0], pSrcs[1] and
 * pSrcs[2] at each pixel; the planes share srcStep. */
OVK_API StatusCode ovkiMedian_8u_P3C1R(const uint8_t* const pSrcs[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize);

/* Minimum and maximum filters: every pixel becomes the smallest (largest)
 * value of its channel under a maskSize rectangle anchored at
 * ((mw - 1) / 2, (mh - 1) / 2). Border words: BorderInMemAll, or
 * BorderReplicate, BorderMirror or BorderConstant with any BorderInMem flags.
 * C1 forms take the border value, C3 and C4 a pointer to 3 or 4 values, AC4 a
 * pointer to 3 (read for BorderConstant only; AC4 keeps the destination's
 * alpha, reading it and storing it back unchanged: no other thread may write
 * the destination of such a call while it runs, the kept bytes included).
 * A 1 x 1 mask copies. Steps are bytes and are not checked. pBuffer
 * holds the bytes GetBufferSize gives (channel count 4 for AC4); both
 * queries give the same size. Floats: a NaN in the window propagates from
 * the last row (column) that holds one. */
OVK_API StatusCode ovkiFilterMinBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMinBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, uint16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterMaxBorderGetBufferSize(ImageSize dstRoiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterMinBorderGetBufferSize(ImageSize dstRoiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize);

/* Block minimum and maximum: the region cut into blockSize blocks (the last
 * map column and row cut at the edges) gives one minimum and one maximum per
 * block in the maps (W / BW by H / BH, rounded up; either map may be null,
 * not both) and the region's extremes in the global outputs (may be null;
 * the kind whose map is null receives the first source element). Steps are
 * bytes. Floats: a NaN or an equal pair takes the later operand in a fixed
 * order of comparisons. */
OVK_API StatusCode ovkiBlockMinMax_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcSize, uint8_t* pDstMin, int dstMinStep, uint8_t* pDstMax, int dstMaxStep, ImageSize blockSize, uint8_t* pDstGlobalMin, uint8_t* pDstGlobalMax);
OVK_API StatusCode ovkiBlockMinMax_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcSize, uint16_t* pDstMin, int dstMinStep, uint16_t* pDstMax, int dstMaxStep, ImageSize blockSize, uint16_t* pDstGlobalMin, uint16_t* pDstGlobalMax);
OVK_API StatusCode ovkiBlockMinMax_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize srcSize, int16_t* pDstMin, int dstMinStep, int16_t* pDstMax, int dstMaxStep, ImageSize blockSize, int16_t* pDstGlobalMin, int16_t* pDstGlobalMax);
OVK_API StatusCode ovkiBlockMinMax_32f_C1R(const float* pSrc, int srcStep, ImageSize srcSize, float* pDstMin, int dstMinStep, float* pDstMax, int dstMaxStep, ImageSize blockSize, float* pDstGlobalMin, float* pDstGlobalMax);

/* 3x3 erosion (minimum) and dilation (maximum) of 64f images with no border:
 * the source holds one readable pixel on every side of the region, and must
 * not overlap the destination. Steps are bytes, used rounded down to whole
 * elements; the source step must reach 8 w + 16, the destination's 8 w.
 * NaN and signed zeros follow a fixed order of pairwise comparisons. */
OVK_API StatusCode ovkiErode3x3_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiDilate3x3_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize);

/* Box filter: every pixel becomes the mean of the mask around it, anchored at
   ((mask width - 1) / 2, (mask height - 1) / 2), so even masks reach one more
   pixel right and down. Steps in bytes. The border word is BorderReplicate,
   BorderMirror or BorderConstant, optionally with BorderInMemTop, Bottom, Left,
   Right (pixels beyond those sides are read from the caller's image), or
   BorderInMemAll. pBorderValue (one element for C1R, three for C3R and AC4R,
   four for C4R) is read only for BorderConstant and may be null otherwise.
   pBuffer holds ovkiFilterBoxBorderGetBufferSize bytes for the same ROI, mask,
   type (Type8u, Type16u, Type16s, Type32f) and channel count (1, 3, 4; AC4R
   asks with 4). pSrc == pDst filters in place. Integer means are rounded to
   nearest (halves to even) except in the 16-bit C4R and AC4R forms, which round
   halves up; AC4R leaves the fourth channel untouched. The 32f C1R, C3R and
   C4R forms do not check the border kind: kinds other than replicate and
   mirror use the constant. */
OVK_API StatusCode ovkiFilterBoxBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterBoxBorderGetBufferSize(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize);

/* Box filter of one-channel 64f images without a border: pDst(x, y) is the
 * mean of the maskSize window whose pixel (anchor.x, anchor.y) lies on source
 * pixel (x, y); every window pixel is read from memory around the region
 * (any anchor is accepted and only moves the window). The destination rows
 * serve as the working storage; source and destination must not overlap.
 * Steps are used rounded down to whole elements. */
OVK_API StatusCode ovkiFilterBox_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor);

/* Window sums: the plain sum over the box filter's mask, with its anchor,
   border words and work buffer (ovkiSumWindowGetBufferSize answers as the box
   filter's query). 8u sums are stored as int32, 16-bit and float sums as
   float (exact while a window sum stays below 2^24). */
OVK_API StatusCode ovkiSumWindow_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_16u32f_AC4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_16s32f_AC4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindow_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiSumWindowGetBufferSize(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize);

/* Row and column window sums, stored as float: row sums give pDst(x, y) the
   sum of source pixels x - anchor .. x - anchor + maskSize - 1 of row y, per
   channel; column sums the same down column x. No border is built: the
   caller makes anchor pixels before and maskSize - 1 - anchor after the
   region readable. 0 <= anchor < maskSize, else StatusAnchorOutsideMask.
   Exact while a sum stays within 2^24 (8u and 16s windows up to 257 pixels;
   16u rows keep exact integer sums, rounded to the nearest float). An empty
   region is StatusOk with nothing written, except for the 16u rows and the
   16-bit three-channel columns (StatusBadSize). Steps are not checked. */
OVK_API StatusCode ovkiSumWindowRow_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowRow_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowRow_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowRow_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowRow_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowRow_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowRow_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowRow_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowRow_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);
OVK_API StatusCode ovkiSumWindowColumn_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor);

/* Gradient vectors: Gx, Gy, magnitude and angle (atan2(Gy, Gx) in radians,
   float) under Sobel (Mask3x3, Mask5x5), Scharr or Prewitt (Mask3x3) masks.
   Gy is the rows below minus the rows above; Gx is left minus right for Sobel
   and Prewitt, right minus left for Scharr. Any of the four outputs may be
   null; steps in bytes, multiples of the element size. Outputs are 16s for 8u
   sources (L2 magnitude rounded to nearest), float otherwise. norm is NormL1
   or NormL2 (checked only with a magnitude). Border words as for the box
   filter; C1R takes the constant value, C3C1R a pointer to three values
   (required for every kind). C3C1R keeps the channel of the largest
   Gx^2 + Gy^2, the earlier on ties. pBuffer holds
   ovkiGradientVectorGetBufferSize bytes (type of the source, 1 or 3
   channels). */
OVK_API StatusCode ovkiGradientVectorSobel_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorSobel_8u16s_C3C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorSobel_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorSobel_16u32f_C3C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorSobel_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorSobel_16s32f_C3C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorSobel_32f_C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorSobel_32f_C3C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorScharr_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorScharr_8u16s_C3C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorScharr_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorScharr_16u32f_C3C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorScharr_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorScharr_16s32f_C3C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorScharr_32f_C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorScharr_32f_C3C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorPrewitt_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorPrewitt_8u16s_C3C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorPrewitt_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorPrewitt_16u32f_C3C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorPrewitt_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorPrewitt_16s32f_C3C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorPrewitt_32f_C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorPrewitt_32f_C3C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiGradientVectorGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode dataType, int numChannels, int* pBufferSize);

/* Sobel magnitude filters: the magnitude of the one-channel Sobel gradient
   vector above (Mask3x3 or Mask5x5; NormL1 |Gx| + |Gy|, NormL2
   sqrt(Gx^2 + Gy^2), rounded to nearest for 8u16s), without Gx, Gy or the
   angle. Checks: pointers, size, step multiples (the 8u source step is not
   tested), mask, norm (else StatusBadArgument), then the border word:
   BorderReplicate or BorderConstant (borderValue) with any BorderInMem
   flags, or BorderInMemAll; the mirror is refused. Steps in bytes, at least
   1. pBuffer holds ovkiFilterSobelGetBufferSize bytes, which checks mask,
   norm, the type pair (8u to 16s; 16u, 16s or 32f to 32f) and one channel
   before the gradient-vector query's own checks. */
OVK_API StatusCode ovkiFilterSobel_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, NormKind normType, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobel_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, NormKind normType, BorderType borderType, uint16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobel_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, NormKind normType, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobel_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, NormKind normType, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelGetBufferSize(ImageSize roiSize, MaskSizeCode mask, NormKind normType, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);

/* Local binary patterns: each pixel's code has one bit per neighbour that is
   at least the centre (float: neighbour - centre >= 0). Sets: the 3x3 ring,
   the 5x5 eight-point set (8-bit codes) and the 5x5 sixteen-point set (16-bit
   codes, the 8u16u and 32f16u forms). mode bit 0 (value 1) orders the
   bits clockwise, bit 1 (value 2) gives code bit 0 to the left neighbour;
   higher bits are ignored. Only the border word's in-memory flags count: the
   other sides repeat the edge pixel. Steps in bytes, any value. */
OVK_API StatusCode ovkiLBPImageMode3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int mode, int border);
/* 3x3 codes of a float image; a mode outside 0 ... 3 writes nothing and returns StatusOk. */
OVK_API StatusCode ovkiLBPImageMode3x3_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int mode, int border);
OVK_API StatusCode ovkiLBPImageMode5x5_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int mode, int border);
OVK_API StatusCode ovkiLBPImageMode5x5_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int mode, int border);
OVK_API StatusCode ovkiLBPImageMode5x5_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int mode, int border);
OVK_API StatusCode ovkiLBPImageMode5x5_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int mode, int border);
/* Horizontal correlation of two code images: pDst(x, y) counts the bits that
   differ between the 5x5 window of pSrc1 at (x, y) and that of pSrc2 at
   (x + horShift, y); horShift is clamped to -width ... width. Rows, and the
   columns of each image, beyond a side not in memory repeat the edge. At
   most 200 (8u) or 400 (16u). */
OVK_API StatusCode ovkiLBPImageHorizCorr_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int horShift, int border);
OVK_API StatusCode ovkiLBPImageHorizCorr_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int horShift, int border);

/* Histograms of oriented gradients. Fill a HOGConfig (cell 2 ... 16, block
   twice the cell, stride a multiple of the cell, bins 2 ... 16, sigma and
   clipThreshold above 0, window a whole number of strides beyond one block),
   ask ovkiHOGGetSize, build the HOGSpec with ovkiHOGInit, then compute one
   descriptor (ovkiHOGGetDescriptorSize bytes) per window whose top-left
   corner pLocation lists (a null list with nLocations 1 is (0, 0)); windows
   outside the region cut to the block grid are skipped without a gap. Blocks
   row by row (columnMajorBlocks 0) or column by column; each block holds its
   four cells (left-top, left-bottom, right-top, right-bottom), each cell its
   bins. pBuffer holds ovkiHOGGetBufferSize bytes. Border words as for the box
   filter; the C3R forms take three values and keep the channel with the
   strongest gradient. */
typedef struct {
  int32_t columnMajorBlocks;
  int32_t cellSize;
  int32_t blockSize;
  int32_t blockStride;
  int32_t binCount;
  float sigma;
  float clipThreshold;
  ImageSize windowSize;
} HOGConfig;
typedef struct HOGSpec HOGSpec;
OVK_API StatusCode ovkiHOGGetSize(const HOGConfig* pConfig, int* pSpecSize);
OVK_API StatusCode ovkiHOGInit(const HOGConfig* pConfig, HOGSpec* pSpec);
OVK_API StatusCode ovkiHOGGetDescriptorSize(const HOGSpec* pSpec, int* pDescriptorSize);
OVK_API StatusCode ovkiHOGGetBufferSize(const HOGSpec* pSpec, ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiHOG_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiHOG_8u32f_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiHOG_16u32f_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, uint16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiHOG_16u32f_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiHOG_16s32f_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiHOG_16s32f_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiHOG_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiHOG_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, const ImagePoint* pLocation, int nLocations, float* pDst, const HOGSpec* pSpec, BorderType border, const float* pBorderValue, uint8_t* pBuffer);

/* Laplace (Mask3x3, Mask5x5), sharpening (Mask3x3) and high-pass (Mask3x3,
 * Mask5x5) filters with borders. Laplace 3x3 = high-pass 3x3 = 9c - S over
 * the 3x3 neighbourhood sum S; sharpening (17c - S) / 8 rounded half to
 * even; high-pass 5x5 = 25c - S; Laplace 5x5 the mask (-1 -3 -4 -3 -1),
 * (-3 0 6 0 -3), (-4 6 20 6 -4), (-3 0 6 0 -3), (-1 -3 -4 -3 -1). 8u and 16s
 * saturate, 32f is not limited. Border words: BorderReplicate or
 * BorderConstant with any BorderInMem flags, or all four flags (the kind is
 * then ignored). C1 takes the value, C3 and AC4 a pointer to 3 values, C4 to
 * 4 (read for BorderConstant only); AC4 keeps the destination alpha. Steps
 * are bytes and are not checked; pBuffer holds the queried bytes (channel
 * count 4 for AC4). */
OVK_API StatusCode ovkiFilterLaplaceBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSharpenBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterHipassBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplaceBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterSharpenBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterHipassBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);

/* Derivative filters from 8u to 16s, one channel, exact (no scaling or
 * saturation). Sobel horizontal (row below minus row above, smoothed 1 2 1 /
 * 1 4 6 4 1 along the row), vertical (left minus right, smoothed down the
 * column), negated vertical (its exact negation), vertical second (1 -2 1 /
 * 1 0 -2 0 1 across, smoothed down) and horizontal second (the transpose):
 * Mask3x3 or Mask5x5. Scharr horizontal (3 10 3 smoothing), Scharr vertical
 * (right minus left), Prewitt horizontal and vertical (left minus right):
 * Mask3x3 only. Roberts down: pixel minus its upper-left neighbour; up: minus
 * its upper-right one (Mask3x3). Border words: BorderReplicate,
 * BorderMirror or BorderConstant (borderValue) with any BorderInMem flags,
 * or BorderInMemAll; Roberts reads only the top flag and the flag of its
 * neighbour's side. Steps are bytes; dstStep must be even. pBuffer must be
 * non-null but is not used. The size queries answer for the whole family:
 * srcDataType Type8u, Type16s or Type32f, dstDataType Type16s (from 8u or
 * 16s) or Type32f (from 32f), one channel. */
OVK_API StatusCode ovkiFilterSobelHorizBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelNegVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelVertSecondBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelHorizSecondBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterScharrVertMaskBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterScharrHorizMaskBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterPrewittVertBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterPrewittHorizBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRobertsUpBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRobertsDownBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelVertBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterSobelHorizBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterSobelNegVertBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterSobelVertSecondBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterSobelHorizSecondBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterScharrVertMaskBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterScharrHorizMaskBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterPrewittVertBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterPrewittHorizBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterRobertsDownBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterRobertsUpBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize);

/* Derivative filters on 16s and 32f images, one channel, with the masks of
 * the 8u-to-16s filters above: Sobel vertical and horizontal (Mask3x3 or
 * Mask5x5), Scharr and Prewitt vertical and horizontal (Mask3x3); for 32f
 * also the negated vertical and both second-derivative Sobel filters
 * (Mask3x3 or Mask5x5). 16s sums are exact and saturate to the int16 range;
 * 32f is single precision. Border words as above (BorderReplicate,
 * BorderMirror, BorderConstant with borderValue, any BorderInMem flags, or
 * BorderInMemAll). Steps are bytes and multiples of the element size. pBuffer
 * holds the work rows: as many bytes as the filter's size query above gives
 * for the type. pDst may equal pSrc with the same step (in place); 32f with
 * BorderInMemAll then sums in another order than with a separate
 * destination (the last bits may differ), as do regions below 17 (5x5: 21)
 * columns or 2 (5) rows against larger ones. Roberts up and down (Mask3x3):
 * the pixel minus its upper-right or upper-left neighbour, 16s exact and
 * saturated, 32f one subtraction; the work buffer (the Roberts size queries
 * above) is used only in place. */
OVK_API StatusCode ovkiFilterSobelVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelNegVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelHorizBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelHorizSecondBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelVertSecondBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterScharrVertMaskBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterScharrHorizMaskBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterPrewittVertBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterPrewittHorizBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelVertBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelHorizBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterScharrVertMaskBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterScharrHorizMaskBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterPrewittVertBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterPrewittHorizBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRobertsUpBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRobertsUpBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRobertsDownBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRobertsDownBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);

/* Two-dimensional FFT (sides 2^orderX by 2^orderY) and DFT (any roiSize) of
 * 32f images. Size queries report record, init-buffer and work-buffer bytes
 * (alignment slack included; init 0 means pMemInit may be null); Inits build
 * the record at pSpec rounded up to 64, which may then not be moved. Orders
 * 0 to 28 (FFT Inits reject 31 or more and negative orders with
 * StatusBadFftOrder before anything else); flag FftDivFwdByN, FftDivInvByN,
 * FftDivBySqrtN or FftNoDivision (else StatusBadNormalization), applied per
 * 1-D pass, so the 2-D scale is 1/(W*H) or 1/sqrt(W*H). Forward uses
 * exp(-2*pi*i*...), inverse exp(+...). Real transforms write and read the
 * packed half spectrum RCPack2D (W x H floats in the image's shape, each
 * channel interleaved like the pixels); C3, C4 transform every channel, AC4
 * channels 0 to 2 and never touches the fourth. Steps are bytes, at least 1;
 * the image size comes from the record. IR forms work in place; out-of-place
 * forms may also get pDst equal to pSrc. pBuffer: at least the reported work
 * bytes, any alignment. A record of another kind gives StatusSpecMismatch. */
OVK_API StatusCode ovkiFFTGetSize_C_32fc(int orderX, int orderY, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize, int* pBufferSize);
OVK_API StatusCode ovkiFFTInit_C_32fc(int orderX, int orderY, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pMemInit);
OVK_API StatusCode ovkiFFTGetSize_R_32f(int orderX, int orderY, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize, int* pBufferSize);
OVK_API StatusCode ovkiFFTInit_R_32f(int orderX, int orderY, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pMemInit);
OVK_API StatusCode ovkiFFTFwd_CToC_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_CToC_32fc_C1IR(Complex32f* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_CToC_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_CToC_32fc_C1IR(Complex32f* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C1IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C3IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_C4IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C1IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C3IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_PackToR_32f_C4IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_PackToR_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFFTInv_PackToR_32f_AC4IR(float* pSrcDst, int srcDstStep, const Fft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTGetSize_C_32fc(ImageSize roiSize, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize, int* pBufferSize);
OVK_API StatusCode ovkiDFTInit_C_32fc(ImageSize roiSize, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pMemInit);
OVK_API StatusCode ovkiDFTGetSize_R_32f(ImageSize roiSize, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize, int* pBufferSize);
OVK_API StatusCode ovkiDFTInit_R_32f(ImageSize roiSize, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pMemInit);
OVK_API StatusCode ovkiDFTFwd_CToC_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_CToC_32fc_C1IR(Complex32f* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_CToC_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_CToC_32fc_C1IR(Complex32f* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C1IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C3IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_C4IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C1IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C3IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_PackToR_32f_C4IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_PackToR_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDFTInv_PackToR_32f_AC4IR(float* pSrcDst, int srcDstStep, const Dft2DSpec* pSpec, uint8_t* pBuffer);

/* Products of packed real 2-D spectra (RCPack2D of roiSize, 1, 3 or 4
 * channels; AC4 multiplies channels 0 to 2 and keeps the destination's
 * fourth). MulPack: pDst = pSrc1 * pSrc2; MulPackConj: pDst = pSrc1 *
 * conj(pSrc2); IR forms: pSrcDst = pSrc * pSrcDst (or * conj(pSrcDst)).
 * Steps are bytes, at least 1; pDst may equal either source. */
OVK_API StatusCode ovkiMulPack_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPack_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPack_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPack_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPack_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPack_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPack_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPack_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPackConj_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPackConj_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPackConj_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPackConj_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPackConj_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPackConj_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPackConj_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMulPackConj_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Conversions around 2-D spectra. CplxExtendToPack packs the full complex
 * spectrum of a real image (W x H, only the kept half read) into RCPack2D;
 * PackToCplxExtend expands an RCPack2D plane to the full spectrum (the other
 * half from conjugate symmetry; note the size comes before the step).
 * Magnitude, Phase: per pixel sqrt(re^2 + im^2), atan2(im, re). PolarToCart:
 * (m cos p, m sin p), magnitude and phase sharing srcStep. MagnitudePack,
 * PhasePack: the full W x H magnitude or phase image of an RCPack2D source,
 * one row at a time in pBuffer (size from the GetBufferSize query, numChannels
 * 1 or 3). Checks: pointers, size, then steps (bytes, at least 1). */
OVK_API StatusCode ovkiCplxExtendToPack_32fc32f_C1R(const Complex32f* pSrc, int srcStep, ImageSize roiSize, float* pDst, int dstStep);
OVK_API StatusCode ovkiCplxExtendToPack_32fc32f_C3R(const Complex32f* pSrc, int srcStep, ImageSize roiSize, float* pDst, int dstStep);
OVK_API StatusCode ovkiPackToCplxExtend_32f32fc_C1R(const float* pSrc, ImageSize roiSize, int srcStep, Complex32f* pDst, int dstStep);
OVK_API StatusCode ovkiMagnitude_32fc32f_C1R(const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMagnitude_32fc32f_C3R(const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiPhase_32fc32f_C1R(const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiPhase_32fc32f_C3R(const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiPolarToCart_32fc_C1R(const float* pSrcMagn, const float* pSrcPhase, int srcStep, ImageSize roiSize, Complex32f* pDst, int dstStep);
OVK_API StatusCode ovkiPolarToCart_32fc_C3R(const float* pSrcMagn, const float* pSrcPhase, int srcStep, ImageSize roiSize, Complex32f* pDst, int dstStep);
OVK_API StatusCode ovkiMagnitudePack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiMagnitudePack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiMagnitudePackGetBufferSize_32f(int numChannels, ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiPhasePack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiPhasePack_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiPhasePackGetBufferSize_32f(int numChannels, ImageSize roiSize, int* pBufferSize);

/* Deconvolution of float images by a known K x K kernel (taps row by row,
 * C3R: three interleaved floats per tap). Threshold at least 2^-23 (a NaN
 * passes); output values whose magnitude is not above it become 0. Steps in
 * bytes, multiples of 4, at least a row. States live in caller memory of the
 * queried size, hold pointers into themselves (do not move them) and serve
 * one run at a time.
 * DeconvFFT: one 2^order square block per image, region plus K - 1 at most
 * the block side; the image is restored by the regularised inverse of the
 * kernel spectrum (bins with both parts not above the threshold pass).
 * DeconvLR: numIter Lucy-Richardson rounds; regions up to maxRoi - K + 1. */
OVK_API StatusCode ovkiDeconvFFTGetSize_32f(int numChannels, int kernelSize, int FFTorder, int* pSize);
OVK_API StatusCode ovkiDeconvFFTInit_32f_C1R(DeconvFftState* pDeconvFFTState, const float* pKernel, int kernelSize, int FFTorder, float threshold);
OVK_API StatusCode ovkiDeconvFFTInit_32f_C3R(DeconvFftState* pDeconvFFTState, const float* pKernel, int kernelSize, int FFTorder, float threshold);
OVK_API StatusCode ovkiDeconvFFT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, DeconvFftState* pDeconvFFTState);
OVK_API StatusCode ovkiDeconvFFT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, DeconvFftState* pDeconvFFTState);
OVK_API StatusCode ovkiDeconvLRGetSize_32f(int numChannels, int kernelSize, ImageSize maxRoi, int* pSize);
OVK_API StatusCode ovkiDeconvLRInit_32f_C1R(DeconvLrState* pDeconvLR, const float* pKernel, int kernelSize, ImageSize maxRoi, float threshold);
OVK_API StatusCode ovkiDeconvLRInit_32f_C3R(DeconvLrState* pDeconvLR, const float* pKernel, int kernelSize, ImageSize maxRoi, float threshold);
OVK_API StatusCode ovkiDeconvLR_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int numIter, DeconvLrState* pDeconvLR);
OVK_API StatusCode ovkiDeconvLR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int numIter, DeconvLrState* pDeconvLR);

/* One level of the 2-D wavelet transform of float images (C1R, or C3R with
 * three interleaved channels) with a low- and a high-pass filter of at least
 * two taps, each with an anchor 0 <= a < len. Forward: a 2w x 2h source gives
 * w x h approximation (low down the columns and along the rows), detail X
 * (high down, low along), detail Y (low down, high along) and detail XY;
 * output (i, j) = sum_p sum_q tV[p] tF[q] src(2i + aV - p, 2j + aF - q), the
 * pixels around the source that the filters reach read in place. Inverse:
 * the four w x h sub-bands are spread to even positions and filtered back,
 * out(n) = sum_k t[k] v[n + a - k] in both directions, into 2w x 2h; the
 * sub-bands are read beyond their regions where the filters reach. Records
 * are built at pSpec itself by the Inits and may not be moved; work buffers
 * of the queried size at any address. A record of another direction or
 * channel count gives StatusSpecMismatch. */
OVK_API StatusCode ovkiWTFwdGetSize_32f(int numChannels, int lenLow, int anchorLow, int lenHigh, int anchorHigh, int* pSpecSize, int* pBufSize);
OVK_API StatusCode ovkiWTFwdInit_32f_C1R(WaveletFwdSpec* pSpec, const float* pTapsLow, int lenLow, int anchorLow, const float* pTapsHigh, int lenHigh, int anchorHigh);
OVK_API StatusCode ovkiWTFwdInit_32f_C3R(WaveletFwdSpec* pSpec, const float* pTapsLow, int lenLow, int anchorLow, const float* pTapsHigh, int lenHigh, int anchorHigh);
OVK_API StatusCode ovkiWTFwd_32f_C1R(const float* pSrc, int srcStep, float* pApproxDst, int approxStep, float* pDetailXDst, int detailXStep, float* pDetailYDst, int detailYStep, float* pDetailXYDst, int detailXYStep, ImageSize dstRoiSize, const WaveletFwdSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWTFwd_32f_C3R(const float* pSrc, int srcStep, float* pApproxDst, int approxStep, float* pDetailXDst, int detailXStep, float* pDetailYDst, int detailYStep, float* pDetailXYDst, int detailXYStep, ImageSize dstRoiSize, const WaveletFwdSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWTInvGetSize_32f(int numChannels, int lenLow, int anchorLow, int lenHigh, int anchorHigh, int* pSpecSize, int* pBufSize);
OVK_API StatusCode ovkiWTInvInit_32f_C1R(WaveletInvSpec* pSpec, const float* pTapsLow, int lenLow, int anchorLow, const float* pTapsHigh, int lenHigh, int anchorHigh);
OVK_API StatusCode ovkiWTInvInit_32f_C3R(WaveletInvSpec* pSpec, const float* pTapsLow, int lenLow, int anchorLow, const float* pTapsHigh, int lenHigh, int anchorHigh);
OVK_API StatusCode ovkiWTInv_32f_C1R(const float* pApproxSrc, int approxStep, const float* pDetailXSrc, int detailXStep, const float* pDetailYSrc, int detailYStep, const float* pDetailXYSrc, int detailXYStep, ImageSize srcRoiSize, float* pDst, int dstStep, const WaveletInvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiWTInv_32f_C3R(const float* pApproxSrc, int approxStep, const float* pDetailXSrc, int detailXStep, const float* pDetailYSrc, int detailYStep, const float* pDetailXYSrc, int detailXYStep, ImageSize srcRoiSize, float* pDst, int dstStep, const WaveletInvSpec* pSpec, uint8_t* pBuffer);

/* 8x8 DCT of one block of 16-bit values (64 contiguous int16, row-major;
 * R forms: eight rows a byte step >= 1 apart). Orthonormal (a constant block
 * a gives X(0,0) = 8a), computed in fixed 16/32-bit integer arithmetic: the
 * forward is within one unit for inputs in [-256, 255]; the inverse
 * saturates to [-512, 511], A10 to [-1024, 1023]. 8u16s reads bytes as 0 to
 * 255; FwdLS adds addVal (mod 2^16) first. 16s8u saturates to 0 to 255;
 * InvLSClip adds addVal, saturates to 0 to 255, then clamps to [clipDown,
 * clipUp]. 2x2 and 4x4 inverses read only that top-left corner. I forms work
 * in place. Null pointers: StatusNullPointer; step below 1: StatusBadStep. */
OVK_API StatusCode ovkiDCT8x8Fwd_16s_C1(const int16_t* pSrc, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8Fwd_16s_C1I(int16_t* pSrcDst);
OVK_API StatusCode ovkiDCT8x8Fwd_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8Fwd_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8FwdLS_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int16_t addVal);
OVK_API StatusCode ovkiDCT8x8Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8Inv_16s_C1I(int16_t* pSrcDst);
OVK_API StatusCode ovkiDCT8x8Inv_16s_C1R(const int16_t* pSrc, int16_t* pDst, int dstStep);
OVK_API StatusCode ovkiDCT8x8Inv_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int dstStep);
OVK_API StatusCode ovkiDCT8x8InvLSClip_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int dstStep, int16_t addVal, uint8_t clipDown, uint8_t clipUp);
OVK_API StatusCode ovkiDCT8x8Inv_2x2_16s_C1(const int16_t* pSrc, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8Inv_2x2_16s_C1I(int16_t* pSrcDst);
OVK_API StatusCode ovkiDCT8x8Inv_4x4_16s_C1(const int16_t* pSrc, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8Inv_4x4_16s_C1I(int16_t* pSrcDst);
OVK_API StatusCode ovkiDCT8x8Inv_A10_16s_C1(const int16_t* pSrc, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8Inv_A10_16s_C1I(int16_t* pSrcDst);

/* Downscaling inverses of the 16-bit 8x8 DCT: To2x2 writes 4 values (means of
 * the 4x4 neighbourhoods of the full inverse, in [-256, 255]), To4x4 writes 16
 * (means of 2x2 neighbourhoods), row-major; I forms put them in the block's
 * first elements. Null pointers: StatusNullPointer. */
OVK_API StatusCode ovkiDCT8x8To2x2Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8To2x2Inv_16s_C1I(int16_t* pSrcDst);
OVK_API StatusCode ovkiDCT8x8To4x4Inv_16s_C1(const int16_t* pSrc, int16_t* pDst);
OVK_API StatusCode ovkiDCT8x8To4x4Inv_16s_C1I(int16_t* pSrcDst);

/* Single-precision orthonormal 8x8 DCT of one block of 64 contiguous floats
 * (row-major; coefficient (u, v) at 8u + v, u the vertical frequency), in
 * the caller's rounding mode. I forms work in place. Null pointers:
 * StatusNullPointer. */
OVK_API StatusCode ovkiDCT8x8Fwd_32f_C1(const float* pSrc, float* pDst);
OVK_API StatusCode ovkiDCT8x8Fwd_32f_C1I(float* pSrcDst);
OVK_API StatusCode ovkiDCT8x8Inv_32f_C1(const float* pSrc, float* pDst);
OVK_API StatusCode ovkiDCT8x8Inv_32f_C1I(float* pSrcDst);

/* Orthonormal 2-D DCT of float regions of any size (forward DCT-II along
 * rows and columns, inverse DCT-III), one record per region size and
 * direction. GetSize reports the record, init-buffer (0: pMemInit may be
 * null) and work-buffer bytes, alignment slack included; Init builds the
 * Dct2DSpec at pSpec rounded up to 64 (it must then not be moved) and the
 * transforms take the same unaligned pointer. Sides: 1-D DCT limits (powers
 * of two up to 2^27, other lengths up to 33554431, else StatusBadSize); an
 * 8x8 region runs the 8x8 kernel. Steps are bytes, at least 1; the region
 * size comes from the record. C3 and C4 transform every channel, AC4
 * channels 0 to 2, neither reading nor writing the fourth. pDst may equal
 * pSrc with equal steps. pBuffer: the reported work bytes, any alignment. A
 * record of the other direction gives StatusSpecMismatch (the inverse C4 and
 * AC4 forms test a null pBuffer first). */
OVK_API StatusCode ovkiDCTFwdGetSize_32f(ImageSize roiSize, int* pSpecSize, int* pInitBufferSize, int* pBufferSize);
OVK_API StatusCode ovkiDCTInvGetSize_32f(ImageSize roiSize, int* pSpecSize, int* pInitBufferSize, int* pBufferSize);
OVK_API StatusCode ovkiDCTFwdInit_32f(Dct2DSpec* pSpec, ImageSize roiSize, uint8_t* pMemInit);
OVK_API StatusCode ovkiDCTInvInit_32f(Dct2DSpec* pSpec, ImageSize roiSize, uint8_t* pMemInit);
OVK_API StatusCode ovkiDCTFwd_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDCTFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDCTFwd_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDCTFwd_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDCTInv_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDCTInv_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDCTInv_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDCTInv_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec, uint8_t* pBuffer);

/* Zigzag reordering of one 8x8 block of 64 contiguous int16 coefficients:
 * Fwd gathers natural (row-major) order into the baseline anti-diagonal scan
 * order (0, 1, 8, 16, 9, 2, ...), Inv restores natural order (Inv may work in
 * place; Fwd needs distinct blocks). Null pointers: StatusNullPointer. */
OVK_API StatusCode ovkiZigzagFwd8x8_16s_C1(const int16_t* pSrc, int16_t* pDst);
OVK_API StatusCode ovkiZigzagInv8x8_16s_C1(const int16_t* pSrc, int16_t* pDst);

/* Fixed-value thresholds, 8u, 16u, 16s, 32f; C1, C3, AC4 (and C4 for GTVal,
 * LTVal); R forms write pDst, IR forms work in place. Threshold: cmpOp
 * CmpGreater clamps values above the threshold down to it, CmpLess values
 * below it up to it (any other CmpOp is StatusUnsupportedMode); GT and LT fix
 * the operator. Val, GTVal, LTVal replace values above (below) the threshold
 * by the value; LTValGTVal does both sides (thresholdGT below thresholdLT is
 * StatusBadThresholds). A value equal to the threshold is kept. Arrays hold
 * one entry per colour channel (four for C4); AC4 keeps the destination's
 * alpha: the 32f Val, GTVal and LTVal forms never store to it, every other
 * AC4 form reads it and stores it back unchanged, so no other thread may
 * write the destination of such a call while it runs, the kept bytes
 * included. Steps
 * are bytes; the one-channel forms (and Val 32f AC4) round a step down to
 * whole elements. 32f NaN pixels stay NaN in the one-channel forms and in the
 * greater Val rules; the C3/AC4 clamp forms write the threshold for them, the
 * C3/AC4/C4 less Val rules the value, LTValGTVal valueLT. */
OVK_API StatusCode ovkiThreshold_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, CmpOp cmpOp);

OVK_API StatusCode ovkiThreshold_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_GT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t threshold);
OVK_API StatusCode ovkiThreshold_GT_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t threshold);
OVK_API StatusCode ovkiThreshold_GT_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t threshold);
OVK_API StatusCode ovkiThreshold_GT_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t threshold);
OVK_API StatusCode ovkiThreshold_GT_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t threshold);
OVK_API StatusCode ovkiThreshold_GT_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t threshold);
OVK_API StatusCode ovkiThreshold_GT_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold);
OVK_API StatusCode ovkiThreshold_GT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float threshold);
OVK_API StatusCode ovkiThreshold_GT_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float threshold);
OVK_API StatusCode ovkiThreshold_GT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold);
OVK_API StatusCode ovkiThreshold_GT_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold);
OVK_API StatusCode ovkiThreshold_GT_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold);
OVK_API StatusCode ovkiThreshold_GT_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold);
OVK_API StatusCode ovkiThreshold_LT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t threshold);
OVK_API StatusCode ovkiThreshold_LT_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t threshold);
OVK_API StatusCode ovkiThreshold_LT_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t threshold);
OVK_API StatusCode ovkiThreshold_LT_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t threshold);
OVK_API StatusCode ovkiThreshold_LT_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t threshold);
OVK_API StatusCode ovkiThreshold_LT_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t threshold);
OVK_API StatusCode ovkiThreshold_LT_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold);
OVK_API StatusCode ovkiThreshold_LT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float threshold);
OVK_API StatusCode ovkiThreshold_LT_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float threshold);
OVK_API StatusCode ovkiThreshold_LT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold);
OVK_API StatusCode ovkiThreshold_LT_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold);
OVK_API StatusCode ovkiThreshold_LT_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold);
OVK_API StatusCode ovkiThreshold_LT_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold);
OVK_API StatusCode ovkiThreshold_Val_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t threshold, uint8_t value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t threshold, uint8_t value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t threshold, uint16_t value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t threshold, uint16_t value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t threshold, int16_t value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t threshold, int16_t value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float threshold, float value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float threshold, float value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, const float* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, const float* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, const float* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_Val_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, const float* value, CmpOp cmpOp);
OVK_API StatusCode ovkiThreshold_GTVal_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t threshold, uint8_t value);
OVK_API StatusCode ovkiThreshold_GTVal_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t threshold, uint8_t value);
OVK_API StatusCode ovkiThreshold_GTVal_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t threshold, uint16_t value);
OVK_API StatusCode ovkiThreshold_GTVal_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t threshold, uint16_t value);
OVK_API StatusCode ovkiThreshold_GTVal_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t threshold, int16_t value);
OVK_API StatusCode ovkiThreshold_GTVal_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t threshold, int16_t value);
OVK_API StatusCode ovkiThreshold_GTVal_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_GTVal_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float threshold, float value);
OVK_API StatusCode ovkiThreshold_GTVal_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float threshold, float value);
OVK_API StatusCode ovkiThreshold_GTVal_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_GTVal_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_GTVal_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_GTVal_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_GTVal_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_GTVal_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_LTVal_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t threshold, uint8_t value);
OVK_API StatusCode ovkiThreshold_LTVal_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t threshold, uint8_t value);
OVK_API StatusCode ovkiThreshold_LTVal_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* threshold, const uint8_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t threshold, uint16_t value);
OVK_API StatusCode ovkiThreshold_LTVal_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t threshold, uint16_t value);
OVK_API StatusCode ovkiThreshold_LTVal_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* threshold, const uint16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t threshold, int16_t value);
OVK_API StatusCode ovkiThreshold_LTVal_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t threshold, int16_t value);
OVK_API StatusCode ovkiThreshold_LTVal_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* threshold, const int16_t* value);
OVK_API StatusCode ovkiThreshold_LTVal_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float threshold, float value);
OVK_API StatusCode ovkiThreshold_LTVal_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float threshold, float value);
OVK_API StatusCode ovkiThreshold_LTVal_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_LTVal_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_LTVal_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_LTVal_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_LTVal_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_LTVal_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* threshold, const float* value);
OVK_API StatusCode ovkiThreshold_LTValGTVal_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t thresholdLT, uint8_t valueLT, uint8_t thresholdGT, uint8_t valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t thresholdLT, uint8_t valueLT, uint8_t thresholdGT, uint8_t valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* thresholdLT, const uint8_t* valueLT, const uint8_t* thresholdGT, const uint8_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* thresholdLT, const uint8_t* valueLT, const uint8_t* thresholdGT, const uint8_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* thresholdLT, const uint8_t* valueLT, const uint8_t* thresholdGT, const uint8_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint8_t* thresholdLT, const uint8_t* valueLT, const uint8_t* thresholdGT, const uint8_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t thresholdLT, uint16_t valueLT, uint16_t thresholdGT, uint16_t valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t thresholdLT, uint16_t valueLT, uint16_t thresholdGT, uint16_t valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* thresholdLT, const uint16_t* valueLT, const uint16_t* thresholdGT, const uint16_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* thresholdLT, const uint16_t* valueLT, const uint16_t* thresholdGT, const uint16_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* thresholdLT, const uint16_t* valueLT, const uint16_t* thresholdGT, const uint16_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const uint16_t* thresholdLT, const uint16_t* valueLT, const uint16_t* thresholdGT, const uint16_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t thresholdLT, int16_t valueLT, int16_t thresholdGT, int16_t valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t thresholdLT, int16_t valueLT, int16_t thresholdGT, int16_t valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* thresholdLT, const int16_t* valueLT, const int16_t* thresholdGT, const int16_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* thresholdLT, const int16_t* valueLT, const int16_t* thresholdGT, const int16_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* thresholdLT, const int16_t* valueLT, const int16_t* thresholdGT, const int16_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int16_t* thresholdLT, const int16_t* valueLT, const int16_t* thresholdGT, const int16_t* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float thresholdLT, float valueLT, float thresholdGT, float valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float thresholdLT, float valueLT, float thresholdGT, float valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* thresholdLT, const float* valueLT, const float* thresholdGT, const float* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* thresholdLT, const float* valueLT, const float* thresholdGT, const float* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* thresholdLT, const float* valueLT, const float* thresholdGT, const float* valueGT);
OVK_API StatusCode ovkiThreshold_LTValGTVal_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const float* thresholdLT, const float* valueLT, const float* thresholdGT, const float* valueGT);

/* Natural logarithm of float images (one or three channels, or in place):
   each row goes to the single-precision vector logarithm; the first nonzero
   row status from the top (StatusLogOfZeroMet, StatusLogOfNegativeMet) is
   returned, every row computed. Steps in bytes, at least 1. */
OVK_API StatusCode ovkiLn_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLn_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLn_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLn_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Sums and means of every channel of a region (pSrc first pixel, srcStep in
 * bytes, any value, not checked; roiSize at least 1x1). pSum / pMean receive
 * 1, 3 or 4 doubles. Integer sums are exact; 32f sums accumulate in double
 * with HintAccurate and in single precision for every other hint (regions at
 * most 16 pixels wide, 13 for C3, always in double). Mean = sum / (width *
 * height). Null pointer -8, size below 1 -6; nothing written on failure. */
OVK_API StatusCode ovkiSum_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
OVK_API StatusCode ovkiSum_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, double* pSum, AlgorithmHint hint);
OVK_API StatusCode ovkiSum_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, double* pSum, AlgorithmHint hint);
OVK_API StatusCode ovkiSum_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pSum, AlgorithmHint hint);
OVK_API StatusCode ovkiMean_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, AlgorithmHint hint);
OVK_API StatusCode ovkiMean_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, AlgorithmHint hint);
OVK_API StatusCode ovkiMean_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, AlgorithmHint hint);

/* Minimum, maximum or both of every channel of a region (pSrc first pixel,
 * srcStep in bytes, any value, not checked; roiSize at least 1x1). Results in
 * the source type: 1, 3 or 4 per array, AC4 writes three and leaves the
 * fourth slot. Integer results are exact; 32f results are the IEEE extremes
 * (infinities included) for data without NaN, and a NaN is skipped or kept
 * by its place in the scan. Null pointers (all tested together) -8, size
 * below 1 -6; nothing written on failure. */
OVK_API StatusCode ovkiMin_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin);
OVK_API StatusCode ovkiMax_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax);
OVK_API StatusCode ovkiMinMax_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, uint8_t* pMax);
OVK_API StatusCode ovkiMin_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin);
OVK_API StatusCode ovkiMax_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax);
OVK_API StatusCode ovkiMinMax_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, uint8_t* pMax);
OVK_API StatusCode ovkiMin_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin);
OVK_API StatusCode ovkiMax_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax);
OVK_API StatusCode ovkiMinMax_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, uint8_t* pMax);
OVK_API StatusCode ovkiMin_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin);
OVK_API StatusCode ovkiMax_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax);
OVK_API StatusCode ovkiMinMax_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, uint8_t* pMax);
OVK_API StatusCode ovkiMin_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin);
OVK_API StatusCode ovkiMax_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax);
OVK_API StatusCode ovkiMinMax_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, uint16_t* pMax);
OVK_API StatusCode ovkiMin_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin);
OVK_API StatusCode ovkiMax_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax);
OVK_API StatusCode ovkiMinMax_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, uint16_t* pMax);
OVK_API StatusCode ovkiMin_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin);
OVK_API StatusCode ovkiMax_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax);
OVK_API StatusCode ovkiMinMax_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, uint16_t* pMax);
OVK_API StatusCode ovkiMin_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin);
OVK_API StatusCode ovkiMax_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax);
OVK_API StatusCode ovkiMinMax_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, uint16_t* pMax);
OVK_API StatusCode ovkiMin_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin);
OVK_API StatusCode ovkiMax_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax);
OVK_API StatusCode ovkiMinMax_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int16_t* pMax);
OVK_API StatusCode ovkiMin_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin);
OVK_API StatusCode ovkiMax_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax);
OVK_API StatusCode ovkiMinMax_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int16_t* pMax);
OVK_API StatusCode ovkiMin_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin);
OVK_API StatusCode ovkiMax_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax);
OVK_API StatusCode ovkiMinMax_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int16_t* pMax);
OVK_API StatusCode ovkiMin_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin);
OVK_API StatusCode ovkiMax_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax);
OVK_API StatusCode ovkiMinMax_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int16_t* pMax);
OVK_API StatusCode ovkiMin_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin);
OVK_API StatusCode ovkiMax_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax);
OVK_API StatusCode ovkiMinMax_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, float* pMax);
OVK_API StatusCode ovkiMin_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin);
OVK_API StatusCode ovkiMax_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax);
OVK_API StatusCode ovkiMinMax_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, float* pMax);
OVK_API StatusCode ovkiMin_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin);
OVK_API StatusCode ovkiMax_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax);
OVK_API StatusCode ovkiMinMax_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, float* pMax);
OVK_API StatusCode ovkiMin_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin);
OVK_API StatusCode ovkiMax_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax);
OVK_API StatusCode ovkiMinMax_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, float* pMax);

/* Minimum or maximum of every channel with the first position holding it in
 * row-major order: pIndexX the column, pIndexY the row, both from the
 * region's first pixel; 1, 3 or 4 entries per array, AC4 writes three. The
 * step is not checked (negative steps count rows upward from pSrc).
 * Integer scans stop once every channel holds the type's bound; later rows
 * are not read. 32f: ordered comparisons, infinities are ordinary values,
 * NaN elements never become the extreme unless the first pixel is NaN
 * (then reported at (0, 0)). Null pointers (all tested together) -8, size
 * below 1 -6; nothing written on failure. */
OVK_API StatusCode ovkiMinIndx_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMinIndx_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, int* pIndexX, int* pIndexY);
OVK_API StatusCode ovkiMaxIndx_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax, int* pIndexX, int* pIndexY);

/* Pixels of every channel whose value lies in [lower, upper] (both
 * inclusive): one count for C1, three for C3 and AC4 (alpha never counted).
 * C1 takes the bounds by value, C3 and AC4 arrays of three. 32f: a pixel
 * counts when it is not below lower and at most upper, so NaN pixels never
 * count, a NaN upper bound counts nothing and a NaN lower bound leaves only
 * the upper test. Null pointers -8, srcStep below 1 -16 (before the size),
 * size below 1 -6, a lower bound above its upper bound -7 (channels in
 * order); nothing written on failure. */
OVK_API StatusCode ovkiCountInRange_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int* pCounts, uint8_t lowerBound, uint8_t upperBound);
OVK_API StatusCode ovkiCountInRange_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int* pCounts, const uint8_t* lowerBound, const uint8_t* upperBound);
OVK_API StatusCode ovkiCountInRange_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int* pCounts, const uint8_t* lowerBound, const uint8_t* upperBound);
OVK_API StatusCode ovkiCountInRange_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, int* pCounts, float lowerBound, float upperBound);
OVK_API StatusCode ovkiCountInRange_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, int* pCounts, const float* lowerBound, const float* upperBound);
OVK_API StatusCode ovkiCountInRange_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, int* pCounts, const float* lowerBound, const float* upperBound);

/* Image moments. A MomentState of ovkiMomentGetStateSize_64f bytes (400)
 * in caller memory, any alignment, is built by ovkiMomentInit_64f (the hint
 * is stored, not used); a Moments64f scan replaces its ten raw moments
 * m_pq = sum x^p y^q I (p + q <= 3, x and y from the region's first pixel)
 * of every channel (C1: 1, C3 and AC4: 3). Scans: null -8, identifier -13,
 * srcStep below 1 -16, size below 1 -6, row wider than srcStep -37. Getters
 * (order sum above 3 -6, channel outside the last scan -47, |m00| not above
 * 2^-52 -21 for central, normalised and Hu forms): spatial moments about
 * roiOffset, central moments, both normalised by m00^(-(m + n + 2) / 2)
 * (on -21 the plain moment has been written), and the seven Hu invariants.
 * Orders below 0 with a sum up to 3 give 0. */
typedef struct MomentState MomentState;
OVK_API StatusCode ovkiMomentGetStateSize_64f(AlgorithmHint hint, int* pSize);
OVK_API StatusCode ovkiMomentInit_64f(MomentState* pState, AlgorithmHint hint);
OVK_API StatusCode ovkiMoments64f_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiMoments64f_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiMoments64f_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiMoments64f_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiMoments64f_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiMoments64f_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiMoments64f_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiMoments64f_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiMoments64f_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, MomentState* pState);
OVK_API StatusCode ovkiGetSpatialMoment_64f(const MomentState* pState, int mOrd, int nOrd, int nChannel, ImagePoint roiOffset, double* pValue);
OVK_API StatusCode ovkiGetCentralMoment_64f(const MomentState* pState, int mOrd, int nOrd, int nChannel, double* pValue);
OVK_API StatusCode ovkiGetNormalizedSpatialMoment_64f(const MomentState* pState, int mOrd, int nOrd, int nChannel, ImagePoint roiOffset, double* pValue);
OVK_API StatusCode ovkiGetNormalizedCentralMoment_64f(const MomentState* pState, int mOrd, int nOrd, int nChannel, double* pValue);
OVK_API StatusCode ovkiGetHuMoments_64f(const MomentState* pState, int nChannel, double* pHm);

/* Sums of absolute differences of a template (pTpl, tplRoiSize) against
 * every valid window of a one-channel source: Wd = Ws - Wt + 1 by
 * Hd = Hs - Ht + 1 results, dstStep a multiple of 4. Integer sums are exact
 * (64-bit, no wrap), scaled by 2^-(scaleFactor mod 32) rounding half to
 * even and saturated at 2147483647; 32f sums in single precision. algType
 * must be 0x10000 (valid shape); pBuffer is not used and may be null.
 * Null -8; a step below 1, dstStep not a multiple of 4, or a source or
 * template step not a multiple of the element size -16; size below 1 (or a
 * template larger than the source) -6; other algType -14; a result whose
 * corners lie in an input row, or a template corner in a result row, -14;
 * scaleFactor below 0 -5. The size query writes 0. */
OVK_API StatusCode ovkiSAD_8u32s_C1RSfs(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, int32_t* pDst, int dstStep, AlgorithmWord algType, int scaleFactor, uint8_t* pBuffer);
OVK_API StatusCode ovkiSAD_16u32s_C1RSfs(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint16_t* pTpl, int tplStep, ImageSize tplRoiSize, int32_t* pDst, int dstStep, AlgorithmWord algType, int scaleFactor, uint8_t* pBuffer);
OVK_API StatusCode ovkiSAD_16s32s_C1RSfs(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, const int16_t* pTpl, int tplStep, ImageSize tplRoiSize, int32_t* pDst, int dstStep, AlgorithmWord algType, int scaleFactor, uint8_t* pBuffer);
OVK_API StatusCode ovkiSAD_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, const float* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiSADGetBufferSize(ImageSize srcRoiSize, ImageSize tplRoiSize, DataTypeCode dataType, int numChannels, AlgorithmWord algType, int* pBufferSize);

/* Volume resize, one channel: destination voxel centres dst = factor * src
 * + shift per axis (factors > 0 and finite, shifts finite, else
 * StatusBadResizeFactor). The V forms take pSrc/pDst at voxel (0, 0, 0) with
 * row and plane steps in bytes; the PV forms take arrays of plane pointers
 * indexed by absolute plane number and a row step. Only the destination
 * cuboid is written: the voxels of dstVoi whose centres lie in the image of
 * srcVoi clipped to srcVolume (ovkrGetResizeCuboid gives it). interpolation:
 * InterpNearest, InterpLinear, InterpCubic (Lagrange), InterpCubicSecond
 * (B-spline), InterpCubicParam (Catmull-Rom), InterpCubicFourth (B = 1/2,
 * C = 3/10). Integer interiors are truncated, integer borders (taps
 * clamped to the volume) rounded; floats as computed. pBuffer: the size
 * ovkrResizeGetBufSize gives for dstVoi and the kind. Warnings:
 * StatusVolumeOriginOutside (srcVoi origin outside the volume),
 * StatusNothingToDo (empty cuboid); nothing is written then. */
OVK_API StatusCode ovkrResize_8u_C1V(const uint8_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, uint8_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrResize_16u_C1V(const uint16_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, uint16_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrResize_16s_C1V(const int16_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, int16_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrResize_32f_C1V(const float* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, float* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrResize_8u_C1PV(const uint8_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, uint8_t* const* pDst, int dstStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrResize_16u_C1PV(const uint16_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, uint16_t* const* pDst, int dstStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrResize_16s_C1PV(const int16_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, int16_t* const* pDst, int dstStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrResize_32f_C1PV(const float* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, float* const* pDst, int dstStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrResizeGetBufSize(VolumeRegion srcVoi, VolumeRegion dstVoi, int nChannel, int interpolation, int* pSize);
OVK_API StatusCode ovkrGetResizeCuboid(VolumeRegion srcVoi, VolumeRegion* pDstCuboid, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation);

/* Volume affine warp, one channel: coeffs maps source (x, y, z) to
 * destination (three rows of x, y, z and constant terms). Every voxel of
 * dstVoi is mapped back into the source and sampled there when the
 * position lies in srcVoi clipped to srcVolume (bounds inclusive); other
 * voxels keep their content. V forms: pointers at voxel (0, 0, 0), row and
 * plane steps in bytes; PV forms: arrays of plane pointers indexed by
 * absolute plane number. Row steps reach the kernels as whole elements
 * (srcStep >> 1 for 16u, >> 2 for 32f); steps are not checked. interpolation:
 * InterpNearest (ties to even), InterpLinear, InterpCubic (Lagrange),
 * InterpCubicSecond (B-spline), InterpCubicParam (Catmull-Rom),
 * InterpCubicFourth (B = 1/2, C = 3/10); sources under 4 voxels on an axis
 * take linear, 1 wide or high nearest. Integer results are rounded in the
 * thread's mode (ties to even by default); cubic ones are saturated, and
 * rounded half up where a tap is clamped. A source of depth 1 is warped by
 * ovkiWarpBilinear_*_C1R (first rows of coeffs, zero xy terms; plane 0
 * only; pBuffer of ovkrWarpAffineGetBufSize bytes, else unused). Errors in
 * order: -8 null, -6 sizes and regions, -56 |det| < 1e-10 or a coefficient
 * not finite, -23 kind; warning StatusVolumeOriginOutside (nothing
 * written). */
OVK_API StatusCode ovkrWarpAffine_8u_C1V(const uint8_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, uint8_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrWarpAffine_16u_C1V(const uint16_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, uint16_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrWarpAffine_32f_C1V(const float* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, float* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrWarpAffine_8u_C1PV(const uint8_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, uint8_t* const* pDst, int dstStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrWarpAffine_16u_C1PV(const uint16_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, uint16_t* const* pDst, int dstStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer);
OVK_API StatusCode ovkrWarpAffine_32f_C1PV(const float* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, float* const* pDst, int dstStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer);
/* Work buffer of the volume warp: 0 for depth above 1, else the
 * two-dimensional warp's size. -53 for nChannel other than 1. */
OVK_API StatusCode ovkrWarpAffineGetBufSize(VolumeSize srcVolume, VolumeRegion srcVoi, VolumeRegion dstVoi, const double coeffs[3][4], int nChannel, int interpolation, int* pSize);

/* Volume remap, one channel: destination voxel (x, y, z) takes the source
 * sampled at (xMap, yMap, zMap)(x, y, z), source voxel units of the whole
 * volume, when that position lies in srcVoi clipped to srcVolume (bounds
 * inclusive, compared in single precision; NaN positions are skipped by the
 * nearest and linear kinds); other voxels keep their content. Maps share one
 * row step (and, V forms, one plane step); PV forms take arrays of plane
 * pointers for the source, the destination and each map. Kinds, lowering,
 * roundings and steps as for ovkrWarpAffine. A source of depth 1 is remapped
 * by ovkiRemap_*_C1R (plane 0 only). Errors in order: -8 null, -6 sizes and
 * regions, -23 kind; warning StatusVolumeOriginOutside. */
OVK_API StatusCode ovkrRemap_8u_C1V(const uint8_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, const float* pxMap, const float* pyMap, const float* pzMap, int mapStep, int mapPlaneStep, uint8_t* pDst, int dstStep, int dstPlaneStep, VolumeSize dstVolume, int interpolation);
OVK_API StatusCode ovkrRemap_16u_C1V(const uint16_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, const float* pxMap, const float* pyMap, const float* pzMap, int mapStep, int mapPlaneStep, uint16_t* pDst, int dstStep, int dstPlaneStep, VolumeSize dstVolume, int interpolation);
OVK_API StatusCode ovkrRemap_32f_C1V(const float* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, const float* pxMap, const float* pyMap, const float* pzMap, int mapStep, int mapPlaneStep, float* pDst, int dstStep, int dstPlaneStep, VolumeSize dstVolume, int interpolation);
OVK_API StatusCode ovkrRemap_8u_C1PV(const uint8_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, const float* const* pxMap, const float* const* pyMap, const float* const* pzMap, int mapStep, uint8_t* const* pDst, int dstStep, VolumeSize dstVolume, int interpolation);
OVK_API StatusCode ovkrRemap_16u_C1PV(const uint16_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, const float* const* pxMap, const float* const* pyMap, const float* const* pzMap, int mapStep, uint16_t* const* pDst, int dstStep, VolumeSize dstVolume, int interpolation);
OVK_API StatusCode ovkrRemap_32f_C1PV(const float* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, const float* const* pxMap, const float* const* pyMap, const float* const* pzMap, int mapStep, float* const* pDst, int dstStep, VolumeSize dstVolume, int interpolation);

/* Volume border copies, one channel: pSrc (srcVolume) lands at voxel
 * (left, top, front) of pDst (dstVolume); every other voxel is *pValue
 * (Const) or the nearest source voxel (Replicate, x, y and z clamped
 * independently). Steps in bytes, the plane step first, positive and not
 * below the row step; border widths non-negative and the destination large
 * enough (StatusBadSize). Bits are moved unchanged; 16u is 16s. _L: 64-bit
 * steps, sizes and widths. */
OVK_API StatusCode ovkrCopyReplicateBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, uint8_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front);
OVK_API StatusCode ovkrCopyReplicateBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front);
OVK_API StatusCode ovkrCopyConstBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, uint8_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const uint8_t* pValue);
OVK_API StatusCode ovkrCopyConstBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const uint8_t* pValue);
OVK_API StatusCode ovkrCopyReplicateBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, int16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front);
OVK_API StatusCode ovkrCopyReplicateBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front);
OVK_API StatusCode ovkrCopyConstBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, int16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const int16_t* pValue);
OVK_API StatusCode ovkrCopyConstBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const int16_t* pValue);
OVK_API StatusCode ovkrCopyReplicateBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, uint16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front);
OVK_API StatusCode ovkrCopyReplicateBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front);
OVK_API StatusCode ovkrCopyConstBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, uint16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const uint16_t* pValue);
OVK_API StatusCode ovkrCopyConstBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const uint16_t* pValue);
OVK_API StatusCode ovkrCopyReplicateBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, float* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front);
OVK_API StatusCode ovkrCopyReplicateBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front);
OVK_API StatusCode ovkrCopyConstBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, float* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const float* pValue);
OVK_API StatusCode ovkrCopyConstBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const float* pValue);
OVK_API StatusCode ovkrCopyReplicateBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, double* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front);
OVK_API StatusCode ovkrCopyReplicateBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front);
OVK_API StatusCode ovkrCopyConstBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, double* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const double* pValue);
OVK_API StatusCode ovkrCopyConstBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const double* pValue);

/* Bordered volume filter: pDst(x, y, z) = sum over the kW x kH x kD taps
 * (x fastest, not reversed) of tap(i, j, k) * src(x + i - (kW - 1 - aX),
 * ...), a = (k - 1) / 2. ovkrFilterBorderGetSize gives the record and work
 * sizes (kernelType Type16s or Type32f for 8u, 16u, 16s, 32f data, Type64f
 * for 64f; one channel); Init_16s builds the record from int16 taps and a
 * non-zero divisor (8u, 16u, 16s data: results = sum / divisor rounded to
 * nearest and saturated), Init_32f from float taps (8u, 16u, 16s, 32f),
 * Init_64f from double taps (64f). Filter: steps in bytes (plane step first,
 * >= 1), dstRoiSize no larger than the one sized for; borderType
 * BorderInMemAll3D alone, or BorderReplicate, BorderMirror or
 * BorderConstant (pBorderValue) with any BorderInMem side flags
 * (BorderInMemFront, BorderInMemBack for the planes before and after). A
 * record built for another data type gives StatusSpecMismatch. _L: 64-bit
 * sizes and steps. */
enum { BorderInMemFront = 0x1000, BorderInMemBack = 0x2000, BorderInMemAll3D = 0x30F0 };
OVK_API StatusCode ovkrFilterBorderGetSize(VolumeSize kernelSize, VolumeSize dstRoiSize, DataTypeCode dataType, DataTypeCode kernelType, int numChannels, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkrFilterBorderGetSize_L(VolumeSizeL kernelSize, VolumeSizeL dstRoiSize, DataTypeCode dataType, DataTypeCode kernelType, int numChannels, int64_t* pSpecSize, int64_t* pBufferSize);
OVK_API StatusCode ovkrFilterBorderInit_16s(const int16_t* pKernel, VolumeSize kernelSize, int divisor, DataTypeCode dataType, int numChannels, uint8_t* pSpec);
OVK_API StatusCode ovkrFilterBorderInit_16s_L(const int16_t* pKernel, VolumeSizeL kernelSize, int divisor, DataTypeCode dataType, int numChannels, uint8_t* pSpec);
OVK_API StatusCode ovkrFilterBorderInit_32f(const float* pKernel, VolumeSize kernelSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec);
OVK_API StatusCode ovkrFilterBorderInit_32f_L(const float* pKernel, VolumeSizeL kernelSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec);
OVK_API StatusCode ovkrFilterBorderInit_64f(const double* pKernel, VolumeSize kernelSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec);
OVK_API StatusCode ovkrFilterBorderInit_64f_L(const double* pKernel, VolumeSizeL kernelSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec);
OVK_API StatusCode ovkrFilterBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcRowStep, uint8_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcRowStep, int16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const int16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, int16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const int16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcRowStep, uint16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const uint16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const uint16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcRowStep, float* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, float* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcRowStep, double* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, double* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);

/* Volume median: every voxel becomes the middle value of the odd
 * maskSize box centred on it (StatusBadMaskSize for even extents). GetSize
 * gives the record (80 bytes) and work sizes, Init builds the record (any
 * data type; one record serves every type). Arguments and border words as
 * for ovkrFilterBorder. Floats: the median for windows without NaN and
 * +inf; such windows give what the sorting network gives. */
OVK_API StatusCode ovkrFilterMedianGetSize(VolumeSize maskSize, VolumeSize dstRoiSize, DataTypeCode dataType, int numChannels, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkrFilterMedianInit(VolumeSize maskSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec);
OVK_API StatusCode ovkrFilterMedian_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcRowStep, uint8_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterMedian_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcRowStep, uint16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const uint16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterMedian_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcRowStep, int16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const int16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterMedian_32f_C1V(const float* pSrc, int srcPlaneStep, int srcRowStep, float* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilterMedian_64f_C1V(const double* pSrc, int srcPlaneStep, int srcRowStep, double* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer);

/* Volume filter with int32 taps and an integer divisor, 16s, no border:
 * every source voxel under a window must be readable (the kernel is
 * convolved, anchor over the output voxel). Row step before plane step;
 * row steps are used as whole elements (srcStep >> 1). The PV form takes
 * arrays of plane pointers and reads them at the window's plane indices.
 * Results: the sum divided, rounded half to even, saturated. pBuffer of
 * ovkrFilterGetBufSize bytes (any alignment; null gives StatusNullPointer);
 * divisor 0 gives StatusBadSize. */
OVK_API StatusCode ovkrFilterGetBufSize(VolumeSize dstVolume, VolumeSize kernelVolume, int nChannels, int* pBufferSize);
OVK_API StatusCode ovkrFilter_16s_C1V(const int16_t* pSrc, int srcStep, int srcPlaneStep, int16_t* pDst, int dstStep, int dstPlaneStep, VolumeSize dstVolume, const int32_t* pKernel, VolumeSize kernelVolume, VolumePoint anchor, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkrFilter_16s_C1PV(const int16_t* const pSrc[], int srcStep, int16_t* const pDst[], int dstStep, VolumeSize dstVolume, const int32_t* pKernel, VolumeSize kernelVolume, VolumePoint anchor, int divisor, uint8_t* pBuffer);

/* Histograms. A HistogramSpec record (size from ovkiHistogramGetBufferSize,
 * caller memory at any alignment, built by ovkiHistogramInit with arbitrary
 * strictly increasing levels or by ovkiHistogramUniformInit with evenly
 * spaced ones) holds each channel's levels; it points into itself, so a moved
 * or copied record must be built again. dataType Type8u, Type16u, Type16s or
 * Type32f; numChannels 1, 3 or 4; at least 2 levels per channel. Integer
 * records store levels as integers: Init takes the ceiling of each float,
 * UniformInit truncates lo + k * (hi - lo) / (n - 1) and returns the warning
 * StatusRegionReduced when the spacing is below 1 (levels then repeat).
 * Bin k of channel c counts the values v with level[k] <= v < level[k+1];
 * counts are overwritten. pHist is one array of nLevels[0] - 1 counts (C1)
 * or 3 / 4 such arrays (C4 counts alpha too). srcStep in bytes, at least the
 * row's bytes. pBuffer: work buffer of the reported size (any alignment;
 * the 32f functions do not read it and accept null). 32f values are binned
 * exactly (NaN never counted); records from UniformInit take a direct index
 * with an exact test near the levels.
 * A record not built for the function's type and layout returns
 * StatusBadArgument. Errors: -8 null, -6 size, -16 step, -53 channels, -59
 * data type, -107 levels, -7 levels not increasing, -5 record; nothing is
 * written on failure (the size query writes both sizes before -59). */
typedef struct HistogramSpec HistogramSpec;
OVK_API StatusCode ovkiHistogramGetBufferSize(DataTypeCode dataType, ImageSize roiSize, const int* nLevels, int numChannels, int uniform, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiHistogramInit(DataTypeCode dataType, const float* const* pLevels, const int* nLevels, int numChannels, HistogramSpec* pSpec);
OVK_API StatusCode ovkiHistogramUniformInit(DataTypeCode dataType, const float* lowerLevel, const float* upperLevel, const int* nLevels, int numChannels, HistogramSpec* pSpec);
OVK_API StatusCode ovkiHistogramGetLevels(const HistogramSpec* pSpec, float* const* pLevels);
OVK_API StatusCode ovkiHistogram_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiHistogram_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer);

/* Norms per channel: Inf the largest |x|, L1 the sum of |x|, L2 the square
 * root of the sum of x^2; of one region (Norm), of src1 - src2 (NormDiff)
 * and of src1 - src2 relative to the reference src2 (NormRel: the
 * difference norm over the reference norm). pValue receives 1, 3 or 4
 * doubles (C4 measures all four channels). Steps in bytes, at least 1, not
 * compared with the width. Integer norms are exact (sums exact below 2^53);
 * 32f norms sum in single precision with fixed lanes, or in double with
 * HintAccurate (L1 and L2; any other hint selects single precision; the
 * single-precision path reads rows at the step rounded down to whole
 * floats). NormRel: a channel whose reference norm is zero (32f: below
 * 2^-1022) gets NaN when its difference norm is zero too and +infinity
 * otherwise, and the call returns the warning StatusZeroDivisorMet.
 * Errors: -8 null pointer, -6 size below 1, -16 step below 1 (16u tests the
 * steps before the size); nothing written on failure. */
OVK_API StatusCode ovkiNorm_Inf_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_Inf_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L1_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNorm_L1_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNorm_L1_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNorm_L2_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNorm_L2_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNorm_L2_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNorm_L2_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pValue, AlgorithmHint hint);

OVK_API StatusCode ovkiNormDiff_Inf_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_Inf_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L1_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormDiff_L1_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormDiff_L1_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormDiff_L2_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormDiff_L2_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormDiff_L2_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormDiff_L2_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);

OVK_API StatusCode ovkiNormRel_Inf_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_Inf_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L1_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormRel_L1_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormRel_L1_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormRel_L2_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pValue);
OVK_API StatusCode ovkiNormRel_L2_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormRel_L2_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);
OVK_API StatusCode ovkiNormRel_L2_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pValue, AlgorithmHint hint);

/* Two-dimensional convolution of two images, every channel with the same
 * channel of the other operand. Full shape (AlgShapeFull): (W1 + W2 - 1) x
 * (H1 + H2 - 1) results, the wider operand playing the image; valid shape
 * (AlgShapeValid): (W - kW + 1) x (H - kH + 1) results of the operand that
 * contains the other (neither containing the other: StatusBadSize). The
 * algorithm word's low byte is AlgAuto (direct or FFT by fixed size
 * thresholds), AlgDirect or AlgFft; bits 8-15 and 24-31 are ignored; another
 * algorithm or shape (AlgShapeSame included) gives StatusBadAlgorithmWord.
 * 8u and 16s sums are multiplied by the single-precision reciprocal of
 * divisor (non-zero, may be negative), rounded to nearest (ties to even) and
 * saturated; one-channel images with a 1x1 kernel truncate instead, and
 * three- and four-channel 8u images narrower than 4 pixels (full shape)
 * round halves up. Direct 8u sums are exact; 16s and 32f sums and every FFT
 * result carry single-precision rounding. Steps in bytes, at least 1.
 * pBuffer: a work buffer of ovkiConvGetBufferSize bytes for the same sizes,
 * type, channels and algorithm word (never null). Errors: -8 null, -6 size,
 * -16 step, -51 zero divisor, -228 algorithm word; nothing written on
 * failure. The size query: -8, -6, -228, -53 channels (output untouched),
 * -59 data type (0 stored). */
OVK_API StatusCode ovkiConv_8u_C1R(const uint8_t* pSrc1, int src1Step, ImageSize src1Size, const uint8_t* pSrc2, int src2Step, ImageSize src2Size, uint8_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConv_8u_C3R(const uint8_t* pSrc1, int src1Step, ImageSize src1Size, const uint8_t* pSrc2, int src2Step, ImageSize src2Size, uint8_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConv_8u_C4R(const uint8_t* pSrc1, int src1Step, ImageSize src1Size, const uint8_t* pSrc2, int src2Step, ImageSize src2Size, uint8_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConv_16s_C1R(const int16_t* pSrc1, int src1Step, ImageSize src1Size, const int16_t* pSrc2, int src2Step, ImageSize src2Size, int16_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConv_16s_C3R(const int16_t* pSrc1, int src1Step, ImageSize src1Size, const int16_t* pSrc2, int src2Step, ImageSize src2Size, int16_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConv_16s_C4R(const int16_t* pSrc1, int src1Step, ImageSize src1Size, const int16_t* pSrc2, int src2Step, ImageSize src2Size, int16_t* pDst, int dstStep, int divisor, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConv_32f_C1R(const float* pSrc1, int src1Step, ImageSize src1Size, const float* pSrc2, int src2Step, ImageSize src2Size, float* pDst, int dstStep, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConv_32f_C3R(const float* pSrc1, int src1Step, ImageSize src1Size, const float* pSrc2, int src2Step, ImageSize src2Size, float* pDst, int dstStep, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConv_32f_C4R(const float* pSrc1, int src1Step, ImageSize src1Size, const float* pSrc2, int src2Step, ImageSize src2Size, float* pDst, int dstStep, AlgorithmWord algorithm, uint8_t* pBuffer);
OVK_API StatusCode ovkiConvGetBufferSize(ImageSize src1Size, ImageSize src2Size, DataTypeCode dataType, int numChannels, AlgorithmWord algorithm, int* pBufferSize);

/* Integer resize filter of one-channel 8-bit images: a separable three-lobe
 * windowed sinc, Hann (ResizeFilterHann) or Lanczos (ResizeFilterLanczos)
 * window, support 3 source pixels each side when enlarging, stretched by the
 * ratio when reducing; weights in units of 1/512 per phase of the
 * gcd-reduced ratio, sum 512, one rounding ((s + 256) >> 9) and clamping.
 * Horizontal passes of 34 common ratios (1:2 .. 10:11 and inverses) use
 * built-in sets in units of 1/256 for whole blocks of outputs.
 * ovkiResizeFilterGetSize_8u_C1R: the state size for the two sizes (-6 size,
 * -14 kind, -8 null, -232 beyond int); ovkiResizeFilterInit_8u_C1R builds
 * the state at pState as given (any address; -8, -6, -14). The state holds
 * its work area: one call at a time per state. ovkiResizeFilter_8u_C1R:
 * -8 null, -16 srcStep, -6 source size, -16 dstStep, -6 destination size,
 * -13 not a filter state, -6 sizes other than the Init's; equal sizes copy.
 * Nothing is written on failure. */
typedef int32_t ResizeFilterKind;
enum { ResizeFilterHann = 0, ResizeFilterLanczos = 1 };
typedef struct ResizeFilterState ResizeFilterState;
OVK_API StatusCode ovkiResizeFilterGetSize_8u_C1R(ImageSize srcRoiSize, ImageSize dstRoiSize, ResizeFilterKind filterKind, int* pSize);
OVK_API StatusCode ovkiResizeFilterInit_8u_C1R(ResizeFilterState* pState, ImageSize srcRoiSize, ImageSize dstRoiSize, ResizeFilterKind filterKind);
OVK_API StatusCode ovkiResizeFilter_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, const ResizeFilterState* pState);

/* Image quality index of two images of one size, per channel:
 * Q = 4 cov mu1 mu2 / ((sq1 + sq2) (mu1^2 + mu2^2)) with the channel means
 * mu (32f with HintFast) and the sums cov, sq1, sq2 of the centred products
 * and squares accumulated in float. One value for C1, three for C3 and AC4
 * (alpha never read). pBuffer: ovkiQualityIndexGetBufferSize bytes for the
 * type, layout and width (used from the pointer rounded up to 64). Null -8,
 * size below 1 -6, step below 1 -16, nothing written; a channel whose
 * denominator is below 2^-23 or NaN gets the NaN 0xFFC00000 and the call
 * returns -210 after writing every value. The size query: null -8, size
 * -6, type other than 8u, 16u, 32f -59, channels other than C1, C3, AC4
 * -47; it writes 8 x W16 + 64 for C1 and 27, 30, 24 x W16 + 64 for three
 * channels of 8u, 16u, 32f (W16 the width rounded up to 16). */
OVK_API StatusCode ovkiQualityIndex_8u32f_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndex_16u32f_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndex_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndex_8u32f_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndex_16u32f_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndex_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndex_8u32f_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndex_16u32f_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndex_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, float* pQualityIndex, uint8_t* pBuffer);
OVK_API StatusCode ovkiQualityIndexGetBufferSize(DataTypeCode type, ChannelCode channels, ImageSize roiSize, int* pBufferSize);

/* Template matching of a one-channel source (srcRoiSize) with a template of
 * the same element type (tplRoiSize, no larger than the source) at every
 * position of the result shape in algType: AlgShapeFull (sW + tW - 1 by
 * sH + tH - 1), AlgShapeSame (sW by sH, template centre (tW/2, tH/2) over
 * the pixel) or AlgShapeValid (sW - tW + 1 by sH - tH + 1); the source is
 * zero outside its region. CrossCorrNorm: AlgNormNone the correlation C,
 * AlgNormA C / (|window| |template|), AlgNormB the correlation coefficient
 * of the mean-removed template and window (0 where a norm vanishes).
 * SqrDistanceNorm: the squared distance, or with AlgNormA divided by the
 * two norms. Results are formed through 2-D real FFTs in single precision
 * (window energies in double), or for narrow valid AlgNormB correlations of
 * 8u and 32f sources by direct sums (exact integers for 8u); the algorithm
 * byte AlgFft forces the FFT. The 8u results round to nearest even and
 * saturate, scaled by 2^-scaleFactor. pBuffer: the size the query reports
 * for the same sizes and algType, used from its pointer as given. Errors
 * in order: null source, template or destination -8, size -6, step -16,
 * null buffer -8, algorithm byte above 2, shape, normalisation (0x200 not
 * for squared distance) -228; nothing written. The size queries: -8, -6,
 * -228; a total beyond int range is written and -232 returned. Bits 24-31
 * of algType are ignored. */
OVK_API StatusCode ovkiCrossCorrNorm_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, const float* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiCrossCorrNorm_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiCrossCorrNorm_16u32f_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint16_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiCrossCorrNorm_8u_C1RSfs(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, uint8_t* pDst, int dstStep, int scaleFactor, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiCrossCorrNormGetBufferSize(ImageSize srcRoiSize, ImageSize tplRoiSize, AlgorithmWord algType, int* pBufferSize);
OVK_API StatusCode ovkiSqrDistanceNorm_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, const float* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiSqrDistanceNorm_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiSqrDistanceNorm_16u32f_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint16_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiSqrDistanceNorm_8u_C1RSfs(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, uint8_t* pDst, int dstStep, int scaleFactor, AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovkiSqrDistanceNormGetBufferSize(ImageSize srcRoiSize, ImageSize tplRoiSize, AlgorithmWord algType, int* pBufferSize);

/* Ramp images: the region filled with offset + slope * x (RampHorizontal,
 * produced by the slope generator and copied to every row), * y
 * (RampVertical) or * (x y mod 2^32) (RampBoth), in single precision; the
 * vertical and product values are converted by rounding halves away from
 * zero with saturation, the horizontal integer rows round in the current
 * mode. C3 and C4 write every element of a pixel, AC4 the first three.
 * Rows start floor(dstStep / element size) elements apart. Null -8, step
 * below 1 -16 (before the size), size below 1 -6, nothing written; another
 * axis writes nothing and returns 0. */
OVK_API StatusCode ovkiImageRamp_8u_C1R(uint8_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_8u_C3R(uint8_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_8u_C4R(uint8_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_8u_AC4R(uint8_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_16u_C1R(uint16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_16u_C3R(uint16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_16u_C4R(uint16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_16u_AC4R(uint16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_16s_C1R(int16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_16s_C3R(int16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_16s_C4R(int16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_16s_AC4R(int16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_32f_C1R(float* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_32f_C3R(float* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_32f_C4R(float* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);
OVK_API StatusCode ovkiImageRamp_32f_AC4R(float* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis);

/* Absolute value of 16s and 32f images (16s saturates -32768 to 32767; 32f
   clears the sign of negative numbers, -0 and NaN pass unchanged). AC4 keeps
   the destination's fourth channel. */
OVK_API StatusCode ovkiAbs_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbs_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Square of images: integers v*v scaled by 2^-scaleFactor, rounded to
   nearest even and saturated; 32f the single-precision square (large 32f
   regions stream their stores). AC4 keeps the destination's fourth channel. */
OVK_API StatusCode ovkiSqr_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_8u_C4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_8u_C4IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_8u_AC4IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16u_C4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16u_C4IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16u_AC4IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16s_C4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16s_C4IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16s_AC4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_16s_AC4IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqr_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqr_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqr_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqr_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqr_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqr_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqr_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqr_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Square root of images: integers sqrt(v) scaled by 2^-scaleFactor, rounded
   to nearest even and saturated; a negative 16s value gives 0, a negative
   32f value NaN, and the function then returns StatusNegativeSqrtMet after
   writing the whole region. AC4 keeps the destination's fourth channel. */
OVK_API StatusCode ovkiSqrt_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_8u_AC4IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16u_AC4IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16s_AC4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_16s_AC4IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiSqrt_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqrt_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqrt_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqrt_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqrt_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqrt_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqrt_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Exponential and logarithm of images. 8u and 16u: min(M, floor(f(x) *
   2^-scaleFactor + 1/2)) for every factor (ln 0 gives 0 and
   StatusLogOfZeroMet; the 16u logarithm at factors -14 to -2 is evaluated
   in single precision and rounds in the caller's mode); 16s and 32f as the
   signal library's vector functions, with their warnings. The status is the
   first row's that reported one, returned after the whole region. */
OVK_API StatusCode ovkiExp_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiExp_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiExp_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiExp_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiExp_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiLn_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor);
OVK_API StatusCode ovkiLn_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor);

/* Complement of signed images: two's complement to sign and magnitude and
   back (negative x becomes MIN - x; MIN stays MIN, or becomes 0 in the
   out-of-place 32s C1, C3 and C4 forms). AC4 keeps the destination's fourth
   channel, reading it and storing it back unchanged: no other thread may
   write the destination of such a call while it runs, the kept bytes
   included. Steps are checked before the size. */
OVK_API StatusCode ovkiComplement_8s_C1R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_8s_C1IR(int8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_8s_C3R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_8s_C3IR(int8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_8s_C4R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_8s_C4IR(int8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_8s_AC4R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_8s_AC4IR(int8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiComplement_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Per-pixel minimum and maximum of two images (in place: the second image
   is overwritten). Floats keep on a NaN or a tie: out of place the second
   source; C1 in place the source sample unless it is NaN; C3, C4 and AC4 in
   place the destination sample. AC4 keeps the destination's fourth channel,
   reading it and storing it back unchanged: no other thread may write the
   destination of such a call while it runs, the kept bytes included. */
OVK_API StatusCode ovkiMinEvery_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16s_C3IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16s_C4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMinEvery_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);

OVK_API StatusCode ovkiMaxEvery_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16s_C3IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16s_C4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiMaxEvery_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);

/* Otsu threshold of an 8u image: the level that maximises the between-class
   variance (ties keep the lowest level; 0 when no level splits the image). */
OVK_API StatusCode ovkiComputeThreshold_Otsu_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pThreshold);

/* Adaptive thresholds of 8u images: dst = valGT where src > mean - delta,
   else valLE, the mean over the m x m window (box) or its separable Gaussian
   weighting (the record built by the Init, which must not be moved); pixels
   outside the ROI from memory on the in-memory sides, else replicated or
   borderValue. */
typedef struct ThresholdAdaptiveSpec ThresholdAdaptiveSpec;
OVK_API StatusCode ovkiThresholdAdaptiveBoxGetBufferSize(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiThresholdAdaptiveGaussGetBufferSize(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiThresholdAdaptiveGaussInit(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, float sigma, ThresholdAdaptiveSpec* pSpec);
OVK_API StatusCode ovkiThresholdAdaptiveBox_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, float delta, uint8_t valGT, uint8_t valLE, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiThresholdAdaptiveBox_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, ImageSize maskSize, float delta, uint8_t valGT, uint8_t valLE, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiThresholdAdaptiveGauss_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float delta, uint8_t valGT, uint8_t valLE, BorderType borderType, uint8_t borderValue, const ThresholdAdaptiveSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiThresholdAdaptiveGauss_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, float delta, uint8_t valGT, uint8_t valLE, BorderType borderType, uint8_t borderValue, const ThresholdAdaptiveSpec* pSpec, uint8_t* pBuffer);

/* Jaehne test image: concentric rings s = sin(pi/2 ((x - cx)^2 + (y - cy)^2)
   / H) mapped onto the element range (8u 128 s + 128, 16u 32768 s + 32768,
   16s 16384 s, 32f 0.5 s + 0.5), exactly symmetric about both centre lines.
   AC4 keeps the fourth channel. The step is checked before the size. */
OVK_API StatusCode ovkiImageJaehne_8u_C1R(uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_8u_C3R(uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_8u_C4R(uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_8u_AC4R(uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_16u_C1R(uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_16u_C3R(uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_16u_C4R(uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_16u_AC4R(uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_16s_C1R(int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_16s_C3R(int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_16s_C4R(int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_16s_AC4R(int16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_32f_C1R(float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_32f_C3R(float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_32f_C4R(float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiImageJaehne_32f_AC4R(float* pDst, int dstStep, ImageSize roiSize);

/* Bartlett and Hamming windows of one-channel images: radial (weight from
   the elliptic distance to the centre) or separable (row window times
   column window); pBuffer of the size the query reports, any alignment. */
OVK_API StatusCode ovkiWinBartlett_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlett_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlett_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlett_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlett_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlett_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlettGetBufferSize(DataTypeCode dataType, ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiWinBartlettSep_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlettSep_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlettSep_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlettSep_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlettSep_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlettSep_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinBartlettSepGetBufferSize(DataTypeCode dataType, ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiWinHamming_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHamming_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHamming_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHamming_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHamming_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHamming_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHammingGetBufferSize(DataTypeCode dataType, ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiWinHammingSep_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHammingSep_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHammingSep_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHammingSep_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHammingSep_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHammingSep_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiWinHammingSepGetBufferSize(DataTypeCode dataType, ImageSize roiSize, int* pBufferSize);

/* Additive uniform (low .. high) and Gaussian (mean, stdDev) noise, in
   place, reproducible from the caller's seed word, which the call replaces.
   Integer sums saturate; AC4 keeps the fourth channel. */
OVK_API StatusCode ovkiAddRandUniform_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t low, uint8_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t low, uint8_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t low, uint8_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t low, uint8_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t low, uint16_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t low, uint16_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t low, uint16_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t low, uint16_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t low, int16_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t low, int16_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t low, int16_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t low, int16_t high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float low, float high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float low, float high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float low, float high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandUniform_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float low, float high, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t mean, uint8_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t mean, uint8_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t mean, uint8_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t mean, uint8_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t mean, uint16_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t mean, uint16_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t mean, uint16_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t mean, uint16_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t mean, int16_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t mean, int16_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t mean, int16_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t mean, int16_t stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float mean, float stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float mean, float stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float mean, float stdDev, unsigned int* pSeed);
OVK_API StatusCode ovkiAddRandGauss_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float mean, float stdDev, unsigned int* pSeed);

/* Dot products of two images: per channel, the sum over the region of the
 * products of corresponding samples, written as doubles to pDp (one, three,
 * four values; AC4 three). A zero step is a size error; negative steps read
 * rows upward. Column dot products: pDst[j] = sum of pCoef[i] ppSrc[i][j]. */
OVK_API StatusCode ovkiDotProd_8u64f_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_8u64f_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_8u64f_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_8u64f_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_16u64f_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_16u64f_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_16u64f_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_16u64f_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_16s64f_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_16s64f_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_16s64f_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_16s64f_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32u64f_C1R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32u64f_C3R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32u64f_C4R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32u64f_AC4R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32s64f_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32s64f_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32s64f_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32s64f_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32f64f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32f64f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32f64f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProd_32f64f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pDp);
OVK_API StatusCode ovkiDotProdCol_32f_L2(const float* const ppSrc[], const float* pCoef, int rowCount, float* pDst, int len);
OVK_API StatusCode ovkiDotProdCol_64f_L2(const double* const ppSrc[], const double* pCoef, int rowCount, double* pDst, int len);

/* Iterative least-squares smoothing of 8-bit images. Each iteration solves,
 * in the frequency domain, a quadratic problem whose smoothness weights come
 * from the current image's circular gradients: the power penalty
 * (ILSPenaltyPower, exponent p, offset epsilon) or the Welsch penalty
 * (ILSPenaltyWelsch, scale sigma). GetBufferSize reports the record, Init
 * buffer and work buffer bytes for roiSize (any alignment); Init builds the
 * record at pSpec itself, which may then not be moved. Checks, in order:
 * kind (StatusBadArgument), size, dataType Type8u only (StatusBadDataType),
 * numChannels 1 or 3 (StatusBadChannelNumber), pointers; Init then refuses
 * sigma 0 for the Welsch penalty (StatusBadValueBounds). The filters check
 * pointers, negative steps (StatusBadStep; 0 repeats a row), the size, then
 * a negative numIter (StatusBadArgument); roiSize must be Init's. numIter 0
 * returns the input. C3 filters the channels independently with one record;
 * pDst may equal pSrc. Regions one pixel high or wide run the 1-D filter. */
typedef int32_t ILSPenalty;
enum { ILSPenaltyPower = 100, ILSPenaltyWelsch = 101 };
typedef struct FilterILSSpec FilterILSSpec;
OVK_API StatusCode ovkiFilterILSGetBufferSize(ILSPenalty kind, ImageSize roiSize, DataTypeCode dataType, int numChannels, int* pSpecSize, int* pInitBufferSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterILSInit(ILSPenalty kind, ImageSize roiSize, DataTypeCode dataType, int numChannels, double lambda, double epsilon, double p, double sigma, FilterILSSpec* pSpec, uint8_t* pInitBuffer);
OVK_API StatusCode ovkiFilterILS_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int numIter, const FilterILSSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterILS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int numIter, const FilterILSSpec* pSpec, uint8_t* pBuffer);

#ifdef __cplusplus
}
#endif

#endif /* OVKI_H */
