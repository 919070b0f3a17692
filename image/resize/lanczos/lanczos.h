// Lanczos resize (two or three lobes): the Init of its ResizeSpec and the
// resize of one destination tile for 8u, 16u, 16s and 32f data.
//
// Destination position i of an axis samples source coordinate index[i] +
// t; its 2a weights weigh source pixels index - (a - 1) .. index + a, the
// Lanczos window La(x) = a sin(pi x) sin(pi x / a) / (pi x)^2 read from a
// table of 100 a-independent samples per unit (200 for two lobes) with
// linear interpolation, normalised to sum 1. Tiles run on the separable
// K-tap engine of cubic/tile.h with the replicated border or the caller's
// memory.
#ifndef OVK_IMAGE_RESIZE_LANCZOS_LANCZOS_H
#define OVK_IMAGE_RESIZE_LANCZOS_LANCZOS_H

#include <cstdint>

#include "image/resize/spec.h"
#include "ovktypes.h"

namespace ovk::image::resize::lanczos {

// The 32-bit Init (data type 1 for every element type) and the
// 64-bit-size one (dataType 1, 5, 7 or 13, stored; extents below 2^25);
// numLobes 2 or 3.
StatusCode lanczosInit(ImageSize src, ImageSize dst, int numLobes, ResizeSpec* pSpec, std::uint8_t* pInitBuf);
// The 64-bit-size 8u Init: HintFast builds the fast record (Q14 weights,
// mode 1), any other hint the accurate one.
StatusCode lanczosInit8uL(ImageSizeL src, ImageSizeL dst, int numLobes, int hint, ResizeSpec* pSpec,
                          std::uint8_t* pInitBuf);
StatusCode lanczosInitL(ImageSizeL src, ImageSizeL dst, int dataType, int numLobes, ResizeSpec* pSpec,
                        std::uint8_t* pInitBuf);

// The record at pSpec rebuilt in place, fast (Q14 tables, mode 1) or
// accurate, from its sizes, lobes, identifier and init buffer.
StatusCode rebuildLanczos(ResizeSpec* pSpec, bool fast);

// 2a normalised weights per fraction (a = 2 or 3).
void lanczosKernel(const float* pFrac, std::uint32_t count, float* pWeights, int a);

// Checks the arguments in the family's order and resizes one tile (8u,
// 16u, 16s and 32f); wide: the 64-bit-size forms.
template <class T, int C>
StatusCode resizeLanczos(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImagePointL dstOffset,
                         ImageSizeL dstSize, int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer, bool wide);

}  // namespace ovk::image::resize::lanczos

#endif  // OVK_IMAGE_RESIZE_LANCZOS_LANCZOS_H
