/* libovkcvd1: computer vision. */
#ifndef OVKCV_H
#define OVKCV_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkcvGetLibVersion(void);

/* Erosion and dilation with borders. Erosion takes the minimum, dilation
   the maximum of the pixels under the set bytes of a mask (any byte not 0),
   per channel. An even mask side grows by one on the top or left, so the
   anchor is mask element ((width - 1) / 2, (height - 1) / 2).
   GetSize gives the bytes of the record and of the work buffer for a region
   and mask; Init builds the record (any alignment), which then serves every
   call with that mask and may be shared by concurrent calls; each call needs
   its own work buffer of the queried size. Steps are in bytes, at least a
   row and, for 16u, 16s and 32f, a multiple of the element size.
   borderType: BorderReplicate, BorderMirror (edge not repeated),
   BorderConstant (borderValue; the C3/C4 pointer may be null for the other
   kinds), BorderNeutral (the largest value for erosion, the smallest for
   dilation; 32f uses the largest finite float), each with any of
   BorderInMemTop/Bottom/Left/Right (pixels beyond that side are read from
   memory), or BorderInMemAll alone. The second group (BorderInMemTop2 ..
   Right2) is accepted; only ovkiDilateBorder_8u_C1R reads it, as the first
   group. Words of 4096 or more are refused. ovkiErodeBorder_16u_C1R,
   ovkiErodeBorder_16s_C1R and ovkiDilateBorder_16s_C1R refuse pSrc equal
   to pDst (StatusInPlaceRefused); the others must not overlap. */
OVK_API StatusCode ovkiMorphologyBorderGetSize_8u_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderGetSize_8u_C3R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderGetSize_8u_C4R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderGetSize_16u_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderGetSize_16s_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderGetSize_32f_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderGetSize_32f_C3R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderGetSize_32f_C4R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderInit_8u_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphologyBorderInit_8u_C3R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphologyBorderInit_8u_C4R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphologyBorderInit_16u_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphologyBorderInit_16s_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphologyBorderInit_32f_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphologyBorderInit_32f_C3R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphologyBorderInit_32f_C4R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint16_t borderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, int16_t borderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, float borderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint16_t borderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, int16_t borderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, float borderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphologySpec* pSpec, uint8_t* pBuffer);

/* Opening (erosion, then dilation) and closing (dilation, then erosion)
   with borders. The record holds the erosion records of the mask and of the
   mask turned by 180 degrees; the second pass uses the turned one, so its
   neighbourhood is the point reflection of the first pass's (even sides
   included). ovkiMorphSetMode: mode 0 (as after Init) or 4, second pass
   with the turned mask; 1 or 5, with the mask itself; other modes
   StatusUnsupportedMode. The record must not be moved after Init; the Init
   buffer is only tested for null. Steps in bytes as for erosion; the work
   buffer (queried size) holds the intermediate image. borderType as for
   erosion: the in-memory flags apply to the source only, the intermediate
   image is bordered by the kind, or by the neutral value when the word
   holds all four in-memory flags and no valid kind. pSrc may equal pDst. */
typedef struct MorphAdvSpec MorphAdvSpec;
OVK_API StatusCode ovkiMorphAdvGetSize_8u_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvGetSize_8u_C3R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvGetSize_8u_C4R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvGetSize_16u_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvGetSize_16s_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvGetSize_32f_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvGetSize_32f_C3R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvGetSize_32f_C4R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvInit_8u_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphAdvInit_8u_C3R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphAdvInit_8u_C4R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphAdvInit_16u_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphAdvInit_16s_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphAdvInit_32f_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphAdvInit_32f_C3R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphAdvInit_32f_C4R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphSetMode(int mode, MorphAdvSpec* pSpec);
OVK_API StatusCode ovkiMorphOpenBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpenBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpenBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpenBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpenBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpenBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpenBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpenBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);

#ifdef __cplusplus
}
#endif

#endif /* OVKCV_H */
