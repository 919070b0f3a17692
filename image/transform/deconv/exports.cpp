// Exported deconvolutions.
#include "image/transform/deconv/deconv.h"
#include "ovki.h"

using namespace ovk::image::deconv;

namespace {
// Lets both opaque state types reach the implementation as raw bytes. A null pointer stays null,
// so the null checks behind these wrappers still work.
inline std::uint8_t* bytes(void* p) { return static_cast<std::uint8_t*>(p); }
}  // namespace

extern "C" {

OVK_API StatusCode ovkiDeconvFFTGetSize_32f(int numChannels, int kernelSize, int FFTorder, int* pSize) { return deconvFftGetSize(numChannels, kernelSize, FFTorder, pSize); }
// The channel count is fixed by the entry point from here on; only the size queries take it as an
// argument.
OVK_API StatusCode ovkiDeconvFFTInit_32f_C1R(DeconvFftState* pDeconvFFTState, const float* pKernel, int kernelSize, int FFTorder, float threshold) { return deconvFftInit(1, bytes(pDeconvFFTState), pKernel, kernelSize, FFTorder, threshold); }
OVK_API StatusCode ovkiDeconvFFTInit_32f_C3R(DeconvFftState* pDeconvFFTState, const float* pKernel, int kernelSize, int FFTorder, float threshold) { return deconvFftInit(3, bytes(pDeconvFFTState), pKernel, kernelSize, FFTorder, threshold); }
OVK_API StatusCode ovkiDeconvFFT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, DeconvFftState* pDeconvFFTState) { return deconvFft(1, pSrc, srcStep, pDst, dstStep, roiSize, bytes(pDeconvFFTState)); }
OVK_API StatusCode ovkiDeconvFFT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, DeconvFftState* pDeconvFFTState) { return deconvFft(3, pSrc, srcStep, pDst, dstStep, roiSize, bytes(pDeconvFFTState)); }
// Call order is this query, then Init on a block of that size, then any number of deconvolutions.
// maxRoi must already include the kernel overhang: a 60 x 60 image with a kernel size of 5 needs
// 64 x 64.
OVK_API StatusCode ovkiDeconvLRGetSize_32f(int numChannels, int kernelSize, ImageSize maxRoi, int* pSize) { return deconvLrGetSize(numChannels, kernelSize, maxRoi, pSize); }
OVK_API StatusCode ovkiDeconvLRInit_32f_C1R(DeconvLrState* pDeconvLR, const float* pKernel, int kernelSize, ImageSize maxRoi, float threshold) { return deconvLrInit(1, bytes(pDeconvLR), pKernel, kernelSize, maxRoi, threshold); }
// Expects the taps of the three channels interleaved, so a kernel size of 3 means 27 floats.
OVK_API StatusCode ovkiDeconvLRInit_32f_C3R(DeconvLrState* pDeconvLR, const float* pKernel, int kernelSize, ImageSize maxRoi, float threshold) { return deconvLrInit(3, bytes(pDeconvLR), pKernel, kernelSize, maxRoi, threshold); }
// The state is not const because each call rewrites the planes inside it; nothing of one call's
// estimate carries over to the next.
OVK_API StatusCode ovkiDeconvLR_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int numIter, DeconvLrState* pDeconvLR) { return deconvLr(1, pSrc, srcStep, pDst, dstStep, roiSize, numIter, bytes(pDeconvLR)); }
OVK_API StatusCode ovkiDeconvLR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int numIter, DeconvLrState* pDeconvLR) { return deconvLr(3, pSrc, srcStep, pDst, dstStep, roiSize, numIter, bytes(pDeconvLR)); }

}  // extern "C"
