// Exported row and column pipelines and their buffer-size queries.
#include "ovkcv.h"
#include "vision/pipeline/pipeline.h"
#include "vision/pipeline/columns16s.h"
#include "vision/pipeline/columns16u.h"
#include "vision/pipeline/columns_low.h"
#include "vision/pipeline/rows16s.h"
#include "vision/pipeline/rows16u.h"
#include "vision/pipeline/rows32f3.h"
#include "vision/pipeline/rows8u.h"
#include "vision/pipeline/rows8u3.h"
#include "vision/pipeline/rows_low.h"

using namespace ovk::vision::pipeline;

extern "C" {

// The wrappers hold no logic of their own: the enumerator tells rowBufferSize which pipeline is
// asked about, since neither the element type nor the channel count is among the arguments, and
// its status goes back to the caller unchanged. An enumerator that doesn't match the pipeline
// later called would still compile, so keep the two in step.
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::k8u16sC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::k8u16sC3, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::k16sC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::k16sC3, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_16u_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::k16uC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_16u_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::k16uC3, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_32f_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::k32fC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_32f_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::k32fC3, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_Low_16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::kLow16sC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterRowBorderPipelineGetBufferSize_Low_16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return rowBufferSize(RowQuery::kLow16sC3, roiSize, kernelSize, pBufferSize); }
// Both 32f column queries pass the same enumerator, so one and three channels get the same answer
// for equal roiSize and kernelSize. The row queries and the integer column queries tell the
// channel counts apart.
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_32f_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k32f, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_32f_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k32f, roiSize, kernelSize, pBufferSize); }
// columnPipeline16u fills this buffer with eight float copies of a tap, 32 bytes a tap, starting
// at the first multiple of 16. Five taps thus take 160 bytes plus up to 15 skipped for alignment,
// 175 at most; a change to that layout has to be matched by the size reported here.
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16u_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k16uC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16u_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k16uC3, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k16sC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k16sC3, roiSize, kernelSize, pBufferSize); }
// Shares the enumerator of the 16s destination, as does the 16s8s query below: all three
// destinations run through columnPipeline16s, whose filtering keeps its weights in locals and
// hands the buffer only to the argument check.
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s8u_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k16sC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s8u_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k16sC3, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s8s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k16sC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_16s8s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::k16sC3, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_Low_16s_C1R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::kLow16sC1, roiSize, kernelSize, pBufferSize); }
OVK_API StatusCode ovkiFilterColumnPipelineGetBufferSize_Low_16s_C3R(ImageSize roiSize, int kernelSize, int* pBufferSize) { return columnBufferSize(ColumnQuery::kLow16sC3, roiSize, kernelSize, pBufferSize); }
// The result goes out through an array of row pointers, not a pointer and a step. That is the form
// in which the 16s column pipelines take ppSrc, so the rows of this pass can serve as their window
// rows.
OVK_API StatusCode ovkiFilterRowBorderPipeline_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, uint8_t borderValue, int divisor, uint8_t* pBuffer) { return rowPipeline8u16sC1(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, borderValue, divisor, pBuffer); }
// The float variants take no divisor, so any scaling has to be in the taps already.
OVK_API StatusCode ovkiFilterRowBorderPipeline_32f_C1R(const float* pSrc, int srcStep, float** ppDst, ImageSize roiSize, const float* pKernel, int kernelSize, int xAnchor, BorderType borderType, float borderValue, uint8_t* pBuffer) { return rowPipeline32fC1(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, borderValue, pBuffer); }
// The channel count is a template argument, fixed here by the exported name; it must agree with
// the C1 or C3 of that name because no run-time argument carries it.
OVK_API StatusCode ovkiFilterColumnPipeline_32f_C1R(const float* const* ppSrc, float* pDst, int dstStep, ImageSize roiSize, const float* pKernel, int kernelSize, uint8_t* pBuffer) { return columnPipeline32f<1>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, pBuffer); }
OVK_API StatusCode ovkiFilterColumnPipeline_32f_C3R(const float* const* ppSrc, float* pDst, int dstStep, ImageSize roiSize, const float* pKernel, int kernelSize, uint8_t* pBuffer) { return columnPipeline32f<3>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, pBuffer); }

// Output row y reads ppSrc[y] to ppSrc[y + kernelSize - 1], so the array needs height + kernelSize
// - 1 pointers: 8 for 4 rows and 5 taps. With taps 1, 2, 1 and divisor 4, the column 0, 3, 0 sums
// to 1.5 and gives 2 under round-to-nearest-even, while 0, 1, 0 gives 0.5 and so 0. Negative sums
// end at 0, large ones at 255.
OVK_API StatusCode ovkiFilterColumnPipeline_16s8u_C1R(const int16_t* const* ppSrc, uint8_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipeline16s<uint8_t, 1>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// Channels never mix, as a column only combines equal positions of different rows; the row is
// simply three times as long. The 256-element limit for the special three-tap order counts those
// elements: width 85 makes 255 and keeps it, width 86 makes 258 and takes the plain chain in tap
// order.
OVK_API StatusCode ovkiFilterColumnPipeline_16s8u_C3R(const int16_t* const* ppSrc, uint8_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipeline16s<uint8_t, 3>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// dstStep is in bytes and is halved to step through int16_t rows. Rounding depends on the position
// in the row: with five taps and width 20, elements 0 to 15 are rounded and 16 to 19 truncated, so
// a quotient of 2.75 gives 3 in the first part and 2 in the last.
OVK_API StatusCode ovkiFilterColumnPipeline_16s_C1R(const int16_t* const* ppSrc, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipeline16s<int16_t, 1>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// The groups of sixteen count elements, not pixels, so the change from rounding to truncation can
// fall inside a pixel. Width 7 with five taps has 21 elements: element 15, the first channel of
// pixel 5, is rounded, while its other two channels, elements 16 and 17, are truncated.
OVK_API StatusCode ovkiFilterColumnPipeline_16s_C3R(const int16_t* const* ppSrc, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipeline16s<int16_t, 3>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// Results saturate to -128 ... 127. The order of the float additions is part of the result, since
// another order can change the last bit and tip a value near a half the other way; five taps here
// therefore don't share the single chain of the 8u destination.
OVK_API StatusCode ovkiFilterColumnPipeline_16s8s_C1R(const int16_t* const* ppSrc, int8_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipeline16s<int8_t, 1>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
OVK_API StatusCode ovkiFilterColumnPipeline_16s8s_C3R(const int16_t* const* ppSrc, int8_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipeline16s<int8_t, 3>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// Unlike the 16s column pipelines, this one writes its taps into pBuffer while it runs, so calls
// running at the same time need separate buffers. With five taps and width 10, elements 0 to 7 are
// rounded and 8 and 9 truncated; with three taps the whole row is rounded.
OVK_API StatusCode ovkiFilterColumnPipeline_16u_C1R(const uint16_t* const* ppSrc, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipeline16u<1>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// Here the groups of eight count elements too: width 5 gives 15, and for lengths other than three
// the first two channels of pixel 2 (elements 6 and 7) are rounded but its third (element 8) is
// truncated.
OVK_API StatusCode ovkiFilterColumnPipeline_16u_C3R(const uint16_t* const* ppSrc, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipeline16u<3>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// The divisor becomes a truncated 14-bit fraction: 3 gives 5461, so a sum of 300 yields 300 x 5461
// >> 14 = 99, not 100. Sums beyond 16 bits depend on the column: with divisor 2 (scale 8192),
// 40000 wraps to -25536 and gives -12768 in a block column, but 20000 in the columns after the
// blocks.
OVK_API StatusCode ovkiFilterColumnPipeline_Low_16s_C1R(const int16_t* const* ppSrc, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipelineLow16s<1>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// For three and five taps the block width follows the addresses of the rows. Width 8 makes 24
// elements: with all rows at multiples of 16 bytes, 16 are block columns and 8 are not; otherwise
// all 24 are. Moving a buffer can therefore change results where the two rules differ.
OVK_API StatusCode ovkiFilterColumnPipeline_Low_16s_C3R(const int16_t* const* ppSrc, int16_t* pDst, int dstStep, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int divisor, uint8_t* pBuffer) { return columnPipelineLow16s<3>(ppSrc, pDst, dstStep, roiSize, pKernel, kernelSize, divisor, pBuffer); }
// The template takes the border by pointer for both channel counts, so the single value is passed
// as the address of this wrapper's own parameter. That address is good only until the call
// returns, and must not be kept.
OVK_API StatusCode ovkiFilterRowBorderPipeline_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t** ppDst, ImageSize roiSize, const uint16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, uint16_t borderValue, int divisor, uint8_t* pBuffer) { return rowPipeline16u<1>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, &borderValue, divisor, pBuffer); }
OVK_API StatusCode ovkiFilterRowBorderPipeline_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t** ppDst, ImageSize roiSize, const uint16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, const uint16_t* pBorderValue, int divisor, uint8_t* pBuffer) { return rowPipeline16u<3>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, pBorderValue, divisor, pBuffer); }
OVK_API StatusCode ovkiFilterRowBorderPipeline_32f_C3R(const float* pSrc, int srcStep, float** ppDst, ImageSize roiSize, const float* pKernel, int kernelSize, int xAnchor, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) { return rowPipeline32fC3(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, pBorderValue, pBuffer); }
// Passes the border value by address as the 16u one-channel wrapper does, with the same limit on
// its lifetime.
OVK_API StatusCode ovkiFilterRowBorderPipeline_Low_16s_C1R(const int16_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, int16_t borderValue, int divisor, uint8_t* pBuffer) { return rowPipelineLow16s<1>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, &borderValue, divisor, pBuffer); }
OVK_API StatusCode ovkiFilterRowBorderPipeline_Low_16s_C3R(const int16_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, const int16_t* pBorderValue, int divisor, uint8_t* pBuffer) { return rowPipelineLow16s<3>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, pBorderValue, divisor, pBuffer); }
OVK_API StatusCode ovkiFilterRowBorderPipeline_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, const uint8_t* pBorderValue, int divisor, uint8_t* pBuffer) { return rowPipeline8u16sC3(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, pBorderValue, divisor, pBuffer); }
// In contrast to the 16u and Low templates, rowPipeline16s<1> is given the border value itself,
// while the three-channel call below hands over the caller's pointer; adding an & here to match
// the others would change the argument's type.
OVK_API StatusCode ovkiFilterRowBorderPipeline_16s_C1R(const int16_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, int16_t borderValue, int divisor, uint8_t* pBuffer) { return rowPipeline16s<1>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, borderValue, divisor, pBuffer); }
OVK_API StatusCode ovkiFilterRowBorderPipeline_16s_C3R(const int16_t* pSrc, int srcStep, int16_t** ppDst, ImageSize roiSize, const int16_t* pKernel, int kernelSize, int xAnchor, BorderType borderType, const int16_t* pBorderValue, int divisor, uint8_t* pBuffer) { return rowPipeline16s<3>(pSrc, srcStep, ppDst, roiSize, pKernel, kernelSize, xAnchor, borderType, pBorderValue, divisor, pBuffer); }

}  // extern "C"
