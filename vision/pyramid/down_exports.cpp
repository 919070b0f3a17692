// Exported layer-down size queries, Inits and operations.
#include "ovkcv.h"
#include "vision/pyramid/down.h"

using namespace ovk::vision::pyramid;

extern "C" {

// Exposes the layer-down templates to C callers as triples of size query, Init and operation, one
// triple for each pixel type, channel count and size form. A caller asks for the sizes, allocates
// the blocks, runs Init and hands the resulting state to the operation. The template arguments are
// the whole difference between the triples: they fix the tap type, the byte formula and, through
// the last flag, 32-bit or 64-bit sizes. The state lives inside pStateMem, so that block has to
// outlive the last operation, whereas pBuffer carries the level chain during Init and is not kept.
OVK_API StatusCode ovkiPyramidLayerDownGetSize_8u_C1R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate) { return layerDownGetSize<uint8_t, 1, false>(srcRoi, kernelSize, pStateSize, pBufSize, rate); }
// Taps are normalised to 8192 from the centre and left half: 1 4 6 4 1 has sum 16 and is stored as
// 512 2048 3072 2048 512. A differing right half yields StatusKernelNotSymmetric, yet the state is
// complete and *ppState is set.
OVK_API StatusCode ovkiPyramidLayerDownInit_8u_C1R(PyramidLayerDownState** ppState, ImageSize srcRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate) { return layerDownInit<uint8_t, 1, false>(ppState, srcRoi, pKernel, kernelSize, mode, pStateMem, pBuffer, rate); }
OVK_API StatusCode ovkiPyramidLayerDown_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState) { return layerDown<uint8_t, 1, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
// When kernelSize is not smaller than both extents, *pBufSize is left unwritten and Init accepts a
// null pBuffer. Otherwise it is 8 bytes times the longer side whatever the channel count: an 8x8
// roi with 5 taps gives 64.
OVK_API StatusCode ovkiPyramidLayerDownGetSize_8u_C3R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate) { return layerDownGetSize<uint8_t, 3, false>(srcRoi, kernelSize, pStateSize, pBufSize, rate); }
OVK_API StatusCode ovkiPyramidLayerDownInit_8u_C3R(PyramidLayerDownState** ppState, ImageSize srcRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate) { return layerDownInit<uint8_t, 3, false>(ppState, srcRoi, pKernel, kernelSize, mode, pStateMem, pBuffer, rate); }
OVK_API StatusCode ovkiPyramidLayerDown_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState) { return layerDown<uint8_t, 3, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
OVK_API StatusCode ovkiPyramidLayerDownGetSize_16u_C1R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate) { return layerDownGetSize<uint16_t, 1, false>(srcRoi, kernelSize, pStateSize, pBufSize, rate); }
// 16-bit taps are scaled to 4096 instead of 8192, so 1 4 6 4 1 becomes 256 1024 1536 1024 256.
OVK_API StatusCode ovkiPyramidLayerDownInit_16u_C1R(PyramidLayerDownState** ppState, ImageSize srcRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate) { return layerDownInit<uint16_t, 1, false>(ppState, srcRoi, pKernel, kernelSize, mode, pStateMem, pBuffer, rate); }
OVK_API StatusCode ovkiPyramidLayerDown_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoi, uint16_t* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState) { return layerDown<uint16_t, 1, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
OVK_API StatusCode ovkiPyramidLayerDownGetSize_16u_C3R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate) { return layerDownGetSize<uint16_t, 3, false>(srcRoi, kernelSize, pStateSize, pBufSize, rate); }
OVK_API StatusCode ovkiPyramidLayerDownInit_16u_C3R(PyramidLayerDownState** ppState, ImageSize srcRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate) { return layerDownInit<uint16_t, 3, false>(ppState, srcRoi, pKernel, kernelSize, mode, pStateMem, pBuffer, rate); }
OVK_API StatusCode ovkiPyramidLayerDown_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoi, uint16_t* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState) { return layerDown<uint16_t, 3, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
// A byte count beyond INT32_MAX returns StatusSizeBeyondIntRange with both outputs untouched; the
// _L query has 64-bit counts and skips that test.
OVK_API StatusCode ovkiPyramidLayerDownGetSize_32f_C1R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate) { return layerDownGetSize<float, 1, false>(srcRoi, kernelSize, pStateSize, pBufSize, rate); }
// Float taps are divided by their sum unless its magnitude is at most FLT_MIN, in which case they
// are stored as given.
OVK_API StatusCode ovkiPyramidLayerDownInit_32f_C1R(PyramidLayerDownState** ppState, ImageSize srcRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate) { return layerDownInit<float, 1, false>(ppState, srcRoi, pKernel, kernelSize, mode, pStateMem, pBuffer, rate); }
OVK_API StatusCode ovkiPyramidLayerDown_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoi, float* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState) { return layerDown<float, 1, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
OVK_API StatusCode ovkiPyramidLayerDownGetSize_32f_C3R(ImageSize srcRoi, int kernelSize, int* pStateSize, int* pBufSize, float rate) { return layerDownGetSize<float, 3, false>(srcRoi, kernelSize, pStateSize, pBufSize, rate); }
OVK_API StatusCode ovkiPyramidLayerDownInit_32f_C3R(PyramidLayerDownState** ppState, ImageSize srcRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate) { return layerDownInit<float, 3, false>(ppState, srcRoi, pKernel, kernelSize, mode, pStateMem, pBuffer, rate); }
OVK_API StatusCode ovkiPyramidLayerDown_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoi, float* pDst, int dstStep, ImageSize dstRoi, PyramidLayerDownState* pState) { return layerDown<float, 3, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
// Chain entries are ImageSizeL here, so the buffer takes 16 bytes times the longer side.
OVK_API StatusCode ovkiPyramidLayerDownGetSize_32f_C1R_L(ImageSizeL srcRoi, int kernelSize, int64_t* pStateSize, int64_t* pBufSize, float rate) { return layerDownGetSize<float, 1, true>(srcRoi, kernelSize, pStateSize, pBufSize, rate); }
OVK_API StatusCode ovkiPyramidLayerDownInit_32f_C1R_L(PyramidLayerDownState** ppState, ImageSizeL srcRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, uint8_t* pBuffer, float rate) { return layerDownInit<float, 1, true>(ppState, srcRoi, pKernel, kernelSize, mode, pStateMem, pBuffer, rate); }
// The state record notes pixel type and channels but not the size form, so the caller has to pair
// this operation with a state from the _L Init.
OVK_API StatusCode ovkiPyramidLayerDown_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoi, float* pDst, int64_t dstStep, ImageSizeL dstRoi, PyramidLayerDownState* pState) { return layerDown<float, 1, true>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }

}  // extern "C"
