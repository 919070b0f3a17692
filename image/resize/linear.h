// Linear resize of one destination tile.
//
// Destination pixel (I, J) of the whole destination samples the source at
// the index tables' taps: columns index[I] and index[I] + 1, rows index[J]
// and index[J] + 1, with the weights of the record at (I, J). Taps beyond
// the source image are replicated or reflected (without repeating the edge)
// unless that side is flagged as readable memory. Every pixel is computed
// from its global position alone, so a tiled resize equals a whole one.
//
// Fast (Q14) records: each needed source row is interpolated horizontally
// into a row buffer as (s0 wl + s1 wr + 128) >> 8, the value times 64 in 16
// bits, and two buffered rows blend as (r0 (16384 - wy) + r1 wy + 2^19) >> 20.
// Float records: row value s0 + w (s1 - s0) and blend u + wy (l - u), each one
// fused multiply-add, rounded to nearest even and saturated.
#ifndef OVK_IMAGE_RESIZE_LINEAR_H
#define OVK_IMAGE_RESIZE_LINEAR_H

#include <cmath>
#include <cstdint>

#include "image/resize/spec.h"
#include "ovktypes.h"

namespace ovk::image::resize {

enum class ElemKind { k8u, k16u, k16s, k32f, k64f };

// Checks the arguments in the family's order and resizes one tile.
// wide: the 64-bit-size forms (their identifier and border kinds). plain:
// scalar rows only, without the vector row kernels and the halving paths
// (the same results; a reference for the vector kernels).
StatusCode resizeLinear(ElemKind kind, const void* pSrc, std::int64_t srcStep, void* pDst,
                        std::int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize,
                        int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer, int channels,
                        bool wide, bool plain = false);

}  // namespace ovk::image::resize

#endif  // OVK_IMAGE_RESIZE_LINEAR_H
