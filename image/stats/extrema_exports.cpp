// Exported minimum, maximum and both of every channel of a region.
#include "image/stats/extrema.h"
#include "ovki.h"

using namespace ovk::image::stats;

extern "C" {

// The channel layout is carried only by the template argument. The C1, C3, C4 and AC4 wrappers of
// one element type take the same parameter types, so a wrong constant would still compile and
// misread the channels.
OVK_API StatusCode ovkiMin_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin) { return minOf<uint8_t, kC1>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax) { return maxOf<uint8_t, kC1>(pSrc, srcStep, roiSize, pMax); }
// The scan ends early only once both 0 and 255 have been found, while the separate Min call needs
// just the 0.
OVK_API StatusCode ovkiMinMax_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, uint8_t* pMax) { return minMaxOf<uint8_t, kC1>(pSrc, srcStep, roiSize, pMin, pMax); }
// pMin needs room for three values, in the channel order of the pixels. The pixels (9, 4, 7) and
// (2, 8, 7) give 2, 4, 7.
OVK_API StatusCode ovkiMin_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin) { return minOf<uint8_t, kC3>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax) { return maxOf<uint8_t, kC3>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, uint8_t* pMax) { return minMaxOf<uint8_t, kC3>(pSrc, srcStep, roiSize, pMin, pMax); }
// Four values are written. Alpha counts as a full channel, so the scan can stop early only when
// alpha has reached 0 as well.
OVK_API StatusCode ovkiMin_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin) { return minOf<uint8_t, kC4>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax) { return maxOf<uint8_t, kC4>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, uint8_t* pMax) { return minMaxOf<uint8_t, kC4>(pSrc, srcStep, roiSize, pMin, pMax); }
// Pixels are four bytes apart, yet only three minima are written. Alpha is scanned but neither
// stored nor considered by the early stop.
OVK_API StatusCode ovkiMin_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin) { return minOf<uint8_t, kAC4>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax) { return maxOf<uint8_t, kAC4>(pSrc, srcStep, roiSize, pMax); }
// pMin and pMax receive three values each, so a fourth element in the caller's arrays keeps its
// old content.
OVK_API StatusCode ovkiMinMax_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, uint8_t* pMax) { return minMaxOf<uint8_t, kAC4>(pSrc, srcStep, roiSize, pMin, pMax); }
// srcStep counts bytes, not elements: a tightly packed row of 100 pixels has a step of 200.
OVK_API StatusCode ovkiMin_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin) { return minOf<uint16_t, kC1>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax) { return maxOf<uint16_t, kC1>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, uint16_t* pMax) { return minMaxOf<uint16_t, kC1>(pSrc, srcStep, roiSize, pMin, pMax); }
OVK_API StatusCode ovkiMin_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin) { return minOf<uint16_t, kC3>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax) { return maxOf<uint16_t, kC3>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, uint16_t* pMax) { return minMaxOf<uint16_t, kC3>(pSrc, srcStep, roiSize, pMin, pMax); }
OVK_API StatusCode ovkiMin_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin) { return minOf<uint16_t, kC4>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax) { return maxOf<uint16_t, kC4>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, uint16_t* pMax) { return minMaxOf<uint16_t, kC4>(pSrc, srcStep, roiSize, pMin, pMax); }
OVK_API StatusCode ovkiMin_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin) { return minOf<uint16_t, kAC4>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax) { return maxOf<uint16_t, kAC4>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, uint16_t* pMax) { return minMaxOf<uint16_t, kAC4>(pSrc, srcStep, roiSize, pMin, pMax); }
// The comparison is signed: the lanes start at 32767 and the scan can stop at -32768. Samples -5
// and 3 give -5.
OVK_API StatusCode ovkiMin_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin) { return minOf<int16_t, kC1>(pSrc, srcStep, roiSize, pMin); }
// The lanes start at -32768 rather than 0, so a region of negative samples yields its true
// maximum: -7 and -3 give -3.
OVK_API StatusCode ovkiMax_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax) { return maxOf<int16_t, kC1>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int16_t* pMax) { return minMaxOf<int16_t, kC1>(pSrc, srcStep, roiSize, pMin, pMax); }
OVK_API StatusCode ovkiMin_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin) { return minOf<int16_t, kC3>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax) { return maxOf<int16_t, kC3>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int16_t* pMax) { return minMaxOf<int16_t, kC3>(pSrc, srcStep, roiSize, pMin, pMax); }
OVK_API StatusCode ovkiMin_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin) { return minOf<int16_t, kC4>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax) { return maxOf<int16_t, kC4>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int16_t* pMax) { return minMaxOf<int16_t, kC4>(pSrc, srcStep, roiSize, pMin, pMax); }
OVK_API StatusCode ovkiMin_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin) { return minOf<int16_t, kAC4>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax) { return maxOf<int16_t, kAC4>(pSrc, srcStep, roiSize, pMax); }
// An early stop needs both -32768 and 32767 in each of the three stored channels, whatever alpha
// holds.
OVK_API StatusCode ovkiMinMax_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int16_t* pMax) { return minMaxOf<int16_t, kAC4>(pSrc, srcStep, roiSize, pMin, pMax); }

// A region of one NaN pixel gives NaN, since the lanes are seeded from that pixel and no start
// value is mixed in.
OVK_API StatusCode ovkiMin_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin) { return minOf<float, kC1>(pSrc, srcStep, roiSize, pMin); }
// The whole region is read even after an infinity has been found, because the separate float Min
// and Max kernels have no early stop.
OVK_API StatusCode ovkiMax_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax) { return maxOf<float, kC1>(pSrc, srcStep, roiSize, pMax); }
// Rows of up to 10 pixels are compared pixel by pixel, where a NaN after the first pixel is
// ignored: the row 2, NaN, 1 gives 1 and 2.
OVK_API StatusCode ovkiMinMax_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, float* pMax) { return minMaxOf<float, kC1>(pSrc, srcStep, roiSize, pMin, pMax); }
// A lone pixel of three NaNs gives NaN, infinity, infinity. The start value is the second operand
// when it meets the NaN of channels 1 and 2, but the first operand for channel 0.
OVK_API StatusCode ovkiMin_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin) { return minOf<float, kC3>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax) { return maxOf<float, kC3>(pSrc, srcStep, roiSize, pMax); }
OVK_API StatusCode ovkiMinMax_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, float* pMax) { return minMaxOf<float, kC3>(pSrc, srcStep, roiSize, pMin, pMax); }
// A one-pixel-wide region whose channel reads 3, 1, NaN downwards gives infinity: the NaN
// displaces the 1, and the unfed second accumulator then displaces the NaN.
OVK_API StatusCode ovkiMin_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin) { return minOf<float, kC4>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax) { return maxOf<float, kC4>(pSrc, srcStep, roiSize, pMax); }
// The same column of 3, 1, NaN gives 1 and 3 here, because the pixel steps skip the NaN.
OVK_API StatusCode ovkiMinMax_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, float* pMax) { return minMaxOf<float, kC4>(pSrc, srcStep, roiSize, pMin, pMax); }
// Alpha passes through lanes of its own and is not stored, so a NaN there cannot change the three
// results.
OVK_API StatusCode ovkiMin_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin) { return minOf<float, kAC4>(pSrc, srcStep, roiSize, pMin); }
OVK_API StatusCode ovkiMax_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax) { return maxOf<float, kAC4>(pSrc, srcStep, roiSize, pMax); }
// The scan stops early only when each of the three stored channels holds both infinities; a NaN
// kept from the first pixel rules that out.
OVK_API StatusCode ovkiMinMax_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, float* pMax) { return minMaxOf<float, kAC4>(pSrc, srcStep, roiSize, pMin, pMax); }
}  // extern "C"
