// Exported layer-up size queries, Inits and operations.
#include "ovkcv.h"
#include "vision/pyramid/up.h"

using namespace ovk::vision::pyramid;

extern "C" {

// Gives C callers one flat, unmangled entry point for each supported pixel type and channel count,
// forwarding directly to two shared templates. A size query and its Init both run layerUpBuild,
// told apart by a bool and by which pointers are null, so the size reported and the layout built
// come from the same code. The order is size query, caller allocates that much, Init, then the
// operation through layerUp. No wrapper checks arguments or keeps data of its own; the status code
// returned is the template's.
OVK_API StatusCode ovkiPyramidLayerUpGetSize_8u_C1R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate) { return layerUpBuild<uint8_t, 1, false>(nullptr, dstRoi, nullptr, kernelSize, 0, pStateSize, nullptr, false, rate); }
// ImageSize and int are spelled out because the size pointer is passed as nullptr, from which no
// integer type can be deduced; the size query can leave them off since its pStateSize supplies the
// type. The state memory stays the caller's, so it must outlive each use of the state.
OVK_API StatusCode ovkiPyramidLayerUpInit_8u_C1R(PyramidLayerUpState** ppState, ImageSize dstRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate) { return layerUpBuild<uint8_t, 1, false, ImageSize, int>(ppState, dstRoi, pKernel, kernelSize, mode, nullptr, pStateMem, true, rate); }
// Rate, kernel and mode are not parameters here: they reach the operation only through pState, so
// changing one takes another Init.
OVK_API StatusCode ovkiPyramidLayerUp_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState) { return layerUp<uint8_t, 1, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
// Mode goes in as 0 and the kernel as null, so the size cannot depend on either. Pass the same
// dstRoi, kernelSize and rate to the Init, or the buffer may not fit what it builds.
OVK_API StatusCode ovkiPyramidLayerUpGetSize_8u_C3R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate) { return layerUpBuild<uint8_t, 3, false>(nullptr, dstRoi, nullptr, kernelSize, 0, pStateSize, nullptr, false, rate); }
// kernelSize and mode are neighbouring ints, so swapped arguments still compile.
OVK_API StatusCode ovkiPyramidLayerUpInit_8u_C3R(PyramidLayerUpState** ppState, ImageSize dstRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate) { return layerUpBuild<uint8_t, 3, false, ImageSize, int>(ppState, dstRoi, pKernel, kernelSize, mode, nullptr, pStateMem, true, rate); }
// PyramidLayerUpState is one type for all variants, so the compiler accepts a state from another
// variant's Init; pairing them is up to the caller.
OVK_API StatusCode ovkiPyramidLayerUp_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoi, uint8_t* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState) { return layerUp<uint8_t, 3, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
OVK_API StatusCode ovkiPyramidLayerUpGetSize_16u_C1R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate) { return layerUpBuild<uint16_t, 1, false>(nullptr, dstRoi, nullptr, kernelSize, 0, pStateSize, nullptr, false, rate); }
// The kernel stays signed 16-bit although the pixels are unsigned 16-bit, so a weight above 32767
// cannot be passed.
OVK_API StatusCode ovkiPyramidLayerUpInit_16u_C1R(PyramidLayerUpState** ppState, ImageSize dstRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate) { return layerUpBuild<uint16_t, 1, false, ImageSize, int>(ppState, dstRoi, pKernel, kernelSize, mode, nullptr, pStateMem, true, rate); }
OVK_API StatusCode ovkiPyramidLayerUp_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoi, uint16_t* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState) { return layerUp<uint16_t, 1, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
OVK_API StatusCode ovkiPyramidLayerUpGetSize_16u_C3R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate) { return layerUpBuild<uint16_t, 3, false>(nullptr, dstRoi, nullptr, kernelSize, 0, pStateSize, nullptr, false, rate); }
OVK_API StatusCode ovkiPyramidLayerUpInit_16u_C3R(PyramidLayerUpState** ppState, ImageSize dstRoi, const int16_t* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate) { return layerUpBuild<uint16_t, 3, false, ImageSize, int>(ppState, dstRoi, pKernel, kernelSize, mode, nullptr, pStateMem, true, rate); }
OVK_API StatusCode ovkiPyramidLayerUp_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoi, uint16_t* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState) { return layerUp<uint16_t, 3, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
OVK_API StatusCode ovkiPyramidLayerUpGetSize_32f_C1R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate) { return layerUpBuild<float, 1, false>(nullptr, dstRoi, nullptr, kernelSize, 0, pStateSize, nullptr, false, rate); }
// Float pixels take a float kernel, unlike the int16_t one of the integer variants.
OVK_API StatusCode ovkiPyramidLayerUpInit_32f_C1R(PyramidLayerUpState** ppState, ImageSize dstRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate) { return layerUpBuild<float, 1, false, ImageSize, int>(ppState, dstRoi, pKernel, kernelSize, mode, nullptr, pStateMem, true, rate); }
OVK_API StatusCode ovkiPyramidLayerUp_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoi, float* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState) { return layerUp<float, 1, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
OVK_API StatusCode ovkiPyramidLayerUpGetSize_32f_C3R(ImageSize dstRoi, int kernelSize, int* pStateSize, float rate) { return layerUpBuild<float, 3, false>(nullptr, dstRoi, nullptr, kernelSize, 0, pStateSize, nullptr, false, rate); }
OVK_API StatusCode ovkiPyramidLayerUpInit_32f_C3R(PyramidLayerUpState** ppState, ImageSize dstRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate) { return layerUpBuild<float, 3, false, ImageSize, int>(ppState, dstRoi, pKernel, kernelSize, mode, nullptr, pStateMem, true, rate); }
OVK_API StatusCode ovkiPyramidLayerUp_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoi, float* pDst, int dstStep, ImageSize dstRoi, const PyramidLayerUpState* pState) { return layerUp<float, 3, false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }
// The third template argument turns true here, together with ImageSizeL and a 64-bit size result.
OVK_API StatusCode ovkiPyramidLayerUpGetSize_32f_C1R_L(ImageSizeL dstRoi, int kernelSize, int64_t* pStateSize, float rate) { return layerUpBuild<float, 1, true>(nullptr, dstRoi, nullptr, kernelSize, 0, pStateSize, nullptr, false, rate); }
// The deduction problem is the same, but the types named must be the wide ones, ImageSizeL and
// int64_t, to agree with the matching size query. kernelSize and mode stay int.
OVK_API StatusCode ovkiPyramidLayerUpInit_32f_C1R_L(PyramidLayerUpState** ppState, ImageSizeL dstRoi, const float* pKernel, int kernelSize, int mode, uint8_t* pStateMem, float rate) { return layerUpBuild<float, 1, true, ImageSizeL, int64_t>(ppState, dstRoi, pKernel, kernelSize, mode, nullptr, pStateMem, true, rate); }
// Steps are 64-bit because long rows outgrow int: 600,000,000 floats take 2,400,000,000 bytes,
// over the 2,147,483,647 limit.
OVK_API StatusCode ovkiPyramidLayerUp_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoi, float* pDst, int64_t dstStep, ImageSizeL dstRoi, const PyramidLayerUpState* pState) { return layerUp<float, 1, true>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pState); }

}  // extern "C"
