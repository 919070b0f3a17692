// Exported Gaussian-mixture background model.
#include "ovkcv.h"
#include "vision/motion/fgmm.h"

using namespace ovk::vision::motion;

extern "C" {

// C entry points that pass their arguments unchanged to the fgmm functions and return the
// resulting status. One state block links them: the size query tells how much memory it takes,
// init fills it, and the foreground and background calls then work on it with the same image size.
OVK_API StatusCode ovkiFGMMGetBufferSize_8u_C3R(ImageSize roiSize, int maxComponents, int* pSize) { return fgmmGetBufferSize(roiSize, maxComponents, pSize); }
OVK_API StatusCode ovkiFGMMInit_8u_C3R(ImageSize roiSize, int maxComponents, const FgmmModel* pModel, FgmmState* pState) { return fgmmInit(roiSize, maxComponents, pModel, pState); }
OVK_API StatusCode ovkiFGMMForeground_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, FgmmState* pState, const FgmmModel* pModel, double learningRate) { return fgmmForeground(pSrc, srcStep, pDst, dstStep, roiSize, pState, pModel, learningRate); }
OVK_API StatusCode ovkiFGMMBackground_8u_C3R(uint8_t* pDst, int dstStep, ImageSize roiSize, FgmmState* pState) { return fgmmBackground(pDst, dstStep, roiSize, pState); }

}  // extern "C"
