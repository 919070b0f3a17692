// Exported sums and means of image channels, and the internal AC4 members.
#include "image/stats/sum.h"
#include "ovki.h"

using namespace ovk::image::stats;

extern "C" {

// Binds C-callable names to the sum and mean templates, one pixel type and layout per name.
// Integer sums become double only at the end, while float sums choose their accumulator from the
// hint and the width. A mean runs the matching sum into a local array and scales it, so pMean
// stays unwritten on failure. The four-element variants at the end have C++ linkage and return
// three results.
OVK_API StatusCode ovkiSum_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<uint8_t, kC1>(pSrc, srcStep, roiSize, pSum); }
OVK_API StatusCode ovkiSum_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<uint8_t, kC3>(pSrc, srcStep, roiSize, pSum); }
OVK_API StatusCode ovkiSum_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<uint8_t, kC4>(pSrc, srcStep, roiSize, pSum); }
// A 32-bit lane takes 2147483647 / 65535 = 32768 samples before it is flushed, so rows are cut
// into pieces of at most 32768 * 48 = 1572864 elements.
OVK_API StatusCode ovkiSum_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<uint16_t, kC1>(pSrc, srcStep, roiSize, pSum); }
OVK_API StatusCode ovkiSum_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<uint16_t, kC3>(pSrc, srcStep, roiSize, pSum); }
OVK_API StatusCode ovkiSum_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<uint16_t, kC4>(pSrc, srcStep, roiSize, pSum); }
// Signed samples use signed lanes and a magnitude bound of 32768, for -32768, which allows 65535
// samples per lane between flushes.
OVK_API StatusCode ovkiSum_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<int16_t, kC1>(pSrc, srcStep, roiSize, pSum); }
OVK_API StatusCode ovkiSum_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<int16_t, kC3>(pSrc, srcStep, roiSize, pSum); }
OVK_API StatusCode ovkiSum_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<int16_t, kC4>(pSrc, srcStep, roiSize, pSum); }
// Without HintAccurate, a region wider than 16 keeps the same float lanes over all rows; a lane at
// 16777216 no longer changes when 1.0 is added.
OVK_API StatusCode ovkiSum_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, double* pSum, AlgorithmHint hint) { return sum32f<kC1>(pSrc, srcStep, roiSize, pSum, hint); }
// Without HintAccurate, a region 14 pixels wide starts new float lanes on each row and adds the
// row sums in double; at 13 pixels the lanes themselves are double.
OVK_API StatusCode ovkiSum_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, double* pSum, AlgorithmHint hint) { return sum32f<kC3>(pSrc, srcStep, roiSize, pSum, hint); }
OVK_API StatusCode ovkiSum_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pSum, AlgorithmHint hint) { return sum32f<kC4>(pSrc, srcStep, roiSize, pSum, hint); }
// A null pMean is rejected before the source and size are checked.
OVK_API StatusCode ovkiMean_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<uint8_t, kC1>(pSrc, srcStep, roiSize, pMean); }
// The channels share one reciprocal: for 4 x 2 pixels and a channel sum of 20, the result is 20 *
// 0.125 = 2.5. Its rounding can make the last bit differ from a direct division.
OVK_API StatusCode ovkiMean_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<uint8_t, kC3>(pSrc, srcStep, roiSize, pMean); }
OVK_API StatusCode ovkiMean_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<uint8_t, kC4>(pSrc, srcStep, roiSize, pMean); }
OVK_API StatusCode ovkiMean_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<uint16_t, kC1>(pSrc, srcStep, roiSize, pMean); }
OVK_API StatusCode ovkiMean_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<uint16_t, kC3>(pSrc, srcStep, roiSize, pMean); }
OVK_API StatusCode ovkiMean_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<uint16_t, kC4>(pSrc, srcStep, roiSize, pMean); }
OVK_API StatusCode ovkiMean_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<int16_t, kC1>(pSrc, srcStep, roiSize, pMean); }
OVK_API StatusCode ovkiMean_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<int16_t, kC3>(pSrc, srcStep, roiSize, pMean); }
OVK_API StatusCode ovkiMean_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<int16_t, kC4>(pSrc, srcStep, roiSize, pMean); }
OVK_API StatusCode ovkiMean_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, AlgorithmHint hint) { return mean32f<kC1>(pSrc, srcStep, roiSize, pMean, hint); }
OVK_API StatusCode ovkiMean_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, AlgorithmHint hint) { return mean32f<kC3>(pSrc, srcStep, roiSize, pMean, hint); }
OVK_API StatusCode ovkiMean_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, AlgorithmHint hint) { return mean32f<kC4>(pSrc, srcStep, roiSize, pMean, hint); }

}  // extern "C"

namespace ovk {

// Alpha is accumulated in its own lanes and then left out, so pSum needs room for three doubles
// only.
StatusCode ownovkiSum_8u_AC4R(const std::uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<std::uint8_t, kAC4>(pSrc, srcStep, roiSize, pSum); }
StatusCode ownovkiSum_16u_AC4R(const std::uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum) { return sum<std::uint16_t, kAC4>(pSrc, srcStep, roiSize, pSum); }
// The narrow-width threshold is 0 for this layout, so even a one-pixel region uses float lanes
// unless the hint is HintAccurate.
StatusCode ownovkiSum_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pSum, AlgorithmHint hint) { return sum32f<kAC4>(pSrc, srcStep, roiSize, pSum, hint); }
StatusCode ownovkiMean_8u_AC4R(const std::uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<std::uint8_t, kAC4>(pSrc, srcStep, roiSize, pMean); }
StatusCode ownovkiMean_16u_AC4R(const std::uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean) { return mean<std::uint16_t, kAC4>(pSrc, srcStep, roiSize, pMean); }
// The hint affects only the sum; the scaling is done in double either way.
StatusCode ownovkiMean_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, AlgorithmHint hint) { return mean32f<kAC4>(pSrc, srcStep, roiSize, pMean, hint); }

}  // namespace ovk
