// Deconvolution of float images by a known K x K kernel: in the frequency
// domain through one power-of-two block (FFT) and iteratively in the spatial
// domain (Lucy-Richardson). Both states live in caller memory with their
// header at the caller's pointer itself (read and written through copies),
// hold every working plane, and serve one run at a time.
#ifndef OVK_IMAGE_TRANSFORM_DECONV_DECONV_H
#define OVK_IMAGE_TRANSFORM_DECONV_DECONV_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::image::deconv {

StatusCode deconvFftGetSize(int numChannels, int kernelSize, int order, int* pSize);
StatusCode deconvFftInit(int ch, std::uint8_t* pState, const float* pKernel, int kernelSize, int order,
                         float threshold);
StatusCode deconvFft(int ch, const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi,
                     std::uint8_t* pState);

StatusCode deconvLrGetSize(int numChannels, int kernelSize, ImageSize maxRoi, int* pSize);
StatusCode deconvLrInit(int ch, std::uint8_t* pState, const float* pKernel, int kernelSize, ImageSize maxRoi,
                        float threshold);
StatusCode deconvLr(int ch, const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, int numIter,
                    std::uint8_t* pState);

}  // namespace ovk::image::deconv

#endif
