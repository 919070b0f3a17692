// Exported ramp images.
#include "image/norm/ramp.h"

using namespace ovk::image::ramp;

extern "C" {

// Binds the ramp template to C entry points for four element types in four layouts. Each call
// forwards its arguments unchanged, and imageRamp refuses a null pointer, then a step below 1,
// then an empty region, before it writes anything. The axis goes through as a plain int; a value
// that matches none of the three axes leaves the image untouched and still returns StatusOk. Only
// pixels inside the region are written, so padding at the row ends keeps its content.
OVK_API StatusCode ovkiImageRamp_8u_C1R(uint8_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<uint8_t, kC1>(pDst, dstStep, roiSize, offset, slope, axis); }
// For a horizontal ramp the w slope values are first written packed at the start of row 0, then
// spread to three channels from the last column back to the first. Going backwards matters: pixel
// x is written at elements 3x to 3x+2, which would overwrite values not yet read if the loop ran
// forwards.
OVK_API StatusCode ovkiImageRamp_8u_C3R(uint8_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<uint8_t, kC3>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_8u_C4R(uint8_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<uint8_t, kC4>(pDst, dstStep, roiSize, offset, slope, axis); }
// The horizontal case builds row 0 through a 1024-byte work array, because packing the values in
// the row itself would overwrite alpha.
OVK_API StatusCode ovkiImageRamp_8u_AC4R(uint8_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<uint8_t, kAC4>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_16u_C1R(uint16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<uint16_t, kC1>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_16u_C3R(uint16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<uint16_t, kC3>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_16u_C4R(uint16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<uint16_t, kC4>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_16u_AC4R(uint16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<uint16_t, kAC4>(pDst, dstStep, roiSize, offset, slope, axis); }
// Vertical and product values round halves away from zero: offset 0 and slope -2.5 give -3 in row
// 1, as -2.5 - 0.5 truncates to -3.
OVK_API StatusCode ovkiImageRamp_16s_C1R(int16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<int16_t, kC1>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_16s_C3R(int16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<int16_t, kC3>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_16s_C4R(int16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<int16_t, kC4>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_16s_AC4R(int16_t* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<int16_t, kAC4>(pDst, dstStep, roiSize, offset, slope, axis); }
// Float values are stored without rounding or saturation. The step is cut to whole elements, so
// 1027 bytes addresses rows 256 floats (1024 bytes) apart.
OVK_API StatusCode ovkiImageRamp_32f_C1R(float* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<float, kC1>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_32f_C3R(float* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<float, kC3>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_32f_C4R(float* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<float, kC4>(pDst, dstStep, roiSize, offset, slope, axis); }
OVK_API StatusCode ovkiImageRamp_32f_AC4R(float* pDst, int dstStep, ImageSize roiSize, float offset, float slope, RampAxis axis) { return imageRamp<float, kAC4>(pDst, dstStep, roiSize, offset, slope, axis); }

}  // extern "C"
