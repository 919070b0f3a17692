// Image rearrangement: masked copies and sets, channel and plane copies,
// channel duplication and swaps, transposes and mirrors. Pixels move as
// bytes, so every body is written once per pixel size (16u runs as 16s, 32f
// as 32s) and the entries only check and pick it. Kernels check nothing.
#ifndef OVK_IMAGE_FRAME_REARRANGE_H
#define OVK_IMAGE_FRAME_REARRANGE_H

#include <cstdint>

#include "core/simd/keep.h"
#include "ovktypes.h"

namespace ovk::image {

// Masked copy: every pixel whose mask byte is not 0 receives the first
// `writtenBytes` bytes of the source pixel (all of it, or the colour channels
// of AC4); other pixels keep their bytes.
StatusCode maskedCopy(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize,
                      const std::uint8_t* pMask, int maskStep, int pixelBytes, int writtenBytes);

// Masked set: the same selection, writing the value's first `writtenBytes`
// bytes into each selected pixel.
StatusCode maskedSet(const void* pValue, void* pDst, int dstStep, ImageSize roiSize,
                     const std::uint8_t* pMask, int maskStep, int pixelBytes, int writtenBytes);

// Channel map between interleaved images of elemBytes-wide elements: pixel x
// of destination row y gets, in channel i, source channel map[i] of pixel x
// (map[i] >= 0), the value (kMapValue) or its own element (kMapKeep), kept by
// `keep` (kBlend: vector blocks rewrite it with the value just read).
constexpr int kMapKeep = -1;
constexpr int kMapValue = -2;
void mapChannels(const void* pSrc, std::int64_t srcStep, void* pDst, std::int64_t dstStep,
                 std::int64_t width, std::int64_t height, int elemBytes, int srcChannels,
                 int dstChannels, const int* map, const void* value, simd::Keep keep);

// The same, pixel by pixel in address order (a forward copy for overlapping
// operands); each pixel is read whole before it is written, and kept
// channels are never written.
void mapChannelsForward(const void* pSrc, std::int64_t srcStep, void* pDst, std::int64_t dstStep,
                        std::int64_t width, std::int64_t height, int elemBytes, int srcChannels,
                        int dstChannels, const int* map, const void* value);

// Interleaved to planes and back; `planes` elements of elemBytes per pixel.
void splitPlanes(const void* pSrc, int srcStep, void* const* pDst, int dstStep, ImageSize roiSize,
                 int elemBytes, int planes);
void mergePlanes(const void* const* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize,
                 int elemBytes, int planes);

// Transposes of a width x height source region of pixelBytes pixels: about
// the main diagonal, about the anti-diagonal, and in place (square region).
void transposeRegion(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst,
                     std::int64_t dstStep, int width, int height, int pixelBytes);
void transposeAnti(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst,
                   std::int64_t dstStep, int width, int height, int pixelBytes);
void transposeInPlace(std::uint8_t* p, std::int64_t step, int n, int pixelBytes);
// The streaming path of the large three- and four-channel transposes; false
// when the region does not qualify (the caller then runs the tiled path).
bool transposeStreaming(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                        int width, int height, int pixelBytes);

}  // namespace ovk::image

#endif  // OVK_IMAGE_FRAME_REARRANGE_H
