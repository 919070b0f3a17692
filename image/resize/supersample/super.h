// Super-sampling resize: the Init of its ResizeSpec and the resize of one
// destination tile.
//
// The record's tables describe one period of each axis (the extents divided
// by their gcd): `taps` entries per destination position, the source index
// counted from the period start and the overlap of that source pixel with
// the position's window [p c, (p + 1) c), c = srcReduced / dstReduced.
#ifndef OVK_IMAGE_RESIZE_SUPERSAMPLE_SUPER_H
#define OVK_IMAGE_RESIZE_SUPERSAMPLE_SUPER_H

#include <cstdint>

#include "image/resize/spec.h"
#include "ovktypes.h"

namespace ovk::image::resize::super {

// The 32-bit Init (any extent) and the 64-bit-size Init (dataType 1, 5, 7
// or 13, extents below 2^25).
StatusCode superInit(ImageSize src, ImageSize dst, ResizeSpec* pSpec);
StatusCode superInitL(ImageSizeL src, ImageSizeL dst, int dataType, ResizeSpec* pSpec);

// The shifted record: the destination grid placed at (shiftX, shiftY)
// destination pixels; border must be BorderTransparent, numChannels 1, 3
// or 4 (checked only); dataType by the entry's type.
StatusCode superShiftInit(ImageSize src, ImageSize dst, int border, int superShiftFlag, int numChannels,
                          double shiftX, double shiftY, int dataType, ResizeSpec* pSpec);

// Index and weight tables of one period (srcReduced > dstReduced, taps >= 2).
void superKernel(std::uint32_t srcReduced, std::uint32_t dstReduced, std::uint32_t taps,
                 std::int32_t* index, float* weights);
// The same for windows shifted by frac of a source pixel; srcLen is the
// axis's whole source extent.
void superShiftKernel(std::uint32_t srcReduced, std::uint32_t dstReduced, std::uint32_t taps,
                      std::int32_t* index, float* weights, std::uint32_t srcLen, double frac);

// Checks the arguments in the family's order and resizes one tile.
// wide: the 64-bit-size forms (their identifier, coefficient and step rules).
template <class T, int C>
StatusCode resizeSuper(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                       ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec,
                       std::uint8_t* pBuffer, bool wide);

// The unshifted tile of a record without the checks: pSrc at the tile's
// first source pixel, the tile inside the destination; the work buffer as
// resizeSuper lays it out (instantiated for 8u, one channel).
template <class T, int C>
void driveTile(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, std::int64_t ox,
               std::int64_t oy, std::int64_t width, std::int64_t height, const ResizeSpec* pSpec,
               std::uint8_t* pBuffer);

}  // namespace ovk::image::resize::super

#endif  // OVK_IMAGE_RESIZE_SUPERSAMPLE_SUPER_H
