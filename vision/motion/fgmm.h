// Gaussian-mixture background model of three-channel 8u video.
//
// The state sits at the caller's pointer rounded up to 32 bytes: a header,
// one count byte per pixel, then the weight, moment and order planes of
// maxComponents slots each. Slots are kept heaviest first; reordering swaps
// weights and order entries, the moment records (three means and the
// variance, one 16-byte record) stay where they are.
//
// The state remembers the image size of its init and refuses any other, and
// maxComponents is limited to 255 (the count bytes) and to sizes whose byte
// count fits an int32.
#ifndef OVK_VISION_MOTION_FGMM_H
#define OVK_VISION_MOTION_FGMM_H

#include <cstdint>

#include "ovkcv.h"

namespace ovk::vision::motion {

StatusCode fgmmGetBufferSize(ImageSize roi, std::int32_t maxComponents, std::int32_t* pSize);
StatusCode fgmmInit(ImageSize roi, std::int32_t maxComponents, const FgmmModel* pModel, FgmmState* pState);
StatusCode fgmmForeground(const std::uint8_t* pSrc, std::int32_t srcStep, std::uint8_t* pDst, std::int32_t dstStep,
                          ImageSize roi, FgmmState* pState, const FgmmModel* pModel, double learningRate);
StatusCode fgmmBackground(std::uint8_t* pDst, std::int32_t dstStep, ImageSize roi, FgmmState* pState);

}  // namespace ovk::vision::motion

#endif
