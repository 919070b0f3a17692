// Cubic resize: the Init of its ResizeSpec (the two-parameter cubic of
// Mitchell and Netravali, weights per destination row and column) and the
// resize of one destination tile.
//
// Destination position i of an axis samples source coordinate index[i] +
// t, t in [0, 1]; its four weights weigh source pixels index - 1 .. index +
// 2. A tile is resized separably: each source row a tile needs is passed
// along x once into a float row, and each destination row is the vertical
// four-tap combination of four such rows. Taps beyond the source image come
// from the border rule (replicate, mirror without or with the edge pixel
// repeated) on every side not marked readable. A pixel depends only on its
// position in the whole destination, so any tiling gives the whole image.
#ifndef OVK_IMAGE_RESIZE_CUBIC_CUBIC_H
#define OVK_IMAGE_RESIZE_CUBIC_CUBIC_H

#include <cstdint>

#include "image/resize/spec.h"
#include "ovktypes.h"

namespace ovk::image::resize::cubic {

// The 32-bit Init (data type 1 for every element type) and the
// 64-bit-size one (dataType 1, 5, 7 or 13 checked, 1 stored; extents below
// 2^25).
StatusCode cubicInit(ImageSize src, ImageSize dst, float valueB, float valueC, ResizeSpec* pSpec,
                     std::uint8_t* pInitBuf);
// The 64-bit-size 8u Init: HintFast builds the fast record (Q14 weights,
// mode 1), any other hint the accurate one.
StatusCode cubicInit8uL(ImageSizeL src, ImageSizeL dst, int hint, float valueB, float valueC, ResizeSpec* pSpec,
                        std::uint8_t* pInitBuf);
StatusCode cubicInitL(ImageSizeL src, ImageSizeL dst, int dataType, float valueB, float valueC, ResizeSpec* pSpec,
                      std::uint8_t* pInitBuf);

// Starts a record of 2 halfSupport taps per position (cubic and Lanczos):
// header, both axes' index tables and fractions (into pInitBuf, vertical
// first), head and tail counts, border widths, and the float weight tables
// placed (vertical, then horizontal, each at a 32-byte boundary) but not
// filled.
// q14: the fast record (mode 1) with Q14 tables instead of float ones.
ResizeSpec* startTapRecord(ImageSizeL src, ImageSizeL dst, int interpolation, int halfSupport, std::uint32_t id,
                           int dataType, ResizeSpec* pSpec, std::uint8_t* pInitBuf, bool q14 = false);

// The record at pSpec rebuilt in place, fast (Q14 tables, mode 1) or
// accurate, from its sizes, B and C, identifier and init buffer.
StatusCode rebuildCubic(ResizeSpec* pSpec, bool fast);

// Four weights per fraction: the general cubic (B, C), and its members with
// folded constants for (0, 0.5), (1, 0) and (0.5, 0.3).
void cubicKernel0(const float* pFrac, std::uint32_t count, float* pWeights, float valueB, float valueC);
void cubicKernel0Q14(const float* pFrac, std::uint32_t count, std::int16_t* pWeights, float valueB, float valueC);
void cubicKernel1(const float* pFrac, std::uint32_t count, float* pWeights);
void cubicKernel2(const float* pFrac, std::uint32_t count, float* pWeights);
void cubicKernel3(const float* pFrac, std::uint32_t count, float* pWeights);

// Checks the arguments in the family's order and resizes one tile; wide:
// the 64-bit-size forms.
template <class T, int C>
StatusCode resizeCubic(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImagePointL dstOffset,
                       ImageSizeL dstSize, int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer, bool wide);

}  // namespace ovk::image::resize::cubic

#endif  // OVK_IMAGE_RESIZE_CUBIC_CUBIC_H
