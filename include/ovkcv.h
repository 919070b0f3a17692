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

/* Erosion and dilation with 64-bit sizes and steps. One record serves every
   type, layout and both operations: GetSpecSize and Init take the region
   and the mask (any byte not 0 set; an even side grows by one on the top or
   left as for the 32-bit forms), GetBufferSize the region, mask, data type
   (Type1u, Type8u, Type16u, Type16s, Type32f; else StatusBadDataType) and
   channel count (1, 3, 4; else StatusBadChannelLayout). The Dilate names
   give the same results as the Erode ones. The record (any alignment) holds
   absolute addresses and must not be moved; it may be shared by concurrent
   calls, each with its own work buffer. Regions up to 2^31 - 2 pixels a
   side; steps in bytes below 2^31 - 1. pBorderValue: one value per channel,
   read only for BorderConstant (may be null otherwise). borderType as for
   the 32-bit forms; the second in-memory group acts as the first, bits 12
   and above are ignored. The 16s entries and ovkiErode_16u_C1R_L refuse
   pSrc equal to pDst; the others must not overlap. */
typedef struct ErodeDilateSpecL ErodeDilateSpecL;
OVK_API StatusCode ovkiErodeGetSpecSize_L(ImageSizeL roiSize, ImageSizeL maskSize, int64_t* pSpecSize);
OVK_API StatusCode ovkiErodeGetBufferSize_L(ImageSizeL roiSize, ImageSizeL maskSize, DataTypeCode dataType, int numChannels, int64_t* pBufferSize);
OVK_API StatusCode ovkiErodeInit_L(ImageSizeL roiSize, const uint8_t* pMask, ImageSizeL maskSize, ErodeDilateSpecL* pSpec);
OVK_API StatusCode ovkiDilateGetSpecSize_L(ImageSizeL roiSize, ImageSizeL maskSize, int64_t* pSpecSize);
OVK_API StatusCode ovkiDilateGetBufferSize_L(ImageSizeL roiSize, ImageSizeL maskSize, DataTypeCode dataType, int numChannels, int64_t* pBufferSize);
OVK_API StatusCode ovkiDilateInit_L(ImageSizeL roiSize, const uint8_t* pMask, ImageSizeL maskSize, ErodeDilateSpecL* pSpec);
OVK_API StatusCode ovkiErode_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErode_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErode_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErode_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErode_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErode_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErode_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErode_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);

/* Erosion and dilation of one-bit images: eight pixels per byte, the first
   pixel of a byte in its lowest bit; each image is a byte address, a step in
   bytes (at least (width + 7) / 8) and a bit offset (0 or more; offsets of 8
   or more move on by whole bytes). Erosion sets a pixel when every pixel
   under the set mask bytes is set, dilation when any is. The anchor is mask
   element ((width - 1) / 2, (height - 1) / 2); an even side is not padded.
   Destination bits outside the region are never changed. borderType:
   BorderReplicate, BorderConstant (any value not 0 gives set pixels),
   BorderNeutral (set for erosion, clear for dilation), each with any of the
   first group of in-memory flags (the second group is accepted and has no
   effect), or BorderInMemAll alone. A call's width must not exceed the
   width the record was built for. pSrc equal to pDst is refused
   (StatusInPlaceRefused); the images must not overlap. The _L forms take
   the record of ovkiErodeInit_L, 64-bit steps, regions up to 2^31 - 1
   pixels a side and a border-value pointer read only for BorderConstant. */
typedef struct BinaryMorphologySpec BinaryMorphologySpec;
OVK_API StatusCode ovkiMorphologyBorderGetSize_1u_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphologyBorderInit_1u_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, BinaryMorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErodeBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const BinaryMorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilateBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const BinaryMorphologySpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiErode_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiDilate_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const ErodeDilateSpecL* pSpec, uint8_t* pBuffer);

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

/* Opening and closing of one-bit images (bit order, offsets, steps and
   border words as for the one-bit erosion; BorderMirror is refused). The
   record holds the one-bit records of the mask and of the mask turned by
   180 degrees with the mirrored anchor. */
OVK_API StatusCode ovkiMorphAdvGetSize_1u_C1R(ImageSize roiSize, ImageSize maskSize, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiMorphAdvInit_1u_C1R(ImageSize roiSize, const uint8_t* pMask, ImageSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpenBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphCloseBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);

/* Opening and closing with 64-bit sizes and steps. GetSpecSize and
   GetBufferSize take the region, the mask, the data type (Type1u, Type8u,
   Type16u, Type16s, Type32f) and the channel count (1, 3, 4); Init builds
   the record for them (it serves every type and layout; any alignment, not
   to be moved). The mask is used with both sides forced odd: an even side
   gets a zero row on top or a zero column on the left, the second pass the
   point reflection of that mask. ovkiMorphSetMode_L as ovkiMorphSetMode,
   for records of this form only. pBorderValue: one value per channel, read
   only for BorderConstant. borderType: a kind (BorderReplicate,
   BorderMirror, BorderNeutral, BorderConstant) with in-memory flags of both
   groups, or all four flags of the first group with no valid kind (then
   BorderNeutral). Sides flagged in the first group read true values of the
   intermediate image beyond the region, so the source must be readable
   there for both passes' reach (mask side - 1 pixels); sides flagged only
   in the second group are read from memory by the first pass. The one-bit
   members take bit offsets and steps of at least one byte per pixel of the
   region width. pSrc may equal pDst. */
OVK_API StatusCode ovkiMorphGetSpecSize_L(ImageSizeL roiSize, ImageSizeL maskSize, DataTypeCode dataType, int numChannels, int64_t* pSpecSize);
OVK_API StatusCode ovkiMorphGetBufferSize_L(ImageSizeL roiSize, ImageSizeL maskSize, DataTypeCode dataType, int numChannels, int64_t* pBufferSize);
OVK_API StatusCode ovkiMorphInit_L(ImageSizeL roiSize, const uint8_t* pMask, ImageSizeL maskSize, DataTypeCode dataType, int numChannels, MorphAdvSpec* pSpec);
OVK_API StatusCode ovkiMorphSetMode_L(int mode, MorphAdvSpec* pSpec);
OVK_API StatusCode ovkiMorphOpen_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpen_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpen_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpen_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpen_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpen_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpen_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpen_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphOpen_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphClose_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);

/* Top-hat (source minus opening), black-hat (closing minus source) and
   morphological gradient (dilation minus erosion) over the records, border
   words, steps and work buffers of opening and closing (the Border forms
   with the ovkiMorphAdvInit records, the _L forms with ovkiMorphInit_L).
   Differences never wrap: 8u and 16u saturate at 0, 16s to its range,
   one-bit images take a AND NOT b. 32f: the Border hats and gradients and
   the _L hats set negative differences to 0 (the _L hats, and the 16s _L
   hats, keep them after ovkiMorphSetMode_L with mode 4 or 5); the 32f _L
   gradient keeps them. The hats run with the opening's or closing's
   arguments and checks; the _L forms refuse sides of 2^31 - 1 or more
   (StatusSizeBeyondIntRange) first. Gradient: the dilation uses the caller's
   mask; the erosion the same mask (Border) or the record of the second
   pass (_L: the turned mask, or the mask itself after mode 1 or 5). Border
   gradients accept BorderReplicate, BorderMirror (not 1u) and
   BorderConstant with in-memory flags, or BorderInMemAll; _L gradients the
   border words of the _L opening (the second in-memory group is ignored).
   Source and destination must not overlap. */
OVK_API StatusCode ovkiMorphTophatBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophatBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophatBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophatBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophatBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophatBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophatBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophatBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophatBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhatBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradientBorder_1u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphTophat_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphBlackhat_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiMorphGradient_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int srcBitOffset, uint8_t* pDst, int64_t dstStep, int dstBitOffset, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer);

/* Morphological reconstruction of a one-channel marker image (pSrcDst, in
   place) under a mask image (pSrc, only read): by dilation the marker rises
   through connected pixels up to the mask, by erosion it falls down to it,
   until nothing changes (the result is min(marker, mask) reconstructed
   under the mask for dilation, max(marker, mask) over it for erosion).
   norm: ReconstructNormInf (8 neighbours) or ReconstructNormL1 (4). Steps
   in bytes, at least a row and a multiple of the element size (8u: any).
   pBuffer: the queried size, any alignment, scratch on return. Float
   comparisons are ordered; a NaN may run along a row, and the call always
   ends. Errors in order: StatusNullPointer, StatusBadSize, StatusBadStep,
   StatusStepNotElementMultiple, StatusBadArgument (norm). GetBufferSize:
   dataType Type8u, Type16u, Type32f or Type64f (else StatusBadDataType),
   one channel (else StatusBadChannelNumber), StatusSizeBeyondIntRange when
   the size leaves int32. */
typedef int32_t ReconstructNorm;
enum { ReconstructNormInf = 0, ReconstructNormL1 = 1 };
OVK_API StatusCode ovkiMorphReconstructGetBufferSize(ImageSize roiSize, DataTypeCode dataType, int numChannels, int* pBufSize);
OVK_API StatusCode ovkiMorphReconstructDilate_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm);
OVK_API StatusCode ovkiMorphReconstructDilate_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm);
OVK_API StatusCode ovkiMorphReconstructDilate_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm);
OVK_API StatusCode ovkiMorphReconstructDilate_64f_C1IR(const double* pSrc, int srcStep, double* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm);
OVK_API StatusCode ovkiMorphReconstructErode_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm);
OVK_API StatusCode ovkiMorphReconstructErode_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm);
OVK_API StatusCode ovkiMorphReconstructErode_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm);
OVK_API StatusCode ovkiMorphReconstructErode_64f_C1IR(const double* pSrc, int srcStep, double* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer, ReconstructNorm norm);

/* Gray-scale erosion and dilation with a structuring function: each pixel
   takes the minimum (erosion) or maximum (dilation) over the mask of the
   source pixel at offset (i - anchor.x, j - anchor.y) plus the value of
   mask cell (i, j) (row-major; every cell takes part; dilation does not
   reflect the mask), the region extended by replicating its edge pixels.
   8u: int32 values, results limited to 0 .. 255, sums exact for any
   values. 32f: float values, one single-precision addition per sum,
   strict comparisons in mask order (a NaN sum never wins); an erosion of
   only NaN or huge sums gives FLT_MAX, a dilation -FLT_MAX. GetSize gives
   the record bytes (32 + 4 x mask cells); Init builds the record at pSpec
   (any alignment; it holds its own address, so use it where it was built)
   for regions up to roiSize; anchor inside the mask, else
   StatusAnchorOutsideMask. borderType must be exactly BorderReplicate, else
   StatusBadArgument. Steps in bytes, at least a row; 32f steps a multiple
   of 4 (StatusStepNotElementMultiple). A region larger than the record's
   is StatusBadSize. Source and destination must not overlap. */
typedef struct MorphGraySpec MorphGraySpec;
OVK_API StatusCode ovkiMorphGrayGetSize_8u_C1R(ImageSize roiSize, const int32_t* pMask, ImageSize maskSize, int* pSize);
OVK_API StatusCode ovkiMorphGrayGetSize_32f_C1R(ImageSize roiSize, const float* pMask, ImageSize maskSize, int* pSize);
OVK_API StatusCode ovkiMorphGrayInit_8u_C1R(MorphGraySpec* pSpec, ImageSize roiSize, const int32_t* pMask, ImageSize maskSize, ImagePoint anchor);
OVK_API StatusCode ovkiMorphGrayInit_32f_C1R(MorphGraySpec* pSpec, ImageSize roiSize, const float* pMask, ImageSize maskSize, ImagePoint anchor);
OVK_API StatusCode ovkiGrayErodeBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const MorphGraySpec* pSpec);
OVK_API StatusCode ovkiGrayErodeBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const MorphGraySpec* pSpec);
OVK_API StatusCode ovkiGrayDilateBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const MorphGraySpec* pSpec);
OVK_API StatusCode ovkiGrayDilateBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const MorphGraySpec* pSpec);

/* Separable filters with 64-bit sizes: a row kernel along each row, then a
   column kernel, both correlations (tap 0 meets the leftmost or topmost
   pixel) anchored at (length - 1) / 2, through a record built once.
   GetSpecSize: kernel size, tap type (Type16s or Type32f) and channel count
   (1, 3, 4). Init_32f takes float taps for 8u, 16u or 32f data; Init_16s
   takes 16-bit taps with a divisor (not 0; each tap acts as tap / divisor in
   each direction) for 8u or 16s data; the forms without _L are the same
   builders. The record (any alignment) holds absolute addresses and must
   not be moved. The 8u, 8u16s and 16s filters need a record of 16-bit
   taps, the 16u and 32f filters one of float taps (else
   StatusNullPointer). GetBufferSize gives the work buffer for regions up to
   roiSize wide (any alignment; one per concurrent call). Steps in bytes, at
   least a row, and a multiple of the element size of 16-bit and float
   images (8u16s: the destination step). borderType: BorderReplicate,
   BorderMirror (edge not repeated) or BorderConstant (one value per
   channel; the C3/C4 pointer must not be null for any kind), each with any
   of BorderInMemTop/Bottom/Left/Right, or BorderInMemAll alone; words above
   255 are refused. Integer results are clamped, then rounded by the
   thread's rounding mode. The denormal-operation exception is masked while
   the filter runs; the caller's control register is restored when that
   mask or the denormal flag changed. */
OVK_API StatusCode ovkiFilterSeparableGetSpecSize_L(ImageSize kernelSize, DataTypeCode tapType, int numChannels, int* pSpecSize);
OVK_API StatusCode ovkiFilterSeparableInit_32f_L(const float* pRowKernel, const float* pColumnKernel, ImageSize kernelSize, DataTypeCode dataType, int numChannels, SeparableFilterSpec* pSpec);
OVK_API StatusCode ovkiFilterSeparableInit_16s_L(const int16_t* pRowKernel, const int16_t* pColumnKernel, ImageSize kernelSize, int divisor, int extraParam, DataTypeCode dataType, int numChannels, SeparableFilterSpec* pSpec);
OVK_API StatusCode ovkiFilterSeparableInit_32f(const float* pRowKernel, const float* pColumnKernel, ImageSize kernelSize, DataTypeCode dataType, int numChannels, SeparableFilterSpec* pSpec);
OVK_API StatusCode ovkiFilterSeparableInit_16s(const int16_t* pRowKernel, const int16_t* pColumnKernel, ImageSize kernelSize, int divisor, int extraParam, DataTypeCode dataType, int numChannels, SeparableFilterSpec* pSpec);
OVK_API StatusCode ovkiFilterSeparableGetBufferSize_L(ImageSizeL roiSize, ImageSize kernelSize, DataTypeCode dataType, DataTypeCode tapType, int numChannels, int64_t* pBufferSize);
OVK_API StatusCode ovkiFilterSeparable_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, uint8_t borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u16s_C1R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, uint8_t borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u16s_C3R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u16s_C4R_L(const uint8_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, int16_t borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, uint16_t borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, float borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
/* The same with 32-bit sizes and steps: the arguments widened, the 64-bit
   form's checks, statuses and results. The size queries test their output
   pointer first; a buffer size beyond int32 gives StatusSizeBeyondIntRange.
   Nothing is written on failure. */
OVK_API StatusCode ovkiFilterSeparableGetSpecSize(ImageSize kernelSize, DataTypeCode tapType, int numChannels, int* pSpecSize);
OVK_API StatusCode ovkiFilterSeparableGetBufferSize(ImageSize roiSize, ImageSize kernelSize, DataTypeCode dataType, DataTypeCode tapType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiFilterSeparable_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint8_t borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_8u16s_C4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, int16_t borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const int16_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const int16_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, uint16_t borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint16_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint16_t* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, float borderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSeparable_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const SeparableFilterSpec* pSpec, uint8_t* pBuffer);

/* Gaussian filter. Sizes and Init: kernelSize odd, at least 3; dataType
   Type8u, Type16u, Type16s or Type32f; numChannels 1 or 3; sigma above 0.
   ovkiFilterGaussianGetSpecSize(_L) and GetBufferSize_L size a GaussianSpec
   (built by Init_L, init buffer of 64 bytes, never null) and the work
   buffer of the _L filters; ovkiFilterGaussianGetBufferSize sizes a
   GaussianBorderSpec (built by Init, which stores the border word) and
   the buffer of Init and of the 32-bit and Border filters. Border words:
   BorderReplicate, BorderMirror (edge not repeated) or BorderConstant with
   any in-memory flags (BorderInMemTop/Bottom/Left/Right read up to
   kernelSize / 2 rows or pixels beyond that side), or BorderInMemAll (the
   _L forms take any word with all four flags as BorderInMemAll).
   pBorderValue (one element per channel) is read only for BorderConstant
   and may be null otherwise. Steps in bytes, at least a row, a multiple
   of the element size; any buffer alignment; source and destination must
   not overlap. Each pixel is the separable convolution with the
   normalised kernel, rows filtered into float sums, then columns, rounded
   by the thread's rounding mode and saturated (16s with five taps
   truncates); the Border forms take the border word from the record. */
OVK_API StatusCode ovkiFilterGaussianGetSpecSize_L(int kernelSize, DataTypeCode dataType, int numChannels, int64_t* pSpecSize, int64_t* pInitBufferSize);
OVK_API StatusCode ovkiFilterGaussianGetSpecSize(int kernelSize, DataTypeCode dataType, int numChannels, int* pSpecSize, int* pInitBufferSize);
OVK_API StatusCode ovkiFilterGaussianGetBufferSize_L(ImageSizeL roiSize, int kernelSize, DataTypeCode dataType, BorderType borderType, int numChannels, int64_t* pBufferSize);
OVK_API StatusCode ovkiFilterGaussianGetBufferSize(ImageSize roiSize, int kernelSize, DataTypeCode dataType, int numChannels, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterGaussianInit_L(ImageSizeL roiSize, int kernelSize, float sigma, BorderType borderType, DataTypeCode dataType, int numChannels, GaussianSpec* pSpec, uint8_t* pInitBuffer);
OVK_API StatusCode ovkiFilterGaussianInit(ImageSize roiSize, int kernelSize, float sigma, BorderType borderType, DataTypeCode dataType, int numChannels, GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const GaussianSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint8_t* pBorderValue, const GaussianSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const GaussianSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const uint16_t* pBorderValue, const GaussianSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const GaussianSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const int16_t* pBorderValue, const GaussianSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const GaussianSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize, BorderType borderType, const float* pBorderValue, const GaussianSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint8_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint16_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const uint16_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const int16_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const int16_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussian_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, BorderType borderType, const float* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussianBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t borderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussianBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussianBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint16_t borderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussianBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussianBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int16_t borderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussianBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussianBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float borderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterGaussianBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* pBorderValue, const GaussianBorderSpec* pSpec, uint8_t* pBuffer);

/* Fixed filters of one-channel 8u images: mask Mask3x3 or Mask5x5. Lowpass:
   the mean of the neighbourhood, ((S + 5) x 7280) >> 16 for 3x3 and
   (S x 2621) >> 16 for 5x5 (S the exact sum; a uniform area keeps its
   value under 3x3 and loses 1 under 5x5). Laplacian (to 16s): mask
   2 0 2 / 0 -8 0 / 2 0 2, or the 5x5 sum of (1 0 -2 0 1) x (1 4 6 4 1)
   along both axes. Sobel-cross (to 16s): the row taps 1 0 -1 (5x5:
   1 2 0 -2 -1) times the column taps -1 0 1 (-1 -2 0 2 1). Steps in bytes
   (16s destinations even); border words as the Gaussian filter's 32-bit
   form (BorderReplicate, BorderMirror or BorderConstant with any in-memory
   flags, or BorderInMemAll); the buffer from the query for the same region
   and mask, any alignment. Lowpass may run in place with replicate,
   constant or BorderInMemBottom borders; the others need distinct images. */
OVK_API StatusCode ovkiFilterLowpassGetBufferSize_8u_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize);
OVK_API StatusCode ovkiFilterLowpassBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterLaplacianGetBufferSize_8u16s_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize);
OVK_API StatusCode ovkiFilterLaplacianBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelCrossGetBufferSize_8u16s_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize);
OVK_API StatusCode ovkiFilterSobelCrossBorder_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);

/* Fixed filters of one-channel 32f images: lowpass (the float row sums
   times the float nearest 1/9 or 1/25) and Sobel-cross (row differences,
   then column differences), masks, border words and buffers as the 8u
   forms; steps multiples of 4. Lowpass may run in place with replicate,
   constant or BorderInMemBottom borders. */
OVK_API StatusCode ovkiFilterLowpassGetBufferSize_32f_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize);
OVK_API StatusCode ovkiFilterLowpassBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterSobelCrossGetBufferSize_32f_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize);
OVK_API StatusCode ovkiFilterSobelCrossBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);

/* Laplacian of one-channel 32f images, masks as the 8u16s form, evaluated
   in float (3x3: 2 ((a + b) + (c + d)) - 8 e fused last; 5x5: row planes
   summed down the column); arguments and checks as the 32f lowpass; source
   and destination must not overlap. */
OVK_API StatusCode ovkiFilterLaplacianGetBufferSize_32f_C1R(ImageSize roiSize, MaskSizeCode mask, int* pBufferSize);
OVK_API StatusCode ovkiFilterLaplacianBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer);

/* Sobel kernels: kernelSize (odd) coefficients of (1 + t)^(n-1-d) (t - 1)^d,
   d = derivOrder below kernelSize (else StatusBadSize), negated when sign is
   negative (32f: sign bit flipped, so 0 gives -0; 16s: 16-bit wrap-around,
   as are all its coefficients). */
OVK_API StatusCode ovkiGenSobelKernel_32f(float* pKernel, int kernelSize, int derivOrder, int sign);
OVK_API StatusCode ovkiGenSobelKernel_16s(int16_t* pKernel, int kernelSize, int derivOrder, int sign);

/* A three-channel gradient image to one channel by a norm across each
   pixel's channels: GradNormInf the largest (32f: of the magnitudes),
   GradNormL1 the mean rounded in fixed point (8u (s * 1365 + 2048) >> 12,
   16u (s * 5461 + 8192) >> 14; 32f the sum of the magnitudes), GradNormL2
   the root mean square (sum of squares times 0.33333334f, square root;
   integers rounded to nearest even and saturated). Steps in bytes (16u
   even, 32f multiples of 4). Errors in order: StatusNullPointer,
   StatusBadSize, StatusBadStep, StatusStepNotElementMultiple,
   StatusBadArgument (norm). */
typedef int32_t GradientNorm;
enum { GradNormInf = 0, GradNormL1 = 1, GradNormL2 = 2 };
OVK_API StatusCode ovkiGradientColorToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, GradientNorm norm);
OVK_API StatusCode ovkiGradientColorToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, GradientNorm norm);
OVK_API StatusCode ovkiGradientColorToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, GradientNorm norm);

/* Integral images of one-channel images. A plain or squared integral image
   of a W x H region has W + 1 columns and H + 1 rows, element [y][x] being
   val (valSqr) plus the sum of the pixels (their squares) in the rows above
   y and the columns left of x; row 0 and column 0 hold the offset. A tilted
   one has W + 2 columns and H + 2 rows: rows 0 and 1 hold the offset and row
   j + 2 is T[j+1][x-1] + T[j+1][x+1] - T[j][x] + s(x-1, j) + s(x, j), with
   the side columns copied from the row above (T[y][0] = T[y-1][1],
   T[y][W+1] = T[y-1][W]); a rotated rectangle's sum is then read from four
   of its elements. The caller provides every output row; steps are in
   bytes, at least a row of the output (4 or 8 bytes an element) and a
   multiple of the element size (the 8-bit source step needs no alignment;
   the 32f source step is a multiple of 4). 32-bit integer outputs wrap;
   8u sums in float are exact integer row sums added in single precision;
   64-bit squared outputs add exact integer row sums in double; float
   tilted elements are formed in double and rounded once. The 32f source
   has no offset (0). Outputs must not overlap the source. */
OVK_API StatusCode ovkiIntegral_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, int32_t val);
OVK_API StatusCode ovkiIntegral_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float val);
OVK_API StatusCode ovkiIntegral_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiSqrIntegral_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, int32_t* pSqr, int sqrStep, ImageSize roiSize, int32_t val, int32_t valSqr);
OVK_API StatusCode ovkiSqrIntegral_8u32s64f_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, double* pSqr, int sqrStep, ImageSize roiSize, int32_t val, double valSqr);
OVK_API StatusCode ovkiSqrIntegral_8u32f64f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, double* pSqr, int sqrStep, ImageSize roiSize, float val, double valSqr);
OVK_API StatusCode ovkiTiltedIntegral_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, int32_t val);
OVK_API StatusCode ovkiTiltedIntegral_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float val);
OVK_API StatusCode ovkiTiltedSqrIntegral_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, int32_t* pSqr, int sqrStep, ImageSize roiSize, int32_t val, int32_t valSqr);
OVK_API StatusCode ovkiTiltedSqrIntegral_8u32s64f_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, double* pSqr, int sqrStep, ImageSize roiSize, int32_t val, double valSqr);
OVK_API StatusCode ovkiTiltedSqrIntegral_8u32f64f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, double* pSqr, int sqrStep, ImageSize roiSize, float val, double valSqr);

/* Window standard deviations from a sum and a squared-sum integral image
   (from the integral functions above). Output (i, j) is the deviation of
   the window whose first corner is offset by rect (x, y) plus (i, j):
   upright windows of rect.width x rect.height pixels; tilted windows with
   the top corner at row x + y + j, column x - y + i of a tilted table,
   width along the down-right and height along the down-left diagonal
   (2 * width * height pixels). pSrc and pSqr must place every corner of
   every window inside the caller's images (tilted windows reach height
   columns left of their top corner). Steps in bytes, multiples of the
   element size; source rows at least x + W + width elements (tilted:
   x + y + W + width + height - 1). Float outputs are sqrt(max(0, v)) of
   the variance formed in double; the 32s form gives the single-precision
   deviation times 2^-scaleFactor plus 0.5, truncated (halves up). */
OVK_API StatusCode ovkiRectStdDev_32f_C1R(const float* pSrc, int srcStep, const double* pSqr, int sqrStep, float* pDst, int dstStep, ImageSize roiSize, ImageRect rect);
OVK_API StatusCode ovkiRectStdDev_32s32f_C1R(const int32_t* pSrc, int srcStep, const double* pSqr, int sqrStep, float* pDst, int dstStep, ImageSize roiSize, ImageRect rect);
OVK_API StatusCode ovkiRectStdDev_32s_C1RSfs(const int32_t* pSrc, int srcStep, const int32_t* pSqr, int sqrStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageRect rect, int scaleFactor);
OVK_API StatusCode ovkiTiltedRectStdDev_32f_C1R(const float* pSrc, int srcStep, const double* pSqr, int sqrStep, float* pDst, int dstStep, ImageSize roiSize, ImageRect rect);
OVK_API StatusCode ovkiTiltedRectStdDev_32s32f_C1R(const int32_t* pSrc, int srcStep, const double* pSqr, int sqrStep, float* pDst, int dstStep, ImageSize roiSize, ImageRect rect);
OVK_API StatusCode ovkiTiltedRectStdDev_32s_C1RSfs(const int32_t* pSrc, int srcStep, const int32_t* pSqr, int sqrStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageRect rect, int scaleFactor);

typedef struct HaarClassifierState HaarClassifierState;

/* Haar cascade stages. GetSize gives the bytes of a stage record for
   Type32s (integer weights, thresholds and values) or Type32f, for
   applications to regions at most roiSize.width positions wide; Init builds
   it at pState (any alignment) from length classifiers, classifier i having
   pNum[i] >= 1 rectangles (pFeature, pWeight, consecutive per classifier),
   threshold pThreshold[i] and contributions pVal1[i] (feature below
   threshold x deviation) or pVal2[i] (otherwise). Rectangles have x, y >= 0
   and width, height >= 1; the tilted Inits read them as 45-degree
   rectangles with the top corner at (x, y), width along the down-right and
   height along the down-left diagonal (height <= x + 1). The record holds
   pointers into itself: it must not be moved, and one apply call at a time
   may use it. GetHaarClassifierSize gives the window size the stage
   covers; TiltHaarFeatures turns the classifiers whose caller index has a
   nonzero pTiltMask byte into 45-degree ones (top corner form for a
   nonzero flag, bottom corner form for 0), once per upright record. */
OVK_API StatusCode ovkiHaarClassifierGetSize(DataTypeCode dataType, ImageSize roiSize, const int* pNum, int length, int* pSize);
OVK_API StatusCode ovkiHaarClassifierInit_32f(HaarClassifierState* pState, const ImageRect* pFeature, const float* pWeight, const float* pThreshold, const float* pVal1, const float* pVal2, const int* pNum, int length);
OVK_API StatusCode ovkiHaarClassifierInit_32s(HaarClassifierState* pState, const ImageRect* pFeature, const int32_t* pWeight, const int32_t* pThreshold, const int32_t* pVal1, const int32_t* pVal2, const int* pNum, int length);
OVK_API StatusCode ovkiTiltedHaarClassifierInit_32f(HaarClassifierState* pState, const ImageRect* pFeature, const float* pWeight, const float* pThreshold, const float* pVal1, const float* pVal2, const int* pNum, int length);
OVK_API StatusCode ovkiTiltedHaarClassifierInit_32s(HaarClassifierState* pState, const ImageRect* pFeature, const int32_t* pWeight, const int32_t* pThreshold, const int32_t* pVal1, const int32_t* pVal2, const int* pNum, int length);
OVK_API StatusCode ovkiGetHaarClassifierSize_32f(const HaarClassifierState* pState, ImageSize* pSize);
OVK_API StatusCode ovkiGetHaarClassifierSize_32s(const HaarClassifierState* pState, ImageSize* pSize);
OVK_API StatusCode ovkiTiltHaarFeatures_32f(const uint8_t* pTiltMask, int flag, HaarClassifierState* pState);
OVK_API StatusCode ovkiTiltHaarFeatures_32s(const uint8_t* pTiltMask, int flag, HaarClassifierState* pState);

/* Haar stage evaluation over a mask of candidate window positions (one
   byte per position, nonzero = candidate; rejected positions get 0,
   accepted ones keep a nonzero byte). At every candidate the stage sum of
   the classifiers' contributions is formed; below threshold rejects it.
   *pPositive receives the number of accepted positions. pSrc is the
   integral image at the window origin of position (0, 0); the mixed forms
   read tilted classifiers from pTilt, offset one row and one column
   against pSrc. pStdDev holds the window deviation per position. Steps
   in bytes: integral and deviation steps multiples of 4 and at least 4 x
   the width, mask step at least the width. The 32s forms compare
   feature x 2^-scaleFactor (scaleFactor <= 0) with threshold x deviation
   exactly in 64 bits. The caller's images must hold every corner of every
   candidate window. */
OVK_API StatusCode ovkiApplyHaarClassifier_32f_C1R(const float* pSrc, int srcStep, const float* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, float threshold, HaarClassifierState* pState);
OVK_API StatusCode ovkiApplyHaarClassifier_32s32f_C1R(const int32_t* pSrc, int srcStep, const float* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, float threshold, HaarClassifierState* pState);
OVK_API StatusCode ovkiApplyHaarClassifier_32s_C1RSfs(const int32_t* pSrc, int srcStep, const int32_t* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, int32_t threshold, HaarClassifierState* pState, int scaleFactor);
OVK_API StatusCode ovkiApplyMixedHaarClassifier_32f_C1R(const float* pSrc, int srcStep, const float* pTilt, int tiltStep, const float* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, float threshold, HaarClassifierState* pState);
OVK_API StatusCode ovkiApplyMixedHaarClassifier_32s32f_C1R(const int32_t* pSrc, int srcStep, const int32_t* pTilt, int tiltStep, const float* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, float threshold, HaarClassifierState* pState);
OVK_API StatusCode ovkiApplyMixedHaarClassifier_32s_C1RSfs(const int32_t* pSrc, int srcStep, const int32_t* pTilt, int tiltStep, const int32_t* pStdDev, int stdDevStep, uint8_t* pMask, int maskStep, ImageSize roiSize, int* pPositive, int32_t threshold, HaarClassifierState* pState, int scaleFactor);

/* Pyramid geometry. The rate (ratio of neighbouring level sizes) is
   accepted on (1, 10]. UpROI: smallest and largest size of the next higher
   level; DownROI: the one size whose up range holds srcRoi (an extent of 1
   stays 1, every larger one shrinks). A pyramid record describes levels 0 to
   topLevel (the requested level, cut where both extents are below 2): sizes
   and rates (rate to the power -i) are filled in; the caller stores image
   pointers and row steps (bytes). GetSize gives the bytes of the pyramid
   block (any alignment; the record sits at its first byte) and of a work
   buffer needed during Init only. The _L forms take 64-bit sizes; their
   record's levelSizes point to ImageSizeL and levelSteps to int64_t. */
struct PyramidRecord {
  void** levelImages;
  ImageSize* levelSizes;
  double* levelRates;
  int32_t* levelSteps;
  void* levelState;
  int32_t topLevel;
};
OVK_API StatusCode ovkiGetPyramidUpROI(ImageSize srcRoi, ImageSize* pDstRoiMin, ImageSize* pDstRoiMax, float rate);
OVK_API StatusCode ovkiGetPyramidUpROI_L(ImageSizeL srcRoi, ImageSizeL* pDstRoiMin, ImageSizeL* pDstRoiMax, float rate);
OVK_API StatusCode ovkiGetPyramidDownROI(ImageSize srcRoi, ImageSize* pDstRoi, float rate);
OVK_API StatusCode ovkiGetPyramidDownROI_L(ImageSizeL srcRoi, ImageSizeL* pDstRoi, float rate);
OVK_API StatusCode ovkiPyramidGetSize(int32_t* pPyrSize, int32_t* pBufSize, int level, ImageSize roiSize, float rate);
OVK_API StatusCode ovkiPyramidGetSize_L(int64_t* pPyrSize, int64_t* pBufSize, int level, ImageSizeL roiSize, float rate);
OVK_API StatusCode ovkiPyramidInit(PyramidRecord** pPyramid, int level, ImageSize roiSize, uint8_t* pPyrMem, uint8_t* pBuffer, float rate);
OVK_API StatusCode ovkiPyramidInit_L(PyramidRecord** pPyramid, int level, ImageSizeL roiSize, uint8_t* pPyrMem, uint8_t* pBuffer, float rate);

/* Pyramid layer-down: smooth with a symmetric kernel (odd kernelSize of at
   least 3; integer taps are normalised to 8192 (8u) or 4096 (16u) per
   unit, float taps to a unit sum; only the centre and left half are used,
   an asymmetric kernel gives StatusKernelNotSymmetric with the state
   complete) and resample by the rate in (1, 10]. GetSize: state bytes (any
   alignment) and, when kernelSize is below both extents, the bytes of a
   work buffer needed during Init only (pBufSize is left alone otherwise).
   Init: mode must be 2 (InterpLinear); the state serves every level of a
   pyramid whose level 0 is srcRoi and holds its own scratch, so calls that
   share a state must not overlap. The operation's dstRoi must be the down
   size of srcRoi (ovkiGetPyramidDownROI); steps in bytes, multiples of the
   element size for 16u and 32f. */
typedef struct PyramidLayerDownState PyramidLayerDownState;
OVK_API StatusCode ovkiPyramidLayerDownGetSize_8u_C1R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate);
OVK_API StatusCode ovkiPyramidLayerDownInit_8u_C1R(PyramidLayerDownState** ppState, ImageSize srcRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate);
OVK_API StatusCode ovkiPyramidLayerDown_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState);
OVK_API StatusCode ovkiPyramidLayerDownGetSize_8u_C3R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate);
OVK_API StatusCode ovkiPyramidLayerDownInit_8u_C3R(PyramidLayerDownState** ppState, ImageSize srcRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate);
OVK_API StatusCode ovkiPyramidLayerDown_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState);
OVK_API StatusCode ovkiPyramidLayerDownGetSize_16u_C1R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate);
OVK_API StatusCode ovkiPyramidLayerDownInit_16u_C1R(PyramidLayerDownState** ppState, ImageSize srcRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate);
OVK_API StatusCode ovkiPyramidLayerDown_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoi, uint16_t* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState);
OVK_API StatusCode ovkiPyramidLayerDownGetSize_16u_C3R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate);
OVK_API StatusCode ovkiPyramidLayerDownInit_16u_C3R(PyramidLayerDownState** ppState, ImageSize srcRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate);
OVK_API StatusCode ovkiPyramidLayerDown_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoi, uint16_t* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState);
OVK_API StatusCode ovkiPyramidLayerDownGetSize_32f_C1R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate);
OVK_API StatusCode ovkiPyramidLayerDownInit_32f_C1R(PyramidLayerDownState** ppState, ImageSize srcRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate);
OVK_API StatusCode ovkiPyramidLayerDown_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoi, float* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState);
OVK_API StatusCode ovkiPyramidLayerDownGetSize_32f_C3R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate);
OVK_API StatusCode ovkiPyramidLayerDownInit_32f_C3R(PyramidLayerDownState** ppState, ImageSize srcRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate);
OVK_API StatusCode ovkiPyramidLayerDown_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoi, float* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState);
OVK_API StatusCode ovkiPyramidLayerDownGetSize_32f_C1R_L(ImageSizeL srcRoi, int kernelSize, int64_t* pStateSize, int64_t* pBufSize, float rate);
OVK_API StatusCode ovkiPyramidLayerDownInit_32f_C1R_L(PyramidLayerDownState** ppState, ImageSizeL srcRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate);
OVK_API StatusCode ovkiPyramidLayerDown_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoi, float* pDst, int64_t dstStep, ImageSizeL dstRoi, PyramidLayerDownState* pState);

/* Pyramid layer-up: enlarge by the rate in (1, 10] with a normalised
   splat of a symmetric kernel (odd kernelSize of at least 3; integer taps
   normalised to 8192 per unit; only the centre and left half are used, an
   asymmetric kernel gives StatusKernelNotSymmetric with the state
   complete), or, for the kernel 1 4 6 4 1 at rate 2 and a destination of
   twice the source, the fixed binomial enlargement (8u and 32f). GetSize
   and Init take the largest destination the state serves; checks test
   sizes and arguments before pointers; Init mode must be 2. dstRoi must lie
   in the up range of srcRoi (ovkiGetPyramidUpROI); steps in bytes,
   multiples of the element size for 16u and 32f. The state holds its own
   scratch: calls that share it must not overlap. */
typedef struct PyramidLayerUpState PyramidLayerUpState;
OVK_API StatusCode ovkiPyramidLayerUpGetSize_8u_C1R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate);
OVK_API StatusCode ovkiPyramidLayerUpInit_8u_C1R(PyramidLayerUpState** ppState, ImageSize dstRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate);
OVK_API StatusCode ovkiPyramidLayerUp_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState);
OVK_API StatusCode ovkiPyramidLayerUpGetSize_8u_C3R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate);
OVK_API StatusCode ovkiPyramidLayerUpInit_8u_C3R(PyramidLayerUpState** ppState, ImageSize dstRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate);
OVK_API StatusCode ovkiPyramidLayerUp_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState);
OVK_API StatusCode ovkiPyramidLayerUpGetSize_16u_C1R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate);
OVK_API StatusCode ovkiPyramidLayerUpInit_16u_C1R(PyramidLayerUpState** ppState, ImageSize dstRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate);
OVK_API StatusCode ovkiPyramidLayerUp_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoi, uint16_t* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState);
OVK_API StatusCode ovkiPyramidLayerUpGetSize_16u_C3R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate);
OVK_API StatusCode ovkiPyramidLayerUpInit_16u_C3R(PyramidLayerUpState** ppState, ImageSize dstRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate);
OVK_API StatusCode ovkiPyramidLayerUp_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoi, uint16_t* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState);
OVK_API StatusCode ovkiPyramidLayerUpGetSize_32f_C1R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate);
OVK_API StatusCode ovkiPyramidLayerUpInit_32f_C1R(PyramidLayerUpState** ppState, ImageSize dstRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate);
OVK_API StatusCode ovkiPyramidLayerUp_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoi, float* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState);
OVK_API StatusCode ovkiPyramidLayerUpGetSize_32f_C3R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate);
OVK_API StatusCode ovkiPyramidLayerUpInit_32f_C3R(PyramidLayerUpState** ppState, ImageSize dstRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate);
OVK_API StatusCode ovkiPyramidLayerUp_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoi, float* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState);
OVK_API StatusCode ovkiPyramidLayerUpGetSize_32f_C1R_L(ImageSizeL dstRoi, int kernelSize, int64_t* pStateSize, float rate);
OVK_API StatusCode ovkiPyramidLayerUpInit_32f_C1R_L(PyramidLayerUpState** ppState, ImageSizeL dstRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate);
OVK_API StatusCode ovkiPyramidLayerUp_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoi, float* pDst, int64_t dstStep, ImageSizeL dstRoi, const PyramidLayerUpState* pState);

/* Sub-pixel copy: each destination pixel blends the 2x2 source pixels at
   the fractional part of (dx, dy) (the integer part is ignored: point pSrc
   at the floor of the offset); the source read is (width + 1) x (height +
   1) pixels. 8u and 8u16u use 14-bit weights summing to exactly 16384
   (8u16u results are shifted by 14 + scaleFactor with rounding; -7 gives
   units of 1/128); the float forms raise zero fractions to 1e-6 (rows 1e-9
   for integer sources) and 16u rounds to nearest. Steps in bytes,
   multiples of the element size. */
OVK_API StatusCode ovkiCopySubpix_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float dx, float dy);
OVK_API StatusCode ovkiCopySubpix_8u16u_C1R_Sfs(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, float dx, float dy, int scaleFactor);
OVK_API StatusCode ovkiCopySubpix_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float dx, float dy);
OVK_API StatusCode ovkiCopySubpix_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, float dx, float dy);
OVK_API StatusCode ovkiCopySubpix_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float dx, float dy);
OVK_API StatusCode ovkiCopySubpix_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float dx, float dy);

/* Sub-pixel window with intersection: a dstRoiSize window centred on
   point (pixel centres at integer coordinates) is cut out of the srcRoiSize
   source; pMin and pMax receive the inclusive corners (window coordinates)
   of the pixels whose 2x2 neighbourhoods lie inside the source, possibly
   empty; every other pixel blends over the source extended by replicating
   its edges, so the whole window is written. Weights and 8u16u scaling as
   for the sub-pixel copy, without lower limits on the fractions. */
OVK_API StatusCode ovkiCopySubpixIntersect_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
OVK_API StatusCode ovkiCopySubpixIntersect_8u16u_C1R_Sfs(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, int scaleFactor);
OVK_API StatusCode ovkiCopySubpixIntersect_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
OVK_API StatusCode ovkiCopySubpixIntersect_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
OVK_API StatusCode ovkiCopySubpixIntersect_16u32f_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
OVK_API StatusCode ovkiCopySubpixIntersect_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);

/* Pyramidal Lucas-Kanade tracking. GetSize gives the bytes of a state for
   windows of winSize x winSize (odd sizes centre on the point) and a state
   region roiSize, dataType Type8u, Type16u or Type32f (hint ignored); Init
   writes the state at pStateMem (any alignment, *ppState = pStateMem).
   Pyramid levels smaller than roiSize in both directions get whole-level
   gradients; larger ones are tracked point by point. The track call reads
   levels 0 to maxLevel of both pyramids (level sizes and rates from the
   first), the points pPrev (level-0 coordinates of the first image) and the
   estimates pNext, which receive the results. pStatus[i] is 0 for a point
   tracked down to level 0, or l + 1 for one lost on level l (pError[i] is
   then 0); pError[i] is the root-mean-square window difference in grey
   levels. A level ends when the step is below threshold (pixels of the
   level), reverses the previous one, or after maxIter steps. winSize must be
   the state's; maxLevel 0 to 126; maxIter >= 1; threshold >= 0; the state
   is the work area of one call at a time and must come from the Init of the
   same type. */
typedef struct OpticalFlowPyrLKState OpticalFlowPyrLKState;
OVK_API StatusCode ovkiOpticalFlowPyrLKGetSize(int winSize, ImageSize roiSize, DataTypeCode dataType, AlgorithmHint hint, int* pStateSize);
OVK_API StatusCode ovkiOpticalFlowPyrLKInit_8u_C1R(OpticalFlowPyrLKState** ppState, ImageSize roiSize, int winSize, AlgorithmHint hint, uint8_t* pStateMem);
OVK_API StatusCode ovkiOpticalFlowPyrLKInit_16u_C1R(OpticalFlowPyrLKState** ppState, ImageSize roiSize, int winSize, AlgorithmHint hint, uint8_t* pStateMem);
OVK_API StatusCode ovkiOpticalFlowPyrLKInit_32f_C1R(OpticalFlowPyrLKState** ppState, ImageSize roiSize, int winSize, AlgorithmHint hint, uint8_t* pStateMem);
OVK_API StatusCode ovkiOpticalFlowPyrLK_8u_C1R(const PyramidRecord* pPyr1, const PyramidRecord* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int numPoints, int winSize, int maxLevel, int maxIter, float threshold, OpticalFlowPyrLKState* pState);
OVK_API StatusCode ovkiOpticalFlowPyrLK_16u_C1R(const PyramidRecord* pPyr1, const PyramidRecord* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int numPoints, int winSize, int maxLevel, int maxIter, float threshold, OpticalFlowPyrLKState* pState);
OVK_API StatusCode ovkiOpticalFlowPyrLK_32f_C1R(const PyramidRecord* pPyr1, const PyramidRecord* pPyr2, const ImagePoint32f* pPrev, ImagePoint32f* pNext, int8_t* pStatus, float* pError, int numPoints, int winSize, int maxLevel, int maxIter, float threshold, OpticalFlowPyrLKState* pState);

/* Gaussian-mixture background model of three-channel 8u video. Every pixel
   holds up to maxComponents (1 to 255) weighted components with three means
   and one variance. GetBufferSize gives the bytes of a state for roiSize
   (StatusBadSize when they exceed INT32_MAX); Init builds it at any address
   with componentCount = maxComponents in force. Foreground learns a frame
   and writes its mask: 0 background, 255 foreground, shadowValue for a
   shadow when shadowDetection is nonzero; a model given replaces the stored
   one (componentCount 1 to maxComponents), a null model keeps it;
   learningRate below 0 (or the first frame) takes 1 / min(2 * frames,
   historyLength). Background writes the weighted means of the components
   that make up backgroundRatio (0 where a pixel has none). Every call must
   be given the roiSize of the Init (else StatusBadSize). Errors in order:
   StatusNullPointer, StatusBadStep, StatusBadSize, StatusBadArgument. */
typedef struct FgmmModel {
  uint32_t historyLength;
  int32_t componentCount;
  float initialVariance;
  float minVariance;
  float maxVariance;
  float backgroundThreshold;
  float backgroundRatio;
  float matchThreshold;
  float complexityReduction;
  uint8_t shadowValue;
  uint8_t shadowDetection;
  float shadowRatio;
} FgmmModel;
typedef struct FgmmState FgmmState;
OVK_API StatusCode ovkiFGMMGetBufferSize_8u_C3R(ImageSize roiSize, int maxComponents, int* pSize);
OVK_API StatusCode ovkiFGMMInit_8u_C3R(ImageSize roiSize, int maxComponents, const FgmmModel* pModel, FgmmState* pState);
OVK_API StatusCode ovkiFGMMForeground_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, FgmmState* pState, const FgmmModel* pModel, double learningRate);
OVK_API StatusCode ovkiFGMMBackground_8u_C3R(uint8_t* pDst, int dstStep, ImageSize roiSize, FgmmState* pState);

/* Motion history update in place: where the silhouette is set (nonzero;
   for 32f neither +0 nor -0, NaN set) the history pixel becomes timeStamp;
   elsewhere a history value below timeStamp - mhiDuration becomes 0 and any
   other (NaN included) stays. Steps: silhouette at least width elements,
   history at least 4 * width bytes, both multiples of their element size.
   Errors in order: StatusNullPointer, StatusBadSize, StatusBadStep,
   StatusStepNotElementMultiple, StatusOutOfRange (negative duration). */
OVK_API StatusCode ovkiUpdateMotionHistory_8u32f_C1IR(const uint8_t* pSilhouette, int silhStep, float* pMHI, int mhiStep, ImageSize roiSize, float timeStamp, float mhiDuration);
OVK_API StatusCode ovkiUpdateMotionHistory_16u32f_C1IR(const uint16_t* pSilhouette, int silhStep, float* pMHI, int mhiStep, ImageSize roiSize, float timeStamp, float mhiDuration);
OVK_API StatusCode ovkiUpdateMotionHistory_32f_C1IR(const float* pSilhouette, int silhStep, float* pMHI, int mhiStep, ImageSize roiSize, float timeStamp, float mhiDuration);

/* Radial undistortion: each destination pixel (x, y) samples the source
   bilinearly at (x + dx f, y + dy f), dx = x - cx, dy = y - cy, f = k1 r^2 +
   k2 r^4, r^2 = dx^2 / fx^2 + dy^2 / fy^2, computed in round-toward-zero
   (the caller's mode is restored); integers round half up. Pixels whose
   position is not inside [0, width - 1) x [0, height - 1) are not written.
   pBuffer (ovkiUndistortGetSize bytes, any address) may be null; the result
   is the same. Steps at least the row, multiples of the element size.
   Errors in order: StatusNullPointer, StatusBadSize, StatusBadStep,
   StatusStepNotElementMultiple, StatusBadArgument (fx or fy zero). */
OVK_API StatusCode ovkiUndistortGetSize(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiUndistortRadial_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
OVK_API StatusCode ovkiUndistortRadial_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
OVK_API StatusCode ovkiUndistortRadial_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
OVK_API StatusCode ovkiUndistortRadial_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
OVK_API StatusCode ovkiUndistortRadial_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);
OVK_API StatusCode ovkiUndistortRadial_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, uint8_t* pBuffer);

/* Camera undistortion maps for a remap: xMap(x, y), yMap(x, y) is where the
   undistorted pixel (x, y) lies in the distorted image, with radial k1, k2
   and tangential p1, p2 terms of the normalised point ((x - cx) / fx,
   (y - cy) / fy). Every element is written, inside the image or not.
   pBuffer (ovkiUndistortGetSize bytes) may be null with the same result.
   Errors in order as the radial undistortion. */
OVK_API StatusCode ovkiCreateMapCameraUndistort_32f_C1R(float* pxMap, int xMapStep, float* pyMap, int yMapStep, ImageSize roiSize, float fx, float fy, float cx, float cy, float k1, float k2, float p1, float p2, uint8_t* pBuffer);

/* Line sampling: the pixels of the digital line from pt1 to pt2 (both
   included, max(|dx|, |dy|) + 1 of them; y is the major axis when
   |dy| >= |dx|) copied whole, in order, into the packed buffer pDst.
   Errors in order: StatusNullPointer, StatusBadSize, StatusBadStep,
   StatusStepNotElementMultiple, StatusOutOfRange (a point outside). */
OVK_API StatusCode ovkiSampleLine_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pDst, ImagePoint pt1, ImagePoint pt2);
OVK_API StatusCode ovkiSampleLine_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pDst, ImagePoint pt1, ImagePoint pt2);
OVK_API StatusCode ovkiSampleLine_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pDst, ImagePoint pt1, ImagePoint pt2);
OVK_API StatusCode ovkiSampleLine_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pDst, ImagePoint pt1, ImagePoint pt2);
OVK_API StatusCode ovkiSampleLine_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pDst, ImagePoint pt1, ImagePoint pt2);
OVK_API StatusCode ovkiSampleLine_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pDst, ImagePoint pt1, ImagePoint pt2);

/* Masked norms of one channel: C1MR one-channel regions, C3CMR channel coi
   (1 to 3) of three interleaved channels; a pixel counts when its mask byte
   is nonzero. Inf is the largest |v|, L1 the sum of |v|, L2 the root of the
   sum of squares; integers are summed exactly, 32f in single precision per
   row and double across rows. An empty mask gives 0. Errors in order:
   StatusNullPointer, StatusBadSize, StatusBadStep (source row, then for 16u
   and 32f StatusStepNotElementMultiple, then the mask row; 8u one bound
   test), StatusBadChannelOfInterest. */
OVK_API StatusCode ovkiNorm_Inf_8u_C1MR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_Inf_16u_C1MR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_Inf_32f_C1MR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_Inf_8u_C3CMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNorm_Inf_16u_C3CMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNorm_Inf_32f_C3CMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNorm_L1_8u_C1MR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_L1_16u_C1MR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_L1_32f_C1MR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_L1_8u_C3CMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNorm_L1_16u_C3CMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNorm_L1_32f_C3CMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNorm_L2_8u_C1MR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_L2_16u_C1MR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_L2_32f_C1MR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNorm_L2_8u_C3CMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNorm_L2_16u_C3CMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNorm_L2_32f_C3CMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);

/* Masked norms of the difference |a - b| of two regions (32f: a - b in
   single precision). The three step bounds are one test, then the element
   multiples; otherwise as the masked norms. */
OVK_API StatusCode ovkiNormDiff_Inf_8u_C1MR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_Inf_16u_C1MR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_Inf_32f_C1MR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_Inf_8u_C3CMR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormDiff_Inf_16u_C3CMR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormDiff_Inf_32f_C3CMR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L1_8u_C1MR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L1_16u_C1MR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L1_32f_C1MR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L1_8u_C3CMR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L1_16u_C3CMR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L1_32f_C3CMR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L2_8u_C1MR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L2_16u_C1MR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L2_32f_C1MR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L2_8u_C3CMR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L2_16u_C3CMR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormDiff_L2_32f_C3CMR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);

/* Masked relative norms: the norm of a - b over the norm of the reference b
   (L2: the root of the quotient of the sums of squares). A zero reference
   norm gives StatusZeroDivisorMet with the default NaN (numerator 0),
   +infinity (positive) or -infinity; checks as the norm differences. */
OVK_API StatusCode ovkiNormRel_Inf_8u_C1MR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_Inf_16u_C1MR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_Inf_32f_C1MR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_Inf_8u_C3CMR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormRel_Inf_16u_C3CMR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormRel_Inf_32f_C3CMR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormRel_L1_8u_C1MR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_L1_16u_C1MR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_L1_32f_C1MR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_L1_8u_C3CMR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormRel_L1_16u_C3CMR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormRel_L1_32f_C3CMR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormRel_L2_8u_C1MR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_L2_16u_C1MR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_L2_32f_C1MR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pNorm);
OVK_API StatusCode ovkiNormRel_L2_8u_C3CMR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormRel_L2_16u_C3CMR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);
OVK_API StatusCode ovkiNormRel_L2_32f_C3CMR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pNorm);

/* Mean and population standard deviation of one channel, plain (C1R, C3CR)
   or masked (C1MR, C3CMR); pMean and pStdDev may each be null. 32f
   recomputes a deviation below 0.2236 |mean| from the distances to the
   mean. An empty mask gives 0 and 0. Errors in order: StatusNullPointer
   (source or mask), StatusBadSize, step tests (8u one bound test; 16u the
   source bound, its multiple, the mask bound; masked 32f the bounds, then
   the multiple), StatusBadChannelOfInterest. */
OVK_API StatusCode ovkiMean_StdDev_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_8u_C3CR(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int coi, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_8u_C1MR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_8u_C3CMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_16u_C3CR(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int coi, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_16u_C1MR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_16u_C3CMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_32f_C3CR(const float* pSrc, int srcStep, ImageSize roiSize, int coi, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_32f_C1MR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pMean, double* pStdDev);
OVK_API StatusCode ovkiMean_StdDev_32f_C3CMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pMean, double* pStdDev);

/* Masked mean of one channel (0 for an empty mask); checks as the masked
   mean and standard deviation, pMean required. */
OVK_API StatusCode ovkiMean_8u_C1MR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_8u_C3CMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pMean);
OVK_API StatusCode ovkiMean_16u_C1MR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_16u_C3CMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pMean);
OVK_API StatusCode ovkiMean_32f_C1MR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, double* pMean);
OVK_API StatusCode ovkiMean_32f_C3CMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, double* pMean);

/* Minimum and maximum of one channel (C1, or channel coi of C3C) with the
   position of each: the first pixel in raster order holding it; masked
   forms (MR) look at selected pixels only. Outputs are optional; an
   unmasked call without pMaxValue reports the minimum side only, one
   without pMinValue the maximum side only. A mask selecting nothing writes
   zeros and returns StatusNothingToDo, as does a masked call with no
   output. Errors in order: StatusNullPointer (source, mask), StatusBadSize,
   StatusBadStep (row and mask bounds), StatusStepNotElementMultiple,
   StatusBadChannelOfInterest. */
OVK_API StatusCode ovkiMinMaxIndx_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_8u_C3CR(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_8u_C1MR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_8u_C3CMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_16u_C3CR(const uint16_t* pSrc, int srcStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_16u_C1MR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_16u_C3CMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_32f_C3CR(const float* pSrc, int srcStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_32f_C1MR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);
OVK_API StatusCode ovkiMinMaxIndx_32f_C3CMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos, ImagePoint* pMaxPos);

/* Accumulation into a one-channel float image in place: Add acc + x,
   AddSquare x * x + acc (fused; the masked 32f form rounds the square
   first), AddProduct a * b + acc (fused), AddWeighted acc + alpha (x - acc)
   (fused after the rounded difference); AddWeighted_32f_C1R writes
   pSrc2 + alpha (pSrc1 - pSrc2) to pDst. Masked forms (C1IMR) update the
   selected pixels and leave the others unchanged. Pixels are updated in
   row-major order. Errors in order: StatusNullPointer, StatusBadSize, the
   step tests (16u: source bounds, source multiples, mask and accumulator
   bounds, accumulator multiple; 8u and 32f: every bound, then the float
   multiples). */
OVK_API StatusCode ovkiAdd_8u32f_C1IR(const uint8_t* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_8u32f_C1IMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_16u32f_C1IR(const uint16_t* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_16u32f_C1IMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAdd_32f_C1IMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddSquare_8u32f_C1IR(const uint8_t* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddSquare_8u32f_C1IMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddSquare_16u32f_C1IR(const uint16_t* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddSquare_16u32f_C1IMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddSquare_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddSquare_32f_C1IMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddProduct_8u32f_C1IR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddProduct_8u32f_C1IMR(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddProduct_16u32f_C1IR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddProduct_16u32f_C1IMR(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddProduct_32f_C1IR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddProduct_32f_C1IMR(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAddWeighted_8u32f_C1IR(const uint8_t* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, float alpha);
OVK_API StatusCode ovkiAddWeighted_8u32f_C1IMR(const uint8_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, float alpha);
OVK_API StatusCode ovkiAddWeighted_16u32f_C1IR(const uint16_t* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, float alpha);
OVK_API StatusCode ovkiAddWeighted_16u32f_C1IMR(const uint16_t* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, float alpha);
OVK_API StatusCode ovkiAddWeighted_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, float alpha);
OVK_API StatusCode ovkiAddWeighted_32f_C1IMR(const float* pSrc, int srcStep, const uint8_t* pMask, int maskStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, float alpha);
OVK_API StatusCode ovkiAddWeighted_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize, float alpha);

/* Absolute differences: |pSrc1 - pSrc2| per element (8u C3R as a region
   three times as wide), or |pSrc - value| with integer values clamped to
   the type's range first; 32f results are the float difference with the
   sign bit cleared. Errors in order: StatusNullPointer, StatusBadSize,
   StatusBadStep (a step below the row), StatusStepNotElementMultiple. */
OVK_API StatusCode ovkiAbsDiff_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbsDiff_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbsDiff_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbsDiff_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize);
OVK_API StatusCode ovkiAbsDiffC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int value);
OVK_API StatusCode ovkiAbsDiffC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int value);
OVK_API StatusCode ovkiAbsDiffC_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float value);

/* Row and column pipelines: a separable filter driven row by row by the
   caller. GetBufferSize: work-buffer bytes (any alignment) for a region
   and kernel length (width, height, kernelSize at least 1); the row sizes
   do not depend on the region. Row pipeline: each of roiSize.height source
   rows (srcStep bytes apart, a multiple of 4, at least a row) is filtered
   into ppDst[y] (width floats; no pointer may be null); output x weighs
   pixels x - xAnchor ... x - xAnchor + kernelSize - 1, tap 0 on the left,
   0 <= xAnchor < kernelSize. borderType: BorderReplicate, BorderMirror
   (edge not repeated) or BorderConstant (borderValue), each with any
   in-memory flags (BorderInMemLeft/Right read the pixels beyond that end),
   or BorderInMemAll alone. 8u16s: 16-bit taps, srcStep at least a row,
   divisor not 0 (negative accepted); each exact integer sum times the
   float reciprocal of the divisor is saturated to 16 bits, rounded by the
   thread's rounding mode (left unchanged) or, at the row ends and after
   the last group of sixteen interior outputs of rows of 256 pixels or
   more (any width for three taps), truncated. Column pipeline: destination row y is the sum
   over k of pKernel[k] times row ppSrc[y + k] (height + kernelSize - 1
   non-null pointers, width times channels floats each); dstStep in bytes,
   a multiple of 4 (16s: 2; 16s8u: any). Float results are fused sums in
   single precision in a fixed order per position. 16s8u and 16s: 16-bit
   taps, divisor not 0; the sum of the taps over the divisor (each a
   float) is rounded by the thread's rounding mode and saturated; 16s
   truncates the elements after the last group of sixteen of a row. */
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_16u_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_16u_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_32f_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_32f_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_Low_16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_Low_16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_32f_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_32f_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16u_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16u_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s8u_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s8u_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s8s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s8s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_Low_16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_Low_16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize);
OVK_API StatusCode ovkiFilterRowBorderPipeline_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, uint8_t borderValue, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRowBorderPipeline_32f_C1R(const float* pSrc, int srcStep, float** ppDst, ImageSize roiSize, const float* pKernel, int kernelSize, int xAnchor, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_32f_C1R(const float* const* ppSrc, float* pDst, int dstStep, ImageSize roiSize, const float* pKernel, int kernelSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_32f_C3R(const float* const* ppSrc, float* pDst, int dstStep, ImageSize roiSize, const float* pKernel, int kernelSize, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_16s8u_C1R(const int16_t* const* ppSrc, uint8_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_16s8u_C3R(const int16_t* const* ppSrc, uint8_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_16s_C1R(const int16_t* const* ppSrc, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_16s_C3R(const int16_t* const* ppSrc, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);

/* Chamfer distance transforms. Standard step weights: Mask_32s and Mask_32f
 * for kernel size 3 ({orthogonal, diagonal}) or 5 (plus the knight step)
 * and a norm (DistNormInf chessboard, DistNormL1 city block, DistNormL2
 * Euclidean); Mask takes the code 10 x size + norm and returns the float
 * weights. The transforms give every pixel of a one-channel 8u image the
 * weighted length of the shortest chain of mask steps to a zero pixel
 * (0 at zero pixels, FLT_MAX where no zero pixel exists), steps in bytes,
 * any positive weights (a 5x5 mask whose knight step cannot shorten a chain
 * runs the 3x3 transform). Errors: StatusNullPointer, StatusBadSize,
 * StatusBadArgument (norm), then for the transforms StatusBadStep,
 * StatusStepNotElementMultiple, StatusSingularCoefficients (a weight not
 * above 0). */
typedef int32_t DistanceNorm;
enum { DistNormInf = 0, DistNormL1 = 1, DistNormL2 = 2 };
OVK_API StatusCode ovkiGetDistanceTransformMask_32s(int kerSize, DistanceNorm norm, int32_t* pMetrics);
OVK_API StatusCode ovkiGetDistanceTransformMask_32f(int kerSize, DistanceNorm norm, float* pMetrics);
OVK_API StatusCode ovkiGetDistanceTransformMask(int maskType, float* pMetrics);
OVK_API StatusCode ovkiDistanceTransform_3x3_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* pMetrics);
OVK_API StatusCode ovkiDistanceTransform_5x5_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* pMetrics);
/* The same transforms into 8u and 16u with int32 weights: sums exact,
 * results capped at 255 (65535), which is also the value where no zero
 * pixel exists; the C1IR forms run in place (source and result one image).
 * A 16u destination step must be even (StatusStepNotElementMultiple). */
OVK_API StatusCode ovkiDistanceTransform_3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int32_t* pMetrics);
OVK_API StatusCode ovkiDistanceTransform_5x5_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int32_t* pMetrics);
OVK_API StatusCode ovkiDistanceTransform_3x3_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int32_t* pMetrics);
OVK_API StatusCode ovkiDistanceTransform_5x5_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int32_t* pMetrics);
OVK_API StatusCode ovkiDistanceTransform_3x3_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int32_t* pMetrics);
OVK_API StatusCode ovkiDistanceTransform_5x5_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int32_t* pMetrics);

/* Exact Euclidean distance of every pixel to the nearest zero pixel of a
 * one-channel 8u image, in float (sqrt(FLT_MAX) where the image has no zero
 * pixel); sides up to 65536 (StatusBadSize beyond). The work buffer's size
 * comes from the query. */
OVK_API StatusCode ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiTrueDistanceTransform_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer);

/* Fast marching: arrival times of a unit-speed front from the zero pixels
 * of the mask through its nonzero pixels (first-order eikonal update). With
 * radius 0 zero pixels read 0; with radius > 0 the zero pixels around the
 * region get negative times down to -(radius + 1e-5), -1e-10 next to it,
 * 0 beyond. Errors: StatusNullPointer, StatusBadSize, StatusBadStep,
 * StatusStepNotElementMultiple, StatusBadArgument (radius < 0). */
OVK_API StatusCode ovkiFastMarchingGetBufferSize_8u32f_C1R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiFastMarching_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float radius, uint8_t* pBuffer);

/* Inpainting: fills the pixels where the mask is nonzero, in ascending
 * order of the distance image (meant to be the fast-marching times on the
 * same mask, positive exactly at the masked pixels), each as a weighted mean
 * of the known pixels within the radius: InpaintFrontNormal weighs by the
 * front's direction and level and corrects along the image gradient,
 * InpaintIsophote weighs by the alignment with the isophotes. GetSize gives
 * the state and work-buffer bytes for a mask, radius (at least 1), method
 * and channel count (1 or 3); Init builds the state at pStateBuf as given
 * (any alignment) and stores its address in *ppState; Inpaint copies the
 * source to the destination and fills it. The state keeps copies of the
 * mask and distances and serves any number of images of its size, one call
 * at a time (the call rewrites parts of it). A state built by the other
 * channel count's Init is refused (StatusSpecMismatch). Errors:
 * StatusNullPointer, StatusBadStep, StatusBadSize,
 * StatusStepNotElementMultiple, StatusBadArgument (radius, method),
 * StatusBadChannelLayout. */
typedef struct InpaintState InpaintState;
typedef int32_t InpaintMethod;
enum { InpaintFrontNormal = 0, InpaintIsophote = 1 };
OVK_API StatusCode ovkiInpaintGetSize(const uint8_t* pMask, int maskStep, ImageSize roiSize, float radius, InpaintMethod method, int channels, int* pStateSize, int* pBufferSize);
OVK_API StatusCode ovkiInpaintInit_8u_C1R(InpaintState** ppState, const float* pDist, int distStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float radius, InpaintMethod method, uint8_t* pStateBuf, uint8_t* pBuffer);
OVK_API StatusCode ovkiInpaintInit_8u_C3R(InpaintState** ppState, const float* pDist, int distStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float radius, InpaintMethod method, uint8_t* pStateBuf, uint8_t* pBuffer);
OVK_API StatusCode ovkiInpaint_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, InpaintState* pState, uint8_t* pBuffer);
OVK_API StatusCode ovkiInpaint_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, InpaintState* pState, uint8_t* pBuffer);

/* Column pipelines to 8s, 16u and reduced-precision 16s: arguments and
   checks as the 16s column pipeline (row pointers height + kernelSize - 1,
   none null; dstStep in bytes, at least a row, even for 16-bit
   destinations; buffer from the matching GetBufferSize; divisor not 0,
   negative accepted). 16s8s: the 16s8u arithmetic saturated to -128..127.
   16u: taps converted to float, the fused sum times the float reciprocal
   of the divisor clamped to 0..65535, rounded by the thread's rounding mode
   (every kernel length but 3 truncates the elements after the last group
   of eight of a row). Low_16s: F = 16384 / divisor in float, truncated;
   while the weighted sum S stays within 16 bits the result is
   floor(S x F / 16384) (divisor 1: S); beyond, vector groups wrap S to 16
   bits first, the other elements keep bits 14..29 of S x F; five
   symmetric taps with divisor 16 and at least three rows give
   floor(wrap16(S) / 16) everywhere. */
OVK_API StatusCode ovkiFilterColumnPipeline_16s8s_C1R(const int16_t* const* ppSrc, int8_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_16s8s_C3R(const int16_t* const* ppSrc, int8_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_16u_C1R(const uint16_t* const* ppSrc, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_16u_C3R(const uint16_t* const* ppSrc, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_Low_16s_C1R(const int16_t* const* ppSrc, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterColumnPipeline_Low_16s_C3R(const int16_t* const* ppSrc, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer);

/* 16u row pipelines: arguments, border words and checks as the 8u16s row
   pipeline (srcStep in bytes, even, at least a row of width x channels
   elements; the C3 form needs pBorderValue, three values, for every
   border word); divisor at least 1. Each output is the float sum of the
   taps (as floats) times the pixels, times the float reciprocal of the
   divisor, clamped to 0..65535; interior outputs in whole vector blocks
   are rounded by the thread's rounding mode, the others truncated (the C1
   form with a kernel length other than 3 and 5 rounds its row ends). */
OVK_API StatusCode ovkiFilterRowBorderPipeline_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t** ppDst, ImageSize roiSize, const uint16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, uint16_t borderValue, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRowBorderPipeline_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t** ppDst, ImageSize roiSize, const uint16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, const uint16_t* pBorderValue, int divisor, uint8_t* pBuffer);

/* 16s row pipelines: arguments, border words and checks as the 8u16s row
   pipeline (srcStep in bytes, even, at least a row of width x channels
   elements; the C3 form needs pBorderValue, three values, for every border
   word); divisor not 0, negative accepted (tested before the border word
   for C1, after it for C3). Each output is the window sum times the float
   reciprocal of the divisor, saturated to 16 bits: interior outputs of the
   vector blocks are rounded by the thread's rounding mode (left
   unchanged), the row ends and the other interior outputs truncated; C1
   rows of 5 taps narrower than 256 pixels round their whole interior. */
OVK_API StatusCode ovkiFilterRowBorderPipeline_16s_C1R(const int16_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, int16_t borderValue, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRowBorderPipeline_16s_C3R(const int16_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, const int16_t* pBorderValue, int divisor, uint8_t* pBuffer);

/* Three-channel 8u-to-16s row pipeline: as the C1 form with rows of width
   x 3 interleaved bytes (srcStep at least 3 x width) and pBorderValue,
   three bytes, required for every border word; divisor not 0, tested
   before the border word. Rows below 513 pixels round every output by the
   thread's rounding mode; wider rows round their interior vector blocks
   (taps pre-multiplied by the float reciprocal) and truncate the row ends
   and the last 1 to 8 interior pixels (1 to 4 for three taps). */
OVK_API StatusCode ovkiFilterRowBorderPipeline_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, const uint8_t* pBorderValue, int divisor, uint8_t* pBuffer);

/* Three-channel float row pipeline: as the 32f C1 row pipeline with rows of
   width x 3 interleaved floats (srcStep at least 12 x width bytes) and
   pBorderValue, three floats, required for every border word; each
   channel is filtered alone with the same taps, its sums in a fixed order
   per output position. */
OVK_API StatusCode ovkiFilterRowBorderPipeline_32f_C3R(const float* pSrc, int srcStep, float** ppDst, ImageSize roiSize, const float* pKernel, int kernelSize, int xAnchor, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer);

/* Reduced-precision 16s row pipelines: arguments, border words and checks
   as the 16u row pipelines (divisor not 0, negative accepted). F = 16384 /
   divisor in float, truncated; while the weighted sum S stays within 16
   bits each output is floor(S x F / 16384) (divisor 1: S). Beyond that,
   outputs whose window lies inside the row wrap S to 16 bits first and
   saturate, the row ends keep bits 14..29 of S x F; the C1 form with five
   symmetric taps, anchor 2, borderType exactly BorderReplicate, divisor
   16 and rows of 11 pixels or more stores floor(wrap16(S) / 16). */
OVK_API StatusCode ovkiFilterRowBorderPipeline_Low_16s_C1R(const int16_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, int16_t borderValue, int divisor, uint8_t* pBuffer);
OVK_API StatusCode ovkiFilterRowBorderPipeline_Low_16s_C3R(const int16_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, const int16_t* pBorderValue, int divisor, uint8_t* pBuffer);

/* FAST corners by the segment test: a pixel is a corner when at least N
 * consecutive points of the circle of the radius (1, 2, 3, 5, 7, 9 with 8,
 * 12, 16, 28, 40, 52 points; N from count / 2 + 1 to count) are all brighter
 * than the pixel plus the threshold (truncated toward zero) or all darker
 * than it minus the threshold. GetSize gives the record block bytes (the record
 * sits at the block's next multiple of 8, so a byte copy of a block works at
 * any address), GetBufferSize the work-buffer bytes for a region width (no
 * alignment). The option word is FastNCircle with any of FastNOrientation
 * (bins 1..64, the bin in bits 0..5 of the corner byte), FastNScore (score
 * image, may be null otherwise) and FastNSuppression (needs FastNScore; keeps
 * corners whose score no 8-neighbour exceeds). The corner image holds
 * FastNArcBrighter or FastNArcDarker at corners, 0 elsewhere. pSrc is the
 * whole source image, the region offset may be negative; the region is
 * clipped to the source (StatusRegionReduced; nothing written when nothing is
 * left) and pixels within the radius of the source border are no corners.
 * Steps in bytes. Errors: StatusNullPointer, StatusBadSize,
 * StatusBadThresholds (negative), StatusBadDataType (not Type8u),
 * StatusBadChannelNumber, StatusBadArgument (options, radius), StatusOutOfRange
 * (bins, N), StatusSpecMismatch. */
enum { FastNOrientation = 0x01, FastNSuppression = 0x02, FastNCircle = 0x04, FastNScore = 0x20 };
enum { FastNArcBrighter = 0x40, FastNArcDarker = 0x80 };
OVK_API StatusCode ovkiFastNGetSize(ImageSize srcSize, int circleRadius, int N, int orientationBins, int option, DataTypeCode dataType, int nChannel, int* pSpecSize);
OVK_API StatusCode ovkiFastNGetBufferSize(const uint8_t* pSpec, ImageSize dstRoiSize, int* pBufSize);
OVK_API StatusCode ovkiFastNInit(ImageSize srcSize, int circleRadius, int N, int orientationBins, int option, float threshold, DataTypeCode dataType, int nChannel, uint8_t* pSpec);
OVK_API StatusCode ovkiFastN_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDstCorner, int dstCornerStep, uint8_t* pDstScore, int dstScoreStep, int* pNumCorner, ImagePoint srcRoiOffset, ImageSize dstRoiSize, const uint8_t* pSpec, uint8_t* pBuffer);

/* FAST corner list: the corners of a corner image (any nonzero byte) in
 * raster order as records {x, y, class (1: FastNArcDarker, else 0),
 * orientation bin (byte & 63, -1 without FastNOrientation), angle (bin x
 * 360 / bins degrees, -1.0 without), score (the score byte, -1.0 without
 * FastNScore)}; the detector's record (pSpec) tells which fields it filled.
 * At most maxLen records are written; *pNumCorner gets the number of corners
 * of the whole region, which may be larger. pSrcScore may be null without
 * FastNScore. Errors in order: StatusNullPointer, StatusBadSize (region,
 * negative maxLen), StatusSpecMismatch, StatusBadDataType,
 * StatusBadChannelNumber, StatusBadArgument, StatusOutOfRange,
 * StatusNullPointer (score image). */
typedef struct { int32_t x; int32_t y; int32_t cornerType; int32_t orientation; float angle; float score; } FastNCorner;
OVK_API StatusCode ovkiFastN2DToVec_8u(const uint8_t* pSrcCorner, int srcCornerStep, const uint8_t* pSrcScore, int srcScoreStep, FastNCorner* pDst, ImageSize srcRoiSize, int maxLen, int* pNumCorner, const uint8_t* pSpec);

/* Scan-line flood fill, in place: every pixel joined to the seed through
 * pixels equal to the seed's value (4- or 8-connected) takes the new value;
 * integers compare exactly, floats by IEEE equality (a NaN seed fills only
 * itself), three channels all three. Seed relative to pImage, steps in
 * bytes; three-channel fills take a pointer to the three new values. The
 * record gets the filled pixel count, the new value(s) as doubles (0 for
 * missing channels) and the bounding box; a seed already holding the new
 * value returns StatusOk with nothing written. GetSize gives the work-buffer
 * bytes (6 x width x height + 32, any alignment). Errors: StatusNullPointer,
 * StatusBadSize, StatusBadStep, StatusStepNotElementMultiple,
 * StatusOutOfRange (seed), StatusSizeBeyondIntRange (GetSize), StatusNoRoom
 * when a region needs more pending runs than the buffer holds (the fill
 * stops with the image partly filled). */
typedef struct { double area; double value[3]; ImageRect rect; } ConnectedComponent;
OVK_API StatusCode ovkiFloodFillGetSize(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiFloodFill_4Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_8Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_4Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_8Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_4Con_32s_C1IR(int32_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, int32_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_8Con_32s_C1IR(int32_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, int32_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_4Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_8Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_4Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_8Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_4Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_8Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_4Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_8Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer);

/* Flood fill with a gradient tolerance: a pixel joins when, in every
 * channel, r - minDelta <= value <= r + maxDelta for a 4- or 8-connected
 * neighbour r that joined before it (floats: |c - r + (min - max) / 2| <=
 * (min + max) / 2), so the band moves with the region. Joined pixels get the
 * new value after the fill has examined their neighbours, so every test sees
 * the image's values on entry; with unequal deltas the scan order of the
 * plain fill decides ties. Work buffer: ovkiFloodFillGetSize_Grad bytes
 * ((w + 2)(h + 2) + 16wh + 64). Errors as the plain fill, and
 * StatusOutOfRange for a negative float delta. */
OVK_API StatusCode ovkiFloodFillGetSize_Grad(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiFloodFill_Grad4Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad4Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad4Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad4Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad4Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad4Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad8Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad8Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad8Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad8Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad8Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Grad8Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);

/* Flood fill with a range tolerance: the band is fixed by the seed's value,
 * seed - minDelta to seed + maxDelta per channel (integers clamped to the
 * type, float deltas may be negative and empty the band; a NaN is in no
 * band). Work buffer and errors as the plain fill; a seed holding the new
 * value returns at once. A new value inside the band is filled once per
 * pixel: the fill then keeps a bit per pixel in the buffer. */
OVK_API StatusCode ovkiFloodFill_Range4Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range4Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range4Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range4Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range4Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range4Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range8Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range8Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range8Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range8Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range8Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);
OVK_API StatusCode ovkiFloodFill_Range8Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer);

/* Marker-driven watershed of an 8-bit image (its grey levels are the
 * altitude) in place on an 8-bit or 16-bit marker image of the same size:
 * every non-zero marker is a seed label and stays; every pixel a seed
 * reaches takes the label of the region that claims it; an image without
 * seeds stays 0. flag: WatershedPriorityQueue floods level by level through
 * first-in-first-out buckets (norm WatershedNormInf: 8 neighbours,
 * WatershedNormL1: 4) and marks boundaries while flooding; otherwise
 * WatershedPropagation is required and any norm is accepted (L2: axial step
 * cost 11, diagonal 15; FastMarch: eikonal update of 4 neighbours), with
 * boundaries marked afterwards on the side reached later. WatershedBoundary4
 * or WatershedBoundary8 writes 255 (8-bit) or 65535 (16-bit markers) where
 * labels meet, comparing 4 or 8 neighbours (both set: 4, except that the
 * queue mode compares 8 around the seeds); other flag bits are ignored.
 * Steps in bytes (16-bit marker steps even). pBuffer: GetBufferSize bytes,
 * any alignment, scratch on return; one size serves every flag and norm.
 * Errors in order: StatusNullPointer, StatusBadSize, StatusBadStep,
 * StatusStepNotElementMultiple, StatusBadArgument (norm, flag);
 * GetBufferSize: StatusNullPointer, StatusBadSize, StatusSizeBeyondIntRange.
 * Boundary marking of a labelled image in place: a pixel takes val when an
 * earlier neighbour in raster order (left and up; with WatershedNormInf also
 * up-left and up-right) holds neither val nor the pixel's value; norm
 * WatershedNormInf or WatershedNormL1 (a width of 1 compares vertically
 * only); errors as the watershed without pBuffer. */
enum { WatershedPriorityQueue = 0x01, WatershedPropagation = 0x02, WatershedBoundary4 = 0x40, WatershedBoundary8 = 0x80 };
enum { WatershedNormInf = 0, WatershedNormL1 = 1, WatershedNormL2 = 2, WatershedNormFastMarch = 3 };
OVK_API StatusCode ovkiSegmentWatershedGetBufferSize_8u_C1R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiSegmentWatershedGetBufferSize_8u16u_C1R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiSegmentWatershed_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer);
OVK_API StatusCode ovkiSegmentWatershed_8u16u_C1IR(const uint8_t* pSrc, int srcStep, uint16_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer);
/* Float watershed into 16-bit markers (propagation only: flag must hold
 * WatershedPropagation and not WatershedPriorityQueue, StatusUnsupportedMode
 * for the latter). Each pixel keeps the level at which the flood reached it
 * (its source value when it climbs) and the distance walked at that level;
 * norm WatershedNormInf, L2 (axial 10, diagonal 14) over 8 neighbours, L1
 * over 4, WatershedNormFastMarch a fast-marching update over 4 (a width of 1
 * always takes 4 neighbours with unit steps). Source values at or above
 * 3.4028235e38, +inf and NaN flood as the largest level below it.
 * WatershedBoundary8 (or 4) then writes 65535 into the later-flooded side
 * of every border. Work buffer: 9 W h + h + 66 bytes, W the width rounded up
 * to a multiple of 4. */
OVK_API StatusCode ovkiSegmentWatershedGetBufferSize_32f16u_C1R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiSegmentWatershed_32f16u_C1IR(const float* pSrc, int srcStep, uint16_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer);
/* Gradient segmentation of an 8-bit marker image (labels 1..253; 254 a
 * weak boundary label; 255 never a label): unlabelled pixels are queued by
 * the difference to the labelled neighbour that reaches them (the largest
 * channel difference for three channels) and served smallest difference
 * first, each taking the label of its most similar labelled neighbour (ties
 * to the later neighbour, never to 254). norm WatershedNormL1 grows through
 * 4 neighbours, WatershedNormInf through 8; flag WatershedBoundary8 (or 4)
 * turns served pixels that touch another label into 254. The image's outer
 * frame becomes 255 when anything grows. Work buffer: 17wh + 115 bytes. */
OVK_API StatusCode ovkiSegmentGradient_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer);
OVK_API StatusCode ovkiSegmentGradient_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer);
OVK_API StatusCode ovkiSegmentGradientGetBufferSize_8u_C1R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiSegmentGradientGetBufferSize_8u_C3R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiBoundSegments_8u_C1IR(uint8_t* pMarker, int markerStep, ImageSize roiSize, uint8_t val, int norm);
OVK_API StatusCode ovkiBoundSegments_16u_C1IR(uint16_t* pMarker, int markerStep, ImageSize roiSize, uint16_t val, int norm);

/* Marker labelling: every 4- (norm 1) or 8-connected (norm 0) component of
 * the non-zero pixels gets a label, handed out from minLabel in the raster
 * order of the components' first pixels and starting again at minLabel
 * after maxLabel; pNumber gets the number of components. In place (8u,
 * 16u), or 8u markers into 32s labels. Requires 1 <= minLabel <= maxLabel
 * below the type's largest value (StatusBadArgument otherwise, also for
 * another norm). Work buffer as the flood fill's (6wh + 32 bytes). */
OVK_API StatusCode ovkiLabelMarkers_8u_C1IR(uint8_t* pMarker, int markerStep, ImageSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer);
OVK_API StatusCode ovkiLabelMarkers_16u_C1IR(uint16_t* pMarker, int markerStep, ImageSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer);
OVK_API StatusCode ovkiLabelMarkers_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer);
OVK_API StatusCode ovkiLabelMarkersGetBufferSize_8u_C1R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiLabelMarkersGetBufferSize_16u_C1R(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiLabelMarkersGetBufferSize_8u32s_C1R(ImageSize roiSize, int* pBufferSize);

/* Speckle marking: 4-connected components of pixels whose neighbours differ
 * by at most maxPixDiff (pixels equal to speckleVal belong to none; a float
 * NaN is a component of its own), and every component of at most
 * maxSpeckleSize pixels painted with speckleVal. norm must be NormKindOne.
 * Work buffer: 13wh + 64 bytes. Errors: StatusNullPointer, StatusBadSize,
 * StatusBadStep (a row step below the row), StatusStepNotElementMultiple,
 * StatusBadNormKind; the size query StatusBadDataType, StatusBadChannelNumber,
 * StatusSizeBeyondIntRange. */
OVK_API StatusCode ovkiMarkSpeckles_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t speckleVal, int maxSpeckleSize, uint8_t maxPixDiff, NormKind norm, uint8_t* pBuffer);
OVK_API StatusCode ovkiMarkSpeckles_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t speckleVal, int maxSpeckleSize, uint16_t maxPixDiff, NormKind norm, uint8_t* pBuffer);
OVK_API StatusCode ovkiMarkSpeckles_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t speckleVal, int maxSpeckleSize, int16_t maxPixDiff, NormKind norm, uint8_t* pBuffer);
OVK_API StatusCode ovkiMarkSpeckles_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float speckleVal, int maxSpeckleSize, float maxPixDiff, NormKind norm, uint8_t* pBuffer);
OVK_API StatusCode ovkiMarkSpecklesGetBufferSize(ImageSize roiSize, DataTypeCode dataType, int numChannels, int* pBufferSize);

/* Canny edges from derivative images. dx (along the row) and dy (down the
 * column) are int16 or float images of the region; the edge image gets 255
 * on edge pixels and 0 elsewhere; steps in bytes (derivative steps multiples
 * of the element size). Thresholds 0 <= low <= high; the int32-size forms
 * use the L1 norm (16s: magnitude > low survives, 32f: magnitude >= low),
 * the _L forms take NormL1 or NormL2 (magnitude > low, squared thresholds
 * with L2). pBuffer: GetSize or GetSize_L bytes, any alignment, scratch on
 * return; one size serves all four detectors. No pointer may be null.
 * Errors in order: StatusNullPointer, StatusSizeBeyondIntRange (_L: sizes or
 * steps above INT32_MAX), StatusBadSize, StatusBadStep,
 * StatusStepNotElementMultiple, StatusBadArgument (thresholds),
 * StatusBadNormKind (_L); GetSize also reports StatusSizeBeyondIntRange
 * when the buffer size does not fit its result type. */
OVK_API StatusCode ovkiCannyGetSize(ImageSize roiSize, int* pBufferSize);
OVK_API StatusCode ovkiCannyGetSize_L(ImageSizeL roiSize, int64_t* pBufferSize);
OVK_API StatusCode ovkiCanny_16s8u_C1R(const int16_t* pSrcDx, int srcDxStep, const int16_t* pSrcDy, int srcDyStep, uint8_t* pDstEdges, int dstEdgeStep, ImageSize roiSize, float lowThresh, float highThresh, uint8_t* pBuffer);
OVK_API StatusCode ovkiCanny_32f8u_C1R(const float* pSrcDx, int srcDxStep, const float* pSrcDy, int srcDyStep, uint8_t* pDstEdges, int dstEdgeStep, ImageSize roiSize, float lowThresh, float highThresh, uint8_t* pBuffer);
OVK_API StatusCode ovkiCanny_16s8u_C1R_L(const int16_t* pSrcDx, int64_t srcDxStep, const int16_t* pSrcDy, int64_t srcDyStep, uint8_t* pDstEdges, int64_t dstEdgeStep, ImageSizeL roiSize, float lowThresh, float highThresh, NormKind norm, uint8_t* pBuffer);
OVK_API StatusCode ovkiCanny_32f8u_C1R_L(const float* pSrcDx, int64_t srcDxStep, const float* pSrcDy, int64_t srcDyStep, uint8_t* pDstEdges, int64_t dstEdgeStep, ImageSizeL roiSize, float lowThresh, float highThresh, NormKind norm, uint8_t* pBuffer);

/* Canny edges of an 8u image with built-in derivatives: DerivSobel with
 * Mask3x3 or Mask5x5, or DerivScharr with Mask3x3 (dx right minus left, dy
 * below minus above); pixels outside the region by the border word
 * (BorderReplicate or BorderConstant with borderValue, each with any
 * in-memory flags, or BorderInMemAll). Magnitude NormL1 (|dx| + |dy|) or
 * NormL2 (the root of dx^2 + dy^2 in single precision); a magnitude not
 * above low is dropped, a kept maximum above high seeds an edge; edges grow
 * through 8-connected maxima. The destination gets 255 on edges, 0
 * elsewhere. Steps in bytes, not checked. GetSize: pBuffer bytes for the
 * region and mask (the kernel and data type arguments are not examined).
 * Errors in order: StatusBadMaskSize, StatusNullPointer, StatusBadSize,
 * StatusBadArgument (kernel, norm, thresholds 0 <= low <= high),
 * StatusBadBorderType. */
OVK_API StatusCode ovkiCannyBorderGetSize(ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode mask, DataTypeCode dataType, int* pBufferSize);
OVK_API StatusCode ovkiCannyBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, float lowThresh, float highThresh, NormKind norm, uint8_t* pBuffer);

/* Harris corner response: every pixel gets scale * (det - k * trace^2) of
 * the structure tensor of Gx, Gy summed over an avgWndSize x avgWndSize
 * window (reaching (n-1)/2 pixels before and n/2 after the pixel).
 * Derivatives: DerivSobel (Mask3x3, Mask5x5), DerivScharr (Mask3x3) or
 * DerivCentral (unscaled neighbour differences); 8u sources give integer
 * derivatives. Border word: BorderReplicate, BorderMirror or BorderConstant
 * (borderValue feeds the derivatives; the products are framed with 0),
 * each with any in-memory flags, or BorderInMemAll. Steps in bytes
 * (destination, and 32f source, multiples of 4); not in place. pBuffer:
 * ovkiHarrisCornerGetBufferSize bytes for the same region, mask and window
 * (Type8u or Type32f, one channel). Errors in order: StatusNullPointer,
 * StatusBadSize, StatusStepNotElementMultiple, StatusBadDerivativeKernel,
 * StatusBadMaskSize, StatusBadBorderType, StatusBadSize (window below 1),
 * StatusBadStep (negative), StatusInPlaceRefused. */
OVK_API StatusCode ovkiHarrisCornerGetBufferSize(ImageSize roiSize, MaskSizeCode mask, int avgWndSize, DataTypeCode dataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiHarrisCorner_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode filterMask, int avgWndSize, float k, float scale, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiHarrisCorner_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode filterMask, int avgWndSize, float k, float scale, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);

/* Line suppression: the structure tensor of the source as for Harris (same
 * derivatives, window, in-memory flags and product framing); the
 * destination takes the feature pixel where threshold * det is not below
 * trace^2 of the window means (a flat window passes, a straight edge does
 * not), else 0. Border word: BorderReplicate or BorderConstant with any
 * in-memory flags, or BorderInMemAll. Steps in bytes; the destination may
 * not be the feature image. pBuffer: ovkiLineSuppressionGetBufferSize bytes
 * (the Harris query, Type8u). Errors in order: StatusNullPointer,
 * StatusBadSize, StatusBadDerivativeKernel, StatusBadMaskSize,
 * StatusBadBorderType, StatusBadSize (window below 1), StatusBadStep
 * (negative), StatusInPlaceRefused. */
OVK_API StatusCode ovkiLineSuppressionGetBufferSize(ImageSize roiSize, MaskSizeCode mask, int avgWndSize, DataTypeCode dataType, int numChannels, int* pBufferSize);
OVK_API StatusCode ovkiLineSuppression_8u_C1R(const uint8_t* pSrc, int srcStep, const uint8_t* pFeature, int featureStep, uint8_t* pDst, int dstStep, ImageSize roiSize, DerivativeKernel filterType, MaskSizeCode filterMask, int avgWndSize, float threshold, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);

/* Eigenvalues of the structure tensor: Dx and Dy from fixed filters
 * (EigenKernelSobel: Sobel vertical and horizontal masks, aperture 3 or 5;
 * EigenKernelScharr: Scharr, aperture 3; EigenKernelSobelNeg: negated
 * Sobel vertical mask), the products Dx^2, Dx*Dy, Dy^2 averaged over a
 * 3x3 or 5x5 window (avgWindow), scaled by 1 / (255 * 4^(aperture - 1))
 * (times 0.6125 for Scharr). MinEigenVal writes the smaller eigenvalue of
 * every pixel; EigenValsVecs six floats per pixel: lambda1 >= lambda2, the
 * unit eigenvector of lambda1, that of lambda2 (all zero for a degenerate
 * tensor, (0, 1) and (1, 0) for a diagonal one). Plain forms replicate the
 * border; Border forms take the border word (BorderReplicate, BorderMirror,
 * BorderConstant with borderValue, in-memory flags) for the derivatives and
 * its kind for the window means. Steps in bytes (destination, and 32f
 * source, multiples of 4). pBuffer: the GetBufferSize bytes for the region,
 * aperture and window. Errors in order: StatusNullPointer, StatusBadSize,
 * StatusBadStep, StatusStepNotElementMultiple, StatusBadArgument (kernel),
 * StatusBadSize (aperture, window), StatusBadBorderType, then the status of
 * a failing filter. */
typedef int32_t EigenKernelType;
enum { EigenKernelSobel = 0, EigenKernelScharr = 1, EigenKernelSobelNeg = 2 };
OVK_API StatusCode ovkiMinEigenValGetBufferSize_8u32f_C1R(ImageSize roiSize, int apertureSize, int avgWindow, int* pBufferSize);
OVK_API StatusCode ovkiMinEigenValGetBufferSize_32f_C1R(ImageSize roiSize, int apertureSize, int avgWindow, int* pBufferSize);
OVK_API StatusCode ovkiEigenValsVecsGetBufferSize_8u32f_C1R(ImageSize roiSize, int apertureSize, int avgWindow, int* pBufferSize);
OVK_API StatusCode ovkiEigenValsVecsGetBufferSize_32f_C1R(ImageSize roiSize, int apertureSize, int avgWindow, int* pBufferSize);
OVK_API StatusCode ovkiMinEigenVal_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pMinEigenVal, int minValStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, uint8_t* pBuffer);
OVK_API StatusCode ovkiMinEigenVal_32f_C1R(const float* pSrc, int srcStep, float* pMinEigenVal, int minValStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, uint8_t* pBuffer);
OVK_API StatusCode ovkiMinEigenValBorder_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pMinEigenVal, int minValStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiMinEigenValBorder_32f_C1R(const float* pSrc, int srcStep, float* pMinEigenVal, int minValStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, BorderType borderType, float borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiEigenValsVecs_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pEigenVV, int eigStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, uint8_t* pBuffer);
OVK_API StatusCode ovkiEigenValsVecs_32f_C1R(const float* pSrc, int srcStep, float* pEigenVV, int eigStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, uint8_t* pBuffer);
OVK_API StatusCode ovkiEigenValsVecsBorder_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pEigenVV, int eigStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer);
OVK_API StatusCode ovkiEigenValsVecsBorder_32f_C1R(const float* pSrc, int srcStep, float* pEigenVV, int eigStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, BorderType borderType, float borderValue, uint8_t* pBuffer);

/* Hough lines rho = x cos(theta) + y sin(theta) (x, y from the region's
 * first pixel) through the nonzero pixels of a feature image. delta holds
 * the distance and angle steps: angles k * delta.theta for k = 0 ..
 * trunc(3.14159 / delta.theta), distances (i - (nR - 1) / 2) * delta.rho
 * with nR = trunc((2 (W + H) + 1) / delta.rho); votes outside those bins
 * are dropped. The standard transform returns up to maxLineCount local
 * maxima with more than threshold votes, strongest first (equal votes by
 * angle, then distance); the Region form only lines inside dstRoi[0] (rho,
 * theta minimum) to dstRoi[1] (maximum), whose angles it clamps to
 * [0, 3.14159] and writes back. pBuffer: GetSize bytes (StatusOverflowMet
 * when the size does not fit an int). The probabilistic transform draws
 * the features in a fixed pseudo-random order, follows every line with at
 * least threshold votes through gaps of up to lineGap pixels and returns
 * the segments {x1, y1, x2, y2} at least lineLength long in x or y, up to
 * maxLineCount (StatusOutputFull when more are found); its record comes
 * from ProbLineInit (ProbLineGetSize: record and buffer bytes, any
 * alignment; regions up to 65536 on a side). Errors: StatusNullPointer,
 * StatusBadStep, StatusBadSize, StatusBadArgument (steps, threshold,
 * lengths), StatusBadRange (inverted window). */
typedef struct { float rho; float theta; } PolarPoint;
typedef struct HoughProbSpec HoughProbSpec;
OVK_API StatusCode ovkiHoughLineGetSize_8u_C1R(ImageSize roiSize, PolarPoint delta, int maxLineCount, int* pBufSize);
OVK_API StatusCode ovkiHoughLine_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, PolarPoint delta, int threshold, PolarPoint* pLine, int maxLineCount, int* pLineCount, uint8_t* pBuffer);
OVK_API StatusCode ovkiHoughLine_Region_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, PolarPoint delta, PolarPoint* pLine, PolarPoint dstRoi[2], int maxLineCount, int* pLineCount, int threshold, uint8_t* pBuffer);
OVK_API StatusCode ovkiHoughProbLineGetSize_8u_C1R(ImageSize roiSize, PolarPoint delta, int* pSpecSize, int* pBufSize);
OVK_API StatusCode ovkiHoughProbLineInit_8u32f_C1R(ImageSize roiSize, PolarPoint delta, AlgorithmHint hint, HoughProbSpec* pSpec);
OVK_API StatusCode ovkiHoughProbLine_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, int threshold, int lineLength, int lineGap, ImagePoint* pLine, int maxLineCount, int* pLineCount, uint8_t* pBuffer, const HoughProbSpec* pSpec);
/* Local extrema of a one-channel int32 or float image, listed in raster
   order into pPeak (at most maxPeakCount points {x, y} relative to pSrc;
   *pPeakCount the number written; a full list ends the scan with
   StatusOk). A pixel at least borderWidth pixels from every edge is a peak
   when its magnitude exceeds threshold and it equals the largest (a
   positive value) or smallest (zero or negative) value of its neighbourhood
   (NeighbourNormInf: the 3x3 square; NeighbourNormL1: the pixel and its
   four edge neighbours); ties count. 32f: equal within 2^-126; a NaN pixel
   is never a peak. pBuffer: the GetBufferSize bytes for the width, any
   alignment (widths whose size leaves int32: StatusSizeBeyondIntRange).
   Errors in order: StatusNullPointer, StatusBadSize (sizes, maxPeakCount,
   borderWidth below 1 or above half a side), StatusBadStep,
   StatusStepNotElementMultiple, StatusBadArgument (norm); nothing is
   written then. */
typedef int32_t NeighbourNorm;
enum { NeighbourNormInf = 0, NeighbourNormL1 = 1 };
OVK_API StatusCode ovkiFindPeaks3x3GetBufferSize_32s_C1R(int roiWidth, int* pBufferSize);
OVK_API StatusCode ovkiFindPeaks3x3GetBufferSize_32f_C1R(int roiWidth, int* pBufferSize);
OVK_API StatusCode ovkiFindPeaks3x3_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize roiSize, int32_t threshold, ImagePoint* pPeak, int maxPeakCount, int* pPeakCount, NeighbourNorm norm, int borderWidth, uint8_t* pBuffer);
OVK_API StatusCode ovkiFindPeaks3x3_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float threshold, ImagePoint* pPeak, int maxPeakCount, int* pPeakCount, NeighbourNorm norm, int borderWidth, uint8_t* pBuffer);

#ifdef __cplusplus
}
#endif

#endif /* OVKCV_H */
