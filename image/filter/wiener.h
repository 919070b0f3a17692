// Wiener filter: every pixel is pulled towards the mean of its mask
// neighbourhood by the share of the local scatter that the noise explains,
//   dst = m + (x - m) * (V' - v) / V',
// with m and V the neighbourhood's mean and scatter (N times its variance),
// V' = max(V, v) and v the channel's noise in scatter units. The noise is
// given per channel as a fraction of the squared full scale, or estimated as
// the mean local scatter and written back. The source neighbourhood of the
// whole region must be readable; no border is built.
#ifndef OVK_IMAGE_FILTER_WIENER_H
#define OVK_IMAGE_FILTER_WIENER_H

#include <cstdint>

#include "image/stats/sum.h"
#include "ovktypes.h"

namespace ovk::image::filter {

// Work-buffer bytes for a region, mask and channel count (1, 3 or 4).
StatusCode wienerBufferSize(ImageSize roi, ImageSize mask, int channels, int* pSize);

// L: stats::kC1, kC3, kC4 or kAC4 (alpha kept); T: uint8_t, int16_t, float.
template <class T, int L>
StatusCode filterWiener(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, ImageSize mask,
                        ImagePoint anchor, float* pNoise, std::uint8_t* pBuffer);

}  // namespace ovk::image::filter

#endif  // OVK_IMAGE_FILTER_WIENER_H
